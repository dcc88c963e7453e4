/*
 * Lays out text jobs with TRDprint and checks what reaches the output: placed and dropped texts,
 * pitches, printer bytes, PDF text and shell calls. Most tests work between Abrir and Fechar and
 * then read the finished job from the recorder that the fixture installs. A derived fixture takes
 * the recorder away again, so that Fechar reaches a port file, a queue program or the preview. The
 * open job, the output, the setup dialog, the port table and the queue program are shared by the
 * whole process, which is why the fixtures set and reset them around each test. The closing tests
 * call the raw port and file functions directly, without a component.
 */
#include "platform/print/rdprint.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "platform/base/exceptions.h"
#include "platform/os/shell.h"
#include "platform/print/escp.h"
#include "platform/print/raw_printer.h"
#include "platform/print/text_job_pdf.h"
#include "print_test_support.h"
#include "support/temp_dir.h"

namespace korva::print {
namespace {

// Every test starts with a recorder as the output and no setup dialog, and leaves no job open.
class RDprintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A new recorder per test keeps the job count that OnlyJob checks from including jobs of an
    // earlier test. The fixture holds its own reference, so the jobs can be read after Fechar.
    recorder = std::make_shared<RecordingTextJobOutput>();
    SetTextJobOutput(recorder);
    SetRDprintSetupDialog(nullptr);
  }
  // The resets stand before the assertion because ASSERT_FALSE returns from TearDown when it
  // fails. A job left open would be kept by the next test's Abrir, and that test's texts would
  // land in it.
  void TearDown() override {
    SetTextJobOutput(nullptr);
    SetRDprintSetupDialog(nullptr);
    ASSERT_FALSE(TRDprint::JobOpen()) << "a test left a job open";
  }
  // EXPECT_EQ only records a wrong count and goes on, so at(0) is what stops a test without a job,
  // by throwing. The reference points into the recorder's vector and is invalid once jobs is
  // cleared or grows.
  const TextJob& OnlyJob() {
    EXPECT_EQ(recorder->jobs.size(), 1u);
    return recorder->jobs.at(0).job;
  }
  std::shared_ptr<RecordingTextJobOutput> recorder;
};

// The job of the golden files: two pages with texts that run into the next one on their line
// (at the standard pitch, and condensed before a standard text), a CR/LF text, texts dropped for
// line and column and one that runs on past the paper's edge, a second component with fewer
// columns and a change of line spacing between the pages.
void PrintSampleJob(TRDprint& rd, TRDprint& rd1) {
  rd.TamanhoQteLinhas = 20;
  rd.TamanhoQteColunas = 60;
  rd.TamanhoQteLPP = TamanhoLPP::Seis;
  rd.FonteTamanhoPadrao = FonteTamanho::S10cpp;
  // The paper's edge is checked per component: 40 pica columns are 4 inches for rd1, while rd's 60
  // are 6 inches. Column 45 is therefore past the edge for rd1 and would still fit for rd.
  rd1.TamanhoQteColunas = 40;
  rd.Abrir();
  rd.Imp(1, 1, "XX");
  rd.Imp(1, 50, "000123");
  rd.ImpF(3, 5, "NOTA FISCAL", {Fonte::negrito, Fonte::expandido});
  rd.Imp(5, 10, "ABCDEFGHIJ");
  // Starts four columns after the text before it on this line, which leaves that text the
  // characters ABCD.
  rd.Imp(5, 14, "xyz");
  rd.ImpF(7, 1, "Produto condensado de descrição longa", Fonte::comp17);
  rd.Imp(7, 20, "R$");
  rd.Imp(9, 3, "Linha um\r\nLinha dois\r\nLinha três");
  rd.Imp(12, 61, "fora da coluna");
  rd.Imp(0, 5, "linha zero");
  // The start alone decides whether a text is dropped: 13 characters from column 55 run to column
  // 67 of a 60-column paper, and the text is still kept whole.
  rd.Imp(13, 55, "além da borda");
  rd.Novapagina();
  // Set after Novapagina, so it applies to the second page; the first one keeps the six lines per
  // inch it was opened with.
  rd.TamanhoQteLPP = TamanhoLPP::Oito;
  rd.ImpF(2, 10, "Página 2 - ação", {Fonte::sublinhado, Fonte::italico});
  rd1.Imp(4, 45, "via RDprint1");
  rd1.Imp(4, 30, "ok1");
  rd.Fechar();
}

