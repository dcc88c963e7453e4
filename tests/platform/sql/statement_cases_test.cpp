// The Oracle statements the system writes, each with the rows it must give on the engine.
#include <libpq-fe.h>
#include <sqlite3.h>

#include <functional>
#include <limits>

#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/sql/functions/server_clock.h"
#include "platform/sql/name_case.h"
#include "platform/sql/postgres/pg_connection.h"
#include "platform/sql/server_objects.h"
#include "sql_fixture.h"
#include "platform/sql/sqlite_handle.h"
#include "server/packages/server_packages.h"

namespace korva::sql::test {
namespace {

// Both fixtures below run these statements in order before each test, so a changed row shifts
// expected results all over. The odd rows are there for a purpose: customer 2 has no cidade and a
// lower-case name, customer 3 has no limite, no cadastro and no order, and order 12 has no
// emissao. Delivery 12 carries filial 1 while order 12 has filial 2, so a join on both columns
// finds nothing for it. The codes '010', '11' and 'X1' separate comparing as text from comparing
// as numbers.
const std::vector<std::string> kSetup = {
    "CREATE TABLE korva.dual (dummy VARCHAR2(1))",
    "INSERT INTO korva.dual VALUES ('X')",
    "CREATE TABLE korva_ven.cliente (codigo NUMBER(10) PRIMARY KEY, nome VARCHAR2(40), cidade VARCHAR2(30), "
    "limite NUMBER(15,2), cadastro DATE)",
    "CREATE TABLE korva_ven.pedido (numero NUMBER(10), cliente NUMBER(10), tipo VARCHAR2(1), valor NUMBER(15,2), "
    "emissao DATE, filial NUMBER(4) DEFAULT 1, PRIMARY KEY (numero))",
    "CREATE TABLE korva_ven.entrega (numero NUMBER(10), filial NUMBER(4), transportadora VARCHAR2(20))",
    "CREATE SEQUENCE korva_ven.seq_pedido START WITH 100 INCREMENT BY 1 NOCACHE",
    "INSERT INTO korva_ven.cliente VALUES (1, 'ANA', 'RECIFE', 1000, TO_DATE('10/03/2026', 'DD/MM/YYYY'))",
    "INSERT INTO korva_ven.cliente VALUES (2, 'bruno', NULL, 250.5, TO_DATE('11/03/2026 14:20', 'DD/MM/YYYY HH24:MI'))",
    "INSERT INTO korva_ven.cliente VALUES (3, 'CARLA', 'OLINDA', NULL, NULL)",
    "INSERT INTO korva_ven.pedido (numero, cliente, tipo, valor, emissao) VALUES (10, 1, 'V', 100, "
    "TO_DATE('12/03/2026 08:05:09', 'DD/MM/YYYY HH24:MI:SS'))",
    "INSERT INTO korva_ven.pedido (numero, cliente, tipo, valor, emissao) VALUES (11, 1, 'D', 30.25, "
    "TO_DATE('13/03/2026', 'DD/MM/YYYY'))",
    "INSERT INTO korva_ven.pedido (numero, cliente, tipo, valor, emissao, filial) VALUES (12, 2, 'V', 7, NULL, 2)",
    "INSERT INTO korva_ven.entrega VALUES (10, 1, 'RAPIDA')",
    "INSERT INTO korva_ven.entrega VALUES (12, 1, 'ERRADA')",
    "CREATE TABLE korva_ven.situacao (codigo VARCHAR2(3), descricao VARCHAR2(20))",
    "INSERT INTO korva_ven.situacao VALUES ('010', 'DEZ')",
    "INSERT INTO korva_ven.situacao VALUES ('11', 'ONZE')",
    "INSERT INTO korva_ven.situacao VALUES ('X1', 'LETRA')",
};

// A statement with its whole result. Statements may hold :d, :v and :n, and the test that walks
// the table supplies their values; a new placeholder name needs a value there too.
struct Case {
  const char* statement;
  // One text for each row, in the order the rows must arrive, with columns joined by a bar. A NULL
  // writes nothing, so customer 3 without an order reads "3|". A date at midnight shows no time,
  // and a number has a decimal point. An empty list means that the statement runs and gives no
  // row.
  std::vector<std::string> rows;
};

// The entries are queries and write nothing, so their order is free and they share one database.
// Of the text comparisons, codigo = 10 finds nothing because '010' is compared with '10', while
// against the numero column it counts as 10. The count of 4 for s.codigo > p.numero comes from 11
// > 10 once, plus 'X1', which writes no number and ranks above all three orders. With :d as
// 31/01/2026, :d + 40 is 12/03/2026, the day of order 10.
const std::vector<Case> kCases = {
    // names
    {"SELECT nome FROM korva_ven.cliente WHERE codigo = 1", {"ANA"}},
    {"SELECT korva_ven.cliente.nome FROM korva_ven.cliente WHERE korva_ven.cliente.codigo = 1", {"ANA"}},
    {"SELECT cliente.nome FROM korva_ven.cliente WHERE cliente.codigo = 1", {"ANA"}},
    {"SELECT c.nome FROM korva_ven.cliente c WHERE c.codigo = 2", {"bruno"}},
    {"SELECT \"NOME\" FROM KORVA_VEN.CLIENTE WHERE CODIGO = 3", {"CARLA"}},
    {"SELECT dummy FROM dual", {"X"}},
    {"SELECT * FROM korva.dual", {"X"}},
    {"SELECT d.dummy FROM korva.dual d", {"X"}},
    {"SELECT USER, UID FROM dual", {"KORVA|100"}},
    {"SELECT username FROM all_users WHERE username = 'KORVA_VEN'", {"KORVA_VEN"}},
    {"SELECT column_name, data_type, data_length, data_precision, data_scale FROM all_tab_columns "
     "WHERE owner = 'KORVA_VEN' AND table_name = 'CLIENTE' AND column_name IN ('NOME', 'LIMITE') ORDER BY column_id",
     {"NOME|VARCHAR2|40||", "LIMITE|NUMBER|22|15|2"}},
    {"SELECT nome FROM korva_ven.cliente WHERE ROWID = (SELECT ROWID FROM korva_ven.cliente WHERE codigo = 2)", {"bruno"}},
    {"SELECT c.nome FROM korva_ven.cliente c WHERE c.rowid = (SELECT x.rowid FROM korva_ven.cliente x WHERE x.codigo = 3)",
     {"CARLA"}},
    // a derived table's columns of one name, each with its own value
    {"SELECT t.* FROM (SELECT c.*, 'x' nome FROM korva_ven.cliente c WHERE c.codigo = 1) t", {"1|ANA|RECIFE|1000|10/03/2026|x"}},
    {"SELECT z.* FROM (SELECT y.*, 0 limite FROM (SELECT c.*, 'x' nome FROM korva_ven.cliente c WHERE c.codigo = 1) y) z",
     {"1|ANA|RECIFE|1000|10/03/2026|x|0"}},
    // Oracle's NULL and text rules
    {"SELECT 'a' || NULL || 'b' FROM dual", {"ab"}},
    {"SELECT NVL('', 'x') FROM dual", {"x"}},
    {"SELECT count(*) FROM korva_ven.cliente WHERE cidade = ''", {"0"}},
    {"SELECT count(*) FROM korva_ven.cliente WHERE nome LIKE 'br%'", {"1"}},
    {"SELECT count(*) FROM korva_ven.cliente WHERE nome LIKE 'BR%'", {"0"}},
    {"SELECT count(*) FROM korva_ven.cliente WHERE nome NOT LIKE '%A%'", {"1"}},
    {"SELECT DECODE(NULL, NULL, 'sim', 'nao') FROM dual", {"sim"}},
    {"SELECT DECODE(cidade, 'RECIFE', 'PE', NULL, 'sem', 'outra') FROM korva_ven.cliente ORDER BY codigo",
     {"PE", "sem", "outra"}},
    // a text compared with a number: two columns as numbers (a text that writes no number equals
    // none), a column and a number written as texts
    {"SELECT s.descricao FROM korva_ven.situacao s, korva_ven.pedido p WHERE s.codigo = p.numero ORDER BY 1",
     {"DEZ", "ONZE"}},
    {"SELECT descricao FROM korva_ven.situacao WHERE codigo IN (SELECT numero FROM korva_ven.pedido) ORDER BY 1",
     {"DEZ", "ONZE"}},
    {"SELECT descricao FROM korva_ven.situacao WHERE codigo NOT IN (SELECT numero FROM korva_ven.pedido) ORDER BY 1",
     {"LETRA"}},
    {"SELECT count(*) FROM korva_ven.situacao s, korva_ven.pedido p WHERE s.codigo > p.numero", {"4"}},
    {"SELECT p.numero FROM korva_ven.pedido p WHERE p.numero IN (SELECT codigo FROM korva_ven.situacao) ORDER BY 1",
     {"10", "11"}},
    {"SELECT descricao FROM korva_ven.situacao WHERE codigo IN (10, 11)", {"ONZE"}},
    {"SELECT descricao FROM korva_ven.situacao WHERE codigo = 10", {}},
    // what a session knows of itself
    {"SELECT SYS_CONTEXT('USERENV', 'SESSION_USER'), NVL2(SYS_CONTEXT('USERENV', 'HOST'), 1, 0), "
     "NVL2(SYS_CONTEXT('USERENV', 'SERVER_HOST'), 1, 0), NVL2(SYS_CONTEXT('USERENV', 'DB_NAME'), 1, 0), "
     "NVL2(SYS_CONTEXT('USERENV', 'OS_USER'), 1, 0), SYS_CONTEXT('OUTRO', 'X') FROM dual",
     {"KORVA|1|1|1|1|"}},
    // ordering
    {"SELECT codigo FROM korva_ven.cliente ORDER BY cidade", {"3", "1", "2"}},
    {"SELECT codigo FROM korva_ven.cliente ORDER BY cidade DESC", {"2", "1", "3"}},
    {"SELECT codigo FROM korva_ven.cliente ORDER BY cidade NULLS FIRST", {"2", "3", "1"}},
    {"SELECT codigo FROM korva_ven.cliente ORDER BY cidade DESC NULLS LAST", {"1", "3", "2"}},
    {"SELECT nome n FROM korva_ven.cliente ORDER BY n", {"ANA", "CARLA", "bruno"}},
    {"SELECT codigo, nome FROM korva_ven.cliente ORDER BY 2 DESC", {"2|bruno", "3|CARLA", "1|ANA"}},
    // arithmetic
    {"SELECT 7/2, 6/2, 2 * 3.5, 10 - 2.75 FROM dual", {"3.5|3|7|7.25"}},
    {"SELECT limite / 4 FROM korva_ven.cliente WHERE codigo = 2", {"62.625"}},
    // (+) outer joins
    {"SELECT c.codigo, p.numero FROM korva_ven.cliente c, korva_ven.pedido p WHERE c.codigo = p.cliente(+) "
     "ORDER BY c.codigo, p.numero",
     {"1|10", "1|11", "2|12", "3|"}},
    {"SELECT c.codigo, p.numero FROM korva_ven.cliente c, korva_ven.pedido p WHERE p.cliente(+) = c.codigo "
     "AND p.tipo(+) = 'V' ORDER BY c.codigo",
     {"1|10", "2|12", "3|"}},
    {"SELECT p.numero, e.transportadora FROM korva_ven.pedido p, korva_ven.entrega e "
     "WHERE e.numero(+) = p.numero AND e.filial(+) = p.filial ORDER BY p.numero",
     {"10|RAPIDA", "11|", "12|"}},
    {"SELECT c.nome, p.numero, e.transportadora FROM korva_ven.entrega e, korva_ven.pedido p, korva_ven.cliente c "
     "WHERE c.codigo = p.cliente(+) AND p.numero = e.numero(+) AND c.codigo <> 2 ORDER BY c.nome, p.numero",
     {"ANA|10|RAPIDA", "ANA|11|", "CARLA||"}},
    {"SELECT c.codigo, p.numero FROM korva_ven.cliente c LEFT JOIN korva_ven.pedido p ON p.cliente = c.codigo "
     "AND p.tipo = 'D' ORDER BY 1",
     {"1|11", "2|", "3|"}},
    {"SELECT c.nome FROM korva_ven.cliente c INNER JOIN korva_ven.pedido p ON p.cliente = c.codigo WHERE p.numero = 12",
     {"bruno"}},
    // set operators
    {"SELECT codigo FROM korva_ven.cliente MINUS SELECT cliente FROM korva_ven.pedido", {"3"}},
    {"SELECT cliente FROM korva_ven.pedido UNION SELECT codigo FROM korva_ven.cliente ORDER BY 1", {"1", "2", "3"}},
    {"SELECT cliente FROM korva_ven.pedido UNION ALL SELECT 9 FROM dual ORDER BY cliente DESC", {"9", "2", "1", "1"}},
    {"SELECT codigo FROM korva_ven.cliente INTERSECT SELECT cliente FROM korva_ven.pedido", {"1", "2"}},
    // a NULL of one branch is of the column's type in the others, also in a branch of DISTINCT rows
    {"SELECT numero, emissao FROM korva_ven.pedido WHERE numero = 11 UNION ALL "
     "SELECT DISTINCT NULL, NULL FROM korva_ven.pedido WHERE numero = 12",
     {"11|13/03/2026", "|"}},
    {"SELECT DISTINCT NULL n, tipo FROM korva_ven.pedido WHERE numero = 11 UNION ALL "
     "SELECT numero, tipo FROM korva_ven.pedido WHERE numero = 10 ORDER BY 1",
     {"10|V", "|D"}},
    // ROWNUM
    {"SELECT nome FROM korva_ven.cliente WHERE ROWNUM = 1 ORDER BY codigo", {"ANA"}},
    {"SELECT codigo FROM korva_ven.cliente WHERE cidade IS NOT NULL AND ROWNUM <= 5 ORDER BY codigo", {"1", "3"}},
    {"SELECT codigo FROM korva_ven.cliente WHERE ROWNUM < 3 ORDER BY codigo DESC", {"3", "2"}},
    {"SELECT ROWNUM, nome FROM korva_ven.cliente WHERE codigo > 1", {"1|bruno", "2|CARLA"}},
    {"SELECT * FROM (SELECT numero FROM korva_ven.pedido ORDER BY valor DESC) WHERE ROWNUM = 1", {"10"}},
    // functions and formats
    {"SELECT TO_CHAR(1234.5, 'FM999G999G990D00') FROM dual", {"1.234,50"}},
    {"SELECT TO_CHAR(emissao, 'DD/MM/YYYY HH24:MI:SS') FROM korva_ven.pedido WHERE numero = 10", {"12/03/2026 08:05:09"}},
    {"SELECT TO_CHAR(cadastro, 'FMMonth', 'NLS_DATE_LANGUAGE=PORTUGUESE') FROM korva_ven.cliente WHERE codigo = 1",
     {"Março"}},
    {"SELECT TO_CHAR(:d, 'DD/MM/YYYY') FROM dual", {"31/01/2026"}},
    {"SELECT TO_DATE('01/02/2026', 'DD-MM-YYYY') FROM dual", {"01/02/2026"}},
    {"SELECT TRUNC(SYSDATE) - 3 FROM dual", {"12/03/2026"}},
    {"SELECT SYSDATE, SYSDATE - 0.125 FROM dual", {"15/03/2026 10:30:00|15/03/2026 07:30:00"}},
    {"SELECT TRUNC(emissao) FROM korva_ven.pedido WHERE numero = 10", {"12/03/2026"}},
    {"SELECT TRUNC(emissao, 'MM'), TRUNC(7.89), TRUNC(7.891, 2), ROUND(2.5) FROM korva_ven.pedido WHERE numero = 10",
     {"01/03/2026|7|7.89|3"}},
    {"SELECT ADD_MONTHS(TO_DATE('31/01/2026', 'DD/MM/YYYY'), 1) FROM dual", {"28/02/2026"}},
    {"SELECT emissao + 1, emissao - TO_DATE('10/03/2026', 'DD/MM/YYYY') FROM korva_ven.pedido WHERE numero = 11",
     {"14/03/2026|3"}},
    {"SELECT EXTRACT(YEAR FROM emissao), EXTRACT(MONTH FROM emissao), EXTRACT(DAY FROM emissao) "
     "FROM korva_ven.pedido WHERE numero = 10",
     {"2026|3|12"}},
    {"SELECT DATE '2026-04-01' FROM dual", {"01/04/2026"}},
    {"SELECT CASE WHEN valor > 50 THEN 'alto' WHEN valor > 10 THEN 'medio' ELSE 'baixo' END FROM korva_ven.pedido "
     "ORDER BY numero",
     {"alto", "medio", "baixo"}},
    {"SELECT CASE tipo WHEN 'V' THEN 'venda' ELSE 'outro' END FROM korva_ven.pedido WHERE numero = 11", {"outro"}},
    {"SELECT NVL(cidade, '-') FROM korva_ven.cliente ORDER BY codigo", {"RECIFE", "-", "OLINDA"}},
    {"SELECT CAST(valor AS NUMBER(10)) FROM korva_ven.pedido WHERE numero = 12", {"7"}},
    {"SELECT TRIM(LEADING '0' FROM '00120'), TRIM('  x  '), TRIM(BOTH 'x' FROM 'xxaxx') FROM dual", {"120|x|a"}},
    {"SELECT LISTAGG(nome, ',') WITHIN GROUP (ORDER BY nome DESC) FROM korva_ven.cliente", {"bruno,CARLA,ANA"}},
    {"SELECT cliente, LISTAGG(numero, '-') WITHIN GROUP (ORDER BY numero) FROM korva_ven.pedido GROUP BY cliente "
     "ORDER BY cliente",
     {"1|10-11", "2|12"}},
    // text compared with NUMBER and DATE columns under NLS
    {"SELECT codigo FROM korva_ven.cliente WHERE cadastro = '10/03/2026'", {"1"}},
    {"SELECT codigo FROM korva_ven.cliente WHERE limite = '250,5'", {"2"}},
    {"SELECT codigo FROM korva_ven.cliente WHERE limite = :v", {"2"}},
    // sub-queries, grouping, analytics
    {"SELECT nome, (SELECT count(*) FROM korva_ven.pedido p WHERE p.cliente = c.codigo) FROM korva_ven.cliente c "
     "ORDER BY codigo",
     {"ANA|2", "bruno|1", "CARLA|0"}},
    {"SELECT nome FROM korva_ven.cliente WHERE codigo IN (SELECT cliente FROM korva_ven.pedido WHERE tipo = 'D')", {"ANA"}},
    {"SELECT nome FROM korva_ven.cliente c WHERE NOT EXISTS (SELECT 1 FROM korva_ven.pedido p WHERE p.cliente = c.codigo)",
     {"CARLA"}},
    {"SELECT x.total FROM (SELECT cliente, sum(valor) total FROM korva_ven.pedido GROUP BY cliente) x WHERE x.cliente = 1",
     {"130.25"}},
    {"SELECT cliente, count(*) FROM korva_ven.pedido GROUP BY cliente HAVING count(*) > 1", {"1|2"}},
    {"SELECT numero, sum(valor) OVER (PARTITION BY cliente ORDER BY numero) FROM korva_ven.pedido ORDER BY numero",
     {"10|100", "11|130.25", "12|7"}},
    // the number of distinct values over the whole result or a partition; NULL is no value
    {"SELECT numero, COUNT(DISTINCT tipo) OVER () FROM korva_ven.pedido ORDER BY numero", {"10|2", "11|2", "12|2"}},
    {"SELECT numero, COUNT(DISTINCT tipo) OVER (PARTITION BY cliente) n FROM korva_ven.pedido ORDER BY numero",
     {"10|2", "11|2", "12|1"}},
    {"SELECT codigo, COUNT(DISTINCT cidade) OVER () FROM korva_ven.cliente ORDER BY codigo", {"1|2", "2|2", "3|2"}},
    {"SELECT DISTINCT COUNT(DISTINCT UPPER(nome)) OVER () FROM korva_ven.cliente WHERE cidade IS NULL", {"1"}},
    {"SELECT numero FROM korva_ven.pedido WHERE valor BETWEEN 7 AND 30.25 AND numero NOT IN (12)", {"11"}},
    {"SELECT max(emissao) FROM korva_ven.pedido", {"13/03/2026"}},
    // comments, quotes and colons
    {"SELECT /* Clausula WHERE */ nome FROM korva_ven.cliente /*PRG#4405*/ WHERE codigo = 1 -- fim", {"ANA"}},
    {"SELECT nome FROM korva_ven.cliente WHERE codigo = 1\n/* Clausula ORDER BY */", {"ANA"}},
    {"SELECT 'a:b', ':x', 'it''s' FROM dual", {"a:b|:x|it's"}},
    // implicit conversions: later values take the first one's type, a bound value the type of
    // what it meets
    {"SELECT NVL(limite, SUBSTR('12', 1, 1)) FROM korva_ven.cliente WHERE codigo = 3", {"1"}},
    {"SELECT DECODE(codigo, 1, limite, 3, '5') FROM korva_ven.cliente ORDER BY codigo", {"1000", "", "5"}},
    {"SELECT :v x FROM dual WHERE :v IS NOT NULL", {"250,5"}},
    {"SELECT :n FROM dual", {"11822.95"}},
    {"SELECT numero FROM korva_ven.pedido WHERE emissao >= TRUNC(:d) ORDER BY numero", {"10", "11"}},
    {"SELECT numero FROM korva_ven.pedido WHERE TRUNC(:d) < emissao ORDER BY numero", {"10", "11"}},
    // a day's range: from its start to the next day's
    {"SELECT numero FROM korva_ven.pedido WHERE emissao >= TRUNC(:d) + 40 AND emissao < TRUNC(:d) + 41", {"10"}},
    {"SELECT numero FROM korva_ven.pedido WHERE TRUNC(:d) + 41 <= emissao", {"11"}},
    {"SELECT numero FROM korva_ven.pedido WHERE emissao >= :d + 40 AND emissao < :d + 41", {"10"}},
    {"SELECT TO_CHAR(NVL(TRUNC(:d), TRUNC(SYSDATE)) + 1, 'DD/MM/YYYY') FROM dual", {"01/02/2026"}},
    {"SELECT TO_CHAR(:d, 'DD/MM/YYYY'), TO_CHAR(:d - 1, 'DD/MM/YYYY'), TO_CHAR(1 + :d, 'DD/MM/YYYY') FROM dual",
     {"31/01/2026|30/01/2026|01/02/2026"}},
    {"SELECT numero FROM korva_ven.pedido WHERE TRUNC(:d) BETWEEN TRUNC(emissao) - 40 AND TRUNC(emissao) ORDER BY numero",
     {"10"}},
    {"SELECT numero FROM korva_ven.pedido WHERE TRUNC(:d) NOT BETWEEN TRUNC(emissao) AND TRUNC(emissao) + 60 "
     "ORDER BY numero",
     {"10", "11"}},    // a bracket that opens with a sub-query holds an expression wherever one stands (the select
    // list, WHERE, ORDER BY, a function's, CASE's and DECODE's arguments, an IN list); brackets
    // round a query hold the query
    {"SELECT ((SELECT 1 FROM dual) + 1), (((SELECT 2 FROM dual) + 1) * 2), ((SELECT 5 FROM dual)) FROM dual",
     {"2|6|5"}},
    {"SELECT nome, ((SELECT count(*) FROM korva_ven.pedido p WHERE p.cliente = c.codigo) * 10) FROM korva_ven.cliente c "
     "ORDER BY codigo",
     {"ANA|20", "bruno|10", "CARLA|0"}},
    {"SELECT ((SELECT 'a' FROM dual) || (SELECT 'b' FROM dual)), ((SELECT 3 FROM dual) - (SELECT 1 FROM dual)) FROM dual",
     {"ab|2"}},
    {"SELECT ((SELECT emissao FROM korva_ven.pedido WHERE numero = 11) + 1) FROM dual", {"14/03/2026"}},
    {"SELECT nome FROM korva_ven.cliente c WHERE ((SELECT count(*) FROM korva_ven.pedido p WHERE p.cliente = c.codigo) > 1)",
     {"ANA"}},
    {"SELECT nome FROM korva_ven.cliente c "
     "WHERE ((SELECT count(*) FROM korva_ven.pedido p WHERE p.cliente = c.codigo) = 0 OR c.codigo = 2) ORDER BY codigo",
     {"bruno", "CARLA"}},
    {"SELECT nome FROM korva_ven.cliente c WHERE ((SELECT count(*) FROM korva_ven.pedido p WHERE p.cliente = c.codigo)) = 1",
     {"bruno"}},
    {"SELECT nome FROM korva_ven.cliente c "
     "ORDER BY ((SELECT count(*) FROM korva_ven.pedido p WHERE p.cliente = c.codigo) + 0), codigo",
     {"CARLA", "bruno", "ANA"}},
    {"SELECT NVL(((SELECT MAX(valor) FROM korva_ven.pedido WHERE cliente = 3) + 1), 0), "
     "ROUND(((SELECT SUM(valor) FROM korva_ven.pedido) / 3), 2) FROM dual",
     {"0|45.75"}},
    {"SELECT CASE WHEN ((SELECT count(*) FROM korva_ven.pedido) - 3) = 0 THEN 'tres' ELSE 'outro' END, "
     "CASE ((SELECT count(*) FROM korva_ven.pedido) - 1) WHEN 2 THEN 'dois' END, "
     "CASE WHEN 1 = 1 THEN ((SELECT 4 FROM dual) * 2) END FROM dual",
     {"tres|dois|8"}},
    {"SELECT DECODE(((SELECT count(*) FROM korva_ven.pedido p WHERE p.cliente = c.codigo) + 0), 0, 'nenhum', "
     "((SELECT 'al' FROM dual) || 'gum')) FROM korva_ven.cliente c ORDER BY codigo",
     {"algum", "algum", "nenhum"}},
    {"SELECT nome FROM korva_ven.cliente WHERE codigo IN (((SELECT MIN(cliente) FROM korva_ven.pedido) + 2), 2) "
     "ORDER BY codigo",
     {"bruno", "CARLA"}},
    {"SELECT nome FROM korva_ven.cliente WHERE codigo IN ((SELECT MAX(cliente) FROM korva_ven.pedido), 3) ORDER BY codigo",
     {"bruno", "CARLA"}},
    {"(SELECT codigo FROM korva_ven.cliente WHERE codigo = 1) UNION (SELECT codigo FROM korva_ven.cliente WHERE codigo = 3) "
     "ORDER BY 1",
     {"1", "3"}},
    {"SELECT ((SELECT 1 FROM dual) UNION (SELECT 1 FROM dual)) + 1 FROM dual", {"2"}},
    {"SELECT x.codigo FROM ((SELECT codigo FROM korva_ven.cliente WHERE codigo < 3)) x ORDER BY 1", {"1", "2"}},
    {"SELECT c.codigo, p.numero FROM ((SELECT codigo FROM korva_ven.cliente) c "
     "JOIN korva_ven.pedido p ON p.cliente = c.codigo) ORDER BY 2",
     {"1|10", "1|11", "2|12"}},
    {"SELECT nome FROM korva_ven.cliente WHERE codigo IN ((SELECT cliente FROM korva_ven.pedido WHERE tipo = 'D'))",
     {"ANA"}},
    {"SELECT nome FROM korva_ven.cliente WHERE codigo IN "
     "((SELECT cliente FROM korva_ven.pedido WHERE tipo = 'D') UNION (SELECT 3 FROM dual)) ORDER BY codigo",
     {"ANA", "CARLA"}},
    {"SELECT nome FROM korva_ven.cliente c "
     "WHERE EXISTS ((SELECT 1 FROM korva_ven.pedido p WHERE p.cliente = c.codigo AND p.tipo = 'D'))",
     {"ANA"}},
    {"SELECT nome FROM korva_ven.cliente WHERE codigo = ANY ((SELECT cliente FROM korva_ven.pedido WHERE tipo = 'D'))",
     {"ANA"}},
};

// The fixture for tests that stay on one engine: several of them reach SQLite's own handle or open
// the file test.db a second time.
class StatementCasesTest : public SqlTest {
 protected:
  void SetUp() override {
    // The clock stands still at 15/03/2026 10:30:00, because the expected rows hold results of
    // SYSDATE. For instance SYSDATE - 0.125 goes back three hours to 07:30:00, and TRUNC(SYSDATE)
    // - 3 is 12/03/2026.
    SetServerClock(EncodeDateTime(2026, 3, 15, 10, 30, 0));
    ExecAll(kSetup);
  }
  // The clock is set through a free function and not on the connection, so it would outlast the
  // fixture; it is given back here for whatever test runs next.
  void TearDown() override { SetServerClock(std::nullopt); }
};

// The table of cases on each engine.
class StatementCasesOnEnginesTest : public EngineSqlTest {
 protected:
  void SetUp() override {
    // The base fixture comes first, as it settles whether this engine can be used in the run, and
    // the statements below need its connection.
    EngineSqlTest::SetUp();
    // A skip inside the base SetUp returns from that function alone. Without this check the set-up
    // would go on and run statements for an engine that the test has just given up.
    if (IsSkipped()) return;
    // The same moment as in the other fixture, so both read SYSDATE alike.
    SetServerClock(EncodeDateTime(2026, 3, 15, 10, 30, 0));
    ExecAll(kSetup);
  }
  // GoogleTest calls TearDown after a skipped SetUp as well, so this must also work when no clock
  // was set.
  void TearDown() override { SetServerClock(std::nullopt); }
};

// Walks the whole table within a single test for each engine, on data laid down once. The entries
// must therefore stay free of writes, or later ones would read changed rows.
TEST_P(StatementCasesOnEnginesTest, EachStatementGivesItsRows) {
  for (const auto& testCase : kCases) {
    // The trace puts the statement's text into the failure messages of this turn, which otherwise
    // would show rows without saying where they came from.
    SCOPED_TRACE(testCase.statement);
    // The try stands inside the loop so that a statement the engine refuses is reported and the
    // remaining ones still run.
    try {
      // This preparation serves to learn which parameters the statement has; the rows are read
      // further down from the text and the values gathered here.
      auto statement = db_->Prepare(testCase.statement);
      Params params;
      // Just the parameters the statement names are given a value. Names come back in upper case
      // and without the colon, so :d in the text is compared with "D" here. A name outside these
      // three gets no value.
      for (const auto& name : statement->ParamNames()) {
        // A day without a time, so in the table :d and TRUNC(:d) stand for the same moment. The
        // range from :d + 40 to :d + 41 is then the whole of 12/03/2026, which holds order 10 at
        // 08:05:09.
        if (name == "D") params.emplace_back(name, Variant::FromDate(EncodeDate(2026, 1, 31)));
        // A text with the decimal comma, on purpose. Compared with limite it must be read as 250.5
        // and find customer 2, but selected by itself it must come back unchanged as "250,5".
        if (name == "V") params.emplace_back(name, Variant("250,5"));
        if (name == "N") params.emplace_back(name, Variant(11822.95));
      }
      // The vectors are compared element by element, so a right set of rows in another order
      // fails.
      EXPECT_EQ(Rows(testCase.statement, params), testCase.rows);
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
  }
}

// Each part writes through a bound value and reads the column back, since a value sent with the
// wrong type can be accepted and still be stored as something else.
TEST_P(StatementCasesOnEnginesTest, ABoundValueTakesTheTypeOfTheColumnItFills) {
  // The date carries 17:45 so that TRUNC has something to remove: the value stored must read
  // 31/01/2026 with no time after it.
  const Params params = {{"N", Variant(11822.95)}, {"D", Variant::FromDate(EncodeDateTime(2026, 1, 31, 17, 45, 0))}};
  // Here the values pass through the select list of a query before they reach the columns, so
  // their type has to be found from the column that each position fills.
  Exec("INSERT INTO korva_ven.pedido (numero, cliente, valor, emissao) SELECT 30, 1, :n, TRUNC(:d) FROM dual", params);
  EXPECT_EQ(One("SELECT valor, emissao FROM korva_ven.pedido WHERE numero = 30"), "11822.95|31/01/2026");
  // TRUNC(:d) + 1 has to stay date arithmetic on a bound value: 31/01/2026 17:45 loses its time
  // and moves on to 01/02/2026.
  Exec("UPDATE korva_ven.pedido SET emissao = TRUNC(:d) + 1, valor = :n WHERE numero = 12", params);
  EXPECT_EQ(One("SELECT valor, emissao FROM korva_ven.pedido WHERE numero = 12"), "11822.95|01/02/2026");
  // A value bound as a DECODE's result whose first result is NULL.
  const Params decoded = {{"Z", Variant(1)}, {"N", Variant(11822.95)}};
  // With :z as 1 the search value 0 does not match, so the result is the default, :n. The NULL
  // that stands first gives no type to go by, yet 11822.95 must arrive as a number.
  Exec("INSERT INTO korva_ven.pedido (numero, cliente, valor) VALUES (31, 1, DECODE(:z, 0, NULL, :n))", decoded);
  // The same NULL comes first, but :n is now the result for the search value 1, which matches :z;
  // the closing 0 is the default and is not reached.
  Exec("UPDATE korva_ven.pedido SET valor = DECODE(:z, 0, NULL, 1, :n, 0) WHERE numero = 11", decoded);
  EXPECT_EQ(Rows("SELECT valor FROM korva_ven.pedido WHERE numero IN (11, 31) ORDER BY numero"),
            (std::vector<std::string>{"11822.95", "11822.95"}));
  // One value bound as a column's text and as what a DECODE compares with a text (a receivable
  // typed by hand: its origin, and whether it is manual).
  for (const char* tipo : {"D", "V"})
    Exec("INSERT INTO korva_ven.pedido (numero, cliente, tipo, filial) VALUES (:n, 1, :t, DECODE(:t, 'D', 1, 0))",
         {{"N", Variant(std::string(tipo) == "D" ? 32 : 33)}, {"T", Variant(tipo)}});
  // The insert again, but from a query: :t is both a selected value and the value DECODE compares,
  // and order 34 must get tipo D and filial 1.
  Exec("INSERT INTO korva_ven.pedido (numero, cliente, tipo, filial) SELECT 34, 1, :t, DECODE(:t, 'D', 1, 0) FROM dual",
       {{"T", Variant("D")}});
  // Order 33 went in with tipo V, for which DECODE gives filial 0. This update turns it into D and
  // 1, so the three orders read alike below.
  Exec("UPDATE korva_ven.pedido SET tipo = :t, filial = DECODE(:t, 'D', 1, 0) WHERE numero = 33", {{"T", Variant("D")}});
  EXPECT_EQ(Rows("SELECT numero, tipo, filial FROM korva_ven.pedido WHERE numero IN (32, 33, 34) ORDER BY numero"),
            (std::vector<std::string>{"32|D|1", "33|D|1", "34|D|1"}));
  // A value bound as a later result of a DECODE whose first is a date, handed to a server
  // function too: a date in both, the function writing it as it writes that date (in the
  // issuer's zone, from the server's).
  server::RegisterServerPackages();
  // The text for a literal date is taken as the yardstick for the calls with bound dates further
  // down. Its hour depends on the server's zone, so it is not written out here as a constant.
  const std::string data = One("SELECT korva_pdv.format_date_nfce(TO_DATE('31/01/2026', 'DD/MM/YYYY')) FROM dual");
  // The zone follows the first nineteen characters. A text shorter than that makes substr throw,
  // which also fails the test.
  EXPECT_EQ(data.substr(19), "-03:00");
  // With :z as 1 DECODE passes over SYSDATE and gives :d. Both columns must equal the text of the
  // literal date, which shows that :d arrived as a date directly and also as DECODE's later
  // result.
  EXPECT_EQ(One("SELECT korva_pdv.format_date_nfce(:d) f, korva_pdv.format_date_nfce(DECODE(:z, 0, SYSDATE, :d)) g "
                "FROM dual",
                {{"D", Variant::FromDate(EncodeDate(2026, 1, 31))}, {"Z", Variant(1)}}),
            data + "|" + data);
  // A selected value reads back as the date it was, a day number as a screen reads it.
  auto selected = db_->Prepare("SELECT :d FROM dual");
  // Nothing in this statement gives :d a type, as it meets no column and no function; the type of
  // the bound value itself has to survive the way to the engine and back.
  selected->Bind("D", Variant::FromDate(EncodeDate(2026, 1, 31)));
  // An assertion that ends the test, because the value below can be read only once a row is there.
  ASSERT_TRUE(selected->Step());
  EXPECT_DOUBLE_EQ(selected->Value(0).AsDouble(), EncodeDate(2026, 1, 31));
}

// A block's values are bound as its variables are declared: a date variable compared with a bound
// date, a row of its cursor written to a column and compared with a bound number in the same
// statement, and a product of two bound values.
TEST_P(StatementCasesOnEnginesTest, ABlocksValuesAreBoundAsItsVariablesAreDeclared) {
  // MAX(emissao) is 13/03/2026, so 31/01/2026 is the earlier date and the update runs. Compared as
  // day/month/year texts, '31/01/2026' would come after '13/03/2026', the branch would be skipped
  // and order 10 would keep tipo V.
  Exec("DECLARE\n  v_inicio DATE;\nBEGIN\n  SELECT MAX(emissao) INTO v_inicio FROM korva_ven.pedido;\n"
       "  IF v_inicio IS NULL OR :d < v_inicio THEN\n    UPDATE korva_ven.pedido SET tipo = 'A' WHERE numero = 10;\n"
       "  END IF;\nEND;",
       {{"D", Variant::FromDate(EncodeDate(2026, 1, 31))}});
  EXPECT_EQ(One("SELECT tipo FROM korva_ven.pedido WHERE numero = 10"), "A");
  // The cursor gives orders 10 and 11, and :n is 11. Order 10 takes the ELSE branch and writes
  // 110|2 and 10|2; order 11 writes 111|1 and 11|1. The first insert uses p.numero in a sum and
  // the second uses it bare, each beside the comparison with :n.
  Exec("BEGIN\n  FOR p IN (SELECT numero FROM korva_ven.pedido WHERE numero IN (10, 11)) LOOP\n"
       "    INSERT INTO korva_ven.entrega (numero, filial, transportadora)\n"
       "      VALUES (p.numero + 100, CASE WHEN p.numero = :n THEN 1 ELSE 2 END, 'X');\n"
       "    INSERT INTO korva_ven.entrega (numero, filial, transportadora)\n"
       "      VALUES (p.numero, CASE WHEN p.numero = :n THEN 1 ELSE 2 END, 'Y');\n"
       "  END LOOP;\nEND;",
       {{"N", Variant(11)}});
  // The marks X and Y keep the rows of the block apart from the deliveries the fixture put in,
  // which also use the number 10.
  EXPECT_EQ(Rows("SELECT numero, filial FROM korva_ven.entrega WHERE transportadora IN ('X', 'Y') ORDER BY numero"),
            (std::vector<std::string>{"10|2", "11|1", "110|2", "111|1"}));
  // Both factors are bound, so neither lends the other a type. The product is 7.875, and rounding
  // the half away from zero gives 7.88.
  Exec("INSERT INTO korva_ven.pedido (numero, cliente, valor) VALUES (40, 1, ROUND(:q * :p, 2))",
       {{"Q", Variant(2.5)}, {"P", Variant(3.15)}});
  EXPECT_EQ(One("SELECT valor FROM korva_ven.pedido WHERE numero = 40"), "7.88");
}

// A bracket that opens with a sub-query holds an expression also where a statement writes it: the
// SET of an UPDATE, the VALUES of an INSERT, a block's assignment and conditions; an INSERT's query
// in brackets is still its query.
TEST_P(StatementCasesOnEnginesTest, AWriteTakesABracketThatOpensWithASubqueryAsAnExpression) {
  // Each entry is a write and the query that shows its effect. They run in this order on one
  // database, so a later entry sees what the earlier ones wrote; the marks NOVA, COPIA, UNIAO,
  // LACO and FAIXA let each check on the deliveries read its own rows.
  const struct {
    const char* write;
    const char* check;
    std::vector<std::string> rows;
  } cases[] = {
      {"UPDATE korva_ven.pedido p SET valor = ((SELECT limite FROM korva_ven.cliente c WHERE c.codigo = p.cliente) / 10), "
       "filial = ((SELECT MAX(filial) FROM korva_ven.pedido)) WHERE numero = 12",
       "SELECT valor, filial FROM korva_ven.pedido WHERE numero = 12", {"25.05|2"}},
      {"INSERT INTO korva_ven.entrega (numero, filial, transportadora) "
       "VALUES (((SELECT MAX(numero) FROM korva_ven.pedido) + 1), ((SELECT MIN(filial) FROM korva_ven.pedido)), 'NOVA')",
       "SELECT numero, filial FROM korva_ven.entrega WHERE transportadora = 'NOVA'", {"13|1"}},
      {"INSERT INTO korva_ven.entrega (numero, filial, transportadora) "
       "(SELECT numero, filial, 'COPIA' FROM korva_ven.pedido WHERE numero = 11)",
       "SELECT numero, filial FROM korva_ven.entrega WHERE transportadora = 'COPIA'", {"11|1"}},
      {"INSERT INTO korva_ven.entrega ((SELECT numero, filial, 'UNIAO' FROM korva_ven.pedido WHERE numero = 10) "
       "UNION (SELECT numero, filial, 'UNIAO' FROM korva_ven.pedido WHERE numero = 12))",
       "SELECT numero, filial FROM korva_ven.entrega WHERE transportadora = 'UNIAO' ORDER BY numero", {"10|1", "12|2"}},
      {"DECLARE\n  v_total NUMBER;\nBEGIN\n"
       "  v_total := ((SELECT count(*) FROM korva_ven.pedido) * 2);\n"
       "  IF ((SELECT count(*) FROM korva_ven.pedido WHERE tipo = 'D') + v_total) = 7 THEN\n"
       "    UPDATE korva_ven.pedido SET tipo = 'B' WHERE numero = 10;\n"
       "  END IF;\n"
       "  WHILE ((SELECT count(*) FROM korva_ven.entrega WHERE transportadora = 'LACO') + 0) < 2 LOOP\n"
       "    INSERT INTO korva_ven.entrega (numero, filial, transportadora) VALUES (v_total, 1, 'LACO');\n"
       "  END LOOP;\nEND;",
       "SELECT tipo, (SELECT count(*) FROM korva_ven.entrega WHERE transportadora = 'LACO') FROM korva_ven.pedido "
       "WHERE numero = 10",
       {"B|2"}},
      {"BEGIN\n"
       "  FOR i IN ((SELECT MIN(numero) FROM korva_ven.pedido) - 9) .. (1 + 1) LOOP\n"
       "    INSERT INTO korva_ven.entrega (numero, filial, transportadora) VALUES (i, 1, 'FAIXA');\n"
       "  END LOOP;\n"
       "  FOR r IN ((SELECT numero FROM korva_ven.pedido WHERE numero = 11)) LOOP\n"
       "    INSERT INTO korva_ven.entrega (numero, filial, transportadora) VALUES (r.numero, 1, 'FAIXA');\n"
       "  END LOOP;\nEND;",
       "SELECT numero FROM korva_ven.entrega WHERE transportadora = 'FAIXA' ORDER BY numero", {"1", "2", "11"}},
  };
  // Some of the numbers: order 12 gets 250.5 / 10 = 25.05. In the first block v_total is 3 * 2 =
  // 6, and the single order of tipo D makes it 7, so order 10 becomes B; its WHILE stops once two
  // rows are in. In the last block the range runs from 10 - 9 to 1 + 1, giving 1 and 2, and the
  // cursor adds 11.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.write);
    // A refused write is reported under its own trace and the next entry still runs.
    try {
      Exec(c.write);
      EXPECT_EQ(Rows(c.check), c.rows);
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
  }
}

// The index the engine keeps, as its catalog writes it.
std::string IndexDefinition(Connection& connection, const std::string& name) {
  // SQLite has the index under one name that includes the schema and a dot, while PostgreSQL keeps
  // schema and index name in columns of their own. The name is put into the text as it is, so it
  // must be a plain lower-case identifier without quotes.
  const std::string sql = connection.RunsOn() == sql::Engine::Sqlite
                              ? "SELECT sql FROM sqlite_master WHERE type = 'index' AND name = 'korva_ven." + name + "'"
                              : "SELECT indexdef FROM pg_indexes WHERE schemaname = 'korva_ven' AND indexname = '" +
                                    name + "'";
  // The catalogs are the engines' own tables, so each is asked through the engine's native
  // interface and not through the connection's Oracle SQL.
  if (connection.RunsOn() == sql::Engine::Sqlite) {
    sqlite3_stmt* statement = nullptr;
    // When the preparation fails the handle stays null. Stepping it then gives no row, the
    // function returns an empty text, and finalizing a null handle does nothing.
    sqlite3_prepare_v2(SqliteHandle(connection), sql.c_str(), -1, &statement, nullptr);
    // The text belongs to the statement and goes away with it, so it is copied into the string
    // before the statement is finalized.
    std::string definition =
        sqlite3_step(statement) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)) : "";
    sqlite3_finalize(statement);
    return definition;
  }
  // The result is this function's to free. A failed query also gives a result, one with no rows,
  // so it ends as an empty definition and the caller's search for WHERE fails.
  PGresult* result = PQexec(PgConnOf(connection.Handle()), sql.c_str());
  // PQgetvalue points into the result's own memory; the string takes its copy before PQclear.
  std::string definition = PQntuples(result) == 1 ? PQgetvalue(result, 0, 0) : "";
  PQclear(result);
  return definition;
}

// A partial index holds the rows its condition keeps (those of a mostly null column that have a
// value, as Oracle's index of the column holds), and the table's rows read as ever.
TEST_P(StatementCasesOnEnginesTest, APartialIndexKeepsTheRowsOfItsCondition) {
  // Order 12 has no emissao, so the condition leaves one of the three orders out of the index.
  Exec("CREATE INDEX korva_ven.ix_pedido_emissao ON korva_ven.pedido (emissao) WHERE emissao IS NOT NULL");
  // The definition is read back because an engine could accept the statement and keep a full
  // index; the rows alone would look the same.
  const std::string definition = IndexDefinition(*db_, "ix_pedido_emissao");
  EXPECT_NE(definition.find("WHERE"), std::string::npos) << definition;
  // Upper case evens out how the two catalogs write the names. The search begins inside the quoted
  // column name, so it asks for the closing quote and the condition and not for what stands before
  // them.
  EXPECT_NE(AsciiUpper(definition).find("EMISSAO\" IS NOT NULL"), std::string::npos) << definition;
  // The index can serve this condition, since a comparison holds for no NULL: order 10 is a day
  // too early and order 12 has no date.
  EXPECT_EQ(Rows("SELECT numero FROM korva_ven.pedido WHERE emissao >= TO_DATE('13/03/2026', 'DD/MM/YYYY')"),
            (std::vector<std::string>{"11"}));
  // The row the index leaves out must still be found, so the query may not be answered from the
  // index alone.
  EXPECT_EQ(Rows("SELECT numero FROM korva_ven.pedido WHERE emissao IS NULL"), (std::vector<std::string>{"12"}));
}

// A server function answering text, called twice in each row: each call keeps its own answer (on
// PostgreSQL the stand-in runs inside the server, where the statement reads an answer after the
// call that gave it has ended). Long names, so that an answer is a block of memory of its own.
TEST_P(StatementCasesOnEnginesTest, EachCallOfAServerFunctionKeepsItsOwnAnswer) {
  // Makes the functions of the server packages callable by name; descricao_titulo is called below,
  // and the tables created next are the ones this test gives it to read.
  server::RegisterServerPackages();
  // Three different letters, so that an answer that took another's place shows at once in the row.
  const std::string um(20000, 'u'), dois(20000, 'd'), sete(20000, 's');
  // Title 1 has customer 1, title 2 has supplier 7, and title 3 has both customer 2 and supplier
  // 7. The expected text for title 3 is the customer's name, so the customer goes before the
  // supplier.
  ExecAll({"CREATE TABLE korva_fin.titulo_pagar (sequencial_titulo_pagar NUMBER(10) PRIMARY KEY, "
           "codigo_cliente NUMBER(10), codigo_fornecedor NUMBER(10))",
           "CREATE TABLE korva_fin.cliente (codigo_cliente NUMBER(10) PRIMARY KEY, razao_social CLOB)",
           "CREATE TABLE korva_mat.fornecedor (codigo_fornecedor NUMBER(10) PRIMARY KEY, razao_social CLOB)",
           "INSERT INTO korva_fin.titulo_pagar VALUES (1, 1, NULL)",
           "INSERT INTO korva_fin.titulo_pagar VALUES (2, NULL, 7)",
           "INSERT INTO korva_fin.titulo_pagar VALUES (3, 2, 7)"});
  // The long names are bound, so the statement's text stays short.
  Exec("INSERT INTO korva_fin.cliente VALUES (1, :nome)", {{"NOME", Variant(um)}});
  Exec("INSERT INTO korva_fin.cliente VALUES (2, :nome)", {{"NOME", Variant(dois)}});
  Exec("INSERT INTO korva_mat.fornecedor VALUES (7, :nome)", {{"NOME", Variant(sete)}});
  // The second call asks for title 4 minus the row's own: row 1 shows titles 1 and 3, row 2 shows
  // title 2 twice, and row 3 shows titles 3 and 1. The same two answers thus appear in both
  // orders.
  const std::vector<std::string> expected = {"1|" + um + "|" + dois, "2|" + sete + "|" + sete, "3|" + dois + "|" + um};
  const std::vector<std::string> rows =
      Rows("SELECT t.sequencial_titulo_pagar, korva_fin.descricao_titulo(t.sequencial_titulo_pagar), "
           "korva_fin.descricao_titulo(4 - t.sequencial_titulo_pagar) FROM korva_fin.titulo_pagar t ORDER BY 1");
  // The loop reads both vectors by one index, so it must not start when their lengths differ.
  ASSERT_EQ(rows.size(), expected.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    // Compared into a bool first, because EXPECT_EQ would print both texts of some forty thousand
    // characters.
    const bool same = rows[i] == expected[i];
    // A row begins with a digit and a bar, so character 20000 lies two letters before the end of
    // the first answer. The forty characters from there show that end, the bar and the start of
    // the second answer. The min keeps substr from throwing when a row is shorter.
    EXPECT_TRUE(same) << "row " << i << ": " << rows[i].size() << " characters, from the 20000th: "
                      << rows[i].substr(std::min<size_t>(rows[i].size(), 20000), 40);
  }
}

// A function that answers alike throughout a statement (an index's rate on a day), met with the
// same arguments in several rows and with others in between: each row has the answer of its own
// arguments.
TEST_P(StatementCasesOnEnginesTest, EachArgumentsOfAFunctionThatAnswersAlikeHaveTheirOwnAnswer) {
  server::RegisterServerPackages();
  // Index 1 stays at 1, and index 2 goes from 5 to 5.5 on 01/02/2026. The rows ask on days between
  // those dates, so the expected rate is the latest one not after the day. Rows 2 and 4 have the
  // same arguments with row 3 in between, and row 6 names index 3, which has no rate.
  ExecAll({"CREATE TABLE korva_fin.indice_valor (codigo_indice NUMBER(10), data DATE, valor NUMBER(15,6))",
           "INSERT INTO korva_fin.indice_valor VALUES (1, TO_DATE('01/01/2026', 'DD/MM/YYYY'), 1)",
           "INSERT INTO korva_fin.indice_valor VALUES (2, TO_DATE('01/01/2026', 'DD/MM/YYYY'), 5)",
           "INSERT INTO korva_fin.indice_valor VALUES (2, TO_DATE('01/02/2026', 'DD/MM/YYYY'), 5.5)",
           "CREATE TABLE korva_fin.cotacao_teste (k NUMBER(3), indice NUMBER(10), dia DATE)",
           "INSERT INTO korva_fin.cotacao_teste VALUES (1, 1, TO_DATE('15/01/2026', 'DD/MM/YYYY'))",
           "INSERT INTO korva_fin.cotacao_teste VALUES (2, 2, TO_DATE('15/01/2026', 'DD/MM/YYYY'))",
           "INSERT INTO korva_fin.cotacao_teste VALUES (3, 2, TO_DATE('15/02/2026', 'DD/MM/YYYY'))",
           "INSERT INTO korva_fin.cotacao_teste VALUES (4, 2, TO_DATE('15/01/2026', 'DD/MM/YYYY'))",
           "INSERT INTO korva_fin.cotacao_teste VALUES (5, 1, TO_DATE('10/02/2026', 'DD/MM/YYYY'))",
           "INSERT INTO korva_fin.cotacao_teste VALUES (6, 3, TO_DATE('10/02/2026', 'DD/MM/YYYY'))"});
  // The second call adds 31 days: for rows 2 and 4, 15/01 becomes 15/02 and the rate goes from 5
  // to 5.5. Row 3 has 5.5 already. An answer kept for the index alone, without the day, would fail
  // in rows 2 to 4; row 6 has NULL twice.
  EXPECT_EQ(Rows("SELECT k, korva_fin.valor_indice(indice, dia), korva_fin.valor_indice(indice, dia + 31) "
                 "FROM korva_fin.cotacao_teste ORDER BY k"),
            (std::vector<std::string>{"1|1|1", "2|5|5.5", "3|5.5|5.5", "4|5|5.5", "5|1|1", "6||"}));
}

// The filters' and searches' conditions: each value bound, a like pattern with its wildcards
// escaped after ESCAPE '\' matching the text as typed; without ESCAPE a backslash is a plain
// character, as on Oracle.
TEST_P(StatementCasesOnEnginesTest, BoundPatternsDatesAndNumbersOfAFilteredList) {
  // Names 4 and 5 differ just where a wildcard could stand: '%' against '0' and '_' against 'X'. A
  // pattern whose escape is lost therefore finds both and gives itself away. Name 6 holds a real
  // backslash.
  ExecAll({"INSERT INTO korva_ven.cliente VALUES (4, 'DESC 50% A_B', 'RECIFE', 99, TO_DATE('01/03/2026', 'DD/MM/YYYY'))",
           "INSERT INTO korva_ven.cliente VALUES (5, 'DESC 500 AXB', 'RECIFE', 99, NULL)",
           "INSERT INTO korva_ven.cliente VALUES (6, 'C:\\TEMP', 'RECIFE', 1, NULL)"});
  // The text ends in an open where, and each condition below is appended to it. The conditions
  // name the columns in quoted upper case, which is how the unquoted names of the inner query are
  // known in Oracle.
  const std::string lista = "SELECT * FROM ( SELECT codigo, nome, limite, cadastro FROM korva_ven.cliente) X where ";
  // The pattern %50\%% with its escape asks for a literal percent sign and finds 4, while %A_B
  // without one finds 4 and 5. The date range takes in both its ends, 01/03 and 10/03, and leaves
  // out customer 2 on 11/03. In the last entry customer 4 has a limite of exactly 99, which is not
  // above 99, so 1 remains.
  const struct {
    const char* condicao;
    Params valores;
    std::vector<std::string> codigos;
  } casos[] = {
      {"(\"NOME\" like :FILTRO_1 escape :FILTRO_2)", {{"FILTRO_1", Variant("%50\\%%")}, {"FILTRO_2", Variant("\\")}}, {"4"}},
      {"(\"NOME\" LIKE :FILTRO_1 ESCAPE '\\')", {{"FILTRO_1", Variant("%A\\_B")}}, {"4"}},
      {"(\"NOME\" LIKE :FILTRO_1)", {{"FILTRO_1", Variant("%A_B")}}, {"4", "5"}},
      {"(\"NOME\" LIKE :FILTRO_1)", {{"FILTRO_1", Variant("C:\\T%")}}, {"6"}},
      {"(\"NOME\" LIKE :FILTRO_1 ESCAPE '\\')", {{"FILTRO_1", Variant("C:\\\\T%")}}, {"6"}},
      {"(\"CADASTRO\" BETWEEN TO_DATE(:FILTRO_1, :FILTRO_2) AND TO_DATE(:FILTRO_3, :FILTRO_4))",
       {{"FILTRO_1", Variant("01/03/2026")}, {"FILTRO_2", Variant("DD-MM-YYYY")}, {"FILTRO_3", Variant("10/03/2026")},
        {"FILTRO_4", Variant("DD-MM-YYYY")}},
       {"1", "4"}},
      {"(\"LIMITE\" > :FILTRO_1 AND \"CODIGO\" IN (:FILTRO_2, :FILTRO_3))",
       {{"FILTRO_1", Variant(99LL)}, {"FILTRO_2", Variant(1LL)}, {"FILTRO_3", Variant(4.0)}},
       {"1"}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.condicao);
    // The whole list is wrapped once more, so that the order can be set without touching the
    // condition under test.
    EXPECT_EQ(Rows("SELECT codigo FROM (" + lista + caso.condicao + ") ORDER BY codigo", caso.valores), caso.codigos);
  }
}

// A text column keeps its declared length as Oracle does, counted in characters: a longer value
// is refused with ORA-12899 naming the column and both lengths, and nothing is written.
TEST_P(StatementCasesOnEnginesTest, ATextColumnRefusesAValueLongerThanItsDeclaredLength) {
  // Oracle's messages name a column as schema, table and column, each quoted and in upper case,
  // although the statements below write them in lower case.
  const std::string coluna = "\"KORVA_VEN\".\"ENTREGA\".\"TRANSPORTADORA\"";
  // Builds the text expected for a value of the given length; 20 is the length the fixture
  // declares for transportadora.
  const auto recusa = [&coluna](size_t real) {
    return "ORA-12899: valor muito grande para a coluna " + coluna + " (real: " + std::to_string(real) + ", máximo: 20)";
  };
  // Twenty characters in both. The accented ones take two bytes each in UTF-8, forty in all, so a
  // length counted in bytes would refuse a value that has to fit.
  const std::string vinte(20, 'x'), acentos = "ÇÃÕÉÍÓÚÂÊÔÀçãõéíóúâê";
  // The refused values reach the column in different ways: bound, as a literal, from a query, or
  // joined to what the row holds. The lengths add up as 'ANA' with 18 dots, or 'RAPIDA' with 15,
  // both 21. Entries with real as 0 must be written.
  const struct {
    const char* sql;
    Params valores;
    size_t real;  // 0: written
  } casos[] = {
      {"INSERT INTO korva_ven.entrega VALUES (20, 1, :t)", {{"T", Variant(vinte)}}, 0},
      {"INSERT INTO korva_ven.entrega VALUES (21, 1, :t)", {{"T", Variant(acentos)}}, 0},
      {"INSERT INTO korva_ven.entrega VALUES (22, 1, :t)", {{"T", Variant(vinte + "y")}}, 21},
      {"INSERT INTO korva_ven.entrega (numero, transportadora) VALUES (23, 'RAPIDA LOGISTICA DO BRASIL')", {}, 26},
      {"INSERT INTO korva_ven.entrega SELECT 24, 1, nome || :t FROM korva_ven.cliente WHERE codigo = 1",
       {{"T", Variant(std::string(18, '.'))}},
       21},
      {"UPDATE korva_ven.entrega SET transportadora = transportadora || :t WHERE numero = 10",
       {{"T", Variant(std::string(15, '.'))}},
       21},
      {"UPDATE korva_ven.entrega SET transportadora = :t WHERE numero = 10", {{"T", Variant(acentos + "!")}}, 21},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.sql);
    // Read anew at each turn, because the entries that are written add rows which the later
    // comparisons must include.
    const std::vector<std::string> antes = Rows("SELECT numero, transportadora FROM korva_ven.entrega ORDER BY numero");
    if (caso.real == 0) {
      // An accepted value must write exactly one row.
      EXPECT_EQ(Exec(caso.sql, caso.valores), 1);
      continue;
    }
    try {
      // Reaching the next line means that the column took a value it had to refuse.
      Exec(caso.sql, caso.valores);
      ADD_FAILURE() << "written";
    } catch (const EDatabaseError& erro) {
      EXPECT_EQ(erro.ErrorCode(), 12899);
      // Looked for within the message, so the engine may add words around it.
      EXPECT_NE(std::string(erro.what()).find(recusa(caso.real)), std::string::npos) << erro.what();
    }
    // A refused INSERT must leave no row, and a refused UPDATE must leave delivery 10 as it was.
    EXPECT_EQ(Rows("SELECT numero, transportadora FROM korva_ven.entrega ORDER BY numero"), antes);
  }
  // The accented text must also come back whole, neither cut nor changed in its encoding.
  EXPECT_EQ(One("SELECT transportadora FROM korva_ven.entrega WHERE numero = 21"), acentos);
}

