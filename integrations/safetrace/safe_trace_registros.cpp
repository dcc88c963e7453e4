/*
 * Turns a load list or a single order into XML text. Both GeraXMLSafeTrace overloads go through
 * one template, which builds a pugixml tree, lets the Escreve overloads fill it from the order
 * down to its animal sides and boxes, saves it and cuts the wrapper tags out of the result. The
 * records are read, not changed, and no state is kept between calls. The SOAP registration at the
 * end stands apart from this path.
 */
#include "integrations/safetrace/safe_trace_registros.h"

#include <pugixml.hpp>

#include <sstream>
#include <type_traits>

#include "platform/net/soap_registry.h"

namespace korva::integrations::safetrace {

namespace {

// The service's namespace of LeitorCarnesWS.
constexpr const char* kNamespaceLeitorCarnes = "urn:LeitorCarnesWS";

// Appends child elements to one node in the order of the calls, so reordering the calls reorders
// the XML. It holds a pugixml handle, not a copy of the node: the document must outlive it, and a
// short-lived instance still writes into the same tree.
class Escritor {
 public:
  explicit Escritor(pugi::xml_node pai) : pai_(pai) {}
  void Texto(const char* nome, const std::string& valor) {
    pugi::xml_node elemento = pai_.append_child(nome);
    // An empty value still leaves its element in the XML, just without a text node.
    if (!valor.empty()) elemento.text() = valor.c_str();
  }
  // Unlike in Inteiro64, a zero is written out: qtdeDentes 0 gives the text "0", cnpjDestino 0
  // gives no text.
  void Inteiro(const char* nome, int32_t valor) { pai_.append_child(nome).text() = std::to_string(valor).c_str(); }
  // A 64-bit number; 0 gives an empty element.
  void Inteiro64(const char* nome, int64_t valor) {
    pugi::xml_node elemento = pai_.append_child(nome);
    if (valor != 0) elemento.text() = std::to_string(valor).c_str();
  }
  pugi::xml_node Filho(const char* nome) { return pai_.append_child(nome); }

