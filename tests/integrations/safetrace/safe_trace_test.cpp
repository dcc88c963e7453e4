// The meat-traceability export of a load list through the project's own DLLSafeTrace.dll to the
// traceability service's stand-in: the orders whose clients take part are built (boxes, and the
// slaughtered animals behind their batch), stored on the order and on the load list and sent; a
// failure marks the load list pending and queues the notice.
#include <gtest/gtest.h>

#include <string>

#include "integrations/safetrace/ws_integracao_safe_trace.h"
#include "platform/net/base64.h"
#include "services/safetrace/safetrace_service.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"

namespace korva::test {
namespace {

using integrations::EnviaSafeTrace;

// Each test starts from a full set of rows for one load list with three orders, and from a service
// that accepts the login. Tests then change a setting, a row or the service's answer before
// calling Envia, and look at both the database and the requests received.
class SafeTraceTest : public testing::Test {
 protected:
  SafeTraceTest() {
    // The rows form a chain that the export has to follow. Order 201 leads to item 1, box entry 1,
    // production order 70 and batch 80. Weighing 90 of the same production order leads to entry 2
    // and animal 100, and the animal leads through purchase 6 to farm 7, its owner 50 and its city
    // 10. A missing link would leave gaps in the animal's part of the XML.
    const std::string linhas[] = {
        "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc, uf, cidade, sif) VALUES "
        "(1, 'Frigorífico Korva', '11.222.333/0001-81', 'SP', 'Birigui', '1234')",
        "INSERT INTO korva_ven.parametros (codigo_empresa, integra_safe_trace, url_safe_trace, usuario_safe_trace, "
        "senha_safe_trace, destinatario_safe_trace, id_auto_texto_safe_trace) VALUES (1, 1, '" + servico_.EnvioUrl() +
            "', ' korva ', ' segredó ', 'rastreio@korva.example', 9)",
        "INSERT INTO korva.processo_notificacao (id_processo_notificacao, remetente_default) VALUES "
        "(4, 'naoresponda@korva.example')",
        "INSERT INTO korva.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem) VALUES "
        "(9, 4, 'Rastreio do romaneio <sequencial_romaneio>', NULL)",
        // Client 21 takes part; 22 only through its head office (21); 23 not at all.
        "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, ativo_safe_trace) VALUES "
        "(21, 'Açougue São João', '44.555.666/0001-81', 1)",
        "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, cgc_matriz, ativo_safe_trace) VALUES "
        "(22, 'Açougue São João Filial', '44.555.666/0002-62', '44.555.666/0001-81', 0)",
        "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, ativo_safe_trace) VALUES "
        "(23, 'Mercado', '77.666.555/0001-44', 0)",
        "INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (1, 1)",
        "INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio, codigo_cliente) VALUES "
        "(201, 1, 1, 21)",
        "INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio, codigo_cliente) VALUES "
        "(202, 1, 1, 22)",
        "INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio, codigo_cliente) VALUES "
        "(203, 1, 1, 23)",
        "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, "
        "sequencial_romaneio, nota_saida, situacao) VALUES (301, 1, 201, 1, 1001, 'I')",
        "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, "
        "sequencial_romaneio, nota_saida, situacao) VALUES (302, 1, 202, 1, 1002, 'I')",
        "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_barras) VALUES "
        "(7, 'P7', 'Picanha Maturada Premium Selecionada', NULL)",
        "INSERT INTO korva_ven.produto_ean (sequencial_produto, codigo_empresa, padrao, codigo_ean) VALUES "
        "(7, 1, '13', '7891234567895')",
        "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_barras) VALUES "
        "(8, 'P8', 'Fraldinha', '78900000000012345')",
        // Order 201: one box of batch 80, boned from the quartered carcass of animal 100.
        "INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES "
        "(1, 201, 7)",
        "INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, peso) VALUES "
        "(1, 1, 1234.5)",
        "INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, id_item_pedido_lote, numero_caixa, data_producao, "
        "data_abate, codigo_sif, id_pallet, id_ordem_producao) VALUES (1, 1, 'CX0000000000000001', "
        "TO_DATE('10/12/2026 14:30', 'dd/mm/yyyy hh24:mi'), TO_DATE('08/12/2026', 'dd/mm/yyyy'), '1234', 55, 70)",
        "INSERT INTO korva_pcp.familia (id_familia, descricao) VALUES (3, 'Traseiro')",
        "INSERT INTO korva_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_familia) VALUES (80, 1, 3)",
        "INSERT INTO korva_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp) VALUES (70, 80)",
        "INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, codigo_sif) VALUES (2, '4321')",
        "INSERT INTO korva_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, id_lote_entrada, "
        "id_registro_abate, data_pesagem) VALUES (90, 70, 2, 100, TO_DATE('09/12/2026 06:00', 'dd/mm/yyyy hh24:mi'))",
        "INSERT INTO korva_pcp.quarteio (id_quarteio, id_lote_entrada, id_registro_abate, banda) VALUES (1, 2, 100, 2)",
        "INSERT INTO korva_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) VALUES (1, 'Mediana')",
        "INSERT INTO korva_pec.registro_abate (id_registro_abate, id_lote_abate, sequencia_abate, sexo, qtde_dentes, "
        "id_qualidade_carcaca, codigo_empresa, id_ordem_compra_gado) VALUES (100, 5, 17, 'M', 4, 1, 1, 6)",
        "INSERT INTO korva_pec.carcaca_pesagem (id_registro_abate, peso1, peso2) VALUES (100, 130.5, 128.25)",
        "INSERT INTO korva_pec.lote_abate (id_lote_abate, data_abate) VALUES "
        "(5, TO_DATE('08/12/2026 05:00', 'dd/mm/yyyy hh24:mi'))",
        "INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, id_propriedade_rural) VALUES (6, 7)",
        "INSERT INTO korva_ven.entidade (id_entidade, razao_social, cpf_cnpj) VALUES (50, 'José Pecuarista', "
        "'123.456.789-09')",
        "INSERT INTO korva_fin.cidade (id_cidade, descricao, uf, latitude, longitude) VALUES (10, 'Penápolis', 'SP', "
        "'-21.41', '-50.07')",
        "INSERT INTO korva_fin.cep (cep, codigo_cidade) VALUES ('16300000', 10)",
        "INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, nome, id_entidade, cep, nirf, numero_car) "
        "VALUES (7, 'Fazenda Boa Vista', 50, '16300000', 'NIRF7', 'SP-CAR-7')",
        "INSERT INTO korva_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, numero_nota_fiscal_produtor) VALUES "
        "(11, 555)",
        "INSERT INTO korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, id_nota_fiscal_produtor) "
        "VALUES (1, 6, 11)",
        "INSERT INTO korva_pec.gta (id_gta, id_recebimento_gado, numero_gta) VALUES (1, 1, 'GTA-9')",
        "INSERT INTO korva_pec.grupo_especie (id_grupo_especie, descricao) VALUES (1, 'Bovinos')",
        "INSERT INTO korva_pec.especie_gado (id_especie_gado, id_grupo_especie) VALUES (1, 1)",
        "INSERT INTO korva_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, "
        "id_especie_gado) VALUES (1, 1, 1)",
        // Order 202: one box without production batch.
        "INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES "
        "(2, 202, 8)",
        "INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, peso) VALUES (2, 2, 20)",
        "INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, id_item_pedido_lote, numero_caixa, codigo_sif) VALUES "
        "(3, 2, 'CX3', '1234')",
    };
    for (const std::string& linha : linhas) db_.Execute(linha);
    // The service knows the login without the blanks that surround it in the parameters, so a
    // request is accepted only if the export trims both values. The accented letter also shows
    // whether the password travels in UTF-8.
    servico_.SetCredentials("korva", "segredó");
  }

