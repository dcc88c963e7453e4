// Every statement of both libraries' forms and data modules prepares on the project's schema: a
// statement naming a column the schema lacks, a function the dialect does not have or a
// construct it does not translate fails here, not when a clerk reaches its button.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "platform/ui/form_classes.h"
#include "statements/source_statements.h"
#include "statements/statement_walk.h"
#include "support/postgres_database.h"

namespace korva::test {
namespace {

// Components left without a statement because what fills them is not built yet. The list
// shrinks as those parts land; an entry whose component has a statement now fails until it is
// taken off.
const std::set<std::string> kEmptyUntilBuilt = {};

// Components whose statement is set each time they run, by code whose statements are checked
// where they are written (or assembled, in assembled_statements_test.cpp).
const std::set<std::string> kFilledAtRunTime = {
    "TF_PesquisaGlobal.Query",  // the search dialogs: each search's statement, given by its caller
    "TF_PesquisaGlobal2.Query",
    "TF_PesquisaGlobal5.Query",
    "TF_PesquisaGlobal5Report.Query",
    "TF_PesquisaGlobalXE.query",
    "TF_Titulo_Pagar_Detalhe_Modalidade.Q_Grid",  // the grid of boleto fields, one row per configured
    "TF_Titulo_Pagar_Detalhe.Q_Grid",             // column of the row's barcode type (the payment
    "TF_Titulo_Pagar.Q_Grid",                     // modality form, reached through its owners)
    "TF_FiltroGlobal.Query1",     // the filter dialogs: the filtered list's statement
    "TF_FiltroGlobal2.QryTeste",
    "TF_DigitacaoPedidoDetalhe.Q_PPL_TABELA_PRECO",         // the price lookup, by each price read
    "TF_DigitacaoPedidoDetalheProduto.Q_PPL_TABELA_PRECO",
    "TF_DigitacaoPedidoDetalheProduto.Q_TabelaPreco",    // the order's price tables, when it may use several
    "TF_DigitacaoPedidoDetalheProduto.Q_Estoque_venda",  // the product's stock, in the company's stock version
    "TF_DigitacaoPedidoDetalhe.Q_Credito_Cliente",          // the credit query the credit panel shows
    "TF_Faturamento_Detalhe_Romaneio.Q_Credito_Cliente",    // direct or replicated credit figures, by parameter
    "TF_Faturamento_Detalhe_Romaneio.Q_VerificaItensSemLeitorMorvaldi",  // built on show around the items' query
    "TF_DigitacaoPedidoDetalheReservaCaixa.Q_Selecao",      // the selector's boxes or pallets, ordered
    "TF_DigitacaoPedidoDetalheReservaPallet.Q_Selecao",
    "TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo.Q_Entidade",  // the supplier's entity, by code or CNPJ
    "TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo.Q_Entidade",
    "TF_Nota_Entrada_DE_PARA_Produtos.Q_Entidade",
    "TF_Nota_Faturada.Q_Titulo_Observacao",                 // the duplicata layout's remarks of a title
    "TF_Nota_Faturada_Detalhe_Impressao.Q_Impressao_Boleto_Laser",  // the laser boleto selection
    "TF_eDocImpressaoBoleto.Q_Duplicata",  // the duplicata print's notes, of the IN-list
    "TF_Inutilizacao_CTe.Q_Inutilizacoes",  // the voided number ranges of the chosen company
    "TF_Inutilizacao_eDoc.Q_Inutilizacoes",
    "TF_NFe.Q_NF",      // the NF-e run's notes and items, of load lists or inbound notes
    "TF_NFe.Q_NFItem",
    "TF_LayoutNotaFiscalDetalhe.Q_NotaFiscal",  // the note layouts' data: the manager's paper-note
    "TF_LayoutNotaFiscalDetalhe.Q_ItemNota",    // statements, copied as a layout is opened
};

// Tables of other databases than the ERP's, which statements written in the code name.
const std::set<std::string> kTablesOfOtherDatabases = {
    "TSPDNFSE",  // the document service's own NFS-e database (alias EdocNFSe)
};

// A statement naming a table at the master database: PostgreSQL has no database links, and says
// so (README, "On a PostgreSQL server").
bool AtTheMaster(const std::string& error) { return error.find("ORA-02019") != std::string::npos; }

// The walk of both libraries: every form and data module is created, every statement of theirs
// prepares, and only the components listed above are left without one.
void ExpectEveryStatementOfEveryFormAndDataModulePrepares(WalkEngine engine) {
  const StatementWalk& walk = WalkStatements(engine);
  std::ostringstream notCreated, failures, unexpected, filled;
  size_t failed = 0;
  for (const std::string& failure : walk.notCreated) notCreated << "\n" << failure;
  for (const StatementFailure& failure : walk.failures) {
    if (engine == WalkEngine::PostgreSQL && AtTheMaster(failure.error)) continue;
    ++failed;
    failures << "\n" << failure.form << " / " << failure.component << ": " << failure.error << "\n" << failure.statement << "\n";
  }
  for (const std::string& component : walk.empty)
    if (!kEmptyUntilBuilt.count(component) && !kFilledAtRunTime.count(component)) unexpected << "\n" << component;
  for (const std::string& component : kEmptyUntilBuilt)
    if (!walk.empty.count(component)) filled << "\n" << component;
  EXPECT_EQ(notCreated.str(), "") << "forms that could not be created:";
  EXPECT_EQ(failed, 0u) << failed << " of " << walk.statements << " statements of " << walk.forms
                        << " forms and start-ups fail:" << failures.str();
  EXPECT_EQ(unexpected.str(), "") << "components with no statement:";
  EXPECT_EQ(filled.str(), "") << "components that have a statement now (take them off the list):";
  EXPECT_GT(walk.forms, 100u);
  EXPECT_GT(walk.statements, 600u);
}

TEST(Statements, EveryStatementOfEveryFormAndDataModulePrepares) {
  ExpectEveryStatementOfEveryFormAndDataModulePrepares(WalkEngine::SQLite);
}

// On PostgreSQL the server prepares each statement itself: it types every parameter and result
// column, and refuses what it cannot type (a parameter given two types, a UNION of a text and a
// number, an operator between types it does not compare).
TEST(PostgresStatements, EveryStatementOfEveryFormAndDataModulePrepares) {
  if (!PostgresServer()) GTEST_SKIP() << "KORVA_POSTGRES names no PostgreSQL server";
  ExpectEveryStatementOfEveryFormAndDataModulePrepares(WalkEngine::PostgreSQL);
}

// A form class the code declares and the registry lacks would be left out of the walk.
TEST(Statements, EveryFormClassOfTheCodeIsRegistered) {
  std::ostringstream missing;
  for (const std::string& name : FormClassesOfTheCode())
    if (FormClasses().Find(name) == nullptr) missing << "\n" << name;
  EXPECT_EQ(missing.str(), "") << "form classes without KORVA_REGISTER_FORM…:";
}

// What a part of an assembled statement, read on its own, shows for sure: a table or a function
// it names does not exist. (Its columns may belong to tables the rest of the statement names.)
bool NamesWhatIsMissing(const std::string& error) {
  // PostgreSQL names a column's table missing from a part's FROM (which the rest of the
  // statement gives) among the tables that do not exist.
  if (error.find("missing FROM-clause entry") != std::string::npos) return false;
  return error.find("ORA-00942") != std::string::npos || error.find("no such function") != std::string::npos;
}

// A statement on another database: the table it lacks is one of that database's.
bool OfAnotherDatabase(const std::string& error) {
  for (const std::string& table : kTablesOfOtherDatabases)
    if (error.find("ORA-00942: table or view does not exist: " + table) != std::string::npos) return true;
  return false;
}

// A part of a statement kept in a constant and completed where it is used ends too soon.
bool EndsTooSoon(const std::string& error) {
  return error.find("ORA-00900") != std::string::npos && error.find("near end of statement") != std::string::npos;
}

// Statements written in the code, wherever they run (local queries, stand-ins, routines), on the
// schema with the work tables the code creates for itself. A part of a statement assembled at run
// time is checked as far as it stands on its own.
void ExpectEveryStatementWrittenInTheCodePrepares(WalkEngine engine) {
  const std::vector<SourceStatement>& statements = StatementsOfTheCode();
  std::ostringstream failures;
  size_t failed = 0, checked = 0;
  for (const SourceStatement& statement : statements) {
    if (statement.createsTable) continue;
    ++checked;
    const std::string error = CheckStatementText(statement.text, engine);
    if (error.empty() || (statement.assembled && !NamesWhatIsMissing(error)) || (statement.constant && EndsTooSoon(error)) ||
        OfAnotherDatabase(error) || (engine == WalkEngine::PostgreSQL && AtTheMaster(error)))
      continue;
    ++failed;
    failures << "\n" << statement.file << ":" << statement.line << (statement.assembled ? " (assembled)" : "") << ": "
             << error << "\n" << statement.text << "\n";
  }
  EXPECT_EQ(failed, 0u) << failed << " of " << checked << " statements fail:" << failures.str();
}

TEST(Statements, EveryStatementWrittenInTheCodePrepares) {
  ExpectEveryStatementWrittenInTheCodePrepares(WalkEngine::SQLite);
}

TEST(PostgresStatements, EveryStatementWrittenInTheCodePrepares) {
  if (!PostgresServer()) GTEST_SKIP() << "KORVA_POSTGRES names no PostgreSQL server";
  ExpectEveryStatementWrittenInTheCodePrepares(WalkEngine::PostgreSQL);
}

}  // namespace
}  // namespace korva::test
