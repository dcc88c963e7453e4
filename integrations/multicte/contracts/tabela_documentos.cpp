// The classes of the invoice, transport-document and cargo-manifest services that the Multi CTe
// screen sends or reads; the contracts they share with the load service are declared once there.
// Of the CT-e item only the members the screen reads are declared: the others travel as elements
// that are neither written nor read.
#include "integrations/multicte/contracts/tabelas.h"

namespace korva::integrations::contratos {

const char* const kTabelaDocumentos = R"(
class TokenNF2 TokenNF TokenNF Dominio.ObjetosDeValor.Embarcador.NFe: AverbacaoNF Averbacao2; TipoNotaFiscalIntegrada enum:TipoNotaFiscalIntegrada; Token string
enum TipoNotaFiscalIntegrada TipoNotaFiscalIntegrada Dominio.ObjetosDeValor.Embarcador.Enumeradores: Faturamento RemessaPallet
class CTe4 CTe CTe Dominio.ObjetosDeValor.WebService.CTe: Chave string; DataEmissao string; Numero int; PDF string; ProtocolosDePedidos [int/int]; Serie int; SituacaoCTeSefaz enum:SituacaoCTeSefaz; XML string
enum SituacaoCTeSefaz SituacaoCTeSefaz Dominio.ObjetosDeValor.Embarcador.Enumeradores: Autorizada Cancelada Denegada Rejeitada Pendente Enviada Inutilizada EmDigitacao EmCancelamento EmInutilizacao Anulado AguardandoAssinatura AguardandoAssinaturaCancelamento AguardandoAssinaturaInutilizacao AguardandoEmissaoEmail AguardandoNFSe ContingenciaFSDA AnuladoGerencialmente
enum TipoDocumentoRetorno TipoDocumentoRetorno Dominio.ObjetosDeValor.Embarcador.Enumeradores: Nenhum PDF XML Todos
class PaginacaoOfCTepIzbOyUQ2 PaginacaoOfCTepIzbOyUQ PaginacaoOfCTepIzbOyUQ ZOD.WebService: Itens [CTe4/CTe]; NumeroTotalDeRegistro int
class RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2 RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU ZOD.WebService: CodigoMensagem int; DataRetorno string; Mensagem string; Objeto PaginacaoOfCTepIzbOyUQ2; Status bool
class MDFe2 MDFe MDFe Dominio.ObjetosDeValor.WebService.MDFe: Chave string; ChavesDeCTe [string]; DataAutorizacao datetime; DataEmissao string; Numero int; PDF string; Protocolo int; ProtocoloAutorizacao string; ProtocolosDeCTe [int]; Serie int; StatusMDFe enum:StatusMDFe; TransportadoraEmitente Empresa3; UFDestino string; UFOrigem string; XML string; XMLAutorizacao string
enum StatusMDFe StatusMDFe Dominio.Enumeradores: Todos EmDigitacao Pendente Enviado Autorizado EmEncerramento Encerrado EmCancelamento Cancelado Rejeicao EmitidoContingencia AguardandoCompraValePedagio EventoInclusaoMotoristaEnviado
class PaginacaoOfMDFeUBGeyIFJ2 PaginacaoOfMDFeUBGeyIFJ PaginacaoOfMDFeUBGeyIFJ ZOD.WebService: Itens [MDFe2/MDFe]; NumeroTotalDeRegistro int
class RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2 RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU ZOD.WebService: CodigoMensagem int; DataRetorno string; Mensagem string; Objeto PaginacaoOfMDFeUBGeyIFJ2; Status bool
)";

}  // namespace korva::integrations::contratos
