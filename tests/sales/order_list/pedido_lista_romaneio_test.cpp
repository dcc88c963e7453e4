// What load-list assembly asks of the order list: the freight modalities of a load list, the
// overdue-customer check of an order being added, and the periods and search values the list
// hands on.
#include <gtest/gtest.h>

#include "frame/korva_lookups.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "sales/load_lists/adiciona_pedido_romaneio.h"
#include "sales/order_list/f_digitacao_pedido.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"

namespace korva::test {
namespace {

class ListaRomaneioTest : public ::testing::Test {
 protected:
  ListaRomaneioTest()
      : db_({
            "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Korva')",
            "INSERT INTO korva.empresas_permitidas (codigo_empresa) VALUES (1)",
            "INSERT INTO korva_ven.parametros (codigo_empresa, valida_cliente_dev_romaneio, "
            "validar_tipo_frete_romaneio) VALUES (1, 1, 1)",
            "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social) VALUES (100, 'Frigo Sul')",
            "INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, tipo, descricao) VALUES (1, 'CO', 'Boleto')",
            "INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, tipo, descricao) VALUES (2, 'DI', 'Dinheiro')",
        }),
        lista_(CreateForm<sales::TF_DigitacaoPedido>()) {}

  void Titulo(int especie, int diasVencido) {
    db_.Execute("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa_local, "
                "codigo_cliente, id_especie_cobranca, numero_titulo, data_vencimento, valor) VALUES (" +
                std::to_string(++titulos_) + ", 1, 100, " + std::to_string(especie) + ", '7', TRUNC(SYSDATE) - " +
                std::to_string(diasVencido) + ", 50)");
  }

