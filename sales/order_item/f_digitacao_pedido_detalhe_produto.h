#pragma once
// TF_DigitacaoPedidoDetalheProduto ("Detalhe Itens"): the modal editor of one line of a sales
// order. It edits the order detail's cached item data set in place (insert = new item, edit =
// changed item): the product is confirmed against the order's price table, the agent's product
// lines and the material block when its field is left; the shipping mode follows the company's
// lock and the user's right; "&Grava" saves and closes, "&Novo" saves and starts the next item,
// "&Sair" discards the pending changes.
//
//   TF_DigitacaoPedidoDetalheProduto item(owner, lista);   // lista.cabecalho.MainTable: the order
//   item.NovoRegistro(Q_Item_Pedido);                       // or AlteraRegistro
#include <string>

#include "frame/bases/detail_grid5.h"
#include "platform/data/update_sql.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/lists.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/pages.h"
#include "platform/ui/standard_controls.h"
#include "sales/order_detail/lista_pedido.h"

namespace korva {

class TF_DigitacaoPedidoDetalheProdutoExportacao;

class TF_DigitacaoPedidoDetalheProduto : public TF_DetailGrid5 {
  KORVA_COMPONENT(TF_DigitacaoPedidoDetalheProduto, TF_DetailGrid5)

 public:
  TF_DigitacaoPedidoDetalheProduto(TComponent* owner, sales::ListaPedido& lista);
  ~TF_DigitacaoPedidoDetalheProduto() override;

  sales::ListaPedido& Lista;
  data::DataSource DS_Item;

  TPageControl* PageControl1;
  TTabSheet* Tab_Geral;
  TDBEdit* Codigo_Produto;
  TSpeedButton* B_Produto;
  TDBText* DBText_Nome;
  TDBEdit* DBEdit2;  // QUANTIDADE
  TDBRadioGroup* dbRgTipoUnidadeMedida;
  TDBText* DBText_DescUnidade;
  TDBRadioGroup* AdrockDBRadioGroup2;  // MODO_EMBARQUE
  TDBEdit* DBEdit3;                    // VALOR_UNITARIO
  TDBEdit* DBEdit5;                    // DESCONTO
  TPanel* pnlQuantidadeAuxiliar;
  TDBEdit* DBEdit10;  // QUANTIDADE_AUXILIAR
  // Re-invoicing an item sold in kilos: the shipped quantity beside the weight.
  TPanel* pnlRefaturamento;
  TDBEdit* edtQtdeExpedido;  // QUANTIDADE_EXPEDIDO
  // The customer's purchase-order line and product code, shown when the order requires them.
  TPanel* pnlPedidoCliente;
  TDBEdit* edtItemPedidoCliente;
  TDBEdit* edtCodigoProdutoCliente;
  // Average units of a kilo-sold item or average weight of a unit item, and the item total.
  TLabel* lbTituloMedia;
  TLabel* lbMedia;
  TDBText* DBText_ValorTotal;
  // Where the unit price came from (released, promotional, agreement) and the table's price.
  TLabel* lb_descricao_preco;
  // Commission percent of the item (shown to users who may see commissions) and its labels.
  TDBEdit* DBEdit1;  // COMISSAO
  TLabel* lbComissao;
  TLabel* lbPercentualComissao;
  // The item's own price table (multi-table orders).
  TPanel* pnlTabelaPreco;
  TDBLookupComboBox* cmbTabelaPreco;
  data::DataSource DS_TabelaPreco;
  // FIFO campaign of the item.
  TPanel* pnlCampanha;
  TDBEdit* edtI_CamanhaFIFO;  // ID_CAMPANHA_FIFO
  TSpeedButton* B_Campanha;
  TDBText* DBText_DescricaoCampanha;
  // Stock beside the quantity: the commercial stock or the sales quota, each with its refresh.
  TGroupBox* gbEstoqueComercial;
  TDBText* DBText_EstoqueCaixa;
  TDBText* DBText_EstoquePeso;
  TDBText* DBText_EstoqueUnidade;
  TSpeedButton* B_AtualizaEstoque;
  data::DataSource DS_Estoque_venda;
  TGroupBox* gbEstoqueCota;
  TDBText* DBText_CotaDisponivel;
  TDBText* DBText_CotaPeso;
  TDBText* DBText_CotaUnidade;
  TSpeedButton* B_AtualizaCota;
  data::DataSource DS_Disponibilidade;

