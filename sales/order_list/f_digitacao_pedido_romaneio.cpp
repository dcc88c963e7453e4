// The order list's load-list button and what load-list assembly asks of the list: the freight
// modalities of a load list and the overdue-customer check of an order being added.
#include "frame/korva_clausula_in.h"
#include "frame/korva_lookups.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/ui/dialogs.h"
#include "sales/load_lists/cliente_inadimplente_romaneio.h"
#include "sales/order_list/f_digitacao_pedido.h"

namespace korva::sales {

namespace {

constexpr int kClausulaPedidos = 2;

}  // namespace

void TF_DigitacaoPedido::setFiltroDigitacaoPedido(const std::string& tipo) { cabecalho.vFiltro_digitacao_pedido = tipo; }

void TF_DigitacaoPedido::B_CarregamentoClick(TObject* /*Sender*/) {
  if (!B_Carregamento->Enabled) return;
  data::Query direito("Data_Base");
  direito.SQL.SetText(
      "SELECT NVL(PERMITE_GERAR_ROM_TELA_PEDIDO, 0) PERMITE FROM korva_rh.funcionario WHERE USERNAME = USER");
  direito.Open();
  if (direito.IsEmpty() || direito.FieldByName("PERMITE").AsInteger() != 1) {
    MessageDlg("Atenção! Usuário sem permissão para gerar romaneio! Verifique!", mtWarning, {mbOK});
    Abort();
  }
  LimpaClausulaIn(kClausulaPedidos);
  if (MainTable.Active() && !MainTable.IsEmpty()) {
    for (int record : view_Pedido->DisplayOrder()) {
      // The grid shows no column of the key: it is read from the row behind the record.
      const Variant chave = view_Pedido->RecordFieldValue(record, "SEQUENCIAL_PEDIDO");
      if (!chave.IsNull()) InsereClausulaIn(kClausulaPedidos, chave);
    }
    MainTable.First();
  }
  // The load-list assembly screens are not part of this library yet; the listed orders stay
  // under CHAVE 2 for them.
  MessageDlg("Montagem de romaneio não disponível.", mtWarning, {mbOK});
}

bool TF_DigitacaoPedido::ValidaTipoFretePedidoRomaneio(double pSequencialRomaneio) {
  data::Query& parametros = cabecalho.Q_Parametros;
  if (!parametros.Active()) parametros.Open();
  if (parametros.IsEmpty() || parametros.FieldByName("VALIDAR_TIPO_FRETE_ROMANEIO").AsInteger() == 0) return true;
  data::Query grupos("Data_Base");
  grupos.SQL.SetText(
      "SELECT COUNT(*) QUANTIDADE FROM (SELECT CODIGO_MODALIDADE_FRETE FROM korva_ven.pedido\n"
      "  WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO GROUP BY CODIGO_MODALIDADE_FRETE)");
  grupos.ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(pSequencialRomaneio);
  grupos.Open();
  if (grupos.FieldByName("QUANTIDADE").AsInteger() <= 1) return true;
  MessageBox("Atenção!\nNão podem ser misturados em um mesmo Romaneio pedidos com Modalidades de Frete diferentes. "
             "Verifique!",
             "Atenção", MB_ICONWARNING);
  return false;
}

bool TF_DigitacaoPedido::validaClienteInadimplenteRomaneio(double codigoEmpresa, double codigoCliente) {
  return ClienteInadimplenteLiberado(*this, codigoEmpresa, codigoCliente, usuarioInclusaoRomaneio, dataInclusaoRomaneio);
}

}  // namespace korva::sales
