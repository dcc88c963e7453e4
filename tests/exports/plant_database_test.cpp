// The daily screens on a plant-sized database: the demo with a tenth of three years of a plant's
// work behind it (server/history/plant_history.h, what korva-host init --grande writes in full),
// against the demo itself and against the demo with half those years behind it, at the same pace
// of work a day. The history is the plant's past, dated before today and keyed past the demo's
// keys, with the last weeks' receivables and payables open; a clerk's daily actions
// (support/daily_actions.h) played on each through the shipped libfaturel.so show what the
// database holds, and make the database do work that grows with what a screen shows, never with
// the years behind it: a screen that shows what the demo shows does at most three times the
// demo's work, and every screen does on three years hardly more than on a year and a half. A
// statement that reads a whole table of the history (a filter no index serves, a search that
// reads every receivable, a grouping of every relation before the join, a value computed per
// row of the history) does twice as much on twice the years. The time each takes on the
// full-size database is bench/bench_large_database's.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "server/database_setup.h"
#include "server/history/plant_history.h"
#include "services/boleto/boleto_registration_service.h"
#include "services/edoc/document_service.h"
#include "support/daily_actions.h"
#include "support/library_run.h"
#include "support/schema_database.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

namespace korva {
namespace {

constexpr double kEscala = 0.1;

// Half the years at the same pace: half the load lists and inbound notes over half the days.
server::PlantHistorySize MetadeDosAnos() {
  server::PlantHistorySize tamanho = server::PlantHistorySize::Scaled(kEscala);
  tamanho.loadLists /= 2;
  tamanho.inboundNotes /= 2;
  tamanho.days = (tamanho.days + 1) / 2;
  return tamanho;
}

class PlantDatabaseTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    pasta_ = std::make_unique<test::TempDir>();
    documentos_ = std::make_unique<services::DocumentService>();
    boletos_ = std::make_unique<services::BoletoRegistrationService>();
  }
  static void TearDownTestSuite() {
    boletos_.reset();
    documentos_.reset();
    pasta_.reset();
  }

  static std::string Demo() { return Banco("demo.db", std::nullopt); }
  static std::string Grande() { return Banco("grande.db", server::PlantHistorySize::Scaled(kEscala)); }
  static std::string Metade() { return Banco("metade.db", MetadeDosAnos()); }

  // The demo's database with `historia` behind it, made the first time a test asks for it.
  static std::string Banco(const std::string& nome, const std::optional<server::PlantHistorySize>& historia) {
    const std::string banco = pasta_->File(nome);
    if (std::filesystem::exists(banco)) return banco;
    test::CreateSchemaDatabase(banco, true);
    auto connection = server::OpenDatabase(banco);
    connection->Execute(test::PointAtServices(documentos_->Port(), boletos_->Port()));
    if (historia) server::AddPlantHistory(*connection, *historia);
    return banco;
  }

  static int64_t Conta(const std::string& sql) {
    auto connection = server::OpenDatabase(Grande());
    auto statement = connection->Prepare(sql);
    return statement->Step() ? statement->Value(0).AsInt64() : -1;
  }

  // Every daily action played on a copy of `banco`, in order; the SQL work of each by name.
  static std::map<std::string, long long> Joga(const std::string& banco) {
    const std::string copia = pasta_->File("copia.db");
    std::filesystem::copy_file(banco, copia, std::filesystem::copy_options::overwrite_existing);
    auto connection = server::OpenDatabase(copia);
    const auto valor = [&](const std::string& sql) {
      auto statement = connection->Prepare(sql);
      return statement->Step() ? statement->Value(0).AsString() : std::string();
    };
    std::map<std::string, long long> trabalho;
    for (const test::DailyAction& acao : test::DailyActions()) {
      std::vector<long long> notas;
      if (acao.notes) {
        std::stringstream lista(acao.notes(valor));
        for (std::string nota; std::getline(lista, nota, ',');) notas.push_back(std::stoll(nota));
      }
      const test::LibraryRun run = test::PlayScreen(copia, test::LibraryOf(acao), acao.entry, acao.script(valor),
                                                    pasta_->File("saida"), notas);
      std::string transcript;
      for (const std::string& linha : run.transcript) transcript += linha + "\n";
      EXPECT_EQ(run.failure, "") << acao.name << " on " << banco << "\n" << transcript;
      trabalho[acao.name] = run.sqlSteps;
    }
    return trabalho;
  }

