/*
 * Builds the statements and the derived texts that the Ferunto manual-invoice forms share. The
 * statement builders only return SQL: the form runs it and binds the parameters. The text
 * functions read the current note from the context, and the producer line also consults the
 * installation's settings. Nothing is kept between calls.
 */
#include "layouts/manual_invoice/ferunto_avulsa.h"

#include "layouts/manual_invoice/nota_avulsa.h"
#include "layouts/services/layout_settings.h"
#include "platform/base/format.h"

namespace korva::layouts::ferunto_avulsa {
namespace {

// Keeps the blanks right around an optional comment: "" gives "SELECT ", any other text gives
// "SELECT text ".
std::string Select(const std::string& comment) { return comment.empty() ? "SELECT " : "SELECT " + comment + " "; }

// empresa9 says whether company 9 may take its producer from the settings too; without it, company
// 9 prints its own name.
std::string Produtor(const NoteContext& context, bool empresa9) {
  const data::DataSet& note = context.note;
  const int empresa = note.FieldByName("CODIGO_EMPRESA").AsInteger();
  if (empresa == 15 || note.FieldByName("SIF").IsNull()) return "";
  std::string produtor;
  // The company number completes the setting's key: company 2 reads sif_producer_name_company_2.
  if (empresa == 2 || empresa == 6 || (empresa9 && empresa == 9))
    produtor = ConfiguracaoLayout("sif_producer_name_company_" + std::to_string(empresa));
  // Covers both the companies without a setting and those whose setting is empty.
  if (produtor.empty()) produtor = note.FieldByName("RAZAO_SOCIAL_EMPRESA").AsString();
  return "MERCADORIA PRODUZIDA POR " + produtor + " SIF " + note.FieldByName("SIF").AsString();
}

}  // namespace

std::string NotasSql(const std::string& comment) {
  return NotasAvulsasDaEmpresaSql(
      comment,
      ", TO_CHAR(SYSDATE,'HH24:MI:SS') HORA_SAIDA,"
      " korva_fis.BASE_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS_SUBSTITUICAO,"
      " korva_fis.VALOR_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_ICMS_SUBSTITUICAO");
}

// Unit '0' forces quantity and unit value to 0 while the total stays. The outer joins keep items
// whose product or tax classification has no record.
std::string ItensSql(const std::string& comment) {
  return Select(comment) + R"(NS.CODIGO_PRODUTO, NS.DESCRICAO,
       DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.QUANTIDADE) QUANTIDADE, NS.PESO,
       DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.VALOR_UNITARIO) VALOR_UNITARIO, NS.VALOR_TOTAL, NS.INSS, NS.IRRF,
       NS.IPI, NS.IPI_VALOR, NS.ICMS, NS.CODIGO_SITUACAO_TRIBUTARIA,
       NVL(P.CODIGO_UNIDADE_PESO,NS.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA,
       CF.Codigo_Classificacao Codigo_Classificacao, P.Classificacao_Fiscal
  FROM korva_mat.ITEM_NOTA_SERVICO NS, korva_ven.PRODUTO P, korva_fis.CLASSIFICACAO_FISCAL CF
 WHERE NS.Codigo_Produto = P.Codigo_Produto(+)
   AND P.Id_Classificacao_Fiscal = CF.Id_Classificacao_Fiscal(+)
   AND NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
 ORDER BY NS.SEQUENCIAL_ITEM_NOTA_SERVICO)";
}

// CONFIG_KORVA has no join condition, so the statement counts on it holding a single row; a second
// would repeat each receivable. The order follows the current due date even when the original one
// is selected.
std::string TitulosSql(const std::string& comment) {
  return Select(comment) +
         R"(DECODE(C.IMPRESSAO_VENCIMENTO_FAT, 'O', T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO) data_vencimento,
       T.VALOR, T.NUMERO_TITULO numero_titulo
  FROM korva.CONFIG_KORVA C, korva_mat.NOTA_SAIDA N, korva_fin.RELACIONAMENTO_TITULO_RECEBER R,
       korva_fin.TITULO_RECEBER T, korva_fin.ESPECIE_TITULO ESP_TIT
 WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
   AND R.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA
   AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER
   AND T.SEQUENCIAL_ESPECIE_TITULO = ESP_TIT.SEQUENCIAL_ESPECIE_TITULO
 ORDER BY T.DATA_VENCIMENTO)";
}

std::string LinhaProdutor(const NoteContext& context) { return Produtor(context, false); }
std::string LinhaProdutorComEmpresa9(const NoteContext& context) { return Produtor(context, true); }

// The freight type is compared as text, so a null or any code other than "2" prints the fixed
// zero.
std::string FreteDoDestinatario(const NoteContext& context) {
  if (context.note.FieldByName("TIPO_FRETE").AsString() != "2") return "0,00";
  return FormatFloat("###,###,##0.00", context.note.FieldByName("FRETE").AsFloat());
}

}  // namespace korva::layouts::ferunto_avulsa
