#pragma once
// Answers of the document service: one text line per document, fields split by the configured
// delimiter, read into TRetornoManager; the one-letter situation the database stores derived
// from the service's wording; EPEC detection; and the normalising of accepted contingencies.
#include <functional>
#include <string>

#include "platform/ui/types.h"

namespace korva::edoc {

// One answer line of the document service.
struct TRetornoManager {
  double id_documento = 0;            // the document's id in the database (given by the caller)
  std::string protocolo;              // field 1: authorisation protocol
  std::string chaveAcesso;            // field 2: access key
  std::string digitoChaveAcesso;      // last character of the key
  std::string formaEmissao;           // 35th character of the key
  std::string modeloDocumento;        // characters 21 and 22 of the key
  std::string codigoRetorno;          // field 3: status code
  std::string descricaoRetorno;       // field 4: status text
  std::string situacao;               // field 5, then the situation letter
  std::string descricaoSituacao;      // description of the final situation
  std::string eMailEnviado;           // field 6
  std::string destinatariosEmail;     // field 7
  std::string descricaoFormaEmissao;  // set by the normaliser for accepted contingencies
  std::string dataCancelamento;       // field 8
  std::string dataAutorizacao;        // field 9
  std::string numero_documento;       // field 10
  std::string serie_documento;        // field 11
  std::string protocoloCancelamento;  // field 12
  std::string xmlDestinatario;        // field 13 (document XML), not on the MDF-e tab
  std::string dataEncerramento;       // field 13 on the MDF-e tab
  std::string protocoloEncerramento;  // field 14 on the MDF-e tab
  std::string retorno_completo;       // not filled by the NF-e reader
  bool EPEC = false;                  // an NF-e issued in EPEC contingency
};

// The manager tab an answer is read on: it decides the trailing fields, the XML's closing tag,
// an override and how the situation is described.
enum class TAbaRetorno { NFe, CTe, MDFe, NFSe };

// How answers are read and, when asked, consulted again.
struct TContextoRetorno {
  std::string delimitador;
  TAbaRetorno aba = TAbaRetorno::NFe;
  // The description of a situation letter; unassigned, descricaoSituacaoNFe (database).
  std::function<std::string(const std::string& letra)> descricaoSituacao;
  // The consult of one document by key (NF-e, CT-e or MDF-e as the tab asks), for the
  // normaliser's consult-again path.
  std::function<void(const std::string& chave, TRetornoManager& retorno, double id)> consultarDocumento;
};

// The text before the next delimiter of `s`, removed with it; "" (and nothing removed) when no
// delimiter follows.
std::string CampoRetorno(std::string& s, const std::string& delimitador);
// As CampoRetorno, but with no delimiter left the whole rest is the field (and is consumed).
std::string CampoOuRestoRetorno(std::string& s, const std::string& delimitador);

// The fields of one answer line in the service's order (protocol, key and its last digit, code,
// description, situation word, e-mail flag and recipients, cancellation and authorisation dates,
// number, series, cancellation protocol) into `retorno`; returns the text that follows them.
std::string LerCamposRetorno(const std::string& linha, const std::string& delimitador, TRetornoManager& retorno);

// Parses one answer line into `retorno`. Errors (in practice of the description lookup) are
// raised as "Atenção! O Manager eDoc encontrou problemas com este documento! Verifique! \r" +
// the error; `retorno` keeps what was read up to there.
void LerRetornoManager(const std::string& linha, double id, TRetornoManager& retorno, const TContextoRetorno& contexto);

// The situation letter for a service situation word and status text (rules and overrides).
std::string situacaoRetorno(const std::string& situacao, const std::string& descricaoRetorno, bool epec,
                            TAbaRetorno aba);

// True when the line, upper-cased, reports the contingency of `nomeModo` as accepted.
bool contingenciaAceita(const std::string& nomeModo, const std::string& linha);

// The normaliser: reads the line (or, with `consultarNovamente`, consults the document by key
// and uses the line only for the contingency test), adds the EPEC wait advice to code 468, and
// turns an accepted contingency into situation "P". Errors are raised as "Atenção! O Manager
// eDoc encontrou problemas com esta NFe! Verifique! \r" + the error; `retorno` keeps what was read.
void TratarRetornoManager(double id, const std::string& chave, TRetornoManager& retorno, bool consultarNovamente,
                          const std::string& nomeModo, const std::string& linha, const TContextoRetorno& contexto);

// The first 100 characters of korva_nfe.descricao_situacao(letter), read from the database.
std::string descricaoSituacaoNFe(const std::string& letra);

// The log line of one answer: `tipo` ("NFe") + ": " + number + … in green, red or black.
struct TLinhaLog {
  std::string texto;
  TColor cor = clBlack;
};
TLinhaLog linhaRetornoNFe(const TRetornoManager& retorno, const std::string& tipo);
// Writes that line through the manager's log.
void exibirRetornoNFe(const TRetornoManager& retorno, const std::string& tipo,
                      const std::function<void(const std::string&, TColor)>& exibirLog);

}  // namespace korva::edoc
