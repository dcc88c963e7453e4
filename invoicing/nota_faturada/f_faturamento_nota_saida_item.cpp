// The outbound-note item form: the item's controls on the note editor's items, the product
// search, the line value, the weighing lots and the weighing check.
#include "invoicing/nota_faturada/f_faturamento_nota_saida_item.h"

#include "frame/forms/toolbar_strip.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/search/pesquisa_global.h"
#include "invoicing/nota_faturada/f_faturamento_nota_saida.h"
#include "invoicing/nota_faturada/f_nota_faturada.h"
#include "invoicing/nota_faturada/faturamento_nota_saida_queries.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"
#include "platform/ui/menus.h"

namespace korva::invoicing {

TF_Faturamento_Nota_Saida_Item* F_Faturamento_Nota_Saida_Item = nullptr;

namespace {

using namespace nota_saida;

// The height that leaves the weighing group out of view (meat plants weigh on the item itself).
constexpr int kAlturaSemPesagens = 218;

double Numero(const Variant& valor) { return valor.IsNullOrEmpty() ? 0.0 : valor.AsDouble(); }

bool Editando(const data::DataSet& d) {
  return d.State() == data::DataSetState::dsInsert || d.State() == data::DataSetState::dsEdit;
}

void Foca(TWinControl* controle) {
  if (controle != nullptr && controle->CanFocus()) controle->SetFocus();
}

}  // namespace

KORVA_REGISTER_FORM_WITH(TF_Faturamento_Nota_Saida_Item, TF_Faturamento_Nota_Saida);

TF_Faturamento_Nota_Saida_Item::TF_Faturamento_Nota_Saida_Item(TComponent* owner)
    : TF_DetailGrid2(owner), nota_(dynamic_cast<TF_Faturamento_Nota_Saida&>(*owner)) {
  Caption = "Detalhes Item";
  data::DataSource& item = nota_.DS_Item_Saida;
  const auto campo = [this, &item](const std::string& nome, const std::string& field) {
    TDBEdit* edit = Add<TDBEdit>(nome);
    edit->SetDataSource(&item);
    edit->SetDataField(field);
    return edit;
  };
  DBEdit1 = campo("DBEdit1", "CODIGO_PRODUTO");
  b_produto = Add<TSpeedButton>("b_produto");
  DBEditDescricao = campo("DBEditDescricao", "DESCRICAO_PRODUTO");
  DBEditDescricao->Enabled = false;
  DBEdit2 = campo("DBEdit2", "QUANTIDADE");
  DBEdit3 = campo("DBEdit3", "PESO");
  DBEdit3->Color = clBtnFace;
  DBEdit4 = campo("DBEdit4", "VALOR_UNITARIO");
  LabelDesconto = Add<TLabel>("LabelDesconto");
  LabelDesconto->Caption = "Desconto";
  LabelPercentual = Add<TLabel>("LabelPercentual");
  LabelPercentual->Caption = "%";
  DBEdit5 = campo("DBEdit5", "DESCONTO");
  DBEditPauta = campo("DBEditPauta", "VALOR_UNITARIO_PAUTA");
  DBEditPauta->ReadOnly = true;
  DBEditTotal = campo("DBEditTotal", "VALOR_TOTAL");
  DBEditTotal->ReadOnly = true;
  DBRadioGroup1 = Add<TDBRadioGroup>("DBRadioGroup1");
  DBRadioGroup1->Items.Add("Peso");
  DBRadioGroup1->Items.Add("Unidade");
  DBRadioGroup1->Values.Add("P");
  DBRadioGroup1->Values.Add("U");
  DBRadioGroup1->SetDataSource(&item);
  DBRadioGroup1->SetDataField("TIPO_UNIDADE_MEDIDA");
  GroupBoxPesagens = Add<TGroupBox>("GroupBoxPesagens");
  GroupBoxPesagens->Caption = "Pesagens";
  DBGridLotes = Add<TDBGrid>("DBGridLotes", GroupBoxPesagens);
  DBGridLotes->SetDataSource(&DS_Item_Lote);
  DBGridLotes->AddColumn("ID_LOTE", "Lote", 90);
  DBGridLotes->AddColumn("PESO", "Peso", 90);
  b_adiciona_lote = Add<TButton>("b_adiciona_lote", GroupBoxPesagens);
  b_adiciona_lote->Caption = "Adiciona";
  b_modifica_lote = Add<TButton>("b_modifica_lote", GroupBoxPesagens);
  b_modifica_lote->Caption = "Modifica";
  b_exclui_lote = Add<TButton>("b_exclui_lote", GroupBoxPesagens);
  b_exclui_lote->Caption = "Exclui";
  PopupMenuLotes = Add<TPopupMenu>("PopupMenuLotes");
  TMenuItem* adiciona = AddMenuItem(*this, "AdicionaLote1", PopupMenuLotes, "Adiciona", "Ins");
  TMenuItem* modifica = AddMenuItem(*this, "ModificaLote1", PopupMenuLotes, "Modifica");
  TMenuItem* exclui = AddMenuItem(*this, "ExcluiLote1", PopupMenuLotes, "Exclui", "Ctrl+Del");
  modifica->Visible = false;
  modifica->Enabled = false;
  DBGridLotes->PopupMenu = PopupMenuLotes;
  adiciona->OnClick = [this](TObject* s) {
    if (b_adiciona_lote->Enabled) b_adiciona_loteClick(s);
  };
  exclui->OnClick = [this](TObject* s) {
    if (b_exclui_lote->Enabled) b_exclui_loteClick(s);
  };

  Q_Item_Lote.Name = "Q_Item_Lote";
  Q_Item_Lote.SQL.SetText(kSqlItemLote);
  Upd_Item_Lote.Name = "Upd_Item_Lote";
  Upd_Item_Lote.InsertSQL.SetText(kSqlInsereLote);
  Upd_Item_Lote.ModifySQL.SetText(kSqlModificaLote);
  Upd_Item_Lote.DeleteSQL.SetText(kSqlExcluiLote);
  Q_Item_Lote.SetUpdateObject(&Upd_Item_Lote);
  Q_Item_Lote.SetCachedUpdates(true);
  DS_Item_Lote.SetDataSet(&Q_Item_Lote);
  DS_Item_Lote.AutoEdit = false;
  Q_Item_Lote.AfterOpen = [](data::DataSet& d) { d.FieldByName("PESO").DisplayFormat = ",0.000"; };
  Q_Item_Lote.OnNewRecord = [this](data::DataSet& d) { Q_Item_LoteNewRecord(d); };
  Q_Item_Lote.BeforePost = [this](data::DataSet& d) { Q_Item_LoteBeforePost(d); };
  Q_Item_Lote.AfterPost = [this](data::DataSet& d) { Q_Item_LoteAfterPost(d); };

  b_produto->OnClick = [this](TObject* s) { b_produtoClick(s); };
  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  DBEdit1->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    if (key == VK_F3) b_produto->Click();
  };
  for (TDBEdit* valor : {DBEdit2, DBEdit4, DBEdit5}) valor->OnExit = [this](TObject*) { Valor_Total(); };
  DBRadioGroup1->OnClick = [this](TObject*) { Valor_Total(); };
  b_adiciona_lote->OnClick = [this](TObject* s) { b_adiciona_loteClick(s); };
  b_modifica_lote->OnClick = [this](TObject* s) { b_modifica_loteClick(s); };
  b_exclui_lote->OnClick = [this](TObject* s) { b_exclui_loteClick(s); };
  FirstTabField = DBEdit1;
  F_Faturamento_Nota_Saida_Item = this;
}

