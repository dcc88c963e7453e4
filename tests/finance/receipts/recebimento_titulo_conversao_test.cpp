// Conversion of a client's receivables into new titles on the receipt screen: the proposed
// values, the totals that must agree, the conversion written in one transaction (a failure
// half-way leaves none of it), Cancel removing the new titles, and the promissory note.
#include <gtest/gtest.h>

#include "finance/receipts/f_recebimento_titulo.h"
#include "finance/receipts/f_recebimento_titulo_conversao.h"
#include "finance/receipts/f_recebimento_titulo_conversao_detalhe.h"
#include "finance/receipts/nota_promissoria.h"
#include "frame/korva_clausula_in.h"
#include "platform/print/report_page.h"
#include "platform/ui/component.h"
#include "tests/finance/finance_fixture.h"
#include "support/dialog_lock_watch.h"
#include "support/rendered_text_overlaps.h"
#include "platform/data/database.h"

namespace korva::test {
namespace {

using finance::TF_Recebimento_Titulo;
using finance::TF_Recebimento_Titulo_Conversao;
using finance::TF_Recebimento_Titulo_Conversao_Detalhe;

// Seeds one client with two open titles, 101 for 100 and 102 for 40, so a conversion of both has
// to reach 140. Write-off type 2 carries tipo 'V' and is granted to MARIA, the user the fixture
// logs in as. Commitment 500 sits in a group of type 'R' and is used by both titles; 600 sits in a
// group of type 'D' and waits for the test that expects a refusal. The client's address and
// inscricao_estadual are there for the promissory note.
std::vector<std::string> Linhas() {
  // The rows of this file go after the shared base rows, so changing a key here means checking it
  // against FinanceBaseRows as well.
  std::vector<std::string> rows = FinanceBaseRows();
  for (const char* sql : {
           "INSERT INTO korva_fin.parametros (codigo_empresa) VALUES (1)",
           "INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (2, 'CONVERSAO', 'V', 1)",
           "INSERT INTO korva_fin.tipo_baixa_usuario (codigo_tipo_baixa, usuario) VALUES (2, 'MARIA')",
           "INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) "
           "VALUES (7, 'NPR', 'NOTA PROMISSORIA')",
           "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, endereco, numero, bairro, cidade, uf, "
           "inscricao_estadual) VALUES (10, 'MERCADO CENTRAL', '11222333000181', 'RUA A', '10', 'CENTRO', 'BIRIGUI', "
           "'SP', '123')",
           "INSERT INTO korva_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (1, 'RECEITAS', 'R')",
           "INSERT INTO korva_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (2, 'DESPESAS', 'D')",
           "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho) VALUES (500, 'VENDAS', 1)",
           "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho) VALUES (600, 'FRETES', 2)",
           "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, "
           "codigo_empresa_local, codigo_cliente, codigo_empenho, valor, data_vencimento) "
           "VALUES (101, 'A-1', 1, 1, 10, 500, 100, TO_DATE('20/03/2024', 'DD/MM/YYYY'))",
           "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, "
           "codigo_empresa_local, codigo_cliente, codigo_empenho, valor, data_vencimento) "
           "VALUES (102, 'A-2', 1, 1, 10, 500, 40, TO_DATE('25/03/2024', 'DD/MM/YYYY'))",
       })
    rows.push_back(sql);
  return rows;
}

// Fixture for the conversion dialog reached from the receipt screen. Dialogs are modal, so a test
// first registers what the user will do in each one and then opens the screen; the checks inside
// those callbacks run while the dialog is still open.
class ConversaoTest : public FinanceTest {
 protected:
  // The screen is also published through the global finance::F_Recebimento_Titulo, so code that
  // reaches it by that name gets the same instance as tela_.
  ConversaoTest() : FinanceTest(Linhas(), "MARIA") {
    tela_ = CreateOwned<TF_Recebimento_Titulo>(ApplicationOwner());
    finance::F_Recebimento_Titulo = tela_;
  }
  // The screen is deleted here although it was created with an owner. This body runs before the
  // FinanceTest destructor, so the screen goes while the base part of the fixture still exists.
  ~ConversaoTest() override { delete tela_; }