// A number column keeps its declared precision and scale as Oracle does, on every way a value
// reaches it: rounded to its decimals (halves away from zero), refused with ORA-01438 naming the
// column when more integer digits remain than it has, a text that writes no number refused with
// ORA-01722 naming it too; a NUMBER of no precision refuses what Oracle's NUMBER cannot hold (10^126
// or more, an infinity, NaN: ORA-01426) and keeps what is below its least magnitude as 0; what is
// refused writes nothing.
TEST_P(StatementCasesOnEnginesTest, ANumberColumnHoldsItsPrecisionAndScale) {
  // The columns set different limits: peso has four digits before the comma and three after, lote
  // four digits and no decimals, taxa three digits that end at the fifth decimal and so at most
  // 0.00999, and livre no limit but that of NUMBER itself. Row 1 exists for the updates to work
  // on.
  ExecAll({"CREATE TABLE korva_ven.medida (id NUMBER(10), peso NUMBER(7,3), lote NUMBER(4), taxa NUMBER(3,5), livre NUMBER)",
           "INSERT INTO korva_ven.medida VALUES (1, 1, 1, 0, 1)"});
  const auto coluna = [](const std::string& nome) { return "\"KORVA_VEN\".\"MEDIDA\".\"" + nome + "\""; };
  // The message states the column's precision and scale, so both are passed in as declared in the
  // table above.
  const auto grande = [&](const std::string& nome, int precisao, int escala) {
    return "ORA-01438: valor maior que a precisão especificada usado para esta coluna " + coluna(nome) +
           " (precisão: " + std::to_string(precisao) + ", escala: " + std::to_string(escala) + ")";
  };
  const auto invalido = [&](const std::string& nome) { return "ORA-01722: número inválido para a coluna " + coluna(nome); };
  const auto transbordo = [&](const std::string& nome) { return "ORA-01426: overflow numérico para a coluna " + coluna(nome); };
  // Rounding goes before the check of size: 9999.9994 becomes 9999.999 and fits peso, while
  // 9999.9995 becomes 10000, has five integer digits and is refused. In the same way taxa keeps
  // 0.009994 as 0.00999 and refuses 0.01. The refused inserts can share id 8 because none of them
  // may leave a row.
  const struct {
    std::string sql;
    Params valores;
    std::string guardado;  // the row written, read back ("" when it is refused)
    std::string recusa;    // the refusal's text
  } casos[] = {
      {"INSERT INTO korva_ven.medida (id, peso) VALUES (2, :v)", {{"V", Variant(9999.9994)}}, "2|9999.999|||", ""},
      {"INSERT INTO korva_ven.medida (id, peso) VALUES (3, :v)", {{"V", Variant(-12.3455)}}, "3|-12.346|||", ""},
      {"INSERT INTO korva_ven.medida (id, peso) VALUES (4, '12,5')", {}, "4|12.5|||", ""},
      {"INSERT INTO korva_ven.medida (id, peso) VALUES (5, :v)", {{"V", Variant("7,25")}}, "5|7.25|||", ""},
      {"INSERT INTO korva_ven.medida (id, lote) VALUES (6, -9999)", {}, "6||-9999||", ""},
      {"INSERT INTO korva_ven.medida (id, taxa) VALUES (7, :v)", {{"V", Variant(0.009994)}}, "7|||0.00999|", ""},
      {"INSERT INTO korva_ven.medida (id, peso) VALUES (8, :v)", {{"V", Variant(9999.9995)}}, "", grande("PESO", 7, 3)},
      {"INSERT INTO korva_ven.medida (id, peso) VALUES (8, :v)", {{"V", Variant(1e308)}}, "", grande("PESO", 7, 3)},
      {"INSERT INTO korva_ven.medida (id, peso) VALUES (8, -10000)", {}, "", grande("PESO", 7, 3)},
      {"INSERT INTO korva_ven.medida (id, taxa) VALUES (8, 0.01)", {}, "", grande("TAXA", 3, 5)},
      {"INSERT INTO korva_ven.medida (id) VALUES (:v)", {{"V", Variant(1e10)}}, "", grande("ID", 10, 0)},
      {"INSERT INTO korva_ven.medida (id, peso) VALUES (8, 'doze')", {}, "", invalido("PESO")},
      {"INSERT INTO korva_ven.medida (id, livre) VALUES (8, 'doze')", {}, "", invalido("LIVRE")},
      {"INSERT INTO korva_ven.medida (id, lote) SELECT 8, codigo * 10000 FROM korva_ven.cliente WHERE codigo = 1", {}, "",
       grande("LOTE", 4, 0)},
      {"INSERT INTO korva_ven.medida (id, lote) SELECT 8, nome FROM korva_ven.cliente WHERE codigo = 1", {}, "",
       invalido("LOTE")},
      {"UPDATE korva_ven.medida SET lote = lote * 10000 WHERE id = 1", {}, "", grande("LOTE", 4, 0)},
      {"UPDATE korva_ven.medida SET peso = :v WHERE id = 1", {{"V", Variant(123456.7)}}, "", grande("PESO", 7, 3)},
      {"UPDATE korva_ven.medida SET lote = (SELECT nome FROM korva_ven.cliente WHERE codigo = 1) WHERE id = 1", {}, "",
       invalido("LOTE")},
      // a NUMBER of no precision: Oracle's range, below 10^126
      {"INSERT INTO korva_ven.medida (id, livre) VALUES (9, 9.99e125)", {}, "9||||9.99e+125", ""},
      {"INSERT INTO korva_ven.medida (id, livre) VALUES (10, :v)", {{"V", Variant(-9.99e125)}}, "10||||-9.99e+125", ""},
      {"INSERT INTO korva_ven.medida (id, livre) VALUES (11, 1e-200)", {}, "11||||0", ""},
      {"INSERT INTO korva_ven.medida (id, livre) VALUES (12, :v)", {{"V", Variant(1e-200)}}, "12||||0", ""},
      {"INSERT INTO korva_ven.medida (id, livre) VALUES (8, 1e126)", {}, "", transbordo("LIVRE")},
      {"INSERT INTO korva_ven.medida (id, livre) VALUES (8, :v)", {{"V", Variant(1e308)}}, "", transbordo("LIVRE")},
      {"INSERT INTO korva_ven.medida (id, livre) VALUES (8, '1e200')", {}, "", transbordo("LIVRE")},
      {"INSERT INTO korva_ven.medida (id, livre) VALUES (8, 1e125 * 100)", {}, "", transbordo("LIVRE")},
      {"INSERT INTO korva_ven.medida (id, livre) VALUES (8, :v)",
       {{"V", Variant(std::numeric_limits<double>::infinity())}}, "", "ORA-01426: overflow numérico"},
      {"INSERT INTO korva_ven.medida (id, livre) VALUES (8, :v)",
       {{"V", Variant(-std::numeric_limits<double>::infinity())}}, "", "ORA-01426: overflow numérico"},
      {"INSERT INTO korva_ven.medida (id, livre) VALUES (8, :v)",
       {{"V", Variant(std::numeric_limits<double>::quiet_NaN())}}, "", "ORA-01426: overflow numérico"},
      {"INSERT INTO korva_ven.medida (id, livre) SELECT 8, limite * 1e124 FROM korva_ven.cliente WHERE codigo = 1", {}, "",
       transbordo("LIVRE")},
      {"UPDATE korva_ven.medida SET livre = livre * 1e200 * 1e100 WHERE id = 1", {}, "", transbordo("LIVRE")},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.sql);
    // The state before the statement, to be compared after a refusal; earlier entries have already
    // added rows to it.
    const std::vector<std::string> antes = Rows("SELECT * FROM korva_ven.medida ORDER BY id");
    // An empty refusal marks an entry that must be written, and guardado then holds the whole row.
    if (caso.recusa.empty()) {
      EXPECT_EQ(Exec(caso.sql, caso.valores), 1);
      // The row's id is the part before the first bar, so "2|9999.999|||" is looked up as id 2.
      const std::string id = caso.guardado.substr(0, caso.guardado.find('|'));
      EXPECT_EQ(One("SELECT * FROM korva_ven.medida WHERE id = " + id), caso.guardado);
      continue;
    }
    try {
      Exec(caso.sql, caso.valores);
      ADD_FAILURE() << "written";
    } catch (const EDatabaseError& erro) {
      // The code is taken from the expected text itself: five digits after "ORA-", so "ORA-01438"
      // gives 1438.
      EXPECT_EQ(erro.ErrorCode(), std::stoi(caso.recusa.substr(4, 5)));
      // Just the listed part has to occur. For infinities and NaN the entries leave the column out
      // of it, so those are checked by the words of the overflow alone.
      EXPECT_NE(std::string(erro.what()).find(caso.recusa), std::string::npos) << erro.what();
    }
    // Covers the updates as well: row 1 must keep its values after a refused one.
    EXPECT_EQ(Rows("SELECT * FROM korva_ven.medida ORDER BY id"), antes);
  }
}

