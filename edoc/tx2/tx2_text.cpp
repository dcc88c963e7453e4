#include "edoc/tx2/tx2_text.h"

#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "frame/korva_lookups.h"
#include "frame/korva_text.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva::edoc {

std::string IncluirParte(const std::string& grupo) { return "INCLUIRPARTE=" + grupo; }

std::string SalvarParte(const std::string& grupo) { return "SALVARPARTE=" + grupo; }

namespace {

bool Controle(char c) { return (static_cast<unsigned char>(c) < ' ' && c != '\t') || c == '\x7f'; }

bool TemQuebra(std::string_view texto) {
  return std::memchr(texto.data(), '\n', texto.size()) || std::memchr(texto.data(), '\r', texto.size());
}

// The value of a text of one line appended to `linha`: trimmed of blanks and DEL, its control
// characters as blanks (as the lines of a longer text are joined, without splitting it).
void AcrescentaValorUmaLinha(std::string& linha, std::string_view texto) {
  size_t inicio = 0, fim = texto.size();
  auto branco = [&](size_t i) { return static_cast<unsigned char>(texto[i]) <= ' ' || texto[i] == '\x7f'; };
  while (inicio < fim && branco(inicio)) ++inicio;
  while (fim > inicio && branco(fim - 1)) --fim;
  const size_t antes = linha.size();
  linha.append(texto.data() + inicio, fim - inicio);
  for (size_t i = antes; i < linha.size(); ++i)
    if (Controle(linha[i])) linha[i] = ' ';
}

void AcrescentaValor(std::string& linha, std::string_view texto) {
  if (TemQuebra(texto)) AcrescentaValorUmaLinha(linha, JuntaLinhas(texto));
  else AcrescentaValorUmaLinha(linha, texto);
}

}  // namespace

std::string ValorTX2(const std::string& texto) {
  std::string valor;
  AcrescentaValor(valor, texto);
  return valor;
}

void AdicionarCamposTX2(StringList& lista, const data::DataSet& query) {
  const int ultima = query.FieldCount() - 1;
  for (int i = 0; i < ultima; ++i) {
    const data::Field& campo = query.Fields(i);
    if (campo.IsNull()) continue;
    const std::string texto = campo.AsString();
    const std::string& nome = campo.FieldName();
    std::string linha;
    linha.reserve(nome.size() + 1 + texto.size());
    linha.append(nome).push_back('=');
    AcrescentaValor(linha, texto);
    lista.Add(std::move(linha));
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
