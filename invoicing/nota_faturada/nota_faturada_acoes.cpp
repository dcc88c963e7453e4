// The invoiced-notes screen: selecting every note, releasing printed notes, undoing the
// invoicing, cancelling a paper note, the remark, volumes and freight-bill forms, and the print
// buttons, which run what the print unit registered.
#include "frame/bases/detail_grid2.h"
#include "frame/korva_clausula_in.h"
#include "invoicing/nota_faturada/f_atualiza_observacao_nota.h"
#include "invoicing/nota_faturada/f_nota_faturada.h"
#include "invoicing/nota_faturada/f_nota_faturada_ctrc.h"
#include "invoicing/nota_faturada/f_nota_faturada_volumes.h"
#include "invoicing/nota_faturada/f_nota_fiscal_cancela.h"
#include "invoicing/nota_faturada/nota_faturada_queries.h"
#include "platform/data/database.h"
#include "platform/ui/dialogs.h"
#include "server/packages/titulo_receber_recebido.h"

namespace korva {

namespace {

using namespace nota_faturada;

// Creates a dialog, shows it modally and releases it.
template <class Dialogo>
void MostraDialogo() {
  Owned<Dialogo> dialogo = CreateForm<Dialogo>();
  dialogo->ShowModal();
}

}  // namespace

void TF_Nota_Faturada::b_SelecionarClick(TObject* /*Sender*/) {
  Q_Nota_Fiscal.DisableControls();
  try {
    for (Q_Nota_Fiscal.First(); !Q_Nota_Fiscal.Eof(); Q_Nota_Fiscal.Next())
      DBGrid1->SelectedRows().SetCurrentRowSelected(true);
    Q_Nota_Fiscal.First();
  } catch (...) {
    Q_Nota_Fiscal.EnableControls();
    throw;
  }
  Q_Nota_Fiscal.EnableControls();
}

void TF_Nota_Faturada::SpeedButton1Click(TObject* /*Sender*/) {
  ExigeSelecaoComNotaAtual();
  LimpaClausulaIn(0);
  const data::Bookmark atual = Q_Nota_Fiscal.GetBookmark();
  const std::vector<data::Bookmark> marcadas = DBGrid1->SelectedRows().ItemList();
  for (data::Bookmark marcada : marcadas) {
    Q_Nota_Fiscal.GotoBookmark(marcada);
    InsereClausulaIn(0, Q_Nota_Fiscal.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
  }
  Q_Nota_Fiscal.GotoBookmark(atual);
  if (MessageDlg("Deseja liberar as Notas Selecionadas para uma nova impressão? ", mtConfirmation, mbYesNo) != mrYes)
    return;
  data::Query libera;
  libera.Name = "Q_LiberaNotas";
  libera.SQL.SetText(kSqlLiberaNotas);
  libera.ExecSQL();
  MessageDlg("Processo concluído com sucesso!", mtInformation, {mbOK});
  Ativa_Query(RomaneioAtual());
}

void TF_Nota_Faturada::B_DesfazerClick(TObject* /*Sender*/) {
  const double romaneio = RomaneioAtual();
  // A receivable already received is told before the question; the package refuses it again
  // under the write lock, for one received since this read.
  const std::string recebido = TituloRecebidoDoPedido(romaneio);
  if (!recebido.empty()) {
    MessageDlg(server::MensagemTituloRecebido(recebido), mtWarning, {mbOK});
    Abort();
  }
  if (MessageDlg("Deseja desfazer faturamento?", mtConfirmation, mbYesNo) != mrYes) Abort();
  data::Query desfazer;
  desfazer.Name = "Q_Desfazer";
  desfazer.SQL.SetText(kSqlDesfazerFaturamento);
  desfazer.ParamByName("seq_romaneio").SetValue(Variant(romaneio));
  desfazer.ParamByName("sequencial_pedido").SetValue(Q_Nota_Fiscal.FieldByName("SEQUENCIAL_PEDIDO").Value());
  data::Database& database = desfazer.GetDatabase();
  if (!database.InTransaction()) database.StartTransaction();
  try {
    desfazer.ExecSQL();
    if (database.InTransaction()) database.Commit();
  } catch (...) {
    if (database.InTransaction()) database.Rollback();
    throw;
  }
  MessageDlg("Processamento Concluído!", mtInformation, {mbOK});
  Ativa_Query(romaneio);
  Q_Nota_Fiscal.Last();
  MostraTotais();
}

void TF_Nota_Faturada::b_CancelarClick(TObject* /*Sender*/) {
  if (EmissorProprio()) {
    MessageDlg("Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Korva.", mtInformation, {mbOK});
    return;
  }
  GravaLog("(Cancelamento) - Nota Saída: " + Q_Nota_Fiscal.FieldByName("NOTA_SAIDA").AsString() + UsuarioData(),
           "update");
  MostraDialogo<TF_Nota_Fiscal_Cancela>();
  Ativa_Query(RomaneioAtual());
  CalculaPeso();
}

void TF_Nota_Faturada::SpeedButton2Click(TObject* /*Sender*/) {
  MostraDialogo<TF_AtualizaObservacaoNota>();
}

void TF_Nota_Faturada::b_volumesClick(TObject* /*Sender*/) { F_Nota_Faturada_Volumes->AlteraRegistro(Q_Nota_Fiscal); }

void TF_Nota_Faturada::b_Exportacao_FreteClick(TObject* /*Sender*/) {
  if (!b_Exportacao_Frete->Enabled) return;
  if (DBGrid1->SelectedRows().Count() == 0) {
    MessageDlg("ATENÇÃO: É necessário selecionar a(s) nota(s) !", mtInformation, {mbOK});
    if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
    Abort();
  }
  // The caption is reset afterwards whatever the form did.
  try {
    if (b_Exportacao_Frete->Caption == "Gerar CTRC") {
      AbreGeracaoFrete();
    } else {
      Owned<TF_Nota_Faturada_CTRC> opcoes(CreateOwned<TF_Nota_Faturada_CTRC>(*this));
      opcoes->ShowModal();
    }
  } catch (...) {
    if (b_Exportacao_Frete->Visible) LegendaBotaoFrete();
    throw;
  }
  if (b_Exportacao_Frete->Visible) LegendaBotaoFrete();
}

void TF_Nota_Faturada::b_imprime_notaClick(TObject* /*Sender*/) { ImprimeNotasSelecionadas(); }

void TF_Nota_Faturada::b_imprime_duplicataClick(TObject* /*Sender*/) { ImprimeDuplicatasSelecionadas(); }

}  // namespace korva
