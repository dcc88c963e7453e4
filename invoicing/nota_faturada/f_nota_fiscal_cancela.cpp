/*
 * Cancels the note currently selected in F_Nota_Faturada and, where the conditions allow, its
 * order. B_OKClick asks for confirmation and wraps Cancela in one transaction, so the reason, the
 * note, its lots and the order change together or not at all. The company's branch and billing
 * method decide whether the database package cancels the note and whether the order has to wait
 * for its other notes. Closing the form reloads the notes screen.
 */
#include "invoicing/nota_faturada/f_nota_fiscal_cancela.h"

#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "invoicing/nota_faturada/f_nota_faturada.h"
#include "platform/base/variant.h"
#include "platform/data/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva {

namespace {

// Run after the cancellation to look for notes of the order that are still live. A null situacao
// does not satisfy <> 'C', so such a note is not counted.
constexpr const char* kSqlNotasPedido = R"(/*PRG#4497*/
SELECT SEQUENCIAL_NOTA_SAIDA, SITUACAO
  FROM korva_mat.nota_saida
 WHERE sequencial_pedido = :sequencial_pedido
   AND situacao <> 'C')";

constexpr const char* kSqlMotivo = R"(/*PRG#4497*/
UPDATE korva_mat.nota_saida
   SET observacoes_livros_fiscais = :motivo
 WHERE sequencial_nota_saida = :sequencial_nota_saida)";

constexpr const char* kSqlCancelaNota = R"(/*PRG#4497*/
BEGIN
  korva_ven.PKG_PEDIDO.CANCELAR_NOTA_SAIDA(:SEQUENCIAL_PEDIDO, :SEQUENCIAL_NOTA_SAIDA, :REIMPRIMIR_NOTA);
END;)";

// Frees the lots tied to the note's items: the distributed mark is cleared and the link to the
// item removed, so they no longer belong to this note.
constexpr const char* kSqlLiberaLotes = R"(/*PRG#4497*/
BEGIN
  FOR L IN (SELECT LP.ID_ITEM_PEDIDO_LOTE
              FROM korva_ven.item_pedido_lote LP, korva_ven.item_saida_produto I
             WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
               AND LP.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO
               AND LP.DISTRIBUIDO = 1) LOOP
    UPDATE korva_ven.item_pedido_lote
       SET DISTRIBUIDO = 0, ID_ITEM_SAIDA_PRODUTO = NULL
     WHERE ID_ITEM_PEDIDO_LOTE = L.ID_ITEM_PEDIDO_LOTE;
  END LOOP;
END;)";

constexpr const char* kSqlCancelaPedido = R"(/*PRG#4497*/
UPDATE korva_ven.pedido
   SET situacao = 'C', reimprimir_nota = :reimprimir_nota
 WHERE sequencial_pedido = :sequencial_pedido)";

std::string MetodoFaturamento() { return VarToStr(ValorConfig("calculo_faturamento")); }

}  // namespace

KORVA_REGISTER_FORM(TF_Nota_Fiscal_Cancela);

TF_Nota_Fiscal_Cancela::TF_Nota_Fiscal_Cancela(TComponent* owner) : TFilter(owner) {
  Caption = "Cancelamento de Nota Fiscal de Saída";
  Label1 = Add<TLabel>("Label1");
  Label1->Caption = "Motivo do Cancelamento";
  Edit1 = Add<TEdit>("Edit1");
  Edit1->MaxLength = 40;
  Label1->FocusControl = Edit1;
  CheckBox1 = Add<TCheckBox>("CheckBox1");
  CheckBox1->Caption = "Gerar uma nova nota para re-impressão";
  Q_Nota.Name = "Q_Nota";
  Q_Nota.SQL.SetText(kSqlNotasPedido);
  OnShow = [this](TObject* sender) { FormShow(sender); };
  OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };
}

void TF_Nota_Fiscal_Cancela::FormShow(TObject* /*Sender*/) {
  const std::string metodo = MetodoFaturamento();
  // A replacement note can be requested only for a note in situation "I", and not under METODO_B
  // or METODO_H.
  CheckBox1->Enabled = F_Nota_Faturada->Q_Nota_Fiscal.FieldByName("SITUACAO").AsString() == "I" &&
                       metodo != "METODO_B" && metodo != "METODO_H";
}

void TF_Nota_Fiscal_Cancela::FormClose(TObject* /*Sender*/, TCloseAction& /*Action*/) {
  data::Query& notas = F_Nota_Faturada->Q_Nota_Fiscal;
  notas.Close();
  notas.Open();
}

void TF_Nota_Fiscal_Cancela::B_OKClick(TObject* Sender) {
  TFilter::B_OKClick(Sender);
  if (MessageDlg("Confirma o cancelamento da Nota de Saida!", mtInformation, mbYesNo) != mrYes) return;
  data::Database& database = Q_Nota.GetDatabase();
  // A transaction that is already open is joined instead of starting a second one.
  if (!database.InTransaction()) database.StartTransaction();
  try {
    Cancela();
    database.Commit();
  } catch (...) {
    // The failure may come from the commit itself, so the rollback first checks that a transaction
    // is still open.
    if (database.InTransaction()) database.Rollback();
    throw;
  }
  MessageDlg("Cancelamento Concluído!", mtInformation, {mbOK});
}

void TF_Nota_Fiscal_Cancela::Cancela() {
  TF_Nota_Faturada& notas = *F_Nota_Faturada;
  const data::DataSet& nota = notas.Q_Nota_Fiscal;
  // The keys are read before any statement runs, so the steps below work on the same note and
  // order throughout.
  const Variant chave = nota.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value();
  const Variant pedido = nota.FieldByName("SEQUENCIAL_PEDIDO").Value();
  const Variant reimprimir(CheckBox1->Checked() ? 1 : 0);
  const std::string ramo = RamoAtividadeEmpresa(nota.FieldByName("CODIGO_EMPRESA").AsFloat());
  const bool frigorifico = ramo == "FRIG" || ramo == "SOAP";
  const bool metodoB = MetodoFaturamento() == "METODO_B";
  const bool marchant = notas.RomaneioMarchant();

  // 3.
  ExecutaSQL(kSqlMotivo, {{"motivo", Variant(Edit1->Text())}, {"sequencial_nota_saida", chave}});
  // 4.
  const bool pelaPackage = frigorifico || metodoB || ramo == "AGRI";
  if (pelaPackage) {
    ExecutaSQL(kSqlCancelaNota,
               {{"SEQUENCIAL_PEDIDO", pedido}, {"SEQUENCIAL_NOTA_SAIDA", chave}, {"REIMPRIMIR_NOTA", reimprimir}});
    // Lots are released only when no replacement note is wanted.
    if (!CheckBox1->Checked() && marchant) ExecutaSQL(kSqlLiberaLotes, {{"sequencial_nota_saida", chave}});
  }
  // 5. The order is cancelled at once, or once none of its notes is left.
  bool cancelaPedido = true;
  // Must follow the package call, because the query looks at the notes' situation after it. With
  // notes 501 and 502 on an order, 502 still live keeps the order open; once both carry 'C' the
  // result is empty and the order is cancelled. In the remaining cases the order is cancelled
  // without this look.
  if (marchant || pelaPackage) {
    ReabreCom(Q_Nota, {{"sequencial_pedido", pedido}});
    cancelaPedido = Q_Nota.IsEmpty();
  }
  if (cancelaPedido) ExecutaSQL(kSqlCancelaPedido, {{"reimprimir_nota", reimprimir}, {"sequencial_pedido", pedido}});
}

}  // namespace korva
