// The order list's load-list button and what load-list assembly asks of the list: the freight
// modalities of a load list and the overdue-customer check of an order being added.
#include "frame/korva_clausula_in.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"
#include "sales/load_lists/cliente_inadimplente_romaneio.h"
#include "sales/load_lists/f_adiciona_pedido_romaneio.h"
#include "sales/load_lists/f_adiciona_pedido_romaneio_carregamento.h"
#include "sales/order_list/f_digitacao_pedido.h"

namespace korva::sales {

namespace {

// The CHAVE under which the listed orders are stored in KORVA.CLAUSULA_IN. kFiltroPedidos repeats
// it as a literal 2, so both have to change together.
constexpr int kClausulaPedidos = 2;

// Refers to the outer table as PEDIDO and starts with AND, so the statement receiving it needs
// that alias and a WHERE condition before the marker.
const char* const kFiltroPedidos =
    " AND EXISTS (SELECT 1 FROM KORVA.CLAUSULA_IN WHERE CHAVE = 2 AND NUMERO = PEDIDO.SEQUENCIAL_PEDIDO) ";

}  // namespace

KORVA_REGISTER_FORM_ON(TF_AdicionaPedidoRomaneio, TF_DigitacaoPedido);
KORVA_REGISTER_FORM_ON(TF_AdicionaPedidoRomaneioCarregamento, TF_DigitacaoPedido);

// The value is kept in cabecalho, from where B_CarregamentoClick copies it to the assembly screen.
void TF_DigitacaoPedido::setFiltroDigitacaoPedido(const std::string& tipo) { cabecalho.vFiltro_digitacao_pedido = tipo; }

// Checks the user's right, stores the keys of the listed orders in CLAUSULA_IN, runs the assembly
// screen modally and then repeats the search, so that the list reflects what was done there.
void TF_DigitacaoPedido::B_CarregamentoClick(TObject* /*Sender*/) {
  if (!B_Carregamento->Enabled) return;
  data::Query direito("Data_Base");
  direito.SQL.SetText(
      "SELECT NVL(PERMITE_GERAR_ROM_TELA_PEDIDO, 0) PERMITE FROM korva_rh.funcionario WHERE USERNAME = USER");
  direito.Open();
  // A user without an employee row is refused just like one whose flag is null or 0. Abort then
  // leaves the handler before the stored keys are touched.
  if (direito.IsEmpty() || direito.FieldByName("PERMITE").AsInteger() != 1) {
    MessageDlg("Atenção! Usuário sem permissão para gerar romaneio! Verifique!", mtWarning, {mbOK});
    Abort();
  }
  // Cleared even when the list is empty; keys left from an earlier click would otherwise mix with
  // the new ones under the same CHAVE.
  LimpaClausulaIn(kClausulaPedidos);
  bool gravou = false;
  if (MainTable.Active() && !MainTable.IsEmpty()) {
    MainTable.DisableControls();
    // Walks the grid's displayed records instead of moving the dataset's cursor, so what the grid
    // shows decides which orders are stored.
    for (int record : view_Pedido->DisplayOrder()) {
      // The grid shows no column of the key: it is read from the row behind the record.
      const Variant chave = view_Pedido->RecordFieldValue(record, "SEQUENCIAL_PEDIDO");
      // A record without a key is skipped and doesn't count as stored, so a list made up of such
      // records leaves gravou false.
      if (chave.IsNull()) continue;
      InsereClausulaIn(kClausulaPedidos, chave);
      gravou = true;
    }
    // The list returns to its first row before the controls are attached again, so the user's
    // previous position is not kept.
    MainTable.First();
    MainTable.EnableControls();
  }
  data::Query& parametros = cabecalho.Q_Parametros;
  if (!parametros.Active()) parametros.Open();
  // Companies that load by loading order assemble their lists on a screen of their own.
  const bool carregamento =
      !parametros.IsEmpty() && parametros.FieldByName("UTILIZA_ORDEM_CARREGAMENTO").AsInteger() != 0;
  {
    // Both arms end up as the base screen type, so the code below serves either one. The inner
    // block ends the screen's lifetime before the list is searched again.
    Owned<TF_AdicionaPedidoRomaneio> tela(
        carregamento ? CreateOwned<TF_AdicionaPedidoRomaneioCarregamento>(*this, *this)
                     : CreateOwned<TF_AdicionaPedidoRomaneio>(*this, *this));
    tela->vFiltro_digitacao_pedido = cabecalho.vFiltro_digitacao_pedido;
    // With no stored key the EXISTS filter would let no order through. The marker is left alone in
    // that case, and as a plain SQL comment it restricts nothing.
    if (gravou) {
      TrocaTextoSQL(tela->Q_PedidosRegiao, "/*FILTRO_PEDIDOS*/", kFiltroPedidos);
      TrocaTextoSQL(tela->Q_PedidosEquipe, "/*FILTRO_PEDIDOS*/", kFiltroPedidos);
    }
    tela->ShowModal();
  }
  // Stays true just for the duration of the repeated search. It is reset on the exception path as
  // well, since a flag left on would carry over into the user's next search.
  ChamadaTelaDetalhe = true;
  try {
    B_LocalizaClick(B_Localiza);
  } catch (...) {
    ChamadaTelaDetalhe = false;
    throw;
  }
  ChamadaTelaDetalhe = false;
}

// Returns true when there is no parameter row or the check is switched off. Otherwise it judges
// the orders already stored with this load list number, and an empty load list passes.
bool TF_DigitacaoPedido::ValidaTipoFretePedidoRomaneio(double pSequencialRomaneio) {
  data::Query& parametros = cabecalho.Q_Parametros;
  if (!parametros.Active()) parametros.Open();
  if (parametros.IsEmpty() || parametros.FieldByName("VALIDAR_TIPO_FRETE_ROMANEIO").AsInteger() == 0) return true;
  data::Query grupos("Data_Base");
  // GROUP BY puts orders without a modality into a group of their own, which COUNT(DISTINCT ...)
  // would ignore. Modalities 1, 1 and null therefore count as 2 and are refused, while 1, 1 and 1
  // count as 1 and pass.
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

// The answer comes unchanged from ClienteInadimplenteLiberado. The caller supplies just company
// and customer; the inclusion user and date come from the form's own members.
bool TF_DigitacaoPedido::validaClienteInadimplenteRomaneio(double codigoEmpresa, double codigoCliente) {
  return ClienteInadimplenteLiberado(*this, codigoEmpresa, codigoCliente, usuarioInclusaoRomaneio, dataInclusaoRomaneio);
}

}  // namespace korva::sales
