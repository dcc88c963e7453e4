// The receivable detail's field rules beyond the descriptions: the inactive entities the exits
// refuse (customer, its own cedente, emitter, agent), the account number resolved at the bank
// (one account, several with the search, none), the exchange values of a new receivable (an
// invoiced one keeping its invoicing rate), the profit-and-loss value, the origin switch and the
// commission moved by a conversion.
#include <gtest/gtest.h>

#include "frame/search/pesquisa_global.h"
#include "platform/base/exceptions.h"
#include "tests/finance/receivables/receivables_fixture.h"

namespace korva::test {
namespace {

using finance::TF_Titulo_Receber_Novo_Detalhe;

// Each test plays a user in the receivable detail: it hands steps to Novo or Altera, which open
// the form from the list, run the steps on the form and its MainTable, then cancel and leave. The
// steps write a field in code and call the control's exit, change or click handler by hand, so the
// rule under test runs at a known moment. Messages and searches the handler will show have to be
// announced to driver_ beforehand. The constructor seeds rows chosen to tell right from wrong
// results, such as one account number held by two banks.
class RegrasTituloTest : public ReceivablesTest {
 protected:
  RegrasTituloTest() {
    // Agents 7 and 8 differ in their entity: 501 is the one the exits refuse, 500 the one they
    // accept. Number 111 exists once at bank 341 (account 300) and once at bank 237 (account 400),
    // while 222 exists twice at bank 341 (301 and 302). The three cases of the account search rest
    // on this, so a new account at bank 341 changes their results.
    for (const char* sql : {
             "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, id_entidade) VALUES (103, 'Cedente Ativo', 500)",
             "INSERT INTO korva_fin.representante (codigo_representante, razao_social, id_entidade) "
             "VALUES (7, 'AGENTE INATIVO', 501)",
             "INSERT INTO korva_fin.representante (codigo_representante, razao_social, id_entidade) "
             "VALUES (8, 'AGENTE ATIVO', 500)",
             "INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (341, 'ITAU')",
             "INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (237, 'BRADESCO')",
             "INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, nome) VALUES (10, 341, 'CENTRO')",
             "INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, nome) VALUES (20, 237, 'SUL')",
             "INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, nome, "
             "codigo_empresa, ativa) VALUES (300, 10, '111', 'ITAU MOVIMENTO', 1, 'S')",
             "INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, nome, "
             "codigo_empresa, ativa) VALUES (301, 10, '222', 'ITAU COBRANCA', 1, 'S')",
             "INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, nome, "
             "codigo_empresa, ativa) VALUES (302, 10, '222', 'ITAU GARANTIA', 1, 'S')",
             "INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, nome, "
             "codigo_empresa, ativa) VALUES (400, 20, '111', 'BRADESCO MOVIMENTO', 1, 'S')",
             "INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (2, 'DOLAR', 'US$')",
             "UPDATE korva.config_korva SET moeda_nacional = 1",
         })
      db_.Execute(sql);
    // Index 2 has a rate for today alone, 5 per unit, so 100 in that index is worth 500 in the
    // national currency. It stands outside the list because its text is put together with Hoje().
    db_.Execute("INSERT INTO korva_fin.indice_valor (codigo_indice, data, valor) VALUES (2, " + Hoje() + ", 5)");
  }

