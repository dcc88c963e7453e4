#pragma once
// The bank page pattern of the payment modality form: every paying bank's tab is the same few
// families of controls (payment-kind list, favoured party, supplier bank of the credit sub-page,
// supplier bank, barcode type and barcode of the boleto sub-page, tribute panels), so a page is
// a table of names, captions and per-bank differences that one engine builds and wires. The
// field layout per payment kind (which sub-page and panels a kind shows) is a table of the page
// too; the few steps that are truly a bank's own are a function of its page.
#include <array>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

#include "finance/modality/contas_tributos.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/edits.h"
#include "platform/ui/lists.h"
#include "platform/ui/pages.h"
#include "platform/ui/standard_controls.h"

namespace korva {
class TDBComboBox;
class TDBGrid;
}  // namespace korva

namespace korva::finance {

class TF_Titulo_Pagar_Detalhe_Modalidade;
class TPaginaBanco;

// One entry of a bank's payment-kind list: the text stored in DESCRICAO_MODALIDADE and the code
// stored in MODALIDADE_PAGAMENTO.
struct FormaLancamento {
  const char* texto;
  const char* codigo;
};

// An item of a data-aware radio group: caption and stored value.
struct ItemRadio {
  const char* caption;
  const char* valor;
};

// A data edit of a page: name, caption of the label before it (none when empty), column, upper
// case.
struct CampoPagina {
  const char* nome;
  const char* rotulo;
  const char* coluna;
  bool maiusculas = false;
};

// A panel of the tribute sub-page holding a few data edits.
struct PainelTributo {
  const char* papel = nullptr;  // the role the layout table names: "fgts", "exercicio", "parcela", …
  const char* nome = nullptr;
  std::vector<CampoPagina> campos = {};
  const char* radio = nullptr;  // a radio group of the panel (the tribute's service type)
  const char* colunaRadio = nullptr;
  std::vector<ItemRadio> itensRadio = {};
};

// How the credit sub-page's supplier bank exit differs from bank to bank.
enum class SaidaBancoCredito {
  BancoDoBrasil,  // names the bank; bank 1 empties the clearing chamber
  NomeOuVazio,    // an empty code empties the name
  Sempre,         // every exit names the bank, an empty code counting as 0; database errors ignored
  SoComCodigo,    // only a code other than 0 names the bank; database errors ignored
  Obrigatorio,    // a typed code must name a bank: else its message, the name emptied, abandon
  Encontrado,     // as NomeOuVazio, and a code whose bank stays unnamed is refused
};

// A control of a page beyond the families, built from its row: kind, name, parent (the page's
// tab when none), caption, bound column, items, upper case and length.
enum class TipoControle { Aba, Painel, Rotulo, Edit, Radio, Check, Lookup, Botao, Texto, Memo };
struct ControlePagina {
  TipoControle tipo;
  const char* nome;
  const char* pai = nullptr;
  const char* caption = nullptr;
  const char* coluna = nullptr;
  std::vector<ItemRadio> itens = {};
  bool maiusculas = false;
  int tamanho = 0;
  // A lookup's list (one of the form's four lookup data sources), or "DS_TituloAtual" for a control
  // bound to the payable itself rather than the modality row.
  const char* lista = nullptr;
};

// The "Contas e Tributos com Código de Barras" sub-page of a page (kind 11): its names and captions.
struct PaginaContas {
  const char* aba = nullptr;
  const char* rgTipoLayout = nullptr;
  const char* edtCodBarra = nullptr;
  std::array<const char*, 4> blocos = {};
  const char* edtVencimento = nullptr;
  const char* edtPagamento = nullptr;
  const char* edtValor = nullptr;
  const char* btnLimpaCodigo = nullptr;
  const char* btnLimpaBlocos = nullptr;
  const char* lampada = nullptr;  // the reader lamp, where the sub-page has one
  const char* rotuloLampada = nullptr;
  bool focoNoBlocoDeixado = true;
  bool gravaValorDocumento = false;
};

// The favoured-party defaults of a new row: the controls whose visibility lets the supplier's name
// (preenche) and document (preencheDados) in, and whose hiding, while this bank's page is shown,
// takes them out again (limpa, limpaDados). A tab counts by its tab, a panel by its own flag;
// none: the control never counts.
struct RegraFavorecido {
  const char* preenche = nullptr;
  const char* preencheDados = nullptr;
  const char* limpa = nullptr;
  const char* limpaDados = nullptr;
};

// One row of the field layout: the kinds it applies to, the sub-page that becomes the only one
// shown, the favoured and favoured-data panels (+1 shown, -1 hidden, 0 unchanged), the tribute
// panels shown (the page's others hidden) and the exercise label.
struct LinhaLayout {
  std::vector<std::string> codigos = {};
  const char* subPagina = nullptr;
  int favorecido = 0;
  int dadosFavorecido = 0;
  bool ajustaTributos = false;
  std::vector<std::string> paineis = {};
  const char* rotuloExercicio = nullptr;
};

// Everything a bank page is: names and captions of its controls, its lists, its layout table and
// its own steps.
struct DadosPaginaBanco {
  int codigoBanco;
  bool cnab240 = false;  // bank 237: the CNAB 240 page (else the old PagFor page)
  const char* aba;
  const char* caption;
  const char* nomeBanco;  // for the messages of a page that is not in the module

