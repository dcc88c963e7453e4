// The RPS TX2 text of one service note: the generic layout with its tax sums and printing data,
// and the layout of the city of BIRIGUI with its invoice and service blocks.
#include <algorithm>

#include "edoc/nfse/nfse_fixture.h"
#include "platform/base/text.h"

namespace korva::test {
namespace {

class NFSeTx2Test : public NFSeFixture {};

TEST_F(NFSeTx2Test, TheGenericRpsCarriesTheRecipientTheTaxSumsAndThePrintingData) {
  NotaServico(1, 7);
  Titulos(1, 1);
  Listar({1});
  const std::vector<std::string> rps = Rps(1);
  ASSERT_GE(rps.size(), 3u);
  EXPECT_EQ(rps.front(), "INCLUIRRPS");
  for (const char* linha :
       {"NumeroRps=7", "SerieRps=5", "DataEmissao=2026-03-15T10:30:00", "TipoTributacao=6",
        "CodigoCidadePrestacao=3509502", "RazaoSocialTomador=Frigo Sul Distribuidora Ltda", "EnderecoTomador=Rua XV",
        "NumeroTomador=500", "DescricaoCidadeTomador=Curitiba", "CodigoCidadeTomador=4106902", "UfTomador=PR",
        "CpfCnpjTomador=98765432000110", "InscricaoMunicipalPrestador=555555", "razaoSocialPrestador=Korva Alimentos",
        "CodigoTributacaoMunicipio=0107",
        // PIS 1000 × 0.65% + 500 × 0.65% = 6.50 + 3.25; COFINS 30 + 15; CSLL 10 + 5; IR 15 + 7.5; INSS 110 + 55.
        "ValorPis=9.75", "ValorCofins=45.00", "ValorCsll=15.00", "ValorIr=22.50", "ValorInss=165.00",
        "QuantidadeServicos=3", "DiscriminacaoServico=Manutencao de camaras frias", "ValorUnitarioServico=500.00",
        "AliquotaISS=5", "IssRetido=2", "idIntegracao=1", "EmailDestinatario=fiscal@frigosul.com.br"})
    EXPECT_TRUE(Contem(rps, linha)) << linha;
  std::string dados;
  for (const std::string& linha : rps)
    if (UpperCase(linha).rfind("DADOSIMPRESSAO=", 0) == 0) dados = linha.substr(15);
  EXPECT_EQ(dados,
            "NumeroFatura=1/1|ValorTotalLiquido=100.00|DataVencimentoFatura=25/03/2026|"
            "PrestacaoServ=xxxxx|ValorExtenso=CEM REAIS|EndCobranca=Rua das Cobranças 77 Centro Curitiba PR|"
            "Observacao=Servico prestado em marco");
  EXPECT_EQ(rps.back(), "SALVARRPS");
  EXPECT_FALSE(Contem(rps, "INCLUIRSERVICO"));
  // The text is kept as the note's TX2.
  EXPECT_EQ(Coluna(1, "arquivo_tx2").AsString().rfind("INCLUIRRPS", 0), 0u);
}

TEST_F(NFSeTx2Test, InProductionTheProviderCarriesItsMunicipalRegistrationAndSeveralReceivablesAreParcelado) {
  Execute("UPDATE korva_nfe.parametros SET identificacao_ambiente_nfe = 1");
  NotaServico(1, 7);
  Titulos(1, 3);
  Listar({1});
  const std::vector<std::string> rps = Rps(1);
  EXPECT_TRUE(Contem(rps, "InscricaoMunicipalPrestador=778899"));
  bool parcelado = false;
  for (const std::string& linha : rps)
    if (linha.find("|ValorTotalLiquido=300.00|DataVencimentoFatura=Parcelado|") != std::string::npos &&
        linha.find("ValorExtenso=TREZENTOS REAIS") != std::string::npos)
      parcelado = true;
  EXPECT_TRUE(parcelado);
}

TEST_F(NFSeTx2Test, BiriguiWithOneReceivableWritesNoInvoiceBlockAndItsServicesWithoutTheWithheldFlag) {
  CidadeEmpresa("BIRIGUI");
  NotaServico(1, 7);
  Titulos(1, 1);
  Listar({1});
  const std::vector<std::string> rps = Rps(1);
  ASSERT_FALSE(rps.empty());
  EXPECT_EQ(rps.front(), "INCLUIRRPS");
  for (const char* linha :
       {"Numerort=7", "codigoseriert=5", "DataEmissaoRT=15/03/2026", "NumeroNfd=0", "CodSerieDocumento=5",
        "CodNaturezaOperacao=5933", "CodigoCidade=3506508", "InscricaoMunicipalEmissor=555555",
        "RazaoTomador=Frigo Sul Distribuidora Ltda", "NomeFantasiaTomador=Frigo Sul Distribuidora Ltda",
        "FoneTomador=4133330000", "FaxTomador=4133330000", "EmailTomador=financeiro@korva.com.br", "tppessoa=J",
        "Pis=9.75", "Cofins=45.00", "Csll=15.00", "Irrf=22.50", "Inss=165.00", "TotalDeducoesConstrucao=0",
        "TributadoNoMunicipio=True", "idIntegracao=1", "Observacao=Servico prestado em marco"})
    EXPECT_TRUE(Contem(rps, linha)) << linha;
  EXPECT_FALSE(Contem(rps, "INCLUIRFATURA"));
  int servicos = 0;
  for (const std::string& linha : rps) {
    if (linha == "INCLUIRSERVICO") ++servicos;
    EXPECT_EQ(UpperCase(linha).find("IMPOSTORETIDO"), std::string::npos);
  }
  EXPECT_EQ(servicos, 2);
  EXPECT_TRUE(Contem(rps, "Descricao=Calibracao de sensores"));
  EXPECT_TRUE(Contem(rps, "ValorUnitario=500.00"));
  EXPECT_TRUE(Contem(rps, "Codatividade=0107"));
  // The RPS block closes before the services; the e-mail lines come last.
  const auto salvar = std::find(rps.begin(), rps.end(), "SALVARRPS");
  const auto servico = std::find(rps.begin(), rps.end(), "INCLUIRSERVICO");
  EXPECT_LT(salvar, servico);
  ASSERT_GE(rps.size(), 3u);
  EXPECT_EQ(rps[rps.size() - 3], "EmailDestinatario=fiscal@frigosul.com.br");
  EXPECT_EQ(rps.back().rfind("Texto=", 0), 0u);
}

TEST_F(NFSeTx2Test, BiriguiInMixedCaseWithTwoReceivablesWritesTwoInvoiceBlocks) {
  CidadeEmpresa("Birigui");
  NotaServico(1, 7);
  Titulos(1, 2);
  Listar({1});
  const std::vector<std::string> rps = Rps(1);
  std::vector<std::string> faturas;
  for (size_t i = 0; i < rps.size(); ++i)
    if (rps[i] == "INCLUIRFATURA") {
      ASSERT_LT(i + 4, rps.size());
      faturas.push_back(rps[i + 1] + ";" + rps[i + 2] + ";" + rps[i + 3] + ";" + rps[i + 4]);
    }
  EXPECT_EQ(faturas, (std::vector<std::string>{
                         "NumFatura=1/1;VencimentoFatura=25/03/2026;ValorFatura=100.00;SALVARFATURA",
                         "NumFatura=1/2;VencimentoFatura=04/04/2026;ValorFatura=100.00;SALVARFATURA"}));
  EXPECT_TRUE(Contem(rps, "Numerort=7"));
}

}  // namespace
}  // namespace korva::test
