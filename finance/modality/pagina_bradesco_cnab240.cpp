// The Bradesco page of the CNAB 240 layout (paying bank 237 whose layout is "CNAB 240"): the
// longest kind list, with credit, boleto, tribute, IPVA, bills by barcode and PIX sub-pages; a bank
// code the register does not hold is reported, and the PIX transfer takes the supplier's key.
#include "finance/modality/chave_pix.h"
#include "finance/modality/f_titulo_pagar_detalhe_modalidade.h"
#include "finance/modality/pagina_banco.h"
#include "finance/modality/pagina_consulta.h"
#include "finance/receivables/titulo_receber_detalhe_pesquisa.h"
#include "frame/korva_lookups.h"
#include "platform/base/text.h"

namespace korva::finance {

namespace {

// The credit service types each kind may choose, by item.
const std::vector<std::vector<std::string>> kServicoPorItem = {
    {"01", "02", "03", "05", "10", "41"},
    {"01", "02", "03", "10", "41"},
    {"01", "02", "03", "05", "10", "30", "31", "41", "43"},
    {"16", "17", "18", "19", "21", "22", "25", "27"},
    {"01", "02", "03", "04", "10", "41"},
    {"01", "02", "03", "05", "10", "41"},
    {"01", "02", "03", "10", "41"},
    {"01", "02", "03", "10", "41"},
    // '09' Repasse de arrecadação: the kinds that pay by transfer.
    {"01", "02", "03", "05", "06", "10", "30", "31", "41", "43"},
};

// An exact string match: "1" does not match "01". DepoisDoLayout asks it once per radio item, with
// that item's list from kServicoPorItem. An empty list would give false and so disable its item
// for every kind.
bool Em(const std::string& codigo, const std::vector<std::string>& codigos) {
  for (const std::string& c : codigos)
    if (c == codigo) return true;
  return false;
}

// The four supplier account columns that a cheque or a PIX payment does not use;
// AtualizaModalidade clears them together. As a namespace-level initializer list it keeps its
// backing array for the whole run, so it can be passed to LimpaColunas again and again.
const std::initializer_list<const char*> kConta = {"CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                                                   "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"};

// The handler for a change of kind. It works on the row, while DepoisDoLayout works mostly on the
// controls: it stores the chosen code, fills what the new kind can take from the supplier, and
// empties columns that belong to another kind so that they are not saved with this one.
void AtualizaModalidade(TPaginaBanco& p) {
  data::DataSet& linha = p.Linha();
  // This comes before the test for a chosen kind, so a new row gets its defaults even while the
  // kind list has no selection. Rows already stored are in another state and keep their own
  // values.
  if (linha.State() == data::dsInsert) {
    EscreveColuna(linha, "TIPO_PESSOA_FAVORECIDO", Variant("F"));
    EscreveColuna(linha, "TIPO_CONTRIBUINTE", Variant(2));
    EscreveColuna(linha, "FINALIDADE_DOC", Variant("01"));
  }
  // A negative position means that no kind is selected. The stored MODALIDADE_PAGAMENTO then stays
  // as it is and nothing is cleared.
  if (p.PosicaoForma() < 0) return;
  const std::string codigo = p.CodigoForma();
  EscreveColuna(linha, "MODALIDADE_PAGAMENTO", Variant(codigo));
  // A cheque is not paid into an account, so the supplier's agency, account and check digits are
  // emptied. DepoisDoLayout disables the matching edits for this kind.
  if (codigo == "02") LimpaColunas(linha, kConta);
  if (codigo == "47" || codigo == "45") {
    // Kind 45 pays to a key, so a missing key or key type is fetched from the supplier register.
    // Kind 47 pays from a QR code and needs neither.
    if (codigo == "45") {
      // The supplier comes from the payable (Titulo), not from the payment row being edited.
      const Variant fornecedor = p.Form().Titulo().FieldByName("CODIGO_FORNECEDOR").Value();
      // Each column is tested by itself, and a blank one counts as missing. A key that is already
      // filled in therefore stays, while its empty type can still be read from the register. The
      // row and the register use the same two column names, which is why one loop variable serves
      // both.
      for (const char* coluna : {"CHAVE_PIX", "TIPO_CHAVE"})
        if (Trim(linha.FieldByName(coluna).AsString()).empty()) {
          const Variant valor = BuscaValor("korva_mat.Fornecedor", coluna, "Codigo_Fornecedor", "", fornecedor);
          // A supplier without a registered key leaves the column untouched instead of writing an
          // empty text over it.
          if (!valor.IsNullOrEmpty()) EscreveColuna(linha, coluna, Variant(valor.AsString()));
        }
    }
    p.SubPaginas()->SetActivePage(p.Controle<TTabSheet>("TabPix"));
    // A PIX payment is addressed by key or QR code, so the bank, its name and the account columns
    // are emptied for both kinds. Data left from an earlier credit or TED choice would otherwise
    // remain in the row.
    LimpaColunas(linha, {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO"});
    LimpaColunas(linha, kConta);
    // The two PIX kinds exclude each other's data: 45 keeps the key and drops PIX_QRCODE, 47 keeps
    // the QR code and drops the key and its type. The type is spelled out on both branches because
    // a bare braced list cannot be an operand of the conditional operator.
    LimpaColunas(linha, codigo == "45" ? std::initializer_list<const char*>{"PIX_QRCODE"}
                                       : std::initializer_list<const char*>{"TIPO_CHAVE", "CHAVE_PIX"});
  }
  // The payment parameter and its id survive only under kind 16. Changing from 16 to 17, for
  // example, clears both.
  if (codigo != "16") LimpaColunas(linha, {"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"});
}

// The final step of the page's layout, which adds what the layout table cannot express: the PIX
// sub-page, and which edits and radio items the kind leaves usable. It sets both the enabled and
// the disabled state, so that nothing carries over from the kind shown before.
void DepoisDoLayout(TPaginaBanco& p, const std::string& codigo) {
  // Kind 11 is the one laid out on the barcode bills sub-page, so the entry mode of that page's
  // barcode is set here.
  if (codigo == "11") p.Contas()->ModoEntradaCodBarra('B');
  // The layout rows written in Dados name neither 45 nor 47, so the PIX sub-page has to be brought
  // up by hand.
  if (codigo == "45" || codigo == "47") {
    TTabSheet* pix = p.Controle<TTabSheet>("TabPix");
    // Hide the whole set first and then show one: whichever sub-page the previous kind used, PIX
    // ends up as the single visible tab.
    for (int i = 0; i < p.SubPaginas()->PageCount(); ++i) p.SubPaginas()->Pages(i)->TabVisible = false;
    pix->TabVisible = true;
    p.SubPaginas()->SetActivePage(pix);
    // The usable inputs mirror the columns AtualizaModalidade keeps: 45 opens the key type and the
    // key, 47 opens the QR code. Both calls run each time, so changing from 45 to 47 closes one
    // side as it opens the other.
    Habilita(p, {"cxDBRG_tipo_chave_pix", "DBM_chave_pix"}, codigo == "45");
    Habilita(p, {"DBM_pix_qrcode"}, codigo == "47");
    // PIX has its own service group, because the general one, rgTipoServicoBradesco, has no item
    // enabled for 45 or 47. It is put on its first item, and the test avoids setting a
    // column-bound group that already stands there.
    auto* servico = p.Controle<TRadioGroup>("cxDBRG_tipo_do_pagamento");
    if (servico->ItemIndex() != 0) servico->SetItemIndex(0);
  }
  // Kinds 02 and 10 are paid without a supplier account, so the four edits and their labels are
  // disabled together. Any other kind enables them again.
  Habilita(p,
           {"dbAgFornBradesco", "dbDigAgFornBradesco", "dbCcFornBradesco", "dbDigCcFornBradesco", "lbl_dbAgFornBradesco",
            "lbl_dbDigAgFornBradesco", "lbl_dbCcFornBradesco", "lbl_dbDigCcFornBradesco"},
           !CodigoEm(codigo, {"02", "10"}));
  auto* servico = p.Controle<TRadioGroup>("rgTipoServicoBradesco");
  // The position in kServicoPorItem is the position in the radio group, so the table must keep the
  // order of ItensFinalidadePix, which fills that group. Kind 43, for example, is found in the
  // third and ninth lists, so items 2 and 8 are enabled and the other seven are disabled.
  for (size_t item = 0; item < kServicoPorItem.size(); ++item)
    servico->SetItemEnabled(static_cast<int>(item), Em(codigo, kServicoPorItem[item]));
  auto* boleto = p.Controle<TRadioGroup>("rgTipoServicoDupBradesco");
  // Items 0, 1 and 2 are the entries of itensTipoServicoBoleto in Dados: suppliers, sundry
  // payments and tributes. Kind 31 enables the first two and disables the third; kind 19 does the
  // reverse. Reordering that list means changing these indexes as well.
  boleto->SetItemEnabled(0, CodigoEm(codigo, {"30", "31"}));
  boleto->SetItemEnabled(1, CodigoEm(codigo, {"13", "30", "31"}));
  boleto->SetItemEnabled(2, CodigoEm(codigo, {"19", "28"}));
}

// Both helpers are given controls described in Dados, found by name, so the page's controls have
// to exist before this runs. The key type and key memo are dereferenced at once, so their names
// and control types must match the description.
void Liga(TPaginaBanco& p) {
  LigaChavePix(*p.Controle<TDBRadioGroup>("cxDBRG_tipo_chave_pix"), *p.Controle<TDBMemo>("DBM_chave_pix"), false);
  LigaCodigoPagamento(p, "dbtCodigoPagamentoBradesco", "psqCodigoPagamentoBradesco");
}

// Builds the page's description as plain data plus four hooks. The strings are the only link
// between the parts: a tab named in controles, a parent in pai, a target in layout and a lookup in
// a hook must be spelled alike. TabIpvaBradeco, for instance, has to keep that exact spelling
// wherever it appears.
DadosPaginaBanco Dados() {
  DadosPaginaBanco d;
  // The bank number alone does not identify this page: the PagFor page has 237 too, and the
  // cnab240 flag tells the two apart.
  d.codigoBanco = 237;
  d.cnab240 = true;
  d.aba = "TabBradescoCNAB240";
  d.caption = "Bradesco";
  d.nomeBanco = "Bradesco";
  d.comboForma = "DBCBFormaLancamentoBradesco";
  // The stored texts keep the tab characters the bank's list has always had.
  d.formas = {{"Cadastro de favorecidos \t", "99"},
              {"Cartão Salário\t", "04"},
              {"Cheque Pagamento / Administrativo\t", "02"},
              {"Crédito em Conta Corrente\t", "01"},
              {"Crédito em Conta Poupança\t", "05"},
              {"Débito em Conta Corrente\t", "50"},
              {"Depósito Judicial em Conta Corrente\t", "71"},
              {"Depósito Judicial em Poupança\t", "72"},
              {"DOC/TED\t", "03"},
              {"Extrato de Conta Corrente\t", "40"},
              {"Extrato de Conta Investimento\t", "73"},
              {"Extrato para Gestão de Caixa\t", "70"},
              {"Liquidação de Títulos do Próprio Banco", "30"},
              {"OP à Disposição\t", "10"},
              {"Pagamento com Autenticação\t", "20"},
              {"Pagamento de Contas e Tributos com Código de Barras\t", "11"},
              {"Pagamento de Títulos de Outros Bancos", "31"},
              {"Pix QR-CODE", "47"},
              {"Pix Transferência", "45"},
              {"TED - Mesma Titularidade \t", "43"},
              {"TED - Outra Titularidade \t", "41"},
              {"TED para Transferência de Conta Investimento\t", "44"},
              {"Tributo - DARF Normal\t", "16"},
              {"Tributo - DARF Simples\t", "18"},
              {"Tributo - DARJ\t", "21"},
              {"Tributo - DPVAT\t", "27"},
              {"Tributo - GARE-SP DR\t", "23"},
              {"Tributo - GARE-SP ICMS\t", "22"},
              {"Tributo - GARE-SP ITCMD\t", "24"},
              {"Tributo - GPS (Guia da Previdência Social)\t", "17"},
              {"Tributo - IPTU - Prefeituras\t", "19"},
              {"Tributo - IPVA\t", "25"},
              {"Tributo - Licenciamento\t", "26"}};
  d.edtValor = "DBEdit149";
  d.pnlFavorecido = "pnlFavorecidoBradesco";
  d.edtFavorecido = "dbeFavorecidoBradesco";
  d.pnlDadosFavorecido = "pnlDadosFavorecidoBradesco";
  d.rgTipoPessoa = "rgTipoPessoaBradesco";
  d.edtCnpjCpf = "dbeCnpjCpfBradesco";
  d.favorecido = {"pnlFavorecidoBradesco", "pnlFavorecidoBradesco", "pnlDadosFavorecidoBradesco",
                  "pnlDadosFavorecidoBradesco"};
  d.pageControl = "pgFormaLancBradesco";
  d.tabCredito = "TabCreditoCCBradesco";
  d.captionCredito = "Crédito em Conta Corrente";
  d.tabBoleto = "TabDupBancariaBradesco";
  d.captionBoleto = "Liquidação de Títulos em Carteira de Cobrança";
  d.tabTributo = "TabTributoBradesco";
  d.captionTributo = "Tributo ";
  d.edtBancoCredito = "dbeCodBancoFornBradesco";
  d.btnBancoCredito = "psqBancoBradesco";
  d.txtBancoCredito = "dbtBancoCreditoBradesco";
  d.saidaBancoCredito = SaidaBancoCredito::Encontrado;
  d.edtAgencia = "dbAgFornBradesco";
  d.edtDigitoAgencia = "dbDigAgFornBradesco";
  d.edtConta = "dbCcFornBradesco";
  d.edtDigitoConta = "dbDigCcFornBradesco";
  d.rgCamara = nullptr;
  d.pnlTipoServico = nullptr;
  d.rgTipoServico = "rgTipoServicoBradesco";
  // The same list fills the service group on the PIX sub-page. Its order also decides which rule
  // of kServicoPorItem applies to which item.
  d.itensTipoServico = ItensFinalidadePix();
  d.rgTipoLayout = "rgTipoLayoutBradesco";
  d.edtBancoBoleto = "dbtCodBancoFornBradesco";
  d.btnBancoBoleto = "psqBancoBradesco1";
  d.btnCadBanco = "SpeedButton25";
  d.lblBancoBoleto = "lblBancoFornBradesco";
  d.edtTipoCodBar = "dbtTipoCodBarBradesco";
  d.btnTipoCodBar = "psqTipoCodBarbradesco";
  d.lblTipoCodBar = "lblTipoCodBarBradesco";
  d.lblCodBar = "Label230";
  d.edtCodBar = "edtCodBarBradesco";
  d.btnApagaCodBar = "SpeedButton26";
  // These are the same kinds that the layout table sends to the boleto sub-page; a kind added to
  // one list probably belongs in the other.
  d.tiposChecados = {"19", "30", "31"};
  d.bancoBoletoObrigatorio = true;
  d.rgTipoServicoBoleto = "rgTipoServicoDupBradesco";
  // DepoisDoLayout enables these items by position, so a new entry should go at the end or the
  // indexes there must follow.
  d.itensTipoServicoBoleto = {{"Pagamento Fornecedores", "20"}, {"Pagamentos Diversos", "98"}, {"Tributos", "22"}};
  d.ckFgts = nullptr;
  d.gridBoleto = "DBCtrlGridBradesco";
  d.edtCampoBoleto = "DBEdit157";
  d.lampada = "ComLed9";
  d.rotuloLampada = "Label235";
  d.rgTipoContribuinte = "rgTipoContribuinteBradesco";
  d.itensTipoContribuinte = ItensTipoContribuinte(false);
  d.camposTributo = {{"dbeCodReceitaBradesco", "Código Receita (Tributo)", "CODIGO_RECEITA_TRIBUTO", true},
                     {"dbeIdContribuinteBradesco", "Identificação Contribuinte", "ID_CONTRIBUINTE", true},
                     {"dbeNomeContribuinteBradesco", "Nome Contribuinte", "NOME_CONTRIBUINTE", true}};
  // Each panel groups the inputs of one tribute detail under a short key. Two differ from the
  // rest: "codpag" holds the edit that Liga connects to its search button, and "servico" has no
  // edits, just a radio group that writes FINALIDADE_DOC, the column the PIX service group also
  // uses.
  d.paineisTributo = {
      {"referencia", "pnlReferenciaBradesco",
       {{"dbeReferenciaTributoBradesco", "Nº Referência (Tributo)", "NUMERO_REFERENCIA_TRIBUTO", true}}},
      {"exercicio", "pnlDataExercicioBradesco", {{"dbeExercicioBradesco", "Exercício", "EXERCICIO", true}}},
      {"parcela", "pnlParcelaTributoBradesco",
       {{"dbeParcelaBradesco", "Número da Parcela / Notificação", "NUMERO_PARCELA_NOTIFICACAO", true}}},
      {"receita", "pnlReceitaTributoBradesco",
       {{"dbeReceitaBrutaBradesco", "Valor Receita Bruta Acumulada", "VALOR_RECEITA_BRUTA_ACUMULADA"}}},
      {"outras", "pnlValorOutrasEntidadesBradesco",
       {{"dbeOutrasEntidadesBradesco", "Valor Outras Entidades", "VALOR_OUTRAS_ENTIDADES"}}},
      {"ie", "pnlIeTributoBradesco",
       {{"dbeInscricaoEstadualBradesco", "Inscrição Estadual / Cód. Município / N° Declaração", "INSCRICAO_ESTADUAL",
         true}}},
      {"divida", "pnlDividaAtivaTributoBradesco",
       {{"dbeDividaAtivaBradesco", "Código Dívida Ativa / N° Etiqueta", "CODIGO_DIVIDA_ATIVA", true}}},
      {"honorario", "pnlHonorarioBradesco", {{"dbeHonorarioBradesco", "Valor Honorário", "VALOR_HONORARIO"}}},
      {"codpag", "pnlCodigoPagamentoBradesco",
       {{"dbtCodigoPagamentoBradesco", "Código Pagamento", "CODIGO_PARAMETRO_PAG_INSS"}}},
      {"servico", "pnlTipoServicoTributoBradesco", {}, "rgTipoServicoTributoBradesco", "FINALIDADE_DOC",
       {{"Pagamento de Tributos", "22"}, {"Pagamento Benefícios", "90"}, {"Pagamentos Diversos", "98"}}},
  };
  // The barcode bills page, opened by kind 11, has its own value, date and barcode controls,
  // separate from those of the boleto page. Designated initializers must follow the order in which
  // the struct declares its members.
  d.contas = {.aba = "TabContasTributosComCodigoBarras",
              .rgTipoLayout = "rgTipoLayoutBradescoCtaTriComCodigoBarra",
              .edtCodBarra = "edtCodBarraBradescoCtaTriComCodigoBarra",
              .blocos = {"edtLinDig1BradescoCtaTriComCodigoBarra", "edtLinDig2BradescoCtaTriComCodigoBarra",
                         "edtLinDig3BradescoCtaTriComCodigoBarra", "edtLinDig4BradescoCtaTriComCodigoBarra"},
              .edtVencimento = "edtDataVencimentoCtaTriComCodigoBarra",
              .edtPagamento = "edtDataPagamentoCtaTriComCodigoBarra",
              .edtValor = "edtValorCtaTriComCodigoBarra",
              .btnLimpaCodigo = "SpeedButton27",
              .btnLimpaBlocos = "SpeedButton13",
              .lampada = "ComLed10",
              .rotuloLampada = "Label263"};
  using T = TipoControle;
  // The controls the fields above do not cover. A tab or panel stands before the controls that
  // name it as pai. The IPVA page binds several columns that the tribute page binds too, such as
  // CODIGO_RECEITA_TRIBUTO, ID_CONTRIBUINTE and EXERCICIO, so the two pages are views of one value
  // and not separate storage.
  d.controles = {
      {.tipo = T::Botao, .nome = "psqCodigoPagamentoBradesco", .pai = "pnlCodigoPagamentoBradesco"},
      {.tipo = T::Texto, .nome = "dbtDescricaoPagamentoBradesco", .pai = "pnlCodigoPagamentoBradesco",
       .coluna = "DESCRICAO_PARAMETRO_PAG_INSS"},
      {.tipo = T::Painel, .nome = "pnlFGTSBradesco", .pai = "TabTributoBradesco"},
      {.tipo = T::Edit, .nome = "dbeIdFgtsBradesco", .pai = "pnlFGTSBradesco", .caption = "Identificação do FGTS",
       .coluna = "ID_FGTS", .maiusculas = true},
      {.tipo = T::Edit, .nome = "dbeLacreBradesco", .pai = "pnlFGTSBradesco", .caption = "Lacre Conectividade Social",
       .coluna = "NUMERO_LACRE_CONECT_SOCIAL", .maiusculas = true},
      {.tipo = T::Edit, .nome = "dbeDigitoLacreBradesco", .pai = "pnlFGTSBradesco", .caption = "-",
       .coluna = "DIGITO_LACRE_CONECT_SOCIAL", .maiusculas = true},
      {.tipo = T::Aba, .nome = "TabIpvaBradeco", .pai = "pgFormaLancBradesco", .caption = "Ipva"},
      {.tipo = T::Radio, .nome = "rgTipoContribuinteIpvaBradesco", .pai = "TabIpvaBradeco",
       .caption = "Tipo de Identificação do Contribuinte", .coluna = "TIPO_CONTRIBUINTE",
       .itens = ItensTipoContribuinte(false)},
      {.tipo = T::Edit, .nome = "dbeCodReceitaIpvaBradesco", .pai = "TabIpvaBradeco", .caption = "Código Receita (Tributo)",
       .coluna = "CODIGO_RECEITA_TRIBUTO", .maiusculas = true},
      {.tipo = T::Edit, .nome = "dbeIdContribuinteIpvaBradesco", .pai = "TabIpvaBradeco",
       .caption = "Identificação Contribuinte", .coluna = "ID_CONTRIBUINTE", .maiusculas = true},
      {.tipo = T::Edit, .nome = "dbeExercicioIpvaBradesco", .pai = "TabIpvaBradeco",
       .caption = "Exercício/Ano Base (AAAA)", .coluna = "EXERCICIO", .maiusculas = true},
      {.tipo = T::Edit, .nome = "dbeRenavamBradesco", .pai = "TabIpvaBradeco", .caption = "Renavam", .coluna = "RENAVAM"},
      {.tipo = T::Edit, .nome = "dbeUfBradesco", .pai = "TabIpvaBradeco", .caption = "Unidade Federativa",
       .coluna = "UNIDADE_FEDERATIVA", .maiusculas = true},
      {.tipo = T::Edit, .nome = "dbeCodMunicipioBradesco", .pai = "TabIpvaBradeco", .caption = "Código Município",
       .coluna = "CODIGO_MUNICIPIO"},
      {.tipo = T::Edit, .nome = "dbePlacaBradesco", .pai = "TabIpvaBradeco", .caption = "Placa", .coluna = "PLACA",
       .maiusculas = true},
      {.tipo = T::Radio, .nome = "rgParcelaIpvaBradesco", .pai = "TabIpvaBradeco", .caption = "Parcela",
       .coluna = "NUMERO_PARCELA_NOTIFICACAO", .itens = ItensParcelaIpva()},
      {.tipo = T::Edit, .nome = "dbeNomeContribuinteIpvaBradesco", .pai = "TabIpvaBradeco", .caption = "Nome Contribuinte",
       .coluna = "NOME_CONTRIBUINTE", .maiusculas = true},
      {.tipo = T::Aba, .nome = "TabPix", .pai = "pgFormaLancBradesco", .caption = "Pix"},
      {.tipo = T::Radio, .nome = "cxDBRG_tipo_do_pagamento", .pai = "TabPix",
       .caption = "Tipo do Serviço / Tipo do Pagamento", .coluna = "FINALIDADE_DOC", .itens = ItensFinalidadePix()},
      {.tipo = T::Radio, .nome = "cxDBRG_tipo_conta", .pai = "TabPix", .caption = "Tipo Conta", .coluna = "TIPO_CONTA",
       .itens = {{"Conta Corrente", "01"}, {"Conta Pagamento", "02"}, {"Conta Poupança", "03"}}},
      {.tipo = T::Radio, .nome = "cxDBRG_tipo_chave_pix", .pai = "TabPix", .caption = "Tipo Chave",
       .coluna = "TIPO_CHAVE",
       .itens = {{"Telefone", "01"}, {"E-mail", "02"}, {"CPF/CNPJ", "03"}, {"Chave Aleatória", "04"}}},
      {.tipo = T::Memo, .nome = "DBM_chave_pix", .pai = "TabPix", .caption = "Chave Pix", .coluna = "CHAVE_PIX"},
      {.tipo = T::Memo, .nome = "DBM_pix_qrcode", .pai = "TabPix", .caption = "Pix QRCode", .coluna = "PIX_QRCODE"},
  };
  // Which sub-page each group of kinds opens. DPVAT (27) shares the IPVA page with 25. The PIX
  // kinds are absent on purpose, since DepoisDoLayout shows their tab.
  d.layout = {
      {{"01", "02", "03", "04", "05", "10", "41", "43"}, "TabCreditoCCBradesco", +1, +1},
      {{"11"}, "TabContasTributosComCodigoBarras", +1, +1},
      {{"19", "30", "31"}, "TabDupBancariaBradesco", +1, +1},
      {{"25", "27"}, "TabIpvaBradeco", +1, -1},
  };
  // The remaining tribute rows come from a shared helper, which is told the name of this page's
  // tribute tab; they are added after the page's own rows.
  for (const LinhaLayout& linha : LayoutTributosComHonorario("TabTributoBradesco")) d.layout.push_back(linha);
  // The PIX sub-page shows only for the PIX kinds.
  d.antesDoLayout = [](TPaginaBanco& p) { p.Controle<TTabSheet>("TabPix")->TabVisible = false; };
  // Together with the hook before the layout this makes the PIX tab follow the kind: it is hidden
  // first and shown again here for 45 and 47, so a change from 45 to 01 does not leave it on
  // screen.
  d.depoisDoLayout = DepoisDoLayout;
  d.aoMudarForma = AtualizaModalidade;
  d.liga = Liga;
  return d;
}

}  // namespace

const DadosPaginaBanco& PaginaBradescoCnab240() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  // The language guarantees a single initialization even when two threads call at once.
  static const DadosPaginaBanco dados = Dados();
  return dados;
}

}  // namespace korva::finance
