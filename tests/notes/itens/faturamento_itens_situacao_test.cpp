// The sales-note item editor's tax situations, each rule against a table worked out by hand:
// what an ICMS CST and a PIS/COFINS CST enable and force to zero, the ST groups, the change of a
// CST with its monophasic guard, the ICMS value, the reduction through the server's ICMS
// calculation, the ST value, PIS/COFINS and the revenue nature.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "frame/search/pesquisa_global.h"
#include "frame/search/pesquisa_global5.h"
#include "notes/itens/itens_faturamento_fixture.h"
#include "platform/base/format.h"
#include "platform/ui/dialogs.h"

namespace korva::test {
namespace {

using notes::TF_NotasFiscaisFaturamentoItensDetalhe;
using ItensSituacaoTest = ItensFaturamentoFixture;

void Define(TF_NotasFiscaisFaturamentoItensDetalhe& e, const char* campo, const Variant& valor) {
  e.MainTable->FieldByName(campo).SetValue(valor);
}

TEST_F(ItensSituacaoTest, SituacaoDoICMSHabilitaEZeraOsCampos) {
  struct Caso {
    const char* cst;
    bool aliquota, reducao, diferimento;  // rate, reduction and deferral edits enabled
    double diferido, aliquotaIcms, reducaoIcms, valorIcms;
    bool st, reducaoStAberta;  // ST rate and ST reduction edits enabled
    double baseSt, aliquotaSt, reducaoSt, valorSt, anulacao;
    std::optional<int> modalidadeSt;
  };
  // The item before each rule: rate 12, reduction 10, ICMS 36, no deferral; ST base 500 at 18 %
  // reduced 5 %, 30.00, annulment 10 %, no ST modality; the group's deferral is 25 %.
  for (const Caso& c : std::vector<Caso>{
           {"000", true, false, false, 0, 12, 0, 36, false, false, 0, 0, 0, 0, 0, std::nullopt},
           {"020", true, true, false, 0, 12, 10, 36, false, false, 0, 0, 0, 0, 0, std::nullopt},
           {"040", false, false, false, 0, 0, 0, 0, false, false, 0, 0, 0, 0, 0, std::nullopt},
           {"041", false, false, false, 0, 0, 0, 0, false, false, 0, 0, 0, 0, 0, std::nullopt},
           // A deferral CST takes the group's deferral into an empty deferral.
           {"051", true, false, true, 25, 12, 0, 36, false, false, 0, 0, 0, 0, 0, std::nullopt},
           // Substitution: the ST modality comes from the ICMS one (3).
           {"010", true, true, false, 0, 12, 10, 36, true, true, 500, 18, 5, 30, 10, 3},
           // Substitution of an exempt CST: the ST base stays, the rest of ST is zeroed.
           {"030", false, false, false, 0, 0, 0, 0, false, false, 500, 0, 0, 0, 0, 3},
           {"060", false, false, false, 0, 0, 0, 0, false, false, 500, 0, 0, 0, 0, 3},
           // A CST without a row reads as zeros.
           {"099", false, false, false, 0, 0, 0, 0, false, false, 0, 0, 0, 0, 0, std::nullopt},
       }) {
    SCOPED_TRACE(c.cst);
    Edita([&](TF_NotasFiscaisFaturamentoItensDetalhe& e) {
      for (const auto& [campo, valor] : std::vector<std::pair<const char*, double>>{
               {"ALIQUOTA_ICMS_NFE", 12}, {"ALIQUOTA_REDUCAO", 10}, {"VALOR_ICMS_NFE", 36}, {"ICMS_DIFERIDO", 0},
               {"BASE_CALCULO_ICMS_ST", 500}, {"ALIQUOTA_ICMS_ST", 18}, {"ALIQUOTA_REDUCAO_ICMS_ST", 5},
               {"VALOR_ICMS_ST", 30}, {"ANULACAO_PROPORCIONAL", 10}})
        Define(e, campo, Variant(valor));
      Define(e, "MODALIDADE_ICMS_ST", Variant::Null());
      e.old_aliquota_reducao = 10;
      e.old_aliquota_desoneracao = 7;
      e.vicmsDiferidoGrupoICMS = 25;
      e.verifica_situacao(c.cst, "53", "01", "01");

      EXPECT_EQ(e.DBEdit21->Enabled, c.aliquota);
      EXPECT_EQ(e.DBEdit30->Enabled, c.reducao);
      EXPECT_EQ(e.DBEditdiferido->Enabled, c.diferimento);
      EXPECT_EQ(e.DBEditdiferido->Color, c.diferimento ? clWindow : clMenu);
      EXPECT_DOUBLE_EQ(Valor(e, "ICMS_DIFERIDO"), c.diferido);
      EXPECT_DOUBLE_EQ(Valor(e, "ALIQUOTA_ICMS_NFE"), c.aliquotaIcms);
      EXPECT_DOUBLE_EQ(Valor(e, "ALIQUOTA_REDUCAO"), c.reducaoIcms);
      EXPECT_DOUBLE_EQ(Valor(e, "VALOR_ICMS_NFE"), c.valorIcms);
      // Without a reduction the remembered reduction and relief rate are forgotten.
      EXPECT_EQ(e.old_aliquota_reducao, c.reducao ? 10 : 0);
      EXPECT_EQ(e.old_aliquota_desoneracao, c.reducao ? 7 : 0);
      EXPECT_EQ(e.DBEdit41->Enabled, c.st);
      EXPECT_EQ(e.DBEdit40->Enabled, c.st);
      EXPECT_EQ(e.DBRadioGroupModalidadeST->Enabled, c.st);
      EXPECT_EQ(e.DBEdit42->Enabled, c.reducaoStAberta);
      EXPECT_DOUBLE_EQ(Valor(e, "BASE_CALCULO_ICMS_ST"), c.baseSt);
      EXPECT_DOUBLE_EQ(Valor(e, "ALIQUOTA_ICMS_ST"), c.aliquotaSt);
      EXPECT_DOUBLE_EQ(Valor(e, "ALIQUOTA_REDUCAO_ICMS_ST"), c.reducaoSt);
      EXPECT_DOUBLE_EQ(Valor(e, "VALOR_ICMS_ST"), c.valorSt);
      EXPECT_DOUBLE_EQ(Valor(e, "ANULACAO_PROPORCIONAL"), c.anulacao);
      const data::Field& modalidade = e.MainTable->FieldByName("MODALIDADE_ICMS_ST");
      EXPECT_EQ(modalidade.IsNull() ? std::nullopt : std::optional<int>(modalidade.AsInteger()), c.modalidadeSt);
      EXPECT_EQ(e.V_CodigoSituacaoTributaria, c.cst);
    });
  }
}

TEST_F(ItensSituacaoTest, SituacaoDoPisCofinsHabilitaAliquotasENaturezaDaReceita) {
  struct Caso {
    const char* pis;
    bool aliquotas;   // PIS and COFINS rate edits enabled (taxation types 1 and 3)
    bool natureza;    // revenue nature required
  };
  for (const Caso& c : std::vector<Caso>{
           {"01", true, false},   // type 1
           {"04", false, true},   // type 2: no rates, a revenue nature
           {"06", true, true},    // type 1 at rate zero: a revenue nature
           {"49", true, false},   // type 3
           {"", false, false},    // no situation
       }) {
    SCOPED_TRACE(c.pis);
    Edita([&](TF_NotasFiscaisFaturamentoItensDetalhe& e) {
      Define(e, "ID_NATUREZA_RECEITA_PIS_COFINS", Variant(71));
      Define(e, "CODIGO_NATUREZA_RECEITA", Variant("101"));
      Define(e, "DESCRICAO_NATUREZA_RECEITA_PC", Variant("Carnes bovinas"));
      e.verifica_situacao("000", "53", c.pis, c.pis);
      EXPECT_EQ(e.DBEdit32->Enabled, c.aliquotas);
      EXPECT_EQ(e.DBEdit35->Enabled, c.aliquotas);
      EXPECT_DOUBLE_EQ(Valor(e, "ALIQUOTA_PERCENTUAL_PIS"), c.aliquotas ? 1.65 : 0);
      EXPECT_DOUBLE_EQ(Valor(e, "ALIQUOTA_PERCENTUAL_COFINS"), c.aliquotas ? 7.6 : 0);
      EXPECT_DOUBLE_EQ(Valor(e, "VALOR_PIS_NFE"), c.aliquotas ? 4.95 : 0);
      EXPECT_DOUBLE_EQ(Valor(e, "VALOR_COFINS_NFE"), c.aliquotas ? 22.8 : 0);
      // The bases stay.
      EXPECT_DOUBLE_EQ(Valor(e, "BASE_CALCULO_PIS"), 300);
      EXPECT_DOUBLE_EQ(Valor(e, "BASE_CALCULO_COFINS"), 300);
      EXPECT_EQ(e.edtNaturezaReceita->Enabled, c.natureza);
      EXPECT_EQ(e.b_NaturezaReceita->Enabled, c.natureza);
      EXPECT_EQ(Texto(e, "CODIGO_NATUREZA_RECEITA"), c.natureza ? "101" : "");
      EXPECT_EQ(e.MainTable->FieldByName("ID_NATUREZA_RECEITA_PIS_COFINS").IsNull(), !c.natureza);
    });
  }
}

// A substitution CST of another taxation type: the situation rule disables the ST edits and
// zeroes rate, reduction, value and annulment, then the ST groups enable every ST edit again.
TEST_F(ItensSituacaoTest, TrocaParaSubstituicaoIsentaReabreOsGruposST) {
  Item("situacao_tributaria_icms = '010', modalidade_icms_st = 3, base_calculo_icms_st = 500, "
       "aliquota_icms_st = 18, valor_icms_st = 30");
  Edita([&](TF_NotasFiscaisFaturamentoItensDetalhe& e) {
    EXPECT_TRUE(e.DBEdit45->Enabled);
    Digita(e, e.DBEdit47, "030");
    EXPECT_EQ(Texto(e, "DESCRICAO_SITUACAO_TRIBUTARIA"), "Isenta e com cobrança do ICMS por ST");
    for (TDBEdit* edit : {e.DBEdit40, e.DBEdit41, e.DBEdit42, e.DBEdit43, e.DBEdit44, e.DBEdit45, e.DBEdit46,
                          e.DBEdit48, e.DBEdit49})
      EXPECT_TRUE(edit->Enabled) << edit->Name();
    EXPECT_TRUE(e.cbFormato->Enabled);
    EXPECT_DOUBLE_EQ(Valor(e, "BASE_CALCULO_ICMS_ST"), 500);
    EXPECT_DOUBLE_EQ(Valor(e, "ALIQUOTA_ICMS_ST"), 0);
    EXPECT_DOUBLE_EQ(Valor(e, "VALOR_ICMS_ST"), 0);
    // Back to a CST without substitution: every ST edit closes.
    Digita(e, e.DBEdit47, "000");
    for (TDBEdit* edit : {e.DBEdit40, e.DBEdit41, e.DBEdit45, e.DBEdit49}) EXPECT_FALSE(edit->Enabled) << edit->Name();
    EXPECT_FALSE(e.cbFormato->Enabled);
    EXPECT_DOUBLE_EQ(Valor(e, "BASE_CALCULO_ICMS_ST"), 0);
  });
}

TEST_F(ItensSituacaoTest, TrocaDeCSTRecalculaEDevolveABaseDaAbertura) {
  // Stored base 250 with ICMS 30; fuel values left from an earlier correction.
  Item("base_calculo_icms = 250, valor_icms_nfe = 30, qbcmonoreten = 5, vicmsmonoop = 2, motredadrem = 3");
  Edita([&](TF_NotasFiscaisFaturamentoItensDetalhe& e) {
    Digita(e, e.DBEdit47, "020");
    EXPECT_EQ(Texto(e, "DESCRICAO_SITUACAO_TRIBUTARIA"), "Com redução de base de cálculo");
    EXPECT_TRUE(e.DBEdit30->Enabled);
    // The reduction rule ran: the server gave 300.00 × 12 % = 36.00 for the goods of 30 kg at
    // 10.00; then the base went back to the value of the opening.
    EXPECT_DOUBLE_EQ(Valor(e, "VALOR_ICMS_NFE"), 36);
    EXPECT_DOUBLE_EQ(Valor(e, "BASE_CALCULO_ICMS"), 250);
    for (const char* campo : {"QBCMONORETEN", "VICMSMONOOP"}) EXPECT_DOUBLE_EQ(Valor(e, campo), 0) << campo;
    EXPECT_EQ(Valor(e, "MOTREDADREM"), 9);
    EXPECT_EQ(e.situacaoTributariaICMSAnterior, "020");
    EXPECT_EQ(e.LabelValorICMS->Caption, "Valor Imposto");

    // Leaving the CST unchanged does not run the change again.
    Define(e, "DESCRICAO_SITUACAO_TRIBUTARIA", Variant("à mão"));
    Define(e, "VALOR_ICMS_NFE", Variant(1.0));
    Digita(e, e.DBEdit47, "020");
    EXPECT_EQ(Texto(e, "DESCRICAO_SITUACAO_TRIBUTARIA"), "à mão");
    EXPECT_DOUBLE_EQ(Valor(e, "VALOR_ICMS_NFE"), 1);
  });
}

TEST_F(ItensSituacaoTest, CSTMonofasicoSoTrocaPorOutroMonofasico) {
  const char* deMonofasica =
      "Não é possível gravar! A Situação Tributária de ICMS deste item é de Tributação Monofásica e não pode ser "
      "modificada para outra que não seja do mesmo tipo!";
  const char* paraMonofasica =
      "Não é possível gravar! A Situação Tributária de ICMS deste item NÃO é de Tributação Monofásica e não pode "
      "ser modificada para uma que seja do tipo Monofásico. A alteração deve ser feita para uma situação "
      "tributária do mesmo tipo.";
  struct Caso {
    const char* abertura;
    const char* nova;
    const char* mensagem;
  };
  for (const Caso& c : std::vector<Caso>{
           {"061", "000", deMonofasica},
           {"000", "015", paraMonofasica},
           {"002", "053", nullptr},
           {"000", "020", nullptr},
       }) {
    SCOPED_TRACE(std::string(c.abertura) + " -> " + c.nova);
    Item(std::string("situacao_tributaria_icms = '") + c.abertura + "'");
    Edita([&](TF_NotasFiscaisFaturamentoItensDetalhe& e) {
      const std::string descricao = Texto(e, "DESCRICAO_SITUACAO_TRIBUTARIA");
      if (c.mensagem != nullptr) driver_.ExpectMessage(c.mensagem, mrOk);
      Digita(e, e.DBEdit47, c.nova);
      EXPECT_EQ(Texto(e, "SITUACAO_TRIBUTARIA_ICMS"), c.nova);
      if (c.mensagem == nullptr) {
        EXPECT_NE(Texto(e, "DESCRICAO_SITUACAO_TRIBUTARIA"), descricao);
        return;
      }
      // Refused: the value stays in the field, nothing of the change ran, the focus is back.
      EXPECT_EQ(Texto(e, "DESCRICAO_SITUACAO_TRIBUTARIA"), descricao);
      EXPECT_EQ(e.ActiveControl(), e.DBEdit47);
      // The CST of the opening passes the guard again.
      Digita(e, e.DBEdit47, c.abertura);
      EXPECT_EQ(e.ActiveControl(), e.DBEditNCM);
    });
  }
}

TEST_F(ItensSituacaoTest, ValorDoICMSPorBaseAliquotaEDiferimento) {
  struct Caso {
    const char* cst;
    double base, aliquota, diferido, esperado;
  };
  for (const Caso& c : std::vector<Caso>{
           {"051", 1000, 12, 25, 90},        // 1000 × 12 % = 120, 25 % deferred
           {"051", 1000, 12, 0, 120},
           {"051", 1000, 12, 100, 0},
           {"000", 333.33, 12.5, 0, 41.66625},  // not rounded
           {"000", 1000, 0, 0, 0},
       }) {
    SCOPED_TRACE(std::string(c.cst) + " " + std::to_string(c.base) + " " + std::to_string(c.aliquota));
    Item(std::string("situacao_tributaria_icms = '") + c.cst + "', base_calculo_icms = " + std::to_string(c.base) +
         ", icms_diferido = " + std::to_string(c.diferido));
    Edita([&](TF_NotasFiscaisFaturamentoItensDetalhe& e) {
      Digita(e, e.DBEdit21, FormatFloat("0.00", c.aliquota));
      EXPECT_NEAR(Valor(e, "VALOR_ICMS_NFE"), c.esperado, 1e-9);
      if (!e.DBEditdiferido->Enabled) return;
      // Leaving the deferral recalculates as well.
      Digita(e, e.DBEditdiferido, "50");
      EXPECT_NEAR(Valor(e, "VALOR_ICMS_NFE"), c.base * c.aliquota / 100 * 0.5, 1e-9);
    });
  }
}

TEST_F(ItensSituacaoTest, ReducaoCalculadaPeloServidorSobreOValorDaMercadoria) {
  struct Caso {
    const char* tipoUnidade;
    double pauta;
    const char* reducao;
    double base, valor;
  };
  for (const Caso& c : std::vector<Caso>{
           // 30 kg × 10.00 = 300.00 less 10 % = 270.00 at 12 % = 32.40.
           {"P", 0, "10", 270, 32.4},
           // The guideline price when larger: 30 × 11.00 = 330.00 less 10 % = 297.00, 35.64.
           {"P", 11, "10", 297, 35.64},
           // By unit: quantity 30 (the stored quantity of the item) × 10.00.
           {"U", 0, "50", 150, 18},
       }) {
    SCOPED_TRACE(std::string(c.tipoUnidade) + " " + c.reducao);
    Item(std::string("situacao_tributaria_icms = '020', tipo_unidade_medida = '") + c.tipoUnidade +
         "', valor_unitario_pauta = " + std::to_string(c.pauta));
    Edita([&](TF_NotasFiscaisFaturamentoItensDetalhe& e) {
      Digita(e, e.DBEdit30, c.reducao);
      EXPECT_NEAR(Valor(e, "BASE_CALCULO_ICMS"), c.base, 1e-9);
      EXPECT_NEAR(Valor(e, "VALOR_ICMS_NFE"), c.valor, 1e-9);
      EXPECT_EQ(e.old_aliquota_reducao, std::stod(c.reducao));
    });
  }
}

TEST_F(ItensSituacaoTest, ValorDoICMSSTDescontaOICMSProprioDaAliquotaFaturada) {
  struct Caso {
    double aliquotaSt, baseSt, anulacao, reducaoSt;
    double esperado;
  };
  // The own ICMS at the invoiced rate 12 % of the base 300 = 36 (the NF-e rate 7 takes no part).
  for (const Caso& c : std::vector<Caso>{
           {18, 1000, 0, 0, 144},      // 180 − 36
           {18, 1000, 50, 0, 162},     // 180 − (36 − 18)
           {18, 1000, 0, 40, 144},     // the ST reduction takes no part
           {0, 1000, 0, 0, 30},        // no ST rate: the value stays
       }) {
    SCOPED_TRACE(std::to_string(c.aliquotaSt) + " " + std::to_string(c.anulacao));
    Item("situacao_tributaria_icms = '010', aliquota_icms_nfe = 7, valor_icms_st = 30, base_calculo_icms_st = " +
         std::to_string(c.baseSt) + ", anulacao_proporcional = " + std::to_string(c.anulacao) +
         ", aliquota_reducao_icms_st = " + std::to_string(c.reducaoSt));
    Edita([&](TF_NotasFiscaisFaturamentoItensDetalhe& e) {
      e.PageControl1->SelectPage(e.TabICMSST);
      Digita(e, e.DBEdit41, FormatFloat("0.00", c.aliquotaSt));
      EXPECT_NEAR(Valor(e, "VALOR_ICMS_ST"), c.esperado, 1e-9);
    });
  }
}

TEST_F(ItensSituacaoTest, PisECofinsPelaBaseEPelaAliquota) {
  Edita([&](TF_NotasFiscaisFaturamentoItensDetalhe& e) {
    e.PageControl1->SelectPage(e.TabPISCOFINS);
    struct Passo {
      TDBEdit* TF_NotasFiscaisFaturamentoItensDetalhe::*edit;
      const char* texto;
      const char* campo;
      double esperado;
    };
    for (const Passo& p : std::vector<Passo>{
             {&TF_NotasFiscaisFaturamentoItensDetalhe::DBEdit31, "200", "VALOR_PIS_NFE", 3.3},      // 200 × 1.65 %
             {&TF_NotasFiscaisFaturamentoItensDetalhe::DBEdit6, "200", "VALOR_COFINS_NFE", 15.2},   // 200 × 7.6 %
             {&TF_NotasFiscaisFaturamentoItensDetalhe::DBEdit32, "0", "VALOR_PIS_NFE", 0},          // a rate always
             {&TF_NotasFiscaisFaturamentoItensDetalhe::DBEdit31, "100", "VALOR_PIS_NFE", 0},        // no rate: kept
             {&TF_NotasFiscaisFaturamentoItensDetalhe::DBEdit32, "0,65", "VALOR_PIS_NFE", 0.65},
             {&TF_NotasFiscaisFaturamentoItensDetalhe::DBEdit6, "0", "VALOR_COFINS_NFE", 15.2},     // no base: kept
             {&TF_NotasFiscaisFaturamentoItensDetalhe::DBEdit35, "3", "VALOR_COFINS_NFE", 0},       // base 0 × 3 %
         }) {
      SCOPED_TRACE(std::string((e.*p.edit)->Name()) + " " + p.texto);
      Digita(e, e.*p.edit, p.texto);
      EXPECT_NEAR(Valor(e, p.campo), p.esperado, 1e-9);
    }
  });
}

TEST_F(ItensSituacaoTest, TrocaDoCSTPisCofinsENaturezaDaReceita) {
  Edita([&](TF_NotasFiscaisFaturamentoItensDetalhe& e) {
    e.PageControl1->SelectPage(e.TabPISCOFINS);
    Digita(e, e.DBEdit29, "04");
    EXPECT_EQ(Texto(e, "DESCRICAO_SITUACAO_PIS"), "Operação tributável monofásica - revenda a alíquota zero");
    EXPECT_DOUBLE_EQ(Valor(e, "VALOR_PIS_NFE"), 0);
    EXPECT_FALSE(e.DBEdit32->Enabled);
    EXPECT_TRUE(e.edtNaturezaReceita->Enabled);

    struct Caso {
      const char* codigo;
      std::optional<int> id;
      const char* descricao;
    };
    for (const Caso& c : std::vector<Caso>{{"101", 71, "Carnes bovinas"}, {"999", std::nullopt, ""},
                                           {"101", 71, "Carnes bovinas"}, {"", std::nullopt, ""}}) {
      SCOPED_TRACE(c.codigo);
      Digita(e, e.edtNaturezaReceita, c.codigo);
      const data::Field& id = e.MainTable->FieldByName("ID_NATUREZA_RECEITA_PIS_COFINS");
      EXPECT_EQ(id.IsNull() ? std::nullopt : std::optional<int>(id.AsInteger()), c.id);
      EXPECT_EQ(Texto(e, "DESCRICAO_NATUREZA_RECEITA_PC"), c.descricao);
      EXPECT_EQ(Texto(e, "CODIGO_NATUREZA_RECEITA"), c.id ? c.codigo : "");
    }

    // The search lists the natures of the item's PIS/COFINS situation.
    bool pesquisou = false;
    driver_.OnShowModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
      pesquisou = true;
      EXPECT_EQ(p.Query.RecordCount(), 1);
      p.B_OK->Click();
    });
    e.edtNaturezaReceita->SetFocus();
    e.PressKey(VK_F3);
    EXPECT_TRUE(pesquisou);
    EXPECT_EQ(Valor(e, "ID_NATUREZA_RECEITA_PIS_COFINS"), 71);

    // Back to a situation without a revenue nature: cleared and closed.
    Digita(e, e.DBEdit29, "01");
    EXPECT_FALSE(e.edtNaturezaReceita->Enabled);
    EXPECT_TRUE(e.MainTable->FieldByName("ID_NATUREZA_RECEITA_PIS_COFINS").IsNull());
    EXPECT_TRUE(e.DBEdit32->Enabled);
  });
}

