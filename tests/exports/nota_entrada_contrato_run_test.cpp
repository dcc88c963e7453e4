// The expense contract of an inbound invoice played through the shipped libfaturel.so with
// korva-host run: the contract typed shows its description, the instalment typed fills its due
// date and value, a due date before the entry is refused, and the invoice is saved with them.
#include <gtest/gtest.h>

#include <string>

#include "nota_entrada_run_fixture.h"

namespace korva {
namespace {

class NotaEntradaContratoRunTest : public test::NotaEntradaRunFixture {
 protected:
  NotaEntradaContratoRunTest() : NotaEntradaRunFixture("Ferragens Serrano") {
    Financeiro();
    NotaEntrada7(2);
    Sql({
        // Two open instalments of the supplier's cleaning contract.
        "INSERT INTO korva_fin.tipo_contrato (id_tipo_contrato, descricao, tipo) VALUES (1, 'Serviços', 'FO')",
        "INSERT INTO korva_fin.contrato (id_contrato, id_tipo_contrato, codigo_fornecedor, descricao) "
        "VALUES (5, 1, 10, 'Limpeza')",
        "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, id_contrato, numero_titulo, valor, "
        "data_vencimento, codigo_fornecedor, origem) VALUES (50, 5, 'C5-1', 300, TRUNC(SYSDATE) + 10, 10, 'T')",
        "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, id_contrato, numero_titulo, valor, "
        "data_vencimento, codigo_fornecedor, origem) VALUES (51, 5, 'C5-2', 250, TRUNC(SYSDATE) + 40, 10, 'T')",
        "UPDATE korva_mat.categoria_nota_entrada SET contrato_despesa = 1",
    });
  }
};

TEST_F(NotaEntradaContratoRunTest, TheContractAndInstalmentTypedAreCheckedAndSavedWithTheInvoice) {
  const std::string vencimento = Valor("SELECT TO_CHAR(TRUNC(SYSDATE) + 40, 'DD/MM/YYYY') FROM dual");
  const std::string ontem = Valor("SELECT TO_CHAR(TRUNC(SYSDATE) - 1, 'DD/MM/YYYY') FROM dual");
  auto run = Run(
      "click btnLocaliza\n"
      "click B_Altera\n"
      "form TF_Nota_Entrada_Detalhe_Novo\n"
      "type edtContrato = 5\n"
      "expect txtContrato = Limpeza\n"
      "type edtParcela = C5-2\n"
      "expect edtDataVencimento = " + vencimento + "\n"
      "expect txtValor ~ 250\n"
      "type edtDataVencimento = " + ontem + "\n"
      "message OK Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título "
      "do contrato!\n"
      "type edtDataVencimento = " + vencimento + "\n"
      "click B_Grava\n"
      "message Yes Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?\n"
      "form TF_Nota_Entrada_Novo\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(db_.Sql("SELECT id_contrato, TO_CHAR(vencimento_parcela, 'DD/MM/YYYY') FROM korva_mat.nota_entrada"),
            "ID_CONTRATO\tTO_CHAR(VENCIMENTO_PARCELA,'DD/MM/YYYY')\n5\t" + vencimento + "\n");
}

}  // namespace
}  // namespace korva
