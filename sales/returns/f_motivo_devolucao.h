#pragma once
// The register of the reasons for which customers return goods (korva_ven.motivo_devolucao_venda).
// TF_MotivoDevolucao ("Motivo Devolução") lists the active or the inactive reasons; its one-record
// editor TF_MotivoDevolucaoDetalhe ("Motivo Devolução Detalhe") writes the description, the weight
// loss and confirmation flags, the sector the occurrence is charged to and whether the reason is
// still offered. A weight loss, once saved, cannot be taken back from a reason.
//
//   Owned<TF_MotivoDevolucao> lista(CreateOwned<TF_MotivoDevolucao>(owner));
//   lista->ShowModal();
#include "frame/bases/detail_grid2.h"
#include "frame/bases/entry_grid2.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/data/update_sql.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/lists.h"
#include "platform/ui/standard_controls.h"

namespace korva::sales {

class TF_MotivoDevolucaoDetalhe;

class TF_MotivoDevolucao : public TF_EntryGrid2 {
  KORVA_COMPONENT(TF_MotivoDevolucao, TF_EntryGrid2)

 public:
  explicit TF_MotivoDevolucao(TComponent* owner);
  ~TF_MotivoDevolucao() override;

  data::Query Q_MotivoDevolucao;
  data::UpdateSql UpdQ_MotivoDevolucao;
  data::DataSource DS_MotivoDevolucao;
  TRadioGroup* rdgAtivos;
  TDBGrid* DBGrid1;

  void FormShow(TObject* Sender) override;
  void B_AlteraClick(TObject* Sender) override;
  void B_ExcluiClick(TObject* Sender) override;
  void B_NovoClick(TObject* Sender);
  void rdgAtivosClick(TObject* Sender);
  // Reopens the list on the reasons of the radio group's choice (1 active, 0 inactive).
  void AbreLista();
  TF_MotivoDevolucaoDetalhe* Detalhe() const { return detalhe_; }

 private:
  void Q_MotivoDevolucaoNewRecord(data::DataSet& DataSet);
  void Q_MotivoDevolucaoBeforePost(data::DataSet& DataSet);
  TF_MotivoDevolucaoDetalhe* detalhe_ = nullptr;
};

class TF_MotivoDevolucaoDetalhe : public TF_DetailGrid2 {
  KORVA_COMPONENT(TF_MotivoDevolucaoDetalhe, TF_DetailGrid2)

 public:
  TF_MotivoDevolucaoDetalhe(TComponent* owner, TF_MotivoDevolucao& lista);

  data::Query Q_SetorOcorrenciaDevolucao;
  data::DataSource DS_SetorOcorrenciaDevolucao;
  TDBText* DBTextCodigo;      // "Código"
  TDBEdit* DBEdit1;           // "Descrição": DESCRICAO
  TDBCheckBox* ckbQuebraPeso;  // "Quebra de Peso": QUEBRA_PESO
  TDBCheckBox* ckbConfirmar;   // "Confirmar Motivo na Recepção Física": CONFIRMAR_MOTIVO
  TDBCheckBox* ckbAtivo;       // "Ativo": ATIVO
  TDBLookupComboBox* cmbSetorOcorrenciaDevolucao;  // "Setor Ocorrência"

  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;

 private:
  TF_MotivoDevolucao& lista_;
};

extern TF_MotivoDevolucao* F_MotivoDevolucao;

}  // namespace korva::sales
