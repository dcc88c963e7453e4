// The manual-invoice item's base edits: releasing a tax base for typing, the PIS and COFINS values
// from typed bases and rates, the values remembered before quantity, weight and price are edited,
// the ISS of an electronic service note, and the IVA layout of companies of the country 5860,
// where the item carries a taxation code (rubro) in place of a Brazilian CST.
#include <initializer_list>

#include "frame/korva_lookups.h"
#include "frame/search/pesquisa_global.h"
#include "invoicing/nota_avulsa/f_nota_avulsa.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe_item.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva::invoicing {

// Allows the six release boxes while SITUACAO is empty or "D"; with another value they are
// disabled. Just the boxes change here: the base edits follow in the OnClick handlers of
// ligarBases, which read a box's Enabled as well as its check.
void TF_Nota_Avulsa_Detalhe_Item::HabilitaLiberacaoBases() {
  const std::string situacao = nota().FieldByName("SITUACAO").AsString();
  const bool emDigitacao = situacao.empty() || situacao == "D";
  for (TDBCheckBox* liberacao : {chkLiberadaBaseICMS, chkLiberadaBasePIS, chkLiberadaBaseCofins, chkLiberadaBaseICMS2,
                                 chkLiberadaBasePIS2, chkLiberadaBaseCofins2})
    liberacao->Enabled = emDigitacao;
}

// Opens both discount edits without testing the note's state, so the condition for giving a
// discount rests with the caller.
void TF_Nota_Avulsa_Detalhe_Item::HabilitaDescontoItem() {
  for (TDBEdit* desconto : {txtPercentualDesconto, txtValorDesconto}) {
    desconto->Enabled = true;
    desconto->Color = clWhite;
  }
}

// Acts when nota_servico_eletronica is 1 and otherwise leaves the ISS fields as they are. The base
// is the item's whole total: with VALOR_TOTAL 200 and ISS 5, the base becomes 200 and the value
// 10. A zero or negative rate stores 0.
void TF_Nota_Avulsa_Detalhe_Item::CalculaISSItem() {
  if (nota_servico_eletronica != 1) return;
  const double total = valor("VALOR_TOTAL");
  grava("BASE_CALCULO_ISS", total);
  grava("VALOR_ISS", valor("ISS") <= 0 ? 0 : valor("ISS") / 100 * total);
}

// Swaps the Brazilian tax pages for the complement page and back. The tabs are set before the
// active page, because hiding a tab can itself move the active page.
void TF_Nota_Avulsa_Detalhe_Item::ExibeLayoutIVA(bool ativo) {
  for (TTabSheet* pagina : {tsImpostos, tsPatrimonio, TabSheetNFSE}) pagina->TabVisible = !ativo;
  TabSheetComplemento->TabVisible = ativo;
  for (TTabSheet* pagina : {tsICMS, tsICMS_ST, tsIPI, tsPIS, tsCOFINS, tsOutros}) pagina->TabVisible = !ativo;
  tsIVA->TabVisible = false;
  if (ativo) {
    // The IVA page alone, its content shown without a tab.
    pcImpostosComplemento->Style = tsFlatButtons;
    pcImpostosComplemento->SetActivePage(tsIVA);
    PageControl1->SetActivePage(TabSheetComplemento);
  } else {
    pcImpostosComplemento->Style = tsTabs;
    // The IVA page has no tab in either layout, so if it stayed active here its content would
    // remain on screen with no tab pointing to it.
    if (pcImpostosComplemento->ActivePage() == tsIVA) pcImpostosComplemento->SetActivePage(tsICMS);
  }
}

void TF_Nota_Avulsa_Detalhe_Item::edtRubroExit(TObject* /*Sender*/) {
  const std::string rubro = Trim(texto("CODIGO_SITUACAO_TRIBUTARIA"));
  // An emptied code is accepted: the old description is cleared and no lookup is made.
  if (rubro.empty()) {
    escreve("DESCRICAO_SITUACAO_TRIBUTARIA", Variant::Null());
    return;
  }
  const Variant descricao = BuscaValor("korva_fis.Situacao_Tributaria", "Descricao", "Codigo_Situacao_Tributaria", "",
                                       item().FieldByName("CODIGO_SITUACAO_TRIBUTARIA").Value());
  if (descricao.IsNull()) {
    MessageDlg("Rubro inválido ou não cadastrado!", mtWarning, {mbOK});
    escreve("DESCRICAO_SITUACAO_TRIBUTARIA", Variant::Null());
    // Focus goes back to the code before Abort, which ends the handler by exception, so
    // VerificaSituacaoDaLinha does not run for an unknown code.
    if (edtRubro->CanFocus()) edtRubro->SetFocus();
    Abort();
  }
  escreve("DESCRICAO_SITUACAO_TRIBUTARIA", descricao);
  VerificaSituacaoDaLinha();
}

