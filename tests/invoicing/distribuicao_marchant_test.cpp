// The butcher distribution by count and by weight: what remains to distribute, the customer and
// condition checks, heads and items written at once, the quantity limits of the item editor, the
// weight proposal, undoing a head, and heads left without items.
#include "faturamento_fixture.h"
#include "frame/search/pesquisa_global2.h"
#include "invoicing/marchant/f_distribuicao_marchant.h"
#include "invoicing/marchant/f_distribuicao_marchant_detalhe.h"

namespace korva::test {
namespace {

using invoicing::TF_DistribuicaoMarchant;
using invoicing::TF_DistribuicaoMarchantBase;
using invoicing::TF_DistribuicaoMarchantDetalhe;
using invoicing::TF_DistribuicaoMarchantDetalheBase;
using invoicing::TF_DistribuicaoMarchantDetalhePeso;
using invoicing::TF_DistribuicaoMarchantPeso;

class DistribuicaoTest : public FaturamentoFixture {
 protected:
  DistribuicaoTest() {
    // Load list 1 (pending, no plate): order 100 of the butcher agent 9, whose entity is the
    // order's customer 100; the agent's customers 200 (entity code 2000) and 201 (2010, blocked).
    Romaneio({.romaneio = 1, .placa = ""});
    Execute("UPDATE korva_ven.parametros SET distribuicao_marchant = 'A'");
    Execute("INSERT INTO korva_fin.representante (codigo_representante, razao_social, nome_fantasia) "
            "VALUES (9, 'Marchante Silva', 'Silva')");
    Execute("INSERT INTO korva_ven.representante (codigo_representante, id_entidade) VALUES (9, 100)");
    Execute("INSERT INTO korva_ven.tipo_comissao (id_tipo_comissao, composicao) VALUES (3, 'R')");
    Execute("INSERT INTO korva_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, "
            "descricao) VALUES (1, '30', '30 dias')");
    Execute("INSERT INTO korva_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, "
            "descricao) VALUES (2, '90', '90 dias')");
    Execute("INSERT INTO korva_fin.condicao_situacao (sequencial_condicao_pagamento, sequencial_situacao_cliente) "
            "VALUES (1, 5)");
    for (int cliente : {100, 200, 201}) {
      Execute("INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, razao_social, fantasia) VALUES (" +
              std::to_string(cliente) + ", " + std::to_string(cliente * 10) + ", 'Cliente " + std::to_string(cliente) +
              " Ltda', 'Cliente " + std::to_string(cliente) + "')");
      Execute("INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, "
              "sequencial_situacao_cliente) VALUES (" + std::to_string(cliente) + ", " + std::to_string(cliente) +
              ", 'Cliente " + std::to_string(cliente) + " Ltda', 'Cliente " + std::to_string(cliente) + "', 5)");
      Execute("INSERT INTO korva_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES (" +
              std::to_string(cliente) + ", 9)");
    }
    Execute("INSERT INTO korva_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) "
            "VALUES (1, 201, SYSDATE, 'B')");
    Execute("UPDATE korva_ven.pedido SET codigo_cliente = 100, codigo_representante = 9, id_tipo_comissao = 3, "
            "sequencial_condicao_pagamento = 1, numero_pedido = 7001");
    // P1 (simple): 20 to invoice at 12,50; P2 composite of 2 × P3 and 1 × P4, 3 ordered at 40.
    Produto(1, "P1", "Picanha", 1.2);
    Produto(2, "P2", "Kit Churrasco", 5);
    Produto(3, "P3", "Costela", 2.5);
    Produto(4, "P4", "Fraldinha", 1);
    Execute("INSERT INTO korva_ven.composicao (sequencial_produto, sequencial_produto_filho, quantidade) VALUES (2, 3, 2)");
    Execute("INSERT INTO korva_ven.composicao (sequencial_produto, sequencial_produto_filho, quantidade) VALUES (2, 4, 1)");
    Execute("UPDATE korva_ven.item_pedido SET sequencial_produto = 1, quantidade = 20, quantidade_faturar = 20, "
            "valor_unitario = 12.5");
    Execute("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, "
            "quantidade_faturar, valor_unitario) VALUES (101, 100, 2, 3, 3, 40)");
    pesquisa_ = CreateForm<TF_PesquisaGlobal2>();
    F_PesquisaGlobal2 = pesquisa_.get();
  }
  ~DistribuicaoTest() override { F_PesquisaGlobal2 = nullptr; }

