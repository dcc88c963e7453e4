// The small dialogs of the invoiced-notes screen: cancelling a paper note, the body remark, the
// volumes, the value-check message and the first form number.
#include "invoicing/nota_faturada/f_atualiza_observacao_nota.h"
#include "invoicing/nota_faturada/f_faturamento_mensagem.h"
#include "invoicing/nota_faturada/f_nota_faturada_volumes.h"
#include "invoicing/nota_faturada/f_nota_fiscal_cancela.h"
#include "nota_faturada_fixture.h"

namespace korva::test {
namespace {

class NotaFaturadaDialogosTest : public NotaFaturadaFixture {
 protected:
  // Selects the notes in the order given and leaves the last one as the current row, which matters
  // to dialogs that start from the current note.
  void Marca(std::initializer_list<int> notas) {
    for (int nota : notas) {
      VaiPara(nota);
      form_->DBGrid1->SelectedRows().SetCurrentRowSelected(true);
    }
  }
  // Cancels the current note through the dialog with this reason and the reprint box.
  void Cancela(const std::string& motivo, bool reimprime, bool confirma = true) {
    driver_.OnShowModal<TF_Nota_Fiscal_Cancela>([=, this](TF_Nota_Fiscal_Cancela& dialogo) {
      // Copied out while the dialog exists, so that a test can check the box after the dialog has
      // closed.
      habilitada_ = dialogo.CheckBox1->Enabled;
      dialogo.TypeText(dialogo.Edit1, motivo);
      if (reimprime) dialogo.CheckBox1->SetChecked(true);
      dialogo.B_OK->Click();
    });
    // The question is answered after B_OK is clicked. The completion message is expected only
    // after a yes, so a refused cancellation that still reported success would not match.
    driver_.ExpectMessage("Confirma o cancelamento da Nota de Saida!", confirma ? mrYes : mrNo);
    if (confirma) driver_.ExpectMessage("Cancelamento Concluído!", mrOk);
    // Clicked last, since the dialog and its messages all run inside this call and need their
    // answers ready.
    form_->b_Cancelar->Click();
  }
  // The key value is joined as a number, so this works for numeric key columns only.
  std::string Situacao(const std::string& tabela, const std::string& chave, int valor) {
    return VarToStr(Scalar("SELECT situacao FROM " + tabela + " WHERE " + chave + " = " + std::to_string(valor)));
  }
  bool habilitada_ = false;
};

TEST_F(NotaFaturadaDialogosTest, OtherCompaniesCancelTheOrderAtOnceAndTheNoteKeepsOnlyTheReason) {
  Execute("UPDATE korva.config_korva SET calculo_faturamento = 'METODO_C'");
  Romaneio(500, 2, {101});
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .situacao = "I", .empresa = 2});
  Mostra(500);
  // Company 2 takes the direct route: order 101 goes to "C", while note 1 keeps "I" and only
  // receives the reason in its tax-book remarks.
  Cancela("Cliente desistiu", false);
  EXPECT_TRUE(habilitada_);
  EXPECT_EQ(Situacao("korva_ven.pedido", "sequencial_pedido", 101), "C");
  EXPECT_EQ(Situacao("korva_mat.nota_saida", "sequencial_nota_saida", 1), "I");
  EXPECT_EQ(VarToStr(Scalar("SELECT observacoes_livros_fiscais FROM korva_mat.nota_saida")), "Cliente desistiu");
  EXPECT_EQ(Scalar("SELECT reimprimir_nota FROM korva_ven.pedido").AsInteger(), 0);
  // The cancellation must end its own transaction; one left open would hold its locks and take in
  // whatever the screen writes next.
  EXPECT_FALSE(db_.Database().InTransaction());
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
}

TEST_F(NotaFaturadaDialogosTest, AMeatPlantNoteIsCancelledByThePackageAndItsOrderOnlyWhenNoNoteIsLeft) {
  Romaneio(500, 1, {101});
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .situacao = "I"});
  // Both notes belong to order 101, so the order must stay "F" after the first cancellation and
  // change to "C" only after the second.
  Nota({.chave = 2, .nota = 1002, .pedido = 101, .situacao = "I"});
  Mostra(500);
  VaiPara(1001);
  Cancela("Avaria", false);
  EXPECT_EQ(Situacao("korva_mat.nota_saida", "sequencial_nota_saida", 1), "C");
  EXPECT_EQ(Situacao("korva_ven.pedido", "sequencial_pedido", 101), "F");
  EXPECT_EQ(Notas(), "1001:C 1002:I");

  VaiPara(1002);
  Cancela("Avaria", false);
  EXPECT_EQ(Situacao("korva_ven.pedido", "sequencial_pedido", 101), "C");
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
}