  // Both titles written off by conversion; `passos` plays the user on the conversion dialog.
  void Converte(const std::function<void(TF_Recebimento_Titulo_Conversao&)>& passos) {
    // Registered before ShowModal below, because the steps run from within that call. They enter
    // both titles, choose the write-off type, select the rows and press b_baixar, which brings up
    // the conversion dialog where `passos` takes over; B_Sair then ends the outer dialog.
    driver_.OnShowModal<TF_Recebimento_Titulo>([passos](TF_Recebimento_Titulo& f) {
      // The keys are entered one at a time, with an insert after each, so the grid ends up with
      // two rows.
      for (const char* chave : {"101", "102"}) {
        f.TypeText(f.Edit1, chave);
        f.InsereTitulos1->Click();
      }
      // Code 2 is the seeded write-off type with tipo 'V'; this choice is what leads b_baixar to
      // the conversion dialog instead of another kind of receipt.
      f.Edit3->SetText("2");
      // The exit handler is called by hand so that the screen takes up the code set above before
      // the rows are selected.
      f.Edit3->OnExit(f.Edit3);
      // Rows 0 and 1 are both clicked with Ctrl so that they are selected together. With one row
      // selected the conversion would cover 100 or 40 and not the 140 the tests count on.
      f.DBGrid3->ClickCell(0, 0, TShiftState{ssCtrl});
      f.DBGrid3->ClickCell(1, 0, TShiftState{ssCtrl});
      f.b_baixar->Click();
      f.B_Sair->Click();
    });
    // The inner dialog's steps must also be in place before the screen is shown, since b_baixar
    // opens it during that same call.
    driver_.OnShowModal<TF_Recebimento_Titulo_Conversao>(passos);
    tela_->ShowModal();
  }
  // Adds a destination title of `valor` (the proposal when empty) due on `vencimento`.
  void Adiciona(TF_Recebimento_Titulo_Conversao& c, const std::string& valor, double* proposta = nullptr) {
    // The handler is registered right before the click that opens the detail dialog, and again on
    // each call, so successive titles can have different values. `proposta` must point to a
    // variable that lives until the click returns. The due date is the same for all titles added
    // here, 10/04/2024.
    driver_.OnShowModal<TF_Recebimento_Titulo_Conversao_Detalhe>([valor, proposta](TF_Recebimento_Titulo_Conversao_Detalhe& d) {
      // The proposal is read before anything is typed, as typing a value would overwrite it.
      if (proposta != nullptr) *proposta = d.MainTable->FieldByName("VALOR").AsFloat();
      // An empty `valor` leaves the proposed amount in the field, so the title is written with
      // whatever remains to be converted.
      if (!valor.empty()) d.TypeText(d.DBEdit4, valor);
      d.TypeText(d.AdrockDBDateTimeEdit2, "10/04/2024");
      d.B_Grava->Click();
    });
    c.b_adiciona->Click();
  }
  // The argument is pasted after FROM, so callers may pass a bare table, a table with a WHERE
  // clause, or a join of two tables with its condition.
  int64_t Conta(const std::string& tabela) { return db_.Scalar("SELECT COUNT(*) FROM " + tabela).AsInteger(); }

  // Set in the constructor and deleted in the destructor; the tests may show it more than once,
  // but must not delete it.
  TF_Recebimento_Titulo* tela_ = nullptr;
};

// Two new titles are made out of 140. The first proposal is the whole 140; once 100 of it is
// taken, the second proposal is the remaining 40, which is accepted as it stands.
TEST_F(ConversaoTest, NewTitlesProposeTheRemainderAndTheConversionLinksOriginsAndDestinations) {
  double primeira = 0, segunda = 0, terceira = -1;
  Converte([&](TF_Recebimento_Titulo_Conversao& c) {
    EXPECT_EQ(c.lbCliente->Caption, "10 - MERCADO CENTRAL");
    Adiciona(c, "100", &primeira);
    Adiciona(c, "", &segunda);
    // The caption adds up the new titles, 100 + 40, in Brazilian format with a decimal comma.
    EXPECT_EQ(c.lbTotalTitulo->Caption, "140,00");
    // The cursor is left on the last new title on purpose: both titles are expected to be linked
    // below, which would fail if OK started from the current row instead of the first.
    c.Q_Titulo_Destino.Last();
    c.B_OK->Click();
  });
  EXPECT_DOUBLE_EQ(primeira, 140);
  EXPECT_DOUBLE_EQ(segunda, 40);
  (void)terceira;
  // Two origins and two destinations still make a single conversion record; the pairs live in its
  // items.
  EXPECT_EQ(Conta("korva_fin.conversao_titulo_receber"), 1);
  // The origins first, then each new title.
  EXPECT_EQ(db_.Scalar("SELECT LISTAGG(NVL(sequencial_titulo_origem, 0) || '>' || NVL(sequencial_titulo_destino, 0), ',') "
                       "WITHIN GROUP (ORDER BY sequencial_item_conversao) FROM korva_fin.item_conversao_receber "
                       "WHERE sequencial_item_conversao <= 2")
                .AsString(),
            "101>0,102>0");
  // The new titles took keys 1 and 2, and their links have item keys above 2 because the origins
  // used the first two. Both columns are checked so that a link written in the wrong order is
  // noticed.
  EXPECT_EQ(Conta("korva_fin.item_conversao_receber WHERE sequencial_titulo_destino IN (1, 2) "
                  "AND sequencial_item_conversao > 2"),
            2);
  // The new titles: promissory notes of the client with origin D and the due date typed.
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM korva_fin.titulo_receber WHERE origem = 'D' AND codigo_cliente = 10 "
                       "AND sequencial_especie_titulo = 7 AND numero_titulo_banco = '.' AND codigo_empresa_local = 1 "
                       "AND data_vencimento = TO_DATE('10/04/2024', 'DD/MM/YYYY')")
                .AsInteger(),
            2);
}

