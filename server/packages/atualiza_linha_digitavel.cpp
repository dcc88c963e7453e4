// Stand-in of korva_nfe.pkg_nota_fiscal.atualiza_linha_digitavel(p_sequencial_romaneio,
// p_codigo_empresa): puts the typed lines of the boletos of a load list's receivables on its
// notes. For every note of the company of the load list and of its children whose related
// receivables carry a typed line (korva_fin.titulo_receber.linha_digitavel_boleto), the
// electronic note's complementary information gets "Linha Digitável: " followed by those lines
// (separated by " / ", in receivable order), after what it held, cut to the 4000 characters
// the column holds. It does not commit.
#include "platform/sql/server_objects.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

void AtualizaLinhaDigitavel(sql::Connection& connection, std::vector<Variant>& args) {
  const Variant romaneio = Arg(args, 0), empresa = Arg(args, 1);
  std::vector<std::pair<Variant, std::string>> notas;
  {
    auto statement = connection.Prepare(
        "SELECT n.id_nota_fiscal, t.linha_digitavel_boleto "
        "  FROM korva_ven.romaneio r, korva_mat.nota_saida n, korva_fin.relacionamento_titulo_receber rt, "
        "       korva_fin.titulo_receber t "
        " WHERE (r.sequencial_romaneio = :r OR r.sequencial_romaneio_mestre = :r) "
        "   AND n.sequencial_romaneio = r.sequencial_romaneio AND n.codigo_empresa = :empresa "
        "   AND rt.sequencial_nota_saida = n.sequencial_nota_saida "
        "   AND t.sequencial_titulo_receber = rt.sequencial_titulo_receber "
        "   AND t.linha_digitavel_boleto IS NOT NULL "
        " ORDER BY n.id_nota_fiscal, t.sequencial_titulo_receber");
    statement->Bind("R", romaneio);
    statement->Bind("EMPRESA", empresa);
    while (statement->Step()) {
      const Variant id = statement->Value(0);
      const std::string linha = statement->Value(1).AsString();
      if (!notas.empty() && Variant::Compare(notas.back().first, id) == 0)
        notas.back().second += " / " + linha;
      else
        notas.emplace_back(id, linha);
    }
  }
  for (const auto& [id, linhas] : notas)
    connection.Execute(
        "UPDATE korva_nfe.nota_fiscal "
        "SET informacoes_complementares = SUBSTR(TRIM(informacoes_complementares || ' ' || :linhas), 1, 4000) "
        "WHERE id_nota_fiscal = :id",
        {{"LINHAS", Variant("Linha Digitável: " + linhas)}, {"ID", id}});
}

Variant LinhaDigitavelNota(sql::Connection& connection, const std::vector<Variant>& args) {
  auto statement = connection.Prepare(
      "SELECT t.linha_digitavel_boleto "
      "  FROM korva_fin.relacionamento_titulo_receber rt, korva_fin.titulo_receber t "
      " WHERE rt.sequencial_nota_saida = :nota "
      "   AND t.sequencial_titulo_receber = rt.sequencial_titulo_receber "
      "   AND t.linha_digitavel_boleto IS NOT NULL "
      " ORDER BY t.sequencial_titulo_receber");
  statement->Bind("NOTA", Arg(args, 0));
  std::string linhas;
  while (statement->Step()) linhas += (linhas.empty() ? "" : " / ") + statement->Value(0).AsString();
  if (linhas.empty()) return Variant::Null();
  return Variant("Linha Digitável: " + linhas);
}

}  // namespace

void RegisterAtualizaLinhaDigitavel() {
  sql::ServerObjects::Instance().RegisterFunction(
      {"KORVA_NFE.PKG_NOTA_FISCAL.LINHA_DIGITAVEL_NOTA", sql::ColumnKind::Text, LinhaDigitavelNota});
  sql::ServerObjects::Instance().RegisterProcedure({"KORVA_NFE.PKG_NOTA_FISCAL.ATUALIZA_LINHA_DIGITAVEL",
                                                    {{"P_SEQUENCIAL_ROMANEIO", sql::ParamDirection::In},
                                                     {"P_CODIGO_EMPRESA", sql::ParamDirection::In}},
                                                    AtualizaLinhaDigitavel});
}

}  // namespace korva::server
