#pragma once
// The invoiced-notes screen over a database with three companies (1 meat plant 'FRIG', 2 'OUTR',
// 3 'AGRI'), the invoicing screen that owns it positioned on a chosen load list, the employee
// JOAO (the session's user) with the rights to cancel and change notes, and a small
// outbound-note editor over the screen's notes standing in for the real one (or the real one).
#include <gtest/gtest.h>

#include <string>

#include "frame/bases/detail_grid2.h"
#include "invoicing/faturamento/f_faturamento.h"
#include "invoicing/nota_faturada/f_nota_faturada.h"
#include "platform/ui/db_controls.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"

namespace korva::test {

// The editor the screen opens on its notes: number, order, customer and category.
class EdicaoNotaTeste : public TF_DetailGrid2 {
  KORVA_COMPONENT(EdicaoNotaTeste, TF_DetailGrid2)

 public:
  explicit EdicaoNotaTeste(TComponent* owner);
  TDBEdit* E_Nota;
  TDBEdit* E_Pedido;
  TDBEdit* E_Cliente;
  TDBEdit* E_Categoria;
};

struct NotaTeste {
  int chave = 0;
  int nota = 0;
  int pedido = 0;
  std::string situacao = "G";
  int empresa = 1;
  double valor = 100;
  int romaneio = 500;
  int cliente = 10;
};

class NotaFaturadaFixture : public ::testing::Test {
 protected:
  // The screen's outbound-note editor is the small test one, or the module's own.
  explicit NotaFaturadaFixture(bool editorDoModulo = false);
  ~NotaFaturadaFixture() override;

  void Execute(const std::string& sql) { db_.Execute(sql); }
  Variant Scalar(const std::string& sql) { return db_.Scalar(sql); }
  int Count(const std::string& sql) { return Scalar(sql).AsInteger(); }

  // A load list of a company with one order per key given (collection species 1 boleto, 2
  // duplicata, 0 none).
  void Romaneio(int romaneio, int empresa, std::initializer_list<int> pedidos, int especie = 0);
  void Nota(const NotaTeste& nota);
  // The invoicing screen's current load list (and its company), then the screen shown.
  void Mostra(int romaneio = 500);
  void Posiciona(int romaneio);
  // The grid's notes as "number:situation" in grid order.
  std::string Notas();
  // Moves the grid to the note of this number.
  void VaiPara(int nota);

  FixtureDatabase db_;
  TestDriver driver_;
  ExceptionRecorder erros_;
  Owned<invoicing::TF_Faturamento> faturamento_;
  TF_Nota_Faturada* form_ = nullptr;
};

}  // namespace korva::test
