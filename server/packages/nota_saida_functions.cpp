// Stand-ins of the database functions the print layouts call on an outbound note, each of the
// note's sequencial_nota_saida, answered from the note's tax lines (korva_fis.tributacao_saida):
//
// korva_ven.CODIGO_NATUREZA(note): the nature of operation of the note's first tax line (lowest
//   key); Null when the note has none.
// korva_ven.DESCRICAO_NATUREZA(note): the name of that nature in korva_mat.natureza_operacao;
//   Null when there is none.
// korva_fis.ALIQUOTA_ICMS(note): the rate of the note's first ICMS line (tax type 1); 0 when none.
// korva_fis.BASE_ICMS(note), korva_fis.VALOR_ICMS(note): the sums of base and tax of the note's
//   ICMS lines; korva_fis.VALOR_IPI(note): the sum of tax of its IPI lines (tax type 2); 0 when
//   there is none.
//
// korva_fis.BASE_ICMS_SUBSTITUICAO(note), korva_fis.VALOR_ICMS_SUBSTITUICAO(note): the sums of the
//   ICMS substitution base and value of the note's items (korva_mat.item_nota_servico); 0 when
//   there is none.
//
// And two text functions the layouts' statements use:
// korva.formata_rg_inscricao(registration, person type, state): the state registration as the
//   forms print it, here the registration without surrounding blanks; Null for a Null or blank
//   registration.
// korva.POS(text, part): the 1-based position of the first occurrence of part in text, 0 when
//   there is none; Null when either is Null.
// korva_pcp.NUMERO_CONTRATO(note): the contract the note's order sells under
//   (korva_ven.pedido.numero_contrato); Null when there is none.
// korva_ven.pkg_item_saida_produto.lote_compra(item): the purchase lots of an outbound item, the
//   lots of its weighing (korva_ven.item_saida_produto_lote.id_lote) joined by ", " in lot order;
//   Null when it has none.
#include <string>

#include "platform/base/text.h"
#include "platform/sql/server_objects.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

Variant FirstValue(sql::Connection& connection, const std::string& sql, const Variant& nota) {
  auto statement = connection.Prepare(sql);
  statement->Bind("NOTA", nota);
  return statement->Step() ? statement->Value(0) : Variant::Null();
}

Variant ZeroWhenNull(const Variant& value) { return value.IsNull() ? Variant(0.0) : value; }

constexpr const char* kPrimeiraLinha =
    "SELECT codigo_natureza_operacao FROM korva_fis.tributacao_saida WHERE sequencial_nota_saida = :nota "
    "ORDER BY sequencial_tributacao_saida";

Variant CodigoNatureza(sql::Connection& connection, const std::vector<Variant>& args) {
  return FirstValue(connection, kPrimeiraLinha, args.at(0));
}

Variant DescricaoNatureza(sql::Connection& connection, const std::vector<Variant>& args) {
  const Variant codigo = FirstValue(connection, kPrimeiraLinha, args.at(0));
  if (codigo.IsNull()) return Variant::Null();
  return FirstValue(connection, "SELECT nome FROM korva_mat.natureza_operacao WHERE codigo_natureza_operacao = :nota",
                    codigo);
}

Variant AliquotaIcms(sql::Connection& connection, const std::vector<Variant>& args) {
  return ZeroWhenNull(FirstValue(connection,
                                 "SELECT aliquota FROM korva_fis.tributacao_saida WHERE sequencial_nota_saida = :nota "
                                 "AND codigo_tipo_imposto = 1 ORDER BY sequencial_tributacao_saida",
                                 args.at(0)));
}

// The sum of a column over the note's items.
sql::ServerFunction SumOfItems(const std::string& name, const std::string& column) {
  const std::string sql =
      "SELECT SUM(" + column + ") FROM korva_mat.item_nota_servico WHERE sequencial_nota_saida = :nota";
  return {name, sql::ColumnKind::Float, [sql](sql::Connection& connection, const std::vector<Variant>& args) {
            return ZeroWhenNull(FirstValue(connection, sql, args.at(0)));
          }};
}

