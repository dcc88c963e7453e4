// The CT-e pages attached to every manager created: the page flows the manager's buttons reach
// through its dispatch facades, the trip page's activation, the documents button of the CT-e
// context, and the load list's link to its trip CT-e.
#include <algorithm>

#include "edoc/cte/gerenciador_cte.h"
#include "edoc/documentos/f_edoc_impressao_documentos.h"
#include "edoc/manager/edoc_form.h"
#include "frame/korva_clausula_in.h"
#include "platform/base/text.h"

namespace korva::edoc {

namespace {

using Extensao = void (*)(TF_eDoc&);

bool EhAnexoCTe(const std::function<void(TF_eDoc&)>& extensao) {
  const Extensao* funcao = extensao.target<Extensao>();
  return funcao != nullptr && *funcao == &TGerenciadorCTe::AnexarCTe;
}

void ComprovantesCTe(TF_eDoc& gerenciador) { TGerenciadorCTe::De(gerenciador).btnComprovanteClick(nullptr); }

}  // namespace

void TGerenciadorCTe::RegistraGerenciadorCTe() {
  std::vector<std::function<void(TF_eDoc&)>>& extensoes = TF_eDoc::Extensoes();
  if (std::any_of(extensoes.begin(), extensoes.end(), EhAnexoCTe)) return;
  extensoes.push_back(Extensao{&TGerenciadorCTe::AnexarCTe});
  TF_eDoc::Servicos().comprovantes = Extensao{&ComprovantesCTe};
}

void TGerenciadorCTe::RetiraGerenciadorCTe() {
  std::vector<std::function<void(TF_eDoc&)>>& extensoes = TF_eDoc::Extensoes();
  extensoes.erase(std::remove_if(extensoes.begin(), extensoes.end(), EhAnexoCTe), extensoes.end());
  std::function<void(TF_eDoc&)>& comprovantes = TF_eDoc::Servicos().comprovantes;
  const Extensao* funcao = comprovantes.target<Extensao>();
  if (funcao != nullptr && *funcao == &ComprovantesCTe) comprovantes = nullptr;
}

void TGerenciadorCTe::AnexarCTe(TF_eDoc& gerenciador) {
  TGerenciadorCTe* cte = gerenciador.Add<TGerenciadorCTe>("GerenciadorCTe");
  TFluxosDocumento& f = gerenciador.fluxosCTe;
  f.selecionar = [cte]() -> data::Query& { return cte->selecionarCTe(); };
  f.enviar = [cte] { cte->gerenciaEnvioCTe(cte->selecionarCTe()); };
  f.resolver = [cte] { cte->gerenciaResolveCTe(cte->selecionarCTe()); };
  f.atualizarStatus = [cte] { cte->consultarStatusCTe(); };
  f.alterarModo = [cte] { cte->alterarModoCTe(cte->formaEmissaoCTe().descricao); };
  f.verificaSelecaoCancelamento = [cte] { cte->verificaSelecaoCancelamentoCTe(cte->selecionarCTe()); };
  f.gerenciaCancelamento = [cte] { cte->gerenciaCancelamentoCTe(cte->selecionarCTe()); };
  f.aposCancelamento = [cte] { cte->averbarSeguroCTe(cte->selecionarCTe()); };
  f.remarcarSelecao = [cte] { cte->remarcarSelecaoCTe(cte->Q_CTeSelecionado); };
  f.verificaSelecaoExportaXml = [cte] { cte->verificaSelecaoExportaXMLCTe(cte->selecionarCTe()); };
  f.exportarXml = [cte](data::Query& selecao, const std::string& pasta) {
    cte->exportarXMLCTe(selecao.FieldByName("CHAVE_ACESSO").AsString(), pasta);
  };
  f.verificaSelecaoReenviarEmail = [cte] { cte->verificaSelecaoReenviarEmailCTe(cte->selecionarCTe()); };
  f.gerenciaReenvioEmails = [cte] { cte->gerenciaReenvioEmailsCte(cte->selecionarCTe()); };
  f.paginaAtivada = [cte] { cte->paginaViagemAtivada(); };
  f.documentos = [cte] { cte->documentosCTe(); };
  f.imprimir = [cte] { cte->imprimeCTe(); };
  f.visualizar = [cte] { cte->previewCTe(); };
  // Each opening of the load lists looks for the trip CT-e of the first; a move to another load
  // list for its own.
  gerenciador.Q_Romaneio.AfterOpen = [cte](data::DataSet& dataSet) {
    if (dataSet.IsEmpty()) return;
    const int romaneio = dataSet.FieldByName("SEQUENCIAL_ROMANEIO").AsInteger();
    cte->form.v_sequencial_romaneio_selecionado = romaneio;
    cte->vincularViagemRomaneio(romaneio);
  };
  gerenciador.Q_Romaneio.AfterScroll = [cte](data::DataSet& dataSet) { cte->Q_RomaneioAfterScroll(dataSet); };
}

// The trip page became the active page: its list again for the load list on screen, its buttons,
// the service settings of the trip's issuer and the CT-e modes and status.
void TGerenciadorCTe::paginaViagemAtivada() {
  if (v_sequencial_romaneio_viagem != 0) habilitaEdoc_Nfe_Cte(v_sequencial_romaneio_viagem);
  if (!form.Q_Viagem.Active() || form.Q_Viagem.IsEmpty()) return;
  for (TControl* oculto : std::initializer_list<TControl*>{form.btnComprovante, form.btnTermoCompromisso,
                                                          form.btnEncerra, form.BtnCertificados})
    oculto->Visible = false;
  for (TControl* visivel :
       std::initializer_list<TControl*>{form.btnDocumentos, form.btnPreview, form.btnExporta, form.btnInutiliza})
    visivel->Visible = true;
  form.LblDanfeDacte->Caption = "DACTE";
  form.LblDanfeDacte->Left = 273;
  form.btnImprime->Left = 274;
  form.Q_Viagem.First();
  configurarServicoCTe(form.Q_Viagem.FieldByName("CNPJ").AsVariant());
  try {
    consultarStatusCTe();
  } catch (const Exception& erro) {
    form.exibirLog(erro.what(), clRed);
  }
}

// "Documentos" in the CT-e context: the companion documents of the selected CT-e, then the
// inbound invoices of their freight letters.
void TGerenciadorCTe::documentosCTe() {
  LimpaClausulaIn(kClausulaCTeDocumentos);
  try {
    data::Query& selecao = selecionarCTe();
    for (selecao.First(); !selecao.Eof(); selecao.Next())
      InsereClausulaIn(kClausulaCTeDocumentos, selecao.FieldByName("ID_CTE").AsVariant());
  } catch (const Exception&) {
    // The dialog lists what could be selected.
  }
  ImprimeDocumentosCTe(form);
  geraNotaEntradaCartaFrete();
}

}  // namespace korva::edoc
