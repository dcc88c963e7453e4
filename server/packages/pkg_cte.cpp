// Stand-ins of what the database does around a CT-e (korva_fis.pkg_cte and the numbering).
//
// Numbering: when a CT-e enters processing (situacao set to 'P') without an access key, or with a
// key whose emission-form digit is not its forma_emissao any more, the database gives it its
// 44-digit key: state code of the issuer, year and month of issue, issuer CNPJ, model 57, series,
// number, emission form, the CT-e's id as the numeric code and the modulus-11 check digit. It is
// a trigger on korva_fis.cte that calls korva_fis.chave_acesso_cte.
//
// korva_fis.pkg_cte:
//   descricao_situacao(letter), descricao_forma_emissao(code): the names the manager shows.
//   cancelar_cte(id, date, kind): the cancellation ('C') or denial ('G') of a CT-e in the ERP's
//     tables: the receivables charged through the CT-e are cancelled (situacao 'C'), the date and
//     the user named by korva.pkg_korva.set_usuario are recorded on the CT-e. A CT-e of a category
//     issued outside the system, which the document service never sees, takes the situation of
//     the kind as well; the others keep theirs for the manager, which records the service's
//     answer. `date` is a date or a "dd/mm/yyyy hh:nn:ss" text. It does not commit.
//   desfaturar_cte(trip, id) and desfaturar_cte_romaneio(load list, id): the undo of a CT-e's
//     invoicing: the CT-e in typing goes with every row that hangs from it (documents, values,
//     cargo, vehicles, drivers, insurances, freight letters and receivables). A CT-e that left
//     typing, or whose receivable was received in whole or in part, is refused with ORA-20001
//     (naming the receivable), and nothing changes. It does not commit.
//   gerar_nota_entrada_carta_frete(id): the inbound invoice of each freight letter of the CT-e
//     that has none yet (korva_mat.nota_entrada with the letter's sequencial_carta_frete, the
//     subcontracted carrier as customer, the letter's total and situation 'A'). It does not
//     commit.
// korva_fin.pkg_titulo_receber.valor_recebido_todos(receivable): what was received of it
//   (VALOR_RECEBIDO), 0 for an unknown receivable.
#include <cmath>
#include <string>

#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/sql/server_objects.h"
#include "server/fiscal/chave_acesso.h"
#include "server/packages/cte_exclusao.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"
#include "server/packages/titulo_receber_recebido.h"

