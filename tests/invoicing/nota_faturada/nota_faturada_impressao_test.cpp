// The invoiced-notes screen's note print: the selection it hands to the configured layout, the
// first form number, and what it shows when the configured name names no layout.
#include "invoicing/layouts_configurados.h"
#include "invoicing/nota_faturada/f_faturamento_mensagem.h"
#include "invoicing/nota_faturada/f_numero_nota.h"
#include "nota_faturada_fixture.h"
#include "platform/os/shell.h"

namespace korva::test {
namespace {

// What the layout found on the screen when it was called.
struct Chamada {
  TF_Nota_Faturada* form = nullptr;
  std::string clausulaIn;
  // The in-list under key 0 as text, taken while the layout runs. The table can change afterwards,
  // so it would be too late to read it once the click has returned.
  std::string chave0;
  double numeroNotaInicial = 0;
};
// Kept outside the test class because the layout is a plain function and cannot reach the fixture.
// It outlives each test, so the constructor empties it.
std::vector<Chamada> chamadas;

// Sorts by number, so the result does not show the order in which notes were selected. It is empty
// when key 0 has no rows.
std::string Chave0() {
  data::Query q;
  q.SQL.SetText("SELECT numero FROM korva.clausula_in WHERE chave = 0 ORDER BY numero");
  q.Open();
  std::string numeros;
  for (; !q.Eof(); q.Next()) numeros += (numeros.empty() ? "" : ",") + q.FieldByName("NUMERO").AsString();
  return numeros;
}

void LayoutTeste(TF_Nota_Faturada** form) {
  // The state is recorded before anything is updated, so a test sees exactly what the screen
  // handed over.
  chamadas.push_back({*form, (*form)->clausula_in, Chave0(), (*form)->numero_nota_inicial});
  // Prints and marks the notes as a layout does; the screen shows the marks when it reloads.
  data::Query marca;
  // Marks the notes of key 0 and no others. Notes handed over just through clausula_in therefore
  // keep their situation after this layout.
  marca.SQL.SetText("UPDATE korva_mat.nota_saida SET situacao = 'I' WHERE sequencial_nota_saida IN "
                    "(SELECT numero FROM korva.clausula_in WHERE chave = 0)");
  marca.ExecSQL();
}

class NotaFaturadaImpressaoTest : public NotaFaturadaFixture {
 protected:
  NotaFaturadaImpressaoTest() {
    chamadas.clear();
    // Takes the place of the search for a layout by name. Any name but the exact "ex_teste"
    // throws, which is how a missing layout reaches the screen.
    LayoutsConfigurados().form = [](const std::string& nome) -> TProcImpressaoForm {
      if (nome == "ex_teste") return &LayoutTeste;
      throw ErroCarregandoDll("Layout de impressão não encontrado: " + nome);
    };
    // The spaces around the name are deliberate: the search above compares it exactly, so the
    // screen has to trim the configured name for any layout to run.
    Configura(" ex_teste ");
  }
  ~NotaFaturadaImpressaoTest() override { LayoutsConfigurados() = TLayoutsConfigurados{}; }

  // The first-number dialog: the number proposed, and the user types `digitado` and confirms.
  void DigitaNumero(double& proposto, const std::string& digitado) {
    // Registers an answer for a dialog that opens later, during the print click, so it has to be
    // called before that click. `proposto` is held by reference and must live until then, while
    // the typed text is copied.
    driver_.OnShowModal<TF_Numero_Nota>([this, &proposto, digitado](TF_Numero_Nota& dialogo) {
      proposto = dialogo.CurrencyEdit1->Value();
      // The confirmation comes first because v_aux is then replaced by the typed text. Set before
      // the click, it could be overwritten by the dialog's own value.
      dialogo.B_OK->Click();
      // What reached the screen as text (a number typed in the edit always converts).
      form_->v_aux = digitado;
    });
  }

