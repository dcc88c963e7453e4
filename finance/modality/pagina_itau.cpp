// The Itaú page (paying bank 341): credit, boleto, tribute, IPVA and PIX sub-pages; the PIX kinds
// take the supplier's registered key, and the payer and drawer of a boleto are kept beside the
// favoured party.
#include "finance/modality/chave_pix.h"
#include "finance/modality/f_titulo_pagar_detalhe_modalidade.h"
#include "finance/modality/pagina_banco.h"
#include "finance/modality/pagina_consulta.h"
#include "finance/receivables/titulo_receber_detalhe_pesquisa.h"
#include "frame/korva_lookups.h"
#include "platform/base/text.h"

namespace korva::finance {

namespace {

// Four edits and their labels, switched together by DepoisDoLayout. The edits are the ones Dados
// names as agency, account and digits, so a rename has to be made in both places.
const std::initializer_list<const char*> kContaItau = {
    "dbAgFornItau",     "dbDigAgFornItau",     "dbCcFornItau",     "dbDigCcFornItau",
    "lbl_dbAgFornItau", "lbl_dbDigAgFornItau", "lbl_dbCcFornItau", "lbl_dbDigCcFornItau"};

// The credit service types each kind may choose, by item.
const std::vector<std::vector<std::string>> kServicoPorItem = {
    {"01", "02", "03", "05", "10", "41"},
    {"01", "02", "03", "10", "41"},
    {"01", "02", "03", "05", "06", "07", "10", "13", "30", "31", "41", "43"},
    {"16", "17", "18", "19", "21", "22", "25", "27", "28", "29"},
    {"01", "02", "03", "10", "41", "60"},
    {"01", "02", "03", "05", "10", "41"},
    {"01", "02", "03", "10", "41"},
    {"01", "02", "03", "10", "41"},
    // Representantes Autorizados: the kinds that pay suppliers.
    {"01", "02", "03", "05", "06", "07", "10", "13", "30", "31", "41", "43"},
};

// Exact text match: "1" does not match "01", and a code absent from the list gives false. "45"
// stands in no row of kServicoPorItem, so for it the loop in DepoisDoLayout disables each item it
// visits.
bool Em(const std::string& codigo, const std::vector<std::string>& codigos) {
  for (const std::string& c : codigos)
    if (c == codigo) return true;
  return false;
}

// The supplier's registered key where the row has none.
void ChaveDoFornecedor(TPaginaBanco& p) {
  // Key and key type are tested one at a time, and a column that already holds text is left alone,
  // so what the user typed wins over the supplier's record.
  data::DataSet& linha = p.Linha();
  const Variant fornecedor = p.Form().Titulo().FieldByName("CODIGO_FORNECEDOR").Value();
  for (const char* coluna : {"CHAVE_PIX", "TIPO_CHAVE"})
    if (Trim(linha.FieldByName(coluna).AsString()).empty()) {
      // The column has the same name in the supplier table as in the row, which is why one loop
      // variable serves for the test, the lookup and the write.
      const Variant valor = BuscaValor("KORVA_MAT.Fornecedor", coluna, "Codigo_Fornecedor", "", fornecedor);
      // A supplier with nothing registered writes nothing, and the column stays blank for the user
      // to fill.
      if (!valor.IsNullOrEmpty()) EscreveColuna(linha, coluna, Variant(valor.AsString()));
    }
}

// Runs as the page's aoMudarForma hook. It stores the chosen kind in the row, then blanks the
// columns that kind does not use, so values typed under an earlier kind are not left behind in
// them.
void AtualizaModalidade(TPaginaBanco& p) {
  data::DataSet& linha = p.Linha();
  // These defaults go in before the test for a chosen kind, so a new row has them even while the
  // combo is still empty. A saved row keeps its own values.
  if (linha.State() == data::dsInsert) {
    EscreveColuna(linha, "TIPO_PESSOA_FAVORECIDO", Variant("F"));
    EscreveColuna(linha, "TIPO_CONTRIBUINTE", Variant(2));
    EscreveColuna(linha, "FINALIDADE_DOC", Variant("20"));
  }
  // A negative position means no kind is chosen. Leaving here keeps the stored kind and the tabs
  // as they are.
  if (p.PosicaoForma() < 0) return;
  const std::string codigo = p.CodigoForma();
  EscreveColuna(linha, "MODALIDADE_PAGAMENTO", Variant(codigo));
  // One list for two cases: the kinds that take no account, and PIX, which replaces the account
  // with a key or a QR code.
  const std::initializer_list<const char*> conta = {"CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                                                    "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"};
  // Cheque ("02") and payment order ("10") are paid without an account. DepoisDoLayout disables
  // the account controls for the same two codes, so the pair must change in both places.
  if (codigo == "02" || codigo == "10") LimpaColunas(linha, conta);
  const bool pix = codigo == "45" || codigo == "47";
  if (pix) {
    // Only the transfer kind pays by key. The key filled in here survives the clearing below,
    // because for "45" that clearing touches PIX_QRCODE alone.
    if (codigo == "45") ChaveDoFornecedor(p);
    p.SubPaginas()->SetActivePage(p.Controle<TTabSheet>("tbPIX"));
    LimpaColunas(linha, {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO"});
    LimpaColunas(linha, conta);
    // Each PIX kind drops the other's data: "45" blanks the QR code, "47" blanks key type and key.
    // The list type is spelled out because a bare braced list cannot be an operand of the
    // conditional operator.
    LimpaColunas(linha, codigo == "45" ? std::initializer_list<const char*>{"PIX_QRCODE"}
                                       : std::initializer_list<const char*>{"TIPO_CHAVE", "CHAVE_PIX"});
    // Item 2 of kServicoItau is Fornecedores, value "20", the same purpose a new row starts with.
    // Reordering that list would change what this index selects.
    p.Controle<TRadioGroup>("cxDBRG_itau_pix")->SetItemIndex(2);
  }
  if (codigo != "16") LimpaColunas(linha, {"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"});
  // Set in both directions, so leaving PIX brings the credit tab back. The PIX branch of
  // DepoisDoLayout hides the boleto, tribute and IPVA tabs but does not touch this one.
  p.Controle<TTabSheet>("TabCreditoCCItau")->TabVisible = !pix;
}

void DepoisDoLayout(TPaginaBanco& p, const std::string& codigo) {
  // The same ten codes as the credit row of d.layout. A new credit kind has to be added to both
  // lists, or the PIX tab could stay visible beside it.
  if (CodigoEm(codigo, {"01", "02", "03", "05", "06", "07", "10", "41", "43", "60"}))
    p.Controle<TTabSheet>("tbPIX")->TabVisible = false;
  // The outer test limits this to the boleto kinds; other codes leave the panel as it was. Within
  // them "30" and "31", the collection titles, show payer and drawer, while "13", for example,
  // hides them.
  if (CodigoEm(codigo, {"13", "19", "28", "30", "31"}))
    p.Controle<TControl>("pnlPagadorItau")->Visible = CodigoEm(codigo, {"30", "31"});
  if (codigo == "45" || codigo == "47") {
    p.Controle<TTabSheet>("tbPIX")->TabVisible = true;
    for (const char* aba : {"TabDupBancariaItau", "TabTributoItau", "TabIpvaItau"})
      p.Controle<TTabSheet>(aba)->TabVisible = false;
    // Key fields and QR field are enabled in turn, never together, matching the columns
    // AtualizaModalidade clears for the opposite kind.
    Habilita(p, {"cxTipoChave", "memoChave"}, codigo == "45");
    Habilita(p, {"memoQRCode"}, codigo == "47");
    auto* servico = p.Controle<TRadioGroup>("cxDBRG_itau_pix");
    // The index is set only when it differs, so a group already on Fornecedores is not set a
    // second time.
    if (servico->ItemIndex() != 2) servico->SetItemIndex(2);
  }
  // Written as a negation, so a code outside the pair, PIX included, enables the account controls;
  // for PIX they sit on the credit tab, which AtualizaModalidade hides.
  Habilita(p, kContaItau, !CodigoEm(codigo, {"02", "10"}));
  auto* servico = p.Controle<TRadioGroup>("rgTipoServicoItau");
  // Rows of kServicoPorItem match items of kServicoItau by position. For "60" just item 4,
  // Salários, is enabled among the first nine. The table has nine rows and the radio eleven items,
  // so Benefícios and Diversos are not touched here.
  for (size_t item = 0; item < kServicoPorItem.size(); ++item)
    servico->SetItemEnabled(static_cast<int>(item), Em(codigo, kServicoPorItem[item]));
  auto* boleto = p.Controle<TRadioGroup>("rgTipoServicoDupItau");
  // Items follow d.itensTipoServicoBoleto: 0 suppliers, 1 sundry, 2 taxes. "13", "30" and "31" may
  // choose the first two, while "19" (IPTU) and "28" (GR-PR) may choose taxes alone.
  boleto->SetItemEnabled(0, CodigoEm(codigo, {"13", "30", "31"}));
  boleto->SetItemEnabled(1, CodigoEm(codigo, {"13", "30", "31"}));
  boleto->SetItemEnabled(2, CodigoEm(codigo, {"19", "28"}));
}

// The drawer defaults to the favoured party and the payer to the payable's own company, while the
// page's favoured panel is set to show (it always is).
void PadroesPagador(TPaginaBanco& p, bool documento) {
  if (!p.PainelFavorecido()->Visible) return;
  data::DataSet& linha = p.Linha();
  // Trimmed first, so a column holding only spaces counts as empty and takes the default.
  const auto vazio = [&linha](const char* coluna) { return Trim(linha.FieldByName(coluna).AsString()).empty(); };
  const auto copia = [&linha](const char* destino, const Variant& valor) {
    // Null counts as empty text in the comparison. Copying null over a blank column, or a value
    // over itself, therefore writes nothing to the row.
    if (linha.FieldByName(destino).AsString() != (valor.IsNull() ? std::string() : valor.AsString()))
      EscreveColuna(linha, destino, valor);
  };
  // The flag splits the defaults in two: true fills the drawer's document, false fills the names
  // and the payer. The document half returns early and so never opens the company query.
  if (documento) {
    // The number alone decides for the pair. If it is blank, person type and number are both
    // copied, so they describe the same party; if it is filled, the type is left alone too.
    if (vazio("CNPJ_CPF_SACADOR")) {
      copia("TIPO_PESSOA_SACADOR", linha.FieldByName("TIPO_PESSOA_FAVORECIDO").Value());
      copia("CNPJ_CPF_SACADOR", linha.FieldByName("CNPJ_CPF_FAVORECIDO").Value());
    }
    return;
  }
  data::Query& empresa = p.Form().Q_EmpresaLocal;
  // The query belongs to the form and may still be open from an earlier call. It is closed before
  // the parameter changes, so that Open fetches the company of the current payable.
  empresa.Close();
  empresa.ParamByName("codigo_empresa").SetValue(p.Form().Titulo().FieldByName("CODIGO_EMPRESA_LOCAL").Value());
  empresa.Open();
  // The drawer's name needs a favoured name to copy from; while that is blank, the column stays
  // untouched.
  if (vazio("RAZAO_SOCIAL_SACADOR") && !vazio("RAZAO_SOCIAL_FAVORECIDO"))
    copia("RAZAO_SOCIAL_SACADOR", linha.FieldByName("RAZAO_SOCIAL_FAVORECIDO").Value());
  // The payer's name decides for name, person type and document together: a name already present
  // protects the three. When no company row is found, the payer stays blank.
  if (!empresa.IsEmpty() && vazio("RAZAO_SOCIAL_PAGADOR")) {
    copia("RAZAO_SOCIAL_PAGADOR", empresa.FieldByName("razao_social").Value());
    copia("TIPO_PESSOA_PAGADOR", empresa.FieldByName("tipo_pessoa").Value());
    copia("CNPJ_CPF_PAGADOR", empresa.FieldByName("cgc").Value());
  }
}

// Looks the controls up by the names given in d.controles and d.paineisTributo, so it needs them
// created first, and a rename there must be repeated here.
void Liga(TPaginaBanco& p) {
  LigaChavePix(*p.Controle<TDBRadioGroup>("cxTipoChave"), *p.Controle<TDBMemo>("memoChave"), false);
  LigaCodigoPagamento(p, "dbtCodigoPagamentoItau", "psqCodigoPagamentoItau");
}

// Serves both the credit radio and the PIX radio. Its order is relied on: kServicoPorItem matches
// by position and the PIX code selects index 2, so a new entry belongs at the end.
const std::vector<ItemRadio> kServicoItau = {
    {"Dividendos", "10"},           {"Debêntures", "15"},
    {"Fornecedores", "20"},         {"Tributos", "22"},
    {"Salários", "30"},             {"Fundos De Investimentos", "40"},
    {"Sinistros De Seguros", "50"}, {"Despesas Viajante Em Trânsito", "60"},
    {"Representantes Autorizados", "80"}, {"Benefícios", "90"},
    {"Diversos", "98"}};

// Describes the page as data: controls are given by name and behaviour by the hooks at the end.
DadosPaginaBanco Dados() {
  DadosPaginaBanco d;
  d.codigoBanco = 341;
  d.aba = "TabItau";
  d.caption = "Itaú";
  d.nomeBanco = "Itaú";
  d.comboForma = "dbFormaLancamentoItau";
  // Caption and code. The code is what the comparisons in this file test, as text with its leading
  // zero, so a new kind also needs its place in the layout and in the service tables.
  d.formas = {{"CRÉDITO EM CONTA CORRENTE NO ITAÚ", "01"},
              {"CHEQUE PAGAMENTO/ADMINISTRATIVO", "02"},
              {"DOC \"C\"", "03"},
              {"CRÉDITO EM CONTA POUPANÇA NO ITAÚ", "05"},
              {"CRÉDITO EM CONTA CORRENTE DE MESMA TITULARIDADE", "06"},
              {"DOC \"D\"", "07"},
              {"ORDEM DE PAGAMENTO À DISPOSIÇÃO", "10"},
              {"PAGAMENTO DE CONCESSIONÁRIAS", "13"},
              {"DARF NORMAL", "16"},
              {"GPS - GUIA DA PREVIDÊNCIA SOCIAL", "17"},
              {"DARF SIMPLES", "18"},
              {"IPTU", "19"},
              {"GARE - SP ICMS", "22"},
              {"IPVA", "25"},
              {"DPVAT", "27"},
              {"GR-PR - COM CÓDIGO DE BARRAS", "28"},
              {"PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ", "30"},
              {"PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS", "31"},
              {"TED - OUTRO TITULAR", "41"},
              {"TED - MESMO TITULAR", "43"},
              {"CARTÃO SALÁRIO", "60"},
              {"PIX TRANSFERÊNCIA", "45"},
              {"PIX QR-CODE", "47"}};
  d.edtValor = "DBEdit40";
  d.pnlFavorecido = "pnlFavorecidoItau";
  d.edtFavorecido = "dbeFavorecidoItau";
  d.pnlDadosFavorecido = "pnlDadosFavorecidoItau";
  d.rgTipoPessoa = "rgTipoPessoaItau";
  d.edtCnpjCpf = "dbeCnpjCpfItau";
  // Itaú's favoured party fills no other page's defaults but clears its own.
  d.favorecido = {nullptr, nullptr, "pnlFavorecidoItau", "pnlDadosFavorecidoItau"};
  d.pageControl = "pgFormaLancItau";
  d.tabCredito = "TabCreditoCCItau";
  d.captionCredito = "Crédito em Conta Corrente";
  d.tabBoleto = "TabDupBancariaItau";
  d.captionBoleto = "Liquidação de Títulos em Carteira de Cobrança";
  d.tabTributo = "TabTributoItau";
  d.captionTributo = "Tributo ";
  d.edtBancoCredito = "dbeCodBancoFornItau";
  d.btnBancoCredito = "psqBancoItau1";
  d.txtBancoCredito = "dbtBancoCreditoItau";
  d.edtAgencia = "dbAgFornItau";
  d.edtDigitoAgencia = "dbDigAgFornItau";
  d.edtConta = "dbCcFornItau";
  d.edtDigitoConta = "dbDigCcFornItau";
  d.rgCamara = nullptr;
  d.pnlTipoServico = nullptr;
  d.rgTipoServico = "rgTipoServicoItau";
  d.itensTipoServico = kServicoItau;
  d.rgTipoLayout = "rgTipoLayoutItau";
  d.edtBancoBoleto = "dbtCodBancoFornItau";
  d.btnBancoBoleto = "psqBancoItau";
  d.btnCadBanco = "SpeedButton21";
  d.lblBancoBoleto = "lblBancoFornItau";
  d.edtTipoCodBar = "dbtTipoCodBarItau";
  d.btnTipoCodBar = "psqTipoCodBarItau";
  d.lblTipoCodBar = "lblTipoCodBarItau";
  d.lblCodBar = "lblCodBarItau";
  d.edtCodBar = "edtCodBarItau";
  d.btnApagaCodBar = "SpeedButton22";
  // The same five codes as the boleto row of d.layout and the payer test in DepoisDoLayout; a new
  // boleto kind has to be added to each.
  d.tiposChecados = {"13", "19", "28", "30", "31"};
  d.rgTipoServicoBoleto = "rgTipoServicoDupItau";
  d.itensTipoServicoBoleto = {{"Pagamento Fornecedores", "20"}, {"Pagamentos Diversos", "98"}, {"Tributos", "22"}};
  d.ckFgts = nullptr;
  d.gridBoleto = "DBCtrlGridItau";
  d.edtCampoBoleto = "dbeCampoBoletoItau";
  d.lampada = "ComLed7";
  d.rotuloLampada = "lblCodBarraItau";
  d.rgTipoContribuinte = "rgTipoContribuinteItau";
  d.itensTipoContribuinte = ItensTipoContribuinte(true);
  // These three columns are also edited on the IPVA tab through controls of its own, so both tabs
  // work on the same values of the row.
  d.camposTributo = {{"dbeCodReceitaItau", "Código Receita (Tributo)", "CODIGO_RECEITA_TRIBUTO", true},
                     {"dbeIdContribuinteItau", "Identificação Contribuinte", "ID_CONTRIBUINTE", true},
                     {"dbeNomeContribuinteItau", "Nome Contribuinte", "NOME_CONTRIBUINTE", true}};
  // Panels for the fields that differ between taxes, each under a short key. The last one has no
  // edits, just a radio on FINALIDADE_DOC, a column the PIX radio uses too.
  d.paineisTributo = {
      {"referencia", "pnlReferenciaItau",
       {{"dbeReferenciaTributoItau", "Nº Referência (Tributo)", "NUMERO_REFERENCIA_TRIBUTO", true}}},
      {"exercicio", "pnlDataExercicioItau", {{"dbeExercicioItau", "Exercício", "EXERCICIO", true}}},
      {"parcela", "pnlParcelaTributoItau",
       {{"dbeParcelaItau", "Número da Parcela / Notificação", "NUMERO_PARCELA_NOTIFICACAO", true}}},
      {"receita", "pnlReceitaTributoItau",
       {{"dbeReceitaBrutaItau", "Valor Receita Bruta Acumulada", "VALOR_RECEITA_BRUTA_ACUMULADA"}}},
      {"outras", "pnlValorOutrasEntidadesItau", {{"dbeOutrasEntidadesItau", "Valor Outras Entidades", "VALOR_OUTRAS_ENTIDADES"}}},
      {"ie", "pnlIeTributoItau",
       {{"dbeInscricaoEstadualItau", "Inscrição Estadual / Cód. Município / N° Declaração", "INSCRICAO_ESTADUAL", true}}},
      {"divida", "pnlDividaAtivaTributoItau",
       {{"dbeDividaAtivaItau", "Código Dívida Ativa / N° Etiqueta", "CODIGO_DIVIDA_ATIVA", true}}},
      {"honorario", "pnlHonorarioItau", {{"dbeHonorarioItau", "Valor Honorário", "VALOR_HONORARIO"}}},
      {"codpag", "pnlCodigoPagamento",
       {{"dbtCodigoPagamentoItau", "Código Pagamento", "CODIGO_PARAMETRO_PAG_INSS"}}},
      {"servico", "pnlTipoServicoTributoItau", {}, "rgTipoServicoTributoItau", "FINALIDADE_DOC",
       {{"Pagamento de Tributos", "22"}, {"Pagamento Benefícios", "90"}, {"Pagamentos Diversos", "98"}}},
  };
  using T = TipoControle;
  // A control names its parent by text. Within this list a panel or tab stands before its
  // children; the other parents, such as pnlCodigoPagamento and TabTributoItau, are named in the
  // fields above.
  d.controles = {
      {.tipo = T::Painel, .nome = "pnlPagadorItau"},
      {.tipo = T::Edit, .nome = "dbePagadorItau", .pai = "pnlPagadorItau", .caption = "Pagador",
       .coluna = "RAZAO_SOCIAL_PAGADOR", .maiusculas = true},
      {.tipo = T::Radio, .nome = "rgTipoPessoaPagadorItau", .pai = "pnlPagadorItau", .coluna = "TIPO_PESSOA_PAGADOR",
       .itens = {{"Física ", "F"}, {"Jurídica", "J"}}},
      {.tipo = T::Edit, .nome = "dbeCnpjCpfPagadorItau", .pai = "pnlPagadorItau", .caption = "CNPJ/CPF",
       .coluna = "CNPJ_CPF_PAGADOR"},
      {.tipo = T::Edit, .nome = "dbeSacadorItau", .pai = "pnlPagadorItau", .caption = "Sacador",
       .coluna = "RAZAO_SOCIAL_SACADOR", .maiusculas = true},
      {.tipo = T::Radio, .nome = "rgTipoPessoaSacadorItau", .pai = "pnlPagadorItau", .coluna = "TIPO_PESSOA_SACADOR",
       .itens = {{"Física ", "F"}, {"Jurídica", "J"}}},
      {.tipo = T::Edit, .nome = "dbeCnpjCpfSacadorItau", .pai = "pnlPagadorItau", .caption = "CNPJ/CPF",
       .coluna = "CNPJ_CPF_SACADOR"},
      {.tipo = T::Botao, .nome = "psqCodigoPagamentoItau", .pai = "pnlCodigoPagamento"},
      {.tipo = T::Texto, .nome = "dbtDescricaoPagamentoItau", .pai = "pnlCodigoPagamento",
       .coluna = "DESCRICAO_PARAMETRO_PAG_INSS"},
      {.tipo = T::Painel, .nome = "pnlFGTSItau", .pai = "TabTributoItau"},
      {.tipo = T::Edit, .nome = "dbeIdFgtsItau", .pai = "pnlFGTSItau", .caption = "Identificação do FGTS",
       .coluna = "ID_FGTS", .maiusculas = true},
      {.tipo = T::Edit, .nome = "dbeLacreItau", .pai = "pnlFGTSItau", .caption = "Lacre Conectividade Social",
       .coluna = "NUMERO_LACRE_CONECT_SOCIAL", .maiusculas = true},
      {.tipo = T::Edit, .nome = "dbeDigitoLacreItau", .pai = "pnlFGTSItau", .caption = "-",
       .coluna = "DIGITO_LACRE_CONECT_SOCIAL", .maiusculas = true},
      {.tipo = T::Aba, .nome = "TabIpvaItau", .pai = "pgFormaLancItau", .caption = "Ipva"},
      {.tipo = T::Radio, .nome = "rgTipoContribuinteIpvaItau", .pai = "TabIpvaItau",
       .caption = "Tipo de Identificação do Contribuinte", .coluna = "TIPO_CONTRIBUINTE",
       .itens = ItensTipoContribuinte(false)},
      {.tipo = T::Edit, .nome = "dbeCodReceitaIpvaItau", .pai = "TabIpvaItau", .caption = "Código Receita (Tributo)",
       .coluna = "CODIGO_RECEITA_TRIBUTO", .maiusculas = true},
      {.tipo = T::Edit, .nome = "dbeIdContribuinteIpvaItau", .pai = "TabIpvaItau", .caption = "Identificação Contribuinte",
       .coluna = "ID_CONTRIBUINTE", .maiusculas = true},
      {.tipo = T::Edit, .nome = "dbeExercicioIpvaItau", .pai = "TabIpvaItau", .caption = "Exercício/Ano Base (AAAA)",
       .coluna = "EXERCICIO", .maiusculas = true},
      {.tipo = T::Edit, .nome = "dbeRenavamItau", .pai = "TabIpvaItau", .caption = "Renavam", .coluna = "RENAVAM"},
      {.tipo = T::Edit, .nome = "dbeUfItau", .pai = "TabIpvaItau", .caption = "Unidade Federativa",
       .coluna = "UNIDADE_FEDERATIVA", .maiusculas = true},
      {.tipo = T::Edit, .nome = "dbeCodMunicipioItau", .pai = "TabIpvaItau", .caption = "Código Município",
       .coluna = "CODIGO_MUNICIPIO"},
      {.tipo = T::Edit, .nome = "dbePlacaItau", .pai = "TabIpvaItau", .caption = "Placa", .coluna = "PLACA",
       .maiusculas = true},
      {.tipo = T::Radio, .nome = "rgParcelaIpvaItau", .pai = "TabIpvaItau", .caption = "Parcela",
       .coluna = "NUMERO_PARCELA_NOTIFICACAO", .itens = ItensParcelaIpva()},
      {.tipo = T::Edit, .nome = "dbeNomeContribuinteIpvaItau", .pai = "TabIpvaItau", .caption = "Nome Contribuinte",
       .coluna = "NOME_CONTRIBUINTE", .maiusculas = true},
      {.tipo = T::Aba, .nome = "tbPIX", .pai = "pgFormaLancItau", .caption = "Pix"},
      {.tipo = T::Radio, .nome = "cxTipoChave", .pai = "tbPIX", .caption = "Tipo Chave", .coluna = "TIPO_CHAVE",
       .itens = {{"Telefone", "01"}, {"E-mail", "02"}, {"CPF/CNPJ", "03"}, {"Chave Aleatória", "04"}}},
      {.tipo = T::Memo, .nome = "memoChave", .pai = "tbPIX", .caption = "Chave Pix", .coluna = "CHAVE_PIX"},
      {.tipo = T::Radio, .nome = "rgTipoConta", .pai = "tbPIX", .caption = "Tipo Conta", .coluna = "TIPO_CONTA",
       .itens = {{"Conta Corrente", "01"}, {"Conta Pagamento", "02"}, {"Conta Poupança", "03"}}},
      {.tipo = T::Memo, .nome = "memoQRCode", .pai = "tbPIX", .caption = "Pix QRCode", .coluna = "PIX_QRCODE"},
      {.tipo = T::Radio, .nome = "cxDBRG_itau_pix", .pai = "tbPIX", .caption = "Tipo do Serviço / Tipo do Pagamento",
       .coluna = "FINALIDADE_DOC", .itens = kServicoItau},
  };
  // Ties kinds to the tab they use: "25" and "27" go to the IPVA tab. The PIX codes have no row
  // among these three, and DepoisDoLayout sets their tabs itself.
  d.layout = {
      {{"01", "02", "03", "05", "06", "07", "10", "41", "43", "60"}, "TabCreditoCCItau", +1, +1},
      {{"13", "19", "28", "30", "31"}, "TabDupBancariaItau", +1, +1},
      {{"25", "27"}, "TabIpvaItau", +1, -1},
  };
  // The tax rows come from a shared builder that is handed this page's tab name. They are copied
  // in after the page's own rows.
  for (LinhaLayout& linha : LayoutTributosComHonorario("TabTributoItau")) d.layout.push_back(linha);
  // The hooks are plain functions that receive the page as an argument and keep no state, so one
  // constant description can serve whichever page object is passed.
  d.depoisDoLayout = DepoisDoLayout;
  d.aoMudarForma = AtualizaModalidade;
  d.padroesFavorecido = PadroesPagador;
  d.liga = Liga;
  return d;
}

}  // namespace

const DadosPaginaBanco& PaginaItau() {
  // Built on the first call and then reused, so the reference stays valid until the program ends.
  // Dados copies kServicoItau, a global of this file, which must already be constructed at that
  // first call.
  static const DadosPaginaBanco dados = Dados();
  return dados;
}

}  // namespace korva::finance
