// Adding, changing, posting and deleting invoiced notes through the outbound-note editor, with
// the audit lines and the meat-plant clean-up of receivables, load-list items and lots.
#include "nota_faturada_fixture.h"

namespace korva::test {
namespace {

class NotaFaturadaEdicaoTest : public NotaFaturadaFixture {
 protected:
  // The audit lines, "action|text" separated by ';'.
  std::string Auditoria() {
    data::Query q;
    // There is no ORDER BY, so the order of the lines isn't fixed; the tests search the text for
    // one line and don't compare the whole.
    q.SQL.SetText("SELECT action || '|' || observacao LINHA FROM korva.log_korva");
    q.Open();
    std::string linhas;
    for (; !q.Eof(); q.Next()) linhas += q.FieldByName("LINHA").AsString() + ";";
    return linhas;
  }
};

TEST_F(NotaFaturadaEdicaoTest, AddingAMeatPlantNoteNumbersItAfterTheSeriesAndFillsTheDefaults) {
  // Company 1 is the meat plant in these tests. Its highest note here is 41, but the other
  // company's 77 is the highest of the series, so the new note must be 78.
  Romaneio(500, 1, {101});
  Nota({.chave = 901, .nota = 41, .pedido = 101});
  // The series is numbered across every company.
  Nota({.chave = 902, .nota = 77, .pedido = 0, .empresa = 2, .romaneio = 900});
  Mostra(500);

  driver_.OnShowModal<EdicaoNotaTeste>([this](EdicaoNotaTeste& editor) {
    data::Query& q = form_->Q_Nota_Fiscal;
    // The handler runs with the row already in insert state, so the defaults are checked before
    // anything is typed over them.
    EXPECT_EQ(q.State(), data::dsInsert);
    EXPECT_EQ(q.FieldByName("NOTA_SAIDA").AsInteger(), 78);
    EXPECT_EQ(q.FieldByName("SITUACAO").AsString(), "G");
    EXPECT_EQ(q.FieldByName("ESPECIE").AsString(), "NF");
    EXPECT_EQ(q.FieldByName("SERIE").AsString(), "1");
    EXPECT_EQ(q.FieldByName("TIPO_FRETE").AsString(), "C");
    EXPECT_EQ(q.FieldByName("ESPECIE_VOLUMES").AsString(), "CARNE BOVINA");
    EXPECT_EQ(q.FieldByName("SEQUENCIAL_TRANSPORTADORA").AsInteger(), 7);
    EXPECT_EQ(q.FieldByName("SEQUENCIAL_ROMANEIO").AsInteger(), 500);
    EXPECT_EQ(q.FieldByName("DATA_EMISSAO").AsDateTime(), EncodeDate(2026, 3, 18));
    editor.TypeText(editor.E_Pedido, "101");
    editor.TypeText(editor.E_Cliente, "10");
    editor.TypeText(editor.E_Categoria, "1");
    editor.B_Grava->Click();
    // Reports errors raised by the save while still in the dialog, where the cause is easiest to
    // tell.
    for (const std::string& m : erros_.messages) ADD_FAILURE() << m;
  });
  form_->b_Adiciona->Click();
  ASSERT_TRUE(erros_.messages.empty()) << erros_.messages.front();
  // Note 77 is missing from the list because it belongs to load list 900, although it counted for
  // the number.
  EXPECT_EQ(Notas(), "41:G 78:G");
  // The mark that the add button is at work must be taken down afterwards, or a later insert from
  // elsewhere would pass as one from the button.
  EXPECT_EQ(form_->novo_registro, 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida WHERE nota_saida = 78 AND sequencial_romaneio = 500 "
                  "AND data_emissao = TO_DATE('18/03/2026', 'DD/MM/YYYY')"),
            1);
  const std::string log = Auditoria();
  EXPECT_NE(log.find("insert|(Inclusão) - Usuário: JOAO - Data: 18/03/2026"), std::string::npos) << log;
  // Saving writes a second audit line after the one for the insert. The total is blank there
  // because no value was entered.
  EXPECT_NE(log.find("update|(Gravação) -  Nota Saída: 78 - Valor Total:  - Usuário: JOAO"), std::string::npos) << log;
}

TEST_F(NotaFaturadaEdicaoTest, AnInsertNotStartedByTheAddButtonIsRefused) {
  Romaneio(500, 2, {101});
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .empresa = 2});
  Mostra(500);
  // Append is called on the query directly, without b_Adiciona. EAbort stops it without an error
  // message, and the query must fall back to browsing with its one row.
  EXPECT_THROW(form_->Q_Nota_Fiscal.Append(), EAbort);
  EXPECT_EQ(form_->Q_Nota_Fiscal.State(), data::dsBrowse);
  EXPECT_EQ(form_->Q_Nota_Fiscal.RecordCount(), 1);
}