// Follows a conversion through its whole life on the same screen object: made in the first
// ShowModal, then listed and cancelled in the second. The origins must end up as open as they
// began.
TEST_F(ConversaoTest, AConversionDoneOnScreenIsListedAsSettledAndItsCancellationReopensTheOrigins) {
  // Without this right the cancel button on the settled page is disabled, and the second half of
  // the test could not run.
  db_.Execute("INSERT INTO korva_rh.funcionario (id_funcionario, username, cancelar_liquidacao) VALUES (1, 'MARIA', 1)");
  Converte([&](TF_Recebimento_Titulo_Conversao& c) {
    Adiciona(c, "");
    c.B_OK->Click();
  });
  // Each origin is settled by a receipt of the conversion's write-off type for its whole value.
  EXPECT_EQ(db_.Scalar("SELECT LISTAGG(sequencial_titulo_receber || ':' || codigo_tipo_baixa || ':' || valor_bruto, ',') "
                       "WITHIN GROUP (ORDER BY sequencial_titulo_receber) FROM korva_fin.recebimento_fatura")
                .AsString(),
            "101:2:100,102:2:40");
  // The join has no key, just the date: with one conversion row, two receipts match it when both
  // carry the conversion's own date, which gives 2.
  EXPECT_EQ(Conta("korva_fin.recebimento_fatura r, korva_fin.conversao_titulo_receber c WHERE r.data = c.data"), 2);
  for (const char* titulo : {"101", "102"})
    EXPECT_DOUBLE_EQ(db_.Scalar(std::string("SELECT korva_fin.pkg_titulo_receber.valor_aberto(") + titulo +
                                ") FROM dual").AsDouble(), 0);
  // The date is read back from the database and not taken from the clock, so the filter below
  // matches the stored conversion whatever day the test runs.
  const std::string hoje = db_.Scalar("SELECT TO_CHAR(data, 'DD/MM/YYYY') FROM korva_fin.conversao_titulo_receber")
                               .AsString();
  // Read as text because the list shows the conversion's key in its DOCUMENTO column.
  const std::string chave = db_.Scalar("SELECT TO_CHAR(sequencial_conversao) FROM korva_fin.conversao_titulo_receber")
                                .AsString();
  // Registers new steps for the same form class, since this second showing goes to the settled
  // page instead of making a conversion.
  driver_.OnShowModal<TF_Recebimento_Titulo>([&](TF_Recebimento_Titulo& f) {
    f.PageControl1->SelectPage(f.TabLiquidados);
    f.AdrockDateTimeEdit1->SetText(hoje);
    f.AdrockDateTimeEdit2->SetText(hoje);
    f.SpeedButton1->Click();
    // An assertion and not an expectation, because the checks below read the fields of the current
    // row. On failure it leaves this lambda, not the test.
    ASSERT_EQ(f.Q_Baixa.RecordCount(), 1);
    EXPECT_EQ(f.Q_Baixa.FieldByName("ESPECIE").AsString(), "CONV.");
    EXPECT_EQ(f.Q_Baixa.FieldByName("DOCUMENTO").AsString(), chave);
    // One line stands for the whole conversion: the receipts of 100 and 40 are shown as 140,00,
    // while the detail lists the two origins.
    EXPECT_EQ(f.Q_Baixa.FieldByName("VALOR").DisplayText(), "140,00");
    EXPECT_EQ(f.DS_Detalhe.GetDataSet()->RecordCount(), 2);
    // The expected question and its answer have to be queued before the click, as the message box
    // appears during it.
    driver_.ExpectMessage("Deseja Realmente Cancelar a Baixa ?", mrYes);
    f.b_cancelar->Click();
    EXPECT_EQ(f.Q_Baixa.RecordCount(), 0);
    f.B_Sair->Click();
  });
  tela_->ShowModal();
  // Counts cannot be negative, so a sum of zero proves that the receipts, the links and the new
  // titles are all gone.
  EXPECT_EQ(Conta("korva_fin.recebimento_fatura") + Conta("korva_fin.item_conversao_receber") +
                Conta("korva_fin.titulo_receber WHERE origem = 'D'"),
            0);
  // The origins are open for their full amounts again, 100 here and 40 below, where both stood at
  // 0 after the conversion.
  EXPECT_DOUBLE_EQ(db_.Scalar("SELECT korva_fin.pkg_titulo_receber.valor_aberto(101) FROM dual").AsDouble(), 100);
  EXPECT_DOUBLE_EQ(db_.Scalar("SELECT korva_fin.pkg_titulo_receber.valor_aberto(102) FROM dual").AsDouble(), 40);
}