 private:
  pugi::xml_node pai_;
};

void Escreve(pugi::xml_node elemento, const caixa& c) {
  Escritor e(elemento);
  e.Inteiro("codigoArquivo", c.codigoArquivo);
  e.Texto("numeroPedido", c.numeroPedido);
  e.Inteiro64("codigoProduto", c.codigoProduto);
  e.Texto("nomeProduto", c.nomeProduto);
  e.Texto("pesoLiquidoProduto", c.pesoLiquidoProduto);
  e.Texto("idCaixa", c.idCaixa);
  e.Texto("dataDesossa", c.dataDesossa);
  // In a box the batch is an element with inter nested inside; in an entrada, loteDesossa is plain
  // text.
  Escritor(e.Filho("loteDesossa")).Texto("inter", c.lote.inter);
  e.Texto("sifFrigorifico", c.sifFrigorifico);
  e.Texto("numeroNota", c.numeroNota);
  e.Texto("palete", c.palete);
  e.Inteiro64("cnpjDestino", c.cnpjDestino);
}

void Escreve(pugi::xml_node elemento, const entrada& r) {
  Escritor e(elemento);
  e.Inteiro("codigoArquivo", r.codigoArquivo);
  e.Texto("numeroPedido", r.numeroPedido);
  e.Texto("dataAbate", r.dataAbate);
  e.Texto("loteAbate", r.loteAbate);
  e.Texto("sequencialAbateLote", r.sequencialAbateLote);
  e.Texto("sexo", r.sexo);
  e.Texto("idBanda", r.idBanda);
  e.Inteiro("qtdeDentes", r.qtdeDentes);
  e.Texto("acabamento", r.acabamento);
  e.Texto("pesoCarcacaQuente", r.pesoCarcacaQuente);
  e.Texto("dataDesossa", r.dataDesossa);
  e.Texto("loteDesossa", r.loteDesossa);
  e.Texto("nomeQuarto", r.nomeQuarto);
  e.Texto("sifFrigorifico", r.sifFrigorifico);
  e.Texto("razaosocialFrigorifico", r.razaosocialFrigorifico);
  e.Inteiro64("cnpjFrigorifico", r.cnpjFrigorifico);
  e.Texto("ufFrigorifico", r.ufFrigorifico);
  e.Texto("municipioFrigorifico", r.municipioFrigorifico);
  e.Texto("nomePropriedade", r.nomePropriedade);
  e.Texto("razaoSocialPropriedade", r.razaoSocialPropriedade);
  e.Inteiro64("cnpjPropriedade", r.cnpjPropriedade);
  e.Texto("ufPropriedade", r.ufPropriedade);
  e.Texto("nirfPropriedade", r.nirfPropriedade);
  e.Texto("municipioPropriedade", r.municipioPropriedade);
  e.Texto("latitudePropriedade", r.latitudePropriedade);
  e.Texto("longitudePropriedade", r.longitudePropriedade);
  e.Texto("CAR", r.CAR);
  e.Texto("codPropriedade", r.codPropriedade);
  e.Texto("nfPropriedade", r.nfPropriedade);
  e.Texto("GTA", r.GTA);
  e.Texto("sifDesossa", r.sifDesossa);
}

void Escreve(pugi::xml_node elemento, const pedido& p) {
  Escritor e(elemento);
  e.Texto("tipoProteina", p.tipoProteina);
  e.Texto("numeroPedido", p.numeroPedido);
  e.Texto("emailRetorno", p.emailRetorno);
  e.Texto("sifFrigorifico", p.sifFrigorifico);
  e.Texto("siglaWebService", p.siglaWebService);
  // Created before its loop, as caixas is below, so an order without members still carries the
  // empty list element.
  pugi::xml_node entradas = e.Filho("entradas");
  for (const entrada& membro : p.entradas) Escreve(entradas.append_child("entrada"), membro);
  pugi::xml_node caixas = e.Filho("caixas");
  for (const caixa& membro : p.caixas) Escreve(caixas.append_child("caixa"), membro);
}

// The record inside <Envelope><Body>, then the wrappers taken off the text as the service
// expects it.
template <class R>
std::string Texto(const R& registro, const char* nome) {
  pugi::xml_document documento;
  pugi::xml_node declaracao = documento.append_child(pugi::node_declaration);
  declaracao.append_attribute("version") = "1.0";
  pugi::xml_node corpo = documento.append_child("Envelope").append_child("Body");
  pugi::xml_node elemento = corpo.append_child(nome);
  // Must be decided at compile time: Escreve has no overload for romaneio, and a pedido has no
  // pedidos, so a plain if would not compile for either type.
  if constexpr (std::is_same_v<R, romaneio>) {
    pugi::xml_node pedidos = elemento.append_child("pedidos");
    for (const pedido& membro : registro.pedidos) Escreve(pedidos.append_child("pedido"), membro);
  } else {
    Escreve(elemento, registro);
  }
  std::ostringstream saida;
  // format_raw keeps line breaks and indentation out; with them the wrapper tags would not stand
  // side by side and the searches below would miss them.
  documento.save(saida, "", pugi::format_raw, pugi::encoding_utf8);
  std::string texto = saida.str();
  // The longer wrappers come first. For a load list they match and take the romaneio tags along,
  // and the shorter two then find nothing; in the other order, romaneio would stay in the text.
  // For an order just the shorter two match.
  for (const char* envoltorio : {"<Envelope><Body><romaneio>", "</romaneio></Body></Envelope>", "<Envelope><Body>",
                                 "</Body></Envelope>"}) {
    // Field values cannot match by accident, because pugixml escapes the less-than sign in text.
    const size_t at = texto.find(envoltorio);
    if (at != std::string::npos) texto.erase(at, std::char_traits<char>::length(envoltorio));
  }
  return texto;
}

}  // namespace

// The name has to agree with the romaneio tag spelled out in the wrapper strings.
std::string GeraXMLSafeTrace(const romaneio& registro) { return Texto(registro, "romaneio"); }
std::string GeraXMLSafeTrace(const pedido& registro) { return Texto(registro, "pedido"); }

void RegistraLeitorCarnesWS() {
  net::SoapInterfaceInfo info;
  info.Name = "LeitorCarnesWS";
  info.Namespace = kNamespaceLeitorCarnes;
  info.Encoding = "utf-8";
  info.Style = net::SoapStyle::DocumentLiteral;
  info.Operations = {"xml"};
  net::InvRegistry().RegisterInterface(std::move(info));
}

}  // namespace korva::integrations::safetrace
