/*
 * Turns each CT-e request into a URL or a set of form fields, sends it through the client the
 * caller passes and returns the answer text without looking into it. Apart from the numbering
 * setting, the addresses go through one helper that puts the client's server URL in front. A key
 * that is joined into a URL or into a ready-made field is checked first, so a bad one raises
 * before anything is sent. Nothing is kept between calls, so the requests need no order here.
 */
#include "edoc/cte/cte_requisicoes.h"

#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/string_list.h"
#include "platform/base/text.h"
#include "platform/net/url_encoder.h"

namespace korva::edoc {

namespace {

// The two consults name some columns differently: message and number are `xmotivo` and `nct` here,
// `motivo` and `numero` in the list below. Code that reads an answer must know which consult it
// came from.
constexpr const char* kCamposLote =
    "nprotenvio,chave,cstat,xmotivo,situacao,envemail,emailtomador,dtCancelamento,dtAutorizacao,nct,serie,nprotcanc,"
    "xmlcteautorizado";
constexpr const char* kCamposChave =
    "nprotenvio,chave,cstat,motivo,situacao,envemail,emailtomador,dtCancelamento,dtAutorizacao,numero,serie";

std::string Caminho(const TEDocClient& cliente, const std::string& caminho) {
  return cliente.ServerURL() + "/ManagerAPIWeb/cte/" + caminho;
}

}  // namespace

// Works on the trimmed text and returns it trimmed: " 3519 " gives "3519", while "35&x=1" and
// blank text raise. Callers must use the result, not their own argument.
std::string chaveCTeSegura(const std::string& chave) {
  const std::string texto = Trim(chave);
  if (texto.empty() || texto.find_first_not_of("0123456789") != std::string::npos)
    throw Exception("Chave de acesso inválida: " + texto);
  return texto;
}

std::string enviarTX2CTe(TEDocClient& cliente, const std::string& texto) {
  return cliente.Post(Caminho(cliente, "envia"), {{"arquivo", texto, true}});
}

std::string consultarLoteCTe(TEDocClient& cliente, double numeroLote) {
  // The batch number is a double; the "0" format writes it without decimals, so 1234.0 goes out as
  // "1234".
  return cliente.Get(Caminho(cliente, std::string("consulta?Campos=") + kCamposLote + "&Visao=TspdCTe&Filtro=lote=" +
                                          FormatFloat("0", numeroLote)));
}

std::string consultarChaveCTe(TEDocClient& cliente, const std::string& chave) {
  return cliente.Get(Caminho(cliente, std::string("consulta?limite=1&Campos=") + kCamposChave +
                                          "&Filtro=chave=" + chaveCTeSegura(chave)));
}

std::string resolverChaveCTe(TEDocClient& cliente, const std::string& chave) {
  return cliente.Post(Caminho(cliente, "resolve"), {{"chaveNota", chave, true}});
}

std::string descartarChaveCTe(TEDocClient& cliente, const std::string& chave) {
  return cliente.Post(Caminho(cliente, "descarta"), {{"chaveNota", chave, true}});
}

std::string xmlCTe(TEDocClient& cliente, const std::string& chave) {
  return cliente.Get(Caminho(cliente, "xml?ChaveNota=" + chaveCTeSegura(chave)));
}

std::string xmlExportacaoCTe(TEDocClient& cliente, const std::string& grupo, const std::string& cnpj,
                             const std::string& chave) {
  return cliente.Get(Caminho(cliente, "xml?Grupo=" + net::UrlEncode(grupo) + "&CNPJ=" + net::UrlEncode(cnpj) +
                                          "&chavenota=" + chaveCTeSegura(chave)));
}

std::string xmlCancelamentoCTe(TEDocClient& cliente, const std::string& chave) {
  return cliente.Get(Caminho(cliente, "consulta?limite=1&Campos=xmlctecancelamento&Visao=TspdCTe&Filtro=chave=" +
                                          chaveCTeSegura(chave)));
}

std::string cancelarChaveCTe(TEDocClient& cliente, const std::string& chave, const std::string& justificativa,
                             const std::string& fuso, const std::string& cnpj, const std::string& grupo) {
  // The first field carries further fields joined by "&", so it goes without the encoding flag:
  // encoding it whole would make "&Justificativa=" part of the key. Each value is encoded by
  // itself instead, and "erro & troca" keeps its "&" as %26.
  return cliente.Post(Caminho(cliente, "cancela"),
                      {{"ChaveNota", chaveCTeSegura(chave) + "&Justificativa=" + net::UrlEncode(justificativa) +
                                         "&fuso=" + net::UrlEncode(fuso)},
                       {"CNPJ", net::UrlEncode(cnpj)},
                       {"Grupo", net::UrlEncode(grupo)}});
}

std::string enviarEmailChaveCTe(TEDocClient& cliente, const std::string& corpo) {
  return cliente.PostTexto(Caminho(cliente, "email"), corpo);
}

std::string numeracaoAutomaticaCTe(TEDocClient& cliente) { return cliente.consultarNumeracaoAutomatica("CTE"); }

}  // namespace korva::edoc
