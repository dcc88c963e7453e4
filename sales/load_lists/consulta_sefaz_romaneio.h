#pragma once
// The SEFAZ customer check a load list passes before it is sent to expedition. The check form
// belongs to the invoicing run; the library fills the hook at start-up, and the assembly screens
// reach the form through it.
#include <functional>
#include <memory>
#include <string>

namespace korva {
class TComponent;
}

namespace korva::sales {

class ConsultaSefazRomaneio {
 public:
  virtual ~ConsultaSefazRomaneio() = default;
  // Checks the customers of the load list's orders; fills the three fields below.
  virtual void gerenciaConsultaClienteSefaz(double romaneio) = 0;
  // Lets unverified orders through (the user's right and password); false when refused.
  virtual bool validarPedidosSemConsulta() = 0;

  bool bloqueado = false;
  std::string sMsg;
  double qtdeNaoConsultado = 0;
};

// Creates the check with the screen as owner; empty until the library attaches it.
using CriaConsultaSefazRomaneio = std::function<std::unique_ptr<ConsultaSefazRomaneio>(TComponent* owner)>;
CriaConsultaSefazRomaneio& ConsultaSefazExpedicao();

}  // namespace korva::sales
