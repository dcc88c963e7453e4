#include "finance/boleto_api/cliente_plugboleto.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <vector>

#include "finance/boleto_api/boleto_titulo.h"
#include "finance/boleto_api/configuracao_plugboleto.h"
#include "finance/boleto_api/espera_plugboleto.h"
#include "finance/boleto_api/mapeamento_dados_plugboleto.h"
#include "finance/boleto_api/montar_json_boletos.h"
#include "finance/boleto_api/respostas_plugboleto.h"
#include "frame/falha_servico.h"
#include "platform/base/exceptions.h"
#include "platform/base/file_writes.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/net/net_error.h"
#include "platform/net/rest_client.h"
#include "platform/net/url_encoder.h"
#include "platform/os/folders.h"
#include "platform/os/shell.h"
#include "platform/ui/dialogs.h"

namespace korva {

namespace {

using Json = nlohmann::json;

const std::string kCaminhoBoletos = "/api/v1/boletos";
const std::string kCaminhoLote = "/api/v1/boletos/lote";
const std::string kCaminhoImpressao = "/api/v1/boletos/impressao/lote";
const std::string kCaminhoDownload = "/api/v1/boletos/impressao/lote/";
const std::string kArquivoLote = "QUORIVELPlugBoleto.pdf";
constexpr std::chrono::milliseconds kEsperaBoleto{5000};
constexpr std::chrono::milliseconds kEsperaLote{6000};

const std::string kServico = "O serviço de registro de boletos (PlugBoleto)";

// The `_mensagem` of a refusal's JSON ("" when it has none).
std::string MensagemDaRecusa(const net::HttpResponse& resposta) {
  const Json json = Json::parse(resposta.body, nullptr, false);
  if (!json.is_object() || !json.contains("_mensagem")) return "";
  return Trim(TextoDe(json["_mensagem"]));
}

// A refusal of the service as the clerk reads it: the integrator's credentials, or the request
// with the service's reason.
std::string Recusa(const net::HttpResponse& resposta) {
  const std::string status = " (HTTP " + std::to_string(resposta.status) + ")";
  if (resposta.status == 401)
    return kServico + " recusou o CNPJ ou o token do integrador" + status + ": verifique os parâmetros do PlugBoleto.";
  const std::string motivo = MensagemDaRecusa(resposta);
  return kServico + " recusou a solicitação" + status + (motivo.empty() ? "." : ": " + motivo + ".");
}

[[noreturn]] void ErroHTTP(const net::HttpResponse& resposta) { throw Exception(Recusa(resposta)); }

// A service that does not answer is told by its name; other failures keep their own text.
template <class Passo>
void ComServico(Passo&& passo) {
  try {
    passo();
  } catch (const net::ENetError& erro) {
    if (!erro.NoAnswer()) throw;
    throw Exception(FalhaServico(kServico, erro) + ": verifique se o serviço está ativo e tente novamente.");
  }
}

// Request bodies travel in the Windows code page the service reads.
std::string Corpo(const std::string& json) { return Utf8ToCp1252(json); }

// POSTs a JSON text; the client already sends the content type with every request.
net::HttpResponse Enviar(net::HttpClient& http, const std::string& url, const std::string& json) {
  return http.Post(url, Corpo(json), "");
}

std::string UrlSituacao(const TConfiguracaoPlugBoleto& configuracao, const std::string& parametro,
                        const std::string& ids) {
  return configuracao.urlRegistro + kCaminhoBoletos + "?" + parametro + "=" + ids;
}

// --- registration --------------------------------------------------------------------------

struct LinhasResultado {
  std::vector<std::string> erros;
  std::vector<std::string> sucessos;
};

void RegistrarResposta(const Json& resposta, data::DataSet& titulos, LinhasResultado& linhas) {
  const Json sucessos = Sucessos(resposta);
  if (sucessos.empty()) {
    linhas.erros.push_back("Boleto com título nosso número " + titulos.FieldByName("NUMERO_TITULO_BANCO").AsString() +
                           " não foi incluído: " + kServico + " recusou o documento.");
    linhas.erros.push_back("Ocorreu um erro:" + DetalheErro(resposta));
    return;
  }
  const std::string idIntegracao = CampoDoPrimeiro(sucessos, "idintegracao");
  linhas.sucessos.push_back("Boleto com título nosso número " + titulos.FieldByName("NUMERO_TITULO_BANCO").AsString() +
                            " foi incluído.");
  const data::Field& conta = titulos.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT");
  const std::string tipoRemessa = conta.IsNull() ? "" : TipoRemessaConta(conta.AsFloat());
  AtualizarIntegracaoTitulo(titulos.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsFloat(), idIntegracao, tipoRemessa);
}

void RecusaDadosCedente(const net::HttpResponse& resposta, const std::string& nossoNumero, TRichEdit* richEdit,
                        LinhasResultado& linhas) {
  if (richEdit != nullptr) {
    linhas.erros.push_back("Boleto com o título nosso número " + nossoNumero + " não foi incluído. ");
    linhas.erros.push_back(
        "Verifique os campos Cedente Conta Número, Cedente Código Banco e/ou Cedente Convenio Número. Campos "
        "Obrigatórios. ");
  } else {
    ShowMessage(Recusa(resposta));
  }
  MessageDlg(" Boleto " + nossoNumero + " não Gerado, Verifique os campos Cedente Conta Número, " +
                 "Cedente Código Banco e/ou Cedente Convenio Número. Campos Obrigatórios.",
             mtWarning, {mbOK});
}

void RecusaConta(const std::string& nossoNumero, TRichEdit* richEdit, LinhasResultado& linhas) {
  if (richEdit != nullptr) {
    linhas.erros.push_back("Boleto com título nosso número " + nossoNumero + " não foi incluído. ");
    linhas.erros.push_back("Número do Banco, Conta e/ou Dígito Verificador Inválidos. ");
  } else {
    MessageDlg(" Boleto " + nossoNumero + " não Gerado, Número do Banco, Conta e/ou Dígito Verificador Inválidos. ",
               mtWarning, {mbOK});
  }
}

// The outcome lines: in the rich edit when there is one; otherwise the refusals in one warning,
// so that a boleto the service did not take is never passed over in silence.
void MostrarLinhas(TRichEdit* richEdit, const LinhasResultado& linhas) {
  if (richEdit == nullptr) {
    std::string texto;
    for (const std::string& linha : linhas.erros) texto += (texto.empty() ? "" : "\r") + linha;
    if (!texto.empty()) MessageDlg(texto, mtWarning, {mbOK});
    return;
  }
  for (const std::string& linha : linhas.erros) richEdit->AddLine(linha, clRed, {fsBold});
  for (const std::string& linha : linhas.sucessos) richEdit->AddLine(linha, clGreen, {fsBold});
  if (richEdit->CanFocus()) richEdit->SetFocus();
}

// --- batch print -----------------------------------------------------------------------------

// True for an accepted answer. HTTP 400, 401, 403 and 404 warn and abort silently; other
// refusals give false: the caller ends quietly.
bool LoteAceito(const net::HttpResponse& resposta) {
  if (resposta.IsSuccess()) return true;
  if (resposta.status == 400 || resposta.status == 401 || resposta.status == 403 || resposta.status == 404) {
    MessageDlg("Ocorreu algum Erro ao Solicitar o Processo de Geração de Boletos. " + Recusa(resposta), mtWarning,
               {mbOK});
    Abort();
  }
  return false;
}

void SalvarArquivo(const std::string& caminho, const std::string& conteudo) {
  std::error_code erro;
  std::filesystem::remove(caminho, erro);
  WriteWholeFile(caminho, conteudo, "Não foi possível gravar o arquivo " + caminho);
}

}  // namespace

bool SituacaoPermiteImpressao(const std::string& situacao) {
  const std::string texto = UpperCase(situacao);
  return texto != "FALHA" && texto != "SALVO" && texto != "REJEITADO";
}

void IncluirBoletosPlugBoleto(data::DataSet& titulos, data::DataSet& observacao, TRichEdit* richEdit) {
  const TConfiguracaoPlugBoleto configuracao = CarregarConfiguracaoPlugBoleto();
  const std::unique_ptr<net::HttpClient> http = CriarHTTPPlugBoleto(configuracao);
  const Json boletos = Json::parse(MontarJSONBoletos(&titulos, MapaCamposTituloPlugBoleto(), observacao));
  const std::string url = configuracao.urlRegistro + kCaminhoLote;

  LinhasResultado linhas;
  titulos.First();
  try {
    for (const Json& boleto : boletos) {
      const std::string nossoNumero = titulos.FieldByName("NUMERO_TITULO_BANCO").AsString();
      net::HttpResponse resposta;
      ComServico([&] { resposta = Enviar(*http, url, "[" + TextoJson(boleto) + "]"); });
      if (resposta.status == 200) {
        RegistrarResposta(LerRespostaPlugBoleto(resposta), titulos, linhas);
      } else if (resposta.status == 400) {
        RecusaDadosCedente(resposta, nossoNumero, richEdit, linhas);
      } else if (resposta.status == 403) {
        RecusaConta(nossoNumero, richEdit, linhas);
      } else if (!resposta.IsSuccess()) {
        linhas.erros.push_back("Boleto com título nosso número " + nossoNumero + " não foi incluído: " +
                               Recusa(resposta));
        // The integrator's credentials refused refuse every boleto after it as well.
        if (resposta.status == 401) break;
      }
      titulos.Next();
    }
  } catch (const Exception&) {
    // The boletos registered before the failure are told with it.
    MostrarLinhas(richEdit, linhas);
    throw;
  }
  MostrarLinhas(richEdit, linhas);
}

void ImprimirBoletosRegistrados(data::DataSet& dataSet, const std::string& modulo, const std::string& origem,
                                const std::string& justificativa) {
  const TConfiguracaoPlugBoleto configuracao = CarregarConfiguracaoPlugBoleto();
  const std::unique_ptr<net::HttpClient> http = CriarHTTPPlugBoleto(configuracao);
  const auto obter = [&http](const std::string& url) {
    net::HttpResponse resposta;
    ComServico([&] { resposta = http->Get(url); });
    if (!resposta.IsSuccess()) ErroHTTP(resposta);
    return resposta;
  };

  for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) {
    const data::Field& campoId = dataSet.FieldByName("ID_INTEGRACAO_PLUGBOLETO");
    if (campoId.IsNull()) continue;
    const std::string id = campoId.AsString();

    const Json situacoes = DadosLista(LerRespostaPlugBoleto(obter(UrlSituacao(configuracao, "IdIntegracao", net::UrlEncode(id)))));
    if (situacoes.empty() || !SituacaoPermiteImpressao(CampoDoPrimeiro(situacoes, "situacao"))) continue;

    const std::string urlImpressao = configuracao.urlRegistro + kCaminhoImpressao;
    net::HttpResponse pedido;
    ComServico([&] { pedido = Enviar(*http, urlImpressao, MontarJSONImpressao(dataSet, MapaCamposImpressaoPlugBoleto(), {id})); });
    if (!pedido.IsSuccess()) ErroHTTP(pedido);
    if (pedido.body.find("FALHA") != std::string::npos) {
      const Json falha = DadosLista(LerRespostaPlugBoleto(obter(UrlSituacao(configuracao, "idIntegracao", net::UrlEncode(id)))));
      MessageDlg("Atenção! Boleto em situação de Falha, por favor, verifique os dados do título.", mtWarning, {mbOK});
      MessageDlg(CampoDoPrimeiro(falha, "motivo"), mtError, {mbOK});
      Abort();
    }
    const std::string protocolo = ProtocoloDe(LerRespostaPlugBoleto(pedido));
    EsperarPlugBoleto(kEsperaBoleto);
    const net::HttpResponse pdf = obter(configuracao.urlImpressao + kCaminhoDownload + net::UrlEncode(protocolo));

    const double titulo = dataSet.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsFloat();
    const bool gravar = origem == "TITULOS_RECEBER" || (origem == "E-DOC" && TituloSemBoletoGravado(titulo));
    if (!gravar) continue;
    TDadosBoleto dados;
    dados.sequencialTitulo = titulo;
    dados.valorBoleto = dataSet.FieldByName("VALOR").AsFloat();
    dados.nomeArquivo = "pb_" + FormatDateTime("dd-mm-yyyy", Now()) + "_" + id + ".pdf";
    dados.arquivoBoleto = pdf.body;
    GravarBoletoTitulo(dados, modulo, justificativa);
  }
}

