#pragma once
// The manager's operations for a point of sale: the coupons of korva_pdv.cupom sent as NFC-e
// (model 65), as NF-e issued from the coupon, or as CF-e through the point of sale's SAT device;
// their consult, resolve, discard, cancellation, voiding, printing, e-mail and XML recovery; the
// emission modes of the service and of the points of sale. No screen of the module calls them:
// a point-of-sale caller creates the manager form (not shown), calls setarParametrosEDocNFCe once
// and then the operations, with its coupon "tape" (a rich-text memo) or none. TF_eDoc offers them
// as its own public methods (it derives from this class).
//
// The coupon statements run on the point-of-sale connection (conexao_pdv.h). The operations
// write their progress into the tape and into the coupon's log (RegistrarLogNFCe), coloured red
// bold for failures, green bold for successes, black otherwise.
//
// The parts live in several files: settings, status and log (pdv_parametros.cpp), the send,
// consult, resolve and discard, also of the NF-e issued from a coupon (nfce_envio.cpp), their
// situation setters (nfce_situacao.cpp), cancellation and voiding (nfce_cancelamento.cpp),
// printing, e-mail and XML (nfce_impressao.cpp), emission modes and re-send (pdv_modos.cpp) and
// the CF-e through the SAT (cfe_sat.cpp).
#include <functional>
#include <string>

#include "edoc/answers/retorno_manager.h"
#include "edoc/pdv/montador_tx2_nfce.h"
#include "edoc/pdv/pdv_tipos.h"
#include "edoc/service/forma_emissao.h"
#include "platform/base/datetime.h"
#include "platform/data/query.h"
#include "platform/ui/edits.h"
#include "platform/ui/lists.h"

namespace korva::edoc {

class TF_eDoc;

class TOperacoesPDV {
 public:
  explicit TOperacoesPDV(TF_eDoc& gerenciador);
  TOperacoesPDV(const TOperacoesPDV&) = delete;
  TOperacoesPDV& operator=(const TOperacoesPDV&) = delete;

  // --- settings, status and log ---
  // Reads the document-service settings of the company (tcBDE: the module's settings query;
  // tcDBE: the point of sale's, Q_Parametros_NFCe_DBE) and sets the address, the login cookie
  // and the delimiter. Raises "Atenção! Host não configurado!" … for a missing value; a company
  // without settings changes nothing.
  void setarParametrosEDocNFCe(int empresa, TTipoConexao tipoConexao, double Sequencial_PDV,
                               TOrigemEnvio_Log Origem_Envio_log);
  TStatusNFCe ConsultarStatusNFCe(TRichEdit* mmFita);
  TStatusNFCe ConsultarStatusNFe(TRichEdit* mmFita);
  TStatusNFCe ValidarStatusNFCe(const std::string& retorno);
  // Appends the contingency reasons of the settings to the combo and selects none.
  void CarregarMotivosContingenciaNFCe(TComboBox* Combo);
  // Writes a line into the tape and the coupon's log (see the .cpp for which goes where).
  void RegistrarLogNFCe(const std::string& Ocorrencia, TRichEdit* mmFita, double idCupom);

  // --- NFC-e TX2 ---
  double GerarNFCeNumeroLote(TTipoEnvioNFCe TipoEnvio);
  void montarTX2NFCe(TNFCe& cupom, TRichEdit* mmFita);
  void gravarTX2NFCe(const TNFCe& cupom);

  // --- send, consult, resolve and discard ---
  // True when the coupon counts as done: authorised, denied, or handed over in contingency.
  bool EnviarNFCe(double idCupom, TRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                  TTipoEnvioNFCe TipoEnvio);
  TRetornoManager ConsultarNFCe(double id_Cupom, const std::string& chave_Acesso, TRichEdit* mmFita,
                                TTipoEnvioNFCe TipoEnvio);
  std::string ResolverNFCe(double id_cupom, const std::string& chave_Acesso, TRichEdit* mmFita,
                           TTipoEnvioNFCe TipoEnvio);
  void DescartarNFCe(double id_cupom, const std::string& chave_Acesso, TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio);
  // The checks before a send ("E") or resolve ("R"); warns and answers false when refused.
  bool validarSituacaoEnvioNFCe(data::Query& cupom, const std::string& operacao, const TFormaEmissao& modo);
  void enviarNFCeManager(TRichEdit* mmFita, const TFormaEmissao& modo, TRetornoManager& retorno,
                         TTipoEnvioNFCe TipoEnvio, double id);
  void consultarNFCePorChave(const std::string& chave, TTipoEnvioNFCe TipoEnvio, TRetornoManager& retorno, double id);
  void tratarRetornoConsultaNFCe(const std::string& texto, TRetornoManager& retorno, double id);
  void aplicarRetornoNFCe(const TRetornoManager& retorno, TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio);
  void setarSituacaoNFCeAutorizada(const TRetornoManager& retorno);
  void setarSituacaoNFCeDenegada(double id);
  void setarSituacaoNFCeDigitacao(double id);
  void setarSituacaoNFCeProcessamento(double id);
  // A send takes the coupon with one guarded write: P only while it is still in typing (another
  // session may have sent it since this one read it). False when it was not taken.
  bool tomarNFCeParaEnvio(double id);
  // A send that failed before the coupon could become a document gives it back: D again, only
  // while it is still in the processing this session put it in. False when it was not changed.
  bool devolverNFCeDigitacao(double id);

