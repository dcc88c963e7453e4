#pragma once
// TF_ManifestoCarga ("Emissão de Manifesto Carga "): the cargo manifests of a company by state.
// The freight-bill list creates it without showing it to insert a manifest for its current bill:
// it holds the manifest data set with its insert and post rules, the company box the post rule
// reads, and "&Novo", which opens the manifest editor (TF_ManifestoCargaDetalhe).
#include "frame/bases/entry_grid2.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/data/update_sql.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/standard_controls.h"

namespace korva::invoicing {

class TF_ManifestoCarga : public TF_EntryGrid2 {
  KORVA_COMPONENT(TF_ManifestoCarga, TF_EntryGrid2)

 public:
  explicit TF_ManifestoCarga(TComponent* owner);
  ~TF_ManifestoCarga() override;

  TPanel* Panel_Filtro;
  TDBLookupComboBox* DBLookupComboBox1;  // company
  TCheckBox* CheckBox1;                  // "Geradas"
  TCheckBox* CheckBox2;                  // "Impressos"
  TCheckBox* CheckBox3;                  // "Cancelados"
  TDBGrid* DBGrid1;

  data::Query Q_ManifestoCarga;
  data::UpdateSql UpdateSQL1;
  data::DataSource DS_ManifestoCarga;
  data::Query Q_Empresa;
  data::DataSource DS_Empresa;

  // True while a manifest is created for the freight-bill list's current bill.
  bool frete = false;

  // Reopens the manifests of the company and the ticked states.
  void Filtra();
  void B_AlteraClick(TObject* Sender) override;
  void Q_ManifestoCargaAfterInsert(data::DataSet& DataSet);
  void Q_ManifestoCargaBeforePost(data::DataSet& DataSet);
  // In the save's transaction: a new manifest's number is free, the next one when another clerk's
  // manifest took it since the editor proposed it.
  void ConfirmaNumeroManifesto(data::DataSet& manifesto);
};

extern TF_ManifestoCarga* F_ManifestoCarga;

}  // namespace korva::invoicing
