// Morvaldi's outbound-invoice form inside the library with a typed first number: each note not
// printed before is recorded under the next typed number before it is placed; a note printed
// before keeps its own number and does not use one up.
#include <gtest/gtest.h>

#include "layouts/outbound_invoice/impressao_nota_saida_morvaldi.h"
#include "outbound_fixture.h"

namespace korva::test {
namespace {

class MorvaldiOutboundTest : public OutboundInvoiceTest {
 protected:
  MorvaldiOutboundTest() {
    Config(1, "ex_impressao_nota_saida_Morvaldi");
    db.Execute("INSERT INTO korva_fin.representante (codigo_representante, razao_social, nome_fantasia) "
               "VALUES (4, 'REPRESENTACOES NORTE LTDA', 'NORTE')");
    db.Execute("INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, tipo) VALUES (1, 'CA')");
  }
};

TEST_F(MorvaldiOutboundTest, TypedNumbersGoToTheNotesNotPrintedBeforeInOrder) {
  AddNote({.sequencial = 1});
  AddNote({.sequencial = 2, .situacao = "I"});
  AddNote({.sequencial = 3});
  db.Execute("UPDATE korva_ven.pedido SET codigo_representante = 4, id_especie_cobranca = 1");
  form->clausula_in = "1,2,3";
  form->numero_nota_inicial = 500;
  Impressao_Nota_Saida_Morvaldi(&F_Nota_Faturada);
  ASSERT_EQ(Job().pages.size(), 3u);
  EXPECT_EQ(TextAt(0, 3, 130), "500");
  EXPECT_EQ(TextAt(1, 3, 130), "2");
  EXPECT_EQ(TextAt(2, 3, 130), "501");
  EXPECT_EQ(form->numero_nota_inicial, 502);
  EXPECT_EQ(Scalar("SELECT LISTAGG(situacao || '/' || nota_saida, ',') WITHIN GROUP (ORDER BY sequencial_nota_saida) "
                   "FROM korva_mat.nota_saida")
                .AsString(),
            "I/500,I/2,I/501");
}

}  // namespace
}  // namespace korva::test
