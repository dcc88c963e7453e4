#pragma once
// TF_LayoutNotaFiscalDetalhe ("Detalhes Layout Nota Fiscal"): the editor of one printed note
// layout of the list's MainTable: its code and description, and "A&brir Arquivo", which saves
// the row and opens the layout's template in the report designer (TppDesigner) with the data
// sets the document manager prints notes with (the note and its items) and the VAT-withholding
// receipt's. The designer saves the template into the layout's LAYOUT column; its preview shows
// the layout filled with the latest note of a category that prints with it.
#include <memory>
#include <string>
#include <vector>

#include "frame/bases/detail_grid5.h"
#include "frame/print_forms/report_designer.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/data/update_sql.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/standard_controls.h"

namespace korva::edoc {

class TF_LayoutNotaFiscal;

// A data pipeline handed to the report designer: a data source under the name the templates
// refer to it by (its user name), visible, opening its data source itself.
struct TPipelineRelatorio {
  std::string Nome;
  data::DataSource* Fonte = nullptr;
  // The query behind the data source, whose fields the designer lists.
  data::Query* Consulta = nullptr;
  bool Visivel = true;
  bool AbreFonte = true;
};

// The report being designed: its template, kept in the LAYOUT column of the template row under
// the name its DESCRICAO gives, and the printer it is laid out for.
struct TRelatorioLayout {
  std::string NomeModelo;
  // The template as stored; empty for a new one (a layout whose LAYOUT is null).
  std::string Modelo;
  std::string Impressora = "Epson LX-300";
};

class TF_LayoutNotaFiscalDetalhe : public TF_DetailGrid5 {
  KORVA_COMPONENT(TF_LayoutNotaFiscalDetalhe, TF_DetailGrid5)

 public:
  TF_LayoutNotaFiscalDetalhe(TComponent* owner, TF_LayoutNotaFiscal& lista);
  ~TF_LayoutNotaFiscalDetalhe() override;

  TLabel* lblCodigo;
  TDBText* DBText1;
  TLabel* lblDescricao;
  TDBEdit* DBEditDescricao;
  TGroupBox* gbLayout;
  TButton* B_AbrirArquivo;

  // The template row of the layout whose description is :NOME, its LAYOUT written back by key.
  data::Query ppQ_Reports{"Data_Base"};
  data::UpdateSql ppUpd_Reports;
  data::DataSource ppDTS_Reports{&ppQ_Reports};
  // The data the layouts print: the note and its items (statements of the document manager's
  // queries of the same names, copied when a layout is opened), and a VAT-withholding receipt.
  data::Query Q_NotaFiscal{"Data_Base"};
  data::DataSource DS_NotaFiscal{&Q_NotaFiscal};
  data::Query Q_ItemNota{"Data_Base"};
  data::DataSource DS_ItemNota{&Q_ItemNota};
  data::Query Q_Imprime_Comprovante_Retencao{"Data_Base"};
  data::DataSource DS_Imprime_Comprovante_Retencao{&Q_Imprime_Comprovante_Retencao};

  // The report being designed; null until a layout is opened.
  std::unique_ptr<TRelatorioLayout> CurrentReport;
  // The pipelines given to the designer while a layout is open: "RBpp_NotaFiscal",
  // "RBpp_ItemNota" and "RBpp_Imprime_Comprovante_Retencao".
  std::vector<TPipelineRelatorio> Pipelines;

  // The designer while a layout is being designed; null otherwise.
  TppDesigner* RB_Designer = nullptr;

  void B_AbrirArquivoClick(TObject* Sender);
  // Opens the designer, modally, on the layout of the current description.
  void DesignReport();
  // The designer is closing: a changed template is saved, dropped or kept open as the user
  // answers.
  void DesignerClose(TObject* Sender, bool& CanClose);
  // Writes the template into the template row's LAYOUT, in a transaction of its own when none
  // is open.
  void SalvaModelo(const std::string& modelo);
  void LoadReport();
  void NewReport();
  void DestroiFonteDados();
  void AtualizaQuerysReport();
  // The note and items the designer's preview shows: the latest note of an order category whose
  // layout this is (none: the data sets stay empty).
  void AbreNotaAmostra();
  void ppQ_ReportsAfterPost(data::DataSet& DataSet);

 private:
  TF_LayoutNotaFiscal& lista_;
};

}  // namespace korva::edoc
