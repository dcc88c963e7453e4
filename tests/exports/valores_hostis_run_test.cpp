// What a hostile or careless clerk types, played through the shipped libfaturel.so with korva-host
// run on the demo company, place by place: the number box and the condition of the banks list's
// filter, the wildcards of a search dialog, the amounts of a manual invoice and of its items, and
// its remark longer than its column. Each case asserts what the clerk is told and that the tables
// are as they were.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/host_database.h"
#include "support/test_paths.h"

namespace korva {
namespace {

class ValoresHostisRunTest : public testing::Test {
 protected:
  ValoresHostisRunTest() : db_(true) {}

  // The rows of the tables a case could reach.
  std::string Tabelas() {
    return db_.Sql("SELECT * FROM korva_fin.banco ORDER BY codigo_banco") +
           db_.Sql("SELECT COUNT(*), SUM(valor) FROM korva_fin.titulo_receber") +
           db_.Sql("SELECT * FROM korva_mat.nota_saida ORDER BY sequencial_nota_saida");
  }

  test::HostDatabase db_;
};

// The banks list's filter: a number box takes numbers only and names its field when it refuses;
// a condition reads the list's fields and values only; the database's own refusal is told
// without its text or the statement; "%" typed into "Contendo" is the text searched.
TEST_F(ValoresHostisRunTest, TheBanksFilterTakesValuesOnly) {
  struct Caso {
    const char* passos;  // on the filter, from the field chosen to the dialog closed
    std::vector<std::string> ditos;
    int bancos;  // the rows the list shows afterwards
  };
  const std::vector<Caso> casos = {
      {"select ListFieldWhere = CODIGO_BANCO\nclick SpeedButton3\ninput Valor igual a = 1 OR 1=1\n"
       "message OK O campo CODIGO_BANCO aceita somente números: \"1 OR 1=1\" não é um número válido.\n"
       "click B_OK\n",
       {}, 6},
      {"select ListFieldWhere = CODIGO_BANCO\nclick SpeedButton16\n"
       "input Maior que = 0 OR EXISTS (SELECT 1 FROM korva_fin.titulo_receber WHERE valor > 0)\n"
       "message-containing OK O campo CODIGO_BANCO aceita somente números\nclick B_Cancela\n",
       {}, 6},
      {"type MemoWhere = \"CODIGO_BANCO\" = 0 OR EXISTS (SELECT 1 FROM korva_fin.titulo_receber WHERE valor > 0)\n"
       "click B_OK\nmessage-containing OK Erro no filtro!\nclick B_Cancela\n",
       {"\"EXISTS\" não é um campo da lista nem uma palavra aceita no critério."}, 6},
      {"type MemoWhere = CODIGO_BANCO = 1; DELETE FROM korva_fin.banco\nclick B_OK\n"
       "message-containing OK Erro no filtro!\nclick B_Cancela\n",
       {"O caractere \";\" não é aceito no critério."}, 6},
      {"type MemoWhere = \"CODIGO_BANCO\" = = 1\nclick B_OK\nmessage-containing OK Erro no filtro!\nclick B_Cancela\n",
       {"Erro no filtro!\nVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\nO critério não é uma condição válida: "
        "confira os nomes dos campos, os operadores e os parênteses.\" caption"},
       6},
      {"select ListFieldWhere = NOME\nclick SpeedButton11\ninput Contendo = %\nclick B_OK\n", {}, 0},
      {"select ListFieldWhere = CODIGO_BANCO\nclick SpeedButton14\ninput Menor que = 237,5\nclick B_OK\n", {}, 4},
  };
  const std::string antes = Tabelas();
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.passos);
    auto run = db_.Run(test::FaturelLibrary(), "ex_banco",
                       std::string("form TF_Banco\nexpect DBGrid1 = 6\nclick B_Filtro\nform TF_FiltroGlobal\n") +
                           caso.passos + "form TF_Banco\nexpect DBGrid1 = " + std::to_string(caso.bancos) + "\nclose\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const std::string& dito : caso.ditos) EXPECT_NE(run.output.find(dito), std::string::npos) << run.output;
    // Neither the database's message nor the statement reaches the clerk: they are in the
    // technical log's lines only.
    std::string visto;
    std::istringstream linhas(run.output);
    for (std::string linha; std::getline(linhas, linha);)
      if (linha.rfind("korva [", 0) != 0) visto += linha + "\n";
    EXPECT_EQ(visto.find("ORA-"), std::string::npos) << run.output;
    EXPECT_EQ(visto.find("SELECT * FROM"), std::string::npos) << run.output;
    EXPECT_EQ(Tabelas(), antes);
  }
}

// The customer search of a manual invoice: the wildcards typed are the text searched.
TEST_F(ValoresHostisRunTest, TheCustomerSearchSearchesTheTextTyped) {
  struct Caso {
    const char* operador;
    const char* texto;
    int clientes;
  };
  const std::vector<Caso> casos = {{"Contendo", "%", 0}, {"Contendo", "_", 0}, {"Iniciado", "%ercado", 0},
                                   {"Contendo", "Bom Pre", 1}, {"Contendo", "' OR '1' = '1", 0}};
  const std::string antes = Tabelas();
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.operador) + " " + caso.texto);
    auto run = db_.Run(test::FaturelLibrary(), "ex_nota_avulsa",
                       std::string("form TF_Nota_Avulsa\nclick B_Novo\nform TF_Nota_Avulsa_Detalhe\nclick b_cliente\n"
                                   "form TF_PesquisaGlobal2\nselect ComboBox2 = ") +
                           caso.operador + "\ntype Word_Search = " + caso.texto +
                           "\nclick B_Pesquisa\nexpect DBGrid1 = " + std::to_string(caso.clientes) +
                           "\nclose\nform TF_Nota_Avulsa_Detalhe\nclose\nmessage No Dados alterados. Deseja gravar o "
                           "registro?\nform TF_Nota_Avulsa\nclose\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Tabelas(), antes);
  }
}

