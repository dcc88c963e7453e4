// The HSBC page (paying bank 399): a credit sub-page for credits, DOC, savings, salary cheques and
// federal taxes, and a boleto sub-page. The page lays itself out from its kind (the form's field
// layout has nothing for this bank); the form's show does the same from the stored code.
#include "finance/modality/f_titulo_pagar_detalhe_modalidade.h"
#include "finance/modality/pagina_banco.h"
#include "finance/receivables/titulo_receber_detalhe_pesquisa.h"
#include "frame/filters/db_combo_box.h"
#include "frame/korva_lookups.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"

namespace korva::finance {

namespace {

// How a kind leaves the credit sub-page's agency and account: editable (white) or read only
// (menu colour).
struct Conta {
  bool agencia;
  bool conta;
};

// The credit sub-page's state of a kind.
struct LayoutCredito {
  const char* codigo;
  const char* caption;
  Conta editavel;
  bool servico;   // the service type can be chosen
  bool inss;      // the INSS payment code is shown
  bool bancoPadrao;  // the kind's change proposes HSBC as the supplier bank
};

const LayoutCredito kCreditos[] = {
    {"01", "Crédito em Conta Corrente", {true, true}, true, false, true},
    {"02", "Crédito Administrativo", {true, false}, true, false, true},
    {"03", "DOC - Documento de Ordem de Crédito", {true, true}, true, false, false},
    {"05", "Crédito em Conta Poupança", {false, true}, true, false, true},
    {"07", "Emissão de Cheque Salário", {false, false}, true, false, true},
    {"34", "Arrecadação de Tributos Federeais", {false, false}, false, true, true},
};

void Editavel(TPaginaBanco& p, std::initializer_list<const char*> nomes, bool editavel) {
  for (const char* nome : nomes) {
    auto* edit = p.Controle<TDBEdit>(nome);
    edit->ReadOnly = !editavel;
    edit->Color = editavel ? clWindow : clMenu;
  }
}

// The supplier bank proposed: HSBC when none is set, named by the sub-page's exit.
void BancoPadrao(TPaginaBanco& p, bool credito) {
  data::DataSet& linha = p.Linha();
  if (linha.FieldByName("CODIGO_BANCO_FORNECEDOR").IsNull())
    EscreveColuna(linha, "CODIGO_BANCO_FORNECEDOR", Variant("399"));
  if (credito)
    p.BancoCreditoExit();
  else
    p.BancoBoletoExit();
}

void MostraInss(TPaginaBanco& p, bool mostra) {
  for (const char* nome : {"Label17", "DBEdit11", "DBText4", "SpeedButton9"}) p.Controle<TControl>(nome)->Visible = mostra;
}

// Lays the page out for the kind; `mudanca` adds what only the kind's change does (its defaults).
void Layout(TPaginaBanco& p, const std::string& codigo, bool mudanca) {
  data::DataSet& linha = p.Linha();
  for (const LayoutCredito& credito : kCreditos) {
    if (codigo != credito.codigo) continue;
    p.SubPaginas()->Visible = true;
    TTabSheet* pagina = p.Controle<TTabSheet>("TabSheet1");
    pagina->Caption = credito.caption;
    p.MostraSoSubPagina(pagina);
    Editavel(p, {"DBEdit7", "DBEdit9"}, credito.editavel.agencia);
    Editavel(p, {"DBEdit8", "DBEdit10"}, credito.editavel.conta);
    p.Controle<TDBRadioGroup>("AdrockDBRadioGroup12")->ReadOnly = !credito.servico;
    if (credito.codigo != std::string("07") && credito.codigo != std::string("34"))
      p.Controle<TDBEdit>("DBEdit3")->ReadOnly = false;
    if (!credito.inss && mudanca) LimpaColunas(linha, {"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"});
    MostraInss(p, credito.inss);
    if (!mudanca) return;
    if (codigo == "01" && linha.State() == data::dsInsert) EscreveColuna(linha, "TIPO_CONTA", Variant("1"));
    if (codigo == "05") EscreveColuna(linha, "TIPO_CONTA", Variant("2"));
    if (codigo == "34") EscreveColuna(linha, "FINALIDADE_DOC", Variant("95"));
    if (credito.bancoPadrao) BancoPadrao(p, true);
    return;
  }
  if (codigo != "30" && codigo != "31") return;
  p.SubPaginas()->Visible = true;
  TTabSheet* pagina = p.Controle<TTabSheet>("TabSheet2");
  pagina->Caption = codigo == "30" ? "Liquidação de Títulos em Carteira de Cobrança no HSBC"
                    : mudanca      ? "Liquidação de Títulos em Carteira de Cobrança em outros Bancos"
                                   : "Liquidação de Títulos em Carteira em outros Bancos";
  p.MostraSoSubPagina(pagina);
  if (!mudanca) {
    if (NumeroOuZero(linha.FieldByName("CODIGO_BANCO_FORNECEDOR").Value()) > 0) p.BancoBoletoExit();
    return;
  }
  if (codigo == "31" && NumeroOuZero(linha.FieldByName("CODIGO_BANCO_FORNECEDOR").Value()) == 399)
    LimpaColunas(linha, {"CODIGO_BANCO_FORNECEDOR"});
  EscreveColuna(linha, "TIPO_CONTA", Variant("1"));
  EscreveColuna(linha, "FINALIDADE_DOC", Variant("1"));
  if (codigo == "30") BancoPadrao(p, false);
}

void AtualizaModalidade(TPaginaBanco& p) {
  const std::string codigo = p.CodigoForma();
  // The blank last entry changes nothing.
  if (codigo.empty()) return;
  EscreveColuna(p.Linha(), "MODALIDADE_PAGAMENTO", Variant(codigo));
  Layout(p, codigo, true);
}

// The INSS code by the single-value lookup: no message for an unknown code, errors ignored.
void CodigoInssExit(data::DataSet& linha) {
  const data::Field& codigo = linha.FieldByName("CODIGO_PARAMETRO_PAG_INSS");
  if (codigo.IsNull() || NumeroOuZero(codigo.Value()) == 0) return;
  try {
    EscreveColuna(linha, "DESCRICAO_PARAMETRO_PAG_INSS",
                  BuscaValor("korva_rh.parametro_pagamento_inss", "DESCRICAO", "CODIGO", "", codigo.Value()));
    EscreveColuna(linha, "ID_PARAMETRO_PAGAMENTO_INSS",
                  BuscaValor("korva_rh.parametro_pagamento_inss", "ID_PARAMETRO_PAGAMENTO_INSS", "CODIGO", "",
                             codigo.Value()));
  } catch (const Exception&) {
    // The code's description and id stay as they were.
  }
}

void Liga(TPaginaBanco& p) {
  data::DataSet& linha = p.Linha();
  // A credit without a service type pays a supplier.
  const auto servicoPadrao = [&linha](TObject*) {
    if (linha.FieldByName("FINALIDADE_DOC").IsNull()) EscreveColuna(linha, "FINALIDADE_DOC", Variant("20"));
  };
  p.Controle<TDBEdit>("DBEdit5")->OnExit = servicoPadrao;
  p.Controle<TDBRadioGroup>("AdrockDBRadioGroup6")->OnExit = servicoPadrao;
  auto* inss = p.Controle<TDBEdit>("DBEdit11");
  auto* pesquisa = p.Controle<TSpeedButton>("SpeedButton9");
  inss->OnExit = [&linha](TObject*) { CodigoInssExit(linha); };
  pesquisa->OnClick = [inss](TObject*) { PesquisaCodigoPagamento(inss); };
  inss->OnKeyDown = [pesquisa](TObject*, Word& key, TShiftState) {
    if (key == VK_F3) pesquisa->Click();
  };
}

DadosPaginaBanco Dados() {
  DadosPaginaBanco d;
  d.codigoBanco = 399;
  d.aba = "TabHSBC";
  d.caption = "HSBC";
  d.nomeBanco = "HSBC";
  d.comboForma = "DBComboBox2";
  d.formaEditavel = true;
  d.layoutNaMudanca = false;
  d.formas = {{"Crédito Conta Corrente", "01"},
              {"Crédito Administrativo", "02"},
              {"DOC - Documento de Crédito", "03"},
              {"Crédito em Conta Poupança", "05"},
              {"Emissão de Cheque Salário", "07"},
              {"Arrecadação de Tributos Federais", "34"},
              {"Liquidação de Títulos em Carteira de Cobrança no HSBC", "30"},
              {"Liquidação de Títulos em Carteira em outros Bancos", "31"},
              {"", ""}};
  d.edtValor = "DBEdit3";
  d.pnlFavorecido = nullptr;
  d.edtFavorecido = "DBEdit4";
  d.pnlDadosFavorecido = nullptr;
  d.rgTipoPessoa = "AdrockDBRadioGroup4";
  d.edtCnpjCpf = "DBEdit5";
  d.saidaFavorecido = true;
  d.favorecido = {"TabHSBC", "TabHSBC", "TabHSBC", "TabHSBC"};
  d.pageControl = "PageControl3";
  d.tabCredito = "TabSheet1";
  d.captionCredito = "Crédito em Conta Corrente";
  d.tabBoleto = "TabSheet2";
  d.captionBoleto = "Liquidação de Títulos em Carteira de Cobrança no HSBC";
  d.tabTributo = nullptr;
  d.edtBancoCredito = "DBEdit6";
  d.btnBancoCredito = "SpeedButton8";
  d.txtBancoCredito = "DBText3";
  d.saidaBancoCredito = SaidaBancoCredito::SoComCodigo;
  d.edtAgencia = "DBEdit7";
  d.edtDigitoAgencia = "DBEdit9";
  d.edtConta = "DBEdit8";
  d.edtDigitoConta = "DBEdit10";
  d.rgCamara = "AdrockDBRadioGroup16";
  d.itensCamara = {{"DOC", "700"}, {"TED", "018"}};
  d.pnlTipoServico = nullptr;
  d.rgTipoServico = "AdrockDBRadioGroup12";
  d.itensTipoServico = {{"Pagamento de Dividendos", "10"},
                        {"Pagamento de Fornecedores", "20"},
                        {"Paramento de Tributos de Impostos", "22"},
                        {"Pagamento de Empréstimos", "34"},
                        {"Pagamento de Comissões", "36"},
                        {"Pagamento de Lojistas ", "40"},
                        {"Pagamento Despesas Viajante em Trânsito", "60"},
                        {"Pag. Adiantamento/Acerto despesa de Viagens", "61"},
                        {"Reembolso de Despesas", "62"},
                        {"Reembolso Autorizado", "70"},
                        {"Pagamento de Benefícios (Complementação Aposentaria/Pensão)", "90"},
                        {"Pagamento Assistência Médica/Odontológica", "91"},
                        {"Pagamento PIS/PASEP", "92"},
                        {"Pagamento da Guia da Previdência Social", "95"},
                        {"Pagamento Salário", "30"},
                        {"Pagamento Adiantamento Salário", "31"},
                        {"Pagamento Décimo Terceiro", "32"},
                        {"Pagamento de Férias", "33"},
                        {"Pagamento Aposentadoria/Outras", "39"}};
  d.rgTipoLayout = "rgTipoLayoutHSBC";
  d.edtBancoBoleto = "DBEdit13";
  d.btnBancoBoleto = "SpeedButton10";
  d.btnCadBanco = "SpeedButton11";
  d.lblBancoBoleto = "Label21";
  d.edtTipoCodBar = "dbtTipoCodBarHSBC";
  d.btnTipoCodBar = "psqTipoCodBarHSBC";
  d.lblTipoCodBar = "lblTipoCodBarHSBC";
  d.lblCodBar = "Label20";
  d.edtCodBar = "edtCodBarHSBC";
  d.btnApagaCodBar = "SpeedButton12";
  d.tiposChecados = {"31"};
  d.rgTipoServicoBoleto = nullptr;
  d.ckFgts = nullptr;
  d.gridBoleto = "DBCtrlGrid2";
  d.edtCampoBoleto = "dbeCampoBoletoHSBC";
  d.lampada = "ComLed2";
  d.rotuloLampada = "lblCodBarHSBC";
  using T = TipoControle;
  d.controles = {
      {.tipo = T::Radio, .nome = "AdrockDBRadioGroup6", .pai = "TabSheet1", .caption = "Tipo da Conta",
       .coluna = "TIPO_CONTA", .itens = {{"1 - Conta Corrente", "1"}, {"2 - Poupança", "2"}}},
      {.tipo = T::Rotulo, .nome = "Label17", .pai = "TabSheet1", .caption = "Código Pagamento INSS"},
      {.tipo = T::Edit, .nome = "DBEdit11", .pai = "TabSheet1", .coluna = "CODIGO_PARAMETRO_PAG_INSS"},
      {.tipo = T::Botao, .nome = "SpeedButton9", .pai = "TabSheet1"},
      {.tipo = T::Texto, .nome = "DBText4", .pai = "TabSheet1", .coluna = "DESCRICAO_PARAMETRO_PAG_INSS"},
  };
  d.aoMudarForma = AtualizaModalidade;
  d.aoMostrarForm = [](TPaginaBanco& p) { Layout(p, p.Linha().FieldByName("MODALIDADE_PAGAMENTO").AsString(), false); };
  d.liga = Liga;
  return d;
}

}  // namespace

const DadosPaginaBanco& PaginaHsbc() {
  static const DadosPaginaBanco dados = Dados();
  return dados;
}

}  // namespace korva::finance
