#pragma once
// TF_LiberacaoPrecoProdutoPadrao ("Produtos Padrão"): the default products the release sheet
// always offers, added from the products that are not default yet and deleted after a question.
#include "frame/forms/global_form5.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/ui/db_grid.h"

namespace korva {

class TF_LiberacaoPrecoProdutoPadrao : public TF_Single_Form5 {
  KORVA_COMPONENT(TF_LiberacaoPrecoProdutoPadrao, TF_Single_Form5)

 public:
  explicit TF_LiberacaoPrecoProdutoPadrao(TComponent* owner);

  TSpeedButton* B_Adiciona;
  TSpeedButton* B_Exclui;
  TDBGrid* DBGrid1;
  data::Query Q_ProdutoPadrao{"Data_Base"};
  data::DataSource DS_ProdutoPadrao;

  void FormShow(TObject* Sender) override;
  void B_AdicionaClick(TObject* Sender);
  void B_ExcluiClick(TObject* Sender);

 private:
  void Reabre();
};

}  // namespace korva
