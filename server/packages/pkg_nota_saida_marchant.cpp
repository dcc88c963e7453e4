// Stand-in of korva_ven.pkg_nota_saida.gera_nota_marchant(p_sequencial_romaneio,
// p_data_faturamento): the notes of a butcher distribution, made after the load list's own
// invoicing. For every distribution head with items of an order of the load list: one outbound
// note (origin 'A', situation 'G', numbered with its key, departure date = the invoicing date)
// to the head's customer with its whole electronic note, written as the invoicing writes an
// order's (nota_eletronica_saida.h): the company as issuer and the customer as recipient, the
// head's pieces as its items (quantity × unit price) with their taxes and totals, paid by the
// head's condition and species; one receivable of the note's total from that customer, numbered
// "<order>-<n>", in the note's collection species on that species' account, related to the order
// and the note, with what titulo_receber_padrao.h gives a generated receivable, which the note
// states as its duplicata (nota_eletronica_pagamentos.h);
// and one payable of the same value to the order's agent (the butcher's share), numbered
// "MAR-<n>", related to the order's first note. It does not commit.
#include "platform/sql/server_objects.h"
#include "server/packages/nota_eletronica_pagamentos.h"
#include "server/packages/nota_eletronica_participantes.h"
#include "server/packages/nota_eletronica_saida.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"
#include "server/packages/titulo_receber_padrao.h"

