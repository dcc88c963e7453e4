#pragma once
// The statements of the boleto generation: the title selection in its two texts (the laser text
// of the invoicing and receivables callers, the avulso text used while the electronic-document
// manager shows its NF-e or NFS-e page) and the data sets of company, parameters, agency and
// observation.
#include <string>
#include <utility>
#include <vector>

namespace korva::edoc {

// The two texts of the title selection, each with the switchable blocks "CRITERIO-00" (titles
// of korva.clausula_in key 10) and "CRITERIO-01" (outbound notes of key 9), both off, and the
// parameters OPCAO_VALOR and DATA_BASE. The run appends its ORDER BY on the outer alias t.
std::string SqlBoletoLaser();
std::string SqlBoletoAvulsoLaser();

// The registration data of the receivables for the boleto registration service (program 9070,
// parameters OPCAO_VALOR and DATA_BASE): one row per open receivable with its customer, company
// as beneficiary, bank, wallet and accounts (the default account's SEQ_CONTA_CORRENTE_DEFAULT),
// its first note (NOTA_SAIDA) and order; `criterio` (lines of "AND …") chooses the receivables,
// and `criterioTitulos`, its conditions on the receivable alone (alias tr), the receivables whose
// notes and orders are read. The outer alias is t.
std::string SqlBoletoPlugBoleto(const std::string& criterio, const std::string& criterioTitulos);

// Fragments shared with the invoiced-notes laser run's selection: the outer computed columns and
// the title's own first columns, the wallet and first account columns, the tables and the joins of
// species, customer, company, bank, accounts, wallet and postal code, and the rebate summed over
// the title's collection instructions (`exclusao`: a condition added to that sum).
extern const char* const kSqlBoletoInicio;
extern const char* const kSqlBoletoCarteiraConta;
extern const char* const kSqlBoletoTabelasConta;
extern const char* const kSqlBoletoJuncoesConta;
std::string SqlBoletoSomaAbatimento(const std::string& exclusao);
// Each "{NAME}" of the text replaced by its value.
std::string PreencheSqlBoleto(std::string texto, const std::vector<std::pair<std::string, std::string>>& marcas);

extern const char* const kSqlParametros;
extern const char* const kSqlParametrosFinanceiro;
extern const char* const kSqlDadosCedente;
extern const char* const kSqlObservacaoBanco;
extern const char* const kSqlAgenciaBoleto;
extern const char* const kSqlDadosEmail;
extern const char* const kSqlEntidade;

}  // namespace korva::edoc