  // Top panel: the kind list and the amount. A page with `formaLookup` lists its kinds from the
  // bank's kinds view (Q_ModalidadePagFor) in a lookup combo bound to MODALIDADE_PAGAMENTO; the
  // others hold their fixed list in a combo bound to DESCRICAO_MODALIDADE (`formaEditavel`: an
  // editable combo that swallows every key, so only the list changes it).
  const char* comboForma;
  std::vector<FormaLancamento> formas;
  const char* edtValor;
  bool formaLookup = false;
  bool formaEditavel = false;
  bool layoutNaMudanca = true;  // the kind's change runs the form's field layout after its own steps

  // Favoured party (with no panels the controls sit on the tab itself).
  const char* pnlFavorecido;
  const char* edtFavorecido;
  const char* pnlDadosFavorecido;
  const char* rgTipoPessoa;
  const char* edtCnpjCpf;
  bool saidaFavorecido = false;  // leaving the name sets a natural person
  // A payable with a favoured party locks the credit sub-page's bank search (not on every page).
  bool travaPesquisaBanco = true;
  RegraFavorecido favorecido = {};

  // Sub-pages.
  const char* pageControl;
  const char* tabCredito;
  const char* captionCredito;
  const char* tabBoleto;
  const char* captionBoleto;
  const char* tabTributo;
  const char* captionTributo;

  // Credit sub-page: supplier bank, agency and account, clearing chamber and service type.
  const char* edtBancoCredito;
  const char* btnBancoCredito;
  const char* txtBancoCredito;
  SaidaBancoCredito saidaBancoCredito = SaidaBancoCredito::NomeOuVazio;
  const char* edtAgencia;
  const char* edtDigitoAgencia;
  const char* edtConta;
  const char* edtDigitoConta;
  const char* rgCamara;
  std::vector<ItemRadio> itensCamara;
  const char* pnlTipoServico;
  const char* rgTipoServico;
  std::vector<ItemRadio> itensTipoServico;

  // Boleto sub-page: layout choice, supplier bank, barcode type, barcode, service type, FGTS,
  // grid of boleto fields and the reader lamp.
  const char* rgTipoLayout;
  const char* edtBancoBoleto;
  const char* btnBancoBoleto;
  const char* btnCadBanco;
  const char* lblBancoBoleto;
  const char* edtTipoCodBar;
  const char* btnTipoCodBar;
  const char* lblTipoCodBar;
  const char* lblCodBar;
  const char* edtCodBar;
  const char* btnApagaCodBar;
  std::vector<std::string> tiposChecados;  // the kinds whose barcode is checked on exit
  bool exigeBanco = false;                 // a barcode needs the supplier bank first
  bool aparaCodBar = false;                // Enter trims the text before its test
  // The bank name and barcode type lookups let a database error reach the error handler.
  bool errosBanco = false;
  // A typed boleto bank code that names no bank is refused (the default type is still chosen).
  bool bancoBoletoObrigatorio = false;
  const char* rgTipoServicoBoleto;
  std::vector<ItemRadio> itensTipoServicoBoleto;
  const char* ckFgts;
  const char* gridBoleto;
  const char* edtCampoBoleto;
  const char* lampada;
  const char* rotuloLampada;

  // Tribute sub-page: the fields always shown and the panels the layout shows per kind.
  const char* rgTipoContribuinte;
  std::vector<ItemRadio> itensTipoContribuinte;
  std::vector<CampoPagina> camposTributo;
  std::vector<PainelTributo> paineisTributo;

  // Tab show: the radio groups whose caption font goes back to regular.
  std::vector<std::string> radiosFonteNormal;

  // The bills and taxes by barcode sub-page, built after the families' sub-pages.
  PaginaContas contas = {};

  // The page's own controls, built after the families' in their order, and its own handlers.
  std::vector<ControlePagina> controles;
  std::function<void(TPaginaBanco& pagina)> liga;
  // Every run of the form's field layout, whichever bank's page shows, before the bank's section.
  std::function<void(TPaginaBanco& pagina)> antesDoLayout;
  // The page's defaults beside the favoured party's, on every layout run whichever bank shows:
  // once before the supplier's document is copied and once after it (`documento`).
  std::function<void(TPaginaBanco& pagina, bool documento)> padroesFavorecido;
  // The form's show, while this page's tab is the one shown (before the field layout).
  std::function<void(TPaginaBanco& pagina)> aoMostrarForm;
  // The layout choice's click in place of the family's (label caption and grid).
  std::function<void(TPaginaBanco& pagina)> tipoLayoutClick;
  // After the barcode checks of the exit passed.
  std::function<void(TPaginaBanco& pagina)> depoisDaChecagem;

