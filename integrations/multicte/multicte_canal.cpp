// The transport-management channel: endpoints and the request text as it goes on the wire.
#include "integrations/multicte/multicte_canal.h"

#include <sstream>

#include "integrations/multicte/contracts/contrato.h"

namespace korva::integrations {

namespace {

void SubstituiTodos(std::string& texto, const std::string& de, const std::string& para) {
  for (size_t pos = texto.find(de); pos != std::string::npos; pos = texto.find(de, pos + para.size()))
    texto.replace(pos, de.size(), para);
}

}  // namespace

std::string NomeServico(int tipo) {
  switch (tipo) {
    case kServicoCargas: return "Cargas.svc";
    case kServicoNFe: return "NFe.svc";
    case kServicoCTe: return "CTe.svc";
    case kServicoMDFe: return "MDFe.svc";
    default: return "";
  }
}

std::string EnderecoServico(const std::string& urlBase, int tipo) { return urlBase + "/" + NomeServico(tipo); }

std::string ReescreveRequisicao(const std::string& texto) {
  std::string novo = texto;
  SubstituiTodos(novo, "<SOAP-ENV:Token>", "<Token xmlns=\"Token\">");
  SubstituiTodos(novo, "</SOAP-ENV:Token>", "</Token>");
  SubstituiTodos(novo, "<Produto>",
                 "<Produto xmlns=\"" + contratos::NamespaceDataContract("Dominio.ObjetosDeValor.Embarcador.Pedido") + "\">");
  SubstituiTodos(novo, "<Motorista>",
                 "<Motorista xmlns=\"" + contratos::NamespaceDataContract("Dominio.ObjetosDeValor.Embarcador.Carga") + "\">");

  // Handled as a list of lines: every break becomes CR LF and the text ends with one.
  std::string saida;
  std::istringstream linhas(novo);
  for (std::string linha; std::getline(linhas, linha);) {
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    saida += linha + "\r\n";
  }
  return saida;
}

}  // namespace korva::integrations
