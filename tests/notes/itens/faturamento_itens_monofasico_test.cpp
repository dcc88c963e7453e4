// The sales-note item editor's monophasic ICMS of fuels, each rule against a table worked out by
// hand: the panel and the edits a monophasic CST opens, the ICMS group's monophasic rule loaded
// into the item when the CST changes, the ad rem bases and values on the taxable quantity, and
// the ad rem edits.
#include <gtest/gtest.h>

#include "notes/itens/itens_faturamento_fixture.h"
#include "platform/ui/dialogs.h"

namespace korva::test {
namespace {

using notes::TF_NotasFiscaisFaturamentoItensDetalhe;

class ItensMonofasicoTest : public ItensFaturamentoFixture {
 protected:
  ItensMonofasicoTest() {
    // Product 7 is a fuel taxed once in the chain, of material 55, taxed by the kilogram (its own
    // unit), with a blend index of 12 %, in ICMS group 4.
    Execute("INSERT INTO korva_mat.material (codigo_material, nome) VALUES (55, 'Diesel')");
    Execute("INSERT INTO korva_ven.produto_origem_combustivel (sequencial_produto, tipo, tributacao_monofasica) "
            "VALUES (7, 'P', 1)");
    Execute("UPDATE korva_fis.classificacao_fiscal SET unidade_tributavel = 'KG'");
    Execute("UPDATE korva_ven.produto SET id_classificacao_fiscal = 1, sequencial_grupo_icms = 4, "
            "indice_mistura = 12 WHERE sequencial_produto = 7");
    // The group's monophasic rules for the client's region ('S'): CST, ad rem rate, reduction,
    // deferral, reason, destination percentage, ad rem subject to retention, ad rem retained.
    for (const char* regra : {"41, '002', 1.47, 0, 0, NULL, 0, 0, 0",
                              "42, '015', 1.2, 10, 0, 1, 50, 0.9, 0",
                              "43, '053', 1.5, 0, 40, NULL, 0, 0, 0",
                              "44, '061', 0, 0, 0, NULL, 0, 0, 1.1"})
      Execute(std::string("INSERT INTO korva_ven.item_grupo_icms (sequencial_item_grupo_icms, codigo_situacao_tributaria, "
                          "aliquota, reducao, icms_diferido, motredadrem, aliquota_destino, adremicmsreten, "
                          "adremicmsret, id_grupo_icms, destino, sequencial_categoria_pedido) VALUES (") +
              regra + ", 4, 'S', 1)");
    // The item: 30 kg under a monophasic CST, with leftovers of another rule in every column.
    Item("situacao_tributaria_icms = '002', aliquota_icms_nfe = 1, aliquota_reducao = 0, icms_diferido = 0, "
         "qbcmonoreten = 5, adremicmsreten = 5, vicmsmonoreten = 5, qbcmonoret = 5, adremicmsret = 5, "
         "vicmsmonoret = 5, vicmsmonoop = 5, vicmsmonodif = 5, motredadrem = 3, percentual_destino = 40");
  }
};

TEST_F(ItensMonofasicoTest, PainelEEditsPeloCST) {
  struct Caso {
    const char* cst;
    bool aliquota, reducao, diferido, desoneracao, adRemReten, adRemRet;
  };
  // The quantity bases and the values of both groups are never typed.
  for (const Caso& c : std::vector<Caso>{
           {"002", true, false, false, false, false, false},
           {"015", true, false, false, false, true, false},
           {"053", true, false, true, false, false, false},
           {"061", false, false, false, false, false, true},
       }) {
    SCOPED_TRACE(c.cst);
    Item(std::string("situacao_tributaria_icms = '") + c.cst + "'");
    Edita([&](TF_NotasFiscaisFaturamentoItensDetalhe& e) {
      EXPECT_TRUE(e.Pn_TributacaoMonofasica->Visible);
      EXPECT_EQ(e.Width, 781);
      EXPECT_EQ(e.DBTextSituacaoICMS->Width, 189);
      EXPECT_EQ(e.LabelAliquotaICMS->Caption, "Valor ad rem");
      EXPECT_EQ(e.LabelPercentualICMS->Caption, "");
      EXPECT_EQ(e.LabelBaseICMS->Caption, "Base ICMS Monofásico");
      EXPECT_EQ(e.LabelValorICMS->Caption, "Valor ICMS");
      EXPECT_EQ(e.DBEdit21->Enabled, c.aliquota);
      EXPECT_EQ(e.DBEdit30->Enabled, c.reducao);
      EXPECT_EQ(e.DBEditdiferido->Enabled, c.diferido);
      EXPECT_EQ(e.edtAliquotaDesoneracao->Enabled, c.desoneracao);
      EXPECT_EQ(e.edtValorDesoneracao->Enabled, c.desoneracao);
      EXPECT_EQ(e.BEdt_adRemICMSReten->Enabled, c.adRemReten);
      EXPECT_EQ(e.Edt_adRemICMSRet->Enabled, c.adRemRet);
      EXPECT_EQ(e.BEdt_adRemICMSReten->Color, c.adRemReten ? clWindow : clGray);
      for (TDBEdit* edit : {e.BEdt_qBCMonoReten, e.Edt_vICMSMonoReten, e.Edt_qBCMonoRet, e.Edt_vICMSMonoRet}) {
        EXPECT_FALSE(edit->Enabled) << edit->Name();
        EXPECT_EQ(edit->Color, clGray) << edit->Name();
      }
      EXPECT_TRUE(e.V_SituacaoTributariaIcmsOrigemMonofasica);
    });
  }
}

TEST_F(ItensMonofasicoTest, ProdutoQueNaoEhCombustivelNaoMostraOPainel) {
  Execute("DELETE FROM korva_ven.produto_origem_combustivel");
  Edita([&](TF_NotasFiscaisFaturamentoItensDetalhe& e) {
    EXPECT_FALSE(e.Pn_TributacaoMonofasica->Visible);
    EXPECT_EQ(e.Width, 643);
    EXPECT_EQ(e.DBTextSituacaoICMS->Width, 399);
    // The captions follow the CST whatever the product.
    EXPECT_EQ(e.LabelAliquotaICMS->Caption, "Valor ad rem");
    // Without the panel the rate's exit takes the ordinary path: 300 × 1.5 / 100.
    Digita(e, e.DBEdit21, "1,5");
    EXPECT_DOUBLE_EQ(Valor(e, "VALOR_ICMS_NFE"), 4.5);
  });
}

// Changing the CST from "002" loads the group's rule of the new CST and computes on the taxable
// quantity q = 30 (kilograms in kilograms):
//  015: rate 1.2 × (1 − 10/100) = 1.08; ad rem subject to retention 50/100 × 1.2 = 0.6;
//       base cents(30 − 30 × 12/100) = 26.40; ICMS cents(1.08 × 26.4 = 28.512) = 28.51;
//       retention base cents(26.4 / 0.88 × 0.12) = 3.60; its ICMS cents(0.6 × 3.6) = 2.16.
//  053: rate 1.5, deferral 40: own ICMS cents(1.5 × 30) = 45.00, deferred cents(0.4 × 45) = 18.00,
//       ICMS 27.00.
//  061: rate 0, base and ICMS 0; retained earlier: base 30, ad rem 1.1, ICMS cents(1.1 × 30) = 33.00.
// And back from "053" to "002": rate 1.47, base 30, ICMS cents(1.47 × 30 = 44.1) = 44.10.
TEST_F(ItensMonofasicoTest, TrocaDeCSTCarregaARegraDoGrupoECalcula) {
  struct Caso {
    const char* abertura;
    const char* cst;
    double aliquota, reducao, diferido, motivo, indice, base, icms;
    double qReten, adRemReten, vReten, qRet, adRemRet, vRet, op, dif;
  };
  for (const Caso& c : std::vector<Caso>{
           {"002", "015", 1.08, 10, 0, 1, 12, 26.4, 28.51, 3.6, 0.6, 2.16, 0, 0, 0, 0, 0},
           {"002", "053", 1.5, 0, 40, 9, 0, 30, 27, 0, 0, 0, 0, 0, 0, 45, 18},
           {"002", "061", 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 30, 1.1, 33, 0, 0},
           {"053", "002", 1.47, 0, 0, 9, 0, 30, 44.1, 0, 0, 0, 0, 0, 0, 0, 0},
       }) {
    SCOPED_TRACE(std::string(c.abertura) + " -> " + c.cst);
    Item(std::string("situacao_tributaria_icms = '") + c.abertura + "', percentual_indice_mistura = 0");
    Edita([&](TF_NotasFiscaisFaturamentoItensDetalhe& e) {
      Digita(e, e.DBEdit47, c.cst);
      EXPECT_NEAR(Valor(e, "ALIQUOTA_ICMS_NFE"), c.aliquota, 1e-9);
      EXPECT_DOUBLE_EQ(Valor(e, "ALIQUOTA_REDUCAO"), c.reducao);
      EXPECT_DOUBLE_EQ(Valor(e, "ICMS_DIFERIDO"), c.diferido);
      EXPECT_DOUBLE_EQ(Valor(e, "MOTREDADREM"), c.motivo);
      EXPECT_DOUBLE_EQ(Valor(e, "BASE_CALCULO_ICMS"), c.base);
      EXPECT_DOUBLE_EQ(Valor(e, "VALOR_ICMS_NFE"), c.icms);
      EXPECT_DOUBLE_EQ(Valor(e, "QBCMONORETEN"), c.qReten);
      EXPECT_NEAR(Valor(e, "ADREMICMSRETEN"), c.adRemReten, 1e-9);
      EXPECT_DOUBLE_EQ(Valor(e, "VICMSMONORETEN"), c.vReten);
      EXPECT_DOUBLE_EQ(Valor(e, "QBCMONORET"), c.qRet);
      EXPECT_DOUBLE_EQ(Valor(e, "ADREMICMSRET"), c.adRemRet);
      EXPECT_DOUBLE_EQ(Valor(e, "VICMSMONORET"), c.vRet);
      EXPECT_DOUBLE_EQ(Valor(e, "VICMSMONOOP"), c.op);
      EXPECT_DOUBLE_EQ(Valor(e, "VICMSMONODIF"), c.dif);
      if (std::string(c.cst) == "015") {
        EXPECT_DOUBLE_EQ(Valor(e, "PERCENTUAL_INDICE_MISTURA"), 12);
      }
      e.B_Grava->Click();
    });
    EXPECT_DOUBLE_EQ(Gravado("valor_icms_nfe").AsDouble(), c.icms);
    EXPECT_EQ(Gravado("situacao_tributaria_icms").AsString(), c.cst);
  }
}

// The destination percentage of the rule: above 2 a percentage, up to 2 the factor itself; and
// the retention ICMS scaled by the item's destination percentage (40) only for three ANP codes:
// cents(0.6 × 3.6) = 2.16, × 40 / 100 = 0.864 (not rounded again).
TEST_F(ItensMonofasicoTest, RetencaoPeloPercentualDeDestinoEPeloCodigoANP) {
  struct Caso {
    double aliquotaDestino;
    const char* anp;
    double adRemReten, vReten;
  };
  for (const Caso& c : std::vector<Caso>{
           {50, "NULL", 0.6, 2.16},
           {1.5, "NULL", 1.8, 6.48},  // 1.5 × 1.2; cents(1.8 × 3.6 = 6.48)
           {50, "'420102004'", 0.6, 0.864},
           {50, "'420102005'", 0.6, 0.864},
           {50, "'420105001'", 0.6, 0.864},
           {50, "'420101005'", 0.6, 2.16},
       }) {
    SCOPED_TRACE(std::to_string(c.aliquotaDestino) + " " + c.anp);
    Execute("UPDATE korva_ven.item_grupo_icms SET aliquota_destino = " + std::to_string(c.aliquotaDestino) +
            " WHERE codigo_situacao_tributaria = '015'");
    Execute(std::string("UPDATE korva_ven.produto SET codigo_produto_anp = ") + c.anp);
    Edita([&](TF_NotasFiscaisFaturamentoItensDetalhe& e) {
      Digita(e, e.DBEdit47, "015");
      EXPECT_NEAR(Valor(e, "ADREMICMSRETEN"), c.adRemReten, 1e-9);
      EXPECT_NEAR(Valor(e, "VICMSMONORETEN"), c.vReten, 1e-9);
    });
  }
}

TEST_F(ItensMonofasicoTest, QuantidadeTributavelPelaUnidadeDoProduto) {
  struct Caso {
    const char* tributavel;
    const char* unidade;
    double quantidade, esperada;
  };
  for (const Caso& c : std::vector<Caso>{
           {"TON", "KG", 25000, 25},
           {"TON", "KG", 0, 0},
           {"G", "KG", 2, 2000},
           {"KG", "MC", 10, 0},
           {"KG", "KG", 30, 30},
           {"L", "KG", 30, 30},  // a pair without a conversion
           {"TON", "KG", -5, -5},  // a conversion only of a positive quantity
       }) {
    SCOPED_TRACE(std::string(c.tributavel) + " " + c.unidade + " " + std::to_string(c.quantidade));
    Execute(std::string("UPDATE korva_fis.classificacao_fiscal SET unidade_tributavel = '") + c.tributavel + "'");
    Execute(std::string("UPDATE korva_ven.produto SET codigo_unidade_medida = '") + c.unidade + "'");
    Item("quantidade = " + std::to_string(c.quantidade));
    Edita([&](TF_NotasFiscaisFaturamentoItensDetalhe& e) { EXPECT_DOUBLE_EQ(e.QuantidadeTributavel(7), c.esperada); });
  }
}

// The group's rule of "002" on 25000 kg taxed by the tonne: base 25, ICMS cents(1.47 × 25) = 36.75.
TEST_F(ItensMonofasicoTest, BaseMonofasicaNaUnidadeTributavel) {
  Execute("UPDATE korva_fis.classificacao_fiscal SET unidade_tributavel = 'TON'");
  Item("situacao_tributaria_icms = '053', quantidade = 25000");
  Edita([&](TF_NotasFiscaisFaturamentoItensDetalhe& e) {
    Digita(e, e.DBEdit47, "002");
    EXPECT_DOUBLE_EQ(Valor(e, "BASE_CALCULO_ICMS"), 25);
    EXPECT_DOUBLE_EQ(Valor(e, "VALOR_ICMS_NFE"), 36.75);
  });
}

// Leaving the ICMS rate or the deferral of a monophasic item recomputes on the monophasic path.
TEST_F(ItensMonofasicoTest, AliquotaEDiferimentoRecalculamOMonofasico) {
  Item("situacao_tributaria_icms = '053'");
  Edita([&](TF_NotasFiscaisFaturamentoItensDetalhe& e) {
    Digita(e, e.DBEdit47, "053");  // unchanged: nothing is loaded
    EXPECT_DOUBLE_EQ(Valor(e, "ALIQUOTA_ICMS_NFE"), 1);
    // cents(2 × 30) = 60.00 own ICMS, no deferral: ICMS 60.00.
    Digita(e, e.DBEdit21, "2");
    EXPECT_DOUBLE_EQ(Valor(e, "VICMSMONOOP"), 60);
    EXPECT_DOUBLE_EQ(Valor(e, "VICMSMONODIF"), 0);
    EXPECT_DOUBLE_EQ(Valor(e, "VALOR_ICMS_NFE"), 60);
    EXPECT_DOUBLE_EQ(Valor(e, "BASE_CALCULO_ICMS"), 30);
    // A deferral of 25 %: 15.00 deferred, ICMS 45.00.
    Digita(e, e.DBEditdiferido, "25");
    EXPECT_DOUBLE_EQ(Valor(e, "VICMSMONODIF"), 15);
    EXPECT_DOUBLE_EQ(Valor(e, "VALOR_ICMS_NFE"), 45);
  });
}

// The ad rem edits: a changed value recomputes its group's ICMS on the group's base and becomes
// the rule's value; an unchanged one recomputes nothing.
TEST_F(ItensMonofasicoTest, ValorAdRemDigitadoRecalculaOICMSDoGrupo) {
  Item("situacao_tributaria_icms = '002'");
  Edita([&](TF_NotasFiscaisFaturamentoItensDetalhe& e) {
    Digita(e, e.DBEdit47, "015");
    ASSERT_DOUBLE_EQ(Valor(e, "QBCMONORETEN"), 3.6);
    // cents(0.75 × 3.6) = 2.70.
    Digita(e, e.BEdt_adRemICMSReten, "0,75");
    EXPECT_DOUBLE_EQ(Valor(e, "VICMSMONORETEN"), 2.7);
    EXPECT_DOUBLE_EQ(e.V_AliquotaAdRemICMSRetencao, 0.75);
    EXPECT_DOUBLE_EQ(e.old_adRemICMSReten, 0.75);
    e.MainTable->FieldByName("VICMSMONORETEN").SetAsFloat(1);
    Digita(e, e.BEdt_adRemICMSReten, "0,75");
    EXPECT_DOUBLE_EQ(Valor(e, "VICMSMONORETEN"), 1);
    // Zero clears the value and the recorded one, but the rule's value stays.
    Digita(e, e.BEdt_adRemICMSReten, "0");
    EXPECT_DOUBLE_EQ(Valor(e, "VICMSMONORETEN"), 0);
    EXPECT_DOUBLE_EQ(e.old_adRemICMSReten, 0);
    EXPECT_DOUBLE_EQ(e.V_AliquotaAdRemICMSRetencao, 0.75);
  });
  Item("situacao_tributaria_icms = '002'");
  Edita([&](TF_NotasFiscaisFaturamentoItensDetalhe& e) {
    Digita(e, e.DBEdit47, "061");
    // cents(1.25 × 30) = 37.50.
    Digita(e, e.Edt_adRemICMSRet, "1,25");
    EXPECT_DOUBLE_EQ(Valor(e, "VICMSMONORET"), 37.5);
    EXPECT_DOUBLE_EQ(e.V_AliquotaAdRemICMSRetidoAnteriormente, 1.25);
  });
}

}  // namespace
}  // namespace korva::test
