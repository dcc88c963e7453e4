// The tax-line editor as the note detail opens it on a summary tax line: the captions and edits
// of each taxation type and tax type, the choice of a taxation type, the debited tax of a line
// being changed, the nature and tax-type lookups, and the save that marks the note's tax lines
// as changed by hand.
#include <gtest/gtest.h>

#include "notes/itens/itens_faturamento_fixture.h"
#include "platform/ui/dialogs.h"

namespace korva::test {
namespace {

using notes::TF_NotasFiscaisDetalhe;
using notes::TF_NotasFiscaisTributacaoDetalhe;

class TributacaoDetalheTest : public ItensFaturamentoFixture {
 protected:
  TributacaoDetalheTest() {
    // Line 1 of note 1: ICMS (1), taxed (1), base 100.00 at 12 % = 12.00, nature 5101.
    Execute("INSERT INTO korva_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, "
            "codigo_natureza_operacao, codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, aliquota, "
            "imposto_debitado) VALUES (1, 1, 5101, 1, 1, 100, 12, 12)");
  }

  void Linha(const std::string& atribuicoes) {
    Execute("UPDATE korva_fis.tributacao_saida SET " + atribuicoes + " WHERE sequencial_tributacao_saida = 1");
  }

  // Opens the detail on note 1 and the editor on its tax line 1 ("Modifica"), or on a new line
  // ("Adiciona"), and runs `acao` while it is shown; closes it when left open.
  void Edita(const std::function<void(TF_NotasFiscaisTributacaoDetalhe&, TF_NotasFiscaisDetalhe&)>& acao,
             bool nova = false) {
    Abre(1, [&](TF_NotasFiscaisDetalhe& d) {
      d.PageControl1->SetActivePage(d.TabValores);
      bool aberto = false;
      driver_.OnShowModal<TF_NotasFiscaisTributacaoDetalhe>([&](TF_NotasFiscaisTributacaoDetalhe& e) {
        aberto = true;
        acao(e, d);
        if (!e.Visible) return;
        if (RegistroAlterado(e.MainTable)) driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
        e.B_Sair->Click();
      });
      if (nova) {
        d.b_AdicionaTributacao->Click();
      } else {
        d.Q_Tributacao_Saida.Locate("SEQUENCIAL_TRIBUTACAO_SAIDA", Variant(1));
        d.b_ModificaTributacao->Click();
      }
      EXPECT_TRUE(aberto);
    });
  }

