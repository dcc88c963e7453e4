// The trip-monitoring form queries on a small load: two delivery points (one through a delivery
// place, one a long client address), a foreign client, authorised and cancelled CT-e, a vehicle
// with owner and fleet type; read through the screen's queries and through the Trafegus trip the
// screen sends to a loopback provider.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "integrations/monitoramento/f_integracao_monitoramento_viagens.h"
#include "platform/base/format.h"
#include "support/fakes/http_fake.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"

namespace korva::test {
namespace {

using Tela = integrations::TF_IntegracaoMonitoramentoViagens;

// 60 characters.
constexpr const char* kEnderecoLongo = "Avenida Governador Lucas Nogueira Garcez de Almeida Prado Jr";

// The fixture keeps one load of company 1 in the database and a form already shown on it, so a
// test starts with the queries ready. Tests that change settings or add rows do it on top of this
// load and then show the form or open the query again.
class MonitoramentoConsultasTest : public testing::Test {
 protected:
  // The rows go in before the form is created and shown, so whatever the form reads on showing is
  // already there. FormShow is called directly with a null sender, since no window is opened here.
  MonitoramentoConsultasTest() {
    // Three orders hang on load 1: 201 for client 21 with loading order 2, 202 for client 22
    // through delivery place 5 with order 1, and 203 for client 23, whose uf is EX, with order 3.
    // Only 201 and 202 have invoices, worth 100 and 50.5, and a CT-e each: 7001 with situation A,
    // 7002 with C. Vehicles 9 and 10 share fleet type 2, but only 9 has an owner. Changing one of
    // these values shifts the expected results in several tests.
    const std::string linhas[] = {
        "INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (0)",
        "INSERT INTO korva_fis.empresa (codigo_empresa, cgc, uf, nome_fantasia, endereco, numero, bairro, cidade, cep) "
        "VALUES (1, '11222333000181', 'SP', 'Korva', 'Rua das Indústrias', '1000', 'Distrito', 'Birigui', '16200000')",
        "INSERT INTO korva_fis.empresa (codigo_empresa, cgc, uf) VALUES (2, '11222333000262', 'MG')",
        "INSERT INTO korva_ven.parametros (codigo_empresa, layout_integracao, id_api_carga_trafegus, codigo_pgr_padrao, "
        "id_embarcador_ravex, id_empresa_ravex) VALUES (1, 'T', 7, 55, 'EMB', 'UNI')",
        "INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) VALUES (7, 'Trafegus', "
        "'" + fake_.BaseUrl() + "', 'usuario', 'segredo')",
        "INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
        "stored_procedure) VALUES (1, 7, 'InserirViagem', '/viagem')",
        "INSERT INTO korva_ven.transportadora (id_transportadora, sequencial_transportadora, cgc, razao_social, id_entidade) VALUES "
        "(3, 3, '99888777000166', 'Transportes Rápidos', 30)",
        "INSERT INTO korva_fro.proprietario (codigo_proprietario, descricao, cnpj_cpf, id_integracao_ravex) VALUES "
        "(1, 'Cooperativa Oeste', '55444333000122', 'PR9')",
        "INSERT INTO korva_fro.tipo_frota (codigo_tipo, capacidade_m3, capacidade_kg, id_integracao_ravex) VALUES "
        "(2, 40, 12000, 'TV2')",
        "INSERT INTO korva_fro.equipamento (codigo_equipamento, numero_placa, uf_placa, tipo_rodado, ativo_inativo, "
        "codigo_tipo, codigo_proprietario, numero_patrimonio, tara_kg, id_integracao_ravex) VALUES "
        "(9, 'ABC1D23', 'SP', '05', 'A', 2, 1, 'F9', 8000, 'EQ9')",
        "INSERT INTO korva_fro.equipamento (codigo_equipamento, codigo_tipo, tara_kg) VALUES (10, 2, 9500)",
        "INSERT INTO korva_ven.entidade (id_entidade, cpf_cnpj, fone) VALUES (40, '12345678909', '(18) 3641-2200')",
        "INSERT INTO korva_rh.funcionario (id_funcionario, codigo_funcionario, nome, id_entidade, "
        "id_motorista_trafegus) VALUES (1, 1, 'João Motorista', 40, 'M77')",
        "INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_transportadora, "
        "codigo_veiculo, codigo_motorista, placa_veiculo, data, data_saida, km_final) VALUES "
        "(1, 1, 3, 9, 1, 'ABC 1D23', TO_DATE('17/12/2026', 'dd/mm/yyyy'), TO_DATE('18/12/2026', 'dd/mm/yyyy'), 320)",
        "INSERT INTO korva_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES (10, 'Birigui', 'SP', "
        "3506508)",
        "INSERT INTO korva_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES (11, 'Araçatuba', 'SP', "
        "3502804)",
        "INSERT INTO korva_fin.tipo_cliente (sequencial_tipo_cliente, descricao, id_integracao_ravex) VALUES "
        "(1, 'Varejo', 'GR1')",
        std::string("INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, nome_fantazia, razao_social, cgc, "
                    "endereco, numero, bairro, cidade, codigo_cidade, uf, cep, latitude, longitude, e_mail, contato, "
                    "sequencial_tipo_cliente, id_integracao_ravex, id_uf_ravex, id_cidade_ravex) VALUES (21, 40, "
                    "'Açougue São João', 'Açougue São João Ltda', '44.555.666/0001-81', '") +
            kEnderecoLongo +
            "', '1234', 'Centro', 'Birigui', 10, 'SP', '16201-000', '-21.28876543', '-50.34012345', "
            "'compras@saojoao.com.br', 'Ana', 1, 'PT21', 'UF35', 'CI10')",
        "INSERT INTO korva_fin.cliente (codigo_cliente, nome_fantazia, cgc, endereco, numero, bairro, cidade, "
        "codigo_cidade, uf, cep, latitude, longitude, id_uf_ravex) VALUES (22, 'Mercadão Ãguia', '77666555000144', "
        "'Rua Um', '1', 'Vila', 'Birigui', 10, 'SP', '16200-100', '-21.1', '-50.1', 'UF35')",
        "INSERT INTO korva_fin.local_entrega (sequencial_local_entrega, codigo_cliente, endereco, numero, bairro, "
        "cidade, codigo_cidade, uf, cep, latitude, longitude, id_cidade_ravex) VALUES (5, 22, 'Rua da Estação', '7', "
        "'Jardim', 'Araçatuba', 11, 'SP', '16010-000', '-21.2', '-50.4', 'CI11')",
        "INSERT INTO korva_fin.cliente (codigo_cliente, nome_fantazia, uf) VALUES (23, 'Importadora', 'EX')",
        "INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio, codigo_cliente, "
        "ordem_carregamento, valor) VALUES (201, 1, 1, 21, 2, 100)",
        "INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio, codigo_cliente, "
        "sequencial_local_entrega, ordem_carregamento) VALUES (202, 1, 1, 22, 5, 1)",
        "INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio, codigo_cliente, "
        "ordem_carregamento) VALUES (203, 1, 1, 23, 3)",
        "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, "
        "sequencial_romaneio, codigo_cliente, id_nota_fiscal, valor_total, peso_bruto, peso_liquido, "
        "quantidade_volumes, uf) VALUES (301, 1, 201, 1, 21, 401, 100, 60, 55, 6, 'SP')",
        "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, "
        "sequencial_romaneio, codigo_cliente, id_nota_fiscal, valor_total, peso_bruto, peso_liquido, "
        "quantidade_volumes, uf) VALUES (302, 1, 202, 1, 22, 402, 50.5, 20, 18, 2, 'MG')",
        "INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, numero_documento, serie, valor_total, situacao) VALUES "
        "(401, 1001, '1', 100, 'A')",
        "INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, numero_documento, serie, valor_total, situacao) VALUES "
        "(402, 1002, '1', 50.5, 'A')",
        "INSERT INTO korva_fis.cte_viagem (id_cte_viagem, codigo_empresa, sequencial_romaneio) VALUES (1, 1, 1)",
        "INSERT INTO korva_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, sequencial_pedido) VALUES "
        "(1, 1, 201)",
        "INSERT INTO korva_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, sequencial_pedido) VALUES "
        "(2, 1, 202)",
        "INSERT INTO korva_fis.cte (id_cte, id_cte_viagem, id_cte_viagem_pedido, numero_documento, situacao, "
        "data_emissao, valor_total_carga, valor_prestacao_servico_total) VALUES (501, 1, 1, 7001, 'A', "
        "TO_DATE('17/12/2026 10:00', 'dd/mm/yyyy hh24:mi'), 100, 80)",
        "INSERT INTO korva_fis.cte (id_cte, id_cte_viagem, id_cte_viagem_pedido, numero_documento, situacao, "
        "valor_total_carga, valor_prestacao_servico_total) VALUES (502, 1, 2, 7002, 'C', 50.5, 30)",
    };
    // One statement per call, in list order. The API row among them carries the fake's own
    // address, which is how the form's posts end up at fake_.
    for (const std::string& linha : linhas) db_.Execute(linha);
    tela_ = CreateForm<Tela>();
    tela_->vCodigoEmpresa = 1;
    tela_->vSequencialRomaneio = 1;
    tela_->FormShow(nullptr);
  }

