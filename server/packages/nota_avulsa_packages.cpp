// Stand-ins of the stored routines the manual-invoice screens call.
//
// korva_nfe.DESCRICAO_SITUACAO_TELAS(SITUACAO IN OUT, COR_LABEL OUT): the caption and font
//   colour (a colour name such as 'clGreen') of a state box of a screen, by the box's code:
//   D open, I with divergences, E being issued, A issued, C cancelled, R denied, V with
//   warnings, F closed, O awaiting analysis, L analysed. An unknown
//   code comes back unchanged with no colour.
// korva_fis.PKG_TRIBUTACAO_SAIDA.GERA_TRIBUTACAO_NOTA_AVULSA(p_sequencial_nota_saida): replaces
//   the generated tax lines (ORIGEM 'A') of a manual invoice by one taxed ICMS line (tax type 1,
//   taxation type 1) per CFOP and ICMS rate of its lines: base = the sum of the lines' values,
//   tax = base x rate / 100 rounded to the cent. Lines typed by hand stay. A note without lines
//   gets no generated line.
#include <string>
#include <vector>

#include "platform/sql/server_objects.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

struct LegendaEstado {
  const char* codigo;
  const char* legenda;
  const char* cor;
};

constexpr LegendaEstado kLegendas[] = {
    {"D", "Abertas", "clBlack"},   {"I", "Divergente", "clRed"}, {"E", "Em Emissão", "clBlue"},
    {"A", "Emitida", "clGreen"},   {"C", "Cancelada", "clGray"}, {"R", "Denegada", "clPurple"},
    // The situation boxes of the inbound-invoice list: with warnings, closed, awaiting and done
    // analysis.
    {"V", "Advertências", "clOlive"}, {"F", "Fechadas", "clNavy"}, {"O", "Ag. Análise", "clTeal"},
    {"L", "Analisado", "clFuchsia"},
};

void DescricaoSituacaoTelas(sql::Connection&, std::vector<Variant>& args) {
  const std::string codigo = args.at(0).IsNullOrEmpty() ? std::string() : args.at(0).AsString();
  args.at(1) = Variant::Null();
  for (const LegendaEstado& legenda : kLegendas) {
    if (codigo != legenda.codigo) continue;
    args.at(0) = Variant(std::string(legenda.legenda));
    args.at(1) = Variant(std::string(legenda.cor));
    return;
  }
}

void GeraTributacaoNotaAvulsa(sql::Connection& connection, std::vector<Variant>& args) {
  const Variant nota = args.at(0);
  connection.Execute("DELETE FROM korva_fis.tributacao_saida WHERE sequencial_nota_saida = :nota AND origem = 'A'",
                     {{"NOTA", nota}});
  auto grupos = connection.Prepare(
      "SELECT codigo_natureza_operacao, NVL(icms, 0), SUM(NVL(valor_total, 0)) "
      "  FROM korva_mat.item_nota_servico WHERE sequencial_nota_saida = :nota "
      " GROUP BY codigo_natureza_operacao, NVL(icms, 0) ORDER BY 1, 2");
  grupos->Bind("NOTA", nota);
  std::vector<std::vector<Variant>> linhas;
  while (grupos->Step()) linhas.push_back({grupos->Value(0), grupos->Value(1), grupos->Value(2)});
  grupos.reset();
  for (const std::vector<Variant>& linha : linhas) {
    connection.Execute(
        "INSERT INTO korva_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, "
        "codigo_natureza_operacao, codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, aliquota, "
        "imposto_debitado, origem) "
        "VALUES (korva_fis.sq_tributacao_saida.NEXTVAL, :nota, :cfop, 1, 1, :base, :aliquota, "
        "ROUND(:base * :aliquota / 100, 2), 'A')",
        {{"NOTA", nota}, {"CFOP", linha[0]}, {"BASE", linha[2]}, {"ALIQUOTA", linha[1]}});
  }
}

}  // namespace

void RegisterNotaAvulsaPackages() {
  auto& registry = sql::ServerObjects::Instance();
  registry.RegisterProcedure({"KORVA_NFE.DESCRICAO_SITUACAO_TELAS",
                              {{"SITUACAO", sql::ParamDirection::InOut}, {"COR_LABEL", sql::ParamDirection::Out}},
                              DescricaoSituacaoTelas, /*writesNothingShared=*/true});
  registry.RegisterProcedure({"KORVA_FIS.PKG_TRIBUTACAO_SAIDA.GERA_TRIBUTACAO_NOTA_AVULSA",
                              {{"P_SEQUENCIAL_NOTA_SAIDA", sql::ParamDirection::In}},
                              GeraTributacaoNotaAvulsa});
}

}  // namespace korva::server
