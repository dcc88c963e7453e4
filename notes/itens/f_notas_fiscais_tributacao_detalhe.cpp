/*
 * Edits one tax line of an issued note, where the tax type and the treatment picked in the radio
 * group decide which values may be typed. HabilitaDesabilita sets captions and edits at opening
 * and whenever the tax type changes; DBRadioGroupTipoClick does so when the treatment changes, and
 * also wipes values that no longer apply. CalculaImpostoDebitado derives the tax while the rate is
 * being changed. Saving first tells the detail, through alterou_tributacao, whether the line was
 * altered.
 */
#include "notes/itens/f_notas_fiscais_tributacao_detalhe.h"

#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/search/pesquisa_global.h"
#include "frame/search/pesquisa_global5.h"
#include "notes/detalhe/f_notas_fiscais_detalhe.h"
#include "notes/itens/controles_dados_item.h"
#include "platform/base/format.h"
#include "platform/ui/form_classes.h"

namespace korva::notes {

namespace {

// The radio group's items: "Tributado" 1, "Isentas" 2, "Outras" 3, "Substituição Tributária" 5.
constexpr int kTributado = 0;
// Both constants are zero-based positions in the group, not stored codes: position 3 carries code
// 5.
constexpr int kSubstituicao = 3;

// The output tax types of the country of the note's company.
constexpr const char* kSqlPesquisaTipoImposto = R"(/*PRG# 6753*/
SELECT ti.codigo_tipo_imposto "Código", ti.descricao "Nome"
  FROM korva_fis.tipo_imposto ti, korva_fis.pais_tipo_imposto pti, korva_fis.pais p, korva_fis.empresa e
 WHERE ti.saida = 1
   AND pti.codigo_tipo_imposto = ti.codigo_tipo_imposto
   AND p.sequencial_pais = pti.sequencial_pais
   AND e.sequencial_pais = p.sequencial_pais
   AND e.codigo_empresa = :CODIGO_EMPRESA
 ORDER BY ti.codigo_tipo_imposto)";

// The colour follows the state so that a locked edit can be told at a glance; ReadOnly is left
// alone.
void Habilita(TControl* controle, bool habilitado) {
  controle->Enabled = habilitado;
  controle->Color = habilitado ? clWindow : clMenu;
}

}  // namespace

KORVA_REGISTER_FORM_ON(TF_NotasFiscaisTributacaoDetalhe, TF_NotasFiscaisDetalhe);

