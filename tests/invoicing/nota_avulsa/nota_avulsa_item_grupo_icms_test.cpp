// The manual-invoice item's ICMS group arithmetic: the rounding helpers, the PIS/COFINS base
// deductions of the company and of the group line, the single-phase fuel ICMS per CST, the relief
// under a fiscal benefit and the interstate difference.
#include "nota_avulsa_item_fixture.h"

namespace korva::test {
namespace {

// Two helpers with different tie rules are pinned here. ArredondaMoedaNota looks at the company's
// country and the note's currency and moves a half away from zero, while RedondaValores moves it
// to the even neighbour, so on an exact tie the two can give different cents and are not
// interchangeable.
TEST_F(NotaAvulsaItemTest, ArredondamentosDoItem) {
  NotaComItem({.quantidade = 1, .unitario = 1, .total = 1});
  // The cents go when both conditions hold: 1234.5 becomes 1235 for country 5860 with currency 1,
  // but stays 1234.5 with currency 2 or for country 55. The case of -2.5 giving -3 shows that
  // negative halves grow in magnitude too.
  struct Caso {
    int pais;
    int indiceNota;  // the note's currency index; the national one is 1
    double valor, moeda;
  };
  // A company of the country 5860 writing in its national currency has no cents; the database
  // rounds halves away from zero.
  const Caso casos[] = {{5860, 1, 1234.5, 1235}, {5860, 2, 1234.5, 1234.5}, {55, 1, 1234.5, 1234.5},
                        {55, 1, 10.125, 10.13}, {5860, 1, -2.5, -3}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::to_string(caso.pais) + " " + std::to_string(caso.valor));
    Execute("UPDATE korva.config_korva SET codigo_pais_empresa = " + std::to_string(caso.pais));
    // The insert is conditional because the loop runs it once per case: from the second pass on
    // currency 2 is already there, and a plain insert would add it again.
    Execute("INSERT INTO korva_fin.indice (codigo_indice, descricao) SELECT 2, 'Dólar' FROM DUAL "
            "WHERE NOT EXISTS (SELECT 1 FROM korva_fin.indice WHERE codigo_indice = 2)");
    Execute("UPDATE korva_mat.nota_saida SET codigo_indice = " + std::to_string(caso.indiceNota));
    // The note is located again after both updates, so that the item window works with the country
    // and currency of the current case.
    Localiza();
    NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) { EXPECT_NEAR(i.ArredondaMoedaNota(caso.valor), caso.moeda, 1e-9); });
  }
  // Two places, halves to the even neighbour.
  NoItem([](TF_Nota_Avulsa_Detalhe_Item& i) {
    // Both 0.125 and 0.375 have an exact binary representation, so they are true ties and the
    // result shows the rounding rule, not a representation error. One goes down to 0.12 and the
    // other up to 0.38.
    EXPECT_NEAR(i.RedondaValores(2, 0.125), 0.12, 1e-12);
    EXPECT_NEAR(i.RedondaValores(2, 0.375), 0.38, 1e-12);
  });
}

