// The import screen's mapping grid on its own side: the lookups behind the button columns, the
// CFOP rule and check, the checks of the tax situations with the rates they bring, the ICMS base
// reduction, the titles' supplier search and the advance-title dialog.
#include "xml_import_fixture.h"

#include <vector>

#include "frame/print_forms/preview.h"
#include "frame/search/pesquisa_global5.h"
#include "platform/ui/db_grid.h"
#include "purchasing/xml_import/f_nota_entrada_de_para_v2.h"
#include "purchasing/xml_import/f_nota_entrada_detalhe_titulo_adiantamento_v3.h"
#include "purchasing/xml_import/relatorio_divergencia_xml.h"

namespace korva::test {
namespace {

using purchasing::ImportacaoSemTela;
using purchasing::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
using purchasing::TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3;

// The tests here share two starting points: Linha gives a loaded screen with one unposted grid
// row, and Pesquisa prepares the search dialog that a button or key will open. A test that stores
// into cells works on the row as Linha leaves it; a test that runs buttons posts it first, so that
// it can check that the handler itself returns the grid to browse.
class GradePesquisa : public XmlImportFixture {
 protected:
  // The three PIS/Cofins situations differ on purpose. 50 has a non-cumulative and a cumulative
  // PIS rate but only a cumulative Cofins rate, 51 has tax type 1 and no rates, and 70 has tax
  // type 2 and no rates. The three CFOPs cover one family each, so a CFOP of another number with
  // the right first digit, such as 2999, counts as unregistered.
  GradePesquisa() {
    for (const char* sql : {
             "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
             "VALUES (1102, 'Compra no estado', 'E', 'DE')",
             "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
             "VALUES (2102, 'Compra fora do estado', 'E', 'FE')",
             "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
             "VALUES (3102, 'Importação', 'E', 'EX')",
             "INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, codigo_tipo_tributacao, operacao) "
             "VALUES ('050', 1, 'E')",
             "INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, codigo_tipo_tributacao, "
             "codigo_tipo_reducao) VALUES (70, 1, 1)",
             "INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, codigo_situacao_pis_cofins, "
             "operacao, codigo_tipo_tributacao, aliq_pis_nao_cumulativo, aliq_pis_cumulativo, aliq_cofins_cumulativo) "
             "VALUES ('50', 50, 'E', 1, 1.65, 0.65, 3)",
             "INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, codigo_situacao_pis_cofins, "
             "operacao, codigo_tipo_tributacao) VALUES ('51', 51, 'E', 1)",
             "INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, codigo_situacao_pis_cofins, "
             "operacao, codigo_tipo_tributacao) VALUES ('70', 70, 'E', 2)",
         })
      Execute(sql);
  }
  // Both are globals that outlive a test. The dialog that F_PesquisaGlobal5 points to belongs to a
  // local of the test body and is already destroyed here, so the pointer must not reach the next
  // test; a leftover ImportacaoSemTela would turn that test's message boxes into exceptions.
  ~GradePesquisa() override {
    ImportacaoSemTela = false;
    F_PesquisaGlobal5 = nullptr;
  }

