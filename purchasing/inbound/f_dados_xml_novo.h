#pragma once
// TF_Dados_XML_Novo ("Dados XML"): the settings of an import of received NF-e or CT-e files: the
// document type, the import type (one file or a whole folder), the import folder and the backup
// folder into which imported CT-e files are moved. The inbound-invoice browser creates the one
// instance when it is created and frees it with itself; no screen shows it, so its settings keep
// their initial values (NF-e, one file) and moverXML moves nothing.
#include <string>

#include "frame/forms/global_form5.h"
#include "platform/base/variant.h"
#include "platform/ui/edits.h"
#include "platform/ui/lists.h"

namespace korva::purchasing {

class TF_Dados_XML_Novo : public TF_Single_Form5 {
  KORVA_COMPONENT(TF_Dados_XML_Novo, TF_Single_Form5)

 public:
  explicit TF_Dados_XML_Novo(TComponent* owner);
  ~TF_Dados_XML_Novo() override;

  // Document type: 0 "NFe", 1 "CTe".
  TRadioGroup* RGPTIPO;
  // Import type: 0 "Arquivo" (one file), 1 "Pasta" (the files of a folder).
  TRadioGroup* RGTipoImportacao;
  TEdit* edt_ChaveAcesso;   // the access key or the file's path
  TEdit* edtChaveAcesso;    // the key to look for
  TEdit* edtCaminhoBackup;  // the backup folder as typed
  std::string CaminhoChaveAcesso;        // the import folder
  std::string CaminhoChaveAcessoBackup;  // the backup folder
  std::string sXML;                      // the text of the XML last loaded
  std::string NomeArquivoImportado;      // the file last imported, by its name in CaminhoChaveAcesso
  // The company the first-generation XML import writes for, and the document's recipient
  // (CNPJ or CPF) that import gives back once it has read the document.
  Variant codEmpresa;
  std::string CNPJDestinatario;

  void FormCreate(TObject* Sender) override;
  // A CT-e imported from a folder leaves it: its text is written under the same name into the
  // backup folder and the imported file is deleted. Any other setting, or a file no longer there,
  // moves nothing. A file that cannot be written or deleted raises.
  void moverXML();
};

// The instance while the browser exists.
extern TF_Dados_XML_Novo* F_Dados_XML_Novo;

}  // namespace korva::purchasing
