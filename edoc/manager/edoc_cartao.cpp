// Card sales paid through the card checkout: the check of the pre-authorisation before a send
// and the capture of the transaction once the note is authorised. A note whose card payment
// fails either step goes back to processing, so that it cannot go on as authorised until the
// payment is settled and the note resolved.
#include "edoc/lifecycle/nfe_situacao.h"
#include "edoc/manager/edoc_form.h"
#include "frame/korva_lookups.h"
#include "platform/base/format.h"

namespace korva::edoc {

namespace {

constexpr const char* kIntegracaoIndisponivel = "Integração Vendas Cartão (checkout do cartão) não disponível.";

}  // namespace

std::unique_ptr<TCheckoutCartao> TF_eDoc::abrirVendasCartao() {
  Q_VendasCartao.Close();
  Q_VendasCartao.Open();
  if (Q_VendasCartao.IsEmpty()) return nullptr;
  const auto& criar = Integracoes().criarCheckoutCartao;
  if (!criar) throw Exception(kIntegracaoIndisponivel);
  return criar();
}

void TF_eDoc::segurarNotaCartao(double idNota, const std::string& mensagem) {
  setarSituacaoNFeProcessamento(idNota);
  exibirLog(mensagem, clRed);
}

void TF_eDoc::verificarVendasCartao() {
  const std::unique_ptr<TCheckoutCartao> checkout = abrirVendasCartao();
  if (!checkout) return;
  for (Q_VendasCartao.First(); !Q_VendasCartao.Eof(); Q_VendasCartao.Next()) {
    const double id = Q_VendasCartao.FieldByName("ID_NOTA_FISCAL").AsFloat();
    const std::string pedido = Q_VendasCartao.FieldByName("SEQUENCIAL_PEDIDO").AsString();
    try {
      exibirLog("Integração Vendas Cartão - Consultando Pagamento ..." + Q_VendasCartao.FieldByName("DOCUMENTO").AsString(),
                clBlack);
      std::string json;
      const std::string resultado = checkout->ConsultarPagamentoCheckoutOrderNumber(pedido, json);
      if (resultado != "OK") throw Exception(resultado);
      Q_HistoricoTransacaoCartao.Close();
      Q_HistoricoTransacaoCartao.ParamByName("sequencial_pedido").SetValue(
          Q_VendasCartao.FieldByName("SEQUENCIAL_PEDIDO").Value());
      Q_HistoricoTransacaoCartao.Open();
      Q_HistoricoTransacaoCartao.First();
      const int status = Q_HistoricoTransacaoCartao.FieldByName("STATUS").AsInteger();
      const double preAutorizado = Q_HistoricoTransacaoCartao.FieldByName("VALOR").AsFloat();
      const double total = Q_VendasCartao.FieldByName("VALOR_TOTAL").AsFloat();
      if (DataServidor() > Q_HistoricoTransacaoCartao.FieldByName("VIGENCIA_AUTORIZACAO").AsDateTime()) {
        segurarNotaCartao(id, "A Pré Autorização do Cartão de Crédito do Pedido " + pedido + " expirou!");
      } else if (status != 2 && status != 7) {
        segurarNotaCartao(id, "A Pré Autorização do Cartão de Crédito do Pedido " + pedido + " está com status (" +
                                  Q_HistoricoTransacaoCartao.FieldByName("DESCRICAO_STATUS").AsString() + ")");
      } else if (total > preAutorizado) {
        segurarNotaCartao(id, "O Valor da Nota Fiscal (" + FormatFloat("#,##0.00", total) +
                                  ") ultrapassa o valor Pré Autorizado no Cartão de Crédito (" +
                                  FormatFloat("#,##0.00", preAutorizado) + ")");
      }
    } catch (const Exception& erro) {
      segurarNotaCartao(id, MensagemPkg(erro.what()));
    }
  }
}

void TF_eDoc::capturarVendasCartao() {
  const std::unique_ptr<TCheckoutCartao> checkout = abrirVendasCartao();
  if (!checkout) return;
  for (Q_VendasCartao.First(); !Q_VendasCartao.Eof(); Q_VendasCartao.Next()) {
    const double id = Q_VendasCartao.FieldByName("ID_NOTA_FISCAL").AsFloat();
    try {
      exibirLog("Integração Vendas Cartão - Atualizando valor da transação ..." +
                    Q_VendasCartao.FieldByName("DOCUMENTO").AsString(),
                clBlack);
      std::string json;
      const std::string resultado =
          checkout->CapturarTransacao(Q_VendasCartao.FieldByName("SEQUENCIAL_PEDIDO").AsString(), json);
      if (resultado != "OK") throw Exception(resultado);
      exibirLog("Integração Vendas Cartão - Transação OK", clGreen);
    } catch (const Exception& erro) {
      segurarNotaCartao(id, MensagemPkg(erro.what()));
    }
  }
}

}  // namespace korva::edoc
