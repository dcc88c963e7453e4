/*
 * Prepares the shared database session and the translation of the visual components. The
 * constructor fills the parameters of Database1 and hooks Database1AfterConnect, which gives each
 * new session its role, language settings and company; AfterConstruction then loads the
 * translation file. The parameter list links the two stages, since the company stored in it before
 * connecting is read back once the session is open.
 */
#include "frame/data_module.h"

#include <filesystem>

#include "frame/module_settings.h"
#include "platform/base/format.h"
#include "platform/data/query.h"
#include "platform/os/folders.h"
#include "platform/ui/form_classes.h"
#include "server/database_setup.h"

namespace korva {

TDataModule_Library* DataModule_Library = nullptr;

namespace {

constexpr const char* kLocalizerFile = "traducaodevexpress.ini";

// The parameter list Database1 connects with when nothing was handed over by the host.
void SetDesignTimeParams(StringList& params) {
  DevelopmentConnection connection = DevelopmentConnectionSettings();
  params.Clear();
  params.Add("SERVER NAME=" + connection.ServerName);
  params.Add("USER NAME=" + connection.UserName);
  params.Add("NET PROTOCOL=TNS");
  params.Add("OPEN MODE=READ/WRITE");
  params.Add("SCHEMA CACHE SIZE=8");
  params.Add("LANGDRIVER=BLLT1PT0");
  params.Add("SQLQRYMODE=SERVER");
  params.Add("SQLPASSTHRU MODE=SHARED AUTOCOMMIT");
  params.Add("SCHEMA CACHE TIME=-1");
  params.Add("MAX ROWS=-1");
  params.Add("BATCH COUNT=200");
  params.Add("ENABLE SCHEMA CACHE=FALSE");
  params.Add("SCHEMA CACHE DIR=");
  params.Add("ENABLE BCD=FALSE");
  params.Add("ENABLE INTEGERS=FALSE");
  params.Add("LIST SYNONYMS=NONE");
  params.Add("ROWSET SIZE=20");
  params.Add("BLOBS TO CACHE=6144");
  params.Add("BLOB SIZE=8192");
  params.Add("PASSWORD=" + connection.Password);
  // Read by Database1AfterConnect, so a value put here before connecting decides the company the
  // session starts with.
  params.Add("DEFAULT COMPANY=1");
}

// The role statement carries the password: an error of it is raised again with the password
// masked, so that it never reaches a message or a log.
void EnableRole(data::Query& query) {
  const std::string password = RolePassword();
  query.SQL.SetText("SET ROLE KORVA_USER IDENTIFIED BY " + password);
  try {
    query.ExecSQL();
  } catch (const EDatabaseError& error) {
    std::string message = error.what();
    for (size_t at = message.find(password); at != std::string::npos; at = message.find(password, at))
      message.replace(at, password.size(), "********");
    // The error code is passed on, so a handler can still tell the database errors apart although
    // the text has changed.
    throw EDatabaseError(message, error.ErrorCode());
  }
  // The caller goes on using this query, so the statement with the password is not left in it.
  query.SQL.Clear();
}

}  // namespace

KORVA_REGISTER_MODULE_OBJECT(TDataModule_Library);

// A given folder gets a trailing separator because DataModuleCreate appends the file name to it
// directly; an empty one falls back to the host executable's folder.
TDataModule_Library::TDataModule_Library(TComponent* owner, std::string hostFolder)
    : TComponent(owner),
      siLangDispatcher_Main(MainLanguageDispatcher()),
      Database1("Data_Base"),
      cxLocalizer(ComponentLocalizer()),
      hostFolder_(hostFolder.empty() ? os::HostExecutableFolder() : os::IncludeTrailingSeparator(hostFolder)) {
  SetName("DataModule_Library");
  // Every statement of the module may call the server's stored packages.
  server::InstallServerObjects();
  SetDesignTimeParams(Database1.Params());
  Database1.AfterConnect = [this](data::Database& sender) { Database1AfterConnect(sender); };
}

TDataModule_Library::~TDataModule_Library() {
  // Clears the global only when it points to this object, so that destroying another instance does
  // not unset it.
  if (DataModule_Library == this) DataModule_Library = nullptr;
}

void TDataModule_Library::AfterConstruction() { DataModuleCreate(this); }

void TDataModule_Library::DataModuleCreate(TObject* /*Sender*/) {
  const std::string path = hostFolder_ + kLocalizerFile;
  // Without the file the localizer is left untouched, and start-up goes on.
  if (!std::filesystem::exists(path)) return;
  cxLocalizer.LoadFromFile(path);
  cxLocalizer.SetLanguageIndex(1);
  cxLocalizer.SetActive(true);
}

void TDataModule_Library::Database1AfterConnect(data::Database& Sender) {
  data::Query query("Data_Base");
  // The role comes first so that the package calls below run with its privileges. An error here
  // leaves the language settings and the company unset.
  EnableRole(query);
  query.SQL.SetText("BEGIN KORVA.SET_NLS_PARAMETERS; END;");
  query.ExecSQL();
  query.SQL.SetText("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:empresa); END;");
  query.ParamByName("empresa").SetAsFloat(StrToFloatDef(Sender.Params().Values("DEFAULT COMPANY"), 1));
  query.ExecSQL();
}

// Changes the open session only: DEFAULT COMPANY keeps its value, so a later reconnect of
// Database1 starts again with the company stored there.
void TDataModule_Library::SetEmpresa(double codigo_empresa) {
  data::Query query("Data_Base");
  query.SQL.SetText("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:empresa); END;");
  query.ParamByName("empresa").SetAsFloat(codigo_empresa);
  query.ExecSQL();
}

}  // namespace korva
