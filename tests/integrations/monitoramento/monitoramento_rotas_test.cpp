// The route monitoring of load lists over SOAP against a loopback fake of the provider's
// service: the trip built from a small load (a client with a delivery place and without, a
// trans-shipped load, invoice lines with lots), sent, refused and cancelled, with the envelope
// copies and the outcome written on the load list.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>

#include "integrations/monitoramento/u_integracao_monitoramento.h"
#include "platform/base/format.h"
#include "platform/net/xml_nodes.h"
#include "support/fakes/soap_fake.h"
#include "support/fixture_database.h"

namespace korva::test {
namespace {

using integrations::CancelaViagemMonitoramento;
using integrations::EnviaViagemMonitoramento;

// The default answer, an accepted trip. The Id decides the outcome: 77 marks the load list as
// accepted, while the refusal test below answers with 0.
constexpr const char* kAceita =
    "<ImportarViagemResponse xmlns=\"http://tempuri.org\"><ImportarViagemResult><Id>77</Id>"
    "<Mensagem>Viagem importada</Mensagem></ImportarViagemResult></ImportarViagemResponse>";

// No form is involved here: the tests call the two free functions for sending and cancelling and
// check the request on the fake, the returned texts and the load list row.
class MonitoramentoRotasTest : public testing::Test {
 protected:
  MonitoramentoRotasTest() {
    // Load 1 has order 201 for delivery place 5 with invoices of 100.25 and 50, order 202 for the
    // client's own address with one of 20, and order 203 whose invoice has situation G and must
    // not appear. The loading orders are 2, 1 and 3, so the deliveries come out in a different
    // order from the order numbers. The settings row holds the service address, the login and
    // layout R, which the sending requires.
    const std::string linhas[] = {
        "INSERT INTO korva_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES (10, 'Birigui', 'SP', "
        "3506508)",
        "INSERT INTO korva_fin.cep (cep, codigo_cidade) VALUES ('16200000', 10)",
        "INSERT INTO korva_fis.empresa (codigo_empresa, cgc, uf, cep) VALUES (1, '11222333000181', 'SP', '16200000')",
        "INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_monitoramento_viagem, layout_integracao, "
        "web_service_url, web_service_usuario, web_service_senha, codigo_cancelamento, tipo_monitoramento, "
        "temperatura_minima, temperatura_maxima) VALUES (1, 1, 'R', '" + service_.Url() + "', 'korva', 'segredo', "
        "'ANM9', 'REFRIGERADO', -18, 4)",
        "INSERT INTO korva_fin.regiao_venda (sequencial_regiao_venda, descricao) VALUES (4, 'Noroeste Paulista')",
        "INSERT INTO korva_ven.entidade (id_entidade, cpf_cnpj, fone) VALUES (40, '12345678909', '(18) 3641-2200')",
        "INSERT INTO korva_rh.funcionario (id_funcionario, codigo_funcionario, nome, id_entidade) VALUES "
        "(1, 1, 'João Motorista', 40)",
        "INSERT INTO korva_pec.pesagem (id_pesagem, peso_bruto) VALUES (8, 15432.5)",
        "INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_transportadora, "
        "codigo_motorista, placa_veiculo, sequencial_regiao_venda, id_pesagem, possui_romaneio_transbordo, "
        "status_monitoramento) VALUES (1, 1, 3, 1, 'ABC1D23', 4, 8, 0, 'P')",
        "INSERT INTO korva_fin.representante (codigo_representante, razao_social, fone, e_mail) VALUES "
        "(5, 'Rep Oeste', '1833334444', 'rep@oeste.com')",
        "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, endereco, numero, bairro, cidade, latitude, "
        "longitude) VALUES (21, 'Açougue São João', '44555666000181', 'Rua A', '10', 'Centro', 'Birigui', "
        "'-21.25', '-50.5')",
        "INSERT INTO korva_fin.local_entrega (sequencial_local_entrega, codigo_cliente, endereco, numero, bairro, "
        "cidade, latitude, longitude) VALUES (5, 21, 'Rua da Estação', '7', 'Jardim', 'Araçatuba', '-21.2', NULL)",
        // Order 201 goes to the delivery place, 202 to the client's own address; 203's invoice
        // is not printed.
        "INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio, codigo_cliente, "
        "sequencial_local_entrega, ordem_carregamento, data_entrega, codigo_representante) VALUES (201, 1, 1, 21, 5, "
        "2, TO_DATE('20/12/2026 08:00', 'dd/mm/yyyy hh24:mi'), 5)",
        "INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio, codigo_cliente, "
        "ordem_carregamento) VALUES (202, 1, 1, 21, 1)",
        "INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio, codigo_cliente, "
        "ordem_carregamento) VALUES (203, 1, 1, 21, 3)",
        "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, "
        "sequencial_romaneio, situacao, nota_saida, serie, peso_bruto, peso_liquido, valor_total, data_saida, "
        "observacoes_corpo, observacoes_adicionais) VALUES (301, 1, 201, 1, 'I', 1001, '1', 1.04, 1, 100.25, "
        "TO_DATE('19/12/2026', 'dd/mm/yyyy'), 'Corpo', 'Adicional')",
        "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, "
        "sequencial_romaneio, situacao, nota_saida, serie, peso_bruto, peso_liquido, valor_total, data_saida) "
        "VALUES (302, 1, 201, 1, 'I', 1002, '1', 1.04, 1, 50, TO_DATE('19/12/2026', 'dd/mm/yyyy'))",
        "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, "
        "sequencial_romaneio, situacao, nota_saida, serie, peso_bruto, valor_total, data_saida) VALUES "
        "(303, 1, 202, 1, 'I', 1003, '2', 10, 20, TO_DATE('21/12/2026', 'dd/mm/yyyy'))",
        "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, "
        "sequencial_romaneio, situacao, nota_saida, serie, peso_bruto, valor_total) VALUES "
        "(304, 1, 203, 1, 'G', 1004, '1', 5, 5)",
        // Invoice 1001's lines: a product with a weighed lot and one sold without lots.
        "INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('KG', 'Quilograma')",
        "INSERT INTO korva_ven.embalagem (sequencial_embalagem, peso) VALUES (1, 0.5)",
        "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, "
        "embalagem_individual, quantidade_embalagem, tara_producao, sequencial_embalagem, tipo_classificacao) "
        "VALUES (7, 'P7', 'Picanha', 'KG', 0.1, 10, 0.2, 1, 'CAR')",
        "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, "
        "embalagem_individual, quantidade_embalagem, tara_producao, sequencial_embalagem, tipo_classificacao) "
        "VALUES (8, 'P8', 'Fraldinha', 'KG', 0.1, 10, 0.2, 1, 'CAR')",
        "INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
        "quantidade, modo_embarque, quantidade_peso, quantidade_faturar) VALUES (1, 201, 7, 2, 'L', 20, 2)",
        "INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
        "quantidade, modo_embarque, quantidade_peso, quantidade_faturar) VALUES (2, 201, 8, 3, 'L', 30, 3)",
        "INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, peso) VALUES "
        "(1, 1, 19.5)",
        "INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, id_item_pedido_lote, data_producao, data_validade, "
        "quantidade, tara_total) VALUES (1, 1, TO_DATE('01/12/2026', 'dd/mm/yyyy'), TO_DATE('01/03/2027', "
        "'dd/mm/yyyy'), 1, 0.75)",
        "INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, "
        "quantidade, peso, valor_unitario) VALUES (1, 301, 7, 2, 19.5, 45.9)",
        "INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, "
        "quantidade, peso, valor_unitario) VALUES (2, 301, 8, 3, 30, 39.9)",
    };
    for (const std::string& linha : linhas) db_.Execute(linha);
    // Tests that need another answer register the same operation again, and the later answer then
    // applies.
    service_.OnOperation("ImportarViagem", SoapFake::Answer(kAceita));
  }

