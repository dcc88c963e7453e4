// The current-account check and the accounting-account rule that the receivable's post runs
// through its detail.
#include <gtest/gtest.h>

#include "platform/base/exceptions.h"
#include "tests/finance/receivables/receivables_fixture.h"

namespace korva::test {
namespace {

class ContasTituloTest : public ReceivablesTest {
 protected:
  ContasTituloTest() {
    for (const char* sql : {
             "INSERT INTO korva_fin.banco (codigo_banco, nome, banco_correspondente) VALUES (1, 'BANCO A', 1)",
             "INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (2, 'BANCO B')",
             "INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco) VALUES (10, 1)",
             "INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco) VALUES (20, 2)",
             "INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, nome, "
             "codigo_empresa, seq_conta_correspondente, ativa) VALUES (300, 10, '111', 'CONTA A', 1, 400, 'S')",
             "INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, nome, "
             "codigo_empresa, ativa) VALUES (400, 20, '222', 'CONTA B', 1, 'S')",
             "INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, nome, "
             "codigo_empresa, ativa) VALUES (500, 10, '555', 'CONTA OUTRA', 2, 'S')",
             "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo, tipo_empenho_financeiro) VALUES (11, 'SERVICOS', 1, 1, 1)",
             "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo, tipo_empenho_financeiro) VALUES (12, 'SEM CONTA', 1, 1, 1)",
             "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo, tipo_empenho_financeiro) VALUES (13, 'DA MATRIZ', 1, 1, 1)",
             "INSERT INTO korva_ger.objeto_custo VALUES (900, 'OBRA', 1)",
             "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, codigo_conta_contabil_pai, possui_centro_custo) VALUES (1, 1, 10, 'VENDAS', NULL, 1)",
             "INSERT INTO korva_fis.conta_contabil_objeto_custo VALUES (1, 900)",
             "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, codigo_conta_contabil_pai, possui_centro_custo) VALUES (2, 1, 11, 'SERVICOS', NULL, 0)",
             "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, codigo_conta_contabil_pai, possui_centro_custo) VALUES (3, 1, 99, 'SERVICOS FILHA', 2, 0)",
             "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, codigo_conta_contabil_pai, possui_centro_custo) VALUES (4, 2, 13, 'DA MATRIZ', NULL, 0)",
             "INSERT INTO korva_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (2, 1)",
         })
      db_.Execute(sql);
  }

