// The load service's 101 operations in declaration order: parameters in order and the answer
// envelope's class.
#include "integrations/multicte/contracts/icargas.h"

namespace korva::integrations::contratos {

const char* const kOperacoesICargas = R"(
GerarEncaixeRetira -> RetornoOfArrayOfProtocolosVQbIXuKl2: carregamentoIntegracao Carregamento4
AtualizarPLPeObejtoPostalCorreios -> RetornoOfboolean2: postagensCorreios [PostagemCorreios2/PostagemCorreios]
RecebimentoBooking -> RetornoOfboolean2: booking Booking2
SolicitarPreCalculoCarga -> RetornoOfboolean2: cargaIntegracaoPreCalculo CargaPreCalculoFrete2
InformarRotaCarga -> RetornoOfboolean2: rotaFrete CargaRotaFrete2
IntegrarValePedagioCarga -> RetornoOfboolean2: integracaoValePedagio ValePedagio2
InformarDadosTransporteCarga -> RetornoOfboolean2: dadosTransporte DadosTransporte2
InformarEmbarqueContainer -> RetornoOfboolean2: embarqueContainer EmbarqueContainer2
GerarCarregamento -> RetornoOfint2: carregamento Carregamento3
AjustarDatasPedido -> RetornoOfboolean2: ajusteDatasPedido AjusteDatasPedido2
CallbackIntegracaoBooking -> RetornoOfboolean2: retornoBooking RetornoBooking2
SalvarDocumentoTransporte -> RetornoOfint2: documentoTransporte DocumentoTransporte2
AdicionarCargaCompleta -> RetornoOfint2: cargaIntegracaoCompleta CargaIntegracaoCompleta2
EnviarCancelamentoCarga -> RetornoOfboolean2: envioCancelamentoCarga EnvioCancelamentoCarga2
EnviarCargaDocumentos -> RetornoOfboolean2: cargaDocumentos CargaDocumentos2
ConfirmarFrete -> RetornoOfboolean2: protocolo Protocolos4
InformarSeparacaoMercadoria -> RetornoOfboolean2: protocolo int; percentualSeparacao int; separacaoMercadoriaConfirmada bool
SalvarNavioViagemDirecao -> RetornoOfboolean2: viagem Viagem2
AlterarQuantidadeContainerBooking -> RetornoOfboolean2: novaQuantidade int; numeroBooking string
BuscarCargasPorTransportador -> RetornoOfArrayOfCargaVQbIXuKl2: 
BuscarCargasPorTransportadorV2 -> RetornoOfArrayOfCargaVQbIXuKl2: naoRetornarCargasComplementares bool
ConfirmarIntegracaoCargaTransportador -> RetornoOfstring2: protocolo int
EncerrarCarga -> RetornoOfboolean2: protocoloIntegracaoCarga int; ObservacaoEncerramento string
BuscaTiposDeOperacao -> RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2: inicio int; limite int
BuscarModelosVeiculares -> RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2: inicio int; limite int
BuscarTiposDeCargaEmbarcador -> RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2: inicio int; limite int
ConsultarCargaAtivaPorNumero -> RetornoOfProtocolosVQbIXuKl2: numeroCarga string
AtualizarPedido -> RetornoOfboolean2: dadosIntegracao CargaIntegracao2; protocoloCarga int; protocoloPedido int
AdicionarCarga -> RetornoOfProtocolosVQbIXuKl2: cargaIntegracao CargaIntegracao2
AdicionarAgrupamentoDeCargas -> RetornoOfint2: Agrupador Agrupador2
AgruparCargas -> RetornoOfint2: ProtocoloCargas [int/int]
AtualizarCarga -> RetornoOfboolean2: cargaIntegracao CargaIntegracao2; protocolo Protocolos4
AtualizarValorFrete -> RetornoOfboolean2: protocolo Protocolos4; valorFrete FreteValor2
AtualizarStatusPreCarga -> RetornoOfboolean2: protocolo Protocolos4; etapas [AtualizacaoStatusEtapa2/AtualizacaoStatusEtapa]
AtualizarRolagemCarga -> RetornoOfboolean2: cargaAtualizacaoRolagem CargaAtualizacaoRolagem2; protocolo Protocolos4
BuscarCarga -> RetornoOfArrayOfCargaIntegracaoVQbIXuKl2: protocolo Protocolos4
BuscarCargasAgrupadasAguardandoIntegracao -> RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2: 
ConfirmarIntegracaoCargasAgrupadas -> RetornoOfboolean2: ListaProtocoloCarga [int/int]
BuscarSituacaoCarga -> RetornoOfArrayOfCargaSituacaoVQbIXuKl2: protocolo Protocolos4
BuscarDocumentacao -> RetornoOfArrayOfDocumentacaooGuvdyq52: protocolo Protocolos3
BuscarDocumentacoesPendentesIntegracao -> RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2: inicio int; limite int
BuscarCargasPendentesIntegracao -> RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2: inicio int; limite int; codigoIntegracaoTipoOperacao string; codigoIntegracaoFilial string
BuscarCargasRedespachoPendenteIntegracao -> RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2: inicio int; limite int
AdicionarPedido -> RetornoOfProtocolosVQbIXuKl2: protocolo Protocolos4; cargaIntegracao CargaIntegracao2
TransferirPedidoEntreCargas -> RetornoOfboolean2: protocoloOriginal Protocolos4; protocoloFinal Protocolos4
RemoverPedido -> RetornoOfboolean2: protocolo Protocolos4
ConfirmarIntegracaoCarga -> RetornoOfboolean2: protocolo Protocolos4
FecharCarga -> RetornoOfboolean2: protocoloIntegracaoCarga int
AverbarCarga -> RetornoOfboolean2: protocoloIntegracaoCarga int; codigoBooking int; numeroBooking string; codigoOrdemServico int; numeroOrgemServico string; forma enum:FormaAverbacaoCTE; novoValorMercadoria decimal
BloquearCancelamentoCarga -> RetornoOfboolean2: protocoloIntegracaoCarga int; codigoBooking int; numeroBooking string; codigoOrdemServico int; numeroOrgemServico string
InformarSinitroAvariaCarga -> RetornoOfboolean2: protocoloIntegracaoCarga int; codigoBooking int; numeroBooking string; codigoOrdemServico int; numeroOrgemServico string; chaveCTe string
BuscarCargasAguardandoConfirmacaoCancelamento -> RetornoOfPaginacaoOfint51p1vPsU2: inicio int; limite int
ConfirmarRecebimentoCancelamentoCarga -> RetornoOfboolean2: protocoloIntegracaoCarga int
SolicitarCancelamentoDaCarga -> RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2: protocoloIntegracaoCarga int; motivoDoCancelamento string; usuarioERPSolicitouCancelamento string
SolicitarCancelamentoDosDocumentosDaCarga -> RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2: protocoloIntegracaoCarga int; motivoDoCancelamento string; usuarioERPSolicitouCancelamento string
SolicitarCancelamentoDoPedido -> RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2: protocoloIntegracaoPedido int; motivoDoCancelamento string
ConsultarDetalhesCancelamentoDaCarga -> RetornoOfCargaCancelamentoVQbIXuKl2: protocoloIntegracaoCarga int
ConsultarDetalhesCancelamentoDocumentosDaCarga -> RetornoOfCargaCancelamentoVQbIXuKl2: protocoloIntegracaoCarga int
ConsultarRateioFreteProdutos -> RetornoOfArrayOfRateioFreteProdutoknUzgH842: protocolo Protocolos4
BuscarCargaPorCodigosIntegracao -> RetornoOfArrayOfCargaIntegracaoVQbIXuKl2: codigosIntegracao CodigosIntegracao2
BuscarResumoCargaPorCodigosIntegracao -> RetornoOfCargapqvO6z3K2: codigosIntegracao CodigosIntegracao2
BuscarCarregamentoEmMontagemPendenteIntegracao -> RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2: inicio int; limite int
BuscarCarregamentosPendentesIntegracao -> RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2: inicio int; limite int
BuscarPreCarga -> RetornoOfCarregamentoPreCargaYCIsJlsP2: protocoloPreCarga int
ConfirmarIntegracaoCarregamento -> RetornoOfboolean2: protocolo int
ConfirmarIntegracaoCarregamentoEmMontagem -> RetornoOfboolean2: protocolo int
VincularCargas -> RetornoOfboolean2: protocolos [Protocolos4/Protocolos]
BloquearCargaFilaCarregamento -> RetornoOfboolean2: protocolo int
LiberarCargaFilaCarregamento -> RetornoOfboolean2: protocolo int
LiberarEmissaoSemNFe -> RetornoOfboolean2: protocoloIntegracaoCarga int
SolicitarEnvioEmailDocumentosDaCarga -> RetornoOfboolean2: protocoloIntegracaoCarga int; emails string
ConfirmarImpressaoCarga -> RetornoOfboolean2: protocolo int
ConfirmarIntegracaoCargaComCanhotosDigitalizados -> RetornoOfboolean2: protocolo int
AlterarNumeroCarga -> RetornoOfboolean2: protocoloCarga int; numeroCarga string
RemoverOutrosNumerosCarga -> RetornoOfboolean2: protocoloCarga int; numeroCarga string
ConsultarCargaPedido -> RetornoOfboolean2: protocoloPedido int
InformarInicioViagemCarga -> RetornoOfboolean2: protocoloCarga int; dataHora string
BuscarCargasCanceladasPorTransportador -> RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2: 
ConfirmarIntegracaoCancelamentoTransportador -> RetornoOfstring2: protocolo int
BuscarDiarioBordo -> RetornoOfstring2: protocoloCarga int
AlterarPedido -> RetornoOfboolean2: alteracaoPedido AlteracaoPedido2
AtualizarModeloVeicularCarga -> RetornoOfboolean2: modeloVeicular ModeloVeicular2; protocolo Protocolos4
BuscarReciboValePedagio -> RetornoOfstring2: protocoloCarga int
BuscarListaReciboValePedagio -> RetornoOfArrayOfstringuHEDJ7Dj2: protocoloCarga int
BuscarDocumentoCIOT -> RetornoOfstring2: protocoloCarga int
ConsultarAlteracoesPedidosFinalizadas -> RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2: inicio int; limite int
BuscarCargasComCanhotosDigitalizados -> RetornoOfPaginacaoOfint51p1vPsU2: inicio int; limite int
CriarFaixaTemperatura -> RetornoOfboolean2: codigoIntegracao string; descricao string; faixaInicial decimal; faixaFinal decimal
AtualizarFaixaTemperatura -> RetornoOfboolean2: codigoIntegracao string; descricao string; faixaInicial decimal; faixaFinal decimal
BuscarEDINotfisCargas -> RetornoOfArrayOfEDINotfisYCIsJlsP2: dataHoraInicio string
BuscarAgrupamentoCarga -> RetornoOfAgrupamentoCargaYCIsJlsP2: protocoloCarga int
ConfirmarConsultaAlteracoesPedidosFinalizadas -> RetornoOfboolean2: protocolosIntegracaoPedido [int/int]
BuscarCargaPedidoDestinado -> RetornoOfArrayOfCargaVQbIXuKl2: 
BuscarDetalhesValePedagio -> RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2: protocoloCarga int
ConfirmarIntegracaoCargaPedidoDestinado -> RetornoOfboolean2: protocolo int
DisponibilizarCargaPedidosDestinadoParaSeparacao -> RetornoOfboolean2: pedidos [Pedido7/Pedido]
BuscarCargaPorTransportador -> RetornoOfCargaVQbIXuKl2: protocoloCarga int
SalvarProduto -> RetornoOfboolean2: produto Produto3
IniciarViagem -> RetornoOfboolean2: chaveCTe string; dataInicioViagem string; nomeEmpurrador string
FinalizarViagem -> RetornoOfboolean2: chaveCTe string; dataFinalViagem string
AtualizarPrevisaoEntrega -> RetornoOfboolean2: chaveCTe string; dataPrevisaoEntrega string
)";

}  // namespace korva::integrations::contratos
