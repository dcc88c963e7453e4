/*
 * Lets the user pick an order and a lot note, loads the matching items into an editable grid and,
 * on confirmation, replaces their links in the database. A changed order clears the note, a
 * changed note reloads or closes Q_Itens, and the search buttons run the same exit handlers as
 * typing. Pairs of current and old values tell these handlers whether something changed.
 * FSequencialRomaneio has to be set before FormShow, which already queries with it.
 */
#include "invoicing/detalhe_romaneio/f_faturamento_remessa_formacao_lote.h"

#include "frame/forms/toolbar_strip.h"
#include "frame/search/pesquisa_global5.h"
#include "invoicing/detalhe_romaneio/consultas.h"
#include "invoicing/detalhe_romaneio/remessa_formacao_lote_queries.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/transaction.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::invoicing {

namespace {

struct Coluna {
  const char* campo;
  const char* titulo;
  bool editavel;
};

// The grid takes its columns in this order. The two editable ones are the values that
// Q_ItensBeforePost checks and GravaVinculos stores; SALDO_REMESSA is the ceiling for the exported
// quantity.
constexpr Coluna kColunasItens[] = {
    {"CODIGO_PRODUTO", "Produto", false},     {"DESCRICAO_PRODUTO", "Descrição", false},
    {"UNIDADE_MEDIDA", "Unidade", false},     {"SALDO_REMESSA", "Qtde Lote", false},
    {"QTDE_EXPORTADA", "Qtde Exportada", true}, {"NUMERO_RE", "Número RE", true},
};

// Does not trim: a text of blanks stays a text, so a caller that wants blanks stored as Null trims
// first, as GravaVinculos does.
Variant TextoOuNulo(const std::string& texto) { return texto.empty() ? Variant::Null() : Variant(texto); }

}  // namespace

KORVA_REGISTER_FORM(TF_FaturamentoRemessaFormacaoLote);

