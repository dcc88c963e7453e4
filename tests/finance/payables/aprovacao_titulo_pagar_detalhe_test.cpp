// The refund approval detail of a goods return: the receivable's header, instructions, the
// returned items with a discount and the agent's commission account with its reversals; the
// receivable opens read-only in the receivables editor.
#include <gtest/gtest.h>

#include "finance/payables/f_aprovacao_titulo_pagar_detalhe.h"
#include "finance/receivables/f_titulo_receber_novo_detalhe.h"
#include "tests/finance/receivables/receivables_fixture.h"

namespace korva::test {
namespace {

using finance::TF_AprovacaoTituloPagarDetalhe;

// Order 77 joins the rows these tests need: the receivable is linked to it, and the outgoing note,
// the items, the return and the commission account carry its number. A row added under another
// order would not belong to this return.
class AprovacaoDevolucaoTest : public ReceivablesTest {
 protected:
  AprovacaoDevolucaoTest() {
    titulo_ = InsereTitulo(Hoje(30), "codigo_representante = 5");
    // The key is held as a double, so it is cast to a whole number first; std::to_string on the
    // double itself would give text such as 1.000000.
    const std::string chave = std::to_string(static_cast<long long>(titulo_));
    // Both items are of product 9, but only the first has a discount (12.5 against 0), which lets
    // the test tell the listed item from the one left out.
    for (const std::string& sql : std::vector<std::string>{
             "INSERT INTO korva_fin.representante (codigo_representante, razao_social) VALUES (5, 'AGENTE SUL')",
             "INSERT INTO korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_pedido) "
             "VALUES (" + chave + ", 77)",
             std::string("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, "
                         "nota_saida) VALUES (501, 1, 77, 3021)"),
             std::string("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao) "
                         "VALUES (9, 'P9', 'PICANHA')"),
             std::string("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
                         "quantidade, desconto) VALUES (1, 77, 9, 3, 12.5)"),
             std::string("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
                         "quantidade, desconto) VALUES (2, 77, 9, 4, 0)"),
             std::string("INSERT INTO korva_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao) "
                         "VALUES (3, 'AVARIA')"),
             std::string("INSERT INTO korva_ven.devolucao_pedido (id_devolucao_pedido, sequencial_pedido, "
                         "codigo_motivo_devolucao, tipo_devolucao) VALUES (1, 77, 3, 'Q')"),
             std::string("INSERT INTO korva_fin.especie_comissao (id_especie_comissao, nome, operacao) "
                         "VALUES (1, 'ESTORNO', 'D')"),
         })
      db_.Execute(sql);
  }
  // An entry of the agent's account of order 77 (tipo_liberacao 'D': a reversal).
  void Conta(int id, const char* liberacao, double base, double valor) {
    // A null liberacao is written as a bare SQL NULL, an ordinary entry, while "D" is put in
    // quotes. The entry kind, agent 5 and order 77 are fixed to match the rows of the constructor.
    db_.Execute("INSERT INTO korva_fin.conta_corrente_agente (id_conta_corrente_agente, id_especie_comissao, "
                "codigo_representante, sequencial_pedido, valor_base, valor_comissao, tipo_liberacao) VALUES (" +
                std::to_string(id) + ", 1, 5, 77, " + std::to_string(base) + ", " + std::to_string(valor) + ", " +
                (liberacao == nullptr ? std::string("NULL") : std::string("'") + liberacao + "'") + ")");
  }
  // Filled by the constructor; it is both the argument that opens the detail and the key expected
  // in the receivables editor.
  double titulo_ = 0;
};

TEST_F(AprovacaoDevolucaoTest, TheReturnShowsItsReceivableItemsAndCommissionAccount) {
  // One ordinary entry and one reversal with different amounts, so a total that mixed them would
  // show: the base must stay 1000, not 1200 or 800, and the 6 appears only in the reversal label.
  Conta(1, nullptr, 1000, 30);
  Conta(2, "D", 200, 6);
  bool mostrou = false;
  // The handler must be registered before the form is shown, as its checks run while the form is
  // open. The flag proves that they ran at all; without it, a form that never opened would pass.
  driver_.OnShowModal<TF_AprovacaoTituloPagarDetalhe>([&](TF_AprovacaoTituloPagarDetalhe& f) {
    mostrou = true;
    EXPECT_EQ(f.Caption, "Detalhes da Devolução");
    EXPECT_EQ(f.titulo_historico, 1);
    EXPECT_EQ(f.DBText_Pedido->DisplayText(), "77");
    EXPECT_EQ(f.DBText_NotaFiscal->DisplayText(), "3021");
    // The agent's code 5 is padded with zeros to eight digits before the name.
    EXPECT_EQ(f.DBText_Agente->DisplayText(), "00000005 - AGENTE SUL");
    EXPECT_EQ(f.PageControl1->ActivePage(), f.TabInstrucoes);
    EXPECT_EQ(f.Q_Instrucao.RecordCount(), 0);
    // A failed ASSERT leaves only this lambda, so the field checks below never read a row that
    // isn't there.
    ASSERT_EQ(f.Q_Comissao.RecordCount(), 1);  // the item without a discount is left out
    EXPECT_EQ(f.Q_Comissao.FieldByName("TIPO").AsString(), "Quebra de Peso");
    EXPECT_EQ(f.Q_Comissao.FieldByName("MOTIVO").AsString(), "AVARIA");
    EXPECT_EQ(f.Q_Comissao.FieldByName("DESCONTO_COMISSAO").DisplayText(), "36,00");
    EXPECT_EQ(f.Label_TotalValorBase->Caption, "Total Valor Base: 1.000,00");
    EXPECT_EQ(f.Label_Comissao->Caption, "Comissão: 30,00");
    EXPECT_EQ(f.Label_ExtornoComissao->Caption, "Extorno Comissão: 6,00");
    EXPECT_FALSE(f.b_pedido->Enabled);
    f.B_Sair->Click();
  });
  finance::MostraDetalhesDevolucao(titulo_, 77);
  EXPECT_TRUE(mostrou);
}

// With no ordinary entry to add up, both totals must read 0,00, neither blank nor reduced by the
// reversal's 200 and 6.
TEST_F(AprovacaoDevolucaoTest, AnAccountOfReversalsOnlyTotalsNothingAndTheReceivableOpensReadOnly) {
  Conta(2, "D", 200, 6);
  driver_.OnShowModal<TF_AprovacaoTituloPagarDetalhe>([&](TF_AprovacaoTituloPagarDetalhe& f) {
    EXPECT_EQ(f.Label_TotalValorBase->Caption, "Total Valor Base: 0,00");
    EXPECT_EQ(f.Label_Comissao->Caption, "Comissão: 0,00");
    bool aberto = false;
    // The second handler is set inside the first because the editor opens from a button of the
    // detail form, while that form is still modal. It has to be in place before b_detalhe is
    // clicked.
    driver_.OnShowModal<finance::TF_Titulo_Receber_Novo_Detalhe>([&](finance::TF_Titulo_Receber_Novo_Detalhe& d) {
      aberto = true;
      EXPECT_EQ(d.MainTable->FieldByName("SEQUENCIAL_TITULO_RECEBER").AsFloat(), titulo_);
      // Read-only means that saving and adding are closed on both routes, with the buttons
      // disabled and the menu entries hidden, while leaving stays possible.
      EXPECT_FALSE(d.B_Grava->Enabled);
      EXPECT_FALSE(d.B_Novo->Enabled);
      EXPECT_FALSE(d.Grava1->Visible);
      EXPECT_FALSE(d.Novo1->Visible);
      EXPECT_TRUE(d.B_Sair->Enabled);
      d.B_Sair->Click();
    });
    // The click returns only after the nested editor has closed, so aberto can be checked on the
    // next line.
    f.b_detalhe->Click();
    EXPECT_TRUE(aberto);
    f.B_Sair->Click();
  });
  finance::MostraDetalhesDevolucao(titulo_, 77);
}

}  // namespace
}  // namespace korva::test
