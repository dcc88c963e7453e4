/*
 * Cuts part of an item's quantity from an order, with a written justification. The dialog belongs
 * to the order detail and works on the current row of its item query, which feeds the labels, the
 * limit check and the final statement, so that row must not move while the dialog is open. On show
 * it settles the decimals from the item's unit type, and the cut later rounds by the same number.
 * The button, the menu item and the Enter and Tab keys all end in the same click handler, which
 * validates, runs the SQL and closes.
 */
#include "sales/order_detail/f_digitacao_pedido_corte_produto.h"

#include <cmath>

#include "frame/korva_lookups.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"
#include "sales/order_detail/cortes_produto_sql.h"
#include "sales/order_detail/f_digitacao_pedido_detalhe.h"
#include "sales/orders/pedido_consultas.h"

namespace korva::sales {

TF_DigitacaoPedidoCorteProduto* F_DigitacaoPedidoCorteProduto = nullptr;

KORVA_REGISTER_FORM_BUILT(TF_DigitacaoPedidoCorteProduto, TF_DigitacaoPedidoDetalhe,
                          [](TComponent&, TF_DigitacaoPedidoDetalhe& detalhe) {
                            return new TF_DigitacaoPedidoCorteProduto(&detalhe);
                          });

// detalhe_ is a reference taken from the owner, so the dialog must not outlive the order detail.
TF_DigitacaoPedidoCorteProduto::TF_DigitacaoPedidoCorteProduto(TComponent* owner)
    : TF_Single_Form5(owner), detalhe_(TF_DigitacaoPedidoDetalhe::DonoDoDialogo(owner)) {
  Caption = "Cortar Produto do Pedido";
  SetName("F_DigitacaoPedidoCorteProduto");
  DS_Item.SetDataSet(&detalhe_.Q_Item_Pedido);
  auto rotulo = [this](const char* nome, const char* texto) {
    TLabel* l = Add<TLabel>(nome);
    l->Caption = texto;
    return l;
  };
  auto texto = [this](const char* nome, const char* campo) {
    TDBText* t = Add<TDBText>(nome);
    t->SetDataSource(&DS_Item);
    t->SetDataField(campo);
    return t;
  };
  lblProduto = rotulo("lblProduto", "Produto");
  dbCodigoProduto = texto("dbCodigoProduto", "CODIGO_PRODUTO");
  rotulo("lblSeparadorProduto", "-");
  dbNomeProduto = texto("dbNomeProduto", "NOME");
  lblQuantidade = rotulo("lblQuantidade", "Quantidade");
  txtQuantidade = rotulo("txtQuantidade", "");
  lblValorUnitario = rotulo("lblValorUnitario", "Valor Unitário");
  dbValorUnitario = texto("dbValorUnitario", "VALOR_UNITARIO");
  lblQuantidadeOriginal = rotulo("lblQuantidadeOriginal", "Quantidade Original");
  txtQuantidadeOriginal = rotulo("txtQuantidadeOriginal", "");
  lblQuantidadeCortada = rotulo("lblQuantidadeCortada", "Quantidade Já Cortada");
  txtQuantidadeCortada = rotulo("txtQuantidadeCortada", "");
  lblQtdeCortar = rotulo("lblQtdeCortar", "Quantidade à Cortar");
  nedtQtdeCortar = Add<TCurrencyEdit>("nedtQtdeCortar");
  lblJustificativa = rotulo("lblJustificativa", "Justificativa");
  mmJustificativa = Add<TMemo>("mmJustificativa");
  // Limits the typed text to 100 characters.
  mmJustificativa->MaxLength = 100;

  btnCortarProduto = AddToolbarButton(*this, ToolBar1, "btnCortarProduto", "&Cortar Produto", "Cortar Produto");
  btnCortarProduto->OnClick = [this](TObject* s) { btnCortarProdutoClick(s); };
  CortarProduto1 = AddMenuItem(*this, "CortarProduto1", PopupMenu3, "&Cortar Produto", "");
  CortarProduto1->OnClick = [this](TObject* s) { btnCortarProdutoClick(s); };
  KeyPreview = true;
  OnKeyUp = [this](TObject* s, Word& key, TShiftState shift) { FormKeyUp(s, key, shift); };
  F_DigitacaoPedidoCorteProduto = this;
}

TF_DigitacaoPedidoCorteProduto::~TF_DigitacaoPedidoCorteProduto() {
  // Cleared only if it still points to this instance, so destroying an older dialog does not drop
  // the pointer to a newer one.
  if (F_DigitacaoPedidoCorteProduto == this) F_DigitacaoPedidoCorteProduto = nullptr;
}

void TF_DigitacaoPedidoCorteProduto::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  const data::Query& item = detalhe_.Q_Item_Pedido;
  // Items sold by weight are cut to the gram, the others in whole units.
  const Variant tipo = BuscaValor("korva_ven.item_pedido", "TIPO_UNIDADE_MEDIDA", "SEQUENCIAL_ITEM_PEDIDO", "",
                                  item.FieldByName("SEQUENCIAL_ITEM_PEDIDO").AsVariant());
  // Type "P" gives 3 decimals; any other type, or none, gives whole units. The masks here and the
  // rounding in btnCortarProdutoClick both depend on it.
  casas_ = !tipo.IsNullOrEmpty() && tipo.AsString() == "P" ? 3 : 0;
  const std::string mascara = casas_ == 3 ? "###,##0.000" : "###,##0";
  const std::string unidade = " " + item.FieldByName("DESC_UNIDADE").AsString();
  auto quantidade = [&](const char* campo) {
    const data::Field& f = item.FieldByName(campo);
    return FormatFloat(mascara, f.IsNull() ? 0.0 : f.AsFloat()) + unidade;
  };
  txtQuantidade->Caption = quantidade("QUANTIDADE");
  txtQuantidadeOriginal->Caption = quantidade("QUANTIDADE_ORIGINAL");
  txtQuantidadeCortada->Caption = quantidade("QUANTIDADE_CORTE");
  nedtQtdeCortar->DisplayFormat = casas_ == 3 ? ",0.000" : ",0";
  nedtQtdeCortar->Clear();
}

