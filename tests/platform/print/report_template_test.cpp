// The report designer's stored templates: their notation read value by value, a table of small
// templates (each component kind, each notation) drawn to PDF and read back with its texts at
// their places, and the templates the reader refuses with the template, the component and its
// class named.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/data/memory_dataset.h"
#include "platform/print/report_page.h"
#include "platform/print/report_pdf.h"
#include "platform/print/report_template.h"
#include "platform/print/template_text.h"
#include "print_test_support.h"
#include "sample_images.h"
#include "support/process.h"
#include "support/temp_dir.h"

namespace korva::print {
namespace {

using Kind = TemplateValue::Kind;

// --- the notation ---

TemplateObject Parse(const std::string& text) { return ParseTemplateText(text); }

TEST(TemplateTextTest, ValuesPropertiesAndChildren) {
  // The text starts with a UTF-8 byte order mark and ends with two zero bytes, and the reader must
  // pass over both. The zeros are appended as a string of explicit length, because inside the
  // literal they would end the text.
  const std::string text =
      "\xEF\xBB\xBF"
      "object ppReport1: TppReport\n"
      "  Inteiro = -12\n"
      "  Hexa = $00FF00\n"
      "  Real = 0.750000000000000000\n"
      "  Simples = 1.5E2s\n"
      "  Nome = utMMThousandths\n"
      "  Ref = Form1.ppDBPipeline1\n"
      "  Texto = 'Descri'#231#227'o d''' +\n"
      "    '\xC3\xA1gua'#$21\n"
      "  Emoji = #55357#56832\n"
      "  Cp1252 = #128#150\n"
      "  Estilo = [fsBold, fsItalic]\n"
      "  Vazio = []\n"
      "  Linhas.Strings = (\n"
      "    'um'\n"
      "    'dois' + ' e meio'\n"
      "    3)\n"
      "  Picture.Data = {\n"
      "    0A1B2c\n"
      "    FF}\n"
      "  Itens = <\n"
      "    item\n"
      "      Caption = 'a'\n"
      "      Width = 10\n"
      "    end\n"
      "    item\n"
      "    end>\n"
      "  Nenhum = <>\n"
      "  object ppTitleBand1: TppTitleBand\n"
      "    mmHeight = 1000\n"
      "    inherited ppLabel1: TppLabel [2]\n"
      "    end\n"
      "  end\n"
      "  inline TppParameterList\n"
      "  end\n"
      "end\n" +
      std::string("\0\0", 2);
  const TemplateObject root = Parse(text);
  EXPECT_EQ(root.name, "ppReport1");
  EXPECT_EQ(root.className, "TppReport");
  // Property names are found without regard to case: the text writes Inteiro.
  EXPECT_EQ(root.Find("inteiro")->integer, -12);
  // A dollar sign starts a hexadecimal number, which is stored as an ordinary integer.
  EXPECT_EQ(root.Find("Hexa")->integer, 0xFF00);
  EXPECT_EQ(root.Find("Real")->kind, Kind::Float);
  EXPECT_DOUBLE_EQ(root.Find("Real")->number, 0.75);
  // The letter after the digits only marks the number's type and is passed over: 1.5E2 is 150.
  EXPECT_DOUBLE_EQ(root.Find("Simples")->number, 150);
  EXPECT_EQ(root.Find("Nome")->kind, Kind::Identifier);
  // A dotted reference is kept as its text; the parser does not look up what it points to.
  EXPECT_EQ(root.Find("Ref")->text, "Form1.ppDBPipeline1");
  // Quoted parts and character codes that touch form one text: 231 and 227 are ç and ã, two
  // apostrophes inside quotes stand for one, and the plus sign carries the text on to the next
  // line, where hexadecimal 21 is the exclamation mark.
  EXPECT_EQ(root.Find("Texto")->text, "Descrição d'água!");
  // A value remembers the line its property starts on, here the eighth of the template, even
  // though the text ends on the ninth. Error messages depend on this.
  EXPECT_EQ(root.Find("Texto")->line, 8);
  // Character codes are UTF-16 units, so two of them can form one character: 55357 and 56832 are
  // the surrogate pair of U+1F600, which becomes four bytes of UTF-8. Converting each code by
  // itself would give invalid text.
  EXPECT_EQ(root.Find("Emoji")->text, "\xF0\x9F\x98\x80");
  // Codes from 128 to 159 are control characters in Unicode, so they are taken as Windows-1252
  // instead: 128 is the euro sign and 150 the en dash.
  EXPECT_EQ(root.Find("Cp1252")->text, "€–");
  EXPECT_EQ(root.Find("Estilo")->set, (std::vector<std::string>{"fsBold", "fsItalic"}));
  EXPECT_TRUE(root.Find("Vazio")->set.empty());
  const TemplateValue& linhas = *root.Find("Linhas.Strings");
  // A list is separated by white space alone, so the plus sign has to bind its two strings into
  // one element; otherwise there would be four. Strings and numbers may stand in the same list.
  ASSERT_EQ(linhas.list.size(), 3u);
  EXPECT_EQ(linhas.list[1].text, "dois e meio");
  EXPECT_EQ(linhas.list[2].integer, 3);
  // White space between the digits is ignored and both letter cases are accepted, so data broken
  // over several lines reads as one run of bytes.
  EXPECT_EQ(root.Find("Picture.Data")->binary, (Bytes{0x0A, 0x1B, 0x2C, 0xFF}));
  const TemplateValue& itens = *root.Find("Itens");
  // An item has no name or class, only its properties in the order written, and is therefore read
  // by index here. An item without properties still counts.
  ASSERT_EQ(itens.items.size(), 2u);
  EXPECT_EQ(itens.items[0][0].value.text, "a");
  EXPECT_EQ(itens.items[0][1].value.integer, 10);
  EXPECT_TRUE(itens.items[1].empty());
  EXPECT_TRUE(root.Find("Nenhum")->items.empty());
  ASSERT_EQ(root.children.size(), 2u);
  // The keyword that opened a child is kept, since inherited and inline components are written
  // like objects. The position in brackets after the class is accepted and does not become part of
  // the name or the class.
  EXPECT_EQ(root.children[0].children[0].keyword, "inherited");
  EXPECT_EQ(root.children[0].children[0].name, "ppLabel1");
  EXPECT_EQ(root.children[1].keyword, "inline");
  EXPECT_EQ(root.children[1].className, "TppParameterList");
  // A single word after the keyword is the class, and the component is left without a name.
  EXPECT_EQ(root.children[1].name, "");
}

TEST(TemplateTextTest, ASignatureLineAndWindows1252TextAreRead) {
  // An older designer's line before the component, and bytes of the ANSI code page.
  const TemplateObject root = Parse("TppTemplate 7.02\r\nobject ppReport1: TppReport\r\n  Caption = 'Cora\xE7\xE3o'\r\nend\r\n");
  // The bytes E7 E3 do not form valid UTF-8, so the text is taken as Windows-1252 and comes out
  // converted to UTF-8. The signature line before the first object is skipped.
  EXPECT_EQ(root.Find("Caption")->text, "Coração");
}

TEST(TemplateTextTest, TextOutsideTheNotationIsRefusedWithItsLine) {
  struct Caso {
    const char* texto;
    const char* erro;
  };
  // Each error is told where it can be acted on: an open quote on its own line and not at the end
  // of the text, a missing end by the component it belongs to. In the third case the only end
  // closes the title band, so the one that is missing is the report's.
  const Caso casos[] = {
      {"object ppReport1: TppReport\n  Caption = 'sem fim\nend\n", "linha 2: texto sem o apóstrofo que o fecha"},
      {"object ppReport1: TppReport\n  Caption\nend\n", "linha 2: esperado \"=\""},
      {"object ppReport1: TppReport\n  object ppTitleBand1: TppTitleBand\n  end\n", "falta o \"end\" do componente ppReport1"},
      {"object ppReport1: TppReport\nend\nobject ppOutro: TppReport\nend\n", "linha 3: texto depois do fim do componente ppReport1"},
      {"object ppReport1: TppReport\n  Data = {0A1}\nend\n", "linha 2: dados binários com um número ímpar de dígitos"},
      {"object ppReport1: TppReport\n  Texto = 'a' +\n  3\nend\n", "linha 3: esperado um texto depois de \"+\""},
      {"TPF0\x0ATppReport\x09ppReport1", "o modelo está gravado no formato binário"},
      {"", "esperado \"object\""},
  };
  for (const Caso& caso : casos) {
    // Names the failing text in the messages, as the cases share the same assertions.
    SCOPED_TRACE(caso.texto);
    try {
      Parse(caso.texto);
      ADD_FAILURE() << "read";
    } catch (const ETemplateSyntax& erro) {
      // Only part of the message is compared, so the wording around it is free to differ.
      EXPECT_NE(std::string(erro.what()).find(caso.erro), std::string::npos) << erro.what();
    }
  }
  // Nesting beyond any template's is refused, not followed down the stack.
  std::string fundo = "object a: TppReport\n";
  // Each line opens a component inside the previous one, so reading them goes one level deeper per
  // line.
  for (int i = 0; i < 200; ++i) fundo += "object b: TppRegion\n";
  EXPECT_THROW(Parse(fundo), ETemplateSyntax);
  // Values can nest as well: 200 lists opened inside one property have to end in the same
  // exception.
  EXPECT_THROW(Parse("object a: TppReport\n  L = " + std::string(200, '(') + "\nend\n"), ETemplateSyntax);
}

// --- templates drawn ---

// A page of 100 × 100 mm without margins around `corpo`.
std::string Modelo(const std::string& corpo, const std::string& pagina = "") {
  // Positions are in thousandths of a millimetre, so 100000 is 100 mm, and with zero margins a
  // component's position in its band is also its distance from the paper's left edge. A given
  // pagina replaces just the two paper size lines. The text before corpo takes nine lines, so a
  // body starts on the tenth, and messages that name a line count on that. Both arguments must
  // bring their own line ends.
  return "object ppReport1: TppReport\n"
         "  PrinterSetup.mmMarginBottom = 0\n"
         "  PrinterSetup.mmMarginLeft = 0\n"
         "  PrinterSetup.mmMarginRight = 0\n"
         "  PrinterSetup.mmMarginTop = 0\n" +
         (pagina.empty() ? "  PrinterSetup.mmPaperHeight = 100000\n  PrinterSetup.mmPaperWidth = 100000\n" : pagina) +
         "  Units = utMMThousandths\n"
         "  Version = '7.02'\n" +
         corpo + "end\n";
}

// A TPicture's data as the designer keeps it: the graphic class's name, then the graphic, after
// its size when the class writes one.
Bytes Figura(const std::string& classe, const std::string& imagem, bool comTamanho) {
  // The first byte is the length of the class name, 7 for TBitmap, so a name can have at most 255
  // characters.
  std::string dados(1, static_cast<char>(classe.size()));
  dados += classe;
  if (comTamanho) {
    const uint32_t n = static_cast<uint32_t>(imagem.size());
    // Writes the size with its lowest byte first: 70 becomes 70, 0, 0, 0. The shift binds tighter
    // than the mask, so each turn takes one byte of the number.
    for (int i = 0; i < 4; ++i) dados += static_cast<char>(n >> (8 * i) & 0xFF);
  }
  dados += imagem;
  return Bytes(dados.begin(), dados.end());
}

// A picture's data whose first byte (a class name's length) is followed by bytes of no name.
Bytes SemClasse() {
  // The length byte asks for 250 characters and 300 bytes follow, so the data does not run out.
  // The name has to be refused for its bytes, which run from 0x80 to 0xE3 and hold no ASCII
  // letter.
  Bytes dados{250};
  for (int i = 0; i < 300; ++i) dados.push_back(static_cast<uint8_t>(0x80 + i % 100));
  return dados;
}

// Writes 32 bytes to a line, each line with a break and an indent before it, so the result can
// stand directly after the opening brace. Empty data gives empty text.
std::string Hexa(const Bytes& bytes) {
  static const char* digitos = "0123456789ABCDEF";
  std::string texto;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i % 32 == 0) texto += "\n      ";
    texto += digitos[bytes[i] >> 4];
    texto += digitos[bytes[i] & 15];
  }
  return texto;
}

