// The receivable detail's settlement views: a bank receipt with its movement's account, a
// post-dated cheque, invoice settlements approved and awaiting approval, a receivable settled only
// by its write-off date, and the cancelled settlements of the list's row.
#include <gtest/gtest.h>

#include "tests/finance/receivables/receivables_fixture.h"

namespace korva::test {
namespace {

using finance::TF_Titulo_Receber_Novo_Detalhe;

// Settlements are read through the open detail form, not from the tables, so the tests cover the
// form's queries together with their order and display format.
class BaixaTituloTest : public ReceivablesTest {
 protected:
  // The settlement rows of receivable `chave` as "ESPECIE/DOCUMENTO/BANCO/VALOR_LIQUIDO/SITUACAO;…".
  std::string Baixas(double chave, std::string* cancelamentos = nullptr) {
    // Rows are joined in the order the query returns them, so one string comparison checks content
    // and order together. A receivable with no settlement gives an empty string.
    std::string texto;
    Lista().AbreTitulos(0, chave, true, true, true);
    driver_.OnShowModal<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& f) {
      // Keep this ahead of the loops, which read the queries as they stand once the settlement
      // page has been selected.
      f.PageControl1->SelectPage(f.TabSheet2);
      for (f.Q_Baixa.First(); !f.Q_Baixa.Eof(); f.Q_Baixa.Next()) {
        data::DataSet& b = f.Q_Baixa;
        // VALOR_LIQUIDO is read with DisplayText, so the expected strings hold the formatted
        // amount, such as "40,00" with a decimal comma.
        texto += (texto.empty() ? "" : ";") + b.FieldByName("ESPECIE").AsString() + "/" +
                 b.FieldByName("DOCUMENTO").AsString() + "/" + b.FieldByName("BANCO").AsString() + "/" +
                 b.FieldByName("VALOR_LIQUIDO").DisplayText() + "/" + b.FieldByName("SITUACAO").AsString();
      }
      // Cancellations are appended with no separator and the target is not cleared here, so a
      // caller that reuses its string has to empty it between calls.
      if (cancelamentos != nullptr) {
        data::DataSet& c = f.Q_HistCancelamentoBaixa;
        for (c.First(); !c.Eof(); c.Next())
          *cancelamentos += c.FieldByName("USUARIO").AsString() + "/" + c.FieldByName("VALOR").DisplayText();
      }
      // Cancel is called only when the row is being edited or inserted; in browse state there is
      // nothing to drop.
      if (f.MainTable->State() != data::dsBrowse) f.MainTable->Cancel();
      f.B_Sair->Click();
    });
    Lista().B_Altera->Click();
    return texto;
  }
  // Keys are held as double; the cast removes the decimals, so 7 becomes "7" and not "7.000000" in
  // the SQL and in the expected document numbers.
  static std::string Num(double valor) { return std::to_string(static_cast<long long>(valor)); }
};

TEST_F(BaixaTituloTest, AReceivableSettledOnlyByItsWriteOffDateShowsOneLine) {
  const double chave = InsereTitulo(Hoje(30), "data_baixa = SYSDATE, valor_recebido = 100, usuario_baixa = 'MARIA'");
  // With no receipt rows, the line is built from the receivable itself: kind BAI, document "R"
  // plus the key, bank 0 and the received value. For key 1 that is "BAI/R1/0/100,00/Aprovação".
  EXPECT_EQ(Baixas(chave), "BAI/R" + Num(chave) + "/0/100,00/Aprovação");
  // The counterpart has neither a write-off date nor receipts, and must list nothing.
  EXPECT_EQ(Baixas(InsereTitulo(Hoje(30))), "");
}

