// The invoiced-notes screen: selecting every note, releasing printed notes, undoing the
// invoicing, cancelling a paper note, the remark, volumes and freight-bill forms, and the print
// buttons, which run what the print unit registered.
#include "frame/bases/detail_grid2.h"
#include "frame/korva_clausula_in.h"
#include "invoicing/nota_faturada/f_nota_faturada.h"
#include "invoicing/nota_faturada/nota_faturada_queries.h"
#include "platform/data/database.h"
#include "platform/ui/dialogs.h"

namespace korva {

namespace {

using namespace nota_faturada;

// Creates a dialog through its unit's entry, shows it modally and releases it.
void MostraDialogo(const std::function<TForm*(TComponent*)>& cria, TComponent* owner, const std::string& funcao) {
  if (!cria) throw Exception(funcao + " não está disponível.");
  Owned<TForm> dialogo(cria(owner));
  dialogo->ShowModal();
}

void Imprime(const std::function<void(TF_Nota_Faturada&)>& imprime, TF_Nota_Faturada& form,
             const std::string& funcao) {
  if (!imprime) throw Exception(funcao + " não está disponível.");
  imprime(form);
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
  if (MessageDlg("Deseja desfazer faturamento?", mtConfirmation, mbYesNo) != mrYes) Abort();
  const double romaneio = RomaneioAtual();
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
  MostraDialogo(FormulariosNotaFaturada().criaCancelamentoNota, nullptr, "O cancelamento de notas");
  Ativa_Query(RomaneioAtual());
  CalculaPeso();
}

void TF_Nota_Faturada::SpeedButton2Click(TObject* /*Sender*/) {
  MostraDialogo(FormulariosNotaFaturada().criaAtualizaObservacao, nullptr, "A alteração de observações");
}

void TF_Nota_Faturada::b_volumesClick(TObject* /*Sender*/) {
  if (volumes_ == nullptr) throw Exception("A alteração de volumes não está disponível.");
  volumes_->AlteraRegistro(Q_Nota_Fiscal);
}

void TF_Nota_Faturada::b_Exportacao_FreteClick(TObject* /*Sender*/) {
  if (!b_Exportacao_Frete->Enabled) return;
  if (DBGrid1->SelectedRows().Count() == 0) {
    MessageDlg("ATENÇÃO: É necessário selecionar a(s) nota(s) !", mtInformation, {mbOK});
    if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
    Abort();
  }
  if (b_Exportacao_Frete->Caption == "Gerar CTRC")
    MostraDialogo(FormulariosNotaFaturada().criaGerarFrete, nullptr, "A geração de fretes");
  else
    MostraDialogo(FormulariosNotaFaturada().criaNotaFaturadaCTRC, this, "A lista de fretes");
  if (b_Exportacao_Frete->Visible) LegendaBotaoFrete();
}

void TF_Nota_Faturada::b_imprime_notaClick(TObject* /*Sender*/) {
  Imprime(FormulariosNotaFaturada().imprimeNota, *this, "A impressão de notas");
}

void TF_Nota_Faturada::b_imprime_boletoClick(TObject* /*Sender*/) {
  Imprime(FormulariosNotaFaturada().imprimeBoleto, *this, "A impressão de boletos");
}

void TF_Nota_Faturada::b_imprime_duplicataClick(TObject* /*Sender*/) {
  Imprime(FormulariosNotaFaturada().imprimeDuplicata, *this, "A impressão de duplicatas");
}

void TF_Nota_Faturada::b_receituarioClick(TObject* /*Sender*/) {
  Imprime(FormulariosNotaFaturada().imprimeReceituario, *this, "A impressão de receituários");
}

}  // namespace korva
