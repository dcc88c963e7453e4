#pragma once
// What load-list assembly reads of the order list that opens it: the company, the emission range
// and the sales region of its last search, the user's right to change orders (ALTERAR_PEDIDOS of
// its permission row), and its overdue-customer validation, which also stamps who let the order
// in and when. The order list implements it; the assembly works through it only.
#include <string>

#include "platform/base/datetime.h"

namespace korva::sales {

class ListaPedidoRomaneio {
 public:
  virtual ~ListaPedidoRomaneio() = default;

  // The key value of the company combo.
  virtual int CodigoEmpresa() const = 0;
  // DATA and DATA_FINAL of the list's main data set.
  virtual TDateTime DataInicial() const = 0;
  virtual TDateTime DataFinal() const = 0;
  // The two date boxes of the list (Data, DataFinal), which the loading-order screen reads.
  virtual TDateTime DataTelaInicial() const { return DataInicial(); }
  virtual TDateTime DataTelaFinal() const { return DataFinal(); }
  // RegVenda as an integer: the searched sales region, 0 for any.
  virtual int RegVenda() const = 0;
  // The searched sales team's code, "0" for any.
  virtual std::string EqpVenda() const = 0;
  // Q_VerificaPermissao.VISUALIZA_PEDIDOS_USUARIO is 1: the user sees only the orders he typed.
  virtual bool VisualizaPedidosUsuario() = 0;
  // False (after its own message) when the load list mixes freight modalities the company keeps apart.
  virtual bool ValidaTipoFretePedidoRomaneio(double pSequencialRomaneio) = 0;
  // Q_VerificaPermissao.ALTERAR_PEDIDOS is 1.
  virtual bool AlterarPedidos() = 0;
  // True when the customer's order may join a load list; then usuarioInclusaoRomaneio and
  // dataInclusaoRomaneio hold who allowed it and when. Shows its own messages on a refusal.
  virtual bool validaClienteInadimplenteRomaneio(double codigoEmpresa, double codigoCliente) = 0;

  std::string usuarioInclusaoRomaneio;
  TDateTime dataInclusaoRomaneio = 0;
};

}  // namespace korva::sales