// A 2 × 2 bitmap of 24 bits: red, green / blue, white.
std::string Bitmap() {
  // The sizes must agree with each other: a header of 14 bytes, one of 40 and 16 bytes of pixels
  // make the 70 of the file. A row of two pixels is 6 bytes, padded to 8 because rows end on a
  // multiple of four; rows go from the bottom up and each pixel is stored blue, green, red.
  const unsigned char bmp[] = {
      'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,                                       // file header
      40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0, 16, 0, 0, 0,           // info header
      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      255, 0, 0, 255, 255, 255, 0, 0,  // bottom row: blue, white (+ padding)
      0, 0, 255, 0, 255, 0, 0, 0,      // top row: red, green (+ padding)
  };
  // The length comes from the array, as the data is full of zero bytes that would end a C string.
  return std::string(reinterpret_cast<const char*>(bmp), sizeof bmp);
}

// A word expected in the PDF and its place on the page in millimetres. A coordinate left at -1 is
// not checked, which serves words whose place depends on the width of the text before them.
struct Texto {
  std::string texto;
  double left = -1, top = -1, right = -1;
};

// One template and what must come of it: words at their places, words that must be absent, and an
// optional check of the rendered report for what text cannot show, such as frames, colours and
// pictures.
struct Caso {
  const char* nome;
  std::string modelo;
  std::vector<Texto> textos;
  std::vector<std::string> ausentes = {};
  std::function<void(const RenderedReport&)> confere = nullptr;
};

