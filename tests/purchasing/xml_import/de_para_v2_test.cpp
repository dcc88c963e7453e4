// The second-generation XML import screen: the mapping lookup from the learned mappings, the
// checks of the mapping grid (CFOP direction and list, tax codes), the rate columns of a CT-e,
// the conversion factor, the checks of the save before its transaction, and the notice of
// missing entry-tax rules.
#include "xml_import_fixture.h"

#include <functional>

#include "frame/search/pesquisa_global.h"
#include "platform/base/text.h"
#include "frame/search/pesquisa_global5.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"
#include "purchasing/xml_import/de_para_v3_itens.h"
#include "purchasing/xml_import/f_msg_regra_nao_localizada.h"
#include "purchasing/xml_import/f_nota_entrada_de_para_v2.h"
#include "support/dialog_lock_watch.h"

namespace korva::test {
namespace {

using purchasing::TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo;

// Two items of the meat plant: salt (supplier code A-10, CFOP 6102, ICMS 00, IPI 50, PIS 50 and
// COFINS 01) and an unknown code Z-99 inside the state (CFOP 5102).
constexpr const char* kNFe = R"(<?xml version="1.0" encoding="UTF-8"?>
<nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao="3.10">
  <NFe>
    <infNFe Id="NFe35150311222333000144550010000123481123456781" versao="3.10">
      <ide><mod>55</mod><serie>1</serie><nNF>12348</nNF><dhEmi>2024-03-05T09:30:00-03:00</dhEmi></ide>
      <emit><CNPJ>11222333000144</CNPJ></emit>
      <dest><CNPJ>99888777000166</CNPJ></dest>
      <det nItem="1">
        <prod><cProd>A-10</cProd><xProd>Sal</xProd><CFOP>6102</CFOP><uCom>SC</uCom><qCom>2.5</qCom>
          <vUnCom>40.00</vUnCom><vProd>100.00</vProd><vFrete>7.00</vFrete><vDesc>10.00</vDesc><vOutro>5.00</vOutro></prod>
        <imposto>
          <ICMS><ICMS00><orig>0</orig><CST>00</CST><vBC>95.00</vBC><pICMS>12.00</pICMS><vICMS>11.40</vICMS></ICMS00></ICMS>
          <IPI><IPITrib><CST>50</CST><vBC>95.00</vBC><pIPI>5.00</pIPI><vIPI>4.75</vIPI></IPITrib></IPI>
          <PIS><PISAliq><CST>50</CST><vBC>95.00</vBC><pPIS>1.65</pPIS><vPIS>1.57</vPIS></PISAliq></PIS>
          <COFINS><COFINSAliq><CST>01</CST><vBC>95.00</vBC><pCOFINS>7.60</pCOFINS><vCOFINS>7.22</vCOFINS></COFINSAliq></COFINS>
        </imposto>
      </det>
      <det nItem="2">
        <prod><cProd>Z-99</cProd><xProd>Caixa</xProd><CFOP>5102</CFOP><uCom>UN</uCom><qCom>1</qCom>
          <vUnCom>10.00</vUnCom><vProd>10.00</vProd></prod>
        <imposto><ICMS><ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102></ICMS></imposto>
      </det>
      <total><ICMSTot><vProd>110.00</vProd><vNF>109.75</vNF></ICMSTot></total>
      <cobr><dup><nDup>001</nDup><dVenc>2024-04-04</dVenc><vDup>109.75</vDup></dup></cobr>
    </infNFe>
  </NFe>
</nfeProc>
)";

// Base fixture of the V2 mapping screen. It seeds what category 1 has already learned, and
// CarregaV2 and ComCategoria then take the screen through the steps a user would: read the
// document, type the entry date, leave the category field. Leaving the category is what fills
// RxMemoryData and RxMTitulos, so a test that needs rows must get that far. The saving fixtures
// below build on this one.
class DeParaV2 : public XmlImportFixture {
 protected:
  // The seed covers A-10 completely and Z-99 not at all. A-10 has a material with 1 SC = 12 KG, a
  // supplier link, and a mapping for CFOP, ICMS, IPI and COFINS. Z-99 has no supplier link and its
  // CFOP 5102 no mapping, so its row shows what stays empty. The natures differ in
  // `tipo_natureza`, FE for 2102 and DE for 1102, which the direction tests depend on.
  DeParaV2() {
    Execute("INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('SC', 'Saco')");
    Execute("INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida) VALUES (7001, 'Sal', 'KG')");
    Execute("INSERT INTO korva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator_conversao) "
            "VALUES (7001, 'SC', 12)");
    Execute("INSERT INTO korva_mat.material_fornecedor (sequencial_material_fornecedor, codigo_fornecedor, "
            "codigo_material_fornecedor, codigo_material) VALUES (1, 500, 'A-10', 7001)");
    Execute("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
            "VALUES (2102, 'Compra fora do estado', 'E', 'FE')");
    Execute("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
            "VALUES (1102, 'Compra no estado', 'E', 'DE')");
    Execute("INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, codigo_tipo_tributacao, operacao) "
            "VALUES ('049', 1, 'E')");
    Execute("INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, operacao, "
            "codigo_situacao_pis_cofins, codigo_tipo_tributacao) VALUES ('50', 'E', 50, 1)");
    Execute("INSERT INTO korva_mat.depara_natureza_operacao VALUES (1, 1, '6102', 2102)");
    Execute("INSERT INTO korva_mat.depara_situacao_tributaria VALUES (1, 1, '000', 0)");
    Execute("INSERT INTO korva_mat.depara_situacao_tributaria_ipi VALUES (1, 1, '050', '049')");
    // The key is the document's COFINS code 01, not its PIS code 50. The two codes differ in the
    // test document so that a lookup by the wrong one finds nothing.
    Execute("INSERT INTO korva_mat.depara_st_pis_cofins VALUES (1, 1, '01', 50)");
  }
  ~DeParaV2() override {
    telaV2_.reset();
    // The flag is shared by the whole program, not held by the form. Left true, it would make the
    // next test raise messages where it expects dialogs.
    purchasing::ImportacaoSemTela = false;
  }

  // `semTela`: driven without being shown, as the unattended callers set it after creating it.
  TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo& CarregaV2(const std::string& xml, const std::string& especie,
                                                      bool semTela = false) {
    // Assigning a new form destroys the one held before, so references from an earlier call end
    // here. The company, its state and the document kind are filled in before ExecutaWS and
    // CarregaDadosNotaFiscal run, in that order. No row exists when this returns, because the
    // category has not been left yet.
    telaV2_ = CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>();
    purchasing::ImportacaoSemTela = semTela;
    telaV2_->CodigoEmpresa = 1;
    telaV2_->UfEmpresa = "MT";
    telaV2_->nEspecie = especie;
    telaV2_->XMLDocument1->XML.Add(xml);
    telaV2_->ExecutaWS(especie);
    telaV2_->CarregaDadosNotaFiscal();
    return *telaV2_;
  }
  TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo& ComCategoria(bool semTela = false) {
    auto& tela = CarregaV2(kNFe, "NFE", semTela);
    // The date goes in before the category because leaving the category decides whether the
    // automatic entry taxes apply, and that decision compares this date with the configured start.
    // The tests' today is 15/03/2024: this date passes the save, while 16/03/2024 is refused as
    // later.
    tela.edt_Data->SetText("15/03/2024");
    tela.edt_CategoriaEntrada->SetText("1");
    // Setting the text does not load anything; the exit handler does, so it is called by hand.
    tela.edt_CategoriaEntradaExit(tela.edt_CategoriaEntrada);
    return tela;
  }
  // The grid row of a supplier code.
  data::MemoryDataSet& Linha(const std::string& codigo) {
    // This returns the screen's one dataset moved to the row, not a copy of the row. Two
    // references from two calls are the same object: after Linha("Z-99"), a variable obtained for
    // A-10 reads the Z-99 row as well. Finish reading or post one row before asking for the next.
    data::MemoryDataSet& linhas = telaV2_->RxMemoryData;
    // The check is not fatal. When the code is missing, the test goes on with whatever row the
    // cursor is on, so look at this failure first if several follow it.
    EXPECT_TRUE(linhas.Locate("ProdutoDe", Variant(codigo))) << codigo;
    return linhas;
  }

