// The check of the order's collection species when the order detail becomes active: the species
// must be one the client may use (its own species, when it has any) or, for a client without
// species of its own, one the agent may use. Companies that derive the species
// (busca_especie_cobranca_venda) are not checked.
#include "platform/ui/dialogs.h"
#include "sales/order_detail/f_digitacao_pedido_detalhe.h"
#include "sales/orders/pedido_consultas.h"

namespace korva {

void TF_DigitacaoPedidoDetalhe::FormActivate(TObject* Sender) {
  TF_DetailGrid5::FormActivate(Sender);
  data::Query& pedido = *MainTable;
  if (!pedido.Active() || pedido.State() == data::dsInsert) return;
  if (BuscaEspecieCobrancaVenda() != 0) return;
  const Variant especie = Campo("ID_ESPECIE_COBRANCA").AsVariant();
  if (especie.IsNullOrEmpty()) return;
  // The client's and the agent's own codes of the order row: the edits show entity codes, which
  // the species tables do not hold.
  const Variant cliente = Campo("CODIGO_CLIENTE").AsVariant();
  const Variant agente = Campo("CODIGO_REPRESENTANTE").AsVariant();
  const bool especiesDoCliente =
      sales::ExisteRegistro("SELECT /*PRG# 270*/ 1 FROM korva_FIN.ESPECIE_COBRANCA_CLIENTE WHERE CODIGO_CLIENTE = :CLIENTE",
                            {{"CLIENTE", cliente}});
  const bool autorizada =
      especiesDoCliente
          ? sales::ExisteRegistro("SELECT /*PRG# 270*/ 1 FROM korva_FIN.ESPECIE_COBRANCA_CLIENTE\n"
                                  " WHERE CODIGO_CLIENTE = :CLIENTE AND ID_ESPECIE_COBRANCA = :ESPECIE",
                                  {{"CLIENTE", cliente}, {"ESPECIE", especie}})
          : sales::ExisteRegistro("SELECT /*PRG# 270*/ 1 FROM korva_FIN.ESPECIE_COBRANCA_REPRES\n"
                                  " WHERE CODIGO_REPRESENTANTE = :AGENTE AND ID_ESPECIE_COBRANCA = :ESPECIE",
                                  {{"AGENTE", agente}, {"ESPECIE", especie}});
  if (autorizada) return;
  MessageDlg("Essa Espécie Cobrança não é autorizada para este Cliente!", mtError, {mbOK});
  Habilita(DBEdit11, true);
  DBEdit11->ReadOnly = false;
  DBEdit11->Color = clWhite;
  B_EspeciePagamento->Enabled = true;
  sales::TentaFocar(DBEdit11);
  Abort();
}

}  // namespace korva
