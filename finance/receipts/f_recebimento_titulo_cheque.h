#pragma once
// TF_Recebimento_Titulo_Cheque ("Detalhes Recebimento"): a write-off by post-dated cheques. The
// titles are the receipt screen's work rows (adjustable one by one), the cheques its Q_Cheque_Pre,
// each saved to korva_fin.cheque_pre by the cheque editor. A receipt has several titles and one
// cheque, or one title and several cheques. OK, once the cheques pay exactly the titles, writes
// one cheque receipt per title linked to every cheque, in one transaction; Cancel removes the
// cheques saved during the dialog.
#include <string>

#include "frame/dialogs/filter.h"
#include "platform/data/query.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/edits.h"
#include "platform/ui/menus.h"
#include "platform/ui/standard_controls.h"

namespace korva::finance {

// A post-dated cheque (alias C of korva_fin.cheque_pre) that no receipt took yet.
inline constexpr const char* kChequeSemRecebimento =
    "NOT EXISTS (SELECT 1 FROM korva_fin.link_recebimento_cheque L WHERE L.SEQUENCIAL_CHEQUE_PRE = "
    "C.SEQUENCIAL_CHEQUE_PRE)";

class TF_Recebimento_Titulo;
class TF_Recebimento_Titulo_Banco_Detalhe;
class TF_Recebimento_Titulo_Cheque_Detalhe;

class TF_Recebimento_Titulo_Cheque : public TFilter {
  KORVA_COMPONENT(TF_Recebimento_Titulo_Cheque, TFilter)

 public:
  TF_Recebimento_Titulo_Cheque(TComponent* owner, TF_Recebimento_Titulo& tela);
  ~TF_Recebimento_Titulo_Cheque() override;

  // --- titles ---
  TDBGrid* DBGrid1;
  TButton* b_modifica;
  TButton* b_exclui;
  TPopupMenu* PopupTitulos;
  TMenuItem* Modifica1;
  TMenuItem* Exclui1;
  TDBText* DBText1;  // sum of the titles' net values
  // --- account ---
  TEdit* Edit3;
  TSpeedButton* b_conta;
  TLabel* LabelNomeConta;
  TLabel* LabelCodigoBanco;
  TLabel* LabelNomeBanco;
  TLabel* LabelCodigoAgencia;
  TLabel* LabelNomeAgencia;
  // --- cheques ---
  TDBGrid* DBGrid2;
  TButton* SpeedButton1;  // "Adiciona"
  TButton* SpeedButton2;  // "Modifica"
  TButton* SpeedButton3;  // "Exclui"
  TPopupMenu* PopupCheques;
  TMenuItem* Adiciona2;
  TMenuItem* Modifica2;
  TMenuItem* Exclui2;
  TLabel* lbTotalCheque;

  data::Query Q_Total;
  data::DataSource DS_Total;
  data::Query Q_Sequence;

  std::string operacao;        // "N" while a cheque is added, "A" while one is changed
  std::string operacao_cheque;  // "N": set by the screen

  TF_Recebimento_Titulo_Cheque_Detalhe* Detalhe() const { return detalhe_; }
  TF_Recebimento_Titulo_Banco_Detalhe* DetalheTitulo() const { return detalhe_titulo_; }

  void FormShow(TObject* Sender);
  // However the dialog is closed without its receipt written (Cancel, the window's close, a
  // receipt refused), the cheques it saved are deleted again.
  void FormClose(TObject* Sender, TCloseAction& Action);
  void Edit3Exit(TObject* Sender);
  void b_contaClick(TObject* Sender);
  void b_modificaClick(TObject* Sender);
  void b_excluiClick(TObject* Sender);
  void SpeedButton1Click(TObject* Sender);
  void SpeedButton2Click(TObject* Sender);
  void SpeedButton3Click(TObject* Sender);
  void B_OKClick(TObject* Sender) override;
  void B_CancelaClick(TObject* Sender) override;
  // Adiciona only while the receipt keeps to one side (several titles and one cheque, or one
  // title and several cheques).
  void RegraUmLado();
  // lbTotalCheque := the sum of the cheques' values.
  void TotalCheques();

 private:
  double Soma(data::DataSet& dataSet, const char* campo);
  // The receipt undone: its title rows leave the cache and its saved cheques the database.
  void DesfazRecebimento();
  TF_Recebimento_Titulo& tela_;
  // Set once OK has committed the receipt; once the close has undone it.
  bool recebido_ = false;
  bool desfeito_ = false;
  TF_Recebimento_Titulo_Banco_Detalhe* detalhe_titulo_ = nullptr;
  TF_Recebimento_Titulo_Cheque_Detalhe* detalhe_ = nullptr;
};

}  // namespace korva::finance