  // The test owns the form until a save succeeds. The screen then frees itself, so such a test has
  // to release this pointer, or the form would be destroyed twice.
  Owned<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo> telaV2_;
};

// Reads back each learned mapping on A-10 and the gaps on Z-99. All of the A-10 checks come before
// Linha("Z-99") because that call moves the shared cursor.
TEST_F(DeParaV2, TheLookupMapsTheLearnedCodesAndLeavesTheUnknownProductEmpty) {
  auto& tela = ComCategoria();
  EXPECT_EQ(tela.RxMemoryData.RecordCount(), 2);
  data::MemoryDataSet& sal = Linha("A-10");
  EXPECT_EQ(sal.FieldByName("ProdutoPara").AsString(), "7001");
  EXPECT_EQ(sal.FieldByName("DescricaoProdutoPara").AsString(), "Sal");
  // 100.00 of goods, less 10.00 of discount, plus 5.00 of other expenses, gives 95.00. With the
  // 7.00 of freight it would be 102.00.
  EXPECT_DOUBLE_EQ(sal.FieldByName("ProdutoValorLiquido").AsFloat(), 95.0) << "freight is not added";
  EXPECT_EQ(sal.FieldByName("CfopPara").AsString(), "2102");
  // The origin digit 0 is put in front of CST 00, giving the three digits under which the mapping
  // was learned. The target code, on the next line, comes back as the number 0 without padding.
  EXPECT_EQ(sal.FieldByName("IcmsDe").AsString(), "000");
  EXPECT_EQ(sal.FieldByName("IcmsPara").AsString(), "0");
  EXPECT_EQ(sal.FieldByName("IpiPara").AsString(), "049");
  EXPECT_EQ(sal.FieldByName("CofinsDe").AsString(), "50") << "the column shows the PIS code";
  EXPECT_EQ(sal.FieldByName("CofinsPara").AsString(), "50") << "mapped by the COFINS code 01";
  EXPECT_EQ(sal.FieldByName("UnidadeMaterial").AsString(), "SC");
  EXPECT_DOUBLE_EQ(sal.FieldByName("QuantidadeConvertida").AsFloat(), 30.0) << "2.5 sacks of 12";
  EXPECT_DOUBLE_EQ(sal.FieldByName("QuantidadeCompra").AsFloat(), 2.5);
  data::MemoryDataSet& caixa = Linha("Z-99");
  EXPECT_TRUE(caixa.FieldByName("ProdutoPara").AsString().empty());
  // The CSOSN of a Simples Nacional item already has three digits and is shown without the origin
  // digit.
  EXPECT_EQ(caixa.FieldByName("IcmsDe").AsString(), "102");
  EXPECT_TRUE(caixa.FieldByName("CfopPara").AsString().empty());
  EXPECT_FALSE(tela.btnVisualizaRegrasImpostos->Visible);
}

// A learned material that is blocked now is told and left out of its row; the lookup goes on
// with the row's codes and with the next items.
TEST_F(DeParaV2, ABlockedLearnedMaterialIsToldAndTheLookupGoesOnWithTheNextItems) {
  Execute("UPDATE korva_mat.material SET situacao = 'B' WHERE codigo_material = 7001");
  Execute("INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida) VALUES (7002, 'Caixa', 'UN')");
  Execute("INSERT INTO korva_mat.material_fornecedor (sequencial_material_fornecedor, codigo_fornecedor, "
          "codigo_material_fornecedor, codigo_material) VALUES (2, 500, 'Z-99', 7002)");
  // The dialog appears inside ComCategoria, when the category is left, so it has to be scripted
  // before that call. Z-99 was linked to 7002 above to prove that the second item is still mapped
  // after the message for the first.
  driver_.ExpectMessage(" - Material não existe ou está bloqueado!", mrOk);
  auto& tela = ComCategoria();
  EXPECT_EQ(tela.RxMemoryData.RecordCount(), 2);
  data::MemoryDataSet& sal = Linha("A-10");
  EXPECT_TRUE(sal.FieldByName("ProdutoPara").AsString().empty());
  EXPECT_TRUE(sal.FieldByName("DescricaoProdutoPara").AsString().empty());
  EXPECT_EQ(sal.FieldByName("CfopPara").AsString(), "2102");
  data::MemoryDataSet& caixa = Linha("Z-99");
  EXPECT_EQ(caixa.FieldByName("ProdutoPara").AsString(), "7002");
  EXPECT_EQ(caixa.FieldByName("DescricaoProdutoPara").AsString(), "Caixa");
}

// Leaving the field again with the same category must not run the load a second time. If the items
// were appended again, the count would be 4 instead of 2.
TEST_F(DeParaV2, ACategoryTypedASecondTimeDoesNotReloadTheItems) {
  auto& tela = ComCategoria();
  tela.edt_CategoriaEntrada->SetText("1");
  tela.edt_CategoriaEntradaExit(tela.edt_CategoriaEntrada);
  EXPECT_EQ(tela.RxMemoryData.RecordCount(), 2);
}

// The message is shown first and the handler then stops with EAbort. `old_Categoria` stays 0
// instead of taking 77, so the refused category is not kept as the current one.
TEST_F(DeParaV2, AnUnknownCategoryIsToldAndNothingIsLoaded) {
  auto& tela = CarregaV2(kNFe, "NFE");
  driver_.ExpectMessage(" - Categoria de entrada não cadastrada", mrOk);
  tela.edt_CategoriaEntrada->SetText("77");
  EXPECT_THROW(tela.edt_CategoriaEntradaExit(tela.edt_CategoriaEntrada), EAbort);
  EXPECT_EQ(tela.RxMemoryData.RecordCount(), 0);
  EXPECT_EQ(tela.old_Categoria, 0);
}

// Z-99 came with CFOP 5102, a sale inside the state, so it accepts a DE nature and refuses 2102,
// which is FE. One message is scripted, and since the driver fails on an unexpected dialog, a
// second message from the CFOP list check would break the test.
TEST_F(DeParaV2, ACfopAgainstTheDirectionIsRefusedWithTheDirectionMessageOnly) {
  ComCategoria();
  data::MemoryDataSet& caixa = Linha("Z-99");
  caixa.Edit();
  driver_.ExpectMessage(
      "O CFOP informado 2102 está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para "
      "utilização Dentro do Estado! Por favor, verifique!",
      mrOk);
  // The check runs within the assignment itself: the setter throws and the field returns to its
  // former value, here empty. The row is still in edit, which is why 1102 can be assigned straight
  // afterwards.
  EXPECT_THROW(caixa.FieldByName("CfopPara").SetAsString("2102"), EAbort);
  EXPECT_TRUE(caixa.FieldByName("CfopPara").AsString().empty());
  caixa.FieldByName("CfopPara").SetAsString("1102");
  EXPECT_EQ(caixa.FieldByName("CfopPara").AsString(), "1102");
}

// 999 is registered in none of the three tax tables. The columns hold different learned codes, so
// the old value is read anew on each pass and must survive the refusal.
TEST_F(DeParaV2, UnregisteredTaxCodesAreRefusedWithTheirRowMessage) {
  ComCategoria();
  data::MemoryDataSet& sal = Linha("A-10");
  sal.Edit();
  const struct {
    const char* campo;
    const char* mensagem;
  } casos[] = {{"IcmsPara", " - ICMS inválido."}, {"IpiPara", " - IPI inválido."}, {"CofinsPara", " - PIS/Cofins inválido."}};
  for (const auto& caso : casos) {
    const std::string antes = sal.FieldByName(caso.campo).AsString();
    driver_.ExpectMessage(caso.mensagem, mrOk);
    EXPECT_THROW(sal.FieldByName(caso.campo).SetAsString("999"), EAbort) << caso.campo;
    EXPECT_EQ(sal.FieldByName(caso.campo).AsString(), antes) << caso.campo;
  }
}

// The flag is set by hand after an ordinary load, so what is tested is the picker alone. The
// handler stops with EAbort before it puts the row in edit, which the browse state confirms.
TEST_F(DeParaV2, WithAutomaticEntryTaxesThePickersDoNothing) {
  auto& tela = ComCategoria();
  tela.vImpostoEntradaAutomatico = true;
  EXPECT_THROW(tela.cxGrid1DBBandedTableView1Column8PropertiesButtonClick(nullptr, 0), EAbort);
  EXPECT_EQ(tela.RxMemoryData.State(), data::dsBrowse);
}

// Counts how often the picker opens for one key press: two would mean that the grid and the column
// both answered it. Cancelling must leave the code as it was and the row out of edit, so that no
// half-started change remains.
TEST_F(DeParaV2, F3OpensThePickerOfTheFocusedColumnOnceAndACancelledPickerChangesNothing) {
  auto& tela = ComCategoria();
  TGridView* grade = tela.cxGridDBBandedTableView1;
  Owned<TF_PesquisaGlobal5> dialogo = CreateForm<TF_PesquisaGlobal5>();
  // The screen reaches the picker through this global pointer, so a form must be in place before
  // the key is sent. The pointer is cleared at the end of the test because `dialogo` destroys the
  // form there.
  F_PesquisaGlobal5 = dialogo.get();
  int pesquisas = 0;
  driver_.OnShowModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& f) {
    ++pesquisas;
    f.ModalResult = mrCancel;
  });
  // Only the cursor move matters here; the returned reference is not needed. The picker works on
  // the current row.
  Linha("A-10");
  const std::string antes = tela.RxMemoryData.FieldByName("IcmsPara").AsString();
  grade->SetFocusedColumn(grade->ColumnByFieldName("IcmsPara"));
  Word f3 = VK_F3;
  grade->OnKeyDown(grade, f3, {});
  EXPECT_EQ(pesquisas, 1);
  EXPECT_EQ(tela.RxMemoryData.FieldByName("IcmsPara").AsString(), antes);
  EXPECT_EQ(tela.RxMemoryData.State(), data::dsBrowse);
  grade->SetFocusedColumn(grade->ColumnByFieldName("ProdutoDescricao"));
  grade->OnKeyDown(grade, f3, {});
  EXPECT_EQ(pesquisas, 1) << "a column without a picker ignores the key";
  F_PesquisaGlobal5 = nullptr;
}