TEST_F(NotaFaturadaEdicaoTest, PostingChecksTheOrderAndTheSealAndWritesAtOnce) {
  Romaneio(500, 2, {101}, 1);
  Romaneio(501, 2, {201});
  // Turned on before the screen opens, since the seal is only checked for companies that use it.
  Execute("UPDATE korva_ven.parametros SET utiliza_selo_fiscal = 1");
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .empresa = 2});
  Nota({.chave = 2, .nota = 2001, .pedido = 201, .situacao = "I", .empresa = 2, .romaneio = 501});
  Execute("UPDATE korva_mat.nota_saida SET selo_fiscal = 'S-1' WHERE sequencial_nota_saida = 2");
  Mostra(500);
  data::Query& q = form_->Q_Nota_Fiscal;

  // An order of another load list.
  q.Edit();
  // Order 201 exists, but on load list 501, while the screen shows 500.
  q.FieldByName("SEQUENCIAL_PEDIDO").SetValue(Variant(201));
  driver_.ExpectMessage("O Pedido digitado não consta no Romaneio a ser Faturado !", mrOk);
  EXPECT_THROW(q.Post(), EAbort);
  EXPECT_EQ(q.State(), data::dsEdit);
  // Drops the wrong order, so that the next refusal can only come from the seal.
  q.Cancel();

  // A seal already printed on another note.
  q.Edit();
  // "S-1" is already on printed note 2, which belongs to the other load list, so the search for
  // duplicates must look beyond the notes on screen.
  q.FieldByName("SELO_FISCAL").SetAsString("S-1");
  driver_.ExpectMessage("Este número de Selo Fiscal já foi impresso em outra nota! Informe o número correto! ", mrOk);
  EXPECT_THROW(q.Post(), EAbort);
  // The refused row stays in edit with what was typed, so the clerk can correct it. That is why
  // the seal below is changed without a new Edit.
  EXPECT_EQ(q.State(), data::dsEdit);

  // A free seal posts, and the row is in the database at once, with the order's species.
  q.FieldByName("SELO_FISCAL").SetAsString("S-2");
  q.Post();
  // No cached change may be left after the post; the next line then reads the seal through a
  // separate query.
  EXPECT_FALSE(q.UpdatesPending());
  EXPECT_EQ(VarToStr(Scalar("SELECT selo_fiscal FROM korva_mat.nota_saida WHERE sequencial_nota_saida = 1")), "S-2");
  EXPECT_EQ(q.FieldByName("BOLETO").AsString(), "Sim");
  EXPECT_EQ(q.FieldByName("DUPLICATA").AsString(), "Não");
}

TEST_F(NotaFaturadaEdicaoTest, AButcherOrderWithoutConditionTakesTheTypedOne) {
  Romaneio(500, 2, {101});
  // The order's commission type has composition 'R' and its representative is tied to entity 100;
  // together with the missing payment condition this is the case in which the condition is asked
  // for.
  Execute("INSERT INTO korva_ven.tipo_comissao (id_tipo_comissao, composicao) VALUES (5, 'R')");
  Execute("INSERT INTO korva_ven.representante (codigo_representante, id_entidade) VALUES (8, 100)");
  Execute("UPDATE korva_ven.pedido SET codigo_representante = 8, id_tipo_comissao = 5");
  // Code and key differ on purpose: '030' is what the clerk types, and 33 is the key that must end
  // up on the note.
  Execute("INSERT INTO korva_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento) "
          "VALUES (33, '030')");
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .empresa = 2});
  // Answers in place of the prompt and must be set before the post, which is what asks for the
  // code.
  FormulariosNotaFaturada().codigoCondicaoPagamentoDigitado = [] { return std::string("030"); };
  Mostra(500);
  data::Query& q = form_->Q_Nota_Fiscal;
  // No field is changed between Edit and Post, so the condition found afterwards was filled in by
  // the posting itself.
  q.Edit();
  q.Post();
  // Count returns the number the query selects, so here it reads the stored key and doesn't count
  // rows.
  EXPECT_EQ(Count("SELECT sequencial_condicao_pagamento FROM korva_mat.nota_saida WHERE sequencial_nota_saida = 1"),
            33);
}

