#pragma once
// TF_eDocCancelamento ("Cancelamento"): the modal dialog the electronic-document manager shows
// before it cancels the selected documents. It collects the justification and, for outbound
// notes of a load list whose orders were shipped with label readers, the motive of the
// cancellation ("Desistência da Venda": a closed physical reception of the goods may be
// demanded; "Novo Faturamento": a destination order, to which the shipped labels are moved).
//
// It cancels nothing itself: OK and "&Sair" hand the values back through
// TF_eDoc::dadosCancelamento, and the manager goes on only when the confirmed flag is true.
// Values typed per note (several notes with reader items) go straight into the manager's
// selected-notes data set (Q_NFeSelecionada), which the manager reads note by note.
#include <string>

#include "frame/forms/global_form5.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/ui/edits.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/lists.h"
#include "platform/ui/standard_controls.h"

namespace korva::edoc {

class TF_eDoc;

class TF_eDocCancelamento : public TF_Single_Form5 {
  KORVA_COMPONENT(TF_eDocCancelamento, TF_Single_Form5)

 public:
  // The owner is the manager whose selection is cancelled.
  explicit TF_eDocCancelamento(TComponent* owner);
  ~TF_eDocCancelamento() override;

  TSpeedButton* B_OK;
  TMemo* MemoJustificativaCancelamento;
  TPanel* pnlMotivo;
  TRadioButton* rdbDesistenciaVenda;
  TRadioButton* rdbNovoFaturamento;
  TPanel* pnlRecepcaoFisica;
  TEdit* edtRecepcaoFisica;
  TSpeedButton* btnPesquisaRecepcao;
  TPanel* pnlPedidoDestino;
  TEdit* edtPedidoDestino;
  TSpeedButton* btnPesquisaPedido;
  TButton* btnTranferenciaExpedicao;
  TCheckBox* ckbRealizaTransferencia;
  TGroupBox* GroupBoxDocumentos;
  TGridView* cxGridDocumentosDBTV;
  TGridColumn* cxColDocumento;
  TGridColumn* cxColRecepcaoFisica;
  TGridColumn* cxColPedidoDestino;
  TGridColumn* cxColTransferencia;
  TGridColumn* cxColBotaoTransferencia;
  data::DataSource DS_NFeSelecionada;

  // Parameters and mode, set by the preparation on show.
  bool vExigeRecepcaoFisicaDesistencia = false;
  bool vNotaFaturamento = false;
  bool vRecepcaoAutomatica = false;
  bool vVariosDocumentosComLeitor = false;
  // Re-print request set by the caller; handed back as `reimprime` on OK.
  int imprime = 0;

  // Accepted and without effect (the caller hands the reprint validation flag).
  void validaReimpressao(const std::string& tipo);
  // Fewer than 15 characters: "A justificativa deve conter mais de 15 caracteres!", abort.
  void validaJustificativa(const std::string& justificativa);
  void ValidarRecepcaoFisica();
  void ValidaPedidoDestino();
  bool ValidaPedido(double vOrigem, double vDestino, double vOldDestino);

  void FormShow(TObject* Sender) override;
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void B_OKClick(TObject* Sender);
  void B_SairClick(TObject* Sender) override;
  void rdbDesistenciaVendaClick(TObject* Sender);
  void rdbNovoFaturamentoClick(TObject* Sender);
  void edtRecepcaoFisicaExit(TObject* Sender);
  void edtPedidoDestinoExit(TObject* Sender);
  void btnPesquisaRecepcaoClick(TObject* Sender);
  void btnPesquisaPedidoClick(TObject* Sender);
  void btnTranferenciaExpedicaoClick(TObject* Sender);
  void cxGridDocumentosKeyDown(TObject* Sender, Word& Key, TShiftState Shift);

 private:
  TF_eDoc& gerenciador_;
  data::Query& notas_;

  std::string vMotivoCancelamento = "D";
  int vRecepcaoFisica = 0;
  int vPedidoDestino = 0;
  int vQtdNfeSelecComLeitor = 0;
  bool vExistePedidoItensLeitor = false;
  bool vConfirma = false;
  double oldPedido = 0;
  double newPedido = 0;
  // A transfer of shipped goods was made in this dialog (only such transfers are undone).
  bool transferiu_ = false;

  bool notasAbertas() const;
  bool gradeVisivel() const;
  void verificaPedidoItensLeitor();
  void contaNotasComLeitor();
  void carregaParametrosCancelamento();
  void configuraMotivo();
  void configuraTransferencia();
  void atualizaDadosCancelamento();
  bool desfazerTransferencias();
  bool desfazerTransferenciaPedido(double destino, double origem);
  void transferirLinha();
  void removerFiltro();
  bool validaTransferenciaRealizada();
  // The destination typed in the box was refused: the box (or the row's destination) is cleared.
  void removerDestino();
  double pedidoAtual() const;
  int empresaAtual() const;
  // The order query of a destination: count, its load list's shipped flag and the shipped labels
  // of the other orders of that load list and of the order itself.
  struct TPedidoDestino {
    int quantidade = 0;
    int expedido = 0;
    int expedidoPedido = 0;
    int expedidoPedidoAtual = 0;
  };
  TPedidoDestino consultaPedido(double pedido);
  Variant pesquisaRecepcao(int colunaPadrao);
  Variant pesquisaPedido(int colunaPadrao);
};

extern TF_eDocCancelamento* F_eDocCancelamento;

}  // namespace korva::edoc
