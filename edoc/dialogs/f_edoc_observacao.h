#pragma once
// TF_eDocObservacao ("Observações"): edits the remarks printed on the documents selected in the
// electronic-document manager and writes them to every selected document: the additional
// remarks of inbound notes, the body remarks of outbound notes, the general remarks of CT-e and
// the complementary information of manifests (MDF-e), by the kind of the manager's remarks row.
#include "frame/bases/detail_grid5.h"
#include "platform/ui/db_controls.h"

namespace korva::edoc {

class TF_eDoc;

class TF_eDocObservacao : public TF_DetailGrid5 {
  KORVA_COMPONENT(TF_eDocObservacao, TF_DetailGrid5)

 public:
  // The owner is the manager; the memo edits its remarks row (Q_Observacoes).
  explicit TF_eDocObservacao(TComponent* owner);
  ~TF_eDocObservacao() override;

  TDBMemo* DBMemo1;

  void FormShow(TObject* Sender) override;
  // Saves and closes.
  void B_GravaClick(TObject* Sender) override;
  // Writes the memo's text to the selected documents of the row's kind, in one transaction.
  void gravaObservacoes();
  void gravarObservacaoSaida(data::Query& Q_Notas);
  void gravarObservacaoEntrada(data::Query& Q_Notas);
  void gravarObservacaoCTe(data::Query& Q_Notas);

 private:
  TF_eDoc& gerenciador_;
  // Asks before writing to several documents; false when the user says No.
  bool confirmaVarios(data::Query& documentos, const std::string& tipo);
  void gravar(data::Query& documentos, const std::string& sql, const std::string& chave);
};

extern TF_eDocObservacao* F_eDocObservacao;

}  // namespace korva::edoc
