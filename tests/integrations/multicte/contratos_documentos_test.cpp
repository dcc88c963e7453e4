// The document services' contracts: the tables of the three modules and their registration, the
// wire form of requests (SOAP 1.1, items in their namespaces, plain decimals, byte streams) and
// answers read whole against a loopback service.
#include <gtest/gtest.h>

#include <cmath>

#include "integrations/multicte/contracts/registro_contratos.h"
#include "integrations/multicte/contracts/servicos_documentos.h"
#include "platform/net/xml_nodes.h"
#include "support/fakes/multicte_fake.h"

namespace korva::test {
namespace {

using integrations::contratos::Argumento;
using integrations::contratos::CanalSoap;
using integrations::contratos::Contratos;
using integrations::contratos::NamespaceDataContract;
using integrations::contratos::ObjetoContrato;

// Checks the document contracts in three ways: the class tables and their registration with the
// SOAP runtime, the XML that records and requests turn into, and answers read back over loopback
// HTTP. The in-memory tests fill objects by member name, hand them to Requisicao or Escrito and
// search the text for exact fragments. The fixture tests first set a canned reply on the fake,
// then build a service on its address with a channel that keeps the raw answer, and walk the
// result as nested objects.
const std::string kZod = NamespaceDataContract("ZOD.WebService");

// Writes the object into a fresh "p" element and returns that element's markup. The same node goes
// in as both of the first two arguments, so the members and the namespace declarations end up
// under or on the one root that the tests compare.
std::string Escrito(const ObjetoContrato& objeto) {
  pugi::xml_document documento;
  pugi::xml_node raiz = documento.append_child("p");
  objeto.Escreve(raiz, raiz, true);
  return net::OuterXml(raiz);
}

// An envelope answer of `operacao` whose Objeto holds `objetoXml`.
FakeReply Resposta(const std::string& operacao, const std::string& objetoXml) {
  return MultiCTeFake::Retorno(operacao, 200, "", objetoXml);
}

TEST(ContratosDocumentosTest, EveryModuleResolvesAndEveryWireTypeHasOneShape) {
  std::vector<std::string> pendentes;
  // rfind with position 0 matches at the start only, which makes this a prefix test: a reference
  // beginning with "Cargas." gives 0 and is skipped, and one beginning with "CTe." gives npos and
  // is kept as a failure.
  for (const std::string& p : Contratos().ReferenciasPendentes())
    if (p.rfind("Cargas.", 0) != 0) pendentes.push_back(p);
  EXPECT_TRUE(pendentes.empty()) << ::testing::PrintToString(pendentes);
  EXPECT_TRUE(Contratos().DefinicoesDivergentes().empty())
      << ::testing::PrintToString(Contratos().DefinicoesDivergentes());
  // The sizes pin the tables: adding or dropping a class or a property changes a number here, so
  // an edit to a table has to be matched in this test.
  EXPECT_EQ(Contratos().NomesClasses("NFe").size(), 87u);
  EXPECT_EQ(Contratos().NomesClasses("CTe").size(), 119u);
  EXPECT_EQ(Contratos().Classe("CTe.CTe4").propriedades.size(), 127u);
  EXPECT_EQ(Contratos().Classe("CTe.CTe3").propriedades.size(), 67u);
  EXPECT_EQ(Contratos().Classe("MDFe.Veiculo2").propriedades.size(), 54u);
  // One class name, two wire types: the services number their classes apart.
  EXPECT_EQ(Contratos().Classe("CTe.Empresa2").Namespace(), NamespaceDataContract("Dominio.ObjetosDeValor.Embarcador.Pessoas"));
  EXPECT_EQ(Contratos().Classe("MDFe.Empresa3").Namespace(), NamespaceDataContract("Dominio.ObjetosDeValor"));
  // Addresses are compared, not contents. Two modules may number one wire type differently and
  // must still share a single definition, while Motorista3 and Motorista4 of the same module must
  // stay two definitions.
  EXPECT_EQ(&Contratos().Classe("NFe.Empresa4"), &Contratos().Classe("MDFe.Empresa3"));
  EXPECT_EQ(&Contratos().Classe("CTe.Motorista4"), &Contratos().Classe("MDFe.Motorista2"));
  EXPECT_NE(&Contratos().Classe("CTe.Motorista3"), &Contratos().Classe("CTe.Motorista4"));
  // A name that the module's table does not hold throws; the lookup returns a reference and has no
  // null to give back.
  EXPECT_THROW(Contratos().Classe("CTe.Pedido7"), Exception);
}

TEST(ContratosDocumentosTest, RegisteredWithTheRuntimeAsTheLibraryLoads) {
  integrations::contratos::RegistraContratosMultiCTe();
  struct Caso {
    const char* interface;
    size_t operacoes;
    net::SoapVersion versao;
    const char* operacao;
  };
  // Every port is a BasicHttpBinding port: SOAP 1.1.
  for (const Caso& caso : {Caso{"INFe", 34, net::SoapVersion::Soap11, "VincularNotaFiscal"},
                           Caso{"ICTe", 42, net::SoapVersion::Soap11, "EnviarCTe"},
                           Caso{"IMDFe", 11, net::SoapVersion::Soap11, "AtualizarSituacaoMDFeAquaviario"},
                           Caso{"ICargas", 101, net::SoapVersion::Soap11, "AtualizarPrevisaoEntrega"}}) {
    const net::SoapInterfaceInfo* info = net::InvRegistry().FindInterface(caso.interface);
    // ASSERT rather than EXPECT, because the lines below dereference info.
    ASSERT_NE(info, nullptr) << caso.interface;
    EXPECT_EQ(info->Operations.size(), caso.operacoes) << caso.interface;
    EXPECT_EQ(info->Version, caso.versao) << caso.interface;
    EXPECT_EQ(info->SoapAction(caso.operacao), std::string("http://tempuri.org/") + caso.interface + "/" + caso.operacao);
  }
  // Types are looked up by name and namespace together. Empresa and ArrayOfCTe appear twice with
  // different namespaces, so a registry keyed by name alone could not hold both. The names are the
  // wire names, without the number that the class tables append.
  const std::pair<const char*, std::string> tipos[] = {
      {"Empresa", NamespaceDataContract("Dominio.ObjetosDeValor")},
      {"Empresa", NamespaceDataContract("Dominio.ObjetosDeValor.Embarcador.Pessoas")},
      {"ArrayOfCTe", NamespaceDataContract("Dominio.ObjetosDeValor.WebService.CTe")},
      {"ArrayOfCTe", NamespaceDataContract("Dominio.ObjetosDeValor.Embarcador.CTe")},
      {"ArrayOfMotorista", NamespaceDataContract("Dominio.ObjetosDeValor")},
      {"ArrayOfstring", integrations::contratos::kNamespaceArrays},
      {"StreamBody", integrations::contratos::kNamespaceMensagem},
      {"OpcaoSimNao", NamespaceDataContract("Dominio.Enumeradores")},
      {"TipoCompraValePedagio", NamespaceDataContract("Dominio.Enumeradores")},
      {"RetornoOfStatusMDFeCgwIm_SdB", kZod}};
  for (const auto& [nome, ns] : tipos) EXPECT_TRUE(net::InvRegistry().HasType(nome, ns)) << nome << " " << ns;
}

TEST(ContratosDocumentosTest, RequestsWriteOnlyAssignedMembersAndItemsInTheirNamespaces) {
  // Requisicao only builds the envelope text, so a channel without an address is enough here.
  const integrations::contratos::INFe servico(std::make_unique<CanalSoap>());
  ObjetoContrato protocolo("NFe.Protocolos4");
  // Assigned in the reverse of the order in which the members are written: the expected text has
  // protocoloIntegracaoCarga first. The 0 must appear as well, because what counts is that a
  // member was assigned, not that its value differs from the default.
  protocolo.Inteiro("protocoloIntegracaoPedido", 0);
  protocolo.Inteiro("protocoloIntegracaoCarga", 4000);
  // The argument list below receives a raw pointer while token keeps ownership; token lives to the
  // end of the test and so outlasts the call that writes it.
  auto token = ObjetoContrato::Novo("NFe.TokenNF2");
  token->Texto("Token", "tok");
  token->Enum("TipoNotaFiscalIntegrada", "RemessaPallet");
  const std::string texto =
      servico.Requisicao("IntegrarNotasFiscais", {Argumento::Objeto(protocolo), Argumento::Objetos({token.get()})});
  EXPECT_NE(texto.find("xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\""), std::string::npos);
  // The fragment runs to the closing tag, so it also proves that no unassigned member was written.
  // A single object declares its prefix on the parameter element; the members carry it and the
  // parameter itself does not.
  EXPECT_NE(texto.find("<protocolo xmlns:c=\"" + NamespaceDataContract("Dominio.ObjetosDeValor.WebService.Carga") +
                       "\"><c:protocoloIntegracaoCarga>4000</c:protocoloIntegracaoCarga><c:protocoloIntegracaoPedido>0"
                       "</c:protocoloIntegracaoPedido></protocolo>"),
            std::string::npos)
      << texto;
  const std::string nfe = NamespaceDataContract("Dominio.ObjetosDeValor.Embarcador.NFe");
  // An item takes the wire name TokenNF although its class is called TokenNF2. In a list the item
  // element carries the prefix too, declared once on the list.
  EXPECT_NE(texto.find("<TokensXMLNotasFiscais xmlns:a0=\"" + nfe + "\"><a0:TokenNF><a0:TipoNotaFiscalIntegrada>"
                       "RemessaPallet</a0:TipoNotaFiscalIntegrada><a0:Token>tok</a0:Token></a0:TokenNF>"),
            std::string::npos)
      << texto;

  // A byte stream of more than 57 bytes takes two Base64 lines; an empty one is nil.
  const std::string arquivo = servico.Requisicao("EnviarArquivoXMLNFe", {Argumento::Bytes(std::string(58, 'x'))});
  // The nine skipped characters are the length of the <arquivo> tag. The 76 characters after it
  // are taken from the request itself, so the match fixes the length of the first line, the CR LF
  // break and the padded remainder.
  EXPECT_NE(arquivo.find("<arquivo>" + std::string(76, 'e').replace(0, 76, arquivo.substr(arquivo.find("<arquivo>") + 9, 76)) +
                         "\r\neA==</arquivo>"),
            std::string::npos)
      << arquivo;
  EXPECT_NE(servico.Requisicao("EnviarXMLNotaFiscal", {Argumento::Bytes("")}).find("<arquivo xsi:nil=\"true\"/>"),
            std::string::npos);

  // An array of strings: each item a "string" of the arrays namespace.
  const integrations::contratos::ICTe cte(std::make_unique<CanalSoap>());
  const std::string chaves = cte.Requisicao("VerificarSituacaoCTe", {Argumento::Textos({"k1", "k2"})});
  EXPECT_NE(chaves.find("<chavesCTe xmlns:a0=\"" + std::string(integrations::contratos::kNamespaceArrays) +
                        "\"><a0:string>k1</a0:string><a0:string>k2</a0:string></chavesCTe>"),
            std::string::npos)
      << chaves;
  // This operation takes one argument, the key. With the argument list empty, Requisicao throws
  // instead of writing an envelope that lacks the parameter.
  EXPECT_THROW(cte.Requisicao("BuscarCTePorChave", {}), Exception);
}

TEST(ContratosDocumentosTest, RecordsNestInTheirOwnNamespacesAndDecimalsArePlain) {
  ObjetoContrato veiculo("CTe.Veiculo2");
  // With nothing assigned, the element stays empty but still declares the namespace of its own
  // class.
  EXPECT_EQ(Escrito(veiculo), "<p xmlns:fr=\"" + NamespaceDataContract("Dominio.ObjetosDeValor.Embarcador.Frota") + "\"/>");
  veiculo.Texto("Placa", "ABC1D23");
  // NovoItem appends to the list and returns the new item by reference, so it can be filled in
  // place. The list member is Reboques and its item element is Veiculo, the same wire name as the
  // outer class.
  ObjetoContrato& reboque = veiculo.NovoItem("Reboques");
  // An empty string is still an assignment: it is written as an empty Placa element and not left
  // out.
  reboque.Texto("Placa", "");
  reboque.NovoItem("Equipamentos").Numero("CapacidadeTanque", 0.00001);
  veiculo.NovoObjeto("Transportador").Texto("CNPJ", "1");
  veiculo.NovoObjeto("CentroResultado").Inteiro("Codigo", 3);
  const std::string texto = Escrito(veiculo);
  EXPECT_NE(texto.find("<fr:Reboques><fr:Veiculo><fr:Equipamentos><fr:Equipamento><fr:CapacidadeTanque>0.00001"
                       "</fr:CapacidadeTanque></fr:Equipamento></fr:Equipamentos><fr:Placa/></fr:Veiculo></fr:Reboques>"),
            std::string::npos)
      << texto;
  // The Transportador element belongs to the vehicle's namespace and its CNPJ to that of the
  // nested class. No declaration sits on Transportador itself, so the pe prefix has to be declared
  // on an element above it.
  EXPECT_NE(texto.find("<fr:Transportador><pe:CNPJ>1</pe:CNPJ></fr:Transportador>"), std::string::npos) << texto;
  EXPECT_NE(texto.find(NamespaceDataContract("Dominio.ObjetosDeValor.Embarcador.Financeiro")), std::string::npos);
  // The trailer writes a Placa as well, but an empty one; searching for "Placa>ABC" finds the
  // plate of the vehicle itself. That plate was assigned first and still comes after
  // CentroResultado, so the order is that of the table.
  EXPECT_LT(texto.find("CentroResultado"), texto.find("Placa>ABC"));

  struct Caso {
    double valor;
    const char* texto;
  };
  // No exponent may appear, however small or large the value: 1e20 is spelled with all its 21
  // digits. Negative zero loses its sign, and 0.1 stays short instead of showing its binary
  // expansion.
  for (const Caso& caso : {Caso{0.00001, "0.00001"}, Caso{1234.5, "1234.5"}, Caso{1e20, "100000000000000000000"},
                           Caso{-0.0, "0"}, Caso{0.1, "0.1"}, Caso{-2.75, "-2.75"}})
    EXPECT_EQ(integrations::contratos::TextoDecimal(caso.valor), caso.texto) << caso.valor;
  // NaN has no decimal spelling, so it is refused before it can reach a request.
  EXPECT_THROW(integrations::contratos::TextoDecimal(std::nan("")), Exception);

  // Values outside ASCII travel as the service spells them.
  ObjetoContrato conta("MDFe.DadosBancarios2");
  conta.Enum("TipoContaBanco", "Poupança");
  EXPECT_NE(Escrito(conta).find(">Poupança</pe:TipoContaBanco>"), std::string::npos);
  // Enumeration names are matched exactly as spelled; dropping the cedilla gives an unknown name
  // and an exception.
  EXPECT_THROW(conta.Enum("TipoContaBanco", "Poupanca"), Exception);
}

// GoogleTest builds a new fixture for each test, so canned replies, logged requests and the
// captured answer do not carry over from one to the next.
class ContratosServicosTest : public ::testing::Test {
 protected:
  std::unique_ptr<CanalSoap> Canal() {
    auto canal = std::make_unique<CanalSoap>();
    // The hook captures this, so a channel must not outlive the fixture; the services that own the
    // channels are locals of the test bodies and are destroyed first. Each answer overwrites the
    // one before.
    canal->aposReceber = [this](const std::string&, const std::string& resposta) { recebido_ = resposta; };
    return canal;
  }
  MultiCTeFake fake_;
  std::string recebido_;
};

// The manifest's company with its address, city and country is read whole; the manifest states
// read by name, one left out as the first value.
TEST_F(ContratosServicosTest, ManifestsOfALoadAreAskedInSoap11AndReadWhole) {
  const std::string mdfe = NamespaceDataContract("Dominio.ObjetosDeValor.WebService.MDFe");
  const std::string pessoas = NamespaceDataContract("Dominio.ObjetosDeValor.Embarcador.Pessoas");
  const std::string local = NamespaceDataContract("Dominio.ObjetosDeValor.Embarcador.Localidade");
  const std::string ov = NamespaceDataContract("Dominio.ObjetosDeValor");
  // The first manifest goes four namespaces deep and the second has nothing but its number, which
  // puts a full item and a nearly empty one in the same page.
  fake_.Responde("BuscarMDFesPorCarga",
                 Resposta("BuscarMDFesPorCarga",
                          "<b:Itens xmlns:b=\"" + mdfe + "\" xmlns:p=\"" + pessoas + "\" xmlns:l=\"" + local +
                              "\" xmlns:o=\"" + ov + "\"><b:MDFe><b:Numero>55</b:Numero><b:StatusMDFe>"
                              "EventoInclusaoMotoristaEnviado</b:StatusMDFe><b:TransportadoraEmitente><p:CNPJ>9</p:CNPJ>"
                              "<p:Endereco><l:Cidade><o:Descricao>Chapecó</o:Descricao><o:Pais><l:CodigoPais>1058"
                              "</l:CodigoPais><l:NomePais>Brasil</l:NomePais></o:Pais><o:Regiao><l:Descricao>Sul"
                              "</l:Descricao></o:Regiao></l:Cidade></p:Endereco></b:TransportadoraEmitente></b:MDFe>"
                              "<b:MDFe><b:Numero>56</b:Numero></b:MDFe></b:Itens><b:NumeroTotalDeRegistro xmlns:b=\"" +
                              mdfe + "\">2</b:NumeroTotalDeRegistro>"));
  // With false, the address is used as given; with true, it would be taken as that of a service
  // description to be read first.
  auto servico = integrations::contratos::GetIMDFe(false, fake_.BaseUrl() + "/MDFe.svc", Canal());
  const auto retorno = servico->BuscarMDFesPorCarga(4000, "PDF", 0, 2);
  ASSERT_NE(retorno, nullptr);
  // pagina, itens and cidade refer to objects inside retorno, which therefore has to stay alive
  // while they are used.
  const ObjetoContrato* pagina = retorno->Objeto("Objeto");
  ASSERT_NE(pagina, nullptr);
  const auto& itens = pagina->Itens("Itens");
  ASSERT_EQ(itens.size(), 2u);
  const ObjetoContrato* cidade = itens[0].objeto->Objeto("TransportadoraEmitente")->Objeto("Endereco")->Objeto("Cidade");
  ASSERT_NE(cidade, nullptr);
  EXPECT_EQ(cidade->Texto("Descricao"), "Chapecó");
  EXPECT_EQ(cidade->Objeto("Pais")->Inteiro("CodigoPais"), 1058);
  EXPECT_EQ(cidade->Objeto("Regiao")->Texto("Descricao"), "Sul");
  // Ordinal gives the position of the name in the enumeration's table, counted from 0.
  EXPECT_EQ(itens[0].objeto->Ordinal("StatusMDFe"), 12);
  EXPECT_EQ(itens[1].objeto->Ordinal("StatusMDFe"), 0);
  EXPECT_EQ(itens[1].objeto->NomeEnum("StatusMDFe"), "Todos");
  EXPECT_FALSE(itens[1].objeto->Especificado("StatusMDFe"));
  EXPECT_NE(recebido_.find("http://schemas.xmlsoap.org/soap/envelope/"), std::string::npos);

  const auto pedidos = fake_.Requests("BuscarMDFesPorCarga");
  ASSERT_EQ(pedidos.size(), 1u);
  // SOAP 1.1 sends text/xml with the action in its own quoted header, whereas SOAP 1.2 would use
  // application/soap+xml and carry the action in the content type.
  EXPECT_EQ(pedidos[0].Header("Content-Type"), "text/xml; charset=utf-8");
  EXPECT_EQ(pedidos[0].Header("SOAPAction"), "\"http://tempuri.org/IMDFe/BuscarMDFesPorCarga\"");
  // The four call arguments appear in order as unprefixed elements, which inherit the default
  // namespace of the operation element. The start index 0 is written like any other value.
  EXPECT_NE(pedidos[0].body.find("<BuscarMDFesPorCarga xmlns=\"http://tempuri.org/\"><protocoloIntegracaoCarga>4000"
                                 "</protocoloIntegracaoCarga><tipoDocumentoRetorno>PDF</tipoDocumentoRetorno><inicio>0"
                                 "</inicio><limite>2</limite></BuscarMDFesPorCarga>"),
            std::string::npos)
      << pedidos[0].body;
}

// "CTe" and "Observacao" name two wire types each: the namespace of the answer's element class
// decides, and every operation of the interface is called by its name.
TEST_F(ContratosServicosTest, TheTwoCTeShapesAreToldApartByTheirNamespaces) {
  const std::string cte3 = NamespaceDataContract("Dominio.ObjetosDeValor.Embarcador.CTe");
  const std::string cte4 = NamespaceDataContract("Dominio.ObjetosDeValor.WebService.CTe");
  const std::string ov = NamespaceDataContract("Dominio.ObjetosDeValor");
  fake_.Responde("BuscarCTePorChave",
                 Resposta("BuscarCTePorChave",
                          "<b:ModalRodoviario xmlns:b=\"" + cte3 + "\"><b:Motoristas><o:Motorista xmlns:o=\"" + ov +
                              "\"/></b:Motoristas><b:Veiculos><v:Veiculo xmlns:v=\"x\"><v:Motoristas><m:Motorista "
                              "xmlns:m=\"y\"><m:Nome>Ana</m:Nome></m:Motorista></v:Motoristas></v:Veiculo></b:Veiculos>"
                              "</b:ModalRodoviario><b:ObservacoesContribuinte xmlns:b=\"" + cte3 + "\"><b:Observacao/>"
                              "</b:ObservacoesContribuinte><b:Serie xmlns:b=\"" + cte3 + "\">A1</b:Serie>"));
  fake_.Responde("BuscarCTePorProtocolo",
                 Resposta("BuscarCTePorProtocolo", "<b:ObservacoesContribuinte xmlns:b=\"" + cte4 +
                                                       "\"><b:Observacao><b:Descricao>d</b:Descricao></b:Observacao>"
                                                       "</b:ObservacoesContribuinte><b:TipoCTE xmlns:b=\"" + cte4 +
                                                       "\">Substituto</b:TipoCTE>"));
  auto servico = integrations::contratos::GetICTe(false, fake_.BaseUrl() + "/CTe.svc", Canal());
  // Chama takes the operation by name and its arguments as a list, and returns the same kind of
  // answer object as the typed method used for the manifests.
  const auto porChave = servico->Chama("BuscarCTePorChave", {Argumento::Texto("3526")});
  const ObjetoContrato& cte = *porChave->Objeto("Objeto");
  EXPECT_EQ(cte.Classe().Namespace(), cte3);
  EXPECT_EQ(cte.Texto("Serie"), "A1");
  EXPECT_EQ(cte.Itens("ObservacoesContribuinte").front().objeto->Classe().Namespace(), cte3);
  const ObjetoContrato& modal = *cte.Objeto("ModalRodoviario");
  EXPECT_EQ(modal.Itens("Motoristas").front().objeto->Classe().Namespace(), ov);
  // The reply puts this vehicle and its driver in the made-up namespaces "x" and "y", yet both are
  // read: elements are matched by local name and the class comes from the table. The driver listed
  // directly under the modal has another class than the one under a vehicle.
  const ObjetoContrato& motorista = *modal.Itens("Veiculos").front().objeto->Itens("Motoristas").front().objeto;
  EXPECT_EQ(motorista.Classe().Namespace(), NamespaceDataContract("Dominio.ObjetosDeValor.Embarcador.Carga"));
  EXPECT_EQ(motorista.Texto("Nome"), "Ana");

  servico = integrations::contratos::GetICTe(false, fake_.BaseUrl() + "/CTe.svc", Canal());
  const auto porProtocolo = servico->Chama("BuscarCTePorProtocolo", {Argumento::Inteiro(9), Argumento::Texto("Todos")});
  const ObjetoContrato& item = *porProtocolo->Objeto("Objeto");
  EXPECT_EQ(item.Classe().Namespace(), cte4);
  // The observation arrives in the namespace of its parent, but its class has a namespace of its
  // own, again because the declared type decides and not the prefix sent.
  EXPECT_EQ(item.Itens("ObservacoesContribuinte").front().objeto->Classe().Namespace(),
            NamespaceDataContract("Dominio.ObjetosDeValor.CTe"));
  EXPECT_EQ(item.Ordinal("TipoCTE"), 4);
  EXPECT_EQ(item.Ordinal("SituacaoCTeSefaz"), 0);
  // The helper of the fake returns the action without the quotes that the raw header has.
  EXPECT_EQ(SoapFake::SoapAction(fake_.Requests("BuscarCTePorProtocolo").front()),
            "http://tempuri.org/ICTe/BuscarCTePorProtocolo");

  // A fault of the service reaches the caller with its reason, and its detail the hook.
  servico = integrations::contratos::GetICTe(false, fake_.BaseUrl() + "/CTe.svc", Canal());
  try {
    // No reply was set for this operation, so the fake answers with a fault that names it. If the
    // call returned normally, FAIL would end the test; an exception of a type other than
    // ESoapFault would leave the try block and fail it too.
    servico->Chama("ConfirmarIntegracaoCTeFaturado", {Argumento::Inteiro(1)});
    FAIL() << "no fault";
  } catch (const net::ESoapFault& falha) {
    EXPECT_EQ(falha.Message(), "Operação não disponível: ConfirmarIntegracaoCTeFaturado");
  }
}

}  // namespace
}  // namespace korva::test
