// Recording a cancellation on a note (the manager's own, or one a service answer reports): the
// cancellation XML, the database cancellation and the note's cancelled situation.
#include "edoc/dialogs/f_edoc_cancelamento.h"
#include "edoc/lifecycle/nfe_requisicoes.h"
#include "edoc/lifecycle/nfe_situacao.h"
#include "edoc/manager/edoc_form.h"
#include "platform/base/text.h"

namespace korva::edoc {

namespace {

constexpr const char* kJustificativaPadrao = "Erro na Digitação da Nota Fiscal";
constexpr const char* kFimXmlCancelamento = "</procEventoNFe>";

// The cancellation XML of the key: the answer without its first nine characters (the CDATA
// opening), up to and including the closing tag. Any failure leaves it empty.
std::string buscarXMLCancelamentoNFe(TEDocClient& cliente, const std::string& chave) {
  try {
    const std::string resposta = xmlCancelamentoNFe(cliente, chave);
    cliente.validaException(resposta);
    std::string xml = resposta.size() > 9 ? resposta.substr(9) : std::string();
    const size_t fim = xml.find(kFimXmlCancelamento);
    if (fim != std::string::npos) xml.erase(fim + std::string(kFimXmlCancelamento).size());
    return xml;
  } catch (const Exception&) {
    return "";
  }
}

bool Informado(const Variant& valor) { return !valor.IsNullOrEmpty() && valor.AsDouble() >= 1; }

}  // namespace

void TF_eDoc::registrarCancelamentoNFe(double id, const Variant& dataCancelamento) {
  const TDadosCancelamentoNota nota = dadosCancelamentoNota(id);
  TCancelamentoBanco banco;
  banco.id = id;
  banco.reimprime = cancelamento.reimprime;
  banco.justificativa = cancelamento.justificativa;
  if (Trim(banco.justificativa).empty())
    banco.justificativa =
        nota.justificativa_cancelamento.IsNullOrEmpty() ? kJustificativaPadrao : nota.justificativa_cancelamento.AsString();
  banco.data_cancelamento = dataCancelamento;
  banco.motivo = cancelamento.motivo;
  // The reception and destination order typed per note in the dialog live in the note's row of
  // the selection.
  Variant recepcaoNota, pedidoNota;
  if (Q_NFeSelecionada.Active() && Q_NFeSelecionada.Locate("ID_NOTA_FISCAL", Variant(id))) {
    recepcaoNota = Q_NFeSelecionada.FieldByName("ID_RECEPCAO_PRODUTO").Value();
    pedidoNota = Q_NFeSelecionada.FieldByName("SEQUENCIAL_PEDIDO_DESTINO").Value();
  }
  const TF_eDocCancelamento* dialogo = F_eDocCancelamento;
  const bool porNota = dialogo != nullptr && dialogo->vVariosDocumentosComLeitor;
  const Variant recepcaoDialogo(cancelamento.id_recepcao_produto);
  const Variant pedidoDialogo(cancelamento.sequencial_pedido_destino);
  banco.id_recepcao_fisica = !Informado(recepcaoDialogo) && !Informado(recepcaoNota) ? Variant::Null()
                             : porNota                                               ? recepcaoNota
                                                                                     : recepcaoDialogo;
  banco.sequencia_pedido_destino = !Informado(pedidoDialogo) && !Informado(pedidoNota) ? Variant::Null()
                                   : porNota                                           ? pedidoNota
                                                                                       : pedidoDialogo;
  cancelarNFeBanco(banco);
}

void TF_eDoc::setarSituacaoNFeCancelada(const std::string& chave, const std::string& protocolo,
                                        const std::string& dataCancelamento, double id) {
  const TDadosCancelamentoNota nota = dadosCancelamentoNota(id);
  const std::string xml = buscarXMLCancelamentoNFe(edoc, chave);
  registrarCancelamentoNFe(id, nota.data_cancelamento_nfe);
  gravarCancelamentoNFe(id, xml, protocolo, dataCancelamento);
}

}  // namespace korva::edoc
