// The manual-invoice tax-line editor: the CFOP checked against the note's states, the kind of
// tax, and the fields each taxation type opens.
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe_tributacao.h"

#include <string>

#include "frame/korva_lookups.h"
#include "frame/search/pesquisa_global.h"
#include "frame/search/pesquisa_global2.h"
#include "frame/utils/number_utils.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"
#include "sales/orders/pedido_consultas.h"

namespace korva::invoicing {

namespace {

// Binds the edit to one field of the shared source, so what the user types lands in the row that
// the handlers below read and write through Linha().
TDBEdit* Campo(TForm& form, data::DataSource& fonte, const std::string& name, const std::string& field) {
  TDBEdit* edit = form.Add<TDBEdit>(name);
  edit->SetDataSource(&fonte);
  edit->SetDataField(field);
  return edit;
}

TDBText* Texto(TForm& form, data::DataSource& fonte, const std::string& name, const std::string& field) {
  TDBText* texto = form.Add<TDBText>(name);
  texto->SetDataSource(&fonte);
  texto->SetDataField(field);
  return texto;
}

void Rotulo(TForm& form, const std::string& name, const std::string& caption) { form.Add<TLabel>(name)->Caption = caption; }

// The closed colour applies only when the control is disabled; an enabled one is painted clWindow
// whatever is passed. ReadOnly is left alone, so the rate edit has two independent locks: Enabled
// from here and ReadOnly from AdrockDBRadioGroup2Exit.
void Pinta(TControl* controle, bool habilitado, TColor corFechado) {
  controle->Enabled = habilitado;
  controle->Color = habilitado ? clWindow : corFechado;
}

// A zero-based position in the radio group, not the stored code: position 3 saves 5, while the
// stored code 3 belongs to position 2.
constexpr int kSubstituicao = 3;  // the item "Substituição Tributária"

}  // namespace

KORVA_REGISTER_FORM_WITH(TF_Nota_Avulsa_Detalhe_Tributacao, TF_Nota_Avulsa_Detalhe);

TF_Nota_Avulsa_Detalhe_Tributacao::TF_Nota_Avulsa_Detalhe_Tributacao(TComponent* owner,
                                                                     data::DataSource& DS_Tributacao,
                                                                     data::Query& Q_UF, data::Query& Q_Nota_Saida)
    : TF_DetailGrid2(owner), fonte_(DS_Tributacao), uf_(Q_UF), nota_(Q_Nota_Saida) {
  SetName("F_Nota_Avulsa_Detalhe_Tributacao");
  Caption = "Tributação Nota Avulsa";
  Rotulo(*this, "Label1", "Natureza Operação");
  DBEdit1 = Campo(*this, fonte_, "DBEdit1", "CODIGO_NATUREZA_OPERACAO");
  b_nop = Add<TSpeedButton>("b_nop");
  DBText1 = Texto(*this, fonte_, "DBText1", "NOME_NATUREZA_OPERACAO");
  Rotulo(*this, "Label3", "Imposto");
  DBEdit3 = Campo(*this, fonte_, "DBEdit3", "CODIGO_TIPO_IMPOSTO");
  b_imposto = Add<TSpeedButton>("b_imposto");
  DBText3 = Texto(*this, fonte_, "DBText3", "DESCRICAO_TIPO_IMPOSTO");
  AdrockDBRadioGroup2 = Add<TDBRadioGroup>("AdrockDBRadioGroup2");
  AdrockDBRadioGroup2->Caption = "Tipo";
  AdrockDBRadioGroup2->Items.SetText("Tributado\nIsentas\nOutras\nSubstituição Tributária");
  // Paired line by line with Items, so positions 0, 1, 2, 3 store 1, 2, 3, 5. Reordering either
  // list also breaks HabilitaDesabilita, which switches on the position, and
  // AdrockDBRadioGroup2Exit, which tests the stored code.
  AdrockDBRadioGroup2->Values.SetText("1\n2\n3\n5");
  AdrockDBRadioGroup2->SetDataSource(&fonte_);
  AdrockDBRadioGroup2->SetDataField("CODIGO_TIPO_TRIBUTACAO");
  Label4 = Add<TLabel>("Label4");
  // The captions HabilitaDesabilita switches between at run time; a new caption there belongs in
  // this list too.
  Label4->OtherCaptions = {"Base Cálculo", "Valor Isentas", "Valor Outras"};
  Label4->Caption = "Base Cálculo";
  DBEdit4 = Campo(*this, fonte_, "DBEdit4", "BASE_CALCULO");
  Rotulo(*this, "Label5", "Alíquota");
  DBEdit5 = Campo(*this, fonte_, "DBEdit5", "ALIQUOTA");
  Rotulo(*this, "Label2", "Valor");
  DBEdit2 = Campo(*this, fonte_, "DBEdit2", "IMPOSTO_DEBITADO");
  Rotulo(*this, "Label6", "Alíquota Correspondente");
  DBEdit6 = Campo(*this, fonte_, "DBEdit6", "ALIQUOTA_ICMS_CORRESP");
  Rotulo(*this, "Label7", "Observações");
  DBEdit7 = Campo(*this, fonte_, "DBEdit7", "OBSERVACOES");
  FirstTabField = DBEdit1;

  b_nop->OnClick = [this](TObject* sender) { b_nopClick(sender); };
  DBEdit1->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) b_nop->Click();
  };
  DBEdit1->OnExit = [this](TObject* sender) { DBEdit1Exit(sender); };
  b_imposto->OnClick = [this](TObject* sender) { b_impostoClick(sender); };
  DBEdit3->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && b_imposto->Enabled) b_imposto->Click();
  };
  DBEdit3->OnExit = [this](TObject* sender) { DBEdit3Exit(sender); };
  // A click only opens and closes fields by position; the rate's read-only lock follows when focus
  // leaves the group, from the stored code.
  AdrockDBRadioGroup2->OnClick = [this](TObject*) { HabilitaDesabilita(); };
  AdrockDBRadioGroup2->OnExit = [this](TObject* sender) { AdrockDBRadioGroup2Exit(sender); };
  DBEdit5->OnExit = [this](TObject* sender) { DBEdit5Exit(sender); };
}

