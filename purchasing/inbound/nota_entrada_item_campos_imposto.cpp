// The numeric tax fields of the inbound item (rates and bases of ICMS, IPI, PIS/COFINS and ISS,
// the relief rate, the stated and deferred ICMS), the cost-credit boxes, the ICMS ST values, the
// books' observation and the PIS/COFINS credit rate the item's save stores. Leaving a numeric
// field it changed clears the released box of its tax and computes the taxes again.
#include <string>
#include <vector>

#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/search/pesquisa_global2.h"
#include "platform/base/exceptions.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_item_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"

namespace korva::purchasing {

namespace {

constexpr Word kF3 = 114;

// Gives one row at most per operation nature as long as its code is unique in NATUREZA_OPERACAO.
// An aggregate without GROUP BY returns one row even when nothing matches, so a nature with just
// one of the two codes still joins. The outer joins keep a code whose description is absent, and
// the last condition drops the row when both codes are null.
constexpr const char* kSqlBaseCreditoCFOP = R"(/*PRG# 6775*/
SELECT B.CODIGO_BASE_CREDITO, BC.DESCRICAO DESCRICAO_BASE_CREDITO, T.CODIGO_TIPO_CREDITO,
       TC.DESCRICAO DESCRICAO_TIPO_CREDITO
  FROM korva_mat.NATUREZA_OPERACAO N,
       (SELECT MIN(CODIGO_BASE_CREDITO) CODIGO_BASE_CREDITO FROM korva_fis.BASE_CREDITO_CFOP
         WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO) B,
       (SELECT MIN(CODIGO_TIPO_CREDITO) CODIGO_TIPO_CREDITO FROM korva_fis.TIPO_CREDITO_CFOP
         WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO) T,
       korva_fis.BASE_CREDITO_PIS_COFINS BC, korva_fis.TIPO_CREDITO_PIS_COFINS TC
 WHERE N.CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO
   AND BC.CODIGO_CREDITO (+) = B.CODIGO_BASE_CREDITO
   AND TC.CODIGO_CREDITO (+) = T.CODIGO_TIPO_CREDITO
   AND (B.CODIGO_BASE_CREDITO IS NOT NULL OR T.CODIGO_TIPO_CREDITO IS NOT NULL)
 ORDER BY B.CODIGO_BASE_CREDITO, T.CODIGO_TIPO_CREDITO)";

// The classification of the sales product wins over that of the material. The outer joins keep a
// material that has no product or no classification, and the NVL then falls through to the other
// source or to null.
constexpr const char* kSqlCreditoPresumido = R"(SELECT NVL(CP.CREDITO_PRESUMIDO_PIS_COFINS, CM.CREDITO_PRESUMIDO_PIS_COFINS)
  FROM korva_mat.MATERIAL M, korva_ven.PRODUTO P, korva_fis.CLASSIFICACAO_FISCAL CP, korva_fis.CLASSIFICACAO_FISCAL CM
 WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND P.CODIGO_MATERIAL (+) = M.CODIGO_MATERIAL
   AND CP.ID_CLASSIFICACAO_FISCAL (+) = P.ID_CLASSIFICACAO_FISCAL
   AND CM.ID_CLASSIFICACAO_FISCAL (+) = M.ID_CLASSIFICACAO_FISCAL)";

// Oracle sorts nulls last in ascending order, so the company's own row comes before the general
// one with no company. AliquotaObservacaoImposto reads just the first row and depends on this
// ordering.
constexpr const char* kSqlAliquotaObservacao = R"(SELECT ALIQUOTA
  FROM korva_mat.OBSERVACAO_IMPOSTO
 WHERE SEQUENCIAL_NATUREZA_OPERACAO = :CFOP
   AND CODIGO_TIPO_IMPOSTO = :IMPOSTO
   AND (CODIGO_EMPRESA = :EMPRESA OR CODIGO_EMPRESA IS NULL)
 ORDER BY CODIGO_EMPRESA)";

constexpr const char* kSqlPesquisaSituacaoIcms = R"(/*PRG #1757*/
SELECT DESCRICAO "Descrição", CODIGO_SITUACAO_TRIBUTARIA "Código"
  FROM korva_fis.SITUACAO_TRIBUTARIA
 ORDER BY DESCRICAO)";

// The exit handlers test this before they write, so tabbing through an item that is merely being
// browsed changes nothing.
bool EmEdicao(const data::DataSet& item) { return item.State() == data::dsEdit || item.State() == data::dsInsert; }

// Null counts as 0, so in the change tests below, emptying a field that held 0 is not a change,
// while emptying one that held 18 is.
double Numero(const data::DataSet& item, const std::string& campo) {
  const data::Field& f = item.FieldByName(campo);
  return f.IsNull() ? 0 : f.AsFloat();
}

}  // namespace

