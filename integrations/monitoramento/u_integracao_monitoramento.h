#pragma once
// The route monitoring of load lists at Ravex over SOAP (sales parameters LAYOUT_INTEGRACAO "R"):
// a load list's trip built from the database and sent, a sent trip cancelled, text copies of the
// request and of the answer kept as SOAP envelopes, and the outcome written on the load list
// (STATUS_MONITORAMENTO "P" waiting, "A" accepted, "C" cancelled). Every call reads the company's
// settings first and acts only while its monitoring is on with this layout.
#include <string>

#include "integrations/monitoramento/ws_integracao_ravex.h"

namespace korva::integrations {

// The operations whose element names the envelope copies carry.
enum class TServico { ImportarViagem = 0, CancelarViagem = 1 };

// Sends the trip of load list `SequencialRomaneio`. IdRetorno is the answer's Id (-1 when no
// answer came); Mensagem the text for the user; with AtualizaRomaneio the outcome and both copies
// are written on the load list.
void EnviaViagemMonitoramento(std::string& XmlEnvio, std::string& XmlRetorno, int& IdRetorno,
                              std::string& Mensagem, bool AtualizaRomaneio, double SequencialRomaneio,
                              int CodigoEmpresa);
// Cancels the provider's trip IdViagem of the load list whose number `Identificador` holds.
void CancelaViagemMonitoramento(int IdViagem, const std::string& Identificador, const std::string& Cnpj,
                                std::string& Mensagem, bool AtualizaRomaneio, int& IdRetorno, std::string& XmlRetorno,
                                int CodigoEmpresa);

// The trip of a load list read from the database: its deliveries, their invoices and lines.
void MontaViagem(ravex::Viagem& viagem, double SequencialRomaneio);

// A request copy (the trip, with login and password masked) or an answer copy as the text of a
// SOAP envelope whose operation element carries `ns`.
std::string MontaEnvelopeXML(const ravex::Viagem& viagem, const std::string& ns, TServico servico);
std::string MontaEnvelopeXML(const ravex::Retorno& retorno, const std::string& ns, TServico servico);

void AtualizaRomaneioEnvio(const std::string& XmlEnvio, const std::string& XmlRetorno, int Id,
                           double SequencialRomaneio);
void AtualizaRomaneioCancelamento(int Id, double SequencialRomaneio);

}  // namespace korva::integrations