// A DATE column holds only dates, as Oracle holds them, on both engines: a text is read in the
// session's format (day/month/year, the time optional) and refused with Oracle's code for what in
// it is no date; a number is no date (ORA-00932); a day reckoned past Oracle's years is refused
// (ORA-01841); what is refused writes nothing, and every row still reads as a date.
TEST_P(StatementCasesOnEnginesTest, ADateColumnHoldsOnlyDates) {
  // Most entries write order 12, which starts without a date. The one that subtracts 1e7 days uses
  // order 10, because arithmetic on a NULL date would give NULL and no refusal. SYSDATE + 1 is
  // 16/03/2026 10:30:00 by the fixture's clock.
  const struct {
    std::string sql;
    Params valores;
    std::string guardado;  // the order's date written, read back ("" when it is refused)
    int recusa;
    const char* palavras;
  } casos[] = {
      {"UPDATE korva_ven.pedido SET emissao = 'xyz' WHERE numero = 12", {}, "", 1858, "caractere não numérico"},
      {"UPDATE korva_ven.pedido SET emissao = '31/02/2026' WHERE numero = 12", {}, "", 1839, "data não válida"},
      {"UPDATE korva_ven.pedido SET emissao = '2026-12-31' WHERE numero = 12", {}, "", 1843, "não é um mês válido"},
      {"UPDATE korva_ven.pedido SET emissao = '31/12/2026 25:00:00' WHERE numero = 12", {}, "", 1850, "a hora deve"},
      {"UPDATE korva_ven.pedido SET emissao = 46000 WHERE numero = 12", {}, "", 932, "esperado DATE obtido NUMBER"},
      {"UPDATE korva_ven.pedido SET emissao = valor WHERE numero = 12", {}, "", 932, "esperado DATE obtido NUMBER"},
      {"UPDATE korva_ven.pedido SET emissao = SYSDATE + 1e9 WHERE numero = 12", {}, "", 1841, "o ano (completo)"},
      {"UPDATE korva_ven.pedido SET emissao = emissao - 1e7 WHERE numero = 10", {}, "", 1841, "o ano (completo)"},
      {"UPDATE korva_ven.pedido SET emissao = :d WHERE numero = 12", {{"D", Variant("xyz")}}, "", 1858,
       "caractere não numérico"},
      {"UPDATE korva_ven.pedido SET emissao = :d WHERE numero = 12", {{"D", Variant("31/02/2026")}}, "", 1839,
       "data não válida"},
      {"INSERT INTO korva_ven.pedido (numero, cliente, emissao) VALUES (50, 1, 'amanhã')", {}, "", 1858,
       "caractere não numérico"},
      {"INSERT INTO korva_ven.pedido (numero, cliente, emissao) SELECT 50, 1, nome FROM korva_ven.cliente WHERE codigo = 1",
       {}, "", 1858, "caractere não numérico"},
      {"INSERT INTO korva_ven.pedido (numero, cliente, emissao) SELECT 50, 1, codigo FROM korva_ven.cliente WHERE codigo = 1",
       {}, "", 932, "esperado DATE obtido NUMBER"},
      // dates written as the session writes them
      {"UPDATE korva_ven.pedido SET emissao = '31/12/2026 23:59:58' WHERE numero = 12", {}, "31/12/2026 23:59:58", 0, ""},
      {"UPDATE korva_ven.pedido SET emissao = :d WHERE numero = 12", {{"D", Variant("15/03/2026")}}, "15/03/2026 00:00:00",
       0, ""},
      {"UPDATE korva_ven.pedido SET emissao = SYSDATE + 1 WHERE numero = 12", {}, "16/03/2026 10:30:00", 0, ""},
      {"INSERT INTO korva_ven.pedido (numero, cliente, emissao) SELECT 50, 1, '01/04/2026 08:00' FROM dual", {},
       "01/04/2026 08:00:00", 0, ""},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.sql);
    // The dates are written out with TO_CHAR, so a value that is not a date would show here too.
    // Order 12 keeps what an accepted entry wrote, hence the reading at each turn.
    const std::vector<std::string> antes = Rows("SELECT numero, TO_CHAR(emissao, 'DD/MM/YYYY HH24:MI:SS') FROM korva_ven.pedido ORDER BY numero");
    try {
      Exec(caso.sql, caso.valores);
      // Reached when the statement went through, so an entry that expects a code fails here.
      EXPECT_EQ(caso.recusa, 0) << "written";
      // The inserts write order 50, as "(50," in VALUES or " 50," in a select list, and the
      // accepted updates write order 12. An entry on another order would need this choice widened.
      const std::string numero = caso.sql.find("(50,") != std::string::npos || caso.sql.find(" 50,") != std::string::npos ? "50" : "12";
      EXPECT_EQ(One("SELECT TO_CHAR(emissao, 'DD/MM/YYYY HH24:MI:SS') FROM korva_ven.pedido WHERE numero = " + numero),
                caso.guardado);
      // Frees the key 50 for the next insert; after an update there is nothing to delete.
      Exec("DELETE FROM korva_ven.pedido WHERE numero = 50");
    } catch (const EDatabaseError& erro) {
      // Entries that must be written carry the code 0, so an unexpected refusal fails on this line
      // with its message shown.
      EXPECT_EQ(erro.ErrorCode(), caso.recusa) << erro.what();
      EXPECT_NE(std::string(erro.what()).find(caso.palavras), std::string::npos) << erro.what();
      // Nothing may be left of a refused write, neither order 50 nor a changed date.
      EXPECT_EQ(Rows("SELECT numero, TO_CHAR(emissao, 'DD/MM/YYYY HH24:MI:SS') FROM korva_ven.pedido ORDER BY numero"),
                antes);
    }
  }
}

