/*
 * Edits one attachment row of the invoice detail form. The controls are bound to that form's data
 * source, so changes go straight into its dataset, and the detail form must outlive this dialog
 * because it is held by reference. Picking a file keeps the full path in arquivoAnexado and puts
 * its name in the row; the commit then calls back into the detail form.
 */
#include "purchasing/inbound/f_nota_entrada_detalhe_anexos_novo.h"

#include "finance/payables/f_titulo_pagar_detalhe_anexos.h"
#include "platform/ui/form_classes.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"

namespace korva::purchasing {

KORVA_REGISTER_FORM_ON(TF_Nota_Entrada_Detalhe_Anexos_Novo, TF_Nota_Entrada_Detalhe_Novo);

TF_Nota_Entrada_Detalhe_Anexos_Novo::TF_Nota_Entrada_Detalhe_Anexos_Novo(TComponent* owner,
                                                                         TF_Nota_Entrada_Detalhe_Novo& detalhe)
    : TF_DetailGrid5(owner), detalhe_(detalhe) {
  Caption = "Detalhes Anexos";
  data::DataSource* fonte = &detalhe_.DS_NotaEntradaAnexos;
  Add<TLabel>("Label_Arquivo")->Caption = "Arquivo";
  edtArquivo = Add<TDBEdit>("edtArquivo");
  edtArquivo->SetDataSource(fonte);
  edtArquivo->SetDataField("NOME_ARQUIVO");
  edtArquivo->ReadOnly = true;
  // The name cannot be typed, so F3 in this field opens the file picker.
  edtArquivo->OnKeyDown = [this](TObject* s, Word& key, TShiftState shift) { edtArquivoKeyDown(s, key, shift); };
  B_Anexo = Add<TSpeedButton>("B_Anexo");
  B_Anexo->OnClick = [this](TObject* s) { B_AnexoClick(s); };
  OpenDialog1 = Add<TOpenDialog>("OpenDialog1");
  OpenDialog1->Filter = "*.*";
  Add<TLabel>("Label_Descricao")->Caption = "Descrição";
  edtDescricao = Add<TDBMemo>("edtDescricao");
  edtDescricao->SetDataSource(fonte);
  edtDescricao->SetDataField("DESCRICAO");
  edtDescricao->MaxLength = 250;
  FirstTabField = edtArquivo;
  OnShow = [this](TObject* s) { FormShow(s); };
  // The file's bytes are written inside the save's transaction: a file that cannot be read rolls
  // the row back and the dialog stays open.
  OnCommit = [this](bool excluindo) {
    // A deletion has no file to write, so the call is made only when a row is saved.
    if (!excluindo) detalhe_.Q_NotaEntradaAnexosAfterPost(detalhe_.Q_NotaEntradaAnexos);
  };
}

// Drops the path picked in an earlier showing, so arquivoAnexado is filled only by a pick made in
// this one.
void TF_Nota_Entrada_Detalhe_Anexos_Novo::FormShow(TObject* Sender) {
  arquivoAnexado.clear();
  if (edtArquivo->CanFocus()) edtArquivo->SetFocus();
  DetailGridFrame::FormShow(Sender);
}

void TF_Nota_Entrada_Detalhe_Anexos_Novo::edtArquivoKeyDown(TObject* /*Sender*/, Word& Key, TShiftState /*Shift*/) {
  if (Key == VK_F3) B_Anexo->Click();
}

void TF_Nota_Entrada_Detalhe_Anexos_Novo::B_NovoClick(TObject* Sender) {
  if (edtArquivo->CanFocus()) edtArquivo->SetFocus();
  TF_DetailGrid5::B_NovoClick(Sender);
}

void TF_Nota_Entrada_Detalhe_Anexos_Novo::B_AnexoClick(TObject* /*Sender*/) {
  // Cancelling the picker leaves both the row and the earlier path as they were.
  if (!OpenDialog1->Execute()) return;
  arquivoAnexado = OpenDialog1->FileName;
  data::DataSet& anexos = detalhe_.Q_NotaEntradaAnexos;
  // A field can be assigned only while the dataset is inserting or editing, so a row merely being
  // browsed is put into edit first.
  if (anexos.State() != data::dsInsert && anexos.State() != data::dsEdit) anexos.Edit();
  anexos.FieldByName("NOME_ARQUIVO").SetAsString(finance::UltimaParte(arquivoAnexado));
  if (edtDescricao->CanFocus()) edtDescricao->SetFocus();
}

}  // namespace korva::purchasing
