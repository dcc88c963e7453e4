#pragma once
// The save of the XML import screen ("&Importar"): its checks, the inbound invoice's header row
// written in one transaction, and the hand-over of the committed invoice to the inbound-invoice
// screens, which close it.
//
// The save runs the steps that write the rest of the invoice (items, learned mappings, cost
// distribution, links, payables, related documents) in their place inside the transaction
// through TEtapasGravacaoV3. Every step must be attached: a save with a step missing writes
// nothing and says which steps are not available. The inbound-invoice detail receives the
// invoice through TEntregaNotaImportada.
#include <functional>
#include <string>

#include "purchasing/xml_import/f_nota_entrada_de_para_v3.h"

namespace korva::purchasing {

// Cleared before the commit of an import; set when closing the new invoice fails.
extern bool ImportadaComInconsistencia;

// The steps of the save written elsewhere, in the order the save runs them. Those taking a key
// receive the new invoice's SEQUENCIAL_NOTA_ENTRADA.
struct TEtapasGravacaoV3 {
  using Etapa = std::function<void(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela)>;
  using EtapaNota = std::function<void(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela, double nota)>;
  Etapa geraDistribuicao;            // completes the cost distribution and tests it against the items
  Etapa testeTotalTitulos;           // compares the titles with the document's total
  Etapa verificaOrdemCompraDireta;   // sets ordemCompraDireta from the linked orders
  EtapaNota vinculosAnimaisBoletins;  // animal-order and return-bulletin links
  EtapaNota codigosFornecedor;        // learned supplier product codes
  EtapaNota itens;                    // the items, with the tax-code mappings and CT-e parameters
  EtapaNota distribuicaoOrdens;       // cost-distribution rows and purchase-order links
  EtapaNota titulos;                  // payable titles
  EtapaNota documentosRelacionados;   // related documents
};
extern TEtapasGravacaoV3 EtapasGravacaoV3;

// The message that stops a save when steps of `etapas` are not attached: one line naming each
// missing step ("… não disponível."); empty when every step is there.
std::string EtapasGravacaoAusentes(const TEtapasGravacaoV3& etapas);

// What the save hands to the inbound-invoice detail (F_Nota_Entrada_Detalhe_Novo) about the
// invoice it wrote.
struct TEntregaNotaImportada {
  // Writes the detail's SequenceNotaEntradaImportacao.
  std::function<void(double nota)> SequenceNotaEntradaImportacao;
  // Sets the inbound screens' NotaImportada, just before the commit.
  std::function<void()> NotaImportada;
  // The detail's b_conferir_notaClick: closes the invoice its MainTable stands on. Missing: the
  // invoice stays open and the import reports it as imported with inconsistencies.
  std::function<void(TObject* Sender)> b_conferir_notaClick;
};
extern TEntregaNotaImportada EntregaNotaImportada;

// The save of `tela`, attached to its etapas.grava by its constructor.
void AnexaGravacaoImportacaoV3(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela);

}  // namespace korva::purchasing