// Creates the remaining controls of the tax tabs and wires the handlers. The edits it wires
// without creating, such as DBEdit18, ICMS and DBEdit52, must exist before it runs, because their
// pointers are dereferenced and captured here.
void TF_Nota_Entrada_Detalhe_Item_Novo::construirCamposImposto() {
  data::DataSource* item = &detalhe_.DS_Item_Entrada;
  const auto campo = [&](const char* name, TWinControl* parent, const char* field) {
    TDBEdit* edit = Add<TDBEdit>(name, parent);
    edit->SetDataSource(item);
    edit->SetDataField(field);
    edit->TabStop = true;
    return edit;
  };
  // Descriptions are filled by code from the typed situation or nature, so they are read-only and
  // left out of the tab order that campo gives to an ordinary edit.
  const auto descricao = [&](const char* name, TWinControl* parent, const char* field) {
    TDBEdit* edit = campo(name, parent, field);
    edit->ReadOnly = true;
    edit->TabStop = false;
    return edit;
  };
  // A search button; F3 in its edit clicks it while it is enabled.
  const auto pesquisa = [&](const char* name, TWinControl* parent, TDBEdit* edit,
                            void (TF_Nota_Entrada_Detalhe_Item_Novo::*clique)(TObject*)) {
    TSpeedButton* botao = Add<TSpeedButton>(name, parent);
    // The member pointer is captured by value, because the lambda outlives this method's
    // arguments. The same holds for botao in the key handler below.
    botao->OnClick = [this, clique](TObject* s) { (this->*clique)(s); };
    edit->OnKeyDown = [botao](TObject*, Word& key, TShiftState) {
      if (key == kF3 && botao->Enabled) botao->Click();
    };
    return botao;
  };
  DESCRICAO_NATUREZA_OPERACAO = descricao("DESCRICAO_NATUREZA_OPERACAO", pnlItem, "DESCRICAO_NATUREZA_OPERACAO");
  DBEdit18->OnEnter = [this](TObject* s) { DBEdit18Enter(s); };
  b_cfop = pesquisa("b_cfop", pnlItem, DBEdit18, &TF_Nota_Entrada_Detalhe_Item_Novo::b_cfopClick);
  DESCRICAO_SITUACAO_TRIBUTARIA = descricao("DESCRICAO_SITUACAO_TRIBUTARIA", tsICMS, "DESCRICAO_SITUACAO_TRIBUTARIA");
  b_STributaria = pesquisa("b_STributaria", tsICMS, DBEdit20, &TF_Nota_Entrada_Detalhe_Item_Novo::b_STributariaClick);
  // The ICMS situation takes digits only.
  DBEdit20->OnKeyPress = [](TObject*, char& key) {
    // The backspace character must pass too, or typed digits could not be deleted with it. Setting
    // key to 0 swallows the character.
    if (!((key >= '0' && key <= '9') || key == '\b')) key = 0;
  };
  DESCRICAO_SITUACAO_IPI = descricao("DESCRICAO_SITUACAO_IPI", tsIPI, "DESCRICAO_SITUACAO_IPI");
  DBEdit38->OnEnter = [this](TObject* s) { DBEdit38Enter(s); };
  DBEdit38->OnExit = [this](TObject* s) { DBEdit38Exit(s); };
  SpeedButton11 = pesquisa("SpeedButton11", tsIPI, DBEdit38, &TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton11Click);
  descricao_situacao_pis_cofins =
      descricao("descricao_situacao_pis_cofins", tsPISCOFINS, "DESCRICAO_SITUACAO_PIS_COFINS");
  DBEdit51->OnEnter = [this](TObject* s) { DBEdit51Enter(s); };
  DBEdit51->OnExit = [this](TObject* s) { DBEdit51Exit(s); };
  b_sit_pis_cofins =
      pesquisa("b_sit_pis_cofins", tsPISCOFINS, DBEdit51, &TF_Nota_Entrada_Detalhe_Item_Novo::b_sit_pis_cofinsClick);
  DBEdit49->OnExit = [this](TObject* s) { DBEdit49Exit(s); };
  DBEdit50->OnExit = [this](TObject* s) { DBEdit50Exit(s); };
  b_base_credito =
      pesquisa("b_base_credito", pnlTributacao, DBEdit49, &TF_Nota_Entrada_Detalhe_Item_Novo::b_base_creditoClick);
  b_tipo_credito =
      pesquisa("b_tipo_credito", pnlTributacao, DBEdit50, &TF_Nota_Entrada_Detalhe_Item_Novo::b_tipo_creditoClick);
  CREDITO_PRESUMIDO_PIS_COFINS = campo("CREDITO_PRESUMIDO_PIS_COFINS", tsPISCOFINS, "CREDITO_PRESUMIDO_PIS_COFINS");

  // The numeric fields that recompute the taxes when they change.
  for (TDBEdit* numerico : {ICMS, REDUCAO_ICMS, BASE_CALCULO_ICMS, Edt_AliquotaDesoneracao, Edt_ValorIcmsDestacadoNfe,
                            IPI, DBEdit47, DBEdit52, Edt_BaseCalculoCofins, ALIQUOTA_PERCENTUAL_PIS,
                            ALIQUOTA_PERCENTUAL_COFINS, DBEdit58, DBEdit59}) {
    // The pointer is captured by value, so each handler keeps its own edit. That pointer is both
    // the key of the value stored on entry and what CampoImpostoExit compares to choose the tax.
    numerico->OnEnter = [this, numerico](TObject*) { CampoImpostoEnter(numerico); };
    numerico->OnExit = [this, numerico](TObject*) { CampoImpostoExit(numerico); };
  }
  // The deferred ICMS stays out of the loop above: its exit stores no earlier value and asks for
  // the ICMS value again whenever the field is left.
  ICMS_DIFERIDO->OnExit = [this](TObject* s) { edtIcmsDiferidoExit(s); };
  for (TDBEdit* st : {VALOR_ICMS_ST, VALOR_ICMS_ST_RETIDO}) st->OnExit = [this](TObject* s) { DbEdtValorICMSSTExit(s); };
  cbFormatoICMSSTRetido->OnClick = [this](TObject* s) { DBLCBFormatoICMSSTCloseUp(s); };

  tbDifal = Add<TTabSheet>("tbDifal", PageControl4);
  tbDifal->Caption = "DIFAL";

  dbCheckImprimeObsLivros = Add<TDBCheckBox>("dbCheckImprimeObsLivros", tsICMS);
  dbCheckImprimeObsLivros->Caption = "Imprime na OBS. dos Livros";
  dbCheckImprimeObsLivros->SetValueChecked("1");
  dbCheckImprimeObsLivros->SetValueUnchecked("0");
  dbCheckImprimeObsLivros->SetDataSource(item);
  dbCheckImprimeObsLivros->SetDataField("IMPRIME_OBS_LIVROS");
  dbCheckImprimeObsLivros->OnClick = [this](TObject* s) { dbCheckImprimeObsLivrosClick(s); };
  DBEditCSTOBS = campo("DBEditCSTOBS", tsICMS, "IMPRIME_OBS_CST_ICMS_NOTA");
  DBEditCSTOBS->OnExit = [this](TObject* s) { DBEditCSTOBSExit(s); };
  b_cst_obsicms = pesquisa("b_cst_obsicms", tsICMS, DBEditCSTOBS, &TF_Nota_Entrada_Detalhe_Item_Novo::b_cst_obsicmsClick);
  DESC_CST_OBS_ICMS = descricao("DESC_CST_OBS_ICMS", tsICMS, "DESC_CST_OBS_ICMS");
  DBEditObsAliq = campo("DBEditObsAliq", tsICMS, "IMPRIME_OBS_ALIQUOTA_ICMS");
  DBEditObsAliqRed = campo("DBEditObsAliqRed", tsICMS, "IMPRIME_OBS_ALIQUOTA_REDUCAO");
  DBEditObsBase = campo("DBEditObsBase", tsICMS, "IMPRIME_OBS_BASE_CALCULO_ICMS");
  DBEditObsValor = campo("DBEditObsValor", tsICMS, "IMPRIME_OBS_VALOR_ICMS");

  // The IVA tab edits the same item columns as the ICMS: the situation, the base, the rate and
  // VALOR_ICMS_NFE. Whatever is written here is therefore what the ICMS code reads.
  DBEditRubro = campo("DBEditRubro", tsIVA, "CODIGO_SITUACAO_TRIBUTARIA");
  DBEditRubro->OnEnter = [this](TObject* s) { DBEditRubroEnter(s); };
  DBEditRubro->OnExit = [this](TObject* s) { DBEditRubroExit(s); };
  B_Rubro = pesquisa("B_Rubro", tsIVA, DBEditRubro, &TF_Nota_Entrada_Detalhe_Item_Novo::B_RubroClick);
  DBEditBaseIVA = campo("DBEditBaseIVA", tsIVA, "BASE_CALCULO_ICMS");
  DBEditAliquotaIVA = campo("DBEditAliquotaIVA", tsIVA, "ICMS");
  DBEditImpostoIVA = campo("DBEditImpostoIVA", tsIVA, "VALOR_ICMS_NFE");
  for (TDBEdit* iva : {DBEditBaseIVA, DBEditAliquotaIVA, DBEditImpostoIVA}) {
    // Entry is shared with the other tax fields, but the exit is CampoIvaExit, since the IVA
    // fields follow other rules on what is computed again and on the manual mark.
    iva->OnEnter = [this, iva](TObject*) { CampoImpostoEnter(iva); };
    iva->OnExit = [this, iva](TObject*) { CampoIvaExit(iva); };
  }
  DBEditInciso = campo("DBEditInciso", tsIVA, "IVA_INCISO");
  DBEditCaixa = campo("DBEditCaixa", tsIVA, "IVA_CAIXA");

  Q_BaseCreditoCFOP.Name = "Q_BaseCreditoCFOP";
  Q_BaseCreditoCFOP.SQL.SetText(kSqlBaseCreditoCFOP);
}