TF_FaturamentoRemessaFormacaoLote::TF_FaturamentoRemessaFormacaoLote(TComponent* owner) : TF_Single_Form5(owner) {
  Caption = "Remessa Formação Lote";
  B_Sair->Caption = "&Cancelar";
  B_Confirmar = AddToolbarButton(*this, ToolBar1, "B_Confirmar", "&Ok", "Confirmar Remessa Formação Lote");
  B_Confirmar->OnClick = [this](TObject* s) { B_ConfirmarClick(s); };

  auto rotulo = [this](const char* nome, const char* texto) {
    TLabel* label = Add<TLabel>(nome);
    label->Caption = texto;
    return label;
  };
  // Builds a number field with its search button. The key handler captures a copy of the button's
  // pointer because it runs after this lambda has returned; F3 in the field then acts as a click
  // on the button.
  auto numero = [this](const char* nome, TSpeedButton*& pesquisa, const char* nomePesquisa) {
    TCurrencyEdit* edit = Add<TCurrencyEdit>(nome);
    edit->DisplayFormat = "0";
    pesquisa = Add<TSpeedButton>(nomePesquisa);
    TSpeedButton* botao = pesquisa;
    edit->OnKeyDown = [botao](TObject*, Word& key, TShiftState) {
      if (key == VK_F3) ClickHandler(botao);
    };
    return edit;
  };
  rotulo("Label1", "Romaneio");
  lblRomaneio = rotulo("lblRomaneio", "");
  rotulo("Label2", "Pedido");
  edtPedido = numero("edtPedido", btnPesquisaPedido, "btnPesquisaPedido");
  btnPesquisaPedido->Hint = "Pesquisa Pedido";
  lblNomeCliente = rotulo("lblNomeCliente", "");
  rotulo("Label3", "NFe Lote");
  edtNFeLote = numero("edtNFeLote", btnPesquisaNFeLote, "btnPesquisaNFeLote");
  btnPesquisaNFeLote->Hint = "Pesquisa NFe Lote";
  lblNomeDestinatario = rotulo("lblNomeDestinatario", "");
  rotulo("Label4", "Número RE");
  edtNumeroRE = Add<TEdit>("edtNumeroRE");
  edtNumeroRE->MaxLength = 30;

  edtPedido->OnExit = [this](TObject* s) { edtPedidoExit(s); };
  btnPesquisaPedido->OnClick = [this](TObject* s) { btnPesquisaPedidoClick(s); };
  edtNFeLote->OnEnter = [this](TObject* s) { edtNFeLoteEnter(s); };
  edtNFeLote->OnExit = [this](TObject* s) { edtNFeLoteExit(s); };
  btnPesquisaNFeLote->OnClick = [this](TObject* s) { btnPesquisaNFeLoteClick(s); };
  edtNumeroRE->OnExit = [this](TObject* s) { edtNumeroREExit(s); };

  Q_Itens.Name = "Q_Itens";
  Q_Itens.SQL.SetText(kSqlItensRemessaFormacaoLote);
  // The rows are edited here and written only by the confirmation.
  Upd_Itens.Name = "Upd_Itens";
  Upd_Itens.ModifySQL.SetText("/* written by the confirmation */");
  Q_Itens.SetUpdateObject(&Upd_Itens);
  Q_Itens.SetCachedUpdates(true);
  Q_Itens.AfterOpen = [this](data::DataSet& d) { Q_ItensAfterOpen(d); };
  Q_Itens.BeforePost = [this](data::DataSet& d) { Q_ItensBeforePost(d); };
  DS_Itens.SetDataSet(&Q_Itens);

  viewItens = Add<TGridView>("viewItens");
  viewItens->SetDataSource(&DS_Itens);
  for (const Coluna& coluna : kColunasItens) {
    TGridColumn* column = Add<TGridColumn>(std::string("viewItens") + coluna.campo, viewItens);
    column->FieldName = coluna.campo;
    column->Caption = coluna.titulo;
    column->Editing = coluna.editavel;
  }

  pnlAguarde = Add<TPanel>("pnlAguarde");
  pnlAguarde->Caption = "Por favor aguarde... Localizando os dados da NFe Lote Informada";
  pnlAguarde->Visible = false;
}

// Abort raises the silent exception, so control does not come back to the caller: state that has
// to be restored must be restored before the call. CanFocus is asked first because SetFocus on a
// disabled or hidden control raises an error of its own.
void TF_FaturamentoRemessaFormacaoLote::Erro(const std::string& mensagem, TWinControl* foco) {
  MessageDlg(mensagem, mtError, {mbOK});
  if (foco != nullptr && foco->CanFocus()) foco->SetFocus();
  Abort();
}

Variant TF_FaturamentoRemessaFormacaoLote::ChaveRomaneio() const { return Variant(FSequencialRomaneio); }

void TF_FaturamentoRemessaFormacaoLote::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  lblRomaneio->Caption = FormatFloat("0", FSequencialRomaneio);
  FSequencialPedido = FSequencialPedidoOLD = 0;
  FIDNotaFiscal = FIDNotaFiscalOld = 0;
  FNumeroNFe = FNumeroNFeOld = 0;
  edtPedido->SetValue(0);
  edtNFeLote->SetValue(0);
  lblNomeCliente->Caption = "";
  lblNomeDestinatario->Caption = "";
  edtNumeroRE->SetText("");
  edtNumeroRE->Enabled = false;
  Q_Itens.Close();

  data::Query pedidos;
  AbreConsulta(pedidos, kSqlPedidosExportacaoLote, {{"SEQUENCIAL_ROMANEIO", ChaveRomaneio()}});
  // A load list with a single order needs no choice: the order is filled in and its exit handler
  // run by hand, which sets the client's name and the order state.
  if (pedidos.RecordCount() == 1) {
    edtPedido->SetValue(pedidos.Fields(0).AsFloat());
    edtPedidoExit(edtPedido);
  }
}

