#include "services/edoc/cancelamento_compacto.h"

#include "services/edoc/evento_compacto.h"

namespace korva::services {

namespace {

size_t Caracteres(const std::string& texto) {
  size_t n = 0;
  for (unsigned char c : texto) n += (c & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

}  // namespace

std::string RecusaDaJustificativa(const std::string& justificativa) {
  bool doLeiaute = !justificativa.empty() && justificativa.front() != ' ' && justificativa.back() != ' ';
  for (size_t i = 0; doLeiaute && i < justificativa.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(justificativa[i]);
    if (c < 0x20 || c == 0x7F || c > 0xC3) doLeiaute = false;
    if (c >= 0xC2) ++i;
  }
  const size_t tamanho = Caracteres(justificativa);
  if (doLeiaute && tamanho >= 15 && tamanho <= 255) return "";
  return "Rejeição: Falha no Schema XML - a justificativa (xJust) deve ter de 15 a 255 caracteres, sem brancos nas "
         "pontas; a enviada tem " +
         std::to_string(tamanho);
}

EventoRecebido CancelamentoRegistrado(DocumentoCancelado documento, const CancelamentoDocumento& cancelamento,
                                      const CertificadoServico& certificado) {
  EventoCompacto evento;
  evento.documento = documento == DocumentoCancelado::CTe ? DocumentoDoEvento::CTe : DocumentoDoEvento::MDFe;
  evento.tipo = TipoEventoCompacto::Cancelamento;
  evento.chave = cancelamento.chave;
  evento.autor = cancelamento.autor;
  evento.tpAmb = cancelamento.tpAmb;
  evento.dhEvento = cancelamento.dhEvento;
  evento.detalhe = {{"nProt", cancelamento.protocoloAutorizacao}, {"xJust", cancelamento.justificativa}};
  evento.protocolo = cancelamento.protocolo;
  return EventoCompactoRegistrado(evento, certificado);
}

}  // namespace korva::services