TEST_F(DeParaV2, TheSaveRefusesAnEntryDateAfterTodayBeforeAnyTransaction) {
  auto& tela = ComCategoria();
  // The date is changed after the load and its field is not left, so the refusal has to come from
  // the save. 16/03/2024 is one day past the tests' today, the nearest date that must fail.
  tela.edt_Data->SetText("16/03/2024");
  driver_.ExpectMessage(" - Operação não realizada! Data Entrada não pode ser superior a data atual.", mrOk);
  EXPECT_THROW(tela.B_GravaClick(tela.B_Grava), EAbort);
  EXPECT_FALSE(data::DatabaseByName("Data_Base").InTransaction());
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_mat.nota_entrada").AsInteger(), 0);
}

// The seeded parameter gives the freight component its material and ICMS code. The test then
// changes the code by hand and watches the rate column follow it: open for code 0, closed for code
// 40.
TEST_F(DeParaV2, ACteRateColumnOpensForATaxedCodeAndClosesAgainForAnotherOne) {
  Execute("INSERT INTO korva_mat.parametro_import_xml_cte (id_parametro_import_xml_cte, sequencial_categoria_entrada, "
          "material_descricao_de, codigo_material, cst_icms, aliquota_icms) VALUES (1, 1, 'frete peso', 7001, 0, 12)");
  auto& tela = CarregaV2(Arquivo("cte_frete.xml"), "CTE");
  tela.edt_Data->SetText("15/03/2024");
  tela.edt_CategoriaEntrada->SetText("1");
  tela.edt_CategoriaEntradaExit(tela.edt_CategoriaEntrada);
  // Fatal on purpose, since everything below edits the first row and has no meaning on an empty
  // grid.
  ASSERT_GT(tela.RxMemoryData.RecordCount(), 0);
  TGridColumn* aliquota = tela.cxGridDBBandedTableView1->ColumnByFieldName("AliquotaIcms");
  data::MemoryDataSet& linha = tela.RxMemoryData;
  linha.First();
  linha.Edit();
  linha.FieldByName("IcmsPara").SetAsString("0");
  EXPECT_TRUE(aliquota->Editing) << "taxation type 1";
  // A rate other than zero is entered first. Without it, the 0 expected after the change to code
  // 40 would not show that the rate had been cleared.
  linha.FieldByName("AliquotaIcms").SetAsFloat(12);
  linha.FieldByName("IcmsPara").SetAsString("40");
  EXPECT_FALSE(aliquota->Editing);
  EXPECT_DOUBLE_EQ(linha.FieldByName("AliquotaIcms").AsFloat(), 0);
}

TEST_F(DeParaV2, WithAutomaticEntryTaxesTheRulesGiveTheCodesAndAMissingRuleIsToldRowByRow) {
  // The start date, 01/01/2024, lies before the entry date of 15/03/2024, so the taxes come from
  // the rules and not from the learned mappings. A-10 therefore gets ICMS 20 at the end of this
  // test, where the learned mapping would give 0.
  Execute("UPDATE korva.config_korva SET inicio_imposto_entrada_auto = TO_DATE('01/01/2024', 'DD/MM/YYYY')");
  Execute("INSERT INTO korva_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, "
          "uf_origem, uf_destino, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, aliquota_reducao) "
          "VALUES (11, 1, 'SP', 'MT', 2102, 20, 7, 10)");
  Execute("INSERT INTO korva_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, "
          "codigo_situacao_tributaria, aliquota) VALUES (21, 1, '049', 0)");
  // No PIS/COFINS rule: each row tells it and the lookup goes on. The second row's rule CFOP goes
  // against its direction: the check's message, then the ICMS step's error.
  const auto semPisCofins = [this] {
    driver_.ExpectMessageContaining("Não foi encontrado uma Regra de impostos de PISCOFINS para entrada desse produto",
                                    mrOk);
    driver_.ExpectMessage("Ocorreu um erro ao buscar as Regras de Impostos de PISCOFINS: \rOperation aborted", mrOk);
  };
  // Six dialogs are scripted in the order in which the rows raise them. A-10 finds its ICMS and
  // IPI rules and tells the missing PIS/COFINS rule in two messages: the notice, then the step's
  // error around the abort. Z-99 gets CFOP 2102 from the same ICMS rule, which its inside-state
  // direction refuses in two messages, and then repeats the two of PIS/COFINS.
  semPisCofins();
  driver_.ExpectMessageContaining("Somente é permitido gravar CFOP de Entrada para utilização Dentro do Estado!", mrOk);
  driver_.ExpectMessage("Ocorreu um erro ao buscar as Regras de Impostos de ICMS: \rOperation aborted", mrOk);
  semPisCofins();
  auto& tela = ComCategoria();
  EXPECT_TRUE(tela.vImpostoEntradaAutomatico) << "decided with the entry date typed before the category";
  EXPECT_TRUE(tela.btnVisualizaRegrasImpostos->Visible);
  data::MemoryDataSet& sal = Linha("A-10");
  EXPECT_EQ(sal.FieldByName("CfopPara").AsString(), "2102");
  EXPECT_EQ(sal.FieldByName("IcmsPara").AsString(), "20");
  EXPECT_DOUBLE_EQ(sal.FieldByName("AliquotaIcms").AsFloat(), 7);
  EXPECT_DOUBLE_EQ(sal.FieldByName("ReducaoIcms").AsFloat(), 10);
  // The row keeps the id of the rule that gave its ICMS codes, so the source of a rate can be
  // traced later.
  EXPECT_EQ(sal.FieldByName("id_parametro_imp_ent_ICMS").AsInteger(), 11);
  EXPECT_EQ(sal.FieldByName("IpiPara").AsString(), "049");
  // COFINS 01 does have a learned mapping to 50, yet the cell stays empty: a missing rule does not
  // fall back on what was learned.
  EXPECT_TRUE(sal.FieldByName("CofinsPara").AsString().empty());
}