  void Configura(const std::string& layout) {
    // An empty name is stored as NULL, which stands for a company with no layout configured.
    Execute("UPDATE korva.config_korva SET imprime_nota_saida = " + (layout.empty() ? "NULL" : "'" + layout + "'"));
  }
  void Marca(std::initializer_list<int> notas) {
    for (int nota : notas) {
      // The grid must be on the note before its row is selected. Selections add up from call to
      // call, and the order of the list is the order in which the notes are selected.
      VaiPara(nota);
      form_->DBGrid1->SelectedRows().SetCurrentRowSelected(true);
    }
  }
};

TEST_F(NotaFaturadaImpressaoTest, AMeatPlantCompanyHandsItsNotesThroughTheInListAndSeesThemPrinted) {
  Romaneio(500, 1, {101, 102, 103});
  Nota({.chave = 1, .nota = 1001, .pedido = 101});
  Nota({.chave = 2, .nota = 1002, .pedido = 102, .situacao = "C"});
  Nota({.chave = 3, .nota = 1003, .pedido = 103});
  Mostra(500);
  // Selected backwards and with the cancelled note 1002 among them. Key 0 receives 1 and 3 without
  // it, and the text list stays empty.
  Marca({1003, 1002, 1001});

  form_->b_imprime_nota->Click();

  ASSERT_EQ(chamadas.size(), 1u);
  EXPECT_EQ(chamadas[0].form, form_);
  EXPECT_EQ(chamadas[0].chave0, "1,3");
  EXPECT_EQ(chamadas[0].clausulaIn, "");
  // The new situations come from the layout's update, so seeing them in the grid proves that the
  // screen read its notes again after printing.
  EXPECT_EQ(Notas(), "1001:I 1002:C 1003:I");
  EXPECT_TRUE(erros_.messages.empty());
}

TEST_F(NotaFaturadaImpressaoTest, OtherCompaniesHandTheirNotesOnlyThroughTheText) {
  Romaneio(500, 2, {101, 102});
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .empresa = 2});
  Nota({.chave = 2, .nota = 1002, .pedido = 102, .empresa = 2});
  // A row left over from an earlier print. It has to be gone when the layout runs, although this
  // company does not use key 0.
  Execute("INSERT INTO korva.clausula_in (chave, numero) VALUES (0, 99)");
  Mostra(500);
  Marca({1002, 1001});

  form_->b_imprime_nota->Click();

  ASSERT_EQ(chamadas.size(), 1u);
  // The keys are listed in selection order, 1002 before 1001, and not in the grid's order.
  EXPECT_EQ(chamadas[0].clausulaIn, "2,1");
  EXPECT_EQ(chamadas[0].chave0, "");
}

// The load list belongs to company 1, but note 1002 is of company 3. The way a note is handed over
// follows the company on the note, so one print fills both the in-list and the text.
TEST_F(NotaFaturadaImpressaoTest, EachNoteIsHandedOverByItsOwnCompany) {
  Romaneio(500, 1, {101, 102});
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .empresa = 1});
  Nota({.chave = 2, .nota = 1002, .pedido = 102, .empresa = 3});
  Mostra(500);
  Marca({1001, 1002});
  form_->b_imprime_nota->Click();
  ASSERT_EQ(chamadas.size(), 1u);
  EXPECT_EQ(chamadas[0].chave0, "1");
  EXPECT_EQ(chamadas[0].clausulaIn, "2");
}

