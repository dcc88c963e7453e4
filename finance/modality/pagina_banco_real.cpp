// The Banco Real page (paying bank 356): its controls, its kinds' codes and defaults and its field
// layout, with the IPVA sub-page beside the credit, boleto and tribute ones.
#include "finance/modality/f_titulo_pagar_detalhe_modalidade.h"
#include "finance/modality/pagina_banco.h"
#include "finance/receivables/titulo_receber_detalhe_pesquisa.h"
#include "frame/filters/db_combo_box.h"
#include "platform/base/text.h"

namespace korva::finance {

namespace {

// The code of the chosen entry and its defaults.
void AtualizaModalidade(TPaginaBanco& p) {
  // Steps run from general to particular: clears, new-row defaults, the code, the branch for that
  // code and last the favoured party. Later writes win, so a new row of kind "30" starts with
  // FINALIDADE_DOC "20" and ends with "98".
  data::DataSet& linha = p.Linha();
  const bool novo = linha.State() == data::dsInsert;
  // Takes text only, which is why the numeric 0 for the gross revenue further down goes straight
  // to EscreveColuna.
  const auto escreve = [&linha](const char* coluna, const char* valor) { EscreveColuna(linha, coluna, Variant(valor)); };
  // Called by kinds that carry no taxpayer. It also takes back the TIPO_CONTRIBUINTE default of a
  // new row, so it has to run after that default is written.
  const auto contribuinte = [&linha] { LimpaColunas(linha, {"TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE"}); };
  // Runs before the kind is known, so the columns are emptied whatever is chosen, and also when
  // nothing is.
  LimpaColunas(linha, {"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"});
  if (novo) {
    escreve("TIPO_PESSOA_FAVORECIDO", "F");
    // Lasts only where the branch below does not call contribuinte: a new row of kind "16" keeps
    // "2", one of kind "01" loses it in the same run.
    escreve("TIPO_CONTRIBUINTE", "2");
    escreve("FINALIDADE_DOC", "20");
  }
  const int posicao = p.PosicaoForma();
  const std::string codigo = p.CodigoForma();
  // With no entry chosen the position is negative and the stored kind is left as it was, not
  // overwritten.
  if (posicao >= 0) escreve("MODALIDADE_PAGAMENTO", codigo.c_str());
  if (codigo == "01") {
    // The page's own codigoBanco. DepoisDoLayout disables the bank edit and its search button for
    // this kind, so the value can't be changed there.
    escreve("CODIGO_BANCO_FORNECEDOR", "356");
    contribuinte();
  } else if (codigo == "02") {
    // The account edits are disabled for this kind as well, so a number left from another kind
    // could not be removed by hand.
    LimpaColunas(linha, {"CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"});
    contribuinte();
  } else if (codigo == "03" || codigo == "41" || codigo == "43") {
    // Transfers may go to another bank, so bank and account stay as entered and only the taxpayer
    // is dropped.
    contribuinte();
  } else if (codigo == "10") {
    // The bank is filled in as for "01", but here DepoisDoLayout leaves the bank edit enabled.
    escreve("CODIGO_BANCO_FORNECEDOR", "356");
    LimpaColunas(linha, {"CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"});
    contribuinte();
  } else if (codigo == "11") {
    // Only an exact "0" after trimming gives "98". An empty PAGAMENTO_FGTS is not "0" and so gives
    // "22", the same as a ticked one.
    if (novo) escreve("FINALIDADE_DOC", Trim(linha.FieldByName("PAGAMENTO_FGTS").AsString()) == "0" ? "98" : "22");
  } else if (CodigoEm(codigo, {"16", "17", "22", "23", "24", "25"})) {
    // Replaces the "20" of the new-row defaults; a saved row keeps the purpose it has.
    if (novo) escreve("FINALIDADE_DOC", "22");
  } else if (codigo == "18") {
    // The starting values belong to a new row only, so editing a saved one doesn't reset its
    // revenue code or gross revenue.
    if (novo) {
      escreve("FINALIDADE_DOC", "22");
      escreve("CODIGO_RECEITA_TRIBUTO", "6106");
      EscreveColuna(linha, "VALOR_RECEITA_BRUTA_ACUMULADA", Variant(0));
    }
  } else if (codigo == "26") {
    // Not tied to novo: for "26" and "27" the purpose is set again on a saved row too, unlike "25"
    // in the group above.
    escreve("FINALIDADE_DOC", "22");
  } else if (codigo == "27") {
    escreve("FINALIDADE_DOC", "22");
    // The instalment is fixed for this kind, and DepoisDoLayout hides pnlParcelaIpvaReal, the
    // panel with the instalment radio, for "27".
    escreve("NUMERO_PARCELA_NOTIFICACAO", "5");
  } else if (codigo == "30") {
    escreve("FINALIDADE_DOC", "98");
  } else if (codigo == "31") {
    escreve("FINALIDADE_DOC", "98");
    contribuinte();
  }
  // The taxes pay no favoured party (nor does a list showing nothing).
  if (posicao < 0 || (posicao >= 5 && posicao <= 14))
    LimpaColunas(linha, {"RAZAO_SOCIAL_FAVORECIDO", "TIPO_PESSOA_FAVORECIDO"});
}

// What every kind adds after its row of the layout.
void DepoisDoLayout(TPaginaBanco& p, const std::string& codigo) {
  // The credit sub-page's row in the layout names no panels, so these two are hidden here by their
  // keys in paineisTributo.
  if (CodigoEm(codigo, {"01", "02", "03", "10"})) {
    p.Painel("exercicio")->Visible = false;
    p.Painel("fgts")->Visible = false;
  }
  if (codigo == "11") LayoutFgtsBoleto(p);
  // Only "16" and "17" decide this. Any other code reads the edit's present state and hands it
  // back, so the label is brought in line with the edit and the edit doesn't change.
  const bool referencia = codigo == "16" ? true : codigo == "17" ? false : p.Controle<TControl>("dbeReferenciaTributo")->Enabled;
  Habilita(p, {"lblReferenciaTributo", "dbeReferenciaTributo"}, referencia);
  // Assigned for every code, not just for "27", so that the panel comes back when another kind is
  // chosen.
  p.Controle<TControl>("pnlParcelaIpvaReal")->Visible = codigo != "27";
  Habilita(p, {"dbeCodBancoFornReal", "psqBancoReal1"}, codigo != "01");
  // Matches the columns AtualizaModalidade clears for the same two kinds; the agency edits are not
  // touched.
  Habilita(p, {"dbCcFornReal", "dbDigCcFornReal"}, !CodigoEm(codigo, {"02", "10"}));
  // The purpose of "30" and "31" is fixed at "98" by AtualizaModalidade, so the radio is closed
  // for them. It stays usable for "11", which shares the sub-page.
  Habilita(p, {"rgTipoServicoDupReal"}, !CodigoEm(codigo, {"30", "31"}));
  p.Controle<TControl>("ckPagFGTSReal")->Visible = codigo == "11";
}

DadosPaginaBanco Dados() {
  // The layout rows below take c_str() of these two strings, and the finished page outlives this
  // function. Being static they keep those characters valid; as plain locals they would be
  // destroyed on return and a stored pointer would dangle.
  static const std::string ddmmaaaa = RotuloExercicioEntreAspas("DDMMAAAA");
  static const std::string mmaaaa = RotuloExercicioEntreAspas("MMAAAA");
  DadosPaginaBanco d;
  // The same number is written as text, "356", by AtualizaModalidade for kinds "01" and "10"; the
  // two must stay equal.
  d.codigoBanco = 356;
  d.aba = "TabReal";
  d.caption = "Banco Real";
  d.nomeBanco = "Banco Real";
  d.comboForma = "dbFormaLancamentoReal";
  // The order is part of the logic: AtualizaModalidade clears the favoured party for positions 5
  // to 14, which are "16" at 5 through "27" at 14, with "20" among them at 8. An entry inserted or
  // moved before position 15 shifts that range and would clear the party for the wrong kind. New
  // entries are best added after it, as "41" and "43" are at 17 and 18.
  d.formas = {{"Crédito em Conta Corrente", "01"},
              {"Cheque Pagamento / Administrativo", "02"},
              {"DOC / TED", "03"},
              {"Recibo (OP à Disposição)", "10"},
              {"Pagamento de Contas e Tributos com Código de Barras", "11"},
              {"Tributo - DARF Normal", "16"},
              {"Tributo - GPS (Guia da Previdência Social)", "17"},
              {"Tributo - DARF Simples", "18"},
              {"Pagamento com Autenticação", "20"},
              {"Tributo - GARE SP ICMS", "22"},
              {"Tributo - GARE SP DR", "23"},
              {"Tributo - GARE SP ITCMD", "24"},
              {"Tributo - IPVA SP", "25"},
              {"Tributo - Licenciamento SP", "26"},
              {"Tributo - DPVAT SP", "27"},
              {"Liquidação de Títulos do Próprio Banco", "30"},
              {"Pagamento de Títulos de Outros Bancos", "31"},
              {"TED - Outra Titularidade", "41"},
              {"TED - Mesma Titularidade", "43"}};
  d.edtValor = "DBEdit17";
  d.pnlFavorecido = "pnlFavorecidoReal";
  d.edtFavorecido = "DBEdit20";
  d.pnlDadosFavorecido = "pnlDadosFavorecidoReal";
  d.rgTipoPessoa = "rgTipoPessoaReal";
  d.edtCnpjCpf = "DBEdit34";
  d.favorecido = {"pnlFavorecidoReal", "pnlDadosFavorecidoReal", "pnlFavorecidoReal", "pnlDadosFavorecidoReal"};
  d.pageControl = "pgFormaLancReal";
  d.tabCredito = "TabCreditoCCReal";
  d.captionCredito = "Crédito em Conta Corrente";
  d.tabBoleto = "TabDupBancariaReal";
  d.captionBoleto = "Liquidação de Títulos em Carteira de Cobrança";
  d.tabTributo = "TabTributoReal";
  d.captionTributo = "Tributo ";
  d.edtBancoCredito = "dbeCodBancoFornReal";
  d.btnBancoCredito = "psqBancoReal1";
  d.txtBancoCredito = "dbtBancoCreditoReal";
  d.edtAgencia = "dbAgFornReal";
  d.edtDigitoAgencia = "dbDigAgFornReal";
  d.edtConta = "dbCcFornReal";
  d.edtDigitoConta = "dbDigCcFornReal";
  d.rgCamara = "rgCamaraCompensacaoReal";
  d.itensCamara = {{"DOC", "700"}, {"TED", "018"}};
  // No panel surrounds the service radio on this page, so nothing here shows or hides one by kind.
  d.pnlTipoServico = nullptr;
  d.rgTipoServico = "rgTipoServicoReal";
  // Includes "20", "22" and "98", the purposes AtualizaModalidade writes, so each of those
  // defaults has an entry to match.
  d.itensTipoServico = {{"Bloqueto Eletrônico", "03"},
                        {"Pagamento Dividendos", "10"},
                        {"Consulta de Tributos a pagar", "14"},
                        {"Pagamento Fornecedor", "20"},
                        {"Pagamento de Contas, Tributos e Impostos", "22"},
                        {"Alegação do Sacado", "29"},
                        {"Pagamento Salários", "30"},
                        {"Pagamento Sinistros Segurados", "50"},
                        {"Pagamento Despesas Viajante em Trânsito", "60"},
                        {"Pagamento Autorizado", "70"},
                        {"Pagamento Credenciados", "75"},
                        {"Pagamento Representantes/Vendedores Autorizados", "80"},
                        {"Pagamento Benefícios", "90"},
                        {"Pagamentos Diversos", "98"}};
  d.rgTipoLayout = "rgTipoLayoutReal";
  d.edtBancoBoleto = "dbtCodBancoFornReal";
  d.btnBancoBoleto = "psqBancoReal";
  d.btnCadBanco = "SpeedButton15";
  d.lblBancoBoleto = "lblBancoFornReal";
  d.edtTipoCodBar = "dbtTipoCodBarReal";
  d.btnTipoCodBar = "psqTipoCodBarReal";
  d.lblTipoCodBar = "lblTipoCodBarReal";
  d.lblCodBar = "lblCodBarReal";
  d.edtCodBar = "edtCodBarReal";
  d.btnApagaCodBar = "SpeedButton16";
  d.tiposChecados = {"30", "31"};
  d.rgTipoServicoBoleto = "rgTipoServicoDupReal";
  d.itensTipoServicoBoleto = ItensTipoServicoTributo();
  d.ckFgts = "ckPagFGTSReal";
  d.gridBoleto = "DBCtrlGrid4";
  d.edtCampoBoleto = "dbeCampoBoletoReal";
  d.lampada = "ComLed4";
  d.rotuloLampada = "lblCodBarraReal";
  d.rgTipoContribuinte = "cxDBRadioGroup1";
  d.itensTipoContribuinte = ItensTipoContribuinte(false);
  // The reference number is absent from this list: it is declared in controles as a separate label
  // and edit, which DepoisDoLayout needs by name to switch the two together.
  d.camposTributo = {{"DBEdit42", "Código Receita (Tributo)", "CODIGO_RECEITA_TRIBUTO", true},
                     {"dbeIdentContribuinte", "Identificação Contribuinte", "ID_CONTRIBUINTE", true},
                     {"DBEdit35", "Nome Contribuinte", "NOME_CONTRIBUINTE", true}};
  // The first string is the key used by the layout rows and by Painel in DepoisDoLayout. A key
  // changed here must be changed in both.
  d.paineisTributo = {
      {"fgts",
       "pnlFGTSReal",
       {{"DBEdit54", "Identificação do FGTS", "ID_FGTS", true},
        {"DBEdit55", "Lacre Conectividade Social", "NUMERO_LACRE_CONECT_SOCIAL", true},
        {"DBEdit56", "-", "DIGITO_LACRE_CONECT_SOCIAL", true}}},
      {"exercicio", "pnlDataExercicio", {{"DBEdit53", "Exercício", "EXERCICIO", true}}},
      {"parcela", "pnlParcelaTributoReal", {{"DBEdit45", "Número da Parcela / Notificação", "NUMERO_PARCELA_NOTIFICACAO", true}}},
      {"receita", "pnlReceitaTributoReal", {{"dbeReceitaBrutaAc", "Valor Receita Bruta Acumulada", "VALOR_RECEITA_BRUTA_ACUMULADA"}}},
      {"outras", "pnlValorOutrasEntidadesReal", {{"DBEdit105", "Valor Outras Entidades", "VALOR_OUTRAS_ENTIDADES"}}},
      {"ie",
       "pnlIeTributoReal",
       {{"DBEdit43", "Inscrição Estadual / Cód. Município / N° Declaração", "INSCRICAO_ESTADUAL", true}}},
      {"divida", "pnlDividaAtivaTributoReal", {{"DBEdit44", "Código Dívida Ativa / N° Etiqueta", "CODIGO_DIVIDA_ATIVA", true}}},
      {"servico", "pnlTipoServicoTributoReal", {}, "cxDBRadioGroup2", "FINALIDADE_DOC", ItensTipoServicoTributo()},
  };
  using T = TipoControle;
  // Each control names its parent in .pai, and TabIpvaReal and pnlParcelaIpvaReal stand ahead of
  // the controls they hold. The IPVA edits share columns with the tribute sub-page, such as
  // CODIGO_RECEITA_TRIBUTO, ID_CONTRIBUINTE and EXERCICIO, so a value entered on one sub-page is
  // the row's value for the other too.
  d.controles = {
      {.tipo = T::Rotulo, .nome = "lblReferenciaTributo", .pai = "TabTributoReal", .caption = "Nº Referência (Tributo)"},
      {.tipo = T::Edit, .nome = "dbeReferenciaTributo", .pai = "TabTributoReal", .coluna = "NUMERO_REFERENCIA_TRIBUTO",
       .maiusculas = true},
      {.tipo = T::Aba, .nome = "TabIpvaReal", .pai = "pgFormaLancReal", .caption = "Ipva"},
      {.tipo = T::Radio, .nome = "cxDBRadioGroup3", .pai = "TabIpvaReal", .caption = "Tipo de Identificação do Contribuinte",
       .coluna = "TIPO_CONTRIBUINTE", .itens = ItensTipoContribuinte(false)},
      {.tipo = T::Edit, .nome = "dbeCodReceitaIpvaReal", .pai = "TabIpvaReal", .caption = "Código Receita (Tributo)",
       .coluna = "CODIGO_RECEITA_TRIBUTO", .maiusculas = true},
      {.tipo = T::Edit, .nome = "dbeIdContribuinteIpvaReal", .pai = "TabIpvaReal", .caption = "Identificação Contribuinte",
       .coluna = "ID_CONTRIBUINTE", .maiusculas = true},
      {.tipo = T::Edit, .nome = "dbeNomeContribuinteIpvaReal", .pai = "TabIpvaReal", .caption = "Nome Contribuinte",
       .coluna = "NOME_CONTRIBUINTE", .maiusculas = true},
      {.tipo = T::Edit, .nome = "dbeExercicioIpvaReal", .pai = "TabIpvaReal", .caption = "Exercício/Ano Base (AAAA)",
       .coluna = "EXERCICIO", .maiusculas = true},
      {.tipo = T::Edit, .nome = "dbeRenavamReal", .pai = "TabIpvaReal", .caption = "Renavam", .coluna = "RENAVAM",
       .maiusculas = true},
      {.tipo = T::Edit, .nome = "dbePlacaReal", .pai = "TabIpvaReal", .caption = "Placa", .coluna = "PLACA", .maiusculas = true},
      {.tipo = T::Edit, .nome = "dbeCodMunicipioReal", .pai = "TabIpvaReal", .caption = "Código Município",
       .coluna = "CODIGO_MUNICIPIO", .maiusculas = true},
      {.tipo = T::Edit, .nome = "dbeUfReal", .pai = "TabIpvaReal", .caption = "Unidade Federativa",
       .coluna = "UNIDADE_FEDERATIVA", .maiusculas = true},
      {.tipo = T::Painel, .nome = "pnlParcelaIpvaReal", .pai = "TabIpvaReal"},
      {.tipo = T::Radio, .nome = "cxDBRadioGroup4", .pai = "pnlParcelaIpvaReal", .caption = "Parcela",
       .coluna = "NUMERO_PARCELA_NOTIFICACAO",
       .itens = ItensParcelaIpva(false)},
  };
  d.radiosFonteNormal = {"rgTipoPessoaReal", "rgCamaraCompensacaoReal", "rgTipoServicoReal"};
  // A code belongs to one row only. "16" and "18" ask for the full date, "17" and "22" to "24" for
  // month and year. The IPVA row lists no panels, because that sub-page has its own controls,
  // declared above.
  d.layout = {
      {{"01", "02", "03", "10", "20", "41", "43"}, "TabCreditoCCReal", +1, +1},
      {{"11"}, "TabDupBancariaReal", +1, -1},
      {{"16"}, "TabTributoReal", -1, -1, true, {"exercicio", "outras", "servico"}, ddmmaaaa.c_str()},
      {{"17"}, "TabTributoReal", -1, -1, true, {"exercicio", "outras", "servico"}, mmaaaa.c_str()},
      {{"18"}, "TabTributoReal", -1, -1, true, {"exercicio", "receita", "outras", "servico"}, ddmmaaaa.c_str()},
      {{"19"}, "TabTributoReal", -1, -1, true, {"servico"}},
      {{"22", "23", "24"}, "TabTributoReal", -1, -1, true, {"exercicio", "parcela", "ie", "divida", "servico"}, mmaaaa.c_str()},
      {{"25", "26", "27"}, "TabIpvaReal", -1, -1},
      {{"30", "31"}, "TabDupBancariaReal", +1, +1},
  };
  // DepoisDoLayout touches controls and AtualizaModalidade touches the row. A kind whose rule has
  // both sides, like "27" with its fixed instalment, needs a change in each.
  d.depoisDoLayout = DepoisDoLayout;
  d.aoMudarForma = AtualizaModalidade;
  return d;
}

}  // namespace

const DadosPaginaBanco& PaginaBancoReal() {
  // Built once, on the first call, and kept to the end of the program; the references handed out
  // stay valid and all show the same data.
  static const DadosPaginaBanco dados = Dados();
  return dados;
}

}  // namespace korva::finance
