// The invoice service's data contracts: its envelopes, pages, invoice and receipt records and enumerations.
#include "integrations/multicte/contracts/tabelas.h"

namespace korva::integrations::contratos {

// Describes the invoice service's types in one text, opened by a module row that names it NFe.
// Control data comes first: an answer row points through Objeto to a page, and the page points
// through Itens to its records. Records that other services already declare are brought in by the
// same rows rather than written out again, and those this system has no use for keep a row without
// members. The rows refer to one another by name only, so renaming a type means changing each row
// that mentions it.
const char* const kTabelaNFe = R"(
module NFe
# Envelopes and pages of the invoice service.
class PaginacaoOfCanhoto6G1AQy_Sx2 PaginacaoOfCanhoto6G1AQy_Sx PaginacaoOfCanhoto6G1AQy_Sx ZOD.WebService: Itens [Canhoto2/Canhoto]; NumeroTotalDeRegistro int
class PaginacaoOfCanhotoAvulso6G1AQy_Sx2 PaginacaoOfCanhotoAvulso6G1AQy_Sx PaginacaoOfCanhotoAvulso6G1AQy_Sx ZOD.WebService: Itens [CanhotoAvulso2/CanhotoAvulso]; NumeroTotalDeRegistro int
class PaginacaoOfDadosNotaFiscalgj5B5PAD2 PaginacaoOfDadosNotaFiscalgj5B5PAD PaginacaoOfDadosNotaFiscalgj5B5PAD ZOD.WebService: Itens [DadosNotaFiscal2/DadosNotaFiscal]; NumeroTotalDeRegistro int
class PaginacaoOfNotaFiscal6G1AQy_Sx2 PaginacaoOfNotaFiscal6G1AQy_Sx PaginacaoOfNotaFiscal6G1AQy_Sx ZOD.WebService: Itens [NotaFiscal4/NotaFiscal]; NumeroTotalDeRegistro int
class RetornoOfCanhotoNotaFiscal6G1AQy_Sx2 RetornoOfCanhotoNotaFiscal6G1AQy_Sx RetornoOfCanhotoNotaFiscal6G1AQy_Sx ZOD.WebService: CodigoMensagem int; DataRetorno string; Mensagem string; Objeto CanhotoNotaFiscal2; Status bool
class RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2 RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU ZOD.WebService: CodigoMensagem int; DataRetorno string; Mensagem string; Objeto PaginacaoOfCanhoto6G1AQy_Sx2; Status bool
class RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2 RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU ZOD.WebService: CodigoMensagem int; DataRetorno string; Mensagem string; Objeto PaginacaoOfCanhotoAvulso6G1AQy_Sx2; Status bool
class RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2 RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU ZOD.WebService: CodigoMensagem int; DataRetorno string; Mensagem string; Objeto PaginacaoOfDadosNotaFiscalgj5B5PAD2; Status bool
class RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2 RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU ZOD.WebService: CodigoMensagem int; DataRetorno string; Mensagem string; Objeto PaginacaoOfNotaFiscal6G1AQy_Sx2; Status bool
class RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2 RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU ZOD.WebService: CodigoMensagem int; DataRetorno string; Mensagem string; Objeto PaginacaoOfProtocolosVQbIXuKl2; Status bool
# The invoice service's own records: the handed-over note's token, invoice keys, invoice data and delivery receipts.
class CanhotoAvulso2 CanhotoAvulso CanhotoAvulso Dominio.ObjetosDeValor.Embarcador.NFe: DataEmissao string; Destinatario Pessoa2; Numero int; PDF string; SituacaoCanhoto enum:SituacaoCanhoto
class CanhotoNotaFiscal2 CanhotoNotaFiscal CanhotoNotaFiscal Dominio.ObjetosDeValor.Embarcador.NFe: Arquivo string; Extensao string
class NotaFiscalChave2 NotaFiscalChave NotaFiscalChave Dominio.ObjetosDeValor.Embarcador.NFe: ChaveNFe string; NumeroFatura string; Status enum:StatusNfe; TipoNotaFiscalIntegrada enum:TipoNotaFiscalIntegrada
class TokenNF2 TokenNF TokenNF Dominio.ObjetosDeValor.Embarcador.NFe: AverbacaoNF Averbacao2; TipoNotaFiscalIntegrada enum:TipoNotaFiscalIntegrada; Token string
class DadosNotaFiscal2 DadosNotaFiscal DadosNotaFiscal Dominio.ObjetosDeValor.WebService.NFe: Chave string; CodigoIntegracaoDestinatario string; CodigoIntegracaoEmitente string; Numero int; NumeroCarga string; Serie string
# The invoice service's records the load, cargo-manifest and transport-document services declare with the same wire types.
same Cargas: Localidade2 Averbacao2 DivisaoCapacidadeModeloVeicular2 ModeloVeicular2 Motorista2=Motorista6 TipoCargaEmbarcador2 TipoOperacao2 UnidadeDeMedida2 Filial2=Filial4 Veiculo2=Veiculo4 ICMS2 ISS2 Endereco2 Produto2=Produto3 ProdutoDivisaoCapacidade2 TipoEmbalagem2 Pessoa2 Empresa3 Protocolos4 PaginacaoOfProtocolosVQbIXuKl2 RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2 RetornoOfboolean2 RetornoOfint2 RetornoOfstring2
same MDFe: Empresa4=Empresa3 Anexo2 MotoristaContato2 Navio2 Porto2 Schedule2 TerminalPorto2 Viagem2 CentroResultado2 Equipamento2 Marca2 Modelo2 Proprietario2 SegmentoVeiculo2 TecnologiaRastreador2 TipoComunicacaoRastreador2 EnderecoDadosComplementares2 Pais2 Regiao2 Banco2 Certificado2 DadosBancarios2 GrupoPessoa2 ValePedagio2 MesoRegiao2
same CTe: Container2 TipoContainer2 Componente2 ComponenteAdicional2 FreteValor2
# Records of the invoice service that this system neither sends nor reads: their members are read past.
class CargaPedidoProduto2 CargaPedidoProduto CargaPedidoProduto Dominio.ObjetosDeValor.Embarcador.Carga: 
class CentroCusto2 CentroCusto CentroCusto Dominio.ObjetosDeValor.Embarcador.Carga: 
class PropostaComercial2 PropostaComercial PropostaComercial Dominio.ObjetosDeValor.Embarcador.Carga: 
class Transbordo2 Transbordo Transbordo Dominio.ObjetosDeValor.Embarcador.Carga: 
class PlanoDeConta2 PlanoDeConta PlanoDeConta Dominio.ObjetosDeValor.Embarcador.Financeiro: 
class Canhoto2 Canhoto Canhoto Dominio.ObjetosDeValor.Embarcador.NFe: 
class Lote2 Lote Lote Dominio.ObjetosDeValor.Embarcador.NFe: 
class NotaFiscalContabilizacao2 NotaFiscalContabilizacao NotaFiscalContabilizacao Dominio.ObjetosDeValor.Embarcador.NFe: 
class Volume2 Volume Volume Dominio.ObjetosDeValor.Embarcador.NFe: 
class NotaFiscal4 NotaFiscal2 NotaFiscal Dominio.ObjetosDeValor.Embarcador.NFe: 
class FinalidadeProduto2 FinalidadeProduto FinalidadeProduto Dominio.ObjetosDeValor.Embarcador.Pedido: 
class LinhaSeparacao2 LinhaSeparacao LinhaSeparacao Dominio.ObjetosDeValor.Embarcador.Pedido: 
class MarcaProduto2 MarcaProduto MarcaProduto Dominio.ObjetosDeValor.Embarcador.Pedido: 
class EnderecoProduto2 EnderecoProduto EnderecoProduto Dominio.ObjetosDeValor.Embarcador.Produtos: 
class Pedido2 Pedido Pedido Dominio.ObjetosDeValor.WebService.Carga: 
class NotaFiscal3 NotaFiscal NotaFiscal Dominio.ObjetosDeValor.WebService.Carga: 
class Filiais2 Filiais Filiais Dominio.ObjetosDeValor.WebService.Pedido: 
class Organizacao2 Organizacao Organizacao Dominio.ObjetosDeValor.WebService.Pedido: 
# Enumerations of the invoice service alone; the others are those of the other services.
enum TipoCanhoto TipoCanhoto Dominio.ObjetosDeValor.Embarcador.Enumeradores: Todos NFe Avulso CTeSubcontratacao CTe
enum ClassificacaoNFe ClassificacaoNFe Dominio.ObjetosDeValor.Embarcador.Enumeradores: Todos SemClassificacao Revenda NaoRevenda NFEletronicos GrandesVolumes MateriaPrima Retira VM
enum SituacaoDigitalizacaoCanhoto SituacaoDigitalizacaoCanhoto Dominio.ObjetosDeValor.Embarcador.Enumeradores: Todas PendenteDigitalizacao AgAprovocao Digitalizado DigitalizacaoRejeitada Cancelada
enum SituacaoCanhoto SituacaoCanhoto Dominio.ObjetosDeValor.Embarcador.Enumeradores: Todas Pendente Justificado RecebidoFisicamente Extraviado EntregueMotorista EnviadoCliente RecebidoCliente Cancelado
enum SituacaoFilial SituacaoFilial Dominio.ObjetosDeValor.Embarcador.Enumeradores: SemSitaucao RecibidoDeMRDR RequisitoDeCompra PrecoPadraoEstimado ProntoTodosUsuarios IntencaoDescontinuar EmDescontinuacao Descontinuado DesativadoCriadoComErro
enum ModalidadePagamentoFrete ModalidadePagamentoFrete Dominio.ObjetosDeValor.Embarcador.Enumeradores: Pago A_Pagar Outros NaoDefinido
enum TipoOperacaoNotaFiscal TipoOperacaoNotaFiscal Dominio.ObjetosDeValor.Embarcador.Enumeradores: Entrada Saida
enum UsoMaterial UsoMaterial Dominio.ObjetosDeValor.Embarcador.Enumeradores: Revenda ContinuacaoProcessamento Consumo Imobilizado
enum SituacaoNFeSefaz SituacaoNFeSefaz Dominio.ObjetosDeValor.Embarcador.Enumeradores: Autorizada Cancelada Denegada
enum TipoNotaFiscalIntegrada TipoNotaFiscalIntegrada Dominio.ObjetosDeValor.Embarcador.Enumeradores: Faturamento RemessaPallet
enum StatusNfe StatusNfe Dominio.ObjetosDeValor.Embarcador.Enumeradores: Autorizado Cancelado
)";

}  // namespace korva::integrations::contratos
