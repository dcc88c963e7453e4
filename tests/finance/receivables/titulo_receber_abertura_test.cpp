// The receivable detail's opening and closing: the fields each situation locks (new, invoiced,
// forecast, other origins by the user's right), the collection-parameters block, the card-payment
// lock and the boleto buttons of the "Boleto" tab with their checks, the Serasa/PEFIN tab, and
// saving and leaving while the goods-return wizard owns the transaction.
#include <gtest/gtest.h>

#include "finance/receivables/f_titulo_receber_novo_detalhe_boleto_complementar.h"

#include "finance/receivables/f_titulo_receber_novo_detalhe_boleto.h"
#include "finance/receivables/telas_abertas.h"
#include "frame/notify/f_notify.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/data/database.h"
#include "platform/os/shell.h"
#include "tests/finance/receivables/receivables_fixture.h"

namespace korva::test {
namespace {

using finance::TF_Titulo_Receber_Novo;
using finance::TF_Titulo_Receber_Novo_Detalhe;

// Drives the detail through the list's own buttons, so opening and closing take the same path as
// for a user. Abre closes the form after its steps, while the steps given to Novo must save or
// leave on their own.
class AberturaTituloTest : public ReceivablesTest {
 protected:
  // Two collection species that differ in kind. The tests use 1 as the one that allows boletos and
  // 2 as the portfolio one that does not.
  AberturaTituloTest() {
    db_.Execute("INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, tipo) VALUES (1, 'CO')");
    db_.Execute("INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, tipo) VALUES (2, 'CA')");
  }
  // Telas() is shared by the whole process, so what a test sets there is cleared before the next
  // one. The base class frees the list after this.
  ~AberturaTituloTest() override { finance::Telas() = {}; }

