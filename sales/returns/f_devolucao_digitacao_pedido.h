#pragma once
// TF_DevolucaoDigitacaoPedido ("Digitação Pedido"): the order editor of the goods-return wizard.
// It has no order data set of its own: every header control is bound to the wizard's Q_Pedido,
// whose insert defaults and posting rules are the wizard's. The user completes the header, copies
// the returned products into the order ("&Adiciona Itens"), may split a product into its
// composition, prices the items, and on leaving an order saved with "&Grava" receives a load list
// of its own; an order left empty or with zero prices is removed.
//
// The form's parts: controls and showing (f_devolucao_digitacao_pedido.cpp); the header fields'
// checks, the discount tab and the pickers (devolucao_digitacao_pedido_cabecalho.cpp); the items,
// the price checks, saving and closing (devolucao_digitacao_pedido_itens.cpp).
//
//   auto entrada = CreateForm<TF_DevolucaoDigitacaoPedido>(assistente);
//   entrada->NovoRegistro(assistente.Q_Pedido);
#include <string>

#include "frame/bases/detail_grid2.h"
#include "frame/search/wrapped_search_dialog.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/data/update_sql.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/edits.h"
#include "platform/ui/pages.h"
#include "platform/ui/standard_controls.h"

namespace korva::sales {

class TF_DevolucaoMercadoriaAssistente;

class TF_DevolucaoDigitacaoPedido : public TF_DetailGrid2 {
  KORVA_COMPONENT(TF_DevolucaoDigitacaoPedido, TF_DetailGrid2)

 public:
  TF_DevolucaoDigitacaoPedido(TComponent* owner, TF_DevolucaoMercadoriaAssistente& assistente);
  ~TF_DevolucaoDigitacaoPedido() override;

  // --- header ---
  TPanel* PanelSuperior;
  TLabel* LabelPedido;
  TDBText* DBTextNumero;  // NUMERO_PEDIDO
  TDBEdit* DBEdit2;       // "Empresa"
  TSpeedButton* SpeedButton1;
  TDBText* DBTextEmpresa;
  TPanel* Panel_RegiaoVenda;
  TDBEdit* DBEdit7;  // "Região de Venda"
  TSpeedButton* SpeedButton2;
  TDBText* DBTextRegiao;
  TDBText* DBTextData;  // "Data"
  TCheckBox* CheckBox1;  // "Data Entrega"
  TDBEdit* AdrockDBDateTimeEdit1;
  TPanel* Panel_EquipeVenda;
  TDBEdit* dbEquipeVenda;
  TSpeedButton* b_EquipeVenda;
  TDBText* DBTextEquipe;
  TDBEdit* DBEdit1;  // "Agente"
  TSpeedButton* b_representante;
  TDBText* DBTextAgente;
  TDBEdit* DBEdit4;  // "Cliente"
  TSpeedButton* b_Cliente;
  TDBText* DBTextCliente;
  TPanel* Panel_Secao;
  TDBEdit* DBEdit9;  // "Seção"
  TSpeedButton* b_secao;
  TDBText* DBTextSecao;
  TDBEdit* DBEdit3;  // "Categoria"
  TSpeedButton* B_Categoria;
  TDBText* DBTextCategoria;
  TDBEdit* DBEdit5;  // "Tabela Preço"
  TSpeedButton* B_TabelaPreco;
  TDBText* DBTextTabela;
  TDBEdit* DBEdit6;  // "Condição Pagamento"
  TSpeedButton* B_CondicaoPagamento;
  TDBText* DBTextCondicao;
  TDBEdit* DBEdit11;  // "Espécie Pagamento"
  TSpeedButton* B_EspeciePagamento;
  TDBText* DBTextEspecie;
  TGroupBox* GroupBoxSituacao;  // "Situação do Cliente "
  TLabel* LabelSituacao;
  TLabel* LabelLimitePedido;
  TLabel* LabelLimiteCredito;
  TLabel* LabelDebito;
  TLabel* LabelSaldo;
  TSpeedButton* B_Devolucao;  // "&Devolução", shown for Historico_Pedido 1 only
  // "&Devolução": the refund approval detail of the return's receivable and this order.
  void b_devolucaoClick(TObject* Sender);

  // --- tabs ---
  TPageControl* PageControl1;
  TTabSheet* TabProdutos;     // "&Produtos"
  TTabSheet* TabObservacoes;  // "&Observações"
  TTabSheet* TabDescontos;    // "Descontos"
  TDBGrid* DBGrid1;
  TSpeedButton* SpeedButton4;  // deletes the current item
  TSpeedButton* b_adiciona;    // "&Adiciona Itens"
  TSpeedButton* b_Composicao;  // "&Composição"
  TLabel* LabelValorTotal;     // "Valor Total Pedido"
  TLabel* LabelPesoTotal;      // "Peso Total Pedido"
  TDBMemo* MemoFaturamento;    // "Obs. Faturamento"
  TDBMemo* MemoExpedicao;      // "Obs. Expedição"
  TMemo* Memo1;                // "Obs. Romaneio"
  TDBEdit* DescontoPromocional;
  TDBEdit* DescontoEspecial;
  TDBEdit* DescontoFinanceiro;
  TLabel* LabelDescontoPromocional;
  TLabel* LabelDescontoEspecial;
  TLabel* LabelDescontoFinanceiro;