data::DataSet& TF_Nota_Avulsa_Detalhe_Tributacao::Linha() const { return *fonte_.GetDataSet(); }

// Guards the writes to the row. In browse state the handlers can still recolour and lock controls,
// but they leave the data alone.
bool TF_Nota_Avulsa_Detalhe_Tributacao::Editando() const {
  return Linha().State() == data::dsEdit || Linha().State() == data::dsInsert;
}

void TF_Nota_Avulsa_Detalhe_Tributacao::FormShow(TObject* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  // Runs before HabilitaDesabilita because both paint the rate edit and the last one decides its
  // colour: a substitution row gets clBtnFace here, then ends in clInactiveBorder.
  AdrockDBRadioGroup2Exit(AdrockDBRadioGroup2);
  HabilitaDesabilita();
}

void TF_Nota_Avulsa_Detalhe_Tributacao::b_nopClick(TObject* /*Sender*/) {
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  // Reopened on each use so that the partner's state comes from the note as it stands now, not
  // from an earlier opening.
  uf_.Close();
  uf_.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(nota_.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
  uf_.Open();
  const std::string empresa = nota_.FieldByName("UF_EMPRESA").AsString();
  const std::string parceiro = uf_.IsEmpty() ? std::string() : uf_.FieldByName("UF_CLIENTE_FORNECEDOR").AsString();
  // The same state is tested first, then the foreign code. With the company in SP, a partner in SP
  // lists DE, one in EX lists EI and one in RJ lists FE. A note with no partner row has an empty
  // state, which differs from SP and so lists FE.
  const char* tipo = empresa == parceiro ? "DE" : parceiro == "EX" ? "EI" : "FE";
  const Variant codigo = F_PesquisaGlobal2->Open(
      std::string("SELECT /*PRG #4486*/ UPPER(NOME) \"Nome\", CODIGO_NATUREZA_OPERACAO \"Código\" "
                  "FROM korva_mat.NATUREZA_OPERACAO WHERE TIPO_NATUREZA = '") +
          tipo + "' AND OPERACAO = 'S' ORDER BY NOME",
      2, 1, 1, pgWordSearch);
  if (codigo.IsNull() || !Editando()) return;
  Linha().FieldByName("CODIGO_NATUREZA_OPERACAO").SetValue(codigo);
  // The exit handler is called directly so that a code picked from the search passes the same
  // checks as a typed one and gets its name filled in.
  DBEdit1Exit(DBEdit1);
}

void TF_Nota_Avulsa_Detalhe_Tributacao::DBEdit1Exit(TObject* /*Sender*/) {
  if (!Editando() || Trim(DBEdit1->Text()).empty()) return;
  // Abort leaves the handler by exception, so a refusal never returns to its caller. The checks
  // below rely on this: without it, an empty result would go on to be read for its kind and name.
  const auto recusa = [this](const std::string& mensagem) {
    MessageDlg(mensagem, mtError, {mbOK});
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    Abort();
  };
  uf_.Close();
  uf_.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(nota_.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
  uf_.Open();
  // The OPERACAO filter means that a code registered for another operation is also refused as
  // nonexistent.
  const auto natureza = sales::AbreConsulta(
      "SELECT /*PRG #4486*/ TIPO_NATUREZA, UPPER(NOME) NOME FROM korva_mat.NATUREZA_OPERACAO "
      "WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO AND OPERACAO = 'S'",
      {{"CODIGO", Linha().FieldByName("CODIGO_NATUREZA_OPERACAO").Value()}});
  if (natureza->IsEmpty()) recusa("Natureza de Operação inexistente !");
  const std::string empresa = nota_.FieldByName("UF_EMPRESA").AsString();
  const std::string parceiro = uf_.IsEmpty() ? std::string() : uf_.FieldByName("UF_CLIENTE_FORNECEDOR").AsString();
  const std::string tipo = natureza->FieldByName("TIPO_NATUREZA").AsString();
  if (empresa == parceiro && tipo != "DE")
    recusa("Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!");
  if (parceiro == "EX" && tipo != "EI")
    recusa("Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !");
  // Foreign partners are left out because the check above has already held them to EI; without
  // that condition a valid EI code would be refused here for not being FE.
  if (empresa != parceiro && tipo != "FE" && parceiro != "EX")
    recusa("Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!");
  // Reached only after every check has passed, so a refused code never brings its name into the
  // row.
  Linha().FieldByName("NOME_NATUREZA_OPERACAO").SetValue(natureza->FieldByName("NOME").Value());
}

void TF_Nota_Avulsa_Detalhe_Tributacao::b_impostoClick(TObject* /*Sender*/) {
  if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
  // Offers the taxes linked to the country of the note's company and flagged for SAIDA. The
  // excluded codes are the same as in DBEdit3Exit's description lookup, so the two lists must
  // change together.
  F_PesquisaGlobal->Query.SQL.SetText(
      "SELECT /*PRG #4486*/ T.CODIGO_TIPO_IMPOSTO \"Código\", T.DESCRICAO \"Nome\" "
      "FROM korva_fis.TIPO_IMPOSTO T, korva_fis.PAIS_TIPO_IMPOSTO PT, korva_fis.PAIS P, korva_fis.EMPRESA E "
      "WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA AND P.SEQUENCIAL_PAIS = E.SEQUENCIAL_PAIS "
      "AND PT.SEQUENCIAL_PAIS = P.SEQUENCIAL_PAIS AND PT.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO "
      "AND PT.SAIDA = 1 AND T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4, 11)");
  F_PesquisaGlobal->Query.ParamByName("CODIGO_EMPRESA").SetValue(nota_.FieldByName("CODIGO_EMPRESA").Value());
  F_PesquisaGlobal->ResultField = 1;
  F_PesquisaGlobal->WordSearch = false;
  const Variant codigo = F_PesquisaGlobal->Open();
  if (codigo.IsNull() || !Editando()) return;
  Linha().FieldByName("CODIGO_TIPO_IMPOSTO").SetValue(codigo);
  DBEdit3Exit(DBEdit3);
}

void TF_Nota_Avulsa_Detalhe_Tributacao::DBEdit3Exit(TObject* /*Sender*/) {
  const data::Field& imposto = Linha().FieldByName("CODIGO_TIPO_IMPOSTO");
  if (Editando())
    Linha().FieldByName("DESCRICAO_TIPO_IMPOSTO")
        .SetValue(BuscaValor("korva_fis.TIPO_IMPOSTO", "DESCRICAO", "CODIGO_TIPO_IMPOSTO",
                             "CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4, 11)", imposto.Value()));
  // Runs even outside editing, since it concerns the radio item and not the row's data. A null tax
  // closes substitution here.
  HabilitaSubstituicao(!imposto.IsNull() && imposto.AsInteger() == 1);
}

// Closing the item while it is selected moves the selection to position 0, the taxed type, so an
// editable row does not keep a choice the user can no longer pick. Outside editing the selection
// stays.
void TF_Nota_Avulsa_Detalhe_Tributacao::HabilitaSubstituicao(bool habilitada) {
  AdrockDBRadioGroup2->SetItemEnabled(kSubstituicao, habilitada);
  if (!habilitada && AdrockDBRadioGroup2->ItemIndex() == kSubstituicao && Editando())
    AdrockDBRadioGroup2->SetItemIndex(0);
}

void TF_Nota_Avulsa_Detalhe_Tributacao::AdrockDBRadioGroup2Exit(TObject* /*Sender*/) {
  // With no rows and no insert under way there is no current line whose type could be read.
  if (Linha().IsEmpty() && Linha().State() != data::dsInsert) return;
  const data::Field& tipo = Linha().FieldByName("CODIGO_TIPO_TRIBUTACAO");
  // Tests the stored code, where 1 is the taxed type; a null type is treated as not taxed.
  if (tipo.IsNull() || tipo.AsInteger() != 1) {
    DBEdit5->ReadOnly = true;
    DBEdit5->Color = clBtnFace;
    if (Editando()) Linha().FieldByName("ALIQUOTA").SetAsFloat(0);
    // Recomputes with the rate just zeroed, so a row with a nonzero base also gets a tax value of
    // 0.
    DBEdit5Exit(DBEdit5);
  } else {
    DBEdit5->ReadOnly = false;
    DBEdit5->Color = clWindow;
  }
}

void TF_Nota_Avulsa_Detalhe_Tributacao::DBEdit5Exit(TObject* /*Sender*/) {
  const double base = Linha().FieldByName("BASE_CALCULO").AsFloat();
  // A zero base leaves the stored tax value as it was instead of writing 0.
  if (base == 0 || !Editando()) return;
  // The tax value: rate x base to the nearest unit (halves to even), then in hundredths.
  Linha().FieldByName("IMPOSTO_DEBITADO")
      .SetAsFloat(Arredondar(0, Linha().FieldByName("ALIQUOTA").AsFloat() * base) / 100);
}

// Works from the selected position, so it can follow a click at once. Exempt and other lines lose
// both rate and value; substitution closes the rate without zeroing it here and keeps the value
// open for typing.
void TF_Nota_Avulsa_Detalhe_Tributacao::HabilitaDesabilita() {
  const int item = AdrockDBRadioGroup2->ItemIndex();
  const auto zera = [this](const char* campo) {
    if (Editando()) Linha().FieldByName(campo).SetAsFloat(0);
  };
  switch (item) {
    case 1:
    case 2:
      Label4->Caption = item == 1 ? "Valor Isentas" : "Valor Outras";
      zera("ALIQUOTA");
      Pinta(DBEdit5, false, clMenu);
      zera("IMPOSTO_DEBITADO");
      Pinta(DBEdit2, false, clMenu);
      break;
    case kSubstituicao:
      Label4->Caption = "Base Cálculo";
      Pinta(DBEdit5, false, clInactiveBorder);
      Pinta(DBEdit2, true, clMenu);
      break;
    // Position 0 and any index not listed above are treated as taxed, with rate and value both
    // open.
    default:
      Label4->Caption = "Base Cálculo";
      Pinta(DBEdit5, true, clMenu);
      Pinta(DBEdit2, true, clMenu);
  }
  const data::Field& imposto = Linha().FieldByName("CODIGO_TIPO_IMPOSTO");
  const int tipoImposto = imposto.IsNull() ? 0 : imposto.AsInteger();
  // Tax 1 opens the corresponding rate for every type, tax 2 only for the exempt and other
  // positions. A line with tax 2 switched from exempt to taxed therefore closes the field and has
  // its content cleared to null, not 0.
  const bool correspondente = tipoImposto == 1 || (tipoImposto == 2 && (item == 1 || item == 2));
  Pinta(DBEdit6, correspondente, clMenu);
  if (!correspondente && Editando()) Linha().FieldByName("ALIQUOTA_ICMS_CORRESP").Clear();
  // A line with no tax chosen yet keeps substitution available; a chosen tax other than 1 closes
  // it.
  HabilitaSubstituicao(imposto.IsNull() || tipoImposto == 1);
}

}  // namespace korva::invoicing
