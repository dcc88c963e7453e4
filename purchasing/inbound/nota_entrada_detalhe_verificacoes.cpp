// The inbound-invoice detail: the checks and computations other parts of the inbound screens call
// at fixed moments (the header check, adding payables, purchase orders and return bulletins).
#include <memory>

#include "frame/control_state.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/ui/dialogs.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_item_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"

namespace korva::purchasing {

namespace {

// Taxes withheld at source that must generate a payable but have no title setup for the invoice's
// company. The company is read from the invoice row, so a tax configured only for another company
// is still returned. GROUP BY gives one row per tax type, however many taxation rows of the
// invoice carry it.
constexpr const char* kSqlImpostosRetidosSemTitulo = R"(SELECT T.CODIGO_TIPO_IMPOSTO, I.DESCRICAO
  FROM korva_mat.TRIBUTACAO_ENTRADA T
       INNER JOIN korva_fis.TIPO_IMPOSTO I ON I.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO
 WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL
   AND I.RETENCAO_FONTE = 1
   AND I.GERA_TITULO_PAGAR = 1
   AND NOT EXISTS (SELECT 1 FROM korva_fis.TIPO_IMPOSTO_TITULO TT
                    WHERE TT.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO
                      AND TT.CODIGO_EMPRESA = (SELECT N.CODIGO_EMPRESA FROM korva_mat.NOTA_ENTRADA N
                                                WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL))
 GROUP BY T.CODIGO_TIPO_IMPOSTO, I.DESCRICAO
 ORDER BY T.CODIGO_TIPO_IMPOSTO)";

// The cost split is stored by invoice, material and warehouse, so these three values identify the
// item. NVL turns the null sum of an item without any split into 0, which DivergenciaRateioItem
// then compares like any other amount.
constexpr const char* kSqlRateioItem = R"(SELECT NVL(SUM(VALOR), 0)
  FROM korva_mat.OBJETO_CUSTO_ITEM_ENTRADA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL
   AND CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO)";

// Net weight and tare of the invoice's items that have a product.
constexpr const char* kSqlPesoNota = R"(SELECT NVL(SUM(LIQUIDO), 0) PESO_LIQUIDO,
       NVL(SUM(LIQUIDO + TARA), 0) PESO_BRUTO
  FROM (SELECT CASE WHEN I.CODIGO_UNIDADE_MEDIDA = 'KG' THEN NVL(I.QUANTIDADE, 0)
                    WHEN NVL(P.APURACAO_QUANTIDADE_EXPEDIDA, 0) = 0
                    THEN NVL(I.QUANTIDADE_CAIXA, NVL(I.QUANTIDADE, 0)) * NVL(P.PESO_LIQUIDO, 0)
                    ELSE NVL(I.QUANTIDADE, 0)
               END LIQUIDO,
               NVL(P.QUANTIDADE_EMBALAGEM, 1) * NVL(P.EMBALAGEM_INDIVIDUAL, 0) + NVL(E.PESO, 0)
                 + NVL(P.EMBALAGEM_COLETIVA, 0) TARA
          FROM korva_mat.ITEM_ENTRADA I
               INNER JOIN korva_ven.PRODUTO P ON P.CODIGO_MATERIAL = I.CODIGO_MATERIAL
               LEFT JOIN korva_ven.EMBALAGEM E ON E.SEQUENCIAL_EMBALAGEM = P.SEQUENCIAL_EMBALAGEM
         WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL))";

// The payables total: the invoice's own titles, or the parts of titles it applies.
constexpr const char* kSqlTotalVencimentos = R"(SELECT SUM(T.VALOR)
  FROM korva_fin.TITULO_PAGAR T
 WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL
   AND NOT EXISTS (SELECT 1 FROM korva_mat.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)
 HAVING COUNT(*) > 0
UNION ALL
SELECT LEAST(SUM(T.VALOR), MIN(V.VALOR_PAGO))
  FROM korva_mat.VENCIMENTOS_NOTA V
       INNER JOIN korva_fin.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR
 WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL
 GROUP BY V.SEQUENCIAL_TITULO_PAGAR)";

// Amounts are compared as text in this format, so differences below the second decimal, such as
// those left by floating-point sums, do not count: 100.001 and 100.00 give the same text.
constexpr const char* kFormatoValor = "##,###,###,##0.00";

}  // namespace

