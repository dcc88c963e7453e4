// The soak: eight clerks at work at once for a few minutes on one database of each engine (a
// database file, then a database of a PostgreSQL server), each clerk a korva-host run process on
// the shipped libfaturel.so that plays one action after another: invoicing one of the day's ready
// load lists, sending an invoiced list's notes to the document service's stand-in, typing and
// closing a manual invoice with its receivable, receiving an open receivable in cash, and typing
// an order. Clerks meet on the same load lists, notes and receivables on purpose; a clerk another
// clerk got ahead of is told so and goes on to its next action. At the end the database must hold
// no document, number or receipt twice, no receivable without its note and no note left in
// processing, and no clerk may have been told the database was busy before its busy wait (5 s)
// ran out; on PostgreSQL no deadlock. Prints what each clerk did and each invariant
// ("soak <engine> <invariant>: <count>", 0 expected); the exit code is 1 when one is broken.
//
//   KORVA_SOAK_SECONDS (180 unless set): how long each engine's clerks work.
//   KORVA_SOAK_ENGINES ("sqlite,postgresql" unless set): the engines played.
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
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
using Clock = std::chrono::steady_clock;

constexpr int kClerks = 8;
constexpr int kListas = 60;
constexpr const char* kOcupado = "em uso por outro usuário";
constexpr double kEsperaOcupado = 5.0;  // seconds: the sessions' busy wait

int64_t Count(sql::Connection& db, const std::string& sql) {
  auto statement = db.Prepare(sql);
  return statement->Step() ? statement->Value(0).AsInt64() : 0;
}

// --- the clerks' actions ---

struct Acao {
  std::string nome;
  std::string tela;
  std::string roteiro;
};

Acao Faturamento(int linha) {
  return {"invoicing", "executa_faturamento",
          "form TF_Faturamento\n"
          "check cbAptosFaturar on\n"
          "click B_Localiza\n"
          "grid cxGrid1DBTableView1 mark " +
              std::to_string(linha) +
              "\n"
              "click b_faturar\n"
              "message Yes Confirma a geração do Faturamento ?\n"
              "message OK Processamento Concluído!\n"
              "close\n"};
}

Acao Envio(int linha) {
  return {"sending", "executa_faturamento",
          "form TF_Faturamento\n"
          "check cbPendentes off\n"
          "check cbAptosFaturar off\n"
          "check cbFaturados on\n"
          "click B_Localiza\n" +
              bench::EnviaDaGrade(linha) + "close\n"};
}

// A manual invoice of Mercado Bom Preço in the manual-sales category with one item, closed with
// its receivable.
Acao NotaAvulsa() {
  return {"manual note", "ex_nota_avulsa",
          "form TF_Nota_Avulsa\n"
          "click B_Novo\n"
          "form TF_Nota_Avulsa_Detalhe\n"
          "type DBEdit1 = 11\n"
          "type DBEdit17 = 2\n"
          "type DBEdit16 = 28\n"
          "type DBEdit20 = 1\n"
          "page PageControl1 = Itens\n"
          "click b_add_item\n"
          "form TF_Nota_Avulsa_Detalhe_Item\n"
          "type DBEdit9 = 1001\n"
          "type DBEdit2 = 10\n"
          "type DBEdit7 = 10\n"
          "type DBEdit3 = 69,90\n"
          "click B_Grava\n"
          "form TF_Nota_Avulsa_Detalhe\n"
          "click b_conferir_nota\n"
          "message Yes Não existe título gerado para esta nota! Deseja gerar um título neste momento?\n"
          "form TF_Nota_Avulsa\n"
          "close\n"};
}

Acao Recebimento(int64_t titulo) {
  return {"receipt", "ex_recebimento_titulo",
          "form TF_Recebimento_Titulo\n"
          "type Edit1 = " +
              std::to_string(titulo) +
              "\n"
              "type Edit3 = 1\n"
              "key Edit3 Tab\n"
              "click b_baixar\n"
              "form TF_Recebimento_Titulo_Banco_Detalhe\n"
              "click B_Grava\n"
              "form TF_Recebimento_Titulo\n"
              "close\n"};
}

