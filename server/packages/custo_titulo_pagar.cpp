// Stand-ins of what the payable editor calls to build and check a payable's cost lines:
//
// korva_mat.pkg_nota_entrada_custo.gera_custo_titulo_pagar(p_nota, p_titulo, p_vencimento): rewrites
//   the payable's cost lines from its inbound invoice's distribution (korva_mat.nota_entrada_custo),
//   each line the invoice line's share of the payable's VALOR (the invoice's lines against their
//   total), the last line taking the rounding rest; an invoice without such lines (one written by
//   the supplier XML import) takes its per-item distribution (korva_mat.objeto_custo_item_entrada)
//   by commitment and cost object instead, replacing only the generated lines (origem 'A'). The
//   due date is not used (the import passes only the first two). Does not commit.
// korva_ger.pkg_tabela_rateio_item.incluir_custo_titulo_pagar(p_tabela, p_titulo): adds one cost
//   line per item of the apportionment table, percentual % of the payable's VALOR, the last line
//   taking the rounding rest. Does not commit.
// korva_fin.pkg_titulo_pagar.LiberacaoVencimentoPagar(empresa, fornecedor, numero, usuario,
//   vencimento): the number of releases of a short due date stored for that title
//   (korva_fin.liberacao_vencimento_pagar); 0 when there is none.
// korva_fin.procura_conta_empenho(empenho, empresa, objeto): the account number (CONTA) an
//   empenho posts to for a company and cost object: the empenho's own number when the company
//   (or the company it is a branch of) has that account and the empenho is linked to the company
//   and object in korva_ger.empenho_conta; Null otherwise.
#include <cmath>

#include "platform/sql/server_objects.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

struct Linha {
  Variant empenho, objeto;
  double peso = 0;
};

// Inserts the lines for the payable, values in proportion to their weights over `total`.
void InsereProporcional(sql::Connection& connection, const Variant& titulo, const std::vector<Linha>& linhas,
                        double total, const char* origem) {
  const double valor = Number(FirstValue(connection, "SELECT valor FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = :t",
                                         {{"T", titulo}}));
  double distribuido = 0;
  for (size_t i = 0; i < linhas.size(); ++i) {
    const double parte = i + 1 == linhas.size() ? Round2(valor - distribuido)
                                               : (total == 0 ? 0.0 : Round2(valor * linhas[i].peso / total));
    distribuido += parte;
    connection.Execute(
        "INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, "
        "codigo_objeto_custo, valor, origem) VALUES (korva_fin.sq_custo_titulo_pagar.NEXTVAL, :t, :e, :o, :v, :origem)",
        {{"T", titulo}, {"E", linhas[i].empenho}, {"O", linhas[i].objeto}, {"V", Variant(parte)},
         {"ORIGEM", origem != nullptr ? Variant(origem) : Variant::Null()}});
  }
}

std::vector<Linha> LeLinhas(sql::Connection& connection, const std::string& sql, const Variant& chave) {
  auto statement = connection.Prepare(sql);
  statement->Bind("CHAVE", chave);
  std::vector<Linha> linhas;
  while (statement->Step()) linhas.push_back({statement->Value(0), statement->Value(1), Number(statement->Value(2))});
  return linhas;
}

void GeraCustoTituloPagar(sql::Connection& connection, std::vector<Variant>& args) {
  const Variant nota = Arg(args, 0), titulo = Arg(args, 1);
  const std::vector<Linha> linhas = LeLinhas(
      connection,
      "SELECT codigo_empenho, codigo_objeto_custo, valor FROM korva_mat.nota_entrada_custo "
      "WHERE sequencial_nota_entrada = :chave ORDER BY id_nota_entrada_custo",
      nota);
  if (!linhas.empty()) {
    double total = 0;
    for (const Linha& linha : linhas) total += linha.peso;
    connection.Execute("DELETE FROM korva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = :t", {{"T", titulo}});
    InsereProporcional(connection, titulo, linhas, total, "M");
    return;
  }
  // An invoice written by the supplier XML import has its distribution per item instead: its
  // earlier generated lines (origem 'A') give way to one line per commitment and cost object.
  const std::vector<Linha> itens = LeLinhas(
      connection,
      "SELECT codigo_empenho, codigo_objeto_custo, SUM(valor) FROM korva_mat.objeto_custo_item_entrada "
      "WHERE sequencial_nota_entrada = :chave GROUP BY codigo_empenho, codigo_objeto_custo "
      "ORDER BY codigo_empenho, codigo_objeto_custo",
      nota);
  connection.Execute("DELETE FROM korva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = :t AND origem = 'A'",
                     {{"T", titulo}});
  double total = 0;
  for (const Linha& linha : itens) total += linha.peso;
  if (total != 0) InsereProporcional(connection, titulo, itens, total, "A");
}

