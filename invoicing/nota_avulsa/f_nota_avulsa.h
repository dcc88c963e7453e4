#pragma once
// TF_Nota_Avulsa ("Nota Fiscal de Saída Manual"): the list of the manual outbound invoices of one
// company in a period and in the chosen states. Its Q_Nota_Saida holds the note that every
// manual-invoice form edits; the header form is created with the list and opened on its current
// row to create, change, view or delete a note; selected notes are handed to the
// electronic-document manager. Exactly one instance exists while it is open, in F_Nota_Avulsa.
//
// The screen's parts: construction, showing, opening and closing (f_nota_avulsa.cpp); the state
// boxes, the state rules of the buttons and the grid colours (nota_avulsa_estados.cpp); the
// actions of the tool bar (nota_avulsa_acoes.cpp); the rules of the note row: its defaults, the
// checks of every post, deleting and update errors (nota_avulsa_regras.cpp); its species, series
// and number when its category is chosen (nota_avulsa_numeracao.cpp).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "frame/bases/entry_grid2.h"
#include "frame/print_entry/manual_invoice_screen.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/data/stored_proc.h"
#include "platform/data/update_sql.h"
#include "platform/print/rdprint.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/edits.h"
#include "platform/ui/lists.h"
#include "platform/ui/standard_controls.h"

namespace korva::edoc {
class TF_eDoc;
}

namespace korva::invoicing {

class TF_Nota_Avulsa_Detalhe;

// IN-list keys this screen fills: the state letters of the list and the notes handed to the
// manager's NFS-e tab.
inline constexpr int kClausulaEstados = 0;
inline constexpr int kClausulaNFSe = 10;

class TF_Nota_Avulsa : public TF_EntryGrid2 {
  KORVA_COMPONENT(TF_Nota_Avulsa, TF_EntryGrid2)

 public:
  explicit TF_Nota_Avulsa(TComponent* owner);
  ~TF_Nota_Avulsa() override;

  // --- tool bar and menu ---
  TSpeedButton* B_Localiza;
  TSpeedButton* b_eDoc;
  TMenuItem* Localiza1;
  TMenuItem* eDoc1;

  // --- filter panel ---
  TPanel* PanelFiltro;
  TDBLookupComboBox* combo_empresas;
  TDateEdit* ADTDataInicial;
  TDateEdit* ADTDataFinal;
  TCheckBox* CkbAbertas;
  TCheckBox* CkbDivergentes;
  TCheckBox* CkbEmEmissao;
  TCheckBox* CkbEmitidas;
  TCheckBox* CkbCanceladas;
  TCheckBox* CkbDenegadas;

  TDBGrid* DBGrid1;
  // Read by the manual-invoice print layouts; the list never shows it. It is published as the
  // open manual-invoice screen's dialog while the list exists.
  TPrintDialog* PrintDialog1;
  // The print component the host hands to the manual-invoice layouts with this form as owner
  // (72 lines, 170 columns, S20cpp, port LPT1); a cancelled print ends the layout silently.
  print::TRDprint RDprint{"RDprint"};

  // --- data ---
  data::Query Q_Empresa;
  data::DataSource DS_Empresa;
  data::Query Q_Nota_Saida;
  data::UpdateSql Upd_Nota_Saida;
  data::DataSource DS_Nota_Saida;
  data::StoredProc SP_DESCRICAO_SITUACAO_TELAS;
  // The rules of the note row: the company's sales parameters, the client's latest block entry,
  // the number generator and the number stored for the note.
  data::Query Q_Parametros;
  data::Query Q_VerificaCliente;
  data::Query Q_NumeroNFe;
  data::Query Q_buscaNumeroAtual;

  // --- read by the other manual-invoice forms ---
  int utiliza_nfe = 0;
  int tipo_ambiente = 0;
  double Incide_ISS = 0;
  // Bound by manual-invoice print layouts as a rural property's key; the list never sets it.
  double id_propriedade = 0;

  // The header form, created with the list and freed with it. The list also holds the shared
  // invoiced-notes screen (F_Nota_Faturada) while it lives, hidden.
  TF_Nota_Avulsa_Detalhe* Detalhe() const { return detalhe_; }

  // --- life ---
  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action);
  void FormDestroy(TObject* Sender) override;

