// Two clerks print Grelanocp return forms of the returns branch (company 9) at once, each a
// korva-host process on the demo database whose installation numbers its forms: one is taking
// its number while the other prints, or one prints after the other. Every form gets a number of
// its own, and the branch's sequence only moves forward.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "reliability/clerk_fixture.h"
#include "support/test_paths.h"

namespace korva::test {
namespace {

class ReturnClerksTest : public ClerkFixture {
 protected:
  ReturnClerksTest() {
    Execute("UPDATE korva.config_korva SET controla_formulario = 0");
    // A second return of the same customer, on the branch's inbound note 38.
    for (const char* sql : {
             "INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, "
             "codigo_cliente, nota_entrada, serie, especie, situacao, data_emissao, data_entrada, total_produtos, "
             "valor_total, descontos, frete, despesas_acessorias, tipo_frete, sequencial_transportadora, peso_bruto, "
             "peso_liquido, especie_volumes, quantidade_volumes, origem) "
             "VALUES (9202, 9, 911, 11, 38, '1', 'NF', 'A', TRUNC(SYSDATE), TRUNC(SYSDATE), 69.9, 69.9, 0, 0, 0, 'C', 1, "
             "4.2, 4.0, 'CAIXAS', 1, 'M')",
             "INSERT INTO korva_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, tipo_nota) "
             "VALUES (9202, 9202, 'E')",
             "INSERT INTO korva_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, "
             "sequencial_nota_entrada, sequencial_nota_saida) VALUES (9202, 9202, 9202, 9101)",
             "INSERT INTO korva_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente, "
             "id_devolucao_cliente_nota, sequencial_produto, quantidade, valor_unitario, peso, codigo_almoxarifado) "
             "VALUES (9203, 9202, 9202, 1, 1, 69.9, 4.0, 1)",
         })
      Execute(sql);
    std::ofstream(roteiro_) << "print OK\n";
  }

  std::unique_ptr<ChildProcess> Devolucao(const std::string& devolucao, const std::vector<std::string>& extra = {}) {
    std::vector<std::string> argv = {HostProgram(), "run", database_, FaturelLibrary(),
                                     "ex_impressao_nota_devolucao_Grelanocp", "--notas", devolucao,
                                     "--script", roteiro_, "--out", dir_.File("saida-" + devolucao),
                                     "--busy-timeout", "60000"};
    argv.insert(argv.end(), extra.begin(), extra.end());
    return std::make_unique<ChildProcess>(argv);
  }
  std::string Numero(const std::string& devolucao) {
    return Scalar("SELECT situacao || '/' || numero_nota_entrada FROM korva_ven.devolucao_cliente "
                  "WHERE id_devolucao_cliente = " + devolucao)
        .AsString();
  }
  int Sequencia() { return Count("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia WHERE codigo_empresa = 9"); }

  std::string roteiro_ = dir_.File("imprime.txt");
};

// The first clerk is taking its number when the second prints: the second waits for the first
// form and takes the number after it.
TEST_F(ReturnClerksTest, TwoFormsNumberedAtOnceTakeNumbersOneAfterTheOther) {
  auto primeiro = Devolucao("9201", {"--stop-at-sql", "AS \"NUMERO_NOTA\"", "--stop-at-count", "1"});
  ASSERT_TRUE(primeiro->WaitStopped()) << primeiro->Output();
  auto segundo = Devolucao("9202");
  primeiro->Continue();
  ExpectFinished(*primeiro);
  ExpectFinished(*segundo);
  EXPECT_EQ(Numero("9201"), "I/37");
  EXPECT_EQ(Numero("9202"), "I/38");
  EXPECT_EQ(Sequencia(), 38);
}

TEST_F(ReturnClerksTest, OneAfterTheOtherEachFormHasItsNumber) {
  ExpectFinished(*Devolucao("9201"));
  ExpectFinished(*Devolucao("9202"));
  EXPECT_EQ(Numero("9201"), "I/37");
  EXPECT_EQ(Numero("9202"), "I/38");
  EXPECT_EQ(Sequencia(), 38);
}

}  // namespace
}  // namespace korva::test
