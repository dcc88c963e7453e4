#include "sales/item_validation/gravacao_item_pedido.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/base/exceptions.h"
#include "platform/data/memory_dataset.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/driver.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"

namespace korva::sales {
namespace {

using data::FieldType;

class GravacaoItemPedidoTest : public ::testing::Test {
 protected:
  GravacaoItemPedidoTest() {
    for (const char* sql : {
             "INSERT INTO korva_mat.material (codigo_material, tipo_material) VALUES (1, 'P')",
             "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, codigo_material, sequencial_linha, "
             "peso_liquido) VALUES (501, '101', 1, 7, 1.5)",
             "INSERT INTO korva_ven.linha_representante (sequencial_linha, codigo_representante) VALUES (7, 40)",
             "INSERT INTO korva_ven.item_preco (sequencial_tabela_preco, sequencial_produto) VALUES (3, 501)",
             "INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, situacao) VALUES (900, 1, 'A')",
         })
      db_.Execute(sql);
    for (const char* nome : {"CODIGO_PRODUTO", "TIPO_UNIDADE_MEDIDA", "MODO_EMBARQUE", "CODIGO_PRODUTO_CLIENTE",
                             "CODIGO_PRODUTO_FATURAMENTO", "UNIDADE_MEDIDA_FATURAMENTO", "CODIGO_UNIDADE_MEDIDA"})
      item_.AddField(nome, FieldType::ftString, 20);
    for (const char* nome : {"SEQUENCIAL_PRODUTO", "SEQUENCIAL_TABELA_PRECO", "QUANTIDADE", "VALOR_UNITARIO",
                             "VALOR_TOTAL", "SEQUENCIAL_ITEM_PEDIDO", "CODIGO_ITEM_PEDIDO_CLIENTE", "QUANTIDADE_AUXILIAR", "ID_CAMPANHA_FIFO", "VALOR_UNITARIO_TABELA", "VALOR_UNITARIO_MINIMO",
                             "PESO_MINIMO_NEGOCIADO", "SEQUENCIAL_PRODUTO_FATURAMENTO", "EXPEDIDO_ITEM",
                             "QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO", "QUANTIDADE_PESO_BRUTO", "QUANTIDADE_ITEM",
                             "PESO_ITEM", "QUANTIDADE_ITEM_FATOR", "PESO_BRUTO", "QUANTIDADE_EMBALAGEM",
                             "PESO_MEDIO_ESTOQUE", "COMISSAO"})
      item_.AddField(nome, FieldType::ftFloat);
    item_.CreateDataSet();
    pedido_.AddField("SEQUENCIAL_TABELA_PRECO", FieldType::ftFloat);
    pedido_.AddField("VALOR_TOTAL", FieldType::ftFloat);
    pedido_.CreateDataSet();
    pedido_.Append();
    pedido_.FieldByName("SEQUENCIAL_TABELA_PRECO").SetAsFloat(3);
    pedido_.FieldByName("VALOR_TOTAL").SetAsFloat(100);
    pedido_.Post();

    linha_.VENDA_LIBERADA = 1;
    linha_.PRECO_MINIMO = 10;
    linha_.PRECO_MINIMO_TABELA = 11;
    linha_.PRECO_MAXIMO = 50;
  }

  void Novo(double quantidade, double preco) {
    item_.Append();
    item_.FieldByName("SEQUENCIAL_ITEM_PEDIDO").SetAsFloat(++chave_);
    item_.FieldByName("CODIGO_PRODUTO").SetAsString("101");
    item_.FieldByName("SEQUENCIAL_TABELA_PRECO").SetAsFloat(3);
    item_.FieldByName("TIPO_UNIDADE_MEDIDA").SetAsString("KG");
    item_.FieldByName("MODO_EMBARQUE").SetAsString("L");
    item_.FieldByName("QUANTIDADE").SetAsFloat(quantidade);
    item_.FieldByName("VALOR_UNITARIO").SetAsFloat(preco);
    item_.FieldByName("VALOR_TOTAL").SetAsFloat(quantidade * preco);
  }