TEST_F(RDprintTest, SampleJobMatchesGoldenDumpAndPrinterBytesAndOpensAsPdf) {
  TRDprint rd("RDprint"), rd1("RDprint1");
  PrintSampleJob(rd, rd1);
  const TextJob& job = OnlyJob();
  ASSERT_EQ(job.pages.size(), 2u);

  // Placements keep the order of the Imp and ImpF calls, so index 3 is the fourth call,
  // ABCDEFGHIJ, and index 5 is the condensed text. Dropped texts stay in that list too, and
  // Dropped() picks them out in the same order.
  const TextPage& first = job.pages[0];
  ASSERT_EQ(first.Dropped().size(), 2u);
  EXPECT_EQ(first.Dropped()[0]->text, "fora da coluna");
  EXPECT_EQ(first.Dropped()[1]->text, "linha zero");
  EXPECT_EQ(first.linesPerInch, TamanhoLPP::Seis);
  // A text ends where the next one on its line starts, at its own pitch: ten columns of the
  // standard grid hold four standard characters, 1.9 inches 32 condensed ones.
  EXPECT_EQ(first.placements[3].text, "ABCD");
  EXPECT_EQ(first.placements[3].cut, "EFGHIJ");
  // The room is 19 columns at 10 per inch, 1.9 inches; times 120/7 characters per inch that is
  // 32.57, so 32 whole characters fit. They are counted as characters, not bytes: the ç and the ã
  // take two bytes each in UTF-8.
  EXPECT_EQ(first.placements[5].text, "Produto condensado de descrição ");
  EXPECT_EQ(first.placements[5].cut, "longa");
  // Being cut by a neighbour is a different outcome from starting beyond the paper, and only the
  // latter sets offPaper.
  EXPECT_FALSE(first.placements[3].offPaper);
  // A text that starts on the paper prints whole, however far it runs.
  EXPECT_EQ(first.placements.back().text, "além da borda");
  const TextPage& second = job.pages[1];
  EXPECT_EQ(second.linesPerInch, TamanhoLPP::Oito);
  ASSERT_EQ(second.Dropped().size(), 1u);
  EXPECT_EQ(second.Dropped()[0]->text, "via RDprint1");
  EXPECT_EQ(OffPaperNotes(job),
            (std::vector<std::string>{
                "page 1, line 12, column 61: \"fora da coluna\" dropped (column 61 past the paper's edge at 6 in of RDprint)",
                "page 1, line 0, column 5: \"linha zero\" dropped (line 0 outside 1 to 999)",
                "page 2, line 4, column 45: \"via RDprint1\" dropped (column 45 past the paper's edge at 4 in of RDprint1)",
            }));

  // The same job is compared in two forms: a readable dump, which shows what changed in the
  // layout, and the exact printer bytes in code page 850.
  test::ExpectMatchesGolden("sample_job.txt", DumpTextJob(job));
  test::ExpectMatchesGolden("sample_job.escp", EncodeEscP(job, Acentuacao::Pc850));

  korva::test::TempDir dir;
  SaveTextJobPdf(job, dir.File("job.pdf"));
  const std::string text = test::PdfText(dir.File("job.pdf"));
  // What was cut does not print: each text shows up to where the next one starts.
  for (const char* expected : {"FISCAL", "ABCDxyz", "Linha dois", "Linha três", "ação", "ok1", "além da borda"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << " not in:\n" << text;
  }
  for (const char* lost : {"EFGHIJ", "HIJ", "longa", "fora da coluna"})
    EXPECT_EQ(text.find(lost), std::string::npos) << lost << " in:\n" << text;
}

TEST_F(RDprintTest, CrLfContinuesOnTheFollowingLinesAtTheSameColumn) {
  TRDprint rd;
  rd.Abrir();
  rd.Imp(4, 7, "um\r\ndois\rtres\nquatro");
  rd.Fechar();
  const auto& placements = OnlyJob().pages[0].placements;
  ASSERT_EQ(placements.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(placements[i].line, 4 + i);
    EXPECT_EQ(placements[i].column, 7);
  }
  EXPECT_EQ(placements[3].text, "quatro");
}

TEST_F(RDprintTest, PlacementRuleDropsOutOfRangeTextsSilently) {
  struct Case {
    int line, column;
    bool dropped;
  } cases[] = {{1, 1, false},   {999, 1, false}, {0, 1, true},    {1000, 1, true}, {1, 0, true},
               {1, 80, false},  {1, 81, true},   {-3, 5, true},   {200, 10, false}};
  TRDprint rd;
  rd.TamanhoQteColunas = 80;
  rd.Abrir();
  for (const Case& c : cases) rd.Imp(c.line, c.column, "t");
  rd.Fechar();
  const auto& placements = OnlyJob().pages[0].placements;
  // A dropped text still has its placement, so index i of the page belongs to case i.
  ASSERT_EQ(placements.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(placements[i].dropped, cases[i].dropped) << cases[i].line << "," << cases[i].column;
  }
}

// The column count is the paper's width in pica columns; the standard font sets the grid the
// columns are counted on: a 96-column form at 20 characters per inch is 9.6 inches wide and holds
// 192 grid columns. A text that starts on it prints whole.
TEST_F(RDprintTest, ThePaperIsTheColumnCountInPicaColumnsWhateverTheStandardFont) {
  struct Case {
    int column;
    // At 20 characters per inch column 192 starts at 191/20 = 9.55 inches, inside the 9.6 of the
    // paper; column 193 starts at exactly 9.6 and is off it.
    bool printed;
  } cases[] = {{104, true}, {156, true}, {188, true}, {192, true}, {193, false}, {300, false}};
  TRDprint rd;
  rd.TamanhoQteColunas = 96;
  rd.FonteTamanhoPadrao = FonteTamanho::S20cpp;
  rd.Abrir();
  // Each text has a line of its own, so no neighbour can cut it. From column 188 its 18 characters
  // run to column 205 and must still come out whole.
  for (size_t i = 0; i < std::size(cases); ++i) rd.Imp(static_cast<int>(i) + 1, cases[i].column, "44.555.666/0001-81");
  rd.Fechar();
  const TextPage& page = OnlyJob().pages[0];
  EXPECT_DOUBLE_EQ(page.paperInches, 9.6);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Placement& p = page.placements[i];
    EXPECT_EQ(p.dropped, !cases[i].printed) << cases[i].column;
    EXPECT_EQ(p.offPaper, !cases[i].printed) << cases[i].column;
    EXPECT_EQ(p.text, "44.555.666/0001-81") << cases[i].column;
  }
}