  data::Query& NovoTitulo() {
    finance::TF_Titulo_Receber_Novo& lista = Lista();
    lista.AbreTitulos(0, -1, true, true, true);
    data::Query& q = lista.Q_Titulo_Receber;
    q.Insert();
    q.FieldByName("CODIGO_CLIENTE").SetAsInteger(100);
    q.FieldByName("CODIGO_EMPENHO").SetAsInteger(10);
    q.FieldByName("CODIGO_ESPECIE").SetAsString("DUP");
    q.FieldByName("VALOR").SetAsFloat(10);
    return q;
  }
  void Conta(data::Query& q, int banco, int conta, const std::string& numero) {
    q.FieldByName("CODIGO_BANCO").SetAsInteger(banco);
    q.FieldByName("SEQUENCIAL_CONTA_CORRENTE").SetAsInteger(conta);
    q.FieldByName("NUMERO_CONTA").SetAsString(numero);
  }
  void Grava(data::Query& q) {
    q.Post();
    q.ApplyUpdates();
    q.CommitUpdates();
  }
  std::string Texto(data::Query& q, const char* campo) { return q.FieldByName(campo).AsString(); }
};

TEST_F(ContasTituloTest, AnAccountWithACorrespondentMovesTheReceivableToTheCorrespondent) {
  data::Query& q = NovoTitulo();
  Conta(q, 1, 300, "111");
  Grava(q);
  EXPECT_EQ(Texto(q, "CODIGO_BANCO"), "2");
  EXPECT_EQ(Texto(q, "SEQUENCIAL_CONTA_CORRENTE"), "400");
  EXPECT_EQ(Texto(q, "NUMERO_CONTA"), "222");
  EXPECT_EQ(Texto(q, "NOME_CONTA_CORRENTE"), "CONTA B");
  EXPECT_EQ(Texto(q, "SEQ_CONTA_CORRESPONDENTE"), "300");
  EXPECT_EQ(Texto(q, "BANCO_CORRESPONDENTE"), "1");
  EXPECT_EQ(Texto(q, "NUMERO_CONTA_CORRES"), "111");
  EXPECT_EQ(Texto(q, "NOME_BANCO_CORRESPONDENTE"), "BANCO A");
  EXPECT_EQ(Texto(q, "NOME_CONTA_CORRES"), "CONTA A");
  EXPECT_TRUE(Lista().Detalhe()->PanelBancoCorrespondente->Visible);
  EXPECT_EQ(db_.Scalar("SELECT codigo_banco || '/' || sequencial_conta_corrente || '/' || banco_correspondente || '/' "
                       "|| seq_conta_correspondente FROM korva_fin.titulo_receber")
                .AsString(),
            "2/400/1/300");
  // Saving again without a change keeps the pair.
  q.Edit();
  Grava(q);
  EXPECT_EQ(Texto(q, "SEQUENCIAL_CONTA_CORRENTE"), "400");
  EXPECT_EQ(Texto(q, "SEQ_CONTA_CORRESPONDENTE"), "300");
}

TEST_F(ContasTituloTest, AccountsOfAnotherBankOrCompanyAreRefused) {
  data::Query& q = NovoTitulo();
  Conta(q, 2, 300, "111");
  driver_.ExpectMessage("Conta corrente inválida ou não pertence ao banco informado!", mrOk);
  EXPECT_THROW(q.Post(), EAbort);
  EXPECT_TRUE(q.FieldByName("SEQUENCIAL_CONTA_CORRENTE").IsNull());
  EXPECT_TRUE(Lista().Detalhe()->PesquisarConta);

  Conta(q, 1, 500, "555");
  Grava(q);  // another company's account is accepted unless accounts go by collection place
  EXPECT_EQ(Texto(q, "NOME_CONTA_CORRENTE"), "CONTA OUTRA");

  data::Query& novo = NovoTitulo();
  Lista().Detalhe()->nUtilizaEmpresaLocal = 1;
  Lista().Detalhe()->old_conta = 0;  // what the detail's show takes from the new row
  Conta(novo, 1, 500, "555");
  driver_.ExpectMessage("A Conta Corrente informada pertence a outra empresa. Por favor verifique!", mrOk);
  EXPECT_THROW(novo.Post(), EAbort);

  // A settled receivable is never refused.
  Conta(novo, 2, 300, "111");
  novo.FieldByName("DATA_BAIXA").SetAsDateTime(DataHoje());
  Grava(novo);
}

TEST_F(ContasTituloTest, UnifiedChartChecksTheAccountAndItsCostObject) {
  Lista().Detalhe()->plano_contas_unificado = 1;
  const std::string invalida =
      "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
      "configurá-la no cadastro de Plano de Contas! ";
  struct Caso {
    int empenho;
    std::string mensagem;  // empty: accepted
    std::string objeto;
  };
  const Caso casos[] = {
      {10, "", "900"},      // the account's only cost object is filled in
      {11, invalida, ""},   // an account with children
      {12, invalida, ""},   // no account of that code
      {13, "", ""},         // an account of the company of which company 1 is a branch
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.empenho);
    data::Query& q = NovoTitulo();
    q.FieldByName("CODIGO_EMPENHO").SetAsInteger(caso.empenho);
    if (caso.mensagem.empty()) {
      Grava(q);
      EXPECT_EQ(Texto(q, "CODIGO_OBJETO_CUSTO"), caso.objeto);
    } else {
      driver_.ExpectMessage(caso.mensagem, mrOk);
      EXPECT_THROW(q.Post(), EAbort);
      q.Cancel();
    }
  }
  EXPECT_FALSE(Lista().Detalhe()->B_PesquisaObjetoCusto->Enabled);
}

}  // namespace
}  // namespace korva::test
