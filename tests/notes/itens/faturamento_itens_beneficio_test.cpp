// The sales-note item editor's ICMS group rule, fiscal benefit and relief as the editor applies
// them: the group's deferral and reduction by the client's flags, the benefit's adjustment code
// at opening, and the relief recalculated on leaving the relief rate and saved with the item.
#include <gtest/gtest.h>

#include "notes/itens/itens_faturamento_fixture.h"
#include "platform/ui/dialogs.h"

namespace korva::test {
namespace {

using notes::TF_NotasFiscaisFaturamentoItensDetalhe;

class ItensBeneficioTest : public ItensFaturamentoFixture {
 protected:
  ItensBeneficioTest() {
    // Product 7 in ICMS group 3; its rule for the client's region (SC: 'S') and category 1.
    Execute("UPDATE korva_ven.produto SET sequencial_grupo_icms = 3 WHERE sequencial_produto = 7");
    Execute("INSERT INTO korva_ven.item_grupo_icms (id_grupo_icms, destino, sequencial_categoria_pedido, "
            "sequencial_item_grupo_icms, codigo_situacao_tributaria, icms_diferido, icms_diferido_simples_nacional, "
            "icms_diferido_consumidor_final, reducao, reducao_simples_nacional, reducao_consumidor_final, "
            "possui_excec_simples_nacional) VALUES (3, 'S', 1, 30, '000', 10, 20, 30, 5, 6, 7, 1)");
    Execute("INSERT INTO korva_ven.grupo_icms_beneficio_fiscal (sequencial_item_grupo_icms, beneficio_fiscal, "
            "possui_resolucao_sefaz_33, codigo_ajuste) VALUES (30, 'ID', 1, 'SC850001')");
    Execute("INSERT INTO korva_ven.entidade (id_entidade, razao_social, ativa) VALUES (100, 'Cliente Dez', 1)");
    Execute("UPDATE korva_fin.cliente SET id_entidade = 100 WHERE codigo_cliente = 10");
  }