void ImprimirLoteBoletosPlugBoleto(data::DataSet* dataSet, const std::string& modo, const std::string& pasta,
                                   TRichEdit* richEdit) {
  const std::string alvo = (pasta.empty() ? os::HostExecutableFolder() : pasta) + kArquivoLote;
  if (dataSet == nullptr) return;
  dataSet->Close();
  dataSet->Open();
  std::vector<std::string> ids;
  for (dataSet->First(); !dataSet->Eof(); dataSet->Next()) {
    const data::Field& campoId = dataSet->FieldByName("ID_INTEGRACAO_PLUGBOLETO");
    if (!campoId.IsNull()) ids.push_back(campoId.AsString());
  }
  std::string lista;
  for (const std::string& id : ids) lista += (lista.empty() ? "" : ",") + net::UrlEncode(id);

  // No title the service registered: nothing is requested (the registration told why); an empty
  // batch would open a blank page as if the boletos were made.
  if (ids.empty()) {
    if (richEdit != nullptr) richEdit->AddLine("Não foi possível solicitar os Boletos", clRed, {fsBold});
    return;
  }

  const TConfiguracaoPlugBoleto configuracao = CarregarConfiguracaoPlugBoleto();
  const std::unique_ptr<net::HttpClient> http = CriarHTTPPlugBoleto(configuracao);

  net::HttpResponse situacao;
  ComServico([&] { situacao = http->Get(UrlSituacao(configuracao, "IdIntegracao", lista)); });
  if (!LoteAceito(situacao)) return;
  const Json situacoes = DadosLista(LerRespostaPlugBoleto(situacao));
  const std::vector<std::string> imprimir = IdsImprimiveis(situacoes);
  if (imprimir.empty()) {
    const std::string motivo = CampoDoPrimeiro(situacoes, "motivo");
    const std::string texto = "Não foi possível solicitar os Boletos" +
                              (situacoes.empty() ? std::string(": o serviço não encontrou os boletos registrados.")
                                                 : ": o boleto está na situação " + CampoDoPrimeiro(situacoes, "situacao") +
                                                       (motivo.empty() ? "." : " (" + motivo + ")."));
    if (richEdit != nullptr)
      richEdit->AddLine(texto, clRed, {fsBold});
    else
      MessageDlg(texto, mtWarning, {mbOK});
    return;
  }

  net::HttpResponse pedido;
  ComServico([&] {
    pedido = Enviar(*http, configuracao.urlRegistro + kCaminhoImpressao,
                    MontarJSONImpressao(*dataSet, MapaCamposImpressaoPlugBoleto(), imprimir));
  });
  if (!LoteAceito(pedido)) return;
  const std::string protocolo = ProtocoloDe(LerRespostaPlugBoleto(pedido));

  EsperarPlugBoleto(kEsperaLote);
  net::HttpResponse pdf;
  ComServico([&] { pdf = http->Get(configuracao.urlImpressao + kCaminhoDownload + net::UrlEncode(protocolo)); });
  if (!LoteAceito(pdf)) return;
  SalvarArquivo(alvo, pdf.body);

  if (modo == "Print")
    os::Shell().Print(alvo);
  else if (modo == "Open")
    os::Shell().Open(alvo);
}

}  // namespace korva
