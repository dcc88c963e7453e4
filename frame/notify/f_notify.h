#pragma once
// TF_Notify ("Notificação"): queues e-mail notifications in korva.notificacao (with their
// attachments in korva.notificacao_anexo) for the ERP's outside sender, which sends them later.
// Shown, the user reviews sender, recipients (one row per entity, with the entity's addresses of
// the process's e-mail type), subject, message and attachments, and "&Enviar" validates and
// queues one notification per selected recipient. Callers may also build notifications
// themselves and call notificar without showing the form.
#include <cstdint>
#include <memory>
#include <string>

#include "frame/forms/global_form5.h"
#include "frame/notify/notificacoes.h"
#include "platform/data/data_source.h"
#include "platform/data/memory_dataset.h"
#include "platform/data/query.h"
#include "platform/ui/edits.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/lists.h"
#include "platform/ui/standard_controls.h"

namespace korva {

class TF_Notify : public TF_Single_Form5 {
  KORVA_COMPONENT(TF_Notify, TF_Single_Form5)

 public:
  explicit TF_Notify(TComponent* owner);

  // --- controls ---
  TSpeedButton* btnEnviar;
  TComboBox* cbRemetente;
  TEdit* edtAssunto;
  TButton* btnSelecionarAssunto;
  TMemo* memMensagem;
  TGroupBox* gbDestinatarios;
  TGridView* grdDestinatarios;
  TGridColumn* colSelecionado;
  TGridColumn* colCodigo;
  TGridColumn* colRazaoSocial;
  TGridColumn* colEmail;
  TButton* btnAdicionarEmail;
  TButton* btnSelecionarTodos;
  TButton* btnDesmarcarTodos;
  TButton* btnInverterSelecao;
  TPanel* pnlAnexo;
  TGridView* grdAnexos;
  TGridColumn* colArquivo;
  TGridColumn* colTamanho;
  TButton* btnAdicionarAnexo;
  TButton* btnRemoverAnexo;

  // --- data sets ---
  data::Query Q_Remetente;
  data::MemoryDataSet mdDestinatarios;  // SELECIONADO, CODIGO, RAZAO_SOCIAL, EMAIL, ID_ENTIDADE
  data::DataSource DS_Destinatarios;
  data::MemoryDataSet mdAnexos;  // ARQUIVO, TAMANHO
  data::DataSource DS_Anexos;

  // The notification being built (public for callers that read it back).
  std::shared_ptr<TNotificacoes> notificacoes;

  // Prepares the form before it is shown: process, table and company; the attachments panel
  // when asked; the sender list of the process and the user; the recipients of ListaEntidade
  // (entity ids as text, each with its std::shared_ptr<TEntidade>), which the form keeps.
  void gerenciarNotificacoes(double idTipoProcesso, const std::string& tabela, const StringList& ListaEntidade,
                             double vCodigoEmpresa, bool vExibiListaAnexos);
  // Adds a copy of the attachment for that entity (0 = every recipient); refuses a name already
  // attached (letter case ignored) with a warning and false.
  bool adicionarAnexo(const TAnexo& anexo, double idEntidade);
  void removerAnexo(const std::string& arquivo);
  // The file's size as text in bytes, Kb, Mb or Gb ("-1 bytes" for a file that is not there).
  std::string getTamanhoArquivoFormatado(const std::string& Caminho);
  // The file's size in bytes; -1 when it is not there.
  static int64_t TamanhoArquivoBytes(const std::string& arquivo);
  // Queues every notification of the list (lines: keys; objects: std::shared_ptr<TNotificacoes>),
  // each row committed on its own. A failing row or attachment is shown and the next goes on;
  // the result says whether the last statement succeeded.
  bool notificar(const StringList& pListaNotificacoes);
  // Checks message, sender, subject and recipients of each notification; the first problem is
  // shown and gives false.
  bool validarListaDeEmail(const StringList& pListaNotificacoes);
  void alimentarGridDestinatario(const StringList& ListaEntidade);
  // One notification per selected recipient, listed under its key.
  StringList alimentarListaNotificacoes();
  // The text with each variable of the list replaced, in list order, letter case ignored.
  static std::string SubstituiVariavelMensagem(const StringList& ListaTags, const std::string& mensagemOriginal);
  // Stores, for each notification, the addresses its entity does not yet have with the process's
  // e-mail type. Errors are ignored.
  void gravarEmailsEntidade(const StringList& pListaNotificacoes);

  // --- handlers ---
  void btnEnviarClick(TObject* Sender);
  void btnSelecionarAssuntoClick(TObject* Sender);
  void btnAdicionarEmailClick(TObject* Sender);
  void btnSelecionarTodosClick(TObject* Sender);
  void btnDesmarcarTodosClick(TObject* Sender);
  void btnInverterSelecaoClick(TObject* Sender);
  void btnAdicionarAnexoClick(TObject* Sender);
  void btnRemoverAnexoClick(TObject* Sender);
  void grdAnexosDblClick(TObject* Sender);

 private:
  // The e-mail type of the process: "FI" for 1, "CP" for 2, else `outro`.
  std::string TipoEmailProcesso(const std::string& outro) const;
  void MarcaDestinatarios(int modo);
  bool ArquivoAnexado(const std::string& nome) const;
  static bool EmailValido(const std::string& email);

  double idProcesso_ = 0;
  double codigoEmpresa_ = 0;
  std::string vTabela_;
  StringList listaAnexos_;  // names, each with its std::shared_ptr<TAnexo>
  StringList ListaEntidades_;
};

}  // namespace korva
