// The invoiced-notes boleto dialog: what the screen's button hands it, what it shows, and the
// print of the selected notes' boletos on the bank's form through the bank's configured layout.
#include "invoicing/layouts_configurados.h"
#include "invoicing/nota_faturada/f_nota_faturada_detalhe_impressao.h"
#include "nota_faturada_fixture.h"
#include "platform/print/rdprint.h"

namespace korva::test {
namespace {

// What the bank layout found when it was called.
struct ChamadaBanco {
  std::string sql;
  // The start value of -1 differs from the 0 that a print with an empty bank box passes, so an
  // unset record can't look like that case.
  double primeiro = 0, banco = -1;
  std::vector<int> titulos;
  std::string componente;
};
// Kept at namespace level because the configured layout is a plain function pointer and can't
// capture the test. The fixture's constructor empties it, so one test's calls don't count in the
// next.
std::vector<ChamadaBanco> chamadasBanco;

// Stands in for a bank's own layout and prints nothing. The owner arrives as an untyped pointer
// and is cast without a check, so the dialog must pass its data::Query here.
void LayoutBanco(void* owner, print::TRDprint* printer) {
  auto& query = *static_cast<data::Query*>(owner);
  // The statement and both parameters are read before the query is opened, exactly as the dialog
  // left them.
  ChamadaBanco chamada{query.SQL.Text(), query.ParamByName("numero_primeiro_boleto").AsFloat(),
                       query.ParamByName("banco").AsFloat(), {}, printer->Name};
  // Rows are stored in the order the query returns them, so an expected list such as {10, 11} also
  // checks the order.
  for (query.Open(); !query.Eof(); query.Next())
    chamada.titulos.push_back(query.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsInteger());
  chamadasBanco.push_back(chamada);
}

class NotaFaturadaBoletoTest : public NotaFaturadaFixture {
 protected:
  // Both companies start with laser printing off, which a test switches on with an UPDATE before
  // it opens the dialog.
  NotaFaturadaBoletoTest() {
    chamadasBanco.clear();
    // Only "ex_banco_teste" resolves to a layout; any other name throws, as a failed load would.
    LayoutsConfigurados().boleto = [](const std::string& nome) -> TProcImpressaoRDprint {
      if (nome == "ex_banco_teste") return &LayoutBanco;
      throw ErroCarregandoDll("Layout de impressão não encontrado: " + nome);
    };
    Execute("INSERT INTO korva_fin.parametros (codigo_empresa, imprime_boleto_laser) VALUES (1, 0)");
    Execute("INSERT INTO korva_fin.parametros (codigo_empresa, imprime_boleto_laser) VALUES (2, 0)");
    Execute("INSERT INTO korva_fin.banco (codigo_banco, nome, procedure_imprime_boleto) "
            "VALUES (237, 'Bradesco', 'ex_banco_teste')");
    // This bank gets no procedure_imprime_boleto, so the column stays NULL and a print for it has
    // no layout to call.
    Execute("INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (1, 'Banco do Brasil')");
  }
  // The configured layouts are global, so they go back to their defaults; otherwise this lambda
  // would still answer in tests that run later in the same process.
  ~NotaFaturadaBoletoTest() override { LayoutsConfigurados() = TLayoutsConfigurados{}; }

