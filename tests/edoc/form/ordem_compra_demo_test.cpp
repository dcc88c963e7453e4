// The purchase-order page of the manager on the demo's returns branch (company 9), on either engine:
// José Pecuarista's cattle-purchase order 9212, whose closed settlement holds the purchase the
// branch issues itself (inbound note 9212, printed on the inbound-invoice list) and the return note
// that gives his animal back. The return names the purchase's key, which the purchase takes once
// authorised: the manager refuses a selection holding both, sends the purchase, then the return,
// which names it; a return sent on its own first is refused by the authority and goes once the
// purchase is authorised.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "edoc/manager/edoc_form.h"
#include "platform/data/database.h"
#include "platform/data/query.h"
#include "server/database_setup.h"
#include "support/fakes/document_service_fake.h"
#include "support/postgres_database.h"
#include "support/schema_database.h"
#include "support/scripted_driver_helpers.h"
#include "support/temp_dir.h"

namespace korva::test {
namespace {

using edoc::TF_eDoc;

enum class Motor { SQLite, PostgreSQL };

constexpr int kOrdem = 9212;
constexpr int kDevolucao = 9213;  // the return's NF-e
constexpr const char* kOrdemDaNota =
    "Por favor, selecione e envie primeiro a Nota de Entrada e depois a Nota de Devolução!";

class OrdemCompraDemoTest : public testing::TestWithParam<Motor> {
 protected:
  void SetUp() override {
    std::string endereco = dir_.File("demo.db");
    if (GetParam() == Motor::PostgreSQL) {
      if (!PostgresServer()) GTEST_SKIP() << "KORVA_POSTGRES names no PostgreSQL server";
      servidor_.emplace(/*withDialect=*/false);
      endereco = servidor_->Address();
      server::CreateDatabase(endereco, true);
    } else {
      CreateSchemaDatabase(endereco, true);
    }
    database_.Open(endereco);
    servico_.emplace("|", 0, dir_.File("servico"));
    Execute("UPDATE korva_nfe.parametros SET edoc_porta = " + std::to_string(servico_->Port()));
    // The clerk printed the purchase on the inbound-invoice list: its NF-e waits in typing.
    Execute("BEGIN korva_nfe.pkg_nota_fiscal.gerar_nfe(9212, 'ES', 0); END;");
    compra_ = Valor("SELECT id_nota_fiscal FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 9212");
    form_ = CreateForm<TF_eDoc>();
  }

  void Execute(const std::string& sql) { database_.Connection().Execute(sql); }
  std::string Valor(const std::string& sql) {
    auto statement = database_.Connection().Prepare(sql);
    return statement->Step() && !statement->Value(0).IsNull() ? statement->Value(0).AsString() : "(nada)";
  }
  std::string Situacao(const std::string& id) {
    return Valor("SELECT situacao FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = " + id);
  }
  std::string Chave(const std::string& id) {
    return Valor("SELECT chave_acesso FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = " + id);
  }
  // What the service kept of a note's TX2.
  std::string Tx2(const std::string& chave) {
    std::ifstream arquivo(dir_.File("servico") + "/" + chave + ".tx2");
    std::stringstream texto;
    texto << arquivo.rdbuf();
    return texto.str();
  }

  // Ticks, on the page's list, the notes `ids` only.
  static void Marca(TF_eDoc& form, const std::set<std::string>& ids) {
    data::Query& lista = form.Q_OrdemCompra;
    for (lista.First(); !lista.Eof(); lista.Next()) {
      lista.Edit();
      lista.FieldByName("SEL").SetAsInteger(ids.count(lista.FieldByName("ID_NOTA_FISCAL").AsString()) ? 1 : 0);
      lista.Post();
    }
  }

  // Sends the purchase alone, then the return alone.
  void EnviaACompraEDepoisADevolucao(TF_eDoc& form) const {
    Marca(form, {compra_});
    form.btnEnvia->Click();
    Marca(form, {devolucao_});
    form.btnEnvia->Click();
  }

