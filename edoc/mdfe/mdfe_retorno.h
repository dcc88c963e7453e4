#pragma once
// What the MDF-e page reads of the document service's answers, apart from the answer line itself
// (LerRetornoManager): the status text, the keys of a batch answer, the key of a consult line, the
// cancellation answer and the cancellation XML. Answers are outside input: every reader takes any
// text and gives empty parts where the answer lacks them.
#include <string>
#include <vector>

namespace korva::edoc {

// An MDF-e status answer read into the status labels and the mode box (two entries).
struct TStatusMDFe {
  std::string ambiente;  // lblAmbiente
  std::string modo;      // the mode word read ("Normal", "CONTINGENCIA" …)
  int indiceModo = 0;    // 0 for exactly "Normal", 1 for any other word
  std::string sefaz;     // lblSefaz
};
TStatusMDFe validarStatusMDFe(const std::string& retorno);

// The access keys of a batch answer, one per line: the line's second field, or its first when
// the line tells of a contingency ("999", or "CONTINGÊNCIA" in any case); empty keys dropped.
std::vector<std::string> chavesLoteMDFe(const std::string& retorno, const std::string& delimitador);

// The key of a consult line: the text between its first and second delimiter.
std::string chaveLinhaMDFe(const std::string& linha, const std::string& delimitador);

// A consult line asked with a field list that has no status code (cstat) after the key, with an
// empty status code put in its place, so that the line's fields read as the answer record has them.
std::string incluirCodigoRetornoVazio(const std::string& linha, const std::string& delimitador);

// A cancellation answer: protocol, status code ("135" accepted) and the message (the rest).
struct TRetornoCancelamentoMDFe {
  std::string protocolo;
  std::string codigo;
  std::string mensagem;
};
TRetornoCancelamentoMDFe lerRetornoCancelamentoMDFe(const std::string& retorno, const std::string& delimitador);

// The cancellation XML of a consult answer: its first nine characters (the CDATA opening) dropped,
// cut right after the closing tag "</procEventoMDFe>"; "" when the tag is missing.
std::string xmlCancelamentoMDFe(const std::string& retorno);

}  // namespace korva::edoc
