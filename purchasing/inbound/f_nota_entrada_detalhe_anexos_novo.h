#pragma once
// TF_Nota_Entrada_Detalhe_Anexos_Novo ("Detalhes Anexos"): the record editor of one file
// attached to an inbound invoice, the current row of the detail's Q_NotaEntradaAnexos. The file
// is chosen with the open dialog (only its name without folder is kept in the row) and stored
// whole when the row is saved; changing only the description keeps the stored bytes. The detail
// creates it once.
#include <string>

#include "frame/bases/detail_grid5.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/standard_controls.h"

namespace korva::purchasing {

class TF_Nota_Entrada_Detalhe_Novo;

class TF_Nota_Entrada_Detalhe_Anexos_Novo : public TF_DetailGrid5 {
  KORVA_COMPONENT(TF_Nota_Entrada_Detalhe_Anexos_Novo, TF_DetailGrid5)

 public:
  TF_Nota_Entrada_Detalhe_Anexos_Novo(TComponent* owner, TF_Nota_Entrada_Detalhe_Novo& detalhe);

  TDBEdit* edtArquivo;  // NOME_ARQUIVO, read-only
  TSpeedButton* B_Anexo;
  TOpenDialog* OpenDialog1;
  TDBMemo* edtDescricao;  // DESCRICAO

  // The full path of the file chosen for the row being edited; empty when none was chosen.
  std::string arquivoAnexado;

  void FormShow(TObject* Sender) override;
  void B_AnexoClick(TObject* Sender);
  void edtArquivoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void B_NovoClick(TObject* Sender) override;

 private:
  TF_Nota_Entrada_Detalhe_Novo& detalhe_;
};

}  // namespace korva::purchasing
