// What the receivables screens call of the finance and fiscal schemas:
//
// korva_fin.pkg_titulo_receber.valor_liquidado(chave, data, indice): what was received of the
//   receivable (VALOR_RECEBIDO), in its own currency; 0 for an unknown receivable.
// korva_fin.pkg_titulo_receber.valor_cancelado(chave): the cancelled part of the receivable. This
//   server keeps no cancellations of receivables, so it is 0 for every receivable.
// korva_fin.pkg_titulo_receber.valor_aberto(chave): 0 once the receivable is settled (DATA_BAIXA
//   set); otherwise VALOR + DESPESAS - ABATIMENTO - VALOR_RECEBIDO (which every receipt row adds
//   to, see pkg_recebimentos.cpp), never below 0.
// korva_fin.pkg_titulo_receber.valor_multa(chave[, data]) and valor_mora(chave[, data]): the fine
//   (MULTA) and the daily late interest (MORA_DIARIA times the days late) when the day `data`
//   (the server's day when not given) lies after the due date; 0 otherwise and once settled.
// korva_fin.pkg_titulo_receber.valor_atualizado(chave[, data]): the open value plus that fine and
//   interest; 0 once settled.
// korva_fin.pkg_instrucao_cobranca.permissao_usuario(codigo_instrucao): 1 when the session's user
//   may give the collection instruction (a korva_fin.instrucao_cobranca_usuario row), else 0.
// korva_fin.pkg_titulo_receber.codigo_transacao(chave, tipo): the transaction code under which the
//   receivable's settlement of settlement kind `tipo` was made (korva_fin.transacao_baixas_efetuadas
//   and transacao_tipo_baixa); Null when none.
// korva_fin.carteira_atual(chave): the portfolio the receivable is in now: its bordero's portfolio
//   when it was negotiated, else the wallet of its collection species; Null when neither.
// korva_fin.valor_titulo_lucro_perda(chave, data): the receivable's value with its exchange gain
//   or loss (VALOR + VALOR_LUCRO_PERDA); Null for an unknown receivable.
// korva_fin.pkg_financeiro.vencimento_prorrogado(empresa, data): the due date moved to the next
//   business day: a Saturday or Sunday becomes the following Monday; other days stay.
// korva_fis.pkg_conta_contabil.possui_filhos(conta_contabil): 1 when some accounting account sums
//   into it (codigo_conta_contabil_pai), else 0.
// korva_fin.pkg_titulo_receber.formatanumerotituloreceber(empresa, numero, parcela, separador,
//   formato): the number of instalment `parcela` of receivable number `numero`: the number, the
//   separator and the instalment written with as many digits as the format has characters (zeros
//   in front). An empty separator or format takes the company's separador_sufixo_parcela and
//   formato_sufixo_parcela (korva_fin.parametros), the separator "-" when the company has none; an
//   empty number gives the instalment alone.
// korva_fin.pkg_serasa_pefin_item.gera_boleto_pefin(item): a receivable for the boleto of a
//   negative-credit (PEFIN) item: a new key of korva_fin.sq_titulo_receber, the company, local
//   company, customer, empenho, species, bank and account of the item's first registered
//   receivable, the item's collection species, title number, emission and due dates and boleto
//   value; the key is kept in the item's SEQUENCIAL_TITULO_GERADO and returned. Does not commit.
// korva_fin.pkg_titulo_receber.possui_retirada_banco(chave): 1 when the receivable carries the
//   instruction its company withdraws receivables from the bank with (korva_ven.parametros
//   codigo_instrucao_cancelamento), else 0.
#include <algorithm>
#include <cmath>

#include "platform/base/datetime.h"
#include "platform/sql/server_objects.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

struct Receber {
  bool existe = false;
  bool liquidado = false;
  double valor = 0, despesas = 0, abatimento = 0, recebido = 0, multa = 0, mora = 0, lucroPerda = 0;
  Variant vencimento;
};

Receber LeReceber(sql::Connection& connection, const Variant& chave) {
  const std::vector<Variant> linha = FirstRowOnce(
      connection,
      "SELECT data_baixa, valor, despesas, abatimento, NVL(valor_recebido, 0), multa, mora_diaria, valor_lucro_perda, "
      "TRUNC(data_vencimento) FROM korva_fin.titulo_receber t WHERE sequencial_titulo_receber = :chave",
      {{"CHAVE", chave}});
  Receber titulo;
  if (linha.empty()) return titulo;
  titulo.existe = true;
  titulo.liquidado = !linha[0].IsNull();
  titulo.valor = Number(linha[1]);
  titulo.despesas = Number(linha[2]);
  titulo.abatimento = Number(linha[3]);
  titulo.recebido = Number(linha[4]);
  titulo.multa = Number(linha[5]);
  titulo.mora = Number(linha[6]);
  titulo.lucroPerda = Number(linha[7]);
  titulo.vencimento = linha[8];
  return titulo;
}

