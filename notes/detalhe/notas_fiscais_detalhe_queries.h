/*
 * Declares the SQL texts that the detail form and its item editors load into their queries. The
 * form passes a text to a query, binds the parameters by name, opens it and reads the result
 * columns by name. A parameter or column renamed in a text must therefore be renamed in the calls
 * that use it too.
 */
#pragma once
// The statements of the issued-notes detail (program numbers 6753, 1754, 4488, 4331 and 6882).
namespace korva::notes {

extern const char* const kSqlDetalheParametros;
extern const char* const kSqlItemSaida;
// Takes the place of kSqlItemSaida in the same query when the company's line of business is FRIG
// or SOAP, so both texts need the SEQUENCIAL_NOTA_SAIDA parameter.
extern const char* const kSqlItemSaidaMetodoC;
extern const char* const kSqlItemServico;
extern const char* const kSqlItemDevolucao;
extern const char* const kSqlItemGado;
extern const char* const kSqlDescontoNota;
extern const char* const kSqlTributacaoSaida;
extern const char* const kSqlTotais;
extern const char* const kSqlModalidadeFrete;
extern const char* const kSqlNotaSaidaDocumentos;
extern const char* const kSqlUF;
extern const char* const kSqlValidarUNMedida;
extern const char* const kSqlArquivoTextoNFe;
// Takes CODIGO_CLIENTE and CODIGO, and must return its count as QUANTIDADE.
extern const char* const kSqlRelacionamentoEntidade;
extern const char* const kSqlValidaNCM;
extern const char* const kSqlValidarNota;

extern const char* const kSqlPautaProduto;
extern const char* const kSqlPautaCodigoProduto;
extern const char* const kSqlNaturezaSaida;
extern const char* const kSqlCalculaPesoB;
extern const char* const kSqlGeraTributacao;
extern const char* const kSqlAtualizaServicoGado;
extern const char* const kSqlTipoImpostoSaida;

extern const char* const kSqlCategoriaNota;
extern const char* const kSqlPesquisaCategoria;
extern const char* const kSqlPesquisaTransportadora;
extern const char* const kSqlPesquisaIndice;
extern const char* const kSqlPesquisaPdv;
extern const char* const kSqlPdvDaEmpresa;
extern const char* const kSqlPesquisaNotaReferenciada;
extern const char* const kSqlNotaReferenciadaPorNumero;
extern const char* const kSqlNotaReferenciadaPorId;

extern const char* const kUpdItemSaida;
extern const char* const kUpdItemServico;
extern const char* const kUpdItemDevolucao;
extern const char* const kUpdItemGado;
extern const char* const kUpdDescontoNota;
extern const char* const kUpdTributacaoModifica;
extern const char* const kUpdTributacaoInsere;
extern const char* const kUpdTributacaoExclui;

}  // namespace korva::notes
