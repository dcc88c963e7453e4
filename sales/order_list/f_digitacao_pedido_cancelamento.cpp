// The order list's cancel and move buttons, its route-planner lookups and the public removal
// operations.
#include "frame/korva_lookups.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/data/database.h"
#include "platform/ui/dialogs.h"
#include "sales/order_dialogs/f_digitacao_pedido_cancelamento.h"
#include "sales/order_dialogs/f_digitacao_pedido_mover.h"
#include "sales/order_list/f_digitacao_pedido.h"
#include "sales/order_list/pedido_lista_sql.h"

namespace korva::sales {

namespace {

std::string Numero(double value) { return FormatFloat("0.##########", value); }

}  // namespace

void TF_DigitacaoPedido::B_CancelaClick(TObject* /*Sender*/) {
  if (!MainTable.Active() || MainTable.IsEmpty()) return;
  if (MessageDlg("Deseja cancelar o pedido selecionado ?", mtConfirmation, mbYesNo) != mrYes) return;

  const double pedido = MainTable.FieldByName("SEQUENCIAL_PEDIDO").AsFloat();
  Q_VerificaBoletimOcorrencia.Close();
  Q_VerificaBoletimOcorrencia.ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(pedido);
  Q_VerificaBoletimOcorrencia.Open();
  if (!Q_VerificaBoletimOcorrencia.IsEmpty()) {
    MessageDlg("Não é possivel Cancelar o Pedido " + Numero(pedido) + ", ele esta vinculado ao Boletim de Ocorrencia " +
                   Numero(Q_VerificaBoletimOcorrencia.FieldByName("ID_BOLETIM_OCORRENCIA_DEV").AsFloat()),
               mtWarning, {mbOK});
    Abort();
  }

  if (MainTable.FieldByName("CONDICAO_PEDIDO").AsString() != "FATURADO") {
    Cancela_Pedido(pedido);
    ReabreLista();
    return;
  }
  Q_Nota_Saida.Close();
  Q_Nota_Saida.ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(pedido);
  Q_Nota_Saida.Open();
  if (Q_Nota_Saida.FieldByName("QUANTIDADE").AsInteger() > 0) {
    MessageDlg("É necessário cancelar a(s) nota(s) referente(s) a este pedido! ", mtWarning, {mbOK});
    return;
  }
  if (MessageDlg("Confirma o cancelamento do pedido?", mtConfirmation, mbYesNo) != mrYes) return;
  Cancela_Pedido(pedido);
  ReabreLista();
}

void TF_DigitacaoPedido::Cancela_Pedido(double pedido) {
  TRetornoPedido retorno;
  verificaPedidoTemRoteirizador(MainTable.FieldByName("CODIGO_EMPRESA").AsInteger(),
                                MainTable.FieldByName("SEQUENCIAL_PEDIDO").AsInteger(), retorno);
  if (retorno.idRoteirizador > 0 &&
      MessageDlg("O pedido que está tentando cancelar está vinculado ao roteirizador " +
                     std::to_string(retorno.idRoteirizador) + ", deseja realmente cancelar o pedido?",
                 mtConfirmation, mbYesNo) != mrYes)
    Abort();
  // The cancellation-reason dialog records the reason and cancels the order.
  Owned<TF_DigitacaoPedidoCancelamento> dialogo = CreateForm<TF_DigitacaoPedidoCancelamento>();
  dialogo->pedido = pedido;
  dialogo->ShowModal();
}

void TF_DigitacaoPedido::B_MoverPedidoClick(TObject* /*Sender*/) {
  if (!MainTable.Active() || MainTable.IsEmpty()) return;
  const double romaneio = MainTable.FieldByName("SEQUENCIAL_ROMANEIO").AsFloat();
  if (romaneio > 0) {
    MessageDlg("Atenção! Não é possível mover este pedido pois o mesmo já foi adicionado no Romaneio " +
                   Numero(romaneio) + "! Por favor verifique.",
               mtWarning, {mbOK});
    return;
  }
  if (MainTable.FieldByName("CONDICAO_PEDIDO").AsString() == "CANCELADO") {
    MessageDlg("Atenção! Não é possível mover este pedido pois o mesmo encontra-se cancelado! Por favor verifique.",
               mtWarning, {mbOK});
    return;
  }
  if (MainTable.FieldByName("FECHADO").AsInteger() == 0) {
    MessageDlg("Atenção! Não é possível mover este pedido pois o mesmo encontra-se aberto! Por favor verifique.",
               mtWarning, {mbOK});
    return;
  }
  Owned<TF_DigitacaoPedidoMover> dialogo(CreateOwned<TF_DigitacaoPedidoMover>(*this, *this));
  dialogo->ShowModal();
}

void TF_DigitacaoPedido::verificaPedidoTemRoteirizador(int codigoEmpresa, int pedido, TRetornoPedido& retorno) {
  retorno = TRetornoPedido{};
  data::Query query("Data_Base");
  query.SQL.SetText(kSqlRetornoRoteirizadorPedido);
  query.ParamByName("SEQUENCIAL_PEDIDO").SetAsInteger(pedido);
  query.ParamByName("CODIGO_EMPRESA").SetAsInteger(codigoEmpresa);
  query.Open();
  if (query.IsEmpty()) return;
  retorno.idRoteirizador = query.FieldByName("ID_RETORNO_ROTEIRIZADOR").AsInteger();
  retorno.idRoteirizadorPedido = query.FieldByName("ID_RETORNO_ROTEIRIZADOR_PEDIDO").AsInteger();
}

void TF_DigitacaoPedido::excluiPedidoRoteirizador(int codigoEmpresa, int idRoteirizadorPedido) {
  data::Query query("Data_Base");
  query.SQL.SetText(
      "BEGIN\n"
      "  DELETE FROM korva_ven.retorno_roteirizador_pedido\n"
      "   WHERE ID_RETORNO_ROTEIRIZADOR_PEDIDO = :ID_RETORNO_ROTEIRIZADOR_PEDIDO AND CODIGO_EMPRESA = :CODIGO_EMPRESA;\n"
      "  COMMIT;\n"
      "END;");
  query.ParamByName("ID_RETORNO_ROTEIRIZADOR_PEDIDO").SetAsInteger(idRoteirizadorPedido);
  query.ParamByName("CODIGO_EMPRESA").SetAsInteger(codigoEmpresa);
  query.ExecSQL();
}

void TF_DigitacaoPedido::excluiPedido(int codigoEmpresa, int sequencialPedido) {
  data::Database& database = MainTable.GetDatabase();
  database.StartTransaction();
  try {
    const std::pair<const char*, bool> comandos[] = {
        {"DELETE FROM korva_ven.item_pedido WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO", false},
        {"DELETE FROM korva_ven.pedido_integracao WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO", false},
        {"DELETE FROM korva_ven.pedido WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND CODIGO_EMPRESA = :CODIGO_EMPRESA",
         true},
    };
    for (const auto& [sql, comEmpresa] : comandos) {
      data::Query query("Data_Base");
      query.SQL.SetText(sql);
      query.ParamByName("SEQUENCIAL_PEDIDO").SetAsInteger(sequencialPedido);
      if (comEmpresa) query.ParamByName("CODIGO_EMPRESA").SetAsInteger(codigoEmpresa);
      query.ExecSQL();
    }
    database.Commit();
  } catch (...) {
    database.Rollback();
    throw;
  }
}

void TF_DigitacaoPedido::excluiIntegracao(int /*codigoEmpresa*/, int sequencialPedido) {
  data::Query query("Data_Base");
  query.SQL.SetText(
      "BEGIN\n"
      "  DELETE FROM korva_ven.pedido_integracao WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;\n"
      "  COMMIT;\n"
      "END;");
  query.ParamByName("SEQUENCIAL_PEDIDO").SetAsInteger(sequencialPedido);
  query.ExecSQL();
}

void TF_DigitacaoPedido::ReabreLista() {
  const Variant chave = MainTable.IsEmpty() ? Variant::Null() : MainTable.FieldByName("SEQUENCIAL_PEDIDO").AsVariant();
  MainTable.Close();
  MainTable.Open();
  if (!chave.IsNull()) MainTable.Locate("SEQUENCIAL_PEDIDO", chave);
}

}  // namespace korva::sales
