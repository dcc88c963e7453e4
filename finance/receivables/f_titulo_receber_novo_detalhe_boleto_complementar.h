#pragma once
// TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar ("Título a Receber Detalhe - Boleto
// Complementar", or "… - Boleto Substituto"): converts the receivable of the detail into a new
// receivable with a boleto of its own. It proposes the new receivable's number, accounting
// account, collection species, bank, current account, due date and value basis; "&Gravar" has the
// database generate it (korva_fin.pkg_titulo_receber.gera_titulo_complementar) and turns into
// "&Desfazer", which undoes the conversion while the new receivable has no boleto; "&Detalhes"
// shows the generated receivable and "&Imprime" produces or shows its boleto.
//
// The source is the current row of the receivables list, which the detail edits; the detail
// creates this form, sets v_origem_processo ("C" complementary, "S" substitute), shows it
// modally and releases it.
#include <string>
#include <utility>
#include <vector>

#include "frame/forms/global_form5.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/ui/edits.h"
#include "platform/ui/lists.h"

namespace korva::finance {

class TF_Titulo_Receber_Novo;
class TF_Titulo_Receber_Novo_Detalhe;

class TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar : public TF_Consult_Form5 {
  KORVA_COMPONENT(TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar, TF_Consult_Form5)

 public:
  TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar(TComponent* owner, TF_Titulo_Receber_Novo& lista);

  TSpeedButton* B_Gravar;  // "&Gravar" / "&Desfazer"
  TLabel* lblCliente;      // the source's customer: code " - " name
  TEdit* edtTitulo;        // "Título"
  TCurrencyEdit* edtContaContabil;  // "Conta Contábil"
  TSpeedButton* btnContaContabil;
  TLabel* lblContaContabil;
  TCurrencyEdit* edtEspecieCobranca;  // "Espécie Cobrança"
  TSpeedButton* btnEspecieCobranca;
  TLabel* lblEspecieCobranca;
  TCurrencyEdit* edtBanco;  // "Banco"
  TSpeedButton* btnBanco;
  TLabel* lblBanco;
  TCurrencyEdit* edtContaCorrente;  // "Conta Corrente": the account number
  TSpeedButton* btnContaCorrente;
  TLabel* lblContaCorrente;
  TDateEdit* edtDataVencimento;  // "Data Vencimento"
  TLabel* lblValor;              // "Valor"
  TRadioGroup* cxRadioGroupValor;  // "Aberto" (VA), "Atualizado" (VT)

  data::Query Q_NumeroTitulo;
  data::Query Q_LocalizaTitulo;
  data::Query Q_TituloReceberGerado;
  data::DataSource DS_TituloReceberGerado;
  data::Query Q_VerificaBoleto;
  data::Query Q_ParametrosPlugBoleto;
  data::Query Q_Obs_Banco;
  data::Query Q_SolicitaPlugBoleto;

  std::string v_origem_processo;  // "C" complementary, "S" substitute
  std::string v_numero_titulo;
  double v_sequencial_conta_corrente = 0;
  double NewCodBanco = 0;
  double OldCodBanco = 0;

  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action);
  void B_GravarClick(TObject* Sender);
  void b_detalheClick(TObject* Sender);
  void b_imprimeClick(TObject* Sender);
  void cxRadioGroupValorClick(TObject* Sender);
  void edtContaContabilExit(TObject* Sender);
  void btnContaContabilClick(TObject* Sender);
  void edtEspecieCobrancaExit(TObject* Sender);
  void btnEspecieCobrancaClick(TObject* Sender);
  void edtBancoEnter(TObject* Sender);
  void edtBancoExit(TObject* Sender);
  void btnBancoClick(TObject* Sender);
  void edtContaCorrenteExit(TObject* Sender);
  void btnContaCorrenteClick(TObject* Sender);

  // The account search over the bank of the bank edit; the chosen row's column `colunaRetorno`
  // (the account's key for 5), Null when cancelled.
  Variant pesquisaContaCorrente(int colunaRetorno);
  // The collection mode of the receivable's current account (TIPO_REMESSA).
  std::string TipoParametrizacao(double ATituloReceber);
  void habilitaQueriesPlugBoleto();
  void fechaQueriesPlugBoleto();

 private:
  TF_Titulo_Receber_Novo_Detalhe& Detalhe() const;
  data::Query& Origem() const;
  // The next free number after the source's (same company, customer and title species).
  std::string GeraNumeroTitulo(double sequencial);
  std::string ProximoNumero(double sequencial);
  void LimpaContaCorrente();
  void MostraValor();
  // The company restriction of the account statements, when the companies use local companies.
  std::string RestricaoEmpresa(const Variant& empresa, std::vector<std::pair<std::string, Variant>>& valores) const;
  // The generated receivable's boleto: stored (open it, or register and print it) or new (the
  // boleto form, when its account is homologated).
  void ImprimeBoletoGerado();
  void AtualizaEstado();

  TF_Titulo_Receber_Novo& lista_;
};

}  // namespace korva::finance
