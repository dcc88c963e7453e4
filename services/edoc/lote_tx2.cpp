#include "services/edoc/lote_tx2.h"

#include <strings.h>

#include <sstream>

namespace korva::services {

namespace {

bool StartsNoCase(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() && strncasecmp(text.c_str(), prefix.c_str(), prefix.size()) == 0;
}

bool SameNoCase(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

}  // namespace

std::vector<std::string> Linhas(const std::string& texto) {
  std::vector<std::string> lines;
  std::istringstream input(texto);
  std::string line;
  while (std::getline(input, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::string LoteDocumento::Campo(const std::string& nome) const {
  const std::string prefixo = nome + "=";
  for (const std::string& linha : linhas)
    if (StartsNoCase(linha, prefixo)) return linha.substr(prefixo.size());
  return "";
}

bool LoteDocumento::TemCampo(const std::string& nome) const {
  const std::string prefixo = nome + "=";
  for (const std::string& linha : linhas)
    if (StartsNoCase(linha, prefixo)) return true;
  return false;
}

Lote LerLoteTx2(const std::string& kind, const std::string& texto) {
  Lote lote;
  lote.kind = kind;
  lote.texto = texto;
  LoteDocumento* aberto = nullptr;
  for (const std::string& linha : Linhas(texto)) {
    if (StartsNoCase(linha, "NumLote=")) {
      lote.numero = linha.substr(8);
    } else if ((!aberto || (lote.kind == "mdfe" && lote.numero.empty())) && StartsNoCase(linha, "idLote=")) {
      // The MDF-e carries its batch number inside each manifest.
      lote.numero = linha.substr(7);
      if (aberto) aberto->linhas.push_back(linha);
    } else if (StartsNoCase(linha, "Formato=")) {
      lote.formato = linha.substr(8);
    } else if (SameNoCase(linha, "ignorarmodo=true")) {
      lote.ignorarModo = true;
    } else if (SameNoCase(linha, "INCLUIR") || SameNoCase(linha, "incluirCTe") || SameNoCase(linha, "incluirenviMDFe") ||
               SameNoCase(linha, "INCLUIRRPS")) {
      lote.documentos.push_back({});
      aberto = &lote.documentos.back();
      aberto->linhas.push_back(linha);
    } else if (aberto) {
      aberto->linhas.push_back(linha);
      if (StartsNoCase(linha, "Id_A03=") || StartsNoCase(linha, "ID_3=")) {
        std::string valor = linha.substr(linha.find('=') + 1);
        if (StartsNoCase(valor, "MDFe") || StartsNoCase(valor, "NFCE")) valor = valor.substr(4);
        if (StartsNoCase(valor, "NFe") || StartsNoCase(valor, "CTe")) valor = valor.substr(3);
        aberto->chave = valor.substr(0, 44);
        lote.chaves.push_back(aberto->chave);
      } else if (lote.kind == "nfse" && aberto->chave.empty() && StartsNoCase(linha, "idIntegracao=")) {
        // A service note has no access key: the service knows it by its integration code.
        aberto->chave = linha.substr(13);
        lote.chaves.push_back(aberto->chave);
      }
      if (SameNoCase(linha, "SALVAR")) aberto = nullptr;
    }
  }
  return lote;
}

}  // namespace korva::services