  // Opens stored receivable `chave` in the detail and runs `passos` there.
  void Abre(double chave, const std::function<void(TF_Titulo_Receber_Novo_Detalhe&)>& passos) {
    TF_Titulo_Receber_Novo& lista = Lista();
    // Loads the one receivable into the list first, because the click on B_Altera below opens the
    // row on which the list stands.
    lista.AbreTitulos(0, chave, true, true, true);
    driver_.OnShowModal<TF_Titulo_Receber_Novo_Detalhe>([passos](TF_Titulo_Receber_Novo_Detalhe& f) {
      passos(f);
      // Discards whatever the steps changed, so that leaving the form brings up no question about
      // saving. Tests that use Abre therefore store nothing through the detail's own record.
      f.MainTable->Cancel();
      f.B_Sair->Click();
    });
    lista.B_Altera->Click();
  }
  // A new receivable in the empty list, with what every post check needs, in the detail.
  void Novo(const std::function<void(TF_Titulo_Receber_Novo_Detalhe&, data::Query&)>& passos) {
    TF_Titulo_Receber_Novo& lista = Lista();
    // No stored receivable has the key -1, so the list opens without rows and the new one is its
    // first.
    lista.AbreTitulos(0, -1, true, true, true);
    driver_.OnShowModal<TF_Titulo_Receber_Novo_Detalhe>([passos](TF_Titulo_Receber_Novo_Detalhe& f) {
      data::Query& q = *f.MainTable;
      // The values satisfy the checks made on saving, with customer 100 active and empenho 10 from
      // the revenue group. A test can save as it is or change a field through the query it
      // receives.
      q.FieldByName("CODIGO_CLIENTE").SetAsInteger(100);
      q.FieldByName("CODIGO_EMPENHO").SetAsInteger(10);
      q.FieldByName("CODIGO_ESPECIE").SetAsString("DUP");
      q.FieldByName("VALOR").SetAsFloat(80);
      q.FieldByName("DATA_VENCIMENTO").SetAsDateTime(DataHoje() + 10);
      passos(f, q);
    });
    lista.B_Novo->Click();
  }
  // For counts and whole-number keys; a column with decimals would not be compared exactly through
  // it.
  long long Conta(const std::string& sql) { return db_.Scalar(sql).AsInteger(); }
  // The user clicks the tab of `aba`.
  static void Aba(TF_Titulo_Receber_Novo_Detalhe& f, TTabSheet* aba) {
    // Setting the active page from code does not raise the change event, so the handler is called
    // by hand. Without it the tab's buttons would keep the state they had at opening.
    f.PageControl1->SetActivePage(aba);
    f.PageControl1Change(f.PageControl1);
  }
};

TEST_F(AberturaTituloTest, EachSituationLocksItsTitleFields) {
  // With data replication on, the company field is locked for each stored receivable in the table,
  // whatever its origin or the user's right.
  db_.Execute("UPDATE korva.config_korva SET utiliza_replicacao_dados = 1");
  // One row per situation, giving the origin, the user's right and which fields stay writable. The
  // forecast row has the right set to '0' and still allows number and value, so that right does
  // not govern forecasts.
  struct Caso {
    const char* nome;
    const char* extra;
    const char* direito;
    bool numero, cliente, valor, banco, empresa;
  } casos[] = {
      // writable:                                  number customer value  bank   company
      {"invoiced", "origem = 'F'", "1", false, false, false, true, false},
      {"monthly fee", "origem = 'M'", "1", false, false, false, true, false},
      {"forecast", "origem = 'P'", "0", true, false, true, true, false},
      {"miscellaneous with the right", "origem = 'D'", "1", true, true, true, true, false},
      {"miscellaneous without it", "origem = 'D'", "0", false, false, false, true, false},
  };
  for (const Caso& caso : casos) {
    db_.Execute(std::string("UPDATE korva_rh.funcionario SET alterar_titulo = '") + caso.direito + "'");
    // Each case has the same approval state 'P', so the differences between rows come from the
    // origin and the right alone.
    const double chave = InsereTitulo(Hoje(30), std::string("situacao_aprovacao = 'P', ") + caso.extra);
    Abre(chave, [&](TF_Titulo_Receber_Novo_Detalhe& f) {
      EXPECT_EQ(!f.DBEditNumero->ReadOnly, caso.numero) << caso.nome;
      EXPECT_EQ(!f.DBEditCliente->ReadOnly, caso.cliente) << caso.nome;
      EXPECT_EQ(f.B_PesquisaCliente->Enabled, caso.cliente) << caso.nome;
      EXPECT_EQ(!f.DBEditValor->ReadOnly, caso.valor) << caso.nome;
      // The due date shares the number's column of the table, as the two are locked and released
      // together.
      EXPECT_EQ(!f.DBEditVencimento->ReadOnly, caso.numero) << caso.nome;
      EXPECT_EQ(!f.DBEditBanco->ReadOnly, caso.banco) << caso.nome;
      EXPECT_EQ(!f.DBEditEmpresa->ReadOnly, caso.empresa) << caso.nome;  // data replication locks it
      // The colour has to follow the lock, so that a read-only number field also looks read-only.
      EXPECT_EQ(f.DBEditNumero->Color, caso.numero ? clWindow : clBtnFace) << caso.nome;
    });
  }
  // The same form opened for a new receivable gives every title field back.
  Novo([](TF_Titulo_Receber_Novo_Detalhe& f, data::Query& q) {
    // The last case in the table left these fields read-only on the same form. Opening a new
    // receivable must undo that, including the company, which replication locks on stored ones.
    for (TDBEdit* campo : {f.DBEditNumero, f.DBEditCliente, f.DBEditValor, f.DBEditVencimento, f.DBEditEmpresa})
      EXPECT_FALSE(campo->ReadOnly) << campo->Name();
    EXPECT_TRUE(f.B_PesquisaCliente->Enabled);
    // The record is cancelled before leaving, because Novo does not close the form and unsaved
    // data would otherwise raise a question.
    q.Cancel();
    f.B_Sair->Click();
  });
}

TEST_F(AberturaTituloTest, AReceivableTypedWhereNoApprovalIsNeededReopensWithItsTitleFieldsEditable) {
  // The company does not require approval of manual receivables: the one typed here is stored
  // without an approval state, which is edition, as a pending one.
  db_.Execute("UPDATE korva_fin.parametros SET obrig_aprov_receber_manuais = 0");
  // Gives the user the right to change titles, so a locked field here could come only from the
  // approval state.
  db_.Execute("UPDATE korva_rh.funcionario SET alterar_titulo = '1'");
  Novo([](TF_Titulo_Receber_Novo_Detalhe& f, data::Query&) { f.B_Grava->Click(); });
  // The table holds just the receivable saved above, so the highest key is its key.
  const double chave = db_.Scalar("SELECT MAX(sequencial_titulo_receber) FROM korva_fin.titulo_receber").AsDouble();
  // Confirms the starting condition of the test. If a state were stored, the reopening below would
  // prove something else.
  ASSERT_TRUE(db_.Scalar("SELECT situacao_aprovacao FROM korva_fin.titulo_receber").IsNullOrEmpty());
  Abre(chave, [](TF_Titulo_Receber_Novo_Detalhe& f) {
    for (TDBEdit* campo : {f.DBEditNumero, f.DBEditCliente, f.DBEditValor, f.DBEditVencimento})
      EXPECT_FALSE(campo->ReadOnly) << campo->Name();
    EXPECT_FALSE(f.B_EnviarAprovacao->Visible);
  });
}

TEST_F(AberturaTituloTest, TheOpeningShowsWhatTheConfigurationAndTheRowAskFor) {
  db_.Execute("INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (2, 'DOLAR', 'US$')");
  // One receivable sets up two conditions: currency 2 is not the national one, which shows the
  // day's rate, and a load-list key locks origin, customer and companies.
  const double dolar = InsereTitulo(Hoje(30), "codigo_indice = 2, sequencial_romaneio = 12");
  Abre(dolar, [](TF_Titulo_Receber_Novo_Detalhe& f) {
    EXPECT_TRUE(f.LabelCotacaoDia->Visible);
    EXPECT_FALSE(f.TabSheet7->TabVisible);   // no profit-and-loss control
    EXPECT_FALSE(f.TabSheet3->TabVisible);   // not a cooperative
    EXPECT_FALSE(f.DBEditNumeroConta->Visible);
    EXPECT_FALSE(f.DBEditEmitente->Enabled);  // no emitters in use
    // From a load list: origin, customer and companies stay.
    EXPECT_FALSE(f.RG_Origem->Enabled);
    EXPECT_FALSE(f.DBEditCliente->Enabled);
    EXPECT_FALSE(f.DBEditEmpresa->Enabled);
    // Whatever tab was used before, the detail opens on the first one.
    EXPECT_EQ(f.PageControl1->ActivePage(), f.TabSheet1);
  });
  // Changed after the detail has been opened once, so the second opening must read the
  // configuration again and not keep what it showed the first time.
  db_.Execute("UPDATE korva.config_korva SET controla_lucro_perda = 1, codigo_cooperativa = 3, "
              "conta_corrente_titulo_receber = 1, utiliza_emitente_titulo = 1");
  // In the national currency and without a load list, so the rate label has to disappear again.
  const double real = InsereTitulo(Hoje(30));
  Abre(real, [](TF_Titulo_Receber_Novo_Detalhe& f) {
    EXPECT_FALSE(f.LabelCotacaoDia->Visible);
    EXPECT_TRUE(f.TabSheet7->TabVisible);
    EXPECT_TRUE(f.TabSheet3->TabVisible);
    EXPECT_TRUE(f.DBEditNumeroConta->Visible);
    EXPECT_TRUE(f.DBEditEmitente->Enabled);
  });
}

// Several items of the origin group depend on their position. With the academic module
// "Mensalidades" takes index 5 and moves "Conversão" to 6; without it "Conversão" is at 5 and
// "Mensalidades" is not found, which gives -1.
TEST_F(AberturaTituloTest, AcademicTenantsOfferMonthlyFeesBeforeConversion) {
  struct Caso {
    int academico;
    int itens;
    int conversao;
  } casos[] = {{1, 7, 6}, {0, 6, 5}};
  for (const Caso& caso : casos) {
    // The form is dropped on each pass so that the next call of Lista() builds one under the new
    // setting. The items are then read without showing the detail.
    lista_.reset();
    db_.Execute("UPDATE korva.config_korva SET utiliza_academico = " + std::to_string(caso.academico));
    TDBRadioGroup* origem = Lista().Detalhe()->RG_Origem;
    EXPECT_EQ(origem->Items.Count(), caso.itens);
    EXPECT_EQ(origem->Items.IndexOf("Conversão"), caso.conversao);
    EXPECT_EQ(origem->Items.IndexOf("Mensalidades"), caso.academico == 1 ? 5 : -1);
  }
}

TEST_F(AberturaTituloTest, AnIntegratedInvoicedReceivableKeepsItsCollectionDataEditable) {
  db_.Execute("UPDATE korva_rh.funcionario SET alterar_titulo = '1'");
  db_.Execute("UPDATE korva_fin.parametros SET codigo_especie_cobranca = 0");
  // Besides the invoiced origin, the row carries an integration date and a source record number.
  // This is what separates it from the plain invoiced receivable tested afterwards.
  const double integrado =
      InsereTitulo(Hoje(30), "origem = 'F', data_integracao = SYSDATE, numero_recno_dataflex = '991'");
  Abre(integrado, [](TF_Titulo_Receber_Novo_Detalhe& f) {
    // The right to change titles is granted in both halves. On the integrated title it opens
    // customer, representative and collection data, while number, empenho, value and due date stay
    // locked.
    for (TDBEdit* livre : {f.DBEditCliente, f.DBEditRepresentante, f.DBEditEspecieCobranca, f.DBEditMoraDiaria})
      EXPECT_FALSE(livre->ReadOnly) << livre->Name();
    for (TDBEdit* preso : {f.DBEditNumero, f.DBEditEmpenho, f.DBEditValor, f.DBEditVencimento})
      EXPECT_TRUE(preso->ReadOnly) << preso->Name();
    EXPECT_TRUE(f.B_PesquisaEspecieCobranca->Enabled);
    EXPECT_FALSE(f.B_PesquisaEmpenho->Enabled);
  });
  // Not integrated: its collection data stays locked too.
  const double faturado = InsereTitulo(Hoje(30), "origem = 'F'");
  // The same origin and the same right but no integration data: the fields that were open above
  // are locked again.
  Abre(faturado, [](TF_Titulo_Receber_Novo_Detalhe& f) {
    EXPECT_TRUE(f.DBEditCliente->ReadOnly);
    EXPECT_TRUE(f.DBEditEspecieCobranca->ReadOnly);
    EXPECT_TRUE(f.DBEditMoraDiaria->ReadOnly);
  });
}

TEST_F(AberturaTituloTest, SavingWithoutObservationsLeavesNoObservationRow) {
  // A cooperative code makes the observations tab visible. The test needs it shown, because that
  // is where an empty observation row could be created on saving.
  db_.Execute("UPDATE korva.config_korva SET codigo_cooperativa = 3");
  Novo([](TF_Titulo_Receber_Novo_Detalhe& f, data::Query&) {
    EXPECT_TRUE(f.TabSheet3->TabVisible);
    f.B_Grava->Click();
  });
  // The first count proves that the save went through, so the zero observations cannot come from a
  // save that was refused.
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM korva_fin.titulo_receber"), 1);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM korva_fin.titulo_receber_observacao"), 0);
}

