// The invoicing screen's "&Agrupar": the checks of the marked load lists, their copies in the
// in-memory table, and the grouping dialog that merges them into the lowest one.
#include "faturamento_fixture.h"
#include "invoicing/faturamento/f_faturamento_agrupar_romaneios.h"

namespace korva::test {
namespace {

using invoicing::TF_Faturamento_Agrupar_Romaneios;

constexpr const char* kPergunta = "Deseja agrupar os romaneios? Esse processo não poderá ser desfeito.";

class AgrupamentoTest : public FaturamentoFixture {
 protected:
  // An authorised load list: its orders invoiced, each with one printed note.
  void Autorizado(int romaneio, const std::string& situacoes = "F") {
    const int primeiro = proximoPedido_;
    Romaneio({.romaneio = romaneio}, situacoes);
    for (int pedido = primeiro; pedido < proximoPedido_; ++pedido) Nota(pedido, pedido, "I");
    Execute("UPDATE korva_mat.nota_saida SET sequencial_romaneio = " + std::to_string(romaneio) +
            " WHERE sequencial_pedido BETWEEN " + std::to_string(primeiro) + " AND " +
            std::to_string(proximoPedido_ - 1));
  }
  void Abre() {
    Mostra();
    TodosEstados();
  }
  std::string Pedidos() {
    std::string linhas;
    data::Query q;
    q.SQL.SetText(
        "SELECT sequencial_pedido || ':' || sequencial_romaneio || ':' || NVL(TO_CHAR(sequencial_romaneio_anterior), '-') "
        "|| ':' || NVL(TO_CHAR(ordem_carregamento), '-') linha FROM korva_ven.pedido ORDER BY sequencial_pedido");
    q.Open();
    for (; !q.Eof(); q.Next()) linhas += q.FieldByName("LINHA").AsString() + " ";
    return linhas;
  }
  // The dialog shown on "&Agrupar" of the screen, played by `joga`.
  void Agrupa(const std::function<void(TF_Faturamento_Agrupar_Romaneios&)>& joga) {
    driver_.ExpectMessage(kPergunta, mrYes);
    driver_.OnShowModal<TF_Faturamento_Agrupar_Romaneios>(joga);
    form_->b_Agrupar->Click();
  }
};

TEST_F(AgrupamentoTest, TheOrdersAndNotesMoveToTheLowestLoadListAfterItsOwnOrders) {
  Autorizado(120, "FF");  // orders 100, 101
  Autorizado(118, "FF");  // orders 102, 103 (loading order 1 and 2)
  Autorizado(125, "F");   // order 104
  Execute("UPDATE korva_ven.pedido SET ordem_carregamento = sequencial_pedido - 101 WHERE sequencial_romaneio = 118");
  Execute("UPDATE korva_ven.pedido SET ordem_carregamento = 102 - sequencial_pedido WHERE sequencial_romaneio = 120");
  // An order of another company on load list 125 opens its own numbering.
  Execute("UPDATE korva_ven.pedido SET codigo_empresa = 2 WHERE sequencial_pedido = 104");
  Abre();
  Marca({120, 118, 125});

  std::vector<int> listados;
  std::string rodape;
  Agrupa([&](TF_Faturamento_Agrupar_Romaneios& dialogo) {
    EXPECT_EQ(dialogo.B_Grava->Caption, "&Agrupar");
    EXPECT_EQ(dialogo.B_Sair->Caption, "&Cancelar");
    EXPECT_FALSE(dialogo.B_Novo->Visible);
    for (int record : dialogo.viewRomaneio->DisplayOrder())
      listados.push_back(dialogo.viewRomaneio->RecordValue(record, "SEQUENCIAL_ROMANEIO").AsInteger());
    rodape = dialogo.viewRomaneio->FooterSummaryText(dialogo.viewRomaneio->ColumnByFieldName("PEDIDOS"));
    driver_.ExpectMessage(kPergunta, mrYes);
    dialogo.B_Grava->Click();
  });
  EXPECT_EQ(listados, (std::vector<int>{118, 120, 125}));
  EXPECT_EQ(rodape, "05");
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva.clausula_in WHERE chave = 14"), 3);
  // 120's orders follow in their loading order (101 first), then 125's of company 2 starts at 1.
  EXPECT_EQ(Pedidos(), "100:118:120:4 101:118:120:3 102:118:-:1 103:118:-:2 104:118:125:1 ");
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida WHERE sequencial_romaneio = 118"), 5);
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
}

TEST_F(AgrupamentoTest, NoAnswerOrCancelChangesNothing) {
  Autorizado(10);
  Autorizado(11);
  Abre();
  driver_.ExpectMessage("Selecione um romaneio para continuar.", mrOk);
  form_->b_Agrupar->Click();

  Marca({10, 11});
  driver_.ExpectMessage(kPergunta, mrNo);
  form_->b_Agrupar->Click();
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva.clausula_in WHERE chave = 14"), 0);

  Agrupa([&](TF_Faturamento_Agrupar_Romaneios& dialogo) { dialogo.B_Sair->Click(); });
  Marca({10, 11});
  Agrupa([&](TF_Faturamento_Agrupar_Romaneios& dialogo) {
    driver_.ExpectMessage(kPergunta, mrNo);
    dialogo.B_Grava->Click();
    dialogo.B_Sair->Click();
  });
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.pedido WHERE sequencial_romaneio_anterior IS NOT NULL"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.pedido WHERE sequencial_romaneio = 10"), 1);
  EXPECT_TRUE(erros_.messages.empty());
}

