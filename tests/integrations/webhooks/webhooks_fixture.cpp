#include "webhooks_fixture.h"

namespace korva::test {

WebhooksFixture::WebhooksFixture() {
  db_.Execute("INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) VALUES (3, "
              "'QuorivelWebhooks', '" + server_.BaseUrl() + "/', ' integrador ', ' s3nh4 ')");
  db_.Execute(std::string("INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, "
                          "nome_recurso, stored_procedure) VALUES (5, 3, 'Reclassificacao', '") + kServico + "')");
  Answer(R"({"status":"OK","mensagem":"Recebido"})");
}

void WebhooksFixture::Answer(const std::string& json, int status) {
  server_.On("POST", kCaminho, FakeReply::Json(json, status));
}

}  // namespace korva::test
