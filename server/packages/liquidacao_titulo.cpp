#include "server/packages/liquidacao_titulo.h"

#include "server/packages/package_values.h"

namespace korva::server {

void LiquidaTitulo(sql::Connection& connection, const TabelaTitulo& titulos, const Variant& titulo, double valor,
                   const Variant& tipo, const Variant& data) {
  const std::string onde = " WHERE " + titulos.chave + " = :titulo";
  connection.Execute("UPDATE " + titulos.tabela + " SET " + titulos.pago + " = GREATEST(NVL(" + titulos.pago +
                         ", 0) + :valor, 0), codigo_tipo_baixa = DECODE(SIGN(:valor), 1, :tipo, codigo_tipo_baixa)" +
                         onde,
                     {{"VALOR", Variant(valor)}, {"TIPO", tipo}, {"TITULO", titulo}});
  auto estado = connection.Prepare("SELECT NVL(valor, 0) + NVL(despesas, 0) - NVL(abatimento, 0) - NVL(" +
                                   titulos.pago + ", 0), NVL(" + titulos.pago + ", 0), data_baixa FROM " +
                                   titulos.tabela + onde);
  estado->Bind("TITULO", titulo);
  if (!estado->Step()) return;
  const double aberto = Round2(Number(estado->Value(0)));
  const double pago = Number(estado->Value(1));
  const bool liquidado = !estado->Value(2).IsNull();
  estado.reset();
  if (aberto <= 0 && !liquidado && valor > 0) {
    connection.Execute("UPDATE " + titulos.tabela + " SET data_baixa = TRUNC(NVL(:data, SYSDATE)), usuario_baixa = USER" +
                           onde,
                       {{"DATA", data}, {"TITULO", titulo}});
  } else if (aberto > 0 && liquidado && valor < 0) {
    connection.Execute("UPDATE " + titulos.tabela +
                           " SET data_baixa = NULL, usuario_baixa = NULL, "
                           "codigo_tipo_baixa = DECODE(:pago, 0, NULL, codigo_tipo_baixa)" +
                           onde,
                       {{"PAGO", Variant(pago)}, {"TITULO", titulo}});
  }
}

}  // namespace korva::server
