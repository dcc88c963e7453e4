#include "sales/order_item/f_digitacao_pedido_detalhe_produto_criterio_expedicao.h"

#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"
#include "sales/order_item/f_digitacao_pedido_detalhe_produto.h"

namespace korva {

namespace {

[[noreturn]] void Recusa(const char* mensagem, TWinControl* foco) {
  MessageDlg(mensagem, mtInformation, {mbOK});
  if (foco->CanFocus()) foco->SetFocus();
  Abort();
}

}  // namespace

KORVA_REGISTER_FORM_BUILT(TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao, TF_DigitacaoPedidoDetalheProduto,
                          [](TComponent&, TF_DigitacaoPedidoDetalheProduto& item) { return new TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao(item); });

TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao::TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao(
    TF_DigitacaoPedidoDetalheProduto& item)
    : TF_DetailGrid5(&item), item_(item) {
  Caption = "Detalhes Critério Expedição";
  SetName("F_DigitacaoPedidoDetalheProdutoCriterioExpedicao");
  pnlData = Add<TPanel>("pnlData");
  Add<TLabel>("lbDataInicial", pnlData)->Caption = "Data Inicial";
  edtDataInicial = Add<TDateEdit>("edtDataInicial", pnlData);
  edtDataFinal = Add<TDateEdit>("edtDataFinal", pnlData);
  pnlLote = Add<TPanel>("pnlLote");
  Add<TLabel>("lbNumeroLote", pnlLote)->Caption = "Número Lote";
  edtNumeroLote = Add<TDBEdit>("edtNumeroLote", pnlLote);
  edtNumeroLote->SetDataSource(&item.DS_CriterioExpedicao);
  edtNumeroLote->SetDataField("NUMERO_LOTE");
  Add<TLabel>("lbQuantidade")->Caption = "Quantidade";
  edtQuantidade = Add<TDBEdit>("edtQuantidade");
  edtQuantidade->SetDataSource(&item.DS_CriterioExpedicao);
  edtQuantidade->SetDataField("QUANTIDADE");
  FirstTabField = edtDataInicial;
}

void TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  data::DataSet& criterio = *MainTable;
  if (criterio.State() == data::dsInsert) {
    criterio.FieldByName("DATA_INICIAL").SetAsDateTime(Date());
    criterio.FieldByName("DATA_FINAL").SetAsDateTime(Date());
  }
  const data::Field& inicial = criterio.FieldByName("DATA_INICIAL");
  const data::Field& final_ = criterio.FieldByName("DATA_FINAL");
  edtDataInicial->SetDate(inicial.IsNull() ? 0 : inicial.AsDateTime());
  edtDataFinal->SetDate(final_.IsNull() ? 0 : final_.AsDateTime());
  pnlData->Visible = item_.rbDataProducao->Checked() || item_.rbDataValidade->Checked();
  pnlLote->Visible = true;
  if (!pnlData->Visible && edtNumeroLote->CanFocus()) edtNumeroLote->SetFocus();
}

void TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao::B_GravaClick(TObject* Sender) {
  if (pnlData->Visible) {
    if (edtDataInicial->Date() == 0) Recusa("Data Inicial Deve Ser Preenchida.", edtDataInicial);
    if (edtDataFinal->Date() == 0) Recusa("Data Final Deve Ser Preenchida.", edtDataFinal);
    if (edtDataFinal->Date() < edtDataInicial->Date())
      Recusa("Data Inicial Deve Ser Menor Que a Data Final", edtDataInicial);
  } else if (edtNumeroLote->Text().find_first_not_of(' ') == std::string::npos) {
    Recusa("Número do Lote dev ser Preenchido.", edtNumeroLote);
  }
  TF_DetailGrid5::B_GravaClick(Sender);
}

}  // namespace korva
