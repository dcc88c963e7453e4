// The transport-management channel: endpoints, request text and answer envelopes.
#include "integrations/multicte/multicte_canal.h"

#include <sstream>

#include "platform/base/exceptions.h"
#include "platform/net/xml_nodes.h"

namespace korva::integrations {

namespace {

void SubstituiTodos(std::string& texto, const std::string& de, const std::string& para) {
  for (size_t pos = texto.find(de); pos != std::string::npos; pos = texto.find(de, pos + para.size()))
    texto.replace(pos, de.size(), para);
}

}  // namespace

std::string NamespaceContrato(const std::string& clrNamespace) {
  return "http://schemas.datacontract.org/2004/07/" + clrNamespace;
}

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
                 "<Produto xmlns=\"" + NamespaceContrato("Dominio.ObjetosDeValor.Embarcador.Pedido") + "\">");
  SubstituiTodos(novo, "<Motorista>",
                 "<Motorista xmlns=\"" + NamespaceContrato("Dominio.ObjetosDeValor.Embarcador.Carga") + "\">");

  // Handled as a list of lines: every break becomes CR LF and the text ends with one.
  std::string saida;
  std::istringstream linhas(novo);
  for (std::string linha; std::getline(linhas, linha);) {
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    saida += linha + "\r\n";
  }
  return saida;
}

RequisicaoMultiCTe::RequisicaoMultiCTe(const std::string& operacao, const std::string& token) {
  pugi::xml_node envelope = documento_.append_child("SOAP-ENV:Envelope");
  envelope.append_attribute("xmlns:SOAP-ENV") = net::SoapEnvelope::kEnvelopeNamespace;
  envelope.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
  envelope.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
  // The header object writes its element unprefixed in the header's namespace; the rewrite gives
  // it the Token namespace.
  envelope.append_child("SOAP-ENV:Header").append_child("SOAP-ENV:Token").text().set(token.c_str());
  operacao_ = envelope.append_child("SOAP-ENV:Body").append_child(operacao.c_str());
  operacao_.append_attribute("xmlns") = kNamespaceServicoMultiCTe;
}

std::string RequisicaoMultiCTe::Texto() const {
  std::ostringstream out;
  out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
  documento_.print(out, "", pugi::format_raw | pugi::format_no_declaration);
  return out.str();
}

RetornoMultiCTe LeRetorno(const net::SoapResponse& resposta, const std::string& operacao) {
  const pugi::xml_node resultado = net::ChildByLocalName(resposta.Result(), operacao + "Result");
  if (!resultado) throw Exception("Resposta sem " + operacao + "Result.");
  RetornoMultiCTe retorno;
  // An answer without a code is read as code 0, which each caller judges by its own range.
  const std::string codigo = net::ChildByLocalName(resultado, "CodigoMensagem").text().as_string();
  try {
    retorno.CodigoMensagem = codigo.empty() ? 0 : std::stoi(codigo);
  } catch (const std::exception&) {
    throw Exception("CodigoMensagem inválido na resposta de " + operacao + ": " + codigo);
  }
  retorno.Mensagem = net::ChildByLocalName(resultado, "Mensagem").text().as_string();
  const pugi::xml_node objeto = net::ChildByLocalName(resultado, "Objeto");
  if (objeto) {
    auto documento = std::make_shared<pugi::xml_document>();
    retorno.Objeto = documento->append_copy(objeto);
    retorno.documentoObjeto = std::move(documento);
  }
  return retorno;
}

}  // namespace korva::integrations