  // Runs a query of the form on its own, with numeric parameters only. It can be called repeatedly
  // on the same query, as the item cases further down do.
  void Abre(data::Query& consulta, const std::vector<std::pair<std::string, double>>& parametros) {
    // The query may still be open from an earlier call; closing it first makes Open run it again
    // with the new values.
    consulta.Close();
    for (const auto& [nome, valor] : parametros) consulta.ParamByName(nome).SetAsFloat(valor);
    consulta.Open();
  }
  // Reads a field of the current row as text, so the expected values below also pin the number
  // format: "100" and "1.00" are different results. Null fields are checked with IsNull instead.
  std::string Campo(data::Query& consulta, const char* nome) { return consulta.FieldByName(nome).AsString(); }

  // Members are destroyed in reverse order, so the form goes first, while the driver, the database
  // and the fake it works with still exist. Keep tela_ last.
  HttpFake fake_;
  FixtureDatabase db_;
  TestDriver driver_;
  Owned<Tela> tela_;
};

// Follows one trip from the database to the posted body and back to the load row. The 7 is the
// seeded API row and the name is its resource, whose path is where the fake waits for the post.
TEST_F(MonitoramentoConsultasTest, TheTrafegusTripCarriesItsPointsIbgeCodesAndCte) {
  // The answer gives the trip code as a JSON number; it has to come back out of the load row as
  // 88.
  fake_.On("POST", "/viagem", FakeReply::Json(R"({"cod_viagem":88})"));
  ASSERT_TRUE(tela_->InserirViagem(7, "InserirViagem"));
  // No WHERE is needed because load 1 is the only load in this test.
  EXPECT_EQ(db_.Scalar("SELECT id_viagem_trafegus FROM korva_ven.romaneio").AsString(), "88");
  // A single post, with no login call before it. The assertion stops the test here, as the next
  // line takes the first request.
  ASSERT_EQ(fake_.RequestCount(), 1u);
  // The ordered variant keeps members in the order they were sent. The plain json type sorts them
  // by name, and the dump comparisons below would then fail on correct content.
  const auto corpo = nlohmann::ordered_json::parse(fake_.Requests().at(0).body);
  const auto& viagem = corpo.at("viagem").at(0);
  EXPECT_EQ(viagem.at("viag_ttra_codigo"), "2");  // one invoice goes to MG
  EXPECT_EQ(viagem.at("viag_pgpg_codigo"), "55");
  EXPECT_EQ(viagem.at("documento_transportador"), "99888777000166");
  // The sum of both invoices, 100 + 50.5, written with a decimal point and two places. The
  // cancelled CT-e of the second invoice does not take its value out.
  EXPECT_EQ(viagem.at("viag_valor_carga"), "150.50");
  // The load row holds the plate with a blank in it, the vehicle row without; the trip must carry
  // the form without the blank.
  EXPECT_EQ(viagem.at("veiculos").dump(), R"([{"placa":"ABC1D23"}])");
  // The load names the driver by code; the number itself sits on entity 40, reached through the
  // employee row.
  EXPECT_EQ(viagem.at("motoristas").dump(), R"([{"cpf_moto":"12345678909"}])");
  EXPECT_EQ(viagem.at("origem").at("cida_descricao_ibge"), "Birigui");
  EXPECT_EQ(viagem.at("origem").at("vloc_descricao"), "Korva");

  // The points in ascending loading order, the foreign client left out.
  const auto& locais = viagem.at("locais");
  // The size is asserted before indexing because operator[] on a constant array does no range
  // check. Order 203 is the one missing.
  ASSERT_EQ(locais.size(), 2u) << locais.dump();
  // The name is the client's, though the address below is the delivery place's. The accented
  // capital in the stored name becomes a plain A, while the small accented letter before it stays.
  EXPECT_EQ(locais[0].at("vloc_descricao"), "Mercadão Aguia");
  // Street and number of place 5, not of client 22, joined by a comma without a blank.
  EXPECT_EQ(locais[0].at("logradouro"), "Rua da Estação,7");
  // City 11, the city of the delivery place; the client's own city 10 would give 3506508.
  EXPECT_EQ(locais[0].at("cida_descricao_ibge"), "3502804");
  // The stored postal code has a dash, 16010-000; only its digits are sent.
  EXPECT_EQ(locais[0].at("cep"), "16010000");
  // CT-e 7002 of order 202 has situation C. The member is left out altogether, not sent as an
  // empty list.
  EXPECT_FALSE(locais[0].contains("conhecimentos")) << "its CT-e is cancelled";
  EXPECT_EQ(locais[1].at("vloc_descricao"), "Açougue São João");  // only capitals are replaced
  // 60 address characters and a four-digit number: 45 characters, a comma and the number.
  EXPECT_EQ(locais[1].at("logradouro"), std::string(kEnderecoLongo).substr(0, 45) + ",1234");
  EXPECT_EQ(locais[1].at("cida_descricao_ibge"), "3506508");
  // Stored with eight decimals, -21.28876543, and sent with six.
  EXPECT_EQ(locais[1].at("refe_latitude"), "-21.288765");
  // CT-e 501 leads through its trip order to order 201 and on to invoice 1001. The value 80 is the
  // total of the transport service, not the cargo value of 100, which appears here only as the
  // invoice's own value.
  EXPECT_EQ(locais[1].at("conhecimentos").dump(),
            R"([{"vlco_numero":"7001","vlco_valor":"80","notas_fiscais":[{"vnfi_numero":"1001","vnfi_pedido":"201",)"
            R"("vnfi_valor":"100"}]}])");

  // The destination is the point loaded first, with the load's first authorised CT-e.
  const auto& destino = viagem.at("destino");
  // The destination carries the street alone; the same place in the list of points has its number
  // appended.
  EXPECT_EQ(destino.at("logradouro"), "Rua da Estação");
  EXPECT_EQ(destino.at("cida_descricao_ibge"), "3502804");
  // The destination is the point of order 202, but 7001 belongs to order 201: the document is
  // looked for over the whole load and not just at this point.
  EXPECT_EQ(destino.at("conhecimentos").at(0).at("vlco_numero"), "7001");
}

// Covers the queries behind the other layout: trip header, deliveries and invoices for the load,
// then the single-order query in its two forms, by delivery place and by client address.
TEST_F(MonitoramentoConsultasTest, RavexQueriesReadCteOwnerAndPlaceData) {
  // The constructor showed the form under layout T, so the form is shown again after the switch to
  // X.
  db_.Execute("UPDATE korva_ven.parametros SET layout_integracao = 'X'");
  tela_->FormShow(nullptr);
  // The operation's name picks which queries are opened; the fields read below come from three of
  // them.
  tela_->openQuerys("MonitoramentoRavex");
  // This id and the next both come from the owner of vehicle 9. The load's carrier, number 3, is
  // seeded without any id for this provider.
  EXPECT_EQ(Campo(tela_->Q_ViagemFaturada, "cooperativaid"), "PR9");
  EXPECT_EQ(Campo(tela_->Q_ViagemFaturada, "transportadoraid"), "PR9");
  EXPECT_EQ(Campo(tela_->Q_ViagemFaturada, "veiculoid"), "EQ9");
  // Descending loading order.
  EXPECT_EQ(Campo(tela_->Q_Entregas, "sequencial_pedido"), "203");

  // The authorised CT-e of the first invoice; none for the second.
  EXPECT_EQ(Campo(tela_->Q_NotasFiscais, "numeroCte"), "7001");
  // Here the CT-e's value is its cargo total of 100, while the trip in the test above sends the
  // service total of 80 for the same document.
  EXPECT_EQ(Campo(tela_->Q_NotasFiscais, "valorCte"), "100");
  // In this format nn stands for minutes, because mm already means the month.
  EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn", tela_->Q_NotasFiscais.FieldByName("dataEmissaoCte").AsDateTime()),
            "17/12/2026 10:00");
  // Moves to invoice 302, whose only CT-e is cancelled. The row itself must remain, with a null
  // number and a value of 0.
  tela_->Q_NotasFiscais.Next();
  EXPECT_TRUE(tela_->Q_NotasFiscais.FieldByName("numeroCte").IsNull());
  EXPECT_EQ(Campo(tela_->Q_NotasFiscais, "valorCte"), "0");

