// Two clerks typing a new road freight bill of the slaughterhouse branch (company 8, CT-e in
// homologation: the bill's number is the greatest plus one) at once, each a korva-host run process
// on the demo database of either engine, once the branch's load list 80 was invoiced and its note's
// bill generated (bill 1): both editors propose number 2; the first stored takes it and the other,
// stored after, takes 3 and its clerk is told.
#include <fstream>
#include <sstream>

#include "reliability/clerks_engines.h"
#include "support/test_paths.h"

namespace korva::test {
namespace {

// The invoiced notes of load list 80, their freight bills' list and a new bill typed from the
// generated one's parties, cargo and places; `aposGravar` are the steps of what the clerk is told
// once the bill is stored.
std::string NovoFrete(const std::string& aposGravar = "") {
  return "form TF_Faturamento\n"
         "check cbFaturados on\n"
         "click B_Localiza\n"
         "grid cxGrid1DBTableView1 mark 1\n"
         "click b_distribuir\n"
         "form TF_Gera_Nota_Saida\n"
         "click b_detalhes\n"
         "form TF_Nota_Faturada\n"
         "click b_Selecionar\n"
         "click b_Exportacao_Frete\n"
         "form TF_Nota_Faturada_CTRC\n"
         "click SpeedButton2\n"
         "form TF_Fretes_CTRC\n"
         "click B_Novo\n"
         "form TF_Fretes_CTRC_Detalhe\n"
         "expect DBEdit2 = 2\n"
         "type DBNumEdit6 = 80\n"
         "type DBNumEdit8 = 11\n"
         "type DBEdit23 = 0\n"
         "type DBEdit22 = 1\n"
         "type DBEdit10 = 5352\n"
         "page PageControl1 = Dados Adicionais\n"
         "type DBNumEdit20 = 1\n"
         "type DBNumEdit21 = 2\n"
         "page PageControl1 = &Nota Fiscal Transportada\n"
         "type DBNumEdit9 = 1\n"
         "type DBNumEdit4 = 1950\n"
         "click B_Grava\n" +
         aposGravar +
         "form TF_Fretes_CTRC\n"
         "close\n"
         "form TF_Nota_Faturada\n"
         "close\n"
         "form TF_Gera_Nota_Saida\n"
         "close\n"
         "message Yes Deseja Sair?\n"
         "form TF_Faturamento\n"
         "close\n";
}

// The store rules' check of the bill's CFOP, read before the store's transaction begins.
constexpr const char* kRegrasDaGravacao = "\"OPERACAO\" = 'S'";

class FreightBillsClerksTest : public ClerksEnginesTest {
 protected:
  void SetUp() override {
    ClerksEnginesTest::SetUp();
    if (IsSkipped()) return;
    Execute("UPDATE korva_ven.romaneio SET data = TRUNC(SYSDATE) + 0.5 WHERE sequencial_romaneio = 80");
    std::ifstream roteiro(SourceDir() + "/scripts/roteiros/frete_frigorifico.txt");
    std::ostringstream texto;
    texto << roteiro.rdbuf();
    auto clerk = Clerk(texto.str(), Filial());
    ExpectFinished(*clerk);
  }
  static std::vector<std::string> Filial(std::vector<std::string> mais = {}) {
    mais.insert(mais.begin(), {"--empresa", "8"});
    return mais;
  }
};

TEST_P(FreightBillsClerksTest, TwoClerksTypingANewBillAtOnceStoreTwoNumbersAndTheLaterOneIsTold) {
  std::vector<std::string> parada = Filial(Espera());
  parada.insert(parada.end(), {"--stop-at-sql", kRegrasDaGravacao});
  auto primeiro = Clerk(NovoFrete("message OK O número 2 foi utilizado por outro usuário enquanto o frete era "
                                  "digitado: o frete foi gravado com o número 3.\n"),
                        parada);
  ASSERT_TRUE(primeiro->WaitStopped()) << primeiro->Output();
  auto segundo = Clerk(NovoFrete(), Filial(Espera()));
  ExpectFinished(*segundo);
  primeiro->Continue();
  ExpectFinished(*primeiro);

  EXPECT_EQ(Scalar("SELECT LISTAGG(numero_ctrc, ',') WITHIN GROUP (ORDER BY numero_ctrc) FROM korva_pec.frete_ctrc "
                   "WHERE codigo_empresa = 8")
                .AsString(),
            "1,2,3");
}

INSTANTIATE_TEST_SUITE_P(Motores, FreightBillsClerksTest, testing::Values(Motor::SQLite, Motor::PostgreSQL), NomeMotor);

}  // namespace
}  // namespace korva::test
