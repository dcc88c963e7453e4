// The item form's tax, import and asset fields that the item's posting checks focus, its category,
// batch total and CIAP parcels, and the show steps those checks rely on.
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "platform/base/format.h"
#include "platform/ui/dialogs.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_item_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"

namespace korva::purchasing {

namespace {

// The two NVL columns read as 0 when unset, while the others can come back null. AbreCategoria
// takes only the first two columns into members.
constexpr const char* kSqlCategoriaItem = R"(/*PRG #1757*/
SELECT CONTROLE_PATRIMONIAL, OPERACAO_CONTROLE_PATRIMONIAL, SOLICITAR_BOLETIM_OCORRENCIA, NOTA_COMPLEMENTO,
       IMPORTACAO, NOTA_TRANSFERENCIA_ICMS, NVL(POSSUI_REGIME_ESPECIAL, 0) POSSUI_REGIME_ESPECIAL,
       NVL(RESSARCIMENTO_ST, 0) RESSARCIMENTO_ST
  FROM korva_mat.CATEGORIA_NOTA_ENTRADA
 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA)";

// Batches of the item and its transfer batches, each converted to the material's unit.
constexpr const char* kSqlTotalLote = R"(SELECT SUM(QUANTIDADE) QUANTIDADE
  FROM (SELECT korva_ven.PKG_CONTA_CORRENTE_PRODUTO.QUANTIDADE_CONVERTIDA(L.SEQUENCIAL_PRODUTO, L.QUANTIDADE) QUANTIDADE
          FROM korva_mat.LOTE_VALIDADE L
         WHERE L.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
        UNION ALL
        SELECT korva_ven.PKG_CONTA_CORRENTE_PRODUTO.QUANTIDADE_CONVERTIDA(T.SEQUENCIAL_PRODUTO, T.QUANTIDADE)
          FROM korva_mat.LOTE_VALIDADE_TRANSFERENCIA T
         WHERE T.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA))";

// The outer joins keep the asset's row even when its category, brand, model, cost object or place
// is unset; the matching description is then null.
constexpr const char* kSqlBem = R"(SELECT B.ID_BEM, B.DESCRICAO, B.COMPLEMENTO, B.ID_CATEGORIA, B.ID_MARCA_BEM, B.ID_MODELO_BEM,
       B.NUMERO_SERIE, B.VALOR_BASE_DEPRECIACAO, B.VIDA_UTIL, B.TAXA_DEPRECIACAO, B.VALOR_DEPRECIACAO_ACUMULADA,
       B.CODIGO_OBJETO_CUSTO, B.ID_LOCAL, B.RESPONSAVEL, C.DESCRICAO DESC_CATEGORIA, M.CODIGO_MARCA_BEM,
       M.DESCRICAO DESC_MARCA_BEM, MO.CODIGO_MODELO_BEM, MO.DESCRICAO DESC_MODELO_BEM,
       OC.DESCRICAO DESC_OBJETO_CUSTO, LO.DESCRICAO DESC_LOCAL
  FROM korva_fis.BEM B
       LEFT JOIN korva_fis.CATEGORIA C ON C.ID_CATEGORIA = B.ID_CATEGORIA
       LEFT JOIN korva_fis.MARCA_BEM M ON M.ID_MARCA_BEM = B.ID_MARCA_BEM
       LEFT JOIN korva_fis.MODELO_BEM MO ON MO.ID_MODELO_BEM = B.ID_MODELO_BEM
       LEFT JOIN korva_ger.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = B.CODIGO_OBJETO_CUSTO
       LEFT JOIN korva_fis.LOCAL LO ON LO.ID_LOCAL = B.ID_LOCAL
 WHERE B.CODIGO_BEM = :CODIGO_BEM)";