TEST_F(AberturaTituloTest, TheCollectionParametersConsultBlocksEverythingButLeaving) {
  const double chave = InsereTitulo(Hoje(30), "id_especie_cobranca = 1");
  // The flag belongs to the list and is set before the detail opens. Abre works on the same list
  // instance, so the flag is still on when B_Altera is clicked.
  Lista().ConsultaParametrosCobranca = true;
  Abre(chave, [](TF_Titulo_Receber_Novo_Detalhe& f) {
    for (TControl* controle : std::initializer_list<TControl*>{f.DBEditValor, f.DBEditCliente, f.DBEditEmpresaLocal,
                                                               f.B_PesquisaCliente, f.B_GerarParcelas, f.btnEnvia,
                                                               f.btnNovoBoleto, f.btnComplementar})
      EXPECT_FALSE(controle->Enabled) << controle->Name();
    EXPECT_TRUE(f.B_Sair->Enabled);
    // A tab change keeps the block.
    Aba(f, f.TabBoleto);
    // Changing to the boleto tab works out its buttons again, and species 1 would normally enable
    // them. The consult mode must win over that, and the exit button must stay usable.
    EXPECT_FALSE(f.btnSubstituirBoleto->Enabled);
    EXPECT_TRUE(f.B_Sair->Enabled);
  });
}

