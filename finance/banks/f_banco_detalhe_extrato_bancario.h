#pragma once
// TF_Banco_Detalhe_Extrato_Bancario ("Banco Extrato Bancário"): one entry of a bank's statement
// history map: the text the bank's statement shows and the bank histories a credit (movement
// species of type 'C') and a debit (type 'D') with that text take.
#include "frame/bases/detail_grid2.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/standard_controls.h"

namespace korva::finance {

class TF_Banco_Detalhe;

class TF_Banco_Detalhe_Extrato_Bancario : public TF_DetailGrid2 {
  KORVA_COMPONENT(TF_Banco_Detalhe_Extrato_Bancario, TF_DetailGrid2)

 public:
  TF_Banco_Detalhe_Extrato_Bancario(TComponent* owner, TF_Banco_Detalhe& banco);

  TDBEdit* DBEditDescricao;      // "Descrição": HISTORICO_CORRESPONDENTE
  TDBEdit* DBEditCredito;        // "Histórico Bancário Crédito": CODIGO_HISTORICO_BANCARIO
  TSpeedButton* b_banco;
  TLabel* LabelDescricaoCredito;
  TDBEdit* DBEditDebito;         // "Histórico Bancário Débito": CODIGO_HISTORICO_BANCARIO_DEB
  TSpeedButton* b_bancoDeb;
  TLabel* LabelDescricaoDebito;
  TDBCheckBox* DBCheckBoxAtualiza;  // "Atualiza Extrato": ATUALIZA_EXTRATO
  TDBRadioGroup* rgFormaBusca;      // "Forma Busca": FORMA_BUSCA_HIST_BANCARIO

  void FormShow(TObject* Sender) override;
  void B_NovoClick(TObject* Sender) override;
  void DBEditCreditoExit(TObject* Sender);
  void DBEditDebitoExit(TObject* Sender);
  void b_bancoClick(TObject* Sender);
  void b_bancoDebClick(TObject* Sender);

 private:
  // Checks the history code of `campo` against the species type (`tipo` 'C' or 'D'), shows its
  // description or says why the code does not serve.
  void ValidaHistorico(TDBEdit* campo, TLabel* descricao, const std::string& tipo, const char* mensagemTipo);
  void PesquisaHistorico(TDBEdit* campo, const std::string& tipo);
  TF_Banco_Detalhe& banco_;
};

}  // namespace korva::finance
