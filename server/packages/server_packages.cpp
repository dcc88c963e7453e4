#include "server/packages/server_packages.h"

#include <mutex>

namespace korva::server {

void RegisterServerPackages() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterPkgErro();
    RegisterPkgKorva();
    RegisterPkgKorvaDireitos();
    RegisterPkgInconsistenciaContabil();
    RegisterKorvaNfe();
    RegisterKorvaPdv();
    RegisterFusoHorario();
    RegisterPkgNotaFiscalTransmissao();
    RegisterPkgRpl();
    RegisterPkgNotaFiscalGeracao();
    RegisterPkgCte();
    RegisterNotaSaidaFunctions();
    RegisterNfeTextoFunctions();
    RegisterPkgNotaSaida();
    RegisterDesfazerFaturamento();
    RegisterControleDataFaturamento();
    RegisterConcatenaRomaneio();
    RegisterConcatenaOrdemCompra();
    RegisterComprovanteRetencaoIva();
    RegisterPkgNotaSaidaMarchant();
    RegisterAtualizaLinhaDigitavel();
    RegisterPkgMdfe();
    RegisterKorvaExtenso();
    RegisterPermissaoEmpresa();
    RegisterNotaAvulsaPackages();
    RegisterItemNotaServicoFunctions();
    RegisterNotaEntradaImpostos();
    RegisterPkgDevolucaoClienteItem();
    RegisterPkgNotaAvulsa();
    RegisterPkgNotaEntrada();
    RegisterPkgNotaEntradaFechamento();
    RegisterPkgMdeManifesto();
    RegisterPkgNotaEntradaRecepcao();
    RegisterPkgOrdemTransferencia();
    RegisterPkgOrdemCompra();
    RegisterPkgTituloPagar();
    RegisterPkgOcorrenciaPagar();
    RegisterNotasPedido();
    RegisterPkgTituloPagarNotaEntrada();
    RegisterPkgItemEntradaRateio();
    RegisterCustoTituloPagar();
    RegisterPkgTituloReceber();
    RegisterPkgTituloReceberConversao();
    RegisterPkgRecebimentos();
    RegisterPkgPagamentos();
    RegisterAdiantamentoFornecedor();
    RegisterPkgEspecieCobranca();
    RegisterPkgCliente();
    RegisterPedidoExpedicaoFunctions();
    RegisterPkgEntidade();
    RegisterPkgCondicaoDesconto();
    RegisterPkgNotaSaidaValidacao();
    RegisterPkgPedido();
    RegisterPkgItemPedido();
    RegisterCnpjFunction();
    RegisterComposicaoVirtual();
    RegisterDescricaoEquipamento();
    RegisterBoletoPackages();
    RegisterPkgRomaneio();
    RegisterPkgRomaneioRemessa();
    RegisterPkgEmissaoReceituario();
    RegisterNotaSaidaEdicao();
    RegisterPkgTabelaPreco();
    RegisterPkgSaldoEstoque();
    RegisterPkgBoletimPedidoRefaturado();
    RegisterPkgContaCorrenteEstoque();
    RegisterPkgItemEntradaBem();
    RegisterPkgLoteValidade();
    RegisterPkgItemEntradaPrevidencia();
    RegisterPkgTabelaRateioItemEntrada();
    RegisterPkgSupplierPay();
    RegisterPkgItemPedidoLote();
    RegisterPkgFreteCtrc();
    RegisterPkgDevolucaoPedido();
    RegisterIntegridadeReferencial();
    RegisterTituloReceberGatilhos();
    RegisterOcorrenciaPagarGatilhos();
    RegisterCteFreteCtrc();
  });
}

}  // namespace korva::server
