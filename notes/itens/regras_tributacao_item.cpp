/*
 * Decides item tax figures from plain values, with no access to rows or queries: ICMS relief,
 * group deferral and reduction, DIFAL, return bases, rounding and refusal messages. The functions
 * are independent of one another and keep no state, so results depend on the arguments alone.
 * CalculaDesoneracao picks a rule by method name and runs it through Regras, which alters a copy
 * of the current relief; the service-note relief has its own separate branching. Two SQL
 * statements are defined here for callers to run.
 */
#include "notes/itens/regras_tributacao_item.h"

#include <cmath>
#include <cstdint>

#include "frame/item_tax_formulas.h"

namespace korva::notes {

namespace {

// The building blocks of the relief rules, on the item's relief.
class Regras {
 public:
  // The input is held by reference and must outlive this object, while the relief is copied. A
  // rule that takes no action therefore returns the current relief unchanged.
  Regras(const EntradaDesoneracao& e, const Desoneracao& atual) : e_(e), d_(atual) {}

  const Desoneracao& Resultado() const { return d_; }

  // A relief in force is cleared with its reason and adjustment code.
  void Limpa() {
    // With no positive value nothing is touched, not even a reason or code that is still set.
    if (d_.valor <= 0) return;
    d_.valor = 0;
    d_.motivo.reset();
    d_.codigoAjuste.reset();
  }
  // The rate on the ICMS base, with the given reason when there is a relief.
  void Simples(int motivo) {
    // A rate of 18 on a base of 1000 gives 180, unrounded. The adjustment code is not touched
    // here, unlike in Marca.
    d_.valor = e_.aliquota / 100 * e_.baseCalculo;
    if (d_.valor > 0) d_.motivo = motivo;
  }
  void PorDentro() {
    d_.valor = DesoneracaoPorDentro(e_.precoNotaFiscal, e_.aliquota);
    Marca();
  }
  void ComReducao() {
    d_.valor = DesoneracaoComReducao(e_.precoNotaFiscal, e_.aliquota, e_.reducao);
    Marca();
  }
  // Under the resolution, a relief carries reason 9 and the benefit's adjustment code.
  void Marca() {
    if (d_.valor <= 0) return;
    d_.motivo = 9;
    if (e_.codigoAjuste.empty())
      d_.codigoAjuste.reset();
    else
      d_.codigoAjuste = e_.codigoAjuste;
  }
  // Deferral or no reduction type: the relief inside the price of a deferred CST; otherwise the
  // relief of the reduced base.
  void Divide() {
    // Only a deferral of exactly 1 earns the inside-price relief; any other nonzero deferral, or a
    // rate of zero, ends in Limpa.
    if (e_.diferimento != 0 || e_.tipoReducao < 1) {
      if (e_.aliquota > 0 && e_.diferimento == 1)
        PorDentro();
      else
        Limpa();
    } else if (e_.aliquota > 0 && e_.reducao > 0) {
      ComReducao();
    } else {
      Limpa();
    }
  }
  // METODO_H's variant: outside the reduced case a relief already in force is marked, not
  // cleared.
  void DivideH() {
    // The same reduced case as in Divide, tested the other way round. Past this block a relief is
    // computed only for deferral 1; otherwise the current value reaches Marca as it was.
    if (e_.diferimento == 0 && e_.tipoReducao >= 1) {
      if (e_.aliquota > 0 && e_.reducao > 0)
        ComReducao();
      else
        Limpa();
      return;
    }
    if (e_.aliquota > 0 && e_.diferimento == 1) d_.valor = DesoneracaoPorDentro(e_.precoNotaFiscal, e_.aliquota);
    Marca();
  }

