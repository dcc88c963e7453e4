#pragma once
// TF_Consultar_Eventos_NFe ("Consultar Eventos NF-e"): one issued NF-e with the events recorded
// for it. "&Localizar" fetches the note's events from the document service's store and records
// those not yet known in korva_nfe.nota_fiscal_eventos; "&Baixar XML" saves the XML of the
// selected events into a folder. The issued-notes list creates it for its current note, runs
// ConsultaEventosNFe and releases it.
//
// The store's password travels only in the cookie header; it never reaches a message.
#include <string>

#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/data/update_sql.h"
#include "platform/net/http_client.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/form.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/standard_controls.h"

namespace korva::notes {

class TF_Consultar_Eventos_NFe : public TForm {
  KORVA_COMPONENT(TF_Consultar_Eventos_NFe, TForm)

 public:
  explicit TF_Consultar_Eventos_NFe(TComponent* owner);

  // --- tool bar ---
  TPanel* Panel_ToolBar = nullptr;
  TPanel* Panel_TopToolBar = nullptr;
  TToolBar* ToolBar1 = nullptr;
  TBevel* Bevel_Panel = nullptr;
  TSpeedButton* B_Visualiza;
  TSpeedButton* B_Imprime;
  TSpeedButton* B_Exportar;

  // --- the note ---
  TPanel* Panel_Nota;
  TDBText* DBTextId;
  TDBText* DBTextTipo;
  TDBText* DBTextNumero;
  TDBText* DBTextChave;
  TDBText* DBTextCodigoDestinatario;
  TDBText* DBTextNomeDestinatario;
  TDBText* DBTextEmissao;
  TDBText* DBTextValor;
  TDBText* DBTextSituacao;
  TDBText* DBTextModo;
  TDBText* DBTextProtocolo;
  TDBText* DBTextUsuarioCriacao;
  TGroupBox* GroupBoxCancelamento;
  TDBText* DBTextProtocoloCancelamento;
  TDBText* DBTextUsuarioCancelamento;

  // --- the events ---
  TGridView* cxGridEventos;
  TGridColumn* cxGridEventosCheck;
  TGridColumn* cxGridEventosDataHora;
  TGridColumn* cxGridEventosTipo;
  TGridColumn* cxGridEventosProtocolo;
  TGridColumn* cxGridEventosSituacao;
  TGridColumn* cxGridEventosMotivo;
  TButton* b_SelecionarTodos;
  TButton* b_DesmarcarTodos;
  TButton* b_InverterSelecao;

  data::Query Q_NFe;
  data::DataSource DS_NFe;
  data::Query Q_Eventos;  // cached, never applied: the selection lives only here
  data::UpdateSql UPD_Eventos;  // writes nothing; lets the selection be edited
  data::DataSource DS_Eventos;
  data::Query Q_ParametrosEDoc;

  // The store's address ("http://host:port"), set by ConfiguraParametrosXML.
  std::string ServerURL;
  // Kept for callers of the original screen; nothing sets or reads it.
  std::string CNPJDestinatario;

  // Opens the note and its recorded events and shows the form modally.
  void ConsultaEventosNFe(double id_nota_fiscal);

  // Reads and checks the store's login of the connection's company and sets ServerURL; a
  // missing setting is a warning and a silent abort.
  void ConfiguraParametrosXML();
  // Sets the selection of every event to `valor` (0 or 1).
  void MarcarTodos(int valor);
  void InverterSelecao();

  // --- handlers ---
  void B_VisualizaClick(TObject* Sender);
  void B_ImprimeClick(TObject* Sender);
  void B_ExportarClick(TObject* Sender);
  void b_SelecionarTodosClick(TObject* Sender);
  void b_DesmarcarTodosClick(TObject* Sender);
  void b_InverterSelecaoClick(TObject* Sender);

 private:
  // Records the events of the answer not yet known for the note.
  void RegistraEventos(const std::string& resposta, char delimitador);
  // Walks every event row (grid redraw suspended), returning to the current one.
  template <typename Acao>
  void PercorreEventos(Acao acao);

  net::HttpClient http_;
  double idNotaFiscal_ = 0;
};

}  // namespace korva::notes