TEST_F(NotaFaturadaEdicaoTest, PostingANoteWithoutNumberRemovesIt) {
  Romaneio(500, 2, {101, 102});
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .empresa = 2});
  Nota({.chave = 2, .nota = 1002, .pedido = 102, .empresa = 2});
  Mostra(500);
  data::Query& q = form_->Q_Nota_Fiscal;
  q.Edit();
  // An empty number turns the post into a delete: note 1 leaves both the database and the list,
  // and note 2 stays.
  q.FieldByName("NOTA_SAIDA").Clear();
  q.Post();
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida WHERE sequencial_nota_saida = 1"), 0);
  EXPECT_EQ(q.RecordCount(), 1);
}

TEST_F(NotaFaturadaEdicaoTest, ModifyOpensTheEditorOnTheCurrentNoteAndReloads) {
  Romaneio(500, 2, {101});
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .empresa = 2, .valor = 150});
  // A second customer to change to; the name is checked after the edit.
  Execute("INSERT INTO korva_fin.cliente (codigo_cliente, razao_social) VALUES (11, 'Cliente B')");
  Mostra(500);
  driver_.OnShowModal<EdicaoNotaTeste>([this](EdicaoNotaTeste& editor) {
    // The editor must open on the note that is current on the screen.
    EXPECT_EQ(editor.E_Nota->Text(), "1001");
    editor.TypeText(editor.E_Cliente, "11");
    editor.B_Grava->Click();
    for (const std::string& m : erros_.messages) ADD_FAILURE() << m;
  });
  form_->Modifica1->Click();
  ASSERT_TRUE(erros_.messages.empty()) << erros_.messages.front();
  EXPECT_EQ(Count("SELECT codigo_cliente FROM korva_mat.nota_saida WHERE sequencial_nota_saida = 1"), 11);
  // The name comes from the customer and not from the note, so it shows "Cliente B" only if the
  // rows were read again after the save.
  EXPECT_EQ(form_->Q_Nota_Fiscal.FieldByName("RAZAO_SOCIAL").AsString(), "Cliente B");
  EXPECT_NE(Auditoria().find("update|(Alteração) - Nota Saída: 1001 - Valor Total: 150 - Usuário: JOAO"),
            std::string::npos)
      << Auditoria();
}

