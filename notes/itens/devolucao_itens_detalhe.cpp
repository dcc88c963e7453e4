// The return-note item editor: its controls, opening, the situation rule of the ICMS and
// PIS/COFINS CSTs with their changes and searches, the return's CFOP, the DIEF choice and the
// DIFAL tab.
#include "frame/item_tax_formulas.h"
#include "frame/korva_lookups.h"
#include "frame/search/pesquisa_global.h"
#include "frame/search/pesquisa_global5.h"
#include "notes/detalhe/f_notas_fiscais_detalhe.h"
#include "notes/itens/controles_dados_item.h"
#include "notes/itens/f_notas_fiscais_devolucao_itens_detalhe.h"
#include "notes/itens/pis_cofins_item.h"
#include "notes/itens/regras_tributacao_item.h"
#include "platform/base/exceptions.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::notes {

namespace {

// Finds a CFOP only among the 'S' operations, so a code that exists under another operation comes
// back empty and DBEdit15Exit refuses it as nonexistent.
constexpr const char* kSqlNatureza = R"(/*PRG #6752*/
SELECT OPERACAO, TIPO_NATUREZA, NOME
  FROM korva_mat.natureza_operacao
 WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO
   AND OPERACAO = 'S')";

// Locks a control in three ways at once. Habilita later changes just Enabled and Color, so a
// control locked here stays read-only even if Habilita enables it.
void SomenteLeitura(TControl* controle) {
  controle->Enabled = false;
  controle->ReadOnly = true;
  controle->Color = clMenu;
}

}  // namespace

KORVA_REGISTER_FORM_ON(TF_NotasFiscaisDevolucaoItensDetalhe, TF_NotasFiscaisDetalhe);

TF_NotasFiscaisDevolucaoItensDetalhe::TF_NotasFiscaisDevolucaoItensDetalhe(TComponent* owner,
                                                                           TF_NotasFiscaisDetalhe& detalhe)
    : TF_DetailGrid5(owner), detalhe_(detalhe) {
  // construir assigns the control pointers that ligarEventos dereferences, so it has to run first.
  construir();
  ligarEventos();
  FormCreate(this);
  // The material, warehouse, unit, quantity and price edits built earlier are disabled, which
  // makes the CFOP the first field the user can type in.
  FirstTabField = DBEdit15;
}

