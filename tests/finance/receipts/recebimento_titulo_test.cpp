// The receipt screen on a finance database: the open-title list and its criteria, the write-off
// type checks and the refusals of "&Baixar" before anything is written.
#include <gtest/gtest.h>

#include <optional>

#include "finance/receipts/f_recebimento_titulo.h"
#include "finance/receipts/f_recebimento_titulo_banco_detalhe.h"
#include "platform/base/exceptions.h"
#include "platform/ui/component.h"
#include "support/devolucao_em_execucao.h"
#include "tests/finance/finance_fixture.h"

namespace korva::test {
namespace {

using finance::TF_Recebimento_Titulo;
using finance::TF_Recebimento_Titulo_Banco_Detalhe;

// Adds to the shared finance rows what the receipt tests vary: write-off types 1, 2 and 4 that
// MARIA may use, type 5 that she has no right to, and five titles of client 10. Several tests
// expect exact key lists such as "1,2,5", so another open title of this client in local company 1
// would change their results.
std::vector<std::string> Linhas() {
  std::vector<std::string> rows = FinanceBaseRows();
  for (const char* sql : {
           "INSERT INTO korva_fin.parametros (codigo_empresa, rec_acrescimo1_multa, rec_acrescimo1_mora) VALUES (1, 1, 1)",
           "INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (1, 'A VISTA', 'D', 1)",
           "INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (2, 'CONVERSAO', 'V', 1)",
           "INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (4, 'ACERTO', 'A', 1)",
           "INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (5, 'SEM DIREITO', 'D', 1)",
           "INSERT INTO korva_fin.tipo_baixa_usuario (codigo_tipo_baixa, usuario) VALUES (1, 'MARIA')",
           "INSERT INTO korva_fin.tipo_baixa_usuario (codigo_tipo_baixa, usuario) VALUES (2, 'MARIA')",
           "INSERT INTO korva_fin.tipo_baixa_usuario (codigo_tipo_baixa, usuario) VALUES (4, 'MARIA')",
           "INSERT INTO korva_fin.tipo_baixa_especie_cobranca (codigo_tipo_baixa, id_especie_cobranca) VALUES (2, 9)",
           "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social) VALUES (10, 'MERCADO CENTRAL')",
           // 1: overdue 5 days at the fixture's date, fine 2 and 0.5 a day; 2: due in March 2025;
           // 3: of local company 2; 4: settled; 5: of a restricted collection species.
           "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, "
           "codigo_empresa_local, codigo_cliente, valor, multa, mora_diaria, data_vencimento) "
           "VALUES (1, 'A-1', 1, 1, 10, 100, 2, 0.5, TO_DATE('10/03/2024', 'DD/MM/YYYY'))",
           "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, "
           "codigo_empresa_local, codigo_cliente, valor, data_vencimento, numero_titulo_banco) "
           "VALUES (2, 'A-2', 1, 1, 10, 40, TO_DATE('20/03/2025', 'DD/MM/YYYY'), '00123')",
           "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, "
           "codigo_empresa_local, codigo_cliente, valor, data_vencimento) "
           "VALUES (3, 'A-3', 1, 2, 10, 30, TO_DATE('20/04/2024', 'DD/MM/YYYY'))",
           "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, "
           "codigo_empresa_local, codigo_cliente, valor, data_vencimento, data_baixa) "
           "VALUES (4, 'A-4', 1, 1, 10, 30, TO_DATE('20/04/2024', 'DD/MM/YYYY'), TO_DATE('01/03/2024', 'DD/MM/YYYY'))",
           "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, "
           "codigo_empresa_local, codigo_cliente, valor, data_vencimento, id_especie_cobranca) "
           "VALUES (5, 'A-5', 1, 1, 10, 60, TO_DATE('20/04/2024', 'DD/MM/YYYY'), 9)",
       })
    rows.push_back(sql);
  // Returned by value to the fixture's constructor, which hands the rows to the base class before
  // the screen exists.
  return rows;
}

class RecebimentoTituloTest : public FinanceTest {
 protected:
  // The database and the session user are set up by the base class first, since the screen is
  // created on them. The global pointer F_Recebimento_Titulo is set to the same instance that the
  // tests drive.
  RecebimentoTituloTest() : FinanceTest(Linhas(), "MARIA") {
    tela_ = CreateOwned<TF_Recebimento_Titulo>(ApplicationOwner());
    finance::F_Recebimento_Titulo = tela_;
  }
  // The fixture deletes the screen itself, although it was created with the application as owner.
  // This runs before the base class destructor, so the database still exists while the screen is
  // destroyed.
  ~RecebimentoTituloTest() override { delete tela_; }

