// The laser run's accounts printed by the boleto component CobreBemX: what each receivable hands
// to it, the boleto each one prints (read back through a real bar-code decoder), its refusals,
// and that a run that cannot start consumes no bank number.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "edoc/boleto/cobrebemx.h"
#include "invoicing/nota_faturada/boleto_laser.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/os/shell.h"
#include "platform/ui/dialogs.h"
#include "support/fixture_database.h"
#include "support/boleto_reading.h"
#include "support/scripted_driver_helpers.h"

namespace korva {
namespace {

// Bradesco 237, agency 1234, wallet 09, the bank's numbers 101 and 102, account 0012345, due
// 15/04/2031 (factor 3243), R$ 500,00: the bar codes as FEBRABAN and Bradesco give them.
constexpr const char* kCodigo101 = "23796324300000500001234090000000010100123450";
constexpr const char* kCodigo102 = "23794324300000500001234090000000010200123450";

class BoletoLaserCobreBemX : public ::testing::Test {
 protected:
  BoletoLaserCobreBemX() {
    for (const char* sql : {
             "INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (1)",
             "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc, email_financeiro) "
             "VALUES (1, 'Korva Alimentos', '12.345.678/0001-95', 'financeiro@korva.com.br')",
             "INSERT INTO korva_fin.parametros (codigo_empresa, caminho_imagens_cobrebemx) VALUES (1, 'C:\\CobreBemX')",
             "INSERT INTO korva_ven.parametros (codigo_empresa, desconto_abatimento_boleto) VALUES (1, 1)",
             "INSERT INTO korva_fin.banco (codigo_banco, nome, sequencial_conta_corrente, numero_documento_boleto, "
             "tipo_numeracao_boleto, numero_boleto, observacao_boleto, codigo_empresa_banco, digito_empresa_banco) "
             "VALUES (237, 'Bradesco', 10, 'N', 'B', 100, 'NF <numero nota> multa <valor_multa>.', '7654321', '0')",
             "INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia) "
             "VALUES (5, 237, '1234', '5')",
             "INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, "
             "digito_conta, nome, codigo_empresa, codigo_cedente, digito_cedente, utiliza_cobrebemx) "
             "VALUES (10, 5, '12345', '6', 'Cobrança', 1, '765432', '1', 1)",
             "INSERT INTO korva_fin.homologacao_boleto (sequencial_conta_corrente, id_especie_cobranca, homologado) "
             "VALUES (10, 1, 1)",
             "INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, tipo, multa, codigo_carteira) "
             "VALUES (1, 'CO', 2, '09')",
             "INSERT INTO korva_fin.carteira (codigo_carteira, carteira_impressao, especie_boleto, tipo_cobranca) "
             "VALUES ('09', '09', 'DM', 0)",
             "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cep) "
             "VALUES (100, 'Açougue São João Ltda', 'F', '123.456.789-09', 'Rua das Flores', '10', 'Centro', '13020-000')",
             "INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, situacao, numero_pedido, codigo_cliente) "
             "VALUES (50, 1, 'F', 7001, 100)",
             "INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao) VALUES (70, 1, 'A', 1)",
             "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, nota_saida, "
             "situacao, id_nota_fiscal) VALUES (60, 1, 50, 4567, 'I', 70)",
             "INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao, campo_modificacao, tipo_complemento) "
             "VALUES (5, 'A', 'N')"}) {
      db_.Execute(sql);
    }
    for (int titulo : {1000, 1001}) {
      const std::string t = std::to_string(titulo);
      db_.Execute("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, "
                  "codigo_empresa_local, codigo_cliente, id_especie_cobranca, codigo_banco, data_emissao, "
                  "data_vencimento, valor, multa, mora_diaria) VALUES (" + t + ", '4567-" + t.substr(3) +
                  "', 1, 1, 100, 1, 237, SYSDATE, TO_DATE('15/04/2031', 'DD/MM/YYYY'), 500, 2, 0.5)");
      db_.Execute("INSERT INTO korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, "
                  "sequencial_pedido) VALUES (" + t + ", 60, 50)");
    }
    db_.Execute("INSERT INTO korva_fin.instrucao_titulo (sequencial_titulo_receber, codigo_instrucao, complemento) "
                "VALUES (1001, 5, '12.5')");
    run_.CurrencyEdit1 = 237;
    run_.AdrockDateTimeEdit1 = Date();
    run_.NotasSelecionadas = {60};
    run_.RamoAtividade = "FRIG";
    run_.reabreNotas = [] {};
  }

  int Numerados() { return static_cast<int>(db_.Scalar("SELECT COUNT(numero_titulo_banco) FROM korva_fin.titulo_receber").AsInteger()); }
  int Contador() { return static_cast<int>(db_.Scalar("SELECT numero_boleto FROM korva_fin.banco").AsInteger()); }