  TempDir dir_;
  std::optional<PostgresDatabase> servidor_;
  data::Database database_{"Data_Base"};
  std::optional<DocumentServiceFake> servico_;
  TestDriver driver_;
  Owned<TF_eDoc> form_;
  std::string compra_;
  const std::string devolucao_ = std::to_string(kDevolucao);
};

TEST_P(OrdemCompraDemoTest, ThePurchaseGoesBeforeItsReturnWhichThenNamesIt) {
  driver_.ExpectMessage(kOrdemDaNota, mrOk);
  // The return has no receivable: the boleto step after its authorisation finds none.
  driver_.ExpectMessage("Não há boletos a serem impressos!", mrOk);
  std::vector<std::string> listadas;
  size_t lotesRecusados = 0;
  driver_.OnShowModal<TF_eDoc>([&](TF_eDoc& form) {
    data::Query& lista = form.Q_OrdemCompra;
    for (lista.First(); !lista.Eof(); lista.Next())
      listadas.push_back(lista.FieldByName("TIPO").AsString() + " " + lista.FieldByName("ID_NOTA_FISCAL").AsString() +
                         " " + lista.FieldByName("SEL").AsString());
    // Both ticked, as the page opens: refused before anything goes.
    form.btnEnvia->Click();
    lotesRecusados = servico_->Lotes().size();
    EnviaACompraEDepoisADevolucao(form);
    form.Close();
  });

  form_->gerenciarOrdemCompra(kOrdem);

  EXPECT_EQ(listadas, (std::vector<std::string>{"Entrada " + compra_ + " 1", "Saída " + devolucao_ + " 1"}));
  EXPECT_EQ(lotesRecusados, 0u);
  ASSERT_EQ(servico_->Lotes().size(), 2u);
  EXPECT_EQ(Situacao(compra_), "A");
  EXPECT_EQ(Situacao(devolucao_), "A");
  // The return goes out as such, naming the purchase's key.
  const std::string tx2 = Tx2(Chave(devolucao_));
  for (const std::string& campo : {std::string("TPNF_B11=1"), std::string("FINNFE_B25=4"),
                                   std::string("CFOP_I08=5201"), "REFNFE_BA02=" + Chave(compra_)})
    EXPECT_NE(tx2.find(campo + "\r\n"), std::string::npos) << campo << "\n" << tx2;
  // The return note is issued with its number; the issued-notes screen shows it so.
  EXPECT_EQ(Valor("SELECT situacao || '/' || nota_saida FROM korva_mat.nota_saida WHERE sequencial_nota_saida = 9213"),
            "I/" + Valor("SELECT numero_documento FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 9213"));
}

TEST_P(OrdemCompraDemoTest, AReturnSentBeforeItsPurchaseIsRefusedAndGoesOnceThePurchaseIsAuthorised) {
  driver_.ExpectMessage("Não há boletos a serem impressos!", mrOk);
  std::string primeira;
  driver_.OnShowModal<TF_eDoc>([&](TF_eDoc& form) {
    Marca(form, {devolucao_});
    form.btnEnvia->Click();
    for (const std::string& linha : form.RichProgresso->Paragraphs())
      if (linha.find("Código") != std::string::npos) primeira = linha;
    primeira += " / " + Situacao(devolucao_);
    EnviaACompraEDepoisADevolucao(form);
    form.Close();
  });

  form_->gerenciarOrdemCompra(kOrdem);

  // Without the purchase's key the return names no note: the authority refuses it, and it waits.
  EXPECT_EQ(primeira,
            "NFe: 2 : Código 321  Rejeição: NF-e de devolução de mercadoria não possui documento fiscal referenciado / D");
  EXPECT_EQ(Situacao(compra_), "A");
  EXPECT_EQ(Situacao(devolucao_), "A");
  EXPECT_EQ(Valor("SELECT COUNT(*) || '/' || MIN(chave_acesso) FROM korva_nfe.nota_fiscal_referencia "
                  "WHERE id_nota_fiscal = 9213 AND origem_referencia = 'DV'"),
            "1/" + Chave(compra_));
}

INSTANTIATE_TEST_SUITE_P(Motores, OrdemCompraDemoTest, testing::Values(Motor::SQLite, Motor::PostgreSQL),
                         [](const testing::TestParamInfo<Motor>& info) {
                           return info.param == Motor::PostgreSQL ? "PostgreSQL" : "SQLite";
                         });

}  // namespace
}  // namespace korva::test