void TF_DigitacaoPedidoCorteProduto::btnCortarProdutoClick(TObject* /*Sender*/) {
  // The menu item calls this handler directly, so a disabled button has to be tested here too.
  if (!btnCortarProduto->Enabled) return;
  const double fator = std::pow(10.0, casas_);
  // Rounds to what the item can be cut by before any check: with 3 decimals 1.2346 becomes 1.235,
  // and with none 2.6 becomes 3. In whole units 0.4 becomes 0 and is refused just below.
  const double cortar = std::round(nedtQtdeCortar->Value() * fator) / fator;
  if (cortar <= 0) {
    MessageDlg("A quantidade à cortar deve ser maior que zero!", mtInformation, TMsgDlgButtons{mbOK});
    return;
  }
  if (Justificativa().empty()) {
    MessageDlg("A Justificativa deve ser preenchida!", mtInformation, TMsgDlgButtons{mbOK});
    TentaFocar(mmJustificativa);
    return;
  }
  const data::Query& item = detalhe_.Q_Item_Pedido;
  const double original = item.FieldByName("QUANTIDADE_ORIGINAL").AsFloat();
  const double jaCortado = item.FieldByName("QUANTIDADE_CORTE").AsFloat();
  // The limit is what earlier cuts have left, not the full original quantity: 10 ordered with 4
  // already cut allow at most 6.
  if (cortar > original - jaCortado) {
    MessageDlg("Operação não permitida! A Quantidade de Corte não pode ser maior que a Quantidade Original do item "
               "do pedido!",
               mtWarning, TMsgDlgButtons{mbOK});
    return;
  }
  data::Query corte("Data_Base");
  corte.SQL.SetText(kSqlCortaItem);
  corte.ParamByName("QTDE_CORTAR").SetAsFloat(cortar);
  corte.ParamByName("JUSTIFICATIVA").SetAsString(Justificativa());
  corte.ParamByName("SEQUENCIAL_ITEM_PEDIDO").SetValue(item.FieldByName("SEQUENCIAL_ITEM_PEDIDO").AsVariant());
  corte.ExecSQL();
  // Reached only if the statement succeeds; an exception leaves the dialog open with the typed
  // values.
  Close();
}

// Drops line breaks at the end, since an Enter pressed in the memo to confirm also adds one to the
// text. A memo holding only line breaks therefore counts as empty.
std::string TF_DigitacaoPedidoCorteProduto::Justificativa() const {
  std::string texto = mmJustificativa->Text();
  while (!texto.empty() && (texto.back() == '\n' || texto.back() == '\r')) texto.pop_back();
  return texto;
}

// Enter and Tab confirm the cut from any field, but only once quantity and justification are both
// filled; until then they raise no message.
void TF_DigitacaoPedidoCorteProduto::FormKeyUp(TObject* /*Sender*/, Word& Key, TShiftState /*Shift*/) {
  if ((Key == VK_RETURN || Key == VK_TAB) && nedtQtdeCortar->Value() > 0 && !Justificativa().empty())
    btnCortarProduto->Click();
}

}  // namespace korva::sales
