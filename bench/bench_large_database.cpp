// The daily screens on a plant's database against the demo's, on SQLite and on PostgreSQL. The
// demo database (korva-host init) and the large one (the demo with three years of a plant's work
// behind it, server/history/plant_history.h, as korva-host init --grande builds it) are each
// copied fresh five times; on each copy a clerk plays the daily actions of
// tests/support/daily_actions.h, one korva-host run of the shipped libraries after the other (the
// invoicing screen's and the order entry's "Localiza", the order list of a customer's year, the
// invoicing of a load list, the sending of its notes and their printing on the note form, the
// MDF-e tab, Notarel's issued notes, the receivables list with its open receivables searched by
// customer, by number and through its filter, the receipts screen by customer, the payables list
// by supplier and by due date). Each run's time is the whole process's, as a clerk waits for it.
// For each action "ratio large_<action>" (SQLite) and "ratio large_pg_<action>" (PostgreSQL)
// print the fastest of the large database's five runs over the fastest of the demo's (a busy
// machine only lengthens a run: the fastest is the nearest to what the action costs). The scripts
// check what each screen shows on the database it plays on.
//
// The receivables and payables lists search as they open and list every open title not yet due,
// so that they cost what the titles they list cost: they are measured on like amounts of open
// titles instead. Two more databases hold the demo with only the plant's last ten weeks behind it
// (every title the plant has open, and few it settled), at the plant's pace and at twice its pace.
// "ratio open_history_<action>" prints the large database's fastest run over the first one's (the same
// open titles over three years of history or over ten weeks: the history adds nothing), and
// "ratio open_doubled_<action>" the second one's over the first one's (twice the open titles:
// twice the time when the cost follows them); "pg_" after "open_history_" and "open_doubled_" for
// PostgreSQL.
//
// The PostgreSQL server is the one KORVA_POSTGRES names, or a cluster of the benchmark's own
// (bench/pg_server.h).
#include <fcntl.h>
#include <fmt/format.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iterator>
#include <optional>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/pg_server.h"
#include "server/database_setup.h"
#include "server/history/plant_history.h"
#include "services/boleto/boleto_registration_service.h"
#include "services/edoc/document_service.h"
#include "support/daily_actions.h"
#include "support/postgres_database.h"
#include "support/process.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

namespace {

using namespace korva;

constexpr int kRepeticoes = 5;

std::string Sql(const std::string& banco, const std::string& sql) {
  const test::ProcessResult run = test::RunProcess({test::HostProgram(), "sql", banco, sql});
  if (run.exitCode != 0) throw std::runtime_error(sql + "\n" + run.output);
  return run.output;
}

// The first value of a query's first row.
std::string Valor(const std::string& banco, const std::string& sql) {
  const std::string saida = Sql(banco, sql);
  const size_t linha = saida.find('\n');
  if (linha == std::string::npos) throw std::runtime_error("no row: " + sql);
  std::string valor = saida.substr(linha + 1);
  valor = valor.substr(0, valor.find_first_of("\t\n"));
  if (valor.empty()) throw std::runtime_error("no value: " + sql);
  return valor;
}

// The databases of one engine, made once, and the fresh copies the clerks play on.
enum class Base { Demo, Grande, Janela, Dobro };
constexpr Base kBases[] = {Base::Demo, Base::Grande, Base::Janela, Base::Dobro};

const char* NomeDe(Base base) {
  switch (base) {
    case Base::Demo: return "demo";
    case Base::Grande: return "large";
    case Base::Janela: return "ten weeks";
    case Base::Dobro: return "ten weeks at twice the pace";
  }
  return "";
}

// The plant's history each database holds behind the demo: none, three years, or its last ten
// weeks (every open title; receivables fall due up to eight weeks after their note, payables six)
// at the plant's pace or twice it.
constexpr int kSemanas = 10;

std::optional<server::PlantHistorySize> HistoriaDe(Base base) {
  const server::PlantHistorySize planta;
  server::PlantHistorySize janela = planta;
  janela.days = 7 * kSemanas;
  const double ritmo = base == Base::Dobro ? 2.0 : 1.0;
  janela.loadLists = static_cast<int>(std::lround(ritmo * planta.loadLists * janela.days / planta.days));
  janela.inboundNotes = static_cast<int>(std::lround(ritmo * planta.inboundNotes * janela.days / planta.days));
  switch (base) {
    case Base::Demo: return std::nullopt;
    case Base::Grande: return planta;
    case Base::Janela:
    case Base::Dobro: return janela;
  }
  return std::nullopt;
}

class Bancos {
 public:
  virtual ~Bancos() = default;
  virtual std::string Origem(Base base) = 0;
  // A fresh copy of `origem`, which no session holds.
  virtual std::string Copia(const std::string& origem) = 0;
};

class BancosSqlite : public Bancos {
 public:
  std::string Origem(Base base) override { return pasta_.File(std::string("banco-") + NomeDe(base) + ".db"); }
  std::string Copia(const std::string& origem) override {
    const std::string copia = pasta_.File("copia.db");
    for (const char* sufixo : {"", "-wal", "-shm"}) std::filesystem::remove(copia + sufixo);
    // Read and written through, so that the copy's pages are in the system's cache as a
    // database in use has them (a copy the file system makes by itself may leave them on disk).
    {
      std::ifstream de(origem, std::ios::binary);
      std::ofstream para(copia, std::ios::binary);
      para << de.rdbuf();
      if (!para) throw std::runtime_error("cannot copy " + origem);
    }
    // On disk before the clerks start: the first commit's sync would otherwise write the copy.
    const int arquivo = ::open(copia.c_str(), O_RDONLY);
    if (arquivo < 0 || ::fsync(arquivo) != 0) throw std::runtime_error("cannot sync " + copia);
    ::close(arquivo);
    return copia;
  }

