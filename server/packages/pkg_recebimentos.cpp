// What the receipt screen relies on from the finance schema's database side:
//
// korva_fin.pkg_cheque_pre.excluir(sequencial_cheque_pre): removes a post-dated cheque with its
//   links to receipts and the cheque receipts that were linked to it.
// korva_fin.pkg_tipo_baixa.permissao_conta_corrente(codigo_tipo_baixa, sequencial_conta_corrente): 1
//   when the write-off type may move the current account: a type without rows in
//   korva_fin.tipo_baixa_conta_corrente may move every account, else only the listed ones; 0
//   otherwise.
// On a new database file, the key of an invoice receipt (korva_fin.recebimento_fatura) inserted
//   without one: the next number after the highest stored key; and what a receipt (an invoice
//   receipt, a receipt by bank movement or by cheque) does to its receivable: its gross amount is
//   added to VALOR_RECEBIDO (with the receipt's write-off type) when the receipt is written and
//   taken off again (never below 0) when it is deleted. A receivable whose received amount reaches
//   its value (VALOR + DESPESAS - ABATIMENTO, to the cent) is settled: DATA_BAIXA the receipt's day
//   (the server's when it has none), USUARIO_BAIXA the connected user, CODIGO_TIPO_BAIXA the
//   receipt's type; one that falls below it again is reopened (DATA_BAIXA and USUARIO_BAIXA
//   emptied, and the type too once nothing is received).
// What a conversion of receivables does to its titles: each origin title linked to a conversion
//   (korva_fin.item_conversao_receber.sequencial_titulo_origem) gets an invoice receipt of the
//   conversion's write-off type (kind 'V'), dated on the conversion, which settles it; unlinking it
//   deletes that receipt and so reopens the title. Unlinking a destination title deletes that new
//   title, refused while something of it was received.
#include <memory>

#include "platform/base/exceptions.h"
#include "platform/sql/server_objects.h"
#include "server/packages/liquidacao_titulo.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

void ExcluirChequePre(sql::Connection& connection, std::vector<Variant>& args) {
  const Variant cheque = Arg(args, 0);
  connection.Execute(
      "DELETE FROM korva_fin.recebimento_titulo_cheque WHERE id_recebimento_titulo_cheque IN "
      "(SELECT l.id_recebimento_titulo_cheque FROM korva_fin.link_recebimento_cheque l "
      "WHERE l.sequencial_cheque_pre = :cheque)",
      {{"CHEQUE", cheque}});
  connection.Execute("DELETE FROM korva_fin.link_recebimento_cheque WHERE sequencial_cheque_pre = :cheque",
                     {{"CHEQUE", cheque}});
  connection.Execute("DELETE FROM korva_fin.cheque_pre WHERE sequencial_cheque_pre = :cheque", {{"CHEQUE", cheque}});
}

Variant PermissaoContaCorrente(sql::Connection& connection, const std::vector<Variant>& args) {
  auto statement = connection.Prepare(
      "SELECT COUNT(*), NVL(SUM(CASE WHEN sequencial_conta_corrente = :conta THEN 1 ELSE 0 END), 0) "
      "FROM korva_fin.tipo_baixa_conta_corrente WHERE codigo_tipo_baixa = :tipo");
  statement->Bind("TIPO", Arg(args, 0));
  statement->Bind("CONTA", Arg(args, 1));
  if (!statement->Step()) return Variant(1);
  return Variant(statement->Value(0).AsInteger() == 0 || statement->Value(1).AsInteger() > 0 ? 1 : 0);
}

// What one receipt row does to its receivable (liquidacao_titulo.h).
Variant Recebido(sql::Connection& connection, const std::vector<Variant>& args) {
  LiquidaTitulo(connection, {"korva_fin.titulo_receber", "sequencial_titulo_receber", "valor_recebido"}, Arg(args, 0),
                Number(Arg(args, 1)), Arg(args, 2), Arg(args, 3));
  return Variant(1);
}