// ICMS (and the poverty fund) come off the PIS and COFINS bases by the company's rule, or by the
// group line's when the line has its exception.
TEST_F(NotaAvulsaItemTest, BasesDePisCofinsDeduzemIcmsEFundoPelaEmpresaOuPelaExcecaoDoGrupo) {
  Fiscal();
  // The two strings are column assignments, one for the company and one for the group line. With
  // 100 of goods, taking off the ICMS leaves 88 and taking off the fund as well leaves 86. The
  // line's exception replaces the company's rule instead of adding to it: with the exception set
  // and no deduction on the line the bases return to 100, and with the exception at 0 the line's
  // own deduction flags are ignored.
  struct Caso {
    const char* empresa;
    const char* linha;
    double basePis, baseCofins;
  };
  // 100 of goods at 12 % ICMS (12.00) and a poverty fund of 2.00 on the item.
  const Caso casos[] = {
      {"deduz_icms_pis = 0, deduz_icms_cofins = 0", "", 100, 100},
      {"deduz_icms_pis = 1, deduz_icms_cofins = 1", "", 88, 88},
      {"deduz_icms_pis = 1, deduz_fecp_base_pis = 1, deduz_icms_cofins = 0", "", 86, 100},
      {"deduz_icms_pis = 1, deduz_icms_cofins = 1", "possui_excecao_base_pis_cofins = 1", 100, 100},
      {"deduz_icms_pis = 0", "possui_excecao_base_pis_cofins = 1, deduz_icms_base_cofins = 1, deduz_fecp_base_cofins = 1",
       100, 86},
      {"deduz_icms_pis = 1", "possui_excecao_base_pis_cofins = 0, deduz_icms_base_cofins = 1", 88, 100},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.empresa) + " / " + caso.linha);
    // A case names just the flags it needs, so the four columns are emptied first. Otherwise the
    // fund deduction set by the third case would still be there for the last one, which expects 88
    // for PIS, not 86.
    Execute("UPDATE korva_fis.empresa SET deduz_icms_pis = NULL, deduz_icms_cofins = NULL, deduz_fecp_base_pis = NULL, "
            "deduz_fecp_base_cofins = NULL WHERE codigo_empresa = 1");
    Execute(std::string("UPDATE korva_fis.empresa SET ") + caso.empresa + " WHERE codigo_empresa = 1");
    // The old line goes before the new one is added, so the lookup cannot pick the flags of an
    // earlier case.
    Execute("DELETE FROM korva_ven.item_grupo_icms");
    LinhaGrupo(caso.linha);
    Limpa();
    NotaComItem({.quantidade = 1, .unitario = 100, .icms = 12}, "total_produtos = 100",
                "valor_combate_pobreza = 2, aliquota_percentual_pis = 1.65, aliquota_percentual_cofins = 7.6");
    NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
      // The calculation is reached through the screen: a value is entered in DBEdit2 and the focus
      // moves on to DBEdit3. The quantity was 1 already, so the results come from the
      // recalculation and not from a changed amount.
      Digita(i, i.DBEdit2, "1", i.DBEdit3);
      // The ICMS itself is 12 in each case, which shows that the deduction flags move the
      // contribution bases without touching the tax they deduct.
      EXPECT_NEAR(Campo(i, "VALOR_ICMS_NFE"), 12, 1e-9);
      EXPECT_NEAR(Campo(i, "BASE_CALCULO_PIS"), caso.basePis, 1e-9);
      EXPECT_NEAR(Campo(i, "BASE_CALCULO_COFINS"), caso.baseCofins, 1e-9);
      // The expected values are not rounded to cents: a base of 86 at 1.65 % gives 1.419, and the
      // tolerance of 1e-9 would reject 1.42.
      EXPECT_NEAR(Campo(i, "VALOR_PIS_NFE"), caso.basePis * 1.65 / 100, 1e-9);
      EXPECT_NEAR(Campo(i, "VALOR_COFINS_NFE"), caso.baseCofins * 7.6 / 100, 1e-9);
    });
  }
}

