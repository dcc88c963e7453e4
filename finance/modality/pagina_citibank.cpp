// The Citibank page (paying bank 745, three-digit kinds): a credit sub-page whose administrative
// cheque names the issuing branch from the form's branch list, and the boleto sub-page.
#include "finance/modality/f_titulo_pagar_detalhe_modalidade.h"
#include "finance/modality/pagina_banco.h"
#include "finance/receivables/titulo_receber_detalhe_pesquisa.h"
#include "frame/filters/db_combo_box.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "platform/ui/types.h"

namespace korva::finance {

namespace {

void AtualizaModalidade(TPaginaBanco& p) {
  data::DataSet& linha = p.Linha();
  LimpaColunas(linha, {"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS", "FINALIDADE_DOC", "CODIGO_COMPENSACAO"});
  if (linha.State() == data::dsInsert) EscreveColuna(linha, "TIPO_PESSOA_FAVORECIDO", Variant("F"));
  if (p.PosicaoForma() < 0) return;
  const std::string codigo = p.CodigoForma();
  EscreveColuna(linha, "MODALIDADE_PAGAMENTO", Variant(codigo));
  if (codigo != "073") LimpaColunas(linha, {"CODIGO_FILIAL"});
}

// The branch's name from the form's list; a code the list lacks is kept, unnamed.
void FilialExit(TPaginaBanco& p) {
  TLabel* nome = p.Controle<TLabel>("lblFilialCitiBank");
  data::DataSet* linha = p.Form().MainTable;
  if (linha == nullptr || !linha->Active() || Trim(linha->FieldByName("CODIGO_FILIAL").AsString()).empty()) {
    nome->Caption.clear();
    return;
  }
  data::Query Data_Base;
  Data_Base.SQL.SetText("select /*PRG #6018 */ * from (" + p.Form().SQL_FilialCitiBank + ") where \"Código\" = :codigo_filial");
  Data_Base.ParamByName("codigo_filial").SetValue(Variant(linha->FieldByName("CODIGO_FILIAL").AsString()));
  Data_Base.Open();
  nome->Caption = Data_Base.IsEmpty() ? std::string() : Data_Base.FieldByName("Filial").AsString();
}

void DepoisDoLayout(TPaginaBanco& p, const std::string& codigo) {
  p.Controle<TControl>("pnlFilialCCCtb")->Visible = codigo == "073";
  if (p.Controle<TTabSheet>("TabCreditoCCCtb")->TabVisible) FilialExit(p);
}

void Liga(TPaginaBanco& p) {
  auto* filial = p.Controle<TDBEdit>("dbeFilialCitiBank");
  auto* pesquisa = p.Controle<TSpeedButton>("psqFilialCitiBank");
  filial->OnExit = [&p](TObject*) { FilialExit(p); };
  pesquisa->OnClick = [&p, filial](TObject*) {
    if (filial->CanFocus()) filial->SetFocus();
    const Variant escolha = PesquisaGlobal(p.Form().SQL_FilialCitiBank, 1, false);
    if (!escolha.IsNull()) EscreveColuna(p.Linha(), "CODIGO_FILIAL", Variant(escolha.AsString()));
  };
  filial->OnKeyDown = [pesquisa](TObject*, Word& key, TShiftState) {
    if (key == VK_F3) pesquisa->Click();
  };
}

DadosPaginaBanco Dados() {
  DadosPaginaBanco d;
  d.codigoBanco = 745;
  d.aba = "TabCitibank";
  d.caption = "CitiBank";
  d.nomeBanco = "CitiBank";
  d.comboForma = "dbFormaLancamentoCtb";
  d.formas = {{"DOC COMPE", "071"},
              {"Transf. de fundos de uma conta Citibank para outra conta Citibank", "072"},
              {"Cheque administrativo", "073"},
              {"Pagamento de título bancário (Ficha de Compensação)", "081"},
              {"TED (novo)", "083"}};
  d.edtValor = "dbeValorCtb";
  d.pnlFavorecido = "pnlFavorecidoCtb";
  d.edtFavorecido = "dbeFavorecidoCtb";
  d.pnlDadosFavorecido = "pnlDadosFavorecidoCtb";
  d.rgTipoPessoa = "rgTipoPessoaCtb";
  d.edtCnpjCpf = "dbeCnpjCpfCtb";
  d.favorecido = {"pnlFavorecidoCtb", "pnlDadosFavorecidoCtb", "pnlFavorecidoCtb", "pnlDadosFavorecidoCtb"};
  d.pageControl = "pgFormaLancCtb";
  d.tabCredito = "TabCreditoCCCtb";
  d.captionCredito = "Crédito em Conta Corrente";
  d.tabBoleto = "TabDupBancariaCtb";
  d.captionBoleto = "Liquidação de Títulos em Carteira de Cobrança";
  d.tabTributo = nullptr;
  d.edtBancoCredito = "dbeCodBancoFornCtb";
  d.btnBancoCredito = "psqBancoCtb1";
  d.txtBancoCredito = "dbtBancoCreditoCtb";
  d.edtAgencia = "dbAgFornCtb";
  d.edtDigitoAgencia = "dbDigAgFornCtb";
  d.edtConta = "dbCcFornCtb";
  d.edtDigitoConta = "dbDigCcFornCtb";
  d.rgCamara = nullptr;
  d.pnlTipoServico = nullptr;
  d.rgTipoServico = nullptr;
  d.rgTipoLayout = "rgTipoLayoutCtb";
  d.edtBancoBoleto = "dbtCodBancoFornCtb";
  d.btnBancoBoleto = "psqBancoCtb";
  d.btnCadBanco = "SpeedButton19";
  d.lblBancoBoleto = "lblBancoFornCtb";
  d.edtTipoCodBar = "dbtTipoCodBarCtb";
  d.btnTipoCodBar = "psqTipoCodBarCtb";
  d.lblTipoCodBar = "lblTipoCodBarCtb";
  d.lblCodBar = "lblCodBarCtb";
  d.edtCodBar = "edtCodBarCtb";
  d.btnApagaCodBar = "SpeedButton20";
  d.tiposChecados = {"081"};
  d.aparaCodBar = true;
  d.rgTipoServicoBoleto = nullptr;
  d.ckFgts = nullptr;
  d.gridBoleto = "DBCtrlGridCtb";
  d.edtCampoBoleto = "dbeCampoBoletouCtb";
  d.lampada = "ComLed6";
  d.rotuloLampada = "lblCodBarraCtb";
  using T = TipoControle;
  d.controles = {
      {.tipo = T::Painel, .nome = "pnlFilialCCCtb", .pai = "TabCreditoCCCtb"},
      {.tipo = T::Edit, .nome = "dbeFilialCitiBank", .pai = "pnlFilialCCCtb", .caption = "Código Filial",
       .coluna = "CODIGO_FILIAL"},
      {.tipo = T::Botao, .nome = "psqFilialCitiBank", .pai = "pnlFilialCCCtb"},
      {.tipo = T::Rotulo, .nome = "lblFilialCitiBank", .pai = "pnlFilialCCCtb"},
  };
  d.layout = {
      {{"071", "072", "073", "083"}, "TabCreditoCCCtb", +1, +1},
      {{"081"}, "TabDupBancariaCtb", +1, +1},
  };
  d.depoisDoLayout = DepoisDoLayout;
  d.aoMudarForma = AtualizaModalidade;
  d.liga = Liga;
  return d;
}

}  // namespace

const DadosPaginaBanco& PaginaCitibank() {
  static const DadosPaginaBanco dados = Dados();
  return dados;
}

}  // namespace korva::finance
