#pragma once
// TContaCorrente: a current account with its agency and bank, as the collection instructions
// screen shows the account chosen for an instruction that changes the collection species.
#include <string>

namespace korva {

class TContaCorrente {
 public:
  double sequencialContaCorrente = 0;
  std::string numeroConta;
  double codigoBanco = 0;
  std::string descricaoConta;
  std::string nomeBanco;
  std::string codigoAgencia;
  std::string nomeAgencia;

  // Reads the account `sequencial` (korva_fin.conta_corrente with its agency and bank); an
  // account that does not exist clears every field.
  void carregaDados(double sequencial);
  void limpaDados();
  double getSequencialContaCorrente() const { return sequencialContaCorrente; }
};

}  // namespace korva