// The group line's rates per CST: the row's ICMS, ad-rem rates, reduction, mixture and destination
// percentages follow the CST; every other single-phase figure is cleared.
TEST_F(NotaAvulsaItemTest, TributacaoMonofasicaCarregaAsTaxasDaLinhaPorCst) {
  Fiscal();
  // The mixture index and the ANP code belong to the product, not to the group line. They are set
  // for all the cases, yet the row is expected to take the mixture of 12 for CST 015 alone.
  Execute("UPDATE korva_ven.produto SET indice_mistura = 12, codigo_produto_anp = '420102004' WHERE sequencial_produto = 1");
  // For CST 015 the rate is the line's 1.2 less the reduction of 10 %, 1.08. Its retention rate is
  // derived from 1.2 and the destination: 1.5 acts as a factor and gives 1.8, while 15 acts as a
  // percentage and gives 0.18. CST 053 stores the same reduction of 10 but keeps the full 1.2. The
  // line's reason 3 reaches the row for 015; the other situations are expected to hold 9.
  struct Caso {
    const char* cst;
    const char* destino;  // the line's ALIQUOTA_DESTINO
    double icms, adRemReten, adRemRet, reducao, diferido, mistura, percentualDestino;
    int motivo;
  };
  // Line: ad-rem 1.2, retention 0.9, retained earlier 0.7, reduction 10, reason 3, deferral 40.
  const Caso casos[] = {
      {"002", "1.5", 1.2, 0, 0, 0, 0, 0, 0, 9},
      {"015", "1.5", 1.08, 1.8, 0, 10, 0, 12, 1.5, 3},
      {"015", "15", 1.08, 0.18, 0, 10, 0, 12, 15, 3},
      {"053", "1.5", 1.2, 0, 0, 10, 40, 0, 0, 9},
      {"061", "1.5", 0, 0, 0.7, 0, 0, 0, 0, 9},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.cst) + " destino " + caso.destino);
    Execute("DELETE FROM korva_ven.item_grupo_icms");
    // The line always carries the full set of figures, whatever the CST, so a zero on the row
    // means that the method left a figure out and not that the line had none.
    LinhaGrupo(std::string("codigo_situacao_tributaria = '") + caso.cst + "', sequencial_categoria_pedido = NULL, " +
               "aliquota = 1.2, adremicmsreten = 0.9, adremicmsret = 0.7, reducao = 10, motredadrem = 3, "
               "icms_diferido = 40, aliquota_destino = " + caso.destino);
    Limpa();
    // The fives are planted so that clearing can be seen; on a row without them the zero checks
    // below would pass even if the method did nothing.
    NotaComItem({.cst = caso.cst}, "", "qbcmonoreten = 5, vicmsmonoop = 5, vicmsmonodif = 5, reducao_base_icms = 0");
    NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
      i.CarregaTributacaoMonofasica();
      EXPECT_NEAR(Campo(i, "ICMS"), caso.icms, 1e-9);
      EXPECT_NEAR(Campo(i, "ADREMICMSRETEN"), caso.adRemReten, 1e-9);
      EXPECT_NEAR(Campo(i, "ADREMICMSRET"), caso.adRemRet, 1e-9);
      EXPECT_NEAR(Campo(i, "REDUCAO_BASE_ICMS"), caso.reducao, 1e-9);
      EXPECT_NEAR(Campo(i, "PERCENTUAL_INDICE_MISTURA"), caso.mistura, 1e-9);
      EXPECT_NEAR(Campo(i, "PERCENTUAL_DESTINO"), caso.percentualDestino, 1e-9);
      EXPECT_EQ(i.MainTable->FieldByName("MOTREDADREM").AsInteger(), caso.motivo);
      // The deferral is compared for CST 053 alone. The zeros in that column of the other cases
      // are never checked, so they say nothing about what the row holds there.
      if (std::string(caso.cst) == "053") {
        EXPECT_NEAR(Campo(i, "ICMS_DIFERIDO"), caso.diferido, 1e-9);
      }
      EXPECT_NEAR(Campo(i, "VICMSMONOOP"), 0, 1e-9);
      EXPECT_NEAR(Campo(i, "VICMSMONODIF"), 0, 1e-9);
      // Of the three planted fives, this one survives for CST 015: the method loads rates and does
      // not compute this quantity, so the 5 has to stay until CalculaICMSMonofasico replaces it.
      EXPECT_NEAR(Campo(i, "QBCMONORETEN"), std::string(caso.cst) == "015" ? 5 : 0, 1e-9)
          << "the quantity subject to retention is left to the value computation";
      if (std::string(caso.cst) == "015") {
        EXPECT_EQ(Texto(i, "CODIGO_PRODUTO_ANP"), "420102004");
      }
    });
  }
}