TEST_F(NotaFaturadaImpressaoTest, AMeatPlantOrderWhoseReceivablesDifferPrintsOnlyWhenTheUserGoesOn) {
  Romaneio(500, 1, {101});
  // The order is worth 1500 and its one receivable 1000, the difference that makes the screen ask.
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .valor = 1500});
  Execute("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor) VALUES (1, '1-1', 1000)");
  Execute("INSERT INTO korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, "
          "sequencial_pedido) VALUES (1, 1, 101)");
  std::vector<std::string> perguntas;
  // The handler holds this by reference, so changing it between clicks changes the answer without
  // registering a new handler.
  bool continua = false;
  driver_.OnShowModal<TF_Faturamento_Mensagem>([&](TF_Faturamento_Mensagem& mensagem) {
    // The blocked form of the message is recognised by its hidden continue button, which leaves
    // the exit button as the single way out.
    const bool travado = !mensagem.BitBtn3->Visible;
    perguntas.push_back(mensagem.Label1->Caption + "|" + mensagem.Label2->Caption +
                        (travado ? "|travado " + mensagem.BitBtn2->Caption : ""));
    (continua ? mensagem.BitBtn3 : mensagem.BitBtn2)->Click();
  });
  Mostra(500);
  Marca({1001});
  form_->b_imprime_nota->Click();
  EXPECT_TRUE(chamadas.empty());

  // The refusal kept the selection, so the second click prints the same note without marking it
  // again.
  continua = true;
  form_->b_imprime_nota->Click();
  EXPECT_EQ(chamadas.size(), 1u);

  Execute("UPDATE korva_ven.parametros SET travar_fat_valor_divergente = 1");
  // The layout marked the note as printed on the second click. Its situation is put back, and the
  // screen reloaded and marked afresh, so that the third click starts like the first.
  Execute("UPDATE korva_mat.nota_saida SET situacao = 'G'");
  Mostra(500);
  form_->DBGrid1->SelectedRows().Clear();
  Marca({1001});
  continua = false;
  form_->b_imprime_nota->Click();
  // One question for each click: refused, accepted and blocked. The first and the third print
  // nothing, so the layout has still run just once.
  ASSERT_EQ(perguntas.size(), 3u);
  EXPECT_EQ(perguntas[0], "O Valor do Pedido 101 (R$ 1.500,00) não confere |com o valor do Título (R$ 1.000,00)! Deseja continuar?");
  EXPECT_EQ(perguntas[2],
            "O Valor do Pedido 101 (R$ 1.500,00) não confere |com o valor do Título (R$ 1.000,00)!|travado &Sair");
  EXPECT_EQ(chamadas.size(), 1u);
  EXPECT_TRUE(erros_.messages.empty());
}

TEST_F(NotaFaturadaImpressaoTest, ANameThatNamesNoLayoutShowsTheMessageAndPrintsNothing) {
  for (const std::string layout : {"", "ex_nao_existe"}) {
    SCOPED_TRACE(layout);
    Configura(layout);
    // The length of the name gives each pass its own load list: 500 for the empty name and 513 for
    // the 13 letters of "ex_nao_existe".
    Romaneio(500 + static_cast<int>(layout.size()), 2, {});
    // Both passes use note key 1, so the row of the first has to go before the second inserts its
    // own.
    Execute("DELETE FROM korva_mat.nota_saida");
    Nota({.chave = 1, .nota = 1001, .pedido = 101, .empresa = 2, .romaneio = 500 + static_cast<int>(layout.size())});
    Mostra(500 + static_cast<int>(layout.size()));
    Marca({1001});
    driver_.ExpectMessage("Não foi possível executar a impressão da(s) nota(s)!", mrOk);
    form_->b_imprime_nota->Click();
    EXPECT_TRUE(chamadas.empty());
    // The note keeps situation G: a print that finds no layout must not mark anything.
    EXPECT_EQ(Notas(), "1001:G");
  }
  EXPECT_TRUE(erros_.messages.empty());
}