void TF_FaturamentoRemessaFormacaoLote::btnPesquisaPedidoClick(TObject* /*Sender*/) {
  if (F_PesquisaGlobal5 == nullptr) throw Exception("Pesquisa de pedidos não disponível.");
  const Variant pedido = F_PesquisaGlobal5->Open(kSqlPedidosExportacaoLote, 1, 2, 3, pgWordSearch, "",
                                                 {{"SEQUENCIAL_ROMANEIO", ChaveRomaneio()}});
  if (VarIsNull(pedido)) return;
  edtPedido->SetValue(pedido.AsDouble());
  edtPedidoExit(edtPedido);
}

// A new order starts without a lot note.
void TF_FaturamentoRemessaFormacaoLote::LimpaNFeLote() {
  // Key and edit both have to be zero before the exit handler runs, because it closes the items
  // only when neither holds a value. With no note loaded it sees no change and returns.
  FIDNotaFiscal = 0;
  edtNFeLote->SetValue(0);
  edtNFeLoteExit(edtNFeLote);
}

void TF_FaturamentoRemessaFormacaoLote::edtPedidoExit(TObject* /*Sender*/) {
  FSequencialPedido = edtPedido->Value();
  if (FSequencialPedido <= 0) {
    lblNomeCliente->Caption = "";
    FSequencialPedidoOLD = 0;
    LimpaNFeLote();
    return;
  }
  const Variant cliente = ValorConsulta(kSqlClientePedidoExportacaoLote,
                                        {{"SEQUENCIAL_PEDIDO", Variant(FSequencialPedido)},
                                         {"SEQUENCIAL_ROMANEIO", ChaveRomaneio()}});
  if (VarIsNull(cliente)) {
    lblNomeCliente->Caption = "";
    FSequencialPedidoOLD = 0;
    LimpaNFeLote();
    Erro("Atenção! Pedido não localizado. Por favor verifique! ");
  }
  lblNomeCliente->Caption = cliente.AsString();
  // Leaving the field with the same order keeps the note and the edited items: after order 10,
  // another 10 changes nothing, while 12 clears the note.
  if (FSequencialPedido != FSequencialPedidoOLD) LimpaNFeLote();
  FSequencialPedidoOLD = FSequencialPedido;
}

void TF_FaturamentoRemessaFormacaoLote::btnPesquisaNFeLoteClick(TObject* /*Sender*/) {
  if (FSequencialPedido <= 0) Erro("Atenção! É necessário informa o Pedido. Por favor verifique! ", edtPedido);
  if (F_PesquisaGlobal5 == nullptr) throw Exception("Pesquisa de notas de formação de lote não disponível.");
  const Variant nota = F_PesquisaGlobal5->Open(kSqlPesquisaNFeLote, 1, 2, 3, pgWordSearch, "",
                                               {{"SEQUENCIAL_PEDIDO", Variant(FSequencialPedido)}});
  if (VarIsNull(nota)) return;
  FIDNotaFiscal = nota.AsDouble();
  // Zeroing the old key makes the choice count as a change even when the same note is chosen
  // again: key 500 against old key 0 gets past the first test of edtNFeLoteExit.
  FIDNotaFiscalOld = FNumeroNFe = FNumeroNFeOld = 0;
  // The chosen note is looked up by its key alone.
  edtNFeLote->SetValue(0);
  edtNFeLoteExit(edtNFeLote);
}

void TF_FaturamentoRemessaFormacaoLote::edtNFeLoteEnter(TObject* /*Sender*/) { FNumeroNFeOld = edtNFeLote->Value(); }

