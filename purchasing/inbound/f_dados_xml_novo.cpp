/*
 * Holds the settings of an XML import in its controls and strings, and moves an imported CT-e file
 * to the backup folder on request. The move relies on the importer having filled sXML,
 * NomeArquivoImportado and both folder paths beforehand.
 */
#include "purchasing/inbound/f_dados_xml_novo.h"

#include <filesystem>

#include "platform/base/file_writes.h"
#include "platform/base/technical_log.h"
#include "platform/os/folders.h"
#include "platform/ui/form_classes.h"

namespace korva::purchasing {

TF_Dados_XML_Novo* F_Dados_XML_Novo = nullptr;

KORVA_REGISTER_FORM(TF_Dados_XML_Novo);

TF_Dados_XML_Novo::TF_Dados_XML_Novo(TComponent* owner) : TF_Single_Form5(owner) {
  Caption = "Dados XML";
  RGPTIPO = Add<TRadioGroup>("RGPTIPO", this);
  RGPTIPO->Items.Add("NFe");
  RGPTIPO->Items.Add("CTe");
  RGPTIPO->SetItemIndex(0);
  RGTipoImportacao = Add<TRadioGroup>("RGTipoImportacao", this);
  RGTipoImportacao->Items.Add("Arquivo");
  RGTipoImportacao->Items.Add("Pasta");
  RGTipoImportacao->SetItemIndex(0);
  Add<TLabel>("lblCaminho", this)->Caption = "Arquivo / Pasta";
  edt_ChaveAcesso = Add<TEdit>("edt_ChaveAcesso", this);
  Add<TLabel>("lblChaveAcesso", this)->Caption = "Chave de Acesso";
  edtChaveAcesso = Add<TEdit>("edtChaveAcesso", this);
  Add<TLabel>("lblCaminhoBackup", this)->Caption = "Pasta Backup";
  edtCaminhoBackup = Add<TEdit>("edtCaminhoBackup", this);
}

// Clears the global only if it points to this instance, so destroying another one leaves it valid.
TF_Dados_XML_Novo::~TF_Dados_XML_Novo() {
  if (F_Dados_XML_Novo == this) F_Dados_XML_Novo = nullptr;
}

void TF_Dados_XML_Novo::FormCreate(TObject* Sender) {
  TF_Single_Form5::FormCreate(Sender);
  for (TEdit* campo : {edt_ChaveAcesso, edtChaveAcesso, edtCaminhoBackup}) campo->SetText("");
}

void TF_Dados_XML_Novo::moverXML() {
  if (RGPTIPO->ItemIndex() != 1 || RGTipoImportacao->ItemIndex() != 1 || NomeArquivoImportado.empty()) return;
  const std::string importado = os::SafeJoin(CaminhoChaveAcesso, NomeArquivoImportado);
  // A file already gone ends the call quietly, so a repeated call after a successful move does
  // nothing.
  if (!std::filesystem::is_regular_file(importado)) return;
  const std::string copia = os::SafeJoin(CaminhoChaveAcessoBackup, NomeArquivoImportado);
  // The copy comes before the deletion: if writing raises, the imported file is still there. It is
  // written from sXML, which must therefore still hold this file's text.
  WriteWholeFile(copia, sXML, "Não foi possível gravar o arquivo " + copia + ".");
  std::error_code erro;
  // remove also returns false when the file vanished after the check above, so that raises too.
  // The backup copy stays in place either way.
  if (!std::filesystem::remove(importado, erro)) {
    LogTechnical("exclusão de " + importado, erro.message());
    throw Exception("Não foi possível excluir o arquivo " + importado + ". Verifique se ele não está aberto e se a pasta permite a exclusão.");
  }
}

}  // namespace korva::purchasing