  // Shows the screen and runs `passos` on it, then closes it.
  void NaTela(const std::function<void(TF_Recebimento_Titulo&)>& passos) {
    // The handler is registered before ShowModal because that call returns after the screen has
    // closed. The steps run inside it, and the click on B_Sair that follows them ends the modal
    // screen, so steps must not close it themselves.
    driver_.OnShowModal<TF_Recebimento_Titulo>([passos](TF_Recebimento_Titulo& f) {
      passos(f);
      f.B_Sair->Click();
    });
    tela_->ShowModal();
  }
  // Enters a key the way the clerk does: the text goes into Edit1 and InsereTitulos1 adds the
  // title to the list. It relies on the key criterion, which is the one selected when the screen
  // is shown.
  static void Chave(TF_Recebimento_Titulo& f, const std::string& chave) {
    f.TypeText(f.Edit1, chave);
    f.InsereTitulos1->Click();
  }
  // Reads the keys from the open-title query in its own order, so expected values depend on the
  // order of the rows as well as on which titles are listed.
  std::string Lista() { return ChavesDe(tela_->Q_Titulo_Aberto, "SEQUENCIAL_TITULO_RECEBER"); }

  TF_Recebimento_Titulo* tela_ = nullptr;
};

// The session company 1 is preselected and the third combo stands at 0. The key criterion shows
// Edit1 and hides Edit4, and the write-off button waits for a valid type.
TEST_F(RecebimentoTituloTest, ShowingStartsOnTheSessionCompanyByKeyWithTheRightToCancel) {
  // The right to cancel comes from the employee row whose username is the session user. It is
  // inserted before the screen is shown, because permite_cancelar is checked as the first thing on
  // the open screen.
  db_.Execute("INSERT INTO korva_rh.funcionario (id_funcionario, username, cancelar_liquidacao) VALUES (1, 'MARIA', 1)");
  NaTela([](TF_Recebimento_Titulo& f) {
    EXPECT_EQ(f.DBLookupComboBox1->KeyValue().AsInteger(), 1);
    EXPECT_EQ(f.DBLookupComboBox3->KeyValue().AsInteger(), 0);
    EXPECT_EQ(f.ComboBox1->Text(), "Chave");
    EXPECT_TRUE(f.Edit1->Visible);
    EXPECT_FALSE(f.Edit4->Visible);
    EXPECT_FALSE(f.b_baixar->Enabled);
    EXPECT_EQ(f.permite_cancelar, 1);
  });
}

// Each accepted key extends both the list and clausula_in_titulo, the comma-separated text of the
// chosen keys. A refused key must leave the titles already listed in place.
TEST_F(RecebimentoTituloTest, KeysAreAddedOneAfterAnotherAndOthersRefused) {
  NaTela([this](TF_Recebimento_Titulo& f) {
    Chave(f, "1");
    Chave(f, "2");
    EXPECT_EQ(Lista(), "1,2");
    EXPECT_EQ(f.clausula_in_titulo, "1,2");
    for (const char* outra : {"3", "4"}) {  // another local company; settled
      driver_.ExpectMessage("Título receber inexistente nesta empresa ou já liquidado !", mrOk);
      Chave(f, outra);
    }
    EXPECT_EQ(Lista(), "1,2");
    f.Edit1->SetText("");
    // Changing the criterion closes the query and drops the keys gathered so far. That is why the
    // bank number 00123 then gives "2" alone and not a list that still holds title 1.
    f.ComboBox1->SelectIndex(finance::kCriterioCodigoBarras);
    EXPECT_FALSE(f.Q_Titulo_Aberto.Active());
    f.TypeText(f.Edit4, "00123");
    f.InsereTtulos1->Click();
    EXPECT_EQ(Lista(), "2");
  });
}

// The amounts follow the base date on the screen. Title 1 was due on 10/03/2024, so at the
// fixture's date, 15/03, it is five days late.
TEST_F(RecebimentoTituloTest, TheListComputesFineAndInterestAtTheBaseDate) {
  NaTela([this](TF_Recebimento_Titulo& f) {
    Chave(f, "1");
    // Five days late: 100 + fine 2 + 5 × 0.5.
    EXPECT_DOUBLE_EQ(f.Q_Titulo_Aberto.FieldByName("VALOR_ATUALIZADO").AsFloat(), 104.5);
    // The enter and exit handlers are called directly around the change, standing in for the focus
    // moving through the field. With 12/03/2024 as the base date the delay is two days: interest 2
    // × 0.5 = 1 and an updated value of 100 + 2 + 1 = 103.
    f.DataBaseEnter(f.DataBase);
    f.DataBase->SetText("12/03/2024");
    f.DataBaseExit(f.DataBase);
    EXPECT_DOUBLE_EQ(f.Q_Titulo_Aberto.FieldByName("VALOR_ATUALIZADO").AsFloat(), 103.0);
    EXPECT_DOUBLE_EQ(f.Q_Titulo_Aberto.FieldByName("VALOR_MORA").AsFloat(), 1.0);
  });
}

// Client 10 owns all five titles, yet 3 is left out for its local company and 4 because it is
// settled.
TEST_F(RecebimentoTituloTest, ClientAndMonthCriteria) {
  NaTela([this](TF_Recebimento_Titulo& f) {
    f.ComboBox1->SelectIndex(finance::kCriterioCliente);
    f.b_executa->Click();  // client 0: the list stays closed
    EXPECT_FALSE(f.Q_Titulo_Aberto.Active());
    f.Edit2->SetText("10");
    f.b_executa->Click();
    EXPECT_EQ(Lista(), "1,2,5");
    // The month is compared without the year: title 1 is due in March 2024 and title 2 in March
    // 2025, and both stay. Title 5, due in April, drops out.
    f.Edit_Mes->SetText("3");
    f.b_executa->Click();
    EXPECT_EQ(Lista(), "1,2");
  });
}

// The refusal has two effects besides the message: the query is not opened and the initial date is
// emptied, so the clerk has to enter the period again.
TEST_F(RecebimentoTituloTest, PeriodWithTheFinalDateFirstIsRefused) {
  NaTela([this](TF_Recebimento_Titulo& f) {
    f.ComboBox1->SelectIndex(finance::kCriterioPeriodo);
    f.DateEdit1->SetText("01/04/2024");
    f.DateEdit2->SetText("01/03/2024");
    driver_.ExpectMessage("Data Inicial não pode ser maior que Data Final !", mrOk);
    f.b_executa->Click();
    EXPECT_FALSE(f.Q_Titulo_Aberto.Active());
    EXPECT_EQ(f.DateEdit1->Text(), "");
  });
}

// Walks through the refusals in turn and ends on an accepted type. After each refusal the
// write-off button must be disabled, which keeps a rejected type from reaching the write-off.
TEST_F(RecebimentoTituloTest, TheWriteOffTypeIsCheckedBeforeAnythingIsWritten) {
  NaTela([this](TF_Recebimento_Titulo& f) {
    Chave(f, "1");
    // No type has been chosen yet, so the button is enabled by hand to reach the check inside its
    // own click. That check refuses the empty type and disables the button again.
    f.b_baixar->Enabled = true;
    driver_.ExpectMessage("Tipo de baixa inválida !", mrOk);
    f.b_baixar->Click();
    EXPECT_FALSE(f.b_baixar->Enabled);

    // Type 4 is a receivable type and MARIA has the right to it, so its kind 'A' is what causes
    // the refusal.
    f.Edit3->SetText("4");
    driver_.ExpectMessage("Tipo de baixa inválida !\rSó serão permitidas os tipos de baixa 'Cheque Pré-Datado', "
                          "'Banco', 'Cancelamento', 'Desconto Folha', 'Conversão' e 'A Vista'.",
                          mrOk);
    // The exit handler is called directly so that the EAbort it raises reaches the test. The abort
    // is part of the refusal and is expected along with the message.
    EXPECT_THROW(f.Edit3->OnExit(f.Edit3), EAbort);
    EXPECT_FALSE(f.b_baixar->Enabled);

    // Type 5 has kind 'D', the same as the accepted type 1, but no row in tipo_baixa_usuario for
    // MARIA. The missing right is therefore the one difference, and the empty Label4 shows that
    // its description is not displayed.
    f.Edit3->SetText("5");  // a type the user has no right to: silently refused
    EXPECT_THROW(f.Edit3->OnExit(f.Edit3), EAbort);
    EXPECT_FALSE(f.b_baixar->Enabled);
    EXPECT_EQ(f.Label4->Caption, "");

    // Type 2 passes both checks. Leaving the field then fills the description and the kind 'V',
    // enables the button and turns on multiple selection in the grid, which a conversion of
    // several titles needs.
    f.Edit3->SetText("2");
    f.Edit3->OnExit(f.Edit3);
    EXPECT_TRUE(f.b_baixar->Enabled);
    EXPECT_EQ(f.Label4->Caption, "CONVERSAO");
    EXPECT_EQ(f.v_tipo_baixa, "V");
    EXPECT_TRUE(f.DBGrid3->Options.Contains(dgMultiSelect));
  });
}

// The row that pairs type 2 with species 9 in tipo_baixa_especie_cobranca is what forbids the
// combination. Title 5 has that species and title 1 has none, so the message names A-5 and leaves
// A-1 out.
TEST_F(RecebimentoTituloTest, TheCollectionSpeciesRestrictionNamesTheSelectedTitles) {
  NaTela([this](TF_Recebimento_Titulo& f) {
    Chave(f, "1");
    Chave(f, "5");
    f.Edit3->SetText("2");
    f.Edit3->OnExit(f.Edit3);
    // The Ctrl click works on the multiple selection that type 2 has just switched on, so the type
    // must be entered before the grid is clicked.
    f.DBGrid3->ClickCell(1, 0, TShiftState{ssCtrl});
    driver_.ExpectMessage(
        "O tipo de baixa selecionado não é permitido para a espécie de cobrança do(s) título(s): A-5!", mrOk);
    f.b_baixar->Click();
    // The work table is still empty, which shows that the species check comes before the selected
    // titles are copied for the write-off.
    EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM WORK_RECEBIMENTO").AsInteger(), 0);
  });
}

// Type 1 is valid and MARIA may use it, so the write-off gets past the type checks and stops at
// the missing parameters row. The work table must still be empty at that point.
TEST_F(RecebimentoTituloTest, WithoutFinancialParametersNothingIsWritten) {
  db_.Execute("DELETE FROM korva_fin.parametros");
  NaTela([this](TF_Recebimento_Titulo& f) {
    Chave(f, "1");
    f.Edit3->SetText("1");
    f.Edit3->OnExit(f.Edit3);
    driver_.ExpectMessage("Atenção! É preciso configurar a tabela de parâmetros financeiros!", mrOk);
    f.b_baixar->Click();
    EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM WORK_RECEBIMENTO").AsInteger(), 0);
  });
}

TEST_F(RecebimentoTituloTest, ACashWriteOffIsConfirmedInTheAdjustmentDialogAndBecomesOneInvoiceReceipt) {
  // The account has two numbers: key 900, which the receipt stores, and account 3101, which the
  // dialog shows to the clerk.
  db_.Execute("INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) "
              "VALUES (900, 1, 3101, 'JUROS RECEBIDOS')");
  // Makes account 900 the default of addition 1 and lets the clerk change the account. The right
  // to change the value is not given, hence DBEdit11 is enabled and DBEdit7 is not.
  db_.Execute("UPDATE korva_fin.parametros SET rec_acrescimo1 = 900, rec_acrescimo1_permite_conta = 1");
  // Registered before the receipt screen is shown, because the click on b_baixar opens this dialog
  // while that screen is still modal.
  driver_.OnShowModal<TF_Recebimento_Titulo_Banco_Detalhe>([](TF_Recebimento_Titulo_Banco_Detalhe& d) {
    EXPECT_EQ(d.Caption, "Detalhes Recebimento Título");
    // Gross 100, net the updated value, the fine and interest in addition 1 with its account.
    EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("VALOR_BRUTO").AsFloat(), 100);
    EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("VALOR_LIQUIDO").AsFloat(), 104.5);
    // The parameters route both the fine and the interest to addition 1: 2 + 5 × 0.5 = 4.5, which
    // also explains the net value of 100 + 4.5.
    EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("ACRESCIMO1").AsFloat(), 4.5);
    EXPECT_EQ(d.DBEdit11->Text(), "3101");
    EXPECT_EQ(d.Label_CA1->Caption, "JUROS RECEBIDOS");
    EXPECT_TRUE(d.AdrockDBDateTimeEdit1->Enabled);
    EXPECT_TRUE(d.DBEdit11->Enabled);
    EXPECT_FALSE(d.DBEdit7->Enabled);  // the company does not let the clerk type addition 1
    EXPECT_FALSE(d.b_ca2->Enabled);
    d.TypeText(d.DBMemo1, "PAGO NO CAIXA");
    d.B_Grava->Click();
  });
  NaTela([this](TF_Recebimento_Titulo& f) {
    Chave(f, "1");
    f.Edit3->SetText("1");
    f.Edit3->OnExit(f.Edit3);
    f.b_baixar->Click();
    // Read while the screen is still open, so the list must have been refreshed after the dialog
    // saved the receipt.
    EXPECT_EQ(Lista(), "");  // settled: no longer open
  });
  // Joins the whole receipt into one text so that a single comparison covers it. The decimal comma
  // in 104,5 and 4,5 comes from the conversion of numbers to text in the database session, and 900
  // is the account's key.
  EXPECT_EQ(db_.Scalar("SELECT sequencial_recebimento_fatura || '/' || sequencial_titulo_receber || '/' || "
                       "codigo_tipo_baixa || '/' || valor_bruto || '/' || valor_liquido || '/' || acrescimo1 || '/' || "
                       "conta_acrescimo1 || '/' || TO_CHAR(data, 'DD/MM/YYYY') || '/' || observacao "
                       "FROM korva_fin.recebimento_fatura")
                .AsString(),
            "1/1/1/100/104,5/4,5/900/15/03/2024/PAGO NO CAIXA");
}

