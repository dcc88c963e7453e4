// The inbound item's tax figures kept consistent with its tax situations: the ICMS base, rate and
// value with the item's shares of the invoice's discount and expenses, the ICMS-ST groups, the
// IPI, PIS/COFINS and ISS bases and values, the relief value and the cost-credit boxes.
#include "frame/fiscal_helpers.h"
#include "frame/inbound_item_taxes.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_item_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"
#include "purchasing/inbound/validacoes_imposto_entrada.h"

namespace korva::purchasing {

namespace {

// The NVLs turn blank settings into 0, the same value verifica_situacao uses when the situation
// has no row, so both cases behave alike.
constexpr const char* kSqlSituacaoIcms = R"(SELECT NVL(CODIGO_TIPO_TRIBUTACAO, 0) TIPO, NVL(SUBSTITUICAO_TRIBUTARIA, 0) ST,
       NVL(CODIGO_TIPO_REDUCAO, 0) REDUCAO, NVL(DIFERIMENTO, 0) DIFERIMENTO
  FROM korva_fis.SITUACAO_TRIBUTARIA
 WHERE CODIGO_SITUACAO_TRIBUTARIA = :CST)";

// The company's general rule for which amounts leave the PIS and COFINS bases; it applies when the
// item has no exception of its own.
constexpr const char* kSqlDeducaoEmpresa = R"(SELECT NVL(DEDUZ_ICMS_PIS, 0) ICMS_PIS, NVL(DEDUZ_ICMS_COFINS, 0) ICMS_COFINS,
       NVL(DEDUZ_FECP_BASE_PIS, 0) FECP_PIS, NVL(DEDUZ_FECP_BASE_COFINS, 0) FECP_COFINS
  FROM korva_fis.EMPRESA
 WHERE CODIGO_EMPRESA = :EMPRESA)";

bool Editando(const data::DataSet& item) {
  return item.State() == data::dsEdit || item.State() == data::dsInsert;
}

// Outside edit or insert the write is silently skipped. That lets verifica_situacao run on a
// viewed item just to set its controls, but whatever it reads back afterwards is then the stored
// figure, not the calculated one.
void Escreve(data::DataSet& item, const char* campo, const Variant& valor) {
  if (Editando(item)) item.FieldByName(campo).SetValue(valor);
}

// The colour changes with the state so that a closed edit looks closed.
void Habilita(TDBEdit* edit, bool habilitado) {
  edit->Enabled = habilitado;
  edit->Color = habilitado ? clWindow : clMenu;
}

// The code may come with or without its leading zero.
bool Cst090(const std::string& cst) { return cst == "090" || cst == "90"; }

}  // namespace

// Tells whether the calculated ICMS base may replace the one on the item. It says no for invoices
// of an import or complement category, and yes when the invoice has no category row.
bool TF_Nota_Entrada_Detalhe_Item_Novo::BuscaBaseICMS() {
  const auto categoria = ConsultaSQL(R"(SELECT NVL(C.IMPORTACAO, 0) IMPORTACAO, NVL(C.NOTA_COMPLEMENTO, 0) NOTA_COMPLEMENTO
  FROM korva_mat.NOTA_ENTRADA N, korva_mat.CATEGORIA_NOTA_ENTRADA C
 WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA
   AND N.SEQUENCIAL_NOTA_ENTRADA = :NOTA)",
                                     {{"NOTA", detalhe_.Q_Item_Entrada.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()}});
  return categoria->IsEmpty() || (categoria->FieldByName("IMPORTACAO").AsInteger() != 1 &&
                                  categoria->FieldByName("NOTA_COMPLEMENTO").AsInteger() != 1);
}

