// The moments the documents carry (the NF-e's dhEmi, the MDF-e's dhEmi and its events' time, the
// CT-e's and the NFC-e's dhEmi) are the moments the database wrote, in the issuer's zone with its
// offset, whatever zone the machine's clock runs in, on either engine: each is checked against
// the real clock around the run that wrote it.
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "edoc/mdfe/mdfe_queries.h"
#include "edoc/tx2/mdfe_tags_sql.h"
#include "server/database_setup.h"
#include "support/host_database.h"
#include "support/postgres_database.h"
#include "support/process_time_zone.h"
#include "support/schema_database.h"
#include "support/temp_dir.h"

namespace korva::edoc {
namespace {

using test::HostEngine;

// The moment an ISO 8601 date-time with offset names, as seconds since the epoch; nullopt for a
// text of another form.
std::optional<std::time_t> Instante(const std::string& texto) {
  std::tm partes{};
  char sinal = 0;
  int horasFuso = 0, minutosFuso = 0;
  if (texto.size() != 25 ||
      std::sscanf(texto.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c%2d:%2d", &partes.tm_year, &partes.tm_mon, &partes.tm_mday,
                  &partes.tm_hour, &partes.tm_min, &partes.tm_sec, &sinal, &horasFuso, &minutosFuso) != 9 ||
      (sinal != '-' && sinal != '+'))
    return std::nullopt;
  partes.tm_year -= 1900;
  partes.tm_mon -= 1;
  const int fuso = (sinal == '-' ? -1 : 1) * (horasFuso * 3600 + minutosFuso * 60);
  return timegm(&partes) - fuso;
}

class DataHoraDocumentosTest : public testing::TestWithParam<HostEngine> {
 protected:
  void SetUp() override {
    if (GetParam() == HostEngine::PostgreSQL) {
      if (!test::PostgresServer()) GTEST_SKIP() << "KORVA_POSTGRES names no PostgreSQL server";
      servidor_.emplace(/*withDialect=*/false);
      endereco_ = servidor_->Address();
      server::CreateDatabase(endereco_, true);
    } else {
      endereco_ = dir_.File("demo.db");
      test::CreateSchemaDatabase(endereco_, true);
    }
    connection_ = server::OpenDatabase(endereco_);
  }

  std::string Valor(const std::string& sql, const std::vector<std::pair<std::string, Variant>>& params = {}) {
    auto statement = connection_->Prepare(sql);
    for (const auto& [nome, valor] : params) statement->Bind(nome, valor);
    return statement->Step() && !statement->Value(0).IsNull() ? statement->Value(0).AsString() : "(nada)";
  }

  // The moment `texto` names lies in [antes, depois] and is written in São Paulo's offset.
  static void ConfereMomento(const std::string& oque, const std::string& texto, std::time_t antes, std::time_t depois) {
    const std::optional<std::time_t> instante = Instante(texto);
    ASSERT_TRUE(instante.has_value()) << oque << ": " << texto;
    EXPECT_EQ(texto.substr(19), "-03:00") << oque << ": " << texto;
    EXPECT_GE(*instante, antes - 1) << oque << ": " << texto << " is before the run that wrote it";
    EXPECT_LE(*instante, depois + 1) << oque << ": " << texto << " is after the run that wrote it";
  }

  test::TempDir dir_;
  std::optional<test::PostgresDatabase> servidor_;
  std::string endereco_;
  std::unique_ptr<sql::Connection> connection_;
};

TEST_P(DataHoraDocumentosTest, EachDocumentIsDatedAtTheMomentItWasWrittenInTheIssuersZone) {
  // The demo's two load lists, each invoiced with the machine's clock in another zone (on
  // PostgreSQL the zone is the client's: the server keeps its own).
  const struct {
    int romaneio;
    const char* zona;
  } casos[] = {{1, "UTC"}, {2, "America/Sao_Paulo"}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.zona);
    test::ProcessTimeZone zona(caso.zona);
    const Variant romaneio(caso.romaneio);
    const std::time_t antes = std::time(nullptr);
    connection_->Execute("BEGIN KORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(:r); "
                         "KORVA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO(:r, 'F'); END;",
                         {{"R", romaneio}});
    connection_->Execute("UPDATE korva_fis.cte SET data_emissao = SYSDATE");
    const std::time_t depois = std::time(nullptr);

    ConfereMomento("NF-e dhEmi",
                   Valor("SELECT MIN(v.dhemi) FROM korva_nfe.vw_nfe2 v, korva_mat.nota_saida ns "
                         "WHERE v.id_nota = ns.id_nota_fiscal AND ns.sequencial_romaneio = :r",
                         {{"R", romaneio}}),
                   antes, depois);
    const std::string mdfe =
        Valor("SELECT id_mdfe FROM korva_fis.mdfe WHERE sequencial_romaneio = :r", {{"R", romaneio}});
    ConfereMomento("MDF-e dhEmi",
                   [&] {
                     auto cabecalho = connection_->Prepare(sql_tx2::kTagsMDFe);
                     cabecalho->Bind("ID_MDFE", Variant(mdfe));
                     cabecalho->Bind("HASHCSRT", Variant::Null());
                     if (!cabecalho->Step()) return std::string("(nada)");
                     for (size_t i = 0; i < cabecalho->ColumnCount(); ++i)
                       if (cabecalho->Column(i).name == "DHEMI_14") return cabecalho->Value(i).AsString();
                     return std::string("(sem DHEMI_14)");
                   }(),
                   antes, depois);
    const std::time_t antesEvento = std::time(nullptr);
    ConfereMomento("MDF-e event",
                   Valor("SELECT data_hora_evento FROM (" + std::string(sql_mdfe::kSqlCancelamentoMDFe) + ")",
                         {{"ID_MDFE", Variant(mdfe)}}),
                   antesEvento, std::time(nullptr));
    ConfereMomento("CT-e dhEmi", Valor("SELECT MIN(dhemi) FROM korva_fis.v_cte"), antes, depois);
    const std::time_t antesCupom = std::time(nullptr);
    ConfereMomento("NFC-e dhEmi", Valor("SELECT korva_pdv.FORMAT_DATE_NFCE(SYSDATE, 'SP') FROM dual"), antesCupom,
                   std::time(nullptr));
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, DataHoraDocumentosTest, testing::Values(HostEngine::SQLite, HostEngine::PostgreSQL),
                         test::HostEngineName);

}  // namespace
}  // namespace korva::edoc
