/*
 * Edits one freight payment of a load list together with its two child lists, components and
 * instalments, each with a small dialog of its own. LigaPagamento binds the payment's controls to
 * a source handed in by the caller, and FormShow then opens the child queries by the payment's
 * key. Child rows are written through cached updates of their own, and FormClose compares their
 * stored totals with the contract value. Bank details and CNPJ exclude each other, and the exit
 * handlers keep the fields and their enabled state in step with that rule.
 */
#include "invoicing/detalhe_romaneio/f_faturamento_detalhe_romaneio_pagamento_frete.h"

#include <cmath>

#include "frame/control_state.h"
#include "frame/fiscal_helpers.h"
#include "frame/korva_lookups.h"
#include "frame/search/pesquisa_global5.h"
#include "invoicing/detalhe_romaneio/consultas.h"
#include "invoicing/detalhe_romaneio/detalhe_romaneio_queries.h"
#include "invoicing/faturamento/faturamento_valores.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::invoicing {

namespace {

// Totals may differ from the contract value by one cent. The extra 1e-9 absorbs binary rounding:
// 100.01 - 100.00 comes out slightly above 0.01 as a double and would otherwise be refused.
constexpr double kTolerancia = 0.01 + 1e-9;

// Text made only of blanks counts as empty, so a field holding spaces is treated as not filled in.
bool EmBranco(const data::DataSet& dataSet, const char* campo) {
  return Trim(dataSet.FieldByName(campo).AsString()).empty();
}

// Does not return: Abort leaves the running code, so callers can list their checks one after
// another and the first failing one stops the rest.
[[noreturn]] void Erro(const std::string& mensagem) {
  MessageDlg(mensagem, mtError, {mbOK});
  Abort();
}

// Creates a control with its label and binds it to a field. An empty caption makes no label, as
// for the check boxes, which carry their own text. The source may be null; one of the Liga methods
// then has to set it before the control has data to show.
template <class T>
T* Campo(TForm& form, const std::string& name, TWinControl* parent, const std::string& caption, const std::string& field,
         data::DataSource* source) {
  if (!caption.empty()) form.Add<TLabel>("lbl" + name, parent)->Caption = caption;
  T* control = form.Add<T>(name, parent);
  control->SetDataSource(source);
  control->SetDataField(field);
  return control;
}

TButton* Botao(TForm& form, const std::string& name, TWinControl* parent, const std::string& caption) {
  TButton* button = form.Add<TButton>(name, parent);
  button->Caption = caption;
  return button;
}

// The colour follows the enabled state, so a locked control also looks locked.
void Habilita(TControl* control, bool habilita) {
  control->Enabled = habilita;
  control->Color = habilita ? clWindow : clMenu;
}

// Columns are display only; rows are changed through the dialogs that the buttons and the
// double-click open.
TGridColumn* Coluna(TForm& form, TGridView* grid, const std::string& name, const std::string& field,
                    const std::string& caption, const std::string& formato = "") {
  TGridColumn* column = form.Add<TGridColumn>(name, grid);
  column->FieldName = field;
  column->Caption = caption;
  column->Editing = false;
  column->Properties.DisplayFormat = formato;
  return column;
}

}  // namespace

// --- the payment dialog ---

KORVA_REGISTER_FORM(TF_Faturamento_Detalhe_RomaneioPagamentoFrete);

