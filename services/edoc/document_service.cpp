#include "services/edoc/document_service.h"

#include <strings.h>
#include <algorithm>

#include <cctype>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/base/string_list.h"
#include "platform/net/base64.h"
#include "services/common/agora.h"
#include "services/edoc/cancelamento_compacto.h"
#include "services/edoc/carta_correcao_emitida.h"
#include "services/edoc/cte_emitido.h"
#include "services/edoc/distribuicao_dfe.h"
#include "services/edoc/assinatura_xml.h"
#include "services/edoc/documento_emitido.h"
#include "services/edoc/esquemas_xml.h"
#include "services/edoc/evento_compacto.h"
#include "services/edoc/eventos_nfe_servico.h"
#include "services/edoc/epec_servico.h"
#include "services/edoc/inutilizacao_servico.h"
#include "services/edoc/leiaute_nfe.h"
#include "services/edoc/mdfe_emitido.h"
#include "services/edoc/nfce_emitida.h"
#include "services/edoc/nfse_emitida.h"
#include "services/edoc/nota_emitida.h"
#include "services/edoc/servico_gravado.h"
#include "services/izor/cep_service.h"

namespace korva::services {

namespace {

namespace fs = std::filesystem;

const char* const kKinds[] = {"nfe", "cte", "mdfe", "nfse", "nfce"};

std::string Decode(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() &&
               std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
               std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

bool StartsNoCase(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() && strncasecmp(text.c_str(), prefix.c_str(), prefix.size()) == 0;
}

bool SameNoCase(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> items;
  std::string item;
  std::istringstream input(text);
  while (std::getline(input, item, separator)) items.push_back(item);
  return items;
}

std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The mode an NFC-e mode request names: the service takes numbers ("1" normal, "10" offline
// contingency) and the word "FSDA".
std::string ModoNFCe(const std::string& pedido) {
  if (pedido == "1") return "Normal";
  if (pedido == "10") return "OFFLINE";
  return pedido;
}

// The date and time of an event as the service's event view gives it, "yyyy-mm-dd hh:nn:ss".
std::string AgoraEvento() { return Agora("%Y-%m-%d %H:%M:%S"); }

// An authorisation date of the answers ("dd/mm/yyyy hh:nn:ss") as an event's date and time; a
// date already written year first is kept, and an answer without one is dated now.
std::string DataHoraEvento(const std::string& dataAutorizacao) {
  const auto digitos = [&](size_t de, size_t ate) {
    for (size_t i = de; i < ate; ++i)
      if (!std::isdigit(static_cast<unsigned char>(dataAutorizacao[i]))) return false;
    return true;
  };
  if (dataAutorizacao.size() >= 10 && digitos(0, 4) && dataAutorizacao[4] == '-') return dataAutorizacao;
  if (dataAutorizacao.size() >= 10 && digitos(0, 2) && dataAutorizacao[2] == '/' && digitos(3, 5) &&
      dataAutorizacao[5] == '/' && digitos(6, 10))
    return dataAutorizacao.substr(6, 4) + "-" + dataAutorizacao.substr(3, 2) + "-" + dataAutorizacao.substr(0, 2) +
           (dataAutorizacao.size() >= 19 ? dataAutorizacao.substr(10, 9) : std::string(" 00:00:00"));
  return AgoraEvento();
}

// The login cookie's fields, from every Cookie header line of the request.
std::map<std::string, std::string> Login(const RecordedRequest& request) {
  std::map<std::string, std::string> campos;
  for (const auto& [name, value] : request.headers) {
    if (!SameNoCase(name, "Cookie")) continue;
    for (const std::string& item : Split(value, ';')) {
      const std::string cookie = Trim(item);
      if (!StartsNoCase(cookie, "ManagerAPIWeb=")) continue;
      for (const std::string& campo : Split(cookie.substr(14), '&')) {
        const size_t equals = campo.find('=');
        if (equals != std::string::npos) campos[campo.substr(0, equals)] = campo.substr(equals + 1);
      }
    }
  }
  return campos;
}

// A file of the folder; a name that would leave it is refused (GravaNaPasta), though every name
// written here is built from keys and numbers the batches' checks already let through.
void Grava(const std::string& pasta, const std::string& nome, const std::string& texto) {
  if (pasta.empty()) return;
  GravaNaPasta(pasta, nome, texto);
}

// The file of an event of a key the service keeps: "<key>-<tpEvento>-<sequence, two digits>-procEventoNFe.xml".
std::string NomeEvento(const std::string& chave, const std::string& tpEvento, const std::string& sequencia) {
  return chave + "-" + tpEvento + "-" + (sequencia.size() < 2 ? "0" + sequencia : sequencia) + "-procEventoNFe.xml";
}

bool Digitos(const std::string& texto, size_t minimo, size_t maximo) {
  return texto.size() >= minimo && texto.size() <= maximo && texto.find_first_not_of("0123456789") == std::string::npos;
}

// Why a batch's names cannot be the service's: a batch number that is not a number (NumLote,
// idLote: up to 15 digits) or an access key that is not 44 digits; an RPS is known by its
// integration code, letters, digits, '.', '_' and '-' (the service numbers RPS batches itself).
// "" when all are sound.
std::string NomeRecusado(const Lote& lote, const std::string& nomeModelo) {
  if (lote.kind != "nfse" && !lote.numero.empty() && !Digitos(lote.numero, 1, 15))
    return "Número de lote inválido: \"" + lote.numero + "\" (até 15 dígitos)";
  for (const LoteDocumento& documento : lote.documentos) {
    if (lote.kind == "nfse") {
      const bool simples = NomeSimples(documento.chave) && documento.chave.front() != '.' &&
                           documento.chave.find_first_not_of("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz._-") ==
                               std::string::npos;
      if (!simples) return "Código de integração inválido: \"" + documento.chave + "\" (NFS-e)";
    } else if (!Digitos(documento.chave, 44, 44)) {
      return "Chave de acesso inválida: \"" + documento.chave + "\" (" + nomeModelo + "): a chave de acesso tem 44 dígitos";
    }
  }
  return "";
}

}  // namespace

struct DocumentService::State {
  struct Credenciais {
    std::string grupo, usuario, senha;
  };
  // A document the service accepted, with what it made of it.
  struct Nota {
    LoteDocumento documento;
    const ModeloEmitido* modelo = nullptr;
    std::string pdf;
  };

  std::mutex mutex;
  std::string delimitador;
  std::string pasta;
  // The certificate the service signs with, its own (kept in its folder from the first signature).
  std::shared_ptr<const CertificadoServico> certificado;
  const CertificadoServico& Certificado() {
    if (!certificado) certificado = CertificadoServico::Da(pasta);
    return *certificado;
  }
  std::map<std::string, DocumentAnswer> respostas;  // scripted
  std::map<std::string, DocumentAnswer> proprias;   // the stand-in's own
  std::map<std::string, Nota> notas;
  std::map<std::string, std::string> xmls;
  std::map<std::string, std::string> operacoes;  // "envia", "resolve", "descarta"
  std::map<std::string, std::string> cadastros;  // taxpayer answers by CNPJ
  std::map<std::string, std::vector<DocumentEvent>> eventos;  // scripted, by key
  // The correction letters the service registered, by key, and the print of each key's latest.
  std::map<std::string, std::vector<CartaCorrecaoRegistrada>> cartas;
  std::map<std::string, std::string> cartasImpressas;
  // What the folder holds of the answers, letters and counters, by file name (Persiste).
  std::map<std::string, std::string> gravados;
  std::string status;
  // The environment the service's account works in, as its status names it: "1" production when
  // a scripted status says "AMBIENTE=Produção", else "2" homologation.
  std::string Ambiente() const {
    const size_t ambiente = status.find("AMBIENTE=");
    return ambiente != std::string::npos && status.compare(ambiente + 9, 5, "Produ") == 0 ? "1" : "2";
  }
  std::map<std::string, std::string> modos;  // by kind; unset: "Normal"
  std::string& Modo(const std::string& kind) {
    auto found = modos.find(kind);
    if (found == modos.end()) found = modos.emplace(kind, "Normal").first;
    return found->second;
  }
  bool numeracaoAutomatica = false;
  // The signing certificate's expiry as the service answers it; unset: a year from today.
  std::optional<std::string> vencimentoCertificado;
  std::string unidadeTributada = "0";
  std::optional<Credenciais> credenciais;
  std::chrono::milliseconds atraso{0};
  int lotesAPerder = 0;
  std::function<void()> aoPerderLote;
  int respostasAPerder = 0;
  std::vector<Lote> lotes;
  std::vector<std::string> descartadas;
  std::vector<std::string> resolvidas;
  std::vector<std::string> modosPedidos;
  std::vector<EmailEnviado> emails;
  InutilizacoesServico inutilizacoes;
  RegistroEPEC epec;
  long long protocolos = 0;
  DistribuicaoDFe dfe;

  // The documents the authority addressed to the login's company, handed to the XML store.
  std::string SincronizaDFe(const std::string& cnpj) {
    if (!dfe.TemRepositorio())
      return Erro("EspdManDFeException",
                  "O serviço não tem repositório de XML configurado para guardar os documentos destinados.");
    try {
      return dfe.Sincroniza(cnpj, delimitador, static_cast<long long>(std::time(nullptr)));
    } catch (const std::exception& falha) {
      return Erro("EspdManDFeException", std::string("Não foi possível guardar os documentos destinados: ") + falha.what());
    }
  }

  std::string Erro(const std::string& classe, const std::string& texto) const {
    return "EXCEPTION" + delimitador + classe + delimitador + texto;
  }

  std::string Operacao(const std::string& nome) const {
    auto found = operacoes.find(nome);
    return found == operacoes.end() ? std::string("OK") : found->second;
  }

  // The answer of a key: scripted, else the stand-in's own; nullopt when unknown.
  std::optional<DocumentAnswer> Resposta(const std::string& chave) const {
    if (auto found = respostas.find(chave); found != respostas.end()) return found->second;
    if (auto found = proprias.find(chave); found != proprias.end()) return found->second;
    return std::nullopt;
  }

  // The store's events of a key: scripted, else, for a key authorised (or cancelled since), its
  // events as they happened, each with its whole XML: the EPEC it was issued under, its
  // authorisation, the correction letters registered for it and its cancellation. Their handles
  // number them in that order, which no later event changes (nothing follows a cancellation).
  std::vector<DocumentEvent> Eventos(const std::string& chave) const {
    if (auto found = eventos.find(chave); found != eventos.end()) return found->second;
    std::vector<DocumentEvent> lista;
    std::optional<DocumentAnswer> resposta = Resposta(chave);
    if (!resposta || (resposta->situacao != "AUTORIZADA" && resposta->situacao != "CANCELADA")) return lista;
    if (const std::string* registrado = epec.Evento(chave)) lista.push_back(EventoDaLoja(*registrado, "EPEC"));
    DocumentEvent autorizacao;
    autorizacao.datahora = DataHoraEvento(resposta->dtAutorizacao);
    autorizacao.tipo = "Autorização de Uso";
    autorizacao.protocolo = resposta->protocolo;
    autorizacao.situacao = "AUTORIZADA";
    // A cancelled note's answer speaks of its cancellation; its authorisation keeps its own text.
    if (resposta->situacao == "AUTORIZADA") {
      autorizacao.motivo = resposta->xmotivo;
    } else {
      auto nota = notas.find(chave);
      autorizacao.motivo = nota != notas.end() && nota->second.modelo ? nota->second.modelo->motivoAutorizado
                                                                       : "Autorizado o uso da NF-e";
    }
    autorizacao.xml = resposta->xml;
    lista.push_back(autorizacao);
    if (auto registradas = cartas.find(chave); registradas != cartas.end())
      for (const CartaCorrecaoRegistrada& carta : registradas->second) lista.push_back(carta.evento);
    if (resposta->situacao == "CANCELADA" && !resposta->xmlCancelamento.empty())
      lista.push_back(EventoDaLoja(resposta->xmlCancelamento, "Cancelamento"));
    for (size_t i = 0; i < lista.size(); ++i) lista[i].handle = static_cast<long long>(i) + 1;
    return lista;
  }

  // What the service lends its NF-e events: its certificate and protocols.
  ServicoEventos Eventos() {
    return ServicoEventos{Certificado(), [this](const std::string& uf) { return Protocolo(uf); }};
  }
  NotaDoEvento NotaDaChave(const std::string& chave) {
    auto nota = notas.find(chave);
    return NotaDoEvento{RespostaAlteravel(chave), nota == notas.end() ? nullptr : &nota->second.documento};
  }

  // A correction letter of a key, refused as the tax authority refuses it (eventos_nfe_servico.h),
  // else registered with a protocol and kept.
  std::string CartaCorrecao(const RecordedRequest& request) {
    PedidoCarta pedido{FormField(request.body, "chavenota"), FormField(request.body, "SeqEvento"),
                       FormField(request.body, "correcao"),  FormField(request.body, "dhEvento"),
                       FormField(request.body, "fuso"),      FormField(request.body, "orgao"),
                       Login(request)["cnpj"]};
    std::vector<CartaCorrecaoRegistrada>& registradas = cartas[pedido.chave];
    const EventoRecebido evento = RegistraCartaCorrecao(Eventos(), pedido, NotaDaChave(pedido.chave), registradas);
    if (registradas.empty()) cartas.erase(pedido.chave);
    if (evento.Recusado()) return "REJEITADA" + delimitador + delimitador + evento.cstat + delimitador + evento.xmotivo;
    cartasImpressas.erase(pedido.chave);
    Grava(pasta, NomeEvento(pedido.chave, "110110", pedido.sequencia), evento.xml);
    return "AUTORIZADA" + delimitador + evento.protocolo + delimitador + evento.cstat + delimitador + evento.xmotivo;
  }

  // The print of a key's latest correction letter, made once and kept; nullopt when it has none.
  std::optional<std::string> CartaImpressa(const std::string& chave) {
    auto registradas = cartas.find(chave);
    if (registradas == cartas.end() || registradas->second.empty()) return std::nullopt;
    std::string& pdf = cartasImpressas[chave];
    if (pdf.empty()) {
      auto nota = notas.find(chave);
      pdf = CartaCorrecaoPdf(registradas->second.back(), chave, nota == notas.end() ? nullptr : &nota->second.documento);
      Grava(pasta, chave + "-cce.pdf", pdf);
    }
    return pdf;
  }

  // An e-mail of a key of the kind as the service sends it, with what it attaches: of a
  // correction letter (DOCUMENTO=CCE) the latest letter's event; of a document its authorised XML
  // as the service keeps it and, once cancelled, its cancellation's event; the printout when asked
  // for.
  EmailEnviado Email(const std::string& destinatario, const std::string& chave, const std::string& assunto,
                     const std::string& documento, bool comPdf) {
    EmailEnviado email{destinatario, chave, assunto, documento};
    if (SameNoCase(documento, "CCE")) {
      auto registradas = cartas.find(chave);
      if (registradas == cartas.end() || registradas->second.empty()) return email;
      email.evento = registradas->second.back().evento.xml;
      if (comPdf)
        if (std::optional<std::string> impressa = CartaImpressa(chave)) email.pdf = *impressa;
      return email;
    }
    if (std::optional<DocumentAnswer> resposta = Resposta(chave)) {
      email.xml = resposta->xml;
      email.evento = resposta->xmlCancelamento;
    }
    if (comPdf)
      if (std::optional<std::string> impresso = Danfe(chave)) email.pdf = *impresso;
    return email;
  }

  // Keeps in the folder what changed of the answers, the letters and the counters since the
  // last request, so that a service started again on the folder answers as this one.
  void Persiste() {
    if (pasta.empty()) return;
    std::map<std::string, std::string> atuais;
    for (const auto& [chave, resposta] : proprias) atuais[chave + ".resposta"] = TextoResposta(resposta);
    for (const auto& [chave, lista] : cartas)
      if (!lista.empty()) atuais[chave + ".cartas"] = TextoCartas(lista);
    std::map<std::string, std::string> estado = {{"protocolos", std::to_string(protocolos)},
                                                 {"handles", std::to_string(handles)}};
    for (const auto& [kind, modo] : modos) estado["modo." + kind] = modo;
    dfe.Guarda(estado);
    atuais["servico.estado"] = TextoValores(estado);
    for (const auto& [nome, texto] : gravados)
      if (!atuais.count(nome)) fs::remove(fs::path(pasta) / nome);
    for (const auto& [nome, texto] : atuais) {
      auto antes = gravados.find(nome);
      if (antes == gravados.end() || antes->second != texto) GravaInteiro(fs::path(pasta) / nome, texto);
    }
    gravados = std::move(atuais);
  }

  // What a service left in the folder before: its batches (the documents they carried), its
  // answers, letters, counters and modes.
  void Carrega() {
    std::vector<fs::path> arquivos;
    for (const fs::directory_entry& entrada : fs::directory_iterator(pasta))
      if (entrada.is_regular_file()) arquivos.push_back(entrada.path());
    std::sort(arquivos.begin(), arquivos.end());
    const auto termina = [](const std::string& nome, const std::string& fim) {
      return nome.size() > fim.size() && nome.compare(nome.size() - fim.size(), fim.size(), fim) == 0;
    };
    for (const fs::path& arquivo : arquivos) {
      const std::string nome = arquivo.filename().string();
      if (termina(nome, ".resposta")) {
        gravados[nome] = LeArquivo(arquivo);
        proprias[nome.substr(0, nome.size() - 9)] = LerResposta(gravados[nome]);
      } else if (termina(nome, ".cartas")) {
        gravados[nome] = LeArquivo(arquivo);
        cartas[nome.substr(0, nome.size() - 7)] = LerCartas(gravados[nome]);
      } else if (nome == "servico.estado") {
        gravados[nome] = LeArquivo(arquivo);
        for (const auto& [campo, valor] : LerValores(gravados[nome])) {
          if (campo == "protocolos") protocolos = std::atoll(valor.c_str());
          else if (campo == "handles") handles = std::atoll(valor.c_str());
          else if (campo.rfind("modo.", 0) == 0) modos[campo.substr(5)] = valor;
          else dfe.Recupera(campo, valor);
        }
      }
    }
    for (const fs::path& arquivo : arquivos) {
      const std::string nome = arquivo.filename().string();
      if (nome.rfind("lote-", 0) != 0 || !termina(nome, ".tx2")) continue;
      const size_t traco = nome.find('-', 5);
      if (traco == std::string::npos) continue;
      const std::string kind = nome.substr(5, traco - 5);
      lotes.push_back(LerLoteTx2(kind, LeArquivo(arquivo)));
      const ModeloEmitido* modelo = kind == "nfse" ? &kModeloNFSe : ModeloDoTipo(kind);
      for (const LoteDocumento& documento : lotes.back().documentos)
        if (proprias.count(documento.chave)) notas[documento.chave] = Nota{documento, modelo, ""};
    }
  }

  // A protocol number: "1", the state code, the year's two digits and a sequence of ten.
  std::string Protocolo(const std::string& codigoUF) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::snprintf(text, sizeof text, "1%02d%02d%010lld", std::atoi(codigoUF.c_str()) % 100, local.tm_year % 100,
                  ++protocolos);
    return text;
  }

  std::string LoginRecusado(const RecordedRequest& request) const {
    const auto campos = Login(request);
    auto campo = [&](const char* nome) {
      auto found = campos.find(nome);
      return found == campos.end() ? std::string() : found->second;
    };
    const std::string cnpj = campo("cnpj");
    const bool cnpjValido = (cnpj.size() == 14 || cnpj.size() == 11) && cnpj.find_first_not_of("0123456789") == std::string::npos;
    if (!cnpjValido || campo("grupo").empty() || campo("usuario").empty() || campo("senha").empty())
      return Erro("EspdManLoginException", "Cookie de acesso ausente ou incompleto (cnpj, grupo, usuario, senha).");
    if (credenciais && (campo("grupo") != credenciais->grupo || campo("usuario") != credenciais->usuario ||
                        campo("senha") != credenciais->senha))
      return Erro("EspdManLoginException", "Usuário, senha ou grupo inválidos.");
    return "";
  }

  // The taxpayer query authenticates with basic credentials and names the company in headers.
  std::string CadastroRecusado(const RecordedRequest& request) const {
    if (request.Header("cnpj").empty() || request.Header("grupo").empty() ||
        !StartsNoCase(request.Header("Authorization"), "Basic "))
      return Erro("EspdManLoginException", "Credenciais de acesso ausentes (cnpj, grupo, usuário e senha).");
    if (credenciais && request.Header("Authorization") !=
                           "Basic " + net::Base64Encode(credenciais->usuario + ":" + credenciais->senha))
      return Erro("EspdManLoginException", "Usuário, senha ou grupo inválidos.");
    return "";
  }

  std::string Cadastro(const RecordedRequest& request) const {
    const std::string cnpj = request.QueryParam("CNPJConsCad");
    const std::string uf = request.QueryParam("UF");
    if (auto found = cadastros.find(cnpj); found != cadastros.end()) return found->second;
    std::string digitos;
    for (char c : cnpj)
      if (c >= '0' && c <= '9') digitos += c;
    // The registration's address: one the postal-code service knows in the state asked for.
    std::string endereco;
    for (const EnderecoCep& e : EnderecosDaRegiao())
      if (e.uf == uf && !e.endereco.empty() && endereco.empty())
        endereco = "<ender><xLgr>" + e.endereco + "</xLgr><nro>100</nro><xBairro>" + e.bairro + "</xBairro><cMun>" +
                   e.cod_munic + "</cMun><xMun>" + e.nome_munic + "</xMun><CEP>" + e.cep + "</CEP></ender>";
    return "<retConsCad versao=\"2.00\"><infCons><verAplic>SP_NFE</verAplic><cStat>111</cStat>"
           "<xMotivo>Consulta cadastro com uma ocorrência</xMotivo><UF>" + uf + "</UF><CNPJ>" + digitos +
           "</CNPJ><infCad><IE>ISENTO</IE><CNPJ>" + digitos + "</CNPJ><UF>" + uf + "</UF><cSit>1</cSit>"
           "<xNome>CONTRIBUINTE " + digitos + "</xNome>" + endereco + "</infCad></infCons></retConsCad>";
  }

  // A batch of NF-e or CT-e: refused whole when a document lacks a required field; otherwise each
  // document is answered, authorised when its key is the one its fields give.
  // Why the service refuses a batch whole before it writes anything: a document lacking a required
  // field, or a name the batch gives its files; "" when it takes the batch.
  static std::string LoteRecusado(const Lote& lote, const ModeloEmitido& modelo) {
    for (const LoteDocumento& nota : lote.documentos) {
      const std::string ausente = modelo.campoAusente(nota);
      if (!ausente.empty())
        return "Campo obrigatório não informado: " + ausente + " (" + modelo.nome + " " + nota.chave + ")";
    }
    return NomeRecusado(lote, modelo.nome);
  }

  std::string AceitaLote(const Lote& lote, const ModeloEmitido& modelo) {
    // In offline contingency the NFC-e is only registered, unless the batch ignores the mode.
    const bool offline = lote.kind == "nfce" && Modo("nfce") == "OFFLINE" && !lote.ignorarModo;
    if (const std::string recusa = LoteRecusado(lote, modelo); !recusa.empty())
      return Erro("EspdManTx2Exception", recusa);
    Grava(pasta, "lote-" + lote.kind + "-" + lote.numero + ".tx2", lote.texto);
    // An MDF-e sent in contingency is registered, to be authorised once the service is back in
    // normal mode; its batch answer names each manifest by its key.
    const bool mdfe = lote.kind == "mdfe";
    const bool contingencia = mdfe && !SameNoCase(Modo("mdfe"), "Normal");
    std::string linhasMDFe;
    for (const LoteDocumento& nota : lote.documentos) {
      std::string texto;
      for (const std::string& linha : nota.linhas) texto += linha + "\r\n";
      Grava(pasta, nota.chave + ".tx2", texto);
      DocumentAnswer resposta;
      resposta.nnf = nota.Campo(modelo.campoNumero);
      resposta.serie = nota.Campo(modelo.campoSerie);
      const std::string duplicada = lote.kind == "nfe" || lote.kind == "nfce" ? NotaDeMesmoNumero(nota.chave) : "";
      // The document as the authority receives it: its XML by the layout, signed and checked.
      const DocumentoAssinado assinado = modelo.prepara(nota, Certificado());
      if (assinado.Recusado()) {
        resposta.cstat = assinado.cstat;
        resposta.xmotivo = assinado.xmotivo;
        resposta.situacao = "REJEITADA";
      } else if (NumeroInutilizado(lote.kind, nota)) {
        resposta.cstat = "206";
        resposta.xmotivo = lote.kind == "cte" ? "Rejeição: CT-e já está inutilizado na Base de dados da SEFAZ"
                                              : "Rejeição: NF-e já está inutilizada na Base de dados da SEFAZ";
        resposta.situacao = "REJEITADA";
      } else if (!duplicada.empty()) {
        resposta.cstat = "539";
        resposta.xmotivo = "Rejeição: Duplicidade de NF-e, com diferença na Chave de Acesso [chNFe: " + duplicada + "]";
        resposta.situacao = "REJEITADA";
      } else if (AtendeEPEC(lote, nota, resposta)) {
        // registered in EPEC, held for the normal mode, or refused by the state's authority
      } else if (offline) {
        resposta.situacao = "REGISTRADA";
        resposta.xmotivo = "NFC-e registrada em contingência offline; será transmitida com o resolve";
      } else {
        Autoriza(nota, modelo, resposta, &assinado);
      }
      if (contingencia && resposta.situacao == "AUTORIZADA") {
        resposta.situacao = "REGISTRADA";
        resposta.cstat = "999";
        resposta.xmotivo = "MDF-e registrado em contingência";
        resposta.protocolo.clear();
        resposta.dtAutorizacao.clear();
      }
      resposta.nlote = lote.numero;
      proprias[nota.chave] = resposta;
      notas[nota.chave] = Nota{nota, &modelo, ""};
      if (mdfe)
        linhasMDFe += contingencia ? nota.chave + delimitador + "999" + delimitador + "Contingência: " + resposta.xmotivo + "\r\n"
                                   : lote.numero + delimitador + nota.chave + delimitador + resposta.cstat + delimitador +
                                         resposta.xmotivo + "\r\n";
    }
    return mdfe ? linhasMDFe : "OK";
  }

  // An NF-e of emission form 4 (epec_servico.h): while the mode is EPEC, its EPEC is registered
  // and the note held for the normal mode; back in it, the state's authority refuses it without
  // its EPEC or with data other than the EPEC's. False when the note goes to its authority.
  bool AtendeEPEC(const Lote& lote, const LoteDocumento& nota, DocumentAnswer& resposta) {
    if (lote.kind != "nfe" || !NotaEmEPEC(nota)) return false;
    const bool modoEPEC = SameNoCase(Modo("nfe"), "EPEC");
    const auto registrada = [&resposta](const std::string& texto) {
      resposta.situacao = "REGISTRADA";
      resposta.cstat = "124";
      resposta.xmotivo = texto;
    };
    if (modoEPEC && !epec.Registrado(nota.chave) && !lote.ignorarModo) {
      const EventoRecebido evento = epec.Registra(nota, Certificado(), Protocolo("91"));
      if (evento.Recusado()) {
        resposta.cstat = evento.cstat;
        resposta.xmotivo = evento.xmotivo;
        resposta.situacao = "REJEITADA";
      } else {
        registrada("EPEC recebido pelo Sistema de Contingência Eletrônica (evento 110140, protocolo " + evento.protocolo +
                   ")");
      }
      return true;
    }
    if (modoEPEC && epec.Registrado(nota.chave)) {
      registrada("EPEC recebido pelo Sistema de Contingência Eletrônica; a NF-e será transmitida à SEFAZ de origem no "
                 "modo normal");
      return true;
    }
    if (const std::optional<EventoRecebido> recusa = epec.RecusaDaNota(nota)) {
      resposta.cstat = recusa->cstat;
      resposta.xmotivo = recusa->xmotivo;
      resposta.situacao = "REJEITADA";
      return true;
    }
    return false;
  }

  // Whether the note's number (NF-e, NFC-e) lies in a range the service voided.
  bool NumeroInutilizado(const std::string& kind, const LoteDocumento& nota) const {
    const NumeracaoDoDocumento numeracao = Numeracao(kind, nota);
    return !numeracao.numero.empty() && numeracao.numero.find_first_not_of("0123456789") == std::string::npos &&
           numeracao.numero.size() <= 9 &&
           inutilizacoes.Inutilizado(kind, numeracao.cnpj, numeracao.serie, std::stoll(numeracao.numero));
  }

  // The issuer, series and number of an NF-e, NFC-e or CT-e, as its TX2 gives them; empty for
  // the other kinds, whose numbers the service does not void.
  struct NumeracaoDoDocumento {
    std::string cnpj, serie, numero;
  };
  static NumeracaoDoDocumento Numeracao(const std::string& kind, const LoteDocumento& nota) {
    if (kind == "nfe" || kind == "nfce") return {nota.Campo("CNPJ_C02"), nota.Campo("SERIE_B07"), nota.Campo("NNF_B08")};
    if (kind == "cte") return {nota.Campo("CNPJ_95"), nota.Campo("SERIE_11"), nota.Campo("NCT_12")};
    return {};
  }

  // The key of another note the authority holds of the same issuer, model, series and number
  // (authorised, cancelled or denied: the number is used), as its key gives them; "" when none.
  // The authority refuses a second note of a number (539).
  std::string NotaDeMesmoNumero(const std::string& chave) const {
    constexpr size_t kInicio = 6, kTamanho = 28;  // CNPJ (14), model (2), series (3), number (9)
    if (chave.size() != 44) return "";
    for (const auto& [outra, resposta] : proprias)
      if (outra != chave && outra.size() == 44 && outra.compare(kInicio, kTamanho, chave, kInicio, kTamanho) == 0 &&
          (resposta.situacao == "AUTORIZADA" || resposta.situacao == "CANCELADA" || resposta.situacao == "DENEGADA"))
        return outra;
    return "";
  }

  // An accepted document authorised: protocol, status, date and the authorised XML (the signed
  // document with its protocol), kept. A document registered before (in contingency) is built
  // and checked again when it is transmitted, and refused then as the authority refuses it.
  void Autoriza(const LoteDocumento& nota, const ModeloEmitido& modelo, DocumentAnswer& resposta,
                const DocumentoAssinado* assinado = nullptr) {
    DocumentoAssinado preparado;
    if (assinado == nullptr) {
      preparado = modelo.prepara(nota, Certificado());
      assinado = &preparado;
    }
    if (assinado->Recusado()) {
      resposta.cstat = assinado->cstat;
      resposta.xmotivo = assinado->xmotivo;
      resposta.situacao = "REJEITADA";
      return;
    }
    if (AmbienteRecusado(nota, modelo, resposta)) return;
    const std::string protocolo = Protocolo(nota.Campo(modelo.campoUF));
    Emite(nota, modelo, *assinado, protocolo, Agora(), resposta);
  }

  // The authority receives a note only in the environment it was issued for: true, with the
  // refusal in the answer, when the note's is another.
  bool AmbienteRecusado(const LoteDocumento& nota, const ModeloEmitido& modelo, DocumentAnswer& resposta) const {
    if ((&modelo != &kModeloNFe && &modelo != &kModeloNFCe) || nota.Campo("TPAMB_B24") == Ambiente()) return false;
    resposta.cstat = "252";
    resposta.xmotivo = "Rejeição: Ambiente informado diverge do Ambiente de recebimento";
    resposta.situacao = "REJEITADA";
    return true;
  }

  // A document the authority accepted, authorised under its protocol at its date ("dd/MM/yyyy
  // HH:mm:ss"): status, the authorised XML (the signed document with its protocol), kept.
  void Emite(const LoteDocumento& nota, const ModeloEmitido& modelo, const DocumentoAssinado& assinado,
             const std::string& protocolo, const std::string& dataAutorizacao, DocumentAnswer& resposta) {
    resposta.protocolo = protocolo;
    resposta.cstat = "100";
    resposta.xmotivo = modelo.motivoAutorizado;
    resposta.situacao = "AUTORIZADA";
    resposta.dtAutorizacao = dataAutorizacao;
    resposta.xml = modelo.xmlAutorizado(nota, assinado, nota.chave, resposta.protocolo, resposta.dtAutorizacao);
    Grava(pasta, nota.chave + modelo.sufixoXml, resposta.xml);
  }

  // A document the service authorised before it held this folder, taken in as a batch's document
  // is (AceitaLote): its TX2 in a batch of its own ("lote-<kind>-<key>.tx2"), built by its layout,
  // signed and checked, authorised under the protocol and date it was given, and its answer kept.
  std::string AutorizadoAntes(const std::string& kind, const std::vector<std::string>& linhas,
                              const std::string& protocolo, const std::string& dataAutorizacao) {
    const ModeloEmitido* modelo = ModeloDoTipo(kind);
    if (!modelo || !modelo->prepara) throw std::runtime_error("o serviço não autoriza documentos do tipo " + kind);
    std::string texto = "Formato=tx2\r\n";
    for (const std::string& linha : linhas) texto += linha + "\r\n";
    Lote lote = LerLoteTx2(kind, texto);
    if (lote.documentos.size() != 1)
      throw std::runtime_error("o TX2 de um documento autorizado traz " + std::to_string(lote.documentos.size()) +
                               " documentos (" + modelo->nome + ")");
    const LoteDocumento& nota = lote.documentos.front();
    if (const std::string recusa = LoteRecusado(lote, *modelo); !recusa.empty())
      throw std::runtime_error(std::string(modelo->nome) + " " + nota.chave + ": " + recusa);
    const DocumentoAssinado assinado = modelo->prepara(nota, Certificado());
    DocumentAnswer resposta;
    if (assinado.Recusado()) {
      resposta.cstat = assinado.cstat;
      resposta.xmotivo = assinado.xmotivo;
    }
    if (assinado.Recusado() || AmbienteRecusado(nota, *modelo, resposta))
      throw std::runtime_error(std::string(modelo->nome) + " " + nota.chave + " recusado pela autoridade: " +
                               resposta.cstat + " " + resposta.xmotivo);
    Grava(pasta, "lote-" + kind + "-" + nota.chave + ".tx2", texto);
    Grava(pasta, nota.chave + ".tx2", texto.substr(std::string("Formato=tx2\r\n").size()));
    resposta.nnf = nota.Campo(modelo->campoNumero);
    resposta.serie = nota.Campo(modelo->campoSerie);
    Emite(nota, *modelo, assinado, protocolo, dataAutorizacao, resposta);
    lotes.push_back(lote);
    proprias[nota.chave] = resposta;
    notas[nota.chave] = Nota{nota, modelo, ""};
    Persiste();
    return resposta.xml;
  }

  // The resolve of a key: an NFC-e registered in offline contingency is transmitted and
  // authorised once the service is back in its normal mode.
  std::string Resolve(const std::string& kind, const std::string& chave) {
    if (operacoes.count("resolve")) return Operacao("resolve");
    if (!Recebida(kind, chave)) return NaoEncontrada(kind);
    auto propria = proprias.find(chave);
    if (propria != proprias.end() && propria->second.situacao == "REGISTRADA" && Modo(kind) != "OFFLINE") {
      const Nota& nota = notas[chave];
      // An EPEC note goes to its state's authority only in the normal mode.
      Lote normal;
      normal.kind = kind;
      if (kind != "nfe" || !NotaEmEPEC(nota.documento) || !AtendeEPEC(normal, nota.documento, propria->second))
        Autoriza(nota.documento, *nota.modelo, propria->second);
    }
    return Operacao("resolve");
  }

  // The printout of an authorised (or later cancelled) document, or of an NFC-e registered in
  // offline contingency, made once and kept.
  std::optional<std::string> Danfe(const std::string& chave) {
    const std::optional<DocumentAnswer> resposta = Resposta(chave);
    if (!resposta || (!SameNoCase(resposta->situacao, "AUTORIZADA") && !SameNoCase(resposta->situacao, "CANCELADA") &&
                      !SameNoCase(resposta->situacao, "REGISTRADA")))
      return std::nullopt;
    Nota& nota = notas[chave];
    if (nota.pdf.empty()) {
      const ModeloEmitido& modelo = nota.modelo ? *nota.modelo : *ModeloDoTipo("nfe");
      nota.pdf = modelo.pdf(nota.documento, chave, resposta->protocolo, resposta->dtAutorizacao);
      Grava(pasta, chave + ".pdf", nota.pdf);
    }
    return nota.pdf;
  }

  // Whether the service ever received the key: in a batch of that kind, or answered for it.
  bool Recebida(const std::string& kind, const std::string& chave) const {
    if (Resposta(chave)) return true;
    for (const Lote& lote : lotes)
      if (lote.kind == kind && std::find(lote.chaves.begin(), lote.chaves.end(), chave) != lote.chaves.end())
        return true;
    return false;
  }

  // What the service answers about a key it never received.
  std::string NaoEncontrada(const std::string& kind) const {
    return Erro(kind == "nfe"    ? "EspdManNFeHandleNotFoundException"
                : kind == "nfce" ? "EspdManNFCeHandleNotFoundException"
                                 : "EspdManCTeHandleNotFoundException",
                "Documento não encontrado");
  }

  // The cancellation of an authorised NF-e or NFC-e, refused as the tax authority refuses it
  // (eventos_nfe_servico.h): status and text after the answer's first field. The NF-e's answer
  // begins "OK" (REJEITADA when refused), the NFC-e's with the event's protocol.
  std::string Cancela(const std::string& kind, const RecordedRequest& request) {
    const bool nfce = kind == "nfce";
    const std::string chave = FormField(request.body, "ChaveNota");
    const NotaDoEvento nota = NotaDaChave(chave);
    if (nota.resposta == nullptr) return NaoEncontrada(kind);
    // The author is the note's issuer, whose certificate the service signs with.
    std::string autor;
    if (nota.documento != nullptr)
      autor = nota.documento->Campo("CNPJ_C02").empty() ? nota.documento->Campo("CPF_C02A")
                                                         : nota.documento->Campo("CNPJ_C02");
    if (autor.empty()) autor = FormField(request.body, "CNPJ");
    if (autor.empty()) autor = Login(request)["cnpj"];
    const EventoRecebido evento = CancelaNFe(Eventos(), chave, nota, FormField(request.body, "Justificativa"), autor);
    if (evento.Recusado()) return "REJEITADA" + delimitador + evento.cstat + delimitador + evento.xmotivo;
    Grava(pasta, NomeEvento(chave, "110111", "1"), evento.xml);
    if (nfce) return evento.protocolo + delimitador + "135" + delimitador + evento.xmotivo;
    return "OK" + delimitador + "135" + delimitador + "Cancelamento da NF-e " + chave + " homologado";
  }

  // The city hall's cancellation of a service note (by its RPS series and number).
  std::string CancelaNFSe(const RecordedRequest& request) {
    for (const char* campo : {"NomeCidade", "SerieRPS", "NumRPS", "IDIntegracao", "CNPJ", "Grupo"})
      if (FormField(request.body, campo).empty())
        return Erro("EspdManNFSeException", std::string("Campo obrigatório não informado: ") + campo);
    return "OK" + delimitador + delimitador + "Cancelamento da NFS-e " + FormField(request.body, "NumRPS") +
           " solicitado à prefeitura de " + FormField(request.body, "NomeCidade");
  }

  // A number of the range the service authorised for the CNPJ and series.
  bool NumeroUtilizado(const std::string& kind, const std::string& cnpj, const std::string& serie, long long inicial,
                       long long final) const {
    if (kind != "nfe" && kind != "nfce" && kind != "cte") return false;
    for (const auto& [chave, nota] : notas) {
      if (nota.modelo != ModeloDoTipo(kind)) continue;
      const std::optional<DocumentAnswer> resposta = Resposta(chave);
      if (!resposta || resposta->situacao.empty() || SameNoCase(resposta->situacao, "REJEITADA")) continue;
      const NumeracaoDoDocumento numeracao = Numeracao(kind, nota.documento);
      if (numeracao.cnpj != cnpj || numeracao.serie != serie) continue;
      const std::string& numero = numeracao.numero;
      if (numero.empty() || numero.size() > 9 || numero.find_first_not_of("0123456789") != std::string::npos) continue;
      const long long n = std::stoll(numero);
      if (n >= inicial && n <= final) return true;
    }
    return false;
  }

  // A range of numbers voided at the tax authority (inutilizacao_servico.h); refusals as the
  // service words them: "Rejeição, " + status + ", " + reason.
  std::string Inutiliza(const std::string& kind, const RecordedRequest& request) {
    const bool cte = kind == "cte";
    const PedidoInutilizacao pedido{kind,
                                    FormField(request.body, cte ? "cnpj" : "CNPJ"),
                                    FormField(request.body, "Ano"),
                                    FormField(request.body, "Serie"),
                                    FormField(request.body, cte ? "CTIni" : "NFIni"),
                                    FormField(request.body, cte ? "CTFin" : "NFFin"),
                                    FormField(request.body, "Justificativa")};
    const InutilizacoesServico::Servico servico{
        [this]() -> const CertificadoServico& { return Certificado(); },
        [this](const std::string& uf) { return Protocolo(uf); },
        [this](const std::string& k, const std::string& cnpj, const std::string& serie, long long inicial,
               long long final) { return NumeroUtilizado(k, cnpj, serie, inicial, final); },
        [this](const std::string& cnpj) {
          // The state of the issuer's documents the service holds.
          for (const auto& [chave, nota] : notas) {
            if (nota.documento.Campo("CNPJ_C02") == cnpj && !nota.documento.Campo("CUF_B02").empty())
              return nota.documento.Campo("CUF_B02");
            if (nota.documento.Campo("CNPJ_95") == cnpj && !nota.documento.Campo("CUF_5").empty())
              return nota.documento.Campo("CUF_5");
          }
          return std::string();
        }};
    const RespostaInutilizacao resposta = inutilizacoes.Inutiliza(pedido, servico);
    if (!resposta.Concedida()) {
      const std::string prefixo = "Rejeição: ";
      const std::string motivo =
          resposta.xmotivo.rfind(prefixo, 0) == 0 ? resposta.xmotivo.substr(prefixo.size()) : resposta.xmotivo;
      return Erro("EspdManInutilizacaoException", "Rejeição, " + resposta.cstat + ", " + motivo);
    }
    return resposta.protocolo + delimitador + resposta.cstat + delimitador + resposta.xmotivo;
  }

  // The XML of service notes of a number range, as the city hall hands it out.
  std::string XmlNFSe(const std::string& cnpj, const std::string& inicial, const std::string& final,
                      const std::string& dataInicial) const {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ConsultarNfseResposta><ListaNfse><CompNfse><Nfse>"
           "<InfNfse><Numero>" + inicial + "</Numero><NumeroFinal>" + final + "</NumeroFinal><DataEmissao>" +
           dataInicial + "</DataEmissao><PrestadorServico><Cnpj>" + cnpj +
           "</Cnpj></PrestadorServico></InfNfse></Nfse></CompNfse></ListaNfse></ConsultarNfseResposta>";
  }

  long long handles = 0;

  // A batch of RPS: refused whole when one lacks a required field; an RPS the service already
  // holds (by integration code, or by number and series) is named as existing; each other one is
  // received under a new handle, answered handle + d + integration code + d + situation + d + text.
  std::string AceitaLoteNFSe(const Lote& lote, const std::string& cnpj) {
    for (const LoteDocumento& rps : lote.documentos) {
      const std::string ausente = CampoObrigatorioAusenteNFSe(rps);
      if (!ausente.empty())
        return Erro("EspdManTx2Exception", "Campo obrigatório não informado: " + ausente + " (NFS-e " + rps.chave + ")");
    }
    if (const std::string recusa = NomeRecusado(lote, "NFS-e"); !recusa.empty()) return Erro("EspdManTx2Exception", recusa);
    Grava(pasta, "lote-nfse-" + std::to_string(lotes.size()) + ".tx2", lote.texto);
    std::string texto;
    for (const LoteDocumento& rps : lote.documentos) {
      const std::string numero = NumeroRps(rps), serie = SerieRps(rps);
      if (proprias.count(rps.chave) || !ChavesNFSe(cnpj, numero, serie).empty()) {
        texto += Erro("EspdManNFSeJaExiste", "O RPS rps(" + numero + ") série(" + serie + ") já existe") + "\r\n";
        continue;
      }
      DocumentAnswer resposta;
      resposta.handle = std::to_string(++handles);
      resposta.nnf = numero;
      resposta.serie = serie;
      resposta.cnpj = cnpj;
      resposta.situacao = "RECEBIDA";
      resposta.xmotivo = "RPS recebido";
      proprias[rps.chave] = resposta;
      notas[rps.chave] = Nota{rps, &kModeloNFSe, ""};
      std::string linhas;
      for (const std::string& linha : rps.linhas) linhas += linha + "\r\n";
      Grava(pasta, "nfse-" + rps.chave + ".tx2", linhas);
      texto += resposta.handle + delimitador + rps.chave + delimitador + resposta.situacao + delimitador +
               resposta.xmotivo + "\r\n";
    }
    return texto;
  }

  // The integration codes of the service notes a filter names: "handle=H", "idintegracao=I",
  // "cnpj=C and nrps=N and serie=S" or "cnpj=C and idintegracao=I" (the terms in any order).
  std::vector<std::string> ChavesNFSe(const std::string& filtro) const {
    std::map<std::string, std::string> termos;
    std::string resto = filtro;
    for (char& c : resto)
      if (c == '+') c = ' ';
    size_t inicio = 0;
    while (inicio <= resto.size()) {
      size_t fim = resto.find(" and ", inicio);
      const std::string termo = Trim(resto.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio));
      const size_t igual = termo.find('=');
      if (igual != std::string::npos) {
        std::string nome = termo.substr(0, igual);
        for (char& c : nome) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        termos[nome] = termo.substr(igual + 1);
      }
      if (fim == std::string::npos) break;
      inicio = fim + 5;
    }
    std::vector<std::string> chaves;
    for (const auto& [chave, resposta] : proprias) {
      if (notas.count(chave) == 0 || notas.at(chave).modelo != &kModeloNFSe) continue;
      auto confere = [&](const char* nome, const std::string& valor) {
        auto termo = termos.find(nome);
        return termo == termos.end() || termo->second == valor;
      };
      if (termos.empty() || !confere("handle", resposta.handle) || !confere("idintegracao", chave) ||
          !confere("cnpj", resposta.cnpj) || !confere("nrps", resposta.nnf) || !confere("serie", resposta.serie))
        continue;
      chaves.push_back(chave);
    }
    return chaves;
  }
  std::vector<std::string> ChavesNFSe(const std::string& cnpj, const std::string& numero, const std::string& serie) const {
    return ChavesNFSe("cnpj=" + cnpj + " and nrps=" + numero + " and serie=" + serie);
  }