data::DataSet& TF_Faturamento_Nota_Saida_Item::Item() const { return nota_.Q_Item_Saida; }

void TF_Faturamento_Nota_Saida_Item::FormShow(TObject* Sender) {
  // 1.
  if (RamoAtividadeEmpresa(Numero(nota_.Nota().FieldByName("CODIGO_EMPRESA").Value())) == "FRIG") {
    Height = kAlturaSemPesagens;
    DBEdit3->Enabled = true;
    DBEdit3->Color = clWindow;
  }
  // 2.
  const bool alterando = Item().State() == data::DataSetState::dsEdit;
  DBEdit1->Enabled = !alterando;
  DBEdit1->Color = alterando ? clMenu : clWindow;
  b_produto->Enabled = !alterando;
  FirstTabField = alterando ? static_cast<TWinControl*>(DBEdit2) : DBEdit1;
  // 3.
  TF_DetailGrid2::FormShow(Sender);
  ReabreCom(Q_Item_Lote, {{"ID_ITEM_SAIDA_PRODUTO", Item().FieldByName("ID_ITEM_SAIDA_PRODUTO").Value()}});
  LabelDesconto->Visible = false;
  LabelPercentual->Visible = false;
  DBEdit5->Visible = false;
}

void TF_Faturamento_Nota_Saida_Item::b_produtoClick(TObject* /*Sender*/) {
  Foca(DBEdit1);
  if (F_PesquisaGlobal == nullptr) throw Exception("Pesquisa de produtos não disponível.");
  std::string sql = kSqlPesquisaProduto;
  const Variant pedido = nota_.Nota().FieldByName("SEQUENCIAL_PEDIDO").Value();
  const bool doPedido = VarToStr(ValorConfig("calculo_faturamento")) != "METODO_C" && !pedido.IsNullOrEmpty();
  if (doPedido) sql += kSqlPesquisaProdutoPedido;
  F_PesquisaGlobal->Query.Close();
  F_PesquisaGlobal->Query.SQL.SetText(sql);
  if (doPedido) F_PesquisaGlobal->Query.ParamByName("PEDIDO").SetValue(pedido);
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  const Variant codigo = F_PesquisaGlobal->Open();
  if (codigo.IsNull()) return;
  if (!Editando(Item())) Item().Edit();
  Item().FieldByName("CODIGO_PRODUTO").SetValue(codigo);
  DBEdit1Exit(DBEdit1);
}

