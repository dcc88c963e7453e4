// The manual-invoice item's ICMS group line: the PIS/COFINS base-deduction flags of the company
// and of the line, the line's fiscal benefit, and the single-phase fuel ICMS (ad-rem rates per
// unit of the product's taxable unit for the CSTs 02, 15, 53 and 61).
#include <initializer_list>
#include <string>

#include "frame/fiscal_helpers.h"
#include "frame/item_tax_formulas.h"
#include "invoicing/nota_avulsa/f_nota_avulsa.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe_item.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "sales/orders/pedido_consultas.h"

namespace korva::invoicing {

namespace {

using sales::AbreConsulta;

// The line of the item product's ICMS group for the note's destination region, found through
// any product of the same material.
constexpr const char* kSqlLinhaPorMaterial = R"(/*PRG# 4489*/
SELECT IG.*
  FROM korva_ven.ITEM_GRUPO_ICMS IG, korva_ven.PRODUTO P, korva_ven.PRODUTO PR, korva_mat.MATERIAL M
 WHERE PR.CODIGO_PRODUTO = :CODIGO_PRODUTO
   AND M.CODIGO_MATERIAL = PR.CODIGO_MATERIAL
   AND P.CODIGO_MATERIAL = M.CODIGO_MATERIAL
   AND IG.ID_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS
   AND IG.DESTINO = :DESTINO)";

// Starts from the item's own product, where the line query above goes through any product of the
// same material. Region and order category pick the group line, and only its 'ID' benefit rows
// count.
constexpr const char* kSqlBeneficioFiscal = R"(/*PRG# 4489*/
SELECT B.POSSUI_RESOLUCAO_SEFAZ_33, B.ALIQUOTA_BENEFICIO_FISCAL, B.REDUCAO_BENEFICIO_FISCAL, B.CODIGO_AJUSTE
  FROM korva_ven.ITEM_GRUPO_ICMS IG, korva_ven.PRODUTO P, korva_ven.GRUPO_ICMS_BENEFICIO_FISCAL B
 WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO
   AND IG.ID_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS
   AND IG.DESTINO = :DESTINO
   AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO
   AND B.SEQUENCIAL_ITEM_GRUPO_ICMS = IG.SEQUENCIAL_ITEM_GRUPO_ICMS
   AND B.BENEFICIO_FISCAL = 'ID')";

// A null column reads as 0 in both helpers, so their callers cannot tell "not filled in" from
// zero.
double Numero(const data::Field& campo) { return campo.IsNull() ? 0 : campo.AsFloat(); }
int Inteiro(const data::Field& campo) { return campo.IsNull() ? 0 : campo.AsInteger(); }

// Cuts a three-digit code down to its last two digits, so "102" and "02" both give "02". The
// length test matters: on a shorter text size() - 2 would wrap around and substr would throw.
std::string DoisUltimos(const std::string& cst) { return cst.size() >= 2 ? cst.substr(cst.size() - 2) : cst; }

}  // namespace

