// The PIX key rules and the split of a bill paid by barcode.
#include <gtest/gtest.h>

#include "finance/modality/chave_pix.h"
#include "finance/modality/contas_tributos.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "support/scripted_driver_helpers.h"

namespace korva::finance {
namespace {

TEST(ChavePix, TelephoneAndDocumentKeysTakeDigitsAndATelephoneGetsItsPrefix) {
  std::string chave;
  for (char tecla : {'1', '1', '9'}) {
    ASSERT_TRUE(AceitaTeclaChavePix("01", chave, tecla));
    chave += tecla;
  }
  EXPECT_EQ(chave, "+55119");
  EXPECT_FALSE(AceitaTeclaChavePix("01", chave, 'a'));
  EXPECT_FALSE(AceitaTeclaChavePix("03", chave, '-'));
  EXPECT_TRUE(AceitaTeclaChavePix("02", chave, 'a'));
  EXPECT_EQ(LimiteChavePix("01"), 14);
  EXPECT_EQ(LimiteChavePix("02"), 77);
  EXPECT_EQ(LimiteChavePix(""), 36);
}

TEST(ChavePix, TheExitRefusesAMalformedKeyAndUpperCasesTheRest) {
  test::TestDriver driver;
  std::string email = "financeiro.alfa.com";
  driver.ExpectMessage("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.", mrOk);
  EXPECT_THROW(ChecaChavePix("02", email), EAbort);
  std::string documento = "123456789012";
  driver.ExpectMessage("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.", mrOk);
  EXPECT_THROW(ChecaChavePix("03", documento), EAbort);
  for (std::string chave : {"financeiro@alfa.com", "12345678901", "", "a1b2c3d4-e5f6-a7b8-c9d0-e1f2a3b4c5d6"}) {
    const std::string tipo = chave.find('@') != std::string::npos ? "02" : chave.size() == 11 ? "03" : "04";
    std::string aceita = chave;
    ChecaChavePix(tipo, aceita);
    EXPECT_EQ(aceita, UpperCase(chave));
  }
}

// An electricity bill (segment 3, value identifier 6: modulus 10) of 123,45 due on 15/10/2030.
constexpr const char* kConta = "83690000001234501232030101500000000000000000";

TEST(ContasTributos, ABillBarcodeGivesItsBlocksValueAndDueDate) {
  const TCodBarFEBRABAN conta = SeparaCodBarraConta(kConta, EncodeDate(2030, 1, 1));
  EXPECT_EQ(conta.linhaDigitavelBloco1, "836900000016");
  EXPECT_EQ(conta.linhaDigitavelBloco2, "234501232032");
  EXPECT_EQ(conta.linhaDigitavelBloco3, "010150000007");
  EXPECT_EQ(conta.linhaDigitavelBloco4, "000000000000");
  EXPECT_DOUBLE_EQ(conta.Valor, 123.45);
  EXPECT_EQ(conta.DataVencimento, EncodeDate(2030, 10, 15));
  EXPECT_TRUE(VencimentoValidoCodBarra(kConta, EncodeDate(2030, 1, 1)));
  // A due date before the payable's emission counts as none.
  EXPECT_EQ(SeparaCodBarraConta(kConta, EncodeDate(2031, 1, 1)).DataVencimento, 0);
  EXPECT_FALSE(VencimentoValidoCodBarra(kConta, EncodeDate(2031, 1, 1)));
}

TEST(ContasTributos, AWrongDigitOrATooLongBarcodeIsRefused) {
  test::TestDriver driver;
  std::string errado = kConta;
  errado[3] = '1';
  driver.ExpectMessage("Atenção! Dígito Verificador não confere!", mrOk);
  EXPECT_THROW(SeparaCodBarraConta(errado, 0), EAbort);
  driver.ExpectMessage("Atenção! Quantidade de dígitos do Código de Barra Incorreta!", mrOk);
  EXPECT_THROW(SeparaCodBarraConta(std::string(kConta) + "1", 0), EAbort);
  driver.ExpectMessage("Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique.",
                       mrOk);
  EXPECT_THROW(ChecaBlocoLinhaDigitavel("234501232032", ""), EAbort);
  driver.ExpectMessage("Atenção! Dígito Verificardo não confere!", mrOk);
  EXPECT_THROW(ChecaBlocoLinhaDigitavel("234501232033", "836900000016"), EAbort);
  ChecaBlocoLinhaDigitavel("234501232032", "836900000016");
}

}  // namespace
}  // namespace korva::finance