// NVL, COALESCE, NVL2, DECODE and CASE give the same value, or the same refusal, on both engines,
// as Oracle gives them: the values take the type of the first one (a number written as its text
// with the decimal comma, a text read as a number or a date under the session's settings), a
// literal that cannot be converted is refused wherever it stands, a value converted only when it
// is the one given; a CASE does not mix a text with a number.
TEST_P(StatementCasesOnEnginesTest, ChoicesOfValuesConvertThemAsOracleDoes) {
  // NVL(cidade, limite) starts with a text, so 250.5 becomes '250,5', while NVL(limite, '0,5')
  // starts with a number and gives 0.5. NVL(limite, cidade) passes for customers 1 and 2, who have
  // a limite, and is refused with customer 3, whose 'OLINDA' would have to be a number. The DECODE
  // with '-' likewise gives rows until customer 3 reaches that default.
  const struct {
    std::string sql;
    std::vector<std::string> linhas;  // the codes 1, 2 and 3 of the customers, one row each
    int recusa;                       // the refusal's Oracle code, 0 when it gives its rows
  } casos[] = {
      {"SELECT NVL(cadastro, 'aberto') FROM korva_ven.cliente", {}, 1858},
      {"SELECT NVL(limite, '-') FROM korva_ven.cliente", {}, 1722},
      {"SELECT NVL(limite, '0,5') FROM korva_ven.cliente", {"1000", "250.5", "0.5"}, 0},
      {"SELECT COALESCE(cadastro, '01/01/2026') FROM korva_ven.cliente", {}, 932},
      {"SELECT COALESCE(cadastro, TO_DATE('01/01/2026', 'DD/MM/YYYY')) FROM korva_ven.cliente",
       {"10/03/2026", "11/03/2026 14:20:00", "01/01/2026"}, 0},
      {"SELECT NVL(cidade, limite) FROM korva_ven.cliente", {"RECIFE", "250,5", "OLINDA"}, 0},
      {"SELECT NVL(cidade, cadastro) FROM korva_ven.cliente WHERE codigo = 2", {"11/03/2026"}, 0},
      {"SELECT NVL(limite, cidade) FROM korva_ven.cliente WHERE codigo < 3", {"1000", "250.5"}, 0},
      {"SELECT NVL(limite, cidade) FROM korva_ven.cliente WHERE codigo = 3", {}, 1722},
      {"SELECT NVL2(cidade, nome, limite) FROM korva_ven.cliente", {"ANA", "250,5", "CARLA"}, 0},
      {"SELECT DECODE(codigo, 3, 'nenhum', limite) FROM korva_ven.cliente", {"1000", "250,5", "nenhum"}, 0},
      {"SELECT DECODE(codigo, 1, limite, 2, cidade, '-') FROM korva_ven.cliente WHERE codigo < 3", {"1000", ""}, 0},
      {"SELECT DECODE(codigo, 1, limite, 2, cidade, '-') FROM korva_ven.cliente", {}, 1722},
      {"SELECT CASE WHEN codigo = 1 THEN limite ELSE nome END FROM korva_ven.cliente", {}, 932},
      {"SELECT CASE codigo WHEN 1 THEN 'um' WHEN 2 THEN 2 END FROM korva_ven.cliente", {}, 932},
      {"SELECT CASE WHEN codigo = 1 THEN limite WHEN codigo = 2 THEN NULL ELSE 0 END FROM korva_ven.cliente",
       {"1000", "", "0"}, 0},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.sql);
    try {
      // The order is added here to every statement, so an entry must end where an ORDER BY can
      // follow and must have codigo in reach.
      const std::vector<std::string> linhas = Rows(caso.sql + " ORDER BY codigo");
      // Reached when the statement gave rows; an entry that expects a refusal fails here.
      EXPECT_EQ(caso.recusa, 0) << "given";
      EXPECT_EQ(linhas, caso.linhas);
    } catch (const EDatabaseError& erro) {
      // An entry that should give rows has the code 0, so a refusal of it shows up here.
      EXPECT_EQ(erro.ErrorCode(), caso.recusa) << erro.what();
    }
  }
}