// The queries and their handlers are set up before the buttons exist. This works because the
// AfterOpen handlers touch the buttons only when a query is opened, which FormShow does later.
// Opening a child query in this constructor above the button lines would use pointers that are not
// yet assigned.
TF_Faturamento_Detalhe_RomaneioPagamentoFrete::TF_Faturamento_Detalhe_RomaneioPagamentoFrete(TComponent* owner)
    : TF_DetailGrid5(owner) {
  Caption = "Detalhes Pagamento de Frete";
  Panel1 = Add<TPanel>("Panel1");

  Q_TipoPagamento.Name = "Q_TipoPagamento";
  Q_TipoPagamento.SQL.SetText(kSqlTipoPagamentoFrete);
  DS_TipoPagamento.SetDataSet(&Q_TipoPagamento);

  Q_ComponentesPagFrete.Name = "Q_ComponentesPagFrete";
  Q_ComponentesPagFrete.SQL.SetText(kSqlComponentesPagFrete);
  UPD_ComponentesPagFrete.Name = "UPD_ComponentesPagFrete";
  UPD_ComponentesPagFrete.InsertSQL.SetText(kSqlInsComponentePagFrete);
  UPD_ComponentesPagFrete.ModifySQL.SetText(kSqlUpdComponentePagFrete);
  UPD_ComponentesPagFrete.DeleteSQL.SetText(kSqlDelComponentePagFrete);
  Q_ComponentesPagFrete.SetUpdateObject(&UPD_ComponentesPagFrete);
  // Posted changes wait in the cache until ApplyUpdates sends them through the insert, modify or
  // delete statement of the update object.
  Q_ComponentesPagFrete.SetCachedUpdates(true);
  // A new row gets its key from the sequence at once and is tied to the payment current at that
  // moment, so the payment needs its own key before a child is inserted.
  Q_ComponentesPagFrete.AfterInsert = [this](data::DataSet& dataSet) {
    dataSet.FieldByName("ID_ROM_COMPONENTES_PAG_FRETE")
        .SetAsFloat(ProximoValorSequencia("korva_fis.sq_rom_componentes_pag_frete"));
    dataSet.FieldByName("ID_ROMANEIO_PAGAMENTO_FRETE").SetValue(IdPagamento());
  };
  Q_ComponentesPagFrete.BeforePost = [this](data::DataSet& dataSet) { Q_ComponentesPagFreteBeforePost(dataSet); };
  // Runs at each reopening, so the change and delete buttons go off when the list comes back
  // empty. The add button is left alone.
  Q_ComponentesPagFrete.AfterOpen = [this](data::DataSet& dataSet) {
    dataSet.FieldByName("VALOR_COMPONENTE").DisplayFormat = ",0.00";
    B_ModPagFrete->Enabled = !dataSet.IsEmpty();
    B_ExcluiPagFrete->Enabled = !dataSet.IsEmpty();
  };
  DS_ComponentesPagFrete.SetDataSet(&Q_ComponentesPagFrete);

  Q_InformacoesPagPrazo.Name = "Q_InformacoesPagPrazo";
  Q_InformacoesPagPrazo.SQL.SetText(kSqlInformacoesPagPrazo);
  UPD_InformacoesPagPrazo.Name = "UPD_InformacoesPagPrazo";
  UPD_InformacoesPagPrazo.InsertSQL.SetText(kSqlInsInformacaoPagPrazo);
  UPD_InformacoesPagPrazo.ModifySQL.SetText(kSqlUpdInformacaoPagPrazo);
  UPD_InformacoesPagPrazo.DeleteSQL.SetText(kSqlDelInformacaoPagPrazo);
  Q_InformacoesPagPrazo.SetUpdateObject(&UPD_InformacoesPagPrazo);
  Q_InformacoesPagPrazo.SetCachedUpdates(true);
  // Same scheme as for the components, with the instalments' own sequence.
  Q_InformacoesPagPrazo.AfterInsert = [this](data::DataSet& dataSet) {
    dataSet.FieldByName("ID_ROMANEIO_PAGAMENTO_PRAZO")
        .SetAsFloat(ProximoValorSequencia("korva_fis.sq_romaneio_pagamento_prazo"));
    dataSet.FieldByName("ID_ROMANEIO_PAGAMENTO_FRETE").SetValue(IdPagamento());
  };
  Q_InformacoesPagPrazo.BeforePost = [this](data::DataSet& dataSet) { Q_InformacoesPagPrazoBeforePost(dataSet); };
  Q_InformacoesPagPrazo.AfterOpen = [this](data::DataSet& dataSet) {
    dataSet.FieldByName("VALOR_PARCELA").DisplayFormat = ",0.00";
    B_ModPagPrazo->Enabled = !dataSet.IsEmpty();
    B_ExcluiPagPrazo->Enabled = !dataSet.IsEmpty();
  };
  DS_InformacoesPagPrazo.SetDataSet(&Q_InformacoesPagPrazo);

  // The record's controls are bound when the dialog opens on the detail form's payments.
  edtResponsavel = Campo<TDBEdit>(*this, "edtResponsavel", Panel1, "Responsável Pagamento", "ID_RESPONSAVEL_PAGAMENTO",
                                  nullptr);
  edtResponsavel->OnExit = [this](TObject* sender) { edtResponsavelExit(sender); };
  btnResponsavel = Add<TSpeedButton>("btnResponsavel", Panel1);
  btnResponsavel->OnClick = [this](TObject* sender) { btnResponsavelClick(sender); };
  lblNomeResponsavel = Add<TLabel>("lblNomeResponsavel", Panel1);
  cmbTipoPagamento = Campo<TDBLookupComboBox>(*this, "cmbTipoPagamento", Panel1, "Tipo Pagamento", "TIPO_PAGAMENTO", nullptr);
  cmbTipoPagamento->ListSource = &DS_TipoPagamento;
  cmbTipoPagamento->KeyField = "CODIGO";
  cmbTipoPagamento->ListField = "DESCRICAO";
  // Click and exit lead to the same handler, so one choice can run it twice. It has to stay
  // repeatable: a second run must find nothing left to delete, reset or ask.
  cmbTipoPagamento->OnClick = [this](TObject* sender) { cmbTipoPagamentoCloseUp(sender); };
  cmbTipoPagamento->OnExit = [this](TObject* sender) { cmbTipoPagamentoCloseUp(sender); };
  edtValorTotalFrete = Campo<TDBEdit>(*this, "edtValorTotalFrete", Panel1, "Valor Total Frete", "VALOR_TOTAL_FRETE", nullptr);
  edtCNPJ = Campo<TDBEdit>(*this, "edtCNPJ", Panel1, "CNPJ da IPEF", "CNPJ_EPEF", nullptr);
  edtCNPJ->OnExit = [this](TObject* sender) { edtCNPJExit(sender); };
  edtBanco = Campo<TDBEdit>(*this, "edtBanco", Panel1, "Banco", "CODIGO_BANCO", nullptr);
  edtBanco->OnExit = [this](TObject* sender) { edtBancoExit(sender); };
  btnBanco = Add<TSpeedButton>("btnBanco", Panel1);
  btnBanco->OnClick = [this](TObject* sender) { btnBancoClick(sender); };
  lblNomeBanco = Campo<TDBText>(*this, "lblNomeBanco", Panel1, "", "NOME_BANCO", nullptr);
  edtAgencia = Campo<TDBEdit>(*this, "edtAgencia", Panel1, "Agencia", "AGENCIA", nullptr);
  edtAgencia->OnExit = [this](TObject* sender) { edtAgenciaExit(sender); };
  edtDigitoAgencia = Campo<TDBEdit>(*this, "edtDigitoAgencia", Panel1, "Dígito", "DIGITO_AGENCIA", nullptr);
  // Shares the agency handler, which tells the two edits apart by Sender.
  edtDigitoAgencia->OnExit = [this](TObject* sender) { edtAgenciaExit(sender); };
  edtChavePix = Campo<TDBEdit>(*this, "edtChavePix", Panel1, "Chave PIX", "CHAVE_PIX", nullptr);
  edtValorContrato = Campo<TDBEdit>(*this, "edtValorContrato", Panel1, "Valor Contrato", "VALOR_CONTRATO", nullptr);
  edtValorAdiantamento =
      Campo<TDBEdit>(*this, "edtValorAdiantamento", Panel1, "Valor Adiantamento", "VALOR_ADIANTAMENTO", nullptr);
  edtValorAdiantamento->OnExit = [this](TObject* sender) { edtValorAdiantamentoExit(sender); };
  chkAltoDesempenho = Campo<TDBCheckBox>(*this, "chkAltoDesempenho", Panel1, "", "TRANSPORTE_ALTO_DESEMPENHO", nullptr);
  chkAltoDesempenho->Caption = "Operação de Transporte de Alto Desempenho";
  chkAnteciparAdiantamento =
      Campo<TDBCheckBox>(*this, "chkAnteciparAdiantamento", Panel1, "", "PERMITE_ANTECIPAR_ADIANTAMENTO", nullptr);
  chkAnteciparAdiantamento->Caption = "Permite antecipar o Adiantamento";
  // The fields hold 1 and 0, which is why HabilitaAntecipaAdiantamento clears its flag by writing
  // the integer 0.
  for (TDBCheckBox* box : {chkAltoDesempenho, chkAnteciparAdiantamento}) {
    box->SetValueChecked("1");
    box->SetValueUnchecked("0");
  }
  rgAntecipacaoParcela = Add<TDBRadioGroup>("rgAntecipacaoParcela", Panel1);
  rgAntecipacaoParcela->Caption = "Antecipação Parcela";
  // Items and Values are matched by position: the second text goes with "1". A new option needs an
  // entry at the same place in both lists.
  for (const char* item : {"Não permite antecipar ", "Permite antecipar as parcelas",
                           "Permite antecipar as parcelas mediante confirmação"})
    rgAntecipacaoParcela->Items.Add(item);
  for (const char* valor : {"0", "1", "2"}) rgAntecipacaoParcela->Values.Add(valor);
  rgAntecipacaoParcela->SetDataField("ANTECIPACAO_PARCELA");

  pgcPagamento = Add<TPageControl>("pgcPagamento");
  tbsComponentes = Add<TTabSheet>("tbsComponentes", pgcPagamento);
  tbsComponentes->Caption = "Componentes";
  CXG_Componentes = Add<TGridView>("CXG_Componentes", tbsComponentes);
  CXG_Componentes->SetDataSource(&DS_ComponentesPagFrete);
  CXG_Componentes->Editable = false;
  Coluna(*this, CXG_Componentes, "CXG_ComponentesTIPO", "DESC_TIPO_COMPONENTE", "Tipo Componente");
  Coluna(*this, CXG_Componentes, "CXG_ComponentesVALOR", "VALOR_COMPONENTE", "Valor Componente", ",0.00");
  Coluna(*this, CXG_Componentes, "CXG_ComponentesDESCRICAO", "DESCRICAO", "Descrição");
  // The double-click takes the button's path. The button's handler checks Enabled itself, so on an
  // empty list nothing opens.
  CXG_Componentes->OnDblClick = [this](TObject*) { ClickHandler(B_ModPagFrete); };
  B_AddCompPag = Botao(*this, "B_AddCompPag", tbsComponentes, "Incluir");
  B_AddCompPag->OnClick = [this](TObject* sender) { B_AddCompPagClick(sender); };
  B_ModPagFrete = Botao(*this, "B_ModPagFrete", tbsComponentes, "Alterar");
  B_ModPagFrete->OnClick = [this](TObject* sender) { B_ModPagFreteClick(sender); };
  B_ExcluiPagFrete = Botao(*this, "B_ExcluiPagFrete", tbsComponentes, "Excluir");
  B_ExcluiPagFrete->OnClick = [this](TObject* sender) { B_ExcluiPagFreteClick(sender); };

  tbsParcelas = Add<TTabSheet>("tbsParcelas", pgcPagamento);
  tbsParcelas->Caption = "Parcelas";
  CXG_Parcelas = Add<TGridView>("CXG_Parcelas", tbsParcelas);
  CXG_Parcelas->SetDataSource(&DS_InformacoesPagPrazo);
  CXG_Parcelas->Editable = false;
  Coluna(*this, CXG_Parcelas, "CXG_ParcelasDATA_VENCIMENTO", "DATA_VENCIMENTO", "Data Vencimento");
  Coluna(*this, CXG_Parcelas, "CXG_ParcelasVALOR_PARCELA", "VALOR_PARCELA", "Valor Parcela", ",0.00");
  CXG_Parcelas->OnDblClick = [this](TObject*) { ClickHandler(B_ModPagPrazo); };
  B_AddInfoPrazo = Botao(*this, "B_AddInfoPrazo", tbsParcelas, "Incluir");
  B_AddInfoPrazo->OnClick = [this](TObject* sender) { B_AddInfoPrazoClick(sender); };
  B_ModPagPrazo = Botao(*this, "B_ModPagPrazo", tbsParcelas, "Alterar");
  B_ModPagPrazo->OnClick = [this](TObject* sender) { B_ModPagPrazoClick(sender); };
  B_ExcluiPagPrazo = Botao(*this, "B_ExcluiPagPrazo", tbsParcelas, "Excluir");
  B_ExcluiPagPrazo->OnClick = [this](TObject* sender) { B_ExcluiPagPrazoClick(sender); };
  pgcPagamento->SetActivePage(tbsComponentes);
  FirstTabField = edtResponsavel;
}

