// Stand-ins of what the database does around an NF-e's transmission.
//
// Numbering: when a note enters processing (situacao set to 'P') without number, series or
// access key, the database gives them: the series 1 when it has none, the next number of the
// company's series and model, and the 44-digit access key (state code of the issuer, year and
// month of issue, issuer CNPJ, model, series, number, emission form, the note's id as the
// numeric code, and the modulus-11 check digit). It is a trigger on korva_nfe.nota_fiscal that
// calls the two functions below. A company that prints its notes on pre-printed paper forms
// (korva_ven.parametros.utiliza_nfe 0) has no processing step: its notes get their series and
// number as they are written, so that the clerk can match them with the form's number before
// printing; they get no access key.
//
// Issue of outbound notes: when an electronic note becomes authorised ('A'), the outbound notes it
// stands for (korva_mat.nota_saida of every origin: invoiced, manual, butcher) take its access key
// and, while still waiting for it (situation null or 'G'), become issued ('I'): the invoicing
// screen counts them as authorised, so that a load list whose notes are all authorised moves on,
// the MDF-e tab lists it, and the issued-notes screens show the note issued with its key. The
// documents of a CT-e that name the note (korva_fis.cte_documento.id_nota_fiscal) take its key,
// number, series and date as well. Also a trigger on korva_nfe.nota_fiscal.
//
// korva_nfe.pkg_nota_fiscal:
//   validaregratransportadora(p_id_nota): the carrier rule of a note before it enters a batch;
//     the stand-in has no carrier rule configured, so every note passes.
//   denegar_nfe_facade(p_id_nota): the note becomes denied (situacao 'G').
//   cancelar_nfe(id, reimprime, justificativa, data, motivo, id_recepcao_fisica,
//     sequencia_pedido_destino): records the cancellation's reasons on the note and the user
//     named by korva.pkg_korva.set_usuario; the outbound notes of the electronic note become
//     cancelled (situacao 'C' with the date and user). An electronic note the document service is
//     not processing (situacao other than 'P': one transmitted outside the system) becomes 'C'
//     with the date too; one in processing keeps its state for the manager, which records the
//     service's answer. Calling it again for a cancelled note only writes the same values again.
// korva_nfe.descricao_forma_emissao(code): the name of an NF-e emission form.
// korva_nfe.monta_chave_acesso(uf, data, cnpj, modelo, serie, numero, forma, codigo): a key from
//   its parts (see MontaChave).
// korva.pkg_korva.set_usuario(user): names the acting user for auditing (kept in the session).
#include <cmath>
#include <map>
#include <string>

#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/sql/server_objects.h"
#include "server/fiscal/chave_acesso.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

constexpr const char* kUsuarioSessao = "PKG_KORVA.USUARIO";

using Params = std::vector<std::pair<std::string, Variant>>;

std::unique_ptr<sql::Statement> Consulta(sql::Connection& connection, const std::string& sql, const Params& params) {
  auto statement = connection.Prepare(sql);
  for (const auto& [name, value] : params) statement->Bind(name, value);
  return statement;
}

Variant ProximoNumero(sql::Connection& connection, const std::vector<Variant>& args) {
  // The largest number of the series and model, a note without series being of series 1 and one
  // without model an NF-e's (55): one look into the company's numbers for each of the four.
  const std::string maior = "SELECT MAX(numero_documento) numero FROM korva_nfe.nota_fiscal WHERE codigo_empresa = :empresa ";
  auto statement = Consulta(connection,
                            "SELECT NVL(MAX(numero), 0) + 1 FROM (" + maior +
                                "AND serie = :serie AND codigo_modelo_documento = :modelo UNION ALL " + maior +
                                "AND serie = :serie AND codigo_modelo_documento IS NULL AND :modelo = '55' UNION ALL " +
                                maior + "AND serie IS NULL AND :serie = 1 AND codigo_modelo_documento = :modelo UNION ALL " +
                                maior + "AND serie IS NULL AND :serie = 1 AND codigo_modelo_documento IS NULL AND :modelo = '55')",
                            {{"EMPRESA", args.at(0)}, {"SERIE", args.at(1)}, {"MODELO", args.at(2)}});
  statement->Step();
  return statement->Value(0);
}