void TF_Nota_Avulsa_Detalhe_Item::CarregaDeducoesPisCofins() {
  // All nine flags are cleared first because either query may find nothing, and the members would
  // otherwise keep the values of the item handled before.
  v_empresa_deduz_icms_pis = v_empresa_deduz_fecp_base_pis = v_empresa_deduz_icms_cofins =
      v_empresa_deduz_fecp_base_cofins = 0;
  v_grupo_icms_possui_excecao_base_pis_cofins = v_grupo_icms_deduz_icms_base_pis = v_grupo_icms_deduz_icms_base_cofins =
      v_grupo_icms_deduz_fecp_base_pis = v_grupo_icms_deduz_fecp_base_cofins = 0;

  const auto empresa = AbreConsulta(
      "SELECT /*PRG# 4489*/ DEDUZ_ICMS_PIS, DEDUZ_ICMS_COFINS, DEDUZ_FECP_BASE_PIS, DEDUZ_FECP_BASE_COFINS "
      "FROM korva_fis.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA",
      {{"CODIGO_EMPRESA", nota().FieldByName("CODIGO_EMPRESA").Value()}});
  if (!empresa->IsEmpty()) {
    v_empresa_deduz_icms_pis = Inteiro(empresa->FieldByName("DEDUZ_ICMS_PIS"));
    v_empresa_deduz_fecp_base_pis = Inteiro(empresa->FieldByName("DEDUZ_FECP_BASE_PIS"));
    v_empresa_deduz_icms_cofins = Inteiro(empresa->FieldByName("DEDUZ_ICMS_COFINS"));
    v_empresa_deduz_fecp_base_cofins = Inteiro(empresa->FieldByName("DEDUZ_FECP_BASE_COFINS"));
  }

  // The shared SQL ends in an open WHERE clause, so each caller appends the condition it needs;
  // here that is the note's order category. Two products of the material that share a group return
  // the same line twice, and only the first row is read.
  const auto linha = AbreConsulta(std::string(kSqlLinhaPorMaterial) +
                                      "\n   AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO",
                                  {{"CODIGO_PRODUTO", CodigoProduto()},
                                   {"DESTINO", Variant(RegiaoUFCliente(nota().FieldByName("CODIGO_CLIENTE").AsFloat()))},
                                   {"SEQUENCIAL_CATEGORIA_PEDIDO", nota().FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value()}});
  // Without a group line the five group flags stay 0, while the company flags loaded above remain
  // in force.
  if (linha->IsEmpty()) return;
  v_grupo_icms_possui_excecao_base_pis_cofins = Inteiro(linha->FieldByName("POSSUI_EXCECAO_BASE_PIS_COFINS"));
  v_grupo_icms_deduz_icms_base_pis = Inteiro(linha->FieldByName("DEDUZ_ICMS_BASE_PIS"));
  v_grupo_icms_deduz_icms_base_cofins = Inteiro(linha->FieldByName("DEDUZ_ICMS_BASE_COFINS"));
  v_grupo_icms_deduz_fecp_base_pis = Inteiro(linha->FieldByName("DEDUZ_FECP_BASE_PIS"));
  v_grupo_icms_deduz_fecp_base_cofins = Inteiro(linha->FieldByName("DEDUZ_FECP_BASE_COFINS"));
}

void TF_Nota_Avulsa_Detalhe_Item::CarregaBeneficioFiscalICMS() {
  const auto beneficio = AbreConsulta(
      kSqlBeneficioFiscal,
      {{"CODIGO_PRODUTO", CodigoProduto()},
       {"DESTINO", Variant(RegiaoUFCliente(nota().FieldByName("CODIGO_CLIENTE").AsFloat()))},
       {"SEQUENCIAL_CATEGORIA_PEDIDO", nota().FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value()}});
  // With no benefit row the four members are left as they stand; nothing is reset here.
  if (beneficio->IsEmpty()) return;
  V_PossuiResolucaoSefaz_33 = Inteiro(beneficio->FieldByName("POSSUI_RESOLUCAO_SEFAZ_33"));
  V_AliquotaBeneficioFiscal = Numero(beneficio->FieldByName("ALIQUOTA_BENEFICIO_FISCAL"));
  V_ReducaoBeneficioFiscal = Numero(beneficio->FieldByName("REDUCAO_BENEFICIO_FISCAL"));
  // The adjustment code is kept only when the resolution flag is set; otherwise the member is
  // emptied, even if the row carries a code.
  V_CodigoAjusteIcmsDesonerado =
      V_PossuiResolucaoSefaz_33 != 0 ? beneficio->FieldByName("CODIGO_AJUSTE").AsString() : std::string();
}

bool TF_Nota_Avulsa_Detalhe_Item::EmpresaPossuiBeneficioICMS(const std::string& cst, double empresa) {
  // The qualified name reaches the free function. Unqualified, the call would find this member
  // again and recurse without end.
  return korva::EmpresaPossuiBeneficioICMS(cst, empresa);
}

