// The receivables list: construction, showing and closing, the actions, the ticks and the grid
// colours.
#include "finance/receivables/f_titulo_receber_novo.h"

#include "finance/receivables/f_titulo_receber_inconsistencias.h"
#include "finance/receivables/f_titulo_receber_novo_detalhe.h"
#include "finance/receivables/titulo_receber_sql.h"
#include "frame/korva_clausula_in.h"
#include "frame/forms/filter_controls.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "platform/base/datetime.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/form_classes.h"
#include "server/packages/titulo_receber_recebido.h"

namespace korva::finance {

// Points to the list form created last: FormCreate sets it, and it is null while there is none.
TF_Titulo_Receber_Novo* F_Titulo_Receber_Novo = nullptr;

namespace {

// Adds a column that is read-only unless the caller changes it afterwards, as colGerar does. The
// band is the position in the order of the AddBand calls, so the bands must be added first.
TGridColumn* Coluna(TF_Titulo_Receber_Novo& form, TGridView* grid, const std::string& name, const std::string& field,
                    const std::string& caption, int band, bool visivel = true) {
  TGridColumn* column = form.Add<TGridColumn>(name, grid);
  column->FieldName = field;
  column->Caption = caption;
  column->BandIndex = band;
  column->Editing = false;
  column->Visible = visivel;
  return column;
}

TCheckBox* Estado(TF_Titulo_Receber_Novo& form, TWinControl* parent, const std::string& name,
                  const std::string& caption, bool marcado) {
  TCheckBox* box = AddFilterCheckBox(form, parent, name, caption, marcado);
  // Attached after the box has been created with its initial state, so setting that state does not
  // reach the form's handler while the filter is still being built.
  box->OnClick = [&form](TObject* sender) { form.CheckBoxEstadoClick(sender); };
  return box;
}

}  // namespace

KORVA_REGISTER_FORM(TF_Titulo_Receber_Novo);

TF_Titulo_Receber_Novo::TF_Titulo_Receber_Novo(TComponent* owner) : TF_EntryGrid2(owner) {
  Caption = "Títulos a Receber";
  construirConsultas();
  construirUpdates();
  construirRelatorio();
  construirLote();
  construirFiltro();
  construirListagem();
  construirGrade();
  B_Print->Enabled = true;
  B_Novo->OnClick = [this](TObject* sender) { B_NovoClick(sender); };
  OnKeyDown = [this](TObject* sender, Word& key, TShiftState shift) { FormKeyDown(sender, key, shift); };
}

TF_Titulo_Receber_Novo::~TF_Titulo_Receber_Novo() {
  // Cleared only if it still points here, so destroying an older form does not lose a newer one.
  if (F_Titulo_Receber_Novo == this) F_Titulo_Receber_Novo = nullptr;
}

void TF_Titulo_Receber_Novo::construirConsultas() {
  Q_Empresa.Name = "Q_Empresa";
  Q_Empresa.SQL.SetText(kSqlEmpresaTitulosReceber);
  DS_Empresa.SetDataSet(&Q_Empresa);

  Q_Titulo_Receber.Name = "Q_Titulo_Receber";
  Q_Titulo_Receber.SQL.SetText(kSqlTituloReceber);
  Q_Titulo_Receber.BeforeOpen = [this](data::DataSet& d) { Q_Titulo_ReceberBeforeOpen(d); };
  Q_Titulo_Receber.AfterOpen = [this](data::DataSet& d) { Q_Titulo_ReceberAfterOpen(d); };
  Q_Titulo_Receber.AfterInsert = [this](data::DataSet& d) { Q_Titulo_ReceberAfterInsert(d); };
  Q_Titulo_Receber.BeforePost = [this](data::DataSet& d) { Q_Titulo_ReceberBeforePost(d); };
  Q_Titulo_Receber.AfterPost = [this](data::DataSet& d) { Q_Titulo_ReceberAfterPost(d); };
  Q_Titulo_Receber.AfterEdit = [this](data::DataSet& d) { Q_Titulo_ReceberAfterEdit(d); };
  // Columns whose type the statement cannot show (computed dates).
  Q_Titulo_Receber.AddField("DATA_APROVA", data::ftDateTime);
  DS_Titulo_Receber.SetDataSet(&Q_Titulo_Receber);
}

void TF_Titulo_Receber_Novo::construirUpdates() {
  U_Titulo_Receber.Name = "U_Titulo_Receber";
  U_Titulo_Receber.InsertSQL.SetText(kSqlInsereTituloReceber);
  U_Titulo_Receber.ModifySQL.SetText(kSqlAlteraTituloReceber);
  U_Titulo_Receber.DeleteSQL.SetText(kSqlExcluiTituloReceber);
  Q_Titulo_Receber.SetUpdateObject(&U_Titulo_Receber);
  Q_Titulo_Receber.OnUpdateRecord = [this](data::DataSet& d, data::UpdateKind kind, data::UpdateAction& action) {
    Q_Titulo_ReceberUpdateRecord(d, kind, action);
  };
  // Posts are held in the dataset instead of going to the server one by one. This matters for the
  // "Gerar" ticks, which are posted row by row.
  Q_Titulo_Receber.SetCachedUpdates(true);
}

void TF_Titulo_Receber_Novo::construirFiltro() {
  PanelFiltro = Add<TPanel>("PanelFiltro");
  LabelEmpresa = Add<TLabel>("LabelEmpresa", PanelFiltro);
  LabelEmpresa->Caption = "Em&presa";
  DBLookupComboBox1 = AddCompanyCombo(*this, "DBLookupComboBox1", PanelFiltro, &DS_Empresa);
  DBLookupComboBox1->OnClick = [this](TObject* sender) { DBLookupComboBox1Click(sender); };

  GroupBoxPesquisa = Add<TGroupBox>("GroupBoxPesquisa", PanelFiltro);
  GroupBoxPesquisa->Caption = "Pesquisa";
  Add<TLabel>("LabelCampo", GroupBoxPesquisa)->Caption = "Campo";
  ComboCampo = Add<TComboBox>("ComboCampo", GroupBoxPesquisa);
  // A fixed list: the user can pick a field but not type one.
  ComboCampo->Style = csDropDownList;
  for (const char* item : {"Numero Titulo", "Chave", "Codigo Especie", "Numero Titulo Banco", "Favorecido",
                           "Nome Fantasia Cliente", "Nota Saida", "Data Emissao", "Data Vencimento",
                           "Vencimento Original", "Data Baixa", "Valor", "Agente", "Conta Contabil - Empenho",
                           "Borderô", "Código Cliente", "Invoice", "Ordem Venda"})
    ComboCampo->Items.Add(item);
  ComboCampo->OnChange = [this](TObject* sender) { ComboCampoChange(sender); };
  Add<TLabel>("LabelOperador", GroupBoxPesquisa)->Caption = "Operador";
  ComboOperador = Add<TComboBox>("ComboOperador", GroupBoxPesquisa);
  ComboOperador->Style = csDropDownList;
  LabelConteudo = Add<TLabel>("LabelConteudo", GroupBoxPesquisa);
  LabelConteudo->Caption = "Con&teúdo";
  Word_Search = Add<TEdit>("Word_Search", GroupBoxPesquisa);
  // How the text is compared, on a row of its own with the button that runs the search.
  auto* caixa = Add<TPanel>("PanelCaixa", GroupBoxPesquisa);
  caixa->BevelOuter = bvNone;
  RB_Maiusculas = Add<TRadioButton>("RB_Maiusculas", caixa);
  RB_Maiusculas->Caption = "&Maiúsculas";
  RB_Minusculas = Add<TRadioButton>("RB_Minusculas", caixa);
  RB_Minusculas->Caption = "Minúsc&ulas";
  RB_Identico = Add<TRadioButton>("RB_Identico", caixa);
  RB_Identico->Caption = "I&dêntico";
  // The three buttons share one parent, which makes them a single exclusive set; upper case is the
  // starting choice.
  RB_Maiusculas->SetChecked(true);
  B_Pesquisa = Add<TButton>("B_Pesquisa", caixa);
  B_Pesquisa->Caption = "Pesquisar";
  B_Pesquisa->OnClick = [this](TObject* sender) { B_PesquisaClick(sender); };

  // At the start only open receivables are asked for.
  CB_Abertos = Estado(*this, PanelFiltro, "CB_Abertos", "Abertos", true);
  CB_Liquidados = Estado(*this, PanelFiltro, "CB_Liquidados", "Liquidados", false);
  CB_Vencidos = Estado(*this, PanelFiltro, "CB_Vencidos", "Vencidos", false);
  // Called last, when all the controls of the filter exist, to bring them in line with the field.
  // FormShow makes the same direct call after it selects a field.
  ComboCampoChange(ComboCampo);
}

void TF_Titulo_Receber_Novo::construirGrade() {
  view_TituloReceber = Add<TGridView>("view_TituloReceber");
  view_TituloReceber->SetDataSource(&DS_Titulo_Receber);
  view_TituloReceber->KeyFieldNames = "CHAVE";
  view_TituloReceber->ShowGroupByBox = false;
  // These three calls fix the band numbers used below: 0 for the receivable itself, 1 for "Boleto"
  // and 2 for the remaining values.
  view_TituloReceber->AddBand("");
  view_TituloReceber->AddBand("Boleto");
  view_TituloReceber->AddBand("");
  cxGridBandTV = view_TituloReceber;

  Coluna(*this, view_TituloReceber, "colEmpresa", "CODIGO_EMPRESA", "Empresa", 0);
  Coluna(*this, view_TituloReceber, "colChave", "CHAVE", "Chave", 0);
  Coluna(*this, view_TituloReceber, "colEspecie", "CODIGO_ESPECIE", "Esp.", 0);
  Coluna(*this, view_TituloReceber, "colNumero", "NUMERO_TITULO", "Número", 0);
  Coluna(*this, view_TituloReceber, "colCliente", "CODIGO_CLIENTE", "Cliente", 0);
  Coluna(*this, view_TituloReceber, "colFavorecido", "DESCRICAO_TITULO", "Favorecido", 0);
  Coluna(*this, view_TituloReceber, "colCidade", "CIDADE_CLIENTE", "Cidade", 0);
  Coluna(*this, view_TituloReceber, "colVencimento", "DATA_VENCIMENTO", "Vencimento", 0);
  Coluna(*this, view_TituloReceber, "colMoeda", "CIFRA", "Moeda", 0);
  Coluna(*this, view_TituloReceber, "colValor", "VALOR", "Valor", 0);

  colGerar = Coluna(*this, view_TituloReceber, "colGerar", "check", "Gerar", 1);
  // The one column the user can change. It holds 1 or 0, the same values MarcaTodos writes, and a
  // click is posted at once without waiting for the row to be left.
  colGerar->Editing = true;
  colGerar->Properties.Kind = TGridColumnKind::CheckBox;
  colGerar->Properties.ValueChecked = Variant(1);
  colGerar->Properties.ValueUnchecked = Variant(0);
  colGerar->Properties.ImmediatePost = true;
  colGerado = Coluna(*this, view_TituloReceber, "colGerado", "GERADO", "Gerado", 1);
  // Asked for each record drawn, which need not be the current one, so the values are read from
  // the view by record index and not from the query. A row with "Não" and two inconsistencies has
  // the button; one with a null or zero count, or with other text in GERADO, has none.
  colGerado->Properties.ButtonShown = [this](int record) {
    const Variant quantidade = view_TituloReceber->RecordFieldValue(record, "QTDE_INCONSISTENCIAS");
    return view_TituloReceber->RecordFieldValue(record, "GERADO").AsString() == "Não" &&
           !quantidade.IsNullOrEmpty() && quantidade.AsDouble() > 0;
  };
  // The record index is not passed on: the dialog takes its key from the current row of
  // Q_Titulo_Receber. The pointer is read at the click, as the dialog is created only in
  // FormCreate.
  colGerado->Properties.OnButtonClick = [this](TObject*, int) { inconsistencias_->ShowModal(); };
  Coluna(*this, view_TituloReceber, "colEspecieCobranca", "DESCRICAO_ESPECIE_COBRANCA", "Espécie Cobrança", 1);

  Coluna(*this, view_TituloReceber, "colValorCancelado", "VALOR_CANCELADO", "Valor Cancelado", 2);
  Coluna(*this, view_TituloReceber, "colValorRecebido", "VALOR_RECEBIDO_GRID", "Valor Recebido", 2);
  Coluna(*this, view_TituloReceber, "colValorAtualizado", "VALOR_ATUALIZADO", "Valor Atualizado", 2);
  Coluna(*this, view_TituloReceber, "colEmissao", "DATA_EMISSAO", "Emissão", 2);
  Coluna(*this, view_TituloReceber, "colTipoBaixa", "CODIGO_TIPO_BAIXA", "Tipo Baixa", 2);
  colEmpenho = Coluna(*this, view_TituloReceber, "colEmpenho", "CODIGO_EMPENHO", "Empenho", 2);
  Coluna(*this, view_TituloReceber, "colLiquidacao", "DATA_BAIXA", "Liquidacao", 2);
  Coluna(*this, view_TituloReceber, "colBordero", "SEQUENCIAL_BORDERO", "Borderô", 2);
  // Hidden columns for values that belong to the row but are not shown under these names.
  // DATA_BAIXA already appears as "Liquidacao"; it also decides the row's colour, and
  // QTDE_INCONSISTENCIAS decides the button in "Gerado".
  Coluna(*this, view_TituloReceber, "colDataBaixa", "DATA_BAIXA", "DATA_BAIXA", 2, false);
  Coluna(*this, view_TituloReceber, "colTipoCobranca", "TIPO_COBRANCA", "TIPO_COBRANCA", 2, false);
  Coluna(*this, view_TituloReceber, "colQtdeInconsistencias", "QTDE_INCONSISTENCIAS", "QTDE_INCONSISTENCIAS", 2, false);
  Coluna(*this, view_TituloReceber, "colQtdeBoletos", "QTDE_BOLETOS", "QTDE_BOLETOS", 2, false);

  view_TituloReceber->OnSortingChanged = [this](TGridView* sender) { view_TituloReceberSortingChanged(sender); };
  view_TituloReceber->OnCustomDrawCell = [this](TGridView* sender, const TGridCell& cell, TCellStyle& style) {
    view_TituloReceberCustomDrawCell(sender, cell, style);
  };
  view_TituloReceber->OnDblClick = [this](TObject* sender) { view_TituloReceberDblClick(sender); };

  PanelSelecao = Add<TPanel>("PanelSelecao");
  // Builds one selection button and ties it to a method of this form. The method pointer is
  // captured by value because the parameter is gone by the time the button is clicked.
  const auto botao = [this](const char* name, const char* hint, void (TF_Titulo_Receber_Novo::*handler)(TObject*)) {
    TSpeedButton* button = Add<TSpeedButton>(name, PanelSelecao);
    button->Hint = hint;
    button->ShowHint = true;
    button->OnClick = [this, handler](TObject* sender) { (this->*handler)(sender); };
    return button;
  };
  B_SelecionarTodos = botao("B_SelecionarTodos", "Selecionar Todos", &TF_Titulo_Receber_Novo::B_SelecionarTodosClick);
  B_DesmarcarTodos = botao("B_DesmarcarTodos", "Desmarcar Todos", &TF_Titulo_Receber_Novo::B_DesmarcarTodosClick);
  B_InverterSelecao = botao("B_InverterSelecao", "Inverter Seleção", &TF_Titulo_Receber_Novo::B_InverterSelecaoClick);
}

// --- life ----------------------------------------------------------------------------------------

void TF_Titulo_Receber_Novo::FormCreate(TObject* Sender) {
  TF_EntryGrid2::FormCreate(Sender);
  F_Titulo_Receber_Novo = this;
  ConsultaParametrosCobranca = false;
  // The form is passed twice, as the owner and as the list the new form works on. Both child forms
  // are created once here and reused for each record.
  detalhe_ = CreateOwned<TF_Titulo_Receber_Novo_Detalhe>(*this, *this);
  inconsistencias_ = CreateOwned<TF_Titulo_Receber_Inconsistencias>(*this, *this);
  MainTable = &Q_Titulo_Receber;
  // The statement is kept as construirConsultas set it, before the first search runs.
  sql_anterior = Q_Titulo_Receber.SQL.Text();
  // Opened before the key is set, so the combo has rows in which to look it up.
  Q_Empresa.Open();
  DBLookupComboBox1->SetKeyValue(Variant(0));
  id_adiantamento_fornecedor = 0;
  // Zero means that no invoice drives this list, and FormDestroy then links nothing. The key list
  // is emptied as well, so that keys left from earlier use cannot be linked when this form closes.
  vSeqNotaSaida = 0;
  LimpaClausulaIn(kClausulaParcelas);
}

void TF_Titulo_Receber_Novo::FormShow(TObject* Sender) {
  // The tick flag and the remembered sorting are reset before the search, so it does not start
  // from the state of an earlier showing.
  vSelecao = false;
  OrdenacaoCxGrid.clear();
  // The opening search runs before the search field is set to the first item below, so it uses the
  // filter as it stands at this moment.
  B_PesquisaClick(B_Pesquisa);
  TF_EntryGrid2::FormShow(Sender);
  ComboCampo->SetItemIndex(0);
  ComboCampoChange(ComboCampo);
  consulta = false;
  const Variant plano = ValorConfig("plano_contas_unificado");
  // A missing or empty setting counts as 0. Any other number, such as 1, changes only the caption
  // here; the column goes on showing CODIGO_EMPENHO.
  plano_contas_unificado = plano.IsNullOrEmpty() ? 0 : plano.AsInteger();
  colEmpenho->Caption = plano_contas_unificado != 0 ? "Conta Contábil" : "Empenho";
  WindowState = wsMaximized;
}

void TF_Titulo_Receber_Novo::FormDestroy(TObject* Sender) {
  TF_EntryGrid2::FormDestroy(Sender);
  // Done on closing, when no more receivables can be added from this list: the one statement links
  // the invoice to the keys gathered in the meantime.
  if (vSeqNotaSaida > 0) {
    data::Query vincula;
    vincula.Name = "Q_VinculaNota";
    vincula.SQL.SetText(kSqlVinculaNotaClausula);
    vincula.ParamByName("NOTA").SetAsFloat(vSeqNotaSaida);
    vincula.ExecSQL();
  }
  // Both child forms hold a reference to this one, so they are freed while it still exists. The
  // pointers are nulled so that a later use or a second pass finds nothing to free.
  if (detalhe_ != nullptr) {
    detalhe_->Free();
    detalhe_ = nullptr;
  }
  if (inconsistencias_ != nullptr) {
    inconsistencias_->Free();
    inconsistencias_ = nullptr;
  }
}

void TF_Titulo_Receber_Novo::FormKeyDown(TObject* /*Sender*/, Word& Key, TShiftState /*Shift*/) {
  if (Key == VK_F9) {
    // Zeroing the key marks it as handled, so F9 is not processed further.
    Key = 0;
    B_Pesquisa->Click();
  }
}

// --- actions -------------------------------------------------------------------------------------

void TF_Titulo_Receber_Novo::B_NovoClick(TObject* /*Sender*/) {
  // Instalments can be generated only from a detail opened for a new receivable. The detail form
  // is reused and keeps its button's last state, so both this method and B_AlteraClick set it
  // before opening the record.
  detalhe_->B_GerarParcelas->Enabled = true;
  detalhe_->NovoRegistro(Q_Titulo_Receber);
}

void TF_Titulo_Receber_Novo::B_AlteraClick(TObject* Sender) {
  TF_EntryGrid2::B_AlteraClick(Sender);
  detalhe_->B_GerarParcelas->Enabled = false;
  detalhe_->AlteraRegistro(Q_Titulo_Receber);
}

void TF_Titulo_Receber_Novo::B_ExcluiClick(TObject* Sender) {
  TF_EntryGrid2::B_ExcluiClick(Sender);
  // A receivable already received is told before the question; the delete refuses it again
  // inside its transaction, for one received since this read.
  if (!Q_Titulo_Receber.IsEmpty()) {
    // The function is given the parameter's name as text to build into the statement, and the
    // current key is bound to it. The result is empty when the receivable has not been received.
    const Variant recebido = ValorSQL("/*PRG #4049*/\n" + server::SqlPrimeiroRecebidoEntre(":CHAVE"),
                                      {{"CHAVE", Q_Titulo_Receber.FieldByName("CHAVE").Value()}});
    if (!recebido.IsNullOrEmpty()) {
      MessageDlg(server::MensagemExclusaoTituloRecebido(recebido.AsString()), mtWarning, {mbOK});
      // Raises the silent exception, so the click ends here without a second message and
      // ExcluiRegistro is not reached.
      Abort();
    }
  }
  detalhe_->ExcluiRegistro(Q_Titulo_Receber);
}

// Goes through the button, so a double-click and the button run the same handler.
void TF_Titulo_Receber_Novo::view_TituloReceberDblClick(TObject* /*Sender*/) { B_Altera->Click(); }

// An open receivable is red once overdue and blue before; a paid one stays black; the selected
// row is white on navy.
void TF_Titulo_Receber_Novo::view_TituloReceberCustomDrawCell(TGridView* Sender, const TGridCell& Cell,
                                                              TCellStyle& Style) {
  // The default is set first and the tests below override it in order of precedence: selection,
  // then payment, then due date. A selected row is therefore white on navy even when it is
  // overdue.
  Style.Font.Color = clBlack;
  Style.Font.Style = {};
  if (Cell.Selected || Cell.Focused) {
    Style.Color = clNavy;
    Style.Font.Color = clWhite;
    return;
  }
  if (!Sender->RecordValue(Cell.RecordIndex, "DATA_BAIXA").IsNullOrEmpty()) return;
  const Variant vencimento = Sender->RecordValue(Cell.RecordIndex, "DATA_VENCIMENTO");
  // Compared with the start of today, so a receivable due today is still blue and one due
  // yesterday is red. Without a due date it is never overdue.
  const bool vencido = !vencimento.IsNullOrEmpty() && vencimento.AsDouble() < Date();
  Style.Font.Color = vencido ? clRed : clBlue;
}

// --- the "Gerar" ticks ---------------------------------------------------------------------------

void TF_Titulo_Receber_Novo::MarcaTodos(int (*valor)(int atual)) {
  // Visits the rows the grid displays and replaces each tick with what valor returns for the old
  // one. The parameter is a plain function pointer, so the lambdas passed to it cannot capture
  // anything.
  data::Query& q = Q_Titulo_Receber;
  if (!q.Active()) return;
  const data::Bookmark atual = q.GetBookmark();
  // Keeps the grid from following the cursor through each row; both ways out must enable the
  // controls again.
  q.DisableControls();
  try {
    for (int record : view_TituloReceber->DisplayOrder()) {
      // The view counts records from 0 and the query from 1, so index 0 is record 1.
      q.SetRecNo(record + 1);
      // Raised before Edit, so the dataset events set off by the edit and the post find it set and
      // can tell a tick from a change to the receivable.
      vSelecao = true;
      q.Edit();
      q.FieldByName("check").SetAsInteger(valor(q.FieldByName("check").AsInteger()));
      q.Post();
    }
  } catch (...) {
    // The flag must not stay raised after an error, or later edits would pass for ticks. Rows
    // already posted keep their new tick.
    vSelecao = false;
    q.EnableControls();
    throw;
  }
  vSelecao = false;
  // The cursor goes back to the row the user was on while the controls are still disabled, so the
  // grid does not show the move. The bookmark is checked first because the row may no longer be
  // reachable.
  if (atual != 0 && q.BookmarkValid(atual)) q.GotoBookmark(atual);
  q.EnableControls();
}

void TF_Titulo_Receber_Novo::B_SelecionarTodosClick(TObject* /*Sender*/) {
  MarcaTodos([](int) { return 1; });
}

void TF_Titulo_Receber_Novo::B_DesmarcarTodosClick(TObject* /*Sender*/) {
  MarcaTodos([](int) { return 0; });
}

void TF_Titulo_Receber_Novo::B_InverterSelecaoClick(TObject* /*Sender*/) {
  // Anything other than 1 counts as unticked and becomes 1.
  MarcaTodos([](int atual) { return atual == 1 ? 0 : 1; });
}

}  // namespace korva::finance
