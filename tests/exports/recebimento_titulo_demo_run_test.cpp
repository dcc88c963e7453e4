// Receipts on the demo company as shipped, played through libfaturel.so with korva-host run: the
// receivables typed on the receivables screen are settled on the receipt screen by bank deposit
// and by post-dated cheque, the cheque's CMC-7 line typed into the reader's field or sent by a
// serial reader (a pseudo-terminal stands for the cable), and in cash with an addition and a
// discount posted to the company's accounts; the database holds the movement, the cheques, their
// links and the receipts.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <string>

#include "platform/base/text.h"
#include "platform/os/station.h"
#include "support/host_database.h"
#include "support/host_scripts.h"
#include "support/test_paths.h"

namespace korva {
namespace {

class RecebimentoTituloDemoRunTest : public testing::Test {
 protected:
  RecebimentoTituloDemoRunTest() : db_(true) {}

  // Types a receivable of the demo's first customer on the receivables screen.
  void NovoTitulo(const std::string& numero, const std::string& valor) {
    auto run = db_.Run(test::FaturelLibrary(), "ex_titulo_receber",
                       "form TF_Titulo_Receber_Novo\n"
                       "click B_Novo\n"
                       "form TF_Titulo_Receber_Novo_Detalhe\n"
                       "type DBEditCliente = 11\n"
                       "type DBEditEmpenho = 3101\n"
                       "type DBEditEspecie = DUP\n"
                       "type DBEditNumero = " + numero + "\n"
                       "type DBEditValor = " + valor + "\n"
                       "type DBEditVencimentoOriginal = 01/03/2027\n"
                       "click B_Grava\n"
                       "form TF_Titulo_Receber_Novo\n"
                       "close\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
  }

  // The receipt screen pays receivable `chave` with the cheque the editor's reader steps fill.
  std::string PagaComCheque(const std::string& chave, const std::string& leitura) {
    return test::RecebeComCheque(chave, leitura, "01/03/2027");
  }

  std::string Sql(const std::string& sql) { return db_.Sql(sql); }

  test::HostDatabase db_;
};

TEST_F(RecebimentoTituloDemoRunTest, AReceivableIsDepositedAndAnotherPaidByAChequeTypedByHand) {
  NovoTitulo("900-1", "150");
  NovoTitulo("900-2", "80,5");
  auto run = db_.Run(test::FaturelLibrary(), "ex_recebimento_titulo",
                     "form TF_Recebimento_Titulo\n"
                     "type Edit1 = 10000\n"
                     "type Edit3 = 2\n"
                     "key Edit3 Tab\n"
                     "click b_baixar\n"
                     "form TF_Recebimento_Titulo_Banco\n"
                     "expect Edit3 = 45678\n"
                     "expect LabelNomeConta = Conta Movimento\n"
                     "expect Edit6 = DEP\n"
                     "expect Edit7 = 900-1\n"
                     "expect Label9 = 150,00\n"
                     "click B_OK\n"
                     "form TF_Recebimento_Titulo\n"
                     "expect DBGrid3 = 0\n"
                     "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Sql("SELECT m.documento || '/' || m.valor || '/' || m.origem || '/' || r.valor_liquido || '/' || "
                "c.numero_conta r FROM korva_fin.movimento_bancario m, korva_fin.recebimento_titulo r, "
                "korva_fin.conta_corrente c WHERE r.sequencial_movimento_bancario = m.sequencial_movimento_bancario "
                "AND c.sequencial_conta_corrente = m.sequencial_conta_corrente AND r.sequencial_titulo_receber = 10000"),
            "R\n900-1/150/R/150/45678\n");