void TF_NotasFiscaisDevolucaoItensDetalhe::construir() {
  Caption = "Detalhes Itens Devolução - Faturamento";
  // The editor works on items the return already has, so both entries for a new record are taken
  // away.
  B_Novo->Visible = false;
  Novo1->Enabled = false;
  Novo1->Visible = false;
  // The controls are bound to a data source that belongs to the detail form, so that form must
  // outlive this editor.
  data::DataSource& fonte = detalhe_.DS_Item_Devolucao;
  const auto campo = [this, &fonte](TComponent* parent, const std::string& name, const std::string& field,
                                    const std::string& caption) {
    return CampoRotulado(*this, fonte, name, field, caption, parent);
  };
  const auto texto = [this, &fonte](TComponent* parent, const std::string& name, const std::string& field) {
    return TextoDeDados(*this, fonte, name, field, parent);
  };

  DBEditMaterial = campo(nullptr, "DBEditMaterial", "CODIGO_MATERIAL", "Material");
  DBTextMaterial = texto(nullptr, "DBTextMaterial", "NOME_MATERIAL");
  DBEditAlmoxarifado = campo(nullptr, "DBEditAlmoxarifado", "CODIGO_ALMOXARIFADO", "Almoxarifado");
  DBTextAlmoxarifado = texto(nullptr, "DBTextAlmoxarifado", "NOME_ALMOXARIFADO");
  DBEditUnidade = campo(nullptr, "DBEditUnidade", "CODIGO_UNIDADE_DIGITADA", "Unidade");
  DBTextUnidade = texto(nullptr, "DBTextUnidade", "UNIDADE_MEDIDA");
  DBEditQuantidadeDigitada = campo(nullptr, "DBEditQuantidadeDigitada", "QUANTIDADE_DIGITADA", "Quantidade Digitada");
  DBEditQuantidade = campo(nullptr, "DBEditQuantidade", "QUANTIDADE", "Quantidade");
  DBEditValorUnitario = campo(nullptr, "DBEditValorUnitario", "VALOR_UNITARIO", "Valor Unitário");
  // The identification, quantities and unit price of the item are shown but locked. Only the CFOP
  // and the tax data can be changed here.
  for (TControl* c : {static_cast<TControl*>(DBEditMaterial), static_cast<TControl*>(DBEditAlmoxarifado),
                      static_cast<TControl*>(DBEditUnidade), static_cast<TControl*>(DBEditQuantidadeDigitada),
                      static_cast<TControl*>(DBEditQuantidade), static_cast<TControl*>(DBEditValorUnitario)})
    SomenteLeitura(c);
  Add<TLabel>("LabelValorTotal")->Caption = "Valor Total";
  DBTextValorTotal = texto(nullptr, "DBTextValorTotal", "VALOR_TOTAL");
  Add<TLabel>("LabelNotaEntrada")->Caption = "Nota Entrada";
  DBTextNotaEntrada = texto(nullptr, "DBTextNotaEntrada", "NOTA_ENTRADA");
  Add<TLabel>("LabelNCM")->Caption = "NCM";
  DBTextNCM = texto(nullptr, "DBTextNCM", "NCM");

  DBEdit15 = campo(nullptr, "DBEdit15", "CODIGO_NATUREZA_DEVOLUCAO", "Natureza Operação");
  b_natureza = BotaoPesquisa(*this, nullptr, "b_natureza");
  DBTextNatureza = texto(nullptr, "DBTextNatureza", "DESCRICAO_NATUREZA_OPERACAO");
  PageControl1 = Add<TPageControl>("PageControl1");
  TabICMS = AbaItem(*this, PageControl1, "TabICMS", "ICMS");
  TabICMSST = AbaItem(*this, PageControl1, "TabICMSST", "ICMS ST");
  TabIPI = AbaItem(*this, PageControl1, "TabIPI", "IPI");
  TabPISCOFINS = AbaItem(*this, PageControl1, "TabPISCOFINS", "PIS/COFINS");
  TabDIFAL = AbaItem(*this, PageControl1, "TabDIFAL", "DIFAL");

  DBEdit47 = campo(TabICMS, "DBEdit47", "SITUACAO_TRIBUTARIA_ICMS", "Situação Tributária");
  SpeedButton8 = BotaoPesquisa(*this, TabICMS, "SpeedButton8");
  DBTextSituacaoICMS = texto(TabICMS, "DBTextSituacaoICMS", "DESCRICAO_SITUACAO_TRIBUTARIA");
  DBRadioGroupModalidadeICMS = ModalidadePauta(*this, TabICMS, fonte, "DBRadioGroupModalidadeICMS", "MODALIDADE_ICMS",
                                          "Base ICMS calculada com Pauta");
  // Stays disabled whatever the CST. Its value still matters: verifica_situacao copies it to
  // MODALIDADE_ICMS_ST when that field is null.
  DBRadioGroupModalidadeICMS->Enabled = false;
  DBEdit19 = campo(TabICMS, "DBEdit19", "BASE_CALCULO_ICMS", "Base Cálculo");
  // The base is not typed: DBEdit30Exit writes it from the result of CalculoIcms.
  SomenteLeitura(DBEdit19);
  DBEdit21 = campo(TabICMS, "DBEdit21", "ALIQUOTA_ICMS_NFE", "Aliq.");
  DBEdit30 = campo(TabICMS, "DBEdit30", "REDUCAO_BASE_ICMS", "Aliq. Redução");
  DBEdit20 = campo(TabICMS, "DBEdit20", "VALOR_ICMS_NFE", "Valor Imposto");
  // Written by calculaICMS after a change of rate or deferral, and by DBEdit30Exit after a change
  // of reduction or CST.
  SomenteLeitura(DBEdit20);
  DBEditdiferido = campo(TabICMS, "DBEditdiferido", "ICMS_DIFERIDO", "ICMS Diferido");
  // Built open; HabilitaICMSDestacado locks it for tax type 1, where the value is copied from
  // VALOR_ICMS_NFE instead of typed.
  DBEditIcmsDestacado = campo(TabICMS, "DBEditIcmsDestacado", "VALOR_ICMS_DESTACADO_NFE", "ICMS Destacado NF-e");
  DBCheckBoxEstorno = Add<TDBCheckBox>("DBCheckBoxEstorno", TabICMS);
  DBCheckBoxEstorno->Caption = "Gera Estorno de Débito Indevido na Apuração";
  DBCheckBoxEstorno->SetDataSource(&fonte);
  DBCheckBoxEstorno->SetDataField("GERA_ESTORNO_DEBITO_INDEVIDO");
  DBCheckBoxEstorno->SetValueChecked("1");
  DBCheckBoxEstorno->SetValueUnchecked("0");
  // Hidden until FormShow has looked at the global parameter and at the value stored in the item.
  DBCheckBoxEstorno->Visible = false;

  DBRadioGroupModalidadeST = ModalidadePauta(*this, TabICMSST, fonte, "DBRadioGroupModalidadeST", "MODALIDADE_ICMS_ST",
                                        "Base ICMS ST calculada com Pauta");
  DBEdit22 = campo(TabICMSST, "DBEdit22", "BASE_CALCULO_ICMS_ST", "Base Cálculo");
  DBEdit41 = campo(TabICMSST, "DBEdit41", "ALIQUOTA_ICMS_ST", "Aliq.");
  DBEdit43 = campo(TabICMSST, "DBEdit43", "VALOR_ICMS_ST", "Valor Imposto");
  Add<TLabel>("LabelOperacaoDief", TabICMSST)->Caption = "Operação DIEF";
  cbOperacaoDief = Add<TDBLookupComboBox>("cbOperacaoDief", TabICMSST);
  cbOperacaoDief->SetDataSource(&fonte);
  cbOperacaoDief->SetDataField("OPERACAO_ST_DIEF");
  // The list comes from dsDief, while the chosen CODIGO is stored in the item's OPERACAO_ST_DIEF;
  // the user sees DESCRITIVO.
  cbOperacaoDief->ListSource = &dsDief;
  cbOperacaoDief->KeyField = "CODIGO";
  cbOperacaoDief->ListField = "DESCRITIVO";
  cbOperacaoDief->TabStop = true;

  DBEdit8 = campo(TabIPI, "DBEdit8", "SITUACAO_TRIBUTARIA_IPI", "Situação Tributária");
  DBTextSituacaoIPI = texto(TabIPI, "DBTextSituacaoIPI", "DESCRICAO_SITUACAO_IPI");
  DBEditBaseIPI = campo(TabIPI, "DBEditBaseIPI", "BASE_CALCULO_IPI", "Base Cálculo");
  DBEditAliquotaIPI = campo(TabIPI, "DBEditAliquotaIPI", "ALIQUOTA_IPI_NFE", "Aliq.");
  DBEditValorIPI = campo(TabIPI, "DBEditValorIPI", "VALOR_IPI_NFE", "Valor Imposto");
  // The IPI is display only, and verifica_situacao ignores its CST. VALOR_IPI_NFE still counts for
  // the ICMS when DESTACA_IPI_BASE_CALCULO_ICMS is 1, because DBEdit30Exit then passes it to
  // CalculoIcms.
  for (TControl* c : {static_cast<TControl*>(DBEdit8), static_cast<TControl*>(DBEditBaseIPI),
                      static_cast<TControl*>(DBEditAliquotaIPI), static_cast<TControl*>(DBEditValorIPI)})
    SomenteLeitura(c);

  DBEdit29 = campo(TabPISCOFINS, "DBEdit29", "SITUACAO_TRIBUTARIA_PIS", "Situação Tributária");
  b_situacao_pis = BotaoPesquisa(*this, TabPISCOFINS, "b_situacao_pis");
  DBTextSituacaoPIS = texto(TabPISCOFINS, "DBTextSituacaoPIS", "DESCRICAO_SITUACAO_PIS");
  DBEdit31 = campo(TabPISCOFINS, "DBEdit31", "BASE_CALCULO_PIS", "Base Cálculo PIS");
  DBEdit32 = campo(TabPISCOFINS, "DBEdit32", "ALIQUOTA_PERCENTUAL_PIS", "Alíquota PIS");
  DBEditValorPIS = campo(TabPISCOFINS, "DBEditValorPIS", "VALOR_PIS_NFE", "Valor PIS");
  // The PIS value is always derived, from the exits of its base and rate and from
  // RecalculaBasesPISCOFINS; the COFINS value below works the same way.
  SomenteLeitura(DBEditValorPIS);
  DBEdit6 = campo(TabPISCOFINS, "DBEdit6", "BASE_CALCULO_COFINS", "Base Cálculo COFINS");
  DBEdit35 = campo(TabPISCOFINS, "DBEdit35", "ALIQUOTA_PERCENTUAL_COFINS", "Alíquota COFINS");
  DBEditValorCOFINS = campo(TabPISCOFINS, "DBEditValorCOFINS", "VALOR_COFINS_NFE", "Valor COFINS");
  SomenteLeitura(DBEditValorCOFINS);

  // On this page CalcularDIFALDevolucao reads the rates, the share and the reduction, and
  // overwrites the destination base, both ICMS values and the poverty value. The base typed here
  // is not an input to it: the calculation starts from BASE_CALCULO_ICMS.
  DBEditDifalBase = campo(TabDIFAL, "DBEditDifalBase", "DIFAL_BASE_ICMS_DESTINO", "Base Calc. UF Término");
  DBEditDifalAliquota = campo(TabDIFAL, "DBEditDifalAliquota", "DIFAL_ALIQUOTA_ICMS_DESTINO", "Alíquota UF Término");
  DBEditDifalPartilha = campo(TabDIFAL, "DBEditDifalPartilha", "DIFAL_PERCENTUAL_PARTILHA", "Percentual Partilha");
  DBEditDifalInicio = campo(TabDIFAL, "DBEditDifalInicio", "DIFAL_VALOR_ICMS_INICIO", "Valor ICMS Início");
  DBEditDifalDestino = campo(TabDIFAL, "DBEditDifalDestino", "DIFAL_VALOR_ICMS_DESTINO", "Valor ICMS Término");
  DBEditDifalPobreza = campo(TabDIFAL, "DBEditDifalPobreza", "DIFAL_PERCENTUAL_POBREZA", "% Combate Pobreza");
  DBEditDifalValorPobreza =
      campo(TabDIFAL, "DBEditDifalValorPobreza", "DIFAL_VALOR_COMBATE_POBREZA", "Valor Combate Pobreza");
  DBEditDifalReducao =
      campo(TabDIFAL, "DBEditDifalReducao", "DIFAL_ALIQUOTA_REDUCAO_DESTINO", "Alíq. Redução UF Término");
  DBEditDifalInterestadual =
      campo(TabDIFAL, "DBEditDifalInterestadual", "DIFAL_ALIQUOTA_INTERESTADUAL", "Alíquota InterEstadual");
  btnCalculoDifal = Add<TButton>("btnCalculoDifal", TabDIFAL);
  btnCalculoDifal->Caption = "Calcular";
  btnCalculoDifal->TabStop = true;

  qryDief.Name = "qryDief";
  // Without this link the combo box would have no rows, since dsDief is its only list source.
  dsDief.SetDataSet(&qryDief);
}

