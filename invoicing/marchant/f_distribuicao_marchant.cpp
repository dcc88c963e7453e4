/*
 * Runs the screen that shares an order of the current load among customers, by count or by weight;
 * the flag porPeso_ picks the statements, controls and rules. FormShow opens the orders, and
 * leaving the customer box checks the customer and then loads its head or opens empty sets.
 * Adding, changing or deleting an item first saves the head through Grava, then hands
 * Q_ItemDistribuicao to the item editor, re-reads what is left and checks that the head has items.
 * codigoCliente_, sequencial_condicao and sequencial_distribuicao carry the choices from step to
 * step, and the refresh refuses to run without a customer.
 */
#include "invoicing/marchant/f_distribuicao_marchant.h"

#include "frame/forms/toolbar_strip.h"
#include "frame/korva_lookups.h"
#include "frame/search/pesquisa_global2.h"
#include "invoicing/faturamento/f_faturamento.h"
#include "invoicing/marchant/distribuicao_marchant_queries.h"
#include "invoicing/marchant/f_distribuicao_marchant_detalhe.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::invoicing {

// Both pointers start as null, so code that reaches a form through them has to test first, as
// FormShow does with F_Faturamento.
TF_DistribuicaoMarchant* F_DistribuicaoMarchant = nullptr;
TF_DistribuicaoMarchantPeso* F_DistribuicaoMarchantPeso = nullptr;

namespace {

constexpr const char* kInformeCliente = "Por favor Informe um cliente!";

TLabel* Rotulo(TForm& form, const std::string& name, const std::string& caption) {
  TLabel* label = form.Add<TLabel>(name);
  label->Caption = caption;
  return label;
}

TSpeedButton* Botao(TForm& form, const std::string& name, const std::string& caption) {
  TSpeedButton* button = form.Add<TSpeedButton>(name);
  button->Caption = caption;
  return button;
}

// Reopens a query for new parameter values. It has to be closed first, since an open result keeps
// the rows fetched with the old values. Callers pass upper-case names for parameters written in
// lower case in the SQL, so this relies on ParamByName ignoring case.
void Abre(data::Query& query, const std::vector<std::pair<std::string, Variant>>& params) {
  query.Close();
  for (const auto& [name, value] : params) query.ParamByName(name).SetValue(value);
  query.Open();
}

}  // namespace

// The order of construction matters: queries first, then the controls whose data sources point at
// them, and last the item editor, which is handed this form. No query is opened here, because
// Q_Produto's AfterOpen touches b_adiciona, which exists only after ConstroiControles.
TF_DistribuicaoMarchantBase::TF_DistribuicaoMarchantBase(TComponent* owner, bool porPeso)
    : TF_Single_Form(owner), porPeso_(porPeso) {
  Caption = porPeso ? "Distribuição Marchant por Peso" : "Distribuição Marchant";
  KeyPreview = true;
  ConstroiConsultas();
  ConstroiControles();
  OnKeyDown = [this](TObject* sender, Word& key, TShiftState shift) { FormKeyDown(sender, key, shift); };
  OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };
  // The item editor lives as long as the form.
  if (porPeso)
    detalhe_ = CreateOwned<TF_DistribuicaoMarchantDetalhePeso>(*this, *this);
  else
    detalhe_ = CreateOwned<TF_DistribuicaoMarchantDetalhe>(*this, *this);
}

TF_DistribuicaoMarchantBase::~TF_DistribuicaoMarchantBase() = default;

void TF_DistribuicaoMarchantBase::ConstroiConsultas() {
  Q_Pedido.Name = "Q_Pedido";
  Q_Pedido.SQL.SetText(kSqlDistribuicaoPedido);
  DS_Pedido.SetDataSet(&Q_Pedido);

  Q_Produto.Name = "Q_Produto";
  Q_Produto.SQL.SetText(porPeso_ ? kSqlProdutoPeso : kSqlProdutoContagem);
  // Runs again at each open, because the formats are set on the fields of the opened result.
  // Adding is possible only while something is left to hand out. The weight form shows a quantity
  // of 2.5 with no padding, the count form with three decimals, as 2.500.
  Q_Produto.AfterOpen = [this](data::DataSet& dataSet) {
    b_adiciona->Enabled = !dataSet.IsEmpty();
    for (const char* campo : {"QUANTIDADE", "PESO"})
      dataSet.FieldByName(campo).DisplayFormat = porPeso_ && std::string(campo) == "QUANTIDADE" ? "0.##" : "0.000";
    dataSet.FieldByName("VALOR_UNITARIO").DisplayFormat = "###,##0.00";
    if (porPeso_)
      for (const char* campo : {"PESO_DISTRIBUICAO", "PESO_A_DISTRIBUIR", "PESO_MEDIO_DISTRIBUIR",
                                "PESO_MEDIO_EMBARCADO", "PESO_MEDIO_PRODUTO"})
        dataSet.FieldByName(campo).DisplayFormat = ",0.00";
  };
  DS_Produto.SetDataSet(&Q_Produto);

  Q_Distribuicao.Name = "Q_Distribuicao";
  Q_Distribuicao.SQL.SetText(kSqlDistribuicao);
  Upd_Distribuicao.Name = "Upd_Distribuicao";
  Upd_Distribuicao.ModifySQL.SetText(kSqlDistribuicaoModifica);
  Upd_Distribuicao.InsertSQL.SetText(kSqlDistribuicaoInsere);
  Upd_Distribuicao.DeleteSQL.SetText(kSqlDistribuicaoExclui);
  Q_Distribuicao.SetUpdateObject(&Upd_Distribuicao);
  // With cached updates Post changes the row only in memory, and ApplyUpdates later runs the
  // matching statement of Upd_Distribuicao. That is what allows ExecutaNaTransacao to drop a
  // failed save with CancelUpdates.
  Q_Distribuicao.SetCachedUpdates(true);
  Q_Distribuicao.BeforePost = [this](data::DataSet& dataSet) { Q_DistribuicaoBeforePost(dataSet); };
  DS_Distribuicao.SetDataSet(&Q_Distribuicao);

  Q_ItemDistribuicao.Name = "Q_ItemDistribuicao";
  Q_ItemDistribuicao.SQL.SetText(kSqlItemDistribuicao);
  Upd_ItemDistribuicao.Name = "Upd_ItemDistribuicao";
  Upd_ItemDistribuicao.ModifySQL.SetText(kSqlItemDistribuicaoModifica);
  Upd_ItemDistribuicao.InsertSQL.SetText(kSqlItemDistribuicaoInsere);
  Upd_ItemDistribuicao.DeleteSQL.SetText(kSqlItemDistribuicaoExclui);
  Q_ItemDistribuicao.SetUpdateObject(&Upd_ItemDistribuicao);
  Q_ItemDistribuicao.SetCachedUpdates(true);
  Q_ItemDistribuicao.AfterInsert = [this](data::DataSet& dataSet) { Q_ItemDistribuicaoAfterInsert(dataSet); };
  Q_ItemDistribuicao.BeforePost = [this](data::DataSet& dataSet) { Q_ItemDistribuicaoBeforePost(dataSet); };
  Q_ItemDistribuicao.AfterPost = [this](data::DataSet& dataSet) { Q_ItemDistribuicaoAfterPost(dataSet); };
  Q_ItemDistribuicao.AfterOpen = [](data::DataSet& dataSet) {
    dataSet.FieldByName("QUANTIDADE").DisplayFormat = "0.000";
    dataSet.FieldByName("VALOR_UNITARIO").DisplayFormat = "###,##0.00";
    dataSet.FieldByName("PESO_MARCHANT").DisplayFormat = "##,##0.000";
  };
  DS_ItemDistribuicao.SetDataSet(&Q_ItemDistribuicao);
}

