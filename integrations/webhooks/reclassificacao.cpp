/*
 * Reads one stock reclassification from the shared connection and posts it as a JSON document
 * whose "dados" holds the header row plus an "itens" array. The constructor ties both queries to
 * their SQL and fields; Post_Reclassificacao opens the header, then the items, turns rows into
 * JSON with RegistroJson and hands the document to TConexao. A std::exception raised on the way
 * comes back as the returned text.
 */
#include "integrations/webhooks/reclassificacao.h"

#include <memory>

#include "integrations/webhooks/conexao.h"
#include "integrations/webhooks/reclassificacao_queries.h"
#include "integrations/webhooks/registro_json.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"

namespace korva::integrations {

namespace {

// The names match the quoted aliases of kSqlReclassificacao and end up as JSON member names, so a
// rename must be made in both places.
void DeclaraCabecalho(data::Query& query) {
  query.AddField("codigo_empresa", data::ftFloat);
  query.AddField("data", data::ftDateTime);
  query.AddField("documento", data::ftString, 30);
}

void DeclaraItens(data::Query& query) {
  query.AddField("codigo_produto_origem", data::ftString, 20);
  query.AddField("codigo_almoxarifado_origem", data::ftFloat);
  query.AddField("id_endereco_origem", data::ftString, 1);
  query.AddField("codigo_produto_destino", data::ftString, 20);
  query.AddField("codigo_almoxarifado_destino", data::ftFloat);
  query.AddField("id_endereco_destino", data::ftString, 1);
  query.AddField("quantidade", data::ftFloat);
  query.AddField("peso", data::ftFloat);
}

// Closing first makes a query left open by an earlier call run again with the new values. Both SQL
// texts take these same two parameters, and `tipo` silences the UNION branches of the other types.
void Abre(data::Query& query, double id, const std::string& tipo) {
  query.Close();
  query.ParamByName("id_reclassificacao").SetAsFloat(id);
  query.ParamByName("tipo").SetAsString(tipo);
  query.Open();
}

}  // namespace

TReclassificacao::TReclassificacao(data::Database& principal) : principal_(principal) {
  Q_Reclassificacao.SetDatabase(&principal_);
  Q_Reclassificacao.SQL.SetText(kSqlReclassificacao);
  DeclaraCabecalho(Q_Reclassificacao);
  Q_ItemReclassificacao.SetDatabase(&principal_);
  Q_ItemReclassificacao.SQL.SetText(kSqlItemReclassificacao);
  DeclaraItens(Q_ItemReclassificacao);
}

std::string TReclassificacao::Post_Reclassificacao(const std::string& AId_Reclassificacao,
                                                   const std::string& AOperacao,
                                                   const std::string& ATipoReclassificacao,
                                                   const std::string& AJsonRetorno) {
  double id = 0;
  if (!TryStrToFloat(AId_Reclassificacao, id)) id = 0;
  std::string resultado;
  try {
    TConexao conexao(principal_);
    if (!conexao.RecursoHabilitado(kApiWebhooks, kRecursoReclassificacao)) return "OK";
    Abre(Q_Reclassificacao, id, ATipoReclassificacao);
    if (Q_Reclassificacao.IsEmpty()) {
      Q_Reclassificacao.Close();
      return "OK";
    }
    Abre(Q_ItemReclassificacao, id, ATipoReclassificacao);
    // A header can exist without items, because the item query drops pairs whose origin and
    // destination are the same product. That case is a failure, unlike an empty header.
    if (Q_ItemReclassificacao.IsEmpty())
      throw Exception("Não foi encontrado o item para a Reclassificacao informada: " + AId_Reclassificacao);

    const std::string servico = conexao.RetornaNomeServico(kApiWebhooks, kRecursoReclassificacao);
    nlohmann::ordered_json documento =
        TConexao::RetornaHeadJson("Reclassificacao", TConexao::RetornaOperacao(AOperacao), FormatFloat("0", id));
    // Only the header's current row is used. "FAT" can yield one row per order of the load list,
    // and the query's ORDER BY puts the earliest date first.
    nlohmann::ordered_json dados = RegistroJson(Q_Reclassificacao);
    nlohmann::ordered_json itens = nlohmann::ordered_json::array();
    for (Q_ItemReclassificacao.First(); !Q_ItemReclassificacao.Eof(); Q_ItemReclassificacao.Next())
      itens.push_back(RegistroJson(Q_ItemReclassificacao));
    dados["itens"] = std::move(itens);
    documento["dados"] = std::move(dados);

    // Always posted as an insertion; the operation letter is what the log and "operacao" say.
    int status = 0;
    resultado = conexao.RequestJson(kApiWebhooks, "I", servico, AId_Reclassificacao, documento, status, AOperacao,
                                    AJsonRetorno);
  } catch (const std::exception& erro) {
    resultado = erro.what();
  }
  // Reached after success and failure alike; the early returns above leave no query open.
  Q_Reclassificacao.Close();
  Q_ItemReclassificacao.Close();
  return resultado;
}

}  // namespace korva::integrations
