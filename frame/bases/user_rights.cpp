#include "frame/bases/user_rights.h"

#include "platform/data/query.h"

namespace korva {

DireitosUsuario LeDireitosUsuario() {
  data::Query query("Data_Base");
  query.Name = "Q_Direitos";
  query.SQL.SetText(
      "SELECT NVL(korva.pkg_korva.get_NO_INSERT,0) NO_INSERT, NVL(korva.pkg_korva.get_NO_UPDATE,0) NO_UPDATE, "
      "NVL(korva.pkg_korva.get_NO_DELETE,0) NO_DELETE from DUAL");
  query.Open();
  const auto negado = [&query](const char* campo) {
    const data::Field& field = query.FieldByName(campo);
    return !field.IsNull() && field.AsFloat() == 1.0;
  };
  DireitosUsuario direitos;
  direitos.NO_Insert = negado("NO_INSERT");
  direitos.NO_Update = negado("NO_UPDATE");
  direitos.NO_Delete = negado("NO_DELETE");
  query.Close();
  return direitos;
}

}  // namespace korva
