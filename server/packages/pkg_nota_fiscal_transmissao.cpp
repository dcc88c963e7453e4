// Stand-ins of what the database does around an NF-e's transmission.
//
// Numbering: when a note enters processing (situacao set to 'P') without number, series or
// access key, the database gives them: the series 1 when it has none, the next number of the
// company's series and model that no document holds (ProximoNumeroNFe: the series' NF-e and the
// manual notes numbered for theirs), and the 44-digit access key (state code of the issuer, year
// and month of issue, issuer CNPJ, model, series, number, emission form, the note's id as the
// numeric code, and the modulus-11 check digit); the outbound notes the NF-e stands for take its
// number (numera_nota_saida). It is a trigger on korva_nfe.nota_fiscal that calls the functions
// below. A company that prints its notes on pre-printed paper forms
// (korva_ven.parametros.utiliza_nfe 0) has no processing step: its notes get their series and
// number as they are written, so that the clerk can match them with the form's number before
// printing, and the outbound notes they stand for take that number at once; they get no access
// key. A note entering processing without a model is an NF-e of
// model 55, and is stored so; a numbered note is given the environment of the company's document
// service (tipo_ambiente), in which its number is unique (korva_nfe.ux_nota_fiscal_numero).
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
//   denegar_nfe_facade(p_id_nota): the note becomes denied (situacao 'G'), only from typing or
//     processing (or denied already); a note authorised or cancelled meanwhile is refused with
//     ORA-20001 and keeps its state.
//   cancelar_nfe(id, reimprime, justificativa, data, motivo, id_recepcao_fisica,
//     sequencia_pedido_destino): records the cancellation's reasons on the note and the user
//     named by korva.pkg_korva.set_usuario. An electronic note the document service is not
//     processing (situacao other than 'P': one transmitted outside the system) becomes 'C' with
//     the date; one in processing keeps its state for the manager, which records the service's
//     answer. The outbound notes of the electronic note become cancelled (situacao 'C' with the
//     date and user) only once it is cancelled: never while the service may still authorise it.
//     Calling it again for a cancelled note only writes the same values again.
// Cancellation of outbound notes: when an electronic note becomes cancelled ('C', as the manager
// records the service's confirmation), the outbound notes it stands for become cancelled too,
// keeping a date and user already recorded. A trigger on korva_nfe.nota_fiscal.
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

long long Inteiro(const Variant& value) { return std::llround(value.AsDouble()); }

Variant ProximoNumero(sql::Connection& connection, const std::vector<Variant>& args) {
  return ProximoNumeroNFe(connection, args.at(0), args.at(1), args.at(2));
}

