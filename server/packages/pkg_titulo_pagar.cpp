// What the payables screens call of the finance schema:
//
// korva_fin.valor_indice(indice, data): the value of a currency index on a day, the latest
//   korva_fin.indice_valor row dated on or before that day; Null when there is none. The rates are
//   reference data: a statement asks it once for each index and day.
// korva_fin.pkg_titulo_pagar.valor_liquidado(chave, data, indice): the net amount paid on the
//   payable up to the day (korva_fin.pagamento_titulo.valor_liquido, and the payments by occurrence
//   of ocorrencia_pagar_gatilhos.cpp), in the payable's currency.
// korva_fin.pkg_titulo_pagar.valor_aberto(chave, data): 0 once the payable is settled (DATA_BAIXA
//   set); otherwise VALOR + DESPESAS - ABATIMENTO - what was paid up to the day, never below 0.
// korva_fin.pkg_titulo_pagar.valor_atualizado(chave, data): the open value, plus, when the day lies
//   after the due date, the fine (MULTA), the interest (VALOR_JUROS) and the daily late interest
//   (MORA_DIARIA) per day late; minus the discount (DESCONTO, a percentage of VALOR for
//   TIPO_DESCONTO 'P') while the day is on or before DATA_DESCONTO; never below 0. 0 once settled.
// korva_fin.pkg_titulo_pagar.valor_pago(chave): the net amount paid on the payable (its payments,
//   invoice payments and payments by occurrence), 0 when none.
// korva_fin.pkg_titulo_pagar.concatena_numero_titulo / concatena_data_emissao /
//   concatena_data_vencimento / concatena_obs_titulo_recibo(parte, data, tipo): for a payment
//   receipt, the numbers, emission dates ("dd/mm/yyyy"), due dates and observations of the payables
//   selected for it (korva.clausula_in, CHAVE 0) whose party is `parte` (tipo 'C' a client, the
//   payable's CODIGO_CLIENTE; otherwise a supplier, its CODIGO_FORNECEDOR without a client) and,
//   when `data` is given, that have a payment or invoice payment on that day; joined with ", "
//   (observations with "; "), in the order of the numbers; Null when none.
// korva_fin.descricao_titulo(chave): the payee's name: the customer's when the payable names one,
//   else the supplier's; Null for an unknown payable or payee.
//
// Also declares the schema KORVA_ACAD (academic enrolments) that payables of origin C consult.
#include <algorithm>
#include <cmath>

#include "platform/sql/server_objects.h"
#include "server/packages/ocorrencia_pagar_gatilhos.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

// What was paid of the payable up to the day; asked by several of the values a statement lists of
// the payable, read once for its row.
double ValorLiquidado(sql::Connection& connection, const Variant& chave, const Variant& data) {
  const auto pago = [&] {
    const double pagamentos = Number(FirstValue(
        connection,
        "SELECT SUM(valor_liquido) FROM korva_fin.pagamento_titulo "
        "WHERE sequencial_titulo_pagar = :chave AND (:data IS NULL OR TRUNC(data) <= TRUNC(:data))",
        {{"CHAVE", chave}, {"DATA", data}}));
    return std::vector<Variant>{Variant(pagamentos + PagoPorOcorrencias(connection, chave, data))};
  };
  return Number(OnceForTheSameData(connection, "titulo_pagar.liquidado_ate", {chave, data}, pago).front());
}

struct Titulo {
  bool existe = false;
  bool liquidado = false;
  double valor = 0, despesas = 0, abatimento = 0, multa = 0, juros = 0, mora = 0, desconto = 0;
  std::string tipoDesconto;
  Variant vencimento, dataDesconto;
};

Titulo LeTitulo(sql::Connection& connection, const Variant& chave) {
  const std::vector<Variant> linha = FirstRowOnce(
      connection,
      "SELECT data_baixa, valor, despesas, abatimento, multa, valor_juros, mora_diaria, desconto, tipo_desconto, "
      "TRUNC(data_vencimento), TRUNC(data_desconto) FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = :chave",
      {{"CHAVE", chave}});
  Titulo titulo;
  if (linha.empty()) return titulo;
  titulo.existe = true;
  titulo.liquidado = !linha[0].IsNull();
  titulo.valor = Number(linha[1]);
  titulo.despesas = Number(linha[2]);
  titulo.abatimento = Number(linha[3]);
  titulo.multa = Number(linha[4]);
  titulo.juros = Number(linha[5]);
  titulo.mora = Number(linha[6]);
  titulo.desconto = Number(linha[7]);
  titulo.tipoDesconto = linha[8].IsNull() ? "" : linha[8].AsString();
  titulo.vencimento = linha[9];
  titulo.dataDesconto = linha[10];
  return titulo;
}