// The save with the inbound-invoice browser in place and the shared writing steps doing nothing:
// the header, the checks before it and the hand-over to the detail.
class DeParaV2Grava : public DeParaV2 {
 protected:
  // The base constructor has already run, so the updates without a WHERE change rows that exist by
  // now. The inbound-invoice browser is created last, when its configuration is in place.
  // EtapasSemEfeito then swaps out the writing steps, so tests of this fixture can look at the
  // header and the checks but find no items.
  DeParaV2Grava() {
    Execute("UPDATE korva_ven.entidade SET ativa = 1");
    Execute("UPDATE korva.config_korva SET ativa_nota_entrada_unificada = 1, codigo_pais_empresa = 55");
    Execute("INSERT INTO korva_fis.pais (sequencial_pais, codigo_pais) VALUES (1, 55)");
    Execute("UPDATE korva_fis.empresa SET sequencial_pais = 1");
    Execute("INSERT INTO korva.empresas_permitidas VALUES (1)");
    Execute("INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe) VALUES (1, 1, 2)");
    Execute("BEGIN korva.pkg_korva.set_empresa(1); END;");
    Execute("INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (1, 'Real')");
    lista_ = CreateForm<purchasing::TF_Nota_Entrada_Novo>();
    EtapasSemEfeito();
  }
  ~DeParaV2Grava() override {
    // The screen is destroyed explicitly before the browser. Left to the language, `lista_` would
    // go first, because members of a derived class are destroyed before those of its base.
    telaV2_.reset();
    lista_.reset();
  }
  // The document mapped for `categoria`, its second row set to be grouped (left out of the checks).
  TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo& Mapeado(const std::string& categoria, bool semTela = false) {
    // The steps of ComCategoria repeated for a category of the caller's choice. Category 1 brings
    // the learned codes, while category 2 has no mappings and leaves them to the test. Z-99 has
    // neither a product nor a CFOP and would not be ready to save as it stands, so it is marked
    // for grouping.
    auto& tela = CarregaV2(kNFe, "NFE", semTela);
    tela.edt_Data->SetText("15/03/2024");
    tela.edt_CategoriaEntrada->SetText(categoria);
    tela.edt_CategoriaEntradaExit(tela.edt_CategoriaEntrada);
    data::MemoryDataSet& caixa = Linha("Z-99");
    caixa.Edit();
    caixa.FieldByName("AgruparMaterial").SetAsString("1");
    caixa.Post();
    return tela;
  }

  Owned<purchasing::TF_Nota_Entrada_Novo> lista_;
};

// The refusal is shown before the write lock is taken.
TEST_F(DeParaV2Grava, PayablesThatDoNotAddUpToTheTotalWriteNothing) {
  auto& tela = Mapeado("1");
  // The watch must exist before the save starts. It collects the dialogs shown while the write
  // lock is held, and the empty list expected at the end means that no other user waits on the
  // database while this user reads the refusal.
  DialogLockWatch vigia(data::DatabaseByName("Data_Base"));
  tela.RxMTitulos.First();
  tela.RxMTitulos.Edit();
  // Both sides are compared as whole numbers: 108.49 becomes 108 and the document's 109.75 becomes
  // 110. The difference is therefore real, not one of cents.
  tela.RxMTitulos.FieldByName("Valor").SetAsFloat(108.49);  // 108 against 110
  tela.RxMTitulos.Post();
  driver_.ExpectMessage(" - Valor dos Títulos não confere com os itens da nota.", mrOk);
  try {
    tela.B_GravaClick(tela.B_Grava);
    FAIL() << "expected the save to fail";
  } catch (const Exception& e) {
    // The message has been shown already, so what reaches the save's wrapper is the abort, and its
    // standard text ends up behind the prefix. Compare the unattended case, where the message
    // itself stands there.
    EXPECT_EQ(std::string(e.what()), "Importação não realizada!\r\rOperation aborted");
  }
  EXPECT_FALSE(data::DatabaseByName("Data_Base").InTransaction());
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_mat.nota_entrada").AsInteger(), 0);
  EXPECT_EQ(vigia.ShownWithTheLock(), std::vector<std::string>{});
}

// Category 2 turns the document into a return, so the header must carry the customer, 900, and no
// supplier, which the query shows as a dash. The rest of the expected text is the status A, N for
// not yet checked, and the category.
TEST_F(DeParaV2Grava, AReturnIsWrittenOpenForTheCustomerAndShownInTheDetail) {
  auto& tela = Mapeado("2");
  // Nothing was learned for the return category: the user gives the codes.
  data::MemoryDataSet& sal = Linha("A-10");
  sal.Edit();
  // The first element spells out the pair type so that the list has one element type; the shorter
  // braces after it are converted to the same type.
  for (const auto& [campo, valor] : {std::pair<const char*, const char*>{"CfopPara", "2102"},
                                     {"IcmsPara", "0"}, {"IpiPara", "049"}, {"CofinsPara", "50"}})
    sal.FieldByName(campo).SetAsString(valor);
  sal.Post();
  tela.RxMTitulos.First();
  tela.RxMTitulos.Edit();
  // Just inside the tolerance from above: 110.49 and 109.75 both round to 110, although they are
  // 0.74 apart.
  tela.RxMTitulos.FieldByName("Valor").SetAsFloat(110.49);  // rounds to the total's 110
  tela.RxMTitulos.Post();
  driver_.ExpectMessage("Documento 12348 - Dados Importados com sucesso.", mrOk);
  bool detalhe = false;
  driver_.OnShowModal<purchasing::TF_Nota_Entrada_Detalhe_Novo>([&](purchasing::TF_Nota_Entrada_Detalhe_Novo& f) {
    detalhe = true;
    f.ModalResult = mrCancel;
  });
  tela.B_GravaClick(tela.B_Grava);
  // A successful save closes the screen, which frees itself on close: the test holds it no more.
  (void)telaV2_.release();
  EXPECT_TRUE(detalhe);
  EXPECT_EQ(Scalar("SELECT NVL(TO_CHAR(codigo_fornecedor), '-') || ':' || codigo_cliente || ':' || situacao || ':' || "
                   "conferida || ':' || sequencial_categoria_entrada FROM korva_mat.nota_entrada")
                .AsString(),
            "-:900:A:N:2");
  EXPECT_FALSE(data::DatabaseByName("Data_Base").InTransaction());
}

// The text of the error `acao` raises; a silent stop or no error at all fails the test.
std::string Erro(const std::function<void()>& acao) {
  // EAbort is caught before Exception because it derives from it; the other way round, a silent
  // stop would be returned as an ordinary text. On failure the function returns an empty string
  // and does not stop the test, so the caller's own comparison still runs and reports.
  try {
    acao();
  } catch (const EAbort&) {
    ADD_FAILURE() << "a silent stop where the message was expected";
  } catch (const Exception& e) {
    return e.what();
  }
  ADD_FAILURE() << "no error";
  return "";
}

