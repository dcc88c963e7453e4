// Stand-ins of the stored routines the payables of an inbound invoice call:
//
// korva_fin.complemento_titulo(p_sequencial_nota_entrada, p_complemento_titulo,
//   p_complemento_titulo_numero OUT, p_numero_complemento): the number of a payable generated from
//   an invoice: the invoice's number; with p_complemento_titulo 1 followed by "/" and the payable's
//   position among the invoice's payables (the next one); an invoice of a number range (its
//   numero_complemento set) is numbered "first-last".
// korva_fin.pkg_titulo_pagar.atualizaimpostotitulodatapgto(p_sequencial_nota_entrada,
//   p_seq_tributacao_entrada, p_codigo_empresa): the tax payables of the invoice (those of that tax
//   line, or all when it is 0) fall due with the earliest remaining payable of the invoice that is
//   not a tax payable; nothing changes when none remains. Does not commit.
#include <string>

#include "platform/sql/server_objects.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

std::string Inteiro(const Variant& valor) {
  return valor.IsNullOrEmpty() ? std::string() : std::to_string(static_cast<long long>(Number(valor)));
}

void ComplementoTitulo(sql::Connection& connection, std::vector<Variant>& args) {
  const Variant nota = Arg(args, 0);
  std::string numero = Inteiro(FirstValue(connection,
                                          "SELECT nota_entrada FROM korva_mat.nota_entrada "
                                          "WHERE sequencial_nota_entrada = :nota",
                                          {{"NOTA", nota}}));
  const std::string ultimo = Inteiro(Arg(args, 3));
  if (!ultimo.empty() && ultimo != "0") numero += "-" + ultimo;
  if (Number(Arg(args, 1)) == 1) {
    const double titulos = Number(FirstValue(
        connection, "SELECT COUNT(*) FROM korva_fin.titulo_pagar WHERE sequencial_nota_entrada = :nota", {{"NOTA", nota}}));
    numero += "/" + std::to_string(static_cast<long long>(titulos) + 1);
  }
  args.at(2) = Variant(numero);
}

void AtualizaImpostoTituloDataPgto(sql::Connection& connection, std::vector<Variant>& args) {
  const Variant nota = Arg(args, 0);
  const Variant vencimento = FirstValue(connection,
                                        "SELECT MIN(data_vencimento) FROM korva_fin.titulo_pagar "
                                        "WHERE sequencial_nota_entrada = :nota AND sequencial_tributacao_entrada IS NULL",
                                        {{"NOTA", nota}});
  if (vencimento.IsNullOrEmpty()) return;
  connection.Execute(
      "UPDATE korva_fin.titulo_pagar SET data_vencimento = :vencimento "
      " WHERE sequencial_nota_entrada = :nota AND sequencial_tributacao_entrada IS NOT NULL "
      "   AND (NVL(:tributacao, 0) = 0 OR sequencial_tributacao_entrada = :tributacao)",
      {{"VENCIMENTO", vencimento}, {"NOTA", nota}, {"TRIBUTACAO", Arg(args, 1)}});
}

}  // namespace

void RegisterPkgTituloPagarNotaEntrada() {
  auto& registry = sql::ServerObjects::Instance();
  registry.RegisterProcedure({"KORVA_FIN.COMPLEMENTO_TITULO",
                              {{"P_SEQUENCIAL_NOTA_ENTRADA", sql::ParamDirection::In},
                               {"P_COMPLEMENTO_TITULO", sql::ParamDirection::In},
                               {"P_COMPLEMENTO_TITULO_NUMERO", sql::ParamDirection::Out},
                               {"P_NUMERO_COMPLEMENTO", sql::ParamDirection::In}},
                              ComplementoTitulo, /*writesNothingShared=*/true});
  registry.RegisterProcedure({"KORVA_FIN.PKG_TITULO_PAGAR.ATUALIZAIMPOSTOTITULODATAPGTO",
                              {{"P_SEQUENCIAL_NOTA_ENTRADA", sql::ParamDirection::In},
                               {"P_SEQ_TRIBUTACAO_ENTRADA", sql::ParamDirection::In},
                               {"P_CODIGO_EMPRESA", sql::ParamDirection::In}},
                              AtualizaImpostoTituloDataPgto});
}

}  // namespace korva::server