// Recalculates only on an invoice whose situation allows it, on an item being edited, and once
// material, fiscal classification, nature of operation and tax situation are all filled. The first
// blank among them ends the method without a message.
void TF_Nota_Entrada_Detalhe_Item_Novo::RecalculaDifalItem() {
  const std::string situacao = detalhe_.Lista().Q_Nota_Entrada.FieldByName("SITUACAO").AsString().substr(0, 1);
  data::Query& item = detalhe_.Q_Item_Entrada;
  if (situacao == "C" || situacao == "F" || situacao == "O" || situacao == "R" || !Editando(item)) return;
  for (const char* campo :
       {"CODIGO_MATERIAL", "ID_CLASSIFICACAO_FISCAL", "CODIGO_NATUREZA_OPERACAO", "CODIGO_SITUACAO_TRIBUTARIA"})
    if (Trim(item.FieldByName(campo).AsString()).empty()) return;
  CalculaDifAliquotaItem();
}

// Returns the supplier's injunction setting, with 0 for a blank setting and for an unknown
// supplier; callers act on 1 only.
int TF_Nota_Entrada_Detalhe_Item_Novo::LiminarExcluiICMSBasePis(double codigoFornecedor) {
  const Variant liminar =
      ValorSQL("SELECT NVL(LIMINAR_EXCLUIR_ICMS_BASE_PIS, 0) FROM korva_mat.FORNECEDOR WHERE CODIGO_FORNECEDOR = :1",
               {{"1", Variant(codigoFornecedor)}});
  return liminar.IsNullOrEmpty() ? 0 : liminar.AsInteger();
}

// For a supplier with the injunction, builds the PIS and COFINS bases again from the item's
// amounts and takes off the highlighted ICMS, the poverty fund, both or neither, separately for
// each tax. It replaces the bases already on the item, so it has to run after they are set and
// before the tax values are calculated.
void TF_Nota_Entrada_Detalhe_Item_Novo::DeduzICMSBasePisCofins(double frete, double descontoRateado,
                                                               double despesasRateadas, double mercadoria) {
  data::Query& nota = detalhe_.Lista().Q_Nota_Entrada;
  data::Query& item = detalhe_.Q_Item_Entrada;
  if (LiminarExcluiICMSBasePis(nota.FieldByName("CODIGO_FORNECEDOR").AsFloat()) != 1) return;
  int icmsPis = 0, icmsCofins = 0, fecpPis = 0, fecpCofins = 0;
  // An item marked as an exception decides alone: its four flags replace the company's even when
  // all of them are 0.
  if (item.FieldByName("POSSUI_EXCECAO_BASE_PIS_COFINS").AsInteger() == 1) {
    icmsPis = item.FieldByName("DEDUZ_ICMS_BASE_PIS").AsInteger();
    icmsCofins = item.FieldByName("DEDUZ_ICMS_BASE_COFINS").AsInteger();
    fecpPis = item.FieldByName("DEDUZ_FECP_BASE_PIS").AsInteger();
    fecpCofins = item.FieldByName("DEDUZ_FECP_BASE_COFINS").AsInteger();
  } else {
    const auto empresa = ConsultaSQL(kSqlDeducaoEmpresa, {{"EMPRESA", nota.FieldByName("CODIGO_EMPRESA").Value()}});
    // With no company row the flags stay 0 and the bases are written without a deduction.
    if (!empresa->IsEmpty()) {
      icmsPis = empresa->FieldByName("ICMS_PIS").AsInteger();
      icmsCofins = empresa->FieldByName("ICMS_COFINS").AsInteger();
      fecpPis = empresa->FieldByName("FECP_PIS").AsInteger();
      fecpCofins = empresa->FieldByName("FECP_COFINS").AsInteger();
    }
  }
  const double base = mercadoria + despesasRateadas - descontoRateado + frete;
  const double destacado = item.FieldByName("VALOR_ICMS_DESTACADO_NFE").AsFloat();
  const double pobreza = item.FieldByName("DIFAL_VALOR_COMBATE_POBREZA").AsFloat();
  // Goods 1000, expenses 50, discount 30 and freight 20 give a base of 1040. With highlighted ICMS
  // 187.20 and poverty fund 20.80, both flags leave 832.00 and the ICMS flag alone leaves 852.80.
  // Deductions larger than the base give 0, not a negative base.
  const auto deduzida = [&](int icms, int fecp) {
    const double valor = base - (icms == 1 ? destacado : 0) - (fecp == 1 ? pobreza : 0);
    return valor < 0 ? 0 : valor;
  };
  Escreve(item, "BASE_CALCULO_PIS", Variant(deduzida(icmsPis, fecpPis)));
  Escreve(item, "BASE_CALCULO_COFINS", Variant(deduzida(icmsCofins, fecpCofins)));
}