TEST_F(AgrupamentoTest, AFailureMovesNothing) {
  Autorizado(10);
  Autorizado(11);
  Abre();
  Marca({10, 11});
  Agrupa([&](TF_Faturamento_Agrupar_Romaneios& dialogo) {
    // The notes cannot be moved: the orders moved before them go back.
    Execute("DROP TABLE korva_mat.nota_saida");
    driver_.ExpectMessage(kPergunta, mrYes);
    dialogo.B_Grava->Click();
    EXPECT_TRUE(dialogo.Visible);
    dialogo.B_Sair->Click();
  });
  // (the list, read again afterwards, fails on the missing table too)
  ASSERT_FALSE(erros_.messages.empty());
  EXPECT_NE(erros_.messages.front().find("nota_saida"), std::string::npos) << erros_.messages.front();
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.pedido WHERE sequencial_romaneio = 11"), 1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.pedido WHERE sequencial_romaneio_anterior IS NOT NULL"), 0);
}

TEST_F(AgrupamentoTest, TwoTimesOfOneDayAreOneTrip) {
  Autorizado(10);
  Autorizado(11);
  Execute("UPDATE korva_ven.romaneio SET data = TRUNC(SYSDATE) + 0.25 WHERE sequencial_romaneio = 10");
  Abre();
  Marca({10, 11});
  Agrupa([&](TF_Faturamento_Agrupar_Romaneios& dialogo) {
    driver_.ExpectMessage(kPergunta, mrYes);
    dialogo.B_Grava->Click();
  });
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.pedido WHERE sequencial_romaneio = 10"), 2);
}

// Each check refuses a pair of load lists that differ in one thing, with the row listed before
// the refusing one left under IN-list 14 and no dialog shown.
TEST_F(AgrupamentoTest, EachCheckRefusesItsDifference) {
  struct Caso {
    std::string nome;
    std::string sql;  // makes a load list differ: 11, or 10 for the checks of every row (10 is listed after 11)
    std::string mensagem;
    std::string desfaz;
  };
  const std::vector<Caso> casos = {
      {"data", "UPDATE korva_ven.romaneio SET data = SYSDATE - 1 WHERE sequencial_romaneio = 11",
       "Para continuar todos os romaneios selecionados devem ser da mesma \"Data\".",
       "UPDATE korva_ven.romaneio SET data = SYSDATE WHERE sequencial_romaneio = 11"},
      {"faturamento", "UPDATE korva_mat.nota_saida SET data_saida = SYSDATE - 1 WHERE sequencial_romaneio = 11",
       "Para continuar todos os romaneios selecionados devem ser da mesma \"Data Faturamento\".",
       "UPDATE korva_mat.nota_saida SET data_saida = SYSDATE"},
      {"placa", "UPDATE korva_ven.romaneio SET placa_veiculo = 'XYZ9A99' WHERE sequencial_romaneio = 11",
       "Para continuar todos os romaneios selecionados devem ter a mesma \"Placa\".",
       "UPDATE korva_ven.romaneio SET placa_veiculo = 'ABC1D23'"},
      {"veiculo", "UPDATE korva_ven.romaneio SET codigo_veiculo = 7 WHERE sequencial_romaneio = 11",
       "Para continuar todos os romaneios selecionados devem ter o mesmo \"Veículo\".",
       "UPDATE korva_ven.romaneio SET codigo_veiculo = NULL"},
      {"transportadora", "UPDATE korva_ven.romaneio SET sequencial_transportadora = 3 WHERE sequencial_romaneio = 11",
       "Para continuar todos os romaneios selecionados devem ser a mesma \"Transportadora\".",
       "UPDATE korva_ven.romaneio SET sequencial_transportadora = NULL"},
      {"motorista", "UPDATE korva_ven.romaneio SET codigo_motorista = 4 WHERE sequencial_romaneio = 11",
       "Para continuar todos os romaneios selecionados devem o mesmo \"Motorista\".",
       "UPDATE korva_ven.romaneio SET codigo_motorista = NULL"},
      {"faturado", "UPDATE korva_mat.nota_saida SET situacao = 'D' WHERE sequencial_romaneio = 10",
       "Para continuar todos os romaneios selecionados devem estar \"Faturados\" e \"Autorizados\".",
       "UPDATE korva_mat.nota_saida SET situacao = 'I'"},
      {"mdfe", "INSERT INTO korva_fis.mdfe (id_mdfe, codigo_empresa, sequencial_romaneio) VALUES (5, 1, 10)",
       "Para continuar nenhum romaneio selecionado pode ter MDF-e relacionado.", "DELETE FROM korva_fis.mdfe"},
      {"mestre", "INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, sequencial_romaneio_mestre) "
                 "VALUES (12, 1, SYSDATE, 10)",
       "Para continuar nenhum romaneio selecionado pode ser um \"Romaneio Mestre\".",
       "DELETE FROM korva_ven.romaneio WHERE sequencial_romaneio = 12"},
  };
  Autorizado(10);
  Autorizado(11);
  Abre();
  form_->ComboPeriodo->SetItemIndex(2);  // "Esta Semana", which holds the day before
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Execute(caso.sql);
    form_->b_executaClick(nullptr);
    Marca({10, 11});
    driver_.ExpectMessage(kPergunta, mrYes).ExpectMessage(caso.mensagem, mrOk);
    form_->b_Agrupar->Click();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM korva.clausula_in WHERE chave = 14"), 1);
    EXPECT_EQ(form_->Q_AgruparRomaneios.RecordCount(), 1);
    Execute(caso.desfaz);
  }
  EXPECT_TRUE(erros_.messages.empty());
}

}  // namespace
}  // namespace korva::test
