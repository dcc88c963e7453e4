// Stand-ins of the server routines a manual invoice's header calls around its numbering, its
// closing and its receivables.
//
// korva_mat.gerar_numero_nfe(p_codigo_empresa, p_tipo [, p_serie, p_especie]): the next NF-e
//   number of the company for a kind of note: 'NS' outbound notes in the series of the sales
//   parameters (SERIE), 'NSP' rural-producer notes (SERIE_NFE_SAI_PRODUTOR_RURAL), 'NFS'
//   electronic service notes (SERIE_NFSE), and the inbound notes the company issues itself: 'DS'
//   customer returns (SERIE_DEVOLUCAO_SAIDA), 'NE' entries (SERIE_MATERIA_PRIMA), 'NEP'
//   rural-producer entries (SERIE_NFE_PRODUTOR_ENTRADA); with a series (and species) given, that
//   series. It is
//   the series' next NF-e number that no document holds (ProximoNumeroNFe, package_values.h), the
//   one the NF-e numbering gives too. Evaluating it consumes nothing: the number is taken when a
//   note is stored with it.
// korva_mat.pkg_nota_saida.validar_nota_avulsa(p_sequencial_nota_saida): rewrites the note's
//   korva_mat.nota_saida_divergencia rows: a note without lines; a products total other than the
//   sum of its lines' values (to the cent); a note without customer or supplier; lines of a goods
//   note without CFOP, one row each. No row: the note may be issued, and a note without an
//   electronic note gets one (korva_nfe.nota_fiscal, origin 'A', outbound, in typing 'D'), linked
//   to the note by its ID_NOTA_FISCAL; while in typing, the electronic note is written again from
//   the note as it stands (nota_eletronica_avulsa.h: issuer, recipient, items, taxes, totals).
// korva_mat.pkg_nota_saida.gerar_titulo_nota_saida_avulsa(p_sequencial_nota_saida): creates the
//   note's receivables from its payment condition, one per instalment of
//   korva_ven.parcela_condicao (one due at emission when the condition has none), of the title
//   species of the note's collection species (else 'DUP'),
//   the note total split evenly with the cents' remainder on the last, numbered
//   "<note>-<instalment>" as invoicing numbers its own (the print of the note and every reader
//   of a note's receivables take the number before the '-' for the note's), in the note's currency (else the company's), with the commitment and the
//   rest of what titulo_receber_padrao.h gives a generated receivable (approved, the note's company
//   as local company), each linked to the note in korva_fin.relacionamento_titulo_receber; the
//   note's electronic document, while in typing, states them as its payment, invoice and
//   duplicatas (nota_eletronica_pagamentos.h). A note without payment condition gets none.
// korva_mat.pkg_item_nota_servico.rateio_valor_frete(p_sequencial_nota_saida): spreads the note's
//   FRETE over its lines' VALOR_FRETE in proportion to their values, the remainder on the last.
// korva_mat.pkg_item_nota_servico.rateio_valor_desconto(p_sequencial_nota_saida): spreads the sum
//   of the note's korva_mat.nota_saida_desconto rows over its lines' DESCONTO_NOTA the same way.
//
// The destination state of a manual invoice (korva_mat.nota_saida.uf) is the database's: a trigger
// gives a manual invoice stored without it the state of its supplier (when that has a CGC) or of
// its customer, follows a change of customer or supplier that leaves the state as it was, and
// gives it back to a save that writes the note without it (the header screen keeps the row it
// inserted, without the state the database gave it, and writes that row again on its next save).
#include <cstdio>
#include <string>
#include <vector>

#include "platform/base/exceptions.h"

#include "platform/sql/server_objects.h"
#include "server/packages/nota_eletronica_avulsa.h"
#include "server/packages/nota_eletronica_pagamentos.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"
#include "server/packages/titulo_receber_padrao.h"

