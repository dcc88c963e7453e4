#pragma once
// A goods return's run as the wizard holds it, for a screen tested in return mode: while it lives,
// open return `aberta` is the process's current return, its claim written for run `execucao`, so
// that what the screen writes is recorded as the return's pieces.
#include "finance/returns/devolucao_aberta.h"
#include "support/fixture_database.h"

namespace korva::test {

class DevolucaoEmExecucao {
 public:
  DevolucaoEmExecucao(FixtureDatabase& db, double aberta, double execucao) {
    devolucao_.id_devolucao_aberta = aberta;
    devolucao_.id_execucao = execucao;
    db.Execute("INSERT INTO korva_ven.devolucao_aberta_execucao (id_devolucao_aberta, id_execucao) VALUES (" +
               std::to_string(static_cast<long long>(aberta)) + ", " + std::to_string(static_cast<long long>(execucao)) +
               ")");
    finance::DefineDevolucaoAtual(&devolucao_);
  }
  ~DevolucaoEmExecucao() { finance::DefineDevolucaoAtual(nullptr); }
  DevolucaoEmExecucao(const DevolucaoEmExecucao&) = delete;
  DevolucaoEmExecucao& operator=(const DevolucaoEmExecucao&) = delete;

 private:
  finance::DevolucaoAberta devolucao_;
};

}  // namespace korva::test