void TF_NotasFiscaisDevolucaoItensDetalhe::ligarEventos() {
  using F = TF_NotasFiscaisDevolucaoItensDetalhe;
  // The member pointer is captured by value because the event fires long after this helper has
  // returned; the form itself is captured as a plain pointer.
  const auto saida = [this](TDBEdit* edit, void (F::*metodo)(TObject*)) {
    edit->OnExit = [this, metodo](TObject* sender) { (this->*metodo)(sender); };
  };
  const auto entrada = [this](TDBEdit* edit, void (F::*metodo)(TObject*)) {
    edit->OnEnter = [this, metodo](TObject* sender) { (this->*metodo)(sender); };
  };
  // F3 in a code edit clicks its search button.
  const auto f3 = [](TDBEdit* edit, TSpeedButton* botao) {
    // The enabled test keeps F3 from opening a search whose button is locked.
    edit->OnKeyDown = [botao](TObject*, Word& Key, TShiftState) {
      if (Key == VK_F3 && botao->Enabled) botao->Click();
    };
  };
  saida(DBEdit15, &F::DBEdit15Exit);
  b_natureza->OnClick = [this](TObject* s) { b_naturezaClick(s); };
  f3(DBEdit15, b_natureza);
  entrada(DBEdit47, &F::DBEdit47Enter);
  saida(DBEdit47, &F::DBEdit47Exit);
  SpeedButton8->OnClick = [this](TObject* s) { SpeedButton8Click(s); };
  f3(DBEdit47, SpeedButton8);
  saida(DBEdit21, &F::DBEdit21Exit);
  saida(DBEditdiferido, &F::DBEditdiferidoExit);
  saida(DBEdit30, &F::DBEdit30Exit);
  entrada(DBEditIcmsDestacado, &F::DBEditIcmsDestacadoEnter);
  saida(DBEditIcmsDestacado, &F::DBEditIcmsDestacadoExit);
  // The ST value follows its base and rate.
  saida(DBEdit22, &F::DBEdit41Exit);
  // DBEdit43, the ST value itself, has no exit handler: a value typed there stands until the base
  // or the rate is left with a rate above 0.
  saida(DBEdit41, &F::DBEdit41Exit);
  entrada(DBEdit29, &F::DBEdit29Enter);
  saida(DBEdit29, &F::DBEdit29Exit);
  b_situacao_pis->OnClick = [this](TObject* s) { b_situacao_pisClick(s); };
  f3(DBEdit29, b_situacao_pis);
  saida(DBEdit31, &F::DBEdit31Exit);
  saida(DBEdit32, &F::DBEdit32Exit);
  saida(DBEdit6, &F::DBEdit6Exit);
  saida(DBEdit35, &F::DBEdit35Exit);
  // Among the DIFAL edits only this one reacts on exit, because its amount takes part in the
  // PIS/COFINS bases when the supplier has the injunction.
  saida(DBEditDifalValorPobreza, &F::DBEditDifalValorPobrezaExit);
  btnCalculoDifal->OnClick = [this](TObject* s) { btnCalculoDifalClick(s); };
  // Showing the DIFAL tab puts the focus on its base.
  PageControl1->OnChange = [this](TObject*) {
    if (PageControl1->ActivePage() == TabDIFAL) Foca(DBEditDifalBase);
  };
}