  // With company 0 any company's load; a returned invoice takes the load out.
  tela_->vCodigoEmpresa = 0;
  tela_->openQuerys("MonitoramentoRavex");
  EXPECT_FALSE(tela_->Q_ViagemFaturada.IsEmpty());
  // Only invoice 302 is returned and 301 stays as it was, yet the whole load disappears from the
  // header query.
  db_.Execute("INSERT INTO korva_mat.nota_devolucao (sequencial_nota_devolucao, sequencial_nota_saida) VALUES (1, 302)");
  tela_->openQuerys("MonitoramentoRavex");
  EXPECT_TRUE(tela_->Q_ViagemFaturada.IsEmpty());

  // The order through its delivery place: address, postal code, city and the provider's ids.
  tela_->vCodigoEmpresa = 1;
  // The order query goes by this field, so switching between 202 and 201 and reopening is enough
  // to read both address cases.
  tela_->vSequencialPedido = 202;
  tela_->openQuerys("EnviaPedidoRavex");
  // Comma and blank between street and number, unlike the bare comma in the trip's points.
  EXPECT_EQ(Campo(tela_->Q_Pedido, "ENDERECO"), "Rua da Estação, 7");
  EXPECT_EQ(Campo(tela_->Q_Pedido, "CEP"), "16010000");
  EXPECT_EQ(Campo(tela_->Q_Pedido, "cidade"), "Araçatuba");
  // Tells which row supplied the place: localEntrega for order 202, cliente for order 201 below.
  EXPECT_EQ(Campo(tela_->Q_Pedido, "identificaUF"), "localEntrega");
  EXPECT_EQ(Campo(tela_->Q_Pedido, "id_cidade_Ravex"), "CI11");
  // Place 5 is seeded with a city id but no state id; the value is the one on client 22.
  EXPECT_EQ(Campo(tela_->Q_Pedido, "id_uf_ravex"), "UF35");
  // The client's own data: phone digits, e-mail, contact.
  tela_->vSequencialPedido = 201;
  tela_->openQuerys("EnviaPedidoRavex");
  // The phone is stored with brackets, a blank and a dash on the client's entity; only the digits
  // are left.
  EXPECT_EQ(Campo(tela_->Q_Pedido, "TELEFONE"), "1836412200");
  EXPECT_EQ(Campo(tela_->Q_Pedido, "e_mail"), "compras@saojoao.com.br");
  EXPECT_EQ(Campo(tela_->Q_Pedido, "contato"), "Ana");
  EXPECT_EQ(Campo(tela_->Q_Pedido, "identificaUF"), "cliente");
  // The full 60-character address with its number: the cut to 45 characters made for the trip's
  // points does not apply here.
  EXPECT_EQ(Campo(tela_->Q_Pedido, "ENDERECO"), std::string(kEnderecoLongo) + ", 1234");
  EXPECT_EQ(Campo(tela_->Q_Pedido, "valor"), "100");
  EXPECT_EQ(Campo(tela_->Q_Pedido, "grupoReferenciaId"), "GR1");
}

// Sends one order the way the screen's button does and follows it through three requests: token,
// order, items. The client already has its ids at the provider, so nothing has to be registered
// before the order.
TEST_F(MonitoramentoConsultasTest, AnOrderOfARegisteredClientGoesOutWithItsWeightAndItems) {
  // The seeded API row 7 is reused under the new layout, so its address still leads to the fake.
  db_.Execute("UPDATE korva_ven.parametros SET layout_integracao = 'X', id_api_ravex = 7");
  db_.Execute("UPDATE korva_mat.integracao_api SET nome = 'Ravex'");
  db_.Execute("INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
              "stored_procedure) VALUES (2, 7, 'Authenticate', '/token')");
  db_.Execute("INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
              "stored_procedure) VALUES (3, 7, 'enviarPedido', '/pedidos')");
  // The path holds a placeholder, which is filled with the id the provider returned for the order:
  // PD1 gives /pedidos/PD1/itens.
  db_.Execute("INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
              "stored_procedure) VALUES (4, 7, 'enviarItensPedido', '/pedidos/:id_pedido/itens')");
  db_.Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, tipo_unidade, peso_liquido, "
              "id_integracao_ravex) VALUES (1, 1001, 'U', 2.5, 'PR1')");
  db_.Execute("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
              "quantidade, valor_unitario) VALUES (11, 201, 1, 4, 12.5)");
  // Order 201 alone is entered here and it alone goes out, although 202 and 203 are on the same
  // load.
  db_.Execute("INSERT INTO korva.clausula_in (chave, numero) VALUES (1, 201)");
  fake_.On("POST", "/token", FakeReply::Json(R"({"access_token":"rvx"})"));
  fake_.On("POST", "/pedidos", FakeReply::Json(R"({"success":true,"data":"PD1"})"));
  // This route answers only if the id from the order's answer was put into the path.
  fake_.On("POST", "/pedidos/PD1/itens", FakeReply::Json(R"({"success":true,"data":"IT1"})"));
  tela_->FormShow(nullptr);
  tela_->btnEnviaPedidosClick(nullptr);

