// The issued-notes detail: the services the item editors call.
#include <cmath>

#include "frame/korva_lookups.h"
#include "notes/detalhe/f_notas_fiscais_detalhe.h"
#include "notes/detalhe/notas_fiscais_detalhe_queries.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva::notes {

namespace {

// The longest text of material codes the unit check reports.
constexpr int kMaxCodigosUnidade = 200;

}  // namespace

// Grants the right only when alterar_valor_nota is exactly 1 in the employee row of the current
// login. FormShow uses the answer to enable the note's total fields.
bool TF_NotasFiscaisDetalhe::Usuario_Autorizado_Alterar_Notas() {
  const Variant direito =
      BuscaValor("korva_rh.funcionario", "alterar_valor_nota", "username", "", Variant(Trim(UsuarioAtual())));
  // A null lookup result means no right, and it is tested before the value is converted to a
  // number.
  return !VarIsNull(direito) && direito.AsDouble() == 1;
}

double TF_NotasFiscaisDetalhe::ArredondaValores(int Casas, double value) {
  // std::nearbyint rounds an exact half to the even integer in the default rounding mode.
  return std::nearbyint(value * std::pow(10.0, Casas)) / 100;
}

// Hands the calculation to the stored procedure SP_CalculoIcms. The parameters taken by reference
// work both ways: their current values go in as inputs and are overwritten with the results, so
// the caller must fill them before the call.
void TF_NotasFiscaisDetalhe::CalculoIcms(double p_descontos, double p_valor_mercadoria, double p_total_produtos,
                                         double p_despesas_acessorias_nota, double p_valor_frete, double p_valor_ipi,
                                         double p_tipo_tributacao_icms, bool p_atualiza_base,
                                         bool p_atualiza_valor_imposto, double& p_aliquota_icms,
                                         double& p_reducao_icms, double& p_base_calculo_icms,
                                         double& p_valor_desconto, double& p_despesas_acessorias_item,
                                         double& p_valor_icms_nfe) {
  // Values are paired with parameter names, so their order here is free. The two flags travel as 1
  // or 0, and P_TRANSFERENCIA_ICMS comes from the form's own state instead of an argument.
  const std::pair<const char*, double> entradas[] = {
      {"P_DESCONTOS", p_descontos},
      {"P_VALOR_MERCADORIA", p_valor_mercadoria},
      {"P_TOTAL_PRODUTOS", p_total_produtos},
      {"P_DESPESAS_ACESSORIAS_NOTA", p_despesas_acessorias_nota},
      {"P_VALOR_FRETE", p_valor_frete},
      {"P_VALOR_IPI", p_valor_ipi},
      {"P_TIPO_TRIBUTACAO_ICMS", p_tipo_tributacao_icms},
      {"P_ATUALIZA_BASE", p_atualiza_base ? 1.0 : 0.0},
      {"P_ATUALIZA_VALOR_IMPOSTO", p_atualiza_valor_imposto ? 1.0 : 0.0},
      {"P_ALIQUOTA_ICMS", p_aliquota_icms},
      {"P_REDUCAO_ICMS", p_reducao_icms},
      {"P_BASE_CALCULO_ICMS", p_base_calculo_icms},
      {"P_VALOR_DESCONTO", p_valor_desconto},
      {"P_DESPESAS_ACESSORIAS_ITEM", p_despesas_acessorias_item},
      {"P_VALOR_ICMS_NFE", p_valor_icms_nfe},
      {"P_TRANSFERENCIA_ICMS", NFE_transferencia_icms},
  };
  // The procedure object is shared between calls, so each input is set again to keep a value of
  // the previous item out of this calculation.
  for (const auto& [nome, valor] : entradas) SP_CalculoIcms.ParamByName(nome).SetAsFloat(valor);
  SP_CalculoIcms.ExecProc();
  // Results are read back from the same parameters after execution. If the execution throws, the
  // caller's variables still hold their old values.
  p_aliquota_icms = SP_CalculoIcms.ParamByName("P_ALIQUOTA_ICMS").AsFloat();
  p_base_calculo_icms = SP_CalculoIcms.ParamByName("P_BASE_CALCULO_ICMS").AsFloat();
  p_valor_icms_nfe = SP_CalculoIcms.ParamByName("P_VALOR_ICMS_NFE").AsFloat();
  p_despesas_acessorias_item = SP_CalculoIcms.ParamByName("P_DESPESAS_ACESSORIAS_ITEM").AsFloat();
  p_reducao_icms = SP_CalculoIcms.ParamByName("P_REDUCAO_ICMS").AsFloat();
  p_valor_desconto = SP_CalculoIcms.ParamByName("P_VALOR_DESCONTO").AsFloat();
}

