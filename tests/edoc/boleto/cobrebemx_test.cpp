// Accounts that print through the boleto component CobreBemX, from the boleto form: what the
// program sets on the component, and the boleto the component prints, read back as a bank's
// reader would (its text and its bar code through a real decoder).
#include "edoc/boleto/boleto_fixture.h"
#include "edoc/boleto/cobrebemx.h"
#include "platform/base/exceptions.h"
#include "platform/print/raw_printer.h"
#include "support/boleto_reading.h"
#include "support/temp_dir.h"

namespace korva::test {
namespace {

using edoc::TF_eDocImpressaoBoleto;

// Bradesco 237, agency 1234, wallet 09, the bank's number 101 (its counter stood at 100), account
// 0012345, due 17/03/2026 (factor 1388), R$ 1.500,50: the bar code as FEBRABAN and Bradesco give it.
constexpr const char* kCodigoBarras = "23794138800001500501234090000000010100123450";

// A 1 × 1 GIF.
const std::string kGif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00\x00\x00\x00,"
                       "\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
                       43);

class CobreBemX : public BoletoFixture {
 protected:
  CobreBemX() {
    Execute("UPDATE korva_fin.conta_corrente SET utiliza_cobrebemx = 1");
    // The images folder as a clerk types it, without the closing separator.
    Execute("UPDATE korva_fin.parametros SET caminho_imagens_cobrebemx = '" + imagens_.Path().string() + "'");
    // Numbered by bank: the cedente code is the bank's code for the company.
    Execute("UPDATE korva_fin.banco SET codigo_empresa_banco = '7654321', digito_empresa_banco = '0'");
  }

  const edoc::TCobreBemXConta& Conta() { return form_->CobreBemX->ContaCorrente(); }

  // The one print job the run sent to the printer.
  std::string Impresso() {
    const auto calls = shell_.Calls();
    EXPECT_EQ(calls.size(), 1u);
    if (calls.empty()) return "";
    EXPECT_EQ(calls[0].verb, "print");
    return calls[0].path;
  }