// Species 2 disables the buttons for a miscellaneous title but not for an invoiced one, so the
// origin can allow what the species alone refuses.
TEST_F(AberturaTituloTest, TheBoletoButtonsFollowTheSpeciesOriginAndCardPayment) {
  struct Caso {
    const char* nome;
    const char* extra;
    bool habilitados;
  } casos[] = {
      {"collection species", "id_especie_cobranca = 1", true},
      {"portfolio species", "id_especie_cobranca = 2", false},
      {"invoiced", "id_especie_cobranca = 2, origem = 'F'", true},
  };
  for (const Caso& caso : casos) {
    const double chave = InsereTitulo(Hoje(30), caso.extra);
    Abre(chave, [&](TF_Titulo_Receber_Novo_Detalhe& f) {
      // The tab has to be entered first, as the buttons are judged in their state after the tab
      // change.
      Aba(f, f.TabBoleto);
      for (TSpeedButton* botao : {f.btnVisualizaBoleto, f.btnEnvia, f.btnNovoBoleto, f.btnSubstituirBoleto,
                                  f.btnComplementar})
        EXPECT_EQ(botao->Enabled, caso.habilitados) << caso.nome << " " << botao->Name();
    });
  }
  // Paid by card: viewed and sent, never made again.
  const double cartao = InsereTitulo(Hoje(30), "id_especie_cobranca = 1, supplier_codigo_autorizacao = 'AUT-9'");
  Abre(cartao, [](TF_Titulo_Receber_Novo_Detalhe& f) {
    Aba(f, f.TabBoleto);
    EXPECT_TRUE(f.btnVisualizaBoleto->Enabled);
    EXPECT_TRUE(f.btnEnvia->Enabled);
    EXPECT_FALSE(f.btnNovoBoleto->Enabled);
    EXPECT_FALSE(f.btnSubstituirBoleto->Enabled);
    EXPECT_FALSE(f.btnComplementar->Enabled);
  });
}