  // The print jobs the run sent, one per receivable.
  std::vector<std::string> Impressos() {
    std::vector<std::string> pdfs;
    for (const auto& call : shell_.Calls()) {
      EXPECT_EQ(call.verb, "print");
      pdfs.push_back(call.path);
    }
    return pdfs;
  }

  test::FixtureDatabase db_;
  test::TestDriver driver_;
  os::ScopedShellRecorder shell_;
  TImpressaoBoletoLaser run_;
};

void ExpectText(const std::string& pdf, const std::vector<std::string>& textos) {
  const std::string texto = test::BoletoText(pdf);
  for (const std::string& esperado : textos)
    EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << "\n" << texto;
}

TEST_F(BoletoLaserCobreBemX, EachReceivableIsPrintedAsTheBanksBoletoByItsOwnComponent) {
  run_.B_ImpressaoLaserClick();
  const std::vector<std::string> pdfs = Impressos();
  ASSERT_EQ(pdfs.size(), 2u);
  EXPECT_EQ(Numerados(), 2);
  // What the program set on the last one.
  const edoc::TCobreBemXConta& conta = run_.CobreBemX->ContaCorrente();
  EXPECT_EQ(conta.CodigoAgencia, "1234-5");
  EXPECT_EQ(conta.NumeroContaCorrente, "12345-6");
  EXPECT_EQ(conta.InicioNossoNumero + conta.FimNossoNumero + conta.ProximoNossoNumero, "142");
  EXPECT_EQ(conta.EmailFromEndereco, "financeiro@korva.com.br");
  EXPECT_EQ(conta.EmailFromNome, "Korva Alimentos");
  EXPECT_EQ(conta.Assunto, "Boleto de Cobrança");
  EXPECT_EQ(conta.CaminhoImagensCodigoBarras, "C:\\CobreBemX\\");
  EXPECT_EQ(conta.ArquivoLogotipo, "C:\\CobreBemX\\BannerCBX.gif");
  EXPECT_EQ(conta.MargemSuperior, 3);
  EXPECT_EQ(conta.LayoutBoleto, "CarnetReciboTopo");
  ASSERT_EQ(conta.DocumentosCobranca.Count(), 1u);
  const edoc::TCobreBemXDocumento& d = conta.DocumentosCobranca[0];
  EXPECT_EQ(d.NumeroDocumento, "4567");
  EXPECT_EQ(d.CPFSacado, "12345678909");
  EXPECT_EQ(d.CNPJSacado, "");
  EXPECT_EQ(d.EnderecoSacado, "Rua das Flores 10");
  EXPECT_EQ(d.CepSacado, "13020000");
  EXPECT_EQ(d.DataVencimento, "15/04/2031");
  EXPECT_EQ(d.DataDocumento, FormatDateTime("dd/mm/yyyy", Date()));
  // Any method but "METODO_C": a daily amount and no percentage; the fine as an amount.
  EXPECT_EQ(d.ValorJurosDiaAtraso, 0.5);
  EXPECT_EQ(d.PercentualJurosDiaAtraso, 0);
  EXPECT_EQ(d.valorMultaAtraso, 2);
  EXPECT_EQ(d.ValorDesconto, 12.5);  // the rebate instruction, the company discounting it
  EXPECT_EQ(d.InstrucoesCaixa, "NF 4567 multa 10.");
  EXPECT_TRUE(d.CalculaDacNossoNumero());
  EXPECT_EQ(d.NossoNumero(), "000000001026");
  ASSERT_EQ(d.EnderecosEmailSacado.size(), 1u);
  EXPECT_EQ(d.Imprime + d.EnviaEmail + d.GravaRemessa, 0);

  // What was printed: each receivable's boleto on its own job.
  EXPECT_EQ(test::BoletoBarcodes(pdfs[0]), std::vector<std::string>{kCodigo101});
  EXPECT_EQ(test::BoletoBarcodes(pdfs[1]), std::vector<std::string>{kCodigo102});
  ExpectText(pdfs[0], {test::TypedLineOf(kCodigo101), "Recibo do Pagador", "09/00000000101-8", "CPF: 12345678909",
                       "Após o vencimento cobrar juros de R$ 0,50 por dia de atraso.",
                       "Após o vencimento cobrar multa de R$ 2,00.", "NF 4567 multa 10."});
  ExpectText(pdfs[1], {test::TypedLineOf(kCodigo102), "09/00000000102-6", "Conceder desconto de R$ 12,50."});
}

TEST_F(BoletoLaserCobreBemX, InterestFineAndTheBanksHtmlReceiptFollowTheirSettings) {
  run_.Calculo_Mora = "METODO_C";
  run_.Calculo_Multa = "METODO_A";
  db_.Execute("UPDATE korva_fin.banco SET html_boleto_cobrebemx = '<p>Recibo de {{NomeSacado}} ({{DocumentoSacado}})</p>"
              "<p>Documento {{NumeroDocumento}} vencendo em {{DataVencimento}}</p>'");
  db_.Execute("UPDATE korva_fin.parametros SET caminho_imagens_cobrebemx = 'C:\\CobreBemX\\'");
  run_.B_ImpressaoLaserClick();
  const std::vector<std::string> pdfs = Impressos();
  ASSERT_EQ(pdfs.size(), 2u);
  const edoc::TCobreBemXConta& conta = run_.CobreBemX->ContaCorrente();
  EXPECT_EQ(conta.LayoutBoleto, "PadraoReciboPersonalizado");
  EXPECT_EQ(conta.ArquivoLogotipo, "C:\\CobreBemX\\BannerCBX.gif");  // not there: no logo, no error
  const edoc::TCobreBemXDocumento& d = conta.DocumentosCobranca[0];
  EXPECT_EQ(d.PercentualJurosDiaAtraso, 0.5);
  EXPECT_EQ(d.ValorJurosDiaAtraso, 0);
  EXPECT_EQ(d.PercentualMultaAtraso, 2);
  EXPECT_EQ(d.valorMultaAtraso, 0);
  EXPECT_EQ(test::BoletoBarcodes(pdfs[0]), std::vector<std::string>{kCodigo101});
  ExpectText(pdfs[0], {test::TypedLineOf(kCodigo101), "Recibo de Açougue São João Ltda (12345678909)",
                       "Documento 4567 vencendo em 15/04/2031",
                       "Após o vencimento cobrar juros de 0,50% ao dia (R$ 2,50 por dia de atraso).",
                       "Após o vencimento cobrar multa de 2,00% (R$ 10,00)."});
}

TEST_F(BoletoLaserCobreBemX, AReceivableTheComponentRefusesEndsTheRunWithItsMessage) {
  db_.Execute("UPDATE korva_fin.titulo_receber SET data_vencimento = NULL WHERE sequencial_titulo_receber = 1001");
  try {
    run_.B_ImpressaoLaserClick();
    FAIL() << "the run must stop";
  } catch (const EAbort&) {
    FAIL() << "the component's message must reach the error form";
  } catch (const Exception& e) {
    EXPECT_EQ(std::string(e.what()),
              "Não é possível imprimir o boleto do documento 4567: o documento não tem data de vencimento.");
  }
  // The first receivable was printed; the second keeps the number it was given before.
  EXPECT_EQ(Impressos().size(), 1u);
  EXPECT_EQ(Numerados(), 2);
}

TEST_F(BoletoLaserCobreBemX, WithoutAnImagesFolderNothingIsNumbered) {
  db_.Execute("UPDATE korva_fin.parametros SET caminho_imagens_cobrebemx = NULL");
  driver_.ExpectMessage("É necessário informar o caminho das imagens nos Parâmetros Financeiro! ", mrOk);
  EXPECT_THROW(run_.B_ImpressaoLaserClick(), EAbort);
  EXPECT_EQ(Numerados(), 0);
  EXPECT_EQ(Contador(), 100);
  EXPECT_TRUE(shell_.Calls().empty());
}

TEST_F(BoletoLaserCobreBemX, CaixaHandsTheNumberWithoutItsFirstCharacter) {
  // Caixa's beneficiary code of 6 digits and its digit.
  db_.Execute("UPDATE korva_fin.banco SET numero_boleto = 24000000000000, codigo_empresa_banco = '765432', "
              "digito_empresa_banco = '1'");
  db_.Execute("UPDATE korva_fin.titulo_receber SET codigo_banco = 104");
  db_.Execute("UPDATE korva_fin.banco SET codigo_banco = 104");
  db_.Execute("UPDATE korva_fin.agencia SET codigo_banco = 104");
  run_.CurrencyEdit1 = 104;
  run_.B_ImpressaoLaserClick();
  const std::vector<std::string> pdfs = Impressos();
  ASSERT_EQ(pdfs.size(), 2u);
  EXPECT_EQ(run_.CobreBemX->ContaCorrente().DocumentosCobranca[0].NossoNumero().substr(0, 15), "004000000000002");
  const std::vector<std::string> codigos = test::BoletoBarcodes(pdfs[1]);
  ASSERT_EQ(codigos.size(), 1u);
  EXPECT_EQ(codigos[0].substr(0, 3), "104");
}

}  // namespace
}  // namespace korva
