#pragma once
// What the inbound-invoice detail needs of the outside-service integrations, which stand above
// purchasing: the stock reclassification posted to the webhooks API and the notes the XML store
// holds for the company. Attached as the library loads; a missing one stops its step with a
// message saying it is not available.
#include <functional>
#include <string>
#include <vector>

namespace korva::purchasing {

// One note of the XML store: its access key and its state at the tax authority.
struct TNotaDestinada {
  std::string chave;
  std::string situacao;
};

struct TServicosNotaEntrada {
  // Posts the reclassification of the invoice (its key as text) under the operation letter;
  // "OK" or the failure's text.
  std::function<std::string(const std::string& sequencial, const std::string& operacao)> postaReclassificacao;
  // The notes addressed to the CNPJ of the group between the dates, at most `limite`, filtered by
  // `condicao`; raises when the store cannot be reached.
  std::function<std::vector<TNotaDestinada>(const std::string& grupo, const std::string& cnpj,
                                            const std::string& dataInicial, const std::string& dataFinal,
                                            int limite, const std::string& condicao)>
      consultaNotasDestinadas;
};
TServicosNotaEntrada& ServicosNotaEntrada();

}  // namespace korva::purchasing