TEST_F(NotaFaturadaImpressaoTest, TheDuplicataPrintHandsEveryNoteInKeyOneAndResetsTheSpecialConditions) {
  Romaneio(500, 2, {101, 102}, 2);
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .empresa = 2});
  Nota({.chave = 2, .nota = 1002, .pedido = 102, .empresa = 2});
  Execute("UPDATE korva.config_korva SET imprime_duplicata = 'ex_teste'");
  Mostra(500);
  // Set beforehand so that the check after the print shows the screen itself cleared it.
  form_->VerificouCondEspeciais = true;
  Marca({1002, 1001});
  form_->b_imprime_duplicata->Click();
  ASSERT_EQ(chamadas.size(), 1u);
  // The notes are handed over twice, as text in selection order and as rows of key 1. Key 0 stays
  // empty, unlike in a meat plant's note print.
  EXPECT_EQ(chamadas[0].clausulaIn, "2,1");
  EXPECT_EQ(chamadas[0].chave0, "");
  EXPECT_EQ(Scalar("SELECT LISTAGG(numero, ',') WITHIN GROUP (ORDER BY numero) FROM korva.clausula_in "
                   "WHERE chave = 1").AsString(),
            "1,2");
  EXPECT_FALSE(form_->VerificouCondEspeciais);

  // Changed while the screen is open, so the click has to read the configuration again. The call
  // count stays at 1 because no layout runs.
  Execute("UPDATE korva.config_korva SET imprime_duplicata = NULL");
  driver_.ExpectMessage("Não foi possível executar a impressão da(s) duplicata(s)!", mrOk);
  form_->b_imprime_duplicata->Click();
  EXPECT_EQ(chamadas.size(), 1u);
}

TEST_F(NotaFaturadaImpressaoTest, WithoutASelectionNothingIsPrinted) {
  Romaneio(500, 2, {101});
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .empresa = 2});
  Mostra(500);
  // The message is expected before the click, since it opens and is answered while the click is
  // still running.
  driver_.ExpectMessage("ATENÇÃO: É necessário selecionar a(s) nota(s) !", mrOk);
  form_->b_imprime_nota->Click();
  EXPECT_TRUE(chamadas.empty());
}

TEST_F(NotaFaturadaImpressaoTest, ControlledFormsAskForTheFirstNumberBeforeTheLayoutRuns) {
  Romaneio(500, 2, {101});
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .empresa = 2});
  // The last number used is 40, so the dialog proposes 41.
  Execute("INSERT INTO korva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (2, 40)");
  Execute("UPDATE korva.config_korva SET controla_formulario = 1");
  double proposto = 0;
  Mostra(500);
  Marca({1001});

  // Text that is not a number ends the print with a message, and no layout is called.
  DigitaNumero(proposto, "4a");
  driver_.ExpectMessage("Número Inválido!", mrOk);
  form_->b_imprime_nota->Click();
  EXPECT_EQ(proposto, 41);
  EXPECT_TRUE(chamadas.empty());

  // Cancelling the dialog prints nothing; the list is read again.
  driver_.OnShowModal<TF_Numero_Nota>([](TF_Numero_Nota& dialogo) { dialogo.B_Cancela->Click(); });
  form_->b_imprime_nota->Click();
  EXPECT_TRUE(chamadas.empty());
  // The list was read again after the cancel, so the note is selected anew before the next
  // attempt.
  Marca({1001});

  DigitaNumero(proposto, "45");
  // Typing 45 where 41 was proposed makes the screen ask first, and answering no prints nothing.
  driver_.ExpectMessage("A última Nota de Saída impressa foi a 41\nConfirma a Impressão da Nota de número: 45?", mrNo);
  form_->b_imprime_nota->Click();
  EXPECT_TRUE(chamadas.empty());

  // The proposed number is accepted without a question and reaches the layout as the first form
  // number.
  DigitaNumero(proposto, "41");
  form_->b_imprime_nota->Click();
  ASSERT_EQ(chamadas.size(), 1u);
  EXPECT_EQ(chamadas[0].numeroNotaInicial, 41);
}

