// The sales-note item editor: its controls, page by page, bound to the note detail's item data
// source, and the data sets it owns.
#include "notes/detalhe/f_notas_fiscais_detalhe.h"
#include "notes/itens/controles_dados_item.h"
#include "notes/itens/f_notas_fiscais_faturamento_itens_detalhe.h"
#include "notes/itens/regras_tributacao_item.h"

namespace korva::notes {

namespace {

// Creates the editor's controls and search buttons, gives its queries their SQL and connects the
// events. The bound controls share the note detail's DS_Item_Saida, so what the user types goes to
// the item row the detail holds, and the handlers work on that same row. construirItem has to run
// before the page builders, since it creates the tabs they use as parents, and ligarEventos after
// them all, since it uses the finished controls. construirDados prepares the data sets without
// opening them.
constexpr const char* kSqlItemLote = R"(/*PRG# 6753*/
SELECT *
  FROM korva_ven.Item_Saida_Produto_Lote
 WHERE id_item_saida_produto = :id_item_saida_produto)";

// The state comes back under the alias uf_cliente_fornecedor, so code reading Q_UF must ask for
// that name and not for uf.
constexpr const char* kSqlUF = R"(/*PRG# 6753*/
SELECT uf uf_cliente_fornecedor
  FROM korva_mat.nota_saida
 WHERE sequencial_nota_saida = :sequencial_nota_saida)";

// The first SELECT adds an entry without a code, and its ordem 0 sorts it ahead of the view's
// rows, which carry 1 and then follow by code. TO_NUMBER keeps the NULL numeric so that the column
// matches the view's codes in the union.
constexpr const char* kSqlFormato = R"(/*PRG# 6753*/
SELECT TO_NUMBER(NULL) codigo, '' descricao, 0 ordem
  FROM DUAL
UNION ALL
SELECT codigo, descricao, 1 ordem
  FROM korva_fis.VW_FORMATO_ICMS_ST_RETIDO
 ORDER BY 3, 1)";

// A free function, so it needs the form passed in; the returned group then serves as the parent of
// the edits placed inside it.
TGroupBox* Grupo(TForm& form, TWinControl* parent, const std::string& name, const std::string& caption) {
  TGroupBox* grupo = form.Add<TGroupBox>(name, parent);
  grupo->Caption = caption;
  return grupo;
}

// Read-only means disabled in the form and never enabled by code.
void SomenteLeitura(TControl* controle) {
  controle->Enabled = false;
  // Replaces the clWindow colour that Campo sets, so it has to be called after Campo. In the
  // reverse order a disabled edit would look open for typing.
  controle->Color = clMenu;
}

}  // namespace

// Builds an edit bound to one column of the item row, in the tab order and with the colour of an
// open edit. Callers that want it locked change it afterwards.
TDBEdit* TF_NotasFiscaisFaturamentoItensDetalhe::Campo(TWinControl* parent, const std::string& name,
                                                       const std::string& field, const std::string& caption) {
  // The label's name derives from the edit's: "DBEdit2" gets "LabelDBEdit2". An empty caption
  // creates no label, which suits edits whose label is made separately or that are hidden.
  if (!caption.empty()) Rotulo(parent, "Label" + name, caption);
  TDBEdit* edit = Add<TDBEdit>(name, parent);
  // The data source belongs to the note detail and only its address is handed over, so the detail
  // must outlive this form.
  edit->SetDataSource(&detalhe_.DS_Item_Saida);
  edit->SetDataField(field);
  edit->TabStop = true;
  edit->Color = clWindow;
  return edit;
}

// For values that are shown and not typed, such as the description beside a code. It takes a
// column like Campo but creates no label and sets no tab stop.
TDBText* TF_NotasFiscaisFaturamentoItensDetalhe::Texto(TWinControl* parent, const std::string& name,
                                                       const std::string& field) {
  TDBText* texto = Add<TDBText>(name, parent);
  texto->SetDataSource(&detalhe_.DS_Item_Saida);
  texto->SetDataField(field);
  return texto;
}

// Returns the label so that a caller can keep it and give it further captions, as construirICMS
// does; callers with a fixed text ignore the result.
TLabel* TF_NotasFiscaisFaturamentoItensDetalhe::Rotulo(TWinControl* parent, const std::string& name,
                                                       const std::string& caption) {
  TLabel* rotulo = Add<TLabel>(name, parent);
  rotulo->Caption = caption;
  return rotulo;
}