// Builds the controls of both forms. The kind box with its button and labels, and
// rgDistribuicaoPeso, are created only for the weight form, so code elsewhere must test porPeso_
// before touching them. The condition, kind and head number boxes start at "0", which their exit
// handlers read as nothing chosen.
void TF_DistribuicaoMarchantBase::ConstroiControles() {
  LabelCliente = Rotulo(*this, "LabelCliente", "Cliente");
  Edit_Cliente = Add<TEdit>("Edit_Cliente");
  Edit_Cliente->OnExit = [this](TObject* sender) { Edit_ClienteExit(sender); };
  Edit_Cliente->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    if (key == VK_F3) b_cliente->Click();
  };
  b_cliente = Botao(*this, "b_cliente", "");
  b_cliente->OnClick = [this](TObject* sender) { b_clienteClick(sender); };
  Label_Cliente = Rotulo(*this, "Label_Cliente", "");

  LabelCondicao = Rotulo(*this, "LabelCondicao", "Condição de Pagamento");
  Edit_Condicao = Add<TEdit>("Edit_Condicao");
  Edit_Condicao->SetText("0");
  Edit_Condicao->OnExit = [this](TObject* sender) { Edit_CondicaoExit(sender); };
  Edit_Condicao->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    if (key == VK_F3) b_Condicao->Click();
  };
  b_Condicao = Botao(*this, "b_Condicao", "");
  b_Condicao->OnClick = [this](TObject* sender) { b_CondicaoClick(sender); };
  Label_Condicao = Rotulo(*this, "Label_Condicao", "");

  if (porPeso_) {
    LabelEspecie = Rotulo(*this, "LabelEspecie", "Espécie de Cobrança");
    Edit_Especie = Add<TEdit>("Edit_Especie");
    Edit_Especie->SetText("0");
    Edit_Especie->OnExit = [this](TObject* sender) { Edit_EspecieExit(sender); };
    Edit_Especie->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
      if (key == VK_F3) B_especie->Click();
      // Enter goes straight on to adding an item only while the number box is hidden, that is,
      // when no head has been found for the customer in this order.
      if (key == VK_RETURN && !Edit_Distribuicao->Visible) b_adiciona->Click();
    };
    B_especie = Botao(*this, "B_especie", "");
    B_especie->OnClick = [this](TObject* sender) { B_especieClick(sender); };
    Label_especie = Rotulo(*this, "Label_especie", "");
  }

  Label_Distribuicao = Rotulo(*this, "Label_Distribuicao", "Distribuição");
  Edit_Distribuicao = Add<TEdit>("Edit_Distribuicao");
  Edit_Distribuicao->SetText("0");
  Edit_Distribuicao->OnExit = [this](TObject* sender) { Edit_DistribuicaoExit(sender); };
  Edit_Distribuicao->OnKeyDown = [this](TObject* sender, Word& key, TShiftState shift) {
    Edit_DistribuicaoKeyDown(sender, key, shift);
  };
  b_distribuicao = Botao(*this, "b_distribuicao", "");
  b_distribuicao->OnClick = [this](TObject* sender) { b_distribuicaoClick(sender); };

  Rotulo(*this, "Label_Pedido", "Pedido");
  DBTextPedido = Add<TDBText>("DBTextPedido");
  DBTextPedido->SetDataSource(&DS_Pedido);
  DBTextPedido->SetDataField("NUMERO_PEDIDO");
  Rotulo(*this, "Label_Representante", "Representante");
  DBTextRepresentante = Add<TDBText>("DBTextRepresentante");
  DBTextRepresentante->SetDataSource(&DS_Pedido);
  DBTextRepresentante->SetDataField("REPRESENTANTE");
  Rotulo(*this, "Label_CondicaoPedido", "Condição do Pedido");
  DBTextCondicaoPedido = Add<TDBText>("DBTextCondicaoPedido");
  DBTextCondicaoPedido->SetDataSource(&DS_Pedido);
  DBTextCondicaoPedido->SetDataField("DESCRICAO_CONDICAO");

  if (porPeso_) {
    rgDistribuicaoPeso = Add<TRadioGroup>("rgDistribuicaoPeso");
    rgDistribuicaoPeso->Caption = "Distribuição por peso:";
    for (const char* item : {"Peso Médio Produto", "Peso Médio Embarcado", "Peso Médio Distribuído"})
      rgDistribuicaoPeso->Items.Add(item);
    rgDistribuicaoPeso->SetItemIndex(0);
    rgDistribuicaoPeso->Hint =
        "Peso médio produto = Peso médio no cadastro do produto - Peso médio embarcado = Peso total do produto / "
        "quantidade - Peso Médio Distribuído = Peso que falta distribuir do romaneio / pela quantidade restante";
    rgDistribuicaoPeso->ShowHint = true;
  }

  DBGrid1 = Add<TGridView>("DBGrid1");
  DBGrid1->Caption = "A Distribuir";
  DBGrid1->SetDataSource(&DS_Produto);
  // The column component is named after its field, so each field can be added to the grid only
  // once.
  auto coluna = [this](const std::string& campo, const std::string& titulo, int banda) {
    TGridColumn* column = Add<TGridColumn>("DBGrid1" + campo, DBGrid1);
    column->FieldName = campo;
    column->Caption = titulo;
    column->Editing = false;
    column->BandIndex = banda;
  };
  coluna("CODIGO_PRODUTO", "Código", 0);
  coluna("DESCRICAO", "Produto", 0);
  coluna("UNID_MEDIDA", "Unidade", 0);
  coluna("QUANTIDADE", "Quantidade", 0);
  coluna("VALOR_UNITARIO", "Vlr Unit", 0);
  // The averages come ready from kSqlProdutoPeso. With 500 shipped, 200 already given out and 3
  // units left, PESO_MEDIO_DISTRIBUIR is (500 - 200) / 3 = 100, so it moves as items are saved;
  // the other two do not depend on the items. A quantity whose whole part is 0, such as 0.5, is
  // replaced by 1 as the divisor, which also avoids dividing by zero.
  if (porPeso_) {
    DBGrid1->AddBand("");
    DBGrid1->AddBand("Média Peso");
    coluna("PESO_MEDIO_PRODUTO", "Produto", 1);
    coluna("PESO_MEDIO_EMBARCADO", "Embarcado", 1);
    coluna("PESO_MEDIO_DISTRIBUIR", "Distribuído", 1);
  } else {
    coluna("PESO", "Peso Médio", 0);
  }

  DBGrid2 = Add<TDBGrid>("DBGrid2");
  DBGrid2->Caption = "Distribuição";
  DBGrid2->SetDataSource(&DS_ItemDistribuicao);
  DBGrid2->AddColumn("CODIGO_PRODUTO", "Código");
  DBGrid2->AddColumn("DESCRICAO", "Produto", 200);
  DBGrid2->AddColumn("CODIGO_UNIDADE_MEDIDA", "Unidade");
  DBGrid2->AddColumn("QUANTIDADE", "Quantidade");
  DBGrid2->AddColumn("VALOR_UNITARIO", "Vlr. Unit.");
  if (porPeso_) DBGrid2->AddColumn("PESO_MARCHANT", "Peso");
  DBGrid2->ReadOnly = true;
  DBGrid2->OnDblClick = [this](TObject*) { b_modifica->Click(); };

  b_adiciona = AddToolbarButton(*this, ToolBar1, "b_adiciona", "&Adiciona");
  b_adiciona->OnClick = [this](TObject* sender) { b_adicionaClick(sender); };
  b_modifica = AddToolbarButton(*this, ToolBar1, "b_modifica", "&Modifica");
  b_modifica->OnClick = [this](TObject* sender) { b_modificaClick(sender); };
  b_exclui = AddToolbarButton(*this, ToolBar1, "b_exclui", "&Exclui");
  b_exclui->OnClick = [this](TObject* sender) { b_excluiClick(sender); };
  b_desfaz = AddToolbarButton(*this, ToolBar1, "b_desfaz", "&Desfazer Distribuição");
  b_desfaz->OnClick = [this](TObject* sender) { b_desfazClick(sender); };
  b_executa = AddToolbarButton(*this, ToolBar1, "b_executa", "&Executa", "Atualizar");
  b_executa->OnClick = [this](TObject* sender) { b_executaClick(sender); };
}

