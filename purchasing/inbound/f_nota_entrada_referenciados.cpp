/*
 * Builds and runs the dialog that edits one related-document row of an inbound invoice, with a
 * page for each kind of document. The controls are bound to a row dataset held by the detail form,
 * so the handlers mostly read and write dataset fields, not controls. A search button puts the
 * chosen key into its field and then calls that field's exit handler, so picked and typed values
 * share one lookup that fills the descriptive fields. Enter handlers remember the old value so
 * that exit handlers can skip unchanged input. FormShow has to run before the pages are used,
 * because it picks the page and sets which controls are enabled.
 */
#include "purchasing/inbound/f_nota_entrada_referenciados.h"

#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/search/pesquisa_global2.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"
#include "purchasing/inbound/nota_entrada_referenciados_queries.h"

namespace korva::purchasing {

namespace {

// Turns blank text into NULL so that a query parameter counts as not given: " 12 " becomes "12",
// while "   " becomes NULL.
Variant TextoOuNulo(const std::string& texto) {
  return Trim(texto).empty() ? Variant::Null() : Variant(Trim(texto));
}

// With somenteExibe the field is both disabled and out of the tab order, so it shows what the
// lookups wrote but takes no typing.
TDBEdit* Campo(TForm& form, TWinControl* pagina, const std::string& nome, data::DataSource* fonte, const char* campo,
               bool somenteExibe = false) {
  TDBEdit* edit = form.Add<TDBEdit>(nome, pagina);
  edit->SetDataSource(fonte);
  edit->SetDataField(campo);
  edit->TabStop = !somenteExibe;
  if (somenteExibe) edit->Enabled = false;
  return edit;
}

// A field's caption, at its left.
void Rotulo(TForm& form, TWinControl* pagina, const std::string& nome, const std::string& legenda) {
  form.Add<TLabel>(nome, pagina)->Caption = legenda;
}

// The button does nothing until the constructor gives it an OnClick.
TSpeedButton* Lupa(TForm& form, TWinControl* pagina, const std::string& nome, const std::string& dica = "") {
  TSpeedButton* botao = form.Add<TSpeedButton>(nome, pagina);
  botao->Hint = dica;
  return botao;
}

// Shows a dataset field without letting it be edited. It follows the dataset, so callers that
// never touch it again can drop the returned pointer.
TDBText* Texto(TForm& form, TWinControl* pagina, const std::string& nome, data::DataSource* fonte, const char* campo) {
  TDBText* texto = form.Add<TDBText>(nome, pagina);
  texto->SetDataSource(fonte);
  texto->SetDataField(campo);
  return texto;
}

// Gives the shared search form. It throws if that form has not been created, so b_pesquisaClick
// stops with a message before using a null pointer.
TF_PesquisaGlobal2& Pesquisa() {
  if (F_PesquisaGlobal2 == nullptr) throw Exception("Pesquisa não disponível.");
  return *F_PesquisaGlobal2;
}

}  // namespace

KORVA_REGISTER_FORM_ON(TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo, TF_Nota_Entrada_Detalhe_Novo);

// Creates the controls first and connects the handlers last, because the F3 handlers capture
// button pointers that must already be set. The detail form is kept by reference, so it has to
// outlive this dialog.
TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo(
    TComponent* owner, TF_Nota_Entrada_Detalhe_Novo& detalhe)
    : TF_DetailGrid5(owner), detalhe_(detalhe) {
  Caption = "Detalhes Documentos Relacionados";
  // One data source serves the five pages. NUMERO_DOCUMENTO, SERIE or ESPECIE is therefore the
  // same value wherever it appears, which is why changing page has to clear the row.
  data::DataSource* fonte = &detalhe_.DS_DocumentosRelacionados;
  pc_Notas = Add<TPageControl>("pc_Notas");
  auto pagina = [this](const char* nome, const char* titulo) {
    TTabSheet* p = Add<TTabSheet>(nome, pc_Notas);
    p->Caption = titulo;
    return p;
  };
  ts_nota_entrada = pagina("ts_nota_entrada", "Nota Entrada");
  ts_nota_saida = pagina("ts_nota_saida", "Nota Saída");
  TabNFP = pagina("TabNFP", "Recebimento de Gado");
  TabNP = pagina("TabNP", "Nota Fiscal Produtor");
  TabCTe = pagina("TabCTe", "CT-e");

  // "Nota Entrada".
  Rotulo(*this, ts_nota_entrada, "lblEmpresaNE", "Empresa");
  // Left without a caption here; FormShow fills it with the company name each time the dialog
  // opens.
  lbl_empresa_ne = Add<TLabel>("lbl_empresa_ne", ts_nota_entrada);
  Rotulo(*this, ts_nota_entrada, "lblFornecedorClienteNE", "Fornecedor/Cliente");
  // On this page CODIGO_FORNECEDOR holds the party's CGC, which is how the exit handlers query it
  // and write it back. The "Recebimento de Gado" page keeps a supplier code in the same field.
  edt_fornecedor_cliente_ne = Campo(*this, ts_nota_entrada, "edt_fornecedor_cliente_ne", fonte, "CODIGO_FORNECEDOR");
  b_fornecedor_cliente_ne = Lupa(*this, ts_nota_entrada, "b_fornecedor_cliente_ne");
  dbt_cliente_fornecedor_ne = Texto(*this, ts_nota_entrada, "dbt_cliente_fornecedor_ne", fonte, "CLIENTE_FORNECEDOR");
  Rotulo(*this, ts_nota_entrada, "lblNumeroNotaNE", "Nº Nota");
  edt_numero_nota_ne = Campo(*this, ts_nota_entrada, "edt_numero_nota_ne", fonte, "NUMERO_DOCUMENTO");
  b_numero_nota_ne = Lupa(*this, ts_nota_entrada, "b_numero_nota_ne");
  Rotulo(*this, ts_nota_entrada, "lblSerieNE", "Série");
  edtSerieNE = Campo(*this, ts_nota_entrada, "edtSerieNE", fonte, "SERIE", true);
  Rotulo(*this, ts_nota_entrada, "lblEspecieNE", "Espécie");
  edtEspecieNE = Campo(*this, ts_nota_entrada, "edtEspecieNE", fonte, "ESPECIE", true);
  Rotulo(*this, ts_nota_entrada, "lblChaveNE", "Chave de Acesso");
  edtChaveNE = Campo(*this, ts_nota_entrada, "edtChaveNE", fonte, "CHAVE_ACESSO", true);
  Rotulo(*this, ts_nota_entrada, "lblDataEntradaNE", "Data Entrada");
  edtDataEntradaNE = Campo(*this, ts_nota_entrada, "edtDataEntradaNE", fonte, "DATA_ENTRADA", true);
  lbl_valor_rateio = Add<TLabel>("lbl_valor_rateio", ts_nota_entrada);
  lbl_valor_rateio->Caption = "Valor Rateio";
  edt_valor_rateio = Campo(*this, ts_nota_entrada, "edt_valor_rateio", fonte, "VALOR_RATEIO");

  // "Nota Saída".
  Rotulo(*this, ts_nota_saida, "lblEmpresaNS", "Empresa");
  lbl_empresa_ns = Add<TLabel>("lbl_empresa_ns", ts_nota_saida);
  Rotulo(*this, ts_nota_saida, "lblRomaneioNS", "Romaneio");
  // The load list is optional. When filled, it decides which outbound notes b_numero_nota_ns
  // offers and which typed numbers are accepted.
  edt_romaneio_ns = Campo(*this, ts_nota_saida, "edt_romaneio_ns", fonte, "SEQUENCIAL_ROMANEIO");
  b_romaneio_ns = Lupa(*this, ts_nota_saida, "b_romaneio_ns");
  Rotulo(*this, ts_nota_saida, "lblNumeroNotaNS", "Nº Nota");
  edt_numero_nota_ns = Campo(*this, ts_nota_saida, "edt_numero_nota_ns", fonte, "NUMERO_DOCUMENTO");
  b_numero_nota_ns = Lupa(*this, ts_nota_saida, "b_numero_nota_ns");
  // Not bound to the dataset, so the exit handlers must set and clear the caption themselves.
  lbl_cliente_ns = Add<TLabel>("lbl_cliente_ns", ts_nota_saida);
  Rotulo(*this, ts_nota_saida, "lblSerieNS", "Série");
  edtSerieNS = Campo(*this, ts_nota_saida, "edtSerieNS", fonte, "SERIE", true);
  Rotulo(*this, ts_nota_saida, "lblEspecieNS", "Espécie");
  edtEspecieNS = Campo(*this, ts_nota_saida, "edtEspecieNS", fonte, "ESPECIE", true);
  Rotulo(*this, ts_nota_saida, "lblChaveNS", "Chave de Acesso");
  edtChaveNS = Campo(*this, ts_nota_saida, "edtChaveNS", fonte, "CHAVE_ACESSO", true);

  // "Recebimento de Gado".
  Rotulo(*this, TabNFP, "lblEmpresaRG", "Empresa");
  lbl_empresa_rg = Add<TLabel>("lbl_empresa_rg", TabNFP);
  Rotulo(*this, TabNFP, "lblFornecedorRG", "Fornecedor");
  edtforn = Campo(*this, TabNFP, "edtforn", fonte, "CODIGO_FORNECEDOR");
  b_forn = Lupa(*this, TabNFP, "b_forn");
  Texto(*this, TabNFP, "dbt_fornecedor_rg", fonte, "DESCRICAO_FORNECEDOR");
  Rotulo(*this, TabNFP, "lblNotaRG", "Nota");
  EDTnfp = Campo(*this, TabNFP, "EDTnfp", fonte, "ID_NOTA_FISCAL_PRODUTOR");
  b_nfp = Lupa(*this, TabNFP, "b_nfp");
  Texto(*this, TabNFP, "dbt_nota_rg", fonte, "DESCRICAO_NOTA");
  Rotulo(*this, TabNFP, "lblRecebimentoRG", "Recebimento");
  edtRecebimento = Campo(*this, TabNFP, "edtRecebimento", fonte, "ID_RECEBIMENTO_GADO");
  b_recebimento = Lupa(*this, TabNFP, "b_recebimento");
  Rotulo(*this, TabNFP, "lblSerieRG", "Série");
  edtSerieRG = Campo(*this, TabNFP, "edtSerieRG", fonte, "SERIE", true);
  Rotulo(*this, TabNFP, "lblValorRG", "Valor");
  edtValorRG = Campo(*this, TabNFP, "edtValorRG", fonte, "VALOR_TOTAL", true);
  Rotulo(*this, TabNFP, "lblFreteRG", "Valor Frete");
  edtFreteRG = Campo(*this, TabNFP, "edtFreteRG", fonte, "VALOR_FRETE", true);

  // "Nota Fiscal Produtor".
  Q_modeloDocumentoFiscal.Name = "Q_modeloDocumentoFiscal";
  // Only the SQL is set here. FormShow opens the query, and only for an invoice of kind NP.
  Q_modeloDocumentoFiscal.SQL.SetText(kSqlModeloDocumentoFiscal);
  DS_modeloDocumentoFiscal.SetDataSet(&Q_modeloDocumentoFiscal);
  Rotulo(*this, TabNP, "lblModeloNP", "Modelo Documento Fiscal");
  cbModelo = Add<TDBLookupComboBox>("cbModelo", TabNP);
  cbModelo->SetDataSource(fonte);
  cbModelo->SetDataField("NP_MODELO_DOCUMENTO_FISCAL");
  // The list shows DESCRICAO, but the row receives CODIGO, the number that cbModeloCloseUp tests.
  cbModelo->ListSource = &DS_modeloDocumentoFiscal;
  cbModelo->KeyField = "CODIGO";
  cbModelo->ListField = "DESCRICAO";
  Rotulo(*this, TabNP, "lblEspecieNP", "Espécie");
  edtEspecieNP = Campo(*this, TabNP, "edtEspecieNP", fonte, "ESPECIE");
  Rotulo(*this, TabNP, "lblChaveNP", "Chave de Acesso");
  // Editable only while the species is NFe; FormShow and cbModeloCloseUp switch it on and off.
  edtChaveNP = Campo(*this, TabNP, "edtChaveNP", fonte, "CHAVE_ACESSO");
  Rotulo(*this, TabNP, "lblNumeroNP", "Número");
  edtNumeroNP = Campo(*this, TabNP, "edtNumeroNP", fonte, "NUMERO_DOCUMENTO");
  edtNumeroNP->MaxLength = 9;
  Rotulo(*this, TabNP, "lblSerieNP", "Série / Sub-Série");
  edtSerieNP = Campo(*this, TabNP, "edtSerieNP", fonte, "SERIE");
  Rotulo(*this, TabNP, "lblPecuaristaNP", "Pecuarista");
  // The user types CODIGO_ENTIDADE, but the property queries need NP_ID_ENTIDADE, which
  // DBEdit2Exit fills from this code.
  DBEdit2 = Campo(*this, TabNP, "DBEdit2", fonte, "CODIGO_ENTIDADE");
  b_pecuarista = Lupa(*this, TabNP, "b_pecuarista", "Pesquisa Proprietários");
  Texto(*this, TabNP, "dbt_pecuarista", fonte, "CLIENTE_FORNECEDOR");
  Rotulo(*this, TabNP, "lblPropriedadeNP", "Propriedade Rural");
  DBEdit3 = Campo(*this, TabNP, "DBEdit3", fonte, "NP_ID_PROPRIEDADE_RURAL");
  b_propriedade = Lupa(*this, TabNP, "b_propriedade", "Pesquisa Propriedades Rurais");
  Texto(*this, TabNP, "dbt_propriedade", fonte, "DESC_PROPRIEDADE_RURAL");
  Rotulo(*this, TabNP, "lblDataEmissaoNP", "Data Emissão");
  edtDataEmissaoNP = Campo(*this, TabNP, "edtDataEmissaoNP", fonte, "DATA_EMISSAO");

  // "CT-e".
  Rotulo(*this, TabCTe, "lblNumeroCTe", "CT-e");
  // The key typed here is ID_CTE. The document number is a separate field that edtNumeroCTeExit
  // fills from the CT-e found.
  edtNumeroCTe = Campo(*this, TabCTe, "edtNumeroCTe", fonte, "ID_CTE");
  b_cte = Lupa(*this, TabCTe, "b_cte");
  Rotulo(*this, TabCTe, "lblEspecieCTe", "Espécie");
  edtEspecieCTe = Campo(*this, TabCTe, "edtEspecieCTe", fonte, "ESPECIE", true);
  Rotulo(*this, TabCTe, "lblSerieCTe", "Série");
  edtSerieCTe = Campo(*this, TabCTe, "edtSerieCTe", fonte, "SERIE", true);
  Rotulo(*this, TabCTe, "lblDataEmissaoCTe", "Data Emissão");
  edtDataEmissaoCTe = Campo(*this, TabCTe, "edtDataEmissaoCTe", fonte, "DATA_EMISSAO", true);
  Rotulo(*this, TabCTe, "lblChaveCTe", "Chave de Acesso");
  edtChaveCTe = Campo(*this, TabCTe, "edtChaveCTe", fonte, "CHAVE_ACESSO", true);

  // Handlers; every search button also answers F3 in its field.
  auto f3 = [](TSpeedButton* botao) {
    // The button pointer is captured by value because the handler is used long after the
    // constructor has returned. Calling Click sends F3 through the same OnClick as the mouse.
    return [botao](TObject*, Word& key, TShiftState) {
      if (key == VK_F3) botao->Click();
    };
  };
  pc_Notas->OnChange = [this](TObject* s) { pc_NotasChange(s); };
  edt_fornecedor_cliente_ne->OnEnter = [this](TObject* s) { edt_fornecedor_cliente_neEnter(s); };
  edt_fornecedor_cliente_ne->OnExit = [this](TObject* s) { edt_fornecedor_cliente_neExit(s); };
  edt_fornecedor_cliente_ne->OnKeyDown = f3(b_fornecedor_cliente_ne);
  b_fornecedor_cliente_ne->OnClick = [this](TObject* s) { b_fornecedor_cliente_neClick(s); };
  edt_numero_nota_ne->OnEnter = [this](TObject* s) { edt_numero_nota_neEnter(s); };
  edt_numero_nota_ne->OnExit = [this](TObject* s) { edt_numero_nota_neExit(s); };
  edt_numero_nota_ne->OnKeyDown = f3(b_numero_nota_ne);
  b_numero_nota_ne->OnClick = [this](TObject* s) { b_numero_nota_neClick(s); };
  edt_romaneio_ns->OnEnter = [this](TObject* s) { edt_romaneio_nsEnter(s); };
  edt_romaneio_ns->OnExit = [this](TObject* s) { edt_romaneio_nsExit(s); };
  edt_romaneio_ns->OnKeyDown = f3(b_romaneio_ns);
  b_romaneio_ns->OnClick = [this](TObject* s) { b_romaneio_nsClick(s); };
  edt_numero_nota_ns->OnEnter = [this](TObject* s) { edt_numero_nota_nsEnter(s); };
  edt_numero_nota_ns->OnExit = [this](TObject* s) { edt_numero_nota_nsExit(s); };
  edt_numero_nota_ns->OnKeyDown = f3(b_numero_nota_ns);
  b_numero_nota_ns->OnClick = [this](TObject* s) { b_numero_nota_nsClick(s); };
  // This field has no enter handler, so no old value is kept and the supplier name is looked up
  // each time the field is left.
  edtforn->OnExit = [this](TObject* s) { edtfornExit(s); };
  edtforn->OnKeyDown = f3(b_forn);
  b_forn->OnClick = [this](TObject* s) { b_fornClick(s); };
  EDTnfp->OnExit = [this](TObject* s) { EDTnfpExit(s); };
  EDTnfp->OnKeyDown = f3(b_nfp);
  b_nfp->OnClick = [this](TObject* s) { b_nfpClick(s); };
  edtRecebimento->OnExit = [this](TObject* s) { edtRecebimentoExit(s); };
  edtRecebimento->OnKeyDown = f3(b_recebimento);
  b_recebimento->OnClick = [this](TObject* s) { b_recebimentoClick(s); };
  // Picking a model and leaving the combo both run the same handler, so the species also follows a
  // model that was chosen with the keyboard.
  cbModelo->OnClick = [this](TObject* s) { cbModeloCloseUp(s); };
  cbModelo->OnExit = [this](TObject* s) { cbModeloCloseUp(s); };
  DBEdit2->OnEnter = [this](TObject* s) { DBEdit2Enter(s); };
  DBEdit2->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
  DBEdit2->OnKeyDown = f3(b_pecuarista);
  b_pecuarista->OnClick = [this](TObject* s) { b_pecuaristaClick(s); };
  DBEdit3->OnExit = [this](TObject* s) { DBEdit3Exit(s); };
  DBEdit3->OnKeyDown = f3(b_propriedade);
  b_propriedade->OnClick = [this](TObject* s) { b_propriedadeClick(s); };
  edtNumeroCTe->OnEnter = [this](TObject* s) { edtNumeroCTeEnter(s); };
  edtNumeroCTe->OnExit = [this](TObject* s) { edtNumeroCTeExit(s); };
  edtNumeroCTe->OnKeyDown = f3(b_cte);
  b_cte->OnClick = [this](TObject* s) { b_cteClick(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
}

// The row belongs to the detail form, so changes made through this reference are seen there at
// once. The method can be const because it reaches the dataset through a reference member.
data::DataSet& TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::Linha() const {
  return detalhe_.q_DocumentosRelacionados;
}

// Dereferences the detail form's MainTable, which must be set before a handler asks for the
// invoice.
data::DataSet& TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::Nota() const { return *detalhe_.MainTable; }

// True only for a new row that has not been posted; a row being edited or browsed gives false.
bool TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::Inserindo() const {
  return Linha().State() == data::dsInsert;
}

// Acts only on a browsing row. A row already in insert or edit state is left alone, so a new row
// stays an insert and Inserindo keeps its answer.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::Edita() {
  if (Linha().State() == data::dsBrowse) Linha().Edit();
}

// The handlers write the row through this method, so that a browsing row is in edit state before
// the value is assigned.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::Define(const char* campo, const Variant& valor) {
  Edita();
  Linha().FieldByName(campo).SetValue(valor);
}

// Writes NULL, not zero or an empty string, because FormShow and EDTnfpExit use IsNull to tell
// whether a producer's note is linked. It puts a browsing row into edit state even if the fields
// were already NULL.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::Limpa(std::initializer_list<const char*> campos) {
  for (const char* campo : campos) Define(campo, Variant::Null());
}