double Aberto(sql::Connection& connection, const Titulo& titulo, const Variant& chave, const Variant& data) {
  if (titulo.liquidado) return 0.0;
  return std::max(0.0, Round2(titulo.valor + titulo.despesas - titulo.abatimento -
                              ValorLiquidado(connection, chave, data)));
}

Variant ValorAberto(sql::Connection& connection, const std::vector<Variant>& args) {
  const Titulo titulo = LeTitulo(connection, Arg(args, 0));
  if (!titulo.existe) return Variant::Null();
  return Variant(Aberto(connection, titulo, Arg(args, 0), Arg(args, 1)));
}

Variant ValorAtualizado(sql::Connection& connection, const std::vector<Variant>& args) {
  const Titulo titulo = LeTitulo(connection, Arg(args, 0));
  if (!titulo.existe) return Variant::Null();
  if (titulo.liquidado) return Variant(0.0);
  double valor = Aberto(connection, titulo, Arg(args, 0), Arg(args, 1));
  const Variant data = Arg(args, 1);
  if (!data.IsNullOrEmpty()) {
    const double dia = std::floor(data.AsDouble());
    if (!titulo.vencimento.IsNull() && dia > titulo.vencimento.AsDouble()) {
      valor += titulo.multa + titulo.juros + titulo.mora * (dia - titulo.vencimento.AsDouble());
    } else if (!titulo.dataDesconto.IsNull() && dia <= titulo.dataDesconto.AsDouble()) {
      valor -= titulo.tipoDesconto == "P" ? titulo.valor * titulo.desconto / 100.0 : titulo.desconto;
    }
  }
  return Variant(std::max(0.0, Round2(valor)));
}

Variant ValorLiquidadoFn(sql::Connection& connection, const std::vector<Variant>& args) {
  return Variant(ValorLiquidado(connection, Arg(args, 0), Arg(args, 1)));
}

Variant ValorIndice(sql::Connection& connection, const std::vector<Variant>& args) {
  return FirstValue(connection,
                    "SELECT valor FROM korva_fin.indice_valor WHERE codigo_indice = :indice "
                    "AND data = (SELECT MAX(data) FROM korva_fin.indice_valor "
                    "            WHERE codigo_indice = :indice AND data <= TRUNC(:data))",
                    {{"INDICE", Arg(args, 0)}, {"DATA", Arg(args, 1)}});
}

Variant DescricaoTitulo(sql::Connection& connection, const std::vector<Variant>& args) {
  return FirstValue(connection,
                    "SELECT NVL(c.razao_social, f.razao_social) FROM korva_fin.titulo_pagar t "
                    "LEFT JOIN korva_fin.cliente c ON c.codigo_cliente = t.codigo_cliente "
                    "LEFT JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor "
                    "WHERE t.sequencial_titulo_pagar = :chave",
                    {{"CHAVE", Arg(args, 0)}});
}

Variant ValorPago(sql::Connection& connection, const std::vector<Variant>& args) {
  return Variant(Number(FirstValue(connection,
                                   "SELECT NVL((SELECT SUM(valor_liquido) FROM korva_fin.pagamento_titulo "
                                   "WHERE sequencial_titulo_pagar = :chave), 0) + "
                                   "NVL((SELECT SUM(valor_liquido) FROM korva_fin.pagamento_fatura "
                                   "WHERE sequencial_titulo_pagar = :chave), 0) FROM dual",
                                   {{"CHAVE", Arg(args, 0)}})) +
                 PagoPorOcorrencias(connection, Arg(args, 0), Variant::Null()));
}