  // A new receivable of customer-less company 1 in the detail; `passos` plays the user there.
  void Novo(const std::function<void(TF_Titulo_Receber_Novo_Detalhe&, data::Query&)>& passos) {
    // There is no stored receivable to point at, so -1 goes where Altera passes its key.
    Lista().AbreTitulos(0, -1, true, true, true);
    // The handler has to be in place before the click below, because the detail opens modally
    // inside that click. Tests may capture their locals by reference, since the click returns
    // after the dialog has closed.
    driver_.OnShowModal<TF_Titulo_Receber_Novo_Detalhe>([passos](TF_Titulo_Receber_Novo_Detalhe& f) {
      passos(f, *f.MainTable);
      // Cancel drops the pending edit before the exit button is pressed, so the steps leave no
      // receivable behind. A failed ASSERT in the steps returns from the steps alone, and the form
      // is still cancelled and closed.
      f.MainTable->Cancel();
      f.B_Sair->Click();
    });
    Lista().B_Novo->Click();
  }
  // The stored receivable `chave` in the detail.
  void Altera(double chave, const std::function<void(TF_Titulo_Receber_Novo_Detalhe&, data::Query&)>& passos) {
    Lista().AbreTitulos(0, chave, true, true, true);
    // Same order as in Novo: handler first, then the click that opens the form. The edits made by
    // the steps are cancelled, so the stored receivable keeps its values.
    driver_.OnShowModal<TF_Titulo_Receber_Novo_Detalhe>([passos](TF_Titulo_Receber_Novo_Detalhe& f) {
      passos(f, *f.MainTable);
      f.MainTable->Cancel();
      f.B_Sair->Click();
    });
    Lista().B_Altera->Click();
  }
};

TEST_F(RegrasTituloTest, TheExitsRefuseInactiveEntities) {
  // A row names the code column to fill, the code, the word the refusal puts into its message, and
  // the description column with the name expected there. A refused code still has its name filled
  // in, so the name is looked up before the refusal stops the exit.
  struct Caso {
    const char* campo;
    int codigo;
    const char* mensagem;  // empty: accepted
    const char* descricao;
    const char* valorDescricao;
  } casos[] = {
      {"CODIGO_CLIENTE", 100, "", "RAZAO_SOCIAL_CLIENTE", "Cliente Ativo Ltda"},
      {"CODIGO_CLIENTE", 101, "Cliente", "RAZAO_SOCIAL_CLIENTE", "Cliente Inativo"},
      {"CODIGO_CEDENTE", 103, "", "RAZAO_SOCIAL_CEDENTE", "Cedente Ativo"},
      {"CODIGO_CEDENTE", 101, "Cedente", "RAZAO_SOCIAL_CEDENTE", "Cliente Inativo"},
      {"CODIGO_CLIENTE_EMITENTE", 100, "", "EMITENTE", "Cliente Ativo Ltda"},
      {"CODIGO_CLIENTE_EMITENTE", 101, "Emitente", "EMITENTE", "Cliente Inativo"},
      {"CODIGO_CLIENTE_EMITENTE", 999, "", "EMITENTE", ""},  // unknown: no name, no check
      {"CODIGO_REPRESENTANTE", 8, "", "RAZAO_SOCIAL_REPRESENTANTE", "AGENTE ATIVO"},
      {"CODIGO_REPRESENTANTE", 7, "Agente", "RAZAO_SOCIAL_REPRESENTANTE", "AGENTE INATIVO"},
  };
  // A fresh detail is opened for each row, so a name or cedente left by one row cannot satisfy the
  // next.
  for (const Caso& caso : casos) {
    Novo([&](TF_Titulo_Receber_Novo_Detalhe& f, data::Query& q) {
      const std::string campo = caso.campo;
      // Whatever is not one of the three named columns falls to the agent's edit, so a row for a
      // further column needs its own branch here.
      TDBEdit* edit = campo == "CODIGO_CLIENTE"            ? f.DBEditCliente
                      : campo == "CODIGO_CEDENTE"          ? f.DBEditCedente
                      : campo == "CODIGO_CLIENTE_EMITENTE" ? f.DBEditEmitente
                                                           : f.DBEditRepresentante;
      // With an active cedente present, the customer's exit has none to fill in, and a refusal can
      // come from the customer alone. In the cedente rows the next statement overwrites this
      // value.
      q.FieldByName("CODIGO_CEDENTE").SetAsInteger(103);  // the customer's own cedente is another case
      q.FieldByName(caso.campo).SetAsInteger(caso.codigo);
      // An empty text has the terminator as its first character, so this tests for a row that
      // expects a refusal.
      if (*caso.mensagem) {
        // Announced before the exit that shows it. For agent 7 the text reads "Atenção! Esse
        // Agente encontra-se inativado...", and the blank at its end belongs to the expected text.
        driver_.ExpectMessage(std::string("Atenção! Esse ") + caso.mensagem +
                                  " encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
                              mrOk);
        // The refusal shows its message and then raises EAbort, so whatever follows the exit in
        // the caller does not run.
        EXPECT_THROW(edit->OnExit(edit), EAbort) << caso.campo << " " << caso.codigo;
      } else {
        EXPECT_NO_THROW(edit->OnExit(edit)) << caso.campo << " " << caso.codigo;
      }
      // Checked for accepted and refused codes alike: customer 101 is refused, yet "Cliente
      // Inativo" stands in the name column.
      EXPECT_EQ(q.FieldByName(caso.descricao).AsString(), caso.valorDescricao) << caso.campo << " " << caso.codigo;
    });
  }
}

TEST_F(RegrasTituloTest, ACustomerWithoutCedenteBecomesItsOwnCedenteAndIsCheckedAsSuch) {
  Novo([](TF_Titulo_Receber_Novo_Detalhe& f, data::Query& q) {
    q.FieldByName("CODIGO_CLIENTE").SetAsInteger(100);
    // No cedente is set at this point, so the exit copies customer 100 into it and loads the name
    // as well.
    f.DBEditClienteExit(f.DBEditCliente);
    EXPECT_EQ(q.FieldByName("CODIGO_CEDENTE").AsInteger(), 100);
    EXPECT_EQ(q.FieldByName("RAZAO_SOCIAL_CEDENTE").AsString(), "Cliente Ativo Ltda");
    // A given cedente stays.
    q.FieldByName("CODIGO_CEDENTE").SetAsInteger(103);
    // Another customer over a cedente already given: the exit fills an empty cedente but does not
    // replace 103 with 102.
    q.FieldByName("CODIGO_CLIENTE").SetAsInteger(102);
    f.DBEditClienteExit(f.DBEditCliente);
    EXPECT_EQ(q.FieldByName("CODIGO_CEDENTE").AsInteger(), 103);
  });
}

TEST_F(RegrasTituloTest, TheAccountNumberIsResolvedAtTheReceivablesBank) {
  // Receivables are kept by current account: the account fields show.
  db_.Execute("UPDATE korva.config_korva SET conta_corrente_titulo_receber = 1");
  Novo([this](TF_Titulo_Receber_Novo_Detalhe& f, data::Query& q) {
    q.FieldByName("CODIGO_BANCO").SetAsInteger(341);
    // One account of that number at the bank (another bank has it too).
    q.FieldByName("NUMERO_CONTA").SetAsString("111");
    // The exit resolves a number only after a change, so the change handler has to run first, as
    // it would while the user types.
    f.DBEditNumeroContaChange(f.DBEditNumeroConta);
    f.DBEditNumeroContaExit(f.DBEditNumeroConta);
    // Account 300 and not 400: both carry the number 111, but 400 hangs on a branch of bank 237.
    EXPECT_EQ(q.FieldByName("SEQUENCIAL_CONTA_CORRENTE").AsInteger(), 300);
    EXPECT_EQ(q.FieldByName("NOME_CONTA_CORRENTE").AsString(), "ITAU MOVIMENTO");
    // The exit has used up the pending change.
    EXPECT_FALSE(f.PesquisarConta);
    // Left again without a change: nothing to resolve.
    q.FieldByName("SEQUENCIAL_CONTA_CORRENTE").Clear();
    // The number is still 111, so a second resolution would bring 300 back. The account staying
    // null shows that the exit did nothing.
    f.DBEditNumeroContaExit(f.DBEditNumeroConta);
    EXPECT_TRUE(q.FieldByName("SEQUENCIAL_CONTA_CORRENTE").IsNull());

    // Two accounts of that number: the search decides; cancelled, number and name are cleared.
    auto pesquisa = CreateForm<TF_PesquisaGlobal>();
    // The search is reached through this global pointer, which does not own the form. The form
    // lives until the end of these steps, hence the reset to nullptr in the last one.
    F_PesquisaGlobal = pesquisa.get();
    std::string oferecidas;
    // Prepares the answer to the next search and has to be called before the step that opens it.
    // The handler notes which accounts were offered, then either moves to account 302 and
    // confirms, or cancels.
    const auto pesquisaResponde = [&](bool escolhe) {
      driver_.OnShowModal<TF_PesquisaGlobal>([&oferecidas, escolhe](TF_PesquisaGlobal& p) {
        oferecidas = ChavesDe(p.Query, "ID");
        if (escolhe) p.Query.Locate("ID", Variant(302));
        p.ModalResult = escolhe ? mrOk : mrCancel;
      });
    };
    const std::string aviso =
        "Existem várias contas correntes com o número informado..\r Informe a conta corrente desejada na pesquisa a "
        "seguir!";
    q.FieldByName("NUMERO_CONTA").SetAsString("222");
    f.DBEditNumeroContaChange(f.DBEditNumeroConta);
    // The warning comes first and the search after it, both within the exit, so both are prepared
    // before the call.
    driver_.ExpectMessage(aviso, mrOk);
    pesquisaResponde(false);
    f.DBEditNumeroContaExit(f.DBEditNumeroConta);
    // COBRANCA, GARANTIA, MOVIMENTO is the order by name. Account 300 is offered although its
    // number is 111: the search lists the bank's accounts rather than just those matching the
    // number, and leaves out 400 of the other bank.
    EXPECT_EQ(oferecidas, "301,302,300");  // the bank's accounts by name
    EXPECT_TRUE(q.FieldByName("NUMERO_CONTA").IsNull());
    EXPECT_TRUE(q.FieldByName("SEQUENCIAL_CONTA_CORRENTE").IsNull());

    // The cancelled search cleared the number, so it has to be entered again before the second
    // attempt.
    q.FieldByName("NUMERO_CONTA").SetAsString("222");
    f.DBEditNumeroContaChange(f.DBEditNumeroConta);
    driver_.ExpectMessage(aviso, mrOk);
    pesquisaResponde(true);
    f.DBEditNumeroContaExit(f.DBEditNumeroConta);
    // 302 is the second of the two matches, so the result comes from the user's choice and not
    // from the first row found.
    EXPECT_EQ(q.FieldByName("SEQUENCIAL_CONTA_CORRENTE").AsInteger(), 302);

    // The search button fills number and name.
    pesquisaResponde(true);
    // The button opens the search directly: no warning is announced here and no change handler has
    // to run before it.
    f.B_PesquisaContaCorrente->Click();
    EXPECT_EQ(q.FieldByName("NUMERO_CONTA").AsString(), "222");
    EXPECT_EQ(q.FieldByName("NOME_CONTA_CORRENTE").AsString(), "ITAU GARANTIA");

    // Without a number nothing is kept.
    q.FieldByName("NUMERO_CONTA").Clear();
    // Emptying the number counts as a change too, so the exit acts on it and drops account 302
    // instead of leaving it behind an empty number.
    f.DBEditNumeroContaChange(f.DBEditNumeroConta);
    f.DBEditNumeroContaExit(f.DBEditNumeroConta);
    EXPECT_TRUE(q.FieldByName("SEQUENCIAL_CONTA_CORRENTE").IsNull());
    // Reset before pesquisa goes out of scope and destroys the form, so that the global does not
    // keep pointing at it.
    F_PesquisaGlobal = nullptr;
  });
}

TEST_F(RegrasTituloTest, ANumberThatCannotBeResolvedLeavesNoAccountAndSaysWhy) {
  Novo([this](TF_Titulo_Receber_Novo_Detalhe& f, data::Query& q) {
    q.FieldByName("CODIGO_BANCO").SetAsInteger(341);
    // An earlier account and its name are in place, so the null checks below show that the failure
    // clears them rather than finding them empty.
    q.FieldByName("SEQUENCIAL_CONTA_CORRENTE").SetAsInteger(300);
    q.FieldByName("NOME_CONTA_CORRENTE").SetAsString("ITAU MOVIMENTO");
    // An account knows its bank through its branch, so without this table the lookup by bank
    // fails. The table is dropped after the detail has opened, so the error strikes in the exit.
    db_.Execute("DROP TABLE korva_fin.agencia");
    q.FieldByName("NUMERO_CONTA").SetAsString("111");
    f.DBEditNumeroContaChange(f.DBEditNumeroConta);
    // The error reaches the caller instead of being swallowed, and by then number, account and
    // name have been cleared together.
    EXPECT_THROW(f.DBEditNumeroContaExit(f.DBEditNumeroConta), Exception);
    EXPECT_TRUE(q.FieldByName("SEQUENCIAL_CONTA_CORRENTE").IsNull());
    EXPECT_TRUE(q.FieldByName("NUMERO_CONTA").IsNull());
    EXPECT_TRUE(q.FieldByName("NOME_CONTA_CORRENTE").IsNull());
  });
}

TEST_F(RegrasTituloTest, TheValueOfANewReceivableGetsItsExchangeValues) {
  // For the dollar row, 100 at a rate of 5 gives 500 for the open and the converted value, while
  // the total stays at 100 in dollars. For the national index the converted value equals the
  // amount and the rate is 0.
  struct Caso {
    int indice;
    double aberto, totalConvertido, convertido, cambio;
    bool painel;
  } casos[] = {
      {2, 500, 100, 500, 5, true},   // a dollar receivable: open value in reais, total in dollars
      {1, -1, -1, 100, 0, false},    // the national index leaves open value and total untouched
  };
  for (const Caso& caso : casos) {
    Novo([&](TF_Titulo_Receber_Novo_Detalhe& f, data::Query& q) {
      // The seeded rate is for today, so the issue date has to be today for the exit to find 5.
      q.FieldByName("DATA_EMISSAO").SetAsDateTime(DataHoje());
      q.FieldByName("CODIGO_INDICE").SetAsInteger(caso.indice);
      // -1 is a value the exit would not compute from 100, so finding it afterwards proves that
      // the field was not written.
      q.FieldByName("VALOR_ABERTO").SetAsFloat(-1);
      q.FieldByName("VALOR_TOTAL_CONVERTIDO").SetAsFloat(-1);
      q.FieldByName("VALOR").SetAsFloat(100);
      f.DBEditValorExit(f.DBEditValor);
      EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_ABERTO").AsFloat(), caso.aberto) << caso.indice;
      EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_TOTAL_CONVERTIDO").AsFloat(), caso.totalConvertido) << caso.indice;
      EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_CONVERTIDO").AsFloat(), caso.convertido) << caso.indice;
      EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_ATUALIZADO").AsFloat(), caso.convertido) << caso.indice;
      EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_CAMBIO").AsFloat(), caso.cambio) << caso.indice;
      // Both rates are the same here because the receivable is issued today. The invoiced
      // receivable in the next test is the one where they part.
      EXPECT_DOUBLE_EQ(q.FieldByName("COTACAO_HOJE").AsFloat(), caso.cambio) << caso.indice;
      EXPECT_EQ(f.LabelMoedaEstrangeira->Visible, caso.painel) << caso.indice;
      // The caption is the symbol seeded with index 2. It is compared just when the label shows,
      // as the national row makes no promise about it.
      if (caso.painel) {
        EXPECT_EQ(f.LabelMoedaEstrangeira->Caption, "US$");
      }
    });
  }
}

TEST_F(RegrasTituloTest, AnInvoicedReceivableKeepsItsInvoicingRate) {
  Novo([](TF_Titulo_Receber_Novo_Detalhe& f, data::Query& q) {
    // Origin F is what makes the exit keep the rate already in the receivable.
    q.FieldByName("ORIGEM").SetAsString("F");
    q.FieldByName("DATA_EMISSAO").SetAsDateTime(DataHoje());
    q.FieldByName("CODIGO_INDICE").SetAsInteger(2);
    // 4.5 differs from today's 5, so a rate fetched again would show up in the check.
    q.FieldByName("VALOR_CAMBIO").SetAsFloat(4.5);
    q.FieldByName("VALOR").SetAsFloat(100);
    f.DBEditValorExit(f.DBEditValor);
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_CAMBIO").AsFloat(), 4.5);  // not the amount 100
    // Today's quotation is still refreshed to 5: the kept rate and the quotation are separate
    // fields.
    EXPECT_DOUBLE_EQ(q.FieldByName("COTACAO_HOJE").AsFloat(), 5);
  });
}

TEST_F(RegrasTituloTest, AForeignIndexShowsTodaysQuotation) {
  Novo([](TF_Titulo_Receber_Novo_Detalhe& f, data::Query& q) {
    q.FieldByName("CODIGO_INDICE").SetAsInteger(2);
    f.DBEditIndiceExit(f.DBEditIndice);
    EXPECT_EQ(q.FieldByName("DESCRICAO_INDICE").AsString(), "DOLAR");
    // The text joins the day and the rate, the latter with five decimals and a decimal comma.
    EXPECT_EQ(q.FieldByName("COTACAO_DIA").AsString(), "15/03/2024 - R$ 5,00000");
    EXPECT_TRUE(f.LabelCotacaoDia->Visible);
    // Going back to the national index has to hide the quotation again, or the dollar rate would
    // stay beside an amount in reais.
    q.FieldByName("CODIGO_INDICE").SetAsInteger(1);
    f.DBEditIndiceExit(f.DBEditIndice);
    EXPECT_FALSE(f.LabelCotacaoDia->Visible);
  });
}

TEST_F(RegrasTituloTest, TheProfitAndLossValueNeedsAStoredReceivable) {
  // Stored before the detail opens, because the value is worked out from the open amount of the
  // stored row.
  const double chave = InsereTitulo(Hoje());
  Altera(chave, [](TF_Titulo_Receber_Novo_Detalhe& f, data::Query& q) {
    q.FieldByName("CODIGO_INDICE_LUCRO_PERDA").SetAsInteger(2);
    f.DBLookupIndiceLucroPerdaExit(f.DBLookupIndiceLucroPerda);
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_LUCRO_PERDA").AsFloat(), 500);  // open 100 at 5
  });
  Novo([](TF_Titulo_Receber_Novo_Detalhe& f, data::Query& q) {
    // 7 is a marker. The index and the exit are the same as above, yet without a stored receivable
    // the exit leaves the field alone instead of computing or clearing it.
    q.FieldByName("VALOR_LUCRO_PERDA").SetAsFloat(7);
    q.FieldByName("CODIGO_INDICE_LUCRO_PERDA").SetAsInteger(2);
    f.DBLookupIndiceLucroPerdaExit(f.DBLookupIndiceLucroPerda);
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_LUCRO_PERDA").AsFloat(), 7);
  });
}

TEST_F(RegrasTituloTest, TheOriginSwitchDecidesTheEmitterAndTheAccount) {
  // The emitter opens when the setting is 1 or when the second origin is chosen. With 0/0 it stays
  // closed, and either of the two alone is enough.
  struct Caso {
    int utilizaEmitente;
    int item;
    bool emitente;
  } casos[] = {{0, 0, false}, {1, 0, true}, {0, 1, true}};
  for (const Caso& caso : casos) {
    // Set before the detail opens, so the form meets the setting whether it reads it on opening or
    // on the click.
    db_.Execute("UPDATE korva.config_korva SET utiliza_emitente_titulo = " + std::to_string(caso.utilizaEmitente));
    Novo([&](TF_Titulo_Receber_Novo_Detalhe& f, data::Query& q) {
      q.FieldByName("CODIGO_CLIENTE").SetAsInteger(100);
      f.DBEditBanco->Enabled = false;  // left so by a species that collects through a bank
      f.RG_Origem->SetItemIndex(caso.item);
      // The handler is called by hand after the index is set, so the test does not depend on the
      // index change firing it.
      f.RG_OrigemClick(f.RG_Origem);
      EXPECT_EQ(f.DBEditEmitente->Enabled, caso.emitente) << caso.utilizaEmitente << "/" << caso.item;
      EXPECT_EQ(f.B_PesquisaEmitente->Enabled, caso.emitente);
      EXPECT_TRUE(f.DBEditBanco->Enabled);
      EXPECT_TRUE(f.DBEditNumeroConta->Enabled);
      EXPECT_TRUE(f.B_PesquisaContaCorrente->Enabled);
      // The second origin also clears the customer, and the first keeps the 100 set above.
      EXPECT_EQ(q.FieldByName("CODIGO_CLIENTE").IsNull(), caso.item == 1);
    });
  }
}

TEST_F(RegrasTituloTest, ACommissionMovedByAConversionListsItsDestinationTitles) {
  // The origin is settled with settlement type 2, the conversion type inserted below. Its
  // commission is the one that moves to the two destination titles.
  const double origem = InsereTitulo(Hoje(), "codigo_tipo_baixa = 2, data_baixa = " + Hoje());
  const double destino1 = InsereTitulo(Hoje(30));
  const double destino2 = InsereTitulo(Hoje(60));
  // The key is a double, and std::to_string on it would print 1.000000, which fits neither the
  // statements nor the caption.
  const auto texto = [](double chave) { return std::to_string(static_cast<long long>(chave)); };
  // One conversion ties the three titles together: its first item names the origin, the other two
  // a destination each. The commission belongs to the origin and agent 8, with 5 percent of 1000
  // giving 50.
  for (const std::string& sql : std::initializer_list<std::string>{
           std::string("INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber, "
                       "gerar_estorno_comissao) VALUES (2, 'CONVERSAO', 'V', 1, 2)"),
           std::string("INSERT INTO korva_fin.conversao_titulo_receber (sequencial_conversao, data, codigo_cliente) "
                       "VALUES (1, TRUNC(SYSDATE), 100)"),
           "INSERT INTO korva_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao, "
           "sequencial_titulo_origem) VALUES (1, 1, " + texto(origem) + ")",
           "INSERT INTO korva_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao, "
           "sequencial_titulo_destino) VALUES (2, 1, " + texto(destino1) + ")",
           "INSERT INTO korva_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao, "
           "sequencial_titulo_destino) VALUES (3, 1, " + texto(destino2) + ")",
           std::string("INSERT INTO korva_fin.especie_comissao (id_especie_comissao, nome, operacao) "
                       "VALUES (1, 'Venda', 'C')"),
           "INSERT INTO korva_fin.conta_corrente_agente (id_conta_corrente_agente, id_especie_comissao, "
           "codigo_representante, documento, valor_base, aliquota_comissao, valor_comissao, "
           "sequencial_titulo_receber, codigo_empresa) VALUES (1, 1, 8, 'R1', 1000, 5, 50, " + texto(origem) + ", 1)",
       })
    db_.Execute(sql);
  Altera(origem, [&](TF_Titulo_Receber_Novo_Detalhe& f, data::Query&) {
    EXPECT_FALSE(f.PanelComissaoTransferida->Visible);
    // The list opened the commissions with its row.
    ASSERT_TRUE(f.Q_Comissao.Active());
    EXPECT_EQ(f.Q_Comissao.RecordCount(), 1);
    EXPECT_EQ(f.Q_Comissao.FieldByName("Razão Social").AsString(), "AGENTE ATIVO");
    EXPECT_EQ(f.Q_Comissao.FieldByName("Comissão").DisplayText(), "50,00");
    f.PageControl1->SetActivePage(f.TabSheet8);
    // Setting the page in code is followed by the page handler by hand, as that is where the panel
    // is shown and its text built.
    f.PageControl1Change(f.PageControl1);
    EXPECT_TRUE(f.PanelComissaoTransferida->Visible);
    // Each destination gives one entry ended by a carriage return, the last one included. With
    // keys 2 and 3 the caption is "R2, chave 2", a return, "R3, chave 3" and a return. The origin
    // itself is not listed.
    EXPECT_EQ(f.LabelComissaoTransferida->Caption,
              "R" + texto(destino1) + ", chave " + texto(destino1) + "\rR" + texto(destino2) + ", chave " +
                  texto(destino2) + "\r");
    f.PageControl1->SetActivePage(f.TabSheet1);
    // Leaving the commission page hides the panel again.
    f.PageControl1Change(f.PageControl1);
    EXPECT_FALSE(f.PanelComissaoTransferida->Visible);
  });
}

}  // namespace
}  // namespace korva::test