// Finds the entity behind the invoice's party for the CT-e queries. The supplier is tried first:
// with supplier 15 and customer 8, only supplier 15 is looked up. If neither code is above zero
// the result is 0.
double TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::EntidadeDaNota() const {
  const data::DataSet& nota = Nota();
  if (nota.FieldByName("CODIGO_FORNECEDOR").AsFloat() > 0)
    return BuscaValor("korva_mat.fornecedor", "id_entidade", "codigo_fornecedor", "",
                      nota.FieldByName("CODIGO_FORNECEDOR").Value())
        .AsDouble();
  if (nota.FieldByName("CODIGO_CLIENTE").AsFloat() > 0)
    return BuscaValor("korva_fin.cliente", "id_entidade", "codigo_cliente", "", nota.FieldByName("CODIGO_CLIENTE").Value())
        .AsDouble();
  return 0;
}

// Clears the row's link fields together with the two remembered note keys, so a key found on one
// page is not left behind once its visible fields are gone. DATA_EMISSAO, VALOR_TOTAL and the NP_
// fields are not touched.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::limparCampos() {
  Limpa({"ID_NOTA_FISCAL_PRODUTOR", "NUMERO_DOCUMENTO", "SEQUENCIAL_ROMANEIO", "CODIGO_FORNECEDOR", "SERIE",
         "CHAVE_ACESSO", "ESPECIE", "ID_RECEBIMENTO_GADO", "DESCRICAO_FORNECEDOR", "DESCRICAO_NOTA", "VALOR_FRETE",
         "CLIENTE_FORNECEDOR", "DATA_ENTRADA", "ID_CTE"});
  nota_entrada_relacionada = Variant::Null();
  nota_saida_relacionada = Variant::Null();
}