// The new title is 139,99 against origins of 140, so a difference of 0.01 is enough for the
// refusal. Nothing of the conversion may be written.
TEST_F(ConversaoTest, TotalsThatDifferByACentAreRefused) {
  Converte([&](TF_Recebimento_Titulo_Conversao& c) {
    Adiciona(c, "139,99");
    driver_.ExpectMessage("Valores do(s) Recebimento(s) e do(s) Títulos(s) não podem ser diferentes !\r"
                          "Processamento Cancelado.",
                          mrOk);
    // After the refusal the dialog stays open with the new title still in it, so Cancel is needed
    // to leave, and it also removes that title.
    c.B_OK->Click();
    c.B_Cancela->Click();
  });
  EXPECT_EQ(Conta("korva_fin.conversao_titulo_receber"), 0);
  EXPECT_EQ(Conta("korva_fin.titulo_receber WHERE origem = 'D'"), 0);
}

// Separates what OK writes from what was there before it. The conversion and its links vanish
// together on failure, while the new title, written earlier by the detail dialog, stays until the
// user cancels.
TEST_F(ConversaoTest, AFailureHalfWayLeavesNoConversionAndCancelRemovesTheNewTitles) {
  // The item key the third link will draw is taken: the write fails after two links.
  db_.Execute("INSERT INTO korva_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao) "
              "VALUES (3, 99)");
  // Must exist before the dialogs run, so that the error raised inside the click is collected here
  // and the steps can go on.
  ExceptionRecorder erros;
  Converte([&](TF_Recebimento_Titulo_Conversao& c) {
    Adiciona(c, "");
    c.B_OK->Click();
    EXPECT_EQ(erros.messages.size(), 1u);
    EXPECT_EQ(Conta("korva_fin.conversao_titulo_receber"), 0);
    // The one row left is the one inserted above under conversion 99; the two links written before
    // the clash on key 3 were rolled back.
    EXPECT_EQ(Conta("korva_fin.item_conversao_receber"), 1);
    EXPECT_FALSE(db_.Database().InTransaction());
    // The new title was saved before OK was pressed, so undoing OK's transaction does not touch
    // it.
    EXPECT_EQ(Conta("korva_fin.titulo_receber WHERE origem = 'D'"), 1);
    c.B_Cancela->Click();
  });
  EXPECT_EQ(Conta("korva_fin.titulo_receber WHERE origem = 'D'"), 0);
  // The two titles that remain are the origins, 101 and 102.
  EXPECT_EQ(Conta("korva_fin.titulo_receber"), 2);
}

