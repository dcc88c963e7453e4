// The printed note layouts played through the shipped libfaturel.so with korva-host run on the
// demo company: a layout is created with its description in upper case, opened for design (saved
// first) and given its template in the designer, renamed, and the demo's own is deleted.
#include <gtest/gtest.h>

#include <string>

#include "support/host_database.h"
#include "support/test_paths.h"

namespace korva {
namespace {

TEST(LayoutNotaFiscalRunTest, LayoutsAreCreatedOpenedRenamedAndDeletedOnTheDemoCompany) {
  test::HostDatabase db(true);
  auto run = db.Run(test::FaturelLibrary(), "ex_layout_nota_fiscal",
                    "form TF_LayoutNotaFiscal\n"
                    "expect cxGrid1DBTableView1 = 1\n"
                    "click B_Novo\n"
                    "form TF_LayoutNotaFiscalDetalhe\n"
                    "type DBEditDescricao = nota paraguai\n"
                    "click B_AbrirArquivo\n"
                    "form TppDesigner\n"
                    "type mmoModelo = {\"page\": {\"width\": 180, \"height\": 180}}\n"
                    "click B_Fechar\n"
                    "message Yes Deseja salvar as alterações?\n"
                    "form TF_LayoutNotaFiscalDetalhe\n"
                    "type DBEditDescricao = nota paraguai 5%\n"
                    "click B_Grava\n"
                    "form TF_LayoutNotaFiscal\n"
                    "expect cxGrid1DBTableView1 = 2\n"
                    // The new layout was inserted before the demo's.
                    "grid cxGrid1DBTableView1 row 2\n"
                    "click B_Exclui\n"
                    "message Yes Deseja excluir registro?\n"
                    "expect cxGrid1DBTableView1 = 1\n"
                    "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(db.Sql("SELECT id_layout_nota_fiscal, descricao, NVL2(layout, 'modelo', '-') modelo FROM "
                   "korva_fis.layout_nota_fiscal"),
            "ID_LAYOUT_NOTA_FISCAL\tDESCRICAO\tMODELO\n2\tNOTA PARAGUAI 5%\tmodelo\n");
  EXPECT_EQ(db.Sql("SELECT layout FROM korva_fis.layout_nota_fiscal"), "LAYOUT\n{\"page\": {\"width\": 180, \"height\": 180}}\n");
}

}  // namespace
}  // namespace korva
