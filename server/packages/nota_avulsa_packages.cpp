// Stand-ins of the stored routines the manual-invoice screens call.
//
// korva_nfe.DESCRICAO_SITUACAO_TELAS(SITUACAO IN OUT, COR_LABEL OUT): the caption and font
//   colour (a colour name such as 'clGreen') of a state box of a screen, by the box's code:
//   D open, I with divergences, E being issued, A issued, C cancelled, R denied, V with
//   warnings, F closed, O awaiting analysis, L analysed. An unknown
//   code comes back unchanged with no colour.
// korva_fis.PKG_TRIBUTACAO_SAIDA.GERA_TRIBUTACAO_NOTA_AVULSA(p_sequencial_nota_saida): replaces
//   the generated tax lines of a manual invoice by one ICMS line (tax type 1) per ICMS rate of
//   its lines: base = the sum of the lines' values at that rate, tax = base x rate / 100
//   rounded to the cent. A note without lines gets no tax line.
#include <string>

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
  connection.Execute("DELETE FROM korva_fis.tributacao_saida WHERE sequencial_nota_saida = :nota", {{"NOTA", nota}});
  connection.Execute(
      "INSERT INTO korva_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, "
      "codigo_tipo_imposto, base_calculo, aliquota, imposto_debitado) "
      "SELECT (SELECT NVL(MAX(sequencial_tributacao_saida), 0) FROM korva_fis.tributacao_saida) + ROWNUM, "
      "       :nota, 1, base, aliquota, ROUND(base * aliquota / 100, 2) "
      "  FROM (SELECT NVL(icms, 0) aliquota, SUM(NVL(valor_total, 0)) base "
      "          FROM korva_mat.item_nota_servico WHERE sequencial_nota_saida = :nota "
      "         GROUP BY NVL(icms, 0))",
      {{"NOTA", nota}});
}

}  // namespace

void RegisterNotaAvulsaPackages() {
  auto& registry = sql::ServerObjects::Instance();
  registry.RegisterProcedure({"KORVA_NFE.DESCRICAO_SITUACAO_TELAS",
                              {{"SITUACAO", sql::ParamDirection::InOut}, {"COR_LABEL", sql::ParamDirection::Out}},
                              DescricaoSituacaoTelas});
  registry.RegisterProcedure({"KORVA_FIS.PKG_TRIBUTACAO_SAIDA.GERA_TRIBUTACAO_NOTA_AVULSA",
                              {{"P_SEQUENCIAL_NOTA_SAIDA", sql::ParamDirection::In}},
                              GeraTributacaoNotaAvulsa});
}

}  // namespace korva::server
