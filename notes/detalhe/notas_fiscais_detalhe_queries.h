#pragma once
// The statements of the issued-notes detail (program numbers 6753, 1754 and 4488).
namespace korva::notes {

extern const char* const kSqlDetalheParametros;
extern const char* const kSqlItemSaida;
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
extern const char* const kSqlRelacionamentoEntidade;
extern const char* const kSqlValidaNCM;
extern const char* const kSqlValidarNota;

extern const char* const kUpdItemSaida;
extern const char* const kUpdItemServico;
extern const char* const kUpdItemDevolucao;
extern const char* const kUpdItemGado;
extern const char* const kUpdDescontoNota;
extern const char* const kUpdTributacaoModifica;
extern const char* const kUpdTributacaoInsere;
extern const char* const kUpdTributacaoExclui;

}  // namespace korva::notes
