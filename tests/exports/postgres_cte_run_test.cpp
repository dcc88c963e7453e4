// The demo's trip CT-e sent on a database of a PostgreSQL server, played through the shipped
// libfaturel.so with korva-host run against the document service's stand-in: the first load list
// is invoiced and its NF-e sent from the invoicing screen's "eDoc", and on the manager's "Viagem"
// page the trip CT-e is written as TX2 (the header's statement joins the layout families of one
// CT-e, whose columns the server must type alike), sent and authorised. Skipped without a server
// (KORVA_POSTGRES).
#include <gtest/gtest.h>

#include <string>

#include "services/edoc/document_service.h"
#include "support/host_scripts.h"
#include "support/postgres_demo_run.h"

namespace korva {
namespace {

class PostgresCTeRunTest : public test::PostgresDemoRun {
 protected:
  void SetUp() override {
    test::PostgresDemoRun::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Sql("UPDATE korva_nfe.parametros SET edoc_porta = " + std::to_string(service_.Port()) +
        " WHERE codigo_empresa = 1");
  }

  services::DocumentService service_;
};

TEST_F(PostgresCTeRunTest, TheTripCTeOfTheInvoicedLoadListIsWrittenSentAndAuthorised) {
  const auto run = Run("executa_faturamento", test::EnviaCTeDaViagemDoPrimeiroRomaneio() +
                                                 "close\n"
                                                 "form TF_Faturamento\n"
                                                 "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;

  int ctes = 0;
  for (const services::Lote& lote : service_.Lotes()) {
    if (lote.kind != "cte") continue;
    ++ctes;
    ASSERT_EQ(lote.documentos.size(), 1u);
    EXPECT_EQ(lote.documentos[0].Campo("VERSAO_2"), "4.00");
    EXPECT_EQ(lote.documentos[0].Campo("MOD_10"), "57");
  }
  EXPECT_EQ(ctes, 1);
  EXPECT_NE(Valor("SELECT situacao, LENGTH(chave_acesso), NVL2(numero_protocolo, 'protocolo', '-') "
                  "FROM korva_fis.cte WHERE id_cte = 101")
                .find("A\t44\tprotocolo"),
            std::string::npos);
}

}  // namespace
}  // namespace korva
