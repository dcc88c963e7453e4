#include "frame/korva_session_facts.h"

#include "platform/data/query.h"
#include "platform/os/station.h"

namespace korva {
namespace {

bool StartsWith(const Bytes& bytes, std::initializer_list<unsigned char> signature) {
  if (bytes.size() < signature.size()) return false;
  size_t i = 0;
  for (unsigned char byte : signature)
    if (bytes[i++] != byte) return false;
  return true;
}

bool IsImage(const Bytes& bytes) {
  return StartsWith(bytes, {'B', 'M'}) || StartsWith(bytes, {0xFF, 0xD8, 0xFF}) ||
         StartsWith(bytes, {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A});
}

}  // namespace

std::optional<Bytes> LogotipoEmpresa() {
  try {
    data::Query query("Data_Base");
    query.SQL.Assign({"SELECT LOGOTIPO FROM KORVA_FIS.EMPRESA", " WHERE CODIGO_EMPRESA = KORVA.PKG_KORVA.GET_EMPRESA"});
    query.Open();
    if (query.IsEmpty() || query.FieldByName("LOGOTIPO").IsNull()) return std::nullopt;
    Bytes logo = query.FieldByName("LOGOTIPO").AsBytes();
    if (!IsImage(logo)) return std::nullopt;
    return logo;
  } catch (const std::exception&) {
    // A logo is decoration: a report prints without it.
    return std::nullopt;
  }
}

std::string NomeEstacao() { return os::StationName(); }

int EntidadeAtiva(double idEntidade) {
  data::Query query("Data_Base");
  query.SQL.SetText("SELECT ATIVA FROM KORVA_VEN.ENTIDADE WHERE ID_ENTIDADE = :ID_ENTIDADE");
  query.ParamByName("ID_ENTIDADE").SetAsFloat(idEntidade);
  query.Open();
  return query.IsEmpty() ? 0 : query.FieldByName("ATIVA").AsInteger();
}

}  // namespace korva