// Driven without being shown, each check raises its message as an error (the scripted driver fails
// the test on any dialog), the driving caller receives it and nothing waits for a user.
TEST_F(DeParaV2Grava, DrivenWithoutBeingShownEveryMessageIsRaisedInsteadOfShown) {
  struct Caso {
    const char* nome;
    std::function<std::string()> erro;
    std::string esperado;
  };
  // The cases share one database and run in this order. The last two change entity 10 for good,
  // one making it inactive and one taking away its tax number, so they stay at the end: a case
  // placed after them would no longer find a usable supplier. Each case creates its own screen,
  // which replaces the one before.
  const std::vector<Caso> casos = {
      {"unknown category",
       [this] {
         auto& tela = CarregaV2(kNFe, "NFE", true);
         tela.edt_CategoriaEntrada->SetText("77");
         return Erro([&] { tela.edt_CategoriaEntradaExit(tela.edt_CategoriaEntrada); });
       },
       " - Categoria de entrada não cadastrada"},
      {"CFOP against the direction",
       [this] {
         ComCategoria(true);
         data::MemoryDataSet& caixa = Linha("Z-99");
         caixa.Edit();
         return Erro([&] { caixa.FieldByName("CfopPara").SetAsString("2102"); });
       },
       "O CFOP informado 2102 está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para "
       "utilização Dentro do Estado! Por favor, verifique!"},
      {"unregistered ICMS code",
       [this] {
         ComCategoria(true);
         data::MemoryDataSet& sal = Linha("A-10");
         sal.Edit();
         return Erro([&] { sal.FieldByName("IcmsPara").SetAsString("999"); });
       },
       " - ICMS inválido."},
      {"entry date after today",
       [this] {
         auto& tela = Mapeado("1", true);
         tela.edt_Data->SetText("16/03/2024");
         // This text comes back without the "Importação não realizada!" prefix that the payables
         // and supplier cases have: the date is checked before the part of the save that wraps its
         // errors.
         return Erro([&] { tela.B_GravaClick(&tela); });
       },
       " - Operação não realizada! Data Entrada não pode ser superior a data atual."},
      {"payables that do not add up",
       [this] {
         auto& tela = Mapeado("1", true);
         tela.RxMTitulos.First();
         tela.RxMTitulos.Edit();
         tela.RxMTitulos.FieldByName("Valor").SetAsFloat(108.49);
         tela.RxMTitulos.Post();
         return Erro([&] { tela.B_GravaClick(&tela); });
       },
       "Importação não realizada!\r\r - Valor dos Títulos não confere com os itens da nota."},
      {"inactive supplier",
       [this] {
         Execute("UPDATE korva_ven.entidade SET ativa = 0 WHERE id_entidade = 10");
         auto& tela = Mapeado("1", true);
         return Erro([&] { tela.B_GravaClick(&tela); });
       },
       "Importação não realizada!\r\rAtenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro "
       "de Entidades! "},
      {"emitter without entity",
       [this] {
         Execute("UPDATE korva_ven.entidade SET cpf_cnpj = '0' WHERE id_entidade = 10");
         // The emitter is looked up while the document is read, so the error already comes out of
         // CarregaV2, before any category is typed.
         return Erro([this] { CarregaV2(kNFe, "NFE", true); });
       },
       "Entidade não cadastrada"},
  };
  // Whatever the check, the same two facts are tested after it: no transaction is left open and no
  // invoice row exists. The case name is printed because the loop gives no other hint of which one
  // failed.
  for (const Caso& caso : casos) {
    EXPECT_EQ(caso.erro(), caso.esperado) << caso.nome;
    EXPECT_FALSE(data::DatabaseByName("Data_Base").InTransaction()) << caso.nome;
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_mat.nota_entrada").AsInteger(), 0) << caso.nome;
  }
}

TEST_F(DeParaV2, DrivenWithoutBeingShownAMissingEntryTaxRuleEndsTheLookupWithItsText) {
  // Automatic taxes are switched on with no rule seeded, so the first step, ICMS, already fails on
  // the first item. Shown to a user, a missing rule is told and the lookup goes on; unattended,
  // the error ends it there.
  Execute("UPDATE korva.config_korva SET inicio_imposto_entrada_auto = TO_DATE('01/01/2024', 'DD/MM/YYYY')");
  auto& tela = CarregaV2(kNFe, "NFE", true);
  tela.edt_Data->SetText("15/03/2024");
  tela.edt_CategoriaEntrada->SetText("1");
  const std::string erro = Erro([&] { tela.edt_CategoriaEntradaExit(tela.edt_CategoriaEntrada); });
  // A search backwards from position 0 can match only at the start, so this tests for a prefix.
  // What follows "Produto: " is left open.
  EXPECT_EQ(erro.rfind("Ocorreu um erro ao buscar as Regras de Impostos de ICMS: \rNão foi encontrado uma Regra de "
                       "impostos de ICMS para entrada desse produto: \r Produto: ",
                       0),
            0u)
      << erro;
  EXPECT_EQ(tela.RxMemoryData.RecordCount(), 0) << "the row being built is not posted";
}

TEST_F(DeParaV2Grava, DrivenWithoutBeingShownASuccessfulSaveTellsNobodyAndHandsTheInvoiceToTheDetail) {
  // No message is scripted, so a success dialog would fail the test. The detail is still opened,
  // and its handler has to be registered before the click because it opens within the save.
  auto& tela = Mapeado("1", true);
  tela.RxMTitulos.First();
  tela.RxMTitulos.Edit();
  tela.RxMTitulos.FieldByName("Valor").SetAsFloat(109.75);
  tela.RxMTitulos.Post();
  bool detalhe = false;
  driver_.OnShowModal<purchasing::TF_Nota_Entrada_Detalhe_Novo>([&](purchasing::TF_Nota_Entrada_Detalhe_Novo& f) {
    detalhe = true;
    f.ModalResult = mrCancel;
  });
  tela.B_GravaClick(&tela);
  (void)telaV2_.release();
  EXPECT_TRUE(detalhe);
  EXPECT_EQ(Scalar("SELECT situacao || ':' || codigo_fornecedor FROM korva_mat.nota_entrada").AsString(), "A:500");
}

// The detail that should open the imported invoice fails: the invoice stays committed and the
// caller learns of the failure through the save's own wrapped error.
TEST_F(DeParaV2Grava, AFailureOpeningTheImportedInvoiceComesWrappedAndTheInvoiceStays) {
  auto& tela = Mapeado("1", true);
  tela.RxMTitulos.First();
  tela.RxMTitulos.Edit();
  tela.RxMTitulos.FieldByName("Valor").SetAsFloat(109.75);
  tela.RxMTitulos.Post();
  driver_.OnShowModal<purchasing::TF_Nota_Entrada_Detalhe_Novo>(
      [](purchasing::TF_Nota_Entrada_Detalhe_Novo&) { throw Exception("Detalhe indisponível"); });
  // The prefix is the same as for a refused save, yet the invoice row exists here. The wrapper
  // also covers what happens after the commit, so a caller cannot tell from this text alone that
  // nothing was written. The screen stays with the fixture, as only a successful save frees it.
  EXPECT_EQ(Erro([&] { tela.B_GravaClick(&tela); }), "Importação não realizada!\r\rDetalhe indisponível");
  EXPECT_FALSE(data::DatabaseByName("Data_Base").InTransaction());
  EXPECT_EQ(Scalar("SELECT situacao || ':' || codigo_fornecedor FROM korva_mat.nota_entrada").AsString(), "A:500");
}

// The save with the library's own writing steps: the items, what they teach, the order links,
// the distribution drawn from the orders and the payables, as the inbound screens read them.
class DeParaV2GravaTudo : public DeParaV2Grava {
 protected:
  DeParaV2GravaTudo() {
    // The base constructor has installed the steps that do nothing; this puts the library's own
    // steps in their place and so must come after it.
    EtapasV2DaBiblioteca();
    // The statements run in list order, which lets an order come before its items and these before
    // their requests. The updates that set an id to 100 work without a WHERE because each of those
    // tables holds one row at this point. They move the seeded mappings away from id 1, so that a
    // row the save inserts under a low id does not collide with them.
    for (const char* sql : {
             "UPDATE korva_mat.material_fornecedor SET sequencial_material_fornecedor = 100",
             "INSERT INTO korva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo) VALUES (1, '55')",
             "UPDATE korva_mat.fornecedor SET situacao = 'A'",
             "UPDATE korva_mat.categoria_nota_entrada SET ativa = 1",
             "INSERT INTO korva_mat.nota_entrada_parametros (codigo_empresa, forma_baixar_divergencia) VALUES (1, 0)",
             "UPDATE korva_mat.depara_natureza_operacao SET id_depara_natureza_operacao = 100",
             "UPDATE korva_mat.depara_situacao_tributaria SET id_depara_st = 100",
             "UPDATE korva_mat.depara_situacao_tributaria_ipi SET id_depara_st_ipi = 100",
             "UPDATE korva_mat.depara_st_pis_cofins SET id_depara_st_pis_cofins = 100",
             "INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('UN', 'Unidade')",
             "INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('KG', 'Quilo')",
             "INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida) VALUES (7002, 'Caixa', 'UN')",
             "INSERT INTO korva_mat.almoxarifado (id_almoxarifado, codigo_almoxarifado, nome, codigo_empresa) "
             "VALUES (3, 3, 'Insumos', 1)",
             "INSERT INTO korva_mat.estoque (codigo_almoxarifado, codigo_material) VALUES (3, 7001)",
             "INSERT INTO korva_mat.estoque (codigo_almoxarifado, codigo_material) VALUES (3, 7002)",
             "INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, codigo_tipo_tributacao, operacao) "
             "VALUES ('053', 2, 'E')",
             "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) "
             "VALUES (1, 1, 3101, 'Material de consumo')",
             "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) "
             "VALUES (2, 1, 3102, 'Manutenção de máquinas')",
             "INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (12, 'Frota', 1)",
             // Order 2024/15 of the supplier: two items of the salt whose purchase requests charge
             // 600.00 and 400.00 to two accounts.
             "INSERT INTO korva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, codigo_empresa, "
             "codigo_fornecedor, data_emissao, valor_total, codigo_indice, enviada, aprovado, direta) "
             "VALUES (2024, 15, '2024/15', 1, 500, TO_DATE('01/03/2024', 'DD/MM/YYYY'), 1000, 1, 1, 'S', 0)",
             "INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, "
             "codigo_material, quantidade, quantidade_recebida, valor_unitario, valor_total, aprovado) "
             "VALUES (1, 2024, 15, 7001, 6, 0, 100, 600, 1)",
             "INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, "
             "codigo_material, quantidade, quantidade_recebida, valor_unitario, valor_total, aprovado) "
             "VALUES (2, 2024, 15, 7001, 4, 0, 100, 400, 1)",
             "INSERT INTO korva_mat.solicitacao_compra (id_solicitacao_compra, id_item_compra, codigo_material, tipo, "
             "codigo_empenho, codigo_objeto_custo) VALUES (1, 1, 7001, 1, 3101, 12)",
             "INSERT INTO korva_mat.solicitacao_compra (id_solicitacao_compra, id_item_compra, codigo_material, tipo, "
             "codigo_empenho) VALUES (2, 2, 7001, 1, 3102)",
         })
      Execute(sql);
  }