  const std::string memo = tela_->memoRetorno->Text();
  // Client 21 has both a state and a city id, so the handler reports them as set, and the count of
  // three requests confirms that none was spent on them.
  EXPECT_NE(memo.find("Cidade e Estado já parametrizados..."), std::string::npos) << memo;
  EXPECT_NE(memo.find("Pedido 201 integrado com sucesso..."), std::string::npos) << memo;
  const auto pedidos = fake_.Requests();
  // The requests come in the order token, order, items; the indexes 1 and 2 below rely on it. The
  // memo is printed on failure because it tells how far the sending got.
  ASSERT_EQ(pedidos.size(), 3u) << memo;
  const auto pedido = nlohmann::ordered_json::parse(pedidos[1].body);
  EXPECT_EQ(pedido.at("pesoBruto"), "10.00");  // four units of 2.5
  EXPECT_EQ(pedido.at("valorPedido"), "100");
  // From the company's settings row, while the next id comes from client 21.
  EXPECT_EQ(pedido.at("unidadeId"), "UNI");
  EXPECT_EQ(pedido.at("pontoReferenciaId"), "PT21");
  // Compared as raw text, so member order and number format count: quantity and price are strings
  // without trailing zeros, 4 and 12.5.
  EXPECT_EQ(pedidos[2].body, R"({"quantidade":"4","valorUnitario":"12.5","produtoId":"PR1"})");
  // The order gets its own integration row, here with situation E after the items were accepted.
  EXPECT_EQ(db_.Scalar("SELECT situacao_integracao FROM korva_ven.pedido_integracao WHERE sequencial_pedido = 201")
                .AsString(),
            "E");
}

