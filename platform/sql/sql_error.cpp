#include "platform/sql/sql_error.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "platform/sql/name_case.h"

namespace korva::sql {

namespace {

// What SqlError puts between the reason and the statement.
constexpr const char* kStatementMarker = "\nStatement: ";

}  // namespace

EDatabaseError OraError(int code, const std::string& text) {
  char prefix[16];
  std::snprintf(prefix, sizeof prefix, "ORA-%05d: ", code);
  return EDatabaseError(prefix + text, code);
}

EDatabaseError DatabaseBusyError() {
  return EDatabaseError("O banco de dados está em uso por outro usuário; tente novamente.", kDatabaseBusyCode);
}

EDatabaseError ConnectionLostError(bool inTransaction) {
  return EDatabaseError(inTransaction ? "A conexão com o banco de dados foi perdida e o que estava sendo gravado foi "
                                        "desfeito: nada foi gravado. Repita a operação; o sistema se conecta de novo ao "
                                        "banco de dados."
                                      : "A conexão com o banco de dados foi perdida. Repita a operação; o sistema se "
                                        "conecta de novo ao banco de dados.",
                        kConnectionLostCode);
}

bool IsConnectionLost(const std::exception& error) {
  const auto* database = dynamic_cast<const EDatabaseError*>(&error);
  return database != nullptr && database->ErrorCode() == kConnectionLostCode;
}

bool IsDatabaseFailure(const std::exception& error) {
  const auto* database = dynamic_cast<const EDatabaseError*>(&error);
  if (database == nullptr) return false;
  switch (database->ErrorCode()) {
    case kConnectionLostCode:
    case kDatabaseBusyCode:
    case kDiskFullCode:
    case kDiskIoErrorCode:
    case kServerUnreachableCode: return true;
    default: return false;
  }
}

EDatabaseError ServerUnreachableError(const std::string& address, ConnectFailure why, int timeoutSeconds) {
  std::string reason;
  switch (why) {
    case ConnectFailure::TimedOut:
      reason = "o servidor não respondeu em " + std::to_string(timeoutSeconds) +
               " segundos. Verifique se o servidor está no ar e se a rede chega até ele, e tente novamente.";
      break;
    case ConnectFailure::Refused:
      reason = "o servidor recusou a conexão ou não está no ar. Verifique o endereço e se o servidor está no ar, e "
               "tente novamente.";
      break;
    case ConnectFailure::LoginRefused:
      reason = "o servidor recusou o usuário ou a senha. Verifique-os na configuração da conexão.";
      break;
    case ConnectFailure::NoDatabase:
      reason = "o banco de dados não existe nesse servidor. Verifique o nome do banco na configuração da conexão.";
      break;
    case ConnectFailure::BadPort:
      reason = "a porta do endereço não é um número de porta (de 1 a 65535). Corrija a porta na configuração da "
               "conexão.";
      break;
  }
  return EDatabaseError("Não foi possível conectar ao banco de dados em " + address + ": " + reason,
                        kServerUnreachableCode);
}

EDatabaseError StatementCancelledError() {
  return EDatabaseError("A operação foi cancelada pelo servidor do banco de dados ou excedeu o tempo que ele permite "
                        "para uma operação, e não foi concluída. Tente novamente; se o erro continuar, chame o "
                        "responsável pelo servidor.",
                        kStatementCancelledCode);
}

EDatabaseError DiskFullError() {
  return EDatabaseError("O disco do banco de dados está cheio: nada foi gravado. Libere espaço nesse disco (ou chame "
                        "o responsável pelo servidor) e repita a operação.",
                        kDiskFullCode);
}

EDatabaseError DiskIoError() {
  return EDatabaseError("Houve um erro de leitura ou gravação no disco do banco de dados: nada foi gravado. Chame o "
                        "responsável pelo servidor para verificar o disco antes de repetir a operação.",
                        kDiskIoErrorCode);
}

int OraCodeOf(const std::string& message) {
  if (message.rfind("ORA-", 0) != 0 || message.size() < 9) return 0;
  return std::atoi(message.c_str() + 4);
}

namespace {

// The position of the first Oracle error ("ORA-NNNNN:") at or after `from`, its code in `code`;
// npos when there is none.
size_t NextOraCode(const std::string& message, size_t from, int& code) {
  for (size_t at = message.find("ORA-", from); at != std::string::npos; at = message.find("ORA-", at + 4)) {
    if (message.size() < at + 10 || message[at + 9] != ':') continue;
    if (at > 0 && std::isalpha(static_cast<unsigned char>(message[at - 1]))) continue;  // "HORA-…"
    bool digits = true;
    for (size_t i = at + 4; i < at + 9; ++i) digits &= std::isdigit(static_cast<unsigned char>(message[i])) != 0;
    if (!digits) continue;
    code = std::atoi(message.c_str() + at + 4);
    return at;
  }
  return std::string::npos;
}

}  // namespace

int FirstOraCodeIn(const std::string& message) {
  int code = 0;
  NextOraCode(message, 0, code);
  return code;
}

bool IsApplicationErrorCode(int code) { return code >= 20000 && code <= 20999; }

bool IsEngineErrorText(const std::string& message) {
  const int code = FirstOraCodeIn(message);
  if (code != 0) return !IsApplicationErrorCode(code);
  return message.find(kStatementMarker) != std::string::npos;
}

size_t EngineErrorStart(const std::string& message) {
  int code = 0;
  size_t at = NextOraCode(message, 0, code);
  while (at != std::string::npos && IsApplicationErrorCode(code)) at = NextOraCode(message, at + 4, code);
  if (at != std::string::npos) return at;
  // Without an Oracle error, the reason: the line the statement's marker ends.
  at = message.find(kStatementMarker);
  if (at == std::string::npos || at == 0) return 0;
  const size_t lineBreak = message.find_last_of("\r\n", at - 1);
  return lineBreak == std::string::npos ? 0 : lineBreak + 1;
}

std::string EngineErrorGeneralText(const std::string& message) {
  const int code = FirstOraCodeIn(message);
  if (code == 0)
    return "O banco de dados não conseguiu concluir a operação. Tente novamente; se o erro continuar, chame o suporte "
           "técnico.";
  char name[16];
  std::snprintf(name, sizeof name, "ORA-%05d", code);
  return std::string("O banco de dados não conseguiu concluir a operação (erro ") + name +
         "). Tente novamente; se o erro continuar, chame o suporte técnico informando esse erro.";
}

std::string MaskSecrets(const std::string& statement) {
  std::string upper = statement;
  for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  std::string result = statement;
  size_t from = 0;
  for (;;) {
    size_t at = upper.find("IDENTIFIED", from);
    if (at == std::string::npos) break;
    size_t by = at + 10;
    while (by < upper.size() && std::isspace(static_cast<unsigned char>(upper[by]))) ++by;
    if (upper.compare(by, 2, "BY") != 0) {
      from = at + 10;
      continue;
    }
    size_t start = by + 2;
    while (start < upper.size() && std::isspace(static_cast<unsigned char>(upper[start]))) ++start;
    size_t end = start;
    while (end < upper.size() && !std::isspace(static_cast<unsigned char>(upper[end])) && upper[end] != ';' &&
           upper[end] != ',')
      ++end;
    result.replace(start, end - start, "***");
    upper.replace(start, end - start, "***");
    from = start + 3;
  }
  return result;
}

EDatabaseError NotNullError(const std::string& table, const std::string& column, const std::string& engineText,
                            const std::string& statement) {
  std::string name;
  size_t from = 0;
  for (;;) {
    const size_t dot = table.find('.', from);
    name += "\"" + AsciiUpper(table.substr(from, dot - from)) + "\".";
    if (dot == std::string::npos) break;
    from = dot + 1;
  }
  name += "\"" + AsciiUpper(column) + "\"";
  return SqlError(statement, "ORA-01400: cannot insert NULL into (" + name + ") (" + engineText + ")", kNotNullCode);
}

EDatabaseError SqlError(const std::string& statement, const std::string& reason, int code) {
  return EDatabaseError(reason + kStatementMarker + MaskSecrets(statement), code);
}

}  // namespace korva::sql