// The item's parcels, each with the year and month it falls in (the first in the entry month).
constexpr const char* kSqlCiapBem = R"(SELECT P.ID_ITEM_ENTRADA_BEM_CIAP, P.SEQUENCIAL_ITEM_ENTRADA, P.NUMERO_PARCELA,
       TO_CHAR(ADD_MONTHS(:DATA_AQUISICAO, (SELECT COUNT(*) FROM korva_mat.ITEM_ENTRADA_BEM_CIAP X
                                             WHERE X.SEQUENCIAL_ITEM_ENTRADA = P.SEQUENCIAL_ITEM_ENTRADA
                                               AND X.NUMERO_PARCELA < P.NUMERO_PARCELA)), 'YYYY') ANO,
       TO_CHAR(ADD_MONTHS(:DATA_AQUISICAO, (SELECT COUNT(*) FROM korva_mat.ITEM_ENTRADA_BEM_CIAP X
                                             WHERE X.SEQUENCIAL_ITEM_ENTRADA = P.SEQUENCIAL_ITEM_ENTRADA
                                               AND X.NUMERO_PARCELA < P.NUMERO_PARCELA)), 'MM') MES,
       P.VALOR,
       (SELECT SUM(T.VALOR) FROM korva_mat.ITEM_ENTRADA_BEM_CIAP T
         WHERE T.SEQUENCIAL_ITEM_ENTRADA = P.SEQUENCIAL_ITEM_ENTRADA) TOTAL_PARCELAS
  FROM korva_mat.ITEM_ENTRADA_BEM_CIAP P
 WHERE P.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
 ORDER BY P.NUMERO_PARCELA)";

// The first row has a null CODIGO, so picking the blank entry sets the item's field back to null.
constexpr const char* kSqlFormatoICMSSTRetido = R"(SELECT CAST(NULL AS NUMBER) CODIGO, '' DESCRICAO FROM korva.DUAL
UNION ALL
SELECT CODIGO, DESCRICAO FROM korva_fis.VW_FORMATO_ICMS_ST_RETIDO)";

}  // namespace

