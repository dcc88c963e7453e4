// The payable editor: its field rules, computed values, show sequence locks, closing, the cost
// distribution checks, the modality-row checks and the instalment numbering.
#include <gtest/gtest.h>

#include "finance/payables/f_gerar_parcelas_contas_pagar.h"
#include "finance/payables/f_titulo_pagar_detalhe_custo.h"
#include "frame/utils/check_digits.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "tests/finance/payables/payables_fixture.h"

namespace korva::test {
namespace {

using finance::TF_Titulo_Pagar;
using finance::TF_Titulo_Pagar_Detalhe;

// Starts without payables, so each test inserts what it needs. Abre is for rules that depend on
// the editor being shown, such as locks and page contents. Edita is for calculations and handlers
// that can be called directly on a row in edit.
class TituloPagarDetalheTest : public PayablesTest {
 protected:
  // Drops the time set by a test that moved the clock. As a destructor it also runs when a failed
  // assertion ends the test early, so the next test does not inherit that time.
  ~TituloPagarDetalheTest() override { SetClock(std::nullopt); }

  // The list shown on one stored payable (full editing) and its editor, in `passo`.
  void Abre(double chave, const std::function<void(TF_Titulo_Pagar_Detalhe&)>& passo) {
    TF_Titulo_Pagar& lista = Lista();
    lista.Show();
    lista.cb_Vencidos->SetChecked(true);
    lista.cb_Liquidados->SetChecked(true);
    lista.B_Pesquisa->Click();
    ASSERT_TRUE(lista.Q_TituloPagar.Locate("SEQUENCIAL_TITULO_PAGAR", Variant(chave)));
    // `passo` has to close the editor itself with B_Sair: unlike AbreNoEditor, this helper neither
    // cancels a pending edit nor leaves for it.
    driver_.OnShowModal<TF_Titulo_Pagar_Detalhe>(passo);
    lista.B_Altera->Click();
  }
  // The payable in the editor's data set, in edit, without showing anything.
  data::Query& Edita(double chave) {
    // Brings in the payable by its key, so the state boxes do not matter.
    Lista().AbreParaNotaEntrada(chave);
    Lista().Q_TituloPagar.Edit();
    // Connects the editor to the list's query by hand, since it is not opened through the list.
    // The returned query and the editor's MainTable are one object: a field set through the result
    // is what the editor's methods read.
    Lista().Detalhe()->MainTable = &Lista().Q_TituloPagar;
    return Lista().Q_TituloPagar;
  }
};

TEST_F(TituloPagarDetalheTest, TheTitleNumberLosesSymbolsAndAccentsButKeepsCedilla) {
  // The dollar sign becomes a point and the accented letter its plain form, while the slash stays.
  EXPECT_EQ(finance::NumeroTituloNormalizado("NF$123/à"), "NF.123/a");
  // Symbols are replaced one for one and not removed: @, º and ~ each give a point. Besides the
  // cedilla, Ñ also stays as it is.
  EXPECT_EQ(finance::NumeroTituloNormalizado("AÇÃO@ºÉ~Ñ"), "AÇAO..E.Ñ");
}

TEST_F(TituloPagarDetalheTest, TheNetValueMovesWeekendDueDatesOnlyOnMondays) {
  // Friday 2024-03-15 is the fixture's day; the Saturday before is 2024-03-09 for a Monday run.
  struct Caso {
    TDateTime hoje;
    double esperado;
  } casos[] = {
      {EncodeDate(2024, 3, 11), 100},            // Monday: the Saturday due date moves to today
      {EncodeDate(2024, 3, 12), 100 + 10 + 3},   // Tuesday: fine and three days of interest
  };
  // Inserted once and used by both cases, so only the clock differs between them.
  const double chave = InsereTitulo("D", "TO_DATE('09/03/2024', 'DD/MM/YYYY')", "multa = 10, mora_diaria = 1");
  for (const Caso& caso : casos) {
    // The 0.4 puts the clock at 09:36. The part of a day must not change the count: from the 9th
    // to the 12th there are three days.
    SetClock(caso.hoje + 0.4);
    data::Query& t = Edita(chave);
    // InsereTitulo fills only data_vencimento, so the original due date is set here, in the row
    // being edited.
    t.FieldByName("DATA_VENCIMENTO_ORIGINAL").SetValue(Variant::FromDate(EncodeDate(2024, 3, 9)));
    EXPECT_DOUBLE_EQ(Lista().Detalhe()->ValorLiquidoCalculado(), caso.esperado);
    // Leaves the edit without storing it, so the next round loads the row as it was inserted.
    t.Cancel();
  }
}

// The two kinds of discount are 10 until tomorrow, and 2 for each day of advance, which is 2 x 3 =
// 6 with the due date three days ahead. Without an abatement both apply and leave 84; with the
// abatement of 5 the daily one is dropped and 85 remains.
TEST_F(TituloPagarDetalheTest, WithAnAbatementOnlyOneDiscountApplies) {
  const double chave = InsereTitulo("D", Hoje(3),
                                    "data_vencimento_original = " + Hoje(3) + ", desconto = 10, data_desconto = " +
                                        Hoje(1) + ", tipo_desconto = 'V', desconto_diario = 2");
  data::Query& t = Edita(chave);
  TF_Titulo_Pagar_Detalhe& d = *Lista().Detalhe();
  t.FieldByName("ABATIMENTO").SetValue(Variant(5.0));
  EXPECT_DOUBLE_EQ(d.ValorLiquidoCalculado(), 100 - 5 - 10);
  t.FieldByName("ABATIMENTO").SetValue(Variant(0.0));
  EXPECT_DOUBLE_EQ(d.ValorLiquidoCalculado(), 100 - 10 - 6);
  t.FieldByName("DATA_BAIXA").SetValue(Variant::FromDate(DataHoje()));
  EXPECT_DOUBLE_EQ(d.ValorLiquidoCalculado(), 0);  // a settled payable
}

// The supplier's situation comes from korva_mat.situacao_fornecedor: a blocked supplier, active
// in its own row, is refused; an unblocked one is taken.
TEST_F(TituloPagarDetalheTest, ABlockedSupplierIsRefused) {
  const double chave = InsereTitulo("D", Hoje(10));
  data::Query& t = Edita(chave);
  TF_Titulo_Pagar_Detalhe& d = *Lista().Detalhe();
  db_.Execute("UPDATE korva_mat.fornecedor SET situacao_bloqueio = 'B' WHERE codigo_fornecedor = 13");
  // Field and control are both set by hand, because the exit handler is called directly and
  // nothing is typed that would carry the text from one to the other.
  t.FieldByName("CODIGO_FORNECEDOR").SetValue(Variant(13));
  d.DBEdit2->SetText("13");
  driver_.ExpectMessage("Não é possível realizar esta operação com um fornecedor bloqueado", mrOk);
  // The handler reports the refusal in a message and then raises EAbort, which stops the exit from
  // the field.
  EXPECT_THROW(d.DBEdit2Exit(d.DBEdit2), EAbort);
  db_.Execute("UPDATE korva_mat.fornecedor SET situacao_bloqueio = NULL WHERE codigo_fornecedor = 13");
  // Only the table changed between the two calls, so the handler reads the supplier's situation
  // anew at each exit. The name filled in is the proof that the supplier was taken.
  d.DBEdit2Exit(d.DBEdit2);
  EXPECT_EQ(t.FieldByName("RAZAO_SOCIAL_FORNECEDOR").AsString(), "DELTA LTDA");
}

// The last of the excluding values entered wins: the exit handler of its field clears the others.
// The payable starts with interest of 7, so the first exit has something to clear.
TEST_F(TituloPagarDetalheTest, DailyInterestAndInterestValueExcludeEachOther) {
  const double chave = InsereTitulo("D", Hoje(10), "valor_juros = 7");
  data::Query& t = Edita(chave);
  TF_Titulo_Pagar_Detalhe& d = *Lista().Detalhe();
  t.FieldByName("JUROS_MORA").SetValue(Variant(1.0));
  d.dbMoraPercExit(d.dbMoraPerc);
  // One percent of the value of 100 gives a daily interest of 1.
  EXPECT_DOUBLE_EQ(t.FieldByName("MORA_DIARIA").AsFloat(), 1.0);
  EXPECT_DOUBLE_EQ(t.FieldByName("VALOR_JUROS").AsFloat(), 0.0);
  t.FieldByName("VALOR_JUROS").SetValue(Variant(4.0));
  // Entering an interest value clears both the daily amount and the percentage it came from.
  d.DBEdit12Exit(d.DBEdit12);
  EXPECT_DOUBLE_EQ(t.FieldByName("MORA_DIARIA").AsFloat(), 0.0);
  EXPECT_DOUBLE_EQ(t.FieldByName("JUROS_MORA").AsFloat(), 0.0);
  t.FieldByName("DESCONTO").SetValue(Variant(3.0));
  t.FieldByName("DATA_DESCONTO").SetValue(Variant::FromDate(DataHoje() + 2));
  t.FieldByName("DESCONTO_DIARIO").SetValue(Variant(1.0));
  // The daily discount clears the fixed discount along with its date. The date becomes null and
  // not zero.
  d.DBEdit16Exit(d.DBEdit16);
  EXPECT_DOUBLE_EQ(t.FieldByName("DESCONTO").AsFloat(), 0.0);
  EXPECT_TRUE(t.FieldByName("DATA_DESCONTO").IsNull());
}

TEST_F(TituloPagarDetalheTest, SupplierSpeciesAndDueDateExits) {
  const double chave = InsereTitulo("D", Hoje(10));
  data::Query& t = Edita(chave);
  TF_Titulo_Pagar_Detalhe& d = *Lista().Detalhe();
  // An unknown supplier only clears the name; an inactive entity is refused.
  t.FieldByName("CODIGO_FORNECEDOR").SetValue(Variant(99));
  d.DBEdit2->SetText("99");
  // No message is queued and no exception is expected here: an unknown code lets the user leave
  // the field, with the name empty.
  d.DBEdit2Exit(d.DBEdit2);
  EXPECT_TRUE(t.FieldByName("RAZAO_SOCIAL_FORNECEDOR").IsNull());
  t.FieldByName("CODIGO_FORNECEDOR").SetValue(Variant(12));
  d.DBEdit2->SetText("12");
  driver_.ExpectMessage("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
                        mrOk);
  // Supplier 12 is active in its own row; the refusal comes from its entity 500.
  EXPECT_THROW(d.DBEdit2Exit(d.DBEdit2), EAbort);
  // BOL is not granted to JOAO.
  t.FieldByName("CODIGO_ESPECIE").SetValue(Variant("BOL"));
  d.DBEdit15->SetText("BOL");
  driver_.ExpectMessage("Espécie de título não permitida para o usuário! Por favor, verifique!", mrOk);
  EXPECT_THROW(d.DBEdit15Exit(d.DBEdit15), EAbort);
  // The refused code is also cleared, so it cannot stay in the row and be saved.
  EXPECT_TRUE(t.FieldByName("CODIGO_ESPECIE").IsNull());
  t.FieldByName("DATA_VENCIMENTO").Clear();
  driver_.ExpectMessage("Atenção! Informe a data de vencimento! ", mrOk);
  // An empty due date keeps the user in the field, as the exit is aborted.
  EXPECT_THROW(d.DBDateEdit3Exit(d.DBDateEdit3), EAbort);
}

TEST_F(TituloPagarDetalheTest, AClosedInboundInvoiceLocksTheEditorButLetsCostLinesBeChanged) {
  const double chave = InsereTitulo("M", Hoje(10));
  // Set before the opening, because the locks are applied while the editor is being shown.
  Lista().Detalhe()->v_nota_entrada_fechado = true;
  Abre(chave, [](TF_Titulo_Pagar_Detalhe& f) {
    EXPECT_TRUE(f.DBEdit7->ReadOnly);
    EXPECT_TRUE(f.DBEdit2->ReadOnly);
    EXPECT_FALSE(f.b_Fornecedor->Enabled);
    EXPECT_FALSE(f.b_adiciona->Enabled);
    EXPECT_FALSE(f.b_exclui->Enabled);
    // Of the cost-line buttons only the one to alter stays enabled; adding and deleting are
    // closed.
    EXPECT_TRUE(f.b_modifica->Enabled);
    EXPECT_FALSE(f.b_parcela->Enabled);
    EXPECT_FALSE(f.AdrockDBCalcEdit4->Enabled);
    f.B_Sair->Click();
  });
  // The next opening starts from the designed state.
  Lista().Detalhe()->v_nota_entrada_fechado = false;
  const double outro = InsereTitulo("D", Hoje(10));
  Abre(outro, [](TF_Titulo_Pagar_Detalhe& f) {
    EXPECT_FALSE(f.DBEdit7->ReadOnly);
    EXPECT_TRUE(f.b_adiciona->Enabled);
    f.B_Sair->Click();
  });
}

// The flag of the closed invoice is not set in this test: the filled sequencial_tributacao_entrada
// alone causes the lock. This case differs from the closed invoice in the remarks.
TEST_F(TituloPagarDetalheTest, APayableWithAnEntryTaxLineIsLockedLikeAClosedInvoice) {
  const double chave = InsereTitulo("M", Hoje(10), "sequencial_tributacao_entrada = 8");
  Abre(chave, [](TF_Titulo_Pagar_Detalhe& f) {
    EXPECT_TRUE(f.DBEdit7->ReadOnly);
    EXPECT_TRUE(f.edmObservacao->Enabled);  // the remarks stay editable without the closed-invoice flag
    f.B_Sair->Click();
  });
}

// Origin L disables the payable's value and supplier but leaves the remarks for electronic payment
// open. For origin O the check is that the origin itself cannot be changed.
TEST_F(TituloPagarDetalheTest, PayrollAndConversionPayablesKeepTheirOrigin) {
  const double folha = InsereTitulo("L", Hoje(10));
  Abre(folha, [](TF_Titulo_Pagar_Detalhe& f) {
    EXPECT_FALSE(f.DBEdit7->Enabled);
    EXPECT_FALSE(f.DBEdit2->Enabled);
    // Enabled and ReadOnly are checked apart, because either of them alone would prevent typing.
    EXPECT_TRUE(f.edmObservacaoPagEletronico->Enabled);
    EXPECT_FALSE(f.edmObservacaoPagEletronico->ReadOnly);
    f.B_Sair->Click();
  });
  const double conversao = InsereTitulo("O", Hoje(10));
  Abre(conversao, [](TF_Titulo_Pagar_Detalhe& f) {
    EXPECT_FALSE(f.RG_Origem->Enabled);
    f.B_Sair->Click();
  });
}

TEST_F(TituloPagarDetalheTest, ClosingWithNoDiscardsAndWithCancelStaysOpen) {
  // valor_carteira already equals the value of 100, so the remark below is the change that raises
  // the question.
  const double chave = InsereTitulo("D", Hoje(10), "valor_carteira = 100");
  Abre(chave, [this](TF_Titulo_Pagar_Detalhe& f) {
    f.MainTable->FieldByName("OBSERVACAO").SetValue(Variant("nova"));
    // Each answer is queued just before the click that uses it, since the same question is asked
    // twice with different answers.
    driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrCancel);
    f.B_Sair->Click();
    EXPECT_TRUE(f.Visible);
    driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
    f.B_Sair->Click();
    // After the answer no, nao_gravou tells the caller that the payable was not saved. The query
    // after the editor has closed confirms that the remark did not reach the table.
    EXPECT_TRUE(f.nao_gravou);
  });
  EXPECT_TRUE(db_.Scalar("SELECT observacao FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = " +
                         std::to_string(static_cast<long long>(chave)))
                  .IsNull());
}

TEST_F(TituloPagarDetalheTest, TheDistributionMustAddUpForASpeciesThatRequiresIt) {
  // The rule depends on the species, and DUP is the one InsereTitulo gives to its payables.
  db_.Execute("UPDATE korva_fin.especie_titulo SET obrigatorio_rateio_custo_pagar = 1 WHERE codigo_especie = 'DUP'");
  const double chave = InsereTitulo("D", Hoje(10));
  db_.Execute("INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, valor) "
              "VALUES (1, " + std::to_string(static_cast<long long>(chave)) + ", 60)");
  Edita(chave);
  driver_.ExpectMessage("O total do rateio custo ( 60,00 ) não confere com o \nvalor do título ( 100,00 ) !", mrOk);
  EXPECT_THROW(Lista().Detalhe()->Verifica_Rateio(), EAbort);
  db_.Execute("UPDATE korva_fin.custo_titulo_pagar SET valor = 100");
  // The sum is read from the table again, so correcting the stored line to 100 is enough. An
  // exception here would fail the test, which is why no EXPECT is needed.
  Lista().Detalhe()->Verifica_Rateio();
}

// The argument chooses the operation, as the messages show: 0 is to add and 2 is to delete. The
// payable is approved from the start, but that counts only once the approval of payments is turned
// on in config_korva; until then the right to delete is enough.
TEST_F(TituloPagarDetalheTest, ChangingTheDistributionNeedsTheRight) {
  const double chave = InsereTitulo("D", Hoje(10), "situacao_aprovacao = 'A'");
  Edita(chave);
  TF_Titulo_Pagar_Detalhe& d = *Lista().Detalhe();
  driver_.ExpectMessage("Usuário não possui permissão para adicionar a Distribuição Financeira !", mrOk);
  EXPECT_FALSE(d.PermiteAlterarDistribuicao(0));
  // Grants the right to delete but not the one to alter, so the refusal at the end is due to the
  // approved payable and not to a lacking right to delete.
  db_.Execute("UPDATE korva_rh.funcionario SET permite_excluir_distrib_fin = 1, alterar_distribuicao = 0");
  EXPECT_TRUE(d.PermiteAlterarDistribuicao(2));  // approval of payments is off
  db_.Execute("UPDATE korva.config_korva SET aprovacao_pagamento = 1");
  driver_.ExpectMessage(
      "Usuário não possui permissão para excluir a Distribuição Financeira de Títulos Aprovados ou Vistados !", mrOk);
  EXPECT_FALSE(d.PermiteAlterarDistribuicao(2));
}

// The check receives the data set it examines as a parameter, so an in-memory row with the needed
// fields takes the place of the modality query. The payable still has to be in edit, because the
// value of the row is compared with its net value.
TEST_F(TituloPagarDetalheTest, PixAndDocumentChecksOfAModalityRow) {
  const double chave = InsereTitulo("D", Hoje(10));
  Edita(chave);
  TF_Titulo_Pagar_Detalhe& d = *Lista().Detalhe();
  data::MemoryDataSet linha;
  for (const char* campo : {"CODIGO_BANCO_MODALIDADE", "MODALIDADE_PAGAMENTO", "TIPO_CHAVE", "CHAVE_PIX",
                            "FINALIDADE_DOC", "TIPO_CONTA", "PIX_QRCODE", "RAZAO_SOCIAL_FAVORECIDO",
                            "CNPJ_CPF_FAVORECIDO", "TIPO_PESSOA_FAVORECIDO", "CODIGO_BANCO_FORNECEDOR",
                            "CONTA_CORRENTE_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                            "DIGITO_CONTA_FORNECEDOR", "CODIGO_BARRA_BOLETO", "CODIGO_BANCO"})
    linha.AddField(campo, data::ftString, 60);
  linha.AddField("VALOR", data::ftFloat);
  linha.AddField("VALOR_DOCUMENTO", data::ftFloat);
  linha.CreateDataSet();
  // Each case breaks one rule and respects the others: an e-mail without @, a document of 12
  // digits where 11 or 14 are accepted, and a row without an account type.
  struct Caso {
    const char* banco;
    const char* tipo;
    const char* chavePix;
    const char* conta;
    const char* mensagem;
  } casos[] = {
      {"237", "02", "semarroba", "01", "O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar."},
      {"237", "03", "123456789012", "01", "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar."},
      {"237", "01", "11999990000", "",
       "Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade "
       "45.\r\nFavor Verificar!"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.mensagem);
    linha.Append();
    linha.FieldByName("CODIGO_BANCO_MODALIDADE").SetValue(Variant(caso.banco));
    linha.FieldByName("MODALIDADE_PAGAMENTO").SetValue(Variant("45"));
    linha.FieldByName("TIPO_CHAVE").SetValue(Variant(caso.tipo));
    linha.FieldByName("CHAVE_PIX").SetValue(Variant(caso.chavePix));
    linha.FieldByName("FINALIDADE_DOC").SetValue(Variant("01"));
    // An empty text leaves the field null, as it is in a row where the user chose nothing.
    if (*caso.conta != 0) linha.FieldByName("TIPO_CONTA").SetValue(Variant(caso.conta));
    driver_.ExpectMessage(caso.mensagem, mrOk);
    EXPECT_THROW(d.Q_Titulo_ModalidadeBeforePost(linha), EAbort);
    // Discards the refused row, so the next case starts with empty fields.
    linha.Cancel();
  }
  // An Itaú row passes without an account type; its value may not exceed the payable's.
  linha.Append();
  linha.FieldByName("CODIGO_BANCO_MODALIDADE").SetValue(Variant("341"));
  linha.FieldByName("MODALIDADE_PAGAMENTO").SetValue(Variant("45"));
  linha.FieldByName("TIPO_CHAVE").SetValue(Variant("01"));
  linha.FieldByName("CHAVE_PIX").SetValue(Variant("11999990000"));
  linha.FieldByName("FINALIDADE_DOC").SetValue(Variant("01"));
  linha.FieldByName("VALOR").SetValue(Variant(100.0));
  // The limit is the net value of the payable in edit. Exactly 100,00 passes and one cent more is
  // refused.
  Lista().Q_TituloPagar.FieldByName("VALOR_LIQUIDO").SetValue(Variant(100.0));
  d.Q_Titulo_ModalidadeBeforePost(linha);
  linha.FieldByName("VALOR").SetValue(Variant(100.01));
  driver_.ExpectMessage("O valor a pagar não pode ser maior que o valor do título!", mrOk);
  EXPECT_THROW(d.Q_Titulo_ModalidadeBeforePost(linha), EAbort);
  // Bradesco modality 31: an account with a hyphen is refused, a plain one gets its digits.
  linha.FieldByName("VALOR").SetValue(Variant(10.0));
  linha.FieldByName("CODIGO_BANCO_MODALIDADE").SetValue(Variant("237"));
  linha.FieldByName("MODALIDADE_PAGAMENTO").SetValue(Variant("31"));
  linha.FieldByName("CODIGO_BANCO_FORNECEDOR").SetValue(Variant("237"));
  linha.FieldByName("CODIGO_AGENCIA_FORNECEDOR").SetValue(Variant("1234"));
  linha.FieldByName("CONTA_CORRENTE_FORNECEDOR").SetValue(Variant("1234-5"));
  driver_.ExpectMessage(
      "Atenção! A Conta Corrente informada(1234-5) possui caracteres especiais. Verifique o cadastro de Entidades!",
      mrOk);
  EXPECT_THROW(d.Q_Titulo_ModalidadeBeforePost(linha), EAbort);
  linha.FieldByName("CONTA_CORRENTE_FORNECEDOR").SetValue(Variant("12345"));
  d.Q_Titulo_ModalidadeBeforePost(linha);
  // The expected digit comes from the shared function and is not a literal: this line checks that
  // the digit of the account reaches the field, not the arithmetic behind it.
  EXPECT_EQ(linha.FieldByName("DIGITO_CONTA_FORNECEDOR").AsString(), DigitoModulo11Peso7("12345"));
}

// An advance of 100 with a cost line: 30 set against an invoice's due-date line and 20 used to
// pay another payable leave 50; a refused advance counts only the payments that used it.
TEST_F(TituloPagarDetalheTest, AnAdvanceShowsWhatWasSetAgainstItOnTheCompensationPage) {
  db_.Execute("INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo) VALUES (300, 'ADIANTAMENTOS', 1)");
  // Origin A makes the payable an advance. That is what turns the page "Nota Entrada" into
  // "Compensação" and shows the totals panel.
  const double adiantamento = InsereTitulo("A", Hoje(10));
  const double pago = InsereTitulo("M", Hoje(5), "data_baixa = " + Hoje(-1));
  const std::string a = std::to_string(static_cast<long long>(adiantamento));
  db_.Execute("INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, "
              "codigo_empenho, codigo_objeto_custo, valor) VALUES (1, " + a + ", 300, 7, 100)");
  db_.Execute("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, "
              "valor_total) VALUES (40, 1, 4001, 80)");
  db_.Execute("INSERT INTO korva_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, valor_pago) "
              "VALUES (40, " + a + ", 30)");
  db_.Execute("INSERT INTO korva_fin.pagamento_tit_com_adiantamento (id_pagamento_tit_com_adiant, "
              "sequencial_titulo_pagar, sequencial_titulo_adiant, codigo_fornecedor, valor_pago) VALUES (1, " +
              std::to_string(static_cast<long long>(pago)) + ", " + a + ", 10, 20)");
  Abre(adiantamento, [](TF_Titulo_Pagar_Detalhe& f) {
    EXPECT_EQ(f.TabSheet6->Caption, "Compensação");
    EXPECT_TRUE(f.TabSheet6->TabVisible);
    EXPECT_TRUE(f.Panel_Total->Visible);
    EXPECT_EQ(f.Label_ValorTitulo->Caption, "Valor Título: 100,00");
    // 30 from the due-date line of invoice 40 plus 20 from the payment made with the advance. The
    // balance is 100 - 50, and its caption has no decimals, unlike the three before it.
    EXPECT_EQ(f.Label_Compensado->Caption, "Compensado: 50,00");
    EXPECT_EQ(f.Label_Ressarcido->Caption, "Ressarcido: 0,00");
    EXPECT_EQ(f.Label_Saldo->Caption, "Saldo: 50");
    EXPECT_TRUE(f.GroupBox_TipoBaixa->Visible);
    ASSERT_EQ(f.DBGrid_TipoBaixa->RowCount(), 1);
    // The grid lists payables paid with the advance, so its footer has the 20 and not the 30 of
    // the invoice.
    EXPECT_EQ(f.DBGrid_TipoBaixa->FooterSummaryText(f.DBGrid_TipoBaixa->ColumnByFieldName("VALOR_PAGO")), "20,00");
    // The invoice of its due-date line: paid 30 of it, all of it advanced.
    ASSERT_EQ(f.DBGrid_NotaEntrada->RowCount(), 1);
    EXPECT_EQ(f.Q_NotaEntrada.FieldByName("ADIANTAMENTO").DisplayText(), "30,00");
    f.B_Sair->Click();
  });
  // Changes the table and not the open query. Abre searches again, so the second opening reads the
  // new state.
  db_.Execute("UPDATE korva_fin.titulo_pagar SET situacao_aprovacao = 'R' WHERE sequencial_titulo_pagar = " + a);
  Abre(adiantamento, [](TF_Titulo_Pagar_Detalhe& f) {
    // The 30 of the invoice no longer counts, which leaves 20 compensated and 100 - 20 = 80 as the
    // balance.
    EXPECT_EQ(f.Label_Compensado->Caption, "Compensado: 20,00");
    EXPECT_EQ(f.Label_Saldo->Caption, "Saldo: 80");
    f.B_Sair->Click();
  });
}

// The "Nota Entrada" page of an ordinary payable: the invoices of its due-date lines with what the
// payable paid of each and their purchase orders, the paid sum in the footer; " &Anexos" only with
// an invoice. A payable that pays a cattle settlement shows the settlement's invoices instead.
TEST_F(TituloPagarDetalheTest, TheInboundInvoicePageListsTheInvoicesBehindThePayable) {
  const double chave = InsereTitulo("M", Hoje(10));
  const std::string c = std::to_string(static_cast<long long>(chave));
  // The first opening, before any invoice exists, shows the page empty and the attachments button
  // disabled.
  Abre(chave, [](TF_Titulo_Pagar_Detalhe& f) {
    EXPECT_EQ(f.TabSheet6->Caption, "Nota Entrada");
    EXPECT_FALSE(f.Panel_Total->Visible);
    EXPECT_FALSE(f.GroupBox_TipoBaixa->Visible);
    EXPECT_EQ(f.DBGrid_NotaEntrada->RowCount(), 0);
    EXPECT_FALSE(f.b_AnexosNota->Enabled);
    f.B_Sair->Click();
  });
  db_.Execute("INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao) VALUES (5, 'COMPRAS')");
  // The elements of the braced list must have one type for the loop to compile, so the plain
  // literals are wrapped in std::string to match the concatenated ones.
  for (const std::string& sql : {
           std::string("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, "
                       "especie, serie, sequencial_categoria_entrada, valor_total) VALUES (41, 1, 4101, 'NFe', '1', 5, 1000)"),
           std::string("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, "
                       "sequencial_categoria_entrada, valor_total) VALUES (42, 1, 4201, 5, 500)"),
           "INSERT INTO korva_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, valor_pago) "
           "VALUES (41, " + c + ", 600)",
           "INSERT INTO korva_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, valor_pago) "
           "VALUES (42, " + c + ", 250.5)",
           std::string("INSERT INTO korva_mat.ordem_compra_entregue (sequencial_ordem_compra_entregue, "
                       "sequencial_nota_entrada, sequencial_ordem_compra) VALUES (1, 41, 9002)"),
           std::string("INSERT INTO korva_mat.ordem_compra_entregue (sequencial_ordem_compra_entregue, "
                       "sequencial_nota_entrada, sequencial_ordem_compra) VALUES (2, 41, 9001)"),
       })
    db_.Execute(sql);
  Abre(chave, [](TF_Titulo_Pagar_Detalhe& f) {
    TGridView& grade = *f.DBGrid_NotaEntrada;
    ASSERT_EQ(grade.RowCount(), 2);
    EXPECT_TRUE(f.b_AnexosNota->Enabled);
    // 600 + 250,50: the amounts this payable paid, not the totals of 1000 and 500 of the invoices.
    EXPECT_EQ(grade.FooterSummaryText(grade.ColumnByFieldName("VALOR_PAGO")), "850,50");
    ASSERT_TRUE(f.Q_NotaEntrada.Locate("NOTA_ENTRADA", Variant(4101)));
    EXPECT_EQ(f.Q_NotaEntrada.FieldByName("DESC_CATEGORIA").AsString(), "5 - COMPRAS");
    EXPECT_EQ(f.Q_NotaEntrada.FieldByName("VALOR_TOTAL").DisplayText(), "1.000,00");
    EXPECT_EQ(f.Q_NotaEntrada.FieldByName("VALOR_PAGO").DisplayText(), "600,00");
    EXPECT_EQ(f.Q_NotaEntrada.FieldByName("ADIANTAMENTO").DisplayText(), "0,00");
    // The orders were inserted as 9002 and then 9001, so the text shows that they are sorted and
    // joined into one field, without repeating the invoice row.
    EXPECT_EQ(f.Q_NotaEntrada.FieldByName("ORDEM_COMPRA").AsString(), "9001, 9002");
    f.B_Sair->Click();
  });
  // Paying a settlement of two invoices with an advance of 40: its invoices replace the due dates'.
  for (const std::string& sql : {
           std::string("INSERT INTO korva_pec.acerto (sequencial_acerto, id_ordem_compra_gado, data_acerto, "
                       "valor_adiantamento) VALUES (8, 77, TO_DATE('10/03/2024', 'DD/MM/YYYY'), 40)"),
           std::string("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, "
                       "valor_total) VALUES (43, 1, 4301, 300)"),
           std::string("INSERT INTO korva_pec.acerto_nota_fiscal (sequencial_acerto, sequencial_nota_entrada) VALUES (8, 42)"),
           std::string("INSERT INTO korva_pec.acerto_nota_fiscal (sequencial_acerto, sequencial_nota_entrada) VALUES (8, 43)"),
           "INSERT INTO korva_pec.acerto_forma_pagamento (sequencial_acerto, sequencial_titulo_pagar) VALUES (8, " + c + ")",
       })
    db_.Execute(sql);
  Abre(chave, [](TF_Titulo_Pagar_Detalhe& f) {
    TGridView& grade = *f.DBGrid_NotaEntrada;
    ASSERT_EQ(grade.RowCount(), 2);
    // 500 + 300: for a settlement the paid column holds the total of each invoice, and the 250,50
    // stored for invoice 42 is not used.
    EXPECT_EQ(grade.FooterSummaryText(grade.ColumnByFieldName("VALOR_PAGO")), "800,00");
    for (f.Q_NotaEntrada.First(); !f.Q_NotaEntrada.Eof(); f.Q_NotaEntrada.Next()) {
      // The advance of the settlement is repeated in full on each of its invoices and not divided
      // among them.
      EXPECT_EQ(f.Q_NotaEntrada.FieldByName("ADIANTAMENTO").DisplayText(), "40,00");
      // In place of purchase orders stand the cattle order and the date of the settlement.
      EXPECT_EQ(f.Q_NotaEntrada.FieldByName("ORDEM_COMPRA").AsString(), "77 - 10/03/2024");
    }
    f.B_Sair->Click();
  });
}

TEST_F(TituloPagarDetalheTest, TheCancelledSettlementsShowNewestFirst) {
  const double chave = InsereTitulo("D", Hoje(10));
  const std::string c = std::to_string(static_cast<long long>(chave));
  for (const std::string& sql : {
           "INSERT INTO korva_fin.historico_cancelamento_liquida (id_historico_cancelamento_liq, tipo, id_documento, "
           "data, valor, usuario, data_criacao) VALUES (1, 'P', " + c + ", " + Hoje(-5) + ", 1234.5, 'ANA', " + Hoje(-4) + ")",
           "INSERT INTO korva_fin.historico_cancelamento_liquida (id_historico_cancelamento_liq, tipo, id_documento, "
           "data, valor, usuario, data_criacao) VALUES (2, 'P', " + c + ", " + Hoje(-3) + ", 100, 'JOAO', " + Hoje(-2) + ")",
           // A receivable's cancellation with the same key is not the payable's.
           "INSERT INTO korva_fin.historico_cancelamento_liquida (id_historico_cancelamento_liq, tipo, id_documento, "
           "data, valor, usuario, data_criacao) VALUES (3, 'R', " + c + ", " + Hoje(-3) + ", 7, 'JOAO', " + Hoje(-1) + ")",
       })
    db_.Execute(sql);
  Abre(chave, [](TF_Titulo_Pagar_Detalhe& f) {
    data::Query& h = f.Q_HistoricoCancelamento;
    ASSERT_TRUE(h.Active());
    // The row of type R is the newest of the three, so if it were not left out it would both raise
    // the count and come first.
    ASSERT_EQ(h.RecordCount(), 2);
    h.First();
    // JOAO's cancellation was recorded two days ago and ANA's four days ago, the reverse of their
    // keys.
    EXPECT_EQ(h.FieldByName("USUARIO").AsString(), "JOAO");
    h.Next();
    EXPECT_EQ(h.FieldByName("USUARIO").AsString(), "ANA");
    EXPECT_EQ(h.FieldByName("VALOR").DisplayText(), "1.234,50");
    f.B_Sair->Click();
  });
}

// The counter returned is that of the next instalment: "1234-1" gives 2. A number without a
// separator is itself the counter, so "1234" gives 1235 and no prefix. After a separator, text
// that is not a number starts the count at 1, while nothing at all gives 2.
TEST(NumeroParcelaTest, TheSourceNumberGivesPrefixCounterAndSuffix) {
  struct Caso {
    const char* numero;
    const char* prefixo;
    int contador;
    const char* sufixo;
  } casos[] = {
      {"1234-1", "1234", 2, ""}, {"1234/2", "1234", 3, ""}, {"1234-1/3", "1234", 2, "3"},
      {"1234", "", 1235, ""},    {"ABC-X", "ABC", 1, ""},   {"ABC-", "ABC", 2, ""},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.numero);
    const finance::NumeroParcela partes = finance::DivideNumeroTitulo(caso.numero);
    EXPECT_EQ(partes.prefixo, caso.prefixo);
    EXPECT_EQ(partes.parcela, caso.contador);
    EXPECT_EQ(partes.sufixo, caso.sufixo);
  }
}

// The valid numbers are refused as soon as the last digit changes. For 529.982.247 the weighted
// sums 295 and 347 leave 9 and 6 when divided by 11, which gives the digits 2 and 5. The masks are
// accepted as typed.
TEST(DocumentoFavorecidoTest, CnpjAndCpfCheckDigits) {
  EXPECT_TRUE(CNPJDigitosValidos("11.222.333/0001-81"));
  EXPECT_FALSE(CNPJDigitosValidos("11.222.333/0001-82"));
  // All zeros, like the repeated ones of the CPF below, satisfy the arithmetic of the check
  // digits, so these numbers need a refusal of their own.
  EXPECT_FALSE(CNPJDigitosValidos("00.000.000/0000-00"));
  EXPECT_TRUE(CPFDigitosValidos("529.982.247-25"));
  EXPECT_FALSE(CPFDigitosValidos("529.982.247-24"));
  EXPECT_FALSE(CPFDigitosValidos("111.111.111-11"));
}

}  // namespace
}  // namespace korva::test
