// Resolving CT-e that stayed in processing at the document service, discarding a CT-e there and
// the SEFAZ paralysis test of a resolve answer.
#include "edoc/cte/cte_requisicoes.h"
#include "edoc/cte/cte_situacao.h"
#include "edoc/cte/gerenciador_cte.h"
#include "edoc/manager/edoc_form.h"
#include "edoc/service/service_errors.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva::edoc {

namespace {

// Searched for inside error messages; finding it means the service does not have the CT-e, which
// changes how both the consult and the resolve failure are handled.
constexpr const char* kCTeDesconhecido = "EspdManCTeHandleNotFoundException";

// Situations the service reports for a CT-e it has not finished.
bool AindaEmProcessamento(const std::string& situacao) {
  // An empty situation and "REJEITADA" count as unfinished too, so a rejected CT-e is also sent to
  // resolve. The comparison is exact, upper case included.
  return situacao == "P" || situacao.empty() || situacao == "REGISTRADA" || situacao == "ENVIADA" ||
         situacao == "REJEITADA";
}

}  // namespace

bool TGerenciadorCTe::verificarParalisacaoSefaz(const std::string& retorno) {
  const std::string maiusculo = UpperCase(retorno);
  // The word is required before the codes are tried, because "108" or "109" may also occur among
  // the digits of a key or protocol. With both codes present, 108 wins.
  if (maiusculo.find("PARALISADO") == std::string::npos) return false;
  if (maiusculo.find("108") != std::string::npos) {
    form.exibirLog("SEFAZ: Serviço paralizado Momentaneamente", clRed);
    return true;
  }
  if (maiusculo.find("109") != std::string::npos) {
    form.exibirLog("SEFAZ: Serviço paralizado sem Previsão", clRed);
    return true;
  }
  return false;
}

void TGerenciadorCTe::descartarCTeManager(const std::string& chave) {
  try {
    // An error answer raises here and so meets the same handler as a failed request.
    form.edoc.validaException(descartarChaveCTe(form.edoc, chave));
  } catch (const Exception& erro) {
    // A CT-e the service no longer knows is as good as discarded.
    if (std::string(erro.what()).find("não foi encontrad") != std::string::npos) return;
    throw Exception(std::string("Problemas ao descartar CTe do Manager e-Doc!") + erro.what());
  }
}

void TGerenciadorCTe::gerenciaResolveCTe(data::Query& selecao) {
  form.limparLog();
  if (formaEmissaoCTe().codigo != 1) {
    MessageDlg("Atenção! Somente é possível utilizar o Resolve no modo Normal!", mtWarning, {mbOK});
    return;
  }
  operarSelecaoCTe(selecao, [&] {
    // This return leaves only the lambda; control goes back to operarSelecaoCTe.
    if (!verificaSelecaoEnvioCTe("R")) return;
    // A failed status query raises, which ends the operation before any CT-e of the selection is
    // touched.
    if (!selecao.IsEmpty()) consultarStatusCTe();
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
      // Declared inside the loop so that the situation and description of one CT-e cannot pass to
      // the next.
      TRetornoManager retorno;
      // Ordinary failures are logged inside resolverCTe and the loop goes on with the next row. An
      // abort passes through, skipping the remaining rows and the insurance step after the loop.
      resolverCTe(selecao.FieldByName("ID_CTE").AsFloat(), selecao.FieldByName("CHAVE_ACESSO").AsString(), retorno);
      form.exibirLog("", clBlack);
    }
    averbarSeguroCTe(selecao);
  });
}

void TGerenciadorCTe::resolverCTe(double id, const std::string& chave, TRetornoManager& retorno) {
  try {
    form.exibirLog("Consultando CTe ...", clBlack);
    try {
      consultarCTeManager(chave, retorno, id);
    } catch (const EManagerEDoc& erro) {
      // Other service errors go on to the outer handler, which logs them and leaves the CT-e's
      // situation as it is.
      if (std::string(erro.what()).find(kCTeDesconhecido) == std::string::npos) throw;
      // The batch never reached the service: nothing was authorised under the CT-e's number, and
      // it goes back to typing to be sent again.
      setarSituacaoCTeDigitacao(id);
      form.exibirLog("CTe " + chave + " não foi recebido pelo Manager e-Doc: voltou para Digitação e pode ser "
                     "enviado novamente.",
                     clBlack);
      return;
    }
    if (AindaEmProcessamento(retorno.situacao)) {
      form.exibirLog("Setando parâmetros ...", clBlack);
      form.exibirLog("Resolvendo CTe...", clBlack);
      std::string resposta;
      try {
        resposta = resolverChaveCTe(form.edoc, chave);
        // Tested before validaException, so that a paralysis leaves by EAbort: the handler below
        // rethrows it without discarding the CT-e or returning it to typing.
        if (verificarParalisacaoSefaz(resposta)) Abort();
        form.edoc.validaException(resposta);
      } catch (const EAbort&) {
        throw;
      } catch (const Exception& erro) {
        // The discard comes first: if it raises, the next line is not reached and the CT-e does
        // not return to typing while the service may still hold it. A CT-e unknown to the service
        // has nothing to discard.
        if (std::string(erro.what()).find(kCTeDesconhecido) == std::string::npos) descartarCTeManager(chave);
        setarSituacaoCTeDigitacao(id);
        throw;
      }
      tratarRetornoCTe(id, chave, retorno, true, "", resposta);
    } else if (retorno.descricaoRetorno.empty()) {
      // Reached only for a finished situation; a description that came with the consult is kept.
      retorno.descricaoRetorno = "CTe Resolvido, faça as correções e transmita novamente";
    }
    form.exibirLog("Processando retorno...", clBlack);
    aplicarRetornoCTe(retorno, true);
    exibirRetornoCTe(retorno);
  } catch (const EAbort&) {
    // Without this handler the next one would log the abort as an error and the caller's loop
    // would carry on.
    throw;
  } catch (const Exception& erro) {
    form.exibirLog(erro.what(), clRed);
  }
}

}  // namespace korva::edoc