long long Inteiro(const Variant& value) { return std::llround(value.AsDouble()); }

// korva_nfe.monta_chave_acesso(uf, data, cnpj, modelo, serie, numero, forma, codigo): the key of a
// document from its parts (the issuer's state abbreviation, the issue date, …); Null when the
// state is unknown. The rows of documents received or issued elsewhere are keyed with it.
Variant MontaChave(sql::Connection&, const std::vector<Variant>& args) {
  if (args.size() < 8 || CodigoUF(args[0].IsNullOrEmpty() ? "" : args[0].AsString()) == 0 || args[1].IsNullOrEmpty())
    return Variant::Null();
  return Variant(ChaveAcessoDaLinha(args[0].AsString(), args[1].AsDouble(), args[2].IsNullOrEmpty() ? "" : args[2].AsString(),
                                    args[3].IsNullOrEmpty() ? "55" : args[3].AsString(),
                                    args[4].IsNullOrEmpty() ? "" : args[4].AsString(), Inteiro(args[5]),
                                    static_cast<int>(args[6].IsNullOrEmpty() ? 1 : Inteiro(args[6])), Inteiro(args[7])));
}

Variant ChaveAcesso(sql::Connection& connection, const std::vector<Variant>& args) {
  auto statement = Consulta(connection,
                            "SELECT emit_uf, NVL(data_emissao, SYSDATE), emit_cnpj_cpf, NVL(codigo_modelo_documento, '55'), "
                            "serie, numero_documento, NVL(forma_emissao, 1), id_nota_fiscal "
                            "FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = :id",
                            {{"ID", args.at(0)}});
  if (!statement->Step()) return Variant::Null();
  if (statement->Value(4).IsNullOrEmpty() || statement->Value(5).IsNullOrEmpty()) return Variant::Null();
  const std::string uf = statement->Value(0).AsString();
  const int codigoUF = CodigoUF(uf);
  if (codigoUF == 0) throw EDatabaseError("ORA-20001: UF do emitente inválida para a chave de acesso: " + uf, 20001);
  const DateParts data = DecodeDate(statement->Value(1).AsDouble());
  PartesChaveAcesso partes;
  partes.codigoUF = codigoUF;
  partes.ano = data.year;
  partes.mes = data.month;
  partes.cnpj = statement->Value(2).AsString();
  partes.modelo = statement->Value(3).AsString();
  partes.serie = Inteiro(statement->Value(4));
  partes.numero = Inteiro(statement->Value(5));
  partes.formaEmissao = static_cast<int>(Inteiro(statement->Value(6)));
  partes.codigoNumerico = Inteiro(statement->Value(7));
  const std::string key = MontaChaveAcesso(partes);
  return Variant(key);
}

void DenegarNfe(sql::Connection& connection, std::vector<Variant>& args) {
  connection.Execute("UPDATE korva_nfe.nota_fiscal SET situacao = 'G' WHERE id_nota_fiscal = :id", {{"ID", args.at(0)}});
}

Variant UsuarioSessao(sql::Connection& connection) {
  auto statement = Consulta(connection, "SELECT c_value FROM korva.korva_session WHERE name = :name",
                            {{"NAME", Variant(kUsuarioSessao)}});
  return statement->Step() ? statement->Value(0) : Variant::Null();
}