// korva_nfe.numera_nota_saida(p_id_nota): the outbound notes of an NF-e carry its number: once the
// NF-e is numbered (entering processing, or as it is written for a paper-form company), the
// outbound notes it stands for take its number, and the receivables that carried the note's former
// number (the invoicing numbers them after the note: "<note>-<instalment>", "ICMS Antecipado /
// <note>-…", a manual note's "<note>/<instalment>") carry the new one, and so does the note's
// invoice (korva_nfe.fatura_nota). Returns how many notes took it.
Variant NumeraNotaSaida(sql::Connection& connection, const std::vector<Variant>& args) {
  const Variant id = args.at(0);
  const Variant numero = FirstValue(
      connection, "SELECT numero_documento FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = :id", {{"ID", id}});
  if (numero.IsNullOrEmpty()) return Variant(static_cast<int64_t>(0));
  std::vector<std::pair<Variant, Variant>> notas;  // key and former number
  {
    auto consulta = Consulta(connection,
                             "SELECT sequencial_nota_saida, nota_saida FROM korva_mat.nota_saida "
                             " WHERE id_nota_fiscal = :id AND DECODE(nota_saida, :numero, 1, 0) = 0",
                             {{"ID", id}, {"NUMERO", numero}});
    while (consulta->Step()) notas.emplace_back(consulta->Value(0), consulta->Value(1));
  }
  const std::string novo = std::to_string(Inteiro(numero));
  for (const auto& [nota, anterior] : notas) {
    if (!anterior.IsNullOrEmpty()) {
      const std::string antigo = std::to_string(Inteiro(anterior));
      for (const std::string prefixo : {"", "ICMS Antecipado / "})
        connection.Execute(
            "UPDATE korva_fin.titulo_receber SET numero_titulo = :prefixo || :novo || "
            "       SUBSTR(numero_titulo, LENGTH(:prefixo || :antigo) + 1) "
            " WHERE sequencial_titulo_receber IN (SELECT r.sequencial_titulo_receber "
            "                                      FROM korva_fin.relacionamento_titulo_receber r "
            "                                     WHERE r.sequencial_nota_saida = :nota) "
            "   AND (numero_titulo = :prefixo || :antigo OR numero_titulo LIKE :prefixo || :antigo || '-%' "
            "        OR numero_titulo LIKE :prefixo || :antigo || '/%')",
            {{"PREFIXO", Variant(prefixo)}, {"NOVO", Variant(novo)}, {"ANTIGO", Variant(antigo)}, {"NOTA", nota}});
    }
    connection.Execute("UPDATE korva_mat.nota_saida SET nota_saida = :numero WHERE sequencial_nota_saida = :nota",
                       {{"NUMERO", numero}, {"NOTA", nota}});
  }
  // The note's invoice is numbered as the note.
  if (!notas.empty())
    connection.Execute("UPDATE korva_nfe.fatura_nota SET numero_fatura = :numero WHERE id_nota_fiscal = :id",
                       {{"NUMERO", Variant(novo)}, {"ID", id}});
  return Variant(static_cast<int64_t>(notas.size()));
}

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