// Puts a tax back to computed. liberadoPorCodigo_ is true meanwhile, which marks the click as
// coming from code, and the earlier value is put back afterwards so that a nested call does not
// end the outer one's mark. A box already clear has no change to make, so its click handler is
// called by hand and the same steps run in both cases.
void TF_Nota_Entrada_Detalhe_Item_Novo::ReiniciaLiberado(TDBCheckBox* caixa) {
  const bool antes = liberadoPorCodigo_;
  liberadoPorCodigo_ = true;
  if (caixa->Checked())
    caixa->SetChecked(false);
  else
    chkLiberadoICMSClick(caixa);
  liberadoPorCodigo_ = antes;
}

// Keeps the value the field had on entry, with null as 0, under the edit's pointer.
// CampoImpostoExit and CampoIvaExit compare against it to tell a real change from a mere pass
// through the field.
void TF_Nota_Entrada_Detalhe_Item_Novo::CampoImpostoEnter(TDBEdit* campo) {
  if (MainTable != nullptr) valoresAntigos_[campo] = Numero(*MainTable, campo->DataField());
}

// Works in a fixed order: detect the change, clear the released boxes, choose what to recompute,
// call verifica_situacao, then the follow-ups. Clearing comes first because the choice reads the
// boxes. With the ICMS box checked, a rate going from 18 to 12 clears it and valorImposto becomes
// true; leaving the field still at 18 keeps the box, valorImposto stays false and the typed value
// stands.
void TF_Nota_Entrada_Detalhe_Item_Novo::CampoImpostoExit(TDBEdit* campo) {
  if (MainTable == nullptr || !EmEdicao(*MainTable)) return;
  data::DataSet& item = *MainTable;
  // The rate's average unit cost runs before the comparison.
  if (campo == ICMS) Valor_Unitario(campo);
  // Read after Valor_Unitario, so the comparison sees the field as that call leaves it.
  const double novo = Numero(item, campo->DataField());
  const bool mudou = novo != valoresAntigos_[campo];
  // An unchanged stated ICMS stops here. The other fields go on to verifica_situacao even when
  // nothing was typed.
  if (campo == Edt_ValorIcmsDestacadoNfe && !mudou) return;

  bool base = false, valorImposto = false, valorIpi = false, basePisCofins = false, valorPis = false;
  bool valorCofins = false, valorIss = false, desoneracao = false;
  std::vector<TDBCheckBox*> caixas;
  if (campo == ICMS) {
    caixas = {chkLiberadoICMS};
    // aliq_New, aliq_red_New and base_New take the current value whether or not it changed.
    aliq_New = novo;
  } else if (campo == REDUCAO_ICMS) {
    caixas = {chkLiberadoICMS};
    aliq_red_New = novo;
  } else if (campo == BASE_CALCULO_ICMS) {
    // The ICMS base also clears the PIS and COFINS boxes, because a change here asks for the
    // PIS/COFINS base and both values again further down.
    caixas = {chkLiberadoICMS, chkLiberadoPIS, chkLiberadoCOFINS};
    base_New = novo;
  } else if (campo == Edt_AliquotaDesoneracao) {
    caixas = {chkLiberadaValorDesoneracao};
  } else if (campo == IPI || campo == DBEdit47) {
    caixas = {chkLiberadoIPI};
  } else if (campo == DBEdit52) {
    caixas = {chkLiberadoPIS, chkLiberadoCOFINS};
  } else if (campo == Edt_BaseCalculoCofins || campo == ALIQUOTA_PERCENTUAL_COFINS) {
    caixas = {chkLiberadoCOFINS};
  } else if (campo == ALIQUOTA_PERCENTUAL_PIS) {
    caixas = {chkLiberadoPIS};
  } else if (campo == DBEdit58 || campo == DBEdit59) {
    caixas = {chkLiberadoISS};
  }
  // Without this condition, tabbing through a field would drop a value the user had released and
  // typed.
  if (mudou)
    for (TDBCheckBox* caixa : caixas) ReiniciaLiberado(caixa);

  // Which bases and values the change rewrites; a released value stays as typed.
  if (campo == ICMS) {
    valorImposto = !chkLiberadoICMS->Checked();
  } else if (campo == REDUCAO_ICMS) {
    valorImposto = !chkLiberadoICMS->Checked();
    // chkLiberadaBaseICMS is not among the boxes cleared above, so a released base survives a
    // change of the relief rate while the ICMS value is still computed from it.
    base = !chkLiberadaBaseICMS->Checked();
  } else if (campo == BASE_CALCULO_ICMS) {
    valorImposto = !chkLiberadoICMS->Checked();
    // The boxes need no test here: a change has just cleared both of them, and without a change
    // none of the three is requested.
    basePisCofins = valorPis = valorCofins = mudou;
  } else if (campo == Edt_AliquotaDesoneracao) {
    desoneracao = !chkLiberadaValorDesoneracao->Checked();
  } else if (campo == Edt_ValorIcmsDestacadoNfe) {
    // Reached just when the stated ICMS changed. It clears no box, so PIS or COFINS values already
    // released are kept while their base is rewritten.
    basePisCofins = true;
    valorPis = !chkLiberadoPIS->Checked();
    valorCofins = !chkLiberadoCOFINS->Checked();
  } else if (campo == IPI || campo == DBEdit47) {
    valorIpi = !chkLiberadoIPI->Checked();
  } else if (campo == DBEdit52 || campo == Edt_BaseCalculoCofins) {
    // A change of Edt_BaseCalculoCofins cleared the COFINS box alone, so a released PIS value
    // still stays as typed. A change of DBEdit52 cleared both boxes, and both values are
    // requested.
    valorPis = !chkLiberadoPIS->Checked();
    valorCofins = !chkLiberadoCOFINS->Checked();
  } else if (campo == ALIQUOTA_PERCENTUAL_PIS) {
    valorPis = !chkLiberadoPIS->Checked();
  } else if (campo == ALIQUOTA_PERCENTUAL_COFINS) {
    valorCofins = !chkLiberadoCOFINS->Checked();
  } else if (campo == DBEdit58 || campo == DBEdit59) {
    valorIss = !chkLiberadoISS->Checked();
  }
  // The eleven flags are positional booleans, so two of them swapped would compile without a
  // warning and recompute the wrong tax. The call is made even with all flags false, since it also
  // receives the three situations.
  verifica_situacao(item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString(),
                    item.FieldByName("SITUACAO_TRIBUTARIA_IPI").AsString(),
                    item.FieldByName("SITUACAO_TRIBUTARIA_PIS").AsString(), false, base, valorImposto, false, valorIpi,
                    basePisCofins, false, valorPis, valorCofins, valorIss, desoneracao);

  // Follow-up steps.
  if (campo == ICMS) {
    // The category is opened on first need; its two flags are read just below and again for the
    // relief fields.
    if (!Q_Categoria.Active()) AbreCategoria();
    const std::string cst = item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString();
    const bool especial = Q_Categoria.FieldByName("NOTA_TRANSFERENCIA_ICMS").AsInteger() == 1 ||
                          Q_Categoria.FieldByName("POSSUI_REGIME_ESPECIAL").AsInteger() == 1;
    // The situation code is accepted with or without its leading zero, so both spellings must be
    // kept in the test.
    if (especial && (cst == "090" || cst == "90")) {
      // With vImpostoEntradaAutomatico set, the rate edit is left as it was, but the base and the
      // released box are opened either way. This block comes after verifica_situacao, so its
      // settings for these controls are the later ones.
      if (!vImpostoEntradaAutomatico) {
        ICMS->Enabled = true;
        ICMS->Color = clWindow;
      }
      BASE_CALCULO_ICMS->Enabled = true;
      BASE_CALCULO_ICMS->Color = clWindow;
      chkLiberadoICMS->Enabled = true;
    }
    AjustaCamposDesoneracao(Edt_AliquotaDesoneracao, Edt_ValorDesoneracao, chkLiberadaValorDesoneracao,
                            Q_Categoria.FieldByName("POSSUI_REGIME_ESPECIAL").AsInteger());
  } else if ((campo == REDUCAO_ICMS || campo == Edt_AliquotaDesoneracao) && mudou) {
    CalculaDesoneracaoICMS();
  } else if (campo == BASE_CALCULO_ICMS) {
    // Runs at each exit from the base, changed or not, unlike the relief calculation above, which
    // needs a change.
    CalculaDifAliquotaItem();
  } else if (campo == IPI || campo == ALIQUOTA_PERCENTUAL_PIS || campo == ALIQUOTA_PERCENTUAL_COFINS) {
    // The unit cost follows verifica_situacao here, after the taxes were rewritten. The ICMS rate
    // is missing from this list because it made the same call before the comparison.
    Valor_Unitario(campo);
  }
}