// Builds the part above the tax pages and then the empty pages themselves. Controls given a null
// parent here stay outside GroupBoxTributacao.
void TF_NotasFiscaisFaturamentoItensDetalhe::construirItem() {
  Caption = "Detalhes Item Saída - Faturamento";
  Width = 643;
  // The item is corrected, never added here: the new-record button stays hidden and its menu
  // entry and Insert shortcut are off.
  B_Novo->Visible = false;
  Novo1->Enabled = false;
  Novo1->Visible = false;

  DBEdit1 = Campo(nullptr, "DBEdit1", "CODIGO_PRODUTO", "Produto");
  SomenteLeitura(DBEdit1);
  SpeedButton1 = BotaoPesquisa(*this, nullptr, "SpeedButton1");
  // The product of an existing item is fixed, so its search is closed together with the code edit.
  SpeedButton1->Enabled = false;
  DBText1 = Texto(nullptr, "DBText1", "DESCRICAO_PRODUTO");
  DBEdit2 = Campo(nullptr, "DBEdit2", "QUANTIDADE", "Quantidade");
  SomenteLeitura(DBEdit2);
  DBEdit3 = Campo(nullptr, "DBEdit3", "PESO", "Peso");
  SomenteLeitura(DBEdit3);
  DBEdit4 = Campo(nullptr, "DBEdit4", "VALOR_UNITARIO", "Valor Unitário");
  SomenteLeitura(DBEdit4);
  DBRadioGroup1 = Add<TDBRadioGroup>("DBRadioGroup1");
  DBRadioGroup1->Caption = "Tipo Unidade";
  DBRadioGroup1->Items.Add("Peso");
  DBRadioGroup1->Items.Add("Unidade");
  // Values pairs with Items by position: "Peso" stores P and "Unidade" stores U. A new option must
  // be added to both lists at the same place, or the column would receive the wrong letter.
  DBRadioGroup1->Values.Add("P");
  DBRadioGroup1->Values.Add("U");
  DBRadioGroup1->SetDataSource(&detalhe_.DS_Item_Saida);
  DBRadioGroup1->SetDataField("TIPO_UNIDADE_MEDIDA");
  DBRadioGroup1->Enabled = false;
  Rotulo(nullptr, "LabelValorPauta", "Valor Unit. Pauta");
  DBTextValorPauta = Texto(nullptr, "DBTextValorPauta", "VALOR_UNITARIO_PAUTA");
  Rotulo(nullptr, "LabelValorTotal", "Valor Total");
  DBTextValorTotal = Texto(nullptr, "DBTextValorTotal", "VALOR_TOTAL");
  // Unlike the product, quantity, weight and unit price above, the NCM is not locked here.
  DBEditNCM = Campo(nullptr, "DBEditNCM", "CODIGO_NCM", "NCM");

  GroupBoxTributacao = Grupo(*this, nullptr, "GroupBoxTributacao", "Tributação");
  DBEdit5 = Campo(GroupBoxTributacao, "DBEdit5", "CODIGO_NATUREZA_OPERACAO", "Código Natureza Operação");
  b_NaturezaOperacao = BotaoPesquisa(*this, GroupBoxTributacao, "b_NaturezaOperacao");
  DBTextNatureza = Texto(GroupBoxTributacao, "DBTextNatureza", "NATUREZA_OPERACAO");
  // Each container is the parent of the next, the group for the page control and the page control
  // for the tabs, so they are created in this order.
  PageControl1 = Add<TPageControl>("PageControl1", GroupBoxTributacao);
  TabICMS = AbaItem(*this, PageControl1, "TabICMS", "ICMS");
  TabICMSST = AbaItem(*this, PageControl1, "TabICMSST", "ICMS ST");
  TabIPI = AbaItem(*this, PageControl1, "TabIPI", "IPI");
  TabPISCOFINS = AbaItem(*this, PageControl1, "TabPISCOFINS", "PIS/COFINS");
  TabDIFAL = AbaItem(*this, PageControl1, "TabDIFAL", "DIFAL");
}

