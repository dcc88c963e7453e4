// Editing a load list on the invoicing screen's load-list tab: adding and removing orders of a new
// load list (in memory only) and of an existing one (linked and unlinked at once), marchant orders,
// the loading order, and cancelling.
#include "montagem_fixture.h"

namespace korva::test {
namespace {

using Ordens = std::vector<std::pair<int, int>>;

class MontagemTest : public MontagemFixture {};

TEST_F(MontagemTest, TheTabListsShippedOrdersOnNoLoadListNewestFirst) {
  Pedido({.pedido = 201});
  Pedido({.pedido = 202, .itensExpedidos = false});  // an item still to ship
  Pedido({.pedido = 203});
  Pedido({.pedido = 204, .romaneio = 900});  // already on a load list
  AbreAbaRomaneio();
  EXPECT_EQ(form_->pgcPrincipal->ActivePage(), form_->tbsRomaneio);
  EXPECT_EQ(Candidatos(), (std::vector<int>{203, 201}));
  EXPECT_EQ(form_->edtRomaneio->Text(), "Novo");
  EXPECT_FALSE(form_->btnGravaRomaneio->Enabled);  // nothing to save yet
  EXPECT_EQ(form_->viewRomaneioNOME_CLIENTE->Caption, "Razão Social");
}

TEST_F(MontagemTest, AddingWithNothingCheckedChangesNothing) {
  Pedido({.pedido = 201});
  AbreAbaRomaneio();
  driver_.ExpectMessage("Não foi selecionado nenhum pedido para adicionar o Romaneio.", mrOk);
  form_->btnAdicionar->Click();
  EXPECT_TRUE(PedidosDoRomaneio().empty());
  EXPECT_EQ(Candidatos(), (std::vector<int>{201}));
}

TEST_F(MontagemTest, ANewLoadListIsBuiltInMemoryFromTheCursorOrder) {
  Pedido({.pedido = 201, .modalidade = 1});
  Pedido({.pedido = 202});
  Pedido({.pedido = 203, .modalidade = 2});
  AbreAbaRomaneio();
  MarcaCandidatos({201, 203});
  form_->viewPedidosExpedidos->SetFocusedRowIndex(1);  // 202, not checked, is under the cursor
  form_->btnAdicionar->Click();

  // Loading order in the order of the candidates' grid; they leave the candidates.
  EXPECT_EQ(PedidosDoRomaneio(), (Ordens{{203, 1}, {201, 2}}));
  EXPECT_EQ(Candidatos(), (std::vector<int>{202}));
  data::DataSet& cabecalho = form_->Q_RomaneioTMP;
  EXPECT_EQ(cabecalho.FieldByName("CODIGO_EMPRESA").AsInteger(), 1);
  EXPECT_EQ(cabecalho.FieldByName("FRETE").AsString(), "0");  // the cursor order's modality
  EXPECT_EQ(form_->lblNumeroRomaneio->Caption,
            "&Romaneio  - " + cabecalho.FieldByName("SEQUENCIAL_ROMANEIO").AsString());
  EXPECT_TRUE(form_->btnGravaRomaneio->Enabled);
  // Nothing reaches the database before the save.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.romaneio"), 0);
  EXPECT_EQ(PedidoNoBanco(201), "-|0");
}

TEST_F(MontagemTest, AMarchantOrderNeverJoinsAndIsNamedWhenOthersAreChecked) {
  Execute("INSERT INTO korva_ven.tipo_comissao (id_tipo_comissao, composicao) VALUES (7, 'R')");
  Execute("INSERT INTO korva_ven.representante (codigo_representante, id_entidade) VALUES (3, 51)");
  Pedido({.pedido = 201});
  Pedido({.pedido = 202, .cliente = 51});
  Execute("UPDATE korva_ven.pedido SET id_equipe_venda = 1");
  Execute("UPDATE korva_ven.pedido SET codigo_representante = 3, id_tipo_comissao = 7 WHERE sequencial_pedido = 202");
  AbreAbaRomaneio();

  // Alone: no question, and it is not added.
  MarcaCandidatos({202});
  form_->btnAdicionar->Click();
  EXPECT_TRUE(PedidosDoRomaneio().empty());

  // With another order: the question names it; on Yes only the other joins (the list was read
  // again, so its checks are gone).
  EXPECT_EQ(Candidatos(), (std::vector<int>{202, 201}));
  MarcaCandidatos({201, 202});
  driver_.ExpectMessage(
      "É necessário criar um Romaneio para cada Pedido de Representante do tipo Marchant. Ao continuar, os pedidos "
      "202 não serão incluidos no romaneio. Deseja Continuar?",
      mrYes);
  form_->btnAdicionar->Click();
  EXPECT_EQ(PedidosDoRomaneio(), (Ordens{{201, 1}}));
  EXPECT_EQ(Candidatos(), (std::vector<int>{202}));
}

TEST_F(MontagemTest, LoadingOrderMovesAndRemovalRenumbersKeepingIt) {
  for (int pedido : {201, 202, 203}) Pedido({.pedido = pedido});
  AbreAbaRomaneio();
  MarcaCandidatos({201, 202, 203});
  form_->btnAdicionar->Click();
  ASSERT_EQ(PedidosDoRomaneio(), (Ordens{{203, 1}, {202, 2}, {201, 3}}));

  form_->viewRomaneio->SetFocusedRowIndex(0);
  form_->btnOrdemUp->Click();  // already first: nothing changes
  EXPECT_EQ(PedidosDoRomaneio(), (Ordens{{203, 1}, {202, 2}, {201, 3}}));
  form_->viewRomaneio->SetFocusedRowIndex(2);
  form_->btnOrdemDown->Click();  // already last
  form_->btnOrdemUp->Click();    // 201 before 202
  EXPECT_EQ(PedidosDoRomaneio(), (Ordens{{203, 1}, {201, 2}, {202, 3}}));

  MarcaNoRomaneio({203});
  form_->btnRemover->Click();
  EXPECT_EQ(PedidosDoRomaneio(), (Ordens{{201, 1}, {202, 2}}));
  EXPECT_EQ(Candidatos(), (std::vector<int>{203}));

  driver_.ExpectMessage("Não foi selecionado um pedido para remover do Romaneio.", mrOk);
  form_->btnRemover->Click();
}

TEST_F(MontagemTest, AnExistingLoadListLinksAndUnlinksAtOnce) {
  Execute("INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao) "
          "VALUES (900, 1, SYSDATE, 'A')");
  Pedido({.pedido = 201, .romaneio = 900, .ordem = 1});
  Pedido({.pedido = 202, .romaneio = 900, .ordem = 2});
  Pedido({.pedido = 203});
  AbreAbaRomaneio();
  EscolheRomaneio("900");
  EXPECT_EQ(form_->edtRomaneio->Text(), "900");
  EXPECT_EQ(PedidosDoRomaneio(), (Ordens{{201, 1}, {202, 2}}));
  EXPECT_TRUE(form_->btnGravaRomaneio->Enabled);

  MarcaCandidatos({203});
  form_->btnAdicionar->Click();
  EXPECT_EQ(PedidoNoBanco(203, "sequencial_romaneio, ordem_carregamento, usuario_inclusao_romaneio"),
            "900|3|" + Scalar("SELECT USER FROM dual").AsString());
  EXPECT_EQ(PedidosDoRomaneio(), (Ordens{{201, 1}, {202, 2}, {203, 3}}));

  MarcaNoRomaneio({201});
  form_->btnRemover->Click();
  EXPECT_EQ(PedidoNoBanco(201, "sequencial_romaneio, usuario_inclusao_romaneio"), "-|-");
  EXPECT_EQ(PedidosDoRomaneio(), (Ordens{{202, 1}, {203, 2}}));
  // The new numbering reaches the database only with the save.
  EXPECT_EQ(PedidoNoBanco(202), "900|2");

  // Cancelling discards the header but not the links made or removed.
  driver_.ExpectMessage("Deseja cancelar a liberação do Romaneio?", mrYes);
  form_->btnCancelaRomaneio->Click();
  EXPECT_EQ(form_->edtRomaneio->Text(), "Novo");
  EXPECT_TRUE(PedidosDoRomaneio().empty());
  EXPECT_FALSE(form_->btnGravaRomaneio->Enabled);
  EXPECT_EQ(PedidoNoBanco(203), "900|3");
  EXPECT_EQ(Candidatos(), (std::vector<int>{201}));
}

TEST_F(MontagemTest, TheComboListsOnlyPendingOrAptLoadLists) {
  Execute("INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao) VALUES "
          "(900, 1, SYSDATE - 40, 'A')");
  Execute("INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao) VALUES "
          "(901, 1, SYSDATE, 'C')");  // cancelled
  Execute("INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao) VALUES "
          "(902, 1, SYSDATE, 'A')");  // invoiced
  Pedido({.pedido = 201, .romaneio = 900});
  Pedido({.pedido = 202, .romaneio = 901});
  Pedido({.pedido = 203, .romaneio = 902});
  Execute("UPDATE korva_ven.pedido SET situacao = 'F' WHERE sequencial_pedido = 203");
  AbreAbaRomaneio();
  std::vector<std::string> lista;
  data::Query& romaneios = form_->Q_RomaneiosNaoFaturados;
  for (romaneios.First(); !romaneios.Eof(); romaneios.Next())
    lista.push_back(romaneios.FieldByName("SEQUENCIAL_ROMANEIO").AsString());
  EXPECT_EQ(lista, (std::vector<std::string>{"Novo", "900"}));
}

}  // namespace
}  // namespace korva::test
