// The manual-invoice item form: its controls, page by page, and the data sets it owns. Every
// data control is bound to the header's DS_Item_Servico.
#include <initializer_list>
#include <map>

#include "frame/forms/disposicao_campos.h"
#include "frame/forms/rotulo_campo.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe_item.h"
#include "invoicing/nota_avulsa/nota_avulsa_item_queries.h"

namespace korva::invoicing {

namespace {

// Creates a page inside the given page control. Tabs appear in the order of these calls, so moving
// a call moves its tab.
TTabSheet* Pagina(TForm& form, TPageControl* paginas, const std::string& name, const std::string& caption) {
  TTabSheet* pagina = form.Add<TTabSheet>(name, paginas);
  pagina->Caption = caption;
  return pagina;
}

// The modality of an ICMS or substitution base: "Sim" 1 (base from the price list), "Não" 3.
void Modalidade(TDBRadioGroup* grupo, data::DataSource& fonte, const std::string& campo) {
  grupo->Caption = "Base pela Pauta";
  grupo->Items.Add("Sim");
  grupo->Items.Add("Não");
  // Values pair with Items by position: the first value is stored for the first item. Both lists
  // must keep the same length and order.
  grupo->Values.Add("1");
  grupo->Values.Add("3");
  grupo->SetDataSource(&fonte);
  grupo->SetDataField(campo);
}

// What names an item's field on the form: the caption of its value (the field's display label).
// The edits of the IVA layout that hold a Brazilian field under another meaning are named by edit.
const char* Legenda(const std::string& edit, const std::string& field) {
  // Looked up before the field map. Without it edtAliquota, which is bound to ICMS, would be
  // captioned "Alíquota ICMS" in the IVA layout instead of "Alíquota IVA".
  static const std::map<std::string, const char*> porEdit = {
      {"edtRubro", "Rubro"}, {"edtAliquota", "Alíquota IVA"}, {"edtBaseCalculo", "Base IVA"},
      {"edtValorImposto", "Valor IVA"}};
  // Keyed by field, so edits of the same field on different pages share one caption: DBEdit31 and
  // DBEdt_BaseCalculoPIS both read "Base PIS". A caption changed here changes on those pages
  // together.
  static const std::map<std::string, const char*> porCampo = {
      {"CODIGO_UNIDADE_MEDIDA", "Unidade"},
      {"CODIGO_ALMOXARIFADO", "Almoxarifado"},
      {"QUANTIDADE", "Quantidade"},
      {"PESO", "Peso"},
      {"VALOR_UNITARIO", "Valor Unitário"},
      {"VALOR_UNITARIO_PAUTA", "Valor Unit. Pauta"},
      {"DESCONTO_PERCENTUAL", "Desconto (%)"},
      {"DESCONTO_VALOR", "Desconto"},
      {"VALOR_TOTAL", "Valor Total"},
      {"DESPESAS_ACESSORIAS", "Despesas Acessórias"},
      {"CODIGO_NATUREZA_OPERACAO", "CFOP"},
      {"CODIGO_NCM", "NCM"},
      {"CODIGO_SITUACAO_TRIBUTARIA", "CST ICMS"},
      {"ICMS", "Alíquota ICMS"},
      {"REDUCAO_BASE_ICMS", "Redução Base"},
      {"BASE_CALCULO_ICMS", "Base Cálculo"},
      {"VALOR_ICMS_NFE", "Valor ICMS"},
      {"ICMS_DIFERIDO", "ICMS Diferido (%)"},
      {"BASE_CALCULO_ICMS_ST", "Base ST"},
      {"ALIQUOTA_ICMS_ST", "Alíquota ST"},
      {"REDUCAO_BASE_ICMS_ST", "Redução ST"},
      {"VALOR_ICMS_ST", "Valor ST"},
      {"BASE_CALCULO_ICMS_ST_RETIDO", "Base ST Retido"},
      {"ALIQUOTA_RED_ICMS_ST_RETIDO", "Redução ST Retido"},
      {"ALIQUOTA_ICMS_ST_RETIDO", "Alíquota ST Retido"},
      {"VALOR_ICMS_ST_RETIDO", "Valor ST Retido"},
      {"SITUACAO_TRIBUTARIA_IPI", "CST IPI"},
      {"IPI", "Alíquota IPI"},
      {"BASE_CALCULO_IPI", "Base IPI"},
      {"IPI_VALOR", "Valor IPI"},
      {"SITUACAO_TRIBUTARIA_PIS", "CST PIS"},
      {"ALIQUOTA_PERCENTUAL_PIS", "Alíquota PIS"},
      {"BASE_CALCULO_PIS", "Base PIS"},
      {"VALOR_PIS_NFE", "Valor PIS"},
      {"SITUACAO_TRIBUTARIA_COFINS", "CST COFINS"},
      {"ALIQUOTA_PERCENTUAL_COFINS", "Alíquota COFINS"},
      {"BASE_CALCULO_COFINS", "Base COFINS"},
      {"VALOR_COFINS_NFE", "Valor COFINS"},
      {"INSS", "INSS (%)"},
      {"IRRF", "IRRF (%)"},
      {"ISS", "ISS (%)"},
      {"BASE_CALCULO_ISS", "Base ISS"},
      {"VALOR_ISS", "Valor ISS"},
      {"IVA_INCISO", "Inciso"},
      {"BASE_CALCULO_ICMS_UF_DESTINO", "Base UF Destino"},
      {"ALIQ_ICMS_INTERNA_UF_DESTINO", "Alíquota Interna Destino"},
      {"ALIQ_INT_REDUCAO_DEST_DIFAL", "Redução Destino"},
      {"ALIQUOTA_ICMS_INTER", "Alíquota Interestadual"},
      {"PERCENTUAL_ICMS_INTER_PART", "Partilha (%)"},
      {"PERCENTUAL_COMBATE_POBREZA", "FCP (%)"},
      {"VALOR_COMBATE_POBREZA", "Valor FCP"},
      {"VALOR_ICMS_INTER_UF_DESTINO", "ICMS UF Destino"},
      {"VALOR_ICMS_INTER_UF_REM", "ICMS UF Remetente"},
      {"QBCMONORETEN", "Qtde. Base Retenção"},
      {"ADREMICMSRETEN", "Ad Rem Retenção"},
      {"VICMSMONORETEN", "ICMS Retenção"},
      {"QBCMONORET", "Qtde. Base Retido"},
      {"ADREMICMSRET", "Ad Rem Retido"},
      {"VICMSMONORET", "ICMS Retido"},
      {"NUMERO_DRAWNBACK", "Drawback"},
      {"ID_TIPO_BAIXA_BEM", "Tipo Baixa"},
      {"CODIGO_OBJETO_CUSTO_BEM", "Objeto Custo"},
      {"ID_LOCAL_BEM", "Local"},
      {"RESPONSAVEL_BEM", "Responsável"}};
  // The edit's name wins over its field. For edtBaseCalculo on BASE_CALCULO_ICMS the answer is
  // "Base IVA", while DBEdit19 on the same field falls through to "Base Cálculo".
  if (auto it = porEdit.find(edit); it != porEdit.end()) return it->second;
  auto it = porCampo.find(field);
  // A null pointer tells Campo to add no caption, as for CODIGO_PRODUTO, whose text comes from
  // Label15. The pointers returned are string literals, so they stay valid after the call.
  return it == porCampo.end() ? nullptr : it->second;
}

// Gives the button its caption and place; what a click does is not set here. Both DIFAL pages get
// their button this way.
TButton* Calcular(TForm& form, TWinControl* parent, const std::string& name) {
  TButton* botao = form.Add<TButton>(name, parent);
  botao->Caption = "Calcular";
  return botao;
}

}  // namespace

// An edit that no label just named gets its field's caption beside it.
TDBEdit* TF_Nota_Avulsa_Detalhe_Item::Campo(TWinControl* parent, const std::string& name, const std::string& field) {
  // The caption is requested before the edit exists, which is why RotulaCampo receives the edit's
  // name and not a pointer. A null parent stands for the form itself, as the header edits use it.
  if (const char* legenda = Legenda(name, field)) RotulaCampo(*this, parent != nullptr ? *parent : *this, name, legenda);
  TDBEdit* edit = Add<TDBEdit>(name, parent);
  // The address of the header's data source is stored, so the header must outlive this form's
  // controls. Edits bound to the same field look at the same record, which keeps the two tax
  // layouts showing the same values.
  edit->SetDataSource(&cabecalho_.DS_Item_Servico);
  edit->SetDataField(field);
  return edit;
}

// Text shown from the item's record and not typed, used here for descriptions beside a code. It
// takes no caption, unlike Campo.
TDBText* TF_Nota_Avulsa_Detalhe_Item::Texto(TWinControl* parent, const std::string& name, const std::string& field) {
  TDBText* texto = Add<TDBText>(name, parent);
  texto->SetDataSource(&cabecalho_.DS_Item_Servico);
  texto->SetDataField(field);
  return texto;
}

// A base's release box stands right after the base edit it releases.
TDBCheckBox* TF_Nota_Avulsa_Detalhe_Item::Marca(TWinControl* parent, const std::string& name, const std::string& field,
                                                TControl* base) {
  TDBCheckBox* check = Add<TDBCheckBox>(name, parent);
  check->Caption = "Base Manual";
  // The base edit must already exist, because it is placed together with the box. With a base
  // given, parent is dereferenced and must not be null; with a null base the placing is skipped.
  if (base != nullptr) DispoeCampos(*this, *parent, {{"", {base, check}}});
  check->SetDataSource(&cabecalho_.DS_Item_Servico);
  check->SetDataField(field);
  // The field holds "1" for a typed base and "0" for a computed one. Boxes on two pages that share
  // a field, such as chkLiberadaBasePIS and chkLiberadaBasePIS2, therefore show the same choice.
  check->SetValueChecked("1");
  check->SetValueUnchecked("0");
  check->Hint = "Alterar o valor da base de cálculo";
  check->ShowHint = true;
  // The box is left out of the Tab order, so the keyboard moves through the values without
  // stopping on it; it can still be clicked.
  check->TabStop = false;
  return check;
}

TSpeedButton* TF_Nota_Avulsa_Detalhe_Item::Botao(TWinControl* parent, const std::string& name,
                                                 const std::string& hint) {
  TSpeedButton* botao = Add<TSpeedButton>(name, parent);
  botao->Hint = hint;
  // With an empty hint the hint display is switched off too, so a button without a text shows no
  // hint of its own.
  botao->ShowHint = !hint.empty();
  return botao;
}

// For texts that Legenda does not supply, or that the form must reach later through a member, as
// with Label15. The label is not tied to an edit here; a caller that wants that sets FocusControl.
TLabel* TF_Nota_Avulsa_Detalhe_Item::Rotulo(TWinControl* parent, const std::string& name, const std::string& caption) {
  TLabel* rotulo = Add<TLabel>(name, parent);
  rotulo->Caption = caption;
  return rotulo;
}

// Must run before the other control-building methods: it creates PageControl1 and the pages they
// use as parents. Controls given a null parent sit directly on the form, above the pages.
void TF_Nota_Avulsa_Detalhe_Item::construirCabecalho() {
  AdrockDBRadioGroup1 = Add<TDBRadioGroup>("AdrockDBRadioGroup1");
  AdrockDBRadioGroup1->Items.Add("Produto");
  AdrockDBRadioGroup1->Items.Add("Serviço");
  // The item's TIPO receives "P" for Produto and "S" for Serviço, paired by position with the two
  // items above.
  AdrockDBRadioGroup1->Values.Add("P");
  AdrockDBRadioGroup1->Values.Add("S");
  AdrockDBRadioGroup1->SetDataSource(&cabecalho_.DS_Item_Servico);
  AdrockDBRadioGroup1->SetDataField("TIPO");
  Label15 = Rotulo(nullptr, "Label15", "Produto");
  Label15->OtherCaptions = {"Produto", "Serviço"};
  DBEdit9 = Campo(nullptr, "DBEdit9", "CODIGO_PRODUTO");
  b_produto = Botao(nullptr, "b_produto");
  TLabel* descricao = Rotulo(nullptr, "lblDescricao", "Descrição");
  DBMemo1 = Add<TDBMemo>("DBMemo1");
  // The memo does not go through Campo, so its label is made by hand and linked once the memo
  // exists.
  descricao->FocusControl = DBMemo1;
  DBMemo1->SetDataSource(&cabecalho_.DS_Item_Servico);
  DBMemo1->SetDataField("DESCRICAO");
  DBMemo1->Hint = "Para mudar de linha pressione as teclas <Ctrl> + <Enter>";
  DBMemo1->ShowHint = true;
  DBEdit11 = Campo(nullptr, "DBEdit11", "CODIGO_UNIDADE_MEDIDA");
  // The unit is shown and not typed: the edit is disabled, and DBTextUnidade beside it gives the
  // description.
  DBEdit11->Enabled = false;
  DBTextUnidade = Texto(nullptr, "DBTextUnidade", "UNIDADE_MEDIDA");
  edtAlmoxarifado = Campo(nullptr, "edtAlmoxarifado", "CODIGO_ALMOXARIFADO");
  btnAlmoxarifadoEstoque = Botao(nullptr, "btnAlmoxarifadoEstoque");
  DBTextAlmoxarifado = Texto(nullptr, "DBTextAlmoxarifado", "DESCRICAO_ALMOXARIFADO");
  DBEdit2 = Campo(nullptr, "DBEdit2", "QUANTIDADE");
  DBEdit7 = Campo(nullptr, "DBEdit7", "PESO");
  DBEdit3 = Campo(nullptr, "DBEdit3", "VALOR_UNITARIO");
  DBEditValorUnitarioPauta = Campo(nullptr, "DBEditValorUnitarioPauta", "VALOR_UNITARIO_PAUTA");
  // The price-list value is for reading. Unlike a disabled edit, a read-only one can still be
  // clicked and its text copied; the next line takes it out of the Tab order.
  DBEditValorUnitarioPauta->ReadOnly = true;
  DBEditValorUnitarioPauta->TabStop = false;
  txtPercentualDesconto = Campo(nullptr, "txtPercentualDesconto", "DESCONTO_PERCENTUAL");
  txtValorDesconto = Campo(nullptr, "txtValorDesconto", "DESCONTO_VALOR");
  DBEdit16 = Campo(nullptr, "DBEdit16", "VALOR_TOTAL");
  DBEditDespesasAcessorias = Campo(nullptr, "DBEditDespesasAcessorias", "DESPESAS_ACESSORIAS");
  DBEditDespesasAcessorias->ReadOnly = true;
  DBEditDespesasAcessorias->TabStop = false;

  PageControl1 = Add<TPageControl>("PageControl1");
  tsImpostos = Pagina(*this, PageControl1, "tsImpostos", "Impostos");
  TabSheetExport = Pagina(*this, PageControl1, "TabSheetExport", "Exportação");
  tsPatrimonio = Pagina(*this, PageControl1, "tsPatrimonio", "Patrimônio");
  // Shares the caption "Impostos" with tsImpostos and TabSheetNFSE. ExibeLayoutIVA shows this page
  // in place of those two, or those two in place of this one, so the caption alone does not tell
  // which page is on screen.
  TabSheetComplemento = Pagina(*this, PageControl1, "TabSheetComplemento", "Impostos");
  TabSheetNFSE = Pagina(*this, PageControl1, "TabSheetNFSE", "Impostos");
  DBEditBaseCalculoISS = Campo(TabSheetNFSE, "DBEditBaseCalculoISS", "BASE_CALCULO_ISS");
  // Despite its name, this edit holds the ISS rate; the base is in DBEditBaseCalculoISS. Its exit
  // handler, set in ligarBases, runs CalculaISSItem, which reads this rate and writes the fields
  // of the two neighbouring edits.
  DBEditBaseISS = Campo(TabSheetNFSE, "DBEditBaseISS", "ISS");
  DBEditValorISS = Campo(TabSheetNFSE, "DBEditValorISS", "VALOR_ISS");
}

// Needs tsImpostos from construirCabecalho. It creates the inner pages first and then has them
// filled by the two methods called at the end, which use those pages as parents.
void TF_Nota_Avulsa_Detalhe_Item::construirImpostos() {
  DBEdit15 = Campo(tsImpostos, "DBEdit15", "CODIGO_NATUREZA_OPERACAO");
  b_NaturezaOperacao = Botao(tsImpostos, "b_NaturezaOperacao");
  DBTextNaturezaOperacao = Texto(tsImpostos, "DBTextNaturezaOperacao", "DESCRICAO_NATUREZA_OPERACAO");
  DBEditNCM = Campo(tsImpostos, "DBEditNCM", "CODIGO_NCM");
  PageControlImpostos = Add<TPageControl>("PageControlImpostos", tsImpostos);
  Tab_ICMS = Pagina(*this, PageControlImpostos, "Tab_ICMS", "ICMS");
  tbICMSST = Pagina(*this, PageControlImpostos, "tbICMSST", "ICMS ST");
  TabSheet1 = Pagina(*this, PageControlImpostos, "TabSheet1", "IPI");
  TabSheet2 = Pagina(*this, PageControlImpostos, "TabSheet2", "PIS/COFINS");
  TabSheet3 = Pagina(*this, PageControlImpostos, "TabSheet3", "Outros Impostos");
  TabDIFAL = Pagina(*this, PageControlImpostos, "TabDIFAL", "DIFAL");
  // The ICMS page goes first because construirImpostosOutros locks DBEdit51, which is created
  // here. In the reverse order that pointer would not be ready.
  construirImpostosICMS();
  construirImpostosOutros();
}

void TF_Nota_Avulsa_Detalhe_Item::construirImpostosICMS() {
  // The same field is edited by DBEdit47 on the complement page and by edtRubro in the IVA layout,
  // so a code entered in one appears in the others.
  DBEdit25 = Campo(Tab_ICMS, "DBEdit25", "CODIGO_SITUACAO_TRIBUTARIA");
  b_situacao = Botao(Tab_ICMS, "b_situacao");
  DBText14 = Texto(Tab_ICMS, "DBText14", "DESCRICAO_SITUACAO_TRIBUTARIA");
  cxDBRadioGroup2 = Add<TDBRadioGroup>("cxDBRadioGroup2", Tab_ICMS);
  Modalidade(cxDBRadioGroup2, cabecalho_.DS_Item_Servico, "MODALIDADE_ICMS");
  // Added right before its edit, in keeping with Campo's rule about a label that has just named
  // it. The second caption, "Valor ad rem", is for a rate given as an amount per unit and not as a
  // percentage.
  Label11 = Rotulo(Tab_ICMS, "Label11", "Alíquota");
  Label11->OtherCaptions = {"Alíquota", "Valor ad rem"};
  DBEdit6 = Campo(Tab_ICMS, "DBEdit6", "ICMS");
  Label12 = Rotulo(Tab_ICMS, "Label12", "%");
  Label12->OtherCaptions = {"%"};
  DBEdit10 = Campo(Tab_ICMS, "DBEdit10", "REDUCAO_BASE_ICMS");
  // Legenda has no entry for the two exemption fields, so their captions are separate labels. They
  // are members, which lets them be changed along with their edits.
  Label80DESON = Rotulo(Tab_ICMS, "Label80DESON", "Alíq. Desoneração");
  DBEditaliqdeson = Campo(Tab_ICMS, "DBEditaliqdeson", "ALIQUOTA_DESONERACAO");
  Label80 = Rotulo(Tab_ICMS, "Label80", "%");
  Label81vlwd = Rotulo(Tab_ICMS, "Label81vlwd", "Valor Desoneração");
  DBEditvldeson = Campo(Tab_ICMS, "DBEditvldeson", "VALOR_DESONERACAO");
  DBEdit4icmsdiferido = Campo(Tab_ICMS, "DBEdit4icmsdiferido", "ICMS_DIFERIDO");
  Label90 = Rotulo(Tab_ICMS, "Label90", "Base Cálculo");
  // Label90 and Label84 carry alternative captions because DBEdit51 and DBEdit50 serve more than
  // one form of ICMS with the same fields.
  Label90->OtherCaptions = {"Base Cálculo", "Base ICMS Monofásico"};
  DBEdit51 = Campo(Tab_ICMS, "DBEdit51", "BASE_CALCULO_ICMS");
  Label84 = Rotulo(Tab_ICMS, "Label84", "Valor Imposto");
  Label84->OtherCaptions = {"Valor Imposto", "Valor ICMS"};
  DBEdit50 = Campo(Tab_ICMS, "DBEdit50", "VALOR_ICMS_NFE");
  // Comes after DBEdit51, which it needs for its place on the page. ligarBases later joins the
  // same pair, so that a click on the box unlocks the edit.
  chkLiberadaBaseICMS = Marca(Tab_ICMS, "chkLiberadaBaseICMS", "BASE_ICMS_MANUAL", DBEdit51);
  Pn_TributacaoMonofasica = Add<TPanel>("Pn_TributacaoMonofasica", Tab_ICMS);
  // Starts hidden, and the six edits below are its children, so they appear and disappear with the
  // panel and need no switching of their own.
  Pn_TributacaoMonofasica->Visible = false;
  BEdt_qBCMonoReten = Campo(Pn_TributacaoMonofasica, "BEdt_qBCMonoReten", "QBCMONORETEN");
  BEdt_adRemICMSReten = Campo(Pn_TributacaoMonofasica, "BEdt_adRemICMSReten", "ADREMICMSRETEN");
  Edt_vICMSMonoReten = Campo(Pn_TributacaoMonofasica, "Edt_vICMSMonoReten", "VICMSMONORETEN");
  Edt_qBCMonoRet = Campo(Pn_TributacaoMonofasica, "Edt_qBCMonoRet", "QBCMONORET");
  Edt_adRemICMSRet = Campo(Pn_TributacaoMonofasica, "Edt_adRemICMSRet", "ADREMICMSRET");
  Edt_vICMSMonoRet = Campo(Pn_TributacaoMonofasica, "Edt_vICMSMonoRet", "VICMSMONORET");

  edtBaseC = Campo(tbICMSST, "edtBaseC", "BASE_CALCULO_ICMS_ST");
  cxBaseICMS = Marca(tbICMSST, "cxBaseICMS", "BASE_ICMS_ST_MANUAL", edtBaseC);
  edtAliquotaR = Campo(tbICMSST, "edtAliquotaR", "REDUCAO_BASE_ICMS_ST");
  edtAliquotaP = Campo(tbICMSST, "edtAliquotaP", "ALIQUOTA_ICMS_ST");
  edtValor = Campo(tbICMSST, "edtValor", "VALOR_ICMS_ST");
  // The combo stores the chosen CODIGO in the item's FORMATO_ICMS_ST_RETIDO and shows DESCRICAO
  // from the list. Two data sources are involved: the item's for the stored value and DS_ICMSST
  // for the choices.
  cxFormato = Add<TDBLookupComboBox>("cxFormato", tbICMSST);
  cxFormato->SetDataSource(&cabecalho_.DS_Item_Servico);
  cxFormato->SetDataField("FORMATO_ICMS_ST_RETIDO");
  // Bound by address, so it does not matter that DS_ICMSST receives its data set elsewhere, in
  // construirDados. The list stays empty until Q_ICMSST is opened.
  cxFormato->ListSource = &DS_ICMSST;
  cxFormato->KeyField = "CODIGO";
  cxFormato->ListField = "DESCRICAO";
  // The withheld substitution values have fields of their own, separate from the ST fields above,
  // so the two sets can differ on one item.
  edtBaseCS = Campo(tbICMSST, "edtBaseCS", "BASE_CALCULO_ICMS_ST_RETIDO");
  edtAliquotaRS = Campo(tbICMSST, "edtAliquotaRS", "ALIQUOTA_RED_ICMS_ST_RETIDO");
  edtAliquotaS = Campo(tbICMSST, "edtAliquotaS", "ALIQUOTA_ICMS_ST_RETIDO");
  edtValorS = Campo(tbICMSST, "edtValorS", "VALOR_ICMS_ST_RETIDO");
}

void TF_Nota_Avulsa_Detalhe_Item::construirImpostosOutros() {
  DBEdit18 = Campo(TabSheet1, "DBEdit18", "SITUACAO_TRIBUTARIA_IPI");
  SpeedButton4 = Botao(TabSheet1, "SpeedButton4");
  DBTextSituacaoIPI = Texto(TabSheet1, "DBTextSituacaoIPI", "DESCRICAO_SITUACAO_IPI");
  DBEdit1 = Campo(TabSheet1, "DBEdit1", "IPI");
  DBEditBaseIPI = Campo(TabSheet1, "DBEditBaseIPI", "BASE_CALCULO_IPI");
  // The IPI base is shown but cannot be typed here, and this page gives it no release box.
  DBEditBaseIPI->Enabled = false;
  DBEdit13 = Campo(TabSheet1, "DBEdit13", "IPI_VALOR");

  DBEdit43 = Campo(TabSheet2, "DBEdit43", "SITUACAO_TRIBUTARIA_PIS");
  SpeedButton7 = Botao(TabSheet2, "SpeedButton7");
  DBTextSituacaoPIS = Texto(TabSheet2, "DBTextSituacaoPIS", "DESCRICAO_SITUACAO_PIS");
  DBEdit44 = Campo(TabSheet2, "DBEdit44", "ALIQUOTA_PERCENTUAL_PIS");
  DBEdt_BaseCalculoPIS = Campo(TabSheet2, "DBEdt_BaseCalculoPIS", "BASE_CALCULO_PIS");
  DBEdt_ValorPIS = Campo(TabSheet2, "DBEdt_ValorPIS", "VALOR_PIS_NFE");
  // Bound to BASE_PIS_MANUAL like the box on tsPIS. Each box unlocks the base edit on its own
  // page, although the stored choice is common to both.
  chkLiberadaBasePIS = Marca(TabSheet2, "chkLiberadaBasePIS", "BASE_PIS_MANUAL", DBEdt_BaseCalculoPIS);
  DBEdit45 = Campo(TabSheet2, "DBEdit45", "ALIQUOTA_PERCENTUAL_COFINS");
  DBEdt_BaseCalculoCOFINS = Campo(TabSheet2, "DBEdt_BaseCalculoCOFINS", "BASE_CALCULO_COFINS");
  DBEdt_ValorCOFINS = Campo(TabSheet2, "DBEdt_ValorCOFINS", "VALOR_COFINS_NFE");
  chkLiberadaBaseCofins = Marca(TabSheet2, "chkLiberadaBaseCofins", "BASE_COFINS_MANUAL", DBEdt_BaseCalculoCOFINS);
  // The base edits stay locked until their release box is checked.
  for (TDBEdit* base : {DBEdt_BaseCalculoPIS, DBEdt_BaseCalculoCOFINS, DBEdit51}) {
    // This is the same state that ligarBases gives a base whose box is cleared. It is set here as
    // well because that handler acts on a click, and the form starts without one.
    base->Enabled = false;
    base->Color = clInactiveBorder;
  }

  DBEditINSS = Campo(TabSheet3, "DBEditINSS", "INSS");
  DBEditIRRF = Campo(TabSheet3, "DBEditIRRF", "IRRF");
  DBEditISS = Campo(TabSheet3, "DBEditISS", "ISS");

  // These nine fields and the button are repeated on TabSheetDifal, with names ending in 2 instead
  // of 1. A field added to or dropped from one page has to be changed on the other to keep them
  // alike.
  Db_BaseCalcUFTermino1 = Campo(TabDIFAL, "Db_BaseCalcUFTermino1", "BASE_CALCULO_ICMS_UF_DESTINO");
  DBEditAliqInterna1 = Campo(TabDIFAL, "DBEditAliqInterna1", "ALIQ_ICMS_INTERNA_UF_DESTINO");
  DBEditAliqReducao1 = Campo(TabDIFAL, "DBEditAliqReducao1", "ALIQ_INT_REDUCAO_DEST_DIFAL");
  DBEditAliqInter1 = Campo(TabDIFAL, "DBEditAliqInter1", "ALIQUOTA_ICMS_INTER");
  DBEditPartilha1 = Campo(TabDIFAL, "DBEditPartilha1", "PERCENTUAL_ICMS_INTER_PART");
  DBEditFCP1 = Campo(TabDIFAL, "DBEditFCP1", "PERCENTUAL_COMBATE_POBREZA");
  DBEditValorFCP1 = Campo(TabDIFAL, "DBEditValorFCP1", "VALOR_COMBATE_POBREZA");
  DBEditValorDestino1 = Campo(TabDIFAL, "DBEditValorDestino1", "VALOR_ICMS_INTER_UF_DESTINO");
  DBEditValorRemetente1 = Campo(TabDIFAL, "DBEditValorRemetente1", "VALOR_ICMS_INTER_UF_REM");
  btnCalculoDifal1 = Calcular(*this, TabDIFAL, "btnCalculoDifal1");
}

// Fills the export and asset pages, which construirCabecalho must have created. The grids are
// bound to data sources that get their data sets in construirDados; until those are opened the
// grids have no rows.
void TF_Nota_Avulsa_Detalhe_Item::construirExportacaoEPatrimonio() {
  DBEditDrawback = Campo(TabSheetExport, "DBEditDrawback", "NUMERO_DRAWNBACK");
  pgExportacao = Add<TPageControl>("pgExportacao", TabSheetExport);
  tbNotaEntrada = Pagina(*this, pgExportacao, "tbNotaEntrada", "Nota Entrada Referênciada(Exportação Indireta)");
  tbNotaSaidaRef = Pagina(*this, pgExportacao, "tbNotaSaidaRef", "Nota Saída Referênciada (Remessa Formação Lote)");
  grdNotaEntrada = Add<TDBGrid>("grdNotaEntrada", tbNotaEntrada);
  grdNotaEntrada->SetDataSource(&DS_ItemExportacao);
  // Rows are not edited in the grid: the buttons for adding, changing and removing, created below,
  // stand for those actions.
  grdNotaEntrada->ReadOnly = true;
  grdNotaEntrada->AddColumn("ESPECIE", "Espécie");
  grdNotaEntrada->AddColumn("SERIE", "Série");
  grdNotaEntrada->AddColumn("NOTA_ENTRADA", "Documento");
  grdNotaEntrada->AddColumn("FORNECEDOR", "Fornecedor");
  grdNotaEntrada->AddColumn("DATA_ENTRADA", "Emissão");
  grdNotaEntrada->AddColumn("QUANTIDADE", "Qtd. Compra");
  grdNotaEntrada->AddColumn("QUANTIDADE_EXPORTADA", "Qtd. Exportada");
  grdNotaEntrada->AddColumn("NUMERO_RE", "Nro. RE");
  btnincluiNEEXP = Botao(tbNotaEntrada, "btnincluiNEEXP", "Inclui Nota Referenciada");
  btnAlteraItemExp = Botao(tbNotaEntrada, "btnAlteraItemExp", "Altera Nota Relacionada de exportação");
  btnexcluiItemExp = Botao(tbNotaEntrada, "btnexcluiItemExp", "Exclui Nota Relacionada de Exportação");
  // Built like the entry-note grid but over another data set: it shows the customer and the lot
  // quantity where the first shows the supplier and the purchased quantity. Column names must
  // match the fields of Q_ItemExportacaoSaida.
  grdNotaSaida = Add<TDBGrid>("grdNotaSaida", tbNotaSaidaRef);
  grdNotaSaida->SetDataSource(&ds_ItemExportacaoSaida);
  grdNotaSaida->ReadOnly = true;
  grdNotaSaida->AddColumn("ESPECIE", "Espécie");
  grdNotaSaida->AddColumn("SERIE", "Série");
  grdNotaSaida->AddColumn("NOTA_SAIDA", "Documento");
  grdNotaSaida->AddColumn("CLIENTE", "Cliente");
  grdNotaSaida->AddColumn("DATA_EMISSAO", "Emissão");
  grdNotaSaida->AddColumn("QUANTIDADE_LOTE", "Qtde Lote");
  grdNotaSaida->AddColumn("QUANTIDADE_EXPORTADA", "Qtde Exportada");
  grdNotaSaida->AddColumn("NUMERO_RE", "Nro. RE");
  btnAddNFRemessaLote = Botao(tbNotaSaidaRef, "btnAddNFRemessaLote", "Inclui Nota Referenciada de Remessa");
  btnAlterarSaidaRef = Botao(tbNotaSaidaRef, "btnAlterarSaidaRef", "Altera Nota Relacionada de Remessa");
  btnExcluirRemessaLote = Botao(tbNotaSaidaRef, "btnExcluirRemessaLote", "Exclui Nota Relacionada de Remessa");

  // The three asset pages draw on two sources: the list of goods comes from DS_Bens, while
  // write-off and location are fields of the item itself and so apply to the item, not to a row of
  // the list.
  pcPatrimonio = Add<TPageControl>("pcPatrimonio", tsPatrimonio);
  tbBens = Pagina(*this, pcPatrimonio, "tbBens", "Bens");
  tsBaixa = Pagina(*this, pcPatrimonio, "tsBaixa", "Baixa");
  tsLocalizacao = Pagina(*this, pcPatrimonio, "tsLocalizacao", "Localização");
  grdAdiantamento = Add<TDBGrid>("grdAdiantamento", tbBens);
  grdAdiantamento->SetDataSource(&DS_Bens);
  grdAdiantamento->ReadOnly = true;
  grdAdiantamento->AddColumn("CODIGO_BEM", "Código");
  grdAdiantamento->AddColumn("DESCRICAO", "Descrição");
  B_AdicionaAdiantamento = Botao(tbBens, "B_AdicionaAdiantamento", "Inclui Adiantamento");
  B_ExcluiAdiantamento = Botao(tbBens, "B_ExcluiAdiantamento", "Exclui Adiantamento");
  // A code edit, its search button and the description text form a group, a pattern repeated below
  // for the cost object and the location.
  DBEdit26 = Campo(tsBaixa, "DBEdit26", "ID_TIPO_BAIXA_BEM");
  SpeedButton1 = Botao(tsBaixa, "SpeedButton1");
  DBTextTipoBaixa = Texto(tsBaixa, "DBTextTipoBaixa", "DESC_TIPO_BAIXA");
  // Campo creates single-line edits, so memos are added and bound by hand and get no caption from
  // Legenda.
  DBMemoBaixa = Add<TDBMemo>("DBMemoBaixa", tsBaixa);
  DBMemoBaixa->SetDataSource(&cabecalho_.DS_Item_Servico);
  DBMemoBaixa->SetDataField("OBSERVACAO_BAIXA_BEM");
  DBEdit27 = Campo(tsLocalizacao, "DBEdit27", "CODIGO_OBJETO_CUSTO_BEM");
  SpeedButton5 = Botao(tsLocalizacao, "SpeedButton5");
  DBTextObjetoCusto = Texto(tsLocalizacao, "DBTextObjetoCusto", "DESC_OBJETO_CUSTO");
  DBEdit28 = Campo(tsLocalizacao, "DBEdit28", "ID_LOCAL_BEM");
  SpeedButton3 = Botao(tsLocalizacao, "SpeedButton3");
  DBTextLocal = Texto(tsLocalizacao, "DBTextLocal", "DESC_LOCAL");
  DBEdit8 = Campo(tsLocalizacao, "DBEdit8", "RESPONSAVEL_BEM");
  SpeedButton6 = Botao(tsLocalizacao, "SpeedButton6");
  DBMemoLocalizacao = Add<TDBMemo>("DBMemoLocalizacao", tsLocalizacao);
  DBMemoLocalizacao->SetDataSource(&cabecalho_.DS_Item_Servico);
  DBMemoLocalizacao->SetDataField("OBSERVACAO_LOCAL_BEM");
}

// Builds a second set of tax controls over the item's fields, with PIS and COFINS on separate
// pages. It needs TabSheetComplemento, and it creates the pages that construirComplementoOutros
// fills at the end.
void TF_Nota_Avulsa_Detalhe_Item::construirComplemento() {
  DBEdit46 = Campo(TabSheetComplemento, "DBEdit46", "CODIGO_NATUREZA_OPERACAO");
  B_CFOPComplemento = Botao(TabSheetComplemento, "B_CFOPComplemento");
  pcImpostosComplemento = Add<TPageControl>("pcImpostosComplemento", TabSheetComplemento);
  tsICMS = Pagina(*this, pcImpostosComplemento, "tsICMS", "ICMS");
  tsICMS_ST = Pagina(*this, pcImpostosComplemento, "tsICMS_ST", "ICMS ST");
  tsIPI = Pagina(*this, pcImpostosComplemento, "tsIPI", "IPI");
  tsPIS = Pagina(*this, pcImpostosComplemento, "tsPIS", "PIS");
  tsCOFINS = Pagina(*this, pcImpostosComplemento, "tsCOFINS", "COFINS");
  tsOutros = Pagina(*this, pcImpostosComplemento, "tsOutros", "Outros");
  // ExibeLayoutIVA keeps this page's tab hidden and makes the page active when the IVA layout is
  // wanted, so it is reached through code and not by clicking a tab.
  tsIVA = Pagina(*this, pcImpostosComplemento, "tsIVA", "IVA");
  TabSheetDifal = Pagina(*this, pcImpostosComplemento, "TabSheetDifal", "DIFAL");

  DBEdit47 = Campo(tsICMS, "DBEdit47", "CODIGO_SITUACAO_TRIBUTARIA");
  SpeedButton8 = Botao(tsICMS, "SpeedButton8");
  DBEdit21 = Campo(tsICMS, "DBEdit21", "ICMS");
  DBEdit30 = Campo(tsICMS, "DBEdit30", "REDUCAO_BASE_ICMS");
  DBEdit19 = Campo(tsICMS, "DBEdit19", "BASE_CALCULO_ICMS");
  DBEdit20 = Campo(tsICMS, "DBEdit20", "VALOR_ICMS_NFE");
  // Uses BASE_ICMS_MANUAL, the field of chkLiberadaBaseICMS, but is placed beside DBEdit19 and,
  // through ligarBases, unlocks that edit.
  chkLiberadaBaseICMS2 = Marca(tsICMS, "chkLiberadaBaseICMS2", "BASE_ICMS_MANUAL", DBEdit19);
  lblAliquotaDesoneracao = Rotulo(tsICMS, "lblAliquotaDesoneracao", "Alíq. Desoneração");
  edtAliquotaDesoneracao = Campo(tsICMS, "edtAliquotaDesoneracao", "ALIQUOTA_DESONERACAO");
  lblPercentualDesoneracao = Rotulo(tsICMS, "lblPercentualDesoneracao", "%");
  lblValorDesoneracao = Rotulo(tsICMS, "lblValorDesoneracao", "Valor Desoneração");
  edtValorDesoneracao = Campo(tsICMS, "edtValorDesoneracao", "VALOR_DESONERACAO");

  cxDBRadioGroup1 = Add<TDBRadioGroup>("cxDBRadioGroup1", tsICMS_ST);
  // Writes MODALIDADE_ICMS_ST, while cxDBRadioGroup2 on the ICMS page writes MODALIDADE_ICMS. The
  // choices are the same, but the two answers are kept apart.
  Modalidade(cxDBRadioGroup1, cabecalho_.DS_Item_Servico, "MODALIDADE_ICMS_ST");
  DBEdit22 = Campo(tsICMS_ST, "DBEdit22", "BASE_CALCULO_ICMS_ST");
  DBEdit41 = Campo(tsICMS_ST, "DBEdit41", "ALIQUOTA_ICMS_ST");
  DBEdit42 = Campo(tsICMS_ST, "DBEdit42", "REDUCAO_BASE_ICMS_ST");
  DBEdit23 = Campo(tsICMS_ST, "DBEdit23", "VALOR_ICMS_ST");
  construirComplementoOutros();
}

// Goes on from construirComplemento and relies on the pages made there. Its PIS and COFINS edits,
// unlike those on TabSheet2, have exit handlers that store the tax as base times rate.
void TF_Nota_Avulsa_Detalhe_Item::construirComplementoOutros() {
  DBEdit48 = Campo(tsIPI, "DBEdit48", "SITUACAO_TRIBUTARIA_IPI");
  SpeedButton9 = Botao(tsIPI, "SpeedButton9");
  DBEdit38 = Campo(tsIPI, "DBEdit38", "IPI");
  DBEdit37 = Campo(tsIPI, "DBEdit37", "BASE_CALCULO_IPI");
  DBEdit39 = Campo(tsIPI, "DBEdit39", "IPI_VALOR");
  DBEdit29 = Campo(tsPIS, "DBEdit29", "SITUACAO_TRIBUTARIA_PIS");
  b_situacao_pis = Botao(tsPIS, "b_situacao_pis");
  // Leaving this rate or the base below runs the PIS calculation in ligarBases: a base of 2000 at
  // 1.65 writes 33 to VALOR_PIS_NFE, which DBEdit33 shows.
  DBEdit32 = Campo(tsPIS, "DBEdit32", "ALIQUOTA_PERCENTUAL_PIS");
  DBEdit31 = Campo(tsPIS, "DBEdit31", "BASE_CALCULO_PIS");
  DBEdit33 = Campo(tsPIS, "DBEdit33", "VALOR_PIS_NFE");
  chkLiberadaBasePIS2 = Marca(tsPIS, "chkLiberadaBasePIS2", "BASE_PIS_MANUAL", DBEdit31);
  DBEdit40 = Campo(tsCOFINS, "DBEdit40", "SITUACAO_TRIBUTARIA_COFINS");
  b_situacao_cofins = Botao(tsCOFINS, "b_situacao_cofins");
  // COFINS works the same way with its own fields: a base of 2000 at 7.6 writes 152 to
  // VALOR_COFINS_NFE.
  DBEdit35 = Campo(tsCOFINS, "DBEdit35", "ALIQUOTA_PERCENTUAL_COFINS");
  DBEdit34 = Campo(tsCOFINS, "DBEdit34", "BASE_CALCULO_COFINS");
  DBEdit36 = Campo(tsCOFINS, "DBEdit36", "VALOR_COFINS_NFE");
  chkLiberadaBaseCofins2 = Marca(tsCOFINS, "chkLiberadaBaseCofins2", "BASE_COFINS_MANUAL", DBEdit34);
  DBEditINSS2 = Campo(tsOutros, "DBEditINSS2", "INSS");
  DBEditIRRF2 = Campo(tsOutros, "DBEditIRRF2", "IRRF");
  DBEditISS2 = Campo(tsOutros, "DBEditISS2", "ISS");

  // The IVA page has no code field of its own: the rubro is kept in CODIGO_SITUACAO_TRIBUTARIA,
  // and edtRubroExit checks it and fills the description shown by DBTextRubro.
  edtRubro = Campo(tsIVA, "edtRubro", "CODIGO_SITUACAO_TRIBUTARIA");
  btnRubro = Botao(tsIVA, "btnRubro");
  DBTextRubro = Texto(tsIVA, "DBTextRubro", "DESCRICAO_SITUACAO_TRIBUTARIA");
  edtInciso = Campo(tsIVA, "edtInciso", "IVA_INCISO");
  // Rate, base and value of the IVA are stored in the ICMS fields. Code that reads ICMS,
  // BASE_CALCULO_ICMS or VALOR_ICMS_NFE therefore gets IVA figures for items entered in this
  // layout.
  edtAliquota = Campo(tsIVA, "edtAliquota", "ICMS");
  edtBaseCalculo = Campo(tsIVA, "edtBaseCalculo", "BASE_CALCULO_ICMS");
  edtValorImposto = Campo(tsIVA, "edtValorImposto", "VALOR_ICMS_NFE");

  Db_BaseCalcUFTermino2 = Campo(TabSheetDifal, "Db_BaseCalcUFTermino2", "BASE_CALCULO_ICMS_UF_DESTINO");
  DBEditAliqInterna2 = Campo(TabSheetDifal, "DBEditAliqInterna2", "ALIQ_ICMS_INTERNA_UF_DESTINO");
  DBEditAliqReducao2 = Campo(TabSheetDifal, "DBEditAliqReducao2", "ALIQ_INT_REDUCAO_DEST_DIFAL");
  DBEditAliqInter2 = Campo(TabSheetDifal, "DBEditAliqInter2", "ALIQUOTA_ICMS_INTER");
  DBEditPartilha2 = Campo(TabSheetDifal, "DBEditPartilha2", "PERCENTUAL_ICMS_INTER_PART");
  DBEditFCP2 = Campo(TabSheetDifal, "DBEditFCP2", "PERCENTUAL_COMBATE_POBREZA");
  DBEditValorFCP2 = Campo(TabSheetDifal, "DBEditValorFCP2", "VALOR_COMBATE_POBREZA");
  DBEditValorDestino2 = Campo(TabSheetDifal, "DBEditValorDestino2", "VALOR_ICMS_INTER_UF_DESTINO");
  DBEditValorRemetente2 = Campo(TabSheetDifal, "DBEditValorRemetente2", "VALOR_ICMS_INTER_UF_REM");
  btnCalculoDifal2 = Calcular(*this, TabSheetDifal, "btnCalculoDifal2");
}

// Gives the queries their names and statements and joins them to their data sources. Nothing is
// opened here, so no data is read until later code opens a query.
void TF_Nota_Avulsa_Detalhe_Item::construirDados() {
  Q_ConfigKorva.Name = "Q_ConfigKorva";
  Q_ConfigKorva.SQL.SetText(kSqlItemConfigKorva);
  Q_Entidade.Name = "Q_Entidade";
  Q_Entidade.SQL.SetText(kSqlItemEntidade);
  // The entity of the note being edited.
  Q_Entidade.BeforeOpen = [this](data::DataSet&) {
    // The codes are read at the moment of opening. If the note's client or supplier changes,
    // Q_Entidade must be closed and opened again to follow it.
    Q_Entidade.ParamByName("CODIGO_CLIENTE").SetValue(nota().FieldByName("CODIGO_CLIENTE").Value());
    Q_Entidade.ParamByName("CODIGO_FORNECEDOR").SetValue(nota().FieldByName("CODIGO_FORNECEDOR").Value());
  };
  Q_ImpostosNotaComplemento.Name = "Q_ImpostosNotaComplemento";
  Q_ImpostosNotaComplemento.SQL.SetText(kSqlImpostosNotaComplemento);
  Q_parametros_pis_cofins.Name = "Q_parametros_pis_cofins";
  Q_parametros_pis_cofins.SQL.SetText(kSqlParametrosPisCofins);
  Q_ICMSST.Name = "Q_ICMSST";
  Q_ICMSST.SQL.SetText(kSqlFormatoIcmsStRetido);
  // Completes the binding of cxFormato, whose list reads CODIGO and DESCRICAO; the query's
  // statement has to return both columns.
  DS_ICMSST.SetDataSet(&Q_ICMSST);

  Q_Bens.Name = "Q_Bens";
  Q_Bens.SQL.SetText(kSqlBens);
  UPD_Bens.Name = "UPD_Bens";
  // Goods are added or removed but not altered, so there is an insert and a delete statement and
  // none for modification.
  UPD_Bens.InsertSQL.SetText(kSqlInsereBem);
  UPD_Bens.DeleteSQL.SetText(kSqlExcluiBem);
  Q_Bens.SetUpdateObject(&UPD_Bens);
  // With cached updates, changes to the list stay in memory until they are applied, and the update
  // object supplies the statements that write them. Closing the query without applying them loses
  // the changes.
  Q_Bens.SetCachedUpdates(true);
  DS_Bens.SetDataSet(&Q_Bens);

  Q_ItemExportacao.Name = "Q_ItemExportacao";
  Q_ItemExportacao.SQL.SetText(kSqlItemExportacao);
  Upd_ItemExportacao.Name = "Upd_ItemExportacao";
  Upd_ItemExportacao.InsertSQL.SetText(kSqlInsereItemExportacao);
  // Unlike the goods, an export reference can also be altered, so this update object has a modify
  // statement as well.
  Upd_ItemExportacao.ModifySQL.SetText(kSqlAlteraItemExportacao);
  Upd_ItemExportacao.DeleteSQL.SetText(kSqlExcluiItemExportacao);
  Q_ItemExportacao.SetUpdateObject(&Upd_ItemExportacao);
  Q_ItemExportacao.SetCachedUpdates(true);
  DS_ItemExportacao.SetDataSet(&Q_ItemExportacao);

  // The outgoing-note references repeat the arrangement of Q_ItemExportacao, with their own
  // select, insert and modify statements. Their changes are cached separately, so applying one
  // query's updates does not write the other's.
  Q_ItemExportacaoSaida.Name = "Q_ItemExportacaoSaida";
  Q_ItemExportacaoSaida.SQL.SetText(kSqlItemExportacaoSaida);
  upt_ItemExportacaoSaida.Name = "upt_ItemExportacaoSaida";
  upt_ItemExportacaoSaida.InsertSQL.SetText(kSqlInsereItemExportacaoSaida);
  upt_ItemExportacaoSaida.ModifySQL.SetText(kSqlAlteraItemExportacaoSaida);
  // Removal uses the same statement as the entry-note references, so a change to
  // kSqlExcluiItemExportacao affects both lists, and both queries must supply the parameters it
  // names.
  upt_ItemExportacaoSaida.DeleteSQL.SetText(kSqlExcluiItemExportacao);
  Q_ItemExportacaoSaida.SetUpdateObject(&upt_ItemExportacaoSaida);
  Q_ItemExportacaoSaida.SetCachedUpdates(true);
  ds_ItemExportacaoSaida.SetDataSet(&Q_ItemExportacaoSaida);
}

}  // namespace korva::invoicing