  // "Critério Expedição": day-production loading, the sales-order reference (and the switch that
  // turns its validation off) and the slaughter destination.
  TTabSheet* Tab_CriterioExpedicao;
  TDBCheckBox* chkPermiteCarregarProducaoDia;
  TDBCheckBox* chkDesativarContrato;
  TDBEdit* DBEdit9;  // ID_ORDEM_VENDA
  TSpeedButton* B_OrdemVenda;
  TDBText* DBText_OrdemVenda;
  TLabel* lbDestinoAbate;
  TDBEdit* dbedtDestinoAbate;  // ID_DESTINO_ABATE
  TSpeedButton* B_DestinoAbate;
  TDBText* DBText_DestinoAbate;
  // "Critério Faturamento": product, unit, quantity and price to invoice instead.
  TTabSheet* Tab_CriterioFaturamento;
  TDBEdit* DBEdit4;  // CODIGO_PRODUTO_FATURAMENTO
  TSpeedButton* B_ProdutoFaturamento;
  TDBText* DBText_NomeProdutoFaturamento;
  TDBEdit* DBEdit6;  // UNIDADE_MEDIDA_FATURAMENTO
  TSpeedButton* B_UnidadeFaturamento;
  TDBText* DBText_DescUnidadeFaturamento;
  TDBEdit* DBEdit7;  // QUANTIDADE_FATURAMENTO
  TDBEdit* DBEdit8;  // VALOR_UNITARIO_FATURAMENTO
  TDBText* DBText_ValorTotalFaturamento;
  // " Reservas ": the pallets and boxes reserved for the item and what is still missing.
  TGroupBox* gbReservas;
  TSpeedButton* B_AdicionaPallet;
  TSpeedButton* B_ExcluiPallet;
  TSpeedButton* B_AdicionaCaixa;
  TSpeedButton* B_ExcluiCaixa;
  TDBGrid* DBGridReservaPallet;
  TDBGrid* DBGridReservaCaixa;
  data::DataSource DS_ReservaPallet;
  data::DataSource DS_ReservaCaixa;
  TLabel* lbTotalItem;
  TLabel* lbTotalItemValor;
  TLabel* lbFaltam;
  TLabel* lbFaltamValor;
  // " FIFO / FEFO ": which dates (or lot) the item's boxes must come from, and how many.
  TGroupBox* gbFifoFefo;
  TRadioButton* rbDataProducao;
  TRadioButton* rbDataValidade;
  TSpeedButton* B_AdicionaCriterio;
  TSpeedButton* B_AlteraCriterio;
  TSpeedButton* B_ExcluiCriterio;
  TGridView* cxGridCriterioDBTV;
  data::Query Q_CriterioExpedicao{"Data_Base"};
  data::UpdateSql Upd_CriterioExpedicao;
  data::DataSource DS_CriterioExpedicao;
  // Units the criteria may total, 0 adding / 1 changing a criterion, and the changed criterion's
  // previous quantity.
  double quantidade_pedido = 0;
  int situacao_alteracao = 0;
  double peso_anterior = 0;
  TTabSheet* Tab_Observacao;
  TDBMemo* DBMemo_Observacao;
  // "Exportação": shown by the indirect-export setup of the item.
  TTabSheet* Tab_Exportacao;
  TDBEdit* edtNumeroDrawnback;
  TDBText* DBText_NomeExportacao;
  TLabel* lbQuantidadeExportacao;
  TLabel* lbUnidadeExportacao;
  // "Nota Entrada Referenciada (Exportação Indireta)": the inbound notes the item exports from.
  TGroupBox* gbNotaReferenciada;
  TGridView* cxGridExportacaoDBTV;
  TSpeedButton* B_IncluiNotaReferenciada;
  TSpeedButton* B_AlteraNotaReferenciada;
  TSpeedButton* B_ExcluiNotaReferenciada;
  data::Query Q_ItemPedidoExportacao{"Data_Base"};
  data::UpdateSql Upd_ItemPedidoExportacao;
  data::DataSource DS_ItemPedidoExportacao;
  // The export-row dialog, created with the form and released with it.
  TF_DigitacaoPedidoDetalheProdutoExportacao* F_Exportacao = nullptr;

