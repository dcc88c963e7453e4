// Stand-ins of the stored routines the issued-notes detail calls.
//
// korva_mat.pkg_nota_saida.validar_nota(p_sequencial_nota_saida): checks that the note's summary
//   ICMS lines (tax type 1) add up to the note: when the note has any, the sum of their bases
//   must equal its VALOR_TOTAL to the cent, else ORA-20001 with both values. A note without ICMS
//   lines, or one that does not exist, passes.
// korva_mat.pkg_nota_entrada.calculoicms(p_descontos, p_valor_mercadoria, p_total_produtos,
//   p_despesas_acessorias_nota, p_valor_frete, p_valor_ipi, p_tipo_tributacao_icms,
//   p_atualiza_base, p_atualiza_valor_imposto, p_aliquota_icms IN OUT, p_reducao_icms IN OUT,
//   p_base_calculo_icms IN OUT, p_valor_desconto IN OUT, p_despesas_acessorias_item IN OUT,
//   p_valor_icms_nfe IN OUT, p_transferencia_icms): an item's share of the note's discounts and
//   accessory expenses (by its value over the products total, to the cent); with p_atualiza_base
//   the base is the item's value less its discount plus its expenses, reduced by p_reducao_icms
//   percent; with p_atualiza_valor_imposto the ICMS is the base times the rate, to the cent. A
//   taxation type other than 1 (taxed) has no base and no ICMS. Freight, IPI and the transfer
//   flag are accepted and not used by this stand-in.
// korva_fis.pkg_tributacao_saida.gera_tributacao_resumida(p_sequencial_nota_saida): replaces every
//   summary tax line of the note (typed ones too) by one taxed ICMS line (tax type 1, taxation
//   type 1) per CFOP and NF-e ICMS rate of its items (sales items, else service items, else the
//   items of its return): base = the sum of the items' ICMS bases, tax = base x rate / 100 to the
//   cent. A note without items keeps no line. No commit.
#include <cmath>

#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/sql/server_objects.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

void ValidarNota(sql::Connection& connection, std::vector<Variant>& args) {
  const Variant nota = Arg(args, 0);
  const Variant linhas = FirstValue(connection,
                                    "SELECT COUNT(*) FROM korva_fis.tributacao_saida "
                                    "WHERE sequencial_nota_saida = :nota AND codigo_tipo_imposto = 1",
                                    {{"NOTA", nota}});
  if (Number(linhas) == 0) return;
  const double bases = Number(FirstValue(connection,
                                         "SELECT SUM(NVL(base_calculo, 0)) FROM korva_fis.tributacao_saida "
                                         "WHERE sequencial_nota_saida = :nota AND codigo_tipo_imposto = 1",
                                         {{"NOTA", nota}}));
  const Variant total = FirstValue(
      connection, "SELECT valor_total FROM korva_mat.nota_saida WHERE sequencial_nota_saida = :nota", {{"NOTA", nota}});
  if (total.IsNull()) return;
  const double valorTotal = Number(total);
  if (std::fabs(Round2(bases) - Round2(valorTotal)) < 0.005) return;
  throw EDatabaseError("ORA-20001: A soma das bases de ICMS da tributação (" + FormatFloat(",0.00", bases) +
                           ") não confere com o valor total da nota (" + FormatFloat(",0.00", valorTotal) + ").",
                       20001);
}

// The note's items as CFOP, NF-e ICMS rate and ICMS base, whichever kind it has.
constexpr const char* kItensTributaveis = R"(
SELECT codigo_natureza_operacao, aliquota, SUM(base) FROM (
  SELECT codigo_natureza_operacao, NVL(aliquota_icms_nfe, 0) aliquota, NVL(base_calculo_icms, 0) base
    FROM korva_ven.item_saida_produto WHERE sequencial_nota_saida = :nota
  UNION ALL
  SELECT codigo_natureza_operacao, NVL(aliquota_icms_nfe, 0), NVL(base_calculo_icms, 0)
    FROM korva_mat.item_nota_servico WHERE sequencial_nota_saida = :nota
  UNION ALL
  SELECT codigo_natureza_devolucao, NVL(aliquota_icms_nfe, 0), NVL(base_calculo_icms, 0)
    FROM korva_mat.v_item_nota_devolucao WHERE sequencial_nota_saida = :nota)
 GROUP BY codigo_natureza_operacao, aliquota
 ORDER BY 1, 2)";

