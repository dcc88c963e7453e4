// Number voiding played on the demo company as shipped, through the shipped libfaturel.so with
// korva-host run, against the document service's stand-in with its folder: the dialog refuses a
// range the layout does not take before sending, the service grants a sound one and keeps it, and
// a service started again on its folder still knows it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "services/edoc/document_service.h"
#include "support/host_database.h"
#include "support/host_scripts.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

namespace korva {
namespace {

constexpr const char* kMotivo = "Numeração pulada no faturamento";

class EdocInutilizacaoRunTest : public testing::Test {
 protected:
  EdocInutilizacaoRunTest() : db_(true) {
    Inicia();
    db_.Sql("UPDATE korva_ven.romaneio SET data = TRUNC(SYSDATE) + 0.4 + sequencial_romaneio / 100");
  }
  // The service (again) on its folder, the company pointed at it.
  void Inicia() {
    service_.reset();
    service_ = std::make_unique<services::DocumentService>("|", 0, pasta_.Path().string());
    db_.Sql("UPDATE korva_nfe.parametros SET edoc_porta = " + std::to_string(service_->Port()) +
            " WHERE codigo_empresa = 1");
  }
  // The clerk voids the range from the manager of the first load list; `resposta` are the dialog
  // steps of what the clerk is told.
  test::ProcessResult Inutiliza(const std::string& manager, const std::string& serie, const std::string& inicial,
                                const std::string& final, const std::string& resposta) {
    return db_.Run(test::FaturelLibrary(), "executa_faturamento",
                   manager +
                       "click btnInutiliza\n"
                       "form TF_Inutilizacao_eDoc\n"
                       "type edtSerie = " + serie + "\n"
                       "type edtFaixaInicial = " + inicial + "\n"
                       "type edtFaixaFinal = " + final + "\n"
                       "type edtMotivo = " + kMotivo + "\n"
                       "click B_Grava\n"
                       "message Yes Deseja realmente Inutilizar essa faixa de numeração?\n" +
                       resposta +
                       "close\n"
                       "form TF_eDoc\n"
                       "close\n"
                       "form TF_Faturamento\n"
                       "close\n");
  }

  test::TempDir pasta_;
  std::unique_ptr<services::DocumentService> service_;
  test::HostDatabase db_;
};

TEST_F(EdocInutilizacaoRunTest, ARangeIsCheckedAsTheLayoutTakesItAndKnownAfterTheServiceRestarts) {
  auto recusada = Inutiliza(test::FaturaPrimeiroRomaneioNoGerenciador(), "001", "10", "12",
                            "message OK A Série deve ser um número de 0 a 999, sem zeros à esquerda!\n");
  ASSERT_EQ(recusada.exitCode, 0) << recusada.output;
  EXPECT_TRUE(service_->Inutilizacoes().empty());

  const std::string noGerenciador = "form TF_Faturamento\n"
                                    "check cbFaturados on\n"
                                    "click B_Localiza\n"
                                    "grid cxGrid1DBTableView1 mark 1\n"
                                    "click b_eDoc\n"
                                    "form TF_eDoc\n";
  auto concedida =
      Inutiliza(noGerenciador, "1", "10", "12", "message OK 102 Inutilização de número homologado\n");
  ASSERT_EQ(concedida.exitCode, 0) << concedida.output;
  ASSERT_EQ(service_->Inutilizacoes().size(), 1u);
  EXPECT_EQ(db_.Valor("SELECT serie || '/' || numero_inicial || '/' || numero_final || '/' || motivo || '/' || "
                      "numero_protocolo FROM korva_mat.inutilizacao_nfe"),
            std::string("1/10/12/") + kMotivo + "/" + service_->Inutilizacoes()[0].protocolo);

  Inicia();
  auto outraVez = Inutiliza(noGerenciador, "1", "11", "11",
                            "message-containing OK Uma NF-e da faixa já está inutilizada na Base de dados da SEFAZ\n");
  ASSERT_EQ(outraVez.exitCode, 0) << outraVez.output;
  EXPECT_EQ(db_.Valor("SELECT COUNT(*) FROM korva_mat.inutilizacao_nfe"), "1");
}

}  // namespace
}  // namespace korva
