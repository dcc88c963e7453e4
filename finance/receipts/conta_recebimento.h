#pragma once
// The current account of a receipt by deposit or by cheque: the active accounts the write-off type
// may move (korva_fin.pkg_tipo_baixa.permissao_conta_corrente), of the screen's company and the
// companies it is a branch of when the installation works by local company.
#include <optional>
#include <string>

namespace korva::finance {

struct ContaRecebimento {
  double sequencial_conta_corrente = 0;
  std::string nome;
  std::string codigo_banco;
  std::string nome_banco;
  std::string codigo_agencia;
  std::string nome_agencia;
};

// The condition on korva_fin.conta_corrente C; the type and the company are written as digits.
std::string CondicaoContaRecebimento(int tipoBaixa, double empresa);
// The account with this number, or nothing.
std::optional<ContaRecebimento> BuscaContaRecebimento(const std::string& numero, int tipoBaixa, double empresa);

}  // namespace korva::finance