// Parents are created before their children: each panel, page control and sheet must exist before
// campo or aba receives it, and pnlItem must exist before the call.
void TF_Nota_Entrada_Detalhe_Item_Novo::construirVerificacoes() {
  data::DataSource* item = &detalhe_.DS_Item_Entrada;
  // Takes the parent as an argument and attaches no events; the quantity and box count fields get
  // theirs later, in construirValores.
  const auto campo = [&](const char* name, TWinControl* parent, const char* field) {
    TDBEdit* edit = Add<TDBEdit>(name, parent);
    edit->SetDataSource(item);
    edit->SetDataField(field);
    edit->TabStop = true;
    return edit;
  };
  const auto aba = [&](const char* name, TPageControl* pages, const char* caption) {
    TTabSheet* sheet = Add<TTabSheet>(name, pages);
    sheet->Caption = caption;
    return sheet;
  };
  DBEdit13 = campo("DBEdit13", pnlItem, "QUANTIDADE_CONVERSAO");
  DBEdit19 = campo("DBEdit19", pnlItem, "QUANTIDADE_CAIXA");
  // Shows the field that DBEdit13Exit fills with conversion factor times purchase quantity.
  DBTxtQdtEstoque = campo("DBTxtQdtEstoque", pnlItem, "QUANTIDADE_UND");
  edtNotaRemessa = campo("edtNotaRemessa", pnlItem, "NOTA_REMESSA");
  cbTipoAplicacao = Add<TDBCheckBox>("cbTipoAplicacao", pnlItem);
  cbTipoAplicacao->Caption = "Aplicação Direta";
  // The stored 1 has a second reader: FormClose treats an item with APLICACAO_DIRETA equal to 1 as
  // one whose cost split must pass before its changes are discarded.
  cbTipoAplicacao->SetValueChecked("1");
  cbTipoAplicacao->SetValueUnchecked("0");
  cbTipoAplicacao->SetDataSource(item);
  cbTipoAplicacao->SetDataField("APLICACAO_DIRETA");
  pnlTributacao = Add<TPanel>("pnlTributacao");
  pnlTributacao->Caption = "Tributação";
  DBEdit49 = campo("DBEdit49", pnlTributacao, "CODIGO_BASE_CREDITO");
  descricao_Base_credito = campo("descricao_Base_credito", pnlTributacao, "DESCRICAO_BASE_CREDITO");
  DBEdit50 = campo("DBEdit50", pnlTributacao, "CODIGO_TIPO_CREDITO");
  descricao_tipo_credito = campo("descricao_tipo_credito", pnlTributacao, "DESCRICAO_TIPO_CREDITO");
  // The user types the codes; the descriptions beside them are for display only.
  for (TDBEdit* descricao : {descricao_Base_credito, descricao_tipo_credito}) descricao->ReadOnly = true;

  PageControl4 = Add<TPageControl>("PageControl4");
  tsICMS = aba("tsICMS", PageControl4, "ICMS");
  tsICMSST = aba("tsICMSST", PageControl4, "ICMS ST");
  tsIPI = aba("tsIPI", PageControl4, "IPI");
  tsPISCOFINS = aba("tsPISCOFINS", PageControl4, "PIS/COFINS");
  DBEdit20 = campo("DBEdit20", tsICMS, "CODIGO_SITUACAO_TRIBUTARIA");
  // The ICMS situation is the only edit wired to events in this method.
  DBEdit20->OnEnter = [this](TObject* sender) { DBEdit20Enter(sender); };
  DBEdit20->OnExit = [this](TObject* sender) { DBEdit20Exit(sender); };
  ICMS = campo("ICMS", tsICMS, "ICMS");
  REDUCAO_ICMS = campo("REDUCAO_ICMS", tsICMS, "REDUCAO_ICMS");
  BASE_CALCULO_ICMS = campo("BASE_CALCULO_ICMS", tsICMS, "BASE_CALCULO_ICMS");
  VALOR_ICMS_NFE = campo("VALOR_ICMS_NFE", tsICMS, "VALOR_ICMS_NFE");
  ICMS_DIFERIDO = campo("ICMS_DIFERIDO", tsICMS, "ICMS_DIFERIDO");
  ALIQUOTA_ICMS_INTERNO = campo("ALIQUOTA_ICMS_INTERNO", tsICMS, "ALIQUOTA_ICMS_INTERNO");
  BASE_CALCULO_ICMS_ST = campo("BASE_CALCULO_ICMS_ST", tsICMSST, "BASE_CALCULO_ICMS_ST");
  ALIQUOTA_ICMS_ST = campo("ALIQUOTA_ICMS_ST", tsICMSST, "ALIQUOTA_ICMS_ST");
  ALIQUOTA_REDUCAO_ICMS_ST = campo("ALIQUOTA_REDUCAO_ICMS_ST", tsICMSST, "ALIQUOTA_REDUCAO_ICMS_ST");
  VALOR_ICMS_ST = campo("VALOR_ICMS_ST", tsICMSST, "VALOR_ICMS_ST");
  // Gets its SQL and data source here but is not opened, so the combo has no rows until the query
  // is.
  Q_FormatoICMSSTRetido.Name = "Q_FormatoICMSSTRetido";
  Q_FormatoICMSSTRetido.SQL.SetText(kSqlFormatoICMSSTRetido);
  DS_FormatoICMSSTRetido.SetDataSet(&Q_FormatoICMSSTRetido);
  cbFormatoICMSSTRetido = Add<TDBLookupComboBox>("cbFormatoICMSSTRetido", tsICMSST);
  cbFormatoICMSSTRetido->ListSource = &DS_FormatoICMSSTRetido;
  cbFormatoICMSSTRetido->KeyField = "CODIGO";
  cbFormatoICMSSTRetido->ListField = "DESCRICAO";
  cbFormatoICMSSTRetido->SetDataSource(item);
  cbFormatoICMSSTRetido->SetDataField("FORMATO_ICMS_ST_RETIDO");
  BASE_CALCULO_ICMS_ST_RETIDO = campo("BASE_CALCULO_ICMS_ST_RETIDO", tsICMSST, "BASE_CALCULO_ICMS_ST_RETIDO");
  ALIQUOTA_ICMS_ST_RETIDO = campo("ALIQUOTA_ICMS_ST_RETIDO", tsICMSST, "ALIQUOTA_ICMS_ST_RETIDO");
  ALIQUOTA_RED_ICMS_ST_RETIDO = campo("ALIQUOTA_RED_ICMS_ST_RETIDO", tsICMSST, "ALIQUOTA_RED_ICMS_ST_RETIDO");
  VALOR_ICMS_ST_RETIDO = campo("VALOR_ICMS_ST_RETIDO", tsICMSST, "VALOR_ICMS_ST_RETIDO");
  DBEdit38 = campo("DBEdit38", tsIPI, "SITUACAO_TRIBUTARIA_IPI");
  IPI = campo("IPI", tsIPI, "IPI");
  VALOR_IPI_NFE = campo("VALOR_IPI_NFE", tsIPI, "VALOR_IPI_NFE");
  DBEdit51 = campo("DBEdit51", tsPISCOFINS, "SITUACAO_TRIBUTARIA_PIS");
  ALIQUOTA_PERCENTUAL_PIS = campo("ALIQUOTA_PERCENTUAL_PIS", tsPISCOFINS, "ALIQUOTA_PERCENTUAL_PIS");
  VALOR_PIS_NFE = campo("VALOR_PIS_NFE", tsPISCOFINS, "VALOR_PIS_NFE");
  ALIQUOTA_PERCENTUAL_COFINS = campo("ALIQUOTA_PERCENTUAL_COFINS", tsPISCOFINS, "ALIQUOTA_PERCENTUAL_COFINS");
  VALOR_COFINS_NFE = campo("VALOR_COFINS_NFE", tsPISCOFINS, "VALOR_COFINS_NFE");

  PageControl1 = Add<TPageControl>("PageControl1");
  tsPatrimonio = aba("tsPatrimonio", PageControl1, "Patrimônio");
  // The sheet starts hidden, yet its controls are already bound to the item, so they must not be
  // taken as filled in just because they exist.
  tsPatrimonio->TabVisible = false;
  DBEditCodigoBem = campo("DBEditCodigoBem", tsPatrimonio, "CODIGO_BEM");
  b_CodigoBem = Add<TSpeedButton>("b_CodigoBem", tsPatrimonio);
  // The value 1 stored by this box is what makes validaSomaParcelaCIAPBem check the parcels.
  cbGerarCIAP = Add<TDBCheckBox>("cbGerarCIAP", tsPatrimonio);
  cbGerarCIAP->Caption = "Gerar CIAP";
  cbGerarCIAP->SetValueChecked("1");
  cbGerarCIAP->SetValueUnchecked("0");
  cbGerarCIAP->SetDataSource(item);
  cbGerarCIAP->SetDataField("GERAR_CIAP_BEM");
  // The credit amount that the sum of the CIAP parcels has to match before the form may close.
  DBValorCredito = campo("DBValorCredito", tsPatrimonio, "VALOR_BASE_CIAP_BEM");

  tsImportacao = aba("tsImportacao", PageControl1, "Importação");
  tsImportacao->TabVisible = false;
  pgcImportacao = Add<TPageControl>("pgcImportacao", tsImportacao);
  tsDeclaracaoImportacao = aba("tsDeclaracaoImportacao", pgcImportacao, "Declaração de Importação");
  tsValoresImportacao = aba("tsValoresImportacao", pgcImportacao, "Valores");
  tsIntermediador = aba("tsIntermediador", pgcImportacao, "Intermediador");
  rgTipoDI = Add<TDBRadioGroup>("rgTipoDI", tsDeclaracaoImportacao);
  rgTipoDI->Items.SetText("Declaração de Importação\nDeclaração Simplificada de Importação");
  // Values pair with Items by position: the first option stores 0 and the second 1. Adding an
  // option means extending both lists.
  rgTipoDI->Values.SetText("0\n1");
  rgTipoDI->SetDataSource(item);
  rgTipoDI->SetDataField("TIPO_DI");
  NUMERO_DI = campo("NUMERO_DI", tsDeclaracaoImportacao, "NUMERO_DI");
  DATA_REGISTRO_DI = campo("DATA_REGISTRO_DI", tsDeclaracaoImportacao, "DATA_REGISTRO_DI");
  DBEdtExportador = campo("DBEdtExportador", tsDeclaracaoImportacao, "CODIGO_FORNECEDOR_EXPORTADOR");
  DBEdit66 = campo("DBEdit66", tsDeclaracaoImportacao, "UF_DESEMBARACO");
  LOCAL_DESEMBARACO = campo("LOCAL_DESEMBARACO", tsDeclaracaoImportacao, "LOCAL_DESEMBARACO");
  DATA_DESEMBARACO = campo("DATA_DESEMBARACO", tsDeclaracaoImportacao, "DATA_DESEMBARACO");
  BASE_CALCULO_IMPORTACAO = campo("BASE_CALCULO_IMPORTACAO", tsValoresImportacao, "BASE_CALCULO_IMPORTACAO");
  DESPESAS_ADUANEIRAS = campo("DESPESAS_ADUANEIRAS", tsValoresImportacao, "DESPESAS_ADUANEIRAS");
  IOF = campo("IOF", tsValoresImportacao, "IOF");
  rgTipoIntermediador = Add<TDBRadioGroup>("rgTipoIntermediador", tsIntermediador);
  rgTipoIntermediador->Items.SetText(
      "Importação por conta própria\nImportação por conta e ordem\nImportação por encomenda");
  // The codes start at 1 here, so the stored value is one more than the position of the option in
  // the list.
  rgTipoIntermediador->Values.SetText("1\n2\n3");
  rgTipoIntermediador->SetDataSource(item);
  rgTipoIntermediador->SetDataField("IMPORT_TIPO_INTERMEDIADOR");
  lblIntermediador = Add<TLabel>("lblIntermediador", tsIntermediador);
  lblIntermediador->Caption = "Intermediador";
  DBIntermediador = campo("DBIntermediador", tsIntermediador, "IMPORT_ID_ENTIDADE_INTER");
  b_Intermediador = Add<TSpeedButton>("b_Intermediador", tsIntermediador);
  // The element type is spelled out because a label, an edit and a button have different pointer
  // types, from which a plain braced list could not deduce a common one.
  for (TControl* controle : std::initializer_list<TControl*>{lblIntermediador, DBIntermediador, b_Intermediador})
    controle->Visible = false;

  // These queries only receive their text here. Each needs its parameters bound before it is
  // opened, as AbreCategoria, AbreTotalLote and validaSomaParcelaCIAPBem do for theirs.
  Q_Categoria.Name = "Q_Categoria";
  Q_Categoria.SQL.SetText(kSqlCategoriaItem);
  Q_TotalLote.Name = "Q_TotalLote";
  Q_TotalLote.SQL.SetText(kSqlTotalLote);
  Q_Bem.Name = "Q_Bem";
  Q_Bem.SQL.SetText(kSqlBem);
  Q_CiapBem.Name = "Q_CiapBem";
  Q_CiapBem.SQL.SetText(kSqlCiapBem);
}

