// The trip operations: Pathfind loading confirmation and release, Trafegus trip activation and
// cancellation, Ravex invoiced trip look-up, send and cancellation.
#include "frame/korva_lookups.h"
#include "integrations/monitoramento/f_integracao_monitoramento_viagens.h"

namespace korva::integrations {

namespace {

// Serves both as the body of calls that have nothing to send and as the request text in their log
// entries.
constexpr const char* kVazio = "{}";

// Reads the load again from the database, so a trip code stored by an earlier operation is seen.
// The Trafegus operations below call it before building their address; the Pathfind ones use
// Q_Romaneio as it stands.
void ReabreRomaneio(TF_IntegracaoMonitoramentoViagens& tela) {
  tela.Q_Romaneio.Close();
  tela.Q_Romaneio.ParamByName("codigo_empresa").SetAsInteger(tela.vCodigoEmpresa);
  tela.Q_Romaneio.ParamByName("sequencial_romaneio").SetAsFloat(tela.vSequencialRomaneio);
  tela.Q_Romaneio.Open();
}

// The top-level "status" member of an answer as text; raises when the answer has none.
std::string StatusResposta(const std::optional<nlohmann::json>& json, const std::string& texto) {
  // Covers both an answer that is not JSON and one without the member. The exception carries the
  // raw answer and is raised inside the caller's try, so it ends in the same failure path as a
  // broken call.
  if (!json || !json->contains("status")) throw Exception(texto);
  const nlohmann::json& status = (*json)["status"];
  // A string is returned without its quotes, so it compares equal to plain DONE or REVERTED;
  // dump() would keep them. A number such as 5 comes back as "5".
  return status.is_string() ? status.get<std::string>() : status.dump();
}

}  // namespace

// --- Trafegus ---

bool TF_IntegracaoMonitoramentoViagens::AtualizarViagem(double AIdAPI, const std::string& ARecurso) {
  // Activates a trip that InserirViagem has already created. A failed call is logged and stopped
  // with Abort, while an answer other than 201 still returns true and shows up as "Falha" in
  // vMsgRetorno.
  exibirLog("Efetivando Viagem", clBlack);
  AbreRecurso(AIdAPI, ARecurso, "AtualizarViagem");
  ReabreRomaneio(*this);
  // The resource is a template: one ending in viagem/:id_viagem, with the stored code 4711,
  // becomes viagem/4711.
  const std::string url =
      SubstituiTodos(Recurso(), ":id_viagem", Q_Romaneio.FieldByName("id_viagem_trafegus").AsString());
  vMsgRetorno.clear();
  Resposta resposta;
  try {
    // CancelarViagem sends the same message with 2; the number alone tells the two requests apart.
    resposta = Executa("PUT", url, " {\"status_viagem\": {\"id_novo_status\": 1}}");
    AnalisaResposta(resposta.texto);
  } catch (const Exception& erro) {
    // Logged before Abort, since nothing below runs after it and the failed attempt would leave no
    // entry.
    FalhaOperacao(resposta, "efetivarviagem", kVazio, "Efetivando viagem Pendente");
    vMsgRetorno = "Falha";
    // When an answer arrived its text is shown; if the call broke before that, the exception's
    // message takes its place.
    exibirLog("Atenção! Falha na efetivação da viagem - " + (resposta.recebida ? resposta.texto : erro.what()), clRed);
    Abort();
  }
  if (resposta.status == 201) {
    vStatusCode = resposta.status;
    // The load moves to 2 only once the service has answered 201, so a refused activation leaves
    // its status as it was.
    Executa("UPDATE korva_ven.romaneio SET status_monitoramento = 2 WHERE sequencial_romaneio = :romaneio",
            {{"romaneio", Variant(vSequencialRomaneio)}});
    exibirLog("Viagem Efetivada com sucesso!", clGreen);
    vMsgRetorno = "Sucesso";
  } else {
    exibirLog(resposta.texto, clRed);
    vMsgRetorno = "Falha";
  }
  // Reached for both outcomes, so a refusal is logged too, with the status it came with.
  GravaLogIntegracao(ARecurso, 0, "Efetivando viagem", resposta.texto, kVazio, NumeroRomaneio(), resposta.status,
                     AIdAPI);
  return true;
}

bool TF_IntegracaoMonitoramentoViagens::CancelarViagem(double AIdAPI, const std::string& ARecurso) {
  // Mirrors AtualizarViagem but does not stop the caller: a failed call returns false, and a
  // refusal returns true with the load unchanged. Of the paths visible here, only the 201 one sets
  // vMsgRetorno to "Sucesso".
  exibirLog("CancelarViagem", clBlack);
  AbreRecurso(AIdAPI, ARecurso, "CancelarViagem");
  ReabreRomaneio(*this);
  const std::string url =
      SubstituiTodos(Recurso(), ":id_viagem", Q_Romaneio.FieldByName("id_viagem_trafegus").AsString());
  vMsgRetorno.clear();
  Resposta resposta;
  try {
    resposta = Executa("PUT", url, " {\"status_viagem\": {\"id_novo_status\": 2}}");
    AnalisaResposta(resposta.texto);
  } catch (const Exception& erro) {
    FalhaOperacao(resposta, "CancelarViagem", kVazio, vIdentificador);
    exibirLog("Atenção! Falha no cancelamento da viagem - " + (resposta.recebida ? resposta.texto : erro.what()) +
                  ", verique no console de integração",
              clRed);
    return false;
  }
  // A refusal leaves here, ahead of the update and the log entry, so the screen message is its
  // only trace in this method.
  if (resposta.status != 201) {
    exibirLog(resposta.texto, clRed);
    return true;
  }
  vStatusCode = resposta.status;
  // Status 3 marks the cancelled trip; id_viagem_trafegus is left in place.
  Executa("UPDATE korva_ven.romaneio SET status_monitoramento = 3 WHERE sequencial_romaneio = :romaneio",
          {{"romaneio", Variant(vSequencialRomaneio)}});
  exibirLog("Viagem Cancelada com sucesso!", clGreen);
  vMsgRetorno = "Sucesso";
  GravaLogIntegracao(ARecurso, 0, "Cancelamento viagem", resposta.texto, kVazio, NumeroRomaneio(), resposta.status,
                     AIdAPI);
  return true;
}

// --- Pathfind ---

bool TF_IntegracaoMonitoramentoViagens::ConfirmarCarregamento(double AIdAPI, const std::string& ARecurso) {
  // Sends one route with its list of POIs in a single call, then moves the load to 1. The caller
  // must have Q_ValidaRotaMonitoramentoPOI open and standing on the first row to send.
  exibirLog("Enviando Carregamento dos Pedidos", clBlack);
  AbreRecurso(AIdAPI, ARecurso, "confirmarCarregamento");
  // The route of the current POI row and the POIs of that row and of every following one.
  nlohmann::ordered_json rota;
  // Read before the loop, while the cursor is still on the row that names the route.
  rota["idRoute"] = Q_ValidaRotaMonitoramentoPOI.FieldByName("rota_monitoramento_id").AsString();
  nlohmann::ordered_json pois = nlohmann::ordered_json::array();
  // There is no First() on purpose of position: sending starts at the current row and runs to Eof.
  // The cursor stays at the end, so a caller walking the same query finds no further rows to
  // confirm.
  for (; !Q_ValidaRotaMonitoramentoPOI.Eof(); Q_ValidaRotaMonitoramentoPOI.Next())
    pois.push_back(Q_ValidaRotaMonitoramentoPOI.FieldByName("rota_monitoramento_poi").AsString());
  rota["pois"] = pois;
  // The body is a list holding one route. Route 12 with POIs 7 and 8 gives
  // [{"idRoute":"12","pois":["7","8"]}].
  const std::string corpo = nlohmann::ordered_json::array({rota}).dump();
  Resposta resposta;
  try {
    resposta = Executa("POST", Recurso(), corpo);
    AnalisaResposta(resposta.texto);
    // Turning any other status into an exception gives refusals the same log entry, message and
    // Abort as a broken call.
    if (resposta.status != 200) throw Exception(resposta.texto);
  } catch (const Exception& erro) {
    FalhaOperacao(resposta, "confirmarCarregamento", corpo, "Confirmação de Careregamento Pendente");
    exibirLog("Atenção! Falha na Confirmação do Carregamento de Pedidos - " +
                  (resposta.recebida ? resposta.texto : erro.what()) + ", verique no console de integração",
              clRed);
    Abort();
  }
  vStatusCode = resposta.status;
  // Runs only after a 200, so a load whose confirmation failed can be sent again with its old
  // status.
  Executa("UPDATE korva_ven.romaneio SET status_monitoramento = 1 WHERE sequencial_romaneio = :romaneio",
          {{"romaneio", Variant(vSequencialRomaneio)}});
  GravaLogIntegracao(ARecurso, 0, "Confirmação de Careregamento Concluído", resposta.texto, corpo, NumeroRomaneio(),
                     resposta.status, AIdAPI);
  exibirLog("Carregamento de Pedidos confirmado", clGreen);
  return true;
}

bool TF_IntegracaoMonitoramentoViagens::LiberarViagem(double AIdAPI, const std::string& ARecurso) {
  // Asks for the release, which the service finishes on its own time; ConsultarLiberacaoViagem
  // later checks the result. The route id comes from the current row of Q_Romaneio, which must
  // already be open on this load.
  exibirLog("Enviando Liberação de Viagem", clBlack);
  AbreRecurso(AIdAPI, ARecurso, "liberarViagem");
  const std::string url =
      SubstituiTodos(Recurso(), ":idRoute", Q_Romaneio.FieldByName("rota_monitoramento_id").AsString());
  Resposta resposta;
  try {
    resposta = Executa("POST", url, kVazio);
    AnalisaResposta(resposta.texto);
    // In HTTP, 202 says the request was accepted but not yet carried out. That is why the load
    // goes to 2 here and reaches 3 only when the look-up answers DONE.
    if (resposta.status != 202) throw Exception(resposta.texto);
  } catch (const Exception& erro) {
    FalhaOperacao(resposta, "confirmarCarregamento", "Apenas url: " + url, "Liberação de Viagem Pendente");
    exibirLog("Atenção! Falha na Liberação da Viagem - " + (resposta.recebida ? resposta.texto : erro.what()), clRed);
    Abort();
  }
  vStatusCode = resposta.status;
  Executa("UPDATE korva_ven.romaneio SET status_monitoramento = 2 WHERE sequencial_romaneio = :romaneio",
          {{"romaneio", Variant(vSequencialRomaneio)}});
  exibirLog(
      "Liberação de Viagem enviada, utilize o botão Resolve para verificar se a Viagem foi Liberada pelo sistema de "
      "monitoramento",
      kCorDestaque);
  GravaLogIntegracao(ARecurso, 0, "Liberação de Viagem Concluído", resposta.texto, url, NumeroRomaneio(),
                     resposta.status, AIdAPI);
  return true;
}

bool TF_IntegracaoMonitoramentoViagens::ConsultarLiberacaoViagem(double AIdAPI, const std::string& ARecurso) {
  // Second half of the release: asks for the state of the route and closes the step when it is
  // DONE. It can be repeated, because a pending answer changes nothing on the load.
  exibirLog("Consultando Liberação de Viagem", clBlack);
  AbreRecurso(AIdAPI, ARecurso, "ConsultarLiberacaoViagem");
  const std::string url =
      SubstituiTodos(Recurso(), ":idRoute", Q_Romaneio.FieldByName("rota_monitoramento_id").AsString());
  Resposta resposta;
  std::string status;
  try {
    resposta = Executa("GET", url, kVazio);
    // An answer without a status raises here and is handled as a failed look-up, not as a pending
    // release.
    status = StatusResposta(AnalisaResposta(resposta.texto), resposta.texto);
  } catch (const Exception& erro) {
    FalhaOperacao(resposta, "confirmarCarregamento", "Apenas url: " + url, "Processo de Liberação de Viagem Pendente");
    exibirLog("Atenção! Falha na Liberação da Viagem - " + (resposta.recebida ? resposta.texto : erro.what()), clRed);
    Abort();
  }
  // Any other status counts as still pending. The method returns true without updating or logging,
  // so the return value does not tell pending from done.
  if (status != "DONE") {
    exibirLog("Processo de Liberação Viagem pendente no Pathfind", kCorDestaque);
    return true;
  }
  vStatusCode = resposta.status;
  Executa("UPDATE korva_ven.romaneio SET status_monitoramento = 3 WHERE sequencial_romaneio = :romaneio",
          {{"romaneio", Variant(vSequencialRomaneio)}});
  exibirLog("Processo de Liberação de Viagem Concluído", clGreen);
  GravaLogIntegracao(ARecurso, 0, "Processo de Liberação de Viagem Concluído", resposta.texto, url, NumeroRomaneio(),
                     resposta.status, AIdAPI);
  return true;
}

bool TF_IntegracaoMonitoramentoViagens::ReverterLiberacaoViagem(double AIdAPI, const std::string& ARecurso) {
  // Takes a release back and returns the load to status 0, from which the loading would be
  // confirmed anew. Unlike the other Pathfind operations, a failed call returns false instead of
  // ending in Abort.
  exibirLog("Cancelando Liberação de Viagem", clBlack);
  AbreRecurso(AIdAPI, ARecurso, "ReverterLiberacaoViagem");
  const std::string url =
      SubstituiTodos(Recurso(), ":idRoute", Q_Romaneio.FieldByName("rota_monitoramento_id").AsString());
  Resposta resposta;
  std::string status;
  try {
    resposta = Executa("POST", url, kVazio);
    status = StatusResposta(AnalisaResposta(resposta.texto), resposta.texto);
  } catch (const Exception& erro) {
    FalhaOperacao(resposta, "ReverterLiberacaoViagem", url, vIdentificador);
    exibirLog("Atenção! Falha no Cancelamento da Liberação da Viagem - " +
                  (resposta.recebida ? resposta.texto : erro.what()),
              clRed);
    return false;
  }
  // Only REVERTED proves the release was undone. Otherwise the HTTP status and the answer are
  // shown and the load keeps its status, though the result is still true.
  if (status != "REVERTED") {
    exibirLog("statuscode: " + std::to_string(resposta.status) + " error: " + resposta.texto, clRed);
    return true;
  }
  vStatusCode = resposta.status;
  Executa("UPDATE korva_ven.romaneio SET status_monitoramento = 0 WHERE sequencial_romaneio = :romaneio",
          {{"romaneio", Variant(vSequencialRomaneio)}});
  exibirLog("Liberação de Viagem Cancelada", clGreen);
  GravaLogIntegracao(ARecurso, 0, "Processo de Cancelamento da Liberação de Viagem Concluído", resposta.texto, url,
                     NumeroRomaneio(), resposta.status, AIdAPI);
  return true;
}

// --- Ravex ---

bool TF_IntegracaoMonitoramentoViagens::localizarViagemFaturadaIdentificador(double AIdAPI,
                                                                             const std::string& ARecurso) {
  // Looks the trip up by its own identifier and changes no table with the result. A broken call
  // sets vErro and returns false; a trip that is not found is a normal answer, returning true
  // without vErro.
  exibirLog("Localizando Viagem Faturada", clBlack);
  // The result is checked here, so the method ends before any request when AbreRecurso answers
  // false.
  if (!AbreRecurso(AIdAPI, ARecurso, "localizarViagemFaturadaIdentificador", true)) return false;
  const std::string identificador = Q_ViagemFaturada.FieldByName("identificador").AsString();
  Resposta resposta;
  try {
    // The identifier is appended as it is, so the configured resource has to end exactly where the
    // identifier begins, for instance with a slash.
    resposta = Executa("GET", Recurso() + identificador, kVazio);
    AnalisaResposta(resposta.texto);
  } catch (const Exception& erro) {
    FalhaOperacao(resposta, "localizarViagemFaturadaIdentificador", kVazio, vIdentificador);
    exibirLog("Atenção! Falha no Localiza Viagem Faturada - " + (resposta.recebida ? resposta.texto : erro.what()) +
                  ", verifique no console de integração",
              clRed);
    vErro = true;
    return false;
  }
  // The service reports its own success apart from a failed call, so a readable answer still has
  // to pass this test.
  if (!SucessoRavex(resposta)) {
    exibirLog("Viagem Faturada não encontrada", kCorDestaque);
    return true;
  }
  // Set only for a trip that was found; the not-found path above leaves the earlier value.
  vStatusCode = resposta.status;
  exibirLog("Viagem Faturada encontrada", clGreen);
  GravaLogIntegracao(ARecurso, 0, "Localiza Viagem Faturada", resposta.texto, kVazio, identificador, resposta.status,
                     AIdAPI);
  return true;
}

bool TF_IntegracaoMonitoramentoViagens::enviarViagemFaturada(double AIdAPI, const std::string& ARecurso) {
  // Builds the trip from the current row of Q_ViagemFaturada, posts it and keeps the id answered
  // on the load. Failure and refusal both set vErro, but only failure returns false.
  exibirLog("Enviando Viagem Faturada", clBlack);
  if (!AbreRecurso(AIdAPI, ARecurso, "enviarViagemFaturada", true)) return false;
  const auto campo = [this](const char* nome) { return Q_ViagemFaturada.FieldByName(nome).AsString(); };
  // Taken once, so start and end are exactly one day apart: 14:00 today gives 14:00 tomorrow.
  const TDateTime inicio = DataServidor();
  nlohmann::ordered_json viagem;
  viagem["identificador"] = campo("identificador");
  viagem["estimativaInicio"] = DataHoraRavex(inicio);
  viagem["estimativaFim"] = DataHoraRavex(static_cast<TDateTime>(static_cast<double>(inicio) + 1));
  viagem["temperaturaMinima"] = campo("temperaturaminima");
  viagem["temperaturaMaxima"] = campo("temperaturamaxima");
  viagem["produto"] = "";
  viagem["observacoes"] = "";
  viagem["tipo"] = campo("tipo");
  // The weights and the value arrive as field text, so they pass through PontoDecimal before going
  // into the JSON; the other fields go as read.
  viagem["pesoBrutoTotal"] = PontoDecimal(campo("pesobrutototal"));
  viagem["pesoLiquidoTotal"] = PontoDecimal(campo("pesoliquidototal"));
  viagem["valor"] = PontoDecimal(campo("valor"));
  viagem["numeroOrdemCarregamento"] = "";
  viagem["kmEstimado"] = campo("kmestimado");
  viagem["quantidadeCaixas"] = campo("quantidadecaixas");
  viagem["possuiOrdemEspecial"] = false;
  viagem["divisaoEmpresarial"] = campo("divisaoempresarial");
  viagem["computarIndicador"] = true;
  viagem["origemId"] = campo("origemid");
  viagem["destinoId"] = campo("destinoid");
  viagem["tabelaFreteId"] = campo("tabelafreteid");
  viagem["motoristaId"] = campo("motoristaid");
  viagem["embarcadorId"] = campo("id_embarcador_ravex");
  viagem["unidadeId"] = campo("unidadeid");
  viagem["cooperativaId"] = campo("cooperativaid");
  viagem["transportadoraId"] = campo("transportadoraid");
  viagem["veiculoId"] = campo("veiculoid");
  viagem["viagemPlanejadaId"] = campo("viagemplanejadaid");
  viagem["projetoId"] = campo("projetoid");
  // Kept in a variable because the same text is posted and written to the log, on failure as well
  // as on success.
  const std::string corpo = viagem.dump();
  Resposta resposta;
  try {
    resposta = Executa("POST", Recurso(), corpo);
    AnalisaResposta(resposta.texto);
  } catch (const Exception& erro) {
    FalhaOperacao(resposta, "enviarViagemFaturada", corpo, vIdentificador);
    exibirLog("Atenção! Falha no Envio de Viagem Faturada - " + (resposta.recebida ? resposta.texto : erro.what()) +
                  ", verique no console de integração",
              clRed);
    vErro = true;
    return false;
  }
  // Here the service answered but did not accept the trip. Nothing is stored, and vErro is what
  // tells the caller, since the result is true.
  if (!SucessoRavex(resposta)) {
    exibirLog(resposta.texto, clRed);
    vErro = true;
    return true;
  }
  vStatusCode = resposta.status;
  // The "data" member of the answer is the trip's id. cancelarViagemFaturada clears this column
  // again.
  Executa("UPDATE korva_ven.romaneio SET id_viagem_monitoramento = :id WHERE sequencial_romaneio = :romaneio",
          {{"id", Variant(getCamposJsonString(resposta.texto, "data"))}, {"romaneio", Variant(vSequencialRomaneio)}});
  exibirLog("Viagem Faturada enviada com sucesso", clGreen);
  GravaLogIntegracao(ARecurso, 0, "Confirmação de Envio de Viagem Faturada Concluído", resposta.texto, corpo, "",
                     resposta.status, AIdAPI);
  // The trip id just stored is what the delivery pass reads.
  Q_ViagemFaturada.Close();
  // Opened with the parameter values it already holds; none are set here.
  Q_ViagemFaturada.Open();
  return true;
}

bool TF_IntegracaoMonitoramentoViagens::cancelarViagemFaturada(double AIdAPI, const std::string& ARecurso) {
  // The service is asked first, and the stored ids are cleared only after it accepts. A failed or
  // refused cancellation therefore leaves trip, deliveries, invoices and items still linked to it.
  exibirLog("Cancelando Viagem Faturada", clBlack);
  AbreRecurso(AIdAPI, ARecurso, "cancelarViagemFaturada");
  // Reopened for the present load, so the address is built from the trip id now stored.
  Q_ViagemFaturada.Close();
  Q_ViagemFaturada.ParamByName("sequencial_romaneio").SetAsFloat(vSequencialRomaneio);
  Q_ViagemFaturada.ParamByName("codigo_empresa").SetAsInteger(vCodigoEmpresa);
  Q_ViagemFaturada.Open();
  const std::string url = SubstituiTodos(Recurso(), ":id_viagem_monitoramento",
                                         Q_ViagemFaturada.FieldByName("id_monitoramento").AsString());
  const std::string corpo = "{\"motivoId\":20020}";
  Resposta resposta;
  try {
    resposta = Executa("PUT", url, corpo);
    AnalisaResposta(resposta.texto);
  } catch (const Exception& erro) {
    FalhaOperacao(resposta, "cancelarViagemFaturada", corpo, vIdentificador);
    exibirLog("Atenção! Falha no Cancelamento da Viagem Faturada - " +
                  (resposta.recebida ? resposta.texto : erro.what()) + ", verique no console de integração",
              clRed);
    return false;
  }
  // A refusal returns true with the ids untouched, and its text is shown just when the answer says
  // success is false.
  if (!SucessoRavex(resposta)) {
    if (getCamposJsonString(resposta.texto, "success") == "false") exibirLog(resposta.texto, clRed);
    return true;
  }
  vStatusCode = resposta.status;
  // From here on the links are removed from the top down: trip, deliveries, invoices, then the
  // items of each invoice. With 2 deliveries and 2 invoices of 3 items each, that makes 1 + 2 + 2
  // + 6 = 11 updates.
  Executa("UPDATE korva_ven.romaneio SET id_viagem_monitoramento = NULL WHERE sequencial_romaneio = :romaneio",
          {{"romaneio", Variant(vSequencialRomaneio)}});
  // Has to come before the loops, which walk Q_Entregas and Q_NotasFiscais without opening them.
  openQuerys("MonitoramentoRavex");
  for (Q_Entregas.First(); !Q_Entregas.Eof(); Q_Entregas.Next()) {
    // The row keys go through members of the screen, so after the loops these hold the last
    // delivery, invoice and item visited.
    vSequencialPedido = Q_Entregas.FieldByName("sequencial_pedido").AsFloat();
    Executa("UPDATE korva_ven.pedido SET id_entrega_monitoramento = NULL WHERE sequencial_pedido = :pedido",
            {{"pedido", Variant(vSequencialPedido)}});
  }
  for (Q_NotasFiscais.First(); !Q_NotasFiscais.Eof(); Q_NotasFiscais.Next()) {
    vSequencialNota = Q_NotasFiscais.FieldByName("id_nota_fiscal").AsFloat();
    Executa("UPDATE korva_nfe.nota_fiscal SET id_integracao_monitoramento = NULL WHERE id_nota_fiscal = :nota",
            {{"nota", Variant(vSequencialNota)}});
    // The items query depends on the invoice, so it is closed and bound again for each one.
    Q_ItensNotasFiscais.Close();
    Q_ItensNotasFiscais.ParamByName("id_nota_fiscal").SetAsFloat(vSequencialNota);
    Q_ItensNotasFiscais.ParamByName("sequencial_romaneio").SetAsFloat(vSequencialRomaneio);
    Q_ItensNotasFiscais.ParamByName("codigo_empresa").SetAsInteger(vCodigoEmpresa);
    Q_ItensNotasFiscais.Open();
    for (Q_ItensNotasFiscais.First(); !Q_ItensNotasFiscais.Eof(); Q_ItensNotasFiscais.Next()) {
      vSequencialItemNota = Q_ItensNotasFiscais.FieldByName("id_item_nota").AsFloat();
      Executa("UPDATE korva_nfe.item_nota SET id_integracao_monitoramento = NULL WHERE id_item_nota = :item",
              {{"item", Variant(vSequencialItemNota)}});
    }
  }
  exibirLog("Viagem Faturada cancelada com sucesso", clGreen);
  // Logged last, so this entry exists only when all the links above were cleared without an
  // exception.
  GravaLogIntegracao(ARecurso, 0, "Cancelamento Viagem Faturada Concluído", resposta.texto, corpo, "",
                     resposta.status, AIdAPI);
  return true;
}

}  // namespace korva::integrations
