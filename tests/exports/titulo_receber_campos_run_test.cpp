// The receivable detail's field rules played through the shipped libfaturel.so with korva-host
// run: a new receivable is typed field by field (company, species, customer from its search with
// the cedente following, accounting item, bank, account number resolved at the bank, value) and
// saved; a collection species that collects through a bank locks the bank; an inactive customer
// is refused; an account number that exists twice at the bank asks for the account; a foreign
// index shows today's quotation; a stored receivable lists its commissions and takes the
// profit-and-loss value of its open amount at the chosen index.
#include <gtest/gtest.h>

#include <string>

#include "support/host_database.h"
#include "support/test_paths.h"

namespace korva {
namespace {

class TituloReceberCamposRunTest : public testing::Test {
 protected:
  TituloReceberCamposRunTest() : db_(false) {
    for (const char* sql : {
             "INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'REAL', 'R$')",
             "INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (2, 'DOLAR', 'US$')",
             "INSERT INTO korva_fin.indice_valor (codigo_indice, data, valor) VALUES (2, TRUNC(SYSDATE), 5)",
             "INSERT INTO korva.config_korva (moeda_nacional, conta_corrente_titulo_receber) VALUES (1, 1)",
             "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, codigo_indice) "
             "VALUES (1, 'Korva Demonstração Ltda', 1)",
             "INSERT INTO korva.empresas_permitidas (codigo_empresa) VALUES (1)",
             "INSERT INTO korva_rh.funcionario (id_funcionario, nome, username, visualizar_titulo_receber) "
             "SELECT 1, 'Financeiro', USER, 1 FROM dual",
             "INSERT INTO korva_fin.parametros (codigo_empresa, codigo_especie_cobranca, obrig_aprov_receber_manuais) "
             "VALUES (1, 0, 0)",
             "INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) "
             "VALUES (1, 'DUP', 'DUPLICATA')",
             "INSERT INTO korva_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (1, 'RECEITAS', 'R')",
             "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo, "
             "tipo_empenho_financeiro) VALUES (10, 'VENDAS', 1, 1, 1)",
             "INSERT INTO korva_ven.entidade (id_entidade, razao_social, ativa) VALUES (500, 'Mercado Central', 1)",
             "INSERT INTO korva_ven.entidade (id_entidade, razao_social, ativa) VALUES (501, 'Bar Fechado', 0)",
             "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, id_entidade) "
             "VALUES (100, 'Mercado Central', '11222333000181', 500)",
             "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, id_entidade) VALUES (101, 'Bar Fechado', 501)",
             "INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (341, 'ITAU')",
             "INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (237, 'BRADESCO')",
             "INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, nome) VALUES (10, 341, 'CENTRO')",
             "INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, nome, "
             "codigo_empresa, ativa) VALUES (300, 10, '111', 'ITAU MOVIMENTO', 1, 'S')",
             "INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, nome, "
             "codigo_empresa, ativa) VALUES (301, 10, '222', 'ITAU COBRANCA', 1, 'S')",
             "INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, nome, "
             "codigo_empresa, ativa) VALUES (302, 10, '222', 'ITAU GARANTIA', 1, 'S')",
             "INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, tipo, descricao, codigo_banco, "
             "percentual_mora_diaria, multa) VALUES (1, 'CO', 'BOLETO ITAU', 341, 0.5, 2)",
         })
      db_.Sql(sql);
  }

  test::ProcessResult Run(const std::string& script) {
    return db_.Run(test::FaturelLibrary(), "ex_titulo_receber", "form TF_Titulo_Receber_Novo\n" + script);
  }

  std::string Sql(const std::string& sql) { return db_.Sql(sql); }

  // The first steps of a new receivable of company 1 and species DUP.
  static std::string NovoTitulo() {
    return "click B_Novo\n"
           "form TF_Titulo_Receber_Novo_Detalhe\n"
           "type DBEditEmpresa = 1\n"
           "expect DBTextRazaoSocialEmpresa = Korva Demonstração Ltda\n"
           "type DBEditEspecie = DUP\n"
           "expect DBTextDescricaoEspecie = DUPLICATA\n";
  }

  test::HostDatabase db_;
};

TEST_F(TituloReceberCamposRunTest, ANewReceivableIsTypedWithItsSearchesAndSaved) {
  auto run = Run(NovoTitulo() +
                 "type DBEditNumero = R-77\n"
                 "click B_PesquisaCliente\n"
                 "form TF_PesquisaGlobal\n"
                 "expect DBGrid1 = 2\n"
                 "type Word_Search = MERCADO\n"
                 "click B_Pesquisa\n"
                 "expect DBGrid1 = 1\n"
                 "grid DBGrid1 row 1\n"
                 "click B_OK\n"
                 "form TF_Titulo_Receber_Novo_Detalhe\n"
                 "expect DBEditCliente = 100\n"
                 "expect DBTextRazaoSocialCliente = Mercado Central\n"
                 "expect LabelCnpj = 11222333000181\n"
                 "expect DBEditCedente = 100\n"
                 "expect DBTextRazaoSocialCedente = Mercado Central\n"
                 "type DBEditEmpenho = 10\n"
                 "expect DBTextEmpenho = VENDAS\n"
                 "type DBEditBanco = 341\n"
                 "expect DBTextNomeBanco = ITAU\n"
                 "type DBEditNumeroConta = 111\n"
                 "expect DBTextNomeContaCorrente = ITAU MOVIMENTO\n"
                 "type DBEditVencimentoOriginal = 31/12/2030\n"
                 "expect DBEditVencimento = 31/12/2030\n"
                 "type DBEditValor = 250\n"
                 "click B_Grava\n"
                 "form TF_Titulo_Receber_Novo\n"
                 "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Sql("SELECT numero_titulo || '/' || codigo_cliente || '/' || codigo_cedente || '/' || codigo_banco || '/' || "
                "sequencial_conta_corrente || '/' || valor r FROM korva_fin.titulo_receber"),
            "R\nR-77/100/100/341/300/250\n");
}

TEST_F(TituloReceberCamposRunTest, ACollectionSpeciesThroughABankLocksTheBank) {
  auto run = Run(NovoTitulo() +
                 "type DBEditEspecieCobranca = 1\n"
                 "expect DBTextDescricaoEspecieCobranca = BOLETO ITAU\n"
                 "expect DBEditBanco = 341\n"
                 "expect DBTextNomeBanco = ITAU\n"
                 "type DBEditBanco = 237\n");
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("DBEditBanco is disabled or hidden"), std::string::npos) << run.output;
  // The species' interest and fine apply to the value and lock their edits.
  run = Run(NovoTitulo() +
            "type DBEditEspecieCobranca = 1\n"
            "type DBEditValor = 200\n"
            "expect DBEditMoraDiaria = 1,0000\n"
            "expect DBEditMulta = 2,00\n"
            "type DBEditMulta = 9\n");
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("DBEditMulta"), std::string::npos) << run.output;
}