// Sets only the text of the list query. It is opened later through configurarDief, once the item's
// values are known.
void TF_NotasFiscaisDevolucaoItensDetalhe::FormCreate(TObject* /*Sender*/) {
  // The DIEF choice is built from the operation, the nature type and the ST value.
  qryDief.SQL.SetText(kSqlOperacoesDief);
}

// --- helpers ---

data::Query& TF_NotasFiscaisDevolucaoItensDetalhe::item() const {
  // The detail's return items, also while the editor is closed (the DIEF choice is kept current).
  return MainTable != nullptr ? *MainTable : detalhe_.Q_Item_Devolucao;
}

// The note's header record, from which the tax methods take the supplier, the company, the states
// and the totals. They read it and never write to it.
data::Query& TF_NotasFiscaisDevolucaoItensDetalhe::nota() const { return detalhe_.Nota(); }

// A null field reads as 0, so callers cannot tell an empty value from a typed zero. The deferral
// rule in verifica_situacao relies on this: null and 0 both count as not filled in.
double TF_NotasFiscaisDevolucaoItensDetalhe::valor(const char* campo) const {
  const data::Field& field = item().FieldByName(campo);
  return field.IsNull() ? 0 : field.AsFloat();
}

std::string TF_NotasFiscaisDevolucaoItensDetalhe::texto(const char* campo) const {
  return item().FieldByName(campo).AsString();
}