// DECODE, GREATEST, LEAST, COALESCE and NULLIF compare and give values as Oracle does, on both
// engines: DECODE compares its value and its search values as of the first search value's type,
// GREATEST and LEAST as of the first value's (a number written as its text with the decimal comma,
// a text read as a number or a date under the session's settings, a text that writes none refused
// with ORA-01722); COALESCE and NULLIF convert nothing and refuse a text beside a number or a date
// (ORA-00932). Each refusal is told in Portuguese.
TEST_P(StatementCasesOnEnginesTest, ComparedValuesTakeTheTypeOracleGivesThem) {
  // DECODE('01', 1, ...) compares numbers and matches, but DECODE(1, '01', ...) compares '1' with
  // '01' and does not. GREATEST('2', 10) compares texts and gives 2, while GREATEST(2, '10')
  // compares numbers and gives 10. In LEAST(NULL, 1, 'a') the leading NULL settles the result, and
  // the 'a' causes no refusal.
  const struct {
    std::string sql;
    std::vector<std::string> linhas;
    int recusa;  // the refusal's Oracle code, 0 when it gives its rows
    const char* palavras;  // words of the refusal
  } casos[] = {
      {"SELECT DECODE('01', 1, 'um', 'outro') FROM dual", {"um"}, 0, ""},
      {"SELECT DECODE('2', 1, 'um', '2', 'dois', 'outro') FROM dual", {"dois"}, 0, ""},
      {"SELECT DECODE(1, '01', 'um', 'outro') FROM dual", {"outro"}, 0, ""},
      {"SELECT DECODE(1, '1', 'um', 'outro') FROM dual", {"um"}, 0, ""},
      {"SELECT DECODE('x', 1, 'um', 'outro') FROM dual", {}, 1722, "número inválido"},
      {"SELECT DECODE(codigo, 10, 'dez', 11, 'onze', '-') FROM korva_ven.situacao WHERE codigo <> 'X1' ORDER BY 1",
       {"dez", "onze"}, 0, ""},
      {"SELECT DECODE(codigo, 10, 'dez', '-') FROM korva_ven.situacao", {}, 1722, "número inválido"},
      {"SELECT DECODE(numero, '010', 'zero', '11', 'onze', '-') FROM korva_ven.pedido ORDER BY numero",
       {"-", "onze", "-"}, 0, ""},
      {"SELECT DECODE(cadastro, '10/03/2026', 'dia 10', 'outro') FROM korva_ven.cliente ORDER BY codigo",
       {"dia 10", "outro", "outro"}, 0, ""},
      {"SELECT LEAST('a', 1), LEAST('a', 1.5), GREATEST('2', 10), GREATEST(2, '10') FROM dual", {"1|1,5|2|10"}, 0, ""},
      {"SELECT LEAST(1, 'a') FROM dual", {}, 1722, "número inválido"},
      {"SELECT GREATEST(limite, cidade) FROM korva_ven.cliente WHERE codigo = 1", {}, 1722, "número inválido"},
      {"SELECT GREATEST(cidade, limite) FROM korva_ven.cliente WHERE codigo = 1", {"RECIFE"}, 0, ""},
      {"SELECT LEAST(cadastro, '01/03/2026'), GREATEST('01/01/2020', cadastro) FROM korva_ven.cliente WHERE codigo = 1",
       {"01/03/2026|10/03/2026"}, 0, ""},
      {"SELECT LEAST(cadastro, 'amanhã') FROM korva_ven.cliente", {}, 1858, "caractere não numérico"},
      {"SELECT LEAST(NULL, 1, 'a'), GREATEST(1, NULL) FROM dual", {"|"}, 0, ""},
      {"SELECT COALESCE(NULL, 1, 'a') FROM dual", {}, 932, "esperado NUMBER obtido CHAR"},
      {"SELECT COALESCE('a', 1) FROM dual", {}, 932, "esperado CHAR obtido NUMBER"},
      {"SELECT COALESCE(cidade, limite) FROM korva_ven.cliente", {}, 932, "esperado CHAR obtido NUMBER"},
      {"SELECT COALESCE(NULL, limite, codigo, 0) FROM korva_ven.cliente ORDER BY codigo", {"1000", "250.5", "3"}, 0, ""},
      {"SELECT NULLIF(1, '1') FROM dual", {}, 932, "esperado NUMBER obtido CHAR"},
      {"SELECT NULLIF(nome, codigo) FROM korva_ven.cliente", {}, 932, "esperado CHAR obtido NUMBER"},
      {"SELECT NULLIF(nome, 'ANA') FROM korva_ven.cliente ORDER BY codigo", {"", "bruno", "CARLA"}, 0, ""},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.sql);
    try {
      // Run as written: several entries read dual, so those with more than one row to compare
      // bring their own ORDER BY.
      const std::vector<std::string> linhas = Rows(caso.sql);
      EXPECT_EQ(caso.recusa, 0) << "given";
      EXPECT_EQ(linhas, caso.linhas);
    } catch (const EDatabaseError& erro) {
      EXPECT_EQ(erro.ErrorCode(), caso.recusa) << erro.what();
      // For entries that give rows the words are empty and are found in any message; the code on
      // the line above is what fails them.
      EXPECT_NE(std::string(erro.what()).find(caso.palavras), std::string::npos) << erro.what();
    }
  }
}

