// The order's header as a clerk reads it: its number, situation and dates with their captions,
// the company and the sales region last on their row (the region comes with the customer), and
// the group of the customer's SEFAZ situation beside the category's boxes, which keep their width:
// a category without the check hides the group and moves nothing.
#include "frame/forms/disposicao_campos.h"
#include "sales/order_detail/f_digitacao_pedido_detalhe.h"

namespace korva {

void TF_DigitacaoPedidoDetalhe::DispoeCabecalho() {
  DBText17->Width = 240;
  DispoeCampos(*this, *Panel_Cabecalho,
               {{"Pedido", {DBText13}},
                {"Situação", {txtSituacaoPedido}},
                {"Emissão", {DBText15}},
                {"Criação", {dbCriacao}},
                {"Empresa", {DBText14}},
                {"Região de Venda", {DBText17}}});
  DispoeCampos(*this, *pnlVencimentos, {{"Vencimento", {dbSitVencimento}}});
  DispoeCampos(*this, *Panel4, {{"Parcela Mínima", {dbtValorMinimoParcela}}});
  // The category's boxes keep their width beside the group, shown or hidden.
  auto* campos = Add<TPanel>("pnlCategoriaCampos", Panel_Categoria_Tabela_Condi_Esp);
  campos->Align = alLeft;
  campos->Width = 800;
  for (TPanel* painel : {Panel4, pnlNotaDevolucao, pnlDataEntrega}) {
    painel->SetParent(nullptr);
    painel->SetParent(campos);
  }
  gbConsultaSefaz->SetParent(Panel_Categoria_Tabela_Condi_Esp);
  gbConsultaSefaz->Align = alClient;
}

}  // namespace korva
