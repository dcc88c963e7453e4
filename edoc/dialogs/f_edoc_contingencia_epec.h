#pragma once
// TF_eDocContingenciaEPEC ("Documentos em Contingência EPEC não Autorizados"): the NF-e issued in
// EPEC contingency (emission form 4) still pending or rejected, plus the notes run here before
// (IN-list 2). The user ticks some and pushes them through the manager's resolve, optionally
// rebuilding their electronic-note rows first. The manager (its owner) opens it from its
// contingency banner while the NF-e mode is normal, and releases it afterwards.
#include <string>

#include "frame/bases/detail_grid5.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/ui/edits.h"
#include "platform/ui/grid_view.h"

namespace korva::edoc {

class TF_eDoc;

// The IN-list of the notes run in this list: they stay listed after they left "P" and "R".
inline constexpr int kClausulaNotasEPEC = 2;

class TF_eDocContingenciaEPEC : public TF_DetailGrid5 {
  KORVA_COMPONENT(TF_eDocContingenciaEPEC, TF_DetailGrid5)

 public:
  // The owner is the manager.
  explicit TF_eDocContingenciaEPEC(TComponent* owner);
  ~TF_eDocContingenciaEPEC() override;

  data::Query Q_Nota;
  data::DataSource DS_Nota;
  TGridView* DBTVNota;
  TGridColumn* DBTVNotaSEL;
  TLabel* lblEnviados;
  TLabel* lblAutorizados;
  TLabel* lblErros;
  TGroupBox* GroupBoxProgresso;
  TRichEdit* RichProgresso;
  TSpeedButton* B_Transmitir;
  TSpeedButton* B_Resolver;
  TSpeedButton* B_Localiza;
  TSpeedButton* B_SelecionarTodos;
  TSpeedButton* B_DesmarcarTodos;
  TSpeedButton* B_InverterSelecao;
  TSpeedButton* B_ExportarExcel;

  // True while a run is going on; the rows passed during the run.
  bool vEnviandoSefaz = false;
  int qtdEnvio = 0;

  void FormShow(TObject* Sender) override;
  // "&Transmitir" and "&Grava": the ticked notes through the manager's resolve.
  void B_GravaClick(TObject* Sender) override;
  // "&Resolver": the same after rebuilding each ticked note's electronic-note rows.
  void B_ResolverClick(TObject* Sender);
  void B_LocalizaClick(TObject* Sender);
  void B_ExportarExcelClick(TObject* Sender);
  // Ticks none (0), all (1) or inverts (2) the rows the grid shows.
  void marcarNotas(int modo);
  void processarNotas(bool regerar);
  // One database block rebuilding the note's electronic rows, in replication mode.
  void regerarNFe(double idNotaFiscal);
  void Q_NotaAfterOpen();
  void Q_NotaAfterScroll();

 private:
  TF_eDoc& gerenciador_;
  void abrirLista();
  void escreverContadores();
  void habilitarExecucao(bool habilitado);
};

extern TF_eDocContingenciaEPEC* F_eDocContingenciaEPEC;

}  // namespace korva::edoc