// Runs each TEST_P of the fixture once for SQLite and once for PostgreSQL, with EngineName forming
// the suffix of the test's name.
INSTANTIATE_TEST_SUITE_P(Engines, StatementCasesOnEnginesTest, ::testing::Values(Engine::SQLite, Engine::PostgreSQL),
                         EngineName);

// The numbers build on each other from the sequence's start at 100, so a draw added or removed
// here moves every value after it.
TEST_F(StatementCasesTest, NextvalGivesOneValuePerRow) {
  // Two references in one row share a single number: the row reads 100|100 and not 100|101.
  EXPECT_EQ(One("SELECT korva_ven.seq_pedido.NEXTVAL, korva_ven.seq_pedido.nextval FROM dual"), "100|100");
  // CURRVAL repeats the last number drawn and takes none, which the insert below confirms by
  // starting at 101.
  EXPECT_EQ(One("SELECT korva_ven.seq_pedido.CURRVAL FROM dual"), "100");
  // Three customers make three rows, and each row draws once for both its columns, giving 101 to
  // 103.
  Exec("INSERT INTO korva_ven.pedido (numero, cliente, tipo) "
       "SELECT korva_ven.seq_pedido.NEXTVAL, korva_ven.seq_pedido.NEXTVAL, 'X' FROM korva_ven.cliente");
  EXPECT_EQ(Rows("SELECT numero, cliente FROM korva_ven.pedido WHERE tipo = 'X' ORDER BY numero"),
            (std::vector<std::string>{"101|101", "102|102", "103|103"}));
  // The name without its schema must lead to the same sequence and continue it.
  EXPECT_EQ(One("SELECT seq_pedido.nextval FROM dual"), "104");
  // A second connection to the same file goes on with 105, so the count lives in the database and
  // not in the connection that drew before.
  auto other = Connection::Open(dir_.File("test.db"));
  EXPECT_EQ(RowsOf(*other, "SELECT korva_ven.seq_pedido.NEXTVAL FROM dual")[0], "105");
}