  // Both rows mapped: the salt as learned, the box to material 7002 by the user with a factor of
  // 10 boxes a unit, the codes it never had and warehouse 3 for both; the payable of the total.
  TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo& Completo() {
    // Loaded unattended, so a check that fails in a test built on this shows up as an error with
    // its text and not as an unexpected dialog.
    auto& tela = ComCategoria(true);
    {
      // The guard lives for this block alone. The codes of the box are entered under it, and the
      // warehouse edits below happen after it has gone.
      LinhasSemVerificacao sem(tela);
      data::MemoryDataSet& caixa = Linha("Z-99");
      caixa.Edit();
      caixa.FieldByName("ProdutoPara").SetAsString("7002");
      caixa.FieldByName("FatorConversao").SetAsFloat(10);
      for (const auto& [campo, valor] : {std::pair<const char*, const char*>{"CfopPara", "1102"},
                                         {"IcmsPara", "000"}, {"IpiPara", "053"}, {"CofinsPara", "50"}})
        caixa.FieldByName(campo).SetAsString(valor);
      caixa.Post();
    }
    for (const char* codigo : {"A-10", "Z-99"}) {
      data::MemoryDataSet& linha = Linha(codigo);
      linha.Edit();
      linha.FieldByName("CodigoAlmoxarifado").SetAsInteger(3);
      linha.Post();
    }
    tela.RxMTitulos.First();
    tela.RxMTitulos.Edit();
    // The exact total of the document, so the comparison with the payables passes whatever its
    // rounding.
    tela.RxMTitulos.FieldByName("Valor").SetAsFloat(109.75);
    tela.RxMTitulos.Post();
    return tela;
  }
  // Saves and closes the detail at once. `tela` must be the form held by `telaV2_`: after a
  // successful save it no longer exists, so the caller may not touch it or its rows again. If the
  // save throws, the release is not reached and the fixture still owns the form.
  void Grava(TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo& tela) {
    driver_.OnShowModal<purchasing::TF_Nota_Entrada_Detalhe_Novo>(
        [](purchasing::TF_Nota_Entrada_Detalhe_Novo& f) { f.ModalResult = mrCancel; });
    tela.B_GravaClick(&tela);
    (void)telaV2_.release();
  }
  // Scalar reads a single value, so callers join several columns with colons into one text. The
  // numbers inside are formatted by the database, hence the decimal comma in 4,75. It is meant for
  // a material with one item on the invoice.
  std::string Item(const std::string& material, const std::string& colunas) {
    return Scalar("SELECT " + colunas + " FROM korva_mat.item_entrada WHERE codigo_material = " + material).AsString();
  }
};

TEST_F(DeParaV2GravaTudo, TheItemsAreWrittenWithTheirOwnValueUnitQuantityAndSituation) {
  // The item's 90 differs from the 95 the grid shows for the same row: the grid's net value
  // includes the 5.00 of other expenses, and the merchandise value does not.
  Grava(Completo());
  // The salt: 100.00 less 10.00 of discount, without its IPI; 2.5 sacks of 12 kg.
  EXPECT_EQ(Item("7001", "valor_mercadoria || ':' || valor_total || ':' || valor_ipi || ':' || valor_ipi_nfe || ':' || "
                         "credita_ipi || ':' || aliquota_ipi_nfe || ':' || base_calculo_ipi"),
            "90:90:4,75:4,75:1:5:95");
  // 2.5 sacks by the learned factor of 12 gives 30 in the material's own unit. The supplier's 2.5
  // and its unit SC are kept beside it.
  EXPECT_EQ(Item("7001", "quantidade || ':' || quantidade_conversao || ':' || quantidade_und || ':' || "
                         "codigo_unidade_medida || ':' || codigo_situacao_tributaria || ':' || situacao_tributaria_icms"),
            "30:2,5:30:SC:0:0");
  // The box: one unit at a factor of 10 boxes; the stock's own quantity is the supplier's
  // quantity by the material's purchase factor (1 in its own unit), not the converted quantity.
  EXPECT_EQ(Item("7002", "quantidade_conversao || ':' || quantidade_und || ':' || codigo_situacao_tributaria || ':' || "
                         "situacao_tributaria_ipi || ':' || credita_ipi || ':' || aliquota_ipi_nfe || ':' || "
                         "base_calculo_ipi"),
            "1:1:0:053:0:0:0")
      << "an IPI situation that is not taxed gives no credit";
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_mat.item_entrada").AsInteger(), 2);
}

// Two unticked rows of one product become one item: quantities, values, expenses and ICMS
// reductions add up, the freight is the last row's; a row without quantity stops the save.
TEST_F(DeParaV2GravaTudo, RowsOfOneProductMergeIntoOneItem) {
  auto& tela = Completo();
  data::MemoryDataSet& caixa = Linha("Z-99");
  caixa.Edit();
  caixa.FieldByName("ProdutoPara").SetAsString("7001");
  caixa.FieldByName("FatorConversao").SetAsFloat(10);
  caixa.FieldByName("CodigoAlmoxarifado").SetAsInteger(3);
  // The salt also has 7.00 of freight in the document. The expected 7 therefore proves that the
  // last row's freight is taken, as a sum would give 14.
  caixa.FieldByName("ValorFrete").SetAsFloat(7);
  caixa.FieldByName("ReducaoIcms").SetAsFloat(5);
  caixa.Post();
  data::MemoryDataSet& sal = Linha("A-10");
  sal.Edit();
  sal.FieldByName("ReducaoIcms").SetAsFloat(10);
  sal.Post();
  // The item as the merge wrote it, before the average-cost refresh posts it through the item form.
  const auto itens = purchasing::EtapasGravacaoV2.itens;
  std::string escrito;
  purchasing::EtapasGravacaoV2.itens = [&](TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo& t, double nota) {
    itens(t, nota);
    escrito = Item("7001", "quantidade_conversao || ':' || valor_mercadoria || ':' || valor_frete || ':' || "
                           "despesas_acessorias || ':' || reducao_icms || ':' || aliquota_reducao_icms_st");
  };
  Grava(tela);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_mat.item_entrada").AsInteger(), 1);
  // Salt plus box: 2.5 + 1 = 3.5 units, 90 + 10 = 100 of value, 5 + 0 of expenses, and reductions
  // of 10 + 5 = 15, written to both reduction columns.
  EXPECT_EQ(escrito, "3,5:100:7:5:15:15");
}

TEST_F(DeParaV2GravaTudo, AProductWithoutQuantityStopsTheSaveAndWritesNothing) {
  auto& tela = Completo();
  data::MemoryDataSet& caixa = Linha("Z-99");
  caixa.Edit();
  // Both rows are otherwise complete, so the quantity is the one thing left to refuse. One bad row
  // stops the whole document: the salt, which is in order, is not written either.
  caixa.FieldByName("QuantidadeConvertida").SetAsFloat(0);
  caixa.Post();
  EXPECT_EQ(Erro([&] { tela.B_GravaClick(&tela); }),
            "Importação não realizada!\r\r - Atenção! Existem itens sem quantidade informada!\r\nPara gravar o item é "
            "necessário que a quantidade esteja preenchida! Por Favor Verifique os itens!");
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_mat.nota_entrada").AsInteger(), 0);
  EXPECT_FALSE(data::DatabaseByName("Data_Base").InTransaction());
}

