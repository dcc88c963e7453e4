// Load-list assembly reaches the SEFAZ customer check of the invoicing run through its hook,
// attached as the library loads: the shipping twin of the check form, owned by the screen.
#include "invoicing/faturamento/f_consulta_cliente_sefaz.h"
#include "sales/load_lists/consulta_sefaz_romaneio.h"

namespace {

class ConsultaSefazExpedicaoForm : public korva::sales::ConsultaSefazRomaneio {
 public:
  explicit ConsultaSefazExpedicaoForm(korva::TComponent* owner)
      : form_(korva::CreateOwned<korva::invoicing::TF_ExpedicaoNovoConsultaClienteSefaz>(
            owner != nullptr ? *owner : korva::ApplicationOwner())) {}

  void gerenciaConsultaClienteSefaz(double romaneio) override {
    form_->gerenciaConsultaClienteSefaz(romaneio);
    bloqueado = form_->bloqueado;
    sMsg = form_->sMsg;
    qtdeNaoConsultado = form_->qtdeNaoConsultado;
  }
  bool validarPedidosSemConsulta() override { return form_->validarPedidosSemConsulta(); }

 private:
  korva::Owned<korva::invoicing::TF_ExpedicaoNovoConsultaClienteSefaz> form_;
};

const bool kConsultaSefazExpedicaoInstalada = [] {
  korva::sales::ConsultaSefazExpedicao() = [](korva::TComponent* owner) {
    return std::make_unique<ConsultaSefazExpedicaoForm>(owner);
  };
  return true;
}();

}  // namespace
