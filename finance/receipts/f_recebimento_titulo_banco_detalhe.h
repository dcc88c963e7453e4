#pragma once
// TF_Recebimento_Titulo_Banco_Detalhe ("Detalhes Recebimento Título"): the adjustment of one title
// being received, on the receipt screen's work rows (Q_Recebimento_Titulo). The clerk types the
// gross or the net value (the other follows from the two additions and two discounts) and the
// accounting account of each addition and discount. Grava saves the row through the work rows'
// statements (the screen's posting hook turns the account numbers into keys) and ends with Tag 1;
// Sair ends with Tag 0. In return mode nothing is saved here: the confirmed row is kept for the
// goods-return flow.
#include "frame/bases/detail_grid2.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/lists.h"
#include "platform/ui/standard_controls.h"

namespace korva::finance {

class TF_Recebimento_Titulo;

class TF_Recebimento_Titulo_Banco_Detalhe : public TF_DetailGrid2 {
  KORVA_COMPONENT(TF_Recebimento_Titulo_Banco_Detalhe, TF_DetailGrid2)

 public:
  TF_Recebimento_Titulo_Banco_Detalhe(TComponent* owner, TF_Recebimento_Titulo& tela);

  // Read-only facts of the title.
  TDBEdit* DBEdit2;   // "Espécie"
  TDBEdit* DBEdit3;   // "Título"
  TDBEdit* DBEdit4;   // "Vencimento"
  TDBEdit* DBEdit5;   // "Valor"
  TDBEdit* DBEdit15;  // "Valor em Aberto"
  // The values.
  TRadioButton* Radio_Bruto;    // "&Bruto"
  TRadioButton* Radio_Liquido;  // "&Líquido"
  TDBEdit* DBEdit1;   // VALOR_BRUTO
  TDBEdit* DBEdit6;   // VALOR_LIQUIDO
  TDBEdit* DBEdit7;   // ACRESCIMO1
  TDBEdit* DBEdit8;   // ACRESCIMO2
  TDBEdit* DBEdit9;   // DESCONTO1
  TDBEdit* DBEdit10;  // DESCONTO2
  // The accounting account numbers with their pickers and descriptions.
  TDBEdit* DBEdit11;  // CONTA_CA1
  TDBEdit* DBEdit12;  // CONTA_CA2
  TDBEdit* DBEdit13;  // CONTA_CD1
  TDBEdit* DBEdit14;  // CONTA_CD2
  TSpeedButton* b_ca1;
  TSpeedButton* b_ca2;
  TSpeedButton* b_cd1;
  TSpeedButton* b_cd2;
  TLabel* Label_CA1;
  TLabel* Label_CA2;
  TLabel* Label_CD1;
  TLabel* Label_CD2;
  TDBEdit* AdrockDBDateTimeEdit1;  // DATA, disabled unless the caller enables it
  TDBMemo* DBMemo1;                // OBSERVACAO

  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void Grava() override;
  void B_SairClick(TObject* Sender) override;
  void Radio_BrutoClick(TObject* Sender);
  void Radio_LiquidoClick(TObject* Sender);
  // Recomputes the value that is not typed from the other one and the additions and discounts.
  void Atualiza_Valor();
  // The description of an account number of the screen's company (or the companies it is a
  // branch of).
  void ContaExit(TDBEdit* edit, TLabel* descricao);

 private:
  TDBEdit* Campo(const std::string& name, const std::string& field);
  void Conta(TDBEdit*& edit, TSpeedButton*& botao, TLabel*& descricao, const std::string& editName,
             const std::string& buttonName, const std::string& labelName, const std::string& field);
  void PesquisaConta(TDBEdit* edit);
  // Enables a value or account field (with its picker) after a company permission.
  static void Permite(TWinControl* campo, bool permitido);
  data::DataSet& Linha() const;
  TF_Recebimento_Titulo& tela_;
};

}  // namespace korva::finance
