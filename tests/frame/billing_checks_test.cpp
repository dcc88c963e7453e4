// Billing checks: boleto approval and release, weighings for load lists, integration resources.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/billing_checks.h"
#include "frame_database.h"
#include "platform/base/datetime.h"
#include "platform/sql/server_objects.h"
#include "support/scripted_driver_helpers.h"

namespace korva {
namespace {

const std::string kNaoHomologada12 =
    "ATENÇÃO: Não está homologada a impressão de boleto para a conta 123-4, espécie de cobrança "
    "00012  e não será possível a emissão do boleto, por favor, contacte o administrador do "
    "sistema!";
const std::string kAposTransmissao =
    "ATENÇÃO: o boleto só poderá ser impresso após a transmissão da nota !";

class BillingChecksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db_.Execute("insert into korva_fin.banco (codigo_banco, sequencial_conta_corrente) "
                "values (1, 10)");
    db_.Execute("insert into korva_fin.conta_corrente (sequencial_conta_corrente, numero_conta, "
                "digito_conta) values (10, '123', '4')");
    db_.Execute("insert into korva_fin.homologacao_boleto (sequencial_conta_corrente, "
                "id_especie_cobranca) values (10, 1)");
  }
  // A receivable of bank 1 (account 10) of the given species on note `nota`.
  void Titulo(int titulo, int especie, int nota) {
    db_.Execute("insert into korva_fin.titulo_receber (sequencial_titulo_receber, codigo_banco, "
                "id_especie_cobranca) values (" + std::to_string(titulo) + ", 1, " +
                std::to_string(especie) + ")");
    db_.Execute("insert into korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, "
                "sequencial_nota_saida) values (" + std::to_string(titulo) + ", " +
                std::to_string(nota) + ")");
  }
  void NotaEletronica(int nota, const std::string& situacao, int forma) {
    db_.Execute("insert into korva_nfe.nota_fiscal (id_nota_fiscal, situacao, forma_emissao) "
                "values (" + std::to_string(nota) + ", '" + situacao + "', " +
                std::to_string(forma) + ")");
    db_.Execute("insert into korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, "
                "id_nota_fiscal) values (" + std::to_string(nota) + ", 1, " +
                std::to_string(nota) + ")");
  }
  test::FrameDatabase db_;
  test::TestDriver driver_;
};

TEST_F(BillingChecksTest, BoletoHomologadoWarnsOnlyWhenAsked) {
  EXPECT_TRUE(BoletoHomologado("123-4", true, 10, 1));
  EXPECT_FALSE(BoletoHomologado("123-4", false, 10, 12));
  driver_.ExpectMessage(kNaoHomologada12, mrOk);
  EXPECT_FALSE(BoletoHomologado("123-4", true, 10, 12));
}

TEST_F(BillingChecksTest, BoletoTituloLiberadoByElectronicNote) {
  struct Caso {
    std::string nome;
    std::string situacao;
    int forma;
    bool liberado;
  };
  const std::vector<Caso> casos = {
      {"authorised", "A", 1, true},
      {"contingency not authorised", "D", 9, true},
      {"normal emission not authorised", "D", 1, false},
  };
  int numero = 100;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    ++numero;
    Titulo(numero, 1, numero);
    NotaEletronica(numero, c.situacao, c.forma);
    if (!c.liberado) driver_.ExpectMessage(kAposTransmissao, mrOk);
    EXPECT_EQ(BoletoTituloLiberado("V", numero), c.liberado);
  }
  Titulo(200, 1, 0);
  EXPECT_TRUE(BoletoTituloLiberado("V", 200)) << "no note";
  EXPECT_FALSE(BoletoTituloLiberado("V", 999)) << "unknown receivable";
}

TEST_F(BillingChecksTest, BoletosNotaHomologadosChecksEveryGroup) {
  Titulo(1, 12, 50);
  Titulo(2, 12, 50);
  Titulo(3, 1, 50);
  NotaEletronica(50, "D", 1);
  driver_.ExpectMessage(kNaoHomologada12, mrOk).ExpectMessage(kAposTransmissao, mrOk);
  EXPECT_FALSE(BoletosNotaHomologados(50));
  EXPECT_TRUE(BoletosNotaHomologados(51)) << "a note without receivables";
}

