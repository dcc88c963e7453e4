// Resolving notes that stayed in processing, consulting one note by key and discarding a note
// from the service.
#include "edoc/lifecycle/nfe_requisicoes.h"
#include "edoc/lifecycle/nfe_situacao.h"
#include "edoc/manager/edoc_form.h"
#include "edoc/service/service_errors.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva::edoc {

namespace {

// Situations the service reports for a note it has not finished.
bool AindaEmProcessamento(const std::string& situacao) {
  return situacao == "P" || situacao.empty() || situacao == "REGISTRADA" || situacao == "ENVIADA" ||
         situacao == "RECEBIDA";
}

// The service's answer for a key it never received.
bool NotaDesconhecida(const std::string& texto) {
  return texto.find("EspdManNFeHandleNotFoundException") != std::string::npos;
}

}  // namespace

void TF_eDoc::consultarNFeManager(const std::string& chave, TRetornoManager& retorno, double id) {
  const std::string resposta = consultarChaveNFe(edoc, chave);
  // An error answer is no note's answer: it is raised, never read as fields.
  edoc.validaException(resposta);
  const std::vector<std::string> linhas = linhasRetorno(resposta);
  LerRetornoManager(linhas.empty() ? std::string() : linhas.front(), id, retorno, contextoRetorno());
}

void TF_eDoc::descartarNFeManager(const std::string& chave) {
  try {
    edoc.validaException(descartarChaveNFe(edoc, chave));
  } catch (const Exception& erro) {
    throw Exception(std::string("Problemas ao descartar NFe do Manager e-Doc!\r") + erro.what());
  }
}

void TF_eDoc::resolverNFeFacade(data::Query& selecao) {
  limparLog();
  const int codigo = formaEmissaoNFe().codigo;
  if (codigo != 1 && codigo != 3) {
    MessageDlg("Atenção! Somente é possível utilizar o Resolve no modo Normal!", mtWarning, {mbOK});
    return;
  }
  if (!verificaSelecaoEnvio("R")) return;
  try {
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
      const double id = selecao.FieldByName("ID_NOTA_FISCAL").AsFloat();
      const std::string chave = selecao.FieldByName("CHAVE_ACESSO").AsString();
      if (!chave.empty()) {
        TRetornoManager retorno;
        resolverNFe(id, chave, retorno);
      } else {
        exibirLog("Resolvendo NFe...", clBlack);
        setarSituacaoNFeDigitacao(id);
        exibirLog("NFe Resolvida!!", clBlack);
      }
      exibirLog("", clBlack);
    }
    remarcarSelecaoNFe(selecao);
    // The steps of the notes that left processing: the supplier's invoicing and boletos, the card
    // capture, and the supplier's cancellation of the notes now cancelled.
    enviarFaturamentoSupplierPay();
    solicitarBoletosSupplierPay();
    capturarVendasCartao();
    for (selecao.First(); !selecao.Eof(); selecao.Next())
      cancelarFaturamentoSupplierPay(selecao.FieldByName("ID_NOTA_FISCAL").AsFloat());
  } catch (const Exception& erro) {
    remarcarSelecaoNFe(selecao);
    exibirLog(erro.what(), clRed);
  }
}

void TF_eDoc::resolverNFe(double id, const std::string& chave, TRetornoManager& retorno) {
  try {
    exibirLog("Consultando NFe ...", clBlack);
    try {
      consultarNFeManager(chave, retorno, id);
    } catch (const EManagerEDoc& erro) {
      if (!NotaDesconhecida(erro.what())) throw;
      // The batch never reached the service (the send failed on the way): nothing was
      // authorised under the note's number, and it goes back to typing to be sent again.
      setarSituacaoNFeDigitacao(id);
      exibirLog("NFe " + chave + " não foi recebida pelo Manager e-Doc: voltou para Digitação e pode ser enviada "
                "novamente.",
                clBlack);
      return;
    }
    if (AindaEmProcessamento(retorno.situacao)) {
      exibirLog("Setando parâmetros ...", clBlack);
      exibirLog("Resolvendo NFe...", clBlack);
      std::string resposta;
      try {
        resposta = resolverChaveNFe(edoc, chave);
        edoc.validaException(resposta);
      } catch (const Exception& erro) {
        // A note the service does not know, or an expired certificate, is only put back to
        // typing; any other failure also takes it out of the service in the normal mode.
        const std::string texto = erro.what();
        if (!NotaDesconhecida(texto) &&
            UpperCase(texto).find("CERTIFICADO VENCIDO") == std::string::npos) {
          try {
            descartarNFeManager(chave);
            setarFormaEmissaoNFe(id, 1, motivoContingencia());
          } catch (const Exception& descarte) {
            exibirLog(descarte.what(), clRed);
          }
        }
        setarSituacaoNFeDigitacao(id);
        throw;
      }
      TratarRetorno(id, chave, retorno, true, "", resposta);
    }
    exibirLog("Processando retorno...", clBlack);
    AplicarRetornoNFe(retorno, true);
    exibirRetornoNFe(retorno, "NFe", [this](const std::string& texto, TColor cor) { exibirLog(texto, cor); });
  } catch (const Exception& erro) {
    exibirLog(erro.what(), clRed);
  }
}

}  // namespace korva::edoc
