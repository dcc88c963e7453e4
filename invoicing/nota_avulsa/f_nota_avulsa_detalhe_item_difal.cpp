// The manual-invoice item's ICMS relief under a fiscal benefit and its interstate difference
// (DIFAL) with the poverty fund and the split between the states.
#include <algorithm>
#include <string>

#include "frame/fiscal_helpers.h"
#include "frame/item_tax_formulas.h"
#include "invoicing/nota_avulsa/f_nota_avulsa.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe_item.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "sales/orders/pedido_consultas.h"

namespace korva::invoicing {

namespace {

using sales::AbreConsulta;

}  // namespace

// Picks the value the relief is calculated on. An item of a complementary note uses VALOR_TOTAL,
// and so does one whose note has a PDV or point-of-sale number, no coupon and no item discount.
// The rest use the gross price, so a discount does not lower the base. A note with no row in
// NOTA_SAIDA gives 0.
double TF_Nota_Avulsa_Detalhe_Item::ValorOperacaoDesoneracao() {
  const auto origem = AbreConsulta(
      "SELECT /*PRG# 4489*/ N.SEQUENCIAL_PDV, N.SEQUENCIAL_PONTO_VENDA, N.ID_CUPOM, "
      "NVL(N.SEQUENCIAL_PDV, N.SEQUENCIAL_PONTO_VENDA) PONTO_VENDA, C.NOTA_COMPLEMENTO "
      "FROM korva_mat.NOTA_SAIDA N LEFT JOIN korva_ven.CATEGORIA_PEDIDO C "
      "ON C.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO "
      "WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA",
      {{"SEQUENCIAL_NOTA_SAIDA", nota().FieldByName("SEQUENCIAL_NOTA_SAIDA").Value()}});
  if (origem->IsEmpty()) return 0;
  const data::Field& complemento = origem->FieldByName("NOTA_COMPLEMENTO");
  if (!complemento.IsNull() && complemento.AsInteger() == 1) return valor("VALOR_TOTAL");
  if (!origem->FieldByName("PONTO_VENDA").AsString().empty() && origem->FieldByName("ID_CUPOM").AsString().empty() &&
      valor("DESCONTO_VALOR") == 0)
    return valor("VALOR_TOTAL");
  // The gross value of the item.
  if (UpperCase(texto("CODIGO_UNIDADE_MEDIDA")) == "KG") return valor("VALOR_UNITARIO") * valor("PESO");
  // With a unit price of 10, an item in KG weighing 2.5 gives 25, while 3 pieces give 30.
  return valor("VALOR_UNITARIO") * valor("QUANTIDADE");
}

// Writes the relief amount together with its reason and adjustment code, or clears the three
// together. An item without a positive total is left untouched.
void TF_Nota_Avulsa_Detalhe_Item::CalculaDesoneracaoBeneficio() {
  if (valor("VALOR_TOTAL") <= 0) return;
  const double B = ValorOperacaoDesoneracao();
  const double A = valor("ALIQUOTA_DESONERACAO");
  const double R = valor("REDUCAO_BASE_ICMS");
  const bool qualifica = V_exige_beneficio_fiscal_icms == 1 && A > 0 &&
                         EmpresaPossuiBeneficioICMS(V_CodigoSituacaoTributaria,
                                                    nota().FieldByName("CODIGO_EMPRESA").AsFloat());
  // Acts only when a relief is stored, so an item that never had one is not written to.
  const auto limpa = [this] {
    if (valor("VALOR_DESONERACAO") <= 0) return;
    grava("VALOR_DESONERACAO", 0);
    escreve("MOTIVO_DESONERACAO_ICMS", Variant::Null());
    escreve("COD_AJUSTE_ICMS_DESONERADO", Variant::Null());
  };
  // Reads back the VALOR_DESONERACAO just stored, so it has to run after that write. Only a
  // positive amount gets a reason and a code.
  const auto marca = [this] {
    if (valor("VALOR_DESONERACAO") <= 0) return;
    grava("MOTIVO_DESONERACAO_ICMS", 9);
    escreve("COD_AJUSTE_ICMS_DESONERADO",
            V_CodigoAjusteIcmsDesonerado.empty() ? Variant::Null() : Variant(V_CodigoAjusteIcmsDesonerado));
  };
  // The relief "inside": the ICMS the operation would carry at the relief rate.
  const auto porDentro = [&] {
    grava("VALOR_DESONERACAO", DesoneracaoPorDentro(B, A));
    marca();
  };

  if (!qualifica) return limpa();
  // Unlike an item that does not qualify, this exit keeps whatever relief is already stored.
  if (V_PossuiResolucaoSefaz_33 != 1) return;
  // Taxation type 1 needs either a reduction without deferral, which takes the reduction formula,
  // or a deferral, which takes the inside formula. With neither, the relief is cleared. Other
  // taxation types go straight to the inside formula.
  if (V_CodigoTipoTributacao == 1) {
    if (V_Diferimento == 0 && V_CodigoTipoReducao > 0) {
      if (R <= 0) return limpa();
      grava("VALOR_DESONERACAO", DesoneracaoComReducao(B, A, R));
      return marca();
    }
    if (V_Diferimento == 1) return porDentro();
    return limpa();
  }
  porDentro();
}

// Looks up the form in the product's ICMS group by the client's region and the note's order
// category. A missing row and a null column both end as "N".
void TF_Nota_Avulsa_Detalhe_Item::FormaDifalConsumidorFinal(std::string& forma) {
  const auto linha = AbreConsulta(
      "Select /*PRG# 4489*/ nvl(i.forma_difal_consumidor_final,'N') forma_difal_consumidor_final "
      "from korva_ven.item_grupo_icms i, korva_ven.produto p "
      "where p.codigo_produto = :codigo_produto and i.id_grupo_icms = p.sequencial_grupo_icms "
      "and i.destino = :destino and i.sequencial_categoria_pedido = :sequencial_categoria_pedido",
      {{"CODIGO_PRODUTO", CodigoProduto()},
       {"DESTINO", Variant(RegiaoUFCliente(nota().FieldByName("CODIGO_CLIENTE").AsFloat()))},
       {"SEQUENCIAL_CATEGORIA_PEDIDO", nota().FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value()}});
  forma = linha->IsEmpty() ? "N" : linha->FieldByName("FORMA_DIFAL_CONSUMIDOR_FINAL").AsString();
}

// Fills in missing percentages, picks a calculation path and stores base, fund and both states'
// shares in the item. FORMA_CALCULO_DIFAL is written last because the path and the resulting
// amount can both change it.
void TF_Nota_Avulsa_Detalhe_Item::CalculaDIFAL() {
  if (!Q_Entidade.Active()) Q_Entidade.Open();
  std::string forma;
  FormaDifalConsumidorFinal(forma);

  // A missing share becomes 100, which gives the whole difference to the destination state.
  if (item().FieldByName("PERCENTUAL_ICMS_INTER_PART").IsNull() || valor("PERCENTUAL_ICMS_INTER_PART") <= 0)
    grava("PERCENTUAL_ICMS_INTER_PART", 100);
  // Without an internal rate at the destination or an ICMS rate on the item there is nothing to
  // compare, so the amounts go to zero and no message is shown.
  if (valor("ALIQ_ICMS_INTERNA_UF_DESTINO") <= 0 || valor("ICMS") <= 0 || valor("PERCENTUAL_ICMS_INTER_PART") <= 0) {
    for (const char* campo : {"VALOR_ICMS_INTER_UF_REM", "VALOR_ICMS_INTER_UF_DESTINO", "VALOR_COMBATE_POBREZA"})
      grava(campo, 0);
    escreve("FORMA_CALCULO_DIFAL", Variant("N"));
    return;
  }
  if (item().FieldByName("PERCENTUAL_COMBATE_POBREZA").IsNull() || valor("PERCENTUAL_COMBATE_POBREZA") <= 0)
    grava("PERCENTUAL_COMBATE_POBREZA", 0);
  // The double-base path reads this field further down, so the copy must be made first.
  grava("ALIQUOTA_ICMS_INTER", valor("ICMS"));

  const bool entidade = !Q_Entidade.IsEmpty();
  // An empty entity query or a null column counts as 0.
  const auto flag = [&](const char* campo) {
    return entidade && !Q_Entidade.FieldByName(campo).IsNull() ? Q_Entidade.FieldByName(campo).AsInteger() : 0;
  };
  const auto RV = [this](double v) { return RedondaValores(2, v); };
  // These are read after the defaults above are written, so share and fund already hold usable
  // numbers.
  const double interna = valor("ALIQ_ICMS_INTERNA_UF_DESTINO");
  const double reducao = valor("ALIQ_INT_REDUCAO_DEST_DIFAL");
  const double partilha = valor("PERCENTUAL_ICMS_INTER_PART");
  const double fundo = valor("PERCENTUAL_COMBATE_POBREZA");
  const auto zera = [this] {
    for (const char* campo : {"BASE_CALCULO_ICMS_UF_DESTINO", "VALOR_ICMS_INTER_UF_DESTINO", "VALOR_ICMS_INTER_UF_REM",
                              "VALOR_COMBATE_POBREZA"})
      grava(campo, 0);
  };

  switch (EscolheCaminhoDifal(flag("NAO_CONTRIBUINTE_ICMS"), flag("INDICADOR"), flag("CONSUMIDOR_FINAL"), forma)) {
    case CaminhoDifal::BaseUnica: {
      // Single base: the item's own ICMS base, less the item's ICMS.
      forma = "U";
      grava("BASE_CALCULO_ICMS_UF_DESTINO", valor("BASE_CALCULO_ICMS"));
      double b = valor("BASE_CALCULO_ICMS_UF_DESTINO");
      if (reducao > 0) {
        b = RV(b - reducao * b / 100);
        grava("BASE_CALCULO_ICMS_UF_DESTINO", b);
      }
      // Base 1000 with a 10% reduction becomes 900; at 18% that is 162, less 120 of item ICMS
      // leaves 42. A share of 60 gives the destination 25.20 and the sender 16.80.
      const double d = RV(interna / 100 * b) - valor("VALOR_ICMS_NFE");
      grava("VALOR_ICMS_INTER_UF_DESTINO", RV(partilha / 100 * d));
      grava("VALOR_ICMS_INTER_UF_REM", RV((100 - partilha) / 100 * d));
      // Uses the base after reduction and is not taken out of the difference: 2% of 900 is 18.
      grava("VALOR_COMBATE_POBREZA", fundo <= 0 ? 0 : RV(valor("BASE_CALCULO_ICMS_UF_DESTINO") * fundo / 100));
      break;
    }
    case CaminhoDifal::BaseDupla: {
      // Double base: the total without the origin's ICMS, grossed up by the destination's rate and
      // fund, less the interstate ICMS on the total; the fund comes out before the split. An
      // internal rate of 100 or more leaves no base to gross up: no difference.
      const auto difal = CalculaDifalBaseDupla(valor("VALOR_TOTAL"), valor("VALOR_ICMS_NFE"), interna, reducao, fundo,
                                               valor("ALIQUOTA_ICMS_INTER"), partilha);
      if (!difal) {
        // The zeroed destination amount also turns the form into "N" after the switch.
        zera();
        break;
      }
      grava("BASE_CALCULO_ICMS_UF_DESTINO", difal->baseDestino);
      grava("VALOR_COMBATE_POBREZA", difal->valorFundo);
      grava("VALOR_ICMS_INTER_UF_DESTINO", difal->valorDestino);
      grava("VALOR_ICMS_INTER_UF_REM", difal->valorRemetente);
      break;
    }
    case CaminhoDifal::Nenhum:
      zera();
      // The message appears only when the group itself has no form; if it has one and the path is
      // still none, the amounts are zeroed silently.
      if (forma == "N" || forma.empty()) MessageDlg(kMensagemGrupoSemDifal, mtInformation, {mbOK});
      forma = "N";
      break;
  }
  // Has to follow the switch: a destination amount of exactly zero records "N" whichever path ran.
  if (valor("VALOR_ICMS_INTER_UF_DESTINO") == 0) forma = "N";
  escreve("FORMA_CALCULO_DIFAL", Variant(forma));
}

// Serves both DIFAL buttons. It asks first only if a positive amount would be overwritten; a first
// calculation runs at once.
void TF_Nota_Avulsa_Detalhe_Item::btnCalculoDifal1Click(TObject* /*Sender*/) {
  const bool calculado = valor("VALOR_ICMS_INTER_UF_REM") > 0 || valor("VALOR_ICMS_INTER_UF_DESTINO") > 0 ||
                         valor("VALOR_COMBATE_POBREZA") > 0;
  if (calculado && MessageBox("Deseja recalcular o DIFAL? Os valores da aba DIFAL serão atualizados.", "",
                              MB_YESNO + MB_ICONQUESTION) != IDYES)
    return;
  CalculaDIFAL();
}

// CFOP 6102 shows the DIFAL tab and 5102 hides it. The tab belongs to whichever tax layout is
// visible, with tsImpostos taking precedence; if neither is, nothing changes.
void TF_Nota_Avulsa_Detalhe_Item::HabilitaAbaDIFAL() {
  const std::string cfop = texto("CODIGO_NATUREZA_OPERACAO");
  // An operation with another state or abroad.
  const bool interestadual = !cfop.empty() && (cfop[0] == '6' || cfop[0] == '7');
  TTabSheet* aba = tsImpostos->TabVisible ? TabDIFAL : TabSheetComplemento->TabVisible ? TabSheetDifal : nullptr;
  if (aba == nullptr) return;
  aba->Enabled = interestadual;
  aba->TabVisible = interestadual;
}

void TF_Nota_Avulsa_Detalhe_Item::TabDIFALShow(TObject* /*Sender*/) {
  if (Db_BaseCalcUFTermino1->CanFocus()) Db_BaseCalcUFTermino1->SetFocus();
}

void TF_Nota_Avulsa_Detalhe_Item::ligarDifal() {
  btnCalculoDifal1->OnClick = [this](TObject* sender) { btnCalculoDifal1Click(sender); };
  btnCalculoDifal2->OnClick = [this](TObject* sender) { btnCalculoDifal1Click(sender); };

  // The reduction and relief-rate edits of the complementary layout.
  DBEdit30->OnEnter = [this](TObject*) { old_reducao_base_icms = std::max(valor("REDUCAO_BASE_ICMS"), 0.0); };
  // On a complementary note only the ICMS base is redone: a total of 200 with a 10% reduction
  // gives 180, unless the base is marked as manual. Other notes get a full recalculation.
  DBEdit30->OnExit = [this](TObject*) {
    if (v_nota_complementar != 0) {
      const double total = valor("VALOR_TOTAL");
      if (total != 0 && valor("BASE_ICMS_MANUAL") == 0)
        grava("BASE_CALCULO_ICMS", total - RedondaValores(2, valor("REDUCAO_BASE_ICMS") * total / 100));
    } else {
      Recalcula();
    }
    // The relief depends on the reduction, so it is redone only if the value differs from the one
    // on entry, and after the base has been updated.
    if (valor("REDUCAO_BASE_ICMS") != old_reducao_base_icms) {
      CalculaDesoneracaoBeneficio();
      old_reducao_base_icms = std::max(valor("REDUCAO_BASE_ICMS"), 0.0);
    }
  };
  edtAliquotaDesoneracao->OnEnter = [this](TObject*) {
    old_aliquota_desoneracao = std::max(valor("ALIQUOTA_DESONERACAO"), 0.0);
  };
  // The old rate is replaced after the calculation, so during that call it still holds the value
  // from when the field was entered.
  edtAliquotaDesoneracao->OnExit = [this](TObject*) {
    if (Editando()) CalculaValorDesoneracao();
    old_aliquota_desoneracao = std::max(valor("ALIQUOTA_DESONERACAO"), 0.0);
  };
}

}  // namespace korva::invoicing