void GeraTributacaoResumida(sql::Connection& connection, std::vector<Variant>& args) {
  const Variant nota = Arg(args, 0);
  connection.Execute("DELETE FROM korva_fis.tributacao_saida WHERE sequencial_nota_saida = :nota", {{"NOTA", nota}});
  auto grupos = connection.Prepare(kItensTributaveis);
  grupos->Bind("NOTA", nota);
  std::vector<std::vector<Variant>> linhas;
  while (grupos->Step()) linhas.push_back({grupos->Value(0), grupos->Value(1), grupos->Value(2)});
  grupos.reset();
  for (const std::vector<Variant>& linha : linhas)
    connection.Execute(
        "INSERT INTO korva_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, "
        "codigo_natureza_operacao, codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, aliquota, "
        "imposto_debitado) "
        "VALUES (korva_fis.sq_tributacao_saida.NEXTVAL, :nota, :cfop, 1, 1, :base, :aliquota, "
        "ROUND(:base * :aliquota / 100, 2))",
        {{"NOTA", nota}, {"CFOP", linha[0]}, {"ALIQUOTA", linha[1]}, {"BASE", linha[2]}});
}

enum CalculoIcmsArg {
  kDescontos, kValorMercadoria, kTotalProdutos, kDespesasNota, kValorFrete, kValorIpi, kTipoTributacao,
  kAtualizaBase, kAtualizaValor, kAliquota, kReducao, kBase, kValorDesconto, kDespesasItem, kValorIcms,
  kTransferencia
};

void CalculoIcms(sql::Connection& /*connection*/, std::vector<Variant>& args) {
  const double mercadoria = Number(Arg(args, kValorMercadoria));
  const double totalProdutos = Number(Arg(args, kTotalProdutos));
  const double parte = totalProdutos > 0 ? mercadoria / totalProdutos : 0;
  const double desconto = Round2(Number(Arg(args, kDescontos)) * parte);
  const double despesas = Round2(Number(Arg(args, kDespesasNota)) * parte);
  args[kValorDesconto] = Variant(desconto);
  args[kDespesasItem] = Variant(despesas);
  const bool tributado = Number(Arg(args, kTipoTributacao)) == 1;
  const double aliquota = Number(Arg(args, kAliquota));
  double base = Number(Arg(args, kBase));
  if (!tributado) {
    args[kBase] = Variant(0.0);
    args[kValorIcms] = Variant(0.0);
    return;
  }
  if (Number(Arg(args, kAtualizaBase)) == 1) {
    base = Round2((mercadoria - desconto + despesas) * (1 - Number(Arg(args, kReducao)) / 100));
    args[kBase] = Variant(base);
  }
  if (Number(Arg(args, kAtualizaValor)) == 1) args[kValorIcms] = Variant(Round2(base * aliquota / 100));
}

}  // namespace

void RegisterPkgNotaSaidaValidacao() {
  using sql::ParamDirection;
  auto& registry = sql::ServerObjects::Instance();
  registry.RegisterProcedure({"KORVA_MAT.PKG_NOTA_SAIDA.VALIDAR_NOTA",
                              {{"P_SEQUENCIAL_NOTA_SAIDA", ParamDirection::In}}, ValidarNota,
                              /*writesNothingShared=*/true});
  registry.RegisterProcedure({"KORVA_FIS.PKG_TRIBUTACAO_SAIDA.GERA_TRIBUTACAO_RESUMIDA",
                              {{"P_SEQUENCIAL_NOTA_SAIDA", ParamDirection::In}}, GeraTributacaoResumida});
  registry.RegisterProcedure({"KORVA_MAT.PKG_NOTA_ENTRADA.CALCULOICMS",
                              {{"P_DESCONTOS", ParamDirection::In},
                               {"P_VALOR_MERCADORIA", ParamDirection::In},
                               {"P_TOTAL_PRODUTOS", ParamDirection::In},
                               {"P_DESPESAS_ACESSORIAS_NOTA", ParamDirection::In},
                               {"P_VALOR_FRETE", ParamDirection::In},
                               {"P_VALOR_IPI", ParamDirection::In},
                               {"P_TIPO_TRIBUTACAO_ICMS", ParamDirection::In},
                               {"P_ATUALIZA_BASE", ParamDirection::In},
                               {"P_ATUALIZA_VALOR_IMPOSTO", ParamDirection::In},
                               {"P_ALIQUOTA_ICMS", ParamDirection::InOut},
                               {"P_REDUCAO_ICMS", ParamDirection::InOut},
                               {"P_BASE_CALCULO_ICMS", ParamDirection::InOut},
                               {"P_VALOR_DESCONTO", ParamDirection::InOut},
                               {"P_DESPESAS_ACESSORIAS_ITEM", ParamDirection::InOut},
                               {"P_VALOR_ICMS_NFE", ParamDirection::InOut},
                               {"P_TRANSFERENCIA_ICMS", ParamDirection::In}},
                              CalculoIcms, /*writesNothingShared=*/true});
}

}  // namespace korva::server