void TF_Nota_Avulsa_Detalhe_Item::btnRubroClick(TObject* /*Sender*/) {
  if (edtRubro->CanFocus()) edtRubro->SetFocus();
  // The search form is shared, so its query, result field and search mode are set anew before
  // Open.
  F_PesquisaGlobal->Query.SQL.SetText(
      "SELECT /*PRG# 4489*/ Codigo_Situacao_Tributaria \"Situação Tributária\", Descricao \"Descrição\" "
      "FROM korva_fis.Situacao_Tributaria");
  F_PesquisaGlobal->ResultField = 1;
  F_PesquisaGlobal->WordSearch = false;
  const Variant codigo = F_PesquisaGlobal->Open();
  // A null result means nothing was chosen, and the item keeps its current code.
  if (codigo.IsNull()) return;
  escreve("CODIGO_SITUACAO_TRIBUTARIA", codigo);
  Sai(edtRubro);
}

void TF_Nota_Avulsa_Detalhe_Item::ligarBases() {
  // A base released by its box is typed; locked, it is computed.
  const auto liberacao = [](TDBCheckBox* caixa, TDBEdit* base) {
    caixa->OnClick = [caixa, base](TObject*) {
      // A box that is checked but disabled still leaves its base locked.
      base->Enabled = caixa->Checked() && caixa->Enabled;
      base->Color = base->Enabled ? clWindow : clInactiveBorder;
    };
  };
  liberacao(chkLiberadaBaseICMS, DBEdit51);
  liberacao(chkLiberadaBasePIS, DBEdt_BaseCalculoPIS);
  liberacao(chkLiberadaBaseCofins, DBEdt_BaseCalculoCOFINS);
  liberacao(chkLiberadaBaseICMS2, DBEdit19);
  liberacao(chkLiberadaBasePIS2, DBEdit31);
  liberacao(chkLiberadaBaseCofins2, DBEdit34);

  // RECALC: the value recalculation of a note that is not complementary, while editing.
  const auto recalc = [this](TObject*) {
    if (v_nota_complementar == 0) Recalcula();
  };
  DBEdt_BaseCalculoPIS->OnExit = recalc;
  DBEdt_BaseCalculoCOFINS->OnExit = recalc;
  edtAliquota->OnExit = recalc;
  // Captures recalc by copy, since the handlers run long after this method has returned. The
  // recalculation comes first, so the product stored at the end is the value that stays.
  const auto valorDigitado = [this, recalc](const char* base, const char* aliquota, const char* resultado) {
    recalc(nullptr);
    if (!Editando()) return;
    if (item().FieldByName(base).IsNull()) grava(base, 0);
    if (item().FieldByName(aliquota).IsNull()) grava(aliquota, 0);
    // Rates are percentages: a base of 1000 at 1.65 stores 16.5. Nulls were replaced by 0 above,
    // so a missing base or rate gives 0.
    grava(resultado, valor(base) * valor(aliquota) / 100);
  };
  const auto pis = [valorDigitado](TObject*) {
    valorDigitado("BASE_CALCULO_PIS", "ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE");
  };
  DBEdit31->OnExit = pis;
  DBEdit32->OnExit = pis;
  const auto cofins = [valorDigitado](TObject*) {
    valorDigitado("BASE_CALCULO_COFINS", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE");
  };
  DBEdit34->OnExit = cofins;
  DBEdit35->OnExit = cofins;

  // These three handlers keep the value as it stood on entry, before typing can change it.
  DBEdit2->OnEnter = [this](TObject*) { old_quantidade = valor("QUANTIDADE"); };
  DBEdit7->OnEnter = [this](TObject*) { old_peso = valor("PESO"); };
  DBEdit3->OnEnter = [this](TObject*) { old_unitario = valor("VALOR_UNITARIO"); };
  // DBEditBaseISS is bound to the ISS rate, so leaving it recomputes the base and the value.
  DBEditBaseISS->OnExit = [this](TObject*) { CalculaISSItem(); };

  edtRubro->OnExit = [this](TObject* sender) { edtRubroExit(sender); };
  btnRubro->OnClick = [this](TObject* sender) { btnRubroClick(sender); };
}

}  // namespace korva::invoicing
