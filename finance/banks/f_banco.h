#pragma once
// The banks master (korva_fin.banco). TF_Banco ("Banco") lists the banks with the account they are
// linked to; its editor TF_Banco_Detalhe ("Detalhes do Banco") keeps a bank's electronic-payment
// file settings, barcode types with their field layouts, cheque print positions, statement
// history map and financial products.
//
//   Owned<TF_Banco> bancos(CreateOwned<TF_Banco>(nullptr));
//   bancos->ShowModal();
#include "frame/bases/entry_grid2.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/data/update_sql.h"
#include "platform/ui/db_grid.h"

namespace korva::finance {

class TF_Banco_Detalhe;

class TF_Banco : public TF_EntryGrid2 {
  KORVA_COMPONENT(TF_Banco, TF_EntryGrid2)

 public:
  explicit TF_Banco(TComponent* owner);
  ~TF_Banco() override;

  data::Query Q_Banco;
  data::UpdateSql UpdQ_Banco;
  data::DataSource DS_Banco;
  TDBGrid* DBGrid1;

  void B_NovoClick(TObject* Sender);
  void B_AlteraClick(TObject* Sender) override;
  void B_ExcluiClick(TObject* Sender) override;
  TF_Banco_Detalhe* Detalhe() const { return detalhe_; }

 private:
  void Q_BancoNewRecord(data::DataSet& DataSet);
  void Q_BancoBeforePost(data::DataSet& DataSet);
  TF_Banco_Detalhe* detalhe_ = nullptr;
};

extern TF_Banco* F_Banco;

}  // namespace korva::finance
