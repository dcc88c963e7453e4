// The invoicing screen's services reach the boleto form once registered (each library registers
// them as it loads).
#include <gtest/gtest.h>

#include "edoc/boleto/f_edoc_impressao_boleto.h"
#include "invoicing/faturamento/servicos_boleto.h"

namespace korva::invoicing {
namespace {

TEST(ServicosBoleto, TheRangeCheckOfTheInvoicingScreenServesTheBoletoForm) {
  edoc::ServicosBoleto() = edoc::TServicosBoleto();
  RegistraServicosBoleto();
  EXPECT_TRUE(static_cast<bool>(edoc::ServicosBoleto().acabouFaixaNN));
  edoc::ServicosBoleto() = edoc::TServicosBoleto();
}

}  // namespace
}  // namespace korva::invoicing
