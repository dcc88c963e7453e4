/*
 * Links purchase orders to an inbound invoice: the user types or searches an order number, which
 * is checked against the open orders of the supplier before its key is stored in the link row.
 * Typing, Enter and the search all end in DBEdit1Exit, which does that check. Saving and "Novo"
 * then generate invoice items from the order and recompute the invoice totals in atualizaDados.
 * The form works on the rows of the invoice detail form, so a change here shows up in that form's
 * data.
 */
#include "purchasing/inbound/f_nota_entrada_detalhe_ordem_novo.h"

#include "frame/korva_queries.h"
#include "frame/search/pesquisa_global.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/data/database.h"
#include "platform/ui/dialogs.h"
#include "platform/base/text.h"
#include "platform/ui/form_classes.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"
#include "purchasing/inbound/nota_entrada_ordens_queries.h"

namespace korva::purchasing {

namespace {

constexpr Word kF3 = 114;
constexpr int kLarguraPesquisaOrdem = 750;
// Picks the column of kSqlPesquisaOrdemCompra whose value the search returns, so it has to follow
// any reordering of that select list.
constexpr int kColunaDocumento = 2;

// Tells whether the row already accepts writes. Callers use it to skip Edit, so a row being
// inserted goes on as an insert.
bool EmEdicao(const data::DataSet& linha) {
  return linha.State() == data::dsEdit || linha.State() == data::dsInsert;
}

}  // namespace

KORVA_REGISTER_FORM_ON(TF_Nota_Entrada_Detalhe_Ordem_Novo, TF_Nota_Entrada_Detalhe_Novo);

TF_Nota_Entrada_Detalhe_Ordem_Novo::TF_Nota_Entrada_Detalhe_Ordem_Novo(TComponent* owner,
                                                                       TF_Nota_Entrada_Detalhe_Novo& detalhe)
    : TF_DetailGrid2(owner), detalhe_(detalhe) {
  Caption = "Detalhes Ordem Compra";
  Label1 = Add<TLabel>("Label1");
  Label1->Caption = "Ordem Compra";
  DBEdit1 = Add<TDBEdit>("DBEdit1");
  DBEdit1->SetDataSource(&detalhe_.DS_Ordem_Compra_Entregue);
  DBEdit1->SetDataField("NUMERO_ORDEM");
  DBEdit1->TabStop = true;
  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  DBEdit1->OnKeyDown = [this](TObject* s, Word& key, TShiftState shift) { DBEdit1KeyDown(s, key, shift); };
  b_pesquisa = Add<TSpeedButton>("b_pesquisa");
  b_pesquisa->OnClick = [this](TObject* s) { b_pesquisaClick(s); };
  // Creates a label and its grey read-only edit in one go: the label is returned through the
  // reference, the edit as the result. These edits have no data binding, so their text changes
  // just where code sets it.
  const auto rotulo = [this](TLabel*& label, const char* nomeRotulo, const char* caption, const char* nomeEdit) {
    label = Add<TLabel>(nomeRotulo);
    label->Caption = caption;
    TEdit* edit = Add<TEdit>(nomeEdit);
    edit->ReadOnly = true;
    edit->TabStop = false;
    edit->Color = clBtnFace;
    return edit;
  };
  Edit1 = rotulo(Label2, "Label2", "Data", "Edit1");
  Edit2 = rotulo(Label3, "Label3", "Processo Compra", "Edit2");
  Edit4 = rotulo(Label4, "Label4", "Valor", "Edit4");
  PopupEnter = Add<TPopupMenu>("PopupEnter");
  // A hidden menu item gives the number field its Enter key: the shortcut runs the same check as
  // leaving the field, without moving the focus.
  Enter1 = AddMenuItem(*this, "Enter1", PopupEnter, "Enter");
  Enter1->Visible = false;
  Enter1->ShortCut = TextToShortCut("Enter");
  Enter1->OnClick = [this](TObject* s) { Enter1Click(s); };
  DBEdit1->PopupMenu = PopupEnter;
  FirstTabField = DBEdit1;
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::LimpaRotulos() {
  for (TEdit* edit : {Edit1, Edit2, Edit4}) edit->SetText("");
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::FormShow(TObject* Sender) {
  // Assigned before the inherited handler so that the handler already finds it set.
  FirstTabField = DBEdit1;
  TF_DetailGrid2::FormShow(Sender);
  LimpaRotulos();
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::DBEdit1KeyDown(TObject* /*Sender*/, Word& Key, TShiftState /*Shift*/) {
  // Testing Enabled keeps F3 from opening a search that the button itself would refuse.
  if (Key == kF3 && b_pesquisa->Enabled) b_pesquisa->Click();
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::Enter1Click(TObject* /*Sender*/) { DBEdit1Exit(DBEdit1); }

void TF_Nota_Entrada_Detalhe_Ordem_Novo::b_pesquisaClick(TObject* /*Sender*/) {
  data::DataSet& nota = *detalhe_.MainTable;
  TF_PesquisaGlobal& pesquisa = *F_PesquisaGlobal;
  // The search form is a shared global object, so its query, result column, word search and width
  // are all set again before each Open.
  pesquisa.Query.Close();
  pesquisa.Query.SQL.SetText(kSqlPesquisaOrdemCompra);
  pesquisa.Query.ParamByName("EMPRESA").SetValue(nota.FieldByName("CODIGO_EMPRESA").Value());
  pesquisa.Query.ParamByName("CNPJ").SetAsString(detalhe_.CnpjFamiliaFornecedor());
  pesquisa.Query.ParamByName("EMISSAO").SetValue(nota.FieldByName("DATA_EMISSAO").Value());
  pesquisa.ResultField = kColunaDocumento;
  pesquisa.WordSearch = false;
  pesquisa.Width = kLarguraPesquisaOrdem;
  const Variant documento = pesquisa.Open();
  // Leaving the search without a choice returns here, before the link row is touched.
  if (documento.IsNullOrEmpty()) return;
  data::DataSet& linha = *MainTable;
  if (!EmEdicao(linha)) linha.Edit();
  linha.FieldByName("NUMERO_ORDEM").SetValue(documento);
  // The field is written first because the handler reads the text of DBEdit1, which shows that
  // field. Setting it from code does not fire the exit event, hence the direct call.
  DBEdit1Exit(DBEdit1);
}

// Turns the typed number into the order's key. Blank text, including spaces alone, returns without
// a query or a message. Otherwise the number is looked up among the open orders for the supplier's
// CNPJ family and the invoice's issue date; a hit fills the three edits and the key columns.
void TF_Nota_Entrada_Detalhe_Ordem_Novo::DBEdit1Exit(TObject* /*Sender*/) {
  data::DataSet& linha = *MainTable;
  const std::string texto = Trim(DBEdit1->Text());
  if (texto.empty()) return;
  if (!EmEdicao(linha)) linha.Edit();
  linha.FieldByName("NUMERO_ORDEM").SetAsString(DBEdit1->Text());
  data::DataSet& nota = *detalhe_.MainTable;
  const auto ordem = ConsultaSQL(kSqlOrdemAberta, {{"NUMERO_ORDEM", Variant(DBEdit1->Text())},
                                                   {"CNPJ", Variant(detalhe_.CnpjFamiliaFornecedor())},
                                                   {"EMISSAO", nota.FieldByName("DATA_EMISSAO").Value()}});
  if (ordem->IsEmpty()) {
    MessageDlg("Ordem de Compra não cadastrada ou já baixada!", mtWarning, {mbOK});
    // Clearing the number is what makes B_GravaClick refuse the row afterwards, since it tests
    // this field for empty text.
    linha.FieldByName("NUMERO_ORDEM").Clear();
    return;
  }
  // A null date is shown as blank rather than converted to a meaningless day.
  Edit1->SetText(ordem->FieldByName("DATA_EMISSAO").IsNull() ? ""
                                                             : DateToStr(ordem->FieldByName("DATA_EMISSAO").AsDateTime()));
  Edit2->SetText(ordem->FieldByName("PROCESSO_COMPRA").AsString());
  Edit4->SetText(FormatFloat(",0.00", ordem->FieldByName("VALOR").AsFloat()));
  // Year and number form the key that item generation uses later; NUMERO_ORDEM holds the text the
  // user entered.
  linha.FieldByName("ANO_ORDEM_COMPRA").SetValue(ordem->FieldByName("ANO_ORDEM_COMPRA").Value());
  linha.FieldByName("NUMERO_ORDEM_COMPRA").SetValue(ordem->FieldByName("NUMERO_ORDEM_COMPRA").Value());
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::B_GravaClick(TObject* /*Sender*/) {
  // The number being typed reaches the row, and its exit runs, before anything is decided.
  ExecutaOnExit();
  // Comes after ExecutaOnExit because the exit handler fills these edits again.
  LimpaRotulos();
  if (MainTable->FieldByName("NUMERO_ORDEM").AsString().empty()) {
    MessageDlg("Ordem de Compra inválida!", mtInformation, {mbOK});
    return;
  }
  GeraItemEntrada();
  Close();
}

// Joins a transaction that is already open or starts one, and leaves it open on success. A failure
// rolls back the whole transaction, including work pending from before the call, and is rethrown
// so that the callers skip their refresh and totals.
void TF_Nota_Entrada_Detalhe_Ordem_Novo::GeraItensDaOrdem(const Variant& nota, const Variant& ano,
                                                          const Variant& ordem) {
  data::Database& banco = MainTable->GetDatabase();
  if (!banco.InTransaction()) banco.StartTransaction();
  try {
    ExecutaSQL(kSqlGeraItemEntradaOrdem, {{"SEQUENCIAL_NOTA", nota}, {"ANO", ano}, {"ORDEM", ordem}});
  } catch (...) {
    if (banco.InTransaction()) banco.Rollback();
    throw;
  }
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::GeraItemEntrada() {
  // Items are generated when the detail form's rule is 1 and its items tab is visible; otherwise
  // this returns before saving or recomputing anything.
  if (detalhe_.GERAR_ITEM_ENTRADA != 1 || !detalhe_.TabSheetItens->TabVisible) return;
  data::Query& linha = *MainTable;
  if (EmEdicao(linha)) {
    // A link the checks refuse stops here, its message shown: no items of an order the invoice
    // does not deliver.
    GravaRegistro();
    // Saving ends the edit, so the row is put back into edit state unless the set is empty.
    if (!linha.IsEmpty()) linha.Edit();
  }
  GeraItensDaOrdem(detalhe_.MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value(),
                   linha.FieldByName("ANO_ORDEM_COMPRA").Value(), linha.FieldByName("NUMERO_ORDEM_COMPRA").Value());
  // The items are reopened and the totals read after generation, so both include the new rows.
  detalhe_.AbreItensEntrada();
  atualizaDados();
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::B_NovoClick(TObject* /*Sender*/) {
  ExecutaOnExit();
  LimpaRotulos();
  data::Query& linha = *MainTable;
  // The three keys are copied now because Novo moves to a new row, where the saved order's year
  // and number could no longer be read.
  const Variant nota = detalhe_.MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value();
  const Variant ano = linha.FieldByName("ANO_ORDEM_COMPRA").Value();
  const Variant ordem = linha.FieldByName("NUMERO_ORDEM_COMPRA").Value();
  // The frame's "Novo": the current link saved, a new row inserted, the form prepared again.
  GravaRegistro();
  Novo();
  if (OnShow) OnShow(B_Novo);
  // Goes on just when the form really stands on a new row with no order number.
  if (linha.State() != data::dsInsert || !linha.FieldByName("NUMERO_ORDEM").AsString().empty()) return;
  // The link just saved gets its items whatever the category's rule says.
  GeraItensDaOrdem(nota, ano, ordem);
  detalhe_.ReabreOrdensCompra();
  atualizaDados();
  // Inserting comes last, after the reopening and the totals, so the form ends on a blank row
  // ready for the next order.
  linha.Insert();
}

// Copies the order totals into the invoice and leaves it in edit state, with no post here.
// Discount and surcharge are written when they are positive and there are products, or whenever
// there are services. With products 100, services 0 and discount 0, DESCONTOS keeps its value;
// with services 50, it is overwritten with 0.
void TF_Nota_Entrada_Detalhe_Ordem_Novo::atualizaDados() {
  data::Query& nota = *detalhe_.MainTable;
  const auto totais = ConsultaSQL(kSqlTotaisOrdens, {{"NOTA", nota.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()}});
  const double desconto = totais->FieldByName("DESCONTO").AsFloat();
  const double acrescimos = totais->FieldByName("ACRESCIMOS").AsFloat();
  if (!EmEdicao(nota)) nota.Edit();
  nota.FieldByName("TOTAL_PRODUTOS").SetAsFloat(totais->FieldByName("PRODUTOS").AsFloat());
  nota.FieldByName("VALOR_SERVICO").SetAsFloat(totais->FieldByName("SERVICOS").AsFloat());
  nota.FieldByName("VALOR_IPI").SetAsFloat(totais->FieldByName("IPI").AsFloat());
  const bool produtos = nota.FieldByName("TOTAL_PRODUTOS").AsFloat() > 0;
  const bool servicos = nota.FieldByName("VALOR_SERVICO").AsFloat() > 0;
  if ((desconto > 0 && produtos) || servicos) {
    nota.FieldByName("DESCONTOS").SetAsFloat(desconto);
    // A field set from code does not trigger the control's exit event, so the detail form's
    // handler is called by hand, after the new value is in place.
    detalhe_.DBEdit8Exit(detalhe_.DBEdit8);
  }
  if ((acrescimos > 0 && produtos) || servicos) {
    nota.FieldByName("DESPESAS_ACESSORIAS").SetAsFloat(acrescimos);
    detalhe_.DBEdit9Exit(detalhe_.DBEdit9);
  }
}

}  // namespace korva::purchasing