// Returns when nothing changed, clears when neither key nor number is given, and otherwise looks
// the note up and loads it. A changed key comes from the search button or LimpaNFeLote; a changed
// number comes from typing and is measured against the value edtNFeLoteEnter kept.
void TF_FaturamentoRemessaFormacaoLote::edtNFeLoteExit(TObject* /*Sender*/) {
  FNumeroNFe = edtNFeLote->Value();
  if (FIDNotaFiscal == FIDNotaFiscalOld && FNumeroNFe == FNumeroNFeOld) return;
  if (FIDNotaFiscal <= 0 && FNumeroNFe <= 0) {
    edtNFeLote->SetValue(0);
    lblNomeDestinatario->Caption = "";
    FIDNotaFiscalOld = FNumeroNFeOld = 0;
    Q_Itens.Close();
    // Closing the query does not run Q_ItensAfterOpen, so the field is disabled by hand.
    edtNumeroRE->Enabled = false;
    return;
  }
  // A number typed over a loaded note looks that number up in place of the note.
  const double chave = FIDNotaFiscal != FIDNotaFiscalOld ? FIDNotaFiscal : 0;
  // With note 500 loaded, typing 731 leaves key and old key equal, so the lookup gets key 0 and
  // number 731. After a search it gets the chosen key and number 0.
  const Parametros parametros = {{"ID_NOTA_FISCAL", Variant(chave)},
                                 {"SEQUENCIAL_PEDIDO", Variant(FSequencialPedido)},
                                 {"NUMERO_RE", TextoOuNulo(edtNumeroRE->Text())},
                                 {"NUMERO_DOCUMENTO", Variant(FNumeroNFe)}};
  bool encontrada = false;
  pnlAguarde->Visible = true;
  try {
    // Looked up apart first, so that a note not found leaves the items as they were.
    data::Query procura;
    AbreConsulta(procura, kSqlItensRemessaFormacaoLote, parametros);
    encontrada = !procura.IsEmpty();
    if (encontrada) {
      // Pending edits belong to the note being replaced and are dropped first. The query then runs
      // a second time, now into the grid's dataset.
      if (Q_Itens.Active()) Q_Itens.CancelUpdates();
      ReabreConsulta(Q_Itens, parametros);
    }
  } catch (...) {
    pnlAguarde->Visible = false;
    throw;
  }
  pnlAguarde->Visible = false;
  if (!encontrada) {
    // The note loaded before (if any) stays, and so does the edit's value.
    FIDNotaFiscal = FIDNotaFiscalOld;
    FNumeroNFe = FNumeroNFeOld;
    edtNFeLote->SetValue(FNumeroNFeOld);
    Erro("Atenção! NFe Lote não localizada ou não possuem Qtde a Serem Exportada. Por favor verifique! ");
  }
  lblNomeDestinatario->Caption = Q_Itens.FieldByName("NOME_DEST").AsString();
  // Key, number and edit take ID_NOTA_FISCAL of the loaded row, and the old values with them, so
  // leaving the field again without a change runs no query.
  FIDNotaFiscal = FIDNotaFiscalOld = Q_Itens.FieldByName("ID_NOTA_FISCAL").AsFloat();
  FNumeroNFe = FNumeroNFeOld = FIDNotaFiscal;
  edtNFeLote->SetValue(FIDNotaFiscal);
}

void TF_FaturamentoRemessaFormacaoLote::Q_ItensAfterOpen(data::DataSet& DataSet) {
  edtNumeroRE->Enabled = !DataSet.IsEmpty();
}

// Copies the typed registration into the rows that have none: blank, A1, blank with B2 typed
// become B2, A1, B2. Each Post goes through Q_ItensBeforePost, so a row whose quantity exceeds its
// balance stops the loop with a message, while the rows already filled keep the new registration.
void TF_FaturamentoRemessaFormacaoLote::edtNumeroREExit(TObject* /*Sender*/) {
  const std::string re = Trim(edtNumeroRE->Text());
  if (re.empty() || !Q_Itens.Active()) return;
  Q_Itens.DisableControls();
  try {
    for (Q_Itens.First(); !Q_Itens.Eof(); Q_Itens.Next()) {
      if (!Trim(Q_Itens.FieldByName("NUMERO_RE").AsString()).empty()) continue;
      Q_Itens.Edit();
      Q_Itens.FieldByName("NUMERO_RE").SetAsString(re);
      Q_Itens.Post();
    }
  } catch (...) {
    Q_Itens.EnableControls();
    throw;
  }
  Q_Itens.First();
  Q_Itens.EnableControls();
}

