// The inbound-invoice detail: saving, a new invoice, closing, the discount exit and the helpers
// the other parts of the detail share.
#include "frame/korva_audit.h"
#include "frame/korva_lookups.h"
#include "frame/utils/number_utils.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_item_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"

namespace korva::purchasing {

namespace {

bool SemEdicao(const std::string& situacao) { return situacao == "F" || situacao == "C" || situacao == "R"; }

// The close action runs as if its button were pressed, while the invoice's divergences were not
// settled and the button is usable.
void ExecutaFechamento(TF_Nota_Entrada_Detalhe_Novo& form) {
  if (form.MainTable->FieldByName("DATA_BAIXA_DIVERGENCIA").IsNull() && form.b_conferir_nota->Enabled)
    ClickHandler(form.b_conferir_nota);
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::B_GravaClick(TObject* Sender) {
  data::DataSet& nota = *MainTable;
  Verifica_Divergencia();
  if (!SemEdicao(Situacao())) {
    if (GroupBox1->Visible && panel_Solicitante->Visible && Q_Ordem_Compra_Entregue.IsEmpty() &&
        nota.FieldByName("CODIGO_FUNCIONARIO").IsNull()) {
      PageControl1->SetActivePageIndex(0);
      if (DBEditSolicitante->CanFocus()) DBEditSolicitante->SetFocus();
      MessageDlg("Informe o solicitante da ordem de compra!", mtError, {mbOK});
      Abort();
    }
    if (DBEdit1->Enabled && DBEdit1->CanFocus()) DBEdit1->SetFocus();
    ExecutaFechamento(*this);
    if (auxT == 1 && nota.FieldByName("NOTA_ENTRADA").AsFloat() != numero_antigo) {
      data::Query usuario;
      usuario.SQL.SetText("select user from dual");
      usuario.Open();
      Usuario = usuario.Fields(0).AsString();
      std::string texto = "(Alteração) Numero Antigo da Nota: " + FloatToStr(numero_antigo) + " - " +
                          "Numero Novo da Nota: " + FloatToStr(nota.FieldByName("NOTA_ENTRADA").AsFloat()) +
                          " - Usuário: " + Usuario + " - Data: " + DateToStr(DateOf(DataServidor()));
      GravaLogAuditoria(texto, "update", "F_Nota_Entrada_Detalhe");
    }
  }
  TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Nota_Entrada_Detalhe_Novo::B_NovoClick(TObject* Sender) {
  if (!SemEdicao(Situacao())) {
    DBEdit1->Enabled = true;
    DBEdtCNPJPessoa->Enabled = true;
    if (DBEdtCNPJPessoa->CanFocus()) DBEdtCNPJPessoa->SetFocus();
    Edit1->SetText("");
    ExecutaFechamento(*this);
    if (Situacao() == "D") {
      // The user stays on the divergent invoice.
      if (MainTable->State() == data::dsBrowse) MainTable->Edit();
      Abort();
    }
  }
  ativaDesativaTela(true);
  TF_DetailGrid2::B_NovoClick(Sender);
  DBEdit5->Color = clWindow;
}

double TF_Nota_Entrada_Detalhe_Novo::ValorTotalInvoices() {
  double total = 0;
  if (!Q_NotaEntradaInvoice.Active()) return total;
  const data::Bookmark atual = Q_NotaEntradaInvoice.GetBookmark();
  for (Q_NotaEntradaInvoice.First(); !Q_NotaEntradaInvoice.Eof(); Q_NotaEntradaInvoice.Next())
    total += Q_NotaEntradaInvoice.FieldByName("VALOR").AsFloat();
  if (atual != 0) Q_NotaEntradaInvoice.GotoBookmark(atual);
  return total;
}

void TF_Nota_Entrada_Detalhe_Novo::FormClose(TObject* Sender, TCloseAction& Action) {
  data::DataSet& nota = *MainTable;
  if (TabInvoice->TabVisible && Arredondar(2, ValorTotalInvoices()) != Arredondar(2, nota.FieldByName("VALOR_TOTAL").AsFloat()) &&
      MessageDlg("A soma das despesas por Invoices deverá ser igual ao Valor total da Nota! Deseja continuar?",
                 mtConfirmation, mbYesNo) == mrNo) {
    Action = caNone;
    return;
  }
  if (Situacao() == "D" &&
      MessageDlg("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?", mtConfirmation, mbYesNo) ==
          mrNo) {
    Action = caNone;
    if (nota.State() == data::dsBrowse) nota.Edit();
    return;
  }
  const Variant sequencial = nota.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value();
  TF_DetailGrid2::FormClose(Sender, Action);
  Q_Item_Entrada.Close();
  TimerSefaz->Enabled = false;
  if (Action == caNone) return;
  // The list shows the invoice again, as it is now stored.
  data::Query& lista = lista_.Q_Nota_Entrada;
  lista.Close();
  lista.Open();
  if (!sequencial.IsNullOrEmpty()) lista.Locate("SEQUENCIAL_NOTA_ENTRADA", sequencial);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit8Exit(TObject* /*Sender*/) {
  data::DataSet& nota = *MainTable;
  if (nota.State() != data::dsEdit && nota.State() != data::dsInsert) return;
  new_descontos = nota.FieldByName("DESCONTOS").AsFloat();
  const bool itemComDesconto = !(new_descontos > 0);
  itemForm_->DBEdit12->Enabled = itemComDesconto;
  itemForm_->DBEdit17->Enabled = itemComDesconto;
  if (nota.FieldByName("TOTAL_PRODUTOS").AsFloat() > 0) Valor_Total(this);
  RecalculaImpostoItens();
}

void TF_Nota_Entrada_Detalhe_Novo::reabreNotaAtual() {
  data::Query& lista = lista_.Q_Nota_Entrada;
  lista.DisableControls();
  try {
    const Variant sequencial = lista.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value();
    lista.Close();
    lista.Open();
    lista.Locate("SEQUENCIAL_NOTA_ENTRADA", sequencial);
  } catch (...) {
    lista.EnableControls();
    throw;
  }
  lista.EnableControls();
}

std::string TF_Nota_Entrada_Detalhe_Novo::textoAposUltimaBarra(const std::string& texto) {
  const size_t barra = texto.rfind('|');
  return barra == std::string::npos ? std::string() : texto.substr(barra + 1);
}

double TF_Nota_Entrada_Detalhe_Novo::arredondaValor(int casas, double valor) { return Arredondar(casas, valor); }

int TF_Nota_Entrada_Detalhe_Novo::quantidadeItensSelecionados() const {
  int selecionados = 0;
  for (int registro = 0; registro < view_Itens->RecordCount(); ++registro)
    if (view_Itens->RecordValue(registro, "SELECIONADO") == view_ItensSELECIONADO->Properties.ValueChecked)
      ++selecionados;
  return selecionados;
}

}  // namespace korva::purchasing
