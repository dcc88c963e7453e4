// The NFC-e TX2 writer on the demo's coupons: the coupon's blocks, its recipient by the consumer's
// identification and the environment, its receipts as YA parts, the intermediary as a YB part
// by the technical note in force, and the printer and e-mail lines.
#include <algorithm>
#include <map>
#include <string>

#include "edoc/tx2/tx2_text.h"
#include "pdv_fixture.h"
#include "platform/base/exceptions.h"

namespace korva::test {
namespace {

using Linhas = std::vector<std::string>;

class MontadorTX2NFCeTest : public PdvFixture {
 protected:
  MontadorTX2NFCeTest() {
    form_->RichProgresso->Lines.Clear();
  }

  Linhas Montar(double id, edoc::TTipoEnvioNFCe tipo = edoc::TTipoEnvioNFCe::teNFCE) {
    edoc::TNFCe cupom;
    cupom.id_NFCe = id;
    cupom.TipoEnvio = tipo;
    form_->montarTX2NFCe(cupom, fita_);
    return cupom.NFCe.Lines();
  }

  static std::string Campo(const Linhas& linhas, const std::string& nome) {
    for (const std::string& linha : linhas)
      if (edoc::nomeCampoTX2(linha) == nome) return linha.substr(nome.size() + 1);
    return "(ausente)";
  }
  static bool Tem(const Linhas& linhas, const std::string& linha) {
    return std::find(linhas.begin(), linhas.end(), linha) != linhas.end();
  }
  // The 2020.006 note (the version the receipts read) in force from `data` in homologation.
  void Vigencia2020006(const std::string& data) {
    Execute("INSERT INTO korva_pdv.vigencia_nota_tecnica (nota_tecnica, modelo, versao, ambiente, data_vigencia) "
            "VALUES ('2020.006', '65', 1, 'H', TO_DATE('" + data + "', 'dd/mm/yyyy'))");
  }
};

TEST_F(MontadorTX2NFCeTest, TheCashCouponToAnUnidentifiedConsumer) {
  const Linhas tx2 = Montar(kCupomDinheiro);
  ASSERT_FALSE(tx2.empty());
  EXPECT_EQ(tx2.front(), "INCLUIR");
  EXPECT_EQ(tx2.back(), "SALVAR");
  EXPECT_EQ(Campo(tx2, "ID_A03"), "NFCE" + Chave(kCupomDinheiro));
  EXPECT_EQ(Campo(tx2, "MOD_B06"), "65");
  EXPECT_EQ(Campo(tx2, "TPIMP_B21"), "4");
  EXPECT_EQ(Campo(tx2, "NNF_B08"), "101");
  EXPECT_EQ(Campo(tx2, "CDV_B23"), Chave(kCupomDinheiro).substr(43));
  // No recipient for a CPF of eleven zeros.
  for (const char* campo : {"CNPJ_E02", "CPF_E03", "XNOME_E04", "XLGR_E06", "NRO_E07", "XMUN_E11", "FONE_E16"})
    EXPECT_EQ(Campo(tx2, campo), "(ausente)") << campo;
  // In homologation the first item carries the homologation text, the others their product.
  EXPECT_EQ(Campo(tx2, "XPROD_I04"), "NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");
  EXPECT_TRUE(Tem(tx2, "XPROD_I04=Linguiça toscana"));
  EXPECT_EQ(Campo(tx2, "VNF_W16"), "45.00");
  EXPECT_EQ(Campo(tx2, "VICMS_W04"), "4.80");
  EXPECT_EQ(Campo(tx2, "NCM_I05"), "02013000");
  // The cash receipt with the change given back.
  EXPECT_EQ(std::count(tx2.begin(), tx2.end(), "INCLUIRPARTE=YA"), 1);
  EXPECT_EQ(Campo(tx2, "TPAG_YA02"), "01");
  EXPECT_EQ(Campo(tx2, "VPAG_YA03"), "50.00");
  EXPECT_EQ(Campo(tx2, "VTROCO_YA09"), "5.00");
  EXPECT_EQ(Campo(tx2, "TBAND_YA06"), "(ausente)");
  // The point of sale prints the PDF itself: no printer line; no e-mail.
  EXPECT_EQ(Campo(tx2, "Impressora"), "(ausente)");
  EXPECT_EQ(Campo(tx2, "EmailDestinatario"), "(ausente)");
}

// The coupon's own fields (outside its items and parts) go once each: the layout takes each of its
// identification, parties and totals once, the relieved ICMS and the poverty fund among them.
TEST_F(MontadorTX2NFCeTest, EachFieldOfTheCouponOutsideItsItemsAndPartsIsWrittenOnce) {
  for (const double cupom : {kCupomDinheiro, kCupomCartao}) {
    std::map<std::string, int> vezes;
    int profundidade = 0;
    for (const std::string& linha : Montar(cupom)) {
      if (linha == "INCLUIRITEM" || linha.rfind("INCLUIRPARTE=", 0) == 0) ++profundidade;
      else if (linha == "SALVARITEM" || linha.rfind("SALVARPARTE=", 0) == 0) --profundidade;
      else if (profundidade == 0 && linha.find('=') != std::string::npos) ++vezes[edoc::nomeCampoTX2(linha)];
    }
    EXPECT_EQ(vezes["VICMSDESON_W04A"], 1) << cupom;
    EXPECT_EQ(vezes["VFCP_W04H"], 1) << cupom;
    for (const auto& [campo, n] : vezes) EXPECT_EQ(n, 1) << campo << " of coupon " << cupom;
  }
}

TEST_F(MontadorTX2NFCeTest, TheCardCouponToTheIdentifiedConsumer) {
  const Linhas tx2 = Montar(kCupomCartao);
  EXPECT_EQ(Campo(tx2, "CPF_E03"), "12345678909");
  EXPECT_EQ(Campo(tx2, "CNPJ_E02"), "(ausente)");
  EXPECT_EQ(Campo(tx2, "XNOME_E04"), "NFC-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");
  EXPECT_EQ(Campo(tx2, "XLGR_E06"), "Rua Siqueira Campos");
  EXPECT_EQ(Campo(tx2, "XMUN_E11"), "Birigui");
  EXPECT_EQ(Campo(tx2, "UF_E12"), "SP");
  EXPECT_EQ(Campo(tx2, "FONE_E16"), "18996541234");
  EXPECT_EQ(Campo(tx2, "INDIEDEST_E16A"), "9");
  EXPECT_EQ(Campo(tx2, "IE_E17"), "(ausente)");
  // The card receipt of the terminal: integrated, its brand, authorisation and card operator.
  EXPECT_EQ(Campo(tx2, "TPAG_YA02"), "03");
  EXPECT_EQ(Campo(tx2, "TPINTEGRA_YA04A"), "1");
  EXPECT_EQ(Campo(tx2, "TBAND_YA06"), "01");
  EXPECT_EQ(Campo(tx2, "CAUT_YA07"), "123456");
  EXPECT_EQ(Campo(tx2, "CNPJ_YA05"), "01425787000104");
  EXPECT_EQ(Campo(tx2, "VTROCO_YA09"), "(ausente)");
  // The consumer's e-mail, before "SALVAR".
  const Linhas email = {"EmailDestinatario=maria.souza@korva.example", "Assunto= Você recebeu uma NFC-e!",
                        "Texto=Segue em anexo o XML e o PDF da NFC-e", "AnexaPDF=1", "SALVAR"};
  EXPECT_TRUE(std::equal(email.begin(), email.end(), tx2.end() - 5));
}

TEST_F(MontadorTX2NFCeTest, TheCouponAsNFeNamesItsRecipientAsAnNFe) {
  const Linhas tx2 = Montar(kCupomCartao, edoc::TTipoEnvioNFCe::TeNFE);
  EXPECT_EQ(Campo(tx2, "ID_A03"), "NFE" + Chave(kCupomCartao));
  EXPECT_EQ(Campo(tx2, "XNOME_E04"), "NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");
  EXPECT_EQ(Campo(tx2, "TPIMP_B21"), "1");
  EXPECT_EQ(Campo(tx2, "INDIEDEST_E16A"), "9");
  EXPECT_TRUE(Tem(tx2, "Assunto= Você recebeu uma NF-e!"));
  EXPECT_TRUE(Tem(tx2, "Texto=Segue em anexo o XML e o PDF da NF-e"));
  // Layout 4.00: the NF-e from a coupon carries its receipts too.
  EXPECT_TRUE(Tem(tx2, "INCLUIRPARTE=YA"));
}

TEST_F(MontadorTX2NFCeTest, ACouponWithoutReceiptsWritesNoPaymentPart) {
  Execute("DELETE FROM korva_pdv.cupom_recebimento WHERE id_cupom = 1001");
  const Linhas tx2 = Montar(kCupomDinheiro);
  EXPECT_FALSE(Tem(tx2, "INCLUIRPARTE=YA"));
  EXPECT_EQ(tx2.back(), "SALVAR");
}

TEST_F(MontadorTX2NFCeTest, TheIntermediaryOfAMarketplaceSaleWithoutItsCnpj) {
  Vigencia2020006("01/06/2021");
  Execute("UPDATE korva_pdv.categoria_pedido SET utiliza_intermediador = 1, identificacao_perfil = 'loja-korva'");
  const Linhas tx2 = Montar(kCupomDinheiro);
  EXPECT_EQ(Campo(tx2, "INDINTERMED_B25C"), "1");
  const Linhas yb = {"INCLUIRPARTE=YB", "IDCADINTTRAN_YB03=loja-korva", "SALVARPARTE=YB"};
  EXPECT_NE(std::search(tx2.begin(), tx2.end(), yb.begin(), yb.end()), tx2.end());
}

TEST_F(MontadorTX2NFCeTest, BeforeTheIntermediaryNoteTheIndicatorLeavesTheCoupon) {
  Vigencia2020006("01/01/2099");
  Execute("UPDATE korva_pdv.categoria_pedido SET utiliza_intermediador = 1");
  const Linhas tx2 = Montar(kCupomDinheiro);
  EXPECT_EQ(Campo(tx2, "INDINTERMED_B25C"), "(ausente)");
  EXPECT_FALSE(Tem(tx2, "INCLUIRPARTE=YB"));
}

TEST_F(MontadorTX2NFCeTest, NewPaymentCodesBeforeTheirNoteStopTheCouponWithARedLine) {
  Vigencia2020006("01/01/2099");
  Execute("UPDATE korva_pdv.forma_pagamento SET codigo_forma_pgto_sefaz = '17' WHERE id_forma_pagamento = 1");
  EXPECT_THROW(Montar(kCupomDinheiro), EAbort);
  ASSERT_EQ(form_->RichProgresso->Lines.Count(), 1);
  EXPECT_EQ(form_->RichProgresso->Lines[0],
            "Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia "
            "01/01/2099 00:00:00 para o ambiente de Homologação.");
  EXPECT_EQ(form_->RichProgresso->ParagraphAttributes(0).Color, clRed);
}

TEST_F(MontadorTX2NFCeTest, APointOfSaleThatHasTheServicePrintNamesItsPrinter) {
  Execute("UPDATE korva_pdv.pdv SET forma_impressao = 'E' WHERE sequencial_pdv = 1");
  form_->setarParametrosEDocNFCe(1, edoc::TTipoConexao::tcDBE, 1, edoc::TOrigemEnvio_Log::oePDV);
  const Linhas tx2 = Montar(kCupomDinheiro);
  EXPECT_EQ(*(tx2.end() - 2), "Impressora=Caixa 1");
}

TEST_F(MontadorTX2NFCeTest, TheLayout310WritesTheChangeAfterTheCoupon) {
  Execute("UPDATE korva_pdv.parametros SET versao_xml = '3.10'");
  form_->setarParametrosEDocNFCe(1, edoc::TTipoConexao::tcDBE, 1, edoc::TOrigemEnvio_Log::oePDV);
  const Linhas tx2 = Montar(kCupomDinheiro);
  EXPECT_EQ(tx2.back(), "VALORTROCO=5.00");
  EXPECT_EQ(*(tx2.end() - 2), "SALVAR");
  EXPECT_EQ(Campo(tx2, "INDPAG_B05"), "0");
}

}  // namespace
}  // namespace korva::test