TEST_F(BaixaTituloTest, EverySourceOfSettlementIsListedByDate) {
  // The write-off of 100 equals the sum of the four listed settlements below, 40 + 30 + 20 + 10.
  // An extra write-off line would therefore count the same money twice.
  const double chave = InsereTitulo(Hoje(30), "data_baixa = SYSDATE, valor_recebido = 100");
  const std::string t = Num(chave);
  // The dates fall from five days ago to yesterday in the order the lines are expected: deposit,
  // cheque, invoice, pending workflow. The deposit's bank 341 is reached through the movement's
  // account and branch, while the cheque shows its own bank 1 and invoice lines show 0. The plain
  // literals are wrapped in std::string because a braced list in a range-for needs one common
  // element type, and the concatenated entries are already std::string.
  for (const std::string& sql : {
           std::string("INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES (1, 341, '0123')"),
           std::string("INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta) "
                       "VALUES (1, 1, '4455')"),
           std::string("INSERT INTO korva_fin.movimento_bancario (id_movimento_bancario, sequencial_movimento_bancario, "
                       "sequencial_conta_corrente, documento, codigo_especie_movimento, data) "
                       "VALUES (1, 1, 1, 'DEP-9', 'DEP', SYSDATE - 4)"),
           "INSERT INTO korva_fin.recebimento_titulo (sequencial_movimento_bancario, sequencial_titulo_receber, "
           "valor_bruto, valor_liquido, data) VALUES (1, " + t + ", 40, 40, SYSDATE - 5)",
           std::string("INSERT INTO korva_fin.cheque_pre (sequencial_cheque_pre, numero_cheque, codigo_banco) "
                       "VALUES (1, 778, 1)"),
           "INSERT INTO korva_fin.recebimento_titulo_cheque (id_recebimento_titulo_cheque, sequencial_titulo_receber, "
           "valor_bruto, valor_liquido, data) VALUES (1, " + t + ", 30, 30, SYSDATE - 3)",
           std::string("INSERT INTO korva_fin.link_recebimento_cheque (id_link_recebimento_cheque, "
                       "id_recebimento_titulo_cheque, sequencial_cheque_pre) VALUES (1, 1, 1)"),
           "INSERT INTO korva_fin.recebimento_fatura (sequencial_titulo_receber, valor_bruto, valor_liquido, data) "
           "VALUES (" + t + ", 20, 20, SYSDATE - 2)",
           "INSERT INTO korva_ger.recebimento_fatura_wf (id_recebimento_fatura_wf, sequencial_titulo_receber, situacao, "
           "valor_bruto, valor_liquido, data) VALUES (1, " + t + ", 'P', 10, 10, SYSDATE - 1)",
           // An approved workflow row is already an invoice settlement: it is not listed again.
           "INSERT INTO korva_ger.recebimento_fatura_wf (id_recebimento_fatura_wf, sequencial_titulo_receber, situacao, "
           "valor_bruto, valor_liquido, data) VALUES (2, " + t + ", 'A', 20, 20, SYSDATE - 2)",
       })
    db_.Execute(sql);
  // With receipts recorded, the write-off date adds no line of its own.
  EXPECT_EQ(Baixas(chave), "DEP/DEP-9/341/40,00/Aprovação;PRE/778/1/30,00/Aprovação;FAT/R" + t +
                               "/0/20,00/Aprovação;FAT/R" + t + "/0/10,00/Aguardando Aprovação");
}

// Both history rows carry the same document number and differ in tipo. Only the R row may appear,
// so matching on the number alone would wrongly add ANA's 99.
TEST_F(BaixaTituloTest, CancelledSettlementsFollowTheListRow) {
  const double chave = InsereTitulo(Hoje(30));
  const double outro = InsereTitulo(Hoje(30));
  db_.Execute("INSERT INTO korva_fin.historico_cancelamento_liquida (id_historico_cancelamento_liq, tipo, id_documento, "
              "data, valor, usuario, data_criacao) VALUES (1, 'R', " + Num(chave) + ", SYSDATE - 3, 55, 'JOAO', SYSDATE)");
  db_.Execute("INSERT INTO korva_fin.historico_cancelamento_liquida (id_historico_cancelamento_liq, tipo, id_documento, "
              "data, valor, usuario, data_criacao) VALUES (2, 'P', " + Num(chave) + ", SYSDATE - 3, 99, 'ANA', SYSDATE)");
  std::string cancelamentos;
  Baixas(chave, &cancelamentos);
  EXPECT_EQ(cancelamentos, "JOAO/55,00");
  // Baixas appends to this string, so without the clear JOAO's entry would still be there and the
  // check for the second receivable would fail.
  cancelamentos.clear();
  Baixas(outro, &cancelamentos);
  EXPECT_EQ(cancelamentos, "");
}