  void Produto(int seq, const std::string& codigo, const std::string& descricao, double peso) {
    Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, "
            "peso_bruto) VALUES (" + std::to_string(seq) + ", '" + codigo + "', '" + descricao + "', 'UN', " +
            std::to_string(peso) + ")");
  }
  // The remaining list: code → quantity.
  static std::map<std::string, double> Restante(TF_DistribuicaoMarchantBase& f) {
    std::map<std::string, double> restante;
    for (f.Q_Produto.First(); !f.Q_Produto.Eof(); f.Q_Produto.Next())
      restante[f.Q_Produto.FieldByName("CODIGO_PRODUTO").AsString()] = f.Q_Produto.FieldByName("QUANTIDADE").AsFloat();
    return restante;
  }
  // A head with one item, written as the form would.
  void Cabeca(int id, int cliente, int produto, double quantidade, double preco = 12.5) {
    Execute("INSERT INTO korva_ven.distribuicao_marchant (id_distribuicao_marchant, sequencial_pedido, codigo_cliente, "
            "sequencial_condicao_pagamento) VALUES (" + std::to_string(id) + ", 100, " + std::to_string(cliente) +
            ", 1)");
    Execute("INSERT INTO korva_ven.distribuicao_marchant_item (id_distribuicao_marchant_item, id_distribuicao_marchant, "
            "sequencial_produto, quantidade, valor_unitario) VALUES (" + std::to_string(id) + ", " +
            std::to_string(id) + ", " + std::to_string(produto) + ", " + std::to_string(quantidade) + ", " +
            std::to_string(preco) + ")");
  }
  // The item editor adds or changes an item: product code, quantity, save.
  static void Item(TF_DistribuicaoMarchantDetalheBase& e, const std::string& codigo, const std::string& quantidade) {
    if (!codigo.empty()) e.TypeText(e.DBEdit1, codigo);
    e.TypeText(e.DBEdit2, quantidade);
    e.SetActiveControl(e.DBEdit1);
    e.B_Grava->Click();
  }
  void Abre() {
    Mostra();
    TodosEstados();
  }