// F3 in a CST edit searches: the ICMS situations as the item keeps them (origin digit and two
// digits), the PIS/COFINS situations by description; a chosen code runs the edit's exit, a
// cancelled search changes nothing.
TEST_F(ItensSituacaoTest, PesquisasDasSituacoesTributarias) {
  Edita([&](TF_NotasFiscaisFaturamentoItensDetalhe& e) {
    driver_.OnShowModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) { p.B_Cancela->Click(); });
    e.DBEdit47->SetFocus();
    e.PressKey(VK_F3);
    EXPECT_EQ(Texto(e, "SITUACAO_TRIBUTARIA_ICMS"), "000");
    EXPECT_FALSE(RegistroAlterado(e.MainTable));

    driver_.OnShowModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
      std::vector<std::string> codigos;
      for (p.Query.First(); !p.Query.Eof(); p.Query.Next()) codigos.push_back(p.Query.Fields(0).AsString());
      EXPECT_NE(std::find(codigos.begin(), codigos.end(), "020"), codigos.end());
      EXPECT_NE(std::find(codigos.begin(), codigos.end(), "061"), codigos.end());
      p.Query.First();
      while (p.Query.Fields(0).AsString() != "020") p.Query.Next();
      p.B_OK->Click();
    });
    e.DBEdit47->SetFocus();
    e.PressKey(VK_F3);
    EXPECT_EQ(Texto(e, "SITUACAO_TRIBUTARIA_ICMS"), "020");
    EXPECT_EQ(Texto(e, "DESCRICAO_SITUACAO_TRIBUTARIA"), "Com redução de base de cálculo");
    EXPECT_TRUE(e.DBEdit30->Enabled);

    e.PageControl1->SelectPage(e.TabPISCOFINS);
    driver_.OnShowModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
      p.Query.First();
      while (p.Query.Fields(1).AsString() != "49") p.Query.Next();
      EXPECT_EQ(p.Query.Fields(0).AsString(), "Outras operações de saída");
      p.B_OK->Click();
    });
    e.DBEdit29->SetFocus();
    e.PressKey(VK_F3);
    EXPECT_EQ(Texto(e, "SITUACAO_TRIBUTARIA_PIS"), "49");
    EXPECT_EQ(Texto(e, "DESCRICAO_SITUACAO_PIS"), "Outras operações de saída");
    // Type 3: the rates stay open.
    EXPECT_TRUE(e.DBEdit32->Enabled);
  });
}

}  // namespace
}  // namespace korva::test