// A number NEXTVAL gave is never given again, also when the work that drew it is undone: a
// rolled-back transaction, a rolled-back savepoint or a statement that failed.
TEST_F(StatementCasesTest, ANumberNextvalGaveIsNotGivenAgainAfterItsWorkIsUndone) {
  // Starts at 50 and goes down by 5, to show that a number is not given back in that direction
  // either.
  Exec("CREATE SEQUENCE korva_ven.seq_desce START WITH 50 INCREMENT BY -5");
  const auto draw = [this](const std::string& sequence) { return One("SELECT " + sequence + ".NEXTVAL FROM dual"); };
  // The entries run in order, and the first three share one sequence. Each draws a number, undoes
  // the work, and the check then draws the next: 100 and 101, 102 and 103, 104 and 105. Moving an
  // entry changes the numbers of the others.
  const struct {
    const char* what;
    const char* sequence;
    std::function<void()> drawAndUndo;
    const char* next;
  } cases[] = {
      {"a rolled-back transaction", "korva_ven.seq_pedido",
       [&] {
         // The number is drawn inside the transaction, so anything the draw wrote there goes away
         // with the rollback; the next number must still be 101.
         db_->StartTransaction();
         EXPECT_EQ(draw("korva_ven.seq_pedido"), "100");
         db_->Rollback();
       },
       "101"},
      {"a statement that failed", "korva_ven.seq_pedido",
       [&] {
         // The division by zero makes the statement fail after NEXTVAL has had its turn in the
         // same row. The number 102 is spent on it, which is why 103 comes next.
         EXPECT_THROW(Exec("INSERT INTO korva_ven.pedido (numero, cliente, tipo) "
                           "VALUES (korva_ven.seq_pedido.NEXTVAL, 1, NULL || (1 / 0))"),
                      EDatabaseError);
       },
       "103"},
      {"a rolled-back savepoint (a unit of work inside a caller's transaction)", "korva_ven.seq_pedido",
       [&] {
         db_->StartTransaction();
         // Savepoints are set on SQLite's own handle, beneath the connection, which goes on
         // treating the whole as one open transaction.
         ASSERT_EQ(sqlite3_exec(sql::SqliteHandle(db_->Handle()), "SAVEPOINT antes", nullptr, nullptr, nullptr), SQLITE_OK);
         EXPECT_EQ(draw("korva_ven.seq_pedido"), "104");
         // Undoes the work since the savepoint but leaves the transaction open, so the commit that
         // follows still has something to close.
         ASSERT_EQ(sqlite3_exec(sql::SqliteHandle(db_->Handle()), "ROLLBACK TO antes", nullptr, nullptr, nullptr), SQLITE_OK);
         db_->Commit();
       },
       "105"},
      {"a descending sequence", "korva_ven.seq_desce",
       [&] {
         db_->StartTransaction();
         EXPECT_EQ(draw("korva_ven.seq_desce"), "50");
         db_->Rollback();
       },
       "45"},
  };
  for (const auto& c : cases) {
    c.drawAndUndo();
    // This check is a draw of its own and uses up a number, which the next entry on the same
    // sequence has to count in.
    EXPECT_EQ(draw(c.sequence), c.next) << c.what;
  }
}

// A save retried after its key collided with a row takes the next number, not the same one again.
TEST_F(StatementCasesTest, ARetriedInsertMovesPastTheNumbersThatCollided) {
  Exec("CREATE SEQUENCE korva_ven.seq_colide START WITH 10");  // orders 10 to 12 exist
  int attempts = 0;
  // The limit of five attempts ends the loop even if the sequence gives the same number again and
  // again; the count below then fails instead of the test hanging.
  for (bool saved = false; !saved && attempts < 5;) {
    ++attempts;
    try {
      // The numbers 10, 11 and 12 break the primary key one after the other. Each failed insert
      // must leave its number spent, or the next attempt would collide on it again.
      Exec("INSERT INTO korva_ven.pedido (numero, cliente, tipo) VALUES (korva_ven.seq_colide.NEXTVAL, 1, 'R')");
      saved = true;
    } catch (const EDatabaseError&) {
    }
  }
  // Three collisions and then the insert that succeeds, with 13.
  EXPECT_EQ(attempts, 4);
  EXPECT_EQ(Rows("SELECT numero FROM korva_ven.pedido WHERE tipo = 'R'"), std::vector<std::string>{"13"});
}

// The connection is new and has drawn nothing, although the sequence itself exists from the
// set-up.
TEST_F(StatementCasesTest, CurrvalBeforeNextvalIsAnError) {
  try {
    Rows("SELECT korva_ven.seq_pedido.CURRVAL FROM dual");
    FAIL();
  } catch (const EDatabaseError& error) {
    // Oracle's ORA-08002, for a CURRVAL that the session has not yet defined, which differs from
    // the 2289 of an unknown sequence.
    EXPECT_EQ(error.ErrorCode(), 8002);
  }
}

TEST_F(StatementCasesTest, DefaultValuesAndDeleteWithoutFrom) {
  // The insert leaves filial out, so the column's DEFAULT 1 has to fill it.
  Exec("INSERT INTO korva_ven.pedido (numero, cliente) VALUES (20, 3)");
  EXPECT_EQ(One("SELECT filial FROM korva_ven.pedido WHERE numero = 20"), "1");
  // Oracle lets DELETE go without FROM. Customer 1 has orders 10 and 11, so two rows go; the next
  // statement does the same with an alias, and order 12 is what remains.
  EXPECT_EQ(Exec("DELETE korva_ven.pedido WHERE cliente = 1"), 2);
  EXPECT_EQ(Exec("DELETE korva_ven.pedido p WHERE p.numero = 20"), 1);
  EXPECT_EQ(One("SELECT count(*) FROM korva_ven.pedido"), "1");
}

TEST_F(StatementCasesTest, UpdateWithRowValueSubqueryAndInsertSelect) {
  // Both columns are filled from one row of a query that looks at the row being updated: order 12
  // belongs to customer 2, whose limite is 250.5.
  Exec("UPDATE korva_ven.pedido p SET (valor, tipo) = (SELECT c.limite, 'L' FROM korva_ven.cliente c "
       "WHERE c.codigo = p.cliente) WHERE p.numero = 12");
  EXPECT_EQ(One("SELECT valor, tipo FROM korva_ven.pedido WHERE numero = 12"), "250.5|L");
  // The bound value is a text and emissao a date, so it has to be read as day/month/year. Order 11
  // of 13/03/2026 qualifies; order 10 is a day earlier and order 12 has no date.
  EXPECT_EQ(Exec("INSERT INTO korva_ven.entrega (numero, filial) SELECT numero, filial FROM korva_ven.pedido "
                 "WHERE emissao >= :d",
                 {{"D", "13/03/2026"}}),
            1);
}

// There are no results to check: the test passes when neither statement throws.
TEST_F(StatementCasesTest, LockTableAndSetRoleAreAccepted) {
  // A table lock in Oracle lasts until the transaction ends, so the statement is tried inside one
  // and the commit closes it.
  db_->StartTransaction();
  Exec("LOCK TABLE korva_ven.pedido IN EXCLUSIVE MODE NOWAIT");
  Exec("SET ROLE todos IDENTIFIED BY segredo");
  db_->Commit();
}

TEST_F(StatementCasesTest, DatabaseLinkNamesAttachedDatabase) {
  std::string path = dir_.File("master.db");
  {
    // The connection lives in a block of its own, so it is closed before its file is attached to
    // the other one.
    auto master = Connection::Open(path);
    master->Execute("CREATE TABLE korva.empresa (codigo NUMBER(4), nome VARCHAR2(30))");
    master->Execute("INSERT INTO korva.empresa VALUES (1, 'MATRIZ')");
  }
  sqlite3_stmt* attach = nullptr;
  // ATTACH is SQLite's own statement and goes to its handle directly. The path is a parameter, so
  // characters in it need no quoting.
  ASSERT_EQ(sqlite3_prepare_v2(sql::SqliteHandle(db_->Handle()), "ATTACH DATABASE ?1 AS MASTER", -1, &attach, nullptr), SQLITE_OK);
  // SQLITE_TRANSIENT makes SQLite take its own copy of the path.
  sqlite3_bind_text(attach, 1, path.c_str(), -1, SQLITE_TRANSIENT);
  ASSERT_EQ(sqlite3_step(attach), SQLITE_DONE);
  sqlite3_finalize(attach);
  // The link name after the @ has to lead to the database attached as MASTER; the fixture's own
  // database has no table korva.empresa.
  EXPECT_EQ(One("SELECT e.nome FROM korva.empresa@MASTER e WHERE e.codigo = 1"), "MATRIZ");
}

TEST_F(StatementCasesTest, TableFunctionInFrom) {
  ServerTableFunction numbers;
  // Registered in upper case, while the statements below write the name in lower case, with and
  // without the schema.
  numbers.name = "KORVA.PKG_TESTE.NUMEROS";
  numbers.params = {"P_QTDE"};
  numbers.columns = {{"N", ColumnKind::Integer}, {"DIA", ColumnKind::Date}};
  // Gives as many rows as the argument says, numbered from 1, with the same number as the day in
  // January 2026. The argument should stay within 31 for the dates to exist; zero gives no rows.
  numbers.run = [](Connection&, const std::vector<Variant>& args) {
    std::vector<std::vector<Variant>> rows;
    for (int i = 1; i <= args[0].AsInteger(); ++i) rows.push_back({Variant(i), Variant::FromDate(EncodeDate(2026, 1, i))});
    return rows;
  };
  // The registry is a single instance and not part of the fixture, so the name should not clash
  // with that of another test's function.
  ServerObjects::Instance().RegisterTableFunction(numbers);
  EXPECT_EQ(Rows("SELECT * FROM TABLE(korva.pkg_teste.numeros(2))"),
            (std::vector<std::string>{"1|01/01/2026", "2|02/01/2026"}));
  // The same function without the TABLE keyword and with a bound argument: three rows come out,
  // and the outer condition drops the first.
  EXPECT_EQ(Rows("SELECT t.n FROM korva.pkg_teste.numeros(:q) t WHERE t.n > 1", {{"Q", 3}}),
            (std::vector<std::string>{"2", "3"}));
  // Joined with a real table and called without its schema. The function gives 1 to 3, and x.n < 3
  // leaves customers 1 and 2.
  EXPECT_EQ(Rows("SELECT c.nome FROM korva_ven.cliente c, TABLE(pkg_teste.numeros(3)) x WHERE x.n = c.codigo AND x.n < 3 "
                 "ORDER BY 1"),
            (std::vector<std::string>{"ANA", "bruno"}));
}

