// The payable titles' grid of the import screen (a title's supplier, advance titles in blue and
// not editable) and the expense contract's instalment chosen by title number.
#include "xml_import_fixture.h"

#include "platform/base/datetime.h"
#include "platform/ui/types.h"

namespace korva::test {
namespace {

using purchasing::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

class XmlImportTitulosContrato : public XmlImportFixture {
 protected:
  // Brings the import screen to the state both tests need: document loaded, products mapped, entry
  // date and category typed. The category's exit handler is called by hand because its effects,
  // such as contrato_despesa for category 3, are what the tests build on.
  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& Tela(const std::string& categoria) {
    auto& tela = Carrega("nfe_fornecedor.xml", "NFE");
    MapeamentoDeTeste();
    tela.edt_Data->SetText("15/03/2024");
    tela.edt_CategoriaEntrada->SetText(categoria);
    tela.edt_CategoriaEntradaExit(tela.edt_CategoriaEntrada);
    return tela;
  }
};

TEST_F(XmlImportTitulosContrato, ATitlesSupplierBringsItsNameAndAnAdvanceTitleStaysAsItIs) {
  auto& tela = Tela("1");
  data::MemoryDataSet& titulos = tela.RxMTitulos;
  // Removes the titles already there, so that grid rows 0 and 1 below are the two appended here.
  titulos.EmptyDataSet();
  titulos.Append();
  // The name is checked before any Post: assigning the supplier is what looks it up.
  titulos.FieldByName("Fornecedor").SetAsFloat(600);
  EXPECT_EQ(titulos.FieldByName("RazaoSocial").AsString(), "Transportes Rápidos Ltda");
  EXPECT_THROW(
      {
        try {
          titulos.FieldByName("Fornecedor").SetAsFloat(999);
        } catch (const Exception& e) {
          EXPECT_STREQ(e.what(), "Fornecedor não existe!");
          // Thrown again so that EXPECT_THROW sees it too; the inner catch checks only the
          // message.
          throw;
        }
      },
      Exception);
  // The refused supplier does not end the append: the same row still takes a value and is posted.
  titulos.FieldByName("Valor").SetAsFloat(10);
  titulos.Post();
  titulos.Append();
  titulos.FieldByName("Fornecedor").SetAsFloat(500);
  titulos.FieldByName("Valor").SetAsFloat(60);
  titulos.FieldByName("Adiantamento").SetAsInteger(1);
  titulos.Post();

  TGridView& grade = *tela.cxGrid2DBTableView1;
  EXPECT_EQ(grade.CellStyle(0, 1).Font.Color, clWindowText);
  EXPECT_EQ(grade.CellStyle(1, 1).Font.Color, clBlue) << "an advance title";
  grade.TypeCell(1, grade.ColumnByFieldName("Valor"), "70");
  EXPECT_EQ(titulos.FieldByName("Valor").AsFloat(), 60) << "an advance title is not edited";
  // The same typing on the ordinary title goes through, so the refusal above comes from the
  // advance flag and not from the grid.
  grade.TypeCell(0, grade.ColumnByFieldName("Valor"), "15");
  titulos.Post();
  titulos.First();
  EXPECT_EQ(titulos.FieldByName("Valor").AsFloat(), 15);
}

TEST_F(XmlImportTitulosContrato, TheContractsInstalmentIsFoundByItsTitleNumber) {
  Execute("INSERT INTO korva_fin.contrato (id_contrato, codigo_fornecedor) VALUES (5, 500)");
  Execute("INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, valor, "
          "numero_titulo, id_contrato, data_vencimento) "
          "VALUES (700, 1, 500, 1350.5, 'CT5-2', 5, TO_DATE('10/03/2024', 'DD/MM/YYYY'))");
  auto& tela = Tela("3");
  // The instalment steps below depend on category 3 having turned this on.
  ASSERT_EQ(tela.contrato_despesa, 1);
  // A contract that is not a number counts as not informed, and no title is taken.
  tela.edtContrato->SetText("abc");
  tela.edtParcela->SetText("CT5-2");
  driver_.ExpectMessage("É necessário informar o contrato!", mrOk);
  tela.edtParcelaExit(tela.edtParcela);
  EXPECT_EQ(tela.NumeroTitulo, "");

  tela.edtContrato->SetText("5");
  tela.edtParcelaExit(tela.edtParcela);
  EXPECT_EQ(tela.NumeroTitulo, "CT5-2");
  EXPECT_EQ(tela.txtValor->Caption, "1.350,50");
  EXPECT_EQ(tela.edtDataVencimento->Date(), EncodeDate(2024, 3, 10));
  // The title falls due on 10/03/2024, before the entry date of 15/03/2024 typed by Tela.
  driver_.ExpectMessage(
      "Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título do contrato!",
      mrOk);
  tela.edtDataVencimentoExit(tela.edtDataVencimento);
  tela.edtDataVencimento->SetText("20/03/2024");

  // The search button has its own check for the contract, with a message different from the one on
  // leaving the instalment.
  tela.edtContrato->SetText("");
  driver_.ExpectMessage("É necessário informar o contrato antes de pesquisar a parcela!", mrOk);
  tela.btnParcela->Click();
}

}  // namespace
}  // namespace korva::test
