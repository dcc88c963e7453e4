// The receivable detail's accounting item and cost object: the checks of the empenho exit with
// and without the unified chart of accounts, the cost object filled, freed or cleared by the
// account, an inactive cost object refused, and the searches offering only what may be chosen.
#include <gtest/gtest.h>

#include "frame/search/pesquisa_global.h"
#include "frame/search/pesquisa_global5.h"
#include "platform/base/exceptions.h"
#include "tests/finance/receivables/receivables_fixture.h"

namespace korva::test {
namespace {

using finance::TF_Titulo_Receber_Novo_Detalhe;

class ContabilTituloTest : public ReceivablesTest {
 protected:
  ContabilTituloTest() {
    for (const char* sql : {
             "UPDATE korva_fin.parametros SET obrigatorio_objeto_custo = 1",
             "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo, tipo_empenho_financeiro) VALUES (30, 'INATIVO', 1, 0, 1)",
             "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo, tipo_empenho_financeiro) VALUES (40, 'SO CONTABIL', 1, 1, 0)",
             "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo, tipo_empenho_financeiro) VALUES (50, 'SINTETICA', 1, 1, 1)",
             "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo, tipo_empenho_financeiro) VALUES (60, 'UM OBJETO', 1, 1, 1)",
             "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo, tipo_empenho_financeiro) VALUES (70, 'DOIS OBJETOS', 1, 1, 1)",
             "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, possui_centro_custo) "
             "VALUES (900, 1, 10, 0)",
             "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, possui_centro_custo) "
             "VALUES (930, 1, 30, 0)",
             "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, possui_centro_custo) "
             "VALUES (940, 1, 40, 0)",
             "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, possui_centro_custo) "
             "VALUES (950, 1, 50, 0)",
             "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, "
             "codigo_conta_contabil_pai) VALUES (951, 1, 51, 950)",
             "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, possui_centro_custo) "
             "VALUES (960, 1, 60, 1)",
             "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, possui_centro_custo) "
             "VALUES (970, 1, 70, 1)",
             "INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (7, 'LOJA', 1)",
             "INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (8, 'FABRICA', 1)",
             "INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (9, 'FECHADO', 0)",
             "INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (11, 'OUTRO', 1)",
             "INSERT INTO korva_fis.conta_contabil_objeto_custo VALUES (960, 7)",
             "INSERT INTO korva_fis.conta_contabil_objeto_custo VALUES (970, 7)",
             "INSERT INTO korva_fis.conta_contabil_objeto_custo VALUES (970, 8)",
         })
      db_.Execute(sql);
  }
  // A new receivable in the detail; `passos` plays the user there.
  void Novo(const std::function<void(TF_Titulo_Receber_Novo_Detalhe&, data::Query&)>& passos) {
    Lista().AbreTitulos(0, -1, true, true, true);
    driver_.OnShowModal<TF_Titulo_Receber_Novo_Detalhe>([passos](TF_Titulo_Receber_Novo_Detalhe& f) {
      passos(f, *f.MainTable);
      f.MainTable->Cancel();
      f.B_Sair->Click();
    });
    Lista().B_Novo->Click();
  }
  // Puts `codigo` into the empenho and leaves its edit; true when the exit accepts it.
  static bool SaiEmpenho(TF_Titulo_Receber_Novo_Detalhe& f, const std::string& codigo) {
    f.MainTable->FieldByName("CODIGO_EMPENHO").SetAsString(codigo);
    try {
      f.DBEditEmpenhoExit(f.DBEditEmpenho);
    } catch (const EAbort&) {
      return false;
    }
    return true;
  }
};

TEST_F(ContabilTituloTest, TheEmpenhoExitRefusesWhatCannotBeCharged) {
  struct Caso {
    int unificado;
    const char* codigo;
    const char* mensagem;
  } casos[] = {
      {0, "10", ""},
      {0, "30", "Empenho Desativado!!"},
      {0, "40", "Empenho não ativado para Financeiro!!"},
      {1, "10", ""},
      {1, "30", "Conta Contábil Desativada!!"},
      {1, "20", "Conta Contábil Desativada!!"},  // not an account of the company
      {1, "40", "Conta Contábil não ativada para Financeiro!!"},
      {1, "50", "Não pode haver lançamentos para conta 50 porque ela não é do Ultimo Nível"},
  };
  for (const Caso& caso : casos) {
    db_.Execute("UPDATE korva.config_korva SET plano_contas_unificado = " + std::to_string(caso.unificado));
    Novo([&](TF_Titulo_Receber_Novo_Detalhe& f, data::Query& q) {
      if (*caso.mensagem) driver_.ExpectMessage(caso.mensagem, mrOk);
      EXPECT_EQ(SaiEmpenho(f, caso.codigo), !*caso.mensagem) << caso.unificado << "/" << caso.codigo;
      EXPECT_FALSE(q.FieldByName("DESCRICAO_EMPENHO").AsString().empty()) << caso.codigo;
    });
  }
}

TEST_F(ContabilTituloTest, TheAccountDecidesTheCostObject) {
  db_.Execute("UPDATE korva.config_korva SET plano_contas_unificado = 1");
  Novo([&](TF_Titulo_Receber_Novo_Detalhe& f, data::Query& q) {
    EXPECT_TRUE(SaiEmpenho(f, "60"));
    EXPECT_EQ(q.FieldByName("CODIGO_OBJETO_CUSTO").AsInteger(), 7);  // the account's only one, locked
    EXPECT_EQ(q.FieldByName("DESCRICAO_OBJETO_CUSTO").AsString(), "LOJA");
    EXPECT_FALSE(f.B_PesquisaObjetoCusto->Enabled);
    EXPECT_TRUE(f.DBEditObjetoCusto->ReadOnly);

    EXPECT_TRUE(SaiEmpenho(f, "70"));
    EXPECT_TRUE(f.B_PesquisaObjetoCusto->Enabled);
    // Its search offers only the account's two cost objects.
    auto pesquisa = CreateForm<TF_PesquisaGlobal5>();
    F_PesquisaGlobal5 = pesquisa.get();
    std::string oferecidos;
    driver_.OnShowModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
      oferecidos = ChavesDe(p.Query, "Código");
      p.ModalResult = mrCancel;
    });
    f.B_PesquisaObjetoCusto->Click();
    F_PesquisaGlobal5 = nullptr;
    EXPECT_EQ(oferecidos, "7,8");  // not 11, not the inactive 9

    EXPECT_TRUE(SaiEmpenho(f, "10"));  // an account without cost centre clears it
    EXPECT_TRUE(q.FieldByName("CODIGO_OBJETO_CUSTO").IsNull());
    EXPECT_FALSE(f.B_PesquisaObjetoCusto->Enabled);
  });
}

