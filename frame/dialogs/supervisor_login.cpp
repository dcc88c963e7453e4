/*
 * Holds the shared parts of a supervisor login: building the boxes, testing the credentials on a
 * second connection, reporting a refusal and reading a yes/no right of an employee. The
 * credentials are tested on Database_Login, whose parameters are copied from the main session,
 * while rights are read through "Data_Base", so the clerk's own session is never switched to the
 * other user.
 */
#include "frame/dialogs/supervisor_login.h"

#include "platform/ui/dialogs.h"
#include "server/accounts/database_accounts.h"

namespace korva {

SupervisorLoginParts BuildSupervisorLoginParts(TFilter& form, data::Query& query1) {
  form.Caption = "Login";
  SupervisorLoginParts parts;
  // The picture and the request, then each box after its caption.
  parts.Image1 = form.Add<TImage>("Image1");
  parts.Label1 = form.Add<TLabel>("Label1");
  parts.Label1->Caption = "Digite o nome do usuário e a senha";
  parts.Label2 = form.Add<TLabel>("Label2");
  parts.Label2->Caption = "Usuário";
  parts.Usuario = form.Add<TEdit>("Usuario");
  parts.Usuario->CharCase = ecUpperCase;
  parts.Usuario->TabStop = true;
  parts.Label3 = form.Add<TLabel>("Label3");
  parts.Label3->Caption = "Senha";
  parts.Senha = form.Add<TEdit>("Senha");
  // Typed letters turn to lower case, so "AbC1" is tested as "abc1".
  parts.Senha->CharCase = ecLowerCase;
  parts.Senha->PasswordChar = '*';
  parts.Senha->TabStop = true;
  parts.Label2->FocusControl = parts.Usuario;
  parts.Label3->FocusControl = parts.Senha;

  query1.Name = "Query1";
  query1.DatabaseName = "Data_Base";
  // The row itself is not used; the query serves to reach the database behind "Data_Base".
  query1.SQL.SetText("SELECT /*PRG #4760*/ * FROM DUAL");
  return parts;
}

bool ConectaSupervisor(data::Query& Query1, data::Database& Database_Login, const std::string& usuario,
                       const std::string& senha) {
  try {
    Query1.Open();
    const data::Database& principal = Query1.GetDatabase();
    // Drops the connection of an earlier attempt, so that Open really logs in with the new name
    // and Connected cannot report the old login.
    Database_Login.Close();
    Database_Login.Params().Clear();
    Database_Login.Params().AddStrings(principal.Params());
    Database_Login.Params().SetValue("SERVER NAME", principal.Params().Values("SERVER NAME"));
    Database_Login.Params().SetValue("USER NAME", usuario);
    Database_Login.Params().SetValue("PASSWORD", senha);
    try {
      Database_Login.Open();
      // Both steps must succeed; if Logon fails, the connection just opened is closed again below.
      server::Logon(Database_Login.Connection(), usuario, senha);
    } catch (...) {
      // Cleans up before passing the error to the outer handler, which turns an Exception into
      // false.
      Database_Login.Params().SetValue("PASSWORD", "");
      Database_Login.Close();
      throw;
    }
    Database_Login.Params().SetValue("PASSWORD", "");
  } catch (const Exception&) {
    // Every failure reads the same to the user: the database's own message is not shown.
    return false;
  }
  return Database_Login.Connected();
}

void RecusaLogin(TFilter& form, TEdit* senha) {
  MessageDlg("Senha e usuário não combinam !", mtError, {mbOK});
  // A control that is hidden or disabled cannot be made active, hence the test.
  if (senha->CanFocus()) form.SetActiveControl(senha);
  form.Activate();
}

// The first two arguments become SQL text as they stand, so they must be fixed fragments from the
// program; the user name is bound as a parameter.
bool DireitoFuncionario(const std::string& selecao, const std::string& origem, const std::string& usuario) {
  data::Query query("Data_Base");
  query.SQL.Add(selecao);
  query.SQL.Add(origem);
  query.SQL.Add(" WHERE USERNAME = :USUARIO");
  query.ParamByName("USUARIO").SetAsString(usuario);
  query.Open();
  // Looks at the first row only: 1 gives true, while no row, a null, 0 or 2 gives false.
  return !query.IsEmpty() && !query.Fields(0).IsNull() && query.Fields(0).AsFloat() == 1;
}

}  // namespace korva