// Of two texts at the same place the later prints; texts that print nothing take no room, so a
// value runs on over an empty or blank field and over the blanks a right-aligned value starts with.
TEST_F(RDprintTest, TheLaterOfTwoTextsAtOnePlacePrintsAndBlankFieldsTakeNoRoom) {
  TRDprint rd;
  rd.Abrir();
  rd.Imp(1, 5, "primeiro");
  rd.Imp(1, 5, "segundo");
  rd.Imp(2, 1, "Mercado Bom Preço Ltda");
  rd.Imp(2, 10, "");
  rd.Imp(2, 12, "    ");
  rd.Imp(3, 1, "Mercado Bom Preço Ltda");
  rd.Imp(3, 10, "   12,00");
  rd.Fechar();
  const auto& placements = OnlyJob().pages[0].placements;
  EXPECT_TRUE(placements[0].dropped);
  EXPECT_EQ(placements[1].text, "segundo");
  // Neither the empty text at column 10 nor the blanks at column 12 cut it, although both start
  // inside it.
  EXPECT_EQ(placements[2].text, "Mercado Bom Preço Ltda");
  // The value starts at column 10 with three blanks, so its first visible character is at column
  // 13. That leaves columns 1 to 12 for the name, while the value's own placement keeps its
  // blanks.
  EXPECT_EQ(placements[5].text, "Mercado Bom ");
  EXPECT_EQ(placements[6].text, "   12,00");
}