 private:
  test::TempDir pasta_;
};

class BancosPostgres : public Bancos {
 public:
  std::string Origem(Base base) override { return bancos_[static_cast<size_t>(base)].Address(); }
  std::string Copia(const std::string& origem) override {
    const auto nome = [](const std::string& endereco) { return endereco.substr(endereco.rfind('/') + 1); };
    Administra("DROP DATABASE " + nome(copia_.Address()) + " WITH (FORCE)");
    Administra("CREATE DATABASE " + nome(copia_.Address()) + " TEMPLATE " + nome(origem));
    return copia_.Address();
  }

 private:
  static void Administra(const std::string& comando) {
    std::unique_ptr<PGconn, decltype(&PQfinish)> conn(PQconnectdb(test::PostgresServer()->c_str()), &PQfinish);
    if (PQstatus(conn.get()) != CONNECTION_OK) throw std::runtime_error(PQerrorMessage(conn.get()));
    std::unique_ptr<PGresult, decltype(&PQclear)> result(PQexec(conn.get(), comando.c_str()), &PQclear);
    if (PQresultStatus(result.get()) != PGRES_COMMAND_OK)
      throw std::runtime_error(comando + ": " + PQresultErrorMessage(result.get()));
  }

  test::PostgresDatabase bancos_[std::size(kBases)] = {test::PostgresDatabase{false}, test::PostgresDatabase{false},
                                                        test::PostgresDatabase{false}, test::PostgresDatabase{false}};
  test::PostgresDatabase copia_{false};
};

// The receivables and payables lists, measured on like amounts of open titles.
bool ListaTitulosAbertos(const test::DailyAction& acao) {
  for (const char* nome : {"receivables_by_customer", "receivables_by_number", "receivables_by_filter",
                           "payables_by_supplier", "payables_by_due_date"})
    if (acao.name == nome) return true;
  return false;
}

double Segundos(std::chrono::steady_clock::time_point desde) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - desde).count();
}

// Creates the databases and points each at the services' stand-ins.
void Prepara(Bancos& bancos, const services::DocumentService& documentos,
             const services::BoletoRegistrationService& boletos) {
  for (Base base : kBases) {
    const std::string banco = bancos.Origem(base);
    const auto inicio = std::chrono::steady_clock::now();
    server::CreateDatabase(banco, true);
    if (const auto historia = HistoriaDe(base)) server::AddPlantHistory(*server::OpenDatabase(banco), *historia);
    Sql(banco, test::PointAtServices(documentos.Port(), boletos.Port()));
    fmt::print("{} database built in {:.1f} s\n", NomeDe(base), Segundos(inicio));
    std::fflush(stdout);
  }
}

