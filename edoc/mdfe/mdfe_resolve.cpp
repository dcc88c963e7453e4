// Settling manifests left in processing: each is consulted at the service and resolved there while
// the service still holds it, then the service's answer is applied; the consult of one manifest
// by key and the discard of a manifest the service holds.
#include "edoc/lifecycle/nfe_requisicoes.h"
#include "edoc/manager/edoc_form.h"
#include "edoc/mdfe/gerenciador_mdfe.h"
#include "edoc/mdfe/mdfe_requisicoes.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva::edoc {

namespace {

// The situations in which the service still holds the manifest to resolve.
bool ResolvivelNoServico(const std::string& situacao) {
  return situacao == "P" || situacao.empty() || situacao == "REGISTRADA" || situacao == "ENVIADA" ||
         situacao == "REJEITADA";
}

}  // namespace

void TGerenciadorMDFe::gerenciaResolveMDFe(data::Query& selecionados) {
  form.limparLog();
  if (formaEmissaoMDFe().codigo != 1) {
    MessageDlg("Atenção! Somente é possível utilizar o Resolve no modo Normal!", mtWarning, {mbOK});
    return;
  }
  reselecionandoAoFalhar(selecionados, [&] {
    if (!verificaSelecaoMDFe("R")) return;
    if (!selecionados.IsEmpty()) consultarStatusMDFe();
    for (selecionados.First(); !selecionados.Eof(); selecionados.Next()) {
      resolverMDFe(selecionados.FieldByName("ID_MDFE").AsInteger(), selecionados.FieldByName("CHAVE_ACESSO").AsString());
      form.exibirLog("", clBlack);
    }
    reselecionarMDFe(selecionados);
  });
}

void TGerenciadorMDFe::resolverMDFe(int id, const std::string& chave) {
  try {
    form.exibirLog("Consultando MDFe ...", clBlack);
    TRetornoManager retorno = consultarMDFe(chave, id);
    if (ResolvivelNoServico(retorno.situacao)) {
      form.exibirLog("Setando parâmetros ...", clBlack);
      form.exibirLog("Resolvendo MDFe...", clBlack);
      std::string resposta;
      try {
        resposta = resolverChaveMDFe(form.edoc, chave);
        form.edoc.validaException(resposta);
      } catch (const EAbort&) {
        throw;
      } catch (const Exception& erro) {
        // The service could not settle it: the manifest goes back to typing and leaves the
        // service, unless the service no longer knows it.
        const std::string texto = erro.what();
        setarSituacaoMDFeDigitacao(id);
        if (texto.find("EspdManCTeHandleNotFoundException") == std::string::npos) descartarMDFe(chave);
        form.exibirLog(texto, clRed);
        return;
      }
      TratarRetornoManager(id, chave, retorno, true, "", resposta, contextoRetornoMDFe());
    } else if (retorno.descricaoRetorno.empty()) {
      retorno.descricaoRetorno = "MDFe Resolvido, faça as correções e transmita novamente";
    }
    form.exibirLog("Processando retorno...", clBlack);
    aplicarRetornoMDFe(retorno, true);
    exibirRetornoMDFe(retorno);
  } catch (const EAbort&) {
    throw;
  } catch (const Exception& erro) {
    form.exibirLog(erro.what(), clRed);
  }
}

void TGerenciadorMDFe::descartarMDFe(const std::string& chave) {
  try {
    form.edoc.validaException(descartarChaveMDFe(form.edoc, chave));
  } catch (const Exception& erro) {
    throw Exception(std::string("Problemas ao descartar MDFe do Manager e-Doc!") + erro.what());
  }
}

TRetornoManager TGerenciadorMDFe::consultarMDFe(const std::string& chave, int id) {
  form.ConfigurarParametrosEDoc(Variant::Null());
  const std::string resposta = consultarChaveMDFe(form.edoc, chave);
  const std::vector<std::string> linhas = linhasRetorno(resposta);
  TRetornoManager retorno;
  LerRetornoManager(linhas.empty() ? std::string() : linhas.front(), id, retorno, contextoRetornoMDFe());
  return retorno;
}

}  // namespace korva::edoc