// Opens the two vehicle queries directly by vehicle number; neither the load nor openQuerys takes
// part.
TEST_F(MonitoramentoConsultasTest, VehicleQueriesReadTypeAndOwner) {
  Abre(tela_->Q_TipoVeiculo, {{"codigo_equipamento", 9}});
  EXPECT_EQ(Campo(tela_->Q_TipoVeiculo, "cnpj_cpf"), "55444333000122");
  EXPECT_EQ(Campo(tela_->Q_TipoVeiculo, "transportadorid"), "PR9");
  EXPECT_EQ(Campo(tela_->Q_TipoVeiculo, "tipoVeiculoId"), "TV2");
  EXPECT_EQ(Campo(tela_->Q_TipoVeiculo, "frota"), "F9");
  EXPECT_EQ(Campo(tela_->Q_TipoVeiculo, "peso"), "40");
  EXPECT_EQ(Campo(tela_->Q_TipoVeiculo, "cubagem"), "12000");
  // Vehicles 9 and 10 share type 2 with tares of 8000 and 9500, so this query, though opened for
  // vehicle 9, gives 9500.
  EXPECT_EQ(Campo(tela_->Q_TipoVeiculo, "tara"), "9500");  // the heaviest of the type
  EXPECT_EQ(Campo(tela_->Q_TipoVeiculo, "nome"), "Cooperativa Oeste");
  Abre(tela_->Q_Veiculo, {{"codigo_equipamento", 9}});
  // This query gives the vehicle's own tare, not the maximum of its type.
  EXPECT_EQ(Campo(tela_->Q_Veiculo, "tara"), "8000");
  // The stored 05 comes out as 2 in this query; vehicle 10, which has no value stored, comes out
  // as 3 below.
  EXPECT_EQ(Campo(tela_->Q_Veiculo, "tipo_rodado"), "2");
  EXPECT_EQ(Campo(tela_->Q_Veiculo, "CNPJ_CPF"), "55444333000122");
  EXPECT_EQ(Campo(tela_->Q_Veiculo, "equipamentoId"), "EQ9");
  // A vehicle without owner still has its row.
  Abre(tela_->Q_Veiculo, {{"codigo_equipamento", 10}});
  EXPECT_FALSE(tela_->Q_Veiculo.IsEmpty());
  EXPECT_TRUE(tela_->Q_Veiculo.FieldByName("CNPJ_CPF").IsNull());
  EXPECT_EQ(Campo(tela_->Q_Veiculo, "tipo_rodado"), "3");
}