// The times of the actions played on a fresh copy of `banco` (every action, or only the lists of
// open titles), by name, added to `tempos`.
void Joga(Bancos& bancos, const std::string& banco, bool soTitulosAbertos, const test::TempDir& pasta,
          std::map<std::string, std::vector<double>>& tempos) {
  const std::string copia = bancos.Copia(banco);
  for (const test::DailyAction& acao : test::DailyActions()) {
    if (soTitulosAbertos && !ListaTitulosAbertos(acao)) continue;
    const std::string roteiro = pasta.File(acao.name + ".txt");
    const auto valor = [&](const std::string& sql) { return Valor(copia, sql); };
    std::ofstream(roteiro) << acao.script(valor);
    std::vector<std::string> argumentos = {test::HostProgram(), "run",    copia,   test::LibraryOf(acao),
                                           acao.entry,          "--modal", "--script", roteiro,
                                           "--out",             pasta.File("saida")};
    if (acao.notes) argumentos.insert(argumentos.end(), {"--notas", acao.notes(valor)});
    const auto inicio = std::chrono::steady_clock::now();
    const test::ProcessResult run = test::RunProcess(argumentos);
    const double segundos = Segundos(inicio);
    if (run.exitCode != 0) throw std::runtime_error(acao.name + " failed:\n" + run.output);
    tempos[acao.name].push_back(segundos);
  }
}

double MaisRapida(const std::vector<double>& valores) { return *std::min_element(valores.begin(), valores.end()); }

// `motor` is "" for SQLite, "pg_" for PostgreSQL.
void Compara(Bancos& bancos, const std::string& motor) {
  services::DocumentService documentos;
  services::BoletoRegistrationService boletos;
  Prepara(bancos, documentos, boletos);
  test::TempDir pasta;
  // The databases take turns, so that none plays on a machine another warmed.
  std::map<Base, std::map<std::string, std::vector<double>>> tempos;
  for (int repeticao = 0; repeticao < kRepeticoes; ++repeticao)
    for (Base base : kBases)
      Joga(bancos, bancos.Origem(base), base == Base::Janela || base == Base::Dobro, pasta, tempos[base]);
  const auto rapida = [&](Base base, const std::string& acao) { return MaisRapida(tempos.at(base).at(acao)); };
  for (const test::DailyAction& acao : test::DailyActions()) {
    fmt::print("{}{}: demo {:.3f} s, large {:.3f} s", motor, acao.name, rapida(Base::Demo, acao.name),
               rapida(Base::Grande, acao.name));
    if (ListaTitulosAbertos(acao))
      fmt::print(", ten weeks {:.3f} s, ten weeks at twice the pace {:.3f} s", rapida(Base::Janela, acao.name),
                 rapida(Base::Dobro, acao.name));
    fmt::print("\n");
  }
  for (const test::DailyAction& acao : test::DailyActions()) {
    if (ListaTitulosAbertos(acao)) {
      fmt::print("ratio open_history_{}{} {:.2f}\n", motor, acao.name,
                 rapida(Base::Grande, acao.name) / rapida(Base::Janela, acao.name));
      fmt::print("ratio open_doubled_{}{} {:.2f}\n", motor, acao.name,
                 rapida(Base::Dobro, acao.name) / rapida(Base::Janela, acao.name));
    } else {
      fmt::print("ratio large_{}{} {:.2f}\n", motor, acao.name,
                 rapida(Base::Grande, acao.name) / rapida(Base::Demo, acao.name));
    }
  }
  std::fflush(stdout);
}

}  // namespace

// Both engines, or the one named: bench_large_database [sqlite|postgresql].
int main(int argc, char** argv) {
  const std::string engine = argc > 1 ? argv[1] : "";
  try {
    if (engine.empty() || engine == "sqlite") {
      BancosSqlite sqlite;
      Compara(sqlite, "");
    }
    if (engine.empty() || engine == "postgresql") {
      bench::OwnPostgresServer servidor;
      BancosPostgres postgres;
      Compara(postgres, "pg_");
    }
  } catch (const std::exception& erro) {
    fmt::print(stderr, "bench_large_database: {}\n", erro.what());
    return 1;
  }
  return 0;
}
