// Splitting a boleto's bar code or typed line into the payment-modality row by the bank's
// configuration, and the grid of boleto fields.
#include <gtest/gtest.h>

#include "finance/payables/codigo_barra_boleto.h"
#include "platform/base/exceptions.h"
#include "platform/data/memory_dataset.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"

namespace korva {
namespace {

// Each test starts with one unposted payment row, a six-field layout for bank 237 in the database
// and a form page registered for that bank. Tests put a code in edit_, call campos_ and read the
// result from linha_.
class CodigoBarraBoleto : public ::testing::Test {
 protected:
  CodigoBarraBoleto() : campos_(linha_) {
    db_.Execute("INSERT INTO korva_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao) "
                "VALUES (1, 237, 'FEBRABAN', 1)");
    int chave = 0;
    // Positions count from 1 and the fields follow each other without gaps: 1-3, 4, 5, 6-9, 10-19
    // and 20-44. The last one ends at 20 + 25 - 1 = 44, the length a code must reach.
    for (const auto& [campo, posicao, tamanho] : std::vector<std::tuple<const char*, int, int>>{
             {"CODIGO_BANCO", 1, 3}, {"MOEDA", 4, 1}, {"DIGITO_CODIGO_BARRA", 5, 1}, {"FATOR_VENCIMENTO", 6, 4},
             {"VALOR_DOCUMENTO", 10, 10}, {"CAMPO_LIVRE", 20, 25}}) {
      // The counter is both the key and the ordem of the row, so the list order above is the order
      // of the split.
      ++chave;
      db_.Execute("INSERT INTO korva_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, tipo, ordem, nome_campo, "
                  "descricao, posicao, tamanho) VALUES (" + std::to_string(chave) + ", 1, 0, " + std::to_string(chave) +
                  ", '" + campo + "', 'Campo " + campo + "', " + std::to_string(posicao) + ", " + std::to_string(tamanho) +
                  ")");
    }
    // These two columns tie the row to its layout: bank 237 and type 1 match the tipo_codbar row
    // inserted above.
    linha_.AddField("CODIGO_BANCO_MODALIDADE", data::ftInteger);
    linha_.AddField("ID_TIPO_CODBAR", data::ftFloat);
    for (const char* campo : {"CODIGO_BANCO", "MOEDA", "DIGITO_CODIGO_BARRA", "FATOR_VENCIMENTO", "CAMPO_LIVRE"})
      linha_.AddField(campo, data::ftString, 30);
    // The amount is the one numeric target among the split fields, so its piece has to be
    // converted while the others are copied as text.
    linha_.AddField("VALOR_DOCUMENTO", data::ftFloat);
    // The fields must be defined before the data set is created. The appended row is never posted
    // here, so it stays open for the values that the tests and the split write.
    linha_.CreateDataSet();
    linha_.Append();
    linha_.FieldByName("CODIGO_BANCO_MODALIDADE").SetAsInteger(237);
    linha_.FieldByName("ID_TIPO_CODBAR").SetAsFloat(1);
    form_ = CreateForm<TForm>();
    edit_ = form_->Add<TEdit>("edtCodBarBradesco");
    layout_ = form_->Add<TRadioGroup>("rgTipoLayoutBradesco");
    layout_->Items.Add("Código de Barra");
    layout_->Items.Add("Linha Digitável");
    // Item 0 is the bar code; the tests leave it selected, and the configuration rows are all of
    // tipo 0.
    layout_->SetItemIndex(0);
    campos_.RegistraBanco(237, edit_, layout_, true);
    campos_.leiaute_pagfor = "CNAB 240";
  }

  std::string Valor(const char* campo) { return linha_.FieldByName(campo).AsString(); }

