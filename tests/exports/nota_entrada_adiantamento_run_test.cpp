// The advance payables of an inbound invoice's supplier played through the shipped libfaturel.so
// with korva-host run: adding payables offers the supplier's settled advances, the chosen one is
// linked to the invoice and listed with its payables, and the payables delete button unlinks it
// after the user confirms.
#include <gtest/gtest.h>

#include <string>

#include "nota_entrada_run_fixture.h"

namespace korva {
namespace {

class NotaEntradaAdiantamentoRunTest : public test::NotaEntradaRunFixture {
 protected:
  NotaEntradaAdiantamentoRunTest() : NotaEntradaRunFixture("Ferragens Serrano") {
    Financeiro();
    NotaEntrada7(2);
    // An advance paid to the supplier and settled, not yet applied to any invoice.
    db_.Sql("INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, "
            "numero_titulo, valor, origem, data_emissao, data_vencimento, data_baixa, sequencial_especie_titulo, "
            "codigo_indice, codigo_empresa_local) VALUES (20, 1, 10, 'AD-20', 100, 'A', TRUNC(SYSDATE) - 10, "
            "TRUNC(SYSDATE) - 5, TRUNC(SYSDATE) - 5, 3, 1, 1)");
  }
};

TEST_F(NotaEntradaAdiantamentoRunTest, ASettledAdvanceIsLinkedToTheInvoiceAndUnlinkedByTheDeleteButton) {
  auto run = Run(
      "click btnLocaliza\n"
      "click B_Altera\n"
      "form TF_Nota_Entrada_Detalhe_Novo\n"
      "page PageControl1 = Fin&anceiro\n"
      "click b_add_vencimento\n"
      "form TF_Nota_Entrada_Detalhe_Titulo_Adiantamento\n"
      "expect DBGrid1 = 1\n"
      "expect DBGrid1 ~ AD-20\n"
      "click SpeedButton1\n"
      "message OK ATENÇÃO: É necessário selecionar o(s) Titulo(s) !\n"
      "grid DBGrid1 row 1\n"
      "click SpeedButton1\n"
      "close\n"
      // The rest of the invoice's value is proposed to the payables editor, left without saving.
      "form TF_Titulo_Pagar_Detalhe\n"
      "click B_Sair\n"
      "message No Dados alterados. Deseja gravar o registro?\n"
      "form TF_Nota_Entrada_Detalhe_Novo\n"
      "expect view_Titulo_Pagar = 1\n"
      "expect view_Titulo_Pagar ~ AD-20\n"
      "grid view_Titulo_Pagar row 1\n"
      "click b_exclui_vencimento\n"
      "message Yes Deseja DESVINCULAR o título de adiantamento da Nota?\n"
      "expect view_Titulo_Pagar = 0\n"
      "click B_Sair\n"
      "form TF_Nota_Entrada_Novo\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The advance stays a payable of the supplier, free for another invoice.
  EXPECT_EQ(db_.Sql("SELECT sequencial_titulo_pagar, NVL(TO_CHAR(sequencial_nota_entrada), '-') FROM korva_fin.titulo_pagar"),
            "SEQUENCIAL_TITULO_PAGAR\tNVL(TO_CHAR(SEQUENCIAL_NOTA_ENTRADA),'-')\n20\t-\n");
}

}  // namespace
}  // namespace korva
