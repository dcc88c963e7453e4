// Eight clerks sending at once on a PostgreSQL database, each a korva-host run process playing the
// electronic-document manager of the shipped libfaturel.so on a load list of its own: the demo
// company with eight invoiced load lists of the day (two orders each), the document service's
// stand-in on the loopback. The eight clerks pressing "Envia" at once, each on one list, over one
// clerk sending the eight lists one after the other, prints as "ratio pg_concurrent_send". The
// sends write one at a time while each waits for the service with no lock held, so the eight
// together take about what one takes for all: a clerk who deadlocked, waited out the busy wait or
// slept past the other's lock would show well above 1. Every note of every list must come back
// authorised. Each side runs three times on a fresh copy of the database and the fastest is kept.
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/demo_load_lists.h"
#include "bench/pg_server.h"
#include "platform/sql/connection.h"
#include "server/database_setup.h"
#include "support/child_process.h"
#include "support/fakes/document_service_fake.h"
#include "support/postgres_database.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

namespace {

using namespace korva;

constexpr int kListas = 8;

int64_t Count(sql::Connection& db, const std::string& sql) {
  auto statement = db.Prepare(sql);
  return statement->Step() ? statement->Value(0).AsInt64() : 0;
}

const char* const kGrade =
    "form TF_Faturamento\n"
    "check cbPendentes off\n"
    "check cbAptosFaturar off\n"
    "check cbFaturados on\n"
    "check cbAutorizados on\n"
    "click B_Localiza\n";

// The steps that send the list on row `linha` of the invoiced and authorised lists.
std::string Envia(int linha) { return bench::EnviaDaGrade(linha) + "click B_Localiza\n"; }

class Bancada {
 public:
  Bancada() {
    server::CreateDatabase(modelo_.Address(), true);
    {
      auto db = server::OpenDatabase(modelo_.Address());
      bench::MontaRomaneiosDoDia(*db, kListas);
    }
    // The lists invoiced, each the first ready one in turn.
    std::string fatura = "form TF_Faturamento\ncheck cbAptosFaturar on\nclick B_Localiza\n";
    for (int i = 0; i < kListas; ++i)
      fatura +=
          "grid cxGrid1DBTableView1 mark 1\n"
          "click b_faturar\n"
          "message Yes Confirma a geração do Faturamento ?\n"
          "message OK Processamento Concluído!\n";
    Joga(modelo_.Address(), {fatura + "close\n"});
    auto db = server::OpenDatabase(modelo_.Address());
    notas_ = Count(*db, "SELECT COUNT(*) FROM korva_mat.nota_saida n, korva_ven.romaneio r "
                        "WHERE r.sequencial_romaneio = n.sequencial_romaneio AND r.codigo_empresa = 1");
    if (notas_ != 2 * kListas + 1) throw std::runtime_error(fmt::format("{} notes invoiced", notas_));
  }

  // Seconds for the clerks (one script each) to send on a fresh copy; every note must be authorised.
  double Envio(const std::vector<std::string>& roteiros) {
    test::PostgresDatabase copia(false);
    bench::CopyPgDatabase(*test::PostgresServer(), modelo_.Address(), copia.Address());
    test::DocumentServiceFake servico;
    server::OpenDatabase(copia.Address())
        ->Execute("UPDATE korva_nfe.parametros SET edoc_porta = " + std::to_string(servico.Port()));
    const double segundos = Joga(copia.Address(), roteiros);
    auto db = server::OpenDatabase(copia.Address());
    const int64_t autorizadas =
        Count(*db, "SELECT COUNT(*) FROM korva_mat.nota_saida n, korva_nfe.nota_fiscal nf, korva_ven.romaneio r "
                   "WHERE r.sequencial_romaneio = n.sequencial_romaneio AND r.codigo_empresa = 1 "
                   "AND nf.id_nota_fiscal = n.id_nota_fiscal AND nf.situacao = 'A'");
    if (autorizadas != notas_) throw std::runtime_error(fmt::format("{} of {} notes authorised", autorizadas, notas_));
    return segundos;
  }

 private:
  // Runs the clerks at once, one per script; the seconds until the last one ended.
  double Joga(const std::string& banco, const std::vector<std::string>& roteiros) {
    std::vector<std::unique_ptr<test::ChildProcess>> clerks;
    const auto inicio = std::chrono::steady_clock::now();
    for (const std::string& roteiro : roteiros) {
      const std::string arquivo = dir_.File("roteiro-" + std::to_string(++scripts_) + ".txt");
      std::ofstream(arquivo) << roteiro;
      clerks.push_back(std::make_unique<test::ChildProcess>(std::vector<std::string>{
          test::HostProgram(), "run", banco, test::FaturelLibrary(), "executa_faturamento", "--modal", "--script",
          arquivo, "--out", dir_.File("saida-" + std::to_string(scripts_))}));
    }
    for (auto& clerk : clerks)
      if (clerk->Wait(std::chrono::minutes(10)) != 0) throw std::runtime_error("a clerk failed:\n" + clerk->Output());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  }

  test::TempDir dir_;
  test::PostgresDatabase modelo_{false};
  int64_t notas_ = 0;
  int scripts_ = 0;
};

}  // namespace

int main() {
  bench::OwnPostgresServer server;
  Bancada bancada;
  std::string sozinho = kGrade;
  for (int linha = 1; linha <= kListas; ++linha) sozinho += Envia(linha);
  std::vector<std::string> juntos;
  for (int linha = 1; linha <= kListas; ++linha) juntos.push_back(kGrade + Envia(linha) + "close\n");
  double umSo = 1e9, oito = 1e9;
  for (int repeticao = 0; repeticao < 3; ++repeticao) {
    umSo = std::min(umSo, bancada.Envio({sozinho + "close\n"}));
    oito = std::min(oito, bancada.Envio(juntos));
    fmt::print("repetition {}: fastest so far one clerk sending {} load lists {:.2f} s, {} clerks one each at once {:.2f} s\n",
               repeticao + 1, kListas, umSo, kListas, oito);
  }
  fmt::print("ratio pg_concurrent_send {:.2f}\n", oito / umSo);
  return 0;
}
