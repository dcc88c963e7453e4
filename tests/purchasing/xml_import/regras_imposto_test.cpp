// The entry-tax rules viewer: the three rules side by side, their coded values as texts, rates and
// dates formatted, a rule not applied left empty, a second call reading the rules again, and the
// boxes sharing the form's width.
#include "xml_import_fixture.h"

#include <map>

#include "platform/base/text.h"
#include "purchasing/xml_import/f_nota_entrada_de_para_v2.h"
#include "purchasing/xml_import/f_nota_entrada_detalhe_item_regras_imposto.h"

namespace korva::test {
namespace {

using purchasing::TF_Nota_Entrada_Detalhe_Item_RegrasImposto;

// Each test starts with the same rule rows and a freshly created viewer. Expected texts are what
// the viewer makes of these rows, so changing a row here means changing the expectations in the
// tests below.
class RegrasImpostoViewer : public XmlImportFixture {
 protected:
  RegrasImpostoViewer() {
    // Classification 40 carries two codes. The ICMS box is expected to show codigo_ncm (02101100),
    // not the shorter codigo (0210).
    Execute("INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo, codigo_ncm) "
            "VALUES (40, '0210', '02101100')");
    // Rule 11 fills the coded columns, so each has a text to show: natureza 3 becomes "Operador
    // Logístico", enquadramento 2 "Simples Nacional" and calculation form D "Base Dupla (Por
    // Dentro)". The reduction has four decimals on purpose, so that 33.3333 shown as 33,33 proves
    // the two-decimal format.
    Execute("INSERT INTO korva_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, "
            "uf_origem, uf_destino, natureza_estabelecimento, enquadramento_estabelecimento, id_classificacao_fiscal, "
            "data_inicial, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, aliquota_reducao, "
            "usuario_criacao, data_criacao, difal_forma_calculo) VALUES (11, 1, 'SP', 'MT', 3, 2, 40, "
            "TO_DATE('01/02/2024 08:30', 'DD/MM/YYYY HH24:MI'), 2102, 20, 7, 33.3333, 'FISCAL', "
            "TO_DATE('31/01/2024 17:05', 'DD/MM/YYYY HH24:MI'), 'D')");
    // Rule 12 is the sparse counterpart of rule 11: codes 0, no fiscal classification, no dates
    // and no calculation form. It must still be found and shown.
    Execute("INSERT INTO korva_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, "
            "natureza_estabelecimento, enquadramento_estabelecimento, aliquota) VALUES (12, 1, 0, 0, 12)");
    // Entity 10 is not inserted here; the CGC and company name expected in the IPI box rely on the
    // fixture's data for it.
    Execute("INSERT INTO korva_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, "
            "id_entidade, codigo_situacao_tributaria, aliquota) VALUES (21, 1, 10, '049', 5)");
    Execute("INSERT INTO korva_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, "
            "sequencial_categoria_entrada, enquadramento_estabelecimento, codigo_situacao_tributaria, aliquota_pis, "
            "aliquota_cofins, credito_presumido, codigo_base_credito) VALUES (31, 1, 3, '50', 1.65, 7.6, 0, 13)");
    purchasing::CriaRegrasImposto();
  }

  // Reads the global pointer at each call, so it follows a viewer created later. A reference kept
  // from an earlier call does not, and must not be used once another viewer has been created.
  TF_Nota_Entrada_Detalhe_Item_RegrasImposto& Regras() { return *purchasing::F_Nota_Entrada_Detalhe_Item_RegrasImposto; }