TEST_F(RDprintTest, OneJobPerProcessWhicheverComponentOpensIt) {
  TRDprint rd("RDprint"), rd1("RDprint1");
  rd.Abrir();
  rd.Imp(1, 1, "primeiro");
  rd1.Abrir();  // keeps the open job
  rd1.Imp(2, 1, "segundo");
  // The page changes for both components, so the next text of rd goes on page two as well.
  rd1.Novapagina();
  rd.Imp(1, 1, "terceiro");
  rd1.Fechar();
  // With no job open Fechar does nothing; a second delivery would make OnlyJob fail.
  rd.Fechar();  // nothing open any more
  const TextJob& job = OnlyJob();
  ASSERT_EQ(job.pages.size(), 2u);
  EXPECT_EQ(job.pages[0].placements.size(), 2u);
  EXPECT_EQ(job.pages[1].placements[0].text, "terceiro");
}

TEST_F(RDprintTest, PagesDroppedFromOneOnLeaveTheEarlierOnesAndAllDroppedLeaveNoJob) {
  TRDprint rd;
  rd.Abrir();
  rd.Imp(1, 1, "nota 1");
  rd.Novapagina();
  EXPECT_EQ(TRDprint::PaginasAbertas(), 2);
  rd.Imp(1, 1, "nota 2");
  rd.Novapagina();
  rd.Imp(1, 1, "nota 2, continua");
  // The argument is a zero-based page index: 1 keeps the first page and drops the second and
  // third.
  TRDprint::DescartarPaginasDesde(1);
  EXPECT_EQ(TRDprint::PaginasAbertas(), 1);
  rd.Fechar();
  const TextJob& job = OnlyJob();
  ASSERT_EQ(job.pages.size(), 1u);
  ASSERT_EQ(job.pages[0].placements.size(), 1u);
  EXPECT_EQ(job.pages[0].placements[0].text, "nota 1");

  // From here on the reference job above no longer points to anything valid.
  recorder->jobs.clear();
  rd.Abrir();
  rd.Imp(1, 1, "recusada");
  // Dropping from index 0 leaves no page, which closes the job itself, so the Fechar below has
  // nothing to deliver.
  TRDprint::DescartarPaginasDesde(0);
  EXPECT_FALSE(TRDprint::JobOpen());
  EXPECT_EQ(TRDprint::PaginasAbertas(), 0);
  rd.Fechar();
  EXPECT_TRUE(recorder->jobs.empty());
}

TEST_F(RDprintTest, CancelledSetupDiscardsTheJobRunsTheCancelEventAndLaterTextsGoNowhere) {
  TRDprint rd;
  int cancelled = 0;
  rd.OnCancel = [&] { ++cancelled; };
  // An empty optional from the dialog means that the user cancelled.
  SetRDprintSetupDialog([](const TRDprint&) { return std::optional<SetupChoice>(); });
  rd.Abrir();
  rd.Imp(1, 1, "antes");
  EXPECT_FALSE(rd.Setup());
  EXPECT_EQ(cancelled, 1);
  EXPECT_FALSE(TRDprint::JobOpen());
  // A layout that ignores the result of Setup goes on printing; these calls must pass without an
  // open job and without starting a new one.
  rd.Imp(2, 1, "depois");
  rd.Novapagina();
  rd.Fechar();
  EXPECT_TRUE(recorder->jobs.empty());
}

TEST_F(RDprintTest, CancelEventMayAbortTheLayout) {
  TRDprint rd;
  rd.OnCancel = [] { Abort(); };
  SetRDprintSetupDialog([](const TRDprint&) { return std::optional<SetupChoice>(); });
  rd.Abrir();
  // The exception from the event passes through Setup to the caller, and the job must be gone all
  // the same.
  EXPECT_THROW(rd.Setup(), EAbort);
  EXPECT_FALSE(TRDprint::JobOpen());
}

TEST_F(RDprintTest, ConfirmedSetupSetsPreviewAndPrinterForFechar) {
  TRDprint rd;
  rd.Tag = 7;
  SetRDprintSetupDialog([](const TRDprint&) { return std::optional<SetupChoice>(SetupChoice{true, "epson"}); });
  rd.Abrir();
  ASSERT_TRUE(rd.Setup());
  EXPECT_TRUE(rd.OpcoesPreview.Preview);
  // Changed after Setup and still found in the finished job: the preview options count as they
  // stand when Fechar runs.
  rd.OpcoesPreview.BotaoImprimir = BotaoImprimir::Inativo;
  rd.Imp(1, 1, "x");
  rd.Fechar();
  ASSERT_EQ(recorder->jobs.size(), 1u);
  const FinishedTextJob& finished = recorder->jobs[0];
  EXPECT_TRUE(finished.preview);
  EXPECT_EQ(finished.printButton, BotaoImprimir::Inativo);
  EXPECT_EQ(finished.printer, "epson");
  EXPECT_EQ(finished.tag, 7);
}