// The single-phase values per CST from the quantity in the product's taxable unit.
TEST_F(NotaAvulsaItemTest, TributacaoMonofasicaCalculaBasesEValoresPorCst) {
  Fiscal();
  // Product 1 is flagged as single-phase fuel before the item window opens. Both tests that assert
  // the single-phase panel to be visible prepare this row first.
  Execute("INSERT INTO korva_ven.produto_origem_combustivel (sequencial_produto, tipo, tributacao_monofasica) "
          "VALUES (1, 'P', 1)");
  // Each pair is a quantity and its tax: base and valor for the own operation, qRetencao and
  // vRetencao for what is subject to retention, qRetido and vRetido for what was retained earlier.
  // For CST 053 proprio is the tax before deferral and diferido the part put off, so valor is the
  // first less the second.
  struct Caso {
    const char* cst;
    const char* tributavel;  // the classification's taxable unit
    const char* item;        // further item columns
    double base, valor, qRetencao, vRetencao, qRetido, vRetido, proprio, diferido;
  };
  // The quantity is converted to the taxable unit and the tax is rounded to cents: 0.5 KG is 500
  // G, and 30 at 1.2346 is 37.038, stored as 37.04. With the mixture, 0.88 at 1.08 gives 0.95 and
  // 0.12 at 0.9 gives 0.11. The destination share comes after that rounding, so half of 0.11 stays
  // at 0.055. A deferral of 40 % splits 1.2 into 0.48 deferred and 0.72 due. CST 061 has to wipe
  // the planted nines.
  const Caso casos[] = {
      // 1000 KG taxed in TON: one ton.
      {"002", "TON", "icms = 1.2", 1, 1.2, 0, 0, 0, 0, 0, 0},
      {"002", "G", "quantidade = 0.5, icms = 0.01", 500, 5, 0, 0, 0, 0, 0, 0},
      {"002", "LT", "quantidade = 30, icms = 1.2346", 30, 37.04, 0, 0, 0, 0, 0, 0},
      // A mixture of 12 %: 0.88 of own fuel, 0.12 subject to retention at 0.9 per unit.
      {"015", "TON", "icms = 1.08, percentual_indice_mistura = 12, adremicmsreten = 0.9", 0.88, 0.95, 0.12, 0.11,
       0, 0, 0, 0},
      // The three ANP codes of blended fuels take the destination share of the retention.
      {"015", "TON",
       "icms = 1.08, percentual_indice_mistura = 12, adremicmsreten = 0.9, codigo_produto_anp = '420102004', "
       "percentual_destino = 50",
       0.88, 0.95, 0.12, 0.11 * 0.5, 0, 0, 0, 0},
      {"053", "TON", "icms = 1.2, icms_diferido = 0", 1, 1.2, 0, 0, 0, 0, 1.2, 0},
      {"053", "TON", "icms = 1.2, icms_diferido = 40", 1, 0.72, 0, 0, 0, 0, 1.2, 0.48},
      {"061", "TON", "icms = 0, adremicmsret = 0.7, base_calculo_icms = 9, valor_icms_nfe = 9", 0, 0, 0, 0, 1, 0.7, 0,
       0},
      // An origin other than national computes the same.
      {"102", "TON", "icms = 1.2", 1, 1.2, 0, 0, 0, 0, 0, 0},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.cst) + " " + caso.item);
    // The statement has no WHERE clause, so the unit applies to each classification in the table,
    // whichever the product uses.
    Execute(std::string("UPDATE korva_fis.classificacao_fiscal SET unidade_tributavel = '") + caso.tributavel + "'");
    Limpa();
    // The columns in caso.item win over the values given before them: the case in grams sets a
    // quantity of 0.5 in place of 1000, and its base of 500 depends on that.
    NotaComItem({.unidade = "KG", .quantidade = 1000, .cst = caso.cst}, "", caso.item);
    NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
      i.CalculaICMSMonofasico();
      // The panel is expected for CST 102 as well, so a foreign origin changes the labels but
      // neither the panel nor the figures.
      EXPECT_TRUE(i.Pn_TributacaoMonofasica->Visible);
      EXPECT_NEAR(Campo(i, "BASE_CALCULO_ICMS"), caso.base, 1e-9);
      EXPECT_NEAR(Campo(i, "VALOR_ICMS_NFE"), caso.valor, 1e-9);
      EXPECT_NEAR(Campo(i, "QBCMONORETEN"), caso.qRetencao, 1e-9);
      EXPECT_NEAR(Campo(i, "VICMSMONORETEN"), caso.vRetencao, 1e-9);
      EXPECT_NEAR(Campo(i, "QBCMONORET"), caso.qRetido, 1e-9);
      EXPECT_NEAR(Campo(i, "VICMSMONORET"), caso.vRetido, 1e-9);
      EXPECT_NEAR(Campo(i, "VICMSMONOOP"), caso.proprio, 1e-9);
      EXPECT_NEAR(Campo(i, "VICMSMONODIF"), caso.diferido, 1e-9);
      // Labels of a single-phase CST, except for an origin other than national.
      const bool nacional = std::string(caso.cst) != "102";
      EXPECT_EQ(i.Label11->Caption, nacional ? "Valor ad rem" : "Alíquota");
      EXPECT_EQ(i.Label90->Caption, nacional ? "Base ICMS Monofásico" : "Base Cálculo");
    });
  }
}

TEST_F(NotaAvulsaItemTest, EditsMonofasicosSeguemOCst) {
  Fiscal();
  Execute("INSERT INTO korva_ven.produto_origem_combustivel (sequencial_produto, tipo, tributacao_monofasica) "
          "VALUES (1, 'P', 1)");
  // The flags are the edits expected to be open. Each CST opens the rates that are typed for it:
  // 015 the retention rate next to the main one, 053 the deferral, and 061 just the rate retained
  // earlier. The reduction stays closed for all four.
  struct Caso {
    const char* cst;
    bool aliquota, reducao, diferido, adRemReten, adRemRet;
  };
  const Caso casos[] = {{"002", true, false, false, false, false},
                        {"015", true, false, false, true, false},
                        {"053", true, false, true, false, false},
                        {"061", false, false, false, false, true}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.cst);
    Limpa();
    NotaComItem({.cst = caso.cst});
    NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
      ASSERT_TRUE(i.Pn_TributacaoMonofasica->Visible);
      // The edit is opened by hand first, so that for CST 061, where it must end closed, the
      // change can be put down to the method.
      i.DBEdit6->Enabled = true;
      // The method takes the two-digit situation without the origin digit in front, so "053" is
      // passed as "53".
      i.HabilitaCamposMonofasicos(std::string(caso.cst).substr(1));
      EXPECT_EQ(i.DBEdit6->Enabled, caso.aliquota);
      EXPECT_EQ(i.DBEdit10->Enabled, caso.reducao);
      EXPECT_EQ(i.DBEdit4icmsdiferido->Enabled, caso.diferido);
      // The colour has to follow the state: the window colour when the deferral can be typed, the
      // menu colour when it cannot.
      EXPECT_EQ(i.DBEdit4icmsdiferido->Color, caso.diferido ? clWindow : clMenu);
      EXPECT_FALSE(i.DBEditaliqdeson->Enabled);
      EXPECT_EQ(i.BEdt_adRemICMSReten->Enabled, caso.adRemReten);
      EXPECT_EQ(i.Edt_adRemICMSRet->Enabled, caso.adRemRet);
      // The retention quantity and the value retained earlier are results of the calculation, so
      // they stay closed whatever the CST, even where the rate beside them is open.
      EXPECT_FALSE(i.BEdt_qBCMonoReten->Enabled);
      EXPECT_FALSE(i.Edt_vICMSMonoRet->Enabled);
    });
  }
}