  // The next showing of the viewer keeps what the user sees in each box, by caption, and leaves.
  void Espera() {
    // The handler runs while the viewer is showing modally, so it has to be registered before
    // whatever opens the viewer. The boxes are read inside it, ahead of the click that leaves.
    driver_.OnShowModal<TF_Nota_Entrada_Detalhe_Item_RegrasImposto>([this](TF_Nota_Entrada_Detalhe_Item_RegrasImposto& f) {
      // Without this, a value from an earlier showing could satisfy the checks made on a later
      // one.
      vistos_.clear();
      // The box is part of the key because field names repeat: ALIQUOTA is in both ICMS and IPI,
      // and DESCRICAO_ENQUADRAMENTO in both ICMS and PIS/COFINS.
      for (const auto& [box, campo] : std::initializer_list<std::pair<TGroupBox*, const char*>>{
               {f.gbICMS, "ID_PARAMETRO_IMP_ENT_ICMS"}, {f.gbICMS, "DESCRICAO_CATEGORIA"}, {f.gbICMS, "DESCRICAO_NATUREZA"},
               {f.gbICMS, "DESCRICAO_ENQUADRAMENTO"}, {f.gbICMS, "CODIGO_NCM"}, {f.gbICMS, "DATA_INICIAL"},
               {f.gbICMS, "ALIQUOTA"}, {f.gbICMS, "ALIQUOTA_REDUCAO"}, {f.gbICMS, "DATA_CRIACAO"},
               {f.gbICMS, "DESCRICAO_FORMA_CALCULO"}, {f.gbIPI, "ID_PARAMETRO_IMP_ENT_IPI"}, {f.gbIPI, "CGC"},
               {f.gbIPI, "RAZAO_SOCIAL"}, {f.gbIPI, "ALIQUOTA"}, {f.gbPISCOFINS, "ID_PARAMETRO_IMP_ENT_PISCOFINS"},
               {f.gbPISCOFINS, "DESCRICAO_ENQUADRAMENTO"}, {f.gbPISCOFINS, "ALIQUOTA_PIS"},
               {f.gbPISCOFINS, "ALIQUOTA_COFINS"}, {f.gbPISCOFINS, "CODIGO_BASE_CREDITO"}})
        vistos_[Trim(box->Caption) + ":" + campo] = f.Valor(box, campo);
      f.B_Sair->Click();
    });
  }
  // Takes the ids of the ICMS, IPI and PIS/COFINS rules in that order; 0 stands for a tax with no
  // rule applied.
  void Mostra(double icms, double ipi, double pisCofins) {
    Espera();
    Regras().ChamaTela(icms, ipi, pisCofins);
  }