double Aberto(const Receber& titulo) {
  if (titulo.liquidado) return 0.0;
  return std::max(0.0, Round2(titulo.valor + titulo.despesas - titulo.abatimento - titulo.recebido));
}

Variant ValorLiquidado(sql::Connection& connection, const std::vector<Variant>& args) {
  return Variant(Round2(LeReceber(connection, Arg(args, 0)).recebido));
}

Variant ValorCancelado(sql::Connection&, const std::vector<Variant>&) { return Variant(0.0); }

Variant ValorAberto(sql::Connection& connection, const std::vector<Variant>& args) {
  return Variant(Aberto(LeReceber(connection, Arg(args, 0))));
}

// Days late at the given day (the server's day when none is given); 0 when not overdue.
double DiasAtraso(const Receber& titulo, const std::vector<Variant>& args) {
  const Variant data = Arg(args, 1);
  const double dia = data.IsNullOrEmpty() ? std::floor(Now()) : std::floor(data.AsDouble());
  if (titulo.vencimento.IsNull() || dia <= titulo.vencimento.AsDouble()) return 0.0;
  return dia - titulo.vencimento.AsDouble();
}

Variant ValorMulta(sql::Connection& connection, const std::vector<Variant>& args) {
  const Receber titulo = LeReceber(connection, Arg(args, 0));
  if (titulo.liquidado || DiasAtraso(titulo, args) <= 0) return Variant(0.0);
  return Variant(Round2(titulo.multa));
}

Variant ValorMora(sql::Connection& connection, const std::vector<Variant>& args) {
  const Receber titulo = LeReceber(connection, Arg(args, 0));
  if (titulo.liquidado) return Variant(0.0);
  return Variant(Round2(titulo.mora * DiasAtraso(titulo, args)));
}

Variant ValorAtualizado(sql::Connection& connection, const std::vector<Variant>& args) {
  const Receber titulo = LeReceber(connection, Arg(args, 0));
  if (titulo.liquidado) return Variant(0.0);
  double valor = Aberto(titulo);
  const double dias = DiasAtraso(titulo, args);
  if (dias > 0) valor += titulo.multa + titulo.mora * dias;
  return Variant(Round2(valor));
}

// korva_fin.pkg_tipo_baixa.permissao_usuario(codigo_tipo_baixa): 1 when the session's user holds
// the right to the write-off type (a korva_fin.tipo_baixa_usuario row), else 0.
Variant PermissaoUsuarioTipoBaixa(sql::Connection& connection, const std::vector<Variant>& args) {
  auto statement = connection.Prepare(
      "SELECT COUNT(*) FROM korva_fin.tipo_baixa_usuario WHERE codigo_tipo_baixa = :tipo AND usuario = USER");
  statement->Bind("TIPO", Arg(args, 0));
  return Variant(statement->Step() && statement->Value(0).AsInteger() > 0 ? 1 : 0);
}

Variant PermissaoUsuarioInstrucao(sql::Connection& connection, const std::vector<Variant>& args) {
  auto statement = connection.Prepare(
      "SELECT COUNT(*) FROM korva_fin.instrucao_cobranca_usuario WHERE codigo_instrucao = :instrucao AND usuario = USER");
  statement->Bind("INSTRUCAO", Arg(args, 0));
  return Variant(statement->Step() && statement->Value(0).AsInteger() > 0 ? 1 : 0);
}

Variant CodigoTransacao(sql::Connection& connection, const std::vector<Variant>& args) {
  auto statement = connection.Prepare(
      "SELECT MAX(tt.codigo_transacao) FROM korva_fin.transacao_baixas_efetuadas te, korva_fin.transacao_tipo_baixa tt "
      "WHERE tt.id_transacao_tipo_baixa = te.id_transacao_tipo_baixa AND te.sequencial_titulo_receber = :chave "
      "AND te.tipo = :tipo");
  statement->Bind("CHAVE", Arg(args, 0));
  statement->Bind("TIPO", Arg(args, 1));
  return statement->Step() ? statement->Value(0) : Variant::Null();
}

