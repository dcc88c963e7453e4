// The import screen's refresh of the average unit costs: nothing to do when no item took a tax
// credit, and a clear stop when the inbound-invoice screens it works through are not there.
#include "xml_import_fixture.h"

#include "platform/base/exceptions.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"

namespace korva::test {
namespace {

class CustoMedioImportacaoTest : public XmlImportFixture {};

TEST_F(CustoMedioImportacaoTest, SemCreditoNadaFazESemATelaDeNotasParaComAviso) {
  ASSERT_EQ(purchasing::F_Nota_Entrada_Novo, nullptr);
  purchasing::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela = NovaTela();
  tela.geraCustoMedio = false;
  EXPECT_NO_THROW(tela.atualizaDadosCustoMedioUnitario(1));
  tela.geraCustoMedio = true;
  try {
    tela.atualizaDadosCustoMedioUnitario(1);
    ADD_FAILURE() << "a refresh without the inbound-invoice screens went on";
  } catch (const Exception& erro) {
    EXPECT_STREQ(erro.what(), "Tela de notas de entrada não disponível para o recálculo do custo médio unitário.");
  }
}

}  // namespace
}  // namespace korva::test