// Null while the dialog has no table; the child queries are then opened with a null key.
Variant TF_Faturamento_Detalhe_RomaneioPagamentoFrete::IdPagamento() const {
  return MainTable == nullptr ? Variant::Null() : MainTable->FieldByName("ID_ROMANEIO_PAGAMENTO_FRETE").AsVariant();
}

// Edits and check boxes are found by type, so a new TDBEdit or TDBCheckBox is bound without a
// change here. A control of another type needs its own line below the loop.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::LigaPagamento(data::DataSource* pagamentos) {
  for (TComponent* component : ComponentList()) {
    if (auto* edit = dynamic_cast<TDBEdit*>(component)) edit->SetDataSource(pagamentos);
    if (auto* box = dynamic_cast<TDBCheckBox*>(component)) box->SetDataSource(pagamentos);
  }
  cmbTipoPagamento->SetDataSource(pagamentos);
  lblNomeBanco->SetDataSource(pagamentos);
  rgAntecipacaoParcela->SetDataSource(pagamentos);
}

// The order matters. The child queries need the payment's key, and the instalments must be open
// before cmbTipoPagamentoCloseUp, which may delete them row by row. A payer that is not found ends
// this method early, because edtResponsavelExit aborts.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::FormShow(TObject* Sender) {
  // The instalments page can be hidden for the payment being opened, so the dialog starts on the
  // other one.
  pgcPagamento->SetActivePage(tbsComponentes);
  TF_DetailGrid5::FormShow(Sender);

  Q_TipoPagamento.Close();
  Q_TipoPagamento.Open();
  if (!EmBranco(Pagamento(), "ID_RESPONSAVEL_PAGAMENTO")) edtResponsavelExit(this);
  ReabreComponentes();
  ReabreParcelas();
  cmbTipoPagamentoCloseUp(this);
  // Setting the bank fields first means edtCNPJExit sees no change from disabled to enabled, so
  // opening the dialog does not throw the focus onto the bank edit.
  HabilitaDadosBancarios(EmBranco(Pagamento(), "CNPJ_EPEF"));
  edtCNPJExit(this);
  // Has the last word on the CNPJ edit at opening. Only the bank code counts here, while the exit
  // handlers also look at the agency and its digit.
  HabilitaCNPJ(EmBranco(Pagamento(), "CODIGO_BANCO"));
}