// The triggers through which a receipt table's rows reach their receivables.
std::string GatilhosRecebido(const std::string& tabela) {
  const std::string nome = "\"korva_fin.tg_" + tabela;
  const std::string alvo = "\"korva_fin." + tabela + "\"";
  return "CREATE TRIGGER IF NOT EXISTS " + nome + "_insert\" AFTER INSERT ON " + alvo +
         " BEGIN SELECT ORA_CALL('KORVA_FIN.PKG_RECEBIMENTOS.RECEBIDO', NEW.sequencial_titulo_receber, "
         "COALESCE(NEW.valor_bruto, 0), NEW.codigo_tipo_baixa, NEW.data); END; "
         "CREATE TRIGGER IF NOT EXISTS " + nome + "_delete\" AFTER DELETE ON " + alvo +
         " BEGIN SELECT ORA_CALL('KORVA_FIN.PKG_RECEBIMENTOS.RECEBIDO', OLD.sequencial_titulo_receber, "
         "-COALESCE(OLD.valor_bruto, 0), OLD.codigo_tipo_baixa, OLD.data); END; "
         "CREATE TRIGGER IF NOT EXISTS " + nome + "_update\" AFTER UPDATE OF valor_bruto, sequencial_titulo_receber ON " +
         alvo + " BEGIN SELECT ORA_CALL('KORVA_FIN.PKG_RECEBIMENTOS.RECEBIDO', OLD.sequencial_titulo_receber, "
         "-COALESCE(OLD.valor_bruto, 0), OLD.codigo_tipo_baixa, OLD.data); "
         "SELECT ORA_CALL('KORVA_FIN.PKG_RECEBIMENTOS.RECEBIDO', NEW.sequencial_titulo_receber, "
         "COALESCE(NEW.valor_bruto, 0), NEW.codigo_tipo_baixa, NEW.data); END; ";
}

// The triggers of a conversion's links: an origin linked is settled, unlinked reopened; a
// destination unlinked is deleted unless something of it was received.
std::string GatilhosConversao() {
  const std::string item = "\"korva_fin.item_conversao_receber\"";
  return "CREATE TRIGGER IF NOT EXISTS \"korva_fin.tg_item_conversao_receber_origem\" AFTER INSERT ON " + item +
         " WHEN NEW.sequencial_titulo_origem IS NOT NULL BEGIN "
         "SELECT ORA_CALL('KORVA_FIN.PKG_CONVERSAO_RECEBER.BAIXA_ORIGEM', NEW.sequencial_conversao, "
         "NEW.sequencial_titulo_origem); END; "
         "CREATE TRIGGER IF NOT EXISTS \"korva_fin.tg_item_conversao_receber_reabre\" AFTER DELETE ON " + item +
         " WHEN OLD.sequencial_titulo_origem IS NOT NULL BEGIN "
         "DELETE FROM \"korva_fin.recebimento_fatura\" WHERE sequencial_titulo_receber = OLD.sequencial_titulo_origem "
         "AND codigo_tipo_baixa IN (SELECT codigo_tipo_baixa FROM \"korva_fin.tipo_baixa\" WHERE tipo = 'V'); END; "
         "CREATE TRIGGER IF NOT EXISTS \"korva_fin.tg_item_conversao_receber_recebido\" BEFORE DELETE ON " + item +
         " WHEN OLD.sequencial_titulo_destino IS NOT NULL AND EXISTS (SELECT 1 FROM \"korva_fin.titulo_receber\" t "
         "WHERE t.sequencial_titulo_receber = OLD.sequencial_titulo_destino AND (t.data_baixa IS NOT NULL "
         "OR COALESCE(t.valor_recebido, 0) <> 0 OR EXISTS (SELECT 1 FROM \"korva_fin.recebimento_fatura\" r "
         "WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber))) BEGIN "
         "SELECT RAISE(ABORT, 'Título gerado pela conversão já recebido: cancele antes o seu recebimento.'); END; "
         "CREATE TRIGGER IF NOT EXISTS \"korva_fin.tg_item_conversao_receber_destino\" AFTER DELETE ON " + item +
         " WHEN OLD.sequencial_titulo_destino IS NOT NULL BEGIN "
         "DELETE FROM \"korva_fin.titulo_receber\" WHERE sequencial_titulo_receber = OLD.sequencial_titulo_destino; "
         "END; ";
}

