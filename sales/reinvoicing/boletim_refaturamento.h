#pragma once
// Re-invoicing from an occurrence bulletin: the goods an occurrence bulletin brought back are
// invoiced again on re-invoice orders, which travel on a load list of their own that copies the
// vehicle of the first delivery; the bulletin remembers its load list and orders
// (korva_ven.boletim_pedido_refaturado).
//
// The occurrence-bulletin screens are the ERP's own. BoletimRefaturamento holds what the
// operations read of the bulletin the host hands over: the bulletin row, the load list of the
// order it concerns (the first delivery), the re-invoice order row (pointed at the order detail's
// row before each call) and whether undoing an order clears the bulletin's pending flag.
//
//   sales::BoletimRefaturamento boletim(idBoletim);
//   boletim.Q_Pedido = detalhe->MainTable;
//   sales::GeraRomaneioRefaturamento(boletim, sequencialPedido, idBoletim);
#include "platform/data/query.h"

namespace korva::sales {

class BoletimRefaturamento {
 public:
  // Reads the bulletin and its first delivery's load list; raises when there is no such bulletin.
  explicit BoletimRefaturamento(double idBoletim);

  double id_boletim_ocorrencia_dev() const;
  // The client whose goods came back (entity code, as the order's client field takes it).
  double CodigoEntidadeCliente() const;

  // ID_BOLETIM_OCORRENCIA_DEV, REFATURAMENTO, PENDENTE_REFATURAMENTO, DESC_RAFATURAMENTO.
  data::Query Q_Boletim{"Data_Base"};
  // The load list of the order the bulletin concerns: its vehicle, plates, seal and carrier.
  data::Query Q_RomaneioEntrega{"Data_Base"};
  // The re-invoice order row: Codigo_Empresa, Data_Emissao, Sequencial_regiao_venda.
  data::DataSet* Q_Pedido = nullptr;
  // True while the bulletin has no re-invoice order but the one being undone: undoing it leaves
  // nothing waiting to be invoiced.
  bool LimpaPendenteAoDesfazer(double sequencialPedido) const;
};

// The bulletin's open re-invoice load list (one of its orders is neither invoiced nor has a
// cancelled note); 0 when there is none.
double RomaneioRefaturamentoBoletim(double idBoletim);
// Finds or creates the re-invoice load list of the bulletin and puts the order on it; raises
// "Problemas ao Gerar o Romaneio! " or "Problemas ao Relacionar o Pedido com o Romaneio! " with
// the error caught.
void GeraRomaneioRefaturamento(BoletimRefaturamento& boletim, double sequencialPedido, double idBoletim);
// Records the link bulletin – load list – order once; commits.
void RelacionaPedidoBoletim(double idBoletim, double sequencialPedido, double sequencialRomaneio);
// Removes a re-invoice order whose inclusion failed: its links, its items and the order; commits.
void DesfazPedidoRefaturamento(BoletimRefaturamento& boletim, double sequencialPedido);
// The bulletin row's re-invoicing state read again (copied into the row while it is edited).
void AtualizaRefaturamentoBoletim(BoletimRefaturamento& boletim);

}  // namespace korva::sales
