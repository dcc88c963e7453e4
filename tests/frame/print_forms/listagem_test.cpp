/*
 * Builds printed listings from a grid or a view and checks which columns get in, where they stand
 * and how they are aligned. CriaRelatorio adds one title to the column header band and one field
 * to the detail band per accepted column, so the tests read both bands side by side. TF_Listagem
 * and TF_Listagem5 follow different rules for hidden columns and alignment, and each has its own
 * expectations. The last test renders the pages, first without a company and then with a logo.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "frame/frame_database.h"
#include "frame/print_forms/listagem.h"
#include "platform/data/memory_dataset.h"
#include "platform/print/report_page.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/form.h"
#include "platform/ui/grid_view.h"

namespace korva {
namespace {

using Lines = std::vector<std::string>;

// Returns the captions in the order in which the elements were added, so a comparison checks the
// column order too.
Lines Titulos(const print::ReportBand& band) {
  Lines titulos;
  for (const auto& element : band.Elements) titulos.push_back(element->Caption);
  return titulos;
}

Lines Campos(const print::ReportBand& band) {
  Lines campos;
  for (const auto& element : band.Elements) campos.push_back(element->FieldName);
  return campos;
}

// Positions back in report units.
long Unidades(double mm) { return std::lround(mm / UnidadesParaMm(1)); }

// The form owns the grid, so grid_ is a plain pointer. The form is declared after the data source
// and the table and is therefore destroyed before them, while what its grid points to still
// exists.
class ListagemTest : public testing::Test {
 protected:
  ListagemTest() {
    tabela_.AddField("CODIGO", data::ftInteger);
    tabela_.AddField("NOME", data::ftString, 40);
    tabela_.AddField("VALOR", data::ftFloat);
    tabela_.AddField("EMISSAO", data::ftDateTime);
    tabela_.CreateDataSet();
    tabela_.AppendRecord({Variant(7), Variant("Cliente Sete"), Variant(12.5), Variant::FromDate(46091)});
    tabela_.AppendRecord({Variant(8), Variant("Cliente Oito"), Variant(3.0), Variant::FromDate(46092)});
    fonte_.SetDataSet(&tabela_);
    form_ = CreateForm<TForm>();
    grid_ = form_->Add<TDBGrid>("DBGrid1");
    grid_->SetDataSource(&fonte_);
  }

  data::MemoryDataSet tabela_;
  data::DataSource fonte_;
  Owned<TForm> form_;
  TDBGrid* grid_;
};

TEST_F(ListagemTest, WideColumnsTurnThePageAndColumnsThatNeverFitAreLeftOut) {
  // Each column starts 10 units after the end of the previous one, the first at 1: 1 + 100 + 10 =
  // 111, then 421, 631 and 941. The third ends at 621 and fits the upright width of 718; the
  // fourth would end at 931, so the page is turned and the width becomes 1046. "Valor 2" ends at
  // 941 + 80 = 1021.
  grid_->AddColumn("CODIGO", "Código", 100);
  grid_->AddColumn("NOME", "Nome", 300);
  grid_->AddColumn("VALOR", "Valor", 200);
  grid_->AddColumn("NOME", "Nome de novo", 300).Visible = false;  // hidden columns print in this generation
  grid_->AddColumn("EMISSAO", "Emissão", 200);                    // 941 to 1141: past the landscape band
  grid_->AddColumn("VALOR", "Valor 2", 80);                       // tried at the same place: fits
  auto listagem = CreateForm<TF_Listagem5>();
  EXPECT_EQ(listagem->LarguraBanda(), 718);
  listagem->CriaRelatorio(grid_);
  EXPECT_EQ(listagem->QuickRep.Page.orientation, print::Orientation::Landscape);
  EXPECT_EQ(listagem->LarguraBanda(), 1046);
  EXPECT_EQ(Titulos(listagem->ColumnHeaderBand1), (Lines{"Código", "Nome", "Valor", "Nome de novo", "Valor 2"}));
  EXPECT_EQ(Campos(listagem->DetailBand1), (Lines{"CODIGO", "NOME", "VALOR", "NOME", "VALOR"}));
  std::vector<long> esquerdas;
  for (const auto& element : listagem->ColumnHeaderBand1.Elements) esquerdas.push_back(Unidades(element->Left));
  EXPECT_EQ(esquerdas, (std::vector<long>{1, 111, 421, 631, 941}));
  // Turning widens the band by 1046 - 718 = 328, and the elements on the right move by that
  // amount; the one at the left edge stays at 0.
  EXPECT_EQ(Unidades(listagem->QRLabel5->Left), 420 + 328);
  EXPECT_EQ(Unidades(listagem->QRSysData2->Left), 668 + 328);
  EXPECT_EQ(Unidades(listagem->QRLabel4->Left), 0);
  const auto& titulos = listagem->ColumnHeaderBand1.Elements;
  EXPECT_EQ(titulos[0]->Alignment, print::Alignment::Right);  // integer
  EXPECT_EQ(titulos[1]->Alignment, print::Alignment::Left);   // text from a data grid
  EXPECT_TRUE(titulos[1]->Font.bold);
  EXPECT_EQ(listagem->DetailBand1.Elements[2]->Alignment, print::Alignment::Right);  // float
}

// Here a hidden column is skipped, and title and cells each take the alignment set for them in the
// grid.
TEST_F(ListagemTest, TheOlderListingPrintsVisibleColumnsWithTheGridsAlignment) {
  TColumn& codigo = grid_->AddColumn("CODIGO", "Código", 60);
  codigo.Title.Alignment = taCenter;
  codigo.Alignment = taRightJustify;
  grid_->AddColumn("NOME", "Nome", 200).Visible = false;
  grid_->AddColumn("VALOR", "", 80);  // no title: the field's name
  auto listagem = CreateForm<TF_Listagem>();
  listagem->CriaRelatorio(grid_);
  EXPECT_EQ(listagem->QuickRep.Page.orientation, print::Orientation::Portrait);
  EXPECT_EQ(Titulos(listagem->ColumnHeaderBand1), (Lines{"Código", "VALOR"}));
  EXPECT_EQ(listagem->ColumnHeaderBand1.Elements[0]->Alignment, print::Alignment::Center);
  EXPECT_EQ(listagem->DetailBand1.Elements[0]->Alignment, print::Alignment::Right);
  // VALOR is a float field, yet its title stays left: this listing goes by the grid's setting, not
  // by the field type.
  EXPECT_EQ(listagem->ColumnHeaderBand1.Elements[1]->Alignment, print::Alignment::Left);
  EXPECT_EQ(listagem->QRLabel4->Caption, "KORVA - Sistemas Corporativos");
}

TEST_F(ListagemTest, AViewListsEveryColumnAndRightJustifiesTextsAndDates) {
  TGridView* view = form_->Add<TGridView>("cxGridTV");
  view->SetDataSource(&fonte_);
  for (const char* campo : {"NOME", "EMISSAO", "VALOR"}) {
    // The view is passed as the parent, which makes the column one of its own and reachable
    // through Columns.
    auto* column = form_->Add<TGridColumn>(std::string("cxGridTV") + campo, view);
    column->FieldName = campo;
    column->Caption = std::string("Coluna ") + campo;
    column->Width = 100;
  }
  // Hidden on purpose: it must still be listed.
  view->Columns(2)->Visible = false;
  auto listagem = CreateForm<TF_Listagem5>();
  listagem->CriaRelatorio(view);
  EXPECT_EQ(Titulos(listagem->ColumnHeaderBand1), (Lines{"Coluna NOME", "Coluna EMISSAO", "Coluna VALOR"}));
  // Text is right-justified too, although the same kind of field from a data grid is set left by
  // this class.
  for (const auto& element : listagem->DetailBand1.Elements) EXPECT_EQ(element->Alignment, print::Alignment::Right);
  EXPECT_EQ(listagem->QRLabel4->Caption, " KORVA - Sistemas Corporativos");

  TGridView* solta = form_->Add<TGridView>("cxGridSolta");  // no data set: nothing is built
  auto vazia = CreateForm<TF_Listagem5>();
  vazia->CriaRelatorio(solta);
  EXPECT_TRUE(vazia->ColumnHeaderBand1.Elements.empty());
  EXPECT_EQ(vazia->QuickRep.DataSet, nullptr);
}

TEST_F(ListagemTest, PrintsTheRowsUnderTheFrameWithTheCompanyLogoWhenThereIsOne) {
  // Needed for the frame of the page: the logo comes from the company's row, and no company is set
  // at first.
  test::FrameDatabase db;
  grid_->AddColumn("CODIGO", "Código", 60);
  grid_->AddColumn("NOME", "Nome", 200);
  auto listagem = CreateForm<TF_Listagem5>();
  listagem->CriaRelatorio(grid_);
  listagem->QRLabel1->Caption = "Listagem Clientes";
  print::RenderedReport sem = print::RenderReport(listagem->QuickRep);
  // Stops the test before pages[0] is read if nothing was rendered; two rows have to fit on one
  // page.
  ASSERT_EQ(sem.pages.size(), 1u);
  for (const char* texto : {"Listagem Clientes", "Código", "Nome", "7", "Cliente Oito", "Emissão:", "Página:", "1"})
    EXPECT_NE(sem.pages[0].FindText(texto), nullptr) << texto << "\n" << print::DumpRenderedReport(sem);
  EXPECT_TRUE(sem.pages[0].ItemsOf("QRImage1").empty());  // no company: an empty logo area
  EXPECT_TRUE(sem.pages[0].ItemsOf("QRShape1").empty());   // the listing draws no frame lines
  EXPECT_TRUE(sem.pages[0].ItemsOf("ShapeRodape").empty());

  // Sets the current company of the session to 1, the same code as in the row inserted next; the
  // logo is expected once both are there.
  db.Execute("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(1); END;");
  db.Execute("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Korva')");
  const Bytes png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0};
  // Bound as a parameter because the value is binary. The statement has no condition and relies on
  // the table holding just the test's company.
  db.Database().Connection().Execute("UPDATE korva_fis.empresa SET logotipo = :logo", {{"LOGO", Variant(png)}});
  // A fresh listing, created after the logo is stored, so that it is built with the company in
  // place.
  auto outra = CreateForm<TF_Listagem5>();
  outra->CriaRelatorio(grid_);
  const print::RenderedReport com = print::RenderReport(outra->QuickRep);
  // Exactly one image, in the area that stayed empty in the first rendering.
  EXPECT_EQ(com.pages[0].ItemsOf("QRImage1").size(), 1u);
  EXPECT_EQ(outra->QRImage1Tag, 1);
}

}  // namespace
}  // namespace korva
