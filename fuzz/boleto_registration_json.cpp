// JSON answers of the boleto registration service: a registration (registered titles and refusal
// details), a situation list (first title's situation and failure reason, printable titles) and
// a print request (its protocol), as the registration client reads them.
//
// Input: the answer's body.
#include "finance/boleto_api/respostas_plugboleto.h"
#include "fuzz/support/fuzz_support.h"

using namespace korva;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  net::HttpResponse resposta;
  resposta.status = 200;
  resposta.body = fuzz::Text(data, size);
  nlohmann::json json;
  if (!fuzz::Read([&] { json = LerRespostaPlugBoleto(resposta); })) return 0;

  fuzz::Read([&] {
    const nlohmann::json sucessos = Sucessos(json);
    if (sucessos.empty())
      DetalheErro(json);
    else
      CampoDoPrimeiro(sucessos, "idintegracao");
  });
  fuzz::Read([&] {
    const nlohmann::json situacoes = DadosLista(json);
    CampoDoPrimeiro(situacoes, "situacao");
    CampoDoPrimeiro(situacoes, "motivo");
    IdsImprimiveis(situacoes);
  });
  fuzz::Read([&] { ProtocoloDe(json); });
  return 0;
}
