#pragma once
// TF_MultiCTe ("Multi CTe"): one load list handed to the transport-management service. Shows the
// load, its registration at the service, its outbound notes with their CT-e state and a progress
// log; checks the service parameters and the notes' situation before a send. The invoicing screen
// creates it, sets FSequencialRomaneio and shows it modally.
#include <memory>
#include <sstream>
#include <string>

#include "frame/forms/global_form5.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/data/update_sql.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/edits.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/standard_controls.h"

namespace korva::integrations {

class TF_MultiCTe : public TF_Single_Form5 {
  KORVA_COMPONENT(TF_MultiCTe, TF_Single_Form5)

 public:
  explicit TF_MultiCTe(TComponent* owner);

  // The load list the screen works on; every query takes it as parameter.
  double FSequencialRomaneio = 0;
  // Text of the last SOAP request and answer, kept for the integration log.
  std::unique_ptr<std::stringstream> FXMLRequest;
  std::unique_ptr<std::stringstream> FXMLResponse;

  data::Query Q_Romaneio;
  data::DataSource DS_Romaneio;
  data::Query Q_NotasFiscais;
  data::UpdateSql UPD_NotasFiscais;
  data::DataSource DS_NotasFiscais;
  data::Query Q_DadosAPI;
  data::Query Q_Remetente;
  data::Query Q_Transportadora;
  // Read by the send and the CT-e import: a note's items, the load's vehicles and the company's
  // import parameters.
  data::Query Q_ItensNotaFiscal;
  data::Query Q_Veiculo;
  data::Query Q_ParametroMultiCte;
  data::Query Q_ItemMultiCTe;
  data::UpdateSql UPD_ItemMultiCTe;
  data::Query Q_RomaneioMultiCTe;
  data::UpdateSql UPD_RomaneioMultiCTe;

  TSpeedButton* B_Localiza;
  TPanel* pnlCabecalho;
  TDBText* lblRomaneio;
  TDBText* lblTransportador;
  TDBText* lblPlaca;
  TDBText* lblSituacaoCarga;
  TGroupBox* gbMDFeCabecalho;
  TDBText* lblMDFeNumero;
  TDBText* lblMDFeSituacao;
  TGridView* cxGridNotasFiscais;
  TGridColumn* cxGridNotasFiscaisSEL;
  TButton* b_SelecionarTodos;
  TButton* b_DesmarcarTodos;
  TButton* b_InverterSelecao;
  TGroupBox* gbOperacoes;
  TButton* btnEnviarNFe;
  TButton* btnResolveNFe;
  TButton* btnCancelaNFe;
  TGroupBox* gbCTe;
  TButton* btnVisualizaCTe;
  TButton* btnImprimeCTe;
  TGroupBox* gbMDFe;
  TButton* btnVisualizaMDFe;
  TButton* btnImprimeMDFe;
  TGroupBox* gbProgresso;
  TRichEdit* RichProgresso;

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormDestroy(TObject* Sender) override;

  // Reads the load list and its notes again; with a load row, its company's parameters, sender
  // and carrier, and the buttons' states.
  void B_LocalizaClick(TObject* Sender);
  void b_SelecionarTodosClick(TObject* /*Sender*/) { MarcaSelecao(1); }
  void b_DesmarcarTodosClick(TObject* /*Sender*/) { MarcaSelecao(0); }
  void b_InverterSelecaoClick(TObject* /*Sender*/) { InverteSelecao(); }
  // Reads the notes again and sets their selection to `valor` (offering to keep it to 50 notes).
  void MarcaSelecao(int valor);
  void InverteSelecao();

  // The pre-send checks: raise with the message the user must act on.
  void ValidaConfiguracaoAPI();
  void ValidaSituacaoNotas();

  // A progress line: black for steps, bold in any other colour (green success, red error).
  void exibirLog(const std::string& texto, TColor cor);

  void Q_ItemMultiCTeAfterInsert(data::DataSet& DataSet);
  void Q_RomaneioMultiCTeAfterInsert(data::DataSet& DataSet);
  void Q_ItemMultiCTeAfterPost(data::DataSet& DataSet);
  void Q_RomaneioMultiCTeAfterPost(data::DataSet& DataSet);

 private:
  void ConstroiConsultas();
  void ConstroiTela();
  void ConstroiGrade();
};

}  // namespace korva::integrations
