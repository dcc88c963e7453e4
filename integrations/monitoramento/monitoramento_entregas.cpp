// The Ravex operations of a load's orders, deliveries and invoices: the order and its items sent
// before routing, the orders of a cancelled routing, and, once the load travels, one delivery
// per order and each invoice with its items. Each stores the id the provider answers.
#include "frame/korva_lookups.h"
#include "integrations/monitoramento/f_integracao_monitoramento_viagens.h"

namespace korva::integrations {

namespace {

// Empty JSON object, used as the body of requests that carry no data and as the sent text in their
// log entries.
constexpr const char* kVazio = "{}";

std::string Texto(data::Query& query, const char* nome) { return query.FieldByName(nome).AsString(); }

// Picks the text for an error message. When an answer arrived, its text is shown, since it tells
// why the provider refused; when the call broke off before that, only the exception message
// exists.
std::string Resposta_(const TF_IntegracaoMonitoramentoViagens::Resposta& resposta, const Exception& erro) {
  return resposta.recebida ? resposta.texto : std::string(erro.what());
}

}  // namespace

// Asks the provider for the delivery of the current Q_Entregas row. It has three outcomes: found
// and not found both return true, and a failed call returns false with vErro set.
bool TF_IntegracaoMonitoramentoViagens::localizarEntrega(double AIdAPI, const std::string& ARecurso) {
  if (!AbreRecurso(AIdAPI, ARecurso, "localizarEntrega", true)) return false;
  std::string url = SubstituiTodos(Recurso(), ":id_viagem_monitoramento", Texto(Q_ViagemFaturada, "id_monitoramento"));
  // The second replacement works on url and not on Recurso(), or the trip id put in by the first
  // would be lost.
  url = SubstituiTodos(url, ":id_integracao_ravex_pedido", Texto(Q_Entregas, "pontoReferenciaID"));
  // Declared outside the try so that the handler can still see whether an answer arrived before
  // the exception.
  Resposta resposta;
  try {
    resposta = Executa("GET", url, kVazio);
    AnalisaResposta(resposta.texto);
  } catch (const Exception& erro) {
    FalhaOperacao(resposta, "localizarEntrega", kVazio, vIdentificador);
    exibirLog("Atenção! Falha no Localiza Entrega - " + Resposta_(resposta, erro) +
                  ", verifique no console de integração",
              clRed);
    // Set together with the false return, so the failure is also seen by code that looks only at
    // the flag.
    vErro = true;
    return false;
  }
  if (!SucessoRavex(resposta)) {
    exibirLog("Entrega não encontrada", kCorDestaque);
    // Not being found is a normal answer: true lets OperacaoEnvia go on and send the delivery.
    return true;
  }
  vStatusCode = resposta.status;
  exibirLog("Entrega encontrada", clGreen);
  GravaLogIntegracao(ARecurso, 0, "Localiza Entrega", resposta.texto, kVazio,
                     Texto(Q_ViagemFaturada, "identificador"), resposta.status, AIdAPI);
  return true;
}

// Sends the current Q_Entregas row as a delivery of the trip in Q_ViagemFaturada. The caller must
// have set vSequencialPedido from that same row, because the answered id is stored under it.
bool TF_IntegracaoMonitoramentoViagens::enviarEntrega(double AIdAPI, const std::string& ARecurso) {
  if (!AbreRecurso(AIdAPI, ARecurso, "enviarEntrega", true)) return false;
  const std::string url =
      SubstituiTodos(Recurso(), ":id_viagem_monitoramento", Texto(Q_ViagemFaturada, "id_monitoramento"));
  // ordered_json keeps the fields in the order they are assigned, where the plain json type of the
  // library would sort them by name. Here and in the other senders, a value of nullptr is sent as
  // a JSON null, so the key is still present.
  nlohmann::ordered_json entrega;
  entrega["sequencia"] = Texto(Q_Entregas, "sequencia");
  entrega["quantidadeEstimadaNotasFiscais"] = Texto(Q_Entregas, "quantidadeestimadanotasfiscais");
  entrega["latitude"] = Texto(Q_Entregas, "latitude");
  entrega["longitude"] = Texto(Q_Entregas, "longitude");
  entrega["dataEstimadaInicioEntrega"] = nullptr;
  entrega["dataEstimadaFimEntrega"] = nullptr;
  entrega["pesoBruto"] = PontoDecimal(Texto(Q_Entregas, "peso_bruto"));
  entrega["pesoLiquido"] = PontoDecimal(Texto(Q_Entregas, "peso_liquido"));
  entrega["cubagem"] = 0;
  entrega["tipoCliente"] = Texto(Q_Entregas, "tipocliente");
  entrega["cidade"] = Texto(Q_Entregas, "cidade");
  entrega["bairro"] = Texto(Q_Entregas, "bairro");
  entrega["pontoReferenciaId"] = Texto(Q_Entregas, "pontoReferenciaID");
  entrega["agendamentoDataHora"] = nullptr;
  // Serialized once, so the logs hold exactly the text that was sent.
  const std::string corpo = entrega.dump();
  Resposta resposta;
  try {
    resposta = Executa("POST", url, corpo);
    AnalisaResposta(resposta.texto);
  } catch (const Exception& erro) {
    FalhaOperacao(resposta, "enviarEntrega", corpo, vIdentificador);
    exibirLog("Atenção! Falha no Envio de Entrega - " + Resposta_(resposta, erro) +
                  ", verique no console de integração",
              clRed);
    vErro = true;
    return false;
  }
  if (!SucessoRavex(resposta)) {
    exibirLog(resposta.texto, clRed);
    // A refusal is told by the flag and not by the return value: the caller's loop continues, but
    // its test of vErro stops further deliveries from being sent and, after the loop, the invoices
    // too.
    vErro = true;
    return true;
  }
  vStatusCode = resposta.status;
  // This Executa takes SQL with named parameters, while the one above takes a verb, an address and
  // a body. The id is the "data" field of the answer: {"data": 77} stores 77, and from then on the
  // null test in OperacaoEnvia skips this order.
  Executa("UPDATE korva_ven.pedido SET id_entrega_monitoramento = :id WHERE sequencial_pedido = :pedido",
          {{"id", Variant(getCamposJsonString(resposta.texto, "data"))}, {"pedido", Variant(vSequencialPedido)}});
  exibirLog("Entrega enviada com sucesso", clGreen);
  GravaLogIntegracao(ARecurso, 0, "Confirmação de Envio de Entrega Concluído", resposta.texto, corpo,
                     SemDecimais(vSequencialPedido), resposta.status, AIdAPI);
  return true;
}

// Sends one invoice, stores its id and then sends its items. The result speaks for the invoice
// alone: it is true once the invoice is stored, even if an item fails afterwards. The caller must
// have set vSequencialNota from the current Q_NotasFiscais row.
bool TF_IntegracaoMonitoramentoViagens::enviarNotasFiscais(double AIdAPI, const std::string& ARecurso) {
  AbreRecurso(AIdAPI, ARecurso, "enviarNotasFiscais");
  std::string url =
      SubstituiTodos(Recurso(), ":id_viagem_monitoramento", Texto(Q_NotasFiscais, "id_viagem_monitoramento"));
  url = SubstituiTodos(url, ":id_entrega_monitoramento", Texto(Q_Entregas, "id_entrega_monitoramento"));
  nlohmann::ordered_json nota;
  nota["sequencia"] = Texto(Q_NotasFiscais, "Sequencia");
  nota["numero"] = Texto(Q_NotasFiscais, "numero");
  nota["serie"] = Texto(Q_NotasFiscais, "serie");
  nota["tipoOperacao"] = Texto(Q_NotasFiscais, "tipoOcorrencia");
  nota["estimativaInicio"] = nullptr;
  nota["estimativaFim"] = nullptr;
  nota["pesoBruto"] = PontoDecimal(Texto(Q_NotasFiscais, "pesoBruto"));
  nota["pesoLiquido"] = PontoDecimal(Texto(Q_NotasFiscais, "pesoLiquido"));
  nota["cubagem"] = 0;
  nota["valor"] = PontoDecimal(Texto(Q_NotasFiscais, "valor"));
  nota["quantidadeCaixas"] = PontoDecimal(Texto(Q_NotasFiscais, "quantidadeCaixas"));
  nota["observacoes"] = nullptr;
  nota["numeroOrdem"] = nullptr;
  nota["ordemEspecial"] = false;
  // Without a numeroCte the three fields are left out of the body altogether, unlike the null
  // fields above, whose keys are sent.
  if (!Q_NotasFiscais.FieldByName("numeroCte").IsNull()) {
    nota["numeroCte"] = Texto(Q_NotasFiscais, "numeroCte");
    nota["dataEmissaoCte"] = DataHoraRavex(Q_NotasFiscais.FieldByName("dataEmissaoCte").AsDateTime());
    nota["valorCte"] = PontoDecimal(Texto(Q_NotasFiscais, "valorCte"));
  }
  nota["remetenteId"] = Texto(Q_NotasFiscais, "remetendeId");
  nota["quantidadeEstimadaItens"] = PontoDecimal(Texto(Q_NotasFiscais, "quantidadeEstimadaItens"));
  nota["gerenteId"] = 0;
  nota["supervisorId"] = 0;
  nota["vendedorId"] = 0;
  nota["numeroPedido"] = Texto(Q_NotasFiscais, "numeroPedido");
  const std::string corpo = nota.dump();
  Resposta resposta;
  try {
    resposta = Executa("POST", url, corpo);
    AnalisaResposta(resposta.texto);
    // Abort raises an exception, so a refusal takes the same path as a failed call: it is logged,
    // shown and returned as false. Resposta_ then shows the provider's own text.
    if (!SucessoRavex(resposta)) Abort();
  } catch (const Exception& erro) {
    FalhaOperacao(resposta, "enviarNotasFiscais", corpo, vIdentificador);
    exibirLog("Atenção! Falha no Envio de Notas Fiscais - " + Resposta_(resposta, erro) +
                  ", verique no console de integração",
              clRed);
    // vErro stays as it was; the false return is what stops OperacaoEnvia.
    return false;
  }
  vStatusCode = resposta.status;
  // The stored id marks the invoice as integrated, so a later run does not send it again and looks
  // only at its pending items.
  Executa("UPDATE korva_nfe.nota_fiscal SET id_integracao_monitoramento = :id WHERE id_nota_fiscal = :nota",
          {{"id", Variant(getCamposJsonString(resposta.texto, "data"))}, {"nota", Variant(vSequencialNota)}});
  exibirLog("Nota Fiscal enviada com sucesso", clGreen);
  GravaLogIntegracao(ARecurso, 0, "Confirmação de Envio de Nota Fiscal Concluído", resposta.texto, corpo,
                     SemDecimais(vSequencialNota), resposta.status, AIdAPI);
  // This reopens the list that OperacaoEnvia is walking, which is why that loop finds its place
  // again by counting rows instead of calling Next.
  openQuerys("MonitoramentoRavex");
  // The items are narrowed to this invoice within the current load and company; the query is
  // closed first so that opening it runs with the new values.
  Q_ItensNotasFiscais.Close();
  Q_ItensNotasFiscais.ParamByName("id_nota_fiscal").SetAsFloat(vSequencialNota);
  Q_ItensNotasFiscais.ParamByName("sequencial_romaneio").SetAsFloat(vSequencialRomaneio);
  Q_ItensNotasFiscais.ParamByName("codigo_empresa").SetAsInteger(vCodigoEmpresa);
  Q_ItensNotasFiscais.Open();
  exibirLog("Enviando Itens da Nota Fiscal", clBlack);
  for (Q_ItensNotasFiscais.First(); !Q_ItensNotasFiscais.Eof(); Q_ItensNotasFiscais.Next()) {
    const std::string item = SemDecimais(Q_ItensNotasFiscais.FieldByName("id_item_nota").AsFloat());
    if (Q_ItensNotasFiscais.FieldByName("id_integracao_monitoramento").IsNull()) {
      // Set from the current row before the call, because enviarItensNotasFiscais stores the
      // answered id under this key.
      vSequencialItemNota = Q_ItensNotasFiscais.FieldByName("id_item_nota").AsFloat();
      exibirLog("Item Nota Fiscal: " + item, clBlack);
      // Leaves only the loop. The invoice is already stored, so the method still returns true, and
      // the items left without an id are found by the pending check of OperacaoEnvia in a later
      // run.
      if (!enviarItensNotasFiscais(AIdAPI, "enviarItensNotasFiscais")) break;
    } else {
      exibirLog("Item Nota Fiscal: " + item + " já está integrado com Ravex", kCorDestaque);
    }
  }
  return true;
}

// Sends the current Q_ItensNotasFiscais row. Both enviarNotasFiscais and the pending check of
// OperacaoEnvia call it, and each must have opened that query and set vSequencialItemNota first.
bool TF_IntegracaoMonitoramentoViagens::enviarItensNotasFiscais(double AIdAPI, const std::string& ARecurso) {
  AbreRecurso(AIdAPI, ARecurso, "enviarItensNotasFiscais");
  std::string url =
      SubstituiTodos(Recurso(), ":id_viagem_monitoramento", Texto(Q_NotasFiscais, "id_viagem_monitoramento"));
  url = SubstituiTodos(url, ":id_entrega_monitoramento", Texto(Q_Entregas, "id_entrega_monitoramento"));
  // The address names the whole chain of trip, delivery and invoice, so the invoice must have its
  // provider id before an item can be sent.
  url = SubstituiTodos(url, ":id_integracao_monitoramento_nota", Texto(Q_NotasFiscais, "id_monitoramento_nota"));
  nlohmann::ordered_json item;
  item["sequencia"] = Texto(Q_ItensNotasFiscais, "sequencia");
  item["referenciaItem"] = Texto(Q_ItensNotasFiscais, "referenciaitem");
  item["descricaoItem"] = Texto(Q_ItensNotasFiscais, "descricaoitem");
  item["unidade"] = Texto(Q_ItensNotasFiscais, "unidade");
  item["valorUnitario"] = PontoDecimal(Texto(Q_ItensNotasFiscais, "valorunitario"));
  item["quantidade"] = PontoDecimal(Texto(Q_ItensNotasFiscais, "quantidade"));
  item["pesoBruto"] = PontoDecimal(Texto(Q_ItensNotasFiscais, "pesobruto"));
  item["pesoLiquido"] = PontoDecimal(Texto(Q_ItensNotasFiscais, "pesoliquido"));
  item["prioridade"] = Texto(Q_ItensNotasFiscais, "prioridade");
  item["validoAte"] = nullptr;
  item["dataFabricacao"] = nullptr;
  item["produtoId"] = Texto(Q_ItensNotasFiscais, "produtoId");
  const std::string corpo = item.dump();
  Resposta resposta;
  try {
    resposta = Executa("POST", url, corpo);
    AnalisaResposta(resposta.texto);
  } catch (const Exception& erro) {
    FalhaOperacao(resposta, "enviarItensNotasFiscais", corpo, vIdentificador);
    exibirLog("Atenção! Falha no Envio de Itens da Nota Fiscal - " + Resposta_(resposta, erro) +
                  ", verique no console de integração",
              clRed);
    return false;
  }
  if (!SucessoRavex(resposta)) {
    exibirLog(resposta.texto, clRed);
    // A refused item does not stop the others: its text is shown, no id is stored, and the empty
    // id makes it pending again in a later run. Only an exception returns false.
    return true;
  }
  vStatusCode = resposta.status;
  Executa("UPDATE korva_nfe.item_nota SET id_integracao_monitoramento = :id WHERE id_item_nota = :item",
          {{"id", Variant(getCamposJsonString(resposta.texto, "data"))}, {"item", Variant(vSequencialItemNota)}});
  exibirLog("Itens da Nota Fiscal enviado com sucesso...", clGreen);
  GravaLogIntegracao(ARecurso, 0, "Envio Itens da Nota Fiscal Concluído", resposta.texto, corpo,
                     SemDecimais(vSequencialItemNota), resposta.status, AIdAPI);
  return true;
}

// Sends the order that is current in Q_Pedido. The customer's reference point must already be
// known, because its id goes in the body, and vSequencialPedido must name the same order, since it
// selects the weight and the row to update.
bool TF_IntegracaoMonitoramentoViagens::enviarPedido(double AIdAPI, const std::string& ARecurso) {
  exibirLog("Enviando Pedido", clBlack);
  AbreRecurso(AIdAPI, ARecurso, "enviarPedido");
  // The weight comes from a query of its own, so it is opened for this order before the body is
  // built.
  Q_Peso.Close();
  Q_Peso.ParamByName("codigo_empresa").SetAsInteger(vCodigoEmpresa);
  Q_Peso.ParamByName("sequencial_pedido").SetAsFloat(vSequencialPedido);
  Q_Peso.Open();
  const auto data = [this](const char* nome) {
    // An empty date becomes TDateTime(0), which is 30 December 1899 in the Delphi calendar, so the
    // provider receives a formatted date and not a null.
    return DataHoraRavex(Q_Pedido.FieldByName(nome).IsNull() ? TDateTime(0) : Q_Pedido.FieldByName(nome).AsDateTime());
  };
  nlohmann::ordered_json pedido;
  pedido["numero"] = Texto(Q_Pedido, "SEQUENCIAL_PEDIDO");
  pedido["estimativaEntrega"] = data("DATA_ENTREGA");
  pedido["dataPedido"] = data("DATA_EMISSAO");
  pedido["pesoBruto"] = PontoDecimal(Texto(Q_Peso, "PESO_BRUTO"));
  pedido["pesoLiquido"] = PontoDecimal(Texto(Q_Peso, "PESO_BRUTO"));
  pedido["valorPedido"] = PontoDecimal(Texto(Q_Pedido, "valor"));
  pedido["observacoes"] = Texto(Q_Pedido, "OBSERVACAO");
  pedido["unidadeId"] = Texto(Q_Parametros, "id_empresa_ravex");
  pedido["pontoReferenciaId"] = Texto(Q_Pedido, "pontoReferenciaId");
  const std::string corpo = pedido.dump();
  Resposta resposta;
  try {
    resposta = Executa("POST", Recurso(), corpo);
    AnalisaResposta(resposta.texto);
    // As with invoices, a refusal is turned into an exception, so that one handler logs it and
    // returns false.
    if (!SucessoRavex(resposta)) Abort();
  } catch (const Exception& erro) {
    FalhaOperacao(resposta, "enviarPedido", corpo, vIdentificador);
    exibirLog("Atenção! Falha no Envio do Pedido - " + Resposta_(resposta, erro) + ", verique no console de integração",
              clRed);
    return false;
  }
  vStatusCode = resposta.status;
  // Kept in a variable because the same id goes to the order row and serves as the key of the log
  // entry.
  const std::string id = getCamposJsonString(resposta.texto, "data");
  // OperacaoEnviaPedido opens the items again after this update, so that each item can carry the
  // order's id in its address.
  Executa("UPDATE korva_ven.pedido SET id_integracao_ravex = :id WHERE sequencial_pedido = :pedido",
          {{"id", Variant(id)}, {"pedido", Variant(vSequencialPedido)}});
  GravaLogIntegracao(ARecurso, 0, "Confirmação de Envio do Pedido Concluído", resposta.texto, corpo, id,
                     resposta.status, AIdAPI);
  return true;
}

// Sends the current Q_ItemPedido row; the caller sets vSequencialItemPedido from it beforehand.
bool TF_IntegracaoMonitoramentoViagens::enviarItensPedido(double AIdAPI, const std::string& ARecurso) {
  const std::string item = SemDecimais(vSequencialItemPedido);
  exibirLog("Enviando Item: " + item, clBlack);
  AbreRecurso(AIdAPI, ARecurso, "enviarItensPedido");
  // The order's id is read from the item row, not from Q_Pedido. Rows opened before the order was
  // sent would still lack it, hence the reopening in OperacaoEnviaPedido.
  const std::string url = SubstituiTodos(Recurso(), ":id_pedido", Texto(Q_ItemPedido, "ped_integracao_ravex"));
  nlohmann::ordered_json corpoJson;
  corpoJson["quantidade"] = Texto(Q_ItemPedido, "quantidade");
  corpoJson["valorUnitario"] = PontoDecimal(Texto(Q_ItemPedido, "valor_unitario"));
  corpoJson["produtoId"] = Texto(Q_ItemPedido, "prod_integracao_ravex");
  const std::string corpo = corpoJson.dump();
  Resposta resposta;
  try {
    resposta = Executa("POST", url, corpo);
    AnalisaResposta(resposta.texto);
  } catch (const Exception& erro) {
    FalhaOperacao(resposta, "enviarItensPedido", corpo, vIdentificador);
    exibirLog("Atenção! Falha no Envio de Itens do Pedido - " + Resposta_(resposta, erro) +
                  ", verifique no console de integração",
              clRed);
    return false;
  }
  // Unlike an invoice item, a refused order item returns false. The caller then stops before
  // comparing its count, so an order with a refused item is not marked as integrated.
  if (!SucessoRavex(resposta)) return false;
  vStatusCode = resposta.status;
  // Once stored, this id makes a repeated run skip the item while still counting it towards the
  // order's total.
  Executa("UPDATE korva_ven.item_pedido SET id_integracao_ravex = :id WHERE sequencial_item_pedido = :item",
          {{"id", Variant(getCamposJsonString(resposta.texto, "data"))}, {"item", Variant(vSequencialItemPedido)}});
  exibirLog("Itens do Pedido: " + item + " enviado com sucesso...", clGreen);
  GravaLogIntegracao(ARecurso, 0, "Confirmação de Envio de Itens do Pedido Concluído", resposta.texto, corpo, item,
                     resposta.status, AIdAPI);
  return true;
}

// Cancels the routing named by vidRetornoRoteirizador with a single PUT. It either returns true or
// leaves by an exception; there is no false result to test.
bool TF_IntegracaoMonitoramentoViagens::cancelarPedido(double AIdAPI, const std::string& ARecurso) {
  exibirLog("Cancelando Pedidos...", clBlack);
  AbreRecurso(AIdAPI, ARecurso, "cancelarPedido");
  const std::string url =
      SubstituiTodos(Recurso(), ":roteiro_integracao_ravex", SemDecimais(vidRetornoRoteirizador));
  Resposta resposta;
  try {
    resposta = Executa("PUT", url, kVazio);
    AnalisaResposta(resposta.texto);
    if (!SucessoRavex(resposta)) Abort();
  } catch (const Exception& erro) {
    // The log entry is filed under a fixed text here, where the other operations use
    // vIdentificador.
    FalhaOperacao(resposta, "cancelarPedido", kVazio, "Cancelamento da Roteirização Pendente");
    exibirLog("Atenção! Falha no Cancelamento da Roteirização - " + Resposta_(resposta, erro) +
                  ", verifique no console de integração",
              clRed);
    // Raised inside the handler, so this try does not catch it again: it leaves the method, and
    // whatever the caller would do after a cancelled routing does not run unless the caller
    // catches it.
    Abort();
  }
  vStatusCode = resposta.status;
  exibirLog("Roteirização Cancelada com sucesso...", clGreen);
  // The "data" field of the answer serves as the description in the log, where the other
  // operations of this group store it as an id.
  GravaLogIntegracao(ARecurso, 0, getCamposJsonString(resposta.texto, "data"), resposta.texto, kVazio,
                     ChaveCancelamentoRota(), resposta.status, AIdAPI);
  return true;
}

}  // namespace korva::integrations
