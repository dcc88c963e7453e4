// The inbound-invoice browser played through the shipped libfaturel.so with korva-host run: a new
// invoice typed from "Novo" takes its defaults and its category's model and is saved; the header
// checks refuse what is missing.
#include <gtest/gtest.h>

#include <string>

#include "nota_entrada_run_fixture.h"
#include "support/fakes/http_fake.h"

namespace korva {
namespace {

// Each test arranges rows on top of the fixture's database, plays one script on the
// inbound-invoice browser through Run and requires exit code 0 before it looks at anything else.
// The script carries the screen's side of the test: clicks, typed values, expected field contents
// and the answer given to each message. What the screen stored is then read back with plain SQL,
// except in the conference test, whose checks are all in the script. Scripts that work on a stored
// invoice first call NotaEntrada7, and their btnLocaliza and B_Altera steps open that invoice.
class NotaEntradaRunTest : public test::NotaEntradaRunFixture {
 protected:
  // The name goes to supplier 10 and to its entity 100. The transport test repeats it in carrier 8
  // and in an expected label, so a change here has to be carried there.
  NotaEntradaRunTest() : NotaEntradaRunFixture("Frigorífico Serrano") {}
};

// Category 1 points to the document model whose default kind is NF and default series 1, so typing
// the category in DBEdit28 is what fills those two fields; the script types neither. It expects
// DBEdit5 to hold 1 before anything is typed.
TEST_F(NotaEntradaRunTest, ANewInvoiceTakesItsDefaultsAndItsCategorysModelAndIsSaved) {
  auto run = Run(
      "click B_Novo\n"
      "form TF_Nota_Entrada_Detalhe_Novo\n"
      "expect DBEdit5 = 1\n"
      "type DBEdit28 = 1\n"
      "expect DBEditEspecie = NF\n"
      "expect DBEditSerie = 1\n"
      "type DBEdit1 = 10\n"
      "type DBEditNotaEntrada = 4521\n"
      "type dbDataEmissao = 01/12/2026\n"
      // The save closes the invoice; without items it stays divergent.
      "click B_Grava\n"
      "message Yes Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?\n"
      "form TF_Nota_Entrada_Novo\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The columns mix what was typed (number 4521), what the category's model supplied (NF, series
  // 1) and what the screen filled in without being told, such as origin M, freight C and
  // related-document kind NE.
  const std::string nota = db_.Sql(
      "SELECT sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, situacao, origem, conferida, "
      "tipo_frete, senha, codigo_indice, tipo_documentos_relacionados, importada, descontos, frete "
      "FROM korva_mat.nota_entrada");
  // The printed result starts with a heading line, so the row is looked for inside the text rather
  // than compared with the whole. The sixth value, D, is the divergent state an invoice without
  // items is saved in; NotaEntrada7 stores A for an open one.
  EXPECT_NE(nota.find("1\t1\t4521\t1\tNF\tD\tM\tN\tC\t1\t1\tNE\t0\t0\t0"), std::string::npos) << nota;
}

// The order of the steps follows the order of the checks: with both date and supplier missing, the
// date is complained about first, and the supplier message comes once the date is typed. Supplier
// 10 exists but is inactive, which gives a third message, different from the one for an empty
// field.
TEST_F(NotaEntradaRunTest, TheHeaderChecksRefuseAMissingAndAnInactiveSupplier) {
  db_.Sql("UPDATE korva_mat.fornecedor SET situacao = 'I' WHERE codigo_fornecedor = 10");
  // None of the three B_Grava clicks leaves the form, as the next step still works on its fields.
  // Leaving by B_Sair then raises two questions in a row: Yes accepts leaving with divergences,
  // and No declines to save the typed data.
  auto run = Run(
      "click B_Novo\n"
      "form TF_Nota_Entrada_Detalhe_Novo\n"
      "type DBEdit28 = 1\n"
      "type DBEditNotaEntrada = 4521\n"
      "click B_Grava\n"
      "message-containing OK Data de Emissão deve ser preenchida!\n"
      "type dbDataEmissao = 01/12/2026\n"
      "click B_Grava\n"
      "message OK Informe o Fornecedor para prosseguir com o cadastro da Nota de Entrada\n"
      "type DBEdit1 = 10\n"
      "click B_Grava\n"
      "message OK Fornecedor inexistente ou inativo!\n"
      "click B_Sair\n"
      "message Yes Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?\n"
      "message No Dados alterados. Deseja gravar o registro?\n"
      "form TF_Nota_Entrada_Novo\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // Db_.Sql returns the heading as well as the value, so an empty table reads as COUNT(*) followed
  // by 0. It shows that neither the refused saves nor the exit left a row behind.
  EXPECT_EQ(db_.Sql("SELECT COUNT(*) FROM korva_mat.nota_entrada"), "COUNT(*)\n0\n");
}

// Closing needs the items to add up to the invoice: NotaEntrada7 has a total of 250 and the single
// item is worth 250. The button's caption tells the state, since it names the next action: "Fechar
// Nota" while open, "Reabrir Nota" once closed.
TEST_F(NotaEntradaRunTest, AnInvoiceWhoseItemsMatchItsTotalIsClosedAndReopened) {
  NotaEntrada7();
  db_.Sql("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, valor_total) "
          "VALUES (1, 7, 250)");
  // B_Sair is followed directly by the browser form, with no question about divergences, unlike
  // the tests that leave a divergent invoice.
  auto run = Run(
      "click btnLocaliza\n"
      "expect view_NotasEntrada = 1\n"
      "click B_Altera\n"
      "form TF_Nota_Entrada_Detalhe_Novo\n"
      "expect b_conferir_nota = &Fechar Nota\n"
      "click b_conferir_nota\n"
      "expect b_conferir_nota = &Reabrir Nota\n"
      "click b_conferir_nota\n"
      "expect b_conferir_nota = &Fechar Nota\n"
      "click B_Sair\n"
      "form TF_Nota_Entrada_Novo\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // A is also the state the invoice was stored with, so this line proves the reopening only
  // together with the caption expected between the two clicks.
  EXPECT_EQ(db_.Sql("SELECT situacao FROM korva_mat.nota_entrada"), "SITUACAO\nA\n");
}

// Closing posts an insert to the webhooks API and reopening posts a delete. The API refuses the
// first close, so the script goes through three requests: a refused insert, an accepted insert and
// the delete that reverts it.
TEST_F(NotaEntradaRunTest, ClosingAndReopeningAnInvoiceOfCompositeItemsPostsItsStockReclassification) {
  NotaEntrada7();
  // The fake server has to exist before the rows below are written, because its base URL is stored
  // in integracao_api, and it has to stay alive while the script runs.
  test::HttpFake webhooks;
  // The path must equal what the stored rows add up to: the API's url ends in /webhooks and the
  // resource's stored_procedure is reclassificacao. The first request is answered with an error
  // and the next one with OK; the test expects the later delete to be accepted too.
  webhooks.OnSequence("POST", "/webhooks/reclassificacao",
                      {test::FakeReply::Json(R"({"status":"Erro","mensagem":"Estoque do período fechado"})"),
                       test::FakeReply::Json(R"({"status":"OK","mensagem":"Recebido"})")});
  // These are std::string and not const char* because the first statement is joined with the
  // server's URL. The rows form a chain: invoice item 1 is material 50, which is product 60;
  // product 60 is composed of product 61; and the reception of invoice 880, series 1, from entity
  // 100 holds 18.5 of product 61 in warehouse 4. The reception is tied to the invoice by entity,
  // number and series, so those values must match NotaEntrada7 and the fixture.
  for (const std::string& sql : {
           std::string("INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) VALUES "
                       "(1, 'QuorivelWebhooks', '") + webhooks.BaseUrl() + "/webhooks', 'korva', 'segredo')",
           std::string("INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, "
                       "nome_recurso, stored_procedure) VALUES (1, 1, 'Reclassificacao', 'reclassificacao')"),
           std::string("INSERT INTO korva_mat.material (codigo_material, nome) VALUES (50, 'Traseiro')"),
           std::string("INSERT INTO korva_mat.material (codigo_material, nome) VALUES (51, 'Picanha')"),
           std::string("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, "
                       "codigo_material, valor_total) VALUES (1, 7, 50, 250)"),
           std::string("INSERT INTO korva_mat.item_entrada_composto (id_item_entrada_composto, sequencial_item_entrada, "
                       "sequencial_nota_entrada, codigo_material) VALUES (1, 1, 7, 50)"),
           std::string("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, codigo_material) "
                       "VALUES (60, 'P60', 50)"),
           std::string("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, codigo_material) "
                       "VALUES (61, 'P61', 51)"),
           std::string("INSERT INTO korva_ven.composicao (sequencial_produto, sequencial_produto_filho, quantidade) "
                       "VALUES (60, 61, 2)"),
           std::string("INSERT INTO korva_ven.recepcao_produto (id_recepcao_produto, id_entidade, numero_nota_entrada, "
                       "serie) VALUES (1, 100, 880, '1')"),
           std::string("INSERT INTO korva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, "
                       "sequencial_produto, peso, quantidade, codigo_almoxarifado) VALUES (1, 1, 61, 18.5, 1, 4)"),
       })
    db_.Sql(sql);
  // After the error the caption must still read "Fechar Nota". That is why the same button is
  // clicked again to retry the close, and a third time to reopen.
  auto run = Run(
      "click btnLocaliza\n"
      "click B_Altera\n"
      "form TF_Nota_Entrada_Detalhe_Novo\n"
      // The webhooks API refuses the first post: the close is undone.
      "click b_conferir_nota\n"
      "error Erro ao comunicar com o WebHooks Estoque do período fechado\n"
      "expect b_conferir_nota = &Fechar Nota\n"
      "click b_conferir_nota\n"
      "expect b_conferir_nota = &Reabrir Nota\n"
      "click b_conferir_nota\n"
      "expect b_conferir_nota = &Fechar Nota\n"
      "click B_Sair\n"
      "form TF_Nota_Entrada_Novo\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto pedidos = webhooks.Requests();
  // An ASSERT and not an EXPECT, because the lines below index requests 1 and 2 and must not run
  // on a shorter list.
  ASSERT_EQ(pedidos.size(), 3u);
  // Calling rfind with position 0 and comparing with 0 tests that the body starts with this text.
  // Request 0 is the refused post, so the accepted insert is number 1. The integration id 7 is the
  // invoice's sequence, not its number 880.
  EXPECT_EQ(pedidos[1].body.rfind(R"({"documento":"Reclassificacao","operacao":"insert","id_integracao":7,)", 0), 0u)
      << pedidos[1].body;
  // The origin is the invoiced item by its material code 50, not by product 60 or code P60, while
  // warehouse 4 comes from the reception line.
  EXPECT_NE(pedidos[1].body.find(R"("codigo_produto_origem":"50","codigo_almoxarifado_origem":4)"), std::string::npos)
      << pedidos[1].body;
  // Quantity 1 and weight 18.5 are those of the reception line; the quantity 2 in the composition
  // is not what is sent.
  EXPECT_NE(pedidos[1].body.find(R"("quantidade":1,"peso":18.5)"), std::string::npos) << pedidos[1].body;
  EXPECT_NE(pedidos[2].body.find(R"("operacao":"delete")"), std::string::npos);
  // The refused post's rows (its answer and its refusal) outlive the save it undid, before the two
  // accepted ones.
  EXPECT_EQ(db_.Sql("SELECT identificador, situacao FROM korva_mat.integracao_log ORDER BY id_integracao_log"),
            "IDENTIFICADOR\tSITUACAO\nINCLUSÃO\tIntegração Concluida\nINCLUSÃO\tIntegração Pendente (Cliente)\n"
            "INCLUSÃO\tIntegração Concluida\nEXCLUSÃO\tIntegração Concluida\n");
}

// The invoice bills a carcass (material 10, quantity 100 in 5 boxes) while the reception recorded
// a cut (material 20, weight 90, quantity 5). The composition of product 1 into product 2 is what
// lets the tab put the cut under the carcass it came from.
TEST_F(NotaEntradaRunTest, TheConferenceTabComparesTheInvoiceWithItsPhysicalReception) {
  NotaEntrada7();
  // The category's possui_recepcao_fisica flag is set without a WHERE, which is enough as category
  // 1 is the only one here. The reception carries the company, number 880 and series 1 but no
  // entity. Material 20 has no row in material, so the name Costela can come only from product 2.
  for (const char* sql : {
           "UPDATE korva_mat.categoria_nota_entrada SET possui_recepcao_fisica = 1",
           "INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
           "quantidade, quantidade_caixa, valor_total) VALUES (1, 7, 10, 100, 5, 250)",
           "INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida) VALUES (10, 'Carcaça', 'KG')",
           "INSERT INTO korva_ven.produto (sequencial_produto, descricao, codigo_material, codigo_unidade_medida) "
           "VALUES (1, 'Carcaça', 10, 'KG')",
           "INSERT INTO korva_ven.produto (sequencial_produto, descricao, codigo_material, codigo_unidade_medida) "
           "VALUES (2, 'Costela', 20, 'KG')",
           "INSERT INTO korva_ven.composicao (sequencial_produto, sequencial_produto_filho, quantidade) VALUES (1, 2, 1)",
           "INSERT INTO korva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, numero_nota_entrada, serie) "
           "VALUES (1, 1, 880, '1')",
           "INSERT INTO korva_ven.item_recepcao_material (id_item_recepcao_material, id_recepcao_produto, "
           "codigo_material, peso, quantidade) VALUES (1, 1, 20, 90, 5)"})
    db_.Sql(sql);
  // The grid counts 1 although two lines are shown: the cut is a detail of the carcass row and not
  // a row of its own.
  auto run = Run(
      "click btnLocaliza\n"
      "click B_Altera\n"
      "form TF_Nota_Entrada_Detalhe_Novo\n"
      "page PageControl1 = Conferência\n"
      "expect view_RecepcaoFisica = 1\n"
      // The breakdown is shown in the grid, expanded under the carcass.
      "expect view_RecepcaoFisica ~ [-]| Carcaça |\n"
      "expect view_RecepcaoFisica ~ |     20 - Costela |\n"
      "click B_Sair\n"
      "form TF_Nota_Entrada_Novo\n"
      "close\n");
  // Nothing is read back from the database afterwards, so the test's verdict rests on the
  // expectations inside the script.
  ASSERT_EQ(run.exitCode, 0) << run.output;
}

// Category 3 uses model 57 and brings freight F and transport modality 7. The modality has id 7
// but code 70, so the test can tell which of the two is shown and which is stored.
TEST_F(NotaEntradaRunTest, TheTransportTabOfACTeTakesTheCategorysFreightAndACarrier) {
  // Carrier 8 shares entity 100 with supplier 10, which is how the supplier is recognised as a
  // carrier. Carrier 5 has an entity of its own and a plate, which the script expects to be copied
  // to the invoice.
  for (const char* sql : {
           "INSERT INTO korva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico, "
           "especie_padrao, serie_padrao) VALUES (2, '57', 'CT-e', 0, 'CTE', '1')",
           "INSERT INTO korva_mat.modalidade_transporte (id_modalidade_transporte, codigo_modalidade_transporte, "
           "descricao, utiliza_placa) VALUES (7, 70, 'Rodoviário', 1)",
           "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, "
           "utiliza_permissao_usuario, id_modelo_documento_efd, devolucao, tipo_frete, id_modalidade_transporte) "
           "VALUES (3, 'Frete CT-e', 1, 0, 2, 0, 'F', 7)",
           "INSERT INTO korva_ven.entidade (id_entidade, razao_social, ativa) VALUES (200, 'Transportes Rápido', 1)",
           "INSERT INTO korva_ven.transportadora (id_transportadora, sequencial_transportadora, razao_social, "
           "id_entidade, placa_veiculo, uf_placa) VALUES (5, 5, 'Transportes Rápido', 200, 'ABC1D23', 'SP')",
           "INSERT INTO korva_ven.transportadora (id_transportadora, sequencial_transportadora, razao_social, "
           "id_entidade) VALUES (8, 8, 'Frigorífico Serrano', 100)",
           "INSERT INTO korva_fin.cidade (id_cidade, descricao, uf) VALUES (4106902, 'Curitiba', 'PR')",
           "INSERT INTO korva_fin.cidade (id_cidade, descricao, uf) VALUES (3550308, 'São Paulo', 'SP')"})
    db_.Sql(sql);
  // The proposed carrier can be replaced: typing 5 changes the name and brings plate ABC1D23. The
  // unknown code 77 is refused with a message, and 5 is typed again so that the save works with a
  // valid carrier.
  auto run = Run(
      "click B_Novo\n"
      "form TF_Nota_Entrada_Detalhe_Novo\n"
      "type DBEdit28 = 3\n"
      "page PageControl2 = Transporte\n"
      "expect DBEdit17 = 70\n"
      "expect DBText19 = Rodoviário\n"
      // The CT-e's carrier follows its supplier, which is a carrier too.
      "type DBEdit1 = 10\n"
      "expect DBText18 = Frigorífico Serrano\n"
      "type DBEdit13 = 5\n"
      "expect DBText18 = Transportes Rápido\n"
      "expect DBEdit14 = ABC1D23\n"
      "type DBEdit13 = 77\n"
      "message OK Tranportadora não encontrada ou não cadastrada!\n"
      "type DBEdit13 = 5\n"
      "type DBEdit19 = 4106902\n"
      "expect DBText3 = Curitiba\n"
      "type DBEdit22 = 3550308\n"
      "expect DBText20 = São Paulo\n"
      "type DBEditNotaEntrada = 4521\n"
      "type dbDataEmissao = 01/12/2026\n"
      "click B_Grava\n"
      "message Yes Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?\n"
      "form TF_Nota_Entrada_Novo\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The modality is stored by its id 7, although DBEdit17 showed code 70. The cities are stored by
  // the codes typed, origin 4106902 and destination 3550308.
  EXPECT_EQ(db_.Sql("SELECT sequencial_transportadora, tipo_frete, id_modalidade_transporte, placa_veiculo, "
                    "origem_frete, destino_frete FROM korva_mat.nota_entrada"),
            "SEQUENCIAL_TRANSPORTADORA\tTIPO_FRETE\tID_MODALIDADE_TRANSPORTE\tPLACA_VEICULO\tORIGEM_FRETE\tDESTINO_FRETE\n"
            "5\tF\t7\tABC1D23\t4106902\t3550308\n");
}

// The item's CFOP 2102 drives the tab: it is shown there with its name, and it selects the
// observation for a line typed by hand. That observation is registered for tax kind 1 and taxation
// kind 3, so it turns up only if the new line has both. The script chooses "Outras" but leaves the
// tax kind as the form opens it.
TEST_F(NotaEntradaRunTest, TheTaxTabRegeneratesTheLinesAndAddsAnExemptLineByHand) {
  NotaEntrada7();
  for (const char* sql : {
           "UPDATE korva_mat.categoria_nota_entrada SET livro_fiscal = 1, conta_debito = 1",
           "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
           "VALUES (2102, 'Compra fora do estado', 'E', 'FE')",
           "INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, "
           "codigo_natureza_operacao, valor_total) VALUES (1, 7, 2102, 250)",
           "INSERT INTO korva_mat.observacao_imposto (id_observacao_imposto, sequencial_natureza_operacao, "
           "codigo_tipo_imposto, codigo_tipo_tributacao, observacao) VALUES (1, 2102, 1, 3, 'Outras do ICMS')"})
    db_.Sql(sql);
  auto run = Run(
      "click btnLocaliza\n"
      "click B_Altera\n"
      "form TF_Nota_Entrada_Detalhe_Novo\n"
      "page PageControl1 = Imp&ostos\n"
      "expect Edit1 = 2102\n"
      "expect Label32 = Compra fora do estado\n"
      "click b_gera_tributacao\n"
      "click MenuItem1\n"
      "form TF_Nota_Entrada_Detalhe_Tributacao_Novo\n"
      "type DBEdit1 = 35\n"
      "select cx = Outras\n"
      "click B_Grava\n"
      "form TF_Nota_Entrada_Detalhe_Novo\n"
      "click B_Sair\n"
      "form TF_Nota_Entrada_Novo\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // Ordering by origin puts the generated line (A, base 250 from the item) before the typed one
  // (M, base 35). Only the typed line carries the observation, although both are of taxation kind
  // 3.
  EXPECT_EQ(db_.Sql("SELECT origem, codigo_tipo_tributacao, base_calculo, observacoes FROM korva_mat.tributacao_entrada "
                    "ORDER BY origem"),
            // The item credits no ICMS: its value is generated as "Outras".
            "ORIGEM\tCODIGO_TIPO_TRIBUTACAO\tBASE_CALCULO\tOBSERVACOES\nA\t3\t250\t\nM\t3\t35\tOutras do ICMS\n");
}

// Three sorts of tax line are told apart here: the generated one, one typed by hand and a
// withholding, which has its own grid and form. Processing again must rebuild the first without
// touching the last.
TEST_F(NotaEntradaRunTest, ATaxLineAddedByHandIsDeletedAndAWithholdingIsAddedChangedAndDeleted) {
  NotaEntrada7();
  // Tax 20 needs several rows to be usable as a withholding: the tax itself marked for entries and
  // for retention at source, its link to the company's country (sequence 1), the withholding code
  // 1708 and the pair that allows that code for the tax. The observation is for tax 2 with
  // taxation kind 2, the kind the script gets without choosing one.
  for (const char* sql : {
           "UPDATE korva_mat.categoria_nota_entrada SET livro_fiscal = 1, conta_debito = 1",
           "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
           "VALUES (2102, 'Compra fora do estado', 'E', 'FE')",
           "INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, "
           "codigo_natureza_operacao, valor_total) VALUES (1, 7, 2102, 250)",
           "INSERT INTO korva_mat.observacao_imposto (id_observacao_imposto, sequencial_natureza_operacao, "
           "codigo_tipo_imposto, codigo_tipo_tributacao, observacao) VALUES (1, 2102, 2, 2, 'Isentas do IPI')",
           "INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada, retencao_fonte, incluir_dirf) "
           "VALUES (20, 'IRRF', 1, 1, 1)",
           "INSERT INTO korva_fis.pais_tipo_imposto (sequencial_pais, codigo_tipo_imposto, saida) VALUES (1, 20, 0)",
           "INSERT INTO korva_fis.tipo_retencao_irrf (id_tipo_retencao_irrf, codigo_retencao, descricao) "
           "VALUES (3, 1708, 'Serviços profissionais')",
           "INSERT INTO korva_fis.tipo_imposto_ret_permitido (codigo_tipo_imposto, id_tipo_retencao_irrf) VALUES (20, 3)"})
    db_.Sql(sql);
  // The value is base times rate: 100 at 1,5% gives 1,50, and after the base changes to 80 it
  // gives 1,20. Deletion is tried twice: answering No must keep both lines, so row 2 is selected
  // again before answering Yes.
  auto run = Run(
      "click btnLocaliza\n"
      "click B_Altera\n"
      "form TF_Nota_Entrada_Detalhe_Novo\n"
      "page PageControl1 = Imp&ostos\n"
      "click b_gera_tributacao\n"
      "expect view_Tributacao = 1\n"
      // An exempt IPI base typed by hand, with the CFOP's observation.
      "click MenuItem1\n"
      "form TF_Nota_Entrada_Detalhe_Tributacao_Novo\n"
      "select rtipoimposto = IPI\n"
      "type DBEdit1 = 35\n"
      "click B_Grava\n"
      "form TF_Nota_Entrada_Detalhe_Novo\n"
      "expect view_Tributacao = 2\n"
      "expect view_Tributacao ~ Isentas do IPI\n"
      // The generated ICMS line is listed first and cannot be deleted; the IPI line can.
      "grid view_Tributacao row 2\n"
      "click MenuItem3\n"
      "message No Deseja excluir registro?\n"
      "expect view_Tributacao = 2\n"
      "grid view_Tributacao row 2\n"
      "click MenuItem3\n"
      "message Yes Deseja excluir registro?\n"
      "expect view_Tributacao = 1\n"
      // A withholding at source with its withholding code.
      "click b_add_tributacao\n"
      "form TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo\n"
      "type DBEdit4 = 20\n"
      "expect DBTextImposto = IRRF\n"
      "type DBEdit5 = 1708\n"
      "expect DBTextCodigoRetencao = Serviços profissionais\n"
      "type DBEdit1 = 100\n"
      "type DBEdit2 = 1,5\n"
      "expect DBEdit3 = 1,50\n"
      "click B_Grava\n"
      "form TF_Nota_Entrada_Detalhe_Novo\n"
      "expect view_OutrosImpostos = 1\n"
      // Its base changed: the value follows.
      "grid view_OutrosImpostos row 1\n"
      "click b_modifica_tributacao\n"
      "form TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo\n"
      "type DBEdit1 = 80\n"
      "expect DBEdit3 = 1,20\n"
      "click B_Grava\n"
      "form TF_Nota_Entrada_Detalhe_Novo\n"
      // "Processar" leaves the withholding alone.
      "click b_gera_tributacao\n"
      "expect view_OutrosImpostos = 1\n"
      "click B_Sair\n"
      "form TF_Nota_Entrada_Novo\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The deleted IPI line is absent, and the ICMS line appears once even though the lines were
  // generated twice. The withholding keeps base 80 and value 1.2, printed with a point where the
  // screen uses a comma. It is stored with id 3 of the withholding kind, not with the typed code
  // 1708, and with the item's CFOP 2102.
  EXPECT_EQ(db_.Sql("SELECT codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, aliquota, imposto_creditado, "
                    "destacado, id_tipo_retencao_irrf, codigo_natureza_operacao FROM korva_mat.tributacao_entrada "
                    "ORDER BY codigo_tipo_imposto"),
            "CODIGO_TIPO_IMPOSTO\tCODIGO_TIPO_TRIBUTACAO\tBASE_CALCULO\tALIQUOTA\tIMPOSTO_CREDITADO\tDESTACADO\t"
            "ID_TIPO_RETENCAO_IRRF\tCODIGO_NATUREZA_OPERACAO\n"
            "1\t3\t250\t0\t0\t\t\t2102\n"
            "20\t1\t80\t1.5\t1.2\t0\t3\t2102\n");
  // The withholding is then deleted from a second visit.
  run = Run(
      "click btnLocaliza\n"
      "click B_Altera\n"
      "form TF_Nota_Entrada_Detalhe_Novo\n"
      "page PageControl1 = Imp&ostos\n"
      "expect view_OutrosImpostos = 1\n"
      "click Exclui5\n"
      "message Yes Deseja excluir registro?\n"
      "expect view_OutrosImpostos = 0\n"
      "click B_Sair\n"
      "form TF_Nota_Entrada_Novo\n"
      "close\n");
  // The second session works on the database the first one left, so it also shows that the
  // withholding is loaded again when the invoice is reopened.
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // Counting just tax 20 keeps the generated ICMS line, which is still stored, out of the result.
  EXPECT_EQ(db_.Sql("SELECT COUNT(*) FROM korva_mat.tributacao_entrada WHERE codigo_tipo_imposto = 20"),
            "COUNT(*)\n0\n");
}

// Warehouse 3 belongs to company 1 and stocks material 7; no row exists for warehouse 4, neither
// as a warehouse nor in stock. The refusal comes while the field is being left, before any save,
// and the same form goes on with warehouse 3.
TEST_F(NotaEntradaRunTest, AnItemIsRefusedInAWarehouseOfAnotherCompanyAndSavedInItsOwn) {
  NotaEntrada7();
  // Divergent and of the company's country.
  db_.Sql("UPDATE korva_mat.nota_entrada SET situacao = 'D', codigo_pais = 55");
  // The fiscal registers a domestic item is checked against, and its material.
  RegistrosItemNacional();
  db_.Sql("INSERT INTO korva_mat.material (codigo_material, nome) VALUES (7, 'Parafuso')");
  // The codes typed after the warehouse have to exist in the rows RegistrosItemNacional inserts:
  // CFOP 1102, credit base and kind 1, ICMS situation 40 and IPI situation 03. The question on
  // leaving shows that the invoice is still divergent, even with an item of 250 against a total of
  // 250.
  auto run = Run(
      "click btnLocaliza\n"
      "click B_Altera\n"
      "form TF_Nota_Entrada_Detalhe_Novo\n"
      "click b_AdicionaItem\n"
      "form TF_Nota_Entrada_Detalhe_Item_Novo\n"
      "type CODIGO_MATERIAL = 7\n"
      // The warehouse is checked as it is left.
      "type CODIGO_ALMOXARIFADO = 4\n"
      "message-containing OK ATENÇÃO: O almoxarifado 4 não pertence a empresa 1, ou não pertence ao material 7!\n"
      "type CODIGO_ALMOXARIFADO = 3\n"
      "type DBEdit18 = 1102\n"
      "type DBEdit13 = 1\n"
      "type DBEdit49 = 1\n"
      "type DBEdit50 = 1\n"
      "type DBEdit20 = 40\n"
      "page PageControl4 = IPI\n"
      "type DBEdit38 = 03\n"
      "type DBEdit3 = 250\n"
      "type DBEdit14 = 250\n"
      "click B_Grava\n"
      "form TF_Nota_Entrada_Detalhe_Novo\n"
      "expect view_Itens = 1\n"
      "click B_Sair\n"
      "message Yes Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?\n"
      "form TF_Nota_Entrada_Novo\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // A single row proves that the attempt with warehouse 4 stored nothing. The 3 is the warehouse's
  // code; its id is 1.
  EXPECT_EQ(db_.Sql("SELECT codigo_material, codigo_almoxarifado FROM korva_mat.item_entrada"),
            "CODIGO_MATERIAL\tCODIGO_ALMOXARIFADO\n7\t3\n");
}

}  // namespace
}  // namespace korva
