// Saving and releasing the load list of the invoicing screen's load-list tab: one transaction that
// writes the header, links the orders, checks freight modalities, the ordering parameter and the
// overdue customers (with the supervisor's login), and rolls everything back on a refusal.
#include "montagem_fixture.h"

#include "frame/dialogs/login_confirmacao.h"
#include "platform/base/exceptions.h"
#include "server/accounts/database_accounts.h"

namespace korva::test {
namespace {

using Ordens = std::vector<std::pair<int, int>>;

// The save asks this before it does anything else, so tests that expect a further message script
// it after this one.
constexpr const char* kLibera = "Deseja liberar o Romaneio para o Faturamento?";

// Each test builds the load list in memory through the screen, clicks the save button and then
// compares the tables with what the tab still shows.
class GravacaoMontagemTest : public MontagemFixture {
 protected:
  // A new load list of these orders, added in this order (the first added loads first).
  int NovoRomaneio(std::initializer_list<int> pedidos) {
    // The numbers passed decide which orders join, not their loading order. The candidates' grid
    // shows the newest order first, so {201, 202} ends with 202 in position 1 and 201 in position
    // 2.
    for (int pedido : pedidos) Pedido({.pedido = pedido});
    AbreAbaRomaneio();
    MarcaCandidatos(pedidos);
    form_->btnAdicionar->Click();
    // The number already exists in memory and is the one the save writes. It is read here because
    // a successful save puts the tab back to "Novo".
    return form_->Q_RomaneioTMP.FieldByName("SEQUENCIAL_ROMANEIO").AsInteger();
  }
  // Scripts only the question. Tests that expect a refusal as well queue their messages themselves
  // and click the button directly.
  void Grava() {
    driver_.ExpectMessage(kLibera, mrYes);
    form_->btnGravaRomaneio->Click();
  }
  int Romaneios() { return Count("SELECT COUNT(*) FROM korva_ven.romaneio"); }
  int Vinculados() { return Count("SELECT COUNT(*) FROM korva_ven.pedido WHERE sequencial_romaneio IS NOT NULL"); }
};

TEST_F(GravacaoMontagemTest, NothingToSaveOrNoAnswerWritesNothing) {
  Pedido({.pedido = 201});
  AbreAbaRomaneio();
  EXPECT_FALSE(form_->btnGravaRomaneio->Enabled);  // no order in memory
  driver_.ExpectMessage("Não há pedidos selecionados.", mrOk);
  // The handler is called directly, past the disabled button, to show that it also refuses an
  // empty load list by itself: first the message, then EAbort.
  EXPECT_THROW(form_->btnGravaRomaneioClick(nullptr), EAbort);

  MarcaCandidatos({201});
  form_->btnAdicionar->Click();
  driver_.ExpectMessage(kLibera, mrNo);
  form_->btnGravaRomaneio->Click();
  EXPECT_EQ(Romaneios(), 0);
  EXPECT_EQ(Vinculados(), 0);
  EXPECT_EQ(PedidosDoRomaneio().size(), 1u);
}

TEST_F(GravacaoMontagemTest, ANewLoadListIsWrittenReleasedAndTheTabStartsAgain) {
  const int romaneio = NovoRomaneio({201, 202});
  data::DataSet& cabecalho = form_->Q_RomaneioTMP;
  cabecalho.Edit();
  cabecalho.FieldByName("NUMERO_LACRE").SetAsString("L-7");
  cabecalho.FieldByName("PLACA_VEICULO").SetAsString("ABC1D23");
  cabecalho.FieldByName("UF_PLACA").SetAsString("SP");
  Grava();

  EXPECT_TRUE(erros_.messages.empty());
  EXPECT_EQ(Scalar("SELECT expedido || '|' || numero_lacre || '|' || placa_veiculo || '|' || uf_placa || '|' || "
                   "codigo_empresa FROM korva_ven.romaneio WHERE sequencial_romaneio = " + std::to_string(romaneio))
                .AsString(),
            "1|L-7|ABC1D23|SP|1");
  // The expected user is asked of the database, so the test does not depend on the account it
  // connects with.
  const std::string usuario = Scalar("SELECT USER FROM dual").AsString();
  EXPECT_EQ(PedidoNoBanco(202, "sequencial_romaneio, ordem_carregamento, usuario_inclusao_romaneio"),
            std::to_string(romaneio) + "|1|" + usuario);
  EXPECT_EQ(PedidoNoBanco(201), std::to_string(romaneio) + "|2");
  EXPECT_EQ(form_->edtRomaneio->Text(), "Novo");
  EXPECT_EQ(form_->lblNumeroRomaneio->Caption, "&Romaneio");
  EXPECT_TRUE(PedidosDoRomaneio().empty());
  EXPECT_TRUE(Candidatos().empty());
  EXPECT_FALSE(form_->btnGravaRomaneio->Enabled);
  // Plate, state and seal typed: the invoicing tab lists it apt to invoice.
  form_->pgcPrincipal->SelectPage(form_->tbsFaturamento);
  TodosEstados();
  EXPECT_EQ(Estados(), (std::map<int, std::string>{{romaneio, "A"}}));
}

TEST_F(GravacaoMontagemTest, MixedFreightModalitiesRollTheWholeSaveBack) {
  // The mix is refused under this parameter, so it is switched on before the screen opens. The two
  // orders differ only in their number and modality, 0 against 1.
  Execute("UPDATE korva_ven.parametros SET validar_tipo_frete_romaneio = 1 WHERE codigo_empresa = 1");
  Pedido({.pedido = 201, .modalidade = 0});
  Pedido({.pedido = 202, .modalidade = 1});
  AbreAbaRomaneio();
  MarcaCandidatos({201, 202});
  form_->btnAdicionar->Click();
  driver_.ExpectMessage(kLibera, mrYes)
      .ExpectMessage("Atenção!\rNão podem ser misturados em um mesmo Romaneio pedidos com Modalidades de Frete "
                     "diferentes. Verifique!",
                     mrOk);
  form_->btnGravaRomaneio->Click();
  EXPECT_EQ(Romaneios(), 0);
  EXPECT_EQ(Vinculados(), 0);
  // The load list in memory stays, to be corrected and saved again.
  EXPECT_EQ(PedidosDoRomaneio(), (Ordens{{202, 1}, {201, 2}}));
  EXPECT_TRUE(form_->btnGravaRomaneio->Enabled);
}

TEST_F(GravacaoMontagemTest, TheOrderingParameterIsRequiredAndInvertsTheDeliveries) {
  NovoRomaneio({201, 202, 203});
  // The row goes away after the load list was built, so the refusal shows that the parameter is
  // read during the save and not only when the screen opens.
  Execute("DELETE FROM korva_ven.parametros WHERE codigo_empresa = 1");
  driver_.ExpectMessage(kLibera, mrYes)
      .ExpectMessage("É necessário configurar o tipo da ordem do romaneio \rno programa de parâmetros de vendas. ", mrOk);
  form_->btnGravaRomaneio->Click();
  EXPECT_EQ(Romaneios(), 0);
  EXPECT_EQ(Vinculados(), 0);

  Execute("INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_ordem_entrega) VALUES (1, 1)");
  // The refused save left the load list in memory, so the same one is saved again without adding
  // the orders a second time.
  const int romaneio = form_->Q_RomaneioTMP.FieldByName("SEQUENCIAL_ROMANEIO").AsInteger();
  Grava();
  // Loaded 203, 202, 201: delivered 201, 202, 203.
  EXPECT_EQ(PedidoNoBanco(201), std::to_string(romaneio) + "|1");
  // With three orders the delivery position is 4 minus the loading position: 203, loaded first,
  // becomes 4 - 1 = 3, and 201, loaded third, becomes 1.
  EXPECT_EQ(PedidoNoBanco(203), std::to_string(romaneio) + "|3");
}

class ClienteInadimplenteTest : public GravacaoMontagemTest {
 protected:
  // Leaves an unsaved load list with 202 in position 1 and 201 in position 2. Only 202 belongs to
  // customer 51, who has the overdue title; 201 falls to the default customer 50.
  ClienteInadimplenteTest() {
    Execute("UPDATE korva_ven.parametros SET valida_cliente_dev_romaneio = 1 WHERE codigo_empresa = 1");
    Execute("INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, tipo) VALUES (1, 'CO')");
    Execute("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa_local, "
            "codigo_cliente, id_especie_cobranca, data_vencimento, valor) VALUES (1, 77, 1, 51, 1, "
            "TO_DATE('10/03/2026', 'DD/MM/YYYY'), 100)");
    Pedido({.pedido = 201});
    Pedido({.pedido = 202, .cliente = 51});
    AbreAbaRomaneio();
    MarcaCandidatos({201, 202});
    form_->btnAdicionar->Click();
    romaneio_ = std::to_string(form_->Q_RomaneioTMP.FieldByName("SEQUENCIAL_ROMANEIO").AsInteger());
  }
  // Only queues the two messages; the test still has to click. The name expected is the one in
  // korva_fin.cliente, "Cliente 51 Ltda", not the "Cliente 51" of korva_ven.entidade.
  void Pergunta(TModalResult resposta) {
    driver_.ExpectMessage(kLibera, mrYes)
        .ExpectMessage("O cliente \"51 - Cliente 51 Ltda\" possui título vencido desde 10/03/2026. Confirma a inclusão "
                       "deste pedido no Romaneio?",
                       resposta);
  }
  // Must run before the click, because the login dialog is modal and is answered from inside it.
  // The account and the employee row share the username, and permite becomes the right that the
  // save checks.
  void Supervisor(int permite) {
    db_.Database().Params().SetText("SERVER NAME=" + db_.Path() + "\nUSER NAME=EXPEDICAO");
    server::SetAccountPassword(db_.Database().Connection(), "SUPERVISOR", "s3nh@");
    Execute("INSERT INTO korva_rh.funcionario (id_funcionario, codigo_funcionario, nome, username, "
            "permite_cliente_dev_romaneio) VALUES (9, 9, 'Supervisora', 'SUPERVISOR', " + std::to_string(permite) + ")");
    driver_.OnShowModal<TF_Login_Confirmacao>([](TF_Login_Confirmacao& login) {
      login.TypeText(login.Usuario, "supervisor");
      login.TypeText(login.Senha, "s3nh@");
      login.B_OK->Click();
    });
  }
  std::string romaneio_;
};

TEST_F(ClienteInadimplenteTest, AnsweringNoLeavesThatOrderOutAndLinksTheOthers) {
  Pergunta(mrNo);
  form_->btnGravaRomaneio->Click();
  // 201 keeps position 2 although 202, which held position 1, was left out: the save does not
  // close the gap.
  EXPECT_EQ(PedidoNoBanco(201), romaneio_ + "|2");
  EXPECT_EQ(PedidoNoBanco(202), "-|0");
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.romaneio WHERE expedido = 1"), 1);
}

TEST_F(ClienteInadimplenteTest, ASupervisorWithTheRightLetsTheOrderIn) {
  Pergunta(mrYes);
  Supervisor(1);
  form_->btnGravaRomaneio->Click();
  // The order records the supervisor who let it in, where an ordinary save records the database
  // user.
  EXPECT_EQ(PedidoNoBanco(202, "sequencial_romaneio, usuario_inclusao_romaneio"), romaneio_ + "|SUPERVISOR");
}

TEST_F(ClienteInadimplenteTest, ASupervisorWithoutTheRightIsRefused) {
  Pergunta(mrYes);
  Supervisor(0);
  driver_.ExpectMessage(
      "O usuário informado não possue permissão para incluir Cliente Inadimplente na Montagem de Romaneio!", mrOk);
  form_->btnGravaRomaneio->Click();
  // The refusal concerns this order alone. Unlike mixed modalities, it does not roll the save
  // back, and 201 is still linked.
  EXPECT_EQ(PedidoNoBanco(202), "-|0");
  EXPECT_EQ(PedidoNoBanco(201), romaneio_ + "|2");
}

}  // namespace
}  // namespace korva::test
