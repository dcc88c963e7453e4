// The inbound-invoice detail: the tab "Invoices" — the value of an expense invoice spread over
// export invoices of the sales side, one row per export invoice, edited in place. Each posted or
// deleted row is written at once, in a transaction of its own, since the list is read back from
// the table every time the detail is shown.
#include <string>

#include "frame/forms/toolbar_strip.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/search/pesquisa_global2.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"

namespace korva::purchasing {

namespace {

constexpr const char* kSqlNotaEntradaInvoice = R"(SELECT I.ID_NOTA_ENTRADA_INVOICE,
       I.SEQUENCIAL_NOTA_ENTRADA,
       I.ID_INVOICE,
       I.VALOR,
       V.NUMERO_INVOICE,
       O.ID_ORDEM_VENDA,
       O.DESCRICAO,
       O.CODIGO_EMPRESA
  FROM korva_mat.NOTA_ENTRADA_INVOICE I
       LEFT JOIN korva_ven.INVOICE V ON V.ID_INVOICE = I.ID_INVOICE
       LEFT JOIN korva_ven.ORDEM_VENDA O ON O.ID_ORDEM_VENDA = V.ID_ORDEM_VENDA
 WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY I.ID_NOTA_ENTRADA_INVOICE)";

constexpr const char* kSqlInvoice = R"(SELECT V.NUMERO_INVOICE, O.ID_ORDEM_VENDA, O.DESCRICAO, O.CODIGO_EMPRESA
  FROM korva_ven.INVOICE V
       LEFT JOIN korva_ven.ORDEM_VENDA O ON O.ID_ORDEM_VENDA = V.ID_ORDEM_VENDA
 WHERE V.ID_INVOICE = :ID_INVOICE)";

constexpr const char* kSqlPesquisaInvoice = R"(SELECT O.CODIGO_EMPRESA "Empresa", V.ID_INVOICE "Código",
       V.NUMERO_INVOICE "Número Invoice", O.ID_ORDEM_VENDA "Ordem de Venda", O.DESCRICAO "Descrição"
  FROM korva_ven.INVOICE V
       INNER JOIN korva_ven.ORDEM_VENDA O ON O.ID_ORDEM_VENDA = V.ID_ORDEM_VENDA)";

constexpr const char* kSqlInsereInvoice = R"(INSERT INTO korva_mat.NOTA_ENTRADA_INVOICE
  (ID_NOTA_ENTRADA_INVOICE, SEQUENCIAL_NOTA_ENTRADA, ID_INVOICE, VALOR)
VALUES (:ID_NOTA_ENTRADA_INVOICE, :SEQUENCIAL_NOTA_ENTRADA, :ID_INVOICE, :VALOR))";

constexpr const char* kSqlModificaInvoice = R"(UPDATE korva_mat.NOTA_ENTRADA_INVOICE
   SET ID_INVOICE = :ID_INVOICE,
       VALOR = :VALOR
 WHERE ID_NOTA_ENTRADA_INVOICE = :OLD_ID_NOTA_ENTRADA_INVOICE)";

constexpr const char* kSqlExcluiInvoice = R"(DELETE FROM korva_mat.NOTA_ENTRADA_INVOICE
 WHERE ID_NOTA_ENTRADA_INVOICE = :OLD_ID_NOTA_ENTRADA_INVOICE)";

constexpr const char* kSqlInvoiceRepetida = R"(SELECT COUNT(*)
  FROM korva_mat.NOTA_ENTRADA_INVOICE I
 WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND I.ID_INVOICE = :ID_INVOICE
   AND I.ID_NOTA_ENTRADA_INVOICE <> :ID_NOTA_ENTRADA_INVOICE)";