// Changes the field in the current item record; none of the methods here posts it.
void TF_NotasFiscaisDevolucaoItensDetalhe::grava(const char* campo, double valor) {
  item().FieldByName(campo).SetAsFloat(valor);
}

void TF_NotasFiscaisDevolucaoItensDetalhe::escreve(const char* campo, const Variant& valor) {
  item().FieldByName(campo).SetValue(valor);
}

// Covers both an edited and an inserted record, whereas calculaICMS accepts dsEdit alone.
bool TF_NotasFiscaisDevolucaoItensDetalhe::Editando() const {
  return item().State() == data::dsEdit || item().State() == data::dsInsert;
}

// An enabled control always gets the window colour; the caller picks only the colour of the
// disabled state. ReadOnly is not touched.
void TF_NotasFiscaisDevolucaoItensDetalhe::Habilita(TControl* controle, bool habilitado, TColor desabilitada) {
  controle->Enabled = habilitado;
  controle->Color = habilitado ? clWindow : desabilitada;
}

// A control that cannot take the focus, for instance on a page that is not showing, is skipped
// instead of failing in SetFocus.
void TF_NotasFiscaisDevolucaoItensDetalhe::Foca(TWinControl* controle) {
  if (controle != nullptr && controle->CanFocus()) controle->SetFocus();
}

// Never returns to the caller. Abort raises the silent exception, so the checks that call this
// need no return after it, and the focus has to be moved before it.
void TF_NotasFiscaisDevolucaoItensDetalhe::Recusa(TWinControl* edit, const std::string& mensagem) {
  MessageDlg(mensagem, mtError, {mbOK});
  Foca(edit);
  Abort();
}

// --- opening ---

void TF_NotasFiscaisDevolucaoItensDetalhe::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  vicmsDiferidoGrupoICMS = 0;
  const std::string pis = texto("SITUACAO_TRIBUTARIA_PIS");
  // This does more than set up the controls: opening an item can already zero fields its CSTs do
  // not allow and, for a supplier with the injunction, rewrite the PIS/COFINS bases.
  verifica_situacao(texto("SITUACAO_TRIBUTARIA_ICMS"), texto("SITUACAO_TRIBUTARIA_IPI"),
                    texto("SITUACAO_TRIBUTARIA_COFINS"), pis);
  // The description is looked up again from the code on every opening; an item with no CST keeps
  // what the record holds.
  if (!DBEdit47->Text().empty())
    escreve("DESCRICAO_SITUACAO_TRIBUTARIA", BuscaValor("korva_fis.Situacao_Tributaria", "Descricao",
                                                        "Codigo_Situacao_Tributaria", "", Variant(DBEdit47->Text())));
  // The ICMS page becomes the active one before habilitarDIFAL may hide the DIFAL tab, so the page
  // being hidden is not the one on display.
  PageControl1->SetActivePage(TabICMS);
  habilitarDIFAL();
  // At opening the operation and nature type come from the item itself; after a change of CFOP,
  // DBEdit15Exit passes those of the code it found.
  configurarDief(texto("OPERACAO"), texto("TIPO_NATUREZA"), valor("VALOR_ICMS_ST"));
  // An item that already has the flag set shows the box even with the parameter off, so the stored
  // choice stays visible.
  DBCheckBoxEstorno->Visible = Gera_Estorno_Debito_Indevido_Devolucao > 0 || valor("GERA_ESTORNO_DEBITO_INDEVIDO") > 0;
  // Reads back the type that verifica_situacao has just stored for the current CST, which is why
  // this comes after that call.
  V_CodigoTipoTributacao = static_cast<int>(valor("CODIGO_TIPO_TRIBUTACAO_ICMS"));
  HabilitaICMSDestacado(V_CodigoTipoTributacao);
}

// --- situation rule ---

