/*
 * Loads the monophasic ICMS rule for a product, region and CST, writes it into the item row and
 * computes the resulting amounts. The steps are linked through the row: LeRegraMonofasica fills a
 * struct from the database, AplicaRegraMonofasica turns it into rates and cleared columns, and
 * CalculaICMSMonofasicoDaLinha reads those columns back, so it has to run after the rule is
 * applied. The CST's last two characters select the case in both later steps.
 */
#include "notes/itens/regra_monofasica_item.h"

#include <initializer_list>

#include "frame/fiscal_helpers.h"
#include "frame/item_tax_formulas.h"
#include "platform/data/query.h"

namespace korva::notes {

namespace {

// The group's rule for the item's CST, found through any product of the item product's material.
constexpr const char* kSqlRegraMonofasica = R"(/*PRG# 4489*/
SELECT I.ADREMICMSRETEN, I.ADREMICMSRET, I.REDUCAO, I.MOTREDADREM, I.ICMS_DIFERIDO, I.ALIQUOTA,
       I.ALIQUOTA_DESTINO, P.INDICE_MISTURA
  FROM korva_ven.ITEM_GRUPO_ICMS I, korva_ven.PRODUTO P, korva_ven.PRODUTO PR, korva_mat.MATERIAL MA
 WHERE P.SEQUENCIAL_GRUPO_ICMS = I.ID_GRUPO_ICMS
   AND P.CODIGO_MATERIAL = MA.CODIGO_MATERIAL
   AND PR.CODIGO_MATERIAL = MA.CODIGO_MATERIAL
   AND PR.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
   AND I.DESTINO = :DESTINO
   AND I.CODIGO_SITUACAO_TRIBUTARIA = :CODIGO_SITUACAO_TRIBUTARIA)";

// The columns cleared as a group. ALIQUOTA_ICMS_NFE, MOTREDADREM, ICMS_DIFERIDO and the base
// reduction are not among them, so a branch that needs those changed must write them itself.
const char* const kMonofasicos[] = {"QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN", "QBCMONORET",
                                    "ADREMICMSRET", "VICMSMONORET",   "VICMSMONOOP",    "VICMSMONODIF"};

double Numero(const data::Field& campo) { return campo.IsNull() ? 0 : campo.AsFloat(); }

}  // namespace

// The length check matters: size() is unsigned, so subtracting 2 from a shorter length would wrap
// around. Such a code is returned whole.
std::string SufixoCST(const std::string& cst) { return cst.size() >= 2 ? cst.substr(cst.size() - 2) : cst; }

bool LeRegraMonofasica(const Variant& sequencialProduto, const std::string& regiao, const std::string& cst,
                       RegraMonofasica& r) {
  data::Query regra;
  regra.SQL.SetText(kSqlRegraMonofasica);
  regra.ParamByName("SEQUENCIAL_PRODUTO").SetValue(sequencialProduto);
  regra.ParamByName("DESTINO").SetAsString(regiao);
  regra.ParamByName("CODIGO_SITUACAO_TRIBUTARIA").SetAsString(cst);
  regra.Open();
  // Leaving before the first assignment is what keeps the caller's struct untouched when no rule
  // matches.
  if (regra.IsEmpty()) return false;
  r.adRemReten = Numero(regra.FieldByName("ADREMICMSRETEN"));
  r.adRemRet = Numero(regra.FieldByName("ADREMICMSRET"));
  r.reducao = Numero(regra.FieldByName("REDUCAO"));
  // A null reason becomes 9, the same default the struct has, whereas null numbers become 0.
  r.motivo = regra.FieldByName("MOTREDADREM").IsNull() ? 9 : regra.FieldByName("MOTREDADREM").AsInteger();
  r.diferido = Numero(regra.FieldByName("ICMS_DIFERIDO"));
  r.aliquota = Numero(regra.FieldByName("ALIQUOTA"));
  r.aliquotaDestino = Numero(regra.FieldByName("ALIQUOTA_DESTINO"));
  r.indiceMistura = Numero(regra.FieldByName("INDICE_MISTURA"));
  return true;
}

