#pragma once
// Files and folders in place of the Windows shell folders: the temporary folder, the special
// folders mapped to Linux places, the host executable's folder, folder trees, safe joining of a
// folder and a file name that came from data, and unique temporary file names. Folder results
// end with "/", as the original's folder functions end with a separator.
#include <string>

namespace korva::os {

// The user's temporary folder: "<TMPDIR or /tmp>/korva-<uid>/", created private to the user
// (mode 0700) on first use. The files the module writes there have names others can predict
// (an access key + ".pdf"), so they do not go into the shared /tmp itself.
std::string TempFolder();

enum class SpecialFolder {
  AppData,        // the user's application data: $XDG_DATA_HOME or ~/.local/share
  CommonAppData,  // data shared by the station's users: $KORVA_COMMON_APPDATA or /var/lib/korva
  Config,         // the user's configuration: $XDG_CONFIG_HOME or ~/.config
  Documents,      // ~/Documents
  System,         // the system's libraries: /usr/lib
};
std::string SpecialFolderPath(SpecialFolder folder);

// The folder of the running executable (from /proc/self/exe).
std::string HostExecutableFolder();

// Creates the folder and every missing parent; true when the folder exists afterwards.
bool ForceDirectories(const std::string& path);

// `folder` joined with a file name taken from data. Only a plain file name is accepted: a name
// that is empty, "." or "..", or that holds "/", "\" or a NUL byte raises Exception, so data can
// never point outside the folder.
std::string SafeJoin(const std::string& folder, const std::string& fileName);

// Creates a new empty file with a name no other file has, in `folder` (TempFolder() when
// empty), as prefix + random part + extension (extension with its dot, e.g. ".pdf"), and returns
// its path.
std::string UniqueTempFileName(const std::string& prefix = "korva", const std::string& extension = "",
                               const std::string& folder = "");

// Creates a new empty folder, private to the user, with a name no other folder has, in `folder`
// (TempFolder() when empty), as prefix + random part, and returns its path with its closing "/".
std::string UniqueTempFolder(const std::string& prefix = "korva", const std::string& folder = "");

// The folder with exactly one "/" at the end.
std::string IncludeTrailingSeparator(const std::string& folder);

}  // namespace korva::os
