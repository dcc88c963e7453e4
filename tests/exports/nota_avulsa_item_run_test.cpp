// The manual-invoice item form and the header's small dialogs played through the shipped
// libfaturel.so with korva-host run: the manual-invoice screen opens a note, the header opens its
// line in the item form (or a tax line, a container, a referenced key in their dialogs), the user
// saves it, and the database holds what the forms computed.
#include <gtest/gtest.h>

#include <string>

#include "support/host_database.h"
#include "support/test_paths.h"

namespace korva {
namespace {

class NotaAvulsaItemRunTest : public testing::Test {
 protected:
  NotaAvulsaItemRunTest() : db_(false) {
    for (const std::string& sql : {
             std::string("INSERT INTO korva.config_korva (codigo_pais_empresa, moeda_nacional, metodo_pis_cofins) "
                         "VALUES (55, 1, 'METODO_A')"),
             std::string("INSERT INTO korva_fis.pais (sequencial_pais, codigo_pais) VALUES (1, 55)"),
             std::string("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, uf, cidade, sequencial_pais, "
                         "deduz_icms_pis, deduz_icms_cofins) VALUES (1, 'Korva Carnes', 'SP', 'Lins', 1, 1, 1)"),
             std::string("INSERT INTO korva.empresas_permitidas (codigo_empresa) VALUES (1)"),
             std::string("INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (1, 1)"),
             std::string("INSERT INTO korva_mat.estado (uf, descricao, codigo_regiao_uf) VALUES ('SP', 'São Paulo', 'R1')"),
             std::string("INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (1, 'Real')"),
             std::string("INSERT INTO korva_ven.entidade (id_entidade, razao_social, ativa) VALUES (10, 'Açougue Central', 1)"),
             std::string("INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, uf, id_entidade) "
                         "VALUES (10, 'Açougue Central', 'SP', 10)"),
             std::string("INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, "
                         "ativa, permite_nota_avulsa) VALUES (7, 'Venda avulsa', 'V', 1, 1)"),
             // Product 501, picanha by the kilo, kept in the cold room.
             std::string("INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('KG', 'Quilograma')"),
             std::string("INSERT INTO korva_mat.almoxarifado (id_almoxarifado, codigo_almoxarifado, nome, codigo_empresa) "
                         "VALUES (3, 3, 'Câmara Fria', 1)"),
             std::string("INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, "
                         "codigo_situacao_ipi, aliquota_ipi) VALUES (1, '02013000', '050', 0)"),
             std::string("INSERT INTO korva_mat.material (codigo_material, nome, tipo_material, codigo_almoxarifado, "
                         "codigo_unidade_medida, id_classificacao_fiscal) VALUES (501, 'Picanha', 'P', 3, 'KG', 1)"),
             std::string("INSERT INTO korva_mat.estoque (codigo_almoxarifado, codigo_material, ativo) VALUES (3, 501, '1')"),
             std::string("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, "
                         "codigo_unidade_medida, quantidade_caixa, sequencial_grupo_icms, id_classificacao_fiscal) "
                         "VALUES (1, '501', 'Picanha', 501, 'KG', 1, 1, 1)"),
             // Its ICMS group line for customers of the state in category 7.
             std::string("INSERT INTO korva_ven.grupo_icms (id_grupo_icms, codigo_grupo_icms, descricao) "
                         "VALUES (1, 'G1', 'Carnes')"),
             std::string("INSERT INTO korva_ven.item_grupo_icms (id_grupo_icms, sequencial_item_grupo_icms, destino, "
                         "sequencial_categoria_pedido, codigo_situacao_tributaria, aliquota, codigo_natureza_operacao) "
                         "VALUES (1, 11, 'R1', 7, '020', 12, 5101)"),
             // The tax situations the lines name and a sale inside the state.
             std::string("INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, "
                         "codigo_tipo_tributacao, codigo_tipo_reducao, substituicao_tributaria, diferimento, "
                         "tributacao_monofasica) VALUES (0, 'Tributada integralmente', 1, 0, 0, 0, 0)"),
             std::string("INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, "
                         "codigo_tipo_tributacao, codigo_tipo_reducao, substituicao_tributaria, diferimento, "
                         "tributacao_monofasica) VALUES (20, 'Com redução de base', 1, 1, 0, 0, 0)"),
             std::string("INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, "
                         "codigo_tipo_tributacao, codigo_tipo_reducao, substituicao_tributaria, diferimento, "
                         "tributacao_monofasica) VALUES (40, 'Isenta', 2, 0, 0, 0, 0)"),
             std::string("INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, "
                         "codigo_tipo_tributacao, tributado_aliquota_zero, operacao) VALUES ('050', 'Saída tributada', 1, 0, 'S')"),
             std::string("INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, "
                         "codigo_situacao_pis_cofins, descricao, codigo_tipo_tributacao, tributado_aliquota_zero, operacao) "
                         "VALUES ('01', 1, 'Tributável', 1, 0, 'S')"),
             std::string("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
                         "VALUES (5101, 'Venda de produção', 'S', 'DE')"),
             // Manual invoice 1 of today with one line: 2 at 100, ICMS 18 %, PIS 1.65 %, COFINS 7.6 %.
             std::string("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, origem, "
                         "data_emissao, data_saida, total_produtos, especie, serie, codigo_cliente, codigo_indice, "
                         "nota_manual, sequencial_categoria_pedido, valor_total, uf) VALUES (1, 1, 1, 'M', TRUNC(SYSDATE), "
                         "TRUNC(SYSDATE), 200, 'NFe', '1', 10, 1, 0, 7, 200, 'SP')"),
             std::string("INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, "
                         "tipo, codigo_unidade_medida, quantidade, peso, valor_unitario, valor_total, icms, "
                         "codigo_situacao_tributaria, situacao_tributaria_ipi, situacao_tributaria_pis, "
                         "situacao_tributaria_cofins, aliquota_percentual_pis, aliquota_percentual_cofins, "
                         "codigo_natureza_operacao, codigo_produto, sequencial_produto, codigo_material) VALUES (1, 1, 'P', "
                         "'UN', 2, 0, 100, 200, 18, '000', '050', '01', '01', 1.65, 7.6, 5101, '501', 1, 501)"),
         })
      Sql(sql);
  }