TEST_F(TituloReceberCamposRunTest, AnInactiveCustomerIsRefusedAndF3OpensTheSearch) {
  auto run = Run(NovoTitulo() +
                 "type DBEditCliente = 101\n"
                 "message-containing OK Esse Cliente encontra-se inativado no Sistema\n"
                 "expect DBTextRazaoSocialCliente = Bar Fechado\n"
                 "key DBEditCliente F3\n"
                 "form TF_PesquisaGlobal\n"
                 "type Word_Search = MERCADO\n"
                 "click B_Pesquisa\n"
                 "grid DBGrid1 row 1\n"
                 "click B_OK\n"
                 "form TF_Titulo_Receber_Novo_Detalhe\n"
                 "expect DBTextRazaoSocialCliente = Mercado Central\n"
                 "click B_Sair\n"
                 "message No Dados alterados. Deseja gravar o registro?\n"
                 "form TF_Titulo_Receber_Novo\n"
                 "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(TituloReceberCamposRunTest, ANumberThatExistsTwiceAtTheBankAsksForTheAccount) {
  auto run = Run(NovoTitulo() +
                 "type DBEditBanco = 341\n"
                 "type DBEditNumeroConta = 222\n"
                 "message-containing OK Existem várias contas correntes com o número informado..\n"
                 "form TF_PesquisaGlobal\n"
                 "expect DBGrid1 = 3\n"
                 "grid DBGrid1 row 2\n"
                 "click B_OK\n"
                 "form TF_Titulo_Receber_Novo_Detalhe\n"
                 "expect DBEditNumeroConta = 222\n"
                 "click B_PesquisaContaCorrente\n"
                 "form TF_PesquisaGlobal\n"
                 "grid DBGrid1 row 1\n"
                 "click B_OK\n"
                 "form TF_Titulo_Receber_Novo_Detalhe\n"
                 "expect DBTextNomeContaCorrente = ITAU COBRANCA\n"
                 "type DBEditIndice = 2\n"
                 "expect DBTextDescricaoIndice = DOLAR\n"
                 "expect DBTextCotacaoDia ~ - R$ 5,00000\n"
                 "click B_Sair\n"
                 "message No Dados alterados. Deseja gravar o registro?\n"
                 "form TF_Titulo_Receber_Novo\n"
                 "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(TituloReceberCamposRunTest, AStoredReceivableListsItsCommissionsAndTakesItsProfitAndLoss) {
  for (const char* sql : {
           "UPDATE korva.config_korva SET controla_lucro_perda = 1",
           "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, "
           "codigo_cliente, numero_titulo, sequencial_especie_titulo, codigo_empenho, origem, manual, data_emissao, "
           "data_vencimento_original, data_vencimento, valor, codigo_indice, usuario_criacao, data_criacao) "
           "VALUES (1, 1, 1, 100, 'R-1', 1, 10, 'D', 0, TRUNC(SYSDATE), TRUNC(SYSDATE) + 30, TRUNC(SYSDATE) + 30, "
           "1000, 1, USER, SYSDATE)",
           "INSERT INTO korva_fin.representante (codigo_representante, razao_social, id_entidade) "
           "VALUES (8, 'Agente Norte', 500)",
           "INSERT INTO korva_fin.especie_comissao (id_especie_comissao, nome, operacao) VALUES (1, 'Venda', 'C')",
           "INSERT INTO korva_fin.conta_corrente_agente (id_conta_corrente_agente, id_especie_comissao, "
           "codigo_representante, documento, valor_base, aliquota_comissao, valor_comissao, sequencial_titulo_receber, "
           "codigo_empresa) VALUES (1, 1, 8, 'R-1', 1000, 5, 50, 1, 1)",
       })
    Sql(sql);
  auto run = Run(
      "click B_Altera\n"
      "form TF_Titulo_Receber_Novo_Detalhe\n"
      "page PageControl1 = Comissão\n"
      "expect DBGridComissao = 1\n"
      "page PageControl1 = Lucros e Perdas\n"
      "type DBLookupIndiceLucroPerda = DOLAR\n"
      "expect DBEditValorLucroPerda = 5.000,00\n"
      "click B_Grava\n"
      "form TF_Titulo_Receber_Novo\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The open 1000 at today's dollar of 5.
  EXPECT_EQ(Sql("SELECT codigo_indice_lucro_perda || '/' || valor_lucro_perda r FROM korva_fin.titulo_receber"),
            "R\n2/5000\n");
}

}  // namespace
}  // namespace korva
