// The manual-invoice item's values: total from quantity or weight and price, unit price from a
// typed total, the taxes the total carries, the relief value and the form's rounding helpers.
// Every figure is written into the header's item row by field name; nothing is posted here.
#include <algorithm>
#include <cctype>
#include <string>

#include "frame/korva_lookups.h"
#include "frame/utils/number_utils.h"
#include "invoicing/nota_avulsa/f_nota_avulsa.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe_item.h"
#include "invoicing/nota_avulsa/nota_avulsa_valores.h"

namespace korva::invoicing {

namespace {

constexpr const char* kSqlArredonda = R"(/*PRG# 4489*/
SELECT ROUND(:VALOR,:CASAS) VALOR_ARREDONDADO FROM DUAL)";

constexpr const char* kSqlClienteDesoneracao = R"(/*PRG# 4489*/
SELECT SUFRAMA, DATA_VALIDADE_SUFRAMA, ORGAO_PUBLICO
  FROM korva_fin.CLIENTE
 WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE)";

std::string Maiusculas(std::string texto) {
  std::transform(texto.begin(), texto.end(), texto.begin(), [](unsigned char c) { return std::toupper(c); });
  return texto;
}

}  // namespace

double TF_Nota_Avulsa_Detalhe_Item::Truncar(double Valor) const { return invoicing::Truncar(Valor); }

double TF_Nota_Avulsa_Detalhe_Item::RedondaValores(int Casas, double Vr) const { return Arredondar(Casas, Vr); }

double TF_Nota_Avulsa_Detalhe_Item::ArredondaMoedaNota(double valor) {
  int casas = 2;
  if (Q_ConfigKorva.Active() && !Q_ConfigKorva.IsEmpty()) {
    const data::Field& pais = Q_ConfigKorva.FieldByName("CODIGO_PAIS_EMPRESA");
    const data::Field& moeda = Q_ConfigKorva.FieldByName("MOEDA_NACIONAL");
    const data::Field& indice = lista_.Q_Nota_Saida.FieldByName("CODIGO_INDICE");
    if (!pais.IsNull() && pais.AsInteger() == 5860 && !moeda.IsNull() && !indice.IsNull() &&
        moeda.AsFloat() == indice.AsFloat())
      casas = 0;
  }
  data::Query arredonda("Data_Base");
  arredonda.Name = "Q_ArredondaMoedaNota";
  arredonda.SQL.SetText(kSqlArredonda);
  arredonda.ParamByName("VALOR").SetValue(Variant(valor));
  arredonda.ParamByName("CASAS").SetValue(Variant(casas));
  arredonda.Open();
  return arredonda.FieldByName("VALOR_ARREDONDADO").AsFloat();
}

