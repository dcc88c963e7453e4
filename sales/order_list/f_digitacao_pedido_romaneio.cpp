// The order list's load-list button and what load-list assembly asks of the list: the freight
// modalities of a load list and the overdue-customer check of an order being added.
#include "frame/dialogs/login_confirmacao.h"
#include "frame/korva_clausula_in.h"
#include "frame/korva_lookups.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/ui/dialogs.h"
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
  data::Query vencidos("Data_Base");
  vencidos.SQL.SetText(
      "SELECT X.* FROM (\n"
      "  SELECT C.CODIGO_CLIENTE, C.RAZAO_SOCIAL, TO_CHAR(T.NUMERO_TITULO) DOCUMENTO, T.DATA_VENCIMENTO, T.VALOR\n"
      "    FROM korva_fin.titulo_receber T, korva_fin.cliente C, korva_fin.especie_cobranca E,\n"
      "         korva_ven.parametros PA\n"
      "   WHERE C.CODIGO_CLIENTE = T.CODIGO_CLIENTE AND E.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA\n"
      "     AND PA.CODIGO_EMPRESA = :CODIGO_EMPRESA AND NVL(PA.VALIDA_CLIENTE_DEV_ROMANEIO, 0) = 1\n"
      "     AND T.CODIGO_EMPRESA_LOCAL = :CODIGO_EMPRESA AND T.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
      "     AND T.DATA_BAIXA IS NULL AND E.TIPO IN ('CO', 'CA') AND T.DATA_VENCIMENTO < TRUNC(SYSDATE)\n"
      "  UNION ALL\n"
      "  SELECT C.CODIGO_CLIENTE, C.RAZAO_SOCIAL, TO_CHAR(CH.NUMERO_CHEQUE) DOCUMENTO, CH.VENCIMENTO, CH.VALOR\n"
      "    FROM korva_fin.cheque_pre CH, korva_fin.cliente C, korva_ven.parametros PA\n"
      "   WHERE C.CODIGO_CLIENTE = CH.CODIGO_CLIENTE\n"
      "     AND PA.CODIGO_EMPRESA = :CODIGO_EMPRESA AND NVL(PA.VALIDA_CLIENTE_DEV_ROMANEIO, 0) = 1\n"
      "     AND CH.CODIGO_EMPRESA = :CODIGO_EMPRESA AND CH.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
      "     AND CH.DATA_BAIXA IS NULL\n"
      "     AND EXISTS (SELECT 1 FROM korva_fin.movimento_cheque_pre M, korva_fin.motivo_devolucao MD\n"
      "                  WHERE M.SEQUENCIAL_CHEQUE_PRE = CH.SEQUENCIAL_CHEQUE_PRE AND M.TIPO = 2\n"
      "                    AND MD.ID_MOTIVO_DEVOLUCAO = M.ID_MOTIVO_DEVOLUCAO)\n"
      ") X ORDER BY X.DATA_VENCIMENTO");
  vencidos.ParamByName("CODIGO_EMPRESA").SetAsFloat(codigoEmpresa);
  vencidos.ParamByName("CODIGO_CLIENTE").SetAsFloat(codigoCliente);
  vencidos.Open();
  if (vencidos.IsEmpty()) {
    usuarioInclusaoRomaneio = UsuarioAtual();
    dataInclusaoRomaneio = DataServidor();
    return true;
  }
  const std::string pergunta = "O cliente \"" + FormatFloat("0", codigoCliente) + " - " +
                               vencidos.FieldByName("RAZAO_SOCIAL").AsString() + "\" possui título vencido desde " +
                               FormatDateTime("dd/mm/yyyy", vencidos.FieldByName("DATA_VENCIMENTO").AsDateTime()) +
                               ". Confirma a inclusão deste pedido no Romaneio?";
  if (MessageBox(pergunta, ".:Aviso:.", MB_ICONQUESTION | MB_YESNO) != IDYES) return false;

  Owned<TF_Login_Confirmacao> login(CreateOwned<TF_Login_Confirmacao>(*this));
  login->ShowModal();
  if (!login->conectou) return false;
  if (!login->permiteClienteDevRomaneio()) {
    MessageBox("O usuário informado não possue permissão para incluir Cliente Inadimplente na Montagem de Romaneio!",
               ".:Aviso:.", MB_ICONERROR);
    return false;
  }
  usuarioInclusaoRomaneio = login->Usuario->Text();
  dataInclusaoRomaneio = DataServidor();
  return true;
}

}  // namespace korva::sales
