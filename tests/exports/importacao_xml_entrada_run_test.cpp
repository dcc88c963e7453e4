// A supplier's NF-e imported through the shipped libfaturel.so with korva-host run: the XML file
// is chosen, the grid arrives mapped from what earlier imports taught, the user gives the entry
// date and the category and imports; the database holds the closed invoice with its item, payable,
// learned codes and the whole XML. A document whose grid is not complete writes nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "importacao_xml_run_fixture.h"
#include "support/fakes/http_fake.h"

namespace korva {
namespace {

// The salt of layout 4.00: a document of 102.00 in one instalment.
test::NFeEntrada NFe() {
  return {.versao = "4.00",
          .chave = "35240311222333000144550010000123471123456781",
          .emissao = "2024-03-05T09:30:00-03:00"};
}

class ImportacaoXmlEntradaRunTest : public test::ImportacaoXmlRunFixture {
 protected:
  ImportacaoXmlEntradaRunTest() : ImportacaoXmlRunFixture(NFe(), "TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo") {}
};

TEST_F(ImportacaoXmlEntradaRunTest, AMappedNFeBecomesAClosedInboundInvoiceWithItsItemPayableAndXml) {
  auto run = Importa(
      "click B_Grava\n"
      // The import closes the invoice, recomputing the average unit cost of its items.
      "message OK Documento 12347 - Dados Importados com sucesso.\n"
      "form TF_Nota_Entrada_Detalhe_Novo\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("form opened: TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo \"Importação de XML CTe 3.00 e NFe "
                            "4.00\""),
            std::string::npos)
      << run.output;
  EXPECT_EQ(Valores("SELECT nota_entrada || ':' || codigo_fornecedor || ':' || situacao || ':' || importada || ':' || "
                    "TO_CHAR(valor_total) FROM korva_mat.nota_entrada"),
            "12347:500:F:1:102\n");
  // 90,00 of goods net of the item's discount + 7,00 of IPI + 4,50 of the expenses, less the
  // credited IPI (6,63), ICMS (10,80), PIS (1,68) and COFINS (7,22), over 62,5 kg.
  EXPECT_EQ(Valores("SELECT TO_CHAR(valor_unitario) FROM korva_mat.item_entrada"), "1,20272\n");
  EXPECT_EQ(Valores("SELECT COUNT(*) FROM korva_mat.nota_entrada_divergencia WHERE tipo = 'O'"), "0\n")
      << "the items' products add up to the document's, before the item discount and without the IPI";
  EXPECT_EQ(Valores("SELECT codigo_material || ':' || TO_CHAR(quantidade) || ':' || codigo_almoxarifado || ':' || "
                    "codigo_unidade_medida || ':' || codigo_natureza_operacao FROM korva_mat.item_entrada"),
            "1001:62,5:3:SC:2102\n");
  EXPECT_EQ(Valores("SELECT numero_titulo || ':' || TO_CHAR(valor) || ':' || codigo_fornecedor FROM korva_fin.titulo_pagar"),
            "12347-1:102:500\n");
  EXPECT_EQ(Valores("SELECT codigo_material_fornecedor FROM korva_mat.material_fornecedor"), "A-10\n")
      << "the code learned earlier stays as it was";
  EXPECT_NE(db_.Sql("SELECT arquivo_xml FROM korva_mat.nota_entrada").find("<nNF>12347</nNF>"), std::string::npos);
}

TEST_F(ImportacaoXmlEntradaRunTest, AGridWithoutItsMaterialWritesNothingAndSaysWhy) {
  db_.Sql("DELETE FROM korva_mat.material_fornecedor");
  auto run = Importa(
      "click B_Grava\n"
      "error Erro ao importar nota 12347 -  - Existe campo Para do produto que deve ser informado.\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Valores("SELECT COUNT(*) FROM korva_mat.nota_entrada"), "0\n");
}

TEST_F(ImportacaoXmlEntradaRunTest, TheRulesButtonShowsTheEntryTaxRulesOfTheCurrentRow) {
  for (const char* sql : {
           "UPDATE korva.config_korva SET inicio_imposto_entrada_auto = TO_DATE('01/01/2024', 'DD/MM/YYYY')",
           "INSERT INTO korva_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, "
           "uf_origem, uf_destino, codigo_natureza_operacao, codigo_situacao_tributaria, "
           "aliquota, aliquota_reducao, difal_forma_calculo) VALUES (11, 1, 'SP', 'MT', 2102, 0, 12, 0, 'D')",
           "INSERT INTO korva_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, "
           "codigo_situacao_tributaria, aliquota) VALUES (21, 1, '050', 0)",
           "INSERT INTO korva_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, "
           "sequencial_categoria_entrada, enquadramento_estabelecimento, codigo_situacao_tributaria, aliquota_pis, "
           "aliquota_cofins) VALUES (31, 1, 1, '50', 1.65, 7.6)",
       })
    db_.Sql(sql);
  auto run = Importa(
      "click btnVisualizaRegrasImpostos\n"
      "form TF_Nota_Entrada_Detalhe_Item_RegrasImposto\n"
      "expect gbICMSID_PARAMETRO_IMP_ENT_ICMS = 11\n"
      "expect gbICMSDESCRICAO_CATEGORIA = Compra\n"
      "expect gbICMSDESCRICAO_FORMA_CALCULO = Base Dupla (Por Dentro)\n"
      "expect gbICMSALIQUOTA = 12,00\n"
      "expect gbIPIID_PARAMETRO_IMP_ENT_IPI = 21\n"
      "expect gbPISCOFINSDESCRICAO_ENQUADRAMENTO = Pessoa Jurídica\n"
      "expect gbPISCOFINSALIQUOTA_COFINS = 7,60\n"
      "click B_Sair\n"
      "form TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("TF_Nota_Entrada_Detalhe_Item_RegrasImposto \"Regras de Impostos de Entrada\""),
            std::string::npos)
      << run.output;
  EXPECT_EQ(Valores("SELECT COUNT(*) FROM korva_mat.nota_entrada"), "0\n") << "the viewer writes nothing";
}

TEST_F(ImportacaoXmlEntradaRunTest, ADirectlyAppliedItemIsChargedToTheAccountTheUserDistributesItTo) {
  for (const char* sql : {
           "UPDATE korva_mat.material SET aplicacao_direta = 1",
           "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) "
           "VALUES (1, 1, 3101, 'Material de consumo')",
       })
    db_.Sql(sql);
  auto run = Importa(
      "grid cxGridDBBandedTableView1 row 1\n"
      "click BIncluirDistribuicao\n"
      "grid cxGridDBDistribuicaoFinanceira cell 1 cxGridDBDistribuicaoFinanceiraCodigoContaContabil = 3101\n"
      "expect cxGridDBDistribuicaoFinanceira ~ Material de consumo\n"
      "grid cxGridDBDistribuicaoFinanceira cell 1 cxGridDBDistribuicaoFinanceiraValor = 102\n"
      "click B_Grava\n"
      // Closing posts the item again: its split of the document's 102,00 is compared with the
      // item's value less the invoice's discount, and only warned about.
      "message-containing OK O total do rateio custo ( 102,00 ) não confere\n"
      "message OK Documento 12347 - Dados Importados com sucesso.\n"
      "form TF_Nota_Entrada_Detalhe_Novo\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Valores("SELECT codigo_material || ':' || codigo_empenho || ':' || TO_CHAR(valor) || ':' || "
                    "codigo_almoxarifado FROM korva_mat.objeto_custo_item_entrada"),
            "1001:3101:102:3\n");
}

