// The transit guides whose observation prints in pieces (Ismerto, Ravolto, Ravolto Selmira): each
// form's block and columns, the separator under the items, the page break before the observation
// and before each piece with the form's "CONTINUA..." column, the pieces the memo's length reaches,
// and the Ravolto Selmira guide's own header/totals block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/utils/string_utils.h"
#include "guia_transito_avulso_fixture.h"
#include "layouts/manual_invoice_guides/impressao_guia_transito_avulso.h"

namespace korva::test {
namespace {

using Guia = void (*)(TF_Rel_Nota_Avulsa_Certificado_Inspecao**);

// One form of the family as it prints.
struct Forma {
  const char* name;
  const char* exportName;
  Guia guia;
  bool metodoC;
  int firstLine;
  int description, weight, quantity, packing;
  int continua, continuaBeforeObservation;
  int separatorWidth, separatorColumn;
  int pieceWidth, pieceColumn;
  int blockLine, blockColumn;  // where its header/totals block prints the note's number
};

const std::vector<Forma> kFormas = {
    {"Ismerto", "ex_impressao_guia_transito_Ismerto", &Impressao_Guia_Transito_Avulso_Ismerto, false, 14, 5, 70, 86,
     110, 122, 60, 74, 5, 119, 12, 24, 25},
    {"Ravolto", "ex_impressaoGuiaTransitoRavolto", &impressaoGuiaTransitoAvulsoRavolto, false, 12, 15, 76, 97, 113,
     125, 125, 70, 15, 126, 15, 23, 32},
    {"Ravolto METODO_C", "ex_impressaoGuiaTransitoRavolto", &impressaoGuiaTransitoAvulsoRavolto, true, 11, 10, 71, 92,
     108, 120, 120, 70, 10, 126, 10, 23, 25},
    {"Ravolto Selmira", "ex_impressao_guia_transito_Ravolto_Selmira", &impressaoGuiaTransitoAvulsoRavoltoSelmira,
     false, 11, 2, 68, 92, 108, 120, 120, 70, 3, 126, 10, 24, 20},
};

class GuiaPecasTest : public GuiaTransitoAvulsoFixture {
 protected:
  void Imprime(const Forma& f) { Guia(f.exportName, f.guia); }
  void Roda(const Forma& f, int items, const std::string& memo) {
    db.Execute("DELETE FROM relatorio_avulso");
    db.Execute("DELETE FROM korva.config_korva");
    if (f.metodoC) MetodoC();
    Items(items);
    form->Memo1->SetText(memo);
    Imprime(f);
  }
  static int BlockSize(const Forma& f) { return f.firstLine == 14 ? 10 : 12; }
};

TEST_F(GuiaPecasTest, ItemsUnderAPartBlockThenTheSeparatorThenTheFormsBlock) {
  for (const Forma& f : kFormas) {
    SCOPED_TRACE(f.name);
    Roda(f, 2, "");
    ASSERT_EQ(Pages(), 1);
    EXPECT_EQ(TextAt(0, f.firstLine, f.description), "PRODUTO 1");
    EXPECT_EQ(TextAt(0, f.firstLine + 1, f.description), "PRODUTO 2");
    EXPECT_EQ(TextAt(0, f.firstLine, f.weight), AlinhaDireita("1.000,500", 15));
    EXPECT_EQ(TextAt(0, f.firstLine, f.quantity), AlinhaDireita("10,00", 10));
    EXPECT_EQ(TextAt(0, f.firstLine, f.packing), "CAIXAS");
    // With no observation the separator still closes the items, in the normal font.
    EXPECT_EQ(TextAt(0, f.firstLine + 2, f.separatorColumn), Replicar('*', f.separatorWidth));
    EXPECT_TRUE(Em(0, f.firstLine + 2, f.separatorColumn, print::Fonte::normal));
    EXPECT_EQ(TextAt(0, f.blockLine, f.blockColumn), "70");
    EXPECT_DOUBLE_EQ(form->Total_Peso, 2 * 1000.5);
  }
}

TEST_F(GuiaPecasTest, AFullBlockGoesStraightToTheBlockOrBreaksBeforeTheObservation) {
  for (const Forma& f : kFormas) {
    SCOPED_TRACE(f.name);
    const int n = BlockSize(f);
    const int last = f.firstLine + n - 1;
    Roda(f, n, "");
    ASSERT_EQ(Pages(), 1);
    EXPECT_EQ(TextAt(0, last + 1, f.separatorColumn), std::nullopt);
    EXPECT_EQ(TextAt(0, last, f.continuaBeforeObservation), std::nullopt);

    Roda(f, n, "MANTER CONGELADO");
    ASSERT_EQ(Pages(), 2);
    EXPECT_EQ(TextAt(0, last, f.continuaBeforeObservation), "CONTINUA...");
    EXPECT_EQ(TextAt(0, f.blockLine, f.blockColumn), "70");
    // No separator on the new page: the first piece opens it.
    EXPECT_EQ(TextAt(1, f.firstLine, f.pieceColumn), "MANTER CONGELADO");
    EXPECT_EQ(TextAt(1, f.blockLine, f.blockColumn), "70");
  }
}

TEST_F(GuiaPecasTest, ThePiecesTheMemosLengthReaches) {
  std::string texto;
  for (int i = 0; i < 400; ++i) texto += static_cast<char>('A' + i % 26);
  for (const Forma& f : kFormas) {
    SCOPED_TRACE(f.name);
    const int w = f.pieceWidth;
    struct Case {
      int length;
      std::vector<std::string> pieces;
    };
    const std::vector<Case> cases = {
        {1, {}},  // one character after trimming prints no piece
        {2, {texto.substr(0, 2)}},
        {w + 1, {texto.substr(0, w), texto.substr(w, 1)}},
        {2 * w + 1, {texto.substr(0, w), texto.substr(w, w), texto.substr(2 * w, 1)}},
        {400, {texto.substr(0, w), texto.substr(w, w), texto.substr(2 * w, w)}},  // the rest never prints
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.length);
      Roda(f, 1, texto.substr(0, c.length) + "  ");
      ASSERT_EQ(Pages(), 1);
      const int first = f.firstLine + 2;  // after the item and the separator
      for (size_t i = 0; i < c.pieces.size(); ++i)
        EXPECT_EQ(TextAt(0, first + static_cast<int>(i), f.pieceColumn), c.pieces[i]) << i;
      EXPECT_EQ(TextAt(0, first + static_cast<int>(c.pieces.size()), f.pieceColumn), std::nullopt);
    }
  }
}

TEST_F(GuiaPecasTest, APiecesLineBreaksPrintAsBlanks) {
  const Forma& f = kFormas[1];
  Roda(f, 1, "MANTER\r\nCONGELADO");
  EXPECT_EQ(TextAt(0, f.firstLine + 2, f.pieceColumn), "MANTER  CONGELADO");
}

TEST_F(GuiaPecasTest, IsmertoMarksABreakBeforeAPieceAtThatPiecesColumn) {
  const Forma& f = kFormas[0];
  const std::string texto = std::string(119, 'A') + std::string(5, 'B');
  // Nine items and the separator fill the block: the first piece breaks the page.
  Roda(f, 9, texto);
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(TextAt(0, 23, 5), Replicar('*', 74));
  EXPECT_EQ(TextAt(0, 22, 97), "CONTINUA...");
  EXPECT_EQ(TextAt(1, 14, 12), std::string(119, 'A'));
  EXPECT_EQ(TextAt(1, 15, 12), "BBBBB");
  // Eight items, the separator and the first piece: the second piece breaks it.
  Roda(f, 8, texto);
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(TextAt(0, 23, 12), std::string(119, 'A'));
  // On the last item's line the mark ends where the item's quantity starts to print.
  EXPECT_EQ(TextAt(0, 21, 87), "CONT");
  EXPECT_EQ(TextAt(1, 14, 12), "BBBBB");
  // An item page marks its own column.
  Roda(f, 11, "");
  EXPECT_EQ(TextAt(0, 23, 122), "CONTINUA...");
  EXPECT_EQ(TextAt(1, 14, 5), "PRODUTO 11");
}

TEST_F(GuiaPecasTest, RavoltoSelmirasBlockWithoutTheCompanysData) {
  Items(1);
  form->edSerie->SetText("B");
  form->edGrau1->SetText("-18");
  form->edMeioTransporte->SetText("CAMINHAO");
  form->edPlaca->SetText("ABC1234");
  form->EdtSif->SetText("456");
  form->edNumeroLacre->SetText("L-99");
  form->edVias->SetValue(2);
  db.Execute("UPDATE relatorio_avulso SET embarcador = 'FRIGORIFICO KORVA DE ALIMENTOS DO BRASIL LTDA'");
  Imprime(kFormas[3]);
  const std::vector<std::tuple<int, int, std::string>> textos = {
      {24, 20, "70"},
      {24, 50, "B"},
      {24, 68, AlinhaDireita("1.000,500", 15)},
      {24, 91, AlinhaDireita("10,00", 10)},
      {24, 107, "-18 GRAUS"},
      {26, 21, "UBERABA - MG"},
      {26, 84, "FRIGORIFICO"},
      {28, 84, "FRIGORIFICO KORVA DE ALIMENTOS DO B"},
      {28, 22, "FRIGORIFICO KORVA- S.I.F 456"},
      {27, 20, "RAVOLTO SELMIRA"},
      {27, 85, "MERCADO CENTRAL"},
      {29, 21, "CAMINHAO"},
      {29, 82, "SANTOS - SP"},
      {30, 31, "00:00:00"},  // the seal time prints also when none was typed
      {30, 82, "L-99"},
      {31, 55, "02"},
      {34, 20, AlinhaDireita("UBERABA", 24) + ","},
      {34, 70, "15"},
      {34, 90, "Março"},
      {34, 115, "26"},
  };
  for (const auto& [line, column, text] : textos) EXPECT_EQ(TextAt(0, line, column), text) << line << "/" << column;
  EXPECT_EQ(TextAt(0, 28, 32), std::nullopt);
  for (int column : {20, 70, 90, 115}) EXPECT_TRUE(Em(0, 34, column, print::Fonte::normal)) << column;
}

TEST_F(GuiaPecasTest, RavoltoSelmirasBlockWithTheCompanysDataAndDiversos) {
  data::Query& empresa = lista->Q_Empresa;
  empresa.Close();
  empresa.SQL.SetText(
      "SELECT 'CAMPINAS - SP' CIDADE, 'KORVA ALIMENTOS INDUSTRIA E COMERCIO LTDA' NOME_EMPRESA FROM DUAL");
  empresa.Open();
  form->Q_Verifica_Imprime_Dados.SQL.SetText("SELECT 1 IMPRIME_DADOS_CERTIFICADO FROM DUAL");
  form->edPlaca->SetText("ABC1234");
  Items(1);
  db.Execute("INSERT INTO relatorio_avulso VALUES (2, 'PRODUTO 2', 5, 1, 'CAIXAS', '70', 'OUTRO MERCADO', "
             "'CAMPINAS - SP', 'FRIGORIFICO', 'FRIGORIFICO', 'UBERABA - MG', 'UBERABA', 'KORVA', '123', 'X')");
  Imprime(kFormas[3]);
  EXPECT_EQ(TextAt(0, 28, 32), "CAMPINAS - SP");
  // The company's name is laid over the origin at the same place, after it: the name prints, up
  // to the city, and the origin does not.
  std::vector<std::string> em28;
  for (const print::Placement& p : Job().pages.at(0).placements)
    if (p.line == 28 && p.column == 22) em28.push_back((p.dropped ? "-" : "") + p.text);
  EXPECT_EQ(em28, (std::vector<std::string>{"-X- S.I.F ", "KORVA ALIM"}));
  EXPECT_EQ(TextAt(0, 29, 21), "Rodoviário - ABC1234");
  EXPECT_EQ(TextAt(0, 27, 85), "DIVERSOS");
  EXPECT_EQ(TextAt(0, 29, 82), "DIVERSOS");
}

}  // namespace
}  // namespace korva::test