  bool Beneficio() const { return e_.exigeBeneficio && e_.aliquota > 0 && e_.empresaPossuiBeneficio; }
  bool Especial() const {
    // SUFRAMA counts only when registered, valid and outside operation "B"; a public body
    // qualifies without any of these.
    const bool suframa = !e_.suframa.empty() && e_.suframaValida && e_.operacao != "B";
    return suframa || e_.orgaoPublico == 1;
  }
  // A public body without SUFRAMA has reason 8; SUFRAMA (also of a public body) 7.
  void AcaoEspecial() { Simples(e_.orgaoPublico == 1 && e_.suframa.empty() ? 8 : 7); }

 private:
  const EntradaDesoneracao& e_;
  Desoneracao d_;
};

}  // namespace

// Where a method has no branch for the combination at hand, the copy made from `atual` comes back
// unchanged. For example, METODO_E with the benefit but a resolution other than 1 keeps the
// current relief.
Desoneracao CalculaDesoneracao(const EntradaDesoneracao& e, const Desoneracao& atual) {
  Regras regras(e, atual);
  const std::string& metodo = e.metodo;
  const bool tributado = e.tipoTributacao == 1;

  if (metodo == "METODO_M") {
    // The special case comes before the benefit test, so SUFRAMA or a public body gets its relief
    // even when the company holds no benefit. METODO_H shares this order; METODO_E, METODO_O and
    // METODO_P do not consult Especial at all.
    if (regras.Especial()) {
      regras.AcaoEspecial();
    } else if (!regras.Beneficio()) {
      regras.Limpa();
    } else if (e.resolucaoSefaz != 0) {
      // Any nonzero resolution leads here, whereas the other methods ask for exactly 1. Type 1
      // goes through the deferral and reduction choice; other types go directly to the
      // inside-price formula.
      tributado ? regras.Divide() : regras.PorDentro();
    } else {
      regras.Simples(9);
    }
  } else if (metodo == "METODO_E" || metodo == "METODO_O" || metodo == "METODO_P") {
    // The last two apply the rule only to a note without SUFRAMA.
    if (metodo != "METODO_E" && !e.suframa.empty()) return atual;
    if (!regras.Beneficio()) {
      regras.Limpa();
    } else if (e.resolucaoSefaz == 1) {
      tributado ? regras.Divide() : regras.PorDentro();
    }
  } else if (metodo == "METODO_H") {
    if (regras.Especial()) {
      regras.AcaoEspecial();
    } else if (!regras.Beneficio()) {
      regras.Limpa();
    } else if (e.resolucaoSefaz == 1) {
      tributado ? regras.DivideH() : regras.PorDentro();
    }
  }
  return regras.Resultado();
}

double DiferimentoGrupoIcms(int simplesNacional, int consumidorFinal, int excecaoSimples,
                            const DiferimentosGrupo& c) {
  const auto valor = [](const std::optional<double>& v) { return v.value_or(0); };
  // Only a null column falls back to the ordinary deferral; a stored 0 is a real choice and stays
  // 0.
  const double consumidor = c.consumidorFinal ? *c.consumidorFinal : valor(c.icmsDiferido);
  if (simplesNacional == 1) {
    if (excecaoSimples == 1 && (consumidorFinal == 0 || consumidorFinal == 1)) return valor(c.simplesNacional);
    if (excecaoSimples == 0 && consumidorFinal == 0) return valor(c.icmsDiferido);
    if (excecaoSimples == 0 && consumidorFinal == 1) return consumidor;
    return 0;
  }
  if (simplesNacional == 0) {
    if (consumidorFinal == 1) return consumidor;
    if (consumidorFinal == 0) return valor(c.icmsDiferido);
  }
  return 0;
}

double ReducaoGrupoIcms(int simplesNacional, int consumidorFinal, int excecaoSimples, const ReducoesGrupo& c) {
  // A null Simples Nacional reduction gives 0 here and does not fall back to the ordinary one,
  // unlike the final consumer's below.
  if (simplesNacional == 1 && excecaoSimples == 1) return c.simplesNacional.value_or(0);
  if (consumidorFinal == 1) return c.consumidorFinal ? *c.consumidorFinal : c.reducao.value_or(0);
  return c.reducao.value_or(0);
}

DifalBaseUnica CalculaDifalBaseUnica(double baseIcms, double valorIcms, double aliquotaInterna, double reducaoDestino,
                                     double percentualFundo, double partilhaDestino) {
  DifalBaseUnica difal;
  difal.baseDestino = baseIcms;
  // With base 1000, own ICMS 120, internal rate 18 and reduction 10, b is 900 and f is 162 - 120 =
  // 42; without the reduction f is 60. The reported destination base stays 1000 either way, so a 2
  // percent fund is 20 in both cases.
  const double b = reducaoDestino > 0 ? Centavos(baseIcms - reducaoDestino * baseIcms / 100) : baseIcms;
  // There is no floor at zero: own ICMS above the destination tax makes f, and the shares split
  // from it, negative.
  const double f = Centavos(aliquotaInterna / 100 * b) - valorIcms;
  difal.valorDestino = Centavos(partilhaDestino / 100 * f);
  // Computed from f rather than as a remainder, so the two separately rounded shares need not add
  // up to f to the cent.
  difal.valorRemetente = Centavos(f * (100 - partilhaDestino) / 100);
  difal.valorFundo = percentualFundo <= 0 ? 0 : Centavos(percentualFundo / 100 * difal.baseDestino);
  return difal;
}

// The CAST gives the empty choice a numeric CODIGO to match the second half of the union, and
// ORDEM 0 keeps it first, since the sort goes by column positions 3 and 1. A null or negative
// P_VALOR matches neither condition and leaves just the empty choice.
const char* const kSqlOperacoesDief = R"(/*PRG# 6752*/
SELECT CAST(NULL AS NUMBER) CODIGO, 'NULL' DESCRITIVO, 0 ORDEM
  FROM DUAL
 WHERE :P_OPERACAO = 'S'
UNION ALL
SELECT O.CODIGO, O.CODIGO || ' - ' || O.DESCRICAO DESCRITIVO, 1 ORDEM
  FROM korva_fis.V_OP_ST_DIEF_SAIDA O
 WHERE :P_OPERACAO = 'S'
   AND :P_TIPO = 'DE'
   AND ((:P_VALOR > 0 AND O.CODIGO = 1) OR (:P_VALOR = 0 AND O.CODIGO IN (2, 3, 4)))
 ORDER BY 3, 1)";

