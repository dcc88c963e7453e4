// The service-note item editor: its controls, page by page, bound to the note detail's service-
// item data source, the data sets it owns, and its handlers.
#include "notes/detalhe/f_notas_fiscais_detalhe.h"
#include "notes/itens/controles_dados_item.h"
#include "notes/itens/f_notas_fiscais_avulsas_itens_detalhe.h"
#include "notes/itens/regras_tributacao_item.h"
#include "platform/ui/form_classes.h"

namespace korva::notes {

namespace {

// Locked by the form: disabled in the menu colour.
void Trava(TControl* controle) {
  // Only Enabled and Color change here. Habilita sets the same two properties, so a control locked
  // while the form is built can be opened later without further clean-up.
  controle->Enabled = false;
  controle->Color = clMenu;
}

}  // namespace

// The second name is the type of the constructor's extra argument: the editor can't be built
// without the detail form whose data it edits.
KORVA_REGISTER_FORM_ON(TF_NotasFiscaisAvulsasItensDetalhe, TF_NotasFiscaisDetalhe);

// The build order matters. construirItem creates the tab pages that construirImpostos uses as
// parents, and ligarEventos dereferences the controls of both, so it comes after them.
// FirstTabField is set at the end because DBEditNCM has no value before construirItem; the NCM is
// the first edit that construirItem leaves unlocked. The detail form is kept by reference and must
// outlive this editor.
TF_NotasFiscaisAvulsasItensDetalhe::TF_NotasFiscaisAvulsasItensDetalhe(TComponent* owner,
                                                                       TF_NotasFiscaisDetalhe& detalhe)
    : TF_DetailGrid5(owner), detalhe_(detalhe) {
  construirItem();
  construirImpostos();
  ligarEventos();
  FormCreate(this);
  FirstTabField = DBEditNCM;
}

// Called directly by the constructor, once construirImpostos has named qryDief and tied dsDief to
// it. Only the text is set here; configurarDief later hands the query over together with the
// values that the choice depends on.
void TF_NotasFiscaisAvulsasItensDetalhe::FormCreate(TObject* /*Sender*/) {
  // The DIEF choice is built from the operation, the nature type and the ST value.
  qryDief.SQL.SetText(kSqlOperacoesDief);
}

// Builds the part above the tax pages and then the pages themselves, still empty. The controls are
// bound to the detail form's service-item source, so an edit here changes the detail's current row
// directly and there is no copy to write back.
void TF_NotasFiscaisAvulsasItensDetalhe::construirItem() {
  Caption = "Detalhes Item Saída - Serviços";
  Width = 666;
  // The item is corrected, never added here.
  B_Novo->Visible = false;
  Novo1->Enabled = false;
  Novo1->Visible = false;
  // The source belongs to the detail form and the controls are given its address, so it has to
  // stay alive as long as they do.
  data::DataSource& fonte = detalhe_.DS_Item_Servico;
  const auto campo = [this, &fonte](TComponent* parent, const std::string& name, const std::string& field,
                                    const std::string& caption) {
    // The parent comes first in the lambda and last in CampoRotulado. A null parent is passed for
    // the fields that belong to no tab page.
    return CampoRotulado(*this, fonte, name, field, caption, parent);
  };

  DBRadioGroupTipo = Add<TDBRadioGroup>("DBRadioGroupTipo");
  DBRadioGroupTipo->Caption = "Tipo";
  // Items and Values pair up by position, and FormShow indexes its own column list with the same
  // position. TIPO "S" selects index 1, which gives the caption "Serviço" and the column
  // CODIGO_MATERIAL. A new or moved type has to change in the three lists together.
  for (const char* tipo : {"Produto", "Serviço", "Matéria - Prima"}) DBRadioGroupTipo->Items.Add(tipo);
  for (const char* valor : {"P", "S", "M"}) DBRadioGroupTipo->Values.Add(valor);
  DBRadioGroupTipo->SetDataSource(&fonte);
  DBRadioGroupTipo->SetDataField("TIPO");
  // The type is shown but can't be changed by the user. FormShow picks the column behind DBEdit9
  // once, from the type it finds, so a type changed during editing would leave the code edit on
  // the old column.
  DBRadioGroupTipo->Enabled = false;
  LabelProduto = Add<TLabel>("LabelProduto");
  LabelProduto->Caption = "Produto";
  // CODIGO_PRODUTO is only the starting column, since FormShow rebinds this edit by item type. The
  // caption is left empty because LabelProduto carries the text, which changes with the type as
  // well.
  DBEdit9 = campo(nullptr, "DBEdit9", "CODIGO_PRODUTO", "");
  LabelProduto->FocusControl = DBEdit9;
  b_produto = BotaoPesquisa(*this, nullptr, "b_produto");
  DBMemoDescricao = Add<TDBMemo>("DBMemoDescricao");
  DBMemoDescricao->SetDataSource(&fonte);
  DBMemoDescricao->SetDataField("DESCRICAO");
  // The hint goes with FormKeyPress, which drops a plain Enter in a memo.
  DBMemoDescricao->Hint = "Para mudar de linha pressione as teclas <Ctrl> + <Enter>";
  DBMemoDescricao->ShowHint = true;
  DBEdit11 = campo(nullptr, "DBEdit11", "CODIGO_UNIDADE_MEDIDA", "Unidade");
  b_unidade = BotaoPesquisa(*this, nullptr, "b_unidade");
  DBTextUnidade = TextoDeDados(*this, fonte, "DBTextUnidade", "UNIDADE_MEDIDA");
  DBEdit2 = campo(nullptr, "DBEdit2", "QUANTIDADE", "Quantidade");
  DBEdit3 = campo(nullptr, "DBEdit3", "PESO", "Peso");
  DBEdit7 = campo(nullptr, "DBEdit7", "VALOR_UNITARIO", "Valor Unitário");
  DBEdit12 = campo(nullptr, "DBEdit12", "DESCONTO_PERCENTUAL", "Desconto %");
  DBEdit17 = campo(nullptr, "DBEdit17", "DESCONTO_VALOR", "Desconto Valor");
  Add<TLabel>("LabelValorTotal")->Caption = "Valor Total";
  DBTextValorTotal = TextoDeDados(*this, fonte, "DBTextValorTotal", "VALOR_TOTAL");
  // What was sold, how much of it and at what price starts locked, while the NCM, the CFOP and
  // most tax fields stay open. The search buttons are in the list too, because the F3 shortcut set
  // in ligarEventos looks at the button's Enabled and not at the edit's. The casts give the braced
  // list one element type; without them the mixed pointer classes would not compile.
  for (TControl* c : {static_cast<TControl*>(DBEdit9), static_cast<TControl*>(b_produto),
                      static_cast<TControl*>(DBMemoDescricao), static_cast<TControl*>(DBEdit11),
                      static_cast<TControl*>(b_unidade), static_cast<TControl*>(DBEdit2),
                      static_cast<TControl*>(DBEdit3), static_cast<TControl*>(DBEdit7),
                      static_cast<TControl*>(DBEdit12), static_cast<TControl*>(DBEdit17)})
    Trava(c);
  DBEditNCM = campo(nullptr, "DBEditNCM", "CODIGO_NCM", "NCM");
  // An NCM code has eight digits, so the control stops longer input before it reaches the field.
  DBEditNCM->MaxLength = 8;

  DBEdit15 = campo(nullptr, "DBEdit15", "CODIGO_NATUREZA_OPERACAO", "Natureza Operação");
  b_natureza = BotaoPesquisa(*this, nullptr, "b_natureza");
  DBTextNatureza = TextoDeDados(*this, fonte, "DBTextNatureza", "DESCRICAO_NATUREZA_OPERACAO");
  // The pages must exist before construirImpostos runs, as it passes them as parents. FormShow
  // selects the ICMS page each time the editor is shown.
  PageControl1 = Add<TPageControl>("PageControl1");
  TabICMS = AbaItem(*this, PageControl1, "TabICMS", "ICMS");
  TabICMSST = AbaItem(*this, PageControl1, "TabICMSST", "ICMS ST");
  TabIPI = AbaItem(*this, PageControl1, "TabIPI", "IPI");
  TabPISCOFINS = AbaItem(*this, PageControl1, "TabPISCOFINS", "PIS/COFINS");
  TabOutros = AbaItem(*this, PageControl1, "TabOutros", "Outros Impostos");
  TabDIFAL = AbaItem(*this, PageControl1, "TabDIFAL", "DIFAL");
}

// Fills the pages made by construirItem and prepares the two queries behind the DIFAL calculation
// and the DIEF list. What is locked or hidden here is only the starting state:
// ExibeTributacaoMonofasica and HabilitaCamposMonofasicos adjust the ICMS page for each item.
void TF_NotasFiscaisAvulsasItensDetalhe::construirImpostos() {
  data::DataSource& fonte = detalhe_.DS_Item_Servico;
  const auto campo = [this, &fonte](TComponent* parent, const std::string& name, const std::string& field,
                                    const std::string& caption) {
    return CampoRotulado(*this, fonte, name, field, caption, parent);
  };
  const auto rotulo = [this](TComponent* parent, const std::string& name, const std::string& caption) {
    // Used where the label is needed apart from its edit, mostly because its text changes while
    // the form is open. The matching edits are then created with an empty caption, so that no
    // second label appears.
    TLabel* label = Add<TLabel>(name, parent);
    label->Caption = caption;
    return label;
  };

  DBEdit47 = campo(TabICMS, "DBEdit47", "CODIGO_SITUACAO_TRIBUTARIA", "Situação Tributária");
  SpeedButton8 = BotaoPesquisa(*this, TabICMS, "SpeedButton8");
  DBTextSituacaoICMS = TextoDeDados(*this, fonte, "DBTextSituacaoICMS", "DESCRICAO_SITUACAO_TRIBUTARIA", TabICMS);
  // 439 is the width without the monophasic panel. ExibeTributacaoMonofasica switches between this
  // number and 193, so a change here has to be repeated there.
  DBTextSituacaoICMS->Width = 439;
  DBRadioGroupModalidadeICMS = ModalidadePauta(*this, TabICMS, fonte, "DBRadioGroupModalidadeICMS", "MODALIDADE_ICMS",
                                          "Base ICMS calculada com Pauta");
  Trava(DBRadioGroupModalidadeICMS);
  LabelBaseICMS = rotulo(TabICMS, "LabelBaseICMS", "Base Cálculo");
  // The list holds the normal caption and the one for monophasic tax, where the amount comes from
  // a value per unit (ad rem) and not from a percentage. The rate and value labels below follow
  // the same scheme.
  LabelBaseICMS->OtherCaptions = {"Base Cálculo", "Base ICMS Monofásico"};
  DBEdit19 = campo(TabICMS, "DBEdit19", "BASE_CALCULO_ICMS", "");
  // Base and value start locked while the rate between them stays open. ligarEventos still gives
  // this edit an exit handler, which takes effect if the field is enabled.
  Trava(DBEdit19);
  LabelAliquotaICMS = rotulo(TabICMS, "LabelAliquotaICMS", "Aliq.");
  LabelAliquotaICMS->OtherCaptions = {"Aliq.", "Valor ad rem"};
  DBEdit21 = campo(TabICMS, "DBEdit21", "ALIQUOTA_ICMS_NFE", "");
  LabelPercentualICMS = rotulo(TabICMS, "LabelPercentualICMS", "%");
  LabelPercentualICMS->OtherCaptions = {"%"};
  DBEdit30 = campo(TabICMS, "DBEdit30", "REDUCAO_BASE_ICMS", "Aliq. Redução");
  LabelValorICMS = rotulo(TabICMS, "LabelValorICMS", "Valor Imposto");
  LabelValorICMS->OtherCaptions = {"Valor Imposto", "Valor ICMS"};
  DBEdit20 = campo(TabICMS, "DBEdit20", "VALOR_ICMS_NFE", "");
  Trava(DBEdit20);
  DBEditdiferido = campo(TabICMS, "DBEditdiferido", "ICMS_DIFERIDO", "ICMS Diferido");
  edtAliquotaDesoneracao = campo(TabICMS, "edtAliquotaDesoneracao", "ALIQUOTA_DESONERACAO", "Alíquota Desoneração");
  edtValorDesoneracao = campo(TabICMS, "edtValorDesoneracao", "VALOR_DESONERACAO", "Valor Desoneração");
  Pn_TributacaoMonofasica = Add<TPanel>("Pn_TributacaoMonofasica", TabICMS);
  Pn_TributacaoMonofasica->Caption = "Tributação Monofásica";
  // The panel's visibility is also state: CaminhoMonofasico reads it to decide whether the row
  // follows the monophasic path. It starts hidden and ExibeTributacaoMonofasica shows it for
  // products under that regime.
  Pn_TributacaoMonofasica->Visible = false;
  TGroupBox* retencao = Add<TGroupBox>("GroupBoxRetencao", Pn_TributacaoMonofasica);
  retencao->Caption = "ICMS sujeito a Retenção";
  BEdt_qBCMonoReten = campo(retencao, "BEdt_qBCMonoReten", "QBCMONORETEN", "Base Cálculo");
  BEdt_adRemICMSReten = campo(retencao, "BEdt_adRemICMSReten", "ADREMICMSRETEN", "Valor ad rem");
  Edt_vICMSMonoReten = campo(retencao, "Edt_vICMSMonoReten", "VICMSMONORETEN", "Valor ICMS");
  TGroupBox* retido = Add<TGroupBox>("GroupBoxRetido", Pn_TributacaoMonofasica);
  retido->Caption = "ICMS Retido Anteriormente";
  Edt_qBCMonoRet = campo(retido, "Edt_qBCMonoRet", "QBCMONORET", "Base Cálculo");
  Edt_adRemICMSRet = campo(retido, "Edt_adRemICMSRet", "ADREMICMSRET", "Valor ad rem");
  Edt_vICMSMonoRet = campo(retido, "Edt_vICMSMonoRet", "VICMSMONORET", "Valor ICMS");
  // These six start locked; HabilitaCamposMonofasicos passes them on with the row's tax situation
  // to settle which of them open.
  for (TDBEdit* edit : {BEdt_qBCMonoReten, BEdt_adRemICMSReten, Edt_vICMSMonoReten, Edt_qBCMonoRet, Edt_adRemICMSRet,
                        Edt_vICMSMonoRet})
    Trava(edit);

  DBRadioGroupModalidadeST = ModalidadePauta(*this, TabICMSST, fonte, "DBRadioGroupModalidadeST", "MODALIDADE_ICMS_ST",
                                        "Base ICMS ST calculada com Pauta");
  DBEdit22 = campo(TabICMSST, "DBEdit22", "BASE_CALCULO_ICMS_ST", "Base Cálculo");
  DBEdit41 = campo(TabICMSST, "DBEdit41", "ALIQUOTA_ICMS_ST", "Aliq.");
  DBEdit42 = campo(TabICMSST, "DBEdit42", "REDUCAO_BASE_ICMS_ST", "Aliq. Redução");
  DBEdit43 = campo(TabICMSST, "DBEdit43", "VALOR_ICMS_ST", "Valor Imposto");
  rotulo(TabICMSST, "LabelOperacaoDief", "Operação DIEF");
  cbOperacaoDief = Add<TDBLookupComboBox>("cbOperacaoDief", TabICMSST);
  cbOperacaoDief->SetDataSource(&fonte);
  cbOperacaoDief->SetDataField("OPERACAO_ST_DIEF");
  // The list source is a member that gets its data set at the end of this method. The combo stores
  // CODIGO in the item's OPERACAO_ST_DIEF and shows DESCRITIVO.
  cbOperacaoDief->ListSource = &dsDief;
  cbOperacaoDief->KeyField = "CODIGO";
  cbOperacaoDief->ListField = "DESCRITIVO";
  cbOperacaoDief->TabStop = true;

  DBEdit8 = campo(TabIPI, "DBEdit8", "SITUACAO_TRIBUTARIA_IPI", "Situação Tributária");
  b_situacao_ipi = BotaoPesquisa(*this, TabIPI, "b_situacao_ipi");
  DBTextSituacaoIPI = TextoDeDados(*this, fonte, "DBTextSituacaoIPI", "DESCRICAO_SITUACAO_IPI", TabIPI);
  DBEditBaseIPI = campo(TabIPI, "DBEditBaseIPI", "BASE_CALCULO_IPI", "Base Cálculo");
  DBEditAliquotaIPI = campo(TabIPI, "DBEditAliquotaIPI", "ALIQUOTA_IPI_NFE", "Aliq.");
  DBEditValorIPI = campo(TabIPI, "DBEditValorIPI", "VALOR_IPI_NFE", "Valor Imposto");
  // The whole IPI page starts locked, its search button included, so F3 in the situation edit does
  // nothing until that button is enabled.
  for (TControl* c : {static_cast<TControl*>(DBEdit8), static_cast<TControl*>(b_situacao_ipi),
                      static_cast<TControl*>(DBEditBaseIPI), static_cast<TControl*>(DBEditAliquotaIPI),
                      static_cast<TControl*>(DBEditValorIPI)})
    Trava(c);

  DBEdit29 = campo(TabPISCOFINS, "DBEdit29", "SITUACAO_TRIBUTARIA_PIS", "Situação Tributária");
  b_situacao_pis = BotaoPesquisa(*this, TabPISCOFINS, "b_situacao_pis");
  DBTextSituacaoPIS = TextoDeDados(*this, fonte, "DBTextSituacaoPIS", "DESCRICAO_SITUACAO_PIS", TabPISCOFINS);
  DBEdit31 = campo(TabPISCOFINS, "DBEdit31", "BASE_CALCULO_PIS", "Base Cálculo PIS");
  DBEdit32 = campo(TabPISCOFINS, "DBEdit32", "ALIQUOTA_PERCENTUAL_PIS", "Alíquota PIS");
  DBEditValorPIS = campo(TabPISCOFINS, "DBEditValorPIS", "VALOR_PIS_NFE", "Valor PIS");
  DBEdit6 = campo(TabPISCOFINS, "DBEdit6", "BASE_CALCULO_COFINS", "Base Cálculo COFINS");
  DBEdit35 = campo(TabPISCOFINS, "DBEdit35", "ALIQUOTA_PERCENTUAL_COFINS", "Alíquota COFINS");
  DBEditValorCOFINS = campo(TabPISCOFINS, "DBEditValorCOFINS", "VALOR_COFINS_NFE", "Valor COFINS");
  edtNaturezaReceita = campo(TabPISCOFINS, "edtNaturezaReceita", "CODIGO_NATUREZA_RECEITA", "Natureza Receita");
  btnNaturezaReceita = BotaoPesquisa(*this, TabPISCOFINS, "btnNaturezaReceita");
  DBTextNaturezaReceita =
      TextoDeDados(*this, fonte, "DBTextNaturezaReceita", "DESCRICAO_NATUREZA_RECEITA_PC", TabPISCOFINS);

  DBEditINSS = campo(TabOutros, "DBEditINSS", "INSS", "INSS %");
  DBEditIRRF = campo(TabOutros, "DBEditIRRF", "IRRF", "IRRF %");
  DBEditISS = campo(TabOutros, "DBEditISS", "ISS", "ISS %");

  DBEditBaseDestino = campo(TabDIFAL, "DBEditBaseDestino", "BASE_CALCULO_ICMS_UF_DESTINO", "Base Calc. UF Término");
  DBEditAliquotaDestino =
      campo(TabDIFAL, "DBEditAliquotaDestino", "ALIQ_ICMS_INTERNA_UF_DESTINO", "Aliquota UF Término");
  DBEditValorInicio = campo(TabDIFAL, "DBEditValorInicio", "VALOR_ICMS_INTER_UF_REM", "Valor ICMS Início");
  DBEditReducaoDestino =
      campo(TabDIFAL, "DBEditReducaoDestino", "ALIQ_INT_REDUCAO_DEST_DIFAL", "Aliquota Redução UF Término");
  DBEditPartilha = campo(TabDIFAL, "DBEditPartilha", "PERCENTUAL_ICMS_INTER_PART", "Percentual Partilha");
  DBEditValorTermino = campo(TabDIFAL, "DBEditValorTermino", "VALOR_ICMS_INTER_UF_DESTINO", "Valor ICMS Término");
  DBEditCombatePobreza =
      campo(TabDIFAL, "DBEditCombatePobreza", "PERCENTUAL_COMBATE_POBREZA", "Percentual Combate Pobreza");
  DBEditValorPobreza = campo(TabDIFAL, "DBEditValorPobreza", "VALOR_COMBATE_POBREZA", "Valor Combate Pobreza");
  DBEditAliquotaInter = campo(TabDIFAL, "DBEditAliquotaInter", "ALIQUOTA_ICMS_INTER", "");
  // Bound to the item's interstate rate but neither visible nor editable, so the page shows no
  // trace of it and the empty caption is enough.
  DBEditAliquotaInter->Visible = false;
  Trava(DBEditAliquotaInter);
  btnCalculoDifal1 = Add<TButton>("btnCalculoDifal1", TabDIFAL);
  btnCalculoDifal1->Caption = "Calcular";
  btnCalculoDifal1->TabStop = true;

  // Only the text is set. FormShow fills the client and supplier parameters and opens the query,
  // and btnCalculoDifal1Click then passes it to the calculation.
  Q_Entidade.Name = "Q_Entidade";
  Q_Entidade.SQL.SetText(kSqlEntidadeDifal);
  qryDief.Name = "qryDief";
  // cbOperacaoDief already points to dsDief, so this link completes the chain from combo to source
  // to query.
  dsDief.SetDataSet(&qryDief);
}

void TF_NotasFiscaisAvulsasItensDetalhe::FormKeyPress(TObject* Sender, char& Key) {
  // Read before the base handler runs: if that handler moves the focus on Enter, ActiveControl
  // would afterwards name the next control and the memo would go unnoticed.
  const bool noMemo = dynamic_cast<TCustomMemo*>(ActiveControl()) != nullptr;
  // Key is passed by reference, so the base class may already have cleared it; the test below then
  // simply doesn't match. Ctrl+Enter reaches the form as character 10 and not 13, which is why it
  // still breaks the line.
  TF_DetailGrid5::FormKeyPress(Sender, Key);
  // Enter typed in a memo is dropped: the description keeps one line unless the user presses
  // Ctrl+Enter.
  if (Key == 13 && noMemo) Key = 0;
}

// Runs after both build methods, because each assignment dereferences a control. The lambdas keep
// plain pointers to the form and its buttons and rely on both living as long as the edits.
void TF_NotasFiscaisAvulsasItensDetalhe::ligarEventos() {
  using F = TF_NotasFiscaisAvulsasItensDetalhe;
  // Takes a pointer to a member function, so one helper serves all exit handlers with the usual
  // signature. The method pointer is captured by value because the stored lambda outlives this
  // call.
  const auto saida = [this](TDBEdit* edit, void (F::*metodo)(TObject*)) {
    edit->OnExit = [this, metodo](TObject* sender) { (this->*metodo)(sender); };
  };
  const auto entrada = [this](TDBEdit* edit, void (F::*metodo)(TObject*)) {
    edit->OnEnter = [this, metodo](TObject* sender) { (this->*metodo)(sender); };
  };
  // F3 in a code edit clicks its search button.
  const auto f3 = [](TDBEdit* edit, TSpeedButton* botao) {
    // The Enabled test keeps a locked field locked: without it F3 could still start the search for
    // an item that may not be changed. The button's OnClick is looked up when the key is pressed,
    // so it may be assigned after this call.
    edit->OnKeyDown = [botao](TObject*, Word& Key, TShiftState) {
      if (Key == VK_F3 && botao->Enabled) botao->Click();
    };
  };
  saida(DBEdit9, &F::DBEdit9Exit);
  f3(DBEdit9, b_produto);
  b_produto->OnClick = [this](TObject* s) { b_produtoClick(s); };
  b_unidade->OnClick = [this](TObject* s) { b_unidadeClick(s); };
  f3(DBEdit11, b_unidade);
  saida(DBEdit11, &F::DBEdit11Exit);
  // Quantity, weight, price and both discounts feed the same total, so leaving one of them
  // recomputes it whole. Valor_Total itself checks that the row is being edited.
  for (TDBEdit* edit : {DBEdit2, DBEdit3, DBEdit7, DBEdit12, DBEdit17})
    edit->OnExit = [this](TObject*) { Valor_Total(); };

  saida(DBEdit15, &F::DBEdit15Exit);
  b_natureza->OnClick = [this](TObject* s) { b_naturezaClick(s); };
  f3(DBEdit15, b_natureza);

  entrada(DBEdit47, &F::DBEdit47Enter);
  saida(DBEdit47, &F::DBEdit47Exit);
  SpeedButton8->OnClick = [this](TObject* s) { SpeedButton8Click(s); };
  f3(DBEdit47, SpeedButton8);
  saida(DBEdit19, &F::DBEdit19Exit);
  saida(DBEdit21, &F::DBEdit21Exit);
  saida(DBEditdiferido, &F::DBEditdiferidoExit);
  entrada(DBEdit30, &F::DBEdit30Enter);
  saida(DBEdit30, &F::DBEdit30Exit);
  // Enter and exit work as a pair here and on the two ad rem edits below: enter remembers the
  // value, and exit recalculates only if it has changed. Without the enter half, exit would
  // compare with the value of an earlier visit.
  entrada(edtAliquotaDesoneracao, &F::edtAliquotaDesoneracaoEnter);
  saida(edtAliquotaDesoneracao, &F::edtAliquotaDesoneracaoExit);
  entrada(BEdt_adRemICMSReten, &F::BEdt_adRemICMSRetenEnter);
  saida(BEdt_adRemICMSReten, &F::BEdt_adRemICMSRetenExit);
  entrada(Edt_adRemICMSRet, &F::Edt_adRemICMSRetEnter);
  saida(Edt_adRemICMSRet, &F::Edt_adRemICMSRetExit);
  // The ST value follows its base, rate and reduction.
  for (TDBEdit* edit : {DBEdit22, DBEdit41, DBEdit42}) saida(edit, &F::DBEdit41Exit);

  entrada(DBEdit29, &F::DBEdit29Enter);
  saida(DBEdit29, &F::DBEdit29Exit);
  b_situacao_pis->OnClick = [this](TObject* s) { b_situacao_pisClick(s); };
  f3(DBEdit29, b_situacao_pis);
  saida(DBEdit31, &F::DBEdit31Exit);
  saida(DBEdit32, &F::DBEdit32Exit);
  saida(DBEdit6, &F::DBEdit6Exit);
  saida(DBEdit35, &F::DBEdit35Exit);
  saida(edtNaturezaReceita, &F::edtNaturezaReceitaExit);
  btnNaturezaReceita->OnClick = [this](TObject* s) { btnNaturezaReceitaClick(s); };
  f3(edtNaturezaReceita, btnNaturezaReceita);

  entrada(DBEdit8, &F::DBEdit8Enter);
  saida(DBEdit8, &F::DBEdit8Exit);
  b_situacao_ipi->OnClick = [this](TObject* s) { b_situacao_ipiClick(s); };
  f3(DBEdit8, b_situacao_ipi);

  btnCalculoDifal1->OnClick = [this](TObject* s) { btnCalculoDifal1Click(s); };
  // Showing the DIFAL page puts the focus on its base.
  PageControl1->OnChange = [this](TObject*) {
    // The event comes for a change to whichever page, so the active one is tested. Foca then skips
    // the edit if it can't take the focus.
    if (PageControl1->ActivePage() == TabDIFAL) Foca(DBEditBaseDestino);
  };
}

}  // namespace korva::notes