// Asks verifica_situacao for the ICMS value alone, and not even for that when the ICMS box is
// released.
void TF_Nota_Entrada_Detalhe_Item_Novo::edtIcmsDiferidoExit(TObject* /*Sender*/) {
  if (MainTable == nullptr || !EmEdicao(*MainTable)) return;
  data::DataSet& item = *MainTable;
  verifica_situacao(item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString(),
                    item.FieldByName("SITUACAO_TRIBUTARIA_IPI").AsString(),
                    item.FieldByName("SITUACAO_TRIBUTARIA_PIS").AsString(), false, false, !chkLiberadoICMS->Checked(),
                    false, false, false, false, false, false, false, false);
}

// Under formats 1 and 2 the withheld value replaces VALOR_ICMS_ST: with 20 in VALOR_ICMS_ST and 35
// withheld, leaving either field stores 35, even if the 20 was just typed. Other formats, and null
// read as 0, leave the two independent. The copy must come before the total and the unit cost are
// computed.
void TF_Nota_Entrada_Detalhe_Item_Novo::DbEdtValorICMSSTExit(TObject* Sender) {
  if (MainTable == nullptr || !EmEdicao(*MainTable)) return;
  data::DataSet& item = *MainTable;
  const int formato = item.FieldByName("FORMATO_ICMS_ST_RETIDO").IsNull()
                          ? 0
                          : item.FieldByName("FORMATO_ICMS_ST_RETIDO").AsInteger();
  if (formato == 1 || formato == 2) item.FieldByName("VALOR_ICMS_ST").SetValue(item.FieldByName("VALOR_ICMS_ST_RETIDO").Value());
  Valor_Total(Sender);
  Valor_Unitario(Sender);
}

