// The forms whose run calls the printer set-up without consulting its answer: a refused set-up
// still prints every note on the component's printer and marks it printed.
#include <gtest/gtest.h>

#include "frame/text_print_setup.h"
#include "layouts/manual_invoice/impressao_nota_avulsa_ferunto.h"
#include "layouts/manual_invoice/impressao_nota_avulsa_ferunto_continuo.h"
#include "layouts/manual_invoice/impressao_nota_avulsa_ferunto_filiais.h"
#include "layouts/manual_invoice/impressao_nota_avulsa_grelano.h"
#include "frame/print_entry/layout_entry.h"
#include "manual_invoice_fixture.h"

namespace korva::test {
namespace {

struct SetupIgnoredCase {
  const char* name;
  TProcImpressaoRDprint layout;
  bool screenDialog;  // the manual-invoice screen's print dialog comes first
};

class SetupIgnoredTest : public ManualInvoiceTest, public ::testing::WithParamInterface<SetupIgnoredCase> {
 protected:
  SetupIgnoredTest() {
    db.Execute("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, sif) VALUES (1, 'FRIGORIFICO SA', '1')");
    InstalaDialogoImpressoraTexto();
  }
  ~SetupIgnoredTest() override { print::SetRDprintSetupDialog(nullptr); }
};

TEST_P(SetupIgnoredTest, ARefusedSetupStillPrintsAndMarksTheNote) {
  AddNote({.notaSaida = 4567, .items = Items(2)});
  if (GetParam().screenDialog) driver.ExpectPrintDialog(true);
  driver.ExpectPrintDialog(false);
  GetParam().layout(nullptr, &printer);

  ASSERT_EQ(output->jobs.size(), 1u);
  EXPECT_EQ(Job().pages.size(), 1u);
  EXPECT_EQ(Scalar("SELECT situacao FROM korva_mat.nota_saida").AsString(), "I");
}

INSTANTIATE_TEST_SUITE_P(
    Forms, SetupIgnoredTest,
    ::testing::Values(SetupIgnoredCase{"Grelano", &Impressao_Nota_Avulsa_Grelano, true},
                      SetupIgnoredCase{"Ferunto", &Impressao_Nota_Avulsa_Ferunto, false},
                      SetupIgnoredCase{"FeruntoContinuo", &Impressao_Nota_Avulsa_Ferunto_Continuo, false},
                      SetupIgnoredCase{"FeruntoDravena", &Impressao_Nota_Avulsa_Ferunto_Dravena, false},
                      SetupIgnoredCase{"FeruntoGavolta", &Impressao_Nota_Avulsa_Ferunto_Gavolta, false}),
    [](const ::testing::TestParamInfo<SetupIgnoredCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korva::test