TEST_F(NotaFaturadaDialogosTest, ReprintingKeepsTheDistributedLotsWithTheNewNote) {
  Romaneio(500, 1, {101});
  Execute("UPDATE korva_ven.romaneio SET distribuir = 'C'");
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .situacao = "I"});
  Nota({.chave = 2, .nota = 1002, .pedido = 101, .situacao = "I"});
  // Note, item and lot share a number: lot 1 hangs on item 1 of note 1, and lot 2 on item 2 of
  // note 2. Each cancellation can then be checked on its own lot.
  for (int item : {1, 2}) {
    Execute("INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida) VALUES (" +
            std::to_string(item) + ", " + std::to_string(item) + ")");
    Execute("INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, distribuido, id_item_saida_produto) "
            "VALUES (" + std::to_string(item) + ", 1, " + std::to_string(item) + ")");
  }
  Mostra(500);
  VaiPara(1001);
  // The new note's key comes after the keys the notes above took.
  Scalar("SELECT korva_mat.sq_nota_saida.NEXTVAL FROM dual");
  Scalar("SELECT korva_mat.sq_nota_saida.NEXTVAL FROM dual");
  Cancela("Reimpressão", true);
  // Notes 1 and 2 were inserted with fixed keys, so a highest key above 2 can only be the note
  // created for the reprint.
  const int nova = Scalar("SELECT MAX(sequencial_nota_saida) FROM korva_mat.nota_saida").AsInteger();
  EXPECT_GT(nova, 2);
  EXPECT_EQ(Situacao("korva_mat.nota_saida", "sequencial_nota_saida", nova), "G");
  // With the reprint box ticked the lot stays distributed and keeps its item, instead of being
  // released with the cancelled note.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.item_pedido_lote WHERE distribuido = 1 AND "
                  "id_item_saida_produto = 1"),
            1);
  // The order keeps its new note.
  EXPECT_EQ(Situacao("korva_ven.pedido", "sequencial_pedido", 101), "F");

  // Without the box, the distributed lots of the cancelled note are given back.
  VaiPara(1002);
  Cancela("Avaria", false);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.item_pedido_lote WHERE id_item_pedido_lote = 2 AND "
                  "distribuido = 0 AND id_item_saida_produto IS NULL"),
            1);
  // Notes 1001 and 1002 are both cancelled by now, but the reprinted note still stands, so the
  // order isn't cancelled.
  EXPECT_EQ(Situacao("korva_ven.pedido", "sequencial_pedido", 101), "F");
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
}

TEST_F(NotaFaturadaDialogosTest, TheReprintBoxIsOfferedOnlyForPrintedNotesOutsideMethodsBAndH) {
  Romaneio(500, 2, {101});
  // The note is printed ("I"), so its state would allow the box and only the calculation method
  // can disable it.
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .situacao = "I", .empresa = 2});
  Mostra(500);
  for (const char* metodo : {"METODO_B", "METODO_H"}) {
    Execute(std::string("UPDATE korva.config_korva SET calculo_faturamento = '") + metodo + "'");
    driver_.OnShowModal<TF_Nota_Fiscal_Cancela>([this](TF_Nota_Fiscal_Cancela& dialogo) {
      habilitada_ = dialogo.CheckBox1->Enabled;
      // Leaves by the cancel button, so the note is still printed when the second method is tried.
      dialogo.B_Cancela->Click();
    });
    form_->b_Cancelar->Click();
    EXPECT_FALSE(habilitada_) << metodo;
  }
}

TEST_F(NotaFaturadaDialogosTest, ACancellationNotConfirmedWritesNothingAndAPackageErrorRollsBackTheReason) {
  Romaneio(500, 1, {101});
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .situacao = "I"});
  Mostra(500);
  // The reason is typed and B_OK pressed, but the question is answered no; the column must still
  // be NULL afterwards.
  Cancela("Nada", false, false);
  EXPECT_TRUE(Scalar("SELECT observacoes_livros_fiscais FROM korva_mat.nota_saida").IsNull());

  // The package refuses a note that another user has meanwhile released: the reason goes back
  // with the rest.
  Execute("UPDATE korva_mat.nota_saida SET situacao = 'G'");
  driver_.OnShowModal<TF_Nota_Fiscal_Cancela>([](TF_Nota_Fiscal_Cancela& dialogo) {
    dialogo.TypeText(dialogo.Edit1, "Erro");
    dialogo.B_OK->Click();
  });
  driver_.ExpectMessage("Confirma o cancelamento da Nota de Saida!", mrYes);
  form_->b_Cancelar->Click();
  // The package's exception reaches the error handler, not a message box, and no completion
  // message is expected. The reason is written in the same transaction, so NULL below shows that
  // it was rolled back.
  ASSERT_EQ(erros_.messages.size(), 1u);
  EXPECT_NE(erros_.messages[0].find("ORA-20001"), std::string::npos);
  EXPECT_TRUE(Scalar("SELECT observacoes_livros_fiscais FROM korva_mat.nota_saida").IsNull());
  EXPECT_FALSE(db_.Database().InTransaction());
}