// The same triggers in Oracle SQL, for an engine that runs the layer's own. The key of an invoice
// receipt is the highest but one: the table is locked while it is drawn, so that two sessions
// never draw the same.
void RegistraGatilhosRecebimentos() {
  auto& registry = sql::ServerObjects::Instance();
  registry.RegisterTrigger({"KORVA_FIN.TG_RECEBIMENTO_FATURA_CHAVE", "KORVA_FIN.RECEBIMENTO_FATURA", false, "INSERT", {},
                            ":NEW_SEQUENCIAL_RECEBIMENTO_FATURA IS NULL",
                            {"LOCK TABLE korva_fin.recebimento_fatura IN EXCLUSIVE MODE",
                             "UPDATE korva_fin.recebimento_fatura SET sequencial_recebimento_fatura = "
                             "(SELECT NVL(MAX(r.sequencial_recebimento_fatura), 0) + 1 FROM korva_fin.recebimento_fatura r) "
                             "WHERE ROWID = :NEW_ROWID"}});
  for (const std::string tabela : {"RECEBIMENTO_FATURA", "RECEBIMENTO_TITULO", "RECEBIMENTO_TITULO_CHEQUE"}) {
    const std::string nome = "KORVA_FIN.TG_" + tabela, alvo = "KORVA_FIN." + tabela;
    auto recebido = [](const std::string& linha, const std::string& sinal) {
      return "SELECT korva_fin.pkg_recebimentos.recebido(:" + linha + "_SEQUENCIAL_TITULO_RECEBER, " + sinal +
             "NVL(:" + linha + "_VALOR_BRUTO, 0), :" + linha + "_CODIGO_TIPO_BAIXA, :" + linha + "_DATA) FROM dual";
    };
    registry.RegisterTrigger({nome + "_INSERT", alvo, false, "INSERT", {}, "", {recebido("NEW", "")}});
    registry.RegisterTrigger({nome + "_DELETE", alvo, false, "DELETE", {}, "", {recebido("OLD", "-")}});
    registry.RegisterTrigger({nome + "_UPDATE", alvo, false, "UPDATE", {"VALOR_BRUTO", "SEQUENCIAL_TITULO_RECEBER"}, "",
                              {recebido("OLD", "-"), recebido("NEW", "")}});
  }
  const std::string item = "KORVA_FIN.ITEM_CONVERSAO_RECEBER";
  registry.RegisterTrigger({"KORVA_FIN.TG_ITEM_CONVERSAO_RECEBER_ORIGEM", item, false, "INSERT", {},
                            ":NEW_SEQUENCIAL_TITULO_ORIGEM IS NOT NULL",
                            {"SELECT korva_fin.pkg_conversao_receber.baixa_origem(:NEW_SEQUENCIAL_CONVERSAO, "
                             ":NEW_SEQUENCIAL_TITULO_ORIGEM) FROM dual"}});
  registry.RegisterTrigger({"KORVA_FIN.TG_ITEM_CONVERSAO_RECEBER_REABRE", item, false, "DELETE", {},
                            ":OLD_SEQUENCIAL_TITULO_ORIGEM IS NOT NULL",
                            {"DELETE FROM korva_fin.recebimento_fatura WHERE sequencial_titulo_receber = "
                             ":OLD_SEQUENCIAL_TITULO_ORIGEM AND codigo_tipo_baixa IN (SELECT codigo_tipo_baixa FROM "
                             "korva_fin.tipo_baixa WHERE tipo = 'V')"}});
  registry.RegisterTrigger(
      {"KORVA_FIN.TG_ITEM_CONVERSAO_RECEBER_RECEBIDO", item, true, "DELETE", {},
       ":OLD_SEQUENCIAL_TITULO_DESTINO IS NOT NULL AND EXISTS (SELECT 1 FROM korva_fin.titulo_receber t "
       "WHERE t.sequencial_titulo_receber = :OLD_SEQUENCIAL_TITULO_DESTINO AND (t.data_baixa IS NOT NULL "
       "OR NVL(t.valor_recebido, 0) <> 0 OR EXISTS (SELECT 1 FROM korva_fin.recebimento_fatura r "
       "WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber)))",
       {"BEGIN RAISE_APPLICATION_ERROR(-20000, 'Título gerado pela conversão já recebido: cancele antes o seu "
        "recebimento.'); END;"}});
  registry.RegisterTrigger({"KORVA_FIN.TG_ITEM_CONVERSAO_RECEBER_DESTINO", item, false, "DELETE", {},
                            ":OLD_SEQUENCIAL_TITULO_DESTINO IS NOT NULL",
                            {"DELETE FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = "
                             ":OLD_SEQUENCIAL_TITULO_DESTINO"}});
}

