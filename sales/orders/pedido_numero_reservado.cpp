// The note number an order reserves for its future outbound note: a row of the number-voiding
// table korva_mat.inutilizacao_nfe that names the order, so that a number of a series is held by
// one order at most. Written during the header save (inside the saving transaction), removed
// with the order.
#include <string>

#include "frame/korva_lookups.h"
#include "platform/base/exceptions.h"
#include "platform/data/query.h"
#include "sales/orders/pedido_cabecalho.h"
#include "sales/orders/pedido_consultas.h"

namespace korva::sales {

namespace {

void ExcluiReservas(const Variant& sequencialPedido) {
  data::Query exclusao("Data_Base");
  exclusao.SQL.SetText("DELETE FROM korva_mat.inutilizacao_nfe WHERE sequencial_pedido = :sequencial_pedido");
  exclusao.ParamByName("sequencial_pedido").SetValue(sequencialPedido);
  exclusao.ExecSQL();
}

}  // namespace

void PedidoCabecalho::geraRegistroNumeroReservado() {
  const data::Field& numero = Campo("NUMERO_RESERVADO_NOTA");
  const bool reserva = !numero.IsNull() && numero.AsFloat() != 0;
  const Variant pedido = Campo("SEQUENCIAL_PEDIDO").Value();

  if (reserva) {
    auto outra = AbreConsulta(
        "SELECT motivo FROM korva_mat.inutilizacao_nfe\n"
        " WHERE serie = :serie AND numero_inicial = :numero AND sequencial_pedido <> :sequencial_pedido",
        {{"serie", Variant(Campo("SERIE_RESERVADO_NOTA").AsString())},
         {"numero", numero.Value()},
         {"sequencial_pedido", pedido}});
    if (!outra->IsEmpty())
      Recusa("Numeração de Nota Fiscal Reservada não permitida! " + outra->FieldByName("motivo").AsString() +
                 "! Verifique!",
             mtWarning);
  }

  ExcluiReservas(pedido);
  if (!reserva) return;

  data::Query insercao("Data_Base");
  insercao.SQL.SetText(
      "INSERT INTO korva_mat.inutilizacao_nfe\n"
      "  (id_inutilizacao_nfe, serie, numero_inicial, numero_final, motivo, usuario_criacao, data_criacao,\n"
      "   codigo_empresa, sequencial_pedido)\n"
      "VALUES\n"
      "  (:id_inutilizacao_nfe, :serie, :numero, :numero, :motivo, USER, SYSDATE, :codigo_empresa,\n"
      "   :sequencial_pedido)");
  insercao.ParamByName("id_inutilizacao_nfe").SetAsFloat(ProximoValorSequencia("korva_mat.sq_inutilizacao_nfe"));
  insercao.ParamByName("serie").SetAsString(Campo("SERIE_RESERVADO_NOTA").AsString());
  insercao.ParamByName("numero").SetValue(numero.Value());
  insercao.ParamByName("motivo").SetAsString("Numeração Reservada para o Pedido " + TextoNumero(pedido));
  insercao.ParamByName("codigo_empresa").SetValue(Campo("CODIGO_EMPRESA").Value());
  insercao.ParamByName("sequencial_pedido").SetValue(pedido);
  insercao.ExecSQL();
}

void PedidoCabecalho::MainTableBeforeDelete(data::DataSet& /*DataSet*/) {
  ExcluiReservas(Campo("SEQUENCIAL_PEDIDO").Value());
}

}  // namespace korva::sales