  // Keys look like "ICMS:ALIQUOTA". Indexing a key that was never stored yields an empty string,
  // so a check for "" proves something only if its pair is in the list read by Espera.
  std::map<std::string, std::string> vistos_;
};

TEST_F(RegrasImpostoViewer, ShowsTheThreeRulesWithTextsAndFormats) {
  Mostra(11, 21, 31);
  EXPECT_EQ(vistos_["ICMS:ID_PARAMETRO_IMP_ENT_ICMS"], "11");
  EXPECT_EQ(vistos_["ICMS:DESCRICAO_CATEGORIA"], "Compra");
  EXPECT_EQ(vistos_["ICMS:DESCRICAO_NATUREZA"], "Operador Logístico");
  EXPECT_EQ(vistos_["ICMS:DESCRICAO_ENQUADRAMENTO"], "Simples Nacional");
  EXPECT_EQ(vistos_["ICMS:CODIGO_NCM"], "02101100");
  EXPECT_EQ(vistos_["ICMS:DATA_INICIAL"], "01/02/2024 08:30");
  EXPECT_EQ(vistos_["ICMS:DATA_CRIACAO"], "31/01/2024 17:05");
  EXPECT_EQ(vistos_["ICMS:ALIQUOTA"], "7,00");
  EXPECT_EQ(vistos_["ICMS:ALIQUOTA_REDUCAO"], "33,33");
  EXPECT_EQ(vistos_["ICMS:DESCRICAO_FORMA_CALCULO"], "Base Dupla (Por Dentro)");
  EXPECT_EQ(vistos_["IPI:ID_PARAMETRO_IMP_ENT_IPI"], "21");
  EXPECT_EQ(vistos_["IPI:CGC"], "11222333000144");
  EXPECT_FALSE(vistos_["IPI:RAZAO_SOCIAL"].empty());
  EXPECT_EQ(vistos_["IPI:ALIQUOTA"], "5,00");
  EXPECT_EQ(vistos_["PIS/COFINS:DESCRICAO_ENQUADRAMENTO"], "Consumidor Final");
  EXPECT_EQ(vistos_["PIS/COFINS:ALIQUOTA_PIS"], "1,65");
  EXPECT_EQ(vistos_["PIS/COFINS:ALIQUOTA_COFINS"], "7,60");
  EXPECT_EQ(vistos_["PIS/COFINS:CODIGO_BASE_CREDITO"], "13");
  EXPECT_FALSE(Regras().Visible);  // closed when the user leaves
}

TEST_F(RegrasImpostoViewer, ARuleNotAppliedLeavesItsBoxEmptyAndASecondCallReadsAgain) {
  // IPI gets 0 while the other two have rules, so an empty IPI box cannot come from the whole
  // query failing.
  Mostra(12, 0, 31);
  EXPECT_EQ(vistos_["ICMS:ID_PARAMETRO_IMP_ENT_ICMS"], "12");
  EXPECT_EQ(vistos_["ICMS:DESCRICAO_NATUREZA"], "");
  // Rule 12 has no calculation form stored, yet a text is expected: the single base is what shows
  // when D is not there.
  EXPECT_EQ(vistos_["ICMS:DESCRICAO_FORMA_CALCULO"], "Base Única (Por Fora)");
  EXPECT_EQ(vistos_["ICMS:CODIGO_NCM"], "");  // no fiscal classification: the rule still shows
  EXPECT_EQ(vistos_["IPI:ID_PARAMETRO_IMP_ENT_IPI"], "");
  EXPECT_EQ(vistos_["IPI:ALIQUOTA"], "");
  EXPECT_EQ(vistos_["PIS/COFINS:ID_PARAMETRO_IMP_ENT_PISCOFINS"], "31");

  // The change is made between two showings of the same viewer, so 0,65 in place of 1,65 can only
  // come from reading the table again.
  Execute("UPDATE korva_fis.parametro_imp_ent_piscofins SET aliquota_pis = 0.65");
  // ICMS goes from rule 12 to none and IPI from none to rule 21, which checks that a box is both
  // cleared and filled on reuse.
  Mostra(0, 21, 31);
  EXPECT_EQ(vistos_["ICMS:ID_PARAMETRO_IMP_ENT_ICMS"], "");
  EXPECT_EQ(vistos_["IPI:ID_PARAMETRO_IMP_ENT_IPI"], "21");
  EXPECT_EQ(vistos_["PIS/COFINS:ALIQUOTA_PIS"], "0,65");
}

TEST_F(RegrasImpostoViewer, BoxesShareTheWidthAndANewViewerReplacesTheOldOne) {
  TF_Nota_Entrada_Detalhe_Item_RegrasImposto& regras = Regras();
  // The first two boxes take (1000 - 100) / 3 = 300 each, and the last takes what is left: 1000 -
  // 600 = 400.
  regras.Width = 1000;
  regras.FormResize(&regras);
  EXPECT_EQ(regras.gbICMS->Left, 0);
  EXPECT_EQ(regras.gbICMS->Width, 300);
  EXPECT_EQ(regras.gbIPI->Left, 300);
  EXPECT_EQ(regras.gbIPI->Width, 300);
  EXPECT_EQ(regras.gbPISCOFINS->Left, 600);
  EXPECT_EQ(regras.gbPISCOFINS->Width, 400);
  regras.Width = 1001;  // (1001 - 100) / 3 = 300.33: the fraction is dropped
  regras.FormResize(&regras);
  EXPECT_EQ(regras.gbIPI->Width, 300);
  // The last box absorbs the dropped fraction, 1001 - 600 = 401, so the three still cover the
  // whole width.
  EXPECT_EQ(regras.gbPISCOFINS->Width, 401);

  purchasing::CriaRegrasImposto();
  EXPECT_NE(purchasing::F_Nota_Entrada_Detalhe_Item_RegrasImposto, nullptr);
  EXPECT_EQ(Regras().Caption, "Regras de Impostos de Entrada");
}

TEST_F(RegrasImpostoViewer, TheSecondGenerationScreenCreatesItsViewerAndOpensItOnTheRow) {
  // Kept only to compare addresses; it is not dereferenced after the screen below is created.
  TF_Nota_Entrada_Detalhe_Item_RegrasImposto* anterior = &Regras();
  auto tela = CreateForm<purchasing::TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>();
  ASSERT_NE(purchasing::F_Nota_Entrada_Detalhe_Item_RegrasImposto, anterior);
  tela->RxMemoryData.Open();  // as the loading of the document leaves it
  tela->RxMemoryData.Append();
  // The IPI id is left unset on this row, and the viewer must treat it like a rule not applied.
  tela->RxMemoryData.FieldByName("id_parametro_imp_ent_ICMS").SetAsFloat(11);
  tela->RxMemoryData.FieldByName("id_parametro_imp_ent_PISCOFINS").SetAsFloat(31);
  tela->RxMemoryData.Post();
  tela->btnVisualizaRegrasImpostos->Visible = true;
  // Has to precede the click, which opens the viewer modally.
  Espera();
  tela->btnVisualizaRegrasImpostos->Click();
  EXPECT_EQ(vistos_["ICMS:ID_PARAMETRO_IMP_ENT_ICMS"], "11");
  EXPECT_EQ(vistos_["IPI:ID_PARAMETRO_IMP_ENT_IPI"], "");
  EXPECT_EQ(vistos_["PIS/COFINS:ID_PARAMETRO_IMP_ENT_PISCOFINS"], "31");
}

}  // namespace
}  // namespace korva::test
