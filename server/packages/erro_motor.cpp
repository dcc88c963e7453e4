#include "server/packages/erro_motor.h"

#include <regex>

#include "platform/base/format.h"
#include "platform/sql/sql_error.h"

namespace korva::server {

namespace {

// The column Oracle names in a refusal ("S"."T"."C", also inside parentheses): its last name.
const std::string kColuna = R"re([^"]*(?:"[^"]*"\.)*"([^"]+)")re";

// "ORA-12899: valor muito grande para a coluna "S"."T"."C" (real: N, máximo: M)".
bool TooLongForColumn(const std::string& raw, std::string& message) {
  static const std::regex tooLong("ORA-12899: " + kColuna + R"re( \(real: (\d+), máximo: (\d+)\))re");
  std::smatch match;
  if (!std::regex_search(raw, match, tooLong)) return false;
  message = "O campo " + match[1].str() + " aceita no máximo " + match[3].str() + " caracteres; foram informados " +
            match[2].str() + ".";
  return true;
}

// "ORA-01438: valor maior que a precisão ... "S"."T"."C" (precisão: P, escala: S)".
bool TooLargeForColumn(const std::string& raw, std::string& message) {
  static const std::regex tooLarge("ORA-01438: " + kColuna + R"re( \(precisão: (\d+), escala: (-?\d+)\))re");
  std::smatch match;
  if (!std::regex_search(raw, match, tooLarge)) return false;
  message = "O valor informado para " + match[1].str() + " ultrapassa o máximo aceito, " +
            LargestNumberText(std::stoi(match[2].str()), std::stoi(match[3].str())) + ".";
  return true;
}

// "ORA-01722: número inválido para a coluna "S"."T"."C"".
bool NotANumberForColumn(const std::string& raw, std::string& message) {
  static const std::regex notANumber("ORA-01722: " + kColuna);
  std::smatch match;
  if (!std::regex_search(raw, match, notANumber)) return false;
  message = "O valor informado para " + match[1].str() + " não é um número válido.";
  return true;
}

// "ORA-01400: cannot insert NULL into ("S"."T"."C")", "ORA-01407: cannot update ("S"."T"."C") to
// NULL".
bool NullForColumn(const std::string& raw, std::string& message) {
  static const std::regex null("ORA-0140[07]: " + kColuna);
  std::smatch match;
  if (!std::regex_search(raw, match, null)) return false;
  message = "A gravação foi recusada porque o campo " + match[1].str() +
            " é obrigatório e não foi preenchido. Preencha-o e tente novamente.";
  return true;
}

struct Linha {
  std::initializer_list<int> codigos;
  const char* texto;
};

// What the clerk reads for each code; a code of none of these is told by the general line.
const Linha kLinhas[] = {
    {{1},
     "A gravação foi recusada porque já existe um registro com esse mesmo valor, que não pode se repetir. Verifique "
     "se o registro já foi incluído ou informe outro valor."},
    {{1400, 1407},
     "A gravação foi recusada porque um campo obrigatório não foi preenchido. Preencha os campos obrigatórios e tente "
     "novamente."},
    {{sql::kParentKeyMissingCode},
     "A gravação foi recusada porque um código informado não existe no cadastro a que se refere. Verifique o código "
     "(ou cadastre-o antes) e tente novamente."},
    {{sql::kChildRowsFoundCode},
     "O registro não pode ser excluído nem ter o código alterado porque há outros registros ligados a ele. Exclua ou "
     "altere antes os registros ligados e tente novamente."},
    {{sql::kCheckConstraintCode},
     "A gravação foi recusada porque um valor informado não é aceito pelas regras do cadastro. Verifique os valores "
     "informados e tente novamente."},
    {{942},
     "A operação usa uma tabela que não existe no banco de dados ou a que o usuário não tem acesso. Chame o suporte "
     "técnico informando o erro ORA-00942."},
    {{904},
     "A operação usa um campo ou uma função que não existe no banco de dados. Chame o suporte técnico informando o "
     "erro ORA-00904."},
    {{1476},
     "A operação dividiu um valor por zero. Verifique os valores informados (quantidades, pesos, preços, percentuais) "
     "e tente novamente."},
    {{1722},
     "Um texto foi usado onde era esperado um número. Verifique os valores informados e tente novamente."},
    {{6502},
     "Um valor informado não é um número válido ou não cabe no campo. Verifique os valores informados e tente "
     "novamente."},
    {{1830, 1839, 1840, 1841, 1843, 1847, 1858, 1861},
     "Uma data informada não existe ou não está no formato esperado (dia/mês/ano). Verifique as datas informadas e "
     "tente novamente."},
    {{1401, 12899}, "Um texto informado é mais longo do que o campo aceita. Encurte-o e tente novamente."},
    {{1426, 1438},
     "Um número informado é maior do que o campo aceita. Verifique os valores informados e tente novamente."},
    {{sql::kDatabaseBusyCode, 60},
     "O registro está sendo alterado por outro usuário. Aguarde um instante e tente novamente."},
    {{sql::kConnectionLostCode, 3114},
     "A conexão com o banco de dados foi perdida. Repita a operação; o sistema se conecta de novo ao banco de "
     "dados."},
    {{1031},
     "O usuário não tem permissão no banco de dados para essa operação. Peça a permissão ao responsável pelo "
     "sistema."},
};

}  // namespace

std::string MensagemErroMotor(const std::string& raw) {
  std::string porColuna;
  if (TooLongForColumn(raw, porColuna) || TooLargeForColumn(raw, porColuna) || NotANumberForColumn(raw, porColuna) ||
      NullForColumn(raw, porColuna))
    return porColuna;
  const int codigo = sql::FirstOraCodeIn(raw);
  for (const Linha& linha : kLinhas)
    for (const int deLinha : linha.codigos)
      if (deLinha == codigo) return linha.texto;
  return sql::EngineErrorGeneralText(raw);
}

}  // namespace korva::server