TEST_F(NotaAvulsaItemTest, TaxaAdRemDigitadaRecalculaOValorETornaSeATaxaSeguinte) {
  Fiscal();
  Execute("INSERT INTO korva_ven.produto_origem_combustivel (sequencial_produto, tipo, tributacao_monofasica) "
          "VALUES (1, 'P', 1)");
  // 10 units with a mixture of 20 %: 2 subject to retention.
  NotaComItem({.quantidade = 10, .cst = "015"}, "",
              "percentual_indice_mistura = 20, adremicmsreten = 0.9, vicmsmonoreten = 1.8");
  NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
    // The edit is opened directly, so the entry does not depend on which edits the CST has
    // enabled.
    i.BEdt_adRemICMSReten->Enabled = true;
    // The rate is typed with a decimal comma. Leaving the edit recomputes the value: 20 % of 10
    // units is 2, and 2 at 1.255 is 2.51 in place of the planted 1.80.
    Digita(i, i.BEdt_adRemICMSReten, "1,255", i.DBEdit9);
    EXPECT_NEAR(Campo(i, "VICMSMONORETEN"), 2.51, 1e-9);
    EXPECT_NEAR(Campo(i, "QBCMONORETEN"), 2, 1e-9);
    // The two members keep the rate with its three decimals. Rounded to 1.26, the rate would give
    // 2.52 on the same quantity.
    EXPECT_NEAR(i.V_AliquotaAdRemICMSRetencao, 1.255, 1e-9);
    EXPECT_NEAR(i.old_adRemICMSReten, 1.255, 1e-9);
  });
}