TEST_F(ImportacaoXmlEntradaRunTest, AnAccountWithoutItsValueIsRefusedAndNothingIsImported) {
  for (const char* sql : {
           "UPDATE korva_mat.material SET aplicacao_direta = 1",
           "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) "
           "VALUES (1, 1, 3101, 'Material de consumo')",
       })
    db_.Sql(sql);
  auto run = Importa(
      "grid cxGridDBBandedTableView1 row 1\n"
      "click BIncluirDistribuicao\n"
      "grid cxGridDBDistribuicaoFinanceira cell 1 cxGridDBDistribuicaoFinanceiraCodigoContaContabil = 3101\n"
      "click B_Grava\n"
      "error É necessário informar o Valor!\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Valores("SELECT COUNT(*) FROM korva_mat.nota_entrada"), "0\n");
}

TEST_F(ImportacaoXmlEntradaRunTest, TheGridsButtonsPickTheOwnCodesAndAWrongOneIsRefused) {
  db_.Sql("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
          "VALUES (2101, 'Compra para industrialização', 'E', 'FE')");
  db_.Sql("INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao) "
          "VALUES (90, 'Outras', 2)");
  auto run = Importa(
      "grid cxGridDBBandedTableView1 button 1 cxGridDBBandedTableView1CfopPara\n"
      "form TF_PesquisaGlobal5\n"
      "type Word_Search = industrialização\n"
      "click B_Localiza\n"
      "form TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo\n"
      "expect cxGridDBBandedTableView1 ~ 2101\n"
      "grid cxGridDBBandedTableView1 button 1 cxGridDBBandedTableView1IcmsPara\n"
      "form TF_PesquisaGlobal5\n"
      "type Word_Search = Outras\n"
      "click B_Localiza\n"
      "form TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo\n"
      "grid cxGridDBBandedTableView1 cell 1 cxGridDBBandedTableView1IpiPara = 099\n"
      "error IPI inválido.\n"
      "grid cxGridDBBandedTableView1 cell 1 cxGridDBBandedTableView1CfopPara = 1102\n"
      "error Somente é permitido gravar CFOP de Entrada para utilização Fora do Estado!\n"
      "click B_Grava\n"
      "message OK Documento 12347 - Dados Importados com sucesso.\n"
      "form TF_Nota_Entrada_Detalhe_Novo\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Valores("SELECT codigo_natureza_operacao || ':' || codigo_situacao_tributaria || ':' || "
                    "situacao_tributaria_ipi FROM korva_mat.item_entrada"),
            "2101:90:050\n");
  EXPECT_EQ(Valores("SELECT codigo_natureza_operacao_para FROM korva_mat.depara_natureza_operacao"), "2101\n")
      << "the picked CFOP is learned for the next import";
}