// Without this, a number typed on one page would appear on the next as if it named another kind of
// document.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::pc_NotasChange(TObject* /*Sender*/) { limparCampos(); }

// Shared by the search buttons. It runs the query in the search form, stores the chosen key in the
// field bound to edit, and calls edit's exit handler to load the details. The sender is passed on
// so that a handler can tell a search from a plain exit; edt_numero_nota_nsExit relies on that.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_pesquisaClick(
    TDBEdit* edit, const std::string& sql, TObject* sender, int coluna,
    const std::vector<std::pair<std::string, Variant>>& valores) {
  sql_busca = sql;
  // Focus has to move before the search. It can fire the field's enter handler, which records the
  // old value and, on the entry-note fields, clears result; later on, that would wipe the user's
  // choice.
  if (edit->CanFocus()) edit->SetFocus();
  const Variant escolhido = Pesquisa().Open(sql, valores, coluna, 1, 1, pgWordSearch);
  // Closing the search without a choice also empties the field, and returns without calling the
  // exit handler.
  if (escolhido.IsNullOrEmpty()) {
    Define(edit->DataField().c_str(), Variant::Null());
    return;
  }
  // Must be set before the exit handler runs, since the note-number handlers take the key from
  // here. The field briefly holds that key too: for note 1500 with sequential 98231 it receives
  // 98231, and the handler then replaces it with 1500.
  result = escolhido;
  Define(edit->DataField().c_str(), escolhido);
  if (edit->OnExit) edit->OnExit(sender);
}

