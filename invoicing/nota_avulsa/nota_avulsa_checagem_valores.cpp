/*
 * Attaches a validation handler to each listed amount field, so that a bad value is refused by an
 * exception at the moment it is set, before any posting. The two tables pair a column with the
 * name shown to the clerk, and both public functions pass theirs to the same installer. The limits
 * are read from the field itself when it is validated, not kept here.
 */
#include "invoicing/nota_avulsa/nota_avulsa_checagem_valores.h"

#include <cmath>
#include <string>

#include "platform/base/exceptions.h"
#include "platform/base/format.h"

namespace korva::invoicing {

namespace {

struct Valor {
  const char* campo;
  const char* nome;  // as the clerk knows it
};

constexpr Valor kValoresDaNota[] = {
    {"TOTAL_PRODUTOS", "Total dos Produtos"},
    {"VALOR_TOTAL", "Valor Total da Nota"},
    {"FRETE", "Frete"},
    {"ALIQUOTA_FRETE", "Alíquota do Frete"},
    {"DESPESAS_ACESSORIAS", "Despesas Acessórias"},
    {"DESCONTO_VALOR", "Descontos"},
    {"VALOR_IPI", "Valor do IPI"},
    {"VALOR_ICMS_ST", "ICMS Substituição"},
    {"QUANTIDADE_VOLUMES", "Quantidade de Volumes"},
    {"PESO_LIQUIDO", "Peso Líquido"},
    {"PESO_BRUTO", "Peso Bruto"},
};

// An item's quantities and prices, by the captions of their boxes on the item form.
constexpr Valor kValoresDoItem[] = {
    {"QUANTIDADE", "Quantidade"},
    {"PESO", "Peso"},
    {"VALOR_UNITARIO", "Valor Unitário"},
    {"VALOR_TOTAL", "Valor Total"},
};

// Null passes. The sign is tested before rounding, so -0.001 is refused even in a column with two
// decimals.
void Checa(const data::Field& campo, const char* nome) {
  if (campo.IsNull()) return;
  const double valor = campo.AsFloat();
  if (std::isfinite(valor) && valor < 0)
    throw Exception(std::string("O valor informado para ") + nome + " não pode ser negativo.");
  // A field that reports no precision gets no upper limit.
  if (campo.Precision() <= 0) return;
  // As the column stores it: rounded to its decimals, then within its digits.
  const double limite = std::pow(10.0, campo.Precision() - campo.Scale());
  // With precision 5 and scale 2 the limit is 1000: 999.994 rounds to 999.99 and passes, 999.996
  // rounds to 1000.00 and is refused. NaN and infinities skip the sign test and stop here.
  if (!std::isfinite(valor) || std::fabs(SimpleRoundTo(valor, -campo.Scale())) >= limite)
    throw Exception(std::string("O valor informado para ") + nome + " ultrapassa o máximo aceito, " +
                    LargestNumberText(campo.Precision(), campo.Scale()) + ".");
}

template <size_t n>
void InstalaChecagens(data::DataSet& dados, const Valor (&valores)[n]) {
  for (const Valor& v : valores) {
    data::Field* campo = dados.FindField(v.campo);
    // A column that the query does not select is passed over.
    if (campo == nullptr) continue;
    campo->OnValidate = [nome = v.nome](data::Field& sender) { Checa(sender, nome); };
  }
}

}  // namespace

void ChecaValoresDaNota(data::DataSet& nota) { InstalaChecagens(nota, kValoresDaNota); }

void ChecaValoresDoItem(data::DataSet& itens) { InstalaChecagens(itens, kValoresDoItem); }

}  // namespace korva::invoicing