void TF_Nota_Avulsa_Detalhe_Item::Valor_Total() {
  data::Query& nota = lista_.Q_Nota_Saida;
  valorTotalProdutosNota = nota.FieldByName("TOTAL_PRODUTOS").AsFloat();

  // Gross: weight-priced items round half up; agricultural companies always price by quantity.
  const double quantidade = valor("QUANTIDADE"), peso = valor("PESO"), unitario = valor("VALOR_UNITARIO");
  if (RamoAtividadeEmpresa(nota.FieldByName("CODIGO_EMPRESA").AsFloat()) == "AGRI")
    grava("VALOR_TOTAL", quantidade * unitario);
  else if (Maiusculas(item().FieldByName("CODIGO_UNIDADE_MEDIDA").AsString()) == "KG")
    grava("VALOR_TOTAL", Truncar(peso * unitario));
  else
    grava("VALOR_TOTAL", quantidade * unitario);
  const double G = valor("VALOR_TOTAL");

  // Discount: the edit the user left last decides which of the two is derived. A discount value
  // on a gross of 0 derives no percentage.
  double P = 0, D = 0;
  if (campoDesconto == "VALOR") {
    D = valor("DESCONTO_VALOR");
    P = D > 0 && G != 0 ? D * 100 / G : 0;
  } else if (campoDesconto == "PERC") {
    P = valor("DESCONTO_PERCENTUAL");
    D = P > 0 ? P * G / 100 : 0;
  }
  grava("DESCONTO_PERCENTUAL", P);
  grava("DESCONTO_VALOR", D);

  // Share of the note's accessory expenses. The products total is taken net of this item's
  // discount; when that leaves nothing, as for a note's first item, the gross stands in for it.
  // A discount above the products total (a discounted first item, whose gross the total does not
  // hold yet) would leave a negative total and so a negative share of the expenses: the item is
  // then the note's only goods, and its net stands in for the total, so that it takes the whole
  // expenses as an undiscounted first item does.
  const double L = G - D;
  valorTotalProdutosNota = valorTotalProdutosNota + L - G;
  if (valorTotalProdutosNota == 0)
    valorTotalProdutosNota = G;
  else if (valorTotalProdutosNota < 0)
    valorTotalProdutosNota = L;
  const double S = L != 0 && valorTotalProdutosNota != 0 ? L * 100 / valorTotalProdutosNota : 0;
  const double E = nota.FieldByName("DESPESAS_ACESSORIAS").AsFloat() * S / 100;

  const double I = valor("IPI") != 0 ? valor("IPI") / 100 * (G + E - D) : 0;
  const double J = V_SomaIpiBaseCalculoIcms == 1 ? I : 0;

  const data::Field& notaPdv = nota.FieldByName("NOTA_PDV");
  const bool cupom = !notaPdv.IsNull() && notaPdv.AsString() != "0";
  grava("VALOR_TOTAL", cupom ? G : L);

  const bool baseIcmsManual = valor("BASE_ICMS_MANUAL") != 0;
  if (v_nota_complementar == 0) {
    grava("BASE_CALCULO_IPI", G + E - D);
    grava("IPI_VALOR", I);
    v_base_cheia = L + E + J;
    if (!baseIcmsManual)
      grava("BASE_CALCULO_ICMS", L + E + J - RedondaValores(2, valor("REDUCAO_BASE_ICMS") * (L + E + J) / 100));
    grava("VALOR_ICMS_NFE", valor("BASE_CALCULO_ICMS") * valor("ICMS") / 100);
    if (valor("BASE_PIS_MANUAL") == 0) grava("BASE_CALCULO_PIS", L);
    grava("VALOR_PIS_NFE", valor("BASE_CALCULO_PIS") * valor("ALIQUOTA_PERCENTUAL_PIS") / 100);
    if (valor("BASE_COFINS_MANUAL") == 0) grava("BASE_CALCULO_COFINS", L);
    grava("VALOR_COFINS_NFE", valor("BASE_CALCULO_COFINS") * valor("ALIQUOTA_PERCENTUAL_COFINS") / 100);

    const bool alterado = new_quantidade != old_quantidade || new_peso != old_peso || new_unitario != old_unitario;
    if ((valor("BASE_CALCULO_ICMS_UF_DESTINO") > 0 || valor("ALIQ_ICMS_INTERNA_UF_DESTINO") > 0) && alterado)
      BaseDIFAL();
    if (valor("ICMS_DIFERIDO") > 0)
      grava("VALOR_ICMS_NFE", valor("VALOR_ICMS_NFE") * (1 - valor("ICMS_DIFERIDO") / 100));
  }

  // ICMS rounded by the note's currency.
  const double R = RedondaValores(2, valor("REDUCAO_BASE_ICMS") * (L + E + J) / 100);
  if (valor("ICMS") != 0) {
    if (v_nota_complementar == 0 || G > 0) {
      double V = 0;
      // The IVA page shows (without a tab) only on the IVA layout.
      if (pcImpostosComplemento->ActivePage() == tsIVA) {
        const double reducaoIVA = RedondaValores(2, valor("REDUCAO_BASE_ICMS") * (L + E + I) / 100);
        V = ArredondaMoedaNota(valor("ICMS") * (L + E + I - reducaoIVA) / 100);
      }
      if (baseIcmsManual) {
        grava("VALOR_ICMS_NFE", ArredondaMoedaNota(valor("BASE_CALCULO_ICMS") * valor("ICMS")) / 100);
      } else {
        grava("BASE_CALCULO_ICMS", ArredondaMoedaNota(L + E + J - R - V));
        grava("VALOR_ICMS_NFE", ArredondaMoedaNota(valor("ICMS") * (L + E + J - R) / 100));
      }
      if (valor("ICMS_DIFERIDO") > 0)
        grava("VALOR_ICMS_NFE", valor("VALOR_ICMS_NFE") * (1 - valor("ICMS_DIFERIDO") / 100));
      v_base_cheia = L + E + J;
    }
  } else {
    grava("VALOR_ICMS_NFE", 0);
    if (!baseIcmsManual) grava("BASE_CALCULO_ICMS", ArredondaMoedaNota(L + E + J - R));
    v_base_cheia = L + E + J;
  }

  // ICMS and the poverty fund taken off the PIS and COFINS bases, by the ICMS group line's rule
  // when it has an exception, else by the company's.
  const bool doGrupo = v_grupo_icms_possui_excecao_base_pis_cofins == 1;
  const int icmsPis = doGrupo ? v_grupo_icms_deduz_icms_base_pis : v_empresa_deduz_icms_pis;
  const int fecpPis = doGrupo ? v_grupo_icms_deduz_fecp_base_pis : v_empresa_deduz_fecp_base_pis;
  const int icmsCofins = doGrupo ? v_grupo_icms_deduz_icms_base_cofins : v_empresa_deduz_icms_cofins;
  const int fecpCofins = doGrupo ? v_grupo_icms_deduz_fecp_base_cofins : v_empresa_deduz_fecp_base_cofins;
  const double icms = valor("VALOR_ICMS_NFE"), fecp = valor("VALOR_COMBATE_POBREZA");
  const double dPIS = (icmsPis == 1 ? icms : 0) + (fecpPis == 1 ? fecp : 0);
  const double dCOFINS = (icmsCofins == 1 ? icms : 0) + (fecpCofins == 1 ? fecp : 0);
  if (dPIS > 0) {
    if (valor("BASE_PIS_MANUAL") == 0) grava("BASE_CALCULO_PIS", valor("BASE_CALCULO_PIS") - dPIS);
    grava("VALOR_PIS_NFE", valor("BASE_CALCULO_PIS") * valor("ALIQUOTA_PERCENTUAL_PIS") / 100);
  }
  if (dCOFINS > 0) {
    if (valor("BASE_COFINS_MANUAL") == 0) grava("BASE_CALCULO_COFINS", valor("BASE_CALCULO_COFINS") - dCOFINS);
    grava("VALOR_COFINS_NFE", valor("BASE_CALCULO_COFINS") * valor("ALIQUOTA_PERCENTUAL_COFINS") / 100);
  }

  grava("DESPESAS_ACESSORIAS", E);
  MonofasicoAposValores();
}