TEST_F(NotaAvulsaItemTest, DesoneracaoPeloBeneficioFiscalPorTipoDeTributacao) {
  Fiscal();
  Execute("UPDATE korva_fis.empresa SET exige_beneficio_fiscal_icms = 1 WHERE codigo_empresa = 1");
  // Benefits are registered for CST 040, 020 and 051. CST 000 gets none on purpose, because one
  // case needs a situation without a benefit.
  Execute("INSERT INTO korva_fis.empresa_beneficio_icms (codigo_empresa, codigo_situacao_tributaria, "
          "codigo_beneficio) VALUES (1, '040', 'SP0001')");
  Execute("INSERT INTO korva_fis.empresa_beneficio_icms (codigo_empresa, codigo_situacao_tributaria, "
          "codigo_beneficio) VALUES (1, '020', 'SP0002')");
  Execute("INSERT INTO korva_fis.empresa_beneficio_icms (codigo_empresa, codigo_situacao_tributaria, "
          "codigo_beneficio) VALUES (1, '051', 'SP0003')");
  // With a relief of 12 % the tax inside the price is 1000 / 0.88 * 0.12, about 136.36. For CST
  // 020 the reduction of 33.33 % counts first: 1000 * 0.919996 / 0.88 is 1045.45, which leaves
  // 45.45. The flag marcado means that a reason and an adjustment code must be written too.
  struct Caso {
    const char* cst;
    int resolucao;
    double aliquota, reducao, esperado;
    bool marcado;
  };
  // B = 10 kg at 100 = 1000 (the gross value: no point of sale), A = 12.
  const Caso casos[] = {
      {"040", 1, 12, 0, 1000 / 0.88 * 0.12, true},   // exempt: the relief "inside"
      {"040", 0, 12, 0, 3, false},                   // without the resolution nothing changes
      {"000", 1, 12, 0, 0, false},                   // no company benefit for the CST: cleared
      {"040", 1, 0, 0, 0, false},                    // without a relief rate: cleared
      {"020", 1, 12, 33.33, 1000 * (1 - 0.12 * (1 - 0.3333)) / 0.88 - 1000, true},
      {"020", 1, 12, 0, 0, false},                   // a reduction type without reduction: cleared
      {"051", 1, 12, 0, 1000 / 0.88 * 0.12, true},   // deferral: the relief inside
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.cst) + " resolução " + std::to_string(caso.resolucao) + " alíquota " +
                 std::to_string(caso.aliquota));
    Limpa();
    // The item starts with a relief of 3 and reason 7, which keeps two outcomes apart: without the
    // resolution the 3 stays as it was, while a failed condition under the resolution clears it to
    // 0.
    NotaComItem({.unidade = "KG", .quantidade = 1, .peso = 10, .unitario = 100, .total = 1000, .cst = caso.cst}, "",
                "valor_desoneracao = 3, motivo_desoneracao_icms = 7, aliquota_desoneracao = " +
                    std::to_string(caso.aliquota) + ", reducao_base_icms = " + std::to_string(caso.reducao));
    NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
      // The deferral flag of the CST is taken when its code is entered.
      i.V_Diferimento = std::string(caso.cst) == "051" ? 1 : 0;
      // These two members are filled by the product entry from the benefit of the group line.
      // Nothing is entered here, so they are set by hand before the calculation.
      i.V_PossuiResolucaoSefaz_33 = caso.resolucao;
      i.V_CodigoAjusteIcmsDesonerado = "SP10090001";
      i.CalculaDesoneracaoBeneficio();
      EXPECT_NEAR(Campo(i, "VALOR_DESONERACAO"), caso.esperado, 1e-9) << "stored unrounded";
      // Reason 9 has to replace the planted 7 when relief is granted, and a cleared relief must
      // leave no reason behind. The case that keeps its 3 enters neither branch, so only its value
      // is checked.
      if (caso.marcado) {
        EXPECT_EQ(i.MainTable->FieldByName("MOTIVO_DESONERACAO_ICMS").AsInteger(), 9);
        EXPECT_EQ(Texto(i, "COD_AJUSTE_ICMS_DESONERADO"), "SP10090001");
      } else if (caso.esperado == 0) {
        EXPECT_TRUE(i.MainTable->FieldByName("MOTIVO_DESONERACAO_ICMS").IsNull());
      }
    });
  }
}

TEST_F(NotaAvulsaItemTest, ValorDaOperacaoDaDesoneracao) {
  Fiscal();
  // Two routes lead to 1000: the total of 900 plus the discount of 100, or 10 kg at 100. The last
  // case has no discount, so its 1000 can come only from weight and price. With a sale but no
  // coupon id, the total plus the discount is used, which is 900 when the discount is 0. A
  // complementary note keeps its total of 900 despite the discount.
  struct Caso {
    const char* nota;
    const char* categoria;
    double desconto, esperado;
  };
  // Total 900 of 10 kg at 100 with a discount of 100.
  const Caso casos[] = {
      {"sequencial_pdv = NULL, id_cupom = NULL", "nota_complemento = 0, cupom_fiscal_referenciado = 0", 100, 1000},
      {"sequencial_pdv = NULL, id_cupom = NULL", "nota_complemento = 1, cupom_fiscal_referenciado = 0", 100, 900},
      // A note that refers to a coupon has a category that refers to one (else the header clears it).
      {"sequencial_pdv = 4, id_cupom = NULL", "nota_complemento = 0, cupom_fiscal_referenciado = 1", 0, 900},
      {"sequencial_ponto_venda = 4, id_cupom = NULL", "nota_complemento = 0, cupom_fiscal_referenciado = 0", 0, 900},
      {"sequencial_pdv = 4, id_cupom = NULL", "nota_complemento = 0, cupom_fiscal_referenciado = 1", 100, 1000},
      {"sequencial_pdv = 4, id_cupom = 8", "nota_complemento = 0, cupom_fiscal_referenciado = 1", 0, 1000},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.nota) + " " + caso.categoria);
    Categoria(caso.categoria);
    Limpa();
    NotaComItem({.unidade = "KG", .quantidade = 1, .peso = 10, .unitario = 100, .total = 900}, caso.nota,
                "desconto_valor = " + std::to_string(caso.desconto));
    NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) { EXPECT_NEAR(i.ValorOperacaoDesoneracao(), caso.esperado, 1e-9); });
  }
}