  // A loaded NF-e whose grid holds one row of the document's CFOP `cfopDe`, in edit.
  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& Linha(const std::string& cfopDe = "6102") {
    auto& tela = Carrega("nfe_fornecedor.xml", "NFE");
    data::MemoryDataSet& linha = tela.RxMemoryData;
    // The document's own rows are dropped, so the row appended next is the current one and the
    // checks do not depend on what the file contains.
    linha.EmptyDataSet();
    linha.Append();
    linha.FieldByName("ProdutoDe").SetAsString("A-10");
    linha.FieldByName("CfopDe").SetAsString(cfopDe);
    // The net value and the two bases are three different numbers (95, 0 and 80), which lets a
    // test tell whether a base was filled from the net value or left alone.
    linha.FieldByName("ProdutoValorLiquido").SetAsFloat(95);
    linha.FieldByName("BaseCalculoPIS").SetAsFloat(0);
    linha.FieldByName("BaseCalculoCofins").SetAsFloat(80);
    return tela;
  }
  // The message of the error that storing `valor` into `campo` raises; "" when it is stored.
  static std::string Grava(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela, const char* campo, const std::string& valor) {
    // Storing the text triggers the field's checks at once, without a post, so a refusal surfaces
    // here as an exception. The row stays in edit, and a test can store several values one after
    // the other.
    try {
      tela.RxMemoryData.FieldByName(campo).SetAsString(valor);
      return "";
    } catch (const Exception& e) {
      return e.what();
    }
  }
  // A search dialog whose next show picks the row found by `texto` (one row is chosen at once).
  Owned<TF_PesquisaGlobal5> Pesquisa(const std::string& texto) {
    // The global gets a plain pointer while the caller receives the ownership. The result must
    // therefore be kept in a variable until the button has been run; discarding it would destroy
    // the dialog before it is shown.
    Owned<TF_PesquisaGlobal5> pesquisa = CreateForm<TF_PesquisaGlobal5>();
    F_PesquisaGlobal5 = pesquisa.get();
    // The text is captured by copy because the handler runs later, when the screen shows the
    // dialog and this function has long returned.
    driver_.OnShowModal<TF_PesquisaGlobal5>([texto](TF_PesquisaGlobal5& f) {
      f.TypeText(f.Word_Search, texto);
      f.B_Localiza->Click();
    });
    return pesquisa;
  }
};

// The first digit of the document's CFOP picks the family: 5 calls for 1, 6 for 2 and 7 for 3. The
// family is tested before the registration: 1999 is not registered either, yet for 6102 it gets
// the message about the family, while 2999 passes that test and fails as unregistered. For 1102
// the states differ, so 2102 is accepted and the registered 1102 is refused. An empty CFOP is
// stored without a check.
TEST_F(GradePesquisa, TheEntryCfopMustBeOfTheFamilyTheSuppliersCfopCallsFor) {
  const struct {
    const char* de;
    const char* para;
    const char* mensagem;
  } casos[] = {
      {"5102", "1102", ""},
      {"6102", "2102", ""},
      {"7102", "3102", ""},
      {"5102", "2102",
       " - O CFOP informado 2102 está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para "
       "utilização Dentro do Estado! Por favor, verifique!"},
      {"6102", "1999",
       " - O CFOP informado 1999 está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para "
       "utilização Fora do Estado! Por favor, verifique!"},
      {"6102", "2999", "CFOP Inválido, ou não cadastrado!"},
      // Another first digit: the supplier's state decides (SP against the company's MT).
      {"1102", "2102", ""},
      {"1102", "1102", "CFOP Inválido, ou não cadastrado!"},
      {"6102", "", ""},
  };
  // The document is loaded again for each pair, so a value stored by one case cannot influence the
  // next.
  for (const auto& caso : casos) {
    auto& tela = Linha(caso.de);
    EXPECT_EQ(Grava(tela, "CfopPara", caso.para), caso.mensagem) << caso.de << " -> " << caso.para;
  }
}

// The exception is keyed by state and entry category, so the row for MT and category 1 matches the
// company's state and the category typed into the screen.
TEST_F(GradePesquisa, InterstateTransportWithAnExceptionOfTheCategoryListsEveryEntryCfop) {
  Execute("INSERT INTO korva_mat.categoria_excecao_uf_cfop (uf, sequencial_categoria_entrada) VALUES ('MT', 1)");
  auto& tela = Linha("1102");
  tela.edt_CategoriaEntrada->SetText("1");
  // The exception is already in the table at this point and the CFOP is still refused, which shows
  // that the exception has no effect until the screen's transport flag is set as well.
  EXPECT_EQ(Grava(tela, "CfopPara", "1102"), "CFOP Inválido, ou não cadastrado!");
  tela.vPermiteTrasporteInterestadual = 1;
  EXPECT_EQ(Grava(tela, "CfopPara", "1102"), "");
  // 3102 belongs to the foreign family, which neither the document's CFOP nor the two states would
  // call for, so its acceptance proves that the family no longer limits the list.
  EXPECT_EQ(Grava(tela, "CfopPara", "3102"), "");
}

// Each of the three columns has its own table and its own message. The refused code comes first in
// each pair, and the accepted one is then stored in the same open row, so a refusal does not block
// a later correction.
TEST_F(GradePesquisa, UnknownTaxSituationsAreRefusedAndAnEmptyOnePasses) {
  auto& tela = Linha();
  EXPECT_EQ(Grava(tela, "IcmsPara", "99"), "ICMS inválido.");
  EXPECT_EQ(Grava(tela, "IcmsPara", "20"), "");
  EXPECT_EQ(Grava(tela, "IpiPara", "099"), "IPI inválido.");
  EXPECT_EQ(Grava(tela, "IpiPara", "050"), "");
  EXPECT_EQ(Grava(tela, "CofinsPara", "98"), "PIS/Cofins inválido.");
  EXPECT_EQ(Grava(tela, "CofinsPara", ""), "");
  EXPECT_EQ(tela.RxMemoryData.FieldByName("IcmsPara").AsString(), "20") << "a refused code keeps the old one";
}

// The steps build on each other in one row: 51 must leave the rates, 50 must replace them and fill
// the empty base, and 70 must clear them. Changing the order changes what each check proves.
TEST_F(GradePesquisa, APisCofinsSituationBringsItsRatesAndTheirBases) {
  auto& tela = Linha();
  data::MemoryDataSet& linha = tela.RxMemoryData;
  // 9 is a rate that none of the seeded situations has, so finding it later means the value was
  // left untouched.
  linha.FieldByName("AliquotaPis").SetAsFloat(9);
  linha.FieldByName("AliquotaCofins").SetAsFloat(9);
  ASSERT_EQ(Grava(tela, "CofinsPara", "51"), "");
  EXPECT_EQ(linha.FieldByName("AliquotaPis").AsFloat(), 9) << "a taxed situation without rates keeps the document's";
  // Situation 50 offers PIS 1.65 and 0.65, and 1.65 wins. For Cofins it has no non-cumulative
  // rate, so the cumulative 3 is taken. The PIS base goes from 0 to the net value 95, while the
  // Cofins base of 80 is kept.
  ASSERT_EQ(Grava(tela, "CofinsPara", "50"), "");
  EXPECT_DOUBLE_EQ(linha.FieldByName("AliquotaPis").AsFloat(), 1.65) << "the non-cumulative rate first";
  EXPECT_DOUBLE_EQ(linha.FieldByName("AliquotaCofins").AsFloat(), 3) << "else the cumulative one";
  EXPECT_EQ(linha.FieldByName("BaseCalculoPIS").AsFloat(), 95) << "an empty base takes the net value";
  EXPECT_EQ(linha.FieldByName("BaseCalculoCofins").AsFloat(), 80) << "a base of the document stays";
  // 51 and 70 both come without rates; the difference is the tax type. With type 1 the 9 survived,
  // with type 2 the 1.65 just stored becomes 0.
  ASSERT_EQ(Grava(tela, "CofinsPara", "70"), "");
  EXPECT_EQ(linha.FieldByName("AliquotaPis").AsFloat(), 0) << "an untaxed situation without rates has none";
  EXPECT_FALSE(tela.cxGridDBBandedTableView1->ColumnByFieldName("AliquotaPis")->Editing) << "an NF-e's rates stay";
  // Permission alone is not what is checked: the situation is stored again after the flag is set,
  // and the column is read after that store.
  tela.permiteAlterarAliqPISCOFINS = true;
  ASSERT_EQ(Grava(tela, "CofinsPara", "50"), "");
  EXPECT_TRUE(tela.cxGridDBBandedTableView1->ColumnByFieldName("AliquotaCofins")->Editing);
}

// On this document the tax type also opens and closes the rate columns, without the permission
// flag that the NF-e test needs. A closed column has its rate set to 0, so that a value the user
// can no longer edit does not remain in the row.
TEST_F(GradePesquisa, OnACTeTheRateColumnsFollowTheSituationsTaxType) {
  auto& tela = Carrega("cte_frete.xml", "CTE");
  data::MemoryDataSet& linha = tela.RxMemoryData;
  linha.EmptyDataSet();
  linha.Append();
  linha.FieldByName("AliquotaIcms").SetAsFloat(12);
  linha.FieldByName("AliquotaPis").SetAsFloat(1.65);
  TGridView* grade = tela.cxGridDBBandedTableView1;
  // Situation 0 leaves the column open and the 12 in place; 40 then closes it and clears the same
  // 12, so the zero can be put down to the change of situation.
  ASSERT_EQ(Grava(tela, "IcmsPara", "0"), "");
  EXPECT_TRUE(grade->ColumnByFieldName("AliquotaIcms")->Editing);
  EXPECT_EQ(linha.FieldByName("AliquotaIcms").AsFloat(), 12);
  ASSERT_EQ(Grava(tela, "IcmsPara", "40"), "");
  EXPECT_FALSE(grade->ColumnByFieldName("AliquotaIcms")->Editing);
  EXPECT_EQ(linha.FieldByName("AliquotaIcms").AsFloat(), 0);
  // The one CofinsPara code governs both taxes: it closes the Cofins column and also clears the
  // PIS rate of 1.65. Going on to 51 opens the PIS column again, so the closing is not final.
  ASSERT_EQ(Grava(tela, "CofinsPara", "70"), "");
  EXPECT_FALSE(grade->ColumnByFieldName("AliquotaCofins")->Editing);
  EXPECT_EQ(linha.FieldByName("AliquotaPis").AsFloat(), 0);
  ASSERT_EQ(Grava(tela, "CofinsPara", "51"), "");
  EXPECT_TRUE(grade->ColumnByFieldName("AliquotaPis")->Editing);
}

// The rule looks at the posted ICMS code of the row and not at the percentage, which is why the
// same 10 is offered in each call and only the situation changes.
TEST_F(GradePesquisa, AReductionIsTypedOnlyForTheSituations020And070) {
  auto& tela = Linha();
  tela.RxMemoryData.Post();
  ImportacaoSemTela = true;
  TGridView* grade = tela.cxGridDBBandedTableView1;
  TGridColumn* reducao = grade->ColumnByFieldName("ReducaoIcms");
  // Puts the situation into the row, posts it and then calls the column's validation directly, as
  // if 10 had been typed. It returns the text of the refusal, or an empty string when the
  // percentage is accepted.
  const auto digita = [&](const std::string& icms) -> std::string {
    tela.RxMemoryData.Edit();
    tela.RxMemoryData.FieldByName("IcmsPara").SetAsString(icms);
    tela.RxMemoryData.Post();
    try {
      Variant valor("10");
      std::string erro;
      bool falha = false;
      // The handler also takes an error text and a failure flag, but the refusals tested here
      // arrive as exceptions, so the two variables are passed along and not read.
      reducao->Properties.OnValidate(reducao, valor, erro, falha);
      return "";
    } catch (const Exception& e) {
      return e.what();
    }
  };
  // An empty situation has a message of its own, apart from the one for a situation that does not
  // allow a reduction, such as 0.
  EXPECT_EQ(digita(""), "Para informar uma % Redução é necessário informar o ICMS. Por Favor, Verifique!");
  EXPECT_EQ(digita("0"), "Não é possível informar o % Redução para o ICMS Informado. Por Favor, Verifique!");
  EXPECT_EQ(digita("20"), "") << "a situation learned as a number is the three-digit code";
  EXPECT_EQ(digita("070"), "");
  // From here the same refusal must go through the message box, so the box is announced to the
  // driver before the validation runs. An exception still follows it, and its wording is not
  // compared.
  ImportacaoSemTela = false;
  driver_.ExpectMessage("Não é possível informar o % Redução para o ICMS Informado. Por Favor, Verifique!", mrOk);
  EXPECT_FALSE(digita("0").empty()) << "on screen: the message, then the edit is dropped";
  // The 10 did not reach the field, and the focus moved to the column that has to be corrected
  // first.
  EXPECT_TRUE(tela.RxMemoryData.FieldByName("ReducaoIcms").IsNull());
  EXPECT_EQ(grade->FocusedColumn(), grade->ColumnByFieldName("IcmsPara"));
}

// The buttons get a posted row and must open the edit, store the code and post again by
// themselves. The second part shows the automatic tax rules taking precedence: with them on, the
// button stops with a silent abort.
TEST_F(GradePesquisa, ATaxButtonStoresAndPostsTheChosenCodeUnlessTheRulesDecide) {
  auto& tela = Linha();
  tela.RxMemoryData.Post();
  // The text matches the name of 2102, the one seeded CFOP of the family that 6102 calls for.
  auto pesquisa = Pesquisa("fora");
  tela.cxGrid1DBBandedTableView1Column8PropertiesButtonClick(tela.cxGridDBBandedTableView1, 0);
  EXPECT_EQ(tela.RxMemoryData.FieldByName("CfopPara").AsString(), "2102") << "kind 1 lists the family of 6102";
  EXPECT_EQ(tela.RxMemoryData.State(), data::dsBrowse);

  tela.vImpostoEntradaAutomatico = true;
  EXPECT_THROW(tela.cxGrid1DBBandedTableView1Column10PropertiesButtonClick(tela.cxGridDBBandedTableView1, 0), EAbort);
  // The flag is switched off again because the F3 search below goes through a tax column too and
  // would otherwise stop in the same way.
  tela.vImpostoEntradaAutomatico = false;
  // F3 in a cell runs the focused column's button.
  tela.cxGridDBBandedTableView1->SetFocusedColumn(tela.cxGridDBBandedTableView1->ColumnByFieldName("IpiPara"));
  // The seeded situation has no description, and the dialog picks its row by text, so one is added
  // before the search.
  Execute("UPDATE korva_fis.situacao_tributaria_ipi SET descricao = 'Entrada com crédito'");
  const auto pesquisa_credito = Pesquisa("crédito");
  Word f3 = VK_F3;
  tela.cxGrid1DBBandedTableView1EditKeyDown(tela.cxGridDBBandedTableView1, f3, {});
  EXPECT_EQ(tela.RxMemoryData.FieldByName("IpiPara").AsString(), "050");
}

// One row goes through the three searches in the order a user would take: first the material, then
// the unit and the warehouse, both of which depend on the material chosen before.
TEST_F(GradePesquisa, TheMaterialButtonsListWhatTheRowsMaterialAllows) {
  Execute("UPDATE korva_mat.material SET codigo_unidade_medida = 'KG', codigo_produto_importacao = 'SAL-25' "
          "WHERE codigo_material = 77");
  Execute("INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('KG', 'Quilo')");
  Execute("INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('SC', 'Saco')");
  // CX is a registered unit for which material 77 has no conversion; SC has one, with the factor
  // 25 that must end up in the row.
  Execute("INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('CX', 'Caixa')");
  Execute("INSERT INTO korva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator_conversao) "
          "VALUES (77, 'SC', 25)");
  Execute("INSERT INTO korva_mat.almoxarifado (id_almoxarifado, codigo_almoxarifado, nome, codigo_empresa) "
          "VALUES (3, 3, 'Insumos', 1)");
  Execute("INSERT INTO korva_mat.almoxarifado (id_almoxarifado, codigo_almoxarifado, nome, codigo_empresa) "
          "VALUES (4, 4, 'Outros', 1)");
  // Both warehouses belong to company 1, but at first only 3 has a stock record for the material,
  // so 3 is the one the row receives without a search.
  Execute("INSERT INTO korva_mat.estoque (codigo_almoxarifado, codigo_material) VALUES (3, 77)");
  auto& tela = Linha();
  tela.RxMemoryData.FieldByName("UnidadeMedida").SetAsString("SC");
  tela.RxMemoryData.Post();
  const auto pesquisa_sal = Pesquisa("Sal");
  tela.cxGrid1DBBandedTableView1Column2PropertiesButtonClick(tela.cxGridDBBandedTableView1, 0);
  data::MemoryDataSet& linha = tela.RxMemoryData;
  EXPECT_EQ(linha.FieldByName("ProdutoPara").AsString(), "77");
  EXPECT_EQ(linha.FieldByName("DescricaoProdutoPara").AsString(), "Sal");
  EXPECT_EQ(linha.State(), data::dsBrowse);

  const auto pesquisa_saco = Pesquisa("Saco");
  tela.cxGrid1DBBandedTableView1UnidadeMaterialPropertiesButtonClick(tela.cxGridDBBandedTableView1, 0);
  EXPECT_EQ(linha.FieldByName("UnidadeMaterial").AsString(), "SC");
  EXPECT_EQ(linha.FieldByName("FatorConversao").AsFloat(), 25);
  EXPECT_EQ(linha.FieldByName("CodigoAlmoxarifado").AsFloat(), 3) << "the company's warehouse holding it";
  // The second stock record makes 4 a warehouse of this material too. The row already holds 3, so
  // the 4 checked afterwards must come from the search.
  Execute("INSERT INTO korva_mat.estoque (codigo_almoxarifado, codigo_material) VALUES (4, 77)");
  const auto pesquisa_outros = Pesquisa("Outros");
  tela.cxGrid1DBBandedTableView1CodigoAlmoxarifadoPropertiesButtonClick(tela.cxGridDBBandedTableView1, 0);
  EXPECT_EQ(linha.FieldByName("CodigoAlmoxarifado").AsFloat(), 4);
}

// The order is known to the screen just by its year/number text in the memo. The result is a list
// in which material 78 appears twice, once with its order and once among the plain materials.
TEST_F(GradePesquisa, WithListedOrdersTheMaterialSearchOffersTheOrdersMaterialsFirst) {
  for (const char* sql : {
           "INSERT INTO korva_mat.material (codigo_material, nome) VALUES (78, 'Pimenta')",
           "INSERT INTO korva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, codigo_empresa, codigo_fornecedor) "
           "VALUES (2024, 15, 1, 500)",
           "INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material) "
           "VALUES (1, 2024, 15, 78)",
       })
    Execute(sql);
  auto& tela = Linha();
  tela.RxMemoryData.Post();
  tela.Memo_OrdemCompra->Lines.Add("2024/15");
  Owned<TF_PesquisaGlobal5> pesquisa = CreateForm<TF_PesquisaGlobal5>();
  F_PesquisaGlobal5 = pesquisa.get();
  std::vector<std::string> linhas;
  // This handler is written out instead of using Pesquisa because the test needs to read the rows
  // offered and then leave without choosing. Each row is noted as code:order, so a material
  // without an order ends in a bare colon.
  driver_.OnShowModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& f) {
    for (f.Query.First(); !f.Query.Eof(); f.Query.Next())
      linhas.push_back(f.Query.Fields(0).AsString() + ":" + f.Query.Fields(1).AsString());
    f.B_Cancela->Click();
  });
  EXPECT_EQ(tela.pesquisaCampoGrid(0), "") << "a cancelled search gives nothing";
  EXPECT_EQ(linhas, (std::vector<std::string>{"78:2024/15", "77:", "78:"}));
}

