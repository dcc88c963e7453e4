#include "frame/files/folders.h"

#include "platform/os/folders.h"

namespace korva {

namespace {

std::string WithoutTrailingSeparator(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

}  // namespace

std::string PastaSistema() { return WithoutTrailingSeparator(os::SpecialFolderPath(os::SpecialFolder::System)); }

std::string PastaTemporaria() { return os::TempFolder(); }

std::string PastaEspecial(int csidl) {
  switch (csidl) {
    case CSIDL_PERSONAL:
      return WithoutTrailingSeparator(os::SpecialFolderPath(os::SpecialFolder::Documents));
    case CSIDL_APPDATA:
    case CSIDL_LOCAL_APPDATA:
      return WithoutTrailingSeparator(os::SpecialFolderPath(os::SpecialFolder::AppData));
    case CSIDL_COMMON_APPDATA:
      return WithoutTrailingSeparator(os::SpecialFolderPath(os::SpecialFolder::CommonAppData));
    case CSIDL_SYSTEM:
      return PastaSistema();
    default:
      return "";
  }
}

std::string PastaDadosComuns() { return PastaEspecial(CSIDL_COMMON_APPDATA); }

}  // namespace korva