// Rereads the list for the current payment; AfterOpen then sets the change and delete buttons
// again.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::ReabreComponentes() {
  ReabreConsulta(Q_ComponentesPagFrete, {{"ID_PAGAMENTO_FRETE", IdPagamento()}});
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::ReabreParcelas() {
  ReabreConsulta(Q_InformacoesPagPrazo, {{"ID_ROMANEIO_PAGAMENTO_FRETE", IdPagamento()}});
}

// --- enabling ---

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::HabilitaCNPJ(bool habilita) { Habilita(edtCNPJ, habilita); }

// The bank edit leads and the agency, its digit and the search button copy its state, so the group
// cannot end up half enabled by this method.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::HabilitaDadosBancarios(bool habilita) {
  Habilita(edtBanco, habilita);
  for (TControl* control : std::initializer_list<TControl*>{edtAgencia, edtDigitoAgencia, btnBanco}) {
    control->Enabled = edtBanco->Enabled;
    control->Color = edtBanco->Color;
  }
}

// The tick is read before the box changes. Disabling a ticked box also writes 0 to the field when
// the payment is in edit, so the flag does not outlive the advance it belongs to. DataChange then
// makes the box show the field again.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::HabilitaAntecipaAdiantamento(bool habilita) {
  const bool marcado = chkAnteciparAdiantamento->Checked();
  chkAnteciparAdiantamento->Enabled = habilita;
  if (habilita || !marcado) return;
  if (EmEdicao(Pagamento())) Pagamento().FieldByName("PERMITE_ANTECIPAR_ADIANTAMENTO").SetAsInteger(0);
  chkAnteciparAdiantamento->DataChange();
}

// The CNPJ can be typed only while bank, agency and digit are all blank; clearing just one of them
// does not unlock it.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::HabilitaCNPJPelosDadosBancarios() {
  HabilitaCNPJ(EmBranco(Pagamento(), "CODIGO_BANCO") && EmBranco(Pagamento(), "AGENCIA") &&
               EmBranco(Pagamento(), "DIGITO_AGENCIA"));
}

// --- checks against the stored children ---

bool TF_Faturamento_Detalhe_RomaneioPagamentoFrete::PossuiParcelas(const Variant& /*tipo*/, const Variant& id) {
  data::Query parcelas;
  AbreConsulta(parcelas, kSqlSomaParcelas, {{"ID", id}});
  return parcelas.FieldByName("QUANTIDADE").AsInteger() > 0;
}

// Components of 950.00 and 50.00 match a contract of 1000.00. A sum of 999.98 does not, being two
// cents off.
bool TF_Faturamento_Detalhe_RomaneioPagamentoFrete::ComponentesConferemContrato(double valorContrato, const Variant& id) {
  data::Query componentes;
  AbreConsulta(componentes, kSqlSomaComponentes, {{"ID", id}});
  return std::fabs(NumeroOuZero(componentes.FieldByName("TOTAL").AsVariant()) - valorContrato) <= kTolerancia;
}

bool TF_Faturamento_Detalhe_RomaneioPagamentoFrete::ParcelasConferemContrato(double adiantamento, double valorContrato,
                                                                             const Variant& tipo, const Variant& id) {
  if (NumeroOuZero(tipo) != 1) return true;
  data::Query parcelas;
  AbreConsulta(parcelas, kSqlSomaParcelas, {{"ID", id}});
  return std::fabs(NumeroOuZero(parcelas.FieldByName("TOTAL").AsVariant()) + adiantamento - valorContrato) <=
         kTolerancia;
}

// The query's result decides: zero accepts the due date, anything else refuses it. A payment key
// that is not positive is accepted without running the query.
bool TF_Faturamento_Detalhe_RomaneioPagamentoFrete::VencimentoPosteriorValido(TDateTime vencimento,
                                                                             const Variant& idPrazo, const Variant& id) {
  if (NumeroOuZero(id) <= 0) return true;
  return NumeroOuZero(ValorConsulta(kSqlVencimentoPosterior,
                                    {{"ID", id}, {"ID_PRAZO", Variant(NumeroOuZero(idPrazo))},
                                     {"VENCIMENTO", Variant::FromDate(vencimento)}})) == 0;
}

// --- field exits ---

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::edtResponsavelExit(TObject* /*Sender*/) {
  data::Query& pagamento = Pagamento();
  if (EmBranco(pagamento, "ID_RESPONSAVEL_PAGAMENTO")) return;
  data::Query entidade;
  AbreConsulta(entidade, "SELECT e.fantasia FROM korva_ven.entidade e WHERE e.id_entidade = :id",
               {{"ID", pagamento.FieldByName("ID_RESPONSAVEL_PAGAMENTO").AsVariant()}});
  if (!entidade.IsEmpty()) {
    lblNomeResponsavel->Caption = entidade.FieldByName("FANTASIA").AsString();
    return;
  }
  MessageDlg("Entidade não encontrada. Por favor, verifique!", mtError, {mbOK});
  if (edtResponsavel->CanFocus()) edtResponsavel->SetFocus();
  // Clearing the field needs edit mode, which a payment that is only being viewed does not have
  // yet. Abort comes last so that field and label are already emptied.
  if (!EmEdicao(pagamento)) pagamento.Edit();
  pagamento.FieldByName("ID_RESPONSAVEL_PAGAMENTO").Clear();
  lblNomeResponsavel->Caption = "";
  Abort();
}

