#pragma once
// The CT-e and trip pages of the electronic-document manager (TF_eDoc): the own CT-e a caller
// names (page "CTe") and the CT-e of the trips a caller names or of the load list on screen
// (page "Viagem"), with their selection, the CT-e status and emission modes of the document
// service, the CT-e's TX2 batches, sending, consultation, resolution and the answers applied to
// korva_fis.cte, the cancellation, XML export and e-mail, the printing and preview of the
// DACTE, the freight letter, delivery receipts, stub list and fuelling sheet, the invoicing undo
// and remarks of trip CT-e, and the insurance endorsement.
//
// One TGerenciadorCTe lives in each manager, owned by it (named "GerenciadorCTe"); it builds the
// pages' grids and buttons and attaches its flows to the manager's CT-e hooks (AnexarCTe). Its
// parts live in edoc/cte/: pages and selection (cte_paginas.cpp), service status and modes
// (cte_servico.cpp), sending (cte_envio.cpp), resolution (cte_resolve.cpp), cancellation
// (cte_cancelamento.cpp), XML export and e-mail (cte_xml_email.cpp), printing
// (cte_impressao.cpp), the printed documents (cte_documentos.cpp), the invoicing undo and
// load-list links (cte_faturamento.cpp) and the endorsement (cte_averbacao.cpp).
#include <functional>
#include <string>
#include <vector>

#include "edoc/answers/retorno_manager.h"
#include "edoc/averbacao/averbacao_seguro.h"
#include "edoc/cte/cte_relatorios.h"
#include "edoc/cte/dacte_conferencia.h"
#include "edoc/service/forma_emissao.h"
#include "edoc/tx2/montador_tx2_cte.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/ui/component.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/standard_controls.h"

namespace korva::edoc {

class TF_eDoc;

// IN-list keys of the CT-e pages.
inline constexpr int kClausulaCTe = 15;
inline constexpr int kClausulaCTeConferencia = 5;
inline constexpr int kClausulaCartaFreteNova = 6;
inline constexpr int kClausulaCanhotos = 13;

class TGerenciadorCTe : public TComponent {
  KORVA_COMPONENT(TGerenciadorCTe, TComponent)

 public:
  // `owner` is the manager.
  explicit TGerenciadorCTe(TComponent* owner);

  // The CT-e pages of a manager (raises when the manager has none).
  static TGerenciadorCTe& De(TF_eDoc& gerenciador);
  // Builds the CT-e pages of a manager and attaches their flows; run on every manager created.
  static void AnexarCTe(TF_eDoc& gerenciador);
  // Makes every manager created from now on carry the CT-e pages, and the manager's receipts
  // button print through them; run as the library loads (a second call changes nothing).
  static void RegistraGerenciadorCTe();
  // Undoes that: managers created afterwards have no CT-e pages (a test program's bare manager).
  static void RetiraGerenciadorCTe();

  TF_eDoc& form;

  // --- pages ---
  TGridView* cxGridDBTCTeAvulso;
  TGridColumn* cxGridDBTCTeAvulsoSel;
  TButton* btnAverbarSeguro;
  TGridView* cxGridDBTViagem;
  TGridColumn* cxGridDBTViagemSel;
  TButton* btnAverbarSeguroManual;
  TButton* btnDesfazerFaturamentoCTe;
  TButton* btnObservacoesViagem;

  data::Query Q_ViagemCteNfe;
  data::Query Q_CTeSelecionado;
  data::Query Q_VerificaFat_NFe_CTe;
  data::Query Q_CancelamentoCTe;
  data::DataSource DS_Cte;
  data::DataSource DS_Viagem;
  TMontadorTX2CTe montadorTX2CTe;
  TDacteConferencia dacteConferencia;
  TRelatoriosCTe relatorios;

  // Trip of the current load list, load list whose trip is shown.
  int v_id_viagem_romaneio = 0;
  int v_sequencial_romaneio_viagem = 0;
  // Pages of the DACTE conference printed in the current preview.
  int vPaginaDacte = 0;
  // The text of the last cancellation answer; the reprint flag handed to the cancellation dialog.
  std::string vRetornoCancelamentoCTe;
  std::string vValidaReimpressaoCTe = "0";

  // --- pages, selection, status and modes ---
  void gerenciarCTe();
  void gerenciarViagem();
  data::Query& selecionarCTe();
  void selecionarCTeAvulso();
  void selecionarCTeViagem();
  void cxGridDBTCTeAvulsoSelPropertiesEditValueChanged(TObject* Sender);
  void cxGridDBTViagemSelPropertiesEditValueChanged(TObject* Sender);
  void remarcarSelecaoCTe(data::Query& tratados);
  // The page's list read again with these CT-e ticked.
  void remarcarCTe(const std::vector<Variant>& ids);
  void Q_CteAfterOpen(data::DataSet& DataSet);
  // The list of the CT-e page shown (Q_Cte on the CT-e page, else Q_Viagem).
  data::Query& listaCTe();
  TFormaEmissao formaEmissaoCTe() const;
  void carregarModosCTe();
  void consultarStatusCTe();
  void validarStatusCTe(const std::string& retorno);
  void alterarModoCTe(const std::string& descricao);
  // The service's CT-e operating mode ("NORMAL" or "CONTINGENCIA"), set into the mode box.
  std::string retornaModoCTe();
  // The trip page became the active page.
  void paginaViagemAtivada();
  // "Documentos" in the CT-e context.
  void documentosCTe();