// F3 acts on the focused column, so the supplier column has to be focused before the key is sent.
// The name is not part of the search result checked alone: the same choice must fill both the code
// 600 and RazaoSocial.
TEST_F(GradePesquisa, TheTitlesSupplierSearchBringsTheSupplierAndItsName) {
  auto& tela = Linha();
  tela.RxMemoryData.Post();
  data::MemoryDataSet& titulos = tela.RxMTitulos;
  ASSERT_FALSE(titulos.IsEmpty());
  const auto pesquisa_rapidos = Pesquisa("Rápidos");
  tela.cxGrid2DBTableView1->SetFocusedColumn(tela.cxGrid2DBTableView1->ColumnByFieldName("Fornecedor"));
  Word f3 = VK_F3;
  tela.cxGrid2DBTableView1KeyDown(tela.cxGrid2DBTableView1, f3, {});
  EXPECT_EQ(titulos.FieldByName("Fornecedor").AsFloat(), 600);
  EXPECT_EQ(titulos.FieldByName("RazaoSocial").AsString(), "Transportes Rápidos Ltda");
}

// The new title starts with the number 0 and the document's supplier 600, and becomes the current
// row. The delete entry then removes that row, which brings the count back to where it was.
TEST_F(GradePesquisa, TheTitlesContextMenuAddsAndDeletesACTesTitles) {
  auto& tela = Carrega("cte_frete.xml", "CTE");
  data::MemoryDataSet& titulos = tela.RxMTitulos;
  const int antes = titulos.RecordCount();
  tela.Adiciona1->Click();
  ASSERT_EQ(titulos.RecordCount(), antes + 1);
  EXPECT_EQ(titulos.FieldByName("NumeroDuplicata").AsString(), "0");
  EXPECT_EQ(titulos.FieldByName("Fornecedor").AsFloat(), 600);
  EXPECT_EQ(tela.cxGrid2DBTableView1->FocusedColumn(), tela.cxGrid2DBTableView1->ColumnByFieldName("Fornecedor"))
      << "the new row waits for its supplier";
  EXPECT_EQ(tela.cxGrid2DBTableView1->PopupMenu, tela.PopupMenu2);
  tela.Exclui1->Click();
  EXPECT_EQ(titulos.RecordCount(), antes);
}

