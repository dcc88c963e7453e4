#pragma once
// TF_eDocImpressaoDocumentos ("Impressão de Documentos"): the companion documents of the CT-e the
// document manager selected (IN-list 16), previewed or printed in one run: the subcontracting
// service contract and the carrier's declarations, document models merged with the CT-e's data
// (each CT-e's ID handed to the model's SQL under IN-list 17), and the freight letter and the
// trip's fuelling sheet, which the manager's CT-e pages print themselves. The kinds the CT-e have
// are offered ticked; the others stay disabled. A model of TIPO "R" is the report its template
// makes, found by its key (ID_MODELO_DOCUMENTO of the list's row, whose MODELO it is; its name is
// the model's DESCRICAO); the others are merged by the word processor.
//
// The manager shows it modally from "Documentos" of its CT-e pages (ImprimeDocumentosCTe) and
// releases it afterwards.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "edoc/documentos/editor_texto.h"
#include "frame/print_forms/print_form5.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/print/band_report.h"
#include "platform/print/report_template.h"
#include "platform/ui/lists.h"
#include "platform/ui/standard_controls.h"

namespace korva::edoc {

class TF_eDoc;

// IN-list key under which each contract or declaration finds its CT-e.
inline constexpr int kClausulaCTeModelo = 17;

class TF_eDocImpressaoDocumentos : public TF_Print_Form5 {
  KORVA_COMPONENT(TF_eDocImpressaoDocumentos, TF_Print_Form5)

 public:
  // `gerenciador` is the manager whose selected CT-e are printed.
  TF_eDocImpressaoDocumentos(TComponent* owner, TF_eDoc& gerenciador);
  ~TF_eDocImpressaoDocumentos() override;

  TCheckBox* chkContrato;
  TCheckBox* chkDeclaracao;
  TCheckBox* chkCartaFrete;
  TCheckBox* chkAbastecimento;

  // The documents that can be printed for the CT-e of IN-list 16, by CT-e and kind (TIPO "CO"
  // contract, "DE" declaration, "CA" freight letter, "AB" fuelling sheet).
  data::Query ppQ_Reports{"Data_Base"};
  data::DataSource ppDS_Reports{&ppQ_Reports};

  // The user's temporary folder, with its closing separator.
  std::string DiretorioTemp;
  // The word processor: LibreOffice serving the form, its handles and the documents of the run,
  // one slot each.
  TOpenOffice Editor;
  // The word processor found when the form was shown.
  std::string Software;
  // The model documents produced so far in this run; document cont - 1 is in slot cont - 1.
  int cont = 0;
  // The report of the last report model produced; null before one.
  std::unique_ptr<print::Report> CurrentReport;

  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action);
  // Both buttons: Sender tells the preview ("&Visualiza") from the print ("&Imprime").
  void B_VisualizaClick(TObject* Sender) override;
  void B_ImprimeClick(TObject* Sender) override;

  // The model's data queries "RBspd_" + NOME, a detail on its master's data source "RBds_" +
  // NOME, a top-level one refreshing its details after each scroll.
  void CriaConsultas(double modelo);
  void RemoveConsultas(double modelo);
  // After a scroll of a top-level query: its detail queries opened and refreshed.
  void AtualizaDetalhes(data::DataSet& DataSet);
  // The model's data query "RBspd_" + NOME; nullptr when the model has none of that name.
  data::Query* Consulta(const std::string& nome);

  // Report models, for the list's current row: a new report, the model's template previewed in
  // the preview window / printed on the current printer, one copy.
  void NovoRelatorio();
  void VisualizaRelatorio(double modelo);
  void ImprimeRelatorio(double modelo);

  // The word-processor operations, for the list's current row (its model and file name).
  void VisualizaDocumentoEditor(TObject* Sender, double modelo);
  void ImprimeDocumentoEditor(TObject* Sender, double modelo);
  bool IniciaOpenOffice();
  void GeraDocumentoOpenOffice(TObject* Sender, double modelo);
  void AbreDocumentoOpenOffice(const std::string& arquivo, size_t indice, TObject* Sender);
  void MesclaDocumentos(const std::string& arquivo, const std::string& editor, TObject* Sender, double modelo);
  void ImprimeOpenOffice(TObject* Sender, double modelo);
  void FechaEditores();
  // The jobs queued at the current printer.
  int QuantidadeTrabalhosImpressora();

 private:
  void Produz(TObject* Sender);
  // The document of the list's current row, contract or declaration.
  void ProduzModelo(TObject* Sender);
  TF_eDoc& gerenciador_;
  std::map<std::string, std::unique_ptr<data::Query>> consultas_;
  std::map<std::string, std::unique_ptr<data::DataSource>> fontes_;
  // The pipelines "RBpp_" + NOME of the model's queries.
  std::vector<print::TemplatePipeline> pipelines_;
  void PreparaRelatorio(double modelo);
};

// The form while the manager shows it.
extern TF_eDocImpressaoDocumentos* F_eDocImpressaoDocumentos;

// "Documentos" of the manager's CT-e pages: the form shown modally for the CT-e the manager wrote
// under IN-list 16, and released.
void ImprimeDocumentosCTe(TF_eDoc& gerenciador);

}  // namespace korva::edoc
