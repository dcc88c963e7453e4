// One number per note on the demo as a clerk works it, through the shipped libfaturel.so with
// korva-host run: the day's second load list (orders 4 and 5) invoiced before the first and sent
// from the electronic-document manager, whose service authorises its NF-e. The notes, their NF-e
// and their receivables carry the NF-e's numbers 1 and 2, whatever the orders' numbers, on either
// engine.
#include <gtest/gtest.h>

#include <string>

#include "services/edoc/document_service.h"
#include "support/host_database.h"
#include "support/host_scripts.h"
#include "support/postgres_database.h"
#include "support/test_paths.h"

namespace korva {
namespace {

class NumeracaoNotasRunTest : public testing::TestWithParam<test::HostEngine> {};

TEST_P(NumeracaoNotasRunTest, TheSecondLoadListsNotesNFeAndReceivablesCarryTheNFeNumbers) {
  if (GetParam() == test::HostEngine::PostgreSQL && !test::PostgresServer())
    GTEST_SKIP() << "KORVA_POSTGRES names no PostgreSQL server";
  test::HostDatabase base(true, GetParam());
  services::DocumentService servico;
  base.Sql("UPDATE korva_nfe.parametros SET edoc_porta = " + std::to_string(servico.Port()) +
           " WHERE codigo_empresa = 1");
  const test::ProcessResult run =
      base.Run(test::FaturelLibrary(), "executa_faturamento",
               test::FaturaRomaneioNoGerenciador(2) + test::EnviaNotasDoGerenciador() + "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // Order, note, NF-e and receivable, by order.
  EXPECT_EQ(base.Valor("SELECT LISTAGG(p.numero_pedido || ':' || s.nota_saida || ':' || n.numero_documento || ':' || "
                       "n.situacao || ':' || t.numero_titulo, ',') WITHIN GROUP (ORDER BY p.numero_pedido) "
                       "FROM korva_ven.pedido p, korva_mat.nota_saida s, korva_nfe.nota_fiscal n, "
                       "korva_fin.titulo_receber t, korva_fin.relacionamento_titulo_receber r "
                       "WHERE s.sequencial_pedido = p.sequencial_pedido AND n.id_nota_fiscal = s.id_nota_fiscal "
                       "AND r.sequencial_nota_saida = s.sequencial_nota_saida "
                       "AND t.sequencial_titulo_receber = r.sequencial_titulo_receber AND p.sequencial_romaneio = 2"),
            "1004:1:1:A:1-1,1005:2:2:A:2-1");
}

INSTANTIATE_TEST_SUITE_P(Motores, NumeracaoNotasRunTest,
                         testing::Values(test::HostEngine::SQLite, test::HostEngine::PostgreSQL),
                         test::HostEngineName);

}  // namespace
}  // namespace korva