// Holds the data the templates print. The pipelines keep pointers to the datasets, which are
// members of the same fixture and so live as long as any report a test loads.
class ReportTemplateTest : public ::testing::Test {
 protected:
  ReportTemplateTest() {
    itens_.Name = "Q_Itens";
    itens_.AddField("CODIGO", data::ftInteger);
    itens_.AddField("NOME", data::ftString, 40);
    itens_.AddField("VALOR", data::ftFloat);
    itens_.AddField("GRUPO", data::ftString, 5);
    itens_.AddField("OBS", data::ftString, 400);
    itens_.CreateDataSet();
    // The records are ordered by GRUPO, because a group breaks when the value changes: two in A
    // with 10.5 + 20.25 = 30.75, and one in B with 30, 60.75 in all. Only the first record has a
    // text in OBS, so only its detail band grows when a memo stretches.
    itens_.AppendRecord({1, "Picanha", 10.5, "A", "Peça inteira, embalada a vácuo e resfriada, entregue na doca dois"});
    itens_.AppendRecord({2, "Alcatra", 20.25, "A", Variant::Null()});
    itens_.AppendRecord({3, "Fraldinha", 30, "B", Variant::Null()});
    empresa_.AddField("RAZAO_SOCIAL", data::ftString, 60);
    empresa_.CreateDataSet();
    empresa_.AppendRecord({"Korva Demonstração Ltda"});
    // Each pipeline has a component name and a user name, and templates may refer to it by either:
    // DataPipeline gives the first and DataPipelineName the second.
    pipelines_ = {{"RBpp_Itens", "Itens", &itens_}, {"RBpp_Empresa", "Empresa", &empresa_}};
  }

  // The name TESTE matters to the tests of refused templates, whose messages repeat it.
  void Carrega(const std::string& texto, Report& report) { LoadReportTemplate("TESTE", texto, pipelines_, report); }

  // One dataset serves several reports in turn within a test, so each print has to start at the
  // first record wherever the last one stopped.
  data::MemoryDataSet itens_, empresa_;
  std::vector<TemplatePipeline> pipelines_;
  korva::test::TempDir pasta_;
};