// An order of Mercado Bom Preço in the customer's wallet: 35 kg of alcatra, closed.
Acao Pedido() {
  return {"order entry", "ex_digitacao_pedido",
          "form TF_DigitacaoPedido\n"
          "click B_Novo\n"
          "form TF_DigitacaoPedidoDetalhe\n"
          "type DBEdit1 = 50\n"
          "type DBEdit4 = 11\n"
          "type DBEdit11 = 1\n"
          "form TF_DigitacaoPedidoDetalheProduto\n"
          "type Codigo_Produto = 1002\n"
          "type DBEdit2 = 35\n"
          "type DBEdit3 = 42,50\n"
          "click B_Sair\n"
          "form TF_DigitacaoPedidoDetalhe\n"
          "click B_FecharPedido\n"
          "form TF_DigitacaoPedido\n"
          "close\n"};
}

// --- one engine's soak ---

struct Resultado {
  int feitas = 0, recusadas = 0, ocupadas = 0, ocupadasCedo = 0;
  double maiorDuracao = 0;
};

class Soak {
 public:
  Soak(std::string engine, std::string banco, int segundos)
      : engine_(std::move(engine)), banco_(std::move(banco)), segundos_(segundos) {}

  // Plays the clerks and checks the invariants; the number of broken invariants.
  int Run() {
    Prepara();
    const auto fim = Clock::now() + std::chrono::seconds(segundos_);
    std::vector<std::thread> clerks;
    for (int clerk = 0; clerk < kClerks; ++clerk) clerks.emplace_back([this, clerk, fim] { Trabalha(clerk, fim); });
    for (auto& clerk : clerks) clerk.join();
    Relata();
    return Verifica();
  }

 private:
  void Prepara() {
    auto db = server::OpenDatabase(banco_);
    bench::MontaRomaneiosDoDia(*db, kListas);
    // The demo's own note in processing (another company's) is not the clerks'.
    auto notas = db->Prepare("SELECT id_nota_fiscal FROM korva_nfe.nota_fiscal WHERE situacao = 'P'");
    while (notas->Step()) jaEmProcessamento_ += "," + notas->Value(0).AsString();
    db->Execute("UPDATE korva_nfe.parametros SET edoc_porta = " + std::to_string(servico_.Port()));
  }

  // The open receivables a clerk may receive: the lowest ones, so that clerks meet on them.
  int64_t TituloAberto(std::mt19937& sorte) {
    auto db = server::OpenDatabase(banco_);
    auto statement = db->Prepare(
        "SELECT sequencial_titulo_receber FROM korva_fin.v_titulo_receber_aberto WHERE codigo_empresa = 1 "
        "AND codigo_empresa_local = 1 ORDER BY sequencial_titulo_receber");
    std::vector<int64_t> abertos;
    while (abertos.size() < 3 && statement->Step()) abertos.push_back(statement->Value(0).AsInt64());
    if (abertos.empty()) return 0;
    return abertos[std::uniform_int_distribution<size_t>(0, abertos.size() - 1)(sorte)];
  }

  Acao Proxima(int clerk, int vez, std::mt19937& sorte) {
    const int linha = std::uniform_int_distribution<int>(1, 2)(sorte);
    switch ((clerk + vez) % 5) {
      case 0: return Faturamento(linha);
      case 1: return Envio(linha);
      case 2: return NotaAvulsa();
      case 3: {
        const int64_t titulo = TituloAberto(sorte);
        if (titulo > 0) return Recebimento(titulo);
        return Pedido();
      }
      default: return Pedido();
    }
  }

  void Trabalha(int clerk, Clock::time_point fim) {
    std::mt19937 sorte(static_cast<unsigned>(1000 + clerk));
    for (int vez = 0; Clock::now() < fim; ++vez) {
      const Acao acao = Proxima(clerk, vez, sorte);
      int numero = 0;
      {
        std::lock_guard lock(mutex_);
        numero = ++roteiros_;
      }
      const std::string arquivo = dir_.File("roteiro-" + std::to_string(numero) + ".txt");
      std::ofstream(arquivo) << acao.roteiro;
      const auto inicio = Clock::now();
      test::ChildProcess processo({test::HostProgram(), "run", banco_, test::FaturelLibrary(), acao.tela, "--modal",
                                   "--script", arquivo, "--out", dir_.File("saida-" + std::to_string(numero))});
      const int codigo = processo.Wait(std::chrono::minutes(5));
      const double segundos = std::chrono::duration<double>(Clock::now() - inicio).count();
      const std::string& saida = processo.Output();
      std::lock_guard lock(mutex_);
      if (acao.nome == "sending") envios_.push_back(saida);
      Resultado& r = resultados_[acao.nome];
      r.maiorDuracao = std::max(r.maiorDuracao, segundos);
      if (codigo == 0 && saida.find("roteiro concluído") != std::string::npos) {
        ++r.feitas;
      } else if (saida.find(kOcupado) != std::string::npos) {
        ++r.ocupadas;
        if (segundos < kEsperaOcupado) {
          ++r.ocupadasCedo;
          cedo_.push_back(fmt::format("{} after {:.1f} s:\n{}", acao.nome, segundos, saida));
        }
      } else {
        ++r.recusadas;
        // What the clerk was told instead of the script's next step.
        const size_t at = saida.find("korva-host run:");
        ++motivos_[acao.nome + ": " + (at == std::string::npos ? "ended with " + std::to_string(codigo)
                                                              : saida.substr(at, saida.find('\n', at) - at))];
      }
    }
  }

