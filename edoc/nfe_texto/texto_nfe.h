#pragma once
// The NF-e import text of one note: pipe-delimited records (record letters A to Z of the text
// import layout) that an outside emitter program reads. A record is its identifier and a bar,
// each field followed by a bar, and a carriage return with no line feed; values are written as the
// note's statements computed them, and the finished block loses its accents.
#include <string>
#include <vector>

#include "platform/data/dataset.h"

namespace korva::edoc {

// The kinds of note the run writes: outbound notes of load lists and inbound notes.
inline constexpr const char* kTipoNotaFaturamento = "F";
inline constexpr const char* kTipoNotaEntrada = "ES";

// "ID|field|field|...|" and a carriage return.
std::string RegistroNFe(const std::string& identificador, const std::vector<std::string>& campos = {});

struct TNotaTextoNFe {
  std::string tpnf = kTipoNotaFaturamento;
  // The document number written in the text (the note's own, or the run's homologation number).
  double nNF = 0;
  // The run's additional-information text, written right after infCpl (kind "F").
  std::string informacoesAdicionais;
  // The IPI records are written (RECUPERA_IPI of the installation).
  bool recuperaIpi = false;
};

// The block of the note on the current row of `nota` (a row of the kind's note statement), its
// items the rows of `itens` and, for kind "F", its receivables the rows of `titulos`.
std::string MontaTextoNFe(const data::DataSet& nota, data::DataSet& itens, data::DataSet* titulos,
                          const TNotaTextoNFe& dados);

// The records of one item (H to the COFINS record), numbered `nItem`.
std::string RegistrosItemNFe(const data::DataSet& item, int nItem, bool recuperaIpi);

}  // namespace korva::edoc
