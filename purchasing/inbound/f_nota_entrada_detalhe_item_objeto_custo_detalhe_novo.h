#pragma once
// TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo ("Detalhes da Distribuição Financeira"):
// the record editor of one line of an inbound item's financial distribution. It owns no data: its
// controls are bound to the item form's DS_Objeto_Custo_Empenho and its MainTable is the item
// form's Q_Objeto_Custo_Empenho. The line's commitment (an accounting account in the unified
// chart), cost object, asset, fuel and service order are checked as they are left; the item form
// checks the whole line before it is written. The item form creates it once and keeps it.
#include <string>

#include "frame/bases/detail_grid2.h"
#include "frame/korva_queries.h"
#include "platform/data/query.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/standard_controls.h"

namespace korva::purchasing {

class TF_Nota_Entrada_Detalhe_Novo;
class TF_Nota_Entrada_Detalhe_Item_Novo;

class TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo : public TF_DetailGrid2 {
  KORVA_COMPONENT(TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo, TF_DetailGrid2)

 public:
  TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo(TComponent* owner, TF_Nota_Entrada_Detalhe_Item_Novo& item,
                                                         TF_Nota_Entrada_Detalhe_Novo& detalhe);

  TPanel* Panel2;
  TDBEdit* DBEdit3;  // VALOR
  TDBText* DBTextDistribuido;   // "Distribuído R$ "
  TDBText* DBTextADistribuir;   // "A Distribuir R$ "
  TGroupBox* GroupBox1;  // "Destino"
  TLabel* Label2;        // "Conta Contábil"
  TDBEdit* DBEdit2;      // CODIGO_EMPENHO
  TSpeedButton* b_empenho;
  TDBText* DBText2;      // DESCRICAO_EMPENHO
  TLabel* Label6;        // "Bem"
  TDBEdit* DBEdit4;      // CODIGO_BEM
  TSpeedButton* b_equipamento;
  TDBText* DBText5;      // DESCRICAO_BEM
  TLabel* Label1;        // "Objeto Custo"
  TDBEdit* DBEdit1;      // CODIGO_OBJETO_CUSTO
  TSpeedButton* b_objeto_custo;
  TDBText* DBText1;      // DESCRICAO_OBJETO_CUSTO
  TGroupBox* gpbFrotas;  // "Frotas"
  TDBEdit* edtQuantidadeComb;  // QUANTIDADE_COMBUSTIVEL
  TDBEdit* edtKMAtual;         // KM_ATUAL
  TGroupBox* grpManutencaoIndustrial;  // "Manutenção Industrial"
  TDBEdit* DBEditQTOS;                 // QUANTIDADE_OS_MANUTENCAO
  TDBEdit* DBEditNROS;                 // NUM_OS_MANUTENCAO_INDUSTRIAL
  TSpeedButton* b_pesquisaOrdemServicoFrotas;
  TDBText* DBTextDescOS;               // DESC_ORDEM_SERVICO
  TGroupBox* gpOrdemServicoFrotas;     // "Ordem de Serviço Frotas"
  TDBEdit* DBEdit5;                    // QUANTIDADE_OS_MANUTENCAO
  TDBEdit* DBEdit6;                    // NUM_OS_FROTAS
  TSpeedButton* b_OrdemServicoFrotas;
  TDBText* DBText6;                    // DESC_ORDEM_SERVICO

  // The invoice's category: whether each line needs an asset, and the service order it demands.
  data::Query Q_INFORMAR_EQUIPAMENTO;
  // An asset's cost object.
  data::Query Q_ObjCusto;
  // The account a commitment names in the unified chart, left open for the item form's checks.
  data::Query Q_ContaContabil;
  int plano_contas_unificado = 0;

  void FormShow(TObject* Sender) override;
  void B_NovoClick(TObject* Sender) override;
  // Reopens the item form's totals.
  void Atualiza_Valores();
  // The unified chart's account rule: the cost object the commitment's account fixes, allows or
  // forbids.
  void verifica_conta_contabil(double codigo_empenho);
  // What the item form's check before saving asks of the open account.
  bool ObjetoCustoPermitido(double codigoObjetoCusto) const;
  bool ContaContabilValida(double codigoEmpenho) const;

  void b_empenhoClick(TObject* Sender);
  void DBEdit2Exit(TObject* Sender);
  void b_objeto_custoClick(TObject* Sender);
  void DBEdit1Exit(TObject* Sender);
  void b_equipamentoClick(TObject* Sender);
  void DBEdit4Exit(TObject* Sender);
  void b_pesquisaOrdemServicoFrotasClick(TObject* Sender);
  void DBEditNROSExit(TObject* Sender);
  void b_OrdemServicoFrotasClick(TObject* Sender);
  void DBEdit6Exit(TObject* Sender);

 private:
  data::Query& Linha() const;
  ParametrosSQL Parametros() const;
  bool AplicacaoDireta() const;
  bool Unificado() const { return plano_contas_unificado == 1; }
  // The commitments the line may take, in the case the item is in; `exato` for the exit check.
  std::string Empenhos(const std::string& colunas, bool exato) const;
  std::string ObjetosCusto(const std::string& colunas) const;
  void TravaObjetoCusto(bool travado);
  void HabilitaCampos(bool habilita);
  TF_Nota_Entrada_Detalhe_Item_Novo& item_;
  TF_Nota_Entrada_Detalhe_Novo& detalhe_;
};

}  // namespace korva::purchasing