// Goes through the refusals in turn, each on a receivable prepared to fail one check, and then
// reaches the boleto form with a title that passes. No boleto is generated in any of the steps.
TEST_F(AberturaTituloTest, ANewBoletoPassesItsChecksBeforeTheBoletoForm) {
  // Instruction 7 is marked as modifying the value and as updating the title, which is how the
  // check further down recognises that the original value no longer holds.
  db_.Execute("INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao, descricao, campo_modificacao, "
              "tipo_complemento, atualiza_titulo) VALUES (7, 'ABATIMENTO', 'V', 'N', 1)");
  db_.Execute("INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, numero_conta) VALUES (40, '4321')");
  // Uses the receivable's key as the boleto's key too, so several receivables can each get a
  // boleto without a clash.
  const auto boleto = [this](double chave) {
    const std::string texto = std::to_string(static_cast<long long>(chave));
    db_.Execute("INSERT INTO korva_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, "
                "origem, data_criacao) VALUES (" + texto + ", " + texto + ", 'M', SYSDATE)");
  };

  // Without a boleto, "Visualiza" offers to make one.
  const double sem = InsereTitulo(Hoje(30), "id_especie_cobranca = 1");
  // The query is already open and empty when the detail is shown. The answer no ends the action,
  // so no boleto form is registered for this step.
  Abre(sem, [this](TF_Titulo_Receber_Novo_Detalhe& f) {
    EXPECT_EQ(f.qryTituloReceberBoleto.RecordCount(), 0);
    Aba(f, f.TabBoleto);
    driver_.ExpectMessage("ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?", mrNo);
    f.btnVisualizaBoleto->Click();
  });

  // The note of the receivable is not authorised: nothing is shown.
  db_.Execute("INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, situacao, numero_documento) VALUES (5, 'D', 123)");
  db_.Execute("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, id_nota_fiscal) "
              "VALUES (9, 1, 123, 5)");
  // Linked to note 123, whose state is 'D'. The stored boleto is needed as well, or the button
  // would offer to make one and not reach the note.
  const double nota = InsereTitulo(Hoje(30), "id_especie_cobranca = 1");
  boleto(nota);
  db_.Execute("INSERT INTO korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) "
              "VALUES (" + std::to_string(static_cast<long long>(nota)) + ", 9)");
  Abre(nota, [this](TF_Titulo_Receber_Novo_Detalhe& f) {
    EXPECT_EQ(f.qryTituloReceberBoleto.RecordCount(), 1);
    EXPECT_EQ(f.qryTituloReceberBoleto.FieldByName("DESCRICAO_ORIGEM").AsString(), "Manual");
    driver_.ExpectMessage("Só é possível visualizar o boleto se a Nota Fiscal 123 estiver Autorizada! Por favor, "
                          "verifique!",
                          mrOk);
    // The handler is called directly so that the test sees the EAbort which stops the action after
    // the message.
    EXPECT_THROW(f.btnVisualizaBoletoClick(f.btnVisualizaBoleto), EAbort);
  });

  // Received already: the complementary boleto is the way.
  const double recebido = InsereTitulo(Hoje(30), "id_especie_cobranca = 1, data_baixa = SYSDATE, valor_recebido = 100");
  Abre(recebido, [this](TF_Titulo_Receber_Novo_Detalhe& f) {
    Aba(f, f.TabBoleto);
    driver_.ExpectMessage("Operação não permitida porque o título já possui histórico de recebimento. Por favor "
                          "utilize a opção Complementar!",
                          mrOk);
    f.btnNovoBoleto->Click();
  });

  // Its value was changed by an instruction after its boleto.
  const double alterado = InsereTitulo(Hoje(30), "id_especie_cobranca = 1");
  boleto(alterado);
  db_.Execute("INSERT INTO korva_fin.instrucao_titulo (sequencial_titulo_receber, codigo_instrucao, complemento) "
              "VALUES (" + std::to_string(static_cast<long long>(alterado)) + ", 7, '10')");
  Abre(alterado, [this](TF_Titulo_Receber_Novo_Detalhe& f) {
    Aba(f, f.TabBoleto);
    driver_.ExpectMessage("Operação não permitida porque o valor original do título já foi modificado. Por favor "
                          "utilize a opção Substituir ou Complementar!",
                          mrOk);
    f.btnNovoBoleto->Click();
  });

  // Its account is not approved for the species' boletos; once it is, the boleto form is next.
  const double conta = InsereTitulo(Hoje(30), "id_especie_cobranca = 1, sequencial_conta_corrente = 40, "
                                     "data_vencimento_original = TO_DATE('14/04/2024', 'DD/MM/YYYY')");
  Abre(conta, [this](TF_Titulo_Receber_Novo_Detalhe& f) {
    Aba(f, f.TabBoleto);
    // The message shows the account's number 4321, not its key 40, and pads the species to five
    // digits.
    driver_.ExpectMessage("ATENÇÃO: Não está homologada a impressão de boleto para a conta 4321, espécie de "
                          "cobrança 00001  e não será possível a emissão do boleto, por favor, contacte o "
                          "administrador do sistema!",
                          mrOk);
    f.btnNovoBoleto->Click();
  });
  // Approval is given for the pair of account and species. The same receivable is then opened
  // again, so this row is the one thing that changed.
  db_.Execute("INSERT INTO korva_fin.homologacao_boleto (sequencial_conta_corrente, id_especie_cobranca) VALUES (40, 1)");
  Abre(conta, [this](TF_Titulo_Receber_Novo_Detalhe& f) {
    Aba(f, f.TabBoleto);
    driver_.OnShowModal<finance::TF_Titulo_Receber_Novo_Detalhe_Boleto>(
        [this](finance::TF_Titulo_Receber_Novo_Detalhe_Boleto& b) {
          EXPECT_EQ(b.Caption, "Impressão Boleto");
          EXPECT_EQ(b.edtDataBase->Date(), DataHoje());
          EXPECT_TRUE(b.rdgValorDocumento->Enabled);
          EXPECT_FALSE(b.B_Envia->Visible);  // the company does not mail boletos
          driver_.ExpectMessage("ATENÇÃO: A justificativa deverá conter ao menos dez (10) caracteres. Por favor "
                                "verifique.",
                                mrOk);
          // The justification is still empty. The refusal leaves the form open, and the same form
          // is used for the next attempts.
          b.B_Visualiza->Click();
          // Nine characters are not ten, whatever line break the memo adds.
          b.mmJustificativa->Lines.SetText("Curta 123");
          driver_.ExpectMessage("ATENÇÃO: A justificativa deverá conter ao menos dez (10) caracteres. Por favor "
                                "verifique.",
                                mrOk);
          b.B_Visualiza->Click();
          // Long enough to pass the justification check, so that the later refusal can come from
          // the date.
          b.mmJustificativa->Lines.SetText("Cliente pediu segunda via");
          // The updated value proposes the original due date, and no earlier base date.
          b.rdgValorDocumento->SetItemIndex(2);
          // The handler is called by hand after the index is set in code, to make sure the base
          // date is proposed again for the updated value.
          b.rdgValorDocumentoClick(b.rdgValorDocumento);
          EXPECT_EQ(b.edtDataBase->Date(), EncodeDate(2024, 4, 14));
          // 1 April is before the proposed due date of 14 April, so printing is refused even
          // though the justification is now valid.
          b.edtDataBase->SetDate(EncodeDate(2024, 4, 1));
          driver_.ExpectMessage("A Data Base não pode ser menor que a data de vencimento!", mrOk);
          b.B_Imprime->Click();
          // Tells the detail whether a boleto was made. After refusals alone it has to be false.
          EXPECT_FALSE(b.getNovoBoletoGerado());
          b.B_Sair->Click();
        });
    f.btnNovoBoleto->Click();
  });
  // An account of the boleto registration service registers the boleto first (the title's bank
  // numbers it); any other goes to boleto generation, whose refusals are shown.
  db_.Execute("INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (341, 'ITAU')");
  // The two passes differ in the account's remittance type and the title's bank, and each one ends
  // at the first refusal of its own path.
  for (const char* remessa : {"PM", ""}) {
    db_.Execute(std::string("UPDATE korva_fin.conta_corrente SET tipo_remessa = '") + remessa + "'");
    db_.Execute(std::string("UPDATE korva_fin.titulo_receber SET codigo_banco = ") +
                (std::string(remessa) == "PM" ? "341" : "NULL") +
                " WHERE sequencial_titulo_receber = " + std::to_string(static_cast<long long>(conta)));
    Abre(conta, [this, remessa](TF_Titulo_Receber_Novo_Detalhe& f) {
      Aba(f, f.TabBoleto);
      driver_.OnShowModal<finance::TF_Titulo_Receber_Novo_Detalhe_Boleto>(
          [this, remessa](finance::TF_Titulo_Receber_Novo_Detalhe_Boleto& b) {
            // The justification is filled in first, or its own check would answer before either
            // path is reached.
            b.mmJustificativa->Lines.SetText("Cliente pediu segunda via");
            driver_.ExpectMessage(std::string(remessa) == "PM"
                                      ? "Parâmetros do PlugBoleto não configurados."
                                      : "O título referente a nota  não esta relacionado a nenhum banco!",
                                  mrOk);
            b.B_Visualiza->Click();
            // Neither path got as far as a boleto, so the form must not report one.
            EXPECT_FALSE(b.getNovoBoletoGerado());
            b.B_Sair->Click();
          });
      f.btnNovoBoleto->Click();
    });
  }
}