  // --- data set ---
  void Q_Nota_SaidaBeforeOpen(data::DataSet& DataSet);
  void Q_Nota_SaidaAfterOpen(data::DataSet& DataSet);
  void Q_Nota_SaidaAfterScroll(data::DataSet& DataSet);
  void DBGrid1DrawColumnCell(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column, TGridDrawState State);
  void Q_Nota_SaidaAfterInsert(data::DataSet& DataSet);
  void Q_Nota_SaidaBeforePost(data::DataSet& DataSet);
  void Q_Nota_SaidaAfterPost(data::DataSet& DataSet);
  void Q_Nota_SaidaBeforeDelete(data::DataSet& DataSet);
  void Q_Nota_SaidaUpdateError(data::DataSet& DataSet, const EDatabaseError& E, data::UpdateKind UpdateKind,
                               data::UpdateAction& UpdateAction);

  // --- numbering, called by the header when its category edit is left ---
  // A document without fiscal validity: the category's species and series, the next number.
  void ValidarCategoria_SemValidacao();
  // A note with fiscal validity: species, series and number by the parameters, the NF-e number
  // generator or the highest number used.
  void ValidarCategoria_ComValidacao();
  // The number a numbering drew (`numero`) becomes the row's, and `sorteio` draws it again: a
  // number is proposed as the category or the series is chosen and taken as the note is saved.
  void PropoeNumero(double numero, std::function<double()> sorteio);
  // After a save is committed: tells the clerk the number the note got when the one proposed had
  // been taken by another clerk's note meanwhile.
  void AvisaNumeroGravado();
  // The stored note still is as this clerk read it (a note being inserted is not stored yet): its
  // situation, number, NF-e key and cancellation, what other clerks' closes, reopenings, sends and
  // cancellations change. Raises
  // "O registro foi alterado por outro usuário. Feche e abra novamente." when it is not.
  // Every save of a stored note makes that check inside its transaction, before the row is
  // written: a save never writes back a state another clerk changed since it was read.
  void VerificaNotaInalterada(data::DataSet& nota);

  // --- actions ---
  void B_NovoClick(TObject* Sender);
  void B_AlteraClick(TObject* Sender) override;
  void B_ExcluiClick(TObject* Sender) override;
  void B_LocalizaClick(TObject* Sender);
  void Localiza1Click(TObject* Sender);
  void b_eDocClick(TObject* Sender);
  void eDoc1Click(TObject* Sender);
  void DBGrid1DblClick(TObject* Sender);

 private:
  void construirFiltro();
  void construirGrade();
  void construirConsultas();
  // Captions and colours of the state boxes from the database.
  void LeLegendasEstados();
  void LeParametrosNFe();
  // Altera and Exclui (buttons and menu items) as the current row's stored state allows.
  void AplicaEstadoBotoes();
  // The font colour of the state box of a derived state letter.
  TColor CorDoEstado(const std::string& situacaoNota) const;
  // Enables or disables every menu item the list switches on the header form.
  void HabilitaMenusDetalhe(bool enabled);
  bool NotaTemRegistros(const char* sql);
  void AbreGerenciadorEDoc();
  // Post checks that need more than a few lines, in the order the post runs them.
  void VerificaPainelReferencia(data::DataSet& nota);
  void VerificaPainelCupom(data::DataSet& nota);
  void VerificaPedido(data::DataSet& nota);
  void VerificaTitulosAoMudarTotal(const Variant& chave);
  bool CategoriaPermitida(data::DataSet& nota);
  // The header's page holding a panel, then the focus on `edit` when it can take it.
  void MostraNoCabecalho(TControl* painel, TWinControl* edit);
  // Q_Parametros on the list's company.
  void ReabreParametros();
  // Inside the save's transaction, under the database's lock, as a new note is written: its number
  // must be free among the company's notes of its species and series and the series' NF-e (a
  // closed manual note's NF-e carries its number). A proposed number another note took since it was
  // drawn is drawn again (the next free one); a number the clerk typed that is taken is refused.
  void ConfirmaNumeroNota(data::DataSet& nota);
  bool NumeroTomado(data::DataSet& nota, double numero);
  // The number generator's NUMERO_NOTA for the company, the category and a kind of note.
  double NumeroDoGerador(const Variant& empresa, const Variant& categoria, const std::string& tipo);

  // The last number a numbering proposed for the row, with its draw.
  struct NumeroProposto {
    double numero = 0;
    std::function<double()> sorteio;
  };
  std::optional<NumeroProposto> numeroProposto_;
  // What the clerk is told once the save is committed ("" for nothing).
  std::string avisoNumeracao_;

  // Set while the post that marks a note printed by hand runs.
  bool marcandoImpressa_ = false;

  TF_Nota_Avulsa_Detalhe* detalhe_ = nullptr;
  bool criouNotaFaturada_ = false;
  std::unique_ptr<ManualInvoiceScreenPublisher> telaPublicada_;
};

// The manual-invoice list while it exists.
extern TF_Nota_Avulsa* F_Nota_Avulsa;

}  // namespace korva::invoicing
