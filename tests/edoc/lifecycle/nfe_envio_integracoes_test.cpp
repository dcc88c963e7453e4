// The NF-e send and resolve of a load list's notes with their Supplier Pay and card-sale steps,
// end to end: the document service's stand-in authorises the notes, the card supplier's
// Supplier Pay API and the card checkout are loopback fakes, and every step either runs or says
// in the log what was not done.
#include "edoc/lifecycle/integracoes_fixture.h"

namespace korva::test {
namespace {

using edoc::TF_eDoc;

DocumentAnswer Autorizada(int id) {
  DocumentAnswer resposta;
  resposta.protocolo = "13526000000000" + std::to_string(id);
  resposta.cstat = "100";
  resposta.xmotivo = "Autorizado o uso da NF-e";
  resposta.situacao = "AUTORIZADA";
  resposta.dtAutorizacao = "20/03/2026 10:15:30";
  resposta.xml = "<nfeProc/>";
  return resposta;
}

using PedidosSupplier = std::vector<std::pair<std::string, std::string>>;

class NFeEnvioIntegracoesTest : public IntegracoesFixture {
 protected:
  // Load list 10 with three notes in typing: note 1 of a Supplier Pay customer, note 2 paid by
  // card (its total, 200.00, pre-authorised), note 3 of neither; the service authorises them.
  NFeEnvioIntegracoesTest() {
    for (int id : {1, 2, 3}) NotaRomaneio(id, 10);
    Clientes(3);
    ClienteSupplierPay(1);
    VendaCartao(2, 200.0);
    Romaneios({10});
    for (int id : {1, 2, 3}) service_.Responder(Chave(id, id), Autorizada(id));
  }

  // Shows the load list and presses `botao` ("Envia" or "Resolve") with its ticked notes.
  void Pressiona(TButton* TF_eDoc::*botao) {
    driver_.OnShowModal<TF_eDoc>([&](TF_eDoc& form) {
      (form.*botao)->Click();
      form.Close();
    });
    form_->gerenciarRomaneio();
    Romaneios({10});
  }