// Loads the single-phase rates for the item's current CST into the members, then writes the
// columns that CST uses and resets others. CalculaICMSMonofasico reads its rates from the item
// row, so the rates written here are what it works with.
void TF_Nota_Avulsa_Detalhe_Item::CarregaTributacaoMonofasica() {
  V_AliquotaAdRemICMS = V_AliquotaReducaoAdRemICMS = V_AliquotaICMSDiferido = V_AliquotaDestino =
      V_AliquotaAdRemICMSRetidoAnteriormente = V_IndiceMistura = 0;
  // 9 stands in wherever no reason applies: when the line has none, and below for CSTs other than
  // 15.
  V_MotivoReducaoAdRem = 9;
  std::string codigoAnp;

  const std::string cst = texto("CODIGO_SITUACAO_TRIBUTARIA");
  // Here the line is picked by the CST and not by the order category. The shared query becomes
  // subselect L so that PR can be joined outside it: the mixture index and ANP code must come from
  // the item's own product, while inside L the group may have been reached through another product
  // of the material.
  const auto linha = AbreConsulta(
      "SELECT L.*, PR.INDICE_MISTURA, PR.CODIGO_PRODUTO_ANP FROM (" + std::string(kSqlLinhaPorMaterial) +
          "\n   AND IG.CODIGO_SITUACAO_TRIBUTARIA = :CODIGO_SITUACAO_TRIBUTARIA) L, korva_ven.PRODUTO PR "
          "WHERE PR.CODIGO_PRODUTO = :CODIGO_PRODUTO",
      {{"CODIGO_PRODUTO", CodigoProduto()},
       {"DESTINO", Variant(RegiaoUFCliente(nota().FieldByName("CODIGO_CLIENTE").AsFloat()))},
       {"CODIGO_SITUACAO_TRIBUTARIA", Variant(cst)}});
  if (!linha->IsEmpty()) {
    V_AliquotaAdRemICMSRetencao = Numero(linha->FieldByName("ADREMICMSRETEN"));
    V_AliquotaAdRemICMSRetidoAnteriormente = Numero(linha->FieldByName("ADREMICMSRET"));
    V_AliquotaReducaoAdRemICMS = Numero(linha->FieldByName("REDUCAO"));
    V_MotivoReducaoAdRem = linha->FieldByName("MOTREDADREM").IsNull() ? 9 : linha->FieldByName("MOTREDADREM").AsInteger();
    V_AliquotaICMSDiferido = Numero(linha->FieldByName("ICMS_DIFERIDO"));
    V_AliquotaAdRemICMS = Numero(linha->FieldByName("ALIQUOTA"));
    V_AliquotaDestino = Numero(linha->FieldByName("ALIQUOTA_DESTINO"));
    V_IndiceMistura = Numero(linha->FieldByName("INDICE_MISTURA"));
    codigoAnp = linha->FieldByName("CODIGO_PRODUTO_ANP").AsString();
  }

  // Runs before the early return below, so the panel and captions are also brought up to date when
  // the CST is not a single-phase one.
  ExibeTributacaoMonofasica(ProdutoMonofasico());

  // MOTREDADREM is kept out of the list because its resting value is 9, not 0. ICMS,
  // REDUCAO_BASE_ICMS and ICMS_DIFERIDO are left out too, since branches below write them and then
  // zero the whole list.
  const std::initializer_list<const char*> todos = {"QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN",
                                                    "QBCMONORET",   "ADREMICMSRET",   "VICMSMONORET",
                                                    "VICMSMONOOP",  "VICMSMONODIF",   "PERCENTUAL_INDICE_MISTURA",
                                                    "PERCENTUAL_DESTINO"};
  const auto zera = [this](std::initializer_list<const char*> campos) {
    for (const char* campo : campos) grava(campo, 0);
  };
  // Leaving a single-phase CST wipes the values it left in the row; the ICMS rate itself is not
  // touched here.
  if (!TributacaoMonofasica(cst)) {
    zera(todos);
    grava("MOTREDADREM", 9);
    return;
  }
  const std::string cst2 = DoisUltimos(cst);
  if (cst2 == "02") {
    grava("ICMS", V_AliquotaAdRemICMS);
    zera(todos);
    grava("MOTREDADREM", 9);
  } else if (cst2 == "15") {
    // The reduction is a percentage of the rate: 1.50 with a reduction of 10 gives 1.50 - 0.15 =
    // 1.35. The retention rate on the next line starts from the full 1.50, not from the reduced
    // rate.
    grava("ICMS", V_AliquotaAdRemICMS - V_AliquotaAdRemICMS * V_AliquotaReducaoAdRemICMS / 100);
    grava("ADREMICMSRETEN", FatorPercentualDestino(V_AliquotaDestino) * V_AliquotaAdRemICMS);
    grava("REDUCAO_BASE_ICMS", V_AliquotaReducaoAdRemICMS);
    grava("MOTREDADREM", V_MotivoReducaoAdRem);
    grava("PERCENTUAL_INDICE_MISTURA", V_IndiceMistura);
    grava("PERCENTUAL_DESTINO", V_AliquotaDestino);
    escreve("CODIGO_PRODUTO_ANP", codigoAnp.empty() ? Variant::Null() : Variant(codigoAnp));
    // QBCMONORETEN and VICMSMONORETEN are not in this list, so the retention quantity and value
    // already in the row survive.
    zera({"QBCMONORET", "ADREMICMSRET", "VICMSMONORET", "VICMSMONOOP", "VICMSMONODIF"});
  } else if (cst2 == "53") {
    grava("ICMS", V_AliquotaAdRemICMS);
    grava("REDUCAO_BASE_ICMS", V_AliquotaReducaoAdRemICMS);
    grava("ICMS_DIFERIDO", V_AliquotaICMSDiferido);
    // Zeroing the whole list after the writes is harmless, because none of the three columns
    // written above is in it.
    zera(todos);
    grava("MOTREDADREM", 9);
  } else if (cst2 == "61") {
    // The rate goes to the column for ICMS retained earlier, so the item's own rate is zero.
    grava("ICMS", 0);
    grava("ADREMICMSRET", V_AliquotaAdRemICMSRetidoAnteriormente);
    // The quantity and value retained earlier are left to the value computation.
    zera({"QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN", "VICMSMONOOP", "VICMSMONODIF",
          "PERCENTUAL_INDICE_MISTURA", "PERCENTUAL_DESTINO"});
    grava("MOTREDADREM", 9);
  }
}

