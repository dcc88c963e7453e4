#include "server/packages/nota_eletronica_itens.h"

#include "platform/base/exceptions.h"
#include "server/packages/nota_eletronica_campos.h"
#include "server/packages/package_values.h"

namespace korva::server {
namespace {

constexpr const char* kCabecalho =
    "UPDATE korva_nfe.nota_fiscal SET visualizar = 1, emitente = 0, origem = :origem, tipo_documento = :tipo, "
    "sequencial_nota = :sequencial, categoria = :categoria, codigo_modelo_documento = :modelo, "
    "id_modelo_documento_efd = :id_modelo, especie = :especie, serie = :serie, numero_documento = :numero, "
    "data_emissao = :emissao, data_saida_entrada = :entrada, forma_emissao = NVL(forma_emissao, 1), "
    "natureza_operacao = :natureza, finalidade = :finalidade, indicador_pagamento = 0, "
    "modalidade_frete = :modalidade, transp_cnpj_cpf = :transp_cgc, transp_razao_social = :transp_razao, "
    "transp_ie = :transp_ie, transp_endereco = :transp_endereco, transp_municipio = :transp_cidade, "
    "transp_uf = :transp_uf, placa_veiculo = :placa, uf_veiculo = :uf_placa, rntc_veiculo = :rntrc, "
    "quantidade_volumes = :volumes, especie_volumes = :especie_volumes, peso_liquido = :peso_liquido, "
    "peso_bruto = :peso_bruto, informacoes_complementares = :observacoes "
    "WHERE id_nota_fiscal = :id";

constexpr const char* kInsereItem =
    "INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, ncm, "
    "cfop, unidade_medida, quantidade, valor_unitario, valor_total, unidade_tributavel, quantidade_tributavel, "
    "valor_unitario_tributavel, valor_frete, valor_seguro, valor_desconto, valor_outras_despesas, compoe_total, "
    "origem_mercadoria, cst_icms, modalidade_icms, aliquota_reducao, base_icms, aliquota_icms, valor_icms, "
    "base_icms_st, aliquota_icms_st, valor_icms_st, enquadramento_ipi, cst_ipi, base_ipi, aliquota_ipi, valor_ipi, "
    "cst_pis, base_pis, aliquota_pis, valor_pis, cst_cofins, base_cofins, aliquota_cofins, valor_cofins) "
    "SELECT NVL((SELECT MAX(id_item_nota) FROM korva_nfe.item_nota), 0) + 1, :nota, "
    "       NVL((SELECT MAX(numero_item) FROM korva_nfe.item_nota WHERE id_nota_fiscal = :nota), 0) + 1, "
    "       :codigo, :descricao, :ncm, :cfop, :unidade, :quantidade, :unitario, :total, :unidade, :quantidade, "
    "       :unitario, :frete, 0, :desconto, :despesas, 1, :origem, :cst_icms, 3, :reducao, :base_icms, "
    "       :aliquota_icms, :icms, :base_st, :aliquota_st, :icms_st, :enquadramento, :cst_ipi, :base_ipi, "
    "       :aliquota_ipi, :ipi, "
    "       :cst_pis, :base_pis, :aliquota_pis, :pis, :cst_cofins, :base_cofins, :aliquota_cofins, :cofins FROM dual";

// The note's totals are its items': what the authority checks the total group against.
constexpr const char* kTotais =
    "UPDATE korva_nfe.nota_fiscal SET "
    "  valor_produtos = (SELECT NVL(SUM(valor_total), 0) FROM korva_nfe.item_nota WHERE id_nota_fiscal = :id), "
    "  valor_frete = (SELECT NVL(SUM(valor_frete), 0) FROM korva_nfe.item_nota WHERE id_nota_fiscal = :id), "
    "  valor_seguro = 0, "
    "  valor_desconto = (SELECT NVL(SUM(valor_desconto), 0) FROM korva_nfe.item_nota WHERE id_nota_fiscal = :id), "
    "  valor_outras_despesas = (SELECT NVL(SUM(valor_outras_despesas), 0) FROM korva_nfe.item_nota "
    "                            WHERE id_nota_fiscal = :id), "
    "  valor_base_icms = (SELECT NVL(SUM(base_icms), 0) FROM korva_nfe.item_nota WHERE id_nota_fiscal = :id), "
    "  valor_icms = (SELECT NVL(SUM(valor_icms), 0) FROM korva_nfe.item_nota WHERE id_nota_fiscal = :id), "
    "  valor_base_icms_st = (SELECT NVL(SUM(base_icms_st), 0) FROM korva_nfe.item_nota WHERE id_nota_fiscal = :id), "
    "  valor_icms_st = (SELECT NVL(SUM(valor_icms_st), 0) FROM korva_nfe.item_nota WHERE id_nota_fiscal = :id), "
    "  valor_ipi = (SELECT NVL(SUM(valor_ipi), 0) FROM korva_nfe.item_nota WHERE id_nota_fiscal = :id), "
    "  valor_pis = (SELECT NVL(SUM(valor_pis), 0) FROM korva_nfe.item_nota WHERE id_nota_fiscal = :id), "
    "  valor_cofins = (SELECT NVL(SUM(valor_cofins), 0) FROM korva_nfe.item_nota WHERE id_nota_fiscal = :id), "
    "  valor_total = (SELECT NVL(SUM(valor_total - valor_desconto + valor_frete + valor_outras_despesas + "
    "                                 valor_icms_st + valor_ipi), 0) "
    "                   FROM korva_nfe.item_nota WHERE id_nota_fiscal = :id) "
    "WHERE id_nota_fiscal = :id";

Variant Centavos(const LinhaNota& item, const char* nome) { return Variant(Round2(Number(CampoNota(item, nome)))); }

}  // namespace

NotaFiscalDoRegistro NotaFiscalDoRegistroProprio(sql::Connection& connection, const Variant& id, const Variant& empresa,
                                                 const Variant& sequencial, const std::string& origem, int tipoDocumento,
                                                 const char* liga, const std::string& recusa) {
  if (!id.IsNullOrEmpty()) {
    const Variant situacao =
        FirstValue(connection, "SELECT NVL(situacao, 'D') FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = :id",
                   {{"ID", id}});
    // Sent, authorised or cancelled: it stays as it went to the authority.
    return {id, situacao.IsNullOrEmpty() || situacao.AsString() == "D"};
  }
  const Variant nova = ProximoIdNotaFiscal(connection);
  connection.Execute(
      "INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, sequencial_nota, origem, tipo_documento, "
      "  situacao, forma_emissao, emitente, data_criacao, usuario_criacao) "
      "VALUES (:id, :empresa, :sequencial, :origem, :tipo, 'D', 1, 0, SYSDATE, USER)",
      {{"ID", nova}, {"EMPRESA", empresa}, {"SEQUENCIAL", sequencial}, {"ORIGEM", Variant(origem)},
       {"TIPO", Variant(tipoDocumento)}});
  // Guarded by what was read: a note another clerk gave the record meanwhile keeps that one.
  if (connection.Execute(liga, {{"ID", nova}, {"NOTA", sequencial}}) != 1)
    throw EDatabaseError("ORA-20001: " + recusa, 20001);
  return {nova, true};
}

void EscreveCabecalhoNotaFiscal(sql::Connection& connection, const Variant& idNota, const std::string& origem,
                                int tipoDocumento, const LinhaNota& nota,
                                const std::vector<std::pair<std::string, Variant>>& campos) {
  connection.Execute("DELETE FROM korva_nfe.item_nota WHERE id_nota_fiscal = :id", {{"ID", idNota}});
  std::vector<std::pair<std::string, Variant>> parametros = campos;
  parametros.insert(parametros.end(),
                    {{"MODALIDADE", ModalidadeFreteNFe(CampoNota(nota, "TIPO_FRETE"))},
                     {"TRANSP_CGC", Variant(SoDigitos(TextoNota(CampoNota(nota, "TRANSP_CGC"))))},
                     {"TRANSP_RAZAO", CampoNota(nota, "TRANSP_RAZAO")},
                     {"TRANSP_IE", CampoNota(nota, "TRANSP_IE")},
                     {"TRANSP_ENDERECO", CampoNota(nota, "TRANSP_ENDERECO")},
                     {"TRANSP_CIDADE", CampoNota(nota, "TRANSP_CIDADE")},
                     {"TRANSP_UF", CampoNota(nota, "TRANSP_UF")},
                     {"PLACA", CampoNota(nota, "PLACA_VEICULO")},
                     {"UF_PLACA", CampoNota(nota, "UF_PLACA")},
                     {"RNTRC", CampoNota(nota, "RNTRC")},
                     {"VOLUMES", CampoNota(nota, "QUANTIDADE_VOLUMES")},
                     {"ESPECIE_VOLUMES", CampoNota(nota, "ESPECIE_VOLUMES")},
                     {"PESO_LIQUIDO", CampoNota(nota, "PESO_LIQUIDO")},
                     {"PESO_BRUTO", CampoNota(nota, "PESO_BRUTO")},
                     {"OBSERVACOES", CampoNota(nota, "OBSERVACOES")}});
  parametros.emplace_back("ORIGEM", Variant(origem));
  parametros.emplace_back("TIPO", Variant(tipoDocumento));
  parametros.emplace_back("ID", idNota);
  connection.Execute(kCabecalho, parametros);
  connection.Execute(kTotais, {{"ID", idNota}});
}

void EscreveItemNotaFiscal(sql::Connection& connection, const LinhaNota& item, const Variant& idNota) {
  const std::string cstIcms = SituacaoTributariaNFe(CampoNota(item, "CST_ICMS"), 3);
  const std::string cstIpi = SituacaoTributariaNFe(CampoNota(item, "CST_IPI"), 2);
  const std::string ncm = SoDigitos(TextoNota(CampoNota(item, "NCM")));
  // The IPI group goes whole: with the legal framework of its situation.
  const Variant enquadramento =
      cstIpi.empty() ? Variant::Null()
                     : FirstValue(connection,
                                  "SELECT NVL(MAX(codigo_enquadramento_ipi), '999') FROM korva_fis.situacao_tributaria_ipi "
                                  " WHERE codigo_situacao_ipi = :cst",
                                  {{"CST", CampoNota(item, "CST_IPI")}});
  connection.Execute(
      kInsereItem,
      {{"NOTA", idNota},
       {"CODIGO", CampoNota(item, "CODIGO_MATERIAL")},
       {"DESCRICAO", CampoNota(item, "DESCRICAO")},
       {"NCM", ncm.empty() ? Variant::Null() : Variant(ncm)},
       {"CFOP", CampoNota(item, "CFOP")},
       {"UNIDADE", CampoNota(item, "UNIDADE")},
       {"QUANTIDADE", CampoNota(item, "QUANTIDADE")},
       {"UNITARIO", CampoNota(item, "VALOR_UNITARIO")},
       {"TOTAL", Centavos(item, "VALOR_TOTAL")},
       {"FRETE", Centavos(item, "VALOR_FRETE")},
       {"DESCONTO", Centavos(item, "VALOR_DESCONTO")},
       {"DESPESAS", Centavos(item, "VALOR_OUTRAS_DESPESAS")},
       {"ORIGEM", cstIcms.empty() ? Variant("0") : Variant(cstIcms.substr(0, 1))},
       {"CST_ICMS", cstIcms.empty() ? Variant("041") : Variant(cstIcms)},
       {"REDUCAO", CampoNota(item, "REDUCAO_ICMS")},
       {"BASE_ICMS", Centavos(item, "BASE_ICMS")},
       {"ALIQUOTA_ICMS", CampoNota(item, "ALIQUOTA_ICMS")},
       {"ICMS", Centavos(item, "VALOR_ICMS")},
       {"BASE_ST", Centavos(item, "BASE_ICMS_ST")},
       {"ALIQUOTA_ST", CampoNota(item, "ALIQUOTA_ICMS_ST")},
       {"ICMS_ST", Centavos(item, "VALOR_ICMS_ST")},
       {"ENQUADRAMENTO", enquadramento},
       {"CST_IPI", Variant(cstIpi)},
       {"BASE_IPI", Centavos(item, "BASE_IPI")},
       {"ALIQUOTA_IPI", CampoNota(item, "ALIQUOTA_IPI")},
       {"IPI", Centavos(item, "VALOR_IPI")},
       {"CST_PIS", Variant(SituacaoTributariaNFe(CampoNota(item, "CST_PIS"), 2))},
       {"BASE_PIS", Centavos(item, "BASE_PIS")},
       {"ALIQUOTA_PIS", CampoNota(item, "ALIQUOTA_PIS")},
       {"PIS", Centavos(item, "VALOR_PIS")},
       {"CST_COFINS", Variant(SituacaoTributariaNFe(CampoNota(item, "CST_COFINS"), 2))},
       {"BASE_COFINS", Centavos(item, "BASE_COFINS")},
       {"ALIQUOTA_COFINS", CampoNota(item, "ALIQUOTA_COFINS")},
       {"COFINS", Centavos(item, "VALOR_COFINS")}});
  connection.Execute(kTotais, {{"ID", idNota}});
}

void EscreveReferenciasDevolucao(sql::Connection& connection, const Variant& idNota,
                                 const std::vector<std::string>& chaves) {
  connection.Execute("DELETE FROM korva_nfe.nota_fiscal_referencia WHERE id_nota_fiscal = :id AND origem_referencia = 'DV'",
                     {{"ID", idNota}});
  for (const std::string& chave : chaves)
    connection.Execute(
        "INSERT INTO korva_nfe.nota_fiscal_referencia (id_nota_fiscal_referencia, id_nota_fiscal, origem_referencia, "
        "chave_acesso) SELECT NVL(MAX(id_nota_fiscal_referencia), 0) + 1, :id, 'DV', :chave "
        "FROM korva_nfe.nota_fiscal_referencia",
        {{"ID", idNota}, {"CHAVE", Variant(chave)}});
}

}  // namespace korva::server
