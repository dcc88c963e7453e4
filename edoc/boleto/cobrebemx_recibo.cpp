#include "edoc/boleto/cobrebemx_recibo.h"

#include <map>

#include "edoc/boleto/cobrebemx.h"
#include "platform/base/format.h"

namespace korva::edoc {
namespace {

std::string Escapa(const std::string& texto) {
  std::string escapado;
  for (char c : texto) {
    switch (c) {
      case '&': escapado += "&amp;"; break;
      case '<': escapado += "&lt;"; break;
      case '>': escapado += "&gt;"; break;
      case '"': escapado += "&quot;"; break;
      case '\'': escapado += "&#39;"; break;
      case '\n': escapado += "<br>"; break;
      case '\r': break;
      default: escapado += c;
    }
  }
  return escapado;
}

std::string Dinheiro(double valor) { return FormatFloat(",0.00", valor); }

}  // namespace

std::string ReciboPersonalizado(const std::string& html, const TCobreBemXDocumento& d, const boleto::TgbTitulo& t) {
  const boleto::TCodigoBarra codigo = t.CodigoBarra();
  const std::string banco = codigo.Codigo.substr(0, 3);
  const std::map<std::string, std::string> campos{
      {"NomeSacado", d.NomeSacado},
      {"DocumentoSacado", d.CNPJSacado.empty() ? d.CPFSacado : d.CNPJSacado},
      {"EnderecoSacado", d.EnderecoSacado},
      {"BairroSacado", d.BairroSacado},
      {"CidadeSacado", d.CidadeSacado},
      {"EstadoSacado", d.EstadoSacado},
      {"CepSacado", d.CepSacado},
      {"NumeroDocumento", d.NumeroDocumento},
      {"NossoNumero", t.NossoNumeroImpresso()},
      {"DataDocumento", d.DataDocumento},
      {"DataVencimento", d.DataVencimento},
      {"DataProcessamento", d.DataProcessamento},
      {"ValorDocumento", Dinheiro(d.ValorDocumento)},
      {"ValorDesconto", Dinheiro(d.ValorDesconto)},
      {"InstrucoesCaixa", d.InstrucoesCaixa},
      {"Cedente", t.Cedente.Nome},
      {"AgenciaCodigoCedente", t.AgenciaCodigoCedente()},
      {"Banco", boleto::CodigoBancoComDigito(banco)},
      {"NomeBanco", boleto::NomeBanco(banco)},
      {"LinhaDigitavel", codigo.LinhaDigitavel},
      {"LocalPagamento", t.LocalPagamento},
  };
  std::string recibo;
  size_t posicao = 0;
  while (true) {
    const size_t abre = html.find("{{", posicao);
    const size_t fecha = abre == std::string::npos ? std::string::npos : html.find("}}", abre + 2);
    if (fecha == std::string::npos) {
      recibo += html.substr(posicao);
      return recibo;
    }
    const auto campo = campos.find(html.substr(abre + 2, fecha - abre - 2));
    recibo += html.substr(posicao, abre - posicao);
    if (campo == campos.end()) {
      recibo += "{{";
      posicao = abre + 2;
      continue;
    }
    recibo += Escapa(campo->second);
    posicao = fecha + 2;
  }
}

}  // namespace korva::edoc