void TF_NotasFiscaisDevolucaoItensDetalhe::verifica_situacao(const std::string& situacao_icms,
                                                             const std::string& /*situacao_ipi*/,
                                                             const std::string& /*situacao_cofins*/,
                                                             const std::string& situacao_pis) {
  // The attributes of the ICMS CST decide the deferral, the rate, the reduction and the ST below.
  // The PIS code decides for both PIS and COFINS; the IPI and COFINS arguments have no influence.
  const SituacaoTributariaICMS icms = LeSituacaoTributariaICMS(situacao_icms);

  // Deferral; an empty one takes the group's, which this editor never loads (0).
  if (icms.diferimento != 1) {
    // A CST without deferral also loses the percentage, since calculaICMS would otherwise go on
    // discounting it from the tax.
    grava("ICMS_DIFERIDO", 0);
    Habilita(DBEditdiferido, false, clMenu);
  } else {
    Habilita(DBEditdiferido, true, clMenu);
    if (valor("ICMS_DIFERIDO") == 0) grava("ICMS_DIFERIDO", vicmsDiferidoGrupoICMS);
  }
  // The type is kept twice on purpose of its readers: AtualizaICMSDestacado and DBEdit47Exit use
  // the member, while CalculoIcms receives the field. Both must change together.
  V_CodigoTipoTributacao = icms.codigoTipoTributacao;
  grava("CODIGO_TIPO_TRIBUTACAO_ICMS", icms.codigoTipoTributacao);

  // PIS/COFINS: types 1 and 3 have rates; the others none (the bases stay).
  const int tipoPis = TipoTributacaoPisCofins(situacao_pis);
  const bool aliquotasPisCofins = tipoPis == 1 || tipoPis == 3;
  Habilita(DBEdit32, aliquotasPisCofins, clBtnFace);
  Habilita(DBEdit35, aliquotasPisCofins, clBtnFace);
  // The rates are zeroed before RecalculaBasesPISCOFINS runs at the end. It writes a tax value
  // only for a rate above 0, so the zeros set here survive it.
  if (!aliquotasPisCofins)
    for (const char* campo : {"VALOR_PIS_NFE", "VALOR_COFINS_NFE", "ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS"})
      grava(campo, 0);

  // ICMS rate and reduction.
  const bool tributado = icms.codigoTipoTributacao == 1;
  // Only type 1 carries a rate. The reduction needs type 1 and also a reduction type other than 0;
  // with type 1 and reduction type 0 the edit is locked and the percentage becomes 0.
  if (tributado) {
    Habilita(DBEdit21, true, clInactiveBorder);
    Habilita(DBEdit30, icms.codigoTipoReducao != 0, clInactiveBorder);
    if (icms.codigoTipoReducao == 0) grava("REDUCAO_BASE_ICMS", 0);
  } else {
    Habilita(DBEdit21, false, clInactiveBorder);
    Habilita(DBEdit30, false, clInactiveBorder);
    // The rate, the reduction and the value go to zero, but BASE_CALCULO_ICMS is left alone.
    for (const char* campo : {"ALIQUOTA_ICMS_NFE", "REDUCAO_BASE_ICMS", "VALOR_ICMS_NFE"}) grava(campo, 0);
  }

  // ICMS ST: the controls follow the CST; the values stay as they are.
  const auto habilitaST = [this](bool habilita) {
    Habilita(DBRadioGroupModalidadeST, habilita, clInactiveBorder);
    for (TDBEdit* edit : {DBEdit22, DBEdit41, DBEdit43}) Habilita(edit, habilita, clInactiveBorder);
  };
  if (icms.substituicaoTributaria != 1) {
    habilitaST(false);
  } else {
    // A missing ST modality starts as a copy of the ICMS one; a modality already stored is never
    // replaced.
    if (item().FieldByName("MODALIDADE_ICMS_ST").IsNull())
      escreve("MODALIDADE_ICMS_ST", item().FieldByName("MODALIDADE_ICMS").Value());
    // ST alone is not enough to open these controls: a CST with ST whose tax type is not 1 still
    // finds them locked.
    habilitaST(tributado);
  }
  // Has to come last, because it reads the PIS and COFINS rates that the steps above may have set
  // to zero.
  RecalculaBasesPISCOFINS();
}

// --- change of a CST ---

void TF_NotasFiscaisDevolucaoItensDetalhe::DBEdit47Enter(TObject* /*Sender*/) {
  // Remembers the code on entry so that DBEdit47Exit can tell a real change from merely passing
  // through the field.
  situacaoTributariaICMSAnterior = texto("SITUACAO_TRIBUTARIA_ICMS");
}

