// A coupon's document printed or reprinted as the point of sale prints (through the service on
// its printer, through the print manager, or the PDF printed here), its PDF shown, its e-mail
// asked of the service and its authorised XML recovered.

#include "edoc/manager/edoc_form.h"
#include "edoc/pdv/nfce_retorno.h"
#include "edoc/pdv/operacoes_pdv.h"
#include "edoc/service/chave_segura.h"
#include "platform/base/exceptions.h"
#include "platform/base/file_writes.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/net/url_encoder.h"
#include "platform/os/folders.h"
#include "platform/os/shell.h"
#include "platform/ui/dialogs.h"

namespace korva::edoc {

namespace {

const std::string kTracos(40, '-');

}  // namespace

std::string TOperacoesPDV::baixarPdfNFCe(const std::string& endereco, const std::string& chave) {
  TEDocClient& edoc = gerenciador_.edoc;
  const std::string retorno = Trim(edoc.Get(endereco));
  edoc.validaException(retorno);
  const std::string arquivo = os::SafeJoin(GetNomeDiretorioTemp(), ChaveSegura(chave) + ".pdf");
  edoc.Download(retorno, arquivo);
  return arquivo;
}

std::string TOperacoesPDV::ImprimirNFe_NFCeManagerEdoc(const std::string& /*ID_CUPOM*/, const std::string& chave_acesso,
                                                       TTipoEnvioNFCe TipoEnvio, const std::string& TipoImpressao) {
  if (Trim(chave_acesso).empty()) return "";
  try {
    TEDocClient& edoc = gerenciador_.edoc;
    const std::string chave = ChaveSegura(chave_acesso);
    const std::string base = edoc.ServerURL() + "/ManagerAPIWeb/";
    if (TipoEnvio != TTipoEnvioNFCe::teNFCE) {
      os::Shell().Open(baixarPdfNFCe(base + "nfe/imprime?chavenota=" + chave + "&url=1&ModoImpressao=PDF", chave));
      return "";
    }
    const std::string forma = parametro("forma_impressao");
    const bool reimpressao = TipoImpressao == "R";
    if (forma == "E" && reimpressao) {
      const std::string impressora = parametro("nfce_impressora");
      return edoc.Get(base + "nfce/imprime?ChaveNota=" + chave + "&Url=0" + "&ModoImpressao=impressora" +
                      (impressora.empty() ? std::string() : "&Impressora=" + net::UrlEncode(impressora)) +
                      "&quantidade=1&TextoLivre=SEGUNDA%20VIA");
    }
    if (forma == "L") {
      os::Shell().Print(baixarPdfNFCe(base + "nfce/imprime?chavenota=" + chave +
                                          (reimpressao ? "&url=1&TextoLivre=SEGUNDA%20VIA" : "&url=1"),
                                      chave));
      return "";
    }
    if (forma == "P" && reimpressao)
      return edoc.Post(base + "printmanager", {{"chave", chave, true},
                                               {"Visao", "TspdNFCe", true},
                                               {"sincronizadopm", "0", true},
                                               {"cnpj", parametro("cnpj"), true},
                                               {"grupo", parametro("edoc_grupo"), true}});
    // The service ("E") or the print manager ("P") prints the first copy by itself.
    return "";
  } catch (const std::exception& erro) {
    throw Exception(erro.what());
  }
}

void TOperacoesPDV::ImprimirNFCe(const std::string& chave_acesso, TRichEdit* /*mmFita*/) {
  ImprimirNFe_NFCeManagerEdoc("", chave_acesso, TTipoEnvioNFCe::teNFCE, "R");
}

void TOperacoesPDV::PreviewNFCe(const std::string& chave_acesso, TRichEdit* mmFita) {
  RegistrarLogNFCe(kTracos, mmFita, 0);
  RegistrarLogNFCe("  Gerando PDF...", mmFita, 0);
  if (!Trim(chave_acesso).empty()) {
    try {
      // The PDF of the NF-e print path, opened once.
      const std::string chave = ChaveSegura(chave_acesso);
      os::Shell().Open(baixarPdfNFCe(
          gerenciador_.edoc.ServerURL() + "/ManagerAPIWeb/nfe/imprime?chavenota=" + chave + "&url=1&ModoImpressao=PDF",
          chave));
    } catch (const std::exception& erro) {
      throw Exception(erro.what());
    }
  }
  RegistrarLogNFCe(kTracos, mmFita, 0);
}

void TOperacoesPDV::EnviarEmailNFCe(double /*idCupom*/, const std::string& Emails, const std::string& Chave_Acesso,
                                    TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio) {
  if (Emails.empty()) return;
  TEDocClient& edoc = gerenciador_.edoc;
  RegistrarLogNFCe(kTracos, mmFita, 0);
  RegistrarLogNFCe("Enviando e-mail...", mmFita, 0);
  const std::string linhas = "EmailDestinatario=" + Emails + "\r\nChaveNota=" + Chave_Acesso;
  const std::string resposta =
      edoc.PostTexto(edoc.ServerURL() + "/ManagerAPIWeb/" + (TipoEnvio == TTipoEnvioNFCe::teNFCE ? "nfce" : "nfe") +
                         "/email",
                     net::UrlEncode(linhas));
  std::optional<std::string> falha;
  try {
    edoc.validaException(resposta);
  } catch (const std::exception& erro) {
    falha = erro.what();
  }
  RegistrarLogNFCe("   " + resposta, mmFita, 0);
  RegistrarLogNFCe("   E-mail enviado para: " + Emails, mmFita, 0);
  RegistrarLogNFCe(kTracos, mmFita, 0);
  if (falha) throw Exception(*falha);
}

std::string TOperacoesPDV::buscarXMLNFCe(const std::string& chave, TTipoEnvioNFCe tipoEnvio) {
  TEDocClient& edoc = gerenciador_.edoc;
  const bool nfe = tipoEnvio == TTipoEnvioNFCe::TeNFE;
  const std::string resposta =
      edoc.Get(edoc.ServerURL() + "/ManagerAPIWeb/" + (nfe ? "nfe" : "nfce") + "/consulta?&Campos=xmldestinatario&Visao=" +
               (nfe ? "TspdNFe" : "TspdNFCe") + "&Filtro=chave=" + net::UrlEncode(chave) +
               "+and+situacao=AUTORIZADA&Limite=100&Inicio=0&Ordem=handle%20desc");
  edoc.validaException(resposta);
  return removerCDATA(resposta);
}

void TOperacoesPDV::RecuperarXMLNFCe(const std::string& chave_acesso, TRichEdit* mmFita, double id_Cupom,
                                     TTipoEnvioNFCe TipoEnvio) {
  if (Trim(chave_acesso).empty()) return;
  RegistrarLogNFCe(kTracos, mmFita, 0);
  RegistrarLogNFCe("Recuperando o xml...", mmFita, 0);
  std::string xml;
  try {
    xml = buscarXMLNFCe(chave_acesso, TipoEnvio);
  } catch (const std::exception&) {
    RegistrarLogNFCe(kTracos, mmFita, 0);
    throw;
  }
  if (!Trim(xml).empty()) {
    const std::string arquivo = os::SafeJoin(GetNomeDiretorioTemp(), ChaveSegura(chave_acesso) + ".xml");
    WriteWholeFile(arquivo, xml, "Não foi possível gravar o xml do cupom em " + arquivo + ".");
    RegistrarLogNFCe("   Arquivo xml gerado em: " + arquivo, mmFita, 0);
    if (MessageDlg("Deseja visualizar o arquivo XML referente ao cupom nº " + FormatFloat("0", id_Cupom) + "?",
                   mtConfirmation, mbYesNo) == mrYes)
      os::Shell().Open(arquivo);
  } else {
    RegistrarLogNFCe("  Não foi possível recuperar o xml.", mmFita, 0);
  }
  RegistrarLogNFCe(kTracos, mmFita, 0);
}

}  // namespace korva::edoc
