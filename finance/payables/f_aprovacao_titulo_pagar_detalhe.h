#pragma once
// TF_AprovacaoTituloPagarDetalhe ("Detalhes da Devolução"): what a goods return did before its
// refund is approved, read-only: the receivable it is settled against (its order, notes, number
// and agent) with the receivable's collection instructions, the returned items that carry a
// discount, and the agent's commission account of the order with its reversals. From it the
// receivable opens read-only in the receivables list's editor.
//
// The return order form opens it for the return being typed (mode 1):
//
//   MostraDetalhesDevolucao(sequencialTituloReceber, sequencialPedido);
#include "frame/forms/global_form.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/menus.h"
#include "platform/ui/pages.h"
#include "platform/ui/standard_controls.h"

namespace korva::finance {

class TF_AprovacaoTituloPagarDetalhe : public TF_Consult_Form {
  KORVA_COMPONENT(TF_AprovacaoTituloPagarDetalhe, TF_Consult_Form)

 public:
  explicit TF_AprovacaoTituloPagarDetalhe(TComponent* owner);

  // 0 after creation; 1 while the return order form shows the return being typed.
  int titulo_historico = 0;
  // The return's receivable and order, set by the caller before showing.
  double SequencialTituloReceber = 0;
  double SequencialPedido = 0;

  TDBText* DBText_Pedido;
  TDBText* DBText_NotaFiscal;
  TDBText* DBText_Titulo;
  TDBText* DBText_Agente;
  TPageControl* PageControl1;
  TTabSheet* TabInstrucoes;
  TTabSheet* TabItensDevolvidos;
  TTabSheet* TabContaCorrente;
  TDBGrid* DBGrid_Instrucao;
  TDBGrid* DBGrid_Comissao;
  TDBGrid* DBGrid_ContaCorrente;
  TLabel* Label_TotalValorBase;
  TLabel* Label_Comissao;
  TLabel* Label_ExtornoComissao;
  TSpeedButton* b_pedido;  // "&Pedido": disabled while a return is typed
  TPopupMenu* PopupDetalhe;
  TMenuItem* TituloReceber1;
  TMenuItem* Pedido1;

  data::Query Q_Detalhes;
  data::DataSource DS_Detalhes;
  data::Query Q_Instrucao;
  data::DataSource DS_Instrucao;
  data::Query Q_Comissao;
  data::DataSource DS_Comissao;
  data::Query Q_ContaCorrente;
  data::DataSource DS_ContaCorrente;

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  // Opens the receivable read-only in the receivables list's editor.
  void b_detalheClick(TObject* Sender);
};

// Shows the details of the return of order `sequencialPedido` settled against receivable
// `sequencialTituloReceber` (mode 1), modally, and releases the form.
void MostraDetalhesDevolucao(double sequencialTituloReceber, double sequencialPedido);

}  // namespace korva::finance
