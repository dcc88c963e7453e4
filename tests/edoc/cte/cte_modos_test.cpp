// The CT-e mode box and the reading of the CT-e status text.
#include <gtest/gtest.h>

#include "edoc/cte/cte_modos.h"

namespace korva::edoc {
namespace {

TEST(CTeModos, TheBoxOffersFourModesAndMapsItsIndexes) {
  const std::vector<TEntradaModo> modos = carregarModosCTe(true);
  ASSERT_EQ(modos.size(), 4u);
  EXPECT_EQ(modos[0].texto, "Normal");
  EXPECT_EQ(modos[1].texto, "FS-DA");
  EXPECT_EQ(modos[2].texto, "SVC-RS");
  EXPECT_EQ(modos[3].texto, "SVC-SP");
  // The argument decides whether FS-DA can be chosen: with false the entry keeps its place at
  // index 1, so the other indexes do not shift, but its text gains a suffix and its flag is set.
  EXPECT_EQ(carregarModosCTe(false)[1].texto, "FS-DA (Desabilitado)");
  EXPECT_TRUE(carregarModosCTe(false)[1].desabilitado);
  // The index in the box is not the emission code: index 2 gives code 7. An index outside the box,
  // here -1 (nothing selected) and 7, falls back to Normal with code 1.
  const struct {
    int indice;
    int codigo;
    const char* descricao;
    const char* palavra;
  } casos[] = {{0, 1, "Normal", "Normal"}, {1, 5, "FS-DA", "FSDA"}, {2, 7, "SVC-RS", "SVCRS"},
               {3, 8, "SVC-SP", "SVCSP"},  {-1, 1, "Normal", "Normal"}, {7, 1, "Normal", "Normal"}};
  for (const auto& caso : casos) {
    const TFormaEmissao forma = formaEmissaoCTe(caso.indice);
    EXPECT_EQ(forma.codigo, caso.codigo) << caso.indice;
    EXPECT_EQ(forma.descricao, caso.descricao) << caso.indice;
    // The mode word is the description without its hyphen, so "FS-DA" gives "FSDA", the spelling
    // MODOATUAL carries in the status text below.
    EXPECT_EQ(palavraModoCTe(forma.descricao), caso.palavra) << caso.indice;
  }
}

TEST(CTeModos, TheStatusTextIsCutAtItsMarkersAndTheModeWordByItsLength) {
  const TStatusCTe status = validarStatusCTe(
      "AMBIENTE=Homologação|\r\nMODOATUAL=FSDA|\r\nSCAN=    Inativo|\r\nNORMAL=    Serviço em Operação;|\r\n"
      "[Estatística]\r\nEnviadas=3\r\n");
  // The values come back without the padding after "=", the closing "|" or the ";" that ends the
  // NORMAL entry.
  EXPECT_EQ(status.ambiente, "Homologação");
  EXPECT_EQ(status.modo, "FSDA");
  EXPECT_EQ(status.indiceModo, 1);
  EXPECT_EQ(status.scan, "Inativo");
  EXPECT_EQ(status.sefaz, "Serviço em Operação");

  // Only "Normal" in that case selects the first entry; an upper-case word leaves the box.
  EXPECT_EQ(validarStatusCTe("AMBIENTE=Produção|MODOATUAL=Normal|SCAN=    x|NORMAL=    y[Estatística]").indiceModo, 0);
  EXPECT_EQ(validarStatusCTe("AMBIENTE=Produção|MODOATUAL=NORMAL|SCAN=    x|NORMAL=    y[Estatística]").indiceModo, -1);
  EXPECT_EQ(validarStatusCTe("AMBIENTE=Produção|MODOATUAL=SVCSP|SCAN=    x|NORMAL=    y[Estatística]").indiceModo, 3);
  // A text without the markers is no error.
  EXPECT_EQ(validarStatusCTe("").indiceModo, -1);
}

}  // namespace
}  // namespace korva::edoc