// Each case puts a single item on order 201 and reads boxes and gross weight. Products 1 and 3 are
// of unit K with weight 10, product 2 is of unit U with weight 2.5.
TEST_F(MonitoramentoConsultasTest, BoxesAndWeightOfAnOrderFollowHowEachItemShips) {
  db_.Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, tipo_unidade, peso_liquido) VALUES "
              "(1, 1001, 'K', 10)");
  db_.Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, tipo_unidade, peso_liquido) VALUES "
              "(2, 1002, 'U', 2.5)");
  db_.Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, tipo_unidade, peso_liquido) VALUES "
              "(3, 1003, 'K', 10)");
  const struct {
    // The last seven values of the insert below, as SQL text so that NULL can be written: product,
    // quantity, shipped flag, boarding mode, shipped quantity, shipped gross weight, average stock
    // weight.
    const char* item;
    // Expected boxes. For an unshipped K item this is the quantity over the average weight, in
    // whole boxes and at least one: 95 / 20 = 4.75 gives 5, and 4 / 10 gives 1. The item's own
    // average of 20 goes before the product's 10.
    const char* caixas;
    // Expected gross weight. An unshipped K item's quantity already is its weight, so 95 stays 95;
    // a U item is multiplied, 6 x 2.5 = 15.
    const char* peso;
  } casos[] = {
      // Unshipped by weight, below the average weight: one box.
      {"1, 4, NULL, NULL, NULL, NULL, NULL", "1.00", "4.00"},
      // Unshipped by weight with the item's own average weight.
      {"1, 95, NULL, NULL, NULL, NULL, 20", "5.00", "95.00"},
      // Unshipped by the unit: the quantity in boxes, times the product's weight.
      {"2, 6, NULL, NULL, NULL, NULL, NULL", "6.00", "15.00"},
      // Shipped: what was shipped.
      {"3, 50, 1, 'A', 7, 48.3, NULL", "7.00", "48.30"},
      // Shipped without a shipped quantity or weight: the ordered quantity.
      {"3, 50, 1, 'A', 0, NULL, NULL", "50.00", "50.00"},
      // Boarding mode "b" counts as unshipped.
      {"3, 50, 1, 'b', 7, 48.3, NULL", "5.00", "50.00"},
  };
  for (const auto& caso : casos) {
    // The item key is 1 in each case, and a leftover row would be added into the order's totals.
    db_.Execute("DELETE FROM korva_ven.item_pedido");
    db_.Execute(std::string("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, "
                            "sequencial_produto, quantidade, expedido, modo_embarque, quantidade_expedido, "
                            "quantidade_peso_bruto, peso_medio_estoque) VALUES (1, 201, ") +
                caso.item + ")");
    Abre(tela_->Q_Peso, {{"codigo_empresa", 1}, {"sequencial_pedido", 201}});
    EXPECT_EQ(Campo(tela_->Q_Peso, "quantidade_caixa"), caso.caixas) << caso.item;
    EXPECT_EQ(Campo(tela_->Q_Peso, "peso_bruto"), caso.peso) << caso.item;
    EXPECT_EQ(Campo(tela_->Q_Peso, "volume"), "0");
  }
}