// A new title is a receivable of its own once written: one another clerk received meanwhile is not
// removed by the cancel, which is refused naming it; the receipt keeps its receivable.
TEST_F(ConversaoTest, CancelKeepsANewTitleAnotherClerkReceived) {
  ExceptionRecorder erros;
  Converte([&](TF_Recebimento_Titulo_Conversao& c) {
    Adiciona(c, "");
    // The key is taken from the dialog's own list of new titles, so the test does not depend on
    // which number the title was given.
    const std::string chave = c.Q_Titulo_Destino.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsString();
    // Falls back on the key when the title has no number, so that the text compared below names
    // the title either way.
    const std::string numero = VarToStr(db_.Scalar("SELECT NVL(numero_titulo, TO_CHAR(sequencial_titulo_receber)) "
                                                   "FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = " +
                                                   chave));
    // Plays the other clerk by writing straight to the table while the dialog is open. The receipt
    // is for 20 of the 140, so a partial receipt is enough to block the removal.
    db_.Execute("INSERT INTO korva_fin.recebimento_fatura (sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto, "
                "valor_liquido, data) VALUES (" + chave + ", 1, 20, 20, TRUNC(SYSDATE))");
    c.B_Cancela->Click();
    ASSERT_EQ(erros.messages.size(), 1u);
    EXPECT_NE(erros.messages[0].find("O título a receber " + numero + " já possui recebimento: estorne o recebimento "
                                     "antes de excluí-lo."),
              std::string::npos)
        << erros.messages[0];
    EXPECT_EQ(Conta("korva_fin.titulo_receber WHERE origem = 'D'"), 1);
    // The refused cancel may leave the dialog showing; closing it in that case lets the modal call
    // return to Converte.
    if (c.Visible) c.Close();
  });
  EXPECT_EQ(Conta("korva_fin.titulo_receber WHERE origem = 'D'"), 1);
  EXPECT_EQ(Conta("korva_fin.recebimento_fatura WHERE valor_bruto = 20"), 1);
}

TEST_F(ConversaoTest, TheCommitmentMustBeOfARevenueGroup) {
  // Watches the whole test for dialogs shown while a database lock is held; the list is checked at
  // the end, so it has to be created before the first dialog.
  korva::test::DialogLockWatch vigia(korva::data::DatabaseByName("Data_Base"));
  // The setting changes the wording, not the rule: with '0' the message speaks of an empenho, with
  // '1' of a conta contábil.
  const struct {
    const char* unificado;
    const char* mensagem;
  } casos[] = {
      {"0", "O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !"},
      {"1", "A conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não Operacionais' !"},
  };
  for (const auto& caso : casos) {
    db_.Execute(std::string("UPDATE korva.config_korva SET plano_contas_unificado = ") + caso.unificado);
    // Moves both origins to commitment 600, whose group has type 'D'. No commitment is typed in
    // the detail dialog, so the one it refuses comes from these titles.
    db_.Execute("UPDATE korva_fin.titulo_receber SET codigo_empenho = 600");
    Converte([&](TF_Recebimento_Titulo_Conversao& c) {
      // Adiciona is not used here, because it saves and expects the dialog to go, whereas this
      // save is refused.
      driver_.OnShowModal<TF_Recebimento_Titulo_Conversao_Detalhe>([&](TF_Recebimento_Titulo_Conversao_Detalhe& d) {
        EXPECT_EQ(d.Label4->Caption, std::string(caso.unificado) == "1" ? "Conta Contábil" : "Empenho");
        driver_.ExpectMessage(caso.mensagem, mrOk);
        d.B_Grava->Click();
        // The refused title is still being edited, so leaving asks whether to save; answering No
        // discards it.
        driver_.ExpectMessageContaining("Deseja gravar", mrNo);
        d.B_Sair->Click();
      });
      c.b_adiciona->Click();
      c.B_Cancela->Click();
    });
    // Still the two origins and nothing more, which also gives the next case the same starting
    // point.
    EXPECT_EQ(Conta("korva_fin.titulo_receber"), 2) << caso.unificado;
  }
  EXPECT_EQ(vigia.ShownWithTheLock(), std::vector<std::string>{});
}

// Prints title 101 for 140.50, due on 20/03/2024, and looks for the words on the rendered page.
// The place and date line combines the company's city with the issue date, 15/03/2024.
TEST_F(ConversaoTest, ThePromissoryNoteWritesAmountAndDueDateInWords) {
  db_.Execute("UPDATE korva_fis.empresa SET cidade = 'BIRIGUI', uf = 'SP', cgc = '99888777000166' WHERE codigo_empresa = 1");
  db_.Execute("UPDATE korva_fin.titulo_receber SET valor = 140.5, data_emissao = TO_DATE('15/03/2024', 'DD/MM/YYYY') "
              "WHERE sequencial_titulo_receber = 101");
  // The note's query takes its titles from this numbered key list; it is emptied first so that
  // keys left by earlier use do not add notes.
  LimpaClausulaIn(0);
  InsereClausulaIn(0, Variant(101));
  finance::TF_RRelatorioNotaPromissoria nota(nullptr);
  // The query is opened before rendering, since the report takes its rows from it.
  nota.Q_Relatorio.Open();
  const std::string pagina = print::DumpRenderedReport(print::RenderReport(nota.QuickRep));
  // The cents come from the .5, hence "cinquenta" after the reais, and "RG: 123" shows the
  // client's inscricao_estadual.
  for (const char* texto : {"pagarei por esta única via de NOTA PROMISSÓRIA", "cento e quarenta reais e cinquenta",
                            "vinte dia(s) do mês de Março do ano de dois mil e vinte e quatro", "BIRIGUI/SP, 15/03/2024", "RG: 123",
                            "RUA A 10 - CENTRO - BIRIGUI/SP", "Número Título"})
    EXPECT_NE(pagina.find(texto), std::string::npos) << texto << "\n" << pagina;
  // Both lines of each sentence end in the filler up to the label's edge.
  EXPECT_NE(nota.Linha1ValorExtenso->Caption.find(" * *"), std::string::npos);
  EXPECT_NE(nota.Linha2ValorExtenso->Caption.find(" * *"), std::string::npos);
}

