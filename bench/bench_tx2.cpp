// The NF-e writer on a note of 500 items (the writer's fixture note with its second item
// repeated): notes written per second.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "edoc/tx2/montador_tx2_nfe.h"
#include "platform/data/database.h"
#include "server/database_setup.h"
#include "support/temp_dir.h"

namespace {

using namespace korva;

constexpr int kItens = 500;

void BM_MontarTX2NFe500Itens(benchmark::State& state) {
  test::TempDir dir;
  const std::string path = dir.File("bench_tx2.db");
  server::CreateDatabase(path, false);
  data::Database database("Data_Base");
  database.Open(path);
  sql::Connection& connection = database.Connection();
  server::RunScriptFile(connection, std::string(KORVA_SOURCE_DIR) + "/tests/edoc/tx2/fixture/nota_fixture.sql");
  connection.StartTransaction();
  for (int numero = 3; numero <= kItens; ++numero)
    connection.Execute(
        "INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, ncm, "
        "cfop, unidade_medida, quantidade, valor_unitario, valor_total, valor_total_tributos, origem_mercadoria, "
        "cst_icms, modalidade_icms, base_icms, aliquota_icms, valor_icms, cst_ipi, enquadramento_ipi, base_ipi, "
        "aliquota_ipi, valor_ipi, cst_pis, base_pis, aliquota_pis, valor_pis, cst_cofins, base_cofins, "
        "aliquota_cofins, valor_cofins, informacoes_adicionais) "
        "SELECT :id, id_nota_fiscal, :numero, codigo_produto || '-' || :numero, descricao, ncm, cfop, unidade_medida, "
        "quantidade, valor_unitario, valor_total, valor_total_tributos, origem_mercadoria, cst_icms, "
        "modalidade_icms, base_icms, aliquota_icms, valor_icms, cst_ipi, enquadramento_ipi, base_ipi, aliquota_ipi, "
        "valor_ipi, cst_pis, base_pis, aliquota_pis, valor_pis, cst_cofins, base_cofins, aliquota_cofins, "
        "valor_cofins, informacoes_adicionais FROM korva_nfe.item_nota WHERE id_item_nota = 12",
        {{"ID", Variant(1000 + numero)}, {"NUMERO", Variant(numero)}});
  connection.Commit();

  edoc::TMontadorTX2NFe montador;
  montador.contexto.ambiente = "Produção";
  for (auto _ : state) {
    edoc::TNFe nota;
    nota.id_nota = 1;
    montador.MontarTX2NFe(nota);
    benchmark::DoNotOptimize(nota.NFe.Count());
  }
  state.counters["notas_por_segundo"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MontarTX2NFe500Itens)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