  static inline std::unique_ptr<test::TempDir> pasta_;
  static inline std::unique_ptr<services::DocumentService> documentos_;
  static inline std::unique_ptr<services::BoletoRegistrationService> boletos_;
};

TEST_F(PlantDatabaseTest, TheHistoryIsAPlantsThreeYearsBeforeToday) {
  const server::PlantHistorySize tamanho = server::PlantHistorySize::Scaled(kEscala);
  const int64_t romaneios = tamanho.loadLists, pedidos = 2 * romaneios, notas = 2 * pedidos;
  const std::map<std::string, int64_t> linhas = {
      {"korva_ven.romaneio WHERE sequencial_romaneio >= 10000000", romaneios},
      {"korva_ven.pedido WHERE sequencial_pedido >= 10000000 AND situacao = 'F'", pedidos},
      {"korva_ven.item_pedido WHERE sequencial_pedido >= 10000000", 3 * pedidos},
      {"korva_mat.nota_saida WHERE sequencial_nota_saida >= 10000000 AND situacao = 'I' AND origem = 'A'", pedidos},
      {"korva_mat.nota_saida WHERE sequencial_nota_saida >= 10000000 AND origem = 'M' AND sequencial_pedido IS NULL",
       pedidos},
      {"korva_nfe.nota_fiscal WHERE id_nota_fiscal >= 10000000 AND situacao = 'A' AND LENGTH(chave_acesso) = 44", notas},
      {"korva_nfe.item_nota WHERE id_nota_fiscal >= 10000000", 3 * notas},
      {"korva_ven.item_saida_produto WHERE sequencial_nota_saida >= 10000000", 3 * pedidos},
      // Settled on the due day when it came before today, else open; so are the payables.
      {"korva_fin.titulo_receber WHERE sequencial_titulo_receber >= 10000000 AND ((data_baixa = data_vencimento "
       "AND data_vencimento < TRUNC(SYSDATE) AND valor_recebido = valor) OR (data_baixa IS NULL "
       "AND data_vencimento >= TRUNC(SYSDATE) AND valor_recebido = 0))",
       3 * pedidos},
      {"korva_fin.relacionamento_titulo_receber WHERE sequencial_titulo_receber >= 10000000", 3 * pedidos},
      {"korva_mat.nota_entrada WHERE sequencial_nota_entrada >= 10000000 AND situacao = 'F'", tamanho.inboundNotes},
      {"korva_mat.item_entrada WHERE sequencial_nota_entrada >= 10000000", tamanho.inboundNotes},
      {"korva_fin.titulo_pagar WHERE sequencial_nota_entrada >= 10000000 AND ((data_baixa = data_vencimento "
       "AND data_vencimento < TRUNC(SYSDATE) AND valor_pago = valor) OR (data_baixa IS NULL "
       "AND data_vencimento >= TRUNC(SYSDATE) AND valor_pago = 0))",
       3 * tamanho.inboundNotes},
      // Every note's ICMS line, on the note's total.
      {"korva_fis.tributacao_saida t, korva_mat.nota_saida n WHERE t.sequencial_nota_saida >= 10000000 "
       "AND n.sequencial_nota_saida = t.sequencial_nota_saida AND t.codigo_tipo_imposto = 1 "
       "AND t.base_calculo = n.valor_total",
       notas},
  };
  for (const auto& [de, quantas] : linhas) EXPECT_EQ(Conta("SELECT COUNT(*) FROM " + de), quantas) << de;

  // Nothing of the history dated today or later, and its first day three years back.
  for (const char* datadas :
       {"korva_ven.romaneio WHERE sequencial_romaneio >= 10000000 AND data",
        "korva_ven.pedido WHERE sequencial_pedido >= 10000000 AND data_emissao",
        "korva_mat.nota_saida WHERE sequencial_nota_saida >= 10000000 AND data_emissao",
        "korva_nfe.nota_fiscal WHERE id_nota_fiscal >= 10000000 AND data_autorizacao",
        "korva_fin.titulo_receber WHERE sequencial_titulo_receber >= 10000000 AND data_baixa",
        "korva_fin.titulo_receber WHERE sequencial_titulo_receber >= 10000000 AND data_emissao",
        "korva_mat.nota_entrada WHERE sequencial_nota_entrada >= 10000000 AND data_entrada",
        "korva_fin.titulo_pagar WHERE sequencial_nota_entrada >= 10000000 AND data_baixa",
        "korva_fin.titulo_pagar WHERE sequencial_nota_entrada >= 10000000 AND data_emissao"})
    EXPECT_EQ(Conta(std::string("SELECT COUNT(*) FROM ") + datadas + " >= TRUNC(SYSDATE)"), 0) << datadas;
  EXPECT_EQ(Conta("SELECT TRUNC(SYSDATE) - TRUNC(MIN(data)) FROM korva_ven.romaneio"), tamanho.days);
  // Open: the last eight weeks' receivables and the last six weeks' payables, a plant's hundreds.
  EXPECT_GT(Conta("SELECT COUNT(*) FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber >= 10000000 "
                  "AND data_baixa IS NULL"),
            300);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber >= 10000000 "
                  "AND data_baixa IS NULL AND data_emissao < TRUNC(SYSDATE) - 56"),
            0);
  EXPECT_GT(Conta("SELECT COUNT(*) FROM korva_fin.titulo_pagar WHERE sequencial_nota_entrada >= 10000000 "
                  "AND data_baixa IS NULL"),
            100);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM korva_fin.titulo_pagar WHERE sequencial_nota_entrada >= 10000000 "
                  "AND data_baixa IS NULL AND data_emissao < TRUNC(SYSDATE) - 42"),
            0);

  // The company's NF-e numbers up to now, each once, each note with its NF-e's number and key.
  EXPECT_EQ(Conta("SELECT COUNT(DISTINCT numero_documento) FROM korva_nfe.nota_fiscal WHERE codigo_empresa = 1"), notas);
  EXPECT_EQ(Conta("SELECT MAX(numero_documento) FROM korva_nfe.nota_fiscal WHERE codigo_empresa = 1"), notas);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM korva_mat.nota_saida n, korva_nfe.nota_fiscal f "
                  "WHERE n.sequencial_nota_saida >= 10000000 AND f.id_nota_fiscal = n.id_nota_fiscal "
                  "AND f.numero_documento = n.nota_saida "
                  "AND f.chave_acesso = n.chave_acesso_nfe AND n.valor_total = f.valor_total"),
            notas);
  // The demo's sequences hand out what they hand out on the demo.
  EXPECT_EQ(Conta("SELECT korva_mat.sq_nota_saida.NEXTVAL FROM dual"), 10000);
}

