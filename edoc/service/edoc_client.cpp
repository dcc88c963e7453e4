#include "edoc/service/edoc_client.h"

#include "platform/base/string_list.h"
#include "platform/base/text.h"
#include "platform/net/url_encoder.h"

namespace korva::edoc {

namespace {

// Settings of the company with its CNPJ digits, the third NF-e mode by its state and the
// defaults of the optional switches.
constexpr const char* kSqlParametros = R"(SELECT p.edoc_usuario,
       p.edoc_host,
       p.edoc_porta,
       p.edoc_grupo,
       p.edoc_senha,
       p.edoc_serie_scan,
       p.edoc_motivos_contingencia,
       p.edoc_delimitador,
       korva.so_numero(e.cgc) cnpj,
       p.impressoras_edoc,
       p.versao_cte_modal,
       CASE
         WHEN e.uf IN ('AC', 'AL', 'AP', 'DF', 'ES', 'MG', 'PB', 'RJ', 'RN', 'RO', 'RR', 'RS', 'SC', 'SE', 'SP', 'TO')
         THEN 'SVC-AN'
         ELSE 'SVC-RS'
       END svc,
       NVL(p.qtd_dias_notificacao, 50) qtd_dias_notificacao,
       e.cidade,
       NVL(pf.enviar_email_boleto, 0) enviar_email_boleto,
       p.codigo_empresa,
       NVL(p.identificacao_ambiente_nfe, 2) identificacao_ambiente_nfe,
       p.id_csrt_resp_tecnico,
       NVL(p.envia_hash_resp_tecnico, 0) envia_hash_resp_tecnico,
       NVL(p.ativa_controle_epec, 0) ativa_controle_epec,
       NVL(p.controle_epec_intervalo, 0) controle_epec_intervalo
  FROM korva_nfe.parametros p,
       korva_fis.empresa e,
       korva_fin.parametros pf
 WHERE p.codigo_empresa = :codigo_empresa
   AND e.codigo_empresa = p.codigo_empresa
   AND pf.codigo_empresa(+) = p.codigo_empresa)";

// A value that would end the cookie header line early and start another header.
bool QuebraLinha(const std::string& valor) { return valor.find_first_of("\r\n") != std::string::npos; }

// The charset a reply declares ("" when none).
std::string Charset(const net::HttpResponse& resposta) {
  const std::string tipo = LowerCase(resposta.Header("Content-Type").value_or(""));
  const size_t posicao = tipo.find("charset=");
  if (posicao == std::string::npos) return "";
  std::string charset = tipo.substr(posicao + 8);
  const size_t fim = charset.find_first_of("; ");
  if (fim != std::string::npos) charset.erase(fim);
  std::erase(charset, '"');
  return charset;
}

}  // namespace

TEDocClient::TEDocClient() {
  Q_Parametros.Name = "Q_Parametros";
  Q_Parametros.SQL.SetText(kSqlParametros);
  http_.SetConnectTimeout(kTempoConexao);
  http_.SetTimeout(kTempoResposta);
  // The service's fixed request headers, sent exactly so ("UFT-8" included).
  http_.SetHeader("Accept", "*/*");
  http_.SetHeader("Content-Language", "pt-br");
  http_.SetHeader("Content-Encoding", "UFT-8");
  http_.SetHeader("User-Agent", "Mozilla/3.0 (compatible; Indy Library)");
}

void TEDocClient::Log(const std::string& texto, TColor cor) {
  if (exibirLog) exibirLog(texto, cor);
}

void TEDocClient::SetTimeouts(std::chrono::milliseconds conexao, std::chrono::milliseconds resposta) {
  http_.SetConnectTimeout(conexao);
  http_.SetTimeout(resposta);
}

void TEDocClient::AbrirParametros(int codigoEmpresa) {
  Q_Parametros.Close();
  Q_Parametros.ParamByName("codigo_empresa").SetAsInteger(codigoEmpresa);
  Q_Parametros.Open();
}