// Between bank and CNPJ the one left last wins: leaving the bank edit with a known code clears the
// CNPJ of a payment in edit, and edtCNPJExit does the reverse.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::edtBancoExit(TObject* /*Sender*/) {
  data::Query& pagamento = Pagamento();
  if (!EmBranco(pagamento, "CODIGO_BANCO")) {
    data::Query banco;
    AbreConsulta(banco, "SELECT b.nome FROM korva_fin.banco b WHERE b.codigo_banco = :banco",
                 {{"BANCO", pagamento.FieldByName("CODIGO_BANCO").AsVariant()}});
    // An unknown code is cleared together with its name. Abort then skips the CNPJ rule below, so
    // a mistyped bank does not erase the CNPJ.
    if (banco.IsEmpty()) {
      MessageDlg("Banco não encontrado. Por favor, verifique!", mtError, {mbOK});
      if (edtBanco->CanFocus()) edtBanco->SetFocus();
      if (!EmEdicao(pagamento)) pagamento.Edit();
      pagamento.FieldByName("CODIGO_BANCO").Clear();
      pagamento.FieldByName("NOME_BANCO").Clear();
      Abort();
    }
    // The name is written to the payment only while it is in edit, so passing through the field
    // with a known bank does not start a change.
    if (EmEdicao(pagamento)) pagamento.FieldByName("NOME_BANCO").SetValue(banco.FieldByName("NOME").AsVariant());
  } else if (EmEdicao(pagamento)) {
    pagamento.FieldByName("NOME_BANCO").Clear();
  }
  if (EmEdicao(pagamento) && !EmBranco(pagamento, "CODIGO_BANCO") && !EmBranco(pagamento, "CNPJ_EPEF"))
    pagamento.FieldByName("CNPJ_EPEF").Clear();
  HabilitaCNPJPelosDadosBancarios();
}

// Agency and digit each clear the CNPJ, but only when the edit being left has content. Leaving an
// empty digit therefore keeps a CNPJ that is already there.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::edtAgenciaExit(TObject* Sender) {
  data::Query& pagamento = Pagamento();
  const char* campo = Sender == edtDigitoAgencia ? "DIGITO_AGENCIA" : "AGENCIA";
  if (EmEdicao(pagamento) && !EmBranco(pagamento, campo) && !EmBranco(pagamento, "CNPJ_EPEF"))
    pagamento.FieldByName("CNPJ_EPEF").Clear();
  HabilitaCNPJPelosDadosBancarios();
}

// Mirror of the bank rule: a filled CNPJ empties the four bank fields, name included. The blank
// test leaves NOME_BANCO out, since it only accompanies the code.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::edtCNPJExit(TObject* /*Sender*/) {
  data::Query& pagamento = Pagamento();
  const bool dadosBancariosEmBranco = EmBranco(pagamento, "CODIGO_BANCO") && EmBranco(pagamento, "AGENCIA") &&
                                      EmBranco(pagamento, "DIGITO_AGENCIA");
  if (EmEdicao(pagamento) && !EmBranco(pagamento, "CNPJ_EPEF") && !dadosBancariosEmBranco) {
    for (const char* campo : {"CODIGO_BANCO", "NOME_BANCO", "AGENCIA", "DIGITO_AGENCIA"})
      pagamento.FieldByName(campo).Clear();
  }
  const bool estava = edtBanco->Enabled;
  HabilitaDadosBancarios(EmBranco(pagamento, "CNPJ_EPEF"));
  // The focus moves only when this call has just unlocked the bank edit, that is, after the CNPJ
  // was erased. Without the earlier state, each exit with a blank CNPJ would pull the user to the
  // bank.
  if (!estava && edtBanco->Enabled && edtBanco->CanFocus()) edtBanco->SetFocus();
}

// An advance above zero unlocks the early-payment box, and the focus goes there only if it was
// locked before. An advance of zero locks the box and drops its tick.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::edtValorAdiantamentoExit(TObject* /*Sender*/) {
  const bool estava = chkAnteciparAdiantamento->Enabled;
  HabilitaAntecipaAdiantamento(NumeroOuZero(Pagamento().FieldByName("VALOR_ADIANTAMENTO").AsVariant()) > 0);
  if (!estava && chkAnteciparAdiantamento->Enabled && chkAnteciparAdiantamento->CanFocus())
    chkAnteciparAdiantamento->SetFocus();
}