TEST_F(PlantDatabaseTest, EachDailyActionShowsWhatTheDemoShowsWithNoMoreThanThriceItsWork) {
  const std::map<std::string, long long> demo = Joga(Demo()), grande = Joga(Grande());
  for (const test::DailyAction& acao : test::DailyActions()) {
    EXPECT_GT(demo.at(acao.name), 0) << acao.name;
    // A screen that lists the plant's open titles or a year's orders shows more than the demo's.
    if (acao.listsOpenHistory) continue;
    EXPECT_LE(grande.at(acao.name), 3 * demo.at(acao.name))
        << acao.name << ": " << grande.at(acao.name) << " steps on the plant's database, " << demo.at(acao.name)
        << " on the demo's";
  }
}

// Three years and a year and a half at the same pace: the same open titles and the same year of
// orders, so the same work, but for the few more levels of an index a longer history has.
TEST_F(PlantDatabaseTest, EachDailyActionDoesTheWorkOfWhatItShowsNotOfTheYearsBehindIt) {
  const std::map<std::string, long long> tresAnos = Joga(Grande()), anoEMeio = Joga(Metade());
  for (const test::DailyAction& acao : test::DailyActions()) {
    EXPECT_LE(tresAnos.at(acao.name), anoEMeio.at(acao.name) * 5 / 4)
        << acao.name << ": " << tresAnos.at(acao.name) << " steps behind three years, " << anoEMeio.at(acao.name)
        << " behind a year and a half";
  }
}

}  // namespace
}  // namespace korva
