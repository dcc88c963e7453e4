// The item's "Previdência" tab: the social-security withholding a buyer retains from a service
// provider (reported in the EFD-Reinf). The item carries whether it has the retention, its tax and
// service types, the principal retention (base, rate, computed or typed value, subcontracted part,
// processes not retained, total) and the additional retention for special retirement after 15,
// 20 and 25 years, and the grand total. The server computes both retentions; the totals are the
// form's and are not stored.
#include <string>

#include "frame/korva_lookups.h"
#include "frame/search/pesquisa_global2.h"
#include "platform/base/exceptions.h"
#include "platform/data/stored_proc.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_item_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_item_processos.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"

namespace korva::purchasing {

namespace {

constexpr Word kF3 = 114;
// TColor keeps blue in the high byte and red in the low one, so 0xAEFFFF reads AE blue, FF green,
// FF red.
constexpr TColor kAmareloClaro = 0xAEFFFF;  // red 255, green 255, blue 174
constexpr TColor kCinza = clGray;

// The handlers test this before they write item fields, so a click or exit while the item is only
// being viewed changes nothing in it.
bool EmEdicao(const data::DataSet& item) { return item.State() == data::dsEdit || item.State() == data::dsInsert; }

// Null reads as 0, so an empty base, rate or deduction drops out of the sums. The caller can't
// tell an empty field from a typed 0.
double Numero(const data::DataSet& linha, const char* campo) {
  const data::Field& f = linha.FieldByName(campo);
  return f.IsNull() ? 0 : f.AsFloat();
}

// The tax types of the withholding the invoice's category may take.
constexpr const char* kSqlTiposImposto = R"(SELECT T.CODIGO_TIPO_IMPOSTO, T.DESCRICAO, T.REINF_ALIQUOTA_PRINCIPAL,
       T.REINF_ALIQUOTA_CPRB, T.REINF_ALIQUOTA_15_ANOS, T.REINF_ALIQUOTA_20_ANOS, T.REINF_ALIQUOTA_25_ANOS,
       T.PERMITIR_ALIQUOTAS_DIVERSAS
  FROM korva_fis.TIPO_IMPOSTO T
 WHERE T.ENTRADA = 1
   AND T.REINF_RETENCAO_PREVIDENCIARIA = 1
   AND (NVL(T.PERMITIR_TODAS_CATEGORIAS, 1) = 1
        OR EXISTS (SELECT 1 FROM korva_fis.TIPO_IMPOSTO_CATEGORIA_ENTRADA C
                    WHERE C.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO
                      AND C.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA)))";

// The search offers code and name under the same filter as kSqlTiposImposto. The two filters must
// change together: a type offered here but refused there would be picked and then reported as not
// found by edtTipoImpostoExit.
constexpr const char* kSqlPesquisaTiposImposto = R"(SELECT T.CODIGO_TIPO_IMPOSTO "Código", T.DESCRICAO "Nome"
  FROM korva_fis.TIPO_IMPOSTO T
 WHERE T.ENTRADA = 1
   AND T.REINF_RETENCAO_PREVIDENCIARIA = 1
   AND (NVL(T.PERMITIR_TODAS_CATEGORIAS, 1) = 1
        OR EXISTS (SELECT 1 FROM korva_fis.TIPO_IMPOSTO_CATEGORIA_ENTRADA C
                    WHERE C.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO
                      AND C.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA)))";

// Service types have no category filter. The search reads the same view that edtTipoServicoExit
// looks the code up in, so a picked code is also one that the exit can find.
constexpr const char* kSqlPesquisaTiposServico = R"(SELECT CODIGO "Código", DESCRICAO "Descrição"
  FROM korva_fis.V_REINF_CLASSIFICACAO_SERVICOS)";

}  // namespace

