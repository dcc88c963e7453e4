#pragma once
// A database with two companies the user may see (1 "Korva Carnes", line FRIG; 2 "Korva
// Atacado") and one he may not (3), a client, a supplier, a currency index, an order category
// with its document model, notes built per test, and the issued-notes list of company 1 with
// both clocks fixed on Wednesday 18/03/2026 10:00.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "notes/notas_fiscais/f_notas_fiscais.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"

namespace korva::test {

struct NotaTeste {
  int nota = 0;  // key and number
  std::optional<std::string> situacao = "I";
  int empresa = 1;
  int diasAtras = 0;
  int cliente = 10;
  std::string origem = "A";
  int nfe = 0;  // the NF-e row's id (0: none)
  double valor = 100;
};

class NotasFiscaisFixture : public ::testing::Test {
 protected:
  NotasFiscaisFixture();
  ~NotasFiscaisFixture() override;

  void Nota(const NotaTeste& nota);
  // An NF-e row of company 1 in `situacao`, issued by the company itself unless `emitente`.
  void NFe(int id, const std::string& situacao, int emitente = 0);
  // A return of note `nota` to supplier 20 with `itens` inbound item rows (none: no inbound note).
  void Devolucao(int nota, int itens);
  void Execute(const std::string& sql) { db_.Execute(sql); }
  Variant Scalar(const std::string& sql) { return db_.Scalar(sql); }

  void Mostra() { form_->Show(); }
  // Ticks (or unticks) a situation box and searches again.
  void Marca(TCheckBox* box);
  void TodasSituacoes();
  void Localiza() { form_->B_Localiza->Click(); }
  // The listed note numbers, in the list's order.
  std::vector<int> Notas();
  // Moves the list to the note with this number.
  void VaiPara(int nota);
  data::Field& Campo(const std::string& nome) { return form_->MainTable.FieldByName(nome); }

  FixtureDatabase db_;
  TestDriver driver_;
  ExceptionRecorder erros_;
  Owned<notes::TF_NotasFiscais> form_;
};

}  // namespace korva::test
