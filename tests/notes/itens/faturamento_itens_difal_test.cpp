// The sales-note item editor's DIEF operation and DIFAL, each against a table worked out by hand:
// the DIEF choices by operation, place and ST value (also as the note detail refreshes them when
// the ST value changes), the DIFAL form of the ICMS group, the recipient's classification, the
// single and double bases with the poverty fund, and the "Calcular" button's question.
#include <gtest/gtest.h>

#include <optional>

#include "frame/item_tax_formulas.h"
#include "notes/itens/itens_faturamento_fixture.h"
#include "platform/ui/dialogs.h"

namespace korva::test {
namespace {

using notes::TF_NotasFiscaisFaturamentoItensDetalhe;
using ItensDiefTest = ItensFaturamentoFixture;

// The choices of the DIEF list, in order: their codes ("" for the empty one) and texts.
std::vector<std::string> Escolhas(TF_NotasFiscaisFaturamentoItensDetalhe& e) {
  std::vector<std::string> escolhas;
  for (e.qryDief.First(); !e.qryDief.Eof(); e.qryDief.Next())
    escolhas.push_back(e.qryDief.FieldByName("CODIGO").AsString() + "|" +
                       e.qryDief.FieldByName("DESCRITIVO").AsString());
  return escolhas;
}

TEST_F(ItensDiefTest, OperacoesDiefPelaOperacaoLocalEValor) {
  struct Caso {
    const char* operacao;
    const char* local;
    double valor;
    bool habilitado;
    std::vector<std::string> escolhas;
  };
  for (const Caso& c : std::vector<Caso>{
           {"S", "DE", 0, true,
            {"|NULL", "2|2 - Operação sem ST", "3|3 - ST recolhida antes", "4|4 - ST dispensada"}},
           {"S", "DE", 12.5, true, {"|NULL", "1|1 - Operação com ST retida"}},
           {"S", "FE", 12.5, false, {"|NULL"}},
           {"S", "EI", 0, false, {"|NULL"}},
           {"E", "DE", 0, true, {}},
       }) {
    SCOPED_TRACE(std::string(c.operacao) + " " + c.local + " " + std::to_string(c.valor));
    Edita([&](TF_NotasFiscaisFaturamentoItensDetalhe& e) {
      e.MainTable->FieldByName("OPERACAO_ST_DIEF").SetAsInteger(2);
      e.configurarDief(c.operacao, c.local, c.valor);
      EXPECT_EQ(e.cbOperacaoDief->Enabled, c.habilitado);
      EXPECT_EQ(Escolhas(e), c.escolhas);
      // Outside the state the stored operation is cleared; inside it stays.
      EXPECT_EQ(e.MainTable->FieldByName("OPERACAO_ST_DIEF").IsNull(), std::string(c.local) != "DE");
    });
  }
}

// The opening offers the choices of the item's own CFOP (5101, an outgoing operation inside the
// state) without ST; a new ST value makes the note detail refresh them: CST "010" with ST base
// 500 at 18 % gives 90.00 less the own ICMS at the invoiced 12 % of 300.00 (36.00) = 54.00.
TEST_F(ItensDiefTest, DetalheRenovaAsOperacoesQuandoOValorSTMuda) {
  Item("situacao_tributaria_icms = '010'");
  Edita([&](TF_NotasFiscaisFaturamentoItensDetalhe& e) {
    EXPECT_EQ(Escolhas(e).size(), 4u);
    EXPECT_TRUE(e.cbOperacaoDief->Enabled);
    e.PageControl1->SelectPage(e.TabICMSST);
    Digita(e, e.DBEdit40, "500");
    Digita(e, e.DBEdit41, "18");
    EXPECT_DOUBLE_EQ(Valor(e, "VALOR_ICMS_ST"), 54);
    EXPECT_EQ(Escolhas(e), (std::vector<std::string>{"|NULL", "1|1 - Operação com ST retida"}));
    e.cbOperacaoDief->SetKeyValue(Variant(1));
    e.B_Grava->Click();
  });
  EXPECT_EQ(Gravado("operacao_st_dief").AsInteger(), 1);
  EXPECT_DOUBLE_EQ(Gravado("valor_icms_st").AsDouble(), 54);
}

// --- DIFAL ---

// The DIFAL columns of the item: destination base, destination and sender values, fund, form.
struct Difal {
  double base, destino, remetente, fundo;
  const char* forma;
};

class ItensDifalTest : public ItensFaturamentoFixture {
 protected:
  ItensDifalTest() {
    // Client 10 is a company with a state registration; its ICMS group rule (group 5, region 'S',
    // category 1) names the DIFAL form.
    Execute("INSERT INTO korva_ven.entidade (id_entidade, razao_social, ativa, uf, rg_inscricao) "
            "VALUES (100, 'Cliente Dez', 1, 'SC', '251.000.111')");
    Execute("UPDATE korva_fin.cliente SET id_entidade = 100, tipo_pessoa = 'J', nao_contribuinte_icms = 0, "
            "consumidor_final = 1 WHERE codigo_cliente = 10");
    Execute("UPDATE korva_ven.produto SET sequencial_grupo_icms = 5 WHERE sequencial_produto = 7");
    Execute("INSERT INTO korva_ven.item_grupo_icms (id_grupo_icms, destino, sequencial_categoria_pedido, "
            "sequencial_item_grupo_icms, forma_difal_consumidor_final) VALUES (5, 'S', 1, 50, 'U')");
    // An interstate sale: CFOP 6108; ICMS 12 % of 300.00 = 36.00; destination rate 18, share 100.
    Item("codigo_natureza_operacao = 6108, aliq_icms_interna_uf_destino = 18, percentual_icms_inter_part = 100, "
         "percentual_combate_pobreza = 0, aliq_int_reducao_dest_difal = 0, valor_icms_inter_uf_rem = 0, "
         "valor_icms_inter_uf_destino = 0, valor_combate_pobreza = 0");
  }

