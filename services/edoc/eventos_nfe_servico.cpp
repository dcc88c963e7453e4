#include "services/edoc/eventos_nfe_servico.h"

#include <strings.h>

#include <pugixml.hpp>

#include "services/common/agora.h"
#include "services/edoc/documento_assinado.h"
#include "services/edoc/documento_impresso.h"

namespace korva::services {

namespace {

bool SameNoCase(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

EventoRecebido RecusaDoEvento(const std::string& cstat, const std::string& xmotivo) {
  EventoRecebido recusa;
  recusa.cstat = cstat;
  recusa.xmotivo = xmotivo;
  return recusa;
}

// The authority's refusal of an event of a note that is not authorised; none when it is.
std::optional<EventoRecebido> RecusaDaSituacao(const DocumentAnswer* nota) {
  if (nota != nullptr && SameNoCase(nota->situacao, "AUTORIZADA")) return std::nullopt;
  if (nota != nullptr && SameNoCase(nota->situacao, "CANCELADA"))
    return RecusaDoEvento("218", "Rejeição: NF-e já está cancelada na base de dados da SEFAZ");
  if (nota != nullptr && SameNoCase(nota->situacao, "DENEGADA"))
    return RecusaDoEvento("205", "Rejeição: NF-e está denegada na base de dados da SEFAZ");
  return RecusaDoEvento("217", "Rejeição: NF-e não consta na base de dados da SEFAZ");
}

// The refusal of an event dated before the note's authorisation; none when it is not.
std::optional<EventoRecebido> RecusaDaData(const EventoNFe& evento, const DocumentAnswer& nota) {
  if (!EventoAntesDaAutorizacao(evento.dhEvento, nota.dtAutorizacao)) return std::nullopt;
  return RecusaDoEvento("579",
                "Rejeição: A data do evento não pode ser menor que a data de autorização para NF-e não emitida em "
                "contingência");
}

}  // namespace

std::string AmbienteDaNota(const LoteDocumento* documento) {
  const std::string ambiente = documento != nullptr ? documento->Campo("TPAMB_B24") : std::string();
  return ambiente.empty() ? std::string("2") : ambiente;
}

EventoRecebido CancelaNFe(const ServicoEventos& servico, const std::string& chave, NotaDoEvento nota,
                          const std::string& justificativa, const std::string& autor) {
  EventoNFe evento;
  evento.tpEvento = "110111";
  evento.chave = chave;
  evento.cOrgao = chave.substr(0, 2);
  evento.tpAmb = AmbienteDaNota(nota.documento);
  evento.autor = autor;
  // The manager's request carries no date: the authority dates the event by its own clock, in
  // the issuer's state's zone.
  evento.dhEvento = DataHoraNoFuso(std::time(nullptr), FusoDaUF(evento.cOrgao));
  pugi::xml_document detalhe;
  pugi::xml_node det = detalhe.append_child("detEvento");
  det.append_attribute("versao") = "1.00";
  det.append_child("descEvento").text() = "Cancelamento";
  det.append_child("nProt").text() = nota.resposta != nullptr ? nota.resposta->protocolo.c_str() : "";
  det.append_child("xJust").text() = justificativa.c_str();
  evento.detEvento = TextoXml(detalhe);

  EventoRecebido recebido = RecebeEventoNFe(evento, servico.certificado);
  if (recebido.Recusado()) return recebido;
  if (auto recusa = RecusaDaSituacao(nota.resposta)) return *recusa;
  if (auto recusa = RecusaDaData(evento, *nota.resposta)) return *recusa;
  EventoRecebido registrado = RegistraEventoNFe(evento, recebido, "135", "Evento registrado e vinculado a NF-e",
                                                servico.protocolo(chave.substr(0, 2)));
  AnotaCancelamento(*nota.resposta, registrado);
  return registrado;
}

void AnotaCancelamento(DocumentAnswer& documento, const EventoRecebido& cancelamento) {
  documento.situacao = "CANCELADA";
  documento.cstat = cancelamento.cstat;
  documento.xmotivo = cancelamento.xmotivo;
  documento.nprotcanc = cancelamento.protocolo;
  documento.dtCancelamento = Agora();
  documento.xmlCancelamento = cancelamento.xml;
}

DocumentEvent EventoDaLoja(const std::string& procEventoNFe, const std::string& tipo) {
  pugi::xml_document documento;
  documento.load_string(procEventoNFe.c_str());
  const pugi::xml_node registro = documento.child("procEventoNFe").child("retEvento").child("infEvento");
  std::string data = registro.child_value("dhRegEvento");
  if (data.size() >= 19) data = data.substr(0, 10) + " " + data.substr(11, 8);
  DocumentEvent evento;
  evento.datahora = data;
  evento.tipo = tipo;
  evento.protocolo = registro.child_value("nProt");
  evento.situacao = "HOMOLOGADO";
  evento.motivo = registro.child_value("xMotivo");
  evento.xml = procEventoNFe;
  return evento;
}

EventoRecebido RegistraCartaCorrecao(const ServicoEventos& servico, const PedidoCarta& pedido, NotaDoEvento nota,
                                     std::vector<CartaCorrecaoRegistrada>& cartas) {
  EventoNFe evento;
  evento.tpEvento = "110110";
  evento.chave = pedido.chave;
  evento.cOrgao = pedido.orgao.empty() ? pedido.chave.substr(0, 2) : pedido.orgao;
  evento.tpAmb = AmbienteDaNota(nota.documento);
  evento.autor = pedido.autor;
  evento.nSeqEvento = pedido.sequencia;
  // The module writes the event's time without its offset and gives the offset apart.
  if (pedido.dhEvento.empty())
    evento.dhEvento = DataHoraNoFuso(std::time(nullptr), FusoDaUF(pedido.chave.substr(0, 2)));
  else if (InstanteComFuso(pedido.dhEvento) >= 0 || pedido.fuso.empty())
    evento.dhEvento = pedido.dhEvento;
  else
    evento.dhEvento = pedido.dhEvento + pedido.fuso;
  evento.detEvento = DetalheCartaCorrecao(pedido.correcao);

  EventoRecebido recebido = RecebeEventoNFe(evento, servico.certificado);
  if (recebido.Recusado()) return recebido;
  if (auto recusa = RecusaDaSituacao(nota.resposta)) return *recusa;
  for (const CartaCorrecaoRegistrada& carta : cartas)
    if (std::stoi(carta.sequencia) == std::stoi(pedido.sequencia)) return RecusaDoEvento("573", "Rejeição: Duplicidade de Evento");
  if (auto recusa = RecusaDaData(evento, *nota.resposta)) return *recusa;
  EventoRecebido registrado = RegistraEventoNFe(evento, recebido, "135", "Evento registrado e vinculado a NF-e",
                                                servico.protocolo(pedido.chave.substr(0, 2)));
  CartaCorrecaoRegistrada carta{pedido.sequencia, pedido.correcao, {}};
  // The authorisation is the note's first event; the letters follow it.
  carta.evento.handle = static_cast<long long>(cartas.size()) + 2;
  carta.evento.datahora = Agora("%Y-%m-%d %H:%M:%S");
  carta.evento.tipo = "Carta de Correção " + pedido.sequencia;
  carta.evento.protocolo = registrado.protocolo;
  carta.evento.situacao = "HOMOLOGADO";
  carta.evento.motivo = registrado.xmotivo;
  carta.evento.xml = registrado.xml;
  cartas.push_back(carta);
  return registrado;
}

}  // namespace korva::services