TEST_F(RDprintTest, FontSetsGiveTheirPitch) {
  // The standard font gives the pitch unless the set names one; normal means 10 whatever the
  // standard is, and of two condensed fonts the narrower wins. Bold leaves the pitch alone and
  // expandido halves it: comp17 is 120/7 characters per inch, and expanded 60/7.
  struct Case {
    FontSet fonts;
    FonteTamanho standard;
    double cpi;
  } cases[] = {
      {FontSet(), FonteTamanho::S12cpp, 12},
      {FontSet(), FonteTamanho::S17cpp, 120.0 / 7},
      {FontSet(), FonteTamanho::S05cpp, 5},
      {Fonte::normal, FonteTamanho::S20cpp, 10},
      {Fonte::negrito, FonteTamanho::S20cpp, 20},
      {Fonte::comp12, FonteTamanho::S10cpp, 12},
      {Fonte::comp15, FonteTamanho::S10cpp, 15},
      {Fonte::comp17, FonteTamanho::S10cpp, 120.0 / 7},
      {Fonte::comp20, FonteTamanho::S10cpp, 20},
      {{Fonte::comp12, Fonte::comp20}, FonteTamanho::S10cpp, 20},
      {Fonte::expandido, FonteTamanho::S10cpp, 5},
      {Fonte::expandido, FonteTamanho::S20cpp, 10},
      {{Fonte::normal, Fonte::expandido}, FonteTamanho::S17cpp, 5},
      {{Fonte::comp17, Fonte::expandido}, FonteTamanho::S10cpp, 60.0 / 7},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(PitchOf(c.fonts, c.standard).Cpi(), c.cpi, 1e-9) << c.fonts.Describe();
  }
}

TEST_F(RDprintTest, CodePagesOfThePrinter) {
  EXPECT_EQ(ToPrinterCodePage("ação É", Acentuacao::Pc850), "a\x87\xC6o \x90");
  EXPECT_EQ(ToPrinterCodePage("ação É", Acentuacao::Latin1), "a\xE7\xE3o \xC9");
  EXPECT_EQ(ToPrinterCodePage("ação É", Acentuacao::SemAcento), "acao E");
  // A character the code page lacks becomes a similar plain one where there is one, as the dash
  // does, and otherwise a question mark.
  EXPECT_EQ(ToPrinterCodePage("€ – x", Acentuacao::Pc850), "? - x");
}

// The device the component prints on when no recorder is installed.
class TextJobDeviceTest : public RDprintTest {
 protected:
  void SetUp() override {
    RDprintTest::SetUp();
    // Must follow the base SetUp, which installs a recorder; without an output of its own the job
    // goes to the real device path.
    SetTextJobOutput(nullptr);
  }
  void TearDown() override {
    SetPrinterPortDevice("LPT1", "/dev/lp0");
    SetPrintQueueProgram("");
    RDprintTest::TearDown();
  }
};

TEST_F(TextJobDeviceTest, PrintsEscPBytesStraightToThePort) {
  korva::test::TempDir dir;
  const std::string port = dir.File("lpt1");
  test::WriteFile(port, "");
  SetPrinterPortDevice("LPT1", port);
  TRDprint rd;
  rd.UsaGerenciadorImpr = false;
  // Port names match without regard to case or a trailing colon, so this finds the LPT1 entry set
  // above.
  rd.PortaComunicacao = "lpt1:";
  rd.Abrir();
  rd.Imp(2, 3, "Olá");
  rd.Fechar();
  // The expected job is built by hand from default values, so the comparison also covers the
  // settings a new component starts with.
  TextJob expected;
  expected.pages.push_back(TextPage{});
  Placement ola;
  ola.line = 2;
  ola.column = 3;
  ola.text = "Olá";
  expected.pages[0].placements.push_back(ola);
  EXPECT_EQ(test::ReadFile(port), EncodeEscP(expected, Acentuacao::Pc850));
}