  std::string Sql(const std::string& sql) { return db_.Sql(sql); }
  test::ProcessResult Run(const std::string& script) {
    return db_.Run(test::FaturelLibrary(), "ex_nota_avulsa", script);
  }

  test::HostDatabase db_;
};

TEST_F(NotaAvulsaItemRunTest, ChangedQuantityIsSavedWithItsICMS) {
  auto run = Run(
      "form TF_Nota_Avulsa\n"
      "grid DBGrid1 row 1\n"
      "click B_Altera\n"
      "form TF_Nota_Avulsa_Detalhe\n"
      "page PageControl1 = Itens\n"
      "click b_modifica_item\n"
      "form TF_Nota_Avulsa_Detalhe_Item\n"
      "type DBEdit2 = 3\n"
      "expect DBEdit16 = 300,00\n"
      "click B_Grava\n"
      "form TF_Nota_Avulsa_Detalhe\n"
      "expect DBEditTotalProdutos = 300,00\n"
      "click B_Grava\n"
      "form TF_Nota_Avulsa\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("form opened: TF_Nota_Avulsa_Detalhe_Item"), std::string::npos) << run.output;
  // The company takes the ICMS off the PIS and COFINS bases: 300 - 54; their values are not
  // rounded.
  const std::string item = Sql(
      "SELECT quantidade, valor_total, base_calculo_icms, valor_icms_nfe, base_calculo_pis, valor_pis_nfe, "
      "base_calculo_cofins, valor_cofins_nfe FROM korva_mat.item_nota_servico");
  EXPECT_NE(item.find("3\t300\t300\t54\t246\t4.059\t246\t18.696"), std::string::npos) << item;
}

TEST_F(NotaAvulsaItemRunTest, NewLineTakesTheProductsTaxDefaults) {
  auto run = Run(
      "form TF_Nota_Avulsa\n"
      "grid DBGrid1 row 1\n"
      "click B_Altera\n"
      "form TF_Nota_Avulsa_Detalhe\n"
      "page PageControl1 = Itens\n"
      "click b_add_item\n"
      "form TF_Nota_Avulsa_Detalhe_Item\n"
      "type DBEdit9 = 501\n"
      "expect DBEdit11 = KG\n"
      "expect DBEdit25 = 020\n"
      "type DBEdit2 = 1\n"
      "type DBEdit7 = 10\n"
      "type DBEdit3 = 50\n"
      "expect DBEdit16 = 500,00\n"
      "click B_Grava\n"
      "message OK É necessário informar a situação tributária de PIS/COFINS!\n"
      "page PageControlImpostos = PIS/COFINS\n"
      "type DBEdit43 = 01\n"
      "click B_Grava\n"
      "form TF_Nota_Avulsa_Detalhe\n"
      "expect DBEditTotalProdutos = 700,00\n"
      "click B_Grava\n"
      "form TF_Nota_Avulsa\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // 10 kg at 50 under the group line's CST 020 and 12 %, the ICMS off the PIS and COFINS bases.
  const std::string item = Sql(
      "SELECT codigo_produto, codigo_unidade_medida, codigo_situacao_tributaria, codigo_natureza_operacao, icms, "
      "codigo_almoxarifado, valor_total, base_calculo_icms, valor_icms_nfe, situacao_tributaria_cofins, "
      "base_calculo_pis, base_calculo_cofins FROM korva_mat.item_nota_servico WHERE sequencial_item_nota_servico <> 1");
  EXPECT_NE(item.find("501\tKG\t020\t5101\t12\t3\t500\t500\t60\t01\t440\t440"), std::string::npos) << item;
}

TEST_F(NotaAvulsaItemRunTest, ExemptSituationClearsTheICMSAndItsDeduction) {
  auto run = Run(
      "form TF_Nota_Avulsa\n"
      "grid DBGrid1 row 1\n"
      "click B_Altera\n"
      "form TF_Nota_Avulsa_Detalhe\n"
      "page PageControl1 = Itens\n"
      "click b_modifica_item\n"
      "form TF_Nota_Avulsa_Detalhe_Item\n"
      "expect DBEdit6 = 18,0000\n"
      "type DBEdit25 = 040\n"
      "expect DBEdit6 = 0,0000\n"
      "click B_Grava\n"
      "form TF_Nota_Avulsa_Detalhe\n"
      "click B_Grava\n"
      "form TF_Nota_Avulsa\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // Nothing of ICMS, so nothing comes off the PIS and COFINS bases.
  const std::string item = Sql(
      "SELECT codigo_situacao_tributaria, icms, base_calculo_icms, valor_icms_nfe, base_calculo_pis, valor_pis_nfe, "
      "base_calculo_cofins, valor_cofins_nfe FROM korva_mat.item_nota_servico");
  EXPECT_NE(item.find("040\t0\t200\t0\t200\t3.3\t200\t15.2"), std::string::npos) << item;
}

// The header's small dialogs reached from its pages: a container and a third party's
// referenced key.
TEST_F(NotaAvulsaItemRunTest, HeaderDialogsStoreAContainerAndAReferencedKey) {
  Sql("UPDATE korva_ven.categoria_pedido SET informar_os_terceiro = 1, informar_ref_nfe = 1");
  Sql("INSERT INTO korva_fis.tipo_container (codigo, descricao) VALUES ('20', 'Dry 20 pés')");
  Sql("INSERT INTO korva_fis.tipo_container (codigo, descricao) VALUES ('40R', 'Reefer 40 pés')");
  const std::string chave = "35260312345678000199550010000001231000001234";
  auto run = Run(
      "form TF_Nota_Avulsa\n"
      "grid DBGrid1 row 1\n"
      "click B_Altera\n"
      "form TF_Nota_Avulsa_Detalhe\n"
      "page PageControl1 = Container\n"
      "click b_AddContainer\n"
      "form TF_Nota_Avulsa_Detalhe_Container\n"
      "type DBEdit1 = OS-77\n"
      "type DBEdit2 = MSKU1234565\n"
      "select DBLookupComboBox1 = Reefer 40 pés\n"
      "click B_Grava\n"
      "form TF_Nota_Avulsa_Detalhe\n"
      "page PageControl1 = Documentos Referenciados\n"
      "click bAdicionaDocumentosReferenciados\n"
      "form TF_Nota_Avulsa_Detalhe_Documentos_Referenciados\n"
      "click rdbTerceiro\n"
      "type edtChaveAcesso = " + chave + "\n"
      "click bConfirmar\n"
      "form TF_Nota_Avulsa_Detalhe\n"
      "click B_Grava\n"
      "form TF_Nota_Avulsa\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string container =
      Sql("SELECT sequencial_nota_saida, numero_os, numero_container, tipo_container "
          "FROM korva_mat.nota_saida_ordem_servico");
  EXPECT_NE(container.find("1\tOS-77\tMSKU1234565\t40R"), std::string::npos) << container;
  const std::string documento = Sql("SELECT sequencial_nota_saida, chave_acesso FROM korva_mat.nota_saida_documentos");
  EXPECT_NE(documento.find("1\t" + chave), std::string::npos) << documento;
}

TEST_F(NotaAvulsaItemRunTest, HeaderTaxLineDialogStoresALineOfAnotherTax) {
  Sql("INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao, saida) VALUES (5, 'FUNRURAL', 1)");
  Sql("INSERT INTO korva_fis.pais_tipo_imposto (sequencial_pais, codigo_tipo_imposto, saida) VALUES (1, 5, 1)");
  auto run = Run(
      "form TF_Nota_Avulsa\n"
      "grid DBGrid1 row 1\n"
      "click B_Altera\n"
      "form TF_Nota_Avulsa_Detalhe\n"
      "page PageControl1 = Tributação\n"
      "click B_Adiciona_Trib\n"
      "form TF_Nota_Avulsa_Detalhe_Tributacao\n"
      "type DBEdit1 = 5101\n"
      "type DBEdit3 = 5\n"
      "select AdrockDBRadioGroup2 = Tributado\n"
      "type DBEdit4 = 200\n"
      "type DBEdit5 = 1,5\n"
      "expect DBEdit2 = 3,00\n"
      "click B_Grava\n"
      "form TF_Nota_Avulsa_Detalhe\n"
      "click B_Grava\n"
      "form TF_Nota_Avulsa\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string linha = Sql(
      "SELECT codigo_natureza_operacao, codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, aliquota, "
      "imposto_debitado FROM korva_fis.tributacao_saida WHERE codigo_tipo_imposto = 5");
  EXPECT_NE(linha.find("5101\t5\t1\t200\t1.5\t3"), std::string::npos) << linha;
}

}  // namespace
}  // namespace korva
