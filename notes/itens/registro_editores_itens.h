#pragma once
// The item editors of this folder registered with the note detail (notes/detalhe/
// editores_itens_nota.h): each note detail then creates its own sales-item, service-item,
// return-item, cattle-item and tax-line editors. The library registers them as it loads; tests
// register them where they need them.
namespace korva::notes {

void RegistraEditorFaturamento();
void RegistraEditorTributacao();
void RegistraEditorGado();
void RegistraEditorDevolucao();
void RegistraEditorAvulsa();

}  // namespace korva::notes