void TEDocClient::ConfigurarParametrosEDoc(int codigoEmpresa, const Variant& cnpj) {
  AbrirParametros(codigoEmpresa);
  for (const TParametroExigido& exigido : kParametrosExigidosEDoc)
    if (Q_Parametros.IsEmpty() || Q_Parametros.FieldByName(exigido.campo).IsNull()) throw Exception(exigido.mensagem);

  ConfigurarServico(Q_Parametros.FieldByName("edoc_host").AsString(), Q_Parametros.FieldByName("edoc_porta").AsString(),
                    cnpj.IsNullOrEmpty() ? Q_Parametros.FieldByName("cnpj").AsString() : cnpj.AsString(),
                    Q_Parametros.FieldByName("edoc_grupo").AsString(), Q_Parametros.FieldByName("edoc_usuario").AsString(),
                    Q_Parametros.FieldByName("edoc_senha").AsString(),
                    Q_Parametros.FieldByName("edoc_delimitador").AsString());
}

void TEDocClient::ConfigurarServico(const std::string& host, const std::string& porta, const std::string& cnpj,
                                    const std::string& grupo, const std::string& usuario, const std::string& senha,
                                    const std::string& delimitador) {
  // The values go into the cookie as stored; a line break would split the header, so such a
  // setting is refused by name (never by value: one of them is the password).
  const std::pair<const char*, const std::string*> valores[] = {
      {"cnpj", &cnpj}, {"edoc_grupo", &grupo}, {"edoc_usuario", &usuario}, {"edoc_senha", &senha}};
  for (const auto& [campo, valor] : valores)
    if (QuebraLinha(*valor)) throw Exception(std::string("Atenção! Parâmetro ") + campo + " com quebra de linha!");

  serverUrl_ = "http://" + host + ":" + porta;
  http_.SetHeader("Cookie", "ManagerAPIWeb=cnpj=" + cnpj + "&grupo=" + grupo + "&usuario=" + usuario + "&senha=" + senha + ";");
  delimitador_ = delimitador;
  cnpj_ = cnpj;
}

const std::string& CorpoDaResposta(const net::HttpResponse& resposta) {
  if (!resposta.IsSuccess()) throw net::HttpStatusError(kServicoDocumentos, resposta.status, resposta.reason);
  return resposta.body;
}

std::string TEDocClient::Texto(const net::HttpResponse& resposta, const std::string& endereco) const {
  if (!resposta.IsSuccess())
    throw net::HttpStatusError("Falha na comunicação com " + net::SafeUrl(endereco) + ": o serviço", resposta.status,
                               resposta.reason);
  const std::string charset = Charset(resposta);
  if (charset == "utf-8" || charset == "utf8") return resposta.Text(net::TextEncoding::Utf8);
  if (charset == "iso-8859-1" || charset == "latin1") return resposta.Text(net::TextEncoding::Latin1);
  if (!charset.empty() || !IsValidUtf8(resposta.body)) return resposta.Text(net::TextEncoding::Windows1252);
  return resposta.body;
}

std::string TEDocClient::Get(const std::string& endereco) { return Texto(http_.Get(endereco), endereco); }

std::string TEDocClient::Post(const std::string& endereco, const std::vector<TCampoForm>& campos) {
  return PostTexto(endereco, CorpoFormulario(campos));
}

std::string TEDocClient::PostTexto(const std::string& endereco, const std::string& corpo) {
  return Texto(http_.Post(endereco, corpo, "application/x-www-form-urlencoded"), endereco);
}

void TEDocClient::Download(const std::string& endereco, const std::string& arquivo) {
  net::HttpClient download;
  download.SetConnectTimeout(kTempoConexao);
  download.SetTimeout(kTempoResposta);
  download.Download(endereco, arquivo);
}

std::string TEDocClient::CorpoFormulario(const std::vector<TCampoForm>& campos) {
  std::string corpo;
  for (const TCampoForm& campo : campos) {
    if (!corpo.empty()) corpo += '&';
    corpo += campo.nome + "=" + (campo.codificado ? net::UrlEncode(campo.valor) : campo.valor);
  }
  return corpo;
}

void TEDocClient::validaException(const std::string& retorno) const { edoc::validaException(retorno, delimitador_); }

