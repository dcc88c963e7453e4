#pragma once
// Automatic entry taxes: the switch in the configuration (korva.config_korva), whether it is on
// and from which day, and the entry-tax rules of an inbound item per tax (ICMS, IPI,
// PIS/COFINS). The switch reads let database errors reach the caller; the rule lookups answer
// "no rule" on any failure.
#include <string>
#include <vector>

#include "platform/base/datetime.h"
#include "platform/base/variant.h"

namespace korva::purchasing {

// True when the configuration has a row whose inicio_imposto_entrada_auto is set.
bool ImpostoEntradaAutomaticoAtivo();
// Null without a configuration row; otherwise inicio_imposto_entrada_auto as a date-time, a
// null column reading as date-time zero.
Variant InicioImpostoEntradaAutomatico();

// One entry-tax rule: the rule's columns in table order (see each lookup), or exactly one
// element, the integer 0, when no rule applies or the lookup failed. A rule was found when
// element 0 is greater than 0.
using TRetornaRegra = std::vector<Variant>;

// Whether a lookup's answer holds a rule.
bool RegraEncontrada(const TRetornaRegra& regra);

// The ICMS rule (28 columns: 0 id, 1 category, 2 uf_origem, 3 uf_destino, 4 nature, 5 framing,
// 6/7 validity, 8 CFOP, 9 CST, 10 rate, 11 reduction, 12-14 ST internal rate, margin and
// reduction, 15 deferral, 16-19 audit, 20 classification, 21 DIFAL rate, 22-24 credit flags,
// 25 retained-ST format, 26 origin rate, 27 internal rate). The most specific of nature, framing
// and classification wins; absent numbers are passed as 0.
TRetornaRegra BuscaRegraImpostoEntradaICMS(int categoria, const std::string& ufOrigem, const std::string& ufDestino,
                                           int naturezaEstabelecimento, int enquadramento, int classificacaoFiscal,
                                           TDateTime dataEntrada);
// The IPI rule (14 columns: 0 id, 1 category, 2 entity, 3/4 validity, 5 CST, 6 rate, 7-10 audit,
// 11 classification, 12 credita_ipi, 13 debita_ipi).
TRetornaRegra BuscaRegraImpostoEntradaIPI(int categoria, int classificacaoFiscal, int entidade, TDateTime dataEntrada);
// The PIS/COFINS rule (19 columns: 0 id, 1 category, 2 framing, 3 entity, 4/5 validity, 6 credit
// base, 7 credit type, 8 CST, 9 PIS rate, 10 COFINS rate, 11 presumed credit, 12-15 audit,
// 16 classification, 17 credita_pis, 18 credita_cofins).
TRetornaRegra BuscaRegraImpostoEntradaPisCofins(int categoria, int classificacaoFiscal, int enquadramento, int entidade,
                                                TDateTime dataEntrada);

}  // namespace korva::purchasing
