/*
 * Edits one ICMS or IPI line of an inbound invoice, bound to the detail's tax grid. FormShow makes
 * sure the line has one of these two taxes and then calls rtipoimpostoClick, which decides from
 * the line's state and origin and the invoice's freight flag what may be typed. Leaving the rate
 * computes the tax, leaving the type of a new line fetches its remarks, and leaving the panel
 * saves.
 */
#include "purchasing/inbound/f_nota_entrada_detalhe_tributacao_novo.h"

#include "platform/base/format.h"
#include "platform/ui/form_classes.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"

namespace korva::purchasing {

namespace {

// The entries of "Tipo": "Tributado" 1, "Isentas" 2, "Outras" 3, "Diferença" 4,
// "Substituição Tributária" 5; a manual line may only be exempt or other.
constexpr int kIsentas = 1;
// Both constants are positions counted from 0, not stored values: "Outras" is at position 2 but
// stores "3".
constexpr int kOutras = 2;

void Habilita(TControl* controle, bool habilitado) {
  controle->Enabled = habilitado;
  controle->Color = habilitado ? clWindow : clBtnFace;
}

}  // namespace

KORVA_REGISTER_FORM_ON(TF_Nota_Entrada_Detalhe_Tributacao_Novo, TF_Nota_Entrada_Detalhe_Novo);

TF_Nota_Entrada_Detalhe_Tributacao_Novo::TF_Nota_Entrada_Detalhe_Tributacao_Novo(TComponent* owner,
                                                                                 TF_Nota_Entrada_Detalhe_Novo& detalhe)
    : TF_DetailGrid2(owner), detalhe_(detalhe) {
  Caption = "Nota Entrada Tributação Detalhe ";
  data::DataSource* fonte = &detalhe_.ds_grid_tributacao;
  PnlTributacao = Add<TPanel>("PnlTributacao");
  const auto campo = [this, fonte](const char* name, const char* field, const char* caption) {
    Add<TLabel>(std::string("Label") + name, PnlTributacao)->Caption = caption;
    TDBEdit* edit = Add<TDBEdit>(name, PnlTributacao);
    edit->SetDataSource(fonte);
    edit->SetDataField(field);
    edit->TabStop = true;
    return edit;
  };
  // Items and values pair up by position, so both lists need the same length and order.
  const auto grupo = [this, fonte](const char* name, const char* field, const char* caption,
                                   std::initializer_list<const char*> itens, std::initializer_list<const char*> valores) {
    TDBRadioGroup* radio = Add<TDBRadioGroup>(name, PnlTributacao);
    radio->Caption = caption;
    for (const char* item : itens) radio->Items.Add(item);
    for (const char* valor : valores) radio->Values.Add(valor);
    radio->SetDataSource(fonte);
    radio->SetDataField(field);
    radio->TabStop = true;
    return radio;
  };
  rtipoimposto = grupo("rtipoimposto", "CODIGO_TIPO_IMPOSTO", "Tipo Imposto", {"ICMS", "IPI"}, {"1", "2"});
  DBEdit1 = campo("DBEdit1", "BASE_CALCULO", "Base Cálculo");
  DBEdit1->Enabled = false;
  cx = grupo("cx", "CODIGO_TIPO_TRIBUTACAO", "Tipo",
             {"Tributado", "Isentas", "Outras", "Diferença", "Substituição Tributária"}, {"1", "2", "3", "4", "5"});
  DBEdit2 = campo("DBEdit2", "ALIQUOTA", "Alíquota");
  DBEdit3 = campo("DBEdit3", "IMPOSTO_CREDITADO", "Valor Imposto");
  DBEdit4 = campo("DBEdit4", "ALIQUOTA_ICMS_CORRESP", "Alíquota Correspondente");
  DBEdit5 = campo("DBEdit5", "OBSERVACOES", "Observações");
  FirstTabField = DBEdit1;

  rtipoimposto->OnClick = [this](TObject* sender) { rtipoimpostoClick(sender); };
  DBEdit2->OnExit = [this](TObject* sender) { DBEdit2Exit(sender); };
  cx->OnExit = [this](TObject* sender) { cxExit(sender); };
  // Moving the focus out of the panel saves the line without a press of the save button.
  PnlTributacao->OnExit = [this](TObject* sender) { B_GravaClick(sender); };
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::FormShow(TObject* Sender) {
  FirstTabField = DBEdit1;
  TF_DetailGrid2::FormShow(Sender);
  data::DataSet& linha = *MainTable;
  const int imposto = linha.FieldByName("CODIGO_TIPO_IMPOSTO").AsInteger();
  // A line without a tax type reads as 0 and gets ICMS, taxed. A row in browse state is put in
  // edit first, as its fields cannot be assigned otherwise. On an insert, the call below then
  // changes the 1 of the taxation type to 2.
  if (imposto != 1 && imposto != 2) {
    if (linha.State() == data::dsBrowse) linha.Edit();
    linha.FieldByName("CODIGO_TIPO_IMPOSTO").SetAsInteger(1);
    linha.FieldByName("CODIGO_TIPO_TRIBUTACAO").SetAsInteger(1);
  }
  rtipoimpostoClick(rtipoimposto);
}

// Opens the line only if the invoice is not freight and the line is new or is a manual one ("M")
// being edited. It also runs at each change of tax, so on a new line switching from ICMS to IPI
// puts the type back to exempt.
void TF_Nota_Entrada_Detalhe_Tributacao_Novo::rtipoimpostoClick(TObject* /*Sender*/) {
  data::DataSet& linha = *MainTable;
  const bool frete = detalhe_.MainTable->FieldByName("EH_FRETE").AsInteger() != 0;
  const bool inserindo = linha.State() == data::dsInsert;
  const bool manual = linha.State() == data::dsEdit && linha.FieldByName("ORIGEM").AsString() == "M";
  if (!frete && (inserindo || manual)) {
    Habilita(DBEdit1, true);
    Habilita(rtipoimposto, true);
    Habilita(cx, true);
    cx->ReadOnly = false;
    if (inserindo) linha.FieldByName("CODIGO_TIPO_TRIBUTACAO").SetAsInteger(2);
    // Only the exempt and other entries can be picked, which is also why a new line starts at 2
    // and its rate and tax value stay locked.
    for (int i = 0; i < cx->Items.Count(); ++i) cx->SetItemEnabled(i, i == kIsentas || i == kOutras);
    Habilita(DBEdit2, false);
    Habilita(DBEdit3, false);
    Habilita(DBEdit4, true);
    Habilita(DBEdit5, true);
  } else {
    // The remarks field is not touched in this branch and keeps the state it had.
    Habilita(DBEdit1, false);
    Habilita(rtipoimposto, false);
    Habilita(cx, false);
    Habilita(DBEdit2, false);
    Habilita(DBEdit3, false);
    Habilita(DBEdit4, false);
  }
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::DBEdit2Exit(TObject* /*Sender*/) {
  data::DataSet& linha = *MainTable;
  if (linha.State() == data::dsBrowse) return;
  // A rate of 18 on a base of 1000 gives 18 * 1000 / 100 = 180.
  linha.FieldByName("IMPOSTO_CREDITADO")
      .SetAsFloat(linha.FieldByName("ALIQUOTA").AsFloat() * linha.FieldByName("BASE_CALCULO").AsFloat() / 100);
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::cxExit(TObject* /*Sender*/) {
  data::DataSet& linha = *MainTable;
  // An existing line keeps its remarks; only a new one has them filled in.
  if (linha.State() != data::dsInsert) return;
  // With IPI and "Outras" chosen, the detail is asked with tax 2 and type 3; a group with no
  // choice counts as 0.
  linha.FieldByName("OBSERVACOES")
      .SetValue(detalhe_.Observacao_Imposto(detalhe_.NaturezaSelecionada(), StrToFloatDef(rtipoimposto->Value(), 0),
                                            StrToFloatDef(cx->Value(), 0),
                                            detalhe_.MainTable->FieldByName("CODIGO_EMPRESA").AsFloat()));
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::B_NovoClick(TObject* Sender) {
  TF_DetailGrid2::B_NovoClick(Sender);
  // Set after the base's step because a line shown earlier may have left the group disabled.
  rtipoimposto->Enabled = true;
}

}  // namespace korva::purchasing
