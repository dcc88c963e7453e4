#pragma once
// Rules both boleto fillings share (the boleto generation form and the invoiced-notes laser run):
// the bank code printed, the payment place when the bank names none, and the wallet.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/variant.h"
#include "platform/boleto/titulo.h"

namespace korva::data {
class DataSet;
class Query;
}

namespace korva::edoc {

// Banks 107 and 741 collect under Bradesco's code, "237"; every other bank under its own.
std::string CodigoBancoImpresso(double codigoBanco);

// Caixa's (bank 104) beneficiary code of 7 characters, which its layout takes whole; every other
// code there is 6 digits and a check digit.
bool CedenteSetePosicoes(double codigoBanco, const std::string& codigoCedente);

// The bank's payment place; when it has none: the Itaú sentence for bank 341, else the payer's city.
std::string LocalPagamentoBoleto(const Variant& localPagamento, double codigoBanco, const std::string& cidade);

// The wallet printed on the boleto, from the wallet's printed code (CARTEIRA_IMPRESSAO), the bank,
// the registered-collection flag, the wallet's collection kind, the invoicing method and the
// species' wallet code.
std::string CarteiraBoleto(const Variant& carteiraImpressao, double codigoBanco, int cobrancaRegistrada,
                           int tipoCobrancaCarteira, const std::string& metodoFaturamento, const std::string& carteira);

// Has the server give the receivable its nosso número (korva_fin.pkg_titulo_receber.geranossonumero)
// and returns the title's NUMERO_TITULO_BANCO. Alone it commits the number at once; inside a
// caller's transaction (the invoicing run's) the number is committed or undone with the caller's
// work. A failure is raised with nothing of it left.
std::string GeraNossoNumeroTitulo(double sequencialTitulo);
// Whether the receivable already carries its nosso número (NUMERO_TITULO_BANCO other than empty
// or the placeholder "."): a boleto made again keeps the number the bank knows.
bool TituloTemNossoNumero(double sequencialTitulo);
// The receivable's nosso número within its bank's range: a receivable that has one keeps it; for
// one without, the range check `acabouFaixa` (bank, account; it shows the range warnings) is asked
// before a number is drawn, and with the range used up nothing is drawn and nullopt comes back,
// so that no boleto ever carries a number outside the range.
// What the clerk is told of a receivable left without its boleto by its bank's used-up range, and
// the reason alone ("A faixa de nosso-número do banco 237 acabou").
std::string MensagemFaixaEsgotada(double sequencialTitulo, double banco);
std::string MotivoFaixaEsgotada(double banco);
// The receivable's number (its key when it has none).
std::string NumeroDoTitulo(double sequencialTitulo);
std::optional<std::string> NossoNumeroDentroDaFaixa(
    double sequencialTitulo, double banco, double conta,
    const std::function<bool(const Variant& banco, const Variant& conta)>& acabouFaixa);

// The payer's address from the selection's ENDERECO, CEP (8 characters), BAIRRO, CIDADE, UF (2).
void PreencheEnderecoSacado(boleto::TEndereco& endereco, const data::DataSet& titulo);
// The beneficiary as the company itself (CEDENTE, CGC in 15 digits, address), from the company
// data set, for titles financed by bank 320.
void PreencheCedenteEmpresa(boleto::TgbCedente& cedente, const data::DataSet& dadosCedente);
// Agency codes and the correspondent's account from the agency data set (_DEFAULT and
// _CORRESPONDENTE columns).
void PreencheAgencias(boleto::TContaBancaria& conta, const data::DataSet& agencia);
// The title's account as the selection gives it (number, digit, type, bank use, whether the
// nosso-número digit prints, CIP) and the correspondent bank ('' when none).
void PreencheContaBancaria(boleto::TContaBancaria& conta, const data::DataSet& titulo, const std::string& correspondente);
// Opens the boleto parameters of the title's company and the data of its local company.
void AbreDadosEmpresa(data::Query& parametros, data::Query& dadosCedente, const data::DataSet& titulo);

// The lines of invoicing method 'METODO_B' for local company 1: the protest term by value, the
// beneficiary's CNPJ, two more blank lines when the title has no observation, then the customer,
// agent and note.
void LinhasMetodoB(std::vector<std::string>& instrucoes, double valor, const std::string& cnpjCedente,
                   bool comObservacao, const std::string& clienteRepresentante, double notaSaida);

}  // namespace korva::edoc