// --- helpers ---

double TF_DistribuicaoMarchantBase::Pedido() const {
  // The current row of Q_Pedido is the order being distributed. 0 stands for no order, either
  // because the query is closed or because the load has none.
  return Q_Pedido.Active() && !Q_Pedido.IsEmpty() ? Q_Pedido.FieldByName("SEQUENCIAL_PEDIDO").AsFloat() : 0;
}

double TF_DistribuicaoMarchantBase::NumeroDigitado(const TEdit* edit) const {
  // Blank or non-numeric text gives 0, the same value the callers treat as nothing entered.
  return StrToFloatDef(Trim(edit->Text()), 0);
}

// Looks the key up from the text in the box each time, while sequencial_condicao holds the key of
// the last exit or lookup. Returns 0 when no condition has the code. It does not ask whether the
// customer may use the condition; Edit_CondicaoExit does that.
double TF_DistribuicaoMarchantBase::CondicaoDigitada() const {
  data::Query condicao;
  condicao.SQL.SetText(kSqlCondicaoPorCodigo);
  condicao.ParamByName("CODIGO_CONDICAO_PAGAMENTO").SetAsString(Trim(Edit_Condicao->Text()));
  condicao.Open();
  return condicao.IsEmpty() ? 0 : condicao.FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO").AsFloat();
}

void TF_DistribuicaoMarchantBase::FocaCliente() {
  if (Edit_Cliente->CanFocus()) SetActiveControl(Edit_Cliente);
}

void TF_DistribuicaoMarchantBase::AbreProdutos() { Abre(Q_Produto, {{"SEQUENCIAL_PEDIDO", Variant(Pedido())}}); }

void TF_DistribuicaoMarchantBase::AbreDistribuicao(double id, double cliente, double pedido) {
  Abre(Q_Distribuicao, {{"ID_DISTRIBUICAO_MARCHANT", Variant(id)},
                        {"CODIGO_CLIENTE", Variant(cliente)},
                        {"SEQUENCIAL_PEDIDO", Variant(pedido)}});
}

void TF_DistribuicaoMarchantBase::AbreItens(double id) {
  Abre(Q_ItemDistribuicao, {{"ID_DISTRIBUICAO_MARCHANT", Variant(id)}});
}

void TF_DistribuicaoMarchantBase::MostraNumeroDistribuicao(bool visivel) {
  // The count form keeps the number box in view, since a head can be picked there by number alone.
  // In the weight form the box appears only for a customer that already has a head. Showing it
  // also enables undo; hiding it leaves the undo button as it was.
  if (!porPeso_) return;
  Label_Distribuicao->Visible = visivel;
  Edit_Distribuicao->Visible = visivel;
  b_distribuicao->Visible = visivel;
  if (visivel) b_desfaz->Enabled = true;
}

