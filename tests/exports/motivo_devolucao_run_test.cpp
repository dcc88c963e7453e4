// The return reasons played through the shipped libfaturel.so with korva-host run on the demo
// company: the active reasons are listed, a new one is saved with its sector, an existing one is
// made inactive and moves to the inactive list, and the database holds both rows as written.
#include <gtest/gtest.h>

#include <string>

#include "support/host_database.h"
#include "support/test_paths.h"

namespace korva {
namespace {

TEST(MotivoDevolucaoRunTest, AReasonIsAddedAndAnotherMadeInactiveOnTheDemoCompany) {
  test::HostDatabase db(true);
  auto run = db.Run(test::FaturelLibrary(), "ex_motivo_devolucao",
                    "form TF_MotivoDevolucao\n"
                    "expect DBGrid1 = 2\n"
                    "click B_Novo\n"
                    "form TF_MotivoDevolucaoDetalhe\n"
                    "expect ckbAtivo = on\n"
                    "expect ckbConfirmar = on\n"
                    "expect ckbQuebraPeso = off\n"
                    "type DBEdit1 = PRODUTO FORA DA VALIDADE\n"
                    "select cmbSetorOcorrenciaDevolucao = EXPEDIÇÃO\n"
                    "click B_Grava\n"
                    "form TF_MotivoDevolucao\n"
                    "expect DBGrid1 = 3\n"
                    "grid DBGrid1 row 1\n"
                    "click B_Altera\n"
                    "form TF_MotivoDevolucaoDetalhe\n"
                    "expect DBEdit1 = PRODUTO AVARIADO\n"
                    "check ckbAtivo off\n"
                    "click B_Grava\n"
                    "form TF_MotivoDevolucao\n"
                    "expect DBGrid1 = 2\n"
                    "select rdgAtivos = Inativo\n"
                    "expect DBGrid1 = 2\n"
                    "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(db.Sql("SELECT codigo_motivo_devolucao_venda || '/' || quebra_peso || confirmar_motivo || ativo || '/' || "
                   "id_setor_ocorrencia_devolucao r FROM korva_ven.motivo_devolucao_venda "
                   "WHERE descricao = 'PRODUTO FORA DA VALIDADE'"),
            "R\n4/011/2\n");
  EXPECT_EQ(db.Sql("SELECT ativo FROM korva_ven.motivo_devolucao_venda WHERE descricao = 'PRODUTO AVARIADO'"), "ATIVO\n0\n");
}

}  // namespace
}  // namespace korva
