#include "frame/library_entry.h"

#include "frame/data_module.h"
#include "frame/errors/f_erro.h"
#include "frame/korva_lookups.h"
#include "frame/korva_text.h"
#include "frame/search/pesquisa_global.h"
#include "frame/search/pesquisa_global2.h"
#include "frame/search/pesquisa_global5.h"
#include "frame/search/pesquisa_global5_report.h"
#include "frame/text_print_setup.h"
#include "platform/base/application.h"
#include "platform/base/file_writes.h"
#include "platform/base/format.h"
#include "platform/base/string_list.h"
#include "platform/data/query.h"
#include "platform/ui/dialogs.h"

namespace korva {

namespace {

// The list start-up created, which LibExit frees; null while the module is not started.
const ModuleObjects* started = nullptr;

// The host's handle the library adopted. LibExit takes this copy's dialect off it again (its
// state, and the functions too when this copy installed them), since the handle outlives the
// library's code.
sql::NativeHandle adoptedHandle = nullptr;

constexpr const char* kHandOverMarker = "*BDE*";
constexpr TDateTime kClockTolerance = 0.125;  // 3 hours

TDataModule_Library& DataModule() {
  if (DataModule_Library == nullptr) throw Exception("O módulo não foi inicializado.");
  return *DataModule_Library;
}

}  // namespace

const ModuleObjects& ModuleWideObjects() {
  static const ModuleObjects objects = [] {
    ModuleObjects list;
    list.Add(F_PesquisaGlobal);
    list.Add(F_PesquisaGlobal2);
    list.Add(F_PesquisaGlobal5);
    list.Add(F_PesquisaGlobal5Report);
    list.Add(F_Erro);
    list.Add(DataModule_Library);
    return list;
  }();
  return objects;
}

void InicializaModulo() { InicializaModulo(ModuleWideObjects()); }

void InicializaModulo(const ModuleObjects& objects) {
  // Before anything is written: a print, a PDF or an export past the process's file-size limit
  // fails and is told as a full disk, instead of the signal ending the host's program.
  HoldBackFileSizeSignal();
  if (started != nullptr) return;
  started = &objects;
  objects.CreateAll(ApplicationOwner());
  ModuleFormatSettings().ShortDateFormat = "dd/mm/yyyy";
  InstalaDialogoImpressoraTexto();
  // An error of an export called before the hand-over (a print export, say) reaches the error
  // form too, not only the process's error output.
  InstalaTratadorErros();
}

void InstalaTratadorErros() {
  Application::Instance().SetExceptionHandler([](const std::exception& error) {
    if (F_Erro != nullptr) F_Erro->Translate(F_Erro, error);
  });
}

void DBSync(sql::NativeHandle hostHandle) {
  InstalaTratadorErros();
  data::Database& database = DataModule().Database1;
  database.Close();
  if (adoptedHandle != nullptr && adoptedHandle != hostHandle) sql::Connection::ReleaseAdopted(adoptedHandle);
  adoptedHandle = hostHandle;
  database.Adopt(hostHandle);
  const std::string parameters = LeParametrosSessao();
  // The parameter list of a connected database cannot change: detach, replace, adopt again.
  database.Detach();
  database.Params().SetText(parameters);
  database.Adopt(hostHandle);
  DataModule().siLangDispatcher_Main.SetActiveLanguage(StrToIntDef(database.Params().Values("LANGUAGE"), 1));
}

std::string LeParametrosSessao() {
  data::Query query("data_base");
  query.SQL.SetText("select * from korva.korva_session where name like '*BDE*%' order by n_value");
  query.Open();
  StringList lines;
  for (; !query.Eof(); query.Next())
    lines.Add(SubstituiTexto(query.FieldByName("NAME").AsString(), kHandOverMarker, "") + "=" +
              query.FieldByName("C_VALUE").AsString());
  query.Close();
  query.SQL.SetText("delete korva.korva_session where name like '*BDE*%'");
  query.ExecSQL();
  return lines.Text();
}

void ExibeFormulario(TForm* form, bool modal) {
  if (!modal) {
    form->Show();
    return;
  }
  Owned<TForm> shown(form);
  const TDateTime server = DataServidor();
  const TDateTime local = Now();
  if (local < server - kClockTolerance || local > server + kClockTolerance) {
    MessageDlg("Data/hora do servidor é muito diferente do computador local.", mtWarning, {mbOK});
    return;
  }
  shown->ShowModal();
}

void LibExit() {
  const ModuleObjects& objects = started != nullptr ? *started : ModuleWideObjects();
  // Screens the host left open (shown without waiting) go first, while the data module they work
  // on still exists; the library's code is unloaded after this call. First opened first: a screen
  // that opened others (a list its detail) closes those itself.
  const TComponent& application = ApplicationOwner();
  for (;;) {
    TComponent* screen = nullptr;
    for (int i = 0; i < application.ComponentCount() && screen == nullptr; ++i)
      if (!objects.Holds(application.Components(i))) screen = application.Components(i);
    if (screen == nullptr) break;
    screen->Free();
  }
  objects.FreeAll();
  // The data module, and with it every statement on the adopted handle, is gone now.
  if (adoptedHandle != nullptr) sql::Connection::ReleaseAdopted(adoptedHandle);
  adoptedHandle = nullptr;
  // The handler was the error form's, which is gone now.
  Application::Instance().SetExceptionHandler(nullptr);
  started = nullptr;
}

}  // namespace korva
