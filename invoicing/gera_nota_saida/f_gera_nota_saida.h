#pragma once
// TF_Gera_Nota_Saida ("Gera Nota Fiscal"): the outbound notes of one load list built by hand, note
// after note, when the load list carries butcher orders whose goods are distributed among
// customers at invoicing. For each note the user chooses the customer and the category,
// generates the header (number, species and series) and adds products; each product takes free
// weighing lots of the load list's order items, one a piece, marks them as distributed to the new
// item, and adds to the note's weights and totals. Closing computes the last note's taxes,
// deletes the notes left without items, and either undoes the load list's invoicing (no note at
// all) or requires a note per order.
//
// It reads the invoicing screen (F_Faturamento): its current load list, its company and its
// invoicing date; "&Detalhes" shows the invoiced-notes screen that screen created.
#include <string>
#include <vector>

#include "frame/forms/global_form.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/data/update_sql.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/edits.h"
#include "platform/ui/lists.h"

namespace korva::invoicing {

class TF_Gera_Nota_Saida_Produto;

class TF_Gera_Nota_Saida : public TF_Single_Form {
  KORVA_COMPONENT(TF_Gera_Nota_Saida, TF_Single_Form)

 public:
  explicit TF_Gera_Nota_Saida(TComponent* owner);
  ~TF_Gera_Nota_Saida() override;

  // --- controls ---
  TSpeedButton* b_nova_nota;   // "&Nova Nota"
  TSpeedButton* b_detalhes;    // "&Detalhes"
  TLabel* Label1;              // "Romaneio"
  TLabel* lbRomaneio;
  TLabel* Label2;              // "Emissão"
  TDateEdit* AdrockDateTimeEdit1;
  TLabel* Label3;              // "Saída"
  TDateEdit* AdrockDateTimeEdit2;
  TLabel* Label4;              // "Cliente"
  TEdit* Edit2;
  TSpeedButton* b_cliente;
  TLabel* lbCliente;
  TLabel* Label5;              // "Categoria Nota"
  TEdit* Edit3;
  TSpeedButton* b_categoria;
  TLabel* lbCategoria;
  TLabel* Label6;              // "Número"
  TLabel* lbNumero;
  TCheckBox* CheckBox1;        // "Utiliza Pauta"
  TButton* b_gerar_nota;       // "&Gerar Nota"
  TMenuItem* GerarNota1;       // F9, hidden
  TDBGrid* DBGrid1;            // the order items
  TButton* b_adiciona;
  TButton* b_remove;
  TDBGrid* DBGrid2;            // the note's items
  TLabel* Label7;              // "Total Peças"
  TDBText* DBText1;
  TLabel* Label8;              // "Total Quilos"
  TDBText* DBText2;
  TLabel* Label9;              // "Peso Total Distribuído"
  TDBText* DBText3;

  // --- data ---
  data::Query Q_Pedido;
  data::Query Q_Item_Pedido;
  data::Query Q_ItemPedidoDistribuir;
  data::DataSource DS_Item_Pedido;
  data::Query Q_Item_Saida;
  data::UpdateSql Upd_Item_Saida;
  data::DataSource DS_Item_Saida;
  data::Query Q_Item_Pedido_Lote;
  data::Query Q_BkpItemPedidoLote;
  data::Query Q_ItemLoteDistribuir;
  data::Query Q_Composicao;
  data::Query Q_ExisteComposicao;
  data::Query Q_ExisteSimilar;
  data::Query Q_GrupoIcms;
  data::Query Q_Totais;
  data::Query Q_Peso_Romaneio;
  data::DataSource DS_Peso_Romaneio;
  data::Query Q_Parametros;
  data::Query Q_CategoriaPedido;
  data::Query Q_NumeroNFe;

  // --- state ---
  double nota_saida = 0;
  double item_saida = 0;
  double item_saida_produto = 0;
  double peso_bruto = 0;
  double peso_liquido = 0;
  int utiliza_nfe = 0;
  int tipo_ambiente = 0;
  // The order lots the item under the check takes (marked when the item is saved).
  std::vector<Variant> lotesEscolhidos;

  // --- handlers ---
  void FormShow(TObject* Sender) override;
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void Edit2Exit(TObject* Sender);
  void Edit3Exit(TObject* Sender);
  void b_clienteClick(TObject* Sender);
  void b_categoriaClick(TObject* Sender);
  void b_gerar_notaClick(TObject* Sender);
  void b_adicionaClick(TObject* Sender);
  void b_removeClick(TObject* Sender);
  void b_nova_notaClick(TObject* Sender);
  void b_detalhesClick(TObject* Sender);
  void Q_Item_SaidaAfterInsert(data::DataSet& DataSet);
  void Q_Item_SaidaBeforePost(data::DataSet& DataSet);
  void Q_Item_SaidaAfterPost(data::DataSet& DataSet);

  // The invoicing screen's current load list and its columns.
  double Romaneio() const;
  std::string Distribuir() const;

 private:
  void construirControles();
  void construirConsultas();
  // Reopens the order items (locating the same product again) and the note's items.
  void AtualizaListas();
  // The note's totals and weights written after an item was added or removed.
  void GravaTotaisPesos();
  void Tributacao(double nota);
  // The current order's customer and category in the edits.
  void ClienteCategoriaDoPedido();
  void InsereNota(double numero, const std::string& especie, const std::string& serie);
  TF_Gera_Nota_Saida_Produto* produto_ = nullptr;
  friend class TF_Gera_Nota_Saida_Produto;
};

extern TF_Gera_Nota_Saida* F_Gera_Nota_Saida;

}  // namespace korva::invoicing