// Of the three divergences one is of yesterday and one of company 2, which leaves HOJE. Company 2
// is registered too, so its row is left out because of the company asked for and not because its
// name cannot be found.
TEST_F(GradePesquisa, TheDivergenceReportListsTodaysDivergencesOfTheCompanyOnBothGenerations) {
  for (const char* sql : {
           "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, uf) VALUES (2, 'Outra', 'SP')",
           "INSERT INTO korva_mat.divergencias_sefaz VALUES (539, 'Duplicidade de NF-e')",
           "INSERT INTO korva_mat.divergencia_xml VALUES (SYSDATE, 'ANA', 'HOJE', 1, 539)",
           "INSERT INTO korva_mat.divergencia_xml VALUES (SYSDATE - 1, 'ANA', 'ONTEM', 1, 539)",
           "INSERT INTO korva_mat.divergencia_xml VALUES (SYSDATE, 'ANA', 'OUTRA', 2, 539)",
       })
    Execute(sql);
  int mostrados = 0;
  // The same handler answers the three previews of this test: the report printed directly, the
  // screen's menu entry and the command of the V2 form. It closes each one, as an open preview
  // would hold up the test.
  driver_.OnShowModal<TF_Preview>([&](TF_Preview& f) {
    ++mostrados;
    f.B_Sair->Click();
  });
  purchasing::TRelatorioDivergenciaXml relatorio(purchasing::ColunaUsuarioDivergencia::Ultima);
  relatorio.Imprime(ApplicationOwner(), 1);
  ASSERT_EQ(relatorio.Q_Divergencia.RecordCount(), 1);
  EXPECT_EQ(relatorio.Q_Divergencia.FieldByName("CHAVE_NFE").AsString(), "HOJE");
  EXPECT_EQ(relatorio.Q_Divergencia.FieldByName("DESCRICAO_SEFAZ").AsString(), "Duplicidade de NF-e");
  EXPECT_EQ(relatorio.Q_Divergencia.FieldByName("RAZAO_SOCIAL").AsString(), "Korva Carnes");
  // The event is run by hand so that the label can be read afterwards; its caption carries the
  // user of the database session, not the one recorded with the divergence.
  relatorio.ppRDivergenciaBeforePrint();
  EXPECT_EQ(relatorio.ppRDivergencia.FindElement("ppLabelUsuario")->Caption,
            "Usuário: " + Scalar("SELECT USER FROM DUAL").AsString());

  auto& tela = Linha();
  tela.RxMemoryData.Post();
  tela.Novo1->Click();
  Owned<purchasing::TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo> v2 =
      CreateForm<purchasing::TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>();
  // This form is created without loading a document, so the company the report is limited to has
  // to be set by the test.
  v2->CodigoEmpresa = 1;
  v2->B_NovoClick(v2->B_Novo);
  EXPECT_EQ(mostrados, 3) << "the Insert key's menu entry and the second generation's command preview it";
}