// In a goods return the receipt is committed at once, and recorded there, as it is written, as a
// piece of the return that the wizard undoes when the return is not concluded.
TEST_F(RecebimentoTituloTest, InAGoodsReturnTheCashReceiptIsRecordedAsAPieceOfTheReturn) {
  // Held in an optional so that the return can be ended with reset() before the checks, while the
  // test goes on. The numbers 7 and 3 come back below as id_devolucao_aberta and id_execucao.
  std::optional<DevolucaoEmExecucao> devolucao(std::in_place, db_, 7, 3);
  driver_.OnShowModal<TF_Recebimento_Titulo_Banco_Detalhe>([](TF_Recebimento_Titulo_Banco_Detalhe& d) { d.B_Grava->Click(); });
  // Title 2, not due yet: received for its value.
  NaTela([](TF_Recebimento_Titulo& f) {
    Chave(f, "2");
    f.Edit3->SetText("1");
    f.Edit3->OnExit(f.Edit3);
    f.b_baixar->Click();
  });
  devolucao.reset();
  // Checked on its own because a receipt row read through the same connection would be visible
  // even if it were not yet committed.
  EXPECT_FALSE(db_.Database().InTransaction());
  // The difference between the piece's key and the receipt's key must be 0, which proves the link
  // without fixing the key's value. The remaining "2/40" is the text in estado, matching title 2
  // and its value of 40. The tables are joined without a condition, so one row in each is assumed.
  EXPECT_EQ(db_.Scalar("SELECT p.id_devolucao_aberta || '/' || p.id_execucao || '/' || p.tipo || '/' || "
                       "(p.chave - r.sequencial_recebimento_fatura) || '/' || p.estado FROM korva_ven.devolucao_aberta_peca p, "
                       "korva_fin.recebimento_fatura r")
                .AsString(),
            "7/3/BAIXA_FATURA/0/2/40");
}

