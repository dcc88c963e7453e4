// The invoice's own commitment and cost object on the header tab "Contábil": the account rule of
// the unified chart (a cost object fixed, free or forbidden by the commitment's account) and the
// exit checks of both fields.
#include "nota_entrada_fixture.h"

#include "frame/search/pesquisa_global.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"

namespace korva::test {
namespace {

using purchasing::TF_Nota_Entrada_Detalhe_Novo;

// Accounts of company 1 (a branch of head office 2): 4101 allows only cost object 7; 4102 takes
// no cost object; 4103 (of the head office) allows 7 and 8. Commitments 4101 to 4103 are active
// and financial; 4104 is inactive, 4105 not financial. Cost object 9 is inactive.
class NotaEntradaContabilTest : public NotaEntradaFixture {
 protected:
  NotaEntradaContabilTest() : pesquisa_(CreateForm<TF_PesquisaGlobal>()) {
    F_PesquisaGlobal = pesquisa_.get();
    for (const char* sql : {
             "UPDATE korva.config_korva SET plano_contas_unificado = 1, utiliza_objeto_custo_entrada = 1",
             "INSERT INTO korva_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (2, 1)",
             "INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (7, 'Abate', 1)",
             "INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (8, 'Desossa', 1)",
             "INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (9, 'Antigo', 0)",
             "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, "
             "possui_centro_custo) VALUES (1, 1, 4101, 'Energia', 1)",
             "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, "
             "possui_centro_custo) VALUES (2, 1, 4102, 'Impostos', 0)",
             "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, "
             "possui_centro_custo) VALUES (3, 2, 4103, 'Manutenção', 1)",
             "INSERT INTO korva_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES (1, 7)",
             "INSERT INTO korva_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES (3, 7)",
             "INSERT INTO korva_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES (3, 8)",
             "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro) "
             "VALUES (4101, 'Energia', 1, 1)",
             "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro) "
             "VALUES (4102, 'Impostos', 1, 1)",
             "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro) "
             "VALUES (4103, 'Manutenção', 1, 1)",
             "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro) "
             "VALUES (4104, 'Desativado', 0, 1)",
             "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro) "
             "VALUES (4105, 'Só custo', 1, 0)",
         })
      Execute(sql);
  }
  ~NotaEntradaContabilTest() override { F_PesquisaGlobal = nullptr; }

  static void Empenho(TF_Nota_Entrada_Detalhe_Novo& d, int codigo) {
    d.MainTable->FieldByName("CODIGO_EMPENHO").SetAsInteger(codigo);
    d.DBEdit23Exit(d.DBEdit23);
  }

