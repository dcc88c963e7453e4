// The purchase-order page of the manager on the demo's returns branch (company 9), on either engine:
// José Pecuarista's cattle-purchase order 9212, whose closed settlement holds the purchase the
// branch issues itself (inbound note 9212, printed on the inbound-invoice list) and the return note
// that gives his animal back. The return names the purchase's key, which the purchase takes once
// authorised: the manager refuses a selection holding both, sends the purchase, then the return,
// which names it; a return sent on its own first is refused by the authority and goes once the
// purchase is authorised.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "edoc/form/gerenciador_demo_fixture.h"
#include "platform/data/database.h"
#include "platform/data/query.h"

namespace korva::test {
namespace {

using edoc::TF_eDoc;

constexpr int kOrdem = 9212;
constexpr int kDevolucao = 9213;  // the return's NF-e
constexpr const char* kOrdemDaNota =
    "Por favor, selecione e envie primeiro a Nota de Entrada e depois a Nota de Devolução!";

class OrdemCompraDemoTest : public GerenciadorDemoTest {
 protected:
  void SetUp() override {
    GerenciadorDemoTest::SetUp();
    if (IsSkipped()) return;
    // The clerk printed the purchase on the inbound-invoice list: its NF-e waits in typing.
    Execute("BEGIN korva_nfe.pkg_nota_fiscal.gerar_nfe(9212, 'ES', 0); END;");
    compra_ = Valor("SELECT id_nota_fiscal FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 9212");
    form_ = CreateForm<TF_eDoc>();
  }

  std::string Situacao(const std::string& id) {
    return Valor("SELECT situacao FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = " + id);
  }
  std::string Chave(const std::string& id) {
    return Valor("SELECT chave_acesso FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = " + id);
  }
  // What the service kept of a note's TX2.
  std::string Tx2(const std::string& chave) { return ArquivoServico(chave + ".tx2"); }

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
                         NomeMotor);

}  // namespace
}  // namespace korva::test
