/*
 * Edits the current row of the statement entries held by the bank form: the controls bind to its
 * DS_HistConcBanco and this form has no dataset of its own. Credit and debit run through the same
 * two routines, one that validates a typed code and one that searches for it, told apart only by
 * the type letter 'C' or 'D'. Validation runs when a code field is left; it refuses a wrong code
 * by aborting and, for a good one, keeps label and row description in step.
 */
#include "finance/banks/f_banco_detalhe_extrato_bancario.h"

#include "finance/banks/banco_controles.h"
#include "finance/banks/f_banco_detalhe.h"
#include "finance/receivables/titulo_receber_detalhe_pesquisa.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::finance {

KORVA_REGISTER_FORM_ON(TF_Banco_Detalhe_Extrato_Bancario, TF_Banco_Detalhe);

// The buttons must be created before the LigaF3 calls, which take their pointers. The bank form is
// kept by reference and has to outlive this one.
TF_Banco_Detalhe_Extrato_Bancario::TF_Banco_Detalhe_Extrato_Bancario(TComponent* owner, TF_Banco_Detalhe& banco)
    : TF_DetailGrid2(owner), banco_(banco) {
  Caption = "Banco Extrato Bancário";
  data::DataSource* fonte = &banco_.DS_HistConcBanco;
  DBEditDescricao = CampoRotulado(*this, nullptr, "DBEditDescricao", "Descrição", fonte, "HISTORICO_CORRESPONDENTE");
  DBEditDescricao->CharCase = ecUpperCase;
  DBEditCredito = CampoRotulado(*this, nullptr, "DBEditCredito", "Histórico Bancário Crédito", fonte, "CODIGO_HISTORICO_BANCARIO");
  b_banco = Add<TSpeedButton>("b_banco");
  LabelDescricaoCredito = Add<TLabel>("LabelDescricaoCredito");
  DBEditDebito = CampoRotulado(*this, nullptr, "DBEditDebito", "Histórico Bancário Débito", fonte, "CODIGO_HISTORICO_BANCARIO_DEB");
  b_bancoDeb = Add<TSpeedButton>("b_bancoDeb");
  LabelDescricaoDebito = Add<TLabel>("LabelDescricaoDebito");
  DBCheckBoxAtualiza = Add<TDBCheckBox>("DBCheckBoxAtualiza");
  DBCheckBoxAtualiza->Caption = "Atualiza Extrato";
  DBCheckBoxAtualiza->SetValueChecked("1");
  DBCheckBoxAtualiza->SetValueUnchecked("0");
  DBCheckBoxAtualiza->SetDataSource(fonte);
  DBCheckBoxAtualiza->SetDataField("ATUALIZA_EXTRATO");
  rgFormaBusca = Add<TDBRadioGroup>("rgFormaBusca");
  rgFormaBusca->Caption = "Forma Busca";
  // Items and Values pair up by position: "Texto Exato" stores "0" and "Texto Iniciado Por" stores
  // "1". A new option must be added to both lists at the same place, or the captions would stand
  // for the wrong stored values.
  rgFormaBusca->Items.Add("Texto Exato");
  rgFormaBusca->Items.Add("Texto Iniciado Por");
  rgFormaBusca->Values.Add("0");
  rgFormaBusca->Values.Add("1");
  rgFormaBusca->SetDataSource(fonte);
  rgFormaBusca->SetDataField("FORMA_BUSCA_HIST_BANCARIO");

  DBEditCredito->OnExit = [this](TObject* s) { DBEditCreditoExit(s); };
  DBEditDebito->OnExit = [this](TObject* s) { DBEditDebitoExit(s); };
  b_banco->OnClick = [this](TObject* s) { b_bancoClick(s); };
  b_bancoDeb->OnClick = [this](TObject* s) { b_bancoDebClick(s); };
  LigaF3(DBEditCredito, b_banco);
  LigaF3(DBEditDebito, b_bancoDeb);
  FirstTabField = DBEditDescricao;
}

// The two description labels are not bound to data, so they are filled here from the current
// entry; without this they would still show the entry edited before.
void TF_Banco_Detalhe_Extrato_Bancario::FormShow(TObject* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  data::Query& entrada = banco_.Q_HistConcBanco;
  LabelDescricaoCredito->Caption = entrada.FieldByName("DESC_HIST_CRE").AsString();
  LabelDescricaoDebito->Caption = entrada.FieldByName("DESC_HIST_DEB").AsString();
  if (DBEditDescricao->CanFocus()) DBEditDescricao->SetFocus();
}

void TF_Banco_Detalhe_Extrato_Bancario::B_NovoClick(TObject* Sender) {
  TF_DetailGrid2::B_NovoClick(Sender);
  if (DBEditDescricao->CanFocus()) DBEditDescricao->SetFocus();
}

