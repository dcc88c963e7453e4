#include "edoc/mdfe/mdfe_requisicoes.h"

#include "platform/base/exceptions.h"
#include "platform/base/text.h"

namespace korva::edoc {

namespace {

std::string Caminho(const TEDocClient& cliente, const std::string& caminho) {
  return cliente.ServerURL() + "/ManagerAPIWeb/mdfe/" + caminho;
}

// The consult after a send asks the status code after the key, as the consult of one manifest does,
// so that the answer line reads as the answer record has its fields and a refusal is told with its
// code.
constexpr const char* kCamposEnvio =
    "nprotenvio,chave,cstat,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nmdf,serie,nprotcanc,"
    "dtEncerramento,nprotenc,nlote";
constexpr const char* kCamposConsulta =
    "nprotenvio,chave,cstat,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nmdf,serie,nprotcanc,"
    "dtencerramento,nprotenc";

}  // namespace

std::string chaveMDFeSegura(const std::string& chave) {
  const std::string texto = Trim(chave);
  if (texto.empty() || !IsDigits(texto)) throw Exception("Chave de acesso inválida: " + texto);
  return texto;
}

std::string enviarTX2MDFe(TEDocClient& cliente, const std::string& lote) {
  return cliente.Post(Caminho(cliente, "envia"), {{"arquivo", lote, true}});
}

std::string consultarEnvioMDFe(TEDocClient& cliente, const std::string& chave) {
  return cliente.Get(Caminho(cliente, std::string("consulta?Campos=") + kCamposEnvio + "&Filtro=chave=" +
                                          chaveMDFeSegura(chave)));
}

std::string consultarChaveMDFe(TEDocClient& cliente, const std::string& chave) {
  return cliente.Get(Caminho(cliente, std::string("consulta?limite=1&Campos=") + kCamposConsulta + "&Filtro=chave=" +
                                          chaveMDFeSegura(chave)));
}

std::string xmlArmazenarChaveMDFe(TEDocClient& cliente, const std::string& chave) {
  return cliente.Get(
      Caminho(cliente, "consulta?limite=1&Campos=xml&Visao=TspdMDFe&Filtro=chave=" + chaveMDFeSegura(chave)));
}

std::string xmlCancelamentoChaveMDFe(TEDocClient& cliente, const std::string& chave) {
  return cliente.Get(Caminho(cliente, "consulta?limite=1&Campos=xmlcancdestinatario&Visao=TspdMDFe&Filtro=chave=" +
                                          chaveMDFeSegura(chave)));
}

std::string resolverChaveMDFe(TEDocClient& cliente, const std::string& chave) {
  return cliente.Post(Caminho(cliente, "resolve"), {{"chaveNota", chave, true}});
}

std::string descartarChaveMDFe(TEDocClient& cliente, const std::string& chave) {
  return cliente.Post(Caminho(cliente, "descarta"), {{"chaveNota", chave, true}});
}

std::string xmlExportarChaveMDFe(TEDocClient& cliente, const std::string& chave) {
  return cliente.Get(Caminho(cliente, "xml?ChaveNota=" + chaveMDFeSegura(chave)));
}

std::string enderecoDamdfeMDFe(TEDocClient& cliente, const std::string& chave) {
  return cliente.Get(Caminho(cliente, "imprime?ChaveNota=" + chaveMDFeSegura(chave) + "&Url=1"));
}

std::string enviarEmailMDFeTexto(TEDocClient& cliente, const std::string& corpo) {
  return cliente.PostTexto(Caminho(cliente, "email"), corpo);
}

std::string cancelarChaveMDFe(TEDocClient& cliente, const std::string& corpo) {
  return cliente.PostTexto(Caminho(cliente, "cancela"), corpo);
}

std::string encerrarChaveMDFe(TEDocClient& cliente, const std::string& corpo) {
  return cliente.PostTexto(Caminho(cliente, "encerra"), corpo);
}

std::string campoUnicoRetorno(const std::string& retorno, const std::string& delimitador) {
  std::string texto = retorno;
  while (!texto.empty() && (texto.back() == '\r' || texto.back() == '\n')) texto.pop_back();
  if (!delimitador.empty() && texto.size() >= delimitador.size() &&
      texto.compare(texto.size() - delimitador.size(), delimitador.size(), delimitador) == 0)
    texto.resize(texto.size() - delimitador.size());
  static const std::string kAbre = "<![CDATA[", kFecha = "]]>";
  if (texto.rfind(kAbre, 0) == 0 && texto.size() >= kAbre.size() + kFecha.size() &&
      texto.compare(texto.size() - kFecha.size(), kFecha.size(), kFecha) == 0)
    texto = texto.substr(kAbre.size(), texto.size() - kAbre.size() - kFecha.size());
  return texto;
}

}  // namespace korva::edoc
