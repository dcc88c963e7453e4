// The issued-notes item editors, registered with the note detail as the library loads.
#include "notes/itens/registro_editores_itens.h"

namespace {

const bool kEditoresItensRegistrados = [] {
  korva::notes::RegistraEditorFaturamento();
  korva::notes::RegistraEditorTributacao();
  korva::notes::RegistraEditorGado();
  korva::notes::RegistraEditorDevolucao();
  korva::notes::RegistraEditorAvulsa();
  return true;
}();

}  // namespace
