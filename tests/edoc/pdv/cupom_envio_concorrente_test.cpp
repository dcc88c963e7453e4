// Two points of sale sending the same coupon at once: the other one takes the coupon for sending
// after this one read it in typing; this one sends nothing and writes on its tape why.
#include "pdv_fixture.h"
#include "platform/sql/sqlite_handle.h"
#include "services/edoc/sat_service.h"
#include "support/other_clerk.h"
#include "support/sql_meeting_point.h"

namespace korva::test {
namespace {

using edoc::TTipoEnvioNFCe;

class CupomEnvioConcorrenteTest : public PdvFixture {
 protected:
  CupomEnvioConcorrenteTest() : other_(dir_.File("pdv.db")) {
    Execute("UPDATE korva_pdv.pdv SET sat_porta = '" + std::to_string(sat_.Port()) + "' WHERE sequencial_pdv = 2");
  }
  // The other point of sale takes the coupon, just before `trecho` begins on this one's session.
  std::unique_ptr<SqlMeetingPoint> OutroToma(double id, const std::string& trecho) {
    return std::make_unique<SqlMeetingPoint>(sql::SqliteHandle(database_->Handle()), trecho, [this, id] {
      other_.Execute("UPDATE korva_pdv.cupom SET situacao = 'P' WHERE id_cupom = " +
                     std::to_string(static_cast<long long>(id)));
    });
  }

  OtherClerk other_;
  services::SatService sat_;
};

TEST_F(CupomEnvioConcorrenteTest, AnNfceTheOtherPointOfSaleTookMeanwhileIsNotSentAgain) {
  // As this one stamps the coupon's emission date, after reading the coupon and before its send.
  auto encontro = OutroToma(kCupomDinheiro, "SET \"DATA_EMISSAO\"");
  edoc::TFormaEmissao normal;
  normal.codigo = 1;
  normal.descricao = "Normal";
  EXPECT_FALSE(form_->EnviarNFCe(kCupomDinheiro, fita_, normal, TTipoEnvioNFCe::teNFCE));

  ASSERT_TRUE(encontro->Met());
  for (const services::Lote& lote : service_.Lotes()) EXPECT_NE(lote.kind, "nfce");
  EXPECT_EQ(Situacao(kCupomDinheiro), "P");
  EXPECT_EQ(CorNaFita("A(s) NFCe 101 já foi(ram) enviada(s) por outro usuário"), clRed);
}

TEST_F(CupomEnvioConcorrenteTest, ACfeTheOtherPointOfSaleTookMeanwhileIsNotSentToTheSatAgain) {
  auto encontro = OutroToma(kCupomSAT, "SET \"SITUACAO\" = 'P'");
  edoc::TRetornoManager retorno;
  form_->EnviarCFeSAT(fita_, edoc::TFormaEmissao{}, retorno, TTipoEnvioNFCe::TeCFE, kCupomSAT);

  ASSERT_TRUE(encontro->Met());
  EXPECT_TRUE(sat_.Envios().empty());
  EXPECT_EQ(Situacao(kCupomSAT), "P");
  EXPECT_NE(retorno.descricaoRetorno.find("O(s) CFe 201 já foi(ram) enviado(s) por outro usuário"), std::string::npos)
      << retorno.descricaoRetorno;
  EXPECT_EQ(CorNaFita("O(s) CFe 201 já foi(ram) enviado(s) por outro usuário"), clRed);
}

// A send that failed gives the coupon back to typing only while it is still in the processing it
// put it in: the other point of sale's re-send, which had it issued meanwhile, is not undone.
TEST_F(CupomEnvioConcorrenteTest, AFailedSendDoesNotGiveBackACouponTheOtherPointOfSaleIssuedMeanwhile) {
  sat_.Stop();
  SqlMeetingPoint encontro(sql::SqliteHandle(database_->Handle()), "SET \"SITUACAO\" = 'D'", [this] {
    other_.Execute("UPDATE korva_pdv.cupom SET situacao = 'A' WHERE id_cupom = " +
                   std::to_string(static_cast<long long>(kCupomSAT)));
  });
  edoc::TRetornoManager retorno;
  form_->EnviarCFeSAT(fita_, edoc::TFormaEmissao{}, retorno, TTipoEnvioNFCe::TeCFE, kCupomSAT);

  ASSERT_TRUE(encontro.Met());
  EXPECT_EQ(Situacao(kCupomSAT), "A");
  EXPECT_FALSE(FitaContem("voltou para Digitação"));
}

}  // namespace
}  // namespace korva::test