// Runs a chain of checks, each of which keeps the form open by setting Action to caNone and
// returning. First come the CIAP parcels, then the asset locations and batches, and only then the
// question whether to save, discard or stay.
void TF_Nota_Entrada_Detalhe_Item_Novo::FormClose(TObject* Sender, TCloseAction& Action) {
  if (!validaSomaParcelaCIAPBem()) {
    Action = caNone;
    return;
  }
  // The asset units' cost objects, then the batches, before the item itself.
  if (!FechaLocalizacaoBem() || !FechaLotes()) {
    Action = caNone;
    return;
  }
  // Once the form closes the CIAP box is set up again by the next show, not cleared as a click.
  struct ZeraCaixaCiap {
    TDBCheckBox* caixa;
    // Held by reference, so the destructor sees the final Action on whichever return path is
    // taken; a copy would hold the value from before the later checks.
    const TCloseAction& acao;
    ~ZeraCaixaCiap() {
      if (acao != caNone) caixa->Tag = 0;
    }
  } zeraCaixaCiap{cbGerarCIAP, Action};
  // With no dataset, or with NO_Update set, there is nothing to ask about and the base class
  // handles the close.
  if (MainTable == nullptr || NO_Update) {
    TF_DetailGrid2::FormClose(Sender, Action);
    return;
  }
  data::Query& item = *MainTable;
  // Without cached updates, or with neither a pending update nor an altered record, the form
  // closes with no question and Action stays as it came in.
  if (!item.CachedUpdates() || !(item.UpdatesPending() || RegistroAlterado(&item))) return;
  const int resposta =
      MessageDlg(TextoPergunta("IDS_1", "Dados alterados. Deseja gravar o registro?"), mtConfirmation, mbYesNoCancel);
  if (resposta == mrCancel) {
    Action = caNone;
    return;
  }
  if (resposta == mrYes) {
    // A failing save keeps the form open.
    const TCloseAction acao = Action;
    // Both results are set to refuse the close before Grava runs. If it leaves by an exception,
    // the two restoring lines are skipped and the form stays open; if it returns, the original
    // results come back and the close goes on.
    const TModalResult resultado = ModalResult;
    Action = caNone;
    ModalResult = mrNone;
    Grava();
    Action = acao;
    ModalResult = resultado;
    return;
  }
  // Discarding the changes of an item whose cost is split per item needs the split to pass.
  if (item.UpdatesPending() || item.State() == data::dsEdit) {
    const Variant porItem = BuscaValor("korva_mat.categoria_nota_entrada", "objeto_custo_item_nota_entrada",
                                       "sequencial_categoria_entrada", "",
                                       detalhe_.Lista().Q_Nota_Entrada.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value());
    // Either source is enough: the category of the invoice asking for a cost object per item, or
    // the item being a direct application. A null or empty category value counts as no.
    const bool rateado = (!porItem.IsNullOrEmpty() && porItem.AsInteger() == 1) ||
                         item.FieldByName("APLICACAO_DIRETA").AsInteger() == 1;
    if (rateado && !detalhe_.Verifica_RateioItem()) {
      // Cached updates can be pending while the dataset is only browsing, so it is put back into
      // edit for the user to correct the split.
      if (item.State() == data::dsBrowse) item.Edit();
      Action = caNone;
      return;
    }
  } else if (item.State() == data::dsInsert) {
    // Reached only by a new record with no update pending, which RegistroAlterado alone brought
    // past the test above.
    item.FieldByName("CODIGO_MATERIAL").Clear();
  }
  // Runs only after the split check has passed or did not apply, so a refused discard leaves the
  // changes in place.
  Cancela();
}

