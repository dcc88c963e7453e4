// The conversion of a receivable into a complementary or substitute one, as the receivable
// detail's boleto form asks the finance schema for it:
//
// korva_fin.pkg_titulo_receber.gera_titulo_complementar(p_sequencial_titulo_receber,
//   p_numero_titulo, p_conta_contabil, p_especie_cobranca, p_banco, p_conta_corrente,
//   p_data_vencimento, p_origem_processo, p_tipo_valor): a new receivable (key from
//   korva_fin.sq_titulo_receber) with every column of the source but these: the number,
//   accounting account (empenho), collection species, due date (original and current) given;
//   the bank and account given (as the correspondent bank and account when the source collects
//   through one); the value of the source still open ("VA") or updated to today ("VT"); emission
//   today, origin 'O' (conversion), the local company of the source (its company when it has
//   none), no bank number, typed line, settlement or registration. It relates to the source's
//   notes, and a conversion (korva_fin.conversao_titulo_receber) links the source to it through
//   an item of origin 'B' (a boleto conversion; p_origem_processo "C" complementary or "S"
//   substitute); the item settles the source with its receipt of the conversion write-off type
//   (pkg_recebimentos.cpp). A source that is unknown, settled or has nothing open raises
//   ORA-20001. Does not commit.
// korva_fin.pkg_titulo_receber.exclui_titulo_complementar(p_sequencial_titulo_receber): undoes
//   every boleto conversion of the source: their notes' relations and conversion rows; removing
//   the items removes the generated receivables and reopens the source (pkg_recebimentos.cpp).
//   A generated receivable
//   that already has a boleto file or a receipt raises ORA-20001 and nothing is undone. Does not
//   commit.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/sql/server_objects.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"
#include "server/packages/titulo_receber_recebido.h"