TGridColumn* Coluna(TF_Nota_Entrada_Detalhe_Novo& form, TGridView* grade, const char* campo, const char* titulo,
                    bool editavel) {
  TGridColumn* coluna = form.Add<TGridColumn>(grade->Name() + campo, grade);
  coluna->FieldName = campo;
  coluna->Caption = titulo;
  coluna->Editing = editavel;
  return coluna;
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::construirInvoices() {
  Q_NotaEntradaInvoice.Name = "Q_NotaEntradaInvoice";
  Q_NotaEntradaInvoice.SQL.SetText(kSqlNotaEntradaInvoice);
  Upd_NotaEntradaInvoice.Name = "Upd_NotaEntradaInvoice";
  Upd_NotaEntradaInvoice.InsertSQL.SetText(kSqlInsereInvoice);
  Upd_NotaEntradaInvoice.ModifySQL.SetText(kSqlModificaInvoice);
  Upd_NotaEntradaInvoice.DeleteSQL.SetText(kSqlExcluiInvoice);
  Q_NotaEntradaInvoice.SetUpdateObject(&Upd_NotaEntradaInvoice);
  Q_NotaEntradaInvoice.SetCachedUpdates(true);
  Q_NotaEntradaInvoice.AfterOpen = [this](data::DataSet& d) { Q_NotaEntradaInvoiceAfterOpen(d); };
  Q_NotaEntradaInvoice.AfterInsert = [this](data::DataSet& d) { Q_NotaEntradaInvoiceAfterInsert(d); };
  Q_NotaEntradaInvoice.BeforePost = [this](data::DataSet& d) { Q_NotaEntradaInvoiceBeforePost(d); };
  Q_NotaEntradaInvoice.AfterPost = [this](data::DataSet& d) { Q_NotaEntradaInvoiceAfterPost(d); };
  Q_NotaEntradaInvoice.AfterDelete = [this](data::DataSet& d) { Q_NotaEntradaInvoiceAfterDelete(d); };
  DS_NotaEntradaInvoice.SetDataSet(&Q_NotaEntradaInvoice);
  Q_Invoice.Name = "Q_Invoice";
  Q_Invoice.SQL.SetText(kSqlInvoice);

  view_NotaEntradaInvoice = Add<TGridView>("view_NotaEntradaInvoice", TabInvoice);
  view_NotaEntradaInvoice->SetDataSource(&DS_NotaEntradaInvoice);
  view_NotaEntradaInvoice->Editable = true;
  view_NotaEntradaInvoice->ShowFooter = true;
  colunaEmpresa_ = Coluna(*this, view_NotaEntradaInvoice, "CODIGO_EMPRESA", "Empresa", true);
  view_NotaEntradaInvoiceNUMERO_INVOICE = Coluna(*this, view_NotaEntradaInvoice, "NUMERO_INVOICE", "Número Invoice", true);
  view_NotaEntradaInvoiceNUMERO_INVOICE->Properties.OnButtonClick = [this](TObject* s, int botao) {
    cxGrid1DBTableView1NUMERO_INVOICEPropertiesButtonClick(s, botao);
  };
  Coluna(*this, view_NotaEntradaInvoice, "ID_ORDEM_VENDA", "Ordem de Venda", false);
  Coluna(*this, view_NotaEntradaInvoice, "DESCRICAO", "Descrição", false);
  view_NotaEntradaInvoiceVALOR = Coluna(*this, view_NotaEntradaInvoice, "VALOR", "Valor Despesa", true);
  view_NotaEntradaInvoiceVALOR->FooterKind = skSum;
  view_NotaEntradaInvoiceVALOR->FooterFormat = "0.00";
  SpeedButton4 = Add<TSpeedButton>("SpeedButton4", TabInvoice);
  SpeedButton4->Hint = "Adiciona registro ";
  SpeedButton4->OnClick = [this](TObject* s) { SpeedButton4Click(s); };
  SpeedButton6 = Add<TSpeedButton>("SpeedButton6", TabInvoice);
  SpeedButton6->Hint = "Exclui registro ";
  SpeedButton6->OnClick = [this](TObject* s) { SpeedButton6Click(s); };
  PopupInvoice = Add<TPopupMenu>("PopupInvoice");
  AdicionaInvoice1 = AddMenuItem(*this, "AdicionaInvoice1", PopupInvoice, "Adiciona", "Ins");
  AdicionaInvoice1->OnClick = [this](TObject* s) { SpeedButton4Click(s); };
  ExcluiInvoice1 = AddMenuItem(*this, "ExcluiInvoice1", PopupInvoice, "Exclui", "Ctrl+Del");
  ExcluiInvoice1->OnClick = [this](TObject* s) { SpeedButton6Click(s); };
  view_NotaEntradaInvoice->PopupMenu = PopupInvoice;
}

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton4Click(TObject* /*Sender*/) {
  if (!SpeedButton4->Enabled) return;
  GravaCabecalho();
  if (view_NotaEntradaInvoice->CanFocus()) view_NotaEntradaInvoice->SetFocus();
  Q_NotaEntradaInvoice.Insert();
  view_NotaEntradaInvoice->SetFocusedColumn(colunaEmpresa_);
}

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton6Click(TObject* /*Sender*/) {
  if (!SpeedButton6->Enabled || !Q_NotaEntradaInvoice.Active() || Q_NotaEntradaInvoice.IsEmpty()) return;
  GravaCabecalho();
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo) != mrYes) return;
  Q_NotaEntradaInvoice.Delete();
}

