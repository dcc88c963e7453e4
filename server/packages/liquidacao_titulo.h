#pragma once
// The settlement a title's payments or receipts bring about on the database side, shared by the
// receivables (korva_fin.titulo_receber, VALOR_RECEBIDO) and the payables (korva_fin.titulo_pagar,
// VALOR_PAGO): one payment row of `valor` (negative: a row deleted) of write-off type `tipo` dated
// `data` is added to the paid amount (never below 0) with its type; a title whose paid amount
// reaches its value (VALOR + DESPESAS - ABATIMENTO, to the cent) is settled (DATA_BAIXA the row's
// day, the server's when it has none; USUARIO_BAIXA the connected user); a deletion that leaves it
// short reopens it (DATA_BAIXA and USUARIO_BAIXA emptied, and the type once nothing is paid).
#include <string>

#include "platform/base/variant.h"
#include "platform/sql/connection.h"

namespace korva::server {

struct TabelaTitulo {
  std::string tabela;  // "korva_fin.titulo_receber"
  std::string chave;   // "sequencial_titulo_receber"
  std::string pago;    // "valor_recebido"
};

void LiquidaTitulo(sql::Connection& connection, const TabelaTitulo& titulos, const Variant& titulo, double valor,
                   const Variant& tipo, const Variant& data);

}  // namespace korva::server
