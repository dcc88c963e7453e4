#pragma once
// Well-known folders as the screens ask for them: the system folder, the user's temporary
// folder, and the special folders the screens name by their Windows CSIDL numbers, mapped to
// the places the platform layer keeps for them.
#include <string>

namespace korva {

// CSIDL numbers the module uses.
constexpr int CSIDL_PERSONAL = 0x0005;
constexpr int CSIDL_APPDATA = 0x001A;
constexpr int CSIDL_LOCAL_APPDATA = 0x001C;
constexpr int CSIDL_COMMON_APPDATA = 0x0023;
constexpr int CSIDL_SYSTEM = 0x0025;

// The system's library folder, without a trailing separator.
std::string PastaSistema();
// The user's temporary folder, with a trailing separator.
std::string PastaTemporaria();
// The special folder's path without a trailing separator; "" for a number this platform does
// not map.
std::string PastaEspecial(int csidl);
// The folder of data shared by the station's users.
std::string PastaDadosComuns();

}  // namespace korva