  data::Query Q_Produto{"Data_Base"};
  data::Query Q_ItemPreco{"Data_Base"};
  data::Query Q_LinhaRepresentante{"Data_Base"};
  data::Query Q_BloqueioMaterial{"Data_Base"};
  data::Query Q_FormaExpedicao{"Data_Base"};
  data::Query Q_TabelaPreco{"Data_Base"};
  data::Query Q_Estoque_venda{"Data_Base"};
  data::Query Q_Disponibilidade{"Data_Base"};
  data::Query Q_Comissao{"Data_Base"};
  data::Query Q_Parametro_Funcionario{"Data_Base"};
  data::Query Q_CodigoProdutoClienteAnterior{"Data_Base"};
  data::Query Q_ReservaPallet{"Data_Base"};
  data::Query Q_ReservaCaixa{"Data_Base"};
  data::Query Q_Reserva{"Data_Base"};

  // Configuration MULTI_TABELA_APP_PEDIDO = 1: the item may carry its own price table.
  bool vMultiTabelaAppPedido = false;
  // Default warehouse of the order's company (0: none).
  double Codigo_Almoxarifado = 0;
  double New_quantidade = 0;
  // Reference commission of the permission check (the product's default commission).
  double OldComissao = 0;
  // The order detail shows the sales quota instead of the commercial stock.
  bool vValidarCotaEstoqueComercial = false;

  // The product code when the form opened (or after the last save-and-new).
  std::string Old_produto;
  std::string New_produto;
  double sequencial_produto = 0;
  // The product's line, handed to the order detail afterwards.
  double sequencial_linha = 0;
  std::string vUnidadeMedida;
  bool Gravou = false;
  // The simplified manual shipping process: the shipping mode is always Manual.
  bool ProcessoSimplificadoExpedicaoManual = false;
  // The order's company asks for the quantity in the product's own unit.
  bool vExigeInfQtdeAuxiliar = false;
  bool vExigeInfPedidoCompraXML = false;
  // Averages of the item (CalculaMedias): weight per unit, units of a kilo-sold item, weight.
  double xPeso = 0;
  double MediaQuantidade = 0;
  double MediaPeso = 0;
  // Quantity of an existing item when the form opened.
  double Quantidade = 0;
  // Quantity when the quantity field was entered.
  double Old_quantidade = 0;
  // The company shows the billing criterion (habilita_criterio_faturamento).
  int vVisualizaCriterioFat = 0;
  // The item's value is kept unrounded (company of country 5860 pricing in its foreign currency).
  bool ValorSemArredondamento = false;

  // Price table of the item, whether its type lets the seller change the price, and the table
  // price of the last lookup.
  double vSequencialTabelaPreco = 0;
  bool AlteraPreco = true;
  double v_preco_tabela = 0;
  data::Query Q_PPL_TABELA_PRECO{"Data_Base"};