TEST_F(RecebimentoTituloTest, TheAdjustmentNeedsTheAccountOfAnAdditionAndLeavingWritesNoReceipt) {
  // Lets the clerk change the value of addition 1, which the second half of the test does. No
  // default account is set, so the addition of 4.5 arrives without one and the first save is
  // refused.
  db_.Execute("UPDATE korva_fin.parametros SET rec_acrescimo1_permite_valor = 1");
  driver_.OnShowModal<TF_Recebimento_Titulo_Banco_Detalhe>([this](TF_Recebimento_Titulo_Banco_Detalhe& d) {
    driver_.ExpectMessage("Falta Conta Acréscimo 1 !", mrOk);
    d.B_Grava->Click();
    // The net value typed gives the gross value, without rounding.
    d.Radio_Liquido->Click();
    EXPECT_TRUE(d.DBEdit1->ReadOnly);
    d.TypeText(d.DBEdit6, "100");
    // Moving the focus makes the typed text reach the record and starts the calculation: 100 - 4.5
    // = 95.5. With the addition then set to 0, the gross value becomes 100.
    d.DBEdit7->SetFocus();
    EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("VALOR_BRUTO").AsFloat(), 95.5);
    d.TypeText(d.DBEdit7, "0");
    d.DBEdit6->SetFocus();
    EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("VALOR_BRUTO").AsFloat(), 100);
    // The edits leave the record changed, so closing asks whether to save. Answering no must
    // discard the receipt and leave title 1 open in the list behind.
    driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
    d.B_Sair->Click();
  });
  NaTela([this](TF_Recebimento_Titulo& f) {
    Chave(f, "1");
    f.Edit3->SetText("1");
    f.Edit3->OnExit(f.Edit3);
    f.b_baixar->Click();
    EXPECT_EQ(Lista(), "1");
  });
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM korva_fin.recebimento_fatura").AsInteger(), 0);
}

}  // namespace
}  // namespace korva::test
