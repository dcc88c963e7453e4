// The laser boleto run of the invoiced-notes boleto dialog.
#include <gtest/gtest.h>

#include "invoicing/faturamento/f_mensagem_nosso_numero.h"
#include "invoicing/nota_faturada/boleto_laser.h"
#include "platform/base/exceptions.h"
#include "platform/os/shell.h"
#include "platform/ui/dialogs.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"

namespace korva {
namespace {

class BoletoLaser : public ::testing::Test {
 protected:
  BoletoLaser() {
    for (const char* sql : {
             "INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (1)",
             "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc, endereco, numero, bairro, cep, cidade, uf) "
             "VALUES (1, 'Korva Alimentos', '12.345.678/0001-95', 'Rua A', '10', 'Centro', '13010-000', 'Campinas', 'SP')",
             "INSERT INTO korva_fin.parametros (codigo_empresa, imprime_comprovante_entrega) VALUES (1, 1)",
             "INSERT INTO korva_ven.parametros (codigo_empresa, desconto_abatimento_boleto) VALUES (1, 0)",
             "INSERT INTO korva_fin.banco (codigo_banco, nome, sequencial_conta_corrente, numero_documento_boleto, "
             "tipo_numeracao_boleto, numero_boleto, observacao_boleto) "
             "VALUES (237, 'Bradesco', 10, 'N', 'B', 100, 'NF <numero nota> multa <valor_multa>.')",
             "INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia) "
             "VALUES (5, 237, '1234', '5')",
             "INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, "
             "digito_conta, nome, codigo_empresa, codigo_cedente, observacao_boleto) "
             "VALUES (10, 5, '12345', '6', 'Cobrança', 1, '1234567', '  ')",
             "INSERT INTO korva_fin.homologacao_boleto (sequencial_conta_corrente, id_especie_cobranca, homologado) "
             "VALUES (10, 1, 1)",
             "INSERT INTO korva_fin.carteira (codigo_carteira, carteira_impressao, especie_boleto) VALUES ('09', '09', 'DM')",
             "INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, tipo, codigo_carteira, multa) "
             "VALUES (1, 'CO', '09', 2)",
             "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cgc, endereco, numero, cep) "
             "VALUES (100, 'Açougue São João Ltda', 'F', '123.456.789-09', 'Rua das Flores', '10', '13020-000')",
             "INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, situacao, numero_pedido, "
             "codigo_representante, codigo_cliente) VALUES (50, 1, 'F', 7001, 9, 100)",
             "INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao) "
             "VALUES (70, 1, 'A', 1)",
             "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, nota_saida, "
             "situacao, id_nota_fiscal) VALUES (60, 1, 50, 4567, 'I', 70)"}) {
      db_.Execute(sql);
    }
    for (int titulo : {1000, 1001}) {
      const std::string t = std::to_string(titulo);
      db_.Execute("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, "
                  "codigo_empresa_local, codigo_cliente, id_especie_cobranca, codigo_banco, data_emissao, "
                  "data_vencimento, valor, multa, mora_diaria) VALUES (" + t + ", '4567-" + t.substr(3) +
                  "', 1, 1, 100, 1, 237, SYSDATE, SYSDATE + 30, 500, 2, 0.5)");
      db_.Execute("INSERT INTO korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, "
                  "sequencial_pedido) VALUES (" + t + ", 60, 50)");
    }
    run_.CurrencyEdit1 = 237;
    run_.AdrockDateTimeEdit1 = Date();
    run_.NotasSelecionadas = {60};
    run_.RamoAtividade = "FRIG";
    run_.reabreNotas = [this] { ++reaberturas_; };
  }

  test::FixtureDatabase db_;
  test::TestDriver driver_;
  os::ScopedShellRecorder shell_;
  TImpressaoBoletoLaser run_;
  int reaberturas_ = 0;
};

TEST_F(BoletoLaser, PrintsEachReceivableAfterItsNumberIsCommitted) {
  run_.B_ImpressaoLaserClick();
  EXPECT_EQ(db_.Scalar("SELECT numero_titulo_banco FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 1000")
                .AsString(),
            "101");
  EXPECT_EQ(db_.Scalar("SELECT numero_titulo_banco FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 1001")
                .AsString(),
            "102");
  const auto calls = shell_.Calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].verb, "print");
  EXPECT_EQ(reaberturas_, 1);
  // The last receivable's title: the bank's remark (the account's is blank), the payer's CPF in
  // 15 digits, the delivery ticket of the company's parameters.
  const boleto::TgbTitulo& t = run_.gbBoleto;
  ASSERT_EQ(t.Instrucoes.size(), 2u);
  EXPECT_EQ(t.Instrucoes[1], "NF 4567 multa 10.");
  EXPECT_EQ(t.Sacado.NumeroCPFCGC, "000012345678909");
  EXPECT_EQ(t.ImprimeComprovanteEntrega, boleto::aSim);
  EXPECT_EQ(t.NossoNumero, "102");
  EXPECT_EQ(t.Cedente.CodigoCedente, "000000000");
  EXPECT_EQ(t.NumeroDocumento, "4567");
  EXPECT_EQ(t.EspecieDocumento, boleto::edDuplicataMercantil);
}

