// What the Calvoro head, item and transport boxes show for the customer, carrier and item data
// a manual note can carry.
#include <gtest/gtest.h>

#include "manual_invoice_fixture.h"

namespace korva::test {
namespace {

TEST_F(ManualInvoiceTest, ForeignCustomerShowsOnlyTheMaskSeparatorsAndEmptyBoxes) {
  Sequence(1, 10);
  AddNote({.cliente = 2, .items = Items(1)});
  RunCalvoro();

  EXPECT_EQ(TextAt(0, 11, 2), "ESTANCIA LA PAZ SA");
  EXPECT_EQ(TextAt(0, 11, 62), "../-");
  EXPECT_EQ(TextAt(0, 13, 73), "");
  EXPECT_EQ(TextAt(0, 15, 38), "");
  EXPECT_EQ(TextAt(0, 15, 57), "");
  EXPECT_EQ(TextAt(0, 15, 62), "");
}

TEST_F(ManualInvoiceTest, PersonDocumentUsesTheCpfMask) {
  Sequence(1, 10);
  AddNote({.items = Items(1)});
  db.Execute("UPDATE korva_fin.cliente SET tipo_pessoa = 'F', cgc = '12345678909' WHERE codigo_cliente = 1");
  RunCalvoro();
  EXPECT_EQ(TextAt(0, 11, 62), "123.456.789-09");
}

TEST_F(ManualInvoiceTest, BillingMethodCTakesTheEntityDocumentWithoutPunctuation) {
  Sequence(1, 10);
  AddNote({.items = Items(1)});
  db.Execute("UPDATE korva.config_korva SET calculo_faturamento = 'METODO_C'");
  db.Execute("UPDATE korva_fin.cliente SET cgc = NULL");
  RunCalvoro();
  EXPECT_EQ(TextAt(0, 11, 62), "12.345.678/0001-95");
}

TEST_F(ManualInvoiceTest, RuralPropertyReplacesTheCustomerAddress) {
  Sequence(1, 10);
  AddNote({.items = Items(1)});
  db.Execute("INSERT INTO korva_fin.cidade (id_cidade, descricao, uf) VALUES (7, 'RIO VERDE', 'GO')");
  db.Execute("INSERT INTO korva_fin.cep (cep, codigo_cidade) VALUES ('75900-000', 7)");
  db.Execute(
      "INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, endereco, numero, cep, inscricao_produtor) "
      "VALUES (3, 'FAZENDA SANTA RITA', 'KM 12', '75900-000', '10.555.777-1')");
  db.Execute("UPDATE korva_mat.nota_saida SET id_propriedade_rural = 3");
  RunCalvoro();

  EXPECT_EQ(TextAt(0, 13, 2), "FAZENDA SANTA RITA KM 12");
  EXPECT_EQ(TextAt(0, 13, 53), "");
  EXPECT_EQ(TextAt(0, 13, 73), "75900-000");
  EXPECT_EQ(TextAt(0, 15, 2), "RIO VERDE");
  EXPECT_EQ(TextAt(0, 15, 57), "GO");
  EXPECT_EQ(TextAt(0, 15, 62), "10.555.777-1");
}

TEST_F(ManualInvoiceTest, NoteWithoutCarrierPrintsOProprio) {
  Sequence(1, 10);
  AddNote({.transportadora = std::nullopt, .items = Items(1)});
  RunCalvoro();

  EXPECT_EQ(TextAt(0, 46, 2), "O PROPRIO");
  EXPECT_EQ(TextAt(0, 48, 2), " ");
  EXPECT_EQ(TextAt(0, 48, 48), "");
  EXPECT_EQ(TextAt(0, 48, 75), "");
  EXPECT_EQ(TextAt(0, 46, 75), "");
  EXPECT_EQ(TextAt(0, 46, 56), "1");  // freight paid by the issuer
}

TEST_F(ManualInvoiceTest, ItemColumnsAreCutOrRightAlignedButNeverCut) {
  Sequence(1, 10);
  AddNote({.items = {{.valorTotal = 123456789.12, .descricao = "GRANDE", .unidade = "UNID", .codigoProduto = 7},
                     {.valorTotal = 0, .descricao = "SEM QUANTIDADE", .unidade = "0", .codigoProduto = std::nullopt}}});
  RunCalvoro();

  EXPECT_EQ(TextAt(0, 19, 1), "    7");
  EXPECT_EQ(TextAt(0, 19, 55), "UNI");
  // Right-aligned, the total is not cut to its width; on the form it ends where the rate prints.
  EXPECT_EQ(TextAt(0, 19, 83), "123.456.789");
  EXPECT_FALSE(TextAt(0, 20, 1).has_value());
  EXPECT_EQ(TextAt(0, 20, 57), "    000");
  EXPECT_EQ(TextAt(0, 20, 72), "    0,00");
}

TEST_F(ManualInvoiceTest, ObservationsStopAtTheirBoxes) {
  Sequence(1, 10);
  AddNote({.observacoesCorpo = std::string(360, 'C') + "PERDIDO",
           .observacoesAdicionais = std::string(168, 'A') + "PERDIDO",
           .items = Items(1)});
  RunCalvoro();

  for (int line = 34; line <= 37; ++line) EXPECT_EQ(TextAt(0, line, 7), std::string(90, 'C')) << line;
  EXPECT_FALSE(TextAt(0, 38, 7).has_value());
  for (int line = 53; line <= 56; ++line) EXPECT_EQ(TextAt(0, line, 1), std::string(42, 'A')) << line;
  EXPECT_FALSE(TextAt(0, 57, 1).has_value());
}

}  // namespace
}  // namespace korva::test