constexpr int kTabelaInexistente = 942;

// The pending write-off row of the title in the session's work table when it is a conversion's
// (a write-off type of kind 'V'); none when the table does not exist or holds no such row.
std::unique_ptr<sql::Statement> LinhaTrabalhoConversao(sql::Connection& connection, const Variant& titulo) {
  try {
    auto linha = connection.Prepare(
        "SELECT w.codigo_tipo_baixa, w.valor_bruto, w.valor_liquido, w.acrescimo1, w.acrescimo2, w.desconto1, "
        "w.desconto2, w.conta_acrescimo1, w.conta_acrescimo2, w.conta_desconto1, w.conta_desconto2, w.observacao "
        "FROM WORK_RECEBIMENTO w, korva_fin.tipo_baixa b WHERE w.sequencial_titulo_receber = :titulo "
        "AND b.codigo_tipo_baixa = w.codigo_tipo_baixa AND b.tipo = 'V'");
    linha->Bind("TITULO", titulo);
    if (linha->Step()) return linha;
  } catch (const EDatabaseError& erro) {
    if (erro.ErrorCode() != kTabelaInexistente) throw;
  }
  return nullptr;
}

// Settles one origin title of a conversion with its invoice receipt. The write-off being confirmed
// on the receipt screen gives the type, amounts and accounts of its work row; without one (a
// conversion linked outside the screen) the title's open value is settled with the first
// conversion type of receivables.
Variant BaixaOrigemConversao(sql::Connection& connection, const std::vector<Variant>& args) {
  const Variant conversao = Arg(args, 0);
  const Variant titulo = Arg(args, 1);
  const char* const colunas =
      "INSERT INTO korva_fin.recebimento_fatura (sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto, "
      "valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2, conta_acrescimo1, conta_acrescimo2, "
      "conta_desconto1, conta_desconto2, observacao, data) ";
  const char* const data =
      "(SELECT TRUNC(c.data) FROM korva_fin.conversao_titulo_receber c WHERE c.sequencial_conversao = :conversao)";
  if (auto linha = LinhaTrabalhoConversao(connection, titulo)) {
    std::vector<std::pair<std::string, Variant>> valores;
    valores.reserve(14);
    valores.emplace_back("TITULO", titulo);
    valores.emplace_back("CONVERSAO", conversao);
    const char* const nomes[] = {"TIPO", "BRUTO", "LIQUIDO", "A1", "A2", "D1", "D2", "CA1", "CA2", "CD1", "CD2", "OBS"};
    for (int i = 0; i < 12; ++i) valores.emplace_back(nomes[i], linha->Value(i));
    linha.reset();
    connection.Execute(std::string(colunas) +
                           "VALUES (:titulo, :tipo, :bruto, :liquido, :a1, :a2, :d1, :d2, :ca1, :ca2, :cd1, :cd2, "
                           ":obs, " + data + ")",
                       valores);
    return Variant(1);
  }
  const Variant tipo = FirstValue(connection,
                                  "SELECT MIN(codigo_tipo_baixa) FROM korva_fin.tipo_baixa "
                                  "WHERE tipo = 'V' AND receber = 1");
  if (tipo.IsNull()) throw EDatabaseError("Nenhum tipo de baixa de conversão de títulos a receber cadastrado.");
  connection.Execute(std::string(colunas) +
                         "SELECT :titulo, :tipo, v.valor, v.valor, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL, " + data +
                         " FROM (SELECT korva_fin.pkg_titulo_receber.valor_aberto(:titulo) valor FROM dual) v",
                     {{"TITULO", titulo}, {"CONVERSAO", conversao}, {"TIPO", tipo}});
  return Variant(1);
}

}  // namespace

