// The MDF-e page attached to every manager created: the page flows the manager's buttons reach
// through its dispatch facades, the selection buttons on the page, the trip list's links to its
// manifests, the manager's entry methods of the page and the link test of the cancellations.
#include <algorithm>

#include "edoc/manager/edoc_form.h"
#include "edoc/mdfe/gerenciador_mdfe.h"

namespace korva::edoc {

namespace {

// The MDF-e page takes the selection buttons when no page before it in the manager's order
// (purchase order, load list, trip, CT-e) is visible.
bool SelecaoNaPaginaMDFe(TF_eDoc& form) {
  return form.TabSheetMDFe->TabVisible && !form.TabSheetOrdemCompra->TabVisible && !form.TabSheetRomaneio->TabVisible &&
         !form.TabSheetViagem->TabVisible && !form.TabSheetCTe->TabVisible;
}

void AssumirBotao(TButton* botao, TF_eDoc& form, const std::function<void()>& naPagina) {
  auto anterior = botao->OnClick;
  botao->OnClick = [&form, anterior, naPagina](TObject* sender) {
    if (SelecaoNaPaginaMDFe(form)) return naPagina();
    if (anterior) anterior(sender);
  };
}

}  // namespace

namespace {

using Extensao = void (*)(TF_eDoc&);
using Vinculo = std::string (*)(TF_eDoc&, double);

void AnexoMDFe(TF_eDoc& gerenciador) { TGerenciadorMDFe::AnexarMDFe(gerenciador); }

// The situation of the manifest that lists a note, for the note's cancellation.
std::string SituacaoMDFeVinculado(TF_eDoc& gerenciador, double idNota) {
  TGerenciadorMDFe& mdfe = TGerenciadorMDFe::De(gerenciador);
  if (!mdfe.documentoVinculadoMDFe(0, idNota)) return "";
  return mdfe.Q_MDFeDocumentos.FieldByName("DESCRICAO_SITUACAO").AsString();
}

bool EhAnexoMDFe(const std::function<void(TF_eDoc&)>& extensao) {
  const Extensao* funcao = extensao.target<Extensao>();
  return funcao != nullptr && *funcao == &AnexoMDFe;
}

}  // namespace

void TGerenciadorMDFe::RegistraGerenciadorMDFe() {
  std::vector<std::function<void(TF_eDoc&)>>& extensoes = TF_eDoc::Extensoes();
  if (std::none_of(extensoes.begin(), extensoes.end(), EhAnexoMDFe)) extensoes.push_back(Extensao{&AnexoMDFe});
  TF_eDoc::Servicos().situacaoMDFeVinculado = Vinculo{&SituacaoMDFeVinculado};
}

void TGerenciadorMDFe::RetiraGerenciadorMDFe() {
  std::vector<std::function<void(TF_eDoc&)>>& extensoes = TF_eDoc::Extensoes();
  extensoes.erase(std::remove_if(extensoes.begin(), extensoes.end(), EhAnexoMDFe), extensoes.end());
  auto& vinculado = TF_eDoc::Servicos().situacaoMDFeVinculado;
  const Vinculo* funcao = vinculado.target<Vinculo>();
  if (funcao != nullptr && *funcao == &SituacaoMDFeVinculado) vinculado = nullptr;
}

void TGerenciadorMDFe::AnexarMDFe(TF_eDoc& gerenciador) {
  TGerenciadorMDFe* mdfe = gerenciador.Add<TGerenciadorMDFe>("GerenciadorMDFe");
  TFluxosDocumento& f = gerenciador.fluxosMDFe;
  f.selecionar = [mdfe]() -> data::Query& { return mdfe->selecionarMDFe(); };
  f.enviar = [mdfe] { mdfe->enviarMDFe(mdfe->selecionarMDFe()); };
  f.resolver = [mdfe] { mdfe->gerenciaResolveMDFe(mdfe->selecionarMDFe()); };
  f.atualizarStatus = [mdfe] { mdfe->consultarStatusMDFe(); };
  f.alterarModo = [mdfe] { mdfe->alterarModoMDFe(mdfe->formaEmissaoMDFe().descricao); };
  f.verificaSelecaoCancelamento = [mdfe] { mdfe->verificaSelecaoCancelamentoMDFe(mdfe->selecionarMDFe()); };
  f.gerenciaCancelamento = [mdfe] { mdfe->gerenciaCancelamentoMDFe(mdfe->selecionarMDFe()); };
  f.remarcarSelecao = [mdfe] { mdfe->reselecionarMDFe(mdfe->Q_MDFeSelecionado); };
  f.verificaSelecaoExportaXml = [mdfe] { mdfe->verificaSelecaoExportaXMLMDFe(mdfe->selecionarMDFe()); };
  f.exportarXml = [mdfe](data::Query& selecao, const std::string& pasta) {
    mdfe->exportarXMLMDFe(selecao.FieldByName("CHAVE_ACESSO").AsString(), pasta);
  };
  f.verificaSelecaoReenviarEmail = [mdfe] { mdfe->verificaSelecaoReenviarEmailMDFe(mdfe->selecionarMDFe()); };
  f.gerenciaReenvioEmails = [mdfe] { mdfe->gerenciaReenvioEmailsMDFe(mdfe->selecionarMDFe()); };
  f.paginaAtivada = [mdfe] { mdfe->paginaMDFeAtivada(); };
  f.encerrar = [mdfe] { mdfe->encerrarFacade(); };
  f.visualizar = [mdfe] { mdfe->previewMDFe(); };

  AssumirBotao(gerenciador.b_SelecionarTodos, gerenciador, [mdfe] { mdfe->marcarMDFe(1); });
  AssumirBotao(gerenciador.b_DesmarcarTodos, gerenciador, [mdfe] { mdfe->marcarMDFe(0); });
  AssumirBotao(gerenciador.b_InverterSelecao, gerenciador, [mdfe] { mdfe->inverterSelecaoMDFe(); });

  // The trip list offers the manifests of each trip the user moves to.
  auto aposRolar = gerenciador.Q_Viagem.AfterScroll;
  gerenciador.Q_Viagem.AfterScroll = [mdfe, aposRolar](data::DataSet& dataSet) {
    if (aposRolar) aposRolar(dataSet);
    mdfe->Q_ViagemAfterScroll(dataSet);
  };
  auto aposAbrir = gerenciador.Q_Viagem.AfterOpen;
  gerenciador.Q_Viagem.AfterOpen = [mdfe, aposAbrir](data::DataSet& dataSet) {
    if (aposAbrir) aposAbrir(dataSet);
    mdfe->Q_ViagemAfterOpen(dataSet);
  };
}

void TF_eDoc::gerenciarMDFe() { TGerenciadorMDFe::De(*this).gerenciarMDFe(); }

void TF_eDoc::verificaMDFeViagem(int sequencial_romaneio, int id_cte_viagem) {
  TGerenciadorMDFe::De(*this).verificaMDFeViagem(sequencial_romaneio, id_cte_viagem);
}

void TF_eDoc::habilitaEdocViagem(int sequencial_romaneio, int id_cte_viagem) {
  TGerenciadorMDFe::De(*this).habilitaEdocViagem(sequencial_romaneio, id_cte_viagem);
}

void TF_eDoc::enviarMonitoramentoViagem() { TGerenciadorMDFe::De(*this).enviarMonitoramentoViagem(); }

}  // namespace korva::edoc