// The sum of a column over the note's tax lines of one tax type.
sql::ServerFunction SumOfTaxLines(const std::string& name, const std::string& column, int tipoImposto) {
  const std::string sql = "SELECT SUM(" + column +
                          ") FROM korva_fis.tributacao_saida WHERE sequencial_nota_saida = :nota "
                          "AND codigo_tipo_imposto = " +
                          std::to_string(tipoImposto);
  return {name, sql::ColumnKind::Float, [sql](sql::Connection& connection, const std::vector<Variant>& args) {
            return ZeroWhenNull(FirstValue(connection, sql, args.at(0)));
          }};
}

Variant FormataRgInscricao(sql::Connection&, const std::vector<Variant>& args) {
  if (args.empty() || args[0].IsNull()) return Variant::Null();
  const std::string inscricao = Trim(args[0].AsString());
  if (inscricao.empty()) return Variant::Null();
  return Variant(inscricao);
}

Variant Posicao(sql::Connection&, const std::vector<Variant>& args) {
  if (args.size() < 2 || args[0].IsNull() || args[1].IsNull()) return Variant::Null();
  return Variant(static_cast<int64_t>(Pos(args[1].AsString(), args[0].AsString())));
}

// korva.so_caracter: the text without its digits (Null stays Null).
Variant SoCaracter(sql::Connection&, const std::vector<Variant>& args) {
  if (args.empty() || args[0].IsNull()) return Variant::Null();
  std::string texto;
  for (char c : args[0].AsString())
    if (c < '0' || c > '9') texto += c;
  return texto.empty() ? Variant::Null() : Variant(texto);
}

Variant NumeroContrato(sql::Connection& connection, const std::vector<Variant>& args) {
  return FirstValue(connection,
                    "SELECT P.numero_contrato FROM korva_mat.nota_saida N, korva_ven.pedido P "
                    "WHERE N.sequencial_nota_saida = :nota AND P.sequencial_pedido = N.sequencial_pedido",
                    args.at(0));
}

Variant LoteCompra(sql::Connection& connection, const std::vector<Variant>& args) {
  if (args.empty() || args[0].IsNull()) return Variant::Null();
  auto statement = connection.Prepare(
      "SELECT DISTINCT id_lote FROM korva_ven.item_saida_produto_lote WHERE id_item_saida_produto = :nota "
      "AND id_lote IS NOT NULL ORDER BY id_lote");
  statement->Bind("NOTA", args[0]);
  std::string lotes;
  while (statement->Step()) lotes += (lotes.empty() ? "" : ", ") + statement->Value(0).AsString();
  return lotes.empty() ? Variant::Null() : Variant(lotes);
}

}  // namespace

void RegisterNotaSaidaFunctions() {
  auto& registry = sql::ServerObjects::Instance();
  registry.RegisterFunction({"KORVA_VEN.CODIGO_NATUREZA", sql::ColumnKind::Float, CodigoNatureza});
  registry.RegisterFunction({"KORVA_VEN.DESCRICAO_NATUREZA", sql::ColumnKind::Text, DescricaoNatureza});
  registry.RegisterFunction({"KORVA_FIS.ALIQUOTA_ICMS", sql::ColumnKind::Float, AliquotaIcms});
  registry.RegisterFunction(SumOfTaxLines("KORVA_FIS.BASE_ICMS", "base_calculo", 1));
  registry.RegisterFunction(SumOfTaxLines("KORVA_FIS.VALOR_ICMS", "imposto_debitado", 1));
  registry.RegisterFunction(SumOfTaxLines("KORVA_FIS.VALOR_IPI", "imposto_debitado", 2));
  registry.RegisterFunction(SumOfItems("KORVA_FIS.BASE_ICMS_SUBSTITUICAO", "base_calculo_icms_st"));
  registry.RegisterFunction(SumOfItems("KORVA_FIS.VALOR_ICMS_SUBSTITUICAO", "valor_icms_st"));
  registry.RegisterFunction({"KORVA.FORMATA_RG_INSCRICAO", sql::ColumnKind::Text, FormataRgInscricao});
  registry.RegisterFunction({"KORVA.POS", sql::ColumnKind::Integer, Posicao});
  registry.RegisterFunction({"KORVA.SO_CARACTER", sql::ColumnKind::Text, SoCaracter});
  registry.RegisterFunction({"KORVA_PCP.NUMERO_CONTRATO", sql::ColumnKind::Text, NumeroContrato});
  registry.RegisterFunction({"KORVA_VEN.PKG_ITEM_SAIDA_PRODUTO.LOTE_COMPRA", sql::ColumnKind::Text, LoteCompra});
}

}  // namespace korva::server