TEST_F(NotaFaturadaEdicaoTest, DeletingAMeatPlantNoteRemovesItsReceivablesItemsAndFreesItsLots) {
  Romaneio(500, 1, {101, 102});
  Execute("UPDATE korva_ven.romaneio SET distribuir = 'C'");
  Nota({.chave = 1, .nota = 1001, .pedido = 101});
  // The second note and its receivable 71 must survive, which shows that the clean-up is limited
  // to the deleted note.
  Nota({.chave = 2, .nota = 1002, .pedido = 102});
  Execute("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo) VALUES (70, '1001-1')");
  Execute("INSERT INTO korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, "
          "sequencial_pedido) VALUES (70, 1, 101)");
  Execute("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo) VALUES (71, '1002-1')");
  Execute("INSERT INTO korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, "
          "sequencial_pedido) VALUES (71, 2, 102)");
  Execute("INSERT INTO korva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido, sequencial_nota_saida) "
          "VALUES (500, 101, 1)");
  // Item 300 ties lot 900 to note 1. The lot is reached only through this item, so it has to be
  // freed before or together with the item's removal.
  Execute("INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, peso) "
          "VALUES (300, 1, 50)");
  Execute("INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, peso, distribuido, id_item_saida_produto) "
          "VALUES (900, 50, 1, 300)");
  Mostra(500);
  // Both notes are on screen, and the delete works on the current row.
  VaiPara(1001);

  driver_.ExpectMessage("Deseja excluir registro?", mrYes);
  form_->b_excluir->Click();
  ASSERT_TRUE(erros_.messages.empty()) << erros_.messages.front();
  EXPECT_EQ(Notas(), "1002:G");
  // Holds the key of the deleted note, 1, and not its number, 1001.
  EXPECT_EQ(form_->numero_nota, 1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida WHERE sequencial_nota_saida = 1"), 0);
  // Of receivables 70 and 71 only 71 is left, the one of note 1002.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fin.titulo_receber"), 1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.item_romaneio"), 0);
  // The lot itself isn't deleted: its mark goes back to 0 and its link to the item becomes NULL,
  // so it can be distributed again.
  EXPECT_EQ(Count("SELECT distribuido FROM korva_ven.item_pedido_lote WHERE id_item_pedido_lote = 900"), 0);
  EXPECT_TRUE(VarIsNull(Scalar("SELECT id_item_saida_produto FROM korva_ven.item_pedido_lote")));
  EXPECT_NE(Auditoria().find("delete|(Exclusão) - Nota Saída: 1001 - Usuário: JOAO"), std::string::npos);
}

// A meat-plant note whose receivable has a receipt keeps it, its receivables, its load-list items and
// its lots, whether the receipt was there when the clerk pressed the button (told before the
// question) or was written by a finance clerk while the question was on screen (refused inside
// the delete's transaction, the note's other receivable not deleted either).
class NotaFaturadaExclusaoRecebidaTest : public NotaFaturadaEdicaoTest {
 protected:
  // Note 1001 of the meat plant's distributed load list 500, its two receivables (the second is
  // the one received), its load-list item and its distributed lot.
  void SetUp() override {
    Romaneio(500, 1, {101});
    Execute("UPDATE korva_ven.romaneio SET distribuir = 'C'");
    Nota({.chave = 1, .nota = 1001, .pedido = 101});
    for (const char* titulo : {"(70, '1001-1', 50)", "(71, '1001-2', 50)"})
      Execute(std::string("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor) "
                          "VALUES ") + titulo);
    // Selects from the receivables just inserted, so one statement ties both 70 and 71 to note 1
    // and order 101.
    Execute("INSERT INTO korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, "
            "sequencial_pedido) SELECT sequencial_titulo_receber, 1, 101 FROM korva_fin.titulo_receber");
    Execute("INSERT INTO korva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido, sequencial_nota_saida) "
            "VALUES (500, 101, 1)");
    Execute("INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, peso) "
            "VALUES (300, 1, 50)");
    Execute("INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, peso, distribuido, id_item_saida_produto) "
            "VALUES (900, 50, 1, 300)");
  }
  // Pays 30 of the 50 due on receivable 71, so a partial receipt is already enough to block the
  // delete. Receivable 70 stays unpaid.
  void Recebe() {
    Execute("INSERT INTO korva_fin.recebimento_fatura (sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto, "
            "valor_liquido, data) VALUES (71, 1, 30, 30, TRUNC(SYSDATE))");
  }
  // The notes, receivables, relations, receipts, load-list items of the database and the lot's
  // distribution.
  std::string Linhas() {
    // Gives one string to compare, such as "1|2|2|1|1|1": one note, two receivables, two
    // relations, one receipt, one load-list item and a lot still distributed. The last subquery
    // needs exactly one lot in the table, or Oracle raises an error.
    return Scalar("SELECT (SELECT COUNT(*) FROM korva_mat.nota_saida) || '|' || "
                  "(SELECT COUNT(*) FROM korva_fin.titulo_receber) || '|' || "
                  "(SELECT COUNT(*) FROM korva_fin.relacionamento_titulo_receber) || '|' || "
                  "(SELECT COUNT(*) FROM korva_fin.recebimento_fatura) || '|' || "
                  "(SELECT COUNT(*) FROM korva_ven.item_romaneio) || '|' || "
                  "(SELECT distribuido FROM korva_ven.item_pedido_lote) FROM dual")
        .AsString();
  }
  // Names 1001-2, the receivable with the receipt, and not the first one of the note. Both
  // refusals must use this same text.
  const std::string recusa_ = "A nota não pode ser excluída, pois o título 1001-2 desta Nota já possui recebimento";
};

TEST_F(NotaFaturadaExclusaoRecebidaTest, AReceiptThereBeforeTheButtonIsToldAndNothingIsAsked) {
  // Written before the screen opens, so the check made on the button's click already finds it.
  Recebe();
  Mostra(500);
  VaiPara(1001);
  // Only the refusal is expected. The delete question has no answer prepared, because it must not
  // appear.
  driver_.ExpectMessage(recusa_, mrOk);
  form_->b_excluir->Click();
  EXPECT_TRUE(erros_.messages.empty());
  EXPECT_EQ(Notas(), "1001:G");
  EXPECT_EQ(Linhas(), "1|2|2|1|1|1");
}

TEST_F(NotaFaturadaExclusaoRecebidaTest, AReceiptWrittenWhileTheQuestionIsOnScreenIsRefusedInTheDelete) {
  Mostra(500);
  VaiPara(1001);
  driver_.ExpectMessage("Deseja excluir registro?", mrYes);
  // The sink sees each message as it is shown, so the receipt is written after the check on the
  // click has passed and before the yes starts the delete. This reproduces two clerks at work
  // without a second session.
  driver_.SetTranscriptSink([this](const std::string& linha) {
    if (linha.find("Deseja excluir registro?") != std::string::npos) Recebe();
  });
  form_->b_excluir->Click();
  // Removed after the click so that no later message can write a second receipt.
  driver_.SetTranscriptSink(nullptr);
  // Here the refusal comes as an error from within the delete, not as a message box as in the
  // earlier check.
  ASSERT_EQ(erros_.messages.size(), 1u);
  EXPECT_EQ(erros_.messages[0], recusa_);
  EXPECT_EQ(Notas(), "1001:G");
  // The same counts as when the receipt was there first: receivable 70, which has no receipt, is
  // still present, so the whole delete was undone.
  EXPECT_EQ(Linhas(), "1|2|2|1|1|1");
}

TEST_F(NotaFaturadaEdicaoTest, DeletingWithoutConfirmationKeepsTheNote) {
  Romaneio(500, 2, {101});
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .empresa = 2});
  Mostra(500);
  // The answer no must end the delete before any row is touched.
  driver_.ExpectMessage("Deseja excluir registro?", mrNo);
  form_->b_excluir->Click();
  EXPECT_EQ(Notas(), "1001:G");
}

