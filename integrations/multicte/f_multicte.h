#pragma once
// TF_MultiCTe ("Multi CTe"): one load list handed to the transport-management service. Shows the
// load, its registration at the service, its outbound notes with their CT-e state and a progress
// log; checks the service parameters and the notes' situation before a send. The invoicing screen
// creates it, sets FSequencialRomaneio and shows it modally.
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "frame/forms/global_form5.h"
#include "integrations/multicte/contracts/icargas.h"
#include "integrations/multicte/contracts/servicos_documentos.h"
#include "integrations/multicte/multicte_canal.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/data/update_sql.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/edits.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/standard_controls.h"
#include "purchasing/xml_import/xml_document.h"

namespace korva::integrations {

// The one-letter situation kept for a CT-e (SituacaoCTeSefaz) and an MDF-e (StatusMDFe) value;
// `atual` for a value outside the table.
std::string LetraSituacaoCTe(int valor, const std::string& atual);
std::string LetraSituacaoMDFe(int valor, const std::string& atual);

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
  data::Query Q_ParametrosEDoc;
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
  // Working state of the CT-e import: the run's entry category and the document its version is
  // read from.
  double id_categoria_MultiCTe = 0;
  purchasing::TXMLDocument* XMLDocument1;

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

  // The channel: a fresh client per call, posting to EnderecoServico(tipo) with the configured
  // token; the request and answer texts are kept in FXMLRequest and FXMLResponse.
  std::string EnderecoServico(int tipo);
  std::unique_ptr<contratos::CanalSoap> CriarClienteSOAP();
  void httpRioBeforeExecute(const std::string& MethodName, std::string& SOAPRequest);
  void httpRioAfterExecute(const std::string& MethodName, const std::string& SOAPResponse);
  std::string TokenAPI();
  // Stores the service's situation of the load with that protocol; silent when it cannot.
  void AtualizarSituacaoCarga(int protocolo);

  // "Envia"/"Reenvia": registers the load list's authorised notes at the load service.
  void btnEnviarNFeClick(TObject* Sender);
  // One integration-log row for a logged call; an error is shown in the progress log, never raised.
  void GravarLogIntegracao(const std::string& recurso, const std::string& chave, const std::stringstream& resposta,
                           const std::stringstream& requisicao, bool pendente, const std::string& mensagemRetorno,
                           const std::string& identificador);
  double BuscaRecursoIntegracao(const std::string& recurso);

  // "Cancela": asks for the cancellation with the user's reason, then how it stands.
  void btnCancelaNFeClick(TObject* Sender);
  void CancelaCargaMultiCTE(int Protocolo, const std::string& Motivo, const std::string& Usuario);
  // Keeps the service's state of the load's cancellation on its registration; raises when refused.
  void ConsultaCancelamentoMultiCTE(int Protocolo);

  // The NF-e hand-over of one note: its XML given to the invoice service (the token object is the
  // caller's), then the token attached to the load's order.
  std::unique_ptr<contratos::ObjetoContrato> EnviaXmlNFeMultiCTE(double SequencialPedido, double IdNotaFiscal);
  void IntegraNotaFiscalMultiCTE(const contratos::ObjetoContrato& Protocolo, const contratos::ObjetoContrato& Token,
                                 double SequencialPedido);

  // The CT-e and MDF-e of the load fetched into its registration rows (XML and PDF kept).
  void BuscaCTesMultiCTE();
  void BuscaMDFesMultiCTE();
  // acao 0 prints, 1 opens; documento 0 the selected notes' CT-e, 1 the load's MDF-e.
  void AbrePDFMultiCTE(int acao, int documento);
  // The stored PDF written to the temporary folder; "" when the row is not found.
  std::string GravaPDFTemporario(double id, int documento);
  int ContaNotasSelecionadas();
  void btnImprimeCTeClick(TObject* /*Sender*/) { AbrePDFComLog(btnImprimeCTe, 0, 0, "Erro ao Imprimir CTe. (\r\n"); }
  void btnVisualizaCTeClick(TObject* /*Sender*/) { AbrePDFComLog(btnVisualizaCTe, 1, 0, "Erro ao Visualizar CTe. (\r\n"); }
  void btnImprimeMDFeClick(TObject* /*Sender*/) { AbrePDFComLog(btnImprimeMDFe, 0, 1, "Erro ao Imprimir MDFe. (\r\n"); }
  void btnVisualizaMDFeClick(TObject* /*Sender*/) {
    AbrePDFComLog(btnVisualizaMDFe, 1, 1, "Erro ao Visualizar MDFe. (\r\n");
  }

  // "Resolve": hand-over and fetch (or the cancellation's consult), then the CT-e import.
  void btnResolveNFeClick(TObject* Sender);
  void ImportaXmlMultiCTE(const Variant& CodigoEmpresa, const std::string& ChaveAcesso);
  void GravaLogErroMultiCTE(int FProtocoloIntegracao, const std::string& FMessage);
  void NotificarErroMultiCTE(TObject* Sender, const std::exception& E);
  std::string VersaoXmlMultiCTE(const StringList& linhas, const std::string& especie);
  void ValidaXmlMultiCTE(const StringList& linhas, const std::string& especie);

  void Q_ItemMultiCTeAfterInsert(data::DataSet& DataSet);
  void Q_RomaneioMultiCTeAfterInsert(data::DataSet& DataSet);
  void Q_ItemMultiCTeAfterPost(data::DataSet& DataSet);
  void Q_RomaneioMultiCTeAfterPost(data::DataSet& DataSet);

 private:
  void ResolveDocumentos();
  void ImportaCTes();
  void RegistraConsultaRetorno();
  void VerificaParametrosImportacao(int protocoloPedido);
  // The import of a layout 3.00 CT-e through the third-generation mapping screen, of any other
  // layout through the second-generation one; both driven without being shown.
  void ImportaCTeV3(const Variant& CodigoEmpresa, const std::string& ChaveAcesso, const std::string& xml);
  void ImportaCTeV2(const Variant& CodigoEmpresa, const std::string& ChaveAcesso, const std::string& xml);
  void BuscaDocumentos(const std::string& operacao, const std::string& inicio, const std::string& sucesso,
                       const std::function<std::unique_ptr<contratos::ObjetoContrato>(int, int)>& chama,
                       const std::function<void(const contratos::ObjetoContrato&, int)>& grava);
  void AbrePDFComLog(TButton* botao, int acao, int documento, const std::string& erroTexto);
  // The load list's registration read again; a row put in edit (inserted when there is none).
  void ReabreRomaneioMultiCTe();
  void ReabreItemMultiCTe(double SequencialPedido);
  static void EditaOuInsere(data::Query& q);
  // Drops a pending edit or insert left by an error.
  static void CancelaEdicao(data::Query& q);
  // The request of the current note: parties, vehicles and products; the call and its answer.
  std::unique_ptr<contratos::ObjetoContrato> EnviaNota(bool fecha);
  void GeraDestinatario(contratos::ObjetoContrato& pessoa);
  void GeraRemetente(contratos::ObjetoContrato& pessoa);
  void GeraTransportadora(contratos::ObjetoContrato& requisicao);
  void GeraVeiculo(contratos::ObjetoContrato& veiculo);
  void GeraVeiculos(contratos::ObjetoContrato& requisicao);
  void ConstroiConsultas();
  void ConstroiTela();
  void ConstroiGrade();
};

}  // namespace korva::integrations