void TF_Faturamento_Nota_Saida_Item::DBEdit1Exit(TObject* /*Sender*/) {
  const Variant codigo = Item().FieldByName("CODIGO_PRODUTO").Value();
  if (codigo.IsNullOrEmpty()) return;
  if (!Editando(Item())) Item().Edit();
  Item().FieldByName("DESCRICAO_PRODUTO").SetValue(BuscaValor("korva_ven.produto", "DESCRICAO", "CODIGO_PRODUTO", "", codigo));
}

void TF_Faturamento_Nota_Saida_Item::Valor_Total() {
  data::DataSet& item = Item();
  const double quantidade = Numero(item.FieldByName("QUANTIDADE").Value());
  const double peso = Numero(item.FieldByName("PESO").Value());
  const double unitario = Numero(item.FieldByName("VALOR_UNITARIO").Value());
  const double desconto = Numero(item.FieldByName("DESCONTO").Value());
  const bool frigorifico = RamoAtividadeEmpresa(Numero(nota_.Nota().FieldByName("CODIGO_EMPRESA").Value())) == "FRIG";
  const bool porUnidade = item.FieldByName("TIPO_UNIDADE_MEDIDA").AsString() != "P" && DBRadioGroup1->ItemIndex() != 0;
  const double base = frigorifico && !porUnidade ? peso : quantidade;
  const double x = base * unitario * (1 - desconto / 100);
  if (!Editando(item)) item.Edit();
  // To the cent, exact halves to the even cent.
  item.FieldByName("VALOR_TOTAL").SetAsFloat(static_cast<double>(Round(x * 100)) / 100);
}

// --- lots ---

void TF_Faturamento_Nota_Saida_Item::b_adiciona_loteClick(TObject* /*Sender*/) {
  Foca(DBGridLotes);
  // The lot needs its item in the database.
  if (Editando(Item())) {
    Grava();
    Item().Edit();
  }
  Q_Item_Lote.Append();
}

void TF_Faturamento_Nota_Saida_Item::b_modifica_loteClick(TObject* /*Sender*/) {
  Foca(DBGridLotes);
  Q_Item_Lote.Edit();
}

void TF_Faturamento_Nota_Saida_Item::b_exclui_loteClick(TObject* /*Sender*/) {
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo) != mrYes) return;
  if (!Q_Item_Lote.Active() || Q_Item_Lote.IsEmpty()) return;
  Q_Item_Lote.Delete();
  // A delete the database refuses is given up without a message.
  try {
    Q_Item_Lote.ApplyUpdates();
    Q_Item_Lote.CommitUpdates();
  } catch (const std::exception&) {
    Q_Item_Lote.CancelUpdates();
  }
}

