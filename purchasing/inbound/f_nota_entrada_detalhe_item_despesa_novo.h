#pragma once
// TF_Nota_Entrada_Detalhe_Item_Despesa_Novo ("Distribuição Financiera de Despesa"): the trip
// expenses the logistics side recorded for the invoice's supplier that no inbound item has taken
// yet. The clerk marks some; "&Grava" turns each marked expense into a cost-object line of the
// inbound item being edited and links the expense to that line, so it is never offered again.
// The item form binds Q_ViagemDespesa (codigo_empresa, codigo_fornecedor), opens it and shows the
// dialog once; the writes run in the shared connection's current transaction.
#include <string>

#include "frame/bases/entry_grid2.h"
#include "frame/search/predicado.h"
#include "platform/data/data_source.h"
#include "platform/data/update_sql.h"
#include "platform/ui/edits.h"
#include "platform/ui/lists.h"
#include "platform/ui/standard_controls.h"

namespace korva::purchasing {

class TF_Nota_Entrada_Detalhe_Item_Despesa_Novo : public TF_EntryGrid2 {
  KORVA_COMPONENT(TF_Nota_Entrada_Detalhe_Item_Despesa_Novo, TF_EntryGrid2)

 public:
  explicit TF_Nota_Entrada_Detalhe_Item_Despesa_Novo(TComponent* owner);

  // The free expenses of supplier :codigo_fornecedor whose account is of company :codigo_empresa.
  data::Query Q_ViagemDespesa;
  data::UpdateSql UpdateSQL1;  // modify only: the expense's distribution line
  data::DataSource ds_ViagemDespesa;
  TGridView* grdClientesDBBandedTableView1;
  TPanel* pnlPesquisa;
  TComboBox* ComboCampo;  // "&Campo": the grid columns' captions
  TComboBox* ComboBox2;   // "&Operador"
  TEdit* edPesquisa;      // "Co&nteúdo"
  TSpeedButton* btnMarcarTodosImportar;     // "Selecionar Todos"
  TSpeedButton* btnDesmarcarTodosImportar;  // "Desmarcar Todos"
  TSpeedButton* btnInverterTodosImportar;   // "Inverter Seleção"
  TLabel* lblTotalSelecionado;  // "Total Selecionado:"
  TLabel* lblTotal;
  TSpeedButton* btnGravar;     // "&Grava"
  TSpeedButton* btnLocalizar;  // "&Localizar"

  // The inbound item the distribution lines are written for.
  double SequencialNotaEntrada = 0;
  double CodigoMaterial = 0;
  double CodigoAlmoxarifado = 0;

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void Q_ViagemDespesaAfterOpen(data::DataSet& DataSet);
  void btnLocalizarClick(TObject* Sender);
  void edPesquisaExit(TObject* Sender);
  // The comparison of a condition with the parameter :VALOR_PESQUISA, and the value to bind to it
  // (the like forms' wildcards escaped): no typed text becomes part of the statement.
  TPredicado Predicado(const std::string& operador, const std::string& valor) const;
  void btnMarcarTodosImportarClick(TObject* Sender);
  void btnDesmarcarTodosImportarClick(TObject* Sender);
  void btnInverterTodosImportarClick(TObject* Sender);
  // The total of the marked expenses, the current row kept.
  void ds_ViagemDespesaUpdateData();
  void btnGravarClick(TObject* Sender);

 private:
  // The search value for the column: upper-cased text, or the number written again in the
  // current format ("Valor Inválido!" when it is none).
  std::string NormalizaValorPesquisa(const data::Field& campo, const std::string& texto) const;
  // Every row the grid lists, in its order, gets SELECIONADO from `novo` (the old mark in).
  void Marca(int (*novo)(int));
  bool marcando_ = false;
};

}  // namespace korva::purchasing
