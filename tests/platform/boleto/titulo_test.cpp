// The title's instruction lines and its printed page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/boleto/boleto_page.h"
#include "platform/boleto/titulo.h"
#include "platform/os/shell.h"
#include "platform/print/raw_printer.h"
#include "support/boleto_reading.h"
#include "support/process.h"
#include "support/temp_dir.h"

namespace korva::boleto {
namespace {

TgbTitulo Bradesco() {
  TgbTitulo t;
  t.Cedente.Nome = "FRIGORÍFICO EXEMPLO LTDA";
  t.Cedente.NumeroCPFCGC = "12.345.678/0001-90";
  t.Cedente.ContaBancaria.Banco.Codigo = "237";
  t.Cedente.ContaBancaria.CodigoAgencia = "1234";
  t.Cedente.ContaBancaria.NumeroConta = "12345";
  t.Carteira = "19";
  t.NossoNumero = "2";
  t.NumeroDocumento = "4567-1";
  t.DataVencimento = EncodeDate(2025, 3, 15);
  t.DataDocumento = EncodeDate(2025, 2, 15);
  t.ValorDocumento = 1500.5;
  t.Sacado.Nome = "AÇOUGUE SÃO JOÃO";
  t.Sacado.Endereco.Rua = "RUA DAS FLORES 10";
  return t;
}

TEST(TgbTitulo, AddsItsOwnSentencesUnlessTheTextCarriesThem) {
  TgbTitulo t = Bradesco();
  t.ValorMoraJuros = 1.5;
  t.ValorDesconto = 10;
  t.DataDesconto = EncodeDate(2025, 3, 10);
  t.DescontoAbatimento = 25;
  t.Instrucoes = {"  ", "PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO"};
  const std::vector<std::string> expected{"Após o vencimento cobrar juros de R$ 1,50 por dia de atraso.",
                                          "Conceder desconto de R$ 10,00 até 10/03/2025.",
                                          "Conceder abatimento de R$ 25,00 sobre o valor do título.", "  ",
                                          "PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO"};
  EXPECT_EQ(t.InstrucoesImpressas(), expected);
  t.GeraObsevacaoPadraoVariaveis = 1;
  EXPECT_EQ(t.InstrucoesImpressas(), t.Instrucoes);
}

TEST(TgbTitulo, WritesThePageAndReturnsThePrintedInstructions) {
  test::TempDir dir;
  TgbTitulo t = Bradesco();
  t.ImprimeComprovanteEntrega = aSim;
  for (int i = 1; i <= 10; ++i) t.Instrucoes.push_back("Linha " + std::to_string(i));
  const std::string path = dir.File("boleto.pdf");
  const std::vector<std::string> printed = t.GerarPDF(path);
  ASSERT_EQ(printed.size(), 8u);  // the box holds eight lines
  EXPECT_EQ(printed.front(), "Linha 1");
  std::ifstream file(path, std::ios::binary);
  std::string head(5, '\0');
  file.read(head.data(), 5);
  EXPECT_EQ(head, "%PDF-");
  EXPECT_GT(std::filesystem::file_size(path), 2000u);
}

// The pictures a PDF carries (pdfimages -list: two lines of heading, then one per picture).
int Pictures(const std::string& pdf) {
  const test::ProcessResult list = test::RunProcess({"/usr/bin/pdfimages", "-list", pdf});
  int lines = 0;
  for (char c : list.output) lines += c == '\n';
  return lines - 2;
}

// The top of a word on the page, in points from the page's top (pdftotext's boxes).
double TopOf(const std::string& pdf, const std::string& word) {
  const test::ProcessResult boxes = test::RunProcess({"/usr/bin/pdftotext", "-bbox", pdf, "-"});
  const size_t at = boxes.output.find(">" + word + "</word>");
  if (at == std::string::npos) return -1;
  const size_t start = boxes.output.rfind("yMin=\"", at);
  return std::stod(boxes.output.substr(start + 6));
}

// One document of several pages: the standard payer's receipt, or the bank's HTML receipt with
// its text under its picture, a logo above it and the top margin asked; each page its own bar code.
TEST(BoletoDocument, PagesTakeTheirLayoutTheirLogoAndTheirMargin) {
  test::TempDir dir;
  const std::string gif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00\x00\x00\x00,"
                        "\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
                        43);
  print::WriteRawFile(dir.File("banner.gif"), gif);
  TgbTitulo primeiro = Bradesco();
  TgbTitulo segundo = Bradesco();
  segundo.NossoNumero = "3";
  BoletoDocument documento;
  documento.AddPage(primeiro);
  BoletoPageLayout layout;
  layout.topMargin = 3;
  layout.logoFile = dir.File("banner.gif");
  layout.receiptHtml = "<h3>Recibo da Loja</h3><table><tr><td>Cliente</td><td>AÇOUGUE SÃO JOÃO</td></tr></table>";
  documento.AddPage(segundo, layout);
  const std::string pdf = dir.File("boletos.pdf");
  print::WriteRawFile(pdf, documento.Pdf());

  const std::string text = test::BoletoText(pdf);
  EXPECT_NE(text.find("Recibo do Pagador"), std::string::npos);
  EXPECT_NE(text.find("Recibo da Loja"), std::string::npos) << text;
  EXPECT_NE(text.find("AÇOUGUE SÃO JOÃO"), std::string::npos);
  const std::vector<std::string> codes = test::BoletoBarcodes(pdf);
  ASSERT_EQ(codes.size(), 2u);
  EXPECT_EQ(codes[0], primeiro.CodigoBarra().Codigo);
  EXPECT_EQ(codes[1], segundo.CodigoBarra().Codigo);
  EXPECT_EQ(Pictures(pdf), 2);  // the logo and the HTML receipt, on the second page

  // The same page without margin asked starts 7 mm (about 20 points) lower.
  BoletoDocument alto;
  layout.logoFile.clear();
  layout.receiptHtml.clear();
  alto.AddPage(primeiro, layout);
  print::WriteRawFile(dir.File("alto.pdf"), alto.Pdf());
  BoletoDocument padrao;
  padrao.AddPage(primeiro);
  print::WriteRawFile(dir.File("padrao.pdf"), padrao.Pdf());
  EXPECT_NEAR(TopOf(dir.File("padrao.pdf"), "Bradesco") - TopOf(dir.File("alto.pdf"), "Bradesco"), 7 * 72 / 25.4, 0.5);
  EXPECT_EQ(Pictures(dir.File("alto.pdf")), 0);
}

TEST(TgbTitulo, PrintAndViewGoThroughTheShell) {
  os::ScopedShellRecorder shell;
  const TgbTitulo t = Bradesco();
  t.Imprimir();
  t.Visualizar();
  const auto calls = shell.Calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].verb, "print");
  EXPECT_EQ(calls[1].verb, "open");
  EXPECT_TRUE(std::filesystem::exists(calls[0].path));
}

}  // namespace
}  // namespace korva::boleto
