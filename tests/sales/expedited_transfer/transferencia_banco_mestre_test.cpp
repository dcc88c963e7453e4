// Box moves to, from and within the master database, reached through the database link MASTER:
// two database files built from the server's schema, the master declared as a link of the local
// one, the screen driven as a user drives it.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "platform/ui/dispatch.h"
#include "sales/expedited_transfer/f_exportacao_produtos_expedidos.h"
#include "server/database_setup.h"
#include "support/fixture_database.h"
#include "support/schema_database.h"
#include "support/scripted_driver_helpers.h"
#include "support/temp_dir.h"

namespace korva::test {
namespace {

const char* const kTodas = "Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido origem/destino ?";

// The rows both databases share: the customer and the products.
const char* const kCadastros[] = {
    "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social) VALUES (100, 'Frigo Sul')",
    "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (10, 1010, 'PICANHA')",
};

// Local order 1 holds two picanha boxes; the master holds orders 5 and 6, each with a picanha item,
// and its box sequence is far from the local one.
std::vector<std::string> Local() {
  std::vector<std::string> rows(std::begin(kCadastros), std::end(kCadastros));
  rows.insert(rows.end(),
              {"INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, situacao, codigo_cliente) "
               "VALUES (1, 1, 'A', 100)",
               "INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
               "tipo_unidade_medida) VALUES (11, 1, 10, 'K')",
               "INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa, "
               "sequencial_produto, peso, peso_embalagem, quantidade, id_lote, id_item_saida_produto) "
               "VALUES (101, 11, 'CX1', 10, 20, 1, 1, 'LOTE-A', 77)",
               "INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa, "
               "sequencial_produto, peso, quantidade, id_lote) VALUES (102, 11, 'CX2', 10, 22, 1, 'LOTE-B')"});
  return rows;
}

class TransferenciaBancoMestreTest : public ::testing::Test {
 protected:
  TransferenciaBancoMestreTest() : db_(Local()) {
    const std::string mestre = dir_.File("mestre.db");
    CreateSchemaDatabase(mestre, false);
    {
      auto conexao = server::OpenDatabase(mestre);
      for (const char* sql : kCadastros) conexao->Execute(sql);
      for (const char* sql :
           {"INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, situacao, codigo_cliente) "
            "VALUES (5, 1, 'A', 100)",
            "INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, situacao, codigo_cliente) "
            "VALUES (6, 1, 'A', 100)",
            "INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
            "tipo_unidade_medida) VALUES (51, 5, 10, 'K')",
            "INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
            "tipo_unidade_medida) VALUES (61, 6, 10, 'K')",
            "UPDATE korva_sequences SET last_value = 900 WHERE name = 'KORVA_VEN.SQ_ITEM_PEDIDO_LOTE'"})
        conexao->Execute(sql);
    }
    db_.Execute("CREATE DATABASE LINK master USING '" + mestre + "'");
    db_.Execute("UPDATE korva_sequences SET last_value = 200 WHERE name = 'KORVA_VEN.SQ_ITEM_PEDIDO_LOTE'");
  }

  // Types the four fields as a user does (each check runs on leaving it) and moves every box.
  void MoveTudo(int origem, int destino) {
    Owned<sales::TF_ExportacaoProdutosExpedidos> tela(CreateForm<sales::TF_ExportacaoProdutosExpedidos>());
    for (auto [campo, texto] : {std::pair{tela->nedtPedOrigem, std::to_string(origem)},
                                std::pair{tela->nedtPedDestino, std::to_string(destino)},
                                std::pair{tela->Edt_ItemOrigem, std::string("0")},
                                std::pair{tela->Edt_ItemDestino, std::string("0")}}) {
      tela->TypeText(campo, texto);
      DispatchUserAction([&tela] { tela->SetActiveControl(tela->cxGridOrigem); });
    }
    tiposOrigemDestino_ = tela->link_PedidoOrigem + ">" + tela->link_PedidoDestino;
    driver_.ExpectMessage(kTodas, mrYes);
    DispatchUserAction([&tela] { tela->btnOrigemDestinoTodos->Click(); });
    EXPECT_EQ(tela->cxGridOrigem->RowCount(), 0);
    EXPECT_EQ(tela->cxGridDestino->RowCount(), 2);
  }
  std::string Texto(const std::string& sql) { return db_.Scalar(sql).AsString(); }
  std::string Caixas(const std::string& link) {
    return Texto("SELECT NVL(LISTAGG(l.id_item_pedido_lote || ':' || l.sequencial_item_pedido || ':' || l.numero_caixa "
                 "|| ':' || l.id_lote, ',') WITHIN GROUP (ORDER BY l.numero_caixa), '-') FROM korva_ven.item_pedido_lote" +
                 link + " l");
  }
  std::string Item(const std::string& link, int item) {
    return Texto("SELECT quantidade_expedido || '/' || quantidade_peso || '/' || NVL(expedido, 0) "
                 "FROM korva_ven.item_pedido" + link + " WHERE sequencial_item_pedido = " + std::to_string(item));
  }
  std::string Controles() {
    return Texto("SELECT NVL(LISTAGG(numero_caixa || ':' || sequencial_pedido_origem || '>' || "
                 "sequencial_pedido_destino, ',') WITHIN GROUP (ORDER BY numero_caixa), '-') "
                 "FROM korva_ven.controle_etiqueta");
  }
  std::string Replicacao() {
    return Texto("SELECT LISTAGG(name || '=' || n_value, ',') WITHIN GROUP (ORDER BY name) FROM korva.korva_session "
                 "WHERE name LIKE 'PKG_RPL%'");
  }

