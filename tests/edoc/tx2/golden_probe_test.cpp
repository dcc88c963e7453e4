#include <gtest/gtest.h>

#include <iostream>

#include "edoc/tx2/montador_tx2_nfe.h"
#include "tx2_database.h"

namespace korva::edoc {

TEST(ProbeTX2, Dump) {
  test::TX2Database db;
  TMontadorTX2NFe montador({"Produção", "", "", nullptr, nullptr});
  TNFe nota;
  nota.id_nota = 1;
  montador.MontarTX2NFe(nota);
  std::cout << nota.NFe.Text();
}

}  // namespace korva::edoc
