// The transport-document service's 42 operations in declaration order: parameters in order and the answer envelope's class.
#include "integrations/multicte/contracts/servicos_documentos.h"

namespace korva::integrations::contratos {

const char* const kOperacoesICTe = R"(
BuscarAverbacaoCTes -> RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2: protocolo Protocolos2; tipoDocumentoRetorno enum:TipoDocumentoRetorno; inicio int; limite int
BuscarCTes -> RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2: protocolo Protocolos2; tipoDocumentoRetorno enum:TipoDocumentoRetorno; inicio int; limite int
BuscarCTesTk -> RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2: protocolo Protocolos2; tipoDocumentoRetorno enum:TipoDocumentoRetorno; token string; inicio int; limite int
BuscarCTesPorCarga -> RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2: protocoloIntegracaoCarga int; tipoDocumentoRetorno enum:TipoDocumentoRetorno; inicio int; limite int
BuscarCTesPorOcorrencia -> RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2: protocoloIntegracaoOcorrencia int; tipoDocumentoRetorno enum:TipoDocumentoRetorno; inicio int; limite int
BuscarCTesPorBoleto -> RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2: nossoNumeroBoleto string; numeroBanco string; tipoDocumentoRetorno enum:TipoDocumentoRetorno; inicio int; limite int
BuscarCTesPorPeriodo -> RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2: dataInicial string; dataFinal string; tipoDocumentoRetorno enum:TipoDocumentoRetorno; inicio int; limite int; codigoTipoOperacao string; situacao string
BuscarCTesPorPeriodoTk -> RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2: dataInicial string; dataFinal string; tipoDocumentoRetorno enum:TipoDocumentoRetorno; inicio int; limite int; codigoTipoOperacao string; situacao string; token string
BuscarCTesComplementaresAguardandoIntegracao -> RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2: tipoDocumentoRetorno enum:TipoDocumentoRetorno; codificarUTF8 string; inicio int; limite int
ConfirmarIntegracaoCTeComplementar -> RetornoOfboolean2: protocoloCTe int
GerarCCe -> RetornoOfboolean2: camposCCe CamposCCe2; protocoloCTe int
EnviarCCe -> RetornoOfboolean2: cce CCe2
ConfirmarRecebimentoCancelamentoCTeComplementar -> RetornoOfboolean2: protocoloCTe int
BuscarCTePorProtocolo -> RetornoOfCTepIzbOyUQ2: protocoloCTe int; tipoDocumentoRetorno enum:TipoDocumentoRetorno
InformarPrevisaoPagamentoCTe -> RetornoOfboolean2: protocoloCTe int; dataPrevisaoPagamento string; observacao string
ConfirmarPagamentoCTe -> RetornoOfboolean2: protocoloCTe int; dataPagamento string; observacao string
BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta -> RetornoOfPaginacaoOfint51p1vPsU2: inicio int; limite int
BuscarTitulosPorPeriodo -> RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2: inicio int; limite int; dataInicial string; dataFinal string
BuscarCTeCanceladoPorProtocolo -> RetornoOfCTepIzbOyUQ2: protocoloCTe int; statusCTe string
ConfirmarConsultaCTeCancelado -> RetornoOfboolean2: protocoloCTe int
BuscarOutrosDocsPorPeriodo -> RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2: dataInicial string; dataFinal string; tipoDocumentoRetorno enum:TipoDocumentoRetorno; inicio int; limite int
BuscarFaturaCTes -> RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2: protocolo Protocolos2; tipoDocumentoRetorno enum:TipoDocumentoRetorno; inicio int; limite int
QuitarTituloCTe -> RetornoOfboolean2: codigoTitulo int; dataPagamento string; observacao string; valorAcrescimo decimal; valorDesconto decimal
BuscarFaturasCTePorProtocolo -> RetornoOfFaturasCTepIzbOyUQ2: protocoloCTe int
BuscarNotaFiscal -> RetornoOfDocumentosCTepIzbOyUQ2: chaveNFe string
BuscarCTesFaturadosPendenteDeIntegracao -> RetornoOfPaginacaoOfint51p1vPsU2: inicio int; limite int
ConfirmarIntegracaoCTeFaturado -> RetornoOfboolean2: protocoloCTe int
VerificarSituacaoCTe -> RetornoOfArrayOfSituacaoCTepIzbOyUQ2: chavesCTe [string]
EnviarArquivoXMLCTe -> RetornoOfstring2: arquivo stream
AnularCTe -> RetornoOfboolean2: protocoloCTe int; dataEventoDesacordo string; valorCTeSustituicao decimal; cnpjTomador string; observacaoCTeAnulacao string; observacaoCTeSustituicao string
IntegrarDadosCTesAnteriores -> RetornoOfboolean2: protocolo Protocolos2; Ctes [CTe3/CTe]
IntegrarCTesAnteriores -> RetornoOfboolean2: protocolo Protocolos2; TokensXMLCtes [TokenCte2/TokenCte]
ReemitirCTesRejeitados -> RetornoOfboolean2: protocoloCarga int
RetornarIntegracaoPagamento -> RetornoOfboolean2: retornoIntegracaoPagamento RetornoIntegracaoPagamento2
BuscarCTePorChave -> RetornoOfCTe_S2VakUsz2: chaveCTe string
EnviarCTeAnterior -> RetornoOfboolean2: cte CTe3; numeroCarga string; numeroBooking string; numeroOS string
EnviarDadosAverbacao -> RetornoOfboolean2: dadosAverbacao DadosAverbacao2; numeroCarga string; numeroBooking string; numeroOS string
BuscarDadosAverbacao -> RetornoOfArrayOfDadosAverbacao_S2VakUsz2: chaveCTe string
SalvarDadosDoMercante -> RetornoOfboolean2: dadosDoMercante DadosDoMercante2
IntegrarDadosCTeAnteriores -> RetornoOfboolean2: dadosCtes DadosCTes2
RealizarAnulacaoGerencial -> RetornoOfboolean2: requestAnulacao RequestAnulacaoGerencial2
EnviarCTe -> RetornoOfboolean2: cte CTe3; protocoloCarga int
)";

}  // namespace korva::integrations::contratos
