// The documents the MultiCTe stand-in issues for a load: one CT-e per order (layout 3.00, the carrier
// as issuer, the freight by the order's gross weight, the order's NF-e among its documents) with
// its DACTE, and the load's MDF-e with its DAMDFE.
#include <cmath>
#include <cstdio>
#include <ctime>

#include "platform/base/document_numbers.h"
#include "platform/base/text.h"
#include "platform/net/base64.h"
#include "services/common/agora.h"
#include "services/edoc/cte_emitido.h"
#include "services/edoc/documento_impresso.h"
#include "services/multicte/multicte_estado.h"

namespace korva::services::multicte {

namespace {

// Freight by weight: R$ 0,15 a kilo, at least R$ 150,00.
constexpr double kFreteQuilo = 0.15;
// The minimum governs up to 1000 kg, where 1000 × 0.15 reaches 150.00.
constexpr double kFreteMinimo = 150.0;

// Two decimals are always written, so 150 becomes "150.00" both in the XML and on the printed
// page.
std::string Valor(double valor) {
  char texto[32];
  std::snprintf(texto, sizeof texto, "%.2f", valor);
  return texto;
}

// The state's IBGE code of a city, "35" (São Paulo) when the city's code is not given.
std::string CodigoUf(const Json& pessoa) {
  const std::string ibge = pessoa.value("ibge", "");
  return ibge.size() >= 2 ? ibge.substr(0, 2) : "35";
}

// Appends at the end of pai, so the order of the calls is the order of the elements in the XML.
void Filho(pugi::xml_node pai, const char* nome, const std::string& texto) {
  pai.append_child(nome).text().set(texto.c_str());
}

// Both printed documents share this page: title, bar code of the key, the key in digits, then the
// given lines from top to bottom.
std::string Pdf(const std::string& titulo, const std::string& chave, const std::vector<std::string>& linhas) {
  PaginaImpressa pagina;
  pagina.Linha(true, 14, titulo);
  pagina.Espaco(6);
  pagina.CodigoBarras(chave);
  pagina.Linha(false, 9, "Chave de acesso: " + chave);
  pagina.Espaco(6);
  for (const std::string& linha : linhas) pagina.Linha(false, 10, linha);
  return pagina.Pdf(titulo.c_str());
}

}  // namespace

// Builds the 44-digit access key: state (2), year and month (4), CNPJ (14), model (2), series 001
// (3), number (9), emission type 1 (1), code (8) and check digit (1). EmiteCTe cuts pieces out of
// it by position, so a change of layout has to be followed there.
std::string ChaveDocumento(const std::string& uf, const std::string& cnpj, const std::string& modelo, long long numero,
                           long long codigo) {
  char base[64];
  // The widths cut longer text and pad shorter text with blanks, so uf, cnpj and modelo must
  // arrive at full length for the key to be all digits. The remainders keep numero to 9 digits and
  // codigo to 8.
  std::snprintf(base, sizeof base, "%2.2s%s%14.14s%2.2s001%09lld1%08lld", uf.c_str(), Agora("%y%m").c_str(),
                cnpj.c_str(), modelo.c_str(), numero % 1000000000LL, codigo % 100000000LL);
  const std::string chave = base;
  return chave + std::to_string(Modulus11CheckDigit(chave, 9));
}

// Takes a number, builds the key from it, fills in the XML with its authorization protocol, and
// returns the record with XML and PDF inside. The order must hold transportadora, remetente and
// destinatario, since they are read from a const Json without a test. Attaching the result to the
// order is left to the caller.
Json EmiteCTe(Estado& estado, const Json& carga, const Json& pedido) {
  const Json& transportadora = pedido["transportadora"];
  const Json& remetente = pedido["remetente"];
  const Json& destinatario = pedido["destinatario"];
  const long long numero = estado.proximoCTe++;
  const std::string cnpj = OnlyDigits(transportadora.value("cnpj", ""));
  // Adding 10000000 gives the code its full 8 digits: CT-e number 25 gets code 10000025.
  const std::string chave = ChaveDocumento(CodigoUf(transportadora), cnpj, "57", numero, 10000000 + numero);
  const double peso = pedido.value("pesoBruto", 0.0);
  // Rounded to cents here, once, so that every amount below starts from the same figure. 800 kg
  // would cost 120.00 and is raised to 150.00; 2500.55 kg gives 375.0825, which becomes 375.08.
  const double frete = std::round(std::max(kFreteMinimo, peso * kFreteQuilo) * 100) / 100;
  // Chooses the CFOP: 5353 for transport within a state, 6353 between states.
  const bool mesmaUf = remetente.value("uf", "") == destinatario.value("uf", "");
  // Read once and used for both the issue and the protocol's receipt, so the two times are equal.
  // The offset is fixed text and isn't worked out from the clock.
  const std::string dhEmi = Agora("%Y-%m-%dT%H:%M:%S-03:00");

  pugi::xml_document documento;
  pugi::xml_node inf = InfCteAutorizado(documento, chave);
  pugi::xml_node ide = inf.append_child("ide");
  Filho(ide, "cUF", CodigoUf(transportadora));
  // Characters 35 to 42 of the key are its code and character 43 its check digit. Cutting cCT and
  // cDV from the key keeps them in agreement with it.
  Filho(ide, "cCT", chave.substr(35, 8));
  Filho(ide, "CFOP", mesmaUf ? "5353" : "6353");
  Filho(ide, "natOp", "PRESTACAO DE SERVICO DE TRANSPORTE");
  Filho(ide, "mod", "57");
  Filho(ide, "serie", "1");
  Filho(ide, "nCT", std::to_string(numero));
  Filho(ide, "dhEmi", dhEmi);
  Filho(ide, "tpImp", "1");
  Filho(ide, "tpEmis", "1");
  Filho(ide, "cDV", chave.substr(43));
  Filho(ide, "tpAmb", "2");
  Filho(ide, "tpCTe", "0");
  Filho(ide, "procEmi", "0");
  Filho(ide, "verProc", "MultiCTe");
  Filho(ide, "modal", "01");
  Filho(ide, "tpServ", "0");
  Filho(ide, "cMunIni", remetente.value("ibge", ""));
  Filho(ide, "xMunIni", remetente.value("cidade", ""));
  Filho(ide, "UFIni", remetente.value("uf", ""));
  Filho(ide, "cMunFim", destinatario.value("ibge", ""));
  Filho(ide, "xMunFim", destinatario.value("cidade", ""));
  Filho(ide, "UFFim", destinatario.value("uf", ""));
  Filho(ide, "retira", "1");
  Filho(ide, "indIEToma", "1");
  Filho(ide.append_child("toma3"), "toma", "0");
  pugi::xml_node emit = inf.append_child("emit");
  Filho(emit, "CNPJ", cnpj);
  Filho(emit, "IE", transportadora.value("ie", "ISENTO"));
  Filho(emit, "xNome", transportadora.value("nome", ""));
  Filho(emit.append_child("enderEmit"), "UF", transportadora.value("uf", ""));
  // Sender and recipient have the same shape, so one loop writes both; the pairs hold pointers so
  // that neither document is copied.
  for (const auto& [tag, pessoa] : {std::pair<const char*, const Json*>{"rem", &remetente}, {"dest", &destinatario}}) {
    pugi::xml_node no = inf.append_child(tag);
    const std::string documentoPessoa = OnlyDigits(pessoa->value("cnpj", ""));
    // Eleven digits make it a person's CPF; any other length, an empty document included, is
    // written as CNPJ.
    Filho(no, documentoPessoa.size() == 11 ? "CPF" : "CNPJ", documentoPessoa);
    Filho(no, "xNome", pessoa->value("nome", ""));
  }
  pugi::xml_node prestacao = inf.append_child("vPrest");
  // The freight has a single component, so the total, the amount receivable, the component and the
  // ICMS base below must all show the same value.
  Filho(prestacao, "vTPrest", Valor(frete));
  Filho(prestacao, "vRec", Valor(frete));
  pugi::xml_node componente = prestacao.append_child("Comp");
  Filho(componente, "xNome", "FRETE PESO");
  Filho(componente, "vComp", Valor(frete));
  pugi::xml_node icms = inf.append_child("imp").append_child("ICMS").append_child("ICMS00");
  Filho(icms, "CST", "00");
  Filho(icms, "vBC", Valor(frete));
  Filho(icms, "pICMS", "12.00");
  // Multiplying by 12 gives the tax in cents, which is rounded before the division: 375.08 × 12 =
  // 4500.96, so 4501 cents, or 45.01. The 12 has to match the pICMS written above.
  Filho(icms, "vICMS", Valor(std::round(frete * 12) / 100));
  pugi::xml_node normal = inf.append_child("infCTeNorm");
  pugi::xml_node infCarga = normal.append_child("infCarga");
  Filho(infCarga, "vCarga", Valor(pedido.value("valorNFe", 0.0)));
  Filho(infCarga, "proPred", "CARNES");
  pugi::xml_node quantidade = infCarga.append_child("infQ");
  Filho(quantidade, "cUnid", "01");
  Filho(quantidade, "tpMed", "PESO BRUTO");
  Filho(quantidade, "qCarga", Valor(peso));
  Filho(normal.append_child("infDoc").append_child("infNFe"), "chave", pedido.value("chaveNFe", ""));
  pugi::xml_node modal = normal.append_child("infModal");
  modal.append_attribute("versaoModal") = "3.00";
  Filho(modal.append_child("rodo"), "RNTRC", transportadora.value("rntrc", "00000000"));
  // The protocol belongs beside the CT-e and not inside it, so it is appended to the root element
  // instead of inf.
  pugi::xml_node protocolo = documento.document_element().append_child("protCTe");
  protocolo.append_attribute("versao") = "3.00";
  pugi::xml_node infProt = protocolo.append_child("infProt");
  Filho(infProt, "tpAmb", "2");
  Filho(infProt, "chCTe", chave);
  Filho(infProt, "dhRecbto", dhEmi);
  // Fifteen digits: a 1, the state, then the number, emission type and first two digits of the
  // code from the key. CT-e 25 of state 35 gives 135000000025110.
  Filho(infProt, "nProt", "1" + chave.substr(0, 2) + chave.substr(25, 12));
  Filho(infProt, "cStat", "100");
  Filho(infProt, "xMotivo", "Autorizado o uso do CT-e");

  Json cte;
  cte["chave"] = chave;
  cte["numero"] = numero;
  cte["serie"] = 1;
  cte["dataEmissao"] = Agora("%d/%m/%Y %H:%M:%S");
  cte["situacao"] = "Autorizada";
  cte["valorFrete"] = frete;
  // Serialized only now, after the protocol was appended, so the text holds both the CT-e and its
  // authorization.
  cte["xml"] = TextoXml(documento);
  cte["pdf"] = net::Base64Encode(Pdf("DACTE - CT-e " + std::to_string(numero), chave,
                                     {"Emitente: " + transportadora.value("nome", "") + " (" + cnpj + ")",
                                      "Remetente: " + remetente.value("nome", ""),
                                      "Destinatário: " + destinatario.value("nome", ""),
                                      "Carga " + carga.value("numeroCarga", "") + ", pedido " +
                                          pedido.value("numeroPedido", ""),
                                      "NF-e: " + pedido.value("chaveNFe", ""),
                                      "Valor da prestação: R$ " + Valor(frete)}));
  return cte;
}

// The CT-es should be issued and attached to their orders first, since this lists the ones it
// finds there. The record it returns has a PDF but no XML.
Json EmiteMDFe(Estado& estado, const Json& carga) {
  const Json& pedidos = carga["pedidos"];
  // The first order's carrier issues for the whole load. With no orders, at(0) throws before a
  // number has been taken.
  const Json& transportadora = pedidos.at(0)["transportadora"];
  const long long numero = estado.proximoMDFe++;
  const std::string cnpj = OnlyDigits(transportadora.value("cnpj", ""));
  const std::string chave = ChaveDocumento(CodigoUf(transportadora), cnpj, "58", numero, 20000000 + numero);
  std::vector<std::string> linhas = {"Emitente: " + transportadora.value("nome", "") + " (" + cnpj + ")",
                                     "Carga " + carga.value("numeroCarga", "")};
  // An order without a CT-e is left out of the printed list and doesn't stop the issue.
  for (const Json& pedido : pedidos)
    if (pedido.contains("cte")) linhas.push_back("CT-e " + pedido["cte"].value("chave", ""));
  Json mdfe;
  mdfe["chave"] = chave;
  mdfe["numero"] = numero;
  mdfe["serie"] = 1;
  mdfe["dataEmissao"] = Agora("%d/%m/%Y %H:%M:%S");
  mdfe["status"] = "Autorizado";
  mdfe["emitente"] = transportadora;
  mdfe["pdf"] = net::Base64Encode(Pdf("DAMDFE - MDF-e " + std::to_string(numero), chave, linhas));
  return mdfe;
}

}  // namespace korva::services::multicte