  std::string Texto(const std::string& sql) { return db_.Scalar(sql).AsString(); }
  int Numero(const std::string& sql) { return db_.Scalar(sql).AsInteger(); }
  // What the service was sent, each request's login and text.
  std::string Chamadas() {
    // An empty result means that no request arrived, which several tests rely on.
    std::string texto;
    // The first six characters of the header are the word Basic and its space; what follows is the
    // Base64 of login and password joined by a colon.
    for (const services::RecordedRequest& pedido : servico_.Requests())
      texto += net::Base64Decode(pedido.Header("Authorization").substr(6)) + "\n" + pedido.body + "\n";
    return texto;
  }
  // Returns the exception's text, or an empty string when the run ends without one. A switched-off
  // integration and a load without participating clients also give an empty string, so tests check
  // the tables and the requests as well. The XML handed back by the call is not examined.
  std::string Envia() {
    std::string xml;
    try {
      EnviaSafeTrace(xml, true, 1, 1);
    } catch (const Exception& erro) {
      return erro.what();
    }
    return "";
  }

  services::SafeTraceService servico_;
  FixtureDatabase db_;
  TestDriver driver_;
};

// Traces values from the rows to the XML. The product name is cut to 25 characters, keeping the
// trailing blank of "Picanha Maturada Premium ", and the box number loses its end, including the
// final 1. The weight 1234.5 becomes 1,234.500, with a comma for thousands and three decimals.
// Dates keep their stored hour and gain the suffix UTC. Client 22 brings in order 202 because its
// head office number equals the number of client 21, while client 23 has no such link and order
// 203 does not appear.
TEST_F(SafeTraceTest, TheTakingPartOrdersAreBuiltStoredAndTheirOwnClientsSent) {
  EXPECT_EQ(Envia(), "");
  // Both orders of the group are stored; only order 201's own client takes part, so only it goes.
  EXPECT_EQ(Texto("SELECT LISTAGG(sequencial_pedido || ':' || situacao, ',') WITHIN GROUP (ORDER BY "
                  "sequencial_pedido) FROM korva_ven.safetrace_pedido"),
            "201:E,202:E");
  // The load list reaches E although order 202 was stored and not sent.
  EXPECT_EQ(Texto("SELECT situacao FROM korva_ven.safetrace WHERE sequencial_romaneio = 1"), "E");
  EXPECT_FALSE(db_.Scalar("SELECT data_envio FROM korva_ven.safetrace").IsNull());
  // The load list's row holds the text of the last order stored.
  EXPECT_NE(Texto("SELECT xml_remessa FROM korva_ven.safetrace").find("<numeroPedido>202</numeroPedido>"),
            std::string::npos);

  // The requests are read after the run as one text, so the checks below can look for fragments
  // without caring which request holds them. The first check is anchored at the start and
  // therefore also fixes order 201 as the first one sent.
  const std::string chamadas = Chamadas();
  // The login and password trimmed, in UTF-8 on the wire as the text is.
  ASSERT_EQ(chamadas.rfind("korva:segredó\n<?xml version=\"1.0\"?><pedido><tipoProteina>Bovinos"
                           "</tipoProteina><numeroPedido>201</numeroPedido><emailRetorno>rastreio@korva.example"
                           "</emailRetorno><sifFrigorifico>1234</sifFrigorifico><siglaWebService>SAFETRACE"
                           "</siglaWebService>",
                           0),
            0u)
      << chamadas;
  // The number 202 would appear in a second request if participation through the head office were
  // enough for sending.
  EXPECT_EQ(chamadas.find("<numeroPedido>202</numeroPedido>"), std::string::npos);
  // The box.
  EXPECT_NE(chamadas.find("<caixa><codigoArquivo>2</codigoArquivo><numeroPedido>201</numeroPedido><codigoProduto>"
                          "7891234567895</codigoProduto><nomeProduto>Picanha Maturada Premium </nomeProduto>"
                          "<pesoLiquidoProduto>1,234.500</pesoLiquidoProduto><idCaixa>CX0000000000000</idCaixa>"
                          "<dataDesossa>2026-12-10 14:30:00 UTC</dataDesossa><loteDesossa><inter>2026-12-08 UTC"
                          "</inter></loteDesossa><sifFrigorifico>1234</sifFrigorifico><numeroNota>1001</numeroNota>"
                          "<palete>55</palete><cnpjDestino>44555666000181</cnpjDestino></caixa>"),
            std::string::npos)
      << chamadas;
  // The animal side behind the batch: side 2's hot weight, the owner named for a farm without
  // CNPJ and identified by his CPF.
  EXPECT_NE(chamadas.find("<entrada><codigoArquivo>1</codigoArquivo><numeroPedido>80</numeroPedido><dataAbate>"
                          "2026-12-08 05:00:00 UTC</dataAbate><loteAbate>5</loteAbate><sequencialAbateLote>17"
                          "</sequencialAbateLote><sexo>M</sexo><idBanda>2</idBanda><qtdeDentes>4</qtdeDentes>"
                          "<acabamento>Mediana</acabamento><pesoCarcacaQuente>128.250</pesoCarcacaQuente>"
                          "<dataDesossa>2026-12-09 06:00:00 UTC</dataDesossa><loteDesossa>90</loteDesossa>"
                          "<nomeQuarto>Traseiro</nomeQuarto><sifFrigorifico>1234</sifFrigorifico>"
                          "<razaosocialFrigorifico>Frigorífico Korva</razaosocialFrigorifico><cnpjFrigorifico>"
                          "11222333000181</cnpjFrigorifico>"),
            std::string::npos)
      << chamadas;
  // The farm's part comes from several tables: the owner's CPF 123.456.789-09 is reduced to its
  // digits and placed in the CNPJ element, and the farm's postal code leads to the city with its
  // coordinates. The value 4321 is the one stored on entry 2, which differs from the plant's 1234,
  // so a mix-up of the two would show.
  EXPECT_NE(chamadas.find("<nomePropriedade>Fazenda Boa Vista</nomePropriedade><razaoSocialPropriedade>José "
                          "Pecuarista</razaoSocialPropriedade><cnpjPropriedade>12345678909</cnpjPropriedade>"
                          "<ufPropriedade>SP</ufPropriedade><nirfPropriedade>NIRF7</nirfPropriedade>"
                          "<municipioPropriedade>Penápolis</municipioPropriedade><latitudePropriedade>-21.41"
                          "</latitudePropriedade><longitudePropriedade>-50.07</longitudePropriedade><CAR>SP-CAR-7"
                          "</CAR><codPropriedade>7</codPropriedade><nfPropriedade>555</nfPropriedade><GTA>GTA-9"
                          "</GTA><sifDesossa>4321</sifDesossa></entrada>"),
            std::string::npos)
      << chamadas;
  // Order 202's box names no batch: no animal, no protein.
  EXPECT_NE(Texto("SELECT xml_remessa FROM korva_ven.safetrace_pedido WHERE sequencial_pedido = 202")
                .find("<pedido><tipoProteina/><numeroPedido>202</numeroPedido>"),
            std::string::npos);
  // An order without animals still carries the list element, empty, instead of leaving it out.
  EXPECT_NE(Texto("SELECT xml_remessa FROM korva_ven.safetrace_pedido WHERE sequencial_pedido = 202")
                .find("<entradas/>"),
            std::string::npos);
  // Product 8 has no row in produto_ean, so its own barcode is used, cut to 13 characters:
  // 78900000000012345 becomes 7890000000001.
  EXPECT_NE(Texto("SELECT xml_remessa FROM korva_ven.safetrace_pedido WHERE sequencial_pedido = 202")
                .find("<codigoProduto>7890000000001</codigoProduto>"),
            std::string::npos);
  // A run that succeeds queues no notice.
  EXPECT_EQ(Numero("SELECT COUNT(*) FROM korva.notificacao"), 0);

  // A later run stores and sends again, updating the rows it made.
  EXPECT_EQ(Envia(), "");
  // The counts stay at two orders and one load list, so the second run has found its earlier rows
  // by key and not inserted new ones.
  EXPECT_EQ(Numero("SELECT COUNT(*) FROM korva_ven.safetrace_pedido"), 2);
  EXPECT_EQ(Numero("SELECT COUNT(*) FROM korva_ven.safetrace"), 1);
}

TEST_F(SafeTraceTest, AnAnswerThatSaysFalhaStopsTheRunAndQueuesTheNotice) {
  // The fixture's text has a NULL body, so one is written here. Its placeholder uses capitals,
  // unlike the one in the subject, to show that letter case does not matter in the body.
  db_.Execute("UPDATE korva.auto_texto SET mensagem = 'Remessa <Sequencial_Romaneio> recusada: '");
  // An answer that says falha in lower case, even with HTTP 200, fails the order.
  servico_.Server().On("POST", services::SafeTraceService::kEnvioPath,
                       services::HttpReply::Text("Registro com falha de estrutura"));
  // The error carries the service's own answer followed by the number of the order being sent.
  EXPECT_EQ(Envia(), "Falha no envio do XML. Erro: Registro com falha de estrutura Pedido: 201");
  // The load list stays at P with no sending date, in contrast to the E and the date of a
  // successful run.
  EXPECT_EQ(Texto("SELECT situacao FROM korva_ven.safetrace"), "P");
  EXPECT_TRUE(db_.Scalar("SELECT data_envio FROM korva_ven.safetrace").IsNull());
  // Order 202 was never reached.
  EXPECT_EQ(Numero("SELECT COUNT(*) FROM korva_ven.safetrace_pedido"), 1);
  // The whole notice is joined into one string, so a change in one column fails the test. The
  // sender comes from the notification process, the recipient from the parameters, and the body is
  // the text with the load list's number filled in and the answer added at its end. The key is
  // read back from the table because the id is assigned during the run.
  EXPECT_EQ(Texto("SELECT remetente || '|' || destinatario || '|' || assunto || '|' || mensagem || '|' || tipo || '|' "
                  "|| enviado || '|' || tabela || '|' || chave || '|' || id_processo_notificacao || '|' || "
                  "codigo_empresa FROM korva.notificacao"),
            // The body's placeholder is replaced whatever its case; the subject is the text's own.
            "naoresponda@korva.example|rastreio@korva.example|Rastreio do romaneio <sequencial_romaneio>|Remessa 1 "
            "recusada: Registro com falha de estrutura|E|0|KORVA_VEN.SAFETRACE|" +
                Texto("SELECT id_safetrace FROM korva_ven.safetrace") + "|4|1");
}

TEST_F(SafeTraceTest, AnHttpErrorWhoseTextDoesNotSayFalhaFailsTheOrderAsWell) {
  // This answer lacks the word falha, so the HTTP status alone has to make the order fail.
  servico_.Server().On("POST", services::SafeTraceService::kEnvioPath,
                       services::HttpReply::Text("erro interno", 500));
  const std::string erro = Envia();
  // A search limited to position 0 tests for a prefix. The text shows that the word FALHA and the
  // status 500 are put before the service's answer, which gives a bare HTTP error the same form as
  // a refusal.
  EXPECT_EQ(erro.rfind("Falha no envio do XML. Erro: FALHA: o serviço Safe Trace respondeu com erro (HTTP 500): erro "
                       "interno Pedido: 201",
                       0),
            0u)
      << erro;
  EXPECT_EQ(Texto("SELECT situacao FROM korva_ven.safetrace"), "P");
}

TEST_F(SafeTraceTest, TheSettingsAreCheckedBeforeAnythingIsWritten) {
  // Each pair holds one change to the parameters and the error it must give. A user made of blanks
  // counts as missing, in line with the trimming done before sending. The last case switches the
  // integration off, which ends the run quietly and without an error.
  const std::pair<const char*, const char*> casos[] = {
      {"url_safe_trace = NULL", "URL do webservice não está parametrizado!"},
      {"usuario_safe_trace = '  '", "O Usuário do webservice não está parametrizado!"},
      {"senha_safe_trace = NULL", "A Senha do webservice não está parametrizado!"},
      {"destinatario_safe_trace = NULL",
       "O email do destinatário de Notificação em caso de falha de envio/estrutura não está parametrizado!"},
      {"integra_safe_trace = 0", ""},
  };
  for (const auto& [ajuste, mensagem] : casos) {
    // All the settings are made valid again before each case, so that the message can come only
    // from the one change that follows. Without this the missing URL of the first case would hide
    // the others.
    db_.Execute("UPDATE korva_ven.parametros SET url_safe_trace = '" + servico_.EnvioUrl() + "', usuario_safe_trace = "
                "'korva', senha_safe_trace = 'segredo', destinatario_safe_trace = 'rastreio@korva.example', "
                "integra_safe_trace = 1");
    db_.Execute(std::string("UPDATE korva_ven.parametros SET ") + ajuste);
    EXPECT_EQ(Envia(), mensagem) << ajuste;
  }
  // The checks stand after the loop, so they cover all five cases at once.
  EXPECT_EQ(Numero("SELECT COUNT(*) FROM korva_ven.safetrace_pedido"), 0);
  // A setting that is missing raises an error but queues no notice, unlike a failure while an
  // order is built or sent.
  EXPECT_EQ(Numero("SELECT COUNT(*) FROM korva.notificacao"), 0);
  EXPECT_EQ(Chamadas(), "");
}

TEST_F(SafeTraceTest, AProductWithoutCodeFailsTheBuildOfItsOrder) {
  // Product 7 has a NULL barcode of its own, so removing its row in produto_ean leaves it with no
  // code at all. Product 8 keeps its barcode, which means the failure comes from order 201.
  db_.Execute("DELETE FROM korva_ven.produto_ean");
  const std::string erro = Envia();
  // Just the fixed beginning is compared; the detail that follows the colon is left open.
  EXPECT_EQ(erro.rfind("Falha no envio do XML. Erro: Erro na geração dos dados de Integração Safe Trace: ", 0), 0u)
      << erro;
  // The order is built before it is stored, so a failed build leaves no row, and order 202 is not
  // stored either.
  EXPECT_EQ(Numero("SELECT COUNT(*) FROM korva_ven.safetrace_pedido"), 0);
  // Nothing sent; the notice names no load-list row and no answer.
  EXPECT_EQ(Chamadas(), "");
  // With no row in safetrace to refer to, the key is 0. The text's body is still NULL in this
  // test, so the message cannot come from it.
  EXPECT_EQ(Texto("SELECT chave || '|' || mensagem FROM korva.notificacao"),
            "0|Falha ao enviar o XML de Integração Safe Trace para o romanenio 1.");
}

TEST_F(SafeTraceTest, ALoadWhoseClientsDoNotTakePartWritesNothing) {
  // Clearing the flag of client 21 also takes client 22 out, since that one takes part only
  // through its head office.
  db_.Execute("UPDATE korva_fin.cliente SET ativo_safe_trace = 0");
  EXPECT_EQ(Envia(), "");
  // Having nothing to export is not an error: the run leaves no load-list row that would wait for
  // a later send.
  EXPECT_EQ(Numero("SELECT COUNT(*) FROM korva_ven.safetrace"), 0);
  EXPECT_EQ(Chamadas(), "");
}

// Calls the XML generator directly on objects built in memory, without database or service.
// Passing the whole load list gives a pedidos root around the order, whereas the text sent for a
// single order starts at pedido.
TEST(SafeTraceXml, ALoadListYieldsItsOrdersElementAndA64BitZeroIsEmpty) {
  integrations::safetrace::romaneio remessa;
  integrations::safetrace::pedido pedido;
  pedido.numeroPedido = "7";
  // Apart from the file code, the box keeps its initial values, which makes the output show how
  // unset fields are written.
  integrations::safetrace::caixa caixa;
  caixa.codigoArquivo = 2;
  pedido.caixas.push_back(caixa);
  remessa.pedidos.push_back(pedido);
  // The complete text is compared, so the order of the elements is fixed too. Unset values come
  // out as empty elements and are not dropped, and the box's order number stays empty because the
  // generator does not copy the 7 from the order around it.
  EXPECT_EQ(integrations::safetrace::GeraXMLSafeTrace(remessa),
            "<?xml version=\"1.0\"?><pedidos><pedido><tipoProteina/><numeroPedido>7</numeroPedido><emailRetorno/>"
            "<sifFrigorifico/><siglaWebService/><entradas/><caixas><caixa><codigoArquivo>2</codigoArquivo>"
            "<numeroPedido/><codigoProduto/><nomeProduto/><pesoLiquidoProduto/><idCaixa/><dataDesossa/>"
            "<loteDesossa><inter/></loteDesossa><sifFrigorifico/><numeroNota/><palete/><cnpjDestino/></caixa>"
            "</caixas></pedido></pedidos>");
}

}  // namespace
}  // namespace korva::test
