#pragma once
// TF_ManifestoCargaDetalhe ("Manifesto Carga Detalhe"): the record editor of one cargo manifest,
// bound to the manifest list's DS_ManifestoCarga. The user numbers and dates the manifest, names
// the freight bill and loads the bill's notes as the manifest's items.
#include <string>

#include "frame/bases/detail_grid2.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/standard_controls.h"

namespace korva::invoicing {

class TF_ManifestoCarga;

class TF_ManifestoCargaDetalhe : public TF_DetailGrid2 {
  KORVA_COMPONENT(TF_ManifestoCargaDetalhe, TF_DetailGrid2)

 public:
  // Owned by the manifest list, whose manifest it edits.
  explicit TF_ManifestoCargaDetalhe(TComponent* owner);

  TDBEdit* DBEdit1;                // "Número Manifesto"
  TDBEdit* AdrockDBDateTimeEdit1;  // "Data Emissão"
  TDBMemo* DBMemo1;                // "Observação"
  TDBEdit* DBNumEdit2;             // "Frete CTRC"
  TSpeedButton* SpeedButton1;      // the freight-bill search
  TSpeedButton* SpeedButton2;      // loads the bill's notes (F8)
  TDBGrid* DBGrid1;
  TSpeedButton* b_Exclui;

  data::Query Q_ManifestoCargaItem;
  data::DataSource DS_ManifestoCargaItem;
  data::Query Q_Pesquisa;

  // The note numbers of the bill last read (NOTAS_MANIFESTO).
  std::string notas;

  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void DBMemo1KeyPress(TObject* Sender, char& Key);
  void DBNumEdit2Exit(TObject* Sender);
  void SpeedButton1Click(TObject* Sender);
  void SpeedButton2Click(TObject* Sender);
  void b_ExcluiClick(TObject* Sender);
  void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);

 private:
  // Reads the bill of the typed number: its notes into `notas`, its key into the manifest.
  void LeFrete();
  void ReabreItens();
  TF_ManifestoCarga& lista_;
};

extern TF_ManifestoCargaDetalhe* F_ManifestoCargaDetalhe;

}  // namespace korva::invoicing
