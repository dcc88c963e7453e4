// The document service's settings the manager asks for besides the documents: the expiry of the
// certificate that signs them (asked as each page opens), whether the service numbers documents
// by itself, and the CT-e operating mode.
#include "edoc/manager/edoc_form.h"
#include "frame/falha_servico.h"
#include "platform/base/string_list.h"
#include "platform/base/text.h"
#include "platform/net/url_encoder.h"
#include "platform/ui/dialogs.h"

namespace korva::edoc {

void TF_eDoc::construirVerificaCertificado() {
  lblInfoCertificado = Add<TLabel>("lblInfoCertificado", pnlVerificaCertificado);
  lblInfoCertificado->Alignment = taCenter;
  Add<TLabel>("LblCaptionDataCertificado", pnlVerificaCertificado)->Caption = "Data Certificado";
  lblInfoDataCertificado = Add<TLabel>("lblInfoDataCertificado", pnlVerificaCertificado);
}

void TF_eDoc::VerificaVencimentoCertificado(const std::string& tipo) {
  lblInfoCertificado->Caption = "";
  try {
    if (!Q_Parametros.Active() || Q_Parametros.IsEmpty())
      throw Exception("Parâmetros do eDoc não configurados para a empresa.");
    // The group and the city are text of the settings: encoded, so that a blank or an "&" in
    // them cannot break the request.
    const std::string grupo = net::UrlEncode(Q_Parametros.FieldByName("EDOC_GRUPO").AsString());
    const std::string cnpj = net::UrlEncode(Q_Parametros.FieldByName("CNPJ").AsString());
    std::string consulta = "/modo?GETVENCIMENTOCERTIFICADO&Grupo=" + grupo + "&CNPJ=" + cnpj;
    if (tipo == "nfse")
      consulta = "/modo?GETVENCIMENTOCERTIFICADO&nomecidade=" +
                 net::UrlEncode(Q_Parametros.FieldByName("CIDADE").AsString()) + "&Grupo=" + grupo + "&CNPJ=" + cnpj;
    const std::string retorno = Trim(edoc.Get(edoc.ServerURL() + "/ManagerAPIWeb/" + tipo + consulta));
    edoc.validaException(retorno);
    if (retorno.empty()) {
      lblInfoCertificado->Caption = "Data de Validade do Certificado não encontrada!";
      return;
    }
    lblInfoDataCertificado->Caption = retorno;
    data::Query dias;
    dias.SQL.SetText(
        "SELECT TRUNC(TO_DATE(:vencimento, 'DD/MM/YYYY HH24:MI:SS')) - TRUNC(SYSDATE) dias FROM dual");
    dias.ParamByName("vencimento").SetAsString(retorno);
    dias.Open();
    const int restantes = dias.IsEmpty() || dias.Fields(0).IsNull() ? 0 : dias.Fields(0).AsInteger();
    const Variant aviso = Q_Parametros.FieldByName("QTD_DIAS_NOTIFICACAO").Value();
    const int limite = aviso.IsNullOrEmpty() ? 50 : aviso.AsInteger();
    if (restantes > 0 && restantes < limite) {
      lblInfoCertificado->Caption = "Faltam " + std::to_string(restantes) + " Dia(s) para vencer o Certificado Digital!";
      lblInfoDataCertificado->Font.Color = clRed;
    } else if (restantes == 0) {
      lblInfoCertificado->Caption = "O Certificado Digital Vence Hoje!";
      lblInfoDataCertificado->Font.Color = clRed;
    } else if (restantes < 0) {
      lblInfoCertificado->Caption = "O Certificado Digital expirou!";
      lblInfoDataCertificado->Font.Color = clRed;
    }
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& erro) {
    if (ServicoNaoRespondeu(erro)) {
      // The service did not answer: that is what the clerk must see first, not the certificate.
      FSemControle = true;
      mostrarFalhaComunicacao(true, kFalhaComunicacaoManager);
      return;
    }
    MessageDlg(std::string("Não foi possível localizar o certificado digital. Favor verifique o cadastro no Manager "
                           "eDoc!\r\n") +
                   erro.what(),
               mtError, {mbOK});
  }
}

void TF_eDoc::consultarNumeracaoAutomatica(const std::string& tipo, std::string& valor) {
  valor = edoc.consultarNumeracaoAutomatica(tipo);
}

void TF_eDoc::retornaModoCTe(std::string& modo) {
  const std::string retorno = edoc.Get(edoc.ServerURL() + "/ManagerAPIWeb/cte/modo?getconfig");
  edoc.validaException(retorno);
  const std::string maiusculo = UpperCase(retorno);
  if (maiusculo.find("MODOOPERACAO=FSDA") == std::string::npos) {
    modo = "NORMAL";
    return;
  }
  modo = "CONTINGENCIA";
  const size_t ambiente = maiusculo.find("AMBIENTE=");
  const size_t letra = ambiente == std::string::npos ? std::string::npos : ambiente + 9;
  lblAmbiente->Caption = letra < retorno.size() && retorno[letra] == '2' ? "Homologação" : "Produção";
  if (comboModo->Items.Count() > 1) comboModo->SetItemIndex(1);
  GroupBoxMotivoContingencia->Visible = true;
}

}  // namespace korva::edoc
