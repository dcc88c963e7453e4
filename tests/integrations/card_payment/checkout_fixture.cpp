#include "checkout_fixture.h"

namespace korva::test {

CheckoutFixture::CheckoutFixture() {
  fake_.SetCredentials(kClientId, kClientSecret);
  fake_.SetToken(kToken, 1200);
  fake_.RequireBearer(kToken);
  db_.Execute("INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) VALUES (7, "
              "'Checkout Cartão', '" + fake_.BaseUrl() + "/', ' " + kClientId + " ', '" + kClientSecret + "')");
  AddResource(1, "Token", CheckoutFake::kTokenPath);
  AddResource(2, "ConsultarLinkPagamento", CheckoutFake::kProductsPath);
  AddResource(3, "ExcluirLinkPagamento", CheckoutFake::kProductsPath);
  AddResource(4, "ConsultarPagamentoIDLink", CheckoutFake::kProductsPath);
  AddResource(5, "ConsultarPagamentoCheckoutOrderNumber", CheckoutFake::kOrdersPath);
  AddResource(6, "CapturarTransacao", CheckoutFake::kOrdersPath);
  AddResource(7, "CancelarTransacao", CheckoutFake::kOrdersPath);
  db_.Execute("INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, tipo, tipo_integracao_api, "
              "id_integracao_api) VALUES (10, 'CT', 1, 7)");
  db_.Execute("INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, tipo, tipo_integracao_api, "
              "id_integracao_api) VALUES (11, 'CT', 0, 7)");
  db_.Execute("INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, situacao, id_especie_cobranca, "
              "numero_pedido, id_link, url_link, order_number_link, cartao_situacao, data_entrega) VALUES (100, 1, "
              "'E', 10, 5001, 'lnk-1', 'https://pague/abc', 'ORD-1', 'P', SYSDATE - 30)");
}

CheckoutFixture::~CheckoutFixture() = default;

void CheckoutFixture::AddResource(int id, const std::string& name, const std::string& path) {
  db_.Execute("INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
              "stored_procedure) VALUES (" + std::to_string(id) + ", 7, '" + name + "', '" + path + "')");
}

void CheckoutFixture::RemoveResource(const std::string& name) {
  db_.Execute("DELETE FROM korva_mat.integracao_recurso WHERE nome_recurso = '" + name + "'");
}

void CheckoutFixture::AddHistory(const std::string& operacao, double valor, const std::string& vigencia) {
  db_.Execute("INSERT INTO korva_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, "
              "operacao, data, valor, status, vigencia_autorizacao) VALUES (korva_ven.sq_historico_transacao_cartao.NEXTVAL, "
              "100, '" + operacao + "', SYSDATE, " + std::to_string(valor) + ", 1, " + vigencia + ")");
}

void CheckoutFixture::AddTitle(int id, double valor) {
  db_.Execute("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, valor) VALUES (" + std::to_string(id) +
              ", " + std::to_string(valor) + ")");
  db_.Execute("INSERT INTO korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_pedido) "
              "VALUES (" + std::to_string(id) + ", 100)");
}

void CheckoutFixture::SetValidToken() {
  db_.Execute(std::string("UPDATE korva_mat.integracao_api SET token = '") + kToken +
              "', validade_token = SYSDATE + 1 WHERE id_integracao_api = 7");
}

}  // namespace korva::test
