// The goods-return wizard's money steps through the finance screens: the write-off of the
// returned order's receivables (page 3), the payable to the client tied to the return (pages 0,
// 9 and 11) and the new receivable (page 7). Each screen commits what it saves at once, recorded as
// a piece of the return (finance/returns/pecas_devolucao.h).
#include "finance/payables/f_titulo_pagar.h"
#include "finance/receipts/f_recebimento_titulo.h"
#include "finance/receivables/f_titulo_receber_novo.h"
#include "finance/returns/devolucao_aberta.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "sales/returns/f_devolucao_mercadoria_assistente.h"

namespace korva::sales {

using namespace finance;

// Runs the finance screens that the return's steps need and turns each outcome into which buttons
// can be pressed next. The write-off screen is prefilled with the return's client and its criteria
// are locked before it is shown. GeraTituloPagar is shared by three steps: it returns the number
// of the saved payable, or 0, and each step sets its own buttons from that. The receivable step
// opens the new-title screen and records the fact in titulo_devolucao. The write-off and
// receivable steps also set their buttons on failure, before the exception goes on.
void TF_DevolucaoMercadoriaAssistente::B_BaixaTituloClick(TObject* /*Sender*/) {
  const auto botoes = [this] {
    SpeedButton12->Enabled = false;
    SpeedButton10->Enabled = true;
  };
  try {
    const DevolucaoAberta& devolucao = Devolucao();
    auto tela = CreateForm<TF_Recebimento_Titulo>();
    F_Recebimento_Titulo = tela.get();
    tela->devolucao = true;
    // Both conditions must hold: kRefaturamento with kIntegral gives true, while kDevolucao with
    // any other extent gives false.
    tela->devolucao_integral =
        (devolucao.tipo == kDevolucao || devolucao.tipo == kRefaturamento) && devolucao.extensao == kIntegral;
    tela->Q_Local.Close();
    tela->Q_Local.SQL.SetText(tela->Q_Empresa.SQL.Text());
    tela->Q_Local.Open();
    tela->DBLookupComboBox1->SetKeyValue(Variant(0));
    tela->DBLookupComboBox3->SetKeyValue(Variant(0));
    tela->DataBase->SetDate(Date());
    tela->ComboBox1->SetItemIndex(kCriterioCliente);
    // Called by hand so that the screen's reaction to the client criterion runs before the
    // client's code goes into Edit2.
    tela->ComboBox1Change(tela->ComboBox1);
    tela->Edit2->SetText(FormatFloat("0", devolucao.codigo_cliente));
    const Variant razao =
        BuscaValor("korva_fin.CLIENTE", "RAZAO_SOCIAL", "CODIGO_CLIENTE", "", Variant(devolucao.codigo_cliente));
    // A client without a name leaves the label blank instead of converting a null.
    tela->Label2->Caption = razao.IsNullOrEmpty() ? std::string() : razao.AsString();
    for (TControl* c : std::initializer_list<TControl*>{tela->DBLookupComboBox1, tela->DBLookupComboBox3, tela->DataBase,
                                                        tela->ComboBox1, tela->Edit2, tela->Edit_Mes, tela->b_cliente})
      c->Enabled = false;
    tela->ShowModal();
    tela->devolucao = false;
  } catch (...) {
    botoes();
    throw;
  }
  botoes();
}

// The stored number is cleared first, so a failure in the screen can't leave an earlier payable's
// number in gerou_titulo.
double TF_DevolucaoMercadoriaAssistente::GeraTituloPagar() {
  const DevolucaoAberta& devolucao = Devolucao();
  gerou_titulo = 0;
  {
    // The inner block destroys the form before the link row is inserted.
    auto lista = CreateForm<TF_Titulo_Pagar>();
    lista->AbreParaDevolucao(devolucao.codigo_empresa, devolucao.codigo_fornecedor, devolucao.valor_devolucao);
    gerou_titulo = lista->InsereTituloDevolucao();
  }
  // This row is what ties the payable to the return; nothing is inserted when no payable was
  // saved.
  if (gerou_titulo != 0)
    ExecutaSQL("INSERT INTO korva_ven.devolucao_pedido_pagar /*PRG #5123*/ (id_devolucao_pedido_pagar, "
               "id_devolucao_pedido, sequencial_titulo_pagar) VALUES (korva_ven.sq_devolucao_pedido_pagar.NEXTVAL, "
               ":id_devolucao_pedido, :sequencial_titulo_pagar)",
               {{"id_devolucao_pedido", Variant(devolucao.id_devolucao_pedido)},
                {"sequencial_titulo_pagar", Variant(gerou_titulo)}});
  return gerou_titulo;
}

// A saved payable turns the next step into the conclusion and closes the three other ways on; with
// 0 they all stay open.
void TF_DevolucaoMercadoriaAssistente::TituloPagarPagina0() {
  const bool gerou = GeraTituloPagar() != 0;
  SpeedButton2->Caption = gerou ? "&Concluir" : "&Avançar";
  SpeedButton2->Enabled = true;
  SpeedButton1->Enabled = !gerou;
  SpeedButton25->Enabled = !gerou;
  B_GerarPedido->Enabled = !gerou;
}

// SpeedButton33 goes off before the payable is attempted, and SpeedButton34 comes on whether or
// not one was saved.
void TF_DevolucaoMercadoriaAssistente::SpeedButton37Click(TObject* /*Sender*/) {
  SpeedButton33->Enabled = false;
  const bool gerou = GeraTituloPagar() != 0;
  SpeedButton35->Enabled = !gerou;
  SpeedButton34->Enabled = true;
  SpeedButton25->Enabled = !gerou;
  B_GerarPedido->Enabled = !gerou;
}

// Both outcomes enable SpeedButton42 and SpeedButton44; a saved payable also changes the caption
// and closes SpeedButton43.
void TF_DevolucaoMercadoriaAssistente::TituloPagarPagina11() {
  const bool gerou = GeraTituloPagar() != 0;
  if (gerou) {
    SpeedButton42->Caption = "&Concluir";
    SpeedButton42->Enabled = true;
    SpeedButton43->Enabled = false;
    SpeedButton44->Enabled = true;
  } else {
    SpeedButton42->Enabled = true;
    SpeedButton43->Enabled = true;
    SpeedButton44->Enabled = true;
  }
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton20Click(TObject* /*Sender*/) {
  try {
    auto lista = CreateForm<TF_Titulo_Receber_Novo>();
    lista->Q_Empresa.Close();
    lista->Q_Empresa.Open();
    lista->Q_Empresa.First();
    lista->AbreTitulos(lista->Q_Empresa.FieldByName("CODIGO_EMPRESA").AsFloat(), 0, true, true, true);
    // Set before the click handler runs, so code reached from it already sees the flag.
    titulo_devolucao = true;
    lista->B_NovoClick(lista->B_Novo);
  } catch (...) {
    SpeedButton18->Enabled = true;
    throw;
  }
  SpeedButton18->Enabled = true;
}

}  // namespace korva::sales
