/*
 * Decides which bank accounts may take a receipt and finds one of them by its number. The rule is
 * a piece of SQL text, which the look-up adds to its own WHERE, so both apply the same limits.
 */
#include "finance/receipts/conta_recebimento.h"

#include "frame/korva_lookups.h"
#include "platform/base/format.h"
#include "platform/data/query.h"

namespace korva::finance {

// The text refers to conta_corrente as C, so a query that uses it must give the table that alias.
std::string CondicaoContaRecebimento(int tipoBaixa, double empresa) {
  std::string condicao = "C.ATIVA = 'S' AND korva_fin.pkg_tipo_baixa.permissao_conta_corrente(" +
                         std::to_string(tipoBaixa) + ", C.SEQUENCIAL_CONTA_CORRENTE) = 1";
  const Variant local = ValorConfig("utiliza_empresa_local");
  if (!local.IsNullOrEmpty() && local.AsInteger() == 1) {
    // Whole digits only: 12.0 becomes "12", without the decimals that std::to_string would add to
    // a double.
    const std::string codigo = FormatFloat("0", empresa);
    // The outer parentheses keep the OR from bypassing the active and permission tests.
    condicao += " AND (C.CODIGO_EMPRESA = " + codigo +
                " OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM korva_fis.filial F "
                "WHERE F.CODIGO_EMPRESA_FILIAL = " + codigo + "))";
  }
  return condicao;
}

std::optional<ContaRecebimento> BuscaContaRecebimento(const std::string& numero, int tipoBaixa, double empresa) {
  data::Query conta("Data_Base");
  conta.SQL.SetText(
      "SELECT C.SEQUENCIAL_CONTA_CORRENTE, C.NOME, A.CODIGO_AGENCIA, A.NOME NOME_AGENCIA, B.CODIGO_BANCO,\n"
      "  B.NOME NOME_BANCO\n"
      "FROM korva_fin.conta_corrente C, korva_fin.agencia A, korva_fin.banco B\n"
      "WHERE A.SEQUENCIAL_AGENCIA (+) = C.SEQUENCIAL_AGENCIA AND B.CODIGO_BANCO (+) = A.CODIGO_BANCO\n"
      "  AND C.NUMERO_CONTA = :numero AND " + CondicaoContaRecebimento(tipoBaixa, empresa));
  conta.ParamByName("numero").SetAsString(numero);
  conta.Open();
  // An unknown, inactive or forbidden account all end here alike. One without an agency is still
  // found, through the outer joins.
  if (conta.IsEmpty()) return std::nullopt;
  ContaRecebimento achada;
  achada.sequencial_conta_corrente = conta.FieldByName("SEQUENCIAL_CONTA_CORRENTE").AsFloat();
  achada.nome = conta.FieldByName("NOME").AsString();
  achada.codigo_banco = conta.FieldByName("CODIGO_BANCO").AsString();
  achada.nome_banco = conta.FieldByName("NOME_BANCO").AsString();
  achada.codigo_agencia = conta.FieldByName("CODIGO_AGENCIA").AsString();
  achada.nome_agencia = conta.FieldByName("NOME_AGENCIA").AsString();
  return achada;
}

}  // namespace korva::finance
