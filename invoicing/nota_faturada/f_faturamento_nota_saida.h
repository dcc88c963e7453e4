#pragma once
// TF_Faturamento_Nota_Saida ("Detalhes Nota Fiscal"): the record editor of one outbound note of the
// invoicing screen's load list. The header controls are bound to the invoiced-notes screen's note
// data set (its MainTable); the pages hold the items with their volumes, the transport, the values
// with discounts, tax lines and observations, and the note's receivables. The totals come from the
// database, the taxes from the server package, the receivables from the server package or through
// the receivables list. The items and their weighing lots are edited through
// TF_Faturamento_Nota_Saida_Item.
//
// The parts: building and showing the form, the lock and the header lookups
// (f_faturamento_nota_saida.cpp); totals, taxes, discounts, receivables and closing
// (faturamento_nota_saida_valores.cpp); the item rules and buttons (faturamento_nota_saida_itens.cpp).
#include <string>

#include "frame/bases/detail_grid2.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/data/update_sql.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/edits.h"
#include "platform/ui/lists.h"
#include "platform/ui/pages.h"
#include "platform/ui/standard_controls.h"

namespace korva {

class TF_Nota_Faturada;

namespace invoicing {

class TF_Faturamento_Nota_Saida_Item;

class TF_Faturamento_Nota_Saida : public TF_DetailGrid2 {
  KORVA_COMPONENT(TF_Faturamento_Nota_Saida, TF_DetailGrid2)

 public:
  // Owned by the invoiced-notes screen, whose note data set it edits.
  explicit TF_Faturamento_Nota_Saida(TComponent* owner);
  ~TF_Faturamento_Nota_Saida() override;

  // --- header ---
  TPanel* Panel1;
  TDBEdit* DBEdit1;   // "Número"
  TDBEdit* DBEdit2;   // "Espécie"
  TDBEdit* DBEdit3;   // "Série"
  TDBEdit* DBEditEmissao;
  TDBEdit* DBEditSaida;
  TDBEdit* DBEdit4;   // "Pedido"
  TSpeedButton* b_pedido;
  TDBEdit* DBEdit5;   // "Cliente"
  TSpeedButton* b_cliente;
  TDBEdit* DBEditRazaoSocial;
  TDBEdit* DBEdit11;  // "Categoria Nota"
  TSpeedButton* b_categoria;
  TDBEdit* DBEditCategoria;
  TLabel* LabelSelo;
  TLabel* LabelSeloSerie;
  TDBEdit* DBEditSeloNumero;
  TDBEdit* DBEditSeloDigito;
  TDBEdit* DBEditSeloSerie;

  TPageControl* PageControl1;
  // --- "&Itens" ---
  TTabSheet* TabItens;
  TDBGrid* DBGrid1;
  TPanel* PanelItens;
  TButton* b_adiciona;  // "&Adiciona"
  TButton* b_modifica;  // "&Modifica"
  TButton* b_exclui;    // "&Exclui"
  TGroupBox* GroupBoxVolumes;  // "&Características dos Volumes"
  TDBEdit* DBEditEspecieVolumes;
  TDBEdit* DBEditQuantidadeVolumes;
  TDBEdit* DBEditMarca;
  TDBEdit* DBEditPesoLiquido;
  TDBEdit* DBEditPesoBruto;
  TDBEdit* DBEditTotalProdutos;
  TDBMemo* DBMemoCorpo;  // "&Observação Corpo"
  // --- "Trans&porte" ---
  TTabSheet* TabTransporte;
  TDBEdit* DBEdit12;  // "Transportadora"
  TSpeedButton* b_transportadora;
  TDBEdit* DBEditRazaoTransportadora;
  TDBEdit* DBEdit13;  // "Valor Frete"
  TDBEdit* DBEdit14;  // "Alíquota Frete"
  TDBRadioGroup* DBRadioGroupFrete;
  // --- "&Valores" ---
  TTabSheet* TabValores;
  TDBEdit* DBEditProdutos;
  TDBText* DBTextDescontos;  // "Descontos" (Q_Total_Desconto)
  TDBEdit* DBEditTotal;
  TDBEdit* DBEditNatureza;
  TDBEdit* DBEditDescricaoNatureza;
  TDBGrid* DBGridDescontos;  // "&Descontos"
  TPanel* PanelDescontos;
  TButton* b_adiciona_desconto;  // "A&diciona"
  TButton* b_modifica_desconto;  // "Modi&fica"
  TButton* b_exclui_desconto;    // "E&xclui"
  TDBGrid* DBGridTributacao;     // "&Tributação de Impostos"
  TButton* b_gerar;              // "Gerar"
  TDBMemo* DBMemoObservacoes;    // "&Observações"
  // --- "Tít&ulos" ---
  TTabSheet* TabTitulos;
  TDBGrid* DBGridTitulos;
  TEdit* Edit1;  // species of collection
  TSpeedButton* b_especie_cobranca;
  TLabel* LabelEspecie;
  TEdit* Edit2;  // sales agent
  TSpeedButton* b_agente;
  TLabel* LabelAgente;
  TEdit* Edit3;  // payment condition
  TSpeedButton* b_condicao;
  TLabel* LabelCondicao;
  TButton* b_gerar_titulos;      // "G&erar Títulos "
  TMenuItem* AdicionarTitulos1;  // "Adiciona&r Títulos", Ins
  TMenuItem* ModificarTitulos1;  // "&Modificar Títu&los", Enter
  TMenuItem* GerarTitulos1;      // Ctrl+G
  TPopupMenu* PopupMenuTitulos;
  // Hidden tab switches of the form's menu.
  TMenuItem* Itens1;
  TMenuItem* Transporte1;
  TMenuItem* Valores1;
  TMenuItem* Titulos1;

