#pragma once
// What the manager's boleto-registration hand-off uses of the boleto registration web client
// ("PlugBoleto"), which lives in the receivables subsystem above the manager and is attached as
// each library loads (exports/common/edoc_services.cpp).
#include <chrono>
#include <functional>
#include <string>

namespace korva {
class TRichEdit;
namespace data {
class DataSet;
}
}  // namespace korva

namespace korva::edoc {

struct TClienteRegistroBoleto {
  // Registers the boleto of every title of the data set, writing into the progress editor.
  std::function<void(data::DataSet& titulos, data::DataSet& observacao, TRichEdit* progresso)> incluirBoletos;
  // Fetches and stores the boletos of the registered titles (module, origin).
  std::function<void(data::DataSet& titulos, const std::string& modulo, const std::string& origem)>
      imprimirBoletosRegistrados;
  // One PDF of the registered boletos, printed ("Print") or opened ("Open").
  std::function<void(data::DataSet& titulos, const std::string& modo)> imprimirLoteBoletos;
  // The pause that lets the service take the registrations in before they are fetched.
  std::function<void(std::chrono::milliseconds)> esperar;
};

}  // namespace korva::edoc
