#pragma once
// TF_Fretes_CTRC_Titulo ("Informações para o Título"): the data of the titles printing or
// releasing freight bills generates. The payable side (a payable title, or the inbound note of a
// freight between companies of the group without freight titles) takes a cost object, an
// observation, a due date and an account; the receivable side a cost object, a collection kind, a
// due date, an observation and an account. Defaults come from the sales parameters and the cargo
// nature, which also locks what it fixes; accounts and cost objects are checked against the chart
// of accounts. On OK the values go to the freight-bill list's title fields.
#include <string>

#include "frame/dialogs/filter.h"
#include "platform/data/query.h"
#include "platform/ui/edits.h"
#include "platform/ui/standard_controls.h"

namespace korva::invoicing {

class TF_Fretes_CTRC;

class TF_Fretes_CTRC_Titulo : public TFilter {
  KORVA_COMPONENT(TF_Fretes_CTRC_Titulo, TFilter)

 public:
  // Owned by the freight-bill list, whose current bill it serves.
  explicit TF_Fretes_CTRC_Titulo(TComponent* owner);
  ~TF_Fretes_CTRC_Titulo() override;

  // "Título a Pagar" / "Nota de Entrada".
  TGroupBox* Panel1;
  TEdit* Edit1;  // "Objeto de Custo"
  TSpeedButton* SpeedButton17;
  TLabel* LabelObjetoPagar;
  TMemo* Memo1;  // "Observação"
  TLabel* LabelVencimentoPagar;
  TDateEdit* Vencimento_Pagar;
  TEdit* Edit5;  // "Conta Contábil"
  TSpeedButton* SpeedButton4;
  TLabel* LabelEmpenhoPagar;
  // "Título a Receber".
  TGroupBox* Panel2;
  TEdit* Edit2;  // "Objeto de Custo"
  TSpeedButton* SpeedButton1;
  TLabel* LabelObjetoReceber;
  TEdit* Edit3;  // "Espécie Cobrança"
  TSpeedButton* SpeedButton2;
  TLabel* LabelEspecieCobranca;
  TDateEdit* Vencimento_Receber;
  TMemo* Memo2;  // "Observação"
  TLabel* LabelContaReceber;  // "Conta Contábil" or "Empenho"
  TEdit* Edit4;
  TSpeedButton* SpeedButton3;
  TLabel* LabelEmpenhoReceber;

  data::Query Q_Parametro_Receber;
  data::Query Q_FreteCTRC;
  data::Query Q_NaturezaCarga;
  data::Query Q_ContaContabil;

  // 1: the unified chart of accounts (read at every show).
  int plano_contas_unificado = 0;

  void FormShow(TObject* Sender);
  void B_OKClick(TObject* Sender) override;
  void B_CancelaClick(TObject* Sender) override;
  void Edit1Exit(TObject* Sender);
  void Edit2Exit(TObject* Sender);
  void Edit3Exit(TObject* Sender);
  void Edit4Exit(TObject* Sender);
  void Edit5Exit(TObject* Sender);
  void Vencimento_PagarExit(TObject* Sender);
  void Vencimento_ReceberExit(TObject* Sender);
  void SpeedButton17Click(TObject* Sender);
  void SpeedButton1Click(TObject* Sender);
  void SpeedButton2Click(TObject* Sender);
  void SpeedButton3Click(TObject* Sender);
  void SpeedButton4Click(TObject* Sender);
  // The cost object a side's accounting account dictates: tipo 'P' payable, 'R' receivable.
  void verifica_conta_contabil(char tipo, double codigo_empenho);

 private:
  void ObjetoCustoExit(TEdit* campo, TLabel* rotulo);
  void EmpenhoExit(TEdit* campo, TLabel* rotulo, char tipo);
  void PesquisaObjetoCusto(char tipo);
  void PesquisaEmpenho(TEdit* campo);
  // The cargo nature's fixed value locks the field and its search; else both are free.
  void Fixa(TEdit* campo, TSpeedButton* botao, const char* coluna);
  bool Fixado(const char* coluna) const;
  TF_Fretes_CTRC& lista_;
};

extern TF_Fretes_CTRC_Titulo* F_Fretes_CTRC_Titulo;

}  // namespace korva::invoicing
