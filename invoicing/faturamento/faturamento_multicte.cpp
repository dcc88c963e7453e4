// The invoicing screen's hand-over of one load list to the Multi CTe screen.
#include "integrations/multicte/f_multicte.h"
#include "invoicing/faturamento/f_faturamento.h"

namespace korva::invoicing {

namespace {

// Shows the warning and leaves by Abort, so each check below can stand on one line without a
// return.
[[noreturn]] void Aviso(const std::string& mensagem) {
  MessageDlg(mensagem, mtWarning, {mbOK});
  Abort();
}

}  // namespace

// Opens the Multi CTe screen for exactly one marked load list whose state is 'I'.
void TF_Faturamento::b_MultiCTeClick(TObject* /*Sender*/) {
  const int marcados = QuantidadeRomaneiosSelecionados();
  if (marcados == 0) Aviso("Não foi selecionado um romaneio para realizar a integração Multi CTe.");
  if (marcados > 1) Aviso("É permitido selecionar apenas 1 romaneio para realizar a integração Multi CTe.");
  const double romaneio = RomaneioSelecionado();
  // The marked load list need not be the current row; moving to it makes the state test below read
  // the right one.
  if (!Q_Romaneio.Locate("SEQUENCIAL_ROMANEIO", Variant(romaneio))) return;
  // 'I' is the state kSqlRomaneio derives when the load list's notes all count as printed.
  if (Q_Romaneio.FieldByName("TIPO_ROMANEIO").AsString() != "I")
    Aviso("Para continuar todas as NFes devem estar na situação \"Autorizado\".");
  if (!b_MultiCTe->Enabled) return;

  Owned<integrations::TF_MultiCTe> multiCTe(CreateOwned<integrations::TF_MultiCTe>(*this));
  // The number must be set before the screen is shown, since ShowModal returns only when it
  // closes.
  multiCTe->FSequencialRomaneio = romaneio;
  multiCTe->ShowModal();
}

}  // namespace korva::invoicing
