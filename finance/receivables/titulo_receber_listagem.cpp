// The receivables list: the listing of "&Imprime" ("Listagem de Títulos a Receber").
#include "finance/listings/listagem_titulos.h"
#include "finance/receivables/f_titulo_receber_novo.h"
#include "frame/print_forms/preview.h"

namespace korva::finance {

namespace {

constexpr ColunaListagem kColunasListagem[] = {
    {"Emp.", "CODIGO_EMPRESA", 9, false},          {"Chave", "CHAVE", 13, false},
    {"Esp.", "CODIGO_ESPECIE", 9, false},          {"Número", "NUMERO_TITULO", 18, false},
    {"Favorecido", "DESCRICAO_TITULO", 48, false}, {"Emissão", "DATA_EMISSAO", 17, false},
    {"Vencimento", "DATA_VENCIMENTO", 17, false},  {"Vr. Original", "VALOR", 22, true},
    {"Vr. Recebido", "VALOR_RECEBIDO_GRID", 22, true}, {"Vr. Atualizado", "VALOR_ATUALIZADO", 22, true},
};

constexpr ModeloListagem kListagem{"Listagem de Títulos a Receber", "Listagem de Títulos a Receber",
                                   kColunasListagem, "dd/mm/yyyy hh:nn", "Página: "};

}  // namespace

void TF_Titulo_Receber_Novo::construirListagem() {
  const MarcaListagem marcas[] = {{"ppAbertos", CB_Abertos}, {"ppLiquidados", CB_Liquidados}, {"ppVencidos", CB_Vencidos}};
  MontaListagem(ppRelatorio, kListagem, marcas, &Q_Titulo_Receber);
}

void TF_Titulo_Receber_Novo::B_PrintClick(TObject* /*Sender*/) {
  const MarcaListagem marcas[] = {{"ppAbertos", CB_Abertos}, {"ppLiquidados", CB_Liquidados}, {"ppVencidos", CB_Vencidos}};
  Q_Titulo_Receber.DisableControls();
  try {
    // The listing follows the grid's order.
    if (!OrdenacaoCxGrid.empty() && Q_Titulo_Receber.Active()) {
      AplicaOrdenacao(Q_Titulo_Receber);
      Q_Titulo_Receber.Close();
      Q_Titulo_Receber.Open();
    }
    PreparaListagem(ppRelatorio, kListagem, marcas, DBLookupComboBox1->Text(), Q_Titulo_Receber);
    PreviewReport(*this, ppRelatorio);
  } catch (...) {
    Q_Titulo_Receber.EnableControls();
    throw;
  }
  Q_Titulo_Receber.EnableControls();
}

}  // namespace korva::finance