  // --- cancellation, voiding, printing, e-mail and XML ---
  void CancelarNFCe(double id_Cupom, const std::string& chave_Acesso, const std::string& Justificativa,
                    TRichEdit* mmFita, const std::string& UserName, TTipoEnvioNFCe TipoEnvio);
  TRetornoManager InutilizarNFCe(const std::string& Serie, const std::string& NotaIni, const std::string& NotaFin,
                                 const std::string& motivo, bool MostrarExcecao, TTipoEnvioNFCe TipoEnvio);
  std::string ImprimirNFe_NFCeManagerEdoc(const std::string& ID_CUPOM, const std::string& chave_acesso,
                                          TTipoEnvioNFCe TipoEnvio, const std::string& TipoImpressao);
  void ImprimirNFCe(const std::string& chave_acesso, TRichEdit* mmFita);
  void PreviewNFCe(const std::string& chave_acesso, TRichEdit* mmFita);
  void EnviarEmailNFCe(double idCupom, const std::string& Emails, const std::string& Chave_Acesso, TRichEdit* mmFita,
                       TTipoEnvioNFCe TipoEnvio);
  void RecuperarXMLNFCe(const std::string& chave_acesso, TRichEdit* mmFita, double id_Cupom, TTipoEnvioNFCe TipoEnvio);
  // A cash closing of the coupon's point of sale on or after the coupon's creation.
  bool existeFechamentoCaixa(double idCupom);

  // --- emission modes and support routines ---
  std::string ConsultaFormaEmissaoNFCE();
  std::string ConsultaFormaEmissaoNFE();
  bool verificarManagerAtivoNFCe();
  void SetarModoManagerNFCe(const std::string& modo);
  void AlterarModoNFeParametros(const std::string& modo);
  std::string ConsultarStatusNFeParametros();
  TStatusNFCe ValidarStatusNFeParametros(const std::string& retorno);
  void AtualizarTipoEmissaoPDVs(const std::string& TipoEmissao, TTipoConexao TipoConexao, double Codigo_Empresa,
                                const std::string& Motivo_Contingencia, TDateTime Data_Contingencia);
  void InserirLogTipoEmissao(double SequencialPDV, double TipoEmissao, double IdUsuario, double CodigoEmpresa,
                             const std::string& Motivo, const std::string& Usuario,
                             const std::string& ContingenciaForma, TTipoConexao TipoConexao);
  bool ReenviarNFCe(double idCupom, TRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                    const std::string& UserName, TTipoEnvioNFCe TipoEnvio, int docPendente);
  void TratarRejeicaoManagerNFCe(const std::string& retorno, double idCupom);
  void GravarXMLRetornoSefaz(const std::string& XMLEnvio_RetornadoSEFAZ, const std::string& RetornoSEFAZ,
                             double id_cupom);
  TDateTime fDataServidor();
  TDateTime ServerDate();
  std::string GetNomeDiretorioTemp();
  void tratarRetornoContingenciaNFCe(const std::string& chave, const std::string& retornoTexto,
                                     TRetornoManager& retorno, const std::string& modo, TTipoEnvioNFCe TipoEnvio,
                                     double id);
  std::string descricaoSituacaoNFCe(const std::string& letra);
  void setarSituacaoNFCeCancelado(const std::string& data, const std::string& motivo, const std::string& usuario,
                                  double id);
  void enviarNFeCupom(TRichEdit* mmFita, const TFormaEmissao& modo, TRetornoManager& retorno, TTipoEnvioNFCe TipoEnvio,
                      double id);
  void atualizarDataEmissaoCupom(double id);
  double empresaCupom(double id);
  // The coupon's number, as the point of sale shows it.
  std::string numeroCupom(double id);
  double categoriaCupom(double id);
  std::string cnpjIntermediadorCategoriaPDV(double categoria);