// Closing, binding and reopening reads the category of the current invoice again. It sets the two
// members that decide whether validaSomaParcelaCIAPBem checks anything, so it has to run before
// that method.
void TF_Nota_Entrada_Detalhe_Item_Novo::AbreCategoria() {
  Q_Categoria.Close();
  Q_Categoria.ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA")
      .SetValue(detalhe_.Lista().Q_Nota_Entrada.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value());
  Q_Categoria.Open();
  controle_patrimonial = Q_Categoria.FieldByName("CONTROLE_PATRIMONIAL").AsInteger();
  const std::string operacao = Q_Categoria.FieldByName("OPERACAO_CONTROLE_PATRIMONIAL").AsString();
  // Holds the first letter of the operation, or 0 when asset control is off or the text is empty.
  // The emptiness test comes before operacao[0], and 0 matches neither 'A' nor 'T', so the CIAP
  // check is then skipped.
  vOperacaoControlePatrimonial = controle_patrimonial == 1 && !operacao.empty() ? operacao[0] : 0;
}

// Must be called again after the batches change, since the sum is only as recent as the last open.
// An item without batches still yields one row, with a null QUANTIDADE, so testing the query for
// emptiness does not reveal it.
void TF_Nota_Entrada_Detalhe_Item_Novo::AbreTotalLote() {
  Q_TotalLote.Close();
  Q_TotalLote.ParamByName("SEQUENCIAL_ITEM_ENTRADA")
      .SetValue(detalhe_.Q_Item_Entrada.FieldByName("SEQUENCIAL_ITEM_ENTRADA").Value());
  Q_TotalLote.Open();
}

