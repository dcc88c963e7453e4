#include "services/edoc/evento_nfe.h"

#include <filesystem>
#include <regex>
#include <sstream>
#include <stdexcept>

#include <pugixml.hpp>

#include "services/edoc/documento_assinado.h"
#include "services/edoc/documento_impresso.h"
#include "services/edoc/esquemas_xml.h"

namespace korva::services {

namespace {

const char* const kNamespace = "http://www.portalfiscal.inf.br/nfe";

std::string Esquema(const std::string& arquivo) {
  return (std::filesystem::path(PastaEsquemasNFe()) / arquivo).string();
}

// The request's schema of each event the service registers (the envelope with the event's own
// layout), and its proc schema.
std::string EsquemaEnvio(const std::string& tpEvento) {
  if (tpEvento == "110111") return Esquema("envEventoCancNFe_v1.00.xsd");
  if (tpEvento == "110110") return Esquema("envCCe_v1.00.xsd");
  if (tpEvento == "110140") return Esquema("envEPEC_v1.00.xsd");
  return Esquema("envEvento_v1.00.xsd");
}

std::string EsquemaProc(const std::string& tpEvento) {
  if (tpEvento == "110111") return Esquema("procEventoCancNFe_v1.00.xsd");
  if (tpEvento == "110110") return Esquema("procCCeNFe_v1.00.xsd");
  if (tpEvento == "110140") return Esquema("procEPEC_v1.00.xsd");
  return Esquema("procEventoNFe_v1.00.xsd");
}

std::string Texto(const pugi::xml_node& no) {
  std::ostringstream texto;
  no.print(texto, "", pugi::format_raw | pugi::format_no_declaration);
  return texto.str();
}

// The schema's refusal of an event, its text cut to the 255 characters the answer takes.
EventoRecebido FalhaDeEsquemaDoEvento(const std::string& mensagem) {
  const DocumentoAssinado falha = FalhaDeEsquema("do evento", mensagem);
  EventoRecebido recusa;
  recusa.cstat = "215";
  recusa.xmotivo = falha.xmotivo;
  return recusa;
}

// The description the retEvento gives the event.
std::string DescricaoEvento(const std::string& tpEvento) {
  if (tpEvento == "110111") return "Cancelamento registrado";
  if (tpEvento == "110110") return "Carta de Correção registrada";
  if (tpEvento == "110140") return "EPEC registrado";
  return "Evento registrado";
}

}  // namespace

std::string IdEventoNFe(const EventoNFe& evento) {
  const std::string sequencia = evento.nSeqEvento.size() < 2 ? "0" + evento.nSeqEvento : evento.nSeqEvento;
  return "ID" + evento.tpEvento + evento.chave + sequencia;
}

EventoRecebido RecebeEventoNFe(const EventoNFe& evento, const CertificadoServico& certificado) {
  // The event's own part against its schema first: it names what the clerk's text broke.
  {
    pugi::xml_document detalhe;
    if (!detalhe.load_string(evento.detEvento.c_str())) return FalhaDeEsquemaDoEvento("detEvento ilegível");
    detalhe.document_element().append_attribute("xmlns") = kNamespace;
    const std::string erro =
        EsquemaXml::De(Esquema("e" + evento.tpEvento + "_v1.00.xsd")).Valida(TextoXml(detalhe));
    if (!erro.empty()) return FalhaDeEsquemaDoEvento(erro);
  }
  pugi::xml_document envelope;
  pugi::xml_node env = envelope.append_child("envEvento");
  env.append_attribute("xmlns") = kNamespace;
  env.append_attribute("versao") = "1.00";
  env.append_child("idLote").text() = "1";
  pugi::xml_node no = env.append_child("evento");
  no.append_attribute("versao") = "1.00";
  pugi::xml_node inf = no.append_child("infEvento");
  inf.append_attribute("Id") = IdEventoNFe(evento).c_str();
  inf.append_child("cOrgao").text() = evento.cOrgao.c_str();
  inf.append_child("tpAmb").text() = evento.tpAmb.c_str();
  inf.append_child(evento.autor.size() == 11 ? "CPF" : "CNPJ").text() = evento.autor.c_str();
  inf.append_child("chNFe").text() = evento.chave.c_str();
  inf.append_child("dhEvento").text() = evento.dhEvento.c_str();
  inf.append_child("tpEvento").text() = evento.tpEvento.c_str();
  inf.append_child("nSeqEvento").text() = evento.nSeqEvento.c_str();
  inf.append_child("verEvento").text() = "1.00";
  pugi::xml_document detalhe;
  detalhe.load_string(evento.detEvento.c_str());
  inf.append_copy(detalhe.document_element());

  const DocumentoAssinado assinado = AssinaXml(TextoXml(envelope), IdEventoNFe(evento), certificado, nullptr, "do evento");
  if (assinado.Recusado()) return FalhaDeEsquemaDoEvento(assinado.xmotivo);
  for (const std::string& esquema : {Esquema("envEvento_v1.00.xsd"), EsquemaEnvio(evento.tpEvento)})
    if (const std::string erro = EsquemaXml::De(esquema).Valida(assinado.xml); !erro.empty())
      return FalhaDeEsquemaDoEvento(erro);
  pugi::xml_document recebido;
  recebido.load_string(assinado.xml.c_str());
  EventoRecebido resultado;
  resultado.xml = Texto(recebido.document_element().child("evento"));
  return resultado;
}

EventoRecebido RegistraEventoNFe(const EventoNFe& evento, const EventoRecebido& recebido, const std::string& cstat,
                                 const std::string& xmotivo, const std::string& protocolo) {
  EventoRecebido registrado = recebido;
  registrado.cstat = cstat;
  registrado.xmotivo = xmotivo;
  registrado.protocolo = protocolo;
  registrado.dhRegEvento = DataHoraBrasilia(std::time(nullptr));
  pugi::xml_document retorno;
  pugi::xml_node ret = retorno.append_child("retEvento");
  ret.append_attribute("versao") = "1.00";
  pugi::xml_node inf = ret.append_child("infEvento");
  inf.append_child("tpAmb").text() = evento.tpAmb.c_str();
  inf.append_child("verAplic").text() = "KORVA-EDOC-1.0";
  inf.append_child("cOrgao").text() = evento.cOrgao.c_str();
  inf.append_child("cStat").text() = cstat.c_str();
  inf.append_child("xMotivo").text() = xmotivo.c_str();
  inf.append_child("chNFe").text() = evento.chave.c_str();
  inf.append_child("tpEvento").text() = evento.tpEvento.c_str();
  inf.append_child("xEvento").text() = DescricaoEvento(evento.tpEvento).c_str();
  inf.append_child("nSeqEvento").text() = evento.nSeqEvento.c_str();
  if (!evento.cOrgaoAutor.empty()) inf.append_child("cOrgaoAutor").text() = evento.cOrgaoAutor.c_str();
  inf.append_child("dhRegEvento").text() = registrado.dhRegEvento.c_str();
  inf.append_child("nProt").text() = protocolo.c_str();
  registrado.xml = std::string("<procEventoNFe xmlns=\"") + kNamespace + "\" versao=\"1.00\">" + recebido.xml +
                   TextoXml(retorno) + "</procEventoNFe>";
  if (const std::string erro = EsquemaXml::De(EsquemaProc(evento.tpEvento)).Valida(registrado.xml); !erro.empty())
    throw std::runtime_error("O evento " + evento.tpEvento + " registrado não é o do leiaute: " + erro);
  return registrado;
}

std::string DataHoraBrasilia(std::time_t instante) { return DataHoraNoFuso(instante, "-03:00"); }

std::string DataHoraNoFuso(std::time_t instante, const std::string& fuso) {
  static const std::regex zona(R"([-+](\d{2}):(\d{2}))");
  std::smatch partes;
  if (!std::regex_match(fuso, partes, zona)) return "";
  const long deslocamento = (std::stol(partes[1]) * 3600 + std::stol(partes[2]) * 60) * (fuso[0] == '-' ? -1 : 1);
  const std::time_t local = instante + deslocamento;
  std::tm hora{};
  gmtime_r(&local, &hora);
  char texto[32];
  std::strftime(texto, sizeof texto, "%Y-%m-%dT%H:%M:%S", &hora);
  return texto + fuso;
}

std::string FusoDaUF(const std::string& codigoUF) {
  if (codigoUF == "12") return "-05:00";
  if (codigoUF == "11" || codigoUF == "13" || codigoUF == "14" || codigoUF == "50" || codigoUF == "51") return "-04:00";
  return "-03:00";
}

bool EventoAntesDaAutorizacao(const std::string& dhEvento, const std::string& dataAutorizacao) {
  const std::time_t autorizacao = InstanteLocal(dataAutorizacao);
  const std::time_t evento = InstanteComFuso(dhEvento);
  return autorizacao >= 0 && evento >= 0 && evento < autorizacao;
}

std::time_t InstanteComFuso(const std::string& dataHora) {
  static const std::regex formato(R"((\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})([-+])(\d{2}):(\d{2}))");
  std::smatch partes;
  if (!std::regex_match(dataHora, partes, formato)) return -1;
  std::tm hora{};
  hora.tm_year = std::stoi(partes[1]) - 1900;
  hora.tm_mon = std::stoi(partes[2]) - 1;
  hora.tm_mday = std::stoi(partes[3]);
  hora.tm_hour = std::stoi(partes[4]);
  hora.tm_min = std::stoi(partes[5]);
  hora.tm_sec = std::stoi(partes[6]);
  const long fuso = (std::stol(partes[8]) * 3600 + std::stol(partes[9]) * 60) * (partes[7] == "-" ? -1 : 1);
  return timegm(&hora) - fuso;
}

std::time_t InstanteLocal(const std::string& dataHora) {
  static const std::regex formato(R"((\d{2})/(\d{2})/(\d{4}) (\d{2}):(\d{2}):(\d{2}))");
  std::smatch partes;
  if (!std::regex_match(dataHora, partes, formato)) return -1;
  std::tm hora{};
  hora.tm_mday = std::stoi(partes[1]);
  hora.tm_mon = std::stoi(partes[2]) - 1;
  hora.tm_year = std::stoi(partes[3]) - 1900;
  hora.tm_hour = std::stoi(partes[4]);
  hora.tm_min = std::stoi(partes[5]);
  hora.tm_sec = std::stoi(partes[6]);
  hora.tm_isdst = -1;
  return std::mktime(&hora);
}

}  // namespace korva::services
