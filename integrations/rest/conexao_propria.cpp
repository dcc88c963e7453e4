#include "integrations/rest/conexao_propria.h"

#include "frame/module_settings.h"
#include "platform/base/exceptions.h"

namespace korva::integrations {

namespace {

// The role statement carries the password: its error is raised again with the password masked.
void HabilitaPapel(data::Database& database) {
  const std::string senha = RolePassword();
  try {
    database.Connection().Execute("SET ROLE KORVA_USER IDENTIFIED BY " + senha);
  } catch (const EDatabaseError& erro) {
    std::string mensagem = erro.what();
    for (size_t at = mensagem.find(senha); at != std::string::npos; at = mensagem.find(senha, at))
      mensagem.replace(at, senha.size(), "********");
    throw EDatabaseError(mensagem, erro.ErrorCode());
  }
}

}  // namespace

ParametrosConexao ParametrosDe(const data::Database& database) {
  return {database.Params().Values("SERVER NAME"), database.Params().Values("USER NAME"),
          database.Params().Values("PASSWORD")};
}

std::unique_ptr<data::Database> AbreConexaoPropria(const std::string& nome, const ParametrosConexao& parametros,
                                                   bool ajustaNls) {
  if (parametros.serverName.empty()) throw EDatabaseError("Não foi possível conectar ao banco de dados.");
  auto conexao = std::make_unique<data::Database>(nome);
  conexao->Params().SetValue("SERVER NAME", parametros.serverName);
  conexao->Params().SetValue("USER NAME", parametros.userName);
  conexao->Params().SetValue("PASSWORD", parametros.password);
  conexao->AfterConnect = [ajustaNls](data::Database& sender) {
    HabilitaPapel(sender);
    if (ajustaNls) sender.Connection().Execute(" BEGIN KORVA.SET_NLS_PARAMETERS; END;");
  };
  conexao->Open();
  return conexao;
}

}  // namespace korva::integrations
