#pragma once
// TF_eDocSetaChaveNFSe ("Informe Chave NFSe"): when the city hall's answer for a service note
// lacks the note's key, the user types the key consulted at the city hall and the dialog writes
// it into the document service's own NFS-e table (TspdNFSe of the "EdocNFSe" database), so that
// the service treats the note as sent; the manager then resolves the note again.
//
// The service's database is its own: the dialog opens it as "EdocNFSe" from the setting
// KORVA_EDOC_NFSE_DATABASE (the database file the service keeps), never through the module's
// session.
#include "frame/dialogs/filter.h"
#include "platform/data/database.h"
#include "platform/ui/edits.h"
#include "platform/ui/standard_controls.h"

namespace korva::edoc {

class TF_eDocSetaChaveNFSe : public TFilter {
  KORVA_COMPONENT(TF_eDocSetaChaveNFSe, TFilter)

 public:
  explicit TF_eDocSetaChaveNFSe(TComponent* owner);
  ~TF_eDocSetaChaveNFSe() override;

  TEdit* edChave;
  TEdit* edNFSe;
  TLabel* lblAjuda;
  data::Database Database1;

  void B_OKClick(TObject* Sender) override;
};

extern TF_eDocSetaChaveNFSe* F_eDocSetaChaveNFSe;

}  // namespace korva::edoc