TF_NotasFiscaisTributacaoDetalhe::TF_NotasFiscaisTributacaoDetalhe(TComponent* owner, TF_NotasFiscaisDetalhe& detalhe)
    : TF_DetailGrid5(owner), detalhe_(detalhe) {
  Caption = "Detalhe Tributação de Impostos";
  B_Novo->Visible = false;
  data::DataSource* fonte = &detalhe_.DS_Tributacao_Saida;
  const auto campo = [this, fonte](const std::string& name, const std::string& field, const std::string& caption) {
    return CampoRotulado(*this, *fonte, name, field, caption);
  };
  const auto texto = [this, fonte](const std::string& name, const std::string& field) {
    return TextoDeDados(*this, *fonte, name, field);
  };

  DBEditNatureza = campo("DBEditNatureza", "CODIGO_NATUREZA_OPERACAO", "Natureza Operação");
  b_Natureza = Add<TSpeedButton>("b_Natureza");
  DBTextNatureza = texto("DBTextNatureza", "NOME_NATUREZA");
  DBEditTipoImposto = campo("DBEditTipoImposto", "CODIGO_TIPO_IMPOSTO", "Imposto");
  b_TipoImposto = Add<TSpeedButton>("b_TipoImposto");
  DBTextTipoImposto = texto("DBTextTipoImposto", "DESCRICAO_TIPO_IMPOSTO");
  DBRadioGroupTipo = Add<TDBRadioGroup>("DBRadioGroupTipo");
  DBRadioGroupTipo->Caption = "Tipo";
  // Captions and stored values pair up by position. A new item needs the same place in both lists,
  // and a matching case in TipoTributacao.
  for (const char* item : {"Tributado", "Isentas", "Outras", "Substituição Tributária"}) DBRadioGroupTipo->Items.Add(item);
  for (const char* valor : {"1", "2", "3", "5"}) DBRadioGroupTipo->Values.Add(valor);
  DBRadioGroupTipo->SetDataSource(fonte);
  DBRadioGroupTipo->SetDataField("CODIGO_TIPO_TRIBUTACAO");
  DBRadioGroupTipo->TabStop = true;
  DBEditBase = campo("DBEditBase", "BASE_CALCULO", "Base Cálculo");
  // The label is found by the name it got when DBEditBase was built, so this must come after that
  // call.
  LabelBase = Find<TLabel>("LabelDBEditBase");
  LabelBase->OtherCaptions = {"Base Cálculo", "Valor Isentas", "Valor Outras"};
  DBEditAliquota = campo("DBEditAliquota", "ALIQUOTA", "Alíquota");
  DBEditImposto = campo("DBEditImposto", "IMPOSTO_DEBITADO", "Valor");
  DBEditAliquotaCorresp = campo("DBEditAliquotaCorresp", "ALIQUOTA_ICMS_CORRESPONDENTE", "Alíquota Correspondente");
  // Starts locked because HabilitaDesabilita touches this edit only for tax types 1 and 2.
  Habilita(DBEditAliquotaCorresp, false);
  Add<TLabel>("LabelObservacoes")->Caption = "Observações";
  DBMemoObservacoes = Add<TDBMemo>("DBMemoObservacoes");
  DBMemoObservacoes->SetDataSource(fonte);
  DBMemoObservacoes->SetDataField("OBSERVACAO");
  DBMemoObservacoes->TabStop = true;

  b_Natureza->OnClick = [this](TObject* sender) { b_NaturezaClick(sender); };
  DBEditNatureza->OnExit = [this](TObject* sender) { DBEditNaturezaExit(sender); };
  b_TipoImposto->OnClick = [this](TObject* sender) { b_TipoImpostoClick(sender); };
  DBEditTipoImposto->OnExit = [this](TObject* sender) { DBEditTipoImpostoExit(sender); };
  DBRadioGroupTipo->OnClick = [this](TObject* sender) { DBRadioGroupTipoClick(sender); };
  // Hooked to OnChange and not to the exit, so the tax follows each keystroke in the rate.
  DBEditAliquota->OnChange = [this](TObject*) { CalculaImpostoDebitado(); };
  // F3 in the nature edit, and in the tax type edit while its button is enabled, searches.
  DBEditNatureza->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) b_Natureza->Click();
  };
  DBEditTipoImposto->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && b_TipoImposto->Enabled) b_TipoImposto->Click();
  };
  FirstTabField = DBEditNatureza;
}

// Falls back to the detail's query while no MainTable has been handed over.
data::Query& TF_NotasFiscaisTributacaoDetalhe::linha() const {
  return MainTable != nullptr ? *MainTable : detalhe_.Q_Tributacao_Saida;
}

// Reads the choice on screen, not the column, and turns its position into the stored code: the
// last item, position 3, gives 5. With nothing selected it gives 0, for which the callers leave
// the rate and tax edits as they are.
int TF_NotasFiscaisTributacaoDetalhe::TipoTributacao() const {
  switch (DBRadioGroupTipo->ItemIndex()) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 3;
    case 3: return 5;
    default: return 0;
  }
}

// The controls keep the state of the previous line between openings, so they are set again each
// time, once the base has done its part.
void TF_NotasFiscaisTributacaoDetalhe::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  HabilitaDesabilita();
}

void TF_NotasFiscaisTributacaoDetalhe::HabilitaDesabilita() {
  const int tipo = TipoTributacao();
  const bool isentaOuOutra = tipo == 2 || tipo == 3;
  LabelBase->Caption = tipo == 2 ? "Valor Isentas" : tipo == 3 ? "Valor Outras" : "Base Cálculo";
  // A taxed line has both rate and tax open. An exempt or "other" line has neither, as it carries
  // only a value. A substitution line takes a typed tax without a rate.
  if (tipo == 1) {
    Habilita(DBEditAliquota, true);
    Habilita(DBEditImposto, true);
  } else if (isentaOuOutra) {
    Habilita(DBEditAliquota, false);
    Habilita(DBEditImposto, false);
  } else if (tipo == 5) {
    Habilita(DBEditImposto, true);
    Habilita(DBEditAliquota, false);
  }

  const data::Field& imposto = linha().FieldByName("CODIGO_TIPO_IMPOSTO");
  // The null test comes first, so a line without a tax type counts as neither 1 nor 2 and leaves
  // the corresponding rate's edit untouched.
  const bool icmsOuIpi = !imposto.IsNull() && (imposto.AsInteger() == 1 || imposto.AsInteger() == 2);
  // For tax type 1, for instance, treatment 2 opens the corresponding rate and treatment 1 locks
  // it.
  if (icmsOuIpi) Habilita(DBEditAliquotaCorresp, isentaOuOutra);

  // Only ICMS lines (or lines without a tax type yet) may be of tax substitution.
  const bool substituicao = imposto.IsNull() || imposto.AsInteger() == 1;
  DBRadioGroupTipo->SetItemEnabled(kSubstituicao, substituicao);
  // The selection may not rest on an item that was just disabled: a substitution line whose tax
  // type becomes 2 falls back to "Tributado", code 1.
  if (!substituicao && DBRadioGroupTipo->ItemIndex() == kSubstituicao) DBRadioGroupTipo->SetItemIndex(kTributado);
}