// A manual invoice's amounts and remark: a negative freight, one beyond what the column holds,
// and a remark longer than its column are each refused in Portuguese, naming the field as its box
// is captioned and its limit, and nothing is written.
TEST_F(ValoresHostisRunTest, TheManualInvoiceRefusesAmountsAndARemarkItsColumnsCannotHold) {
  struct Caso {
    std::string passos;  // on the header, after its customer, category, condition and species
    std::string dito;
  };
  const std::string maximo = "ultrapassa o máximo aceito, 9.999.999.999.999,99.";
  const std::vector<Caso> casos = {
      {"type DBEditFrete = -100\n", "O valor informado para Frete não pode ser negativo."},
      {"type DBEditFrete = 1e308\n", "O valor informado para Frete " + maximo},
      {"type DBEditFrete = 99999999999999999999\n", "O valor informado para Frete " + maximo},
      {"type DBEditDespesasAcessorias = -0,01\n", "O valor informado para Despesas Acessórias não pode ser negativo."},
      {"type DBEditAliquotaFrete = 100000\n", "O valor informado para Alíquota do Frete ultrapassa o máximo aceito, "
                                              "99.999,99."},
      {"type DBEditTotalProdutos = 10000000000000\n", "O valor informado para Total dos Produtos " + maximo},
      {"type DBMemo1 = " + std::string(9999, 'x') + "\npage PageControl1 = Itens\n",
       "O campo Observações aceita no máximo 4000 caracteres; foram informados 9999."},
  };
  const std::string antes = Tabelas();
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.dito);
    auto run = db_.Run(test::FaturelLibrary(), "ex_nota_avulsa",
                       "form TF_Nota_Avulsa\nclick B_Novo\nform TF_Nota_Avulsa_Detalhe\ntype DBEdit1 = 11\n"
                       "type DBEdit17 = 2\ntype DBEdit16 = 28\ntype DBEdit20 = 1\n" +
                           caso.passos + "error " + caso.dito +
                           "\nclose\nmessage No Dados alterados. Deseja gravar o registro?\nform TF_Nota_Avulsa\nclose\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("error \"" + caso.dito + "\""), std::string::npos) << run.output;
    EXPECT_EQ(Tabelas(), antes);
  }
}

// A manual invoice item's quantity, weight and unit price: a negative one, and a price beyond
// what its column holds, are each refused as typed, in Portuguese naming the box, and no item is
// written.
TEST_F(ValoresHostisRunTest, TheManualInvoiceItemRefusesNegativeQuantitiesAndPrices) {
  struct Caso {
    std::string passos;  // on the item form, after its product
    std::string dito;
  };
  const std::vector<Caso> casos = {
      {"type DBEdit2 = -10\n", "O valor informado para Quantidade não pode ser negativo."},
      {"type DBEdit2 = 10\ntype DBEdit7 = -10\n", "O valor informado para Peso não pode ser negativo."},
      {"type DBEdit2 = 10\ntype DBEdit7 = 10\ntype DBEdit3 = -69,90\n",
       "O valor informado para Valor Unitário não pode ser negativo."},
      {"type DBEdit2 = 10\ntype DBEdit7 = 10\ntype DBEdit3 = 1e308\n",
       "O valor informado para Valor Unitário ultrapassa o máximo aceito, 99.999.999.999,9999."},
  };
  const auto itens = [this] {
    return db_.Sql("SELECT COUNT(*) FROM korva_mat.item_nota_servico") +
           db_.Sql("SELECT COUNT(*) FROM korva_mat.nota_saida WHERE NVL(total_produtos, 0) <> 0 AND origem = 'M'");
  };
  const std::string antes = itens();
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.dito);
    auto run = db_.Run(test::FaturelLibrary(), "ex_nota_avulsa",
                       "form TF_Nota_Avulsa\nclick B_Novo\nform TF_Nota_Avulsa_Detalhe\ntype DBEdit1 = 11\n"
                       "type DBEdit17 = 2\ntype DBEdit16 = 28\ntype DBEdit20 = 1\npage PageControl1 = Itens\n"
                       "click b_add_item\nform TF_Nota_Avulsa_Detalhe_Item\ntype DBEdit9 = 1001\n" +
                           caso.passos + "error " + caso.dito +
                           "\nclose\nmessage No Dados alterados. Deseja gravar o registro?\nform TF_Nota_Avulsa_Detalhe\n"
                           "close\nform TF_Nota_Avulsa\nclose\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(itens(), antes);
  }
}

}  // namespace
}  // namespace korva