// Two boletos of the same title, one made two days ago and one today. Both the list and the view
// button must take the newer.
TEST_F(AberturaTituloTest, VisualizaOpensTheNewestStoredBoleto) {
  const double chave = InsereTitulo(Hoje(30), "id_especie_cobranca = 1");
  const std::string texto = std::to_string(static_cast<long long>(chave));
  db_.Execute("INSERT INTO korva_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, "
              "origem, nome_arquivo, boleto_impresso, data_criacao) VALUES (1, " + texto +
              ", 'A', 'antigo.pdf', '%PDF-1', SYSDATE - 2)");
  // The file name is stored with spaces around it on purpose; the opened path has to end in the
  // trimmed name.
  db_.Execute("INSERT INTO korva_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, "
              "origem, nome_arquivo, boleto_impresso, data_criacao) VALUES (2, " + texto +
              ", 'M', ' novo.pdf ', '%PDF-2', SYSDATE)");
  // Records the calls to the shell for as long as it lives, so it is declared before the detail is
  // opened and read after the detail has closed.
  os::ScopedShellRecorder shell;
  Abre(chave, [](TF_Titulo_Receber_Novo_Detalhe& f) {
    Aba(f, f.TabBoleto);
    EXPECT_EQ(f.qryTituloReceberBoleto.FieldByName("DESCRICAO_ORIGEM").AsString(), "Manual");  // newest first
    f.btnVisualizaBoleto->Click();
  });
  const auto chamadas = shell.Calls();
  // An assertion and not an expectation, because the lines below read the first call.
  ASSERT_EQ(chamadas.size(), 1u);
  EXPECT_EQ(chamadas[0].verb, "open");
  // Compares the last nine characters, slash included. The folder may vary, while the slash right
  // before the name shows that the leading space is gone.
  EXPECT_EQ(chamadas[0].path.substr(chamadas[0].path.size() - 9), "/novo.pdf");
}

TEST_F(AberturaTituloTest, SubstituteAndComplementaryBoletosNeedABoletoTheWithdrawalAndTheRightHistory) {
  // Names 9 as the instruction that withdraws a title from the bank. The checks compare the
  // title's instructions with this parameter, and the messages quote it.
  db_.Execute("INSERT INTO korva_ven.parametros (codigo_empresa, codigo_instrucao_cancelamento) VALUES (1, 9)");
  db_.Execute("INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao, descricao) VALUES (9, 'BAIXAR')");
  // Builds a receivable from three independent facts: a boleto exists, it was withdrawn from the
  // bank, something was received. Each case can then fail on one fact while the others are in
  // order.
  const auto titulo = [this](const std::string& extra, bool boleto, bool retirada, bool recebido) {
    const double chave = InsereTitulo(Hoje(30), "id_especie_cobranca = 1" + extra);
    const std::string texto = std::to_string(static_cast<long long>(chave));
    if (boleto)
      db_.Execute("INSERT INTO korva_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, "
                  "data_criacao) VALUES (" + texto + ", " + texto + ", SYSDATE)");
    if (retirada)
      db_.Execute("INSERT INTO korva_fin.instrucao_titulo (sequencial_titulo_receber, codigo_instrucao) VALUES (" +
                  texto + ", 9)");
    // Receives 40 of 100, so the title has a history of receipts and still 60 open. That is what a
    // complementary boleto needs.
    if (recebido)
      db_.Execute("INSERT INTO korva_fin.recebimento_fatura (sequencial_titulo_receber, valor_bruto, valor_liquido, "
                  "data) VALUES (" + texto + ", 40, 40, TRUNC(SYSDATE))");
    return chave;
  };
  const std::string semBoleto = "Não é permitido gerar um complemento se não foi gerado boleto! Por favor, verifique!";
  // Empty: the conversion form opens, captioned for the action.
  const std::string disponivel;
  // The receivables are inserted while the table is being built, so they are all stored before the
  // first case runs. An empty message marks a case in which the conversion form must open.
  struct Caso {
    const char* nome;
    double chave;
    bool substituto;
    std::string mensagem;
  } casos[] = {
      {"no boleto", titulo("", false, true, false), true, semBoleto},
      {"no boleto, complement", titulo("", false, true, true), false, semBoleto},
      {"substitute of a received one", titulo("", true, true, true), true,
       "Operação não permitida porque o título já possui histórico de recebimento. Por favor utilize a opção "
       "Complementar!"},
      {"complement of one never received", titulo("", true, true, false), false,
       "Operação não permitida porque o título não possui histórico de recebimento! Por favor utilize a opção "
       "Substituir!"},
      {"substitute withdrawn and open", titulo("", true, true, false), true, disponivel},
      {"complement withdrawn and open", titulo("", true, true, true), false, disponivel},
      {"substitute not withdrawn", titulo("", true, false, false), true,
       "Operação não permitida! O título não possui a instrução (9) de retirada do banco. Por favor verifique!"},
      {"complement not withdrawn", titulo("", true, false, true), false,
       "Operação não permitida! O título não possui a instrução (9) de retirada do banco, ou já está baixado. Por "
       "favor verifique!"},
      {"substitute withdrawn and nothing open", titulo(", valor = 0", true, true, false), true,
       "Operação não permitida porque o título já foi baixado. Por favor verifique!"},
  };
  // A substitute needs a title without receipts and a complement needs one with them; both need a
  // boleto and its withdrawal. In the last case the value is 0, so nothing is left to charge and
  // the title counts as settled.
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Abre(caso.chave, [&](TF_Titulo_Receber_Novo_Detalhe& f) {
      Aba(f, f.TabBoleto);
      std::string aberto;
      if (caso.mensagem.empty()) {
        // The handler for the form is registered just for the cases that should open it. The
        // others register the refusal they expect.
        driver_.OnShowModal<finance::TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar>(
            [&aberto](finance::TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar& c) {
              // Caption and process letter are kept together, since one form serves both actions:
              // S for the substitute and C for the complementary boleto.
              aberto = c.Caption + "/" + c.v_origem_processo;
              c.B_Sair->Click();
            });
      } else {
        driver_.ExpectMessage(caso.mensagem, mrOk);
      }
      (caso.substituto ? f.btnSubstituirBoleto : f.btnComplementar)->Click();
      if (caso.mensagem.empty()) {
        EXPECT_EQ(aberto, caso.substituto ? "Título a Receber Detalhe - Boleto Substituto/S"
                                          : "Título a Receber Detalhe - Boleto Complementar/C");
      }
    });
  }
  // A receivable made by a substitute boleto gets none of its own.
  const double convertido = titulo("", true, true, false);
  db_.Execute("INSERT INTO korva_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao, "
              "sequencial_titulo_destino, origem) VALUES (1, 1, " +
              std::to_string(static_cast<long long>(convertido)) + ", 'B')");
  Abre(convertido, [this](TF_Titulo_Receber_Novo_Detalhe& f) {
    Aba(f, f.TabBoleto);
    driver_.ExpectMessage("Não é permitido gerar um Boleto Substituto de um Título que foi originado de um Boleto "
                          "Substituto ou Complementar! ",
                          mrOk);
    EXPECT_THROW(f.btnSubstituirBoletoClick(f.btnSubstituirBoleto), EAbort);
  });
}

