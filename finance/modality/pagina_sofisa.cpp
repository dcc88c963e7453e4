// The Sofisa page (paying bank 637): kinds and purposes from the bank's views, credit, boleto,
// bills by barcode, tribute and PIX sub-pages, laid out by MostraCamposSofisa and, on a new row,
// cleared for the kind by LimpaCamposSofisa.
#include "finance/modality/chave_pix.h"
#include "finance/modality/f_titulo_pagar_detalhe_modalidade.h"
#include "finance/modality/pagina_banco.h"
#include "finance/modality/pagina_consulta.h"
#include "finance/receivables/titulo_receber_detalhe_pesquisa.h"
#include "frame/control_state.h"

namespace korva::finance {

namespace {

// Decides which kinds open the account sub-page. LimpaCamposSofisa uses it with "04" taken out,
// and compares the previous kind with a shorter list of its own, so a new code here needs a
// decision in those places too.
bool Credito(const std::string& codigo) {
  return CodigoEm(codigo, {"01", "03", "04", "05", "41", "43", "44", "50", "70"});
}
bool Tributo(const std::string& codigo) {
  // Text comparison equals numeric order here because both limits have two digits. The length test
  // is needed: "2" and "165" also sort between "16" and "27" and would otherwise pass. Codes
  // inside the range such as "19" or "21" count as tributes as well.
  return codigo.size() == 2 && codigo >= "16" && codigo <= "27";
}

// Opens the sub-page of the kind and sets the locks inside it. Everything is hidden first, so a
// code outside the tested groups ends with no sub-page shown.
void MostraCamposSofisa(TPaginaBanco& p, const std::string& codigo) {
  data::DataSet& linha = p.Linha();
  EscondeSubPaginas(p, "pnlSofisaFavorecido");
  auto* camara = p.Controle<TControl>("rgpSofisaCamaraCompensacao");
  if (Credito(codigo)) {
    MostraSubPagina(p, "tabSofisaContaCorrente");
    // Unlocked first, because the previous kind may have left the radio locked; the fixed-chamber
    // kinds lock it again below.
    camara->Enabled = true;
    // The exit handler runs just for a positive bank number; a blank or zero bank is passed over.
    if (NumeroOuZero(linha.FieldByName("CODIGO_BANCO_FORNECEDOR").Value()) > 0) p.BancoCreditoExit();
    if (CodigoEm(codigo, {"03", "41", "43", "44"})) {
      camara->Enabled = false;
      // Written here for a row being edited. For a new row LimpaCamposSofisa, which runs next,
      // writes the same value. "03" gives "700" (DOC); "41", "43" and "44" give "018" (TED).
      if (linha.State() == data::dsEdit)
        EscreveColuna(linha, "CODIGO_COMPENSACAO", Variant(codigo == "03" ? "700" : "018"));
    } else {
      // The chamber is open for these kinds, so a code fixed by an earlier kind must not remain as
      // if the clerk had chosen it.
      LimpaColunas(linha, {"CODIGO_COMPENSACAO"});
    }
  } else if (CodigoEm(codigo, {"30", "31"})) {
    MostraSubPagina(p, "tabSofisaTT");
    p.Form().Boleto().CarregaCamposBoleto();
    // The field is read after CarregaCamposBoleto, so the bank tested is the one of the row now
    // loaded.
    if (!p.EdtBancoBoleto()->Text().empty()) p.BancoBoletoExit();
  } else if (codigo == "11") {
    MostraSubPagina(p, "tabSofisaContasTributosComCodigoBarras");
    ModoEntradaPelaEscolha(p);
  } else if (Tributo(codigo)) {
    // Both the labels and the fields passed here are hidden or shown by name, and must match the
    // entries in d.controles. The final argument is true for 16 and 18 and false for the other
    // tributes.
    MostraTributo(p, "tabSofisaTributo", {
        "lblSofisaTributoNumeroReferencia", "edtSofisaTributoNumeroReferencia", "lblSofisaTributoCodPagamento",
        "edtSofisaTributoCodPagamento", "btnSofisaTributoCodPagamento", "ettSofisaTributoCodPagamento"}, "pnlSofisaFavorecido", "LblExercicioSofisa", "edtExercicioSofisa",
                  CodigoEm(codigo, {"16", "18"}));
  } else if (CodigoEm(codigo, {"45", "47"})) {
    MostraSubPagina(p, "tabSofisaPIX");
    // The two PIX kinds exclude each other: 45 opens the key type and the key, 47 the QR code.
    // Both calls are made for either kind, so switching from one to the other locks the fields
    // just left.
    Habilita(p, {"ckb_Sofisa_tipo_chave_pix", "edt_Sofisa_chave_pix"}, codigo == "45");
    Habilita(p, {"edt_sofisa_pix_qrcode"}, codigo == "47");
    auto* servico = p.Controle<TDBRadioGroup>("ckb_sofisa_tipo_do_pagamento");
    // Puts the payment type on its first entry whenever another, or none, is selected; the test
    // avoids setting an index that is already there.
    if (servico->ItemIndex() != 0) servico->SetItemIndex(0);
  }
}

// Prepares a new row for the chosen kind. Credits, boletos and tributes also work with the
// previous kind or pass the new one on, while PIX just empties columns. Kind 11 has no branch and
// receives only the common defaults.
void LimpaCamposSofisa(TPaginaBanco& p, const std::string& codigo) {
  data::DataSet& linha = p.Linha();
  // Saved rows being edited or viewed are left untouched by everything below.
  if (linha.State() != data::dsInsert) return;
  // A reference, so assigning to it updates the member kept by the form for the next change of
  // kind.
  std::string& anterior = p.Form().V_ModalidadePagamento;
  PadroesNovaLinha(linha);
  // Kind 04 opens the account sub-page but is kept out of this clearing. No later branch accepts
  // it, so a new row under 04 keeps what it held, apart from the common defaults.
  if (Credito(codigo) && codigo != "04") {
    auto* camara = p.Controle<TControl>("rgpSofisaCamaraCompensacao");
    camara->Enabled = true;
    LimpaColunas(linha, kColunasCodigoBarra);
    LimpaColunas(linha, kColunasFgts);
    LimpaColunas(linha, kColunasTributo);
    // INDICATIVO_FORMA_PAGAMENTO is emptied here and given "01" a few lines below, so the order of
    // the two steps decides the result.
    LimpaColunas(linha, {"INDICATIVO_FORMA_PAGAMENTO", "VALOR_DOCUMENTO"});
    // The list leaves out 04, 50 and 70: coming from "50" to "01" counts as a change of group and
    // clears the barcode type, while "41" to "01" does not. With no previous kind it is false.
    const bool outroGrupo = !anterior.empty() && !CodigoEm(anterior, {"01", "03", "05", "41", "43", "44"});
    if (outroGrupo) LimpaColunas(linha, {"ID_TIPO_CODBAR"});
    LimpaBoletoDaPagina(p, outroGrupo);
    // Starting values for a credit, written after the clearing steps so that they survive them;
    // the clerk can change them in the lookups and the radio of the account tab.
    EscreveColuna(linha, "FINALIDADE_TED", Variant("5"));
    EscreveColuna(linha, "FINALIDADE_DOC", Variant("20"));
    EscreveColuna(linha, "COMP_TIPO_SERVICO", Variant("01"));
    EscreveColuna(linha, "INDICATIVO_FORMA_PAGAMENTO", Variant("01"));
    // Repeats the choice made in MostraCamposSofisa, which writes a fixed chamber just for rows in
    // edit state; without this a new row would have the radio locked and no code stored.
    if (CodigoEm(codigo, {"03", "41", "43", "44"})) {
      camara->Enabled = false;
      EscreveColuna(linha, "CODIGO_COMPENSACAO", Variant(codigo == "03" ? "700" : "018"));
    } else {
      LimpaColunas(linha, {"CODIGO_COMPENSACAO"});
    }
    // Set last, since outroGrupo above still needs the kind that was there before.
    anterior = codigo;
  } else if (CodigoEm(codigo, {"30", "31"})) {
    LimpaParaBoleto(p, codigo);
  } else if (Tributo(codigo)) {
    LimpaParaTributo(p, codigo);
  } else if (CodigoEm(codigo, {"45", "47"})) {
    // A PIX payment is addressed by key or QR code, so bank, branch and account are emptied, as
    // are the typed-line blocks and boleto dates of other kinds. Key and QR code go too, so moving
    // between 45 and 47 on a new row starts blank. FINALIDADE_DOC is not in the list:
    // MostraCamposSofisa has just set the radio bound to it.
    LimpaColunas(linha, {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR",
                         "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR", "TIPO_CHAVE",
                         "CHAVE_PIX", "PIX_QRCODE", "LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2",
                         "LINHA_DIGITAVEL_BLOCO3", "LINHA_DIGITAVEL_BLOCO4", "DATA_VENCIMENTO_BOLETO",
                         "DATA_PAGAMENTO_BOLETO"});
  }
}

// The liga hook: connects the PIX key type with the key field, the FGTS check box with the page,
// and the two search buttons with their fields.
void Liga(TPaginaBanco& p) {
  LigaChavePix(*p.Controle<TDBRadioGroup>("ckb_Sofisa_tipo_chave_pix"), *p.Controle<TDBMemo>("edt_Sofisa_chave_pix"),
               false);
  // The page is held by reference and must outlive the check box's click events.
  p.Controle<TDBCheckBox>("cxDBCheckBox1")->OnClick = [&p](TObject*) { p.FgtsChange(); };
  LigaCodigoPagamento(p, "edtSofisaTributoCodPagamento", "btnSofisaTributoCodPagamento");
  // The button is looked up once and its pointer is copied into the handler, which therefore
  // depends on the button existing as long as the edit field does.
  auto* botaoTipo = p.Controle<TSpeedButton>(p.Dados().btnTipoCodBar);
  p.Controle<TDBEdit>(p.Dados().edtTipoCodBar)->OnKeyDown = [botaoTipo](TObject*, Word& key, TShiftState) {
    // F3 acts as a click on the search button. The visibility test keeps the shortcut from opening
    // the search while the button is hidden.
    if (key == VK_F3 && botaoTipo->Visible) botaoTipo->Click();
  };
}

// Builds the Sofisa description. As there is no d.layout, the depoisDoLayout hook chooses the
// sub-page. The control names given here are partly repeated in the functions above, so both have
// to change together.
DadosPaginaBanco Dados() {
  DadosPaginaBanco d;
  d.codigoBanco = 637;
  d.aba = "tabSofisa";
  d.caption = "Sofisa";
  d.nomeBanco = "Sofisa";
  d.comboForma = "cmbSofisaModalidade";
  // The list of kinds is a lookup, so a code it offers has to be covered by Credito, Tributo or
  // one of the literal tests above to open a sub-page.
  d.formaLookup = true;
  d.edtValor = "edtSofisaValor";
  d.pnlFavorecido = "pnlSofisaFavorecido";
  d.edtFavorecido = "edtSofisaFavorecido";
  // No separate panel: pnlSofisaFavorecido serves for the beneficiary's name and identification
  // alike, and is the panel handed to EscondeSubPaginas and MostraTributo.
  d.pnlDadosFavorecido = nullptr;
  d.rgTipoPessoa = "rgpSofisaTipoFavorecido";
  d.edtCnpjCpf = "edtSofisaCPF_CNPJ";
  d.saidaFavorecido = true;
  d.travaPesquisaBanco = false;
  d.favorecido = {nullptr, nullptr, "pnlSofisaFavorecido", "pnlSofisaFavorecido"};
  d.pageControl = "pgcSofisaTipoDocumentos";
  d.tabCredito = "tabSofisaContaCorrente";
  d.captionCredito = "Crédito em Conta Corrente";
  d.tabBoleto = "tabSofisaTT";
  d.captionBoleto = "Liquidação de Títulos em Carteira de Cobrança";
  d.tabTributo = "tabSofisaTributo";
  d.captionTributo = "Tributo";
  d.edtBancoCredito = "edtSofisaBancoFornecedor";
  d.btnBancoCredito = "btnSofisaBancoFornecedor";
  d.txtBancoCredito = "ettSofisaBancoFornecedor";
  d.saidaBancoCredito = SaidaBancoCredito::Obrigatorio;
  d.edtAgencia = "edtSofisaAgenciaFornecedor";
  d.edtDigitoAgencia = "edtSofisaDigitoAgenciaFornecedor";
  d.edtConta = "edtSofisaContaCorrenteFornecedor";
  d.edtDigitoConta = "edtSofisaDigitoCCFornecedor";
  d.rgCamara = "rgpSofisaCamaraCompensacao";
  // The codes must stay equal to the "700" and "018" that the kinds write themselves, or a locked
  // radio would show no choice.
  d.itensCamara = {{"DOC", "700"}, {"TED", "018"}};
  d.pnlTipoServico = nullptr;
  d.rgTipoServico = nullptr;
  d.rgTipoLayout = "rgpSofisaTipoLayout";
  d.edtBancoBoleto = "edtSofisaBancoFornecedorTT";
  d.btnBancoBoleto = "btnSofisaBancoTT";
  d.btnCadBanco = "SpeedButton36";
  d.lblBancoBoleto = "LblBancoFornSofisa";
  d.edtTipoCodBar = "edtSofisaTipoCodBarraTT";
  d.btnTipoCodBar = "btnSofisaTipoCodigoBarra";
  d.lblTipoCodBar = "LblTipoCodigoBarraSofisa";
  d.lblCodBar = "lblSofisaCodBarras";
  d.edtCodBar = "edtSofisaCodBarraTT";
  d.btnApagaCodBar = "btnSofisaCodBarraLimpa";
  // Bills are not among them: kind 11 uses the barcode and block fields of d.contas.
  d.tiposChecados = {"30", "31"};
  d.exigeBanco = true;
  d.errosBanco = true;
  d.rgTipoServicoBoleto = nullptr;
  d.ckFgts = nullptr;
  d.gridBoleto = "DBCtrlGridSofisa";
  d.edtCampoBoleto = "edtSofisaCampoCodBarraTT";
  d.lampada = "ComLed12";
  d.rotuloLampada = "lblSofisaLeitorCodBarraDesativado";
  d.rgTipoContribuinte = "rgpSofisaTributoTipo";
  d.itensTipoContribuinte = ItensTipoContribuinte(true);
  d.camposTributo = {{"edtSofisaTributoCodReceita", "Código Receita (Tributo)", "CODIGO_RECEITA_TRIBUTO", true},
                     {"edtSofisaTributoIdContribuinte", "Identificação Contribuinte", "ID_CONTRIBUINTE", true},
                     {"edtSofisaTributoNomeContribuinte", "Nome Contribuinte", "NOME_CONTRIBUINTE", true},
                     {"edtSofisaTributoIdFgts", "Identificação do FGTS", "ID_FGTS", true},
                     {"edtSofisaTributoOutrasEntidades", "Valor Outras Entidades", "VALOR_OUTRAS_ENTIDADES", true},
                     {"edtSofisaTributoLacre", "Lacre Conectividade Social", "NUMERO_LACRE_CONECT_SOCIAL", true},
                     {"edtSofisaTributoDigitoLacre", "-", "DIGITO_LACRE_CONECT_SOCIAL", true}};
  // The lamp and its label are not given for this tab, so those two members keep their defaults.
  d.contas = {.aba = "tabSofisaContasTributosComCodigoBarras",
              .rgTipoLayout = "RdGTipoLayoutTributosSofisa",
              .edtCodBarra = "EdtCodBarraSofisaCtaTriComCodigoBarra",
              .blocos = {"EdtLinDig1SofisaCtaTriComCodigoBarra", "EdtLinDig2SofisaCtaTriComCodigoBarra",
                         "EdtLinDig3SofisaCtaTriComCodigoBarra", "EdtLinDig4SofisaCtaTriComCodigoBarra"},
              .edtVencimento = "EdtDataVencimentoSofisaCtaTriComCodigoBarra",
              .edtPagamento = "cxDBDateEdit2",
              .edtValor = "edtValorSofisaCtaTriComCodigoBarra",
              .btnLimpaCodigo = "btnCodBarraSofisaCtaTriComCodigoBarra",
              .btnLimpaBlocos = "btnSofisaCodBrrasLimpaLinhaDigitavel",
              .focoNoBlocoDeixado = false};
  using T = TipoControle;
  // FINALIDADE_DOC is edited by four controls: a lookup on the account, boleto and tribute tabs
  // and a radio on the PIX tab. They share one column, so a choice on one tab carries over to the
  // others unless the clearing replaces it. The PIX tab itself is created here, ahead of the
  // controls that name it as .pai.
  d.controles = {
      {.tipo = T::Lookup, .nome = "cmbSofisaFinalidadeDoc", .pai = "tabSofisaContaCorrente", .caption = "Tipo do Serviço / Tipo do Pagamento", .coluna = "FINALIDADE_DOC",
       .lista = "DS_FinalidadeDocPagto"},
      {.tipo = T::Lookup, .nome = "cmbSofisaCompTipoServico", .pai = "tabSofisaContaCorrente",
       .caption = "Complemento Tipo Serviço", .coluna = "COMP_TIPO_SERVICO", .lista = "DS_CompTipoServicoPagto"},
      {.tipo = T::Lookup, .nome = "cmbSofisaFinalidadeTed", .pai = "tabSofisaContaCorrente", .caption = "Finalidade TED", .coluna = "FINALIDADE_TED",
       .lista = "DS_FinalidadeTedPagto"},
      {.tipo = T::Radio, .nome = "rgpSofisaIndicativoFormaPagamento", .pai = "tabSofisaContaCorrente",
       .caption = "Indicativo Forma Pagamento", .coluna = "INDICATIVO_FORMA_PAGAMENTO",
       .itens = {{"Débito em Conta Corrente", "01"}, {"Débito Empréstimo/Financiamento", "02"},
                 {"Débito Cartão de Crédito", "03"}}},
      {.tipo = T::Lookup, .nome = "cmbSofisaFinalidadeDocTT", .pai = "tabSofisaTT", .caption = "Tipo Serviço / Tipo do Pagamento", .coluna = "FINALIDADE_DOC",
       .lista = "DS_FinalidadeDocPagto"},
      {.tipo = T::Check, .nome = "cxDBCheckBox1", .pai = "tabSofisaContasTributosComCodigoBarras",
       .caption = "Pagamento de FGTS", .coluna = "PAGAMENTO_FGTS"},
      {.tipo = T::Edit, .nome = "edtSofisaContasIdFgts", .pai = "tabSofisaContasTributosComCodigoBarras",
       .caption = "Identificação do FGTS", .coluna = "ID_FGTS", .maiusculas = true},
      {.tipo = T::Edit, .nome = "edtSofisaContasLacre", .pai = "tabSofisaContasTributosComCodigoBarras",
       .caption = "Lacre Conectividade Social", .coluna = "NUMERO_LACRE_CONECT_SOCIAL", .maiusculas = true},
      {.tipo = T::Edit, .nome = "edtSofisaContasDigitoLacre", .pai = "tabSofisaContasTributosComCodigoBarras",
       .caption = "-", .coluna = "DIGITO_LACRE_CONECT_SOCIAL", .maiusculas = true},
      {.tipo = T::Rotulo, .nome = "lblSofisaTributoNumeroReferencia", .pai = "tabSofisaTributo",
       .caption = "Nº Referência (Tributo)"},
      {.tipo = T::Edit, .nome = "edtSofisaTributoNumeroReferencia", .pai = "tabSofisaTributo",
       .coluna = "NUMERO_REFERENCIA_TRIBUTO", .maiusculas = true},
      {.tipo = T::Rotulo, .nome = "LblExercicioSofisa", .pai = "tabSofisaTributo", .caption = "Exercício"},
      {.tipo = T::Edit, .nome = "edtExercicioSofisa", .pai = "tabSofisaTributo", .coluna = "EXERCICIO",
       .maiusculas = true},
      {.tipo = T::Lookup, .nome = "cmbSofisaTributoFinalidadeDoc", .pai = "tabSofisaTributo", .caption = "Tipo do Serviço / Tipo do Pagamento", .coluna = "FINALIDADE_DOC",
       .lista = "DS_FinalidadeDocPagto"},
      {.tipo = T::Rotulo, .nome = "lblSofisaTributoCodPagamento", .pai = "tabSofisaTributo", .caption = "Código Pagamento"},
      {.tipo = T::Edit, .nome = "edtSofisaTributoCodPagamento", .pai = "tabSofisaTributo",
       .coluna = "CODIGO_PARAMETRO_PAG_INSS"},
      {.tipo = T::Botao, .nome = "btnSofisaTributoCodPagamento", .pai = "tabSofisaTributo"},
      {.tipo = T::Texto, .nome = "ettSofisaTributoCodPagamento", .pai = "tabSofisaTributo",
       .coluna = "DESCRICAO_PARAMETRO_PAG_INSS"},
      {.tipo = T::Aba, .nome = "tabSofisaPIX", .pai = "pgcSofisaTipoDocumentos", .caption = "PIX"},
      {.tipo = T::Radio, .nome = "ckb_sofisa_tipo_do_pagamento", .pai = "tabSofisaPIX",
       .caption = "Tipo do Serviço / Tipo do Pagamento", .coluna = "FINALIDADE_DOC", .itens = ItensFinalidadePix()},
      {.tipo = T::Radio, .nome = "ckb_sofisa_tipo_conta_pix", .pai = "tabSofisaPIX", .caption = "Tipo Conta",
       .coluna = "TIPO_CONTA", .itens = {{"Conta Corrente", "01"}, {"Conta Pagamento", "02"}, {"Conta Poupança", "03"}}},
      {.tipo = T::Radio, .nome = "ckb_Sofisa_tipo_chave_pix", .pai = "tabSofisaPIX", .caption = "Tipo Chave",
       .coluna = "TIPO_CHAVE",
       .itens = {{"Telefone", "01"}, {"E-mail", "02"}, {"CPF/CNPJ", "03"}, {"Chave Aleatória", "04"}}},
      {.tipo = T::Memo, .nome = "edt_Sofisa_chave_pix", .pai = "tabSofisaPIX", .caption = "Chave Pix",
       .coluna = "CHAVE_PIX"},
      {.tipo = T::Memo, .nome = "edt_sofisa_pix_qrcode", .pai = "tabSofisaPIX", .caption = "Pix QRCode",
       .coluna = "PIX_QRCODE"},
  };
  // The sub-page is shown before the row is cleared: showing leaves a new row's fixed chamber
  // unwritten, and the clearing step fills it in.
  d.depoisDoLayout = [](TPaginaBanco& p, const std::string& codigo) {
    MostraCamposSofisa(p, codigo);
    LimpaCamposSofisa(p, codigo);
  };
  d.liga = Liga;
  return d;
}

}  // namespace

// One shared description, built on the first call and kept until the program ends.
const DadosPaginaBanco& PaginaSofisa() {
  static const DadosPaginaBanco dados = Dados();
  return dados;
}

}  // namespace korva::finance