// Runs a write in a transaction, joining one that is already open. Only the call that started the
// transaction commits it or rolls it back; a nested call leaves both to the outer one. On any
// exception, including the Abort of a BeforePost handler, the pending rows of the cache are
// dropped and the exception goes on to the caller, so code after a failed save does not run.
// InTransaction is asked again before the rollback because the write or the failed commit may
// already have ended the transaction.
void TF_DistribuicaoMarchantBase::ExecutaNaTransacao(const std::function<void()>& escrita, data::Query& cache) {
  data::Database& database = cache.GetDatabase();
  const bool propria = !database.InTransaction();
  if (propria) database.StartTransaction();
  try {
    escrita();
    if (propria) database.Commit();
  } catch (...) {
    if (propria && database.InTransaction()) database.Rollback();
    cache.CancelUpdates();
    throw;
  }
}

// --- life ---

void TF_DistribuicaoMarchantBase::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  FocaCliente();
  Label_Cliente->Caption = "";
  Label_Condicao->Caption = "";
  b_desfaz->Enabled = false;
  if (porPeso_) {
    Label_especie->Caption = "";
    MostraNumeroDistribuicao(false);
  }
  // The load is the one current in the invoicing form; when that form does not exist or its query
  // is closed, the orders are looked up for load 0.
  const double romaneio = F_Faturamento != nullptr && F_Faturamento->Q_Romaneio.Active()
                              ? F_Faturamento->Q_Romaneio.FieldByName("SEQUENCIAL_ROMANEIO").AsFloat()
                              : 0;
  Abre(Q_Pedido, {{"SEQUENCIAL_ROMANEIO", Variant(romaneio)}});
  // Pedido() reads Q_Pedido, so the orders must be open by now. Customer 0 and key 0 are there to
  // make Q_Distribuicao active without a chosen head; FormClose tests for that, and the Insert in
  // Grava needs an open set.
  AbreDistribuicao(0, 0, Pedido());
}

void TF_DistribuicaoMarchantBase::FormKeyDown(TObject* /*Sender*/, Word& Key, TShiftState /*Shift*/) {
  if (Key == VK_F9) b_executa->Click();
}

void TF_DistribuicaoMarchantBase::FormClose(TObject* /*Sender*/, TCloseAction& /*Action*/) {
  if (!Q_Distribuicao.Active()) return;
  // A head still in edit is saved when its condition differs from the last one chosen on screen.
  // Other pending edits and inserts are discarded, and the reopen reads the row again with the
  // parameters already set.
  if (Q_Distribuicao.State() == data::DataSetState::dsEdit &&
      Q_Distribuicao.FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO").AsFloat() != sequencial_condicao) {
    Grava();
    return;
  }
  if (Q_Distribuicao.State() == data::DataSetState::dsEdit || Q_Distribuicao.State() == data::DataSetState::dsInsert) {
    Q_Distribuicao.CancelUpdates();
    Q_Distribuicao.Close();
    Q_Distribuicao.Open();
  }
}

// --- customer, condition, kind and head number ---

void TF_DistribuicaoMarchantBase::Edit_ClienteExit(TObject* /*Sender*/) {
  // The number of the previous customer's head must go first; otherwise the openings further down
  // would look for that head under the new customer.
  Edit_Distribuicao->SetText("0");
  const double codigo = NumeroDigitado(Edit_Cliente);
  // The count form lets the user leave the box empty. The weight form goes on to the lookup with 0
  // and reports the customer when nothing is found.
  if (codigo <= 0 && !porPeso_) return;
  data::Query cliente;
  if (porPeso_) {
    cliente.SQL.SetText(kSqlClienteAgentesDoCliente);
    cliente.ParamByName("CODIGO_CLIENTE_PEDIDO").SetAsFloat(Q_Pedido.FieldByName("CODIGO_CLIENTE").AsFloat());
  } else {
    cliente.SQL.SetText(kSqlClienteAgente);
    cliente.ParamByName("CODIGO_REPRESENTANTE").SetAsFloat(Q_Pedido.FieldByName("CODIGO_REPRESENTANTE").AsFloat());
  }
  cliente.ParamByName("CODIGO_ENTIDADE").SetAsFloat(codigo);
  cliente.Open();
  if (cliente.IsEmpty()) {
    // Cleared before the message, so that b_executaClick refuses to work for a customer that
    // failed the check. Abort then ends the handler with the silent exception.
    codigoCliente_ = 0;
    MessageDlg(porPeso_ ? "Cliente bloqueado!" : "Cliente bloqueado ou não pertence a este Agente!", mtError, {mbOK});
    FocaCliente();
    Abort();
  }
  codigoCliente_ = cliente.FieldByName("CODIGO_CLIENTE").AsFloat();
  Label_Cliente->Caption =
      VarToStr(BuscaValor("korva_fin.cliente", porPeso_ ? "razao_social" : "nome_fantazia", "codigo_cliente", "",
                          Variant(codigoCliente_)));
  // The search has just put the head's number into Edit_Distribuicao, and the refresh reads it
  // from there, so the two cannot change places.
  if (LocalizaDistribuicaoCliente()) {
    MostraNumeroDistribuicao(true);
    b_executa->Click();
    return;
  }
  MostraNumeroDistribuicao(false);
  AbreProdutos();
  // The customer has no head yet and the number box holds 0, so head and items open on key 0. This
  // replaces the rows of the previous customer and leaves the head set open for the Insert in
  // Grava.
  AbreDistribuicao(NumeroDigitado(Edit_Distribuicao), codigoCliente_, Pedido());
  AbreItens(NumeroDigitado(Edit_Distribuicao));
  if (!porPeso_) Edit_Condicao->SetText("0");
  if (!porPeso_) Label_Condicao->Caption = "";
  Edit_Distribuicao->SetText("0");
}

