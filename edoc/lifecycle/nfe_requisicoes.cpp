#include "edoc/lifecycle/nfe_requisicoes.h"

#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva::edoc {

namespace {

constexpr const char* kCamposLote =
    "nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nnf,serie,nprotcanc,"
    "xmldestinatario";
constexpr const char* kCamposChave =
    "nprotenvio,chave,cstat,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,numero,serie,nprotcanc";

std::string Caminho(const TEDocClient& cliente, const std::string& caminho) {
  return cliente.ServerURL() + "/ManagerAPIWeb/nfe/" + caminho;
}

}  // namespace

std::string enviarLoteTX2(TEDocClient& cliente, const StringList& lote) {
  return cliente.Post(Caminho(cliente, "envia"), {{"arquivo", lote.Text(), true}});
}

std::string consultarLoteNFe(TEDocClient& cliente, double numeroLote) {
  return cliente.Get(Caminho(cliente, std::string("consulta?Campos=") + kCamposLote +
                                          "&Visao=TspdNFe&Filtro=lote=" + FormatFloat("0", numeroLote)));
}

// Query strings are built as the service reads them, by plain concatenation.
std::string consultarChaveNFe(TEDocClient& cliente, const std::string& chave) {
  return cliente.Get(Caminho(cliente, std::string("consulta?limite=1&Campos=") + kCamposChave + "&Filtro=chave=" + chave));
}

std::string resolverChaveNFe(TEDocClient& cliente, const std::string& chave) {
  return cliente.Post(Caminho(cliente, "resolve"), {{"chaveNota", chave, true}});
}

std::string descartarChaveNFe(TEDocClient& cliente, const std::string& chave) {
  return cliente.Post(Caminho(cliente, "descarta"), {{"chaveNota", chave, true}});
}

std::string xmlNFe(TEDocClient& cliente, const std::string& chave) {
  return cliente.Get(Caminho(cliente, "xml?ChaveNota=" + chave));
}

std::string xmlCancelamentoNFe(TEDocClient& cliente, const std::string& chave) {
  return cliente.Get(
      Caminho(cliente, "consulta?limite=1&Campos=xmlcancdestinatario&Visao=TspdNFe&Filtro=chave=" + chave));
}

bool numeracaoAutomaticaNFe(TEDocClient& cliente) { return cliente.consultarNumeracaoAutomatica("NFE") == "1"; }

std::vector<std::string> linhasRetorno(const std::string& texto) {
  StringList linhas;
  linhas.SetText(texto);
  std::vector<std::string> resultado;
  for (int i = 0; i < linhas.Count(); ++i)
    if (!Trim(linhas[i]).empty()) resultado.push_back(linhas[i]);
  return resultado;
}

}  // namespace korva::edoc
