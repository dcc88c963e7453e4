#include "statements/statement_walk.h"

#include <sqlite3.h>

#include <algorithm>
#include <exception>
#include <map>
#include <memory>
#include <optional>

#include "frame/library_entry.h"
#include "notes/entry/modulo_notarel.h"
#include "platform/base/application.h"
#include "platform/data/creation_watch.h"
#include "platform/data/database.h"
#include "platform/data/names.h"
#include "platform/data/query.h"
#include "platform/data/stored_proc.h"
#include "platform/data/update_sql.h"
#include "platform/ui/driver.h"
#include "platform/ui/form.h"
#include "platform/ui/form_classes.h"
#include "server/database_setup.h"
#include "statements/source_statements.h"
#include "support/postgres_database.h"
#include "support/schema_database.h"
#include "support/temp_dir.h"

namespace korva::test {

namespace {

// Stands for a user who answers nothing: a message gets its default button, every other dialog
// is cancelled and a modal form closes at once. What the creation asked is of no interest here.
class UnattendedDriver : public Driver {
 public:
  TModalResult Message(const MessageRequest& request) override {
    if (request.DefaultButton != mrNone) return request.DefaultButton;
    return request.Buttons.empty() ? mrOk : request.Buttons.front();
  }
  std::optional<std::string> Input(const InputRequest&) override { return std::nullopt; }
  FileDialogAnswer FileDialog(const FileDialogRequest&) override { return {}; }
  bool PrintDialog(PrintDialogRequest&) override { return false; }
  void RunModal(TForm& form) override { form.ModalResult = mrCancel; }
};

// An instance of a registered class in the component trees, with the memory it takes.
struct Instance {
  const char* begin;
  size_t size;
  std::string className;
};

void CollectInstances(const TComponent& component, std::vector<Instance>& instances) {
  if (const FormClass* formClass = FormClasses().Find(component.ClassName()))
    instances.push_back({static_cast<const char*>(dynamic_cast<const void*>(&component)), formClass->size, formClass->name});
  for (const TComponent* child : component.ComponentList()) CollectInstances(*child, instances);
}

// The class of the innermost instance holding `object`, or `fallback` when none does (an object
// a form created on the heap).
std::string HolderOf(const void* object, const std::vector<Instance>& instances, const std::string& fallback) {
  const char* address = static_cast<const char*>(object);
  const Instance* holder = nullptr;
  for (const Instance& instance : instances)
    if (address >= instance.begin && address < instance.begin + instance.size && (!holder || instance.size < holder->size))
      holder = &instance;
  return holder ? holder->className : fallback;
}

std::string Described(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "(an exception that is no std::exception)";
  }
}

const std::string& StatementDatabase(WalkEngine engine);

class Walker {
 public:
  explicit Walker(WalkEngine engine = WalkEngine::SQLite) : path_(StatementDatabase(engine)) {}

  // Both libraries' module objects (when `moduleObjects`) and the classes given, under Faturel's
  // start-up.
  StatementWalk Run(const std::vector<const FormClass*>& classes, bool moduleObjects) {
    DriverScope driverScope(driver_);
    StartLibrary(ModuleWideObjects(), moduleObjects ? "Faturel" : "");
    for (const FormClass* formClass : classes) WalkClass(*formClass);
    for (const FormClass* formClass : classes)
      if (formClass->creation == FormCreation::WithForm && !seen_.count(formClass->name))
        result_.notCreated.push_back(formClass->name + ": not built by the creation of " + formClass->builtOn);
    LibExit();
    if (moduleObjects) {
      StartLibrary(notes::ObjetosModuloNotarel(), "Notarel");
      LibExit();
    }
    return std::move(result_);
  }

 private:
  static data::Database& Database() { return data::DatabaseByName("Data_Base"); }

