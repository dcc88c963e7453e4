#pragma once
// TF_Recebimento_Titulo_Conversao ("Detalhes Recebimento"): a write-off by conversion. The origin
// titles are the receipt screen's work rows; the user adds new (destination) receivables, each
// written at once through the destination-title editor, until their values add up to the
// origins' open balance, and confirms: the conversion and its links to origins and destinations
// are written in one transaction. Cancel removes the destination titles again.
#include "frame/dialogs/filter.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/data/update_sql.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/menus.h"
#include "platform/ui/standard_controls.h"

namespace korva::finance {

class TF_Recebimento_Titulo;
class TF_Recebimento_Titulo_Conversao_Detalhe;

class TF_Recebimento_Titulo_Conversao : public TFilter {
  KORVA_COMPONENT(TF_Recebimento_Titulo_Conversao, TFilter)

 public:
  // `recebimento`: the running receipt screen, whose work rows are the origins.
  TF_Recebimento_Titulo_Conversao(TComponent* owner, TF_Recebimento_Titulo* recebimento);
  ~TF_Recebimento_Titulo_Conversao() override;

  TLabel* lbCliente;
  TGroupBox* GroupOrigem;
  TDBGrid* DBGrid1;
  TButton* b_exclui_origem;  // "E&xclui"
  TLabel* lbTotalOrigem;
  TPopupMenu* PopupOrigem;
  TMenuItem* Exclui1;
  TGroupBox* GroupDestino;
  TDBGrid* DBGrid2;
  TButton* b_adiciona;  // "&Adiciona"
  TButton* b_modifica;  // "&Modifica"
  TButton* b_exclui;    // "&Exclui"
  TButton* B_Imprime;   // "Im&prime"
  TLabel* lbTotalTitulo;
  TPopupMenu* PopupDestino;
  TMenuItem* Adiciona1;
  TMenuItem* Modifica1;
  TMenuItem* Exclui2;

  data::Query Q_Total;
  data::Query Q_Titulo_Destino;
  data::UpdateSql U_Titulo_Destino;
  data::DataSource DS_Titulo_Destino;

  TF_Recebimento_Titulo_Conversao_Detalhe* Detalhe() const { return detalhe_; }

  void FormShow(TObject* Sender);
  void Q_TotalAfterOpen(data::DataSet& DataSet);
  void b_exclui_origemClick(TObject* Sender);
  void b_adicionaClick(TObject* Sender);
  void b_modificaClick(TObject* Sender);
  void b_excluiClick(TObject* Sender);
  void Q_Titulo_DestinoBeforeInsert(data::DataSet& DataSet);
  void Q_Titulo_DestinoAfterInsert(data::DataSet& DataSet);
  void Q_Titulo_DestinoBeforePost(data::DataSet& DataSet);
  void Q_Titulo_DestinoAfterOpen(data::DataSet& DataSet);
  void B_OKClick(TObject* Sender) override;
  void B_CancelaClick(TObject* Sender) override;
  void B_ImprimeClick(TObject* Sender);
  // Sums the destination values into lbTotalTitulo; returns the sum.
  double Total_Titulo();
  // Drops the origin rows from the cache and deletes every destination title.
  void Cancelar_Operacao();

 private:
  TF_Recebimento_Titulo& recebimento_;
  TF_Recebimento_Titulo_Conversao_Detalhe* detalhe_ = nullptr;
  double valor_novo_titulo = 0;
};

}  // namespace korva::finance