TEST_F(ImportacaoXmlEntradaRunTest, TheMaterialUnitWarehouseAndTitleSupplierButtonsPickFromTheirLists) {
  for (const char* sql : {
           "INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, codigo_almoxarifado) "
           "VALUES (1002, 'Pimenta do reino', 'KG', 3)",
           "INSERT INTO korva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator_conversao) "
           "VALUES (1002, 'SC', 10)",
           "INSERT INTO korva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator_conversao) "
           "VALUES (1002, 'KG', 1)",
           "INSERT INTO korva_mat.almoxarifado (id_almoxarifado, codigo_almoxarifado, nome, descricao, codigo_empresa) "
           "VALUES (4, 4, 'Temperos', 'Temperos', 1)",
           "INSERT INTO korva_mat.estoque (codigo_almoxarifado, codigo_material) VALUES (4, 1002)",
           "INSERT INTO korva_ven.entidade (id_entidade, nome, uf, cpf_cnpj, codigo_entidade, ativa) "
           "VALUES (11, 'Empório Central', 'SP', '55666777000188', 11, 1)",
           "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, id_entidade, situacao) "
           "VALUES (501, 'Empório Central', '55666777000188', 11, 'A')",
           // The code learned earlier keeps a key the sequence will not hand out again.
           "UPDATE korva_mat.material_fornecedor SET sequencial_material_fornecedor = 100",
       })
    db_.Sql(sql);
  auto run = Importa(
      "grid cxGridDBBandedTableView1 button 1 cxGridDBBandedTableView1ProdutoPara\n"
      "form TF_PesquisaGlobal5\n"
      "type Word_Search = Pimenta\n"
      "click B_Localiza\n"
      "form TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo\n"
      "expect cxGridDBBandedTableView1 ~ Pimenta do reino\n"
      "grid cxGridDBBandedTableView1 button 1 cxGridDBBandedTableView1UnidadeMaterial\n"
      "form TF_PesquisaGlobal5\n"
      "type Word_Search = Quilo\n"
      "click B_Localiza\n"
      "form TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo\n"
      "grid cxGridDBBandedTableView1 button 1 cxGridDBBandedTableView1CodigoAlmoxarifado\n"
      "form TF_PesquisaGlobal5\n"
      "type Word_Search = Temperos\n"
      "click B_Localiza\n"
      "form TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo\n"
      "grid cxGrid2DBTableView1 button 1 cxGrid2DBTableView1Fornecedor\n"
      "form TF_PesquisaGlobal5\n"
      "type Word_Search = Empório\n"
      "click B_Localiza\n"
      "form TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo\n"
      "expect cxGrid2DBTableView1 ~ Empório Central\n"
      "click B_Grava\n"
      "message-containing Yes O Fornecedor informado no Título a Pagar é diferente\n"
      "message OK Documento 12347 - Dados Importados com sucesso.\n"
      "form TF_Nota_Entrada_Detalhe_Novo\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Valores("SELECT codigo_material || ':' || codigo_unidade_medida || ':' || codigo_almoxarifado "
                    "FROM korva_mat.item_entrada"),
            "1002:KG:4\n");
  EXPECT_EQ(Valores("SELECT codigo_fornecedor FROM korva_fin.titulo_pagar"), "501\n");
}

