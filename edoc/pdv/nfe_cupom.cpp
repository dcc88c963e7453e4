// A coupon sent as an NF-e issued from the coupon: the NFC-e send with the NF-e's paths, batch
// numbers and texts.
#include "edoc/manager/edoc_form.h"
#include "edoc/pdv/nfce_retorno.h"
#include "edoc/pdv/operacoes_pdv.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/net/url_encoder.h"

namespace korva::edoc {

namespace {

const std::string kTracos(40, '-');

}  // namespace

void TOperacoesPDV::enviarNFeCupom(TRichEdit* mmFita, const TFormaEmissao& modo, TRetornoManager& retorno,
                                   TTipoEnvioNFCe TipoEnvio, double id) {
  TEDocClient& edoc = gerenciador_.edoc;
  gerenciador_.limparLog();
  try {
    if (numeracaoAutomatica("NFE"))
      throw Exception(
          "Atenção! Operação não permitida!\r    O ducumento NF-e está com numeração\r      automática ativa no "
          "ManagerEdoc.");
    StringList envio;
    envio.Add("Formato=tx2");
    envio.Add("NumLote=" + FormatFloat("0", GerarNFCeNumeroLote(TTipoEnvioNFCe::TeNFE)));
    linha("", mmFita, id, clBlack);
    linha(kTracos, mmFita, id, clBlack);
    linha("Início do Envio da NFe a SEFAZ", mmFita, id, clBlack);
    linha(" ", mmFita, id, clBlack);

    setarSituacaoNFCeProcessamento(id);
    TNFCe cupom;
    cupom.id_NFCe = id;
    cupom.TipoEnvio = TipoEnvio;
    montarTX2NFCe(cupom, mmFita);
    for (int i = 0; i < cupom.NFCe.Count(); ++i) envio.Add(cupom.NFCe[i]);
    cupom.NFCe = envio;
    gravarTX2NFCe(cupom);

    reabrirCupom(id);
    const std::string chave = Q_NFCe.IsEmpty() ? std::string() : Q_NFCe.FieldByName("chave_acesso").AsString();
    linha("   Enviando arquivo...", mmFita, id, clBlack);
    linha("   Aguardando retorno da SEFAZ...", mmFita, id, clBlack);
    const std::string retornoEnvio =
        edoc.Post(edoc.ServerURL() + "/ManagerAPIWeb/nfe/envia", {{"arquivo", envio.Text(), true}});
    // The consult asks for the same fields as the NFC-e's, the status code among them: the answer
    // is read by position.
    const std::string consulta = edoc.Get(edoc.ServerURL() + "/ManagerAPIWeb/nfe/consulta?&Campos=" +
                                          kCamposConsultaNFCe + "&Visao=TspdNFe&Filtro=chave=" + net::UrlEncode(chave) +
                                          "&Ordem=handle%20desc");
    linha("   Processando retorno da SEFAZ...", mmFita, id, clBlack);
    tratarRetornoContingenciaNFCe(chave, consulta, retorno, modo.descricao, TipoEnvio, id);
    GravarXMLRetornoSefaz(retorno.xmlDestinatario, consulta, id);
    aplicarRetornoNFCe(retorno, mmFita, TipoEnvio);
    if (Trim(retorno.eMailEnviado) == "Sim")
      linha("   E-mail enviado para: " + retorno.destinatariosEmail, mmFita, id, clBlack);

    if (retorno.situacao != "A")
      edoc.validaException(retornoEnvio);
    else
      TEDocClient::validaExceptionSemRetornarExcecao(retornoEnvio);

    const bool contingenciaAceita = modo.codigo != 1 && (retorno.situacao == "R" || retorno.situacao == "ENVIADA" ||
                                                         retorno.situacao == "REGISTRADA");
    if (retorno.situacao == "A") {
      linha("   Autorizado o uso da NFe", mmFita, id, clGreen);
      ImprimirNFe_NFCeManagerEdoc(FormatFloat("0", id), retorno.chaveAcesso, TipoEnvio, "I");
    } else if (contingenciaAceita) {
      linha("   " + retorno.descricaoRetorno, mmFita, id, clGreen);
      ImprimirNFe_NFCeManagerEdoc(FormatFloat("0", id), chave, TipoEnvio, "I");
    } else {
      linha("   " + retorno.descricaoRetorno, mmFita, id, clRed);
    }
  } catch (const EAbort&) {
    linha("   Operação abortada", mmFita, id, clRed);
    retorno.descricaoRetorno = "Operação abortada";
  } catch (const std::exception& erro) {
    linha(std::string("   ") + erro.what(), mmFita, id, clRed);
    retorno.descricaoRetorno = erro.what();
  }
  linha(" ", mmFita, id, clBlack);
  linha("Término do Envio da NFe a SEFAZ", mmFita, id, clBlack);
  linha(kTracos, mmFita, id, clBlack);
}

}  // namespace korva::edoc
