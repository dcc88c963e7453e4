// Answer envelopes and pages of the load service; the built-in payloads (boolean, int, string) are shared by the four services.
#include "integrations/multicte/contracts/tabelas.h"

namespace korva::integrations::contratos {

// Holds, as one text, a row for each answer of the load service. The RetornoOf rows share the same
// message code, date, message and status members and differ only in Objeto, which holds the
// payload: a record, a list, an enumeration or a built-in value. Records such as Protocolos4 and
// CargaSituacao2 are named here without a row of their own in this table.
// PaginacaoOfProtocolosVQbIXuKl2 is a bare page with no status; kTabelaNFe wraps it in an answer
// and also takes over the boolean, int and string answers.
const char* const kTabelaEnvelopes = R"(
class RetornoOfProtocolosVQbIXuKl2 RetornoOfProtocolosVQbIXuKl RetornoOfProtocolosVQbIXuKl ZOD.WebService: CodigoMensagem int; DataRetorno string; Mensagem string; Objeto Protocolos4; Status bool
class RetornoOfArrayOfCargaSituacaoVQbIXuKl2 RetornoOfArrayOfCargaSituacaoVQbIXuKl RetornoOfArrayOfCargaSituacaoVQbIXuKl ZOD.WebService: CodigoMensagem int; DataRetorno string; Mensagem string; Objeto [CargaSituacao2/CargaSituacao]; Status bool
class RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2 RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX ZOD.WebService: CodigoMensagem int; DataRetorno string; Mensagem string; Objeto enum:RetornoSolicitacaoCancelamento; Status bool
class RetornoOfCargaCancelamentoVQbIXuKl2 RetornoOfCargaCancelamentoVQbIXuKl RetornoOfCargaCancelamentoVQbIXuKl ZOD.WebService: CodigoMensagem int; DataRetorno string; Mensagem string; Objeto CargaCancelamento4; Status bool
class PaginacaoOfProtocolosVQbIXuKl2 PaginacaoOfProtocolosVQbIXuKl PaginacaoOfProtocolosVQbIXuKl ZOD.WebService: Itens [Protocolos4/Protocolos]; NumeroTotalDeRegistro int
class RetornoOfboolean2 RetornoOfboolean RetornoOfboolean ZOD.WebService: CodigoMensagem int; DataRetorno string; Mensagem string; Objeto bool; Status bool
class RetornoOfint2 RetornoOfint RetornoOfint ZOD.WebService: CodigoMensagem int; DataRetorno string; Mensagem string; Objeto int; Status bool
class RetornoOfstring2 RetornoOfstring RetornoOfstring ZOD.WebService: CodigoMensagem int; DataRetorno string; Mensagem string; Objeto string; Status bool
)";

}  // namespace korva::integrations::contratos
