#pragma once
// TF_Nota_Entrada_Detalhe_Item_Processos ("Valores não retidos por Processos
// Administrativos/Judiciais"): the administrative or judicial processes (with their suspension of
// the tax) by which part of an inbound item's social-security withholding was not retained, of
// one kind ("P" principal, "A" additional), each with the value not retained. Every posted or
// deleted row is written at once; the item form reads valorTotalDosProcessos afterwards.
#include <string>

#include "frame/forms/global_form5.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/data/update_sql.h"
#include "platform/ui/grid_view.h"

namespace korva::purchasing {

class TF_Nota_Entrada_Detalhe_Item_Processos : public TF_Single_Form5 {
  KORVA_COMPONENT(TF_Nota_Entrada_Detalhe_Item_Processos, TF_Single_Form5)

 public:
  // The form for the item `pSequencialItemEntrada`, the kind `pTipo` and the invoice's company.
  TF_Nota_Entrada_Detalhe_Item_Processos(TComponent* AOwner, double pSequencialItemEntrada, const std::string& pTipo,
                                         double pCodigoEmpresa);

  double FSequencialItemEntrada;
  std::string FTipo;
  double FCodigoEmpresa;

  // The item's processes of the kind, of processes of the company's scope (its head company when
  // it is a non-affiliated branch).
  data::Query qryItemProcesso;
  data::UpdateSql updItemProcesso;
  data::DataSource dsItemProcesso;
  TGridView* grdProcessosItemEntradaDBTableView1;
  TGridColumn* grdProcessosItemEntradaDBTableView1Column1;  // "Processo", with the picker
  TSpeedButton* b_add_obj_custo_empenho;  // "Adiciona"
  TSpeedButton* b_exc_obj_custo_empenho;  // "Exclui"

  // The sum of the values not retained (the list is left at its end).
  double valorTotalDosProcessos();

  void FormShow(TObject* Sender) override;
  void B_SairClick(TObject* Sender) override;
  void qryItemProcessoAfterOpen(data::DataSet& DataSet);
  void qryItemProcessoAfterInsert(data::DataSet& DataSet);
  void qryItemProcessoBeforePost(data::DataSet& DataSet);
  // Posts and deletes are written to the database at once.
  void qryItemProcessoAfterPost(data::DataSet& DataSet);
  void b_add_obj_custo_empenhoClick(TObject* Sender);
  void b_exc_obj_custo_empenhoClick(TObject* Sender);
  // The process picker: the chosen suspension's process into the current row; a cancelled pick
  // drops the row being added or edited.
  void grdProcessosItemEntradaDBTableView1Column1PropertiesButtonClick(TObject* Sender, int AButtonIndex);
};

}  // namespace korva::purchasing
