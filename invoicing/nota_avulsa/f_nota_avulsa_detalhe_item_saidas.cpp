// The manual-invoice item form: what entering and leaving its value and rate edits does. Every
// change of quantity, weight, price, discount or rate recomputes the item's values; the row is
// only written while the header's item query is being inserted or edited.
#include <algorithm>
#include <initializer_list>

#include "frame/korva_lookups.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe_item.h"

namespace korva::invoicing {

void TF_Nota_Avulsa_Detalhe_Item::ligarSaidas() {
  // Quantity, weight and unit price remember their value on entry (f_nota_avulsa_detalhe_item_bases.cpp);
  // a difference on exit makes the interstate-difference base follow the new full base.
  DBEdit2->OnExit = [this](TObject*) {
    new_quantidade = valor("QUANTIDADE");
    Recalcula();
    CalculaISSItem();
    CalculaValorDesoneracao();
  };
  DBEdit7->OnExit = [this](TObject*) {
    new_peso = valor("PESO");
    Recalcula();
    CalculaValorDesoneracao();
  };
  DBEdit3->OnExit = [this](TObject*) {
    new_unitario = valor("VALOR_UNITARIO");
    if (Editando()) {
      Valor_Total();
      CalculaISSItem();
      CalculaValorDesoneracao();
    }
    if (valor("QUANTIDADE") == 0 && valor("PESO") == 0) {
      DBEdit16->Enabled = true;
      DBEdit16->Color = clWindow;
    }
  };
  DBEdit16->OnExit = [this](TObject*) {
    if (Editando()) {
      Valor_Unitario();
      CalculaISSItem();
      CalculaValorDesoneracao();
    }
    if (valor("QUANTIDADE") == 0 && valor("PESO") == 0) {
      DBEdit3->Enabled = true;
      DBEdit3->Color = clWindow;
    }
  };

  // The discount edit left last decides which of percentage and value is derived.
  const auto saidaDesconto = [this](const char* campo, const char* outro, const char* qual) {
    if (valor(campo) < 0) return;
    campoDesconto = qual;
    if (valor(campo) == 0) grava(outro, 0);
    Recalcula();
    CalculaValorDesoneracao();
  };
  txtPercentualDesconto->OnExit = [saidaDesconto](TObject*) {
    saidaDesconto("DESCONTO_PERCENTUAL", "DESCONTO_VALOR", "PERC");
  };
  txtValorDesconto->OnExit = [saidaDesconto](TObject*) {
    saidaDesconto("DESCONTO_VALOR", "DESCONTO_PERCENTUAL", "VALOR");
  };

  const auto recalculaSeNaoComplementar = [this](TObject*) {
    if (v_nota_complementar == 0) Recalcula();
  };
  for (TWinControl* taxa : std::initializer_list<TWinControl*>{DBEdit1, edtAliquotaP, edtAliquotaR, DBEdit44, DBEdit45,
                                                              DBEdit21, DBEdit41, DBEdit42, DBEdit38,
                                                              pcImpostosComplemento, DBEdit51})
    taxa->OnExit = recalculaSeNaoComplementar;
  DBEdit13->OnExit = [this](TObject*) { Recalcula(); };
  DBEdit19->OnExit = [this](TObject*) {
    if (Editando()) CalculaValorDesoneracao();
  };

  // The ICMS rate and deferral: a single-phase CST has its figures computed on its own panel.
  const auto saidaIcms = [this](bool exigeProduto) {
    V_CSTTributacaoMonofasica = CSTMonofasicoDaLinha();
    const bool produto = !exigeProduto || texto("TIPO") == "P";
    if (Pn_TributacaoMonofasica->Visible && produto && V_CSTTributacaoMonofasica)
      CalculaICMSMonofasico();
    else if (v_nota_complementar == 0)
      Recalcula();
  };
  DBEdit6->OnExit = [saidaIcms](TObject*) { saidaIcms(true); };
  DBEdit4icmsdiferido->OnExit = [saidaIcms](TObject*) { saidaIcms(false); };

  DBEdit10->OnEnter = [this](TObject*) { old_reducao_base_icms = std::max(valor("REDUCAO_BASE_ICMS"), 0.0); };
  DBEdit10->OnExit = [this](TObject*) {
    if (v_nota_complementar == 0) Recalcula();
    if (valor("REDUCAO_BASE_ICMS") != old_reducao_base_icms) {
      CalculaDesoneracaoBeneficio();
      old_reducao_base_icms = std::max(valor("REDUCAO_BASE_ICMS"), 0.0);
    }
  };
  DBEditaliqdeson->OnEnter = [this](TObject*) {
    old_aliquota_desoneracao = std::max(valor("ALIQUOTA_DESONERACAO"), 0.0);
  };
  DBEditaliqdeson->OnExit = [this](TObject*) {
    if (Editando()) CalculaValorDesoneracao();
    old_aliquota_desoneracao = std::max(valor("ALIQUOTA_DESONERACAO"), 0.0);
  };
  DBEdit11->OnExit = [this](TObject*) {
    escreve("UNIDADE_MEDIDA", BuscaValor("Korva_Mat.Unidade_Medida", "descricao", "codigo_unidade_medida", "",
                                         Variant(texto("CODIGO_UNIDADE_MEDIDA"))));
    Recalcula();
  };

  // The PIS/COFINS page shows the base edits as their release boxes say and computed values.
  PageControlImpostos->OnChange = [this](TObject* sender) {
    if (PageControlImpostos->ActivePage() == TabDIFAL) return TabDIFALShow(sender);
    if (PageControlImpostos->ActivePage() != TabSheet2) return;
    for (TDBCheckBox* liberacao : {chkLiberadaBasePIS, chkLiberadaBaseCofins})
      if (liberacao->OnClick) liberacao->OnClick(liberacao);
    DBEdt_ValorPIS->Enabled = false;
    DBEdt_ValorPIS->Color = clInactiveBorder;
    DBEdt_ValorCOFINS->Enabled = DBEdt_ValorPIS->Enabled;
    DBEdt_ValorCOFINS->Color = DBEdt_ValorPIS->Color;
    if (v_nota_complementar == 0) Recalcula();
  };
  pcImpostosComplemento->OnChange = [this](TObject*) {
    TTabSheet* pagina = pcImpostosComplemento->ActivePage();
    TDBEdit* primeiro = pagina == tsICMS      ? DBEdit47
                        : pagina == tsICMS_ST ? DBEdit22
                        : pagina == tsIPI     ? DBEdit48
                        : pagina == tsPIS     ? DBEdit29
                        : pagina == tsCOFINS  ? DBEdit40
                                              : nullptr;
    if (primeiro != nullptr && primeiro->CanFocus()) primeiro->SetFocus();
  };
}

}  // namespace korva::invoicing
