// What the ERP's database does by itself to receivables, as the receivables screens rely on it:
//
// Approval of typed receivables. A receivable typed by hand (MANUAL 1) is stored in edition ('P',
// the column's default) only in a company that makes manual receivables pass an approval
// (korva_fin.parametros.obrig_aprov_receber_manuais 1); in any other company there is nothing to
// approve, and it is stored without an approval state (null), which the receivables screens read
// as approved by its creator at its creation: it gets its boleto like an invoiced receivable, and,
// out of edition, its dates change by collection instructions.
//
// Collection instructions. A collection instruction recorded on a receivable
// (korva_fin.instrucao_titulo) whose instruction updates the receivable
// (korva_fin.instrucao_cobranca.atualiza_titulo 1) is applied to it as soon as it is recorded, or,
// for an instruction that needs approval, once it is approved ('A'). By the instruction's
// campo_modificacao (and the complement's kind, tipo_complemento, that carries what it takes):
//   'D' a new due date (a date complement, "dd/mm/yyyy" or its eight digits): DATA_VENCIMENTO;
//   'T' a discount (an amount complement, 'N'): DESCONTO;
//   'A' an abatement (an amount) added to ABATIMENTO; a receivable the abatement leaves with
//       nothing to receive is settled on the instruction's day;
//   'V' a new value (an amount): VALOR;
//   'L' another local company (its code as a number): CODIGO_EMPRESA_LOCAL;
//   'B' the withdrawal from the bank: the receivable goes back to the company's own collection
//       portfolio (RETORNADO_CARTEIRA_COBRANCA 1).
// The column's value before the instruction is kept on the instruction (APLICADA 1 and
// VALOR_ANTERIOR), so that removing it, which the screens allow last in, first out, puts that value back (an abatement is
// taken off again and reopens a receivable it had settled). A complement that does not read as
// the instruction's kind (a date that does not exist, an amount that is not a number or is
// negative) is refused with ORA-20001 and nothing is recorded. Instructions of other fields (the
// collection species changed by the instructions screen, a protest), and those whose complement
// carries nothing the field takes (an abatement typed without an amount), change nothing here.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/sql/server_objects.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

[[noreturn]] void Recusa(const std::string& mensagem) { throw EDatabaseError("ORA-20001: " + mensagem, 20001); }

std::string Texto(const Variant& valor) { return valor.IsNullOrEmpty() ? std::string() : valor.AsString(); }

// A date as the instruction dialogs store it: "dd/mm/yyyy", or its eight digits.
bool LeData(const std::string& texto, double& data) {
  std::string digitos;
  for (char c : texto) {
    if (std::isdigit(static_cast<unsigned char>(c)))
      digitos += c;
    else if (c != '/' && !std::isspace(static_cast<unsigned char>(c)))
      return false;
  }
  if (digitos.size() != 8) return false;
  const int dia = std::stoi(digitos.substr(0, 2)), mes = std::stoi(digitos.substr(2, 2)),
            ano = std::stoi(digitos.substr(4, 4));
  if (!IsValidDate(ano, mes, dia)) return false;
  data = EncodeDate(ano, mes, dia);
  return true;
}

struct Instrucao {
  std::string campo;
  std::string tipo;  // the complement's kind: 'D' a date, 'N' an amount, 'V' none, 'C' free text
  std::string descricao;
  bool atualiza = false;
  bool aprovacao = false;
};

// Whether the complement carries what the instruction's field takes: a date for the due date, an
// amount (or a code) for the others; the withdrawal from the bank takes none.
bool TipoAplicavel(const Instrucao& instrucao) {
  if (instrucao.campo == "B") return true;
  if (instrucao.campo == "D") return instrucao.tipo == "D";
  return instrucao.tipo == "N";
}

Instrucao LeInstrucao(sql::Connection& connection, const Variant& codigo) {
  auto consulta = connection.Prepare(
      "SELECT UPPER(campo_modificacao), UPPER(tipo_complemento), descricao, NVL(atualiza_titulo, 0), "
      "       NVL(necessita_aprovacao, 0) "
      "  FROM korva_fin.instrucao_cobranca WHERE codigo_instrucao = :codigo");
  consulta->Bind("CODIGO", codigo);
  Instrucao instrucao;
  if (!consulta->Step()) return instrucao;
  instrucao.campo = Texto(consulta->Value(0));
  instrucao.tipo = Texto(consulta->Value(1));
  instrucao.descricao = Texto(consulta->Value(2));
  instrucao.atualiza = Number(consulta->Value(3)) == 1;
  instrucao.aprovacao = Number(consulta->Value(4)) == 1;
  return instrucao;
}

