#pragma once
// Tax arithmetic of an outbound item that the item screens of both modules share (the manual
// invoice's item form, the issued-notes item editors): the taxable quantity and the single-phase
// (monophasic) ICMS of fuels, the ICMS relief under a fiscal benefit, the double-base interstate
// difference (DIFAL) and the choice of the DIFAL form for a recipient, and the attributes of the
// tax situations the rules read. Amounts are rounded to cents step by step where the rules round
// (Arredondar with 2 places: an exact half to the even cent); everything else is kept as computed.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace korva {

// An amount rounded to cents, an exact half to the even cent.
double Centavos(double valor);

// --- Tax situations ---------------------------------------------------------------------------

// The attributes of an ICMS situation in korva_fis.situacao_tributaria; a code without a row
// reads as zeros (existe false, empty description).
struct SituacaoTributariaICMS {
  bool existe = false;
  std::string descricao;
  int codigoTipoTributacao = 0;  // 1 taxed, 2 exempt, others
  int codigoTipoReducao = 0;     // not 0: a base reduction is allowed
  int substituicaoTributaria = 0;  // 1: ICMS substitution applies
  int diferimento = 0;           // 1: deferral allowed
};
SituacaoTributariaICMS LeSituacaoTributariaICMS(const std::string& cst);

// True when korva_fis.empresa_beneficio_icms holds a benefit of the company for the ICMS
// situation.
bool EmpresaPossuiBeneficioICMS(const std::string& cst, double codigoEmpresa);

// --- Single-phase (monophasic) ICMS of fuels ------------------------------------------------------

// The quantity of an item in its product's taxable unit: "TON" from "KG" divides by 1000, "G" from
// "KG" multiplies by 1000, "KG" from "MC" gives 0; the same unit, or a pair without conversion,
// gives the quantity. A conversion of a quantity that is not positive gives 0 when
// `zeroSemQuantidade`, else the quantity as it is.
double QuantidadeTributavel(const std::string& unidadeTributavel, const std::string& unidadeItem, double quantidade,
                            bool zeroSemQuantidade);

// The destination percentage of a single-phase rule as a factor: above 2 it is a percentage
// (divided by 100), up to 2 it is the factor itself.
double FatorPercentualDestino(double percentual);

// What the single-phase ICMS values of an item are computed from.
struct EntradaICMSMonofasico {
  std::string sufixo;          // the last two digits of the CST: "02", "15", "53" or "61"
  double quantidade = 0;       // the taxable quantity
  double aliquota = 0;         // the ad rem value per taxable unit (the item's ICMS rate)
  double indiceMistura = 0;    // PERCENTUAL_INDICE_MISTURA
  double diferido = 0;         // ICMS_DIFERIDO
  double adRemReten = 0;       // ADREMICMSRETEN
  double adRemRet = 0;         // ADREMICMSRET
  double percentualDestino = 0;  // PERCENTUAL_DESTINO
  std::string codigoProdutoAnp;  // CODIGO_PRODUTO_ANP
};

// The item columns the computation writes, in the order written.
using ValoresColunas = std::vector<std::pair<std::string, double>>;

// The single-phase values of the CST suffix (nothing for any other suffix):
//  02: BASE_CALCULO_ICMS := q; VALOR_ICMS_NFE := cents(rate × base).
//  15: BASE_CALCULO_ICMS := cents(q − q × m/100); VALOR_ICMS_NFE := cents(rate × base);
//      QBCMONORETEN := cents(base / (1 − m/100) × m/100) (0 for a mixture of 100 %, which leaves no
//      own quantity); VICMSMONORETEN := cents(ad rem × QBCMONORETEN), then, for the ANP codes
//      420102004, 420102005 and 420105001 only, × PERCENTUAL_DESTINO / k (k 100 above 2, else 1),
//      not rounded again.
//  53: BASE_CALCULO_ICMS := q; VICMSMONOOP := cents(rate × base); VICMSMONODIF := 0 without a
//      positive deferral, else cents(deferral/100 × VICMSMONOOP); VALOR_ICMS_NFE := cents(op − dif).
//  61: BASE_CALCULO_ICMS := 0; VALOR_ICMS_NFE := 0; QBCMONORET := q; VICMSMONORET :=
//      cents(ad rem retained × q).
ValoresColunas CalculaValoresICMSMonofasico(const EntradaICMSMonofasico& entrada);

// --- ICMS relief under a fiscal benefit ---------------------------------------------------------

// The relief "inside" the price: valor / (1 − r/100) × r/100 (not rounded).
double DesoneracaoPorDentro(double valor, double aliquota);
// The relief of a reduced base: valor × (1 − r/100 × (1 − reducao/100)) / (1 − r/100) − valor
// (not rounded).
double DesoneracaoComReducao(double valor, double aliquota, double reducao);

// --- Interstate difference (DIFAL) ---------------------------------------------------------------

// How the difference of a sale to another state's final consumer is computed.
enum class CaminhoDifal {
  BaseUnica,  // a non-contributor, or the group's form 'U' for a contributor final consumer
  BaseDupla,  // the group's form 'D' for a contributor final consumer
  Nenhum,     // no difference (the group's form 'N', or a recipient the form does not cover)
};
// The path by the recipient (korva_ven.entidade's classification: NAO_CONTRIBUINTE_ICMS,
// INDICADOR, CONSUMIDOR_FINAL) and the group's form ('U', 'D', 'N' or empty).
CaminhoDifal EscolheCaminhoDifal(int naoContribuinte, int indicador, int consumidorFinal, const std::string& forma);

// The message of a contributor final consumer whose ICMS group computes no difference.
extern const char* const kMensagemGrupoSemDifal;

struct DifalBaseDupla {
  double baseDestino = 0;    // BASE_CALCULO_ICMS_UF_DESTINO
  double valorDestino = 0;   // VALOR_ICMS_INTER_UF_DESTINO
  double valorRemetente = 0; // VALOR_ICMS_INTER_UF_REM
  double valorFundo = 0;     // VALOR_COMBATE_POBREZA
};
// The double base: v := cents(total − own ICMS), less the destination's base reduction when
// positive (cents); t := (internal rate + fund rate)/100, the internal rate alone when that sum
// reaches 1 with an internal rate below 100; base := cents(v / (1 − t)); the destination's ICMS
// cents(t × base) less the interstate ICMS cents(interstate rate × total / 100); the fund
// cents(fund rate/100 × total) comes out of that difference before it is split by the
// destination's share. nullopt when t stays at or above 1 (an internal rate of 100 or more):
// there is no base to gross up.
std::optional<DifalBaseDupla> CalculaDifalBaseDupla(double valorTotal, double valorIcms, double aliquotaInterna,
                                                    double reducaoDestino, double percentualFundo,
                                                    double aliquotaInterestadual, double partilhaDestino);

}  // namespace korva
