// Filling the boleto component from the title selection: bank, wallet, cedente, values,
// instruction lines and what is stored with the boleto.
#include "edoc/boleto/boleto_fixture.h"
#include "platform/base/exceptions.h"

namespace korva::test {
namespace {

using edoc::TF_eDocImpressaoBoleto;

class Preenchimento : public BoletoFixture {
 protected:
  // Runs the boleto of the main title (kept, not printed) and returns the form.
  TF_eDocImpressaoBoleto& Gera(int opcaoValor = 0) {
    Titulos({kTitulo});
    TF_eDocImpressaoBoleto& form = Form();
    form.Faturamento = 1;
    form.GerarBoleto("M", "V", opcaoValor, EncodeDate(2026, 4, 30), "", true, false, false);
    return form;
  }
  std::string Linha(int i) {
    return Scalar("SELECT linha_instrucao_" + std::to_string(i) +
                  " FROM korva_fin.titulo_receber_boleto ORDER BY id_titulo_receber_boleto DESC")
        .AsString();
  }
  void Metodo(const std::string& metodo) { Execute("UPDATE korva.config_korva SET calculo_faturamento = '" + metodo + "'"); }
  void Observacao(const std::string& texto) {
    Execute("UPDATE korva_fin.banco SET observacao_boleto = '" + texto + "'");
  }
};

TEST_F(Preenchimento, BanksPrintedUnderBradesco) {
  for (int banco : {741, 107}) {
    Execute("INSERT INTO korva_fin.banco (codigo_banco, nome, sequencial_conta_corrente) VALUES (" +
            std::to_string(banco) + ", 'Banco', 10)");
    Execute("UPDATE korva_fin.titulo_receber SET codigo_banco = " + std::to_string(banco));
    Execute("UPDATE korva_fin.carteira SET carteira_impressao = NULL");
    TF_eDocImpressaoBoleto& form = Gera();
    EXPECT_EQ(form.gbBoleto.Cedente.ContaBancaria.Banco.Codigo, "237") << banco;
    EXPECT_EQ(form.gbBoleto.Carteira, banco == 741 ? "19" : "09") << banco;
    EXPECT_EQ(form.gbBoleto.CodigoBarra().Codigo.substr(0, 3), "237");
  }
}

TEST_F(Preenchimento, WalletRules) {
  struct Caso {
    int banco;
    const char* impressao;  // CARTEIRA_IMPRESSAO, "" for null
    int registrada;
    const char* carteira;
  };
  const Caso casos[] = {{399, "09", 1, "CSB"}, {399, "09", 0, "CNR"}, {399, "", 1, "CSB"}, {399, "", 0, "CNR"},
                        {237, "09", 1, "09"},  {237, "", 1, "09"}};
  Execute("INSERT INTO korva_fin.banco (codigo_banco, nome, sequencial_conta_corrente) VALUES (399, 'HSBC', 10)");
  for (const Caso& c : casos) {
    Execute("UPDATE korva_fin.titulo_receber SET codigo_banco = " + std::to_string(c.banco));
    Execute(std::string("UPDATE korva_fin.carteira SET carteira_impressao = ") +
            (*c.impressao ? std::string("'") + c.impressao + "'" : "NULL"));
    Execute("UPDATE korva_fin.especie_cobranca SET cobranca_registrada = " + std::to_string(c.registrada));
    EXPECT_EQ(Gera().gbBoleto.Carteira, c.carteira) << c.banco << " " << c.impressao << " " << c.registrada;
  }
}

TEST_F(Preenchimento, SantanderTakesSevenDigitsForASevenDigitCode) {
  Execute("INSERT INTO korva_fin.banco (codigo_banco, nome, sequencial_conta_corrente) VALUES (33, 'Santander', 10)");
  Execute("UPDATE korva_fin.titulo_receber SET codigo_banco = 33");
  EXPECT_EQ(Gera().gbBoleto.Cedente.CodigoCedente, "1234567");
  Execute("UPDATE korva_fin.conta_corrente SET codigo_cedente = '01234567'");
  EXPECT_EQ(Gera().gbBoleto.Cedente.CodigoCedente, "001234567");
}

TEST_F(Preenchimento, BancoRuralTakesItsContractFromTheIdentificationAndCollectsThroughItsCorrespondent) {
  Execute("INSERT INTO korva_fin.banco (codigo_banco, nome, sequencial_conta_corrente) VALUES (453, 'Rural', 10)");
  Execute("UPDATE korva_fin.conta_corrente SET identificacao_empresa_cobranca = '0000AB1234567X'");
  Execute("UPDATE korva_fin.titulo_receber SET codigo_banco = 453, banco_correspondente = 237, seq_conta_correspondente = 10");
  TF_eDocImpressaoBoleto& form = Gera();
  const auto& conta = form.gbBoleto.Cedente.ContaBancaria;
  EXPECT_EQ(conta.TipoContrato, "AB");
  EXPECT_EQ(conta.NumeroContrato, "1234567");
  EXPECT_EQ(conta.DigitoContrato, "X");
  EXPECT_EQ(form.gbBoleto.CodigoBarra().Codigo.substr(0, 3), "237");
  // A correspondent bank prints the guarantor.
  EXPECT_EQ(form.gbBoleto.SacadoAvalista.NumeroCPFCGC, "12345678000195");
}

TEST_F(Preenchimento, MethodBProtestLineByValue) {
  Metodo("METODO_B");
  for (const auto& [valor, linha] : {std::pair{"300.00", "PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO"},
                                     std::pair{"300.01", "PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO"}}) {
    Execute(std::string("UPDATE korva_fin.titulo_receber SET valor = ") + valor);
    TF_eDocImpressaoBoleto& form = Gera();
    const std::vector<std::string> esperadas{"  ", linha, "  ", "C.N.P.J./CEDENTE - 12.345.678/0001-95", "  ", "  ", "  ",
                                             "(100/9) (NF: 4567)"};
    EXPECT_EQ(form.gbBoleto.Instrucoes, esperadas) << valor;
    EXPECT_EQ(Linha(2), linha);
    EXPECT_EQ(Linha(8), "(100/9) (NF: 4567)");
  }
}

TEST_F(Preenchimento, AnUpdatedValueBoletoIsDueOnTheBaseDateWithoutDiscountOrInterest) {
  Execute("UPDATE korva_fin.titulo_receber SET desconto = 10");
  TF_eDocImpressaoBoleto& form = Gera(2);
  const boleto::TgbTitulo& t = form.gbBoleto;
  EXPECT_EQ(t.DataVencimento, EncodeDate(2026, 4, 30));
  EXPECT_EQ(t.ValorDesconto, 0);
  EXPECT_EQ(t.ValorAbatimento, 0);
  EXPECT_EQ(t.ValorMoraJuros, 0);
  ASSERT_EQ(t.Instrucoes.size(), 2u);
  EXPECT_EQ(t.Instrucoes[0], "ESTE BOLETO DESTINA-SE A PAGAMENTO EXCLUSIVO ATÉ A DATA EXPRESSA NO CAMPO VENCIMENTO.");
  EXPECT_EQ(t.Instrucoes[1], "VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS.");

  // The original value option: discount by date and interest per day (calculo_mora not 'METODO_C').
  TF_eDocImpressaoBoleto& original = Gera(0);
  EXPECT_DOUBLE_EQ(original.gbBoleto.ValorDesconto, 150.05);
  EXPECT_DOUBLE_EQ(original.gbBoleto.ValorMoraJuros, 1.5);
}

TEST_F(Preenchimento, TheObservationIsStoredSentenceBySentence) {
  Observacao(std::string("Pagar na nota <numero nota>. Multa de R$ <valor_multa> após o vencimento. ") +
             std::string(80, 'x') + ". Abatimento de R$1.234,56 concedido. Sem ponto final");
  Gera();
  EXPECT_EQ(Linha(1), "Pagar na nota 4567.");
  EXPECT_EQ(Linha(2), "Multa de R$ 30,01 após o vencimento.");
  EXPECT_EQ(Linha(3), std::string(70, 'x'));
  EXPECT_EQ(Linha(4), "Abatimento de R$1.234,56 concedido.");
  for (int i = 5; i <= 8; ++i) EXPECT_EQ(Linha(i), "") << i;
}

TEST_F(Preenchimento, PayerDocuments) {
  EXPECT_EQ(Gera().gbBoleto.Sacado.NumeroCPFCGC, "011222333000181");
  Execute("UPDATE korva_fin.cliente SET tipo_pessoa = 'F', cgc = '123.456.789-09'");
  TF_eDocImpressaoBoleto& form = Gera();
  EXPECT_EQ(form.gbBoleto.Sacado.TipoInscricao, boleto::tiPessoaFisica);
  EXPECT_EQ(form.gbBoleto.Sacado.NumeroCPFCGC, "12345678909");
  // No correspondent and an account that does not print the guarantor: no guarantor.
  EXPECT_EQ(form.gbBoleto.SacadoAvalista.Nome, "");
  EXPECT_EQ(form.gbBoleto.Sacado.Endereco.Cidade, "Campinas");
  EXPECT_EQ(form.gbBoleto.LocalPagamento, "Campinas");
}

TEST_F(Preenchimento, MethodELinesAndItsProtestPlaceholder) {
  Metodo("METODO_E");
  TF_eDocImpressaoBoleto& form = Gera();
  EXPECT_EQ(form.gbBoleto.EspecieDocumento, boleto::edFatura);
  const std::vector<std::string> esperadas{"Apos o vencimento cobrar 2%", "***Ordem de pagamento nao quita o boleto***",
                                           "Sujeito a protesto apos 03 dias do vencimento"};
  EXPECT_EQ(form.gbBoleto.Instrucoes, esperadas);
  EXPECT_DOUBLE_EQ(form.gbBoleto.ValorAbatimento, 0);
}

TEST_F(Preenchimento, TheRebateOfTheInstructionsUnlessTheObservationCarriesIt) {
  Execute("INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao, campo_modificacao, tipo_complemento, "
          "tipo_modificacao) VALUES (1, 'A', 'N', 'A')");
  Execute("INSERT INTO korva_fin.instrucao_titulo (sequencial_titulo_receber, codigo_instrucao, complemento) "
          "VALUES (1000, 1, ' 12.5')");
  EXPECT_DOUBLE_EQ(Gera().gbBoleto.DescontoAbatimento, 12.5);
  Observacao("Valor <valor abatimento>.");
  TF_eDocImpressaoBoleto& form = Gera();
  EXPECT_DOUBLE_EQ(form.gbBoleto.DescontoAbatimento, 0);
  EXPECT_EQ(form.ObservacaoValorAbatimento, 1);
  EXPECT_EQ(Linha(1), "Valor 12,50.");
}

}  // namespace
}  // namespace korva::test
