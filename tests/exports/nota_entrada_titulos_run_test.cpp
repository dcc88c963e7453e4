// The payables of an inbound invoice played through the shipped libfaturel.so with korva-host
// run: the payable proposed from the invoice falls due as the delivered purchase order's payment
// terms say and is saved in the payables editor.
#include <gtest/gtest.h>

#include <string>

#include "nota_entrada_run_fixture.h"

namespace korva {
namespace {

class NotaEntradaTitulosRunTest : public test::NotaEntradaRunFixture {
 protected:
  NotaEntradaTitulosRunTest() : NotaEntradaRunFixture("Ferragens Serrano") {
    Financeiro();
    NotaEntrada7(2);
    Sql({
        // The purchase order the invoice delivers is paid 28 days after the invoice's emission.
        "INSERT INTO korva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, codigo_empresa, "
        "codigo_fornecedor, valor_total, ano_processo_compra, numero_processo_compra) "
        "VALUES (2026, 15, 'OC-15', 1, 10, 250, 2026, 9)",
        "INSERT INTO korva_mat.ordem_compra_entregue (sequencial_ordem_compra_entregue, sequencial_nota_entrada, "
        "ano_ordem_compra, numero_ordem_compra) VALUES (1, 7, 2026, 15)",
        "INSERT INTO korva_mat.forma_pagamento (codigo_forma_pagamento, descricao, dias) VALUES (1, '28 dias', 28)",
        "INSERT INTO korva_mat.pagamento_compra (codigo_fornecedor, ano_processo_compra, numero_processo_compra, "
        "codigo_forma_pagamento, data_vencimento) VALUES (10, 2026, 9, 1, TRUNC(SYSDATE) + 26)",
    });
  }
};

TEST_F(NotaEntradaTitulosRunTest, ThePayableProposedFromTheInvoiceFallsDueByThePurchaseOrdersTermsAndIsSaved) {
  // Later than the company's least 5 days after the entry: the terms' date wins.
  const std::string vencimento = Valor("SELECT TO_CHAR(TRUNC(SYSDATE) + 26, 'DD/MM/YYYY') FROM dual");
  auto run = Run(
      "click btnLocaliza\n"
      "click B_Altera\n"
      "form TF_Nota_Entrada_Detalhe_Novo\n"
      "page PageControl1 = Fin&anceiro\n"
      "click b_add_vencimento\n"
      "form TF_Titulo_Pagar_Detalhe\n"
      "expect DBDateEdit3 = " + vencimento + "\n"
      "expect DBDateEdit2 = " + vencimento + "\n"
      "expect DBEdit7 = 250,00\n"
      "click B_Grava\n"
      "form TF_Nota_Entrada_Detalhe_Novo\n"
      "expect view_Titulo_Pagar = 1\n"
      "expect view_Titulo_Pagar ~ R$\n"
      "click B_Sair\n"
      "form TF_Nota_Entrada_Novo\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(db_.Sql("SELECT sequencial_nota_entrada, codigo_fornecedor, TO_CHAR(data_vencimento, 'DD/MM/YYYY'), valor, "
                    "origem FROM korva_fin.titulo_pagar"),
            "SEQUENCIAL_NOTA_ENTRADA\tCODIGO_FORNECEDOR\tTO_CHAR(DATA_VENCIMENTO,'DD/MM/YYYY')\tVALOR\tORIGEM\n"
            "7\t10\t" + vencimento + "\t250\tM\n");
}

}  // namespace
}  // namespace korva
