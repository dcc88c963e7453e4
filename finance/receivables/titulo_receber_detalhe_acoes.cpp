// The receivable detail's own toolbar actions and closing: saving (also for the goods-return
// wizard, whose piece the receivable is), a new record, the instalments of the receivable, leaving.
#include <functional>

#include "finance/receivables/f_gerar_parcelas_contas_receber.h"
#include "finance/receivables/f_titulo_receber_novo.h"
#include "finance/receivables/f_titulo_receber_novo_detalhe.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/database.h"
#include "platform/data/transaction.h"
#include "finance/returns/pecas_devolucao.h"
#include "platform/ui/dialogs.h"

namespace korva::finance {

namespace {

bool EmEdicao(const data::DataSet& dataSet) {
  return dataSet.State() == data::dsInsert || dataSet.State() == data::dsEdit;
}

}  // namespace

void TF_Titulo_Receber_Novo_Detalhe::construirAcoes() {
  B_GerarParcelas->OnClick = [this](TObject* sender) { B_GerarParcelasClick(sender); };
  F_GerarParcelas = CreateOwned<TF_GerarParcelasContasReceber>(*this, *this);
}

void TF_Titulo_Receber_Novo_Detalhe::B_GravaClick(TObject* /*Sender*/) {
  data::Query& titulo = Titulo();
  if (ModoDevolucao()) {
    // The receivable and its observations are committed at once, in a short transaction that
    // records the receivable as a piece of the return: the wizard undoes it when the return is not
    // concluded.
    ExecutaOnExit();
    if (EmEdicao(titulo)) titulo.Post();
    {
      data::Transaction gravacao(titulo.GetDatabase());
      GravaObservacoes();
      titulo.ApplyUpdates();
      const data::Field& chave = titulo.FieldByName("CHAVE");
      RegistraPecaDevolucao(TipoPeca::TituloReceber, chave.IsNull() ? 0.0 : chave.AsFloat());
      gravacao.Commit();
    }
    titulo.CommitUpdates();
    Close();
  } else {
    // The observations and the receivable are one save: the grid's last row is posted (an empty
    // one dropped) before the receivable's checks, and the observations are written inside the
    // save's transaction once the checks passed, so that a save the receivable's rules refuse
    // writes neither, keeps both to be saved again, and no refusal is shown while the lock is held.
    PostaObservacoes();
    const std::function<void(bool)> commitDoDetalhe = OnCommit;
    OnCommit = [this, &commitDoDetalhe](bool excluindo) {
      if (commitDoDetalhe) commitDoDetalhe(excluindo);
      if (Q_Observacao.Active()) Q_Observacao.ApplyUpdates();
    };
    try {
      Grava();
    } catch (...) {
      OnCommit = commitDoDetalhe;
      throw;
    }
    OnCommit = commitDoDetalhe;
    if (Q_Observacao.Active()) Q_Observacao.CommitUpdates();
    Close();
  }
  AtualizaBloqueiosInstrucao();
}

void TF_Titulo_Receber_Novo_Detalhe::B_SairClick(TObject* Sender) {
  // In a goods return nothing is asked: the wizard decides on the receivable.
  if (ModoDevolucao()) {
    Close();
    return;
  }
  TF_DetailGrid2::B_SairClick(Sender);
}

void TF_Titulo_Receber_Novo_Detalhe::FormClose(TObject* Sender, TCloseAction& Action) {
  if (!ModoDevolucao()) {
    TF_DetailGrid2::FormClose(Sender, Action);
    if (Action == caNone) return;
  }
  // An instruction left the receivable without an open value: the list shows it again.
  if (gerou_abatimento_integral == 1) lista_.B_Pesquisa->Click();
  // After instalments the list shows the open receivables of every company.
  if (gerou_parcela == 1) {
    lista_.Q_Titulo_Receber.Close();
    lista_.DBLookupComboBox1->SetKeyValue(Variant(0));
    lista_.CB_Abertos->SetChecked(true);
    lista_.CB_Liquidados->SetChecked(false);
    lista_.CB_Vencidos->SetChecked(false);
    lista_.ComboCampo->SetItemIndex(0);
    lista_.ComboCampoChange(lista_.ComboCampo);
    lista_.ComboOperador->SetItemIndex(0);
    lista_.Word_Search->SetText(numero);
    lista_.B_Pesquisa->Click();
  }
  RestauraLinhasMoeda();
  lista_.id_adiantamento_fornecedor = 0;
}

void TF_Titulo_Receber_Novo_Detalhe::B_NovoClick(TObject* Sender) {
  TF_DetailGrid2::B_NovoClick(Sender);
  LabelCnpj->Caption.clear();
  B_GerarParcelas->Enabled = true;
  mora = 0;
  multa = 0;
  DBEditEmpresa->Enabled = true;
  B_PesquisaEmpresa->Enabled = true;
  lista_.id_adiantamento_fornecedor = 0;
}

void TF_Titulo_Receber_Novo_Detalhe::B_GerarParcelasClick(TObject* /*Sender*/) {
  if (Trim(DBEditValor->Text()).empty()) {
    MessageDlg("Valor deve ser digitado !", mtError, {mbOK});
    if (DBEditValor->CanFocus()) DBEditValor->SetFocus();
    Abort();
  }
  data::Query& titulo = Titulo();
  if (EmEdicao(titulo)) Grava();
  const data::Field& vencimento = titulo.FieldByName("DATA_VENCIMENTO_ORIGINAL");
  F_GerarParcelas->Label3->Caption =
      vencimento.IsNull() ? std::string() : FormatDateTime("dd/mm/yyyy", vencimento.AsDateTime());
  F_GerarParcelas->Label7->Caption = FormatFloat("##,###,##0.00", titulo.FieldByName("VALOR").AsFloat());
  F_GerarParcelas->Edit1->SetText("1");
  F_GerarParcelas->Label_ValorParcela->Visible = false;
  F_GerarParcelas->Label_ValorContrato->Visible = false;
  F_GerarParcelas->AdrockRadioGroup1->SetItemIndex(1);
  F_GerarParcelas->AdrockRadioGroup1Click(F_GerarParcelas->AdrockRadioGroup1);
  F_GerarParcelas->ShowModal();
  // The list shows the last instalment created, or the receivable itself when none was.
  const double novo = F_GerarParcelas->v_new_sequencial;
  const Variant chave = novo != 0 ? Variant(novo) : titulo.FieldByName("CHAVE").Value();
  lista_.AbreTitulos(0, chave.AsDouble(), true, true, true);
  if (!titulo.IsEmpty()) titulo.Edit();
  PageControl1->SetActivePage(TabSheet1);
  if (DBEditVencimentoOriginal->CanFocus()) DBEditVencimentoOriginal->SetFocus();
  gerou_parcela = 1;
}

}  // namespace korva::finance
