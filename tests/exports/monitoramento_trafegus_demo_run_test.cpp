// The trip monitoring of the agricultural branch played through the shipped libfaturel.so with
// korva-host run on the demo database as shipped, against the trip-monitoring providers' stand-in:
// load list 60 (the carrier's truck MNO1P23 driven by João Pereira), invoiced and authorised, is sent
// to Trafegus from the invoicing screen's "Monitoramento" (its vehicle, driver and carrier
// registered there, its trip inserted and activated) and cancelled; a driver without a valid CPF
// is refused before anything is sent.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "services/monitoramento/monitoramento_service.h"
#include "support/host_database.h"
#include "support/host_scripts.h"
#include "support/test_paths.h"

namespace korva {
namespace {

class MonitoramentoTrafegusDemoRunTest : public testing::Test {
 protected:
  MonitoramentoTrafegusDemoRunTest() : db_(true) {
    setenv("KORVA_TRAFEGUS_APP_CODE", services::MonitoramentoService::kCodigoAplicacaoDemonstracao, 1);
    db_.Sql("UPDATE korva_mat.integracao_api SET url = REPLACE(url, 'http://127.0.0.1:18530', '" +
            servico_.BaseUrl() + "') WHERE nome IN ('Trafegus', 'Pathfind', 'Ravex')");
  }
  ~MonitoramentoTrafegusDemoRunTest() override { unsetenv("KORVA_TRAFEGUS_APP_CODE"); }

  test::ProcessResult Run(const std::string& passos) {
    return db_.Run(test::FaturelLibrary(), "executa_faturamento",
                   test::NoRomaneio60Autorizado("b_Monitoramento", "TF_IntegracaoMonitoramentoViagens", passos),
                   {"--empresa", "6"});
  }

  services::MonitoramentoService servico_;
  test::HostDatabase db_;
};

TEST_F(MonitoramentoTrafegusDemoRunTest, TheTripIsRegisteredActivatedAndCancelled) {
  const auto run = db_.Run(test::FaturelLibrary(), "executa_faturamento", test::Roteiro("monitoramento.txt"),
                           {"--empresa", "6"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("roteiro concluído"), std::string::npos);
  EXPECT_EQ(db_.Valor("SELECT status_monitoramento || '|' || NVL2(id_viagem_trafegus, 'viagem', '-') "
                  "FROM korva_ven.romaneio WHERE sequencial_romaneio = 60"),
            "3|viagem");
  ASSERT_EQ(servico_.ViagensTrafegus().size(), 1u);
  EXPECT_NE(servico_.ViagensTrafegus()[0].find("\"cpf_moto\":\"39053344705\""), std::string::npos);
  EXPECT_NE(servico_.ViagensTrafegus()[0].find("\"status\":2"), std::string::npos);
  EXPECT_NE(db_.Valor("SELECT id_motorista_trafegus FROM korva_rh.funcionario WHERE id_funcionario = 41"), "");
}

TEST_F(MonitoramentoTrafegusDemoRunTest, ADriverWithAnInvalidCpfIsRefusedBeforeAnythingIsSent) {
  db_.Sql("UPDATE korva_ven.entidade SET cpf_cnpj = '39053344700' WHERE id_entidade = 41");
  const auto run = Run("click btn_Envia\n"
                       "expect memoRetorno ~ Atenção, o CPF 39053344700 do motorista João Pereira é inválido\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(servico_.Requests().empty());
  EXPECT_EQ(db_.Valor("SELECT NVL(status_monitoramento, 0) FROM korva_ven.romaneio WHERE sequencial_romaneio = 60"), "0");
}

TEST_F(MonitoramentoTrafegusDemoRunTest, AServiceDownOrAnApplicationItRefusesIsTold) {
  unsetenv("KORVA_TRAFEGUS_APP_CODE");
  auto run = Run("click btn_Envia\n"
                 "expect memoRetorno ~ Falha de Comunicação, verifique as regras de Acesso a Internet\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  servico_.Stop();
  setenv("KORVA_TRAFEGUS_APP_CODE", services::MonitoramentoService::kCodigoAplicacaoDemonstracao, 1);
  run = Run("click btn_Envia\n"
            "expect memoRetorno ~ Atenção! Falha na Busca de Veículo\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(db_.Valor("SELECT NVL(status_monitoramento, 0) FROM korva_ven.romaneio WHERE sequencial_romaneio = 60"), "0");
}

}  // namespace
}  // namespace korva