// Does more than answer the question: it takes the customer's head with the lowest key in this
// order and copies its condition, kind and number to the boxes and to sequencial_condicao and
// sequencial_distribuicao. Callers depend on this. Edit_ClienteExit refreshes from the number box,
// and Grava opens the head by sequencial_distribuicao. A null kind leaves its box alone, and when
// no head is found nothing changes.
bool TF_DistribuicaoMarchantBase::LocalizaDistribuicaoCliente() {
  data::Query cabeca;
  cabeca.SQL.SetText(kSqlLocalizaDistribuicaoCliente);
  cabeca.ParamByName("CODIGO_CLIENTE").SetAsFloat(codigoCliente_);
  cabeca.ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(Pedido());
  cabeca.Open();
  if (cabeca.IsEmpty()) return false;
  if (!cabeca.FieldByName("CODIGO_CONDICAO_PAGAMENTO").IsNull()) {
    Edit_Condicao->SetText(cabeca.FieldByName("CODIGO_CONDICAO_PAGAMENTO").AsString());
    Label_Condicao->Caption = cabeca.FieldByName("DESCRICAO").AsString();
    sequencial_condicao = cabeca.FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO").AsFloat();
  }
  if (porPeso_ && !cabeca.FieldByName("ID_ESPECIE_COBRANCA").IsNull()) {
    Edit_Especie->SetText(cabeca.FieldByName("ID_ESPECIE_COBRANCA").AsString());
    Label_especie->Caption = VarToStr(BuscaValor("korva_fin.especie_cobranca", "descricao", "id_especie_cobranca", "",
                                                 cabeca.FieldByName("ID_ESPECIE_COBRANCA").AsVariant()));
  }
  Edit_Distribuicao->SetText(cabeca.FieldByName("ID_DISTRIBUICAO_MARCHANT").AsString());
  sequencial_distribuicao = cabeca.FieldByName("ID_DISTRIBUICAO_MARCHANT").AsFloat();
  return true;
}

void TF_DistribuicaoMarchantBase::Edit_CondicaoExit(TObject* /*Sender*/) {
  const std::string codigo = Trim(Edit_Condicao->Text());
  if (codigo == "0") return;
  if (Q_ItemDistribuicao.RowsAffected() != 0) {
    if (porPeso_) ShowMessage("Informe uma Condição de Pagamento! ");
    return;
  }
  sequencial_condicao = CondicaoDigitada();
  if (codigoCliente_ <= 0) {
    if (porPeso_) return;
    MessageDlg(kInformeCliente, mtWarning, {mbOK});
    FocaCliente();
    Abort();
  }
  // A condition is accepted when condicao_situacao links it to the customer's situation; it is not
  // enough that the code exists. The query comes back empty in both cases, which is why one
  // message covers them.
  data::Query condicao;
  condicao.SQL.SetText(kSqlCondicaoPermitida);
  condicao.ParamByName("CODIGO_CLIENTE").SetAsFloat(codigoCliente_);
  condicao.ParamByName("CODIGO_CONDICAO_PAGAMENTO").SetAsString(codigo);
  condicao.Open();
  if (!condicao.IsEmpty()) {
    Label_Condicao->Caption = condicao.FieldByName("DESCRICAO").AsString();
    return;
  }
  const std::string mensagem = "Condição de Pagamento inexistente ou não permitida para este cliente ! ";
  if (porPeso_)
    ShowMessage(mensagem);
  else
    MessageDlg(mensagem, mtWarning, {mbOK});
}

void TF_DistribuicaoMarchantBase::Edit_EspecieExit(TObject* /*Sender*/) {
  const double especie = NumeroDigitado(Edit_Especie);
  Label_especie->Caption =
      especie == 0 ? ""
                   : VarToStr(BuscaValor("korva_fin.especie_cobranca", "descricao", "id_especie_cobranca", "",
                                         Variant(especie)));
}

void TF_DistribuicaoMarchantBase::Edit_DistribuicaoExit(TObject* /*Sender*/) {
  const double numero = NumeroDigitado(Edit_Distribuicao);
  if (numero == 0) return;
  // In the weight form the number belongs to the customer already chosen, so there is nothing to
  // look up. In the count form it can be typed on its own and brings customer and condition with
  // it.
  if (porPeso_) {
    b_desfaz->Enabled = true;
    return;
  }
  data::Query cabeca;
  cabeca.SQL.SetText(kSqlDistribuicaoPorNumero);
  cabeca.ParamByName("ID_DISTRIBUICAO_MARCHANT").SetAsFloat(numero);
  cabeca.Open();
  if (cabeca.IsEmpty()) {
    MessageDlg("Distribuição não Cadastrada. Por Favor Verifique!", mtWarning, {mbOK});
    return;
  }
  // Has to be set before the click at the end: b_executaClick refuses to run without a customer
  // and uses codigoCliente_ to read the head.
  codigoCliente_ = cabeca.FieldByName("CODIGO_CLIENTE").AsFloat();
  Edit_Cliente->SetText(cabeca.FieldByName("CODIGO_ENTIDADE").AsString());
  Label_Cliente->Caption = cabeca.FieldByName("RAZAO_SOCIAL").AsString();
  Edit_Condicao->SetText(cabeca.FieldByName("CODIGO_CONDICAO_PAGAMENTO").AsString());
  Label_Condicao->Caption = cabeca.FieldByName("DESCRICAO").AsString();
  sequencial_condicao = cabeca.FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO").AsFloat();
  sequencial_distribuicao = numero;
  b_desfaz->Enabled = true;
  // Items already open for this number are not read again. Edit_DistribuicaoKeyDown makes the same
  // test, so Enter followed by a change of focus loads the head once.
  const bool outra = !Q_ItemDistribuicao.Active() ||
                     Q_ItemDistribuicao.ParamByName("ID_DISTRIBUICAO_MARCHANT").AsFloat() != numero;
  if (outra) b_executa->Click();
}

void TF_DistribuicaoMarchantBase::Edit_DistribuicaoKeyDown(TObject* /*Sender*/, Word& Key, TShiftState /*Shift*/) {
  if (Key == VK_F3) {
    b_distribuicao->Click();
    return;
  }
  if (Key != VK_RETURN || porPeso_) return;
  const bool outra = !Q_ItemDistribuicao.Active() ||
                     Q_ItemDistribuicao.ParamByName("ID_DISTRIBUICAO_MARCHANT").AsFloat() != NumeroDigitado(Edit_Distribuicao);
  // Enter arrives while the box still has the focus, so its exit handler has not run. It is called
  // here because Grava, the first step of b_adiciona, needs the customer and condition it fills
  // in.
  if (outra) Edit_DistribuicaoExit(Edit_Distribuicao);
  b_adiciona->Click();
}

// --- searches ---