// The panel follows the argument, but the captions follow the CST of the line, so the two can
// differ: a visible panel may go with the ordinary "Alíquota" and "%" captions. The fields are
// enabled by the two-digit CST only while the panel is visible.
void TF_Nota_Avulsa_Detalhe_Item::ExibeTributacaoMonofasica(bool visivel) {
  DBText14->Width = 238;
  Pn_TributacaoMonofasica->Visible = visivel;
  const bool monofasico = CSTMonofasicoDaLinha();
  Label11->Caption = monofasico ? "Valor ad rem" : "Alíquota";
  Label12->Caption = monofasico ? "" : "%";
  Label90->Caption = monofasico ? "Base ICMS Monofásico" : "Base Cálculo";
  Label84->Caption = monofasico ? "Valor ICMS" : "Valor Imposto";
  if (visivel) HabilitaCamposMonofasicos(DoisUltimos(texto("CODIGO_SITUACAO_TRIBUTARIA")));
}

// Ad-rem rates are an amount per taxable unit, so the item's quantity is first expressed in the
// product's taxable unit instead of the unit it is sold in.
double TF_Nota_Avulsa_Detalhe_Item::QuantidadeTributavelMonofasica() {
  return QuantidadeTributavel(UnidadeTributavelProduto(valor("SEQUENCIAL_PRODUTO")), texto("CODIGO_UNIDADE_MEDIDA"),
                              valor("QUANTIDADE"), true);
}