  FixtureDatabase db_;
  TestDriver driver_;
  Owned<sales::TF_DigitacaoPedido> lista_;
  int titulos_ = 0;
};

TEST_F(ListaRomaneioTest, ACustomerWithoutOverdueBoletoOrCarteiraTitlesPassesAndIsStamped) {
  Titulo(2, 30);  // overdue, but of a species that is not checked
  Titulo(1, -5);  // not yet due
  EXPECT_TRUE(lista_->validaClienteInadimplenteRomaneio(1, 100));
  EXPECT_FALSE(lista_->usuarioInclusaoRomaneio.empty());
  EXPECT_GT(lista_->dataInclusaoRomaneio, 0);
}

TEST_F(ListaRomaneioTest, AnOverdueCustomerIsAskedAboutWithTheOldestDueDate) {
  Titulo(1, 3);
  Titulo(1, 10);
  const std::string desde = FormatDateTime("dd/mm/yyyy", Date() - 10);
  driver_.ExpectMessage("O cliente \"100 - Frigo Sul\" possui título vencido desde " + desde +
                            ". Confirma a inclusão deste pedido no Romaneio?",
                        mrNo);
  EXPECT_FALSE(lista_->validaClienteInadimplenteRomaneio(1, 100));

  // Without the company's check the same customer passes.
  db_.Execute("UPDATE korva_ven.parametros SET valida_cliente_dev_romaneio = 0");
  EXPECT_TRUE(lista_->validaClienteInadimplenteRomaneio(1, 100));
}

TEST_F(ListaRomaneioTest, ALoadListMixingFreightModalitiesIsRefusedOnlyWhenTheCompanyChecksIt) {
  db_.Execute("INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio, "
              "codigo_modalidade_frete) VALUES (1, 1, 9, 0)");
  db_.Execute("INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio, "
              "codigo_modalidade_frete) VALUES (2, 1, 9, 1)");
  driver_.ExpectMessage("Atenção!\nNão podem ser misturados em um mesmo Romaneio pedidos com Modalidades de Frete "
                        "diferentes. Verifique!",
                        mrOk);
  EXPECT_FALSE(lista_->ValidaTipoFretePedidoRomaneio(9));
  EXPECT_TRUE(lista_->ValidaTipoFretePedidoRomaneio(10));

  db_.Execute("UPDATE korva_ven.parametros SET validar_tipo_frete_romaneio = 0");
  lista_->cabecalho.Q_Parametros.Close();
  EXPECT_TRUE(lista_->ValidaTipoFretePedidoRomaneio(9));
}

// Load-list assembly works through the order list itself: its company and today's search period
// choose the candidates, and its overdue-customer check decides which orders join the list and
// stamps who let them in.
TEST_F(ListaRomaneioTest, LoadListAssemblyAddsTheListsOrdersThroughItsOwnChecks) {
  for (const char* sql : {
           "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social) VALUES (101, 'Frigo Norte')",
           "INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (1, 'VENDA')",
           // What the candidate query joins each order to.
           "INSERT INTO korva_fin.representante (codigo_representante, razao_social) VALUES (5, 'João')",
           "INSERT INTO korva_ven.tabela_preco (sequencial_tabela_preco, descricao) VALUES (1, 'Atacado')",
           "INSERT INTO korva_ven.condicao_pagamento (sequencial_condicao_pagamento, descricao) VALUES (1, '28')",
           "UPDATE korva_fin.cliente SET id_entidade = codigo_cliente",
           "INSERT INTO korva_ven.entidade (id_entidade, nome) SELECT codigo_cliente, razao_social FROM korva_fin.cliente",
           "INSERT INTO korva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, situacao, fechado, "
           "data_emissao, codigo_cliente, sequencial_categoria_pedido) VALUES (1, 1, 1, 'A', 1, TRUNC(SYSDATE), "
           "100, 1)",
           "INSERT INTO korva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, situacao, fechado, "
           "data_emissao, codigo_cliente, sequencial_categoria_pedido) VALUES (2, 2, 1, 'A', 1, TRUNC(SYSDATE), "
           "101, 1)",
           "INSERT INTO korva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, situacao, fechado, "
           "data_emissao, codigo_cliente, sequencial_categoria_pedido) VALUES (3, 3, 1, 'A', 1, "
           "TRUNC(SYSDATE) - 40, 101, 1)",
           "INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido) VALUES (1, 1)",
           "INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido) VALUES (2, 2)",
           "INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido) VALUES (3, 3)",
           "UPDATE korva_ven.pedido SET codigo_representante = 5, sequencial_tabela_preco = 1, "
           "sequencial_condicao_pagamento = 1, id_especie_cobranca = 1",
       })
    db_.Execute(sql);
  Titulo(1, 10);  // customer 100 owes an overdue boleto
  lista_->B_LocalizaClick(lista_->B_Localiza);

  sales::AdicionaPedidoRomaneio montagem(*lista_);
  montagem.vFiltro_digitacao_pedido = "R";
  montagem.AbrePedidos();
  ASSERT_EQ(montagem.Q_Pedidos.RecordCount(), 2);  // the order of 40 days ago is out of today's period
  driver_.ExpectMessage("O cliente \"100 - Frigo Sul\" possui título vencido desde " +
                            FormatDateTime("dd/mm/yyyy", Date() - 10) +
                            ". Confirma a inclusão deste pedido no Romaneio?",
                        mrNo);
  montagem.b_Adiciona_TodosClick();

  EXPECT_TRUE(db_.Scalar("SELECT sequencial_romaneio FROM korva_ven.pedido WHERE sequencial_pedido = 1").IsNull());
  EXPECT_FALSE(db_.Scalar("SELECT sequencial_romaneio FROM korva_ven.pedido WHERE sequencial_pedido = 2").IsNull());
  EXPECT_EQ(db_.Scalar("SELECT usuario_inclusao_romaneio FROM korva_ven.pedido WHERE sequencial_pedido = 2").AsString(),
            UsuarioAtual());
}

TEST(PeriodoPedidos, WeeksStartOnMondayAndLastMonthIsWhole) {
  TDateTime inicio = 0, fim = 0;
  const TDateTime segunda = EncodeDate(2026, 12, 14);  // a Monday
  sales::TF_DigitacaoPedido::PeriodoDatas(3, segunda, inicio, fim);  // Semana Passada
  EXPECT_EQ(inicio, EncodeDate(2026, 12, 7));
  EXPECT_EQ(fim, EncodeDate(2026, 12, 13));
  sales::TF_DigitacaoPedido::PeriodoDatas(2, EncodeDate(2026, 12, 20), inicio, fim);  // Esta Semana, a Sunday
  EXPECT_EQ(inicio, segunda);
  sales::TF_DigitacaoPedido::PeriodoDatas(5, EncodeDate(2026, 3, 1), inicio, fim);  // Mês Passado
  EXPECT_EQ(inicio, EncodeDate(2026, 2, 1));
  EXPECT_EQ(fim, EncodeDate(2026, 2, 28));
  sales::TF_DigitacaoPedido::PeriodoDatas(1, EncodeDate(2026, 3, 1), inicio, fim);  // Ontem
  EXPECT_EQ(inicio, EncodeDate(2026, 2, 28));
}

}  // namespace
}  // namespace korva::test
