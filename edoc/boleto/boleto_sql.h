#pragma once
// The statements of the boleto generation: the title selection in its two texts (the laser text
// of the invoicing and receivables callers, the avulso text used while the electronic-document
// manager shows its NF-e or NFS-e page) and the data sets of company, parameters, agency and
// observation.
#include <string>

namespace korva::edoc {

// The two texts of the title selection, each with the switchable blocks "CRITERIO-00" (titles
// of korva.clausula_in key 10) and "CRITERIO-01" (outbound notes of key 9), both off, and the
// parameters OPCAO_VALOR and DATA_BASE. The run appends its ORDER BY on the outer alias t.
std::string SqlBoletoLaser();
std::string SqlBoletoAvulsoLaser();

extern const char* const kSqlParametros;
extern const char* const kSqlParametrosFinanceiro;
extern const char* const kSqlDadosCedente;
extern const char* const kSqlObservacaoBanco;
extern const char* const kSqlAgenciaBoleto;
extern const char* const kSqlDadosEmail;
extern const char* const kSqlEntidade;

}  // namespace korva::edoc
