// The order list of one customer's year on SQLite: what a listed row costs, and that the cost
// follows the rows. A plant's history sold to three customers (the demo's, so that the customer
// the list searches has a third of the plant's orders) is built at half and at the whole of the
// plant's size, besides the demo; on each, a clerk lists the customer's orders of the last year on
// the order entry (the daily action "orders_of_customer" of tests/support/daily_actions.h, which
// checks what the list shows), one korva-host run of the shipped library after the other, five
// times in turn. Each run's time is the processor time of the whole process (user and system),
// which other work on the machine does not lengthen as it does the time a clerk waits; each
// database's fastest run counts (a busy machine still lengthens some).
//
//   ratio order_list_row_cost: the microseconds a listed row adds (the whole plant's time less the
//     demo's, over the rows it lists more) over 60;
//   ratio order_list_doubled: what the whole plant's rows add over what the half plant's add
//     (twice the rows: 2 when the cost follows them).
#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "server/database_setup.h"
#include "server/history/plant_history.h"
#include "support/daily_actions.h"
#include "support/process.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

namespace {

using namespace korva;

constexpr int kRepeticoes = 5;
constexpr double kMicrossegundosPorLinha = 60;

std::string Valor(const std::string& banco, const std::string& sql) {
  const test::ProcessResult run = test::RunProcess({test::HostProgram(), "sql", banco, sql});
  if (run.exitCode != 0) throw std::runtime_error(sql + "\n" + run.output);
  std::string valor = run.output.substr(run.output.find('\n') + 1);
  return valor.substr(0, valor.find_first_of("\t\n"));
}

const test::DailyAction& ListaDoCliente() {
  for (const test::DailyAction& acao : test::DailyActions())
    if (acao.name == "orders_of_customer") return acao;
  throw std::runtime_error("no daily action orders_of_customer");
}

struct Banco {
  std::string nome, caminho;
  long long linhas = 0;  // the rows the list shows
  std::vector<double> tempos;
};

// The processor time, in seconds, of the child processes that ended and were waited for.
double TempoDosFilhos() {
  rusage uso{};
  ::getrusage(RUSAGE_CHILDREN, &uso);
  const auto segundos = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return segundos(uso.ru_utime) + segundos(uso.ru_stime);
}

double MaisRapida(const std::vector<double>& valores) { return *std::min_element(valores.begin(), valores.end()); }

}  // namespace

int main() {
  try {
    test::TempDir pasta;
    const test::DailyAction& acao = ListaDoCliente();
    std::vector<Banco> bancos(3);
    const char* nomes[] = {"demo", "half plant", "plant"};
    for (size_t i = 0; i < bancos.size(); ++i) {
      bancos[i].nome = nomes[i];
      bancos[i].caminho = pasta.File("banco-" + std::to_string(i) + ".db");
    }
    for (size_t i = 0; i < bancos.size(); ++i) {
      const auto inicio = std::chrono::steady_clock::now();
      server::CreateDatabase(bancos[i].caminho, true);
      if (i > 0) {
        server::PlantHistorySize tamanho = server::PlantHistorySize::Scaled(i == 1 ? 0.5 : 1.0);
        tamanho.customers = 3;
        server::AddPlantHistory(*server::OpenDatabase(bancos[i].caminho), tamanho);
      }
      const auto valor = [&](const std::string& sql) { return Valor(bancos[i].caminho, sql); };
      const std::string texto = acao.script(valor);
      std::ofstream(pasta.File("roteiro-" + std::to_string(i) + ".txt")) << texto;
      // The rows the script expects the list to show ("expect view_Pedido = N").
      const size_t marca = texto.find("expect view_Pedido = ");
      bancos[i].linhas = std::stoll(texto.substr(marca + 21));
      fmt::print("{} database built in {:.1f} s, {} rows listed\n", bancos[i].nome,
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count(), bancos[i].linhas);
      std::fflush(stdout);
    }
    // On disk before the clerk starts: the system would otherwise write the new databases while
    // the lists run.
    ::sync();
    // The databases take turns, so that none plays on a machine another warmed.
    for (int repeticao = 0; repeticao < kRepeticoes; ++repeticao)
      for (size_t i = 0; i < bancos.size(); ++i) {
        const double antes = TempoDosFilhos();
        const test::ProcessResult run = test::RunProcess(
            {test::HostProgram(), "run", bancos[i].caminho, test::LibraryOf(acao), acao.entry, "--modal", "--script",
             pasta.File("roteiro-" + std::to_string(i) + ".txt"), "--out", pasta.File("saida")});
        if (run.exitCode != 0) throw std::runtime_error(bancos[i].nome + ": the order list failed:\n" + run.output);
        bancos[i].tempos.push_back(TempoDosFilhos() - antes);
      }
    const double demo = MaisRapida(bancos[0].tempos), metade = MaisRapida(bancos[1].tempos), planta = MaisRapida(bancos[2].tempos);
    for (const Banco& banco : bancos)
      fmt::print("{}: {} rows in {:.3f} s\n", banco.nome, banco.linhas, MaisRapida(banco.tempos));
    const double porLinha = (planta - demo) * 1e6 / static_cast<double>(bancos[2].linhas - bancos[0].linhas);
    fmt::print("a listed row: {:.1f} us\n", porLinha);
    fmt::print("ratio order_list_row_cost {:.2f}\n", porLinha / kMicrossegundosPorLinha);
    // Scaled to exactly twice the half plant's rows, as the two histories list nearly twice as many.
    const double dobro = static_cast<double>(bancos[2].linhas - bancos[0].linhas) /
                         static_cast<double>(bancos[1].linhas - bancos[0].linhas);
    fmt::print("ratio order_list_doubled {:.2f}\n", (planta - demo) / (metade - demo) * 2 / dobro);
    std::fflush(stdout);
  } catch (const std::exception& erro) {
    fmt::print(stderr, "bench_order_list: {}\n", erro.what());
    return 1;
  }
  return 0;
}