// Builds the tab's controls bound to the item's data source, wires their events, declares the
// procedure's parameters and leaves the tab disabled. The handlers use these controls and
// parameters without checking that they exist, so this has to run before any of them.
void TF_Nota_Entrada_Detalhe_Item_Novo::construirRetencoes() {
  data::DataSource* item = &detalhe_.DS_Item_Entrada;
  // Tag decides who controls whether the edit can be typed in. With 1, HabilitaPrevidencia
  // switches ReadOnly and colour along with the withholding. With 0 it switches only Enabled,
  // leaving the rates to AjustaAliquotasPrevidencia and the two computed retentions to
  // LiberaRetencao.
  const auto campo = [&](const char* name, TWinControl* parent, const char* field, int tag = 0) {
    TDBEdit* edit = Add<TDBEdit>(name, parent);
    edit->SetDataSource(item);
    edit->SetDataField(field);
    edit->TabStop = true;
    edit->Tag = tag;
    return edit;
  };
  // Shown but never typed in: the edit is read-only, is skipped by Tab and keeps tag 0, so
  // enabling the withholding does not make it writable.
  const auto total = [&](const char* name, TWinControl* parent, const char* field) {
    TDBEdit* edit = campo(name, parent, field);
    edit->ReadOnly = true;
    edit->TabStop = false;
    return edit;
  };
  const auto rotulo = [&](const char* name, TWinControl* parent, const char* caption) {
    TLabel* label = Add<TLabel>(name, parent);
    label->Caption = caption;
    return label;
  };
  // The bound fields hold 1 or 0 for the checked and cleared box.
  const auto caixa = [&](const char* name, TWinControl* parent, const char* field, const char* caption) {
    TDBCheckBox* box = Add<TDBCheckBox>(name, parent);
    box->Caption = caption;
    box->SetValueChecked("1");
    box->SetValueUnchecked("0");
    box->SetDataSource(item);
    box->SetDataField(field);
    return box;
  };
  tbPrevidencia = Add<TTabSheet>("tbPrevidencia", PageControl4);
  tbPrevidencia->Caption = "Previdência";
  pnlPrevClient = Add<TPanel>("pnlPrevClient", tbPrevidencia);
  chkPossuiContribuicao = caixa("chkPossuiContribuicao", pnlPrevClient, "PREV_POSSUI_CONTRIBUICAO",
                                "Possui Retenção da Contribuição Previdenciária");
  chkPossuiContribuicao->OnClick = [this](TObject* s) { chkPossuiContribuicaoClick(s); };
  rotulo("lblTipoImposto", pnlPrevClient, "Tipo Imposto");
  edtTipoImposto = campo("edtTipoImposto", pnlPrevClient, "CODIGO_TIPO_IMPOSTO", 1);
  btnTipoImposto = Add<TSpeedButton>("btnTipoImposto", pnlPrevClient);
  txtTipoImposto = total("txtTipoImposto", pnlPrevClient, "DESCRICAO_TIPO_IMPOSTO");
  rotulo("lblTipoServico", pnlPrevClient, "Tipo Serviço");
  edtTipoServico = campo("edtTipoServico", pnlPrevClient, "CODIGO_TIPO_SERVICO", 1);
  btnTipoServico = Add<TSpeedButton>("btnTipoServico", pnlPrevClient);
  txtTipoServico = total("txtTipoServico", pnlPrevClient, "DESCRICAO_TIPO_SERVICO");
  edtTipoImposto->OnExit = [this](TObject* s) { edtTipoImpostoExit(s); };
  edtTipoImposto->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { edtTipoImpostoKeyDown(s, k, sh); };
  edtTipoServico->OnExit = [this](TObject* s) { edtTipoServicoExit(s); };
  edtTipoServico->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { edtTipoServicoKeyDown(s, k, sh); };

  pgctrlPrevidRetencoes = Add<TPageControl>("pgctrlPrevidRetencoes", tbPrevidencia);
  tbPrincipal = Add<TTabSheet>("tbPrincipal", pgctrlPrevidRetencoes);
  tbPrincipal->Caption = "Retenção Principal";
  tbAdicional = Add<TTabSheet>("tbAdicional", pgctrlPrevidRetencoes);
  tbAdicional->Caption = "Retenção Adicional";
  rotulo("lblPrevBaseCalculo", tbPrincipal, "Base Retenção");
  edtPrevBaseCalculo = campo("edtPrevBaseCalculo", tbPrincipal, "PREV_BASE_CALCULO", 1);
  // Tag 0, like the three additional rates: the tax type, not the withholding box, decides whether
  // a rate may be typed.
  edtPrincipalAliq = campo("edtPrincipalAliq", tbPrincipal, "PREV_ALIQUOTA");
  rotulo("lblPrincipalRetApurada", tbPrincipal, "Retenção Apurada (+)");
  edtPrincipalRetApurada = campo("edtPrincipalRetApurada", tbPrincipal, "PREV_RETENCAO_PRINCIPAL");
  chkLiberaRetencaoPrincipal =
      caixa("chkLiberaRetencaoPrincipal", tbPrincipal, "LIBERA_RETENCAO_PRINCIPAL", "Alterar o valor da retenção");
  rotulo("lblPrincipalSub", tbPrincipal, "Ret. Subcontratados (-)");
  edtPrincipalSub = campo("edtPrincipalSub", tbPrincipal, "PREV_RETENCAO_SUBCONTRATADO", 1);
  rotulo("lblPrincipalRetido", tbPrincipal, "Não Retidos por Processos (-)");
  // Read-only because the amount comes from the processes dialog, which AbreProcessosPrevidencia
  // opens and then copies the total from.
  edtPrincipalRetido = total("edtPrincipalRetido", tbPrincipal, "PREV_VALOR_PROCESSO_PRINCIPAL");
  lblPrevProcessoPrincipal = rotulo("lblPrevProcessoPrincipal", tbPrincipal, "Detalhes");
  rotulo("lblPrincipalTotal", tbPrincipal, "TOTAL   = ");
  edtPrincipalTotal = total("edtPrincipalTotal", tbPrincipal, "PREV_TOTAL_PRINCIPAL");
  rotulo("lbl15Anos", tbAdicional, "15 anos");
  edt15Anos = campo("edt15Anos", tbAdicional, "PREV_BASE_15_ANOS", 1);
  edtAliq15Anos = campo("edtAliq15Anos", tbAdicional, "PREV_ALIQUOTA_15_ANOS");
  rotulo("lbl20anos", tbAdicional, "20 anos");
  edt20anos = campo("edt20anos", tbAdicional, "PREV_BASE_20_ANOS", 1);
  edtAliq20Anos = campo("edtAliq20Anos", tbAdicional, "PREV_ALIQUOTA_20_ANOS");
  rotulo("lbl25Anos", tbAdicional, "25 anos");
  edt25Anos = campo("edt25Anos", tbAdicional, "PREV_BASE_25_ANOS", 1);
  edtAliq25Anos = campo("edtAliq25Anos", tbAdicional, "PREV_ALIQUOTA_25_ANOS");
  rotulo("lblAdicionalApurada", tbAdicional, "Retenção Apurada (+)");
  edtAdicionalApurada = campo("edtAdicionalApurada", tbAdicional, "PREV_RETENCAO_ADICIONAL");
  chkLiberaRetencaoAdicional =
      caixa("chkLiberaRetencaoAdicional", tbAdicional, "LIBERA_RETENCAO_ADICIONAL", "Alterar o valor da retenção");
  rotulo("lblValorProcessoAdicional", tbAdicional, "Não Retido por Processo (-)");
  edtValorProcessoAdicional = total("edtValorProcessoAdicional", tbAdicional, "PREV_VALOR_PROCESSO_ADICIONAL");
  lblPrevProcessoAdicional = rotulo("lblPrevProcessoAdicional", tbAdicional, "Detalhes");
  rotulo("lblAdicionalTotal", tbAdicional, "TOTAL    =");
  edtAdicionalTotal = total("edtAdicionalTotal", tbAdicional, "PREV_TOTAL_ADICIONAL");
  pnlTotalPrev = Add<TPanel>("pnlTotalPrev", tbPrevidencia);
  rotulo("lblTotalGeralPrevidencia", pnlTotalPrev, "Total Retenção");
  edtTotalGeralPrevidencia = total("edtTotalGeralPrevidencia", pnlTotalPrev, "PREV_TOTAL_GERAL");
  // The bases and the subcontracted retention, and the rates, recompute the retention on leaving.
  for (TDBEdit* base : {edtPrevBaseCalculo, edtPrincipalSub, edt15Anos, edt20anos, edt25Anos})
    base->OnExit = [this](TObject* s) { edtPrevBaseCalculoExit(s); };
  // A rate can differ from the tax type's own only when that type allows it, but leaving the edit
  // recomputes in either case.
  for (TDBEdit* aliquota : {edtPrincipalAliq, edtAliq15Anos, edtAliq20Anos, edtAliq25Anos})
    aliquota->OnExit = [this](TObject* s) { edtPrincipalAliqExit(s); };
  // Leaving a computed retention refreshes only the totals. Calling the server here would serve no
  // purpose for a typed value, which has to stand as typed.
  edtPrincipalRetApurada->OnExit = [this](TObject* s) { edtPrincipalRetApuradaExit(s); };
  edtAdicionalApurada->OnExit = [this](TObject* s) { edtAdicionalApuradaExit(s); };
  chkLiberaRetencaoPrincipal->OnClick = [this](TObject* s) { chkLiberaRetencaoPrincipalClick(s); };
  chkLiberaRetencaoAdicional->OnClick = [this](TObject* s) { chkLiberaRetencaoAdicionalClick(s); };

  // CalculaRetencaoPrevidencia finds these parameters by name, building the 15, 20 and 25 year
  // names from pieces, so a rename here must be repeated there. The two values are input and
  // output: they go in as 0 and come back as the computed retentions.
  strprcdCalculaPrevidencia.Name = "strprcdCalculaPrevidencia";
  strprcdCalculaPrevidencia.StoredProcName = "korva_mat.pkg_item_entrada.calcular_impostos_previdencia";
  for (const char* nome : {"p_prev_base_calculo", "p_prev_aliquota"})
    strprcdCalculaPrevidencia.CreateParam(data::ftFloat, nome, data::ptInput);
  strprcdCalculaPrevidencia.CreateParam(data::ftFloat, "p_valor_principal", data::ptInputOutput);
  for (const char* nome : {"p_prev_base_15_anos", "p_prev_aliquota_15_anos", "p_prev_base_20_anos",
                           "p_prev_aliquota_20_anos", "p_prev_base_25_anos", "p_prev_aliquota_25_anos"})
    strprcdCalculaPrevidencia.CreateParam(data::ftFloat, nome, data::ptInput);
  strprcdCalculaPrevidencia.CreateParam(data::ftFloat, "p_valor_adicional", data::ptInputOutput);
  HabilitaPrevidencia(false);
}