// Chooses the pages in two passes, first from the state and links of the row, then from the
// invoice's kind. The second pass overrides the first for NE, NS, RG, CT and NP; with another
// kind, or none, the first choice stands.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::FormShow(TObject* Sender) {
  DetailGridFrame::FormShow(Sender);
  data::DataSet& linha = Linha();
  data::DataSet& nota = Nota();
  // Forgets the keys from an earlier showing, so they cannot be taken for links of the row now
  // open.
  nota_entrada_relacionada = Variant::Null();
  nota_saida_relacionada = Variant::Null();
  // 1.
  for (TTabSheet* p : {ts_nota_entrada, ts_nota_saida, TabNFP, TabNP, TabCTe}) p->TabVisible = false;
  auto habilita = [](std::initializer_list<TControl*> controles, bool ativo) {
    for (TControl* c : controles) c->Enabled = ativo;
  };
  const std::string tipo = nota.FieldByName("TIPO_DOCUMENTOS_RELACIONADOS").AsString();
  if (!Inserindo()) {
    // 2. A modified row shows only its own page.
    const bool temProdutor = !linha.FieldByName("ID_NOTA_FISCAL_PRODUTOR").IsNull();
    // Zero counts as no link here, in line with the NVL test in the delete that B_GravaClick runs.
    const bool temEntrada = linha.FieldByName("NOTA_ENTRADA_RELACIONADA").AsFloat() != 0;
    const bool temSaida = linha.FieldByName("NOTA_SAIDA_RELACIONADA").AsFloat() != 0;
    // The order of the tests matters. A producer's note decides only when neither note link is
    // set: with a producer's note and outbound link 55 the outbound page is shown. A row with both
    // note links fits none of the first three cases and falls to the kind test.
    if (temProdutor && !temEntrada && !temSaida) {
      TabNFP->TabVisible = true;
      habilita({B_Novo, B_Grava}, true);
    } else if (temSaida && !temEntrada) {
      ts_nota_saida->TabVisible = true;
      // An existing outbound link is view-only, so saving is locked along with the fields that
      // identify the note.
      habilita({B_Novo, B_Grava, edt_romaneio_ns, b_romaneio_ns, edt_numero_nota_ns, b_numero_nota_ns}, false);
    } else if (temEntrada && !temSaida) {
      ts_nota_entrada->TabVisible = true;
      habilita({B_Novo, edt_fornecedor_cliente_ne, b_fornecedor_cliente_ne, edt_numero_nota_ne, b_numero_nota_ne}, false);
      // Saving stays possible for an entry note because the apportioned amount is not among the
      // locked fields.
      B_Grava->Enabled = true;
    } else if (tipo == "NP") {
      TabNP->TabVisible = true;
      habilita({B_Novo, B_Grava}, true);
    }
  } else {
    // 3.
    for (TTabSheet* p : {ts_nota_entrada, ts_nota_saida, TabNFP}) p->TabVisible = true;
    // Controls keep their Enabled state between showings, so a new row has to undo the locks left
    // by an existing row, and by EDTnfpExit on b_recebimento.
    habilita({B_Novo, B_Grava, edt_fornecedor_cliente_ne, b_fornecedor_cliente_ne, edt_numero_nota_ne, b_numero_nota_ne,
              edt_romaneio_ns, b_romaneio_ns, edt_numero_nota_ns, b_numero_nota_ns, edtforn, b_forn, EDTnfp, b_nfp,
              edtRecebimento, b_recebimento},
             true);
    Limpa({"ID_NOTA_FISCAL_PRODUTOR", "NUMERO_DOCUMENTO", "SEQUENCIAL_ROMANEIO", "CODIGO_FORNECEDOR", "SERIE",
           "CHAVE_ACESSO", "ESPECIE"});
  }
  // 4. The invoice's kind keeps only its page.
  auto so = [this](TTabSheet* pagina) {
    // Goes through the five pages in one pass, so it shows the wanted page and also hides whatever
    // the earlier steps had shown.
    for (TTabSheet* p : {ts_nota_entrada, ts_nota_saida, TabNFP, TabNP, TabCTe}) p->TabVisible = p == pagina;
  };
  if (tipo == "NE") {
    so(ts_nota_entrada);
    // The amount can be typed only when RATEIO_MANUAL is 1; otherwise the label and the field
    // disappear together.
    const bool manual = nota.FieldByName("RATEIO_MANUAL").AsInteger() == 1;
    lbl_valor_rateio->Visible = manual;
    edt_valor_rateio->Visible = manual;
  } else if (tipo == "NS") {
    so(ts_nota_saida);
  } else if (tipo == "RG") {
    so(TabNFP);
  } else if (tipo == "CT") {
    so(TabCTe);
  } else if (tipo == "NP") {
    so(TabNP);
    // Closing first makes Open run the query again, so models added since the last showing appear
    // in the list.
    Q_modeloDocumentoFiscal.Close();
    Q_modeloDocumentoFiscal.Open();
    // Starting value for the comparison in DBEdit2Exit. DBEdit2Enter replaces it with the row's
    // own code once the field gets focus.
    vPecuaristaOld = CODIGO_PECUARISTA_NOTA;
    if (Inserindo()) {
      // Uses the server's date, not the workstation's, and Trunc drops the time of day: 45000.75
      // becomes 45000.
      Define("DATA_EMISSAO", Variant::FromDate(Trunc(DataServidor())));
      // Model 4 with species NFP and a disabled key is the same state that cbModeloCloseUp
      // produces for model 4, so the defaults agree with a later pass through the combo.
      Define("NP_MODELO_DOCUMENTO_FISCAL", Variant(4));
      Define("ESPECIE", Variant(std::string("NFP")));
      edtChaveNP->Enabled = false;
    } else {
      // Follows the stored species, so a saved NFe row opens with its key editable and another
      // species with it locked.
      edtChaveNP->Enabled = linha.FieldByName("ESPECIE").AsString() == "NFe";
      Edita();
    }
  }
  for (TTabSheet* p : {ts_nota_entrada, ts_nota_saida, TabNFP, TabNP, TabCTe})
    if (p->TabVisible) {
      // The first visible page becomes active. If no page is visible, the active page is left as
      // it was.
      pc_Notas->SetActivePage(p);
      break;
    }
  // 6.
  const std::string empresa = detalhe_.Lista().Q_Nota_Entrada.FieldByName("RAZAO_SOCIAL_EMPRESA").AsString();
  for (TLabel* l : {lbl_empresa_ne, lbl_empresa_ns, lbl_empresa_rg}) l->Caption = empresa;
  // 5.
  for (TDBEdit* primeiro : {edt_fornecedor_cliente_ne, edt_romaneio_ns, edtforn})
    if (primeiro->CanFocus()) {
      // CanFocus is false for a field on a hidden page or one that is disabled, so focus goes to
      // the first of the three that accepts typing. On the NP and CT pages none of them does, and
      // focus stays where it is.
      primeiro->SetFocus();
      break;
    }
}

