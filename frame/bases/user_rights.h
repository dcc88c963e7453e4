#pragma once
// The connected user's insert, update and delete rights in the session's current context, read
// from the session package on a query of its own (a failure propagates to the caller).
namespace korva {

struct DireitosUsuario {
  bool NO_Insert = false;
  bool NO_Update = false;
  bool NO_Delete = false;
};

// Runs "SELECT NVL(korva.pkg_korva.get_NO_INSERT,0) NO_INSERT, … from DUAL" on "Data_Base"; a
// column value of exactly 1 sets its flag, anything else clears it.
DireitosUsuario LeDireitosUsuario();

}  // namespace korva
