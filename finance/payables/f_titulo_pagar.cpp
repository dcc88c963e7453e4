// The payables list: construction, showing, the tool bar and the API of the screens that drive it.
#include "finance/payables/f_titulo_pagar.h"

#include "finance/payables/f_titulo_pagar_data_pagamento.h"
#include "finance/payables/titulo_pagar_sql.h"
#include "frame/forms/filter_controls.h"
#include "frame/forms/toolbar_strip.h"
#include "frame/korva_lookups.h"
#include "platform/data/database.h"
#include "platform/ui/form_classes.h"
#include "platform/ui/hour_glass.h"

namespace korva::finance {

// Each new list overwrites this pointer, so it names the instance constructed last.
TF_Titulo_Pagar* F_Titulo_Pagar = nullptr;

namespace {

struct ColunaGrade {
  const char* campo;
  const char* titulo;
};

// The order here is the order on screen, and construirGrade formats one column by position:
// counting from zero, index 10 is RETORNO. A row inserted above it or moved across it needs the
// index there changed too.
constexpr ColunaGrade kColunas[] = {
    {"CODIGO_EMPRESA", "Empresa"},
    {"SEQUENCIAL_TITULO_PAGAR", "Chave"},
    {"CODIGO_ESPECIE", "Espécie"},
    {"NUMERO_TITULO", "Número"},
    {"CODIGO_FORNECEDOR", "Fornecedor"},
    {"RAZAO_SOCIAL_FORNECEDOR", "Favorecido"},
    {"DATA_VENCIMENTO", "Vencimento"},
    {"CIFRA", "Moeda"},
    {"VALOR", "Valor"},
    {"SITUACAO", "Situação"},
    {"RETORNO", "PagFor"},
    {"VALOR_ATUALIZADO", "Valor Atualizado"},
    {"VALOR_PAGO", "Valor Pago"},
    {"NUMERO_TITULO_BANCO", "Nº Título Banco"},
    {"DATA_VENCIMENTO_ORIGINAL", "Vencto Original"},
    {"DATA_BAIXA", "Liquidação"},
    {"CODIGO_TIPO_BAIXA", "Tipo Baixa"},
    {"DESCRICAO_MODALIDADE_PAGAMENTO", "Modalidade Pagamento"},
    {"CODIGO_BANCO_PAGAMENTO", "Banco Pagamento"},
    {"CODIGO_AGENCIA_PAGAMENTO", "Agência Pagamento"},
    {"NUMERO_CONTA_PAGAMENTO", "Conta Corrente Pagamento"},
    {"DOCUMENTO_PAGAMENTO", "Documento Pagamento"},
};

}  // namespace

KORVA_REGISTER_FORM(TF_Titulo_Pagar);

// Builds everything that needs no other form. The editor and the payment-date dialog come later,
// in FormCreate, and the tool bar handlers wired here rely on the editor, so they must not run
// before it exists.
TF_Titulo_Pagar::TF_Titulo_Pagar(TComponent* owner) : TF_EntryGrid2(owner) {
  SetName("F_Titulo_Pagar");
  Caption = "Título a Pagar";
  F_Titulo_Pagar = this;
  construirConsultas();
  construirFiltro();
  construirGrade();
  construirRelatorio();

  B_Print->Enabled = true;
  B_Recibo = AddToolbarButton(*this, ToolBar1, "B_Recibo", "&Recibo", "Imprime o recibo de pagamento");
  B_Recibo->OnClick = [this](TObject* sender) { B_ReciboClick(sender); };
  B_Novo->OnClick = [this](TObject* sender) { B_NovoClick(sender); };
  OnKeyDown = [this](TObject* sender, Word& key, TShiftState shift) { FormKeyDown(sender, key, shift); };
}

TF_Titulo_Pagar::~TF_Titulo_Pagar() {
  // Clears the pointer only if it still names this instance: with lists A and B created in that
  // order, destroying A leaves B reachable.
  if (F_Titulo_Pagar == this) F_Titulo_Pagar = nullptr;
}

void TF_Titulo_Pagar::construirConsultas() {
  Q_Empresa.Name = "Q_Empresa";
  Q_Empresa.SQL.SetText(kSqlEmpresa);
  DS_Empresa.SetDataSet(&Q_Empresa);

  Q_TituloPagar.Name = "Q_TituloPagar";
  Q_TituloPagar.SQL.SetText(kSqlTituloPagar);
  Upd_TituloPagar.Name = "Upd_TituloPagar";
  Upd_TituloPagar.InsertSQL.SetText(kSqlTituloPagarInsert);
  Upd_TituloPagar.ModifySQL.SetText(kSqlTituloPagarUpdate);
  Upd_TituloPagar.DeleteSQL.SetText(kSqlTituloPagarDelete);
  Q_TituloPagar.SetUpdateObject(&Upd_TituloPagar);
  // With cached updates a Post changes only the local copy of the row. The insert, update and
  // delete statements of Upd_TituloPagar reach the database when ApplyUpdates runs, as in
  // GravaTitulo.
  Q_TituloPagar.SetCachedUpdates(true);
  // The record's rules hang on these events, so they run whichever caller opens, inserts, posts or
  // deletes: the tool bar, the editor or another screen through GravaTitulo.
  Q_TituloPagar.BeforeOpen = [this](data::DataSet& d) { Q_TituloPagarBeforeOpen(d); };
  Q_TituloPagar.AfterOpen = [this](data::DataSet& d) { Q_TituloPagarAfterOpen(d); };
  Q_TituloPagar.AfterInsert = [this](data::DataSet& d) { Q_TituloPagarAfterInsert(d); };
  Q_TituloPagar.BeforePost = [this](data::DataSet& d) { Q_TituloPagarBeforePost(d); };
  Q_TituloPagar.AfterPost = [this](data::DataSet& d) { Q_TituloPagarAfterPost(d); };
  Q_TituloPagar.AfterEdit = [this](data::DataSet& d) { Q_TituloPagarAfterEdit(d); };
  Q_TituloPagar.BeforeDelete = [this](data::DataSet& d) { Q_TituloPagarBeforeDelete(d); };
  DS_TituloPagar.SetDataSet(&Q_TituloPagar);
  MainTable = &Q_TituloPagar;

  Q_BloqueiaAlteracaoTitulo.Name = "Q_BloqueiaAlteracaoTitulo";
  Q_BloqueiaAlteracaoTitulo.SQL.SetText(kSqlBloqueiaAlteracaoTitulo);
  Q_Ocorrencias.Name = "Q_Ocorrencias";
  Q_Ocorrencias.SQL.SetText(kSqlOcorrencias);
  Q_ValidaEmpresa.Name = "Q_ValidaEmpresa";
  Q_ValidaEmpresa.SQL.SetText(kSqlValidaEmpresa);
}

void TF_Titulo_Pagar::construirFiltro() {
  Panel_Filtro = Add<TPanel>("Panel_Filtro");
  Panel_Filtro->Align = alTop;
  TLabel* rotulo = Add<TLabel>("Label_Empresa", Panel_Filtro);
  rotulo->Caption = "E&mpresa";
  Combo_Empresa = AddCompanyCombo(*this, "Combo_Empresa", Panel_Filtro, &DS_Empresa);
  Combo_Empresa->OnClick = [this](TObject* sender) { Combo_EmpresaCloseUp(sender); };

  GroupBox_Pesquisa = Add<TGroupBox>("GroupBox_Pesquisa", Panel_Filtro);
  GroupBox_Pesquisa->Caption = "Pesquisa";
  Add<TLabel>("Label_Campo", GroupBox_Pesquisa)->Caption = "&Campo";
  ComboBox1 = Add<TComboBox>("ComboBox1", GroupBox_Pesquisa);
  ComboBox1->Style = csDropDownList;
  // The fields a clerk searches, by the names the list shows them under (the search reads the
  // field by its place in the list).
  for (const char* campo : {"Número Título", "Sequencial", "Espécie", "Número Título Banco", "Favorecido",
                            "Nome Fantasia Fornecedor", "Data Emissão", "Data Vencimento", "Data Baixa", "Valor",
                            "Código Fornecedor"})
    ComboBox1->Items.Add(campo);
  ComboBox1->OnChange = [this](TObject* sender) { ComboBox1Change(sender); };
  Add<TLabel>("Label_Operador", GroupBox_Pesquisa)->Caption = "&Operador";
  ComboBox2 = Add<TComboBox>("ComboBox2", GroupBox_Pesquisa);
  ComboBox2->Style = csDropDownList;
  Add<TLabel>("Label_Conteudo", GroupBox_Pesquisa)->Caption = "Co&nteúdo";
  Word_Search = Add<TEdit>("Word_Search", GroupBox_Pesquisa);
  // How the text is compared, on a row of its own with the button that runs the search.
  auto* caixa = Add<TPanel>("Panel_Caixa", GroupBox_Pesquisa);
  caixa->BevelOuter = bvNone;
  rb_Maiusculas = Add<TRadioButton>("rb_Maiusculas", caixa);
  rb_Maiusculas->Caption = "&Maiúsculas";
  rb_Minusculas = Add<TRadioButton>("rb_Minusculas", caixa);
  rb_Minusculas->Caption = "Minúsc&ulas";
  rb_Identico = Add<TRadioButton>("rb_Identico", caixa);
  rb_Identico->Caption = "I&dêntico";
  rb_Maiusculas->SetChecked(true);
  B_Pesquisa = Add<TSpeedButton>("B_Pesquisa", caixa);
  B_Pesquisa->Hint = "Pesquisa (F9)";
  B_Pesquisa->OnClick = [this](TObject* sender) { B_PesquisaClick(sender); };

  cb_Abertos = AddFilterCheckBox(*this, Panel_Filtro, "cb_Abertos", "Abertos", true);
  cb_Liquidados = AddFilterCheckBox(*this, Panel_Filtro, "cb_Liquidados", "Liquidados", false);
  cb_Vencidos = AddFilterCheckBox(*this, Panel_Filtro, "cb_Vencidos", "Vencidos", false);
  cb_PagFor = AddFilterCheckBox(*this, Panel_Filtro, "cb_PagFor", "PagFor", false);
  cb_PagFor->OnClick = [this](TObject* sender) { cb_PagForClick(sender); };
  cb_Liquidados->OnClick = [this](TObject* sender) { cb_LiquidadosClick(sender); };
}

void TF_Titulo_Pagar::construirGrade() {
  DBGrid1 = Add<TDBGrid>("DBGrid1");
  DBGrid1->Align = alClient;
  DBGrid1->SetDataSource(&DS_TituloPagar);
  DBGrid1->Options = {dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgRowSelect,
                      dgAlwaysShowSelection, dgMultiSelect};
  DBGrid1->ReadOnly = true;
  for (const ColunaGrade& coluna : kColunas) DBGrid1->AddColumn(coluna.campo, coluna.titulo);
  DBGrid1->Columns(10).Alignment = taCenter;
  DBGrid1->Columns(10).Width = 40;
  DBGrid1->OnDrawColumnCell = [this](TObject* s, const TRect& r, int c, TColumn* col, TGridDrawState st) {
    DBGrid1DrawColumnCell(s, r, c, col, st);
  };
  DBGrid1->OnDblClick = [this](TObject* sender) { DBGrid1DblClick(sender); };
  DBGrid1->OnTitleClick = [this](TColumn* column) { OnCliqueTitulo(column); };
  Grid = DBGrid1;
}

void TF_Titulo_Pagar::FormCreate(TObject* Sender) {
  TF_EntryGrid2::FormCreate(Sender);
  detalhe_ = CreateOwned<TF_Titulo_Pagar_Detalhe>(*this);
  // The editor gets the list's own data source and query, not a second one, so it works on the
  // list's current row, and moving the list moves the editor's row too.
  detalhe_->LigaTitulo(&DS_TituloPagar);
  dataPagamento_ = CreateOwned<TF_Titulo_Pagar_DataPagamento>(*this);
  MainTable = &Q_TituloPagar;
  detalhe_->MainTable = &Q_TituloPagar;
  v_origem = "O";
  vCapitalGiro = false;
  sql_titulo_pagar = Q_TituloPagar.SQL.Text();
  Q_BloqueiaAlteracaoTitulo.Close();
  Q_BloqueiaAlteracaoTitulo.ParamByName("CODIGO_EMPRESA").SetValue(EmpresaAtual());
  Q_BloqueiaAlteracaoTitulo.Open();
}

void TF_Titulo_Pagar::FormShow(TObject* Sender) {
  Q_Empresa.Close();
  Q_Empresa.Open();
  Combo_Empresa->SetKeyValue(Variant(0));
  ComboBox1->SetItemIndex(0);
  ComboBox1Change(ComboBox1);
  B_PesquisaClick(B_Pesquisa);
  // The setting is tested for empty before it is read as a number, and only the value 1 shows the
  // button; 0 or a missing setting hides it.
  B_Recibo->Visible = !ValorConfig("RECIBO_TITULO_PAGAR").IsNullOrEmpty() && ValorConfig("RECIBO_TITULO_PAGAR").AsDouble() == 1;
  // Showing the list ends its use by another screen: the return and contract flags go back to
  // their defaults. A caller that sets titulo or utiliza_devolucao before the list is shown loses
  // them here.
  titulo = 0;
  utiliza_devolucao = 0;
  v_CadastroContrato = false;
  v_origem = "T";
  TF_EntryGrid2::FormShow(Sender);
}

void TF_Titulo_Pagar::FormDestroy(TObject* Sender) {
  TF_EntryGrid2::FormDestroy(Sender);
  // The pointers are nulled once freed, so a second call does nothing and GravaTitulo can test
  // detalhe_.
  if (detalhe_ != nullptr) {
    detalhe_->Free();
    detalhe_ = nullptr;
  }
  if (dataPagamento_ != nullptr) {
    dataPagamento_->Free();
    dataPagamento_ = nullptr;
  }
}

void TF_Titulo_Pagar::FormKeyDown(TObject* /*Sender*/, Word& Key, TShiftState /*Shift*/) {
  if (Key == VK_F9) B_PesquisaClick(B_Pesquisa);
}

// --- tool bar ---

void TF_Titulo_Pagar::B_NovoClick(TObject* /*Sender*/) {
  // AtivaOuDesativa keeps its value between uses of the editor, so each path sets it first; a
  // payable opened for viewing before this would otherwise leave it false.
  detalhe_->AtivaOuDesativa = true;
  // Switched on for a payable started here; editing a payable and entering a refund both switch it
  // off.
  detalhe_->b_parcela->Enabled = true;
  detalhe_->NovoRegistro(Q_TituloPagar);
}

void TF_Titulo_Pagar::B_AlteraClick(TObject* Sender) {
  TF_EntryGrid2::B_AlteraClick(Sender);
  AbreEditorParaAlterar();
}

void TF_Titulo_Pagar::DBGrid1DblClick(TObject* Sender) { B_AlteraClick(Sender); }

// Decides between editing and viewing for the current row. A payable with no approval and no visto
// is editable at once; otherwise the company's ALTERA_TITULO_PAGAR decides. With EXISTE_APROVACAO
// 1 and ALTERA_TITULO_PAGAR 0 the editor opens for viewing; with ALTERA_TITULO_PAGAR 1 it opens
// for editing.
void TF_Titulo_Pagar::AbreEditorParaAlterar() {
  if (!Q_TituloPagar.Active() || Q_TituloPagar.IsEmpty()) return;
  bool podeAlterar = Q_TituloPagar.FieldByName("EXISTE_APROVACAO").AsInteger() == 0 &&
                     Q_TituloPagar.FieldByName("EXISTE_VISTO").AsInteger() == 0;
  if (!podeAlterar) {
    Q_BloqueiaAlteracaoTitulo.Close();
    // The list may span several companies, so the setting is read for the row's company rather
    // than the session's.
    Q_BloqueiaAlteracaoTitulo.ParamByName("CODIGO_EMPRESA").SetValue(Q_TituloPagar.FieldByName("CODIGO_EMPRESA").Value());
    Q_BloqueiaAlteracaoTitulo.Open();
    podeAlterar = Q_BloqueiaAlteracaoTitulo.FieldByName("ALTERA_TITULO_PAGAR").AsInteger() != 0;
  }
  if (podeAlterar) {
    detalhe_->AtivaOuDesativa = true;
    detalhe_->b_parcela->Enabled = false;
    detalhe_->AlteraRegistro(Q_TituloPagar);
  } else {
    detalhe_->AtivaOuDesativa = false;
    detalhe_->MainTable = &Q_TituloPagar;
    detalhe_->ShowModal();
  }
  // The advance totals follow what the editor saved.
  if (Q_TituloPagar.Active() && !Q_TituloPagar.IsEmpty()) detalhe_->AbreTotal();
}

void TF_Titulo_Pagar::B_ExcluiClick(TObject* Sender) {
  TF_EntryGrid2::B_ExcluiClick(Sender);
  detalhe_->AtivaOuDesativa = true;
  detalhe_->ExcluiRegistro(Q_TituloPagar);
}

// --- driven by other screens ---

void TF_Titulo_Pagar::AbreParaNotaEntrada(double chave) {
  // Parameters are filled with the query closed and take effect at the Open. All three state flags
  // are S, so a flag left from an earlier search cannot hide a payable that is already settled.
  SQL_INICIAL_Filtro = Q_TituloPagar.SQL.Text();
  Q_Empresa.Close();
  Q_Empresa.Open();
  Q_TituloPagar.Close();
  Q_TituloPagar.ParamByName("CHAVE").SetValue(Variant(chave));
  Q_TituloPagar.ParamByName("EMPRESA").SetValue(Variant(0));
  Q_TituloPagar.ParamByName("USUARIO").SetValue(Variant(UsuarioAtual()));
  for (const char* estado : {"ABERTO", "LIQUIDADO", "VENCIDO"}) Q_TituloPagar.ParamByName(estado).SetValue(Variant("S"));
  Q_TituloPagar.Open();
}

void TF_Titulo_Pagar::ReabreNaChave(double chave) {
  Q_TituloPagar.Close();
  // The statement goes in before the parameters because they are named in its text. When
  // GetSQLPrincipal returns nothing, the current statement stays.
  if (!GetSQLPrincipal().empty()) Q_TituloPagar.SQL.SetText(GetSQLPrincipal());
  Q_TituloPagar.ParamByName("EMPRESA").SetValue(Variant(0));
  Q_TituloPagar.ParamByName("USUARIO").SetValue(Variant(UsuarioAtual()));
  Q_TituloPagar.ParamByName("CHAVE").SetValue(Variant(chave));
  for (const char* estado : {"ABERTO", "LIQUIDADO", "VENCIDO"}) Q_TituloPagar.ParamByName(estado).SetValue(Variant("S"));
  Q_TituloPagar.Open();
  // Edit is called only when the key was found; with an unknown key the query stays open and
  // empty, and the caller must check for that.
  if (!Q_TituloPagar.IsEmpty()) Q_TituloPagar.Edit();
}

void TF_Titulo_Pagar::ReiniciaPesquisa() {
  Q_TituloPagar.Close();
  // AbreParaNotaEntrada and ReabreNaChave leave their key in CHAVE; without this reset the search
  // would start with it still set.
  Q_TituloPagar.ParamByName("CHAVE").SetValue(Variant(0));
  Combo_Empresa->SetKeyValue(Variant(0));
  cb_Abertos->SetChecked(true);
  cb_Liquidados->SetChecked(false);
  cb_Vencidos->SetChecked(false);
  ComboBox1->SetItemIndex(0);
  ComboBox2->SetItemIndex(0);
  Word_Search->SetText("");
  B_PesquisaClick(B_Pesquisa);
}

void TF_Titulo_Pagar::GravaTitulo() {
  data::Database& database = Q_TituloPagar.GetDatabase();
  // Joins a transaction the caller has already started. In that case neither Commit nor Rollback
  // happens here; the exception goes on to the caller, who must end the transaction.
  const bool propria = !database.InTransaction();
  if (propria) database.StartTransaction();
  try {
    // Read before Post, because Post takes the row out of the insert state and
    // GeraCustoTituloGravado needs to know which case it was.
    const bool inserido = Q_TituloPagar.State() == data::dsInsert;
    if (Q_TituloPagar.State() == data::dsInsert || Q_TituloPagar.State() == data::dsEdit) Q_TituloPagar.Post();
    Q_TituloPagar.ApplyUpdates();
    // A new payable is stored only now: its inbound invoice's cost lines follow its value (the
    // after-post regenerated those of a payable stored before).
    if (detalhe_ != nullptr) detalhe_->GeraCustoTituloGravado(inserido);
    if (propria) database.Commit();
  } catch (...) {
    // The transaction may already have ended when the error arrives, for example in a failing
    // Commit, so it is tested before the rollback.
    if (propria && database.InTransaction()) database.Rollback();
    throw;
  }
  // Reached only when nothing above threw. After a failure the cache therefore still holds the
  // change, and the caller can correct it and try again.
  Q_TituloPagar.CommitUpdates();
}

// Call this before InsereTituloDevolucao, which inserts into the query opened here. The list opens
// on the first company of Q_Empresa, while the return's own company goes to v_EmpresaDevolucao.
// utiliza_devolucao stays 1 until FormShow clears it.
void TF_Titulo_Pagar::AbreParaDevolucao(double empresa, double cliente, double valor) {
  Q_Empresa.Close();
  Q_Empresa.Open();
  Q_Empresa.First();
  Q_TituloPagar.Close();
  Q_TituloPagar.ParamByName("EMPRESA").SetValue(Q_Empresa.FieldByName("CODIGO_EMPRESA").Value());
  Q_TituloPagar.ParamByName("CHAVE").SetValue(Variant(0));
  Q_TituloPagar.Open();
  utiliza_devolucao = 1;
  v_EmpresaDevolucao = empresa;
  v_ClienteDevolucao = cliente;
  v_ValorDevolucao = valor;
  detalhe_->AtivaOuDesativa = true;
  detalhe_->b_parcela->Enabled = false;
}

// chaveInserida_ is cleared first so the key of an earlier insert cannot be returned. If the row
// received key 4711 and was then discarded, Locate does not find it and the result is 0; if it is
// still waiting in the cache, UpdatesPending gives 0 as well.
double TF_Titulo_Pagar::InsereTituloDevolucao() {
  chaveInserida_ = 0;
  detalhe_->NovoRegistro(Q_TituloPagar);
  // Only the refund the editor kept counts: after a discarded insert the current row is another
  // payable of the company, whose key must not be taken for the refund's.
  if (chaveInserida_ == 0 || Q_TituloPagar.UpdatesPending() ||
      !Q_TituloPagar.Locate("SEQUENCIAL_TITULO_PAGAR", Variant(chaveInserida_)))
    return 0;
  return chaveInserida_;
}

}  // namespace korva::finance
