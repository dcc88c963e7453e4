// The emission modes of the document service asked for by a point of sale, and the emission type
// of the company's points of sale with its log.
#include "pdv_fixture.h"
#include "platform/base/exceptions.h"

namespace korva::test {
namespace {

class PdvModosTest : public PdvFixture {};

// Code 1 goes out as it is, 5 becomes FSDA and 9 becomes 10. Code 7 has no word, yet a request is
// still made, with an empty mode, so four codes give four entries.
TEST_F(PdvModosTest, TheNFCeModeCodesAsTheServiceNamesThem) {
  for (const char* codigo : {"1", "5", "9", "7"}) form_->SetarModoManagerNFCe(codigo);
  EXPECT_EQ(service_.ModosPedidos(), (std::vector<std::string>{"1", "FSDA", "10", ""}));
  // The NFC-e status reads the mode the service is in.
  form_->SetarModoManagerNFCe("5");
  // The request just above left the service in FSDA, which the status reads as 1.
  EXPECT_EQ(form_->ConsultarStatusNFCe(nullptr).Modo, 1);
}

TEST_F(PdvModosTest, TheNFeModeThroughThePointOfSale) {
  // Each dialog is scripted before the call that raises it. The contingency text ends in a
  // carriage return and the Normal one does not.
  driver_.ExpectMessage("Modo de Emissão alterado com sucesso para Contingência FS-DA\r", mrOk);
  form_->AlterarModoNFeParametros("FS-DA");
  driver_.ExpectMessage("Modo de Emissão alterado com sucesso para Normal", mrOk);
  form_->AlterarModoNFeParametros("Normal");
  // An empty mode makes no request and raises no dialog, so the list below stays at two entries.
  form_->AlterarModoNFeParametros("");
  EXPECT_EQ(service_.ModosPedidos(), (std::vector<std::string>{"FSDA", "Normal"}));
  EXPECT_EQ(service_.Modo("nfe"), "Normal");
}

TEST_F(PdvModosTest, AServiceThatCannotBeReachedTellsTheModeWasNotChanged) {
  service_.Stop();
  // Changing the mode reports the failure in a dialog and returns, whereas the check that the
  // manager is active throws. Callers of the two have to handle a stopped service differently.
  driver_.ExpectMessageContaining("Problemas ao alterar Modo!", mrOk);
  form_->SetarModoManagerNFCe("9");
  EXPECT_THROW(form_->verificarManagerAtivoNFCe(), Exception);
}

TEST_F(PdvModosTest, TheParametersStatusReadsEveryModeWord) {
  // SVCAN and EPEC both read as 4, so the number alone does not tell which of the two words the
  // service answered.
  const std::vector<std::pair<const char*, int>> casos = {
      {"Normal", 0}, {"FSDA", 1}, {"DPEC", 2}, {"SCAN", 3}, {"SVCAN", 4}, {"EPEC", 4}, {"SVCRS", 5}};
  for (const auto& [palavra, modo] : casos) {
    service_.SetModo(palavra);
    // The status comes back as raw text first and is turned into a mode by a second call, so both
    // steps run for each word.
    const std::string retorno = form_->ConsultarStatusNFeParametros();
    EXPECT_EQ(form_->ValidarStatusNFeParametros(retorno).Modo, modo) << palavra;
  }
  // The service answers its configuration and whether it is there.
  EXPECT_EQ(form_->ConsultaFormaEmissaoNFCE(), "NumeroAutomatico=0\r\n");
  EXPECT_TRUE(form_->verificarManagerAtivoNFCe());
}

TEST_F(PdvModosTest, AModeChangeOfAPointOfSaleIsLoggedForEveryOnlinePointOfSale) {
  // The two added rows separate two filters. Caixa 3 is online but inactive, and Caixa 4 is active
  // but offline: the emission type reaches the active ones, the log just those that are also
  // online.
  Execute("INSERT INTO korva_pdv.pdv (sequencial_pdv, codigo_empresa, descricao, ativo, modo_integracao) "
          "VALUES (3, 1, 'Caixa 3 (desligado)', 0, 'ONLINE')");
  Execute("INSERT INTO korva_pdv.pdv (sequencial_pdv, codigo_empresa, descricao, ativo, modo_integracao) "
          "VALUES (4, 1, 'Caixa 4 (offline)', 1, 'OFFLINE')");
  const TDateTime desde = EncodeDateTime(2026, 12, 19, 10, 30, 0);
  form_->AtualizarTipoEmissaoPDVs("9", edoc::TTipoConexao::tcDBE, 1, "Queda da internet do estabelecimento", desde);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_pdv.pdv WHERE tipo_emissao = '9' AND contingencia_motivo = "
                   "'Queda da internet do estabelecimento' AND TO_CHAR(contingencia_data, 'DD/MM/YYYY HH24:MI') = "
                   "'19/12/2026 10:30'")
                .AsInteger(),
            3);  // the active ones: 1, 2 and 4
  // No date is passed here, yet the log row shows 10:30, the time stored by the update above. Of
  // the numbers, 9 lands in tipo_emissao and 7 in id_usuario.
  form_->InserirLogTipoEmissao(1, 9, 7, 1, "Queda da internet do estabelecimento", "CAIXA1", "OFFLINE",
                               edoc::TTipoConexao::tcDBE);
  data::Query log;
  log.SQL.SetText(
      "SELECT sequencial_pdv, motivo, tipo_emissao, usuario, id_usuario, contingencia_forma, TO_CHAR(data, 'HH24:MI') "
      "hora FROM korva_pdv.pdv_log_tipo_emissao ORDER BY sequencial_pdv");
  log.Open();
  ASSERT_EQ(log.RecordCount(), 2);  // the online ones
  EXPECT_EQ(log.FieldByName("motivo").AsString(), "Queda da internet do estabelecimento");
  EXPECT_EQ(log.FieldByName("hora").AsString(), "10:30");
  EXPECT_EQ(log.FieldByName("usuario").AsString() + "/" + log.FieldByName("id_usuario").AsString() + "/" +
                log.FieldByName("contingencia_forma").AsString() + "/" + log.FieldByName("tipo_emissao").AsString(),
            "CAIXA1/7/OFFLINE/9");
  // The first row, point of sale 1, holds the bare reason. The row of point of sale 2 gets a
  // prefix that names 1 as the one that made the change.
  log.Next();
  EXPECT_EQ(log.FieldByName("sequencial_pdv").AsInteger(), 2);
  EXPECT_EQ(log.FieldByName("motivo").AsString(),
            "Tipo Emissão Alterado pelo PDV:  1 Motivo: Queda da internet do estabelecimento");
  // Back to normal: the contingency date is cleared.
  form_->AtualizarTipoEmissaoPDVs("1", edoc::TTipoConexao::tcBDE, 1, "", 0);
  // The date 0 has to end as NULL, not as a stored day. Caixa 3 has no date either, but inactive
  // points of sale are left alone, so the count is 3 and not 4.
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_pdv.pdv WHERE contingencia_data IS NULL AND tipo_emissao = '1'").AsInteger(), 3);
}