void TF_NotasFiscaisFaturamentoItensDetalhe::construirICMS() {
  DBEdit47 = Campo(TabICMS, "DBEdit47", "SITUACAO_TRIBUTARIA_ICMS", "Situação Tributária ICMS");
  b_SituacaoICMS = BotaoPesquisa(*this, TabICMS, "b_SituacaoICMS");
  DBTextSituacaoICMS = Texto(TabICMS, "DBTextSituacaoICMS", "DESCRICAO_SITUACAO_TRIBUTARIA");
  DBTextSituacaoICMS->Width = 399;
  // This label, like those of the rate and the value below, is created apart and kept in a member
  // because it has alternative captions. The matching Campo call gets an empty caption, otherwise
  // the edit would have a second label.
  LabelBaseICMS = Rotulo(TabICMS, "LabelBaseICMS", "Base Cálculo");
  LabelBaseICMS->OtherCaptions = {"Base Cálculo", "Base ICMS Monofásico"};
  DBEditBaseICMS = Campo(TabICMS, "DBEditBaseICMS", "BASE_CALCULO_ICMS", "");
  SomenteLeitura(DBEditBaseICMS);
  LabelAliquotaICMS = Rotulo(TabICMS, "LabelAliquotaICMS", "Aliq.");
  LabelAliquotaICMS->OtherCaptions = {"Aliq.", "Valor ad rem"};
  // Edits ALIQUOTA_ICMS_NFE, which is a different column from the ALIQUOTA_ICMS that existeProduto
  // requires to be filled.
  DBEdit21 = Campo(TabICMS, "DBEdit21", "ALIQUOTA_ICMS_NFE", "");
  LabelPercentualICMS = Rotulo(TabICMS, "LabelPercentualICMS", "%");
  LabelPercentualICMS->OtherCaptions = {"%"};
  // Its Enabled state is more than appearance: existeProduto writes the group's reduction only
  // while this edit is enabled, so locking it also stops that automatic fill.
  DBEdit30 = Campo(TabICMS, "DBEdit30", "ALIQUOTA_REDUCAO", "Aliq. Redução");
  LabelValorICMS = Rotulo(TabICMS, "LabelValorICMS", "Valor Imposto");
  LabelValorICMS->OtherCaptions = {"Valor Imposto", "Valor ICMS"};
  DBEditValorICMS = Campo(TabICMS, "DBEditValorICMS", "VALOR_ICMS_NFE", "");
  SomenteLeitura(DBEditValorICMS);
  DBRadioGroupModalidadeICMS = ModalidadePauta(*this, TabICMS, detalhe_.DS_Item_Saida, "DBRadioGroupModalidadeICMS",
                                               "MODALIDADE_ICMS", "Base ICMS calculada com Pauta");
  // Shown for information only on this page; the ST counterpart in construirICMSST is not disabled
  // after its creation.
  DBRadioGroupModalidadeICMS->Enabled = false;
  DBEditdiferido = Campo(TabICMS, "DBEditdiferido", "ICMS_DIFERIDO", "ICMS Diferido");
  // Leaving this edit with a new rate runs CalculaDesoneracaoICMS, which may rewrite the value
  // shown in the next edit as well as the reason and the adjustment code.
  edtAliquotaDesoneracao = Campo(TabICMS, "edtAliquotaDesoneracao", "ALIQUOTA_DESONERACAO", "Alíquota Desoneração");
  // It has no handler of its own, so a value typed here starts no calculation, and a later
  // recalculation replaces it if the result differs.
  edtValorDesoneracao = Campo(TabICMS, "edtValorDesoneracao", "VALOR_DESONERACAO_ICMS", "Valor Desoneração");

  Pn_TributacaoMonofasica = Add<TPanel>("Pn_TributacaoMonofasica", TabICMS);
  Pn_TributacaoMonofasica->Caption = "Tributação Monofásica";
  // The single-phase panel starts hidden and its six edits start disabled. Making the panel
  // visible is therefore not enough to let the user type; the edits have to be enabled as well.
  Pn_TributacaoMonofasica->Visible = false;
  GroupBoxRetencao = Grupo(*this, Pn_TributacaoMonofasica, "GroupBoxRetencao", "ICMS sujeito a Retenção");
  BEdt_qBCMonoReten = Campo(GroupBoxRetencao, "BEdt_qBCMonoReten", "QBCMONORETEN", "Base Cálculo");
  BEdt_adRemICMSReten = Campo(GroupBoxRetencao, "BEdt_adRemICMSReten", "ADREMICMSRETEN", "Valor ad rem");
  Edt_vICMSMonoReten = Campo(GroupBoxRetencao, "Edt_vICMSMonoReten", "VICMSMONORETEN", "Valor ICMS");
  GroupBoxRetido = Grupo(*this, Pn_TributacaoMonofasica, "GroupBoxRetido", "ICMS Retido Anteriormente");
  Edt_qBCMonoRet = Campo(GroupBoxRetido, "Edt_qBCMonoRet", "QBCMONORET", "Base Cálculo");
  Edt_adRemICMSRet = Campo(GroupBoxRetido, "Edt_adRemICMSRet", "ADREMICMSRET", "Valor ad rem");
  Edt_vICMSMonoRet = Campo(GroupBoxRetido, "Edt_vICMSMonoRet", "VICMSMONORET", "Valor ICMS");
  // These edits do not go through SomenteLeitura, which is kept for controls that code never
  // enables. They get their own grey, so whoever enables one must also restore its colour.
  for (TDBEdit* edit : {BEdt_qBCMonoReten, BEdt_adRemICMSReten, Edt_vICMSMonoReten, Edt_qBCMonoRet, Edt_adRemICMSRet,
                        Edt_vICMSMonoRet}) {
    edit->Enabled = false;
    edit->Color = clGray;
  }
}

