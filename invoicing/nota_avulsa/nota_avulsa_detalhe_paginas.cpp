// The manual-invoice header's pages and what follows a stored line: every page change stores the
// header; the line's save spreads the discounts, totals the note and regenerates its taxes.
#include <string>

#include "invoicing/nota_avulsa/f_nota_avulsa.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe.h"
#include "invoicing/nota_avulsa/nota_avulsa_detalhe_sql.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva::invoicing {

void TF_Nota_Avulsa_Detalhe::PageControl1Change(TObject* /*Sender*/) {
  data::Query& nota = Nota();
  if (Trim(DBEdit1->Text()).empty()) {
    MessageDlg("Cliente não informado, não é permitido mudar de aba antes de informar o cliente!", mtInformation,
               {mbOK});
    // The page has already changed when this runs, so refusing means going back to the first page.
    PageControl1->SetActivePage(TabSheet1);
    return;
  }
  if (Editando()) {
    GravaEEdita();
    // Read after the save, so the three starting values match the stored header.
    serie_inicial = nota.FieldByName("SERIE").AsString();
    especie_inicial = nota.FieldByName("ESPECIE").AsString();
    nota_inicial = nota.FieldByName("NOTA_SAIDA").AsFloat();
  }
  TTabSheet* pagina = PageControl1->ActivePage();
  if (pagina == TabSheet4) {
    b_ReprocessaTributacao->Visible = PaisEmpresa() == "55";
  } else if (pagina == TabTitulos) {
    ReabreTitulos();
    // The titles are reopened first so that the emptiness test sees the current ones. They are
    // generated only when there are none and the setting is not 2, then read again for display.
    if (vObrigatorioTituloReceber != 2 && Q_Titulo_Receber.IsEmpty()) {
      GeraTitulos();
      ReabreTitulos();
    }
  } else if (pagina == TabSheet5) {
    ReabreDivergencias();
  }
}

// Works directly in the database; lines already open on screen keep their old values until
// ReabreItens.
void TF_Nota_Avulsa_Detalhe::RateiaDescontoNota() {
  data::Query rateio("Data_Base");
  rateio.Name = "Q_RateiaDesconto";
  rateio.SQL.SetText(kSqlRateiaDesconto);
  rateio.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(ChaveNota());
  rateio.ExecSQL();
}

void TF_Nota_Avulsa_Detalhe::DBEditDespesasAcessoriasExit(TObject* /*Sender*/) {
  RateiaDescontoNota();
  GerarTributacaoNota(1);
  Calcula_Valores();
}

// The discount is spread first, the lines are reopened to pick it up, and only then is the note
// totalled and taxed.
void RecalculaNotaItem(bool /*Excluindo*/) {
  TF_Nota_Avulsa_Detalhe& cabecalho = *F_Nota_Avulsa_Detalhe;
  cabecalho.RateiaDescontoNota();
  cabecalho.ReabreItens();
  cabecalho.Calcula_Valores();
  cabecalho.GerarTributacaoNota(1);
}

// The resting callback that b_add_itemClick puts back when the item form is done.
void OnCommitVazio(bool /*Excluindo*/) {}

}  // namespace korva::invoicing