void CancelarNfe(sql::Connection& connection, std::vector<Variant>& args) {
  connection.Execute(
      "UPDATE korva_nfe.nota_fiscal SET reimprime_nota = :reimprime, justificativa_cancelamento = :justificativa, "
      "motivo_cancelamento = :motivo, id_recepcao_produto = NVL(:recepcao, id_recepcao_produto), "
      "sequencial_pedido_destino = NVL(:pedido, sequencial_pedido_destino), "
      "usuario_cancelamento = NVL(:usuario, usuario_cancelamento) WHERE id_nota_fiscal = :id",
      {{"REIMPRIME", args.at(1)},
       {"JUSTIFICATIVA", args.at(2)},
       {"MOTIVO", args.at(4)},
       {"RECEPCAO", args.at(5)},
       {"PEDIDO", args.at(6)},
       {"USUARIO", UsuarioSessao(connection)},
       {"ID", args.at(0)}});
  connection.Execute(
      "UPDATE korva_nfe.nota_fiscal SET situacao = 'C', data_cancelamento = NVL(:data, SYSDATE) "
      "WHERE id_nota_fiscal = :id AND NVL(situacao, '-') <> 'P'",
      {{"DATA", args.at(3)}, {"ID", args.at(0)}});
  connection.Execute(
      "UPDATE korva_mat.nota_saida SET situacao = 'C', data_cancelamento = NVL(:data, SYSDATE), "
      "usuario_cancelamento = NVL(:usuario, usuario_cancelamento) WHERE id_nota_fiscal = :id",
      {{"DATA", args.at(3)}, {"USUARIO", UsuarioSessao(connection)}, {"ID", args.at(0)}});
}

void SetUsuario(sql::Connection& connection, std::vector<Variant>& args) {
  connection.Execute("DELETE FROM korva.korva_session WHERE name = :name", {{"NAME", Variant(kUsuarioSessao)}});
  connection.Execute("INSERT INTO korva.korva_session (name, c_value) VALUES (:name, :usuario)",
                     {{"NAME", Variant(kUsuarioSessao)}, {"USUARIO", args.at(0)}});
}

Variant DescricaoFormaEmissao(sql::Connection&, const std::vector<Variant>& args) {
  if (args.empty() || args[0].IsNullOrEmpty()) return Variant::Null();
  switch (static_cast<int>(args[0].AsDouble())) {
    case 1: return Variant("Normal");
    case 3: return Variant("SCAN");
    case 4: return Variant("EPEC");
    case 5: return Variant("FS-DA");
    case 6: return Variant("SVC-AN");
    case 7: return Variant("SVC-RS");
    default: break;
  }
  return Variant::Null();
}

sql::ProcedureParam In(const char* name) { return {name, sql::ParamDirection::In}; }

}  // namespace

