#pragma once
// A TX2 batch as the document service receives it: the envelope lines (NumLote, Formato,
// ignorarmodo) and each document between "INCLUIR" and "SALVAR", with its access key (the
// Id_A03 line, "NFe" + key) and its header fields.
#include <string>
#include <vector>

namespace korva::services {

struct LoteDocumento {
  std::string chave;                // the 44 characters after "NFe" of the Id_A03 line
  std::vector<std::string> linhas;  // "INCLUIR" … "SALVAR"
  // The value of the document's first line of that field (name compared ignoring case);
  // "" when absent.
  std::string Campo(const std::string& nome) const;
  bool TemCampo(const std::string& nome) const;
};

struct Lote {
  std::string kind;    // "nfe", "cte", "mdfe"
  std::string numero;  // the NumLote line's value
  std::string formato;
  bool ignorarModo = false;
  std::vector<std::string> chaves;
  std::vector<LoteDocumento> documentos;
  std::string texto;  // the decoded batch text
};

Lote LerLoteTx2(const std::string& kind, const std::string& texto);

// The lines of a text, without their line ends (CR LF or LF).
std::vector<std::string> Linhas(const std::string& texto);

}  // namespace korva::services