void TF_DistribuicaoMarchantBase::b_clienteClick(TObject* /*Sender*/) {
  std::string sql;
  if (porPeso_) {
    sql = "SELECT DISTINCT e.codigo_entidade \"Código\", e.fantasia \"Fantasia\", e.razao_social \"Razão Social\", "
          "e.cpf_cnpj \"CNPJ\" FROM korva_fin.cliente_representante cr, korva_fin.cliente c, korva_ven.entidade e "
          "WHERE cr.codigo_representante IN (SELECT cr2.codigo_representante FROM korva_fin.cliente_representante cr2 "
          "WHERE cr2.codigo_cliente = " +
          FloatToStr(Q_Pedido.FieldByName("CODIGO_CLIENTE").AsFloat()) +
          ") AND c.codigo_cliente = cr.codigo_cliente AND e.id_entidade = c.id_entidade";
  } else {
    sql = "SELECT DISTINCT e.codigo_entidade \"Código\", e.fantasia \"Fantasia\", e.razao_social \"Razão Social\", "
          "e.cpf_cnpj \"CNPJ\" FROM korva_fin.cliente_representante cr, korva_fin.cliente c, korva_ven.entidade e "
          "WHERE cr.codigo_representante = " +
          FloatToStr(Q_Pedido.FieldByName("CODIGO_REPRESENTANTE").AsFloat()) +
          " AND c.codigo_cliente = cr.codigo_cliente AND e.id_entidade = c.id_entidade";
  }
  // The same rule as KORVA_CLIENTE_NAO_BLOQUEADO, written out because the query header undefines
  // that macro at its end. The two have to change together; otherwise the search would offer
  // customers that Edit_ClienteExit then refuses, or hide ones it accepts.
  sql += " AND NOT EXISTS (SELECT 1 FROM korva_fin.historico_bloqueio_cliente h WHERE h.codigo_cliente = "
         "c.codigo_cliente AND h.tipo = 'B' AND h.data = (SELECT MAX(h2.data) FROM korva_fin.historico_bloqueio_cliente "
         "h2 WHERE h2.codigo_cliente = h.codigo_cliente) AND h.id_historico_bloqueio = (SELECT "
         "MAX(h3.id_historico_bloqueio) FROM korva_fin.historico_bloqueio_cliente h3 WHERE h3.codigo_cliente = "
         "h.codigo_cliente AND h3.data = h.data))";
  const Variant codigo = F_PesquisaGlobal2->Open(sql, 1, 2, 1, pgWordSearch);
  if (VarIsNull(codigo) || codigo.IsNullOrEmpty()) return;
  Edit_Cliente->SetText(VarToStr(codigo));
  // Setting the text does not fire the exit event, so the handler is called directly and a picked
  // code goes through the same checks as a typed one.
  Edit_ClienteExit(Edit_Cliente);
}

void TF_DistribuicaoMarchantBase::b_CondicaoClick(TObject* /*Sender*/) {
  if (codigoCliente_ <= 0 && !porPeso_) {
    MessageDlg(kInformeCliente, mtWarning, {mbOK});
    FocaCliente();
    return;
  }
  // Uses the same link through the customer's situation as kSqlCondicaoPermitida, so a condition
  // picked from this list passes the check in Edit_CondicaoExit.
  const std::string sql =
      "SELECT p.codigo_condicao_pagamento \"Código\", p.descricao \"Descrição\" FROM korva_ven.condicao_pagamento p, "
      "korva_fin.condicao_situacao s, korva_fin.cliente c WHERE c.codigo_cliente = " +
      FloatToStr(codigoCliente_) +
      " AND c.sequencial_situacao_cliente = s.sequencial_situacao_cliente AND s.sequencial_condicao_pagamento = "
      "p.sequencial_condicao_pagamento";
  const Variant codigo = F_PesquisaGlobal2->Open(sql, 1, 2, 1, pgWordSearch);
  if (VarIsNull(codigo) || codigo.IsNullOrEmpty()) return;
  Edit_Condicao->SetText(VarToStr(codigo));
  Edit_CondicaoExit(Edit_Condicao);
}

void TF_DistribuicaoMarchantBase::B_especieClick(TObject* /*Sender*/) {
  const Variant codigo = F_PesquisaGlobal2->Open(
      "SELECT e.id_especie_cobranca \"Código\", e.descricao \"Descrição\" FROM korva_fin.especie_cobranca e", 1, 2, 1,
      pgWordSearch);
  if (VarIsNull(codigo) || codigo.IsNullOrEmpty()) return;
  Edit_Especie->SetText(VarToStr(codigo));
  Edit_EspecieExit(Edit_Especie);
}

void TF_DistribuicaoMarchantBase::b_distribuicaoClick(TObject* /*Sender*/) {
  std::string sql;
  // The weight form lists only the heads of the chosen customer. The count form lists those of the
  // whole order, since there the number leads to the customer; its outer join keeps heads without
  // a condition in the list.
  if (porPeso_)
    sql = "SELECT d.id_distribuicao_marchant \"Código Distribuição\", d.codigo_cliente \"Código_Cliente\", "
          "c.razao_social \"Razão Social\" FROM korva_ven.distribuicao_marchant d, korva_fin.cliente c "
          "WHERE c.codigo_cliente = d.codigo_cliente AND d.sequencial_pedido = " +
          FloatToStr(Pedido()) + " AND d.codigo_cliente = " + FloatToStr(codigoCliente_);
  else
    sql = "SELECT d.id_distribuicao_marchant \"Código Distribuição\", d.codigo_cliente \"Código_Cliente\", "
          "c.razao_social \"Razão Social\", cp.descricao \"Cond. Pagamento\" FROM korva_ven.distribuicao_marchant d, "
          "korva_fin.cliente c, korva_ven.condicao_pagamento cp WHERE c.codigo_cliente = d.codigo_cliente "
          "AND cp.sequencial_condicao_pagamento (+) = d.sequencial_condicao_pagamento AND d.sequencial_pedido = " +
          FloatToStr(Pedido());
  const Variant numero = F_PesquisaGlobal2->Open(sql, 1, 1, 1, pgWordSearch);
  if (VarIsNull(numero) || numero.IsNullOrEmpty()) return;
  Edit_Distribuicao->SetText(VarToStr(numero));
  Edit_DistribuicaoExit(Edit_Distribuicao);
}

// --- the head ---

