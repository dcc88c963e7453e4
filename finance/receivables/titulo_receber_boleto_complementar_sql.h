#pragma once
// The statements of the complementary and substitute boleto form and of its view of the
// generated receivable.
namespace korva::finance::complementar {

// The decomposition of a receivable's number (program 6085): PREFIXO, PARCELA and SUFIXO with the
// company's instalment separator (parameter sequencial).
extern const char* const kSqlNumeroTitulo;
// A receivable of the same company, customer and title species whose number is like the one given.
extern const char* const kSqlLocalizaTitulo;
// The receivables generated from the source by its conversions, with their descriptive texts.
extern const char* const kSqlTituloReceberGerado;
// The boleto files of a receivable.
extern const char* const kSqlVerificaBoleto;
// The searches and checks of the form's fields.
extern const char* const kSqlPesquisaEmpenho;
extern const char* const kSqlPesquisaEspecieCobranca;
extern const char* const kSqlPesquisaBanco;
extern const char* const kSqlPesquisaContaCorrente;
extern const char* const kSqlEmpenhoContaContabil;
extern const char* const kSqlContaDoBanco;
// The company restriction of the accounts: the company or a company that has it as a branch.
extern const char* const kSqlRestricaoEmpresa;
// The conversion blocks, each committing itself.
extern const char* const kSqlGeraTituloComplementar;
extern const char* const kSqlExcluiTituloComplementar;

}  // namespace korva::finance::complementar