// Splits the page by whether the ST credit is used: the first group edits the ICMS_ST columns and
// the second the ICMS_ST_RETIDO ones, which also need a format. The two sets are separate columns,
// so filling one does not fill the other.
void TF_NotasFiscaisFaturamentoItensDetalhe::construirICMSST() {
  GroupBoxAproveitamento = Grupo(*this, TabICMSST, "GroupBoxAproveitamento", "Aproveitamento de Crédito");
  DBRadioGroupModalidadeST = ModalidadePauta(*this, GroupBoxAproveitamento, detalhe_.DS_Item_Saida,
                                             "DBRadioGroupModalidadeST", "MODALIDADE_ICMS_ST",
                                             "Base ICMS ST calculada com Pauta");
  DBEdit40 = Campo(GroupBoxAproveitamento, "DBEdit40", "BASE_CALCULO_ICMS_ST", "Base Cálculo");
  DBEdit41 = Campo(GroupBoxAproveitamento, "DBEdit41", "ALIQUOTA_ICMS_ST", "Aliq.");
  DBEdit42 = Campo(GroupBoxAproveitamento, "DBEdit42", "ALIQUOTA_REDUCAO_ICMS_ST", "Aliq. Redução");
  // Leaving the base, rate, reduction or annulment edit runs the ST handler, but this edit has
  // none, so typing the value directly recalculates nothing.
  DBEdit43 = Campo(GroupBoxAproveitamento, "DBEdit43", "VALOR_ICMS_ST", "Valor Imposto");
  DBEdit44 = Campo(GroupBoxAproveitamento, "DBEdit44", "ANULACAO_PROPORCIONAL", "Anulação Proporcional");

  GroupBoxSemAproveitamento = Grupo(*this, TabICMSST, "GroupBoxSemAproveitamento", "Sem Aproveitamento de Crédito");
  Rotulo(GroupBoxSemAproveitamento, "LabelFormato", "Formato");
  cbFormato = Add<TDBLookupComboBox>("cbFormato", GroupBoxSemAproveitamento);
  cbFormato->SetDataSource(&detalhe_.DS_Item_Saida);
  cbFormato->SetDataField("FORMATO_ICMS_ST_RETIDO");
  // The list comes from DS_Formato, which construirDados links to Q_Formato. It has entries only
  // once that query is open.
  cbFormato->ListSource = &DS_Formato;
  // The item row stores the code while the user sees the description; both names must match
  // columns of kSqlFormato.
  cbFormato->KeyField = "CODIGO";
  cbFormato->ListField = "DESCRICAO";
  cbFormato->TabStop = true;
  // None of the four edits in this group is given an event in ligarEventos: base, rate, reduction
  // and value are entered independently, and changing one does not adjust another.
  DBEdit45 = Campo(GroupBoxSemAproveitamento, "DBEdit45", "BASE_CALCULO_ICMS_ST_RETIDO", "Base Cálculo");
  DBEdit46 = Campo(GroupBoxSemAproveitamento, "DBEdit46", "ALIQUOTA_ICMS_ST_RETIDO", "Aliq.");
  DBEdit48 = Campo(GroupBoxSemAproveitamento, "DBEdit48", "ALIQUOTA_RED_ICMS_ST_RETIDO", "Aliq. Redução");
  DBEdit49 = Campo(GroupBoxSemAproveitamento, "DBEdit49", "VALOR_ICMS_ST_RETIDO", "Valor Imposto");

  Rotulo(TabICMSST, "LabelOperacaoDief", "Operação DIEF");
  cbOperacaoDief = Add<TDBLookupComboBox>("cbOperacaoDief", TabICMSST);
  cbOperacaoDief->SetDataSource(&detalhe_.DS_Item_Saida);
  cbOperacaoDief->SetDataField("OPERACAO_ST_DIEF");
  cbOperacaoDief->ListSource = &DS_Dief;
  cbOperacaoDief->KeyField = "CODIGO";
  // The text column is DESCRITIVO in this list, not DESCRICAO as in the format list, so the two
  // set-ups cannot simply be copied from one another.
  cbOperacaoDief->ListField = "DESCRITIVO";
  cbOperacaoDief->TabStop = true;
}

