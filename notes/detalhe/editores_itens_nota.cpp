/*
 * Keeps one creation function per item editor in a table indexed by the enum value. Units write
 * their slots by registering, and the note detail reads them while it is constructed.
 */
#include "notes/detalhe/editores_itens_nota.h"

#include <array>

namespace korva::notes {

namespace {

// Must equal the number of TEditorItensNota values, because Indice does no range check.
constexpr int kEditores = 5;

// Being static inside the function, the table is built on first use, so units can register during
// static initialization in any order.
std::array<TCriaEditorItensNota, kEditores>& Registro() {
  static std::array<TCriaEditorItensNota, kEditores> registro;
  return registro;
}

size_t Indice(TEditorItensNota editor) { return static_cast<size_t>(editor); }

}  // namespace

void RegistraEditorItensNota(TEditorItensNota editor, TCriaEditorItensNota cria) {
  Registro()[Indice(editor)] = std::move(cria);
}

void RemoveEditorItensNota(TEditorItensNota editor) { Registro()[Indice(editor)] = nullptr; }

const TCriaEditorItensNota& CriacaoEditorItensNota(TEditorItensNota editor) { return Registro()[Indice(editor)]; }

const char* NomeEditorItensNota(TEditorItensNota editor) {
  switch (editor) {
    case TEditorItensNota::Faturamento: return "Editor de itens de nota de faturamento";
    case TEditorItensNota::Avulsa: return "Editor de itens de nota avulsa e de serviço";
    case TEditorItensNota::Devolucao: return "Editor de itens de devolução";
    case TEditorItensNota::Gado: return "Editor de itens de gado";
    case TEditorItensNota::Tributacao: return "Editor de tributação de impostos";
  }
  return "Editor de itens";
}

}  // namespace korva::notes