// Returns true when the check does not apply, that is, without asset control or with an operation
// other than 'A' or 'T'. Otherwise it reloads the parcels and compares them with the item; false
// makes FormClose keep the form open.
bool TF_Nota_Entrada_Detalhe_Item_Novo::validaSomaParcelaCIAPBem() {
  if (controle_patrimonial != 1 || (vOperacaoControlePatrimonial != 'A' && vOperacaoControlePatrimonial != 'T'))
    return true;
  data::Query& item = detalhe_.Q_Item_Entrada;
  // The parcels are reloaded even when the comparison below is skipped, so Q_CiapBem reflects the
  // current item afterwards.
  Q_CiapBem.Close();
  Q_CiapBem.ParamByName("SEQUENCIAL_ITEM_ENTRADA").SetValue(item.FieldByName("SEQUENCIAL_ITEM_ENTRADA").Value());
  // The month of each parcel is counted from this date by the number of lower parcels. With an
  // entry in November, the third parcel has two before it and falls in month 01 of the next year.
  Q_CiapBem.ParamByName("DATA_AQUISICAO").SetValue(detalhe_.Lista().Q_Nota_Entrada.FieldByName("DATA_ENTRADA").Value());
  Q_CiapBem.Open();
  bool resultado = true;
  if (validaBaseCiap && item.FieldByName("GERAR_CIAP_BEM").AsInteger() == 1) {
    const double credito = item.FieldByName("VALOR_BASE_CIAP_BEM").AsFloat();
    // TOTAL_PARCELAS repeats the full sum on each row, so reading it from the first row is enough.
    const double total = Q_CiapBem.IsEmpty() ? 0 : Q_CiapBem.FieldByName("TOTAL_PARCELAS").AsFloat();
    // Both sides rounded to 4 decimals by the database, halves away from zero.
    const auto arredonda = [](double valor) {
      // Rounding keeps tiny floating-point differences from failing the check: 1000.00004 and 1000
      // both become 1000. A gap of 0.0001 still counts, even though the message shows both amounts
      // with 2 decimals.
      return ValorSQL("SELECT ROUND(:1, 4) FROM DUAL", {{"1", Variant(valor)}}).AsDouble();
    };
    std::string mensagem;
    // Only the first failure is reported: no parcels, then a wrong number of them, then a wrong
    // sum. The rounding queries therefore run only once the count already matches.
    if (Q_CiapBem.IsEmpty())
      mensagem = "As parcelas do CIAP não foram geradas. \rPor favor, verifique na aba CIAP dentro da aba Patrimônio!";
    else if (Q_CiapBem.RecordCount() != item.FieldByName("NUMERO_PARCELA_CIAP_BEM").AsInteger())
      mensagem = "A quantidade de parcelas do CIAP não confere com o número de parcelas informado. \rPor favor, "
                 "verifique na aba CIAP dentro da aba Patrimônio!";
    else if (arredonda(total) != arredonda(credito))
      mensagem = "A Soma das parcelas do CIAP (R$ " + FormatFloat("#,##0.00", total) +
                 ") não confere com o valor do Crédito (R$ " + FormatFloat("#,##0.00", credito) +
                 "). \rPor favor, verifique os valores na aba CIAP dentro da aba Patrimônio!";
    if (!mensagem.empty()) {
      MessageDlg(mensagem, mtInformation, {mbOK});
      resultado = false;
    }
  }
  // Setting validaBaseCiap to false skips the comparison for one call only; it is armed again here
  // whatever the result.
  validaBaseCiap = true;
  return resultado;
}

// Deletes all parcels of the item and commits inside the same block, so the deletion is final at
// once and does not wait for the item's cached changes; cancelling the item does not bring the
// parcels back. The commit also covers other uncommitted work in the same database session. An
// item without parcels deletes nothing and raises no error.
void TF_Nota_Entrada_Detalhe_Item_Novo::excluirCiapItem(double sequencialItemEntrada) {
  data::Query bloco;
  bloco.SQL.SetText("BEGIN\n  DELETE FROM korva_mat.ITEM_ENTRADA_BEM_CIAP WHERE SEQUENCIAL_ITEM_ENTRADA = "
                    ":SEQUENCIAL_ITEM_ENTRADA;\n  COMMIT;\nEND;");
  bloco.ParamByName("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(sequencialItemEntrada);
  // Rows already loaded in Q_CiapBem stay there until that query is reopened.
  bloco.ExecSQL();
}

}  // namespace korva::purchasing
