/*
 * Shows a load list's orders in a read-only grid and clears the EXPEDIDO mark of the selected one
 * on request. FormShow reads the configuration and decides whether the button is visible, and each
 * scroll of Q_Pedido then decides whether it is enabled for the current row. The click updates the
 * order, reopens the query and returns to the same row.
 */
#include "invoicing/faturamento/f_faturamento_detalhe.h"

#include "frame/korva_lookups.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::invoicing {

namespace {

// NVL maps a load list to its master, or to itself when it has none. If lists 11 and 12 have
// master 10, all three map to 10, so parameter 10 returns the orders of all three and parameter 11
// returns none. The outer joins keep an order whose customer or representative is not found.
constexpr const char* kSqlPedido = R"(
SELECT P.SEQUENCIAL_ROMANEIO, P.NUMERO_PEDIDO, P.SEQUENCIAL_PEDIDO, P.ORDEM_CARREGAMENTO, P.DATA_EMISSAO,
       P.DATA_CHEGADA, P.CODIGO_CLIENTE, C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, P.CODIGO_REPRESENTANTE,
       RP.RAZAO_SOCIAL RAZAO_SOCIAL_REPRESENTANTE, P.SITUACAO, P.EXPEDIDO,
       DECODE(P.SITUACAO, 'A', 'ABERTO', 'E', 'EXPEDIDO', 'F', 'FATURADO', 'CA', 'CANCELADO') SITUACAO_PEDIDO
  FROM korva_ven.PEDIDO P, korva_ven.ROMANEIO R, korva_fin.CLIENTE C, korva_fin.REPRESENTANTE RP
 WHERE R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
   AND NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) = :SEQUENCIAL_ROMANEIO
   AND C.CODIGO_CLIENTE (+) = P.CODIGO_CLIENTE
   AND RP.CODIGO_REPRESENTANTE (+) = P.CODIGO_REPRESENTANTE
 ORDER BY P.ORDEM_CARREGAMENTO, P.SEQUENCIAL_ROMANEIO, P.SEQUENCIAL_PEDIDO)";

constexpr const char* kSqlContinuarExpedicao = R"(
BEGIN
  UPDATE korva_ven.PEDIDO SET EXPEDIDO = 0 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
  COMMIT;
END;)";

}  // namespace

KORVA_REGISTER_FORM(TF_Faturamento_Detalhe);

TF_Faturamento_Detalhe::TF_Faturamento_Detalhe(TComponent* owner) : TF_Single_Form(owner) {
  Caption = "Detalhe do Romaneio";
  b_continuar_expedicao = AddToolbarButton(*this, ToolBar1, "b_continuar_expedicao", "&Voltar para Expedição",
                                           "Continuar Expedição");
  b_continuar_expedicao->ShowHint = true;
  Q_Pedido.Name = "Q_Pedido";
  Q_Pedido.SQL.SetText(kSqlPedido);
  Q_Pedido.AfterScroll = [this](data::DataSet& ds) { Q_PedidoAfterScroll(ds); };
  DS_Pedido.SetDataSet(&Q_Pedido);
  Q_ContinuarExpedicao.Name = "Q_ContinuarExpedicao";
  Q_ContinuarExpedicao.SQL.SetText(kSqlContinuarExpedicao);

  DBGrid1 = Add<TDBGrid>("DBGrid1");
  DBGrid1->Align = alClient;
  DBGrid1->SetDataSource(&DS_Pedido);
  DBGrid1->ReadOnly = true;
  struct Coluna {
    const char* campo;
    const char* titulo;
    int largura;
  };
  static constexpr Coluna kColunas[] = {
      {"SEQUENCIAL_ROMANEIO", "Romaneio", 60},           {"NUMERO_PEDIDO", "Número Pedido", 80},
      {"ORDEM_CARREGAMENTO", "Sequência", 60},            {"DATA_EMISSAO", "Data Emissão", 75},
      {"DATA_CHEGADA", "Data Chegada", 75},               {"CODIGO_CLIENTE", "Cliente", 55},
      {"RAZAO_SOCIAL_CLIENTE", "Razão Social", 200},     {"CODIGO_REPRESENTANTE", "Agente", 55},
      {"RAZAO_SOCIAL_REPRESENTANTE", "Razão Social", 200}, {"SITUACAO_PEDIDO", "Situação", 80}};
  for (const Coluna& coluna : kColunas) DBGrid1->AddColumn(coluna.campo, coluna.titulo, coluna.largura);
  b_continuar_expedicao->OnClick = [this](TObject* sender) { b_continuar_expedicaoClick(sender); };
  OnShow = [this](TObject* sender) { FormShow(sender); };
}

void TF_Faturamento_Detalhe::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  v_forma_faturamento = VarToStr(ValorConfig("forma_faturamento"));
  b_continuar_expedicao->Visible = v_forma_faturamento == "P";
  // Q_Pedido may have been opened before the form was shown, when its scroll event ran without the
  // configured visibility, so the button state is worked out again for the current row.
  if (Q_Pedido.Active()) Q_PedidoAfterScroll(Q_Pedido);
}

void TF_Faturamento_Detalhe::Q_PedidoAfterScroll(data::DataSet& DataSet) {
  if (!b_continuar_expedicao->Visible) return;
  b_continuar_expedicao->Enabled = !DataSet.IsEmpty() && DataSet.FieldByName("SITUACAO").AsString() != "C" &&
                                   DataSet.FieldByName("EXPEDIDO").AsInteger() != 0;
}

void TF_Faturamento_Detalhe::b_continuar_expedicaoClick(TObject* /*Sender*/) {
  // An invoiced order whose EXPEDIDO is not zero still has the button enabled, so it is stopped
  // here; Abort leaves the click before anything is updated.
  if (Q_Pedido.FieldByName("SITUACAO").AsString() == "F") {
    MessageDlg("ATENÇÃO: É necessário desfazer o faturamento deste pedido antes de voltar para expedição.!",
               mtInformation, {mbOK});
    Abort();
  }
  // The key is copied while the query still stands on this order, because after the reopening
  // Locate needs it to find the row again.
  const Variant pedido = Q_Pedido.FieldByName("SEQUENCIAL_PEDIDO").Value();
  Q_ContinuarExpedicao.ParamByName("SEQUENCIAL_PEDIDO").SetValue(pedido);
  Q_ContinuarExpedicao.ExecSQL();
  Q_Pedido.Close();
  Q_Pedido.Open();
  Q_Pedido.Locate("SEQUENCIAL_PEDIDO", pedido);
}

}  // namespace korva::invoicing