void TF_Nota_Entrada_Detalhe_Novo::cxGrid1DBTableView1NUMERO_INVOICEPropertiesButtonClick(TObject* /*Sender*/,
                                                                                        int /*AButtonIndex*/) {
  if (F_PesquisaGlobal2 == nullptr) throw Exception("Pesquisa não disponível.");
  const Variant escolhido = F_PesquisaGlobal2->Open(kSqlPesquisaInvoice, 2, 3, 1, pgWordSearch);
  if (escolhido.IsNullOrEmpty()) return;
  data::DataSet& linha = Q_NotaEntradaInvoice;
  if (linha.State() == data::dsBrowse) linha.Edit();
  linha.FieldByName("ID_INVOICE").SetValue(escolhido);
  ReabreCom(Q_Invoice, {{"ID_INVOICE", escolhido}});
  for (const char* campo : {"NUMERO_INVOICE", "ID_ORDEM_VENDA", "DESCRICAO", "CODIGO_EMPRESA"})
    linha.FieldByName(campo).SetValue(Q_Invoice.FieldByName(campo).Value());
}

void TF_Nota_Entrada_Detalhe_Novo::cxGrid1DBTableView1TcxGridDBDataControllerTcxDataSummaryFooterSummaryItems0GetText(
    std::string& AText) {
  const Variant soma = view_NotaEntradaInvoice->FooterSummaryValue(view_NotaEntradaInvoiceVALOR);
  AText = view_NotaEntradaInvoice->FooterSummaryText(view_NotaEntradaInvoiceVALOR);
  valor_total_invoice = soma;
  const double total = soma.IsNull() ? 0 : soma.AsDouble();
  if (total > 0 && total > MainTable->FieldByName("VALOR_TOTAL").AsFloat()) {
    MessageDlg("A soma das despesas por Invoice não pode ultrapassar o Valor Total da Nota! ", mtError, {mbOK});
    if (view_NotaEntradaInvoice->CanFocus()) view_NotaEntradaInvoice->SetFocus();
  }
}

void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaInvoiceAfterOpen(data::DataSet& DataSet) {
  DataSet.FieldByName("VALOR").DisplayFormat = "###,###,##0.00";
  // The grid shows its footer again with the rows it now holds.
  std::string texto;
  if (TabInvoice->TabVisible) cxGrid1DBTableView1TcxGridDBDataControllerTcxDataSummaryFooterSummaryItems0GetText(texto);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaInvoiceAfterInsert(data::DataSet& DataSet) {
  DataSet.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(SequencialNota());
  DataSet.FieldByName("ID_NOTA_ENTRADA_INVOICE").SetAsFloat(ProximoValorSequencia("korva_mat.sq_nota_entrada_invoice"));
}

void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaInvoiceBeforePost(data::DataSet& DataSet) {
  if (!TabInvoice->TabVisible) return;
  const Variant invoice = DataSet.FieldByName("ID_INVOICE").Value();
  const Variant chave = DataSet.FieldByName("ID_NOTA_ENTRADA_INVOICE").Value();
  if (invoice.IsNullOrEmpty()) return;
  // Every other row of the list is stored: each post and delete is written at once.
  if (ValorSQL(kSqlInvoiceRepetida, {{"SEQUENCIAL_NOTA_ENTRADA", Variant(SequencialNota())},
                                     {"ID_INVOICE", invoice},
                                     {"ID_NOTA_ENTRADA_INVOICE", chave}})
          .AsInteger() == 0)
    return;
  MessageDlg("Operação não permitida ! Selecione uma invoice que não esteja relacionada para esta Nota de Entrada !",
             mtWarning, {mbOK});
  // A new row is discarded; a stored row keeps the export invoice it had.
  DataSet.Cancel();
  Abort();
}

void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaInvoiceAfterPost(data::DataSet& /*DataSet*/) {
  AplicaEmTransacao(Q_NotaEntradaInvoice);
  std::string texto;
  cxGrid1DBTableView1TcxGridDBDataControllerTcxDataSummaryFooterSummaryItems0GetText(texto);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaInvoiceAfterDelete(data::DataSet& /*DataSet*/) {
  AplicaEmTransacao(Q_NotaEntradaInvoice);
  std::string texto;
  cxGrid1DBTableView1TcxGridDBDataControllerTcxDataSummaryFooterSummaryItems0GetText(texto);
}

}  // namespace korva::purchasing
