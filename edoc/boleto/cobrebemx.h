#pragma once
// The boleto component the boleto screens create by the name "CobreBemX.ContaCorrente": the
// account (agency, account, cedente code, nosso-número range, e-mail defaults, printed layout)
// and its collection documents, printed without preview. The members keep the names the screens
// set them by. The factory's component is the module's own (TCobreBemX, below): it lays each
// document out as a boleto of the account's bank with platform/boleto and prints it through the
// module's print path (print::PrintPdf: the current printer's CUPS queue; korva-host run keeps
// the file in its output folder).
//
// What it does with the members:
// - MascaraNossoNumero: as many '9' as the account's bank numbers its nosso número with before
//   the check digit (the bank's layout, with the wallet and agreement of the account).
// - CalculaDacNossoNumero := true on a document: the bank's check digit is computed and appended
//   to its NossoNumero, the number written in the bank's width ("101" at Bradesco wallet 09 gives
//   "00000000101" + "8"). A NossoNumero longer than the mask is taken as the number followed by
//   its check digit, which must be the bank's.
// - ImprimeBoletosSemPreview: every document checked, then drawn, one page each, then printed as
//   one job; a document the component refuses (account without agency or cedente code, nosso
//   número with anything but digits, value of zero or less, no due date or one that is no date)
//   raises its Portuguese message and nothing at all is printed.
// - LayoutBoleto "CarnetReciboTopo": the payer's receipt on top, then the bank's part.
//   "PadraoReciboPersonalizado": HTMLReciboPersonalizado in place of the payer's receipt,
//   rendered by Qt's rich-text document (HTML 4 with CSS of paragraphs, tables, fonts and
//   colours), after its field tags are replaced by the document's values (HTML-escaped):
//     {{NomeSacado}} {{DocumentoSacado}} (CPF or CNPJ) {{EnderecoSacado}} {{BairroSacado}}
//     {{CidadeSacado}} {{EstadoSacado}} {{CepSacado}} {{NumeroDocumento}} {{NossoNumero}} (as the
//     bank prints it) {{DataDocumento}} {{DataVencimento}} {{DataProcessamento}}
//     {{ValorDocumento}} {{ValorDesconto}} (money as 1.234,56) {{InstrucoesCaixa}} {{Cedente}}
//     (the beneficiary's name) {{AgenciaCodigoCedente}} {{Banco}} (code with digit, "341-7")
//     {{NomeBanco}} {{LinhaDigitavel}} {{LocalPagamento}}
//   A tag of another name is left as it is. Any other layout name is refused.
// - ArquivoLogotipo: drawn above the receipt when the file exists and holds a picture (GIF, PNG,
//   JPEG, BMP); a file that is missing or no picture is no error. A path written with Windows
//   separators ("imagens\BannerCBX.gif") is read with this system's.
// - MargemSuperior: the top margin of each page, in millimetres.
// - The e-mail members (PadroesBoletoEmail, EnderecosEmailSacado, EnviaEmail) are kept and never
//   used: the screens never ask the component to send e-mail. GravaRemessa writes nothing.
//
// The component's own addition, ModeloBoleto, stands for what a vendor's component reads from
// the licence of each account: the bank the account collects in, its wallet and agreement, the
// beneficiary printed and the payment place. The screens set it from the same account columns
// their own boleto filling reads, before MascaraNossoNumero is read.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/boleto/titulo.h"
#include "platform/data/dataset.h"

namespace korva::edoc {

class TCobreBemXConta;

class TCobreBemXDocumento {
 public:
  explicit TCobreBemXDocumento(const TCobreBemXConta& conta) : conta_(&conta) {}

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

  const std::string& NossoNumero() const { return nossoNumero_; }
  void SetNossoNumero(const std::string& numero);
  bool CalculaDacNossoNumero() const { return calculaDac_; }
  // True appends the bank's check digit to NossoNumero (see the header's comment); Exception with
  // the component's message when the number or the account cannot give one.
  void SetCalculaDacNossoNumero(bool calcula);

  // The account the document belongs to.
  const TCobreBemXConta& Conta() const { return *conta_; }