// The halves exclude each other: the supplier is read only when the client code is null or not
// positive, so a positive client code that finds no row yields nothing. The outer join keeps a
// client or supplier without an entity. In Oracle a blank registration trims to null, and so
// counts as 'ISENTO'.
const char* const kSqlEntidadeDifal = R"(/*PRG# 4489*/
SELECT CASE WHEN NVL(C.NAO_CONTRIBUINTE_ICMS, 0) = 1 OR E.UF = 'EX' THEN 9
            WHEN C.TIPO_PESSOA IN ('J', 'F') THEN
                 CASE WHEN NVL(TRIM(E.RG_INSCRICAO), 'ISENTO') <> 'ISENTO' THEN 1 ELSE 2 END
            ELSE 9 END INDICADOR,
       NVL(C.NAO_CONTRIBUINTE_ICMS, 0) NAO_CONTRIBUINTE_ICMS,
       NVL(C.CONSUMIDOR_FINAL, 0) CONSUMIDOR_FINAL
  FROM korva_fin.CLIENTE C, korva_ven.ENTIDADE E
 WHERE E.ID_ENTIDADE (+) = C.ID_ENTIDADE
   AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND NVL(:CODIGO_CLIENTE, 0) > 0
UNION ALL
SELECT CASE WHEN E.UF = 'EX' THEN 9
            WHEN F.TIPO_PESSOA IN ('J', 'F') THEN
                 CASE WHEN NVL(TRIM(E.RG_INSCRICAO), 'ISENTO') <> 'ISENTO' THEN 1 ELSE 2 END
            ELSE 9 END INDICADOR,
       0 NAO_CONTRIBUINTE_ICMS,
       0 CONSUMIDOR_FINAL
  FROM korva_mat.FORNECEDOR F, korva_ven.ENTIDADE E
 WHERE E.ID_ENTIDADE (+) = F.ID_ENTIDADE
   AND F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND NVL(:CODIGO_FORNECEDOR, 0) > 0
   AND NVL(:CODIGO_CLIENTE, 0) <= 0)";