// Advances are added from a dialog over the screen's own query, so these tests prepare both: the
// query reopened for the supplier, and the rows selected in the dialog's grid. The due dates rise
// from 71 to 73, in the order in which the tests number the rows.
class AdiantamentosV3 : public GradePesquisa {
 protected:
  AdiantamentosV3() {
    // Three open advances of supplier 500: two settled (600 and 500) and one not (300).
    for (const char* sql : {
             "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, origem, "
             "numero_titulo, valor, data_vencimento, data_baixa, situacao_aprovacao) VALUES (71, 1, 500, 'A', 'AD-71', "
             "600, TO_DATE('01/03/2024', 'DD/MM/YYYY'), TO_DATE('02/03/2024', 'DD/MM/YYYY'), 'A')",
             "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, origem, "
             "numero_titulo, valor, data_vencimento, data_baixa) VALUES (72, 1, 500, 'A', 'AD-72', 500, "
             "TO_DATE('05/03/2024', 'DD/MM/YYYY'), TO_DATE('06/03/2024', 'DD/MM/YYYY'))",
             "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, origem, "
             "numero_titulo, valor, data_vencimento) VALUES (73, 1, 500, 'A', 'AD-73', 300, "
             "TO_DATE('09/03/2024', 'DD/MM/YYYY'))",
         })
      Execute(sql);
  }
  // The dialog over the screen's advance list, with the rows `marcadas` (1 is the first) selected.
  Owned<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3> Dialogo(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela,
                                                              double total, std::initializer_list<int> marcadas) {
    auto dialogo = CreateForm<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3>(tela);
    dialogo->rVALOR_TOTAL = total;
    // The query is closed before its parameters change and opened again afterwards, so the list
    // reflects them. This has to happen before the rows are selected, because the selection goes
    // by row position.
    tela.Q_Titulo_Adiantamento.Close();
    tela.Q_Titulo_Adiantamento.ParamByName("CGC_FORNECEDOR").SetAsString("11222333000144");
    tela.Q_Titulo_Adiantamento.ParamByName("CODIGO_EMPRESA").SetAsFloat(1);
    tela.Q_Titulo_Adiantamento.Open();
    // Ctrl keeps the rows already selected when another is clicked. The tests count rows from 1
    // and the grid from 0, hence the subtraction.
    for (int linha : marcadas) dialogo->DBGrid1->ClickCell(linha - 1, 0, TShiftState{ssCtrl});
    return dialogo;
  }
  int Adiantamentos(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela) {
    int n = 0;
    // The flag is 1 for an advance, so adding it up over the screen's titles counts them.
    for (const TituloLido& t : Titulos()) n += t.adiantamento;
    (void)tela;
    return n;
  }
};

