// The pieces a goods return's run records, on the demo database: each kind is undone while it is as
// the run left it, and refused, naming it, once another clerk changed it (a payable paid, a
// receivable received, a receipt altered, an order invoiced, a load list given another order, a box
// moved on); a piece
// already gone has nothing left to undo; the conclusion refuses a return one of whose pieces is gone.
#include "sales/returns/devolucao_pecas.h"

#include <gtest/gtest.h>

#include "finance/returns/devolucao_aberta.h"
#include "finance/returns/pecas_devolucao.h"
#include "frame/korva_queries.h"
#include "platform/base/exceptions.h"
#include "platform/data/transaction.h"
#include "sales/returns/devolucao_mercadoria.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"

namespace korva::test {
namespace {

using finance::TipoPeca;

class PecasDevolucaoTest : public testing::Test {
 protected:
  PecasDevolucaoTest() : db_({}, "Data_Base", true) {
    devolucao_ = finance::LeDevolucaoAberta(1);
    devolucao_->id_execucao = 1;
    db_.Execute("INSERT INTO korva_ven.devolucao_aberta_execucao (id_devolucao_aberta, id_execucao) VALUES (1, 1)");
    finance::DefineDevolucaoAtual(devolucao_.get());
  }
  ~PecasDevolucaoTest() override { finance::DefineDevolucaoAtual(nullptr); }
  long long Conta(const std::string& sql) { return db_.Scalar(sql).AsInteger(); }