  // The unit price of the item's product for the order: released, agreement, promotional, minimum
  // or table price, in that order; sets the price caption and v_preco_tabela.
  double BuscaPrecoItem(const std::string& codigo);
  static double Arredonda(int casas, double valor);
  bool PermiteAlterarPreco(double tabela);
  void CalculaMedias();
  void Valor_Total();
  // Refuses a quantity below what was already expedited of the item.
  void VerificaExpedicao();
  // Back to the edit the user was in: the product of a new item, the quantity of a changed one.
  void FocaEditAposMensagem();
  void HabilitaPorSituacaoPedido();
  void DBEdit2Exit(TObject* Sender);
  void DBEdit3Exit(TObject* Sender);

  // Shipping criteria: reopen the item's rows, fix the radios by the first row, show the grid's
  // columns for the chosen criterion, and the add, change and delete actions with their dialog.
  void AbreCriterioExpedicao();
  void AtualizaCriterioFIFO();
  void AjustaColunasCriterio();
  void B_AdicionaCriterioClick(TObject* Sender);
  void B_AlteraCriterioClick(TObject* Sender);
  void B_ExcluiCriterioClick(TObject* Sender);
  void Q_CriterioExpedicaoAfterInsert(data::DataSet& DataSet);
  void Q_CriterioExpedicaoBeforePost(data::DataSet& DataSet);
  // The item's units as stored (through its product's composition); 0 for an item sold in kilos.
  double QuantidadePedidoCriterio();
  // Export tab: shown for export categories, its indirect-export group for indirect exports.
  void ConfiguraAbaExportacao();
  // The item's quantity in kilos as the export tab shows it.
  void MostraQuantidadeExportacao();
  void PageControl1Change(TObject* Sender);
  void B_IncluiNotaReferenciadaClick(TObject* Sender);
  void B_AlteraNotaReferenciadaClick(TObject* Sender);
  void B_ExcluiNotaReferenciadaClick(TObject* Sender);
  void Q_ItemPedidoExportacaoAfterInsert(data::DataSet& DataSet);
  // Exported quantity equal to the item's quantity in kilos, else a message and abort.
  void validaQuantidadeExpIndireta();

  void FormShow(TObject* Sender) override;
  void FormActivate(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void Codigo_ProdutoExit(TObject* Sender);
  void B_GravaClick(TObject* Sender) override;
  void B_NovoClick(TObject* Sender) override;
  void B_SairClick(TObject* Sender) override;
  // Before "&Sair" discards an item the clerk typed whose quantity or unit price is zero or
  // negative (which the form does not save by itself), tells what was refused.
  void AvisaItemNaoGravado();
  void AdrockDBRadioGroup2Click(TObject* Sender);
  // Product search of the agent's lines in the order's price table; a chosen code is confirmed.
  void B_ProdutoClick(TObject* Sender);
  // F3 in the product field searches.
  void Codigo_ProdutoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);

  // The item's price table passes the order's payment condition, is not blocked and belongs to
  // the customer or the agent; each refusal shows its message and aborts.
  bool validaTabelaPrecoItem(TObject* Sender);
  // The item's campaign holds the product, is valid on the order's issue date and is the company's.
  bool CampanhaVigente(const std::string& codigo);
  // The user may set this commission against the product's default (OldComissao).
  bool ValidaPermissaoUsuario(double comissao);
  // Refreshes the commercial stock shown for the product.
  void Estoque_Vendas(const std::string& codigo);
  // Reopens the item's reservations and shows the item's whole quantity and what is missing.
  void AtualizaDadosReserva();
  // The item's reserved quantity: pallets' reserved quantities plus reserved boxes.
  double TotalReserva();
  // The automatic save of a new item after its last value field.
  void AvancaParaNovoItem(bool avanca);
  // The combo's table becomes the item's; false when it did not change.
  bool TrocaTabelaItem();
  void cmbTabelaPrecoCloseUp(TObject* Sender);
  void cmbTabelaPrecoExit(TObject* Sender);
  void B_CampanhaClick(TObject* Sender);
  void edtI_CamanhaFIFOExit(TObject* Sender);
  void DBEdit5Exit(TObject* Sender);
  void DBEdit1Exit(TObject* Sender);
  void dbRgTipoUnidadeMedidaClick(TObject* Sender);
  void dbRgTipoUnidadeMedidaExit(TObject* Sender);
  void B_ProdutoFaturamentoClick(TObject* Sender);
  void DBEdit4Exit(TObject* Sender);
  void B_UnidadeFaturamentoClick(TObject* Sender);
  void DBEdit6Exit(TObject* Sender);
  void ValorTotalFaturamento(TObject* Sender);
  void B_OrdemVendaClick(TObject* Sender);
  void DBEdit9Exit(TObject* Sender);
  void chkDesativarContratoClick(TObject* Sender);
  void B_DestinoAbateClick(TObject* Sender);
  void dbedtDestinoAbateExit(TObject* Sender);

