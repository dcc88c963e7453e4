#include "edoc/boleto/regras_boleto.h"

#include "platform/base/format.h"

namespace korva::edoc {

std::string CodigoBancoImpresso(double codigoBanco) {
  return (codigoBanco == 107 || codigoBanco == 741) ? "237" : FloatToStr(codigoBanco);
}

std::string LocalPagamentoBoleto(const Variant& localPagamento, double codigoBanco, const std::string& cidade) {
  if (!localPagamento.IsNull()) return localPagamento.AsString();
  return codigoBanco == 341 ? "APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ" : cidade;
}

std::string CarteiraBoleto(const Variant& carteiraImpressao, double codigoBanco, int cobrancaRegistrada,
                           int tipoCobrancaCarteira, const std::string& metodoFaturamento, const std::string& carteira) {
  if (!carteiraImpressao.IsNull()) {
    if (codigoBanco == 741) return "19";
    if (codigoBanco == 399 && cobrancaRegistrada == 1 && tipoCobrancaCarteira == 0) return "CSB";
    if (codigoBanco == 399 && cobrancaRegistrada == 0 && tipoCobrancaCarteira == 0) return "CNR";
    return carteiraImpressao.AsString();
  }
  if (codigoBanco == 453) return "CS-46";
  if (codigoBanco == 422 && metodoFaturamento == "METODO_H") return "02";
  if (codigoBanco == 399) return cobrancaRegistrada == 1 ? "CSB" : "CNR";
  if (codigoBanco == 741) return "19";
  return carteira;
}

}  // namespace korva::edoc