namespace korva::server {
namespace {

using sql::ParamDirection;

Variant GerarNumeroNfe(sql::Connection& connection, const std::vector<Variant>& args) {
  const Variant empresa = Arg(args, 0);
  const std::string tipo = Arg(args, 1).IsNullOrEmpty() ? "NS" : Arg(args, 1).AsString();
  Variant serie = Arg(args, 2);
  if (serie.IsNullOrEmpty()) {
    const char* coluna = tipo == "NSP" ? "serie_nfe_sai_produtor_rural"
                         : tipo == "NFS" ? "serie_nfse"
                         : tipo == "DS"  ? "serie_devolucao_saida"
                         : tipo == "NE"  ? "serie_materia_prima"
                         : tipo == "NEP" ? "serie_nfe_produtor_entrada"
                                         : "serie";
    serie = FirstValue(connection, std::string("SELECT ") + coluna + " FROM korva_ven.parametros WHERE codigo_empresa = :empresa",
                       {{"EMPRESA", empresa}});
  }
  return ProximoNumeroNFe(connection, empresa, serie, Variant("55"));
}

void Divergencia(sql::Connection& connection, const Variant& nota, const std::string& descricao,
                 const Variant& valorA = Variant::Null(), const Variant& valorB = Variant::Null()) {
  connection.Execute(
      "INSERT INTO korva_mat.nota_saida_divergencia (sequencial_nota_saida, descricao, valor_a, valor_b) "
      "VALUES (:nota, :descricao, :a, :b)",
      {{"NOTA", nota}, {"DESCRICAO", Variant(descricao)}, {"A", valorA}, {"B", valorB}});
}

std::string Dinheiro(double valor) {
  char texto[64];
  std::snprintf(texto, sizeof texto, "%.2f", Round2(valor));
  return texto;
}

void CriaNotaEletronica(sql::Connection& connection, const Variant& nota) {
  Variant id = FirstValue(
      connection, "SELECT id_nota_fiscal FROM korva_mat.nota_saida WHERE sequencial_nota_saida = :nota", {{"NOTA", nota}});
  if (id.IsNullOrEmpty()) {
    id = ProximoIdNotaFiscal(connection);
    connection.Execute(
        "INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, sequencial_nota, origem, tipo_documento, "
        "  situacao, forma_emissao, data_emissao, emitente, data_criacao, usuario_criacao) "
        "SELECT :id, n.codigo_empresa, n.sequencial_nota_saida, 'A', 1, 'D', 1, n.data_emissao, 0, SYSDATE, USER "
        "  FROM korva_mat.nota_saida n WHERE n.sequencial_nota_saida = :nota",
        {{"ID", id}, {"NOTA", nota}});
    connection.Execute("UPDATE korva_mat.nota_saida SET id_nota_fiscal = :id WHERE sequencial_nota_saida = :nota",
                       {{"ID", id}, {"NOTA", nota}});
  }
  // A note closed again after a reopening carries what it holds now, until it is sent.
  const Variant situacao =
      FirstValue(connection, "SELECT NVL(situacao, 'D') FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = :id", {{"ID", id}});
  if (situacao.IsNullOrEmpty() || situacao.AsString() == "D") PreencheNotaEletronicaAvulsa(connection, nota, id);
}

void ValidarNotaAvulsa(sql::Connection& connection, std::vector<Variant>& args) {
  const Variant nota = Arg(args, 0);
  connection.Execute("DELETE FROM korva_mat.nota_saida_divergencia WHERE sequencial_nota_saida = :nota",
                     {{"NOTA", nota}});
  const double linhas = Number(FirstValue(
      connection, "SELECT COUNT(*) FROM korva_mat.item_nota_servico WHERE sequencial_nota_saida = :nota", {{"NOTA", nota}}));
  if (linhas == 0) {
    Divergencia(connection, nota, "A nota não possui itens.");
  } else {
    const double produtos = Number(FirstValue(
        connection, "SELECT total_produtos FROM korva_mat.nota_saida WHERE sequencial_nota_saida = :nota", {{"NOTA", nota}}));
    // The lines' values before their discounts, as the note's total adds them.
    const double soma = ProdutosNotaAvulsa(connection, nota);
    if (Round2(produtos) != Round2(soma))
      Divergencia(connection, nota, "O total dos produtos da nota não confere com a soma dos itens.",
                  Variant(Dinheiro(produtos)), Variant(Dinheiro(soma)));
  }
  const double destinatario = Number(FirstValue(connection,
                                                "SELECT COUNT(*) FROM korva_mat.nota_saida WHERE sequencial_nota_saida = :nota "
                                                "AND NVL(codigo_cliente, 0) = 0 AND NVL(codigo_fornecedor, 0) = 0",
                                                {{"NOTA", nota}}));
  if (destinatario > 0) Divergencia(connection, nota, "O destinatário da nota não foi informado.");

  auto semCfop = connection.Prepare(
      "SELECT i.descricao FROM korva_mat.item_nota_servico i, korva_mat.nota_saida n, korva_ven.categoria_pedido c "
      " WHERE i.sequencial_nota_saida = :nota AND n.sequencial_nota_saida = i.sequencial_nota_saida "
      "   AND c.sequencial_categoria_pedido(+) = n.sequencial_categoria_pedido "
      "   AND NVL(c.nota_servico_eletronica, 0) <> 1 AND i.codigo_natureza_operacao IS NULL "
      " ORDER BY i.sequencial_item_nota_servico");
  semCfop->Bind("NOTA", nota);
  std::vector<std::string> itens;
  while (semCfop->Step()) itens.push_back(semCfop->Value(0).IsNull() ? std::string() : semCfop->Value(0).AsString());
  for (const std::string& item : itens)
    Divergencia(connection, nota, "Item sem natureza de operação (CFOP): " + item);

  const double divergencias = Number(FirstValue(
      connection, "SELECT COUNT(*) FROM korva_mat.nota_saida_divergencia WHERE sequencial_nota_saida = :nota",
      {{"NOTA", nota}}));
  if (divergencias == 0) CriaNotaEletronica(connection, nota);
}

void GerarTituloNotaSaidaAvulsa(sql::Connection& connection, std::vector<Variant>& args) {
  const Variant nota = Arg(args, 0);
  auto cabecalho = connection.Prepare(
      "SELECT codigo_empresa, codigo_cliente, data_emissao, valor_total, sequencial_condicao_pagamento, "
      "       id_especie_cobranca, codigo_indice, nota_saida "
      "  FROM korva_mat.nota_saida WHERE sequencial_nota_saida = :nota");
  cabecalho->Bind("NOTA", nota);
  if (!cabecalho->Step() || cabecalho->Value(4).IsNullOrEmpty()) return;
  std::vector<Variant> linha;
  for (size_t i = 0; i < 8; ++i) linha.push_back(cabecalho->Value(i));
  cabecalho.reset();

  const TituloReceberPadrao padrao = PadraoTituloReceber(connection, linha[0], linha[5]);
  const Variant indice = linha[6].IsNullOrEmpty() ? padrao.indice : linha[6];
  const std::string numeroNota = linha[7].IsNullOrEmpty() ? std::string("0") : linha[7].AsString();
  const std::vector<ParcelaTitulo> parcelas = ParcelasCondicao(connection, linha[4], Number(linha[2]), Number(linha[3]));
  for (size_t i = 0; i < parcelas.size(); ++i) {
    const Variant chave = FirstValue(connection, "SELECT korva_fin.sq_titulo_receber.NEXTVAL FROM dual");
    const Variant vencimento = Variant::FromDate(parcelas[i].vencimento);
    connection.Execute(
        "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, "
        "  codigo_empresa_local, codigo_cliente, sequencial_especie_titulo, id_especie_cobranca, origem, manual, "
        "  data_emissao, data_vencimento_original, data_vencimento, valor, multa, mora_diaria, desconto, abatimento, "
        "  despesas, comissao, valor_recebido, numero_titulo_banco, codigo_indice, sequencial_nota_saida, "
        "  codigo_empenho, situacao_aprovacao, situacao_duplicata) "
        "VALUES (:chave, :numero, :empresa, :empresa, :cliente, :especie, :cobranca, 'F', 0, :emissao, :vencimento, "
        "  :vencimento, :valor, 0, 0, 0, 0, 0, 0, 0, '.', :indice, :nota, :empenho, 'A', 'G')",
        {{"CHAVE", chave},
         {"NUMERO", Variant(numeroNota + "-" + std::to_string(i + 1))},
         {"EMPRESA", linha[0]},
         {"CLIENTE", linha[1]},
         {"ESPECIE", padrao.especie},
         {"COBRANCA", linha[5]},
         {"EMISSAO", linha[2]},
         {"VENCIMENTO", vencimento},
         {"VALOR", Variant(parcelas[i].valor)},
         {"INDICE", indice},
         {"NOTA", nota},
         {"EMPENHO", padrao.empenho}});
    connection.Execute(
        "INSERT INTO korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) "
        "VALUES (:chave, :nota)",
        {{"CHAVE", chave}, {"NOTA", nota}});
  }
  PreenchePagamentosNotaSaida(connection, nota);
}

// Spreads `valor` over the note's lines into `coluna` by their values, the remainder on the last.
void Rateia(sql::Connection& connection, const Variant& nota, double valor, const std::string& coluna) {
  auto linhas = connection.Prepare(
      "SELECT sequencial_item_nota_servico, NVL(valor_total, 0) FROM korva_mat.item_nota_servico "
      " WHERE sequencial_nota_saida = :nota ORDER BY sequencial_item_nota_servico");
  linhas->Bind("NOTA", nota);
  std::vector<std::pair<Variant, double>> itens;
  double soma = 0;
  while (linhas->Step()) {
    itens.emplace_back(linhas->Value(0), Number(linhas->Value(1)));
    soma += Number(linhas->Value(1));
  }
  linhas.reset();
  double distribuido = 0;
  for (size_t i = 0; i < itens.size(); ++i) {
    double parte = 0;
    if (i + 1 == itens.size())
      parte = Round2(valor - distribuido);
    else if (soma != 0)
      parte = Round2(valor * itens[i].second / soma);
    distribuido += parte;
    connection.Execute("UPDATE korva_mat.item_nota_servico SET " + coluna +
                           " = :parte WHERE sequencial_item_nota_servico = :item",
                       {{"PARTE", Variant(parte)}, {"ITEM", itens[i].first}});
  }
}

void RateioValorFrete(sql::Connection& connection, std::vector<Variant>& args) {
  const Variant nota = Arg(args, 0);
  const double frete = Number(FirstValue(
      connection, "SELECT frete FROM korva_mat.nota_saida WHERE sequencial_nota_saida = :nota", {{"NOTA", nota}}));
  Rateia(connection, nota, frete, "valor_frete");
}

void RateioValorDesconto(sql::Connection& connection, std::vector<Variant>& args) {
  const Variant nota = Arg(args, 0);
  const double descontos = Number(FirstValue(
      connection, "SELECT SUM(NVL(valor, 0)) FROM korva_mat.nota_saida_desconto WHERE sequencial_nota_saida = :nota",
      {{"NOTA", nota}}));
  Rateia(connection, nota, descontos, "desconto_nota");
}

}  // namespace

void RegisterPkgNotaAvulsa() {
  auto& registry = sql::ServerObjects::Instance();
  registry.RegisterFunction({"KORVA_MAT.GERAR_NUMERO_NFE", sql::ColumnKind::Float, GerarNumeroNfe});
  const std::vector<sql::ProcedureParam> nota = {{"P_SEQUENCIAL_NOTA_SAIDA", ParamDirection::In}};
  registry.RegisterProcedure({"KORVA_MAT.PKG_NOTA_SAIDA.VALIDAR_NOTA_AVULSA", nota, ValidarNotaAvulsa});
  registry.RegisterProcedure({"KORVA_MAT.PKG_NOTA_SAIDA.GERAR_TITULO_NOTA_SAIDA_AVULSA", nota, GerarTituloNotaSaidaAvulsa});
  registry.RegisterProcedure({"KORVA_MAT.PKG_ITEM_NOTA_SERVICO.RATEIO_VALOR_FRETE", nota, RateioValorFrete});
  registry.RegisterProcedure({"KORVA_MAT.PKG_ITEM_NOTA_SERVICO.RATEIO_VALOR_DESCONTO", nota, RateioValorDesconto});
  // The triggers of InstallNotaSaidaUF in Oracle SQL, for an engine that runs the layer's own.
  const std::string uf =
      "UPDATE korva_mat.nota_saida SET uf = NVL((SELECT f.uf FROM korva_mat.fornecedor f WHERE f.codigo_fornecedor = "
      ":NEW_CODIGO_FORNECEDOR AND f.cgc IS NOT NULL), (SELECT c.uf FROM korva_fin.cliente c WHERE c.codigo_cliente = "
      ":NEW_CODIGO_CLIENTE)) WHERE sequencial_nota_saida = :NEW_SEQUENCIAL_NOTA_SAIDA";
  registry.RegisterTrigger({"KORVA_MAT.TG_NOTA_SAIDA_UF_INSERT", "KORVA_MAT.NOTA_SAIDA", false, "INSERT", {},
                            ":NEW_UF IS NULL AND :NEW_ORIGEM = 'M'", {uf}});
  registry.RegisterTrigger(
      {"KORVA_MAT.TG_NOTA_SAIDA_UF_UPDATE", "KORVA_MAT.NOTA_SAIDA", false, "UPDATE",
       {"CODIGO_CLIENTE", "CODIGO_FORNECEDOR", "UF"},
       ":NEW_ORIGEM = 'M' AND (:NEW_UF IS NULL OR (DECODE(:NEW_UF, :OLD_UF, 1, 0) = 1 AND "
       "(DECODE(:NEW_CODIGO_CLIENTE, :OLD_CODIGO_CLIENTE, 1, 0) = 0 OR "
       "DECODE(:NEW_CODIGO_FORNECEDOR, :OLD_CODIGO_FORNECEDOR, 1, 0) = 0)))",
       {uf}});
}

void InstallNotaSaidaUF(sql::Connection& connection) {
  const char* ddl =
      "CREATE TRIGGER IF NOT EXISTS \"korva_mat.tg_nota_saida_uf_insert\" "
      "AFTER INSERT ON \"korva_mat.nota_saida\" WHEN NEW.uf IS NULL AND NEW.origem = 'M' "
      "BEGIN "
      "  UPDATE \"korva_mat.nota_saida\" SET uf = COALESCE("
      "    (SELECT f.uf FROM \"korva_mat.fornecedor\" f WHERE f.codigo_fornecedor = NEW.codigo_fornecedor "
      "        AND f.cgc IS NOT NULL), "
      "    (SELECT c.uf FROM \"korva_fin.cliente\" c WHERE c.codigo_cliente = NEW.codigo_cliente)) "
      "   WHERE sequencial_nota_saida = NEW.sequencial_nota_saida; "
      "END; "
      "CREATE TRIGGER IF NOT EXISTS \"korva_mat.tg_nota_saida_uf_update\" "
      "AFTER UPDATE OF codigo_cliente, codigo_fornecedor, uf ON \"korva_mat.nota_saida\" "
      "WHEN NEW.origem = 'M' AND (NEW.uf IS NULL OR (NEW.uf IS OLD.uf "
      "  AND (NEW.codigo_cliente IS NOT OLD.codigo_cliente OR NEW.codigo_fornecedor IS NOT OLD.codigo_fornecedor))) "
      "BEGIN "
      "  UPDATE \"korva_mat.nota_saida\" SET uf = COALESCE("
      "    (SELECT f.uf FROM \"korva_mat.fornecedor\" f WHERE f.codigo_fornecedor = NEW.codigo_fornecedor "
      "        AND f.cgc IS NOT NULL), "
      "    (SELECT c.uf FROM \"korva_fin.cliente\" c WHERE c.codigo_cliente = NEW.codigo_cliente)) "
      "   WHERE sequencial_nota_saida = NEW.sequencial_nota_saida; "
      "END;";
  InstallNative(connection, ddl, "the state of manual invoices");
}

}  // namespace korva::server