double Complemento(const Instrucao& instrucao, const Variant& complemento) {
  double valor = 0;
  if (!LeValorDigitado(Texto(complemento), valor) || valor < 0)
    Recusa("O complemento \"" + Texto(complemento) + "\" da instrução " + instrucao.descricao +
           " não é um valor válido.");
  return valor;
}

// Settles the receivable when nothing is left to receive, or reopens it when something is again.
void AcertaLiquidacao(sql::Connection& connection, const Variant& titulo, const Variant& data) {
  connection.Execute(
      "UPDATE korva_fin.titulo_receber SET data_baixa = TRUNC(NVL(:data, SYSDATE)), usuario_baixa = USER "
      " WHERE sequencial_titulo_receber = :titulo AND data_baixa IS NULL "
      "   AND ROUND(NVL(valor, 0) + NVL(despesas, 0) - NVL(abatimento, 0) - NVL(valor_recebido, 0), 2) <= 0",
      {{"DATA", data}, {"TITULO", titulo}});
  connection.Execute(
      "UPDATE korva_fin.titulo_receber SET data_baixa = NULL, usuario_baixa = NULL "
      " WHERE sequencial_titulo_receber = :titulo AND data_baixa IS NOT NULL "
      "   AND ROUND(NVL(valor, 0) + NVL(despesas, 0) - NVL(abatimento, 0) - NVL(valor_recebido, 0), 2) > 0",
      {{"TITULO", titulo}});
}

// The receivable's column an instruction of `campo` changes; empty for the others.
std::string Coluna(const std::string& campo) {
  if (campo == "D") return "data_vencimento";
  if (campo == "T") return "desconto";
  if (campo == "A") return "abatimento";
  if (campo == "V") return "valor";
  if (campo == "L") return "codigo_empresa_local";
  if (campo == "B") return "retornado_carteira_cobranca";
  return "";
}

// The column's value before an instruction, as the instruction keeps it: the number (a day number
// for a date) written with every digit it has.
std::string FormatoAnterior(const Variant& anterior) {
  char texto[64];
  std::snprintf(texto, sizeof texto, "%.17g", Number(anterior));
  return texto;
}

// korva_fin.pkg_instrucao_cobranca.aplicar_instrucao(instrucao, titulo, codigo, complemento, data,
// situacao_aprovacao): what a recorded (or just approved) instruction does to its receivable.
Variant AplicarInstrucao(sql::Connection& connection, const std::vector<Variant>& args) {
  const Variant chave = Arg(args, 0), titulo = Arg(args, 1), complemento = Arg(args, 3), data = Arg(args, 4);
  const Instrucao instrucao = LeInstrucao(connection, Arg(args, 2));
  const std::string coluna = Coluna(instrucao.campo);
  if (!instrucao.atualiza || coluna.empty() || !TipoAplicavel(instrucao)) return Variant(0);
  if (instrucao.aprovacao && Texto(Arg(args, 5)) != "A") return Variant(0);
  if (Number(FirstValue(connection,
                        "SELECT NVL(aplicada, 0) FROM korva_fin.instrucao_titulo WHERE sequencial_instrucao_receber = :c",
                        {{"C", chave}})) == 1)
    return Variant(0);
  const Variant anterior = FirstValue(connection,
                                      "SELECT " + coluna + " FROM korva_fin.titulo_receber "
                                      "WHERE sequencial_titulo_receber = :titulo",
                                      {{"TITULO", titulo}});
  Variant novo;
  if (instrucao.campo == "D") {
    double vencimento = 0;
    if (!LeData(Texto(complemento), vencimento))
      Recusa("O complemento \"" + Texto(complemento) + "\" da instrução " + instrucao.descricao +
             " não é uma data válida.");
    novo = Variant::FromDate(vencimento);
  } else if (instrucao.campo == "A") {
    novo = Variant(Round2(Number(anterior) + Complemento(instrucao, complemento)));
  } else if (instrucao.campo == "B") {
    novo = Variant(1);
  } else {
    novo = Variant(Complemento(instrucao, complemento));
  }
  connection.Execute("UPDATE korva_fin.titulo_receber SET " + coluna + " = :novo WHERE sequencial_titulo_receber = :titulo",
                     {{"NOVO", novo}, {"TITULO", titulo}});
  connection.Execute(
      "UPDATE korva_fin.instrucao_titulo SET aplicada = 1, valor_anterior = :anterior "
      " WHERE sequencial_instrucao_receber = :chave",
      {{"ANTERIOR", anterior.IsNullOrEmpty() ? Variant::Null() : Variant(FormatoAnterior(anterior))}, {"CHAVE", chave}});
  if (instrucao.campo == "A") AcertaLiquidacao(connection, titulo, data);
  return Variant(1);
}

