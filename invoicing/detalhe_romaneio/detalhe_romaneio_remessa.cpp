// The load-list detail form's storage return file (import, undo and its boxes' details) and its
// lot-forming remittance links (listed per order and lot note, added through the lot dialog,
// deleted one at a time).
#include <fstream>
#include <iterator>

#include "invoicing/detalhe_romaneio/consultas.h"
#include "invoicing/detalhe_romaneio/f_faturamento_detalhe_romaneio.h"
#include "invoicing/detalhe_romaneio/f_faturamento_detalhe_romaneio_remessa.h"
#include "invoicing/detalhe_romaneio/f_faturamento_remessa_formacao_lote.h"
#include "invoicing/detalhe_romaneio/remessa_armazenagem.h"
#include "invoicing/detalhe_romaneio/remessa_formacao_lote_queries.h"
#include "platform/base/exceptions.h"

namespace korva::invoicing {

namespace {

// Reads the whole file into memory or throws with the path in the message. Binary mode keeps line
// endings exactly as they are on disk, and an empty file gives an empty string, not an error.
std::string LeArquivoRemessa(const std::string& caminho) {
  std::ifstream arquivo(caminho, std::ios::binary);
  if (!arquivo) throw Exception("Não foi possível ler o arquivo " + caminho + ".");
  // The extra parentheses around the first argument matter: without them C++ would parse this line
  // as a function declaration. Stream-buffer iterators also keep spaces and line breaks that >>
  // would skip.
  std::string conteudo((std::istreambuf_iterator<char>(arquivo)), std::istreambuf_iterator<char>());
  if (arquivo.bad()) throw Exception("Não foi possível ler o arquivo " + caminho + ".");
  return conteudo;
}

}  // namespace

// Enables or disables the return note's field and its button together, greyed when locked. Both
// outcomes of an import attempt that set the undo caption also lock the note, so it can't be
// changed here while there is something to undo.
void TF_Faturamento_Detalhe_Romaneio::TravaNotaRetorno(bool travada) {
  DBEditNotaRetorno->Enabled = !travada;
  DBEditNotaRetorno->Color = travada ? clMenu : clWindow;
  SpeedButton1->Enabled = !travada;
  SpeedButton1->Color = travada ? clMenu : clWindow;
}

// The totals are refreshed after the query is reopened, so that they follow the new rows.
void TF_Faturamento_Detalhe_Romaneio::ReabreItensArmazem() {
  ReabreConsulta(Q_Item_Pedido, {{"SEQUENCIAL_ROMANEIO", Romaneio().FieldByName("SEQUENCIAL_ROMANEIO").AsVariant()}});
  AtualizaTotalItens();
  cxGridPedidosArmazem->FullExpand();
}

void TF_Faturamento_Detalhe_Romaneio::B_importarClick(TObject* /*Sender*/) {
  if (!B_importar->Enabled) return;
  // The caption is the state: exactly "&Importar" imports, and any other text undoes. Rewording or
  // translating it here or where it is assigned changes which branch runs.
  if (B_importar->Caption == "&Importar")
    ImportaRemessaArmazem();
  else
    DesfazImportacaoArmazem();
}

// Checks run from cheapest to most costly: return note, warehouse layout, then the file choice.
// The code counts on Recusa not returning, since layout is dereferenced further down.
void TF_Faturamento_Detalhe_Romaneio::ImportaRemessaArmazem() {
  data::Query& romaneio = Romaneio();
  GravaRomaneioEmEdicao();
  if (romaneio.FieldByName("SEQUENCIAL_NOTA_ENTRADA").IsNull())
    Recusa("É necessário informar a Nota de Retorno! ", mtError);
  const Variant sequencial = romaneio.FieldByName("SEQUENCIAL_ROMANEIO").AsVariant();
  const std::optional<LayoutRetornoArmazenagem> layout = LayoutRetornoArmazenagem::DoRomaneio(sequencial);
  if (!layout)
    Recusa("É necessário Configurar o Layout Arquivo Retorno Recepção Física no Cadastro do Armazém ! ", mtError);
  // Cancelling leaves the import state alone, but GravaRomaneioEmEdicao has already run.
  if (!OpenDialog1->Execute()) return;

  ResultadoImportacaoRemessa resultado;
  try {
    // The file is read inside the try, so an unreadable file also ends in the catch block below,
    // just like a failed import.
    resultado = ImportaRemessaArmazenagem(sequencial, *layout, LeArquivoRemessa(OpenDialog1->FileName));
  } catch (...) {
    // Whatever was written is undone; the user undoes the import before importing again.
    B_importar->Caption = "Desfazer &Importar";
    B_Detalhes->Enabled = false;
    TravaNotaRetorno(true);
    // Edit is called only if the record isn't already being edited; the original exception then
    // goes on to the caller.
    if (!EmEdicao(romaneio)) romaneio.Edit();
    throw;
  }
  if (!resultado.arquivoImportado) {
    ExibeImportacaoArmazem();
  } else {
    ReabreConsulta(Q_Inconsistencias, {{"SEQUENCIAL_ROMANEIO", sequencial}});
    ReabreConsulta(Q_InconsistenciasObrigatorias, {{"SEQUENCIAL_ROMANEIO", sequencial}});
    B_importar->Caption = "Desfazer &Importar";
    // Mandatory inconsistencies keep the box details closed. Optional ones don't: with one row in
    // Q_Inconsistencias and obrigatorias false, the tab shows, the details open and the success
    // message still appears.
    B_Detalhes->Enabled = !resultado.obrigatorias;
    TravaNotaRetorno(true);
    // Must follow the reopening above, because visibility depends on the rows just loaded.
    tbsInconsistencias->TabVisible = !Q_Inconsistencias.IsEmpty();
    if (resultado.obrigatorias)
      MessageDlg("O Arquivo possui inconsistências. Por favor, verifique! ", mtInformation, {mbOK});
  }
  ReabreItensArmazem();
  if (!resultado.obrigatorias) MessageDlg("Arquivo Importado com Sucesso! ", mtInformation, {mbOK});
}

void TF_Faturamento_Detalhe_Romaneio::DesfazImportacaoArmazem() {
  data::Query& romaneio = Romaneio();
  GravaRomaneioEmEdicao();
  if (romaneio.FieldByName("SEQUENCIAL_NOTA_ENTRADA").IsNull())
    Recusa("É necessário informar a Nota de Retorno! ", mtError);
  // The undo comes before the two refreshes, so the screen is rebuilt from what remains
  // afterwards.
  DesfazImportacaoRemessaArmazenagem(romaneio.FieldByName("SEQUENCIAL_ROMANEIO").AsVariant());
  ExibeImportacaoArmazem();
  ReabreItensArmazem();
}

void TF_Faturamento_Detalhe_Romaneio::B_DetalhesClick(TObject* /*Sender*/) {
  if (!B_Detalhes->Enabled) return;
  Owned<TF_Faturamento_Detalhe_Romaneio_Remessa> detalhes(CreateForm<TF_Faturamento_Detalhe_Romaneio_Remessa>());
  // Set before ShowModal, which returns only once the form is closed.
  detalhes->FSequencialRomaneio = Romaneio().FieldByName("SEQUENCIAL_ROMANEIO").AsFloat();
  detalhes->ShowModal();
}

void TF_Faturamento_Detalhe_Romaneio::construirRemessaFormacaoLote() {
  OpenDialog1 = Add<TOpenDialog>("OpenDialog1");
  OpenDialog1->Title = "Arquivo Retorno Recepção Física";
  OpenDialog1->Filter = "Arquivos Texto|*.txt|Todos os arquivos|*.*";
  OpenDialog1->Options = {ofHideReadOnly, ofFileMustExist, ofEnableSizing};

  Q_ItemPedidoExportacao.Name = "Q_ItemPedidoExportacao";
  Q_ItemPedidoExportacao.SQL.SetText(kSqlItemPedidoExportacao);
  UPD_ItemPedidoExportacao.Name = "UPD_ItemPedidoExportacao";
  // Only the delete statement is supplied: the grid is read-only and new links come from the lot
  // dialog.
  UPD_ItemPedidoExportacao.DeleteSQL.SetText(kSqlExcluiItemPedidoExportacao);
  Q_ItemPedidoExportacao.SetUpdateObject(&UPD_ItemPedidoExportacao);
  DS_ItemPedidoExportacao.SetDataSet(&Q_ItemPedidoExportacao);

  cxGridRemessaFormacaoLote = Add<TGridView>("cxGridRemessaFormacaoLote", tabRemessaFormacaoLote);
  cxGridRemessaFormacaoLote->SetDataSource(&DS_ItemPedidoExportacao);
  cxGridRemessaFormacaoLote->Editable = false;
  cxGridRemessaFormacaoLote->ShowGroupByBox = false;
  // The two hidden columns serve as group levels in ReabreRemessaFormacaoLote, which finds them by
  // these field names, so a rename must be made in both places.
  const struct {
    const char* campo;
    const char* titulo;
    bool visivel;
  } colunas[] = {
      {"QUEBRA_1_PEDIDO", "Pedido:", false},     {"GRUPO_2_NOTA", "NFe", false},
      {"CODIGO_PRODUTO", "Produto", true},        {"DESCRICAO_PRODUTO", "Descrição", true},
      {"QUANTIDADE_ENVIADA", "Qtde Lote", true},  {"QUANTIDADE_EXPORTADA", "Quantidade Exportado", true},
  };
  for (const auto& coluna : colunas) {
    TGridColumn* column = Add<TGridColumn>(std::string("cxGridRemessaFormacaoLote") + coluna.campo,
                                           cxGridRemessaFormacaoLote);
    column->FieldName = coluna.campo;
    column->Caption = coluna.titulo;
    column->Visible = coluna.visivel;
    column->Editing = false;
  }
}

void TF_Faturamento_Detalhe_Romaneio::ReabreRemessaFormacaoLote() {
  ReabreConsulta(Q_ItemPedidoExportacao,
                 {{"SEQUENCIAL_ROMANEIO", Romaneio().FieldByName("SEQUENCIAL_ROMANEIO").AsVariant()}});
  // Order is the outer level (0) and note the inner one (1); grouping is applied again after each
  // reopening.
  cxGridRemessaFormacaoLote->ColumnByFieldName("QUEBRA_1_PEDIDO")->SetGroupIndex(0);
  cxGridRemessaFormacaoLote->ColumnByFieldName("GRUPO_2_NOTA")->SetGroupIndex(1);
  cxGridRemessaFormacaoLote->FullExpand();
}

// The list is reloaded whether the dialog closes normally or throws, as links may have been added
// before the failure. The dialog's owner goes out of scope before either reload.
void TF_Faturamento_Detalhe_Romaneio::btnIncluiRemessaFormacaoLoteClick(TObject* /*Sender*/) {
  try {
    Owned<TF_FaturamentoRemessaFormacaoLote> dialogo(CreateForm<TF_FaturamentoRemessaFormacaoLote>());
    dialogo->FSequencialRomaneio = Romaneio().FieldByName("SEQUENCIAL_ROMANEIO").AsFloat();
    dialogo->ShowModal();
  } catch (...) {
    ReabreRemessaFormacaoLote();
    throw;
  }
  ReabreRemessaFormacaoLote();
}

void TF_Faturamento_Detalhe_Romaneio::btnExcluiRemessaFormacaoLoteClick(TObject* /*Sender*/) {
  // Active is tested first, so IsEmpty is never asked of a closed query.
  if (!Q_ItemPedidoExportacao.Active() || Q_ItemPedidoExportacao.IsEmpty()) return;
  if (MessageDlg("Deseja excluir o registro?", mtConfirmation, mbYesNo) != mrYes) return;
  // Removes the current row through the delete statement of UPD_ItemPedidoExportacao; the reload
  // then rebuilds the groups.
  Q_ItemPedidoExportacao.Delete();
  ReabreRemessaFormacaoLote();
}

}  // namespace korva::invoicing