bool TEDocClient::validaExceptionSemRetornarExcecao(const std::string& retorno) {
  return edoc::validaExceptionSemRetornarExcecao(retorno);
}

void TEDocClient::validarModo(const std::string& retorno) {
  std::string texto = retorno;
  const size_t posicao = delimitador_.empty() ? std::string::npos : texto.find(delimitador_);
  if (posicao != std::string::npos) texto.erase(0, posicao + delimitador_.size());
  Log(Trim(texto), clBlack);
}

TResultadoStatusNFe TEDocClient::atualizarStatusNFe() {
  TResultadoStatusNFe resultado;
  Log("Consultando Status do Serviço...", clBlack);
  resultado.retorno = Get(serverUrl_ + "/ManagerAPIWeb/nfe/status");
  resultado.certificadoVencido = certificadoVencido(resultado.retorno);
  if (resultado.certificadoVencido) return resultado;
  resultado.status = validarStatus(resultado.retorno);
  resultado.epec = resultado.status.modo == "EPEC";
  if (!resultado.epec) validaException(resultado.retorno);
  return resultado;
}

void TEDocClient::alterarModoNFe(const std::string& nomeModo) {
  const std::string palavra = palavraModoServico(nomeModo);
  if (limparLog) limparLog();
  Log("Solicitando alteração de modo ...", clBlack);
  const std::string retorno = Get(serverUrl_ + "/ManagerAPIWeb/nfe/modo?Modo=" + palavra);
  Log("recuperando retorno ...", clBlack);
  validaException(retorno);
  validarModo(retorno);
}

bool TEDocClient::permiteContingenciaFSDA(int codigoEmpresa) const {
  data::Query query;
  query.SQL.SetText(
      "SELECT NVL(permite_contigencia_FSDA, 1) permite FROM korva_ven.parametros WHERE codigo_empresa = :codigo_empresa");
  query.ParamByName("codigo_empresa").SetAsInteger(codigoEmpresa);
  query.Open();
  // A company without a sales-parameter row reads as a null flag: permitted.
  return query.IsEmpty() || query.FieldByName("permite").AsInteger() == 1;
}

std::string TEDocClient::consultarNumeracaoAutomatica(const std::string& tipo) {
  std::string caminho;
  if (tipo == "NFCE" || tipo == "NFE" || tipo == "CTE" || tipo == "MDFE") caminho = LowerCase(tipo);
  if (caminho.empty()) return "";
  const std::string retorno = Get(serverUrl_ + "/ManagerAPIWeb/" + caminho + "/modo?GetConfig=1");
  validaException(retorno);
  StringList linhas;
  linhas.SetText(retorno);
  return Trim(linhas.Values("NumeroAutomatico"));
}

std::vector<TEntradaModo> TEDocClient::carregarModosNFe(int codigoEmpresa) {
  AbrirParametros(codigoEmpresa);
  return edoc::carregarModosNFe(Q_Parametros.FieldByName("svc").AsString(), permiteContingenciaFSDA(codigoEmpresa));
}

void TEDocClient::setarFormaEmissaoNFe(double idNota, int codigo, const std::string& justificativa) {
  try {
    data::Query bloco;
    bloco.SQL.SetText(
        "BEGIN\n"
        "  korva_nfe.pkg_nota_fiscal.setarformaemissao(:p_id_nota, :p_forma_emissao, :p_justificativa);\n"
        "END;");
    bloco.ParamByName("p_id_nota").SetAsFloat(idNota);
    bloco.ParamByName("p_forma_emissao").SetAsInteger(codigo);
    bloco.ParamByName("p_justificativa").SetAsString(justificativa);
    bloco.ExecSQL();
  } catch (const Exception& erro) {
    // The message names the form being set: back to Normal (1) or into contingency.
    throw Exception(std::string(codigo == 1 ? "Problemas ao setar a forma de Emissão para Normal! "
                                            : "Problemas ao setar a forma de Emissão para Contingência! ") +
                    erro.what());
  }
}

}  // namespace korva::edoc
