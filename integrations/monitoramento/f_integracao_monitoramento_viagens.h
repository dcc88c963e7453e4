#pragma once
// TF_IntegracaoMonitoramentoViagens ("Integração Monitoramento de Viagens"): the trip-monitoring
// integration of one load of one company with the provider its commercial parameters name
// (Pathfind "P", Trafegus "T", Ravex "X"). The visible actions send, resolve and cancel the trip;
// the hidden ones serve the Ravex order routing. Every provider call is one operation bound to a
// resource of the outside-API registry, answered through the same frame: gate, authentication,
// request, success test, write-back, coloured progress lines and an integration-log row.
//
// The invoicing screen shows it for the marked load; the electronic-document manager may run
// FormShow and btn_EnviaClick on an unshown instance and read memoRetorno and vViagemFaturada.
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>

#include "frame/forms/global_form5.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/net/http_client.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/edits.h"
#include "platform/ui/standard_controls.h"

namespace korva::integrations {

// Colour of the notices that a record is integrated already.
constexpr TColor kCorDestaque = clHighlight;

// The Trafegus application code sent in "X-App-Trafegus"; a setting of the installation.
std::string CodigoAplicacaoTrafegus();

// What the order-routing screen of the ERP hands the cargo send: the vehicle current in its
// vehicle list. Filled by that screen while it is open; empty otherwise.
struct DadosRoteirizacao {
  std::optional<double> codigoVeiculo;
};
DadosRoteirizacao& RoteirizacaoAtual();

class TF_IntegracaoMonitoramentoViagens : public TF_Single_Form5 {
  KORVA_COMPONENT(TF_IntegracaoMonitoramentoViagens, TF_Single_Form5)

 public:
  explicit TF_IntegracaoMonitoramentoViagens(TComponent* owner);

  // Public fields: the callers and the operations read and write them directly.
  int vCodigoEmpresa = 0;
  int vIdApi = 0;
  int vStatusCode = 0;
  double vSequencialRomaneio = 0;
  double vCodigoCliente = 0;
  double vSequencialTipoCliente = 0;
  double vSequencialPedido = 0;
  double vSequencialProduto = 0;
  double vSequencialItemPedido = 0;
  double vidRetornoRoteirizador = 0;
  double vSequencialNota = 0;
  double vSequencialItemNota = 0;
  std::string accessToken;
  std::string actionButton;
  std::string vRecurso;
  std::string vJsonEnvio;
  std::string vJsonRetorno;
  std::string vIdentificador;
  std::string vIdRota;
  std::string vForm;
  std::string vMsgRetorno;
  bool vExisteTransportadora = false;
  bool vErro = false;
  bool vViagemFaturada = false;

  data::Query Q_Parametros;
  data::Query Q_ParametrosIntegracao;
  data::Query Q_ValidaToken;
  data::Query Q_Romaneio;
  data::DataSource DS_Romaneio;
  data::Query Q_ValidaStatusRomaneio;
  data::Query Q_ValidaRotaIdRomaneio;
  data::Query Q_ValidaRotaMonitoramentoPOI;
  data::Query Q_BuscaAjudanteRomaneio;
  data::Query Q_InserirViagemTrafegus;
  data::Query Q_OrigemEmpresaTrafegus;
  data::Query Q_LocalEntregaTrafegus;
  data::Query Q_ClienteUltimaEntregaTrafegus;
  data::Query Q_ConhecimentosTrafegus;
  data::Query Q_ConhecimentoUltimaEntregaTrafegus;
  data::Query Q_NFeConhecimentosTrafegus;
  data::Query Q_VeiculoTrafegus;
  data::Query Q_MotoristaTrafegus;
  data::Query Q_Pedido;
  data::Query Q_ValidaClienteRavex;
  data::Query Q_ItemPedido;
  data::Query Q_Peso;
  data::Query Q_PedidoIntegracao;
  data::Query Q_ViagemFaturada;
  data::Query Q_Entregas;
  data::Query Q_NotasFiscais;
  data::Query Q_ItensNotasFiscais;
  data::Query Q_TipoVeiculo;
  data::Query Q_Veiculo;