void RegisterPkgNotaFiscalTransmissao() {
  auto& registry = sql::ServerObjects::Instance();
  registry.RegisterFunction({"KORVA_NFE.PROXIMO_NUMERO_NFE", sql::ColumnKind::Integer, ProximoNumero});
  registry.RegisterFunction({"KORVA_NFE.CHAVE_ACESSO_NFE", sql::ColumnKind::Text, ChaveAcesso});
  registry.RegisterFunction({"KORVA_NFE.MONTA_CHAVE_ACESSO", sql::ColumnKind::Text, MontaChave});
  registry.RegisterProcedure({"KORVA_NFE.PKG_NOTA_FISCAL.VALIDAREGRATRANSPORTADORA", {In("P_ID_NOTA")},
                              [](sql::Connection&, std::vector<Variant>&) {}});
  registry.RegisterProcedure({"KORVA_NFE.PKG_NOTA_FISCAL.DENEGAR_NFE_FACADE", {In("P_ID_NOTA")}, DenegarNfe});
  registry.RegisterProcedure({"KORVA_NFE.PKG_NOTA_FISCAL.CANCELAR_NFE",
                              {In("ID_NOTA_FISCAL"), In("REIMPRIME_NOTA"), In("JUSTIFICATIVA"), In("DATA_CANCELAMENTO"),
                               In("MOTIVO_CANCELAMENTO"), In("ID_RECEPCAO_FISICA"), In("SEQUENCIA_PEDIDO_DESTINO")},
                              CancelarNfe});
  registry.RegisterProcedure({"KORVA.PKG_KORVA.SET_USUARIO", {In("P_USUARIO")}, SetUsuario, /*sessionOnly=*/true});
  if (!registry.FindFunction("KORVA_NFE.DESCRICAO_FORMA_EMISSAO"))
    registry.RegisterFunction({"KORVA_NFE.DESCRICAO_FORMA_EMISSAO", sql::ColumnKind::Text, DescricaoFormaEmissao});
  // The triggers of InstallNotaFiscalNumeracao and InstallNotaSaidaEmitida in Oracle SQL, for an
  // engine that runs the layer's own. The number is the highest but one: the table is locked while
  // it is drawn, so that two sessions never draw the same.
  const std::vector<std::string> numera = {
      "LOCK TABLE korva_nfe.nota_fiscal IN EXCLUSIVE MODE",
      "UPDATE korva_nfe.nota_fiscal SET serie = NVL(serie, 1) WHERE id_nota_fiscal = :NEW_ID_NOTA_FISCAL",
      "UPDATE korva_nfe.nota_fiscal SET numero_documento = korva_nfe.proximo_numero_nfe(codigo_empresa, serie, "
      "NVL(codigo_modelo_documento, '55')) WHERE id_nota_fiscal = :NEW_ID_NOTA_FISCAL AND numero_documento IS NULL"};
  std::vector<std::string> numeraChave = numera;
  numeraChave.push_back("UPDATE korva_nfe.nota_fiscal SET chave_acesso = korva_nfe.chave_acesso_nfe(id_nota_fiscal) "
                        "WHERE id_nota_fiscal = :NEW_ID_NOTA_FISCAL AND chave_acesso IS NULL");
  registry.RegisterTrigger({"KORVA_NFE.TG_NOTA_FISCAL_NUMERACAO", "KORVA_NFE.NOTA_FISCAL", false, "UPDATE", {"SITUACAO"},
                            ":NEW_SITUACAO = 'P' AND (:NEW_NUMERO_DOCUMENTO IS NULL OR :NEW_CHAVE_ACESSO IS NULL)",
                            numeraChave});
  registry.RegisterTrigger({"KORVA_NFE.TG_NOTA_FISCAL_NUMERACAO_FORMULARIO", "KORVA_NFE.NOTA_FISCAL", false, "INSERT", {},
                            ":NEW_NUMERO_DOCUMENTO IS NULL AND EXISTS (SELECT 1 FROM korva_ven.parametros p "
                            "WHERE p.codigo_empresa = :NEW_CODIGO_EMPRESA AND NVL(p.utiliza_nfe, 1) = 0)",
                            numera});
  registry.RegisterTrigger(
      {"KORVA_NFE.TG_NOTA_FISCAL_EMITIDA", "KORVA_NFE.NOTA_FISCAL", false, "UPDATE", {"SITUACAO"},
       ":NEW_SITUACAO = 'A' AND NVL(:OLD_SITUACAO, ' ') <> 'A'",
       {"UPDATE korva_mat.nota_saida SET chave_acesso_nfe = :NEW_CHAVE_ACESSO "
        "WHERE id_nota_fiscal = :NEW_ID_NOTA_FISCAL AND :NEW_CHAVE_ACESSO IS NOT NULL",
        "UPDATE korva_mat.nota_saida SET situacao = 'I' WHERE id_nota_fiscal = :NEW_ID_NOTA_FISCAL "
        "AND (situacao IS NULL OR situacao = 'G')",
        "UPDATE korva_fis.cte_documento SET nfe_chave_acesso = :NEW_CHAVE_ACESSO, "
        "numero = NVL(TO_CHAR(:NEW_NUMERO_DOCUMENTO), numero), serie = NVL(TO_CHAR(:NEW_SERIE), serie), "
        "data_emissao = NVL(:NEW_DATA_EMISSAO, data_emissao) WHERE id_nota_fiscal = :NEW_ID_NOTA_FISCAL"}});
}

