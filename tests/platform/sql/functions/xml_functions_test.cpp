/*
 * Checks EXTRACTVALUE and XMLTYPE on a small namespaced document, reading elements and an
 * attribute by path and then provoking the errors for bad XML and a bad path.
 */
#include "oracle_function_fixture.h"

namespace korva::sql::testing {
namespace {

using XmlFunctionsTest = OracleFunctionTest;

// A CT-e process document in its default namespace: the unprefixed path reaches its elements.
TEST_F(XmlFunctionsTest, ExtractValueReadsTheFirstNodeOfThePath) {
// Both macros expand to string literals, which the compiler joins to the literals around them in
// each case.
#define KORVA_CTE                                                                                        \
  "XMLTYPE('<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"3.00\"><CTe><infCte>"               \
  "<emit><CNPJ>44555666000177</CNPJ><xNome>Transportes Rápidos</xNome></emit><vPrest><vTPrest>900.50</vTPrest>"  \
  "</vPrest></infCte></CTe></cteProc>')"
#define KORVA_NS "'xmlns=\"http://www.portalfiscal.inf.br/cte\"'"
  // The namespace argument is optional: xNome is found without it. A path that meets no node gives
  // NULL, not an error.
  ExpectCases({
      {"EXTRACTVALUE(" KORVA_CTE ", '//cteProc/CTe/infCte/emit/CNPJ', " KORVA_NS ")", "44555666000177"},
      {"EXTRACTVALUE(" KORVA_CTE ", '//cteProc/CTe/infCte/emit/xNome')", "Transportes Rápidos"},
      {"EXTRACTVALUE(" KORVA_CTE ", '/cteProc/@versao')", "3.00"},
      {"EXTRACTVALUE(" KORVA_CTE ", '//cteProc/CTe/infCte/dest/CNPJ', " KORVA_NS ")", "<NULL>"},
      {"EXTRACTVALUE(NULL, '//a')", "<NULL>"},
      {"XMLTYPE(NULL)", "<NULL>"},
  });
#undef KORVA_CTE
#undef KORVA_NS
  // Unclosed XML and a malformed path have different codes, so a caller can tell bad data from a
  // bad query.
  ExpectErrors({
      {"EXTRACTVALUE('<a><b>', '//a')", "ORA-31011"},
      {"EXTRACTVALUE('<a/>', '//[')", "ORA-31013"},
  });
}

}  // namespace
}  // namespace korva::sql::testing
