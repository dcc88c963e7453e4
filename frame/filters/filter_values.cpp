#include "frame/filters/filter_values.h"

#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/ui/dialogs.h"

namespace korva {

ClasseCampoFiltro ClasseDoCampo(data::FieldType tipo) {
  switch (tipo) {
    case data::FieldType::ftString:
    case data::FieldType::ftMemo: return ClasseCampoFiltro::Texto;
    case data::FieldType::ftDate:
    case data::FieldType::ftTime:
    case data::FieldType::ftDateTime: return ClasseCampoFiltro::Data;
    default: break;
  }
  return ClasseCampoFiltro::Outro;
}

TDateTime DataDoFiltro(const std::string& valor, const std::string& estilo) {
  TDateTime data = 0;
  if (!TryStrToDate(valor, data)) {
    MessageDlg("Data Inválida!\n" + estilo, mtError, {mbOK});
    Abort();
  }
  return data;
}

}  // namespace korva
