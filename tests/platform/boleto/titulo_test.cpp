// The title's instruction lines and its printed page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/boleto/titulo.h"
#include "platform/os/shell.h"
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