TEST_F(AberturaTituloTest, EnviaMailsTheNewestBoletoToTheCustomer) {
  // Four pieces of setup must fit together: a default sender for process 1, an address of kind
  // 'FI' for entity 500, which belongs to customer 100, a text for the same process, and the
  // parameters that switch mailing on and name that text.
  db_.Execute("INSERT INTO korva.processo_notificacao (id_processo_notificacao, remetente_default) "
              "VALUES (1, 'financeiro@korva.com.br')");
  db_.Execute("INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) "
              "VALUES (1, 500, 'FI', 'contas@ativo.com.br')");
  db_.Execute("INSERT INTO korva.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem) "
              "VALUES (3, 1, 'Seu boleto', 'Segue o boleto <LISTA_ANEXO>.')");
  db_.Execute("UPDATE korva_fin.parametros SET enviar_email_boleto = 1, id_auto_texto = 3");
  const double chave = InsereTitulo(Hoje(30), "id_especie_cobranca = 1");
  const std::string texto = std::to_string(static_cast<long long>(chave));
  // Boleto 1 is dated two days back and boleto 2 one day back (3 - id), so the second is the one
  // to attach.
  for (int id : {1, 2})
    db_.Execute("INSERT INTO korva_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, "
                "nome_arquivo, boleto_impresso, data_criacao) VALUES (" + std::to_string(id) + ", " + texto +
                ", 'boleto" + std::to_string(id) + ".pdf', '%PDF', SYSDATE - " + std::to_string(3 - id) + ")");
  Abre(chave, [this](TF_Titulo_Receber_Novo_Detalhe& f) {
    Aba(f, f.TabBoleto);
    // The question is answered no first, to show that nothing opens. The notification form is
    // registered only before the second click, which answers yes.
    driver_.ExpectMessage("Deseja Gerar Notificação para o Título Selecionado?", mrNo);
    f.btnEnvia->Click();
    driver_.ExpectMessage("Deseja Gerar Notificação para o Título Selecionado?", mrYes);
    driver_.OnShowModal<TF_Notify>([](TF_Notify& n) {
      EXPECT_EQ(n.edtAssunto->Text(), "Seu boleto");
      // The placeholder LISTA_ANEXO is still in the text at this stage, as the form shows the
      // template before it is filled in.
      EXPECT_NE(n.memMensagem->Text().find("Segue o boleto <LISTA_ANEXO>."), std::string::npos);
      ASSERT_EQ(n.mdAnexos.RecordCount(), 1);
      EXPECT_EQ(n.mdAnexos.FieldByName("ARQUIVO").AsString(), "boleto2.pdf");  // the newest
      ASSERT_EQ(n.mdDestinatarios.RecordCount(), 1);
      EXPECT_EQ(n.mdDestinatarios.FieldByName("EMAIL").AsString(), "contas@ativo.com.br");
      // Leaves the notification form without sending; the test is about what the form is given.
      n.B_Sair->Click();
    });
    f.btnEnvia->Click();
  });
}

