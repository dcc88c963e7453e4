#pragma once
// The five item editors of the note detail and how they reach it. Each editor is a record
// editor (TF_DetailGrid5) of its own unit; the unit registers, as the library loads, a function
// that creates its editor for a note detail. The detail creates every registered editor when it
// is created (owner the application object), opens them from its item, discount and tax-line
// buttons and frees them when it is destroyed. An editor whose unit registered nothing stops its
// button with "Editor de … não disponível.".
//
// An editor's unit, for example the sales items':
//
//   void RegistraEditorFaturamento() {
//     RegistraEditorItensNota(TEditorItensNota::Faturamento, [](TF_NotasFiscaisDetalhe& detalhe) {
//       auto* editor = CreateOwned<TF_NotasFiscaisFaturamentoItensDetalhe>(ApplicationOwner(), detalhe);
//       return TEditorItensNotaCriado{editor, [editor](const std::string& operacao, const std::string& local,
//                                                      double valor) { editor->configurarDief(operacao, local, valor); },
//                                     nullptr};
//     });
//   }
//
// and exports/notarel/note_item_editors.cpp calls RegistraEditorFaturamento() as the library loads.
// The editor binds its controls to the detail's data source (detalhe.DS_Item_Saida); the detail
// hands it its data set with AlteraRegistro / NovoRegistro; while it is shown it reaches the
// detail's services through F_NotasFiscaisDetalhe, which is the detail being shown.
#include <functional>
#include <string>

#include "frame/bases/detail_grid5.h"

namespace korva::notes {

class TF_NotasFiscaisDetalhe;

// Which editor, by the data set it edits.
enum class TEditorItensNota {
  Faturamento,  // TF_NotasFiscaisFaturamentoItensDetalhe on Q_Item_Saida
  Avulsa,       // TF_NotasFiscaisAvulsasItensDetalhe on Q_Item_Servico
  Devolucao,    // TF_NotasFiscaisDevolucaoItensDetalhe on Q_Item_Devolucao
  Gado,         // TF_NotasFiscaisGadoItensDetalhe on Q_Item_Gado
  Tributacao,   // TF_NotasFiscaisTributacaoDetalhe on Q_Tributacao_Saida
};

// What the detail keeps of a created editor.
struct TEditorItensNotaCriado {
  // The editor form, owned by the application object; the detail frees it.
  TF_DetailGrid5* formulario = nullptr;
  // The editor's DIEF choice (sales, service and return editors): the detail calls it whenever
  // the ST value of the item row changes, also while the editor is hidden. Empty for the others.
  std::function<void(const std::string& p_operacao, const std::string& p_localOperacao, double p_valorImposto)>
      configurarDief;
  // The return editor's Gera_Estorno_Debito_Indevido_Devolucao, set before each opening.
  // Empty for the others.
  std::function<void(double valor)> geraEstornoDebitoIndevidoDevolucao;
};

using TCriaEditorItensNota = std::function<TEditorItensNotaCriado(TF_NotasFiscaisDetalhe& detalhe)>;

// Registers (or replaces) the creation of an editor.
void RegistraEditorItensNota(TEditorItensNota editor, TCriaEditorItensNota cria);
// Removes a registration (tests that register their own editor).
void RemoveEditorItensNota(TEditorItensNota editor);
// The registered creation; empty when none.
const TCriaEditorItensNota& CriacaoEditorItensNota(TEditorItensNota editor);
// The editor's name in the message of a missing editor ("Editor de itens de devolução").
const char* NomeEditorItensNota(TEditorItensNota editor);

}  // namespace korva::notes
