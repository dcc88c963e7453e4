/*
 * Answers the SOAP operations of a simulated transport-management service from loads and NF-e kept
 * in memory and recorded through RegistrosGravados. A POST to one of the four paths passes the
 * content-type check, then takes the state's mutex and goes through the internal Responde, which
 * prefers an answer a test set and otherwise checks the token and calls the operation's function.
 * A load advances by calls in order: AdicionarCarga registers and closes it, EnviarArquivoXMLNFe
 * yields tokens, IntegrarNotasFiscais attaches them and issues the documents, and the cancellation
 * pair ends it. The functions in the unnamed namespace take no lock themselves and rely on the
 * handler holding it. The public setters and Situacao lock the same mutex, so a test can call them
 * while the server is running.
 */
#include "services/multicte/multicte_service.h"

#include "platform/net/base64.h"
#include "services/common/agora.h"
#include "services/http/soap_mensagem.h"
#include "services/multicte/multicte_estado.h"

namespace korva::services {

using multicte::Json;

// Deriving from Estado lets the public header only forward-declare State, without the JSON and XML
// headers, while the functions in multicte take a plain Estado&.
struct MultiCTeService::State : multicte::Estado {};

namespace multicte {

// Escapes mensagem but inserts objetoXml exactly as given, so the caller must escape text inside
// it. Only the default namespace and the prefix "a" are declared here; an objetoXml that uses "b:"
// elements has to declare that prefix itself, as the callers below do.
HttpReply RetornoDe(const std::string& operacao, int codigo, const std::string& mensagem, const std::string& objetoXml,
                    bool status) {
  return RespostaSoap("<" + operacao + "Response xmlns=\"http://tempuri.org/\"><" + operacao +
                      "Result xmlns:a=\"http://schemas.datacontract.org/2004/07/ZOD.WebService\">"
                      "<a:CodigoMensagem>" + std::to_string(codigo) + "</a:CodigoMensagem>"
                      "<a:Mensagem>" + EscapaXml(mensagem) + "</a:Mensagem><a:Objeto>" + objetoXml +
                      "</a:Objeto><a:Status>" + (status ? "true" : "false") + "</a:Status></" + operacao + "Result></" +
                      operacao + "Response>");
}

namespace {

// A refusal is an ordinary return envelope with an empty Objeto and Status false; the code travels
// in CodigoMensagem. FalhaSoap is used instead when the message or the operation itself is not
// recognised.
HttpReply Recusa(const std::string& operacao, int codigo, const std::string& mensagem) {
  return RetornoDe(operacao, codigo, mensagem, "", false);
}

// The UTF-8 text of a stream sent as the Base64 of its UTF-16 (little-endian) text.
std::string TextoDoStream(const std::string& base64) {
  const std::string bytes = net::Base64Decode(base64);
  std::string texto;
  // Two bytes make one UTF-16 unit, low byte first; a single byte left over at the end is ignored.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    unsigned cp = static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
    // A high surrogate combines with the unit after it into one code point. For D83D DE00 the sum
    // is 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, written below as F0 9F 98 80. The extra step of
    // 2 keeps the second unit from being read again as a character.
    if (cp >= 0xD800 && cp < 0xDC00 && i + 3 < bytes.size()) {
      const unsigned baixo = static_cast<unsigned char>(bytes[i + 2]) | (static_cast<unsigned char>(bytes[i + 3]) << 8);
      cp = 0x10000 + ((cp - 0xD800) << 10) + (baixo - 0xDC00);
      i += 2;
    }
    // The UTF-8 length follows the size of the code point: one byte below 0x80, two below 0x800,
    // three below 0x10000, else four. For example, E9 00 in the stream is 0xE9 and becomes C3 A9.
    if (cp < 0x80) {
      texto += static_cast<char>(cp);
    } else if (cp < 0x800) {
      texto += static_cast<char>(0xC0 | (cp >> 6));
      texto += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      texto += static_cast<char>(0xE0 | (cp >> 12));
      texto += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      texto += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      texto += static_cast<char>(0xF0 | (cp >> 18));
      texto += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      texto += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      texto += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return texto;
}

// A party of the load request: its document, name, state registration and city.
Json Pessoa(const pugi::xml_node& no, const char* documento) {
  // The element holding the document number differs by party (CPFCNPJ for sender and recipient,
  // CNPJ for the carrier), so the caller names it. The state registration comes from RGIE and
  // falls back to the one inside Endereco when that is empty.
  return {{"cnpj", Texto(no, documento)},
          {"nome", Texto(no, "RazaoSocial")},
          {"ie", Texto(no, "RGIE").empty() ? Texto(no, "Endereco/InscricaoEstadual") : Texto(no, "RGIE")},
          {"cidade", Texto(no, "Endereco/Cidade/Descricao")},
          {"ibge", Texto(no, "Endereco/Cidade/IBGE")},
          {"uf", Texto(no, "Endereco/Cidade/SiglaUF")},
          {"rntrc", Texto(no, "RNTRC")}};
}

// Empty or non-numeric text gives 0, which IntegrarNotasFiscais later treats as a weight that was
// not informed.
double Decimal(const std::string& texto) { return texto.empty() ? 0.0 : std::atof(texto.c_str()); }

// Returns a pointer into the map, or null for an unknown protocol. Adding other loads does not
// move a std::map element, so the pointer stays valid while the mutex is held and the load is not
// erased.
Json* CargaDe(Estado& estado, long long protocolo) {
  const auto carga = estado.cargas.find(protocolo);
  return carga == estado.cargas.end() ? nullptr : &carga->second;
}

HttpReply AdicionarCarga(Estado& estado, const pugi::xml_node& operacao) {
  const pugi::xml_node c = Elemento(operacao, "cargaIntegracao");
  // Each pair holds the path used to look the field up and the dotted name shown in the refusal.
  // The order matters to callers, because the loop stops at the first empty field and names only
  // that one.
  const std::pair<const char*, const char*> obrigatorios[] = {
      {"NumeroCarga", "NumeroCarga"},
      {"NumeroPedidoEmbarcador", "NumeroPedidoEmbarcador"},
      {"Filial/CodigoIntegracao", "Filial.CodigoIntegracao"},
      {"Remetente/CPFCNPJ", "Remetente.CPFCNPJ"},
      {"Destinatario/CPFCNPJ", "Destinatario.CPFCNPJ"},
      {"TransportadoraEmitente/CNPJ", "TransportadoraEmitente.CNPJ"}};
  for (const auto& [caminho, campo] : obrigatorios)
    if (Texto(c, caminho).empty()) return Recusa("AdicionarCarga", 400, std::string("Campo obrigatório não informado: ") + campo + ".");
  const std::string numeroCarga = Texto(c, "NumeroCarga"), filial = Texto(c, "Filial/CodigoIntegracao");
  Json* carga = nullptr;
  // A load is identified by number and branch together. Cancelled loads are passed over, so
  // sending the same number after a cancellation opens a new load with a new protocol instead of
  // reviving the old one.
  for (auto& [protocolo, existente] : estado.cargas)
    if (existente.value("numeroCarga", "") == numeroCarga && existente.value("filial", "") == filial &&
        existente.value("situacao", "") != "Cancelada")
      carga = &existente;
  if (carga == nullptr) {
    const long long protocolo = estado.proximoProtocolo++;
    carga = &(estado.cargas[protocolo] = Json{{"protocolo", protocolo}, {"numeroCarga", numeroCarga}, {"filial", filial},
                                               {"situacao", "Nova"}, {"pedidos", Json::array()}});
  }
  // The presence of "mdfe" marks a load whose documents were issued, and from then on its orders
  // may not change. A load just created above cannot have it.
  if (carga->contains("mdfe"))
    return Recusa("AdicionarCarga", 409, "A carga " + numeroCarga + " já teve seus documentos emitidos.");
  const std::string numeroPedido = Texto(c, "NumeroPedidoEmbarcador");
  Json* pedido = nullptr;
  // An order is matched by its number within this load only. One sent again keeps its protocol and
  // any NF-e already attached, while its parties and gross weight are overwritten below.
  for (Json& existente : (*carga)["pedidos"])
    if (existente.value("numeroPedido", "") == numeroPedido) pedido = &existente;
  if (pedido == nullptr) {
    (*carga)["pedidos"].push_back({{"protocolo", estado.proximoPedido++}, {"numeroPedido", numeroPedido}});
    // The pointer is taken after push_back, because growing the array may move its elements and
    // would leave an earlier pointer dangling.
    pedido = &(*carga)["pedidos"].back();
  }
  (*pedido)["remetente"] = Pessoa(Elemento(c, "Remetente"), "CPFCNPJ");
  (*pedido)["destinatario"] = Pessoa(Elemento(c, "Destinatario"), "CPFCNPJ");
  (*pedido)["transportadora"] = Pessoa(Elemento(c, "TransportadoraEmitente"), "CNPJ");
  (*pedido)["pesoBruto"] = Decimal(Texto(c, "PesoBruto"));
  // Only the exact text "true" closes the load. Later orders without the flag leave it closed,
  // since nothing here sets it back to "Nova".
  if (Texto(c, "FecharCargaAutomaticamente") == "true") (*carga)["situacao"] = "AgNFe";
  estado.Grava(*carga);
  const std::string ns = kNsCarga;
  return RetornoDe("AdicionarCarga", 200, "Pedido " + numeroPedido + " adicionado à carga " + numeroCarga + ".",
                   "<b:protocoloIntegracaoCarga xmlns:b=\"" + ns + "\">" + std::to_string(carga->value("protocolo", 0LL)) +
                       "</b:protocoloIntegracaoCarga><b:protocoloIntegracaoPedido xmlns:b=\"" + ns + "\">" +
                       std::to_string(pedido->value("protocolo", 0LL)) + "</b:protocoloIntegracaoPedido>",
                   true);
}

HttpReply BuscarSituacaoCarga(Estado& estado, const pugi::xml_node& operacao) {
  // A missing or non-numeric protocol is read as 0 by atoll and goes through the same lookup as
  // any other number.
  const long long protocolo = std::atoll(Texto(operacao, "protocolo/protocoloIntegracaoCarga").c_str());
  const Json* carga = CargaDe(estado, protocolo);
  if (carga == nullptr) return Recusa("BuscarSituacaoCarga", 404, "Carga não encontrada para o protocolo " + std::to_string(protocolo) + ".");
  const std::string ns = kNsCarga;
  return RetornoDe("BuscarSituacaoCarga", 200, "",
                   "<b:CargaSituacao xmlns:b=\"" + ns + "\"><b:Mensagem/><b:NumeroCarga>" +
                       EscapaXml(carga->value("numeroCarga", "")) + "</b:NumeroCarga><b:ProtocoloCarga>" +
                       std::to_string(protocolo) + "</b:ProtocoloCarga><b:SituacaoCarga>" +
                       carga->value("situacao", "") + "</b:SituacaoCarga></b:CargaSituacao>",
                   true);
}

HttpReply EnviarArquivoXMLNFe(Estado& estado, const pugi::xml_node& operacao) {
  const std::string xml = TextoDoStream(Texto(operacao, "arquivo"));
  pugi::xml_document documento;
  const bool lido = documento.load_string(xml.c_str());
  const pugi::xml_node infNFe = lido ? documento.select_node("//*[local-name()='infNFe']").node() : pugi::xml_node();
  std::string chave = infNFe ? std::string(infNFe.attribute("Id").as_string()) : "";
  // The Id attribute carries the access key behind the prefix "NFe", so 47 characters become 44.
  // Text that does not parse, has no infNFe or has no Id leaves the key empty, and the length
  // check below refuses all of these cases together.
  if (chave.rfind("NFe", 0) == 0) chave = chave.substr(3);
  if (chave.size() != 44) return Recusa("EnviarArquivoXMLNFe", 400, "O arquivo não é o XML de uma NF-e com sua chave de acesso.");
  // Characters 25 to 33 of the access key are the NF-e number. The count of stored notes is
  // appended so that the same NF-e sent twice gets two tokens: number 000000123 with two notes
  // already held gives "NF0000001233". This relies on notes not being removed from the map.
  const std::string token = "NF" + chave.substr(25, 9) + std::to_string(estado.nfes.size() + 1);
  // local-name() makes the search independent of the namespace prefix the XML uses. The value and
  // the weight are optional: when the element is absent, 0 is stored.
  const auto total = documento.select_node("//*[local-name()='ICMSTot']/*[local-name()='vNF']");
  const auto peso = documento.select_node("//*[local-name()='vol']/*[local-name()='pesoB']");
  estado.nfes[token] = {{"token", token},
                        {"chave", chave},
                        {"valor", total ? total.node().text().as_double() : 0.0},
                        {"pesoBruto", peso ? peso.node().text().as_double() : 0.0},
                        {"xml", xml}};
  estado.registros.Grava("nfe", token, estado.nfes[token]);
  return RetornoDe("EnviarArquivoXMLNFe", 200, "", EscapaXml(token), true);
}

HttpReply IntegrarNotasFiscais(Estado& estado, const pugi::xml_node& operacao) {
  const long long protocolo = std::atoll(Texto(operacao, "protocolo/protocoloIntegracaoCarga").c_str());
  const long long protocoloPedido = std::atoll(Texto(operacao, "protocolo/protocoloIntegracaoPedido").c_str());
  Json* carga = CargaDe(estado, protocolo);
  if (carga == nullptr) return Recusa("IntegrarNotasFiscais", 404, "Carga não encontrada para o protocolo " + std::to_string(protocolo) + ".");
  Json* pedido = nullptr;
  for (Json& existente : (*carga)["pedidos"])
    if (existente.value("protocolo", 0LL) == protocoloPedido) pedido = &existente;
  if (pedido == nullptr) return Recusa("IntegrarNotasFiscais", 404, "Pedido não encontrado na carga: protocolo " + std::to_string(protocoloPedido) + ".");
  // Each token overwrites the order's key and value, so when several are sent the last one stays.
  // Orders hold a single NF-e key.
  for (const pugi::xml_node& token : Elemento(operacao, "TokensXMLNotasFiscais").children()) {
    const auto nfe = estado.nfes.find(Texto(token, "Token"));
    if (nfe == estado.nfes.end()) return Recusa("IntegrarNotasFiscais", 404, "Token de NF-e não encontrado: " + Texto(token, "Token") + ".");
    (*pedido)["chaveNFe"] = nfe->second.value("chave", "");
    (*pedido)["valorNFe"] = nfe->second.value("valor", 0.0);
    // The weight given with the order wins; the NF-e weight only fills in when the order has 0.
    if (pedido->value("pesoBruto", 0.0) == 0.0) (*pedido)["pesoBruto"] = nfe->second.value("pesoBruto", 0.0);
  }
  // Documents are issued only when the load is closed and every one of its orders has an NF-e key.
  // With two orders, the call for the first just records its note, and the call for the second
  // issues the documents for both.
  bool completa = carga->value("situacao", "") == "AgNFe";
  for (const Json& p : (*carga)["pedidos"]) completa = completa && !p.value("chaveNFe", "").empty();
  if (completa && !carga->contains("mdfe")) {
    // The CT-e of all orders come first because the MDF-e is made from a load whose CT-e already
    // exist. Setting "mdfe" and the new situation afterwards keeps a repeated call from issuing
    // them a second time.
    for (Json& p : (*carga)["pedidos"]) p["cte"] = EmiteCTe(estado, *carga, p);
    (*carga)["mdfe"] = EmiteMDFe(estado, *carga);
    (*carga)["situacao"] = "AgImpressaoDocumentos";
  }
  // The load is recorded even when it is not complete yet, so notes attached so far survive a
  // restart.
  estado.Grava(*carga);
  return RetornoDe("IntegrarNotasFiscais", 200, "", "true", true);
}

// Serves both document queries; ctes selects the operation name, the item layout and the
// namespace.
HttpReply BuscarDocumentos(Estado& estado, const pugi::xml_node& operacao, bool ctes) {
  const std::string nome = ctes ? "BuscarCTesPorCarga" : "BuscarMDFesPorCarga";
  const long long protocolo = std::atoll(Texto(operacao, "protocoloIntegracaoCarga").c_str());
  const Json* carga = CargaDe(estado, protocolo);
  if (carga == nullptr) return Recusa(nome, 404, "Carga não encontrada para o protocolo " + std::to_string(protocolo) + ".");
  const long long inicio = std::atoll(Texto(operacao, "inicio").c_str());
  long long limite = std::atoll(Texto(operacao, "limite").c_str());
  // A missing, zero or negative limit means a page of 50.
  if (limite <= 0) limite = 50;
  std::string itens;
  long long total = 0;
  if (ctes) {
    for (const Json& pedido : (*carga)["pedidos"]) {
      if (!pedido.contains("cte")) continue;
      // Counts every CT-e but emits only those in the page. With inicio 1, limite 1 and three
      // CT-e, the first fails 0 < 1, the second passes with total now 2, and the third fails
      // because 3 > 2. The total still ends at 3, so the caller learns the full number and not the
      // page size.
      if (total++ < inicio || total > inicio + limite) continue;
      const Json& cte = pedido["cte"];
      itens += "<b:CTe><b:Chave>" + cte.value("chave", "") + "</b:Chave><b:DataEmissao>" + cte.value("dataEmissao", "") +
               "</b:DataEmissao><b:Numero>" + std::to_string(cte.value("numero", 0LL)) + "</b:Numero><b:PDF>" +
               cte.value("pdf", "") + "</b:PDF><b:ProtocolosDePedidos><c:int xmlns:c=\"http://schemas.microsoft.com/"
               "2003/10/Serialization/Arrays\">" + std::to_string(pedido.value("protocolo", 0LL)) +
               "</c:int></b:ProtocolosDePedidos><b:Serie>" + std::to_string(cte.value("serie", 1)) +
               "</b:Serie><b:SituacaoCTeSefaz>" + cte.value("situacao", "") + "</b:SituacaoCTeSefaz><b:XML>" +
               EscapaXml(cte.value("xml", "")) + "</b:XML></b:CTe>";
    }
  } else if (carga->contains("mdfe")) {
    const Json& mdfe = (*carga)["mdfe"];
    // A load has a single MDF-e, so limite plays no part and only a page starting at 0 carries it.
    if (inicio == 0) {
      total = 1;
      itens = "<b:MDFe><b:Chave>" + mdfe.value("chave", "") + "</b:Chave><b:DataEmissao>" + mdfe.value("dataEmissao", "") +
              "</b:DataEmissao><b:Numero>" + std::to_string(mdfe.value("numero", 0LL)) + "</b:Numero><b:PDF>" +
              mdfe.value("pdf", "") + "</b:PDF><b:Serie>" + std::to_string(mdfe.value("serie", 1)) +
              "</b:Serie><b:StatusMDFe>" + mdfe.value("status", "") + "</b:StatusMDFe></b:MDFe>";
    }
  }
  const std::string ns = ctes ? kNsCTe : kNsMDFe;
  return RetornoDe(nome, 200, "",
                   "<b:Itens xmlns:b=\"" + ns + "\">" + itens + "</b:Itens><b:NumeroTotalDeRegistro xmlns:b=\"" + ns +
                       "\">" + std::to_string(total) + "</b:NumeroTotalDeRegistro>",
                   true);
}

// Only registers the request: the load keeps its situation and its documents until
// ConsultarCancelamento completes it. A second request made before that replaces the reason and
// the user of the first.
HttpReply SolicitarCancelamento(Estado& estado, const pugi::xml_node& operacao) {
  const long long protocolo = std::atoll(Texto(operacao, "protocoloIntegracaoCarga").c_str());
  Json* carga = CargaDe(estado, protocolo);
  if (carga == nullptr)
    return Recusa("SolicitarCancelamentoDaCarga", 404, "Carga não encontrada para o protocolo " + std::to_string(protocolo) + ".");
  const std::string motivo = Texto(operacao, "motivoDoCancelamento");
  if (motivo.size() < 20)
    return Recusa("SolicitarCancelamentoDaCarga", 400, "O motivo do cancelamento deve ter ao menos 20 caracteres.");
  if (carga->value("situacao", "") == "Cancelada")
    return Recusa("SolicitarCancelamentoDaCarga", 409, "A carga já está cancelada.");
  (*carga)["cancelamento"] = {{"situacao", "EmCancelamento"},
                              {"motivo", motivo},
                              {"usuario", Texto(operacao, "usuarioERPSolicitouCancelamento")}};
  estado.Grava(*carga);
  return RetornoDe("SolicitarCancelamentoDaCarga", 200, "", "EmCancelamento", true);
}

// This query changes state: the first call after a request carries the cancellation out, and later
// calls return the stored result with the same date.
HttpReply ConsultarCancelamento(Estado& estado, const pugi::xml_node& operacao) {
  const long long protocolo = std::atoll(Texto(operacao, "protocoloIntegracaoCarga").c_str());
  Json* carga = CargaDe(estado, protocolo);
  if (carga == nullptr || !carga->contains("cancelamento"))
    return Recusa("ConsultarDetalhesCancelamentoDaCarga", 404,
                  "Não há solicitação de cancelamento para a carga de protocolo " + std::to_string(protocolo) + ".");
  // This reference is used until the answer is built. An ordered_json object keeps its members in
  // a vector, so adding a new key to the load would invalidate it; the assignments below touch
  // only keys the load already has, and "data" is added inside the cancellation itself.
  Json& cancelamento = (*carga)["cancelamento"];
  if (cancelamento.value("situacao", "") == "EmCancelamento") {
    // The service cancels the load's documents and the load.
    cancelamento["situacao"] = "Cancelada";
    cancelamento["data"] = Agora("%d/%m/%Y %H:%M:%S");
    for (Json& pedido : (*carga)["pedidos"])
      if (pedido.contains("cte")) pedido["cte"]["situacao"] = "Cancelada";
    // The MDF-e may be absent, as may each CT-e, because a load can be cancelled before its
    // documents are issued.
    if (carga->contains("mdfe")) (*carga)["mdfe"]["status"] = "Cancelado";
    (*carga)["situacao"] = "Cancelada";
    estado.Grava(*carga);
  }
  const std::string ns = kNsCarga;
  return RetornoDe("ConsultarDetalhesCancelamentoDaCarga", 200, "",
                   "<b:DataCancelamento xmlns:b=\"" + ns + "\">" + cancelamento.value("data", "") +
                       "</b:DataCancelamento><b:MotivoCancelamento xmlns:b=\"" + ns + "\">" +
                       EscapaXml(cancelamento.value("motivo", "")) + "</b:MotivoCancelamento><b:SituacaoCancelamento xmlns:b=\"" +
                       ns + "\">" + cancelamento.value("situacao", "") + "</b:SituacaoCancelamento><b:UsuarioERP xmlns:b=\"" +
                       ns + "\">" + EscapaXml(cancelamento.value("usuario", "")) + "</b:UsuarioERP>",
                   true);
}

// Must be called with the state's mutex held. Answers set by a test come first, before the
// envelope is parsed or the token checked, so they are returned even for a bad token and leave the
// loads untouched.
HttpReply Responde(Estado& estado, const RecordedRequest& pedido) {
  const std::string operacao = SoapOperacao(pedido);
  // An answer set for the operation by name outranks the two specific settings below it and is
  // never used up.
  if (const auto definida = estado.respostas.find(operacao); definida != estado.respostas.end()) return definida->second;
  if (operacao == "BuscarSituacaoCarga" && estado.situacao) return *estado.situacao;
  if (operacao == "AdicionarCarga" && !estado.adicionar.empty()) {
    HttpReply resposta = estado.adicionar.front();
    // The last queued answer is kept and repeats: after A and B are queued, calls get A, B, B and
    // so on.
    if (estado.adicionar.size() > 1) estado.adicionar.pop_front();
    return resposta;
  }
  pugi::xml_document documento;
  if (!documento.load_buffer(pedido.body.data(), pedido.body.size()))
    return FalhaSoap("s:Client", "A mensagem não é um envelope SOAP.");
  // This list and the chain of comparisons below must stay in step. The final return has no
  // comparison of its own, so a name added only here would be handled as a cancellation query.
  static const char* const kOperacoes[] = {"AdicionarCarga",      "BuscarSituacaoCarga", "EnviarArquivoXMLNFe",
                                           "IntegrarNotasFiscais", "BuscarCTesPorCarga",  "BuscarMDFesPorCarga",
                                           "SolicitarCancelamentoDaCarga", "ConsultarDetalhesCancelamentoDaCarga"};
  bool conhecida = false;
  for (const char* nome : kOperacoes) conhecida = conhecida || operacao == nome;
  if (!conhecida) return FalhaSoap("s:Client", "Operação não disponível: " + operacao);
  const pugi::xml_node envelope = documento.document_element();
  // The token is checked after the operation name, so an unknown operation gets a SOAP fault
  // whatever token it carries.
  if (Texto(envelope, "Header/Token") != estado.token)
    return Recusa(operacao, 401, "Token de integração inválido ou não informado.");
  const pugi::xml_node corpo = Elemento(envelope, "Body/" + operacao);
  if (operacao == "AdicionarCarga") return AdicionarCarga(estado, corpo);
  if (operacao == "BuscarSituacaoCarga") return BuscarSituacaoCarga(estado, corpo);
  if (operacao == "EnviarArquivoXMLNFe") return EnviarArquivoXMLNFe(estado, corpo);
  if (operacao == "IntegrarNotasFiscais") return IntegrarNotasFiscais(estado, corpo);
  if (operacao == "BuscarCTesPorCarga") return BuscarDocumentos(estado, corpo, true);
  if (operacao == "BuscarMDFesPorCarga") return BuscarDocumentos(estado, corpo, false);
  if (operacao == "SolicitarCancelamentoDaCarga") return SolicitarCancelamento(estado, corpo);
  return ConsultarCancelamento(estado, corpo);
}

}  // namespace
}  // namespace multicte

MultiCTeService::MultiCTeService(int port, std::string folder) : state_(std::make_shared<State>()), server_(port) {
  // The record store has to be set before the loops below, which read the earlier loads and notes
  // from it.
  state_->registros = RegistrosGravados(std::move(folder));
  state_->token = kTokenDemonstracao;
  for (auto& [nome, carga] : state_->registros.Le("cargas")) {
    const long long protocolo = carga.value("protocolo", 0LL);
    // Each counter resumes after the highest number found, so protocols and document numbers are
    // not handed out twice: a stored load 4007 makes the next one 4008. With no records the
    // initial values stand.
    state_->proximoProtocolo = std::max(state_->proximoProtocolo, protocolo + 1);
    for (const Json& pedido : carga["pedidos"]) {
      state_->proximoPedido = std::max(state_->proximoPedido, pedido.value("protocolo", 0LL) + 1);
      if (pedido.contains("cte")) state_->proximoCTe = std::max(state_->proximoCTe, pedido["cte"].value("numero", 0LL) + 1);
    }
    if (carga.contains("mdfe")) state_->proximoMDFe = std::max(state_->proximoMDFe, carga["mdfe"].value("numero", 0LL) + 1);
    // Moving comes last, since the counters above still read from the record.
    state_->cargas[protocolo] = std::move(carga);
  }
  // The notes are restored under their old tokens, so tokens given before a restart can still be
  // attached, and the count used to build new ones continues.
  for (auto& [nome, nfe] : state_->registros.Le("nfe")) {
    const std::string token = nfe.value("token", nome);
    state_->nfes[token] = std::move(nfe);
  }

  // The handler holds its own shared reference to the state rather than the service object, so the
  // state lives as long as any copy of the handler does.
  std::shared_ptr<State> state = state_;
  // Every port of the four services is a BasicHttpBinding port: SOAP 1.1 only, as text/xml with a
  // SOAPAction header. Anything else is refused before the message is read, as the service does.
  auto responde = [state](const RecordedRequest& pedido) {
    // A type that merely begins with text/xml is enough, so "text/xml; charset=utf-8" passes while
    // "application/soap+xml" gets 415. This runs before the lock because it does not touch the
    // state.
    const std::string tipo = pedido.Header("Content-Type");
    if (tipo.rfind("text/xml", 0) != 0 || !pedido.HasHeader("SOAPAction"))
      return HttpReply::Text("Cannot process the message because the content type '" + tipo +
                                 "' was not the expected type 'text/xml; charset=utf-8'.",
                             415);
    // One lock covers the whole operation, so requests on the four paths run one at a time and the
    // pointers into the loads stay usable.
    std::lock_guard lock(state->mutex);
    return multicte::Responde(*state, pedido);
  };
  // All four paths share one handler, which goes by the operation and not by the path.
  for (const char* servico : {"/api/Cargas.svc", "/api/NFe.svc", "/api/CTe.svc", "/api/MDFe.svc"})
    server_.On("POST", servico, responde);
}

MultiCTeService::~MultiCTeService() { server_.Stop(); }

// Filters the server's own record of requests, so it also includes those that were refused or got
// an answer set by a test.
std::vector<RecordedRequest> MultiCTeService::Requests(const std::string& operacao) const {
  std::vector<RecordedRequest> encontrados;
  for (const RecordedRequest& pedido : server_.Requests())
    if (SoapOperacao(pedido) == operacao) encontrados.push_back(pedido);
  return encontrados;
}

void MultiCTeService::SetToken(const std::string& token) {
  std::lock_guard lock(state_->mutex);
  state_->token = token;
}

// Takes no lock and reads no state, which is why the setters below can call it while they hold the
// mutex.
HttpReply MultiCTeService::Retorno(const std::string& operacao, int codigo, const std::string& mensagem,
                                   const std::string& objetoXml, bool status) {
  return multicte::RetornoDe(operacao, codigo, mensagem, objetoXml, status);
}

// The answer keeps Status true whatever codigo is, through the default argument of Retorno. It
// shares one slot with SituacaoCargaFalha, so the later call of the two wins.
void MultiCTeService::SituacaoCarga(int codigo, const std::string& situacao) {
  const std::string objeto = situacao.empty() ? ""
                                              : "<b:CargaSituacao xmlns:b=\"" + std::string(multicte::kNsCarga) +
                                                    "\"><b:SituacaoCarga>" + situacao + "</b:SituacaoCarga></b:CargaSituacao>";
  std::lock_guard lock(state_->mutex);
  state_->situacao = Retorno("BuscarSituacaoCarga", codigo, "", objeto);
}

void MultiCTeService::SituacaoCargaFalha(const std::string& mensagem) {
  std::lock_guard lock(state_->mutex);
  state_->situacao = FalhaSoap("s:Server", mensagem);
}

// Queues an answer and registers no load. With protocoloCarga 0 the Objeto is empty and
// protocoloPedido is ignored, which suits a refusal.
void MultiCTeService::AdicionarCarga(int codigo, const std::string& mensagem, int protocoloCarga, int protocoloPedido) {
  const std::string ns = multicte::kNsCarga;
  const std::string objeto =
      protocoloCarga == 0 ? ""
                          : "<b:protocoloIntegracaoCarga xmlns:b=\"" + ns + "\">" + std::to_string(protocoloCarga) +
                                "</b:protocoloIntegracaoCarga><b:protocoloIntegracaoPedido xmlns:b=\"" + ns + "\">" +
                                std::to_string(protocoloPedido) + "</b:protocoloIntegracaoPedido>";
  std::lock_guard lock(state_->mutex);
  state_->adicionar.push_back(Retorno("AdicionarCarga", codigo, mensagem, objeto));
}

// The name is not compared with the supported operations, so an answer can also be set for one the
// service does not offer.
void MultiCTeService::Responde(const std::string& operacao, HttpReply resposta) {
  std::lock_guard lock(state_->mutex);
  state_->respostas[operacao] = std::move(resposta);
}

// Reads the stored load, so an answer set through SituacaoCarga does not show here.
std::string MultiCTeService::Situacao(int protocoloCarga) const {
  std::lock_guard lock(state_->mutex);
  const auto carga = state_->cargas.find(protocoloCarga);
  return carga == state_->cargas.end() ? "" : carga->second.value("situacao", "");
}

}  // namespace korva::services
