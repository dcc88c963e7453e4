#include "support/fakes/document_service_fake.h"

#include <strings.h>

#include <cctype>
#include <mutex>
#include <sstream>

namespace korva::test {

namespace {

const char* const kKinds[] = {"nfe", "cte", "mdfe"};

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

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream input(text);
  std::string line;
  while (std::getline(input, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> items;
  std::string item;
  std::istringstream input(text);
  while (std::getline(input, item, separator)) items.push_back(item);
  return items;
}

// A TX2 batch: the envelope lines and each "INCLUIR" … "SALVAR" note with its Id_A03 key.
Lote ParseLote(const std::string& kind, const std::string& texto) {
  Lote lote;
  lote.kind = kind;
  lote.texto = texto;
  LoteDocumento* aberto = nullptr;
  for (const std::string& linha : Lines(texto)) {
    if (StartsNoCase(linha, "NumLote=")) {
      lote.numero = linha.substr(8);
    } else if (StartsNoCase(linha, "Formato=")) {
      lote.formato = linha.substr(8);
    } else if (SameNoCase(linha, "ignorarmodo=true")) {
      lote.ignorarModo = true;
    } else if (SameNoCase(linha, "INCLUIR")) {
      lote.documentos.push_back({});
      aberto = &lote.documentos.back();
      aberto->linhas.push_back(linha);
    } else if (aberto) {
      aberto->linhas.push_back(linha);
      if (StartsNoCase(linha, "Id_A03=")) {
        std::string valor = linha.substr(7);
        if (StartsNoCase(valor, "NFe")) valor = valor.substr(3);
        aberto->chave = valor.substr(0, 44);
        lote.chaves.push_back(aberto->chave);
      }
      if (SameNoCase(linha, "SALVAR")) aberto = nullptr;
    }
  }
  return lote;
}

}  // namespace

struct DocumentServiceFake::State {
  std::mutex mutex;
  std::string delimitador;
  std::map<std::string, DocumentAnswer> respostas;
  std::map<std::string, std::string> xmls;
  std::map<std::string, std::string> operacoes;  // "envia", "resolve", "descarta"
  std::string status;
  std::string modo = "Normal";
  bool numeracaoAutomatica = false;
  std::chrono::milliseconds atraso{0};
  std::vector<Lote> lotes;
  std::vector<std::string> descartadas;
  std::vector<std::string> resolvidas;
  std::vector<std::string> modosPedidos;
};

DocumentServiceFake::DocumentServiceFake(std::string delimitador) : state_(std::make_shared<State>()) {
  state_->delimitador = std::move(delimitador);
  auto state = state_;
  auto reply = [state](std::string body) {
    FakeReply answer = FakeReply::Text(std::move(body));
    answer.delay = state->atraso;
    return answer;
  };
  auto operacao = [state](const std::string& nome) {
    auto found = state->operacoes.find(nome);
    return found == state->operacoes.end() ? std::string("OK") : found->second;
  };

  for (const std::string kind : kKinds) {
    const std::string base = "/ManagerAPIWeb/" + kind + "/";

    server_.On("GET", base + "status", [state, reply](const RecordedRequest&) {
      std::lock_guard lock(state->mutex);
      if (!state->status.empty()) return reply(state->status);
      const std::string contingencia = state->modo == "Normal" ? "Inativo" : "Ativo";
      // The manager skips four characters after "SCAN=" and "NORMAL=": the service pads there.
      return reply("AMBIENTE=Homologação|\r\nMODOATUAL=" + state->modo + "|\r\nSCAN=    " + contingencia +
                   "|\r\nNORMAL=    Serviço em Operação|\r\n[Estatística]\r\nEnviadas=0\r\n");
    });

    server_.On("GET", base + "modo", [state, reply](const RecordedRequest& request) {
      std::lock_guard lock(state->mutex);
      if (request.QueryParam("GetConfig") == "1")
        return reply(std::string("NumeroAutomatico=") + (state->numeracaoAutomatica ? "1" : "0") + "\r\n");
      // The manager's start-up check ("?getconfig") reads the current mode.
      if (StartsNoCase(request.query, "getconfig")) return reply("ModoOperacao=" + state->modo + "\r\n");
      const std::string modo = request.QueryParam("Modo");
      state->modosPedidos.push_back(modo);
      state->modo = modo;
      return reply("OK" + state->delimitador + "Modo alterado para " + modo);
    });

    server_.On("POST", base + "envia", [this, state, reply, operacao, kind](const RecordedRequest& request) {
      std::lock_guard lock(state->mutex);
      state->lotes.push_back(ParseLote(kind, FormField(request.body, "arquivo")));
      return reply(operacao("envia"));
    });

    server_.On("GET", base + "consulta", [this, state, reply](const RecordedRequest& request) {
      std::lock_guard lock(state->mutex);
      const std::string campos = request.QueryParam("Campos");
      const std::string filtro = request.QueryParam("Filtro");
      std::vector<std::string> chaves;
      if (StartsNoCase(filtro, "lote=")) {
        const std::string numero = filtro.substr(5);
        for (const Lote& lote : state->lotes)
          if (lote.numero == numero) chaves.insert(chaves.end(), lote.chaves.begin(), lote.chaves.end());
      } else if (StartsNoCase(filtro, "chave=")) {
        chaves.push_back(filtro.substr(6));
      }
      std::string texto;
      for (const std::string& chave : chaves) {
        auto found = state->respostas.find(chave);
        DocumentAnswer resposta;
        if (found != state->respostas.end()) {
          resposta = found->second;
        } else {  // a batch the service still holds
          resposta.cstat = "103";
          resposta.xmotivo = "Lote recebido com sucesso";
          resposta.situacao = "RECEBIDA";
        }
        texto += Linha(chave, resposta, campos) + "\r\n";
      }
      return reply(texto);
    });

    server_.On("POST", base + "resolve", [state, reply, operacao](const RecordedRequest& request) {
      std::lock_guard lock(state->mutex);
      state->resolvidas.push_back(FormField(request.body, "chaveNota"));
      return reply(operacao("resolve"));
    });

    server_.On("POST", base + "descarta", [state, reply, operacao](const RecordedRequest& request) {
      std::lock_guard lock(state->mutex);
      state->descartadas.push_back(FormField(request.body, "chaveNota"));
      return reply(operacao("descarta"));
    });

    server_.On("GET", base + "xml", [state, reply](const RecordedRequest& request) {
      std::lock_guard lock(state->mutex);
      const std::string chave = request.QueryParam("ChaveNota");
      if (auto found = state->xmls.find(chave); found != state->xmls.end()) return reply(found->second);
      if (auto found = state->respostas.find(chave); found != state->respostas.end() && !found->second.xml.empty())
        return reply(found->second.xml);
      const std::string& d = state->delimitador;
      return reply("EXCEPTION" + d + "EspdManNFeHandleNotFoundException" + d + "Nota não encontrada");
    });
  }
}

DocumentServiceFake::~DocumentServiceFake() { server_.Stop(); }

const std::string& DocumentServiceFake::Delimitador() const { return state_->delimitador; }

void DocumentServiceFake::Responder(const std::string& chave, DocumentAnswer resposta) {
  std::lock_guard lock(state_->mutex);
  state_->respostas[chave] = std::move(resposta);
}

void DocumentServiceFake::SetStatus(const std::string& texto) {
  std::lock_guard lock(state_->mutex);
  state_->status = texto;
}

void DocumentServiceFake::SetModo(const std::string& palavra) {
  std::lock_guard lock(state_->mutex);
  state_->modo = palavra;
}

std::string DocumentServiceFake::Modo() const {
  std::lock_guard lock(state_->mutex);
  return state_->modo;
}

void DocumentServiceFake::SetNumeracaoAutomatica(bool ativa) {
  std::lock_guard lock(state_->mutex);
  state_->numeracaoAutomatica = ativa;
}

void DocumentServiceFake::SetResposta(const std::string& operacao, const std::string& texto) {
  std::lock_guard lock(state_->mutex);
  state_->operacoes[operacao] = texto;
}

void DocumentServiceFake::SetXml(const std::string& chave, const std::string& xml) {
  std::lock_guard lock(state_->mutex);
  state_->xmls[chave] = xml;
}

void DocumentServiceFake::SetAtraso(std::chrono::milliseconds atraso) {
  std::lock_guard lock(state_->mutex);
  state_->atraso = atraso;
}

std::vector<Lote> DocumentServiceFake::Lotes() const {
  std::lock_guard lock(state_->mutex);
  return state_->lotes;
}

std::vector<std::string> DocumentServiceFake::Descartadas() const {
  std::lock_guard lock(state_->mutex);
  return state_->descartadas;
}

std::vector<std::string> DocumentServiceFake::Resolvidas() const {
  std::lock_guard lock(state_->mutex);
  return state_->resolvidas;
}

std::vector<std::string> DocumentServiceFake::ModosPedidos() const {
  std::lock_guard lock(state_->mutex);
  return state_->modosPedidos;
}

std::string DocumentServiceFake::FormField(const std::string& body, const std::string& name) {
  for (const std::string& item : Split(body, '&')) {
    const size_t equals = item.find('=');
    if (Decode(item.substr(0, equals)) == name) return equals == std::string::npos ? "" : Decode(item.substr(equals + 1));
  }
  return "";
}

std::string DocumentServiceFake::Linha(const std::string& chave, const DocumentAnswer& resposta,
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
    else if (SameNoCase(campo, "nnf") || SameNoCase(campo, "numero")) valor = resposta.nnf;
    else if (SameNoCase(campo, "serie")) valor = resposta.serie;
    else if (SameNoCase(campo, "nprotcanc")) valor = resposta.nprotcanc;
    else if (SameNoCase(campo, "xmldestinatario") && !resposta.xml.empty()) valor = "<![CDATA[" + resposta.xml + "]]>";
    linha += valor + state_->delimitador;
  }
  return linha;
}

}  // namespace korva::test