  Owned<TF_PesquisaGlobal2> pesquisa_;
};

TEST_F(DistribuicaoTest, DistribuicaoPorContagemDoBotaoDaTela) {
  Abre();
  ASSERT_TRUE(form_->b_distribuir->Visible);
  driver_.OnShowModal<TF_DistribuicaoMarchantDetalhe>([](TF_DistribuicaoMarchantDetalhe& e) {
    EXPECT_FALSE(e.DBEdit3->Enabled);  // the price is never typed by count
    Item(e, "P1", "8");
  });
  driver_.OnShowModal<TF_DistribuicaoMarchant>([](TF_DistribuicaoMarchant& f) {
    EXPECT_EQ(f.DBTextPedido->DisplayText(), "7001");
    EXPECT_EQ(f.DBTextRepresentante->DisplayText(), "9 - Silva");
    EXPECT_FALSE(f.Q_Produto.Active());
    f.TypeText(f.Edit_Cliente, "2000");
    f.TypeText(f.Edit_Condicao, "30");
    f.SetActiveControl(f.Edit_Cliente);
    EXPECT_EQ(f.Label_Cliente->Caption, "Cliente 200");
    EXPECT_EQ(f.Label_Condicao->Caption, "30 dias");
    // Composites are listed as their children: 3 × 2 of P3 and 3 × 1 of P4.
    EXPECT_EQ(Restante(f), (std::map<std::string, double>{{"P1", 20}, {"P3", 6}, {"P4", 3}}));
    f.b_adiciona->Click();
    EXPECT_EQ(Restante(f), (std::map<std::string, double>{{"P1", 12}, {"P3", 6}, {"P4", 3}}));
    EXPECT_EQ(f.Edit_Distribuicao->Text(), "1");
    EXPECT_EQ(f.Q_ItemDistribuicao.RecordCount(), 1);
    f.B_Sair->Click();
  });
  driver_.ExpectMessage("Não foram distribuídos todos os itens deste Pedido. Deseja sair? ", mrYes);
  form_->b_distribuir->Click();
  EXPECT_EQ(Scalar("SELECT codigo_cliente || '/' || sequencial_condicao_pagamento FROM korva_ven.distribuicao_marchant")
                .AsString(),
            "200/1");
  EXPECT_EQ(Scalar("SELECT quantidade || '/' || valor_unitario FROM korva_ven.distribuicao_marchant_item").AsString(),
            "8/12,5");
  EXPECT_TRUE(erros_.messages.empty());
}

TEST_F(DistribuicaoTest, ClienteBloqueadoOuDeOutroAgenteECondicaoNaoPermitida) {
  Abre();
  driver_.ExpectMessage("Por favor Informe um cliente!", mrOk)
      .ExpectMessage("Cliente bloqueado ou não pertence a este Agente!", mrOk)
      .ExpectMessage("Cliente bloqueado ou não pertence a este Agente!", mrOk)
      .ExpectMessage("Condição de Pagamento inexistente ou não permitida para este cliente ! ", mrOk);
  auto f = CreateForm<TF_DistribuicaoMarchant>();
  driver_.OnShowModal<TF_DistribuicaoMarchant>([](TF_DistribuicaoMarchant& f) {
    f.b_executa->Click();  // F9 without a customer
    f.TypeText(f.Edit_Cliente, "2010");  // blocked
    f.SetActiveControl(f.Edit_Condicao);
    EXPECT_EQ(f.ActiveControl(), f.Edit_Cliente);
    f.TypeText(f.Edit_Cliente, "9990");  // no customer of the agent
    f.SetActiveControl(f.Edit_Condicao);
    f.TypeText(f.Edit_Cliente, "2000");
    f.TypeText(f.Edit_Condicao, "90");  // not allowed for the customer's situation
    f.SetActiveControl(f.Edit_Cliente);
    EXPECT_EQ(f.Edit_Condicao->Text(), "90");
    f.Close();
  });
  f->ShowModal();
}

TEST_F(DistribuicaoTest, ClienteComCabecaCarregaCondicaoEItensEModificarLimitaAoDisponivel) {
  Cabeca(5, 200, 1, 10);  // 10 of P1's 20
  Cabeca(6, 100, 1, 5);   // 5 more: 5 remain
  Abre();
  driver_.ExpectMessage("Quantidade Informada maior que disponível ! Qtde a ser inserida: 15", mrOk);
  driver_.OnShowModal<TF_DistribuicaoMarchantDetalhe>([](TF_DistribuicaoMarchantDetalhe& e) {
    EXPECT_EQ(e.ActiveControl(), e.DBEdit2);  // modifying: the quantity first
    Item(e, "", "16");
  });
  driver_.OnShowModal<TF_DistribuicaoMarchant>([](TF_DistribuicaoMarchant& f) {
    f.TypeText(f.Edit_Cliente, "2000");
    f.SetActiveControl(f.Edit_Condicao);
    EXPECT_EQ(f.Edit_Distribuicao->Text(), "5");
    EXPECT_EQ(f.Edit_Condicao->Text(), "30");
    EXPECT_EQ(f.Label_Condicao->Caption, "30 dias");
    EXPECT_EQ(f.Q_ItemDistribuicao.RecordCount(), 1);
    EXPECT_TRUE(f.b_desfaz->Enabled);
    f.b_modifica->Click();
    EXPECT_EQ(f.Q_ItemDistribuicao.FieldByName("QUANTIDADE").AsFloat(), 15);
    f.Close();
  });
  CreateForm<TF_DistribuicaoMarchant>()->ShowModal();
  EXPECT_EQ(Scalar("SELECT quantidade FROM korva_ven.distribuicao_marchant_item WHERE id_distribuicao_marchant = 5")
                .AsDouble(),
            15);
}

TEST_F(DistribuicaoTest, TudoDistribuidoNadaListaEAdicionarFicaDesabilitado) {
  Cabeca(5, 200, 1, 20);
  Cabeca(6, 200, 3, 6);
  Cabeca(7, 200, 4, 3);
  Abre();
  driver_.OnShowModal<TF_DistribuicaoMarchant>([](TF_DistribuicaoMarchant& f) {
    f.TypeText(f.Edit_Cliente, "2000");
    f.SetActiveControl(f.Edit_Condicao);
    EXPECT_TRUE(f.Q_Produto.IsEmpty());
    EXPECT_FALSE(f.b_adiciona->Enabled);
    f.B_Sair->Click();  // nothing remains: no question
  });
  CreateForm<TF_DistribuicaoMarchant>()->ShowModal();
}

TEST_F(DistribuicaoTest, ExcluirOUnicoItemAvisaESairRemoveACabecaVazia) {
  Cabeca(5, 200, 1, 20);
  Abre();
  driver_.ExpectMessage("Deseja excluir registro?", mrYes)
      .ExpectMessage("A distribuição de código 5 não possue itens. Verifique.", mrOk)
      .ExpectMessage("Não foram distribuídos todos os itens deste Pedido. Deseja sair? ", mrYes)
      .ExpectMessage("Não é permitido distribuição sem itens. As distribuições sem itens serão excluídas.", mrOk);
  driver_.OnShowModal<TF_DistribuicaoMarchant>([](TF_DistribuicaoMarchant& f) {
    f.TypeText(f.Edit_Cliente, "2000");
    f.SetActiveControl(f.Edit_Condicao);
    f.b_exclui->Click();
    f.B_Sair->Click();
  });
  CreateForm<TF_DistribuicaoMarchant>()->ShowModal();
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.distribuicao_marchant"), 0);
}

TEST_F(DistribuicaoTest, DesfazerApagaACabecaESeusItens) {
  Cabeca(5, 200, 1, 4);
  Abre();
  driver_.ExpectMessage("Deseja desfazer a Distribuição 5 ?", mrYes)
      .ExpectMessage("Não foram distribuídos todos os itens deste Pedido. Deseja sair? ", mrYes);
  driver_.OnShowModal<TF_DistribuicaoMarchant>([](TF_DistribuicaoMarchant& f) {
    f.TypeText(f.Edit_Distribuicao, "5");
    f.SetActiveControl(f.Edit_Cliente);
    EXPECT_EQ(f.Edit_Cliente->Text(), "2000");
    EXPECT_EQ(f.Label_Cliente->Caption, "Cliente 200 Ltda");
    f.b_desfaz->Click();
    EXPECT_EQ(f.Edit_Distribuicao->Text(), "0");
    f.B_Sair->Click();
  });
  CreateForm<TF_DistribuicaoMarchant>()->ShowModal();
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.distribuicao_marchant"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.distribuicao_marchant_item"), 0);
}