// Caixa's beneficiary code of 7 characters is taken whole by its layout.
TEST_F(BoletoLaser, ACaixaBeneficiaryCodeOfSevenDigitsPrints) {
  for (const char* sql : {
           "INSERT INTO korva_fin.banco (codigo_banco, nome, sequencial_conta_corrente, numero_documento_boleto, "
           "tipo_numeracao_boleto) VALUES (104, 'Caixa', 11, 'N', 'C')",
           "INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia) "
           "VALUES (6, 104, '0610', '1')",
           "INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, "
           "digito_conta, nome, codigo_empresa, codigo_cedente, digito_cedente, numero_boleto) "
           "VALUES (11, 6, '54321', '0', 'Cobrança Caixa', 1, '1234567', '0', 0)",
           "INSERT INTO korva_fin.homologacao_boleto (sequencial_conta_corrente, id_especie_cobranca, homologado) "
           "VALUES (11, 1, 1)",
           "UPDATE korva_fin.titulo_receber SET codigo_banco = 104"})
    db_.Execute(sql);
  run_.CurrencyEdit1 = 104;
  run_.B_ImpressaoLaserClick();
  EXPECT_EQ(shell_.Calls().size(), 2u);
  const boleto::TgbTitulo& t = run_.gbBoleto;
  EXPECT_TRUE(t.Cedente.Cedente7posicoes);
  // The free field begins with the whole code.
  EXPECT_EQ(t.CodigoBarra().Codigo.substr(19, 7), "1234567");
}

TEST_F(BoletoLaser, OtherCompaniesPassTheNotesAsAList) {
  run_.RamoAtividade = "AGRI";
  run_.B_ImpressaoLaserClick();
  EXPECT_EQ(run_.clausula_in, "60");
  EXPECT_EQ(shell_.Calls().size(), 2u);
}

TEST_F(BoletoLaser, RefusalsBeforeAnythingIsNumbered) {
  run_.CurrencyEdit1 = 0;
  driver_.ExpectMessage("Não é possível imprimir os boletos para o banco 000!!!", mrOk);
  EXPECT_THROW(run_.B_ImpressaoLaserClick(), EAbort);
  run_.CurrencyEdit1 = 237;
  run_.NotasSelecionadas.clear();
  driver_.ExpectMessage("Selecione alguma Nota para poder imprimir o boleto!!!", mrOk);
  EXPECT_THROW(run_.B_ImpressaoLaserClick(), EAbort);
  run_.NotasSelecionadas = {60};
  run_.CurrencyEdit1 = 341;
  driver_.ExpectMessage("Não há boletos a serem impressos para este banco!", mrOk);
  EXPECT_THROW(run_.B_ImpressaoLaserClick(), EAbort);
  EXPECT_TRUE(db_.Scalar("SELECT MAX(numero_titulo_banco) FROM korva_fin.titulo_receber").IsNull());
  EXPECT_EQ(reaberturas_, 0);
}

TEST_F(BoletoLaser, AnUnapprovedAccountPrintsNothing) {
  db_.Execute("DELETE FROM korva_fin.homologacao_boleto");
  driver_.ExpectMessageContaining("Não está homologada a impressão de boleto para a conta 12345-6", mrOk);
  run_.B_ImpressaoLaserClick();
  EXPECT_TRUE(shell_.Calls().empty());
  EXPECT_EQ(reaberturas_, 1);
}

TEST_F(BoletoLaser, NoBoletoIsNumberedOutsideItsRange) {
  // The range ends at 101 and the bank's counter stands at 100.
  db_.Execute("UPDATE korva_fin.conta_corrente SET nosso_numero_fim = 101");
  std::vector<std::string> mensagens;
  driver_.OnShowModal<invoicing::TF_MensagemNossoNumero>([&mensagens](invoicing::TF_MensagemNossoNumero& form) {
    mensagens.push_back(form.lblMensagem->Caption);
    form.Close();
  });
  driver_.ExpectMessage("A faixa de nosso-número do banco 237 acabou: o boleto do título 4567-1 não foi gerado.", mrOk);
  EXPECT_THROW(run_.B_ImpressaoLaserClick(), EAbort);
  // The range is checked before each number is drawn, on one line: the first receivable takes the
  // range's last number, 101; the second would take 102 and is neither numbered nor printed.
  ASSERT_EQ(mensagens.size(), 2u);
  EXPECT_EQ(mensagens[0],
            "A faixa de nosso-número acabou!\rNosso-Número:  Atual  -> 101 Limite -> 101\r"
            "Entre em contato com o Banco Bradesco, para obter uma nova faixa.");
  EXPECT_EQ(mensagens[1],
            "A faixa de nosso-número acabou!\rNosso-Número:  Atual  -> 102 Limite -> 101\r"
            "Entre em contato com o Banco Bradesco, para obter uma nova faixa.");
  EXPECT_EQ(db_.Scalar("SELECT numero_titulo_banco FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 1000")
                .AsString(),
            "101");
  EXPECT_TRUE(db_.Scalar("SELECT numero_titulo_banco FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 1001")
                  .IsNull());
  EXPECT_EQ(db_.Scalar("SELECT numero_boleto FROM korva_fin.banco WHERE codigo_banco = 237").AsInteger(), 101);
  EXPECT_EQ(shell_.Calls().size(), 1u);
  // Printed again, the numbered receivable keeps its number and asks the range nothing; the other
  // is refused again.
  mensagens.clear();
  driver_.ExpectMessage("A faixa de nosso-número do banco 237 acabou: o boleto do título 4567-1 não foi gerado.", mrOk);
  EXPECT_THROW(run_.B_ImpressaoLaserClick(), EAbort);
  ASSERT_EQ(mensagens.size(), 1u);
  EXPECT_NE(mensagens[0].find("Atual  -> 102"), std::string::npos);
  EXPECT_EQ(shell_.Calls().size(), 2u);
  EXPECT_EQ(db_.Scalar("SELECT numero_boleto FROM korva_fin.banco WHERE codigo_banco = 237").AsInteger(), 101);
}

}  // namespace
}  // namespace korva
