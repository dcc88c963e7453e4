// The invoice service's 34 operations in declaration order: parameters in order and the answer envelope's class.
#include "integrations/multicte/contracts/servicos_documentos.h"

namespace korva::integrations::contratos {

const char* const kOperacoesINFe = R"(
BuscarNotasFiscaisVinculadas -> RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2: protocoloCarga int; protocoloPedido int; chaveCTe string; inicio int; limite int
EnviarStreamImagemCanhoto -> RetornoOfstring2: imagem stream
EnviarImagemCanhotoLeituraOCR -> RetornoOfboolean2: usuario int; tokenImagem string
EnviarImagemCanhoto -> RetornoOfboolean2: latitude string; longitude string; usuario int; canhoto int; tokenImagem string; dataEntregaNotaCliente datetime; chaveNFe string; numeroNota int; serieNota int; cnpjCpfEmissor string
BuscarCargasAguardandoNotasFiscais -> RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2: inicio int; limite int; codigoTipoOperacao string
ConfirmarRecebimentoCargaAguardandoNotasFiscais -> RetornoOfboolean2: protocolo Protocolos4
EnviarArquivoXMLNFe -> RetornoOfstring2: arquivo stream
IntegrarNotasFiscais -> RetornoOfboolean2: protocolo Protocolos4; TokensXMLNotasFiscais [TokenNF2/TokenNF]
IntegrarNotasFiscaisComAverbacaoeValePedagio -> RetornoOfboolean2: protocolo Protocolos4; TokensXMLNotasFiscais [TokenNF2/TokenNF]; Averbacao Averbacao2; ValePedagio ValePedagio2
IntegrarNotaFiscal -> RetornoOfint2: tokenXML TokenNF2
InformarCancelamentoNotaFiscal -> RetornoOfboolean2: protocoloNFe int
IntegrarNotaFiscalPorPedido -> RetornoOfboolean2: Pedido Pedido2; TokenXMLNotaFiscal TokenNF2
SolicitarNotasFiscais -> RetornoOfboolean2: protocoloCarga int
BuscarCanhotosAvulsos -> RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2: protocoloIntegracaoCarga int; inicio int; limite int
BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario -> RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2: inicio int; limite int
ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario -> RetornoOfboolean2: protocoloNFe int
ExcluirNotaFiscalPorChave -> RetornoOfboolean2: protocolo Protocolos4; chaveNFe string
ExcluirNotaFiscal -> RetornoOfboolean2: protocolo Protocolos4; protocoloNotaFiscal int
RemoverNotaFiscal -> RetornoOfboolean2: notaFiscal NotaFiscal3
InformarNotasFiscaisPorNumeroControle -> RetornoOfboolean2: notasFiscais [NotaFiscal4/NotaFiscal]; NumeroControle string
InformarDadosContabeisNotaFiscal -> RetornoOfboolean2: notasFiscais [NotaFiscal4/NotaFiscal]
IntegrarDadosNotasFiscais -> RetornoOfboolean2: protocolo Protocolos4; notasFiscais [NotaFiscal4/NotaFiscal]
EnviarStreamImagemOcorrencia -> RetornoOfstring2: imagem stream
EnviarDigitalizacaoCanhoto -> RetornoOfboolean2: canhotoIntegracao Canhoto2
EnviarImagemOcorrencia -> RetornoOfboolean2: usuario int; ocorrencia int; tokenImagem string
BuscarCanhotosNotasFiscaisDigitalizados -> RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2: inicio int; limite int
ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais -> RetornoOfboolean2: protocolo int
BuscarCanhoto -> RetornoOfCanhotoNotaFiscal6G1AQy_Sx2: protocolo int
BuscarCanhotoPorChaveNFe -> RetornoOfCanhotoNotaFiscal6G1AQy_Sx2: chaveNFe string
SolicitarCancelamentoDoPedido -> RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2: protocoloIntegracaoPedido int; motivoDoCancelamento string
EnvioNFeColeta -> RetornoOfboolean2: numeroOS string; numeroContainer string; taraContainer decimal; listaLacres [string]; listaChaves [string]
BuscarNotasPorNumeroCarga -> RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2: numerosCarga [string]; dataCriacaoCargaInicial string; dataCriacaoCargaFinal string; codigoIntegracaoFilial string; destinatario string; codigoTipoOperacao string
EnviarXMLNotaFiscal -> RetornoOfstring2: arquivo stream
VincularNotaFiscal -> RetornoOfboolean2: protocolo Protocolos4; listaNotasFiscaisChaves [NotaFiscalChave2/NotaFiscalChave]
)";

}  // namespace korva::integrations::contratos