// Answers "O" or "N" from the tax situation's row. An empty code or one without a row gives "N".
std::string TF_NotasFiscaisDetalhe::obrigaNaturezaReceitaNTributada(const std::string& codigoSituacaoPisCofins) {
  if (codigoSituacaoPisCofins.empty()) return "N";
  // Only rows whose operacao is 'S' count, so a code registered solely under another operation is
  // treated as not found.
  const auto situacao = BuscaRegistro("korva_fis.situacao_tributaria_pis_cofins",
                                      "codigo_tipo_tributacao, tributado_aliquota_zero", "codigo_situacao_tributaria",
                                      "operacao = 'S'", Variant(codigoSituacaoPisCofins));
  if (!situacao) return "N";
  const std::string tipo = situacao->ParamByName("CODIGO_TIPO_TRIBUTACAO").AsString();
  const std::string aliquotaZero = situacao->ParamByName("TRIBUTADO_ALIQUOTA_ZERO").AsString();
  // Type 1 needs the zero-rate flag as well, while type 2 is enough alone: 1 with flag 1 gives
  // "O", 1 with flag 0 gives "N", and 2 with flag 0 gives "O".
  if ((tipo == "1" && aliquotaZero == "1") || tipo == "2") return "O";
  return "N";
}

// Counts the registered rows for the code and returns quietly when there is at least one.
// Otherwise the user sees the error first and Abort then ends the operation.
void TF_NotasFiscaisDetalhe::validaNCM(const std::string& ncm) {
  data::Query query;
  query.SQL.SetText(kSqlValidaNCM);
  query.ParamByName("NCM").SetAsString(ncm);
  query.Open();
  if (query.FieldByName("QUANTIDADE").AsInteger() > 0) return;
  MessageDlg("NCM desconhecido! Favor informar um NCM que já esteja no cadastro de Classificação Fiscal!", mtError,
             {mbOK});
  Abort();
}

// Collects the material codes returned for this return note and warns about them in a single
// message. It does not stop the caller: FormShow goes on to open the items afterwards.
void TF_NotasFiscaisDetalhe::validaUnidadeMedida(double ID_NOTA_DEVOLUCAO) {
  QValidarUNMedida.Close();
  QValidarUNMedida.ParamByName("ID_NOTA_DEVOLUCAO").SetAsFloat(ID_NOTA_DEVOLUCAO);
  QValidarUNMedida.Open();
  std::string codigos;
  for (QValidarUNMedida.First(); !QValidarUNMedida.Eof(); QValidarUNMedida.Next()) {
    // The separator goes in front of each code but the first, so codes 10 and 20 become "10;20".
    if (!codigos.empty()) codigos += ";";
    codigos += QValidarUNMedida.FieldByName("CODIGO_MATERIAL").AsString();
  }
  QValidarUNMedida.Close();
  if (codigos.empty()) return;
  // The cut is by length, not by code. With ten-character codes, 18 of them and their separators
  // take 197 characters, so the text ends with a separator and the first two characters of the
  // nineteenth.
  codigos = Copy(codigos, 1, kMaxCodigosUnidade);
  MessageDlg("Os item(s) " + codigos + " não serão listados, pois a unidade de medida no cadastro de material " +
                 "diverge da unidade de medida no cadastro de produto!",
             mtError, {mbOK});
}

}  // namespace korva::notes
