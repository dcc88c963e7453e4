/*
 * Lets the user pick one eligible invoice for advance invoicing, either by typing its number or
 * through a search dialog. Both ways end in LocalizaNota, which checks the invoice against
 * kSqlNotaAntecipadaElegivel for the invoicing screen's current load list and fills the fields.
 * The outcome is SequencialNotaFiscalAntecipada, where 0 means that no invoice is chosen, together
 * with ModalResult.
 */
#include "invoicing/faturamento/f_faturamento_antecipado_container.h"

#include "frame/korva_lookups.h"
#include "frame/korva_text.h"
#include "frame/search/pesquisa_global5.h"
#include "invoicing/faturamento/f_faturamento.h"
#include "invoicing/faturamento/faturamento_queries.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::invoicing {

namespace {

// The tests run left to right, so the field is read only when the screen exists and its query is
// open with a row. Otherwise the result is 0, which is then used as the load list number in both
// queries.
double RomaneioDaTela() {
  return F_Faturamento != nullptr && F_Faturamento->Q_Romaneio.Active() && !F_Faturamento->Q_Romaneio.IsEmpty()
             ? F_Faturamento->Q_Romaneio.FieldByName("SEQUENCIAL_ROMANEIO").AsFloat()
             : 0;
}

// A date of a date edit as an Oracle date literal of the search statement.
std::string DataSql(const TDateEdit* edit) { return "TO_DATE('" + FormatDateTime("dd/mm/yyyy", edit->Date()) + "', 'DD/MM/YYYY')"; }

}  // namespace

KORVA_REGISTER_FORM(TF_FaturamentoAntecipadoContainer);

TF_FaturamentoAntecipadoContainer::TF_FaturamentoAntecipadoContainer(TComponent* owner) : TF_Single_Form(owner) {
  Caption = "Faturamento Antecipado";
  B_Confirma = AddToolbarButton(*this, ToolBar1, "B_Confirma", "&Confirmar", "Confirmar Faturamento Antecipado");
  B_Confirma->OnClick = [this](TObject* sender) { B_ConfirmaClick(sender); };

  txtEmpresa = Add<TLabel>("txtEmpresa");
  ckbPeriodo = Add<TCheckBox>("ckbPeriodo");
  ckbPeriodo->Caption = "Período";
  // Ticked before OnClick is assigned, so ckbPeriodoClick does not run during construction.
  ckbPeriodo->SetChecked(true);
  ckbPeriodo->OnClick = [this](TObject* sender) { ckbPeriodoClick(sender); };
  edtDataInicial = Add<TDateEdit>("edtDataInicial");
  Add<TLabel>("lblAte")->Caption = "a";
  edtDataFinal = Add<TDateEdit>("edtDataFinal");
  Add<TLabel>("lblNotaFiscal")->Caption = "Nota Fiscal";
  edtNotaFiscal = Add<TEdit>("edtNotaFiscal");
  edtNotaFiscal->OnExit = [this](TObject* sender) { edtNotaFiscalExit(sender); };
  edtNotaFiscal->OnKeyDown = [this](TObject* sender, Word& key, TShiftState shift) {
    edtNotaFiscalKeyDown(sender, key, shift);
  };
  btnNotaFiscal = Add<TSpeedButton>("btnNotaFiscal");
  btnNotaFiscal->OnClick = [this](TObject* sender) { btnNotaFiscalClick(sender); };
  txtNotaFiscal = Add<TLabel>("txtNotaFiscal");
  txtNotaFiscal->Caption = "";
}

// Drops the key from an earlier showing, so an old choice is not taken for a new one. The company
// name is filled in only while the invoicing screen has its company query open.
void TF_FaturamentoAntecipadoContainer::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  SequencialNotaFiscalAntecipada = 0;
  if (F_Faturamento != nullptr && F_Faturamento->Q_Empresa.Active())
    txtEmpresa->Caption = F_Faturamento->Q_Empresa.FieldByName("RAZAO_SOCIAL").AsString();
}

// Unticking also empties the dates, because the search decides on its date filter by their text
// and not by the check box. Ticking again leaves them empty, so they have to be filled in before
// the next search.
void TF_FaturamentoAntecipadoContainer::ckbPeriodoClick(TObject* /*Sender*/) {
  const bool periodo = ckbPeriodo->Checked();
  for (TDateEdit* data : {edtDataInicial, edtDataFinal}) {
    data->ReadOnly = !periodo;
    data->Color = periodo ? clWindow : clBtnFace;
    if (!periodo) data->Clear();
  }
}

