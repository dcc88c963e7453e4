// The Santander page (paying bank 33): a credit kind that pays only into Santander accounts, the
// supplier's own bank put back when the clerk leaves it, a warning when the payable's observation
// for the electronic payment cannot go with the chosen kind, and a boleto's barcode stored in the
// row once checked; credit, boleto, tribute, IPVA and bills by barcode sub-pages.
#include "finance/modality/f_titulo_pagar_detalhe_modalidade.h"
#include "finance/modality/pagina_banco.h"
#include "finance/modality/pagina_consulta.h"
#include "finance/receivables/titulo_receber_detalhe_pesquisa.h"
#include "frame/filters/db_combo_box.h"
#include "frame/korva_lookups.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva::finance {

namespace {

// The kind's text: the list's, else the stored one.
std::string TextoForma(TPaginaBanco& p) {
  // DepoisDoLayout puts this text on the sub-page tabs, so the stored description keeps a caption
  // there while the combo shows nothing.
  const std::string texto = p.ComboForma()->Text();
  return texto.empty() ? p.Linha().FieldByName("DESCRICAO_MODALIDADE").AsString() : texto;
}

// Writes the supplier's known bank and that bank's name back into the row. AtualizaModalidade
// calls it when the chosen kind is not the first in the list, because kind 01 may have forced bank
// 33 into the same column.
void RestauraBancoFornecedor(TPaginaBanco& p) {
  const Variant conhecido = p.Form().BancoFornecedorConhecido();
  // With no known bank the row keeps whatever code and name it already has; nothing is blanked.
  if (conhecido.IsNull()) return;
  // The code is turned into a whole number without decimals or leading zeros, so a known 33
  // becomes the text "33". The same text is then both the stored code and the key of the name
  // lookup.
  const Variant banco(FormatFloat("0", NumeroOuZero(conhecido)));
  EscreveColuna(p.Linha(), "CODIGO_BANCO_FORNECEDOR", banco);
  const Variant nome = BuscaValor("korva_fin.BANCO", "NOME", "CODIGO_BANCO", "", banco);
  // A code that the lookup does not find gets an empty name, so the name of the bank that was
  // there before does not stay beside the restored code.
  EscreveColuna(p.Linha(), "BANCO_CREDITO", Variant(nome.IsNullOrEmpty() ? std::string() : nome.AsString()));
}

// The aoMudarForma hook: brings the row in line with the kind just chosen. The steps run in order:
// INSS parameters cleared, supplier's bank restored, defaults written, then the columns the kind
// itself fixes. The last step sees the bank as already restored, and the flag gathered on the way
// decides the closing warning.
void AtualizaModalidade(TPaginaBanco& p) {
  data::DataSet& linha = p.Linha();
  // Cleared for whichever kind is chosen, so a payment parameter picked under the previous kind
  // does not stay in the row.
  LimpaColunas(linha, {"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"});
  bool observacao = false;
  const int posicao = p.PosicaoForma();
  // Position 0 is the first entry of d.formas, "01", the kind that forces bank 33. Any other
  // position, a negative one included, restores the known bank. Reordering d.formas so that "01"
  // is no longer first would break this test without any error.
  if (EmEdicao(linha) && NumeroOuZero(linha.FieldByName("CODIGO_BANCO_MODALIDADE").Value()) == 33 && posicao != 0)
    RestauraBancoFornecedor(p);
  // A new row starts from service type "20" again at each change of kind; a row opened for editing
  // keeps the service type it was saved with.
  if (linha.State() == data::dsInsert) EscreveColuna(linha, "FINALIDADE_DOC", Variant("20"));
  const std::string codigo = p.CodigoForma();
  // A negative position means no list entry to take a code from, so the stored kind is left alone
  // and not overwritten.
  if (posicao >= 0) EscreveColuna(linha, "MODALIDADE_PAGAMENTO", Variant(codigo));
  // Credit into an account at the paying bank itself: the chamber code is fixed at "000" and the
  // supplier's bank has to be 33.
  if (codigo == "01") {
    EscreveColuna(linha, "CODIGO_COMPENSACAO", Variant("000"));
    observacao = true;
    // The message informs and does not ask: after OK the bank is replaced whatever the clerk had
    // typed. With bank 341 in the row, for example, the message shows and the column becomes "33";
    // with 33 already there, neither happens.
    if (NumeroOuZero(linha.FieldByName("CODIGO_BANCO_FORNECEDOR").Value()) != 33) {
      MessageBox("Atenção !\n\nÉ necessário que o fornecedor, possua uma conta no Banco Santander para efetuar o "
                 "pagamento!!",
                 ".:: Somente Transferência Bancária ::.", MB_OK | MB_ICONINFORMATION);
      EscreveColuna(linha, "CODIGO_BANCO_FORNECEDOR", Variant("33"));
    }
  } else if (codigo == "03") {
    // "700" is the DOC entry of rgCamaraCompensacaoSantander. It is a starting value:
    // DepoisDoLayout shows that radio for kind 03, so the clerk can still pick one of the TED
    // entries.
    EscreveColuna(linha, "CODIGO_COMPENSACAO", Variant("700"));
    observacao = true;
  } else if (codigo == "05" || codigo == "20") {
    observacao = true;
  } else if (codigo == "10") {
    // A payment order is not paid into an account, so branch, account and both check digits are
    // emptied while the bank code stays.
    observacao = true;
    LimpaColunas(linha, {"CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR",
                         "DIGITO_CONTA_FORNECEDOR"});
  }
  // Reached with the flag unset by kinds such as "11", "30" or "35". An observation of blanks
  // alone counts as none. The warning changes nothing: the kind stays chosen and the observation
  // stays in the payable.
  if (!observacao && !Trim(p.Form().Titulo().FieldByName("OBSERVACAO_PAGFOR").AsString()).empty())
    MessageDlg("Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade selecionada não permite o "
               "envio.\nPor Favor verificar.",
               mtWarning, {mbOK});
}

// The credit kinds' panels: the FGTS panel (none: left as it is), the account type and chamber,
// the service type and the observation.
struct LayoutCredito {
  // Code of the kind, compared whole with the chosen one in DepoisDoLayout.
  const char* codigo;
  int fgts;  // -1 hidden, 0 unchanged
  // One flag drives two panels, account type and clearing chamber, which are shown or hidden
  // together; "03" is the one entry that shows them.
  bool contaCamara;
  // True for the same codes for which AtualizaModalidade raises its observacao flag: 01, 03, 05,
  // 10 and 20. Change both together, or the field will be offered for a kind that also triggers
  // the warning, or hidden for one that accepts it.
  bool observacao;
};
// The codes here are those of the TabCreditoCCSantander row in d.layout. A credit kind added there
// without an entry here would open the tab with its panels as the previous kind left them.
const LayoutCredito kCreditos[] = {
    {"01", -1, false, true}, {"03", -1, true, true}, {"05", -1, false, true},
    {"10", -1, false, true}, {"20", 0, false, true},  {"35", 0, false, false},
};

// The depoisDoLayout hook: adjusts what the table-driven layout cannot express, namely captions
// taken from the chosen kind, the credit panels, the service type of bills and the locks on single
// fields. The code tests are independent ifs, not a chain, so the bank lock at the end is reached
// for every kind.
void DepoisDoLayout(TPaginaBanco& p, const std::string& codigo) {
  data::DataSet& linha = p.Linha();
  const std::string texto = TextoForma(p);
  for (const LayoutCredito& credito : kCreditos) {
    // The codes in kCreditos are distinct, so one entry at most gets past this test and no break
    // is needed.
    if (codigo != credito.codigo) continue;
    MostraSubPagina(p, "TabCreditoCCSantander");
    // The credit kinds share one tab, so its caption has to be rewritten each time to tell the
    // clerk which of them is open.
    p.Controle<TTabSheet>("TabCreditoCCSantander")->Caption = texto;
    // Kind 01 hides the FGTS panel; 20 and 35 carry 0 and leave its visibility exactly as it was.
    if (credito.fgts < 0) p.Controle<TControl>("pnlFGTSSantander")->Visible = false;
    for (const char* painel : {"pnlTipoContaSantander", "pnlCamaraCompensacaoSantander"})
      p.Controle<TControl>(painel)->Visible = credito.contaCamara;
    p.Controle<TControl>("pnlTipoServicoSantander")->Visible = true;
    // antesDoLayout has hidden this panel beforehand, so kinds outside kCreditos need no line of
    // their own to keep it hidden.
    p.Controle<TControl>("pnlObservacao")->Visible = credito.observacao;
  }
  if (codigo == "11") {
    p.Controle<TTabSheet>("TabContasTributosComCodigoBarrasSantander")->Caption = texto;
    p.Contas()->ModoEntradaCodBarra('B');
    // "98" is the "Pagamentos Diversos" entry of kServicoSantander. It takes the place of the "20"
    // that AtualizaModalidade gives a new row. A row that is merely being viewed is not written,
    // nor is one that already holds "98".
    if (EmEdicao(linha) && linha.FieldByName("FINALIDADE_DOC").AsString() != "98")
      EscreveColuna(linha, "FINALIDADE_DOC", Variant("98"));
    p.Form().Boleto().CarregaCamposBoleto();
  }
  const std::string tributo = "Tributos e Impostos SEM código de barras - " + texto;
  if (CodigoEm(codigo, {"16", "17", "18", "22", "23", "24"})) {
    p.Controle<TTabSheet>("TabTributoSantander")->Caption = tributo;
    // The reference number is open for kind 16 and locked for 17. For 18, 22, 23 and 24 this line
    // leaves both the label and the field as they are.
    if (CodigoEm(codigo, {"16", "17"})) Habilita(p, {"lbl_dbeReferenciaTributoSantander", "dbeReferenciaTributoSantander"}, codigo == "16");
  }
  if (CodigoEm(codigo, {"25", "26", "27"})) p.Controle<TTabSheet>("TabIpvaSantander")->Caption = tributo;
  if (CodigoEm(codigo, {"30", "31"})) p.Controle<TTabSheet>("TabDupBancariaSantander")->Caption = texto;
  // Despite its name, this is true when the payable has no beneficiary code: a blank or zero
  // CODIGO_FAVORECIDO.
  const bool favorecido = NumeroOuZero(p.Form().Titulo().FieldByName("CODIGO_FAVORECIDO").Value()) == 0;
  // The bank field and its search button open when the kind is not 01 and the payable has no
  // beneficiary code. Under 01 the bank has to stay the 33 that AtualizaModalidade wrote.
  Habilita(p, {"dbeCodBancoFornSantander", "psqBancoSantander1"}, codigo != "01" && favorecido);
}

// LinhaDigitavelParaCodBarra: a boleto's 47-digit typed line as its 44-digit barcode (bank,
// currency, general digit, factor and value, then the free field without the field digits).
std::string LinhaDigitavelParaCodBarra(const std::string& linha) {
  // substr throws when the start lies beyond the end of the text, so that case is answered with an
  // empty piece. A line cut short therefore gives a shorter barcode instead of an exception.
  const auto parte = [&linha](size_t inicio, size_t tamanho) {
    return inicio >= linha.size() ? std::string() : linha.substr(inicio, tamanho);
  };
  // Offsets count from 0 over bare digits, so dots or spaces in the line would shift every piece
  // after them. The pieces add up to 3+1+1+14+5+10+10 = 44. Positions 9, 20 and 31 are the field
  // check digits and are skipped. The 14 digits from position 33 hold factor and value:
  // "10010000015000" is factor 1001 and 150.00.
  return parte(0, 3) + parte(3, 1) + parte(32, 1) + parte(33, 14) + parte(4, 5) + parte(10, 10) + parte(21, 10);
}

// The depoisDaChecagem hook: copies the barcode from the screen field, which it reads by itself,
// into the row.
void GuardaCodigoBarra(TPaginaBanco& p) {
  const std::string texto = p.EdtCodBar()->Text();
  // An empty field leaves a barcode stored earlier untouched. The kind is read from the row, not
  // from the combo, so MODALIDADE_PAGAMENTO must have been written before. The three codes repeat
  // d.tiposChecados: a kind added there needs adding here too for its barcode to be stored.
  if (texto.empty() || !CodigoEm(p.Linha().FieldByName("MODALIDADE_PAGAMENTO").AsString(), {"11", "30", "31"})) return;
  // Entry 1 of the layout radio means that the typed line was entered, which has to be rearranged;
  // with any other entry the text is taken as the barcode and stored unchanged.
  const bool linhaDigitavel = p.RgTipoLayout()->ItemIndex() == 1;
  EscreveColuna(p.Linha(), "CODIGO_BARRA_BOLETO", Variant(linhaDigitavel ? LinhaDigitavelParaCodBarra(texto) : texto));
}

// Label and code pairs offered for both credits and boletos. Codes "20" and "98" are also written
// directly by AtualizaModalidade and DepoisDoLayout, so removing either here would leave a stored
// value with no matching radio entry. Dados reads this list, so PaginaSantander must not be called
// from another file's static initialiser, which could run before the list exists.
const std::vector<ItemRadio> kServicoSantander = {
    {"Bloqueto Eletrônico", "03"},
    {"Pagamento Dividendos", "10"},
    {"Consulta de Tributos a Pagar", "14"},
    {"Pagamento Fornecedor", "20"},
    {"Pagamento de Contas, Tributos e Impostos", "22"},
    {"Alegação do Sacado", "29"},
    {"Pagamento Sinistros Segurados", "50"},
    {"Pagamento Despesas Viajante em Trânsito", "60"},
    {"Pagamento Autorizado", "70"},
    {"Pagamento Credenciados", "75"},
    {"Pagamento Representantes/Vendedores", "80"},
    {"Pagamento Benefícios", "90"},
    {"Pagamentos Diversos", "98"}};

// Builds the description of the page: control names, lists, layout rows and hooks. Controls are
// referred to by name throughout, so renaming one means changing each place that spells it, the
// hooks above included.
DadosPaginaBanco Dados() {
  // Static because the layout rows below receive c_str() pointers to these two texts; ordinary
  // locals would be destroyed on return, and the pointers with them.
  static const std::string ddmmaaaa = RotuloExercicioEntreAspas("DDMMAAAA");
  static const std::string mmaaaa = RotuloExercicioEntreAspas("MMAAAA");
  DadosPaginaBanco d;
  d.codigoBanco = 33;
  d.aba = "TabSantander";
  d.caption = "Santander";
  d.nomeBanco = "Santander";
  d.comboForma = "dbFormaLancamentoSantander";
  // The order matters as well as the content: AtualizaModalidade recognises the account credit by
  // position 0. Each code must also appear in a row of d.layout to have a sub-page.
  d.formas = {{"Crédito em Conta Corrente", "01"},
              {"Transferências para outros bancos (DOC, TED CIP e TED STR)", "03"},
              {"Crédito em Conta Poupança", "05"},
              {"Ordem de Pagamento/Recibo", "10"},
              {"Pagamento de Contas e Tributos com Código de Barras", "11"},
              {"Tributo - DARF Normal", "16"},
              {"Tributo - GPS (Guia da Previdência Social)", "17"},
              {"Tributo - DARF Simples", "18"},
              {"Caixa \"Autenticação\"", "20"},
              {"Tributo - GARE SP ICMS", "22"},
              {"Tributo - GARE SP DR", "23"},
              {"Tributo - GARE SP ITCMD", "24"},
              {"Tributo - IPVA SP, RS e MG", "25"},
              {"Tributo - LICENCIAMENTO SP, RS e MG", "26"},
              {"Tributo - DPVAT SP, RS e MG", "27"},
              {"Liquidação de Títulos do Próprio Banco", "30"},
              {"Liquidação de Títulos outros Bancos", "31"},
              {"Ordem de Crédito por Teleprocessamento - OCT", "35"}};
  d.edtValor = "DBEdit147";
  d.pnlFavorecido = "pnlFavorecidoSantander";
  d.edtFavorecido = "dbeFavorecidoSantander";
  d.pnlDadosFavorecido = "pnlDadosFavorecidoSantander";
  d.rgTipoPessoa = "rgTipoPessoaSantander";
  d.edtCnpjCpf = "dbeCnpjCpfSantander";
  d.favorecido = {"pnlFavorecidoSantander", "pnlFavorecidoSantander", "pnlFavorecidoSantander",
                  "pnlDadosFavorecidoSantander"};
  d.pageControl = "pgFormaLancSantander";
  d.tabCredito = "TabCreditoCCSantander";
  d.captionCredito = "Crédito em Conta Corrente";
  d.tabBoleto = "TabDupBancariaSantander";
  d.captionBoleto = "Liquidação de Títulos em Carteira de Cobrança";
  d.tabTributo = "TabTributoSantander";
  d.captionTributo = "Tributo ";
  d.edtBancoCredito = "dbeCodBancoFornSantander";
  d.btnBancoCredito = "psqBancoSantander1";
  d.txtBancoCredito = "dbtBancoCreditoSantander";
  d.edtAgencia = "dbAgFornSantander";
  d.edtDigitoAgencia = "dbDigAgFornSantander";
  d.edtConta = "dbCcFornSantander";
  d.edtDigitoConta = "dbDigCcFornSantander";
  // The chamber radio is declared in d.controles instead, inside a panel of its own that
  // DepoisDoLayout shows for kind 03.
  d.rgCamara = nullptr;
  d.pnlTipoServico = "pnlTipoServicoSantander";
  d.rgTipoServico = "rgTipoServicoSantander";
  d.itensTipoServico = kServicoSantander;
  d.rgTipoLayout = "rgTipoLayoutSantander";
  d.edtBancoBoleto = "dbtCodBancoFornSantander";
  d.btnBancoBoleto = "psqBancoSantander";
  d.btnCadBanco = "SpeedButton14";
  d.lblBancoBoleto = "lblBancoFornSantander";
  d.edtTipoCodBar = "dbtTipoCodBarSantander";
  d.btnTipoCodBar = "psqTipoCodBarSantander";
  d.lblTipoCodBar = "lblTipoCodBarSantander";
  d.lblCodBar = "lblCodBarSantander";
  d.edtCodBar = "edtCodBarSantander";
  d.btnApagaCodBar = "SpeedButton23";
  // Bills ("11") are checked here along with both boleto kinds.
  d.tiposChecados = {"11", "30", "31"};
  d.depoisDaChecagem = GuardaCodigoBarra;
  d.rgTipoServicoBoleto = "rgTipoServicoDupSantander";
  d.itensTipoServicoBoleto = kServicoSantander;
  d.ckFgts = nullptr;
  d.gridBoleto = "DBCtrlGridSantander";
  d.edtCampoBoleto = "dbeCampoBoletoSantander";
  d.lampada = "ComLed8";
  d.rotuloLampada = "lblCodBarraSantander";
  d.rgTipoContribuinte = "rgTipoContribuinteSantander";
  d.itensTipoContribuinte = ItensTipoContribuinte(true);
  d.camposTributo = {{"dbeCodReceitaSantander", "Código Receita (Tributo)", "CODIGO_RECEITA_TRIBUTO", true},
                     {"dbeIdContribuinteSantander", "Identificação Contribuinte", "ID_CONTRIBUINTE", true},
                     {"dbeNomeContribuinteSantander", "Nome Contribuinte", "NOME_CONTRIBUINTE", true},
                     {"dbeReferenciaTributoSantander", "Nº Referência (Tributo)", "NUMERO_REFERENCIA_TRIBUTO", true}};
  // The first text of each entry is the key by which the tribute rows of d.layout pick their
  // panels, so the two spellings must agree. The "servico" entry has no edit fields: it carries a
  // radio bound to FINALIDADE_DOC instead.
  d.paineisTributo = {
      {"fgts", "pnlFGTSSantander",
       {{"dbeIdFgtsSantander", "Identificação do FGTS", "ID_FGTS", true},
        {"dbeLacreSantander", "Lacre Conectividade Social", "NUMERO_LACRE_CONECT_SOCIAL", true},
        {"dbeDigitoLacreSantander", "-", "DIGITO_LACRE_CONECT_SOCIAL", true}}},
      {"exercicio", "pnlDataExercicioSantander", {{"dbeExercicioSantander", "Exercício", "EXERCICIO", true}}},
      {"parcela", "pnlParcelaTributoSantander",
       {{"dbeParcelaSantander", "Número da Parcela / Notificação", "NUMERO_PARCELA_NOTIFICACAO", true}}},
      {"receita", "pnlReceitaTributoSantander",
       {{"dbeReceitaBrutaSantander", "Valor Receita Bruta Acumulada", "VALOR_RECEITA_BRUTA_ACUMULADA"}}},
      {"outras", "pnlValorOutrasEntidadesSantander",
       {{"dbeOutrasEntidadesSantander", "Valor Outras Entidades", "VALOR_OUTRAS_ENTIDADES"}}},
      {"ie", "pnlIeTributoSantander",
       {{"dbeInscricaoEstadualSantander", "Inscrição Estadual / Cód. Município / N° Declaração", "INSCRICAO_ESTADUAL",
         true}}},
      {"divida", "pnlDividaAtivaTributoSantander",
       {{"dbeDividaAtivaSantander", "Código Dívida Ativa / N° Etiqueta", "CODIGO_DIVIDA_ATIVA", true}}},
      {"servico", "pnlTipoServicoTributoSantander", {}, "rgTipoServicoTributoSantander", "FINALIDADE_DOC",
       ItensTipoServicoTributo()},
  };
  // Designated initialisers must follow the order in which the struct declares its members, so a
  // new one has to be inserted at its proper place.
  d.contas = {.aba = "TabContasTributosComCodigoBarrasSantander",
              .rgTipoLayout = "rgTipoLayoutSantanderCtaTriComCodigoBarra",
              .edtCodBarra = "edtCodBarraSantanderCtaTriComCodigoBarra",
              .blocos = {"edtLinDig1SantanderCtaTriComCodigoBarra", "edtLinDig2SantanderCtaTriComCodigoBarra",
                         "edtLinDig3SantanderCtaTriComCodigoBarra", "edtLinDig4SantanderCtaTriComCodigoBarra"},
              .edtVencimento = "edtDataVencimentoSantanderCtaTriComCodigoBarra",
              .edtPagamento = "edtDataPagamentoSantanderCtaTriComCodigoBarra",
              .edtValor = "edtValorSantanderCtaTriComCodigoBarra",
              .btnLimpaCodigo = "SpeedButton24",
              .btnLimpaBlocos = "SpeedButton28",
              .lampada = "ComLed11",
              .rotuloLampada = "Label269",
              .gravaValorDocumento = true};
  using T = TipoControle;
  // Controls that no named field above covers. A child gives its container in .pai. The IPVA tab
  // is created here, and several of its fields share row columns with the tribute tab, such as
  // CODIGO_RECEITA_TRIBUTO and EXERCICIO, so a value typed under one kind is also what the other
  // tab shows. The observation is the one entry with a .lista; AtualizaModalidade reads that
  // column from the payable, not from the row.
  d.controles = {
      {.tipo = T::Painel, .nome = "pnlObservacao"},
      {.tipo = T::Edit, .nome = "edtObservacaoPagFor", .pai = "pnlObservacao", .caption = "Observação",
       .coluna = "OBSERVACAO_PAGFOR", .lista = "DS_TituloAtual"},
      {.tipo = T::Painel, .nome = "pnlTipoContaSantander", .pai = "TabCreditoCCSantander"},
      {.tipo = T::Radio, .nome = "rgTipoContaSantander", .pai = "pnlTipoContaSantander", .caption = "Tipo da Conta",
       .coluna = "TIPO_CONTA", .itens = {{"1 - Conta Corrente", "CC"}, {"2 - Poupança", "PP"}}},
      {.tipo = T::Painel, .nome = "pnlCamaraCompensacaoSantander", .pai = "TabCreditoCCSantander"},
      {.tipo = T::Radio, .nome = "rgCamaraCompensacaoSantander", .pai = "pnlCamaraCompensacaoSantander",
       .caption = "Câmara de Compensação", .coluna = "CODIGO_COMPENSACAO",
       .itens = {{"TED CIP", "018"}, {"TED STR", "810"}, {"DOC", "700"}, {"TED CIP ou STR", "888"}}},
      {.tipo = T::Aba, .nome = "TabIpvaSantander", .pai = "pgFormaLancSantander", .caption = "Ipva"},
      {.tipo = T::Radio, .nome = "rgTipoContribuinteIpvaSantander", .pai = "TabIpvaSantander",
       .caption = "Tipo de Identificação do Contribuinte", .coluna = "TIPO_CONTRIBUINTE",
       .itens = ItensTipoContribuinte(false)},
      {.tipo = T::Edit, .nome = "dbeCodReceitaIpvaSantander", .pai = "TabIpvaSantander",
       .caption = "Código Receita (Tributo)", .coluna = "CODIGO_RECEITA_TRIBUTO", .maiusculas = true},
      {.tipo = T::Edit, .nome = "dbeIdContribuinteIpvaSantander", .pai = "TabIpvaSantander",
       .caption = "Identificação Contribuinte", .coluna = "ID_CONTRIBUINTE", .maiusculas = true},
      {.tipo = T::Edit, .nome = "dbeExercicioIpvaSantander", .pai = "TabIpvaSantander",
       .caption = "Exercício/Ano Base (AAAA)", .coluna = "EXERCICIO", .maiusculas = true},
      {.tipo = T::Edit, .nome = "dbeRenavamSantander", .pai = "TabIpvaSantander", .caption = "Renavam",
       .coluna = "RENAVAM"},
      {.tipo = T::Edit, .nome = "dbeNovoRenavamSantander", .pai = "TabIpvaSantander", .caption = "Novo Renavam",
       .coluna = "NOVO_RENAVAM"},
      {.tipo = T::Edit, .nome = "dbeUfSantander", .pai = "TabIpvaSantander", .caption = "Unidade Federativa",
       .coluna = "UNIDADE_FEDERATIVA", .maiusculas = true},
      {.tipo = T::Edit, .nome = "dbeCodMunicipioSantander", .pai = "TabIpvaSantander", .caption = "Código Município",
       .coluna = "CODIGO_MUNICIPIO"},
      {.tipo = T::Edit, .nome = "dbePlacaSantander", .pai = "TabIpvaSantander", .caption = "Placa", .coluna = "PLACA",
       .maiusculas = true},
      {.tipo = T::Edit, .nome = "dbeNomeContribuinteIpvaSantander", .pai = "TabIpvaSantander",
       .caption = "Nome Contribuinte", .coluna = "NOME_CONTRIBUINTE", .maiusculas = true},
  };
  // Each code of d.formas occurs in exactly one row. For the tributes the row also names the
  // panels to show and the date pattern for the year label: day, month and year for 16 and 18,
  // month and year for 17, 22, 23 and 24.
  d.layout = {
      {{"01", "03", "05", "10", "20", "35"}, "TabCreditoCCSantander", +1, +1},
      {{"11"}, "TabContasTributosComCodigoBarrasSantander", +1, +1},
      {{"16"}, "TabTributoSantander", -1, -1, true, {"exercicio", "outras", "servico"}, ddmmaaaa.c_str()},
      {{"17"}, "TabTributoSantander", -1, -1, true, {"exercicio", "outras", "servico"}, mmaaaa.c_str()},
      {{"18"}, "TabTributoSantander", -1, -1, true, {"exercicio", "receita", "outras", "servico"}, ddmmaaaa.c_str()},
      {{"22", "23", "24"},
       "TabTributoSantander",
       -1,
       -1,
       true,
       {"exercicio", "parcela", "ie", "divida", "servico"},
       mmaaaa.c_str()},
      {{"25", "26", "27"}, "TabIpvaSantander", -1, -1},
      {{"30", "31"}, "TabDupBancariaSantander", +1, +1},
  };
  // The observation shows only with the kinds that send it.
  d.antesDoLayout = [](TPaginaBanco& p) { p.Controle<TControl>("pnlObservacao")->Visible = false; };
  // Runs with the panel hidden by the hook above, which is why it can turn the observation on
  // again for chosen kinds without turning it off for others.
  d.depoisDoLayout = DepoisDoLayout;
  d.aoMudarForma = AtualizaModalidade;
  return d;
}

}  // namespace

// The description is built on the first call and then shared; the reference stays valid for the
// rest of the program.
const DadosPaginaBanco& PaginaSantander() {
  static const DadosPaginaBanco dados = Dados();
  return dados;
}

}  // namespace korva::finance
