// The payment receipts of the payables list: which payables the receipt covers (the selection, the
// day's payments of the date layouts, the client or the supplier as the party), the wording of a
// partial, final or total payment, the day's payment descriptions of layouts C and D, the amount
// and its words, and the refusals before anything prints.
#include <gtest/gtest.h>

#include <algorithm>

#include "finance/payables/f_titulo_pagar_data_pagamento.h"
#include "frame/print_forms/preview.h"
#include "platform/print/report_page.h"
#include "tests/finance/payables/payables_fixture.h"

namespace korva::test {
namespace {

using finance::TF_Titulo_Pagar;
using finance::TF_Titulo_Pagar_DataPagamento;

class ReciboTituloPagarTest : public PayablesTest {
 protected:
  ReciboTituloPagarTest() {
    for (const char* sql : {
             "UPDATE korva.config_korva SET recibo_titulo_pagar = 1",
             "INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber, pagar) "
             "VALUES (51, 'PAGAMENTO EM DINHEIRO', 'D', 0, 1)",
             "INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber, pagar) "
             "VALUES (52, 'COMPENSAÇÃO', 'F', 0, 1)",
             "UPDATE korva_mat.fornecedor SET endereco = 'Rua A', numero = '10', cidade = 'Campinas', uf = 'SP', "
             "cgc = '11222333000181', tipo_pessoa = 'J', codigo_banco = 1, codigo_agencia = '1234', "
             "digito_agencia = '5', conta_corrente = '998877', digito_conta_corrente = '6' WHERE codigo_fornecedor = 10",
             "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, endereco, numero, cidade, uf, cgc, tipo_pessoa) "
             "VALUES (900, 'CLIENTE DEVOLUÇÃO', 'Rua B', '20', 'Jundiaí', 'SP', '12345678909', 'F')",
         })
      db_.Execute(sql);
  }

