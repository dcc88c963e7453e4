#pragma once
// TF_NotaEntradaDetalheItemAdicao_Novo ("Adição"): the editor of one addition of an imported
// item's import declaration (addition number, manufacturer, discount). Its controls are bound to
// the item form's additions, which it edits through the frame's record-editor operations; the
// item form creates it once and keeps it while it lives.
#include "frame/bases/detail_grid5.h"
#include "platform/data/data_source.h"
#include "platform/ui/db_controls.h"

namespace korva::purchasing {

class TF_NotaEntradaDetalheItemAdicao_Novo : public TF_DetailGrid5 {
  KORVA_COMPONENT(TF_NotaEntradaDetalheItemAdicao_Novo, TF_DetailGrid5)

 public:
  // `adicoes`: the item form's data source of additions.
  TF_NotaEntradaDetalheItemAdicao_Novo(TComponent* owner, data::DataSource& adicoes);

  TDBEdit* DBEdit1;             // NUMERO_ADICAO, "Número Adição"
  TDBEdit* DBEdtCodFabricante;  // CODIGO_FORNECEDOR, "Código Fabricante"
  TSpeedButton* B_CodFabricante;
  TDBText* DBTxtEsportador;     // RAZAO_SOCIAL_FABRICANTE
  TDBEdit* DBEdit3;             // DESCONTO, "Desconto"

  // Picks an active supplier as the manufacturer.
  void B_CodFabricanteClick(TObject* Sender);
  // The active supplier of the typed code gives the manufacturer's name and entity; none empties
  // both.
  void DBEdtCodFabricanteExit(TObject* Sender);
  void DBEdtCodFabricanteKeyDown(TObject* Sender, Word& Key, TShiftState Shift);

 private:
  data::DataSource& adicoes_;
};

}  // namespace korva::purchasing