void TF_DistribuicaoMarchantBase::Q_DistribuicaoBeforePost(data::DataSet& DataSet) {
  // A head without a kind passes, and so does the count form. Otherwise the kind must exist, and
  // one of type CO needs at least one linked account: CO with 0 accounts is refused, CO with 1
  // passes, and another type passes even with 0. Abort leaves through Post inside Grava, so
  // ExecutaNaTransacao rolls back and drops the pending head.
  if (!porPeso_ || DataSet.FieldByName("ID_ESPECIE_COBRANCA").IsNull()) return;
  data::Query especie;
  especie.SQL.SetText(kSqlEspecieConfigurada);
  especie.ParamByName("ID_ESPECIE_COBRANCA").SetValue(DataSet.FieldByName("ID_ESPECIE_COBRANCA").AsVariant());
  especie.Open();
  if (!especie.IsEmpty() &&
      (especie.FieldByName("TIPO").AsString() != "CO" || especie.FieldByName("CONTAS").AsInteger() > 0))
    return;
  MessageDlg("Espécie de Cobrança não configurada no Cadastro de Conta Corrente por Espécie de Cobrança! Verifique! ",
             mtWarning, {mbOK});
  if (Edit_Especie->CanFocus()) SetActiveControl(Edit_Especie);
  Abort();
}

// Copies the screen into the head row, which must already be in edit or insert and carry its key,
// because the last line takes sequencial_distribuicao from it. A condition box of "0" is stored as
// null. A kind of 0 is not written at all, so an existing head keeps the kind it had.
void TF_DistribuicaoMarchantBase::PreencheDistribuicao() {
  Q_Distribuicao.FieldByName("CODIGO_CLIENTE").SetAsFloat(codigoCliente_);
  Q_Distribuicao.FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO").SetValue(
      Trim(Edit_Condicao->Text()) == "0" ? Variant::Null() : Variant(CondicaoDigitada()));
  if (porPeso_ && NumeroDigitado(Edit_Especie) != 0)
    Q_Distribuicao.FieldByName("ID_ESPECIE_COBRANCA").SetAsFloat(NumeroDigitado(Edit_Especie));
  sequencial_distribuicao = Q_Distribuicao.FieldByName("ID_DISTRIBUICAO_MARCHANT").AsFloat();
}

// Saves the head before any item work and leaves its key in sequencial_distribuicao. There are
// three ways in: a number on screen edits that head; in the count form a customer that already has
// a head in the order gets that one again; otherwise a new head is inserted. For the weight form
// the number counts only while its box is visible, because b_adicionaClick writes to the box even
// when it is hidden.
void TF_DistribuicaoMarchantBase::Grava() {
  if (!porPeso_ && codigoCliente_ <= 0) {
    MessageDlg(kInformeCliente, mtWarning, {mbOK});
    FocaCliente();
    Abort();
  }
  const double numero = NumeroDigitado(Edit_Distribuicao);
  const bool editaNumero = porPeso_ ? Edit_Distribuicao->Visible && numero != 0 : numero != 0;
  if (editaNumero) {
    AbreDistribuicao(numero, codigoCliente_, Pedido());
    Q_Distribuicao.Edit();
    PreencheDistribuicao();
  } else if (!porPeso_ && LocalizaDistribuicaoCliente()) {
    // No PreencheDistribuicao here: the lookup in the condition above has just loaded the boxes
    // from this head, so the row is posted as stored.
    AbreDistribuicao(sequencial_distribuicao, codigoCliente_, Pedido());
    Q_Distribuicao.Edit();
  } else {
    Q_Distribuicao.Insert();
    // The key is drawn before PreencheDistribuicao, which reads it back for the items to use.
    Q_Distribuicao.FieldByName("ID_DISTRIBUICAO_MARCHANT")
        .SetAsFloat(ProximoValorSequencia("korva_ven.sq_distribuicao_marchant"));
    Q_Distribuicao.FieldByName("SEQUENCIAL_PEDIDO").SetAsFloat(Pedido());
    PreencheDistribuicao();
  }
  ExecutaNaTransacao(
      [this] {
        Q_Distribuicao.Post();
        Q_Distribuicao.ApplyUpdates();
        // CommitUpdates empties the cache once the rows are written, so that a later ApplyUpdates
        // does not send them again.
        Q_Distribuicao.CommitUpdates();
        // After an insert the number box still holds 0, so this reopens an empty head. The new key
        // survives in sequencial_distribuicao, from which b_adicionaClick fills the box.
        AbreDistribuicao(NumeroDigitado(Edit_Distribuicao), codigoCliente_, Pedido());
      },
      Q_Distribuicao);
}

// --- items ---

void TF_DistribuicaoMarchantBase::Q_ItemDistribuicaoAfterInsert(data::DataSet& DataSet) {
  DataSet.FieldByName("ID_DISTRIBUICAO_MARCHANT_ITEM")
      .SetAsFloat(ProximoValorSequencia("korva_ven.sq_distribuicao_marchant_item"));
  // The head is whichever one Grava or a lookup settled last, so an insert must come after Grava
  // or the item would land under an earlier head.
  DataSet.FieldByName("ID_DISTRIBUICAO_MARCHANT").SetAsFloat(sequencial_distribuicao);
  if (porPeso_) DataSet.FieldByName("PESO_MARCHANT").SetAsFloat(0);
}

void TF_DistribuicaoMarchantBase::Q_ItemDistribuicaoBeforePost(data::DataSet& DataSet) {
  // Only the count form insists on a quantity above 0; the weight form lets the row through here.
  if (porPeso_ || DataSet.FieldByName("QUANTIDADE").AsFloat() > 0) return;
  MessageDlg("Quantidade Informada deve ser maior que zero!", mtWarning, {mbOK});
  Abort();
}

void TF_DistribuicaoMarchantBase::Q_ItemDistribuicaoAfterPost(data::DataSet& /*DataSet*/) {
  // The weight list carries averages that depend on what has been given out, so that form reads it
  // again after each posted item.
  if (porPeso_) AbreProdutos();
}

void TF_DistribuicaoMarchantBase::b_adicionaClick(TObject* /*Sender*/) {
  // The head has to be saved first, because the new item stores its key. If Grava aborts, for want
  // of a customer or because of the kind, the editor does not open.
  Grava();
  quantidade = 0;
  if (!Q_ItemDistribuicao.Active()) AbreItens(sequencial_distribuicao);
  detalhe_->NovoRegistro(Q_ItemDistribuicao);
  AbreProdutos();
  // This must come before ValidaDistribuicaoSemItens, which takes the number from the box; for a
  // new head the box still holds 0 at this point.
  Edit_Distribuicao->SetText(FloatToStr(sequencial_distribuicao));
  if (!porPeso_) AbreItens(sequencial_distribuicao);
  FocaCliente();
  ValidaDistribuicaoSemItens();
}