  TPanel* pnlCabecalho;
  TDBText* lblRomaneio;
  TDBText* lblCodigoTransportador;
  TDBText* lblTransportador;
  TDBText* lblPlaca;
  TGroupBox* gbProgresso;
  TRichEdit* memoRetorno;
  TGroupBox* gbOperacoes;
  TButton* btn_Envia;
  TButton* btnCorrige;
  TButton* btnCancela;
  TButton* btnEnviaCarga;
  TButton* btnEnviaPedidos;
  TButton* btnProcessaRetorno;
  TButton* btnCancelaRota;

  // Opening: the parameters, the provider's API and the load header.
  void FormShow(TObject* Sender) override;
  void CarregaDadosRomaneio(double CodigoEmpresa, double SequencialRomaneio);
  void openQuerys(const std::string& vProcesso);

  void btn_EnviaClick(TObject* Sender);
  void btnCorrigeClick(TObject* Sender);
  void btnCancelaClick(TObject* Sender);
  void btnEnviaCargaClick(TObject* Sender);
  void btnEnviaPedidosClick(TObject* Sender);
  void btnProcessaRetornoClick(TObject* Sender);
  void btnCancelaRotaClick(TObject* Sender);

  // The actions: the chain of provider operations each button runs.
  void OperacaoEnvia(double AIdAPI, const std::string& AIntegracao);
  void OperacaoResolve(double AIdAPI, const std::string& AIntegracao);
  void OperacaoCancela(double AIdAPI, const std::string& AIntegracao);
  void OperacaoEnviaPedido(double AIdAPI, const std::string& AIntegracao);
  void OperacaoEnviaCarga(double AIdAPI, const std::string& AIntegracao);
  void OperacaoRoteirizadorRetorno(double AIdAPI, const std::string& AIntegracao);
  void OperacaoRoteirizadorCancelaRotas(double AIdAPI, const std::string& AIntegracao);
  void OperacaoRoteirizadorCancelaPedidos(double /*AIdAPI*/, const std::string& /*AIntegracao*/) {}

  // The request frame.
  bool ValidaParametrizacao(double AIdAPI, const std::string& AIntegracao);
  // Trafegus registers the load's driver by his CPF: false, with the red line and the failure
  // fields of a gate rule, when the driver has none or its check digits are wrong.
  bool ValidaCpfMotorista();
  bool Autenticacao(double AIdAPI, const std::string& ARecurso);
  static void TrataStatusCode(int AStatusCode);
  // The text of the first scalar member named `value` (blanks trimmed, ASCII case ignored) found
  // depth-first in the JSON object `json`; empty when there is none or the text is not an object.
  static std::string getCamposJsonString(const std::string& json, const std::string& value);
  static double Sequence(const std::string& ANome_Sequence);
  void exibirLog(const std::string& texto, TColor cor);
  void GravaLogIntegracao(const std::string& ARecurso, int AOperacao, const std::string& AIdentificador,
                          const std::string& AJsonRetorno, const std::string& AJsonEnvio, const std::string& AChave,
                          int AStatusCode, double AIdAPI);

  // Trips.
  bool InserirViagem(double AIdAPI, const std::string& ARecurso);
  bool AtualizarViagem(double AIdAPI, const std::string& ARecurso);
  bool CancelarViagem(double AIdAPI, const std::string& ARecurso);
  bool ConfirmarCarregamento(double AIdAPI, const std::string& ARecurso);
  bool LiberarViagem(double AIdAPI, const std::string& ARecurso);
  bool ConsultarLiberacaoViagem(double AIdAPI, const std::string& ARecurso);
  bool ReverterLiberacaoViagem(double AIdAPI, const std::string& ARecurso);
  bool localizarViagemFaturadaIdentificador(double AIdAPI, const std::string& ARecurso);
  bool enviarViagemFaturada(double AIdAPI, const std::string& ARecurso);
  bool cancelarViagemFaturada(double AIdAPI, const std::string& ARecurso);

