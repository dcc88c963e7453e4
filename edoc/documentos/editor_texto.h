#pragma once
// The word processor of the document models: LibreOffice, driven through its UNO automation
// (platform/office), as the original drove OpenOffice. A document-model form holds one
// TOpenOffice: the LibreOffice process that serves it while it is open, its service manager and
// desktop, and the open copies of the model, one per slot. The copies are merged by LibreOffice's
// own search and replace, so a placeholder that the file splits across formatting runs is found
// as the text reads.
#include <functional>
#include <string>
#include <vector>

#include "platform/office/office.h"

namespace korva::data {
class DataSet;
class Field;
}  // namespace korva::data

namespace korva::edoc {

// The messages of the document models' word processor, as both document forms show them.
inline constexpr const char* kTituloAdvertencia = ".:: Advertência ::.";
inline constexpr const char* kTituloAviso = ".:: Aviso ::.";
inline constexpr const char* kSemEditorTexto =
    "Não existe nenhum Software necessário para visualizar o documento!\n"
    "Verifique a instalação do Microsoft Office ou OpenOffice";
inline constexpr const char* kOpenOfficeNaoIniciado =
    "Não foi possível iniciar o OpenOffice.\nVerifique se este software está instalado!";
inline constexpr const char* kModeloOpenOfficeInacessivel =
    "Não foi possível acessar o modelo do OpenOffice.\n"
    "Verifique se existe layout do modelo cadastrado ou se o mesmo não está sendo visualizado!";
inline constexpr const char* kProcessoConcluido = "Processo Concluído!";
inline constexpr const char* kSemImpressora = "Nenhuma impressora disponível para imprimir o documento.";

// The placeholder of a field: "<<" + the field's name upper-cased + ">>".
std::string MarcadorCampo(const std::string& campo);

// Where a merge writes the model's file `nomeArquivo` (a name from the database: a plain name
// only): inside a folder of its own, new for each merge, under the user's temporary folder
// `diretorioTemp`, so that neither another merge of the same model (this form's next one, or
// another clerk's at the same time) nor the lock files a LibreOffice left behind ever stands
// beside it. The folder and what the merge writes there (the previews) are left there.
std::string ArquivoMescla(const std::string& diretorioTemp, const std::string& nomeArquivo);

// The form's message for a model the word processor cannot reach, with the cause on its last
// line in Portuguese (what LibreOffice itself answered goes to the technical log).
std::string ModeloInacessivel(const std::exception& causa);

// Writes a model's file (its MODELO field) to `arquivo`, replacing it; raises when it cannot.
void GravaArquivoModelo(const std::string& arquivo, const data::Field& modelo);

// The word processor of one form and its open copies.
struct TOpenOffice {
  // The LibreOffice process serving the form.
  office::Office LibreOffice;
  // Its service manager and desktop, while started.
  office::UnoObject OpenOffice;
  office::UnoObject OpenDesktop;
  // The open copies, by slot; an empty handle for a slot closed or never opened.
  std::vector<office::UnoObject> DocOpenOffice;

  // Closes the copies open, starts LibreOffice unless it is running already (the form's check of
  // its word processor started it) and creates its desktop; false, after telling the user, when
  // it cannot be started.
  bool Inicia();
  bool Iniciado() const { return OpenOffice && OpenDesktop; }
  // Loads `arquivo` into a new frame as the copy of slot `indice`, hidden when `oculto`.
  void Abre(const std::string& arquivo, size_t indice, bool oculto);
  bool Aberta(size_t indice) const { return indice < DocOpenOffice.size() && DocOpenOffice[indice]; }
  // Every placeholder of a field of the record's current row, in the copy, becomes the field's
  // text.
  void Mescla(size_t indice, const data::DataSet& registro);
  // Writes the copy as PDF to `destino`.
  void ExportaPdf(size_t indice, const std::string& destino);
  // Prints the copy on `impressora` (a CUPS queue) in `copias` copies, once the job is queued.
  void Imprime(size_t indice, const std::string& impressora, int copias);
  // Disposes every copy (errors ignored), drops the handles and ends the process.
  void Fecha();

 private:
  // Disposes every copy (errors ignored) and drops the handles; the process goes on.
  void FechaCopias();
};

// Which word processor the document models can use: "OPENOFFICE" when the form's LibreOffice runs
// or can be started and answers its automation (it is left running, to serve the form), "NENHUM"
// otherwise (Word automation does not exist on this platform).
std::string VerificaEditorTexto(TOpenOffice& editor);

// Waits as a print does for the printer's queue to empty: 500 ms, then in steps of 500 ms while
// `trabalhos` (the jobs queued at the printer, whoever sent them) counts one or more.
void AguardaImpressora(const std::function<int()>& trabalhos);

}  // namespace korva::edoc