// --- "Nota Entrada" ---

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edt_fornecedor_cliente_neEnter(TObject* /*Sender*/) {
  // Kept so that the exit handler can tell whether the party really changed.
  cgc_anterior = edt_fornecedor_cliente_ne->Text();
  result = Variant::Null();
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edt_fornecedor_cliente_neExit(TObject* /*Sender*/) {
  cgc_atual = Linha().FieldByName("CODIGO_FORNECEDOR").AsString();
  // Leaving without a change must stop here, because the next step would wipe a note that was
  // already chosen.
  if (cgc_atual == cgc_anterior) return;
  Limpa({"CLIENTE_FORNECEDOR", "NUMERO_DOCUMENTO", "SERIE", "ESPECIE", "CHAVE_ACESSO", "DATA_ENTRADA"});
  if (Trim(cgc_atual).empty()) return;
  Define("CLIENTE_FORNECEDOR", ValorSQL(kSqlNomeParte, {{"CGC", Variant(cgc_atual)}}));
  // A search calls this handler directly, and the field's own exit follows later. Moving the old
  // value forward makes that second call do nothing.
  cgc_anterior = cgc_atual;
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_fornecedor_cliente_neClick(TObject* /*Sender*/) {
  b_pesquisaClick(edt_fornecedor_cliente_ne, kSqlPesquisaParteNE, edt_fornecedor_cliente_ne, 2);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edt_numero_nota_neEnter(TObject* /*Sender*/) {
  // An empty result tells the exit handler that the number was typed, not picked from the search.
  result = Variant::Null();
  seq_anterior = edt_numero_nota_ne->Text();
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_numero_nota_neClick(TObject* /*Sender*/) {
  // The exit handler passes the same party and invoice to the same query, so a typed number is
  // looked up among the notes this search offers. A blank party is sent as NULL.
  b_pesquisaClick(edt_numero_nota_ne, kSqlNotasEntradaRelacionaveis, edt_numero_nota_ne, 5,
                  {{"CGC", TextoOuNulo(Linha().FieldByName("CODIGO_FORNECEDOR").AsString())},
                   {"SEQUENCIAL_NOTA_ENTRADA", Nota().FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()}});
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edt_numero_nota_neExit(TObject* /*Sender*/) {
  data::DataSet& linha = Linha();
  seq_atual = linha.FieldByName("NUMERO_DOCUMENTO").AsString();
  // Only a typed number needs this lookup; after a search, result already holds the note's
  // sequential.
  if (result.IsNullOrEmpty() && !Trim(seq_atual).empty()) {
    // The party must be typed: an empty CNPJ finds nothing here.
    const auto notas = ConsultaSQL(std::string(kSqlNotasEntradaRelacionaveis) +
                                       "\n   AND TO_CHAR(N.NOTA_ENTRADA) = :NUMERO AND NVL(F.CGC, C.CGC) = :CGC",
                                   {{"CGC", TextoOuNulo(linha.FieldByName("CODIGO_FORNECEDOR").AsString())},
                                    {"SEQUENCIAL_NOTA_ENTRADA", Nota().FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()},
                                    {"NUMERO", Variant(Trim(seq_atual))}});
    // If the number matches several notes, the first row is used. If it matches none, result stays
    // empty and the link is dropped below.
    if (!notas->IsEmpty()) result = notas->FieldByName("Sequencial").Value();
  }
  if (seq_atual == seq_anterior) return;
  // Assigned even when result is empty, so a changed number that matches nothing does not keep the
  // previous note's key.
  nota_entrada_relacionada = result;
  if (!nota_entrada_relacionada.IsNullOrEmpty()) {
    const auto nota = ConsultaSQL(kSqlDadosNotaEntrada, {{"SEQUENCIAL", nota_entrada_relacionada}});
    if (nota->IsEmpty()) return;
    Define("CODIGO_FORNECEDOR", nota->FieldByName("CGC").Value());
    Define("CLIENTE_FORNECEDOR", nota->FieldByName("RAZAO_SOCIAL").Value());
    // Replaces the sequential that the search left in this field with the note's real number.
    Define("NUMERO_DOCUMENTO", nota->FieldByName("NOTA_ENTRADA").Value());
    Define("SERIE", nota->FieldByName("SERIE").Value());
    Define("ESPECIE", nota->FieldByName("ESPECIE").Value());
    Define("CHAVE_ACESSO", nota->FieldByName("CHAVE_ACESSO").Value());
    Define("DATA_ENTRADA", nota->FieldByName("DATA_ENTRADA").Value());
    // Both old values move forward because this handler rewrote both fields. A following exit then
    // sees no change and does not clear the details just loaded.
    seq_anterior = linha.FieldByName("NUMERO_DOCUMENTO").AsString();
    cgc_anterior = linha.FieldByName("CODIGO_FORNECEDOR").AsString();
  } else {
    // The typed number and the party stay on the row for correction; only what was derived from a
    // note is removed.
    Limpa({"SERIE", "ESPECIE", "CHAVE_ACESSO", "DATA_ENTRADA"});
  }
}

// --- "Nota Saída" ---

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edt_romaneio_nsEnter(TObject* /*Sender*/) {
  rom_anterior = edt_romaneio_ns->Text();
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edt_romaneio_nsExit(TObject* /*Sender*/) {
  data::DataSet& linha = Linha();
  rom_atual = linha.FieldByName("SEQUENCIAL_ROMANEIO").AsString();
  // A blank load list is accepted without a check, since the note can also be found without one.
  if (!Trim(rom_atual).empty()) {
    // Counts the lists with this number that also meet the condition for the invoice's supplier. A
    // count of zero covers both an unknown list and one that belongs to another party.
    const Variant valido = ValorSQL(std::string("SELECT COUNT(*) FROM korva_ven.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = "
                                                ":ROMANEIO AND ") + kCondicaoRomaneioDaParte,
                                    {{"ROMANEIO", Variant(Trim(rom_atual))},
                                     {"PARTE", Nota().FieldByName("CODIGO_FORNECEDOR").Value()}});
    if (valido.AsInteger() == 0) {
      MessageDlg("O Romaneio informado não foi transportado pela transportadora informada na nota \nou não possue "
                 "nenhum nota saída para o fornecedor informado na nota! Por Favor verifique!",
                 mtError, {mbOK});
      Define("SEQUENCIAL_ROMANEIO", Variant::Null());
      if (edt_romaneio_ns->CanFocus()) edt_romaneio_ns->SetFocus();
      // Abort raises a silent exception, so the rest of this handler is skipped, and so is the
      // rest of the caller when the value came from the search. The field must therefore be
      // cleared and focused before it.
      Abort();
    }
  }
  // The note details belong to the previous load list, so a different list removes them. The same
  // list keeps them.
  if (rom_atual != rom_anterior) {
    Limpa({"NUMERO_DOCUMENTO", "SERIE", "ESPECIE"});
    lbl_cliente_ns->Caption.clear();
  }
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_romaneio_nsClick(TObject* /*Sender*/) {
  std::string sql = kSqlPesquisaRomaneio;
  // The marker is nine characters long, which is the length passed to replace. It must be present
  // in the query text, because replace throws when find returns npos.
  sql.replace(sql.find("/*PARTE*/"), 9, kCondicaoRomaneioDaParte);
  b_pesquisaClick(edt_romaneio_ns, sql, edt_romaneio_ns, 1, {{"PARTE", Nota().FieldByName("CODIGO_FORNECEDOR").Value()}});
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edt_numero_nota_nsEnter(TObject* /*Sender*/) {
  seq_anterior = edt_numero_nota_ns->Text();
}

namespace {

// The outbound notes the party may relate: of the load list (or the lists whose master it is)
// when one is given, else carried by the party or, when the party has notes as a customer, any.
std::string NotasSaidaDaParte(bool comRomaneio) {
  std::string sql = kSqlNotasSaidaRelacionaveis;
  if (comRomaneio) {
    // The second test brings in lists grouped under a master: given 40, a note on list 41 whose
    // master is 40 is found as well.
    sql += "\n   AND (S.SEQUENCIAL_ROMANEIO = :ROMANEIO OR R.SEQUENCIAL_ROMANEIO_MESTRE = :ROMANEIO)";
  } else {
    // The outer parentheses keep the OR from cancelling the conditions already in the query. PARTE
    // is tried as a customer code, and also as a supplier code whose entity is the customer's.
    sql += std::string("\n   AND (") + kCondicaoRomaneioDaParte +
           "\n        OR EXISTS (SELECT 1 FROM korva_mat.NOTA_SAIDA SP, korva_fin.CLIENTE CP"
           " WHERE CP.CODIGO_CLIENTE = SP.CODIGO_CLIENTE AND (CP.CODIGO_CLIENTE = :PARTE OR CP.ID_ENTIDADE IN"
           " (SELECT FP.ID_ENTIDADE FROM korva_mat.FORNECEDOR FP WHERE FP.CODIGO_FORNECEDOR = :PARTE))))";
  }
  return sql;
}

}  // namespace

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_numero_nota_nsClick(TObject* /*Sender*/) {
  // The trimmed value decides both the shape of the query and the parameter, so a list of blanks
  // counts as none in both places.
  const std::string romaneio = Trim(Linha().FieldByName("SEQUENCIAL_ROMANEIO").AsString());
  // Unlike the other searches, this one passes the button as sender, which is how the exit handler
  // knows that result holds a sequential.
  b_pesquisaClick(edt_numero_nota_ns, NotasSaidaDaParte(!romaneio.empty()), b_numero_nota_ns, 6,
                  {{"SEQUENCIAL_NOTA_ENTRADA", Nota().FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()},
                   {"ROMANEIO", TextoOuNulo(romaneio)},
                   {"PARTE", Nota().FieldByName("CODIGO_FORNECEDOR").Value()}});
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edt_numero_nota_nsExit(TObject* Sender) {
  data::DataSet& linha = Linha();
  seq_atual = linha.FieldByName("NUMERO_DOCUMENTO").AsString();
  const bool daPesquisa = Sender == b_numero_nota_ns;
  // After a search the field holds a sequential that could happen to equal the old number, so the
  // comparison is trusted only for typed input.
  if (seq_atual == seq_anterior && !daPesquisa) return;
  // The value means two different things. Typing 1500 looks for the printed note number 1500,
  // while picking the row with sequential 98231 looks for that key; the condition added to the
  // query below switches in the same way.
  const std::string valor = daPesquisa ? result.AsString() : Trim(seq_atual);
  if (valor.empty()) {
    Limpa({"SERIE", "ESPECIE"});
    lbl_cliente_ns->Caption.clear();
    return;
  }
  const std::string romaneio = Trim(linha.FieldByName("SEQUENCIAL_ROMANEIO").AsString());
  const std::string sql = NotasSaidaDaParte(!romaneio.empty()) +
                          (daPesquisa ? "\n   AND S.SEQUENCIAL_NOTA_SAIDA = :VALOR" : "\n   AND TO_CHAR(S.NOTA_SAIDA) = :VALOR");
  const auto notas = ConsultaSQL(sql, {{"SEQUENCIAL_NOTA_ENTRADA", Nota().FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()},
                                       {"ROMANEIO", TextoOuNulo(romaneio)},
                                       {"PARTE", Nota().FieldByName("CODIGO_FORNECEDOR").Value()},
                                       {"VALOR", Variant(valor)}});
  if (notas->IsEmpty()) return;
  nota_saida_relacionada = notas->FieldByName("Sequencial").Value();
  // The load list is filled from the note itself, so it also appears when the user started from
  // the note number alone.
  Define("SEQUENCIAL_ROMANEIO", notas->FieldByName("Romaneio").Value());
  Define("NUMERO_DOCUMENTO", notas->FieldByName("Número Documento").Value());
  Define("SERIE", notas->FieldByName("Série").Value());
  Define("ESPECIE", notas->FieldByName("Espécie").Value());
  Define("CHAVE_ACESSO", notas->FieldByName("CHAVE_ACESSO").Value());
  lbl_cliente_ns->Caption = notas->FieldByName("Cliente").AsString();
  // Remembers the real number, so leaving the field again does not repeat the query.
  seq_anterior = linha.FieldByName("NUMERO_DOCUMENTO").AsString();
}

// --- "Recebimento de Gado" ---

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_fornClick(TObject* /*Sender*/) {
  b_pesquisaClick(edtforn, kSqlPesquisaFornecedorRG, edtforn, 1);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtfornExit(TObject* /*Sender*/) {
  const std::string codigo = Trim(Linha().FieldByName("CODIGO_FORNECEDOR").AsString());
  if (codigo.empty() || codigo == "0") {
    Define("CODIGO_FORNECEDOR", Variant(std::string("0")));
    Define("DESCRICAO_FORNECEDOR", Variant(std::string("<Todos>")));
    return;
  }
  Define("DESCRICAO_FORNECEDOR", BuscaValor("korva_mat.fornecedor", "razao_social", "codigo_fornecedor", "", Variant(codigo)));
}

namespace {

// Blank becomes 0, the value that edtfornExit uses for no particular supplier; " 25 " becomes 25.
// Text that is not a number makes StrToFloat raise.
Variant NumeroOuZero(const std::string& texto) {
  const std::string t = Trim(texto);
  return Variant(t.empty() ? 0.0 : StrToFloat(t));
}

// Blank becomes NULL and not zero, so "" is sent as an absent filter while "0" is sent as the
// number 0.
Variant NumeroOuNulo(const std::string& texto) {
  const std::string t = Trim(texto);
  return t.empty() ? Variant::Null() : Variant(StrToFloat(t));
}

}  // namespace

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_nfpClick(TObject* /*Sender*/) {
  // The supplier and receipt already on the row are passed to the search, with zero or NULL
  // standing for the one left blank.
  b_pesquisaClick(EDTnfp, kSqlPesquisaNotaProdutor, EDTnfp, 1,
                  {{"FORNECEDOR", NumeroOuZero(Linha().FieldByName("CODIGO_FORNECEDOR").AsString())},
                   {"RECEBIMENTO", NumeroOuNulo(Linha().FieldByName("ID_RECEBIMENTO_GADO").AsString())}});
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::EDTnfpExit(TObject* /*Sender*/) {
  data::DataSet& linha = Linha();
  if (linha.FieldByName("ID_NOTA_FISCAL_PRODUTOR").IsNull()) return;
  const auto nota = ConsultaSQL(kSqlNotaProdutor, {{"ID", linha.FieldByName("ID_NOTA_FISCAL_PRODUTOR").Value()}});
  if (nota->IsEmpty()) return;
  Define("ID_NOTA_FISCAL_PRODUTOR", nota->FieldByName("ID_NOTA_FISCAL_PRODUTOR").Value());
  // Joins the number and the issue date, day first, into one text for the label next to the field.
  Define("DESCRICAO_NOTA", Variant(nota->FieldByName("NUMERO_NOTA_FISCAL_PRODUTOR").AsString() + " - " +
                                   FormatDateTime("dd/mm/yyyy", nota->FieldByName("DATA_EMISSAO").AsDateTime())));
  Define("SERIE", nota->FieldByName("SERIE").Value());
  Define("VALOR_TOTAL", nota->FieldByName("VALOR_FRETE").Value());
  Define("VALOR_FRETE", nota->FieldByName("VALOR_FRETE").Value());
  // A receipt the user has already chosen is kept; the note supplies one only when the field is
  // NULL.
  if (linha.FieldByName("ID_RECEBIMENTO_GADO").IsNull())
    Define("ID_RECEBIMENTO_GADO", nota->FieldByName("ID_RECEBIMENTO_GADO").Value());
  // Once a note is loaded, the receipt search button is locked. FormShow enables it again for a
  // new row.
  b_recebimento->Enabled = false;
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_recebimentoClick(TObject* /*Sender*/) {
  // With no producer's note on the row, NOTA goes as NULL.
  b_pesquisaClick(edtRecebimento, kSqlPesquisaRecebimento, edtRecebimento, 1,
                  {{"NOTA", NumeroOuNulo(Linha().FieldByName("ID_NOTA_FISCAL_PRODUTOR").AsString())}});
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtRecebimentoExit(TObject* /*Sender*/) {
  const Variant recebimento = Linha().FieldByName("ID_RECEBIMENTO_GADO").Value();
  // Without a receipt the freight on the row is left alone, so a value loaded from the producer's
  // note survives.
  if (recebimento.IsNullOrEmpty()) return;
  Define("VALOR_FRETE", BuscaValor("korva_pec.recebimento_gado", "valor_frete", "id_recebimento_gado", "", recebimento));
}

// --- "Nota Fiscal Produtor" ---

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::cbModeloCloseUp(TObject* /*Sender*/) {
  const int modelo = Linha().FieldByName("NP_MODELO_DOCUMENTO_FISCAL").AsInteger();
  // Model 5 is the only one that takes an access key, so the field is enabled before focus moves
  // to it; a disabled control cannot receive focus.
  if (modelo == 5) {
    edtChaveNP->Enabled = true;
    Define("ESPECIE", Variant(std::string("NFe")));
    if (edtChaveNP->CanFocus()) edtChaveNP->SetFocus();
    return;
  }
  // A key typed under model 5 must not stay on a row whose species no longer uses one.
  Define("CHAVE_ACESSO", Variant::Null());
  edtChaveNP->Enabled = false;
  // Model 6 gives NF, 7 gives GTA, and any other number that reaches this line, such as 4, gives
  // NFP.
  Define("ESPECIE", Variant(std::string(modelo == 6 ? "NF" : modelo == 7 ? "GTA" : "NFP")));
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_pecuaristaClick(TObject* /*Sender*/) {
  b_pesquisaClick(DBEdit2, kSqlPecuaristas, DBEdit2, 1);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::DBEdit2Enter(TObject* /*Sender*/) {
  // The exit handler compares against this code to decide whether a property should be proposed.
  vPecuaristaOld = Linha().FieldByName("CODIGO_ENTIDADE").AsFloat();
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::DBEdit2Exit(TObject* /*Sender*/) {
  data::DataSet& linha = Linha();
  const double codigo = linha.FieldByName("CODIGO_ENTIDADE").AsFloat();
  if (codigo == 0) {
    Define("CLIENTE_FORNECEDOR", Variant::Null());
    return;
  }
  // Adds the code to the query the search uses, so a typed code is accepted only if the search
  // would have offered it.
  const auto pecuarista = ConsultaSQL(std::string(kSqlPecuaristas) + "\n   AND E.CODIGO_ENTIDADE = :CODIGO",
                                      {{"CODIGO", Variant(codigo)}});
  if (pecuarista->IsEmpty()) {
    MessageDlg("O Código selecionado não é um pecuarista válido! ", mtInformation, {mbOK});
    if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
    Define("CLIENTE_FORNECEDOR", Variant::Null());
    return;
  }
  Define("CLIENTE_FORNECEDOR", pecuarista->FieldByName("Nome").Value());
  // b_propriedadeClick and DBEdit3Exit select properties by this id, so it has to be set before
  // either is used.
  Define("NP_ID_ENTIDADE", pecuarista->FieldByName("ID_ENTIDADE").Value());
  // A property is proposed only for a new row whose breeder changed; otherwise the one already
  // chosen would be overwritten each time the field is left.
  if (!Inserindo() || codigo == vPecuaristaOld) return;
  const auto propriedades = ConsultaSQL(kSqlPropriedadesDoPecuarista, {{"ID_ENTIDADE", pecuarista->FieldByName("ID_ENTIDADE").Value()}});
  if (propriedades->IsEmpty()) {
    MessageDlg("Não existe Propriedade Rural cadastrada para o Pecuarista! ", mtInformation, {mbOK});
    if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
    // A breeder without a property is refused: the name and the property are cleared, while the
    // typed code stays visible for correction.
    Limpa({"CLIENTE_FORNECEDOR", "DESC_PROPRIEDADE_RURAL", "NP_ID_PROPRIEDADE_RURAL"});
    return;
  }
  // Proposes the first property returned. The user can replace it through b_propriedade.
  Define("NP_ID_PROPRIEDADE_RURAL", propriedades->FieldByName("Propriedade Rural").Value());
  Define("DESC_PROPRIEDADE_RURAL", propriedades->FieldByName("DESCRICAO").Value());
  // Marks this breeder as handled, so a second exit does not reset a property picked in the
  // meantime.
  vPecuaristaOld = codigo;
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_propriedadeClick(TObject* /*Sender*/) {
  b_pesquisaClick(DBEdit3, kSqlPropriedadesDoPecuarista, DBEdit3, 1,
                  {{"ID_ENTIDADE", Linha().FieldByName("NP_ID_ENTIDADE").Value()}});
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::DBEdit3Exit(TObject* /*Sender*/) {
  data::DataSet& linha = Linha();
  if (linha.FieldByName("NP_ID_PROPRIEDADE_RURAL").IsNull()) return;
  const auto propriedade = ConsultaSQL(std::string(kSqlPropriedadesDoPecuarista) + "",
                                       {{"ID_ENTIDADE", linha.FieldByName("NP_ID_ENTIDADE").Value()}});
  // Starts as NULL, so an id that is not among this breeder's properties clears the description
  // and does not leave the previous one showing.
  Variant descricao = Variant::Null();
  for (propriedade->First(); !propriedade->Eof(); propriedade->Next())
    if (propriedade->FieldByName("Propriedade Rural").AsFloat() == linha.FieldByName("NP_ID_PROPRIEDADE_RURAL").AsFloat())
      descricao = propriedade->FieldByName("DESCRICAO").Value();
  Define("DESC_PROPRIEDADE_RURAL", descricao);
}

// --- "CT-e" ---

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtNumeroCTeEnter(TObject* /*Sender*/) {
  seq_anterior = edtNumeroCTe->Text();
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_cteClick(TObject* /*Sender*/) {
  // The list is limited by the entity of the invoice's party, or by 0 when the invoice has neither
  // a supplier nor a customer code.
  b_pesquisaClick(edtNumeroCTe, kSqlCTeRelacionaveis, edtNumeroCTe, 1,
                  {{"ENTIDADE", Variant(EntidadeDaNota())},
                   {"SEQUENCIAL_NOTA_ENTRADA", Nota().FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()}});
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtNumeroCTeExit(TObject* /*Sender*/) {
  seq_atual = Linha().FieldByName("ID_CTE").AsString();
  // Tested before the comparison with the old value, so an empty field clears the details even if
  // it was empty on entry.
  if (Trim(seq_atual).empty()) {
    Limpa({"SERIE", "ESPECIE", "CHAVE_ACESSO", "DATA_EMISSAO", "TIPO"});
    return;
  }
  if (seq_atual == seq_anterior) return;
  // Extends the search query by one key, so a typed CT-e has to meet the same entity and invoice
  // conditions as a picked one. The text must be numeric for StrToFloat.
  const auto cte = ConsultaSQL(std::string(kSqlCTeRelacionaveis) + "\n   AND C.ID_CTE = :ID_CTE",
                               {{"ENTIDADE", Variant(EntidadeDaNota())},
                                {"SEQUENCIAL_NOTA_ENTRADA", Nota().FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()},
                                {"ID_CTE", Variant(StrToFloat(Trim(seq_atual)))}});
  if (cte->IsEmpty()) return;
  Define("CLIENTE_FORNECEDOR", cte->FieldByName("Fornecedor/Cliente").Value());
  Define("NUMERO_DOCUMENTO", Variant(cte->FieldByName("Número Documento").AsString()));
  Define("SERIE", Variant(cte->FieldByName("Série").AsString()));
  Define("ESPECIE", Variant(cte->FieldByName("Espécie").AsString()));
  Define("CHAVE_ACESSO", cte->FieldByName("Chave Acesso").Value());
  Define("DATA_EMISSAO", cte->FieldByName("Data Emissão").Value());
  // Set only once a CT-e has been found, and cleared together with the other details when the
  // field is emptied.
  Define("TIPO", Variant(std::string("C")));
  seq_anterior = seq_atual;
}

// --- saving ---

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::B_GravaClick(TObject* Sender) {
  // The inherited save has to come first, because the delete below works on stored rows and would
  // otherwise miss the one just saved. That delete covers each row of this invoice whose outbound
  // link is NULL or zero, not only the row shown here.
  TF_DetailGrid5::B_GravaClick(Sender);
  // The row that only carried a load list leaves nothing behind.
  if (Nota().FieldByName("TIPO_DOCUMENTOS_RELACIONADOS").AsString() == "NS")
    ExecutaSQL("DELETE FROM korva_mat.NOTA_ENTRADA_DOCUMENTOS WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA "
               "AND NVL(NOTA_SAIDA_RELACIONADA, 0) = 0",
               {{"SEQUENCIAL_NOTA_ENTRADA", Nota().FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()}});
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::B_NovoClick(TObject* Sender) {
  // Focus moves before the new row is started, so an exit handler fired by the move still works on
  // the old row.
  for (TDBEdit* primeiro : {edt_fornecedor_cliente_ne, edt_romaneio_ns, edtforn})
    if (primeiro->CanFocus()) {
      primeiro->SetFocus();
      break;
    }
  TF_DetailGrid5::B_NovoClick(Sender);
}

}  // namespace korva::purchasing