  TempDir imagens_;
};

TEST_F(CobreBemX, TheFirstTitleIsPrintedAsTheBanksBoletoWithTheReceiptOnTopAndTheRunEnds) {
  Titulo(1001, 20, 2);
  Titulo(1002, 30, 3);
  Titulos({1000, 1001, 1002});
  EXPECT_THROW(Form().GerarBoleto("M", "V", 0, Date(), "", false, true, false), EAbort);
  EXPECT_EQ(Count("FROM korva_fin.titulo_receber_boleto"), 0);
  EXPECT_EQ(Count("FROM korva.notificacao"), 0);

  // What the program set.
  const edoc::TCobreBemXConta& conta = Conta();
  EXPECT_EQ(conta.CodigoAgencia, "1234-5");
  EXPECT_EQ(conta.NumeroContaCorrente, "12345-6");
  EXPECT_EQ(conta.CodigoCedente, "7654321-0");
  EXPECT_EQ(conta.InicioNossoNumero + conta.FimNossoNumero + conta.ProximoNossoNumero, "142");
  EXPECT_EQ(conta.SmtpServidor, "localhost");
  EXPECT_EQ(conta.SmtpPorta, 25);
  EXPECT_EQ(conta.Assunto, "Boleto de Cobrança");
  EXPECT_EQ(conta.CaminhoImagensCodigoBarras, imagens_.Path().string() + "\\");
  EXPECT_EQ(conta.ArquivoLogotipo, imagens_.Path().string() + "\\BannerCBX.gif");
  EXPECT_EQ(conta.MargemSuperior, 3);
  EXPECT_EQ(conta.LayoutBoleto, "CarnetReciboTopo");
  // Bradesco numbers with 11 digits: "101" is short of its digit, which the component computes.
  EXPECT_EQ(conta.MascaraNossoNumero(), "99999999999");
  ASSERT_EQ(conta.DocumentosCobranca.Count(), 1u);
  const edoc::TCobreBemXDocumento& d = conta.DocumentosCobranca[0];
  EXPECT_EQ(d.NumeroDocumento, "4567");
  EXPECT_EQ(d.NomeSacado, "Açougue São João Ltda");
  EXPECT_EQ(d.CNPJSacado, "11222333000181");
  EXPECT_EQ(d.CPFSacado, "");
  EXPECT_EQ(d.DataVencimento, "17/03/2026");
  EXPECT_DOUBLE_EQ(d.ValorDocumento, 1500.5);
  EXPECT_DOUBLE_EQ(d.ValorJurosDiaAtraso, 1.5);
  EXPECT_DOUBLE_EQ(d.PercentualMultaAtraso, 2);
  EXPECT_TRUE(d.CalculaDacNossoNumero());
  EXPECT_EQ(d.NossoNumero(), "000000001018");  // wallet 09, weights 2 … 7: digit 8
  EXPECT_EQ(d.Imprime + d.EnviaEmail + d.GravaRemessa, 0);
  ASSERT_EQ(d.EnderecosEmailSacado.size(), 1u);
  EXPECT_EQ(d.EnderecosEmailSacado[0].first, "Açougue São João Ltda");

  // What it printed: one page, only the first title's.
  const std::string pdf = Impresso();
  EXPECT_EQ(BoletoBarcodes(pdf), std::vector<std::string>{kCodigoBarras});
  const std::string texto = BoletoText(pdf);
  for (const std::string& esperado :
       {TypedLineOf(kCodigoBarras), std::string("Recibo do Pagador"), std::string("237-2"),
        std::string("09/00000000101-8"), std::string("1234-5 / 0012345-6"), std::string("Açougue São João Ltda"),
        std::string("17/03/2026"), std::string("1.500,50"),
        std::string("Após o vencimento cobrar juros de R$ 1,50 por dia de atraso."),
        std::string("Após o vencimento cobrar multa de 2,00% (R$ 30,01).")})
    EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << "\n" << texto;
}

TEST_F(CobreBemX, ABankWithItsOwnHtmlReceiptPrintsItRenderedWithTheDocumentsFieldsAndTheLogo) {
  Execute("UPDATE korva_fin.banco SET html_boleto_cobrebemx = '<h2>Recibo {{NomeBanco}}</h2>"
          "<table><tr><td>Pagador</td><td>{{NomeSacado}}</td></tr>"
          "<tr><td>Vencimento</td><td>{{DataVencimento}}</td><td>R$ {{ValorDocumento}}</td></tr></table>"
          "<p>Nosso número {{NossoNumero}} {{CampoDeOutroSistema}}</p>'");
  print::WriteRawFile(imagens_.File("BannerCBX.gif"), kGif);
  Titulos({kTitulo});
  EXPECT_THROW(Form().GerarBoleto("M", "V", 0, Date(), "", false, false, false), EAbort);
  EXPECT_EQ(Conta().LayoutBoleto, "PadraoReciboPersonalizado");

  const std::string pdf = Impresso();
  EXPECT_EQ(BoletoBarcodes(pdf), std::vector<std::string>{kCodigoBarras});
  const std::string texto = BoletoText(pdf);
  for (const std::string& esperado :
       {TypedLineOf(kCodigoBarras), std::string("Recibo Bradesco"), std::string("Açougue São João Ltda"),
        std::string("17/03/2026"), std::string("R$ 1.500,50"), std::string("Nosso número 09/00000000101-8"),
        std::string("{{CampoDeOutroSistema}}")})
    EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << "\n" << texto;
  EXPECT_EQ(texto.find("Recibo do Pagador"), std::string::npos) << texto;
}

TEST_F(CobreBemX, ANumberGivenWithTheBanksDigitIsTakenAsItIs) {
  Execute("UPDATE korva_fin.titulo_receber SET numero_titulo_banco = '000000001018'");
  Titulos({kTitulo});
  EXPECT_THROW(Form().GerarBoleto("M", "V", 0, Date(), "", false, false, false), EAbort);
  EXPECT_FALSE(Conta().DocumentosCobranca[0].CalculaDacNossoNumero());
  EXPECT_EQ(BoletoBarcodes(Impresso()), std::vector<std::string>{kCodigoBarras});
}

// What the component refuses: its message reaches the caller of the run, and nothing is printed.
struct Recusa {
  const char* nome;
  const char* sql;
  const char* mensagem;
};

const Recusa kRecusas[] = {
    {"AccountWithoutAgency", "UPDATE korva_fin.agencia SET codigo_agencia = NULL",
     "Não é possível imprimir o boleto: a conta corrente 12345-6 não tem a agência informada."},
    {"AccountWithoutCedenteCode", "UPDATE korva_fin.banco SET codigo_empresa_banco = NULL, digito_empresa_banco = NULL",
     "Não é possível imprimir o boleto: a conta corrente 12345-6 não tem o código do cedente informado."},
    // The code's check digit alone formats to "0": no beneficiary either.
    {"AccountWithTheCedenteDigitOnly", "UPDATE korva_fin.banco SET codigo_empresa_banco = NULL, digito_empresa_banco = '0'",
     "Não é possível imprimir o boleto: a conta corrente 12345-6 não tem o código do cedente informado."},
    {"NossoNumeroWithLetters", "UPDATE korva_fin.titulo_receber SET numero_titulo_banco = '12A'",
     "Não é possível imprimir o boleto do documento 4567: o nosso número \"12A\" deve ter somente dígitos."},
    {"NossoNumeroWithLettersAndItsDigit", "UPDATE korva_fin.titulo_receber SET numero_titulo_banco = '0000000A1018'",
     "Não é possível imprimir o boleto do documento 4567: o nosso número \"0000000A1018\" deve ter somente dígitos."},
    {"ADigitThatIsNotTheBanks", "UPDATE korva_fin.titulo_receber SET numero_titulo_banco = '000000001017'",
     "Não é possível imprimir o boleto do documento 4567: o dígito do nosso número \"000000001017\" não confere com "
     "o do banco (8)."},
    {"AmountOfZero", "UPDATE korva_fin.titulo_receber SET valor = 0",
     "Não é possível imprimir o boleto do documento 4567: o valor do documento deve ser maior que zero (R$ 0,00)."},
    {"NegativeAmount", "UPDATE korva_fin.titulo_receber SET valor = -10",
     "Não é possível imprimir o boleto do documento 4567: o valor do documento deve ser maior que zero (R$ -10,00)."},
    {"NoDueDate", "UPDATE korva_fin.titulo_receber SET data_vencimento = NULL",
     "Não é possível imprimir o boleto do documento 4567: o documento não tem data de vencimento."},
};

class CobreBemXRecusa : public CobreBemX, public ::testing::WithParamInterface<Recusa> {};

TEST_P(CobreBemXRecusa, StopsTheRunWithTheComponentsMessageAndNothingPrinted) {
  Execute(GetParam().sql);
  Titulos({kTitulo});
  try {
    Form().GerarBoleto("M", "V", 0, Date(), "", false, false, false);
    ADD_FAILURE() << "the run must stop";
  } catch (const EAbort&) {
    ADD_FAILURE() << "the component's message must reach the caller";
  } catch (const Exception& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().mensagem);
  }
  EXPECT_TRUE(shell_.Calls().empty());
}

