#pragma once
// TF_NotasFiscais ("Notas Fiscais"): the issued outgoing notes of one company and period,
// filtered by situation, and the starting point of every correction of a note: the note detail,
// the NF-e correction letter, the NF-e event consult, the electronic-document manager and the
// note's change history. The list never inserts or deletes notes; the rows it changes itself
// (the history flag, the correction-letter count) stay in its cache, which the note detail
// applies when it saves a note.
#include <cstdint>
#include <functional>
#include <string>

#include "frame/bases/detail_grid5.h"
#include "frame/bases/entry_grid5.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/edits.h"
#include "platform/ui/lists.h"
#include "platform/ui/standard_controls.h"

namespace korva::notes {

class TF_NotasFiscais;

// The screens the list opens that their own subsystems provide. A button whose screen is not
// attached raises an error naming it; nothing is opened.
struct TServicosNotasFiscais {
  // Creates the note detail once, when the list is shown (owned by the application object);
  // "&Altera" opens it on the current note with AlteraRegistro; the list frees it when destroyed.
  std::function<TF_DetailGrid5*(TF_NotasFiscais& lista)> criaDetalhe;
  // Creates the correction-letter form, runs its gerenciarCCE for the NF-e and releases the form
  // (in every case); returns the note's number of correction letters.
  std::function<int16_t(int id_nota_fiscal)> gerenciarCCE;
  // Creates the NF-e event consult, runs its ConsultaEventosNFe and releases it (also after an
  // error).
  std::function<void(double id_nota_fiscal)> consultaEventosNFe;
};

class TF_NotasFiscais : public TF_EntryGrid5 {
  KORVA_COMPONENT(TF_NotasFiscais, TF_EntryGrid5)

 public:
  explicit TF_NotasFiscais(TComponent* owner);
  ~TF_NotasFiscais() override;

  // --- company, period and situations ---
  TPanel* Panel_Filtro;
  TLabel* Label_Empresa;
  TDBLookupComboBox* combo_empresas;
  TLabel* Label_Periodo;
  TDateEdit* AdrockDateTimeEdit1;
  TDateEdit* AdrockDateTimeEdit2;
  TCheckBox* CkbEmEmissao;
  TCheckBox* CkbEmitidas;
  TCheckBox* CkbCanceladas;
  TCheckBox* CkbDenegadas;

  // --- the notes and their buttons ---
  TDBGrid* DBGrid1;
  TSpeedButton* Btn_Edoc;
  TSpeedButton* btnCartaCorrecao;
  TSpeedButton* btnHistorico;
  TSpeedButton* btnEventos;

  data::Query Q_Empresa;
  data::DataSource DS_Empresa;

  // This list's note detail while the list lives (see TServicosNotasFiscais::criaDetalhe); each
  // list has its own.
  TF_DetailGrid5* Detalhe = nullptr;
  TServicosNotasFiscais servicos;

  // True when korva_mat.historico_alteracao_nf_saida has a row for the note.
  bool ExisteHistoricoAlteracao(double sequencial_nota_saida);

  // --- handlers ---
  void FormShow(TObject* Sender) override;
  void FormDestroy(TObject* Sender) override;
  void B_LocalizaClick(TObject* Sender) override;
  void B_AlteraClick(TObject* Sender) override;
  void MainTableBeforeOpen(data::DataSet& DataSet);
  void MainTableAfterOpen(data::DataSet& DataSet) override;
  void MainTableAfterScroll(data::DataSet& DataSet);
  void combo_empresasClick(TObject* Sender);
  void AdrockDateTimeEdit2Exit(TObject* Sender);
  void DBGrid1DblClick(TObject* Sender);
  void DBGrid1DrawColumnCell(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column, TGridDrawState State);
  void btnHistoricoClick(TObject* Sender);
  void btnCartaCorrecaoClick(TObject* Sender);
  void btnEventosClick(TObject* Sender);
  void Btn_EdocClick(TObject* Sender);

 private:
  void construirFiltro();
  void construirGrade();
  void construirBotoes();
  // Caption and font colour of a situation box, from the server's description of its letter.
  void LegendaSituacao(TCheckBox* box, const std::string& letra);
  // The font colour of a row's situation: the colour of the box of that situation.
  TColor CorSituacao(const std::string& situacaoNota) const;
  void FormataCampos();

  // Set while "&Localiza" runs: leaving the second date inside it does not search again.
  bool localizando_ = false;
};

// The screen Ex_F_NotasFiscais created, while it exists.
extern TF_NotasFiscais* F_NotasFiscais;

}  // namespace korva::notes
