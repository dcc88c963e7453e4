#include "services/edoc/servico_gravado.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace korva::services {

namespace {

// A value on one line: backslashes, carriage returns and line feeds escaped.
std::string Escapa(const std::string& valor) {
  std::string texto;
  for (char c : valor) {
    if (c == '\\') texto += "\\\\";
    else if (c == '\r') texto += "\\r";
    else if (c == '\n') texto += "\\n";
    else texto += c;
  }
  return texto;
}

std::string Desescapa(const std::string& texto) {
  std::string valor;
  for (size_t i = 0; i < texto.size(); ++i) {
    if (texto[i] != '\\' || i + 1 == texto.size()) {
      valor += texto[i];
      continue;
    }
    const char c = texto[++i];
    valor += c == 'r' ? '\r' : c == 'n' ? '\n' : c;
  }
  return valor;
}

// The lines "name=value" of a text, in order (a line without "=" is skipped).
std::vector<std::pair<std::string, std::string>> LinhasGravadas(const std::string& texto) {
  std::vector<std::pair<std::string, std::string>> linhas;
  std::istringstream entrada(texto);
  std::string linha;
  while (std::getline(entrada, linha)) {
    const size_t igual = linha.find('=');
    if (igual != std::string::npos) linhas.emplace_back(linha.substr(0, igual), Desescapa(linha.substr(igual + 1)));
  }
  return linhas;
}

const std::vector<std::pair<const char*, std::string DocumentAnswer::*>>& CamposResposta() {
  static const std::vector<std::pair<const char*, std::string DocumentAnswer::*>> campos = {
      {"protocolo", &DocumentAnswer::protocolo},   {"cstat", &DocumentAnswer::cstat},
      {"xmotivo", &DocumentAnswer::xmotivo},       {"situacao", &DocumentAnswer::situacao},
      {"envemail", &DocumentAnswer::envemail},     {"email", &DocumentAnswer::email},
      {"dtCancelamento", &DocumentAnswer::dtCancelamento}, {"dtAutorizacao", &DocumentAnswer::dtAutorizacao},
      {"nnf", &DocumentAnswer::nnf},               {"serie", &DocumentAnswer::serie},
      {"nprotcanc", &DocumentAnswer::nprotcanc},   {"dtEncerramento", &DocumentAnswer::dtEncerramento},
      {"nprotenc", &DocumentAnswer::nprotenc},     {"nlote", &DocumentAnswer::nlote},
      {"handle", &DocumentAnswer::handle},         {"cnpj", &DocumentAnswer::cnpj},
      {"xml", &DocumentAnswer::xml},               {"xmlCancelamento", &DocumentAnswer::xmlCancelamento},
  };
  return campos;
}

}  // namespace

std::string TextoResposta(const DocumentAnswer& resposta) {
  std::string texto;
  for (const auto& [nome, campo] : CamposResposta()) texto += std::string(nome) + "=" + Escapa(resposta.*campo) + "\n";
  return texto;
}

DocumentAnswer LerResposta(const std::string& texto) {
  DocumentAnswer resposta;
  for (const auto& [nome, valor] : LinhasGravadas(texto))
    for (const auto& [campo, membro] : CamposResposta())
      if (nome == campo) resposta.*membro = valor;
  return resposta;
}

std::string TextoCartas(const std::vector<CartaCorrecaoRegistrada>& cartas) {
  std::string texto;
  for (const CartaCorrecaoRegistrada& carta : cartas) {
    const DocumentEvent& e = carta.evento;
    // "sequencia" opens each letter.
    for (const auto& [nome, valor] : std::vector<std::pair<const char*, std::string>>{
             {"sequencia", carta.sequencia}, {"correcao", carta.correcao}, {"handle", std::to_string(e.handle)},
             {"datahora", e.datahora}, {"tipo", e.tipo}, {"protocolo", e.protocolo}, {"situacao", e.situacao},
             {"motivo", e.motivo}, {"xml", e.xml}})
      texto += std::string(nome) + "=" + Escapa(valor) + "\n";
  }
  return texto;
}

std::vector<CartaCorrecaoRegistrada> LerCartas(const std::string& texto) {
  std::vector<CartaCorrecaoRegistrada> cartas;
  for (const auto& [nome, valor] : LinhasGravadas(texto)) {
    if (nome == "sequencia") cartas.push_back(CartaCorrecaoRegistrada{valor, "", DocumentEvent{}});
    if (cartas.empty()) continue;
    CartaCorrecaoRegistrada& carta = cartas.back();
    if (nome == "correcao") carta.correcao = valor;
    else if (nome == "handle") carta.evento.handle = std::atoll(valor.c_str());
    else if (nome == "datahora") carta.evento.datahora = valor;
    else if (nome == "tipo") carta.evento.tipo = valor;
    else if (nome == "protocolo") carta.evento.protocolo = valor;
    else if (nome == "situacao") carta.evento.situacao = valor;
    else if (nome == "motivo") carta.evento.motivo = valor;
    else if (nome == "xml") carta.evento.xml = valor;
  }
  return cartas;
}

std::string TextoValores(const std::map<std::string, std::string>& valores) {
  std::string texto;
  for (const auto& [nome, valor] : valores) texto += nome + "=" + Escapa(valor) + "\n";
  return texto;
}

std::map<std::string, std::string> LerValores(const std::string& texto) {
  std::map<std::string, std::string> valores;
  for (auto& [nome, valor] : LinhasGravadas(texto)) valores[nome] = std::move(valor);
  return valores;
}

}  // namespace korva::services
