// The ICMS relief (desoneração) of an inbound item: the relieved amount by the installation's
// calculation method, with its NF-e reason and the ledger's adjustment code, and whether the
// relief fields of the item form may be typed.
#include <string>

#include "frame/item_tax_formulas.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_item_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"

namespace korva::purchasing {

namespace {

// The column alias must stay equal to the field name that BuscaCodigoAjusteDesonerado reads;
// changing only one of them breaks the lookup.
constexpr const char* kSqlCodigoAjusteDesonerado = R"(SELECT CODIGO_AJUSTE COD_AJUSTE_ICMS_DESONERADO
  FROM korva_mat.CATEGORIA_AJUSTES_EFD
 WHERE UF = :UF
   AND FINALIDADE = 'ID'
   AND SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA)";

// A null field reads as 0, so tests such as a > 0 or ORGAO_PUBLICO == 1 treat an empty column like
// an absent value.
double Numero(const data::DataSet& linha, const char* campo) {
  const data::Field& f = linha.FieldByName(campo);
  return f.IsNull() ? 0 : f.AsFloat();
}

bool EmEdicao(const data::DataSet& linha) {
  return linha.State() == data::dsEdit || linha.State() == data::dsInsert;
}

}  // namespace

bool TF_Nota_Entrada_Detalhe_Item_Novo::PossuiBeneficioICMS(const std::string& cst, double codigoEmpresa) {
  return EmpresaPossuiBeneficioICMS(cst, codigoEmpresa);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::BuscaCodigoAjusteDesonerado(const std::string& uf, std::string& codigo,
                                                                     double categoria) {
  // Cleared first, so a state and category without a row give an empty code and not the caller's
  // previous one.
  codigo.clear();
  const auto linha = ConsultaSQL(kSqlCodigoAjusteDesonerado,
                                 {{"UF", Variant(uf)}, {"SEQUENCIAL_CATEGORIA_ENTRADA", Variant(categoria)}});
  if (!linha->IsEmpty()) codigo = linha->FieldByName("COD_AJUSTE_ICMS_DESONERADO").AsString();
}

// NVL covers a null column and the return line covers a company without a row; both give 0, which
// callers comparing with 1 take as no requirement.
int TF_Nota_Entrada_Detalhe_Item_Novo::ExigeBeneficioFiscalICMS(double codigoEmpresa) {
  const Variant exige = ValorSQL("SELECT NVL(EXIGE_BENEFICIO_FISCAL_ICMS, 0) FROM korva_fis.EMPRESA "
                                 "WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA",
                                 {{"CODIGO_EMPRESA", Variant(codigoEmpresa)}});
  return exige.IsNullOrEmpty() ? 0 : exige.AsInteger();
}

// The checks run in order and the first that applies ends the method. Some exits leave the stored
// relief as it is while limpa removes it, so moving a check changes which of the two happens. The
// V_ members come from the form, not from the row, and must already match the item when this is
// called.
void TF_Nota_Entrada_Detalhe_Item_Novo::CalculaDesoneracaoICMS() {
  data::Query& item = detalhe_.Q_Item_Entrada;
  data::Query& nota = detalhe_.Lista().Q_Nota_Entrada;
  if (!EmEdicao(item)) return;
  // 1. Only these methods compute a relief; any other leaves it as it is.
  const std::string metodo = ValorConfig("CALCULO_FATURAMENTO").AsString();
  if (metodo != "METODO_M" && metodo != "METODO_E" && metodo != "METODO_H" && metodo != "METODO_O" &&
      metodo != "METODO_P")
    return;
  const double empresa = Numero(nota, "CODIGO_EMPRESA");
  // 2. The adjustment code: the item's own, else the one of the company's state and category.
  std::string codigo = item.FieldByName("COD_AJUSTE_ICMS_DESONERADO").AsString();
  if (codigo.empty())
    BuscaCodigoAjusteDesonerado(nota.FieldByName("UF_EMPRESA").AsString(), codigo,
                                Numero(nota, "SEQUENCIAL_CATEGORIA_ENTRADA"));
  const double a = Numero(item, "ALIQUOTA_DESONERACAO");
  const double B = Numero(item, "BASE_CALCULO_ICMS");
  const double M = Numero(item, "VALOR_MERCADORIA");
  const double r = Numero(item, "REDUCAO_ICMS");
  const int res = static_cast<int>(Numero(item, "POSSUI_RESOLUCAO_ICMS_SEFAZ"));
  // 3.
  const bool elegivel =
      ExigeBeneficioFiscalICMS(empresa) == 1 && a > 0 && PossuiBeneficioICMS(V_CodigoSituacaoTributaria, empresa);
  // 4. The three formulas, a result and its reason (and code), and the clearing.
  const auto escreve = [&](double valor, int motivo, bool comCodigo) {
    // The amount is written even when it is 0, but the reason and code change only with a positive
    // amount. Without comCodigo the stored adjustment code stays.
    item.FieldByName("VALOR_DESONERACAO").SetAsFloat(valor);
    if (valor <= 0) return;
    item.FieldByName("MOTIVO_DESONERACAO_ICMS").SetAsInteger(motivo);
    if (comCodigo) {
      if (codigo.empty())
        item.FieldByName("COD_AJUSTE_ICMS_DESONERADO").Clear();
      else
        item.FieldByName("COD_AJUSTE_ICMS_DESONERADO").SetAsString(codigo);
    }
  };
  // Acts only on a positive amount, so an item without relief is not modified.
  const auto limpa = [&] {
    if (Numero(item, "VALOR_DESONERACAO") <= 0) return;
    item.FieldByName("VALOR_DESONERACAO").SetAsFloat(0);
    item.FieldByName("MOTIVO_DESONERACAO_ICMS").Clear();
    item.FieldByName("COD_AJUSTE_ICMS_DESONERADO").Clear();
  };
  // F1 applies the rate to the ICMS base: 18 on a base of 1000 gives 18 / 100 * 1000 = 180. F2 and
  // F3 start from the merchandise value instead. Being lambdas, they are evaluated only where a
  // branch picks them.
  const auto F1 = [&] { return a / 100 * B; };
  const auto F2 = [&] { return DesoneracaoPorDentro(M, a); };
  const auto F3 = [&] { return DesoneracaoComReducao(M, a, r); };

  // True for any filled registration, expired or not. Under methods O and P that alone ends the
  // calculation and keeps the stored relief.
  const bool comSuframa = !nota.FieldByName("SUFRAMA").AsString().empty();
  // 5. A free-zone buyer with a valid registration or a public body, methods M and H.
  if (metodo == "METODO_M" || metodo == "METODO_H") {
    const data::Field& validade = nota.FieldByName("DATA_VALIDADE_SUFRAMA");
    // A missing expiry date counts as not valid; an entry date equal to the expiry still passes.
    const bool suframaValida = comSuframa && !validade.IsNull() &&
                               nota.FieldByName("DATA_ENTRADA").AsFloat() <= validade.AsFloat();
    const bool orgaoPublico = Numero(nota, "ORGAO_PUBLICO") == 1;
    if (suframaValida || orgaoPublico) {
      // Decided before elegivel is looked at, so the company's benefit requirement plays no part
      // here. Reason 8 needs a public body with no registration at all; otherwise it is 7.
      escreve(F1(), orgaoPublico && !comSuframa ? 8 : 7, false);
      return;
    }
  }
  // 6.
  if ((metodo == "METODO_O" || metodo == "METODO_P") && comSuframa) return;
  // 7.
  if (!elegivel) return limpa();
  const int T = V_CodigoTipoTributacao;
  const int D = V_Diferimento;
  const int R = V_CodigoTipoReducao;
  // The deferral rule of a taxed situation.
  const auto diferimento = [&] {
    // With D = 1 the result is F2 whatever R is; with D = 0 and R = 2 it is F3, provided r is
    // positive. D = 0 with R = 0, or D = 2, clears the relief.
    if (D != 0 || R < 1) {
      if (D != 1) return limpa();
      return escreve(F2(), 9, true);
    }
    if (r <= 0) return limpa();
    escreve(F3(), 9, true);
  };
  if (metodo == "METODO_M") {
    if (T == 1) {
      if (res == 0) return escreve(F1(), 9, false);
      return diferimento();
    }
    if (res != 0) return escreve(F2(), 9, true);
    return escreve(F1(), 9, false);
  }
  // Methods E, H, O and P reach this point; without the resolution flag they keep the relief
  // already stored.
  if (res != 1) return;
  if (T == 1) return diferimento();
  escreve(F2(), 9, true);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AjustaCamposDesoneracao(TDBEdit* aliquota, TDBEdit* valor,
                                                                TDBCheckBox* caixa, int regimeEspecial) {
  data::Query& item = detalhe_.Q_Item_Entrada;
  const double empresa = Numero(detalhe_.Lista().Q_Nota_Entrada, "CODIGO_EMPRESA");
  // A reason already on the item keeps the rate open in the first case below, even if the company
  // does not require the benefit.
  const bool comMotivo = !item.FieldByName("MOTIVO_DESONERACAO_ICMS").IsNull();
  // 1. to 4.
  const bool aliquotaLivre = detalhe_.solicita_boletim_ocorrencia == 1
                                 ? comMotivo || ExigeBeneficioFiscalICMS(empresa) == 1
                                 : regimeEspecial == 1;
  // The amount follows the tick of the box alone, while the box itself is enabled together with
  // the rate.
  const bool valorLivre = caixa->Checked();
  aliquota->Enabled = aliquotaLivre;
  aliquota->Color = aliquotaLivre ? clWindow : clMenu;
  valor->Enabled = valorLivre;
  valor->Color = valorLivre ? clWindow : clMenu;
  caixa->Enabled = aliquotaLivre;
  // 5. An item that can have no relief carries none (an empty value is stored as 0 already).
  if (detalhe_.solicita_boletim_ocorrencia == 0 && !comMotivo && regimeEspecial == 0 && EmEdicao(item))
    for (const char* campo : {"VALOR_DESONERACAO", "ALIQUOTA_DESONERACAO", "LIBERA_VALOR_DESONERACAO1"})
      if (Numero(item, campo) != 0) item.FieldByName(campo).SetAsFloat(0);
}

}  // namespace korva::purchasing
