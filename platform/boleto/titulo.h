#pragma once
// The bank slip (boleto) of one receivable: the title model that a boleto screen fills with
// beneficiary (cedente), payer (sacado), guarantor (sacador avalista), bank account, nosso
// número, dates, values, wallet and printed instructions, and that yields the FEBRABAN bar code,
// the typed line and the printed page (PDF, print, preview).
//
// Member names follow the boleto pack the screens were written against, so that a filling reads
// as its rules are written. Money values keep four decimals; the page and the bar code show two.
#include <string>
#include <vector>

#include "platform/base/datetime.h"

namespace korva::boleto {

enum TTipoInscricao { tiPessoaFisica, tiPessoaJuridica };
enum TAceiteDocumento { adSim, adNao };
enum TEspecieDocumento { edRecibo, edDuplicataMercantil, edDuplicataMercantialIndicacao, edFatura };
enum TEmissaoBoleto { ebClienteEmite, ebBancoEmite };
enum TImprimeComprovante { aSim, aNao };

struct TEndereco {
  std::string Rua;
  std::string Complemento;
  std::string Bairro;
  std::string Cidade;
  std::string Estado;  // 2 characters
  std::string CEP;     // 8 digits
};

struct TgbBanco {
  std::string Codigo;  // the FEBRABAN code as text ("237")
};

struct TContaBancaria {
  TgbBanco Banco;
  std::string CodigoAgencia;
  std::string DigitoAgencia;
  std::string PostoAgencia;
  std::string NumeroConta;
  std::string DigitoConta;
  // The bank through which a bank without a collection layout of its own collects ('' none), and
  // the agency and account the title has there.
  std::string BancoCorrespondente;
  std::string CodigoAgenciaCorrespondente;
  std::string DigitoAgenciaCorrespondente;
  std::string NumeroContaCorrespondente;
  std::string DigitoContaCorrespondente;
  std::string CIP;
  std::string TipoConta;
  std::string UsoBanco;  // printed in the "Uso do Banco" box
  std::string TipoContrato;
  std::string NumeroContrato;
  std::string DigitoContrato;
  // 1 prints the nosso número with its check digit, 0 without.
  int ImprimirDigitoBoleto = 1;
  // 1 builds the nosso número by the bank's rule (agreement prefix, padding); 0 takes the given
  // number as the complete one, padded to the bank's width.
  int NossoNumeroRegraPadrao = 1;
  // "B" the bank, "C" the beneficiary is responsible for issuing ("B" when empty).
  std::string BoletoResponsabilidade = "B";
};

struct TgbPessoa {
  TTipoInscricao TipoInscricao = tiPessoaFisica;
  std::string NumeroCPFCGC;
  std::string Nome;
  std::string RazaoSocial;
  TEndereco Endereco;
};

struct TgbCedente : TgbPessoa {
  std::string EnderecoCedente;  // printed under the beneficiary's name when given
  std::string CodigoConvenio;   // agreement or operation number of the account at the bank
  std::string IdentificacaoEmpresa;
  std::string CodigoEmpresaBanco;
  std::string CodigoCedente;
  std::string DigitoCodigoCedente;
  // 1 repeats the typed line on the payer's receipt.
  int LinhaDigitavelRecibPagador = 0;
  // Caixa: the beneficiary code has 7 digits (no check digit) instead of 6 and a check digit.
  bool Cedente7posicoes = false;
  TContaBancaria ContaBancaria;
};

// The bar code and typed line of a filled title.
struct TCodigoBarra {
  std::string Codigo;          // 44 digits
  std::string LinhaDigitavel;  // with dots and blanks
};

class TgbTitulo {
 public:
  std::string LocalPagamento = "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO";
  TAceiteDocumento AceiteDocumento = adNao;
  TImprimeComprovante ImprimeComprovanteEntrega = aNao;
  TEspecieDocumento EspecieDocumento = edRecibo;
  TEmissaoBoleto EmissaoBoleto = ebClienteEmite;
  // HSBC unregistered collection: 4 ties the number to the due date, 5 does not.
  int TipoIdentificadorBoleto = 4;
  int CobrancaRegistrada = 1;

  TgbCedente Cedente;
  TgbPessoa Sacado;
  TgbPessoa SacadoAvalista;

  TDateTime DataVencimento = 0;  // 0: payable on sight (factor 0000)
  TDateTime DataDocumento = 0;
  TDateTime DataProcessamento = 0;
  TDateTime DataDesconto = 0;
  TDateTime DataAbatimento = 0;
  std::string DataJuliana;  // day of the year (3 digits) and the year's last digit
  std::string Parcela;
  std::string NumeroDocumento;
  std::string NossoNumero;
  std::string Carteira;

  double ValorDocumento = 0;
  double ValorDesconto = 0;
  double ValorAbatimento = 0;
  double ValorMoraJuros = 0;
  double DescontoAbatimento = 0;

  // 1: the instruction text already carries the standard sentences of interest, discount and
  // rebate, so the title adds none of its own; 0: it adds them.
  int GeraObsevacaoPadraoVariaveis = 0;
  std::vector<std::string> Instrucoes;

  // The bar code and typed line; Exception naming what is missing or does not fit the bank's
  // layout.
  TCodigoBarra CodigoBarra() const;
  // The nosso número and the agency/beneficiary code as the page prints them.
  std::string NossoNumeroImpresso() const;
  std::string AgenciaCodigoCedente() const;
  // The instruction lines the page prints: the title's own sentences of interest, discount and
  // rebate (unless GeraObsevacaoPadraoVariaveis is 1), then Instrucoes.
  std::vector<std::string> InstrucoesImpressas() const;

  // Writes the page to `path` as PDF and returns the instruction lines it printed.
  std::vector<std::string> GerarPDF(const std::string& path) const;
  // Writes the page to a new file of the temporary folder and prints it on the default printer
  // through the shell, or opens it for viewing.
  void Imprimir() const;
  void Visualizar() const;
};

// The bank's name and its code with check digit ("237-2") as printed; the name is empty for a
// bank the component does not know.
std::string NomeBanco(const std::string& codigo);
std::string CodigoBancoComDigito(const std::string& codigo);

}  // namespace korva::boleto