// korva_fin.pkg_instrucao_cobranca.desfazer_instrucao(titulo, codigo, complemento, valor_anterior):
// what removing an applied instruction puts back.
Variant DesfazerInstrucao(sql::Connection& connection, const std::vector<Variant>& args) {
  const Variant titulo = Arg(args, 0), complemento = Arg(args, 2), anterior = Arg(args, 3);
  const Instrucao instrucao = LeInstrucao(connection, Arg(args, 1));
  const std::string coluna = Coluna(instrucao.campo);
  if (!instrucao.atualiza || coluna.empty() || !TipoAplicavel(instrucao)) return Variant(0);
  if (instrucao.campo == "A") {
    connection.Execute("UPDATE korva_fin.titulo_receber SET abatimento = GREATEST(ROUND(NVL(abatimento, 0) - :valor, 2), 0) "
                       "WHERE sequencial_titulo_receber = :titulo",
                       {{"VALOR", Variant(Complemento(instrucao, complemento))}, {"TITULO", titulo}});
    AcertaLiquidacao(connection, titulo, Variant::Null());
    return Variant(1);
  }
  Variant valor = anterior;
  if (!anterior.IsNullOrEmpty()) {
    const double numero = std::strtod(Texto(anterior).c_str(), nullptr);
    valor = instrucao.campo == "D" ? Variant::FromDate(numero) : Variant(numero);
  }
  connection.Execute("UPDATE korva_fin.titulo_receber SET " + coluna + " = :valor WHERE sequencial_titulo_receber = :titulo",
                     {{"VALOR", valor}, {"TITULO", titulo}});
  return Variant(1);
}

}  // namespace

void RegisterTituloReceberGatilhos() {
  auto& registry = sql::ServerObjects::Instance();
  registry.RegisterFunction(
      {"KORVA_FIN.PKG_INSTRUCAO_COBRANCA.APLICAR_INSTRUCAO", sql::ColumnKind::Integer, AplicarInstrucao, /*sameWithinStatement=*/false, /*writes=*/true});
  registry.RegisterFunction(
      {"KORVA_FIN.PKG_INSTRUCAO_COBRANCA.DESFAZER_INSTRUCAO", sql::ColumnKind::Integer, DesfazerInstrucao, /*sameWithinStatement=*/false, /*writes=*/true});
  // The triggers of InstallTituloReceber in Oracle SQL, for an engine that runs the layer's own.
  registry.RegisterTrigger({"KORVA_FIN.TG_TITULO_RECEBER_APROVACAO", "KORVA_FIN.TITULO_RECEBER", false, "INSERT", {},
                            ":NEW_SITUACAO_APROVACAO = 'P' AND :NEW_MANUAL = 1 AND NOT EXISTS (SELECT 1 FROM "
                            "korva_fin.parametros p WHERE p.codigo_empresa = :NEW_CODIGO_EMPRESA AND "
                            "p.obrig_aprov_receber_manuais = 1)",
                            {"UPDATE korva_fin.titulo_receber SET situacao_aprovacao = NULL "
                             "WHERE sequencial_titulo_receber = :NEW_SEQUENCIAL_TITULO_RECEBER"}});
  const std::string aplicar =
      "SELECT korva_fin.pkg_instrucao_cobranca.aplicar_instrucao(:NEW_SEQUENCIAL_INSTRUCAO_RECEBER, "
      ":NEW_SEQUENCIAL_TITULO_RECEBER, :NEW_CODIGO_INSTRUCAO, :NEW_COMPLEMENTO, :NEW_DATA, :NEW_SITUACAO_APROVACAO) FROM dual";
  registry.RegisterTrigger({"KORVA_FIN.TG_INSTRUCAO_TITULO_APLICADA", "KORVA_FIN.INSTRUCAO_TITULO", false, "INSERT", {}, "",
                            {aplicar}});
  registry.RegisterTrigger({"KORVA_FIN.TG_INSTRUCAO_TITULO_APROVADA", "KORVA_FIN.INSTRUCAO_TITULO", false, "UPDATE",
                            {"SITUACAO_APROVACAO"}, ":NEW_SITUACAO_APROVACAO = 'A' AND NVL(:OLD_SITUACAO_APROVACAO, ' ') <> 'A'",
                            {aplicar}});
  registry.RegisterTrigger({"KORVA_FIN.TG_INSTRUCAO_TITULO_REMOVIDA", "KORVA_FIN.INSTRUCAO_TITULO", false, "DELETE", {},
                            ":OLD_APLICADA = 1",
                            {"SELECT korva_fin.pkg_instrucao_cobranca.desfazer_instrucao(:OLD_SEQUENCIAL_TITULO_RECEBER, "
                             ":OLD_CODIGO_INSTRUCAO, :OLD_COMPLEMENTO, :OLD_VALOR_ANTERIOR) FROM dual"}});
}