  // --- data ---
  data::Query Q_Item_Saida;
  data::UpdateSql Upd_Item_Saida;
  data::DataSource DS_Item_Saida;
  data::Query Q_Tributacao_Saida;
  data::DataSource DS_Tributacao_Saida;
  data::Query Q_Desconto_Nota;
  data::UpdateSql Upd_Desconto_Nota;
  data::DataSource DS_Desconto_Nota;
  data::Query Q_Total_Desconto;
  data::DataSource DS_Total_Desconto;
  data::Query Q_Totais;
  data::Query Q_Titulos;
  data::DataSource DS_Titulos;
  data::Query Q_ValidaPedido;

  // --- state ---
  std::string numero_pedido;      // the order number when the form was shown
  double id_item_excluido = 0;    // the item being deleted, for its after-delete
  int plano_contas_unificado = 0;
  std::string log;

  // --- handlers ---
  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void DesabilitaAlteracoes();
  void Atualiza_Totais();
  void DBEdit4Exit(TObject* Sender);
  void DBEdit5Exit(TObject* Sender);
  void DBEdit11Exit(TObject* Sender);
  void DBEdit12Exit(TObject* Sender);
  void Edit1Exit(TObject* Sender);
  void Edit2Exit(TObject* Sender);
  void Edit3Exit(TObject* Sender);
  void b_pedidoClick(TObject* Sender);
  void b_clienteClick(TObject* Sender);
  void b_categoriaClick(TObject* Sender);
  void b_transportadoraClick(TObject* Sender);
  void b_especie_cobrancaClick(TObject* Sender);
  void b_agenteClick(TObject* Sender);
  void b_condicaoClick(TObject* Sender);
  void b_gerarClick(TObject* Sender);
  void b_adiciona_descontoClick(TObject* Sender);
  void b_modifica_descontoClick(TObject* Sender);
  void b_exclui_descontoClick(TObject* Sender);
  void Q_Desconto_NotaNewRecord(data::DataSet& DataSet);
  void Q_Desconto_NotaBeforePost(data::DataSet& DataSet);
  void Q_Desconto_NotaAfterPost(data::DataSet& DataSet);
  void Q_TitulosAfterOpen(data::DataSet& DataSet);
  void b_gerar_titulosClick(TObject* Sender);
  void AdicionarTitulosClick(TObject* Sender);
  void ModificarTitulosClick(TObject* Sender);
  // Items (the note form's side of the item editor).
  void b_adicionaClick(TObject* Sender);
  void b_modificaClick(TObject* Sender);
  void b_excluiClick(TObject* Sender);
  void Q_Item_SaidaNewRecord(data::DataSet& DataSet);
  void Q_Item_SaidaBeforePost(data::DataSet& DataSet);
  void Q_Item_SaidaAfterPost(data::DataSet& DataSet);
  void Q_Item_SaidaAfterDelete(data::DataSet& DataSet);

  // The invoiced-notes screen and its note record.
  TF_Nota_Faturada& Lista() const { return lista_; }
  data::Query& Nota() const;
  // The line of business of the note's company is 'FRIG' or 'SOAP'.
  bool Frigorifico() const;
  // "METODO_B": the server recomputes the note weights, and the note is read again.
  void RecalculaPeso();
  // One audit line of the item actions.
  void GravaLogItem(const std::string& texto, const std::string& acao);
  TF_Faturamento_Nota_Saida_Item* Item() const { return item_; }

 private:
  void construirCabecalho();
  void construirItens();
  void construirTransporte();
  void construirValores();
  void construirTitulos();
  void construirConsultas();
  // Saves the note when it is being inserted or edited and puts it back into edit.
  void GravaEEdita(bool somenteInsercao = false);
  void ReabreTitulos();
  // The receivables list for one added or modified title.
  void AbreListaTitulos(bool novo);
  void ConfereAgenteEspecie();

  TF_Nota_Faturada& lista_;
  TF_Faturamento_Nota_Saida_Item* item_ = nullptr;
  std::string sqlItens_;
  std::string sqlTitulos_;
  std::string sqlTotais_;
};

extern TF_Faturamento_Nota_Saida* F_Faturamento_Nota_Saida;

}  // namespace invoicing
}  // namespace korva

namespace korva {
// Fills the invoiced-notes screen's registration with this editor: created with the screen, and
// the payment-condition code typed in it.
void RegistraEdicaoNotaSaida();
}  // namespace korva
