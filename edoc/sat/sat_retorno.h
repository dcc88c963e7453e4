#pragma once
// The answers of the point of sale's SAT service, read apart from the client: the delimiter and
// error checks and the send, cancel and consult layouts.
#include <string>

namespace korva::edoc {

struct TRetornoSAT {
  std::string protocolo;
  std::string chave;
  std::string status;     // five digits: "06000" issued, "07000" cancelled
  std::string descricao;
  std::string data;       // consult: the issue date as day/month/year
  std::string hora;       // consult: the issue time as the service wrote it
  std::string numero;     // consult: the coupon number
};

// Raises the service's error of an answer holding "EXCEPTION" (any case): the text after the
// error word's field and the error name's field, with one leading blank.
void VerificarErroSAT(const std::string& retorno, const std::string& delimitador);

// Each reading first refuses an answer without the delimiter ("O Delimitador de arquivo, para
// documentos do tipo CFE, configurado no sitema está diferente do Delimitador configurado no
// VaridIdav, por favor verifique.").
// Send: protocol | key | status | description (the rest from the delimiter that ends the status).
TRetornoSAT LerEnvioSAT(const std::string& retorno, const std::string& delimitador);
// Cancel: protocol | status | description (the same way).
TRetornoSAT LerCancelamentoSAT(const std::string& retorno, const std::string& delimitador);
// Consult, by position: 1 key, 3 status, 5 date (yyyy-mm-dd, dashes ignored), 6 time, 7 number,
// 10 description.
TRetornoSAT LerConsultaSAT(const std::string& retorno, const std::string& delimitador);

}  // namespace korva::edoc
