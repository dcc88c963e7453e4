// Two clerks typing a customer return the returns branch (company 9) issues and numbers itself,
// at once, each a korva-host run process on the demo database of either engine: both are shown
// the series' next number (2: the branch's note 1 holds 1) as they choose the category; the first
// stored takes it, and the other, stored after, takes 3 and its clerk is told.
#include "reliability/clerks_engines.h"

namespace korva::test {
namespace {

// A new return of customer `cliente` in category 30 on the inbound-invoice detail of company 9,
// issued on `emissao`; `aposGravar` are the steps of what the clerk is told once it is stored.
std::string NovaDevolucao(int cliente, const std::string& emissao, const std::string& aposGravar = "") {
  return "modal TF_Consulta_Divergencia_Detalhe_Novo OK\n"
         "form TF_Nota_Entrada_Novo\n"
         "select Combo_Empresa = (09) Korva Demonstração Ltda - Devoluções\n"
         "click B_Novo\n"
         "form TF_Nota_Entrada_Detalhe_Novo\n"
         "type DBEdit28 = 30\n"
         "expect Label1 = Cliente\n"
         "expect DBEditNotaEntrada = 2\n"
         "type DBEdit1 = " + std::to_string(cliente) + "\n"
         "type dbDataEmissao = " + emissao + "\n"
         "click B_Grava\n" +
         aposGravar +
         "message Yes Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?\n"
         "form TF_Nota_Entrada_Novo\n"
         "close\n";
}

// The save's check of an invoice like this one, made before the save's transaction begins.
constexpr const char* kVerificacoesDaGravacao = "\"NOTA_ENTRADA\", 0) = ";

class OwnReturnsClerksTest : public ClerksEnginesTest {
 protected:
  void SetUp() override {
    ClerksEnginesTest::SetUp();
    if (IsSkipped()) return;
    tela_ = "ex_nota_entrada";
    // The branch's returns of customers, issued as its own NF-e in the returns' series.
    Execute("INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, "
            "atualiza_estoque_entrada, devolucao, id_modelo_documento_efd, utiliza_permissao_usuario, "
            "obrigatorio_titulo_pagar, estoque, livro_fiscal, imprime_nota_devolucao) "
            "VALUES (30, 'DEVOLUÇÃO COM NOTA PRÓPRIA', 1, 1, 1, 1, 0, 0, 1, 1, 1)");
    Execute("UPDATE korva_ven.parametros SET serie_devolucao_saida = '1', especie_devolucao_saida = 'NFE' "
            "WHERE codigo_empresa = 9");
  }
};

TEST_P(OwnReturnsClerksTest, TwoClerksTypingAReturnAtOnceStoreTwoNumbersAndTheLaterOneIsTold) {
  const std::string hoje = Scalar("SELECT TO_CHAR(TRUNC(SYSDATE), 'DD/MM/YYYY') FROM DUAL").AsString();
  std::vector<std::string> parada = Espera();
  parada.insert(parada.end(), {"--stop-at-sql", kVerificacoesDaGravacao});
  auto primeiro = Clerk(NovaDevolucao(11, hoje, "message OK O número 2 foi utilizado por outro usuário enquanto a nota era "
                                          "digitada: a nota foi gravada com o número 3.\n"),
                        parada);
  ASSERT_TRUE(primeiro->WaitStopped()) << primeiro->Output();
  auto segundo = Clerk(NovaDevolucao(12, hoje), Espera());
  ExpectFinished(*segundo);
  primeiro->Continue();
  ExpectFinished(*primeiro);

  EXPECT_EQ(Scalar("SELECT LISTAGG(nota_entrada || ':' || codigo_cliente, ',') WITHIN GROUP (ORDER BY nota_entrada) "
                   "FROM korva_mat.nota_entrada WHERE codigo_empresa = 9 AND origem = 'D' AND serie = '1'")
                .AsString(),
            "2:12,3:11");
}

INSTANTIATE_TEST_SUITE_P(Motores, OwnReturnsClerksTest, testing::Values(Motor::SQLite, Motor::PostgreSQL), NomeMotor);

}  // namespace
}  // namespace korva::test
