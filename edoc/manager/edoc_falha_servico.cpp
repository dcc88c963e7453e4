// The service-failure panel, which takes the place of the progress and manager boxes while the
// document service cannot be reached or says the certificate expired, and the start-up check of
// the service's current emission mode.
#include "edoc/manager/edoc_form.h"
#include "platform/base/string_list.h"
#include "platform/base/text.h"

namespace korva::edoc {

namespace {

constexpr int kMensagemLonga = 99;

}  // namespace

void TF_eDoc::mostrarFalhaComunicacao(bool visivel, const std::string& mensagem) {
  // A long text is shown as it is; a short one stands out, bold and centred, below two empty lines.
  if (Length(mensagem) > kMensagemLonga) {
    MemoMensagemFalhaComunicacao->SetText(mensagem);
    MemoMensagemFalhaComunicacao->Font.Size = 8;
    MemoMensagemFalhaComunicacao->Font.Style = TFontStyles{};
    MemoMensagemFalhaComunicacao->Alignment = taLeftJustify;
  } else {
    MemoMensagemFalhaComunicacao->Lines.Clear();
    MemoMensagemFalhaComunicacao->Lines.Add("");
    MemoMensagemFalhaComunicacao->Lines.Add("");
    MemoMensagemFalhaComunicacao->Lines.Add(mensagem);
    MemoMensagemFalhaComunicacao->Font.Size = 12;
    MemoMensagemFalhaComunicacao->Font.Style = TFontStyles{fsBold};
    MemoMensagemFalhaComunicacao->Alignment = taCenter;
  }
  pnlStatusComunicacaoManager->Visible = visivel;
  habilitaBotoesEdoc(!visivel, !visivel);
  GroupBoxProgresso->Visible = !visivel;
  GroupBoxEdoc->Visible = !visivel;
}

bool TF_eDoc::verificarCertificadoVencido(const std::string& retorno) {
  if (const std::optional<std::string> alerta = certificadoVencido(retorno)) {
    mostrarFalhaComunicacao(true, *alerta);
    return true;
  }
  mostrarFalhaComunicacao(false, "");
  return false;
}

void TF_eDoc::verificarModoInicial() {
  try {
    if (abaCTeAtiva()) {
      // Only whether the service answers; the mode comes from the CT-e mode reader.
      edoc.Get(edoc.ServerURL() + "/ManagerAPIWeb/cte/modo");
      std::string modo;
      retornaModoCTe(modo);
    } else {
      const bool mdfe = abaMDFeAtiva();
      StringList configuracao;
      configuracao.SetText(
          edoc.Get(edoc.ServerURL() + (mdfe ? "/ManagerAPIWeb/mdfe/modo?getconfig" : "/ManagerAPIWeb/nfe/modo?getconfig")));
      // The MDF-e page fills its own modes; the NF-e box is filled here when empty.
      if (!mdfe) carregarModosNFe();
      const int indice = indiceModoStatus(Trim(configuracao.Values("ModoOperacao")));
      if (indice >= 0 && indice < comboModo->Items.Count()) comboModo->SetItemIndex(indice);
      // The same answer names the environment the service's account works in (1 production, 2
      // homologation): the NF-e sent before any status query go to it, not to production by default.
      const std::string ambiente = Trim(configuracao.Values("Ambiente"));
      if (!mdfe && (ambiente == "1" || ambiente == "2"))
        lblAmbiente->Caption = ambiente == "2" ? "Homologação" : "Produção";
    }
    GroupBoxMotivoContingencia->Visible = comboModo->ItemIndex() > 0;
    mostrarFalhaComunicacao(false, "");
  } catch (const Exception&) {
    FSemControle = true;
    mostrarFalhaComunicacao(true, kFalhaComunicacaoManager);
  }
}

}  // namespace korva::edoc
