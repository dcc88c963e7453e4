// Clerks finishing the returns branch's customer returns through the goods-return wizard (company
// 9, Mercado Bom Preço's order 9101, its open returns 1 to 3), each a korva-host run process on the
// demo database of either engine. No transaction is held while the wizard is open: another clerk's
// order is saved at once while a return is being typed, and the return then concludes whole; a
// return cancelled after every kind of step leaves nothing written; two clerks returning the same
// order's picanha at once book it once, the second told under the lock; a wizard killed half-way
// leaves its pieces recorded, and the next opening of that return undoes them on the clerk's word
// and the return is done again once.
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "exports/pedido_aberto_run_data.h"
#include "platform/base/exceptions.h"
#include "reliability/clerks_engines.h"
#include "support/test_paths.h"

namespace korva::test {
namespace {

std::string Roteiro(const std::string& nome) {
  std::ifstream arquivo(SourceDir() + "/scripts/roteiros/" + nome);
  std::stringstream texto;
  texto << arquivo.rdbuf();
  return texto.str();
}

// The demo's return 1 as scripts/roteiros/devolucao.txt plays it: the returned order updated, the
// re-invoicing order typed with its load list, the picanha's boxes moved to it, the refund payable,
// concluded on page 11.
const std::string kDevolucao1 = Roteiro("devolucao.txt");
// The same up to the refund payable saved, then cancelled from page 11.
std::string Cancelada1() {
  const std::string conclui = "click SpeedButton42\n";
  const size_t fim = kDevolucao1.rfind(conclui);
  return kDevolucao1.substr(0, fim) + "click SpeedButton44\nmessage-containing Yes Todo processo já realizado será desfeito!\n";
}
// Return 3 (a bonus order's return) as scripts/roteiros/devolucao_bonificacao.txt plays it: the
// returned order updated, the bonus instruction given to its duplicata, a receivable typed; here
// cancelled from page 7 instead of concluded.
std::string Cancelada3() {
  const std::string roteiro = Roteiro("devolucao_bonificacao.txt");
  const std::string conclui = "click SpeedButton18\n";
  return roteiro.substr(0, roteiro.rfind(conclui)) +
         "expect Notebook1 = Pagina7\nclick SpeedButton31\nmessage-containing Yes Todo processo já realizado será "
         "desfeito!\n";
}
// Return 2 (refunded by a payable) as scripts/roteiros/devolucao_reembolso.txt plays it: the
// returned order updated, the payable saved, concluded.
const std::string kDevolucao2 = Roteiro("devolucao_reembolso.txt");

// The question the next opening of a return asks about a run that did not end.
const std::string kRetoma = "message-containing Yes A devolução 1 foi aberta no assistente por ";

class ReturnWizardClerksTest : public ClerksEnginesTest {
 protected:
  void SetUp() override {
    ClerksEnginesTest::SetUp();
    if (IsSkipped()) return;
    tela_ = "ex_devolucao_mercadoria";
    inicial_ = Retrato();
  }
  std::unique_ptr<ChildProcess> Assistente(int devolucao, const std::string& roteiro,
                                           std::vector<std::string> extra = {}) {
    extra.insert(extra.end(), {"--lista", "22=" + std::to_string(devolucao)});
    for (const std::string& opcao : Espera()) extra.push_back(opcao);
    return Clerk(roteiro, extra);
  }
  // Starts the wizard on `devolucao` and waits until it stopped before the `ocorrencia`th
  // statement that holds `sql`.
  std::unique_ptr<ChildProcess> AssistenteParado(int devolucao, const std::string& roteiro, const std::string& sql,
                                                 int ocorrencia = 1) {
    auto clerk = Assistente(devolucao, roteiro, {"--stop-at-sql", sql, "--stop-at-count", std::to_string(ocorrencia)});
    EXPECT_TRUE(clerk->WaitStopped()) << "never reached: " << sql << "\n" << clerk->Output();
    return clerk;
  }
  // A table as the engine's SQL names it, for a stop point before a statement on it.
  std::string Tabela(const std::string& esquema, const std::string& tabela) const {
    return Postgres() ? "\"" + esquema + "\".\"" + tabela + "\"" : "\"" + esquema + "." + tabela + "\"";
  }
  void Conclui(int devolucao, const std::string& roteiro) {
    auto clerk = Assistente(devolucao, roteiro);
    ExpectFinished(*clerk);
  }
  // Everything a return writes, counted, with the returned quantities, where the boxes are and the
  // returned duplicata's state.
  std::string Retrato() {
    return Scalar("SELECT (SELECT COUNT(*) FROM korva_ven.devolucao_pedido) || '|' ||"
                  " (SELECT COUNT(*) FROM korva_ven.devolucao_pedido_item) || '|' ||"
                  " (SELECT COUNT(*) FROM korva_ven.devolucao_pedido_instrucao) || '|' ||"
                  " (SELECT COUNT(*) FROM korva_ven.devolucao_pedido_pagar) || '|' ||"
                  " (SELECT COUNT(*) FROM korva_ven.devolucao_pedido_refaturado) || '|' ||"
                  " (SELECT COUNT(*) FROM korva_ven.pedido) || '|' || (SELECT COUNT(*) FROM korva_ven.item_pedido) || '|' ||"
                  " (SELECT COUNT(*) FROM korva_ven.romaneio) || '|' || (SELECT COUNT(*) FROM korva_ven.ocorrencia_pedido) || '|' ||"
                  " (SELECT COUNT(*) FROM korva_fin.titulo_pagar) || '|' || (SELECT COUNT(*) FROM korva_fin.titulo_receber) || '|' ||"
                  " (SELECT COUNT(*) FROM korva_fin.instrucao_titulo) || '|' || (SELECT COUNT(*) FROM korva_ven.controle_etiqueta) || '|' ||"
                  " (SELECT NVL(SUM(quantidade_devolvida), 0) || '/' || NVL(SUM(desconto_devolucao), 0) FROM korva_ven.item_pedido) || '|' ||"
                  " (SELECT SUM(sequencial_item_pedido) FROM korva_ven.item_pedido_lote) || '|' ||"
                  " (SELECT quantidade || '/' || quantidade_expedido FROM korva_ven.item_pedido WHERE sequencial_item_pedido = 9101) || '|' ||"
                  " (SELECT NVL(abatimento, 0) || '/' || NVL(valor_recebido, 0) FROM korva_fin.titulo_receber"
                  "   WHERE sequencial_titulo_receber = 9101) || '|' ||"
                  " (SELECT COUNT(*) FROM korva_ven.devolucao_aberta_peca) || '|' ||"
                  " (SELECT COUNT(*) FROM korva_ven.devolucao_aberta_execucao) FROM DUAL")
        .AsString();
  }
  // What a concluded return 1 leaves: its record, the picanha booked, the re-invoicing order on its
  // load list with both boxes, the refund payable tied to the return, no piece or claim left.
  std::string Devolucao1() {
    return Scalar("SELECT (SELECT COUNT(*) || '/' || MIN(tipo_devolucao) FROM korva_ven.devolucao_pedido) || '|' ||"
                  " (SELECT quantidade_devolvida FROM korva_ven.item_pedido WHERE sequencial_item_pedido = 9101) || '|' ||"
                  " (SELECT COUNT(*) || '/' || MIN(p.situacao) || '/' || MIN(r.placa_veiculo) FROM korva_ven.devolucao_pedido_refaturado d,"
                  "   korva_ven.pedido p, korva_ven.romaneio r WHERE p.sequencial_pedido = d.sequencial_pedido"
                  "   AND r.sequencial_romaneio = p.sequencial_romaneio) || '|' ||"
                  " (SELECT COUNT(*) FROM korva_ven.item_pedido_lote l, korva_ven.item_pedido i, korva_ven.devolucao_pedido_refaturado d"
                  "   WHERE i.sequencial_item_pedido = l.sequencial_item_pedido AND i.sequencial_pedido = d.sequencial_pedido) || '|' ||"
                  " (SELECT COUNT(*) || '/' || MIN(t.valor) FROM korva_ven.devolucao_pedido_pagar d, korva_fin.titulo_pagar t"
                  "   WHERE t.sequencial_titulo_pagar = d.sequencial_titulo_pagar) || '|' ||"
                  " (SELECT concluida FROM korva_ven.devolucao_aberta WHERE id_devolucao_aberta = 1) || '|' ||"
                  " (SELECT COUNT(*) FROM korva_ven.devolucao_aberta_peca) || '|' ||"
                  " (SELECT COUNT(*) FROM korva_ven.devolucao_aberta_execucao) FROM DUAL")
        .AsString();
  }
  static constexpr const char* kDevolucao1Concluida = "1/R|4|1/A/ABC1D23|2|1/279,6|1|0|0";

