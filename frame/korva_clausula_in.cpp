#include "frame/korva_clausula_in.h"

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

}  // namespace korva