TEST_F(NotaAvulsaItemTest, DifalPorBaseUnicaOuDuplaESemDifal) {
  Fiscal();
  // The common figures are 18 % inside the destination state, 12 % interstate and 2 % for the
  // fund. On a single base, 1000 at 18 % is 180, less 120 leaves 60; a reduction of 10 % makes
  // that 162 less 120, or 42. The double base takes the 120 out of 1000 and divides 880 by 0.80,
  // giving 1100. A share of 60 % splits 80 into 48 for the destination and 32 for the sender.
  struct Caso {
    const char* nome;
    const char* cliente;
    const char* forma;  // the group line's form
    const char* item;
    double base, destino, remetente, fundo;
    const char* formaGravada;
    bool mensagem;
  };
  const Caso casos[] = {
      {"base única", "nao_contribuinte_icms = 0, tipo_pessoa = 'J', rg_inscricao = '123', consumidor_final = 1", "U",
       "base_calculo_icms = 1000, valor_icms_nfe = 120", 1000, 60, 0, 20, "U", false},
      {"base única com redução do destino",
       "nao_contribuinte_icms = 0, tipo_pessoa = 'J', rg_inscricao = '123', consumidor_final = 1", "U",
       "base_calculo_icms = 1000, valor_icms_nfe = 120, aliq_int_reducao_dest_difal = 10", 900, 42, 0, 18, "U", false},
      {"base dupla", "nao_contribuinte_icms = 0, tipo_pessoa = 'J', rg_inscricao = '123', consumidor_final = 1", "D",
       "valor_total = 1000, valor_icms_nfe = 120", 1100, 80, 0, 20, "D", false},
      {"base dupla com partilha",
       "nao_contribuinte_icms = 0, tipo_pessoa = 'J', rg_inscricao = '123', consumidor_final = 1", "D",
       "valor_total = 1000, valor_icms_nfe = 120, percentual_icms_inter_part = 60", 1100, 48, 32, 20, "D", false},
      {"não contribuinte com forma dupla", "nao_contribuinte_icms = 1", "D",
       "base_calculo_icms = 1000, valor_icms_nfe = 120", 1000, 60, 0, 20, "U", false},
      {"grupo sem DIFAL", "nao_contribuinte_icms = 0, tipo_pessoa = 'J', rg_inscricao = '123', consumidor_final = 1", "N",
       "base_calculo_icms = 1000, valor_icms_nfe = 120", 0, 0, 0, 0, "N", true},
      {"forma do grupo para quem não é consumidor final", "nao_contribuinte_icms = 0, consumidor_final = 0", "D",
       "base_calculo_icms = 1000, valor_icms_nfe = 120", 0, 0, 0, 0, "N", false},
      {"diferença nula", "nao_contribuinte_icms = 1", "U", "base_calculo_icms = 1000, valor_icms_nfe = 180", 1000, 0,
       0, 20, "N", false},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    // The customer's four columns are emptied first, because a case sets only some of them and the
    // customer's kind decides both the form and the message.
    Execute("UPDATE korva_fin.cliente SET nao_contribuinte_icms = NULL, consumidor_final = NULL, tipo_pessoa = NULL, "
            "rg_inscricao = NULL WHERE codigo_cliente = 10");
    Execute(std::string("UPDATE korva_fin.cliente SET ") + caso.cliente + " WHERE codigo_cliente = 10");
    Execute("DELETE FROM korva_ven.item_grupo_icms");
    LinhaGrupo(std::string("forma_difal_consumidor_final = '") + caso.forma + "'");
    Limpa();
    NotaComItem({.quantidade = 1, .unitario = 1000, .total = 1000, .icms = 12}, "",
                std::string("aliq_icms_interna_uf_destino = 18, percentual_combate_pobreza = 2, ") + caso.item);
    // The message belongs to a final consumer who is an ICMS contributor in a group set to "N". A
    // customer who is not a final consumer ends with the same zeros but without a message, so none
    // is announced for that case.
    if (caso.mensagem)
      driver_.ExpectMessage(
          "Não é possível realizar esta operação porque o Grupo de ICMS está configurado para não calcular DIFAL para "
          "cliente Consumidor Final Contribuinte de ICMS!",
          mrOk);
    NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
      i.CalculaDIFAL();
      EXPECT_NEAR(Campo(i, "BASE_CALCULO_ICMS_UF_DESTINO"), caso.base, 1e-9);
      EXPECT_NEAR(Campo(i, "VALOR_ICMS_INTER_UF_DESTINO"), caso.destino, 1e-9);
      EXPECT_NEAR(Campo(i, "VALOR_ICMS_INTER_UF_REM"), caso.remetente, 1e-9);
      EXPECT_NEAR(Campo(i, "VALOR_COMBATE_POBREZA"), caso.fundo, 1e-9);
      // The recorded form can differ from the group's: a non-contributor under "D" is stored as
      // "U", and a difference of zero is stored as "N" even though the base and the fund remain.
      EXPECT_EQ(Texto(i, "FORMA_CALCULO_DIFAL"), caso.formaGravada);
      // The interstate rate is written in each case, including those whose amounts are all zero.
      EXPECT_NEAR(Campo(i, "ALIQUOTA_ICMS_INTER"), 12, 1e-9);
    });
  }
}