// Applies the payment type to the screen and the data. Type 1 shows the instalments page and opens
// the advance for typing; type 0 removes both the instalments and the advance of a payment in
// edit, asking first if instalments exist.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::cmbTipoPagamentoCloseUp(TObject* /*Sender*/) {
  data::Query& pagamento = Pagamento();
  // Needed twice: for the type found on entry, and again when the user refuses the change and the
  // type goes back to 1.
  const auto aplicaTipo = [&] {
    const bool prazo = NumeroOuZero(pagamento.FieldByName("TIPO_PAGAMENTO").AsVariant()) == 1 &&
                       !pagamento.FieldByName("TIPO_PAGAMENTO").IsNull();
    tbsParcelas->TabVisible = prazo;
    AlteraModoCampo(*edtValorAdiantamento, prazo);
  };
  aplicaTipo();
  const Variant tipo = pagamento.FieldByName("TIPO_PAGAMENTO").AsVariant();
  // Null is told apart from 0 here: only a type 0 actually chosen, on a payment in edit, may lead
  // to deletions.
  if (!VarIsNull(tipo) && NumeroOuZero(tipo) == 0 && EmEdicao(pagamento)) {
    if (PossuiParcelas(tipo, IdPagamento())) {
      if (MessageDlg("Deseja realmente Mudar o Tipo Pagamento? Pois Existe Lançamentos de Parcela. Se Continuar Será "
                     "Apagada.",
                     mtConfirmation, mbYesNo) == mrYes) {
        // Each row is deleted, applied and committed before the next, and the loop relies on the
        // query shrinking. It walks the grid's query, which must therefore be open on this
        // payment.
        while (!Q_InformacoesPagPrazo.IsEmpty()) {
          Q_InformacoesPagPrazo.First();
          Q_InformacoesPagPrazo.Delete();
          Q_InformacoesPagPrazo.ApplyUpdates();
          Q_InformacoesPagPrazo.CommitUpdates();
        }
      } else {
        pagamento.FieldByName("TIPO_PAGAMENTO").SetAsInteger(1);
        aplicaTipo();
      }
    }
    // The type is read again because a refusal has just put it back to 1, and the advance must
    // then survive. If it is still 0, an advance of 100.00 becomes 0, and the call below then
    // locks the early-payment box.
    if (NumeroOuZero(pagamento.FieldByName("TIPO_PAGAMENTO").AsVariant()) == 0 &&
        NumeroOuZero(pagamento.FieldByName("VALOR_ADIANTAMENTO").AsVariant()) > 0)
      pagamento.FieldByName("VALOR_ADIANTAMENTO").SetAsFloat(0);
  }
  HabilitaAntecipaAdiantamento(NumeroOuZero(pagamento.FieldByName("VALOR_ADIANTAMENTO").AsVariant()) > 0);
}

// --- searches ---

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::btnBancoClick(TObject* /*Sender*/) {
  if (F_PesquisaGlobal5 == nullptr) throw Exception("Pesquisa de bancos não disponível.");
  const Variant banco = F_PesquisaGlobal5->Open(kSqlPesquisaBanco, 1, 2, 1, pgWordSearch);
  if (VarIsNull(banco)) return;
  if (!EmEdicao(Pagamento())) Pagamento().Edit();
  Pagamento().FieldByName("CODIGO_BANCO").SetValue(banco);
  edtBancoExit(edtBanco);
}

// Same steps as for the bank, ending in the payer's own check, which fills in the name or clears
// the choice again.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::btnResponsavelClick(TObject* /*Sender*/) {
  if (F_PesquisaGlobal5 == nullptr) throw Exception("Pesquisa de entidades não disponível.");
  const Variant entidade = F_PesquisaGlobal5->Open(kSqlPesquisaEntidade, 1, 2, 1, pgWordSearch);
  if (VarIsNull(entidade)) return;
  if (!EmEdicao(Pagamento())) Pagamento().Edit();
  Pagamento().FieldByName("ID_RESPONSAVEL_PAGAMENTO").SetValue(entidade);
  edtResponsavelExit(edtResponsavel);
}

// --- saving and closing ---

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::ValidaPagamentoFrete(data::DataSet& pagamento) {
  if (pagamento.FieldByName("ID_RESPONSAVEL_PAGAMENTO").IsNull())
    Erro("É necessário informar o Responsável Pagamento. Por favor, verifique!");
  if (pagamento.FieldByName("TIPO_PAGAMENTO").IsNull()) Erro("É necessário informar o Tipo do Pagamento. Por favor, verifique!");
  if (pagamento.FieldByName("VALOR_TOTAL_FRETE").IsNull())
    Erro("É necessário informar o Valor Total do Frete. Por favor, verifique!");
  const bool semBanco = EmBranco(pagamento, "CODIGO_BANCO");
  const bool semAgencia = EmBranco(pagamento, "AGENCIA");
  const bool semCNPJ = EmBranco(pagamento, "CNPJ_EPEF");
  const bool semPix = EmBranco(pagamento, "CHAVE_PIX");
  // Three blanks are refused even when a PIX key is given.
  if (semBanco && semAgencia && semCNPJ) Erro("É necessário informar o CNPJ da IPEF. Por favor, verifique!");
  if (!semBanco && !semAgencia && !semCNPJ)
    Erro("Atenção! O Campo \"CNPJ da IPEF\" só deverá ser informado quando os campo \"Banco\" e \"Agencia\" não forem "
         "informados. ");
  // Without a PIX key and without a CNPJ, both bank and agency are required. With a PIX key, one
  // of the two is enough to get past these checks.
  if (semPix) {
    if (semBanco && semCNPJ) Erro("É obrigatório informar o Código do Banco. Por favor, verifique!");
    if (pagamento.FieldByName("AGENCIA").AsString().empty() && semCNPJ)
      Erro("É obrigatório informar a Agência. Por favor, verifique!");
  }
  if (!semCNPJ && semPix)
    Erro("Atenção! Quando o campo \"CNPJ da IPEF\" for informado é necessário informar o campo \"Chave PIX\".");
  if (!semCNPJ && !CNPJValido(pagamento.FieldByName("CNPJ_EPEF").AsString())) Erro("CNPJ Inválido. Por favor, verifique!");
  if (pagamento.FieldByName("VALOR_CONTRATO").IsNull()) Erro("É necessário informar o Valor Contrato. Por favor, verifique!");
  if (pagamento.FieldByName("VALOR_CONTRATO").AsFloat() <= 0)
    Erro("É necessário que o Valor Contrato seja Maior que Zero. Por favor, verifique!");
}

