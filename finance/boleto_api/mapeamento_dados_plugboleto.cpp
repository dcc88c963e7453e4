#include "finance/boleto_api/mapeamento_dados_plugboleto.h"

namespace korva {

namespace {

// Service field and the data-set column that feeds it ("" = none: always the default).
struct CampoTitulo {
  const char* api;
  const char* coluna;
};

constexpr CampoTitulo kCamposTitulo[] = {
    {"TituloLocalPagamento", "LOCAL_PAGAMENTO"},
    {"CedenteContaNumero", "CONTA_CORRENTE_DEFAULT"},
    {"CedenteContaNumeroDV", "DIGITO_CONTA_CORRENTE_DEFAULT"},
    {"CedenteConvenioNumero", "ID_ESPECIE_COBRANCA"},
    {"CedenteContaCodigoBanco", "CODIGO_BANCO"},
    {"SacadoCPFCNPJ", "CNPJ_CLIENTE"},
    {"SacadoEmail", "EMAIL_FINANCEIRO"},
    {"SacadoEnderecoNumero", "ENDERECO_NUMERO_PLUGBOLETO"},
    {"SacadoEnderecoBairro", "BAIRRO"},
    {"SacadoEnderecoCep", "CEP"},
    {"SacadoEnderecoCidade", "CIDADE"},
    {"SacadoEnderecoComplemento", "COMPLEMENTO_CEDENTE"},
    {"SacadoEnderecoLogradouro", "ENDERECO"},
    {"SacadoEnderecoPais", "SacadoEnderecoPais"},
    {"SacadoEnderecoUf", "UF"},
    {"SacadoNome", "NOME_CLIENTE"},
    {"SacadoTelefone", "SacadoTelefone"},
    {"SacadoCelular", "SacadoCelular"},
    {"TituloDataEmissao", "DATA_EMISSAO"},
    {"TituloDataVencimento", "DATA_VENCIMENTO"},
    {"TituloNossoNumero", "NUMERO_TITULO_BANCO"},
    {"TituloNumeroDocumento", "NUMERO_TITULO"},
    {"TituloValor", "VALOR"},
    {"TituloAceite", "ACEITE_COBRANCA"},
    {"TituloDocEspecie", "TituloDocEspecie"},
    {"TituloCodDesconto", ""},
    {"TituloDataDesconto", "DATA_DESCONTO"},
    {"TituloValorDescontoTaxa", "DESCONTO"},
    {"TituloCodDesconto2", ""},
    {"TituloDataDesconto2", ""},
    {"TituloValorDescontoTaxa2", ""},
    {"TituloCodigoJuros", ""},
    {"TituloDataJuros", ""},
    {"TituloValorJuros", ""},
    {"TituloCodigoMulta", "TituloCodigoMulta"},
    {"TituloDataMulta", "TituloDataMulta"},
    {"TituloValorMultaTaxa", "MULTA"},
    {"TituloCodProtesto", "TituloCodProtesto"},
    {"TituloPrazoProtesto", "DIAS_PROTESTO"},
    {"TituloCodBaixaDevolucao", ""},
    {"TituloPrazoBaixa", ""},
    {"TituloSacadorAvalista", ""},
    {"TituloSacadorAvalistaEndereco", ""},
    {"TituloSacadorAvalistaCidade", ""},
    {"TituloSacadorAvalistaCEP", ""},
    {"TituloSacadorAvalistaUF", ""},
    {"TituloInscricaoSacadorAvalista", ""},
    {"TituloEmissaoBoleto", ""},
    {"TituloCategoria", ""},
    {"TituloPostagemBoleto", ""},
    {"TituloCodEmissaoBloqueto", ""},
    {"TituloOutrosAcrescimos", ""},
    {"TituloInformacoesAdicionais", ""},
    {"TituloInstrucoes", ""},
    {"TituloParcela", ""},
    {"TituloVariacaoCarteira", ""},
    {"TituloCodigoReferencia", ""},
    {"TituloTipoCobranca", ""},
};

TMapaCamposJSON MontarMapaTitulo() {
  TMapaCamposJSON mapa;
  mapa.reserve(std::size(kCamposTitulo));
  for (const CampoTitulo& campo : kCamposTitulo) {
    const std::string api = campo.api;
    mapa.emplace_back(campo.coluna, api, api == "TituloValor" ? tpMoney : tpString);
  }
  return mapa;
}

}  // namespace

const TMapaCamposJSON& MapaCamposTituloPlugBoleto() {
  static const TMapaCamposJSON mapa = MontarMapaTitulo();
  return mapa;
}

const TMapaCamposJSON& MapaCamposImpressaoPlugBoleto() {
  static const TMapaCamposJSON mapa{TDeDadosParaJSON("TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao", tpInteger)};
  return mapa;
}

}  // namespace korva