void TF_DistribuicaoMarchantBase::b_modificaClick(TObject* /*Sender*/) {
  Grava();
  // The head is saved even when there is no item to change, so a new condition or kind is kept
  // either way.
  if (!Q_ItemDistribuicao.Active() || Q_ItemDistribuicao.IsEmpty()) return;
  // Holds the item's quantity from before the edit; b_adicionaClick sets it to 0 because a new
  // item has taken nothing yet.
  quantidade = Q_ItemDistribuicao.FieldByName("QUANTIDADE").AsFloat();
  detalhe_->AlteraRegistro(Q_ItemDistribuicao);
  AbreProdutos();
  ValidaDistribuicaoSemItens();
}

void TF_DistribuicaoMarchantBase::b_excluiClick(TObject* /*Sender*/) {
  Grava();
  if (!Q_ItemDistribuicao.Active() || Q_ItemDistribuicao.IsEmpty()) return;
  // Deleting the last item leaves the head in place. The check at the end of this handler then
  // warns the user, who can still add another item.
  detalhe_->ExcluiRegistro(Q_ItemDistribuicao);
  AbreProdutos();
  ValidaDistribuicaoSemItens();
}

// Counts the saved items of the head on screen and warns when there are none, as when the first
// item was cancelled in the editor. The head is not deleted here; that waits for
// RemoveDistribuicoesSemItens. Abort stops the caller, so nothing placed after this call runs for
// an empty head.
void TF_DistribuicaoMarchantBase::ValidaDistribuicaoSemItens() {
  const double numero = NumeroDigitado(Edit_Distribuicao);
  data::Query itens;
  itens.SQL.SetText("SELECT COUNT(*) quantidade FROM korva_ven.distribuicao_marchant_item "
                    "WHERE id_distribuicao_marchant = :id_distribuicao_marchant");
  itens.ParamByName("ID_DISTRIBUICAO_MARCHANT").SetAsFloat(numero);
  itens.Open();
  if (itens.FieldByName("QUANTIDADE").AsInteger() > 0) return;
  MessageDlg("A distribuição de código " + FloatToStr(numero) + " não possue itens. Verifique.", mtInformation,
             {mbOK});
  if (Edit_Distribuicao->Visible && Edit_Distribuicao->CanFocus())
    SetActiveControl(Edit_Distribuicao);
  else
    FocaCliente();
  b_executa->Click();
  Abort();
}

void TF_DistribuicaoMarchantBase::RemoveDistribuicoesSemItens() {
  data::Query contagem;
  contagem.SQL.SetText(kSqlDistribuicoesSemItens);
  contagem.ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(Pedido());
  contagem.Open();
  // Heads without items add to CABECAS but not to COM_ITENS, because COUNT DISTINCT skips the
  // nulls of the outer join. With 3 heads of which 2 have items, 3 <= 2 is false and the deletion
  // goes ahead; with 3 and 3 it returns without a message.
  if (contagem.FieldByName("CABECAS").AsInteger() <= contagem.FieldByName("COM_ITENS").AsInteger()) return;
  MessageDlg("Não é permitido distribuição sem itens. As distribuições sem itens serão excluídas.", mtInformation,
             {mbOK});
  data::Query exclui;
  exclui.SQL.SetText(kSqlExcluiDistribuicoesSemItens);
  exclui.ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(Pedido());
  exclui.ExecSQL();
}

// --- refresh, undo, leave ---

void TF_DistribuicaoMarchantBase::b_executaClick(TObject* /*Sender*/) {
  // Other handlers reach this through b_executa->Click(), so they must have set codigoCliente_ and
  // the number box beforehand.
  if (codigoCliente_ <= 0) {
    MessageDlg(porPeso_ ? "Informe um Cliente !" : kInformeCliente, mtWarning, {mbOK});
    FocaCliente();
    Abort();
  }
  AbreProdutos();
  AbreDistribuicao(NumeroDigitado(Edit_Distribuicao), codigoCliente_, Pedido());
  AbreItens(NumeroDigitado(Edit_Distribuicao));
  // Undo is offered only for a head that has items, which overrides the state
  // MostraNumeroDistribuicao set shortly before.
  b_desfaz->Enabled = !Q_ItemDistribuicao.IsEmpty();
}

void TF_DistribuicaoMarchantBase::b_desfazClick(TObject* /*Sender*/) {
  const double numero = NumeroDigitado(Edit_Distribuicao);
  if (MessageDlg("Deseja desfazer a Distribuição " + FloatToStr(numero) + " ?", mtConfirmation, mbYesNo) != mrYes)
    return;
  data::Query desfaz;
  desfaz.SQL.SetText(kSqlDesfazDistribuicao);
  desfaz.ParamByName("ID_DISTRIBUICAO_MARCHANT").SetAsFloat(numero);
  // The block commits by itself, so the confirmation above is the last chance to keep the head.
  desfaz.ExecSQL();
  // Back to 0 before the refresh, so that it does not look for the deleted head. Its quantities
  // show up again in the remaining list, which subtracts only items that still exist.
  Edit_Distribuicao->SetText("0");
  b_executa->Click();
}

void TF_DistribuicaoMarchantBase::B_SairClick(TObject* Sender) {
  // Read again so that the question rests on what is saved now and not on an earlier list.
  // Answering no keeps the form open and deletes nothing; heads without items are removed only
  // once leaving is certain, and before the base class closes the form.
  AbreProdutos();
  if (!Q_Produto.IsEmpty() &&
      MessageDlg("Não foram distribuídos todos os itens deste Pedido. Deseja sair? ", mtInformation, mbYesNo) != mrYes) {
    FocaCliente();
    return;
  }
  RemoveDistribuicoesSemItens();
  TF_Single_Form::B_SairClick(Sender);
}

KORVA_REGISTER_FORM(TF_DistribuicaoMarchant);

// The flag given here is what makes this the count form; the weight form below passes true and
// shares all the code above.
TF_DistribuicaoMarchant::TF_DistribuicaoMarchant(TComponent* owner) : TF_DistribuicaoMarchantBase(owner, false) {}

KORVA_REGISTER_FORM(TF_DistribuicaoMarchantPeso);

TF_DistribuicaoMarchantPeso::TF_DistribuicaoMarchantPeso(TComponent* owner)
    : TF_DistribuicaoMarchantBase(owner, true) {}

}  // namespace korva::invoicing
