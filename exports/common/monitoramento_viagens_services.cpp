// The trip-monitoring integration screen as the electronic-document manager's hand-off drives it,
// attached as each library loads: after the manager sent the notes of its load lists, each load
// list waiting for a registration goes through the screen's send without the screen being shown.
#include "edoc/manager/edoc_form.h"
#include "edoc/mdfe/gerenciador_mdfe.h"
#include "integrations/monitoramento/f_integracao_monitoramento_viagens.h"

namespace {

using korva::edoc::TF_eDoc;
using korva::integrations::TF_IntegracaoMonitoramentoViagens;

// One screen created with the manager as owner (freed with it), given the company and the load
// list of the hand-off before its show and send steps run.
class TMonitoramentoGerenciador : public korva::edoc::TIntegracaoMonitoramentoViagens {
 public:
  explicit TMonitoramentoGerenciador(TF_eDoc& gerenciador)
      : tela_(korva::CreateOwned<TF_IntegracaoMonitoramentoViagens>(gerenciador)) {}

  void FormShow() override {
    tela_->vCodigoEmpresa = vCodigoEmpresa;
    tela_->vSequencialRomaneio = vSequencialRomaneio;
    tela_->FormShow(tela_);
  }
  void btn_EnviaClick() override { tela_->btn_EnviaClick(tela_->btn_Envia); }
  int vViagemFaturada() const override { return tela_->vViagemFaturada ? 1 : 0; }
  std::string memoRetorno() const override { return tela_->memoRetorno->Text(); }

 private:
  TF_IntegracaoMonitoramentoViagens* tela_;
};

const bool kMonitoramentoViagensInstalado = [] {
  korva::edoc::TGerenciadorMDFe::IntegracaoMonitoramentoViagens() = [](TF_eDoc& gerenciador) {
    return std::unique_ptr<korva::edoc::TIntegracaoMonitoramentoViagens>(
        std::make_unique<TMonitoramentoGerenciador>(gerenciador));
  };
  return true;
}();

}  // namespace