 private:
  const TCobreBemXConta* conta_;
  std::string nossoNumero_;
  bool calculaDac_ = false;
};

// DocumentosCobranca: the account's documents, in the order added.
class TCobreBemXDocumentos {
 public:
  explicit TCobreBemXDocumentos(const TCobreBemXConta& conta) : conta_(conta) {}
  void Clear() { documentos_.clear(); }
  TCobreBemXDocumento& Add();
  size_t Count() const { return documentos_.size(); }
  const TCobreBemXDocumento& operator[](size_t i) const { return *documentos_.at(i); }
  TCobreBemXDocumento& operator[](size_t i) { return *documentos_.at(i); }

 private:
  const TCobreBemXConta& conta_;
  std::vector<std::unique_ptr<TCobreBemXDocumento>> documentos_;
};

class TCobreBemXConta {
 public:
  TCobreBemXConta() : DocumentosCobranca(*this) {}
  TCobreBemXConta(const TCobreBemXConta&) = delete;
  TCobreBemXConta& operator=(const TCobreBemXConta&) = delete;

  // The bank, wallet, agreement, beneficiary and payment place of the account (see above).
  boleto::TgbTitulo ModeloBoleto;

  std::string CodigoAgencia;        // "1234" or "1234-5"
  std::string NumeroContaCorrente;  // "12345-6"
  std::string CodigoCedente;        // "1234567" or "1234567-8"
  std::string InicioNossoNumero;
  std::string FimNossoNumero;
  std::string ProximoNossoNumero;
  // The component's own; Exception when the account's bank has no layout.
  std::string MascaraNossoNumero() const;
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
  TCobreBemXDocumentos DocumentosCobranca;
};

// The component as the screens drive it.
class ICobreBemX {
 public:
  virtual ~ICobreBemX() = default;
  virtual TCobreBemXConta& ContaCorrente() = 0;
  virtual void ImprimeBoletosSemPreview() = 0;
};

// The module's own component.
class TCobreBemX : public ICobreBemX {
 public:
  TCobreBemXConta& ContaCorrente() override { return conta_; }
  void ImprimeBoletosSemPreview() override;

 private:
  TCobreBemXConta conta_;
};

// Creates the component; the default makes a TCobreBemX.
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
// the account's boleto model `modelo` (bank, wallet, beneficiary, as the screen's own boleto
// filling makes it), agency (with its digit) of `agencia`'s default account, account and digit,
// the formatted cedente code, the fixed nosso-número range (the real number goes on the
// document), the e-mail defaults with the company's financial address and name, and the printed
// defaults over the images folder `caminhoImagens`.
void ConfiguraContaCobreBemX(TCobreBemXConta& conta, const boleto::TgbTitulo& modelo, const data::DataSet& titulo,
                             const data::DataSet& agencia, const std::string& caminhoImagens);
// The printed layout: the bank's own HTML receipt when it has one, else "CarnetReciboTopo". The
// account's documents are cleared.
void LayoutCobreBemX(TCobreBemXConta& conta, const std::string& htmlBanco);

// What a screen gives the document of its current title beside the title's columns.
struct TDocumentoCobreBemX {
  std::string numeroDocumento;
  std::string calculoMora;   // configuration's calculo_mora
  std::string calculoMulta;  // configuration's calculo_multa
  bool descontoNoBoleto = false;  // the rebate instructions are discounted on the boleto
  std::string instrucoes;    // the bank's or account's remark, its placeholders replaced
  TDateTime hoje = 0;        // document and processing date
};
// Adds the current title of `titulo` (the boleto selection's columns) as a document of the
// account: payer, dates, value, interest and fine by the configuration's methods, discount,
// instructions; no e-mail, print flag or remittance.
TCobreBemXDocumento& AdicionaDocumentoCobreBemX(TCobreBemXConta& conta, const data::DataSet& titulo,
                                                const TDocumentoCobreBemX& dados);
// Gives the document its nosso número; one shorter than the component's mask plus one gets the
// component's check digit. Returns the message of a number read back empty or zero ("Nosso Número
// em branco ou Inválido (…)"), '' otherwise.
std::string NossoNumeroCobreBemX(TCobreBemXDocumento& documento, const std::string& numero);

}  // namespace korva::edoc