TEST_F(AdiantamentosV3, SeveralAdvancesMustFitTheDocumentTotal) {
  // The question is answered with No, and queued before the document is loaded, so no advance gets
  // into the titles before the dialog is used and the counts below start at 0.
  driver_.ExpectMessageContaining("Foram localizados adiantamentos", mrNo);
  auto& tela = Linha();
  tela.RxMemoryData.Post();
  // 600 and 500 make 1,100, more than the total of 1,000, so the whole selection is refused and
  // not even the first advance is added.
  auto dialogo = Dialogo(tela, 1000, {1, 2});
  driver_.ExpectMessage(
      "Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total da nota!", mrOk);
  EXPECT_THROW(dialogo->btnAdicionaVencimentoClick(dialogo->btnAdicionaVencimento), EAbort);
  EXPECT_EQ(Adiantamentos(tela), 0);

  // A single advance above the total is treated differently from several: the 600 is cut to 550
  // and added. Its approval comes from AD-71, the one advance seeded with an approval status.
  auto sozinho = Dialogo(tela, 550, {1});
  sozinho->btnAdicionaVencimentoClick(sozinho->btnAdicionaVencimento);
  ASSERT_EQ(Adiantamentos(tela), 1);
  const TituloLido ultimo = Titulos().back();
  EXPECT_EQ(ultimo.numero, "AD-71");
  EXPECT_EQ(ultimo.valor.AsDouble(), 550) << "no more than the document total";
  EXPECT_EQ(ultimo.aprovado, 1);
  EXPECT_EQ(ultimo.sequencial, 71);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_mat.vencimentos_nota").AsInteger(), 0) << "nothing is written";
  EXPECT_EQ(tela.Q_Titulo_Adiantamento.RecordCount(), 2) << "the added advance leaves the list";
}

