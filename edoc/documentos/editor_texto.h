#pragma once
// The word processor of the document models: the module's own engine, which stands where the
// original drove Word or OpenOffice by automation. It reads a model file, OpenDocument text
// (.odt) or plain text, keeps the merged copies, one per slot, replaces every "<<FIELD>>"
// placeholder of a copy by a value, writes a copy out as OpenDocument text (a plain-text model
// as PDF) and renders any copy's paragraphs as PDF for printing.
#include <string>
#include <vector>

#include "platform/print/zip_package.h"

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

// Starts the word processor afresh (its copies dropped); false, after telling the user, when it
// cannot be started.
class TEditorTexto;
bool IniciaEditorTexto(TEditorTexto& editor);

// Writes a model's file (its MODELO field) to `arquivo`, replacing it; raises when it cannot.
void GravaArquivoModelo(const std::string& arquivo, const data::Field& modelo);

// Which word processor the document models use: "OPENOFFICE" for the module's OpenDocument
// engine, always present here ("WORD" and "NENHUM" name the other answers of the original).
std::string VerificaEditorTexto();

// The placeholder of a field: "<<" + the field's name upper-cased + ">>".
std::string MarcadorCampo(const std::string& campo);

class TEditorTexto {
 public:
  struct TCopia {
    std::string arquivo;                    // the model file the copy was opened from
    bool odt = false;                       // an OpenDocument text, else plain text
    std::vector<print::ZipPart> partes;     // the OpenDocument parts
    std::string texto;                      // the plain text
  };

  // The service is started (its desktop exists): documents can be opened.
  bool Iniciado() const { return iniciado_; }
  void Inicia();
  // Drops every copy and stops the service.
  void Fecha();

  // Opens the file as the copy of slot `indice` (slots grow as needed). Raises when the file
  // cannot be read or is no document the engine knows.
  void Abre(const std::string& arquivo, size_t indice);
  size_t Copias() const { return copias_.size(); }
  bool Aberta(size_t indice) const { return indice < copias_.size() && !copias_[indice].arquivo.empty(); }
  // Every occurrence of `marcador` in the copy becomes `valor`.
  void Substitui(size_t indice, const std::string& marcador, const std::string& valor);
  // The placeholder of each field of the data set's current record becomes the field's text.
  void Mescla(size_t indice, const data::DataSet& registro);
  // Writes the copy to `destino` (its extension follows the copy's kind: ".odt" for an
  // OpenDocument copy, ".pdf" for plain text) and returns the path written.
  std::string Salva(size_t indice, const std::string& destino) const;
  // The copy's paragraphs, as printed.
  std::vector<std::string> Paragrafos(size_t indice) const;
  // The copy laid out on A4 pages as PDF.
  std::string Pdf(size_t indice) const;
  void Libera(size_t indice);

 private:
  const TCopia& Copia(size_t indice) const;
  bool iniciado_ = false;
  std::vector<TCopia> copias_;
};

}  // namespace korva::edoc
