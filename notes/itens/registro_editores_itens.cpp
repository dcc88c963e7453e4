/*
 * Registers one factory per kind of item editor with the note detail. Each factory receives the
 * detail form, creates the matching editor for it and hands it back in a TEditorItensNotaCriado.
 * Where an editor offers more than the form itself, the result also carries callbacks, through
 * which the detail can reach it without knowing its concrete class. Nothing is created at
 * registration; that happens when a factory runs.
 */
#include "notes/itens/registro_editores_itens.h"

#include "notes/detalhe/editores_itens_nota.h"
#include "notes/itens/f_notas_fiscais_avulsas_itens_detalhe.h"
#include "notes/itens/f_notas_fiscais_devolucao_itens_detalhe.h"
#include "notes/itens/f_notas_fiscais_faturamento_itens_detalhe.h"
#include "notes/itens/f_notas_fiscais_gado_itens_detalhe.h"
#include "notes/itens/f_notas_fiscais_tributacao_detalhe.h"

namespace korva::notes {

void RegistraEditorFaturamento() {
  RegistraEditorItensNota(TEditorItensNota::Faturamento, [](TF_NotasFiscaisDetalhe& detalhe) {
    // The form is created with ApplicationOwner() as owner; the detail is only handed to it. The
    // callbacks below hold a plain pointer, which does not keep the form alive, so they must not
    // be called once it is destroyed.
    auto* editor = CreateOwned<TF_NotasFiscaisFaturamentoItensDetalhe>(ApplicationOwner(), detalhe);
    TEditorItensNotaCriado criado;
    criado.formulario = editor;
    // The detail keeps the editor's DIEF choice current as the item's ST values change.
    criado.configurarDief = [editor](const std::string& operacao, const std::string& local, double valor) {
      editor->configurarDief(operacao, local, valor);
    };
    return criado;
  });
}

void RegistraEditorTributacao() {
  RegistraEditorItensNota(TEditorItensNota::Tributacao, [](TF_NotasFiscaisDetalhe& detalhe) {
    TEditorItensNotaCriado criado;
    // Only the form is filled in: this editor supplies no DIEF callback, so a caller cannot count
    // on one for each kind.
    criado.formulario = CreateOwned<TF_NotasFiscaisTributacaoDetalhe>(ApplicationOwner(), detalhe);
    return criado;
  });
}

void RegistraEditorGado() {
  RegistraEditorItensNota(TEditorItensNota::Gado, [](TF_NotasFiscaisDetalhe& detalhe) {
    TEditorItensNotaCriado criado;
    criado.formulario = CreateOwned<TF_NotasFiscaisGadoItensDetalhe>(ApplicationOwner(), detalhe);
    return criado;
  });
}

void RegistraEditorAvulsa() {
  RegistraEditorItensNota(TEditorItensNota::Avulsa, [](TF_NotasFiscaisDetalhe& detalhe) {
    auto* editor = CreateOwned<TF_NotasFiscaisAvulsasItensDetalhe>(ApplicationOwner(), detalhe);
    TEditorItensNotaCriado criado;
    criado.formulario = editor;
    // The pointer is captured by value because the local variable is gone once the factory
    // returns; a reference would dangle.
    criado.configurarDief = [editor](const std::string& operacao, const std::string& local, double valor) {
      editor->configurarDief(operacao, local, valor);
    };
    return criado;
  });
}

void RegistraEditorDevolucao() {
  RegistraEditorItensNota(TEditorItensNota::Devolucao, [](TF_NotasFiscaisDetalhe& detalhe) {
    auto* editor = CreateOwned<TF_NotasFiscaisDevolucaoItensDetalhe>(ApplicationOwner(), detalhe);
    TEditorItensNotaCriado criado;
    criado.formulario = editor;
    criado.configurarDief = [editor](const std::string& operacao, const std::string& local, double valor) {
      editor->configurarDief(operacao, local, valor);
    };
    // Of the five factories only this one sets this callback. It just assigns the amount to the
    // return editor, so the caller decides when the figure is current.
    criado.geraEstornoDebitoIndevidoDevolucao = [editor](double valor) {
      editor->Gera_Estorno_Debito_Indevido_Devolucao = valor;
    };
    return criado;
  });
}

}  // namespace korva::notes
