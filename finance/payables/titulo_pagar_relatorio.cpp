// The payables list: the listing report of "&Imprime".
#include "finance/listings/listagem_titulos.h"
#include "finance/payables/f_titulo_pagar.h"
#include "platform/print/document_delivery.h"

namespace korva::finance {

namespace {

// The fields are those of the payables query. VALOR is in the payable's own index and
// VALOR_ATUALIZADO is converted at the day's rate, so for a payable in a foreign index the two
// columns differ in currency as well as in amount.
constexpr ColunaListagem kColunasRelatorio[] = {
    {"Emp.", "CODIGO_EMPRESA", 9, false},         {"Chave", "SEQUENCIAL_TITULO_PAGAR", 13, false},
    {"Esp.", "CODIGO_ESPECIE", 9, false},         {"Número", "NUMERO_TITULO", 18, false},
    {"Favorecido", "RAZAO_SOCIAL_FORNECEDOR", 38, false}, {"Emissão", "DATA_EMISSAO", 17, false},
    {"Vencimento", "DATA_VENCIMENTO", 17, false}, {"Vr. Original", "VALOR", 18, true},
    {"Vr. Aberto", "VALOR_ABERTO", 18, true},      {"Vr. Atualizado", "VALOR_ATUALIZADO", 20, true},
    {"Vr.Pago", "VALOR_PAGO", 18, true},
};

constexpr ModeloListagem kListagem{"Listagem de Titulos a Pagar", "Listagem de Títulos a Pagar", kColunasRelatorio,
                                   "mm/dd/yyyy h:nn:ss", ""};

}  // namespace

// The mark names and checkboxes are paired here and again in PreparaRelatorio, so a filter mark
// added to one belongs in the other too.
void TF_Titulo_Pagar::construirRelatorio() {
  const MarcaListagem marcas[] = {
      {"ppAbertos", cb_Abertos}, {"ppLiquidados", cb_Liquidados}, {"ppVencidos", cb_Vencidos}, {"ppPagFor", cb_PagFor}};
  MontaListagem(ppRelatorio, kListagem, marcas, &Q_TituloPagar);
}

void TF_Titulo_Pagar::PreparaRelatorio() {
  const MarcaListagem marcas[] = {
      {"ppAbertos", cb_Abertos}, {"ppLiquidados", cb_Liquidados}, {"ppVencidos", cb_Vencidos}, {"ppPagFor", cb_PagFor}};
  PreparaListagem(ppRelatorio, kListagem, marcas, Combo_Empresa->Text(), Q_TituloPagar);
}

// The preparation comes before DisableControls, so a failure there leaves the controls as they
// were. After that both ways out call EnableControls exactly once.
void TF_Titulo_Pagar::B_PrintClick(TObject* /*Sender*/) {
  PreparaRelatorio();
  Q_TituloPagar.DisableControls();
  try {
    print::PreviewReport(ppRelatorio);
  } catch (...) {
    // Without this call a failed preview would leave the list on screen detached from its query.
    Q_TituloPagar.EnableControls();
    throw;
  }
  Q_TituloPagar.EnableControls();
}

}  // namespace korva::finance