  // --- CF-e through the SAT ---
  void EnviarCFeSAT(TRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada, TRetornoManager& result,
                    TTipoEnvioNFCe TipoEnvio, double id_Cupom);
  bool ReenviarCFe(TRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada, double idCupom);
  // After a failed send of a coupon this send took: back to typing when it surely did not become
  // a CF-e, else left in processing with the tape saying to re-send (which consults the SAT).
  void devolverCFeNaoEmitido(const std::exception& erro, TRichEdit* mmFita, double id_Cupom);
  void CancelarCFe(const std::string& chave_Acesso, const std::string& Justificativa, const std::string& UserName,
                   TRichEdit* mmFita, double id_Cupom);

  // The settings of the last setarParametrosEDocNFCe.
  TTipoConexao FtipoConexao = TTipoConexao::tcDBE;
  TOrigemEnvio_Log fOrigemEnvioNota = TOrigemEnvio_Log::oePDV;
  // The last send or resolve failure told the service is on stand-by.
  bool exceptionStandBy = false;

  // The coupon, its cancellation data and the point of sale's settings (point-of-sale connection).
  data::Query Q_NFCe;
  data::Query Q_Cancelamento_NFCe;
  data::Query Q_Parametros_NFCe_DBE;

 protected:
  ~TOperacoesPDV();

 private:
  // A value of the point of sale's settings (Q_Parametros_NFCe_DBE, opened for the company and
  // point of sale of the last setarParametrosEDocNFCe when it is closed).
  std::string parametro(const char* campo);
  TParametrosTX2NFCe parametrosTX2();
  // The environment as the manager knows it: its label, else a fresh NFC-e status.
  std::string ambienteNFCe();
  // The service path of a kind: "nfce" for NFC-e, "nfe" for the others.
  std::string caminho(TTipoEnvioNFCe tipoEnvio, const std::string& operacao);
  // A tape line in a colour, through RegistrarLogNFCe; and the colour reset.
  void linha(const std::string& texto, TRichEdit* mmFita, double id, TColor cor);
  void reabrirCupom(double id);
  // Runs a statement of the point-of-sale connection with its parameters.
  void executarPDV(const std::string& sql, const std::vector<std::pair<std::string, Variant>>& parametros);
  void cancelarNFCeManager(const std::string& chave, const std::string& justificativa, TTipoEnvioNFCe tipoEnvio,
                           TRetornoManager& retorno);
  void gravarProtocoloCancelamentoNFCe(const std::string& protocolo, double id);
  std::string buscarXMLNFCe(const std::string& chave, TTipoEnvioNFCe tipoEnvio);
  // The PDF the service renders for a key, downloaded into the temporary folder.
  std::string baixarPdfNFCe(const std::string& endereco, const std::string& chave);
  // The service's NumeroAutomatico setting of a kind ("NFCE", "NFE") is "1".
  bool numeracaoAutomatica(const std::string& tipo);
  // The send of a coupon as NFC-e, or (nfe) as an NF-e issued from the coupon: the batch, the
  // answer applied, the result line and the print; failures are red lines, never raised.
  void enviarCupom(TRichEdit* mmFita, const TFormaEmissao& modo, TRetornoManager& retorno, TTipoEnvioNFCe TipoEnvio,
                   double id, bool nfe);
  // The cancellation of an authorised coupon in one transaction of the point-of-sale connection
  // (the caller's, when one is open): the cash-closing check, the local mark with the server's
  // date, then `noServico`, which answers whether the document is cancelled and, if not, why.
  // Confirmed: green line and commit; refused: red line and rollback; a failure: error dialog,
  // rollback, red line and a silent abort.
  void cancelarCupom(double id, TRichEdit* mmFita, const std::string& tipo, const std::string& justificativa,
                     const std::string& usuario, const std::function<TDateTime()>& dataServidor,
                     const std::function<bool(std::string& recusa)>& noServico);

  TF_eDoc& gerenciador_;
  TMontadorTX2NFCe montadorNFCe_;
};

}  // namespace korva::edoc
