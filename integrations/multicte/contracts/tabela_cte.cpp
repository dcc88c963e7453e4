// The transport-document service's data contracts: its envelopes, pages, CT-e records, modals and enumerations.
#include "integrations/multicte/contracts/tabelas.h"

namespace korva::integrations::contratos {

const char* const kTabelaCTe = R"(
module CTe
# Envelopes and pages of the transport-document service; the scalar answers are the load service's.
same Cargas: RetornoOfboolean2 RetornoOfstring2
class RetornoOfPaginacaoOfint51p1vPsU2 RetornoOfPaginacaoOfint51p1vPsU RetornoOfPaginacaoOfint51p1vPsU ZOD.WebService: CodigoMensagem int; DataRetorno string; Mensagem string; Objeto PaginacaoOfint2; Status bool
class PaginacaoOfint2 PaginacaoOfint PaginacaoOfint ZOD.WebService: Itens [int]; NumeroTotalDeRegistro int
class RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2 RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU ZOD.WebService: CodigoMensagem int; DataRetorno string; Mensagem string; Objeto PaginacaoOfCTepIzbOyUQ2; Status bool
class RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2 RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU ZOD.WebService: CodigoMensagem int; DataRetorno string; Mensagem string; Objeto PaginacaoOfCTeComplementarpIzbOyUQ2; Status bool
class RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2 RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU ZOD.WebService: CodigoMensagem int; DataRetorno string; Mensagem string; Objeto PaginacaoOfCTeAverbacaopIzbOyUQ2; Status bool
class RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2 RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU ZOD.WebService: CodigoMensagem int; DataRetorno string; Mensagem string; Objeto PaginacaoOfCTeFaturapIzbOyUQ2; Status bool
class RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2 RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU ZOD.WebService: CodigoMensagem int; DataRetorno string; Mensagem string; Objeto PaginacaoOfTitulopIzbOyUQ2; Status bool
class RetornoOfCTepIzbOyUQ2 RetornoOfCTepIzbOyUQ RetornoOfCTepIzbOyUQ ZOD.WebService: CodigoMensagem int; DataRetorno string; Mensagem string; Objeto CTe4; Status bool
class RetornoOfCTe_S2VakUsz2 RetornoOfCTe_S2VakUsz RetornoOfCTe_S2VakUsz ZOD.WebService: CodigoMensagem int; DataRetorno string; Mensagem string; Objeto CTe3; Status bool
class RetornoOfDocumentosCTepIzbOyUQ2 RetornoOfDocumentosCTepIzbOyUQ RetornoOfDocumentosCTepIzbOyUQ ZOD.WebService: CodigoMensagem int; DataRetorno string; Mensagem string; Objeto DocumentosCTe2; Status bool
class RetornoOfFaturasCTepIzbOyUQ2 RetornoOfFaturasCTepIzbOyUQ RetornoOfFaturasCTepIzbOyUQ ZOD.WebService: CodigoMensagem int; DataRetorno string; Mensagem string; Objeto FaturasCTe2; Status bool
class RetornoOfArrayOfSituacaoCTepIzbOyUQ2 RetornoOfArrayOfSituacaoCTepIzbOyUQ RetornoOfArrayOfSituacaoCTepIzbOyUQ ZOD.WebService: CodigoMensagem int; DataRetorno string; Mensagem string; Objeto [SituacaoCTe2/SituacaoCTe]; Status bool
class RetornoOfArrayOfDadosAverbacao_S2VakUsz2 RetornoOfArrayOfDadosAverbacao_S2VakUsz RetornoOfArrayOfDadosAverbacao_S2VakUsz ZOD.WebService: CodigoMensagem int; DataRetorno string; Mensagem string; Objeto [DadosAverbacao2/DadosAverbacao]; Status bool
class PaginacaoOfCTepIzbOyUQ2 PaginacaoOfCTepIzbOyUQ PaginacaoOfCTepIzbOyUQ ZOD.WebService: Itens [CTe4/CTe]; NumeroTotalDeRegistro int
class PaginacaoOfCTeComplementarpIzbOyUQ2 PaginacaoOfCTeComplementarpIzbOyUQ PaginacaoOfCTeComplementarpIzbOyUQ ZOD.WebService: Itens [CTeComplementar3/CTeComplementar]; NumeroTotalDeRegistro int
class PaginacaoOfCTeAverbacaopIzbOyUQ2 PaginacaoOfCTeAverbacaopIzbOyUQ PaginacaoOfCTeAverbacaopIzbOyUQ ZOD.WebService: Itens [CTeAverbacao2/CTeAverbacao]; NumeroTotalDeRegistro int
class PaginacaoOfCTeFaturapIzbOyUQ2 PaginacaoOfCTeFaturapIzbOyUQ PaginacaoOfCTeFaturapIzbOyUQ ZOD.WebService: Itens [CTeFatura2/CTeFatura]; NumeroTotalDeRegistro int
class PaginacaoOfTitulopIzbOyUQ2 PaginacaoOfTitulopIzbOyUQ PaginacaoOfTitulopIzbOyUQ ZOD.WebService: Itens [Titulo2/Titulo]; NumeroTotalDeRegistro int
# CT-e records, modals, freight values, taxes, accounting data and the road modal with its vehicles.
class CTe3 CTe CTe Dominio.ObjetosDeValor.Embarcador.CTe: CFOP int; CTeAnulacao CTeAnulacao2; CTeComplementar CTeComplementar4; CTeSubstituicao CTeSubstituicao2; Chave string; ChaveCTEReferenciado string; ChaveCTeComplementado string; Codigo int; CodigoDuplicado int; Containers [ModalAquaviarioContainer2/ModalAquaviarioContainer]; DataCancelamento datetime; DataEmissao datetime; Destinatario Pessoa2; DetalhesRetira string; DocumentosAnteriores [DocumentoAnterior2/DocumentoAnterior]; DocumentosAnterioresDePapel [DocumentoAnteriorPapel2/DocumentoAnteriorPapel]; Duplicata Duplicata2; Emitente Empresa2; Expedidor Pessoa2; IndicadorGlobalizado enum:OpcaoSimNao; IndicadorIETomador enum:IndicadorIE; InformacaoAdicionalContribuinte string; InformacaoAdicionalFisco string; InformacaoCarga InformacaoCarga2; InformacaoModal InformacaoModal2; LocalidadeFimPrestacao Localidade2; LocalidadeInicioPrestacao Localidade2; MensagemRetornoSefaz string; ModalAereo ModalAereo2; ModalAquaviario ModalAquaviario2; ModalDutoviario ModalDutoviario2; ModalFerroviario ModalFerroviario2; ModalMultimodal ModalMultimodal2; ModalRodoviario ModalRodoviario2; NFEs [NFe2/NFe]; NaturezaOP string; NotasFiscais [NotaFiscal2/NotaFiscal]; Numero int; NumeroPedido string; NumeroRomaneio string; NumeroViagem string; ObservacoesContribuinte [Observacao3/Observacao]; ObservacoesFisco [Observacao3/Observacao]; ObservacoesGeral Observacao3; OutrosDocumentos [OutroDocumento2/OutroDocumento]; PesoTotal decimal; ProdutosPerigosos [ProdutoPerigoso2/ProdutoPerigoso]; Protocolo string; ProtocoloCancelamentoInutilizacao string; QuantidadesCarga [QuantidadeCarga2/QuantidadeCarga]; Recebedor Pessoa2; Remetente Pessoa2; Retira bool; Seguros [Seguro2/Seguro]; Serie string; SituacaoCTeSefaz enum:SituacaoCTeSefaz; TipoAmbiente enum:TipoAmbiente; TipoCTE enum:TipoCTE; TipoImpressao enum:TipoImpressao; TipoModal enum:TipoModal; TipoPagamento enum:TipoPagamento; TipoServico enum:TipoServico; TipoTomador enum:TipoTomador; Tomador Pessoa2; ValorFrete FreteValor2; Versao string; Xml string
class CTe4 CTe2 CTe Dominio.ObjetosDeValor.WebService.CTe: Afretamento bool; AliquotaCofins decimal; AliquotaISS decimal; AliquotaIcmsDestinatario decimal; AliquotaIcmsPobreza decimal; AliquotaIcmsRemetente decimal; AliquotaPis decimal; CFOP int; CTeFaturadoExclusivamente bool; CentroResultado CentroResultado3; CentroResultadoDestinatario CentroResultado3; CentroResultadoEscrituracao CentroResultado3; Chave string; ChaveCTeVinculado string; Containeres [Container2/Container]; ContasContabeis [ContaContabil2/ContaContabil]; DataAnulacao string; DataAutorizacao string; DataCancelamento string; DataColeta string; DataETA string; DataEmbarque string; DataEmissao string; DataEmissaoBoleto string; DataEmissaoFatura string; DataEmissaoMDFeVinculado string; DataEntrega string; DataPreviaVencimento string; DataPrevisaoEntrega string; Destinatario Pessoa2; DocumentoGlobalizado bool; Documentos [DocumentosCTe2/DocumentosCTe]; DocumentosAnterior [CTeAnterior2/CTeAnterior]; Expedidor Pessoa2; FlagDebitoIcms bool; FlagDebitoPisCofins bool; FlagIsendoContribuicoes bool; FlagIsentoIcms bool; FlagIsentoPisCofins bool; InticativoRetencaoIss bool; ItemServico string; LocalidadeFimPrestacao Localidade2; LocalidadeInicioPrestacao Localidade2; Lotacao bool; MensagemRetornoSefaz string; Modelo string; MotivoCancelamento string; Motoristas [Motorista4/Motorista]; MunicipioColeta string; MunicipioEntrega string; MunicipioRemetente string; NaturezaOperacao string; NaturezaServico string; Numero int; NumeroBoleto string; NumeroCEFEEDER string; NumeroCEMercante string; NumeroCTeAnulacao string; NumeroCTeComplementar string; NumeroCTeDuplicado string; NumeroCTeOriginal string; NumeroCTeSubstituto string; NumeroCarga string; NumeroControle string; NumeroControleCTeAnulacao string; NumeroControleCTeComplementar string; NumeroControleCTeDuplicado string; NumeroControleCTeOriginal string; NumeroControleCTeSubstituto string; NumeroMDFeVinculado string; NumeroManifesto string; NumeroManifestoFEEDER string; NumeroManifestoTransbordo string; NumeroNFSePrefeitura string; NumeroProtocoloANTAQ string; NumeroTitulo int; ObservacoesContribuinte [Observacao4/Observacao]; OcorreuSinistroAvaria bool; PDF string; PDFBoleto string; PercentualIcmsDestinatario decimal; PercentualIcmsRemetente decimal; Peso decimal; PesoCubado decimal; PesoFaturado decimal; PossuiCTeComplementar bool; PrazoPgtoCliente string; PrazoPgtoSacado string; ProdutoPredominante string; Protocolo int; ProtocoloAutorizacao string; ProtocoloCancelamentoInutilizacao string; ProtocoloCarga int; ProtocolosDePedidos [int]; Recebedor Pessoa2; Remetente Pessoa2; SFCSacado string; Serie int; SituacaoCTeSefaz enum:SituacaoCTeSefaz; StatusMDFeVinculado enum:StatusMDFe; TipoCTE enum:TipoCTE; TipoDocumentoFiscal string; TipoIcms string; TipoModal enum:TipoModal; TipoOperacao TipoOperacao2; TipoServico enum:TipoServico; TipoTomador enum:TipoTomador; Tomador Pessoa2; TransportadoraEmitente Empresa2; ValorBaseIcms decimal; ValorBaseIcmsDestinatario decimal; ValorBaseIcmsPobreza decimal; ValorBaseIcmsRemetente decimal; ValorFrete FreteValor2; ValorIcmsDestinatario decimal; ValorIcmsPobreza decimal; ValorIcmsReduzido decimal; ValorIcmsRemetente decimal; ValorIss decimal; ValorReducao decimal; ValorTaxaFeeder decimal; ValorTotalMercadoria decimal; Veiculo Veiculo2; VersaoCTE string; XML string; XMLAutorizacao string; XMLCancelamento string
class ModalAquaviario2 ModalAquaviario ModalAquaviario Dominio.ObjetosDeValor.Embarcador.CTe: Balsas [ModalAquaviarioBalsa2/ModalAquaviarioBalsa]; Direcao string; Navio int; NumeroViagem string; ValorAdicionalAfrmm decimal; ValorPrestacaoAfrmm decimal
class ModalAquaviarioBalsa2 ModalAquaviarioBalsa ModalAquaviarioBalsa Dominio.ObjetosDeValor.Embarcador.CTe: Balsa string
class ModalAquaviarioContainer2 ModalAquaviarioContainer ModalAquaviarioContainer Dominio.ObjetosDeValor.Embarcador.CTe: Container int; Documentos [ModalAquaviarioContainerDocumento2/ModalAquaviarioContainerDocumento]; Lacre1 string; Lacre2 string; Lacre3 string; NumeroContainer string
class ModalFerroviario2 ModalFerroviario ModalFerroviario Dominio.ObjetosDeValor.Embarcador.CTe: ChaveCTeFerroviaOrigem string; FerroviaEmitente enum:FerroviaResponsavel; Ferrovias [ModalFerroviarioFerrovia2/ModalFerroviarioFerrovia]; NumeroFluxoFerroviario string; ResponsavelFaturamento enum:FerroviaResponsavel; TipoTrafego enum:TipoTrafego; ValorFrete decimal
class ModalFerroviarioFerrovia2 ModalFerroviarioFerrovia ModalFerroviarioFerrovia Dominio.ObjetosDeValor.Embarcador.CTe: Ferrovia double
class ModalMultimodal2 ModalMultimodal ModalMultimodal Dominio.ObjetosDeValor.Embarcador.CTe: Containers [ModalMultimodalContainer2/ModalMultimodalContainer]; IndicadorNegociavel enum:OpcaoSimNao; NumeroCOTM string
class ModalMultimodalContainer2 ModalMultimodalContainer ModalMultimodalContainer Dominio.ObjetosDeValor.Embarcador.CTe: Container int; Documentos [ModalMultimodalContainerDocumento2/ModalMultimodalContainerDocumento]; Lacre1 string; Lacre2 string; Lacre3 string
class ModalAereoManuseio2 ModalAereoManuseio ModalAereoManuseio Dominio.ObjetosDeValor.Embarcador.CTe: InformacaoManuseio enum:InformacaoManuseio
class FreteValor2 FreteValor FreteValor Dominio.ObjetosDeValor.Embarcador.Frete: ComponentesAdicionais [ComponenteAdicional2/ComponenteAdicional]; FreteFilialEmissora decimal; FreteProprio decimal; ICMS ICMS2; ISS ISS2; ValorAReceberSemImpostoIncluso decimal; ValorPrestacaoServico decimal; ValorTotalAReceber decimal
class ComponenteAdicional2 ComponenteAdicional ComponenteAdicional Dominio.ObjetosDeValor.Embarcador.Frete: Componente Componente2; DescontarValorTotalAReceber bool; IncluirBaseCalculoICMS bool; ValorComponente decimal
class Componente2 Componente Componente Dominio.ObjetosDeValor.Embarcador.Frete: CodigoIntegracao string; Descricao string; TipoComponenteFrete enum:TipoComponenteFrete
class ICMS2 ICMS ICMS Dominio.ObjetosDeValor.Embarcador.ICMS: Aliquota decimal; CST string; ExibirNaDacte bool; IncluirICMSBC bool; ObservacaoCTe string; PercentualInclusaoBC decimal; PercentualReducaoBC decimal; SimplesNacional bool; ValorBaseCalculoICMS decimal; ValorCreditoPresumido decimal; ValorICMS decimal; ValorTotalTributos decimal
class ISS2 ISS ISS Dominio.ObjetosDeValor.Embarcador.ISS: Aliquota decimal; IncluirISSBaseCalculo bool; PercentualRetencao decimal; ValorBaseCalculoISS decimal; ValorISS decimal; ValorRetencaoISS decimal
class CentroResultado3 CentroResultado CentroResultado Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil: CodigoIntegracao string; Valor decimal
class ContaContabil2 ContaContabil ContaContabil Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil: CodigoIntegracao string
class Observacao4 Observacao2 Observacao Dominio.ObjetosDeValor.CTe: Descricao string; Identificador string
class Protocolos2 Protocolos Protocolos Dominio.ObjetosDeValor.WebService.Carga: Destinatario Pessoa2; ParametroIdentificacaoCliente string; RastreamentoPedido string; Remetente Pessoa2; protocoloIntegracaoCarga int; protocoloIntegracaoPedido int
class ModalRodoviario2 ModalRodoviario ModalRodoviario Dominio.ObjetosDeValor.Embarcador.CTe: CIOT string; DataEntrega string; Lotacao bool; Motoristas [Motorista3/Motorista]; RNTRC string; Veiculos [Veiculo2/Veiculo]
# Records whose members this system neither sends nor reads: declared with the members it names, the others read past.
class ApoliceSeguro2 ApoliceSeguro ApoliceSeguro Dominio.ObjetosDeValor.Embarcador.CTe: GrupoPessoa GrupoPessoa2
class CampoCCe2 CampoCCe CampoCCe Dominio.ObjetosDeValor.WebService.CTe: 
class CamposCCe2 CamposCCe CamposCCe Dominio.ObjetosDeValor.WebService.CTe: CampoCCe [CampoCCe2/CampoCCe]
class CCe2 CCe CCe Dominio.ObjetosDeValor.WebService.CTe: CampoCCe [CampoCCe2/CampoCCe]
class Container2 Container Container Dominio.ObjetosDeValor.Embarcador.Carga: 
class CTeAnterior2 CTeAnterior CTeAnterior Dominio.ObjetosDeValor.WebService.CTe: Notas [CTeAnteriorNota2/CTeAnteriorNota]
class CTeAnteriorNota2 CTeAnteriorNota CTeAnteriorNota Dominio.ObjetosDeValor.WebService.CTe: 
class CTeAnulacao2 CTeAnulacao CTeAnulacao Dominio.ObjetosDeValor.Embarcador.CTe: 
class CTeAverbacao2 CTeAverbacao CTeAverbacao Dominio.ObjetosDeValor.WebService.CTe: 
class CTeComplementar3 CTeComplementar CTeComplementar Dominio.ObjetosDeValor.WebService.CTe: CTe CTe4
class CTeComplementar4 CTeComplementar2 CTeComplementar Dominio.ObjetosDeValor.Embarcador.CTe: 
class CTeFatura2 CTeFatura CTeFatura Dominio.ObjetosDeValor.WebService.CTe: 
class CTeSubstituicao2 CTeSubstituicao CTeSubstituicao Dominio.ObjetosDeValor.Embarcador.CTe: 
class DadosAverbacao2 DadosAverbacao DadosAverbacao Dominio.ObjetosDeValor.Embarcador.CTe: CTe CTe3
class DadosCTes2 DadosCTes DadosCTes Dominio.ObjetosDeValor.WebService.CTe: ListaCte [CTe3/CTe]
class DadosDoMercante2 DadosDoMercante DadosDoMercante Dominio.ObjetosDeValor.WebService.CTe: 
class DocumentoAnterior2 DocumentoAnterior DocumentoAnterior Dominio.ObjetosDeValor.Embarcador.CTe: 
class DocumentoAnteriorPapel2 DocumentoAnteriorPapel DocumentoAnteriorPapel Dominio.ObjetosDeValor.Embarcador.CTe: 
class DocumentosCTe2 DocumentosCTe DocumentosCTe Dominio.ObjetosDeValor.WebService.CTe: 
class Duplicata2 Duplicata Duplicata Dominio.ObjetosDeValor.Embarcador.CTe: 
class Faturas2 Faturas Faturas Dominio.ObjetosDeValor.WebService.CTe: 
class FaturasCTe2 FaturasCTe FaturasCTe Dominio.ObjetosDeValor.WebService.CTe: Faturas [Faturas2/Faturas]
class InformacaoCarga2 InformacaoCarga InformacaoCarga Dominio.ObjetosDeValor.Embarcador.CTe: 
class InformacaoModal2 InformacaoModal InformacaoModal Dominio.ObjetosDeValor.Embarcador.CTe: 
class ModalAereo2 ModalAereo ModalAereo Dominio.ObjetosDeValor.Embarcador.CTe: Manuseios [ModalAereoManuseio2]
class ModalAquaviarioContainerDocumento2 ModalAquaviarioContainerDocumento ModalAquaviarioContainerDocumento Dominio.ObjetosDeValor.Embarcador.CTe: 
class ModalDutoviario2 ModalDutoviario ModalDutoviario Dominio.ObjetosDeValor.Embarcador.CTe: 
class ModalMultimodalContainerDocumento2 ModalMultimodalContainerDocumento ModalMultimodalContainerDocumento Dominio.ObjetosDeValor.Embarcador.CTe: 
class Motorista3 Motorista Motorista Dominio.ObjetosDeValor: 
class NFe2 NFe NFe Dominio.ObjetosDeValor.Embarcador.CTe: 
class NotaFiscal2 NotaFiscal NotaFiscal Dominio.ObjetosDeValor.Embarcador.CTe: 
class Observacao3 Observacao Observacao Dominio.ObjetosDeValor.Embarcador.CTe: 
class Ocorrencia2 Ocorrencia Ocorrencia Dominio.ObjetosDeValor.WebService.Ocorrencia: Pedidos [Pedido2/Pedido]
class OutroDocumento2 OutroDocumento OutroDocumento Dominio.ObjetosDeValor.Embarcador.CTe: 
class Pedido2 Pedido Pedido Dominio.ObjetosDeValor.WebService.Ocorrencia: 
class ProdutoPerigoso2 ProdutoPerigoso ProdutoPerigoso Dominio.ObjetosDeValor.Embarcador.CTe: 
class QuantidadeCarga2 QuantidadeCarga QuantidadeCarga Dominio.ObjetosDeValor.Embarcador.CTe: 
class RequestAnulacaoGerencial2 RequestAnulacaoGerencial RequestAnulacaoGerencial Dominio.ObjetosDeValor.WebService.CTe: 
class RetornoIntegracaoPagamento2 RetornoIntegracaoPagamento RetornoIntegracaoPagamento Dominio.ObjetosDeValor.Embarcador.Escrituracao: 
class Seguradora2 Seguradora Seguradora Dominio.ObjetosDeValor.Embarcador.CTe: 
class Seguro2 Seguro Seguro Dominio.ObjetosDeValor.Embarcador.CTe: 
class SituacaoCTe2 SituacaoCTe SituacaoCTe Dominio.ObjetosDeValor.WebService.CTe: 
class TipoContainer2 TipoContainer TipoContainer Dominio.ObjetosDeValor.Embarcador.Carga: 
class Titulo2 Titulo Titulo Dominio.ObjetosDeValor.WebService.CTe: CTe CTe4
class TokenCte2 TokenCte TokenCte Dominio.ObjetosDeValor.Embarcador.CTe: 
class UnidadeMedida3 UnidadeMedida UnidadeMedida Dominio.ObjetosDeValor.Embarcador.CTe: 
# Records that are the cargo-manifest service's wire types under this service's names.
same MDFe: Anexo2 DadosBancarios2 DivisaoCapacidadeModeloVeicular2 Empresa2=Empresa4 Endereco2 EnderecoDadosComplementares2 Localidade2 MesoRegiao2 ModeloVeicular2 Motorista4=Motorista2 MotoristaContato2 Navio2 Pais2 Pessoa2 Porto2 Regiao2 Schedule2 TerminalPorto2 TipoOperacao2 UnidadeDeMedida2 Viagem2 Veiculo2 Equipamento2 Modelo2 Marca2 Proprietario2 TecnologiaRastreador2 TipoComunicacaoRastreador2 SegmentoVeiculo2 CentroResultado4=CentroResultado2 GrupoPessoa2 Banco2 Certificado2
# Enumerations of the transport-document service alone; the others are the cargo-manifest service's.
enum FerroviaResponsavel FerroviaResponsavel Dominio.ObjetosDeValor.Embarcador.Enumeradores: FerroviaOrigem FerroviaDestino
enum FormaAverbacaoCTE FormaAverbacaoCTE Dominio.Enumeradores: Definitiva Provisoria
enum InformacaoManuseio InformacaoManuseio Dominio.ObjetosDeValor.Embarcador.Enumeradores: Im01 Im02 Im03 Im04 Im05 Im06 Im07 Im08 Im09 Im10 Im11 Im12 Im13 Im14 Im15 Im99
enum IntegradoraAverbacao IntegradoraAverbacao Dominio.Enumeradores: NaoDefinido ATM Quorum PortoSeguro ELT Senig
enum ModeloNotaFiscal ModeloNotaFiscal Dominio.ObjetosDeValor.Embarcador.Enumeradores: NFModelo01Avulsa Produtor
enum OpcaoSimNao OpcaoSimNao Dominio.Enumeradores: Nao Sim Todos
enum ResponsavelSeguro ResponsavelSeguro Dominio.ObjetosDeValor.Embarcador.Enumeradores: Transportador Embarcador
enum SeguradoraAverbacao SeguradoraAverbacao Dominio.ObjetosDeValor.Embarcador.Enumeradores: NaoDefinido ATM Bradesco PortoSeguro ELT Senig
enum SituacaoAverbacaoFechamento SituacaoAverbacaoFechamento Dominio.ObjetosDeValor.Embarcador.Enumeradores: Todas EmAberto EmFechamento Finalizada
enum SituacaoCTeSefaz SituacaoCTeSefaz Dominio.ObjetosDeValor.Embarcador.Enumeradores: Autorizada Cancelada Denegada Rejeitada Pendente Enviada Inutilizada EmDigitacao EmCancelamento EmInutilizacao Anulado AguardandoAssinatura AguardandoAssinaturaCancelamento AguardandoAssinaturaInutilizacao AguardandoEmissaoEmail AguardandoNFSe ContingenciaFSDA AnuladoGerencialmente
enum SituacaoDocumento SituacaoDocumento Dominio.ObjetosDeValor.Embarcador.Enumeradores: NaoLocalizado Aprovado Rejeitado Inconsistente
enum SituacaoFatura SituacaoFatura Dominio.ObjetosDeValor.Embarcador.Enumeradores: EmAntamento Fechado Cancelado Liquidado EmFechamento EmCancelamento SemRegraAprovacao AguardandoAprovacao AprovacaoRejeitada
enum StatusAverbacaoCTe StatusAverbacaoCTe Dominio.Enumeradores: Pendente Sucesso Cancelado Enviado AgEmissao AgCancelamento Rejeicao Todos
enum StatusCCe StatusCCe Dominio.Enumeradores: EmDigitacao Pendente Enviado Autorizado Rejeicao
enum StatusTitulo StatusTitulo Dominio.ObjetosDeValor.Embarcador.Enumeradores: Todos EmAberto Atrazada Quitada Cancelado EmNegociacao Bloqueado
enum TipoAmbiente TipoAmbiente Dominio.Enumeradores: Nenhum Producao Homologacao
enum TipoAverbacaoCTe TipoAverbacaoCTe Dominio.Enumeradores: Autorizacao Cancelamento
enum TipoCTE TipoCTE Dominio.Enumeradores: Todos Normal Complemento Anulacao Substituto
enum TipoCampoCCe TipoCampoCCe Dominio.Enumeradores: Texto Inteiro Decimal Selecao Data
enum TipoComponenteFrete TipoComponenteFrete Dominio.ObjetosDeValor.Embarcador.Enumeradores: TODOS ICMS PEDAGIO DESCARGA FRETE ADVALOREM ISS OUTROS ValorKM ValorKMExcedente CLIENTE PISCONFIS INCONSISTENTE
enum TipoDocumentoAnulacao TipoDocumentoAnulacao Dominio.Enumeradores: NFe CTe CTouNF
enum TipoDocumentoCTe TipoDocumentoCTe Dominio.Enumeradores: NFe NF Outros
enum TipoImpressao TipoImpressao Dominio.Enumeradores: Retrato Paisagem
enum TipoModal TipoModal Dominio.ObjetosDeValor.Embarcador.Enumeradores: Todos Rodoviario Aereo Aquaviario Ferroviario Dutoviario Multimodal
enum TipoOutroDocumento TipoOutroDocumento Dominio.ObjetosDeValor.Embarcador.Enumeradores: Declaracao Dutoviario Outros
enum TipoPagamento TipoPagamento Dominio.Enumeradores: Pago A_Pagar Outros
enum TipoPropostaFeeder TipoPropostaFeeder Dominio.Enumeradores: Mercosul Alianca HSBR Outros
enum TipoPropriedadeContainer TipoPropriedadeContainer Dominio.ObjetosDeValor.Embarcador.Enumeradores: Nenhum Proprio Soc
enum TipoSeguro TipoSeguro Dominio.Enumeradores: Remetente Expedidor Recebedor Destinatario Emitente_CTE Tomador_Servico
enum TipoServico TipoServico Dominio.Enumeradores: Normal SubContratacao Redespacho RedIntermediario ServVinculadoMultimodal TransporteDePessoas TransporteDeValores ExcessoDeBagagem
enum TipoTomador TipoTomador Dominio.Enumeradores: NaoInformado Remetente Expedidor Recebedor Destinatario Intermediario Outros
enum TipoTrafego TipoTrafego Dominio.ObjetosDeValor.Embarcador.Enumeradores: Proprio Mutuo Rodoferroviario Rodoviario
enum UnidadeDeMedidaCTeAereo UnidadeDeMedidaCTeAereo Dominio.ObjetosDeValor.Embarcador.Enumeradores: Quilograma QuilogramaBruto Litros TI Unidades
)";

}  // namespace korva::integrations::contratos