TEST_F(NotaFaturadaEdicaoTest, WithoutAnEditorTheButtonsSaySo) {
  // Empties the hooks that supply the editor. The invoicing screen is then built again, so that
  // nothing from the fixture's set-up with an editor remains in it.
  FormulariosNotaFaturada() = TFormulariosNotaFaturada{};
  faturamento_.reset();
  // The global is cleared while no screen exists and set again only once the new one has been
  // created, so it doesn't point at a destroyed form.
  invoicing::F_Faturamento = nullptr;
  faturamento_ = CreateForm<invoicing::TF_Faturamento>();
  invoicing::F_Faturamento = faturamento_.get();
  // Taken again from the global, because form_ still holds the pointer from before the screen was
  // rebuilt.
  form_ = F_Nota_Faturada;
  // The new screen's load-list query loses its open handler and gets a plain statement with
  // marchant fixed at 0, so it runs on the test tables alone.
  faturamento_->Q_Romaneio.AfterOpen = nullptr;
  faturamento_->Q_Romaneio.SQL.SetText(
      "SELECT r.*, 0 marchant FROM korva_ven.romaneio r WHERE r.sequencial_romaneio = :romaneio");
  Romaneio(500, 2, {101});
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .empresa = 2});
  Mostra(500);
  form_->b_Adiciona->Click();
  ASSERT_EQ(erros_.messages.size(), 1u);
  EXPECT_EQ(erros_.messages[0], "A edição de notas de saída não está disponível.");
  // The add was refused, and the mark must be down again just as after a successful one.
  EXPECT_EQ(form_->novo_registro, 0);
}

}  // namespace
}  // namespace korva::test
