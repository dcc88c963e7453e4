#pragma once
// TF_Nota_Faturada_Detalhe_Impressao ("Detalhe Nota Faturada"): the boletos of the invoiced notes
// of one load list. The user selects notes, chooses the bank and the first boleto number and
// prints their open boleto receivables on the bank's pre-printed form through the bank's
// configured layout, or, where the company prints laser boletos, on plain paper through the
// laser run.
#include <string>

#include "frame/dialogs/filter.h"
#include "invoicing/nota_faturada/boleto_laser.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/print/rdprint.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/edits.h"
#include "platform/ui/lists.h"

namespace korva {

class TF_Nota_Faturada_Detalhe_Impressao : public TFilter {
  KORVA_COMPONENT(TF_Nota_Faturada_Detalhe_Impressao, TFilter)

 public:
  explicit TF_Nota_Faturada_Detalhe_Impressao(TComponent* owner);

  // --- controls ---
  TSpeedButton* b_imprime;
  TSpeedButton* B_ImpressaoLaser;
  TSpeedButton* b_Sair;
  TDBGrid* DBGrid1;
  TCheckBox* CheckBox1;
  TLabel* Label1;  // "Banco"
  TCurrencyEdit* CurrencyEdit1;
  TSpeedButton* b_banco;
  TLabel* Label5;  // the bank's name
  TLabel* Label2;  // "Nro. 1º Boleto"
  TCurrencyEdit* boleto_1;
  TLabel* Label3;  // "Confirme Nro. 1º Boleto"
  TCurrencyEdit* boleto_2;
  TLabel* Label4;  // "Data Base"
  TDateEdit* AdrockDateTimeEdit1;
  print::TRDprint RDprint{"RDprint"};

  // --- data ---
  data::Query Q_Nota;
  data::DataSource DS_Nota;
  data::Query Q_NotaMarchant;
  data::Query Q_Impressao_Boleto;
  data::Query Q_Impressao_Boleto_Avulsa;
  data::Query Q_SequenciaBoleto;
  data::Query Q_Indice;
  // The laser run with its own data sets (Q_Impressao_Boleto_Laser, Q_Parametros ...).
  TImpressaoBoletoLaser laser;

  // --- state ---
  double Empresa = 0;
  std::string Metodo_Faturamento;
  std::string Calculo_Mora;
  std::string Calculo_Multa;
  std::string RamoAtividade;
  std::string sql_impressao_boleto;
  std::string sql_boleto_laser;
  std::string sql_boleto_avulso;
  std::string clausula_in;
  double banco = 0;

  // --- handlers ---
  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void Q_NotaAfterOpen(data::DataSet& DataSet);
  void CheckBox1Click(TObject* Sender);
  void CurrencyEdit1Exit(TObject* Sender);
  void CurrencyEdit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void b_bancoClick(TObject* Sender);
  void b_imprimeClick(TObject* Sender);
  void B_ImpressaoLaserClick(TObject* Sender);
  void b_SairClick(TObject* Sender);

 private:
  void SelecionaTodas();
  void ReabreNotas();
};

extern TF_Nota_Faturada_Detalhe_Impressao* F_Nota_Faturada_Detalhe_Impressao;

// The bank search shared with the print-parameter dialog: focuses the edit, and a chosen bank's
// code goes into it and its exit runs.
void PesquisaBanco(TCurrencyEdit* edit);
// The bank's name for a code, "<Todos>" for 0.
std::string NomeBanco(double codigo);

}  // namespace korva
