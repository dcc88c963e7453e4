// The mapping lookup of the XML import screen: the grid's lines built from an NF-e or a CT-e,
// with their own side proposed from the learned mappings (manual mode) or from the entry-tax
// rules (automatic mode).
#include "xml_import_fixture.h"

#include <sqlite3.h>

#include <regex>
#include <sstream>

#include "platform/base/datetime.h"
#include "platform/sql/sqlite_handle.h"

namespace korva::test {
namespace {

using purchasing::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

// Seeds a database with materials, learned mappings and fiscal registers, loads a document into
// the import screen, and checks the lines that leaving the category field builds in the screen's
// memory dataset. The entry date and the tax mode are set before the category is left, because
// that exit builds the lines. The checks then find a line by the document's item number, which
// moves the one cursor they share. A derived fixture adds a start date and tax rules to the same
// data, so the same path answers from rules instead of learned mappings.
class MapeamentoCategoria : public XmlImportFixture {
 protected:
  MapeamentoCategoria() {
    // The fiscal classifications tell the materials apart for the rules: a rule limited to 300
    // covers 7001 but not 7002 (301), and 400 is what the CT-e freight test expects to find on the
    // screen.
    Execute("INSERT INTO korva_mat.material (codigo_material, nome, id_classificacao_fiscal) VALUES (7001, 'Sal', 300)");
    Execute("INSERT INTO korva_mat.material (codigo_material, nome, id_classificacao_fiscal) "
            "VALUES (7002, 'Embalagem', 301)");
    Execute("INSERT INTO korva_mat.material (codigo_material, nome, id_classificacao_fiscal) VALUES (7100, 'Frete', 400)");
    // Both codes are stored as the document writes them, letters included. Tests that need codes
    // learned by their digits add or replace rows themselves.
    Execute("INSERT INTO korva_mat.material_fornecedor (sequencial_material_fornecedor, codigo_fornecedor, "
            "codigo_material_fornecedor, codigo_material) VALUES (1, 500, 'A-10', 7001)");
    Execute("INSERT INTO korva_mat.material_fornecedor (sequencial_material_fornecedor, codigo_fornecedor, "
            "codigo_material_fornecedor, codigo_material) VALUES (2, 500, 'B-20', 7002)");
    // Another supplier's code C-30 must not map this supplier's C-30.
    Execute("INSERT INTO korva_mat.material_fornecedor (sequencial_material_fornecedor, codigo_fornecedor, "
            "codigo_material_fornecedor, codigo_material) VALUES (3, 600, 'C-30', 7001)");
    // The entry codes the mappings and rules give, as the fiscal registers hold them: the grid
    // accepts only registered codes.
    for (const char* sql : {
             "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
             "VALUES (2102, 'Compra fora do estado', 'E', 'FE')",
             "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
             "VALUES (2353, 'Frete fora do estado', 'E', 'FE')",
             "INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, codigo_tipo_tributacao) VALUES (10, 1)",
             "INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, codigo_tipo_tributacao) VALUES (41, 1)",
             "INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, codigo_tipo_tributacao) VALUES (90, 2)",
             "INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, codigo_tipo_tributacao, operacao) "
             "VALUES ('049', 2, 'E')",
             "INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, codigo_tipo_tributacao, operacao) "
             "VALUES ('003', 2, 'E')",
             "INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, codigo_tipo_tributacao, operacao) "
             "VALUES ('050', 1, 'E')",
             "INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, codigo_tipo_tributacao, operacao) "
             "VALUES ('53', 1, 'E')",
             "INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, operacao, "
             "codigo_situacao_pis_cofins, codigo_tipo_tributacao) VALUES ('50', 'E', 50, 1)",
         })
      Execute(sql);
    // The second value is the entry category: 6102 is learned under category 1 and 6353 under
    // category 5. A CT-e with CFOP 6353 therefore gets an entry CFOP in category 5 and none in
    // category 1. These inserts name no columns, so they depend on the tables' column order and
    // count.
    Execute("INSERT INTO korva_mat.depara_natureza_operacao VALUES (1, 1, '6102', 2102)");
    Execute("INSERT INTO korva_mat.depara_natureza_operacao VALUES (2, 5, '6353', 2353)");
    Execute("INSERT INTO korva_mat.depara_situacao_tributaria VALUES (1, 1, '000', 10)");
    Execute("INSERT INTO korva_mat.depara_situacao_tributaria VALUES (2, 5, '90', 41)");
    // The learned code has three digits while item 1 shows "50", so this row is found only if the
    // lookup pads the document's code.
    Execute("INSERT INTO korva_mat.depara_situacao_tributaria_ipi VALUES (1, 1, '050', '049')");
    Execute("INSERT INTO korva_mat.depara_st_pis_cofins VALUES (1, 1, '01', 50)");
    // Situation 70 is where item 2 ends up, through CST 07. It has to exist in the register below,
    // which also supplies its rates.
    Execute("INSERT INTO korva_mat.depara_st_pis_cofins VALUES (2, 1, '07', 70)");
    // The two pairs of rates differ so that a test can tell which was taken: 1.65 and 7.6 for the
    // non-cumulative regime, 0.65 and 3 for the cumulative one.
    Execute("INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, operacao, "
            "codigo_situacao_pis_cofins, aliq_pis_nao_cumulativo, aliq_pis_cumulativo, aliq_cofins_nao_cumulativo, "
            "aliq_cofins_cumulativo) VALUES ('70', 'E', 70, 1.65, 0.65, 7.6, 3)");
    // Earlier entries of material 7002 from this supplier under CFOP 2102: the latest one's IPI
    // situation is proposed when the document carries no IPI.
    Execute("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, "
            "data_entrada) VALUES (1, 1, 500, TO_DATE('10/01/2023', 'DD/MM/YYYY'))");
    Execute("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, "
            "data_entrada) VALUES (2, 1, 500, TO_DATE('10/01/2024', 'DD/MM/YYYY'))");
    // The older entry carries 099 and the later one 003, so a lookup that ignored the entry date
    // could be caught by the value it proposes.
    Execute("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
            "codigo_natureza_operacao, situacao_tributaria_ipi) VALUES (1, 1, 7002, 2102, '099')");
    Execute("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
            "codigo_natureza_operacao, situacao_tributaria_ipi) VALUES (2, 2, 7002, 2102, '003')");
  }