  // --- transmission ---
  void gerenciaEnvioCTe(data::Query& selecao);
  // Runs a send or resolve over the selection; when it stops the selection is ticked again: a
  // failure ends in red in the progress log, an abort goes on.
  void operarSelecaoCTe(data::Query& selecao, const std::function<void()>& operacao);
  bool verificaSelecaoEnvioCTe(const std::string& operacao);
  void enviarLoteCTe(data::Query& selecao, TRetornoManager& retorno);
  void consultarCTeManager(const std::string& chave, TRetornoManager& retorno, double id);
  void gerenciaResolveCTe(data::Query& selecao);
  void resolverCTe(double id, const std::string& chave, TRetornoManager& retorno);
  void aplicarRetornoCTe(const TRetornoManager& retorno, bool descartar);
  void descartarCTeManager(const std::string& chave);
  void gravarXMLCTe(const TRetornoManager& retorno);
  void gravarFormaEmissaoCTe(TCTe& cte);
  // Takes the CT-e for sending in the current emission form (tomarCTeParaEnvio); false when
  // another session sent it first.
  bool tomarCTeEnvio(TCTe& cte);
  void exibirRetornoCTe(const TRetornoManager& retorno);
  bool validarTagsCTe(const std::string& texto, int idCte);
  bool verificarParalisacaoSefaz(const std::string& retorno);
  // How CT-e answers are read (delimiter, CT-e tab, consult by key).
  TContextoRetorno contextoRetornoCTe();

  // --- cancellation, XML export and e-mail ---
  void verificaSelecaoCancelamentoCTe(data::Query& selecao);
  void gerenciaCancelamentoCTe(data::Query& selecao);
  void cancelarCTeManager(double id);
  void validaRetornoCancelamentoCTe(const std::string& retorno, std::string& cStat, double id);
  void setarSituacaoCTeCancelado(const std::string& chave, const std::string& tipo, double id);
  std::string buscarXMLCancelamentoCTe(const std::string& chave);
  void verificaSelecaoExportaXMLCTe(data::Query& selecao);
  void exportarXMLCTe(const std::string& chave, const std::string& pasta);
  void verificaSelecaoReenviarEmailCTe(data::Query& selecao);
  void gerenciaReenvioEmailsCte(data::Query& selecao);
  void enviarEmailCTe(const std::string& chave, const std::string& nome, const std::string& numero,
                      const Variant& idEntidade);

  // --- printing ---
  void imprimeCTe();
  void previewCTe();

  // --- freight letter, receipts, stub list and fuelling sheet ---
  void imprimeCartaFrete(bool p_imprimir);
  void geraNotaEntradaCartaFrete();
  void previewAbastecimentoViagem(bool p_imprimir);
  void imprimeComprovante(int linhas, bool Visualiza);
  void btnComprovanteClick(TObject* Sender);
  void imprimirCanhotos(bool Visualiza);

  // --- invoicing undo, remarks and load-list links ---
  void btnDesfazerFaturamentoCTeClick(TObject* Sender);
  void desfazerFaturamentoCTe(int viagem, int idCte);
  void btnObservacoesViagemClick(TObject* Sender);
  void verificaSelecaoObservacoesCTe(data::Query& selecao);
  void habilitaEdoc_Nfe_Cte(int sequencial_romaneio);
  void Q_RomaneioAfterScroll(data::DataSet& DataSet);
  void vincularViagemRomaneio(int sequencial_romaneio);

  // --- insurance endorsement ---
  void btnAverbarSeguroClick(TObject* Sender);
  void averbarSeguroCTe(data::Query& selecao);
  data::Query& selecionarCTeAverbacaoPendente();

 private:
  void construirPaginaCTe();
  void construirPaginaViagem();
  void mostrarBotoesCTe();
  void configurarServicoCTe(const Variant& cnpj);
  void marcarSelecao(TGridView* grid);
  void selecionarDaGrade(TGridView* grid);
  void tratarRetornoCTe(double id, const std::string& chave, TRetornoManager& retorno, bool consultarNovamente,
                        const std::string& nomeModo, const std::string& linha);
  void averbar(data::Query& ctes);
  void aplicarAverbacao(double idCte, bool cancelamento, const TXMLAverbacao& resposta);
  // The insurer's answer for the current CT-e of `ctes`; a failure (the insurer down, refusing the
  // request) is raised as the endorsement's failure of that CT-e, naming the service.
  TXMLAverbacao AverbarComFalhaDoSeguro(data::Query& ctes, double id, bool cancelamento);
  void registrarEmissaoCartaFrete(const Variant& sequencial);
  void reimprimirCartaFrete(bool p_imprimir);
  void imprimirCartaFreteRelatorio(bool p_imprimir, bool impressa);
  void ppCartaFreteBeforePrint(data::Query& cartas);
  void configurarRelatorios();
  std::vector<TEntradaModo> modosCTe_;
  data::Query Q_CTeAverbacaoPendente;
};

}  // namespace korva::edoc
