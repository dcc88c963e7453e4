#pragma once
// The manager's client of the outside document service ("Manager eDoc"): the company's settings,
// the base address and login cookie, GET and POST with the service's fixed request headers,
// error answers, the status refresh and the NF-e emission-mode change. The manager form owns one
// client and routes its progress log through `exibirLog`; message boxes, labels and buttons stay
// with the form.
//
// The service password is a setting read from the database: it travels only in the cookie
// header and never reaches a log line, an error text or a message.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "edoc/service/forma_emissao.h"
#include "edoc/service/service_errors.h"
#include "edoc/service/service_status.h"
#include "platform/base/variant.h"
#include "platform/data/query.h"
#include "platform/net/http_client.h"
#include "platform/ui/types.h"

namespace korva::edoc {

// Prefix of the message box the manager shows when the settings cannot be loaded.
inline constexpr const char* kPrefixoErroParametros =
    "Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.\r";

// The document service as a clerk's message names it.
inline constexpr const char* kServicoDocumentos = "O serviço de documentos eletrônicos (Manager eDoc)";

// The body of an answer of the document service; an answer of error status raises the HTTP
// status error naming the service (net::HttpStatusError).
const std::string& CorpoDaResposta(const net::HttpResponse& resposta);

// The settings the service cannot be reached without, in the order they are checked, each with
// the message that names it.
struct TParametroExigido {
  const char* campo;
  const char* mensagem;
};
inline constexpr TParametroExigido kParametrosExigidosEDoc[] = {
    {"edoc_host", "Atenção! Host não configurado!"},
    {"edoc_porta", "Atenção! Porta não configurada!"},
    {"edoc_grupo", "Atenção! Grupo não configurado!"},
    {"edoc_usuario", "Atenção! Usuario não configurado!"},
    {"edoc_senha", "Atenção! Senha não configurada!"},
    {"edoc_delimitador", "Atenção! Delimitador não configurado!"},
};

// One form field of a POST: the body is the fields' "nome=valor" joined by "&", in order. A
// field marked `codificado` has its value passed through the URL encoder; the others reach the
// body exactly as given.
struct TCampoForm {
  std::string nome;
  std::string valor;
  bool codificado = false;
};

// What the NF-e status refresh found.
struct TResultadoStatusNFe {
  std::string retorno;                           // the service's answer
  std::optional<std::string> certificadoVencido;  // alert text; nothing else was read then
  TStatusServico status;                          // the status read (when the certificate is valid)
  bool epec = false;                              // mode word "EPEC": the status timer stops
};

class TEDocClient {
 public:
  // The service answers batches only after the tax authority does, so the exchange may take
  // minutes; a peer that does not accept the connection fails fast.
  static constexpr std::chrono::milliseconds kTempoConexao{15'000};
  static constexpr std::chrono::milliseconds kTempoResposta{300'000};

  TEDocClient();
  TEDocClient(const TEDocClient&) = delete;
  TEDocClient& operator=(const TEDocClient&) = delete;

  // The settings row of the current company (korva_nfe.parametros with the company and its
  // financial parameters); other parts of the manager read its fields (svc, cnpj, cidade …).
  data::Query Q_Parametros;

  // The manager's progress log: one line in a colour; unassigned, nothing is logged.
  std::function<void(const std::string& texto, TColor cor)> exibirLog;
  // Clears the progress log; unassigned, nothing happens.
  std::function<void()> limparLog;

  // Reopens Q_Parametros for the company.
  void AbrirParametros(int codigoEmpresa);
  // Loads and checks the company's settings and sets the base address, the cookie line and the
  // delimiter. `cnpj` Null means the company's CNPJ. Raises on a missing setting ("Atenção! Host
  // não configurado!" …); then nothing of this call is kept and the previous address, cookie and
  // delimiter stay. The manager catches the error and shows kPrefixoErroParametros + message.
  void ConfigurarParametrosEDoc(int codigoEmpresa, const Variant& cnpj = Variant::Null());

  // Sets the base address, the cookie line (the values as given, not encoded) and the delimiter
  // of another set of settings (the point of sale's); a value holding a line break is refused by
  // name, and then nothing changes.
  void ConfigurarServico(const std::string& host, const std::string& porta, const std::string& cnpj,
                         const std::string& grupo, const std::string& usuario, const std::string& senha,
                         const std::string& delimitador);

  // "http://" + host + ":" + port, no trailing "/"; every request address is ServerURL followed
  // by a path that begins "/ManagerAPIWeb/".
  const std::string& ServerURL() const { return serverUrl_; }
  // The answer field separator, as stored.
  const std::string& delimitador() const { return delimitador_; }
  // The CNPJ the cookie carries.
  const std::string& cnpj() const { return cnpj_; }

  void SetTimeouts(std::chrono::milliseconds conexao, std::chrono::milliseconds resposta);

  // GET of a full address (query strings are built by the caller); returns the answer text.
  // Transport failures and HTTP error statuses raise net::ENetError.
  std::string Get(const std::string& endereco);
  // POST of form fields as application/x-www-form-urlencoded.
  std::string Post(const std::string& endereco, const std::vector<TCampoForm>& campos);
  // POST of a body the caller prepared whole (already encoded where it must be).
  std::string PostTexto(const std::string& endereco, const std::string& corpo);
  // Downloads an address the service handed out (a document's PDF) into `arquivo`, as the
  // operating system's download does: a plain GET without the service's headers and cookie.
  // Raises net::ENetError when it fails; the file is then not written.
  void Download(const std::string& endereco, const std::string& arquivo);
  // The body of a field list.
  static std::string CorpoFormulario(const std::vector<TCampoForm>& campos);

  // Raises EManagerEDoc when the answer holds "EXCEPTION" (name and text split by the delimiter).
  void validaException(const std::string& retorno) const;
  static bool validaExceptionSemRetornarExcecao(const std::string& retorno);

  // Logs a mode-change answer: the text after the first delimiter, trimmed, in black.
  void validarModo(const std::string& retorno);

  // The NF-e status request and its reading: logs "Consultando Status do Serviço...", GETs
  // "/ManagerAPIWeb/nfe/status"; with an expired certificate returns the alert and reads nothing
  // else; otherwise reads the status and, when the mode word is not "EPEC", raises the answer's
  // error. The manager applies the result to its labels, mode box, panels and timer.
  TResultadoStatusNFe atualizarStatusNFe();

  // Asks the service to change the NF-e emission mode (mode name as the box shows it): clears
  // the log, logs the steps, GETs "/ManagerAPIWeb/nfe/modo?Modo=" + the service word, raises
  // the answer's error and logs the answer. The manager shows the outcome.
  void alterarModoNFe(const std::string& nomeModo);

  // The service setting NumeroAutomatico of a document kind ("NFCE", "NFE", "CTE", "MDFE"): "1"
  // when the service numbers those documents itself, "" when absent. Another kind sends nothing
  // and answers "". An error answer raises.
  std::string consultarNumeracaoAutomatica(const std::string& tipo);

  // korva_ven.parametros.permite_contigencia_FSDA of the company: null or 1 permit FS-DA.
  bool permiteContingenciaFSDA(int codigoEmpresa) const;
  // The mode-box entries for the company (svc of Q_Parametros, reopened for the company).
  std::vector<TEntradaModo> carregarModosNFe(int codigoEmpresa);

  // Stores a note's emission form through korva_nfe.pkg_nota_fiscal.setarformaemissao, without a
  // commit of its own (the send numbers a whole batch in one transaction); raises "Problemas ao
  // setar a forma de Emissão para Normal! " (code 1) or "… para Contingência! " + the error.
  void setarFormaEmissaoNFe(double idNota, int codigo, const std::string& justificativa);

 private:
  std::string Texto(const net::HttpResponse& resposta, const std::string& endereco) const;
  void Log(const std::string& texto, TColor cor);

  net::HttpClient http_;
  std::string serverUrl_;
  std::string delimitador_;
  std::string cnpj_;
};

}  // namespace korva::edoc
