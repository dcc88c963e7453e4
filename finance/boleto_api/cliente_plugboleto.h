#pragma once
// The client of the boleto registration web service: registers the titles of a data set and
// keeps the integration id the service gives each one, fetches and stores the PDF of each
// registered boleto, and fetches one PDF of a whole batch to print or open.
#include <string>

#include "platform/data/dataset.h"
#include "platform/ui/edits.h"

namespace korva {

// False for the statuses in which the service cannot print a boleto ("FALHA", "SALVO",
// "REJEITADO", in any case); true for every other.
bool SituacaoPermiteImpressao(const std::string& situacao);

// Sends every title of `titulos` for registration, one request each, and stores the integration
// id and the account's remittance type on each title the service accepts. `observacao` yields
// OBSERVACAO_BOLETO for the current title when reopened. With a rich edit the refusals are
// appended in red and the registrations in green; without one the refusals are shown in message
// boxes. A service that does not answer ends the operation with a message naming it; an answer
// that is no JSON ends it with its own error.
void IncluirBoletosPlugBoleto(data::DataSet& titulos, data::DataSet& observacao, TRichEdit* richEdit);

// For each title of the data set with an integration id and a printable status: asks the service
// for its boleto, waits for it to render, downloads the PDF and stores it with the title
// ("E-DOC" only when the title has no stored boleto yet, "TITULOS_RECEBER" always, other
// origins never). Module "FINANCEIRO" or "GESTAO_VENDAS" decides the record's origin letter. A
// boleto in failure shows the reason and aborts silently; refusals and a service that does not
// answer reach the caller as messages naming the service.
void ImprimirBoletosRegistrados(data::DataSet& dataSet, const std::string& modulo, const std::string& origem,
                                const std::string& justificativa);

// Reopens the data set and fetches one PDF with the printable boletos of all its registered
// titles into `pasta` (a folder ending in a separator; the host program's folder when empty) as
// "QUORIVELPlugBoleto.pdf", replacing an earlier one, then prints it (modo "Print") or opens it
// (modo "Open"). HTTP 400, 401, 403 or 404 show a warning with the refusal and abort silently;
// other refusals end the operation quietly. No data set, or no registered title: nothing is
// requested; registered titles none of which can be printed are told why, and nothing opens.
void ImprimirLoteBoletosPlugBoleto(data::DataSet* dataSet, const std::string& modo, const std::string& pasta,
                                   TRichEdit* richEdit);

}  // namespace korva
