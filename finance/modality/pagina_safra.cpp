// The Safra page (paying bank 422): letter-coded kinds from the bank's view, an account sub-page
// (CC, DOC, TED and the administrative cheque CHQ) and a boleto sub-page (CAB, COB), each payment
// with its occurrence code and document type; laid out by MostraCamposSafra and, on a new row,
// cleared for the kind by LimpaCamposSafra.
#include "finance/modality/f_titulo_pagar_detalhe_modalidade.h"
#include "finance/modality/pagina_banco.h"
#include "finance/modality/pagina_consulta.h"
#include "finance/receivables/titulo_receber_detalhe_pesquisa.h"
#include "frame/control_state.h"
#include "platform/base/text.h"

namespace korva::finance {

namespace {

// Shared by the occurrence radios of both sub-pages, so the codes cannot drift apart. "01",
// Inclusão, is the value a new row gets.
const std::vector<ItemRadio> kOcorrencia = {{"Inclusão", "01"},    {"Alteração", "02"}, {"Exclusão", "03"},
                                            {"Autorização", "04"}, {"Bloqueio", "05"},  {"Desbloqueio", "06"}};
// Also used on both sub-pages; the default is "OUT", Outros.
const std::vector<ItemRadio> kTipoDocumento = {{"Duplicata", "DUP"}, {"Nota Fiscal", "NF"}, {"Recibo", "REC"},
                                               {"NFF", "NFF"},       {"Bloqueto", "BLQ"},   {"Outros", "OUT"},
                                               {"Nota Promissória", "NP"}};

// Decides between the account and the boleto branch, both when showing and when clearing. A code
// that is neither here nor CAB or COB takes no branch in either function.
bool Conta(const std::string& codigo) { return CodigoEm(codigo, {"CC", "DOC", "TED", "CHQ"}); }

// Selects a radio item by writing its value to the column the group is bound to, so the row and
// not the control is the source.
void Escolhe(TPaginaBanco& p, const char* radio, const char* valor, bool soSemEscolha) {
  auto* grupo = p.Controle<TDBRadioGroup>(radio);
  // An index of 0 or more means an item is already selected; callers that pass true want that
  // choice kept.
  if (soSemEscolha && grupo->ItemIndex() >= 0) return;
  // The stored text is trimmed before comparing, so "01 " equals "01" and the row is not written
  // without need.
  if (Trim(p.Linha().FieldByName(grupo->DataField()).AsString()) != valor)
    EscreveColuna(p.Linha(), grupo->DataField().c_str(), Variant(valor));
}

void MostraCamposSafra(TPaginaBanco& p, const std::string& codigo) {
  data::DataSet& linha = p.Linha();
  // Hiding comes first and each branch then shows its own sub-page, so the tab of the previous
  // kind does not stay beside the new one.
  EscondeSubPaginas(p, "PnlSafraFavorecido");
  // On a new row the chamber is blanked before the branches run. For DOC, TED and CC it is filled
  // again below; for the cheque and the boletos this function leaves it blank.
  if (linha.State() == data::dsInsert) LimpaColunas(linha, {"CODIGO_COMPENSACAO", "TIPO_CHAVE"});
  if (Conta(codigo)) {
    MostraSubPagina(p, "tabSafraContaCorrente");
    // An administrative cheque goes through no clearing chamber, so the panel is hidden for CHQ.
    p.Controle<TControl>("pnlSafraCamaraCompensacao")->Visible = codigo != "CHQ";
    TTabSheet* aba = p.Controle<TTabSheet>("tabSafraContaCorrente");
    if (codigo == "CHQ") {
      aba->Caption = "Cheque Administrativo";
    } else {
      aba->Caption = "DOC / TED / Crédito em Conta";
      // The chamber follows from the kind: DOC gives "01", TED "02" and CC "03". Passing false
      // overwrites an earlier choice, and the group is then disabled so that the user cannot set
      // one that contradicts the kind.
      Escolhe(p, "rgpSafraCamaraCompensacao", codigo == "DOC" ? "01" : codigo == "TED" ? "02" : "03", false);
      p.Controle<TControl>("rgpSafraCamaraCompensacao")->Enabled = false;
    }
    for (const char* nome : {"edtSafraBancoFornecedor", "edtSafraAgenciaFornecedor", "edtSafraDigitoAgenciaFornecedor",
                             "edtSafraContaCorrenteFornecedor", "edtSafraDigitoContaCorrenteFornecedor"})
      AlteraModoCampo(*p.Controle<TControl>(nome), true);
    p.Controle<TControl>("btnSafraBancoFornecedor")->Enabled = true;
    // Runs the bank field's exit step by hand, as the user has not left the field. A blank or zero
    // bank code skips it.
    if (NumeroOuZero(linha.FieldByName("CODIGO_BANCO_FORNECEDOR").Value()) > 0) p.BancoCreditoExit();
    Escolhe(p, "rgSafraTipoDocumento", "OUT", false);
    Escolhe(p, "rgSafraCodigoOcorrencia", "01", false);
  } else if (CodigoEm(codigo, {"CAB", "COB"})) {
    MostraSubPagina(p, "tabSafraTitulo");
    p.Controle<TTabSheet>("tabSafraTitulo")->Caption = "Liquidação de cobrança";
    p.Form().Boleto().CarregaCamposBoleto();
    // The same idea for the boleto's bank: its exit step runs only when the edit has text, after
    // the boleto fields have been loaded.
    if (!p.EdtBancoBoleto()->Text().empty()) p.BancoBoletoExit();
    // True keeps a document type and occurrence already selected; the defaults go in only where
    // the group has no selection.
    Escolhe(p, "rgSafraTipoDocumentoTT", "OUT", true);
    Escolhe(p, "rgSafraCodigoOcorrenciaTT", "01", true);
  }
}

// Starts a new row afresh for the chosen kind, blanking what belongs to other kinds so that it is
// not saved with this one.
void LimpaCamposSafra(TPaginaBanco& p, const std::string& codigo) {
  data::DataSet& linha = p.Linha();
  // A row that is not being inserted keeps its stored values, whatever kind is shown.
  if (linha.State() != data::dsInsert) return;
  // The general defaults go first, so that the Safra values written next are the ones that remain.
  PadroesNovaLinha(linha);
  EscreveColuna(linha, "INDICATIVO_FORMA_PAGAMENTO", Variant("01"));
  EscreveColuna(linha, "TIPO_DOCUMENTO", Variant("OUT"));
  if (Conta(codigo)) {
    LimpaColunas(linha, kColunasCodigoBarra);
    LimpaColunas(linha, kColunasFgts);
    LimpaColunas(linha, kColunasTributo);
    LimpaColunas(linha, {"VALOR_DOCUMENTO", "FINALIDADE_DOC"});
    LimpaBoletoDaPagina(p, false);
    // The form's record of the current kind is updated inside the two branches, so an unknown code
    // leaves the previous one in place.
    p.Form().V_ModalidadePagamento = codigo;
  } else if (CodigoEm(codigo, {"CAB", "COB"})) {
    LimpaColunas(linha, {"CODIGO_COMPENSACAO", "COMP_TIPO_SERVICO", "FINALIDADE_TED"});
    LimpaColunas(linha, kColunasFgts);
    LimpaColunas(linha, kColunasTributo);
    LimpaColunas(linha, kColunasCodigoBarra);
    LimpaColunas(linha, {"FINALIDADE_DOC", "ID_TIPO_CODBAR"});
    // The bank and barcode-type captions are emptied too, so no name from an earlier choice stays
    // on screen.
    p.LblBancoBoleto()->Caption.clear();
    p.LblTipoCodBar()->Caption.clear();
    p.Form().V_ModalidadePagamento = codigo;
  }
}

// The first handler keeps a reference to the page and the second a pointer to the button, so both
// objects must live as long as the controls can raise these events.
void Liga(TPaginaBanco& p) {
  // The chamber's click is Banrisul's: on a Safra row it only takes a PIX key out.
  p.Controle<TDBRadioGroup>("rgpSafraCamaraCompensacao")->OnClick = [&p](TObject*) {
    CamaraCompensacaoBanrisulClick(p.Form());
  };
  auto* botaoTipo = p.Controle<TSpeedButton>(p.Dados().btnTipoCodBar);
  p.Controle<TDBEdit>(p.Dados().edtTipoCodBar)->OnKeyDown = [botaoTipo](TObject*, Word& key, TShiftState) {
    // F3 in the barcode-type field acts as a click on its search button, but not while that button
    // is hidden. Other keys pass through unchanged.
    if (key == VK_F3 && botaoTipo->Visible) botaoTipo->Click();
  };
}

DadosPaginaBanco Dados() {
  DadosPaginaBanco d;
  d.codigoBanco = 422;
  d.aba = "tabSafra";
  d.caption = "Safra";
  d.nomeBanco = "Safra";
  d.comboForma = "cmbSafraModalidade";
  // The kinds come by lookup, so no list of captions and codes is filled in here. The letter codes
  // tested in this file must match what the lookup returns.
  d.formaLookup = true;
  d.edtValor = "edtSafraValor";
  d.pnlFavorecido = "PnlSafraFavorecido";
  d.edtFavorecido = "edtSafraFavorecido";
  d.pnlDadosFavorecido = nullptr;
  d.rgTipoPessoa = "rgpSafraTipoFavorecido";
  d.edtCnpjCpf = "edtSafraCPF_CNPJ";
  d.saidaFavorecido = true;
  d.travaPesquisaBanco = false;
  // There is no separate inner data panel, so the favoured panel's name fills both places.
  d.favorecido = {nullptr, nullptr, "PnlSafraFavorecido", "PnlSafraFavorecido"};
  d.pageControl = "pgcSafraTipoDocumentos";
  d.tabCredito = "tabSafraContaCorrente";
  d.captionCredito = "Crédito em Conta Corrente";
  d.tabBoleto = "tabSafraTitulo";
  d.captionBoleto = "Liquidação de Títulos em Carteira de Cobrança";
  d.tabTributo = nullptr;
  d.edtBancoCredito = "edtSafraBancoFornecedor";
  d.btnBancoCredito = "btnSafraBancoFornecedor";
  d.txtBancoCredito = "ettSafraBancoFornecedor";
  d.saidaBancoCredito = SaidaBancoCredito::Obrigatorio;
  d.edtAgencia = "edtSafraAgenciaFornecedor";
  d.edtDigitoAgencia = "edtSafraDigitoAgenciaFornecedor";
  d.edtConta = "edtSafraContaCorrenteFornecedor";
  d.edtDigitoConta = "edtSafraDigitoContaCorrenteFornecedor";
  // The page does have a chamber group, but it is created through d.controles and driven by
  // MostraCamposSafra, not named here.
  d.rgCamara = nullptr;
  d.pnlTipoServico = nullptr;
  d.rgTipoServico = nullptr;
  d.rgTipoLayout = "rgpSafraTipoLayout";
  d.edtBancoBoleto = "edtSafraBancoFornecedorTT";
  d.btnBancoBoleto = "btnSafraBancoTT";
  d.btnCadBanco = "btnCadastraBancoSafra";
  d.lblBancoBoleto = "LblBancoFornSafra";
  d.edtTipoCodBar = "edtSafraTipoCodBarraTT";
  d.btnTipoCodBar = "btnSafraTipoCodigoBarra";
  d.lblTipoCodBar = "LblTipoCodigoBarraSafra";
  d.lblCodBar = "lblSafraCodBarras";
  d.edtCodBar = "edtSafraCodBarraTT";
  d.btnApagaCodBar = "btnSafraCodBarraLimpa";
  // The same two codes as the boleto branches of MostraCamposSafra and LimpaCamposSafra; a further
  // boleto kind must be added to all three.
  d.tiposChecados = {"CAB", "COB"};
  d.exigeBanco = true;
  d.errosBanco = true;
  d.rgTipoServicoBoleto = nullptr;
  d.ckFgts = nullptr;
  d.gridBoleto = "DBCtrlGridSafra";
  d.edtCampoBoleto = "edtSafraCampoCodBarraTT";
  d.lampada = "ComLed14";
  d.rotuloLampada = "lblSafraLeitorCodBarraDesativado";
  using T = TipoControle;
  // Document type and occurrence each have two radios, one per sub-page, bound to the same column.
  // A value set on one tab is therefore the value of the other tab too.
  d.controles = {
      {.tipo = T::Painel, .nome = "pnlSafraCamaraCompensacao", .pai = "tabSafraContaCorrente"},
      {.tipo = T::Radio, .nome = "rgpSafraCamaraCompensacao", .pai = "pnlSafraCamaraCompensacao",
       .caption = "Câmara de Compensação", .coluna = "CODIGO_COMPENSACAO",
       .itens = {{"DOC", "01"}, {"TED", "02"}, {"CC", "03"}}},
      {.tipo = T::Radio, .nome = "rgSafraCodigoOcorrencia", .pai = "tabSafraContaCorrente", .caption = "Código Ocorrência",
       .coluna = "INDICATIVO_FORMA_PAGAMENTO", .itens = kOcorrencia},
      {.tipo = T::Radio, .nome = "rgSafraTipoDocumento", .pai = "tabSafraContaCorrente", .caption = "Tipo Documento",
       .coluna = "TIPO_DOCUMENTO", .itens = kTipoDocumento},
      {.tipo = T::Radio, .nome = "rgSafraTipoDocumentoTT", .pai = "tabSafraTitulo", .caption = "Tipo Documento",
       .coluna = "TIPO_DOCUMENTO", .itens = kTipoDocumento},
      {.tipo = T::Radio, .nome = "rgSafraCodigoOcorrenciaTT", .pai = "tabSafraTitulo", .caption = "Código Ocorrência",
       .coluna = "INDICATIVO_FORMA_PAGAMENTO", .itens = kOcorrencia},
  };
  // Showing comes before clearing: on a new row LimpaCamposSafra has the last word over what
  // loading the boleto and the bank exits put in the row.
  d.depoisDoLayout = [](TPaginaBanco& p, const std::string& codigo) {
    MostraCamposSafra(p, codigo);
    LimpaCamposSafra(p, codigo);
  };
  d.liga = Liga;
  return d;
}

}  // namespace

const DadosPaginaBanco& PaginaSafra() {
  // Created once, on the first call, and shared by later callers. The copied option lists are
  // globals of this file and must exist by then.
  static const DadosPaginaBanco dados = Dados();
  return dados;
}

}  // namespace korva::finance