TEST_F(ReportTemplateTest, EachComponentKindIsDrawnAtItsPlace) {
  // The sample pictures are made once, before the table, because the table embeds their bytes in a
  // template as hexadecimal text.
  const std::string jpeg = test::SampleJpeg();
  const std::string png = test::SamplePng();
  // The expected places follow from the band heights. Detail bands of 6 mm put the three records
  // at 0, 6 and 12, and a value aligned right in a box at 50 mm of 30 mm ends at 80. In the group
  // case nine bands of 5 mm stack up: header A at 0, details at 5 and 10, footer at 15, header B
  // at 20, its detail at 25 and footer at 30, and the summary at 35 with the sum and count of all
  // records.
  const std::vector<Caso> casos = {
      {"a label of quoted parts, '' and character codes joined across lines",
       Modelo("  object ppTitleBand1: TppTitleBand\n"
              "    mmHeight = 20000\n"
              "    object ppLabel1: TppLabel\n"
              "      Caption = 'Descri'#231#227'o d''' +\n"
              "        '\xC3\xA1gua'#33\n"
              "      Font.Name = 'Arial'\n"
              "      Font.Size = 12\n"
              "      mmHeight = 5000\n"
              "      mmLeft = 10000\n"
              "      mmTop = 5000\n"
              "      mmWidth = 20000\n"
              "    end\n"
              "  end\n"),
       {{"Descrição", 10, 5}, {"d'água!"}}},
      {"a DBText per record of the report's pipeline, found by its user name, with its display format",
       Modelo("  DataPipelineName = 'Itens'\n"
              "  object ppDetailBand1: TppDetailBand\n"
              "    mmHeight = 6000\n"
              "    object ppDBText1: TppDBText\n"
              "      DataField = 'NOME'\n"
              "      DataPipeline = RBpp_Itens\n"
              "      DataPipelineName = 'Itens'\n"
              "      mmHeight = 5000\n"
              "      mmLeft = 5000\n"
              "      mmTop = 0\n"
              "      mmWidth = 40000\n"
              "    end\n"
              "    object ppDBText2: TppDBText\n"
              "      DataField = 'VALOR'\n"
              "      DisplayFormat = '#,##0.00'\n"
              "      TextAlignment = taRightJustified\n"
              "      mmHeight = 5000\n"
              "      mmLeft = 50000\n"
              "      mmTop = 0\n"
              "      mmWidth = 30000\n"
              "    end\n"
              "  end\n"),
       {{"Picanha", 5, 0}, {"Alcatra", 5, 6}, {"Fraldinha", 5, 12}, {"10,50", -1, 0, 80}, {"30,00", -1, 12, 80}}},
      {"a DBText naming its pipeline by component on a report without one: the first record, once",
       Modelo("  object ppDetailBand1: TppDetailBand\n"
              "    mmHeight = 6000\n"
              "    object ppDBText1: TppDBText\n"
              "      DataField = 'RAZAO_SOCIAL'\n"
              "      DataPipeline = RBpp_Empresa\n"
              "      mmHeight = 5000\n"
              "      mmLeft = 2000\n"
              "      mmTop = 1000\n"
              "      mmWidth = 80000\n"
              "    end\n"
              "  end\n"),
       {{"Korva", 2, 1}, {"Demonstração"}}},
      {"a memo's list of lines, one below the other, and a DBMemo that stretches its band",
       Modelo("  DataPipelineName = 'Itens'\n"
              "  object ppTitleBand1: TppTitleBand\n"
              "    mmHeight = 20000\n"
              "    object ppMemo1: TppMemo\n"
              "      Lines.Strings = (\n"
              "        'Primeira linha'\n"
              "        'Segunda linha')\n"
              "      mmHeight = 10000\n"
              "      mmLeft = 10000\n"
              "      mmTop = 2000\n"
              "      mmWidth = 60000\n"
              "    end\n"
              "  end\n"
              "  object ppDetailBand1: TppDetailBand\n"
              "    mmHeight = 5000\n"
              "    object ppDBMemo1: TppDBMemo\n"
              "      DataField = 'OBS'\n"
              "      Stretch = True\n"
              "      mmHeight = 5000\n"
              "      mmLeft = 0\n"
              "      mmTop = 0\n"
              "      mmWidth = 50000\n"
              "    end\n"
              "    object ppDBText1: TppDBText\n"
              "      DataField = 'CODIGO'\n"
              "      mmHeight = 5000\n"
              "      mmLeft = 60000\n"
              "      mmTop = 0\n"
              "      mmWidth = 10000\n"
              "    end\n"
              "  end\n"),
       // The observation takes three lines: the next record starts below them.
       {{"Primeira", 10, 2}, {"Segunda", 10, 6.23}, {"Peça", 0, 20}, {"1", 60, 20}, {"2", 60, 32.7}}},
      {"system variables: page n of m, the page's number and the date",
       Modelo("  object ppHeaderBand1: TppHeaderBand\n"
              "    mmHeight = 10000\n"
              "    object ppSystemVariable1: TppSystemVariable\n"
              "      VarType = vtPageSetDesc\n"
              "      mmHeight = 4000\n"
              "      mmLeft = 1000\n"
              "      mmTop = 1000\n"
              "      mmWidth = 30000\n"
              "    end\n"
              "    object ppSystemVariable2: TppSystemVariable\n"
              "      VarType = vtPageNo\n"
              "      mmHeight = 4000\n"
              "      mmLeft = 50000\n"
              "      mmTop = 1000\n"
              "      mmWidth = 10000\n"
              "    end\n"
              "    object ppSystemVariable3: TppSystemVariable\n"
              "      DisplayFormat = 'yyyy'\n"
              "      mmHeight = 4000\n"
              "      mmLeft = 70000\n"
              "      mmTop = 1000\n"
              "      mmWidth = 20000\n"
              "    end\n"
              "  end\n"),
       {{"Página", 1, 1}, {"de"}, {"1", 50, 1}, {FormatDateTime("yyyy", Now()), 70, 1}}},
      {"a variable that no code sets prints its starting value",
       Modelo("  object ppSummaryBand1: TppSummaryBand\n"
              "    mmHeight = 10000\n"
              "    object ppVariable1: TppVariable\n"
              "      DataType = dtDouble\n"
              "      DisplayFormat = '0.00'\n"
              "      mmHeight = 4000\n"
              "      mmLeft = 30000\n"
              "      mmTop = 2000\n"
              "      mmWidth = 20000\n"
              "    end\n"
              "  end\n"),
       {{"0,00", 30, 2}}},
      {"a group breaking on a field, its footer's sum reset by the group, and the summary's sum and count",
       Modelo("  DataPipelineName = 'Itens'\n"
              "  object ppDetailBand1: TppDetailBand\n"
              "    mmHeight = 5000\n"
              "    object ppDBText1: TppDBText\n"
              "      DataField = 'NOME'\n"
              "      mmHeight = 5000\n"
              "      mmLeft = 10000\n"
              "      mmTop = 0\n"
              "      mmWidth = 30000\n"
              "    end\n"
              "  end\n"
              "  object ppSummaryBand1: TppSummaryBand\n"
              "    mmHeight = 5000\n"
              "    object ppDBCalc2: TppDBCalc\n"
              "      DataField = 'VALOR'\n"
              "      DisplayFormat = '0.00'\n"
              "      mmHeight = 5000\n"
              "      mmLeft = 50000\n"
              "      mmTop = 0\n"
              "      mmWidth = 20000\n"
              "    end\n"
              "    object ppDBCalc3: TppDBCalc\n"
              "      DBCalcType = dcCount\n"
              "      DataField = 'CODIGO'\n"
              "      mmHeight = 5000\n"
              "      mmLeft = 80000\n"
              "      mmTop = 0\n"
              "      mmWidth = 10000\n"
              "    end\n"
              "  end\n"
              "  object ppGroup1: TppGroup\n"
              "    BreakName = 'GRUPO'\n"
              "    DataPipeline = RBpp_Itens\n"
              "    UserName = 'Group1'\n"
              "    object ppGroupHeaderBand1: TppGroupHeaderBand\n"
              "      mmHeight = 5000\n"
              "      object ppDBText2: TppDBText\n"
              "        DataField = 'GRUPO'\n"
              "        mmHeight = 5000\n"
              "        mmLeft = 0\n"
              "        mmTop = 0\n"
              "        mmWidth = 10000\n"
              "      end\n"
              "    end\n"
              "    object ppGroupFooterBand1: TppGroupFooterBand\n"
              "      mmHeight = 5000\n"
              "      object ppDBCalc1: TppDBCalc\n"
              "        DataField = 'VALOR'\n"
              "        DisplayFormat = '0.00'\n"
              "        ResetGroup = ppGroup1\n"
              "        mmHeight = 5000\n"
              "        mmLeft = 50000\n"
              "        mmTop = 0\n"
              "        mmWidth = 20000\n"
              "      end\n"
              "    end\n"
              "  end\n"),
       {{"A", 0, 0},
        {"Picanha", 10, 5},
        {"Alcatra", 10, 10},
        {"30,75", 50, 15},
        {"B", 0, 20},
        {"Fraldinha", 10, 25},
        {"30,00", 50, 30},
        {"60,75", 50, 35},
        {"3", 80, 35}}},
      {"a region's frame and children, placed from the band's corner; an invisible region hides its own",
       Modelo("  object ppTitleBand1: TppTitleBand\n"
              "    mmHeight = 40000\n"
              "    object ppRegion1: TppRegion\n"
              "      Caption = 'Region1'\n"
              "      mmHeight = 20000\n"
              "      mmLeft = 10000\n"
              "      mmTop = 10000\n"
              "      mmWidth = 50000\n"
              "      object ppLabel1: TppLabel\n"
              "        Caption = 'Dentro'\n"
              "        mmHeight = 4000\n"
              "        mmLeft = 15000\n"
              "        mmTop = 12000\n"
              "        mmWidth = 20000\n"
              "      end\n"
              "    end\n"
              "    object ppRegion2: TppRegion\n"
              "      Pen.Style = psClear\n"
              "      Visible = False\n"
              "      mmHeight = 5000\n"
              "      mmLeft = 0\n"
              "      mmTop = 32000\n"
              "      mmWidth = 50000\n"
              "      object ppLabel2: TppLabel\n"
              "        Caption = 'Oculto'\n"
              "        mmHeight = 4000\n"
              "        mmLeft = 1000\n"
              "        mmTop = 33000\n"
              "        mmWidth = 20000\n"
              "      end\n"
              "    end\n"
              "  end\n"),
       {{"Dentro", 15, 12}},
       {"Oculto"},
       [](const RenderedReport& r) {
         // The frame is drawn under the region's own name. The label inside it is expected at 15,
         // 12, its stored position; adding the region's corner to that would put it at 25, 22.
         const auto frame = r.pages[0].ItemsOf("ppRegion1");
         ASSERT_EQ(frame.size(), 1u);
         EXPECT_EQ(frame[0]->kind, PageItemKind::Rectangle);
         EXPECT_FALSE(frame[0]->filled);
         EXPECT_DOUBLE_EQ(frame[0]->x, 10);
         EXPECT_DOUBLE_EQ(frame[0]->width, 50);
         // The hidden region leaves no item of its own, and the label in it is checked through the
         // list of absent words.
         EXPECT_TRUE(r.pages[0].ItemsOf("ppRegion2").empty());
       }},
      {"a sub-report printing its child report on its own pipeline where it stands in its band",
       Modelo("  object ppDetailBand1: TppDetailBand\n"
              "    mmHeight = 10000\n"
              "    object ppLabel1: TppLabel\n"
              "      Caption = 'Itens:'\n"
              "      mmHeight = 4000\n"
              "      mmLeft = 0\n"
              "      mmTop = 0\n"
              "      mmWidth = 20000\n"
              "    end\n"
              "    object ppSubReport1: TppSubReport\n"
              "      DataPipelineName = 'Itens'\n"
              "      mmHeight = 5000\n"
              "      mmLeft = 20000\n"
              "      mmTop = 5000\n"
              "      mmWidth = 60000\n"
              "      object ppChildReport1: TppChildReport\n"
              "        DataPipelineName = 'Itens'\n"
              "        object ppDetailBand2: TppDetailBand\n"
              "          mmHeight = 5000\n"
              "          object ppDBText1: TppDBText\n"
              "            DataField = 'NOME'\n"
              "            mmHeight = 5000\n"
              "            mmLeft = 0\n"
              "            mmTop = 0\n"
              "            mmWidth = 30000\n"
              "          end\n"
              "        end\n"
              "      end\n"
              "    end\n"
              "  end\n"),
       {{"Itens:", 0, 0}, {"Picanha", 20, 5}, {"Alcatra", 20, 10}, {"Fraldinha", 20, 15}}},
      {"hexadecimal positions, a set of font styles, a colour, centred text and a landscape page",
       Modelo("  object ppTitleBand1: TppTitleBand\n"
              "    mmHeight = 20000\n"
              "    object ppLabel1: TppLabel\n"
              "      AutoSize = False\n"
              "      Caption = 'Centro'\n"
              "      Font.Color = $000000FF\n"
              "      Font.Height = -16\n"
              "      Font.Style = [fsBold, fsUnderline]\n"
              "      TextAlignment = taCentered\n"
              "      mmHeight = 6000\n"
              "      mmLeft = $2710\n"
              "      mmTop = 2000\n"
              "      mmWidth = 277000\n"
              "    end\n"
              "  end\n",
              "  PrinterSetup.Orientation = poLandscape\n"
              "  PrinterSetup.mmPaperHeight = 210000\n"
              "  PrinterSetup.mmPaperWidth = 297000\n"),
       {{"Centro"}},
       {},
       [](const RenderedReport& r) {
         // The template already gives the sizes of the turned sheet, 297 wide and 210 high, so the
         // landscape setting must not swap them again.
         EXPECT_DOUBLE_EQ(r.page.PageWidthMm(), 297);
         EXPECT_DOUBLE_EQ(r.page.PageHeightMm(), 210);
         const PageItem* centro = r.pages[0].FindText("Centro");
         ASSERT_NE(centro, nullptr);
         EXPECT_TRUE(centro->font.bold);
         EXPECT_TRUE(centro->font.underline);
         EXPECT_FALSE(centro->font.italic);
         // The designer stores a colour with red in the lowest byte, so its FF is pure red, which
         // is FF0000 in the order used by the page item.
         EXPECT_EQ(centro->font.color, 0xFF0000u);
         // A negative Font.Height is a height in pixels at 96 to the inch: 16 × 72 / 96 = 12
         // points.
         EXPECT_DOUBLE_EQ(centro->font.size, 12);
         // This is the left edge of the box, hexadecimal 2710 being 10000 thousandths. The centred
         // word itself starts further right, which is why no place is given for it in the expected
         // words.
         EXPECT_DOUBLE_EQ(centro->x, 10);
       }},
      {"a portrait continuous form wider than tall keeps its width",
       Modelo("  object ppTitleBand1: TppTitleBand\n"
              "    mmHeight = 10000\n"
              "    object ppLabel1: TppLabel\n"
              "      Caption = 'Largo'\n"
              "      mmHeight = 4000\n"
              "      mmLeft = 200000\n"
              "      mmTop = 2000\n"
              "      mmWidth = 20000\n"
              "    end\n"
              "  end\n",
              "  PrinterSetup.mmPaperHeight = 140000\n"
              "  PrinterSetup.mmPaperWidth = 240000\n"),
       {{"Largo", 200, 2}},
       {},
       [](const RenderedReport& r) {
         // The sheet is wider than it is tall and yet portrait. Sorting the two sizes by
         // orientation would make it 140 wide and lose the label at 200 mm.
         EXPECT_DOUBLE_EQ(r.page.PageWidthMm(), 240);
         EXPECT_DOUBLE_EQ(r.page.PageHeightMm(), 140);
       }},
      {"a line at the foot of its box, a double one, an ellipse filled grey, and pictures kept in the template",
       Modelo("  object ppTitleBand1: TppTitleBand\n"
              "    mmHeight = 60000\n"
              "    object ppLine1: TppLine\n"
              "      Position = lpBottom\n"
              "      Weight = 1.5\n"
              "      mmHeight = 2000\n"
              "      mmLeft = 5000\n"
              "      mmTop = 3000\n"
              "      mmWidth = 90000\n"
              "    end\n"
              "    object ppLine2: TppLine\n"
              "      Position = lpLeft\n"
              "      Style = lsDouble\n"
              "      mmHeight = 10000\n"
              "      mmLeft = 2000\n"
              "      mmTop = 10000\n"
              "      mmWidth = 1000\n"
              "    end\n"
              "    object ppShape1: TppShape\n"
              "      Brush.Color = clSilver\n"
              "      Shape = stEllipse\n"
              "      mmHeight = 10000\n"
              "      mmLeft = 10000\n"
              "      mmTop = 10000\n"
              "      mmWidth = 20000\n"
              "    end\n"
              "    object ppImage1: TppImage\n"
              "      Picture.Data = {" +
                  Hexa(Figura("TJPEGImage", jpeg, true)) +
                  "}\n"
                  "      mmHeight = 10000\n"
                  "      mmLeft = 40000\n"
                  "      mmTop = 10000\n"
                  "      mmWidth = 10000\n"
                  "    end\n"
                  "    object ppImage2: TppImage\n"
                  "      Picture.Data = {" +
                  Hexa(Figura("TPngImage", png, false)) +
                  "}\n"
                  "      mmHeight = 10000\n"
                  "      mmLeft = 55000\n"
                  "      mmTop = 10000\n"
                  "      mmWidth = 10000\n"
                  "    end\n"
                  "    object ppImage3: TppImage\n"
                  "      MaintainAspectRatio = False\n"
                  "      Picture.Data = {" +
                  Hexa(Figura("TBitmap", Bitmap(), true)) +
                  "}\n"
                  "      mmHeight = 10000\n"
                  "      mmLeft = 70000\n"
                  "      mmTop = 10000\n"
                  "      mmWidth = 20000\n"
                  "    end\n"
                  "    object ppLabel1: TppLabel\n"
                  "      Caption = 'Figuras'\n"
                  "      mmHeight = 4000\n"
                  "      mmLeft = 40000\n"
                  "      mmTop = 30000\n"
                  "      mmWidth = 20000\n"
                  "    end\n"
                  "  end\n"),
       {{"Figuras", 40, 30}},
       {},
       [](const RenderedReport& r) {
         const ReportPage& page = r.pages[0];
         const auto linha = page.ItemsOf("ppLine1");
         ASSERT_EQ(linha.size(), 1u);
         // The box starts at 3 mm and is 2 mm high, so a line at its foot lies at 5 and has no
         // height of its own.
         EXPECT_DOUBLE_EQ(linha[0]->y, 5);
         EXPECT_DOUBLE_EQ(linha[0]->height, 0);
         EXPECT_DOUBLE_EQ(linha[0]->width, 90);
         EXPECT_DOUBLE_EQ(linha[0]->lineWidthPt, 1.5);
         const auto dupla = page.ItemsOf("ppLine2");
         // A double line becomes two items. On the left side of the box the first stands on its
         // edge and the second to the right of it, both over the full height.
         ASSERT_EQ(dupla.size(), 2u);
         EXPECT_DOUBLE_EQ(dupla[0]->x, 2);
         EXPECT_GT(dupla[1]->x, 2);
         EXPECT_DOUBLE_EQ(dupla[0]->height, 10);
         const auto forma = page.ItemsOf("ppShape1");
         ASSERT_EQ(forma.size(), 1u);
         EXPECT_EQ(forma[0]->kind, PageItemKind::Ellipse);
         EXPECT_TRUE(forma[0]->filled);
         // Silver is 192 of 255 in each channel, which is 0.753 as a grey level.
         EXPECT_NEAR(forma[0]->fillGray, 0.753, 0.001);
         for (const char* imagem : {"ppImage1", "ppImage2", "ppImage3"}) {
           ASSERT_EQ(page.ItemsOf(imagem).size(), 1u) << imagem;
           EXPECT_EQ(page.ItemsOf(imagem)[0]->kind, PageItemKind::Image) << imagem;
         }
         // The item holds the bare graphic: the class name and the size in front of it are
         // removed, so the data starts with the signature of its own format. The JPEG and the
         // bitmap were stored with a size and the PNG without one, so the reader has to tell the
         // two layouts apart.
         EXPECT_TRUE(page.ItemsOf("ppImage1")[0]->image->starts_with("\xFF\xD8\xFF"));
         EXPECT_TRUE(page.ItemsOf("ppImage3")[0]->image->starts_with("BM"));
       }},
      {"a page footer on every page, a column footer below the body, the designer's settings and "
       "parameters passed over",
       Modelo("  DataPipelineName = 'Itens'\n"
              "  PDFSettings.EmbedFontOptions = []\n"
              "  OutlineSettings.CreateNode = True\n"
              "  object ppDetailBand1: TppDetailBand\n"
              "    Background1.Brush.Style = bsClear\n"
              "    PrintHeight = phDynamic\n"
              "    mmHeight = 5000\n"
              "    object ppDBText1: TppDBText\n"
              "      DesignLayer = ppDesignLayer1\n"
              "      DataField = 'NOME'\n"
              "      Font.Charset = DEFAULT_CHARSET\n"
              "      Transparent = True\n"
              "      mmHeight = 5000\n"
              "      mmLeft = 0\n"
              "      mmTop = 0\n"
              "      mmWidth = 30000\n"
              "      BandType = 4\n"
              "      LayerName = Foreground\n"
              "    end\n"
              "  end\n"
              "  object ppColumnFooterBand1: TppColumnFooterBand\n"
              "    mmHeight = 5000\n"
              "    object ppLabel2: TppLabel\n"
              "      Caption = 'Fim da coluna'\n"
              "      mmHeight = 4000\n"
              "      mmLeft = 0\n"
              "      mmTop = 0\n"
              "      mmWidth = 30000\n"
              "    end\n"
              "  end\n"
              "  object ppFooterBand1: TppFooterBand\n"
              "    mmHeight = 5000\n"
              "    object ppLabel1: TppLabel\n"
              "      Caption = 'Rodap'#233\n"
              "      mmHeight = 4000\n"
              "      mmLeft = 0\n"
              "      mmTop = 0\n"
              "      mmWidth = 30000\n"
              "    end\n"
              "  end\n"
              "  object ppDesignLayers1: TppDesignLayers\n"
              "    object ppDesignLayer1: TppDesignLayer\n"
              "      UserName = 'Foreground'\n"
              "      LayerType = ltBanded\n"
              "      Index = 0\n"
              "    end\n"
              "  end\n"
              "  object ppParameterList1: TppParameterList\n"
              "  end\n"),
       {{"Fraldinha", 0, 10}, {"Fim", 0, 15}, {"Rodapé", 0, 95}}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Report report;
    // A template that does not load ends the test here, since there would be nothing to render;
    // the trace above tells which one it was.
    ASSERT_NO_THROW(Carrega(caso.modelo, report));
    const RenderedReport rendered = RenderReport(report);
    // Runs before the PDF is written, on the items with their exact positions, where the words
    // read back from the PDF allow only for a tolerance. A fatal assertion inside the check leaves
    // the check alone, and the words are still compared.
    if (caso.confere) caso.confere(rendered);
    // The cases share one file name, so each PDF replaces the one before it and has to be read
    // before the next turn.
    const std::string pdf = pasta_.File("modelo.pdf");
    SaveReportPdf(rendered, pdf);
    const std::vector<test::PdfWord> palavras = test::PdfWords(pdf);
    for (const Texto& esperado : caso.textos) {
      // The word of that text nearest to where it is expected.
      test::PdfWord palavra;
      // A word can occur more than once, as the page number does in "Página 1 de 1" and again at
      // 50 mm. The match with the smallest sum of horizontal and vertical distance is taken, and
      // the first match when nothing has been found yet. Taking simply the first would compare the
      // wrong occurrence.
      for (const test::PdfWord& p : palavras)
        if (p.text == esperado.texto &&
            (palavra.text.empty() || std::abs(p.left - esperado.left) + std::abs(p.top - esperado.top) <
                                         std::abs(palavra.left - esperado.left) + std::abs(palavra.top - esperado.top)))
          palavra = p;
      // If no word matched, palavra is still empty and the comparison fails with a dump of the
      // page items, which shows whether the text was never placed or only printed differently.
      ASSERT_EQ(palavra.text, esperado.texto) << DumpRenderedReport(rendered);
      if (esperado.left >= 0) {
        EXPECT_NEAR(palavra.left, esperado.left, 0.6) << esperado.texto;
      }
      if (esperado.right >= 0) {
        EXPECT_NEAR(palavra.right, esperado.right, 0.6) << esperado.texto;
      }
      // pdftotext puts a word's top at its font's ascent: within 1.5 mm of the element's top.
      if (esperado.top >= 0) {
        EXPECT_NEAR(palavra.top, esperado.top, 1.5) << esperado.texto;
      }
    }
    // FindWord returns a word with empty text when there is no match, and that is what an absent
    // word must give.
    for (const std::string& ausente : caso.ausentes)
      EXPECT_EQ(test::FindWord(palavras, ausente).text, "") << ausente;
  }
}

TEST_F(ReportTemplateTest, TheEmbeddedPicturesReachThePdf) {
  Report report;
  // The bitmap goes the whole way here: from bytes to hexadecimal text in the template, through
  // the loader and the renderer, into the file.
  Carrega(Modelo("  object ppTitleBand1: TppTitleBand\n"
                 "    mmHeight = 20000\n"
                 "    object ppImage1: TppImage\n"
                 "      Picture.Data = {" +
                 Hexa(Figura("TBitmap", Bitmap(), true)) +
                 "}\n"
                 "      mmHeight = 10000\n"
                 "      mmLeft = 0\n"
                 "      mmTop = 0\n"
                 "      mmWidth = 10000\n"
                 "    end\n"
                 "  end\n"),
          report);
  const std::string pdf = pasta_.File("figura.pdf");
  SaveReportPdf(RenderReport(report), pdf);
  // An outside program lists the pictures stored in the PDF, so this does not rest on the
  // project's own reading of the file.
  const auto lista = korva::test::RunProcess({"/usr/bin/pdfimages", "-list", pdf});
  // The heading, its rule and one image of 2 × 2 RGB pixels.
  EXPECT_NE(lista.output.find("image       2     2  rgb     3   8"), std::string::npos) << lista.output;
}

// --- refused ---

TEST_F(ReportTemplateTest, WhatTheReaderCannotDrawIsRefusedNamingTheTemplateTheComponentAndItsClass) {
  // The body is placed inside the report made by Modelo, and mensagem is the whole message
  // expected. An empty mensagem marks the one case that is not such a body: a template whose
  // outermost component is a label.
  struct Recusa {
    const char* nome;
    std::string corpo;
    std::string mensagem;
  };
  const std::string prefixo = "O modelo de relatório TESTE não pode ser impresso: ";
  // Each body has a single thing that cannot be printed, so that the message can only be about
  // that one. For the value of the wrong kind the line is 12: nine lines come before the body, the
  // band is on the tenth, the label on the eleventh and mmLeft on the twelfth. The body with
  // Columns sets a property of the report itself, which is why its message names ppReport1.
  const std::vector<Recusa> recusas = {
      {"a class it does not draw",
       "  object ppDetailBand1: TppDetailBand\n"
       "    mmHeight = 5000\n"
       "    object ppRichText1: TppRichText\n"
       "      mmHeight = 5000\n"
       "    end\n"
       "  end\n",
       prefixo + "o componente ppRichText1 é da classe TppRichText, que a impressão não desenha."},
      {"a report's part it does not draw",
       "  object raCodeModule1: TraCodeModule\n"
       "    ProgramStream = {00}\n"
       "  end\n",
       prefixo + "o componente raCodeModule1 é da classe TraCodeModule, que a impressão não desenha."},
      {"a pipeline the form does not hand over",
       "  object ppDetailBand1: TppDetailBand\n"
       "    object ppDBText1: TppDBText\n"
       "      DataField = 'NOME'\n"
       "      DataPipelineName = 'Clientes'\n"
       "    end\n"
       "  end\n",
       prefixo + "o pipeline Clientes do componente ppDBText1 (TppDBText) não existe nesta impressão."},
      {"an event that runs code",
       "  object ppDetailBand1: TppDetailBand\n"
       "    object ppLabel1: TppLabel\n"
       "      OnGetText = ppLabel1GetText\n"
       "    end\n"
       "  end\n",
       prefixo + "o componente ppLabel1 (TppLabel) chama o código ppLabel1GetText no evento OnGetText, que a "
                 "impressão não executa."},
      {"a value of the wrong kind",
       "  object ppDetailBand1: TppDetailBand\n"
       "    object ppLabel1: TppLabel\n"
       "      mmLeft = 'dez'\n"
       "    end\n"
       "  end\n",
       prefixo + "a propriedade mmLeft do componente ppLabel1 (TppLabel) (linha 12) deve ser um número."},
      {"a sub-report in a band of fixed place",
       "  object ppTitleBand1: TppTitleBand\n"
       "    object ppSubReport1: TppSubReport\n"
       "    end\n"
       "  end\n",
       prefixo + "o componente ppSubReport1 (TppSubReport) está na banda ppTitleBand1 (TppTitleBand), onde a "
                 "impressão não desenha sub-relatórios."},
      {"a sub-report printed as a section",
       "  object ppDetailBand1: TppDetailBand\n"
       "    object ppSubReport1: TppSubReport\n"
       "      PrintBehavior = pbSection\n"
       "    end\n"
       "  end\n",
       prefixo + "o componente ppSubReport1 (TppSubReport) imprime como seção (pbSection), que a impressão não "
                 "desenha."},
      {"more than one column", "  Columns = 2\n",
       prefixo + "o componente ppReport1 (TppReport) imprime em 2 colunas, que a impressão não desenha."},
      {"a picture of a graphic class it does not draw",
       "  object ppTitleBand1: TppTitleBand\n"
       "    object ppImage1: TppImage\n"
       "      Picture.Data = {" + Hexa(Figura("TGIFImage", "GIF89a\x01\x00\x01\x00", true)) + "}\n"
       "    end\n"
       "  end\n",
       prefixo + "a imagem do componente ppImage1 (TppImage) é do tipo TGIFImage, que a impressão não desenha."},
      {"a picture whose data names no graphic class: none of its bytes is told",
       "  object ppTitleBand1: TppTitleBand\n"
       "    object ppImage1: TppImage\n"
       "      Picture.Data = {" + Hexa(SemClasse()) + "}\n"
       "    end\n"
       "  end\n",
       prefixo + "a imagem do componente ppImage1 (TppImage) é de um tipo que a impressão não reconhece."},
      {"a template that is no report", "", ""},
  };
  for (const Recusa& recusa : recusas) {
    SCOPED_TRACE(recusa.nome);
    Report report;
    // The last case bypasses Modelo, which would wrap any body in a valid report.
    const std::string texto = recusa.mensagem.empty() ? "object ppLabel1: TppLabel\nend\n" : Modelo(recusa.corpo);
    const std::string mensagem = recusa.mensagem.empty()
                                     ? prefixo + "o texto não é um modelo de relatório (começa pelo componente "
                                                 "ppLabel1 da classe TppLabel)."
                                     : recusa.mensagem;
    try {
      // The refusal comes while loading, before a report is rendered, so a form learns of it
      // without having printed anything.
      Carrega(texto, report);
      ADD_FAILURE() << "loaded";
    } catch (const Exception& erro) {
      // The whole message is compared, since the user reads it as it stands and it has to name the
      // template, the component and the class.
      EXPECT_EQ(erro.what(), mensagem);
    }
  }
  // A text outside the notation is told with its line.
  Report report;
  try {
    // Given without Modelo, so the lines count from the text itself and the open quote is on the
    // second. The message says that the template cannot be read, where the cases above say that it
    // cannot be printed.
    Carrega("object ppReport1: TppReport\n  Caption = 'aberto\nend\n", report);
    ADD_FAILURE() << "loaded";
  } catch (const Exception& erro) {
    EXPECT_EQ(std::string(erro.what()),
              "O modelo de relatório TESTE não pode ser lido: linha 2: texto sem o apóstrofo que o fecha.");
  }
}

TEST_F(ReportTemplateTest, AFieldItsPipelineLacksStopsThePrintBeforeAPageIsMade) {
  // Both ways of naming a field are tried: a DBText with a pipeline of its own, and a group that
  // names none and takes the one of the report.
  for (const auto& [onde, corpo] : std::vector<std::pair<std::string, std::string>>{
           {"a DBText", "  object ppDetailBand1: TppDetailBand\n"
                        "    object ppLabel1: TppLabel\n"
                        "      Caption = 'antes'\n"
                        "    end\n"
                        "    object ppDBText1: TppDBText\n"
                        "      DataField = 'PESO'\n"
                        "      DataPipelineName = 'Itens'\n"
                        "    end\n"
                        "  end\n"},
           {"a group", "  DataPipelineName = 'Itens'\n"
                       "  object ppGroup1: TppGroup\n"
                       "    BreakName = 'PESO'\n"
                       "  end\n"}}) {
    SCOPED_TRACE(onde);
    Report report;
    // Loading stands outside the try block because it has to succeed: the field is looked up in
    // the dataset only when the report is rendered.
    Carrega(Modelo(corpo), report);
    try {
      // In the first case a label comes before the faulty text, and still the print as a whole
      // must stop and not leave out just the one component.
      RenderReport(report);
      ADD_FAILURE() << "rendered";
    } catch (const Exception& erro) {
      // The pipeline appears in the message under its user name, Itens, and in the group's case
      // that name comes from the report's pipeline.
      EXPECT_EQ(std::string(erro.what()),
                onde == "a group"
                    ? "O modelo de relatório TESTE não pode ser impresso: o campo PESO do componente ppGroup1 "
                      "(TppGroup) não existe no pipeline Itens."
                    : "O modelo de relatório TESTE não pode ser impresso: o campo PESO do componente ppDBText1 "
                      "(TppDBText) não existe no pipeline Itens.");
    }
  }
}

}  // namespace
}  // namespace korva::print
