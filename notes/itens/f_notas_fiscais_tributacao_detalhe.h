#pragma once
// TF_NotasFiscaisTributacaoDetalhe ("Detalhe Tributação de Impostos"): the modal editor of one
// summary tax line of an issued note (korva_fis.tributacao_saida): nature of operation, tax type,
// taxation type, base, rate and debited tax. It owns no data: its controls are bound to the note
// detail's DS_Tributacao_Saida and its MainTable is the detail's Q_Tributacao_Saida (the detail
// gives a new line its key and defaults and checks the post). Saving a changed line marks the
// detail's alterou_tributacao, so that closing the detail has the server validate the note.
#include <string>

#include "frame/bases/detail_grid5.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/standard_controls.h"

namespace korva::notes {

class TF_NotasFiscaisDetalhe;

class TF_NotasFiscaisTributacaoDetalhe : public TF_DetailGrid5 {
  KORVA_COMPONENT(TF_NotasFiscaisTributacaoDetalhe, TF_DetailGrid5)

 public:
  TF_NotasFiscaisTributacaoDetalhe(TComponent* owner, TF_NotasFiscaisDetalhe& detalhe);

  TDBEdit* DBEditNatureza;           // CODIGO_NATUREZA_OPERACAO "Natureza Operação"
  TSpeedButton* b_Natureza;
  TDBText* DBTextNatureza;           // the nature's name
  TDBEdit* DBEditTipoImposto;        // CODIGO_TIPO_IMPOSTO "Imposto"
  TSpeedButton* b_TipoImposto;
  TDBText* DBTextTipoImposto;        // DESCRICAO_TIPO_IMPOSTO
  TDBRadioGroup* DBRadioGroupTipo;   // CODIGO_TIPO_TRIBUTACAO "Tipo"
  TLabel* LabelBase;                 // "Base Cálculo", "Valor Isentas" or "Valor Outras"
  TDBEdit* DBEditBase;               // BASE_CALCULO
  TDBEdit* DBEditAliquota;           // ALIQUOTA "Alíquota" %
  TDBEdit* DBEditImposto;            // IMPOSTO_DEBITADO "Valor"
  TDBEdit* DBEditAliquotaCorresp;    // the corresponding ICMS rate "Alíquota Correspondente" %
  TDBMemo* DBMemoObservacoes;        // "Observações"

  void FormShow(TObject* Sender) override;
  void B_GravaClick(TObject* Sender) override;
  // The base's caption and the rate, tax and corresponding-rate edits by the line's taxation type
  // and tax type.
  void HabilitaDesabilita();
  // A taxation type chosen by the user.
  void DBRadioGroupTipoClick(TObject* Sender);
  // The debited tax of a taxed line being changed: rate × base.
  void CalculaImpostoDebitado();
  void b_NaturezaClick(TObject* Sender);
  void DBEditNaturezaExit(TObject* Sender);
  void b_TipoImpostoClick(TObject* Sender);
  void DBEditTipoImpostoExit(TObject* Sender);

 private:
  // The taxation type chosen in the radio group: 1, 2, 3 or 5 (0 when none).
  int TipoTributacao() const;
  data::Query& linha() const;

  TF_NotasFiscaisDetalhe& detalhe_;
};

}  // namespace korva::notes
