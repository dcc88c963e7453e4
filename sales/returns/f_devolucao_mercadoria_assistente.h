#pragma once
// TF_DevolucaoMercadoriaAssistente ("Assistente - Devolução Mercadoria"): the step-by-step wizard
// that finishes a customer's return of goods entered on the goods-return screen (the open return,
// finance/returns/devolucao_aberta.h). By the kind of return it updates the returned order and
// creates the return record, gives the open receivables a collection instruction, writes titles
// off, creates a payable to the client or a new receivable, creates a re-invoicing order with its
// load list and moves the returned order's expedited boxes to it.
//
// The wizard's parts: pages, routing, the reason and abatement-order pages, completion and
// cancellation (f_devolucao_mercadoria_assistente.cpp); the returned order's update and the
// instructions (devolucao_assistente_pedido.cpp); the write-off, the payable and the receivable
// (devolucao_assistente_titulos.cpp); the re-invoicing order record and the box moves
// (devolucao_assistente_refaturamento.cpp).
//
// No transaction is held while the wizard is open: each step, and each screen it opens in return
// mode, commits what it writes at once and records it as a piece of the return; "&Concluir" keeps
// the pieces, checked under the lock, and "&Cancelar" undoes them (devolucao_mercadoria.h).
#include <array>
#include <string>

#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/data/stored_proc.h"
#include "platform/data/update_sql.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/pages.h"
#include "platform/ui/standard_controls.h"

namespace korva::finance {
struct DevolucaoAberta;
}

namespace korva::sales {

class TF_DevolucaoMercadoriaAssistente : public TForm {
  KORVA_COMPONENT(TF_DevolucaoMercadoriaAssistente, TForm)

 public:
  explicit TF_DevolucaoMercadoriaAssistente(TComponent* owner);
  ~TF_DevolucaoMercadoriaAssistente() override;

  TPageControl* Notebook1;
  std::array<TTabSheet*, 12> Pagina{};
  // page 0: order update
  TSpeedButton* B_GerarPedido;
  TSpeedButton* SpeedButton25;  // "&Cancelar"
  TSpeedButton* SpeedButton1;   // "< &Voltar"
  TSpeedButton* SpeedButton2;   // "&Avançar >"
  // page 1: abatement instruction
  TSpeedButton* B_Instrucao;
  TSpeedButton* SpeedButton26;
  TSpeedButton* SpeedButton5;
  TSpeedButton* SpeedButton3;
  // page 2: integral instruction
  TSpeedButton* SpeedButton6;
  TSpeedButton* SpeedButton28;
  TSpeedButton* SpeedButton9;
  TSpeedButton* SpeedButton7;
  // page 3: write-off
  TSpeedButton* B_BaixaTitulo;
  TSpeedButton* SpeedButton29;
  TSpeedButton* SpeedButton12;
  TSpeedButton* SpeedButton10;
  // page 4: re-invoicing order
  TSpeedButton* b_Pedido;
  TSpeedButton* SpeedButton27;
  TSpeedButton* SpeedButton16;
  TSpeedButton* SpeedButton15;
  // page 5: instruction
  TSpeedButton* SpeedButton4;
  TSpeedButton* SpeedButton30;
  TSpeedButton* SpeedButton11;
  TSpeedButton* SpeedButton8;
  // page 6: reason
  TLabel* Label15;  // "Motivo"
  TCurrencyEdit* CurrencyEdit1;
  TSpeedButton* SpeedButton17;
  TLabel* Label16;
  TSpeedButton* SpeedButton21;
  TSpeedButton* SpeedButton13;
  TSpeedButton* SpeedButton14;
  // page 7: new receivable
  TSpeedButton* SpeedButton20;
  TSpeedButton* SpeedButton31;
  TSpeedButton* SpeedButton19;
  TSpeedButton* SpeedButton18;
  // page 8: box moves
  TSpeedButton* SpeedButton22;
  TSpeedButton* b_ExpManual;
  TSpeedButton* SpeedButton32;
  TSpeedButton* SpeedButton24;
  TSpeedButton* SpeedButton23;
  // page 9: classification
  TSpeedButton* SpeedButton33;
  TSpeedButton* SpeedButton37;
  TSpeedButton* SpeedButton36;
  TSpeedButton* SpeedButton35;
  TSpeedButton* SpeedButton34;
  // page 10: abatement order
  TCurrencyEdit* CurrencyEdit2;
  TSpeedButton* SpeedButton38;
  TSpeedButton* SpeedButton41;
  TSpeedButton* SpeedButton40;
  TSpeedButton* SpeedButton39;
  // page 11: instruction or payable
  TRadioGroup* cxRadioGroup1;
  TSpeedButton* SpeedButton44;
  TSpeedButton* SpeedButton43;
  TSpeedButton* SpeedButton42;

  data::Query Q_Pedido{"Data_Base"};
  data::DataSource DS_Pedido;
  data::UpdateSql UPD_Pedido;
  data::Query I_OcorrenciaPedido{"Data_Base"};
  data::StoredProc StoredProc1{"Data_Base"};
  data::Query Q_ValidaPedido{"Data_Base"};
  data::Query Q_PedidoAgrupado{"Data_Base"};
  data::Query Q_Verifica_Categoria{"Data_Base"};