TEST_F(NotaFaturadaDialogosTest, TheRemarkOverwritesOrAppendsOnGeneratedNotesOnly) {
  Romaneio(500, 2, {101, 102, 103});
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .empresa = 2});
  Nota({.chave = 2, .nota = 1002, .pedido = 102, .empresa = 2});
  Nota({.chave = 3, .nota = 1003, .pedido = 103, .situacao = "I", .empresa = 2});
  Execute("UPDATE korva_mat.nota_saida SET observacoes_corpo = 'Frágil' WHERE sequencial_nota_saida = 2");
  Mostra(500);
  // 1002 is marked last and becomes the current row, so its remark "Frágil" is the one the dialog
  // shows. 1003 is printed and must be passed over although it is selected.
  Marca({1001, 1003, 1002});
  std::string mostrada;
  driver_.OnShowModal<TF_AtualizaObservacaoNota>([&](TF_AtualizaObservacaoNota& dialogo) {
    mostrada = dialogo.Memo1->Paragraphs().empty() ? "" : dialogo.Memo1->Paragraphs()[0];
    dialogo.Memo1->SetText("Entregar cedo");
    // The second option appends. The separating space is added even to an empty remark, which is
    // why note 1 ends up with " Entregar cedo".
    dialogo.AdrockRadioButton2->SetChecked(true);
    dialogo.B_OK->Click();
  });
  form_->SpeedButton2->Click();
  EXPECT_EQ(mostrada, "Frágil");
  const auto remark = [this](int chave) {
    return VarToStr(Scalar("SELECT observacoes_corpo FROM korva_mat.nota_saida WHERE sequencial_nota_saida = " +
                           std::to_string(chave)));
  };
  EXPECT_EQ(remark(1), " Entregar cedo");
  EXPECT_EQ(remark(2), "Frágil Entregar cedo");
  EXPECT_EQ(remark(3), "");

  driver_.OnShowModal<TF_AtualizaObservacaoNota>([&](TF_AtualizaObservacaoNota& dialogo) {
    // A new dialog starts on overwrite again, whatever was chosen last time.
    EXPECT_TRUE(dialogo.AdrockRadioButton1->Checked());
    dialogo.Memo1->SetText("Novo");
    dialogo.B_OK->Click();
  });
  // No row is marked again, yet both notes change, so the selection survived the first update.
  form_->SpeedButton2->Click();
  EXPECT_EQ(remark(1), "Novo");
  EXPECT_EQ(remark(2), "Novo");
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
}

TEST_F(NotaFaturadaDialogosTest, VolumesAreTypedInTheGridAndSavedWithTheNotesChecks) {
  Romaneio(500, 2, {101});
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .empresa = 2});
  Mostra(500);
  ASSERT_TRUE(form_->b_volumes->Visible);
  driver_.OnShowModal<TF_Nota_Faturada_Volumes>([](TF_Nota_Faturada_Volumes& volumes) {
    EXPECT_FALSE(volumes.B_Novo->Visible);
    EXPECT_EQ(volumes.ActiveControl(), volumes.DBGrid1);
    // Sets the field on the dialog's own table, as typing in the grid would; nothing is expected
    // in the database until B_Grava is clicked.
    volumes.MainTable->FieldByName("QUANTIDADE_VOLUMES").SetValue(Variant(12));
    volumes.B_Grava->Click();
  });
  form_->b_volumes->Click();
  EXPECT_EQ(Scalar("SELECT quantidade_volumes FROM korva_mat.nota_saida").AsInteger(), 12);
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
}

TEST_F(NotaFaturadaDialogosTest, TheValueMessageAnswersNoOnEnterOnlyWhenYesIsHidden) {
  // Runs the message twice: unlocked, where the value difference may be accepted, and locked,
  // where the only answer is to leave.
  for (bool travado : {false, true}) {
    bool resposta = true;
    driver_.OnShowModal<TF_Faturamento_Mensagem>([&](TF_Faturamento_Mensagem& mensagem) {
      EXPECT_EQ(mensagem.BitBtn2->Caption, travado ? "&Sair" : "&Não");
      Word enter = VK_RETURN;
      mensagem.OnKeyDown(&mensagem, enter, {});
      // When locked, Enter alone must have closed the message. When unlocked, Enter must not
      // decide anything, and the yes button is what gives the answer true.
      if (!travado) mensagem.BitBtn3->Click();
    });
    // The handler runs within this call, so the answer returned is the one given in the dialog:
    // true when unlocked, false when locked.
    resposta = ConfirmaValorDivergente(*form_, "linha 1", "linha 2", travado);
    EXPECT_EQ(resposta, !travado);
  }
}

}  // namespace
}  // namespace korva::test
