#include "platform/sql/sql_error.h"

#include <cctype>
#include <cstdio>
#include <exception>

namespace korva::sql {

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

EDatabaseError SqlError(const std::string& statement, const std::string& reason, int code) {
  return EDatabaseError(reason + "\nStatement: " + MaskSecrets(statement), code);
}

}  // namespace korva::sql