void IncluirCustoTituloPagar(sql::Connection& connection, std::vector<Variant>& args) {
  const std::vector<Linha> linhas = LeLinhas(
      connection,
      "SELECT codigo_empenho, codigo_objeto_custo, percentual FROM korva_ger.tabela_rateio_item "
      "WHERE id_tabela_rateio = :chave ORDER BY codigo_empenho, codigo_objeto_custo",
      Arg(args, 0));
  if (!linhas.empty()) InsereProporcional(connection, Arg(args, 1), linhas, 100.0, nullptr);
}

Variant LiberacaoVencimentoPagar(sql::Connection& connection, const std::vector<Variant>& args) {
  const Variant quantidade = FirstValue(
      connection,
      "SELECT COUNT(*) FROM korva_fin.liberacao_vencimento_pagar WHERE numero_titulo = :numero "
      "AND codigo_fornecedor = :fornecedor AND codigo_empresa = :empresa AND UPPER(usuario) = UPPER(:usuario) "
      "AND TRUNC(data_vencimento) = TRUNC(:vencimento)",
      {{"EMPRESA", Arg(args, 0)}, {"FORNECEDOR", Arg(args, 1)}, {"NUMERO", Arg(args, 2)}, {"USUARIO", Arg(args, 3)},
       {"VENCIMENTO", Arg(args, 4)}});
  return Variant(static_cast<int>(Number(quantidade)));
}

Variant ProcuraContaEmpenho(sql::Connection& connection, const std::vector<Variant>& args) {
  return FirstValue(connection,
                    "SELECT MIN(cc.conta) FROM korva_fis.conta_contabil cc "
                    "WHERE cc.conta = :empenho "
                    "AND (cc.codigo_empresa = :empresa OR cc.codigo_empresa IN "
                    "(SELECT f.codigo_empresa FROM korva_fis.filial f WHERE f.codigo_empresa_filial = :empresa)) "
                    "AND EXISTS (SELECT 1 FROM korva_ger.empenho_conta ec WHERE ec.codigo_empenho = :empenho "
                    "AND ec.codigo_empresa = :empresa AND NVL(ec.codigo_objeto_custo, 0) = NVL(:objeto, 0))",
                    {{"EMPENHO", Arg(args, 0)}, {"EMPRESA", Arg(args, 1)}, {"OBJETO", Arg(args, 2)}});
}

}  // namespace

void RegisterCustoTituloPagar() {
  auto& registry = sql::ServerObjects::Instance();
  registry.RegisterProcedure({"KORVA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR",
                              {{"P_NOTA", sql::ParamDirection::In},
                               {"P_TITULO", sql::ParamDirection::In},
                               {"P_VENCIMENTO", sql::ParamDirection::In}},
                              GeraCustoTituloPagar});
  registry.RegisterProcedure({"KORVA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_CUSTO_TITULO_PAGAR",
                              {{"P_TABELA", sql::ParamDirection::In}, {"P_TITULO", sql::ParamDirection::In}},
                              IncluirCustoTituloPagar});
  registry.RegisterFunction(
      {"KORVA_FIN.PKG_TITULO_PAGAR.LIBERACAOVENCIMENTOPAGAR", sql::ColumnKind::Integer, LiberacaoVencimentoPagar});
  registry.RegisterFunction({"KORVA_FIN.PROCURA_CONTA_EMPENHO", sql::ColumnKind::Integer, ProcuraContaEmpenho});
}

}  // namespace korva::server