void InstallNotaFiscalNumeracao(sql::Connection& connection) {
  const char* ddl =
      "CREATE TRIGGER IF NOT EXISTS \"korva_nfe.tg_nota_fiscal_numeracao\" "
      "AFTER UPDATE OF situacao ON \"korva_nfe.nota_fiscal\" "
      "WHEN NEW.situacao = 'P' AND (NEW.numero_documento IS NULL OR NEW.chave_acesso IS NULL) "
      "BEGIN "
      "  UPDATE \"korva_nfe.nota_fiscal\" SET serie = COALESCE(serie, 1) WHERE id_nota_fiscal = NEW.id_nota_fiscal; "
      "  UPDATE \"korva_nfe.nota_fiscal\" "
      "     SET numero_documento = ORA_CALL('KORVA_NFE.PROXIMO_NUMERO_NFE', codigo_empresa, serie, "
      "                                     COALESCE(codigo_modelo_documento, '55')) "
      "   WHERE id_nota_fiscal = NEW.id_nota_fiscal AND numero_documento IS NULL; "
      "  UPDATE \"korva_nfe.nota_fiscal\" "
      "     SET chave_acesso = ORA_CALL('KORVA_NFE.CHAVE_ACESSO_NFE', id_nota_fiscal) "
      "   WHERE id_nota_fiscal = NEW.id_nota_fiscal AND chave_acesso IS NULL; "
      "END;";
  InstallNative(connection, ddl, "the NF-e numbering");
  const char* ddlFormulario =
      "CREATE TRIGGER IF NOT EXISTS \"korva_nfe.tg_nota_fiscal_numeracao_formulario\" "
      "AFTER INSERT ON \"korva_nfe.nota_fiscal\" "
      "WHEN NEW.numero_documento IS NULL AND EXISTS (SELECT 1 FROM \"korva_ven.parametros\" p "
      "  WHERE p.codigo_empresa = NEW.codigo_empresa AND COALESCE(p.utiliza_nfe, 1) = 0) "
      "BEGIN "
      "  UPDATE \"korva_nfe.nota_fiscal\" SET serie = COALESCE(serie, 1) WHERE id_nota_fiscal = NEW.id_nota_fiscal; "
      "  UPDATE \"korva_nfe.nota_fiscal\" "
      "     SET numero_documento = ORA_CALL('KORVA_NFE.PROXIMO_NUMERO_NFE', codigo_empresa, serie, "
      "                                     COALESCE(codigo_modelo_documento, '55')) "
      "   WHERE id_nota_fiscal = NEW.id_nota_fiscal; "
      "END;";
  InstallNative(connection, ddlFormulario, "the numbering of paper-form notes");
}

void InstallNotaSaidaEmitida(sql::Connection& connection) {
  const char* ddl =
      "CREATE TRIGGER IF NOT EXISTS \"korva_nfe.tg_nota_fiscal_emitida\" "
      "AFTER UPDATE OF situacao ON \"korva_nfe.nota_fiscal\" "
      "WHEN NEW.situacao = 'A' AND OLD.situacao IS NOT 'A' "
      "BEGIN "
      "  UPDATE \"korva_mat.nota_saida\" SET chave_acesso_nfe = NEW.chave_acesso "
      "   WHERE id_nota_fiscal = NEW.id_nota_fiscal AND NEW.chave_acesso IS NOT NULL; "
      "  UPDATE \"korva_mat.nota_saida\" SET situacao = 'I' "
      "   WHERE id_nota_fiscal = NEW.id_nota_fiscal AND (situacao IS NULL OR situacao = 'G'); "
      "  UPDATE \"korva_fis.cte_documento\" SET nfe_chave_acesso = NEW.chave_acesso, "
      "         numero = CASE WHEN NEW.numero_documento IS NULL THEN numero "
      "                       ELSE printf('%d', NEW.numero_documento) END, "
      "         serie = CASE WHEN NEW.serie IS NULL THEN serie ELSE printf('%d', NEW.serie) END, "
      "         data_emissao = COALESCE(NEW.data_emissao, data_emissao) "
      "   WHERE id_nota_fiscal = NEW.id_nota_fiscal; "
      "END;";
  InstallNative(connection, ddl, "the issue of outbound notes");
}

}  // namespace korva::server