  // The city hall's answer for a received RPS: authorised with a protocol (the key the city hall
  // gives the note).
  std::string ResolveNFSe(const std::string& handle) {
    const std::vector<std::string> chaves = ChavesNFSe("handle=" + handle);
    if (chaves.empty()) return Erro("EspdManNFSeHandleNotFoundException", "NFS-e não encontrada");
    DocumentAnswer& nfse = proprias[chaves.front()];
    if (nfse.situacao == "RECEBIDA") {
      nfse.situacao = "AUTORIZADA";
      nfse.xmotivo = "Autorizada pela prefeitura";
      nfse.protocolo = "NFSE" + std::to_string(100000 + std::atoi(nfse.handle.c_str()));
      nfse.dtAutorizacao = Agora();
    }
    return "OK";
  }

  // Back in normal mode the service transmits what it registered in contingency.
  void AutorizaRegistradas(const std::string& kind) {
    for (auto& [chave, resposta] : proprias) {
      auto nota = notas.find(chave);
      if (resposta.situacao != "REGISTRADA" || nota == notas.end() || nota->second.modelo != ModeloDoTipo(kind)) continue;
      // The EPEC notes wait for their resolve or a new send.
      if (kind == "nfe" && NotaEmEPEC(nota->second.documento)) continue;
      Autoriza(nota->second.documento, *nota->second.modelo, resposta);
    }
  }

