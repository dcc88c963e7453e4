#pragma once
// The outside COM boleto component CobreBemX ("CobreBemX.ContaCorrente"), as the boleto form
// sets it: the account (agency, account, cedente code, nosso-número range, e-mail defaults,
// printed layout) and one collection document per title, then ImprimeBoletosSemPreview. The
// members keep the component's names. On this platform no such component can be created: the
// factory reports that, and the run ends with that error, as it ends when the component is not
// installed.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/dataset.h"

namespace korva::edoc {

struct TCobreBemXDocumento {
  std::string NumeroDocumento;
  std::string NomeSacado;
  std::string CPFSacado;
  std::string CNPJSacado;
  std::string EnderecoSacado;
  std::string BairroSacado;
  std::string CidadeSacado;
  std::string EstadoSacado;
  std::string CepSacado;
  std::string DataDocumento;  // dd/mm/yyyy
  std::string DataVencimento;
  std::string DataProcessamento;
  double ValorDocumento = 0;
  double ValorJurosDiaAtraso = 0;
  double PercentualJurosDiaAtraso = 0;
  double valorMultaAtraso = 0;
  double PercentualMultaAtraso = 0;
  double ValorDesconto = 0;
  double ValorOutrosAcrescimos = 0;
  int Demonstrativo = 0;            // PadroesBoleto.Demonstrativo
  std::string InstrucoesCaixa;      // PadroesBoleto.InstrucoesCaixa
  std::vector<std::pair<std::string, std::string>> EnderecosEmailSacado;  // Nome, Endereco
  int Imprime = 0;                  // ControleProcessamentoDocumento
  int EnviaEmail = 0;
  int GravaRemessa = 0;
  std::string NossoNumero;
  bool CalculaDacNossoNumero = false;
};

struct TCobreBemXConta {
  std::string CodigoAgencia;
  std::string NumeroContaCorrente;
  std::string CodigoCedente;
  std::string InicioNossoNumero;
  std::string FimNossoNumero;
  std::string ProximoNossoNumero;
  std::string MascaraNossoNumero;  // the component's own, read by the program
  // PadroesBoleto.PadroesBoletoEmail
  std::string SmtpServidor;
  int SmtpPorta = 0;
  std::string SmtpUsuario;
  std::string SmtpSenha;
  std::string URLImagensCodigoBarras;
  std::string URLLogotipo;
  std::string Assunto;
  std::string EmailFromEndereco;
  std::string EmailFromNome;
  int FormaEnvio = 0;
  // PadroesBoleto.PadroesBoletoImpresso
  std::string LayoutBoleto;
  std::string HTMLReciboPersonalizado;
  std::string CaminhoImagensCodigoBarras;
  std::string ArquivoLogotipo;
  int MargemSuperior = 0;
  std::vector<TCobreBemXDocumento> DocumentosCobranca;
};

// The component as the program drives it.
class ICobreBemX {
 public:
  virtual ~ICobreBemX() = default;
  virtual TCobreBemXConta& ContaCorrente() = 0;
  virtual void ImprimeBoletosSemPreview() = 0;
};

// Creates the component; the default raises the creation error of a component that is not
// installed. Tests replace it to see what the program sets.
using FabricaCobreBemX = std::function<std::unique_ptr<ICobreBemX>()>;
FabricaCobreBemX& CriaCobreBemX();

// What the program puts in the component's e-mail defaults, from the environment
// (KORVA_COBREBEMX_SMTP_USUARIO, KORVA_COBREBEMX_SMTP_SENHA, KORVA_COBREBEMX_URL_IMAGENS,
// KORVA_COBREBEMX_URL_LOGOTIPO; empty when not set). The program never asks the component to
// send e-mail.
struct TPadroesEmailCobreBemX {
  std::string usuario;
  std::string senha;
  std::string urlImagens;
  std::string urlLogotipo;
};
TPadroesEmailCobreBemX PadroesEmailCobreBemX();

// The component's images folder of the company's financial parameters (CAMINHO_IMAGENS_COBREBEMX
// of `parametrosFinanceiro`) with a trailing backslash; empty when the company has none.
std::string CaminhoImagensCobreBemX(const data::DataSet& parametrosFinanceiro);
// The account settings the program gives the component for the current title of `titulo`:
// agency (with its digit) of `agencia`'s default account, account and digit, the formatted
// cedente code, the fixed nosso-número range (the real number goes on the document), the e-mail
// defaults with the company's financial address and name, and the printed defaults over the
// images folder `caminhoImagens`.
void ConfiguraContaCobreBemX(TCobreBemXConta& conta, const data::DataSet& titulo, const data::DataSet& agencia,
                             const std::string& caminhoImagens);
// The printed layout: the bank's own HTML receipt when it has one, else "CarnetReciboTopo". The
// account's documents are cleared.
void LayoutCobreBemX(TCobreBemXConta& conta, const std::string& htmlBanco);

}  // namespace korva::edoc