// With every flag false, verifica_situacao is asked to rewrite no base or value. The exit handler
// then applies the copying rule of the newly chosen format and refreshes the total and the unit
// cost.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBLCBFormatoICMSSTCloseUp(TObject* Sender) {
  if (MainTable == nullptr || !EmEdicao(*MainTable)) return;
  data::DataSet& item = *MainTable;
  verifica_situacao(item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString(),
                    item.FieldByName("SITUACAO_TRIBUTARIA_IPI").AsString(),
                    item.FieldByName("SITUACAO_TRIBUTARIA_PIS").AsString(), false, false, false, false, false, false,
                    false, false, false, false, false);
  DbEdtValorICMSSTExit(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::dbCheckImprimeObsLivrosClick(TObject* /*Sender*/) {
  // Clicks that arrive while the form is not shown modally are ignored. Otherwise a clear box set
  // by code could make HabilitaObsLivros wipe the stored observation fields.
  if (IsModal()) HabilitaObsLivros(dbCheckImprimeObsLivros->Checked());
}

// Adjusts the books' observation when the situation changes, judged by tax type 1. Going from type
// 2 to type 1 writes the box, 0 when bloqueia is true and 1 otherwise. With no earlier situation,
// or on leaving type 1, the box keeps its value and just the dependent edits are refreshed. A
// change within type 1, or between two other types, does nothing.
void TF_Nota_Entrada_Detalhe_Item_Novo::RegraObsLivros(const std::string& anterior, const std::string& novo,
                                                        bool bloqueia) {
  const auto tipoDe = [](const std::string& cst) {
    return BuscaValor("korva_fis.situacao_tributaria", "codigo_tipo_tributacao", "codigo_situacao_tributaria", "",
                      Variant(cst))
        .AsString();
  };
  const std::string tipoAntigo = anterior.empty() ? std::string() : tipoDe(anterior);
  const std::string tipoNovo = tipoDe(novo);
  if (anterior.empty() || (tipoAntigo == "1" && tipoNovo != "1")) {
    dbCheckImprimeObsLivrosClick(dbCheckImprimeObsLivros);
  } else if (tipoAntigo != "1" && tipoNovo == "1") {
    // Written before the click handler runs, because the handler reads the box bound to this
    // field.
    detalhe_.Q_Item_Entrada.FieldByName("IMPRIME_OBS_LIVROS").SetAsInteger(bloqueia ? 0 : 1);
    dbCheckImprimeObsLivrosClick(dbCheckImprimeObsLivros);
  }
}

// Switching off does more than disable the edits: it also wipes the observation columns and
// unchecks the box in the item. Switching on writes no data.
void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaObsLivros(bool habilita) {
  for (TControl* controle : std::initializer_list<TControl*>{DBEditObsAliq, DBEditCSTOBS, DBEditObsAliqRed,
                                                              DBEditObsBase, DBEditObsValor, b_cst_obsicms}) {
    controle->Enabled = habilita;
    controle->Color = habilita ? clWindow : clMenu;
  }
  if (habilita || MainTable == nullptr) return;
  data::DataSet& item = *MainTable;
  // Outside edit or insert the controls have already changed, but the stored columns stay
  // untouched.
  if (!EmEdicao(item)) return;
  item.FieldByName("DESC_CST_OBS_ICMS").Clear();
  for (const char* coluna : {"IMPRIME_OBS_ALIQUOTA_ICMS", "IMPRIME_OBS_VALOR_ICMS", "IMPRIME_OBS_BASE_CALCULO_ICMS",
                             "IMPRIME_OBS_ALIQUOTA_REDUCAO"})
    item.FieldByName(coluna).SetAsFloat(0);
  item.FieldByName("IMPRIME_OBS_CST_ICMS_NOTA").Clear();
  item.FieldByName("IMPRIME_OBS_LIVROS").SetAsInteger(0);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditCSTOBSExit(TObject* /*Sender*/) {
  if (MainTable == nullptr || !EmEdicao(*MainTable)) return;
  data::DataSet& item = *MainTable;
  if (DBEditCSTOBS->Text().empty()) {
    item.FieldByName("DESC_CST_OBS_ICMS").Clear();
    // No return follows, so the code relies on Abort leaving by exception; that also keeps the
    // lookup below from running on an empty code.
    Abort();
  }
  item.FieldByName("DESC_CST_OBS_ICMS")
      .SetValue(BuscaValor("korva_fis.situacao_tributaria", "descricao", "codigo_situacao_tributaria", "",
                           item.FieldByName("IMPRIME_OBS_CST_ICMS_NOTA").Value()));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_cst_obsicmsClick(TObject* /*Sender*/) {
  if (DBEditCSTOBS->CanFocus()) DBEditCSTOBS->SetFocus();
  const Variant escolhido = F_PesquisaGlobal2->Open(kSqlPesquisaSituacaoIcms, 2, 1, 1, pgWordSearch);
  if (escolhido.IsNullOrEmpty() || MainTable == nullptr) return;
  // The exit handler called below returns at once unless the item is being edited, so without this
  // the description would not follow the chosen code. That handler is called directly because
  // setting the field by code does not leave the edit.
  if (!EmEdicao(*MainTable)) MainTable->Edit();
  MainTable->FieldByName("IMPRIME_OBS_CST_ICMS_NOTA").SetValue(escolhido);
  DBEditCSTOBSExit(DBEditCSTOBS);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditRubroEnter(TObject* /*Sender*/) {
  if (MainTable != nullptr) sit_trib_Old = MainTable->FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString();
}

// Fills the description, applies the books' rule and recomputes the tax, comparing with the
// situation DBEditRubroEnter stored. An empty code clears the description and aborts before
// sit_trib_New is updated.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditRubroExit(TObject* /*Sender*/) {
  if (MainTable == nullptr || !EmEdicao(*MainTable)) return;
  data::DataSet& item = *MainTable;
  if (DBEditRubro->Text().empty()) {
    item.FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA").Clear();
    Abort();
  }
  item.FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA")
      .SetValue(BuscaValor("korva_fis.situacao_tributaria", "descricao", "codigo_situacao_tributaria", "",
                           item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").Value()));
  sit_trib_New = item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString();
  const bool mudou = sit_trib_New != sit_trib_Old;
  // substr on an empty situation yields an empty string and does not throw, so a note with no
  // situation takes the first branch. In a note whose situation starts with F the box is locked
  // and the books' rule is skipped.
  if (detalhe_.Lista().Q_Nota_Entrada.FieldByName("SITUACAO").AsString().substr(0, 1) != "F") {
    dbCheckImprimeObsLivros->Enabled = !DBEditAliquotaIVA->Enabled;
    // The rate edit open means the rate is typed, as vHabilitaCheck does for the ICMS situation.
    if (mudou) RegraObsLivros(sit_trib_Old, sit_trib_New, DBEditAliquotaIVA->Enabled);
  } else {
    dbCheckImprimeObsLivros->Enabled = false;
  }
  // Base and value are also requested without a change whenever DBEditInciso can take the focus.
  const bool recalcula = mudou || DBEditInciso->CanFocus();
  verifica_situacao(sit_trib_New, item.FieldByName("SITUACAO_TRIBUTARIA_IPI").AsString(),
                    item.FieldByName("SITUACAO_TRIBUTARIA_PIS").AsString(), false, recalcula, recalcula, false, false,
                    false, false, false, false, false, false);
  Valor_Unitario(this);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::B_RubroClick(TObject* /*Sender*/) {
  // Focusing the edit first lets DBEditRubroEnter store the current situation before the chosen
  // one is written. If that came later, old and new would be equal and DBEditRubroExit would see
  // no change.
  if (DBEditRubro->CanFocus()) DBEditRubro->SetFocus();
  const Variant escolhido = F_PesquisaGlobal2->Open(kSqlPesquisaSituacaoIcms, 2, 1, 1, pgWordSearch);
  if (escolhido.IsNullOrEmpty() || MainTable == nullptr) return;
  if (!EmEdicao(*MainTable)) MainTable->Edit();
  MainTable->FieldByName("CODIGO_SITUACAO_TRIBUTARIA").SetValue(escolhido);
  DBEditRubroExit(DBEditRubro);
}

// The edited field decides what is recomputed. A changed rate requests base and value and leaves
// the manual mark alone. A changed base, say 100 to 120, requests the value alone and sets
// TRIBUTACAO_ALTERADA_MANUAL to 1. A changed tax value requests nothing and sets the mark too.
void TF_Nota_Entrada_Detalhe_Item_Novo::CampoIvaExit(TDBEdit* campo) {
  if (MainTable == nullptr || !EmEdicao(*MainTable)) return;
  data::DataSet& item = *MainTable;
  if (campo == DBEditAliquotaIVA) Valor_Unitario(campo);
  const bool mudou = Numero(item, campo->DataField()) != valoresAntigos_[campo];
  // A typed IVA value stays as typed; a base or rate typed computes it again.
  if (campo != DBEditImpostoIVA)
    verifica_situacao(item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString(),
                      item.FieldByName("SITUACAO_TRIBUTARIA_IPI").AsString(),
                      item.FieldByName("SITUACAO_TRIBUTARIA_PIS").AsString(), false,
                      mudou && campo == DBEditAliquotaIVA, mudou, false, false, false, false, false, false, false,
                      false);
  if (mudou && campo != DBEditAliquotaIVA) item.FieldByName("TRIBUTACAO_ALTERADA_MANUAL").SetAsInteger(1);
}

// No row, a null rate and a failed query all return 0, so a caller cannot tell them from a rate
// that is really zero.
double TF_Nota_Entrada_Detalhe_Item_Novo::AliquotaObservacaoImposto(int Imposto, double cfop, double empresa) {
  try {
    const auto linha = ConsultaSQL(kSqlAliquotaObservacao, {{"CFOP", Variant(cfop)},
                                                            {"IMPOSTO", Variant(static_cast<double>(Imposto))},
                                                            {"EMPRESA", Variant(empresa)}});
    return linha->IsEmpty() || linha->Fields(0).IsNull() ? 0 : linha->Fields(0).AsFloat();
  } catch (const std::exception&) {
    // An observation that cannot be read gives no rate.
    return 0;
  }
}

// Returns a fraction, not a percentage. With a presumed credit of 60 and an observation rate of
// 7.6, presumido is 0.6 and the result 0.6 * 7.6 / 100 = 0.0456; without a presumed credit it is
// 0.076. A presumed credit of zero or below counts as none, and a missing observation rate gives 0
// in both cases.
double TF_Nota_Entrada_Detalhe_Item_Novo::BuscaAliquotaPisCofins(data::DataSet& QueryItem, int Imposto) {
  double presumido = 0;
  try {
    const Variant credito =
        ValorSQL(kSqlCreditoPresumido, {{"CODIGO_MATERIAL", QueryItem.FieldByName("CODIGO_MATERIAL").Value()}});
    presumido = credito.IsNullOrEmpty() ? 0 : credito.AsDouble() / 100;
  } catch (const std::exception&) {
    // A classification that cannot be read gives no presumed credit.
    presumido = 0;
  }
  const double aliquota = AliquotaObservacaoImposto(Imposto, Numero(QueryItem, "CODIGO_NATUREZA_OPERACAO"),
                                                    Numero(QueryItem, "CODIGO_EMPRESA"));
  return presumido > 0 ? presumido * aliquota / 100 : aliquota / 100;
}

}  // namespace korva::purchasing