  int v_controla_numeracao_pedido = 0;
  double pedido = 0;
  double sequencial_pedido_abatimento = 0;
  bool titulo_devolucao = false;
  bool atualiza_item = false;
  double gerou_titulo = 0;
  std::string tipo_devolucao;

  // --- pages and routing ---
  void FormShow(TObject* Sender);
  void CurrencyEdit1Exit(TObject* Sender);
  void CurrencyEdit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void SpeedButton17Click(TObject* Sender);
  void SpeedButton21Click(TObject* Sender);
  void SpeedButton13Click(TObject* Sender);  // page 6 "&Cancelar": no question
  void SpeedButton14Click(TObject* Sender);  // page 6 "&Avançar>"
  void CurrencyEdit2Exit(TObject* Sender);
  void CurrencyEdit2KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void SpeedButton38Click(TObject* Sender);
  void SpeedButton39Click(TObject* Sender);  // page 10 "&Avançar >"
  void SpeedButton40Click(TObject* Sender);  // page 10 "< &Voltar"
  void SpeedButton1Click(TObject* Sender);   // page 0 "< &Voltar"
  void SpeedButton2Click(TObject* Sender);   // page 0 "&Avançar >"
  void SpeedButton3Click(TObject* Sender);   // page 1 right button
  void SpeedButton5Click(TObject* Sender);   // "< &Voltar" of pages 1, 5 and 9
  void SpeedButton9Click(TObject* Sender);   // page 2 "< &Voltar"
  void SpeedButton7Click(TObject* Sender);   // page 2 "&Avançar >"
  void SpeedButton12Click(TObject* Sender);  // page 3 "< &Voltar"
  void SpeedButton16Click(TObject* Sender);  // page 4 "< &Voltar"
  void SpeedButton15Click(TObject* Sender);  // page 4 "&Avançar >"
  void SpeedButton8Click(TObject* Sender);   // page 5 right button
  void SpeedButton19Click(TObject* Sender);  // page 7 "< &Voltar"
  void SpeedButton24Click(TObject* Sender);  // page 8 "< &Voltar"
  void SpeedButton23Click(TObject* Sender);  // page 8 "&Avançar >"
  void SpeedButton43Click(TObject* Sender);  // page 11 "< &Voltar"
  void SpeedButton42Click(TObject* Sender);  // page 11 "&Avançar >"
  void ConcluirClick(TObject* Sender);       // "&Concluir" of pages 3, 7 and 9
  void CancelarClick(TObject* Sender);       // every "&Cancelar" but page 6's
  // Concluir: the open return is concluded and the wizard closes.
  void Concluir();

  // --- returned order and instructions (devolucao_assistente_pedido.cpp) ---
  void B_GerarPedidoClick(TObject* Sender);
  void B_InstrucaoClick(TObject* Sender);
  void SpeedButton6Click(TObject* Sender);
  // The return type letter sent to the database: "Q", "B", "R", "O" or "D".
  std::string LetraTipoDevolucao() const;
  // The order whose titles an instruction lists: the abatement order, the distributing order or
  // the returned order.
  double PedidoTitulosInstrucao();
  // The instruction code a page's "&Instrução" presets (Null: none).
  Variant CodigoInstrucao() const;

  // --- titles (devolucao_assistente_titulos.cpp) ---
  void B_BaixaTituloClick(TObject* Sender);
  void SpeedButton37Click(TObject* Sender);  // page 9 "&Título Pagar"
  void SpeedButton20Click(TObject* Sender);  // page 7 "&Título a Receber"
  // The payable to the client, tied to the return; the key of the payable kept, 0 when none.
  double GeraTituloPagar();

  // --- re-invoicing order and box moves (devolucao_assistente_refaturamento.cpp) ---
  void b_PedidoClick(TObject* Sender);
  void Q_PedidoAfterInsert(data::DataSet& DataSet);
  void Q_PedidoBeforePost(data::DataSet& DataSet);
  void SpeedButton22Click(TObject* Sender);
  void b_ExpManualClick(TObject* Sender);

  finance::DevolucaoAberta& Devolucao() const;

 private:
  TSpeedButton* Botao(int pagina, const std::string& nome, const std::string& caption);
  TSpeedButton* Navegacao(int pagina, const std::string& nome, const std::string& caption);
  void VaiPara(int pagina);
  void MontaPaginas();
  void MontaDados();
  // The order record, its update object, the event insert, the return procedure and the
  // distribution lookup.
  void MontaDadosPedido();
  // Page 0's "&Avançar >" for kind 7: the payable, then "&Concluir".
  void TituloPagarPagina0();
  // Page 11's "&Avançar >" with "Título a Pagar".
  void TituloPagarPagina11();
};

extern TF_DevolucaoMercadoriaAssistente* F_DevolucaoMercadoriaAssistente;

}  // namespace korva::sales