// Turns the whole tab on or off for the item. Only the edits tagged 1 become writable when it is
// on; the others are enabled but keep the ReadOnly they had, so totals stay locked and rates
// follow the tax type.
void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaPrevidencia(bool habilita) {
  // The searches and the processes' links do nothing while the item has no withholding.
  if (habilita) {
    btnTipoImposto->OnClick = [this](TObject* s) { btnTipoImpostoClick(s); };
    btnTipoServico->OnClick = [this](TObject* s) { btnTipoServicoClick(s); };
    lblPrevProcessoPrincipal->OnClick = [this](TObject* s) { lblPrevProcessoPrincipalClick(s); };
    lblPrevProcessoAdicional->OnClick = [this](TObject* s) { lblPrevProcessoAdicionalClick(s); };
  } else {
    // Removing the handlers also stops F3 in the code edits, since their key handlers test OnClick
    // before clicking the button.
    for (TControl* c : std::initializer_list<TControl*>{btnTipoImposto, btnTipoServico, lblPrevProcessoPrincipal,
                                                        lblPrevProcessoAdicional})
      c->OnClick = nullptr;
  }
  // Only direct children are visited, so every container that holds controls of the tab has to be
  // in this list. A control placed in a new panel would otherwise keep its state.
  for (TWinControl* pai : std::initializer_list<TWinControl*>{pnlPrevClient, pnlTotalPrev, tbPrincipal, tbAdicional}) {
    for (int i = 0; i < pai->ControlCount(); ++i) {
      TControl* controle = pai->Controls(i);
      const bool rotulo = dynamic_cast<TLabel*>(controle) != nullptr;
      const bool botao = dynamic_cast<TSpeedButton*>(controle) != nullptr;
      TDBEdit* edit = dynamic_cast<TDBEdit*>(controle);
      // Check boxes are skipped. The box that says the item has the withholding must stay usable
      // to turn it on again, and the two release boxes are switched by the callers.
      if (!rotulo && !botao && edit == nullptr) continue;
      controle->Enabled = habilita;
      if (edit != nullptr && edit->Tag == 1) {
        edit->ReadOnly = !habilita;
        edit->Color = habilita ? clWhite : clBtnFace;
      }
    }
  }
}

