// The integrations' stand-ins as their clients speak to them, beyond what the integrations' own
// tests play: each refuses a caller without the service's authentication, answers a request it
// cannot take as the service does, and, started again on its folder, answers with what it was sent
// before it stopped.
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/net/base64.h"
#include "services/izor/cep_service.h"
#include "services/izor/xml_store_service.h"
#include "services/monitoramento/monitoramento_service.h"
#include "services/multicte/multicte_service.h"
#include "services/safetrace/safetrace_service.h"
#include "services/webhooks/webhooks_service.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

namespace korva::services {
namespace {

using Json = nlohmann::json;

Json Reclassificacao(const std::string& operacao, const std::string& documento, const std::string& destino) {
  return {{"documento", "Reclassificacao"},
          {"operacao", operacao},
          {"id_integracao", 1},
          {"dados",
           {{"codigo_empresa", 1},
            {"data", "2026-12-10"},
            {"documento", documento},
            {"itens",
             Json::array({{{"codigo_produto_origem", "1002"},
                           {"codigo_almoxarifado_origem", 1},
                           {"codigo_produto_destino", destino},
                           {"codigo_almoxarifado_destino", 1},
                           {"quantidade", 2},
                           {"peso", 30}}})}}}};
}

TEST(WebhooksServiceTest, TheReclassificationInForceStaysAcrossARestartOnItsFolder) {
  test::TempDir pasta;
  std::optional<WebhooksService> servico(std::in_place, 0, pasta.Path().string());
  const auto cliente = [&servico](bool autenticado) {
    auto c = std::make_unique<httplib::Client>("127.0.0.1", servico->Port());
    if (autenticado) c->set_basic_auth(WebhooksService::kUsuarioDemonstracao, WebhooksService::kSenhaDemonstracao);
    return c;
  };
  const std::string caminho = std::string("/") + WebhooksService::kReclassificacaoPath;

  auto recusado = cliente(false)->Post(caminho, Reclassificacao("insert", "ROM100", "1001").dump(), "application/json");
  EXPECT_EQ(recusado->status, 401);
  EXPECT_EQ(Json::parse(recusado->body).at("status"), "Erro");
  // An item whose origin is its destination is refused with the API's answer.
  auto errado = cliente(true)->Post(caminho, Reclassificacao("insert", "ROM100", "1002").dump(), "application/json");
  EXPECT_EQ(Json::parse(errado->body).at("status"), "Erro");
  EXPECT_EQ(cliente(true)->Post(caminho, "não é JSON", "application/json")->status, 400);

  auto aceito = cliente(true)->Post(caminho, Reclassificacao("insert", "ROM100", "1001").dump(), "application/json");
  EXPECT_EQ(Json::parse(aceito->body).at("status"), "OK") << aceito->body;
  servico->Stop();
  servico.reset();
  servico.emplace(0, pasta.Path().string());
  EXPECT_EQ(servico->Recebidos().size(), 1u);
  const auto vigente = cliente(true)->Get(caminho + "/ROM100");
  ASSERT_EQ(vigente->status, 200);
  EXPECT_EQ(Json::parse(vigente->body).at("dados").at("itens").at(0).at("codigo_produto_destino"), "1001");

  // Undone, it is no longer in force, after a restart too.
  cliente(true)->Post(caminho, Reclassificacao("delete", "ROM100", "1001").dump(), "application/json");
  servico->Stop();
  servico.reset();
  servico.emplace(0, pasta.Path().string());
  EXPECT_EQ(cliente(true)->Get(caminho + "/ROM100")->status, 404);
  EXPECT_EQ(servico->Recebidos().size(), 2u);
}

TEST(MonitoramentoServiceTest, TrafegusRefusesOtherCredentialsOrApplicationAndKeepsItsRecordsAcrossARestart) {
  test::TempDir pasta;
  std::optional<MonitoramentoService> servico(std::in_place, 0, pasta.Path().string());
  const auto envia = [&servico](const std::string& metodo, const std::string& caminho, const Json& corpo,
                                const std::string& senha = MonitoramentoService::kSenhaDemonstracao,
                                const std::string& aplicacao = MonitoramentoService::kCodigoAplicacaoDemonstracao) {
    httplib::Client c("127.0.0.1", servico->Port());
    c.set_basic_auth(MonitoramentoService::kUsuarioDemonstracao, senha);
    const httplib::Headers cabecalhos = {{"X-App-Trafegus", aplicacao}};
    auto resposta = metodo == "GET" ? c.Get("/trafegus/ws/" + caminho, cabecalhos)
                                    : c.Post("/trafegus/ws/" + caminho, cabecalhos, corpo.dump(), "application/json");
    return std::make_pair(resposta->status, Json::parse(resposta->body, nullptr, false));
  };
  const Json motorista = {{"motorista", Json::array({{{"cpf_motorista", "39053344705"}, {"nome", "João Pereira"}}})}};

  EXPECT_EQ(envia("POST", "motorista", motorista, "outra").first, 401);
  EXPECT_EQ(envia("POST", "motorista", motorista, MonitoramentoService::kSenhaDemonstracao, "999").first, 403);
  const Json invalido = {{"motorista", Json::array({{{"cpf_motorista", "39053344700"}, {"nome", "João Pereira"}}})}};
  EXPECT_EQ(envia("POST", "motorista", invalido).second.at("error").at(0), "CPF inválido: \"39053344700\".");

  const auto [status, criado] = envia("POST", "motorista", motorista);
  ASSERT_EQ(status, 200);
  const std::string codigo = criado.at("codigo_motorista");
  servico->Stop();
  servico.reset();
  servico.emplace(0, pasta.Path().string());
  EXPECT_EQ(envia("GET", "motorista/390.533.447-05", {}).second.at("codigo"), codigo);
  // A new record after the restart gets a new code.
  const Json veiculo = {{"veiculo", Json::array({{{"placa", "MNO-1P23"}, {"tipo_veiculo", "TRUCK"}}})}};
  EXPECT_NE(envia("POST", "veiculo", veiculo).second.at("codigo_veiculo"), codigo);
}

// A SOAP 1.1 call of one of the transport-management service's ports ("Cargas", "NFe").
std::pair<int, std::string> Chama(const MultiCTeService& servico, const std::string& porta, const std::string& operacao,
                                  const std::string& corpo, const std::string& token) {
  httplib::Client c("127.0.0.1", servico.Port());
  const std::string envelope =
      "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Header><Token xmlns=\"Token\">" + token +
      "</Token></s:Header><s:Body><" + operacao + " xmlns=\"http://tempuri.org/\">" + corpo + "</" + operacao +
      "></s:Body></s:Envelope>";
  auto resposta = c.Post("/api/" + porta + ".svc", {{"SOAPAction", "http://tempuri.org/I" + porta + "/" + operacao}},
                         envelope, "text/xml; charset=utf-8");
  return {resposta->status, resposta->body};
}

std::pair<int, std::string> Cargas(const MultiCTeService& servico, const std::string& operacao,
                                   const std::string& corpo, const std::string& token) {
  return Chama(servico, "Cargas", operacao, corpo, token);
}

// The stream of a text as the module hands an NF-e over: its UTF-16LE bytes in base64 (an ASCII
// text here).
std::string Stream(const std::string& ascii) {
  std::string bytes;
  for (char c : ascii) {
    bytes += c;
    bytes += '\0';
  }
  return net::Base64Encode(bytes);
}

std::string Entre(const std::string& texto, const std::string& abre, const std::string& fecha) {
  const size_t inicio = texto.find(abre);
  if (inicio == std::string::npos) return "";
  const size_t fim = texto.find(fecha, inicio + abre.size());
  return texto.substr(inicio + abre.size(), fim - inicio - abre.size());
}

TEST(MultiCTeServiceTest, ALoadIsRefusedWithoutItsTokenOrFieldsAndStaysAcrossARestart) {
  test::TempDir pasta;
  std::optional<MultiCTeService> servico(std::in_place, 0, pasta.Path().string());
  const std::string carga =
      "<cargaIntegracao><NumeroCarga>60</NumeroCarga><NumeroPedidoEmbarcador>6001</NumeroPedidoEmbarcador>"
      "<Filial><CodigoIntegracao>6</CodigoIntegracao></Filial><Remetente><CPFCNPJ>11222333000181</CPFCNPJ></Remetente>"
      "<Destinatario><CPFCNPJ>44555666000181</CPFCNPJ></Destinatario>"
      "<TransportadoraEmitente><CNPJ>12345678000195</CNPJ></TransportadoraEmitente><PesoBruto>30</PesoBruto>"
      "<FecharCargaAutomaticamente>true</FecharCargaAutomaticamente></cargaIntegracao>";
  const std::string token = MultiCTeService::kTokenDemonstracao;

  EXPECT_EQ(Entre(Cargas(*servico, "AdicionarCarga", carga, "outro").second, "<a:CodigoMensagem>", "<"), "401");
  const std::string semFilial = Cargas(*servico, "AdicionarCarga",
                                       "<cargaIntegracao><NumeroCarga>60</NumeroCarga></cargaIntegracao>", token)
                                    .second;
  EXPECT_EQ(Entre(semFilial, "<a:CodigoMensagem>", "<"), "400");
  // Another content type is refused before the message is read, as the service's binding does.
  httplib::Client c("127.0.0.1", servico->Port());
  EXPECT_EQ(c.Post("/api/Cargas.svc", carga, "application/soap+xml")->status, 415);

  const std::string adicionada = Cargas(*servico, "AdicionarCarga", carga, token).second;
  ASSERT_EQ(Entre(adicionada, "<a:CodigoMensagem>", "<"), "200") << adicionada;
  const std::string protocolo = Entre(Entre(adicionada, "<b:protocoloIntegracaoCarga", "</"), ">", "\n");
  const std::string protocoloPedido = Entre(Entre(adicionada, "<b:protocoloIntegracaoPedido", "</"), ">", "\n");
  ASSERT_FALSE(protocolo.empty()) << adicionada;
  // The order's NF-e handed over: the service answers the token it knows it by.
  const std::string nfe = Chama(*servico, "NFe", "EnviarArquivoXMLNFe",
                                "<arquivo>" + Stream("<nfeProc><NFe><infNFe Id=\"NFe50261211222333000181550010000060011000060019\">"
                                                     "<total><ICMSTot><vNF>1275.00</vNF></ICMSTot></total></infNFe></NFe>"
                                                     "</nfeProc>") + "</arquivo>",
                                token).second;
  const std::string tokenNFe = Entre(nfe, "<a:Objeto>", "<");
  ASSERT_FALSE(tokenNFe.empty()) << nfe;
  servico->Stop();
  servico.reset();
  servico.emplace(0, pasta.Path().string());
  EXPECT_EQ(servico->Situacao(std::stoi(protocolo)), "AgNFe");
  const std::string situacao = Cargas(*servico, "BuscarSituacaoCarga",
                                      "<protocolo><protocoloIntegracaoCarga>" + protocolo +
                                          "</protocoloIntegracaoCarga></protocolo>",
                                      token)
                                   .second;
  EXPECT_EQ(Entre(situacao, "<a:CodigoMensagem>", "<"), "200") << situacao;
  EXPECT_NE(situacao.find("<b:NumeroCarga>60</b:NumeroCarga>"), std::string::npos) << situacao;
  // The NF-e taken before the restart is attached by its token: the load's documents are issued.
  const std::string integrada =
      Chama(*servico, "NFe", "IntegrarNotasFiscais",
            "<protocolo><protocoloIntegracaoCarga>" + protocolo + "</protocoloIntegracaoCarga><protocoloIntegracaoPedido>" +
                protocoloPedido + "</protocoloIntegracaoPedido></protocolo><TokensXMLNotasFiscais><TokenNF><Token>" +
                tokenNFe + "</Token></TokenNF></TokensXMLNotasFiscais>",
            token)
          .second;
  EXPECT_EQ(Entre(integrada, "<a:CodigoMensagem>", "<"), "200") << integrada;
  EXPECT_EQ(servico->Situacao(std::stoi(protocolo)), "AgImpressaoDocumentos");
}

// An RPC/encoded SOAP call of the ERP maker's services.
std::string Rpc(int porta, const std::string& caminho, const std::string& ns, const std::string& operacao,
                const std::string& parametros) {
  httplib::Client c("127.0.0.1", porta);
  const std::string envelope =
      "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body><NS1:" + operacao +
      " xmlns:NS1=\"" + ns + "\">" + parametros + "</NS1:" + operacao + "></SOAP-ENV:Body></SOAP-ENV:Envelope>";
  auto resposta = c.Post(caminho, {{"SOAPAction", "\"" + ns + "#" + operacao + "\""}}, envelope, "text/xml; charset=utf-8");
  return resposta->body;
}

TEST(SafeTraceServiceTest, ItTakesAnOrdersRecordRefusesWhatIsNotOneAndKeepsItAcrossARestart) {
  test::TempDir pasta;
  std::optional<SafeTraceService> servico(std::in_place, 0, pasta.Path().string());
  const auto envia = [&servico](const std::string& xml, const std::string& senha) {
    httplib::Client cliente("127.0.0.1", servico->Port());
    cliente.set_basic_auth(SafeTraceService::kUsuarioDemonstracao, senha);
    return cliente.Post(SafeTraceService::kEnvioPath, xml, "application/xml; charset=utf-8");
  };
  const std::string caixa =
      "<caixa><codigoArquivo>2</codigoArquivo><idCaixa>CX1</idCaixa><codigoProduto>7891000100202</codigoProduto>"
      "<pesoLiquidoProduto>30.000</pesoLiquidoProduto><numeroNota>2</numeroNota><cnpjDestino>77888999000181"
      "</cnpjDestino></caixa>";
  const auto pedido = [&caixa](const std::string& sigla, const std::string& caixas) {
    return "<pedido><tipoProteina/><numeroPedido>2</numeroPedido><emailRetorno>r@korva.example</emailRetorno>"
           "<sifFrigorifico>1234</sifFrigorifico><siglaWebService>" + sigla + "</siglaWebService><entradas/>"
           "<caixas>" + caixas + "</caixas></pedido>";
  };
  const std::string valido = "<?xml version=\"1.0\"?>" + pedido("SAFETRACE", caixa);
  const struct {
    std::string xml, senha;
    int status;
    std::string resposta;
  } casos[] = {
      {valido, "outra", 401, "FALHA de autenticação: usuário ou senha do Safe Trace inválidos."},
      {"<pedido>", SafeTraceService::kSenhaDemonstracao, 400,
       "FALHA na estrutura do XML: o texto recebido não é um documento XML ("},
      {"<?xml version=\"1.0\"?><pedidos>" + pedido("SAFETRACE", caixa) + "</pedidos>",
       SafeTraceService::kSenhaDemonstracao, 400,
       "FALHA na estrutura do XML: a remessa deve trazer o registro \"pedido\" (recebido: \"pedidos\")."},
      {pedido("OUTRO", caixa), SafeTraceService::kSenhaDemonstracao, 400,
       "FALHA na estrutura do XML: o pedido 2 deve informar siglaWebService \"SAFETRACE\" (recebido: \"OUTRO\")."},
      {pedido("SAFETRACE", caixa + "<caixa><idCaixa>CX2</idCaixa></caixa>"), SafeTraceService::kSenhaDemonstracao,
       400, "FALHA na estrutura do XML: a caixa 2 do pedido 2 não informa o codigoProduto."},
      // The record inside the envelope it is built in is the same record.
      {"<Envelope><Body>" + pedido("SAFETRACE", caixa) + "</Body></Envelope>", SafeTraceService::kSenhaDemonstracao,
       200, "Sucesso: pedido 2 recebido com 1 caixa(s) e 0 entrada(s)."},
      {valido, SafeTraceService::kSenhaDemonstracao, 200, "Sucesso: pedido 2 recebido com 1 caixa(s) e 0 entrada(s)."},
  };
  for (const auto& caso : casos) {
    const auto resposta = envia(caso.xml, caso.senha);
    ASSERT_TRUE(resposta) << caso.xml;
    EXPECT_EQ(resposta->status, caso.status) << caso.xml;
    EXPECT_EQ(resposta->body.rfind(caso.resposta, 0), 0u) << resposta->body;
  }
  ASSERT_EQ(servico->Recebidos().size(), 2u);
  servico.reset();
  servico.emplace(0, pasta.Path().string());
  ASSERT_EQ(servico->Recebidos().size(), 2u);
  EXPECT_EQ(servico->Recebidos()[1], valido);
  // The login is kept with the record, never the password.
  std::ifstream gravado(pasta.Path() / "recebidos" / "00000002.json");
  const Json registro = Json::parse(gravado);
  EXPECT_EQ(registro.at("usuario"), SafeTraceService::kUsuarioDemonstracao);
  EXPECT_EQ(registro.dump().find(SafeTraceService::kSenhaDemonstracao), std::string::npos);
}

TEST(CepServiceTest, ItAnswersFromItsFolderRefusesAnotherHashAndKeepsTheQueries) {
  test::TempDir pasta;
  std::ofstream(pasta.Path() / "enderecos.json")
      << R"([{"cod_munic": "3506508", "cep": "16209999", "endereco": "RUA NOVA", "uf": "SP", "nome_munic": "BIRIGUI", "bairro": "JARDIM"}])";
  CepService servico(0, pasta.Path().string());
  const auto consulta = [&servico](const std::string& hash, const std::string& cep) {
    return Rpc(servico.Port(), CepService::kCaminho, "urn:WS_CEP-IZORCep", "ConsultaCep",
               "<pHashAut>" + hash + "</pHashAut><cep>" + cep + "</cep><pInfo>SR:teste</pInfo>");
  };
  EXPECT_NE(consulta(CepService::kHashDemonstracao, "16209999").find("RUA NOVA"), std::string::npos);
  EXPECT_NE(consulta(CepService::kHashDemonstracao, "16200005").find("RUA SAUDADES"), std::string::npos);
  EXPECT_NE(consulta("outro", "16209999").find("faultstring"), std::string::npos);
  EXPECT_NE(consulta(CepService::kHashDemonstracao, "1620").find("faultstring"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(pasta.Path() / "consultas"));
  EXPECT_GE(std::distance(std::filesystem::directory_iterator(pasta.Path() / "consultas"),
                          std::filesystem::directory_iterator()),
            2);
}

TEST(XmlStoreServiceTest, ItAnswersTheNotesOfItsFolderAndRefusesAGroupItDoesNotKeep) {
  test::TempDir pasta;
  std::filesystem::create_directories(pasta.Path() / "notas");
  for (const auto& nota : std::filesystem::directory_iterator(test::SourceDir() + "/scripts/servicos-notas"))
    std::filesystem::copy_file(nota.path(), pasta.Path() / "notas" / nota.path().filename());
  XmlStoreService servico(0, pasta.Path().string());
  const auto consulta = [&servico](const std::string& grupo, const std::string& chave) {
    return Rpc(servico.Port(), XmlStoreService::kCaminho, "urn:WS_MDE-IZOR", "ConsultaNotasDestinadas",
               "<grupo>" + grupo + "</grupo><cnpj>11222333000181</cnpj><datainicial></datainicial>"
               "<datafinal></datafinal><limit>50</limit><customwhere> chave like '" + chave + "'</customwhere>");
  };
  EXPECT_NE(consulta(XmlStoreService::kGrupoDemonstracao, "50261266777888000181550010000045221452245223").find("CANCELADA"),
            std::string::npos);
  EXPECT_NE(consulta(XmlStoreService::kGrupoDemonstracao, "50261266777888000181550010000045211452145213").find("AUTORIZADA"),
            std::string::npos);
  EXPECT_NE(consulta("OutroGrupo", "5026%").find("faultstring"), std::string::npos);
}

}  // namespace
}  // namespace korva::services
