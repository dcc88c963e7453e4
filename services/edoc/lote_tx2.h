#pragma once
// A TX2 batch as the document service receives it: the envelope lines (NumLote, or the CT-e
// envelope's idLote; Formato, ignorarmodo) and each document with its access key and its
// fields: an NF-e between "INCLUIR" and "SALVAR" (key from its Id_A03 line, "NFe" + key; an
// NFC-e's line is "NFCE" + key, an NF-e issued from a point-of-sale coupon "NFE" + key), a CT-e
// from its "incluirCTe" to the next CT-e or the batch's end (key from its ID_3 line, "CTe" + key),
// an MDF-e from its "incluirenviMDFe" alike (batch number from its idLote line, key from its ID_3
// line, "MDFe" + key), a service note's RPS from its "INCLUIRRPS" alike (known by its idIntegracao).
#include <string>
#include <vector>

namespace korva::services {

struct LoteDocumento {
  std::string chave;                // the 44 characters after "NFe" of the Id_A03 line
  std::vector<std::string> linhas;  // "INCLUIR" … "SALVAR", or "incluirCTe" and its groups
  // The value of the document's first line of that field (name compared ignoring case);
  // "" when absent.
  std::string Campo(const std::string& nome) const;
  bool TemCampo(const std::string& nome) const;
};

struct Lote {
  std::string kind;    // "nfe", "cte", "mdfe"
  std::string numero;  // the NumLote (or idLote) line's value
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
