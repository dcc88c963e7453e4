#pragma once
// TF_Titulo_Pagar_Detalhe_Anexos ("Título Pagar Detalhe Anexos"): the record editor of one file
// attached to a payable, the current row of the payable editor's Q_TituloPagarAnexos. The file is
// chosen with the open dialog (its name without folder is kept) and stored whole when the row is
// saved; changing only the description keeps the stored bytes.
//
// TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada ("Titulo Pagar Detalhe Anexos Nota Entrada"): the
// attachments of an inbound invoice together with those of the invoice's payables, read-only.
//
// A stored file is opened by writing it into the user's temporary folder under its name and
// handing it to the desktop. Names come from data: only the last part of a name is used, so no
// name leads outside that folder.
#include <string>

#include "frame/bases/detail_grid5.h"
#include "frame/forms/global_form.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/standard_controls.h"

namespace korva::finance {

class TF_Titulo_Pagar_Detalhe;

class TF_Titulo_Pagar_Detalhe_Anexos : public TF_DetailGrid5 {
  KORVA_COMPONENT(TF_Titulo_Pagar_Detalhe_Anexos, TF_DetailGrid5)

 public:
  TF_Titulo_Pagar_Detalhe_Anexos(TComponent* owner, TF_Titulo_Pagar_Detalhe& detalhe);
  ~TF_Titulo_Pagar_Detalhe_Anexos() override;

  TDBEdit* edtArquivo;  // NOME_ARQUIVO, read-only
  TSpeedButton* B_Anexo;
  TOpenDialog* OpenDialog1;
  TDBMemo* edtDescricao;  // DESCRICAO

  // The full path of the file chosen in this editing; empty when no new file was chosen.
  std::string arquivoAnexado;

  void FormShow(TObject* Sender) override;
  void B_AnexoClick(TObject* Sender);
  void edtArquivoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void B_NovoClick(TObject* Sender) override;

 private:
  // Inside the save, after the row was applied: the chosen file's bytes into ARQUIVO.
  void GravaArquivo();
  TF_Titulo_Pagar_Detalhe& detalhe_;
};

class TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada : public TF_Single_Form {
  KORVA_COMPONENT(TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada, TF_Single_Form)

 public:
  explicit TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(TComponent* owner);

  data::Query Q_NotaEntradaAnexos;
  data::DataSource DS_NotaEntradaAnexos;
  TGridView* cxGridAnexosDBTV;
  TGridColumn* cxGridAnexosDBTVNOME_ARQUIVO;

  // Opens the attachments of the invoice and of its payables.
  void AbreAnexos(const Variant& sequencialNotaEntrada);
  void cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(TObject* Sender);
};

// The attachments of an inbound invoice (:SEQUENCIAL_NOTA_ENTRADA): its own (TIPO 'N') and those
// of its payables (TIPO 'T'), each with TIPO, ORIGEM, DESCRICAO, NOME_ARQUIVO,
// ID_NOTA_ENTRADA_ANEXOS, SEQUENCIAL_NOTA_ENTRADA and ID_ANEXO.
extern const char* const kSqlAnexosNotaEntrada;

// The last part of a name that may carry folders of either kind of separator.
std::string UltimaParte(const std::string& nome);

// A read-only column of an attachment grid, named and bound to `campo`.
TGridColumn* ColunaAnexo(TForm& form, TGridView* grade, const char* nome, const char* campo, const char* titulo);

// Writes `conteudo` into the temporary folder under the last part of `nome` (another name when
// that part is empty, "." or ".."), replacing a file of that name, and opens it with the desktop.
void AbreArquivoAnexo(const std::string& nome, const Bytes& conteudo, const std::string& reserva);

extern TF_Titulo_Pagar_Detalhe_Anexos* F_Titulo_Pagar_Detalhe_Anexos;

}  // namespace korva::finance