TEST_F(NotaFaturadaImpressaoTest, ElectronicNotesGoToTheGenerationAndDocumentsWithoutFiscalValuePrint) {
  Romaneio(500, 2, {101, 102});
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .empresa = 2});
  Nota({.chave = 2, .nota = 1002, .pedido = 102, .empresa = 2});
  // Category 2 yields documents without fiscal value. Notes 2 and 3 are moved to it, while note 1
  // stays an ordinary one.
  Execute("INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, gera_doc_sem_validade_fiscal) "
          "VALUES (2, 'Remessa', 1)");
  Execute("UPDATE korva_mat.nota_saida SET sequencial_categoria_pedido = 2 WHERE sequencial_nota_saida = 2");
  // A note of the same kind that is not selected keeps its situation.
  Nota({.chave = 3, .nota = 1003, .pedido = 101, .empresa = 2});
  Execute("UPDATE korva_mat.nota_saida SET sequencial_categoria_pedido = 2 WHERE sequencial_nota_saida = 3");
  // Records the calls to the system shell, so a generated document can be checked without a
  // program being opened for it.
  os::ScopedShellRecorder shell;

  // In homologation both notes go to the generation, in selection order, and then to the paper
  // form.
  Execute("UPDATE korva_ven.parametros SET utiliza_nfe = 1, identificacao_ambiente_nfe = 2");
  Mostra(500);
  Marca({1002, 1001});
  form_->b_imprime_nota->Click();
  // Both keys are found under key 1. The layout is called as well, once for the two notes.
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM korva.clausula_in WHERE chave = 1 AND numero IN (1, 2)").AsInteger(), 2);
  EXPECT_EQ(chamadas.size(), 1u);

  // In production a document without fiscal value gets its printed document instead, and no paper.
  chamadas.clear();
  Execute("UPDATE korva_ven.parametros SET identificacao_ambiente_nfe = 1");
  Mostra(500);
  // The earlier selection is cleared first; otherwise note 1001 would go through this print too.
  form_->DBGrid1->SelectedRows().Clear();
  Marca({1002});
  form_->b_imprime_nota->Click();
  EXPECT_TRUE(chamadas.empty());
  // Note 1002 alone becomes printed. Note 1003 has the same category but was not selected, and
  // 1001 is still G because the layout marks notes of key 0, which this company does not use.
  EXPECT_EQ(Notas(), "1001:G 1002:I 1003:G");
  // One call for the whole test, so the homologation print opened no document.
  ASSERT_EQ(shell.Calls().size(), 1u);
  EXPECT_EQ(shell.Calls()[0].verb, "open");
  // The text after << is evaluated only when the check fails, so front() is not reached while the
  // list is empty.
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
}

TEST_F(NotaFaturadaImpressaoTest, AMeatPlantCompanyCannotConfirmANumberAlreadyPrinted) {
  Romaneio(500, 1, {101, 102});
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .situacao = "I"});
  Nota({.chave = 2, .nota = 1002, .pedido = 102});
  // Category and notes are given the same series and species, so the printed note 1001 and the
  // number typed for 1002 belong to the same numbering.
  Execute("UPDATE korva_ven.categoria_pedido SET serie = '1', especie = 'NF'");
  Execute("UPDATE korva_mat.nota_saida SET especie = 'NF'");
  Execute("UPDATE korva.config_korva SET controla_formulario = 1");
  double proposto = 0;
  Mostra(500);
  Marca({1002});
  DigitaNumero(proposto, "1001");
  // Two checks follow one another: 1001 is not the proposed 1003, which the user accepts with yes,
  // and it is then refused because a printed note already has it.
  driver_.ExpectMessage("A última Nota de Saída impressa foi a 1003\nConfirma a Impressão da Nota de número: 1001?",
                        mrYes);
  driver_.ExpectMessage(" Já existe uma Nota impressa com este mesmo número!", mrOk);
  form_->b_imprime_nota->Click();
  // No sequence row exists in this test. The proposal is one above the highest note number, 1002 +
  // 1.
  EXPECT_EQ(proposto, 1003);
  EXPECT_TRUE(chamadas.empty());
}

}  // namespace
}  // namespace korva::test
