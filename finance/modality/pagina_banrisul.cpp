// The Banrisul page (paying bank 41): kinds and purposes from the bank's views, PIX inside the
// credit sub-page (the chamber "PIX" only with the PIX transfer kind 45; the key kind "Dados
// Bancários" keeps the account in use), boleto, bills by barcode and tribute sub-pages, laid out by
// MostraCamposBanrisul and, on a new row, cleared for the kind by LimpaCamposBanrisul.
#include "finance/modality/chave_pix.h"
#include "finance/modality/f_titulo_pagar_detalhe_modalidade.h"
#include "finance/modality/pagina_banco.h"
#include "finance/modality/pagina_consulta.h"
#include "finance/receivables/titulo_receber_detalhe_pesquisa.h"
#include "frame/control_state.h"
#include "frame/korva_lookups.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva::finance {

namespace {

// Builds the Banrisul page and steers it by the kind code, on screen and in the row. After a
// layout, MostraCamposBanrisul opens the sub-page and sets the controls, then LimpaCamposBanrisul
// empties and fills a new row. The two share the row, the form's V_ModalidadePagamento with the
// previous kind, and the Enabled flags of the chamber and key radios, which the click handlers
// read as signals. Liga installs those handlers and has to run before the first layout, because
// the layout calls the key radio's click itself.
const std::initializer_list<const char*> kContaBanrisul = {
    "edtBanrisulBancoFornecedor", "edtBanrisulAgenciaFornecedor", "edtBanrisulDigitoAgenciaFornecedor",
    "edtBanrisulContaCorrenteFornecedor", "edtBanrisulDigitoContaCorrenteFornecedor"};

// The kinds that use the credit sub-page. An empty or unknown code fails this and the later tests,
// so MostraCamposBanrisul opens no sub-page for it.
bool Credito(const std::string& codigo) { return CodigoEm(codigo, {"01", "03", "05", "10", "41", "43", "45"}); }

// The PIX controls of the credit sub-page usable or not.
void HabilitaPix(TPaginaBanco& p, bool habilitado) {
  // ContaPelaChave reads the key radio's Enabled to decide on the account, so this must be called
  // before that radio's click is run.
  Habilita(p, {"pnlBanrisulPix", "ckb_Banrisul_tipo_chave_pix", "ckb_Banrisul_tipo_conta_pix"}, habilitado);
  AlteraModoCampo(*p.Controle<TControl>("edt_Banrisul_chave_pix"), habilitado);
}

// The key kind's click beyond the key's own rules: the account stays in use only for "Dados
// Bancários", no kind chosen, or a radio that is not in use.
void ContaPelaChave(TPaginaBanco& p) {
  auto* tipo = p.Controle<TDBRadioGroup>("ckb_Banrisul_tipo_chave_pix");
  const std::string valor = tipo->Value();
  // For a PIX transfer with key kind "01" this is false and the account is locked; with "05" or no
  // kind it is true. A disabled radio gives true whatever value it still holds, so a leftover key
  // kind can't lock the account of an ordinary credit.
  const bool conta = !tipo->Enabled || valor.empty() || valor == "05";
  for (const char* nome : kContaBanrisul) AlteraModoCampo(*p.Controle<TControl>(nome), conta);
  p.Controle<TControl>("btnBanrisulBancoFornecedor")->Enabled = conta;
}

void MostraCamposBanrisul(TPaginaBanco& p, const std::string& codigo) {
  data::DataSet& linha = p.Linha();
  // The layout is also shown for a row that is only viewed. Controls are set regardless, but the
  // chamber is written only while the row is being edited.
  const bool edicao = EmEdicao(linha);
  // Everything is hidden first, so that only the sub-page of the present kind is left showing.
  EscondeSubPaginas(p, "PnlBanrisulFavorecido");
  // On a new row the previous kind's chamber must go before the branch below writes its own;
  // otherwise "009" from a PIX transfer would still be there after changing to "01".
  if (linha.State() == data::dsInsert) LimpaColunas(linha, {"CODIGO_COMPENSACAO", "TIPO_CHAVE"});
  auto* camara = p.Controle<TControl>("rgpBanrisulCamaraCompensacao");
  if (Credito(codigo)) {
    MostraSubPagina(p, "tabBanrisulContaCorrente");
    camara->Enabled = true;
    // Starts from the state without PIX, with the account usable, and lets "45" alone change it
    // below. Without this reset a change from "45" to "01" would keep the PIX controls open.
    HabilitaPix(p, false);
    for (const char* nome : kContaBanrisul) AlteraModoCampo(*p.Controle<TControl>(nome), true);
    p.Controle<TControl>("btnBanrisulBancoFornecedor")->Enabled = true;
    // Repeats the handling of leaving the bank edit for a bank already in the row. A bank code
    // that doesn't yield a number above zero is skipped.
    if (NumeroOuZero(linha.FieldByName("CODIGO_BANCO_FORNECEDOR").Value()) > 0) p.BancoCreditoExit();
    // These kinds have a fixed chamber. "01" and "10" stay open here, though on a new row
    // LimpaCamposBanrisul afterwards locks "10" as well.
    camara->Enabled = !CodigoEm(codigo, {"03", "05", "41", "43", "45"});
    // The values are those of itensCamara: "700" is DOC for "03" and "05", "018" is TED for "41"
    // and "43".
    if (edicao && CodigoEm(codigo, {"03", "05"})) EscreveColuna(linha, "CODIGO_COMPENSACAO", Variant("700"));
    if (edicao && CodigoEm(codigo, {"41", "43"})) EscreveColuna(linha, "CODIGO_COMPENSACAO", Variant("018"));
    if (codigo == "45") {
      HabilitaPix(p, true);
      camara->Enabled = false;
      // "009" is the PIX entry of itensCamara. The chamber is already locked by now, so
      // CamaraCompensacaoBanrisulClick would leave the PIX controls alone.
      if (edicao) EscreveColuna(linha, "CODIGO_COMPENSACAO", Variant("009"));
    }
    // Runs the handler by hand because nobody clicked. It has the last word on the account edits
    // opened above: for "45" with a key kind other than "05" it locks them again.
    p.Controle<TDBRadioGroup>("ckb_Banrisul_tipo_chave_pix")->OnClick(nullptr);
  } else if (CodigoEm(codigo, {"20", "30", "31"})) {
    MostraSubPagina(p, "tabBanrisulTT");
    p.Form().Boleto().CarregaCamposBoleto();
    // An empty bank edit is not put through the exit handling, since the user has only opened the
    // sub-page and has not left the field.
    if (!p.EdtBancoBoleto()->Text().empty()) p.BancoBoletoExit();
  } else if (codigo == "11") {
    MostraSubPagina(p, "tabBanrisulContasTributosComCodigoBarras");
    ModoEntradaPelaEscolha(p);
  } else if (CodigoEm(codigo, {"16", "17", "18"})) {
    // The final argument is true for "16" and "18" and false for "17".
    MostraTributo(p, "tabBanrisulTributo", {
        "lblBanrisulTributoNumeroReferencia", "edtBanrisulTributoNumeroReferencia", "lblBanrisulTributoCodPagamento",
        "edtBanrisulTributoCodPagamento", "btnBanrisulTributoCodPagamento", "ettBanrisulTributoCodPagamento"}, "PnlBanrisulFavorecido", "LblExercicioBanrisul", "edtExercicioBanrisul",
                  codigo != "17");
  }
}

void LimpaCamposBanrisul(TPaginaBanco& p, const std::string& codigo) {
  data::DataSet& linha = p.Linha();
  // A saved row keeps all it holds; only one still being inserted is emptied and given defaults.
  if (linha.State() != data::dsInsert) return;
  // A reference, not a copy: the assignment further down changes the form's own record of the
  // kind. It must be read before that, while it still names the previous kind.
  std::string& anterior = p.Form().V_ModalidadePagamento;
  PadroesNovaLinha(linha);
  // Blanks count as empty, so a column holding only spaces gets its default too.
  const auto vazio = [&linha](const char* coluna) { return Trim(linha.FieldByName(coluna).AsString()).empty(); };
  if (CodigoEm(codigo, {"01", "03", "10", "41", "43", "45"})) {
    auto* camara = p.Controle<TControl>("rgpBanrisulCamaraCompensacao");
    camara->Enabled = true;
    // Empties what the other sub-pages may have filled. INDICATIVO_FORMA_PAGAMENTO goes as well
    // and gets "01" back below.
    LimpaColunas(linha, kColunasCodigoBarra);
    LimpaColunas(linha, kColunasFgts);
    LimpaColunas(linha, kColunasTributo);
    LimpaColunas(linha, {"INDICATIVO_FORMA_PAGAMENTO", "VALOR_DOCUMENTO"});
    // True only when a known earlier kind was outside this group: "30" to "01" gives true, "01" to
    // "45" gives false, and the first choice on a form, with nothing recorded yet, gives false.
    // Only then are the barcode type and, through LimpaBoletoDaPagina, the matching boleto data
    // treated as foreign.
    const bool outroGrupo = !anterior.empty() && !CodigoEm(anterior, {"01", "10", "03", "41", "43", "45"});
    if (outroGrupo) LimpaColunas(linha, {"ID_TIPO_CODBAR"});
    LimpaBoletoDaPagina(p, outroGrupo);
    // Purposes and service complement are filled only where blank, so a value present at this
    // point is not replaced.
    if (vazio("FINALIDADE_TED")) EscreveColuna(linha, "FINALIDADE_TED", Variant("5"));
    if (vazio("FINALIDADE_DOC")) EscreveColuna(linha, "FINALIDADE_DOC", Variant("20"));
    if (vazio("COMP_TIPO_SERVICO")) EscreveColuna(linha, "COMP_TIPO_SERVICO", Variant("01"));
    if (vazio("INDICATIVO_FORMA_PAGAMENTO")) EscreveColuna(linha, "INDICATIVO_FORMA_PAGAMENTO", Variant("01"));
    // The PIX transfer keeps its chamber "PIX" locked as the layout left it.
    if (CodigoEm(codigo, {"03", "41", "43", "10", "45"})) camara->Enabled = false;
    // "03" gets "700", while "41", "43" and "10" get "018". The others, "01" and "45", are
    // emptied: "01" leaves the chamber to the user, "45" receives "009" a few lines down.
    if (CodigoEm(codigo, {"03", "41", "43", "10"})) {
      EscreveColuna(linha, "CODIGO_COMPENSACAO", Variant(codigo == "03" ? "700" : "018"));
    } else {
      LimpaColunas(linha, {"CODIGO_COMPENSACAO"});
    }
    // Recorded ahead of the early return, so every kind of this group is remembered and the next
    // change compares with the right one.
    anterior = codigo;
    if (codigo != "45") return;
    EscreveColuna(linha, "CODIGO_COMPENSACAO", Variant("009"));
    // Unless the row pays by "Dados Bancários", the account has no part in the transfer and is
    // removed. The key and its kind go too, which leaves them blank for the supplier's registered
    // ones to be fetched below.
    if (Trim(linha.FieldByName("TIPO_CHAVE").AsString()) != "05")
      LimpaColunas(linha, {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR",
                           "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR",
                           "TIPO_CHAVE", "CHAVE_PIX"});
    // QR code, typed line and boleto dates belong to other ways of paying and must not travel with
    // a PIX transfer.
    LimpaColunas(linha, {"PIX_QRCODE", "LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2", "LINHA_DIGITAVEL_BLOCO3",
                         "LINHA_DIGITAVEL_BLOCO4", "DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO"});
    // The supplier's registered key, where the row has none.
    const Variant fornecedor = p.Form().Titulo().FieldByName("CODIGO_FORNECEDOR").Value();
    // Each column is checked separately, so with key kind "05" kept from above only a blank
    // CHAVE_PIX is looked up.
    for (const char* coluna : {"CHAVE_PIX", "TIPO_CHAVE"})
      if (vazio(coluna)) {
        const Variant valor = BuscaValor("korva_mat.fornecedor", coluna, "codigo_fornecedor", "", fornecedor);
        // A supplier without a registered value leaves the column as it is, for the user to fill
        // in.
        if (!valor.IsNullOrEmpty()) EscreveColuna(linha, coluna, valor);
      }
    // MostraCamposBanrisul already ran this click, but before the supplier's key kind reached the
    // row. If that kind is "01", the account edits have to be locked now.
    p.Controle<TDBRadioGroup>("ckb_Banrisul_tipo_chave_pix")->OnClick(nullptr);
  } else if (CodigoEm(codigo, {"20", "30", "31"})) {
    LimpaParaBoleto(p, codigo);
  } else if (CodigoEm(codigo, {"16", "17", "18"})) {
    LimpaParaTributo(p, codigo);
  }
}

void Liga(TPaginaBanco& p) {
  auto* tipo = p.Controle<TDBRadioGroup>("ckb_Banrisul_tipo_chave_pix");
  // Must come before the wrapping below, which takes over whatever click handler the radio has at
  // that moment.
  LigaChavePix(*tipo, *p.Controle<TDBMemo>("edt_Banrisul_chave_pix"), false);
  // The earlier handler is copied into the lambda and called first, so its rules still apply;
  // calling tipo->OnClick inside instead would make the handler call itself. The page is held by
  // reference and has to live as long as the radio can fire.
  tipo->OnClick = [&p, chave = tipo->OnClick](TObject* sender) {
    chave(sender);
    ContaPelaChave(p);
  };
  // Assigned after the wrapping, so a change of value runs the combined handler and not just the
  // first one.
  tipo->OnChange = tipo->OnClick;
  p.Controle<TDBRadioGroup>("rgpBanrisulCamaraCompensacao")->OnClick = [&p](TObject*) {
    CamaraCompensacaoBanrisulClick(p.Form());
  };
  p.Controle<TDBCheckBox>("cxDBCheckBox2")->OnClick = [&p](TObject*) { p.FgtsChange(); };
  LigaCodigoPagamento(p, "edtBanrisulTributoCodPagamento", "btnBanrisulTributoCodPagamento");
  auto* botaoTipo = p.Controle<TSpeedButton>(p.Dados().btnTipoCodBar);
  p.Controle<TDBEdit>(p.Dados().edtTipoCodBar)->OnKeyDown = [botaoTipo](TObject*, Word& key, TShiftState) {
    // F3 in the barcode type edit acts as the search button, but only while that button is
    // visible, so a kind that hides it also turns off the shortcut.
    if (key == VK_F3 && botaoTipo->Visible) botaoTipo->Click();
  };
}

DadosPaginaBanco Dados() {
  DadosPaginaBanco d;
  d.codigoBanco = 41;
  d.aba = "tabBanrisul";
  d.caption = "Banrisul";
  d.nomeBanco = "Banrisul";
  d.comboForma = "cmbBanrisulModalidade";
  // The combo takes its kinds from a lookup, so this page sets no formas, layout rows or
  // aoMudarForma. What those do on a page with a fixed list is done here by the function in
  // depoisDoLayout.
  d.formaLookup = true;
  d.edtValor = "edtBanrisulValor";
  d.pnlFavorecido = "PnlBanrisulFavorecido";
  d.edtFavorecido = "edtBanrisulFavorecido";
  d.pnlDadosFavorecido = nullptr;
  d.rgTipoPessoa = "rgpBanrisulTipoFavorecido";
  d.edtCnpjCpf = "edtBanrisulCPF_CNPJ";
  d.saidaFavorecido = true;
  d.travaPesquisaBanco = false;
  d.favorecido = {nullptr, nullptr, "PnlBanrisulFavorecido", "PnlBanrisulFavorecido"};
  d.pageControl = "pgcBanrisulTipoDocumentos";
  d.tabCredito = "tabBanrisulContaCorrente";
  d.captionCredito = "Crédito em Conta Corrente";
  d.tabBoleto = "tabBanrisulTT";
  d.captionBoleto = "Liquidação de Títulos em Carteira de Cobrança";
  d.tabTributo = "tabBanrisulTributo";
  d.captionTributo = "Tributo";
  d.edtBancoCredito = "edtBanrisulBancoFornecedor";
  d.btnBancoCredito = "btnBanrisulBancoFornecedor";
  d.txtBancoCredito = "ettBanrisulBancoFornecedor";
  d.saidaBancoCredito = SaidaBancoCredito::Obrigatorio;
  d.edtAgencia = "edtBanrisulAgenciaFornecedor";
  d.edtDigitoAgencia = "edtBanrisulDigitoAgenciaFornecedor";
  d.edtConta = "edtBanrisulContaCorrenteFornecedor";
  d.edtDigitoConta = "edtBanrisulDigitoContaCorrenteFornecedor";
  d.rgCamara = "rgpBanrisulCamaraCompensacao";
  // PIX has to stay third: CamaraCompensacaoBanrisulClick recognises it by item index 2. The codes
  // are also written as literals by the two layout functions.
  d.itensCamara = {{"DOC", "700"}, {"TED", "018"}, {"PIX", "009"}};
  d.pnlTipoServico = nullptr;
  d.rgTipoServico = nullptr;
  d.rgTipoLayout = "rgpBanrisulTipoLayout";
  d.edtBancoBoleto = "edtBanrisulBancoFornecedorTT";
  d.btnBancoBoleto = "btnBanrisulBancoTT";
  d.btnCadBanco = "SpeedButton35";
  d.lblBancoBoleto = "LblBancoFornBanrisul";
  d.edtTipoCodBar = "edtBanrisulTipoCodBarraTT";
  d.btnTipoCodBar = "btnBanrisulTipoCodigoBarra";
  d.lblTipoCodBar = "LblTipoCodigoBarraBanrisul";
  d.lblCodBar = "lblBanrisulCodBarras";
  d.edtCodBar = "edtBanrisulCodBarraTT";
  d.btnApagaCodBar = "btnBanrisulCodBarraLimpa";
  d.tiposChecados = {"30", "31"};
  d.exigeBanco = true;
  d.errosBanco = true;
  d.rgTipoServicoBoleto = nullptr;
  d.ckFgts = nullptr;
  d.gridBoleto = "DBCtrlGridBanrisul";
  d.edtCampoBoleto = "edtBanrisulCampoCodBarraTT";
  d.lampada = "ComLed13";
  d.rotuloLampada = "lblBanrisulLeitorCodBarraDesativado";
  d.rgTipoContribuinte = "rgpBanrisulTributoTipo";
  d.itensTipoContribuinte = ItensTipoContribuinte(true);
  d.camposTributo = {{"edtBanrisulTributoCodReceita", "Código Receita (Tributo)", "CODIGO_RECEITA_TRIBUTO", true},
                     {"edtBanrisulTributoIdContribuinte", "Identificação Contribuinte", "ID_CONTRIBUINTE", true},
                     {"edtBanrisulTributoNomeContribuinte", "Nome Contribuinte", "NOME_CONTRIBUINTE", true},
                     {"edtBanrisulTributoIdFgts", "Identificação do FGTS", "ID_FGTS", true},
                     {"edtBanrisulTributoOutrasEntidades", "Valor Outras Entidades", "VALOR_OUTRAS_ENTIDADES", true},
                     {"edtBanrisulTributoLacre", "Lacre Conectividade Social", "NUMERO_LACRE_CONECT_SOCIAL", true},
                     {"edtBanrisulTributoDigitoLacre", "-", "DIGITO_LACRE_CONECT_SOCIAL", true}};
  d.contas = {.aba = "tabBanrisulContasTributosComCodigoBarras",
              .rgTipoLayout = "RdGTipoLayoutTributosBanrisul",
              .edtCodBarra = "EdtCodBarraBanrisulCtaTriComCodigoBarra",
              .blocos = {"EdtLinDig1BanrisulCtaTriComCodigoBarra", "edtLinDig2BanrisulCtaTriComCodigoBarra",
                         "edtLinDig3BanrisulCtaTriComCodigoBarra", "edtLinDig4BanrisulCtaTriComCodigoBarra"},
              .edtVencimento = "edtDataVencimentoBanrisulCtaTriComCodigoBarra",
              .edtPagamento = "edtDatapagamentoBanrisulCtaTriComCodigoBarra",
              .edtValor = "edtValorBanrisulCtaTriComCodigoBarra",
              .btnLimpaCodigo = "SpeedButton39",
              .btnLimpaBlocos = "btnBanrisulCodBrrasLimpaLinhaDigitavel",
              .focoNoBlocoDeixado = false};
  using T = TipoControle;
  // FINALIDADE_DOC is bound to three lookups, one each on the credit, boleto and tribute
  // sub-pages, so all of them show and change the same value. In the key radio, "05" is the value
  // that ContaPelaChave and LimpaCamposBanrisul test for; changing it here alone would break both.
  d.controles = {
      {.tipo = T::Painel, .nome = "pnlBanrisulPix", .pai = "tabBanrisulContaCorrente"},
      {.tipo = T::Radio, .nome = "ckb_Banrisul_tipo_chave_pix", .pai = "pnlBanrisulPix", .caption = "Tipo Chave",
       .coluna = "TIPO_CHAVE",
       .itens = {{"Telefone", "01"}, {"E-mail", "02"}, {"CPF/CNPJ", "03"}, {"Chave Aleatória", "04"},
                 {"Dados Bancários", "05"}}},
      {.tipo = T::Memo, .nome = "edt_Banrisul_chave_pix", .pai = "pnlBanrisulPix", .caption = "Chave Pix",
       .coluna = "CHAVE_PIX"},
      {.tipo = T::Radio, .nome = "ckb_Banrisul_tipo_conta_pix", .pai = "pnlBanrisulPix", .caption = "Tipo Conta",
       .coluna = "TIPO_CONTA", .itens = {{"Conta Corrente", "01"}, {"Conta Pagamento", "02"}, {"Conta Poupança", "03"}}},
      {.tipo = T::Lookup, .nome = "cmbBanrisulFinalidadeDoc", .pai = "tabBanrisulContaCorrente",
       .caption = "Tipo do Serviço / Tipo do Pagamento", .coluna = "FINALIDADE_DOC", .lista = "DS_FinalidadeDocPagto"},
      {.tipo = T::Lookup, .nome = "cmbBanrisulCompTipoServico", .pai = "tabBanrisulContaCorrente",
       .caption = "Complemento Tipo Serviço", .coluna = "COMP_TIPO_SERVICO", .lista = "DS_CompTipoServicoPagto"},
      {.tipo = T::Lookup, .nome = "cmbBanrisulFinalidadeTed", .pai = "tabBanrisulContaCorrente",
       .caption = "Finalidade TED", .coluna = "FINALIDADE_TED", .lista = "DS_FinalidadeTedPagto"},
      {.tipo = T::Lookup, .nome = "cmbBanrisulFinalidadeDocTT", .pai = "tabBanrisulTT", .caption = "Tipo Serviço / Tipo do Pagamento", .coluna = "FINALIDADE_DOC",
       .lista = "DS_FinalidadeDocPagto"},
      {.tipo = T::Check, .nome = "cxDBCheckBox2", .pai = "tabBanrisulContasTributosComCodigoBarras",
       .caption = "Pagamento de FGTS", .coluna = "PAGAMENTO_FGTS"},
      {.tipo = T::Edit, .nome = "edtBanrisulContasIdFgts", .pai = "tabBanrisulContasTributosComCodigoBarras",
       .caption = "Identificação do FGTS", .coluna = "ID_FGTS", .maiusculas = true},
      {.tipo = T::Edit, .nome = "edtBanrisulContasLacre", .pai = "tabBanrisulContasTributosComCodigoBarras",
       .caption = "Lacre Conectividade Social", .coluna = "NUMERO_LACRE_CONECT_SOCIAL", .maiusculas = true},
      {.tipo = T::Edit, .nome = "edtBanrisulContasDigitoLacre", .pai = "tabBanrisulContasTributosComCodigoBarras",
       .caption = "-", .coluna = "DIGITO_LACRE_CONECT_SOCIAL", .maiusculas = true},
      {.tipo = T::Rotulo, .nome = "lblBanrisulTributoNumeroReferencia", .pai = "tabBanrisulTributo",
       .caption = "Nº Referência (Tributo)"},
      {.tipo = T::Edit, .nome = "edtBanrisulTributoNumeroReferencia", .pai = "tabBanrisulTributo",
       .coluna = "NUMERO_REFERENCIA_TRIBUTO", .maiusculas = true},
      {.tipo = T::Rotulo, .nome = "LblExercicioBanrisul", .pai = "tabBanrisulTributo", .caption = "Exercício"},
      {.tipo = T::Edit, .nome = "edtExercicioBanrisul", .pai = "tabBanrisulTributo", .coluna = "EXERCICIO",
       .maiusculas = true},
      {.tipo = T::Lookup, .nome = "cmbBanrisulTributoFinalidadeDoc", .pai = "tabBanrisulTributo",
       .caption = "Tipo do Serviço / Tipo do Pagamento", .coluna = "FINALIDADE_DOC", .lista = "DS_FinalidadeDocPagto"},
      {.tipo = T::Rotulo, .nome = "lblBanrisulTributoCodPagamento", .pai = "tabBanrisulTributo",
       .caption = "Código Pagamento"},
      {.tipo = T::Edit, .nome = "edtBanrisulTributoCodPagamento", .pai = "tabBanrisulTributo",
       .coluna = "CODIGO_PARAMETRO_PAG_INSS"},
      {.tipo = T::Botao, .nome = "btnBanrisulTributoCodPagamento", .pai = "tabBanrisulTributo"},
      {.tipo = T::Texto, .nome = "ettBanrisulTributoCodPagamento", .pai = "tabBanrisulTributo",
       .coluna = "DESCRICAO_PARAMETRO_PAG_INSS"},
  };
  // The order matters on a new row. MostraCamposBanrisul empties TIPO_CHAVE and
  // CODIGO_COMPENSACAO, and LimpaCamposBanrisul then fills them; the other way round, the key kind
  // fetched from the supplier and the "018" of kind "10" would be wiped at once.
  d.depoisDoLayout = [](TPaginaBanco& p, const std::string& codigo) {
    MostraCamposBanrisul(p, codigo);
    LimpaCamposBanrisul(p, codigo);
  };
  d.liga = Liga;
  return d;
}

}  // namespace