namespace korva::server {
namespace {

constexpr const char* kUsuarioSessao = "PKG_KORVA.USUARIO";

long long Inteiro(const Variant& value) { return std::llround(value.AsDouble()); }

Variant DescricaoSituacao(sql::Connection&, const std::vector<Variant>& args) {
  const std::string letra = Arg(args, 0).IsNullOrEmpty() ? std::string() : Arg(args, 0).AsString();
  if (letra == "D") return Variant(std::string("Digitação"));
  if (letra == "P") return Variant(std::string("Processamento"));
  if (letra == "A") return Variant(std::string("Autorizada"));
  if (letra == "C") return Variant(std::string("Cancelada"));
  if (letra == "G") return Variant(std::string("Denegada"));
  return Variant::Null();
}

Variant DescricaoFormaEmissao(sql::Connection&, const std::vector<Variant>& args) {
  if (Arg(args, 0).IsNullOrEmpty()) return Variant::Null();
  switch (Inteiro(args[0])) {
    case 1: return Variant(std::string("Normal"));
    case 5: return Variant(std::string("FS-DA"));
    case 7: return Variant(std::string("SVC-RS"));
    case 8: return Variant(std::string("SVC-SP"));
    default: break;
  }
  return Variant::Null();
}

Variant ChaveAcesso(sql::Connection& connection, const std::vector<Variant>& args) {
  auto statement = connection.Prepare(
      "SELECT emitente_uf, NVL(data_emissao, SYSDATE), emitente_cnpj, serie, numero_documento, "
      "NVL(forma_emissao, 1), id_cte FROM korva_fis.cte WHERE id_cte = :id");
  statement->Bind("ID", Arg(args, 0));
  if (!statement->Step()) return Variant::Null();
  if (statement->Value(3).IsNullOrEmpty() || statement->Value(4).IsNullOrEmpty()) return Variant::Null();
  const std::string uf = statement->Value(0).AsString();
  const int codigoUF = CodigoUF(uf);
  if (codigoUF == 0) throw EDatabaseError("ORA-20001: UF do emitente inválida para a chave de acesso do CT-e: " + uf, 20001);
  const DateParts data = DecodeDate(statement->Value(1).AsDouble());
  PartesChaveAcesso partes;
  partes.codigoUF = codigoUF;
  partes.ano = data.year;
  partes.mes = data.month;
  partes.cnpj = statement->Value(2).AsString();
  partes.modelo = "57";
  partes.serie = Inteiro(statement->Value(3));
  partes.numero = Inteiro(statement->Value(4));
  partes.formaEmissao = static_cast<int>(Inteiro(statement->Value(5)));
  partes.codigoNumerico = Inteiro(statement->Value(6));
  return Variant(MontaChaveAcesso(partes));
}

// A date argument as the callers pass it: a date, or its text.
Variant Data(const Variant& value) {
  if (value.IsNullOrEmpty()) return Variant::Null();
  if (value.IsString()) return Variant::FromDate(StrToDateTime(value.AsString()));
  return Variant::FromDate(value.AsDateTime());
}

void CancelarCte(sql::Connection& connection, std::vector<Variant>& args) {
  const Variant id = Arg(args, 0);
  const Variant data = Data(Arg(args, 1));
  const Variant tipo = Arg(args, 2).IsNullOrEmpty() ? Variant(std::string("C")) : Arg(args, 2);
  const Variant usuario =
      FirstValue(connection, "SELECT c_value FROM korva.korva_session WHERE name = :name", {{"NAME", Variant(kUsuarioSessao)}});
  connection.Execute(
      "UPDATE korva_fin.titulo_receber SET situacao = 'C' WHERE sequencial_titulo_receber IN "
      "(SELECT sequencial_titulo_receber FROM korva_fis.cte_titulo_receber WHERE id_cte = :id)",
      {{"ID", id}});
  connection.Execute(
      "UPDATE korva_fis.cte SET data_cancelamento = NVL(:data, SYSDATE), "
      "usuario_cancelamento = NVL(:usuario, usuario_cancelamento) WHERE id_cte = :id",
      {{"DATA", data}, {"USUARIO", usuario}, {"ID", id}});
  connection.Execute(
      "UPDATE korva_fis.cte SET situacao = :tipo WHERE id_cte = :id AND EXISTS (SELECT 1 FROM korva_fis.categoria_cte g "
      "WHERE g.id_categoria_cte = korva_fis.cte.id_categoria_cte AND NVL(g.documento_emitido_fora_sistema, 0) <> 0)",
      {{"TIPO", tipo}, {"ID", id}});
}

void GerarNotaEntradaCartaFrete(sql::Connection& connection, std::vector<Variant>& args) {
  connection.Execute(
      "INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_cliente, nota_entrada, "
      "serie, especie, data_emissao, data_entrada, valor_total, situacao, sequencial_carta_frete) "
      "SELECT korva_mat.sq_nota_entrada.NEXTVAL, c.codigo_empresa, f.subcontratado_id_entidade, c.numero_documento, "
      "SUBSTR(c.serie, 1, 3), 'CF', NVL(f.data_emissao, SYSDATE), TRUNC(SYSDATE), NVL(f.total_subcontratacao, 0), 'A', "
      "f.sequencial_carta_frete FROM korva_fis.cte_carta_frete f, korva_fis.cte c "
      "WHERE f.id_cte = :id AND c.id_cte = f.id_cte AND NOT EXISTS (SELECT 1 FROM korva_mat.nota_entrada n "
      "WHERE n.sequencial_carta_frete = f.sequencial_carta_frete)",
      {{"ID", Arg(args, 0)}});
}

Variant ValorRecebidoTodos(sql::Connection& connection, const std::vector<Variant>& args) {
  return Variant(Number(FirstValue(
      connection, "SELECT valor_recebido FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = :t",
      {{"T", Arg(args, 0)}})));
}

sql::ProcedureParam In(const char* name) { return {name, sql::ParamDirection::In}; }

}  // namespace

void ExcluiCTeEmDigitacao(sql::Connection& connection, const Variant& id) {
  const Variant situacao = FirstValue(connection, "SELECT situacao FROM korva_fis.cte WHERE id_cte = :id", {{"ID", id}});
  if (situacao.IsNull() && FirstValue(connection, "SELECT COUNT(*) FROM korva_fis.cte WHERE id_cte = :id", {{"ID", id}})
                                   .AsInteger() == 0)
    throw EDatabaseError("ORA-20001: CT-e " + id.AsString() + " não encontrado.", 20001);
  if (!situacao.IsNull() && situacao.AsString() != "D")
    throw EDatabaseError("ORA-20001: Somente CT-e em digitação pode ter o faturamento desfeito.", 20001);
  const std::vector<std::pair<std::string, Variant>> chave{{"ID", id}};
  // Read under the caller's write lock: a receivable of the CT-e received meanwhile keeps it.
  const Variant recebido = FirstValue(
      connection, SqlPrimeiroRecebidoEntre("SELECT sequencial_titulo_receber FROM korva_fis.cte_titulo_receber "
                                           "WHERE id_cte = :id"),
      chave);
  if (!recebido.IsNull()) throw EDatabaseError("ORA-20001: " + MensagemTituloRecebido(recebido.AsString()), 20001);
  connection.Execute("DELETE FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber IN "
                     "(SELECT sequencial_titulo_receber FROM korva_fis.cte_titulo_receber WHERE id_cte = :id)",
                     chave);
  connection.Execute("DELETE FROM korva_fis.cte_complemento_componente WHERE id_cte_complemento IN "
                     "(SELECT id_cte_complemento FROM korva_fis.cte_complemento WHERE id_cte = :id)",
                     chave);
  connection.Execute("DELETE FROM korva_fis.cte_carta_frete_emissao WHERE id_cte_carta_frete IN "
                     "(SELECT sequencial_carta_frete FROM korva_fis.cte_carta_frete WHERE id_cte = :id)",
                     chave);
  for (const char* tabela : {"korva_fis.cte_titulo_receber", "korva_fis.cte_complemento", "korva_fis.cte_carta_frete",
                             "korva_fis.cte_documento", "korva_fis.cte_servico_componente", "korva_fis.cte_carga",
                             "korva_fis.cte_vale_pedagio", "korva_fis.cte_veiculo", "korva_fis.cte_motorista",
                             "korva_fis.cte_seguro", "korva_fis.cte_documento_anterior", "korva_fis.cte"})
    connection.Execute(std::string("DELETE FROM ") + tabela + " WHERE id_cte = :id", chave);
}

void RegisterPkgCte() {
  auto& registry = sql::ServerObjects::Instance();
  registry.RegisterFunction({"KORVA_FIS.PKG_CTE.DESCRICAO_SITUACAO", sql::ColumnKind::Text, DescricaoSituacao});
  registry.RegisterFunction({"KORVA_FIS.PKG_CTE.DESCRICAO_FORMA_EMISSAO", sql::ColumnKind::Text, DescricaoFormaEmissao});
  registry.RegisterFunction({"KORVA_FIS.CHAVE_ACESSO_CTE", sql::ColumnKind::Text, ChaveAcesso});
  registry.RegisterFunction(
      {"KORVA_FIN.PKG_TITULO_RECEBER.VALOR_RECEBIDO_TODOS", sql::ColumnKind::Float, ValorRecebidoTodos});
  registry.RegisterProcedure(
      {"KORVA_FIS.PKG_CTE.CANCELAR_CTE", {In("P_ID_CTE"), In("P_DATA"), In("P_TIPO")}, CancelarCte});
  registry.RegisterProcedure({"KORVA_FIS.PKG_CTE.DESFATURAR_CTE", {In("P_ID_CTE_VIAGEM"), In("P_ID_CTE")},
                              [](sql::Connection& connection, std::vector<Variant>& args) {
                                ExcluiCTeEmDigitacao(connection, Arg(args, 1));
                              }});
  registry.RegisterProcedure({"KORVA_FIS.PKG_CTE.DESFATURAR_CTE_ROMANEIO", {In("P_SEQUENCIAL_ROMANEIO"), In("P_ID_CTE")},
                              [](sql::Connection& connection, std::vector<Variant>& args) {
                                ExcluiCTeEmDigitacao(connection, Arg(args, 1));
                              }});
  registry.RegisterProcedure(
      {"KORVA_FIS.PKG_CTE.GERAR_NOTA_ENTRADA_CARTA_FRETE", {In("P_ID_CTE")}, GerarNotaEntradaCartaFrete});
  // The trigger of InstallCteNumeracao in Oracle SQL, for an engine that runs the layer's own.
  registry.RegisterTrigger({"KORVA_FIS.TG_CTE_NUMERACAO", "KORVA_FIS.CTE", false, "UPDATE", {"SITUACAO"},
                            ":NEW_SITUACAO = 'P' AND (:NEW_CHAVE_ACESSO IS NULL OR SUBSTR(:NEW_CHAVE_ACESSO, 35, 1) <> "
                            "TO_CHAR(TRUNC(NVL(:NEW_FORMA_EMISSAO, 1))))",
                            {"UPDATE korva_fis.cte SET chave_acesso = korva_fis.chave_acesso_cte(id_cte) "
                             "WHERE id_cte = :NEW_ID_CTE"}});
}

void InstallCteNumeracao(sql::Connection& connection) {
  const char* ddl =
      "CREATE TRIGGER IF NOT EXISTS \"korva_fis.tg_cte_numeracao\" "
      "AFTER UPDATE OF situacao ON \"korva_fis.cte\" "
      "WHEN NEW.situacao = 'P' AND (NEW.chave_acesso IS NULL "
      "  OR SUBSTR(NEW.chave_acesso, 35, 1) <> CAST(CAST(COALESCE(NEW.forma_emissao, 1) AS INTEGER) AS TEXT)) "
      "BEGIN "
      "  UPDATE \"korva_fis.cte\" SET chave_acesso = ORA_CALL('KORVA_FIS.CHAVE_ACESSO_CTE', id_cte) "
      "   WHERE id_cte = NEW.id_cte; "
      "END;";
  InstallNative(connection, ddl, "the CT-e numbering");
}

}  // namespace korva::server
