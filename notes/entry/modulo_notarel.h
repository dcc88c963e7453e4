#pragma once
// Notarel's side of the module frame: its own list of module-wide objects and the entry of its
// issued-notes screen, which the library's exports call.
#include "frame/module_objects.h"

namespace korva::notes {

// F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5, F_PesquisaGlobalXE, F_Erro and
// DataModule_Library, in their order of creation and freeing.
const ModuleObjects& ObjetosModuloNotarel();

// Start-up with Notarel's list (InicializaModulo); runs once until LibExit.
void InicializaModuloNotarel();

// Creates the issued-notes screen through the application object (F_NotasFiscais) and shows it
// (ExibeFormulario): modal with the clock check and freed afterwards, or shown and left open.
void Ex_F_NotasFiscais(bool modal);

}  // namespace korva::notes