void CamaraCompensacaoBanrisulClick(TF_Titulo_Pagar_Detalhe_Modalidade& form) {
  // Looks the page up by its bank number, since the caller passes just the form. The pointer is
  // used directly, so the form must hold page 41.
  TPaginaBanco* p = form.Pagina(41);
  data::DataSet& linha = form.Linha();
  auto* camara = p->Controle<TRadioGroup>("rgpBanrisulCamaraCompensacao");
  const bool pix = camara->ItemIndex() == 2;
  // An open chamber means the user chooses, so the PIX controls follow the choice. With "45" it is
  // locked and the layout has already opened them, so they are left alone.
  if (camara->Enabled) HabilitaPix(*p, pix);
  const bool transferenciaPix = linha.FieldByName("MODALIDADE_PAGAMENTO").AsString() == "45";
  // Outside a PIX transfer a key has no use, so any click on the chamber drops it, whichever entry
  // was chosen, provided the row can be written.
  if (!transferenciaPix && EmEdicao(linha)) LimpaColunas(linha, {"CHAVE_PIX", "TIPO_CHAVE"});
  // With kind "01" and PIX chosen, the key columns are already empty when the message appears, and
  // Abort then ends the click. Kind "45" passes without a message.
  if (pix && !transferenciaPix) {
    MessageBox("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\"",
               ".:: Opção Não Disponível ::.", MB_OK | MB_ICONINFORMATION);
    Abort();
  }
}

const DadosPaginaBanco& PaginaBanrisul() {
  // The first call builds the data and later calls return the same object, which lasts as long as
  // the program.
  static const DadosPaginaBanco dados = Dados();
  return dados;
}

}  // namespace korva::finance
