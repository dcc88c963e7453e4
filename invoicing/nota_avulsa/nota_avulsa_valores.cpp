// The manual invoice's values: the weight-priced rounding of its lines and the note totals the
// header adds up from them.
#include "invoicing/nota_avulsa/nota_avulsa_valores.h"

#include <cmath>
#include <cstdint>

#include "frame/utils/number_utils.h"
#include "invoicing/nota_avulsa/f_nota_avulsa.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe_item.h"

namespace korva::invoicing {

// Works on the hundredths: the fraction times 100 is cut to whole cents, and only the first
// decimal left over decides the extra cent. 10.999 gives 99.9001 hundredths, so 10 + 0.99 + 0.01 =
// 11.00. The cents never pass 100 for a finite value, so int16_t holds them.
double Truncar(double Valor) {
  const double inteiro = std::trunc(Valor);
  const double a = (Valor - inteiro) * 100 + 0.0001;
  const auto centavos = static_cast<int16_t>(std::trunc(a));
  const double digito = std::trunc((a - std::trunc(a)) * 10);
  return inteiro + centavos / 100.0 + (digito >= 5 ? 0.01 : 0);
}

namespace {

// SUM without GROUP BY returns one row even for a note with no discounts, and NVL turns its null
// into 0, so the first field can be read without an emptiness test.
constexpr const char* kSqlDescontosNota = R"(/*PRG #4486*/
SELECT NVL(SUM(VALOR), 0) FROM korva_mat.NOTA_SAIDA_DESCONTO WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA)";

}  // namespace

// Walks the item lines once, leaving their cursor at the end, then sets the header fields without
// posting them.
void TF_Nota_Avulsa_Detalhe::Calcula_Valores() {
  data::Query& nota = lista_.Q_Nota_Saida;
  if (!Editando()) nota.Edit();
  data::Query descontos("Data_Base");
  descontos.Name = "Q_DescontosNota";
  descontos.SQL.SetText(kSqlDescontosNota);
  descontos.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(nota.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
  descontos.Open();

  // The discount starts from the note's own discounts; those of the lines are added to it.
  double produtos = 0, desconto = descontos.Fields(0).AsFloat(), peso = 0, quantidade = 0;
  double inss = 0, irrf = 0, iss = 0, ipi = 0, icmsSt = 0;
  data::Query& itens = Q_Item_Servico;
  const auto valor = [&](const char* campo) { return itens.FieldByName(campo).AsFloat(); };
  // Items entered by total on a complementary note count with their typed total.
  const bool porTotalComplementar = item_->v_lancar_item_valor_total == 1 && item_->v_nota_complementar == 1;
  for (itens.First(); !itens.Eof(); itens.Next()) {
    const bool quilo = itens.FieldByName("CODIGO_UNIDADE_MEDIDA").AsString() == "KG";
    const double bruto = quilo ? valor("PESO") * valor("VALOR_UNITARIO") : valor("QUANTIDADE") * valor("VALOR_UNITARIO");
    if (porTotalComplementar)
      produtos += valor("VALOR_TOTAL");
    else
      produtos += quilo ? Truncar(bruto) : Arredondar(2, bruto);
    // A discount amount on the line wins over a percentage, so the two are never added together.
    if (valor("DESCONTO_VALOR") > 0)
      desconto += valor("DESCONTO_VALOR");
    else if (valor("DESCONTO_PERCENTUAL") > 0)
      desconto += valor("DESCONTO_PERCENTUAL") * Truncar(valor("PESO") * valor("VALOR_UNITARIO")) / 100;
    peso += valor("PESO");
    quantidade += valor("QUANTIDADE");
    if (valor("INSS") > 0) inss += valor("VALOR_TOTAL") * valor("INSS") / 100;
    if (valor("IRRF") > 0) irrf += valor("VALOR_TOTAL") * valor("IRRF") / 100;
    if (valor("ISS") > 0) iss += valor("VALOR_TOTAL") * valor("ISS") / 100;
    // With a rate, IPI is taken on the unrounded gross (5% of 200.00 gives 10.00); otherwise the
    // line's own IPI amount counts.
    ipi += valor("IPI") > 0 ? valor("IPI") / 100 * bruto : valor("IPI_VALOR");
    icmsSt += valor("VALOR_ICMS_ST");
  }

  // When the lines add up to nothing, the header's existing product total is kept and used below.
  if (produtos > 0)
    nota.FieldByName("TOTAL_PRODUTOS").SetAsFloat(produtos);
  else
    produtos = nota.FieldByName("TOTAL_PRODUTOS").AsFloat();
  // Must precede the total, which reads VALOR_IPI back in one of its two branches.
  if (ipi >= 0) nota.FieldByName("VALOR_IPI").SetAsFloat(ipi);
  const double issDevido = lista_.Incide_ISS == 1 ? iss : 0;
  // Income tax withheld up to 10.00 is not taken off the note.
  double total = irrf > 10.00 ? produtos + ipi - irrf - inss - desconto - issDevido
                              : nota.FieldByName("VALOR_IPI").AsFloat() + produtos - inss - desconto - issDevido;
  if (icmsSt > 0) total += icmsSt;
  if (nota.FieldByName("DESPESAS_ACESSORIAS").AsFloat() > 0) total += nota.FieldByName("DESPESAS_ACESSORIAS").AsFloat();
  // Deductions larger than the note leave a total of 0, never a negative one.
  nota.FieldByName("VALOR_TOTAL").SetAsFloat(total < 0 ? 0 : total);
  if (desconto > 0) nota.FieldByName("DESCONTO_VALOR").SetAsFloat(desconto);
  nota.FieldByName("PESO_BRUTO").SetAsFloat(peso);
  nota.FieldByName("PESO_LIQUIDO").SetAsFloat(peso);
  nota.FieldByName("QUANTIDADE_VOLUMES").SetAsFloat(quantidade);
  nota.FieldByName("VALOR_ICMS_ST").SetAsFloat(icmsSt);
}

}  // namespace korva::invoicing
