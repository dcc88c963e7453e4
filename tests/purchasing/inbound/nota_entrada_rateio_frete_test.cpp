// The tab "Rateio de Frete" of the inbound-invoice detail: goods invoices linked to the freight
// invoice on screen through the dialog, chosen by supplier and number (a number the supplier
// repeats in the company is settled by a choice), the question when entry dates differ, the
// unlink, and the group "Carta Frete" of the invoice's freight letter.
#include "nota_entrada_fixture.h"

#include "frame/korva_queries.h"
#include "frame/search/pesquisa_global2.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_frete_novo.h"

namespace korva::test {
namespace {

using purchasing::TF_Nota_Entrada_Detalhe_Novo;
using purchasing::TF_Nota_Entrada_Frete_Novo;

// Invoice 1 is the freight invoice (today). Supplier 10 has two invoices numbered 50 in company
// 1 (keys 2, today, and 3, two days ago) and one numbered 50 in company 2 (key 4); invoice 5,
// numbered 60, was entered yesterday.
class NotaEntradaRateioFreteTest : public NotaEntradaFixture {
 protected:
  NotaEntradaRateioFreteTest() : pesquisa_(CreateForm<TF_PesquisaGlobal2>()) {
    F_PesquisaGlobal2 = pesquisa_.get();
    Nota({.sequencial = 1});
    Nota({.sequencial = 2, .numero = 50});
    Nota({.sequencial = 3, .numero = 50, .diasAtras = 2});
    Nota({.sequencial = 4, .empresa = 2, .numero = 50});
    Nota({.sequencial = 5, .numero = 60, .diasAtras = 1});
    Execute("UPDATE korva_mat.nota_entrada SET data_emissao = data_emissao - sequencial_nota_entrada");
  }
  ~NotaEntradaRateioFreteTest() override { F_PesquisaGlobal2 = nullptr; }

  // The category exit of an edited invoice hides the tab for the detail's life; the tests play
  // the tab as the detail offers it before that.
  static void MostraAba(TF_Nota_Entrada_Detalhe_Novo& d) {
    d.TabSheetFrete->TabVisible = true;
    d.PageControl1->SetActivePage(d.TabSheetFrete);
  }

  std::string Links() {
    std::string links;
    const auto q = ConsultaSQL("SELECT sequencial_nota_frete || '>' || sequencial_nota_entrada FROM "
                               "korva_mat.frete_nota_entrada ORDER BY sequencial_frete_nota_entrada");
    for (q->First(); !q->Eof(); q->Next()) links += q->Fields(0).AsString() + ";";
    return links;
  }

  // Types supplier and number in the dialog and saves; `escolha` answers the choice among
  // invoices sharing the number (0: no choice expected), `resposta` the date question when
  // `pergunta` is given.
  void Liga(const std::string& numero, int escolha = 0, const std::string& pergunta = "",
            TModalResult resposta = mrYes) {
    driver_.OnShowModal<TF_Nota_Entrada_Frete_Novo>([=, this](TF_Nota_Entrada_Frete_Novo& f) {
      EXPECT_FALSE(f.b_Nota->Enabled);
      data::DataSet& linha = *f.MainTable;
      linha.FieldByName("CODIGO_FORNECEDOR").SetAsInteger(10);
      f.DBEdit1->SetText("10");
      f.DBEdit1Exit(f.DBEdit1);
      EXPECT_EQ(linha.FieldByName("RAZAO_SOCIAL").AsString(), "FORNECEDOR O'BRIEN");
      EXPECT_TRUE(f.b_Nota->Enabled);
      linha.FieldByName("NOTA_ENTRADA").SetAsString(numero);
      if (escolha != 0) {
        driver_.ExpectMessage("Existe  mais de uma Nota de Entrada com o Número " + numero +
                                  " cadastrada para este Fornecedor\nPor favor clique em OK e selecione a Nota desejada",
                              mrOk);
        driver_.OnShowModal<TF_PesquisaGlobal2>([=](TF_PesquisaGlobal2& p) {
          std::string oferecidas;
          for (p.Query.First(); !p.Query.Eof(); p.Query.Next()) oferecidas += p.Query.FieldByName("Sequencial").AsString() + ";";
          // Only company 1's invoices, newest emission first.
          EXPECT_EQ(oferecidas, "2;3;");
          ASSERT_TRUE(p.Query.Locate("Sequencial", Variant(escolha)));
          p.B_OK->Click();
        });
      }
      if (!pergunta.empty()) driver_.ExpectMessage(pergunta, resposta);
      try {
        f.B_Grava->Click();
      } catch (const EAbort&) {
      }
      if (f.Visible) {
        driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
        f.B_Sair->Click();
      }
    });
  }

