#include "frame/errors/mensagem_erro.h"

#include <regex>

#include "platform/base/exceptions.h"
#include "platform/base/technical_log.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "platform/sql/sql_error.h"
#include "platform/ui/field_captions.h"

namespace korva {

namespace {

// The raw message with the column a refused value was written to told by the caption of the box
// that shows it on screen, so that the translation names the field as the clerk knows it ("O
// campo Observações aceita no máximo …"); the message as it stands when no box shows it. The
// technical text keeps the column.
std::string ComCaptionDoCampo(const std::string& mensagem) {
  static const std::regex coluna(R"re(ORA-(?:12899|01438|01722|01400|01407): [^"]*((?:"[^"]+"\.)+)"([^"]+)")re");
  std::smatch campo;
  if (!std::regex_search(mensagem, campo, coluna)) return mensagem;
  std::string tabela;
  for (char c : campo[1].str())
    if (c != '"') tabela += c;
  tabela.pop_back();  // the dot before the column
  const std::string caption = CaptionOfColumn(tabela, campo[2].str());
  if (caption.empty() || caption.find('"') != std::string::npos) return mensagem;
  const auto inicio = static_cast<size_t>(campo.position(2));
  return mensagem.substr(0, inicio) + caption + mensagem.substr(inicio + static_cast<size_t>(campo.length(2)));
}

}  // namespace

std::string TraducaoDoBanco(const std::string& mensagem) {
  data::Query query("Data_Base");
  query.SQL.Add("select korva.pkg_erro.mensagem_erro(:1) mensagem from dual");
  query.ParamByName("1").SetAsString(ComCaptionDoCampo(mensagem));
  query.Open();
  return query.FieldByName("mensagem").AsString();
}

std::string MensagemSemTraducao(const std::string& mensagem) {
  return sql::IsEngineErrorText(mensagem) ? sql::EngineErrorGeneralText(mensagem) : mensagem;
}

std::string MensagemDoErro(const std::exception& erro) {
  const std::string mensagem = erro.what();
  if (sql::FirstOraCodeIn(mensagem) == 0 && !sql::IsEngineErrorText(mensagem)) return mensagem;
  if (sql::IsEngineErrorText(mensagem)) LogTechnical("erro do banco de dados", mensagem);
  std::string traduzida;
  try {
    traduzida = TraducaoDoBanco(mensagem);
  } catch (const std::exception& falha) {
    LogTechnical("tradução do erro", falha.what());
  }
  return Trim(traduzida).empty() ? MensagemSemTraducao(mensagem) : traduzida;
}

std::string MensagemDaLinha(const std::string& texto) {
  if (!sql::IsEngineErrorText(texto)) return texto;
  const size_t inicio = sql::EngineErrorStart(texto);
  return texto.substr(0, inicio) + MensagemDoErro(Exception(texto.substr(inicio)));
}

}  // namespace korva