namespace korva::server {
namespace {

[[noreturn]] void Recusa(const std::string& texto) { throw EDatabaseError("ORA-20001: " + texto, 20001); }

// The source's value by the chosen basis, as the receivable package computes it.
double ValorConvertido(sql::Connection& connection, const Variant& chave, const std::string& tipoValor) {
  const char* funcao = tipoValor == "VT" ? "korva_fin.pkg_titulo_receber.valor_atualizado(:chave, TRUNC(SYSDATE))"
                                         : "korva_fin.pkg_titulo_receber.valor_aberto(:chave)";
  return Number(FirstValue(connection, std::string("SELECT ") + funcao + " FROM dual", {{"CHAVE", chave}}));
}

void GeraTituloComplementar(sql::Connection& connection, std::vector<Variant>& args) {
  const Variant origem = Arg(args, 0);
  auto fonte = connection.Prepare("SELECT * FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = :chave");
  fonte->Bind("CHAVE", origem);
  if (!fonte->Step()) Recusa("Título " + origem.AsString() + " não encontrado.");
  std::vector<std::pair<std::string, Variant>> colunas;
  for (size_t i = 0; i < fonte->ColumnCount(); ++i) colunas.emplace_back(fonte->Column(i).name, fonte->Value(i));
  const auto valor = [&colunas](const std::string& nome) {
    for (const auto& [coluna, conteudo] : colunas)
      if (coluna == nome) return conteudo;
    return Variant::Null();
  };
  if (!valor("DATA_BAIXA").IsNullOrEmpty()) Recusa("O título " + origem.AsString() + " já está baixado.");
  const std::string tipoValor = Arg(args, 8).IsNullOrEmpty() ? "VA" : Arg(args, 8).AsString();
  const double aberto = ValorConvertido(connection, origem, "VA");
  const double novoValor = ValorConvertido(connection, origem, tipoValor);
  if (aberto <= 0 || novoValor <= 0) Recusa("O título " + origem.AsString() + " não possui valor em aberto.");

  const Variant chave = FirstValue(connection, "SELECT korva_fin.sq_titulo_receber.NEXTVAL FROM dual");
  const Variant hoje = Variant::FromDate(std::floor(Now()));
  const Variant conta = Number(Arg(args, 5)) > 0 ? Arg(args, 5) : Variant::Null();
  const bool correspondente = !valor("BANCO_CORRESPONDENTE").IsNullOrEmpty();
  const Variant vencimento = Arg(args, 6).IsNullOrEmpty() ? Variant::Null() : Variant::FromDate(std::floor(Arg(args, 6).AsDouble()));
  const Variant local = valor("CODIGO_EMPRESA_LOCAL").IsNullOrEmpty() ? valor("CODIGO_EMPRESA") : valor("CODIGO_EMPRESA_LOCAL");
  const std::vector<std::pair<std::string, Variant>> novos{
      {"SEQUENCIAL_TITULO_RECEBER", chave},
      {"NUMERO_TITULO", Arg(args, 1)},
      {"CODIGO_EMPENHO", Arg(args, 2).IsNullOrEmpty() ? valor("CODIGO_EMPENHO") : Arg(args, 2)},
      {"ID_ESPECIE_COBRANCA", Arg(args, 3)},
      {correspondente ? "BANCO_CORRESPONDENTE" : "CODIGO_BANCO", Arg(args, 4)},
      {correspondente ? "SEQ_CONTA_CORRESPONDENTE" : "SEQUENCIAL_CONTA_CORRENTE", conta},
      {"DATA_VENCIMENTO", vencimento},
      {"DATA_VENCIMENTO_ORIGINAL", vencimento},
      {"DATA_EMISSAO", hoje},
      {"VALOR", Variant(Round2(novoValor))},
      {"ORIGEM", Variant("O")},
      {"CODIGO_EMPRESA_LOCAL", local},
      {"CODIGO_EMPRESA_ORIGEM", valor("CODIGO_EMPRESA")},
      {"SEQUENCIAL_TITULO_ANTERIOR", origem},
      {"DATA_CRIACAO", hoje},
  };
  // Nothing of the source's collection history passes to the new receivable.
  const std::vector<std::string> vazios{"NUMERO_TITULO_BANCO", "LINHA_DIGITAVEL_BOLETO", "DATA_BAIXA", "USUARIO_BAIXA",
                                        "CODIGO_TIPO_BAIXA", "VALOR_RECEBIDO", "ID_INTEGRACAO_PLUGBOLETO",
                                        "SUPPLIER_CODIGO_AUTORIZACAO", "SEQUENCIAL_BORDERO", "SEQUENCIAL_COBRANCA",
                                        "NUMERO_COBRANCA", "ABATIMENTO", "DESPESAS", "NOSSO_NUMERO_BCOCORRESPONDENTE"};
  std::string nomes;
  std::string marcas;
  std::vector<std::pair<std::string, Variant>> parametros;
  for (const auto& [coluna, conteudo] : colunas) {
    Variant escrito = conteudo;
    for (const auto& [nome, novo] : novos)
      if (nome == coluna) escrito = novo;
    for (const std::string& nome : vazios)
      if (nome == coluna) escrito = Variant::Null();
    nomes += (nomes.empty() ? "" : ", ") + coluna;
    const std::string marca = "C" + std::to_string(parametros.size());
    marcas += (marcas.empty() ? ":" : ", :") + marca;
    parametros.emplace_back(marca, escrito);
  }
  connection.Execute("INSERT INTO korva_fin.titulo_receber (" + nomes + ") VALUES (" + marcas + ")", parametros);
  connection.Execute("UPDATE korva_fin.titulo_receber SET usuario_criacao = USER WHERE sequencial_titulo_receber = :chave",
                     {{"CHAVE", chave}});
  connection.Execute(
      "INSERT INTO korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, "
      "sequencial_pedido) SELECT :chave, sequencial_nota_saida, sequencial_pedido "
      "FROM korva_fin.relacionamento_titulo_receber WHERE sequencial_titulo_receber = :origem",
      {{"CHAVE", chave}, {"ORIGEM", origem}});

  const Variant conversao = FirstValue(connection, "SELECT korva_fin.sq_conversao_titulo_receber.NEXTVAL FROM dual");
  connection.Execute("INSERT INTO korva_fin.conversao_titulo_receber (sequencial_conversao, data, codigo_cliente) "
                     "VALUES (:conversao, SYSDATE, :cliente)",
                     {{"CONVERSAO", conversao}, {"CLIENTE", valor("CODIGO_CLIENTE")}});
  connection.Execute(
      "INSERT INTO korva_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao, "
      "sequencial_titulo_origem, sequencial_titulo_destino, origem, origem_processo) "
      "VALUES (korva_fin.sq_item_conversao_receber.NEXTVAL, :conversao, :origem, :chave, 'B', :processo)",
      {{"CONVERSAO", conversao}, {"ORIGEM", origem}, {"CHAVE", chave}, {"PROCESSO", Arg(args, 7)}});
}

void ExcluiTituloComplementar(sql::Connection& connection, std::vector<Variant>& args) {
  const Variant origem = Arg(args, 0);
  const std::string gerados =
      "SELECT sequencial_titulo_destino FROM korva_fin.item_conversao_receber WHERE origem = 'B' "
      "AND sequencial_titulo_origem = :origem";
  const Variant comBoleto = FirstValue(
      connection,
      "SELECT T.sequencial_titulo_receber FROM korva_fin.titulo_receber T WHERE T.sequencial_titulo_receber IN (" +
          gerados +
          ") AND (" + kTituloReceberRecebido + " OR EXISTS (SELECT 1 FROM "
          "korva_fin.titulo_receber_boleto b WHERE b.sequencial_titulo_receber = T.sequencial_titulo_receber))",
      {{"ORIGEM", origem}});
  if (!comBoleto.IsNullOrEmpty())
    Recusa("O título " + comBoleto.AsString() + " gerado pela conversão já possui boleto ou recebimento.");
  if (FirstValue(connection, "SELECT COUNT(*) FROM (" + gerados + ")", {{"ORIGEM", origem}}).AsInteger() == 0) return;
  connection.Execute("DELETE FROM korva_fin.relacionamento_titulo_receber WHERE sequencial_titulo_receber IN (" +
                         gerados + ")",
                     {{"ORIGEM", origem}});
  connection.Execute(
      "DELETE FROM korva_fin.conversao_titulo_receber WHERE sequencial_conversao IN (SELECT sequencial_conversao "
      "FROM korva_fin.item_conversao_receber WHERE origem = 'B' AND sequencial_titulo_origem = :origem)",
      {{"ORIGEM", origem}});
  connection.Execute(
      "DELETE FROM korva_fin.item_conversao_receber WHERE origem = 'B' AND sequencial_titulo_origem = :origem",
      {{"ORIGEM", origem}});
}

}  // namespace

void RegisterPkgTituloReceberConversao() {
  auto& registry = sql::ServerObjects::Instance();
  registry.RegisterProcedure({"KORVA_FIN.PKG_TITULO_RECEBER.GERA_TITULO_COMPLEMENTAR",
                              {{"P_SEQUENCIAL_TITULO_RECEBER", sql::ParamDirection::In},
                               {"P_NUMERO_TITULO", sql::ParamDirection::In},
                               {"P_CONTA_CONTABIL", sql::ParamDirection::In},
                               {"P_ESPECIE_COBRANCA", sql::ParamDirection::In},
                               {"P_BANCO", sql::ParamDirection::In},
                               {"P_CONTA_CORRENTE", sql::ParamDirection::In},
                               {"P_DATA_VENCIMENTO", sql::ParamDirection::In},
                               {"P_ORIGEM_PROCESSO", sql::ParamDirection::In},
                               {"P_TIPO_VALOR", sql::ParamDirection::In}},
                              GeraTituloComplementar});
  registry.RegisterProcedure({"KORVA_FIN.PKG_TITULO_RECEBER.EXCLUI_TITULO_COMPLEMENTAR",
                              {{"P_SEQUENCIAL_TITULO_RECEBER", sql::ParamDirection::In}},
                              ExcluiTituloComplementar});
}

}  // namespace korva::server
