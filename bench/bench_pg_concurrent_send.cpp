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

// The demo's two load lists and six more like its second one, all of the day in this order.
void MontaRomaneios(sql::Connection& db) {
  db.StartTransaction();
  for (int copia = 3; copia <= kListas; ++copia) {
    const std::string romaneio = std::to_string(100 + copia);
    db.Execute("INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, placa_veiculo, "
               "uf_placa, numero_lacre, sequencial_transportadora, codigo_modalidade_frete, frete) "
               "SELECT " + romaneio + ", codigo_empresa, data, situacao, placa_veiculo, uf_placa, numero_lacre, "
               "sequencial_transportadora, codigo_modalidade_frete, frete FROM korva_ven.romaneio "
               "WHERE sequencial_romaneio = 2");
    std::vector<Variant> pedidos;
    auto lista = db.Prepare("SELECT sequencial_pedido FROM korva_ven.pedido WHERE sequencial_romaneio = 2");
    while (lista->Step()) pedidos.push_back(lista->Value(0));
    for (const Variant& pedido : pedidos) {
      db.Execute("INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao, "
                 "sequencial_romaneio, reentrega, sequencial_categoria_pedido, codigo_cliente, id_especie_cobranca, "
                 "data_emissao, sequencial_tabela_preco, sequencial_condicao_pagamento, codigo_natureza_operacao, "
                 "expedido, codigo_modalidade_frete) "
                 "SELECT korva_ven.sq_pedido.NEXTVAL, codigo_empresa, numero_pedido + 100 * :copia, situacao, " +
                     romaneio +
                     ", reentrega, sequencial_categoria_pedido, codigo_cliente, id_especie_cobranca, data_emissao, "
                     "sequencial_tabela_preco, sequencial_condicao_pagamento, codigo_natureza_operacao, expedido, "
                     "codigo_modalidade_frete FROM korva_ven.pedido WHERE sequencial_pedido = :pedido",
                 {{"COPIA", Variant(copia)}, {"PEDIDO", pedido}});
      db.Execute("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
                 "quantidade, quantidade_faturar, quantidade_peso, quantidade_expedido, valor_unitario, "
                 "valor_unitario_tabela, sequencial_tabela_preco, expedido, modo_embarque, tipo_unidade_medida) "
                 "SELECT korva_ven.sq_item_pedido.NEXTVAL, korva_ven.sq_pedido.CURRVAL, sequencial_produto, "
                 "quantidade, quantidade_faturar, quantidade_peso, quantidade_expedido, valor_unitario, "
                 "valor_unitario_tabela, sequencial_tabela_preco, expedido, modo_embarque, tipo_unidade_medida "
                 "FROM korva_ven.item_pedido WHERE sequencial_pedido = :pedido",
                 {{"PEDIDO", pedido}});
    }
  }
  // Listed in this order: by the hour they were loaded.
  db.Execute("UPDATE korva_ven.romaneio SET data = TRUNC(SYSDATE) + 0.3 + DECODE(sequencial_romaneio, 1, 1, 2, 2, "
             "sequencial_romaneio - 100) / 100 WHERE sequencial_romaneio IN (1, 2) OR sequencial_romaneio > 100");
  db.Commit();
}

const char* const kGrade =
    "form TF_Faturamento\n"
    "check cbPendentes off\n"
    "check cbAptosFaturar off\n"
    "check cbFaturados on\n"
    "check cbAutorizados on\n"
    "click B_Localiza\n";

// The steps that send the list on row `linha` of the invoiced and authorised lists.
std::string Envia(int linha) {
  return "grid cxGrid1DBTableView1 mark " + std::to_string(linha) +
         "\n"
         "click b_eDoc\n"
         "form TF_eDoc\n"
         "click btnEnvia\n"
         "expect RichProgresso ~ Autorizado o uso da NF-e\n"
         "close\n"
         "form TF_Faturamento\n"
         "click B_Localiza\n";
}

class Bancada {
 public:
  Bancada() {
    server::CreateDatabase(modelo_.Address(), true);
    {
      auto db = server::OpenDatabase(modelo_.Address());
      MontaRomaneios(*db);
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