// Reads the flag from the category of the invoice on the list's dataset. An invoice without a
// category, or a category whose flag is null, counts as not requiring the check.
bool TF_Nota_Entrada_Detalhe_Novo::validar_emissao_compra() {
  const Variant valida = BuscaValor("korva_mat.categoria_nota_entrada", "validar_emissao_ordem_compra",
                                    "sequencial_categoria_entrada", "",
                                    lista_.Q_Nota_Entrada.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value());
  return !valida.IsNullOrEmpty() && valida.AsInteger() == 1;
}

// The join goes through the invoice's ID_NOTA_FISCAL, so an invoice not linked to an electronic
// one finds no row. That case and a null situation both come back as "D", and callers cannot tell
// them from a stored "D".
std::string TF_Nota_Entrada_Detalhe_Novo::retornaSituacaoNfe(double sequencial) {
  const Variant situacao =
      ValorSQL("SELECT NF.SITUACAO FROM korva_nfe.NOTA_FISCAL NF, korva_mat.NOTA_ENTRADA N "
               "WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL AND NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL",
               {{"SEQUENCIAL", Variant(sequencial)}});
  return situacao.IsNullOrEmpty() ? std::string("D") : situacao.AsString();
}

// Returns true when every withheld tax has its title setup. Otherwise it shows the missing ones
// and returns false without aborting, so the caller has to stop by itself.
bool TF_Nota_Entrada_Detalhe_Novo::Valida_GeracaoTitPagar_ImpostosRetidos(double sequencial) {
  const auto impostos = ConsultaSQL(kSqlImpostosRetidosSemTitulo, {{"SEQUENCIAL", Variant(sequencial)}});
  if (impostos->IsEmpty()) return true;
  std::string texto = "Configure os parâmetros para Geração do Título a Pagar Em Detalhes do Cadastro Tipo Imposto!\rTipo "
                      "Imposto: ";
  // Each tax goes on its own line as code and description: code 12 with description IRRF is shown
  // as "12-IRRF".
  for (impostos->First(); !impostos->Eof(); impostos->Next())
    texto += "\r" + impostos->Fields(0).AsString() + "-" + impostos->Fields(1).AsString();
  MessageBox(texto, "Atenção", MB_OK | MB_ICONWARNING);
  return false;
}

// Works on the current row of Q_Item_Entrada, so the caller must position the query first. The
// expected cost is the item's value less its share of the invoice discount, plus freight and
// accessory expenses. With value 1000.00, discount 50.00, freight 30.00 and expenses 25.00 it
// expects 1005.00; a stored split of 1005.00 agrees and one of 1000.00 is divergent.
bool TF_Nota_Entrada_Detalhe_Novo::DivergenciaRateioItem() {
  data::DataSet& nota = *MainTable;
  const double descontos = nota.FieldByName("DESCONTOS").AsFloat();
  const double produtosServicos = nota.FieldByName("TOTAL_PRODUTOS").AsFloat() + nota.FieldByName("VALOR_SERVICO").AsFloat();
  // An item without value has nothing to split and is not counted as divergent.
  if (Q_Item_Entrada.FieldByName("VALOR_TOTAL").AsFloat() == 0) return false;
  double esperado = Q_Item_Entrada.FieldByName("VALOR_TOTAL").AsFloat();
  // The item's discount share counts only while the header has a discount and a positive total of
  // products and services. Without these, whatever DESCONTO_NOTA still holds on the item is
  // ignored.
  if (descontos > 0 && produtosServicos > 0) esperado -= Q_Item_Entrada.FieldByName("DESCONTO_NOTA").AsFloat();
  esperado += Q_Item_Entrada.FieldByName("VALOR_FRETE").AsFloat() + Q_Item_Entrada.FieldByName("DESPESAS_ACESSORIAS").AsFloat();
  const double rateado = ValorSQL(kSqlRateioItem, {{"SEQUENCIAL", Variant(SequencialNota())},
                                                   {"CODIGO_MATERIAL", Q_Item_Entrada.FieldByName("CODIGO_MATERIAL").Value()},
                                                   {"CODIGO_ALMOXARIFADO", Q_Item_Entrada.FieldByName("CODIGO_ALMOXARIFADO").Value()}})
                             .AsDouble();
  // Equality is decided on the formatted text, to the cent. A direct comparison of the two doubles
  // could report a divergence for a rounding remainder.
  return FormatFloat(kFormatoValor, esperado) != FormatFloat(kFormatoValor, rateado);
}