// Contract, advance and type are taken from the payment as it stands on screen, the child totals
// from queries. The base class gets to close the form only after the three checks pass, and they
// run whatever the reason for closing.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::FormClose(TObject* Sender, TCloseAction& Action) {
  data::Query& pagamento = Pagamento();
  const double contrato = NumeroOuZero(pagamento.FieldByName("VALOR_CONTRATO").AsVariant());
  const double adiantamento = NumeroOuZero(pagamento.FieldByName("VALOR_ADIANTAMENTO").AsVariant());
  const Variant tipo = pagamento.FieldByName("TIPO_PAGAMENTO").AsVariant();
  const Variant id = IdPagamento();
  // Keeps the dialog open: caNone cancels the close, and ModalResult is reset so that an earlier
  // button result does not end the dialog. A payment in browse state is put back in edit so it can
  // be corrected.
  const auto mantem = [&](const std::string& mensagem) {
    MessageDlg(mensagem, mtError, {mbOK});
    if (pagamento.State() == data::dsBrowse) pagamento.Edit();
    Action = caNone;
    ModalResult = mrNone;
  };
  if (!ComponentesConferemContrato(contrato, id))
    return mantem("O Valor Total dos Componentes deve ser igual ao Valor do Contrato. Por favor, verifique!");
  // Must come before the sum check. With no instalments and an advance of 1000.00 on a contract of
  // 1000.00, the sum alone would match and let the dialog close.
  if (NumeroOuZero(tipo) == 1 && !PossuiParcelas(tipo, id))
    return mantem("Quando o Tipo Pagamento for a Prazo é Necessário ter Pelo Menos uma Parcela. Por favor, verifique!");
  if (!ParcelasConferemContrato(adiantamento, contrato, tipo, id))
    return mantem("Quando o Tipo Pagamento for a Prazo é Necessário que a Somatória do Valor Parcelas mais o "
                  "Adiantamento ser igual ao Valor do Contrato. Por favor, verifique!");
  TF_DetailGrid5::FormClose(Sender, Action);
}

// --- components and instalments ---

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::GravaPagamentoEmEdicao() {
  if (!EmEdicao(Pagamento())) return;
  Grava();
  Pagamento().Edit();
}

// Runs before each component is posted; an error aborts and the row stays unposted. Code "99" is
// the one that demands a description, and the component dialog opens its description edit for the
// same code.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::Q_ComponentesPagFreteBeforePost(data::DataSet& DataSet) {
  if (EmBranco(DataSet, "TIPO_COMPONENTE")) Erro("É necessário informar o Tipo do Componente. Por favor, verifique!");
  if (DataSet.FieldByName("VALOR_COMPONENTE").IsNull())
    Erro("É necessário informar o Valor do Componente. Por favor, verifique!");
  if (DataSet.FieldByName("TIPO_COMPONENTE").AsString() == "99" && EmBranco(DataSet, "DESCRICAO"))
    Erro("É necessário informar a Descrição. Por favor, verifique!");
}

// Checks that need only the row come first; the date order, which needs a query, comes last.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::Q_InformacoesPagPrazoBeforePost(data::DataSet& DataSet) {
  data::Field& vencimento = DataSet.FieldByName("DATA_VENCIMENTO");
  if (vencimento.IsNull()) Erro("É necessário informar a Data de Vencimento. Por favor, verifique!");
  if (DataSet.FieldByName("VALOR_PARCELA").IsNull()) Erro("É necessário informar o Valor Parcela. Por favor, verifique!");
  if (DataSet.FieldByName("VALOR_PARCELA").AsFloat() <= 0)
    Erro("O Valor Parcela deve ser maior que Zero. Por favor, verifique!");
  // The due date is compared with the others only for a new row or a changed date, so correcting
  // just the amount of an old instalment does not bring up the date rule.
  const bool mudou = DataSet.State() == data::dsInsert || Variant::Compare(vencimento.AsVariant(), vencimento.OldValue()) != 0;
  if (mudou && !VencimentoPosteriorValido(vencimento.AsDateTime(),
                                          DataSet.FieldByName("ID_ROMANEIO_PAGAMENTO_PRAZO").AsVariant(),
                                          DataSet.FieldByName("ID_ROMANEIO_PAGAMENTO_FRETE").AsVariant()))
    Erro("A Data de Vencimento da Parcela precisa ser Maior que o Vencimento Anterior. Por favor, verifique!");
}

// Saves the payment, rereads the list, lets the dialog insert into the shared query, and rereads
// again so that grid and buttons show the stored rows.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_AddCompPagClick(TObject* /*Sender*/) {
  if (!B_AddCompPag->Enabled) return;
  GravaPagamentoEmEdicao();
  ReabreComponentes();
  Owned<TF_Faturamento_Detalhe_RomaneioCompPagFrete> dialogo(CreateOwned<TF_Faturamento_Detalhe_RomaneioCompPagFrete>(*this));
  // The dialog's controls start without a source, so this has to come before the record is opened
  // in it.
  dialogo->LigaComponentes(&DS_ComponentesPagFrete);
  dialogo->NovoRegistro(Q_ComponentesPagFrete);
  ReabreComponentes();
}

// Unlike adding, this does not save the payment first, since the row being changed is already tied
// to it.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_ModPagFreteClick(TObject* /*Sender*/) {
  if (!B_ModPagFrete->Enabled) return;
  Owned<TF_Faturamento_Detalhe_RomaneioCompPagFrete> dialogo(CreateOwned<TF_Faturamento_Detalhe_RomaneioCompPagFrete>(*this));
  dialogo->LigaComponentes(&DS_ComponentesPagFrete);
  dialogo->AlteraRegistro(Q_ComponentesPagFrete);
  ReabreComponentes();
}

// The dialog serves only to run the deletion, so its controls are not bound to the list.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_ExcluiPagFreteClick(TObject* /*Sender*/) {
  if (!B_ExcluiPagFrete->Enabled) return;
  Owned<TF_Faturamento_Detalhe_RomaneioCompPagFrete> dialogo(CreateOwned<TF_Faturamento_Detalhe_RomaneioCompPagFrete>(*this));
  dialogo->ExcluiRegistro(Q_ComponentesPagFrete, true, 0);
  ReabreComponentes();
}