  // A boleto receivable of a note's order on a bank.
  void Titulo(int chave, int nota, int pedido, int banco, const std::string& numeroBanco = "") {
    // The title number is the note plus "-1", so note 1001 gives '1001-1'. An empty numeroBanco is
    // written as NULL, meaning a boleto that has no bank number yet.
    Execute("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, "
            "codigo_cliente, id_especie_cobranca, codigo_banco, valor, situacao, numero_titulo_banco) VALUES (" +
            std::to_string(chave) + ", '" + std::to_string(nota) + "-1', 1, 10, 1, " + std::to_string(banco) +
            ", 100, 'G', " + (numeroBanco.empty() ? "NULL" : "'" + numeroBanco + "'") + ")");
    // The note's key is left NULL, so the order is the only link from the receivable to its note.
    Execute("INSERT INTO korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, "
            "sequencial_pedido) VALUES (" + std::to_string(chave) + ", NULL, " + std::to_string(pedido) + ")");
  }
  // Opens the dialog from the screen's button and runs `joga` in it.
  void Abre(const std::function<void(TF_Nota_Faturada_Detalhe_Impressao&)>& joga) {
    // The handler must be registered before the click, because the click shows the modal dialog
    // and runs the handler inside it.
    driver_.OnShowModal<TF_Nota_Faturada_Detalhe_Impressao>(
        [joga](TF_Nota_Faturada_Detalhe_Impressao& dialogo) {
          joga(dialogo);
          // A dialog still open after `joga` is closed through its exit button; one that has
          // already closed carries another ModalResult and is left alone.
          if (dialogo.ModalResult == mrNone) dialogo.b_Sair->Click();
        });
    form_->b_imprime_boleto->Click();
  }
};

TEST_F(NotaFaturadaBoletoTest, TheDialogListsTheNotesWithOpenBoletosAllSelectedAndProposesTheNextNumber) {
  Romaneio(500, 1, {101, 102}, 1);
  Nota({.chave = 1, .nota = 1001, .pedido = 101});
  Nota({.chave = 2, .nota = 1002, .pedido = 102});
  Titulo(10, 1001, 101, 237, "00000000041");
  Titulo(11, 1002, 102, 237);
  // A written-off receivable does not count.
  Titulo(12, 1002, 102, 1);
  // The write-off is on bank 1 and note 1002, a note that also has an open receivable, so the note
  // must still be listed once and the bank must still be 237.
  Execute("UPDATE korva_fin.titulo_receber SET data_baixa = SYSDATE WHERE sequencial_titulo_receber = 12");
  Mostra(500);
  Abre([](TF_Nota_Faturada_Detalhe_Impressao& dialogo) {
    EXPECT_EQ(dialogo.Empresa, 1);
    EXPECT_EQ(dialogo.Q_Nota.RecordCount(), 2);
    EXPECT_EQ(dialogo.DBGrid1->SelectedRows().Count(), 2);
    EXPECT_EQ(dialogo.CurrencyEdit1->Value(), 237);
    EXPECT_EQ(dialogo.Label5->Caption, "<Todos>");
    // The highest bank number on file is 00000000041, so 41 + 1 = 42 is proposed in both boxes.
    // Receivable 11 has no number and adds nothing.
    EXPECT_EQ(dialogo.boleto_1->Value(), 42);
    EXPECT_EQ(dialogo.boleto_2->Value(), 42);
    EXPECT_TRUE(dialogo.b_imprime->Enabled);
    EXPECT_FALSE(dialogo.B_ImpressaoLaser->Visible);
    EXPECT_FALSE(dialogo.AdrockDateTimeEdit1->Enabled);
    EXPECT_EQ(dialogo.Q_Nota.FieldByName("SITUACAO").AsString(), "Gerado");
    EXPECT_EQ(dialogo.Q_Nota.FieldByName("VALOR_TOTAL").DisplayText(), "100,00");
    dialogo.TypeText(dialogo.CurrencyEdit1, "1");
    // Focus leaves the bank box before the label is read, so the typed 1 has been taken as the
    // bank by then.
    dialogo.SetActiveControl(dialogo.boleto_1);
    EXPECT_EQ(dialogo.Label5->Caption, "Banco do Brasil");
  });
  EXPECT_EQ(F_Nota_Faturada_Detalhe_Impressao, nullptr);
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
}

TEST_F(NotaFaturadaBoletoTest, LaserCompaniesSeeOnlyTheLaserButtonAndIndexedPriceTablesAskForTheBaseDate) {
  Romaneio(500, 1, {101}, 1);
  Nota({.chave = 1, .nota = 1001, .pedido = 101});
  Titulo(10, 1001, 101, 237, "00000000041");
  Execute("UPDATE korva_fin.parametros SET imprime_boleto_laser = 1 WHERE codigo_empresa = 1");
  Execute("INSERT INTO korva_ven.tabela_preco (sequencial_tabela_preco, codigo_indice) VALUES (3, 2)");
  // There is no WHERE because the test's only order is the one on the load list.
  Execute("UPDATE korva_ven.pedido SET sequencial_tabela_preco = 3");
  Mostra(500);
  Abre([](TF_Nota_Faturada_Detalhe_Impressao& dialogo) {
    EXPECT_TRUE(dialogo.B_ImpressaoLaser->Visible);
    EXPECT_FALSE(dialogo.b_imprime->Enabled);
    EXPECT_FALSE(dialogo.boleto_1->Enabled);
    // Receivable 10 has bank number 41, yet no 42 is proposed: with laser printing the number box
    // is disabled and stays at zero.
    EXPECT_EQ(dialogo.boleto_1->Value(), 0);
    EXPECT_TRUE(dialogo.AdrockDateTimeEdit1->Enabled);
    EXPECT_EQ(dialogo.AdrockDateTimeEdit1->Date(), EncodeDate(2026, 3, 18));
  });
}

TEST_F(NotaFaturadaBoletoTest, TheFirstNumberIsCheckedBeforeAnythingPrints) {
  Romaneio(500, 1, {101}, 1);
  Nota({.chave = 1, .nota = 1001, .pedido = 101});
  // Without a bank number on the receivable there is nothing to count on from, so the box starts
  // empty and the first click is refused.
  Titulo(10, 1001, 101, 237);
  Mostra(500);
  Abre([this](TF_Nota_Faturada_Detalhe_Impressao& dialogo) {
    driver_.ExpectMessage("Digite o número do primeiro boleto!", mrOk);
    dialogo.b_imprime->Click();
    dialogo.boleto_1->SetValue(5);
    dialogo.boleto_2->SetValue(6);
    // 5 and 6 differ, so the repeated number doesn't confirm the first. Both boxes are then zeroed
    // and must be filled again before the next try.
    driver_.ExpectMessage("Número do boleto não confere! Digite novamente!", mrOk);
    dialogo.b_imprime->Click();
    EXPECT_EQ(dialogo.boleto_1->Value(), 0);
    EXPECT_EQ(dialogo.boleto_2->Value(), 0);
    // A meat-plant company's number has 11 digits at most.
    dialogo.boleto_1->SetValue(100000000000);
    // 100000000000 has 12 digits, one over the limit. Both boxes hold the same value, so the
    // comparison passes and the length check is what refuses it.
    dialogo.boleto_2->SetValue(100000000000);
    driver_.ExpectMessage("Número de Boleto inválido!", mrOk);
    dialogo.b_imprime->Click();
  });
  EXPECT_TRUE(chamadasBanco.empty());
}

TEST_F(NotaFaturadaBoletoTest, TheBankLayoutOfTheLastRowPrintsTheSelectedNotesReceivables) {
  Romaneio(500, 1, {101, 102, 103}, 1);
  Nota({.chave = 1, .nota = 1001, .pedido = 101});
  Nota({.chave = 2, .nota = 1002, .pedido = 102});
  Nota({.chave = 3, .nota = 1003, .pedido = 103});
  // The first selected note is on bank 1, which has no layout, and the second on 237. The print
  // can only work if the bank comes from the last selected row.
  Titulo(10, 1001, 101, 1);
  Titulo(11, 1002, 102, 237);
  Titulo(12, 1003, 103, 237);
  Mostra(500);
  Abre([this](TF_Nota_Faturada_Detalhe_Impressao& dialogo) {
    // The dialog opens with every row selected, so the selection is emptied first. Locate then
    // moves to each wanted note, because SetCurrentRowSelected marks only the current row.
    dialogo.DBGrid1->SelectedRows().Clear();
    for (int nota : {1001, 1002}) {
      ASSERT_TRUE(dialogo.Q_Nota.Locate("NOTA_SAIDA", Variant(nota)));
      dialogo.DBGrid1->SelectedRows().SetCurrentRowSelected(true);
    }
    // With zero in the bank box the layout receives 0 as its bank parameter, while the dialog's
    // own `banco` still becomes 237 from the rows.
    dialogo.CurrencyEdit1->SetValue(0);
    dialogo.boleto_1->SetValue(500);
    dialogo.boleto_2->SetValue(500);
    dialogo.b_imprime->Click();
    ASSERT_EQ(chamadasBanco.size(), 1u);
    EXPECT_EQ(dialogo.banco, 237);
    // The list is read again after the print; a click on the box, whatever it shows, selects
    // every row, and a second print starts again from the saved statement.
    EXPECT_EQ(dialogo.DBGrid1->SelectedRows().Count(), 0);
    dialogo.CheckBox1->Click();
    EXPECT_EQ(dialogo.DBGrid1->SelectedRows().Count(), 3);
    dialogo.b_imprime->Click();
    ASSERT_EQ(chamadasBanco.size(), 2u);
    // The text is identical for two selected notes and for three, so nothing from the first print
    // has been added to it; only the receivables found differ.
    EXPECT_EQ(chamadasBanco[1].sql, chamadasBanco[0].sql);
    EXPECT_EQ(chamadasBanco[1].titulos, (std::vector<int>{10, 11, 12}));
  });
  EXPECT_EQ(chamadasBanco[0].titulos, (std::vector<int>{10, 11}));
  EXPECT_EQ(chamadasBanco[0].primeiro, 500);
  EXPECT_EQ(chamadasBanco[0].banco, 0);
  EXPECT_EQ(chamadasBanco[0].componente, "RDprint");
  EXPECT_NE(chamadasBanco[0].sql.find("CHAVE = 0"), std::string::npos);
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
}

TEST_F(NotaFaturadaBoletoTest, OtherCompaniesSelectThroughTheListAndABankWithoutLayoutIsSaid) {
  Romaneio(500, 2, {101}, 1);
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .empresa = 2});
  Titulo(10, 1001, 101, 1);
  Mostra(500);
  Abre([this](TF_Nota_Faturada_Detalhe_Impressao& dialogo) {
    dialogo.boleto_1->SetValue(7);
    dialogo.boleto_2->SetValue(7);
    driver_.ExpectMessage("Não foi possível executar a impressão de boletos do banco", mrOk);
    dialogo.b_imprime->Click();
    // The list holds the note's key, 1, and not its number, 1001.
    EXPECT_EQ(dialogo.clausula_in, "1");
    // Nothing selected: refused before any layout.
    dialogo.DBGrid1->SelectedRows().Clear();
    driver_.ExpectMessage("Selecione alguma Nota para poder imprimir o boleto!!!", mrOk);
    dialogo.b_imprime->Click();
  });
  EXPECT_TRUE(chamadasBanco.empty());
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
}

}  // namespace
}  // namespace korva::test
