// korva.pkg_erro: turns a raw database message into the text shown to the user.
//
// MENSAGEM_ERRO(raw): for an application error ("ORA-20000: text" to "ORA-20999: …", possibly
// followed by the "ORA-06512: at ..." lines of the call stack) the user's text is the
// application's own text; a second NF-e of one number (the unique index
// korva_nfe.ux_nota_fiscal_numero, named by the index on PostgreSQL and by its columns on SQLite)
// is told in Portuguese; any other error of the database engine (every other Oracle code, or a
// statement the data layer could not run) becomes one Portuguese line saying what happened and
// what to do (erro_motor.h: a value too long for its column, a number beyond its digits, a text
// that is no number and a required column left empty name the column); a message written for the
// user is returned as it stands. MENSAGEM_PKG(text) gives the same translation.
#include <cctype>
#include <string>

#include "platform/base/text.h"
#include "platform/sql/server_objects.h"
#include "platform/sql/sql_error.h"
#include "server/packages/erro_motor.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

bool NumeroNFeRepetido(const std::string& raw) {
  const std::string lower = LowerCase(raw);
  return lower.find("ora-00001") != std::string::npos &&
         (lower.find("ux_nota_fiscal_numero") != std::string::npos ||
          lower.find("korva_nfe.nota_fiscal.numero_documento") != std::string::npos);
}

// The application's own text of an error it raised (the first ORA-20000..20999 of the message),
// without the call stack's "ORA-06512: at …" lines after it.
bool ApplicationText(const std::string& raw, std::string& text) {
  const auto isApplication = [&raw](size_t at) {
    if (raw.size() < at + 11 || raw.compare(at + 9, 2, ": ") != 0) return false;
    for (size_t i = at + 4; i < at + 9; ++i)
      if (!std::isdigit(static_cast<unsigned char>(raw[i]))) return false;
    return sql::IsApplicationErrorCode(std::stoi(raw.substr(at + 4, 5)));
  };
  size_t at = raw.find("ORA-");
  while (at != std::string::npos && !isApplication(at)) at = raw.find("ORA-", at + 1);
  if (at == std::string::npos) return false;
  text = raw.substr(at + 11);
  size_t stack = text.find("\nORA-06512");
  if (stack == std::string::npos) stack = text.find("ORA-06512");
  if (stack != std::string::npos) text = text.substr(0, stack);
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ' || text.back() == '\r')) text.pop_back();
  return true;
}

std::string UserMessage(const std::string& raw) {
  if (NumeroNFeRepetido(raw))
    return "Este número de NF-e já foi utilizado por outra nota da empresa, no mesmo modelo, série e ambiente: nada "
           "foi gravado. Verifique a numeração da nota e tente novamente.";
  if (std::string text; ApplicationText(raw, text)) return text;
  if (sql::IsEngineErrorText(raw)) return MensagemErroMotor(raw);
  return raw;
}

}  // namespace

void RegisterPkgErro() {
  for (const char* name : {"KORVA.PKG_ERRO.MENSAGEM_ERRO", "KORVA.PKG_ERRO.MENSAGEM_PKG"}) {
    sql::ServerFunction function;
    function.name = name;
    function.resultKind = sql::ColumnKind::Text;
    function.run = [](sql::Connection&, const std::vector<Variant>& args) -> Variant {
      if (args.empty() || args[0].IsNullOrEmpty()) return Variant::Null();
      return Variant(UserMessage(args[0].AsString()));
    };
    sql::ServerObjects::Instance().RegisterFunction(std::move(function));
  }
}

}  // namespace korva::server