  std::string inicial_;
};

// The first clerk has updated the returned order and is typing the re-invoicing order (its entry
// reading the branch's order parameters); another clerk changes the freight of the head office's
// open order 1004 on the order screen and saves it, waiting for the lock half a second at the
// most, and it is written at once. The return then concludes whole.
TEST_P(ReturnWizardClerksTest, AClerkInsideTheWizardKeepsNoOtherClerkWaitingAndTheReturnConcludesWhole) {
  Execute("DELETE FROM korva_rh.funcionario WHERE username = USER");
  Execute("INSERT INTO korva_rh.funcionario (id_funcionario, username, visualizar_pedidos, cancelar_pedido, "
          "visualiza_frete_pedido) VALUES (99, USER, 1, 1, 1)");
  for (const char* sql : kPedidoAbertoDemo) Execute(sql);
  Execute("UPDATE korva_ven.parametros SET utiliza_frete_pedido = 1");
  Execute("UPDATE korva_ven.entidade SET codigo_entidade = 50 WHERE id_entidade = 50");
  auto assistente = AssistenteParado(1, kDevolucao1, Tabela("korva_ven", "parametros"));
  tela_ = "ex_digitacao_pedido";
  auto pedido = Clerk("form TF_DigitacaoPedido\n"
                      "type Word_Search = 1004\n"
                      "click B_Localiza\n"
                      "click B_Altera\n"
                      "form TF_DigitacaoPedidoDetalhe\n"
                      "page PageControl1 = &Fretes\n"
                      "select dblkModalidadeFrete = 0 - Contratação do Frete por conta do Remetente (CIF)\n"
                      "check chkCobrarFrete on\n"
                      "type edtValorFrete = 150\n"
                      "click B_Grava\n"
                      "message No Fechar o pedido?\n"
                      "form TF_DigitacaoPedido\n"
                      "close\n",
                      {"--busy-timeout", "500"});
  ExpectFinished(*pedido);
  EXPECT_EQ(Scalar("SELECT valor_frete FROM korva_ven.pedido WHERE numero_pedido = 1004").AsString(), "150");
  assistente->Continue();
  ExpectFinished(*assistente);
  EXPECT_EQ(Devolucao1(), kDevolucao1Concluida);
}

// Cancelled after each kind of step the wizard drives (the returned order's update, the
// re-invoicing order with its numbering event and load list, the boxes moved, the refund payable;
// the bonus instruction and a typed receivable), the return leaves everything as it was.
TEST_P(ReturnWizardClerksTest, AReturnCancelledAfterEveryKindOfStepLeavesNothingWritten) {
  Execute("UPDATE korva.config_korva SET controla_numeracao_pedido = 1");
  inicial_ = Retrato();
  Conclui(1, Cancelada1());
  EXPECT_EQ(Retrato(), inicial_);
  Conclui(3, Cancelada3());
  EXPECT_EQ(Retrato(), inicial_);
  EXPECT_EQ(Scalar("SELECT NVL(SUM(concluida), 0) FROM korva_ven.devolucao_aberta").AsInteger(), 0);
}

// Returns 1 and 2 bring back six of the ten kilos of picanha each. The refund clerk (return 2) is
// booking its six under the lock when the re-invoicing clerk (return 1) updates the order: that
// clerk found the picanha free before the lock and waits for it; once it has it, it finds the
// picanha booked and is told, with nothing booked, and cancels. The refund return concludes.
TEST_P(ReturnWizardClerksTest, TwoClerksReturningOneOrderAtOnceBookItOnceAndTheSecondIsTold) {
  Execute("UPDATE korva_ven.temp_item_pedido SET quantidade = 6 WHERE id_devolucao_aberta IN (1, 2)");
  const std::string recusado =
      "form TF_DevolucaoMercadoriaAssistente\n"
      "type CurrencyEdit1 = 1\n"
      "click SpeedButton14\n"
      "click B_GerarPedido\n"
      "message-containing Yes Confirma atualização do pedido?\n"
      "message OK A quantidade devolvida do produto 1001 - Picanha bovina resfriada (6) é maior que a quantidade "
      "faturada no pedido 9101 menos a já devolvida (4)! Corrija a devolução.\n"
      "expect B_GerarPedido = &Atualiza Pedido Devolvido\n"
      "click SpeedButton25\n"
      "message-containing Yes Todo processo já realizado será desfeito!\n";
  // The re-invoicing clerk is stopped before its check made with no lock held; the refund clerk
  // then books its picanha and is stopped holding the lock; the re-invoicing clerk is let go to
  // its check, and on to the lock, before the refund clerk goes on.
  auto refaturamento = AssistenteParado(1, recusado, Tabela("korva_ven", "item_pedido"));
  auto reembolso = AssistenteParado(2, kDevolucao2, Tabela("korva_ven", "devolucao_aberta_peca"));
  refaturamento->Continue();
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  reembolso->Continue();
  ExpectFinished(*reembolso);
  ExpectFinished(*refaturamento);
  EXPECT_EQ(Scalar("SELECT COUNT(*) || '|' || MIN(tipo_devolucao) || '|' || (SELECT quantidade_devolvida FROM "
                   "korva_ven.item_pedido WHERE sequencial_item_pedido = 9101) || '|' || (SELECT COUNT(*) FROM "
                   "korva_ven.devolucao_pedido_pagar) FROM korva_ven.devolucao_pedido")
                .AsString(),
            "1|D|6|1");
  EXPECT_EQ(Scalar("SELECT concluida || '/' || NVL(TO_CHAR(id_devolucao_pedido), '-') FROM korva_ven.devolucao_aberta "
                   "WHERE id_devolucao_aberta IN (1, 2) ORDER BY id_devolucao_aberta")
                .AsString(),
            "0/-");
}

// The re-invoicing clerk's program ends as the refund payable's list opens: the return record, the
// re-invoicing order, its load list and both boxes' moves are written and recorded as the return's
// pieces. The next clerk opening return 1 is shown them and asked; on No nothing changes; on Yes
// they are undone and the return is done again, once.
TEST_P(ReturnWizardClerksTest, AKilledWizardsPiecesAreUndoneAtTheNextOpeningAndTheReturnIsDoneOnce) {
  auto morto = AssistenteParado(1, kDevolucao1, Tabela("korva_fin", "titulo_pagar"));
  morto->Kill();
  EXPECT_EQ(Scalar("SELECT COUNT(*) || '|' || (SELECT COUNT(*) FROM korva_ven.devolucao_pedido) || '|' || "
                   "(SELECT COUNT(*) FROM korva_ven.devolucao_pedido_refaturado) FROM korva_ven.devolucao_aberta_peca")
                .AsString(),
            "5|1|1");
  Conclui(1, "message-containing No A devolução 1 foi aberta no assistente por \n");
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.devolucao_aberta_peca"), 5);
  Conclui(1, kRetoma + "\n" + kDevolucao1);
  EXPECT_EQ(Devolucao1(), kDevolucao1Concluida);
  // The first run's order and load list are gone with its pieces.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.pedido WHERE codigo_empresa = 9"), 2);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.romaneio WHERE codigo_empresa = 9"), 1);
}

INSTANTIATE_TEST_SUITE_P(Motores, ReturnWizardClerksTest, testing::Values(Motor::SQLite, Motor::PostgreSQL), NomeMotor);

}  // namespace
}  // namespace korva::test
