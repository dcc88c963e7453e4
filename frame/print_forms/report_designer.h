#pragma once
// The report designer of the module: a band report's template edited as the text it is stored
// in, with the data pipelines the template may bind (each with its fields) listed beside it.
// "&Salvar" hands the text to OnSaveToDatabase, "Salvar em &Arquivo..." (when AllowSaveToFile)
// writes it to a file the user picks, "&Fechar" closes the window; the window's OnCloseQuery
// decides what an unsaved change does.
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/dialogs.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/standard_controls.h"

namespace korva {

namespace data {
class DataSet;
}

class TppDesigner : public TForm {
  KORVA_COMPONENT(TppDesigner, TForm)

 public:
  explicit TppDesigner(TComponent* owner);

  TPanel* pnlBotoes;
  TButton* B_Salvar;
  TButton* B_SalvarArquivo;
  TButton* B_Fechar;
  TListBox* lbDados;
  TMemo* mmoModelo;
  TSaveDialog* SaveDialog1;

  bool AllowSaveToFile = false;
  // Writes the template text where the report keeps it.
  std::function<void(const std::string& modelo)> OnSaveToDatabase;

  // The template being designed; a new text is unchanged.
  void SetTemplate(const std::string& modelo);
  // The template as the user left it, its lines joined by line feeds.
  std::string Template() const;
  // The user changed the template since it was set or last saved.
  bool Modified() const { return mmoModelo->Modified; }
  // Lists the pipeline under its user name with the fields of its data set, which it opens
  // when closed; a pipeline without a data set is listed by its name alone.
  void AddDataPipeline(const std::string& nome, data::DataSet* dados);

  // Saves the template to the database (OnSaveToDatabase) and marks it unchanged.
  void SaveToDatabase();
  void B_SalvarClick(TObject* Sender);
  void B_SalvarArquivoClick(TObject* Sender);
  void B_FecharClick(TObject* Sender);
};

}  // namespace korva