void AplicaRegraMonofasica(data::DataSet& item, const std::string& cst, const char* colunaReducao,
                           const RegraMonofasica& regra) {
  const auto grava = [&item](const char* campo, double valor) { item.FieldByName(campo).SetAsFloat(valor); };
  const auto zera = [&grava](std::initializer_list<const char*> campos) {
    for (const char* campo : campos) grava(campo, 0);
  };
  const auto zeraTodos = [&grava] {
    for (const char* campo : kMonofasicos) grava(campo, 0);
  };
  const std::string sufixo = SufixoCST(cst);
  if (!TributacaoMonofasica(cst)) {
    grava("ALIQUOTA_ICMS_NFE", 0);
    zeraTodos();
    grava("MOTREDADREM", 9);
  } else if (sufixo == "02") {
    grava("ALIQUOTA_ICMS_NFE", regra.aliquota);
    zeraTodos();
    grava("MOTREDADREM", 9);
  } else if (sufixo == "15") {
    // The reduction is a percentage taken off the rate: a rule rate of 1.50 with a reduction of 10
    // stores 1.35.
    grava("ALIQUOTA_ICMS_NFE", regra.aliquota * (1 - regra.reducao / 100));
    // Derived from the unreduced rule rate, scaled by the factor FatorPercentualDestino gives for
    // the destination rate.
    grava("ADREMICMSRETEN", FatorPercentualDestino(regra.aliquotaDestino) * regra.aliquota);
    grava(colunaReducao, regra.reducao);
    grava("MOTREDADREM", regra.motivo);
    grava("PERCENTUAL_INDICE_MISTURA", regra.indiceMistura);
    // QBCMONORETEN and VICMSMONORETEN are deliberately absent from this list: for suffix 15 they
    // keep their values, while the other branches clear them.
    zera({"QBCMONORET", "ADREMICMSRET", "VICMSMONORET", "VICMSMONOOP", "VICMSMONODIF"});
  } else if (sufixo == "53") {
    grava("ALIQUOTA_ICMS_NFE", regra.aliquota);
    grava(colunaReducao, regra.reducao);
    grava("ICMS_DIFERIDO", regra.diferido);
    grava("MOTREDADREM", 9);
    // The deferral written above survives this call because ICMS_DIFERIDO is not in the cleared
    // group.
    zeraTodos();
  } else if (sufixo == "61") {
    grava("ALIQUOTA_ICMS_NFE", 0);
    // Here the ad rem value comes straight from the rule, and the ordinary rate is 0. QBCMONORET
    // and VICMSMONORET are left as they are.
    grava("ADREMICMSRET", regra.adRemRet);
    grava("MOTREDADREM", 9);
    zera({"QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN", "VICMSMONOOP", "VICMSMONODIF"});
  }
}

void CalculaICMSMonofasicoDaLinha(data::DataSet& item, const std::string& cst, double quantidadeTributavel) {
  if (!TributacaoMonofasica(cst)) return;
  const auto valor = [&item](const char* campo) { return Numero(item.FieldByName(campo)); };
  EntradaICMSMonofasico entrada;
  entrada.sufixo = SufixoCST(cst);
  entrada.quantidade = quantidadeTributavel;
  entrada.aliquota = valor("ALIQUOTA_ICMS_NFE");
  entrada.indiceMistura = valor("PERCENTUAL_INDICE_MISTURA");
  entrada.diferido = valor("ICMS_DIFERIDO");
  entrada.adRemReten = valor("ADREMICMSRETEN");
  entrada.adRemRet = valor("ADREMICMSRET");
  entrada.percentualDestino = valor("PERCENTUAL_DESTINO");
  entrada.codigoProdutoAnp = item.FieldByName("CODIGO_PRODUTO_ANP").AsString();
  // The calculation returns column names with their amounts, so it decides which columns are
  // overwritten; each name must exist in the row. All inputs have been read by now, so writing
  // cannot disturb them.
  for (const auto& [coluna, calculado] : CalculaValoresICMSMonofasico(entrada))
    item.FieldByName(coluna).SetAsFloat(calculado);
}

}  // namespace korva::notes