Variant CarteiraAtual(sql::Connection& connection, const std::vector<Variant>& args) {
  auto statement = connection.Prepare(
      "SELECT NVL((SELECT b.codigo_carteira FROM korva_fin.bordero b WHERE b.sequencial_bordero = t.sequencial_bordero), "
      "(SELECT e.codigo_carteira FROM korva_fin.especie_cobranca e WHERE e.id_especie_cobranca = t.id_especie_cobranca)) "
      "FROM korva_fin.titulo_receber t WHERE t.sequencial_titulo_receber = :chave");
  statement->Bind("CHAVE", Arg(args, 0));
  return statement->Step() ? statement->Value(0) : Variant::Null();
}

Variant ValorTituloLucroPerda(sql::Connection& connection, const std::vector<Variant>& args) {
  const Receber titulo = LeReceber(connection, Arg(args, 0));
  if (!titulo.existe) return Variant::Null();
  return Variant(Round2(titulo.valor + titulo.lucroPerda));
}

Variant VencimentoProrrogado(sql::Connection&, const std::vector<Variant>& args) {
  const Variant data = Arg(args, 1);
  if (data.IsNullOrEmpty()) return Variant::Null();
  TDateTime dia = std::floor(data.AsDouble());
  const int semana = DayOfWeek(dia);
  if (semana == 7) dia += 2;
  if (semana == 1) dia += 1;
  return Variant::FromDate(dia);
}

Variant PossuiFilhos(sql::Connection& connection, const std::vector<Variant>& args) {
  auto statement =
      connection.Prepare("SELECT COUNT(*) FROM korva_fis.conta_contabil WHERE codigo_conta_contabil_pai = :conta");
  statement->Bind("CONTA", Arg(args, 0));
  return Variant(statement->Step() && statement->Value(0).AsInteger() > 0 ? 1 : 0);
}

Variant FormataNumeroTituloReceber(sql::Connection& connection, const std::vector<Variant>& args) {
  auto texto = [](const Variant& valor) { return valor.IsNullOrEmpty() ? std::string() : valor.AsString(); };
  std::string separador = texto(Arg(args, 3));
  std::string formato = texto(Arg(args, 4));
  if (separador.empty() || formato.empty()) {
    auto statement = connection.Prepare(
        "SELECT separador_sufixo_parcela, formato_sufixo_parcela FROM korva_fin.parametros WHERE codigo_empresa = :e");
    statement->Bind("E", Arg(args, 0));
    if (statement->Step()) {
      if (separador.empty()) separador = texto(statement->Value(0));
      if (formato.empty()) formato = texto(statement->Value(1));
    }
  }
  if (separador.empty()) separador = "-";
  std::string parcela = std::to_string(static_cast<long long>(Number(Arg(args, 2))));
  if (parcela.size() < formato.size()) parcela.insert(0, formato.size() - parcela.size(), '0');
  const std::string numero = texto(Arg(args, 1));
  return Variant(numero.empty() ? parcela : numero + separador + parcela);
}

Variant PossuiRetiradaBanco(sql::Connection& connection, const std::vector<Variant>& args) {
  auto statement = connection.Prepare(
      "SELECT COUNT(*) FROM korva_fin.titulo_receber t, korva_ven.parametros p, korva_fin.instrucao_titulo i "
      "WHERE t.sequencial_titulo_receber = :chave AND p.codigo_empresa = t.codigo_empresa "
      "AND i.sequencial_titulo_receber = t.sequencial_titulo_receber "
      "AND i.codigo_instrucao = p.codigo_instrucao_cancelamento");
  statement->Bind("CHAVE", Arg(args, 0));
  return Variant(statement->Step() && statement->Value(0).AsInteger() > 0 ? 1 : 0);
}

