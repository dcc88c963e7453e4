// A filter criterion that the dialog's test lets through (it reads no row) but that fails on the
// rows themselves, on either engine (a database file, or a database of its own on the PostgreSQL
// server KORVA_POSTGRES names): the clerk reads "Erro no filtro!" with the reason in Portuguese,
// never the engine's text nor the statement, and the list shows again what it showed. A
// connection lost while the criterion is tested is told as lost, not as a wrong criterion.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "frame/bases/entry_grid2.h"
#include "frame/filters/filtro_global.h"
#include "platform/data/database.h"
#include "platform/sql/sql_error.h"
#include "support/engine_schema_database.h"
#include "support/postgres_database.h"
#include "support/scripted_driver_helpers.h"
#include "support/temp_dir.h"

namespace korva {
namespace {

constexpr const char* kInicial = "select codigo, nome from pessoa order by codigo";
constexpr const char* kErroNoFiltro = "Erro no filtro!\nVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\n";

class ListaPessoas : public TF_EntryGrid2 {
 public:
  explicit ListaPessoas(TComponent* owner) : TF_EntryGrid2(owner) {
    Caption = "Pessoas";
    query.Name = "Q_Pessoa";
    query.SQL.SetText(kInicial);
    MainTable = &query;
  }
  data::Query query;

  std::string Nomes() {
    std::string nomes;
    for (query.First(); !query.Eof(); query.Next()) nomes += (nomes.empty() ? "" : ",") + query.FieldByName("NOME").AsString();
    return nomes;
  }
};

enum class Motor { SQLite, PostgreSQL };

class FiltroLeituraTest : public testing::TestWithParam<Motor> {
 protected:
  void SetUp() override {
    if (GetParam() == Motor::PostgreSQL && !test::PostgresServer()) GTEST_SKIP() << "KORVA_POSTGRES names no PostgreSQL server";
    base_.emplace(GetParam() == Motor::PostgreSQL, dir_.File("filtro.db"));
    endereco_ = base_->Address();
    banco_.Open(endereco_);
    for (const char* ddl : {"CREATE TABLE pessoa (codigo NUMBER(5) PRIMARY KEY, nome VARCHAR2(40) NOT NULL)",
                            "INSERT INTO pessoa VALUES (1, 'Ana')", "INSERT INTO pessoa VALUES (2, 'Bruno')",
                            "INSERT INTO pessoa VALUES (3, 'Carla')"})
      banco_.Connection().Execute(ddl);
    lista_ = CreateForm<ListaPessoas>();
    lista_->Show();
  }

  // The clerk types the criterion in the filter dialog and confirms it; `antes` runs just before.
  void Filtra(const std::string& criterio, const std::function<void()>& antes = {}) {
    driver_.OnShowModal<TF_FiltroGlobal>([criterio, antes](TF_FiltroGlobal& f) {
      f.MemoWhere->SetText(criterio);
      if (antes) antes();
      f.B_OK->Click();
      // A refused criterion keeps the dialog open: the clerk gives up.
      if (f.ModalResult == mrNone) f.B_Cancela->Click();
    });
    lista_->B_Filtro->Click();
  }

  test::TempDir dir_;
  std::optional<test::EngineSchemaDatabase> base_;
  std::string endereco_;
  data::Database banco_{"Data_Base"};
  test::TestDriver driver_;
  Owned<ListaPessoas> lista_;
};

TEST_P(FiltroLeituraTest, ACriterionThatFailsOnTheRowsIsToldInPortugueseAndTheListStaysAsItWas) {
  const struct {
    const char* criterio;
    const char* motivo;
  } casos[] = {
      {"CODIGO / 0 = 1", "O critério divide um valor por zero em alguma linha da lista."},
      {"TO_NUMBER(NOME) = 1", "O critério usa como número um texto que não é um número em alguma linha da lista."},
      {"TO_DATE(NOME, 'DD/MM/YYYY') IS NULL",
       "O critério usa como data um texto que não é uma data no formato pedido em alguma linha da lista."},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.criterio);
    test::ExceptionRecorder erros;
    testing::internal::CaptureStderr();
    driver_.ExpectMessage(std::string(kErroNoFiltro) + caso.motivo, mrOk);
    Filtra(caso.criterio);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(erros.messages.empty()) << erros.messages.front();
    // The engine's own words are left to the technical log.
    EXPECT_NE(log.find("korva [filtro]: "), std::string::npos) << log;
    EXPECT_EQ(lista_->query.SQL.Text(), std::string(kInicial) + "\r\n");
    EXPECT_EQ(lista_->Nomes(), "Ana,Bruno,Carla");
    // The criterion waits in the dialog to be corrected.
    EXPECT_EQ(lista_->ULTIMO_CRITERIO_Filtro, caso.criterio);
  }
  // A sound criterion filters the list again.
  Filtra("CODIGO > 1");
  EXPECT_EQ(lista_->Nomes(), "Bruno,Carla");
}

// The clerk's session ended by the server (an administrator, a restart) while the dialog is open,
// in a transaction of the clerk's: the filter's test meets the lost connection.
TEST_P(FiltroLeituraTest, AConnectionLostDuringTheCriterionsTestIsToldAsLost) {
  if (GetParam() == Motor::SQLite) GTEST_SKIP() << "a database file has no connection to lose";
  banco_.StartTransaction();
  banco_.Connection().Execute("UPDATE pessoa SET nome = nome WHERE codigo = 1");
  // The clerk's transaction is what this test loses: the dialog is shown under the lock.
  driver_.SetDialogsUnderWriteLock(test::TestDriver::UnderWriteLock::Allowed);
  test::PostgresSession administrador(endereco_);
  const auto encerraSessao = [&administrador] {
    administrador.Execute("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = current_database() "
                          "AND pid <> pg_backend_pid()");
    while (administrador.Value("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database() AND pid <> "
                               "pg_backend_pid()") != "0")
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  };
  test::ExceptionRecorder erros;
  Filtra("CODIGO > 1", encerraSessao);
  ASSERT_EQ(erros.messages.size(), 1u);
  EXPECT_EQ(erros.messages.front(), sql::ConnectionLostError(true).what());
  EXPECT_EQ(lista_->query.SQL.Text(), std::string(kInicial) + "\r\n");
  // The session comes back at the next statement.
  banco_.Rollback();
  driver_.SetDialogsUnderWriteLock(test::TestDriver::UnderWriteLock::Reported);
  Filtra("CODIGO > 1");
  EXPECT_EQ(lista_->Nomes(), "Bruno,Carla");
}

INSTANTIATE_TEST_SUITE_P(Motores, FiltroLeituraTest, testing::Values(Motor::SQLite, Motor::PostgreSQL),
                         [](const testing::TestParamInfo<Motor>& info) {
                           return info.param == Motor::PostgreSQL ? std::string("PostgreSQL") : std::string("SQLite");
                         });

}  // namespace
}  // namespace korva
