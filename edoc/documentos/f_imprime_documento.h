#pragma once
// TF_ImprimeDocumento ("Impressão de Documentos"): the user picks a document model of the
// database (contracts, declarations, terms) that a group of hers may print, fills the parameter
// controls the form builds for it at run time, and previews or prints it: a report model (TIPO
// "R") as the report its stored template makes with the model's queries, any other model by
// merging each data row of its query into a copy of its word-processor file. Other screens print
// a model without showing the form through ImprimeDocumentoSemTela and VisualizaDocumentoSemTela.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "edoc/documentos/editor_texto.h"
#include "frame/print_forms/print_form5.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/print/band_report.h"
#include "platform/print/report_template.h"
#include "platform/ui/edits.h"
#include "platform/ui/standard_controls.h"

namespace korva::edoc {

// A named value handed to a model's parameter control.
using TParametrosDocumento = std::vector<std::pair<std::string, Variant>>;

class TF_ImprimeDocumento : public TF_Print_Form5 {
  KORVA_COMPONENT(TF_ImprimeDocumento, TF_Print_Form5)

 public:
  explicit TF_ImprimeDocumento(TComponent* owner);
  ~TF_ImprimeDocumento() override;

  TLabel* lblModelo;
  TEdit* edtDocumento;
  TSpeedButton* btnDocumento;
  TLabel* lblDocumento;
  TGroupBox* gbParametros;
  data::Query Q_Reports{"Data_Base"};
  data::DataSource ppDS_Reports{&Q_Reports};

  std::string NovoDocumento;
  std::string AntigoDocumento;
  // The report of the last report model loaded; null before one.
  std::unique_ptr<print::Report> CurrentReport;
  // The user's temporary folder, with its closing separator.
  std::string DiretorioTemp;
  // The word processor: LibreOffice serving the form, its handles and open copies.
  TOpenOffice Editor;

  // Prints / previews model ID without showing the form; each value goes into the parameter
  // control of its name. Sender: the button whose action is wanted (B_Imprime or B_Visualiza).
  void ImprimeDocumentoSemTela(double ID, const TParametrosDocumento& Params, TObject* Sender);
  void VisualizaDocumentoSemTela(double ID, const TParametrosDocumento& Params, TObject* Sender);

  void btnDocumentoClick(TObject* Sender);
  void edtDocumentoEnter(TObject* Sender);
  void edtDocumentoChange(TObject* Sender);
  void edtDocumentoExit(TObject* Sender);
  void B_VisualizaClick(TObject* Sender) override;
  void B_ImprimeClick(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action);

  void CriaParametros(double modelo);
  void DestroiParametros();
  void CriaConsultas(const std::string& tipo, double modelo);
  void AtribuiParametros(const std::string& tipo, double modelo);
  void RemoveConsultas(double modelo);
  std::string ComandoPesquisaParametro(double modelo, const std::string& parametro);
  // Report models: a new report, and the model's template previewed / printed with the values of
  // the parameter controls.
  void NovoRelatorio();
  void VisualizaRelatorio(double modelo);
  void ImprimeRelatorio(double modelo);
  void PesquisaParametroClick(TObject* Sender);
  void ParametroExit(TObject* Sender);
  void ParametroKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void PesquisaListaClick(TObject* Sender);
  void ParametroListaKeyDown(TObject* Sender, Word& Key, TShiftState Shift);

  // The word-processor operations.
  void VisualizaDocumentoEditor(TObject* Sender, double modelo);
  void ImprimeDocumentoEditor(TObject* Sender, double modelo);
  bool IniciaOpenOffice();
  void GeraDocumentoOpenOffice(TObject* Sender, double modelo);
  void AbreDocumentoOpenOffice(const std::string& arquivo, size_t indice, TObject* Sender);
  void MesclaDocumentos(const std::string& arquivo, const std::string& editor, TObject* Sender, double modelo);
  void ImprimeOpenOffice(TObject* Sender, double modelo);
  void FechaEditores();
  // The jobs queued at the current printer, the one the print dialog leaves chosen.
  int QuantidadeTrabalhosImpressora();

  // The model's data query "RBqry_" + NOME; nullptr when the model has none of that name.
  data::Query* Consulta(const std::string& nome);

 private:
  // The model being typed, as a number (0 when none).
  double Modelo() const;
  void Produz(TObject* Sender);
  // The report model's template read with its pipelines and the parameters bound.
  void PreparaRelatorio(double modelo);
  void CarregaSemTela(double ID, const TParametrosDocumento& Params);
  TControl* ControleParametro(const std::string& nome) const;
  std::vector<TComponent*> parametros_;
  std::map<std::string, std::unique_ptr<data::Query>> consultas_;
  std::map<std::string, std::unique_ptr<data::DataSource>> fontes_;
  // The pipelines "RBpp_" + NOME of a report model's queries.
  std::vector<print::TemplatePipeline> pipelines_;
  // The previews of the merged copies, by slot.
  std::vector<std::string> gerados_;
};

extern TF_ImprimeDocumento* F_ImprimeDocumento;

}  // namespace korva::edoc
