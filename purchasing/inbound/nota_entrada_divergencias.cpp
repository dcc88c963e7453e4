// The inbound-invoice detail: the server validation that sets the invoice's situation from its
// divergences, the list of divergences, the settlement of warnings (directly with a
// justification or through the approval workflow), the workflow's lock of the screen and the
// hand-over of the divergences to the purchasing console.
#include <memory>
#include <optional>

#include "frame/dialogs/login_confirmacao.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "purchasing/inbound/f_consulta_divergencia.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"
#include "purchasing/inbound/nota_entrada_fechamento_queries.h"

namespace korva::purchasing {

namespace {

// Left positions of btnProtocolo: this one applies while b_reabrir is hidden, the next one when
// b_reabrir is shown. verificaWorkflow switches between them.
constexpr int kProtocoloDireto = 510;
constexpr int kProtocoloWorkflow = 646;
constexpr const char* kObrigatorio = "\"Obrigatório!\"";

// An insert counts as editing too, so callers guard Edit with this test and leave a record that is
// still being inserted in its own state.
bool EmEdicao(const data::DataSet& nota) { return nota.State() == data::dsEdit || nota.State() == data::dsInsert; }

// Shows the justification dialog; the typed text, or nothing on cancel.
std::optional<std::string> PedeJustificativa() {
  // Cancel gives nullopt, while OK with an empty memo gives an empty string. Callers test only
  // whether there is a value, so the two are not the same to them.
  auto dialogo = CreateForm<TF_Consulta_Divergencia_Baixar>();
  if (dialogo->ShowModal() != mrOk) return std::nullopt;
  // The memo's text as typed, without the line break the memo ends its last line with.
  std::string texto = dialogo->Memo1->Text();
  while (!texto.empty() && (texto.back() == '\n' || texto.back() == '\r')) texto.pop_back();
  return texto;
}

}  // namespace

// Builds the controls of the divergence tabs and ties them to their queries and handlers. The
// tabs, b_baixar, b_reabrir, b_conferir_nota and the matching menu items are used here without
// being created, so they must exist before this runs. No query is opened; they only receive their
// SQL text.
void TF_Nota_Entrada_Detalhe_Novo::construirDivergencias() {
  data::DataSource* nota = &lista_.DS_Nota_Entrada;
  b_EnviarAnalise = Add<TSpeedButton>("b_EnviarAnalise", tbsDivergenciaCompra);
  // The caption is also the button's state: b_EnviarAnaliseClick compares it with "Enviar para
  // Análise" to tell sending from undoing. A change to this text must be made there as well.
  b_EnviarAnalise->OtherCaptions = {"Enviar para Análise", "Desfazer Envio"};
  b_EnviarAnalise->Caption = "Enviar para Análise";
  b_EnviarAnalise->OnClick = [this](TObject* sender) { b_EnviarAnaliseClick(sender); };
  b_EnviarAnalise->Visible = false;
  b_Historico_OC = Add<TSpeedButton>("b_Historico_OC", tbsDivergenciaCompra);
  b_Historico_OC->Caption = "Histórico OC";
  b_Historico_OC->OnClick = [this](TObject* sender) { b_Historico_OCClick(sender); };
  b_Historico_OC->Visible = false;
  view_DivergenciaCompra = Add<TGridView>("view_DivergenciaCompra", tbsDivergenciaNota);
  view_DivergenciaCompra->SetDataSource(&DS_Compra);
  view_DivergenciaCompra->Editable = false;
  const struct {
    const char* campo;
    const char* titulo;
  } colunas[] = {{"DESCRICAO_TIPO", "Tipo"}, {"DESCRICAO", "Ocorrência"}, {"VALOR_A", "Valor A"}, {"VALOR_B", "Valor B"}};
  for (const auto& coluna : colunas) {
    TGridColumn* column = Add<TGridColumn>(std::string("view_DivergenciaCompra") + coluna.campo, view_DivergenciaCompra);
    column->FieldName = coluna.campo;
    column->Caption = coluna.titulo;
    column->Editing = false;
  }
  // Obligatory divergences in red; the selected row white on dark blue.
  view_DivergenciaCompra->OnCustomDrawCell = [](TGridView* sender, const TGridCell& cell, TCellStyle& style) {
    // The selected or focused cell returns early, otherwise the colour by type below would replace
    // the white font on the dark background.
    if (cell.Selected || cell.Focused) {
      style.Color = static_cast<TColor>(6956042);
      style.Font.Color = clWhite;
      return;
    }
    // TIPO is not among the grid's columns, which show only its description, so it is read from
    // the record by name.
    style.Font.Color = VarToStr(sender->RecordValue(cell.RecordIndex, "TIPO")) == "O" ? clRed : clBlack;
  };
  // Panel36 shows who settled the divergences directly, when and why; pnlWorkflow shows the
  // approval steps instead. verificaWorkflow makes one of the two visible, depending on the
  // company's setting.
  Panel36 = Add<TPanel>("Panel36", TabSheetConferencia);
  Add<TLabel>("LabelDataBaixa", Panel36)->Caption = "Data da Baixa";
  Add<TLabel>("LabelUsuarioBaixa", Panel36)->Caption = "Usuário";
  Add<TLabel>("LabelJustificativaBaixa", Panel36)->Caption = "Justificativa";
  DBTextDataBaixa = Add<TDBText>("DBTextDataBaixa", Panel36);
  DBTextDataBaixa->SetDataSource(nota);
  DBTextDataBaixa->SetDataField("DATA_BAIXA_DIVERGENCIA");
  DBTextUsuarioBaixa = Add<TDBText>("DBTextUsuarioBaixa", Panel36);
  DBTextUsuarioBaixa->SetDataSource(nota);
  DBTextUsuarioBaixa->SetDataField("USUARIO_BAIXA_DIVERGENCIA");
  DBTextJustificativaBaixa = Add<TDBText>("DBTextJustificativaBaixa", Panel36);
  DBTextJustificativaBaixa->SetDataSource(nota);
  DBTextJustificativaBaixa->SetDataField("JUSTIFICATIVA_BAIXA_DIVERGEN");
  pnlWorkflow = Add<TPanel>("pnlWorkflow", TabSheetConferencia);
  pnlWorkflow->Visible = false;
  view_Workflow = Add<TGridView>("view_Workflow", pnlWorkflow);
  view_Workflow->SetDataSource(&DS_Workflow);
  view_Workflow->Editable = false;
  // The field name serves as the column's caption as well, so a new entry in this list needs
  // nothing else to appear in the grid.
  for (const char* campo : {"DATA", "USUARIO", "SITUACAO", "JUSTIFICATIVA"}) {
    TGridColumn* column = Add<TGridColumn>(std::string("view_Workflow") + campo, view_Workflow);
    column->FieldName = campo;
    column->Caption = campo;
    column->Editing = false;
  }

  Q_Compra.Name = "Q_Compra";
  Q_Compra.SQL.SetText(kSqlCompra);
  DS_Compra.SetDataSet(&Q_Compra);
  Q_Divergencias.Name = "Q_Divergencias";
  Q_Divergencias.SQL.SetText(kSqlDivergenciasRecepcao);
  Q_PermissaoBaixarDivergencias.Name = "Q_PermissaoBaixarDivergencias";
  Q_PermissaoBaixarDivergencias.SQL.SetText(kSqlPermissaoBaixarDivergencias);
  qryWorkflow.Name = "qryWorkflow";
  qryWorkflow.SQL.SetText(kSqlWorkflow);
  DS_Workflow.SetDataSet(&qryWorkflow);

  // Button and menu item share one handler, so their enabled state has to be kept equal by hand.
  // Code that disables only one of them leaves the action reachable through the other.
  b_baixar->OnClick = [this](TObject* sender) { b_baixarClick(sender); };
  BaixarDivergencias1->OnClick = [this](TObject* sender) { b_baixarClick(sender); };
  b_reabrir->OnClick = [this](TObject* sender) { b_reabrirClick(sender); };
  ReabrirDivergencias1->OnClick = [this](TObject* sender) { b_reabrirClick(sender); };
  b_conferir_nota->OnClick = [this](TObject* sender) { b_conferir_notaClick(sender); };
  FecharNota1->OnClick = [this](TObject* sender) { b_conferir_notaClick(sender); };
  // The three hooks follow the save: the reclassification webhook goes out before the transaction,
  // the writes belong to the commit, and a failed save calls the counterpart of the first hook.
  OnBeforeTransaction = [this](bool exclusao) { EnviaReclassificacaoWebhook(exclusao); };
  OnCommit = [this](bool exclusao) { EscritasNaGravacao(exclusao); };
  OnSaveFailed = [this](bool) { DesfazReclassificacaoWebhook(); };
}

// Runs the validation in the database for this invoice. The methods here call it before
// ContaDivergencias, so that the counts come from a fresh validation and not from an earlier one.
void TF_Nota_Entrada_Detalhe_Novo::ValidarNotaServidor() {
  ExecutaSQL(kSqlValidarNota, {{"SEQUENCIAL", Variant(ChaveFechamento())}});
}

// condicao is joined to the end of the SQL text, not bound, so it must be a fixed fragment that
// completes the query's WHERE, as the callers here pass. Only the invoice key goes in as a
// parameter.
int TF_Nota_Entrada_Detalhe_Novo::ContaDivergencias(const char* condicao) {
  return ValorSQL(std::string(kSqlContaDivergencias) + condicao, {{"SEQUENCIAL", Variant(ChaveFechamento())}}).AsInteger();
}

// Decides the invoice's situation after a fresh validation. Obligatory divergences win over
// warnings: 1 obligatory and 3 warnings give "D", 0 and 3 give "V", 0 and 0 give "F". The result
// is written to the dataset in edit mode and not saved here.
void TF_Nota_Entrada_Detalhe_Novo::Verifica_Divergencia() {
  data::DataSet& nota = *MainTable;
  const Variant chave(ChaveFechamento());
  ValidarNotaServidor();
  ExecutaSQL(kSqlConcatenaItensTitulo, {{"SEQUENCIAL", chave}});
  // Rows in situation 'R' are left out of both counts, so an invoice whose divergences are all in
  // 'R' can still reach "F".
  const int obrigatorias = ContaDivergencias("TIPO = 'O' AND SITUACAO <> 'R'");
  bool advertencias = ContaDivergencias("TIPO = 'A' AND SITUACAO <> 'R'") > 0;
  // An imported invoice has its items' average unit cost recomputed here; an item that fails on
  // the way leaves the invoice with warnings.
  if (nota.FieldByName("IMPORTADA").AsInteger() == 1) {
    try {
      // A failure here can only raise the result from closed to warnings. It is caught so that the
      // situation is still written, and it cannot hide obligatory divergences, which were counted
      // before.
      atualizaDadosCustoMedioUnitario();
    } catch (const Exception&) {
      advertencias = true;
    }
  }
  if (!EmEdicao(nota)) nota.Edit();
  if (obrigatorias > 0) {
    nota.FieldByName("SITUACAO").SetAsString("D");
    nota.FieldByName("DESCRICAO_SITUACAO").SetAsString("DIVERGÊNCIAS");
  } else if (advertencias) {
    nota.FieldByName("SITUACAO").SetAsString("V");
    nota.FieldByName("DESCRICAO_SITUACAO").SetAsString("ADVERTÊNCIAS");
  } else {
    nota.FieldByName("SITUACAO").SetAsString("F");
    nota.FieldByName("DESCRICAO_SITUACAO").SetAsString("FECHADA");
    AbreCompra();
    EnviaWebHooks = "S";
  }
  const std::string situacao = Situacao();
  if (situacao == "D" || situacao == "V") {
    // During an XML import no dialog is opened, since it would hold up the import; the flag tells
    // the caller instead that divergences were found.
    if (vImportacaoXML) {
      encontrouDivergencia = true;
    } else {
      TF_Consulta_Divergencia_Detalhe_Novo& lista = *divergencias_;
      ReabreCom(lista.Q_Compra, {{"SEQUENCIAL_NOTA_ENTRADA", chave}});
      lista.ShowModal();
    }
    // The closed case has already reopened this list above, so it is refreshed once whatever the
    // situation turned out to be.
    AbreCompra();
  }
  // Only an invoice with nothing but warnings can be settled. With "D" the obligatory divergences
  // have to be solved first, and with "F" there is nothing left to settle.
  b_baixar->Enabled = situacao == "V";
  b_reabrir->Enabled = false;
  BaixarDivergencias1->Enabled = situacao == "V";
  ReabrirDivergencias1->Enabled = false;
}

// Guards the direct settlement: it validates again and aborts while an obligatory divergence
// remains, so a justification can cover warnings only.
void TF_Nota_Entrada_Detalhe_Novo::verificaAdvertenciaObrigatoria() {
  ValidarNotaServidor();
  if (ContaDivergencias("TIPO = 'O'") > 0) {
    MessageDlg(std::string("É necessário resolver todas as divergências do tipo ") + kObrigatorio, mtInformation, {mbOK});
    Abort();
  }
}

// The workflow's counterpart of the direct settlement. Obligatory divergences abort; no warnings,
// or a cancelled dialog, just return, and b_baixarClick then goes on to verificaWorkflow.
// Otherwise the justification is stored, an approval record is inserted and the invoice is saved,
// with its situation left as it was.
void TF_Nota_Entrada_Detalhe_Novo::verificaAdvertencia() {
  data::DataSet& nota = *MainTable;
  ValidarNotaServidor();
  if (ContaDivergencias("TIPO = 'O'") > 0) {
    MessageDlg(std::string("Para baixar divergências pelo workflow é necessário resolver todas as divergências do tipo ") +
                   kObrigatorio,
               mtInformation, {mbOK});
    Abort();
  }
  if (ContaDivergencias("TIPO = 'A'") == 0) return;
  const auto justificativa = PedeJustificativa();
  if (!justificativa) return;
  if (!EmEdicao(nota)) nota.Edit();
  nota.FieldByName("JUSTIFICATIVA_BAIXA_DIVERGEN").SetAsString(*justificativa);
  ExecutaSQL(kSqlInsereWorkflow, {{"ID", Variant(ProximoValorSequencia("korva_mat.sq_aprovacao_diverg_workflow"))},
                                  {"SEQUENCIAL_NOTA_ENTRADA", Variant(SequencialNota())}});
  if (EmEdicao(nota)) {
    Grava();
    // Saving can bring the dataset back to browse. It is put in edit again so the screen stays
    // open for changes.
    if (nota.State() == data::dsBrowse) nota.Edit();
  }
}

// Locks or unlocks the whole screen by walking through all its components. Unlocking is not the
// exact reverse of locking: some fields keep the state they have, and others open only while a new
// invoice is being inserted.
void TF_Nota_Entrada_Detalhe_Novo::TravaWorkflow(bool travar) {
  data::DataSet& nota = *MainTable;
  const bool inserindo = Inserindo();
  FecharNota1->Enabled = !travar;
  BaixarDivergencias1->Enabled = !travar;
  ReabrirDivergencias1->Enabled = travar;
  for (int i = 0; i < ComponentCount(); ++i) {
    TComponent* componente = Components(i);
    if (auto* edit = dynamic_cast<TDBEdit*>(componente)) {
      // The decision goes by the bound column and not by the control's name. Upper case makes it
      // independent of how the column was written in the control.
      const std::string campo = UpperCase(edit->DataField());
      if (travar) {
        edit->Enabled = false;
        edit->Color = clMenu;
      } else if (campo == "CODIGO_EMPRESA" || campo == "SEQUENCIAL_CATEGORIA_ENTRADA" || campo == "FRETE" ||
                 campo == "CODIGO_INDICE") {
        // These keep their state.
      } else if (campo == "CGC_FORNECEDOR" || campo == "CODIGO_FORNECEDOR" || campo == "SUBSTITUICAO_ICMS") {
        // Supplier fields open only on a new invoice; on an existing one they stay as the lock
        // left them. SUBSTITUICAO_ICMS is not enabled in either case, which keeps it disabled as
        // construirDocumento sets it.
        if (inserindo && campo != "SUBSTITUICAO_ICMS") edit->Enabled = true;
      } else if (campo == "NOTA_ENTRADA" || campo == "DOCUMENTO" || campo == "NUMERO_COMPLEMENTO" ||
                 campo == "ID_PROPRIEDADE_RURAL" || campo == "ESPECIE" || campo == "SERIE") {
        // These fields remain closed even after unlocking, but get the normal background back, so
        // they do not look locked by the workflow.
        edit->Enabled = false;
        edit->Color = clWindow;
      } else if (campo == "DATA_ENTRADA" || campo == "DATA_EMISSAO") {
        // The dates can be changed only while the invoice is being inserted, and the colour
        // follows that.
        edit->Enabled = inserindo;
        edit->Color = inserindo ? clWindow : clMenu;
      } else {
        edit->Enabled = true;
        edit->Color = clWindow;
      }
    } else if (dynamic_cast<TDBLookupComboBox*>(componente) != nullptr || dynamic_cast<TCustomMemo*>(componente) != nullptr ||
               dynamic_cast<TComboBox*>(componente) != nullptr || dynamic_cast<TEdit*>(componente) != nullptr) {
      auto* controle = static_cast<TControl*>(componente);
      controle->Enabled = !travar;
      controle->Color = travar ? clMenu : clWindow;
    } else if (auto* radio = dynamic_cast<TRadioGroup*>(componente)) {
      radio->Enabled = !travar;
    } else if (auto* botao = dynamic_cast<TSpeedButton*>(componente); botao != nullptr && travar) {
      // New, save and exit stay usable during a lock. The condition above includes travar, so
      // unlocking enables no speed button in this loop; those that need it are set after it.
      if (botao != B_Novo && botao != B_Grava && botao != B_Sair) botao->Enabled = false;
    }
  }
  const std::string situacao = nota.FieldByName("SITUACAO").AsString();
  // These buttons are set after the loop on purpose: when locking, the loop disables speed
  // buttons, and b_reabrir has to end up enabled then.
  b_Historico_OC->Enabled = !travar;
  b_EnviarAnalise->Enabled = !travar;
  b_reabrir->Enabled = travar;
  // After unlocking, "D" enables the settlement in any case, but "V" only for an invoice that is
  // no longer being inserted.
  b_baixar->Enabled = !travar && (situacao == "D" || (situacao == "V" && !inserindo));
  // Runs last, because the loop has just enabled edits without regard to the access key.
  if (!travar) ExibeChaveAcesso();
}

// Arranges the screen for the company's way of settling divergences. With 0 they are settled
// directly, so reopening is hidden and the method ends; with any other value the approval steps
// are shown and their state decides whether the screen is locked.
void TF_Nota_Entrada_Detalhe_Novo::verificaWorkflow() {
  data::DataSet& nota = *MainTable;
  const int forma = ValorSQL(kSqlFormaBaixar, {{"CODIGO_EMPRESA", nota.FieldByName("CODIGO_EMPRESA").Value()}}).AsInteger();
  if (forma == 0) {
    b_reabrir->Enabled = false;
    b_reabrir->Visible = false;
    btnProtocolo->Left = kProtocoloDireto;
    ReabrirDivergencias1->Enabled = false;
    Panel36->Visible = true;
    pnlWorkflow->Visible = false;
    return;
  }
  btnProtocolo->Left = kProtocoloWorkflow;
  b_reabrir->Visible = true;
  Panel36->Visible = false;
  pnlWorkflow->Visible = true;
  ReabreCom(qryWorkflow, {{"SEQUENCIAL_NOTA_ENTRADA", Variant(SequencialNota())}});
  // The button's caption tells whether the invoice is still to be closed. With any other caption
  // the lock is left untouched and reopening is disabled. The comparison includes the ampersand,
  // so the caption must be written exactly like this wherever it is set.
  if (b_conferir_nota->Caption != "&Fechar Nota") {
    b_reabrir->Enabled = false;
    return;
  }
  // Only the row the query stands on after opening is looked at, so the ordering in kSqlWorkflow
  // decides which step counts. No rows give an empty state.
  const std::string workflow = qryWorkflow.IsEmpty() ? std::string() : qryWorkflow.FieldByName("SITUACAO").AsString();
  if (workflow == "Aprovado") return;
  // A request that is pending or seen locks the screen. Any other state, including no request at
  // all, unlocks it; "Aprovado" has already returned above with the lock unchanged.
  TravaWorkflow(workflow == "Pendente" || workflow == "Vistado");
}

// Settles the divergences in fixed steps: physical reception, the confirmation login if the
// company asks for it, then either the workflow or the direct settlement. Each step can abort, and
// nothing has been written to the invoice before the last one.
void TF_Nota_Entrada_Detalhe_Novo::b_baixarClick(TObject* /*Sender*/) {
  data::DataSet& nota = *MainTable;
  const Variant empresa = nota.FieldByName("CODIGO_EMPRESA").Value();
  // Reset first, so that a settlement that is cancelled or refused does not keep an "S" from an
  // earlier closing.
  EnviaWebHooks = "N";
  ReabreCom(Q_Divergencias, {{"SEQUENCIAL_NOTA_ENTRADA", Variant(SequencialNota())}});
  // Reception divergences block the settlement only under stock control version 2; under another
  // version the query's result has no effect.
  if (!Q_Divergencias.IsEmpty() && ValorConfig("VERSAO_CONTROLE_ESTOQUE").AsInteger() == 2) {
    MessageDlg("Não é possível baixar divergências do tipo Recepção Física.", mtWarning, {mbOK});
    Abort();
  }
  if (ValorSQL(kSqlPermiteBaixar, {{"CODIGO_EMPRESA", empresa}}).AsInteger() == 1) {
    auto login = CreateForm<TF_Login_Confirmacao>();
    // Starts as false, so a cancelled login, a failed connection, an exception and a user without
    // permission all lead to the same refusal below.
    bool permitido = false;
    try {
      login->ShowModal();
      if (login->conectou) {
        // The permission looked up is that of the name typed in the confirmation dialog, trimmed
        // and in upper case, for the invoice's company.
        ReabreCom(Q_PermissaoBaixarDivergencias,
                  {{"CODIGO_EMPRESA", empresa}, {"USUARIO", Variant(UpperCase(Trim(login->Usuario->Text())))}});
        if (Q_PermissaoBaixarDivergencias.IsEmpty())
          MessageDlg("ATENÇÃO! Usuário sem permissão para Baixar Divergência!\rVerifique em Parâmetros de Materiais, aba "
                     "Compras, sub-aba Usuários!",
                     mtWarning, {mbOK});
        else
          permitido = true;
      }
    } catch (const Exception&) {
      permitido = false;
    }
    // Stands after the try block, so the handler above cannot swallow the Abort.
    if (!permitido) Abort();
  }
  const int forma = ValorSQL(kSqlFormaBaixar, {{"CODIGO_EMPRESA", empresa}}).AsInteger();
  // The workflow path returns before the closing fields below are reached: the invoice is not set
  // to "F" here, but waits for the approval.
  if (forma != 0) {
    verificaAdvertencia();
    verificaWorkflow();
    return;
  }
  verificaAdvertenciaObrigatoria();
  if (const auto justificativa = PedeJustificativa()) {
    if (!EmEdicao(nota)) nota.Edit();
    // User and time are taken from the database session, so the workstation's clock plays no part
    // in the record of the settlement.
    nota.FieldByName("USUARIO_BAIXA_DIVERGENCIA").SetAsString(ValorSQL("SELECT USER FROM DUAL").AsString());
    nota.FieldByName("DATA_BAIXA_DIVERGENCIA").SetValue(ValorSQL("SELECT SYSDATE FROM DUAL"));
    nota.FieldByName("JUSTIFICATIVA_BAIXA_DIVERGEN").SetAsString(*justificativa);
    nota.FieldByName("DESCRICAO_SITUACAO").SetAsString("FECHADA");
    nota.FieldByName("SITUACAO").SetAsString("F");
    EnviaWebHooks = "S";
    Tipo_Operacao = "I";
    if (EmEdicao(nota)) {
      Grava();
      if (nota.State() == data::dsBrowse) nota.Edit();
    }
  }
  // Reached after a cancelled justification as well. The screen then follows the situation the
  // invoice has: "F", "C" and "R" make it read-only, any other leaves it editable.
  const std::string situacao = Situacao();
  ativaDesativaTela(situacao != "F" && situacao != "C" && situacao != "R");
}

// Changes no field itself. It validates the invoice again and lets verificaWorkflow read the
// approval state anew, so lock and buttons follow what is stored now.
void TF_Nota_Entrada_Detalhe_Novo::b_reabrirClick(TObject* /*Sender*/) {
  ValidarNotaServidor();
  verificaWorkflow();
}

// Closes the screen while the divergences are under analysis, or opens it again.
void TF_Nota_Entrada_Detalhe_Novo::habilitaTelaAnalise(bool enabled) {
  pnTopoEsquerdo->Enabled = enabled;
  B_Grava->Enabled = enabled;
  b_conferir_nota->Enabled = enabled;
  btnProtocolo->Enabled = enabled;
  for (int i = 0; i < ComponentCount(); ++i) {
    if (auto* aba = dynamic_cast<TTabSheet*>(Components(i))) {
      // The tabs for checking, purchase divergences and items are skipped and keep their state, so
      // they can still be looked at during the analysis.
      if (aba != TabSheetConferencia && aba != tbsDivergenciaCompra && aba != TabSheetItens) aba->Enabled = enabled;
    } else if (auto* grupo = dynamic_cast<TGroupBox*>(Components(i))) {
      grupo->Enabled = enabled;
    }
  }
  // Set whatever the argument is: this button also undoes the sending, and without it a sent
  // invoice could not be taken back from this screen.
  b_EnviarAnalise->Enabled = true;
}

// Sends the divergences for analysis or takes them back, depending on the button's caption. Both
// directions ask first, and a "no" aborts before anything is written.
void TF_Nota_Entrada_Detalhe_Novo::b_EnviarAnaliseClick(TObject* /*Sender*/) {
  const Variant chave(SequencialNota());
  const bool enviar = b_EnviarAnalise->Caption == "Enviar para Análise";
  if (enviar) {
    if (MessageDlg("Confirma o envio das divergências da Nota Fiscal de Entrada para Análise?", mtConfirmation,
                   mbYesNo) == mrNo)
      Abort();
    ExecutaSQL(kSqlEnviaAnalise, {{"ID_NOTA_ENTRADA", chave}});
    b_EnviarAnalise->Caption = "Desfazer Envio";
  } else {
    if (MessageDlg("Deseja \"desfazer\" o envio das divergências da Nota Fiscal de Entrada para Análise?",
                   mtConfirmation, mbYesNo) == mrNo)
      Abort();
    // The sending can be undone only while no divergence has been handled in the purchasing
    // console; a count above 0 stops before the update.
    if (ValorSQL(kSqlDivergenciaTocada, {{"SEQUENCIAL", chave}}).AsInteger() > 0) {
      MessageDlg("É necessário desfazer a Resolução no Console de Divergências Compras Suprimentos antes de Desfazer o "
                 "Envio!",
                 mtError, {mbOK});
      Abort();
    }
    ExecutaSQL(kSqlDesfazEnvio, {{"ID_NOTA_ENTRADA", chave}});
    b_EnviarAnalise->Caption = "Enviar para Análise";
  }
  // The invoice as the update left it, in the list the detail edits.
  if (EmEdicao(*MainTable)) MainTable->Cancel();
  // The row is read again only after a pending edit was cancelled, so unsaved changes to the
  // header are dropped and the screen shows what the update stored.
  reabreNotaAtual();
  habilitaTelaAnalise(!enviar);
  ativaDesativaTela(!enviar);
  // This is the text verificaWorkflow compares with, ampersand included; the menu item has its own
  // caption without it.
  b_conferir_nota->Caption = "&Fechar Nota";
  FecharNota1->Caption = "Fechar Nota";
}

}  // namespace korva::purchasing
