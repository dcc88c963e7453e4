#include "frame/korva_clausula_in.h"

#include <string>

#include "platform/base/exceptions.h"
#include "platform/data/query.h"

namespace korva {
namespace {

// The member column line for a value's type; nullptr for a type the set does not take.
const char* MemberColumn(VarType type) {
  switch (type) {
    case VarType::SmallInt:
    case VarType::Integer:
    case VarType::Double:
    case VarType::Currency:
    case VarType::Byte:
      return "NUMERO ) ";
    case VarType::Date:
      return "DATA )";
    case VarType::String:
      return "CARACTER ) ";
    default:
      return nullptr;
  }
}

// The members one statement of InsereClausulaIn adds at most; a shorter list leaves the rest of
// the statement's values null, which it skips, so that every list is written with one statement
// text.
constexpr size_t kMembrosPorComando = 200;

const std::string& SqlMembros() {
  static const std::string sql = [] {
    std::string membros;
    for (size_t i = 1; i <= kMembrosPorComando; ++i)
      membros += (i > 1 ? " UNION ALL " : "") + std::string("SELECT CAST(:N") + std::to_string(i) +
                 " AS NUMBER) NUMERO FROM DUAL";
    return "INSERT INTO KORVA.CLAUSULA_IN ( CHAVE , NUMERO ) SELECT CAST(:CHAVE AS NUMBER), M.NUMERO FROM ( " + membros +
           " ) M WHERE M.NUMERO IS NOT NULL";
  }();
  return sql;
}

}  // namespace

void LimpaClausulaIn(int chave) {
  data::Query query("Data_Base");
  query.SQL.SetText("DELETE KORVA.CLAUSULA_IN WHERE CHAVE = :Chave");
  query.ParamByName("Chave").SetAsInteger(chave);
  query.ExecSQL();
}

void InsereClausulaIn(int chave, const Variant& value) {
  const char* column = MemberColumn(value.Type());
  if (column == nullptr) throw Exception("Tipo de dado inválido!");
  data::Query query("Data_Base");
  query.SQL.Assign({"INSERT INTO KORVA.CLAUSULA_IN ( CHAVE , ", column, "VALUES ( :CHAVE , :DADOS )"});
  query.ParamByName("CHAVE").SetAsInteger(chave);
  query.ParamByName("DADOS").SetAsString(VarToStr(value));
  query.ExecSQL();
}

void InsereClausulaIn(int chave, const std::vector<double>& numeros) {
  if (numeros.empty()) return;
  data::Query query("Data_Base");
  query.SQL.SetText(SqlMembros());
  for (size_t inicio = 0; inicio < numeros.size(); inicio += kMembrosPorComando) {
    query.ParamByName("CHAVE").SetAsInteger(chave);
    for (size_t i = 0; i < kMembrosPorComando; ++i) {
      data::Param& membro = query.ParamByName("N" + std::to_string(i + 1));
      if (inicio + i < numeros.size()) {
        membro.SetAsFloat(numeros[inicio + i]);
      } else {
        membro.SetDataType(data::ftFloat);
        membro.Clear();
      }
    }
    query.ExecSQL();
  }
}

}  // namespace korva
