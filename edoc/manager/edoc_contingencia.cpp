// The manager's contingency control: the status button's pause after a status query, the EPEC
// control timer and the red banner that counts the NF-e issued in EPEC contingency still
// waiting for authorisation, whose button opens the list of those notes.
#include "edoc/dialogs/f_edoc_contingencia_epec.h"
#include "edoc/manager/edoc_form.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva::edoc {

namespace {

constexpr const char* kTextoDocumentosPendentes = "Documentos em Contingência não Autorizados: %s (Transmitir)";
constexpr int kMinuto = 60000;

std::string TextoDocumentosPendentes(int quantidade) {
  return StringReplace(kTextoDocumentosPendentes, "%s", IntToStr(quantidade));
}

}  // namespace

void TF_eDoc::construirControleContingencia() {
  TimerAtualizaStatus = Add<TTimer>("TimerAtualizaStatus");
  TimerAtualizaStatus->Interval = 180000;
  TimerAtualizaStatus->Enabled = true;
  TimerAtualizaStatus->OnTimer = [this](TObject* sender) { TimerAtualizaStatusTimer(sender); };
  TimerStandBy = Add<TTimer>("TimerStandBy");
  TimerStandBy->Interval = kMinuto;
  TimerStandBy->Enabled = false;
  TimerStandBy->OnTimer = [this](TObject* sender) { TimerStandByTimer(sender); };

  pnlAlerta->Height = 28;
  pnlAlerta->Visible = false;
  btnContingencia = Add<TSpeedButton>("btnContingencia", pnlAlerta);
  btnContingencia->Flat = true;
  btnContingencia->Hint = "Visualizar e Transmitir Documentos EPEC não Autorizados";
  btnContingencia->ShowHint = true;
  btnContingencia->OnClick = [this](TObject* sender) { btnContingenciaClick(sender); };
  pnlDocumentosPendentes = Add<TPanel>("pnlDocumentosPendentes", pnlAlerta);
  pnlDocumentosPendentes->Color = clRed;
  lblTextoDocumentosPendentes = Add<TLabel>("lblTextoDocumentosPendentes", pnlDocumentosPendentes);
  lblTextoDocumentosPendentes->Caption = kTextoDocumentosPendentes;
  lblTextoDocumentosPendentes->Alignment = taCenter;
  lblTextoDocumentosPendentes->Font.Color = clWhite;
  lblTextoDocumentosPendentes->Font.Style = TFontStyles{fsBold};
}

void TF_eDoc::TimerAtualizaStatusTimer(TObject* /*Sender*/) {
  btnAtualizaStatus->Enabled = true;
  TimerAtualizaStatus->Enabled = false;
}

void TF_eDoc::abrirParametrosContingencia() {
  if (!Q_Parametros.Active()) edoc.AbrirParametros(empresaAtiva());
}

void TF_eDoc::HabilitarControleContingenciaEPEC(bool Habilitar) {
  abrirParametrosContingencia();
  if (Q_Parametros.IsEmpty() || Q_Parametros.FieldByName("ATIVA_CONTROLE_EPEC").AsInteger() != 1) {
    TimerStandBy->Enabled = false;
    return;
  }
  const int intervalo = Q_Parametros.FieldByName("CONTROLE_EPEC_INTERVALO").AsInteger();
  if (intervalo == 0) {
    TimerStandBy->Enabled = false;
    MessageDlg("Intervalo para o Controle de Contingência EPEC não configurado nos Parametros da NFe. Por favor "
               "Verique!",
               mtWarning, {mbOK});
    Abort();
  }
  TimerStandBy->Interval = intervalo * kMinuto;
  TimerStandBy->Enabled = Habilitar;
}

void TF_eDoc::TimerStandByTimer(TObject* /*Sender*/) { TrataIndicadoresContingencia(formaEmissaoNFe()); }

void TF_eDoc::TrataIndicadoresContingencia(const TFormaEmissao& modo) {
  abrirParametrosContingencia();
  if (modo.codigo != 1 || Q_Parametros.IsEmpty() || Q_Parametros.FieldByName("ATIVA_CONTROLE_EPEC").AsInteger() != 1)
    return;
  auto mostrar = [this](int quantidade) {
    lblTextoDocumentosPendentes->Caption = TextoDocumentosPendentes(quantidade);
    pnlAlerta->Visible = quantidade > 0;
    pnlAlerta->Enabled = pnlAlerta->Visible;
  };
  try {
    data::Query pendentes;
    pendentes.SQL.SetText(
        "SELECT COUNT(*) quantidade FROM korva_nfe.nota_fiscal n\n"
        " WHERE n.codigo_empresa = :codigo_empresa\n"
        "   AND n.chave_acesso IS NOT NULL\n"
        "   AND SUBSTR(n.chave_acesso, 21, 2) = '55'\n"
        "   AND n.situacao = 'P'\n"
        "   AND n.forma_emissao = '4'");
    pendentes.ParamByName("codigo_empresa").SetValue(Q_Parametros.FieldByName("CODIGO_EMPRESA").Value());
    pendentes.Open();
    mostrar(pendentes.FieldByName("QUANTIDADE").AsInteger());
  } catch (...) {
    mostrar(0);
    throw;
  }
}

void TF_eDoc::btnContingenciaClick(TObject* /*Sender*/) {
  if (UpperCase(formaEmissaoNFe().descricao) != "NORMAL") {
    MessageDlg("A forma de emissão deve estar no Modo Normal para realizar as transmissões. Por Favor Verifique",
               mtWarning, {mbOK});
    return;
  }
  Owned<TF_eDocContingenciaEPEC> lista(CreateOwned<TF_eDocContingenciaEPEC>(*this));
  lista->ShowModal();
}

}  // namespace korva::edoc
