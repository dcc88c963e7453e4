#pragma once
// The library's one data module: the shared database session Database1 ("Data_Base"), through
// which nearly every query of the module runs, the translation dispatcher of the translating
// forms and the localizer of the grid and editor components. Created once at start-up, owned
// by the application object, freed at exit.
#include <string>

#include "platform/data/database.h"
#include "platform/i18n/component_localizer.h"
#include "platform/i18n/language_dispatcher.h"
#include "platform/ui/component.h"

namespace korva {

class TDataModule_Library : public TComponent {
  KORVA_COMPONENT(TDataModule_Library, TComponent)

 public:
  // `hostFolder`: where "traducaodevexpress.ini" is looked for (the host executable's folder).
  explicit TDataModule_Library(TComponent* owner, std::string hostFolder = "");
  ~TDataModule_Library() override;

  // Languages "Portuguese", "Spanish", "English"; the module's one dispatcher.
  TsiLangDispatcher& siLangDispatcher_Main;
  data::Database Database1;
  TcxLocalizer& cxLocalizer;

  // Loads the component localizer from "traducaodevexpress.ini" beside the host executable,
  // when that file exists, and activates it in the file's second language.
  void DataModuleCreate(TObject* Sender);
  // Runs after each connect Database1 makes itself (never when it adopts the host's session):
  // enables the application role, sets the session's national-language settings and makes the
  // parameter "DEFAULT COMPANY" (1 when missing or not a number) the session's company.
  void Database1AfterConnect(data::Database& Sender);
  // Makes a company the current company of the database session.
  void SetEmpresa(double codigo_empresa);

  void AfterConstruction() override;

 private:
  std::string hostFolder_;
};

// The module's data module, set while it exists.
extern TDataModule_Library* DataModule_Library;

}  // namespace korva
