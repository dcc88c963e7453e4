#pragma once
// An order database for the header rules: the user MARIA (who sees every order and region),
// company 1 with its order parameters, customer 100 (entity code 100, CEP in São Paulo, region
// 10, situation 1) who buys through agent 200 (entity code 200), category 1 linked to the agent,
// price table "10" (one price for every condition) linked to the agent, payment condition "30"
// with one instalment, collection species 1 of the agent, and an order header record over
// MainTable with an order editor that accepts everything unless told otherwise.
#include <gtest/gtest.h>

#include <string>

#include "platform/data/query.h"
#include "platform/data/update_sql.h"
#include "sales/orders/editor_pedido.h"
#include "sales/orders/pedido_cabecalho.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"

namespace korva::test {

// An order editor with plain values for what the rules read; it has no controls.
class EditorPedidoTeste : public sales::EditorPedido {
 public:
  TWinControl* EdicaoCategoria() override { return nullptr; }
  TWinControl* EdicaoAgente() override { return nullptr; }
  TWinControl* EdicaoEquipeVenda() override { return nullptr; }
  TWinControl* PaginasPedido() override { return nullptr; }
  TWinControl* EdicaoEspecieCobranca() override { return nullptr; }
  bool NumeroReservadoVisivel() const override { return numeroReservadoVisivel; }
  bool TabelaPrecoHabilitada() const override { return tabelaPrecoHabilitada; }
  bool especie_pagamento_cliente() const override { return especiePagamentoCliente; }
  double promocional_ate() const override { return promocionalAte; }
  double especial_ate() const override { return especialAte; }
  double financeiro_ate() const override { return financeiroAte; }
  Variant LocalEntregaEscolhido() const override { return localEntrega; }
  bool UltrapassouLimiteCredito(bool atualizaItem, double valorPendente) override {
    ++consultasCredito;
    EXPECT_FALSE(atualizaItem);
    EXPECT_EQ(valorPendente, 0);
    return ultrapassouCredito;
  }
  bool UltrapassouLimitePedido(double valorPendente) override {
    EXPECT_EQ(valorPendente, 0);
    return ultrapassouPedido;
  }

  bool numeroReservadoVisivel = false;
  bool tabelaPrecoHabilitada = true;
  bool especiePagamentoCliente = false;
  double promocionalAte = 0;
  double especialAte = 0;
  double financeiroAte = 0;
  Variant localEntrega = Variant::Null();
  bool ultrapassouCredito = false;
  bool ultrapassouPedido = false;
  int consultasCredito = 0;
};

class PedidoTest : public ::testing::Test {
 protected:
  PedidoTest();
  ~PedidoTest() override;

  void Execute(const std::string& sql) { db_.Execute(sql); }
  Variant Scalar(const std::string& sql) { return db_.Scalar(sql); }
  int Count(const std::string& sql) { return Scalar(sql).AsInteger(); }

  // A new header of company 1 with what every rule accepts, in insert state.
  data::Query& NovoPedido(int sequencial = 1000);
  // A stored order (as NovoPedido, saved), opened again in edit state.
  data::Query& PedidoGravado(int sequencial = 1000);
  // Saves the header as the order editor does: a transaction around the post and the apply;
  // false (rolled back, the row still in edit or insert) when a rule refused.
  bool Grava();
  data::Field& Campo(const char* nome) { return MainTable.FieldByName(nome); }

  FixtureDatabase db_;
  TestDriver driver_;
  data::Query MainTable{"Data_Base"};
  data::UpdateSql UPD_MainTable;
  sales::PedidoCabecalho cabecalho_;
  EditorPedidoTeste editor_;
};

}  // namespace korva::test
