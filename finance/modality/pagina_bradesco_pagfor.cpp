// The Bradesco page of the older PagFor layout (paying bank 237 whose layout is not CNAB 240):
// eight kinds over five sub-pages (credit, DOC/TED, a third party's boleto, cheque OP and DDA
// tracking). The kind lays the page out by itself; the form's show and field layout choose the
// sub-page again from the stored code.
#include "finance/modality/f_titulo_pagar_detalhe_modalidade.h"
#include "finance/modality/pagina_banco.h"
#include "finance/receivables/titulo_receber_detalhe_pesquisa.h"
#include "frame/filters/db_combo_box.h"
#include "platform/base/text.h"
#include "platform/ui/types.h"

namespace korva::finance {

namespace {

// Who lays the page out: the kind's change, the form's show or the field layout. Each does a
// little more or less of the same steps.
enum class Origem { Mudanca, Mostra, Layout };

// Null, an empty text and a text of blanks all count as empty, so a field filled with spaces is
// treated as one never filled in.
bool Vazio(const data::Field& campo) { return campo.IsNull() || Trim(campo.AsString()).empty(); }

// DBEdit1 is the page's value edit (edtValor in Dados). Layout locks it for kinds 02, 07 and 31
// and opens it for 01, 03, 05 and 08. Kind 30 does not touch it, so there it stays as the previous
// kind left it.
void SomenteLeitura(TPaginaBanco& p, bool leitura) {
  p.Controle<TDBEdit>("DBEdit1")->ReadOnly = leitura;
}

// The DOC/TED type: the fifteen purposes for another holder, the payable's two for the same one.
void TipoDocTedClick(TPaginaBanco& p) {
  // Index 1 is the "D" item, same holder. With nothing selected the index is not 1, so the longer
  // list for another holder is shown. Both lists write FINALIDADE_DOC, which is why exactly one of
  // them is visible at a time.
  const bool mesma = p.Controle<TRadioGroup>("AdrockRadioGroup2")->ItemIndex() == 1;
  p.Controle<TControl>("AdrockRadioGroup3")->Visible = !mesma;
  p.Controle<TControl>("AdrockRadioGroup4")->Visible = mesma;
}

// The DDA's barcode details belong to another bank's boleto.
void MostraDetalheDda(TPaginaBanco& p) {
  const data::Field& banco = p.Linha().FieldByName("CODIGO_BANCO_FORNECEDOR");
  // The empty test is needed on its own: a missing bank is also different from 237 and would
  // otherwise open the panel. No bank hides it, 237 hides it, and bank 1 shows it.
  p.Controle<TControl>("Panel14")->Visible = !Vazio(banco) && NumeroOuZero(banco.Value()) != 237;
}

// A null caption leaves the tab's present text. Captions are passed for the tabs that serve more
// than one kind: the credit tab for 01 and 05, the DOC tab for 03, 07 and 08.
void MostraPagina(TPaginaBanco& p, const char* aba, const char* caption) {
  TTabSheet* pagina = p.Controle<TTabSheet>(aba);
  if (caption != nullptr) pagina->Caption = caption;
  p.MostraSoSubPagina(pagina);
}

// Shared by DOC (03) and the two TED kinds (07 and 08); hora is true for the TEDs, which show the
// balance-check time.
void MostraDoc(TPaginaBanco& p, const char* caption, bool hora, Origem origem) {
  MostraPagina(p, "TabSheet_doc", caption);
  // The field layout needs just the right tab and caption; the state of the inputs inside is left
  // to the other two origins.
  if (origem == Origem::Layout) return;
  Habilita(p, {"AdrockRadioGroup2", "AdrockRadioGroup3", "AdrockRadioGroup4"}, true);
  // Called directly because laying out the page is not a click: without it the visible purpose
  // list could still belong to the holder type of an earlier row.
  TipoDocTedClick(p);
  p.Controle<TControl>("Label2")->Visible = hora;
  p.Controle<TControl>("AdrockDBDateTimeEdit4")->Visible = hora;
}

// One sub-page for two kinds. The documento flag swaps two pairs of controls: true (kind 01) shows
// the document type and hides the balance-check time, false (kind 05) does the opposite.
void MostraCredito(TPaginaBanco& p, const char* caption, bool documento, Origem origem) {
  MostraPagina(p, "TabSheet_cc", caption);
  if (origem == Origem::Layout) return;
  p.Controle<TControl>("lblTipoDocumentoCc")->Visible = documento;
  p.Controle<TControl>("AdrockRadioGroup5")->Visible = documento;
  p.Controle<TControl>("Label3")->Visible = !documento;
  p.Controle<TControl>("AdrockDBDateTimeEdit1")->Visible = !documento;
}

// The centre of this page: the change of kind, the form's show and the field layout all end here
// with a code and their origin. The origin decides how much is done, and the insert state decides
// whether defaults are written. The order of the early returns matters, because the last branch
// takes whatever code is left.
void Layout(TPaginaBanco& p, const std::string& codigo, Origem origem) {
  data::DataSet& linha = p.Linha();
  // Defaults go only into a row being inserted, so opening a stored payment does not replace its
  // document or holder type.
  const bool novo = linha.State() == data::dsInsert;
  const bool completo = origem != Origem::Layout;
  // An empty or unknown code leaves the page as it stands. Without this test such a code would
  // fall through to the last branch and open the DDA page.
  if (!CodigoEm(codigo, {"01", "02", "03", "05", "07", "08", "30", "31"})) return;
  // The form's show does nothing for DDA, so the last branch below is reached from the change of
  // kind and from the field layout.
  if (origem == Origem::Mostra && codigo == "30") return;
  // A field layout of kind 01 is the one case that leaves the visibility of the sub-pages as it
  // was.
  if (origem != Origem::Layout || codigo != "01") p.SubPaginas()->Visible = true;
  if (codigo == "01") {
    MostraCredito(p, "Crédito em Conta Corrente", true, origem);
    if (completo) {
      // INSTRUCAO is entered on the cheque OP page, so a plain credit drops it. This depends on
      // the origin and not on the insert state: a stored row is cleared too when the kind changes
      // or the form shows.
      LimpaColunas(linha, {"INSTRUCAO"});
      SomenteLeitura(p, false);
    }
    // "05" is "Outros" in kTipoDocumento, the neutral choice for a new credit.
    if (novo) EscreveColuna(linha, "TIPO_DOCUMENTO", Variant("05"));
  } else if (codigo == "02") {
    MostraPagina(p, "TabSheet_ChequeOp", nullptr);
    if (completo) SomenteLeitura(p, true);
  } else if (codigo == "03") {
    MostraDoc(p, "DOC - Documento de Ordem de Crédito", false, origem);
    if (completo) SomenteLeitura(p, false);
  } else if (codigo == "05") {
    MostraCredito(p, "Crédito em Conta Corrente Real Time", false, origem);
    if (completo) SomenteLeitura(p, false);
  } else if (codigo == "07") {
    MostraDoc(p, "TED CIP", true, origem);
    if (completo) SomenteLeitura(p, true);
    // "C" is a transfer to another holder. It is written for a new row when the kind changes or
    // the fields are laid out; the form's show leaves the column alone.
    if (novo && origem != Origem::Mostra) EscreveColuna(linha, "CAMPO_LIVRE", Variant("C"));
  } else if (codigo == "08") {
    MostraDoc(p, "TED STR", true, origem);
    if (completo) SomenteLeitura(p, false);
  } else if (codigo == "31") {
    // With a supplier bank already in the row, the exit handler of the boleto's bank edit is run
    // as if the user had just left it, which rebuilds the boleto grid. A bank of zero or none
    // skips it.
    if (completo && NumeroOuZero(linha.FieldByName("CODIGO_BANCO_FORNECEDOR").Value()) > 0) p.BancoBoletoExit();
    if (origem == Origem::Layout) {
      // Of the first four sub-pages only the boleto's shows; the active page and DDA stay.
      for (const char* aba : {"TabSheet_cc", "TabSheet_doc", "TabSheet_ChequeOp"})
        p.Controle<TTabSheet>(aba)->TabVisible = false;
      p.Controle<TTabSheet>("TabSheet_terceiro")->TabVisible = true;
    } else {
      // The null caption keeps the tab's own title. The value edit is then locked, as for the
      // cheque and TED CIP.
      MostraPagina(p, "TabSheet_terceiro", nullptr);
      SomenteLeitura(p, true);
    }
  } else {
    MostraPagina(p, "TabDDA", "Rastreamento de Titulos (DDA)");
    // The bank may already be filled from another sub-page that shares its column, so the panel is
    // set now and not just when the user leaves the bank edit.
    MostraDetalheDda(p);
  }
}

// Choosing TED CIP on a new row, for example, stores "07", shows the DOC tab under the caption
// "TED CIP" with the balance-check time, locks the value and writes "C" to CAMPO_LIVRE. With no
// kind selected neither the row nor the page changes.
void AtualizaModalidade(TPaginaBanco& p) {
  if (p.PosicaoForma() < 0) return;
  const std::string codigo = p.CodigoForma();
  EscreveColuna(p.Linha(), "MODALIDADE_PAGAMENTO", Variant(codigo));
  Layout(p, codigo, Origem::Mudanca);
}

// Connects the handlers of the controls listed in Dados, which must exist by then. The handlers
// capture the page, the row's data set and some controls by reference or pointer, so these must
// outlive the events. Several exits also steer the focus, moving the user through the DOC, TED and
// DDA inputs in a set order.
void Liga(TPaginaBanco& p) {
  data::DataSet& linha = p.Linha();
  // This page's reader label starts as the reader it shows: off.
  p.Controle<TLabel>(p.Dados().rotuloLampada)->Caption = "Leitor CodBar desativado";
  auto* doc = p.Controle<TDBEdit>("DBEdit26");
  auto* pesquisaDoc = p.Controle<TSpeedButton>("SpeedButton3");
  // The DOC sub-page shows the credit sub-page's column: a chosen bank is named there.
  pesquisaDoc->OnClick = [&p, doc](TObject*) {
    if (doc->CanFocus()) doc->SetFocus();
    const Variant escolha = p.EscolheBanco();
    // Null means that the search ended without a choice; the bank in the row then stays.
    if (escolha.IsNull()) return;
    EscreveColuna(p.Linha(), "CODIGO_BANCO_FORNECEDOR", escolha);
    // The credit page's bank edit shows the same column, so the value just written should be
    // visible in it. Running that edit's exit handler looks up the bank without the user visiting
    // the credit page; an edit without text is left alone.
    if (!Trim(p.EdtBancoCredito()->Text()).empty()) p.BancoCreditoExit();
  };
  LigaF3(doc, pesquisaDoc);
  auto* dda = p.Controle<TDBEdit>("DBEdit115");
  auto* pesquisaDda = p.Controle<TSpeedButton>("SpeedButton4");
  dda->OnExit = [&p, dda](TObject*) {
    // The exit logic of the credit bank is reused with the DDA edit in place of the default one.
    // It comes before the panel update, which reads the bank column afterwards.
    p.BancoCreditoExit(dda);
    MostraDetalheDda(p);
  };
  pesquisaDda->OnClick = [&p, dda](TObject*) { p.PesquisaBanco(dda); };
  LigaF3(dda, pesquisaDda);
  auto* tipoDocTed = p.Controle<TDBRadioGroup>("AdrockRadioGroup2");
  tipoDocTed->OnClick = [&p](TObject*) { TipoDocTedClick(p); };
  tipoDocTed->OnExit = [&p, &linha](TObject*) {
    // "1" exists in both purpose lists, so this default is valid whichever of them is visible.
    if (linha.FieldByName("FINALIDADE_DOC").IsNull()) EscreveColuna(linha, "FINALIDADE_DOC", Variant("1"));
    for (const char* nome : {"AdrockRadioGroup3", "AdrockRadioGroup4"}) {
      auto* grupo = p.Controle<TWinControl>(nome);
      // TipoDocTedClick keeps one of the two lists visible, and that one takes the focus; the
      // hidden one is passed over.
      if (grupo->Visible && grupo->CanFocus()) grupo->SetFocus();
    }
  };
  p.Controle<TDBRadioGroup>("AdrockRadioGroup3")->OnExit = [&p, &linha](TObject*) {
    const data::Field& conta = linha.FieldByName("TIPO_CONTA");
    // TIPO_CONTA is shared with the credit and DDA pages, which store "1" or "2", while this
    // page's group knows two-digit codes. Null, "1" and "2" all become "01"; a code such as "11"
    // is kept.
    if (conta.IsNull() || CodigoEm(Trim(conta.AsString()), {"1", "2"}))
      EscreveColuna(linha, "TIPO_CONTA", Variant("01"));
    auto* tipoConta = p.Controle<TWinControl>("AdrockDBRadioGroup1");
    if (tipoConta->CanFocus()) tipoConta->SetFocus();
  };
  p.Controle<TDBEdit>("AdrockDBDateTimeEdit4")->OnExit = [tipoDocTed, &linha](TObject*) {
    // CAMPO_LIVRE also serves as the free field of the DDA panel, with up to 25 characters. Text
    // left from there matches no item of the DOC/TED type, so anything other than "C" or "D" is
    // replaced by "C" before the focus moves to that group.
    if (!CodigoEm(Trim(linha.FieldByName("CAMPO_LIVRE").AsString()), {"C", "D"}))
      EscreveColuna(linha, "CAMPO_LIVRE", Variant("C"));
    if (tipoDocTed->CanFocus()) tipoDocTed->SetFocus();
  };
  p.Controle<TDBRadioGroup>("cxDBRadioGroup10")->OnExit = [&p, &linha](TObject*) {
    auto* documento = p.Controle<TWinControl>("cxDBRadioGroup18");
    // With the document type hidden there is nothing to fill in or move to, so the row is not
    // changed either.
    if (!documento->Visible) return;
    // The DDA page defaults to "01", an invoice, unlike the "05" that Layout gives a new credit. A
    // value already chosen is kept.
    if (linha.FieldByName("TIPO_DOCUMENTO").IsNull()) EscreveColuna(linha, "TIPO_DOCUMENTO", Variant("01"));
    if (documento->CanFocus()) documento->SetFocus();
  };
}

// The layout choice: with a supplier bank the bank's exit rebuilds the grid through the type.
void TipoLayoutClick(TPaginaBanco& p) {
  // A bank made of blanks counts as none. Without a bank there is nothing for the exit handler to
  // look up, so the boleto fields are loaded directly; one of the two paths runs, not both.
  if (!Vazio(p.Linha().FieldByName("CODIGO_BANCO_FORNECEDOR")))
    p.BancoBoletoExit();
  else
    p.Form().Boleto().CarregaCamposBoleto();
}

// Used by the credit and DDA pages, both bound to TIPO_DOCUMENTO. The defaults "05" in Layout and
// "01" in Liga are codes of this list and must stay in it to be shown as selected.
const std::vector<ItemRadio> kTipoDocumento = {{"01- Nota Fiscal / Fatura", "01"},
                                               {"02 - Fatura", "02"},
                                               {"03 - Nota Fiscal", "03"},
                                               {"04 - Duplicata", "04"},
                                               {"05 - Outros", "05"}};
// One-digit codes for the credit and DDA pages. The DOC page has its own two-digit list on the
// same column, and the exit of its purpose list replaces these codes.
const std::vector<ItemRadio> kTipoConta = {{"1 - Conta Corrente", "1"}, {"2 - Poupança", "2"}};

// Collects the control names, the kinds and the hooks of the page. The names are what Layout and
// Liga search for, so renaming a control here means changing those lookups too.
DadosPaginaBanco Dados() {
  DadosPaginaBanco d;
  d.codigoBanco = 237;
  d.cnab240 = false;
  d.aba = "TabBradesco";
  d.caption = "Bradesco";
  d.nomeBanco = "Bradesco";
  d.comboForma = "DBComboBox1";
  d.formaEditavel = true;
  // The page's own change handler calls Layout, so the change of kind does not depend on a general
  // layout step.
  d.layoutNaMudanca = false;
  // The eight codes are repeated in the test at the top of Layout. A kind added here alone could
  // be chosen and stored, but would not lay the page out.
  d.formas = {{"Crédito Conta Corrente", "01"},
              {"Cheque OP - Ordem Pagamento", "02"},
              {"DOC - Documento Ordem de Crédito", "03"},
              {"Crédito Conta Corrente Real Time", "05"},
              {"TED CIP", "07"},
              {"TED STR", "08"},
              {"Título de Terceiro (Boleto Bancário)", "31"},
              {"Rastreamento de Titulo (DDA)", "30"}};
  d.edtValor = "DBEdit1";
  d.pnlFavorecido = "Panel7";
  d.edtFavorecido = "DBEdit32";
  d.pnlDadosFavorecido = nullptr;
  d.rgTipoPessoa = "AdrockDBRadioGroup2";
  d.edtCnpjCpf = "DBEdit33";
  d.saidaFavorecido = true;
  d.favorecido = {"TabBradesco", "TabBradesco", "TabBradesco", "TabBradesco"};
  d.pageControl = "PageControl2";
  d.tabCredito = "TabSheet_cc";
  d.captionCredito = "Crédito em Conta Corrente";
  d.tabBoleto = "TabSheet_terceiro";
  d.captionBoleto = "Título de Terceiro";
  // This layout offers no tribute kinds, so there is no tribute tab to name.
  d.tabTributo = nullptr;
  d.edtBancoCredito = "DBEdit19";
  d.btnBancoCredito = "SpeedButton2";
  d.txtBancoCredito = "DBTextBancoCc";
  d.saidaBancoCredito = SaidaBancoCredito::Sempre;
  d.edtAgencia = "DBEdit22";
  d.edtDigitoAgencia = "DBEdit24";
  d.edtConta = "DBEdit23";
  d.edtDigitoConta = "DBEdit25";
  d.rgCamara = nullptr;
  d.pnlTipoServico = nullptr;
  d.rgTipoServico = nullptr;
  d.rgTipoLayout = "rg_Linha_Barra";
  d.edtBancoBoleto = "edBanco";
  d.btnBancoBoleto = "B_Banco_Pagfor";
  d.btnCadBanco = "SpeedButton5";
  d.lblBancoBoleto = "lbbanco";
  d.edtTipoCodBar = "dbtTipoCodBar";
  d.btnTipoCodBar = "psqTipoCodBar";
  d.lblTipoCodBar = "lblTipoCodBar";
  d.lblCodBar = "lb_Linha_Barra";
  d.edtCodBar = "ed_Codigo_Barra";
  d.btnApagaCodBar = "SpeedButton1";
  // Of the eight kinds, 31 is the one with a boleto to check.
  d.tiposChecados = {"31"};
  d.rgTipoServicoBoleto = nullptr;
  d.ckFgts = nullptr;
  d.gridBoleto = "DBCtrlGrid1";
  d.edtCampoBoleto = "dbeCampoBoletoBrd";
  d.lampada = "ComLed1";
  d.rotuloLampada = "lblCodBarBrd";
  using T = TipoControle;
  // Several edits on different tabs are bound to one column: the supplier's agency, for example,
  // appears on the DOC, cheque and DDA pages. What is typed on one sub-page is therefore already
  // there when the kind opens another. A tab or panel stands before the controls placed on it.
  d.controles = {
      // Credit: the balance-check time, the account and document types.
      {.tipo = T::Rotulo, .nome = "Label3", .pai = "TabSheet_cc", .caption = "Hora Consulta Saldo"},
      {.tipo = T::Edit, .nome = "AdrockDBDateTimeEdit1", .pai = "TabSheet_cc", .coluna = "HORA_CONSULTA_SALDO"},
      {.tipo = T::Radio, .nome = "AdrockDBRadioGroup3", .pai = "TabSheet_cc", .caption = "Tipo da Conta",
       .coluna = "TIPO_CONTA", .itens = kTipoConta},
      {.tipo = T::Rotulo, .nome = "lblTipoDocumentoCc", .pai = "TabSheet_cc", .caption = "Tipo de Documento"},
      {.tipo = T::Radio, .nome = "AdrockRadioGroup5", .pai = "TabSheet_cc", .coluna = "TIPO_DOCUMENTO",
       .itens = kTipoDocumento},
      // DOC and TED.
      {.tipo = T::Aba, .nome = "TabSheet_doc", .pai = "PageControl2", .caption = "DOC - Documento de Ordem de Crédito"},
      {.tipo = T::Edit, .nome = "DBEdit26", .pai = "TabSheet_doc", .caption = "Banco Fornecedor",
       .coluna = "CODIGO_BANCO_FORNECEDOR"},
      {.tipo = T::Botao, .nome = "SpeedButton3", .pai = "TabSheet_doc"},
      {.tipo = T::Edit, .nome = "DBEdit27", .pai = "TabSheet_doc", .caption = "Agência Fornecedor",
       .coluna = "CODIGO_AGENCIA_FORNECEDOR", .tamanho = 5},
      {.tipo = T::Edit, .nome = "DBEdit29", .pai = "TabSheet_doc", .caption = "Dígito", .coluna = "DIGITO_AGENCIA_FORNECEDOR"},
      {.tipo = T::Edit, .nome = "DBEdit28", .pai = "TabSheet_doc", .caption = "Conta Corrente Fornecedor",
       .coluna = "CONTA_CORRENTE_FORNECEDOR"},
      {.tipo = T::Edit, .nome = "DBEdit30", .pai = "TabSheet_doc", .caption = "Dígito", .coluna = "DIGITO_CONTA_FORNECEDOR"},
      {.tipo = T::Rotulo, .nome = "Label2", .pai = "TabSheet_doc", .caption = "Hora Consulta Saldo"},
      {.tipo = T::Edit, .nome = "AdrockDBDateTimeEdit4", .pai = "TabSheet_doc", .coluna = "HORA_CONSULTA_SALDO"},
      {.tipo = T::Radio, .nome = "AdrockRadioGroup2", .pai = "TabSheet_doc", .caption = "Tipo DOC/TED",
       .coluna = "CAMPO_LIVRE", .itens = {{"C (Outra Titularidade)", "C"}, {"D (Mesma Titularidade)", "D"}}},
      {.tipo = T::Radio, .nome = "AdrockRadioGroup3", .pai = "TabSheet_doc", .caption = "Finalidade",
       .coluna = "FINALIDADE_DOC",
       .itens = {{"Crédito em Conta Corrente", "1"},
                 {"Pagamento de Aluguel/Condomínios", "2"},
                 {"Pagamento de Duplicatas/Títulos", "3"},
                 {"Pagamento de Dividendos", "4"},
                 {"Pagamento de Mensalidades Escolares", "5"},
                 {"Pagamento de Salários", "6"},
                 {"Pagamento de Fornec/Honor.", "7"},
                 {"Operações de Câmbio/Fundos/Bolsa Valores", "8"},
                 {"Repasse Arrec./Pagto Tributos", "9"},
                 {"Transferência Internac. em Reais", "10"},
                 {"DOC/TED para Poupança", "11"},
                 {"DOC/TED para Depósito Judicial", "12"},
                 {"Pensão Alimentícia", "13"},
                 {"Restituição de Imposto de Renda", "14"},
                 {"Outros", "99"}}},
      {.tipo = T::Radio, .nome = "AdrockRadioGroup4", .pai = "TabSheet_doc", .caption = "Finalidade",
       .coluna = "FINALIDADE_DOC", .itens = {{"Crédito em Conta Corrente", "1"}, {"DOC para Depósito Judicial", "12"}},
       .lista = "DS_TituloAtual"},
      {.tipo = T::Radio, .nome = "AdrockDBRadioGroup1", .pai = "TabSheet_doc", .caption = "Tipo Conta",
       .coluna = "TIPO_CONTA",
       .itens = {{"Conta Corrente Individual", "01"},
                 {"Conta Poupança Individual", "02"},
                 {"Cota Depósito judicial/Dep. consignação Individual", "03"},
                 {"Conta Corrente Conjunta", "11"},
                 {"Conta Poupança Conjunta", "12"},
                 {"Conta depósito judicial/Dep. consignação conjunta", "13"}}},
      // Cheque OP.
      {.tipo = T::Aba, .nome = "TabSheet_ChequeOp", .pai = "PageControl2", .caption = "Cheque OP"},
      {.tipo = T::Edit, .nome = "Edit1", .pai = "TabSheet_ChequeOp", .caption = "Instrução", .coluna = "INSTRUCAO"},
      {.tipo = T::Edit, .nome = "DBEdit18", .pai = "TabSheet_ChequeOp", .caption = "Agência Fornecedor",
       .coluna = "CODIGO_AGENCIA_FORNECEDOR", .tamanho = 5},
      {.tipo = T::Edit, .nome = "DBEdit21", .pai = "TabSheet_ChequeOp", .caption = "Dígito",
       .coluna = "DIGITO_AGENCIA_FORNECEDOR"},
      {.tipo = T::Edit, .nome = "cxDBTimeEdit1", .pai = "TabSheet_ChequeOp", .caption = "Hora Consulta Saldo",
       .coluna = "HORA_CONSULTA_SALDO"},
      // DDA tracking.
      {.tipo = T::Aba, .nome = "TabDDA", .pai = "PageControl2", .caption = "Rastreamento de Títulos (DDA)"},
      {.tipo = T::Edit, .nome = "DBEdit115", .pai = "TabDDA", .caption = "Banco do Fornecedor",
       .coluna = "CODIGO_BANCO_FORNECEDOR"},
      {.tipo = T::Botao, .nome = "SpeedButton4", .pai = "TabDDA"},
      {.tipo = T::Texto, .nome = "DBTextBancoDda", .pai = "TabDDA", .coluna = "BANCO_CREDITO"},
      {.tipo = T::Edit, .nome = "DBEdit116", .pai = "TabDDA", .caption = "Agência do Fornecedor",
       .coluna = "CODIGO_AGENCIA_FORNECEDOR", .tamanho = 5},
      {.tipo = T::Edit, .nome = "DBEdit117", .pai = "TabDDA", .caption = "Dígito", .coluna = "DIGITO_AGENCIA_FORNECEDOR"},
      {.tipo = T::Edit, .nome = "DBEdit118", .pai = "TabDDA", .caption = "Conta Corrente Fornecedor",
       .coluna = "CONTA_CORRENTE_FORNECEDOR"},
      {.tipo = T::Edit, .nome = "DBEdit119", .pai = "TabDDA", .caption = "Dígito", .coluna = "DIGITO_CONTA_FORNECEDOR"},
      {.tipo = T::Radio, .nome = "cxDBRadioGroup10", .pai = "TabDDA", .caption = "Tipo da Conta", .coluna = "TIPO_CONTA",
       .itens = kTipoConta},
      {.tipo = T::Radio, .nome = "cxDBRadioGroup18", .pai = "TabDDA", .caption = "Tipo de Documento",
       .coluna = "TIPO_DOCUMENTO", .itens = kTipoDocumento},
      {.tipo = T::Edit, .nome = "DBEdit120", .pai = "TabDDA", .caption = "Código Rastreamento",
       .coluna = "CODIGO_RASTREAMENTO"},
      {.tipo = T::Painel, .nome = "Panel14", .pai = "TabDDA"},
      {.tipo = T::Edit, .nome = "DBEdit121", .pai = "Panel14", .caption = "Campo Livre", .coluna = "CAMPO_LIVRE",
       .tamanho = 25},
      {.tipo = T::Edit, .nome = "DBEdit122", .pai = "Panel14", .caption = "Dígito Código Barra",
       .coluna = "DIGITO_CODIGO_BARRA", .tamanho = 1},
      {.tipo = T::Edit, .nome = "DBEdit123", .pai = "Panel14", .caption = "Moeda", .coluna = "MOEDA", .tamanho = 1},
      {.tipo = T::Edit, .nome = "DBEdit124", .pai = "Panel14", .caption = "Reconhecimento Dívida",
       .coluna = "RECONHECIMENTO_DIVIDA", .tamanho = 2},
      {.tipo = T::Edit, .nome = "DBEdit125", .pai = "Panel14", .caption = "Código Motivo Alegação",
       .coluna = "CODIGO_MOTIVO_ALEGACAO", .tamanho = 4},
  };
  // The same routine as for a change of kind, but with the lighter origin: tabs and captions are
  // set again, while the value edit's lock is not touched.
  d.depoisDoLayout = [](TPaginaBanco& p, const std::string& codigo) { Layout(p, codigo, Origem::Layout); };
  d.aoMudarForma = AtualizaModalidade;
  d.aoMostrarForm = [](TPaginaBanco& p) {
    // When the form shows, the code comes from the stored row and not from the kind list. A
    // payment without a kind gives a code that Layout's list does not hold, so nothing happens.
    Layout(p, p.Linha().FieldByName("MODALIDADE_PAGAMENTO").AsString(), Origem::Mostra);
  };
  d.tipoLayoutClick = TipoLayoutClick;
  d.liga = Liga;
  return d;
}

}  // namespace

const DadosPaginaBanco& PaginaBradescoPagFor() {
  // Created on the first call and shared by later ones. Dados copies kTipoConta and
  // kTipoDocumento, which are set up when the program starts, so this must not be called from the
  // static initialization of another source file.
  static const DadosPaginaBanco dados = Dados();
  return dados;
}

}  // namespace korva::finance
