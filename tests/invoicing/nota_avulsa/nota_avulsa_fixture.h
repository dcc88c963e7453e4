#pragma once
// A database with two companies the user may work for (1 in Brazil, 2 abroad) and one he may
// not (3), the currency index every manual invoice carries, an active customer (10), a sales
// category manual invoices may use (1), and the manual-invoice list created as the export
// creates it, with the server clock fixed on Wednesday 18/03/2026 10:00.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "invoicing/nota_avulsa/f_nota_avulsa.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"

namespace korva::test {

struct NotaAvulsaTeste {
  int nota = 0;                 // SEQUENCIAL_NOTA_SAIDA, also the note number
  int empresa = 1;
  std::string situacao = "";    // stored SITUACAO; empty is null
  int diasAtras = 0;            // DATA_EMISSAO = today minus this
  std::string especie = "NFe";
  int idNotaFiscal = 0;         // 0: no electronic note
  int notaManual = 0;
  int categoria = 1;            // 0: none
};

class NotaAvulsaFixture : public ::testing::Test {
 protected:
  NotaAvulsaFixture();
  ~NotaAvulsaFixture() override;

  void Nota(const NotaAvulsaTeste& nota);
  void Execute(const std::string& sql);
  Variant Scalar(const std::string& sql);
  int Count(const std::string& sql) { return Scalar(sql).AsInteger(); }

  // Shows the list (non-modal, as the export's non-modal call does).
  void Mostra();
  // Localiza: the list read again with the boxes, company and period on screen.
  void Localiza();
  // The listed notes, in list order.
  std::vector<int> Notas();
  // Makes the note the current row (and the only selected one, as a click does).
  void Seleciona(int nota);
  // The font colour the grid paints the row of a note with, in a column that is not selected.
  TColor CorDaLinha(int nota);

  // Opens the header on a new note / on note `nota` (Altera) and runs `acao` in it.
  void NaNovaNota(const std::function<void(invoicing::TF_Nota_Avulsa_Detalhe&)>& acao);
  void NaNota(int nota, const std::function<void(invoicing::TF_Nota_Avulsa_Detalhe&)>& acao);
  // Leaves the header without saving what was typed.
  void Abandona(invoicing::TF_Nota_Avulsa_Detalhe& d);
  // A field of the note on screen.
  data::Field& Campo(const char* nome) { return form_->Q_Nota_Saida.FieldByName(nome); }

  FixtureDatabase db_;
  TestDriver driver_;
  ExceptionRecorder erros_;
  Owned<invoicing::TF_Nota_Avulsa> form_;
};

}  // namespace korva::test
