#include "sales/item_validation/validacao_preco_item.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/exceptions.h"
#include "platform/ui/driver.h"
#include "support/scripted_driver_helpers.h"

namespace korva::sales {
namespace {

LinhaPrecoTabela Liberada() {
  LinhaPrecoTabela l;
  l.VENDA_LIBERADA = 1;
  l.PRECO_TABELA = 12;
  l.PRECO_MINIMO = 10;
  l.PRECO_MINIMO_TABELA = 11;
  l.PRECO_MAXIMO = 20;
  l.PESO_MINIMO_NEGOCIADO = 5;
  return l;
}

PrecoItem Item(double preco, double campanha = 0) {
  PrecoItem i;
  i.CODIGO_PRODUTO = 101;
  i.QUANTIDADE = 3;
  i.VALOR_UNITARIO = preco;
  i.ID_CAMPANHA_FIFO = campanha;
  return i;
}

ContextoPrecoItem ComTabela() {
  ContextoPrecoItem c;
  c.ValidaTabelaPreco = true;
  return c;
}

class ValidacaoPrecoItemTest : public ::testing::Test {
 protected:
  test::TestDriver driver_;
  DriverScope scope_{driver_};
};

TEST(ArredondamentoPreco, QuatroCasas) {
  EXPECT_DOUBLE_EQ(TruncaCasas4(12.34567), 12.3456);
  EXPECT_DOUBLE_EQ(TruncaCasas4(12.3456), 12.3456);
  EXPECT_DOUBLE_EQ(TruncaCasas4(-1.23459), -1.2345);
  EXPECT_DOUBLE_EQ(ArredondaCasas4(2.5e-5 * 3), 0.0001);
  EXPECT_NEAR(ArredondaUnidade4(9.99996), 10.0, 1e-12);
}

TEST_F(ValidacaoPrecoItemTest, PrecoIgualAoMinimoEmQuatroCasasPassa) {
  LinhaPrecoTabela l = Liberada();
  l.PRECO_MINIMO = 12.3456;
  PrecoItem item = Item(12.34567);
  ValidacaoPrecoItem(ComTabela()).Valida(item, l);
  EXPECT_EQ(item.VALOR_UNITARIO_TABELA.AsDouble(), 11);
  EXPECT_EQ(item.VALOR_UNITARIO_MINIMO.AsDouble(), 12.3456);
  EXPECT_EQ(item.PESO_MINIMO_NEGOCIADO.AsDouble(), 5);
}

TEST_F(ValidacaoPrecoItemTest, VendaNaoLiberadaRecusa) {
  LinhaPrecoTabela l = Liberada();
  l.VENDA_LIBERADA = 0;
  PrecoItem item = Item(15);
  int refocos = 0;
  ContextoPrecoItem c = ComTabela();
  c.Refoca = [&] { ++refocos; };
  driver_.ExpectMessage("Este produto não está liberado na tabela de preço ! ", mrOk);
  EXPECT_THROW(ValidacaoPrecoItem(c).Valida(item, l), EAbort);
  EXPECT_EQ(refocos, 1);
}

struct CasoRecusa {
  const char* nome;
  LinhaPrecoTabela linha;
  ContextoPrecoItem contexto;
  double preco;
  std::string mensagem;
};

TEST_F(ValidacaoPrecoItemTest, RecusasDePreco) {
  LinhaPrecoTabela minimo = Liberada();
  LinhaPrecoTabela acordo = Liberada();
  acordo.PRECO_ACORDO = 13;
  LinhaPrecoTabela liberado = Liberada();
  liberado.PRECO_LIBERADO = 14.5;
  ContextoPrecoItem desconto;
  desconto.CONDICAO_DESCONTO_ACRESCER = 1;
  // A derived table without a released price: a promotional price below the table price leaves
  // the table price in force.
  LinhaPrecoTabela derivada = Liberada();
  derivada.TABELA_PRECO_BASE = 7;
  derivada.SEQUENCIAL_PRODUTO_BASE = Variant(55);
  derivada.PRECO_BASE = 13;
  derivada.PRECO_PROMOCAO = 11;
  LinhaPrecoTabela derivadaLiberada = derivada;
  derivadaLiberada.PRECO_LIBERADO = 12.56789;
  LinhaPrecoTabela semBase = derivada;
  semBase.SEQUENCIAL_PRODUTO_BASE = Variant::Null();
  semBase.NUMERO_TABELA_BASE = Variant(900);
  LinhaPrecoTabela maximo = Liberada();

  const std::vector<CasoRecusa> casos = {
      {"minimo", minimo, ComTabela(), 9.99, "Valor unitário não pode ser menor que 10,0000 !"},
      {"acordo", acordo, desconto, 12.5, "Valor unitário não pode ser menor que 13,0000 !"},
      {"liberado", liberado, desconto, 14, "Valor unitário não pode ser menor que 14,5000 !"},
      {"derivada promocao", derivada, ComTabela(), 10.5, "Valor unitário não pode ser menor que 11,0000 !"},
      {"derivada tabela", derivada, ComTabela(), 11.5, "Valor unitário não pode ser menor que 12,0000 !"},
      {"derivada liberado", derivadaLiberada, ComTabela(), 12.5, "Valor unitário não pode ser menor que 12,5678 !"},
      {"sem base", semBase, ComTabela(), 15, "O Produto 101 não está informado na Tabela Base 900 .Verifique!"},
      {"maximo", maximo, ComTabela(), 20.5, "O valor máximo permitido é de R$ 20,0000"},
  };
  for (const CasoRecusa& caso : casos) {
    SCOPED_TRACE(caso.nome);
    driver_.ExpectMessage(caso.mensagem, mrOk);
    PrecoItem item = Item(caso.preco);
    EXPECT_THROW(ValidacaoPrecoItem(caso.contexto).Valida(item, caso.linha), EAbort);
  }
}

TEST_F(ValidacaoPrecoItemTest, CampanhaFifo) {
  LinhaPrecoTabela l = Liberada();
  l.PRECO_FIFO = 8;
  // A campaign item is exempt from the table minimum and the maximum price...
  PrecoItem abaixoDoMinimo = Item(8, 3);
  ValidacaoPrecoItem(ComTabela()).Valida(abaixoDoMinimo, l);
  PrecoItem acimaDoMaximo = Item(25, 3);
  ValidacaoPrecoItem(ComTabela()).Valida(acimaDoMaximo, l);
  // ...and a price a rounding step below the campaign minimum still passes.
  PrecoItem quase = Item(7.99996, 3);
  ValidacaoPrecoItem(ComTabela()).Valida(quase, l);
  // but not from the campaign minimum, which clears quantity and price.
  PrecoItem abaixo = Item(7.5, 3);
  driver_.ExpectMessage("Valor unitário não pode ser menor que o valor cadastrado na Campanha Fifo (R$ 8,0000 ) !", mrOk);
  EXPECT_THROW(ValidacaoPrecoItem(ComTabela()).Valida(abaixo, l), EAbort);
  EXPECT_EQ(abaixo.QUANTIDADE, 0);
  EXPECT_EQ(abaixo.VALOR_UNITARIO, 0);
}

TEST_F(ValidacaoPrecoItemTest, AbaixoDaTabelaPermitidoSoCopiaPrecoDaTabela) {
  ContextoPrecoItem c = ComTabela();
  c.item_pedido_abaixo_tabela = 1;
  PrecoItem item = Item(0.01);
  ValidacaoPrecoItem(c).Valida(item, Liberada());
  EXPECT_EQ(item.VALOR_UNITARIO_TABELA.AsDouble(), 11);
  EXPECT_TRUE(item.VALOR_UNITARIO_MINIMO.IsNull());
}

TEST_F(ValidacaoPrecoItemTest, PrecoMaximo) {
  ContextoPrecoItem aprovacao;
  aprovacao.necessitaAprovacao = true;
  aprovacao.calculoMetodoO = true;
  // Accepted with a warning when the order goes to approval.
  driver_.ExpectMessage("O valor máximo permitido é de R$ 1.234,5000. O Pedido será enviado para Aprovação!", mrOk);
  ValidacaoPrecoItem(aprovacao).ValidaPrecoMaximo(1300, 0, 0, 1234.5, 0);
  // The released price caps instead of the maximum; zero price always passes.
  ContextoPrecoItem c;
  ValidacaoPrecoItem(c).ValidaPrecoMaximo(25, 0, 30, 20, 0);
  ValidacaoPrecoItem(c).ValidaPrecoMaximo(0, 0, 0, 0, 0);
  driver_.ExpectMessage("O valor máximo permitido é de R$ 22,0000", mrOk);
  EXPECT_THROW(ValidacaoPrecoItem(c).ValidaPrecoMaximo(25, 0, 22, 20, 0), EAbort);
}

}  // namespace
}  // namespace korva::sales