// Fills the remaining three pages, which differ in how much they let the user change: IPI is
// display only, PIS/COFINS locks just the two tax values, and DIFAL leaves its visible edits open.
void TF_NotasFiscaisFaturamentoItensDetalhe::construirOutros() {
  DBEditSituacaoIPI = Campo(TabIPI, "DBEditSituacaoIPI", "SITUACAO_TRIBUTARIA_IPI", "Situação Tributária IPI");
  DBTextSituacaoIPI = Texto(TabIPI, "DBTextSituacaoIPI", "DESCRICAO_SITUACAO_IPI");
  DBEditBaseIPI = Campo(TabIPI, "DBEditBaseIPI", "BASE_CALCULO_IPI", "Base Cálculo");
  DBEditAliquotaIPI = Campo(TabIPI, "DBEditAliquotaIPI", "ALIQUOTA_IPI_NFE", "Aliq.");
  DBEditValorIPI = Campo(TabIPI, "DBEditValorIPI", "VALOR_IPI_NFE", "Valor Imposto");
  // Locks the whole IPI page, including the situation code, which is why it has no search button
  // here.
  for (TControl* controle : {static_cast<TControl*>(DBEditSituacaoIPI), static_cast<TControl*>(DBEditBaseIPI),
                             static_cast<TControl*>(DBEditAliquotaIPI), static_cast<TControl*>(DBEditValorIPI)})
    SomenteLeitura(controle);

  // The page has a single situation code, bound to the PIS column; no edit is created for a COFINS
  // one.
  DBEdit29 = Campo(TabPISCOFINS, "DBEdit29", "SITUACAO_TRIBUTARIA_PIS", "Situação Tributária");
  b_SituacaoPIS = BotaoPesquisa(*this, TabPISCOFINS, "b_SituacaoPIS");
  DBTextSituacaoPIS = Texto(TabPISCOFINS, "DBTextSituacaoPIS", "DESCRICAO_SITUACAO_PIS");
  DBEdit31 = Campo(TabPISCOFINS, "DBEdit31", "BASE_CALCULO_PIS", "Base Cálculo PIS");
  DBEdit32 = Campo(TabPISCOFINS, "DBEdit32", "ALIQUOTA_PERCENTUAL_PIS", "Alíquota PIS");
  DBEditValorPIS = Campo(TabPISCOFINS, "DBEditValorPIS", "VALOR_PIS_NFE", "Valor PIS");
  // The PIS and COFINS values cannot be typed, while their bases and rates stay open and carry the
  // exit handlers.
  SomenteLeitura(DBEditValorPIS);
  DBEdit6 = Campo(TabPISCOFINS, "DBEdit6", "BASE_CALCULO_COFINS", "Base Cálculo COFINS");
  DBEdit35 = Campo(TabPISCOFINS, "DBEdit35", "ALIQUOTA_PERCENTUAL_COFINS", "Alíquota COFINS");
  DBEditValorCOFINS = Campo(TabPISCOFINS, "DBEditValorCOFINS", "VALOR_COFINS_NFE", "Valor COFINS");
  SomenteLeitura(DBEditValorCOFINS);
  edtNaturezaReceita = Campo(TabPISCOFINS, "edtNaturezaReceita", "CODIGO_NATUREZA_RECEITA", "Natureza Receita");
  b_NaturezaReceita = BotaoPesquisa(*this, TabPISCOFINS, "b_NaturezaReceita");
  DBTextNaturezaReceita = Texto(TabPISCOFINS, "DBTextNaturezaReceita", "DESCRICAO_NATUREZA_RECEITA_PC");

  DBEditBaseDestino = Campo(TabDIFAL, "DBEditBaseDestino", "BASE_CALCULO_ICMS_UF_DESTINO", "Base Calc. UF Término");
  DBEditAliquotaDestino =
      Campo(TabDIFAL, "DBEditAliquotaDestino", "ALIQ_ICMS_INTERNA_UF_DESTINO", "Aliquota UF Término");
  DBEditValorInicio = Campo(TabDIFAL, "DBEditValorInicio", "VALOR_ICMS_INTER_UF_REM", "Valor ICMS Início");
  DBEditReducaoDestino =
      Campo(TabDIFAL, "DBEditReducaoDestino", "ALIQ_INT_REDUCAO_DEST_DIFAL", "Aliquota Redução UF Término");
  DBEditPartilha = Campo(TabDIFAL, "DBEditPartilha", "PERCENTUAL_ICMS_INTER_PART", "Percentual Partilha");
  DBEditValorTermino = Campo(TabDIFAL, "DBEditValorTermino", "VALOR_ICMS_INTER_UF_DESTINO", "Valor ICMS Término");
  DBEditCombatePobreza =
      Campo(TabDIFAL, "DBEditCombatePobreza", "PERCENTUAL_COMBATE_POBREZA", "Percentual Combate Pobreza");
  DBEditValorPobreza = Campo(TabDIFAL, "DBEditValorPobreza", "VALOR_COMBATE_POBREZA", "Valor Combate Pobreza");
  // Bound to its column but never shown by this method. The empty caption matters here, since a
  // label would remain visible beside a hidden edit.
  DBEditAliquotaInter = Campo(TabDIFAL, "DBEditAliquotaInter", "ALIQUOTA_ICMS_INTER", "");
  DBEditAliquotaInter->Visible = false;
  // Typing in the DIFAL edits calculates nothing by itself; the calculation starts when the user
  // clicks this button.
  btnCalcularDifal = Add<TButton>("btnCalcularDifal", TabDIFAL);
  btnCalcularDifal->Caption = "Calcular";
  btnCalcularDifal->TabStop = true;
}

