// The manual-invoice item's base edits: releasing a base, typed PIS and COFINS, the ISS of an
// electronic service note and the IVA layout's taxation code (rubro).
#include "nota_avulsa_item_fixture.h"

namespace korva::test {
namespace {

// Each box is switched on and then off, and its edit must follow both times in state and colour.
// The six boxes cover three bases in two layouts, so each base appears twice with a different box
// and edit.
TEST_F(NotaAvulsaItemTest, CaixaDeLiberacaoAbreSuaBase) {
  Categoria("nota_complemento = 0");
  NotaComItem({.quantidade = 1, .unitario = 100, .total = 100}, "",
              "situacao_tributaria_pis = '01', situacao_tributaria_cofins = '01'");
  NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
    struct Caso {
      TDBCheckBox* caixa;
      TDBEdit* base;
      const char* campo;
    };
    const Caso casos[] = {{i.chkLiberadaBaseICMS, i.DBEdit51, "BASE_ICMS_MANUAL"},
                          {i.chkLiberadaBasePIS, i.DBEdt_BaseCalculoPIS, "BASE_PIS_MANUAL"},
                          {i.chkLiberadaBaseCofins, i.DBEdt_BaseCalculoCOFINS, "BASE_COFINS_MANUAL"},
                          {i.chkLiberadaBaseICMS2, i.DBEdit19, "BASE_ICMS_MANUAL"},
                          {i.chkLiberadaBasePIS2, i.DBEdit31, "BASE_PIS_MANUAL"},
                          {i.chkLiberadaBaseCofins2, i.DBEdit34, "BASE_COFINS_MANUAL"}};
    for (const Caso& caso : casos) {
      SCOPED_TRACE(caso.caixa->Name());
      ASSERT_TRUE(caso.caixa->Enabled);
      for (const bool marcada : {true, false}) {
        caso.caixa->SetChecked(marcada);
        EXPECT_EQ(caso.base->Enabled, marcada);
        EXPECT_EQ(caso.base->Color, marcada ? clWindow : clInactiveBorder);
      }
    }
    // Checking a box writes its switch: the ICMS boxes of both layouts share one.
    i.MainTable->FieldByName("BASE_ICMS_MANUAL").SetAsString("0");
    i.PageControlImpostos->SelectPage(i.Tab_ICMS);
    // A real click this time, not SetChecked: the field goes from 0 to 1, and the other layout's
    // box follows because it reads the same field.
    i.chkLiberadaBaseICMS->Click();
    EXPECT_EQ(Texto(i, "BASE_ICMS_MANUAL"), "1");
    EXPECT_TRUE(i.chkLiberadaBaseICMS2->Checked());
    EXPECT_TRUE(i.DBEdit51->Enabled);
  });
}

// A typed base and rate give the tax as base x rate / 100: 1000 at 1,65 is 16.5. With either one
// left blank the tax must be 0, not null and not the old figure.
TEST_F(NotaAvulsaItemTest, BaseDigitadaDePisECofins) {
  Categoria("nota_complemento = 1");
  struct Caso {
    const char* base;
    const char* aliquota;
    double valor;
  };
  const Caso casos[] = {{"1000", "1,65", 16.5}, {"1000", "", 0}, {"", "7,6", 0}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.base) + " x " + caso.aliquota);
    Limpa();
    // Both values start at 9, a figure no case expects, so a value that was not recalculated shows
    // up as a failure.
    NotaComItem({.quantidade = 1, .unitario = 100, .total = 100}, "",
                "situacao_tributaria_pis = '01', situacao_tributaria_cofins = '01', valor_pis_nfe = 9, "
                "valor_cofins_nfe = 9");
    NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
      i.pcImpostosComplemento->SelectPage(i.tsPIS);
      Digita(i, i.DBEdit31, caso.base, i.DBEdit32);
      Digita(i, i.DBEdit32, caso.aliquota, i.DBEdit29);
      EXPECT_NEAR(Campo(i, "VALOR_PIS_NFE"), caso.valor, 1e-9);
      EXPECT_FALSE(i.MainTable->FieldByName("ALIQUOTA_PERCENTUAL_PIS").IsNull()) << "a null rate is stored as 0";
      // Matters in the third case, where the base is typed as blank and must still end up with a
      // value.
      EXPECT_FALSE(i.MainTable->FieldByName("BASE_CALCULO_PIS").IsNull());
      i.pcImpostosComplemento->SelectPage(i.tsCOFINS);
      Digita(i, i.DBEdit34, caso.base, i.DBEdit35);
      Digita(i, i.DBEdit35, caso.aliquota, i.DBEdit40);
      EXPECT_NEAR(Campo(i, "VALOR_COFINS_NFE"), caso.valor, 1e-9);
    });
  }
}

