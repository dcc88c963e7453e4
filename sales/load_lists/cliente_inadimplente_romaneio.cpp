/*
 * Decides whether a customer with overdue debts may have an order put on a load list, and under
 * which user and date the inclusion is recorded. Without such debts the current user is recorded
 * at once; otherwise a confirmation and a login by a user with the permission are both required.
 */
#include "sales/load_lists/cliente_inadimplente_romaneio.h"

#include "frame/dialogs/login_confirmacao.h"
#include "frame/korva_lookups.h"
#include "platform/base/format.h"
#include "platform/data/query.h"
#include "platform/ui/dialogs.h"

namespace korva::sales {

// The user and date are written just before a true return; on a refusal they keep the values the
// caller passed in.
bool ClienteInadimplenteLiberado(TComponent& owner, double codigoEmpresa, double codigoCliente, std::string& usuarioInclusao,
                                 TDateTime& dataInclusao) {
  data::Query vencidos("Data_Base");
  // Joining the company's parameter row in both halves switches the check off: with the setting at
  // 0 or null, no debt is returned and the customer passes. A title due today is not overdue,
  // since its date must be before today's midnight. Cheques have no due-date test but need a
  // return movement of type 2 with a known reason. The ordering puts the oldest debt first for the
  // message.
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
    usuarioInclusao = UsuarioAtual();
    dataInclusao = DataServidor();
    return true;
  }
  // Reads the first row, so the date shown is that of the oldest debt even when there are several.
  const std::string pergunta = "O cliente \"" + FormatFloat("0", codigoCliente) + " - " +
                               vencidos.FieldByName("RAZAO_SOCIAL").AsString() + "\" possui título vencido desde " +
                               FormatDateTime("dd/mm/yyyy", vencidos.FieldByName("DATA_VENCIMENTO").AsDateTime()) +
                               ". Confirma a inclusão deste pedido no Romaneio?";
  if (MessageBox(pergunta, ".:Aviso:.", MB_ICONQUESTION | MB_YESNO) != IDYES) return false;

  Owned<TF_Login_Confirmacao> login(CreateOwned<TF_Login_Confirmacao>(owner));
  login->ShowModal();
  if (!login->conectou) return false;
  // The permission tested is that of the user who has just logged in, who may differ from the one
  // working on the screen.
  if (!login->permiteClienteDevRomaneio()) {
    MessageBox("O usuário informado não possue permissão para incluir Cliente Inadimplente na Montagem de Romaneio!",
               ".:Aviso:.", MB_ICONERROR);
    return false;
  }
  // Records the user who authorised the inclusion, not the current one.
  usuarioInclusao = login->Usuario->Text();
  dataInclusao = DataServidor();
  return true;
}

}  // namespace korva::sales