void TF_NotasFiscaisDevolucaoItensDetalhe::DBEdit47Exit(TObject* /*Sender*/) {
  const std::string cst = texto("SITUACAO_TRIBUTARIA_ICMS");
  // Leaving the field unchanged must do nothing, because the steps below recalculate the ICMS and
  // overwrite the highlighted value.
  if (cst == situacaoTributariaICMSAnterior) return;
  if (Editando()) {
    const Variant descricao =
        BuscaValor("korva_fis.Situacao_Tributaria", "Descricao", "Codigo_Situacao_Tributaria", "", Variant(cst));
    // The description is written before the check, so a refused code leaves the description blank.
    // The code itself stays in the field for the user to correct.
    escreve("DESCRICAO_SITUACAO_TRIBUTARIA", descricao);
    if (VarIsNull(descricao) || descricao.AsString().empty())
      Recusa(DBEdit47, "É necessário informar a situação tributária do ICMS!");
  }
  verifica_situacao(cst, texto("SITUACAO_TRIBUTARIA_IPI"), texto("SITUACAO_TRIBUTARIA_COFINS"),
                    texto("SITUACAO_TRIBUTARIA_PIS"));
  // Recalculates the ICMS with the tax type that verifica_situacao has just stored; called
  // earlier, it would pass the type of the previous CST.
  DBEdit30Exit(DBEdit30);
  // The highlighted ICMS restarts from the new value for every tax type. AtualizaICMSDestacado
  // then runs the situation rule again, so the PIS/COFINS bases see this amount, and only after
  // that is the edit locked or opened.
  grava("VALOR_ICMS_DESTACADO_NFE", valor("VALOR_ICMS_NFE"));
  AtualizaICMSDestacado();
  HabilitaICMSDestacado(V_CodigoTipoTributacao);
}

void TF_NotasFiscaisDevolucaoItensDetalhe::SpeedButton8Click(TObject* /*Sender*/) {
  // Taking the focus first makes DBEdit47Enter store the old code before the search writes the new
  // one; without it DBEdit47Exit could miss the change.
  Foca(DBEdit47);
  const Variant codigo = F_PesquisaGlobal5->Open(
      "SELECT /*PRG #6752*/ Descricao \"Descrição\", Codigo_Situacao_Tributaria \"Situação Tributária\" "
      "FROM korva_fis.Situacao_Tributaria",
      2, 2, 1, pgWordSearch);
  // A search closed without a choice leaves the item as it was.
  if (codigo.IsNull()) return;
  escreve("SITUACAO_TRIBUTARIA_ICMS", Variant(codigo.AsString()));
  // Writing the field from code does not fire the exit event, so the handler is called directly
  // and a searched code gets the same treatment as a typed one.
  DBEdit47Exit(SpeedButton8);
}

void TF_NotasFiscaisDevolucaoItensDetalhe::DBEdit29Enter(TObject* /*Sender*/) {
  situacaoTributariaPISCOFINSAnterior = texto("SITUACAO_TRIBUTARIA_PIS");
}

void TF_NotasFiscaisDevolucaoItensDetalhe::DBEdit29Exit(TObject* /*Sender*/) {
  const std::string pis = texto("SITUACAO_TRIBUTARIA_PIS");
  // An emptied field is accepted without a lookup and leaves the other PIS/COFINS data untouched.
  if (pis == situacaoTributariaPISCOFINSAnterior || DBEdit29->Text().empty()) return;
  const Variant descricao = BuscaValor("korva_fis.Situacao_Tributaria_pis_cofins", "Descricao",
                                       "Codigo_Situacao_pis_cofins", "", Variant(pis));
  if (VarIsNull(descricao)) {
    // An unknown code is removed from both CST fields before the refusal, because nothing after
    // Recusa runs.
    escreve("SITUACAO_TRIBUTARIA_PIS", Variant::Null());
    escreve("SITUACAO_TRIBUTARIA_COFINS", Variant::Null());
    Recusa(DBEdit29, "Situação Tributária Inválida.");
  }
  escreve("DESCRICAO_SITUACAO_PIS", descricao);
  // RecalculaBasesPISCOFINS looks up its deduction exception by this field, so it must hold the
  // new code before verifica_situacao is called.
  escreve("ST_NOTA_ENTRADA_PIS_COFINS", Variant(pis));
  verifica_situacao(texto("SITUACAO_TRIBUTARIA_ICMS"), texto("SITUACAO_TRIBUTARIA_IPI"), pis, pis);
}

void TF_NotasFiscaisDevolucaoItensDetalhe::b_situacao_pisClick(TObject* /*Sender*/) {
  // As in the ICMS search, the focus comes first so that DBEdit29Enter records the previous code.
  Foca(DBEdit29);
  // The search form is a shared object that keeps its settings, so the query, the result column
  // and the word search are all set before opening it. Column 2 is the code.
  F_PesquisaGlobal->Query.SQL.SetText(
      "SELECT /*PRG# 4489*/ Descricao \"Descrição\", Codigo_Situacao_pis_cofins \"Situação Tributária\" "
      "FROM korva_fis.situacao_tributaria_pis_cofins");
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = false;
  const Variant codigo = F_PesquisaGlobal->Open();
  if (codigo.IsNull()) return;
  escreve("SITUACAO_TRIBUTARIA_PIS", Variant(codigo.AsString()));
  DBEdit29Exit(b_situacao_pis);
}

