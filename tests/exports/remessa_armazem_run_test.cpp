// The export branch's load-list detail form played through the shipped libfaturel.so with
// korva-host run on the demo database as shipped (scripts/roteiros/remessa_armazem.txt): the
// warehouse's return note chosen, its return file imported and applied to the export order's
// boxes, and the order's items linked to the lot note sent to the port; the rows the detail form
// and the invoicing screen read back hold them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/host_database.h"
#include "support/test_paths.h"

namespace korva {
namespace {

// The script, its return file named by its place in the sources.
std::string Roteiro() {
  const std::string pasta = test::SourceDir() + "/scripts/roteiros/";
  std::ifstream file(pasta + "remessa_armazem.txt");
  std::ostringstream text;
  text << file.rdbuf();
  std::string roteiro = text.str();
  const std::string arquivo = "open retorno_porto_seco.txt";
  roteiro.replace(roteiro.find(arquivo), arquivo.size(), "open " + pasta + "retorno_porto_seco.txt");
  return roteiro;
}

TEST(RemessaArmazemDemoRunTest, TheExportBranchImportsItsWarehouseReturnAndLinksItsLotNote) {
  test::HostDatabase db(true);
  auto run = db.Run(test::FaturelLibrary(), "executa_faturamento", Roteiro(), {"--empresa", "7"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("roteiro concluído"), std::string::npos);

  EXPECT_NE(db.Sql("SELECT sequencial_nota_entrada FROM korva_ven.romaneio WHERE sequencial_romaneio = 70 "
                   "AND arquivo_importado IS NOT NULL")
                .find("8801"),
            std::string::npos);
  // Three boxes: two of picanha (10.5 and 9.5 kg), one of alcatra, taken into the items.
  EXPECT_NE(db.Sql("SELECT LISTAGG(sequencial_item_pedido || ':' || quantidade_expedido || ':' || quantidade_peso, ' ') "
                   "WITHIN GROUP (ORDER BY sequencial_item_pedido) FROM korva_ven.item_pedido "
                   "WHERE sequencial_pedido = 7001")
                .find("70011:2:20 70012:1:10"),
            std::string::npos);
  EXPECT_NE(db.Sql("SELECT COUNT(*) FROM korva_ven.item_pedido_lote WHERE sequencial_romaneio_remessa = 70 "
                   "AND id_lote LIKE 'CX7001%'")
                .find("3"),
            std::string::npos);
  EXPECT_NE(db.Sql("SELECT COUNT(*) || ' divergencias' FROM korva_ven.romaneio_divergencia").find("0 divergencias"),
            std::string::npos);
  EXPECT_NE(db.Sql("SELECT LISTAGG(sequencial_item_pedido || ':' || codigo_material || ':' || quantidade_exportada || ':' "
                   "|| numero_re || ':' || sequencial_nota_saida, ' ') WITHIN GROUP (ORDER BY sequencial_item_pedido) "
                   "FROM korva_ven.item_pedido_exportacao")
                .find("70011:101:20:26BR0000001:7101 70012:102:10:26BR0000001:7101"),
            std::string::npos);
}

}  // namespace
}  // namespace korva