  // The answer of an MDF-e key as it is consulted (scripted, else the stand-in's own); nullptr
  // when the service never had it.
  DocumentAnswer* RespostaAlteravel(const std::string& chave) {
    if (auto roteirizada = respostas.find(chave); roteirizada != respostas.end()) return &roteirizada->second;
    if (auto propria = proprias.find(chave); propria != proprias.end()) return &propria->second;
    return nullptr;
  }

  // The cancellation of an authorised CT-e or MDF-e as the authority registers it
  // (cancelamento_compacto.h), answered protocol + d + status + d + text; refused, d + status + d
  // + the reason, the document as it was.
  std::string CancelaCompacto(DocumentoCancelado tipo, DocumentAnswer& documento, const std::string& chave,
                              const std::string& autor, const std::string& dhEvento, const std::string& justificativa) {
    const auto recusa = [this](const std::string& cstat, const std::string& motivo) {
      return delimitador + cstat + delimitador + motivo;
    };
    const bool cte = tipo == DocumentoCancelado::CTe;
    if (!SameNoCase(documento.situacao, "AUTORIZADA"))
      return recusa("218", cte ? "Rejeição: CT-e já cancelado ou não autorizado" : "Rejeição: MDF-e já cancelado ou encerrado");
    if (const std::string motivo = RecusaDaJustificativa(justificativa); !motivo.empty()) return recusa("215", motivo);
    if (EventoAntesDaAutorizacao(dhEvento, documento.dtAutorizacao))
      return recusa("634", std::string("Rejeição: A data do evento não pode ser menor que a data de autorização do ") +
                               (cte ? "CT-e" : "MDF-e"));
    auto nota = notas.find(chave);
    const std::string ambiente =
        nota == notas.end() ? std::string() : nota->second.documento.Campo(cte ? "TPAMB_17" : "TPAMB_6");
    const CancelamentoDocumento cancelamento{chave, autor, ambiente.empty() ? "2" : ambiente, dhEvento,
                                             documento.protocolo, justificativa, Protocolo(chave.substr(0, 2))};
    const EventoRecebido evento = CancelamentoRegistrado(tipo, cancelamento, Certificado());
    if (evento.Recusado()) return recusa(evento.cstat, evento.xmotivo);
    AnotaCancelamento(documento, evento);
    Grava(pasta, chave + (cte ? "-procEventoCTe.xml" : "-procEventoMDFe.xml"), evento.xml);
    return evento.protocolo + delimitador + "135" + delimitador + evento.xmotivo;
  }