TEST_F(TextJobDeviceTest, PrintsThroughTheQueueProgramWithArgumentsAndStandardInput) {
  korva::test::TempDir dir;
  const std::string program = dir.File("fake-lp");
  // The script writes each argument on its own line to one file and its standard input to another,
  // both named after the script.
  test::WriteFile(program, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\ncat > \"$0.data\"\n");
  ASSERT_EQ(::chmod(program.c_str(), 0755), 0);
  SetPrintQueueProgram(program);
  TRDprint rd;
  // The name must arrive as one single argument. If a shell parsed the command, the semicolon
  // would split it and the recorded arguments would differ.
  rd.Impressora = "epson; rm -rf x";
  rd.Abrir();
  rd.Imp(1, 1, "fila");
  rd.Fechar();
  EXPECT_EQ(test::ReadFile(program + ".args"), "-o\nraw\n-depson; rm -rf x\n");
  EXPECT_NE(test::ReadFile(program + ".data").find("fila"), std::string::npos);
}

TEST_F(TextJobDeviceTest, QueueThatRefusesTheJobIsAnError) {
  SetPrintQueueProgram("false");
  TRDprint rd;
  rd.Abrir();
  rd.Imp(1, 1, "x");
  // The program false exits with a failure status. TearDown then also checks that the failed
  // Fechar left no job open.
  EXPECT_THROW(rd.Fechar(), Exception);
}

TEST_F(TextJobDeviceTest, PreviewWritesAPdfAndOpensItThroughTheShell) {
  os::ScopedShellRecorder shell;
  // The component's name has path characters in it, and none of its ".." may reach the path of the
  // PDF.
  TRDprint rd("RDprint/../x");
  rd.OpcoesPreview.Preview = true;
  rd.Abrir();
  rd.Imp(1, 1, "pré-visualização");
  rd.Fechar();
  const auto calls = shell.Calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].verb, "open");
  EXPECT_EQ(calls[0].path.find(".."), std::string::npos);
  EXPECT_NE(test::PdfText(calls[0].path).find("pré-visualização"), std::string::npos);
}

TEST(RawPrinterTest, PortsOutsideTheTableAndDevFolderAreRefused) {
  EXPECT_EQ(PortDevice("LPT2"), "/dev/lp1");
  EXPECT_EQ(PortDevice("/dev/usb/lp0"), "/dev/usb/lp0");
  EXPECT_THROW(PortDevice("/etc/passwd"), Exception);
  // The path begins with the device folder but climbs out of it, so checking the prefix alone
  // would not be enough.
  EXPECT_THROW(PortDevice("/dev/../etc/passwd"), Exception);
  EXPECT_THROW(PortDevice("\\\\servidor\\epson"), Exception);
}

TEST(RawPrinterTest, RawFileIsWrittenByteForByte) {
  korva::test::TempDir dir;
  // The length is given because the data has a zero byte in it, at which a plain literal would
  // end.
  const std::string bytes("\x1B@\x00\xFF\r\n\x0C", 7);
  WriteRawFile(dir.File("Dup.txt"), bytes);
  EXPECT_EQ(test::ReadFile(dir.File("Dup.txt")), bytes);
  EXPECT_THROW(WriteRawFile(dir.File("missing/Dup.txt"), bytes), Exception);
}

TEST(RawPrinterTest, InstalledPortOutputTakesThePortDataUntilRemoved) {
  std::vector<std::pair<std::string, std::string>> recebidos;
  SetPortOutput([&](const std::string& port, std::string_view bytes) { recebidos.emplace_back(port, bytes); });
  SendToPort("PRN", std::string("\x1B@dup\r\n", 7));
  SetPortOutput(nullptr);
  ASSERT_EQ(recebidos.size(), 1u);
  // The hook gets the port's name as the caller gave it, not translated to a device path.
  EXPECT_EQ(recebidos[0].first, "PRN");
  EXPECT_EQ(recebidos[0].second, std::string("\x1B@dup\r\n", 7));
  korva::test::TempDir dir;
  // With the hook removed the data goes the normal way and is refused, and the count below shows
  // that the hook was not called again.
  EXPECT_THROW(SendToPort(dir.File("absent"), "x"), Exception);
  EXPECT_EQ(recebidos.size(), 1u);
}

}  // namespace
}  // namespace korva::print