void TF_Nota_Avulsa_Detalhe_Item::MonofasicoAposValores() {
  V_CSTTributacaoMonofasica = CSTMonofasicoDaLinha();
  if (texto("TIPO") != "P" || !V_CSTTributacaoMonofasica || item().FieldByName("SEQUENCIAL_PRODUTO").IsNull() ||
      !Pn_TributacaoMonofasica->Visible)
    return;
  CarregaTributacaoMonofasica();
  CalculaICMSMonofasico();
}

void TF_Nota_Avulsa_Detalhe_Item::BaseDIFAL() {
  grava("BASE_CALCULO_ICMS_UF_DESTINO", v_base_cheia);
  const bool contribuinteConsumidorFinal = Q_Entidade.Active() && !Q_Entidade.IsEmpty() &&
                                           Q_Entidade.FieldByName("INDICADOR").AsInteger() == 1 &&
                                           Q_Entidade.FieldByName("CONSUMIDOR_FINAL").AsInteger() == 1;
  if (!contribuinteConsumidorFinal) return;
  // A contributor final consumer: the base carries the destination's own tax ("por dentro").
  for (const char* campo : {"PERCENTUAL_COMBATE_POBREZA", "ALIQ_ICMS_INTERNA_UF_DESTINO"})
    if (item().FieldByName(campo).IsNull()) grava(campo, 0);
  const double interna = valor("ALIQ_ICMS_INTERNA_UF_DESTINO");
  double aliquota = interna + valor("PERCENTUAL_COMBATE_POBREZA");
  if (aliquota >= 100 && interna < 100) aliquota = interna;
  // An internal rate of 100 or more leaves no divisor: the base stays the full base.
  if (aliquota >= 100) return;
  grava("BASE_CALCULO_ICMS_UF_DESTINO",
        (valor("BASE_CALCULO_ICMS_UF_DESTINO") - valor("VALOR_ICMS_NFE")) / (1 - aliquota / 100));
}

