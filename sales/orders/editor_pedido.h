#pragma once
// What the order list's header rules read of the order editor (TF_DigitacaoPedidoDetalhe) and
// the controls they put the focus on. The editor edits the list's header row; it implements this
// and hands itself to the list (PedidoCabecalho::editor) while it exists.
#include <string>

#include "platform/base/variant.h"

namespace korva {
class TWinControl;
}

namespace korva::sales {

class EditorPedido {
 public:
  virtual ~EditorPedido() = default;

  // --- controls a refused save points the user to (nullptr: the editor has none) ---
  virtual TWinControl* EdicaoCategoria() = 0;        // DBEdit3
  virtual TWinControl* EdicaoAgente() = 0;           // DBEdit1 (entity code of the agent)
  virtual TWinControl* EdicaoEquipeVenda() = 0;      // dbEquipeVenda
  virtual TWinControl* PaginasPedido() = 0;          // PageControl1
  virtual TWinControl* EdicaoEspecieCobranca() = 0;  // DBEdit11

  // --- state the rules read ---
  // pnlNumeroReservado is visible: the reserved note number is typed and checked.
  virtual bool NumeroReservadoVisivel() const = 0;
  // B_TabelaPreco is enabled: the price table must belong to the agent or the customer.
  virtual bool TabelaPrecoHabilitada() const = 0;
  // especie_pagamento_cliente: the collection species is checked against the customer rather
  // than the agent.
  virtual bool especie_pagamento_cliente() const = 0;
  // Discount maxima; 0 means no maximum.
  virtual double promocional_ate() const = 0;
  virtual double especial_ate() const = 0;
  virtual double financeiro_ate() const = 0;
  // SEQUENCIAL_LOCAL_ENTREGA of the delivery place chosen in DBLookupComboBox2 (the current row
  // of its Q_LocalEntrega); Null when the combo has no key.
  virtual Variant LocalEntregaEscolhido() const = 0;

  // --- what the fiscal rules read and show (an editor without these controls keeps the defaults) ---
  // The post comes from an item change.
  virtual bool modifica_item() const { return false; }
  // The category asks for a SEFAZ check of its customers.
  virtual bool ativaConsultaSEFAZ(double /*categoriaPedido*/) { return false; }
  // Categoria_OK := False (the SUFRAMA refusal).
  virtual void RecusaCategoria() {}
  // txtSituacaoConsultaSefaz shows the letter's text; btnHabilitaPedido follows the letter.
  virtual void MostraSituacaoSefaz(const std::string& /*letra*/) {}
  // tabRemessaContaOrdemPanelSituacaoSEFAZ shown or hidden.
  virtual void MostraRemessaInativaSefaz(bool /*visivel*/) {}
  // pnlNotaDevolucao is visible (the category asks for a return note) and its edit.
  virtual bool NotaDevolucaoVisivel() const { return false; }
  virtual TWinControl* EdicaoNotaDevolucao() { return nullptr; }
  // Ticks "Data Entrega" and gives its date edit the focus.
  virtual void PedeDataEntrega() {}
  // The export page is visible and the order has items (the port of an indirect export counts).
  virtual bool ExportacaoComItens() const { return false; }
  // The export page shows and its port edit takes the focus.
  virtual void PedePortoExportacao() {}
  // After a header post: the price-table number edit and its button are locked.
  virtual void BloqueiaTabelaPreco() {}
  // The "Data Entrega" check box is ticked.
  virtual bool DataEntregaMarcada() const { return false; }
  // The agent edit takes the focus; else the sales team, the agent/customer panel, the pages.
  virtual void FocaAgente() {}

  // --- the editor's limit checks ---
  virtual bool UltrapassouLimiteCredito(bool atualizaItem, double valorPendente) = 0;
  virtual bool UltrapassouLimitePedido(double valorPendente) = 0;
};

}  // namespace korva::sales
