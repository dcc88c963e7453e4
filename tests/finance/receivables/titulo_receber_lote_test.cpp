// The receivables list's batch boletos and CSV export: the question in singular and plural, the
// inconsistencies kept for receivables whose boleto cannot be produced or printed, the boleto
// form asked once per batch, and the exported file's layout.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "finance/receivables/f_titulo_receber_novo_detalhe_boleto.h"
#include "frame/print_forms/preview.h"
#include "platform/base/text.h"
#include "platform/os/shell.h"
#include "tests/finance/receivables/receivables_fixture.h"
#include "tests/support/temp_dir.h"

namespace korva::test {
namespace {

using finance::TF_Titulo_Receber_Novo;

// Runs boleto batches and the CSV export against a test database and checks the rows, files and
// messages they leave. A test inserts receivables, stores a boleto for some of them where it needs
// one, registers the answers to the dialogs on driver_, then ticks rows through Lista and clicks
// the button. The dialogs open inside that click, so their answers have to be in place first.
// Reasons for refusal are read back through Inconsistencias. The expected texts carry literal keys
// such as 1, 2 and 3, because receivables are numbered from 1 in the order a test inserts them.
class LoteTituloTest : public ReceivablesTest {
 protected:
  // Species 1 is of the type a boleto may be made for; species 2 exists to be refused, as the
  // batch accepts just the "Cobrança" type.
  LoteTituloTest() {
    db_.Execute("INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, tipo) VALUES (1, 'CO')");
    db_.Execute("INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, tipo) VALUES (2, 'CA')");
  }
  // Lists every receivable with the ticks of `marcados` (keys).
  TF_Titulo_Receber_Novo& Lista(std::initializer_list<double> marcados) {
    // The qualified call is required because this overload hides the inherited Lista(). Each call
    // also reopens the list, with all three filters on so that settled receivables can be ticked
    // too.
    TF_Titulo_Receber_Novo& lista = ReceivablesTest::Lista();
    lista.AbreTitulos(0, 0, true, true, true);
    data::Query& q = lista.Q_Titulo_Receber;
    for (double chave : marcados) {
      // Locate also moves the cursor: Edit and Post below change whichever row it stands on, so a
      // key that is not listed must fail here.
      EXPECT_TRUE(q.Locate("CHAVE", Variant(chave)));
      q.Edit();
      q.FieldByName("check").SetAsInteger(1);
      q.Post();
    }
    return lista;
  }
  // Marks a receivable as already having a stored boleto. The boleto's own id is set equal to the
  // receivable's key, so a file name built from that id also tells which receivable it belongs to.
  void Boleto(double chave) {
    db_.Execute("INSERT INTO korva_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber) "
                "VALUES (" + std::to_string(static_cast<long long>(chave)) + ", " +
                std::to_string(static_cast<long long>(chave)) + ")");
  }
  // Joins all kept reasons into one string, such as "1=reason|2=reason", in key order whatever
  // order the batch wrote them in. With no rows LISTAGG gives null, which reads as "".
  std::string Inconsistencias() {
    return db_.Scalar("SELECT LISTAGG(sequencial_titulo_receber || '=' || mensagem, '|') WITHIN GROUP "
                      "(ORDER BY sequencial_titulo_receber) FROM korva_fin.titulo_receb_inconsistencia")
        .AsString();
  }
};

TEST_F(LoteTituloTest, NothingTickedIsRefusedAndTheQuestionFollowsTheCount) {
  const double a = InsereTitulo(Hoje(30), "id_especie_cobranca = 1");
  const double b = InsereTitulo(Hoje(30), "id_especie_cobranca = 1");
  driver_.ExpectMessage("Nenhum título foi selecionado.", mrOk);
  Lista({}).B_Boleto->Click();
  driver_.ExpectMessage("Confirma a geração do boleto do Título selecionado?", mrNo);
  Lista({a}).B_Boleto->Click();
  driver_.ExpectMessage("Confirma a geração dos boletos dos Títulos selecionados?", mrNo);
  Lista({a, b}).B_Boleto->Click();
  // New boletos are the detail's boleto action over the batch; neither receivable names an account.
  driver_.ExpectMessage("Confirma a geração dos boletos dos Títulos selecionados?", mrYes);
  // Both receivables are refused for the missing account before the boleto form would open, so
  // this test registers no modal handler.
  driver_.ExpectMessage("2 boletos não foram gerados. Os motivos estão nas inconsistências de cada título: clique no botão da "
                        "coluna \"Gerado\" da lista.", mrOk);
  // Answering No left both ticks in place. The inherited Lista() is used because the fixture's own
  // would open the list again before the click.
  TF_Titulo_Receber_Novo& lista = ReceivablesTest::Lista();
  lista.B_Boleto->Click();
  EXPECT_EQ(lista.Q_Titulo_Receber.FieldByName("check").AsInteger(), 0);  // reopened
  EXPECT_EQ(Inconsistencias(),
            "1=Não foi informado a Conta Corrente no Título a Receber!|"
            "2=Não foi informado a Conta Corrente no Título a Receber!");
}

TEST_F(LoteTituloTest, ReceivablesWithABoletoThatCannotBePrintedKeepTheirReason) {
  const double pago = InsereTitulo(Hoje(30), "id_especie_cobranca = 1, data_baixa = SYSDATE");
  const double carteira = InsereTitulo(Hoje(30), "id_especie_cobranca = 2");
  const double bom = InsereTitulo(Hoje(30), "id_especie_cobranca = 1");
  for (double chave : {pago, carteira, bom}) Boleto(chave);
  // Receivable 1 is pago. The old reason is absent from the final text, so a batch has to replace
  // what an earlier one left instead of adding to it.
  db_.Execute("INSERT INTO korva_fin.titulo_receb_inconsistencia (id_titulo_receb_inconsistencia, "
              "sequencial_titulo_receber, mensagem) VALUES (99, 1, 'antiga')");
  driver_.ExpectMessage("Confirma a geração dos boletos dos Títulos selecionados?", mrYes);
  // Only stored boletos: the boleto form asks neither base date nor justification.
  driver_.OnShowModal<finance::TF_Titulo_Receber_Novo_Detalhe_Boleto>(
      [](finance::TF_Titulo_Receber_Novo_Detalhe_Boleto& b) {
        EXPECT_TRUE(b.edtDataBase->ReadOnly);
        EXPECT_FALSE(b.mmJustificativa->Enabled);
        EXPECT_FALSE(b.rdgValorDocumento->Enabled);
        // Leaving the form without printing is not a failure: bom gets no reason, and the closing
        // message counts 2 of the 3 ticked.
        b.B_Sair->Click();
      });
  driver_.ExpectMessage("2 boletos não foram gerados. Os motivos estão nas inconsistências de cada título: clique no botão da "
                        "coluna \"Gerado\" da lista.", mrOk);
  Lista({pago, carteira, bom}).B_Boleto->Click();
  EXPECT_EQ(Inconsistencias(),
            "1=Não é permitido gerar boleto de títulos liquidados!|"
            "2=Somente é permitido gerar boletos para títulos de Espécie Cobrança do Tipo Cobrança!");
}

TEST_F(LoteTituloTest, WithNewBoletosTheBatchStillChecksTheStoredOnes) {
  const double novo = InsereTitulo(Hoje(30), "id_especie_cobranca = 1");
  const double pago = InsereTitulo(Hoje(30), "id_especie_cobranca = 1, data_baixa = SYSDATE");
  Boleto(pago);
  driver_.ExpectMessage("Confirma a geração dos boletos dos Títulos selecionados?", mrYes);
  driver_.ExpectMessage("2 boletos não foram gerados. Os motivos estão nas inconsistências de cada título: clique no botão da "
                        "coluna \"Gerado\" da lista.", mrOk);
  TF_Titulo_Receber_Novo& lista = Lista({novo, pago});
  lista.B_Boleto->Click();
  // Counts the ticked receivables that have no stored boleto yet: novo, but not pago.
  EXPECT_EQ(lista.BoletosNovos, 1);
  // One new boleto in the batch must not let the stored ones skip their checks: pago is still
  // refused as settled, and both reasons are kept.
  EXPECT_EQ(Inconsistencias(),
            "1=Não foi informado a Conta Corrente no Título a Receber!|"
            "2=Não é permitido gerar boleto de títulos liquidados!");
  // The batch mode of the detail ends with the batch.
  EXPECT_FALSE(lista.Detalhe()->ImpressaoBoletoPelaTelaTituloReceber);
  EXPECT_FALSE(lista.Detalhe()->vMostrouTelaImpressaoBoleto);
  EXPECT_EQ(lista.B_Boleto->Hint, "Exportar dados");
}

TEST_F(LoteTituloTest, TheFirstStoredBoletoGoesThroughTheFormAndTheNextAreShownDirectly) {
  const double primeiro = InsereTitulo(Hoje(30), "id_especie_cobranca = 1");
  const double segundo = InsereTitulo(Hoje(30), "id_especie_cobranca = 1");
  for (double chave : {primeiro, segundo}) Boleto(chave);
  // Gives every stored boleto a file, named after its id: the second receivable's becomes
  // boleto2.pdf.
  db_.Execute("UPDATE korva_fin.titulo_receber_boleto SET nome_arquivo = 'boleto' || id_titulo_receber_boleto || "
              "'.pdf', boleto_impresso = '%PDF', data_criacao = SYSDATE");
  // Has to exist before the click, since it records the files the batch asks the shell to open.
  os::ScopedShellRecorder shell;
  driver_.ExpectMessage("Confirma a geração dos boletos dos Títulos selecionados?", mrYes);
  int formularios = 0;
  driver_.OnShowModal<finance::TF_Titulo_Receber_Novo_Detalhe_Boleto>(
      [this, &formularios](finance::TF_Titulo_Receber_Novo_Detalhe_Boleto& b) {
        ++formularios;
        // Boleto generation refuses this receivable (no bank): the user is told and leaves.
        driver_.ExpectMessage("O título referente a nota  não esta relacionado a nenhum banco!", mrOk);
        // Choosing to view here also decides for the rest of the batch: ImprimeVisualiza stays
        // "V", and the second boleto is opened without asking again.
        b.B_Visualiza->Click();
        b.B_Sair->Click();
      });
  TF_Titulo_Receber_Novo& lista = Lista({primeiro, segundo});
  lista.B_Boleto->Click();
  EXPECT_EQ(formularios, 1);
  EXPECT_EQ(lista.ImprimeVisualiza, "V");
  const auto chamadas = shell.Calls();
  // The single call belongs to the second receivable; the first was refused inside the form and
  // opened nothing.
  ASSERT_EQ(chamadas.size(), 1u);
  EXPECT_EQ(chamadas[0].verb, "open");
  // Compares the last 11 characters, the length of "boleto2.pdf", so the folder the file is
  // written to does not matter.
  EXPECT_EQ(chamadas[0].path.substr(chamadas[0].path.size() - 11), "boleto2.pdf");
  // The refusal shown to the user in the form is not kept as an inconsistency, and no closing
  // count is expected either.
  EXPECT_EQ(Inconsistencias(), "");
}

TEST_F(LoteTituloTest, NewBoletosAskTheBoletoFormOnceAndKeepEachReceivablesProblem) {
  db_.Execute("INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, numero_conta) VALUES (40, '4321')");
  db_.Execute("INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, numero_conta) VALUES (41, '9876')");
  // Approval is stored per account and species. Account 40 with species 1 has it and account 41
  // does not, which sets c apart from a and b.
  db_.Execute("INSERT INTO korva_fin.homologacao_boleto (sequencial_conta_corrente, id_especie_cobranca) VALUES (40, 1)");
  const double a = InsereTitulo(Hoje(30), "id_especie_cobranca = 1, sequencial_conta_corrente = 40");
  const double b = InsereTitulo(Hoje(30), "id_especie_cobranca = 1, sequencial_conta_corrente = 40");
  // The reason expected for this one names the account by its number, 9876, not by its key 41, and
  // writes species 1 as 00001.
  const double c = InsereTitulo(Hoje(30), "id_especie_cobranca = 1, sequencial_conta_corrente = 41");
  int formularios = 0;
  driver_.OnShowModal<finance::TF_Titulo_Receber_Novo_Detalhe_Boleto>(
      [&formularios](finance::TF_Titulo_Receber_Novo_Detalhe_Boleto& f) {
        ++formularios;
        EXPECT_FALSE(f.edtDataBase->ReadOnly);  // new boletos: base date and justification asked
        f.mmJustificativa->Lines.SetText("Boletos do mês de março");
        f.B_Visualiza->Click();  // closes the form, whatever boleto generation answered
      });
  driver_.ExpectMessage("Confirma a geração dos boletos dos Títulos selecionados?", mrYes);
  // The last receivable's account is not homologated: the divergence report is previewed.
  int relatorios = 0;
  driver_.OnShowModal<TF_Preview>([&relatorios](TF_Preview& preview) {
    ++relatorios;
    preview.Close();
  });
  // Unlike a refusal for a stored boleto, the ones for new boletos raise no message of their own:
  // they are kept as reasons and counted here.
  driver_.ExpectMessage("3 boletos não foram gerados. Os motivos estão nas inconsistências de cada título: clique no botão da "
                        "coluna \"Gerado\" da lista.", mrOk);
  TF_Titulo_Receber_Novo& lista = Lista({a, b, c});
  lista.B_Boleto->Click();
  // The form opens for the first receivable; the second reuses its justification and its choice to
  // view, and the third is stopped by its account.
  EXPECT_EQ(formularios, 1);
  EXPECT_EQ(relatorios, 1);
  EXPECT_EQ(lista.ImprimeVisualiza, "V");
  EXPECT_EQ(lista.ImpressaoBoletoJustificativa, "Boletos do mês de março");
  // Boleto generation's refusal of the first is kept, the second gets the first's answers and the
  // third's account is not approved (the last word on the homologation: its report follows).
  EXPECT_EQ(Inconsistencias(),
            "1=O título referente a nota  não esta relacionado a nenhum banco!|"
            "2=O título referente a nota  não esta relacionado a nenhum banco!|"
            "3=ATENÇÃO: Não está homologada a impressão de boleto para a conta \" 9876 \", espécie de cobrança "
            "00001 e não será possível a emissão do boleto, por favor, contacte o administrador do sistema!");
}

// At the end of a batch the clerk is told how many boletos were not made and where to see why;
// a message whose sentences a bare CR joins is kept with a line break every viewer shows.
TEST_F(LoteTituloTest, TheBatchTellsHowManyBoletosWereNotMadeAndKeepsTheMessagesLineBreaks) {
  const double sem = InsereTitulo(Hoje(30), "id_especie_cobranca = 1");
  const double com = InsereTitulo(Hoje(30), "id_especie_cobranca = 1, sequencial_conta_corrente = 40");
  db_.Execute("INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, numero_conta) VALUES (40, '4321')");
  db_.Execute("INSERT INTO korva_fin.homologacao_boleto (sequencial_conta_corrente, id_especie_cobranca) VALUES (40, 1)");
  driver_.OnShowModal<finance::TF_Titulo_Receber_Novo_Detalhe_Boleto>(
      [](finance::TF_Titulo_Receber_Novo_Detalhe_Boleto& f) {
        f.mmJustificativa->Lines.SetText("Boletos do mês de março");
        f.B_Imprime->Click();
      });
  driver_.ExpectMessage("Confirma a geração dos boletos dos Títulos selecionados?", mrYes);
  driver_.ExpectMessage("2 boletos não foram gerados. Os motivos estão nas inconsistências de cada título: clique no botão da "
                        "coluna \"Gerado\" da lista.", mrOk);
  TF_Titulo_Receber_Novo& lista = Lista({sem, com});
  lista.B_Boleto->Click();
  // Holds the keys of the receivables left without a boleto, each once however many reasons it
  // has; its size is the number in the closing message.
  EXPECT_EQ(lista.TitulosSemBoleto, (std::set<double>{sem, com}));

  // One receivable: the singular, and only this batch's receivables count.
  driver_.ExpectMessage("Confirma a geração do boleto do Título selecionado?", mrYes);
  driver_.ExpectMessage("1 boleto não foi gerado. O motivo está nas inconsistências do título: clique no botão da coluna "
                        "\"Gerado\" da lista.", mrOk);
  // Had the set kept the previous batch's keys, it would still hold two and the message would be
  // in the plural.
  Lista({sem}).B_Boleto->Click();

  // Covers the three kinds of break in one text: a lone CR, a lone LF and a CR LF pair. Each must
  // come out as one CR LF, so the pair must not be doubled.
  lista.InsereInconsistencia("Primeira frase.\rSegunda frase.\nTerceira.\r\nQuarta.", sem);
  // The filter on the first words is needed because the batch above left its own reason on the
  // same receivable.
  EXPECT_EQ(db_.Scalar("SELECT mensagem FROM korva_fin.titulo_receb_inconsistencia WHERE mensagem LIKE 'Primeira%'")
                .AsString(),
            "Primeira frase.\r\nSegunda frase.\r\nTerceira.\r\nQuarta.");
}

TEST_F(LoteTituloTest, TheListIsExportedAsCsv) {
  // The amount is chosen to show the number format: 1234.5 is exported as 1234.50, with a point
  // and no thousands separator, as the comma already divides the fields.
  InsereTitulo(Hoje(30), "valor = 1234.5, valor_recebido = 10, codigo_tipo_baixa = 3");
  TempDir pasta;
  const std::string nome = pasta.File("titulos.csv");
  driver_.ExpectFileDialog(FileDialogKind::Save, {nome});
  driver_.ExpectMessage("Arquivo gerado !", mrOk);
  Lista({}).B_Exportar->Click();
  // The export adds ".csv" to the name picked in the dialog, so titulos.csv is written as
  // titulos.csv.csv. Binary mode keeps the CR LF pairs, which the searches below rely on.
  std::ifstream arquivo(nome + ".csv", std::ios::binary);
  ASSERT_TRUE(arquivo.good());
  std::stringstream conteudo;
  conteudo << arquivo.rdbuf();
  // The file is written in Windows-1252 while the literals here are UTF-8; without the conversion
  // accented captions such as "Espécie" would not match.
  const std::string texto = Cp1252ToUtf8(conteudo.str());
  EXPECT_EQ(texto.substr(0, texto.find("\r\n")),
            "Empresa ,Chave ,Espécie ,Titulo ,Descrição ,Cliente ,Empenho ,Emissão ,Vencimento ,Vencimento Original ,"
            "Valor ,Data Baixa ,Valor Baixa ,Tipo Baixa, Espécie Cobrança ");
  // Skips the two characters of the CR LF and takes all that follows, so the comparison also
  // proves that there is one data row and that it ends with a line break.
  const std::string linha = texto.substr(texto.find("\r\n") + 2);
  EXPECT_EQ(linha, "1,1,DUP,R1,Cliente Ativo Ltda,100,10,05/03/2024,14/04/2024,,1234.50,10.00,,3, \r\n")
      << linha;

  // Opens the list and then closes its query, to leave the export nothing to write.
  Lista({}).Q_Titulo_Receber.Close();
  driver_.ExpectFileDialog(FileDialogKind::Save, {nome});
  driver_.ExpectMessage("Não há dados para serem gerados !", mrOk);
  // The inherited Lista() leaves the query closed, where the fixture's own would open it again.
  // The file name is still asked for before the user is told there is no data.
  ReceivablesTest::Lista().B_Exportar->Click();
}

}  // namespace
}  // namespace korva::test