INSTANTIATE_TEST_SUITE_P(Casos, CobreBemXRecusa, ::testing::ValuesIn(kRecusas),
                         [](const ::testing::TestParamInfo<Recusa>& info) { return std::string(info.param.nome); });

TEST_F(CobreBemX, CaixaHandsTheNumberWithoutItsFirstCharacterAndTheBankObservationAsInstructions) {
  Execute("INSERT INTO korva_fin.banco (codigo_banco, nome, sequencial_conta_corrente, observacao_boleto, "
          "codigo_empresa_banco, tipo_numeracao_boleto, numero_boleto) "
          "VALUES (104, 'Caixa', 10, 'Nota <numero nota>.', '765432', 'B', 24999)");
  Execute("UPDATE korva_fin.titulo_receber SET codigo_banco = 104");
  Execute("UPDATE korva_fin.agencia SET codigo_banco = 104");
  Titulos({kTitulo});
  EXPECT_THROW(Form().GerarBoleto("M", "V", 0, Date(), "", false, false, false), EAbort);
  const edoc::TCobreBemXDocumento& d = Conta().DocumentosCobranca[0];
  EXPECT_EQ(d.InstrucoesCaixa, "Nota 4567.");
  // 25000 without its first character, in Caixa's 15 digits, with the bank's digit.
  EXPECT_EQ(Conta().MascaraNossoNumero(), std::string(15, '9'));
  EXPECT_EQ(d.NossoNumero().substr(0, 15), "000000000005000");
  EXPECT_EQ(d.NossoNumero().size(), 16u);
  const std::string pdf = Impresso();
  const std::vector<std::string> codigos = BoletoBarcodes(pdf);
  ASSERT_EQ(codigos.size(), 1u);
  EXPECT_EQ(codigos[0].substr(0, 3), "104");
  EXPECT_NE(BoletoText(pdf).find("Nota 4567."), std::string::npos);
}

TEST_F(CobreBemX, AnImagesFolderIsRequired) {
  Execute("UPDATE korva_fin.parametros SET caminho_imagens_cobrebemx = NULL");
  Titulos({kTitulo});
  driver_.ExpectMessage("É necessário informar o caminho das imagens nos Parâmetros Financeiro! ", mrOk);
  EXPECT_THROW(Form().GerarBoleto("M", "V", 0, Date(), "", false, false, false), EAbort);
  EXPECT_TRUE(shell_.Calls().empty());
}

}  // namespace
}  // namespace korva::test
