// HTML laid out by Qt's rich-text document, and picture files of any format Qt reads, as the
// print layer takes them.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/print/qt/html_block.h"
#include "platform/print/qt/picture_file.h"
#include "support/temp_dir.h"

namespace korva::print::qt {
namespace {

const HtmlLine* Line(const HtmlBlock& block, const std::string& text) {
  for (const HtmlLine& line : block.lines)
    if (line.text == text) return &line;
  return nullptr;
}

TEST(HtmlBlock, ParagraphsAndTableCellsKeepTheirTextAndPlaces) {
  const HtmlBlock block = RenderHtml(
      "<p style='font-size:12pt'><b>Recibo do Pagador</b></p>"
      "<table width='100%' border='1'><tr><td>Pagador</td><td align='right'>Valor R$ 1.500,50</td></tr>"
      "<tr><td>Açougue São João &amp; Filhos</td><td>17/03/2026</td></tr></table>",
      190);
  EXPECT_NEAR(block.width, 190, 0.2);
  EXPECT_GT(block.height, 10);
  EXPECT_LT(block.height, 60);
  ASSERT_GE(block.png.size(), 8u);
  EXPECT_EQ(block.png.substr(1, 3), "PNG");
  const HtmlLine* titulo = Line(block, "Recibo do Pagador");
  const HtmlLine* pagador = Line(block, "Pagador");
  const HtmlLine* valor = Line(block, "Valor R$ 1.500,50");
  const HtmlLine* nome = Line(block, "Açougue São João & Filhos");
  ASSERT_TRUE(titulo && pagador && valor && nome);
  // The title above the table; the cells of a row side by side, the second row below.
  EXPECT_LT(titulo->y, pagador->y);
  EXPECT_NEAR(pagador->y, valor->y, 1.0);
  EXPECT_GT(valor->x, 95);
  EXPECT_GT(nome->y, pagador->y + pagador->height * 0.9);
  EXPECT_GT(titulo->height, pagador->height);  // 12 points against the default 9
}

TEST(HtmlBlock, AnEmptyDocumentIsAnEmptyBlock) {
  const HtmlBlock block = RenderHtml("", 50);
  EXPECT_TRUE(block.lines.empty());
  EXPECT_GT(block.height, 0);
}

TEST(PictureFile, APictureOfAnyFormatBecomesPngAndAnythingElseNothing) {
  test::TempDir dir;
  // A 1 × 1 GIF, whatever its name says.
  const std::string gif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00\x00\x00\x00,"
                        "\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
                        43);
  std::ofstream(dir.File("BannerCBX.gif"), std::ios::binary) << gif;
  std::ofstream(dir.File("logo.png"), std::ios::binary) << gif;
  std::ofstream(dir.File("texto.gif")) << "não sou uma imagem";
  for (const char* name : {"BannerCBX.gif", "logo.png"}) {
    const auto png = PictureFileAsPng(dir.File(name));
    ASSERT_TRUE(png.has_value()) << name;
    EXPECT_EQ(png->substr(1, 3), "PNG") << name;
  }
  EXPECT_FALSE(PictureFileAsPng(dir.File("texto.gif")).has_value());
  EXPECT_FALSE(PictureFileAsPng(dir.File("nao-existe.gif")).has_value());
  EXPECT_FALSE(PictureFileAsPng(dir.Path().string()).has_value());  // a folder
  EXPECT_FALSE(PictureFileAsPng("").has_value());
}

}  // namespace
}  // namespace korva::print::qt