namespace korva::server {
namespace {

void GeraNotaMarchant(sql::Connection& connection, std::vector<Variant>& args) {
  const Variant romaneio = Arg(args, 0);
  Variant data = Arg(args, 1);
  data = data.IsNullOrEmpty() ? FirstValue(connection, "SELECT TRUNC(SYSDATE) FROM dual")
                              : FirstValue(connection, "SELECT TRUNC(:d) FROM dual", {{"D", data}});
  struct Cabeca {
    Variant id, pedido, cliente, empresa, representante, valor;
  };
  std::vector<Cabeca> cabecas;
  {
    auto statement = connection.Prepare(
        "SELECT d.id_distribuicao_marchant, d.sequencial_pedido, d.codigo_cliente, p.codigo_empresa, "
        "       p.codigo_representante, SUM(NVL(i.quantidade, 0) * NVL(i.valor_unitario, 0)) "
        "  FROM korva_ven.distribuicao_marchant d, korva_ven.distribuicao_marchant_item i, korva_ven.pedido p "
        " WHERE i.id_distribuicao_marchant = d.id_distribuicao_marchant "
        "   AND p.sequencial_pedido = d.sequencial_pedido AND p.sequencial_romaneio = :r "
        " GROUP BY d.id_distribuicao_marchant, d.sequencial_pedido, d.codigo_cliente, p.codigo_empresa, "
        "          p.codigo_representante "
        " ORDER BY d.id_distribuicao_marchant");
    statement->Bind("R", romaneio);
    while (statement->Step())
      cabecas.push_back({statement->Value(0), statement->Value(1), statement->Value(2), statement->Value(3),
                         statement->Value(4), statement->Value(5)});
  }
  int parcela = 0;
  for (const Cabeca& cabeca : cabecas) {
    ++parcela;
    const Variant nota = FirstValue(connection, "SELECT korva_mat.sq_nota_saida.NEXTVAL FROM dual");
    const Variant idNota = ProximoIdNotaFiscal(connection);
    const Variant parcelaTexto = Variant(static_cast<int64_t>(parcela));
    connection.Execute(
        "INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, sequencial_nota, origem, tipo_documento, "
        "situacao, forma_emissao, especie, id_entidade_dest, data_emissao, data_saida_entrada, data_criacao) "
        "SELECT :id, :empresa, :nota, 'S', 1, 'D', 1, 'NFE', c.id_entidade, SYSDATE, :data, SYSDATE "
        "  FROM korva_fin.cliente c WHERE c.codigo_cliente = :cliente",
        {{"ID", idNota}, {"EMPRESA", cabeca.empresa}, {"NOTA", nota}, {"DATA", data}, {"CLIENTE", cabeca.cliente}});
    connection.Execute(
        "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido, "
        "sequencial_romaneio, codigo_cliente, situacao, origem, data_saida, valor_total, id_nota_fiscal) "
        "VALUES (:nota, :nota, :empresa, :pedido, :r, :cliente, 'G', 'A', :data, :valor, :id)",
        {{"NOTA", nota}, {"EMPRESA", cabeca.empresa}, {"PEDIDO", cabeca.pedido}, {"R", romaneio},
         {"CLIENTE", cabeca.cliente}, {"DATA", data}, {"VALOR", cabeca.valor}, {"ID", idNota}});
    // The note is a whole note of the head's pieces; what the customer owes is its total.
    PreencheNotaEletronica(connection, nota, cabeca.id);
    const Variant valor = FirstValue(connection, "SELECT valor_total FROM korva_mat.nota_saida WHERE sequencial_nota_saida = :nota",
                                     {{"NOTA", nota}});
    // In the note's collection species (the head's, else the order's), on that species' account.
    const Variant cobranca = FirstValue(
        connection, "SELECT id_especie_cobranca FROM korva_mat.nota_saida WHERE sequencial_nota_saida = :nota",
        {{"NOTA", nota}});
    const TituloReceberPadrao padrao = PadraoTituloReceber(connection, cabeca.empresa, cobranca);
    connection.Execute(
        "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, "
        "codigo_empresa_local, codigo_cliente, codigo_empenho, sequencial_especie_titulo, id_especie_cobranca, "
        "codigo_indice, origem, manual, data_emissao, data_vencimento_original, data_vencimento, valor, multa, "
        "mora_diaria, desconto, abatimento, despesas, comissao, valor_recebido, numero_titulo_banco, codigo_banco, "
        "sequencial_conta_corrente, sequencial_nota_saida, sequencial_romaneio, situacao_aprovacao, "
        "situacao_duplicata, usuario_criacao, data_criacao) "
        "SELECT korva_fin.sq_titulo_receber.NEXTVAL, :pedido || '-' || :parcela, :empresa, :empresa, :cliente, "
        "       :empenho, :especie, :cobranca, :indice, 'F', 0, :data, :data + 30, :data + 30, :valor, 0, 0, 0, 0, 0, "
        "       0, 0, '.', "
        "       (SELECT MIN(a.codigo_banco) FROM korva_fin.conta_corrente_especie ce, korva_fin.conta_corrente cc, "
        "               korva_fin.agencia a "
        "         WHERE ce.id_especie_cobranca = :cobranca AND ce.codigo_empresa = :empresa "
        "           AND cc.sequencial_conta_corrente = ce.sequencial_conta_corrente "
        "           AND a.sequencial_agencia = cc.sequencial_agencia), "
        "       (SELECT MIN(ce.sequencial_conta_corrente) FROM korva_fin.conta_corrente_especie ce "
        "         WHERE ce.id_especie_cobranca = :cobranca AND ce.codigo_empresa = :empresa), "
        "       :nota, :r, 'A', 'G', USER, SYSDATE FROM dual",
        {{"PEDIDO", cabeca.pedido}, {"PARCELA", parcelaTexto}, {"EMPRESA", cabeca.empresa}, {"CLIENTE", cabeca.cliente},
         {"EMPENHO", padrao.empenho}, {"ESPECIE", padrao.especie}, {"COBRANCA", cobranca}, {"INDICE", padrao.indice},
         {"DATA", data}, {"VALOR", valor}, {"NOTA", nota}, {"R", romaneio}});
    connection.Execute(
        "INSERT INTO korva_fin.relacionamento_titulo_receber (sequencial_relacionamento, sequencial_titulo_receber, "
        "sequencial_nota_saida, sequencial_pedido) VALUES (korva_fin.sq_relacionamento_titulo_receb.NEXTVAL, "
        "korva_fin.sq_titulo_receber.CURRVAL, :nota, :pedido)",
        {{"NOTA", nota}, {"PEDIDO", cabeca.pedido}});
    PreenchePagamentosNota(connection, nota, idNota);
    // The butcher's share is owed on the order's own note.
    connection.Execute(
        "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, codigo_empresa, "
        "codigo_representante, origem, data_emissao, data_vencimento_original, data_vencimento, valor, "
        "sequencial_romaneio, usuario_criacao, data_criacao) "
        "VALUES (korva_fin.sq_titulo_pagar.NEXTVAL, 'MAR-' || :parcela, :empresa, :representante, 'F', :data, "
        ":data + 30, :data + 30, :valor, :r, USER, SYSDATE)",
        {{"PARCELA", parcelaTexto}, {"EMPRESA", cabeca.empresa}, {"REPRESENTANTE", cabeca.representante},
         {"DATA", data}, {"VALOR", valor}, {"R", romaneio}});
    connection.Execute(
        "INSERT INTO korva_fin.relacionamento_titulo_pagar (sequencial_titulo_pagar, sequencial_nota_saida, "
        "sequencial_pedido) SELECT korva_fin.sq_titulo_pagar.CURRVAL, MIN(n.sequencial_nota_saida), :pedido "
        "  FROM korva_mat.nota_saida n WHERE n.sequencial_pedido = :pedido",
        {{"PEDIDO", cabeca.pedido}});
  }
}

}  // namespace

void RegisterPkgNotaSaidaMarchant() {
  sql::ServerObjects::Instance().RegisterProcedure({"KORVA_VEN.PKG_NOTA_SAIDA.GERA_NOTA_MARCHANT",
                                                    {{"P_SEQUENCIAL_ROMANEIO", sql::ParamDirection::In},
                                                     {"P_DATA_FATURAMENTO", sql::ParamDirection::In}},
                                                    GeraNotaMarchant});
}

}  // namespace korva::server