  // For statements that return one value. Several columns are joined with bars in the SQL, so that
  // one comparison covers them all.
  std::string Texto(const std::string& sql) { return db_.Scalar(sql).AsString(); }
  // The request's operation element, parsed.
  pugi::xml_node Operacao(pugi::xml_document& documento) {
    // Only the latest request is looked at, so this has to be called before another trip is sent.
    const RecordedRequest pedido = server_.LastRequest();
    // Whitespace-only texts are kept on purpose: some fields are sent as a single blank, and the
    // parser's default would drop it and make them look empty. The returned node points into
    // documento, so the caller's document must outlive it.
    documento.load_string(pedido.body.c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
    // Body is found by its local name, so the namespace prefix the sender chooses does not matter.
    return net::FirstElement(net::ChildByLocalName(net::FirstElement(documento), "Body"));
  }
  // Collects everything the sending call hands back, so a test can compare the returned copies
  // with those stored on the load list.
  struct Envio {
    std::string envio, retorno, mensagem;
    // Starts at 0, so the -1 expected for failed calls must have been written by the call itself.
    int id = 0;
  };
  // Sends load 1 unless told otherwise; one test passes 99 for a load that does not exist.
  Envio Envia(double romaneio = 1) {
    Envio e;
    EnviaViagemMonitoramento(e.envio, e.retorno, e.id, e.mensagem, true, romaneio, 1);
    return e;
  }

  FixtureDatabase db_;
  HttpFake server_;
  // Built on server_, so server_ must stay declared before it. Registering answers goes through
  // this member, while recorded requests are read from server_.
  SoapFake service_{server_, "/sivira.asmx"};
};

// Walks the whole request from the operation down to the invoice lines, then checks what was
// written on the load list.
TEST_F(MonitoramentoRotasTest, TheTripGoesWithOneDeliveryPerPlaceAndItsInvoices) {
  const Envio e = Envia();
  // Stops here if the trip was refused, with the provider's or the call's own message in the
  // output.
  ASSERT_EQ(e.id, 77) << e.mensagem;
  EXPECT_EQ(e.mensagem, "77 - Viagem importada");

  const RecordedRequest pedido = server_.LastRequest();
  // Together with the next two checks this fixes SOAP 1.1: the action travels in a header of its
  // own and the content type is text/xml.
  EXPECT_EQ(SoapFake::SoapAction(pedido), "http://tempuri.org/ImportarViagem");
  EXPECT_FALSE(SoapFake::IsSoap12(pedido));
  EXPECT_NE(pedido.Header("Content-Type").find("text/xml"), std::string::npos);
  pugi::xml_document documento;
  const pugi::xml_node operacao = Operacao(documento);
  EXPECT_STREQ(operacao.name(), "ImportarViagem");
  EXPECT_STREQ(operacao.attribute("xmlns").value(), "http://tempuri.org");
  EXPECT_STREQ(operacao.child("Login").text().get(), "korva");
  EXPECT_STREQ(operacao.child("Senha").text().get(), "segredo");
  const pugi::xml_node viagem = operacao.child("Viagem");
  // For a missing element this gives an empty text, just as for an empty one. Absence therefore
  // needs the separate checks on the node itself further down.
  const auto campo = [](const pugi::xml_node& no, const char* nome) { return std::string(no.child(nome).text().get()); };
  EXPECT_EQ(campo(viagem, "Identificador"), "1");
  EXPECT_EQ(campo(viagem, "CNPJUnidade"), "11222333000181");
  EXPECT_EQ(campo(viagem, "IdTransportadora"), "3");
  // The municipality code of city 10, found through the postal code of the company.
  EXPECT_EQ(campo(viagem, "CodigoOrigem"), "3506508");
  // A single blank, not an empty element; the parse option in Operacao is what keeps it readable.
  EXPECT_EQ(campo(viagem, "Origem"), " ");
  // The destination is the load's sales region, number 4, with its description in the next field,
  // and not the city of a client.
  EXPECT_EQ(campo(viagem, "CodigoDestino"), "4");
  EXPECT_EQ(campo(viagem, "Destino"), "Noroeste Paulista");
  EXPECT_EQ(campo(viagem, "TemperaturaMinima"), "-18");
  EXPECT_EQ(campo(viagem, "Motorista"), "João Motorista");
  EXPECT_EQ(campo(viagem, "FoneMotorista"), "(18) 3641-2200");
  EXPECT_EQ(campo(viagem, "Tipo"), "REFRIGERADO");
  // The gross weight of the load's weighing record, written with a decimal point. The invoices
  // together weigh only about 12.
  EXPECT_EQ(campo(viagem, "Peso"), "15432.5");
  // Summed before rounding: 100.25 + 50 + 20.
  EXPECT_EQ(campo(viagem, "Valor"), "170.3");
  // Lower case on the wire; the stored copy writes the same value as False.
  EXPECT_EQ(campo(viagem, "PossuiOrdemEspecial"), "false");
  // Never given: nil, or left out for a text.
  EXPECT_STREQ(viagem.child("InicioCarregamento").attribute("xsi:nil").value(), "true");
  // A text field never set is absent from the request, while the stored copy shows it as an empty
  // element.
  EXPECT_FALSE(viagem.child("NumeroOrdemCarregamento"));
  // The latest delivery date over all the load's invoices: order 202's invoice leaves on the 21st.
  EXPECT_EQ(campo(viagem, "EstimativaInicio"), "2026-12-21T00:00:00.000Z");
  EXPECT_EQ(campo(viagem, "EstimativaFim"), "2026-12-21T00:00:00.000Z");

  std::vector<pugi::xml_node> entregas;
  for (pugi::xml_node entrega : viagem.child("Entregas").children("Entrega")) entregas.push_back(entrega);
  // Two deliveries from three orders: 202 and 203 both go to the client's own address, and 203 has
  // no printed invoice to add.
  ASSERT_EQ(entregas.size(), 2u);
  // Ordered by loading order: the client's own address (order 202) first.
  EXPECT_EQ(campo(entregas[0], "Sequencia"), "1");
  // For the client's own address the code is the client's tax number; for a delivery place it is
  // the place's number, 5 in the next delivery.
  EXPECT_EQ(campo(entregas[0], "Codigo"), "44555666000181");
  EXPECT_EQ(campo(entregas[0], "Endereco"), "Rua A 10");
  EXPECT_EQ(campo(entregas[0], "Latitude"), "-21.25");
  EXPECT_EQ(campo(entregas[1], "Codigo"), "5");
  EXPECT_EQ(campo(entregas[1], "Cidade"), "Araçatuba");
  // The place has no longitude stored; null goes out as 0.
  EXPECT_EQ(campo(entregas[1], "Longitude"), "0");
  // Two invoices of 1.04 weigh 2.1 together.
  EXPECT_EQ(campo(entregas[1], "Peso"), "2.1");
  // 100.25 + 50 = 150.25, rounded to one decimal as the last step.
  EXPECT_EQ(campo(entregas[1], "Valor"), "150.3");
  std::vector<pugi::xml_node> notas;
  for (pugi::xml_node nota : entregas[1].child("NotasFiscais").children("NotaFiscal")) notas.push_back(nota);
  ASSERT_EQ(notas.size(), 2u);
  // Only invoice 1003; number 1004 of order 203 would show up here if situation G were let
  // through.
  EXPECT_EQ(std::distance(entregas[0].child("NotasFiscais").children("NotaFiscal").begin(),
                          entregas[0].child("NotasFiscais").children("NotaFiscal").end()),
            1);
  EXPECT_EQ(campo(notas[0], "Numero"), "1001");
  EXPECT_EQ(campo(notas[0], "TipoOperacao"), "E");
  // Both note texts of the invoice, joined by a blank.
  EXPECT_EQ(campo(notas[0], "Observacoes"), "Corpo Adicional");
  // The representative of order 201, read through the order and not from the invoice.
  EXPECT_EQ(campo(notas[0], "NomeVendedor"), "Rep Oeste");
  EXPECT_EQ(campo(notas[0], "EmailVendedor"), "rep@oeste.com");
  // No manager is found for this load, and the field goes out as a blank.
  EXPECT_EQ(campo(notas[0], "NomeGerente"), " ");
  EXPECT_EQ(campo(notas[0], "DivisaoEmpresarial"), "1");
  // The place's invoices take the order's delivery date.
  EXPECT_EQ(campo(notas[0], "EstimativaInicio"), "2026-12-20T08:00:00.000Z");

  std::vector<pugi::xml_node> itens;
  for (pugi::xml_node item : notas[0].child("Itens").children("Item")) itens.push_back(item);
  ASSERT_EQ(itens.size(), 2u);
  EXPECT_EQ(campo(itens[0], "Sequencia"), "1");
  EXPECT_EQ(campo(itens[0], "Unidade"), "Quilograma");
  // Production and expiry dates come from the lot entry tied to the order line's weighed lot.
  EXPECT_EQ(campo(itens[0], "FabricadoEm"), "2026-12-01T00:00:00.000Z");
  EXPECT_EQ(campo(itens[0], "ValidoAte"), "2027-03-01T00:00:00.000Z");
  // The lot's weight and its whole tare.
  EXPECT_EQ(campo(itens[0], "PesoTotalBruto"), "20.25");
  // Without lots: the line's weight, plus packaging and tare per box billed.
  EXPECT_EQ(campo(itens[1], "Sequencia"), "2");
  // The line weighs 30 and 3 boxes are billed. Each box adds 10 individual packages of 0.1, a tare
  // of 0.2 and the outer packaging of 0.5, which is 1.7, so 30 + 3 x 1.7 = 35.1.
  EXPECT_EQ(campo(itens[1], "PesoTotalBruto"), "35.1");
  EXPECT_EQ(campo(itens[1], "Lote"), " ");

  // The load list keeps both copies and the accepted trip.
  EXPECT_EQ(Texto("SELECT status_monitoramento || '|' || protocolo_envio_moni FROM korva_ven.romaneio"), "A|77");
  // Date and user are set only with an accepted trip; the refusal test expects both cleared again.
  EXPECT_FALSE(db_.Scalar("SELECT data_envio_monitoramento FROM korva_ven.romaneio").IsNull());
  EXPECT_FALSE(db_.Scalar("SELECT usuario_envio_monitoramento FROM korva_ven.romaneio").IsNull());
  // The stored copy must be the very text handed back to the caller, and the same holds for the
  // answer below.
  EXPECT_EQ(Texto("SELECT xml_envio_monitoramento FROM korva_ven.romaneio"), e.envio);
  EXPECT_EQ(Texto("SELECT xml_retorno_monitoramento FROM korva_ven.romaneio"), e.retorno);
  // The numbers in the request have decimal points, yet the module's separator must be a comma
  // again once the call is over.
  EXPECT_EQ(ModuleFormatSettings().DecimalSeparator, ',');
}

// The stored copies are envelopes written apart from the real request, with their own spelling of
// dates, Booleans and namespaces. Comparing them with the wire text would fail.
TEST_F(MonitoramentoRotasTest, TheCopiesAreEnvelopesWithoutTheCredentials) {
  const Envio e = Envia();
  EXPECT_EQ(e.envio.find("segredo"), std::string::npos);
  // Searched as a complete element text, so only a login written out as a field value counts.
  EXPECT_EQ(e.envio.find(">korva<"), std::string::npos);
  // rfind with position 0 tests the beginning of the text only. The copy differs from the wire in
  // three places here: the operation's namespace is the service address, login and password are
  // masked with asterisks, and the date is followed by a blank instead of a T.
  EXPECT_EQ(e.envio.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"http://"
                          "schemas.xmlsoap.org/soap/envelope/\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                          "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><soap:Body><ImportarViagem xmlns=\"" +
                              service_.Url() + "\"><Login xmlns=\"\">********</Login><Senha xmlns=\"\">********</Senha>"
                              "<Viagem><Identificador>1</Identificador><EstimativaInicio>2026-12-21 ",
                          0),
            0u)
      << e.envio;
  // Every field is written, empty when not given; Boolean values capitalised.
  EXPECT_NE(e.envio.find("<NumeroOrdemCarregamento/><QtdCaixas>0</QtdCaixas><PossuiOrdemEspecial>False"
                         "</PossuiOrdemEspecial><InicioCarregamento/>"),
            std::string::npos)
      << e.envio;
  // The answer's Id two levels below the body.
  EXPECT_NE(e.retorno.find("<soap:Body><ImportarViagemResponse xmlns=\"" + service_.Url() +
                           "\"><ImportarViagemResponse><Id>77</Id><Mensagem>Viagem importada</Mensagem>"
                           "<Identificador/></ImportarViagemResponse></ImportarViagemResponse></soap:Body>"),
            std::string::npos)
      << e.retorno;
}

// Load 1 becomes a trans-shipment load and order 202 moves to load 2, which names load 1 as its
// master. Sending load 1 must then carry the invoices of load 2 and drop its own.
TEST_F(MonitoramentoRotasTest, ATransShipmentLoadCarriesOnlyItsTransShippedLoadsInvoices) {
  // Has to run before load 2 is inserted: the update has no WHERE and would flag that load too.
  db_.Execute("UPDATE korva_ven.romaneio SET possui_romaneio_transbordo = 1");
  db_.Execute("INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_romaneio_mestre, "
              "transbordo_carga) VALUES (2, 1, 1, 1)");
  db_.Execute("UPDATE korva_ven.pedido SET sequencial_romaneio = 2 WHERE sequencial_pedido = 202");
  // The invoice holds its own load number, so moving the order alone would leave invoice 1003 on
  // load 1.
  db_.Execute("UPDATE korva_mat.nota_saida SET sequencial_romaneio = 2 WHERE sequencial_pedido = 202");
  Envia();
  pugi::xml_document documento;
  const pugi::xml_node viagem = Operacao(documento).child("Viagem");
  std::vector<std::string> lidos;
  // The path runs over all deliveries at once, so a stray invoice under any of them would be
  // found.
  for (const pugi::xpath_node& no : viagem.select_nodes("Entregas/Entrega/NotasFiscais/NotaFiscal/Numero"))
    lidos.push_back(no.node().text().get());
  // Invoices 1001 and 1002 stay on load 1 and are left out, and the trip's value falls to the 20
  // of invoice 1003.
  EXPECT_EQ(lidos, std::vector<std::string>{"1003"});
  EXPECT_STREQ(viagem.child("Valor").text().get(), "20");
}

// Separates two kinds of nothing: an existing load without printed invoices sends its header with
// an empty delivery list, and an unknown load sends a trip with no fields filled.
TEST_F(MonitoramentoRotasTest, ALoadWithoutPrintedInvoicesSendsAnEmptyTripAtTheZeroDate) {
  db_.Execute("UPDATE korva_mat.nota_saida SET situacao = 'G'");
  const Envio e = Envia();
  pugi::xml_document documento;
  const pugi::xml_node viagem = Operacao(documento).child("Viagem");
  EXPECT_TRUE(viagem.child("Entregas"));
  // The list element must be present but hold no children; for the unknown load below the element
  // itself is missing.
  EXPECT_FALSE(viagem.child("Entregas").first_child());
  EXPECT_STREQ(viagem.child("Valor").text().get(), "0");
  // With no invoice to take a date from, the date value is 0, which in this date type is 30
  // December 1899. It is sent as a real date and not as nil.
  EXPECT_STREQ(viagem.child("EstimativaInicio").text().get(), "1899-12-30T00:00:00.000Z");
  EXPECT_NE(e.envio.find("<Entregas/>"), std::string::npos) << e.envio;

  // A load that does not exist sends a trip with no field set.
  Envia(99);
  // A second document, so that the nodes of the first trip stay valid.
  pugi::xml_document vazio;
  const pugi::xml_node nada = Operacao(vazio).child("Viagem");
  EXPECT_FALSE(nada.child("Identificador"));
  EXPECT_FALSE(nada.child("Entregas"));
  // A date never set is nil, in contrast to the zero date above.
  EXPECT_STREQ(nada.child("EstimativaInicio").attribute("xsi:nil").value(), "true");
}

// An Id of 0 is a refusal: the load list goes back to P and loses the traces of the earlier
// sending.
TEST_F(MonitoramentoRotasTest, ARefusedTripWaitsToBeSentAgain) {
  // The load starts as already accepted, with protocol, user and date filled; otherwise their
  // clearing could not be seen.
  db_.Execute("UPDATE korva_ven.romaneio SET status_monitoramento = 'A', protocolo_envio_moni = 5, "
              "usuario_envio_monitoramento = 'X', data_envio_monitoramento = SYSDATE");
  service_.OnOperation("ImportarViagem",
                       SoapFake::Answer("<ImportarViagemResponse xmlns=\"http://tempuri.org\"><ImportarViagemResult>"
                                        "<Id>0</Id><Mensagem>Placa inválida</Mensagem></ImportarViagemResult>"
                                        "</ImportarViagemResponse>"));
  const Envio e = Envia();
  EXPECT_EQ(e.id, 0);
  EXPECT_EQ(e.mensagem, "0 - Placa inválida");
  // Nulls join as empty texts, so P followed by three bars means that protocol, user and date are
  // all null.
  EXPECT_EQ(Texto("SELECT status_monitoramento || '|' || protocolo_envio_moni || '|' || usuario_envio_monitoramento "
                  "|| '|' || data_envio_monitoramento FROM korva_ven.romaneio WHERE sequencial_romaneio = 1"),
            "P|||");
  // The answer is kept for a refused trip too, so the reason can be read on the load list.
  EXPECT_EQ(Texto("SELECT xml_retorno_monitoramento FROM korva_ven.romaneio WHERE sequencial_romaneio = 1"), e.retorno);
}

// Sending and cancelling pass the same settings check, so each case calls both. The second part
// lets a request reach the service and fail there.
TEST_F(MonitoramentoRotasTest, TheSettingsGateAndFailuresLeaveTheLoadListAsItWas) {
  const struct {
    // The SET clause that spoils one setting.
    const char* ajuste;
    // Empty where monitoring is off or belongs to another layout: the call then ends without a
    // word. Only a missing address, user or password is reported.
    const char* mensagem;
  } casos[] = {
      {"utiliza_monitoramento_viagem = 0", ""},
      {"layout_integracao = 'X'", ""},
      {"web_service_url = NULL", "URL do webservice não está parametrizado!"},
      {"web_service_usuario = NULL", "O Usuário do webservice não está parametrizado!"},
      {"web_service_senha = NULL", "A Senha do webservice não está parametrizado!"},
  };
  for (const auto& caso : casos) {
    // Puts all five settings back first, so that a case is never affected by the one before it.
    db_.Execute("UPDATE korva_ven.parametros SET utiliza_monitoramento_viagem = 1, layout_integracao = 'R', "
                "web_service_url = '" + service_.Url() + "', web_service_usuario = 'korva', web_service_senha = 'segredo'");
    db_.Execute(std::string("UPDATE korva_ven.parametros SET ") + caso.ajuste);
    const Envio e = Envia();
    EXPECT_EQ(e.id, -1) << caso.ajuste;
    EXPECT_EQ(e.mensagem, caso.mensagem);
    // Nothing was built yet, unlike the fault below, where the copy is already filled.
    EXPECT_TRUE(e.envio.empty());
    std::string mensagem, retorno;
    // Starts at 0 so that the -1 checked below is seen to come from the call.
    int id = 0;
    CancelaViagemMonitoramento(77, "1", "", mensagem, true, id, retorno, 1);
    EXPECT_EQ(mensagem, caso.mensagem);
    EXPECT_EQ(id, -1);
    EXPECT_EQ(ModuleFormatSettings().DecimalSeparator, ',');
  }
  // The last case left the password null; without this the call below would stop at the settings
  // and never meet the fault.
  db_.Execute("UPDATE korva_ven.parametros SET web_service_senha = 'segredo'");
  // Ten calls in five cases, and none of them reached the service.
  EXPECT_EQ(server_.RequestCount(), 0u);

  // A fault: its text in the message, nothing written, no retry.
  service_.OnOperation("ImportarViagem", SoapFake::Fault("soap:Server", "Servidor indisponível"));
  const Envio e = Envia();
  EXPECT_EQ(e.mensagem, "Falha no envio do XML. Erro: Servidor indisponível");
  EXPECT_EQ(e.id, -1);
  // The envelope is built before the sending fails, so the caller still gets it, although the load
  // list below stays without a copy.
  EXPECT_FALSE(e.envio.empty());
  // The count was 0 before this call, so 1 also proves that a fault is not followed by a second
  // attempt.
  EXPECT_EQ(server_.RequestCount(), 1u);
  EXPECT_EQ(Texto("SELECT status_monitoramento FROM korva_ven.romaneio WHERE sequencial_romaneio = 1"), "P");
  EXPECT_TRUE(db_.Scalar("SELECT xml_envio_monitoramento FROM korva_ven.romaneio").IsNull());
  EXPECT_EQ(ModuleFormatSettings().DecimalSeparator, ',');
}

// Cancels the same trip twice, first refused with Id 0 and then taken with Id 77; only the second
// may change the load list.
TEST_F(MonitoramentoRotasTest, ACancelledTripMarksTheLoadListOnlyWhenTheProviderTakesIt) {
  db_.Execute("UPDATE korva_ven.romaneio SET status_monitoramento = 'A', protocolo_envio_moni = 77");
  // Builds the provider's answer around the two values that differ between the cases.
  const auto resposta = [](int id, const char* texto) {
    return SoapFake::Answer("<CancelarViagemResponse xmlns=\"http://tempuri.org\"><CancelarViagemResult><Id>" +
                            std::to_string(id) + "</Id><Mensagem>" + texto +
                            "</Mensagem></CancelarViagemResult></CancelarViagemResponse>");
  };
  service_.OnOperation("CancelarViagem", resposta(0, "Viagem em trânsito"));
  std::string mensagem, retorno;
  int id = 0;
  // Takes the provider's trip number, then the load's identifier as text and a tax number, which
  // is empty here; the request's parts below show where each one goes.
  CancelaViagemMonitoramento(77, "1", "", mensagem, true, id, retorno, 1);
  EXPECT_EQ(mensagem, "0 - Viagem em trânsito");
  // Still accepted: the refusal reaches the caller through the message alone.
  EXPECT_EQ(Texto("SELECT status_monitoramento FROM korva_ven.romaneio"), "A");

  service_.OnOperation("CancelarViagem", resposta(77, "Viagem cancelada"));
  CancelaViagemMonitoramento(77, "1", "", mensagem, true, id, retorno, 1);
  EXPECT_EQ(id, 77);
  EXPECT_EQ(mensagem, "77 - Viagem cancelada");
  EXPECT_EQ(SoapFake::SoapAction(server_.LastRequest()), "http://tempuri.org/CancelarViagem");
  pugi::xml_document documento;
  const pugi::xml_node operacao = Operacao(documento);
  std::vector<std::string> partes;
  // Gathers every child as name=value, so the comparison also catches a missing, extra or
  // misplaced element.
  for (pugi::xml_node parte : operacao.children()) partes.push_back(std::string(parte.name()) + "=" + parte.text().get());
  // The order of these elements is part of the expectation. The last one is the cancellation code
  // from the company's settings, and the empty tax number is still sent as an element.
  EXPECT_EQ(partes, (std::vector<std::string>{"Login=korva", "Senha=segredo", "IdViagem=77", "Identificador=1", "Cnpj=",
                                              "Anomalia=ANM9"}));
  EXPECT_EQ(Texto("SELECT status_monitoramento FROM korva_ven.romaneio"), "C");
  EXPECT_FALSE(db_.Scalar("SELECT data_cancelamento_moni FROM korva_ven.romaneio").IsNull());
  EXPECT_NE(retorno.find("<CancelarViagemResponse><Id>77</Id>"), std::string::npos) << retorno;

  // An identifier that is no number: the conversion's error, the answer's Id kept.
  CancelaViagemMonitoramento(77, "romaneio 1", "", mensagem, true, id, retorno, 1);
  EXPECT_EQ(id, 77);
  // Only the beginning is compared, since the rest is the conversion's own error text.
  EXPECT_EQ(mensagem.rfind("Falha no envio do XML. Erro: ", 0), 0u) << mensagem;
}

}  // namespace
}  // namespace korva::test
