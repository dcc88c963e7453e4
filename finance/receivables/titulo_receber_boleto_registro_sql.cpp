/*
 * Narrows the shared boleto statement to one receivable by handing it SQL conditions, and holds
 * two plain queries for the observation and the print request.
 */
#include "finance/receivables/titulo_receber_boleto_registro_sql.h"

#include "edoc/boleto/boleto_sql.h"

namespace korva::finance {

namespace {

// Starts with AND and ends with a line break, so another condition can follow it.
constexpr const char* kTitulo = "           AND tr.sequencial_titulo_receber = :TITULO_RECEBER\n";

}  // namespace

std::string SqlParametrosPlugBoleto() { return edoc::SqlBoletoPlugBoleto(kTitulo, kTitulo); }

std::string SqlParametrosPlugBoletoCobranca() {
  // The species condition goes into the first argument alone.
  return edoc::SqlBoletoPlugBoleto(std::string(kTitulo) + "           AND ec.tipo = 'CO'\n", kTitulo);
}

// The outer join keeps the bank's row when no account is given; the flag is then NULL and DECODE
// falls to the bank's text.
const char* const kSqlObsBanco =
    "SELECT /*PRG #9070*/ DECODE(cc.utiliza_observacao_boleto, 1, cc.observacao_boleto, b.observacao_boleto) "
    "observacao_boleto FROM korva_fin.banco b, korva_fin.conta_corrente cc "
    "WHERE b.codigo_banco = :BANCO AND cc.sequencial_conta_corrente (+) = :SEQUENCIAL_CONTA_CORRENTE";

const char* const kSqlSolicitaPlugBoleto =
    "SELECT /*PRG #9070*/ SEQUENCIAL_TITULO_RECEBER, VALOR, ID_INTEGRACAO_PLUGBOLETO FROM korva_fin.titulo_receber "
    "WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO_RECEBER";

}  // namespace korva::finance