  void Cliente(int simplesNacional, int consumidorFinal) {
    Execute("UPDATE korva_ven.entidade SET simples_nacional = " + std::to_string(simplesNacional));
    Execute("UPDATE korva_fin.cliente SET consumidor_final = " + std::to_string(consumidorFinal));
  }
};

TEST_F(ItensBeneficioTest, RegraDoGrupoDaODiferimentoPeloTipoDeCliente) {
  struct Caso {
    int sn, cf, excecao;
    double diferido;
  };
  // Ordinary 10, Simples Nacional 20, final consumer 30.
  for (const Caso& c : std::vector<Caso>{{1, 0, 1, 20}, {1, 1, 1, 20}, {1, 0, 0, 10}, {1, 1, 0, 30},
                                         {0, 1, 1, 30}, {0, 0, 1, 10}}) {
    SCOPED_TRACE(std::to_string(c.sn) + std::to_string(c.cf) + std::to_string(c.excecao));
    Cliente(c.sn, c.cf);
    Execute("UPDATE korva_ven.item_grupo_icms SET possui_excec_simples_nacional = " + std::to_string(c.excecao));
    Edita([&](TF_NotasFiscaisFaturamentoItensDetalhe& e) {
      EXPECT_EQ(e.vicmsDiferidoGrupoICMS, 0) << "not read before the CST is left";
      // Leaving the CST, even unchanged, reads the group rule.
      Digita(e, e.DBEdit47, "000");
      EXPECT_DOUBLE_EQ(e.vicmsDiferidoGrupoICMS, c.diferido);
    });
  }
}

TEST_F(ItensBeneficioTest, RegraDoGrupoSoComCFOPAliquotaEReducaoPreenchidos) {
  Item("aliquota_icms = NULL");
  Edita([&](TF_NotasFiscaisFaturamentoItensDetalhe& e) {
    Digita(e, e.DBEdit47, "000");
    EXPECT_EQ(e.vicmsDiferidoGrupoICMS, 0);
  });
}

// A CST with deferral fills an empty deferral with the group's; the group is read after the
// situation rule of the same exit, so the next situation rule takes it.
TEST_F(ItensBeneficioTest, DiferimentoDoGrupoEntraNaProximaRegraDeSituacao) {
  Cliente(0, 1);
  Edita([&](TF_NotasFiscaisFaturamentoItensDetalhe& e) {
    Digita(e, e.DBEdit47, "051");
    EXPECT_DOUBLE_EQ(Valor(e, "ICMS_DIFERIDO"), 0);
    EXPECT_DOUBLE_EQ(e.vicmsDiferidoGrupoICMS, 30);
    e.PageControl1->SelectPage(e.TabPISCOFINS);
    Digita(e, e.DBEdit29, "49");
    EXPECT_DOUBLE_EQ(Valor(e, "ICMS_DIFERIDO"), 30);
  });
}

TEST_F(ItensBeneficioTest, ResolucaoTomaAReducaoDoGrupoNumaReducaoVazia) {
  struct Caso {
    int resolucao;
    const char* cst;
    double reducaoItem;
    double esperada;
  };
  for (const Caso& c : std::vector<Caso>{
           {1, "020", 0, 5},    // the group's ordinary reduction (client neither SN nor final consumer)
           {0, "020", 0, 0},    // without the resolution
           {1, "020", 3, 3},    // an item's own reduction stays
           {1, "000", 0, 0},    // the reduction edit is closed
       }) {
    SCOPED_TRACE(std::to_string(c.resolucao) + c.cst + std::to_string(c.reducaoItem));
    Cliente(0, 0);
    Item("possui_resolucao_icms_sefaz = " + std::to_string(c.resolucao) + ", situacao_tributaria_icms = '" + c.cst +
         "', aliquota_reducao = " + std::to_string(c.reducaoItem));
    Edita([&](TF_NotasFiscaisFaturamentoItensDetalhe& e) {
      Digita(e, e.DBEdit47, c.cst);
      EXPECT_DOUBLE_EQ(Valor(e, "ALIQUOTA_REDUCAO"), c.esperada);
    });
  }
}

TEST_F(ItensBeneficioTest, BeneficioDaAberturaTrazOCodigoDeAjuste) {
  Item("possui_resolucao_icms_sefaz = 0");
  Edita([&](TF_NotasFiscaisFaturamentoItensDetalhe& e) {
    EXPECT_EQ(e.V_CodigoAjusteIcmsDesonerado, "SC850001");
    // The item's own flag wins over the group's.
    EXPECT_EQ(e.V_PossuiResolucaoSefaz_33, 0);
  });
  Execute("UPDATE korva_ven.grupo_icms_beneficio_fiscal SET possui_resolucao_sefaz_33 = 0");
  Edita([&](TF_NotasFiscaisFaturamentoItensDetalhe& e) { EXPECT_EQ(e.V_CodigoAjusteIcmsDesonerado, ""); });
}

TEST_F(ItensBeneficioTest, DesoneracaoRecalculadaAoSairDaAliquotaEGravada) {
  // A taxed CST with a reduction type, under the resolution, for a company that requires the
  // benefit and holds one for the CST; the note's price 900.00 and a reduction of 20 %.
  Metodo("METODO_E");
  Execute("UPDATE korva_fis.empresa SET exige_beneficio_fiscal_icms = 1 WHERE codigo_empresa = 1");
  Execute("INSERT INTO korva_fis.empresa_beneficio_icms (codigo_empresa, codigo_situacao_tributaria, "
          "codigo_beneficio) VALUES (1, '020', 'SC850001')");
  Item("situacao_tributaria_icms = '020', aliquota_reducao = 20, possui_resolucao_icms_sefaz = 1, total_item = 900");
  Edita([&](TF_NotasFiscaisFaturamentoItensDetalhe& e) {
    // 900 × (1 − 0.1 × 0.8) / 0.9 − 900 = 20.
    Digita(e, e.edtAliquotaDesoneracao, "10");
    EXPECT_NEAR(Valor(e, "VALOR_DESONERACAO_ICMS"), 20, 1e-9);
    EXPECT_EQ(Valor(e, "MOTIVO_DESONERACAO_ICMS"), 9);
    EXPECT_EQ(Texto(e, "COD_AJUSTE_ICMS_DESONERADO"), "SC850001");
    // Leaving it unchanged recomputes nothing.
    e.MainTable->FieldByName("VALOR_DESONERACAO_ICMS").SetAsFloat(19);
    Digita(e, e.edtAliquotaDesoneracao, "10");
    EXPECT_DOUBLE_EQ(Valor(e, "VALOR_DESONERACAO_ICMS"), 19);
    // A new reduction recomputes the relief: 900 × (1 − 0.1 × 0.5) / 0.9 − 900 = 50.
    Digita(e, e.DBEdit30, "50");
    EXPECT_NEAR(Valor(e, "VALOR_DESONERACAO_ICMS"), 50, 1e-9);
    e.B_Grava->Click();
  });
  EXPECT_DOUBLE_EQ(Gravado("valor_desoneracao_icms").AsDouble(), 50);
  EXPECT_EQ(Gravado("motivo_desoneracao_icms").AsInteger(), 9);
  EXPECT_EQ(Gravado("cod_ajuste_icms_desonerado").AsString(), "SC850001");

  // A rate of 0 takes the benefit away: the relief is cleared.
  Edita([&](TF_NotasFiscaisFaturamentoItensDetalhe& e) {
    Digita(e, e.edtAliquotaDesoneracao, "0");
    EXPECT_DOUBLE_EQ(Valor(e, "VALOR_DESONERACAO_ICMS"), 0);
    EXPECT_TRUE(e.MainTable->FieldByName("MOTIVO_DESONERACAO_ICMS").IsNull());
    EXPECT_TRUE(e.MainTable->FieldByName("COD_AJUSTE_ICMS_DESONERADO").IsNull());
  });
}

TEST_F(ItensBeneficioTest, DesoneracaoDeOrgaoPublicoNoMetodoM) {
  Metodo("METODO_M");
  struct Caso {
    const char* suframa;
    int motivo;
  };
  // 10 % of the ICMS base 300.00; a public body with a SUFRAMA number has reason 7.
  for (const Caso& c : std::vector<Caso>{{"NULL", 8}, {"'S1'", 7}}) {
    SCOPED_TRACE(c.suframa);
    Execute(std::string("UPDATE korva_fin.cliente SET orgao_publico = 1, suframa = ") + c.suframa);
    Edita([&](TF_NotasFiscaisFaturamentoItensDetalhe& e) {
      Digita(e, e.edtAliquotaDesoneracao, "10");
      EXPECT_NEAR(Valor(e, "VALOR_DESONERACAO_ICMS"), 30, 1e-9);
      EXPECT_EQ(Valor(e, "MOTIVO_DESONERACAO_ICMS"), c.motivo);
    });
  }
}

}  // namespace
}  // namespace korva::test
