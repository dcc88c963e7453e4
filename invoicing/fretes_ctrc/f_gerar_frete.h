#pragma once
// TF_GerarFrete ("Gerar Frete"): the freight composition of the notes selected on the invoiced
// notes screen, from which the server generates the load list's road freight bills; the
// freight-bill list then opens on them. Manual mode takes a freight price, weights and carrier;
// automatic mode (CALCULA_FRETE_AUTOMATICO) takes weights, value and carrier from the load
// list's orders.
#include "frame/forms/global_form.h"
#include "platform/data/query.h"
#include "platform/ui/edits.h"
#include "platform/ui/lists.h"
#include "platform/ui/standard_controls.h"

namespace korva::invoicing {

class TF_GerarFrete : public TF_Single_Form {
  KORVA_COMPONENT(TF_GerarFrete, TF_Single_Form)

 public:
  explicit TF_GerarFrete(TComponent* owner);
  ~TF_GerarFrete() override;

  // "Remetente"
  TGroupBox* GroupBox1;
  TCurrencyEdit* NumEdit1;
  TSpeedButton* b_Entidade_Remetente;
  TLabel* Label1;   // name
  TLabel* Label11;  // UF
  // "Composição do Frete", manual
  TGroupBox* GroupBox2;
  TRadioGroup* AdrockRadioGroup1;  // who pays
  TCurrencyEdit* NumEdit2;         // "Preço Frete"
  TSpeedButton* B_Cidade_Destino;
  TLabel* Label2;  // destination
  TLabel* Label9;  // freight type
  TCurrencyEdit* NumEdit6;  // "Valor / Tonelada"
  TCurrencyEdit* NumEdit3;  // "Natureza Carga"
  TSpeedButton* B_NaturezaCarga;
  TLabel* Label3;
  TCurrencyEdit* NumEdit4;  // "Peso Notas"
  TCurrencyEdit* NumEdit7;  // "Qtde Itens"
  TCurrencyEdit* NumEdit5;  // "Considerar Peso"
  TEdit* Edit1;             // "Transportadora"
  TSpeedButton* b_transportadora;
  TLabel* Label16;
  // "Composição do Frete", automatic
  TGroupBox* GroupBox3;
  TRadioGroup* cxRadioGroup1;  // "Tipo Frete"
  TCurrencyEdit* NumEdit9;     // "Natureza Carga"
  TSpeedButton* SpeedButton4;
  TLabel* Label22;
  // "Observações"
  TGroupBox* GroupBox4;
  TMemo* Memo1;
  TSpeedButton* B_InsereObservacao;
  TSpeedButton* SpeedButton2;
  // tool bar
  TSpeedButton* SpeedButton1;  // "Gerar Frete"

  data::Query Q_Parametros;
  data::Query Q_Peso;
  data::Query Q_FretePedidoAutomatico;
  data::Query Q_Transportadora;
  data::Query Q_Observacao;
  data::Query Q_Observacao_CTRC;

  void FormShow(TObject* Sender) override;
  void NumEdit1Exit(TObject* Sender);
  void NumEdit2Exit(TObject* Sender);
  void NumEdit3Exit(TObject* Sender);
  void NumEdit9Exit(TObject* Sender);
  void Edit1Exit(TObject* Sender);
  void b_Entidade_RemetenteClick(TObject* Sender);
  void B_Cidade_DestinoClick(TObject* Sender);
  void B_NaturezaCargaClick(TObject* Sender);
  void SpeedButton4Click(TObject* Sender);
  void b_transportadoraClick(TObject* Sender);
  void B_InsereObservacaoClick(TObject* Sender);
  void SpeedButton2Click(TObject* Sender);
  void SpeedButton1Click(TObject* Sender);

  bool Automatico() const { return automatico_; }

 private:
  double Empresa() const;
  double Romaneio() const;
  bool automatico_ = false;
};

extern TF_GerarFrete* F_GerarFrete;

}  // namespace korva::invoicing
