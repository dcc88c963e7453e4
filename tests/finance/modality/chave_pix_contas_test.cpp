// The PIX key rules and the split of a bill paid by barcode.
#include <gtest/gtest.h>

#include "finance/modality/chave_pix.h"
#include "finance/modality/contas_tributos.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/data/data_source.h"
#include "platform/data/memory_dataset.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "support/fixture_database.h"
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

// A PIX page's key kind and key bound to a row: typing follows the kind, leaving checks the key.
class ChavePixLigada : public ::testing::Test {
 protected:
  ChavePixLigada() {
    linha_.AddField("TIPO_CHAVE", data::ftString, 2);
    linha_.AddField("CHAVE_PIX", data::ftString, 100);
    linha_.CreateDataSet();
    linha_.Append();
    fonte_.SetDataSet(&linha_);
    form_ = CreateForm<TForm>();
    tipo_ = form_->Add<TDBRadioGroup>("cxDBRG_tipo_chave_pix");
    for (const TipoChavePix& t : TiposChavePix(false)) {
      tipo_->Items.Add(t.caption);
      tipo_->Values.Add(t.valor);
    }
    tipo_->SetDataSource(&fonte_);
    tipo_->SetDataField("TIPO_CHAVE");
    chave_ = form_->Add<TDBMemo>("DBM_chave_pix");
    chave_->SetDataSource(&fonte_);
    chave_->SetDataField("CHAVE_PIX");
    outro_ = form_->Add<TEdit>("outro");
    form_->Show();
  }

  test::FixtureDatabase db_;
  test::TestDriver driver_;
  data::MemoryDataSet linha_;
  data::DataSource fonte_;
  Owned<TForm> form_;
  TDBRadioGroup* tipo_ = nullptr;
  TDBMemo* chave_ = nullptr;
  TEdit* outro_ = nullptr;
};

TEST_F(ChavePixLigada, TheKindSetsTheLimitAndTheKeyIsCheckedWhenLeft) {
  LigaChavePix(*tipo_, *chave_, true);
  tipo_->SelectIndex(0);
  EXPECT_EQ(chave_->MaxLength, 14);
  chave_->SetFocus();
  for (char c : std::string("11a9")) form_->PressChar(c);
  EXPECT_EQ(linha_.FieldByName("CHAVE_PIX").AsString() + chave_->Text(), "+55119\r\n");
  tipo_->SelectIndex(1);
  EXPECT_EQ(chave_->MaxLength, 77);
  EXPECT_EQ(chave_->Text(), "");  // this page empties the key when the kind changes
  form_->TypeText(chave_, "pagar@delta.com");
  outro_->SetFocus();
  EXPECT_EQ(linha_.FieldByName("CHAVE_PIX").AsString(), "PAGAR@DELTA.COM");
  chave_->SetFocus();
  chave_->UserSetText("pagar.delta.com");
  driver_.ExpectMessage("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.", mrOk);
  outro_->SetFocus();
  EXPECT_EQ(form_->ActiveControl(), chave_);
}

// A bills-and-taxes sub-page on a row: the barcode typed or the typed line's four blocks.
class ContasTributosPagina : public ::testing::Test {
 protected:
  ContasTributosPagina() {
    for (const char* campo : {"CODIGO_BARRA_BOLETO", "LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2",
                              "LINHA_DIGITAVEL_BLOCO3", "LINHA_DIGITAVEL_BLOCO4", "LINHA_DIGITAVEL_BOLETO"})
      linha_.AddField(campo, data::ftString, 60);
    linha_.AddField("DATA_VENCIMENTO_BOLETO", data::ftDateTime);
    linha_.AddField("VALOR", data::ftFloat);
    linha_.AddField("VALOR_DOCUMENTO", data::ftFloat);
    linha_.CreateDataSet();
    linha_.Append();
    fonte_.SetDataSet(&linha_);
    form_ = CreateForm<TForm>();
    const auto edit = [this](const char* nome, const char* campo) {
      TDBEdit* e = form_->Add<TDBEdit>(nome);
      e->SetDataSource(&fonte_);
      e->SetDataField(campo);
      return e;
    };
    membro_.tipoLayout = form_->Add<TRadioGroup>("rgTipoLayout");
    membro_.tipoLayout->Items.Add("Código de Barra");
    membro_.tipoLayout->Items.Add("Linha Digitável");
    membro_.tipoLayout->SetItemIndex(0);
    membro_.codigoBarra = edit("edtCodBarra", "CODIGO_BARRA_BOLETO");
    for (int i = 0; i < 4; ++i)
      membro_.blocos[static_cast<size_t>(i)] =
          edit(("edtLinDig" + std::to_string(i + 1)).c_str(), ("LINHA_DIGITAVEL_BLOCO" + std::to_string(i + 1)).c_str());
    membro_.vencimento = edit("edtDataVencimento", "DATA_VENCIMENTO_BOLETO");
    membro_.valor = edit("edtValor", "VALOR");
    membro_.limpaCodigo = form_->Add<TSpeedButton>("btnLimpaCodigo");
    membro_.limpaBlocos = form_->Add<TSpeedButton>("btnLimpaBlocos");
    membro_.gravaValorDocumento = true;
    pagina_ = std::make_unique<TContasTributos>(linha_, [] { return EncodeDate(2030, 1, 1); }, membro_);
    form_->Show();
  }

