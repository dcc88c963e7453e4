#include "services/edoc/distribuicao_dfe.h"

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/net/xml_nodes.h"
#include "services/common/arquivo_gravado.h"

namespace korva::services {

namespace {

namespace fs = std::filesystem;

constexpr const char* kPrefixoEstado = "dfe.";

struct Documento {
  std::string arquivo;       // its file name
  std::string texto;
  std::string chave;         // of its note
  std::string destinatario;  // the note's recipient (CNPJ or CPF); "" for an event until matched
  bool evento = false;
};

std::string Texto(const pugi::xml_node& raiz, const char* nome) {
  return net::DescendantByLocalName(raiz, nome).text().as_string();
}

// The notes and events of the authority's folder, in the order of their file names, each event
// addressed as its note.
std::vector<Documento> Documentos(const std::string& pasta) {
  std::vector<fs::path> arquivos;
  std::error_code erro;
  for (const fs::directory_entry& entrada : fs::directory_iterator(pasta, erro))
    if (entrada.is_regular_file() && entrada.path().extension() == ".xml") arquivos.push_back(entrada.path());
  std::sort(arquivos.begin(), arquivos.end());
  std::vector<Documento> documentos;
  std::map<std::string, std::string> destinatarios;  // by key, of the notes
  for (const fs::path& arquivo : arquivos) {
    Documento documento{arquivo.filename().string(), LeArquivo(arquivo), "", "", false};
    pugi::xml_document xml;
    if (!xml.load_string(documento.texto.c_str())) continue;
    const pugi::xml_node raiz = xml.document_element();
    const std::string tipo = net::LocalName(raiz);
    if (tipo == "nfeProc") {
      documento.chave = Texto(net::DescendantByLocalName(raiz, "infProt"), "chNFe");
      const pugi::xml_node dest = net::DescendantByLocalName(raiz, "dest");
      documento.destinatario = Texto(dest, "CNPJ").empty() ? Texto(dest, "CPF") : Texto(dest, "CNPJ");
      destinatarios[documento.chave] = documento.destinatario;
    } else if (tipo == "procEventoNFe") {
      documento.chave = Texto(raiz, "chNFe");
      documento.evento = true;
    } else {
      continue;
    }
    documentos.push_back(std::move(documento));
  }
  for (Documento& documento : documentos)
    if (documento.evento) documento.destinatario = destinatarios[documento.chave];
  return documentos;
}

}  // namespace

void DistribuicaoDFe::SetPastas(std::string autoridade, std::string repositorio) {
  autoridade_ = std::move(autoridade);
  repositorio_ = std::move(repositorio);
}

std::string DistribuicaoDFe::Sincroniza(const std::string& cnpj, const std::string& d, long long agora) {
  // The authority refuses a company that asks again too soon after it was told there is nothing.
  if (auto ultima = semDocumentos_.find(cnpj); ultima != semDocumentos_.end() && agora - ultima->second < kEsperaSegundos)
    return "656" + d +
           "Rejeição: Consumo Indevido (Deve ser aguardado 1 hora para efetuar nova solicitação caso não existam mais "
           "documentos a serem pesquisados. Tente após 1 hora)";
  const fs::path notas = fs::path(repositorio_) / "notas";
  size_t entregues = 0;
  if (!autoridade_.empty()) {
    for (const Documento& documento : Documentos(autoridade_)) {
      if (entregues == kMaximoPorPedido) break;
      if (documento.destinatario.empty() || documento.destinatario != cnpj || fs::exists(notas / documento.arquivo))
        continue;
      fs::create_directories(notas);
      GravaNaPasta(notas, documento.arquivo, documento.texto);
      ++entregues;
    }
  }
  if (entregues == 0) {
    semDocumentos_[cnpj] = agora;
    return "137" + d + "Nenhum documento localizado";
  }
  semDocumentos_.erase(cnpj);
  return "138" + d + "Documento localizado";
}

void DistribuicaoDFe::Guarda(std::map<std::string, std::string>& estado) const {
  for (const auto& [cnpj, momento] : semDocumentos_) estado[kPrefixoEstado + cnpj] = std::to_string(momento);
}

bool DistribuicaoDFe::Recupera(const std::string& campo, const std::string& valor) {
  if (campo.rfind(kPrefixoEstado, 0) != 0) return false;
  semDocumentos_[campo.substr(4)] = std::atoll(valor.c_str());
  return true;
}

}  // namespace korva::services