  void Relata() {
    for (const auto& [nome, r] : resultados_)
      fmt::print("soak {} {}: {} done, {} told another clerk got ahead or refused, {} busy ({} before the wait), "
                 "longest {:.1f} s\n",
                 engine_, nome, r.feitas, r.recusadas, r.ocupadas, r.ocupadasCedo, r.maiorDuracao);
    std::vector<std::pair<int, std::string>> motivos;
    for (const auto& [motivo, vezes] : motivos_) motivos.emplace_back(vezes, motivo);
    std::sort(motivos.rbegin(), motivos.rend());
    for (size_t i = 0; i < motivos.size() && i < 12; ++i)
      fmt::print("soak {}   {} x {}\n", engine_, motivos[i].first, motivos[i].second.substr(0, 220));
    for (const std::string& cedo : cedo_) fmt::print("soak {} busy before the wait: {}\n", engine_, cedo);
  }

  int Verifica() {
    auto db = server::OpenDatabase(banco_);
    int ocupadasCedo = 0;
    for (const auto& [nome, r] : resultados_) ocupadasCedo += r.ocupadasCedo;
    const std::vector<std::pair<std::string, int64_t>> invariantes = {
        {"NF-e numbers stored twice",
         Count(*db, "SELECT COUNT(*) FROM (SELECT codigo_empresa FROM korva_nfe.nota_fiscal WHERE numero_documento IS NOT "
                    "NULL GROUP BY codigo_empresa, NVL(serie, -1), NVL(codigo_modelo_documento, ' '), numero_documento, "
                    "tipo_ambiente HAVING COUNT(*) > 1) x")},
        {"orders invoiced twice",
         Count(*db, "SELECT COUNT(*) FROM (SELECT sequencial_pedido FROM korva_mat.nota_saida WHERE NVL(sequencial_pedido, "
                    "0) > 0 AND NVL(situacao, '-') <> 'C' GROUP BY sequencial_pedido HAVING COUNT(*) > 1) x")},
        {"manual note numbers stored twice",
         Count(*db, "SELECT COUNT(*) FROM (SELECT codigo_empresa FROM korva_mat.nota_saida WHERE origem = 'M' AND "
                    "nota_saida IS NOT NULL GROUP BY codigo_empresa, especie, serie, nota_saida HAVING COUNT(*) > 1) x")},
        {"receivables received beyond their value",
         Count(*db, "SELECT COUNT(*) FROM korva_fin.titulo_receber t WHERE (SELECT NVL(SUM(r.valor_bruto), 0) FROM "
                    "korva_fin.recebimento_fatura r WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber) > "
                    "NVL(t.valor, 0) + 0.005")},
        {"receivables without their note",
         Count(*db, "SELECT COUNT(*) FROM korva_fin.relacionamento_titulo_receber r WHERE r.sequencial_nota_saida IS NOT "
                    "NULL AND NOT EXISTS (SELECT 1 FROM korva_mat.nota_saida n WHERE n.sequencial_nota_saida = "
                    "r.sequencial_nota_saida)")},
        {"manual notes the clerks closed without their receivable",
         Count(*db, "SELECT COUNT(*) FROM korva_mat.nota_saida n WHERE n.origem = 'M' AND n.situacao = 'G' "
                    "AND n.codigo_empresa = 1 AND n.sequencial_nota_saida >= 10000 AND NOT EXISTS "
                    "(SELECT 1 FROM korva_fin.relacionamento_titulo_receber r WHERE r.sequencial_nota_saida = "
                    "n.sequencial_nota_saida)")},
        {"NF-e left in processing", Count(*db, "SELECT COUNT(*) FROM korva_nfe.nota_fiscal WHERE " + EmProcessamento())},
        {"clerks told busy before the wait", ocupadasCedo},
        {"deadlocks", Deadlocks()},
    };
    RelataEmProcessamento(*db);
    int quebradas = 0;
    for (const auto& [nome, quantos] : invariantes) {
      fmt::print("soak {} {}: {}\n", engine_, nome, quantos);
      if (quantos != 0) ++quebradas;
    }
    // The day's load lists: the demo's 1 and 2, and the copies numbered from 103.
    fmt::print("soak {} load lists invoiced {} of {}, NF-e authorised {}, manual notes closed {}, receipts {}, orders "
               "typed {}\n",
               engine_,
               Count(*db, "SELECT COUNT(DISTINCT sequencial_romaneio) FROM korva_mat.nota_saida WHERE origem <> 'M' AND "
                          "(sequencial_romaneio IN (1, 2) OR sequencial_romaneio > 100)"),
               kListas, Count(*db, "SELECT COUNT(*) FROM korva_nfe.nota_fiscal WHERE situacao = 'A'"),
               Count(*db, "SELECT COUNT(*) FROM korva_mat.nota_saida WHERE origem = 'M' AND situacao = 'G'"),
               Count(*db, "SELECT COUNT(*) FROM korva_fin.recebimento_fatura"),
               Count(*db, "SELECT COUNT(*) FROM korva_ven.pedido WHERE codigo_empresa = 1 AND sequencial_pedido >= 10000 "
                          "AND sequencial_romaneio IS NULL"));
    return quebradas;
  }

