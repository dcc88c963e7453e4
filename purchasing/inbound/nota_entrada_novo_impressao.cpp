// "&Imprime" of the inbound-invoice browser: the NF-e of an inbound note the company issues
// itself (a customer's return, a purchase from a rural producer, an entry of its own issue). The
// database writes the note's electronic note from the note as it stands (created when it has none,
// written again while it is still in typing), then the NF-e run of kind "ES" makes its NF-e text or
// lists it for the conference report, as the invoiced-notes screen does for its notes.
#include "edoc/nfe_texto/f_nfe.h"
#include "edoc/nfe_texto/texto_nfe.h"
#include "frame/korva_queries.h"
#include "platform/base/exceptions.h"
#include "platform/data/database.h"
#include "platform/data/transaction.h"
#include "platform/ui/dialogs.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"

namespace korva::purchasing {

namespace {

constexpr const char* kPrefixoErro = "ORA-20001: ";

}  // namespace

void TF_Nota_Entrada_Novo::B_PrintClick(TObject* /*Sender*/) {
  if (!Q_Nota_Entrada.Active() || Q_Nota_Entrada.IsEmpty()) {
    MessageDlg("Nenhuma nota de entrada selecionada!", mtInformation, {mbOK});
    return;
  }
  const bool propria = utiliza_nfe == 1 && Q_Nota_Entrada.FieldByName("IMPRIME_NOTA").AsInteger() == 1 &&
                       Q_Nota_Entrada.FieldByName("ORIGEM").AsString() == "D";
  if (!propria) {
    MessageDlg("A nota de entrada selecionada não é emitida pela empresa: não há NF-e a imprimir.", mtInformation,
               {mbOK});
    return;
  }
  const double nota = Q_Nota_Entrada.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat();
  try {
    // Under the write lock: two clerks printing the same note give it one NF-e.
    data::Transaction transacao(data::DatabaseByName("Data_Base"));
    ExecutaSQL("BEGIN korva_nfe.pkg_nota_fiscal.gerar_nfe(:NOTA, 'ES', 0); END;", {{"NOTA", Variant(nota)}});
    transacao.Commit();
  } catch (const EDatabaseError& erro) {
    if (erro.ErrorCode() != 20001) throw;
    std::string texto = erro.what();
    if (texto.rfind(kPrefixoErro, 0) == 0) texto = texto.substr(std::string(kPrefixoErro).size());
    MessageDlg(texto, mtError, {mbOK});
    Abort();
  }
  edoc::TNronf nronf{};
  nronf[0] = static_cast<int>(nota);
  {
    Owned<edoc::TF_NFe> nfe(CreateOwned<edoc::TF_NFe>(*this));
    nfe->Show();
    nfe->gerarNFe(nronf, 1, edoc::kTipoNotaEntrada, -1, 1);
  }
  // The list shows the note with its electronic note ("e&Doc" opens the manager on it).
  Q_Nota_Entrada.Close();
  Q_Nota_Entrada.Open();
  Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(nota));
}

}  // namespace korva::purchasing
