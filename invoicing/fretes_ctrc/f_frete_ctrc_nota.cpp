// The carried-note editor of a freight bill: the species and origin panels, the own-note search
// with its access key, and emptying the values when the species changes.
#include "invoicing/fretes_ctrc/f_frete_ctrc_nota.h"

#include "frame/korva_queries.h"
#include "frame/search/pesquisa_global2.h"
#include "invoicing/fretes_ctrc/f_fretes_ctrc_detalhe.h"
#include "invoicing/fretes_ctrc/fretes_ctrc_detalhe_queries.h"
#include "platform/ui/form_classes.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva::invoicing {

namespace {

// Builds a caption and a data-bound edit under the same parent, so hiding a panel hides both. The
// label takes the edit's name with "Label_" in front, as in Label_DBEdit1.
TDBEdit* Campo(TForm& form, TWinControl* parent, const std::string& name, data::DataSource& fonte,
               const std::string& field, const std::string& rotulo) {
  TLabel* label = form.Add<TLabel>("Label_" + name, parent);
  label->Caption = rotulo;
  TDBEdit* edit = form.Add<TDBEdit>(name, parent);
  edit->SetDataSource(&fonte);
  edit->SetDataField(field);
  return edit;
}

}  // namespace

KORVA_REGISTER_FORM_WITH(TF_Frete_CTRC_Nota, TF_Fretes_CTRC_Detalhe);

// The cast to a reference throws std::bad_cast when the owner is any other kind of component, so a
// wrong owner fails at construction. The form keeps no data set of its own: every handler works on
// the editor's Q_FreteCTRCNota through editor_.
TF_Frete_CTRC_Nota::TF_Frete_CTRC_Nota(TComponent* owner)
    : TF_DetailGrid2(owner), editor_(dynamic_cast<TF_Fretes_CTRC_Detalhe&>(*owner)) {
  Caption = "Frete CTRC - Notas Fiscais Transportadas";
  Height = 200;
  data::DataSource& f = editor_.DS_Frete_CTRC_Nota;
  DBRadioGroup1 = Add<TDBRadioGroup>("DBRadioGroup1");
  DBRadioGroup1->Caption = "  Espécie  ";
  DBRadioGroup1->Items.Add("NFe");
  // Items and Values pair by position, so each Add to one needs its Add to the other. What is
  // stored in MODELO_NF is the value, and MostraPaineis compares it with "1A".
  DBRadioGroup1->Values.Add("55");
  DBRadioGroup1->Items.Add("NF Modelo 1A");
  DBRadioGroup1->Values.Add("1A");
  DBRadioGroup1->SetDataSource(&f);
  DBRadioGroup1->SetDataField("MODELO_NF");
  DBCheckBox1 = Add<TDBCheckBox>("DBCheckBox1");
  DBCheckBox1->Caption = "Nota Fiscal Própria";
  DBCheckBox1->SetValueChecked("1");
  DBCheckBox1->SetValueUnchecked("0");
  DBCheckBox1->SetDataSource(&f);
  DBCheckBox1->SetDataField("NOTA_FISCAL_PROPRIA");

  Panel_NotaPropria = Add<TPanel>("Panel_NotaPropria");
  DBEdit1 = Campo(*this, Panel_NotaPropria, "DBEdit1", f, "NUMERO_DOCUMENTO", "Nota Saída");
  b_NotaSaida = Add<TSpeedButton>("b_NotaSaida", Panel_NotaPropria);
  LabelChaveAcesso = Add<TLabel>("LabelChaveAcesso", Panel_NotaPropria);

  Panel_NotaTerceiros = Add<TPanel>("Panel_NotaTerceiros");
  DBEdit2 = Campo(*this, Panel_NotaTerceiros, "DBEdit2", f, "CHAVE_ACESSO_NFE", "Chave Acesso NFe");

  Panel_Modelo1A = Add<TPanel>("Panel_Modelo1A");
  TWinControl* p = Panel_Modelo1A;
  DBEdit3 = Campo(*this, p, "DBEdit3", f, "DATA_EMISSAO", "Data Emissão");
  DBEdit4 = Campo(*this, p, "DBEdit4", f, "CODIGO_NATUREZA_OPERACAO", "CFOP");
  DBEdit5 = Campo(*this, p, "DBEdit5", f, "SERIE", "Série");
  // Bound to the same field as DBEdit1. MostraPaineis shows at most one of the two panels, so the
  // user sees a single number field.
  DBEdit6 = Campo(*this, p, "DBEdit6", f, "NUMERO_DOCUMENTO", "Documento");
  DBEdit7 = Campo(*this, p, "DBEdit7", f, "BASE_CALCULO_ICMS", "BC Cálculo ICMS");
  DBEdit8 = Campo(*this, p, "DBEdit8", f, "VALOR_ICMS", "ICMS");
  DBEdit9 = Campo(*this, p, "DBEdit9", f, "BASE_CALCULO_ICMS_ST", "BC Cálculo ICMS ST");
  DBEdit10 = Campo(*this, p, "DBEdit10", f, "VALOR_ICMS_ST", "ICMS ST");
  DBEdit11 = Campo(*this, p, "DBEdit11", f, "VALOR_PRODUTOS", "Total Produtos");
  DBEdit12 = Campo(*this, p, "DBEdit12", f, "VALOR_TOTAL_NF", "Total NF");
  FirstTabField = DBRadioGroup1;

  DBRadioGroup1->OnClick = [this](TObject* s) { DBRadioGroup1Click(s); };
  DBCheckBox1->OnClick = [this](TObject* s) { DBCheckBox1Click(s); };
  b_NotaSaida->OnClick = [this](TObject* s) { b_NotaSaidaClick(s); };
  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  // F3 in the number field presses the search button, so the keyboard and the mouse run the same
  // handler.
  DBEdit1->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    if (key == VK_F3) b_NotaSaida->Click();
  };
}