  // The condition of the notes the clerks left in processing.
  std::string EmProcessamento() const {
    return "situacao = 'P' AND id_nota_fiscal NOT IN (0" + jaEmProcessamento_ + ")";
  }

  // Each note left in processing, with what the clerks who put it in a batch were shown.
  void RelataEmProcessamento(sql::Connection& db) {
    auto notas = db.Prepare("SELECT numero_documento FROM korva_nfe.nota_fiscal WHERE " + EmProcessamento());
    while (notas->Step()) {
      const std::string numero = notas->Value(0).AsString();
      fmt::print("soak {} NF-e {} left in processing\n", engine_, numero);
      for (const std::string& saida : envios_)
        if (saida.find("NFe " + numero + " adicionado ao lote") != std::string::npos)
          fmt::print("soak {} its send:\n{}\n", engine_, saida);
    }
  }

  int64_t Deadlocks() {
    if (engine_ != "postgresql") return 0;
    test::PostgresSession sessao(banco_);
    return std::stoll(sessao.Value("SELECT deadlocks FROM pg_stat_database WHERE datname = current_database()"));
  }

  std::string engine_;
  std::string banco_;
  int segundos_;
  test::TempDir dir_;
  test::DocumentServiceFake servico_;
  std::mutex mutex_;
  int roteiros_ = 0;
  std::map<std::string, Resultado> resultados_;
  std::map<std::string, int> motivos_;
  std::vector<std::string> cedo_;
  std::vector<std::string> envios_;  // what each send's clerk was shown
  std::string jaEmProcessamento_;     // ",id,id…": the notes in processing before the clerks began
};

std::string Ambiente(const char* nome, const std::string& padrao) {
  const char* valor = std::getenv(nome);
  return valor != nullptr && *valor != '\0' ? std::string(valor) : padrao;
}

}  // namespace

int main() {
  const int segundos = std::stoi(Ambiente("KORVA_SOAK_SECONDS", "180"));
  const std::string motores = Ambiente("KORVA_SOAK_ENGINES", "sqlite,postgresql");
  int quebradas = 0;
  if (motores.find("sqlite") != std::string::npos) {
    test::TempDir dir;
    const std::string arquivo = dir.File("soak.db");
    server::CreateDatabase(arquivo, true);
    quebradas += Soak("sqlite", arquivo, segundos).Run();
  }
  if (motores.find("postgresql") != std::string::npos) {
    bench::OwnPostgresServer servidor;
    test::PostgresDatabase banco(false);
    server::CreateDatabase(banco.Address(), true);
    quebradas += Soak("postgresql", banco.Address(), segundos).Run();
  }
  fmt::print("soak broken invariants: {}\n", quebradas);
  return quebradas == 0 ? 0 : 1;
}