void TF_Nota_Avulsa_Detalhe_Item::Valor_Unitario() {
  if (cabecalho_.NFE_transferencia_icms == 1) return;
  data::Query& nota = lista_.Q_Nota_Saida;
  const double T = valor("VALOR_TOTAL");

  double P = 0, D = 0;
  if (campoDesconto == "VALOR") {
    D = valor("DESCONTO_VALOR");
    P = D > 0 && T != 0 ? D * 100 / T : 0;
  } else if (campoDesconto == "PERC") {
    P = valor("DESCONTO_PERCENTUAL");
    D = P > 0 ? P * T / 100 : 0;
  }
  grava("DESCONTO_PERCENTUAL", P);
  grava("DESCONTO_VALOR", D);

  if (valorTotalProdutosNota == 0) valorTotalProdutosNota = T;
  const double S = T != 0 && valorTotalProdutosNota != 0 ? T * 100 / valorTotalProdutosNota : 0;
  const double E = nota.FieldByName("DESPESAS_ACESSORIAS").AsFloat() * S / 100;

  // The unit price follows the total; a zero divisor leaves it as it was.
  const double X = T + D - E;
  const double quantidade = valor("QUANTIDADE"), peso = valor("PESO");
  const bool agricola = RamoAtividadeEmpresa(nota.FieldByName("CODIGO_EMPRESA").AsFloat()) == "AGRI";
  if (agricola && quantidade != 0)
    grava("VALOR_UNITARIO", X / quantidade);
  else if (Maiusculas(item().FieldByName("CODIGO_UNIDADE_MEDIDA").AsString()) == "KG" && peso != 0)
    grava("VALOR_UNITARIO", Truncar(X / peso));
  else if (quantidade != 0)
    grava("VALOR_UNITARIO", X / quantidade);

  if (valor("IPI") != 0) grava("IPI_VALOR", X * valor("IPI") / 100);
  grava("DESPESAS_ACESSORIAS", E);
  CalculaISSItem();

  const bool alterado = new_quantidade != old_quantidade || new_peso != old_peso || new_unitario != old_unitario;
  if (valor("BASE_CALCULO_ICMS_UF_DESTINO") > 0 && alterado) {
    grava("BASE_CALCULO_ICMS_UF_DESTINO", v_base_cheia);
    if (valor("ALIQ_ICMS_INTERNA_UF_DESTINO") > 0 && valor("VALOR_ICMS_INTER_UF_DESTINO") > 0) CalculaDIFAL();
  }
  MonofasicoAposValores();
}

void TF_Nota_Avulsa_Detalhe_Item::CalculaValorDesoneracao() {
  data::Query& nota = lista_.Q_Nota_Saida;
  data::Query cliente("Data_Base");
  cliente.Name = "Q_ClienteDesoneracao";
  cliente.SQL.SetText(kSqlClienteDesoneracao);
  cliente.ParamByName("CODIGO_CLIENTE").SetValue(nota.FieldByName("CODIGO_CLIENTE").Value());
  cliente.Open();

  bool suframa = false, orgaoPublico = false;
  if (!cliente.IsEmpty()) {
    const data::Field& validade = cliente.FieldByName("DATA_VALIDADE_SUFRAMA");
    suframa = !cliente.FieldByName("SUFRAMA").AsString().empty() && !validade.IsNull() &&
              nota.FieldByName("DATA_SAIDA").AsDateTime() <= validade.AsDateTime() && v_operacao != "B";
    orgaoPublico = !cliente.FieldByName("ORGAO_PUBLICO").IsNull() && cliente.FieldByName("ORGAO_PUBLICO").AsInteger() == 1;
  }
  // Relief under a fiscal benefit is computed from the ICMS group line.
  if (!suframa && !orgaoPublico && V_PossuiResolucaoSefaz_33 != 0) return CalculaDesoneracaoBeneficio();

  if (DBEditvldeson->Visible && DBEditvldeson->Enabled && valor("VALOR_TOTAL") > 0)
    grava("VALOR_DESONERACAO", RedondaValores(2, valor("ALIQUOTA_DESONERACAO") * valor("VALOR_TOTAL") / 100));
  else if (edtAliquotaDesoneracao->Visible && edtValorDesoneracao->Enabled)
    grava("VALOR_DESONERACAO", RedondaValores(2, valor("ALIQUOTA_DESONERACAO") * valor("BASE_CALCULO_ICMS") / 100));
}

}  // namespace korva::invoicing
