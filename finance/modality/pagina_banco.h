#pragma once
// The bank page pattern of the payment modality form: every paying bank's tab is the same few
// families of controls (payment-kind list, favoured party, supplier bank of the credit sub-page,
// supplier bank, barcode type and barcode of the boleto sub-page, tribute panels), so a page is
// a table of names, captions and per-bank differences that one engine builds and wires. The
// field layout per payment kind (which sub-page and panels a kind shows) is a table of the page
// too; the few steps that are truly a bank's own are a function of its page.
#include <functional>
#include <map>
#include <string>
#include <vector>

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

  // Top panel: the kind list and the amount.
  const char* comboForma;
  std::vector<FormaLancamento> formas;
  const char* edtValor;

  // Favoured party.
  const char* pnlFavorecido;
  const char* edtFavorecido;
  const char* pnlDadosFavorecido;
  const char* rgTipoPessoa;
  const char* edtCnpjCpf;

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
  TPageControl* SubPaginas() const { return subPaginas_; }
  TPanel* PainelFavorecido() const { return pnlFavorecido_; }
  TPanel* PainelDadosFavorecido() const { return pnlDadosFavorecido_; }
  TEdit* EdtCodBar() const { return edtCodBar_; }
  TRadioGroup* RgTipoLayout() const { return rgTipoLayout_; }
  TDBEdit* EdtBancoCredito() const { return edtBancoCredito_; }
  TDBEdit* EdtBancoBoleto() const { return edtBancoBoleto_; }
  TSpeedButton* BtnBancoCredito() const { return btnBancoCredito_; }
  TSpeedButton* BtnBancoBoleto() const { return btnBancoBoleto_; }

  // The field layout of the row's kind (the page's rows, then its own steps).
  void AjustaLayout();
  // The tab was shown: its radio groups' captions go back to the regular font.
  void AoMostrar();
  // The FormShow resets: the barcode edit empty, the layout choice on "Código de Barra".
  void LimpaCodigoBarra();

  // Families (the handlers of the page's controls).
  void BancoCreditoExit();
  void BancoBoletoExit();
  void TipoCodBarExit();
  void PesquisaBanco(TDBEdit* edit);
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
  void Liga();
  data::DataSet& Linha() const;
  void MostraSoSubPagina(TTabSheet* pagina);

  TF_Titulo_Pagar_Detalhe_Modalidade& form_;
  TPageControl& bancos_;
  const DadosPaginaBanco& dados_;
  TTabSheet* aba_ = nullptr;
  TDBComboBox* comboForma_ = nullptr;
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
};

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
// The Banco do Brasil page.
const DadosPaginaBanco& PaginaBancoDoBrasil();

}  // namespace korva::finance