// Runs on the user's click and also from MostraPrevidencia when the item is shown. Clearing the
// box disables the controls but leaves the amounts already in the item.
void TF_Nota_Entrada_Detalhe_Item_Novo::chkPossuiContribuicaoClick(TObject* /*Sender*/) {
  if (MainTable == nullptr || !EmEdicao(*MainTable)) return;
  data::DataSet& item = *MainTable;
  // A closed invoice's withholding stays as it is.
  if (detalhe_.Lista().Q_Nota_Entrada.FieldByName("SITUACAO").AsString().substr(0, 1) == "F") return;
  const bool possui = chkPossuiContribuicao->Checked();
  HabilitaPrevidencia(possui);
  // Suggests a base only when it is null or 0, so a typed base survives. Goods of 1000, additional
  // expenses of 50 and a discount of 100 give 950, or 1050 when the box for ignoring the discount
  // is checked. The retention itself follows when the tax type, a base or a rate is left.
  if (possui && Numero(item, "PREV_BASE_CALCULO") == 0) {
    double base = Numero(item, "VALOR_MERCADORIA") + Numero(item, "DESPESAS_ACESSORIAS");
    if (!cbNaoConsideraDesconto->Checked()) base -= Numero(item, "DESCONTO_NOTA");
    item.FieldByName("PREV_BASE_CALCULO").SetAsFloat(base);
  }
  // HabilitaPrevidencia passes over check boxes, so the release boxes are set here.
  chkLiberaRetencaoPrincipal->Enabled = possui;
  chkLiberaRetencaoAdicional->Enabled = possui;
}

// Opens or locks the four rates together. Null, empty and 0 lock them; any other number opens
// them. The null test comes first so that an empty value is not converted. Only ReadOnly and
// colour change, as Enabled belongs to HabilitaPrevidencia.
void TF_Nota_Entrada_Detalhe_Item_Novo::AjustaAliquotasPrevidencia(const Variant& permitir) {
  const bool diversas = !permitir.IsNullOrEmpty() && permitir.AsDouble() != 0;
  for (TDBEdit* aliquota : {edtPrincipalAliq, edtAliq15Anos, edtAliq20Anos, edtAliq25Anos}) {
    aliquota->ReadOnly = !diversas;
    aliquota->Color = diversas ? clWindow : clBtnFace;
  }
}