// Follows the same order as adding a component. The save matters here too, because
// VencimentoPosteriorValido looks up dates by the payment's key.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_AddInfoPrazoClick(TObject* /*Sender*/) {
  if (!B_AddInfoPrazo->Enabled) return;
  GravaPagamentoEmEdicao();
  ReabreParcelas();
  Owned<TF_Faturamento_Detalhe_RomaneioInfoPagPrazo> dialogo(CreateOwned<TF_Faturamento_Detalhe_RomaneioInfoPagPrazo>(*this));
  dialogo->LigaParcelas(&DS_InformacoesPagPrazo);
  dialogo->NovoRegistro(Q_InformacoesPagPrazo);
  ReabreParcelas();
}

// A changed due date passes through Q_InformacoesPagPrazoBeforePost, since the dialog works on
// this form's query and its handlers.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_ModPagPrazoClick(TObject* /*Sender*/) {
  if (!B_ModPagPrazo->Enabled) return;
  Owned<TF_Faturamento_Detalhe_RomaneioInfoPagPrazo> dialogo(CreateOwned<TF_Faturamento_Detalhe_RomaneioInfoPagPrazo>(*this));
  dialogo->LigaParcelas(&DS_InformacoesPagPrazo);
  dialogo->AlteraRegistro(Q_InformacoesPagPrazo);
  ReabreParcelas();
}

// The list is reread after the attempt whether or not a row was removed, so the buttons match what
// is left.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_ExcluiPagPrazoClick(TObject* /*Sender*/) {
  if (!B_ExcluiPagPrazo->Enabled) return;
  Owned<TF_Faturamento_Detalhe_RomaneioInfoPagPrazo> dialogo(CreateOwned<TF_Faturamento_Detalhe_RomaneioInfoPagPrazo>(*this));
  dialogo->ExcluiRegistro(Q_InformacoesPagPrazo, true, 0);
  ReabreParcelas();
}

// --- the component dialog ---

KORVA_REGISTER_FORM(TF_Faturamento_Detalhe_RomaneioCompPagFrete);

// Holds only the controls and the list of component types. The rows belong to the payment dialog's
// query, whose BeforePost does the checking, so LigaComponentes must bind the controls before use.
TF_Faturamento_Detalhe_RomaneioCompPagFrete::TF_Faturamento_Detalhe_RomaneioCompPagFrete(TComponent* owner)
    : TF_DetailGrid5(owner) {
  Caption = "Detalhes Componentes do Pagamento do Frete";
  Panel1 = Add<TPanel>("Panel1");
  Q_TipoComponente.Name = "Q_TipoComponente";
  Q_TipoComponente.SQL.SetText(kSqlTipoComponenteFrete);
  DS_TipoComponente.SetDataSet(&Q_TipoComponente);
  cmbTipoComponente = Campo<TDBLookupComboBox>(*this, "cmbTipoComponente", Panel1, "Tipo Componente", "TIPO_COMPONENTE",
                                               nullptr);
  cmbTipoComponente->ListSource = &DS_TipoComponente;
  cmbTipoComponente->KeyField = "CODIGO";
  cmbTipoComponente->ListField = "DESCRICAO";
  cmbTipoComponente->OnChange = [this](TObject* sender) { cmbTipoComponenteChange(sender); };
  edtValorComponente = Campo<TDBEdit>(*this, "edtValorComponente", Panel1, "Valor Componente", "VALOR_COMPONENTE", nullptr);
  edtDescricao = Campo<TDBEdit>(*this, "edtDescricao", Panel1, "Descrição", "DESCRICAO", nullptr);
  FirstTabField = cmbTipoComponente;
}

// A control added for another component field has to be bound here as well, because this dialog
// does not search its controls by type.
void TF_Faturamento_Detalhe_RomaneioCompPagFrete::LigaComponentes(data::DataSource* componentes) {
  cmbTipoComponente->SetDataSource(componentes);
  edtValorComponente->SetDataSource(componentes);
  edtDescricao->SetDataSource(componentes);
}

// Sets the description edit from the row being opened, since no change event has to occur for an
// existing row. Without a table the edit stays disabled.
void TF_Faturamento_Detalhe_RomaneioCompPagFrete::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  Q_TipoComponente.Close();
  Q_TipoComponente.Open();
  edtDescricao->Enabled = MainTable != nullptr && MainTable->FieldByName("TIPO_COMPONENTE").AsString() == "99";
}

// Switching from "99" to another type locks the description and empties it, so a text written for
// the old type is not stored with the new one. Outside edit mode only the lock changes.
void TF_Faturamento_Detalhe_RomaneioCompPagFrete::cmbTipoComponenteChange(TObject* /*Sender*/) {
  if (MainTable == nullptr) return;
  const bool outros = MainTable->FieldByName("TIPO_COMPONENTE").AsString() == "99";
  edtDescricao->Enabled = outros;
  if (!outros && EmEdicao(*MainTable)) MainTable->FieldByName("DESCRICAO").Clear();
}

// --- the instalment dialog ---

KORVA_REGISTER_FORM(TF_Faturamento_Detalhe_RomaneioInfoPagPrazo);

// Has no rules of its own: key, payment link and checks come from the handlers that the payment
// dialog put on Q_InformacoesPagPrazo.
TF_Faturamento_Detalhe_RomaneioInfoPagPrazo::TF_Faturamento_Detalhe_RomaneioInfoPagPrazo(TComponent* owner)
    : TF_DetailGrid5(owner) {
  Caption = "Detalhes Informações do Pagamento a Prazo";
  Panel1 = Add<TPanel>("Panel1");
  edtDataVencimento = Campo<TDBEdit>(*this, "edtDataVencimento", Panel1, "Data Vencimento", "DATA_VENCIMENTO", nullptr);
  edtValorParcela = Campo<TDBEdit>(*this, "edtValorParcela", Panel1, "Valor Parcela", "VALOR_PARCELA", nullptr);
  FirstTabField = edtDataVencimento;
}

// Both edits are created without a source, so the payment dialog calls this before it opens a new
// or existing instalment.
void TF_Faturamento_Detalhe_RomaneioInfoPagPrazo::LigaParcelas(data::DataSource* parcelas) {
  edtDataVencimento->SetDataSource(parcelas);
  edtValorParcela->SetDataSource(parcelas);
}

}  // namespace korva::invoicing
