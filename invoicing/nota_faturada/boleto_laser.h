#pragma once
// The laser boleto run of the invoiced-notes boleto dialog ("Impressão a &Laser"): the boletos of
// the selected notes printed on plain paper, one receivable after the other. For each open
// receivable the server gives it its nosso número (committed before the boleto prints), the
// range of the bank or account is checked, and the boleto component is filled and printed; an
// account set to print through the boleto component CobreBemX hands the receivable to it.
//
// The object holds what the run uses of the dialog: its data sets, its state and the values of
// its controls, which the dialog sets before it calls B_ImpressaoLaserClick.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "edoc/boleto/cobrebemx.h"

#include "platform/base/datetime.h"
#include "platform/base/variant.h"
#include "platform/boleto/titulo.h"
#include "platform/data/query.h"

namespace korva {

class TImpressaoBoletoLaser {
 public:
  TImpressaoBoletoLaser();

  // --- the dialog's controls and state, set by the dialog ---
  double CurrencyEdit1 = 0;               // the bank
  TDateTime AdrockDateTimeEdit1 = 0;      // the base date of index-corrected receivables
  std::vector<double> NotasSelecionadas;  // SEQUENCIAL_NOTA_SAIDA of the grid's selected rows
  std::string RamoAtividade;
  std::string Metodo_Faturamento;
  std::string Calculo_Mora;
  std::string Calculo_Multa;
  std::string sql_boleto_laser;
  std::string sql_boleto_avulso;
  std::string clausula_in;  // the selected notes, comma-separated (companies other than 'FRIG', 'SOAP')
  // Closes and reopens the dialog's note list (Q_Nota) once the run ends.
  std::function<void()> reabreNotas;

  // --- the run's data sets and state ---
  data::Query Q_Impressao_Boleto_Laser;
  data::Query Q_Parametros;
  data::Query Q_ParametrosFinanceiro;
  data::Query Q_DadosCedente;
  data::Query Q_AgenciaBoleto;
  data::Query Q_Observacao_Banco;
  boleto::TgbTitulo gbBoleto;
  std::string NumeroBoletoTitulo;
  double Codigo_Banco = 0;
  Variant Banco_Correspondente;
  double banco_NN = 0;
  double sequencial_conta = 0;
  // The boleto component CobreBemX of the current receivable's account and its images folder.
  std::unique_ptr<edoc::ICobreBemX> CobreBemX;
  std::string CaminhoExe;

  // The laser run.
  void B_ImpressaoLaserClick();
  // The dialog's range check (the counters run together on one line of the message).
  static bool AcabouFaixaNN(const Variant& CodigoBanco, const Variant& SeqContaCorrente);

 private:
  void ImprimeTitulo();
  // The account's part of gbBoleto for the current receivable (payment place, bank, beneficiary
  // and its codes, agencies, wallet, species, delivery ticket), which the component prints too.
  void PreencheContaBoleto();
  void PreencheBoleto();
  // The bank's or account's remark for the boleto, its placeholders replaced.
  std::string Observacao(double conta);
  // --- accounts printed by the boleto component CobreBemX ---
  // The component created and its images folder found, before the receivable is numbered.
  void PreparaCobreBemX();
  // The account and the receivable's document handed to the component, which prints it.
  void ImprimeBoletoCobreBemX();
};

}  // namespace korva
