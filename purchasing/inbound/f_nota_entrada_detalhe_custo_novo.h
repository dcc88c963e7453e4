#pragma once
// TF_Nota_Entrada_Detalhe_Custo_Novo ("Detalhes Distribuição Financeira"): the record editor of
// one financial distribution line of an inbound invoice (korva_mat.nota_entrada_custo). It owns no
// data: its controls are bound to the detail's DS_DistribuicaoCusto and DS_Total_Custo and its
// MainTable is the detail's Q_DistribuicaoCusto. The commitment (in the unified chart of accounts
// an accounting account), the cost object and the account are checked as they are left; the
// detail checks the whole line before it is written. The detail creates it once.
#include <string>

#include "frame/bases/detail_grid2.h"
#include "frame/korva_queries.h"
#include "platform/data/query.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/standard_controls.h"

namespace korva::purchasing {

class TF_Nota_Entrada_Detalhe_Novo;

class TF_Nota_Entrada_Detalhe_Custo_Novo : public TF_DetailGrid2 {
  KORVA_COMPONENT(TF_Nota_Entrada_Detalhe_Custo_Novo, TF_DetailGrid2)

 public:
  TF_Nota_Entrada_Detalhe_Custo_Novo(TComponent* owner, TF_Nota_Entrada_Detalhe_Novo& detalhe);

  TGroupBox* GroupBox1;  // "Destino"
  TLabel* Label2;        // "Empenho" or "Conta Contábil"
  TDBEdit* DBEdit2;      // CODIGO_EMPENHO
  TSpeedButton* b_empenho;
  TDBText* DBTextEmpenho;  // DESCRICAO_EMPENHO
  TDBEdit* DBEdit1;      // CODIGO_OBJETO_CUSTO
  TSpeedButton* b_ObjetoCusto;
  TDBText* DBTextObjetoCusto;  // DESCRICAO_OBJETO_CUSTO
  TPanel* Panel1;        // the account row, hidden in the unified chart
  TDBEdit* DBEdit3;      // CONTA
  TSpeedButton* b_ContaContabil;
  TDBText* DBTextConta;  // DESCRICAO_CONTA_CONTABIL
  TPanel* Panel2;
  TDBEdit* DBEdit4;      // VALOR
  TDBText* DBTextDistribuido;  // "Distribuído R$ "
  TDBText* DBTextADistribuir;  // "A Distribuir R$ "
  // The account the line's commitment names (unified chart), left open for the checks before saving.
  data::Query Q_ContaContabil;

  int plano_contas_unificado = 0;
  // The field checks run only once a show has set it; a change clears it before opening.
  bool vchecaFormShow = false;
  double old_conta = 0, new_conta = 0;
  // The plain account-derivation statement.
  std::string v_ConsultaConta;

  void FormShow(TObject* Sender) override;
  void DBEdit2Enter(TObject* Sender);
  // The commitment: the account it gives, then whether it may be distributed.
  void DBEdit2Exit(TObject* Sender);
  void DBEdit1Exit(TObject* Sender);
  void DBEdit3Exit(TObject* Sender);
  void b_empenhoClick(TObject* Sender);
  void b_ObjetoCustoClick(TObject* Sender);
  void b_ContaContabilClick(TObject* Sender);
  // The line's account rule of the unified chart: the cost object the account fixes, allows or
  // forbids.
  void verifica_conta_contabil(double codigo_empenho);
  // The account of the commitment, the company and the line's cost object, into CONTA.
  void DerivaConta();

  // The parameters every statement of the line takes (those it names are bound).
  ParametrosSQL Parametros(bool escopoFilial = false) const;
  bool Unificado() const { return plano_contas_unificado == 1; }

 private:
  data::Query& Linha() const;
  bool AlteraEmpenho() const;
  TF_Nota_Entrada_Detalhe_Novo& detalhe_;
};

}  // namespace korva::purchasing