  // The cancellation event of an authorised MDF-e, dated as the manager sends it (DHEvento).
  std::string CancelaMDFe(const RecordedRequest& request) {
    const std::string chave = FormField(request.body, "ChaveNota");
    DocumentAnswer* mdfe = RespostaAlteravel(chave);
    if (mdfe == nullptr) return Erro("EspdManCTeHandleNotFoundException", "MDF-e não encontrado");
    auto nota = notas.find(chave);
    std::string autor = nota == notas.end() ? std::string() : nota->second.documento.Campo("CNPJ_26");
    if (autor.empty()) autor = Login(request)["cnpj"];
    // A request without the event's date is dated now in the zone of the key's state.
    std::string dhEvento = FormField(request.body, "DHEvento");
    if (dhEvento.empty()) dhEvento = DataHoraNoFuso(std::time(nullptr), FusoDaUF(chave.substr(0, 2)));
    return CancelaCompacto(DocumentoCancelado::MDFe, *mdfe, chave, autor, dhEvento,
                           FormField(request.body, "Justificativa"));
  }

  // The closing event (110112) of an authorised MDF-e of protocol P, dated as the manager sends
  // it (DHEvento), where and when the trip ended, as the authority registers it
  // (evento_compacto.h): a request without one of its fields, a manifest not authorised or of
  // another protocol is an error answer; the layout's refusal (215) and an event dated before the
  // authorisation (634) are error answers "Rejeição, " + status + ", " + reason. Registered, the
  // MDF-e becomes ENCERRADA and its event is kept ("<key>-110112-procEventoMDFe.xml").
  std::string EncerraMDFe(const RecordedRequest& request) {
    const std::string chave = FormField(request.body, "ChaveNota");
    DocumentAnswer* mdfe = RespostaAlteravel(chave);
    if (mdfe == nullptr) return Erro("EspdManCTeHandleNotFoundException", "MDF-e não encontrado");
    for (const char* campo : {"DHEvento", "NumProtocolo", "DataEncerramento", "CodUfEncerramento",
                              "CodMunicipioEncerramento"})
      if (FormField(request.body, campo).empty())
        return Erro("EspdManMDFeException", std::string("Campo obrigatório não informado: ") + campo);
    if (!SameNoCase(mdfe->situacao, "AUTORIZADA"))
      return Erro("EspdManMDFeException", "Rejeição: MDF-e não autorizado não pode ser encerrado");
    if (FormField(request.body, "NumProtocolo") != mdfe->protocolo)
      return Erro("EspdManMDFeException", "Rejeição: Protocolo de autorização difere do cadastrado");
    const auto recusa = [this](const std::string& cstat, const std::string& motivo) {
      const std::string prefixo = "Rejeição: ";
      return Erro("EspdManMDFeException", "Rejeição, " + cstat + ", " +
                                              (motivo.rfind(prefixo, 0) == 0 ? motivo.substr(prefixo.size()) : motivo));
    };
    EventoCompacto evento;
    evento.documento = DocumentoDoEvento::MDFe;
    evento.tipo = TipoEventoCompacto::Encerramento;
    evento.chave = chave;
    auto nota = notas.find(chave);
    evento.autor = nota == notas.end() ? std::string() : nota->second.documento.Campo("CNPJ_26");
    if (evento.autor.empty()) evento.autor = Login(request)["cnpj"];
    const std::string ambiente = nota == notas.end() ? std::string() : nota->second.documento.Campo("TPAMB_6");
    evento.tpAmb = ambiente.empty() ? "2" : ambiente;
    evento.dhEvento = FormField(request.body, "DHEvento");
    const std::string sequencia = FormField(request.body, "SequenciaEvento");
    evento.nSeqEvento = sequencia.empty() ? "1" : sequencia;
    evento.detalhe = {{"nProt", mdfe->protocolo},
                      {"dtEnc", FormField(request.body, "DataEncerramento")},
                      {"cUF", FormField(request.body, "CodUfEncerramento")},
                      {"cMun", FormField(request.body, "CodMunicipioEncerramento")}};
    if (EventoAntesDaAutorizacao(evento.dhEvento, mdfe->dtAutorizacao))
      return recusa("634", "A data do evento não pode ser menor que a data de autorização do MDF-e");
    evento.protocolo = Protocolo(chave.substr(0, 2));
    const EventoRecebido registrado = EventoCompactoRegistrado(evento, Certificado());
    if (registrado.Recusado()) return recusa(registrado.cstat, registrado.xmotivo);
    Grava(pasta, chave + "-110112-procEventoMDFe.xml", registrado.xml);
    mdfe->situacao = "ENCERRADA";
    mdfe->cstat = registrado.cstat;
    mdfe->xmotivo = registrado.xmotivo;
    mdfe->nprotenc = registrado.protocolo;
    mdfe->dtEncerramento = Agora();
    return mdfe->nprotenc + delimitador + "135" + delimitador + mdfe->xmotivo;
  }

