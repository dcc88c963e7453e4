#pragma once
// The calling convention between the host and a module library: the signatures of the entry
// points every library exports, shared by the libraries and korva-host.

#define KORVA_EXPORT extern "C" __attribute__((visibility("default")))

namespace korva {

// DBSync(unused, host database handle, unused): the handle is the host's open sqlite3*.
using DBSyncProc = void (*)(void* unused1, void* hostHandle, void* unused2);
using LibExitProc = void (*)();
// A screen entry point: (unused, modal).
using ScreenEntryProc = void (*)(void* unused, bool modal);

}  // namespace korva
