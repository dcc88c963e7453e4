// The Unibanco page (paying bank 409, kinds coded by the bank's own layout): its controls, its
// kinds' codes and defaults, its field layout and the GPS searches of its tribute sub-page.
#include "finance/modality/f_titulo_pagar_detalhe_modalidade.h"
#include "finance/modality/pagina_banco.h"
#include "finance/receivables/titulo_receber_detalhe_pesquisa.h"
#include "frame/filters/db_combo_box.h"
#include "platform/base/text.h"
#include "platform/ui/types.h"

namespace korva::finance {

namespace {

// Runs when the payment kind changes and fits the row's columns to it. Values written under `novo`
// are defaults for a row being inserted, so an existing row keeps what was saved; the other writes
// and clears are repeated on every call.
void AtualizaModalidade(TPaginaBanco& p) {
  data::DataSet& linha = p.Linha();
  const bool novo = linha.State() == data::dsInsert;
  const auto escreve = [&linha](const char* coluna, const char* valor) { EscreveColuna(linha, coluna, Variant(valor)); };
  const auto contribuinte = [&linha] { LimpaColunas(linha, {"TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE"}); };
  // These two columns are emptied before the early return below, so they are cleared even when no
  // kind is selected.
  LimpaColunas(linha, {"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"});
  if (novo) {
    escreve("TIPO_PESSOA_FAVORECIDO", "F");
    escreve("CODIGO_COMPENSACAO", "5");
  }
  // Without a selected kind, MODALIDADE_PAGAMENTO keeps its value and none of the branches below
  // runs.
  if (p.PosicaoForma() < 0) return;
  const std::string codigo = p.CodigoForma();
  escreve("MODALIDADE_PAGAMENTO", codigo.c_str());
  // Kind 01 leaves CODIGO_BANCO_FORNECEDOR alone because the credit goes to another bank, while
  // 02, 03 and 04 write 409 there.
  if (codigo == "01") {
    contribuinte();
    if (novo) escreve("FINALIDADE_DOC", "2");
  } else if (codigo == "02") {
    contribuinte();
    if (novo) {
      escreve("FINALIDADE_DOC", "2");
      escreve("CODIGO_COMPENSACAO", "5");
    }
    escreve("CODIGO_BANCO_FORNECEDOR", "409");
  } else if (codigo == "03") {
    contribuinte();
    // Unlike the defaults of 01 and 02, this clear also applies to an existing row, so a purpose
    // left over from another kind does not stay behind.
    LimpaColunas(linha, {"FINALIDADE_DOC"});
    escreve("CODIGO_BANCO_FORNECEDOR", "409");
  } else if (codigo == "04") {
    contribuinte();
    escreve("CODIGO_BANCO_FORNECEDOR", "409");
    // A new row of this kind ends with person type F, compensation 5 (both from the top of the
    // function), supplier bank 409 and purpose 7.
    if (novo) escreve("FINALIDADE_DOC", "7");
  } else if (codigo == "30") {
    contribuinte();
  } else if (codigo == "31") {
    contribuinte();
    escreve("FINALIDADE_DOC", "9");
  } else {
    // The taxes: DARF Simples (05), DARF Normal (06) and GPS (07), identified by CPF.
    escreve("TIPO_CONTRIBUINTE", "1");
    // The "servico" panel of the tribute tab is tied to this same column, so each call sets it
    // back to 6, on existing rows too.
    escreve("FINALIDADE_DOC", "6");
    if (codigo == "05" && novo) escreve("CODIGO_RECEITA_TRIBUTO", "6106");
  }
}

// Adjusts what the layout table does not express: single radio items and controls that depend on
// the kind. It works from the code alone, which may be empty, and sets each state both ways so
// that nothing lingers from the previous kind.
void DepoisDoLayout(TPaginaBanco& p, const std::string& codigo) {
  // For a kind that is not a tax the reference label and edit are left as they are; among the
  // taxes 05 disables them, and 06 and 07 enable them.
  if (CodigoEm(codigo, {"05", "06", "07"}))
    Habilita(p, {"lblReferenciaTributoUnb", "dbeReferenciaTributoUnb"}, codigo != "05");
  p.Painel("receita")->Visible = codigo == "05";
  p.Controle<TControl>("psqCodPagGPSUnb")->Visible = codigo == "07";
  // Item 2, counted from 0, is "TED Especial" in itensCamara, so reordering that list means
  // changing this index.
  p.Controle<TRadioGroup>("rgCamaraCompensacaoUnb")->SetItemEnabled(2, codigo == "01");
  auto* servico = p.Controle<TRadioGroup>("rgTipoServicoUnb");
  // Items 0 to 3 are the first four entries of itensTipoServico, and 4 and 5 are the payment order
  // and the administrative cheque. Kind 03, for example, gets all six disabled; an empty code
  // leaves only the last two enabled.
  for (int item = 0; item < 4; ++item) servico->SetItemEnabled(item, CodigoEm(codigo, {"01", "02"}));
  for (int item = 4; item < 6; ++item) servico->SetItemEnabled(item, codigo == "04" || codigo.empty());
}

// The GPS searches: the form's fixed list of INSS payment codes, without word search.
void PesquisaGps(TPaginaBanco& p, const char* edit, int resultado, const char* coluna) {
  auto* campo = p.Controle<TDBEdit>(edit);
  // The edit may be unable to take the focus, so it is asked first; the search opens either way.
  if (campo->CanFocus()) campo->SetFocus();
  const Variant escolha = PesquisaGlobal(p.Form().SQL_TipoDocUnb, resultado, false);
  // A null choice leaves the column untouched. Otherwise the value goes to the row's column, not
  // to the edit's text.
  if (!escolha.IsNull()) EscreveColuna(p.Linha(), coluna, Variant(escolha.AsString()));
}

// Ties each search button to its edit. The handlers run long after this function returns: they
// hold `p` by reference, so the page must outlive them, and the names as bare pointers, which
// works because the callers below pass string literals.
void Liga(TPaginaBanco& p) {
  const auto liga = [&p](const char* botao, const char* edit, int resultado, const char* coluna) {
    auto* b = p.Controle<TSpeedButton>(botao);
    b->OnClick = [&p, edit, resultado, coluna](TObject*) { PesquisaGps(p, edit, resultado, coluna); };
    p.Controle<TDBEdit>(edit)->OnKeyDown = [b](TObject*, Word& key, TShiftState) {
      // F3 in the edit stands for a click, but only while the button is visible. DepoisDoLayout
      // shows psqCodPagGPSUnb for 07 alone, so F3 in the revenue code edit does nothing for 05 and
      // 06.
      if (key == VK_F3 && b->Visible) b->Click();
    };
  };
  liga("psqCodPagGPSUnb", "dbeCodReceitaUnb", 1, "CODIGO_RECEITA_TRIBUTO");
  liga("psqTipoDocUnb", "dbeTipoDocUnb", 3, "TIPO_DOCUMENTO");
}

// Fills the description of the page. Controls and columns are named by plain text, so the compiler
// does not notice a name that no longer matches.
DadosPaginaBanco Dados() {
  DadosPaginaBanco d;
  d.codigoBanco = 409;
  d.aba = "TabUnibanco";
  d.caption = "Unibanco";
  d.nomeBanco = "Unibanco";
  d.comboForma = "dbFormaLancamentoUnb";
  // Each pair is a caption and its code. The code is what AtualizaModalidade, DepoisDoLayout and
  // the layout rows compare, so a new kind has to be added there too; otherwise AtualizaModalidade
  // would treat it as a tax.
  d.formas = {{"Crédito em Conta Corrente de Outros Bancos (DOC / TED)", "01"},
              {"Crédito em Conta Corrente do Unibanco", "02"},
              {"OCT (Ordem de Créd. por Teleprocessamento)/Cobrança Especial", "03"},
              {"Ordem Pagamento/Cheque Administrativo", "04"},
              {"Liquidação de Títulos do Próprio Banco", "30"},
              {"Pagamento de Títulos de Outros Bancos", "31"},
              {"Tributo - DARF Simples", "05"},
              {"Tributo - DARF Normal", "06"},
              {"Tributo - GPS (Guia da Previdência Social)", "07"}};
  d.edtValor = "DBEdit58";
  d.pnlFavorecido = "pnlFavorecidoUnb";
  d.edtFavorecido = "DBEdit59";
  d.pnlDadosFavorecido = "pnlDadosFavorecidoUnb";
  d.rgTipoPessoa = "rgTipoPessoaUnb";
  d.edtCnpjCpf = "DBEdit60";
  d.favorecido = {"pnlFavorecidoUnb", "pnlDadosFavorecidoUnb", "pnlFavorecidoUnb", "pnlDadosFavorecidoUnb"};
  d.pageControl = "pgFormaLancUnb";
  d.tabCredito = "TabCreditoCCUnb";
  d.captionCredito = "Crédito em Conta Corrente";
  d.tabBoleto = "TabDupBancariaUnb";
  d.captionBoleto = "Liquidação de Títulos em Carteira de Cobrança";
  d.tabTributo = "TabTributoUnb";
  d.captionTributo = "Tributo ";
  d.edtBancoCredito = "dbeCodBancoFornUnb";
  d.btnBancoCredito = "psqBancoUnb1";
  d.txtBancoCredito = "dbtBancoCreditoUnb";
  d.edtAgencia = "DBEdit62";
  d.edtDigitoAgencia = "DBEdit64";
  d.edtConta = "DBEdit63";
  d.edtDigitoConta = "DBEdit65";
  d.rgCamara = "rgCamaraCompensacaoUnb";
  d.itensCamara = {{"DOC", "5"}, {"TED", "7"}, {"TED Especial", "8"}};
  d.pnlTipoServico = nullptr;
  d.rgTipoServico = "rgTipoServicoUnb";
  // The order matters as much as the codes, because DepoisDoLayout enables these items by index.
  d.itensTipoServico = {{"Pagamento Salários", "1"},  {"Pagamento de Fornecedores", "2"}, {"Pagamento de Terceiros", "3"},
                        {"Seviços", "4"},             {"Ordem de Pagamento", "7"},        {"Cheque Administrativo", "8"}};
  d.rgTipoLayout = "rgTipoLayoutUnb";
  d.edtBancoBoleto = "dbtCodBancoFornUnb";
  d.btnBancoBoleto = "psqBancoUnb";
  d.btnCadBanco = "SpeedButton17";
  d.lblBancoBoleto = "lblBancoFornUnb";
  d.edtTipoCodBar = "dbtTipoCodBarUnb";
  d.btnTipoCodBar = "psqTipoCodBarUnb";
  d.lblTipoCodBar = "lblTipoCodBarUnb";
  d.lblCodBar = "lblCodBarUnb";
  d.edtCodBar = "edtCodBarUnb";
  d.btnApagaCodBar = "SpeedButton18";
  // The same two kinds that the layout below places on the boleto tab.
  d.tiposChecados = {"30", "31"};
  d.rgTipoServicoBoleto = nullptr;
  d.ckFgts = nullptr;
  d.gridBoleto = "dbCtrlGrdUnb";
  d.edtCampoBoleto = "dbeCampoBoletoUnb";
  d.lampada = "ComLed5";
  d.rotuloLampada = "lblCodBarraUnb";
  d.rgTipoContribuinte = "cxDBRadioGroup8";
  d.itensTipoContribuinte = ItensTipoContribuinte(true);
  d.camposTributo = {{"dbeCodReceitaUnb", "Código Receita (Tributo)", "CODIGO_RECEITA_TRIBUTO", true},
                     {"DBEdit70", "Identificação Contribuinte", "ID_CONTRIBUINTE", true},
                     {"DBEdit71", "Nome Contribuinte", "NOME_CONTRIBUINTE", true}};
  // The first text of each entry is the key by which the layout rows, and Painel("receita") above,
  // refer to the panel.
  d.paineisTributo = {
      {"fgts",
       "pnlFGTSUnb",
       {{"DBEdit107", "Identificação do FGTS", "ID_FGTS", true},
        {"DBEdit108", "Lacre Conectividade Social", "NUMERO_LACRE_CONECT_SOCIAL", true},
        {"DBEdit109", "-", "DIGITO_LACRE_CONECT_SOCIAL", true}}},
      {"exercicio", "pnlDataExercicioUnb", {{"DBEdit76", "Exercício", "EXERCICIO", true}}},
      {"parcela", "pnlParcelaTributoUnb", {{"DBEdit75", "Número da Parcela / Notificação", "NUMERO_PARCELA_NOTIFICACAO", true}}},
      {"receita", "pnlReceitaTributoUnb", {{"DBEdit72", "Valor Receita Bruta Acumulada", "VALOR_RECEITA_BRUTA_ACUMULADA"}}},
      {"outras", "pnlValorOutrasEntidadesUnb", {{"DBEdit106", "Valor Outras Entidades", "VALOR_OUTRAS_ENTIDADES"}}},
      {"ie",
       "pnlIeTributoUnb",
       {{"DBEdit73", "Inscrição Estadual / Cód. Município / N° Declaração", "INSCRICAO_ESTADUAL", true}}},
      {"divida", "pnlDividaAtivaTributoUnb", {{"DBEdit74", "Código Dívida Ativa / N° Etiqueta", "CODIGO_DIVIDA_ATIVA", true}}},
      {"tipodoc", "pnlTipoDocumentoTribUnb", {{"dbeTipoDocUnb", "Tipo Documento", "TIPO_DOCUMENTO", true}}},
      {"servico", "pnlTipoServicoTributoUnb", {}, "cxDBRadioGroup7", "FINALIDADE_DOC", ItensTipoServicoTributo()},
  };
  using T = TipoControle;
  d.controles = {
      {.tipo = T::Botao, .nome = "psqCodPagGPSUnb", .pai = "TabTributoUnb"},
      {.tipo = T::Rotulo, .nome = "lblReferenciaTributoUnb", .pai = "TabTributoUnb", .caption = "Nº Referência (Tributo)"},
      {.tipo = T::Edit, .nome = "dbeReferenciaTributoUnb", .pai = "TabTributoUnb", .coluna = "NUMERO_REFERENCIA_TRIBUTO",
       .maiusculas = true},
      {.tipo = T::Botao, .nome = "psqTipoDocUnb", .pai = "pnlTipoDocumentoTribUnb"},
  };
  // Each of the nine kinds appears in exactly one row, with its tab and, for taxes, the panels it
  // uses. The period caption differs too: 05 and 06 ask for a full date, 07 for year and month
  // only.
  d.layout = {
      {{"01", "02", "03", "04"}, "TabCreditoCCUnb", +1, +1},
      {{"30", "31"}, "TabDupBancariaUnb", +1, +1},
      {{"05"}, "TabTributoUnb", +1, -1, true, {"exercicio", "receita", "outras", "servico"}, "Exercício (AAAAMMDD)"},
      {{"06"}, "TabTributoUnb", +1, -1, true, {"exercicio", "outras", "servico"}, "Exercício (AAAAMMDD)"},
      {{"07"}, "TabTributoUnb", +1, -1, true, {"exercicio", "outras", "servico", "tipodoc"}, "Exercício (AAAAMM)"},
  };
  d.depoisDoLayout = DepoisDoLayout;
  d.aoMudarForma = AtualizaModalidade;
  d.liga = Liga;
  return d;
}

}  // namespace

// The description is built on the first call and kept until the program ends, so callers may hold
// on to the reference.
const DadosPaginaBanco& PaginaUnibanco() {
  static const DadosPaginaBanco dados = Dados();
  return dados;
}

}  // namespace korva::finance