TEST_F(BaixaTituloTest, TheBorderoShowsWhoTheReceivableWasNegotiatedWith) {
  for (const char* sql : {
           "INSERT INTO korva_fin.carteira (codigo_carteira, descricao) VALUES ('109', 'DESCONTADA')",
           "INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (341, 'ITAU')",
           "INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES (1, 341, '0123')",
           "INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, nome) "
           "VALUES (1, 1, '4455', 'COBRANCA ITAU')",
           "INSERT INTO korva_fin.factoring (codigo_factoring, razao_social) VALUES (7, 'Fomento Sul')",
           "INSERT INTO korva_fin.bordero (sequencial_bordero, codigo_carteira, codigo_banco, sequencial_agencia, "
           "sequencial_conta_corrente, valor_bruto, valor_liquido) VALUES (1, '109', 341, 1, 1, 200, 190.5)",
           "INSERT INTO korva_fin.bordero (sequencial_bordero, codigo_carteira, codigo_factoring, taxa) "
           "VALUES (2, '109', 7, 2.5)",
           "INSERT INTO korva_fin.bordero (sequencial_bordero, codigo_carteira, codigo_banco, codigo_empresa_coligada) "
           "VALUES (3, '109', 341, 2)",
           // A bordero whose portfolio is not registered is not shown.
           "INSERT INTO korva_fin.bordero (sequencial_bordero, codigo_carteira, codigo_banco) VALUES (4, '999', 341)",
       })
    db_.Execute(sql);
  // Bordero 3 has a bank code and also an affiliated company, and then neither radio button is
  // checked, so a bank code alone does not decide the choice. Bordero 4 uses portfolio 999, which
  // has no carteira row, and the last case has no bordero; both hide the page. The account text
  // joins the branch code and the account name, and is empty where the bordero names no account.
  struct Caso {
    // Kept as text because it is pasted into the SQL assignment, which lets "NULL" stand for a
    // receivable without a bordero.
    const char* bordero;
    bool visivel, banco, factoring;
    const char* conta;
  } casos[] = {
      {"1", true, true, false, "Agência: 0123 COBRANCA ITAU"},
      {"2", true, false, true, ""},
      {"3", true, false, false, ""},
      {"4", false, false, false, ""},
      {"NULL", false, false, false, ""},
  };
  for (const Caso& caso : casos) {
    const double chave = InsereTitulo(Hoje(30), std::string("sequencial_bordero = ") + caso.bordero +
                                                    ", retornado_carteira_cobranca = 1");
    Lista().AbreTitulos(0, chave, true, true, true);
    driver_.OnShowModal<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& f) {
      EXPECT_EQ(f.TabSheet4->TabVisible, caso.visivel) << caso.bordero;
      EXPECT_EQ(f.RB_Banco->Checked(), caso.banco) << caso.bordero;
      EXPECT_EQ(f.RB_Factoring->Checked(), caso.factoring) << caso.bordero;
      // The bordero query is checked only when its page is visible; the hidden cases have no
      // values to compare.
      if (caso.visivel) {
        f.PageControl1->SelectPage(f.TabSheet4);
        EXPECT_TRUE(f.CB_RetornadoCarteira->Checked());
        EXPECT_EQ(f.Q_Bordero.FieldByName("CONTA_CORRENTE").AsString(), caso.conta);
        EXPECT_EQ(f.Q_Bordero.FieldByName("CARTEIRA").AsString(), "109 DESCONTADA");
        // Each pass puts one new receivable in a bordero of its own, so the count stays 1 although
        // earlier receivables remain in the table.
        EXPECT_EQ(f.Q_Bordero.FieldByName("QTD_TITULOS").AsInteger(), 1);
      }
      if (f.MainTable->State() != data::dsBrowse) f.MainTable->Cancel();
      f.B_Sair->Click();
    });
    Lista().B_Altera->Click();
  }
  // Outside the form, the database function is expected to give an empty result for 0, not an
  // error.
  EXPECT_EQ(db_.Scalar("SELECT korva_fin.carteira_atual(0) FROM dual").IsNullOrEmpty(), true);
}

