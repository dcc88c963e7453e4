#pragma once
// The freight payment of a load list (MDF-e payment group) and its two child lists:
//
// TF_Faturamento_Detalhe_RomaneioPagamentoFrete ("Detalhes Pagamento de Frete"): one payment
//   record of the detail form's Q_PagamentoFrete: who pays, cash or term, the contract and its
//   advance, and the payment channel (a payment institution's CNPJ with a PIX key, or bank and
//   agency); with its value components and, for a term payment, its instalments.
// TF_Faturamento_Detalhe_RomaneioCompPagFrete ("Detalhes Componentes do Pagamento do Frete"):
//   one value component (type 99 "other" needs a description).
// TF_Faturamento_Detalhe_RomaneioInfoPagPrazo ("Detalhes Informações do Pagamento a Prazo"): one
//   instalment, entered in due-date order.
//
// Each saves through its record-editor base; the payment's own save rules stand in
// ValidaPagamentoFrete (the detail form's before-post handler).
#include "frame/bases/detail_grid5.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/data/update_sql.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/pages.h"

namespace korva::invoicing {

class TF_Faturamento_Detalhe_RomaneioPagamentoFrete : public TF_DetailGrid5 {
  KORVA_COMPONENT(TF_Faturamento_Detalhe_RomaneioPagamentoFrete, TF_DetailGrid5)

 public:
  explicit TF_Faturamento_Detalhe_RomaneioPagamentoFrete(TComponent* owner);

  TPanel* Panel1;
  TDBEdit* edtResponsavel;  // ID_RESPONSAVEL_PAGAMENTO
  TSpeedButton* btnResponsavel;
  TLabel* lblNomeResponsavel;
  TDBLookupComboBox* cmbTipoPagamento;  // TIPO_PAGAMENTO
  TDBEdit* edtValorTotalFrete;
  TDBEdit* edtCNPJ;     // CNPJ_EPEF ("CNPJ da IPEF")
  TDBEdit* edtBanco;    // CODIGO_BANCO
  TSpeedButton* btnBanco;
  TDBText* lblNomeBanco;  // NOME_BANCO
  TDBEdit* edtAgencia;
  TDBEdit* edtDigitoAgencia;
  TDBEdit* edtChavePix;
  TDBEdit* edtValorContrato;
  TDBEdit* edtValorAdiantamento;
  TDBCheckBox* chkAltoDesempenho;
  TDBCheckBox* chkAnteciparAdiantamento;
  TDBRadioGroup* rgAntecipacaoParcela;
  TPageControl* pgcPagamento;
  TTabSheet* tbsComponentes;
  TGridView* CXG_Componentes;
  TButton* B_AddCompPag;
  TButton* B_ModPagFrete;
  TButton* B_ExcluiPagFrete;
  TTabSheet* tbsParcelas;
  TGridView* CXG_Parcelas;
  TButton* B_AddInfoPrazo;
  TButton* B_ModPagPrazo;
  TButton* B_ExcluiPagPrazo;

  data::Query Q_TipoPagamento;
  data::Query Q_ComponentesPagFrete;
  data::UpdateSql UPD_ComponentesPagFrete;
  data::Query Q_InformacoesPagPrazo;
  data::UpdateSql UPD_InformacoesPagPrazo;
  data::DataSource DS_TipoPagamento;
  data::DataSource DS_ComponentesPagFrete;
  data::DataSource DS_InformacoesPagPrazo;

  // Binds the record's controls to the detail form's payments.
  void LigaPagamento(data::DataSource* pagamentos);
  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;

  void HabilitaCNPJ(bool habilita);
  void HabilitaDadosBancarios(bool habilita);
  void HabilitaAntecipaAdiantamento(bool habilita);
  bool PossuiParcelas(const Variant& tipo, const Variant& id);
  bool ComponentesConferemContrato(double valorContrato, const Variant& id);
  bool ParcelasConferemContrato(double adiantamento, double valorContrato, const Variant& tipo, const Variant& id);
  bool VencimentoPosteriorValido(TDateTime vencimento, const Variant& idPrazo, const Variant& id);

  void edtResponsavelExit(TObject* Sender);
  void edtBancoExit(TObject* Sender);
  void edtAgenciaExit(TObject* Sender);
  void edtCNPJExit(TObject* Sender);
  void edtValorAdiantamentoExit(TObject* Sender);
  void cmbTipoPagamentoCloseUp(TObject* Sender);
  void btnBancoClick(TObject* Sender);
  void btnResponsavelClick(TObject* Sender);

  void B_AddCompPagClick(TObject* Sender);
  void B_ModPagFreteClick(TObject* Sender);
  void B_ExcluiPagFreteClick(TObject* Sender);
  void B_AddInfoPrazoClick(TObject* Sender);
  void B_ModPagPrazoClick(TObject* Sender);
  void B_ExcluiPagPrazoClick(TObject* Sender);

  // The save rules of a payment record; the first that fails shows its error and abandons the post.
  static void ValidaPagamentoFrete(data::DataSet& pagamento);

 private:
  data::Query& Pagamento() const { return *MainTable; }
  Variant IdPagamento() const;
  void ReabreComponentes();
  void ReabreParcelas();
  // Saves the payment when it is being edited or inserted, and puts it back into edit.
  void GravaPagamentoEmEdicao();
  void HabilitaCNPJPelosDadosBancarios();
  void Q_ComponentesPagFreteBeforePost(data::DataSet& DataSet);
  void Q_InformacoesPagPrazoBeforePost(data::DataSet& DataSet);
};

class TF_Faturamento_Detalhe_RomaneioCompPagFrete : public TF_DetailGrid5 {
  KORVA_COMPONENT(TF_Faturamento_Detalhe_RomaneioCompPagFrete, TF_DetailGrid5)

 public:
  explicit TF_Faturamento_Detalhe_RomaneioCompPagFrete(TComponent* owner);

  TPanel* Panel1;
  TDBLookupComboBox* cmbTipoComponente;  // TIPO_COMPONENTE
  TDBEdit* edtValorComponente;
  TDBEdit* edtDescricao;
  data::Query Q_TipoComponente;
  data::DataSource DS_TipoComponente;

  // Binds the controls to the payment dialog's components.
  void LigaComponentes(data::DataSource* componentes);
  void FormShow(TObject* Sender) override;
  // The description is typed only for type '99'; another type clears it.
  void cmbTipoComponenteChange(TObject* Sender);
};

class TF_Faturamento_Detalhe_RomaneioInfoPagPrazo : public TF_DetailGrid5 {
  KORVA_COMPONENT(TF_Faturamento_Detalhe_RomaneioInfoPagPrazo, TF_DetailGrid5)

 public:
  explicit TF_Faturamento_Detalhe_RomaneioInfoPagPrazo(TComponent* owner);

  TPanel* Panel1;
  TDBEdit* edtDataVencimento;  // DATA_VENCIMENTO
  TDBEdit* edtValorParcela;    // VALOR_PARCELA

  void LigaParcelas(data::DataSource* parcelas);
};

}  // namespace korva::invoicing
