// The manual-invoice item form: what entering and leaving its value and rate edits does. Every
// change of quantity, weight, price, discount or rate recomputes the item's values; the row is
// only written while the header's item query is being inserted or edited.
#include <algorithm>
#include <initializer_list>

#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe_item.h"

namespace korva::invoicing {

void TF_Nota_Avulsa_Detalhe_Item::Recalcula() {
  if (!Editando()) return;
  if (v_lancar_item_valor_total == 1)
    Valor_Unitario();
  else
    Valor_Total();
}

void TF_Nota_Avulsa_Detalhe_Item::ligarSaidas() {
  // Quantity, weight and unit price remember their value on entry; a difference on exit makes
  // the interstate-difference base follow the new full base.
  DBEdit2->OnEnter = [this](TObject*) { old_quantidade = valor("QUANTIDADE"); };
  DBEdit2->OnExit = [this](TObject*) {
    new_quantidade = valor("QUANTIDADE");
    Recalcula();
    if (Editando()) CalculaValorDesoneracao();
  };
  DBEdit7->OnEnter = [this](TObject*) { old_peso = valor("PESO"); };
  DBEdit7->OnExit = [this](TObject*) {
    new_peso = valor("PESO");
    Recalcula();
    if (Editando()) CalculaValorDesoneracao();
  };
  DBEdit3->OnEnter = [this](TObject*) { old_unitario = valor("VALOR_UNITARIO"); };
  DBEdit3->OnExit = [this](TObject*) {
    new_unitario = valor("VALOR_UNITARIO");
    if (Editando()) {
      Valor_Total();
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
    if (Editando() && valor(campo) == 0) grava(outro, 0);
    Recalcula();
    if (Editando()) CalculaValorDesoneracao();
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

  // The ICMS rate and deferral: a monophasic CST has its figures computed on its own panel.
  const auto saidaIcms = [this](bool exigeProduto) {
    const std::string cst = item().FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString();
    V_CSTTributacaoMonofasica = cst == "002" || cst == "015" || cst == "053" || cst == "061";
    const bool produto = !exigeProduto || item().FieldByName("TIPO").AsString() == "P";
    if (Pn_TributacaoMonofasica->Visible && produto && V_CSTTributacaoMonofasica) return;
    if (v_nota_complementar == 0) Recalcula();
  };
  DBEdit6->OnExit = [saidaIcms](TObject*) { saidaIcms(true); };
  DBEdit4icmsdiferido->OnExit = [saidaIcms](TObject*) { saidaIcms(false); };

  DBEdit10->OnEnter = [this](TObject*) { old_reducao_base_icms = std::max(valor("REDUCAO_BASE_ICMS"), 0.0); };
  DBEdit10->OnExit = [this](TObject*) {
    if (v_nota_complementar == 0) Recalcula();
    old_reducao_base_icms = std::max(valor("REDUCAO_BASE_ICMS"), 0.0);
  };
  DBEditaliqdeson->OnEnter = [this](TObject*) {
    old_aliquota_desoneracao = std::max(valor("ALIQUOTA_DESONERACAO"), 0.0);
  };
  DBEditaliqdeson->OnExit = [this](TObject*) {
    if (Editando()) CalculaValorDesoneracao();
    old_aliquota_desoneracao = std::max(valor("ALIQUOTA_DESONERACAO"), 0.0);
  };
  DBEdit11->OnExit = [this](TObject*) { Recalcula(); };

  // The PIS/COFINS page shows computed values only.
  PageControlImpostos->OnChange = [this](TObject*) {
    if (PageControlImpostos->ActivePage() != TabSheet2) return;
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
