// The invoicing screen's hand-over of the marked invoiced load lists to the electronic-document
// manager, which sends their notes to the document service.
#include "edoc/manager/edoc_form.h"
#include "frame/korva_clausula_in.h"
#include "invoicing/faturamento/f_faturamento.h"
#include "invoicing/faturamento/faturamento_valores.h"
#include "platform/base/format.h"

namespace korva::invoicing {

namespace {

// The children of the load lists already in IN-list 14 (grouped loads travel with their master).
constexpr const char* kSqlRomaneioMestre =
    "SELECT r.sequencial_romaneio FROM korva_ven.romaneio r "
    "WHERE r.sequencial_romaneio_mestre IN (SELECT c.numero FROM korva.clausula_in c WHERE c.chave = 14)";

}  // namespace

// Hands the rows marked in SELECAO_EDOC to the manager through a database IN-list rather than as
// arguments: clear the list, add the marked rows, add their children, then open the manager. With
// no row marked it only warns.
void TF_Faturamento::b_eDocClick(TObject* /*Sender*/) {
  if (QuantidadeRomaneiosSelecionados() == 0) {
    MessageDlg("Selecione um romaneio para continuar.", mtWarning, {mbOK});
    return;
  }
  // Must come before the loop, so entries left by an earlier click, including one stopped by the
  // state check below, don't join this hand-over.
  LimpaClausulaIn(edoc::kClausulaRomaneios);
  for (int record : cxGrid1DBTableView1->DisplayOrder()) {
    if (NumeroOuZero(cxGrid1DBTableView1->RecordValue(record, "SELECAO_EDOC")) != 1) continue;
    const std::string tipo = VarToStr(cxGrid1DBTableView1->RecordValue(record, "TIPO_ROMANEIO"));
    // One marked row of another type stops the whole hand-over, not just that row.
    if (tipo != "F" && tipo != "I") {
      MessageDlg("Para continuar todos os romaneios selecionados devem estar na situação \"Faturado\" ou \"Autorizado\".",
                 mtWarning, {mbOK});
      return;
    }
    InsereClausulaIn(edoc::kClausulaRomaneios, cxGrid1DBTableView1->RecordValue(record, "SEQUENCIAL_ROMANEIO"));
  }
  {
    data::Query filhos;
    filhos.SQL.SetText(kSqlRomaneioMestre);
    filhos.Open();
    // The query reads the same IN-list the inserts add to, so its rows are all collected before
    // the first insert. Only direct children of the marked lists are found this way.
    std::vector<Variant> romaneios;
    for (; !filhos.Eof(); filhos.Next()) romaneios.push_back(filhos.FieldByName("SEQUENCIAL_ROMANEIO").AsVariant());
    for (const Variant& romaneio : romaneios) InsereClausulaIn(edoc::kClausulaRomaneios, romaneio);
  }

  try {
    Owned<edoc::TF_eDoc> gerenciador(CreateOwned<edoc::TF_eDoc>(*this));
    // The manager's fields are filled before gerenciarRomaneio runs; without the parameter they
    // are left untouched.
    if (FparametroControleDataFaturamento == 1) {
      gerenciador->vParametroDataFaturamento = 1;
      gerenciador->vDataFaturamento = DateToStr(AdrockDateTimeEdit3_new->Date());
      gerenciador->vCodigoEmpresa = static_cast<int>(NumeroOuZero(combo_empresas->KeyValue()));
    }
    gerenciador->gerenciarRomaneio();
  } catch (...) {
    SetexibindoNotasPaineis(false);
    throw;
  }
  SetexibindoNotasPaineis(false);

  if (FparametroControleDataFaturamento == 1) AtualizaPainel();
  AdrockDateTimeEdit2Exit(nullptr);
  ReabreRomaneios(0);
}

}  // namespace korva::invoicing
