#include "frame/filters/criterio_sql.h"

#include <cctype>
#include <cstdlib>

#include "frame/filters/filter_values.h"
#include "frame/sorting/sql_sort.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"

namespace korva {

namespace {

constexpr const char* kFormatoData = "Formato válido : DD/MM/AAAA";

// A numeric literal as SQL reads it: sign, digits, optional decimal point and exponent.
Variant NumeroLiteral(const std::string& texto) {
  const std::string valor = Trim(texto);
  size_t i = 0;
  if (i < valor.size() && (valor[i] == '-' || valor[i] == '+')) ++i;
  size_t digitos = 0;
  bool decimal = false;
  for (; i < valor.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(valor[i]);
    if (std::isdigit(c)) {
      ++digitos;
    } else if (c == '.' && !decimal) {
      decimal = true;
    } else {
      break;
    }
  }
  bool expoente = false;
  if (digitos > 0 && i < valor.size() && (valor[i] == 'e' || valor[i] == 'E')) {
    size_t j = i + 1;
    if (j < valor.size() && (valor[j] == '-' || valor[j] == '+')) ++j;
    size_t inicio = j;
    while (j < valor.size() && std::isdigit(static_cast<unsigned char>(valor[j]))) ++j;
    if (j > inicio) {
      i = j;
      expoente = true;
    }
  }
  if (digitos == 0 || i != valor.size()) throw EConvertError("'" + texto + "' is not a valid number");
  if (!decimal && !expoente) return Variant(static_cast<long long>(std::strtoll(valor.c_str(), nullptr, 10)));
  return Variant(std::strtod(valor.c_str(), nullptr));
}

// The value typed for a field of this class, as it is bound.
Variant ValorDoCampo(ClasseCampoFiltro classe, const std::string& valor) {
  switch (classe) {
    case ClasseCampoFiltro::Texto: return Variant(valor);
    case ClasseCampoFiltro::Data: return Variant::FromDate(DataDoFiltro(valor, kFormatoData));
    case ClasseCampoFiltro::Outro: break;
  }
  return NumeroLiteral(valor);
}

// The items of a "DENTRO" list: quoted texts ('' inside for a quote) and numbers, separated by
// commas.
std::vector<Variant> ItensDaLista(const std::string& lista) {
  std::vector<Variant> itens;
  size_t i = 0;
  const auto pulaBrancos = [&] {
    while (i < lista.size() && std::isspace(static_cast<unsigned char>(lista[i]))) ++i;
  };
  const auto invalida = [&lista]() -> EConvertError { return EConvertError("'" + lista + "' is not a valid list"); };
  while (true) {
    pulaBrancos();
    if (i >= lista.size()) throw invalida();
    if (lista[i] == '\'') {
      std::string texto;
      ++i;
      while (true) {
        if (i >= lista.size()) throw invalida();
        if (lista[i] == '\'') {
          if (i + 1 < lista.size() && lista[i + 1] == '\'') {
            texto += '\'';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        texto += lista[i++];
      }
      itens.emplace_back(texto);
    } else {
      const size_t fim = lista.find(',', i);
      const std::string numero = lista.substr(i, fim == std::string::npos ? std::string::npos : fim - i);
      itens.push_back(NumeroLiteral(numero));
      i = fim == std::string::npos ? lista.size() : fim;
    }
    pulaBrancos();
    if (i >= lista.size()) return itens;
    if (lista[i] != ',') throw invalida();
    ++i;
  }
}

bool EhPadrao(const std::string& operador) {
  return operador == "INICIADO" || operador == "FINALIZADO" || operador == "CONTENDO";
}

}  // namespace

std::string OperadorSQL(const std::string& operador) {
  if (operador == "IGUAL") return "=";
  if (operador == "DIFERENTE") return "<>";
  if (operador == "MAIOR") return ">";
  if (operador == "MAIOR IGUAL") return ">=";
  if (operador == "MENOR") return "<";
  if (operador == "MENOR IGUAL") return "<=";
  if (EhPadrao(operador)) return "LIKE";
  if (operador == "ENTRE") return "BETWEEN";
  if (operador == "DENTRO") return "IN";
  if (operador == "NULO") return "IS NULL";
  throw EConvertError("'" + operador + "' is not a filter operator");
}

ClausulaFiltro MontaClausulaFiltro(const std::vector<CriterioFiltro>& criterios,
                                   const std::function<data::FieldType(const std::string& campo)>& tipoDoCampo) {
  ClausulaFiltro clausula;
  int linha = 0;
  for (const CriterioFiltro& criterio : criterios) {
    ++linha;
    std::string conector;
    if (linha > 1) {
      const std::string c = Trim(criterio.Conector);
      conector = c == "E" ? "AND" : c == "OU" ? "OR" : "";
    }
    const std::string campo = Trim(criterio.Campo);
    const std::string operador = Trim(criterio.Operador);
    const std::string sqlOperador = OperadorSQL(operador);
    const ClasseCampoFiltro classe = ClasseDoCampo(tipoDoCampo(campo));
    const std::string valor1 = Trim(criterio.Valor1);
    const std::string valor2 = Trim(criterio.Valor2);

    const auto parametro = [&clausula, linha](int n, Variant valor) {
      std::string nome = "FILTRO_" + std::to_string(linha) + "_" + std::to_string(n);
      clausula.Parametros.emplace_back(nome, std::move(valor));
      return ":" + nome;
    };
    std::string valor;
    if (operador == "NULO") {
      valor = "";
    } else if (operador == "DENTRO") {
      int n = 0;
      for (Variant& item : ItensDaLista(valor1)) {
        if (n > 0) valor += ", ";
        valor += parametro(++n, std::move(item));
      }
      valor = "(" + valor + ")";
    } else if (operador == "ENTRE") {
      Variant primeiro = ValorDoCampo(classe, valor1);
      Variant segundo = ValorDoCampo(classe, valor2);
      valor = parametro(1, std::move(primeiro)) + " AND " + parametro(2, std::move(segundo));
    } else if (EhPadrao(operador)) {
      const std::string padrao = operador == "INICIADO"     ? valor1 + "%"
                                 : operador == "FINALIZADO" ? "%" + valor1
                                                            : "%" + valor1 + "%";
      // A pattern is a text: on a date it is an invalid date, on a number an invalid criterion.
      if (classe == ClasseCampoFiltro::Data) DataDoFiltro(padrao, kFormatoData);
      if (classe == ClasseCampoFiltro::Outro) throw EConvertError("'" + padrao + "' is not a valid number");
      valor = parametro(1, Variant(padrao));
    } else {
      valor = parametro(1, ValorDoCampo(classe, valor1));
    }

    if (linha == 1) {
      clausula.Linhas.push_back(kMarcadorWhere);
      clausula.Linhas.push_back("WHERE ");
    }
    clausula.Linhas.push_back(conector + "  " + CampoOrdenacao(campo) + " " + sqlOperador + " " + valor);
  }
  return clausula;
}

}  // namespace korva
