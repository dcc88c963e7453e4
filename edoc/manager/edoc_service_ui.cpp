// The manager's side of the document-service client: the coloured progress log, the settings
// message, the status labels, the mode box and the contingency reasons.
#include "edoc/manager/edoc_form.h"
#include "frame/errors/mensagem_erro.h"
#include "frame/korva_lookups.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/dispatch.h"

namespace korva::edoc {

namespace {

constexpr int kPaisSemControle = 5860;

bool PaisSemControle() {
  const Variant pais = ValorConfig("CODIGO_PAIS_EMPRESA");
  return !pais.IsNullOrEmpty() && pais.AsInteger() == kPaisSemControle;
}

}  // namespace

// The company's country is read with the first line after the log was cleared (an operation's
// start): a later line, one telling that the database was lost, is shown without asking it again.
// An engine's error on a line is told as MensagemDaLinha tells it, the engine's text going to the
// technical log.
void TF_eDoc::exibirLog(const std::string& mensagem, TColor cor) {
  // A database error is told in the clerk's words, as the message boxes tell it.
  const std::string texto = MensagemDaLinha(mensagem);
  RichProgresso->AddLine(texto, cor, cor == clBlack ? TFontStyles{} : TFontStyles{fsBold});
  if (IsModal() && RichProgresso->CanFocus()) SetActiveControl(RichProgresso);
  if (!paisSemControle_) paisSemControle_ = PaisSemControle();
  if (!texto.empty() && *paisSemControle_)
    MessageDlg("Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro retornado.\r" + texto,
               mtWarning, {mbOK});
  ProcessMessages();
}

void TF_eDoc::limparLog() {
  RichProgresso->Lines.Clear();
  paisSemControle_.reset();
}

void TF_eDoc::ConfigurarParametrosEDoc(const Variant& cnpj) {
  try {
    edoc.ConfigurarParametrosEDoc(empresaAtiva(), cnpj);
  } catch (const Exception& erro) {
    MessageBox(kPrefixoErroParametros + MensagemDoErro(erro), Caption, MB_OK + MB_ICONERROR);
  }
}

void TF_eDoc::carregarModosNFe() {
  modos_ = edoc.carregarModosNFe(empresaAtiva());
  const int anterior = comboModo->ItemIndex();
  comboModo->Items.Clear();
  for (const TEntradaModo& modo : modos_) comboModo->Items.Add(modo.texto);
  comboModo->SetItemIndex(anterior >= 0 && anterior < comboModo->Items.Count() ? anterior : 0);
  if (modos_.size() > kModoFSDA && modos_[kModoFSDA].desabilitado && ultimoModoAceito_ == kModoFSDA)
    ultimoModoAceito_ = -1;
}

void TF_eDoc::carregarMotivosContingencia(const std::string& texto) {
  ComboBoxMotivoContingencia->Items.Clear();
  for (const std::string& motivo : edoc::carregarMotivosContingencia(texto)) ComboBoxMotivoContingencia->Items.Add(motivo);
  ComboBoxMotivoContingencia->SetItemIndex(-1);
}

TFormaEmissao TF_eDoc::formaEmissaoNFe() const {
  const int indice = comboModo->ItemIndex();
  return edoc::formaEmissaoNFe(indice, indice >= 0 ? comboModo->Items[indice] : std::string());
}

std::string TF_eDoc::nomeModoAtual() const { return formaEmissaoNFe().descricao; }

std::string TF_eDoc::motivoContingencia() const { return ComboBoxMotivoContingencia->Text(); }

void TF_eDoc::atualizarStatusNFe() {
  if (PaisSemControle() || !btnAtualizaStatus->Enabled) return;
  const std::string modo = formaEmissaoNFe().descricao;
  if (modo == "FS-DA" || modo == "EPEC") return;
  btnAtualizaStatus->Enabled = false;
  const TResultadoStatusNFe resultado = edoc.atualizarStatusNFe();
  if (resultado.certificadoVencido) {
    mostrarFalhaComunicacao(true, *resultado.certificadoVencido);
    return;
  }
  mostrarFalhaComunicacao(false, "");
  // The panel gave the buttons back; this one waits for the status timer.
  btnAtualizaStatus->Enabled = false;
  carregarModosNFe();
  status_ = resultado.status;
  lblAmbiente->Caption = status_.ambiente;
  lblScan->Caption = status_.scan;
  lblSefaz->Caption = status_.sefaz;
  if (status_.indiceModo >= 0) comboModo->SetItemIndex(status_.indiceModo);
  GroupBoxMotivoContingencia->Visible = comboModo->ItemIndex() != kModoNormal;
  TimerAtualizaStatus->Enabled = !resultado.epec;
  limparLog();
}

void TF_eDoc::alterarModoNFe(const std::string& nomeModo) {
  try {
    edoc.alterarModoNFe(nomeModo);
    if (UpperCase(nomeModo) != "NORMAL") {
      GroupBoxMotivoContingencia->Visible = true;
      MessageDlg("Modo de Emissão alterado com sucesso para Contingência " + nomeModo +
                     "\rInforme o Motivo da Contingência.",
                 mtInformation, {mbOK});
    } else {
      GroupBoxMotivoContingencia->Visible = false;
      MessageDlg("Modo de Emissão alterado com sucesso para " + nomeModo, mtInformation, {mbOK});
    }
  } catch (const Exception& erro) {
    MessageDlg(std::string("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r") +
                   erro.what(),
               mtError, {mbOK});
    atualizarStatusNFe();
  }
}

void TF_eDoc::comboModoChange(TObject* /*Sender*/) {
  const int indice = comboModo->ItemIndex();
  if (indice >= 0 && static_cast<size_t>(indice) < modos_.size() && modos_[indice].desabilitado) {
    comboModo->SetItemIndex(ultimoModoAceito_);
    return;
  }
  ultimoModoAceito_ = indice;
}

void TF_eDoc::comboModoCloseUp(TObject* /*Sender*/) {
  if (!vPermiteContigenciaFSDA && comboModo->ItemIndex() == kModoFSDA) {
    comboModo->SetItemIndex(kModoNormal);
    MessageDlg("O Modo \"FS-DA\" está desabilitado nos Parâmetros Comerciais.", mtWarning, {mbOK});
    return;
  }
  if (MessageDlg("Deseja realmente mudar o Modo de Transmissão?", mtConfirmation, mbYesNo) != mrYes) return;
  alterarModoFacade();
}

void TF_eDoc::setarFormaEmissaoNFe(double id_nota, int codigo, const std::string& /*justificativa*/) {
  // The reason stored is always the one the reason box holds now.
  edoc.setarFormaEmissaoNFe(id_nota, codigo, motivoContingencia());
}

void TF_eDoc::gravarFormaEmissaoNFe(TNFe& nfe) {
  const TFormaEmissao forma = formaEmissaoNFe();
  nfe.descricaoFormaEmissao = forma.descricao;
  setarFormaEmissaoNFe(nfe.id_nota, forma.codigo, motivoContingencia());
}

}  // namespace korva::edoc