TEST_F(BillingChecksTest, ValidaPesagemLinesByCase) {
  db_.Execute("insert into korva_ven.parametros (codigo_empresa, desabilitar_pesagem_balancao, "
              "permite_pesagem_mult_romaneio) values (1, 0, 0)");
  db_.Execute("insert into korva_pec.categoria_pesagem (id_categoria_pesagem, "
              "confere_faturamento) values (1, 1)");
  db_.Execute("insert into korva_pec.categoria_pesagem (id_categoria_pesagem, "
              "confere_faturamento) values (2, 0)");
  struct Caso {
    std::string nome;
    int pesagem;  // 0: not registered
    std::string criacao;  // when the weighing was made
    int tara, cancelado, categoria;
    int romaneio;
    std::vector<std::pair<int, int>> romaneios;  // (load list, its master) carrying the weighing
    std::string esperado;
  };
  const std::string tara = "Esta Pesagem não possui a tara informada!\r\n";
  const std::string cancelada = "Esta Pesagem está cancelada!\r\n";
  const std::string categoria =
      "A categoria desta Pesagem não está configurada para estar disponível no Fechamento de "
      "Expedição! Verifique!";
  const std::string antiga =
      "A Pesagem informada foi criada a mais de 3 dias e não pode ser utilizada! Efetue uma nova pesagem!\r\n";
  const std::vector<Caso> casos = {
      {"usable", 1, "trunc(sysdate)", 500, 0, 1, 10, {}, ""},
      {"not registered", 0, "trunc(sysdate)", 0, 0, 1, 10, {}, "A Pesagem informada não está cadastrada!\r\n"},
      {"four days ago", 2, "trunc(sysdate) - 4", 500, 0, 1, 10, {}, antiga},
      {"cancelled without tara", 3, "trunc(sysdate) - 1", 0, 1, 1, 10, {}, cancelada + tara},
      {"category not offered", 4, "trunc(sysdate)", 500, 0, 2, 10, {}, categoria},
      {"used by another load list", 5, "trunc(sysdate)", 0, 1, 1, 10, {{20, 0}},
       cancelada + "A Pesagem informada já está relacionada ao Romaneio: 20. Verifique!\r\n"},
      {"carried by a child of the master", 6, "trunc(sysdate)", 500, 0, 1, 30, {{31, 30}, {40, 0}}, ""},
      {"carried by the master of the child", 7, "trunc(sysdate)", 500, 0, 1, 51, {{50, 0}}, ""},
      // The window runs from three days ago to the present moment.
      {"made a moment ago", 8, "sysdate - 1 / 1440", 500, 0, 1, 10, {}, ""},
      {"three days ago at midnight", 9, "trunc(sysdate) - 3", 500, 0, 1, 10, {}, ""},
      {"made tomorrow", 10, "trunc(sysdate) + 1", 500, 0, 1, 10, {}, antiga},
  };
  db_.Execute("insert into korva_ven.romaneio (sequencial_romaneio, codigo_empresa, "
              "sequencial_romaneio_mestre) values (51, 1, 50)");
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    if (c.pesagem != 0) {
      db_.Execute("insert into korva_pec.pesagem (id_pesagem, tara, cancelado, codigo_empresa, "
                  "id_categoria_pesagem, data_criacao) values (" + std::to_string(c.pesagem) +
                  ", " + std::to_string(c.tara) + ", " + std::to_string(c.cancelado) + ", 1, " +
                  std::to_string(c.categoria) + ", " + c.criacao + ")");
    }
    for (const auto& [romaneio, mestre] : c.romaneios) {
      db_.Execute("insert into korva_ven.romaneio (sequencial_romaneio, codigo_empresa, "
                  "id_pesagem, sequencial_romaneio_mestre) values (" + std::to_string(romaneio) +
                  ", 1, " + std::to_string(c.pesagem) + ", " +
                  (mestre == 0 ? std::string("null") : std::to_string(mestre)) + ")");
    }
    EXPECT_EQ(ValidaPesagem(c.pesagem == 0 ? 99 : c.pesagem, c.romaneio), c.esperado);
  }
}

TEST_F(BillingChecksTest, RecursoIntegracaoAtivoNeedsAnAddress) {
  db_.Execute("insert into korva_mat.integracao_api (id_integracao_api, nome, url) values "
              "(1, 'Monitoramento Rota', 'https://api.example')");
  db_.Execute("insert into korva_mat.integracao_api (id_integracao_api, nome, url) values "
              "(2, 'Checkout', null)");
  db_.Execute("insert into korva_mat.integracao_recurso (id_integracao_recurso, "
              "id_integracao_api, nome_recurso) values (1, 1, 'Viagem')");
  db_.Execute("insert into korva_mat.integracao_recurso (id_integracao_recurso, "
              "id_integracao_api, nome_recurso) values (2, 2, 'Pedido')");
  EXPECT_TRUE(RecursoIntegracaoAtivo("rota", "VIAGEM"));
  EXPECT_FALSE(RecursoIntegracaoAtivo("rota", "Pedido"));
  EXPECT_FALSE(RecursoIntegracaoAtivo("checkout", "Pedido")) << "url is null";
}

// The two answers are the server's; here they are stood in by functions that check or echo their
// arguments, to show what each routine passes and reads.
TEST_F(BillingChecksTest, PackageAnswersReachTheRoutines) {
  auto& objects = sql::ServerObjects::Instance();
  // The due-date release counts the releases stored for that title, user, company, supplier and date.
  for (const char* usuario : {"ANA", "ANA", "BIA"})
    db_.Execute(std::string("insert into korva_fin.liberacao_vencimento_pagar (numero_titulo, codigo_fornecedor, "
                            "codigo_empresa, data_vencimento, usuario) values ('T1', 7, 1, "
                            "TO_DATE('10/03/2026', 'DD/MM/YYYY'), '") + usuario + "')");
  // Replaces the server's own number format for this test: the echo shows what is passed.
  objects.RegisterFunction({"KORVA_FIN.PKG_TITULO_RECEBER.FORMATANUMEROTITULORECEBER",
                              sql::ColumnKind::Text,
                              [](sql::Connection&, const std::vector<Variant>& a) {
                                return Variant(a.at(1).AsString() + a.at(3).AsString() +
                                               std::to_string(a.at(2).AsInteger()) + "|" +
                                               a.at(4).AsString() + "|" +
                                               std::to_string(a.at(0).AsInteger()));
                              }});
  EXPECT_EQ(LiberacaoVencimentoPagar("T1", "ANA", 1, 7, EncodeDate(2026, 3, 10)), 2);
  db_.Execute("delete from korva.config_korva");
  EXPECT_EQ(FormataNumeroTituloReceber("123", "/", "N/P", 1, 2), "") << "no configuration row";
  db_.Execute("insert into korva.config_korva (codigo_pais_empresa) values (1058)");
  EXPECT_EQ(FormataNumeroTituloReceber("123", "/", "N/P", 1, 2), "123/2|N/P|1");
}

}  // namespace
}  // namespace korva
