// The recipient's manifest as the authority answers it, on either engine: the layouts'
// justifications and zones, one concluding manifest per key, a repeated event, and the date and
// zone the caller gives (the company state's zone when it gives none, as the inbound invoice's
// close confirms its key).
#include <gtest/gtest.h>

#include <optional>

#include "server/database_setup.h"
#include "support/postgres_database.h"
#include "support/schema_database.h"
#include "support/temp_dir.h"

namespace korva::server {
namespace {

enum class Motor { SQLite, PostgreSQL };

const std::string kNFe = "35261211222333000181550010000012341000012345";
const std::string kCTe = "35261211222333000181570010000004321000004321";

class PkgMdeManifestoTest : public testing::TestWithParam<Motor> {
 protected:
  void SetUp() override {
    std::string endereco = dir_.File("demo.db");
    if (GetParam() == Motor::PostgreSQL) {
      if (!test::PostgresServer()) GTEST_SKIP() << "KORVA_POSTGRES names no PostgreSQL server";
      servidor_.emplace(/*withDialect=*/false);
      endereco = servidor_->Address();
      CreateDatabase(endereco, true);
    } else {
      test::CreateSchemaDatabase(endereco, true);
    }
    connection_ = OpenDatabase(endereco);
    for (const auto& [id, chave, especie] : {std::tuple{9001, kNFe, "NFE"}, std::tuple{9002, kCTe, "CTE"}})
      connection_->Execute("INSERT INTO korva_fis.mde_consultaretorno (id_mdeconsultaretorno, codigo_empresa, chave, "
                           "situacao_nfe, tipo_consulta, dhemi, cienciaoperacao_confirmada) VALUES (" +
                           std::to_string(id) + ", 1, '" + chave + "', 'AUTORIZADA', '" + especie +
                           "', SYSDATE - 2, 'N')");
  }
  // The answer the package recorded for the event.
  std::string Manifesta(const std::string& evento, const std::string& especie, const std::string& chave,
                        const std::string& justificativa, const std::string& data = "SYSDATE",
                        const std::string& fuso = "'-03:00'") {
    connection_->Execute("BEGIN korva_fis.pkg_mde.manifesto_mde_individual('" + evento + "', '" + especie + "', '" +
                         chave + "', 1, '" + justificativa + "', " + data + ", " + fuso + "); END;");
    auto ultimo = connection_->Prepare(
        "SELECT webservice_retorno FROM korva_nfe.historico_manifesto WHERE id_historico_manifesto = "
        "(SELECT MAX(id_historico_manifesto) FROM korva_nfe.historico_manifesto)");
    return ultimo->Step() ? ultimo->Value(0).AsString() : "";
  }
  // "situation|status" of an answer.
  static std::string Situacao(const std::string& retorno) {
    const size_t primeiro = retorno.find('|');
    const size_t terceiro = retorno.find('|', retorno.find('|', primeiro + 1) + 1);
    return retorno.substr(primeiro + 1, terceiro - primeiro - 1);
  }

  test::TempDir dir_;
  std::optional<test::PostgresDatabase> servidor_;
  std::unique_ptr<sql::Connection> connection_;
};

TEST_P(PkgMdeManifestoTest, TheAuthoritysRulesOfTheManifests) {
  struct Caso {
    const char* nome;
    std::string evento, especie, chave, justificativa, data, fuso;
    const char* situacao;
  };
  const std::string agora = "SYSDATE", zona = "'-03:00'";
  const std::vector<Caso> casos = {
      {"operação não realizada de 256 caracteres", "4", "NFE", kNFe, std::string(256, 'j'), agora, zona, "REJEITADA|215"},
      {"fuso fora do leiaute", "2", "NFE", kNFe, "", agora, "'-3'", "REJEITADA|215"},
      {"desconhecimento com 3 caracteres", "3", "NFE", kNFe, "abc", agora, zona, "REJEITADA|215"},
      {"antes da emissão", "2", "NFE", kNFe, "", "SYSDATE - 3", zona, "REJEITADA|577"},
      {"desconhecimento sem justificativa", "3", "NFE", kNFe, "", agora, zona, "AUTORIZADA|135"},
      {"ciência após o desconhecimento", "2", "NFE", kNFe, "", agora, zona, "REJEITADA|655"},
      {"confirmação após o desconhecimento", "1", "NFE", kNFe, "", agora, zona, "REJEITADA|655"},
      {"desconhecimento outra vez", "3", "NFE", kNFe, "", agora, zona, "REJEITADA|573"},
      {"desacordo sem justificativa", "1", "CTE", kCTe, "", agora, zona, "REJEITADA|215"},
      {"desacordo", "1", "CTE", kCTe, "Valor do frete cobrado a maior", agora, zona, "AUTORIZADA|135"},
      {"desacordo outra vez", "1", "CTE", kCTe, "Valor do frete cobrado a maior", agora, zona, "REJEITADA|573"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const std::string retorno = Manifesta(caso.evento, caso.especie, caso.chave, caso.justificativa, caso.data, caso.fuso);
    EXPECT_EQ(Situacao(retorno), caso.situacao) << retorno;
  }
  // Only the registered events mark their documents' manifestation.
  auto marcadas = connection_->Prepare(
      "SELECT COUNT(*) FROM korva_fis.mde_consultaretorno WHERE cienciaoperacao_confirmada = 'S'");
  ASSERT_TRUE(marcadas->Step());
  EXPECT_EQ(marcadas->Value(0).AsInteger(), 2);
}

// The inbound invoice's close confirms its key without a date or zone: the event is dated now,
// in the zone of the company's state.
TEST_P(PkgMdeManifestoTest, WithoutADateOrZoneTheEventIsDatedNowInTheCompanysZone) {
  connection_->Execute("BEGIN korva_fis.pkg_mde.manifesto_mde_individual('1', 'NFE', '" + kNFe + "', 1, ''); END;");
  auto registro = connection_->Prepare("SELECT webservice_retorno, data_evento FROM korva_nfe.historico_manifesto");
  ASSERT_TRUE(registro->Step());
  const std::string retorno = registro->Value(0).AsString();
  EXPECT_EQ(Situacao(retorno), "AUTORIZADA|135") << retorno;
  EXPECT_EQ(retorno.substr(retorno.size() - 6), "-03:00") << retorno;
  EXPECT_FALSE(registro->Value(1).IsNullOrEmpty());
}

INSTANTIATE_TEST_SUITE_P(Motores, PkgMdeManifestoTest, testing::Values(Motor::SQLite, Motor::PostgreSQL),
                         [](const testing::TestParamInfo<Motor>& info) {
                           return info.param == Motor::SQLite ? std::string("SQLite") : std::string("PostgreSQL");
                         });

}  // namespace
}  // namespace korva::server
