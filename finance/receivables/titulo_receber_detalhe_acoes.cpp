// The receivable detail's own toolbar actions: a new record and the instalments of the receivable.
#include "finance/receivables/f_titulo_receber_novo.h"
#include "finance/receivables/f_titulo_receber_novo_detalhe.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva::finance {

void TF_Titulo_Receber_Novo_Detalhe::construirAcoes() {
  B_GerarParcelas->OnClick = [this](TObject* sender) { B_GerarParcelasClick(sender); };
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
  if (titulo.State() == data::dsInsert || titulo.State() == data::dsEdit) Grava();
  // The instalments are produced by the receivable instalment generator.
  MessageDlg("Geração de parcelas do título a receber não disponível.", mtInformation, {mbOK});
}

}  // namespace korva::finance