TEST_F(DistribuicaoTest, PorPesoListaOCompostoComoEleEPropoeOPesoDoSegundoItem) {
  Execute("UPDATE korva_ven.parametros SET distribuicao_marchant = 'M'");
  Execute("INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, peso) VALUES (1, 100, 250)");
  Abre();
  int itens = 0;
  driver_.OnShowModal<TF_DistribuicaoMarchantDetalhePeso>([&itens](TF_DistribuicaoMarchantDetalhePeso& e) {
    ++itens;
    e.TypeText(e.DBEdit1, "P1");
    e.TypeText(e.DBEdit2, "4");
    e.SetActiveControl(e.DBEdit3);
    if (itens == 1) {
      EXPECT_EQ(e.MainTable->FieldByName("VALOR_UNITARIO").AsFloat(), 12.5);
      e.TypeText(e.DBEdit4, "50,5");  // the first item keeps the typed weight
    } else {
      EXPECT_EQ(e.MainTable->FieldByName("PESO_MARCHANT").AsFloat(), 4 * 12.5);  // mode 1: 250 kg / 20
    }
    e.SetActiveControl(e.DBEdit1);
    e.B_Grava->Click();
  });
  driver_.OnShowModal<TF_DistribuicaoMarchantPeso>([](TF_DistribuicaoMarchantPeso& f) {
    EXPECT_FALSE(f.Edit_Distribuicao->Visible);
    f.TypeText(f.Edit_Cliente, "1000");  // the order's own customer is one of its agents' customers
    f.SetActiveControl(f.Edit_Condicao);
    EXPECT_EQ(Restante(f), (std::map<std::string, double>{{"P1", 20}, {"P2", 3}}));
    f.rgDistribuicaoPeso->SetItemIndex(1);
    f.b_adiciona->Click();
    f.b_adiciona->Click();
    f.Close();
  });
  form_->b_distribuir->Click();
  data::Query pesos;
  pesos.SQL.SetText("SELECT peso_marchant FROM korva_ven.distribuicao_marchant_item ORDER BY id_distribuicao_marchant_item");
  pesos.Open();
  std::vector<double> lidos;
  for (; !pesos.Eof(); pesos.Next()) lidos.push_back(pesos.FieldByName("PESO_MARCHANT").AsFloat());
  EXPECT_EQ(lidos, (std::vector<double>{50.5, 50}));
  // With the head number hidden, each "&Adiciona" opens a head of its own.
  EXPECT_EQ(Count("SELECT COUNT(DISTINCT id_distribuicao_marchant) FROM korva_ven.distribuicao_marchant_item"), 2);
  EXPECT_TRUE(erros_.messages.empty());
}

TEST_F(DistribuicaoTest, ORomaneioDistribuidoPodeSerFaturado) {
  Execute("UPDATE korva_ven.romaneio SET placa_veiculo = 'ABC1D23'");
  Abre();
  driver_.ExpectMessage("É necessário fazer a distribuição! ", mrOk);
  Marca({1});
  form_->b_faturar->Click();
  Cabeca(5, 200, 1, 1);
  driver_.ExpectMessage("Confirma a geração do Faturamento ?", mrNo);
  form_->b_faturar->Click();
}

}  // namespace
}  // namespace korva::test