  void Grava() {
    PedidoDoItem p;
    p.SEQUENCIAL_PEDIDO = Variant(900);
    p.CODIGO_REPRESENTANTE = Variant(40);
    p.vExigeInfPedidoCompraXML = exigeReferencias_;
    p.vExigeInfQtdeAuxiliar = exigeAuxiliar_;
    p.FocaItemPedidoCliente = [this] { focos_.push_back("edtItemPedidoCliente"); };
    p.FocaCodigoProdutoCliente = [this] { focos_.push_back("edtCodigoProdutoCliente"); };
    p.FocaQuantidadeAuxiliar = [this] { focos_.push_back("DBEdit10"); };
    ContextoPrecoItem preco;
    preco.ValidaTabelaPreco = true;
    ServicosItemPedido s;
    s.AbrePrecoTabela = [this](const Variant& tabela, double quantidade) {
      quantidades_.push_back(quantidade);
      tabelas_.push_back(tabela.AsDouble());
      return linha_;
    };
    s.UltrapassouLimiteCredito = [this](bool, double v) {
      pendentes_.push_back(v);
      return v > limiteCredito_;
    };
    s.UltrapassouLimiteDia = [this](double v) { return v > limiteDia_; };
    s.UltrapassouLimitePedido = [this](double v) { return v > limitePedido_; };
    s.TipoLimitePedido = [this] { return tipoLimite_; };
    s.corte_automatico_pedido = true;
    s.modifica_item = item_.State() == data::DataSetState::dsEdit;
    s.EstoqueDisponivel = [this](bool unidades) -> std::optional<double> {
      EXPECT_FALSE(unidades);  // KG became a weight item
      return estoque_;
    };
    GravacaoItemPedido gravacao(item_, pedido_, p, preco, s);
    gravacao.Q_Item_PedidoBeforePost();
    item_.Post();
    gravacao.Q_Item_PedidoAfterPost();
  }

  double TotalPedido() { return pedido_.FieldByName("VALOR_TOTAL").AsFloat(); }