  // --- data ---
  data::Query Q_Item_Pedido{"Data_Base"};
  data::UpdateSql UpdQ_Item_Pedido;
  data::DataSource DS_Item_Pedido;
  data::Query Q_Peso{"Data_Base"};
  data::Query Q_Cliente{"Data_Base"};
  data::Query Q_Entidade{"Data_Base"};
  data::Query Q_Credito_Cliente{"Data_Base"};
  data::Query Q_VerificaPermissao{"Data_Base"};

  // --- public fields ---
  bool efetivado = false;
  int Historico_Pedido = 0;
  int vFiltroCategoriaVenda = 0;
  std::string vFiltro_digitacao_pedido;
  int tabela_preco_descentralizada = 0;
  int LimiteItensPedido = 0;
  int sequencial_linha = 0;
  bool especie_pagamento_cliente = false;
  bool sair = false;
  bool vRepresentanteDigitando = false;
  double vCodigoRepresentanteConectado = 0;
  std::string vTipoRepresentante;

  // VISUALIZAR_PEDIDOS of the session user (0 when the user has no staff row).
  int VisualizarPedidos() const;

  // --- showing (f_devolucao_digitacao_pedido.cpp) ---
  void FormShow(TObject* Sender) override;
  void CheckBox1Click(TObject* Sender);

  // --- header (devolucao_digitacao_pedido_cabecalho.cpp) ---
  void DBEdit2Exit(TObject* Sender);
  void DBEdit7Exit(TObject* Sender);
  void DBEdit1Exit(TObject* Sender);
  void DBEdit4Exit(TObject* Sender);
  void DBEdit3Exit(TObject* Sender);
  void DBEdit5Exit(TObject* Sender);
  void DBEdit6Exit(TObject* Sender);
  void DBEdit11Exit(TObject* Sender);
  void DBEdit9Exit(TObject* Sender);
  void dbEquipeVendaExit(TObject* Sender);
  void Q_ClienteAfterOpen(data::DataSet& DataSet);
  // Shows or hides the "Descontos" tab and its percentages by the agent's and client's rights.
  void ConfiguraDescontos();
  void AbreSituacaoCliente();
  void SpeedButton1Click(TObject* Sender);
  void SpeedButton2Click(TObject* Sender);
  void b_EquipeVendaClick(TObject* Sender);
  void b_representanteClick(TObject* Sender);
  void b_ClienteClick(TObject* Sender);
  void B_CategoriaClick(TObject* Sender);
  void B_TabelaPrecoClick(TObject* Sender);
  void B_CondicaoPagamentoClick(TObject* Sender);
  void B_EspeciePagamentoClick(TObject* Sender);
  void b_secaoClick(TObject* Sender);

  // --- items, save, close (devolucao_digitacao_pedido_itens.cpp) ---
  void b_adicionaClick(TObject* Sender);
  void b_ComposicaoClick(TObject* Sender);
  void SpeedButton4Click(TObject* Sender);
  void B_GravaClick(TObject* Sender) override;
  void B_NovoClick(TObject* Sender) override;
  void Grava() override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void Q_Item_PedidoBeforePost(data::DataSet& DataSet);
  void Q_Item_PedidoAfterPost(data::DataSet& DataSet);
  void Q_Item_PedidoBeforeInsert(data::DataSet& DataSet);
  void DBGrid1ColExit(TObject* Sender);
  void DBGrid1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void AbreItens();
  // Posts the order record and applies it (the wizard's rules run), then back to edit.
  void GravaPedido();
  // Applies the posted order record, recorded as a piece of the return.
  void AplicaPedido();

  TF_DevolucaoMercadoriaAssistente& Assistente() const { return assistente_; }
  data::Query& Pedido() const;

 private:
  void MontaCabecalho();
  void MontaAbas();
  void MontaDados();
  void MontaDadosItens();
  // The edit and its picker enabled (clWindow) or locked (clMenu).
  static void Habilita(TDBEdit& edit, TSpeedButton& botao, bool habilitado);
  // Runs a picker on `sql` with `valores` bound: a chosen value goes into `campo` and its exit runs.
  void Pesquisa(TDBEdit& edit, const std::string& campo, const std::string& sql, int resultado, int campoPadrao,
                int operador, const WrappedSearchDialog::ValoresPesquisa& valores = {});
  TF_DevolucaoMercadoriaAssistente& assistente_;
  std::string colunaItem_;  // the item grid's column selected last
};

// The form while it exists.
extern TF_DevolucaoDigitacaoPedido* F_DevolucaoDigitacaoPedido;

}  // namespace korva::sales
