#include "finance/write_off/titulos_abertos.h"

#include <cmath>

#include "platform/base/exceptions.h"
#include "platform/data/query.h"

namespace korva::finance {

namespace {

// The receivable as it stands now: settled or not, and what is still open of it.
constexpr const char* kSqlTituloAtual =
    "SELECT DECODE(DATA_BAIXA, NULL, 0, 1) LIQUIDADO,\n"
    "  korva_fin.pkg_titulo_receber.VALOR_ABERTO(SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO\n"
    "FROM korva_fin.titulo_receber WHERE SEQUENCIAL_TITULO_RECEBER = :titulo";

// Amounts are kept to the cent.
long long Centavos(double valor) { return std::llround(valor * 100); }

void VerificaTitulo(const Variant& titulo, double abertoLido) {
  data::Query atual;
  atual.SQL.SetText(kSqlTituloAtual);
  atual.ParamByName("titulo").SetValue(titulo);
  atual.Open();
  if (atual.IsEmpty() || atual.FieldByName("LIQUIDADO").AsInteger() == 1 ||
      Centavos(atual.FieldByName("VALOR_ABERTO").AsFloat()) <= 0)
    throw Exception("Título receber inexistente nesta empresa ou já liquidado !");
  if (Centavos(atual.FieldByName("VALOR_ABERTO").AsFloat()) != Centavos(abertoLido))
    throw Exception("O registro foi alterado por outro usuário. Feche e abra novamente.");
}

}  // namespace

void VerificaTituloAberto(const data::DataSet& linha) {
  VerificaTitulo(linha.FieldByName("SEQUENCIAL_TITULO_RECEBER").Value(), linha.FieldByName("VALOR_ABERTO").AsFloat());
}

void VerificaTitulosAbertos(data::DataSet& titulos) {
  for (titulos.First(); !titulos.Eof(); titulos.Next()) VerificaTituloAberto(titulos);
  titulos.First();
}

}  // namespace korva::finance
