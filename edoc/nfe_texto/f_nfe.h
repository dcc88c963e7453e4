#pragma once
// TF_NFe (" Nota Fiscal Eletrônica"): the small progress form of the NF-e run that follows note
// printing. The run finds the notes' electronic-note rows (through their ID_NOTA_FISCAL) and,
// by the company's emitter type, either lists them for the conference report and offers to open
// the emitter's web application (1), or writes each note's NF-e import text, keeps it in the
// database and saves all of them as one text file for the emitter program that imports it (2).
// It ends by listing the notes that got no text and previewing the conference report.
//
// The caller creates the form with itself as owner, shows it, calls gerarNFe and frees it.
#include <array>
#include <string>

#include "platform/data/query.h"
#include "platform/print/band_report.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/standard_controls.h"
#include "platform/ui/string_grid.h"

namespace korva::edoc {

// The sequence numbers of the notes of a run, positions 1 to 200 at indexes 0 to 199.
using TNronf = std::array<int, 200>;
// The rows of the missing-notes list: sequence number, "Nota: " number, "Série: " series,
// "Destinatário: " partner.
using TMnota = std::array<std::array<std::string, 4>, 200>;

class TF_NFe : public TForm {
  KORVA_COMPONENT(TF_NFe, TForm)

 public:
  explicit TF_NFe(TComponent* owner);

  TLabel* lblBuscandoNFs;
  TLabel* lblMontandoNFe;  // "Montando estrutura do arquivo NFe"
  TLabel* lblGravandoNFe;  // "Gravando arquivo NFe"
  TProgressBar* GaugeProgressao;

  data::Query Q_NF{"Data_Base"};
  data::Query Q_NFItem{"Data_Base"};
  data::Query Q_infCpl{"Data_Base"};
  data::Query Q_Titulo{"Data_Base"};
  // The conference report and its data sets.
  data::Query Q_Relatorio{"Data_Base"};
  data::Query Q_RelatorioItens{"Data_Base"};
  data::Query Q_RelatorioFatura{"Data_Base"};
  print::Report Relatorio;

  // The run over the first `count` notes of `nronf` of kind `tpnf` ("F" outbound, "ES" inbound).
  // `nfini`: the first document number to use in homologation for kind "F" (-1: the notes' own).
  // `funcaoEmissor` 1: started from an emitting screen, which shows the progress, the report and
  // the question to transmit. Database and file failures raise with the step's message.
  void gerarNFe(const TNronf& nronf, int count, const std::string& tpnf, double nfini, int funcaoEmissor);

  // Before the report prints, before each note's header and before each detail band.
  void RelatorioBeforePrint();
  void ppGroupHeaderBand2BeforePrint();
  void ppDetailBand2BeforePrint();

 private:
  void MontaRelatorio();
  // Shows the phase label in bold and lets the form repaint.
  void Fase(TLabel* label, bool negrito);
  // The report's header image gets the company's logo, once per form; failures leave it empty.
  void CarregaLogotipo();
  bool logotipoCarregado_ = false;
};

// TF_NFe_Msg ("Atenção"): the notes for which no NF-e text was made, with a tip on the usual
// causes behind "Dica >>".
class TF_NFe_Msg : public TForm {
  KORVA_COMPONENT(TF_NFe_Msg, TForm)

 public:
  explicit TF_NFe_Msg(TComponent* owner);

  TLabel* Label1;
  TImage* Image1;
  TStringGrid* StringGrid1;
  TButton* BitBtn_Ok;
  TButton* BitBtn_Dica;
  TPanel* Panel_Dica;
  TGroupBox* GroupBox_Dica;
  TMemo* Memo_Dica;

  // The first `mtx_linha` rows of `mtx_nota`: note, series and recipient.
  void preencher_grid(const TMnota& mtx_nota, int mtx_linha);
  void FormShow(TObject* Sender);
  void BitBtn_DicaClick(TObject* Sender);
  void BitBtn_OkClick(TObject* Sender);
};

}  // namespace korva::edoc
