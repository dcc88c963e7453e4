#include "edoc/lifecycle/integracoes_fixture.h"

#include <cstdlib>

#include "integrations/card_payment/cielo_checkout.h"
#include "platform/base/format.h"

namespace korva::test {

namespace {

// The checkout client over the shared database, as the libraries attach it.
class CheckoutCielo : public edoc::TCheckoutCartao {
 public:
  std::string ConsultarPagamentoCheckoutOrderNumber(const std::string& pedido, std::string& json) override {
    return checkout_.ConsultarPagamentoCheckoutOrderNumber(pedido, json);
  }
  std::string CapturarTransacao(const std::string& pedido, std::string& json) override {
    return checkout_.CapturarTransacao(pedido, json);
  }

 private:
  integrations::TCieloCheckout checkout_{data::DatabaseByName("Data_Base")};
};

}  // namespace

IntegracoesFixture::IntegracoesFixture() {
  for (const std::string& sql : supplier_.Registro(8)) Execute(sql);
  checkout_.SetCredentials("cliente-checkout", "segredo");
  checkout_.SetToken(kToken, 1200);
  checkout_.RequireBearer(kToken);
  Execute("INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha, token, validade_token) "
          "VALUES (7, 'Checkout Cartão', '" + checkout_.BaseUrl() + "/', 'cliente-checkout', 'segredo', '" + kToken +
          "', SYSDATE + 1)");
  int recurso = 70;
  for (const auto& [nome, caminho] : std::vector<std::pair<const char*, const char*>>{
           {"Token", CheckoutFake::kTokenPath},
           {"ConsultarPagamentoCheckoutOrderNumber", CheckoutFake::kOrdersPath},
           {"CapturarTransacao", CheckoutFake::kOrdersPath}})
    Execute("INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
            "stored_procedure) VALUES (" + std::to_string(++recurso) + ", 7, '" + nome + "', '" + caminho + "')");
  Execute("INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, tipo, tipo_integracao_api, id_integracao_api) "
          "VALUES (10, 'CT', 1, 7)");
  edoc::TF_eDoc::Integracoes().criarCheckoutCartao = [] { return std::make_unique<CheckoutCielo>(); };
}

IntegracoesFixture::~IntegracoesFixture() { edoc::TF_eDoc::Integracoes() = {}; }

void IntegracoesFixture::Clientes(int ultimaNota) {
  // Their receivables are printed as duplicatas: no boleto is generated for them after the send.
  Execute("INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, tipo) VALUES (11, 'CA')");
  for (int id = 1; id <= ultimaNota; ++id) {
    const std::string codigo = std::to_string(id);
    Execute("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, valor, id_especie_cobranca) VALUES (" +
            codigo + ", 100 * " + codigo + ", 11)");
    Execute("INSERT INTO korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) "
            "VALUES (" + codigo + ", " + codigo + ")");
    Execute("INSERT INTO korva_fin.cliente (codigo_cliente, razao_social) VALUES (" + codigo + ", 'Cliente " + codigo +
            "')");
    Execute("UPDATE korva_ven.pedido SET codigo_cliente = " + codigo + " WHERE sequencial_pedido = " + codigo);
    Execute("UPDATE korva_mat.nota_saida SET codigo_cliente = " + codigo + ", especie = 'NFe', id_nota_fiscal = " +
            codigo + " WHERE sequencial_nota_saida = " + codigo);
  }
}

void IntegracoesFixture::ClienteSupplierPay(int id) {
  const std::string codigo = std::to_string(id);
  Execute("UPDATE korva_fin.cliente SET forma_analise_credito = '2' WHERE codigo_cliente = " + codigo);
  Execute("UPDATE korva_ven.pedido SET supplier_codigo_transacao = 'TX-" + codigo + "' WHERE sequencial_pedido = " +
          codigo);
}

void IntegracoesFixture::VendaCartao(int id, double valor, const std::string& status, const std::string& finalizado,
                                     int statusCaptura) {
  const std::string codigo = std::to_string(id);
  Execute("UPDATE korva_ven.pedido SET id_especie_cobranca = 10, numero_pedido = " + codigo + ", order_number_link = '" +
          OrderNumber(id) + "', cartao_situacao = 'A' WHERE sequencial_pedido = " + codigo);
  checkout_.SetOrder(OrderNumber(id), R"({"cart":{"items":[{"unitPrice":)" + FormatFloat("0", valor * 100) +
                                          R"(}]},"payment":{"status":")" + status +
                                          R"(","createdDate":"2026-03-15T10:00:00","finishedDate":")" + finalizado +
                                          R"("}})");
  checkout_.SetTransactionStatus(OrderNumber(id), statusCaptura, 5);
}

void IntegracoesFixture::HistoricoCartao(int id, double valor, int status, const std::string& vigencia) {
  Execute("INSERT INTO korva_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, "
          "operacao, data, valor, status, vigencia_autorizacao) VALUES (korva_ven.sq_historico_transacao_cartao.NEXTVAL, " +
          std::to_string(id) + ", 'F', SYSDATE - 1, " + std::to_string(valor) +
          ", " + std::to_string(status) + ", " + vigencia + ")");
}

}  // namespace korva::test