  test::FixtureDatabase db_;
  test::TestDriver driver_;
  // Declared before campos_, which is built on it: members are constructed in this order and
  // destroyed in reverse, so the row outlives its user.
  data::MemoryDataSet linha_;
  TCodigoBarraBoleto campos_;
  Owned<TForm> form_;
  TEdit* edit_ = nullptr;
  TRadioGroup* layout_ = nullptr;
};

// Cut by the layout above, its 44 digits read 237, 9, 1, 9999, 0000012345 and
// 1234090000000000100123450.
constexpr const char* kCodigo = "23791999900000123451234090000000000100123450";

TEST_F(CodigoBarraBoleto, SplitsABarcodeByTheFebrabanLayout) {
  edit_->SetText(kCodigo);
  campos_.SetarCodBarraBoleto();
  EXPECT_EQ(Valor("CODIGO_BANCO"), "237");
  EXPECT_EQ(Valor("MOEDA"), "9");
  EXPECT_EQ(Valor("DIGITO_CODIGO_BARRA"), "1");
  EXPECT_EQ(Valor("FATOR_VENCIMENTO"), "9999");
  // The ten digits carry two implied decimals: 0000012345 becomes 123.45.
  EXPECT_DOUBLE_EQ(linha_.FieldByName("VALOR_DOCUMENTO").AsFloat(), 123.45);
  EXPECT_EQ(Valor("CAMPO_LIVRE"), "1234090000000000100123450");
  // The grid was rebuilt with the split values.
  ASSERT_TRUE(campos_.Q_Grid.Active());
  EXPECT_EQ(campos_.Q_Grid.RecordCount(), 6);
}

TEST_F(CodigoBarraBoleto, PiecesOfOneColumnAreJoinedInOrder) {
  // The 25 positions are now cut in two, 20-24 giving 12340 and 25-44 giving 90000000000100123450;
  // joined by ordem they must restore the same text.
  db_.Execute("UPDATE korva_fin.config_boleto SET tamanho = 5 WHERE nome_campo = 'CAMPO_LIVRE'");
  db_.Execute("INSERT INTO korva_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, tipo, ordem, nome_campo, "
              "descricao, posicao, tamanho) VALUES (7, 1, 0, 7, 'CAMPO_LIVRE', 'Campo livre', 25, 20)");
  edit_->SetText(kCodigo);
  campos_.SetarCodBarraBoleto();
  EXPECT_EQ(Valor("CAMPO_LIVRE"), "1234090000000000100123450");
}

TEST_F(CodigoBarraBoleto, ATooShortCodeChangesNothing) {
  // A marker no code would supply, so any write to the column shows.
  linha_.FieldByName("MOEDA").SetAsString("X");
  // One digit short of the 44 positions configured.
  edit_->SetText(std::string(kCodigo).substr(0, 43));
  driver_.ExpectMessage(
      "Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse banco!\r"
      "Existem campos parametrizados que vão até a posição 44 e o código de barras informado possui apenas 43 posições.",
      mrOk);
  campos_.SetarCodBarraBoleto();
  EXPECT_EQ(Valor("MOEDA"), "X");
  edit_->SetText("!");
  campos_.SetarCodBarraBoleto();
  EXPECT_EQ(Valor("MOEDA"), "X");
}

TEST_F(CodigoBarraBoleto, AValueThatIsNoNumberStopsTheSplit) {
  std::string codigo = kCodigo;
  // Index 12 is position 13, inside the amount at 10-19, which then reads 000A012345.
  codigo[12] = 'A';
  edit_->SetText(codigo);
  EXPECT_THROW(campos_.SetarCodBarraBoleto(), EConvertError);
  // The split writes field by field and does not undo: columns ahead of the amount keep their new
  // values, and CAMPO_LIVRE, which comes after it, is still empty.
  EXPECT_EQ(Valor("FATOR_VENCIMENTO"), "9999");
  EXPECT_EQ(Valor("CAMPO_LIVRE"), "");
}

TEST_F(CodigoBarraBoleto, TheGridShowsEditsAndWritesBackTheColumns) {
  // The apostrophe would end a quoted SQL literal if it were not escaped, so it has to survive the
  // trip into the grid and back.
  linha_.FieldByName("CAMPO_LIVRE").SetAsString("O'Brien");
  campos_.CarregaCamposBoleto();
  data::Query& grade = campos_.Q_Grid;
  ASSERT_EQ(grade.RecordCount(), 6);
  std::map<std::string, std::string> valores;
  for (grade.First(); !grade.Eof(); grade.Next())
    valores[grade.FieldByName("NOME_CAMPO").AsString()] = grade.FieldByName("VALOR_CAMPO").AsString();
  EXPECT_EQ(valores["CAMPO_LIVRE"], "O'Brien");
  // Columns without a value don't come up empty in the grid: text shows a single blank and the
  // amount shows 0.
  EXPECT_EQ(valores["MOEDA"], " ");
  EXPECT_EQ(valores["VALOR_DOCUMENTO"], "0");

  // Rows cannot be added; a value typed in the grid reaches the row.
  EXPECT_THROW(grade.Append(), EAbort);
  // Leaves the cursor on the MOEDA row; the loop relies on the fixture having configured that
  // field.
  for (grade.First(); grade.FieldByName("NOME_CAMPO").AsString() != "MOEDA"; grade.Next()) {
  }
  grade.Edit();
  grade.FieldByName("VALOR_CAMPO").SetAsString("9");
  grade.Post();
  // The edit is posted first, since the write-back takes its values from the grid's rows.
  campos_.SetaValorCampoBoleto(true);
  EXPECT_EQ(Valor("MOEDA"), "9");
  EXPECT_EQ(Valor("CAMPO_LIVRE"), "O'Brien");
  // The write-back covers untouched rows too, so the blank shown for an empty column ends up in
  // the payment row.
  EXPECT_EQ(Valor("CODIGO_BANCO"), " ");
}

TEST_F(CodigoBarraBoleto, NothingHappensForABankWithoutPage) {
  // Only 237 was registered, so for 104 there is no edit to read, and the call ends without
  // writing the row or opening the grid.
  linha_.FieldByName("CODIGO_BANCO_MODALIDADE").SetAsInteger(104);
  edit_->SetText(kCodigo);
  campos_.SetarCodBarraBoleto();
  EXPECT_EQ(Valor("CODIGO_BANCO"), "");
  EXPECT_FALSE(campos_.Q_Grid.Active());
}

TEST(PecasDoCodigo, SplitsByPositionAndRefusesShortTexts) {
  // The furthest end counts, not the last entry or the sum: B ends at 4 + 3 - 1 = 6, while the
  // final A ends at 3.
  const std::vector<TConfigCampoBoleto> config{{"A", 1, 2}, {"B", 4, 3}, {"A", 3, 1}};
  EXPECT_EQ(PosicaoMaxima(config), 6);
  // Positions count characters, not bytes: é takes two bytes in UTF-8 but fills position 3 alone,
  // so B still starts at the 4. Pieces come back in configuration order, with the two for A still
  // separate.
  const auto pecas = PecasDoCodigo("12é456", config);
  ASSERT_EQ(pecas.size(), 3u);
  EXPECT_EQ(pecas[0].texto, "12");
  EXPECT_EQ(pecas[1].texto, "456");
  EXPECT_EQ(pecas[2].texto, "é");
  // Five characters fall short of 6, so no pieces are returned at all, not even the first A, which
  // would fit.
  EXPECT_TRUE(PecasDoCodigo("12345", config).empty());
  EXPECT_TRUE(PecasDoCodigo("", {}).empty());
}

}  // namespace
}  // namespace korva