void TF_Nota_Avulsa_Detalhe_Item::CalculaICMSMonofasico() {
  const std::string cst = texto("CODIGO_SITUACAO_TRIBUTARIA");
  // The product is needed to find the taxable unit, so without one nothing is computed and the row
  // stays as it is.
  if (!TributacaoMonofasica(cst) || item().FieldByName("SEQUENCIAL_PRODUTO").IsNull()) return;
  ExibeTributacaoMonofasica(ProdutoMonofasico());
  EntradaICMSMonofasico entrada;
  entrada.sufixo = DoisUltimos(cst);
  entrada.quantidade = QuantidadeTributavelMonofasica();
  // The rates are taken from the item row and not from the V_ members, so a rate typed by the user
  // counts just like a loaded one.
  entrada.aliquota = valor("ICMS");
  entrada.indiceMistura = valor("PERCENTUAL_INDICE_MISTURA");
  entrada.diferido = valor("ICMS_DIFERIDO");
  entrada.adRemReten = valor("ADREMICMSRETEN");
  entrada.adRemRet = valor("ADREMICMSRET");
  entrada.percentualDestino = valor("PERCENTUAL_DESTINO");
  entrada.codigoProdutoAnp = texto("CODIGO_PRODUTO_ANP");
  // The calculation returns pairs of column and value, and just those columns are written; a
  // column it does not return keeps its content.
  for (const auto& [coluna, calculado] : CalculaValoresICMSMonofasico(entrada)) grava(coluna.c_str(), calculado);
}

void TF_Nota_Avulsa_Detalhe_Item::ligarGrupoIcms() {
  // A typed ad-rem rate recomputes its value and becomes the rate of the next computations.
  BEdt_adRemICMSReten->OnEnter = [this](TObject*) {
    // Remembers the rate on entry so that the exit can tell whether it was changed; zero and
    // negative rates are both remembered as 0.
    old_adRemICMSReten = valor("ADREMICMSRETEN") > 0 ? valor("ADREMICMSRETEN") : 0;
  };
  BEdt_adRemICMSReten->OnExit = [this](TObject*) {
    const double taxa = valor("ADREMICMSRETEN");
    // Passing through the field without a change must not overwrite the value already in the row.
    if (taxa == old_adRemICMSReten) return;
    // Rate times retention quantity, to two decimals: 1.2345 on 10 units is 12.345 before
    // rounding.
    grava("VICMSMONORETEN", RedondaValores(2, taxa * valor("QBCMONORETEN")));
    // Only a positive rate replaces the member. Zero still recomputes the value in the row, but
    // the member keeps the last positive rate.
    if (taxa > 0) {
      old_adRemICMSReten = taxa;
      V_AliquotaAdRemICMSRetencao = taxa;
    } else {
      old_adRemICMSReten = 0;
    }
  };
  Edt_adRemICMSRet->OnEnter = [this](TObject*) {
    old_adRemICMSRet = valor("ADREMICMSRET") > 0 ? valor("ADREMICMSRET") : 0;
  };
  // Same scheme for the ICMS retained earlier, with its own remembered rate, quantity and value.
  // The typed rate lasts in the member until CarregaTributacaoMonofasica resets it and loads the
  // line again.
  Edt_adRemICMSRet->OnExit = [this](TObject*) {
    const double taxa = valor("ADREMICMSRET");
    if (taxa == old_adRemICMSRet) return;
    grava("VICMSMONORET", RedondaValores(2, taxa * valor("QBCMONORET")));
    if (taxa > 0) {
      old_adRemICMSRet = taxa;
      V_AliquotaAdRemICMSRetidoAnteriormente = taxa;
    } else {
      old_adRemICMSRet = 0;
    }
  };
}

}  // namespace korva::invoicing