Variant GeraBoletoPefin(sql::Connection& connection, const std::vector<Variant>& args) {
  const Variant item = Arg(args, 0);
  const Variant chave = FirstValue(connection, "SELECT korva_fin.sq_titulo_receber.NEXTVAL FROM dual");
  connection.Execute(
      "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, "
      "codigo_cliente, codigo_empenho, sequencial_especie_titulo, codigo_banco, sequencial_conta_corrente, "
      "id_especie_cobranca, numero_titulo, data_emissao, data_vencimento_original, data_vencimento, valor, origem, "
      "codigo_indice) "
      "SELECT :chave, t.codigo_empresa, t.codigo_empresa_local, t.codigo_cliente, t.codigo_empenho, "
      "t.sequencial_especie_titulo, t.codigo_banco, t.sequencial_conta_corrente, i.id_especie_cobranca, "
      "i.numero_titulo, i.data_emissao, i.data_vencimento, i.data_vencimento, i.valor_boleto, 'D', t.codigo_indice "
      "FROM korva_fin.serasa_pefin_item i, korva_fin.titulo_receber t "
      "WHERE i.id_serasa_pefin_item = :item AND t.sequencial_titulo_receber = "
      "(SELECT MIN(d.sequencial_titulo_receber) FROM korva_fin.serasa_pefin_item_documento d "
      "WHERE d.id_serasa_pefin_item = i.id_serasa_pefin_item)",
      {{"CHAVE", chave}, {"ITEM", item}});
  connection.Execute("UPDATE korva_fin.serasa_pefin_item SET sequencial_titulo_gerado = :chave "
                     "WHERE id_serasa_pefin_item = :item",
                     {{"CHAVE", chave}, {"ITEM", item}});
  return chave;
}

}  // namespace

void RegisterPkgTituloReceber() {
  auto& registry = sql::ServerObjects::Instance();
  registry.RegisterFunction({"KORVA_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO", sql::ColumnKind::Float, ValorLiquidado,
                             /*sameWithinStatement=*/false, /*writes=*/false, /*sameForTheSameData=*/true});
  registry.RegisterFunction({"KORVA_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO", sql::ColumnKind::Float, ValorCancelado});
  registry.RegisterFunction({"KORVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO", sql::ColumnKind::Float, ValorAberto,
                             /*sameWithinStatement=*/false, /*writes=*/false, /*sameForTheSameData=*/true});
  registry.RegisterFunction({"KORVA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO", sql::ColumnKind::Float, ValorAtualizado,
                             /*sameWithinStatement=*/false, /*writes=*/false, /*sameForTheSameData=*/true});
  registry.RegisterFunction({"KORVA_FIN.PKG_TITULO_RECEBER.VALOR_MULTA", sql::ColumnKind::Float, ValorMulta,
                             /*sameWithinStatement=*/false, /*writes=*/false, /*sameForTheSameData=*/true});
  registry.RegisterFunction({"KORVA_FIN.PKG_TITULO_RECEBER.VALOR_MORA", sql::ColumnKind::Float, ValorMora,
                             /*sameWithinStatement=*/false, /*writes=*/false, /*sameForTheSameData=*/true});
  registry.RegisterFunction(
      {"KORVA_FIN.PKG_TIPO_BAIXA.PERMISSAO_USUARIO", sql::ColumnKind::Integer, PermissaoUsuarioTipoBaixa});
  registry.RegisterFunction(
      {"KORVA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO", sql::ColumnKind::Integer, PermissaoUsuarioInstrucao});
  registry.RegisterFunction(
      {"KORVA_FIN.PKG_TITULO_RECEBER.CODIGO_TRANSACAO", sql::ColumnKind::Text, CodigoTransacao});
  registry.RegisterFunction({"KORVA_FIN.CARTEIRA_ATUAL", sql::ColumnKind::Text, CarteiraAtual});
  registry.RegisterFunction({"KORVA_FIN.VALOR_TITULO_LUCRO_PERDA", sql::ColumnKind::Float, ValorTituloLucroPerda});
  registry.RegisterFunction(
      {"KORVA_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO", sql::ColumnKind::Date, VencimentoProrrogado});
  registry.RegisterFunction({"KORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS", sql::ColumnKind::Integer, PossuiFilhos});
  registry.RegisterFunction({"KORVA_FIN.PKG_TITULO_RECEBER.FORMATANUMEROTITULORECEBER", sql::ColumnKind::Text,
                             FormataNumeroTituloReceber});
  registry.RegisterFunction(
      {"KORVA_FIN.PKG_TITULO_RECEBER.POSSUI_RETIRADA_BANCO", sql::ColumnKind::Integer, PossuiRetiradaBanco});
  registry.RegisterFunction(
      {"KORVA_FIN.PKG_SERASA_PEFIN_ITEM.GERA_BOLETO_PEFIN", sql::ColumnKind::Float, GeraBoletoPefin, /*sameWithinStatement=*/false, /*writes=*/true});
}

}  // namespace korva::server