  test::FixtureDatabase db_;
  test::TestDriver driver_;
  data::MemoryDataSet linha_;
  data::DataSource fonte_;
  Owned<TForm> form_;
  MembroContasTributos membro_;
  std::unique_ptr<TContasTributos> pagina_;
};

TEST_F(ContasTributosPagina, TheBarcodeFillsTheBlocksValueAndDueDate) {
  pagina_->ModoEntradaCodBarra('B');
  EXPECT_FALSE(membro_.codigoBarra->ReadOnly);
  EXPECT_TRUE(membro_.blocos[0]->ReadOnly);
  EXPECT_TRUE(membro_.valor->ReadOnly);
  EXPECT_FALSE(membro_.vencimento->ReadOnly);
  form_->TypeText(membro_.codigoBarra, kConta);
  membro_.valor->SetFocus();
  EXPECT_EQ(linha_.FieldByName("LINHA_DIGITAVEL_BOLETO").AsString(), "836900000016234501232032010150000007000000000000");
  EXPECT_EQ(linha_.FieldByName("LINHA_DIGITAVEL_BLOCO3").AsString(), "010150000007");
  EXPECT_DOUBLE_EQ(linha_.FieldByName("VALOR").AsFloat(), 123.45);
  EXPECT_DOUBLE_EQ(linha_.FieldByName("VALOR_DOCUMENTO").AsFloat(), 123.45);
  EXPECT_EQ(linha_.FieldByName("DATA_VENCIMENTO_BOLETO").AsDateTime(), EncodeDate(2030, 10, 15));
  EXPECT_TRUE(membro_.vencimento->ReadOnly);
  membro_.limpaCodigo->Click();
  EXPECT_TRUE(linha_.FieldByName("CODIGO_BARRA_BOLETO").IsNull());
  // In barcode entry the blocks are not checked.
  pagina_->BlocoExit(1);
}

TEST_F(ContasTributosPagina, TheTypedLineIsCheckedBlockByBlockAndBecomesTheBarcode) {
  membro_.tipoLayout->SelectIndex(1);
  EXPECT_TRUE(membro_.codigoBarra->ReadOnly);
  EXPECT_FALSE(membro_.blocos[1]->ReadOnly);
  form_->TypeText(membro_.blocos[1], "234501232032");
  driver_.ExpectMessage(
      "Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique.", mrOk);
  membro_.valor->SetFocus();
  EXPECT_EQ(form_->ActiveControl(), membro_.blocos[1]);
  form_->TypeText(membro_.blocos[1], "");  // an empty block is not checked
  form_->TypeText(membro_.blocos[0], "836900000016");
  form_->TypeText(membro_.blocos[1], "234501232032");
  form_->TypeText(membro_.blocos[2], "010150000008");
  driver_.ExpectMessage("Atenção! Dígito Verificardo não confere!", mrOk);
  form_->TypeText(membro_.blocos[3], "000000000000");
  EXPECT_EQ(form_->ActiveControl(), membro_.blocos[2]);
  form_->TypeText(membro_.blocos[2], "010150000007");
  form_->TypeText(membro_.blocos[3], "000000000000");
  membro_.valor->SetFocus();
  EXPECT_EQ(linha_.FieldByName("CODIGO_BARRA_BOLETO").AsString(), kConta);
  EXPECT_DOUBLE_EQ(linha_.FieldByName("VALOR").AsFloat(), 123.45);
  membro_.limpaBlocos->Click();
  EXPECT_EQ(membro_.blocos[0]->Text(), "");
  EXPECT_TRUE(linha_.FieldByName("LINHA_DIGITAVEL_BOLETO").IsNull());
}

}  // namespace
}  // namespace korva::finance
