// The manual-invoice list's actions: new, change or view, delete, refresh and the hand-over to the
// electronic-document manager.
#include "edoc/manager/edoc_form.h"
#include "frame/forms/habilita_controles.h"
#include "frame/forms/toolbar_strip.h"
#include "frame/korva_clausula_in.h"
#include "invoicing/nota_avulsa/f_nota_avulsa.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe.h"
#include "invoicing/nota_avulsa/nota_avulsa_queries.h"
#include "platform/ui/dialogs.h"

namespace korva::invoicing {

namespace {

constexpr const char* kNotaComItens =
    "Atenção. A nota possui item(ns), é necessário excluir ele(s) primeiro e depois excluir a nota.";
constexpr const char* kNotaComTitulos =
    "Atenção. A nota possui Título(s) a Receber, é necessário excluir ele(s) primeiro e depois excluir a nota.";
constexpr const char* kSemNFe = "Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!";
constexpr const char* kTransmitidaFora =
    "ATENÇÃO: Essa Nota Fiscal pertence a uma categoria que não transmite pelo Emissor Quorivel (eDoc).";

void Informa(const std::string& mensagem) { MessageDlg(mensagem, mtInformation, {mbOK}); }

}  // namespace

// Takes the detail form's popup items in one sweep, apart from its other controls. A caller that
// wants a single item open, as B_AlteraClick does with Grava1, has to enable it after this call.
void TF_Nota_Avulsa::HabilitaMenusDetalhe(bool enabled) {
  TF_Nota_Avulsa_Detalhe& d = *detalhe_;
  for (TMenuItem* item : {d.Novo1, d.Grava1, d.Adiciona1, d.Modifica1, d.Exclui1, d.Adiciona2, d.Modifica2,
                          d.Exclui2, d.Adiciona3, d.Modifica3, d.Exclui3, d.Reprocessar1, d.Adiciona4, d.Exclui4})
    item->Enabled = enabled;
}

// The same detail form instance serves every opening, so whatever an issued or transfer note left
// disabled is undone here before NovoRegistro shows it again.
void TF_Nota_Avulsa::B_NovoClick(TObject* /*Sender*/) {
  detalhe_->RestricaoTransferencia = false;
  HabilitaControles(*detalhe_, true);
  HabilitaMenusDetalhe(true);
  detalhe_->NovoRegistro(Q_Nota_Saida);
}

// Picks one of three openings from the current row: SITUACAO "I" shows the form with its controls
// disabled and returns, TRANSFERENCIA 1 opens a handful of fields, and anything else opens the
// whole form.
void TF_Nota_Avulsa::B_AlteraClick(TObject* Sender) {
  TF_EntryGrid2::B_AlteraClick(Sender);
  TF_Nota_Avulsa_Detalhe& d = *detalhe_;
  const std::string situacao = Q_Nota_Saida.FieldByName("SITUACAO").AsString();
  d.RestricaoTransferencia = false;
  if (situacao == "I") {
    // An issued note is only looked at.
    HabilitaControles(d, false);
    // Comes after the blanket disabling, which would otherwise leave the modal form without its
    // exit button.
    d.B_Sair->Enabled = true;
    HabilitaMenusDetalhe(false);
    // This path skips AlteraRegistro and ConsultaRegistro, so it hands the form its table itself
    // before showing it.
    d.MainTable = &Q_Nota_Saida;
    d.ShowModal();
    return;
  }
  if (Q_Nota_Saida.FieldByName("TRANSFERENCIA").AsInteger() == 1) {
    // A note that carries a stock transfer keeps its goods: only its number, remarks and
    // transport may change.
    HabilitaControles(d, false);
    // Set only on this path. The other openings reset it to false, so a transfer note opened
    // earlier does not restrict the next one.
    d.RestricaoTransferencia = true;
    for (TControl* control : std::initializer_list<TControl*>{d.DBMemo1, d.DBMemo2}) control->Enabled = true;
    d.DBEdit2->ReadOnly = false;
    // The number and both remarks are opened on the dataset fields as well as on their controls,
    // since a field that is still read-only would refuse the typed value.
    for (const char* campo : {"NOTA_SAIDA", "OBSERVACOES_CORPO", "OBSERVACOES_ADICIONAIS"})
      Q_Nota_Saida.FieldByName(campo).ReadOnly = false;
    d.B_Sair->Enabled = true;
    d.B_Grava->Enabled = true;
    HabilitaMenusDetalhe(false);
    d.Grava1->Enabled = true;
    d.habilita_campos_transportadora();
  } else {
    HabilitaControles(d, true);
    HabilitaMenusDetalhe(true);
  }
  if (B_Altera->Enabled)
    d.AlteraRegistro(Q_Nota_Saida);
  else
    d.ConsultaRegistro(Q_Nota_Saida);
}

// `sql` must take the parameter SEQUENCIAL_NOTA_SAIDA and return a count in its first column; a
// count of 0 gives false.
bool TF_Nota_Avulsa::NotaTemRegistros(const char* sql) {
  data::Query consulta("Data_Base");
  consulta.Name = "Q_RegistrosDaNota";
  consulta.SQL.SetText(sql);
  consulta.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(Q_Nota_Saida.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
  consulta.Open();
  return consulta.Fields(0).AsInteger() > 0;
}

// Items are counted before receivable titles, so a note with both gets the item message first and
// the title message on the next try. ExcluiRegistro is reached only when both counts are 0.
void TF_Nota_Avulsa::B_ExcluiClick(TObject* Sender) {
  TF_EntryGrid2::B_ExcluiClick(Sender);
  if (NotaTemRegistros(kSqlItensDaNota)) {
    Informa(kNotaComItens);
    return;
  }
  if (NotaTemRegistros(kSqlTitulosDaNota)) {
    Informa(kNotaComTitulos);
    return;
  }
  detalhe_->ExcluiRegistro(Q_Nota_Saida);
}

void TF_Nota_Avulsa::B_LocalizaClick(TObject* /*Sender*/) {
  Q_Nota_Saida.Close();
  Q_Nota_Saida.Open();
}

void TF_Nota_Avulsa::Localiza1Click(TObject* /*Sender*/) { ClickHandler(B_Localiza); }

void TF_Nota_Avulsa::DBGrid1DblClick(TObject* /*Sender*/) {
  if (B_Altera->Enabled) ClickHandler(B_Altera);
}

void TF_Nota_Avulsa::b_eDocClick(TObject* /*Sender*/) {
  // The order of the tests matters: the field is read only once the query is known to be open and
  // to have a row.
  if (!Q_Nota_Saida.Active() || Q_Nota_Saida.IsEmpty() || Q_Nota_Saida.FieldByName("ID_NOTA_FISCAL").IsNull()) {
    Informa(kSemNFe);
    return;
  }
  if (detalhe_->NFeTrasmitidaForaSistema()) {
    Informa(kTransmitidaFora);
    return;
  }
  AbreGerenciadorEDoc();
  Q_Nota_Saida.Close();
  Q_Nota_Saida.Open();
}

void TF_Nota_Avulsa::eDoc1Click(TObject* /*Sender*/) { ClickHandler(b_eDoc); }

void TF_Nota_Avulsa::AbreGerenciadorEDoc() {
  // An "NFe" hands over just the current row, whatever else is selected in the grid.
  const bool nfe = Q_Nota_Saida.FieldByName("ESPECIE").AsString() == "NFe";
  auto gerenciador = CreateForm<edoc::TF_eDoc>();
  if (nfe) {
    gerenciador->gerenciarNFe(Q_Nota_Saida.FieldByName("ID_NOTA_FISCAL").AsInteger());
    return;
  }
  // Service notes and every other species: the notes selected in the grid, in their order (a
  // selected note without an electronic note has nothing to hand over).
  LimpaClausulaIn(kClausulaNFSe);
  // The loop moves the query's current row, so the clerk's position is kept here and restored
  // before the manager opens. With selected ids 10, Null and 12, the clause receives 10 and 12.
  const data::Bookmark atual = Q_Nota_Saida.GetBookmark();
  for (const data::Bookmark& selecionada : DBGrid1->SelectedRows().ItemList()) {
    Q_Nota_Saida.GotoBookmark(selecionada);
    const Variant id = Q_Nota_Saida.FieldByName("ID_NOTA_FISCAL").Value();
    if (!id.IsNullOrEmpty()) InsereClausulaIn(kClausulaNFSe, id);
  }
  Q_Nota_Saida.GotoBookmark(atual);
  gerenciador->gerenciarNFSe(kClausulaNFSe);
}

}  // namespace korva::invoicing