void InstallTituloReceber(sql::Connection& connection) {
  InstallNative(connection,
                 "CREATE TRIGGER IF NOT EXISTS \"korva_fin.tg_titulo_receber_aprovacao\" "
                 "AFTER INSERT ON \"korva_fin.titulo_receber\" "
                 "WHEN NEW.situacao_aprovacao = 'P' AND NEW.manual = 1 AND NOT EXISTS ("
                 "  SELECT 1 FROM \"korva_fin.parametros\" p WHERE p.codigo_empresa = NEW.codigo_empresa "
                 "     AND p.obrig_aprov_receber_manuais = 1) "
                 "BEGIN "
                 "  UPDATE \"korva_fin.titulo_receber\" SET situacao_aprovacao = NULL "
                 "   WHERE sequencial_titulo_receber = NEW.sequencial_titulo_receber; "
                 "END;",
                 "the approval state of typed receivables");
  InstallNative(connection,
                 "CREATE TRIGGER IF NOT EXISTS \"korva_fin.tg_instrucao_titulo_aplicada\" "
                 "AFTER INSERT ON \"korva_fin.instrucao_titulo\" "
                 "BEGIN "
                 "  SELECT ORA_CALL('KORVA_FIN.PKG_INSTRUCAO_COBRANCA.APLICAR_INSTRUCAO', "
                 "         NEW.sequencial_instrucao_receber, NEW.sequencial_titulo_receber, NEW.codigo_instrucao, "
                 "         NEW.complemento, NEW.data, NEW.situacao_aprovacao); "
                 "END; "
                 "CREATE TRIGGER IF NOT EXISTS \"korva_fin.tg_instrucao_titulo_aprovada\" "
                 "AFTER UPDATE OF situacao_aprovacao ON \"korva_fin.instrucao_titulo\" "
                 "WHEN NEW.situacao_aprovacao = 'A' AND OLD.situacao_aprovacao IS NOT 'A' "
                 "BEGIN "
                 "  SELECT ORA_CALL('KORVA_FIN.PKG_INSTRUCAO_COBRANCA.APLICAR_INSTRUCAO', "
                 "         NEW.sequencial_instrucao_receber, NEW.sequencial_titulo_receber, NEW.codigo_instrucao, "
                 "         NEW.complemento, NEW.data, NEW.situacao_aprovacao); "
                 "END; "
                 "CREATE TRIGGER IF NOT EXISTS \"korva_fin.tg_instrucao_titulo_removida\" "
                 "AFTER DELETE ON \"korva_fin.instrucao_titulo\" "
                 "WHEN OLD.aplicada = 1 "
                 "BEGIN "
                 "  SELECT ORA_CALL('KORVA_FIN.PKG_INSTRUCAO_COBRANCA.DESFAZER_INSTRUCAO', "
                 "         OLD.sequencial_titulo_receber, OLD.codigo_instrucao, OLD.complemento, OLD.valor_anterior); "
                 "END;",
                 "the application of collection instructions");
}

}  // namespace korva::server