// Collects all divergent items before it reports, so the user sees the whole list in one message.
// When there is at least one, it ends in Abort and the caller's next steps, such as adding
// payables, do not run.
void TF_Nota_Entrada_Detalhe_Novo::verificaDivergenciaRateioItem() {
  data::DataSet& nota = *MainTable;
  std::string divergentes;
  // The query may still be closed when the check is called from outside the items tab, and the
  // loop needs it open.
  if (!Q_Item_Entrada.Active()) AbreLista(Q_Item_Entrada);
  for (Q_Item_Entrada.First(); !Q_Item_Entrada.Eof(); Q_Item_Entrada.Next()) {
    const Variant porItem = BuscaValor("korva_mat.categoria_nota_entrada", "objeto_custo_item_nota_entrada",
                                       "sequencial_categoria_entrada", "",
                                       nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value());
    // An item is checked when the invoice's category asks for a cost split per item, or when the
    // item itself is of direct application. A null category flag counts as no, so then only the
    // second condition can select the item.
    const bool verifica = (!porItem.IsNullOrEmpty() && porItem.AsInteger() == 1) ||
                          Q_Item_Entrada.FieldByName("APLICACAO_DIRETA").AsInteger() == 1;
    if (!verifica || !DivergenciaRateioItem()) continue;
    if (!divergentes.empty()) divergentes += ",";
    divergentes += Q_Item_Entrada.FieldByName("CODIGO_MATERIAL").AsString();
  }
  // The loop leaves the query past its last row. Going back to the first comes before the early
  // return and the Abort, so both outcomes leave the items on a valid row; the row the user was on
  // before is not restored.
  Q_Item_Entrada.First();
  if (divergentes.empty()) return;
  MessageDlg("Existem os itens (" + divergentes +
                 ") com divergência de rateio de custo. Necessário ajustar antes de adicionar os títulos a pagar!",
             mtInformation, {mbOK});
  Abort();
}

// Fills the two weight fields of the header from the items stored in the database. It only changes
// the dataset; saving is left to the caller.
void TF_Nota_Entrada_Detalhe_Novo::PesoNota() {
  data::DataSet& nota = *MainTable;
  // An item in KG counts its quantity as net weight. In another unit, with
  // APURACAO_QUANTIDADE_EXPEDIDA at 0 or null, the net weight is boxes times the product's weight,
  // with the plain quantity used when the boxes are null: 10 boxes of 2.5 give 25. The sums are
  // wrapped in NVL, so an invoice without products gets 0 in both fields.
  const auto pesos = ConsultaSQL(kSqlPesoNota, {{"SEQUENCIAL", Variant(SequencialNota())}});
  // Edit is called only from browse, so an edit or insert already under way goes on with its
  // values.
  if (nota.State() == data::dsBrowse) nota.Edit();
  nota.FieldByName("PESO_LIQUIDO").SetAsFloat(pesos->FieldByName("PESO_LIQUIDO").AsFloat());
  nota.FieldByName("PESO_BRUTO").SetAsFloat(pesos->FieldByName("PESO_BRUTO").AsFloat());
}

// Returns quietly when the payables match the invoice total, and aborts the caller's operation
// when they do not. An invoice with total 0 passes before anything is queried.
void TF_Nota_Entrada_Detalhe_Novo::Verifica_Vencimento() {
  data::DataSet& nota = *MainTable;
  const double total = nota.FieldByName("VALOR_TOTAL").AsFloat();
  if (total == 0) return;
  const Variant obrigatorio = BuscaValor("korva_mat.categoria_nota_entrada", "obrigatorio_titulo_pagar",
                                         "sequencial_categoria_entrada", "",
                                         nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value());
  // Only a category flag of exactly 1 makes the titles obligatory; null or any other value ends
  // the check here.
  if (obrigatorio.IsNullOrEmpty() || obrigatorio.AsInteger() != 1) return;
  // The first part of the query sums the invoice's own titles, and its HAVING drops the row with a
  // null sum that the aggregate would return when there are none. In the second part the amount
  // applied is limited to the title's value: 300 applied from a title of 500 counts 300.
  const Variant vencimentos = ValorSQL(kSqlTotalVencimentos, {{"SEQUENCIAL", Variant(SequencialNota())}});
  // No titles at all reads as 0.00, which cannot match an invoice total of a cent or more, so a
  // missing payable is reported like a wrong one.
  const std::string textoVencimentos = FormatFloat(kFormatoValor, vencimentos.IsNullOrEmpty() ? 0 : vencimentos.AsDouble());
  const std::string textoTotal = FormatFloat(kFormatoValor, total);
  if (textoVencimentos == textoTotal) return;
  MessageDlg("O total dos vencimentos ( " + textoVencimentos + " ) não confere com o \nvalor total da nota ( " +
                 textoTotal + " ) !",
             mtError, {mbOK});
  // The header is left in edit mode before Abort leaves the method, so the user can go on changing
  // the invoice after the message.
  if (nota.State() == data::dsBrowse) nota.Edit();
  Abort();
}

