// The issued-notes item tax rules that decide from plain values, each against a table worked out
// by hand: the ICMS relief of every invoicing method, the deferral and reduction of an ICMS group
// rule by the client's flags, and the single-base DIFAL.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "notes/itens/regras_tributacao_item.h"

namespace korva::notes {
namespace {

// A taxed item with the resolution and the company's benefit: relief rate 10 %, price 900, ICMS
// base 1000, reduction 20 %, no deferral, a reduction type. Its building blocks:
//   simple  = 10 % of the base 1000            = 100
//   gross   = 900 / 0.9 × 0.1                  = 100
//   reduced = 900 × (1 − 0.1 × 0.8) / 0.9 − 900 = 20
EntradaDesoneracao Base(const std::string& metodo) {
  EntradaDesoneracao e;
  e.metodo = metodo;
  e.aliquota = 10;
  e.precoNotaFiscal = 900;
  e.baseCalculo = 1000;
  e.reducao = 20;
  e.tipoTributacao = 1;
  e.resolucaoSefaz = 1;
  e.diferimento = 0;
  e.tipoReducao = 1;
  e.codigoAjuste = "SP10090001";
  e.exigeBeneficio = true;
  e.empresaPossuiBeneficio = true;
  e.operacao = "V";
  return e;
}

Desoneracao Relief(double valor, std::optional<int> motivo, std::optional<std::string> codigo) {
  Desoneracao d;
  d.valor = valor;
  d.motivo = motivo;
  d.codigoAjuste = std::move(codigo);
  return d;
}

TEST(RegrasTributacaoItemTest, ReliefByInvoicingMethod) {
  // The relief in force before the rule: 5.00 for SUFRAMA with an old code.
  const Desoneracao emVigor = Relief(5, 7, std::string("OLD"));
  const Desoneracao limpa = Relief(0, std::nullopt, std::nullopt);
  const Desoneracao bruta = Relief(100, 9, std::string("SP10090001"));
  const Desoneracao reduzida = Relief(20, 9, std::string("SP10090001"));
  struct Caso {
    std::string nome;
    EntradaDesoneracao entrada;
    Desoneracao atual;
    Desoneracao esperada;
  };
  std::vector<Caso> casos;
  const auto caso = [&](const std::string& nome, EntradaDesoneracao e, Desoneracao esperada,
                        Desoneracao atual = Relief(5, 7, std::string("OLD"))) {
    casos.push_back({nome, std::move(e), std::move(atual), std::move(esperada)});
  };

  // METODO_M: the special rule first, then the taxation type.
  {
    auto e = Base("METODO_M");
    e.orgaoPublico = 1;
    caso("M public body: simple, reason 8", e, Relief(100, 8, std::string("OLD")));
    e.suframa = "200123456";
    caso("M public body with SUFRAMA: reason 7", e, Relief(100, 7, std::string("OLD")));
  }
  {
    auto e = Base("METODO_M");
    e.suframa = "200123456";
    e.suframaValida = true;
    caso("M SUFRAMA within validity: simple, reason 7", e, Relief(100, 7, std::string("OLD")));
    e.operacao = "B";
    caso("M SUFRAMA of operation B: not special, reduced", e, reduzida);
    e.operacao = "V";
    e.suframaValida = false;
    caso("M SUFRAMA past its validity: not special, reduced", e, reduzida);
  }
  {
    auto e = Base("METODO_M");
    e.exigeBeneficio = false;
    caso("M without benefit: cleared", e, limpa);
    caso("M without benefit, nothing in force: unchanged", e, Relief(0, 7, std::string("OLD")),
         Relief(0, 7, std::string("OLD")));
    e = Base("METODO_M");
    e.aliquota = 0;
    caso("M relief rate 0: no benefit, cleared", e, limpa);
    e = Base("METODO_M");
    e.resolucaoSefaz = 0;
    caso("M without resolution: simple, reason 9", e, Relief(100, 9, std::string("OLD")));
    e.resolucaoSefaz = 2;
    caso("M any non-zero resolution: reduced", e, reduzida);
    e = Base("METODO_M");
    e.tipoTributacao = 2;
    caso("M exempt with resolution: gross", e, bruta);
    e.resolucaoSefaz = 0;
    caso("M exempt without resolution: simple", e, Relief(100, 9, std::string("OLD")));
  }
  // METODO_E: no special rule; the resolution must be 1.
  {
    auto e = Base("METODO_E");
    caso("E taxed, reduction type: reduced", e, reduzida);
    e.reducao = 0;
    caso("E taxed, reduction 0: cleared", e, limpa);
    e = Base("METODO_E");
    e.diferimento = 1;
    e.tipoReducao = 0;
    caso("E taxed, deferred: gross", e, bruta);
    e.diferimento = 0;
    caso("E taxed, no deferral nor reduction type: cleared", e, limpa);
    e = Base("METODO_E");
    e.tipoTributacao = 2;
    e.resolucaoSefaz = 0;
    caso("E exempt without resolution: unchanged", e, emVigor);
    e.resolucaoSefaz = 2;
    caso("E resolution other than 1: unchanged", e, emVigor);
    e = Base("METODO_E");
    e.empresaPossuiBeneficio = false;
    caso("E company without benefit: cleared", e, limpa);
    e = Base("METODO_E");
    e.orgaoPublico = 1;
    caso("E public body: no special rule, reduced", e, reduzida);
  }
  // METODO_O and METODO_P: as METODO_E, only for a note without SUFRAMA.
  {
    auto e = Base("METODO_O");
    e.exigeBeneficio = false;
    e.suframa = "200123456";
    caso("O with SUFRAMA: unchanged", e, emVigor);
    e.suframa.clear();
    caso("O without SUFRAMA nor benefit: cleared", e, limpa);
    e = Base("METODO_P");
    e.tipoTributacao = 3;
    caso("P other type with resolution: gross", e, bruta);
  }
  // METODO_H: the special rule, and splitH for taxed items.
  {
    auto e = Base("METODO_H");
    e.suframa = "200123456";
    e.suframaValida = true;
    caso("H SUFRAMA: simple, reason 7", e, Relief(100, 7, std::string("OLD")));
    e = Base("METODO_H");
    caso("H taxed, reduction type: reduced", e, reduzida);
    e.diferimento = 1;
    caso("H taxed, deferred: gross", e, bruta);
    e.diferimento = 0;
    e.tipoReducao = 0;
    caso("H taxed, neither: the relief in force is marked, not cleared", e, Relief(5, 9, std::string("SP10090001")),
         Relief(5, std::nullopt, std::nullopt));
    caso("H taxed, neither, nothing in force: unchanged", e, limpa, limpa);
    e = Base("METODO_H");
    e.resolucaoSefaz = 0;
    caso("H without resolution: unchanged", e, emVigor);
  }
  caso("other method: unchanged", Base("METODO_A"), emVigor);
  {
    auto e = Base("METODO_A");
    e.exigeBeneficio = false;
    caso("other method without benefit: unchanged", e, emVigor);
  }

  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const Desoneracao d = CalculaDesoneracao(c.entrada, c.atual);
    EXPECT_NEAR(d.valor, c.esperada.valor, 1e-9);
    EXPECT_EQ(d.motivo, c.esperada.motivo);
    EXPECT_EQ(d.codigoAjuste, c.esperada.codigoAjuste);
  }
}

TEST(RegrasTributacaoItemTest, ReliefWithoutAnAdjustmentCodeLeavesTheCodeEmpty) {
  auto e = Base("METODO_E");
  e.codigoAjuste.clear();
  const Desoneracao d = CalculaDesoneracao(e, Relief(0, std::nullopt, std::string("OLD")));
  EXPECT_NEAR(d.valor, 20, 1e-9);
  EXPECT_EQ(d.motivo, 9);
  EXPECT_FALSE(d.codigoAjuste.has_value());
}

TEST(RegrasTributacaoItemTest, DeferralOfTheIcmsGroupRuleByClient) {
  // Ordinary 10, Simples Nacional 20, final consumer 30.
  const DiferimentosGrupo todas{10.0, 20.0, 30.0};
  const DiferimentosGrupo semConsumidor{10.0, 20.0, std::nullopt};
  struct Caso {
    int sn, cf, exc;
    DiferimentosGrupo colunas;
    double esperado;
  };
  for (const Caso& c : std::vector<Caso>{
           {1, 0, 1, todas, 20},
           {1, 1, 1, todas, 20},
           {1, 0, 0, todas, 10},
           {1, 1, 0, todas, 30},
           {1, 1, 0, semConsumidor, 10},  // the final consumer's, or the ordinary one when null
           {0, 1, 0, todas, 30},
           {0, 1, 1, todas, 30},
           {0, 1, 1, semConsumidor, 10},
           {0, 0, 0, todas, 10},
           {0, 0, 1, todas, 10},
           {2, 0, 0, todas, 0},           // any other combination
           {1, 0, 2, todas, 0},
           {0, 2, 0, todas, 0},
           {0, 0, 0, {std::nullopt, 20.0, 30.0}, 0},
           {1, 0, 1, {10.0, std::nullopt, 30.0}, 0},
       }) {
    SCOPED_TRACE(std::to_string(c.sn) + std::to_string(c.cf) + std::to_string(c.exc));
    EXPECT_DOUBLE_EQ(DiferimentoGrupoIcms(c.sn, c.cf, c.exc, c.colunas), c.esperado);
  }
}

TEST(RegrasTributacaoItemTest, ReductionOfTheIcmsGroupRuleByClient) {
  const ReducoesGrupo todas{10.0, 20.0, 30.0};
  struct Caso {
    int sn, cf, exc;
    ReducoesGrupo colunas;
    double esperado;
  };
  for (const Caso& c : std::vector<Caso>{
           {1, 0, 1, todas, 20},
           {1, 1, 1, todas, 20},
           {1, 1, 0, todas, 30},  // Simples Nacional without the exception: as a final consumer
           {0, 1, 0, todas, 30},
           {0, 1, 0, {10.0, 20.0, std::nullopt}, 10},
           {0, 0, 1, todas, 10},
           {1, 0, 0, todas, 10},
           {1, 0, 1, {10.0, std::nullopt, 30.0}, 0},
           {0, 0, 0, {std::nullopt, 20.0, 30.0}, 0},
       }) {
    SCOPED_TRACE(std::to_string(c.sn) + std::to_string(c.cf) + std::to_string(c.exc));
    EXPECT_DOUBLE_EQ(ReducaoGrupoIcms(c.sn, c.cf, c.exc, c.colunas), c.esperado);
  }
}

TEST(RegrasTributacaoItemTest, SingleBaseDifal) {
  struct Caso {
    std::string nome;
    double base, icms, interna, reducao, fundo, partilha;
    DifalBaseUnica esperado;
  };
  for (const Caso& c : std::vector<Caso>{
           // 18 % of 1000 = 180 − 120 = 60, all to the destination; fund 2 % of 1000.
           {"18 %", 1000, 120, 18, 0, 2, 100, {1000, 60, 0, 20}},
           // A 10 % reduction: 900 × 18 % = 162 − 120 = 42; the fund stays on the unreduced base.
           {"reduction 10", 1000, 120, 18, 10, 2, 100, {1000, 42, 0, 20}},
           // Share 60: 36 to the destination, 60 × 40 / 100 = 24 to the remitting state.
           {"share 60", 1000, 120, 18, 0, 2, 60, {1000, 36, 24, 20}},
           // No fund.
           {"no fund", 1000, 120, 18, 0, 0, 100, {1000, 60, 0, 0}},
           // An internal rate below the interstate one gives a negative difference.
           {"negative", 1000, 120, 10, 0, 0, 100, {1000, -20, 0, 0}},
           // 333.33 × 17 % = 56.6661 → 56.67 − 40 = 16.67; share 50: 8.335 → 8.34 and 8.34
           // (an exact half of a double above 8.335 goes up).
           {"rounding", 333.33, 40, 17, 0, 0, 50, {333.33, 8.34, 8.34, 0}},
       }) {
    SCOPED_TRACE(c.nome);
    const DifalBaseUnica d = CalculaDifalBaseUnica(c.base, c.icms, c.interna, c.reducao, c.fundo, c.partilha);
    EXPECT_NEAR(d.baseDestino, c.esperado.baseDestino, 1e-9);
    EXPECT_NEAR(d.valorDestino, c.esperado.valorDestino, 1e-9);
    EXPECT_NEAR(d.valorRemetente, c.esperado.valorRemetente, 1e-9);
    EXPECT_NEAR(d.valorFundo, c.esperado.valorFundo, 1e-9);
  }
}

}  // namespace
}  // namespace korva::notes