// Sets only names, SQL and links. No query is opened and no parameter gets a value here, so code
// that opens Q_Item_Lote must first supply id_item_saida_produto, and for Q_UF
// sequencial_nota_saida.
void TF_NotasFiscaisFaturamentoItensDetalhe::construirDados() {
  Q_Item_Lote.Name = "Q_Item_Lote";
  Q_Item_Lote.SQL.SetText(kSqlItemLote);
  DS_Item_Lote.SetDataSet(&Q_Item_Lote);
  // Q_UF gets no data source, and neither does Q_Entidade below: no control is bound to them, so
  // their fields are read from code.
  Q_UF.Name = "Q_UF";
  Q_UF.SQL.SetText(kSqlUF);
  Q_Formato.Name = "Q_Formato";
  Q_Formato.SQL.SetText(kSqlFormato);
  DS_Formato.SetDataSet(&Q_Formato);
  qryDief.Name = "qryDief";
  // The DIEF choice is built from the operation, the nature type and the ST value.
  qryDief.SQL.SetText(kSqlOperacoesDief);
  DS_Dief.SetDataSet(&qryDief);
  Q_Entidade.Name = "Q_Entidade";
  Q_Entidade.SQL.SetText(kSqlEntidadeDifal);
}

// The controls must already exist, because the helpers below set events on them directly and the
// F3 helper copies the button's pointer. Called earlier, it would work with pointers not yet
// assigned.
void TF_NotasFiscaisFaturamentoItensDetalhe::ligarEventos() {
  // Takes a pointer to a member function and wraps it in an event that calls it on the form. The
  // event keeps the form's bare address, so it must not fire after the form is gone.
  const auto saida = [](TDBEdit* edit, auto metodo, TF_NotasFiscaisFaturamentoItensDetalhe* form) {
    edit->OnExit = [form, metodo](TObject* sender) { (form->*metodo)(sender); };
  };
  const auto entrada = [](TDBEdit* edit, auto metodo, TF_NotasFiscaisFaturamentoItensDetalhe* form) {
    edit->OnEnter = [form, metodo](TObject* sender) { (form->*metodo)(sender); };
  };
  // F3 in a code edit clicks its search button.
  const auto f3 = [](TDBEdit* edit, TSpeedButton* botao) {
    edit->OnKeyDown = [botao](TObject*, Word& Key, TShiftState) {
      // Enabled is tested when the key is pressed, not when the event is connected, so locking a
      // search button later also turns off its F3. The click follows the same path as the mouse.
      if (Key == VK_F3 && botao->Enabled) botao->Click();
    };
  };
  using F = TF_NotasFiscaisFaturamentoItensDetalhe;

  saida(DBEdit5, &F::DBEdit5Exit, this);
  b_NaturezaOperacao->OnClick = [this](TObject* sender) { b_NaturezaOperacaoClick(sender); };
  f3(DBEdit5, b_NaturezaOperacao);

  entrada(DBEdit47, &F::DBEdit47Enter, this);
  saida(DBEdit47, &F::DBEdit47Exit, this);
  b_SituacaoICMS->OnClick = [this](TObject* sender) { b_SituacaoICMSClick(sender); };
  f3(DBEdit47, b_SituacaoICMS);
  saida(DBEdit21, &F::DBEdit21Exit, this);
  saida(DBEditdiferido, &F::DBEditdiferidoExit, this);
  entrada(DBEdit30, &F::DBEdit30Enter, this);
  saida(DBEdit30, &F::DBEdit30Exit, this);
  // The pair belongs together: entering stores the rate in old_aliquota_desoneracao and leaving
  // compares with it. Without the first, the exit would compare with a rate remembered from an
  // earlier edit and could skip or repeat the calculation.
  entrada(edtAliquotaDesoneracao, &F::edtAliquotaDesoneracaoEnter, this);
  saida(edtAliquotaDesoneracao, &F::edtAliquotaDesoneracaoExit, this);
  // The two ad rem edits start disabled on a hidden panel, so these events matter only after code
  // has enabled them.
  entrada(BEdt_adRemICMSReten, &F::BEdt_adRemICMSRetenEnter, this);
  saida(BEdt_adRemICMSReten, &F::BEdt_adRemICMSRetenExit, this);
  entrada(Edt_adRemICMSRet, &F::Edt_adRemICMSRetEnter, this);
  saida(Edt_adRemICMSRet, &F::Edt_adRemICMSRetExit, this);

  // The ST value follows its base, rate, reduction and proportional annulment.
  for (TDBEdit* edit : {DBEdit40, DBEdit41, DBEdit42, DBEdit44}) saida(edit, &F::DBEdit41Exit, this);

  entrada(DBEdit29, &F::DBEdit29Enter, this);
  saida(DBEdit29, &F::DBEdit29Exit, this);
  b_SituacaoPIS->OnClick = [this](TObject* sender) { b_SituacaoPISClick(sender); };
  f3(DBEdit29, b_SituacaoPIS);
  // PIS and COFINS have a separate handler for each base and rate, unlike the four ST edits above,
  // which share one.
  saida(DBEdit31, &F::DBEdit31Exit, this);
  saida(DBEdit32, &F::DBEdit32Exit, this);
  saida(DBEdit6, &F::DBEdit6Exit, this);
  saida(DBEdit35, &F::DBEdit35Exit, this);
  saida(edtNaturezaReceita, &F::edtNaturezaReceitaExit, this);
  b_NaturezaReceita->OnClick = [this](TObject* sender) { b_NaturezaReceitaClick(sender); };
  f3(edtNaturezaReceita, b_NaturezaReceita);

  // Leaving the product code, and the DIFAL share that shares its handler, refreshes the
  // product's description.
  const auto produto = [this](TObject*) { existeProduto(true); };
  // Passing true makes existeProduto stop after the description, so leaving either edit never
  // applies the ICMS group rule. While the row is not being edited, the call does nothing.
  DBEdit1->OnExit = produto;
  DBEditPartilha->OnExit = produto;
  btnCalcularDifal->OnClick = [this](TObject* sender) { btnCalcularDifalClick(sender); };
}

}  // namespace korva::notes
