// korva.pkg_erro: turns a raw database message into the text shown to the user.
//
// MENSAGEM_ERRO(raw): for an application error ("ORA-20xxx: text", possibly followed by the
// "ORA-06512: at ..." lines of the call stack) the user's text is the application's own text; a
// second NF-e of one number (the unique index korva_nfe.ux_nota_fiscal_numero, named by the
// index on PostgreSQL and by its columns on SQLite) is told in Portuguese; a value too long for its
// column (ORA-12899) is told naming the column and its limit, a number with more integer digits
// than its column holds (ORA-01438) naming the column and the largest value it takes, a text
// written to a number column that is no number (ORA-01722 naming the column) naming the column;
// any other message is returned as it stands. MENSAGEM_PKG(text) gives the same translation.
#include <regex>
#include <string>

#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/sql/server_objects.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

bool IsApplicationError(const std::string& text, size_t at) {
  if (text.compare(at, 5, "ORA-2") != 0 || text.size() < at + 11) return false;
  for (size_t i = at + 4; i < at + 9; ++i)
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  return text.compare(at + 9, 2, ": ") == 0;
}

// "ORA-12899: valor muito grande para a coluna "S"."T"."C" (real: N, máximo: M)".
bool TooLongForColumn(const std::string& raw, std::string& message) {
  static const std::regex tooLong(R"re(ORA-12899: [^"]*(?:"[^"]*"\.)*"([^"]+)" \(real: (\d+), máximo: (\d+)\))re");
  std::smatch match;
  if (!std::regex_search(raw, match, tooLong)) return false;
  message = "O campo " + match[1].str() + " aceita no máximo " + match[3].str() + " caracteres; foram informados " +
            match[2].str() + ".";
  return true;
}

// "ORA-01438: valor maior que a precisão ... "S"."T"."C" (precisão: P, escala: S)".
bool TooLargeForColumn(const std::string& raw, std::string& message) {
  static const std::regex tooLarge(
      R"re(ORA-01438: [^"]*(?:"[^"]*"\.)*"([^"]+)" \(precisão: (\d+), escala: (-?\d+)\))re");
  std::smatch match;
  if (!std::regex_search(raw, match, tooLarge)) return false;
  message = "O valor informado para " + match[1].str() + " ultrapassa o máximo aceito, " +
            LargestNumberText(std::stoi(match[2].str()), std::stoi(match[3].str())) + ".";
  return true;
}

// "ORA-01722: número inválido para a coluna "S"."T"."C"".
bool NotANumberForColumn(const std::string& raw, std::string& message) {
  static const std::regex notANumber(R"re(ORA-01722: [^"]*(?:"[^"]*"\.)*"([^"]+)")re");
  std::smatch match;
  if (!std::regex_search(raw, match, notANumber)) return false;
  message = "O valor informado para " + match[1].str() + " não é um número válido.";
  return true;
}

bool NumeroNFeRepetido(const std::string& raw) {
  const std::string lower = LowerCase(raw);
  return lower.find("ora-00001") != std::string::npos &&
         (lower.find("ux_nota_fiscal_numero") != std::string::npos ||
          lower.find("korva_nfe.nota_fiscal.numero_documento") != std::string::npos);
}

std::string UserMessage(const std::string& raw) {
  if (NumeroNFeRepetido(raw))
    return "Este número de NF-e já foi utilizado por outra nota da empresa, no mesmo modelo, série e ambiente: nada "
           "foi gravado. Verifique a numeração da nota e tente novamente.";
  if (std::string tooLong; TooLongForColumn(raw, tooLong)) return tooLong;
  if (std::string tooLarge; TooLargeForColumn(raw, tooLarge)) return tooLarge;
  if (std::string notANumber; NotANumberForColumn(raw, notANumber)) return notANumber;
  size_t at = raw.find("ORA-2");
  while (at != std::string::npos && !IsApplicationError(raw, at)) at = raw.find("ORA-2", at + 1);
  if (at == std::string::npos) return raw;
  std::string text = raw.substr(at + 11);
  size_t stack = text.find("\nORA-06512");
  if (stack == std::string::npos) stack = text.find("ORA-06512");
  if (stack != std::string::npos) text = text.substr(0, stack);
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ' || text.back() == '\r')) text.pop_back();
  return text;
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