  // The field layout: the rows by kind, then the steps the bank adds for every kind.
  std::vector<LinhaLayout> layout;
  std::function<void(TPaginaBanco& pagina, const std::string& codigo)> depoisDoLayout;
  // The kind list's change: the code and defaults of the chosen position (before the layout).
  std::function<void(TPaginaBanco& pagina)> aoMudarForma;
};

// A built page: its controls by role and the family handlers, all bound to the modality row.
class TPaginaBanco {
 public:
  TPaginaBanco(TF_Titulo_Pagar_Detalhe_Modalidade& form, TPageControl& bancos, const DadosPaginaBanco& dados);

  const DadosPaginaBanco& Dados() const { return dados_; }
  TF_Titulo_Pagar_Detalhe_Modalidade& Form() { return form_; }
  TTabSheet* Aba() const { return aba_; }
  // A control of the page by its name (nullptr when the page has none).
  template <typename T>
  T* Controle(const char* nome) const {
    return nome == nullptr ? nullptr : dynamic_cast<T*>(Procura(nome));
  }
  TPanel* Painel(const std::string& papel) const;

  TDBComboBox* ComboForma() const { return comboForma_; }
  TDBLookupComboBox* LookupForma() const { return lookupForma_; }
  // The kind selector, whichever form it has.
  TWinControl* ControleForma() const;
  // The position of the chosen entry of a fixed kind list (-1 for none).
  int PosicaoForma() const;
  // The code of the chosen entry of a fixed kind list ("" for none).
  std::string CodigoForma() const;
  TPageControl* SubPaginas() const { return subPaginas_; }
  TPanel* PainelFavorecido() const { return pnlFavorecido_; }
  TPanel* PainelDadosFavorecido() const { return pnlDadosFavorecido_; }
  TEdit* EdtCodBar() const { return edtCodBar_; }
  // Whether the kind pays a boleto: a kind whose barcode the page checks, but the bills and taxes
  // paid by barcode.
  bool PagaBoleto(const std::string& modalidade) const;
  TRadioGroup* RgTipoLayout() const { return rgTipoLayout_; }
  TDBEdit* EdtBancoCredito() const { return edtBancoCredito_; }
  TDBEdit* EdtBancoBoleto() const { return edtBancoBoleto_; }
  TSpeedButton* BtnBancoCredito() const { return btnBancoCredito_; }
  TSpeedButton* BtnBancoBoleto() const { return btnBancoBoleto_; }
  // The bills and taxes by barcode sub-page (nullptr when the page has none).
  TContasTributos* Contas() const { return contas_.get(); }
  TDBEdit* EdtCodBarraContas() const { return edtCodBarraContas_; }
  TLabel* LblBancoBoleto() const { return lblBancoBoleto_; }
  TLabel* LblTipoCodBar() const { return lblTipoCodBar_; }
  TLabel* LblCodBar() const { return lblCodBar_; }
  data::DataSet& Linha() const;
  // Whether the control of the favoured-party rules counts (see RegraFavorecido).
  bool Conta(const char* nome) const;
  // The sub-page becomes the only one shown and the active one.
  void MostraSoSubPagina(TTabSheet* pagina);

  // The field layout of the row's kind (the page's rows, then its own steps).
  void AjustaLayout();
  // The tab was shown: its radio groups' captions go back to the regular font.
  void AoMostrar();
  // The FormShow resets: the barcode edit empty, the layout choices of the boleto and bills
  // sub-pages on "Código de Barra".
  void LimpaCodigoBarra();

  // Families (the handlers of the page's controls).
  void BancoCreditoExit();
  // The credit family's exit on another edit of the same column (a second credit sub-page).
  void BancoCreditoExit(TDBEdit* edit);
  void BancoBoletoExit();
  void TipoCodBarExit();
  void PesquisaBanco(TDBEdit* edit);
  // The bank search's dialog: the chosen bank code, Null when cancelled.
  Variant EscolheBanco();
  void PesquisaTipoCodBar();
  void CodBarExit();
  void CodBarEnter();
  void TipoLayoutClick();
  void FgtsChange();

 private:
  TComponent* Procura(const char* nome) const;
  void Constroi();
  void ConstroiCredito();
  void ConstroiBoleto();
  void ConstroiTributo();
  void ConstroiContas();
  void ConstroiControles();
  void Liga();
  void LigaBoleto();

