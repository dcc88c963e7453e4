// The note cancellation of the electronic-document manager moves a cancelled note's expedited
// boxes to another order, and back, through the expedited box transfer screen, attached as each
// library loads.
#include "edoc/manager/edoc_form.h"
#include "platform/ui/form.h"
#include "sales/expedited_transfer/f_exportacao_produtos_expedidos.h"

namespace {

using korva::edoc::TF_eDoc;
using korva::sales::TF_ExportacaoProdutosExpedidos;

const bool kTransferenciaExpedicaoInstalada = [] {
  TF_eDoc::Servicos().transferirExpedicao = [](double destino, double origem) {
    auto tela = korva::CreateForm<TF_ExportacaoProdutosExpedidos>();
    tela->SetarPedidoOrigemDestino(origem, destino);
    return tela->vFinalizadaTransferencia;
  };
  TF_eDoc::Servicos().desfazerTransferenciaExpedicao = [](double destino, double origem) {
    auto tela = korva::CreateForm<TF_ExportacaoProdutosExpedidos>();
    return tela->DesfazerTransferenciaPedidoOrigemDestino(origem, destino);
  };
  return true;
}();

}  // namespace