// A load with a vehicle but no orders gives an empty header; load 1, read afterwards through the
// same form, gives a full one.
TEST_F(MonitoramentoConsultasTest, TheLoadHeaderNeedsOrders) {
  db_.Execute("INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, codigo_veiculo) VALUES (2, 1, 9)");
  // The load number is set on the form as well as passed to the call, so both agree whichever of
  // them a query uses.
  tela_->vSequencialRomaneio = 2;
  tela_->CarregaDadosRomaneio(1, 2);
  EXPECT_TRUE(tela_->Q_Romaneio.IsEmpty());
  tela_->vSequencialRomaneio = 1;
  tela_->CarregaDadosRomaneio(1, 1);
  EXPECT_EQ(Campo(tela_->Q_Romaneio, "id_motorista_trafegus"), "M77");
  EXPECT_EQ(Campo(tela_->Q_Romaneio, "placa_veiculo"), "ABC1D23");
  // The header query turns the same stored 05 into 6, where the vehicle query above gives 2. The
  // two codes are not interchangeable.
  EXPECT_EQ(Campo(tela_->Q_Romaneio, "tipo_rodado"), "6");
  EXPECT_EQ(Campo(tela_->Q_InserirViagemTrafegus, "RAZAO_SOCIAL"), "Transportes Rápidos");
  EXPECT_EQ(Campo(tela_->Q_InserirViagemTrafegus, "id_entidade"), "30");
}

}  // namespace
}  // namespace korva::test
