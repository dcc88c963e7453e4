#pragma once
// TF_Titulo_Pagar_Detalhe_Custo ("Distribuição Financeira"): the record editor of one cost line of
// a payable, the current row of the payable editor's Q_Custo_Titulo_Pagar. It checks the empenho
// (under the unified chart of accounts, an accounting account) and the cost object against what
// the user may use, fills their descriptions, derives or locks the cost object from the account,
// and shows the account the line posts to.
#include "frame/bases/detail_grid2.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/standard_controls.h"

namespace korva::finance {

class TF_Titulo_Pagar_Detalhe;

class TF_Titulo_Pagar_Detalhe_Custo : public TF_DetailGrid2 {
  KORVA_COMPONENT(TF_Titulo_Pagar_Detalhe_Custo, TF_DetailGrid2)

 public:
  TF_Titulo_Pagar_Detalhe_Custo(TComponent* owner, TF_Titulo_Pagar_Detalhe& detalhe);
  ~TF_Titulo_Pagar_Detalhe_Custo() override;

  TLabel* Label_Distribuido;
  TLabel* Label_ADistribuir;
  TDBEdit* DBEdit1;  // VALOR
  TGroupBox* GroupBox_Destino;
  TDBEdit* DBEdit2;  // CODIGO_OBJETO_CUSTO
  TSpeedButton* b_objeto;
  TDBText* DBText_Objeto;
  TLabel* Label_Empenho;
  TDBEdit* DBEdit3;  // CODIGO_EMPENHO
  TSpeedButton* b_empenho;
  TDBText* DBText_Empenho;
  TLabel* L_Conta_Contabil;
  TDBMemo* DBMemo1;  // OBSERVACAO
  TPanel* Panelhistorico;
  TDBEdit* DBEdit4;  // CODIGO_HISTORICO
  TSpeedButton* btn_historico;
  TDBText* DBText_Historico;

  // The account behind an empenho under the unified chart.
  data::Query Q_ContaContabil;
  int plano_contas_unificado = 0;

  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void B_GravaClick(TObject* Sender) override;
  void verifica_conta_contabil(const Variant& codigo_empenho);
  void b_objetoClick(TObject* Sender);
  void DBEdit2Exit(TObject* Sender);
  void b_empenhoClick(TObject* Sender);
  void DBEdit3Exit(TObject* Sender);
  void btn_historicoClick(TObject* Sender);
  void DBEdit4Exit(TObject* Sender);

 private:
  data::Query& Linha() const;
  bool Unificado() const { return plano_contas_unificado == 1; }
  // The payable's company.
  Variant Empresa() const;
  void MostraTotais();
  void MostraContaContabil();

  TF_Titulo_Pagar_Detalhe& detalhe_;
};

}  // namespace korva::finance
