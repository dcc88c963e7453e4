// The Sicoob page (paying bank 756): kinds and purposes from the bank's views, credit, boleto,
// bills by barcode and tribute sub-pages, laid out by MostraCamposSicoob and, on a new row,
// cleared for the kind by LimpaCamposSicoob.
#include "finance/modality/f_titulo_pagar_detalhe_modalidade.h"
#include "finance/modality/pagina_banco.h"
#include "finance/modality/pagina_consulta.h"
#include "finance/receivables/titulo_receber_detalhe_pesquisa.h"

namespace korva::finance {

namespace {

// The group test is applied to the chosen kind and, in LimpaCamposSicoob, to the previous one as
// well, so a code added here changes both which sub-page opens and when a move counts as leaving
// the credit group.
bool Credito(const std::string& codigo) { return CodigoEm(codigo, {"01", "03", "05", "41", "43"}); }

// The chamber a credit kind fixes: DOC for 03, TED for 41 and 43, none chosen for 01 and 05.
void CamaraDoCredito(TPaginaBanco& p, const std::string& codigo, bool escreve) {
  // The lock is set on every call, the column just on request. This lets MostraCamposSicoob lock
  // the radio for a new row and leave the writing to LimpaCamposSicoob, which runs after it.
  data::DataSet& linha = p.Linha();
  const bool fixa = CodigoEm(codigo, {"03", "41", "43"});
  // Locked when the kind itself decides the chamber, so the clerk cannot choose one that
  // contradicts it.
  p.Controle<TControl>("cxDBRadioGroup28")->Enabled = !fixa;
  if (!escreve) return;
  // Both codes are entries of d.itensCamara, so the locked radio still shows the choice: "03"
  // gives "700" (DOC), "41" and "43" give "018" (TED).
  if (fixa)
    EscreveColuna(linha, "CODIGO_COMPENSACAO", Variant(codigo == "03" ? "700" : "018"));
  else
    LimpaColunas(linha, {"CODIGO_COMPENSACAO"});
}

// Opens the sub-page of the kind and refreshes what depends on the row. It starts by hiding the
// sub-pages, so one branch has to show its own again; a code that matches no branch shows none.
void MostraCamposSicoob(TPaginaBanco& p, const std::string& codigo) {
  data::DataSet& linha = p.Linha();
  EscondeSubPaginas(p, "PnlFavorecidoCPF_CNPJSicoob");
  if (Credito(codigo)) {
    MostraSubPagina(p, "TbSCreditoCCSicoob");
    p.Controle<TControl>("cxDBRadioGroup28")->Enabled = true;
    // A blank or zero bank skips the exit handler, so opening a row that has no bank yet does not
    // run the handling meant for a filled field.
    if (NumeroOuZero(linha.FieldByName("CODIGO_BANCO_FORNECEDOR").Value()) > 0) p.BancoCreditoExit();
    // Writes the chamber when the row is being edited or when the kind fixes none. On a new row
    // with "41" the result is false: the radio is locked here and "018" comes from
    // LimpaCamposSicoob. With "01" it is true and the column is cleared.
    CamaraDoCredito(p, codigo, linha.State() == data::dsEdit || !CodigoEm(codigo, {"03", "41", "43"}));
  } else if (CodigoEm(codigo, {"30", "31"})) {
    MostraSubPagina(p, "TbSDupBancariaSicoob");
    p.Form().Boleto().CarregaCamposBoleto();
    // Tested after the boleto fields are loaded, so the text examined is the one belonging to this
    // row.
    if (!p.EdtBancoBoleto()->Text().empty()) p.BancoBoletoExit();
  } else if (codigo == "11") {
    MostraSubPagina(p, "TbSContasTributosComCodigoBarrasSicoob");
    ModoEntradaPelaEscolha(p);
  } else if (CodigoEm(codigo, {"16", "17", "18"})) {
    // The names listed are controls declared in d.controles and must match them letter by letter.
    // The last argument is true for 16 and 18 and false for 17.
    MostraTributo(p, "TbSTributoSicoob", {"Label310", "DBEdit189", "Label320",
                                                           "Edt_CodigoPagamentoSicoob", "SpBCodigoPagamentoSicoob",
                                                           "DBText25"}, "PnlFavorecidoCPF_CNPJSicoob", "LblExercicioSicoob", "DBEditExercicioSicoob",
                  codigo != "17");
  }
}

// Prepares a new row for the chosen kind by emptying what belongs to other kinds and writing
// defaults. Kind 11 has no branch and gets just the common defaults of PadroesNovaLinha.
void LimpaCamposSicoob(TPaginaBanco& p, const std::string& codigo) {
  data::DataSet& linha = p.Linha();
  // Rows being edited or viewed leave here, so reopening a saved payment does not wipe its data.
  if (linha.State() != data::dsInsert) return;
  // A reference to the form's own member: the assignment further down changes the form, and the
  // next change of kind reads it as the previous kind.
  std::string& anterior = p.Form().V_ModalidadePagamento;
  // Comes before the branches so that the values written for the kind override the common ones.
  PadroesNovaLinha(linha);
  if (Credito(codigo)) {
    p.Controle<TControl>("cxDBRadioGroup28")->Enabled = true;
    LimpaColunas(linha, kColunasCodigoBarra);
    LimpaColunas(linha, kColunasFgts);
    LimpaColunas(linha, kColunasTributo);
    LimpaColunas(linha, {"VALOR_DOCUMENTO"});
    // True when a kind from another group was chosen before. From "30" to "01" it is true and the
    // barcode type goes too; from "01" to "03" it is false and the type stays. On the first choice
    // the previous kind is empty and the result is false.
    const bool outroGrupo = !anterior.empty() && !Credito(anterior);
    if (outroGrupo) LimpaColunas(linha, {"ID_TIPO_CODBAR"});
    LimpaBoletoDaPagina(p, outroGrupo);
    // The defaults follow the clearing, so no clearing step above can remove them. The "01" of
    // INDICATIVO_FORMA_PAGAMENTO is the "Débito em Conta Corrente" entry of cxDBRadioGroup29.
    EscreveColuna(linha, "FINALIDADE_TED", Variant("5"));
    EscreveColuna(linha, "FINALIDADE_DOC", Variant("20"));
    EscreveColuna(linha, "COMP_TIPO_SERVICO", Variant("01"));
    EscreveColuna(linha, "INDICATIVO_FORMA_PAGAMENTO", Variant("01"));
    // Always writes, since MostraCamposSicoob has left the column alone for kinds 03, 41 and 43 on
    // a new row.
    CamaraDoCredito(p, codigo, true);
    // Has to come after outroGrupo is worked out; assigned earlier, the kind would be compared
    // with itself and the group would never seem to change.
    anterior = codigo;
  } else if (CodigoEm(codigo, {"30", "31"})) {
    LimpaParaBoleto(p, codigo);
  } else if (CodigoEm(codigo, {"16", "17", "18"})) {
    LimpaParaTributo(p, codigo);
  }
}

// The liga hook: attaches the event handlers special to this page.
void Liga(TPaginaBanco& p) {
  auto* fgts = p.Controle<TDBCheckBox>("CkBPgtoFGTSSicoob");
  // The handler holds the page by reference, so the page object must live as long as the check box
  // can be clicked.
  fgts->OnClick = [&p](TObject*) { p.FgtsChange(); };
  LigaCodigoPagamento(p, "Edt_CodigoPagamentoSicoob", "SpBCodigoPagamentoSicoob");
  // This page's barcode type has no F3 key.
  p.Controle<TDBEdit>(p.Dados().edtTipoCodBar)->OnKeyDown = nullptr;
}

// Builds the Sicoob description. There is no d.layout: the hook at the end picks the sub-page in
// code. The equal function names of the three page files do not clash because each sits in an
// unnamed namespace.
DadosPaginaBanco Dados() {
  DadosPaginaBanco d;
  d.codigoBanco = 756;
  d.aba = "TbSSicoob";
  d.caption = "SICOOB";
  d.nomeBanco = "SICOOB";
  d.comboForma = "DBLkC_ModalidadeSicoob";
  // The kinds come from a lookup, so no d.formas is given. The codes that the lookup delivers have
  // to be among those tested above to open a sub-page.
  d.formaLookup = true;
  d.edtValor = "DBEditValorSicoob";
  d.pnlFavorecido = "PnlFavorecidoSicoob";
  d.edtFavorecido = "DBEditRazaoSocialFavorecidoSicoob";
  d.pnlDadosFavorecido = "PnlFavorecidoCPF_CNPJSicoob";
  d.rgTipoPessoa = "DBRDGTipoPessoaFavorecidoSicoob";
  d.edtCnpjCpf = "DBEditCnpjCpfFavorecidoSicoob";
  d.favorecido = {"PnlFavorecidoSicoob", "PnlFavorecidoSicoob", "PnlFavorecidoCPF_CNPJSicoob",
                  "PnlFavorecidoCPF_CNPJSicoob"};
  d.pageControl = "PgCSicoob";
  d.tabCredito = "TbSCreditoCCSicoob";
  d.captionCredito = "Crédito em Conta Corrente";
  d.tabBoleto = "TbSDupBancariaSicoob";
  d.captionBoleto = "Liquidação de Títulos em Carteira de Cobrança";
  d.tabTributo = "TbSTributoSicoob";
  d.captionTributo = "Tributo ";
  d.edtBancoCredito = "DBEdit156";
  d.btnBancoCredito = "SpeedButton29";
  d.txtBancoCredito = "DBTextBancoCreditoSicoob";
  d.saidaBancoCredito = SaidaBancoCredito::Obrigatorio;
  d.edtAgencia = "DBEdit158";
  d.edtDigitoAgencia = "DBEdit174";
  d.edtConta = "DBEdit159";
  d.edtDigitoConta = "DBEdit183";
  // The same radio that CamaraDoCredito locks and unlocks by name; its two codes are the ones
  // written there.
  d.rgCamara = "cxDBRadioGroup28";
  d.itensCamara = {{"DOC", "700"}, {"TED", "018"}};
  // No service type radio: the credit, boleto and tribute tabs each have a lookup on
  // FINALIDADE_DOC in d.controles instead.
  d.pnlTipoServico = nullptr;
  d.rgTipoServico = nullptr;
  d.rgTipoLayout = "RdGTipoLayoutSicoob";
  d.edtBancoBoleto = "DBEdtCodBancoFornSicoob";
  d.btnBancoBoleto = "SpBBancoFornSicoob";
  d.btnCadBanco = "SpeedButton31";
  d.lblBancoBoleto = "LblBancoFornSicoob";
  d.edtTipoCodBar = "DBEdTipoCodBarSicoob";
  d.btnTipoCodBar = "SpBTipoCodigoBarraSicoob";
  d.lblTipoCodBar = "LblTipoCodigoBarraSicoob";
  d.lblCodBar = "Label296";
  d.edtCodBar = "EdtCodBarraSicoob";
  d.btnApagaCodBar = "SpBCodigoBarraSicoob";
  // The two boleto kinds; bills under "11" have their own barcode fields in d.contas.
  d.tiposChecados = {"30", "31"};
  d.exigeBanco = true;
  d.errosBanco = true;
  d.rgTipoServicoBoleto = nullptr;
  d.ckFgts = nullptr;
  d.gridBoleto = "DBCtrlGrid8";
  d.edtCampoBoleto = "DBEdit184";
  d.lampada = "ComLedSicoob";
  d.rotuloLampada = "LblCodBarSicoob";
  d.rgTipoContribuinte = "cxDBRadioGroup30";
  d.itensTipoContribuinte = ItensTipoContribuinte(true);
  d.camposTributo = {{"DBEdit188", "Código Receita (Tributo)", "CODIGO_RECEITA_TRIBUTO", true},
                     {"DBEdit190", "Identificação Contribuinte", "ID_CONTRIBUINTE", true},
                     {"DBEdit191", "Nome Contribuinte", "NOME_CONTRIBUINTE", true},
                     {"DBEdit192", "Identificação do FGTS", "ID_FGTS", true},
                     {"DBEdit193", "Lacre Conectividade Social", "NUMERO_LACRE_CONECT_SOCIAL", true},
                     {"DBEdit194", "-", "DIGITO_LACRE_CONECT_SOCIAL", true},
                     {"DBEdit196", "Valor Outras Entidades", "VALOR_OUTRAS_ENTIDADES", true}};
  d.contas = {.aba = "TbSContasTributosComCodigoBarrasSicoob",
              .rgTipoLayout = "RdGTipoLayoutTributosSicoob",
              .edtCodBarra = "EdtCodBarraSicoobCtaTriComCodigoBarra",
              .blocos = {"EdtLinDig1SicoobCtaTriComCodigoBarra", "EdtLinDig2SicoobCtaTriComCodigoBarra",
                         "EdtLinDig3SicoobCtaTriComCodigoBarra", "EdtLinDig4SicoobCtaTriComCodigoBarra"},
              .edtVencimento = "EdtDataVencimentoSicoobCtaTriComCodigoBarra",
              .edtPagamento = "EdtDataPagamentoSicoobCtaTriComCodigoBarra",
              .edtValor = "edtValorSicoobCtaTriComCodigoBarra",
              .btnLimpaCodigo = "SpeedButton30",
              .btnLimpaBlocos = "SpeedButton32",
              .lampada = "ComLedCtoSicoob",
              .rotuloLampada = "LblCodBarCtoSicoob"};
  using T = TipoControle;
  // Several controls on different tabs share a column: three lookups edit FINALIDADE_DOC, and the
  // FGTS columns appear on both the bills and the tribute tab. A value entered on one tab is
  // therefore the value of the others, and clearing it for one kind clears it for all of them. The
  // tribute labels and fields here are the ones MostraCamposSicoob passes to MostraTributo.
  d.controles = {
      {.tipo = T::Lookup, .nome = "DBLookupComboBox1", .pai = "TbSCreditoCCSicoob", .caption = "Tipo do Serviço / Tipo do Pagamento", .coluna = "FINALIDADE_DOC",
       .lista = "DS_FinalidadeDocPagto"},
      {.tipo = T::Lookup, .nome = "DBLookupComboBox2", .pai = "TbSCreditoCCSicoob", .caption = "Complemento Tipo Serviço", .coluna = "COMP_TIPO_SERVICO",
       .lista = "DS_CompTipoServicoPagto"},
      {.tipo = T::Lookup, .nome = "DBLookupComboBox3", .pai = "TbSCreditoCCSicoob", .caption = "Finalidade TED", .coluna = "FINALIDADE_TED",
       .lista = "DS_FinalidadeTedPagto"},
      {.tipo = T::Radio, .nome = "cxDBRadioGroup29", .pai = "TbSCreditoCCSicoob", .caption = "Indicativo Forma Pagamento",
       .coluna = "INDICATIVO_FORMA_PAGAMENTO",
       .itens = {{"Débito em Conta Corrente", "01"}, {"Débito Empréstimo/Financiamento", "02"},
                 {"Débito Cartão de Crédito", "03"}}},
      {.tipo = T::Lookup, .nome = "DBLookupComboBox4", .pai = "TbSDupBancariaSicoob", .caption = "Tipo Serviço / Tipo do Pagamento", .coluna = "FINALIDADE_DOC",
       .lista = "DS_FinalidadeDocPagto"},
      {.tipo = T::Check, .nome = "CkBPgtoFGTSSicoob", .pai = "TbSContasTributosComCodigoBarrasSicoob",
       .caption = "Pagamento de FGTS", .coluna = "PAGAMENTO_FGTS"},
      {.tipo = T::Edit, .nome = "DBEdit185", .pai = "TbSContasTributosComCodigoBarrasSicoob",
       .caption = "Identificação do FGTS", .coluna = "ID_FGTS", .maiusculas = true},
      {.tipo = T::Edit, .nome = "DBEdit186", .pai = "TbSContasTributosComCodigoBarrasSicoob",
       .caption = "Lacre Conectividade Social", .coluna = "NUMERO_LACRE_CONECT_SOCIAL", .maiusculas = true},
      {.tipo = T::Edit, .nome = "DBEdit187", .pai = "TbSContasTributosComCodigoBarrasSicoob", .caption = "-",
       .coluna = "DIGITO_LACRE_CONECT_SOCIAL", .maiusculas = true},
      {.tipo = T::Rotulo, .nome = "Label310", .pai = "TbSTributoSicoob", .caption = "Nº Referência (Tributo)"},
      {.tipo = T::Edit, .nome = "DBEdit189", .pai = "TbSTributoSicoob", .coluna = "NUMERO_REFERENCIA_TRIBUTO",
       .maiusculas = true},
      {.tipo = T::Rotulo, .nome = "LblExercicioSicoob", .pai = "TbSTributoSicoob", .caption = "Exercício"},
      {.tipo = T::Edit, .nome = "DBEditExercicioSicoob", .pai = "TbSTributoSicoob", .coluna = "EXERCICIO",
       .maiusculas = true},
      {.tipo = T::Lookup, .nome = "DBLookupComboBox5", .pai = "TbSTributoSicoob", .caption = "Tipo do Serviço / Tipo do Pagamento", .coluna = "FINALIDADE_DOC",
       .lista = "DS_FinalidadeDocPagto"},
      {.tipo = T::Rotulo, .nome = "Label320", .pai = "TbSTributoSicoob", .caption = "Código Pagamento"},
      {.tipo = T::Edit, .nome = "Edt_CodigoPagamentoSicoob", .pai = "TbSTributoSicoob",
       .coluna = "CODIGO_PARAMETRO_PAG_INSS", .maiusculas = true},
      {.tipo = T::Botao, .nome = "SpBCodigoPagamentoSicoob", .pai = "TbSTributoSicoob"},
      {.tipo = T::Texto, .nome = "DBText25", .pai = "TbSTributoSicoob", .coluna = "DESCRICAO_PARAMETRO_PAG_INSS"},
  };
  // Order matters: the first call shows the sub-page and, for a new row with a fixed chamber, only
  // locks the radio; the second then writes the column and the other defaults.
  d.depoisDoLayout = [](TPaginaBanco& p, const std::string& codigo) {
    MostraCamposSicoob(p, codigo);
    LimpaCamposSicoob(p, codigo);
  };
  d.liga = Liga;
  return d;
}

}  // namespace

// Built once on the first call; later calls return the same object.
const DadosPaginaBanco& PaginaSicoob() {
  static const DadosPaginaBanco dados = Dados();
  return dados;
}

}  // namespace korva::finance