  // The cancellation of an authorised CT-e by its issuer (CNPJ), dated now in the zone the
  // manager gives (fuso).
  std::string CancelaCTe(const RecordedRequest& request) {
    const std::string chave = FormField(request.body, "ChaveNota");
    DocumentAnswer* cte = RespostaAlteravel(chave);
    if (cte == nullptr) return Erro("EspdManCTeHandleNotFoundException", "CT-e não encontrado");
    std::string dhEvento = DataHoraNoFuso(std::time(nullptr), Trim(FormField(request.body, "fuso")));
    if (dhEvento.empty()) dhEvento = DataHoraNoFuso(std::time(nullptr), FusoDaUF(chave.substr(0, 2)));
    // The author is the CT-e's issuer, whose certificate the service signs with.
    auto nota = notas.find(chave);
    std::string autor = nota == notas.end() ? std::string() : nota->second.documento.Campo("CNPJ_95");
    if (autor.empty()) autor = FormField(request.body, "CNPJ");
    if (autor.empty()) autor = Login(request)["cnpj"];
    return CancelaCompacto(DocumentoCancelado::CTe, *cte, chave, autor, dhEvento, FormField(request.body, "Justificativa"));
  }
};

DocumentService::DocumentService(std::string delimitador, int port, std::string pasta)
    : state_(std::make_shared<State>()), server_(port) {
  state_->delimitador = std::move(delimitador);
  state_->pasta = std::move(pasta);
  if (!state_->pasta.empty()) {
    fs::create_directories(state_->pasta);
    state_->Carrega();
    state_->inutilizacoes.Carrega(state_->pasta);
    state_->epec.Carrega(state_->pasta);
  }
  // The official schemas are read and compiled before the first batch: a service that cannot
  // have them does not start.
  const std::string esquemas = PastaEsquemasNFe();
  EsquemaXml::De((fs::path(esquemas) / "nfe_v4.00.xsd").string());
  LeiauteNFe::Da(esquemas);
  state_->dfe.SetPastas(state_->pasta.empty() ? "" : (fs::path(state_->pasta) / "destinadas").string(), "");
  auto state = state_;
  // Each route answers after the scripted delay; all but the PDF download need the login. What a
  // post or a mode change did is kept in the folder before the answer leaves.
  auto rota = [this, state](const std::string& method, const std::string& path, bool login,
                            std::function<std::string(const RecordedRequest&)> answer) {
    const bool envio = path.size() >= 6 && path.compare(path.size() - 6, 6, "/envia") == 0;
    const bool altera = method == "POST" || (path.size() >= 5 && path.compare(path.size() - 5, 5, "/modo") == 0);
    server_.On(method, path, [state, method, login, answer, envio, altera](const RecordedRequest& request) {
      if (envio) {
        std::function<void()> aoPerder;
        bool perdido = false;
        {
          std::lock_guard lock(state->mutex);
          if (state->lotesAPerder > 0) {
            --state->lotesAPerder;
            perdido = true;
            aoPerder = state->aoPerderLote;
          }
        }
        if (perdido) {
          if (aoPerder) aoPerder();
          return HttpReply::Text("Bad Gateway", 502);
        }
      }
      HttpReply reply;
      {
        std::lock_guard lock(state->mutex);
        const std::string recusa = login ? state->LoginRecusado(request) : "";
        // What the service cannot keep in its folder (a full disk, the file-size limit) it answers
        // as its own failure, in its format, instead of an answer it would not remember.
        try {
          reply = HttpReply::Text(recusa.empty() ? answer(request) : recusa);
          if (altera && (method == "POST" || !request.QueryParam("Modo").empty())) state->Persiste();
        } catch (const std::exception& falha) {
          reply = HttpReply::Text(
              state->Erro("EspdManException", std::string("O serviço não pôde guardar o que recebeu: ") + falha.what()));
        }
        reply.delay = state->atraso;
        if (envio && state->respostasAPerder > 0) {
          --state->respostasAPerder;
          reply = HttpReply::Text("Bad Gateway", 502);
        }
      }
      return reply;
    });
  };

  for (const std::string kind : kKinds) {
    const std::string base = "/ManagerAPIWeb/" + kind + "/";

    rota("GET", base + "status", true, [state, kind](const RecordedRequest&) {
      if (!state->status.empty()) return state->status;
      const std::string modo = state->Modo(kind);
      const std::string contingencia = modo == "Normal" ? "Inativo" : "Ativo";
      // The manager skips four characters after "SCAN=" and "NORMAL=": the service pads there.
      return "AMBIENTE=Homologação|\r\nMODOATUAL=" + modo + "|\r\nSCAN=    " + contingencia +
             "|\r\nNORMAL=    Serviço em Operação|\r\n[Estatística]\r\nEnviadas=0\r\n";
    });

    rota("GET", base + "modo", true, [state, kind](const RecordedRequest& request) {
      // Without a query the request only shows the service is there.
      if (request.query.empty()) return std::string("OK");
      if (request.QueryParam("GetConfig") == "1")
        return std::string("NumeroAutomatico=") + (state->numeracaoAutomatica ? "1" : "0") + "\r\n";
      // The signing certificate's expiry date and time ("dd/mm/yyyy hh:nn:ss").
      if (StartsNoCase(request.query, "GETVENCIMENTOCERTIFICADO")) {
        if (state->vencimentoCertificado) return *state->vencimentoCertificado;
        return FormatDateTime("dd/mm/yyyy hh:nn:ss", Now() + 365);
      }
      // The manager's start-up check ("?getconfig") reads the current mode.
      if (StartsNoCase(request.query, "getconfig")) return "ModoOperacao=" + state->Modo(kind) + "\r\nAmbiente=" + state->Ambiente() + "\r\n";
      // The DANFE's taxable-unit option, set before each print.
      if (StartsNoCase(request.query, "ImprimirUnidadeTributada=")) {
        state->unidadeTributada = request.QueryParam("ImprimirUnidadeTributada");
        return "OK" + state->delimitador + "Impressão da unidade tributada: " + state->unidadeTributada;
      }
      const std::string modo = request.QueryParam("Modo");
      state->modosPedidos.push_back(modo);
      state->Modo(kind) = kind == "nfce" ? ModoNFCe(modo) : modo;
      if (SameNoCase(modo, "NORMAL")) state->AutorizaRegistradas(kind);
      return "OK" + state->delimitador + "Modo alterado para " + modo;
    });

    rota("POST", base + "envia", true, [state, kind](const RecordedRequest& request) {
      if (SameNoCase(FormField(request.body, "DOCUMENTO"), "CCE")) {
        if (state->operacoes.count("envia")) return state->Operacao("envia");
        return state->CartaCorrecao(request);
      }
      if (kind == "nfe" && SameNoCase(Trim(FormField(request.body, "arquivo")), "Documento=dfe")) {
        if (state->operacoes.count("envia")) return state->Operacao("envia");
        return state->SincronizaDFe(Login(request)["cnpj"]);
      }
      state->lotes.push_back(LerLoteTx2(kind, FormField(request.body, "arquivo")));
      if (kind == "nfse" && !state->operacoes.count("envia"))
        return state->AceitaLoteNFSe(state->lotes.back(), Login(request)["cnpj"]);
      const ModeloEmitido* modelo = ModeloDoTipo(kind);
      if (state->operacoes.count("envia") || !modelo) return state->Operacao("envia");
      return state->AceitaLote(state->lotes.back(), *modelo);
    });

    rota("GET", base + "consulta", true, [this, state, kind](const RecordedRequest& request) {
      const std::string campos = request.QueryParam("Campos");
      const std::string filtro = request.QueryParam("Filtro");
      if (SameNoCase(request.QueryParam("Visao"), "TspdVWEventos")) {
        const std::string chave = StartsNoCase(filtro, "chavenota=") ? filtro.substr(10) : std::string();
        std::string texto;
        for (const DocumentEvent& evento : state->Eventos(chave)) texto += LinhaEvento(evento, campos) + "\r\n\r\n";
        return texto.empty() ? std::string("Nenhum registro encontrado") : texto;
      }
      std::vector<std::string> chaves;
      if (kind == "nfse") {
        chaves = state->ChavesNFSe(filtro);
        if (chaves.empty()) return std::string("Nenhum registro encontrado");
      } else if (StartsNoCase(filtro, "lote=")) {
        const std::string numero = filtro.substr(5);
        for (const Lote& lote : state->lotes)
          if (lote.numero == numero) chaves.insert(chaves.end(), lote.chaves.begin(), lote.chaves.end());
      } else if (StartsNoCase(filtro, "chave=")) {
        // "chave=K", or "chave=K and situacao=W" for the key only while it is in that situation.
        std::string chave = filtro.substr(6), situacao;
        std::string minusculas = chave;
        for (char& c : minusculas) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (const size_t e = minusculas.find(" and "); e != std::string::npos) {
          const std::string condicao = Trim(chave.substr(e + 5));
          if (StartsNoCase(condicao, "situacao=")) situacao = condicao.substr(9);
          chave = chave.substr(0, e);
        }
        chaves.push_back(Trim(chave));
        if (!state->Recebida(kind, chaves.back())) return state->NaoEncontrada(kind);
        if (!situacao.empty()) {
          const std::optional<DocumentAnswer> resposta = state->Resposta(chaves.back());
          if (!resposta || !SameNoCase(resposta->situacao, situacao)) return std::string();
        }
      }
      std::string texto;
      for (const std::string& chave : chaves) {
        DocumentAnswer resposta;
        if (std::optional<DocumentAnswer> conhecida = state->Resposta(chave)) {
          resposta = *conhecida;
        } else {  // a batch the service still holds
          resposta.cstat = "103";
          resposta.xmotivo = "Lote recebido com sucesso";
          resposta.situacao = "RECEBIDA";
        }
        texto += Linha(chave, resposta, campos) + "\r\n";
      }
      return texto;
    });

    rota("POST", base + "email", true, [state](const RecordedRequest& request) {
      // The body is one encoded text of encoded "name=value" lines.
      StringList linhas;
      linhas.SetText(Decode(request.body));
      const std::string destinatario = linhas.Values("EmailDestinatario");
      state->emails.push_back(state->Email(Decode(destinatario.empty() ? linhas.Values("EmailTomador") : destinatario),
                                           Decode(linhas.Values("ChaveNota")), Decode(linhas.Values("Assunto")),
                                           Decode(linhas.Values("DOCUMENTO")), linhas.Values("AnexaPDF") == "1"));
      return std::string("OK");
    });

    rota("POST", base + "resolve", true, [state, kind](const RecordedRequest& request) {
      if (kind == "nfse") {
        const std::string handle = FormField(request.body, "Handle");
        state->resolvidas.push_back(handle);
        if (state->operacoes.count("resolve")) return state->Operacao("resolve");
        return state->ResolveNFSe(handle);
      }
      const std::string chave = FormField(request.body, "chaveNota");
      state->resolvidas.push_back(chave);
      return state->Resolve(kind, chave);
    });

    rota("POST", base + "descarta", true, [state, kind](const RecordedRequest& request) {
      if (kind == "nfse") {
        const std::string handle = FormField(request.body, "handle");
        state->descartadas.push_back(handle);
        for (const std::string& chave : state->ChavesNFSe("handle=" + handle)) state->proprias.erase(chave);
        return state->Operacao("descarta");
      }
      const std::string chave = FormField(request.body, "chaveNota");
      state->descartadas.push_back(chave);
      state->proprias.erase(chave);
      return state->Operacao("descarta");
    });

    if (kind == "mdfe")
      rota("POST", base + "encerra", true, [state](const RecordedRequest& request) { return state->EncerraMDFe(request); });

    rota("POST", base + "cancela", true, [state, kind](const RecordedRequest& request) {
      if (kind == "cte") return state->CancelaCTe(request);
      if (kind == "mdfe") return state->CancelaMDFe(request);
      return kind == "nfse" ? state->CancelaNFSe(request) : state->Cancela(kind, request);
    });

    rota("POST", base + "inutiliza", true,
         [state, kind](const RecordedRequest& request) { return state->Inutiliza(kind, request); });

    if (kind == "nfse") {
      rota("POST", base + "exportaxml", true, [this, state, base](const RecordedRequest& request) {
        StringList linhas;
        linhas.SetText(Decode(request.body));
        const std::string inicial = linhas.Values("NInicial");
        if (inicial.empty() || inicial.find_first_not_of("0123456789") != std::string::npos)
          return state->Erro("EspdManNFSeException", "Faixa de numeração inválida");
        state->xmls["nfse-" + inicial] =
            state->XmlNFSe(linhas.Values("CNPJ"), inicial, linhas.Values("NFinal"), linhas.Values("DtInicial"));
        return server_.Url(base + "xml/" + inicial + ".xml");
      });
      server_.On("GET", base + "xml/*", [state, base](const RecordedRequest& request) {
        std::lock_guard lock(state->mutex);
        std::string numero = request.path.substr(base.size() + 4);
        if (numero.size() > 4 && numero.substr(numero.size() - 4) == ".xml") numero.resize(numero.size() - 4);
        auto found = state->xmls.find("nfse-" + numero);
        if (found == state->xmls.end()) return HttpReply::Text("documento não encontrado", 404);
        return HttpReply::Xml(found->second);
      });
    }

    rota("GET", base + "xml", true, [state](const RecordedRequest& request) {
      const std::string chave = request.QueryParam("ChaveNota");
      if (auto found = state->xmls.find(chave); found != state->xmls.end()) return found->second;
      if (std::optional<DocumentAnswer> resposta = state->Resposta(chave); resposta && !resposta->xml.empty())
        return resposta->xml;
      return state->Erro("EspdManNFeHandleNotFoundException", "Nota não encontrada");
    });

    rota("GET", base + "imprime", true, [this, state, base, kind](const RecordedRequest& request) {
      std::string chave = request.QueryParam("ChaveNota");
      // A print of the correction letter asked for by its kind of document.
      if (SameNoCase(request.QueryParam("DOCUMENTO"), "CCE")) {
        if (!state->CartaImpressa(chave))
          return state->Erro("EspdManNFeException", "Nenhuma carta de correção registrada para a NF-e " + chave);
        const std::string modo = request.QueryParam("ModoImpressao");
        if (SameNoCase(modo, "PDF") || (modo.empty() && request.QueryParam("url") == "1"))
          return server_.Url(base + "pdf/" + chave + "-cce.pdf");
        return std::string("OK");
      }
      if (kind == "nfse") {
        const std::vector<std::string> chaves = state->ChavesNFSe(
            "nrps=" + request.QueryParam("NumRPS") + " and serie=" + request.QueryParam("SerieRPS"));
        chave = chaves.empty() ? std::string() : chaves.front();
      }
      if (!state->Resposta(chave)) return state->Erro("EspdManNFeHandleNotFoundException", "Nota não encontrada");
      if (!state->Danfe(chave)) return state->Erro("EspdManNFeException", "Nota " + chave + " não está autorizada");
      // A PDF is asked for by its print mode, or (CT-e) by an address request without one.
      const std::string modoImpressao = request.QueryParam("ModoImpressao");
      if (SameNoCase(modoImpressao, "PDF") || (modoImpressao.empty() && request.QueryParam("url") == "1"))
        return server_.Url(base + "pdf/" + chave + ".pdf");
      return std::string("OK");
    });

    if (kind == "nfe")
      server_.On("GET", base + "conscad", [state](const RecordedRequest& request) {
        std::lock_guard lock(state->mutex);
        const std::string recusa = state->CadastroRecusado(request);
        HttpReply reply = HttpReply::Xml(recusa.empty() ? state->Cadastro(request) : recusa);
        reply.delay = state->atraso;
        return reply;
      });

    server_.On("GET", base + "pdf/*", [state, base](const RecordedRequest& request) {
      std::lock_guard lock(state->mutex);
      std::string chave = request.path.substr(base.size() + 4);
      if (chave.size() > 4 && chave.substr(chave.size() - 4) == ".pdf") chave.resize(chave.size() - 4);
      const bool carta = chave.size() > 4 && chave.substr(chave.size() - 4) == "-cce";
      if (carta) chave.resize(chave.size() - 4);
      std::optional<std::string> pdf = carta ? state->CartaImpressa(chave) : state->Danfe(chave);
      if (!pdf) return HttpReply::Text("documento não encontrado", 404);
      return HttpReply::Bytes(*pdf, "application/pdf");
    });
  }

  // The print manager of the points of sale: the document named by its key and view is queued
  // for the program that prints it.
  rota("POST", "/ManagerAPIWeb/printmanager", true, [state](const RecordedRequest& request) {
    const std::string chave = FormField(request.body, "chave");
    if (!state->Resposta(chave)) return state->Erro("EspdManNFCeHandleNotFoundException", "Documento não encontrado");
    return "OK" + state->delimitador + "Documento " + chave + " enviado ao gerenciador de impressão";
  });
}

DocumentService::~DocumentService() { server_.Stop(); }

const std::string& DocumentService::Delimitador() const { return state_->delimitador; }

void DocumentService::SetCadastro(const std::string& cnpj, const std::string& resposta) {
  std::lock_guard lock(state_->mutex);
  state_->cadastros[cnpj] = resposta;
}

std::vector<Inutilizacao> DocumentService::Inutilizacoes() const {
  std::lock_guard lock(state_->mutex);
  return state_->inutilizacoes.Lista();
}

std::vector<std::string> DocumentService::EmailsEnviados() const {
  std::lock_guard lock(state_->mutex);
  std::vector<std::string> destinatarios;
  for (const EmailEnviado& email : state_->emails) destinatarios.push_back(email.destinatario);
  return destinatarios;
}

std::vector<EmailEnviado> DocumentService::Emails() const {
  std::lock_guard lock(state_->mutex);
  return state_->emails;
}

void DocumentService::SetEventos(const std::string& chave, std::vector<DocumentEvent> eventos) {
  std::lock_guard lock(state_->mutex);
  state_->eventos[chave] = std::move(eventos);
}

void DocumentService::Responder(const std::string& chave, DocumentAnswer resposta) {
  std::lock_guard lock(state_->mutex);
  state_->respostas[chave] = std::move(resposta);
}

void DocumentService::SetStatus(const std::string& texto) {
  std::lock_guard lock(state_->mutex);
  state_->status = texto;
}

void DocumentService::SetModo(const std::string& palavra) {
  std::lock_guard lock(state_->mutex);
  for (const char* kind : kKinds) state_->Modo(kind) = palavra;
}

std::string DocumentService::Modo(const std::string& kind) const {
  std::lock_guard lock(state_->mutex);
  return state_->Modo(kind);
}

void DocumentService::SetVencimentoCertificado(const std::string& dataHora) {
  std::lock_guard lock(state_->mutex);
  state_->vencimentoCertificado = dataHora;
}

void DocumentService::SetNumeracaoAutomatica(bool ativa) {
  std::lock_guard lock(state_->mutex);
  state_->numeracaoAutomatica = ativa;
}

void DocumentService::SetResposta(const std::string& operacao, const std::string& texto) {
  std::lock_guard lock(state_->mutex);
  state_->operacoes[operacao] = texto;
}

void DocumentService::SetXml(const std::string& chave, const std::string& xml) {
  std::lock_guard lock(state_->mutex);
  state_->xmls[chave] = xml;
}

void DocumentService::PerderProximosLotes(int quantidade, std::function<void()> aoPerder) {
  std::lock_guard lock(state_->mutex);
  state_->lotesAPerder = quantidade;
  state_->aoPerderLote = std::move(aoPerder);
}

void DocumentService::PerderProximasRespostas(int quantidade) {
  std::lock_guard lock(state_->mutex);
  state_->respostasAPerder = quantidade;
}

void DocumentService::SetAtraso(std::chrono::milliseconds atraso) {
  std::lock_guard lock(state_->mutex);
  state_->atraso = atraso;
}

void DocumentService::SetRepositorioXml(const std::string& pasta) {
  std::lock_guard lock(state_->mutex);
  state_->dfe.SetPastas(state_->pasta.empty() ? "" : (fs::path(state_->pasta) / "destinadas").string(), pasta);
}

void DocumentService::SetCredenciais(const std::string& grupo, const std::string& usuario, const std::string& senha) {
  std::lock_guard lock(state_->mutex);
  state_->credenciais = State::Credenciais{grupo, usuario, senha};
}

std::vector<Lote> DocumentService::Lotes() const {
  std::lock_guard lock(state_->mutex);
  return state_->lotes;
}

std::vector<std::string> DocumentService::Descartadas() const {
  std::lock_guard lock(state_->mutex);
  return state_->descartadas;
}

std::vector<std::string> DocumentService::Resolvidas() const {
  std::lock_guard lock(state_->mutex);
  return state_->resolvidas;
}

std::vector<std::string> DocumentService::ModosPedidos() const {
  std::lock_guard lock(state_->mutex);
  return state_->modosPedidos;
}

std::string DocumentService::AutorizadoAntes(const std::string& kind, const std::vector<std::string>& linhasTX2,
                                             const std::string& protocolo, const std::string& dataAutorizacao) {
  std::lock_guard lock(state_->mutex);
  return state_->AutorizadoAntes(kind, linhasTX2, protocolo, dataAutorizacao);
}

DocumentAnswer DocumentService::Resposta(const std::string& chave) const {
  std::lock_guard lock(state_->mutex);
  return state_->Resposta(chave).value_or(DocumentAnswer{});
}

std::string DocumentService::FormField(const std::string& body, const std::string& name) {
  for (const std::string& item : Split(body, '&')) {
    const size_t equals = item.find('=');
    if (SameNoCase(Decode(item.substr(0, equals)), name))
      return equals == std::string::npos ? "" : Decode(item.substr(equals + 1));
  }
  return "";
}

std::string DocumentService::Linha(const std::string& chave, const DocumentAnswer& resposta,
                                   const std::string& campos) const {
  std::string linha;
  for (const std::string& campo : Split(campos, ',')) {
    std::string valor;
    if (SameNoCase(campo, "nprotenvio")) valor = resposta.protocolo;
    else if (SameNoCase(campo, "chave")) valor = chave;
    else if (SameNoCase(campo, "cstat")) valor = resposta.cstat;
    else if (SameNoCase(campo, "xmotivo") || SameNoCase(campo, "motivo")) valor = resposta.xmotivo;
    else if (SameNoCase(campo, "situacao")) valor = resposta.situacao;
    else if (SameNoCase(campo, "envemail")) valor = resposta.envemail;
    else if (SameNoCase(campo, "email")) valor = resposta.email;
    else if (SameNoCase(campo, "dtCancelamento")) valor = resposta.dtCancelamento;
    else if (SameNoCase(campo, "dtAutorizacao")) valor = resposta.dtAutorizacao;
    else if (SameNoCase(campo, "emailtomador")) valor = resposta.email;
    else if (SameNoCase(campo, "nnf") || SameNoCase(campo, "numero") || SameNoCase(campo, "nct") ||
             SameNoCase(campo, "nmdf"))
      valor = resposta.nnf;
    else if (SameNoCase(campo, "dtEncerramento")) valor = resposta.dtEncerramento;
    else if (SameNoCase(campo, "nprotocolo")) valor = resposta.protocolo;
    else if (SameNoCase(campo, "idintegracao")) valor = chave;
    else if (SameNoCase(campo, "nrps")) valor = resposta.nnf;
    else if (SameNoCase(campo, "handle")) valor = resposta.handle;
    else if (SameNoCase(campo, "nprotenc")) valor = resposta.nprotenc;
    else if (SameNoCase(campo, "nlote")) valor = resposta.nlote;
    else if (SameNoCase(campo, "xml")) valor = resposta.xml;
    else if (SameNoCase(campo, "serie")) valor = resposta.serie;
    else if (SameNoCase(campo, "nprotcanc")) valor = resposta.nprotcanc;
    else if ((SameNoCase(campo, "xmldestinatario") || SameNoCase(campo, "xmlcteautorizado")) && !resposta.xml.empty())
      valor = "<![CDATA[" + resposta.xml + "]]>";
    else if ((SameNoCase(campo, "xmlctecancelamento") || SameNoCase(campo, "xmlcancdestinatario")) &&
             !resposta.xmlCancelamento.empty())
      valor = "<![CDATA[" + resposta.xmlCancelamento + "]]>";
    linha += valor + state_->delimitador;
  }
  return linha;
}

std::string DocumentService::LinhaEvento(const DocumentEvent& evento, const std::string& campos) const {
  std::string linha;
  for (const std::string& campo : Split(campos, ',')) {
    std::string valor;
    if (SameNoCase(campo, "handle")) valor = std::to_string(evento.handle);
    else if (SameNoCase(campo, "datahoraevento")) valor = evento.datahora;
    else if (SameNoCase(campo, "tipo")) valor = evento.tipo;
    else if (SameNoCase(campo, "protocolo")) valor = evento.protocolo;
    else if (SameNoCase(campo, "situacao")) valor = evento.situacao;
    else if (SameNoCase(campo, "motivo")) valor = evento.motivo;
    else if (SameNoCase(campo, "xmldestinatario") && !evento.xml.empty()) valor = "<![CDATA[" + evento.xml + "]]>";
    linha += valor + state_->delimitador;
  }
  return linha;
}

}  // namespace korva::services
