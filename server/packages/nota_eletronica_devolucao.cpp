#include "server/packages/nota_eletronica_devolucao.h"

#include <string>
#include <vector>

#include "platform/base/exceptions.h"
#include "server/packages/nota_eletronica_itens.h"
#include "server/packages/nota_eletronica_participantes.h"
#include "server/packages/package_values.h"

namespace korva::server {
namespace {

constexpr const char* kNota =
    "SELECT ns.sequencial_nota_saida, ns.codigo_empresa, ns.codigo_cliente, "
    "       NVL(ns.codigo_fornecedor, nd.codigo_fornecedor) codigo_fornecedor, nd.sequencial_nota_devolucao, "
    "       ns.nota_saida, ns.serie, ns.especie, ns.id_nota_fiscal, ns.data_emissao, ns.data_saida, ns.tipo_frete, "
    "       ns.placa_veiculo, ns.uf_placa, ns.quantidade_volumes, ns.especie_volumes, ns.peso_liquido, ns.peso_bruto, "
    "       ns.observacoes, ns.sequencial_categoria_pedido, " KORVA_COLUNAS_TRANSPORTADORA " "
    "  FROM korva_mat.nota_saida ns, korva_mat.nota_devolucao nd, korva_ven.transportadora t "
    " WHERE ns.sequencial_nota_saida = :nota "
    "   AND nd.sequencial_nota_saida(+) = ns.sequencial_nota_saida "
    "   AND t.sequencial_transportadora(+) = ns.sequencial_transportadora";

// The returned items under the names of EscreveItemNotaFiscal, in the order of the return's
// entries: the value is the quantity (in the material's unit) times the unit value, to the cent,
// as the issued-notes screen shows it.
constexpr const char* kItens =
    "SELECT it.codigo_material, SUBSTR(mt.nome, 1, 120) descricao, NVL(it.ncm, cf.codigo_ncm) ncm, "
    "       TRUNC(it.codigo_natureza_operacao) cfop, "
    "       NVL(mt.codigo_unidade_medida, NVL(it.codigo_unidade_digitada, 'UN')) unidade, "
    "       NVL(it.quantidade, 0) quantidade, NVL(it.valor_unitario, 0) valor_unitario, "
    "       ROUND(NVL(it.quantidade, 0) * NVL(it.valor_unitario, 0), 2) valor_total, NVL(it.valor_frete, 0) valor_frete, "
    "       0 valor_desconto, NVL(it.despesas_acessorias, 0) valor_outras_despesas, "
    "       it.situacao_tributaria_icms cst_icms, NVL(it.reducao_base_icms, 0) reducao_icms, "
    "       NVL(it.base_calculo_icms, 0) base_icms, NVL(it.aliquota_icms_nfe, 0) aliquota_icms, "
    "       NVL(it.valor_icms_nfe, 0) valor_icms, NVL(it.base_calculo_icms_st, 0) base_icms_st, "
    "       NVL(it.aliquota_icms_st, 0) aliquota_icms_st, NVL(it.valor_icms_st, 0) valor_icms_st, "
    "       it.situacao_tributaria_ipi cst_ipi, NVL(it.base_calculo_ipi, 0) base_ipi, "
    "       NVL(it.aliquota_ipi_nfe, 0) aliquota_ipi, NVL(it.valor_ipi_nfe, 0) valor_ipi, "
    "       it.situacao_tributaria_pis cst_pis, NVL(it.base_calculo_pis, 0) base_pis, "
    "       NVL(it.aliquota_percentual_pis, 0) aliquota_pis, NVL(it.valor_pis_nfe, 0) valor_pis, "
    "       NVL(it.situacao_tributaria_cofins, it.situacao_tributaria_pis) cst_cofins, "
    "       NVL(it.base_calculo_cofins, 0) base_cofins, NVL(it.aliquota_percentual_cofins, 0) aliquota_cofins, "
    "       NVL(it.valor_cofins_nfe, 0) valor_cofins "
    "  FROM korva_mat.entrada_nota_devolucao en, korva_mat.item_nota_devolucao it, korva_mat.material mt, "
    "       korva_fis.classificacao_fiscal cf "
    " WHERE en.sequencial_nota_devolucao = :devolucao "
    "   AND it.sequencial_entrada_devolucao = en.sequencial_entrada_devolucao "
    "   AND mt.codigo_material(+) = it.codigo_material "
    "   AND cf.id_classificacao_fiscal(+) = mt.id_classificacao_fiscal "
    " ORDER BY en.sequencial_entrada_devolucao, it.sequencial_item_devolucao";

// A cattle item of the return under the names of EscreveItemNotaFiscal: what the issued-notes
// screen keeps of it (description, unit, quantity, unit value, total, ICMS and IPI situations)
// with the item of the note of the same description that screen keeps in step with it (its CFOP,
// material, NCM and taxes); the first such item where several carry the description.
constexpr const char* kItemGado =
    "SELECT NVL(TO_CHAR(s.codigo_material), NVL(TO_CHAR(s.codigo_produto), TO_CHAR(g.id_item_nota_devolucao))) "
    "       codigo_material, SUBSTR(g.descricao, 1, 120) descricao, NVL(s.codigo_ncm, cf.codigo_ncm) ncm, "
    "       TRUNC(s.codigo_natureza_operacao) cfop, NVL(g.unidade, NVL(s.codigo_unidade_medida, 'UN')) unidade, "
    "       NVL(g.quantidade, 0) quantidade, NVL(g.valor_unitario, 0) valor_unitario, "
    "       NVL(g.valor_total, ROUND(NVL(g.quantidade, 0) * NVL(g.valor_unitario, 0), 2)) valor_total, "
    "       NVL(s.valor_frete, 0) valor_frete, NVL(s.desconto_valor, 0) valor_desconto, "
    "       NVL(s.despesas_acessorias, 0) valor_outras_despesas, g.situacao_tributaria_icms cst_icms, "
    "       NVL(s.reducao_base_icms, 0) reducao_icms, NVL(s.base_calculo_icms, 0) base_icms, "
    "       NVL(s.aliquota_icms_nfe, 0) aliquota_icms, NVL(s.valor_icms_nfe, 0) valor_icms, "
    "       NVL(s.base_calculo_icms_st, 0) base_icms_st, NVL(s.aliquota_icms_st, 0) aliquota_icms_st, "
    "       NVL(s.valor_icms_st, 0) valor_icms_st, g.situacao_tributaria_ipi cst_ipi, "
    "       NVL(s.base_calculo_ipi, 0) base_ipi, NVL(s.aliquota_ipi_nfe, 0) aliquota_ipi, "
    "       NVL(s.valor_ipi_nfe, 0) valor_ipi, s.situacao_tributaria_pis cst_pis, NVL(s.base_calculo_pis, 0) base_pis, "
    "       NVL(s.aliquota_percentual_pis, 0) aliquota_pis, NVL(s.valor_pis_nfe, 0) valor_pis, "
    "       NVL(s.situacao_tributaria_cofins, s.situacao_tributaria_pis) cst_cofins, "
    "       NVL(s.base_calculo_cofins, 0) base_cofins, NVL(s.aliquota_percentual_cofins, 0) aliquota_cofins, "
    "       NVL(s.valor_cofins_nfe, 0) valor_cofins, nd.sequencial_nota_saida "
    "  FROM korva_pec.item_nota_devolucao g "
    "  JOIN korva_mat.nota_devolucao nd ON nd.sequencial_nota_devolucao = g.id_nota_devolucao "
    "  LEFT JOIN korva_mat.item_nota_servico s "
    "         ON s.sequencial_nota_saida = nd.sequencial_nota_saida AND s.descricao = g.descricao "
    "  LEFT JOIN korva_mat.material mt ON mt.codigo_material = s.codigo_material "
    "  LEFT JOIN korva_fis.classificacao_fiscal cf ON cf.id_classificacao_fiscal = mt.id_classificacao_fiscal "
    " WHERE g.id_item_nota_devolucao = :item "
    " ORDER BY s.sequencial_item_nota_servico";

// The cattle items of a return that gives inbound notes back, in the order they were recorded.
constexpr const char* kItensGado =
    "SELECT g.id_item_nota_devolucao FROM korva_pec.item_nota_devolucao g WHERE g.id_nota_devolucao = :devolucao "
    "   AND EXISTS (SELECT 1 FROM korva_mat.entrada_nota_devolucao ed "
    "                WHERE ed.sequencial_nota_devolucao = g.id_nota_devolucao) "
    " ORDER BY g.id_item_nota_devolucao";

// The keys of the inbound notes a return's entries give back.
constexpr const char* kDevolvidas =
    "SELECT DISTINCT ne.chave_acesso_nfe chave "
    "  FROM korva_nfe.nota_fiscal n, korva_mat.nota_devolucao nd, korva_mat.entrada_nota_devolucao en, "
    "       korva_mat.nota_entrada ne "
    " WHERE n.id_nota_fiscal = :id AND nd.sequencial_nota_saida = n.sequencial_nota "
    "   AND en.sequencial_nota_devolucao = nd.sequencial_nota_devolucao "
    "   AND ne.sequencial_nota_entrada = en.sequencial_nota_entrada AND LENGTH(ne.chave_acesso_nfe) = 44 "
    " ORDER BY 1";

[[noreturn]] void Recusa(const std::string& texto) { throw EDatabaseError("ORA-20001: " + texto, 20001); }

std::string Identificacao(const LinhaNota& nota) {
  const std::string numero = TextoNota(nota.at("NOTA_SAIDA"));
  return (numero.empty() ? "de chave " + TextoNota(nota.at("SEQUENCIAL_NOTA_SAIDA")) : numero) + " série " +
         TextoNota(nota.at("SERIE"));
}

LinhaNota LeNota(sql::Connection& connection, const Variant& notaSaida) {
  const std::vector<LinhaNota> notas = LinhasNota(connection, kNota, {{"NOTA", notaSaida}});
  if (notas.empty()) Recusa("A nota de saída de chave " + TextoNota(notaSaida) + " não existe.");
  if (notas.front().at("SEQUENCIAL_NOTA_DEVOLUCAO").IsNullOrEmpty())
    Recusa("A nota de saída " + Identificacao(notas.front()) + " não é uma nota de devolução.");
  return notas.front();
}

std::vector<Variant> ItensGado(sql::Connection& connection, const LinhaNota& nota) {
  std::vector<Variant> itens;
  for (const LinhaNota& linha :
       LinhasNota(connection, kItensGado, {{"DEVOLUCAO", nota.at("SEQUENCIAL_NOTA_DEVOLUCAO")}}))
    itens.push_back(CampoNota(linha, "ID_ITEM_NOTA_DEVOLUCAO"));
  return itens;
}

// The CFOP the note's nature of operation is named by: its first material item's, else its first
// cattle item's.
Variant PrimeiroCfop(sql::Connection& connection, const std::vector<LinhaNota>& itens,
                     const std::vector<Variant>& itensGado) {
  if (!itens.empty()) return itens.front().at("CFOP");
  if (itensGado.empty()) return Variant::Null();
  const std::vector<LinhaNota> gado = LinhasNota(connection, kItemGado, {{"ITEM", itensGado.front()}});
  return gado.empty() ? Variant::Null() : CampoNota(gado.front(), "CFOP");
}

// The material items of the return, the nature of operation, the header, parties and references
// of the note `idNota` written again; its items removed but the material ones written again.
void Reescreve(sql::Connection& connection, const LinhaNota& c, const std::vector<LinhaNota>& itens,
               const std::vector<Variant>& itensGado, const Variant& idNota) {
  const Variant natureza = FirstValue(
      connection, "SELECT SUBSTR(nome, 1, 60) FROM korva_mat.natureza_operacao WHERE codigo_natureza_operacao = :cfop",
      {{"CFOP", PrimeiroCfop(connection, itens, itensGado)}});
  const std::string serie = SoDigitos(TextoNota(c.at("SERIE")));
  EscreveCabecalhoNotaFiscal(
      connection, idNota, "DE", 1, c,
      {{"SEQUENCIAL", c.at("SEQUENCIAL_NOTA_SAIDA")},
       {"CATEGORIA", c.at("SEQUENCIAL_CATEGORIA_PEDIDO")},
       {"MODELO", Variant("55")},
       {"ID_MODELO", FirstValue(connection, "SELECT MIN(id_modelo_documento_efd) FROM korva_fis.modelo_documento_efd "
                                            " WHERE codigo = '55'")},
       {"ESPECIE", c.at("ESPECIE")},
       {"SERIE", serie.empty() ? Variant(1) : Variant(std::stoi(serie))},
       {"NUMERO", c.at("NOTA_SAIDA")},
       {"EMISSAO", c.at("DATA_EMISSAO")},
       {"ENTRADA", c.at("DATA_SAIDA").IsNullOrEmpty() ? c.at("DATA_EMISSAO") : c.at("DATA_SAIDA")},
       {"NATUREZA", natureza.IsNullOrEmpty() ? Variant("DEVOLUCAO") : natureza},
       {"FINALIDADE", Variant(4)}});
  PreencheParticipantes(connection, idNota, c.at("CODIGO_EMPRESA"), c.at("CODIGO_CLIENTE"), c.at("CODIGO_FORNECEDOR"));
  for (const LinhaNota& item : itens) EscreveItemNotaFiscal(connection, item, idNota);
  ReferenciasNotaDevolucao(connection, idNota);
}

std::vector<LinhaNota> ItensMaterial(sql::Connection& connection, const LinhaNota& nota) {
  return LinhasNota(connection, kItens, {{"DEVOLUCAO", nota.at("SEQUENCIAL_NOTA_DEVOLUCAO")}});
}

}  // namespace

int ReferenciasNotaDevolucao(sql::Connection& connection, const Variant& idNota) {
  std::vector<std::string> chaves;
  for (const LinhaNota& linha : LinhasNota(connection, kDevolvidas, {{"ID", idNota}}))
    chaves.push_back(TextoNota(linha.at("CHAVE")));
  EscreveReferenciasDevolucao(connection, idNota, chaves);
  return static_cast<int>(chaves.size());
}

std::vector<Variant> ItensGadoDevolucao(sql::Connection& connection, const Variant& notaSaida) {
  return ItensGado(connection, LeNota(connection, notaSaida));
}

void ReescreveNotaDevolucao(sql::Connection& connection, const Variant& notaSaida, const Variant& idNota) {
  const LinhaNota nota = LeNota(connection, notaSaida);
  const std::vector<LinhaNota> itens = ItensMaterial(connection, nota);
  const std::vector<Variant> itensGado = ItensGado(connection, nota);
  // Written again without items, the note would lose those it has.
  if (itens.empty() && itensGado.empty())
    Recusa("A nota de devolução " + Identificacao(nota) + " não possui itens a devolver.");
  Reescreve(connection, nota, itens, itensGado, idNota);
}

void EscreveItemGado(sql::Connection& connection, const Variant& itemGado, const Variant& idNota) {
  const std::vector<LinhaNota> itens = LinhasNota(connection, kItemGado, {{"ITEM", itemGado}});
  if (itens.empty()) return;
  const LinhaNota& item = itens.front();
  // Its CFOP is kept on the note's item of the same description only.
  if (CampoNota(item, "CFOP").IsNullOrEmpty())
    Recusa("O item de gado \"" + TextoNota(CampoNota(item, "DESCRICAO")) + "\" da nota de devolução " +
           Identificacao(LeNota(connection, CampoNota(item, "SEQUENCIAL_NOTA_SAIDA"))) +
           " não corresponde a nenhum item da nota: corrija a sua descrição no detalhe da nota.");
  EscreveItemNotaFiscal(connection, item, idNota);
}

Variant NotaSaidaDoItemGado(sql::Connection& connection, const Variant& itemGado) {
  return FirstValue(connection,
                    "SELECT nd.sequencial_nota_saida FROM korva_pec.item_nota_devolucao g, korva_mat.nota_devolucao nd "
                    " WHERE g.id_item_nota_devolucao = :item AND nd.sequencial_nota_devolucao = g.id_nota_devolucao",
                    {{"ITEM", itemGado}});
}

Variant NotaEletronicaDevolucao(sql::Connection& connection, const Variant& notaSaida) {
  const LinhaNota nota = LeNota(connection, notaSaida);
  const std::vector<LinhaNota> itens = ItensMaterial(connection, nota);
  const std::vector<Variant> itensGado = ItensGado(connection, nota);
  if (itens.empty() && itensGado.empty())
    Recusa("A nota de devolução " + Identificacao(nota) + " não possui itens a devolver.");
  const NotaFiscalDoRegistro nfe = NotaFiscalDoRegistroProprio(
      connection, nota.at("ID_NOTA_FISCAL"), nota.at("CODIGO_EMPRESA"), notaSaida, "DE", 1,
      "UPDATE korva_mat.nota_saida SET id_nota_fiscal = :id WHERE sequencial_nota_saida = :nota AND id_nota_fiscal IS NULL",
      "A NF-e da nota de devolução " + Identificacao(nota) + " foi gerada por outro usuário.");
  const Variant& id = nfe.id;
  if (!nfe.emDigitacao) return id;
  Reescreve(connection, nota, itens, itensGado, id);
  for (const Variant& item : itensGado) EscreveItemGado(connection, item, id);
  return id;
}

}  // namespace korva::server