  FixtureDatabase db_;
  TestDriver driver_;
  std::unique_ptr<finance::DevolucaoAberta> devolucao_;
};

struct Caso {
  TipoPeca tipo;
  double chave;
  const char* dados;
  const char* outroUsuario;  // another clerk's change to the piece
  const char* existe;        // one row while the piece stands
  const char* descricao;     // as the refusal names it
};

TEST_F(PecasDevolucaoTest, EachKindIsUndoneAsTheRunLeftItAndRefusedOnceAnotherClerkChangedIt) {
  // The refund payable of a return, to the customer's supplier code.
  db_.Execute("INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, codigo_empresa, "
              "codigo_fornecedor, valor, valor_pago) VALUES (9901, 'DEV$9101', 9, 911, 279.6, 0)");
  const double pagar = 9901;
  // A receipt of part of the returned order's duplicata.
  db_.Execute("INSERT INTO korva_fin.recebimento_fatura (sequencial_recebimento_fatura, sequencial_titulo_receber, "
              "codigo_tipo_baixa, valor_bruto, valor_liquido, data) VALUES (9901, 9101, 1, 100, 100, TRUNC(SYSDATE))");
  const std::string umPagar = "SELECT COUNT(*) FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = " +
                              std::to_string(static_cast<long long>(pagar));
  const std::string pagaOPagar = "UPDATE korva_fin.titulo_pagar SET valor_pago = NVL(valor_pago, 0) + 1 WHERE "
                                 "sequencial_titulo_pagar = " + std::to_string(static_cast<long long>(pagar));
  const Caso casos[] = {
      {TipoPeca::TituloPagar, pagar, "", pagaOPagar.c_str(), umPagar.c_str(), "o título a pagar DEV$9101"},
      {TipoPeca::TituloReceber, 9101, "", "UPDATE korva_fin.titulo_receber SET valor_recebido = NVL(valor_recebido, 0) + 1 WHERE "
                                          "sequencial_titulo_receber = 9101",
       "SELECT COUNT(*) FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 9101", "o título a receber 1-1"},
      {TipoPeca::BaixaFatura, 9901, "", "UPDATE korva_fin.recebimento_fatura SET valor_bruto = 90 WHERE "
                                        "sequencial_recebimento_fatura = 9901",
       "SELECT COUNT(*) FROM korva_fin.recebimento_fatura WHERE sequencial_recebimento_fatura = 9901",
       "a baixa do título 9901"},
      {TipoPeca::Pedido, 9101, "", "UPDATE korva_ven.pedido SET situacao = 'C' WHERE sequencial_pedido = 9101",
       "SELECT COUNT(*) FROM korva_ven.pedido WHERE sequencial_pedido = 9101", "o pedido 9101"},
      {TipoPeca::Romaneio, 1, "", "UPDATE korva_ven.pedido SET sequencial_romaneio = 1 WHERE sequencial_pedido = 9101",
       "SELECT COUNT(*) FROM korva_ven.romaneio WHERE sequencial_romaneio = 1", "o romaneio 1"},
      {TipoPeca::Caixa, 9101, "9101", "UPDATE korva_ven.item_pedido_lote SET sequencial_item_pedido = 9102 WHERE "
                                      "id_item_pedido_lote = 9101",
       "SELECT COUNT(*) FROM korva_ven.item_pedido_lote WHERE id_item_pedido_lote = 9101 AND sequencial_item_pedido = 9101",
       "a caixa 910100001"},
  };
  data::Database& banco = db_.Database();
  for (const Caso& caso : casos) {
    SCOPED_TRACE(finance::NomeTipoPeca(caso.tipo));
    ASSERT_EQ(Conta(caso.existe), 1);
    {
      // Each case in a transaction of its own, undone at its end.
      data::Transaction caso_(banco);
      finance::RegistraPecaDevolucao(caso.tipo, caso.chave, caso.dados);
      const std::vector<finance::PecaDevolucao> pecas = finance::PecasDevolucao(1);
      ExecutaSQL(caso.outroUsuario);
      try {
        sales::DesfazPecasDevolucao(pecas);
        ADD_FAILURE() << "undone after another clerk's change";
      } catch (const Exception& erro) {
        EXPECT_NE(std::string(erro.what()).find("Não foi possível desfazer " + std::string(caso.descricao) +
                                                ": foi alterado por outro usuário"),
                  std::string::npos)
            << erro.what();
      }
    }
    {
      data::Transaction caso_(banco);
      finance::RegistraPecaDevolucao(caso.tipo, caso.chave, caso.dados);
      sales::DesfazPecasDevolucao(finance::PecasDevolucao(1));
      if (caso.tipo == TipoPeca::Caixa)
        // Back on the item it came from, which here is where it was.
        EXPECT_EQ(Conta(caso.existe), 1);
      else
        EXPECT_EQ(Conta(caso.existe), 0);
    }
    EXPECT_EQ(Conta(caso.existe), 1);
  }
}

TEST_F(PecasDevolucaoTest, APieceGoneHasNothingToUndoButKeepsTheReturnFromConcluding) {
  data::Transaction transacao(db_.Database());
  finance::RegistraPecaDevolucao(TipoPeca::Romaneio, 1);
  ExecutaSQL("UPDATE korva_ven.pedido SET sequencial_romaneio = NULL WHERE sequencial_romaneio = 1");
  ExecutaSQL("DELETE FROM korva_ven.romaneio WHERE sequencial_romaneio = 1");
  const std::vector<finance::PecaDevolucao> pecas = finance::PecasDevolucao(1);
  EXPECT_NO_THROW(sales::DesfazPecasDevolucao(pecas));
  try {
    sales::VerificaPecasDevolucao(*devolucao_, pecas);
    ADD_FAILURE() << "concluded without its load list";
  } catch (const Exception& erro) {
    EXPECT_EQ(std::string(erro.what()),
              "A devolução não pode ser concluída: o romaneio 1 foi excluído por outro usuário. Cancele a devolução e "
              "faça-a de novo.");
  }
}

// Another clerk took the return over (thinking this run dead) and undid its pieces: this run
// writes no more pieces, and it cannot conclude.
TEST_F(PecasDevolucaoTest, ARunAnotherClerkTookOverWritesNoPieceAndCannotConclude) {
  db_.Execute("UPDATE korva_ven.devolucao_aberta_execucao SET id_execucao = 2");
  const std::string retomada =
      "A devolução 1 foi retomada por outro usuário, que desfez o que este assistente gravou: nada mais é gravado para "
      "ela aqui. Feche o assistente.";
  {
    data::Transaction transacao(db_.Database());
    try {
      finance::RegistraPecaDevolucao(TipoPeca::Romaneio, 1);
      ADD_FAILURE() << "recorded for a run that no longer holds the return";
    } catch (const Exception& erro) {
      EXPECT_EQ(std::string(erro.what()), retomada);
    }
  }
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM korva_ven.devolucao_aberta_peca"), 0);
  driver_.ExpectMessage("A devolução 1 foi retomada por outro usuário, que desfez o que este assistente gravou: ela "
                        "não pode ser concluída aqui.",
                        mrOk);
  EXPECT_FALSE(sales::ConcluiDevolucao(*devolucao_));
  EXPECT_FALSE(devolucao_->concluido);
  // Its end undoes nothing: the pieces of the return are the other clerk's now.
  EXPECT_TRUE(sales::DesfazDevolucao(*devolucao_));
  EXPECT_EQ(Conta("SELECT id_execucao FROM korva_ven.devolucao_aberta_execucao"), 2);
}

}  // namespace
}  // namespace korva::test