  // The library's start-up and the host's hand-over, its module objects walked.
  void StartLibrary(const ModuleObjects& objects, const std::string& library) {
    data::CreationWatch watch;
    InicializaModulo(objects);
    // A session of its own for each start-up: the library's exit takes its dialect off the
    // handle it adopted, and this program's host shares the library's code.
    host_ = server::OpenDatabase(path_);
    host_->Execute("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(1); END;");
    const std::vector<std::pair<std::string, std::string>> rows = {{"*BDE*SERVER NAME", path_},
                                                                   {"*BDE*USER NAME", "KORVA"},
                                                                   {"*BDE*LANGUAGE", "1"},
                                                                   {"*BDE*DEFAULT COMPANY", "1"}};
    for (size_t i = 0; i < rows.size(); ++i)
      host_->Execute("INSERT INTO korva.korva_session (name, c_value, n_value) VALUES (:name, :value, :ordem)",
                     {{"NAME", Variant(rows[i].first)}, {"VALUE", Variant(rows[i].second)},
                      {"ORDEM", Variant(static_cast<double>(i + 1))}});
    DBSync(host_->Handle());
    // An error a handler lets escape is the creation's failure, not a form to show.
    Application::Instance().SetExceptionHandler([this](const std::exception& error) { handled_.push_back(error.what()); });
    if (library.empty()) return;
    ++result_.forms;
    WalkCreated(watch, library + " start-up");
  }

  // Creates `formClass` on its owner (and what it is built on, unwatched) and walks what it built,
  // once after the constructor and once after OnCreate.
  void WalkClass(const FormClass& formClass) {
    if (formClass.creation != FormCreation::Constructed) return;
    ++result_.forms;
    fields_.clear();
    TComponent baseOwner(nullptr);
    TComponent owner(nullptr);
    handled_.clear();
    try {
      TComponent* on = nullptr;
      if (!formClass.builtOn.empty()) {
        data::CreationWatch unwatched;
        on = Create(formClass.builtOn, baseOwner);
      }
      data::CreationWatch watch;
      TComponent* form = formClass.construct(owner, on);
      // What the constructor left empty OnCreate may fill: empty components count after it.
      recordEmpty_ = false;
      WalkCreated(watch, formClass.name, *form, owner);
      recordEmpty_ = true;
      try {
        form->AfterConstruction();
      } catch (...) {
        result_.notCreated.push_back(formClass.name + ": " + Described(std::current_exception()));
        return;
      }
      WalkCreated(watch, formClass.name, *form, owner);
    } catch (...) {
      result_.notCreated.push_back(formClass.name + ": " + Described(std::current_exception()));
    }
    for (const std::string& error : handled_) result_.notCreated.push_back(formClass.name + ": " + error);
    owner.DestroyComponents();
    baseOwner.DestroyComponents();
  }

  // A whole instance of a registered class, built on what it needs.
  TComponent* Create(const std::string& className, TComponent& owner) {
    const FormClass* formClass = FormClasses().Find(className);
    if (!formClass || formClass->creation != FormCreation::Constructed)
      throw EComponentError("no constructed form class " + className + " is registered");
    TComponent* on = formClass->builtOn.empty() ? nullptr : Create(formClass->builtOn, owner);
    TComponent* created = formClass->construct(owner, on);
    created->AfterConstruction();
    return created;
  }

  // The components created under `watch`, each checked as a component of the registered class
  // whose instance holds it. Instances are looked for under the form created (a form built on
  // another may be owned by it), its owner and the application object.
  void WalkCreated(const data::CreationWatch& watch, const std::string& createdClass, const TComponent& form,
                   const TComponent& owner) {
    std::vector<Instance> instances;
    if (form.Owner() != &owner) CollectInstances(form, instances);
    WalkCreated(watch, createdClass, &owner, std::move(instances));
  }

  void WalkCreated(const data::CreationWatch& watch, const std::string& createdClass, const TComponent* owner = nullptr,
                   std::vector<Instance> instances = {}) {
    if (owner) CollectInstances(*owner, instances);
    CollectInstances(ApplicationOwner(), instances);
    for (const Instance& instance : instances) seen_.insert(instance.className);
    for (data::Query* query : watch.Queries()) WalkQuery(*query, HolderOf(query, instances, createdClass));
    for (data::UpdateSql* update : watch.UpdateObjects()) WalkUpdate(*update, HolderOf(update, instances, createdClass));
    for (data::StoredProc* procedure : watch.StoredProcs())
      WalkProcedure(*procedure, HolderOf(procedure, instances, createdClass));
  }