TEST_F(ContabilTituloTest, TheEmpenhoSearchOffersWhatMayBeCharged) {
  struct Caso {
    int unificado;
    const char* oferecidos;
  } casos[] = {
      {0, "10,50,60,70"},  // active, financial, of a revenue group
      {1, "10,60,70"},     // and, with the unified chart, leaf accounts of the company
  };
  auto pesquisa = CreateForm<TF_PesquisaGlobal>();
  F_PesquisaGlobal = pesquisa.get();
  for (const Caso& caso : casos) {
    db_.Execute("UPDATE korva.config_korva SET plano_contas_unificado = " + std::to_string(caso.unificado));
    Novo([&](TF_Titulo_Receber_Novo_Detalhe& f, data::Query& q) {
      std::string oferecidos;
      driver_.OnShowModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
        oferecidos = ChavesDe(p.Query, "Código");
        p.Query.Locate("Código", Variant(60));
        p.ModalResult = mrOk;
      });
      f.B_PesquisaEmpenho->Click();
      EXPECT_EQ(oferecidos, caso.oferecidos) << caso.unificado;
      // The chosen code is written and its exit runs.
      EXPECT_EQ(q.FieldByName("CODIGO_EMPENHO").AsInteger(), 60);
      EXPECT_EQ(q.FieldByName("DESCRICAO_EMPENHO").AsString(), "UM OBJETO");
    });
  }
  F_PesquisaGlobal = nullptr;
}

TEST_F(ContabilTituloTest, AnInactiveCostObjectIsRefused) {
  Novo([&](TF_Titulo_Receber_Novo_Detalhe& f, data::Query& q) {
    q.FieldByName("CODIGO_OBJETO_CUSTO").SetAsInteger(8);
    f.DBEditObjetoCustoExit(f.DBEditObjetoCusto);
    EXPECT_EQ(q.FieldByName("DESCRICAO_OBJETO_CUSTO").AsString(), "FABRICA");
    q.FieldByName("CODIGO_OBJETO_CUSTO").SetAsInteger(9);
    driver_.ExpectMessage("Objeto de Custo Desativado!!", mrOk);
    EXPECT_THROW(f.DBEditObjetoCustoExit(f.DBEditObjetoCusto), EAbort);
  });
}

}  // namespace
}  // namespace korva::test
