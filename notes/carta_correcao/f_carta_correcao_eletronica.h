#pragma once
// TF_CartaCorrecaoEletronica ("Carta de Correção Eletrônica "): the correction letters (CC-e) of
// one authorised NF-e. "&Novo" opens the dialog in which the user types a correction; its OK
// sends the letter to the document service ("Manager eDoc"), which registers the event with the
// tax authority; an accepted letter is stored in korva_nfe.nota_fiscal_cce and its XML mailed to
// the recipient's billing addresses. "&Reenviar Email" mails the current letter again; preview
// and printing go through the service as well (f_carta_correcao_eletronica_impressao.h).
//
// The issued-notes list creates the form, calls gerenciarCCE and releases it. The service's
// password travels only in the cookie header; it never reaches the log or a message.
#include <cstdint>
#include <string>

#include "frame/bases/entry_grid5.h"
#include "platform/net/http_client.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/standard_controls.h"

namespace korva::notes {

class TF_CartaCorrecaoEletronicaDetalhe;

class TF_CartaCorrecaoEletronica : public TF_EntryGrid5 {
  KORVA_COMPONENT(TF_CartaCorrecaoEletronica, TF_EntryGrid5)

 public:
  explicit TF_CartaCorrecaoEletronica(TComponent* owner);
  ~TF_CartaCorrecaoEletronica() override;

  // --- the note ---
  TPanel* Panel_Nota;
  TLabel* lblCodigoClienteFornecedor;
  TLabel* lblDataEntradaSaida;

  // --- the letters ---
  TGridView* cxGrid1DBTableView1;
  TMenuItem* ReenviarEmail1;
  TMenuItem* Preview1;

  data::Query Q_NFe;
  data::DataSource DS_NFe;
  data::Query Q_buscaEvento;
  data::Query Q_DadosEmail;
  data::Query Q_Parametros;
  data::Query Q_UsuarioPreferencias;

  // The detail dialog, created with the list and freed with it.
  TF_CartaCorrecaoEletronicaDetalhe* Detalhe = nullptr;

  // The entry point of the issued-notes list: shows the note's letters; qtdeCCe receives the
  // number of letters the note has, before and after the form is shown.
  void gerenciarCCE(int id_nota_fiscal, int16_t& qtdeCCe);
  // Sends the letter typed in the detail dialog.
  void enviarCCE(TObject* Sender);
  // Mails the current letter's XML to the recipient's billing addresses.
  void EnviarXMLCCeDestinatario(bool reenviandoEmail);
  std::string getcStat() const;
  bool getcStatusEmail() const;
  void setaLabelsNotaEntradaSaida(int16_t tipoDocumento);

  // The service's address, cookie and delimiter from the settings of the note's company.
  void setarParametrosCookie();
  // The consult of the note's situation at the service.
  void consultarNFeManagerEdoc();
  // Raises the text of an "EXCEPTION" answer.
  void validaException(const std::string& retorno) const;
  // Reads an answer: tipo "C" a consult, "T" a send.
  void validaRetorno(const std::string& retorno, const std::string& tipo);
  // A line of the detail dialog's progress log.
  void exibirLog(const std::string& texto, TColor cor);
  // The correction as it is sent: the first "ç" and "Ç" without cedilla, letters, digits,
  // blanks and the service's punctuation kept, a carriage return as two blanks, the rest
  // dropped.
  static std::string removeCaracteresEnter(const std::string& texto);
  // Print, preview and resend only for a stored letter.
  void Atualiza_Tela();

  const std::string& ServerURL() const { return ServerURL_; }
  net::HttpClient& Http() { return http_; }

  // --- handlers ---
  void FormShow(TObject* Sender) override;
  void MainTableAfterPost(data::DataSet& DataSet) override;
  void B_NovoClick(TObject* Sender);
  void B_Pesquisa_PrincipalClick(TObject* Sender);
  void B_FiltroClick(TObject* Sender) override;
  void B_PrintClick(TObject* Sender) override;
  void cxGrid1DBTableView1CustomDrawCell(TGridView* Sender, const TGridCell& Cell, TCellStyle& Style);

 private:
  // The user's temporary folder the other screens use (with a trailing separator); a folder that
  // cannot be made raises its error rather than answering an empty one.
  std::string retornaPastaTemporaria() const;
  int QuantidadeCartas();

  net::HttpClient http_;
  int16_t idEvento = 0;
  std::string ServerURL_;
  std::string Delimitador;
};

// The list while it is shown.
extern TF_CartaCorrecaoEletronica* F_CartaCorrecaoEletronica;

}  // namespace korva::notes