  // The index of the first log line that contains `trecho` (-1 when none).
  int Linha(const std::string& trecho) const {
    const std::vector<std::string> log = Log();
    for (size_t i = 0; i < log.size(); ++i)
      if (log[i].find(trecho) != std::string::npos) return static_cast<int>(i);
    return -1;
  }
  TColor Cor(const std::string& trecho) const { return form_->RichProgresso->ParagraphAttributes(Linha(trecho)).Color; }
  std::vector<std::string> CaminhosCheckout() {
    std::vector<std::string> caminhos;
    for (const RecordedRequest& pedido : checkout_.Server().Requests()) caminhos.push_back(pedido.method + " " + pedido.path);
    return caminhos;
  }
};

TEST_F(NFeEnvioIntegracoesTest, EnviaValidaOSupplierPayAntesDoLoteEFaturaSolicitaBoletosECapturaDepois) {
  Pressiona(&TF_eDoc::btnEnvia);

  for (int id : {1, 2, 3}) EXPECT_EQ(Situacao(id), "A") << id;
  EXPECT_EQ(supplier_.Pedidos(), (PedidosSupplier{{SupplierPayFake::kValidarPath, "TX-1"},
                                          {SupplierPayFake::kFaturamentoPath, "TX-1"},
                                          {SupplierPayFake::kBoletosPath, "TX-1"}}));
  // The card note is captured once authorised; before the send no note was authorised, so there
  // was nothing to check at the checkout.
  EXPECT_EQ(CaminhosCheckout(), std::vector<std::string>{"PUT /api/public/v2/orders/ORD-2/capture"});
  EXPECT_EQ(Scalar("SELECT supplier_pay_codigo_faturamento FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 1")
                .AsString(),
            "FAT-TX-1");
  EXPECT_FALSE(Scalar("SELECT supplier_pay_data_boletos FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 1").IsNull());
  EXPECT_EQ(Scalar("SELECT operacao || status FROM korva_ven.historico_transacao_cartao").AsString(), "V2");

  // The steps in their order around the batch.
  const std::vector<int> ordem = {Linha("Supplier Pay - Validando Pré-Autorizações...NFe"),
                                  Linha("Supplier Pay - Pré-Autorizações - Ok"),
                                  Linha("Montando lote de envio NFe..."),
                                  Linha("Supplier Pay - Enviando Faturamento ...NFe 1"),
                                  Linha("Supplier Pay - Faturamento OK"),
                                  Linha("Supplier Pay - Solicitando Boletos ...NFe 1"),
                                  Linha("Supplier Pay - Boletos Ok"),
                                  Linha("Integração Vendas Cartão - Atualizando valor da transação ...NFe 2"),
                                  Linha("Integração Vendas Cartão - Transação OK")};
  for (size_t i = 0; i < ordem.size(); ++i) {
    EXPECT_GE(ordem[i], 0) << i;
    if (i > 0) {
      EXPECT_GT(ordem[i], ordem[i - 1]) << i;
    }
  }
  EXPECT_EQ(Cor("Supplier Pay - Faturamento OK"), clGreen);
  EXPECT_EQ(Cor("Integração Vendas Cartão - Transação OK"), clGreen);
}

TEST_F(NFeEnvioIntegracoesTest, UmaPreAutorizacaoRecusadaNaoEnviaNenhumaNota) {
  supplier_.Recusar(SupplierPayFake::kValidarPath, "TX-1", "Pré-autorização vencida");

  Pressiona(&TF_eDoc::btnEnvia);

  EXPECT_TRUE(service_.Lotes().empty());
  for (int id : {1, 2, 3}) EXPECT_EQ(Situacao(id), "D") << id;
  EXPECT_EQ(supplier_.Pedidos(), (PedidosSupplier{{SupplierPayFake::kValidarPath, "TX-1"}}));
  EXPECT_TRUE(checkout_.Server().Requests().empty());
  ASSERT_GE(Linha("Supplier Pay: Pré-autorização vencida"), 0);
  EXPECT_EQ(Cor("Supplier Pay: Pré-autorização vencida"), clRed);
  EXPECT_EQ(Linha("Montando lote de envio NFe..."), -1);
}

TEST_F(NFeEnvioIntegracoesTest, FaturamentoRecusadoDeixaANotaEmProcessamentoAteOResolve) {
  supplier_.Recusar(SupplierPayFake::kFaturamentoPath, "TX-1", "Limite de crédito excedido");

  Pressiona(&TF_eDoc::btnEnvia);

  EXPECT_EQ(Situacao(1), "P");
  EXPECT_EQ(Situacao(2), "A");
  EXPECT_EQ(Situacao(3), "A");
  // The note in processing is no candidate for the boletos.
  EXPECT_EQ(supplier_.Pedidos(), (PedidosSupplier{{SupplierPayFake::kValidarPath, "TX-1"},
                                          {SupplierPayFake::kFaturamentoPath, "TX-1"}}));
  EXPECT_EQ(Cor("Supplier Pay: Limite de crédito excedido"), clRed);

  // Settled at the supplier, the resolve authorises the note again and invoices it.
  supplier_.LimparRecusas();
  supplier_.Server().ClearRequests();
  checkout_.Server().ClearRequests();
  Pressiona(&TF_eDoc::btnResolve);

  EXPECT_EQ(Situacao(1), "A");
  EXPECT_EQ(supplier_.Pedidos(), (PedidosSupplier{{SupplierPayFake::kFaturamentoPath, "TX-1"},
                                          {SupplierPayFake::kBoletosPath, "TX-1"}}));
  EXPECT_TRUE(checkout_.Server().Requests().empty());
  EXPECT_GE(Linha("Supplier Pay - Faturamento OK"), 0);
}

TEST_F(NFeEnvioIntegracoesTest, CapturaRecusadaDeixaANotaDoCartaoEmProcessamento) {
  VendaCartao(2, 200.0, "Paid", "2090-03-15T10:01:00", 3);

  Pressiona(&TF_eDoc::btnEnvia);

  EXPECT_EQ(Situacao(1), "A");
  EXPECT_EQ(Situacao(2), "P");
  EXPECT_EQ(Situacao(3), "A");
  EXPECT_LT(Linha("Integração Vendas Cartão - Transação OK"), 0);
  const int linha = Linha("Integração Vendas Cartão - Atualizando valor da transação ...NFe 2");
  ASSERT_GE(linha, 0);
  ASSERT_LT(linha + 1, static_cast<int>(Log().size()));
  EXPECT_EQ(form_->RichProgresso->ParagraphAttributes(linha + 1).Color, clRed);
  EXPECT_FALSE(Log()[linha + 1].empty());
}

}  // namespace
}  // namespace korva::test