// Checks the import data of the current item against a table of required fields and stops at the
// first one missing. The order of the table is therefore the order in which the user meets the
// messages. The item form must already exist, since its tabs and controls are used directly.
void TF_Nota_Entrada_Detalhe_Novo::validaDadosImportacao() {
  data::Query& item = Q_Item_Entrada;
  TF_Nota_Entrada_Detalhe_Item_Novo& form = *itemForm_;
  // One required field with what is needed to report it. The control must lie on the given tab,
  // because the focus goes there right after that tab is opened.
  struct Exigencia {
    const char* campo;
    bool zeroFalta;  // 0 counts as missing too
    const char* mensagem;
    TTabSheet* aba;
    TControl* controle;
  };
  // Customs expenses and IOF accept an entered 0 and are refused only when left blank. The import
  // tax base is the one entry where 0 is refused too.
  const Exigencia exigencias[] = {
      {"TIPO_DI", false, "Para nota de importação é necessário informar o Tipo DI!", form.tsDeclaracaoImportacao,
       form.rgTipoDI},
      {"NUMERO_DI", false, "Para nota de importação é necessário informar o Número DI!", form.tsDeclaracaoImportacao,
       form.NUMERO_DI},
      {"DATA_REGISTRO_DI", false, "Para nota de importação é necessário informar a Data Registro DI!",
       form.tsDeclaracaoImportacao, form.DATA_REGISTRO_DI},
      {"ID_ENTIDADE_EXPORTADOR", false, "Código do exportador incorreto ou não informado!",
       form.tsDeclaracaoImportacao, form.DBEdtExportador},
      {"UF_DESEMBARACO", false, "Para nota de importação é necessário informar a UF Desembaraço!",
       form.tsDeclaracaoImportacao, form.DBEdit66},
      {"LOCAL_DESEMBARACO", false, "Para nota de importação é necessário informar o Local Desembaraço!",
       form.tsDeclaracaoImportacao, form.LOCAL_DESEMBARACO},
      {"DATA_DESEMBARACO", false, "Para nota de importação é necessário informar a Data Desembaraco!",
       form.tsDeclaracaoImportacao, form.DATA_DESEMBARACO},
      {"BASE_CALCULO_IMPORTACAO", true,
       "Para nota de importação é necessário informar a base de Cálculo do Imposto de Importação!",
       form.tsValoresImportacao, form.BASE_CALCULO_IMPORTACAO},
      {"DESPESAS_ADUANEIRAS", false, "Para nota de importação é necessário informar o valor de despesas aduaneiras!",
       form.tsValoresImportacao, form.DESPESAS_ADUANEIRAS},
      {"IOF", false,
       "Para nota de importação é necessário informar o imposto sobre operações financeiras (IOF)!",
       form.tsValoresImportacao, form.IOF},
  };
  for (const Exigencia& exigencia : exigencias) {
    const data::Field& campo = item.FieldByName(exigencia.campo);
    // Null and empty text both count as missing. An IOF of 0 passes this line, while a
    // BASE_CALCULO_IMPORTACAO of 0 stops on it because of zeroFalta.
    const bool falta = campo.IsNull() || campo.AsString().empty() || (exigencia.zeroFalta && campo.AsFloat() == 0);
    if (!falta) continue;
    MessageDlg(exigencia.mensagem, mtWarning, {mbOK});
    // The pages are opened from the outside in: the import tab is made visible and selected, then
    // the inner tab, and only then is the control focused. A control on a page that is not showing
    // cannot take the focus.
    form.tsImportacao->TabVisible = true;
    form.PageControl1->SetActivePage(form.tsImportacao);
    form.pgcImportacao->SetActivePage(exigencia.aba);
    FocaCampo(*exigencia.controle);
    Abort();
  }
}

}  // namespace korva::purchasing
