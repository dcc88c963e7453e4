#pragma once
// The item tax rules of the issued-notes item editors that decide from plain values: the ICMS
// relief by the configured invoicing method, the deferral and reduction an ICMS group rule gives
// a client, the single-base DIFAL, and the statements of the DIEF choice and the recipient's
// classification. The editors read the row and the reference tables, call these and write back.
// The arithmetic shared with the manual invoice lives in frame/item_tax_formulas.h.
#include <optional>
#include <string>

namespace korva::notes {

// --- ICMS relief (desoneração) ---------------------------------------------------------------

// What the relief of an item is decided from.
struct EntradaDesoneracao {
  std::string metodo;           // the configuration's calculo_faturamento
  double aliquota = 0;          // r: ALIQUOTA_DESONERACAO
  double precoNotaFiscal = 0;   // P: PRECO_NOTA_FISCAL
  double baseCalculo = 0;       // B: BASE_CALCULO_ICMS
  double reducao = 0;           // red: ALIQUOTA_REDUCAO
  int tipoTributacao = 0;       // T: V_CodigoTipoTributacao
  int resolucaoSefaz = 0;       // R: V_PossuiResolucaoSefaz_33
  int diferimento = 0;          // V_Diferimento
  int tipoReducao = 0;          // V_CodigoTipoReducao
  std::string codigoAjuste;     // V_CodigoAjusteIcmsDesonerado
  // The note requires the fiscal benefit (EXIGE_BENEFICIO_FISCAL_ICMS 1) and the company holds
  // one for the CST; the rate's part of the benefit condition is checked here.
  bool exigeBeneficio = false;
  bool empresaPossuiBeneficio = false;
  // The note's SUFRAMA registration (empty when none), its validity against the exit date, the
  // category's operation and the public-body flag.
  std::string suframa;
  bool suframaValida = false;   // DATA_SAIDA not after DATA_VALIDADE_SUFRAMA
  std::string operacao;         // the note's OPERACAO
  int orgaoPublico = 0;
};

// The relief columns of the item: VALOR_DESONERACAO_ICMS, MOTIVO_DESONERACAO_ICMS (Null or 7, 8,
// 9) and COD_AJUSTE_ICMS_DESONERADO (Null or the adjustment code).
struct Desoneracao {
  double valor = 0;
  std::optional<int> motivo;
  std::optional<std::string> codigoAjuste;
  bool operator==(const Desoneracao&) const = default;
};

// The relief after the rule of the configured method ("METODO_M", "METODO_E", "METODO_H",
// "METODO_O", "METODO_P"; any other leaves it as it is), from the item's current relief.
Desoneracao CalculaDesoneracao(const EntradaDesoneracao& entrada, const Desoneracao& atual);

// What the relief of a service-note item is decided from (this editor's own rule, whatever the
// configured method).
struct EntradaDesoneracaoServico {
  double aliquota = 0;          // ALIQUOTA_DESONERACAO
  double valorTotal = 0;        // VALOR_TOTAL
  double base = 0;              // the relief base of the note (BaseDesoneracao)
  double reducao = 0;           // REDUCAO_BASE_ICMS
  int tipoTributacao = 0;
  int resolucaoSefaz = 0;       // V_PossuiResolucaoSefaz_33
  int diferimento = 0;
  int tipoReducao = 0;
  std::string codigoAjuste;     // V_CodigoAjusteIcmsDesonerado
  bool exigeBeneficio = false;  // EXIGE_BENEFICIO_FISCAL_ICMS 1
  // The note requires the benefit, the rate is above zero and the company holds one for the CST.
  bool beneficio = false;
  // A SUFRAMA registration valid on the exit date outside operation 'B', or a public body.
  bool suframaOuOrgaoPublico = false;
};
// The relief after the rule, from the item's current relief: without the resolution the value is
// the total at the rate, to the cent, with reason and code unchanged; under resolution 33 the
// inside formulas (unrounded) with reason 9 and the adjustment code, or the relief cleared.
Desoneracao CalculaDesoneracaoServico(const EntradaDesoneracaoServico& entrada, const Desoneracao& atual);

// --- ICMS group rule --------------------------------------------------------------------------

// The deferral columns of an ICMS group rule (nullopt for a null column).
struct DiferimentosGrupo {
  std::optional<double> icmsDiferido;
  std::optional<double> simplesNacional;
  std::optional<double> consumidorFinal;
};
// The deferral the rule gives a client by (Simples Nacional, final consumer, the rule's Simples
// Nacional exception): (1,0,1) and (1,1,1) the Simples Nacional deferral; (1,0,0) the ordinary
// one; (1,1,0) and (0,1,any) the final consumer's, or the ordinary one when that is null;
// (0,0,any) the ordinary one; any other combination 0. A null chosen column gives 0.
double DiferimentoGrupoIcms(int simplesNacional, int consumidorFinal, int excecaoSimples,
                            const DiferimentosGrupo& colunas);

// The reduction columns of an ICMS group rule.
struct ReducoesGrupo {
  std::optional<double> reducao;
  std::optional<double> simplesNacional;
  std::optional<double> consumidorFinal;
};
// The Simples Nacional reduction for such a client when the rule has the exception, else the
// final consumer's (or the ordinary one when null) for a final consumer, else the ordinary one;
// 0 when the chosen value is null.
double ReducaoGrupoIcms(int simplesNacional, int consumidorFinal, int excecaoSimples, const ReducoesGrupo& colunas);

// --- DIFAL ----------------------------------------------------------------------------------

struct DifalBaseUnica {
  double baseDestino = 0;     // BASE_CALCULO_ICMS_UF_DESTINO: the item's ICMS base
  double valorDestino = 0;    // VALOR_ICMS_INTER_UF_DESTINO
  double valorRemetente = 0;  // VALOR_ICMS_INTER_UF_REM
  double valorFundo = 0;      // VALOR_COMBATE_POBREZA
};
// The single base: the item's ICMS base (less the destination's reduction, to the cent, for the
// difference only); f := cents(internal rate/100 × b) − own ICMS, split by the destination's
// share, each part to the cent; the fund on the unreduced destination base.
DifalBaseUnica CalculaDifalBaseUnica(double baseIcms, double valorIcms, double aliquotaInterna, double reducaoDestino,
                                     double percentualFundo, double partilhaDestino);

// --- Amounts and natures ---------------------------------------------------------------------

// Rounds to two decimals deciding on the third decimal digit alone, halves up: the hundredths are
// the truncated (fraction × 100 + 0.0001), plus one hundredth when the next digit is 5 or more
// (12.345 gives 12.35, 12.3449 gives 12.34, 0.125 gives 0.13).
double Truncar(double valor);

// Why an outgoing CFOP of nature type `tipo` ('DE' inside the state, 'FE' outside, 'EI' export or
// import) does not fit a note of the company's state to `uf`: the message, or empty when it fits.
std::string RecusaNaturezaPorEstado(const std::string& ufEmpresa, const std::string& uf, const std::string& tipo);

// The refusal of a change between a single-phase (monophasic) ICMS situation and another kind:
// the message when the situation at opening and the new one differ in kind, else nullptr.
const char* MensagemTrocaMonofasica(bool origemMonofasica, bool novaMonofasica);

// --- Return items --------------------------------------------------------------------------

// The PIS and COFINS bases of a return to a supplier whose injunction excludes ICMS from them:
// each starts from the ICMS base, less the ICMS shown on the returned NF-e when its ICMS flag is
// 1 and less the poverty fund when its fund flag is 1; a negative base becomes 0.
struct BasesPisCofins {
  double pis = 0;
  double cofins = 0;
};
struct DeducoesPisCofins {
  int icmsPis = 0;
  int icmsCofins = 0;
  int fundoPis = 0;
  int fundoCofins = 0;
};
BasesPisCofins BasesPisCofinsLiminar(double baseIcms, double icmsDestacado, double valorFundo,
                                     const DeducoesPisCofins& deducoes);

// What the DIFAL of a return is computed from, once the server's base and value of the rate
// difference are known.
struct EntradaDifalDevolucao {
  std::string forma;         // 'U' single base, any other the double base
  double base = 0;           // B: BASE_CALCULO_ICMS
  double interestadual = 0;  // O: DIFAL_ALIQUOTA_INTERESTADUAL
  double destino = 0;        // D: DIFAL_ALIQUOTA_ICMS_DESTINO
  double pobreza = 0;        // P: DIFAL_PERCENTUAL_POBREZA (0 when not positive)
  double partilha = 0;       // S: DIFAL_PERCENTUAL_PARTILHA (100 when not positive)
  double reducao = 0;        // R: DIFAL_ALIQUOTA_REDUCAO_DESTINO
  double baseDif = 0;        // the server's DIFAL base
  double valorDif = 0;       // the server's DIFAL value
};
struct DifalDevolucao {
  double baseDestino = 0;     // DIFAL_BASE_ICMS_DESTINO
  double valorDestino = 0;    // DIFAL_VALOR_ICMS_DESTINO
  double valorInicio = 0;     // DIFAL_VALOR_ICMS_INICIO
  double valorFundo = 0;      // DIFAL_VALOR_COMBATE_POBREZA
};
// Single base ('U'): the server's base; with a reduction the difference is taken again on the
// reduced base; the difference split by the share, the fund on the destination base and not taken
// out of the split. Double base: with neither reduction nor fund the server's base and value;
// otherwise the value without the origin ICMS, reduced, grossed up by destination rate and fund
// (the rate alone when their sum reaches 1); the fund on B comes out before the split; a
// destination rate of 100 or more gives all zeros. Each figure to the cent.
DifalDevolucao CalculaDifalDevolucao(const EntradaDifalDevolucao& entrada);

// --- Statements -------------------------------------------------------------------------------

// The DIEF operations offered for P_OPERACAO, P_TIPO and P_VALOR: nothing unless the operation
// is 'S'; then an empty choice ("NULL") and, inside the state ('DE'), operation 1 for a positive
// ST value or operations 2, 3 and 4 for none; key CODIGO, text DESCRITIVO.
extern const char* const kSqlOperacoesDief;

// The recipient's classification for the DIFAL: INDICADOR (9 non-contributor or abroad; for legal
// and natural persons 1 with a state registration, 2 exempt or without one; 9 otherwise),
// NAO_CONTRIBUINTE_ICMS and CONSUMIDOR_FINAL (0 for a supplier); by CODIGO_CLIENTE when positive,
// else by CODIGO_FORNECEDOR.
extern const char* const kSqlEntidadeDifal;

}  // namespace korva::notes