  // Orders, invoices and deliveries (Ravex).
  bool enviarPedido(double AIdAPI, const std::string& ARecurso);
  bool enviarItensPedido(double AIdAPI, const std::string& ARecurso);
  bool cancelarPedido(double AIdAPI, const std::string& ARecurso);
  bool localizarEntrega(double AIdAPI, const std::string& ARecurso);
  bool enviarEntrega(double AIdAPI, const std::string& ARecurso);
  bool enviarNotasFiscais(double AIdAPI, const std::string& ARecurso);
  bool enviarItensNotasFiscais(double AIdAPI, const std::string& ARecurso);

  // Routing (Ravex).
  bool obterRotas(double AIdAPI, const std::string& ARecurso);
  bool cancelarRota(double AIdAPI, const std::string& ARecurso);
  int BuscaVeiculoPlaca(const std::string& placa, double romaneio, double empresa);
  bool ValidaPedidoEmpresa(const std::string& placa, double romaneio, double pedido, double empresa);
  bool ValidaPedidoRomaneio(const std::string& placa, double romaneio, double pedido, double empresa);
  bool ValidaPedidoCancelado(const std::string& placa, double romaneio, double pedido, double empresa);
  // The key of the log rows of a route cancel and of its orders' cancel.
  std::string ChaveCancelamentoRota();

  // Master-data registrations at the providers (drivers, vehicles, carriers, places, products).
  // Trafegus: each record is searched by its document and created when the provider does not
  // know it; the update operations are offered to callers but run by no action of the screen.
  bool BuscarVeiculoTrafegus(double AIdAPI, const std::string& ARecurso);
  bool EnviarVeiculoTrafegus(double AIdAPI, const std::string& ARecurso);
  bool AtualizarVeiculo(double AIdAPI, const std::string& ARecurso);
  bool BuscarMotorista(double AIdAPI, const std::string& ARecurso);
  bool EnviarMotorista(double AIdAPI, const std::string& ARecurso);
  bool AtualizarMotorista(double AIdAPI, const std::string& ARecurso);
  bool BuscarAjudante(double AIdAPI, const std::string& ARecurso);
  bool EnviarAjudante(double AIdAPI, const std::string& ARecurso);
  bool AtualizarAjudante(double AIdAPI, const std::string& ARecurso);
  bool BuscarTransportador(double AIdAPI, const std::string& ARecurso);
  bool EnviarTransportador(double AIdAPI, const std::string& ARecurso);
  // Ravex: each record is sent once and keeps the id answered.
  bool enviarGrupoReferencia(double AIdAPI, const std::string& ARecurso);
  bool ObterEstado(double AIdAPI, const std::string& ARecurso);
  bool ObterCidade(double AIdAPI, const std::string& ARecurso);
  bool enviarPontoReferencia(double AIdAPI, const std::string& ARecurso);
  bool enviarProdutos(double AIdAPI, const std::string& ARecurso);
  bool enviarTipoVeiculo(double AIdAPI, const std::string& ARecurso);
  bool localizarTransportadora(double AIdAPI, const std::string& ARecurso);
  bool enviarVeiculoRavex(double AIdAPI, const std::string& ARecurso);
  bool alterarVeiculoRavex(double AIdAPI, const std::string& ARecurso);
  bool alterarPontoReferencia(double AIdAPI, const std::string& ARecurso);

