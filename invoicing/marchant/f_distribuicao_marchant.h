#pragma once
// The butcher distribution of a load list's order: the pieces of an order placed through a
// butcher agent are given out to the agent's customers, each customer getting a head (payment
// condition, and in the weight variant a collection kind) with items (product, quantity, unit
// price, and in the weight variant a weight). TF_DistribuicaoMarchant distributes by count,
// TF_DistribuicaoMarchantPeso by weight; both work on the invoicing screen's current load list
// and on the first of its orders. Heads and items are written at once.
#include <functional>
#include <string>

#include "frame/forms/global_form.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/data/update_sql.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/edits.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/lists.h"

namespace korva::invoicing {

class TF_DistribuicaoMarchantDetalheBase;

class TF_DistribuicaoMarchantBase : public TF_Single_Form {
  KORVA_COMPONENT(TF_DistribuicaoMarchantBase, TF_Single_Form)

 public:
  ~TF_DistribuicaoMarchantBase() override;

  // --- controls ---
  TLabel* LabelCliente;
  TEdit* Edit_Cliente;
  TSpeedButton* b_cliente;
  TLabel* Label_Cliente;
  TLabel* LabelCondicao;
  TEdit* Edit_Condicao;
  TSpeedButton* b_Condicao;
  TLabel* Label_Condicao;
  TLabel* Label_Distribuicao;
  TEdit* Edit_Distribuicao;
  TSpeedButton* b_distribuicao;
  TDBText* DBTextPedido;
  TDBText* DBTextRepresentante;
  TDBText* DBTextCondicaoPedido;
  TGridView* DBGrid1;  // "A Distribuir"
  TDBGrid* DBGrid2;    // "Distribuição"
  TSpeedButton* b_adiciona;
  TSpeedButton* b_modifica;
  TSpeedButton* b_exclui;
  TSpeedButton* b_desfaz;
  TSpeedButton* b_executa;

  // --- data ---
  data::Query Q_Pedido;
  data::Query Q_Produto;
  data::Query Q_Distribuicao;
  data::UpdateSql Upd_Distribuicao;
  data::Query Q_ItemDistribuicao;
  data::UpdateSql Upd_ItemDistribuicao;
  data::DataSource DS_Pedido;
  data::DataSource DS_Produto;
  data::DataSource DS_Distribuicao;
  data::DataSource DS_ItemDistribuicao;

  // --- state ---
  double quantidade = 0;               // of the item being modified; 0 for a new item
  double sequencial_condicao = 0;      // the condition last validated or loaded
  double sequencial_distribuicao = 0;  // the head being edited

  TF_DistribuicaoMarchantDetalheBase* Detalhe() const { return detalhe_; }
  bool PorPeso() const { return porPeso_; }
  // The order the form works on and its customer entity's agent.
  double Pedido() const;

  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action);
  void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void Edit_ClienteExit(TObject* Sender);
  void Edit_CondicaoExit(TObject* Sender);
  void Edit_DistribuicaoExit(TObject* Sender);
  void Edit_DistribuicaoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void b_clienteClick(TObject* Sender);
  void b_CondicaoClick(TObject* Sender);
  void b_distribuicaoClick(TObject* Sender);
  void b_adicionaClick(TObject* Sender);
  void b_modificaClick(TObject* Sender);
  void b_excluiClick(TObject* Sender);
  void b_desfazClick(TObject* Sender);
  void b_executaClick(TObject* Sender);
  void B_SairClick(TObject* Sender) override;
  void Q_ItemDistribuicaoAfterInsert(data::DataSet& DataSet);
  void Q_ItemDistribuicaoBeforePost(data::DataSet& DataSet);
  void Q_ItemDistribuicaoAfterPost(data::DataSet& DataSet);
  void Q_DistribuicaoBeforePost(data::DataSet& DataSet);

  // Saves the head (Grava of the original): the one typed, the customer's existing one or a new
  // one, with the customer, condition (and kind), in one transaction.
  void Grava();
  // Reopens the remaining list.
  void AbreProdutos();

 protected:
  TF_DistribuicaoMarchantBase(TComponent* owner, bool porPeso);

  // Weight form only.
  TLabel* LabelEspecie = nullptr;
  TEdit* Edit_Especie = nullptr;
  TSpeedButton* B_especie = nullptr;
  TLabel* Label_especie = nullptr;
  TRadioGroup* rgDistribuicaoPeso = nullptr;

  void Edit_EspecieExit(TObject* Sender);
  void B_especieClick(TObject* Sender);

 private:
  void ConstroiControles();
  void ConstroiConsultas();
  void AbreDistribuicao(double id, double cliente, double pedido);
  void AbreItens(double id);
  // The customer's head in the order; fills the edits when found.
  bool LocalizaDistribuicaoCliente();
  void PreencheDistribuicao();
  // The head shown has items, else the notice, the focus, the refresh and the stop.
  void ValidaDistribuicaoSemItens();
  // On leaving: heads of the order without items are removed after the notice.
  void RemoveDistribuicoesSemItens();
  // Shows or hides the head number controls (weight form).
  void MostraNumeroDistribuicao(bool visivel);
  void FocaCliente();
  double NumeroDigitado(const TEdit* edit) const;
  double CondicaoDigitada() const;
  void ExecutaNaTransacao(const std::function<void()>& escrita, data::Query& cache);

  const bool porPeso_;
  double codigoCliente_ = 0;  // the customer (korva_fin.cliente) of the typed entity code
  TF_DistribuicaoMarchantDetalheBase* detalhe_ = nullptr;
};

class TF_DistribuicaoMarchant : public TF_DistribuicaoMarchantBase {
  KORVA_COMPONENT(TF_DistribuicaoMarchant, TF_DistribuicaoMarchantBase)

 public:
  explicit TF_DistribuicaoMarchant(TComponent* owner);
};

class TF_DistribuicaoMarchantPeso : public TF_DistribuicaoMarchantBase {
  KORVA_COMPONENT(TF_DistribuicaoMarchantPeso, TF_DistribuicaoMarchantBase)

 public:
  explicit TF_DistribuicaoMarchantPeso(TComponent* owner);

  using TF_DistribuicaoMarchantBase::B_especie;
  using TF_DistribuicaoMarchantBase::Edit_Especie;
  using TF_DistribuicaoMarchantBase::Label_especie;
  using TF_DistribuicaoMarchantBase::rgDistribuicaoPeso;
};

extern TF_DistribuicaoMarchant* F_DistribuicaoMarchant;
extern TF_DistribuicaoMarchantPeso* F_DistribuicaoMarchantPeso;

}  // namespace korva::invoicing