  static double Valor(TF_NotasFiscaisTributacaoDetalhe& e, const char* campo) {
    const data::Field& field = e.MainTable->FieldByName(campo);
    return field.IsNull() ? 0 : field.AsFloat();
  }
  Variant Gravado(const std::string& coluna) {
    return Scalar("SELECT " + coluna + " FROM korva_fis.tributacao_saida WHERE sequencial_tributacao_saida = 1");
  }
};

constexpr int kSubstituicao = 3;

TEST_F(TributacaoDetalheTest, AberturaPeloTipoDeTributacaoEDeImposto) {
  struct Caso {
    const char* imposto;
    int tributacao;
    const char* rotulo;
    bool aliquota, valor, correspondente, substituicao;
    int tributacaoFinal;
  };
  for (const Caso& c : std::vector<Caso>{
           {"1", 1, "Base Cálculo", true, true, false, true, 1},
           {"1", 2, "Valor Isentas", false, false, true, true, 2},
           {"1", 3, "Valor Outras", false, false, true, true, 3},
           {"1", 5, "Base Cálculo", false, true, false, true, 5},
           {"2", 2, "Valor Isentas", false, false, true, false, 2},
           // IPI cannot be of tax substitution: the line opens as taxed.
           {"2", 5, "Base Cálculo", true, true, false, false, 1},
           // Another tax type keeps the corresponding rate closed as the form has it.
           {"3", 2, "Valor Isentas", false, false, false, false, 2},
           // A line without a tax type may still be of substitution.
           {"NULL", 5, "Base Cálculo", false, true, false, true, 5},
       }) {
    SCOPED_TRACE(std::string(c.imposto) + "/" + std::to_string(c.tributacao));
    Linha(std::string("codigo_tipo_imposto = ") + c.imposto +
          ", codigo_tipo_tributacao = " + std::to_string(c.tributacao));
    Edita([&](TF_NotasFiscaisTributacaoDetalhe& e, TF_NotasFiscaisDetalhe&) {
      EXPECT_EQ(e.Caption, "Detalhe Tributação de Impostos");
      EXPECT_FALSE(e.B_Novo->Visible);
      EXPECT_EQ(e.ActiveControl(), e.DBEditNatureza);
      EXPECT_EQ(e.LabelBase->Caption, c.rotulo);
      EXPECT_EQ(e.DBEditAliquota->Enabled, c.aliquota);
      EXPECT_EQ(e.DBEditImposto->Enabled, c.valor);
      EXPECT_EQ(e.DBEditAliquotaCorresp->Enabled, c.correspondente);
      EXPECT_EQ(e.DBRadioGroupTipo->ItemEnabled(kSubstituicao), c.substituicao);
      EXPECT_EQ(e.MainTable->FieldByName("CODIGO_TIPO_TRIBUTACAO").AsInteger(), c.tributacaoFinal);
    });
  }
}

// "Isentas" zeroes rate and tax at once, opens the corresponding rate of an ICMS line; back to
// "Tributado" nothing comes back and the corresponding rate is closed and cleared.
TEST_F(TributacaoDetalheTest, EscolhaDoTipoDeTributacao) {
  Edita([&](TF_NotasFiscaisTributacaoDetalhe& e, TF_NotasFiscaisDetalhe&) {
    e.DBRadioGroupTipo->SelectText("Isentas");
    EXPECT_EQ(e.LabelBase->Caption, "Valor Isentas");
    EXPECT_DOUBLE_EQ(Valor(e, "ALIQUOTA"), 0);
    EXPECT_DOUBLE_EQ(Valor(e, "IMPOSTO_DEBITADO"), 0);
    EXPECT_FALSE(e.DBEditAliquota->Enabled);
    EXPECT_FALSE(e.DBEditImposto->Enabled);
    EXPECT_TRUE(e.DBEditAliquotaCorresp->Enabled);
    e.TypeText(e.DBEditAliquotaCorresp, "7");
    e.SetActiveControl(e.DBEditBase);
    EXPECT_DOUBLE_EQ(Valor(e, "ALIQUOTA_ICMS_CORRESPONDENTE"), 7);

    e.DBRadioGroupTipo->SelectText("Outras");
    EXPECT_EQ(e.LabelBase->Caption, "Valor Outras");
    EXPECT_DOUBLE_EQ(Valor(e, "ALIQUOTA_ICMS_CORRESPONDENTE"), 7);

    e.DBRadioGroupTipo->SelectText("Tributado");
    EXPECT_EQ(e.LabelBase->Caption, "Base Cálculo");
    EXPECT_TRUE(e.DBEditAliquota->Enabled);
    EXPECT_TRUE(e.DBEditImposto->Enabled);
    EXPECT_DOUBLE_EQ(Valor(e, "ALIQUOTA"), 0);
    EXPECT_DOUBLE_EQ(Valor(e, "IMPOSTO_DEBITADO"), 0);
    EXPECT_FALSE(e.DBEditAliquotaCorresp->Enabled);
    EXPECT_TRUE(e.MainTable->FieldByName("ALIQUOTA_ICMS_CORRESPONDENTE").IsNull());

    e.DBRadioGroupTipo->SelectText("Substituição Tributária");
    EXPECT_EQ(e.LabelBase->Caption, "Base Cálculo");
    EXPECT_FALSE(e.DBEditAliquota->Enabled);
    EXPECT_TRUE(e.DBEditImposto->Enabled);
  });
}

// The debited tax follows each change of the rate of a taxed line being changed (rate × base,
// not rounded); a new line keeps the tax as typed until it is saved and opened again.
TEST_F(TributacaoDetalheTest, ImpostoDebitadoPelaAliquota) {
  // The ICMS lines must add up to the note when the detail closes: 100.00 + 200.00.
  NotaSet("valor_total = 300");
  Edita([&](TF_NotasFiscaisTributacaoDetalhe& e, TF_NotasFiscaisDetalhe&) {
    e.TypeText(e.DBEditAliquota, "17,5");
    EXPECT_DOUBLE_EQ(Valor(e, "IMPOSTO_DEBITADO"), 17.5);
    e.SetActiveControl(e.DBEditBase);
    e.TypeText(e.DBEditBase, "33,33");
    e.SetActiveControl(e.DBEditAliquota);
    e.TypeText(e.DBEditAliquota, "12");
    // 12 / 100 × 33.33 = 3.9996, kept as computed by the editor.
    EXPECT_NEAR(Valor(e, "IMPOSTO_DEBITADO"), 3.9996, 1e-12);
  });

  Edita(
      [&](TF_NotasFiscaisTributacaoDetalhe& e, TF_NotasFiscaisDetalhe&) {
        EXPECT_EQ(e.MainTable->State(), data::dsInsert);
        e.TypeText(e.DBEditNatureza, "5102");
        e.SetActiveControl(e.DBEditTipoImposto);
        e.TypeText(e.DBEditTipoImposto, "1");
        e.SetActiveControl(e.DBEditBase);
        e.TypeText(e.DBEditBase, "200");
        e.SetActiveControl(e.DBEditImposto);
        e.TypeText(e.DBEditImposto, "9");
        e.SetActiveControl(e.DBEditAliquota);
        e.TypeText(e.DBEditAliquota, "12");
        EXPECT_DOUBLE_EQ(Valor(e, "IMPOSTO_DEBITADO"), 9);
        e.B_Grava->Click();
        EXPECT_FALSE(e.Visible);
      },
      true);
  EXPECT_EQ(Scalar("SELECT imposto_debitado FROM korva_fis.tributacao_saida WHERE codigo_natureza_operacao = 5102")
                .AsDouble(),
            9);
}

// Leaving the nature fills its name; leaving the tax type fills its description and applies the
// rules of the tax type.
TEST_F(TributacaoDetalheTest, NaturezaETipoDeImpostoDigitados) {
  Linha("codigo_tipo_tributacao = 5");
  Edita([&](TF_NotasFiscaisTributacaoDetalhe& e, TF_NotasFiscaisDetalhe&) {
    e.TypeText(e.DBEditNatureza, "5102");
    e.SetActiveControl(e.DBEditTipoImposto);
    EXPECT_EQ(e.MainTable->FieldByName("NOME_NATUREZA").AsString(), "Venda de mercadoria");
    e.TypeText(e.DBEditTipoImposto, "2");
    e.SetActiveControl(e.DBEditBase);
    EXPECT_EQ(e.MainTable->FieldByName("DESCRICAO_TIPO_IMPOSTO").AsString(), "IPI");
    EXPECT_FALSE(e.DBRadioGroupTipo->ItemEnabled(kSubstituicao));
    EXPECT_EQ(e.MainTable->FieldByName("CODIGO_TIPO_TRIBUTACAO").AsInteger(), 1);
    EXPECT_EQ(e.LabelBase->Caption, "Base Cálculo");
    EXPECT_TRUE(e.DBEditAliquota->Enabled);
  });
}

// The searches: natures of the note's place (the client's state is the company's: inside the
// state) and the output taxes of the company's country; each chosen code runs its exit.
TEST_F(TributacaoDetalheTest, PesquisasDeNaturezaEDeTipoDeImposto) {
  Edita([&](TF_NotasFiscaisTributacaoDetalhe& e, TF_NotasFiscaisDetalhe&) {
    driver_.OnShowModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
      EXPECT_NE(p.Query.SQL.Text().find("TIPO_NATUREZA = 'DE'"), std::string::npos) << p.Query.SQL.Text();
      std::vector<std::string> codigos;
      for (p.Query.First(); !p.Query.Eof(); p.Query.Next()) codigos.push_back(p.Query.Fields(1).AsString());
      EXPECT_EQ(codigos, (std::vector<std::string>{"5102", "5101"}));
      p.Query.First();
      p.B_OK->Click();
    });
    e.b_Natureza->Click();
    EXPECT_EQ(e.MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO").AsInteger(), 5102);
    EXPECT_EQ(e.MainTable->FieldByName("NOME_NATUREZA").AsString(), "Venda de mercadoria");

    driver_.OnShowModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
      std::vector<std::string> codigos;
      for (p.Query.First(); !p.Query.Eof(); p.Query.Next()) codigos.push_back(p.Query.Fields(0).AsString());
      EXPECT_EQ(codigos, (std::vector<std::string>{"1", "2"})) << "ISS is no output tax of the country";
      p.Query.First();
      p.Query.Next();
      p.B_OK->Click();
    });
    e.b_TipoImposto->Click();
    EXPECT_EQ(e.MainTable->FieldByName("CODIGO_TIPO_IMPOSTO").AsInteger(), 2);
    EXPECT_EQ(e.MainTable->FieldByName("DESCRICAO_TIPO_IMPOSTO").AsString(), "IPI");
  });
}

// Saving a changed line marks the note's tax lines as changed by hand; an unchanged one does not.
TEST_F(TributacaoDetalheTest, GravarLinhaAlteradaMarcaATributacao) {
  NotaSet("valor_total = 150");
  Edita([&](TF_NotasFiscaisTributacaoDetalhe& e, TF_NotasFiscaisDetalhe& d) {
    e.B_Grava->Click();
    EXPECT_FALSE(e.Visible);
    EXPECT_FALSE(d.alterou_tributacao);
  });
  Edita([&](TF_NotasFiscaisTributacaoDetalhe& e, TF_NotasFiscaisDetalhe& d) {
    e.TypeText(e.DBEditBase, "150");
    // The edit being typed in is handed over by the save itself.
    e.B_Grava->Click();
    EXPECT_FALSE(e.Visible);
    EXPECT_TRUE(d.alterou_tributacao);
  });
  EXPECT_DOUBLE_EQ(Gravado("base_calculo").AsDouble(), 150);
}

}  // namespace
}  // namespace korva::test