  // The HTTP answer of the last exchange.
  struct Resposta {
    int status = 0;
    std::string texto;
    bool recebida = false;
  };
  // Why a Pathfind or Ravex login failed, as the clerk reads it after "Erro ao executar o login: ".
  static std::string FalhaDoLogin(const std::string& provedor, const Resposta& resposta, const std::exception& erro);
  // The orders of the route vIdRota as the provider lists them: asked before the route's
  // transaction begins, so that none is held while the provider answers.
  Resposta buscarItensRota(double AIdAPI, const std::string& ARecurso);
  // The route's orders of that answer linked to its load (vSequencialRomaneio).
  bool obterItensRota(double AIdAPI, const std::string& ARecurso, const std::string& APlaca,
                      double idRetornoRoterizador, const Resposta& resposta);
  // The route's orders could not be had or linked: the exchange is noted as pending and the log
  // says so.
  void falhaItensRota(const Resposta& resposta);

 private:
  void ConstroiConsultas();
  void ConstroiTela();
  // Every button: the question of the cancel, the action inside a guarded block, the failure
  // line and row.
  void ExecutaBotao(const std::string& acao, void (TF_IntegracaoMonitoramentoViagens::*operacao)(double, const std::string&));
  std::string Layout();
  std::string NumeroRomaneio() const;

  // A Trafegus trip query reopened for the company and the load.
  void ReabreConsultaTrafegus(data::Query& consulta);
  // The "conhecimentos" of a trip place: each CT-e of `conhecimentos` with the invoices it carries.
  void AdicionaConhecimentos(nlohmann::ordered_json& local, data::Query& conhecimentos);

  // The resource row opened and the login and resource checks. With `semParar` a failing check
  // sets vErro and answers false instead of the silent stop.
  bool AbreRecurso(double AIdAPI, const std::string& ARecurso, const std::string& nomeOperacao, bool semParar = false,
                   const std::string& envio = "");
  // The two checks of an open resource row: credentials present, and the row being the
  // resource asked for.
  bool LoginParametrizado();
  bool RecursoParametrizado(const std::string& ARecurso);
  void AbreParametrosIntegracao(double AIdAPI, const std::string& ARecurso);
  std::string Recurso() { return Q_ParametrosIntegracao.FieldByName("recurso").AsString(); }
  // The Ravex registration frame: the body posted (or put) to `url`, a success (status 200,
  // "success" true) handed to `gravar` with the answer, and any other outcome raised as a
  // silent stop after the failure fields and the red line.
  struct RegistroRavex {
    std::string progresso;
    std::string recurso;        // the registered resource
    std::string recursoFalha;   // vRecurso of the failure
    std::string metodo;
    std::string sufixoUrl;      // appended to the resource URL
    std::string corpo;
    std::string identificadorFalha;
    std::string linhaFalha;     // followed by the answer and the console hint
    bool parar = true;          // false: the failure answers false without the silent stop
  };
  bool RegistraRavex(double AIdAPI, const RegistroRavex& registro,
                     const std::function<void(const Resposta&)>& gravar);
  // A state or city look-up of the order's delivery address.
  bool ObtemLocalidade(double AIdAPI, const std::string& ARecurso, bool estado);
  // One exchange with the provider: the method, URL and JSON body text (empty: none). Answers
  // of 500 and above, lost connections and time-outs raise.
  Resposta Executa(const std::string& metodo, const std::string& url, const std::string& corpo,
                   const std::string& tipo = "application/json");
  // The answer parsed as a JSON object; a text that is not JSON gives nothing, JSON that is not
  // an object raises.
  static std::optional<nlohmann::json> AnalisaResposta(const std::string& texto);
  bool SucessoRavex(const Resposta& resposta) const;
  void Executa(const std::string& sql, const std::vector<std::pair<std::string, Variant>>& parametros);
  void FalhaOperacao(const Resposta& resposta, const std::string& recurso, const std::string& envio,
                     const std::string& identificador);

  net::HttpClient http_;
  std::string xAppTrafegus_;
  std::string auth_;  // "basic" or "bearer" as Autenticacao installed it
};

// Text helpers shared by the operation files.
std::string SemDecimais(double valor);
std::string PontoDecimal(std::string texto);
std::string DataHoraRavex(TDateTime momento);
std::string SubstituiTodos(std::string texto, const std::string& de, const std::string& para);

}  // namespace korva::integrations
