// The actions of the trip-monitoring screen: which provider operations each button runs, in
// which order, and where the chain stops.
#include "frame/korva_lookups.h"
#include "integrations/monitoramento/f_integracao_monitoramento_viagens.h"

namespace korva::integrations {

namespace {

using Tela = TF_IntegracaoMonitoramentoViagens;

// Gate and authentication; false ends the action.
bool Inicia(Tela& tela, double AIdAPI, const std::string& AIntegracao) {
  // The order of the two checks matters: when the gate refuses, Autenticacao is not called at all.
  if (!tela.ValidaParametrizacao(AIdAPI, AIntegracao)) return false;
  return tela.Autenticacao(AIdAPI, "Authenticate");
}

}  // namespace

// Runs the send chain for one integration code, "P", "T" or "X"; another code passes the gate and
// the authentication and then does nothing. Two signals stop the chain: an operation returning
// false, and vErro, which an operation can set while still returning true. Both have to be tested
// after a step that may use either.
void TF_IntegracaoMonitoramentoViagens::OperacaoEnvia(double AIdAPI, const std::string& AIntegracao) {
  // These flags are members and outlive the click. localizarEntrega and enviarEntrega set vErro
  // and do not clear it, so without this reset one failed run would end the next one before it
  // sent anything.
  vViagemFaturada = false;
  vErro = false;
  // The two checks of Inicia are written out here because the driver check of "T" has to sit
  // between the gate and the authentication.
  if (!ValidaParametrizacao(AIdAPI, AIntegracao)) return;
  // Nothing reaches the provider for a driver it cannot register.
  if (AIntegracao == "T" && !ValidaCpfMotorista()) return;
  // With vErro already set the authentication is skipped and the next line ends the action.
  if (!vErro && !Autenticacao(AIdAPI, "Authenticate")) return;
  if (vErro) return;

  if (AIntegracao == "P") {
    exibirLog("Integração Monitoramento de Viagens..", clBlack);
    // The release is asked for only once the loading has been confirmed; a false from the first
    // call leaves the trip unreleased.
    if (ConfirmarCarregamento(AIdAPI, "confirmarCarregamento")) LiberarViagem(AIdAPI, "consultarliberacaoViagem");
  } else if (AIntegracao == "T") {
    // vErro is tested first in each of these steps, so a call that returned true but raised the
    // flag still keeps the next one from running. The trip is inserted only after vehicle, driver,
    // helper and carrier have been looked up.
    if (vErro || !BuscarVeiculoTrafegus(AIdAPI, "BuscarVeiculo")) return;
    if (vErro || !BuscarMotorista(AIdAPI, "BuscarMotorista")) return;
    // Active() comes first so that the field is not read from a closed query. A load without a
    // delivery helper, or with the query closed, goes straight on to the carrier.
    if (Q_BuscaAjudanteRomaneio.Active() && Q_BuscaAjudanteRomaneio.FieldByName("possui_entregador").AsInteger() == 1 &&
        (vErro || !BuscarAjudante(AIdAPI, "BuscarAjudante")))
      return;
    if (vErro || !BuscarTransportador(AIdAPI, "BuscarTransportador")) return;
    if (vErro || !InserirViagem(AIdAPI, "InserirViagem")) return;
    if (vErro) return;
    AtualizarViagem(AIdAPI, "AtualizarViagem");
  } else if (AIntegracao == "X") {
    Q_ViagemFaturada.Close();
    Q_ViagemFaturada.ParamByName("sequencial_romaneio").SetAsFloat(vSequencialRomaneio);
    Q_ViagemFaturada.ParamByName("codigo_empresa").SetAsInteger(vCodigoEmpresa);
    Q_ViagemFaturada.Open();
    if (!localizarViagemFaturadaIdentificador(AIdAPI, "localizarViagemFaturadaIdentificador")) return;
    // The id is compared as text and "0" marks a trip still to be sent; with an id such as "8123"
    // the send is skipped. The trip has to come before its deliveries, because their addresses
    // carry this id.
    if (Q_ViagemFaturada.FieldByName("id_monitoramento").AsString() == "0" &&
        !enviarViagemFaturada(AIdAPI, "enviarViagemFaturada"))
      return;
    // Read again: a trip just sent shows as integrated too.
    if (Q_ViagemFaturada.FieldByName("id_monitoramento").AsString() != "0")
      exibirLog("Viagem já está integrado com Ravex", kCorDestaque);
    if (vErro) return;
    openQuerys("MonitoramentoRavex");
    // localizarEntrega and enviarEntrega take no row argument: they read the current row of
    // Q_Entregas, so nothing inside the loop may move it before both have run.
    for (Q_Entregas.First(); !Q_Entregas.Eof(); Q_Entregas.Next()) {
      // enviarEntrega stores the provider's id under this key, so it must be set from the same row
      // before the call.
      vSequencialPedido = Q_Entregas.FieldByName("sequencial_pedido").AsFloat();
      const std::string pedido = SemDecimais(vSequencialPedido);
      exibirLog("Localizando Entrega: " + pedido, clBlack);
      // A delivery the provider does not know also returns true, which lets the send below happen;
      // false means that the call itself failed.
      if (!localizarEntrega(AIdAPI, "localizarEntrega")) return;
      exibirLog("Enviando Entrega", clBlack);
      if (Q_Entregas.FieldByName("id_entrega_monitoramento").IsNull() && !vErro) {
        exibirLog("Entrega do pedido: " + pedido, clBlack);
        if (!enviarEntrega(AIdAPI, "enviarEntregas")) return;
      } else if (vSequencialPedido == 0) {
        exibirLog("Entrega já está integrado com Ravex", kCorDestaque);
      } else {
        exibirLog("Entrega do pedido: " + pedido + " já está integrado com Ravex", kCorDestaque);
      }
    }
    // A delivery refused by the provider sets vErro but returns true, so the loop above runs to
    // its end. This line then keeps the invoices from being sent for a load with a refused
    // delivery.
    if (vErro) return;
    openQuerys("MonitoramentoRavex");
    exibirLog("Enviando Notas Fiscais", clBlack);
    // A sent note reopens the note list; the walk goes on after the notes already visited.
    for (int linha = 1;; ++linha) {
      Q_NotasFiscais.First();
      // With linha at 3 the cursor goes to the first row and moves twice, ending on the third.
      // With only two notes it reaches the end instead, and the next line leaves the loop.
      for (int i = 1; i < linha && !Q_NotasFiscais.Eof(); ++i) Q_NotasFiscais.Next();
      if (Q_NotasFiscais.Eof()) break;
      const std::string nota = "Nota Fiscal Documento: " + Q_NotasFiscais.FieldByName("numero").AsString() +
                               " Série: " + Q_NotasFiscais.FieldByName("serie").AsString();
      // Key for the update in enviarNotasFiscais and for the item query, both there and below.
      vSequencialNota = Q_NotasFiscais.FieldByName("id_nota_fiscal").AsFloat();
      if (Q_NotasFiscais.FieldByName("id_monitoramento_nota").IsNull()) {
        exibirLog(nota, clBlack);
        if (!enviarNotasFiscais(AIdAPI, "enviarNotasFiscais")) return;
        // enviarNotasFiscais has already gone through the items of the note it sent, so the item
        // pass below is left to notes integrated earlier.
        continue;
      }
      exibirLog(nota + " já está integrado com Ravex", kCorDestaque);
      // A note can be stored while some of its items are not, since enviarNotasFiscais returns
      // true even when its item loop breaks off. This pass gives such items another try.
      Q_ItensNotasFiscais.Close();
      Q_ItensNotasFiscais.ParamByName("id_nota_fiscal").SetAsFloat(vSequencialNota);
      Q_ItensNotasFiscais.ParamByName("sequencial_romaneio").SetAsFloat(vSequencialRomaneio);
      Q_ItensNotasFiscais.ParamByName("codigo_empresa").SetAsInteger(vCodigoEmpresa);
      Q_ItensNotasFiscais.Open();
      exibirLog("Verificando Itens Pendentes de Nota Fiscal Integrada", clBlack);
      for (Q_ItensNotasFiscais.First(); !Q_ItensNotasFiscais.Eof(); Q_ItensNotasFiscais.Next()) {
        const std::string item = SemDecimais(Q_ItensNotasFiscais.FieldByName("id_item_nota").AsFloat());
        if (Q_ItensNotasFiscais.FieldByName("id_integracao_monitoramento").IsNull()) {
          vSequencialItemNota = Q_ItensNotasFiscais.FieldByName("id_item_nota").AsFloat();
          exibirLog("Item Nota Fiscal: " + item, clBlack);
          // An item refused by the provider returns true and keeps its empty id, so the walk goes
          // on and a later run tries it again; a failed call ends the action.
          if (!enviarItensNotasFiscais(AIdAPI, "enviarItensNotasFiscais")) return;
        } else {
          exibirLog("Item Nota Fiscal: " + item + " já está integrado com Ravex", kCorDestaque);
        }
      }
    }
    exibirLog("Notas Fiscal Concluída", clGreen);
  }
}

// Takes a trip one step further according to its stored status.
void TF_IntegracaoMonitoramentoViagens::OperacaoResolve(double AIdAPI, const std::string& AIntegracao) {
  if (!Inicia(*this, AIdAPI, AIntegracao)) return;
  // No row counts as status 0, which matches no branch below, so nothing is sent.
  const int status = Q_ValidaStatusRomaneio.IsEmpty()
                         ? 0
                         : Q_ValidaStatusRomaneio.FieldByName("status_monitoramento").AsInteger();
  if (AIntegracao == "P") {
    // status is read once, before either call, so a release made here is not followed by the
    // consultation in the same click, even if the release changes the stored status.
    if (status == 1) LiberarViagem(AIdAPI, "liberarViagem");
    if (status == 2) ConsultarLiberacaoViagem(AIdAPI, "consultaliberacaoViagem");
  } else if (AIntegracao == "T" && status == 1) {
    AtualizarViagem(AIdAPI, "AtualizarViagem");
  }
}

void TF_IntegracaoMonitoramentoViagens::OperacaoCancela(double AIdAPI, const std::string& AIntegracao) {
  if (!Inicia(*this, AIdAPI, AIntegracao)) return;
  const int status = Q_ValidaStatusRomaneio.IsEmpty()
                         ? 0
                         : Q_ValidaStatusRomaneio.FieldByName("status_monitoramento").AsInteger();
  if (AIntegracao == "P") ReverterLiberacaoViagem(AIdAPI, "reverterliberacaoViagem");
  // Only "T" depends on the status, and 0 cancels nothing; "P" and "X" send their cancellation
  // whatever the status is.
  if (AIntegracao == "T" && (status == 1 || status == 2)) CancelarViagem(AIdAPI, "cancelarViagem");
  if (AIntegracao == "X") cancelarViagemFaturada(AIdAPI, "cancelarViagemFaturada");
}

// Takes each chosen order through customer group, city, reference point, products, order and
// items, in that order because later requests carry ids stored by earlier ones. The first false
// ends the whole action, the orders not yet reached included. Steps whose id is already stored are
// skipped, so a new run resumes where the last one stopped.
void TF_IntegracaoMonitoramentoViagens::OperacaoEnviaPedido(double AIdAPI, const std::string& AIntegracao) {
  if (!Inicia(*this, AIdAPI, AIntegracao)) return;
  data::Query pedidos;
  // The selection comes from the rows of korva.clausula_in with chave 1, which must be filled
  // before the click; with none there the loop does not run.
  pedidos.SQL.SetText(
      "SELECT p.sequencial_pedido FROM korva_ven.pedido p\n"
      " WHERE p.sequencial_pedido IN (SELECT c.numero FROM korva.clausula_in c WHERE c.chave = 1)");
  pedidos.Open();
  for (pedidos.First(); !pedidos.Eof(); pedidos.Next()) {
    vSequencialPedido = pedidos.FieldByName("sequencial_pedido").AsFloat();
    const std::string pedido = SemDecimais(vSequencialPedido);
    exibirLog("Integrando Pedido " + pedido + "...", clBlack);
    openQuerys("EnviaPedidoRavex");
    if (Q_ValidaClienteRavex.FieldByName("tipo_cliente_integracao_ravex").IsNull() &&
        !enviarGrupoReferencia(AIdAPI, "enviarGrupoReferencia"))
      return;
    // Opened again because the group step may just have stored ids that the tests below and the
    // later requests read.
    openQuerys("EnviaPedidoRavex");
    if (Q_Pedido.FieldByName("id_cidade_Ravex").IsNull()) {
      if (Q_Pedido.FieldByName("id_uf_ravex").IsNull()) {
        if (!ObterEstado(AIdAPI, "obterEstado")) return;
        // The city look-up reads the state id just stored.
        openQuerys("EnviaPedidoRavex");
      }
      // One look-up per order: a city the provider does not know leaves the id empty and the
      // send goes on, where repeating the look-up would never end.
      if (!ObterCidade(AIdAPI, "obterCidade")) return;
    } else {
      exibirLog("Cidade e Estado já parametrizados...", clBlack);
    }
    if (Q_ValidaClienteRavex.FieldByName("cliente_integracao_ravex").IsNull()) {
      openQuerys("EnviaPedidoRavex");
      if (!enviarPontoReferencia(AIdAPI, "enviarPontoReferencia")) return;
    }
    Q_ItemPedido.Close();
    Q_ItemPedido.ParamByName("codigo_empresa").SetAsInteger(vCodigoEmpresa);
    Q_ItemPedido.ParamByName("sequencial_pedido").SetAsFloat(vSequencialPedido);
    Q_ItemPedido.Open();
    // Products go in a pass of their own: enviarItensPedido sends prod_integracao_ravex as the
    // product id, so each product needs one before the first item leaves.
    for (Q_ItemPedido.First(); !Q_ItemPedido.Eof(); Q_ItemPedido.Next()) {
      vSequencialProduto = Q_ItemPedido.FieldByName("sequencial_produto").AsFloat();
      if (Q_ItemPedido.FieldByName("prod_integracao_ravex").IsNull() && !enviarProdutos(AIdAPI, "enviarProdutos"))
        return;
    }
    openQuerys("EnviaPedidoRavex");
    // An order that already has its id is not sent twice; after a failure among the items, a new
    // run goes on with the items alone.
    if (Q_Pedido.FieldByName("ped_integracao_ravex").IsNull() && !enviarPedido(AIdAPI, "enviarPedido")) return;
    // Closing and opening keeps the parameters set above but reads the rows again, now with the
    // ids of the order and of products just sent, which enviarItensPedido puts in its address and
    // body.
    Q_ItemPedido.Close();
    Q_ItemPedido.Open();
    int contagem = 0;
    for (Q_ItemPedido.First(); !Q_ItemPedido.Eof(); Q_ItemPedido.Next()) {
      vSequencialItemPedido = Q_ItemPedido.FieldByName("sequencial_item_pedido").AsFloat();
      if (Q_ItemPedido.FieldByName("item_integracao_ravex").IsNull() &&
          !enviarItensPedido(AIdAPI, "enviarItensPedido"))
        return;
      // Counts items sent now as well as those integrated before; a failed item has already left
      // the method.
      ++contagem;
    }
    // With three items and total_registro at 3 the order is marked as integrated; a count that
    // differs leaves its integration row as it is.
    if (contagem == Q_ItemPedido.FieldByName("total_registro").AsInteger()) {
      Q_PedidoIntegracao.Close();
      Q_PedidoIntegracao.ParamByName("sequencial_pedido").SetAsFloat(vSequencialPedido);
      Q_PedidoIntegracao.Open();
      // One row per order is kept: none yet means an insert, a row in another state is turned to
      // 'E', and a row already at 'E' is left alone, so repeating the action adds no second row.
      if (Q_PedidoIntegracao.IsEmpty()) {
        Executa(
            "INSERT INTO korva_ven.pedido_integracao (id_pedido_integracao, sequencial_pedido, situacao_pedido,\n"
            "       situacao_integracao, nome_arquivo)\n"
            "VALUES (:id, :pedido, 'F', 'E', 'API')",
            {{"id", Variant(Sequence("korva_ven.sq_pedido_integracao"))}, {"pedido", Variant(vSequencialPedido)}});
      } else if (Q_PedidoIntegracao.FieldByName("situacao_integracao").AsString() != "E") {
        Executa("UPDATE korva_ven.pedido_integracao SET situacao_integracao = 'E' WHERE sequencial_pedido = :pedido",
                {{"pedido", Variant(vSequencialPedido)}});
      }
      exibirLog("Pedido " + pedido + " integrado com sucesso...", clGreen);
    }
    exibirLog("....................................", clBlack);
  }
}

void TF_IntegracaoMonitoramentoViagens::OperacaoEnviaCarga(double AIdAPI, const std::string& AIntegracao) {
  if (!Inicia(*this, AIdAPI, AIntegracao)) return;
  // The vehicle is the one current in the ERP's order-routing screen.
  const auto veiculo = RoteirizacaoAtual().codigoVeiculo;
  if (!veiculo) throw Exception("Veículo da roteirização de pedidos não disponível.");
  Q_TipoVeiculo.Close();
  Q_TipoVeiculo.ParamByName("codigo_equipamento").SetAsFloat(*veiculo);
  Q_TipoVeiculo.Open();
  if (Q_TipoVeiculo.FieldByName("Id_Integracao_Ravex").IsNull() && !enviarTipoVeiculo(AIdAPI, "enviarTipoVeiculo"))
    return;
  Q_Veiculo.Close();
  Q_Veiculo.ParamByName("codigo_equipamento").SetAsFloat(*veiculo);
  Q_Veiculo.Open();
  // The flag is a member, so it is cleared before the look-up; otherwise a carrier found for an
  // earlier vehicle would count for this one.
  vExisteTransportadora = false;
  // A vehicle without CNPJ_CPF skips the look-up and leaves the flag false, so it is sent if it
  // has no equipamentoId yet.
  if (!Q_Veiculo.FieldByName("CNPJ_CPF").IsNull()) {
    if (!localizarTransportadora(AIdAPI, "localizarTransportadora")) return;
    if (!vExisteTransportadora) exibirLog("Transportadora não localizada", kCorDestaque);
  }
  if (!vExisteTransportadora && Q_Veiculo.FieldByName("equipamentoId").IsNull())
    enviarVeiculoRavex(AIdAPI, "enviarVeiculo");
}

void TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorRetorno(double AIdAPI, const std::string& AIntegracao) {
  if (!Inicia(*this, AIdAPI, AIntegracao)) return;
  obterRotas(AIdAPI, "obterRotas");
}

void TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorCancelaRotas(double AIdAPI,
                                                                         const std::string& AIntegracao) {
  if (!Inicia(*this, AIdAPI, AIntegracao)) return;
  cancelarRota(AIdAPI, "cancelarRota");
}

}  // namespace korva::integrations