  void Forma(const char* forma) {
    Execute(std::string("UPDATE korva_ven.item_grupo_icms SET forma_difal_consumidor_final = ") + forma);
  }
  void Destinatario(int naoContribuinte, const char* inscricao, int consumidorFinal) {
    Execute("UPDATE korva_fin.cliente SET nao_contribuinte_icms = " + std::to_string(naoContribuinte) +
            ", consumidor_final = " + std::to_string(consumidorFinal));
    Execute(std::string("UPDATE korva_ven.entidade SET rg_inscricao = ") + inscricao);
  }
  static void EsperaDifal(TF_NotasFiscaisFaturamentoItensDetalhe& e, const Difal& d) {
    EXPECT_DOUBLE_EQ(Valor(e, "BASE_CALCULO_ICMS_UF_DESTINO"), d.base);
    EXPECT_DOUBLE_EQ(Valor(e, "VALOR_ICMS_INTER_UF_DESTINO"), d.destino);
    EXPECT_DOUBLE_EQ(Valor(e, "VALOR_ICMS_INTER_UF_REM"), d.remetente);
    EXPECT_DOUBLE_EQ(Valor(e, "VALOR_COMBATE_POBREZA"), d.fundo);
    EXPECT_EQ(Texto(e, "FORMA_CALCULO_DIFAL"), d.forma);
  }
  static void Calcula(TF_NotasFiscaisFaturamentoItensDetalhe& e) {
    e.PageControl1->SelectPage(e.TabDIFAL);
    e.btnCalcularDifal->Click();
  }
};

TEST_F(ItensDifalTest, AbaDifalSoEmOperacaoInterestadual) {
  Edita([&](TF_NotasFiscaisFaturamentoItensDetalhe& e) {
    EXPECT_TRUE(e.TabDIFAL->TabVisible);
    EXPECT_TRUE(e.TabDIFAL->Enabled);
    Digita(e, e.DBEdit5, "5102");
    EXPECT_FALSE(e.TabDIFAL->TabVisible);
    EXPECT_FALSE(e.TabDIFAL->Enabled);
    Digita(e, e.DBEdit5, "7101");
    EXPECT_TRUE(e.TabDIFAL->TabVisible);
  });
}

// The single base of a non-contributor, base 300.00 and ICMS 36.00: f = cents(18 % × b) − 36.
TEST_F(ItensDifalTest, BaseUnica) {
  struct Caso {
    double reducao, partilha, fundo;
    Difal esperado;
  };
  for (const Caso& c : std::vector<Caso>{
           // cents(54) − 36 = 18.00, all to the destination; fund cents(2 % × 300) = 6.00.
           {0, 100, 2, {300, 18, 0, 6, "U"}},
           // b = cents(300 − 10 % × 300) = 270.00; f = 48.60 − 36 = 12.60; the fund stays on the
           // unreduced base.
           {10, 100, 2, {300, 12.6, 0, 6, "U"}},
           // A share of 60 %: 10.80 to the destination, cents(18 × 40 / 100) = 7.20 to the sender.
           {0, 60, 0, {300, 10.8, 7.2, 0, "U"}},
           // A negative fund percentage counts as none and is stored as 0.
           {0, 100, -1, {300, 18, 0, 0, "U"}},
       }) {
    SCOPED_TRACE(std::to_string(c.reducao) + " " + std::to_string(c.partilha) + " " + std::to_string(c.fundo));
    Destinatario(1, "NULL", 0);
    Item("aliq_int_reducao_dest_difal = " + std::to_string(c.reducao) + ", percentual_icms_inter_part = " +
         std::to_string(c.partilha) + ", percentual_combate_pobreza = " + std::to_string(c.fundo));
    Edita([&](TF_NotasFiscaisFaturamentoItensDetalhe& e) {
      Calcula(e);
      EsperaDifal(e, c.esperado);
      EXPECT_DOUBLE_EQ(Valor(e, "ALIQUOTA_ICMS_INTER"), 12);
      EXPECT_DOUBLE_EQ(Valor(e, "PERCENTUAL_COMBATE_POBREZA"), c.fundo > 0 ? c.fundo : 0);
    });
  }
}

// A worked case: base 1000, destination rate 18, ICMS 120, share 100 and fund 2 give
// 60.00 to the destination, nothing to the sender, 20.00 to the fund.
TEST_F(ItensDifalTest, BaseUnicaDeMilReais) {
  Destinatario(1, "NULL", 0);
  Item("base_calculo_icms = 1000, valor_icms_nfe = 120, percentual_combate_pobreza = 2, "
       "percentual_icms_inter_part = NULL");
  Edita([&](TF_NotasFiscaisFaturamentoItensDetalhe& e) {
    Calcula(e);
    EsperaDifal(e, {1000, 60, 0, 20, "U"});
    // An empty share counts as the destination's whole.
    EXPECT_DOUBLE_EQ(Valor(e, "PERCENTUAL_ICMS_INTER_PART"), 100);
    e.B_Grava->Click();
  });
  EXPECT_DOUBLE_EQ(Gravado("valor_icms_inter_uf_destino").AsDouble(), 60);
  EXPECT_DOUBLE_EQ(Gravado("valor_combate_pobreza").AsDouble(), 20);
  EXPECT_EQ(Gravado("forma_calculo_difal").AsString(), "U");
}

// The recipient and the group's form choose the path.
TEST_F(ItensDifalTest, CaminhoPeloDestinatarioEPelaForma) {
  struct Caso {
    int naoContribuinte;
    const char* inscricao;
    int consumidorFinal;
    const char* forma;
    bool mensagem;
    Difal esperado;
  };
  const Difal unica{300, 18, 0, 0, "U"};
  const Difal nenhum{0, 0, 0, 0, "N"};
  for (const Caso& c : std::vector<Caso>{
           {1, "'251.000.111'", 1, "'N'", false, unica},  // a non-contributor always has the single base
           {0, "'251.000.111'", 1, "'U'", false, unica},  // a contributor final consumer with form 'U'
           {0, "'251.000.111'", 1, "'N'", true, nenhum},  // ... with form 'N': told, nothing
           {0, "'251.000.111'", 1, "NULL", true, nenhum},  // no form reads as 'N'
           {0, "'251.000.111'", 0, "'D'", false, nenhum},  // a contributor that is no final consumer
           {0, "'ISENTO'", 1, "'U'", false, nenhum},  // an exempt registration is no contributor
           {0, "NULL", 1, "'D'", false, nenhum},
       }) {
    SCOPED_TRACE(std::to_string(c.naoContribuinte) + c.inscricao + std::to_string(c.consumidorFinal) + c.forma);
    Destinatario(c.naoContribuinte, c.inscricao, c.consumidorFinal);
    Forma(c.forma);
    Item("base_calculo_icms_uf_destino = 77");
    Edita([&](TF_NotasFiscaisFaturamentoItensDetalhe& e) {
      if (c.mensagem) driver_.ExpectMessage(kMensagemGrupoSemDifal, mrOk);
      Calcula(e);
      EsperaDifal(e, c.esperado);
    });
  }
  // No group rule for the product at all reads as form 'N'.
  Destinatario(0, "'251.000.111'", 1);
  Execute("DELETE FROM korva_ven.item_grupo_icms");
  Edita([&](TF_NotasFiscaisFaturamentoItensDetalhe& e) {
    driver_.ExpectMessage(kMensagemGrupoSemDifal, mrOk);
    Calcula(e);
    EsperaDifal(e, nenhum);
  });
}

// The double base of a contributor final consumer with form 'D', on the item's total 300.00 less
// its ICMS 36.00 (v = 264.00), the interstate rate 12 %:
//  rate 17, fund 2: t = 0.19; base cents(264 / 0.81) = 325.93; destination ICMS cents(0.19 × 325.93)
//    = 61.93; origin 36.00; fund cents(2 % × 300) = 6.00; (61.93 − 36 − 6) = 19.93 all to the
//    destination.
//  rate 17, fund 2, share 80: 15.94 to the destination, cents(19.93 − 15.94) = 3.99 to the sender.
//  rate 17, reduction 10: v = cents(264 − 26.4) = 237.60; t = 0.17; base cents(237.6 / 0.83) =
//    286.27; destination cents(48.6659) = 48.67; 48.67 − 36 = 12.67.
//  rate 99, fund 2: t would be 1.01, so the rate alone, 0.99; base 26400.00, destination 26136.00;
//    26136 − 36 − 6 = 26094.00.
//  rate 100: no base can be grossed up; nothing, form 'N'.
TEST_F(ItensDifalTest, BaseDupla) {
  struct Caso {
    double aliquota, fundo, reducao, partilha;
    Difal esperado;
  };
  for (const Caso& c : std::vector<Caso>{
           {17, 2, 0, 100, {325.93, 19.93, 0, 6, "D"}},
           {17, 2, 0, 80, {325.93, 15.94, 3.99, 6, "D"}},
           {17, 0, 10, 100, {286.27, 12.67, 0, 0, "D"}},
           {99, 2, 0, 100, {26400, 26094, 0, 6, "D"}},
           {100, 0, 0, 100, {0, 0, 0, 0, "N"}},
       }) {
    SCOPED_TRACE(std::to_string(c.aliquota) + " " + std::to_string(c.fundo) + " " + std::to_string(c.reducao) +
                 " " + std::to_string(c.partilha));
    Forma("'D'");
    Item("aliq_icms_interna_uf_destino = " + std::to_string(c.aliquota) + ", percentual_combate_pobreza = " +
         std::to_string(c.fundo) + ", aliq_int_reducao_dest_difal = " + std::to_string(c.reducao) +
         ", percentual_icms_inter_part = " + std::to_string(c.partilha));
    Edita([&](TF_NotasFiscaisFaturamentoItensDetalhe& e) {
      Calcula(e);
      EsperaDifal(e, c.esperado);
    });
  }
}

// A missing destination rate, ICMS rate or share: the three values 0 and the form 'N'; the base
// is left as it was.
TEST_F(ItensDifalTest, SemAliquotaOuPartilhaNaoHaDifal) {
  for (const char* falta : {"aliq_icms_interna_uf_destino = 0", "aliquota_icms_nfe = 0",
                            "percentual_icms_inter_part = 0"}) {
    SCOPED_TRACE(falta);
    Destinatario(1, "NULL", 0);
    Item(std::string("aliq_icms_interna_uf_destino = 18, aliquota_icms_nfe = 12, percentual_icms_inter_part = 100, "
                     "base_calculo_icms_uf_destino = 77, ") + falta);
    Edita([&](TF_NotasFiscaisFaturamentoItensDetalhe& e) {
      Calcula(e);
      EsperaDifal(e, {77, 0, 0, 0, "N"});
    });
  }
}

// "Calcular" asks first when a DIFAL value is already there; No changes nothing.
TEST_F(ItensDifalTest, RecalcularPerguntaQuandoJaHaValores) {
  const char* pergunta = "Deseja recalcular o DIFAL? Os valores da aba DIFAL serão atualizados.";
  Destinatario(1, "NULL", 0);
  for (const char* valor : {"valor_icms_inter_uf_rem", "valor_icms_inter_uf_destino", "valor_combate_pobreza"}) {
    SCOPED_TRACE(valor);
    Item("valor_icms_inter_uf_rem = 0, valor_icms_inter_uf_destino = 0, valor_combate_pobreza = 0, "
         "forma_calculo_difal = NULL, " + std::string(valor) + " = 5");
    Edita([&](TF_NotasFiscaisFaturamentoItensDetalhe& e) {
      driver_.ExpectMessage(pergunta, mrNo);
      Calcula(e);
      EXPECT_TRUE(e.MainTable->FieldByName("FORMA_CALCULO_DIFAL").IsNull());
      EXPECT_FALSE(RegistroAlterado(e.MainTable));
      driver_.ExpectMessage(pergunta, mrYes);
      Calcula(e);
      EsperaDifal(e, {300, 18, 0, 0, "U"});
    });
  }
}

}  // namespace
}  // namespace korva::test