Desoneracao CalculaDesoneracaoServico(const EntradaDesoneracaoServico& e, const Desoneracao& atual) {
  Desoneracao nova = atual;
  // Resets only a relief with a positive value, while `zera` below resets unconditionally,
  // dropping a leftover reason or code too.
  const auto limpa = [&nova] {
    if (nova.valor > 0) nova = {};
  };
  const auto zera = [&nova] { nova = {}; };
  const auto marca = [&nova, &e](double valor) {
    nova.valor = valor;
    if (valor > 0) {
      nova.motivo = 9;
      nova.codigoAjuste = e.codigoAjuste;
    }
  };
  // This exit covers two situations. Without the resolution, a total of 1000 at 18 sets the value
  // to 180 if the benefit is required; with a resolution and SUFRAMA or a public body, the relief
  // is returned as it came.
  if (e.suframaOuOrgaoPublico || e.resolucaoSefaz == 0) {
    if (e.resolucaoSefaz == 0 && e.exigeBeneficio && e.valorTotal > 0)
      nova.valor = Centavos(e.valorTotal * e.aliquota / 100);
    return nova;
  }
  if (e.valorTotal <= 0) return nova;
  const double r = e.aliquota / 100;
  // A resolution other than 0 or 1 makes this false although the benefit exists; then neither
  // computing nor clearing applies and the current relief stays.
  const bool comBeneficio = e.beneficio && e.resolucaoSefaz == 1;
  if (e.tipoTributacao == 1) {
    if (!e.beneficio) {
      limpa();
    } else if (comBeneficio) {
      // The inside formula needs deferral 1 and a positive rate. A missing reduction type without
      // deferral therefore clears the relief instead of falling through to the reduced formula.
      if (e.diferimento != 0 || e.tipoReducao <= 0) {
        if (r <= 0 || e.diferimento != 1)
          zera();
        else
          marca(DesoneracaoPorDentro(e.base, e.aliquota));
      } else if (r <= 0 || e.reducao <= 0) {
        limpa();
      } else {
        const double valor = DesoneracaoComReducao(e.base, e.aliquota, e.reducao);
        if (valor <= 0)
          zera();
        else
          marca(valor);
      }
    }
  } else if (comBeneficio) {
    marca(DesoneracaoPorDentro(e.base, e.aliquota));
  } else if (!e.beneficio) {
    limpa();
  }
  return nova;
}

double Truncar(double valor) {
  const double fracao = valor - std::trunc(valor);
  const double inteiro = valor - fracao;
  // For 12.345 this is about 34.5001: 34 hundredths, next digit 5, so 0.01 is added and the result
  // is 12.35. The small addend keeps a binary fraction just below a digit boundary from losing
  // that digit. Since the fraction is below 1, the hundredths fit easily in int16_t.
  const double a = fracao * 100 + 0.0001;
  const auto centavos = static_cast<int16_t>(std::trunc(a));
  const double digito = std::trunc((a - std::trunc(a)) * 10);
  return centavos / 100.0 + inteiro + (digito >= 5 ? 0.01 : 0);
}

std::string RecusaNaturezaPorEstado(const std::string& ufEmpresa, const std::string& uf, const std::string& tipo) {
  if (ufEmpresa == uf && tipo != "DE")
    return "Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!";
  if (uf == "EX" && tipo != "EI")
    return "Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !";
  // "EX" is excluded because the check above has already decided it: type "EI" to "EX" must pass
  // although the states differ.
  if (ufEmpresa != uf && tipo != "FE" && uf != "EX")
    return "Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!";
  return {};
}