// The receipt's payables of one party (and paid on one day, when given), one column of each.
Variant ConcatenaRecibo(sql::Connection& connection, const std::vector<Variant>& args, const std::string& coluna,
                        const std::string& separador) {
  const std::string tipo = Arg(args, 2).IsNullOrEmpty() ? "F" : Arg(args, 2).AsString();
  auto statement = connection.Prepare(
      "SELECT " + coluna + " FROM korva_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar IN "
      "(SELECT numero FROM korva.clausula_in WHERE chave = 0) AND " +
      (tipo == "C" ? std::string("t.codigo_cliente = :parte")
                   : std::string("t.codigo_cliente IS NULL AND t.codigo_fornecedor = :parte")) +
      " AND (:data IS NULL OR EXISTS (SELECT 1 FROM korva_fin.pagamento_titulo p "
      "WHERE p.sequencial_titulo_pagar = t.sequencial_titulo_pagar AND TRUNC(p.data) = TRUNC(:data)) "
      "OR EXISTS (SELECT 1 FROM korva_fin.pagamento_fatura f "
      "WHERE f.sequencial_titulo_pagar = t.sequencial_titulo_pagar AND TRUNC(f.data) = TRUNC(:data))) "
      "ORDER BY t.numero_titulo, t.sequencial_titulo_pagar");
  statement->Bind("PARTE", Arg(args, 0));
  statement->Bind("DATA", Arg(args, 1));
  std::string juntos;
  while (statement->Step()) {
    const Variant valor = statement->Value(0);
    if (valor.IsNullOrEmpty()) continue;
    juntos += (juntos.empty() ? "" : separador) + valor.AsString();
  }
  return juntos.empty() ? Variant::Null() : Variant(juntos);
}

Variant ConcatenaNumeroTitulo(sql::Connection& connection, const std::vector<Variant>& args) {
  return ConcatenaRecibo(connection, args, "t.numero_titulo", ", ");
}
Variant ConcatenaDataEmissao(sql::Connection& connection, const std::vector<Variant>& args) {
  return ConcatenaRecibo(connection, args, "TO_CHAR(t.data_emissao, 'DD/MM/YYYY')", ", ");
}
Variant ConcatenaDataVencimento(sql::Connection& connection, const std::vector<Variant>& args) {
  return ConcatenaRecibo(connection, args, "TO_CHAR(t.data_vencimento, 'DD/MM/YYYY')", ", ");
}
Variant ConcatenaObsTituloRecibo(sql::Connection& connection, const std::vector<Variant>& args) {
  return ConcatenaRecibo(connection, args, "t.observacao", "; ");
}

}  // namespace

void RegisterPkgTituloPagar() {
  auto& registry = sql::ServerObjects::Instance();
  registry.RegisterSchema("KORVA_ACAD");
  registry.RegisterFunction(
      {"KORVA_FIN.VALOR_INDICE", sql::ColumnKind::Float, ValorIndice, /*sameWithinStatement=*/true});
  registry.RegisterFunction({"KORVA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO", sql::ColumnKind::Float, ValorLiquidadoFn,
                             /*sameWithinStatement=*/false, /*writes=*/false, /*sameForTheSameData=*/true});
  registry.RegisterFunction({"KORVA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO", sql::ColumnKind::Float, ValorAberto,
                             /*sameWithinStatement=*/false, /*writes=*/false, /*sameForTheSameData=*/true});
  registry.RegisterFunction({"KORVA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO", sql::ColumnKind::Float, ValorAtualizado,
                             /*sameWithinStatement=*/false, /*writes=*/false, /*sameForTheSameData=*/true});
  registry.RegisterFunction({"KORVA_FIN.DESCRICAO_TITULO", sql::ColumnKind::Text, DescricaoTitulo});
  registry.RegisterFunction({"KORVA_FIN.PKG_TITULO_PAGAR.VALOR_PAGO", sql::ColumnKind::Float, ValorPago,
                             /*sameWithinStatement=*/false, /*writes=*/false, /*sameForTheSameData=*/true});
  registry.RegisterFunction(
      {"KORVA_FIN.PKG_TITULO_PAGAR.CONCATENA_NUMERO_TITULO", sql::ColumnKind::Text, ConcatenaNumeroTitulo});
  registry.RegisterFunction(
      {"KORVA_FIN.PKG_TITULO_PAGAR.CONCATENA_DATA_EMISSAO", sql::ColumnKind::Text, ConcatenaDataEmissao});
  registry.RegisterFunction(
      {"KORVA_FIN.PKG_TITULO_PAGAR.CONCATENA_DATA_VENCIMENTO", sql::ColumnKind::Text, ConcatenaDataVencimento});
  registry.RegisterFunction(
      {"KORVA_FIN.PKG_TITULO_PAGAR.CONCATENA_OBS_TITULO_RECIBO", sql::ColumnKind::Text, ConcatenaObsTituloRecibo});
}

}  // namespace korva::server