// Ends in one of three ways: a blank code is accepted and clears the description, a code that is
// unknown or of the other type is refused with Abort, and a good code shows its name. The column
// to check comes from the control's own DataField, so the routine serves both edits.
void TF_Banco_Detalhe_Extrato_Bancario::ValidaHistorico(TDBEdit* campo, TLabel* descricao, const std::string& tipo,
                                                        const char* mensagemTipo) {
  data::Query& entrada = banco_.Q_HistConcBanco;
  data::Field& codigo = entrada.FieldByName(campo->DataField());
  const char* colunaDescricao = tipo == "C" ? "DESC_HIST_CRE" : "DESC_HIST_DEB";
  // Blank is valid because an entry may map only one of the two directions. A code made of spaces
  // counts as blank.
  if (codigo.IsNull() || Trim(codigo.AsString()).empty()) {
    descricao->Caption = "";
    // The field can also be left while the entry is only being browsed; writing to the row in that
    // state would fail, so only the label changes then.
    if (entrada.State() == data::dsInsert || entrada.State() == data::dsEdit)
      entrada.FieldByName(colunaDescricao).Clear();
    return;
  }
  const Variant nome =
      BuscaValor("korva_fin.historico_bancario", "DESCRICAO", "CODIGO_HISTORICO_BANCARIO", "", codigo.Value());
  if (nome.IsNull()) {
    MessageDlg("Histórico Bancário Inexistente.", mtInformation, {mbOK});
    // Focus goes back before Abort, since nothing after it runs. Abort raises the silent
    // exception, so the message above is the only one the user sees.
    if (campo->CanFocus()) campo->SetFocus();
    Abort();
  }
  // The type is not on the history itself but on its movement species, hence the join.
  const Variant especie = ValorSQL(
      "SELECT E.TIPO FROM korva_fin.historico_bancario H, korva_fin.especie_movimento E\n"
      "WHERE E.CODIGO_ESPECIE_MOVIMENTO = H.CODIGO_ESPECIE_MOVIMENTO AND H.CODIGO_HISTORICO_BANCARIO = :codigo",
      {{"codigo", codigo.Value()}});
  // A history without a matching species row gives null and is refused like a wrong type. The
  // value is trimmed, so padding does not matter. For example, a code whose species is 'C', typed
  // in the debit field, compares "C" with "D" and is refused.
  if (especie.IsNull() || Trim(especie.AsString()) != tipo) {
    MessageDlg(mensagemTipo, mtInformation, {mbOK});
    if (campo->CanFocus()) campo->SetFocus();
    Abort();
  }
  descricao->Caption = nome.AsString();
  // Keeping the name in the row as well lets FormShow display it later without another lookup.
  if (entrada.State() == data::dsInsert || entrada.State() == data::dsEdit)
    entrada.FieldByName(colunaDescricao).SetValue(nome);
}

void TF_Banco_Detalhe_Extrato_Bancario::DBEditCreditoExit(TObject* /*Sender*/) {
  ValidaHistorico(DBEditCredito, LabelDescricaoCredito, "C", "Histórico Bancário não é do tipo 'Crédito'.");
}

void TF_Banco_Detalhe_Extrato_Bancario::DBEditDebitoExit(TObject* /*Sender*/) {
  ValidaHistorico(DBEditDebito, LabelDescricaoDebito, "D", "Histórico Bancário não é do tipo 'Débito'.");
}

// Lists only histories of the wanted type, so a code picked here meets the type test in
// ValidaHistorico. The doubled backslash is a single one in the SQL, where it lets a % or _ in the
// search text be matched literally.
void TF_Banco_Detalhe_Extrato_Bancario::PesquisaHistorico(TDBEdit* campo, const std::string& tipo) {
  RecebePesquisa(campo, PesquisaGlobal("SELECT H.DESCRICAO \"Descrição\", H.CODIGO_HISTORICO_BANCARIO \"Código\"\n"
                                       "FROM korva_fin.historico_bancario H, korva_fin.especie_movimento E\n"
                                       "WHERE E.CODIGO_ESPECIE_MOVIMENTO = H.CODIGO_ESPECIE_MOVIMENTO\n"
                                       "  AND H.DESCRICAO LIKE :wordsearch ESCAPE '\\' AND E.TIPO = :tipo",
                                       2, true, {{"tipo", Variant(tipo)}}));
}

void TF_Banco_Detalhe_Extrato_Bancario::b_bancoClick(TObject* /*Sender*/) { PesquisaHistorico(DBEditCredito, "C"); }

void TF_Banco_Detalhe_Extrato_Bancario::b_bancoDebClick(TObject* /*Sender*/) { PesquisaHistorico(DBEditDebito, "D"); }

}  // namespace korva::finance