TEST_F(AdiantamentosV3, AnUnsettledAdvanceStopsTheAdditionNamingItsNumber) {
  driver_.ExpectMessageContaining("Foram localizados adiantamentos", mrNo);
  auto& tela = Linha();
  tela.RxMemoryData.Post();
  auto vazio = Dialogo(tela, 2000, {});
  driver_.ExpectMessage("ATENÇÃO: É necessário selecionar o(s) Titulo(s) !", mrOk);
  EXPECT_THROW(vazio->btnAdicionaVencimentoClick(vazio->btnAdicionaVencimento), EAbort);

  // Rows 2 and 3 are AD-72, settled, and AD-73, without a settlement date. Their 800 fits into
  // 2,000, so the stop cannot come from the total. The rows are handled one by one and nothing is
  // taken back, which is why AD-72 remains among the titles.
  auto dialogo = Dialogo(tela, 2000, {2, 3});
  driver_.ExpectMessage(
      "O adiantamento não está liquidado! Efetue a liquidação deste título (AD-73) para poder inclui-lo nos "
      "Vencimentos desta Nota!",
      mrOk);
  EXPECT_THROW(dialogo->btnAdicionaVencimentoClick(dialogo->btnAdicionaVencimento), EAbort);
  EXPECT_EQ(Adiantamentos(tela), 1) << "the settled advance before it stays";
}

}  // namespace
}  // namespace korva::test
