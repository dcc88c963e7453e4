#pragma once
// The report designer of the module: a report template edited as the text it is stored in (the
// designer's text notation, platform/print/report_template.h), with the data pipelines the
// template may bind (each with its fields) listed beside it. "&Visualizar" reads the text as it
// stands and shows the report it makes with the pipelines' data in the preview window (a text
// the reader refuses is told, and nothing is shown); "&Salvar" hands the text to
// OnSaveToDatabase, "Salvar em &Arquivo..." (when AllowSaveToFile) writes it to a file the user
// picks, "&Fechar" closes the window; the window's OnCloseQuery decides what an unsaved change
// does.
#include <functional>
#include <string>
#include <vector>

#include "platform/print/report_template.h"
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
  TButton* B_Visualizar;
  TButton* B_Salvar;
  TButton* B_SalvarArquivo;
  TButton* B_Fechar;
  TListBox* lbDados;
  TMemo* mmoModelo;
  TSaveDialog* SaveDialog1;

  bool AllowSaveToFile = false;
  // The name the template is kept under (the preview's document name).
  std::string TemplateName;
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

  // Shows the report the template makes, as it stands, in the preview window.
  void Preview();

  // Saves the template to the database (OnSaveToDatabase) and marks it unchanged.
  void SaveToDatabase();
  void B_VisualizarClick(TObject* Sender);
  void B_SalvarClick(TObject* Sender);
  void B_SalvarArquivoClick(TObject* Sender);
  void B_FecharClick(TObject* Sender);

 private:
  std::vector<print::TemplatePipeline> pipelines_;
};

}  // namespace korva