  TF_Titulo_Pagar_Detalhe_Modalidade& form_;
  TPageControl& bancos_;
  const DadosPaginaBanco& dados_;
  TTabSheet* aba_ = nullptr;
  TDBComboBox* comboForma_ = nullptr;
  TDBLookupComboBox* lookupForma_ = nullptr;
  TPageControl* subPaginas_ = nullptr;
  TPanel* pnlFavorecido_ = nullptr;
  TPanel* pnlDadosFavorecido_ = nullptr;
  TDBEdit* edtBancoCredito_ = nullptr;
  TSpeedButton* btnBancoCredito_ = nullptr;
  TDBEdit* edtBancoBoleto_ = nullptr;
  TSpeedButton* btnBancoBoleto_ = nullptr;
  TLabel* lblBancoBoleto_ = nullptr;
  TDBEdit* edtTipoCodBar_ = nullptr;
  TSpeedButton* btnTipoCodBar_ = nullptr;
  TLabel* lblTipoCodBar_ = nullptr;
  TLabel* lblCodBar_ = nullptr;
  TEdit* edtCodBar_ = nullptr;
  TRadioGroup* rgTipoLayout_ = nullptr;
  std::map<std::string, TPanel*> paineis_;
  TDBEdit* edtCodBarraContas_ = nullptr;
  std::unique_ptr<TContasTributos> contas_;
};

// Writes a column of the row, putting it in edit first when it is only browsed.
void EscreveColuna(data::DataSet& linha, const char* coluna, const Variant& valor);
// Empties the columns of the row that hold something.
void LimpaColunas(data::DataSet& linha, std::initializer_list<const char*> colunas);
// Whether the code is one of the codes.
bool CodigoEm(const std::string& codigo, std::initializer_list<const char*> codigos);

// Lists several pages share: the tribute service types ('14', '22', '90', '98') and the taxpayer
// identification types, CNPJ coded '1' and CPF '2' or, on the pages that code them the other way,
// CNPJ '2' and CPF '1'.
const std::vector<ItemRadio>& ItensTipoServicoTributo();
const std::vector<ItemRadio>& ItensTipoContribuinte(bool cnpjDois);
// The seventeen FEBRABAN transfer purposes of the PIX sub-pages ('01' to '13', '16' to '19').
const std::vector<ItemRadio>& ItensFinalidadePix();
// The IPVA instalments ('1' to '8'), after the DPVAT's '0' where the page offers it.
const std::vector<ItemRadio>& ItensParcelaIpva(bool dpvat = true);
// The tribute rows of the pages whose tribute sub-page carries the lawyer's fee, the payment code
// and the reference number (Itaú, Bradesco CNAB 240), for their tribute tab.
std::vector<LinhaLayout> LayoutTributosComHonorario(const char* aba);
// Enables or disables the page's controls by name.
void Habilita(TPaginaBanco& pagina, std::initializer_list<const char*> nomes, bool habilitado);
// Kind 11 on a page whose boleto sub-page carries the FGTS check: ticked, the tribute tab shows
// beside the boleto sub-page with only the FGTS panel; unticked, the service type becomes '98'.
void LayoutFgtsBoleto(TPaginaBanco& pagina);
// The caption "Exercício" with its format between double quotes inside parentheses.
std::string RotuloExercicioEntreAspas(const char* formato);

// Families whose members are on the pages that carry them (no Banco do Brasil member).
// Leaving a favoured-party name edit with a name sets the person type to "F".
void FavorecidoExit(data::DataSet& linha);
// The "Código Pagamento" search: an INSS payment code of korva_rh.parametro_pagamento_inss into
// CODIGO_PARAMETRO_PAG_INSS, then the edit's exit.
void PesquisaCodigoPagamento(TDBEdit* edit);
// The payment code's exit: the code's id and description, or the message of an unknown code.
void CodigoPagamentoExit(data::DataSet& linha);

// The pages of the module, in the order the form builds them.
const std::vector<const DadosPaginaBanco*>& PaginasDeBanco();
// The pages, one per bank.
const DadosPaginaBanco& PaginaBancoDoBrasil();
const DadosPaginaBanco& PaginaBancoReal();
const DadosPaginaBanco& PaginaUnibanco();
const DadosPaginaBanco& PaginaCitibank();
const DadosPaginaBanco& PaginaBradescoPagFor();
const DadosPaginaBanco& PaginaHsbc();
const DadosPaginaBanco& PaginaSicoob();
const DadosPaginaBanco& PaginaBanrisul();
const DadosPaginaBanco& PaginaSafra();
const DadosPaginaBanco& PaginaSofisa();
const DadosPaginaBanco& PaginaItau();
const DadosPaginaBanco& PaginaSantander();
const DadosPaginaBanco& PaginaBradescoCnab240();

}  // namespace korva::finance
