// Clerks rebuilding the same own note of the demo's returns branch (company 9) at once, each a
// process of its own running the EPEC list's rebuild of it (header, then each item of its origin's
// source), on either engine: Mercado Bom Preço's return of its recorded customer return ('DS') and
// the return note giving José Pecuarista's animal back as a cattle item ('DE'). However their
// rebuilds meet, the note ends as first written, each item once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/host_database.h"
#include "support/test_paths.h"

namespace korva {
namespace {

constexpr int kClerks = 4;

struct Caso {
  const char* nome;
  const char* preparo;  // run before the note is first written, or ""
  const char* escrita;  // the note's first writing
  const char* regeracao;
  const char* nota;  // the note's id, by its source
};

const Caso kCasos[] = {
    {"a customer's recorded return", "", "BEGIN korva_nfe.pkg_nota_fiscal.gerar_nfe(9211, 'ES', 0); END;",
     "BEGIN korva_nfe.pkg_nota_fiscal.gerar_nfe(9211, 'DS', 1); "
     "FOR i IN (SELECT di.id_devolucao_cliente_item id_item FROM korva_ven.devolucao_cliente_item di "
     "           WHERE EXISTS (SELECT 1 FROM korva_ven.devolucao_cliente_nota dn "
     "                          WHERE dn.id_devolucao_cliente = di.id_devolucao_cliente "
     "                            AND dn.sequencial_nota_entrada = 9211) "
     "           ORDER BY di.id_devolucao_cliente_item) LOOP "
     "  korva_nfe.pkg_item_nota.gerar_item_nfe(i.id_item, 'DS', 1); END LOOP; END;",
     "SELECT id_nota_fiscal FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 9211"},
    {"the return of the animal as cattle",
     "BEGIN DELETE FROM korva_mat.item_nota_devolucao WHERE sequencial_entrada_devolucao = 9213; "
     "INSERT INTO korva_pec.item_nota_devolucao (id_item_nota_devolucao, id_nota_devolucao, descricao, unidade, "
     "  quantidade, valor_unitario, valor_total, situacao_tributaria_icms, situacao_tributaria_ipi) "
     "  VALUES (9213, 9213, 'BOVINO VIVO PARA ABATE', 'KG', 450, 10, 4500, '051', '53'); "
     "INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, descricao, "
     "  quantidade, valor_unitario, valor_total, codigo_unidade_medida, codigo_material, codigo_ncm, "
     "  codigo_natureza_operacao, codigo_situacao_tributaria, situacao_tributaria_ipi, situacao_tributaria_pis, "
     "  situacao_tributaria_cofins) "
     "  VALUES (9213, 9213, 'BOVINO VIVO PARA ABATE', 450, 10, 4500, 'KG', 9301, '01022990', 5201, '051', '53', "
     "          '06', '06'); END;",
     "BEGIN korva_nfe.pkg_nota_fiscal.gerar_nfe(9213, 'DE', 0); END;",
     "BEGIN korva_nfe.pkg_nota_fiscal.gerar_nfe(9213, 'DE', 1); "
     "FOR i IN (SELECT id_item_nota_devolucao id_item FROM korva_pec.item_nota_devolucao "
     "           WHERE id_nota_devolucao = 9213 ORDER BY id_item_nota_devolucao) LOOP "
     "  korva_nfe.pkg_item_nota.gerar_item_nfe(i.id_item, 'DE', 1); END LOOP; END;",
     "SELECT id_nota_fiscal FROM korva_mat.nota_saida WHERE sequencial_nota_saida = 9213"},
};

class RegeracaoClerksRunTest : public testing::TestWithParam<test::HostEngine> {};

TEST_P(RegeracaoClerksRunTest, ClerksRebuildingOneNoteAtOnceLeaveItAsFirstWrittenEachItemOnce) {
  if (GetParam() == test::HostEngine::PostgreSQL && !test::PostgresServer())
    GTEST_SKIP() << "KORVA_POSTGRES names no PostgreSQL server";
  test::HostDatabase db(true, GetParam());
  for (const Caso& caso : kCasos) {
    SCOPED_TRACE(caso.nome);
    if (*caso.preparo) db.Sql(caso.preparo);
    db.Sql(caso.escrita);
    const std::string id = db.Valor(caso.nota);
    const std::string linhas = "SELECT n.origem || '|' || n.valor_produtos || '|' || n.valor_icms || '|' || "
                               "n.valor_total || '|' || COUNT(i.id_item_nota) || '|' || COUNT(DISTINCT i.numero_item) "
                               "FROM korva_nfe.nota_fiscal n, korva_nfe.item_nota i "
                               "WHERE n.id_nota_fiscal = " + id + " AND i.id_nota_fiscal = n.id_nota_fiscal "
                               "GROUP BY n.origem, n.valor_produtos, n.valor_icms, n.valor_total";
    const std::string escrita = db.Valor(linhas);
    ASSERT_NE(escrita, "");
    {
      std::vector<std::unique_ptr<test::ChildProcess>> clerks;
      for (int c = 0; c < kClerks; ++c)
        clerks.push_back(std::make_unique<test::ChildProcess>(std::vector<std::string>{
            test::HostProgram(), "sql", db.Path(), caso.regeracao}));
      for (auto& clerk : clerks) EXPECT_EQ(clerk->Wait(), 0) << clerk->Output();
    }
    EXPECT_EQ(db.Valor(linhas), escrita);
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, RegeracaoClerksRunTest,
                         testing::Values(test::HostEngine::SQLite, test::HostEngine::PostgreSQL), test::HostEngineName);

}  // namespace
}  // namespace korva
