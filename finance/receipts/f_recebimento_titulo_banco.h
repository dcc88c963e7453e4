#pragma once
// TF_Recebimento_Titulo_Banco ("Recebimento Título"): a write-off by bank deposit. The titles are
// the receipt screen's work rows, each adjustable in the title adjustment dialog; OK writes one
// bank movement (the screen's Q_Movimento) for the whole deposit and one receipt row per title in
// korva_fin.recebimento_titulo, all in one transaction that a failure rolls back.
#include <string>

#include "frame/dialogs/filter.h"
#include "platform/data/query.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/edits.h"
#include "platform/ui/menus.h"
#include "platform/ui/standard_controls.h"

namespace korva::finance {

class TF_Recebimento_Titulo;
class TF_Recebimento_Titulo_Banco_Detalhe;

class TF_Recebimento_Titulo_Banco : public TFilter {
  KORVA_COMPONENT(TF_Recebimento_Titulo_Banco, TFilter)

 public:
  TF_Recebimento_Titulo_Banco(TComponent* owner, TF_Recebimento_Titulo& tela);
  ~TF_Recebimento_Titulo_Banco() override;

  // --- account ---
  TEdit* Edit3;  // account number
  TSpeedButton* b_conta;
  TLabel* LabelNomeConta;
  TLabel* LabelCodigoBanco;
  TLabel* LabelNomeBanco;
  TLabel* LabelCodigoAgencia;
  TLabel* LabelNomeAgencia;
  // --- movement ---
  TEdit* Edit5;  // bank history
  TSpeedButton* b_historico;
  TLabel* LabelHistorico;
  TEdit* Edit6;  // movement species
  TSpeedButton* b_especie;
  TEdit* Edit7;  // document
  TDateEdit* DateEdit1;
  TLabel* Label9;   // total of the deposit
  TLabel* Label14;  // the company's index
  // --- titles ---
  TDBGrid* DBGrid1;
  TButton* b_modifica;
  TButton* b_exclui;
  TPopupMenu* PopupMenu1;
  TMenuItem* Modifica1;
  TMenuItem* Exclui1;

  data::Query Q_Work_Recebimento;

  double seq_conta = 0;               // key of the validated account
  double seq_movimento_bancario = 0;  // drawn at show when the document is the movement key
  std::string operacao;               // "N": a new deposit

  TF_Recebimento_Titulo_Banco_Detalhe* Detalhe() const { return detalhe_; }

  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void Edit3Exit(TObject* Sender);
  void Edit5Exit(TObject* Sender);
  void Edit7Exit(TObject* Sender);
  void b_contaClick(TObject* Sender);
  void b_historicoClick(TObject* Sender);
  void b_especieClick(TObject* Sender);
  void b_modificaClick(TObject* Sender);
  void b_excluiClick(TObject* Sender);
  void B_OKClick(TObject* Sender) override;
  void B_CancelaClick(TObject* Sender) override;
  // Label9 := the sum of the titles' net values.
  void Total();

 private:
  // The active accounts the type and the screen's company allow (condition on conta_corrente C).
  std::string CondicaoConta() const;
  void Pesquisa(TEdit* edit, const std::string& sql, int resultado, bool palavra);
  void Escreve(TWinControl* campo, bool editavel);
  TF_Recebimento_Titulo& tela_;
  TF_Recebimento_Titulo_Banco_Detalhe* detalhe_ = nullptr;
  int gera_doc_sequencial_bancario_ = 0;
};

}  // namespace korva::finance