// Applies a newly picked treatment. Controls are adjusted in any state, but the row is written
// only while it is being edited or inserted.
void TF_NotasFiscaisTributacaoDetalhe::DBRadioGroupTipoClick(TObject* /*Sender*/) {
  const int tipo = TipoTributacao();
  const bool isentaOuOutra = tipo == 2 || tipo == 3;
  // Taken from the edit's text, so a tax type counts as soon as it is typed, even if the column
  // does not hold it yet.
  const std::string imposto = DBEditTipoImposto->Text();
  const bool correspondente = (imposto == "1" || imposto == "2") && isentaOuOutra;
  Habilita(DBEditAliquotaCorresp, correspondente);
  data::Query& q = linha();
  const bool editando = q.State() == data::dsEdit || q.State() == data::dsInsert;
  // A corresponding rate has no place outside treatments 2 and 3 of tax types 1 and 2, so it is
  // cleared. Testing for null first avoids writing to a row that has nothing to clear.
  if (!correspondente && editando && !q.FieldByName("ALIQUOTA_ICMS_CORRESPONDENTE").IsNull())
    q.FieldByName("ALIQUOTA_ICMS_CORRESPONDENTE").Clear();

  if (tipo == 1) {
    LabelBase->Caption = "Base Cálculo";
    Habilita(DBEditAliquota, true);
    Habilita(DBEditImposto, true);
  } else if (isentaOuOutra) {
    LabelBase->Caption = tipo == 2 ? "Valor Isentas" : "Valor Outras";
    if (editando) {
      // Both values are zeroed because their edits are locked just below, where the user could no
      // longer remove them. If the rate's change triggers CalculaImpostoDebitado, that also yields
      // 0 for these treatments.
      q.FieldByName("IMPOSTO_DEBITADO").SetAsFloat(0);
      q.FieldByName("ALIQUOTA").SetAsFloat(0);
    }
    Habilita(DBEditAliquota, false);
    Habilita(DBEditImposto, false);
  } else if (tipo == 5) {
    LabelBase->Caption = "Base Cálculo";
    Habilita(DBEditAliquota, false);
    // The tax already in the line is kept, and the user may type over it.
    Habilita(DBEditImposto, true);
  }
}

void TF_NotasFiscaisTributacaoDetalhe::CalculaImpostoDebitado() {
  // OnChange also fires when the bound text is refreshed from the data, not only on typing, so the
  // state of the query has to be checked before anything is written.
  data::Query& q = linha();
  // A new line keeps the tax as typed.
  if (!q.Active() || q.State() != data::dsEdit) return;
  // While the user types, the rate is the edit's text; a text that is not yet a number computes
  // nothing.
  double aliquota = 0;
  // A bound edit hands its text to the column only later, so during typing the column still holds
  // the old rate. If the text is empty or half typed, the last computed tax stays.
  if (DBEditAliquota->Focused()) {
    if (!TryStrToFloat(DBEditAliquota->Text(), aliquota)) return;
  } else {
    aliquota = q.FieldByName("ALIQUOTA").IsNull() ? 0 : q.FieldByName("ALIQUOTA").AsFloat();
  }
  const data::Field& base = q.FieldByName("BASE_CALCULO");
  // A rate of 18 on a base of 250 gives 18 / 100 × 250 = 45, with no rounding here. A null base
  // counts as 0, and a treatment other than 1 gives 0.
  const double imposto = TipoTributacao() == 1 ? aliquota / 100 * (base.IsNull() ? 0 : base.AsFloat()) : 0;
  q.FieldByName("IMPOSTO_DEBITADO").SetAsFloat(imposto);
}