TEST_F(StatementCasesTest, ServerFunctionCallableInSql) {
  ServerFunction message;
  message.name = "KORVA.PKG_TESTE.SAUDACAO";
  message.resultKind = ColumnKind::Text;
  // The function gets the connection and runs a query of its own on it while the statement that
  // called it is still under way.
  message.run = [](Connection& connection, const std::vector<Variant>& args) {
    auto statement = connection.Prepare("SELECT nome FROM korva_ven.cliente WHERE codigo = :1");
    // Positions in Bind count from zero, so the placeholder :1 is position 0. The at() throws when
    // the call brings no argument, where [] would read past the end.
    statement->Bind(0, args.at(0));
    // The step decides the answer: a customer that exists is greeted by name, and an unknown code
    // gives "?".
    return Variant(statement->Step() ? "Olá " + statement->Value(0).AsString() : std::string("?"));
  };
  ServerObjects::Instance().RegisterFunction(message);
  EXPECT_EQ(One("SELECT korva.pkg_teste.saudacao(:1) FROM dual", {{"1", 3}}), "Olá CARLA");
}

// A function that answers alike throughout a statement is asked once a statement while its
// arguments are constants of it (literals, bound values), once for each value a column gives it,
// and again by the next execution; a function without the mark is asked every row.
TEST_F(StatementCasesTest, AFunctionThatAnswersAlikeWithinAStatementIsAskedOnceForConstantArguments) {
  int perguntas = 0;
  // Builds a function that returns ten times its argument and counts how often it is asked. Both
  // functions share the counter, so it is set to zero before each measurement.
  auto contador = [&perguntas](const char* name, bool sameWithinStatement) {
    ServerFunction function;
    function.name = name;
    function.resultKind = ColumnKind::Integer;
    function.run = [&perguntas](Connection&, const std::vector<Variant>& args) {
      ++perguntas;
      return Variant(args.at(0).AsInteger() * 10);
    };
    // The mark is the one difference between the two functions, so a difference in the counts
    // comes from it.
    function.sameWithinStatement = sameWithinStatement;
    ServerObjects::Instance().RegisterFunction(function);
  };
  contador("KORVA.PKG_TESTE.FIXA", true);
  contador("KORVA.PKG_TESTE.VARIA", false);
  const int linhas = static_cast<int>(Rows("SELECT codigo FROM korva_ven.cliente").size());
  // With a single row, asking once a statement and asking once a row would give the same count,
  // and the test would prove nothing.
  ASSERT_GT(linhas, 1);
  // The codes 1, 2 and 3 have the remainders 1, 0 and 1, so two distinct arguments over three
  // rows.
  const int paridades = static_cast<int>(Rows("SELECT DISTINCT MOD(codigo, 2) FROM korva_ven.cliente").size());
  // There must be fewer distinct arguments than rows, so that the MOD case can tell the two ways
  // of asking apart.
  ASSERT_LT(paridades, linhas);

  struct Caso {
    const char* sql;
    Params params;
    int perguntas;
  };
  const std::vector<Caso> casos = {
      {"SELECT korva.pkg_teste.fixa(2) FROM korva_ven.cliente", {}, 1},
      {"SELECT korva.pkg_teste.fixa(:v) FROM korva_ven.cliente", {{"v", 3}}, 1},
      {"SELECT korva.pkg_teste.fixa(codigo) FROM korva_ven.cliente", {}, linhas},
      {"SELECT korva.pkg_teste.fixa(MOD(codigo, 2)) FROM korva_ven.cliente", {}, paridades},
      {"SELECT korva.pkg_teste.varia(2) FROM korva_ven.cliente", {}, linhas},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.sql);
    // Run twice with the count starting over: the second execution must ask as often as the first,
    // so no answer may be carried from one execution to the next.
    for (int execucao = 0; execucao < 2; ++execucao) {
      perguntas = 0;
      const std::vector<std::string> resultado = Rows(caso.sql, caso.params);
      EXPECT_EQ(static_cast<int>(resultado.size()), linhas);
      EXPECT_EQ(perguntas, caso.perguntas);
    }
  }
  perguntas = 0;
  // Two executions with different bound values must ask twice; an answer kept from the first would
  // show as 40 in the second.
  EXPECT_EQ(One("SELECT korva.pkg_teste.fixa(:v) FROM dual", {{"v", 4}}), "40");
  EXPECT_EQ(One("SELECT korva.pkg_teste.fixa(:v) FROM dual", {{"v", 5}}), "50");
  EXPECT_EQ(perguntas, 2);
}

// A function that answers alike for the same data is asked once for each arguments however many
// columns and rows ask it, while nothing is written; again once a change is written; and at every
// call by a statement that writes, whose rows change what it reads.
TEST_F(StatementCasesTest, AFunctionThatAnswersAlikeForTheSameDataIsAskedOnceARow) {
  int perguntas = 0;
  ServerFunction function;
  function.name = "KORVA.PKG_TESTE.LIMITE";
  function.resultKind = ColumnKind::Float;
  // Unlike a plain calculation, this answer depends on a table, so it may be kept only while the
  // table's content stays the same.
  function.run = [&perguntas](Connection& connection, const std::vector<Variant>& args) {
    ++perguntas;
    auto statement = connection.Prepare("SELECT limite FROM korva_ven.cliente WHERE codigo = :1");
    statement->Bind(0, args.at(0));
    return statement->Step() ? statement->Value(0) : Variant::Null();
  };
  function.sameForTheSameData = true;
  ServerObjects::Instance().RegisterFunction(function);
  const int linhas = static_cast<int>(Rows("SELECT codigo FROM korva_ven.cliente").size());
  // The test speaks of answers shared among rows, so it needs more than one.
  ASSERT_GT(linhas, 1);

  // Two rows with three calls each make six calls, but the arguments are just 1 and 2, so the
  // function may be asked twice in all.
  EXPECT_EQ(Rows("SELECT korva.pkg_teste.limite(codigo), korva.pkg_teste.limite(codigo) + 1, "
                 "korva.pkg_teste.limite(1) FROM korva_ven.cliente WHERE codigo <= 2 ORDER BY codigo"),
            (std::vector<std::string>{"1000|1001|1000", "250.5|251.5|1000"}));
  EXPECT_EQ(perguntas, 2);
  perguntas = 0;
  // The answer for 2 is still known from the statement before, as nothing has been written since;
  // the function is not asked at all.
  EXPECT_EQ(One("SELECT korva.pkg_teste.limite(2) FROM dual"), "250.5");
  EXPECT_EQ(perguntas, 0);
  // A write makes the kept answers void: the next call must ask once more and see 300, not 250.5.
  Exec("UPDATE korva_ven.cliente SET limite = 300 WHERE codigo = 2");
  EXPECT_EQ(One("SELECT korva.pkg_teste.limite(2) FROM dual"), "300");
  EXPECT_EQ(perguntas, 1);

  perguntas = 0;
  // The argument is the constant 1, but the first row changes what it reads. Row 1 becomes 1000 +
  // 1 = 1001, and row 2 must then see 1001 and become 1002. With a kept answer both would be 1001.
  Exec("UPDATE korva_ven.cliente SET limite = korva.pkg_teste.limite(1) + 1 WHERE codigo <= 2");
  EXPECT_EQ(perguntas, 2);
  EXPECT_EQ(Rows("SELECT limite FROM korva_ven.cliente WHERE codigo <= 2 ORDER BY codigo"),
            (std::vector<std::string>{"1001", "1002"}));
}

// A statement that must fail, the Oracle code expected and a part of the message. The code is 0
// where the error carries no Oracle number, as for a text without its closing quote.
struct ErrorCase {
  const char* statement;
  int code;
  const char* mentions;
};

TEST_F(StatementCasesTest, UnsupportedOrUnknownGivesClearErrors) {
  // The words in the third column make sure the message points at the cause: a qualified name has
  // to be given in full and in upper case, even though the statement wrote it in lower case.
  const std::vector<ErrorCase> cases = {
      {"SELECT nao_existe(1) FROM dual", 904, "nao_existe"},
      {"SELECT korva.pkg_nada.funcao(1) FROM dual", 904, "KORVA.PKG_NADA.FUNCAO"},
      {"SELECT korva_ven.seq_nada.NEXTVAL FROM dual", 2289, "KORVA_VEN.SEQ_NADA"},
      {"SELECT codigo FROM korva_ven.cliente START WITH codigo = 1 CONNECT BY PRIOR codigo = limite", 900, "CONNECT BY"},
      {"SELECT * FROM korva.pkg_nada.tabela(1)", 904, "KORVA.PKG_NADA.TABELA"},
      {"SELECT codigo FROM korva_ven.cliente WHERE ROWNUM > 1", 900, "ROWNUM"},
      {"SELECT 1/0 FROM dual", 1476, "divisor"},
      {"SELECT FROM dual", 900, "SELECT FROM dual"},
      {"SELECT 'abc FROM dual", 0, "unterminated"},
  };
  for (const auto& errorCase : cases) {
    SCOPED_TRACE(errorCase.statement);
    try {
      Rows(errorCase.statement);
      // Getting here means that the statement ran; the failure is noted and the remaining entries
      // are still tried.
      ADD_FAILURE() << "no error";
    } catch (const EDatabaseError& error) {
      EXPECT_EQ(error.ErrorCode(), errorCase.code) << error.what();
      EXPECT_NE(std::string(error.what()).find(errorCase.mentions), std::string::npos) << error.what();
    }
  }
}

TEST_F(StatementCasesTest, PasswordsNeverAppearInErrors) {
  // What counts here is the message, if there is one: the test does not ask whether this form is
  // refused, just that the word after IDENTIFIED BY is not repeated.
  try {
    Exec("SET ROLE todos IDENTIFIED BY segredo x y");
  } catch (const EDatabaseError& error) {
    EXPECT_EQ(std::string(error.what()).find("segredo"), std::string::npos) << error.what();
  }
  try {
    // Here a second statement follows the first, and an error is required; its message must leave
    // the password out as well.
    Exec("SET ROLE todos IDENTIFIED BY segredo; SELECT");
    FAIL();
  } catch (const EDatabaseError& error) {
    EXPECT_EQ(std::string(error.what()).find("segredo"), std::string::npos) << error.what();
  }
}

TEST_F(StatementCasesTest, GlobalTemporaryTablesArePrivatePerConnection) {
  // Opened before the table exists, so this connection has to come to know the table later, when
  // it is first asked for it.
  auto early = Connection::Open(dir_.File("test.db"));
  // PRESERVE ROWS keeps the rows past a commit, so the row inserted next is still there when the
  // queries below look for it.
  Exec("CREATE GLOBAL TEMPORARY TABLE korva.clausula_in (chave VARCHAR2(30), numero NUMBER(15)) ON COMMIT PRESERVE ROWS");
  Exec("INSERT INTO korva.clausula_in VALUES ('A', 1)");
  auto other = Connection::Open(dir_.File("test.db"));
  // The definition is shared but the rows are not: the new connection finds the table and finds it
  // empty.
  EXPECT_EQ(RowsOf(*other, "SELECT count(*) FROM korva.clausula_in")[0], "0");
  other->Execute("INSERT INTO korva.clausula_in VALUES ('B', 2)");
  // The other connection's row B must not appear here, and the one inserted through this
  // connection is still in place.
  EXPECT_EQ(One("SELECT chave FROM korva.clausula_in"), "A");
  EXPECT_EQ(RowsOf(*early, "SELECT count(*) FROM korva.clausula_in")[0], "0");
}

TEST_F(StatementCasesTest, DdlFormsRun) {
  // The statements build on each other: the second replaces the view made by the first, so OR
  // REPLACE meets both a missing and an existing view. The index forms come with and without a
  // schema, and one with a descending column.
  ExecAll({"CREATE OR REPLACE VIEW korva_ven.v_cliente AS SELECT codigo, nome, cadastro FROM korva_ven.cliente WHERE cidade IS NOT NULL",
           "CREATE OR REPLACE VIEW korva_ven.v_cliente AS SELECT codigo, nome, cadastro FROM korva_ven.cliente",
           "CREATE UNIQUE INDEX korva_ven.ix_cliente_nome ON korva_ven.cliente (nome)",
           "CREATE INDEX ix_pedido_cliente ON korva_ven.pedido (cliente, emissao DESC)"});
  auto statement = db_->Prepare("SELECT cadastro FROM korva_ven.v_cliente WHERE codigo = 1");
  // The kind is checked before the first step, so it comes from the column's declaration, reached
  // through the view, and not from a value.
  EXPECT_EQ(statement->Column(0).kind, ColumnKind::Date);
  ASSERT_TRUE(statement->Step());
  EXPECT_EQ(ResultText(statement->Value(0)), "10/03/2026");
  // The statement has been stepped and is still open on the view, so it is let go before the view
  // is dropped.
  statement.reset();
  Exec("DROP VIEW korva_ven.v_cliente");
  Exec("DROP SEQUENCE korva_ven.seq_pedido");
  // The sequence worked by this name until it was dropped; afterwards the name must be refused and
  // not quietly start a new count.
  EXPECT_THROW(Rows("SELECT korva_ven.seq_pedido.NEXTVAL FROM dual"), EDatabaseError);
}

}  // namespace
}  // namespace korva::sql::test