// korva_fin.pkg_cheque_pre.valor_aberto(cheque, data): what a post-dated cheque still owes at the
// date: its value while it is not written off by then, 0 afterwards.
Variant ValorAbertoChequePre(sql::Connection& connection, const std::vector<Variant>& args) {
  return FirstValue(connection,
                    "SELECT CASE WHEN data_baixa IS NULL OR TRUNC(data_baixa) > TRUNC(NVL(:data, SYSDATE)) "
                    "THEN NVL(valor, 0) ELSE 0 END FROM korva_fin.cheque_pre WHERE sequencial_cheque_pre = :cheque",
                    {{"CHEQUE", Arg(args, 0)}, {"DATA", Arg(args, 1)}});
}

void RegisterPkgRecebimentos() {
  auto& registry = sql::ServerObjects::Instance();
  registry.RegisterProcedure(
      {"KORVA_FIN.PKG_CHEQUE_PRE.EXCLUIR", {{"P_SEQUENCIAL_CHEQUE_PRE", sql::ParamDirection::In}}, ExcluirChequePre});
  registry.RegisterFunction(
      {"KORVA_FIN.PKG_TIPO_BAIXA.PERMISSAO_CONTA_CORRENTE", sql::ColumnKind::Integer, PermissaoContaCorrente});
  registry.RegisterFunction(
      {"KORVA_FIN.PKG_CONVERSAO_RECEBER.BAIXA_ORIGEM", sql::ColumnKind::Integer, BaixaOrigemConversao, /*sameWithinStatement=*/false, /*writes=*/true});
  registry.RegisterFunction({"KORVA_FIN.PKG_RECEBIMENTOS.RECEBIDO", sql::ColumnKind::Integer, Recebido, /*sameWithinStatement=*/false, /*writes=*/true});
  registry.RegisterFunction({"KORVA_FIN.PKG_CHEQUE_PRE.VALOR_ABERTO", sql::ColumnKind::Float, ValorAbertoChequePre});
  RegistraGatilhosRecebimentos();
}

void InstallRecebimentos(sql::Connection& connection) {
  const std::string ddl =
      "CREATE TRIGGER IF NOT EXISTS \"korva_fin.tg_recebimento_fatura_chave\" "
      "AFTER INSERT ON \"korva_fin.recebimento_fatura\" WHEN NEW.sequencial_recebimento_fatura IS NULL "
      "BEGIN "
      "  UPDATE \"korva_fin.recebimento_fatura\" SET sequencial_recebimento_fatura = "
      "    (SELECT COALESCE(MAX(r.sequencial_recebimento_fatura), 0) + 1 FROM \"korva_fin.recebimento_fatura\" r) "
      "   WHERE rowid = NEW.rowid; "
      "END; " +
      GatilhosRecebido("recebimento_fatura") + GatilhosRecebido("recebimento_titulo") +
      GatilhosRecebido("recebimento_titulo_cheque") +
      GatilhosConversao();
  InstallNative(connection, ddl, "the receipts");
}

}  // namespace korva::server
