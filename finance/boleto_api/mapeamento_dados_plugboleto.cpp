#include "finance/boleto_api/mapeamento_dados_plugboleto.h"

namespace korva {

namespace {

// Service field, the data-set column that feeds it ("" = none: always the default) and how a
// clerk names it.
struct CampoTitulo {
  const char* api;
  const char* coluna;
  const char* nome;
};

constexpr CampoTitulo kCamposTitulo[] = {
    {"TituloLocalPagamento", "LOCAL_PAGAMENTO", "local de pagamento"},
    {"CedenteContaNumero", "CONTA_CORRENTE_DEFAULT", "número da conta do beneficiário"},
    {"CedenteContaNumeroDV", "DIGITO_CONTA_CORRENTE_DEFAULT", "dígito da conta do beneficiário"},
    {"CedenteConvenioNumero", "ID_ESPECIE_COBRANCA", "número do convênio do beneficiário"},
    {"CedenteContaCodigoBanco", "CODIGO_BANCO", "código do banco do beneficiário"},
    {"SacadoCPFCNPJ", "CNPJ_CLIENTE", "CPF/CNPJ do pagador"},
    {"SacadoEmail", "EMAIL_FINANCEIRO", "e-mail do pagador"},
    {"SacadoEnderecoNumero", "ENDERECO_NUMERO_PLUGBOLETO", "número do endereço do pagador"},
    {"SacadoEnderecoBairro", "BAIRRO", "bairro do pagador"},
    {"SacadoEnderecoCep", "CEP", "CEP do pagador"},
    {"SacadoEnderecoCidade", "CIDADE", "cidade do pagador"},
    {"SacadoEnderecoComplemento", "COMPLEMENTO_CEDENTE", "complemento do endereço do pagador"},
    {"SacadoEnderecoLogradouro", "ENDERECO", "endereço do pagador"},
    {"SacadoEnderecoPais", "SacadoEnderecoPais", "país do pagador"},
    {"SacadoEnderecoUf", "UF", "UF do pagador"},
    {"SacadoNome", "NOME_CLIENTE", "nome do pagador"},
    {"SacadoTelefone", "SacadoTelefone", "telefone do pagador"},
    {"SacadoCelular", "SacadoCelular", "celular do pagador"},
    {"TituloDataEmissao", "DATA_EMISSAO", "data de emissão"},
    {"TituloDataVencimento", "DATA_VENCIMENTO", "data de vencimento"},
    {"TituloNossoNumero", "NUMERO_TITULO_BANCO", "nosso número"},
    {"TituloNumeroDocumento", "NUMERO_TITULO", "número do documento"},
    {"TituloValor", "VALOR", "valor do título"},
    {"TituloAceite", "ACEITE_COBRANCA", "aceite"},
    {"TituloDocEspecie", "TituloDocEspecie", "espécie do documento"},
    {"TituloCodDesconto", "", "código do desconto"},
    {"TituloDataDesconto", "DATA_DESCONTO", "data do desconto"},
    {"TituloValorDescontoTaxa", "DESCONTO", "valor ou taxa do desconto"},
    {"TituloCodDesconto2", "", "código do segundo desconto"},
    {"TituloDataDesconto2", "", "data do segundo desconto"},
    {"TituloValorDescontoTaxa2", "", "valor ou taxa do segundo desconto"},
    {"TituloCodigoJuros", "", "código dos juros"},
    {"TituloDataJuros", "", "data dos juros"},
    {"TituloValorJuros", "", "valor dos juros"},
    {"TituloCodigoMulta", "TituloCodigoMulta", "código da multa"},
    {"TituloDataMulta", "TituloDataMulta", "data da multa"},
    {"TituloValorMultaTaxa", "MULTA", "valor ou taxa da multa"},
    {"TituloCodProtesto", "TituloCodProtesto", "código de protesto"},
    {"TituloPrazoProtesto", "DIAS_PROTESTO", "prazo de protesto"},
    {"TituloCodBaixaDevolucao", "", "código de baixa ou devolução"},
    {"TituloPrazoBaixa", "", "prazo de baixa"},
    {"TituloSacadorAvalista", "", "sacador avalista"},
    {"TituloSacadorAvalistaEndereco", "", "endereço do sacador avalista"},
    {"TituloSacadorAvalistaCidade", "", "cidade do sacador avalista"},
    {"TituloSacadorAvalistaCEP", "", "CEP do sacador avalista"},
    {"TituloSacadorAvalistaUF", "", "UF do sacador avalista"},
    {"TituloInscricaoSacadorAvalista", "", "inscrição do sacador avalista"},
    {"TituloEmissaoBoleto", "", "emissão do boleto"},
    {"TituloCategoria", "", "categoria do título"},
    {"TituloPostagemBoleto", "", "postagem do boleto"},
    {"TituloCodEmissaoBloqueto", "", "código de emissão do boleto"},
    {"TituloOutrosAcrescimos", "", "outros acréscimos"},
    {"TituloInformacoesAdicionais", "", "informações adicionais"},
    {"TituloInstrucoes", "", "instruções"},
    {"TituloParcela", "", "parcela"},
    {"TituloVariacaoCarteira", "", "variação da carteira"},
    {"TituloCodigoReferencia", "", "código de referência"},
    {"TituloTipoCobranca", "", "tipo de cobrança"},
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

std::string NomeCampoPlugBoleto(const std::string& campo) {
  for (const CampoTitulo& titulo : kCamposTitulo)
    if (campo == titulo.api) return titulo.nome;
  return campo;
}

const TMapaCamposJSON& MapaCamposImpressaoPlugBoleto() {
  static const TMapaCamposJSON mapa{TDeDadosParaJSON("TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao", tpInteger)};
  return mapa;
}

}  // namespace korva
