#include "invoicing/detalhe_romaneio/arquivo_pesos.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva::invoicing {

namespace {

// The field at a 1-based position, trimmed; empty beyond the line's end.
std::string Campo(const std::string& linha, size_t posicao, size_t tamanho) {
  if (posicao - 1 >= linha.size()) return "";
  return Trim(linha.substr(posicao - 1, tamanho));
}

[[noreturn]] void Invalido(const std::string& nome, const std::string& texto) {
  throw EConvertError(nome + " com valor inválido (\"" + texto + "\")");
}

// A number as the scales write it: digits with an optional sign and an optional decimal comma.
double Numero(const std::string& nome, const std::string& texto) {
  size_t i = 0;
  if (i < texto.size() && (texto[i] == '-' || texto[i] == '+')) ++i;
  bool digitos = false, virgula = false;
  std::string normal = texto.substr(0, i);
  for (; i < texto.size(); ++i) {
    const char c = texto[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      digitos = true;
      normal += c;
    } else if (c == ',' && !virgula) {
      virgula = true;
      normal += '.';
    } else {
      Invalido(nome, texto);
    }
  }
  if (!digitos) Invalido(nome, texto);
  const double valor = std::strtod(normal.c_str(), nullptr);
  if (!std::isfinite(valor) || std::fabs(valor) > 1e12) Invalido(nome, texto);
  return valor;
}

int Inteiro(const std::string& nome, const std::string& texto) {
  const double valor = Numero(nome, texto);
  if (valor != std::floor(valor)) Invalido(nome, texto);
  return static_cast<int>(valor);
}

}  // namespace

std::string NomeArquivoPesos(double sequencialPedido) { return FormatFloat("000000", sequencialPedido) + ".EXP"; }

CaixaArquivoPesos LeLinhaArquivoPesos(const std::string& linha) {
  CaixaArquivoPesos caixa;
  caixa.pedido = Inteiro("pedido", Campo(linha, 1, 6));
  const std::string caixa1 = Campo(linha, 8, 8);
  const std::string caixa2 = Campo(linha, 17, 3);
  caixa.codigoProduto = Campo(linha, 29, 4);
  const int produto = Inteiro("código do produto", caixa.codigoProduto);
  const std::string campoPeso = Campo(linha, 39, 8);
  caixa.peso = Numero("peso líquido", campoPeso);
  caixa.pesoEmbalagem = Numero("peso da embalagem", Campo(linha, 48, 7));
  caixa.quantidade = Numero("quantidade", Campo(linha, 56, 3));
  const std::string ano = Campo(linha, 63, 4);
  const std::string mes = Campo(linha, 67, 2);
  const std::string dia = Campo(linha, 69, 2);
  const std::string hora = Campo(linha, 72, 2);
  const std::string minuto = Campo(linha, 74, 2);
  try {
    caixa.dataProducao = EncodeDateTime(Inteiro("ano", ano), Inteiro("mês", mes), Inteiro("dia", dia),
                                        Inteiro("hora", hora), Inteiro("minuto", minuto), 0);
  } catch (const EConvertError&) {
    Invalido("data de produção", dia + "/" + mes + "/" + ano + " " + hora + ":" + minuto);
  }

  // Boxes without a number of their own are numbered by product and weight.
  if (caixa1 != "00000000")
    caixa.numeroCaixa = caixa1 + caixa2;
  else
    caixa.numeroCaixa = "9" + FormatFloat("0000", produto) + FormatFloat("0000000", caixa.peso * 1000).substr(0, 6);
  caixa.idLote = caixa.numeroCaixa + "000000000" + caixa.codigoProduto + campoPeso.substr(0, 4) +
                 (campoPeso.size() > 5 ? campoPeso.substr(5, 3) : "") + "0" +
                 (ano.size() > 2 ? ano.substr(ano.size() - 2) : ano) + mes + dia;
  return caixa;
}

}  // namespace korva::invoicing