TEST_F(DeParaV2GravaTudo, TheImportLearnsAMissingConversionAndSituationCodesAsText) {
  Grava(Completo());
  EXPECT_EQ(Scalar("SELECT fator_conversao || ':' || unidade_default FROM korva_mat.conversao_unidade "
                   "WHERE codigo_material = 7002 AND unidade_medida_conversao = 'UN'")
                .AsString(),
            "10:0")
      << "a unit without conversion row is inserted, not refused";
  // 102 is the box's CSOSN as the grid shows it, and 000 is the code the user gave. Stored as a
  // number, it would come back as 0.
  EXPECT_EQ(Scalar("SELECT codigo_st_para FROM korva_mat.depara_situacao_tributaria WHERE codigo_st_de = '102'")
                .AsString(),
            "000")
      << "a learned ICMS situation keeps its three digits";
  EXPECT_EQ(Scalar("SELECT codigo_situacao_ipi_de || '>' || codigo_situacao_ipi_para "
                   "FROM korva_mat.depara_situacao_tributaria_ipi WHERE codigo_situacao_ipi_para = '053'")
                .AsString(),
            "049>053")
      << "a document item without IPI is learned as 049";
}

// A supplier code is stored as its digits, as the ERP's other screens read it, and found by the
// next import through the document's code's digits.
TEST_F(DeParaV2GravaTudo, ALearnedSupplierCodeIsFoundByTheNextImport) {
  Grava(Completo());
  EXPECT_EQ(Scalar("SELECT codigo_material_fornecedor FROM korva_mat.material_fornecedor WHERE codigo_material = 7002")
                .AsString(),
            "99");
  // A new screen is created here, since the first save has freed its own. It gets its answers
  // purely from what that save left in the database: Z-99 is reduced to 99 for the search, matches
  // the stored digits and brings back 7002.
  auto& segunda = ComCategoria();
  EXPECT_EQ(Linha("Z-99").FieldByName("ProdutoPara").AsString(), "7002");
  EXPECT_EQ(Linha("A-10").FieldByName("ProdutoPara").AsString(), "7001");
  EXPECT_EQ(Linha("Z-99").FieldByName("IcmsPara").AsString(), "000");
  (void)segunda;
}

TEST_F(DeParaV2GravaTudo, ACodeLearnedAsDigitsOnlyIsStillFound) {
  // Replaces the seeded A-10 by its digits. With the lookup test above, which finds the full code,
  // this shows that both spellings lead to 7001.
  Execute("UPDATE korva_mat.material_fornecedor SET codigo_material_fornecedor = '10'");
  ComCategoria();
  EXPECT_EQ(Linha("A-10").FieldByName("ProdutoPara").AsString(), "7001");
}

// A CT-e imported by this generation learns its component as a parameter of the category once,
// whatever the third generation learned while the library was loaded.
TEST_F(DeParaV2GravaTudo, ACteLearnsItsParameterByItsOwnGenerationsFlag) {
  const bool terceira = purchasing::ParametroCteGravado;
  // The two flags are set against each other on purpose. If this generation looked at the third
  // one's flag, it would take the parameter as already learned and the count below would be 0. The
  // old value is kept in `terceira` and put back at the end, as the flag outlives the test.
  purchasing::ParametroCteGravado = true;
  purchasing::ParametroCteGravadoV2 = false;
  Execute("INSERT INTO korva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo) VALUES (8, '57')");
  Execute("INSERT INTO korva_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES (41, 'Curitiba', "
          "'PR', 4106902)");
  Execute("INSERT INTO korva_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES (51, 'Cuiabá', "
          "'MT', 5103403)");
  auto& tela = CarregaV2(Arquivo("cte_frete.xml"), "CTE", true);
  tela.edt_Data->SetText("15/03/2024");
  tela.edt_CategoriaEntrada->SetText("1");
  tela.edt_CategoriaEntradaExit(tela.edt_CategoriaEntrada);
  {
    LinhasSemVerificacao sem(tela);
    data::MemoryDataSet& linhas = tela.RxMemoryData;
    ASSERT_EQ(linhas.RecordCount(), 2);
    for (const char* componente : {"FRETE PESO", "PEDAGIO"}) {
      ASSERT_TRUE(linhas.Locate("ProdutoDescricao", Variant(componente))) << componente;
      linhas.Edit();
      for (const auto& [campo, valor] :
           {std::pair<const char*, const char*>{"ProdutoPara", "7002"}, {"CfopPara", "2102"}, {"IcmsPara", "000"},
            {"IpiPara", "053"}, {"CofinsPara", "50"}, {"CodigoAlmoxarifado", "3"}, {"FatorConversao", "1"}})
        linhas.FieldByName(campo).SetAsString(valor);
      linhas.Post();
    }
  }
  Grava(tela);
  // Two components were mapped and saved, but one parameter row results. The flag set by this save
  // is what the next line reads.
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_mat.parametro_import_xml_cte").AsInteger(), 1);
  EXPECT_TRUE(purchasing::ParametroCteGravadoV2);
  purchasing::ParametroCteGravado = terceira;
}

TEST_F(DeParaV2GravaTudo, APayableTakesTheCompanysLocalCompanyWhenTheUserHasNone) {
  Execute("INSERT INTO korva_fin.parametros (codigo_empresa, codigo_empresa_local_tit_pagar) VALUES (1, 7)");
  Grava(Completo());
  // The title number is the invoice number followed by the instalment, 12348-1. The local company
  // 7 comes from the parameters row inserted above.
  EXPECT_EQ(Scalar("SELECT numero_titulo || ':' || valor || ':' || codigo_empresa_local FROM korva_fin.titulo_pagar")
                .AsString(),
            "12348-1:109,75:7");
}

TEST_F(DeParaV2GravaTudo, AnOrderWithoutItemsOfDirectApplicationIsLinkedWithoutADistribution) {
  auto& tela = Completo();
  // The order is given as text, year and number split by a slash, and the link is stored as two
  // columns. Neither row is marked for direct application, so the requests of the order charge
  // nothing.
  tela.Memo_OrdemCompra->Lines.Add("2024/15");
  Grava(tela);
  EXPECT_EQ(Scalar("SELECT ano_ordem_compra || '/' || numero_ordem_compra FROM korva_mat.ordem_compra_entregue")
                .AsString(),
            "2024/15");
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_mat.objeto_custo_item_entrada").AsInteger(), 0);
}

TEST_F(DeParaV2GravaTudo, AnItemOfDirectApplicationIsDistributedByTheOrdersRequestsOnSave) {
  auto& tela = Completo();
  tela.Memo_OrdemCompra->Lines.Add("2024/15");
  data::MemoryDataSet& sal = Linha("A-10");
  sal.Edit();
  sal.FieldByName("AplicacaoDireta").SetAsInteger(1);
  // Freight and expenses are set to zero and the net value to 90, so that the shares come from
  // 100.00 less 10.00 alone. With the 5.00 of expenses the base would be 95.
  for (const char* campo : {"ValorFrete", "DespesasAcessorias"}) sal.FieldByName(campo).SetAsFloat(0);
  sal.FieldByName("ProdutoValorLiquido").SetAsFloat(90);
  sal.Post();
  Grava(tela);
  // 100.00 less 10.00 shared 60/40; the IPI is not shared.
  data::Query custos;
  custos.SQL.SetText(
      "SELECT codigo_material || ':' || codigo_almoxarifado || ':' || codigo_empenho || ':' || "
      "NVL(TO_CHAR(codigo_objeto_custo), '-') || ':' || valor FROM korva_mat.objeto_custo_item_entrada ORDER BY valor DESC");
  custos.Open();
  std::vector<std::string> linhas;
  for (; !custos.Eof(); custos.Next()) linhas.push_back(custos.Fields(0).AsString());
  // The requests stand for 600 and 400 of 1000, so 90 splits into 54 and 36. The second request
  // has no cost object, hence the dash. The query sorts by value, which keeps the order of the two
  // lines fixed.
  EXPECT_EQ(linhas, (std::vector<std::string>{"7001:3:3101:12:54", "7001:3:3102:-:36"}));
}