// Sets the cost-credit boxes from the tax situations: a tax type of 1 credits ICMS or IPI, the
// substitution flag credits ICMS-ST. In automatic mode the boxes are left alone and only the
// situation is recorded as handled.
void TF_Nota_Entrada_Detalhe_Item_Novo::SincronizaCreditosCusto(int tipoIcms, int substituicao, int incideCustoMedio,
                                                                int tipoPisCofins, int tipoIpi) {
  if (!vImpostoEntradaAutomatico) {
    data::Query& item = detalhe_.Q_Item_Entrada;
    // PIS and COFINS need both conditions: a situation of type 1 that does not enter the average
    // cost gives no credit here.
    const bool pisCofins = tipoPisCofins == 1 && incideCustoMedio == 1;
    Escreve(item, "CREDITA_ICMS", Variant(tipoIcms == 1 ? 1 : 0));
    Escreve(item, "CREDITA_ICMS_ST", Variant(substituicao == 1 ? 1 : 0));
    Escreve(item, "CREDITA_IPI", Variant(tipoIpi == 1 ? 1 : 0));
    Escreve(item, "CREDITA_PIS", Variant(pisCofins ? 1 : 0));
    Escreve(item, "CREDITA_COFINS", Variant(pisCofins ? 1 : 0));
    // The credits take part in the average unit cost (the boxes' click handlers, once for all).
    if (Editando(item)) Valor_Unitario(this);
  }
  sit_trib_Old = sit_trib_New;
}

