#pragma once
// The audit log and the user-rights checks.
#include <string>

namespace korva {

// Set when a browse form of either generation is created; the audit log is written only after.
extern bool LogAuditoriaLiberado;

// Writes one row (user, server time, form, action, text) to korva.log_korva when the
// configuration column ativa_log_auditoria equals 0, the session user is not the schema owner
// KORVA and a browse form was created. Errors of the write itself are swallowed; reading the
// configuration may raise.
//
// Outside a transaction the row is committed at once. Inside a transaction the caller started,
// the row joins that transaction and is committed or rolled back with the work it describes:
// the caller's pending changes are never committed by the audit log.
void GravaLogAuditoria(std::string& log, const std::string& action, const std::string& form);

// Every action is allowed.
bool VerificaPermissao(const std::string& action, const std::string& form);
// Returns when the session user may issue a CT-e; otherwise warns and aborts silently.
void VerificaPermissaoCTe();

}  // namespace korva