// --- CFOP of the return ---

void TF_NotasFiscaisDevolucaoItensDetalhe::DBEdit15Exit(TObject* /*Sender*/) {
  // Outside editing, or with no code, nothing is checked and the DIFAL tab is not touched either,
  // since the guard below does not exist yet.
  if (!Editando() || DBEdit15->Text().empty()) return;
  // The DIFAL tab follows the CFOP whatever the check decides.
  struct Sempre {
    TF_NotasFiscaisDevolucaoItensDetalhe* form;
    // The destructor also runs when Recusa leaves by exception, where a call at the end of the
    // method would be skipped. Destructors are noexcept by default, so an exception escaping from
    // here would end the program.
    ~Sempre() { form->habilitarDIFAL(); }
  } difal{this};
  // Closed first so that the customer's state is read again for this item's note and not left over
  // from an earlier one.
  detalhe_.Q_UF.Close();
  detalhe_.Q_UF.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(item().FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
  detalhe_.Q_UF.Open();
  data::Query natureza;
  natureza.SQL.SetText(kSqlNatureza);
  natureza.ParamByName("CODIGO_NATUREZA_OPERACAO").SetValue(item().FieldByName("CODIGO_NATUREZA_DEVOLUCAO").Value());
  natureza.Open();
  if (natureza.IsEmpty()) Recusa(DBEdit15, "Natureza de Operação inexistente !");
  const std::string tipo = natureza.FieldByName("TIPO_NATUREZA").AsString();
  // An empty text means the CFOP is accepted. The state check applies only with valida_cfop at 1;
  // otherwise any existing 'S' code passes.
  const std::string recusa =
      detalhe_.valida_cfop == 1 ? RecusaNaturezaPorEstado(nota().FieldByName("UF_EMPRESA").AsString(),
                                                          detalhe_.Q_UF.FieldByName("UF_CLIENTE_FORNECEDOR").AsString(),
                                                          tipo)
                                : std::string();
  if (!recusa.empty()) Recusa(DBEdit15, recusa);
  // Reached only when both checks have passed, so a refused CFOP changes neither the description
  // nor the DIEF choice.
  escreve("DESCRICAO_NATUREZA_OPERACAO", natureza.FieldByName("NOME").Value());
  configurarDief(natureza.FieldByName("OPERACAO").AsString(), tipo, valor("VALOR_ICMS_ST"));
}

void TF_NotasFiscaisDevolucaoItensDetalhe::b_naturezaClick(TObject* /*Sender*/) {
  Foca(DBEdit15);
  detalhe_.Q_UF.Close();
  detalhe_.Q_UF.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(item().FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
  detalhe_.Q_UF.Open();
  std::string filtro;
  if (detalhe_.valida_cfop == 1) {
    const std::string ufEmpresa = nota().FieldByName("UF_EMPRESA").AsString();
    const std::string uf = detalhe_.Q_UF.FieldByName("UF_CLIENTE_FORNECEDOR").AsString();
    // The order of the tests matters little for abroad but settles the rest: PA to PA gives 'DE',
    // PA to 'EX' gives 'EI' and PA to SP gives 'FE'.
    const char* tipo = ufEmpresa == uf ? "DE" : uf == "EX" ? "EI" : "FE";
    filtro = std::string(" AND TIPO_NATUREZA = '") + tipo + "'";
  }
  const Variant codigo = F_PesquisaGlobal5->Open(
      "SELECT /*PRG #6752*/ NOME \"Nome\", CODIGO_NATUREZA_OPERACAO \"Código\" FROM korva_mat.NATUREZA_OPERACAO "
      "WHERE OPERACAO = 'S'" + filtro + " ORDER BY NOME",
      2, 1, 1, pgWordSearch);
  if (codigo.IsNull()) return;
  escreve("CODIGO_NATUREZA_DEVOLUCAO", codigo);
  // The chosen code goes through the same existence and state checks as a typed one, even though
  // the list was already filtered.
  DBEdit15Exit(b_natureza);
}

// --- DIEF and the DIFAL tab ---

void TF_NotasFiscaisDevolucaoItensDetalhe::configurarDief(const std::string& p_operacao,
                                                          const std::string& p_localOperacao, double p_valorImposto) {
  // The item is handed over as well because the DIEF rule may clear its operation, not just
  // disable the combo box.
  ConfiguraOperacaoDief(*cbOperacaoDief, qryDief, item(), p_operacao, p_localOperacao, p_valorImposto);
}

void TF_NotasFiscaisDevolucaoItensDetalhe::habilitarDIFAL() {
  // Judged by the return's own CFOP: 6202 shows the tab, 5202 hides it.
  HabilitaAbaDifal(*TabDIFAL, texto("CODIGO_NATUREZA_DEVOLUCAO"));
}

}  // namespace korva::notes