  // A line with a letter in it is no CMC-7 line, and one with a wrong check digit names another
  // bank, branch or account: the clerk is told and types it again.
  run = db_.Run(test::FaturelLibrary(), "ex_recebimento_titulo",
                PagaComCheque("10001",
                              "expect DBEdit9 ~ 80,50\n"
                              "click B_CodigoBarra\n"
                              "type DBEdit4 = 23712344671000101123456555555O\n"
                              "message OK Erro na leitura do cheque!\n"
                              "type DBEdit4 = 237123456710001011234565555559\n"
                              "message-containing OK Os dígitos verificadores da linha CMC-7 não conferem\n"
                              "type DBEdit4 = 237123446710001011234565555553\n"
                              "expect DBEdit1 = 237\n"
                              "expect DBEdit7 = 1234\n"
                              "expect DBEdit3 = 101\n"
                              "expect DBEdit2 = 555555\n"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Sql("SELECT ch.codigo_banco || '/' || ch.numero_cheque || '/' || ch.numero_conta || '/' || ch.valor || "
                "'/' || ch.codigo_barra || '/' || r.sequencial_titulo_receber || '/' || r.valor_liquido r "
                "FROM korva_fin.cheque_pre ch, korva_fin.link_recebimento_cheque l, "
                "korva_fin.recebimento_titulo_cheque r WHERE l.sequencial_cheque_pre = ch.sequencial_cheque_pre "
                "AND r.id_recebimento_titulo_cheque = l.id_recebimento_titulo_cheque"),
            "R\n237/101/555555/80,5/237123446710001011234565555553/10001/80,5\n");
  EXPECT_EQ(Sql("SELECT COUNT(*) n FROM korva_fin.v_titulo_receber_aberto WHERE codigo_empresa = 1"), "N\n0\n");
}

TEST_F(RecebimentoTituloDemoRunTest, TheWorkstationsSerialReaderSendsTheChequeLine) {
  // The reader's end of a pseudo-terminal is the cable; the slave end is held open in raw mode so
  // that the bytes wait, untouched, until the cheque editor opens the port and polls it.
  const int leitor = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_TRUE(leitor >= 0 && grantpt(leitor) == 0 && unlockpt(leitor) == 0);
  const std::string porta = ptsname(leitor);
  const int cabo = open(porta.c_str(), O_RDWR | O_NOCTTY);
  ASSERT_GE(cabo, 0);
  termios modo{};
  ASSERT_EQ(tcgetattr(cabo, &modo), 0);
  cfmakeraw(&modo);
  ASSERT_EQ(tcsetattr(cabo, TCSANOW, &modo), 0);
  const std::string pacote = "\x02<00101235<0181001015>800005555552:\x03";
  ASSERT_EQ(write(leitor, pacote.data(), pacote.size()), static_cast<ssize_t>(pacote.size()));

  NovoTitulo("900-3", "42");
  Sql("INSERT INTO korva_pcp.parametro_balanca (codigo_empresa, estacao, tipo_leitor, porta_leitor, "
      "bits_segundos_leitor, bits_dados_leitor, bits_parada_leitor, paridade_leitor, controle_fluxo_leitor) "
      "VALUES (1, '" + UpperCase(os::StationName()) + "', 'S', '" + porta + "', 9600, 8, 1, 'Nenhum', 'Nenhum')");
  auto run = db_.Run(test::FaturelLibrary(), "ex_recebimento_titulo",
                     PagaComCheque("10000",
                                   "expect DBEdit9 ~ 42,00\n"
                                   "timer TimerLeitor\n"
                                   "expect DBEdit4 = 001012350181001015800005555552\n"
                                   "expect DBEdit1 = 1\n"
                                   "expect DBEdit7 = 0123\n"
                                   "expect DBEdit3 = 100101\n"));
  close(cabo);
  close(leitor);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Sql("SELECT ch.codigo_banco || '/' || ch.codigo_agencia || '/' || ch.numero_cheque || '/' || ch.valor || "
                "'/' || r.sequencial_titulo_receber r FROM korva_fin.cheque_pre ch, "
                "korva_fin.link_recebimento_cheque l, korva_fin.recebimento_titulo_cheque r "
                "WHERE l.sequencial_cheque_pre = ch.sequencial_cheque_pre "
                "AND r.id_recebimento_titulo_cheque = l.id_recebimento_titulo_cheque"),
            "R\n1/0123/100101/42/10000\n");
}

// A cash receipt (kind D) takes an addition and a discount typed by the clerk: each needs its
// accounting account, which the clerk picks among the company's accounts.
TEST_F(RecebimentoTituloDemoRunTest, ACashReceiptPostsItsAdditionAndDiscountToTheCompanysAccounts) {
  NovoTitulo("900-4", "150");
  auto run = db_.Run(test::FaturelLibrary(), "ex_recebimento_titulo",
                     "form TF_Recebimento_Titulo\n"
                     "type Edit1 = 10000\n"
                     "type Edit3 = 1\n"
                     "key Edit3 Tab\n"
                     "click b_baixar\n"
                     "form TF_Recebimento_Titulo_Banco_Detalhe\n"
                     "type DBEdit7 = 5\n"
                     "click B_Grava\n"
                     "message OK Falta Conta Acréscimo 1 !\n"
                     "type DBEdit11 = 3301\n"
                     "key DBEdit11 Tab\n"
                     "expect Label_CA1 = JUROS RECEBIDOS\n"
                     "type DBEdit9 = 2\n"
                     "type DBEdit13 = 4301\n"
                     "key DBEdit13 Tab\n"
                     "expect Label_CD1 = DESCONTOS CONCEDIDOS\n"
                     "click B_Grava\n"
                     "form TF_Recebimento_Titulo\n"
                     "expect DBGrid3 = 0\n"
                     "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Sql("SELECT r.codigo_tipo_baixa || '/' || b.tipo || '/' || r.valor_bruto || '/' || r.valor_liquido || '/' || "
                "r.acrescimo1 || '/' || a.descricao || '/' || r.desconto1 || '/' || d.descricao r "
                "FROM korva_fin.recebimento_fatura r, korva_fin.tipo_baixa b, korva_fis.conta_contabil a, "
                "korva_fis.conta_contabil d WHERE b.codigo_tipo_baixa = r.codigo_tipo_baixa "
                "AND a.codigo_conta_contabil = r.conta_acrescimo1 AND d.codigo_conta_contabil = r.conta_desconto1"),
            "R\n1/D/150/153/5/JUROS RECEBIDOS/2/DESCONTOS CONCEDIDOS\n");
}

}  // namespace
}  // namespace korva