// Searches the output natures of the one type that fits the two states, both read from the note
// row. Only fixed literals enter the SQL.
void TF_NotasFiscaisTributacaoDetalhe::b_NaturezaClick(TObject* /*Sender*/) {
  if (DBEditNatureza->CanFocus()) DBEditNatureza->SetFocus();
  const data::Query& nota = *detalhe_.MainTable;
  const std::string ufEmpresa = nota.FieldByName("UF_EMPRESA").AsString();
  const std::string ufCliente = nota.FieldByName("ESTADO_CLIENTE").AsString();
  // Equal states are tested first: company "SP" with client "SP" gives "DE", with "EX" gives "EI",
  // and with "MG" gives "FE".
  const char* tipo = ufEmpresa == ufCliente ? "DE" : ufCliente == "EX" ? "EI" : "FE";
  const char* titulo = ufEmpresa == ufCliente ? "\"Nome\"" : "\"Descrição\"";
  const std::string sql = std::string("SELECT /*PRG# 6753*/ NOME ") + titulo +
                          ", CODIGO_NATUREZA_OPERACAO \"Código\" FROM korva_mat.NATUREZA_OPERACAO "
                          "WHERE OPERACAO = 'S' AND TIPO_NATUREZA = '" + tipo + "' ORDER BY NOME";
  const Variant codigo = F_PesquisaGlobal5->Open(sql, 2, 1, 1, pgWordSearch);
  if (codigo.IsNull()) return;
  linha().FieldByName("CODIGO_NATUREZA_OPERACAO").SetValue(codigo);
  // Setting the column from code does not fire the edit's OnExit, so the name is refreshed by this
  // call.
  DBEditNaturezaExit(DBEditNatureza);
}

// Only fills in the name of the code; it does not check the code against the states. With a null
// code the name is left as it is.
void TF_NotasFiscaisTributacaoDetalhe::DBEditNaturezaExit(TObject* /*Sender*/) {
  data::Query& q = linha();
  const data::Field& codigo = q.FieldByName("CODIGO_NATUREZA_OPERACAO");
  if (codigo.IsNull()) return;
  q.FieldByName("NOME_NATUREZA")
      .SetValue(BuscaValor("korva_mat.natureza_operacao", "nome", "codigo_natureza_operacao", "", codigo.Value()));
}

void TF_NotasFiscaisTributacaoDetalhe::b_TipoImpostoClick(TObject* /*Sender*/) {
  if (DBEditTipoImposto->CanFocus()) DBEditTipoImposto->SetFocus();
  // The search form is shared, so its query text and options are set anew before it opens. The
  // text goes first, because the parameter bound next belongs to it.
  F_PesquisaGlobal->Query.SQL.SetText(kSqlPesquisaTipoImposto);
  F_PesquisaGlobal->Query.ParamByName("CODIGO_EMPRESA").SetValue(detalhe_.MainTable->FieldByName("CODIGO_EMPRESA").Value());
  F_PesquisaGlobal->ResultField = 1;
  F_PesquisaGlobal->WordSearch = false;
  const Variant codigo = F_PesquisaGlobal->Open();
  if (codigo.IsNull()) return;
  linha().FieldByName("CODIGO_TIPO_IMPOSTO").SetValue(codigo);
  // Besides the description, this call adjusts the controls to the chosen tax type.
  DBEditTipoImpostoExit(DBEditTipoImposto);
}

void TF_NotasFiscaisTributacaoDetalhe::DBEditTipoImpostoExit(TObject* /*Sender*/) {
  data::Query& q = linha();
  q.FieldByName("DESCRICAO_TIPO_IMPOSTO")
      .SetValue(BuscaValor("korva_fis.Tipo_Imposto", "descricao", "codigo_tipo_imposto", "",
                           q.FieldByName("CODIGO_TIPO_IMPOSTO").Value()));
  // Must follow the change of tax type, which decides whether substitution may be picked and
  // whether the corresponding rate is open.
  HabilitaDesabilita();
}

void TF_NotasFiscaisTributacaoDetalhe::B_GravaClick(TObject* Sender) {
  // The field being typed is handed over first, so that its exit runs before the check.
  ExecutaOnExit();
  data::Query& q = linha();
  // Decided before the base saves, while the row still shows its changes. The flag is only ever
  // raised here, so saving an unchanged line does not undo what an earlier one reported.
  if (q.UpdatesPending() || RegistroAlterado(&q)) detalhe_.alterou_tributacao = true;
  TF_DetailGrid5::B_GravaClick(Sender);
}

}  // namespace korva::notes