TEST_F(NotaAvulsaItemTest, DifalSemAliquotasZeraEPartilhaPadraoECem) {
  Fiscal();
  // The group allows the calculation with form "U", so the zeros and the recorded "N" come from
  // the destination rate of 0. The planted fives prove that old amounts are cleared, and the share
  // still gets its default of 100.
  LinhaGrupo("forma_difal_consumidor_final = 'U'");
  NotaComItem({.quantidade = 1, .unitario = 1000, .total = 1000, .icms = 12}, "",
              "aliq_icms_interna_uf_destino = 0, valor_icms_inter_uf_destino = 5, valor_combate_pobreza = 5");
  NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
    i.CalculaDIFAL();
    EXPECT_NEAR(Campo(i, "PERCENTUAL_ICMS_INTER_PART"), 100, 1e-9);
    EXPECT_NEAR(Campo(i, "VALOR_ICMS_INTER_UF_DESTINO"), 0, 1e-9);
    EXPECT_NEAR(Campo(i, "VALOR_COMBATE_POBREZA"), 0, 1e-9);
    EXPECT_EQ(Texto(i, "FORMA_CALCULO_DIFAL"), "N");
  });
}

TEST_F(NotaAvulsaItemTest, CalcularPerguntaSoQuandoJaHaValores) {
  Fiscal();
  LinhaGrupo("forma_difal_consumidor_final = 'U'");
  Execute("UPDATE korva_fin.cliente SET nao_contribuinte_icms = 1 WHERE codigo_cliente = 10");
  // CFOP 6102 matters here: the DIFAL tab follows the operation code, and a page that is not
  // visible could not be selected below.
  NotaComItem({.quantidade = 1, .unitario = 1000, .total = 1000, .icms = 12}, "",
              "aliq_icms_interna_uf_destino = 18, base_calculo_icms = 1000, valor_icms_nfe = 120, "
              "codigo_natureza_operacao = 6102");
  NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
    ASSERT_TRUE(i.TabDIFAL->TabVisible);
    i.PageControlImpostos->SelectPage(i.TabDIFAL);
    EXPECT_EQ(i.ActiveControl(), i.Db_BaseCalcUFTermino1) << "showing the tab focuses its base";
    i.btnCalculoDifal1->Click();  // nothing computed yet: no question
    EXPECT_NEAR(Campo(i, "VALOR_ICMS_INTER_UF_DESTINO"), 60, 1e-9);
    // Changing the rate does not recalculate by itself. It prepares two distinct results: the
    // stored 60 from 18 %, and 1000 at 20 % less 120, which is 80. The rate stays at 20 for both
    // answers, so No followed by Yes shows that the answer alone decides.
    i.MainTable->FieldByName("ALIQ_ICMS_INTERNA_UF_DESTINO").SetAsFloat(20);
    driver_.ExpectMessage("Deseja recalcular o DIFAL? Os valores da aba DIFAL serão atualizados.", mrNo);
    i.btnCalculoDifal1->Click();
    EXPECT_NEAR(Campo(i, "VALOR_ICMS_INTER_UF_DESTINO"), 60, 1e-9) << "No keeps the values";
    driver_.ExpectMessage("Deseja recalcular o DIFAL? Os valores da aba DIFAL serão atualizados.", mrYes);
    i.btnCalculoDifal1->Click();
    EXPECT_NEAR(Campo(i, "VALOR_ICMS_INTER_UF_DESTINO"), 80, 1e-9);
  });
}

TEST_F(NotaAvulsaItemTest, AbaDifalSegueOCfop) {
  struct Caso {
    const char* cfop;
    bool visivel;
  };
  // The codes beginning with 6 and 7 show the tab, while the one beginning with 5 hides it. "NULL"
  // goes into the statement without quotes and stands for an item without an operation code, which
  // hides the tab as well.
  const Caso casos[] = {{"5102", false}, {"6102", true}, {"7101", true}, {"NULL", false}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.cfop);
    Limpa();
    NotaComItem({.quantidade = 1, .unitario = 1, .total = 1}, "",
                std::string("codigo_natureza_operacao = ") + caso.cfop);
    NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
      EXPECT_EQ(i.TabDIFAL->TabVisible, caso.visivel);
      EXPECT_EQ(i.TabDIFAL->Enabled, caso.visivel);
    });
  }
}

}  // namespace
}  // namespace korva::test
