#include "frame/filters/criterio_sql.h"

#include <cctype>

#include "frame/filters/filter_values.h"
#include "frame/sorting/sql_sort.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"

namespace korva {

namespace {

constexpr const char* kFormatoData = "Formato válido : DD/MM/AAAA";

// The value typed for a field of this class, as it is bound.
Variant ValorDoCampo(ClasseCampoFiltro classe, const std::string& valor, const std::string& campo) {
  switch (classe) {
    case ClasseCampoFiltro::Texto: return Variant(valor);
    case ClasseCampoFiltro::Data: return Variant::FromDate(DataDoFiltro(valor, kFormatoData));
    case ClasseCampoFiltro::Outro: break;
  }
  return NumeroDoFiltro(valor, campo);
}

// The items of a "DENTRO" list: quoted texts ('' inside for a quote) and numbers, separated by
// commas.
std::vector<Variant> ItensDaLista(const std::string& lista, const std::string& campo) {
  std::vector<Variant> itens;
  size_t i = 0;
  const auto pulaBrancos = [&] {
    while (i < lista.size() && std::isspace(static_cast<unsigned char>(lista[i]))) ++i;
  };
  const auto invalida = [&lista, &campo]() -> EConvertError {
    return EConvertError("A lista informada para o campo " + campo + " não é válida: \"" + lista +
                         "\" (separe os valores por vírgulas e ponha os textos entre aspas simples).");
  };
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
      itens.push_back(NumeroDoFiltro(numero, campo));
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
  throw EConvertError("Operador de filtro desconhecido: " + operador);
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
      for (Variant& item : ItensDaLista(valor1, campo)) {
        if (n > 0) valor += ", ";
        valor += parametro(++n, std::move(item));
      }
      valor = "(" + valor + ")";
    } else if (operador == "ENTRE") {
      Variant primeiro = ValorDoCampo(classe, valor1, campo);
      Variant segundo = ValorDoCampo(classe, valor2, campo);
      valor = parametro(1, std::move(primeiro)) + " AND " + parametro(2, std::move(segundo));
    } else if (EhPadrao(operador)) {
      // The text typed is the text searched: its wildcards are escaped.
      const std::string texto = TextoLiteralLike(valor1);
      const std::string padrao = operador == "INICIADO"     ? texto + "%"
                                 : operador == "FINALIZADO" ? "%" + texto
                                                            : "%" + texto + "%";
      // A pattern is a text: on a date it is an invalid date, on a number an invalid criterion.
      if (classe == ClasseCampoFiltro::Data) DataDoFiltro(padrao, kFormatoData);
      if (classe == ClasseCampoFiltro::Outro)
        throw EConvertError("O operador " + operador + " não se aplica ao campo numérico " + campo + ".");
      valor = parametro(1, Variant(padrao)) + " ESCAPE " + kEscapeLike;
    } else {
      valor = parametro(1, ValorDoCampo(classe, valor1, campo));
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