// The item totals 100 but its base is marked manual, so the typed 40 has to survive the
// recalculation: 40 x 1.65 / 100 = 0.66. A base taken again from the total would give 1.65.
TEST_F(NotaAvulsaItemTest, BaseDePisDigitadaNaPaginaPisCofinsRecalcula) {
  NotaComItem({.quantidade = 1, .unitario = 100, .total = 100}, "total_produtos = 100",
              "situacao_tributaria_pis = '01', situacao_tributaria_cofins = '01', aliquota_percentual_pis = 1.65, "
              "base_pis_manual = 1");
  NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
    i.PageControlImpostos->SelectPage(i.TabSheet2);
    EXPECT_TRUE(i.DBEdt_BaseCalculoPIS->Enabled) << "the page shows the base its box released";
    // Releasing the base opens the base alone; the tax amount remains a calculated field that
    // can't be typed in.
    EXPECT_FALSE(i.DBEdt_ValorPIS->Enabled);
    EXPECT_EQ(i.DBEdt_ValorCOFINS->Color, clInactiveBorder);
    Digita(i, i.DBEdt_BaseCalculoPIS, "40", i.DBEdit2);
    EXPECT_NEAR(Campo(i, "BASE_CALCULO_PIS"), 40, 1e-9) << "a manual base is kept";
    EXPECT_NEAR(Campo(i, "VALOR_PIS_NFE"), 0.66, 1e-9);
  });
}

// A service (material 77, unit UN) of an electronic service note.
constexpr const char* kServico =
    "tipo = 'S', codigo_produto = NULL, sequencial_produto = NULL, codigo_material = 77, codigo_unidade_medida = 'UN'";

TEST_F(NotaAvulsaItemTest, IssDaNotaDeServicoEletronica) {
  // The unit and the material go in first because kServico refers to both by code.
  Execute("INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('UN', 'Unidade')");
  Execute("INSERT INTO korva_mat.material (codigo_material, nome, tipo_material, codigo_unidade_medida) "
          "VALUES (77, 'Consultoria', 'S', 'UN')");
  struct Caso {
    int eletronica;
    const char* iss;
    double base, valor;
  };
  // A total of 200; the row held a base and value of 1 before.
  const Caso casos[] = {{1, "5", 200, 10}, {1, "0", 200, 0}, {0, "5", 1, 1}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::to_string(caso.eletronica) + " " + caso.iss);
    Categoria("nota_servico_eletronica = " + std::to_string(caso.eletronica));
    Limpa();
    NotaComItem({.quantidade = 2, .unitario = 100, .total = 200}, "",
                std::string(kServico) + ", base_calculo_iss = 1, valor_iss = 1");
    NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
      if (caso.eletronica == 1) {
        // Despite its name, this edit receives the rate: typing 5 here is what produces the base
        // of 200.
        Digita(i, i.DBEditBaseISS, caso.iss, i.DBEditValorISS);
      } else {
        i.MainTable->FieldByName("ISS").SetAsString(caso.iss);
        // The rate is put in the field directly and the exit handler called by hand, so the
        // handler does run in this case and has to leave base and tax alone.
        i.DBEditBaseISS->OnExit(i.DBEditBaseISS);
      }
      EXPECT_NEAR(Campo(i, "BASE_CALCULO_ISS"), caso.base, 1e-9);
      EXPECT_NEAR(Campo(i, "VALOR_ISS"), caso.valor, 1e-9);
    });
  }
}