  void Layout(const char* layout) {
    db_.Execute(std::string("UPDATE korva.config_korva SET imprime_recibo_pagar = '") + layout + "'");
  }
  // A payment of `valor` `dias` days from today (negative: before).
  void Pagamento(double chave, int id, int dias, double valor, const std::string& observacao = "", int tipo = 51) {
    db_.Execute("INSERT INTO korva_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, "
                "codigo_tipo_baixa, data, valor_liquido, valor_bruto, observacao) VALUES (" +
                std::to_string(id) + ", " + Num(chave) + ", " + std::to_string(tipo) + ", " + Hoje(dias) + ", " +
                std::to_string(valor) + ", " + std::to_string(valor) + ", " +
                (observacao.empty() ? std::string("NULL") : "'" + observacao + "'") + ")");
  }
  // The list shown with every payable, these rows selected (1 the first) and the cursor on `atual`.
  TF_Titulo_Pagar& Seleciona(std::initializer_list<int> linhas, int atual) {
    TF_Titulo_Pagar& lista = Lista();
    lista.Show();
    lista.cb_Liquidados->SetChecked(true);
    lista.cb_Vencidos->SetChecked(true);
    lista.B_Pesquisa->Click();
    for (int linha : linhas) lista.DBGrid1->ClickCell(linha - 1, 0, TShiftState{ssCtrl});
    lista.Q_TituloPagar.SetRecNo(atual);
    return lista;
  }
  static std::vector<std::string> Textos(print::Report& r) {
    std::vector<std::string> textos;
    for (const auto& pagina : print::RenderReport(r).pages)
      for (const std::string& t : pagina.Texts()) textos.push_back(t);
    return textos;
  }
  static bool Tem(const std::vector<std::string>& textos, const std::string& texto) {
    return std::find(textos.begin(), textos.end(), texto) != textos.end();
  }
  static std::string Num(double valor) { return std::to_string(static_cast<long long>(valor)); }
};

TEST_F(ReciboTituloPagarTest, TheReceiptNeedsTheCurrentRowSelectedAndAPayment) {
  Layout("LAYOUT_B");
  InsereTitulo("D", Hoje(10));
  InsereTitulo("D", Hoje(20));
  TF_Titulo_Pagar& lista = Seleciona({1}, 2);
  EXPECT_TRUE(lista.B_Recibo->Visible);
  driver_.ExpectMessage("ATENÇÃO: É necessário selecionar o(s) Título(s) !", mrOk);
  lista.B_Recibo->Click();
  lista.Q_TituloPagar.SetRecNo(1);
  driver_.ExpectMessage("Não existe pagamento para o título N1!", mrOk);
  lista.B_Recibo->Click();
}

TEST_F(ReciboTituloPagarTest, LayoutBReceiptsEachPartyWithItsPaymentsInFiguresAndWords) {
  Layout("LAYOUT_B");
  const double fornecedor = InsereTitulo("D", Hoje(10));
  const double cliente = InsereTitulo("D", Hoje(12), "codigo_cliente = 900");
  Pagamento(fornecedor, 1, -2, 60);
  Pagamento(cliente, 2, -1, 100);
  TF_Titulo_Pagar& lista = Seleciona({1, 2}, 1);
  bool mostrou = false;
  driver_.OnShowModal<TF_Preview>([&](TF_Preview& preview) {
    mostrou = true;
    preview.B_Sair->Click();
  });
  lista.B_Recibo->Click();
  ASSERT_TRUE(mostrou);
  TF_Titulo_Pagar_DataPagamento& recibo = *lista.DataPagamento();
  ASSERT_EQ(recibo.Q_Recibo.RecordCount(), 2);
  // The client's payable is receipted to the client, without bank data.
  ASSERT_TRUE(recibo.Q_Recibo.Locate("CODIGO_FORNECEDOR", Variant(900)));
  EXPECT_EQ(recibo.Q_Recibo.FieldByName("RAZAO_SOCIAL").AsString(), "CLIENTE DEVOLUÇÃO");
  EXPECT_EQ(recibo.Q_Recibo.FieldByName("CGC").AsString(), "123.456.789-09");
  EXPECT_TRUE(recibo.Q_Recibo.FieldByName("CODIGO_BANCO").IsNull());
  ASSERT_TRUE(recibo.Q_Recibo.Locate("CODIGO_FORNECEDOR", Variant(10)));
  EXPECT_EQ(recibo.Q_Recibo.FieldByName("AGENCIA").AsString(), "1234-5");
  EXPECT_EQ(recibo.Q_Recibo.FieldByName("NUMERO_TITULO").AsString(), "N" + Num(fornecedor));
  const std::vector<std::string> textos = Textos(recibo.ppReport1);
  for (const char* texto : {"1ª Via", "2ª Via", "  Recibo", "MATRIZ", "ALFA LTDA", "CLIENTE DEVOLUÇÃO", "60,00", "100,00",
                            "(cem reais)", "15 de MARÇO de 2024"})
    EXPECT_TRUE(Tem(textos, texto)) << texto;
}

TEST_F(ReciboTituloPagarTest, TheDayLayoutsTellAPartialFinalOrTotalPayment) {
  Layout("LAYOUT_C");
  struct Caso {
    const char* extra;                  // the payable's settlement
    std::vector<int> diasAntes;         // earlier payments, days before the chosen day
    const char* referente;
  } casos[] = {
      {"data_baixa = TRUNC(SYSDATE)", {}, "referente ao pagamento total do(s):"},
      {"data_baixa = TRUNC(SYSDATE)", {5, 3}, "referente ao pagamento final do(s):"},
      {"", {}, "referente ao pagamento parcial do(s):"},
  };
  int id = 1;
  for (const Caso& caso : casos) {
    db_.Execute("DELETE FROM korva_fin.pagamento_titulo");
    db_.Execute("DELETE FROM korva_fin.titulo_pagar");
    const double chave = InsereTitulo("D", Hoje(10), caso.extra);
    for (int dias : caso.diasAntes) Pagamento(chave, id++, -dias, 10);
    Pagamento(chave, id++, 0, 40, "Pago no caixa");
    lista_.reset();
    TF_Titulo_Pagar& lista = Seleciona({1}, 1);
    driver_.OnShowModal<TF_Titulo_Pagar_DataPagamento>([](TF_Titulo_Pagar_DataPagamento& d) {
      EXPECT_EQ(d.data_pagamento->Text(), "15/03/2024");  // the payable's latest payment
      d.B_OK->Click();
    });
    driver_.OnShowModal<TF_Preview>([](TF_Preview& preview) { preview.B_Sair->Click(); });
    lista.B_Recibo->Click();
    TF_Titulo_Pagar_DataPagamento& recibo = *lista.DataPagamento();
    const std::vector<std::string> textos = Textos(recibo.ppReport2);
    EXPECT_TRUE(Tem(textos, caso.referente)) << caso.referente;
    EXPECT_TRUE(Tem(textos, "40,00")) << caso.referente;  // the day's payments only
    EXPECT_TRUE(Tem(textos, "Pago no caixa")) << caso.referente;
  }
}

TEST_F(ReciboTituloPagarTest, LayoutCListsFourPaymentsOfTheDayAndLayoutDAll) {
  const double chave = InsereTitulo("D", Hoje(10));
  const double semPagamento = InsereTitulo("D", Hoje(11));
  for (int i = 1; i <= 5; ++i) Pagamento(chave, i, 0, 10 * i);
  for (const auto& [layout, linhas] : {std::pair<const char*, size_t>{"LAYOUT_C", 4}, {"LAYOUT_D", 5}}) {
    Layout(layout);
    lista_.reset();
    TF_Titulo_Pagar& lista = Seleciona({1, 2}, 1);
    driver_.OnShowModal<TF_Titulo_Pagar_DataPagamento>([](TF_Titulo_Pagar_DataPagamento& d) { d.B_OK->Click(); });
    driver_.OnShowModal<TF_Preview>([](TF_Preview& preview) { preview.B_Sair->Click(); });
    lista.B_Recibo->Click();
    TF_Titulo_Pagar_DataPagamento& recibo = *lista.DataPagamento();
    // The payable without a payment on the day is left out.
    EXPECT_EQ(recibo.Q_Recibo.FieldByName("NUMERO_TITULO").AsString(), "N" + Num(chave)) << layout;
    EXPECT_NE(recibo.Q_Recibo.FieldByName("NUMERO_TITULO").AsString().find("N" + Num(semPagamento)), 0u) << layout;
    print::Report& r = std::string(layout) == "LAYOUT_C" ? recibo.ppReport2 : recibo.ppReport3;
    print::RenderReport(r);
    const std::string formas = r.FindElement("ppFormasDoDia_1")->Caption;
    EXPECT_EQ(static_cast<size_t>(std::count(formas.begin(), formas.end(), '\n')) + 1, linhas) << layout << formas;
    EXPECT_NE(formas.find("PAGAMENTO EM DINHEIRO Nº 0 do Banco 0 - "), std::string::npos) << formas;
    EXPECT_NE(formas.find(" no valor de R$10,00"), std::string::npos) << formas;
    EXPECT_EQ(r.FindElement("ppValor_1")->Caption, "150,00") << layout;
  }
}

TEST_F(ReciboTituloPagarTest, TheDateDialogRefusesAnEmptyDateAndLayoutAReceiptsEachPayable) {
  Layout("LAYOUT_C");
  const double chave = InsereTitulo("D", Hoje(10));
  Pagamento(chave, 1, -1, 30);
  TF_Titulo_Pagar& lista = Seleciona({1}, 1);
  driver_.OnShowModal<TF_Titulo_Pagar_DataPagamento>([&](TF_Titulo_Pagar_DataPagamento& d) {
    d.data_pagamento->SetText("");
    driver_.ExpectMessage("Informe uma data válida !", mrOk);
    d.B_OK->Click();
    d.B_Cancela->Click();
  });
  lista.B_Recibo->Click();  // cancelled: nothing prints
  EXPECT_FALSE(lista.DataPagamento()->Q_Recibo.Active());

  Layout("LAYOUT_A");
  InsereTitulo("D", Hoje(20), "multa = 2, abatimento = 5");
  lista_.reset();
  TF_Titulo_Pagar& outra = Seleciona({1, 2}, 1);
  driver_.OnShowModal<TF_Preview>([](TF_Preview& preview) { preview.B_Sair->Click(); });
  outra.B_Recibo->Click();
  TF_Titulo_Pagar_DataPagamento& recibo = *outra.DataPagamento();
  ASSERT_EQ(recibo.Q_Recibo_layoutA.RecordCount(), 2);
  recibo.Q_Recibo_layoutA.Last();
  EXPECT_EQ(recibo.Q_Recibo_layoutA.FieldByName("DESCONTOS").AsFloat(), 5);
  EXPECT_EQ(recibo.Q_Recibo_layoutA.FieldByName("RECEBEMOS_DE").AsString(), "Recebemos de MATRIZ");
  const std::vector<std::string> textos = Textos(recibo.ppReport4);
  EXPECT_TRUE(Tem(textos, "R E C I B O"));
  EXPECT_TRUE(Tem(textos, "(cem reais)"));
}

}  // namespace
}  // namespace korva::test
