#pragma once
// What the boleto client writes on the receivables: the integration id and remittance type of a
// registered title, and the stored PDF of each printed boleto (korva_fin.titulo_receber_boleto).
#include <string>

namespace korva {

struct TDadosBoleto {
  double sequencialTitulo = 0;
  double valorBoleto = 0;
  std::string nomeArquivo;
  std::string origem;
  std::string justificativa;
  std::string arquivoBoleto;  // the PDF's bytes
};

// TIPO_REMESSA of the current account; "" when there is none.
std::string TipoRemessaConta(double sequencialContaCorrente);
// Marks the title registered: ID_INTEGRACAO_PLUGBOLETO and TIPO_REMESSA, one statement.
void AtualizarIntegracaoTitulo(double sequencialTitulo, const std::string& idIntegracao,
                               const std::string& tipoRemessa);
// True when the title has no stored boleto yet.
bool TituloSemBoletoGravado(double sequencialTitulo);
// Stores the boleto's PDF with its title. Module "FINANCEIRO" records origin "M", "GESTAO_VENDAS"
// origin "A", both with the justification; any other module neither. A database error is shown
// in a message box with its own text and the caller goes on.
void GravarBoletoTitulo(const TDadosBoleto& dados, const std::string& modulo, const std::string& justificativa);

}  // namespace korva