// Each line of a sentence in words is cut at its own label's width, and no caption runs into its
// value, as the note is printed and read back: amounts and due dates whose words fill the first
// line and go on to the second.
TEST_F(ConversaoTest, ThePromissoryNotePrintsNoTextOverAnotherNorPastItsFrame) {
  db_.Execute("UPDATE korva_fis.empresa SET cidade = 'BIRIGUI', uf = 'SP', cgc = '99888777000166' WHERE codigo_empresa = 1");
  struct Caso {
    const char* valor;
    const char* vencimento;
  };
  // The first amount is short and the others grow long in words, to exercise a nearly empty second
  // line as well as a well-filled one.
  const Caso casos[] = {{"18", "20/03/2024"},
                        {"1218777.99", "28/09/2027"},
                        {"777777777.77", "27/12/2077"}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.valor);
    db_.Execute(std::string("UPDATE korva_fin.titulo_receber SET valor = ") + caso.valor +
                ", data_vencimento = TO_DATE('" + caso.vencimento + "', 'DD/MM/YYYY'), "
                "data_emissao = TO_DATE('15/03/2024', 'DD/MM/YYYY') WHERE sequencial_titulo_receber = 101");
    // Cleared on each pass, or key 101 would be added once more for every case.
    LimpaClausulaIn(0);
    InsereClausulaIn(0, Variant(101));
    finance::TF_RRelatorioNotaPromissoria nota(nullptr);
    nota.Q_Relatorio.Open();
    const print::RenderedReport rendered = print::RenderReport(nota.QuickRep);
    // Points into `rendered`, which therefore has to outlive it. It stays null when the page has
    // no QRShape1, the frame whose right edge limits the text.
    const print::PageItem* moldura = nullptr;
    for (const print::PageItem& item : rendered.pages.at(0).items)
      if (item.element == "QRShape1") moldura = &item;
    ASSERT_NE(moldura, nullptr);
    // A blank of at least a millimetre, about a space of the note's font, between any two texts.
    EXPECT_EQ(RenderedTextOverlaps(rendered, {1.0, moldura->x + moldura->width}), std::vector<std::string>{})
        << print::DumpRenderedReport(rendered);
    // The second line of each sentence ends in the filler too, within its label.
    EXPECT_NE(nota.Linha2ExtensoData->Caption.find(" * *"), std::string::npos) << nota.Linha2ExtensoData->Caption;
    EXPECT_NE(nota.Linha2ValorExtenso->Caption.find(" * *"), std::string::npos);
  }
}

// Twenty words are split over labels 40 and 25 wide, too narrow for them all. What does not fit on
// the second line is dropped, so the last word, "vinte", must not appear.
TEST(DivideEmDuasLinhas, AThirdLineIsLost) {
  print::Report relatorio;
  auto& primeira = relatorio.DetailBand.AddLabel("a", "", 0, 0, 40, 4);
  auto& segunda = relatorio.DetailBand.AddLabel("b", "", 0, 0, 25, 4);
  finance::DivideEmDuasLinhas("um dois tres quatro cinco seis sete oito nove dez onze doze treze catorze quinze "
                              "dezesseis dezessete dezoito dezenove vinte",
                              primeira, segunda);
  // Searching backwards from position 0 finds a match only at the very start, so this checks that
  // the first line begins with the sentence.
  EXPECT_EQ(primeira.Caption.rfind("um dois", 0), 0u);
  EXPECT_EQ(segunda.Caption.find("vinte"), std::string::npos);
}

}  // namespace
}  // namespace korva::test