  test::FixtureDatabase db_;
  test::TestDriver driver_;
  DriverScope scope_{driver_};
  data::MemoryDataSet item_, pedido_;
  LinhaPrecoTabela linha_;
  std::vector<double> tabelas_, pendentes_, quantidades_;
  double limiteCredito_ = 1e9, limiteDia_ = 1e9, limitePedido_ = 1e9;
  std::string tipoLimite_ = "P";
  std::optional<double> estoque_;
  int chave_ = 0;
  bool exigeReferencias_ = false, exigeAuxiliar_ = false;
  std::vector<std::string> focos_;
};

TEST_F(GravacaoItemPedidoTest, ItemValidoPrecificadoESomadoAoPedido) {
  Novo(2, 12.5);
  Grava();
  EXPECT_EQ(tabelas_, std::vector<double>{3});
  EXPECT_TRUE(item_.FieldByName("SEQUENCIAL_TABELA_PRECO").IsNull());  // follows the order's table
  EXPECT_EQ(item_.FieldByName("SEQUENCIAL_PRODUTO").AsInteger(), 501);
  EXPECT_EQ(item_.FieldByName("VALOR_UNITARIO_TABELA").AsFloat(), 11);
  EXPECT_EQ(item_.FieldByName("VALOR_UNITARIO_MINIMO").AsFloat(), 10);
  EXPECT_EQ(item_.FieldByName("TIPO_UNIDADE_MEDIDA").AsString(), "P");
  EXPECT_DOUBLE_EQ(TotalPedido(), 125);
}

TEST_F(GravacaoItemPedidoTest, EdicaoQueBaixaOValorNaoConsultaCredito) {
  Novo(2, 12.5);
  Grava();
  pendentes_.clear();
  limiteCredito_ = 0;  // any raise would be refused
  item_.Edit();
  item_.FieldByName("QUANTIDADE").SetAsFloat(1);
  item_.FieldByName("VALOR_TOTAL").SetAsFloat(12.5);
  Grava();
  EXPECT_TRUE(pendentes_.empty());
  EXPECT_DOUBLE_EQ(TotalPedido(), 112.5);
}

TEST_F(GravacaoItemPedidoTest, LimitesDeCredito) {
  struct Caso {
    const char* tipo;
    double credito, dia, pedido;
    const char* mensagem;
  };
  const std::vector<Caso> casos = {
      {"P", 10, 1e9, 1e9, "Valor do Pedido Ultrapassou o limite de Crédito do Cliente !"},
      {"D", 1e9, 10, 0, "Valor do Pedido Ultrapassou o limite por Dia do Cliente !"},
      {"P", 1e9, 0, 10, "Valor do Pedido Ultrapassou o limite por Pedido do Cliente !"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.mensagem);
    tipoLimite_ = caso.tipo;
    limiteCredito_ = caso.credito;
    limiteDia_ = caso.dia;
    limitePedido_ = caso.pedido;
    driver_.ExpectMessage(caso.mensagem, mrOk);
    Novo(2, 12.5);
    EXPECT_THROW(Grava(), EAbort);
    EXPECT_EQ(item_.State(), data::DataSetState::dsInsert);
    item_.Cancel();
    EXPECT_DOUBLE_EQ(TotalPedido(), 100);
  }
}

TEST_F(GravacaoItemPedidoTest, FifoRecusadoLimpaQuantidadeEPrecoDaLinha) {
  linha_.PRECO_FIFO = 9;
  Novo(2, 8);
  item_.FieldByName("ID_CAMPANHA_FIFO").SetAsFloat(4);
  driver_.ExpectMessage("Valor unitário não pode ser menor que o valor cadastrado na Campanha Fifo (R$ 9,0000 ) !",
                        mrOk);
  EXPECT_THROW(Grava(), EAbort);
  EXPECT_EQ(item_.FieldByName("QUANTIDADE").AsFloat(), 0);
  EXPECT_EQ(item_.FieldByName("VALOR_UNITARIO").AsFloat(), 0);
}

TEST_F(GravacaoItemPedidoTest, FaltaDeEstoqueNaAlteracaoContaAQuantidadeAnterior) {
  estoque_ = 10;
  Novo(8, 12.5);
  Grava();
  // The 8 this item already held plus 4 available cover 12; then the 12 it holds do not cover 13.
  const auto altera = [this](double quantidade) {
    item_.Edit();
    item_.FieldByName("QUANTIDADE").SetAsFloat(quantidade);
    item_.FieldByName("VALOR_TOTAL").SetAsFloat(quantidade * 12.5);
    Grava();
  };
  estoque_ = 4;
  altera(12);
  estoque_ = 0;
  driver_.ExpectMessage(
      "Estoque disponível insuficiente, a quantidade remanescente será incluída no corte de pedidos!", mrOk);
  altera(13);
}

TEST_F(GravacaoItemPedidoTest, FormaDeExpedicaoDeItemComLoteNaoMuda) {
  Novo(2, 12.5);
  Grava();
  db_.Execute("INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido) VALUES (1, 1)");
  item_.Edit();
  item_.FieldByName("MODO_EMBARQUE").SetAsString("B");
  try {
    Grava();
    ADD_FAILURE() << "the change was accepted";
  } catch (const EAbort&) {
    ADD_FAILURE() << "a silent abort instead of the error";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(),
                 "Existe Expedição efetuada para este item!\rFaça o estorno para poder alterar a \"Forma de "
                 "Expedição\"!");
  }
  // Without lot rows the mode may change.
  db_.Execute("DELETE FROM korva_ven.item_pedido_lote");
  Grava();
  EXPECT_EQ(item_.FieldByName("MODO_EMBARQUE").AsString(), "B");
}

TEST_F(GravacaoItemPedidoTest, ReferenciasDoClienteEQuantidadeAuxiliarExigidas) {
  exigeReferencias_ = true;
  exigeAuxiliar_ = true;
  driver_.ExpectMessage("ATENÇÃO! É obrigatório informar o Item Pedido Cliente. Por favor verifique!", mrOk);
  Novo(2, 12.5);
  EXPECT_THROW(Grava(), EAbort);
  item_.FieldByName("CODIGO_ITEM_PEDIDO_CLIENTE").SetAsFloat(10);
  driver_.ExpectMessage("ATENÇÃO! É obrigatório informar o Código Produto Cliente. Por favor verifique!", mrOk);
  EXPECT_THROW(Grava(), EAbort);
  item_.FieldByName("CODIGO_PRODUTO_CLIENTE").SetAsString("X-1");
  item_.FieldByName("MODO_EMBARQUE").SetAsString("B");
  driver_.ExpectMessage("ATENÇÃO! É obrigatório informar a Quantidade Auxiliar. Por favor verifique!", mrOk);
  EXPECT_THROW(Grava(), EAbort);
  item_.FieldByName("QUANTIDADE_AUXILIAR").SetAsFloat(1);
  Grava();
  EXPECT_EQ(focos_, (std::vector<std::string>{"edtItemPedidoCliente", "edtCodigoProdutoCliente", "DBEdit10"}));
}

}  // namespace
}  // namespace korva::sales
