#pragma once
// Reading the document store's answer to the NF-e event query: the events of one note, one per
// line at the odd positions of the answer (the line after each event is not read), each line cut
// into fields at the store's delimiter.
#include <string>
#include <vector>

#include "platform/base/datetime.h"
#include "platform/base/variant.h"

namespace korva::notes {

// One event line of the answer, as it is recorded in korva_nfe.nota_fiscal_eventos.
struct TEventoNFe {
  double handle = 0;       // the store's number of the event
  TDateTime dataHora = 0;  // the event's date, without time
  std::string tipo;
  std::string protocolo;
  std::string situacao;
  std::string motivo;
  Bytes xml;  // the event's XML without its CDATA markers, in the system code page
};

// The fields of a line cut at `separador`, as the platform's string extraction does: empty
// fields are dropped, and a separator between a pair of single or double quotes does not cut
// (the quotes stay in the field).
std::vector<std::string> ExtraiCampos(const std::string& linha, char separador);

// The events of an answer. Field 1 is read as a number with the system's decimal rules and
// field 2 ("yyyy-mm-dd…") as a date; either raises the platform's conversion error, naming the
// field and the value it holds, when it cannot be read. Missing trailing fields are empty.
std::vector<TEventoNFe> LeEventosNFe(const std::string& resposta, char separador);

}  // namespace korva::notes
