#include "frame/korva_audit.h"

#include "frame/korva_lookups.h"
#include "platform/base/exceptions.h"
#include "platform/data/database.h"
#include "platform/data/query.h"
#include "platform/ui/dialogs.h"

namespace korva {

bool LogAuditoriaLiberado = false;

namespace {

bool AuditLogActive() {
  Variant flag = ValorConfig("ativa_log_auditoria");
  return flag.IsNumeric() && flag.AsDouble() == 0;
}

}  // namespace

void GravaLogAuditoria(std::string& log, const std::string& action, const std::string& form) {
  if (!AuditLogActive()) return;
  if (UsuarioAtual() == "KORVA" || !LogAuditoriaLiberado) return;
  data::Query query("Data_Base");
  const bool callerTransaction = query.GetDatabase().InTransaction();
  query.SQL.BeginUpdate();
  query.SQL.Assign({"begin", " begin", "  insert into KORVA.LOG_KORVA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)",
                    "    values (USER, sysdate, :form, :action, :log ); "});
  if (!callerTransaction) query.SQL.Add("  commit;");
  for (const char* line : {" EXCEPTION WHEN others THEN", "   null;", " end;", "end;"}) query.SQL.Add(line);
  query.SQL.EndUpdate();
  query.ParamByName("form").SetAsString(form);
  query.ParamByName("action").SetAsString(action);
  query.ParamByName("log").SetAsString(log);
  query.ExecSQL();
}

bool VerificaPermissao(const std::string& /*action*/, const std::string& /*form*/) { return true; }

void VerificaPermissaoCTe() {
  data::Query query("Data_Base");
  query.SQL.Assign({"Select nvl(cte_permitir_faturar,1) cte_permitir_faturar", "  from korva_rh.funcionario",
                    " where username = TRIM(User) "});
  query.Open();
  const int permitted = query.IsEmpty() ? 0 : query.FieldByName("cte_permitir_faturar").AsInteger();
  if (permitted != 0) return;
  MessageDlg("O seu Usuário não tem Permissão para Manifestar um CTe (Cadastro de Funcionário aba \"Permissões\" "
             "sub-aba \"CTe\". Por Favor Verifique!",
             mtWarning, {mbOK});
  Abort();
}

}  // namespace korva