  // Loads a document, types the entry date and leaves the category field with `categoria`.
  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& Mapeia(const std::string& arquivo, const std::string& especie,
                                                   const std::string& categoria) {
    // The date must be in its field before the mode is refreshed, and the mode must be settled
    // before the category exit builds the lines. With the start date that Automatico() writes,
    // 01/01/2024, an entry on 15/03/2024 is in automatic mode; without one it stays manual.
    auto& tela = Carrega(arquivo, especie);
    tela.edt_Data->SetText("15/03/2024");
    tela.HabilitaDesabilitaImpostoEntradaAutomatico();
    SaiDaCategoria(categoria);
    return tela;
  }
  // Calls the exit handler directly, as if the focus had left the field. It works on the fixture's
  // current screen, so Carrega or NovaTela must have run first.
  void SaiDaCategoria(const std::string& categoria) {
    tela_->edt_CategoriaEntrada->SetText(categoria);
    tela_->edt_CategoriaEntradaExit(tela_->edt_CategoriaEntrada);
  }
  // Has to run before the mode is refreshed on the screen, since that is when the setting takes
  // effect. The update has no WHERE and changes every configuration row.
  void Automatico() {
    Execute("UPDATE korva.config_korva SET inicio_imposto_entrada_auto = TO_DATE('01/01/2024', 'DD/MM/YYYY')");
  }
  // Moves the grid to the line of a document item.
  data::DataSet& Linha(int item) {
    // Returns the screen's own dataset, not a copy, so the next call for another item moves the
    // row under any reference kept from this one. A missing item is only recorded as a failure;
    // execution goes on and the caller reads whatever row is current.
    data::DataSet& rx = tela_->RxMemoryData;
    EXPECT_TRUE(rx.Locate("id_item", Variant(item))) << "item " << item;
    return rx;
  }
  // A null field reads as an empty string here, so a test that must tell "nothing proposed" from
  // "empty text" uses Valor and IsNull instead.
  std::string Texto(int item, const char* campo) { return Linha(item).FieldByName(campo).AsString(); }
  Variant Valor(int item, const char* campo) { return Linha(item).FieldByName(campo).AsVariant(); }
  double Numero(int item, const char* campo) { return Linha(item).FieldByName(campo).AsFloat(); }
};

TEST_F(MapeamentoCategoria, ManualModeProposesLearnedMappingsAndDocumentValues) {
  auto& tela = Mapeia("nfe_mapeamento.xml", "NFE", "1");
  EXPECT_DOUBLE_EQ(tela.old_Categoria, 1);
  // An ASSERT, because the item lookups below mean nothing if the lines were not built.
  ASSERT_EQ(tela.RxMemoryData.RecordCount(), 5);

  // Item 1: learned product, CFOP, ICMS, IPI ("50" looked up as "050") and PIS/COFINS by the
  // COFINS CST while the line shows the PIS CST.
  EXPECT_EQ(Texto(1, "ProdutoDe"), "A-10");
  EXPECT_EQ(Texto(1, "ProdutoDescricao"), "Sal grosso 25 kg");
  // The figures agree with each other: 2.5 units at 40 give 100, and 100 less the discount of 10
  // plus 5 of other expenses gives the 95 used as the ICMS and IPI base.
  EXPECT_DOUBLE_EQ(Numero(1, "ProdutoQtde"), 2.5);
  EXPECT_EQ(Texto(1, "UnidadeMedida"), "SC");
  EXPECT_DOUBLE_EQ(Numero(1, "ProdutoUnitario"), 40);
  EXPECT_DOUBLE_EQ(Numero(1, "ProdutoValor"), 100);
  EXPECT_DOUBLE_EQ(Numero(1, "DescontoItem"), 10);
  EXPECT_DOUBLE_EQ(Numero(1, "DespesasAcessorias"), 5);
  // A value the document does not carry stays null; it is not turned into zero.
  EXPECT_TRUE(Valor(1, "ValorFrete").IsNull());
  EXPECT_EQ(Texto(1, "ProdutoPara"), "7001");
  EXPECT_EQ(Texto(1, "CfopDe"), "6102");
  EXPECT_EQ(Texto(1, "CfopPara"), "2102");
  // The origin digit is put before the two-digit CST: origin 0 with CST 00 gives "000", and origin
  // 1 with CST 20 gives "120" on item 2. The learned ICMS mappings for the NF-e are stored in this
  // three-digit form.
  EXPECT_EQ(Texto(1, "IcmsDe"), "000");
  EXPECT_EQ(Texto(1, "IcmsPara"), "10");
  EXPECT_DOUBLE_EQ(Numero(1, "AliquotaIcms"), 12);
  EXPECT_DOUBLE_EQ(Numero(1, "BaseCalculoIcms"), 95);
  // 12 % of the base of 95.
  EXPECT_DOUBLE_EQ(Numero(1, "ValorIcms"), 11.4);
  EXPECT_TRUE(Valor(1, "ReducaoIcms").IsNull());
  EXPECT_TRUE(Valor(1, "FORMATO_ICMS_ST_RETIDO").IsNull());
  EXPECT_EQ(Texto(1, "IpiDe"), "50");
  EXPECT_EQ(Texto(1, "IpiPara"), "049");
  // 7 of IPI over a base of 95 is 7.3684 %, to four decimal places.
  EXPECT_DOUBLE_EQ(Numero(1, "AliquotaIPI"), 7.3684);
  EXPECT_DOUBLE_EQ(Numero(1, "BaseCalculoIPI"), 95);
  EXPECT_DOUBLE_EQ(Numero(1, "ValorIPI"), 7);
  EXPECT_EQ(Texto(1, "CofinsDe"), "50");
  // The equal codes on both sides are a coincidence. No mapping is learned for "50"; the proposal
  // comes from the COFINS CST 01, which is learned as 50.
  EXPECT_EQ(Texto(1, "CofinsPara"), "50");
  // Net value 100 - 10 + 5 plus the IPI; the PIS base grows by the IPI, the COFINS base not.
  EXPECT_DOUBLE_EQ(Numero(1, "ProdutoValorLiquido"), 102);
  EXPECT_DOUBLE_EQ(Numero(1, "BaseCalculoPIS"), 102);
  EXPECT_DOUBLE_EQ(Numero(1, "BaseCalculoCofins"), 95);
  EXPECT_DOUBLE_EQ(Numero(1, "AliquotaPis"), 1.65);
  // 1.65 % of 95 is 1.5675, which rounds to 1.57. The value still belongs to the base without IPI:
  // over the enlarged base of 102 it would be 1.68. The COFINS value is 7.6 % of 95, or 7.22.
  EXPECT_DOUBLE_EQ(Numero(1, "ValorPIS"), 1.57);
  EXPECT_DOUBLE_EQ(Numero(1, "ValorCofins"), 7.22);

  // Item 2: no IPI in the document: the latest earlier entry's situation; default PIS/COFINS
  // rates of the mapped situation over the net value.
  EXPECT_EQ(Texto(2, "ProdutoPara"), "7002");
  EXPECT_EQ(Texto(2, "IcmsDe"), "120");
  // "120" has no learned mapping, so the entry side is left empty and the document's code is not
  // copied across.
  EXPECT_TRUE(Valor(2, "IcmsPara").IsNull());
  EXPECT_DOUBLE_EQ(Numero(2, "ReducaoIcms"), 33.33);
  EXPECT_DOUBLE_EQ(Numero(2, "ValorFrete"), 3);
  EXPECT_EQ(Texto(2, "IpiDe"), "");
  // Entry 2, of 10/01/2024, wins over entry 1, of 10/01/2023, whose situation was 099. The history
  // is read by material and entry CFOP, so both have to be mapped before it can answer.
  EXPECT_EQ(Texto(2, "IpiPara"), "003");
  EXPECT_EQ(Texto(2, "CofinsDe"), "07");
  EXPECT_EQ(Texto(2, "CofinsPara"), "70");
  EXPECT_DOUBLE_EQ(Numero(2, "AliquotaPis"), 1.65);
  EXPECT_DOUBLE_EQ(Numero(2, "BaseCalculoPIS"), 200);
  // 1.65 % of 200; the COFINS value below is 7.6 % of 200, or 15.2.
  EXPECT_DOUBLE_EQ(Numero(2, "ValorPIS"), 3.3);
  EXPECT_DOUBLE_EQ(Numero(2, "AliquotaCofins"), 7.6);
  EXPECT_DOUBLE_EQ(Numero(2, "BaseCalculoCofins"), 200);
  EXPECT_DOUBLE_EQ(Numero(2, "ValorCofins"), 15.2);
  EXPECT_TRUE(tela.permiteAlterarAliqPISCOFINS);

  // Item 3: Simples Nacional CSOSN; another supplier's learned code does not apply; the previous
  // item's base reduction does not carry over.
  EXPECT_EQ(Texto(3, "IcmsDe"), "102");
  EXPECT_TRUE(Valor(3, "ProdutoPara").IsNull());
  EXPECT_TRUE(Valor(3, "ReducaoIcms").IsNull());
  // With no product there is no earlier entry to take an IPI situation from.
  EXPECT_TRUE(Valor(3, "IpiPara").IsNull());
  EXPECT_DOUBLE_EQ(Numero(3, "ProdutoValorLiquido"), 50);

  // Item 4: ICMS30's tax-substitution figures, also as retained ST.
  EXPECT_EQ(Texto(4, "IcmsDe"), "030");
  EXPECT_DOUBLE_EQ(Numero(4, "AliquotaIcms"), 0);
  EXPECT_DOUBLE_EQ(Numero(4, "AliquotaIcmsST"), 17);
  EXPECT_DOUBLE_EQ(Numero(4, "BaseCalculoIcmsST"), 96);
  // 17 % of 96. The same amount is expected again in the retained ST column.
  EXPECT_DOUBLE_EQ(Numero(4, "ValorIcmsST"), 16.32);
  EXPECT_DOUBLE_EQ(Numero(4, "ALIQUOTA_RED_ICMS_ST_RETIDO"), 10);
  EXPECT_DOUBLE_EQ(Numero(4, "VALOR_ICMS_ST_RETIDO"), 16.32);
  EXPECT_DOUBLE_EQ(Numero(4, "FORMATO_ICMS_ST_RETIDO"), 1);
  EXPECT_TRUE(Valor(4, "CfopPara").IsNull());  // CFOP 6403 has no mapping

  // Item 5: an ICMSST group is not read.
  EXPECT_TRUE(Valor(5, "IcmsDe").IsNull());
  // The button that shows the tax rules appears in automatic mode, where the lines come from
  // rules.
  EXPECT_FALSE(tela.btnVisualizaRegrasImpostos->Visible);
}

TEST_F(MapeamentoCategoria, CumulativeCompanyTakesTheCumulativeDefaultRates) {
  // Changed before the document is mapped, because the regime decides which pair of rates the
  // lines receive.
  Execute("UPDATE korva_fis.empresa SET incidencia_trib_pis_cofins = 2");
  Mapeia("nfe_mapeamento.xml", "NFE", "1");
  // Item 2 is the one to check, as its rates come from the mapped situation and not from the
  // document. Over its base of 200, 0.65 % gives 1.3 and 3 % gives 6.
  EXPECT_DOUBLE_EQ(Numero(2, "AliquotaPis"), 0.65);
  EXPECT_DOUBLE_EQ(Numero(2, "ValorPIS"), 1.3);
  EXPECT_DOUBLE_EQ(Numero(2, "AliquotaCofins"), 3);
  EXPECT_DOUBLE_EQ(Numero(2, "ValorCofins"), 6);
}

TEST_F(MapeamentoCategoria, RunsOnlyOnceAndOnlyForAPositiveCategory) {
  auto& tela = Carrega("nfe_mapeamento.xml", "NFE");
  // Text that is not a number counts as no category: nothing is remembered and no line is built,
  // so the valid category that follows can still run.
  tela.edt_CategoriaEntrada->SetText("abc");
  tela.buscaDeParaCategoria();
  EXPECT_DOUBLE_EQ(tela.old_Categoria, 0);
  EXPECT_EQ(tela.RxMemoryData.RecordCount(), 0);
  SaiDaCategoria("1");
  EXPECT_EQ(tela.RxMemoryData.RecordCount(), 5);
  // A second run would show up either as extra lines or as a lost proposal, because CFOP 6102 is
  // not learned under category 5.
  SaiDaCategoria("5");
  EXPECT_EQ(tela.RxMemoryData.RecordCount(), 5);
  EXPECT_DOUBLE_EQ(tela.old_Categoria, 1);
  EXPECT_EQ(Texto(1, "CfopPara"), "2102");  // proposals of category 1 stay
}

// Lines of one document that share their codes share the lookups' answers; a later mapping
// reads the learned mappings as they stand then.
TEST_F(MapeamentoCategoria, EachMappingReadsTheLearnedMappingsAsTheyStandThen) {
  auto& tela = Mapeia("nfe_mapeamento.xml", "NFE", "1");
  ASSERT_EQ(tela.RxMemoryData.RecordCount(), 5);
  EXPECT_EQ(Texto(1, "CfopPara"), "2102");
  EXPECT_EQ(Texto(1, "IcmsPara"), "10");
  EXPECT_EQ(Texto(2, "CofinsPara"), "70");
  // The new targets, 2353 and 41, are both in the registers seeded by the fixture, which the grid
  // requires. The document's own codes are unchanged, so a different proposal can come only from a
  // fresh read.
  Execute("UPDATE korva_mat.depara_natureza_operacao SET codigo_natureza_operacao_para = 2353 "
          "WHERE codigo_natureza_operacao_de = '6102'");
  Execute("UPDATE korva_mat.depara_situacao_tributaria SET codigo_st_para = 41 WHERE codigo_st_de = '000'");
  // The lines are cleared and the mapping is called directly, with category 1 still in the field.
  // Without the clearing, the five old lines would still be there.
  tela.RxMemoryData.EmptyDataSet();
  tela.buscaDeParaCategoria();
  ASSERT_EQ(tela.RxMemoryData.RecordCount(), 5);
  EXPECT_EQ(Texto(1, "CfopPara"), "2353");
  EXPECT_EQ(Texto(1, "IcmsPara"), "41");
  EXPECT_EQ(Texto(2, "CofinsPara"), "70");
  EXPECT_TRUE(Valor(4, "CfopPara").IsNull());
}

// The supplier's code is looked up as the document writes it, then as its digits alone: the code
// as written wins over an older row learned by its digits, and a code learned for two materials
// proposes neither: the line is left for the clerk, who is told why.
TEST_F(MapeamentoCategoria, SupplierCodeAsWrittenComesBeforeItsDigits) {
  Execute("INSERT INTO korva_mat.material (codigo_material, nome) VALUES (7003, 'Tempero')");
  // Each row sets up one case. D-40 is learned as written for 7002 and by its digits for 7100, and
  // the written form wins. E-50 is learned as written by supplier 600 alone, so supplier 500 falls
  // back to "50" and gets 7001. C-30 is learned as written for two materials, so the line gets
  // none.
  for (const char* linha : {"(20, 500, '40', 7100)", "(21, 500, 'D-40', 7002)", "(22, 500, '50', 7001)",
                            "(23, 500, 'C-30', 7003)", "(24, 500, 'C-30', 7002)", "(25, 600, 'E-50', 7002)"})
    Execute(std::string("INSERT INTO korva_mat.material_fornecedor (sequencial_material_fornecedor, codigo_fornecedor, "
                        "codigo_material_fornecedor, codigo_material) VALUES ") +
            linha);
  // The message is expected before the mapping starts, because it is shown while the lines are
  // being built. It lists the materials by code, 7002 before 7003, although the row for 7003 was
  // inserted first.
  driver_.ExpectMessage("Atenção! O produto das linhas abaixo não foi relacionado: o código do fornecedor é aprendido "
                        "pelos seus dígitos, e os dígitos destes códigos já foram aprendidos para mais de um material "
                        "do fornecedor.\rC-30 (dígitos 30): 7002 - Embalagem, 7003 - Tempero\rInforme o produto "
                        "destas linhas.",
                        mrOk);
  Mapeia("nfe_mapeamento.xml", "NFE", "1");
  EXPECT_TRUE(Valor(3, "ProdutoPara").IsNull());
  const struct {
    int item;
    const char* produto;
  } casos[] = {{1, "7001"}, {4, "7002"}, {5, "7001"}};
  for (const auto& caso : casos) {
    // The description on the entry side is the material's registered name, so it is compared with
    // the register and not with the document's text.
    EXPECT_EQ(Texto(caso.item, "ProdutoPara"), caso.produto) << "item " << caso.item;
    EXPECT_EQ(Texto(caso.item, "DescricaoProdutoPara"),
              Scalar("SELECT nome FROM korva_mat.material WHERE codigo_material = " + std::string(caso.produto)).AsString())
        << "item " << caso.item;
  }
}

// Codes of one supplier that share their digits are learned alike: a line is mapped through its
// learning only when it names one material; one learned for two materials is left for the clerk.
TEST_F(MapeamentoCategoria, CodesThatShareTheirDigitsAreNeverMappedThroughAnAmbiguousLearning) {
  Execute("INSERT INTO korva_mat.material (codigo_material, nome) VALUES (7003, 'Tempero')");
  // Removes the fixture's own rows for every supplier, so that the table below holds all that is
  // learned.
  Execute("DELETE FROM korva_mat.material_fornecedor");
  // The order must follow the document's items: entry 0 is checked against item 1, entry 1 against
  // item 2, and so on.
  const struct {
    const char* codigo;        // the document's code
    const char* aprendidos;    // the supplier's learned rows: stored code > material
    const char* produto;       // what the line proposes ("" none)
  } casos[] = {
      // "A-10" and "X-10" were mapped to 7001 and 7003: both stored as "10".
      {"A-10", "10>7001 10>7003", ""},
      // The code as written was learned once: its digits' learnings do not matter.
      {"B-20", "B-20>7002 20>7001 20>7003", "7002"},
      // Two rows of one material are one learning.
      {"C-30", "30>7002 30>7002", "7002"},
      {"D-40", "40>7001", "7001"},
      // Learned for another supplier only.
      {"E-50", "", ""},
  };
  // Keys start at 100 to stay clear of the 99 used below for the other supplier's row.
  int chave = 100;
  for (const auto& caso : casos) {
    // Splits the list at blanks, so an empty list inserts nothing.
    std::istringstream aprendidos(caso.aprendidos);
    // "10>7001" is cut at the ">" into stored code 10 and material 7001.
    for (std::string linha; aprendidos >> linha;)
      Execute("INSERT INTO korva_mat.material_fornecedor (sequencial_material_fornecedor, codigo_fornecedor, "
              "codigo_material_fornecedor, codigo_material) VALUES (" + std::to_string(chave++) + ", 500, '" +
              linha.substr(0, linha.find('>')) + "', " + linha.substr(linha.find('>') + 1) + ")");
  }
  // These are exactly the digits of item 5's code, E-50, but under supplier 600, so the fallback
  // to digits must also filter by supplier.
  Execute("INSERT INTO korva_mat.material_fornecedor (sequencial_material_fornecedor, codigo_fornecedor, "
          "codigo_material_fornecedor, codigo_material) VALUES (99, 600, '50', 7001)");
  // Only A-10 is named. B-20 is settled by its written form before its ambiguous digits count,
  // C-30 has two rows for one material, and E-50, with nothing learned for this supplier, is left
  // empty without a mention.
  driver_.ExpectMessage("Atenção! O produto das linhas abaixo não foi relacionado: o código do fornecedor é aprendido "
                        "pelos seus dígitos, e os dígitos destes códigos já foram aprendidos para mais de um material "
                        "do fornecedor.\rA-10 (dígitos 10): 7001 - Sal, 7003 - Tempero\rInforme o produto destas "
                        "linhas.",
                        mrOk);
  Mapeia("nfe_mapeamento.xml", "NFE", "1");
  for (int item = 1; item <= 5; ++item)
    EXPECT_EQ(Texto(item, "ProdutoPara"), casos[item - 1].produto) << casos[item - 1].codigo;
}

// Each line takes the warehouse and direct application of its own product.
TEST_F(MapeamentoCategoria, EachLineTakesItsOwnProductsWarehouseAndApplication) {
  // The two materials get different warehouses and opposite direct-application flags, so a value
  // carried over from the line before would be noticed.
  for (const char* sql : {
           "INSERT INTO korva_mat.almoxarifado (id_almoxarifado, codigo_almoxarifado, nome, codigo_empresa) "
           "VALUES (3, 3, 'Insumos', 1)",
           "INSERT INTO korva_mat.almoxarifado (id_almoxarifado, codigo_almoxarifado, nome, codigo_empresa) "
           "VALUES (4, 4, 'Embalagens', 1)",
           "UPDATE korva_mat.material SET codigo_almoxarifado = 3, aplicacao_direta = 0 WHERE codigo_material = 7001",
           "UPDATE korva_mat.material SET codigo_almoxarifado = 4, aplicacao_direta = 1 WHERE codigo_material = 7002",
       })
    Execute(sql);
  Mapeia("nfe_mapeamento.xml", "NFE", "1");
  EXPECT_EQ(Numero(1, "CodigoAlmoxarifado"), 3);
  EXPECT_EQ(Numero(1, "AplicacaoDireta"), 0);
  EXPECT_EQ(Numero(2, "CodigoAlmoxarifado"), 4);
  EXPECT_EQ(Numero(2, "AplicacaoDireta"), 1);
  EXPECT_TRUE(Valor(3, "CodigoAlmoxarifado").IsNull()) << "a line without a product has no warehouse";
}

TEST_F(MapeamentoCategoria, DocumentWithoutItemsGivesNoLines) {
  // The screen is prepared by hand because the XML is altered in memory before it is loaded.
  // Company, state and document kind are set first, as loading follows directly.
  auto& tela = NovaTela();
  tela.CodigoEmpresa = 1;
  tela.UfEmpresa = "MT";
  tela.nEspecie = "NFE";
  // The greedy pattern runs from the first item to the last closing tag and removes all items at
  // once. [\s\S] is needed because a dot does not match line breaks, and the blank after "det"
  // keeps longer tag names that begin the same way from matching.
  PoeXml(std::regex_replace(Arquivo("nfe_mapeamento.xml"), std::regex("<det [\\s\\S]*</det>"), ""), "NFE");
  tela.CarregaDadosNotaFiscal();
  SaiDaCategoria("1");
  // The category is remembered even though no line came out of it.
  EXPECT_DOUBLE_EQ(tela.old_Categoria, 1);
  EXPECT_EQ(tela.RxMemoryData.RecordCount(), 0);
}

// The learned mappings of the base fixture are still present, so these tests show that the rules
// win over them and not merely that they fill a gap. The IPI and PIS/COFINS rules name just the
// category and therefore serve any product, and the CT-e too. The ICMS rule is left to each test.
class MapeamentoAutomatico : public MapeamentoCategoria {
 protected:
  MapeamentoAutomatico() {
    Automatico();
    Execute("INSERT INTO korva_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, "
            "codigo_situacao_tributaria, aliquota) VALUES (21, 1, '049', 0)");
    Execute("INSERT INTO korva_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, "
            "sequencial_categoria_entrada, codigo_situacao_tributaria, aliquota_pis, aliquota_cofins) "
            "VALUES (31, 1, '50', 1.65, 7.6)");
  }
  // The classification goes into the SQL as written: "NULL" makes a rule for every product, while
  // "300" limits it to that classification. The states are fixed to SP and MT, so the CT-e test,
  // which comes from PR, inserts its own rule.
  void RegraIcms(int id, const std::string& classificacao) {
    Execute("INSERT INTO korva_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, "
            "uf_origem, uf_destino, id_classificacao_fiscal, codigo_natureza_operacao, codigo_situacao_tributaria, "
            "aliquota, aliquota_reducao, formato_icms_st_retido) VALUES (" +
            std::to_string(id) + ", 1, 'SP', 'MT', " + classificacao + ", 2102, 20, 7, 10, 2)");
  }
};

// The category exit that builds the lines writes nothing to the database (the lines are read on
// one snapshot of it, which a write would have to leave), with the automatic entry taxes and
// without them.
TEST_F(MapeamentoAutomatico, BuildingTheLinesWritesNothing) {
  RegraIcms(11, "NULL");
  // Automatic mode has to come first, since the second pass erases the start date the fixture set.
  for (const bool automatico : {true, false}) {
    if (!automatico) Execute("UPDATE korva.config_korva SET inicio_imposto_entrada_auto = NULL");
    auto& tela = Carrega("nfe_mapeamento.xml", "NFE");
    tela.edt_Data->SetText("15/03/2024");
    tela.HabilitaDesabilitaImpostoEntradaAutomatico();
    // Makes sure the pass really runs in the mode it is meant to cover.
    ASSERT_EQ(tela.vImpostoEntradaAutomatico, automatico);
    sqlite3* banco = sql::SqliteHandle(db_.Database().Handle());
    // SQLite counts the rows inserted, updated or deleted on this connection since it was opened.
    // Reading the counter after the document is loaded leaves out the setup and the loading, so an
    // equal number afterwards means the exit changed no row.
    const int escritas = sqlite3_total_changes(banco);
    SaiDaCategoria("1");
    // Without this check, an exit that built nothing would pass as one that wrote nothing.
    EXPECT_EQ(tela.RxMemoryData.RecordCount(), 5);
    EXPECT_EQ(sqlite3_total_changes(banco), escritas) << (automatico ? "automatic" : "manual");
  }
}

TEST_F(MapeamentoAutomatico, RulesReplaceMappingsAndDocumentTaxes) {
  RegraIcms(11, "NULL");
  auto& tela = Mapeia("nfe_mapeamento.xml", "NFE", "1");
  ASSERT_TRUE(tela.vImpostoEntradaAutomatico);
  ASSERT_EQ(tela.RxMemoryData.RecordCount(), 5);
  EXPECT_DOUBLE_EQ(Numero(1, "id_parametro_imp_ent_ICMS"), 11);
  EXPECT_EQ(Texto(1, "CfopPara"), "2102");
  // This is the value that proves the rule was used: the learned mapping would give 10, whereas
  // the CFOP 2102 above is the same from either source.
  EXPECT_EQ(Texto(1, "IcmsPara"), "20");
  EXPECT_DOUBLE_EQ(Numero(1, "AliquotaIcms"), 7);
  EXPECT_DOUBLE_EQ(Numero(1, "ReducaoIcms"), 10);
  EXPECT_DOUBLE_EQ(Numero(1, "FORMATO_ICMS_ST_RETIDO"), 2);
  EXPECT_DOUBLE_EQ(Numero(1, "id_parametro_imp_ent_IPI"), 21);
  EXPECT_EQ(Texto(1, "IpiPara"), "049");
  EXPECT_DOUBLE_EQ(Numero(1, "AliquotaIPI"), 0);
  EXPECT_DOUBLE_EQ(Numero(1, "id_parametro_imp_ent_PISCOFINS"), 31);
  EXPECT_EQ(Texto(1, "CofinsPara"), "50");
  EXPECT_DOUBLE_EQ(Numero(1, "AliquotaPis"), 1.65);
  EXPECT_DOUBLE_EQ(Numero(1, "AliquotaCofins"), 7.6);
  // The document's bases and values are not copied, nor is the IPI added.
  EXPECT_TRUE(Valor(1, "BaseCalculoIcms").IsNull());
  EXPECT_TRUE(Valor(1, "ValorIPI").IsNull());
  EXPECT_TRUE(Valor(1, "BaseCalculoPIS").IsNull());
  // 100 - 10 + 5, without the 7 of IPI that makes it 102 in manual mode.
  EXPECT_DOUBLE_EQ(Numero(1, "ProdutoValorLiquido"), 95);
  // Only the retained-ST figures come from the document.
  EXPECT_DOUBLE_EQ(Numero(4, "ALIQUOTA_ICMS_ST_RETIDO"), 17);
  EXPECT_DOUBLE_EQ(Numero(4, "BASE_CALCULO_ICMS_ST_RETIDO"), 96);
  EXPECT_DOUBLE_EQ(Numero(4, "VALOR_ICMS_ST_RETIDO"), 16.32);
  EXPECT_TRUE(Valor(4, "ValorIcmsST").IsNull());
  EXPECT_TRUE(tela.btnVisualizaRegrasImpostos->Visible);
}

TEST_F(MapeamentoAutomatico, MissingIcmsRuleStopsAtTheProductWithTheWrappedText) {
  RegraIcms(12, "300");  // only material 7001's classification
  auto& tela = Carrega("nfe_mapeamento.xml", "NFE");
  tela.edt_Data->SetText("15/03/2024");
  tela.HabilitaDesabilitaImpostoEntradaAutomatico();
  try {
    // Item 1 is material 7001, classification 300, and finds the rule. Item 2 is 7002,
    // classification 301, and stops the build there.
    SaiDaCategoria("1");
    FAIL() << "expected an error";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(),
                 "Ocorreu um erro ao buscar as Regras de Impostos de ICMS: \r"
                 "Não foi encontrado uma Regra de impostos de ICMS para entrada desse produto: \r"
                 " Produto: 7002 - Embalagem\r Categoria: 1 - Compra\r UF Origem: SP\r UF Destino: MT\r"
                 " Natureza: 2\r Enquadramento: Simples Nacional\r Data Entrada: 15/03/2024");
  }
  // The category was remembered before the lines were built, so the failure does not reset it.
  EXPECT_DOUBLE_EQ(tela.old_Categoria, 1);
  EXPECT_EQ(tela.RxMemoryData.State(), data::dsInsert);  // the failing line stays appended
  // Read from the current record and not through Linha, whose search would move off the line still
  // being inserted.
  EXPECT_EQ(tela.RxMemoryData.FieldByName("ProdutoDe").AsString(), "B-20");
  // The pending line must be dropped before counting; what remains is item 1, completed before the
  // error.
  tela.RxMemoryData.Cancel();
  EXPECT_EQ(tela.RxMemoryData.RecordCount(), 1);
}

TEST_F(MapeamentoAutomatico, MissingIpiRuleNamesTheSupplierAndClassification) {
  // The general ICMS rule is in place so that the missing IPI rule is the only possible cause of
  // the error.
  RegraIcms(11, "NULL");
  Execute("DELETE FROM korva_fis.parametro_imp_ent_ipi");
  auto& tela = Carrega("nfe_mapeamento.xml", "NFE");
  tela.edt_Data->SetText("15/03/2024");
  tela.HabilitaDesabilitaImpostoEntradaAutomatico();
  try {
    SaiDaCategoria("1");
    FAIL() << "expected an error";
  } catch (const Exception& e) {
    // The product appears with the code of the mapped material but the description of the
    // document, "Sal grosso 25 kg" and not "Sal". The supplier number shown is 10, not the 500
    // under which the learned rows are kept.
    EXPECT_STREQ(e.what(),
                 "Ocorreu um erro ao buscar as Regras de Impostos de IPI: \r"
                 "Não foi encontrado uma Regra de impostos de IPI para entrada desse produto: \r"
                 " Produto: 7001 - Sal grosso 25 kg\r Categoria: 1 - Compra\r"
                 " Fornecedor: 10 - Frigorífico Boa Vista\r Data Entrada: 15/03/2024\rClassificação Fiscal: 300");
  }
}

TEST_F(MapeamentoAutomatico, CteWithoutParameterTakesTheRulesAndZeroesPisCofinsFigures) {
  // The rule carries no classification, which lets it match a CT-e line that has no product to
  // take one from.
  Execute("INSERT INTO korva_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, "
          "uf_origem, uf_destino, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota) "
          "VALUES (13, 1, 'PR', 'MT', 2353, 90, 12)");
  auto& tela = Mapeia("cte_icms90.xml", "CTE", "1");
  ASSERT_EQ(tela.RxMemoryData.RecordCount(), 1);
  // A CT-e gives a single line, found under item number 0, whereas NF-e items count from 1.
  EXPECT_DOUBLE_EQ(Numero(0, "id_parametro_imp_ent_ICMS"), 13);
  EXPECT_EQ(Texto(0, "CfopPara"), "2353");
  EXPECT_EQ(Texto(0, "IcmsPara"), "90");
  EXPECT_EQ(Texto(0, "IpiPara"), "049");
  EXPECT_EQ(Texto(0, "CofinsPara"), "50");
  EXPECT_DOUBLE_EQ(Numero(0, "AliquotaPis"), 1.65);
  for (const char* zero : {"BaseCalculoCofins", "ValorCofins", "BaseCalculoPIS", "ValorPIS"}) {
    // Zero and null are different results here, so both are checked: the PIS/COFINS figures are
    // filled with zero, while the ICMS base below stays null.
    EXPECT_FALSE(Valor(0, zero).IsNull()) << zero;
    EXPECT_DOUBLE_EQ(Numero(0, zero), 0) << zero;
  }
  EXPECT_TRUE(Valor(0, "BaseCalculoIcms").IsNull());  // the document's figures are not copied
  EXPECT_TRUE(tela.btnVisualizaRegrasImpostos->Visible);
}

TEST_F(MapeamentoCategoria, CteWithFreightParameterTakesItsProductAndTaxes) {
  // The parameter belongs to category 5, the one under which CFOP 6353 and CST 90 are learned, so
  // this test shows how parameter and mappings combine on one line.
  Execute("INSERT INTO korva_mat.parametro_import_xml_cte (id_parametro_import_xml_cte, sequencial_categoria_entrada, "
          "material_descricao_de, codigo_material, unidade_medida, cst_icms, aliquota_icms, cst_ipi, aliquota_ipi, "
          "cst_pis_cofins, aliquota_pis, aliquota_cofins) "
          "VALUES (1, 5, 'FRETE', 7100, 'UN', '00', 12, '53', 0, '50', 1.65, 7.6)");
  auto& tela = Mapeia("cte_icms90.xml", "CTE", "5");
  ASSERT_EQ(tela.RxMemoryData.RecordCount(), 1);
  // Comes from material 7100, the parameter's product, and is kept on the screen.
  EXPECT_EQ(tela.IdClassificacaoFiscal, 400);
  EXPECT_EQ(Texto(0, "ProdutoDescricao"), "FRETE");
  EXPECT_TRUE(Valor(0, "ProdutoDe").IsNull());
  EXPECT_DOUBLE_EQ(Numero(0, "ProdutoQtde"), 1);
  EXPECT_DOUBLE_EQ(Numero(0, "ProdutoValor"), 1000.01);
  EXPECT_DOUBLE_EQ(Numero(0, "ProdutoValorLiquido"), 1000.01);
  EXPECT_EQ(Texto(0, "ProdutoPara"), "7100");
  EXPECT_EQ(Texto(0, "DescricaoProdutoPara"), "FRETE");
  // The parameter's unit, UN, is not copied to the line.
  EXPECT_TRUE(Valor(0, "UnidadeMedida").IsNull());
  EXPECT_EQ(Texto(0, "CfopDe"), "6353");
  EXPECT_EQ(Texto(0, "CfopPara"), "2353");
  EXPECT_EQ(Texto(0, "IcmsDe"), "90");
  // CST 90 is learned as 41 in category 5, and that replaces the parameter's 00. IPI has no
  // mapping in this category, so the parameter's 53 stands.
  EXPECT_EQ(Texto(0, "IcmsPara"), "41");  // the mapping overrides the parameter's CST
  EXPECT_EQ(Texto(0, "IpiPara"), "53");
  EXPECT_EQ(Texto(0, "CofinsPara"), "50");
  EXPECT_DOUBLE_EQ(Numero(0, "AliquotaIcms"), 12);
  EXPECT_DOUBLE_EQ(Numero(0, "AliquotaPis"), 1.65);
  EXPECT_DOUBLE_EQ(Numero(0, "AliquotaCofins"), 7.6);
  // With a parameter the document's ICMS base of 800 is not copied, unlike in the next test, where
  // the same file is read without one.
  EXPECT_TRUE(Valor(0, "BaseCalculoIcms").IsNull());
  EXPECT_DOUBLE_EQ(Numero(0, "ValorFrete"), 0);
}

TEST_F(MapeamentoCategoria, CteWithoutParameterTakesTheDocumentsIcms90) {
  auto& tela = Mapeia("cte_icms90.xml", "CTE", "1");
  ASSERT_EQ(tela.RxMemoryData.RecordCount(), 1);
  // Category 1 has neither a freight parameter nor a mapping for CFOP 6353, so product, quantity
  // and entry CFOP stay empty for the clerk.
  EXPECT_TRUE(Valor(0, "ProdutoPara").IsNull());
  EXPECT_TRUE(Valor(0, "ProdutoQtde").IsNull());
  EXPECT_EQ(Texto(0, "CfopDe"), "6353");
  EXPECT_TRUE(Valor(0, "CfopPara").IsNull());
  EXPECT_EQ(Texto(0, "IcmsDe"), "90");
  EXPECT_DOUBLE_EQ(Numero(0, "AliquotaIcms"), 12);
  EXPECT_DOUBLE_EQ(Numero(0, "BaseCalculoIcms"), 800);
  // 12 % of the base of 800.
  EXPECT_DOUBLE_EQ(Numero(0, "ValorIcms"), 96);
  EXPECT_DOUBLE_EQ(Numero(0, "AliquotaIcmsST"), 20);
  EXPECT_DOUBLE_EQ(Numero(0, "BaseCalculoIcmsST"), 800);
  EXPECT_DOUBLE_EQ(Numero(0, "ValorIcmsST"), 4.5);
  // The IPI and PIS/COFINS figures are written as zeros, not left null, while the PIS/COFINS code
  // below does stay null.
  for (const char* zero : {"AliquotaIPI", "BaseCalculoIPI", "ValorIPI", "AliquotaPis", "ValorPIS", "ValorCofins"}) {
    EXPECT_FALSE(Valor(0, zero).IsNull()) << zero;
    EXPECT_DOUBLE_EQ(Numero(0, zero), 0) << zero;
  }
  EXPECT_TRUE(Valor(0, "CofinsDe").IsNull());
  EXPECT_EQ(tela.CstIPI, "053");
}

}  // namespace
}  // namespace korva::test