void TF_FaturamentoAntecipadoContainer::btnNotaFiscalClick(TObject* /*Sender*/) {
  if (!btnNotaFiscal->Enabled) return;
  // A single filled date counts as none: the filter needs both ends of the range.
  const bool datas = !Trim(edtDataInicial->Text()).empty() && !Trim(edtDataFinal->Text()).empty();
  if (ckbPeriodo->Checked() && !datas) {
    MessageDlg("ATENÇÃO! É necessário preencher a Data Inicial e a Data Final. Por favor verifique.", mtWarning, {mbOK});
    if (edtDataInicial->CanFocus()) edtDataInicial->SetFocus();
    return;
  }
  // The search dialog takes no parameters: the load list's number goes into the text.
  std::string sql = "SELECT n.ROWID, n.nota_saida \"Nota Saída\", n.data_saida \"Data Saída\"" +
                    SubstituiTexto(kSqlNotaAntecipadaElegivel, ":sequencial_romaneio", FloatToStr(RomaneioDaTela()));
  if (datas) sql += "\n   AND n.data_saida BETWEEN " + DataSql(edtDataInicial) + " AND " + DataSql(edtDataFinal);
  sql += "\n ORDER BY n.data_saida DESC";
  const Variant escolha = F_PesquisaGlobal5->Open(sql, 1, 2, 1, pgWordSearch);
  // Closing the search without a choice leaves the previously selected invoice as it was.
  if (VarIsNull(escolha) || escolha.IsNullOrEmpty()) return;
  // The search's choice is used as a ROWID, which is why that column is selected first; here it is
  // exchanged for the invoice's key. LocalizaNota then reads the invoice by that key, so this
  // assignment has to come before the call.
  SequencialNotaFiscalAntecipada =
      BuscaValor("korva_mat.nota_saida", "sequencial_nota_saida", "ROWID", "", escolha).AsDouble();
  LocalizaNota(true);
}

void TF_FaturamentoAntecipadoContainer::edtNotaFiscalExit(TObject* /*Sender*/) { LocalizaNota(false); }

void TF_FaturamentoAntecipadoContainer::edtNotaFiscalKeyDown(TObject* /*Sender*/, Word& Key, TShiftState /*Shift*/) {
  // F3 goes through the button, so it follows the same date checks as a mouse click.
  if (Key == VK_F3) btnNotaFiscal->Click();
}

// Finds the invoice by key when porChave is true, otherwise by the number typed, and refreshes the
// key, the edit and the label together. The period dates play no part here; they narrow only the
// search dialog's list.
void TF_FaturamentoAntecipadoContainer::LocalizaNota(bool porChave) {
  data::Query nota;
  // Several invoices may share a number. Sorting by date, newest first, makes the first row the
  // latest: of two numbered 1200, dated 3 May and 10 May, the one of 10 May is taken. The key
  // search needs no ordering.
  nota.SQL.SetText(std::string("SELECT n.sequencial_nota_saida, n.nota_saida, n.data_saida") +
                   kSqlNotaAntecipadaElegivel +
                   (porChave ? "\n   AND n.sequencial_nota_saida = :sequencial_nota_saida"
                             : "\n   AND n.nota_saida = :nota_saida\n ORDER BY n.data_saida DESC"));
  nota.ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(RomaneioDaTela());
  // Only one of the two parameters exists in the text built above, so this choice has to match the
  // one made there.
  if (porChave)
    nota.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(SequencialNotaFiscalAntecipada);
  else
    nota.ParamByName("NOTA_SAIDA").SetAsString(Trim(edtNotaFiscal->Text()));
  nota.Open();
  if (nota.IsEmpty()) {
    // Key, edit and label are cleared together before the message, so no earlier invoice remains
    // selected behind a number that was not found.
    SequencialNotaFiscalAntecipada = 0;
    edtNotaFiscal->Clear();
    txtNotaFiscal->Caption = "";
    MessageDlg("ATENÇÃO! Nota Fiscal não localizada. Por favor verifique.", mtWarning, {mbOK});
    return;
  }
  edtNotaFiscal->SetText(nota.FieldByName("NOTA_SAIDA").AsString());
  SequencialNotaFiscalAntecipada = nota.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat();
  txtNotaFiscal->Caption = nota.FieldByName("NOTA_SAIDA").AsString() + "-" + nota.FieldByName("DATA_SAIDA").AsString();
}

void TF_FaturamentoAntecipadoContainer::B_ConfirmaClick(TObject* /*Sender*/) {
  // The number being typed is looked up (its exit runs) before the dialog closes.
  SetActiveControl(nullptr);
  // Set whatever the lookup found, so mrOk alone does not prove that an invoice was chosen; a key
  // of 0 tells that none was.
  ModalResult = mrOk;
}

// The key is cleared before the inherited handler runs, so leaving this way carries no invoice out
// of the dialog.
void TF_FaturamentoAntecipadoContainer::B_SairClick(TObject* Sender) {
  SequencialNotaFiscalAntecipada = 0;
  TF_Single_Form::B_SairClick(Sender);
}

}  // namespace korva::invoicing