  // A component without a name is told by its kind (its statement tells which it is).
  static std::string NameOf(const std::string& name, const char* kind) {
    return name.empty() ? std::string("(unnamed ") + kind + ")" : name;
  }

  // Checks a statement once per holder, component and text.
  bool Once(const std::string& holder, const std::string& component, const std::string& text) {
    return checked_.insert(holder + "\n" + component + "\n" + text).second;
  }

  void Fail(const std::string& holder, const std::string& component, const std::string& text, const std::string& error) {
    result_.failures.push_back({holder, component, text, error});
  }

  // The result columns of a query's statement; nullopt when it does not prepare.
  std::optional<std::vector<std::string>> Check(const std::string& holder, const std::string& component,
                                                 const std::string& text) {
    ++result_.statements;
    try {
      Database().Connection().Check(text);
      std::unique_ptr<sql::Statement> statement = Database().Connection().Prepare(text);
      std::vector<std::string> columns;
      for (size_t i = 0; i < statement->ColumnCount(); ++i) columns.push_back(statement->Column(i).name);
      return columns;
    } catch (const std::exception& error) {
      Fail(holder, component, text, error.what());
      return std::nullopt;
    }
  }

  void WalkQuery(data::Query& query, const std::string& holder) {
    const std::string name = NameOf(query.Name, "query");
    const std::string text = query.SQL.Text();
    if (data::IsEmptyStatement(text)) {
      if (recordEmpty_) result_.empty.insert(holder + "." + name);
      return;
    }
    if (!Once(holder, name, text)) return;
    std::optional<std::vector<std::string>> columns = Check(holder, name, text);
    if (!columns) return;
    result_.checked.push_back({holder, name, text, ""});
    // Fields declared before opening must be columns of the result.
    if (!query.Active()) {
      for (int i = 0; i < query.FieldCount(); ++i) {
        const data::Field& field = query.Fields(i);
        if (field.Kind() != data::fkData) continue;
        if (std::none_of(columns->begin(), columns->end(), [&](const std::string& c) { return data::SameName(c, field.FieldName()); }))
          Fail(holder, name, text, "Field '" + field.FieldName() + "' not found");
      }
    }
    fields_[&query] = *columns;
  }

  // Statements of an update object; their parameters must name fields of the query it writes for.
  void WalkUpdate(data::UpdateSql& update, const std::string& holder) {
    const std::string name = NameOf(update.Name, "update object");
    const std::pair<const char*, data::UpdateKind> kinds[] = {
        {"ModifySQL", data::ukModify}, {"InsertSQL", data::ukInsert}, {"DeleteSQL", data::ukDelete}};
    for (const auto& [label, kind] : kinds) {
      const std::string text = update.SQL(kind).Text();
      if (data::IsEmptyStatement(text)) continue;
      const std::string component = name + "." + label;
      if (!Once(holder, component, text) || !Check(holder, component, text)) continue;
      data::Query* dataSet = update.GetDataSet();
      result_.checked.push_back({holder, component, text, dataSet ? dataSet->SQL.Text() : ""});
      auto columns = dataSet ? fields_.find(dataSet) : fields_.end();
      if (columns == fields_.end()) continue;
      std::unique_ptr<sql::Statement> statement = Database().Connection().Prepare(text);
      for (const std::string& param : statement->ParamNames()) {
        const bool old = param.size() > 4 && data::SameName(std::string_view(param).substr(0, 4), "OLD_");
        const std::string field = old ? param.substr(4) : param;
        const bool isColumn = std::any_of(columns->second.begin(), columns->second.end(),
                                          [&](const std::string& c) { return data::SameName(c, field); });
        if (!isColumn && !dataSet->FindField(field))
          Fail(holder, component, text, "Parameter '" + param + "' names no field of " + NameOf(dataSet->Name, "query"));
      }
    }
  }