  Owned<TF_PesquisaGlobal> pesquisa_;
};

TEST_F(NotaEntradaContabilTest, ContaDoEmpenhoFixaLiberaOuProibeOObjetoDeCusto) {
  Nota({.sequencial = 1});
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& d) {
    data::DataSet& nota = *d.MainTable;
    nota.Edit();
    ASSERT_TRUE(d.tbsContabil->TabVisible);
    EXPECT_EQ(d.L_Empenho->Caption, "Conta Contábil");
    // One allowed cost object: taken and locked.
    Empenho(d, 4101);
    EXPECT_EQ(nota.FieldByName("DESCRICAO_EMPENHO").AsString(), "Energia");
    EXPECT_EQ(nota.FieldByName("CODIGO_OBJETO_CUSTO").AsInteger(), 7);
    EXPECT_EQ(nota.FieldByName("DESCRICAO_OBJETO_CUSTO").AsString(), "Abate");
    EXPECT_FALSE(d.b_objeto_custo->Enabled);
    EXPECT_TRUE(d.DBEdit24->ReadOnly);
    // Several allowed (an account of the head office): free, and the search lists only those.
    Empenho(d, 4103);
    EXPECT_TRUE(d.b_objeto_custo->Enabled);
    EXPECT_FALSE(d.DBEdit24->ReadOnly);
    driver_.OnShowModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& f) {
      EXPECT_EQ(f.Query.RecordCount(), 2);
      ASSERT_TRUE(f.Query.Locate("Código", Variant(8)));
      f.B_OK->Click();
    });
    d.PageControl2->SetActivePage(d.tbsContabil);
    d.b_objeto_custo->Click();
    EXPECT_EQ(nota.FieldByName("CODIGO_OBJETO_CUSTO").AsInteger(), 8);
    EXPECT_EQ(nota.FieldByName("DESCRICAO_OBJETO_CUSTO").AsString(), "Desossa");
    // An account that takes no cost object clears it and locks the field.
    Empenho(d, 4102);
    EXPECT_TRUE(nota.FieldByName("CODIGO_OBJETO_CUSTO").IsNull());
    EXPECT_FALSE(d.b_objeto_custo->Enabled);
    // Unknown or inactive cost objects are refused.
    for (int objeto : {9, 99}) {
      SCOPED_TRACE(objeto);
      nota.FieldByName("CODIGO_OBJETO_CUSTO").SetAsInteger(objeto);
      driver_.ExpectMessage("Objeto de Custo não esta Ativo!!", mrOk);
      EXPECT_THROW(d.DBEdit24Exit(d.DBEdit24), EAbort);
    }
    nota.Cancel();
    d.B_Sair->Click();
  });
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages[0]);
}

TEST_F(NotaEntradaContabilTest, EmpenhoDesativadoOuNaoFinanceiroPeloPlanoDeContas) {
  Nota({.sequencial = 1});
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& d) {
    data::DataSet& nota = *d.MainTable;
    nota.Edit();
    const struct {
      int unificado, empenho;
      const char* mensagem;
    } casos[] = {{1, 4104, "Conta Contábil Desativada!!"},
                 {0, 4104, "Empenho Desativado!!"},
                 {1, 4105, "Conta Contábil não ativada para Financeiro!!"},
                 {0, 4105, "Empenho não ativado para Financeiro!!"}};
    for (const auto& caso : casos) {
      SCOPED_TRACE(caso.mensagem);
      d.plano_contas_unificado = caso.unificado;
      driver_.ExpectMessage(caso.mensagem, mrOk);
      EXPECT_THROW(Empenho(d, caso.empenho), EAbort);
    }
    // An unknown commitment is left for the save's check.
    Empenho(d, 9999);
    EXPECT_EQ(nota.FieldByName("DESCRICAO_EMPENHO").AsString(), "");
    nota.Cancel();
    d.B_Sair->Click();
  });
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages[0]);
}

// The save's check takes the accounts of the company's head office as the company's own.
TEST_F(NotaEntradaContabilTest, GravacaoAceitaAContaDaMatriz) {
  Nota({.sequencial = 1});
  Execute("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, valor_total) "
          "VALUES (1, 1, 100)");
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& d) {
    data::DataSet& nota = *d.MainTable;
    nota.Edit();
    Empenho(d, 4103);
    nota.FieldByName("CODIGO_OBJETO_CUSTO").SetAsInteger(8);
    d.B_Grava->Click();
    d.B_Sair->Click();
  });
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages[0]);
  EXPECT_EQ(Scalar("SELECT codigo_empenho || '/' || codigo_objeto_custo FROM korva_mat.nota_entrada").AsString(),
            "4103/8");
}

TEST_F(NotaEntradaContabilTest, NotaFechadaNuncaLiberaOObjetoDeCusto) {
  Nota({.sequencial = 1, .situacao = "F"});
  Altera(1, [](TF_Nota_Entrada_Detalhe_Novo& d) {
    d.b_objeto_custo->Enabled = false;
    d.verifica_conta_contabil(4103);
    EXPECT_FALSE(d.b_objeto_custo->Enabled);
    d.MainTable->Cancel();
    d.B_Sair->Click();
  });
}

}  // namespace
}  // namespace korva::test
