// The printed note layouts played through the shipped libfaturel.so with korva-host run on the
// demo company: a layout is created with its description in upper case, opened for design (saved
// first), given its template in the designer's text notation, previewed and printed from the
// preview, renamed, and the demo's own is deleted.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/base/text.h"
#include "support/host_database.h"
#include "support/process.h"
#include "support/test_paths.h"

namespace korva {
namespace {

// A label and the issuer of the previewed note: the demo has no paper note, so the note's field
// prints blank.
constexpr const char* kModelo =
    "object ppReport1: TppReport\\n"
    "  PrinterSetup.mmPaperHeight = 180000\\n"
    "  PrinterSetup.mmPaperWidth = 180000\\n"
    "  object ppTitleBand1: TppTitleBand\\n"
    "    mmHeight = 10000\\n"
    "    object ppLabel1: TppLabel\\n"
    "      Caption = 'Nota paraguaia N'#186\\n"
    "      mmHeight = 5000\\n"
    "      mmLeft = 10000\\n"
    "      mmTop = 2000\\n"
    "      mmWidth = 60000\\n"
    "    end\\n"
    "    object ppDBText1: TppDBText\\n"
    "      DataField = 'NUMERO_DOCUMENTO'\\n"
    "      DataPipelineName = 'RBpp_NotaFiscal'\\n"
    "      mmHeight = 5000\\n"
    "      mmLeft = 80000\\n"
    "      mmTop = 2000\\n"
    "      mmWidth = 20000\\n"
    "    end\\n"
    "  end\\n"
    "end";

TEST(LayoutNotaFiscalRunTest, LayoutsAreCreatedDesignedPreviewedRenamedAndDeletedOnTheDemoCompany) {
  test::HostDatabase db(true);
  auto run = db.Run(test::FaturelLibrary(), "ex_layout_nota_fiscal",
                    std::string("form TF_LayoutNotaFiscal\n"
                                "expect cxGrid1DBTableView1 = 1\n"
                                "click B_Novo\n"
                                "form TF_LayoutNotaFiscalDetalhe\n"
                                "type DBEditDescricao = nota paraguai\n"
                                "click B_AbrirArquivo\n"
                                "form TppDesigner\n"
                                "type mmoModelo = ") +
                        kModelo +
                        "\n"
                        "click B_Visualizar\n"
                        "form TF_Preview\n"
                        "click B_Imprime\n"
                        "print OK\n"
                        "close\n"
                        "form TppDesigner\n"
                        // A component the preview cannot draw is told, and nothing is shown.
                        "type mmoModelo = object ppReport1: TppReport\\n  object ppX: TppRichText\\n  end\\nend\n"
                        "click B_Visualizar\n"
                        "error o componente ppX é da classe TppRichText, que a impressão não desenha\n"
                        "type mmoModelo = " +
                        kModelo +
                        "\n"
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
  // Saved as typed (the script's \n are its line breaks).
  EXPECT_EQ(db.Sql("SELECT layout FROM korva_fis.layout_nota_fiscal"),
            "LAYOUT\n" + ReplaceStr(kModelo, "\\n", "\n") + "\n");
  // The preview printed the template as typed.
  std::string impresso;
  for (const auto& arquivo : std::filesystem::directory_iterator(std::filesystem::path(db.Path()).parent_path() / "saida"))
    impresso += test::RunProcess({"/usr/bin/pdftotext", "-layout", arquivo.path().string(), "-"}).output;
  EXPECT_NE(impresso.find("Nota paraguaia Nº"), std::string::npos) << run.output << impresso;
}

}  // namespace
}  // namespace korva