TEST_F(PdvModosTest, ALateIssueOrAStandByLetsTheOfflineResolveGo) {
  // Sets the flag on all coupons, so that a 0 afterwards can only come from the calls below.
  Execute("UPDATE korva_pdv.cupom SET resolver_contingencia_offline = 1");
  form_->TratarRejeicaoManagerNFCe("Rejeição: Data-Hora de Emissao atrasada", kCupomDinheiro);
  form_->TratarRejeicaoManagerNFCe("EXCEPTION|EspdManNFCeStandByException|em espera", kCupomCartao);
  form_->TratarRejeicaoManagerNFCe("Rejeição: outra", kCupomSAT);
  // In coupon order 1001, 1002, 1003: the late issue and the stand-by clear the flag, and the
  // other rejection leaves it at 1.
  EXPECT_EQ(Scalar("SELECT LISTAGG(resolver_contingencia_offline, ',') WITHIN GROUP (ORDER BY id_cupom) "
                   "FROM korva_pdv.cupom")
                .AsString(),
            "0,0,1");
}

TEST_F(PdvModosTest, TheServerDateAndTheTemporaryFolder) {
  // A TDateTime counts days, so 1.0 / 24 allows one hour between the two clocks.
  EXPECT_NEAR(form_->fDataServidor(), Now(), 1.0 / 24);
  EXPECT_EQ(form_->GetNomeDiretorioTemp().back(), '/');
  EXPECT_EQ(form_->empresaCupom(kCupomDinheiro), 1);
  EXPECT_EQ(form_->categoriaCupom(kCupomDinheiro), 1);
  // There is no WHERE, so each existing category gets the number; the empty answer for 9 therefore
  // means that no such category was found.
  Execute("UPDATE korva_pdv.categoria_pedido SET cnpj_intermediador = '33444555000166'");
  EXPECT_EQ(form_->cnpjIntermediadorCategoriaPDV(1), "33444555000166");
  EXPECT_EQ(form_->cnpjIntermediadorCategoriaPDV(9), "");
}

}  // namespace
}  // namespace korva::test