// Brings controls, rates, bases and values in line with the given situations. The atualiza flags
// decide which bases and values are rewritten; closing edits, zeroing figures a situation does not
// allow and storing the apportioned discount and expenses do not depend on them. Order matters:
// the ICMS step yields the discount and expenses used by the later bases, and each value is
// calculated from the base then on the item.
void TF_Nota_Entrada_Detalhe_Item_Novo::verifica_situacao(
    const std::string& situacao_icms, const std::string& situacao_ipi, const std::string& situacao_pis_cofins,
    bool /*pergunta*/, bool atualiza_base, bool atualiza_valor_imposto, bool atualiza_base_ipi,
    bool atualiza_valor_ipi, bool atualiza_base_pis_cofins, bool atualiza_base_iss, bool atualiza_valor_pis,
    bool atualiza_valor_cofins, bool atualiza_valor_iss, bool atualiza_valor_desoneracao) {
  data::Query& nota = detalhe_.Lista().Q_Nota_Entrada;
  data::Query& item = detalhe_.Q_Item_Entrada;
  // 1.
  if (!executaVerificaSituacao || nota.FieldByName("SITUACAO").AsString().substr(0, 1) == "F") return;
  // The category is opened on demand, since its flags are read just below and again in the relief
  // step.
  if (!Q_Categoria.Active()) AbreCategoria();
  // 2. The transfer or special-regime CST 090 keeps the rate the user gave.
  const bool especial = (Q_Categoria.FieldByName("NOTA_TRANSFERENCIA_ICMS").AsInteger() == 1 ||
                         Q_Categoria.FieldByName("POSSUI_REGIME_ESPECIAL").AsInteger() == 1) &&
                        Cst090(situacao_icms);
  // Written to the item in step 6 when the tax type is not 1, where the rate would otherwise
  // become 0.
  const double aliquotaMantida = especial ? aliq_New : 0;
  // 3. A situation that is not registered reads as type 0.
  const auto icms = ConsultaSQL(kSqlSituacaoIcms, {{"CST", Variant(situacao_icms)}});
  const int tipo = icms->IsEmpty() ? 0 : icms->FieldByName("TIPO").AsInteger();
  const int substituicao = icms->IsEmpty() ? 0 : icms->FieldByName("ST").AsInteger();
  const int tipoReducao = icms->IsEmpty() ? 0 : icms->FieldByName("REDUCAO").AsInteger();
  const int diferimento = icms->IsEmpty() ? 0 : icms->FieldByName("DIFERIMENTO").AsInteger();
  V_Codigo_TipoTributacao = tipo;
  V_Diferimento = diferimento;
  V_CodigoTipoReducao = tipoReducao;
  V_CodigoSituacaoTributaria = situacao_icms;
  // The same code may be registered for more than one operation. The ordering puts the 'E' row
  // first, and the PIS/COFINS query below sorts the same way.
  const Variant tipoIpiLido = ValorSQL(
      "SELECT NVL(CODIGO_TIPO_TRIBUTACAO, 0) FROM korva_fis.SITUACAO_TRIBUTARIA_IPI WHERE CODIGO_SITUACAO_IPI = :1 "
      "ORDER BY DECODE(OPERACAO, 'E', 0, 1)",
      {{"1", Variant(situacao_ipi)}});
  const int tipoIpi = tipoIpiLido.IsNullOrEmpty() ? 0 : tipoIpiLido.AsInteger();
  const auto pis = ConsultaSQL(R"(SELECT NVL(CODIGO_TIPO_TRIBUTACAO, 0) TIPO, NVL(INCIDE_CUSTO_MEDIO, 0) INCIDE
  FROM korva_fis.SITUACAO_TRIBUTARIA_PIS_COFINS
 WHERE CODIGO_SITUACAO_PIS_COFINS = :CST
 ORDER BY DECODE(OPERACAO, 'E', 0, 1))",
                               {{"CST", Variant(situacao_pis_cofins)}});
  const int tipoPis = pis->IsEmpty() ? 0 : pis->FieldByName("TIPO").AsInteger();
  const int incideCusto = pis->IsEmpty() ? 0 : pis->FieldByName("INCIDE").AsInteger();
  // 4.
  std::string tipoNatureza;
  // Without a nature of operation the type stays empty, which counts as not interstate and closes
  // the rate-difference edits.
  if (!item.FieldByName("CODIGO_NATUREZA_OPERACAO").IsNull())
    tipoNatureza = ValorSQL("SELECT TIPO_NATUREZA FROM korva_mat.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = :1",
                            {{"1", item.FieldByName("CODIGO_NATUREZA_OPERACAO").Value()}})
                       .AsString();
  // 5. The rates of the rate difference apply to interstate entries only.
  const bool interestadual = tipoNatureza == "FE";
  if (!vImpostoEntradaAutomatico) {
    DBEdit45->Enabled = false;
    for (TDBEdit* edit : {ALIQUOTA_ICMS_INTERNO, Edt_AliquotaEstadoOrigem}) {
      edit->Enabled = interestadual;
      edit->Color = interestadual ? clWindow : clInactiveBorder;
    }
  }
  // Unlike the rate edits above, these two follow the nature of operation in automatic mode too.
  DBEditBASEDIFERENCIAL->Enabled = interestadual;
  CKLIBERABASEDIF->Enabled = interestadual;
  if (!vImpostoEntradaAutomatico) {
    // 6.
    if (tipo != 1) {
      // No reduction makes sense without normal taxation, so it is closed and zeroed. The rate
      // becomes 0, or the user's own rate under the special CST 090.
      Habilita(REDUCAO_ICMS, false);
      Escreve(item, "ICMS", Variant(aliquotaMantida));
      Escreve(item, "REDUCAO_ICMS", Variant(0));
    } else if (tipoReducao != 0) {
      // Only a situation with a reduction type opens the percentage, and the value already there
      // is kept; the branch below closes and zeroes it.
      Habilita(REDUCAO_ICMS, true);
    } else {
      Habilita(REDUCAO_ICMS, false);
      Escreve(item, "REDUCAO_ICMS", Variant(0));
    }
  }
  // 7. ST with credit use, or retained ST without it.
  const bool automatico = vImpostoEntradaAutomatico;
  // The two groups exclude each other: whichever applies is opened, and the base and rates of the
  // other are closed and zeroed so that an item does not carry both sets after its situation
  // changes.
  if (substituicao == 1) {
    Habilita(BASE_CALCULO_ICMS_ST, true);
    Habilita(VALOR_ICMS_ST, true);
    if (!automatico) {
      // In automatic mode the rate edits keep whatever state they had.
      Habilita(ALIQUOTA_ICMS_ST, true);
      Habilita(ALIQUOTA_REDUCAO_ICMS_ST, true);
    }
    for (TDBEdit* campo : {BASE_CALCULO_ICMS_ST_RETIDO, ALIQUOTA_ICMS_ST_RETIDO, ALIQUOTA_RED_ICMS_ST_RETIDO,
                           VALOR_ICMS_ST_RETIDO})
      Habilita(campo, false);
    cbFormatoICMSSTRetido->Enabled = false;
    Escreve(item, "FORMATO_ICMS_ST_RETIDO", Variant());
    for (const char* campo : {"BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO"})
      Escreve(item, campo, Variant(0));
  } else {
    Habilita(BASE_CALCULO_ICMS_ST, false);
    Habilita(VALOR_ICMS_ST, false);
    if (!automatico) {
      Habilita(ALIQUOTA_ICMS_ST, false);
      Habilita(ALIQUOTA_REDUCAO_ICMS_ST, false);
    }
    for (const char* campo : {"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST"})
      Escreve(item, campo, Variant(0));
    cbFormatoICMSSTRetido->Enabled = true;
    Habilita(VALOR_ICMS_ST_RETIDO, true);
    // Formats 1 and 2 open the retained base and rates. With any other value, blank included,
    // these stay closed and so does the retained value.
    const int formato = item.FieldByName("FORMATO_ICMS_ST_RETIDO").AsInteger();
    const bool comFormato = formato == 1 || formato == 2;
    for (TDBEdit* campo : {BASE_CALCULO_ICMS_ST_RETIDO, ALIQUOTA_ICMS_ST_RETIDO, ALIQUOTA_RED_ICMS_ST_RETIDO})
      Habilita(campo, comFormato);
    if (comFormato) {
      // With a format chosen but no retained value yet, an ST value left from an earlier situation
      // is removed.
      if (item.FieldByName("VALOR_ICMS_ST_RETIDO").AsFloat() == 0) Escreve(item, "VALOR_ICMS_ST", Variant(0));
    } else {
      Habilita(VALOR_ICMS_ST_RETIDO, false);
    }
  }
  // 8.
  AtivaCampoDiferimento(situacao_icms, *ICMS_DIFERIDO, diferimento);

  // 9. ICMS, unless the invoice carries a CIAP credit.
  double despesas = 0;
  // Discount and expenses are declared outside the block because steps 10 to 14 use them. On an
  // invoice with a CIAP credit the block is skipped and both stay 0, so those bases then hold no
  // share of either.
  double desconto = 0;
  const bool naoConsideraDesconto = item.FieldByName("NAO_CONSIDERA_DESCONTO").AsInteger() == 1;
  if (nota.FieldByName("CREDITO_CIAP").AsInteger() == 0) {
    const double descontoNota =
        detalhe_.DBEdit8->Enabled && nota.FieldByName("DESCONTOS").AsFloat() != 0 ? nota.FieldByName("DESCONTOS").AsFloat() : 0;
    // The IPI enters the ICMS base only for items marked that way.
    const double ipiBase =
        item.FieldByName("DESTACA_IPI_BASE_CALCULO_ICMS").AsInteger() == 1 ? item.FieldByName("VALOR_IPI").AsFloat() : 0;
    // These four start from the item's present figures, go through the calculation and are written
    // back below. Reading them after step 6 matters: a rate or reduction zeroed there already
    // enters as 0.
    double aliquota = item.FieldByName("ICMS").AsFloat();
    double reducao = item.FieldByName("REDUCAO_ICMS").AsFloat();
    double base = item.FieldByName("BASE_CALCULO_ICMS").AsFloat();
    double valorIcms = item.FieldByName("VALOR_ICMS_NFE").AsFloat();
    CalculaImpostoItemEntrada(
        aliquota, reducao, base, descontoNota, item.FieldByName("VALOR_MERCADORIA").AsFloat(),
        nota.FieldByName("TOTAL_PRODUTOS").AsFloat() + nota.FieldByName("VALOR_SERVICO").AsFloat(),
        nota.FieldByName("DESPESAS_ACESSORIAS").AsFloat(), item.FieldByName("VALOR_FRETE").AsFloat(), ipiBase,
        item.FieldByName("CODIGO_TIPO_TRIBUTACAO").AsInteger(), 1, desconto, despesas, valorIcms,
        atualiza_base ? 1 : 0, 1, nota.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat(),
        item.FieldByName("SEQUENCIAL_ITEM_ENTRADA").AsFloat(), naoConsideraDesconto ? 1 : 0, especial ? 1 : 0,
        item.FieldByName("ICMS_DIFERIDO").AsFloat(), item.FieldByName("VALOR_DESCONTO_ITEM").AsFloat());
    Escreve(item, "ICMS", Variant(aliquota));
    Escreve(item, "REDUCAO_ICMS", Variant(reducao));
    // On an import or complement invoice a base already present is kept, and only a zero base is
    // filled in.
    if (BuscaBaseICMS() || item.FieldByName("BASE_CALCULO_ICMS").AsFloat() == 0)
      Escreve(item, "BASE_CALCULO_ICMS", Variant(base));
    if (atualiza_valor_imposto) Escreve(item, "VALOR_ICMS_NFE", Variant(valorIcms));
    Escreve(item, "DESPESAS_ACESSORIAS", Variant(despesas));
    Escreve(item, "DESCONTO_NOTA", Variant(desconto));
    Escreve(item, "CODIGO_TIPO_TRIBUTACAO", Variant(tipo));
    RecalculaDifalItem();
  }

  // 10. IPI.
  const double mercadoria = item.FieldByName("VALOR_MERCADORIA").AsFloat();
  const double frete = item.FieldByName("VALOR_FRETE").AsFloat();
  const double bruto = mercadoria + despesas + frete;
  // Goods 1000, expenses 50 and freight 20 give 1070 gross; a discount share of 30 gives 1040 net,
  // unless the item ignores the discount and stays at 1070.
  const double liquido = naoConsideraDesconto ? bruto : bruto - desconto;
  if (tipoIpi == 1) {
    // The base is written before the value because the value reads it from the item: 5% of 1040 is
    // 52. When the base is not to be updated, the one the user typed is used.
    if (atualiza_base_ipi) Escreve(item, "BASE_CALCULO_IPI", Variant(liquido));
    if (atualiza_valor_ipi)
      Escreve(item, "VALOR_IPI_NFE",
              Variant(item.FieldByName("IPI").AsFloat() * item.FieldByName("BASE_CALCULO_IPI").AsFloat() / 100));
  } else {
    // Without taxed IPI the rate goes to 0 and the item's IPI amount joins the base: 1040 + 52 =
    // 1092.
    Escreve(item, "IPI", Variant(0));
    if (atualiza_base_ipi) Escreve(item, "BASE_CALCULO_IPI", Variant(liquido + item.FieldByName("VALOR_IPI").AsFloat()));
    if (atualiza_valor_ipi) Escreve(item, "VALOR_IPI_NFE", Variant(0));
  }
  // 11.
  const data::Field* complemento = nota.FindField("CATEGORIA_NOTA_COMPLEMENTO");
  // A missing complement field counts as not being a complement. On a complement invoice this step
  // leaves the bases as they are.
  if (atualiza_base_pis_cofins && (complemento == nullptr || complemento->AsInteger() == 0)) {
    // The discount always comes off here, even for an item marked to ignore it in the IPI and ISS
    // bases.
    Escreve(item, "BASE_CALCULO_PIS", Variant(bruto - desconto));
    Escreve(item, "BASE_CALCULO_COFINS", Variant(bruto - desconto));
  }
  // 12.
  if (item.FieldByName("VALOR_ICMS_DESTACADO_NFE").AsFloat() > 0)
    DeduzICMSBasePisCofins(frete, desconto, despesas, mercadoria);
  // 13.
  if (tipoPis == 1 || tipoPis == 3) {
    // Step 12 may have lowered the base, so the value is taken only now: 1.65% of a deducted base
    // of 832 gives 13.728, without rounding at this point.
    if (atualiza_valor_pis)
      Escreve(item, "VALOR_PIS_NFE",
              Variant(item.FieldByName("ALIQUOTA_PERCENTUAL_PIS").AsFloat() *
                      item.FieldByName("BASE_CALCULO_PIS").AsFloat() / 100));
    if (atualiza_valor_cofins) {
      // Without highlighted ICMS no deduction was made, and the COFINS base follows the PIS base.
      // With it, the two may have been deducted differently and must stay apart.
      if (item.FieldByName("VALOR_ICMS_DESTACADO_NFE").AsFloat() == 0)
        Escreve(item, "BASE_CALCULO_COFINS", item.FieldByName("BASE_CALCULO_PIS").Value());
      Escreve(item, "VALOR_COFINS_NFE",
              Variant(item.FieldByName("ALIQUOTA_PERCENTUAL_COFINS").AsFloat() *
                      item.FieldByName("BASE_CALCULO_COFINS").AsFloat() / 100));
    }
  } else {
    // Other types carry neither rate nor value; the bases are kept.
    for (const char* campo : {"ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_PIS_NFE", "VALOR_COFINS_NFE"})
      Escreve(item, campo, Variant(0));
  }
  // 14. ISS.
  if (atualiza_base_iss)
    Escreve(item, "BASE_CALCULO_ISS", Variant(naoConsideraDesconto ? mercadoria + despesas : mercadoria + despesas - desconto));
  // The ISS base above leaves out the freight. The value uses the base now on the item, so a typed
  // one counts when the base was not updated.
  if (atualiza_valor_iss)
    Escreve(item, "VALOR_ISS",
            Variant(item.FieldByName("ALIQUOTA_ISS").AsFloat() * item.FieldByName("BASE_CALCULO_ISS").AsFloat() / 100));
  // 15.
  if (sit_trib_Old != sit_trib_New || sit_trib_pis_cofins_old != sit_trib_pis_cofins_new ||
      sitTribIPIOld != sitTribIPINew)
    SincronizaCreditosCusto(tipo, substituicao, incideCusto, tipoPis, tipoIpi);
  // Remembered so that a later call with the same situations does not set the credit boxes again
  // and undo what the user changed in them.
  sit_trib_Old = sit_trib_New;
  sit_trib_pis_cofins_old = sit_trib_pis_cofins_new;
  sitTribIPIOld = sitTribIPINew;
  // 16. Relief under the category's special regime.
  if (atualiza_valor_desoneracao && Q_Categoria.FieldByName("POSSUI_REGIME_ESPECIAL").AsInteger() == 1 &&
      Editando(item)) {
    // Needs the base and rate from step 9. A positive relief rate rewrites the ICMS value together
    // with the relief, even when the caller did not ask for the ICMS value to be updated.
    const double aliquotaDesoneracao = item.FieldByName("ALIQUOTA_DESONERACAO").AsFloat();
    V_Valor_ICMS = 0;
    V_Valor_Desonerado = 0;
    if (aliquotaDesoneracao > 0) {
      CalculaValorDesonerado(item.FieldByName("BASE_CALCULO_ICMS").AsFloat(), item.FieldByName("ICMS").AsFloat(),
                             aliquotaDesoneracao, V_Valor_ICMS, V_Valor_Desonerado);
      Escreve(item, "VALOR_ICMS_NFE", Variant(V_Valor_ICMS));
      Escreve(item, "VALOR_DESONERACAO", Variant(V_Valor_Desonerado));
    } else if (item.FieldByName("VALOR_DESONERACAO").AsFloat() > 0) {
      // With the relief rate gone, an amount left from before is cleared; the ICMS value is not
      // touched.
      Escreve(item, "VALOR_DESONERACAO", Variant(0));
    }
  }
}

}  // namespace korva::purchasing