TEST_F(BaixaTituloTest, TheSummaryShowsOneReceivedLinePerForeignCurrency) {
  db_.Execute("INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (2, 'DOLAR', 'US$')");
  db_.Execute("INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (3, 'EURO', 'EUR')");
  // In the third case the receipts are 10 in currency 1 and 20 in currency 3, so the national line
  // shows 10,00 and the foreign one 20,00. In the first two cases both receipts are in currency 1,
  // giving 30,00 and 0,00, even when foreign lines are configured and visible.
  struct Caso {
    const char* nome;
    const char* config;
    const char* recebimentos;  // currencies of two receipts of 10 and 20
    bool linha1, linha2;
    const char* rotulo1;
    const char* nacional;
    const char* estrangeira1;
  } casos[] = {
      {"nothing foreign", "moeda_estrangeira1 = NULL, conta_moeda_internacional = 0", "1,1", false, false,
       "Liquidado", "30,00", "0,00"},
      {"foreign currencies configured", "moeda_estrangeira1 = 2, moeda_estrangeira2 = 3, conta_moeda_internacional = 0",
       "1,1", true, true, "Liquidado (US$) ", "30,00", "0,00"},
      {"one foreign receipt counted per currency", "moeda_estrangeira1 = NULL, conta_moeda_internacional = 1", "1,3",
       true, false, "Liquidado (EUR) ", "10,00", "20,00"},
  };
  for (const Caso& caso : casos) {
    // The configuration carries over from one pass to the next. The third case does not touch
    // moeda_estrangeira2, which still holds the 3 set by the second, and yet it expects the second
    // foreign line to be hidden.
    db_.Execute(std::string("UPDATE korva.config_korva SET ") + caso.config);
    const double chave = InsereTitulo(Hoje(30));
    const std::string moedas = caso.recebimentos;
    // The currency codes are cut from the text by position: "1,3" gives "1" at index 0 and "3" at
    // index 2. This works only for one-digit codes.
    db_.Execute("INSERT INTO korva_fin.recebimento_titulo (sequencial_movimento_bancario, sequencial_titulo_receber, "
                "valor_liquido, moeda_recebimento, data) VALUES (1, " + Num(chave) + ", 10, " + moedas.substr(0, 1) +
                ", SYSDATE)");
    db_.Execute("INSERT INTO korva_fin.recebimento_titulo (sequencial_movimento_bancario, sequencial_titulo_receber, "
                "valor_liquido, moeda_recebimento, data) VALUES (2, " + Num(chave) + ", 20, " + moedas.substr(2, 1) +
                ", SYSDATE)");
    Lista().AbreTitulos(0, chave, true, true, true);
    driver_.OnShowModal<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& f) {
      f.PageControl1->SelectPage(f.TabSheet2);
      EXPECT_EQ(f.LabelMoedaNacional->Caption, "Moeda Nacional (R$) ") << caso.nome;
      EXPECT_FALSE(f.LabelCotacao->Visible) << caso.nome;
      // Labels 3 and 4 belong to the two foreign lines. In ResumoNacional, index 2 is the received
      // amount in national currency and index 3 the first foreign line.
      EXPECT_EQ(f.LabelsResumo[3]->Visible, caso.linha1) << caso.nome;
      EXPECT_EQ(f.LabelsResumo[4]->Visible, caso.linha2) << caso.nome;
      EXPECT_EQ(f.LabelsResumo[3]->Caption, caso.rotulo1) << caso.nome;
      EXPECT_EQ(f.ResumoNacional[2]->DisplayText(), caso.nacional) << caso.nome;
      EXPECT_EQ(f.ResumoNacional[3]->DisplayText(), caso.estrangeira1) << caso.nome;
      if (f.MainTable->State() != data::dsBrowse) f.MainTable->Cancel();
      f.B_Sair->Click();
      // Leaving the form puts the plain captions back without the currency suffix. This is checked
      // after the click but still inside the callback, where `f` can be used.
      EXPECT_EQ(f.LabelMoedaNacional->Caption, "Moeda Nacional");
      EXPECT_EQ(f.LabelsResumo[3]->Caption, "Liquidado");
    });
    Lista().B_Altera->Click();
  }
}

TEST_F(BaixaTituloTest, AnInvoiceSettlementThroughAnExchangeContractCountsAtItsRate) {
  db_.Execute("INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (2, 'DOLAR', 'US$')");
  db_.Execute("UPDATE korva.config_korva SET moeda_estrangeira1 = 2, conta_moeda_internacional = 0");
  // The receivable itself is in currency 2, also the first configured foreign currency; this is
  // the case where the quotation label must show.
  const double chave = InsereTitulo(Hoje(30), "codigo_indice = 2");
  // The settlement is given key 1 explicitly because the exchange contract row below refers to it
  // by that key.
  db_.Execute("INSERT INTO korva_fin.recebimento_fatura (sequencial_recebimento_fatura, sequencial_titulo_receber, "
              "valor_bruto, valor_liquido, data) VALUES (1, " + Num(chave) + ", 100, 100, SYSDATE)");
  db_.Execute("INSERT INTO korva_fin.movimento_contrato_cambio (id_movimento_contrato_cambio, "
              "sequencial_recebimento_fatura, valor, taxa_conversao) VALUES (1, 1, 100, 5.1234)");
  Lista().AbreTitulos(0, chave, true, true, true);
  driver_.OnShowModal<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& f) {
    EXPECT_TRUE(f.LabelCotacao->Visible);
    EXPECT_EQ(f.LabelMoedaEstrangeira->Caption, "US$");
    // The national amount is the contract value times its rate: 100 x 5.1234 = 512.34. The foreign
    // amount stays at 100, and the dollar column matches it because the receivable's currency is
    // the dollar.
    EXPECT_EQ(f.Q_Resumo.FieldByName("VALOR_LIQUIDO_N").DisplayText(), "512,34");
    EXPECT_EQ(f.Q_Resumo.FieldByName("VALOR_LIQUIDO_E1").DisplayText(), "100,00");
    EXPECT_EQ(f.Q_Resumo.FieldByName("VALOR_LIQUIDO_DOLAR").DisplayText(), "100,00");
    if (f.MainTable->State() != data::dsBrowse) f.MainTable->Cancel();
    f.B_Sair->Click();
  });
  Lista().B_Altera->Click();
}

}  // namespace
}  // namespace korva::test