  TempDir dir_;
  FixtureDatabase db_;
  TestDriver driver_;
  std::string tiposOrigemDestino_;
};

TEST_F(TransferenciaBancoMestreTest, BoxesGoToTheMasterMoveThereAndComeBack) {
  // Local to master: each box is copied with a key of the master's sequence, released and
  // created by the session's user, and removed locally.
  MoveTudo(1, 5);
  EXPECT_EQ(tiposOrigemDestino_, "LOCAL>REMOTO");
  EXPECT_EQ(Caixas(""), "-");
  EXPECT_EQ(Caixas("@MASTER"), "901:51:CX1:LOTE-A,902:51:CX2:LOTE-B");
  EXPECT_EQ(Texto("SELECT peso_embalagem || '/' || liberado || '/' || usuario_criacao || '/' || "
                  "NVL(TO_CHAR(id_item_saida_produto), 'nulo') FROM korva_ven.item_pedido_lote@MASTER "
                  "WHERE numero_caixa = 'CX1'"),
            "1/1/KORVA/nulo");
  EXPECT_EQ(Item("@MASTER", 51), "2/42/1");
  EXPECT_EQ(Controles(), "CX1:1>5,CX2:1>5");
  EXPECT_EQ(Replicacao(), "PKG_RPL.REPLICACAO=0,PKG_RPL.REPLICACAO@MASTER=0");

  // Within the master: the boxes are re-attached there.
  MoveTudo(5, 6);
  EXPECT_EQ(tiposOrigemDestino_, "REMOTO>REMOTO");
  EXPECT_EQ(Caixas("@MASTER"), "901:61:CX1:LOTE-A,902:61:CX2:LOTE-B");
  EXPECT_EQ(Item("@MASTER", 61), "2/42/1");

  // Master to local: copies with local keys; the move back between 6 and 1 is new, so recorded.
  MoveTudo(6, 1);
  EXPECT_EQ(tiposOrigemDestino_, "REMOTO>LOCAL");
  EXPECT_EQ(Caixas("@MASTER"), "-");
  EXPECT_EQ(Caixas(""), "201:11:CX1:LOTE-A,202:11:CX2:LOTE-B");
  EXPECT_EQ(Item("", 11), "2/42/1");
  EXPECT_EQ(Replicacao(), "PKG_RPL.REPLICACAO=0,PKG_RPL.REPLICACAO@MASTER=0");
}

TEST_F(TransferenciaBancoMestreTest, AMoveThatFailsAtTheMasterLeavesBothDatabasesAsTheyWere) {
  // The master refuses the second box's copy: the first box's copy goes too, the local boxes stay
  // and nothing is recorded.
  sqlite3* mestre = nullptr;
  ASSERT_EQ(sqlite3_open(dir_.File("mestre.db").c_str(), &mestre), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(mestre,
                         "CREATE TRIGGER recusa BEFORE INSERT ON \"korva_ven.item_pedido_lote\" "
                         "WHEN NEW.numero_caixa = 'CX2' BEGIN SELECT RAISE(ABORT, 'caixa recusada'); END",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(mestre);
  ExceptionRecorder erros;
  Owned<sales::TF_ExportacaoProdutosExpedidos> tela(CreateForm<sales::TF_ExportacaoProdutosExpedidos>());
  for (auto [campo, texto] : {std::pair{tela->nedtPedOrigem, "1"}, std::pair{tela->nedtPedDestino, "5"},
                              std::pair{tela->Edt_ItemOrigem, "0"}, std::pair{tela->Edt_ItemDestino, "0"}}) {
    tela->TypeText(campo, texto);
    DispatchUserAction([&tela] { tela->SetActiveControl(tela->cxGridOrigem); });
  }
  driver_.ExpectMessage(kTodas, mrYes);
  DispatchUserAction([&tela] { tela->btnOrigemDestinoTodos->Click(); });
  ASSERT_EQ(erros.messages.size(), 1u);
  EXPECT_NE(erros.messages[0].find("caixa recusada"), std::string::npos) << erros.messages[0];
  EXPECT_EQ(Caixas(""), "101:11:CX1:LOTE-A,102:11:CX2:LOTE-B");
  EXPECT_EQ(Caixas("@MASTER"), "-");
  EXPECT_EQ(Controles(), "-");
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM korva.korva_session WHERE name LIKE 'PKG_RPL%' AND n_value = 1"), "0");
  EXPECT_EQ(tela->cxGridOrigem->RowCount(), 2);
}

}  // namespace
}  // namespace korva::test