// Vetoes a Post by raising through Erro. A balance of 10 accepts 10 and refuses 10.5; the
// registration is tested only once the quantity has passed. Cancel has to come before Erro, and it
// throws away the whole pending edit of the row.
void TF_FaturamentoRemessaFormacaoLote::Q_ItensBeforePost(data::DataSet& DataSet) {
  const char* erro = nullptr;
  if (Valor(DataSet, "QTDE_EXPORTADA") > Valor(DataSet, "SALDO_REMESSA"))
    erro = "Atenção! A Qtde Exportada deve ser menor ou igual a Qtde Lote. Por favor verifique! ";
  else if (Trim(DataSet.FieldByName("NUMERO_RE").AsString()).empty())
    erro = "Atenção! É obrigatório informar o Número RE. Por favor verifique! ";
  if (erro == nullptr) return;
  DataSet.Cancel();
  Erro(erro);
}

void TF_FaturamentoRemessaFormacaoLote::B_ConfirmarClick(TObject* /*Sender*/) {
  if (edtPedido->Value() <= 0) Erro("É obrigatório informar o Pedido.", edtPedido);
  if (edtNFeLote->Value() <= 0) Erro("É obrigatório informar a NFe Lote.", edtNFeLote);
  if (Trim(edtNumeroRE->Text()).empty()) Erro("É obrigatório informar o Número RE.", edtNumeroRE);
  if (!Q_Itens.Active() || Q_Itens.IsEmpty()) Erro("Não existem itens para serem incluídos.", edtNFeLote);
  // A row still being edited is posted so that it is checked and written with the others. The call
  // stands outside the try: a refusal has already shown its message and must not be reported again
  // as a failed insert.
  if (EmEdicao(Q_Itens)) Q_Itens.Post();
  try {
    GravaVinculos();
  } catch (const Exception& e) {
    MessageDlg("Falha ao inserir a Remessa Formação Lote. Erro: " + e.Message(), mtError, {mbOK});
    return;
  }
  Close();
}

// Writes every loaded row, edited or not, and commits after the last one. An exception leaves
// before Commit, so the links are stored together or not at all.
void TF_FaturamentoRemessaFormacaoLote::GravaVinculos() {
  data::Transaction transacao(Q_Itens.GetDatabase());
  for (Q_Itens.First(); !Q_Itens.Eof(); Q_Itens.Next()) {
    const Parametros chave = {{"SEQUENCIAL_ITEM_PEDIDO", Q_Itens.FieldByName("SEQUENCIAL_ITEM_PEDIDO").AsVariant()},
                              {"SEQUENCIAL_NOTA_SAIDA", Q_Itens.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant()},
                              {"CODIGO_MATERIAL", Q_Itens.FieldByName("CODIGO_MATERIAL").AsVariant()}};
    // Deleting first lets the new link take the place of one with the same three key values.
    // Sharing the transaction keeps the old link if the insert fails.
    ExecutaComando(kSqlExcluiVinculoRemessa, chave);
    Parametros vinculo = chave;
    vinculo.emplace_back("QUANTIDADE_EXPORTADA", Q_Itens.FieldByName("QTDE_EXPORTADA").AsVariant());
    vinculo.emplace_back("NUMERO_RE", TextoOuNulo(Trim(Q_Itens.FieldByName("NUMERO_RE").AsString())));
    ExecutaComando(kSqlInsereVinculoRemessa, vinculo);
  }
  transacao.Commit();
}

}  // namespace korva::invoicing