// Only a note the service could deny: in typing, in processing, or denied already (an answer
// recorded twice). One another session recorded authorised or cancelled meanwhile keeps its state.
void DenegarNfe(sql::Connection& connection, std::vector<Variant>& args) {
  const int64_t denegadas = connection.Execute(
      "UPDATE korva_nfe.nota_fiscal SET situacao = 'G' WHERE id_nota_fiscal = :id AND NVL(situacao, 'D') IN ('D', 'P', 'G')",
      {{"ID", args.at(0)}});
  if (denegadas == 0)
    throw EDatabaseError("ORA-20001: A NF-e não está em digitação nem em processamento: sua denegação não foi registrada.",
                         20001);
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
  // The outbound notes follow their electronic note only once it is cancelled: one the service
  // is processing may still come back authorised.
  connection.Execute(
      "UPDATE korva_mat.nota_saida SET situacao = 'C', data_cancelamento = NVL(:data, SYSDATE), "
      "usuario_cancelamento = NVL(:usuario, usuario_cancelamento) WHERE id_nota_fiscal = :id "
      "AND EXISTS (SELECT 1 FROM korva_nfe.nota_fiscal f WHERE f.id_nota_fiscal = :id AND f.situacao = 'C')",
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
  registry.RegisterFunction({"KORVA_NFE.NUMERA_NOTA_SAIDA", sql::ColumnKind::Integer, NumeraNotaSaida, /*sameWithinStatement=*/false, /*writes=*/true});
  registry.RegisterFunction({"KORVA_NFE.CHAVE_ACESSO_NFE", sql::ColumnKind::Text, ChaveAcesso});
  registry.RegisterFunction({"KORVA_NFE.MONTA_CHAVE_ACESSO", sql::ColumnKind::Text, MontaChave});
  registry.RegisterProcedure({"KORVA_NFE.PKG_NOTA_FISCAL.VALIDAREGRATRANSPORTADORA", {In("P_ID_NOTA")},
                              [](sql::Connection&, std::vector<Variant>&) {}});
  registry.RegisterProcedure({"KORVA_NFE.PKG_NOTA_FISCAL.DENEGAR_NFE_FACADE", {In("P_ID_NOTA")}, DenegarNfe});
  registry.RegisterProcedure({"KORVA_NFE.PKG_NOTA_FISCAL.CANCELAR_NFE",
                              {In("ID_NOTA_FISCAL"), In("REIMPRIME_NOTA"), In("JUSTIFICATIVA"), In("DATA_CANCELAMENTO"),
                               In("MOTIVO_CANCELAMENTO"), In("ID_RECEPCAO_FISICA"), In("SEQUENCIA_PEDIDO_DESTINO")},
                              CancelarNfe});
  registry.RegisterProcedure(
      {"KORVA.PKG_KORVA.SET_USUARIO", {In("P_USUARIO")}, SetUsuario, /*writesNothingShared=*/true});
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
  // A note the document service is to authorise is an NF-e of model 55 unless it names another: it
  // is numbered and keyed so, and stored so.
  std::vector<std::string> numeraChave = numera;
  numeraChave.insert(numeraChave.begin() + 1, "UPDATE korva_nfe.nota_fiscal SET codigo_modelo_documento = '55' "
                                              "WHERE id_nota_fiscal = :NEW_ID_NOTA_FISCAL "
                                              "AND codigo_modelo_documento IS NULL");
  numeraChave.push_back("UPDATE korva_nfe.nota_fiscal SET chave_acesso = korva_nfe.chave_acesso_nfe(id_nota_fiscal) "
                        "WHERE id_nota_fiscal = :NEW_ID_NOTA_FISCAL AND chave_acesso IS NULL");
  numeraChave.push_back("SELECT korva_nfe.numera_nota_saida(:NEW_ID_NOTA_FISCAL) FROM dual");
  registry.RegisterTrigger({"KORVA_NFE.TG_NOTA_FISCAL_NUMERACAO", "KORVA_NFE.NOTA_FISCAL", false, "UPDATE", {"SITUACAO"},
                            ":NEW_SITUACAO = 'P' AND (:NEW_NUMERO_DOCUMENTO IS NULL OR :NEW_CHAVE_ACESSO IS NULL)",
                            numeraChave});
  std::vector<std::string> numeraFormulario = numera;
  numeraFormulario.push_back("SELECT korva_nfe.numera_nota_saida(:NEW_ID_NOTA_FISCAL) FROM dual");
  registry.RegisterTrigger({"KORVA_NFE.TG_NOTA_FISCAL_NUMERACAO_FORMULARIO", "KORVA_NFE.NOTA_FISCAL", false, "INSERT", {},
                            ":NEW_NUMERO_DOCUMENTO IS NULL AND EXISTS (SELECT 1 FROM korva_ven.parametros p "
                            "WHERE p.codigo_empresa = :NEW_CODIGO_EMPRESA AND NVL(p.utiliza_nfe, 1) = 0)",
                            numeraFormulario});
  // A numbered note's environment, which its number is unique in (korva_nfe.ux_nota_fiscal_numero).
  const std::string ambiente =
      "UPDATE korva_nfe.nota_fiscal SET tipo_ambiente = NVL((SELECT p.identificacao_ambiente_nfe "
      "FROM korva_nfe.parametros p WHERE p.codigo_empresa = :NEW_CODIGO_EMPRESA), 2) "
      "WHERE id_nota_fiscal = :NEW_ID_NOTA_FISCAL";
  const std::string semAmbiente = ":NEW_NUMERO_DOCUMENTO IS NOT NULL AND :NEW_TIPO_AMBIENTE IS NULL";
  registry.RegisterTrigger({"KORVA_NFE.TG_NOTA_FISCAL_AMBIENTE_INSERT", "KORVA_NFE.NOTA_FISCAL", false, "INSERT", {},
                            semAmbiente, {ambiente}});
  registry.RegisterTrigger({"KORVA_NFE.TG_NOTA_FISCAL_AMBIENTE_UPDATE", "KORVA_NFE.NOTA_FISCAL", false, "UPDATE",
                            {"NUMERO_DOCUMENTO", "TIPO_AMBIENTE"}, semAmbiente, {ambiente}});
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
  registry.RegisterTrigger(
      {"KORVA_NFE.TG_NOTA_FISCAL_CANCELADA", "KORVA_NFE.NOTA_FISCAL", false, "UPDATE", {"SITUACAO"},
       ":NEW_SITUACAO = 'C' AND NVL(:OLD_SITUACAO, ' ') <> 'C'",
       {"UPDATE korva_mat.nota_saida SET situacao = 'C', "
        "data_cancelamento = NVL(data_cancelamento, NVL(:NEW_DATA_CANCELAMENTO, SYSDATE)), "
        "usuario_cancelamento = NVL(usuario_cancelamento, :NEW_USUARIO_CANCELAMENTO) "
        "WHERE id_nota_fiscal = :NEW_ID_NOTA_FISCAL AND NVL(situacao, ' ') <> 'C'"}});
}

void InstallNotaFiscalNumeracao(sql::Connection& connection) {
  const char* ddl =
      "CREATE TRIGGER IF NOT EXISTS \"korva_nfe.tg_nota_fiscal_numeracao\" "
      "AFTER UPDATE OF situacao ON \"korva_nfe.nota_fiscal\" "
      "WHEN NEW.situacao = 'P' AND (NEW.numero_documento IS NULL OR NEW.chave_acesso IS NULL) "
      "BEGIN "
      "  UPDATE \"korva_nfe.nota_fiscal\" SET serie = COALESCE(serie, 1), "
      "         codigo_modelo_documento = COALESCE(codigo_modelo_documento, '55') "
      "   WHERE id_nota_fiscal = NEW.id_nota_fiscal; "
      "  UPDATE \"korva_nfe.nota_fiscal\" "
      "     SET numero_documento = ORA_CALL('KORVA_NFE.PROXIMO_NUMERO_NFE', codigo_empresa, serie, "
      "                                     codigo_modelo_documento) "
      "   WHERE id_nota_fiscal = NEW.id_nota_fiscal AND numero_documento IS NULL; "
      "  UPDATE \"korva_nfe.nota_fiscal\" "
      "     SET chave_acesso = ORA_CALL('KORVA_NFE.CHAVE_ACESSO_NFE', id_nota_fiscal) "
      "   WHERE id_nota_fiscal = NEW.id_nota_fiscal AND chave_acesso IS NULL; "
      "  SELECT ORA_CALL('KORVA_NFE.NUMERA_NOTA_SAIDA', NEW.id_nota_fiscal); "
      "END;";
  InstallNative(connection, ddl, "the NF-e numbering");
  const std::string ambiente =
      " ON \"korva_nfe.nota_fiscal\" WHEN NEW.numero_documento IS NOT NULL AND NEW.tipo_ambiente IS NULL "
      "BEGIN "
      "  UPDATE \"korva_nfe.nota_fiscal\" SET tipo_ambiente = COALESCE((SELECT p.identificacao_ambiente_nfe "
      "           FROM \"korva_nfe.parametros\" p WHERE p.codigo_empresa = NEW.codigo_empresa), 2) "
      "   WHERE id_nota_fiscal = NEW.id_nota_fiscal; "
      "END;";
  InstallNative(connection,
                "CREATE TRIGGER IF NOT EXISTS \"korva_nfe.tg_nota_fiscal_ambiente_insert\" AFTER INSERT" + ambiente +
                    "CREATE TRIGGER IF NOT EXISTS \"korva_nfe.tg_nota_fiscal_ambiente_update\" "
                    "AFTER UPDATE OF numero_documento, tipo_ambiente" + ambiente,
                "the environment of numbered NF-e");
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
      "  SELECT ORA_CALL('KORVA_NFE.NUMERA_NOTA_SAIDA', NEW.id_nota_fiscal); "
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
  const char* cancelada =
      "CREATE TRIGGER IF NOT EXISTS \"korva_nfe.tg_nota_fiscal_cancelada\" "
      "AFTER UPDATE OF situacao ON \"korva_nfe.nota_fiscal\" "
      "WHEN NEW.situacao = 'C' AND OLD.situacao IS NOT 'C' "
      "BEGIN "
      "  UPDATE \"korva_mat.nota_saida\" SET situacao = 'C', "
      "         data_cancelamento = COALESCE(data_cancelamento, NEW.data_cancelamento, ORA_SYSDATE()), "
      "         usuario_cancelamento = COALESCE(usuario_cancelamento, NEW.usuario_cancelamento) "
      "   WHERE id_nota_fiscal = NEW.id_nota_fiscal AND situacao IS NOT 'C'; "
      "END;";
  InstallNative(connection, cancelada, "the cancellation of outbound notes");
}

}  // namespace korva::server