void TF_Faturamento_Nota_Saida_Item::Q_Item_LoteNewRecord(data::DataSet& DataSet) {
  DataSet.FieldByName("ID_ITEM_SAIDA_PRODUTO_LOTE").SetAsFloat(ProximoValorSequencia("korva_ven.sq_item_saida_produto_lote"));
  DataSet.FieldByName("ID_ITEM_SAIDA_PRODUTO").SetValue(Item().FieldByName("ID_ITEM_SAIDA_PRODUTO").Value());
}

void TF_Faturamento_Nota_Saida_Item::Q_Item_LoteBeforePost(data::DataSet& DataSet) {
  data::Query& nota = nota_.Nota();
  if (!Editando(nota)) nota.Edit();
  nota.FieldByName("PESO_LIQUIDO")
      .SetAsFloat(Numero(nota.FieldByName("PESO_LIQUIDO").Value()) + Numero(DataSet.FieldByName("PESO").Value()));
}

void TF_Faturamento_Nota_Saida_Item::Q_Item_LoteAfterPost(data::DataSet& /*DataSet*/) {
  try {
    Q_Item_Lote.ApplyUpdates();
    Q_Item_Lote.CommitUpdates();
  } catch (...) {
    Q_Item_Lote.CancelUpdates();
    throw;
  }
}

void TF_Faturamento_Nota_Saida_Item::PostaLotePendente() {
  if (Q_Item_Lote.Active() && Editando(Q_Item_Lote)) Q_Item_Lote.Post();
}

// --- weighing check ---

void TF_Faturamento_Nota_Saida_Item::Verifica_Pesagens() {
  data::DataSet& item = Item();
  // 1.
  if (DBEdit1->Enabled) Foca(DBEdit1);
  // 2.
  if (!Q_Item_Lote.Active() || Q_Item_Lote.IsEmpty()) return;
  const Variant chave = item.FieldByName("ID_ITEM_SAIDA_PRODUTO").Value();
  const double quantidade = Numero(item.FieldByName("QUANTIDADE").Value());
  std::string pesagens;
  std::string itens;
  if (DBRadioGroup1->ItemIndex() == 1) {
    // 3.
    const double n = Numero(BuscaValor("korva_ven.item_saida_produto_lote", "COUNT(1)", "ID_ITEM_SAIDA_PRODUTO", "", chave));
    pesagens = FormatFloat(",0", n);
    itens = FormatFloat(",0", static_cast<double>(Round(quantidade)));
  } else {
    // 4.
    const double w = Numero(BuscaValor("korva_ven.item_saida_produto_lote", "SUM(Peso)", "ID_ITEM_SAIDA_PRODUTO", "", chave));
    pesagens = FormatFloat(",0.000", w);
    itens = FormatFloat(",0.000", quantidade);
  }
  if (pesagens == itens) return;
  MessageDlg("O total de pesagens ( " + pesagens + " ), não confere com a quantidade do item ( " + itens + " ) !",
             mtError, {mbOK});
  if (!Editando(item)) item.Edit();
  Abort();
}

void TF_Faturamento_Nota_Saida_Item::Grava() {
  TF_DetailGrid2::Grava();
  nota_.RecalculaPeso();
}

void TF_Faturamento_Nota_Saida_Item::B_NovoClick(TObject* Sender) {
  PostaLotePendente();
  Verifica_Pesagens();
  TF_DetailGrid2::B_NovoClick(Sender);
}

void TF_Faturamento_Nota_Saida_Item::FormClose(TObject* Sender, TCloseAction& Action) {
  TF_DetailGrid2::FormClose(Sender, Action);
  if (Action == caNone) return;
  PostaLotePendente();
  if (VarToStr(ValorConfig("calculo_faturamento")) != "METODO_C") {
    try {
      Verifica_Pesagens();
    } catch (const EAbort&) {
      // The item stays open until its lots agree with it.
      Action = caNone;
      return;
    }
  }
  ReabreQuery(nota_.Q_Item_Saida);
}

}  // namespace korva::invoicing