// Changing the quantity must carry through to the ISS without the rate being typed again: 3 x 100
// = 300 becomes total and base, and 5 percent of it is 15.
TEST_F(NotaAvulsaItemTest, QuantidadeDaNotaDeServicoRecalculaOIss) {
  Execute("INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('UN', 'Unidade')");
  Execute("INSERT INTO korva_mat.material (codigo_material, nome, tipo_material, codigo_unidade_medida) "
          "VALUES (77, 'Consultoria', 'S', 'UN')");
  Categoria("nota_servico_eletronica = 1");
  NotaComItem({.quantidade = 2, .unitario = 100, .total = 200}, "total_produtos = 200",
              std::string(kServico) + ", iss = 5");
  NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
    // For a service the code edit is bound to the material, not to the product.
    EXPECT_EQ(i.DBEdit9->DataField(), "CODIGO_MATERIAL");
    Digita(i, i.DBEdit2, "3", i.DBEdit3);
    EXPECT_NEAR(Campo(i, "VALOR_TOTAL"), 300, 1e-9);
    EXPECT_NEAR(Campo(i, "BASE_CALCULO_ISS"), 300, 1e-9);
    EXPECT_NEAR(Campo(i, "VALOR_ISS"), 15, 1e-9);
  });
}

TEST_F(NotaAvulsaItemTest, RubroDoLayoutIva) {
  // Set before the item is opened, since the layout the item shows depends on it; the first
  // assertion in the window confirms that the IVA page came up.
  Execute("UPDATE korva.config_korva SET codigo_pais_empresa = 5860");
  // The rate starts at 10 so that the exempt code further down has something to bring to 0.
  NotaComItem({.quantidade = 1, .unitario = 100, .total = 100, .icms = 10, .cst = "000"});
  NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
    ASSERT_EQ(i.pcImpostosComplemento->ActivePage(), i.tsIVA);
    // An empty code clears the description without a message.
    Digita(i, i.edtRubro, "", i.edtAliquota);
    EXPECT_EQ(Texto(i, "DESCRICAO_SITUACAO_TRIBUTARIA"), "");

    driver_.ExpectMessage("Rubro inválido ou não cadastrado!", mrOk);
    Digita(i, i.edtRubro, "777", i.edtAliquota);
    // An unknown code holds the focus in its own edit instead of letting it move on to the rate.
    EXPECT_EQ(i.ActiveControl(), i.edtRubro);
    EXPECT_EQ(Texto(i, "CODIGO_SITUACAO_TRIBUTARIA"), "777") << "the typed code stays";
    EXPECT_EQ(Texto(i, "DESCRICAO_SITUACAO_TRIBUTARIA"), "");

    // A registered rubro is described and its rules run: an exempt one closes the IVA rate.
    Digita(i, i.edtRubro, "40", i.edtInciso);
    EXPECT_EQ(Texto(i, "DESCRICAO_SITUACAO_TRIBUTARIA"), "Isenta");
    EXPECT_FALSE(i.edtAliquota->Enabled);
    // The exempt code also clears the rate of 10 the item came with, besides closing the edit.
    EXPECT_NEAR(Campo(i, "ICMS"), 0, 1e-9);

    driver_.OnShowModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& f) {
      // Picks the row by the code in its first column, not by position. If no row matched, OK
      // would take the current one and the checks after the click would tell.
      for (int linha = 0; linha < f.DBGrid1->RowCount(); ++linha)
        if (f.DBGrid1->CellText(linha, 0) == "0") f.DBGrid1->ClickCell(linha, 0);
      f.B_OK->Click();
    });
    i.btnRubro->Click();
    EXPECT_EQ(Texto(i, "CODIGO_SITUACAO_TRIBUTARIA"), "0");
    EXPECT_EQ(Texto(i, "DESCRICAO_SITUACAO_TRIBUTARIA"), "Tributada integralmente");
    // A code chosen in the search runs the same rules as a typed one: leaving the exempt 40 for 0
    // opens the rate again.
    EXPECT_TRUE(i.edtAliquota->Enabled);
  });
}

// Base and tax together must still make the item total: 10 percent of 1000 is 100, which leaves a
// base of 900. Calculated on top, as on the other pages, the base would have stayed at 1000.
TEST_F(NotaAvulsaItemTest, AliquotaDoIvaRecalcula) {
  Execute("UPDATE korva.config_korva SET codigo_pais_empresa = 5860");
  NotaComItem({.quantidade = 1, .unitario = 1000, .total = 1000, .cst = "000"}, "total_produtos = 1000");
  NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
    Digita(i, i.edtAliquota, "10", i.edtInciso);
    // The IVA page takes the tax off the base, in whole units of the national currency.
    EXPECT_NEAR(Campo(i, "VALOR_ICMS_NFE"), 100, 1e-9);
    EXPECT_NEAR(Campo(i, "BASE_CALCULO_ICMS"), 900, 1e-9);
  });
}

}  // namespace
}  // namespace korva::test
