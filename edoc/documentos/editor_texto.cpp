#include "edoc/documentos/editor_texto.h"

#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/data/memory_dataset.h"
#include "platform/print/band_report.h"
#include "platform/print/report_page.h"
#include "platform/print/report_pdf.h"
#include "platform/ui/dialogs.h"

namespace korva::edoc {

namespace {

std::string EscapaXml(const std::string& texto) {
  std::string saida;
  for (char c : texto) {
    switch (c) {
      case '<': saida += "&lt;"; break;
      case '>': saida += "&gt;"; break;
      case '&': saida += "&amp;"; break;
      case '"': saida += "&quot;"; break;
      default: saida += c;
    }
  }
  return saida;
}

void TrocaTudo(std::string& texto, const std::string& de, const std::string& para) {
  if (de.empty()) return;
  for (size_t posicao = texto.find(de); posicao != std::string::npos; posicao = texto.find(de, posicao + para.size()))
    texto.replace(posicao, de.size(), para);
}

bool ParteDeTexto(const std::string& nome) { return nome == "content.xml" || nome == "styles.xml"; }

// The text of a paragraph element: its text, spaces (text:s), tabs and line breaks.
void TextoDe(const pugi::xml_node& no, std::string& texto) {
  for (const pugi::xml_node& filho : no.children()) {
    if (filho.type() == pugi::node_pcdata || filho.type() == pugi::node_cdata) {
      texto += filho.value();
      continue;
    }
    const std::string nome = filho.name();
    if (nome == "text:s") texto += std::string(std::max(1, filho.attribute("text:c").as_int(1)), ' ');
    else if (nome == "text:tab") texto += "    ";
    else if (nome == "text:line-break") texto += "\n";
    else if (nome != "text:note" && nome != "office:annotation") TextoDe(filho, texto);
  }
}

void ColetaParagrafos(const pugi::xml_node& no, std::vector<std::string>& paragrafos) {
  for (const pugi::xml_node& filho : no.children()) {
    const std::string nome = filho.name();
    if (nome == "text:p" || nome == "text:h") {
      std::string texto;
      TextoDe(filho, texto);
      paragrafos.push_back(texto);
    } else if (filho.type() == pugi::node_element) {
      ColetaParagrafos(filho, paragrafos);
    }
  }
}

}  // namespace

std::string VerificaEditorTexto() { return "OPENOFFICE"; }

bool IniciaEditorTexto(TEditorTexto& editor) {
  editor.Fecha();
  try {
    editor.Inicia();
  } catch (const Exception&) {
    MessageBox(kOpenOfficeNaoIniciado, kTituloAdvertencia, MB_OK | MB_ICONWARNING);
    return false;
  }
  return true;
}

void GravaArquivoModelo(const std::string& arquivo, const data::Field& modelo) {
  std::ofstream saida(arquivo, std::ios::binary | std::ios::trunc);
  saida << modelo.AsString();
  saida.close();
  if (!saida) throw Exception("Não foi possível gravar " + arquivo + ".");
}

std::string MarcadorCampo(const std::string& campo) { return "<<" + UpperCase(campo) + ">>"; }

void TEditorTexto::Inicia() {
  Fecha();
  iniciado_ = true;
}

void TEditorTexto::Fecha() {
  copias_.clear();
  iniciado_ = false;
}

const TEditorTexto::TCopia& TEditorTexto::Copia(size_t indice) const {
  if (!Aberta(indice)) throw Exception("Documento " + std::to_string(indice) + " não está aberto.");
  return copias_[indice];
}

void TEditorTexto::Abre(const std::string& arquivo, size_t indice) {
  if (!iniciado_) throw Exception("O editor de documentos não foi iniciado.");
  std::ifstream entrada(arquivo, std::ios::binary);
  if (!entrada) throw Exception("Não foi possível abrir o arquivo " + arquivo + ".");
  const std::string conteudo{std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
  TCopia copia;
  copia.arquivo = arquivo;
  if (print::LooksLikeZip(conteudo)) {
    copia.odt = true;
    copia.partes = print::ReadZip(conteudo);
    bool temConteudo = false;
    for (const print::ZipPart& parte : copia.partes) temConteudo = temConteudo || parte.name == "content.xml";
    if (!temConteudo) throw Exception("O arquivo " + arquivo + " não é um documento de texto OpenDocument.");
  } else {
    copia.texto = conteudo;
  }
  if (copias_.size() <= indice) copias_.resize(indice + 1);
  copias_[indice] = std::move(copia);
}

void TEditorTexto::Substitui(size_t indice, const std::string& marcador, const std::string& valor) {
  Copia(indice);
  TCopia& copia = copias_[indice];
  if (!copia.odt) {
    TrocaTudo(copia.texto, marcador, valor);
    return;
  }
  for (print::ZipPart& parte : copia.partes)
    if (ParteDeTexto(parte.name)) TrocaTudo(parte.data, EscapaXml(marcador), EscapaXml(valor));
}

void TEditorTexto::Mescla(size_t indice, const data::DataSet& registro) {
  for (int i = 0; i < registro.FieldCount(); ++i)
    Substitui(indice, MarcadorCampo(registro.Fields(i).FieldName()), registro.Fields(i).AsString());
}

std::vector<std::string> TEditorTexto::Paragrafos(size_t indice) const {
  const TCopia& copia = Copia(indice);
  std::vector<std::string> paragrafos;
  if (!copia.odt) {
    std::string linha;
    for (char c : copia.texto) {
      if (c == '\n') {
        paragrafos.push_back(linha);
        linha.clear();
      } else if (c != '\r') {
        linha += c;
      }
    }
    if (!linha.empty()) paragrafos.push_back(linha);
    return paragrafos;
  }
  for (const print::ZipPart& parte : copia.partes) {
    if (parte.name != "content.xml") continue;
    pugi::xml_document documento;
    if (!documento.load_string(parte.data.c_str()))
      throw Exception("O documento " + copia.arquivo + " tem um conteúdo inválido.");
    ColetaParagrafos(documento.document_element(), paragrafos);
  }
  return paragrafos;
}

std::string TEditorTexto::Pdf(size_t indice) const {
  data::MemoryDataSet linhas;
  linhas.AddField("TEXTO", data::ftMemo);
  linhas.CreateDataSet();
  for (const std::string& paragrafo : Paragrafos(indice))
    linhas.AppendRecord({Variant(paragrafo.empty() ? std::string(" ") : paragrafo)});
  print::Report relatorio;
  relatorio.DocumentName = std::filesystem::path(Copia(indice).arquivo).stem().string();
  relatorio.Page.marginLeftMm = relatorio.Page.marginRightMm = 20;
  relatorio.Page.marginTopMm = relatorio.Page.marginBottomMm = 20;
  relatorio.DataSet = &linhas;
  relatorio.DetailBand.Height = 5;
  print::ReportElement& texto = relatorio.DetailBand.AddMemo("Texto", 0, 0, relatorio.Page.PrintableWidthMm(), 5);
  texto.FieldName = "TEXTO";
  texto.Font.size = 11;
  return print::ReportToPdf(print::RenderReport(relatorio));
}

std::string TEditorTexto::Salva(size_t indice, const std::string& destino) const {
  const TCopia& copia = Copia(indice);
  std::filesystem::path caminho(destino);
  caminho.replace_extension(copia.odt ? ".odt" : ".pdf");
  const std::string conteudo = copia.odt ? print::WriteZip(copia.partes) : Pdf(indice);
  std::ofstream saida(caminho, std::ios::binary | std::ios::trunc);
  saida << conteudo;
  saida.close();
  if (!saida) throw Exception("Não foi possível gravar o documento " + caminho.string() + ".");
  return caminho.string();
}

void TEditorTexto::Libera(size_t indice) {
  if (indice < copias_.size()) copias_[indice] = TCopia();
}

}  // namespace korva::edoc