  void WalkProcedure(data::StoredProc& procedure, const std::string& holder) {
    const std::string name = NameOf(procedure.Name, "stored procedure");
    if (procedure.StoredProcName.empty()) {
      if (recordEmpty_) result_.empty.insert(holder + "." + name);
      return;
    }
    const std::string text = procedure.CallText();
    if (Once(holder, name, text)) Check(holder, name, text);
  }

  std::string path_;
  std::unique_ptr<sql::Connection> host_;
  UnattendedDriver driver_;
  StatementWalk result_;
  std::set<std::string> checked_;
  std::set<std::string> seen_;  // classes of which an instance was built
  std::map<const data::Query*, std::vector<std::string>> fields_;
  std::vector<std::string> handled_;
  bool recordEmpty_ = true;
};

}  // namespace

const StatementWalk& WalkStatements(WalkEngine engine) {
  static std::optional<StatementWalk> walks[2];
  std::optional<StatementWalk>& walk = walks[static_cast<int>(engine)];
  if (!walk) walk = Walker(engine).Run(FormClasses().All(), true);
  return *walk;
}

StatementWalk WalkClasses(const std::vector<const FormClass*>& classes) { return Walker().Run(classes, false); }

namespace {

// The work tables the code creates for itself (its CREATE TABLE statements), made on `connection`.
void CreateWorkTables(sql::Connection& connection) {
  for (const SourceStatement& statement : StatementsOfTheCode()) {
    if (!statement.createsTable) continue;
    try {
      connection.Execute(statement.text);
    } catch (const EDatabaseError& error) {
      // Two routines may create the same work table.
      if (std::string(error.what()).find("already exists") == std::string::npos)
        throw EDatabaseError(statement.file + ":" + std::to_string(statement.line) + ": " + error.what());
    }
  }
}

// The database the statements are checked on: the schema, the demo rows (the forms' creation
// reads the demo company's settings) and the work tables the code creates for itself, made once
// per process and engine. On SQLite the master database (the schema alone) is its link MASTER, so
// that statements on the master are checked on its schema too; PostgreSQL has no database links.
const std::string& StatementDatabase(WalkEngine engine) {
  struct FileDatabase {
    TempDir dir;
    std::string path = dir.File("statements.db");
    FileDatabase() {
      CreateSchemaDatabase(path, true);
      CreateSchemaDatabase(dir.File("master.db"), false);
      std::unique_ptr<sql::Connection> connection = server::OpenDatabase(path);
      connection->Execute("CREATE DATABASE LINK MASTER USING 'master.db'");
      CreateWorkTables(*connection);
    }
  };
  struct ServerDatabase {
    PostgresDatabase database{/*withDialect=*/false};
    ServerDatabase() {
      server::CreateDatabase(database.Address(), true);
      CreateWorkTables(*server::OpenDatabase(database.Address()));
    }
  };
  if (engine == WalkEngine::PostgreSQL) {
    static ServerDatabase database;
    return database.database.Address();
  }
  static FileDatabase database;
  return database.path;
}

// Each connection is made once the layer it stands on is, and so is closed before it.
sql::Connection& TextDatabase(WalkEngine engine) {
  if (engine == WalkEngine::PostgreSQL) {
    static const std::unique_ptr<sql::Connection> connection = server::OpenDatabase(StatementDatabase(engine));
    return *connection;
  }
  static const std::unique_ptr<sql::Connection> connection = server::OpenDatabase(StatementDatabase(engine));
  return *connection;
}

}  // namespace

sql::Connection& StatementConnection(WalkEngine engine) { return TextDatabase(engine); }

std::string CheckStatementText(const std::string& statement, WalkEngine engine) {
  try {
    TextDatabase(engine).Check(statement);
    return "";
  } catch (const std::exception& error) {
    return error.what();
  }
}

}  // namespace korva::test