  Owned<TF_PesquisaGlobal2> pesquisa_;
};

TEST_F(NotaEntradaRateioFreteTest, ONumeroRepetidoDoFornecedorEEscolhidoPeloSequencial) {
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& d) {
    MostraAba(d);
    // Invoice 3 was entered two days before the freight invoice: linked after the user agrees.
    Liga("50", 3,
         "A nota entrada 50 a qual irá fazer o rateio possui data entrada 16/03/2026 diferente da nota do frete "
         "18/03/2026, deseja prosseguir ?");
    d.B_Adiciona_Nota->Click();
    EXPECT_EQ(Links(), "1>3;");
    ASSERT_EQ(d.Q_Frete_Nota.RecordCount(), 1);
    EXPECT_EQ(d.Q_Frete_Nota.FieldByName("VALOR_TOTAL").DisplayText(), "100,00");
    EXPECT_EQ(d.Q_Frete_Nota.FieldByName("RAZAO_SOCIAL").AsString(), "FORNECEDOR O'BRIEN");
    // The same day passes without a question.
    Liga("50", 2);
    d.B_Adiciona_Nota->Click();
    EXPECT_EQ(Links(), "1>3;1>2;");
    d.B_Sair->Click();
  });
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages[0]);
}

TEST_F(NotaEntradaRateioFreteTest, DataDeEntradaDiferentePerguntaAntesDeLigar) {
  const struct {
    TModalResult resposta;
    const char* links;
  } casos[] = {{mrNo, ""}, {mrYes, "1>5;"}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.links);
    Execute("DELETE FROM korva_mat.frete_nota_entrada");
    Altera(1, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      MostraAba(d);
      Liga("60", 0,
           "A nota entrada 60 a qual irá fazer o rateio possui data entrada 17/03/2026 diferente da nota do frete "
           "18/03/2026, deseja prosseguir ?",
           caso.resposta);
      d.B_Adiciona_Nota->Click();
      EXPECT_EQ(Links(), caso.links);
      d.B_Sair->Click();
    });
  }
}

TEST_F(NotaEntradaRateioFreteTest, NumeroQueNaoEInteiroOuNotaInexistenteNaoGravam) {
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& d) {
    MostraAba(d);
    driver_.OnShowModal<TF_Nota_Entrada_Frete_Novo>([this](TF_Nota_Entrada_Frete_Novo& f) {
      data::DataSet& linha = *f.MainTable;
      linha.FieldByName("CODIGO_FORNECEDOR").SetAsInteger(10);
      linha.FieldByName("NOTA_ENTRADA").SetAsString("5A");
      EXPECT_THROW(f.B_GravaClick(f.B_Grava), EConvertError);
      // A number the supplier has not in the company.
      linha.FieldByName("NOTA_ENTRADA").SetAsString("77");
      driver_.ExpectMessage("Nota de Entrada não localizada para o Fornecedor informado! Por favor, verifique.", mrOk);
      EXPECT_THROW(f.B_GravaClick(f.B_Grava), EAbort);
      f.B_Sair->Click();
    });
    d.B_Adiciona_Nota->Click();
    EXPECT_EQ(Links(), "");
    d.B_Sair->Click();
  });
}

TEST_F(NotaEntradaRateioFreteTest, ExcluiOLinkDepoisDaPergunta) {
  Execute("INSERT INTO korva_mat.frete_nota_entrada (sequencial_frete_nota_entrada, sequencial_nota_frete, "
          "sequencial_nota_entrada) VALUES (90, 1, 2)");
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& d) {
    MostraAba(d);
    ASSERT_EQ(d.Q_Frete_Nota.RecordCount(), 1);
    driver_.ExpectMessage("Deseja excluir registro?", mrNo);
    d.Exclui4->Click();
    EXPECT_EQ(Links(), "1>2;");
    driver_.ExpectMessage("Deseja excluir registro?", mrYes);
    d.B_Exclui_Nota->Click();
    EXPECT_EQ(Links(), "");
    d.B_Sair->Click();
  });
}

TEST_F(NotaEntradaRateioFreteTest, CartaFreteSoComACartaDaNota) {
  Execute("INSERT INTO korva_fis.cte (id_cte, codigo_empresa, serie, numero_documento, valor_prestacao_servico_total) "
          "VALUES (70, 2, '1', 345, 1500.5)");
  Execute("INSERT INTO korva_fis.cte_carta_frete (sequencial_carta_frete, id_cte, valor_subcontratacao) "
          "VALUES (8, 70, 1200)");
  Execute("UPDATE korva_mat.nota_entrada SET sequencial_carta_frete = 8 WHERE sequencial_nota_entrada = 1");
  Altera(1, [](TF_Nota_Entrada_Detalhe_Novo& d) {
    EXPECT_TRUE(d.gbCartaFrete->Visible);
    EXPECT_EQ(d.Q_CartaFrete.FieldByName("NUMERO_CARTA_FRETE").AsString(), "1345");
    EXPECT_EQ(d.Q_CartaFrete.FieldByName("EMPRESA_CTE").AsString(), "2 - Empresa 2");
    EXPECT_EQ(d.Q_CartaFrete.FieldByName("VALOR_CTE").DisplayText(), "1.500,50");
    EXPECT_EQ(d.Q_CartaFrete.FieldByName("VALOR_CARTA_FRETE").DisplayText(), "1.200,00");
    d.B_Sair->Click();
  });
  Altera(2, [](TF_Nota_Entrada_Detalhe_Novo& d) {
    EXPECT_FALSE(d.gbCartaFrete->Visible);
    d.B_Sair->Click();
  });
}

}  // namespace
}  // namespace korva::test
