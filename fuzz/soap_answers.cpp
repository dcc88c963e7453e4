// SOAP answers of the transport-management service: the envelope read as the SOAP client reads
// it (encoding, faults, statuses), then each operation's result read into its contract as the
// Multi CTe screen reads it: the loads service (message code and text, the protocols of an added
// load, the load situation, the cancellation's state) and the document services (the token of a
// handed-over NF-e, which goes into the next request as that same text and nothing more; the
// pages of a load's CT-e and MDF-e with each document's number, key, date, situation, XML and
// PDF).
//
// Input: the answer's body, read once with HTTP 200 and once with HTTP 500.
#include <pugixml.hpp>

#include "fuzz/support/fuzz_support.h"
#include "integrations/multicte/contracts/icargas.h"
#include "integrations/multicte/contracts/servicos_documentos.h"
#include "integrations/multicte/f_multicte.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/net/base64.h"

using namespace korva;
using namespace korva::integrations::contratos;

namespace {

// The NF-e token of the hand-over's answer, as the screen keeps it and sends it to attach the
// note to the load's order: the request carries it as the text of its one Token element.
void TokenDaNFe(const net::SoapResponse& lida) {
  const auto retorno = LeResultado(lida, InterfaceINFe(), InterfaceINFe().Operacao("EnviarArquivoXMLNFe"));
  if (!retorno) return;
  retorno->Inteiro("CodigoMensagem");
  retorno->Texto("Mensagem");
  auto token = ObjetoContrato::Novo("NFe.TokenNF2");
  const std::string texto = retorno->Texto("Objeto");
  token->Texto("Token", texto);
  token->Enum("TipoNotaFiscalIntegrada", "Faturamento");
  auto protocolo = ObjetoContrato::Novo("Protocolos4");
  protocolo->Inteiro("protocoloIntegracaoPedido", 1);
  const INFe servico(std::make_unique<CanalSoap>());
  const std::string requisicao =
      servico.Requisicao("IntegrarNotasFiscais", {Argumento::Objeto(*protocolo), Argumento::Objetos({token.get()})});
  pugi::xml_document documento;
  if (!documento.load_string(requisicao.c_str(), pugi::parse_default & ~pugi::parse_eol))
    fuzz::Finding("the request with the answer's NF-e token is no XML: " + requisicao);
  std::vector<std::string> tokens;
  for (const pugi::xpath_node& no : documento.select_nodes("//*[local-name()='Token']")) tokens.push_back(no.node().text().get());
  if (tokens.size() != 1 || tokens.front() != texto)
    fuzz::Finding("the answer's NF-e token does not go into the request as its one Token text: " + requisicao);
}

// A load's documents as the screen writes them into their rows.
void Documentos(const net::SoapResponse& lida, const InterfaceContrato& contrato, const char* operacao,
                const char* situacao, std::string (*letra)(int, const std::string&)) {
  const auto retorno = LeResultado(lida, contrato, contrato.Operacao(operacao));
  if (!retorno) return;
  retorno->Inteiro("CodigoMensagem");
  retorno->Texto("Mensagem");
  const ObjetoContrato* pagina = retorno->Objeto("Objeto");
  if (!pagina) return;
  const long long total = pagina->Inteiro("NumeroTotalDeRegistro");
  const std::vector<ItemContrato>& itens = pagina->Itens("Itens");
  for (size_t i = 0; static_cast<long long>(i) < total && i < itens.size(); ++i) {
    if (!itens[i].objeto) continue;
    const ObjetoContrato& documento = *itens[i].objeto;
    // The CT-e's first order protocol (a manifest has none).
    if (documento.Classe().Busca("ProtocolosDePedidos")) {
      const std::vector<ItemContrato>& pedidos = documento.Itens("ProtocolosDePedidos");
      if (!pedidos.empty()) (void)pedidos.front().texto;
    }
    documento.Inteiro("Numero");
    documento.Inteiro("Serie");
    documento.Texto("Chave");
    letra(documento.Ordinal(situacao), "");
    Cp1252ToUtf8(Utf8ToCp1252(documento.Texto("XML")));
    net::Base64Decode(documento.Texto("PDF"));
    // A date that does not read stops the fetch with its error.
    fuzz::Read([&] { StrToDateTime(documento.Texto("DataEmissao")); });
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string corpo = fuzz::Text(data, size);
  for (const long status : {200L, 500L}) {
    net::HttpResponse resposta;
    resposta.status = status;
    resposta.reason = status == 200 ? "OK" : "Internal Server Error";
    resposta.body = corpo;
    net::SoapResponse lida;
    if (!fuzz::Read([&] { lida = net::ReadSoapResponse("http://multicte.example/Cargas.svc", resposta); })) continue;

    fuzz::Read([&] {
      const auto retorno = LeResultado(lida, InterfaceICargas(), InterfaceICargas().Operacao("AdicionarCarga"));
      if (!retorno) return;
      retorno->Inteiro("CodigoMensagem");
      if (const ObjetoContrato* protocolos = retorno->Objeto("Objeto")) {
        protocolos->Inteiro("protocoloIntegracaoPedido");
        protocolos->Inteiro("protocoloIntegracaoCarga");
      }
    });
    fuzz::Read([&] { TokenDaNFe(lida); });
    fuzz::Read([&] {
      const auto retorno = LeResultado(lida, InterfaceINFe(), InterfaceINFe().Operacao("IntegrarNotasFiscais"));
      if (retorno) retorno->Inteiro("CodigoMensagem");
    });
    fuzz::Read([&] {
      Documentos(lida, InterfaceICTe(), "BuscarCTesPorCarga", "SituacaoCTeSefaz", &integrations::LetraSituacaoCTe);
    });
    fuzz::Read([&] {
      Documentos(lida, InterfaceIMDFe(), "BuscarMDFesPorCarga", "StatusMDFe", &integrations::LetraSituacaoMDFe);
    });
    std::unique_ptr<ObjetoContrato> situacao;
    if (fuzz::Read([&] { situacao = LeResultado(lida, InterfaceICargas(), InterfaceICargas().Operacao("BuscarSituacaoCarga")); }) &&
        situacao) {
      // The envelope outlives the answer it was read from.
      lida = net::SoapResponse();
      for (const auto& item : situacao->Itens("Objeto"))
        if (item.objeto) item.objeto->Ordinal("SituacaoCarga");
    }
    fuzz::Read([&] {
      const auto cancelamento = LeResultado(lida, InterfaceICargas(), InterfaceICargas().Operacao("ConsultarDetalhesCancelamentoDaCarga"));
      if (cancelamento && cancelamento->Objeto("Objeto")) cancelamento->Objeto("Objeto")->Ordinal("SituacaoCancelamento");
    });
  }
  return 0;
}
