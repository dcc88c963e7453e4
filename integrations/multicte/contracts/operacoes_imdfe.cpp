// The cargo-manifest service's 11 operations in declaration order: parameters in order and the answer envelope's class.
#include "integrations/multicte/contracts/servicos_documentos.h"

namespace korva::integrations::contratos {

const char* const kOperacoesIMDFe = R"(
BuscarMDFes -> RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2: protocoloIntegracaoCarga int; tipoDocumentoRetorno enum:TipoDocumentoRetorno; inicio int; limite int
BuscarMDFesPorCarga -> RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2: protocoloIntegracaoCarga int; tipoDocumentoRetorno enum:TipoDocumentoRetorno; inicio int; limite int
BuscarMDFesPorPeriodo -> RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2: dataInicial string; dataFinal string; tipoDocumentoRetorno enum:TipoDocumentoRetorno; inicio int; limite int
BuscarMDFePorProtocolo -> RetornoOfMDFeUBGeyIFJ2: protocoloMDFe int; tipoDocumentoRetorno enum:TipoDocumentoRetorno
SolicitarEncerramentoMDFePorChaveCTe -> RetornoOfboolean2: chaveCTe string
EnviarArquivoXMLMDFe -> RetornoOfstring2: arquivo stream
ConsultaStatusMDFePorChaveCTe -> RetornoOfStatusMDFeCgwIm_SdB2: chaveCTe string
SolicitarEmissaoMDFe -> RetornoOfProtocoloMDFeManualUBGeyIFJ2: mdfeManual MDFeManual2
BuscarMDFesPorMDFeManual -> RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2: protocoloIntegracaoMDFeManual int; tipoDocumentoRetorno enum:TipoDocumentoRetorno; inicio int; limite int
EnviarMDFeAquaviario -> RetornoOfboolean2: mdfeAquaviario MDFeAquaviario2
AtualizarSituacaoMDFeAquaviario -> RetornoOfboolean2: chaveMDFe string; statusMDFe enum:StatusMDFe; protocolo string; dataEvento datetime; mensagemRetornoSefaz string; motivo string
)";

}  // namespace korva::integrations::contratos