void TF_Frete_CTRC_Nota::MostraPaineis() {
  data::Query& nota = editor_.Q_FreteCTRCNota;
  // Any value other than "1A" counts as NF-e, including a species not chosen yet. With "55" and
  // own note 1 the own-note panel shows; with "55" and 0 the access-key panel; with "1A" the
  // origin is ignored, its check box disappears and the form grows from 200 to 300 for the larger
  // panel.
  const bool nfe = nota.FieldByName("MODELO_NF").AsString() != "1A";
  const bool propria = nota.FieldByName("NOTA_FISCAL_PROPRIA").AsInteger() == 1;
  DBCheckBox1->Visible = nfe;
  Panel_NotaPropria->Visible = nfe && propria;
  Panel_NotaTerceiros->Visible = nfe && !propria;
  Panel_Modelo1A->Visible = !nfe;
  Height = nfe ? 200 : 300;
}

void TF_Frete_CTRC_Nota::FormShow(TObject* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  MostraPaineis();
  const data::Query& nota = editor_.Q_FreteCTRCNota;
  // The label is not bound to a data source, so it is filled by hand here, in LimparCampos and in
  // DBEdit1Exit. Code that changes CHAVE_ACESSO elsewhere has to update it too.
  LabelChaveAcesso->Caption = nota.FieldByName("CHAVE_ACESSO").IsNull() ? "" : nota.FieldByName("CHAVE_ACESSO").AsString();
}

void TF_Frete_CTRC_Nota::FormClose(TObject* Sender, TCloseAction& Action) {
  TF_DetailGrid2::FormClose(Sender, Action);
  // The base class may turn the close down by setting caNone. The editor's note list is reopened
  // only when the form really closes.
  if (Action != caNone) editor_.ReabreNotas();
}

void TF_Frete_CTRC_Nota::DBRadioGroup1Click(TObject* /*Sender*/) {
  // The species and origin fields are not among those emptied, so MostraPaineis can still read
  // them afterwards.
  LimparCampos();
  MostraPaineis();
}

void TF_Frete_CTRC_Nota::DBCheckBox1Click(TObject* /*Sender*/) { MostraPaineis(); }

void TF_Frete_CTRC_Nota::LimparCampos() {
  data::Query& nota = editor_.Q_FreteCTRCNota;
  // Fields can be written only in edit or insert state. A record already being edited or inserted
  // keeps its state, so an insertion is not disturbed.
  if (nota.State() == data::dsBrowse) nota.Edit();
  for (const char* campo : {"DATA_EMISSAO", "CODIGO_NATUREZA_OPERACAO", "NUMERO_DOCUMENTO", "SEQUENCIAL_NOTA_SAIDA",
                            "CHAVE_ACESSO_NFE", "CHAVE_ACESSO", "SERIE", "BASE_CALCULO_ICMS", "VALOR_ICMS",
                            "BASE_CALCULO_ICMS_ST", "VALOR_ICMS_ST", "VALOR_PRODUTOS", "VALOR_TOTAL_NF"})
    nota.FieldByName(campo).Clear();
  LabelChaveAcesso->Caption = "";
}

void TF_Frete_CTRC_Nota::b_NotaSaidaClick(TObject* /*Sender*/) {
  if (F_PesquisaGlobal2 == nullptr) throw Exception("Pesquisa não disponível.");
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  const Variant sequencial = F_PesquisaGlobal2->Open(fretes_ctrc::kSqlPesquisaNotaPropria, 5, 2, 1, pgWordSearch);
  // A null result means no note was picked, and the record stays as it was.
  if (sequencial.IsNull()) return;
  data::Query& nota = editor_.Q_FreteCTRCNota;
  if (nota.State() == data::dsBrowse) nota.Edit();
  // The search returns the note's key, not the number the user knows. The key is stored as the
  // link, and the visible number is then read from nota_saida with it.
  nota.FieldByName("SEQUENCIAL_NOTA_SAIDA").SetValue(sequencial);
  nota.FieldByName("NUMERO_DOCUMENTO")
      .SetValue(ValorSQL("SELECT nota_saida FROM korva_mat.nota_saida WHERE sequencial_nota_saida = :s",
                         {{"s", sequencial}}));
  // The exit handler is called directly because focus is still in DBEdit1, and the access key must
  // match the new number at once.
  DBEdit1Exit(DBEdit1);
}

void TF_Frete_CTRC_Nota::DBEdit1Exit(TObject* /*Sender*/) {
  data::Query& nota = editor_.Q_FreteCTRCNota;
  const std::string texto = Trim(nota.FieldByName("NUMERO_DOCUMENTO").AsString());
  // A blank number ends here, before the conversion, which would refuse an empty text.
  if (texto.empty()) return;
  // A number that is not an integer is refused as the conversion refuses it.
  const int64_t numero = StrToInt64(texto);
  // The number need not be unique in nota_fiscal; the ORDER BY gives the rows a fixed order by
  // id_nota_fiscal.
  const Variant chave = ValorSQL(
      "SELECT chave_acesso FROM korva_nfe.nota_fiscal WHERE numero_documento = :n ORDER BY id_nota_fiscal",
      {{"n", Variant(numero)}});
  LabelChaveAcesso->Caption = chave.IsNullOrEmpty() ? "" : VarToStr(chave);
  if (nota.State() == data::dsBrowse) nota.Edit();
  // The result is stored even when null, so a number with no invoice found also removes the key
  // left by the previous number.
  nota.FieldByName("CHAVE_ACESSO").SetValue(chave);
}

}  // namespace korva::invoicing