// Takes the permission from the item, where edtTipoImpostoExit left it, so the rates get the right
// state without querying the tax type again.
void TF_Nota_Entrada_Detalhe_Item_Novo::tbPrevidenciaShow(TObject* /*Sender*/) {
  if (MainTable != nullptr) AjustaAliquotasPrevidencia(MainTable->FieldByName("PERMITIR_ALIQUOTAS_DIVERSAS").Value());
}

// Picks a tax type from those the invoice's category accepts. An empty result leaves the item
// untouched.
void TF_Nota_Entrada_Detalhe_Item_Novo::btnTipoImpostoClick(TObject* /*Sender*/) {
  if (edtTipoImposto->CanFocus()) edtTipoImposto->SetFocus();
  const Variant escolhido = F_PesquisaGlobal2->Open(
      kSqlPesquisaTiposImposto,
      {{"SEQUENCIAL_CATEGORIA_ENTRADA",
        detalhe_.Lista().Q_Nota_Entrada.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value()}},
      1, 2, 1, pgWordSearch);
  if (escolhido.IsNullOrEmpty() || MainTable == nullptr) return;
  // Needed before the field is written, and also because edtTipoImpostoExit returns at once
  // outside edit state and would then fill in no description or rates.
  if (!EmEdicao(*MainTable)) MainTable->Edit();
  MainTable->FieldByName("CODIGO_TIPO_IMPOSTO").SetValue(escolhido);
  // Assigning the field does not by itself run the exit, so it is called here to give a picked
  // code the same checks and rates as a typed one. The code must be in the field by now, as the
  // exit queries with it.
  edtTipoImpostoExit(edtTipoImposto);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::edtTipoImpostoKeyDown(TObject* /*Sender*/, Word& Key, TShiftState /*Shift*/) {
  // F3 works like the search button, and does nothing while HabilitaPrevidencia has the button
  // disabled or without its handler.
  if (Key == kF3 && btnTipoImposto->Enabled && btnTipoImposto->OnClick) btnTipoImposto->Click();
}

// Turns the tax type's code into a description, rates and a computed retention. An empty code
// clears just the description; an unknown one stops with a message. Otherwise the type's rates
// replace those in the item, null bases and amounts become 0, the retention is recomputed and the
// rate edits are opened or locked.
void TF_Nota_Entrada_Detalhe_Item_Novo::edtTipoImpostoExit(TObject* /*Sender*/) {
  if (MainTable == nullptr || !EmEdicao(*MainTable)) return;
  data::DataSet& item = *MainTable;
  data::Query& nota = detalhe_.Lista().Q_Nota_Entrada;
  // 1.
  if (edtTipoImposto->Text().empty()) {
    item.FieldByName("DESCRICAO_TIPO_IMPOSTO").Clear();
    return;
  }
  // 2.
  data::Query tipo;
  // The base query ends inside its WHERE, so one more AND narrows it to the typed code. The
  // category condition still applies: a type that exists but is not allowed for this invoice's
  // category also comes back empty.
  tipo.SQL.SetText(std::string(kSqlTiposImposto) + "\n   AND T.CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO");
  tipo.ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetValue(nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value());
  tipo.ParamByName("CODIGO_TIPO_IMPOSTO").SetValue(item.FieldByName("CODIGO_TIPO_IMPOSTO").Value());
  tipo.Open();
  if (tipo.IsEmpty()) {
    item.FieldByName("DESCRICAO_TIPO_IMPOSTO").Clear();
    MessageDlg("Código tipo imposto informado não foi encontrado.\r Verifique o cadastro de Tipo Imposto!", mtWarning,
               {mbOK});
    // Focus goes back to the code first, then EAbort ends the step, so no rates are copied and
    // nothing is recomputed for an unknown type.
    if (edtTipoImposto->CanFocus()) edtTipoImposto->SetFocus();
    throw EAbort();
  }
  // 3. The CPRB rate for a supplier contributing on gross revenue, the principal rate otherwise.
  item.FieldByName("DESCRICAO_TIPO_IMPOSTO").SetValue(tipo.FieldByName("DESCRICAO").Value());
  // Kept in the item as well, for tbPrevidenciaShow to read when the tab is opened later.
  item.FieldByName("PERMITIR_ALIQUOTAS_DIVERSAS").SetValue(tipo.FieldByName("PERMITIR_ALIQUOTAS_DIVERSAS").Value());
  const Variant receitaBruta = BuscaValor("korva_mat.FORNECEDOR", "PREVIDENCIA_SOBRE_RECEITA_BRU", "CODIGO_FORNECEDOR",
                                          "", nota.FieldByName("CODIGO_FORNECEDOR").Value());
  // Only the value 1 selects the CPRB rate; null, empty or any other number takes the principal
  // one. The choice affects PREV_ALIQUOTA alone, as the rates for 15, 20 and 25 years are the same
  // for both kinds of supplier.
  const bool cprb = !receitaBruta.IsNullOrEmpty() && receitaBruta.AsDouble() == 1;
  item.FieldByName("PREV_ALIQUOTA")
      .SetValue(tipo.FieldByName(cprb ? "REINF_ALIQUOTA_CPRB" : "REINF_ALIQUOTA_PRINCIPAL").Value());
  item.FieldByName("PREV_ALIQUOTA_15_ANOS").SetValue(tipo.FieldByName("REINF_ALIQUOTA_15_ANOS").Value());
  item.FieldByName("PREV_ALIQUOTA_20_ANOS").SetValue(tipo.FieldByName("REINF_ALIQUOTA_20_ANOS").Value());
  item.FieldByName("PREV_ALIQUOTA_25_ANOS").SetValue(tipo.FieldByName("REINF_ALIQUOTA_25_ANOS").Value());
  // 4.
  for (const char* campo : {"PREV_BASE_CALCULO", "PREV_RETENCAO_SUBCONTRATADO", "PREV_BASE_15_ANOS",
                            "PREV_BASE_20_ANOS", "PREV_BASE_25_ANOS", "PREV_RETENCAO_ADICIONAL"})
    if (item.FieldByName(campo).IsNull()) item.FieldByName(campo).SetAsFloat(0);
  // 5. and 6.
  CalculaRetencaoPrevidencia();
  // Comes last and uses the type just read, so the rates are opened or locked according to the new
  // type and not the previous one.
  AjustaAliquotasPrevidencia(tipo.FieldByName("PERMITIR_ALIQUOTAS_DIVERSAS").Value());
}

// Same path as the tax type search: set edit state, store the code, then run the exit to fill in
// the description. The search takes no parameters, since service types do not depend on the
// category.
void TF_Nota_Entrada_Detalhe_Item_Novo::btnTipoServicoClick(TObject* /*Sender*/) {
  if (edtTipoServico->CanFocus()) edtTipoServico->SetFocus();
  const Variant escolhido = F_PesquisaGlobal2->Open(kSqlPesquisaTiposServico, 1, 2, 1, pgWordSearch);
  if (escolhido.IsNullOrEmpty() || MainTable == nullptr) return;
  if (!EmEdicao(*MainTable)) MainTable->Edit();
  MainTable->FieldByName("CODIGO_TIPO_SERVICO").SetValue(escolhido);
  edtTipoServicoExit(edtTipoServico);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::edtTipoServicoKeyDown(TObject* /*Sender*/, Word& Key, TShiftState /*Shift*/) {
  if (Key == kF3 && btnTipoServico->Enabled && btnTipoServico->OnClick) btnTipoServico->Click();
}

// Checks the service type and fills in its description. Unlike the tax type it sets no rates, so
// nothing is recomputed.
void TF_Nota_Entrada_Detalhe_Item_Novo::edtTipoServicoExit(TObject* /*Sender*/) {
  if (MainTable == nullptr || !EmEdicao(*MainTable)) return;
  data::DataSet& item = *MainTable;
  if (edtTipoServico->Text().empty()) {
    item.FieldByName("DESCRICAO_TIPO_SERVICO").Clear();
    return;
  }
  // The description doubles as the proof that the code exists: a null or empty one is treated as
  // not found, and the code edit gets the focus back.
  const Variant descricao =
      BuscaValor("korva_fis.V_REINF_CLASSIFICACAO_SERVICOS", "DESCRICAO", "CODIGO", "", Variant(edtTipoServico->Text()));
  item.FieldByName("DESCRICAO_TIPO_SERVICO").SetValue(descricao);
  if (descricao.IsNullOrEmpty()) {
    item.FieldByName("DESCRICAO_TIPO_SERVICO").Clear();
    MessageDlg("Código tipo serviço informado não foi encontrado.", mtWarning, {mbOK});
    if (edtTipoServico->CanFocus()) edtTipoServico->SetFocus();
    throw EAbort();
  }
}

// Sends the bases and rates, null as 0, to the server and puts back the two retentions it returns.
// Subcontracted and process amounts are not sent; CalculaTotaisPrevidencia deducts them
// afterwards, so it has to follow every computation.
void TF_Nota_Entrada_Detalhe_Item_Novo::CalculaRetencaoPrevidencia() {
  if (MainTable == nullptr) return;
  data::DataSet& item = *MainTable;
  data::StoredProc& p = strprcdCalculaPrevidencia;
  p.ParamByName("p_prev_base_calculo").SetAsFloat(Numero(item, "PREV_BASE_CALCULO"));
  p.ParamByName("p_prev_aliquota").SetAsFloat(Numero(item, "PREV_ALIQUOTA"));
  // The procedure object is kept between calls and this parameter also receives the result.
  // Setting it to 0 keeps the last computed retention from being sent as input.
  p.ParamByName("p_valor_principal").SetAsFloat(0);
  // Each turn fills one base and rate pair: "20" copies PREV_BASE_20_ANOS to p_prev_base_20_anos
  // and PREV_ALIQUOTA_20_ANOS to p_prev_aliquota_20_anos.
  for (const char* anos : {"15", "20", "25"}) {
    p.ParamByName(std::string("p_prev_base_") + anos + "_anos")
        .SetAsFloat(Numero(item, (std::string("PREV_BASE_") + anos + "_ANOS").c_str()));
    p.ParamByName(std::string("p_prev_aliquota_") + anos + "_anos")
        .SetAsFloat(Numero(item, (std::string("PREV_ALIQUOTA_") + anos + "_ANOS").c_str()));
  }
  p.ParamByName("p_valor_adicional").SetAsFloat(0);
  p.ExecProc();
  // The procedure runs in any state, but its results are written only to an item being edited.
  if (!EmEdicao(item)) return;
  // A released retention keeps what the user typed.
  if (!chkLiberaRetencaoPrincipal->Checked())
    item.FieldByName("PREV_RETENCAO_PRINCIPAL").SetValue(p.ParamByName("p_valor_principal").Value());
  // The two releases are independent: with only the principal one checked, the additional
  // retention is still replaced by the server's value.
  if (!chkLiberaRetencaoAdicional->Checked())
    item.FieldByName("PREV_RETENCAO_ADICIONAL").SetValue(p.ParamByName("p_valor_adicional").Value());
  CalculaTotaisPrevidencia();
}

// Works from the fields alone, without the server. A principal retention of 110 with 20
// subcontracted and 30 not retained by processes totals 60; an additional one of 40 less 10 by
// processes totals 30; the grand total is 90. Only the principal part has a subcontracted
// deduction.
void TF_Nota_Entrada_Detalhe_Item_Novo::CalculaTotaisPrevidencia() {
  if (MainTable == nullptr || !EmEdicao(*MainTable)) return;
  data::DataSet& item = *MainTable;
  const double principal = Numero(item, "PREV_RETENCAO_PRINCIPAL") - Numero(item, "PREV_RETENCAO_SUBCONTRATADO") -
                           Numero(item, "PREV_VALOR_PROCESSO_PRINCIPAL");
  const double adicional = Numero(item, "PREV_RETENCAO_ADICIONAL") - Numero(item, "PREV_VALOR_PROCESSO_ADICIONAL");
  item.FieldByName("PREV_TOTAL_PRINCIPAL").SetAsFloat(principal);
  item.FieldByName("PREV_TOTAL_ADICIONAL").SetAsFloat(adicional);
  item.FieldByName("PREV_TOTAL_GERAL").SetAsFloat(principal + adicional);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::edtPrevBaseCalculoExit(TObject* /*Sender*/) { CalculaRetencaoPrevidencia(); }

void TF_Nota_Entrada_Detalhe_Item_Novo::edtPrincipalAliqExit(TObject* /*Sender*/) { CalculaRetencaoPrevidencia(); }

void TF_Nota_Entrada_Detalhe_Item_Novo::edtPrincipalRetApuradaExit(TObject* /*Sender*/) {
  CalculaTotaisPrevidencia();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::edtAdicionalApuradaExit(TObject* /*Sender*/) { CalculaTotaisPrevidencia(); }

// Shared by both release boxes. Checked, the computed value becomes an enabled, light yellow edit
// that the user can type over; cleared, it is disabled and grey again. The recomputation at the
// end relies on the box already being clear, because CalculaRetencaoPrevidencia tests the same box
// before overwriting the value.
void TF_Nota_Entrada_Detalhe_Item_Novo::LiberaRetencao(TDBCheckBox* caixa, TDBEdit* valor) {
  const bool liberado = caixa->Checked();
  valor->Enabled = liberado;
  valor->ReadOnly = !liberado;
  valor->Color = liberado ? kAmareloClaro : clBtnFace;
  valor->Font.Color = liberado ? clBlack : kCinza;
  // Clearing the box brings the computed value back.
  if (!liberado && MainTable != nullptr) CalculaRetencaoPrevidencia();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::chkLiberaRetencaoPrincipalClick(TObject* /*Sender*/) {
  LiberaRetencao(chkLiberaRetencaoPrincipal, edtPrincipalRetApurada);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::chkLiberaRetencaoAdicionalClick(TObject* /*Sender*/) {
  LiberaRetencao(chkLiberaRetencaoAdicional, edtAdicionalApurada);
}

// Gives the code the processes dialog is opened with: 0 becomes "P" and any other number "A". The
// two link handlers pass 0 for the principal retention and 1 for the additional one.
std::string TF_Nota_Entrada_Detalhe_Item_Novo::TipoProcessoPrevidencia(int tipo) { return tipo == 0 ? "P" : "A"; }

// Saves the item with its BeforePost handler detached. The handler waits in eventoBefore, which
// holds just one, so this must not be called again before it returns: the inner call would store
// the empty handler over the real one.
void TF_Nota_Entrada_Detalhe_Item_Novo::GravaItemSemAntesGravar(bool colocaEmEdicao) {
  data::Query& item = detalhe_.Q_Item_Entrada;
  if (colocaEmEdicao && !EmEdicao(item)) item.Edit();
  // The item's own BeforePost (which also creates assets and checks CIAP parcels) is left out: the
  // detail's item checks run instead, then the form's save.
  eventoBefore = item.BeforePost;
  // Has to be detached before the save below, or a post made there would run it.
  item.BeforePost = nullptr;
  // Runs after success and after failure alike. It reattaches the handler and, if the query is
  // still open, returns the item to edit state so that the user can go on typing.
  const auto devolve = [&] {
    item.BeforePost = eventoBefore;
    eventoBefore = nullptr;
    if (item.Active() && !EmEdicao(item)) item.Edit();
  };
  try {
    // The checks come first: if they throw, Grava is not reached. The exception is passed on once
    // the handler is back, so the caller stops too.
    detalhe_.BeforePostItemEntrada();
    Grava();
  } catch (...) {
    devolve();
    throw;
  }
  devolve();
}

// Saves the item, shows its processes and brings their total back into the field named by campo. A
// failed save throws, so the dialog is not opened for an item that could not be stored.
void TF_Nota_Entrada_Detalhe_Item_Novo::AbreProcessosPrevidencia(int tipo, const char* campo, double codigoEmpresa,
                                                                 double sequencialItemEntrada) {
  // 1. The processes refer to a stored item.
  GravaItemSemAntesGravar(false);
  // 2. and 3.
  auto dialogo = CreateForm<TF_Nota_Entrada_Detalhe_Item_Processos>(sequencialItemEntrada,
                                                                    TipoProcessoPrevidencia(tipo), codigoEmpresa);
  dialogo->ShowModal();
  // Read after the dialog closes, however it was closed, so the item gets the total as the dialog
  // then reports it.
  const double total = dialogo->valorTotalDosProcessos();
  MainTable->FieldByName(campo).SetAsFloat(total);
  // The new process amount counts only in the totals, which this call refreshes as its last step.
  // A total of 30 on a principal retention of 110 brings PREV_TOTAL_PRINCIPAL to 80 when nothing
  // is subcontracted.
  CalculaRetencaoPrevidencia();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::lblPrevProcessoPrincipalClick(TObject* /*Sender*/) {
  AbreProcessosPrevidencia(0, "PREV_VALOR_PROCESSO_PRINCIPAL",
                           detalhe_.Lista().Q_Nota_Entrada.FieldByName("CODIGO_EMPRESA").AsFloat(),
                           MainTable->FieldByName("SEQUENCIAL_ITEM_ENTRADA").AsFloat());
}

// The type and the field go together: 1 with the additional amount here, 0 with the principal
// amount in the other link. Crossing them would deduct the processes from the wrong retention.
void TF_Nota_Entrada_Detalhe_Item_Novo::lblPrevProcessoAdicionalClick(TObject* /*Sender*/) {
  AbreProcessosPrevidencia(1, "PREV_VALOR_PROCESSO_ADICIONAL",
                           detalhe_.Lista().Q_Nota_Entrada.FieldByName("CODIGO_EMPRESA").AsFloat(),
                           MainTable->FieldByName("SEQUENCIAL_ITEM_ENTRADA").AsFloat());
}

// Prepares the tab for the item being shown. The totals are computed first because they are not
// stored with the item, and then the controls are set from its withholding box.
void TF_Nota_Entrada_Detalhe_Item_Novo::MostraPrevidencia() {
  CalculaTotaisPrevidencia();
  pgctrlPrevidRetencoes->SetActivePage(tbPrincipal);
  chkPossuiContribuicaoClick(chkPossuiContribuicao);
  const bool possui = chkPossuiContribuicao->Checked();
  // Repeated here because chkPossuiContribuicaoClick returns early for an item not being edited or
  // a closed invoice, and would leave the release boxes as the previous item had them.
  chkLiberaRetencaoPrincipal->Enabled = possui;
  chkLiberaRetencaoAdicional->Enabled = possui;
}

// An item without the withholding passes. With it, both codes are required, and an empty code
// reads as 0 and fails. On false the user has already seen the message, so the caller need only
// stop.
bool TF_Nota_Entrada_Detalhe_Item_Novo::ValidaTiposPrevidencia() {
  if (!chkPossuiContribuicao->Checked() || MainTable == nullptr) return true;
  if (Numero(*MainTable, "CODIGO_TIPO_IMPOSTO") != 0 && Numero(*MainTable, "CODIGO_TIPO_SERVICO") != 0) return true;
  MessageDlg("Atenção! Esta Nota exige que seja informado o Tipo Imposto e Tipo Serviço do item da Nota de Entrada!",
             mtWarning, {mbOK});
  return false;
}

}  // namespace korva::purchasing
