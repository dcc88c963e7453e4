// What the NFS-e page reads of a send answer line: an RPS the service already holds, and the
// handle of a received one.
#include <gtest/gtest.h>

#include "edoc/nfse/nfse_retorno.h"

namespace korva::test {
namespace {

using edoc::handleLinhaNFSe;
using edoc::rpsJaExiste;

TEST(NFSeRetornoTest, AnExistingRpsIsNamedByNumberAndSeriesInAnyCase) {
  const auto existente = rpsJaExiste("EXCEPTION|espdmannfsejaexiste|O RPS rps(123) série(7) já existe");
  ASSERT_TRUE(existente.has_value());
  EXPECT_EQ(existente->numero, "123");
  EXPECT_EQ(existente->serie, "7");
  EXPECT_FALSE(rpsJaExiste("12|7|RECEBIDA|RPS recebido").has_value());
}

TEST(NFSeRetornoTest, AnExistingRpsWithoutItsMarksReadsEmptyOrToTheEnd) {
  const auto semMarcas = rpsJaExiste("EspdManNFSeJaExiste");
  ASSERT_TRUE(semMarcas.has_value());
  EXPECT_EQ(semMarcas->numero, "");
  EXPECT_EQ(semMarcas->serie, "");
  const auto aberto = rpsJaExiste("EspdManNFSeJaExiste rps(12 série(5");
  ASSERT_TRUE(aberto.has_value());
  EXPECT_EQ(aberto->numero, "12 série(5");
  EXPECT_EQ(aberto->serie, "5");
}

TEST(NFSeRetornoTest, TheHandleIsTheTextBeforeTheFirstDelimiter) {
  EXPECT_EQ(handleLinhaNFSe("12|7|RECEBIDA|", "|"), "12");
  EXPECT_EQ(handleLinhaNFSe("|7|RECEBIDA|", "|"), "");
  EXPECT_EQ(handleLinhaNFSe("sem delimitador", "|"), "");
  EXPECT_EQ(handleLinhaNFSe("12;;7;;", ";;"), "12");
  EXPECT_EQ(handleLinhaNFSe("12|7", ""), "");
}

}  // namespace
}  // namespace korva::test