TEST_F(AberturaTituloTest, TheSerasaTabShowsTheRegistrationAndRefusesAnOpenRemittance) {
  const double a = InsereTitulo(Hoje(30));
  const double b = InsereTitulo(Hoje(40));
  // Remittance 77 has no closing date, which makes it open. The same row is closed further down to
  // reach the other outcome.
  db_.Execute("INSERT INTO korva_fin.serasa_pefin (id_serasa_pefin, numero_remessa) VALUES (1, 77)");
  db_.Execute("INSERT INTO korva_fin.serasa_pefin_item (id_serasa_pefin_item, id_serasa_pefin, "
              "indicador_tipo_comunicado, codigo_empresa, numero_titulo, valor_boleto) VALUES (3, 1, 'B', 1, 'PF-3', 210)");
  // Both receivables are documents of the same item, so one bureau boleto of 210 covers the two.
  for (double chave : {a, b})
    db_.Execute("INSERT INTO korva_fin.serasa_pefin_item_documento (id_serasa_pefin_item, sequencial_titulo_receber) "
                "VALUES (3, " + std::to_string(static_cast<long long>(chave)) + ")");
  // Belongs to no item. Its Serasa tab has no rows and the button is disabled, unlike the tab of
  // the registered receivables.
  const double fora = InsereTitulo(Hoje(50));
  Abre(fora, [](TF_Titulo_Receber_Novo_Detalhe& f) {
    Aba(f, f.TabSerasa);
    EXPECT_EQ(f.Q_OrigemSerasa.RecordCount(), 0);
    EXPECT_FALSE(f.btnVisualizaBoletoSerasa->Enabled);
  });
  Abre(a, [this, a, b](TF_Titulo_Receber_Novo_Detalhe& f) {
    Aba(f, f.TabSerasa);
    // Opened from the first receivable, the tab still lists both of the item, in the order of
    // their keys.
    EXPECT_EQ(ChavesDe(f.Q_OrigemSerasa, "SEQUENCIAL_TITULO_RECEBER"),
              std::to_string(static_cast<long long>(a)) + "," + std::to_string(static_cast<long long>(b)));
    EXPECT_EQ(f.Q_BoletoSerasa.FieldByName("NUMERO_TITULO").AsString(), "PF-3");
    ASSERT_TRUE(f.btnVisualizaBoletoSerasa->Enabled);
    driver_.ExpectMessage("Atenção! Não é possivel visualizar o boleto pois a remessa 77 ainda não foi fechada. Por "
                          "favor, verifique!",
                          mrOk);
    EXPECT_THROW(f.btnVisualizaBoletoSerasaClick(f.btnVisualizaBoletoSerasa), EAbort);
  });
  // The three are the ones inserted by the test, so the refusal on the open remittance created no
  // receivable.
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM korva_fin.titulo_receber"), 3);
  // Closed: the bureau's package makes the boleto's receivable, committed even when boleto
  // generation then refuses it (no bank).
  db_.Execute("UPDATE korva_fin.serasa_pefin SET data_fechamento = SYSDATE, usuario_fechamento = 'MARIA'");
  // The species and the due date are completed on the item, as the receivable for the boleto is
  // made from it.
  db_.Execute("UPDATE korva_fin.serasa_pefin_item SET id_especie_cobranca = 1, data_vencimento = SYSDATE + 10");
  Abre(a, [this](TF_Titulo_Receber_Novo_Detalhe& f) {
    Aba(f, f.TabSerasa);
    driver_.ExpectMessage("O título referente a nota  não esta relacionado a nenhum banco!", mrOk);
    EXPECT_THROW(f.btnVisualizaBoletoSerasaClick(f.btnVisualizaBoletoSerasa), EAbort);
  });
  // The action ended in an abort, so the test makes sure that no transaction was left open behind
  // it.
  EXPECT_FALSE(db_.Database().InTransaction());
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM korva_fin.titulo_receber WHERE numero_titulo = 'PF-3' AND valor = 210"), 1);
  // The item must keep the key of the receivable made from it, which is how the two are tied
  // together.
  EXPECT_EQ(Conta("SELECT sequencial_titulo_gerado FROM korva_fin.serasa_pefin_item"),
            Conta("SELECT sequencial_titulo_receber FROM korva_fin.titulo_receber WHERE numero_titulo = 'PF-3'"));
}

// In a goods return the receivable is saved at once (the wizard records and undoes its pieces),
// with no transaction left open while the wizard waits for the clerk.
TEST_F(AberturaTituloTest, InAGoodsReturnTheReceivableIsCommittedAtOnceWithoutAskingOnLeaving) {
  // The screens hold the address of this local flag, not a copy. Setting it to false later
  // switches the mode off without registering anything again.
  bool devolucao = true;
  finance::Telas().TituloDevolucao = &devolucao;
  Novo([](TF_Titulo_Receber_Novo_Detalhe& f, data::Query&) { f.B_Grava->Click(); });
  // Checked right after the save, as the wizard may wait a long time for the clerk and must not
  // hold a transaction meanwhile.
  EXPECT_FALSE(db_.Database().InTransaction());
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM korva_fin.titulo_receber WHERE valor = 80"), 1);
  // The list must have nothing left to apply either, or a later save there could write the
  // receivable a second time.
  EXPECT_FALSE(Lista().Q_Titulo_Receber.UpdatesPending());
  // Empties the table so that the count after leaving without saving can be compared with zero.
  db_.Execute("DELETE FROM korva_fin.titulo_receber");

  // Leaving asks nothing: the wizard decides on the receivable.
  Novo([](TF_Titulo_Receber_Novo_Detalhe& f, data::Query& q) {
    // Changes the record so that there is something unsaved. No question is expected on leaving,
    // and the receivable is not stored.
    q.FieldByName("VALOR").SetAsFloat(90);
    f.B_Sair->Click();
  });
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM korva_fin.titulo_receber"), 0);

  // Without the wizard the detail saves and commits on its own.
  devolucao = false;
  Novo([](TF_Titulo_Receber_Novo_Detalhe& f, data::Query&) { f.B_Grava->Click(); });
  EXPECT_FALSE(db_.Database().InTransaction());
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM korva_fin.titulo_receber WHERE valor = 80"), 1);
  // Cleared here because the flag ends with the test body, earlier than the fixture's destructor
  // that resets the shared state.
  finance::Telas().TituloDevolucao = nullptr;
}

}  // namespace
}  // namespace korva::test