  void HabilitaFormaExpedicao();
  bool PermiteAlterarFormaExpedicao();
  // The order is the re-invoicing order of a return.
  bool PedidoRefaturado();
  int LeBloqueiaFormaExpedicao(double codigoEmpresa);

 private:
  // The automatic save of a new item is running (its own exits must not start another).
  bool avancando_ = false;
  data::Field& Item(const char* nome) const { return MainTable->FieldByName(nome); }
  data::Field& Pedido(const char* nome) const { return Lista.cabecalho.MainTable.FieldByName(nome); }
  double PedidoNumero(const char* nome) const;
  bool NovoItem() const { return MainTable->State() == data::dsInsert; }
  void Habilita(TWinControl* controle, bool habilitado);
  void FocaProduto();
  // The product's row in Q_Produto; false when the code names no product.
  bool LeProduto(const std::string& codigo);
  bool PertenceTabelaPreco();
  void AplicaFormaExpedicaoPadrao();
  bool MaterialBloqueado();
  void AplicaEstadoPedido();
  void AtualizaPreco(const std::string& codigo);
  void ConstroiValores();
  void LeDetalhe();
  void ConstroiTabelaCampanha();
  void ConstroiComissaoEstoque();
  void ConstroiAbas();
  void ConstroiReservas();
  void ConstroiCriterioExpedicao();
  void ConstroiExportacao();
  // The boxes of the tabs in reading order with their captions: the product, then the quantity
  // and the price the clerk types next, then the units and the shipping mode
  // (f_digitacao_pedido_detalhe_produto_layout.cpp).
  void DispoeCampos();
  // The item record, when in insert or edit, is saved and put back in edit.
  void GravaItemAntes();
  void ReabreExportacao();
  // Average weight per unit of the item for its quantity in kilos.
  double PesoMedioExportacao();
  void AbreSeletorCaixa();
  void AbreSeletorPallet();
  void ExcluiReservaPallet();
  void ExcluiReservaCaixa();
  // Opening: the item's price table list and vSequencialTabelaPreco.
  void AbreTabelaPreco();
  // Opening: default warehouse, the user's parameters, commission placement, tabs, stock boxes.
  void AbreComissaoEstoque();
  void AbreAbas();
  void PosicionaComissao();
  // Product confirmation: default commission, customer's last product code, campaign offer.
  void ComissaoPadrao();
  // korva_ven.pkg_pedido.comissao for the order, the product and the item's table.
  Variant ComissaoDoProduto();
  void CodigoProdutoClienteAnterior();
  void OfereceCampanha();
  // The sales quota of the product under the item's campaign.
  void AbreDisponibilidade();
  int ParametroFuncionario(const char* coluna);
  // Enables the sales-order and slaughter-destination controls and the day-production switch.
  void HabilitaCriterioExpedicao(bool habilitado);
  void MostraDestinoAbate(bool visivel);
  // The product's weight unit ("KG" when weighed in kilos) and net weight.
  std::string UnidadeProduto();
};

}  // namespace korva