TEST_F(DeParaV2GravaTudo, TheImportsInvoiceOpensInTheInboundDetailWithItsItems) {
  auto& tela = Completo();
  // Starts at -1 so that a detail that never opened can be told from one that opened without
  // items.
  int itens = -1;
  driver_.OnShowModal<purchasing::TF_Nota_Entrada_Detalhe_Novo>([&](purchasing::TF_Nota_Entrada_Detalhe_Novo& f) {
    itens = f.Q_Item_Entrada.RecordCount();
    f.ModalResult = mrCancel;
  });
  tela.B_GravaClick(&tela);
  (void)telaV2_.release();
  EXPECT_EQ(itens, 2);
}

// A CT-e's payables at the category exit: the charge's invoice and each element after it, all
// due on the issue date; a title's supplier that does not exist is refused naming the document.
TEST_F(DeParaV2, TheCteTitlesComeFromTheChargesInvoiceAndTheElementsAfterIt) {
  std::string xml = Arquivo("cte_frete.xml");
  const std::string fimFatura = "</fat>";
  // Two instalments of 500.00 and 500.01, with due dates of their own, are placed right after the
  // invoice element. Their values and dates are there to be seen not to appear in the titles.
  xml.insert(xml.find(fimFatura) + fimFatura.size(),
             "<dup><nDup>1</nDup><dVenc>2024-04-05</dVenc><vDup>500.00</vDup></dup>"
             "<dup><nDup>2</nDup><dVenc>2024-05-05</dVenc><vDup>500.01</vDup></dup>");
  auto& tela = CarregaV2(xml, "CTE", true);
  tela.edt_CategoriaEntrada->SetText("1");
  tela.edt_CategoriaEntradaExit(tela.edt_CategoriaEntrada);
  data::MemoryDataSet& titulos = tela.RxMTitulos;
  std::vector<std::string> linhas;
  for (titulos.First(); !titulos.Eof(); titulos.Next())
    linhas.push_back(titulos.FieldByName("Valor").AsString() + ":" + titulos.FieldByName("DataVencimento").AsString() +
                     ":" + titulos.FieldByName("Fornecedor").AsString());
  const std::string emissao = tela.edt_DataEmi->Text();
  // Three titles: the invoice element with 1000,01, then one for each inserted element, with an
  // empty value. All carry the issue date, not 05/04 or 05/05, and supplier 600.
  EXPECT_EQ(linhas, (std::vector<std::string>{"1000,01:" + emissao + ":600", ":" + emissao + ":600",
                                              ":" + emissao + ":600"}));

  // The refusal begins with the number held in this field, so a value unlike the document's own
  // shows where the text gets it.
  tela.nNF = "987";
  titulos.First();
  titulos.Edit();
  EXPECT_EQ(Erro([&] { titulos.FieldByName("Fornecedor").SetAsFloat(4242); }), "987 - Fornecedor não existe!");
}

TEST_F(DeParaV2, TheOrderButtonsAddTheChosenOrderAndClearTheList) {
  auto& tela = ComCategoria();
  Owned<TF_PesquisaGlobal> pesquisa = CreateForm<TF_PesquisaGlobal>();
  F_PesquisaGlobal = pesquisa.get();
  Execute("INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (1, 'Real')");
  Execute("INSERT INTO korva_mat.grupo (codigo_familia, codigo_grupo) VALUES (1, 1)");
  Execute("UPDATE korva_mat.material SET codigo_familia = 1, codigo_grupo = 1 WHERE codigo_material = 7001");
  // Of the three orders, one can be offered. 2024/15 has 1 of 2 units still to come at 50, which
  // is the 50,00 pending. 2024/16 has received 2 of 2, and 2024/17 belongs to company 2.
  for (const char* sql : {
           // Open orders of the supplier: 2024/15 is offered; 2024/16 is fully received, 2024/17 of
           // another company.
           "INSERT INTO korva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, codigo_empresa, "
           "codigo_fornecedor, valor_total, codigo_indice, enviada, aprovado) VALUES (2024, 15, '2024/15', 1, 500, "
           "100, 1, 1, 'S')",
           "INSERT INTO korva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, codigo_empresa, "
           "codigo_fornecedor, valor_total, codigo_indice, enviada, aprovado) VALUES (2024, 16, '2024/16', 1, 500, "
           "100, 1, 1, 'S')",
           "INSERT INTO korva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, codigo_empresa, "
           "codigo_fornecedor, valor_total, codigo_indice, enviada, aprovado) VALUES (2024, 17, '2024/17', 2, 500, "
           "100, 1, 1, 'S')",
           "INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, "
           "quantidade, quantidade_recebida, valor_unitario, valor_total, aprovado) VALUES (1, 2024, 15, 7001, 2, 1, "
           "50, 100, 1)",
           "INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, "
           "quantidade, quantidade_recebida, valor_unitario, valor_total, aprovado) VALUES (2, 2024, 16, 7001, 2, 2, "
           "50, 100, 1)",
           "INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, "
           "quantidade, quantidade_recebida, valor_unitario, valor_total, aprovado) VALUES (3, 2024, 17, 7001, 2, 0, "
           "50, 100, 1)",
       })
    Execute(sql);
  std::vector<std::string> oferecidas;
  driver_.OnShowModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& f) {
    for (f.Query.First(); !f.Query.Eof(); f.Query.Next())
      oferecidas.push_back(f.Query.FieldByName("Documento").AsString() + " " +
                           Trim(f.Query.FieldByName("Vr.Pendente").AsString()));
    // Reading the list leaves the query at its end. The screen takes the order from the current
    // row, so the cursor goes back to the first one before the dialog is confirmed.
    f.Query.First();
    f.ModalResult = mrOk;
  });
  tela.B_OrdemCompra->Click();
  EXPECT_EQ(oferecidas, (std::vector<std::string>{"2024/15 50,00"}));
  EXPECT_EQ(Trim(tela.Memo_OrdemCompra->Lines.Text()), "2024/15");
  EXPECT_EQ(tela.RxMemoryData.RecordCount(), 2) << "the rows are read again";
  tela.B_LimpaOC->Click();
  EXPECT_TRUE(Trim(tela.Memo_OrdemCompra->Lines.Text()).empty());
  // Cleared before `pesquisa` destroys the form at the end of the test, so the global does not
  // point to a form that is gone.
  F_PesquisaGlobal = nullptr;
}

class MsgRegraNaoLocalizada : public XmlImportFixture {};

TEST_F(MsgRegraNaoLocalizada, ShowsTheFramesOfTheMissingRulesWithTheInvoicesTexts) {
  EXPECT_EQ(purchasing::TextoNaturezaEstabelecimento(3), "Operador Logístico");
  EXPECT_EQ(purchasing::TextoNaturezaEstabelecimento(0), "");
  EXPECT_EQ(purchasing::TextoEnquadramento(2), "Simples Nacional");
  EXPECT_EQ(purchasing::TextoEnquadramento(1), "Consumidor");
  EXPECT_EQ(purchasing::TextoEnquadramento(0), "");

  auto aviso = CreateForm<purchasing::TF_MsgRegraNaoLocalizada>();
  EXPECT_EQ(aviso->Caption, "ATENÇÃO");
  EXPECT_NE(aviso->BorderStyle, bsSizeable) << "the user cannot resize it";
  bool mostrado = false;
  // The frame checks run inside the dialog, while the form is showing. `mostrado` makes sure that
  // they ran: if ChamaTela never opened the form, the test would otherwise pass without checking
  // anything.
  driver_.OnShowModal<purchasing::TF_MsgRegraNaoLocalizada>([&](purchasing::TF_MsgRegraNaoLocalizada& f) {
    mostrado = true;
    EXPECT_FALSE(f.gbICMS->Visible);
    EXPECT_FALSE(f.gbIPI->Visible);
    EXPECT_TRUE(f.gbPISCOFINS->Visible);
    f.cxButton1->Click();
  });
  // The flags stand for ICMS, IPI and PIS/COFINS in that order, and each one decides whether its
  // frame is visible.
  aviso->ChamaTela(false, false, true);
  EXPECT_TRUE(mostrado);
}

}  // namespace
}  // namespace korva::test
