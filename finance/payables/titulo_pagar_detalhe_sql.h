#pragma once
// Statements of the payable editor (program 4044) and of its cost-line form (4046, 6101).
#include <string>

namespace korva::finance {

extern const char* const kSqlBaixa;
extern const char* const kSqlCotacao;
extern const char* const kSqlValorAtualizado;
extern const char* const kSqlCustoTituloPagar;
extern const char* const kSqlCustoTituloPagarInsert;
extern const char* const kSqlCustoTituloPagarUpdate;
extern const char* const kSqlCustoTituloPagarDelete;
extern const char* const kSqlTotalCusto;
extern const char* const kSqlTituloModalidade;
extern const char* const kSqlTotalModalidade;
// The cached updates of a modality row, keyed by its old ID_TITULO_PAGAR_MODALIDADE.
extern const std::string kSqlTituloModalidadeInsert;
extern const std::string kSqlTituloModalidadeUpdate;
extern const std::string kSqlTituloModalidadeDelete;
extern const char* const kSqlNotaEntrada;
// The advance totals' statement: its six parts with their shared conditions.
std::string SqlTotal();
extern const char* const kSqlConversaoOrigem;
extern const char* const kSqlConversaoDestino;
extern const char* const kSqlTitulosAdiantamento;
extern const char* const kSqlTipoBaixa;
extern const char* const kSqlHistoricoCancelamentoPagFor;
extern const char* const kSqlHistoricoCancelamento;
extern const char* const kSqlResumo;
extern const char* const kSqlMascaraDocumento;
extern const char* const kSqlPesquisaEmpresa;
extern const char* const kSqlPesquisaEspecie;
extern const char* const kSqlPesquisaFornecedor;
extern const char* const kSqlPesquisaIndice;
extern const char* const kSqlPesquisaBanco;
extern const char* const kSqlPesquisaContrato;
extern const char* const kSqlPesquisaMatricula;
extern const char* const kSqlPesquisaFavorecido;
extern const char* const kSqlPesquisaTabelaRateio;

}  // namespace korva::finance