// Returns string literals, so the caller frees nothing but must test for nullptr before using the
// result as text.
const char* MensagemTrocaMonofasica(bool origemMonofasica, bool novaMonofasica) {
  if (origemMonofasica && !novaMonofasica)
    return "Não é possível gravar! A Situação Tributária de ICMS deste item é de Tributação Monofásica e não pode "
           "ser modificada para outra que não seja do mesmo tipo!";
  if (!origemMonofasica && novaMonofasica)
    return "Não é possível gravar! A Situação Tributária de ICMS deste item NÃO é de Tributação Monofásica e não "
           "pode ser modificada para uma que seja do tipo Monofásico. A alteração deve ser feita para uma situação "
           "tributária do mesmo tipo.";
  return nullptr;
}

BasesPisCofins BasesPisCofinsLiminar(double baseIcms, double icmsDestacado, double valorFundo,
                                     const DeducoesPisCofins& deducoes) {
  const auto base = [&](int icms, int fundo) {
    // With base 1000, ICMS 180 and fund 20, setting only the ICMS flag gives 820 and setting both
    // gives 800. A flag other than 1 deducts nothing.
    const double b = baseIcms - (icms == 1 ? icmsDestacado : 0) - (fundo == 1 ? valorFundo : 0);
    return b < 0 ? 0 : b;
  };
  return {base(deducoes.icmsPis, deducoes.fundoPis), base(deducoes.icmsCofins, deducoes.fundoCofins)};
}

DifalDevolucao CalculaDifalDevolucao(const EntradaDifalDevolucao& e) {
  DifalDevolucao r;
  const double origem = Centavos(e.base * e.interestadual / 100);
  double q = e.valorDif;
  if (e.forma == "U") {
    r.baseDestino = e.baseDif;
    if (e.reducao > 0) {
      const double reduzida = Centavos(e.baseDif - e.reducao * e.baseDif / 100);
      // The reduction affects only the difference; r.baseDestino keeps the full base, on which the
      // fund is then taken.
      q = Centavos(e.destino / 100 * reduzida) - origem;
    }
    r.valorDestino = Centavos(e.partilha / 100 * q);
    r.valorInicio = Centavos((100 - e.partilha) / 100 * q);
    r.valorFundo = e.pobreza == 0 ? 0 : Centavos(e.pobreza / 100 * r.baseDestino);
    return r;
  }
  if (e.reducao <= 0 && e.pobreza <= 0) {
    r.baseDestino = e.baseDif;
  } else {
    // With base 1000, interstate rate 12, destination 18, fund 2 and share 100: v is 880, t is
    // 0.20, the destination base 1100 and q is 220 - 120 = 100. The fund then takes 20 and the
    // destination 80.
    double v = Centavos(e.base - origem);
    if (e.reducao > 0) v = Centavos(v - e.reducao * v / 100);
    double t = (e.destino + e.pobreza) / 100;
    // A sum of 1 or more would make the divisor 1 - t zero or negative. Rates of 99 and 2
    // therefore fall back to 0.99.
    if (t >= 1 && e.destino < 100) t = e.destino / 100;
    // A destination rate of 100 or more leaves no base to gross up: no difference.
    if (t >= 1) return r;
    r.baseDestino = Centavos(v / (1 - t));
    q = Centavos(r.baseDestino * t) - origem;
  }
  r.valorFundo = e.pobreza == 0 ? 0 : Centavos(e.pobreza / 100 * e.base);
  r.valorDestino = Centavos((q - r.valorFundo) * e.partilha / 100);
  // Taken as the remainder, so fund, destination and origin parts add up to q with no stray cent.
  r.valorInicio = Centavos(q - r.valorFundo - r.valorDestino);
  return r;
}

}  // namespace korva::notes
