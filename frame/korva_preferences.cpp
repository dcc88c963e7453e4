#include "frame/korva_preferences.h"

#include <fstream>
#include <optional>

#include "platform/base/file_writes.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "platform/os/folders.h"
#include "platform/os/ini_file.h"
#include "platform/ui/lists.h"

namespace korva {
namespace {

std::vector<TCheckBox*> CheckBoxes(const TWinControl& groupBox) {
  std::vector<TCheckBox*> boxes;
  for (int i = 0; i < groupBox.ControlCount(); ++i)
    if (auto* box = dynamic_cast<TCheckBox*>(groupBox.Controls(i))) boxes.push_back(box);
  return boxes;
}

// "True"/"False" in any letter case, or a number (0 is False), as the run-time library reads
// Boolean texts; nullopt for anything else.
std::optional<bool> BooleanText(const std::string& text) {
  std::string value = Trim(text);
  if (SameText(value, "True")) return true;
  if (SameText(value, "False")) return false;
  double number = 0;
  if (TryStrToFloat(value, number)) return number != 0;
  return std::nullopt;
}

}  // namespace

void GravaPreferenciaUsuario(const std::string& form, const TWinControl& groupBox) {
  os::IniFile ini;
  for (const TCheckBox* box : CheckBoxes(groupBox))
    ini.WriteString(box->Name(), "Checked", box->Checked() ? "True" : "False");
  const std::string text = Utf8ToCp1252(ini.Text());

  data::Query query("Data_Base");
  query.SQL.Assign({"BEGIN ",
                    "  UPDATE KORVA.PREFERENCIA_USUARIO ",
                    "     SET PREFERENCIA = :PREFERENCIA ",
                    "   WHERE USERNAME = USER ",
                    "     AND FORM = :FORM; ",
                    " IF SQL%NOTFOUND THEN ",
                    "   INSERT INTO KORVA.PREFERENCIA_USUARIO ( ",
                    "     ID_PREFERENCIA_USUARIO, ",
                    "     USERNAME, ",
                    "     FORM, ",
                    "     PREFERENCIA) ",
                    "   VALUES ( ",
                    "     KORVA.SQ_PREFERENCIA_USUARIO.NEXTVAL, ",
                    "     USER, ",
                    "     :FORM, ",
                    "     :PREFERENCIA ",
                    "   ); ",
                    " END IF; ",
                    "END; "});
  query.ParamByName("FORM").SetAsString(form);
  query.ParamByName("PREFERENCIA").SetAsBlob(Bytes(text.begin(), text.end()));
  query.ExecSQL();
}

void CarregaPreferenciaUsuario(const std::string& form, TWinControl& groupBox) {
  std::string text;
  {
    data::Query query("Data_Base");
    query.SQL.Assign({"SELECT P.PREFERENCIA ", "  FROM KORVA.PREFERENCIA_USUARIO P ", " WHERE P.USERNAME = USER ",
                      "   AND P.FORM = :FORM "});
    query.ParamByName("FORM").SetAsString(form);
    query.Open();
    if (!query.IsEmpty()) {
      Bytes bytes = query.FieldByName("PREFERENCIA").AsBytes();
      text.assign(bytes.begin(), bytes.end());
    }
  }
  // The form name becomes a file name: SafeJoin refuses anything that is not a plain name.
  const std::string path = os::SafeJoin(os::TempFolder(), form + ".INI");
  {
    WriteWholeFile(path, text, "Não foi possível gravar o arquivo " + path);
  }
  os::IniFile ini(path);
  ini.SetAutoSave(false);
  for (TCheckBox* box : CheckBoxes(groupBox)) {
    std::string value = ini.ReadString(box->Name(), "Checked", box->Checked() ? "True" : "False");
    if (std::optional<bool> checked = BooleanText(value)) box->SetChecked(*checked);
  }
}

}  // namespace korva