TEST_F(ImportacaoXmlEntradaRunTest, TheDivergenceReportShowsTodaysDivergencesOfTheCompany) {
  for (const char* sql : {
           "INSERT INTO korva_mat.divergencias_sefaz VALUES (539, 'Duplicidade de NF-e')",
           "INSERT INTO korva_mat.divergencia_xml VALUES (SYSDATE, 'ANA', "
           "'35240311222333000144550010000123471123456781', 1, 539)",
           "INSERT INTO korva_mat.divergencia_xml VALUES (SYSDATE - 1, 'ANA', 'ONTEM', 1, 539)",
       })
    db_.Sql(sql);
  auto run = Importa(
      "click Novo1\n"
      "form TF_Preview\n"
      "click B_Sair\n"
      "form TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("form opened: TF_Preview"), std::string::npos) << run.output;
}

TEST_F(ImportacaoXmlEntradaRunTest, TheSuppliersSettledAdvancesAreAddedToTheTitlesFromTheirDialog) {
  for (const char* sql : {
           "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, origem, "
           "numero_titulo, valor, data_vencimento, data_baixa) VALUES (71, 1, 500, 'A', 'AD-71', 40, "
           "TO_DATE('01/03/2024', 'DD/MM/YYYY'), TO_DATE('02/03/2024', 'DD/MM/YYYY'))",
           "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, origem, "
           "numero_titulo, valor, data_vencimento, data_baixa) VALUES (72, 1, 500, 'A', 'AD-72', 30, "
           "TO_DATE('05/03/2024', 'DD/MM/YYYY'), TO_DATE('06/03/2024', 'DD/MM/YYYY'))",
       })
    db_.Sql(sql);
  auto run = db_.Run(test::FaturelLibrary(), "ex_importacao_xml_entrada",
                     "open " + xml_ + "\n"
                     "message-containing Yes Foram localizados adiantamentos\n"
                     "form TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3\n"
                     "expect DBGrid1 = 2\n"
                     "grid DBGrid1 mark 1\n"
                     "grid DBGrid1 mark 2\n"
                     "click btnAdicionaVencimento\n"
                     "expect DBGrid1 = 0\n"
                     "close\n"
                     "form TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo\n"
                     "expect cxGrid2DBTableView1 = 3\n"
                     "expect cxGrid2DBTableView1 ~ Adiantamento\n"
                     "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Valores("SELECT COUNT(*) FROM korva_mat.nota_entrada"), "0\n");
}

TEST_F(ImportacaoXmlEntradaRunTest, AnImportLinkedToAPurchaseOrderDeliversItAndDistributesTheCostByItsRequest) {
  for (const char* sql : {
           "UPDATE korva_mat.material SET aplicacao_direta = 0",
           "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) "
           "VALUES (1, 1, 3101, 'Material de consumo')",
           // Order 2024/15 of the supplier: 100 kg of salt, its request for direct use charged to 3101.
           "INSERT INTO korva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, codigo_empresa, "
           "codigo_fornecedor, valor_total, codigo_indice, codigo_empenho, enviada, aprovado, direta) "
           "VALUES (2024, 15, 'OC-15', 1, 500, 160, 1, 3101, 1, 'S', 0)",
           "INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, "
           "quantidade, quantidade_recebida, valor_unitario, valor_total, aprovado) "
           "VALUES (1, 2024, 15, 1001, 100, 0, 1.6, 160, 1)",
           "INSERT INTO korva_mat.solicitacao_compra (id_solicitacao_compra, id_item_compra, codigo_material, tipo, "
           "codigo_almoxarifado, codigo_empenho) VALUES (1, 1, 1001, 2, 3, 3101)",
       })
    db_.Sql(sql);
  auto run = Importa(
      "click b_add_ordem\n"
      "form TF_PesquisaGlobal\n"
      "expect DBGrid1 = 1\n"
      "click B_OK\n"
      "form TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo\n"
      "expect view_OC = 1\n"
      "expect view_OC ~ 15\n"
      "expect cxGridDBDistribuicaoFinanceira ~ Material de consumo\n"
      "click B_Grava\n"
      // Closing posts the item again: its split of the document's 102,00 is compared with the
      // item's value less the invoice's discount, and only warned about.
      "message-containing OK O total do rateio custo ( 102,00 ) não confere\n"
      "message OK Documento 12347 - Dados Importados com sucesso.\n"
      "form TF_Nota_Entrada_Detalhe_Novo\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Valores("SELECT ano_ordem_compra || '/' || numero_ordem_compra FROM korva_mat.ordem_compra_entregue"),
            "2024/15\n");
  EXPECT_EQ(Valores("SELECT TO_CHAR(quantidade_recebida) FROM korva_mat.item_compra"), "62,5\n")
      << "the order receives the 2.5 sacks of 25 kg at once";
  EXPECT_EQ(Valores("SELECT codigo_material || ':' || aplicacao_direta FROM korva_mat.item_entrada"), "1001:1\n")
      << "the request makes the salt a direct application";
  EXPECT_EQ(Valores("SELECT codigo_empenho || ':' || TO_CHAR(valor) FROM korva_mat.objeto_custo_item_entrada"),
            "3101:102\n");
}

TEST_F(ImportacaoXmlEntradaRunTest, TheDanfeIsAskedOfTheDocumentServiceWithTheCompanysLoginAndOpened) {
  test::HttpFake servico;
  servico.On("GET", "/ManagerAPIWeb/nfe/imprime", test::FakeReply::Text(servico.Url("/pdf/danfe.pdf")));
  servico.On("GET", "/pdf/danfe.pdf", test::FakeReply::Bytes("%PDF-1.4 danfe", "application/pdf"));
  db_.Sql("INSERT INTO korva_nfe.parametros (codigo_empresa, xml_host, xml_porta, xml_grupo, xml_usuario, xml_senha) "
          "VALUES (1, '127.0.0.1', '" + std::to_string(servico.Port()) + "', 'KORVA', 'importa', 'segredo')");
  auto run = Importa(
      "click btnPreview\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(servico.Requests().size(), 2u);
  EXPECT_EQ(servico.Requests()[0].QueryParam("ChaveNota"), "35240311222333000144550010000123471123456781");
  EXPECT_EQ(servico.Requests()[0].Header("Cookie"),
            "ManagerAPIWeb=cnpj=99888777000166&grupo=KORVA&usuario=importa&senha=segredo;");
  EXPECT_NE(run.output.find("opened: "), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("35240311222333000144550010000123471123456781.pdf"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("segredo"), std::string::npos) << "the password stays out of the transcript";
}

}  // namespace
}  // namespace korva

namespace korva {
namespace {

// A document addressed to a company of the group that the user may not work for is refused before
// its screen opens: nothing is written for a company the user could not see afterwards.
TEST_F(ImportacaoXmlEntradaRunTest, ADocumentForACompanyTheUserMayNotUseIsRefused) {
  db_.Sql("DELETE FROM korva.empresas_permitidas");
  auto run = db_.Run(test::FaturelLibrary(), "ex_importacao_xml_entrada",
                     "open " + xml_ +
                         "\nerror O destinatário do documento (CNPJ 99888777000166) é a empresa 1, que o usuário não "
                         "tem permissão de utilizar. Importação não realizada.\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("form opened: TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"), std::string::npos) << run.output;
  EXPECT_EQ(Valores("SELECT COUNT(*) FROM korva_mat.nota_entrada"), "0\n");
}

// A document whose numbers do not fit what the NF-e's layout (and the inbound invoice's columns)
// hold is refused as it is opened, naming the tag, before its screen opens: a 20-digit number
// and an item's product value of 1e308 are no numbers of the layout.
TEST_F(ImportacaoXmlEntradaRunTest, ADocumentWhoseNumbersDoNotFitTheLayoutIsRefusedNamingTheTag) {
  const std::string original = test::Xml(NFe());
  const struct {
    std::string de, para, dito;
  } casos[] = {
      {"<nNF>12347</nNF>", "<nNF>100000000000000000000</nNF>",
       "o valor \"100000000000000000000\" da tag nNF não cabe no que o leiaute da NF-e admite (até 9 dígitos)."},
      {"<vProd>100.00</vProd><vDesc>10.00</vDesc>\n", "<vProd>1e308</vProd><vDesc>10.00</vDesc>\n",
       "o valor \"1e308\" da tag vProd não cabe no que o leiaute da NF-e admite (até 13 dígitos e 2 decimais)."},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.para);
    std::string hostil = original;
    ASSERT_NE(hostil.find(caso.de), std::string::npos);
    hostil.replace(hostil.find(caso.de), caso.de.size(), caso.para);
    std::ofstream(xml_) << hostil;
    auto run = db_.Run(test::FaturelLibrary(), "ex_importacao_xml_entrada",
                       "open " + xml_ + "\nerror O documento não pode ser importado: " + caso.dito + "\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("form opened: TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"), std::string::npos) << run.output;
    EXPECT_EQ(Valores("SELECT COUNT(*) FROM korva_mat.nota_entrada"), "0\n");
    EXPECT_EQ(Valores("SELECT COUNT(*) FROM korva_mat.item_entrada"), "0\n");
  }
}

}  // namespace
}  // namespace korva

namespace korva {
namespace {

// A supplier's code of more digits than the learned codes' column holds (60): the import goes
// through, the clerk is told the code was kept by its first 60 digits, and the next document of
// the supplier arrives mapped by them.
TEST_F(ImportacaoXmlEntradaRunTest, ACodeLongerThanTheLearnedCodesColumnIsKeptByItsFirstDigitsAndTheClerkTold) {
  const std::string digitos = "7891234567890123456789012345678901234567890123456789012345678901234567";
  const std::string codigos[] = {digitos, "CX-" + digitos.substr(0, 30) + "-LOTE-" + digitos.substr(30)};
  for (const std::string& codigo : codigos) {
    SCOPED_TRACE(codigo);
    db_.Sql("DELETE FROM korva_mat.item_entrada");
    db_.Sql("DELETE FROM korva_fin.titulo_pagar");
    db_.Sql("DELETE FROM korva_mat.nota_entrada");
    db_.Sql("DELETE FROM korva_mat.material_fornecedor");
    std::string xml = test::Xml(NFe());
    xml.replace(xml.find("<cProd>A-10</cProd>"), 19, "<cProd>" + codigo + "</cProd>");
    std::ofstream(xml_) << xml;
    auto run = Importa("grid cxGridDBBandedTableView1 cell 1 cxGridDBBandedTableView1ProdutoPara = 1001\n"
                       "click B_Grava\n"
                       "message OK Documento 12347 - Dados Importados com sucesso.\n"
                       "message-containing OK guardado com os seus 60 primeiros dígitos\n"
                       "form TF_Nota_Entrada_Detalhe_Novo\n"
                       "close\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find(codigo), std::string::npos) << "the clerk is told which code";
    EXPECT_EQ(Valores("SELECT codigo_material_fornecedor || ':' || codigo_material FROM korva_mat.material_fornecedor"),
              digitos.substr(0, 60) + ":1001\n");

    // The same supplier's next document with that code arrives mapped by what was learned.
    db_.Sql("DELETE FROM korva_mat.item_entrada");
    db_.Sql("DELETE FROM korva_fin.titulo_pagar");
    db_.Sql("DELETE FROM korva_mat.nota_entrada");
    run = Importa("expect cxGridDBBandedTableView1 ~ | 1001 | Sal grosso |\n"
                  "close\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
  }
}

}  // namespace
}  // namespace korva

namespace korva {
namespace {

// An invoice of the supplier's number and series typed by hand before (its species in other
// case): the import asks before it writes anything, "Não" writes nothing, "Sim" imports and the
// closing of the imported invoice does not ask again.
TEST_F(ImportacaoXmlEntradaRunTest, AnInvoiceLikeOneTypedBeforeIsAskedAboutBeforeAnythingIsWritten) {
  db_.Sql("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, "
          "nota_entrada, serie, especie, origem, situacao) VALUES (900, 1, 500, 12347, '1', 'NFE', 'M', 'A')");
  auto run = Importa("click B_Grava\n"
                     "message-containing No Já existe uma Nota Fiscal lançada com os dados informados\n"
                     "error  - Operação não realizada!\n"
                     "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Valores("SELECT COUNT(*) FROM korva_mat.nota_entrada"), "1\n");
  EXPECT_EQ(Valores("SELECT COUNT(*) FROM korva_fin.titulo_pagar"), "0\n");

  run = Importa("click B_Grava\n"
                "message-containing Yes Já existe uma Nota Fiscal lançada com os dados informados\n"
                "message OK Documento 12347 - Dados Importados com sucesso.\n"
                "form TF_Nota_Entrada_Detalhe_Novo\n"
                "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Valores("SELECT COUNT(*) FROM korva_mat.nota_entrada WHERE situacao = 'F'"), "1\n");
}

}  // namespace
}  // namespace korva
