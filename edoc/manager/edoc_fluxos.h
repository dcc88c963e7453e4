#pragma once
// The flows of the manager's CT-e (and trip), MDF-e and NFS-e pages, which the subsystems of
// those documents attach to the manager at library start-up (exports/…). The manager's buttons
// reach them through the dispatch facades, which test the page shown in the order MDF-e, CT-e,
// NFS-e, then NF-e. The facades, the printing and the voiding themselves are the manager's; a
// flow below is only the step of the document's own subsystem.
//
// While a flow is not attached its button stops with "<operação> de <documento> não
// disponível." (TF_eDoc::fluxo), never silently.
#include <functional>
#include <string>

#include "platform/base/variant.h"

namespace korva::data {
class Query;
}

namespace korva::edoc {

class TF_eDoc;

struct TFluxosDocumento {
  // The document's name in the messages ("CT-e", "MDF-e", "NFS-e").
  std::string documento;

  // The selection of the page (selecionarCTe, selecionarMDFe, selecionarNFSe): fills the page's
  // IN-lists with the ticked documents and returns its selection query reopened. The manager's
  // flows walk it: every kind with CHAVE_ACESSO and FORMA_EMISSAO; the MDF-e also SITUACAO_MDFE,
  // NUMERO_MDFE and ID_DOCUMENTO (printing, remarks); the NFS-e (Q_NFSeSelecionada) ID_NOTA_FISCAL,
  // NUMERO_DOCUMENTO, SERIE and SITUACAO, and the columns the NF-e cancellation and export read of
  // Q_NFeSelecionada; the CT-e ID_DOCUMENTO (remarks).
  std::function<data::Query&()> selecionar;

  // "Envia", "Resolve", "Atualiza" and the mode box's confirmed close-up.
  std::function<void()> enviar;
  std::function<void()> resolver;
  std::function<void()> atualizarStatus;
  std::function<void()> alterarModo;

  // "Cancela": the selection check (warns and aborts silently when it fails), then, after the
  // confirmation and with the cancellation dialog created (TF_eDocCancelamento, owner the
  // manager), the cancellation of the selected documents. `aposCancelamento` runs after the
  // dialog was released, also when the cancellation failed (CT-e: the insurance endorsement);
  // `remarcarSelecao` ticks the selection again after a failure.
  std::function<void()> verificaSelecaoCancelamento;
  std::function<void()> gerenciaCancelamento;
  std::function<void()> aposCancelamento;
  std::function<void()> remarcarSelecao;

  // "Exporta XML": the selection check, then the XML of one selected document saved into the
  // folder (the selection's current row).
  std::function<void()> verificaSelecaoExportaXml;
  std::function<void(data::Query& selecao, const std::string& pasta)> exportarXml;

  // "Reenvia Email": the selection check and the re-send of the selection's e-mails. The NFS-e
  // re-send asks no confirmation and has no check of its own.
  std::function<void()> verificaSelecaoReenviarEmail;
  std::function<void()> gerenciaReenvioEmails;

  // The page became the active one (PageControl1Change): the page's list reopened, its service
  // settings, modes and status refreshed.
  std::function<void()> paginaAtivada;

  // "Imprime" and "Preview" on the page (the CT-e: the DACTE through the service, the conference
  // printouts of the others).
  std::function<void()> imprimir;
  std::function<void()> visualizar;

  // "Documentos" in the page's context (CT-e, trip and MDF-e: the CT-e documents-printing
  // dialog for the selected CT-e and the inbound note of the freight letter).
  std::function<void()> documentos;
  // "Encerra" (MDF-e closing).
  std::function<void()> encerrar;
};

// What the manager's buttons need of subsystems outside the manager, attached at library
// start-up; while one is missing its button says so ("… não disponível.").
struct TServicosGerenciador {
  // "Comprovantes" of the service panel and "Comprovante" of the printing panel: the delivery
  // receipts and the stub list of the selected notes.
  std::function<void(TF_eDoc&)> comprovantes;
  // A duplicata layout of the library's export table, by its configured name, printing the
  // outbound notes of IN-list 8 with the manager's duplicata statement (sql_impressao_duplicata);
  // false when the name resolves to no layout of the library.
  std::function<bool(TF_eDoc&, const std::string& layout)> imprimeDuplicata;
  // The description of the situation of the first manifest (MDF-e) that lists the note, when that
  // manifest is neither in typing nor cancelled; "" otherwise. Until the manifests' subsystem is
  // attached no note is listed on a manifest.
  std::function<std::string(TF_eDoc&, double idNota)> situacaoMDFeVinculado;
  // The webhooks' stock reclassification of a load list (id, operation letter, type "FAT",
  // answer flag): "OK" or the failure's text.
  std::function<std::string(TF_eDoc&, const std::string& id, const std::string& operacao, const std::string& tipo,
                            const std::string& jsonRetorno)>
      postReclassificacao;
  // The shipped-goods transfer between orders of a cancelled note ("Novo Faturamento"):
  // shows the transfer form from origin to destination; answers whether every shipped label
  // was moved.
  std::function<bool(double destino, double origem)> transferirExpedicao;
  // Moves the labels of the destination back to the origin; false (after its own message) when
  // that is not possible.
  std::function<bool(double destino, double origem)> desfazerTransferenciaExpedicao;
};

}  // namespace korva::edoc
