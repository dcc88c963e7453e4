#include "server/packages/nota_eletronica_entrada.h"

#include <string>
#include <vector>

#include "platform/base/exceptions.h"
#include "server/packages/nota_eletronica_devolucao_cliente.h"
#include "server/packages/nota_eletronica_itens.h"
#include "server/packages/nota_eletronica_participantes.h"
#include "server/packages/package_values.h"

namespace korva::server {
namespace {

constexpr const char* kNota =
    "SELECT ne.sequencial_nota_entrada, ne.codigo_empresa, ne.codigo_cliente, ne.codigo_fornecedor, ne.nota_entrada, "
    "       ne.serie, ne.especie, ne.situacao, ne.origem, ne.id_nota_fiscal, ne.data_emissao, ne.data_entrada, "
    "       ne.tipo_frete, ne.placa_veiculo, ne.uf_placa, ne.quantidade_volumes, ne.especie_volumes, ne.peso_liquido, "
    "       ne.peso_bruto, ne.observacoes, ne.sequencial_categoria_entrada, cat.descricao categoria, "
    "       NVL(cat.devolucao, 0) devolucao, NVL(cat.imprime_nota_devolucao, 0) propria, cat.id_modelo_documento_efd, "
    "       m.codigo modelo, " KORVA_COLUNAS_TRANSPORTADORA " "
    "  FROM korva_mat.nota_entrada ne, korva_mat.categoria_nota_entrada cat, korva_fis.modelo_documento_efd m, "
    "       korva_ven.transportadora t "
    " WHERE ne.sequencial_nota_entrada = :nota "
    "   AND cat.sequencial_categoria_entrada(+) = ne.sequencial_categoria_entrada "
    "   AND m.id_modelo_documento_efd(+) = cat.id_modelo_documento_efd "
    "   AND t.sequencial_transportadora(+) = ne.sequencial_transportadora";

// The access keys of the notes a return gives back: the outbound notes of the customer return
// recorded for it, its related outbound notes (their typed key, else their NF-e's) and the notes
// of the orders of its return bulletins.
constexpr const char* kDevolvidas =
    "SELECT DISTINCT chave FROM ("
    "  SELECT nf.chave_acesso chave FROM korva_ven.devolucao_cliente_nota d, korva_mat.nota_saida ns, "
    "         korva_nfe.nota_fiscal nf "
    "   WHERE d.sequencial_nota_entrada = :nota AND ns.sequencial_nota_saida = d.sequencial_nota_saida "
    "     AND nf.id_nota_fiscal = ns.id_nota_fiscal "
    "  UNION ALL "
    "  SELECT NVL(d.chave_acesso, nf.chave_acesso) FROM korva_mat.nota_entrada_documentos d, "
    "         korva_mat.nota_saida ns, korva_nfe.nota_fiscal nf "
    "   WHERE d.sequencial_nota_entrada = :nota AND d.tipo = 'S' "
    "     AND ns.sequencial_nota_saida(+) = d.nota_saida_relacionada AND nf.id_nota_fiscal(+) = ns.id_nota_fiscal "
    "  UNION ALL "
    "  SELECT nf.chave_acesso FROM korva_ven.boletim_ocorrencia_dev b, korva_mat.nota_saida ns, "
    "         korva_nfe.nota_fiscal nf "
    "   WHERE b.sequencial_nota_entrada = :nota AND ns.sequencial_pedido = b.sequencial_pedido "
    "     AND nf.id_nota_fiscal = ns.id_nota_fiscal AND NVL(nf.situacao, ' ') = 'A') "
    " WHERE LENGTH(chave) = 44 ORDER BY chave";

constexpr const char* kItem =
    "SELECT ie.sequencial_nota_entrada, ie.codigo_material, SUBSTR(NVL(ie.detalhes, mt.nome), 1, 120) descricao, "
    "       NVL(ie.ncm, cf.codigo_ncm) ncm, TRUNC(ie.codigo_natureza_operacao) cfop, "
    "       NVL(ie.unidade_entrada, NVL(ie.codigo_unidade_medida, NVL(mt.codigo_unidade_medida, 'UN'))) unidade, "
    "       NVL(ie.quantidade, 0) quantidade, NVL(ie.valor_unitario, 0) valor_unitario, "
    "       NVL(ie.valor_total, 0) valor_total, NVL(ie.valor_frete, 0) valor_frete, "
    "       NVL(ie.valor_desconto_item, 0) + NVL(ie.desconto_nota, 0) valor_desconto, "
    "       NVL(ie.despesas_acessorias, 0) valor_outras_despesas, ie.codigo_situacao_tributaria cst_icms, "
    "       NVL(ie.reducao_icms, 0) reducao_icms, NVL(ie.base_calculo_icms, 0) base_icms, "
    "       NVL(ie.aliquota_icms_nfe, 0) aliquota_icms, NVL(ie.valor_icms_nfe, 0) valor_icms, "
    "       NVL(ie.base_calculo_icms_st, 0) base_icms_st, NVL(ie.aliquota_icms_st, 0) aliquota_icms_st, "
    "       NVL(ie.valor_icms_st, 0) valor_icms_st, "
    "       ie.situacao_tributaria_ipi cst_ipi, NVL(ie.base_calculo_ipi, 0) base_ipi, "
    "       NVL(ie.aliquota_ipi_nfe, 0) aliquota_ipi, NVL(ie.valor_ipi_nfe, 0) valor_ipi, "
    "       ie.situacao_tributaria_pis cst_pis, NVL(ie.base_calculo_pis, 0) base_pis, "
    "       NVL(ie.aliquota_percentual_pis, 0) aliquota_pis, NVL(ie.valor_pis_nfe, 0) valor_pis, "
    "       ie.situacao_tributaria_cofins cst_cofins, NVL(ie.base_calculo_cofins, 0) base_cofins, "
    "       NVL(ie.aliquota_percentual_cofins, 0) aliquota_cofins, NVL(ie.valor_cofins_nfe, 0) valor_cofins "
    "  FROM korva_mat.item_entrada ie, korva_mat.material mt, korva_fis.classificacao_fiscal cf "
    " WHERE ie.sequencial_item_entrada = :item "
    "   AND mt.codigo_material(+) = ie.codigo_material "
    "   AND cf.id_classificacao_fiscal(+) = mt.id_classificacao_fiscal";

std::string Texto(const Variant& valor) { return valor.IsNullOrEmpty() ? std::string() : valor.AsString(); }

[[noreturn]] void Recusa(const std::string& texto) { throw EDatabaseError("ORA-20001: " + texto, 20001); }

LinhaNota LeNota(sql::Connection& connection, const Variant& notaEntrada) {
  const std::vector<LinhaNota> notas = LinhasNota(connection, kNota, {{"NOTA", notaEntrada}});
  if (notas.empty()) Recusa("A nota de entrada " + Texto(notaEntrada) + " não existe.");
  return notas.front();
}

std::string Identificacao(const LinhaNota& nota) {
  return Texto(nota.at("NOTA_ENTRADA")) + " série " + Texto(nota.at("SERIE"));
}

// Only a closed note the company issues itself has an NF-e of its own.
void ExigeNotaPropria(const LinhaNota& nota) {
  if (Texto(nota.at("ORIGEM")) != "D" || Number(nota.at("PROPRIA")) != 1)
    Recusa("A nota de entrada " + Identificacao(nota) + " não é emitida pela empresa: não possui NF-e própria.");
  if (Texto(nota.at("SITUACAO")) != "F")
    Recusa("A nota de entrada " + Identificacao(nota) + " precisa estar fechada para gerar a sua NF-e.");
}

std::vector<std::string> NotasDevolvidas(sql::Connection& connection, const Variant& notaEntrada) {
  std::vector<std::string> chaves;
  for (const LinhaNota& linha : LinhasNota(connection, kDevolvidas, {{"NOTA", notaEntrada}}))
    chaves.push_back(Texto(linha.at("CHAVE")));
  return chaves;
}

void Cabecalho(sql::Connection& connection, const LinhaNota& c, const Variant& idNota, const std::string& origem) {
  const bool devolucao = Number(c.at("DEVOLUCAO")) == 1;
  const std::vector<std::string> devolvidas =
      devolucao ? NotasDevolvidas(connection, c.at("SEQUENCIAL_NOTA_ENTRADA")) : std::vector<std::string>{};
  // The authority refuses a return that names no note it gives back.
  if (devolucao && devolvidas.empty())
    Recusa("A nota de devolução " + Identificacao(c) +
           " não referencia a NF-e autorizada que o cliente devolve: relacione a nota de saída devolvida à nota de "
           "entrada.");
  const Variant cfop = FirstValue(connection,
                                  "SELECT TRUNC(codigo_natureza_operacao) FROM korva_mat.item_entrada "
                                  " WHERE sequencial_nota_entrada = :nota ORDER BY sequencial_item_entrada",
                                  {{"NOTA", c.at("SEQUENCIAL_NOTA_ENTRADA")}});
  const Variant natureza = FirstValue(
      connection, "SELECT SUBSTR(nome, 1, 60) FROM korva_mat.natureza_operacao WHERE codigo_natureza_operacao = :cfop",
      {{"CFOP", cfop}});
  const std::string serie = SoDigitos(Texto(c.at("SERIE")));
  EscreveCabecalhoNotaFiscal(
      connection, idNota, origem, 0, c,
      {{"SEQUENCIAL", c.at("SEQUENCIAL_NOTA_ENTRADA")},
       {"CATEGORIA", c.at("SEQUENCIAL_CATEGORIA_ENTRADA")},
       {"MODELO", c.at("MODELO").IsNullOrEmpty() ? Variant("55") : c.at("MODELO")},
       {"ID_MODELO", c.at("ID_MODELO_DOCUMENTO_EFD")},
       {"ESPECIE", c.at("ESPECIE")},
       {"SERIE", serie.empty() ? Variant(1) : Variant(std::stoi(serie))},
       {"NUMERO", c.at("NOTA_ENTRADA")},
       {"EMISSAO", c.at("DATA_EMISSAO")},
       {"ENTRADA", c.at("DATA_ENTRADA").IsNullOrEmpty() ? c.at("DATA_EMISSAO") : c.at("DATA_ENTRADA")},
       {"NATUREZA", natureza.IsNullOrEmpty() ? c.at("CATEGORIA") : natureza},
       {"FINALIDADE", Variant(devolucao ? 4 : 1)}});
  PreencheParticipantes(connection, idNota, c.at("CODIGO_EMPRESA"), c.at("CODIGO_CLIENTE"),
                        c.at("CODIGO_CLIENTE").IsNullOrEmpty() ? c.at("CODIGO_FORNECEDOR") : Variant::Null());
  EscreveReferenciasDevolucao(connection, idNota, devolvidas);
}

void Itens(sql::Connection& connection, const Variant& notaEntrada, const Variant& idNota, const std::string& origem) {
  if (origem == "DS") {
    for (const Variant& item : ItensDevolucaoCliente(connection, notaEntrada))
      EscreveItemDevolvido(connection, item, notaEntrada, idNota);
    return;
  }
  std::vector<Variant> itens;
  auto consulta = connection.Prepare(
      "SELECT sequencial_item_entrada FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = :nota "
      "ORDER BY sequencial_item_entrada");
  consulta->Bind("NOTA", notaEntrada);
  while (consulta->Step()) itens.push_back(consulta->Value(0));
  consulta.reset();
  for (const Variant& item : itens) EscreveItemNotaEntrada(connection, item, idNota);
}

}  // namespace

std::string OrigemNotaEntrada(sql::Connection& connection, const Variant& notaEntrada) {
  return ItensDevolucaoCliente(connection, notaEntrada).empty() ? "ES" : "DS";
}

void ReescreveCabecalhoNotaEntrada(sql::Connection& connection, const Variant& notaEntrada, const Variant& idNota,
                                   const std::string& origem) {
  const LinhaNota nota = LeNota(connection, notaEntrada);
  // Written again without items, the note would lose those it has.
  const bool semItens = origem == "DS" ? ItensDevolucaoCliente(connection, notaEntrada).empty()
                                       : Number(FirstValue(connection,
                                                           "SELECT COUNT(*) FROM korva_mat.item_entrada "
                                                           " WHERE sequencial_nota_entrada = :nota",
                                                           {{"NOTA", notaEntrada}})) == 0;
  if (semItens)
    Recusa(std::string(origem == "DS" ? "A devolução do cliente da nota de entrada " : "A nota de entrada ") +
           Identificacao(nota) + " não possui itens: a sua NF-e não foi regerada.");
  Cabecalho(connection, nota, idNota, origem);
}

LinhaNota ItemEntradaNFe(sql::Connection& connection, const Variant& itemEntrada) {
  const std::vector<LinhaNota> itens = LinhasNota(connection, kItem, {{"ITEM", itemEntrada}});
  return itens.empty() ? LinhaNota{} : itens.front();
}

void EscreveItemNotaEntrada(sql::Connection& connection, const Variant& itemEntrada, const Variant& idNota) {
  const LinhaNota item = ItemEntradaNFe(connection, itemEntrada);
  if (!item.empty()) EscreveItemNotaFiscal(connection, item, idNota);
}

std::string IdentificacaoNotaEntrada(sql::Connection& connection, const Variant& notaEntrada) {
  return Identificacao(LeNota(connection, notaEntrada));
}

Variant NotaEletronicaEntrada(sql::Connection& connection, const Variant& notaEntrada) {
  const LinhaNota nota = LeNota(connection, notaEntrada);
  ExigeNotaPropria(nota);
  const std::string origem = OrigemNotaEntrada(connection, notaEntrada);
  const NotaFiscalDoRegistro nfe = NotaFiscalDoRegistroProprio(
      connection, nota.at("ID_NOTA_FISCAL"), nota.at("CODIGO_EMPRESA"), notaEntrada, origem, 0,
      "UPDATE korva_mat.nota_entrada SET id_nota_fiscal = :id WHERE sequencial_nota_entrada = :nota "
      "AND id_nota_fiscal IS NULL",
      "A NF-e da nota de entrada " + Identificacao(nota) + " foi gerada por outro usuário.");
  const Variant& id = nfe.id;
  if (!nfe.emDigitacao) return id;
  Cabecalho(connection, nota, id, origem);
  Itens(connection, notaEntrada, id, origem);
  return id;
}

}  // namespace korva::server
