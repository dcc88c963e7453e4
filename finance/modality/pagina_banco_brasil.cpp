// The Banco do Brasil page (paying bank 1): its controls, lists and field layout.
#include "finance/modality/f_titulo_pagar_detalhe_modalidade.h"
#include "finance/modality/pagina_banco.h"
#include "finance/receivables/titulo_receber_detalhe_pesquisa.h"
#include "frame/filters/db_combo_box.h"
#include "platform/base/text.h"

namespace korva::finance {

namespace {

// Holds the Banco do Brasil page as data plus two functions that react to the chosen kind of
// payment. Dados fills one DadosPaginaBanco with control names, lists and layout rows, and
// PaginaBancoDoBrasil builds it once and hands out the same object. The two-character kind code
// links the parts: AtualizaModalidade turns the list position into a code and writes the row's
// defaults, while DepoisDoLayout enables or hides controls for that code. Both work on the page
// passed in and keep no state of their own.
bool Em(const std::string& codigo, std::initializer_list<const char*> codigos) {
  for (const char* c : codigos)
    if (codigo == c) return true;
  // An empty code matches none of the lists used below, so DepoisDoLayout then leaves the agency
  // and account edits enabled.
  return false;
}

// What every kind adds after its row of the layout.
void DepoisDoLayout(TPaginaBanco& p, const std::string& codigo) {
  if (codigo == "11") LayoutFgtsBoleto(p);
  // Each state here is worked out from the code and assigned both ways, never just switched off.
  // That is what undoes the previous kind: going from "10" to "01" enables the bank edit again.
  p.Controle<TControl>("dbeCodBancoForn")->Enabled = codigo != "10";
  // The same kinds lose their account in AtualizaModalidade, so the edits are closed where the row
  // is to hold no account.
  for (const char* nome : {"dbAgFornBB", "dbDigAgFornBB", "dbCcFornBB", "dbDigCcFornBB"})
    p.Controle<TControl>(nome)->Enabled = !Em(codigo, {"02", "10"});
  // Item 0 is addressed by position and not by its stored value, so this line depends on the order
  // of the radio's items.
  p.Controle<TRadioGroup>("rgTipoServicoBB")->SetItemEnabled(0, codigo != "05");
  p.Controle<TControl>("rgTipoServicoDupBB")->Enabled = !Em(codigo, {"30", "31"});
  // For "04" AtualizaModalidade writes FINALIDADE_DOC "30" on edited rows as well as new ones, so
  // there is no service left to choose.
  p.Controle<TControl>("pnlTipoServPagBB")->Visible = codigo != "04";
  p.Controle<TControl>("ckPagFGTSBB")->Visible = codigo == "11";
}

// The code of the chosen list position and its defaults.
void AtualizaModalidade(TPaginaBanco& p) {
  data::DataSet& linha = p.Form().Linha();
  // A row that is only being viewed must not be written, so nothing below runs unless it is in
  // edit or insert.
  if (!EmEdicao(linha)) return;
  // Separates defaults, which belong to a new row, from rules that also hold when a saved row is
  // edited.
  const bool novo = linha.State() == data::dsInsert;
  // Only what differs is written: running the mapping again on an unchanged row changes nothing.
  const auto escreve = [&linha](const char* coluna, const Variant& valor) {
    data::Field& campo = linha.FieldByName(coluna);
    // A null column counts as equal to an empty value: null against "" writes nothing, while "123"
    // against "" writes "". Other values are compared as text.
    if (campo.IsNull() ? !valor.IsNullOrEmpty() : campo.AsString() != valor.AsString()) campo.SetValue(valor);
  };
  const auto limpa = [&linha](std::initializer_list<const char*> colunas) {
    for (const char* coluna : colunas)
      if (!linha.FieldByName(coluna).IsNull()) linha.FieldByName(coluna).Clear();
  };
  // Done before the list position is checked, so these columns are emptied even when no kind is
  // chosen.
  limpa({"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"});
  // These come before the branches so that a kind can override them: a new row of kind "16" gets
  // "20" here and ends with "98".
  if (novo) {
    escreve("TIPO_PESSOA_FAVORECIDO", Variant("F"));
    escreve("FINALIDADE_DOC", Variant("20"));
  }
  const int posicao = p.ComboForma()->ItemIndex();
  const auto& formas = p.Dados().formas;
  // The test for a negative position must come before the cast, since -1 as size_t would be a huge
  // index. Returning here leaves the clears and new-row defaults above in place.
  if (posicao < 0 || posicao >= static_cast<int>(formas.size())) return;
  // The position follows the order of formas, not that of the codes: position 5 is "10", 6 is "30"
  // and 8 is "11".
  const std::string codigo = formas[static_cast<size_t>(posicao)].codigo;
  escreve("MODALIDADE_PAGAMENTO", Variant(codigo));
  if (codigo == "01") {
    // The paying bank's own number, equal to codigoBanco: this kind credits an account in the same
    // bank.
    escreve("CODIGO_BANCO_FORNECEDOR", Variant("1"));
    limpa({"TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE"});
  } else if (codigo == "02") {
    // The account is set to an empty string, not to null; a column that is already null stays null
    // because escreve sees no difference.
    escreve("CONTA_CORRENTE_FORNECEDOR", Variant(""));
    escreve("DIGITO_CONTA_FORNECEDOR", Variant(""));
    limpa({"TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE"});
  } else if (codigo == "03") {
    limpa({"TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE"});
  } else if (codigo == "04") {
    // Outside any check of novo, so it replaces the purpose of a saved row too.
    escreve("FINALIDADE_DOC", Variant("30"));
    limpa({"TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE"});
  } else if (codigo == "05") {
    if (novo) escreve("FINALIDADE_DOC", Variant("20"));
  } else if (codigo == "10") {
    limpa({"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
           "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"});
  } else if (novo) {
    // Reached by the boleto, barcode and tribute kinds, and only on a new row; editing a saved row
    // of these kinds keeps its purpose.
    escreve("FINALIDADE_DOC", Variant("98"));
    // These starting values are written at each run while the row is new, so choosing "18" again
    // puts them back over what was typed.
    if (codigo == "18") {
      escreve("CODIGO_RECEITA_TRIBUTO", Variant("6106"));
      escreve("VALOR_RECEITA_BRUTA_ACUMULADA", Variant(0));
    }
  }
}

// Control names are plain strings that DepoisDoLayout repeats, "dbeCodBancoForn" for example, so a
// renamed control has to be changed in both places.
DadosPaginaBanco Dados() {
  DadosPaginaBanco d;
  d.codigoBanco = 1;
  d.aba = "TabBrasil";
  d.caption = "Banco do Brasil";
  d.nomeBanco = "Banco do Brasil";
  d.comboForma = "dbFormaLancamento";
  // AtualizaModalidade indexes this list by the combo's position, so the combo must show these
  // entries in this order. Each code here also appears in one row of the layout below; a new entry
  // needs a row there too.
  d.formas = {{"Crédito em Conta Corrente", "01"},
              {"Crédito Administrativo", "02"},
              {"DOC/TED - Documento de Crédito", "03"},
              {"Cartão Salário", "04"},
              {"Crédito em Conta Poupança", "05"},
              {"OP à disposição", "10"},
              {"Liquidação de Títulos do próprio Banco", "30"},
              {"Pagamento de Títulos de outros Bancos", "31"},
              {"Pagamento de Contas e Tributos com Código de Barras", "11"},
              {"Tributo - DARF Normal", "16"},
              {"Tributo - GPS (Guia da Previdência Social)", "17"},
              {"Tributo - DARF Simples", "18"},
              {"Tributo - DARJ", "21"},
              {"Tributo - GARE-SP ICMS", "22"},
              {"Tributo - GARE-SP DR", "23"},
              {"Tributo - GARE-SP ITCMD", "24"}};
  d.edtValor = "dbeValorBB";
  d.pnlFavorecido = "pnlFavorecidoBB";
  d.edtFavorecido = "dbeFavorecidoBB";
  d.pnlDadosFavorecido = "pnlDadosFavorecidoBB";
  d.rgTipoPessoa = "rgTipoPessoaBB";
  d.edtCnpjCpf = "dbeCnpjCpfBB";
  d.pageControl = "pgFormaLancBB";
  d.tabCredito = "TabCreditoCCBB";
  d.captionCredito = "Crédito em Conta Corrente";
  d.tabBoleto = "TabDupBancariaBB";
  d.captionBoleto = "Liquidação de Títulos em Carteira de Cobrança";
  d.tabTributo = "TabTributoBB";
  d.captionTributo = "Tributo";
  d.edtBancoCredito = "dbeCodBancoForn";
  d.btnBancoCredito = "psqBancoBB1";
  d.txtBancoCredito = "dbtBancoCreditoBB";
  d.saidaBancoCredito = SaidaBancoCredito::BancoDoBrasil;
  d.edtAgencia = "dbAgFornBB";
  d.edtDigitoAgencia = "dbDigAgFornBB";
  d.edtConta = "dbCcFornBB";
  d.edtDigitoConta = "dbDigCcFornBB";
  d.rgCamara = "rgCamaraCompensacaoBB";
  d.itensCamara = {{"DOC", "700"}, {"TED", "018"}};
  d.pnlTipoServico = "pnlTipoServPagBB";
  d.rgTipoServico = "rgTipoServicoBB";
  d.itensTipoServico = {{"Pagamento Fornecedor", "20"},
                        {"Pagamento Salários", "30"},
                        {"Pagamento Sinistros Segurados", "50"},
                        {"Pagamento Despesas Viajante em Trânsito", "60"},
                        {"Pagamento Autorizado", "70"},
                        {"Pagamento Credenciados", "75"},
                        {"Pagto Representantes/Vendedores Autorizados", "80"},
                        {"Pagamento Benefícios", "90"},
                        {"Pagamento Diversos", "98"},
                        {"Pagamento de Contas, Tributos e Impostos", "22"}};
  d.rgTipoLayout = "rgTipoLayoutBB";
  d.edtBancoBoleto = "dbtCodBancoFornBB";
  d.btnBancoBoleto = "psqBancoBB";
  d.btnCadBanco = "cadBanco";
  d.lblBancoBoleto = "lblBancoForn";
  d.edtTipoCodBar = "dbtTipoCodBarBB";
  d.btnTipoCodBar = "psqTipoCodBarBB";
  d.lblTipoCodBar = "lblTipoCodBarBB";
  d.lblCodBar = "lblCodBarBB";
  d.edtCodBar = "edtCodBarBB";
  d.btnApagaCodBar = "btnApagaCodBarBB";
  d.tiposChecados = {"30", "31"};
  d.rgTipoServicoBoleto = "rgTipoServicoDupBB";
  d.itensTipoServicoBoleto = ItensTipoServicoTributo();
  d.ckFgts = "ckPagFGTSBB";
  d.gridBoleto = "DBCtrlGrid3";
  d.edtCampoBoleto = "dbeCampoBoletoBB";
  d.lampada = "ComLed3";
  d.rotuloLampada = "lblCodBarBrasil";
  d.rgTipoContribuinte = "rgTipoContribuinteBB";
  d.itensTipoContribuinte = ItensTipoContribuinte(false);
  d.camposTributo = {{"dbeCodReceitaBB", "Código Receita (Tributo)", "CODIGO_RECEITA_TRIBUTO", true},
                     {"dbeIdContribuinteBB", "Identificação Contribuinte", "ID_CONTRIBUINTE", true},
                     {"dbeNomeContribuinteBB", "Nome Contribuinte", "NOME_CONTRIBUINTE", true},
                     {"dbeReferenciaTributoBB", "Nº Referência (Tributo)", "NUMERO_REFERENCIA_TRIBUTO", true}};
  // The first string of each entry is the key by which the layout rows name their panels, so both
  // spellings must agree.
  d.paineisTributo = {
      {"fgts",
       "pnlFGTSBB",
       {{"dbeIdFgtsBB", "Identificação do FGTS", "ID_FGTS", true},
        {"dbeLacreBB", "Lacre Conectividade Social", "NUMERO_LACRE_CONECT_SOCIAL", true},
        {"dbeDigitoLacreBB", "-", "DIGITO_LACRE_CONECT_SOCIAL", true}}},
      {"exercicio", "pnlDataExercicioBB", {{"dbeExercicioBB", "Exercício", "EXERCICIO", true}}},
      {"parcela", "pnlParcelaTributoBB", {{"dbeParcelaBB", "Número da Parcela / Notificação", "NUMERO_PARCELA_NOTIFICACAO", true}}},
      {"receita", "pnlReceitaTributoBB", {{"dbeReceitaBrutaBB", "Valor Receita Bruta Acumulada", "VALOR_RECEITA_BRUTA_ACUMULADA"}}},
      {"outras", "pnlValorOutrasEntidadesBB", {{"dbeOutrasEntidadesBB", "Valor Outras Entidades", "VALOR_OUTRAS_ENTIDADES"}}},
      {"ie",
       "pnlIeTributoBB",
       {{"dbeInscricaoEstadualBB", "Inscrição Estadual / Cód. Município / N° Declaração", "INSCRICAO_ESTADUAL", true}}},
      {"divida", "pnlDividaAtivaTributoBB", {{"dbeDividaAtivaBB", "Código Dívida Ativa / N° Etiqueta", "CODIGO_DIVIDA_ATIVA", true}}},
      {"servico", "pnlTipoServicoTributoBB", {}, "rgTipoServicoTributoBB", "FINALIDADE_DOC", ItensTipoServicoTributo()},
  };
  d.favorecido = {"pnlFavorecidoBB", "pnlDadosFavorecidoBB", "pnlFavorecidoBB", "pnlDadosFavorecidoBB"};
  d.radiosFonteNormal = {"rgTipoPessoaBB"};
  // One row serves a group of codes. Code "18", for instance, opens TabTributoBB with the panels
  // "exercicio", "receita" and "outras"; it is the only row naming "receita", whose column
  // AtualizaModalidade starts at 0. The caption tells the user the format: a full date for "16",
  // month and year for "17".
  d.layout = {
      {{"01", "02", "03", "04", "05", "10"}, "TabCreditoCCBB", +1, +1},
      {{"30", "31"}, "TabDupBancariaBB", +1, +1},
      {{"11"}, "TabDupBancariaBB", +1, -1},
      {{"16"}, "TabTributoBB", -1, -1, true, {"exercicio", "outras"}, "Exercício (DDMMAAAA)"},
      {{"17"}, "TabTributoBB", -1, -1, true, {"exercicio", "outras"}, "Exercício (MMAAAA)"},
      {{"18"}, "TabTributoBB", -1, -1, true, {"exercicio", "receita", "outras"}, "Exercício (MMAAAA)"},
      {{"21"}, "TabTributoBB", -1, -1, true, {"exercicio", "ie"}, "Exercício (MMAAAA) / N° Parcela"},
      {{"22", "23", "24"},
       "TabTributoBB",
       -1,
       -1,
       true,
       {"exercicio", "parcela", "outras", "ie", "divida"},
       "Exercício (MMAAAA)"},
  };
  d.depoisDoLayout = DepoisDoLayout;
  d.aoMudarForma = AtualizaModalidade;
  return d;
}

}  // namespace

const DadosPaginaBanco& PaginaBancoDoBrasil() {
  // A function-local static is built on the first call and lives until the program ends, so
  // callers may keep the reference.
  static const DadosPaginaBanco dados = Dados();
  return dados;
}

}  // namespace korva::finance
