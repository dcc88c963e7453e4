#include "edoc/tx2/tx2_text.h"

#include "frame/korva_lookups.h"
#include "frame/korva_text.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva::edoc {

std::string IncluirParte(const std::string& grupo) { return "INCLUIRPARTE=" + grupo; }

std::string SalvarParte(const std::string& grupo) { return "SALVARPARTE=" + grupo; }

std::string ValorTX2(const std::string& texto) {
  std::string valor = JuntaLinhas(texto);
  for (char& c : valor)
    if ((static_cast<unsigned char>(c) < ' ' && c != '\t') || c == '\x7f') c = ' ';
  return Trim(valor);
}

void AdicionarCamposTX2(StringList& lista, const data::DataSet& query) {
  const int ultima = query.FieldCount() - 1;
  for (int i = 0; i < ultima; ++i) {
    const data::Field& campo = query.Fields(i);
    if (campo.IsNull()) continue;
    lista.Add(campo.FieldName() + "=" + ValorTX2(campo.AsString()));
  }
}

double gerarNumeroLoteNFe(StringList& lista) {
  const double numero = ProximoValorSequencia("korva_nfe.sq_numero_lote");
  lista.Add("NumLote=" + FormatFloat("0", numero));
  return numero;
}

double iniciarLoteNFe(StringList& lista) {
  const double numero = gerarNumeroLoteNFe(lista);
  lista.Add(kFormatoTX2);
  return numero;
}

std::string nomeCampoTX2(const std::string& linha) {
  const size_t igual = linha.find('=');
  return igual == std::string::npos ? linha : linha.substr(0, igual);
}

int indiceCampoTX2(const StringList& lista, const std::string& campo) {
  const std::string procurado = UpperCase(campo);
  for (int i = 0; i < lista.Count(); ++i)
    if (UpperCase(nomeCampoTX2(lista[i])) == procurado) return i;
  return -1;
}

}  // namespace korva::edoc
