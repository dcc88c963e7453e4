// The Trafegus master data of a trip: the load's vehicle, driver, first delivery assistant and
// carrier, each searched by its document before the trip goes and created when the provider
// does not know it. The provider's code of a vehicle or a person is kept on the ERP's row.
#include "integrations/monitoramento/f_integracao_monitoramento_viagens.h"

namespace korva::integrations {

namespace {

using Tela = TF_IntegracaoMonitoramentoViagens;

// Body of the GET searches, whose key travels in the URL. The assistant and carrier searches also
// hand it to FalhaOperacao as the request text, while the driver and vehicle searches hand over an
// empty string.
constexpr const char* kVazio = "{}";

// Reads the row the query currently stands on, so the methods below depend on Q_Romaneio,
// Q_BuscaAjudanteRomaneio or Q_InserirViagemTrafegus already being positioned on the right trip.
std::string Texto(data::Query& query, const char* nome) { return query.FieldByName(nome).AsString(); }

// The answer as the failure lines quote it: the provider's text, or the transport's error when
// no answer arrived.
std::string TextoResposta(const Tela::Resposta& resposta, const Exception& erro) {
  // Once an answer has arrived its text wins, even when the failure came later, for example in the
  // UPDATE. The exception's own message is then not part of the line.
  return resposta.recebida ? resposta.texto : std::string(erro.what());
}

// The text of a member of the answer object itself (not of a nested one); an answer without it
// cannot be used.
std::string MembroTopo(const std::optional<nlohmann::json>& json, const std::string& nome) {
  // The check must precede the indexing: operator[] on a const json object with a missing key is
  // undefined behaviour, not an exception. contains() is also false for an array or a plain value,
  // so those throw here too.
  if (!json || !json->contains(nome)) throw Exception("Resposta sem o campo " + nome);
  const nlohmann::json& valor = (*json)[nome];
  // A string is returned without its JSON quotes, which dump() would keep. So "codigo":"123" and
  // "codigo":123 both give 123, null gives an empty text, and an object or list gives its JSON
  // text.
  if (valor.is_string()) return valor.get<std::string>();
  if (valor.is_null()) return "";
  return valor.dump();
}

// The error list of a creation answer: its "error" member, which must be a list when present,
// as JSON text ("" when the answer has none).
std::string ListaErros(const std::optional<nlohmann::json>& json) {
  // No object and no "error" member give the same empty text. EnviarMotorista and
  // EnviarVeiculoTrafegus throw on a missing object before they call this, so for them empty means
  // only that the member is absent.
  if (!json || !json->contains("error")) return "";
  const nlohmann::json& erros = (*json)["error"];
  // A null member is not a list either, so "error":null throws, while an empty list passes and
  // gives []. Both callers read the list before the code, so after this throw no provider code is
  // stored.
  if (!erros.is_array()) throw Exception("O campo error da resposta não é uma lista");
  return erros.dump();
}

// Wraps one record in the list form that the four creation requests use. For example, list
// "veiculo" with placa ABC1D23 and tipo_veiculo 03 gives
// {"veiculo":[{"placa":"ABC1D23","tipo_veiculo":"03"}]}. The update requests send the bare object
// instead.
std::string UmRegistro(const char* lista, const nlohmann::ordered_json& objeto) {
  nlohmann::ordered_json corpo;
  // array() makes the one-element list explicit; with plain braces around a single json value,
  // compilers differ on whether the result is a list or a copy of the value.
  corpo[lista] = nlohmann::ordered_json::array({objeto});
  // ordered_json keeps the members in the order they were written. dump() throws when a text is
  // not valid UTF-8, which happens before any request is sent.
  return corpo.dump();
}

}  // namespace

// --- drivers ---

bool TF_IntegracaoMonitoramentoViagens::BuscarMotorista(double AIdAPI, const std::string& ARecurso) {
  // Searches the driver by document and links the ERP row to the code found, or hands over to
  // EnviarMotorista when the answer has no code. A driver already known is only linked: no PUT is
  // made here, whatever the screen line says. The result is true on every return, so failure shows
  // as an exception or, after a refused creation, in vErro.
  exibirLog("Buscando motorista", clBlack);
  AbreParametrosIntegracao(AIdAPI, ARecurso);
  if (!LoginParametrizado()) AbreRecurso(AIdAPI, ARecurso, "BuscarMotorista");
  // Stops before a URL is built from Recurso(). The state members are filled in first because this
  // throw lies outside the try block below, so neither FalhaOperacao nor the "Falha" message of
  // the catch applies to it.
  if (!RecursoParametrizado(ARecurso)) {
    // The screen's error handler shows this text and writes the row.
    vStatusCode = 999;
    vRecurso = "BuscarMotorista";
    vJsonEnvio.clear();
    vIdentificador = "Recurso Pendente";
    throw Exception("Atenção, recurso " + ARecurso + " não parametrizado na API " + SemDecimais(AIdAPI) +
                    ", verifique no console de Integração.");
  }
  const std::string url = Recurso() + Texto(Q_Romaneio, "cpf_cnpj_motorista");
  const std::string identificador = "BuscarMotorista Romaneio: " + NumeroRomaneio();
  // Clears the outcome of an earlier operation, so that an old "Sucesso" cannot be taken for the
  // result of this one.
  vMsgRetorno.clear();
  // Declared outside the try so that the catch can still quote and log whatever arrived. If
  // Executa throws, it keeps its initial state.
  Resposta resposta;
  try {
    resposta = Executa("GET", url, kVazio);
    AnalisaResposta(resposta.texto);
    TrataStatusCode(resposta.status);
    const std::string codigo = getCamposJsonString(resposta.texto, "codigo");
    if (!codigo.empty()) {
      exibirLog("Motorista encontrado, iniciando atualização do motorista", clGreen);
      vMsgRetorno = "Sucesso";
      // The second argument follows the kind of request: 2 in the searches, 0 in the creations and
      // 1 in the updates. A search has no body worth logging, so it passes the URL where the
      // others pass the body.
      GravaLogIntegracao(ARecurso, 2, identificador, resposta.texto, url, Texto(Q_Romaneio, "id_entidade_motorista"),
                         resposta.status, AIdAPI);
      // Drivers and delivery assistants share this column of funcionario; the row is chosen by
      // entity id, not by document.
      Executa("UPDATE korva_rh.funcionario SET id_motorista_trafegus = :codigo WHERE id_entidade = :entidade",
              {{"codigo", Variant(codigo)}, {"entidade", Q_Romaneio.FieldByName("id_entidade_motorista").AsVariant()}});
    } else {
      exibirLog("Motorista não encontrado, iniciando inclusão do motorista", clBlack);
      // Runs inside this try, so an Exception leaving EnviarMotorista is also handled by the catch
      // below. On a normal return vMsgRetorno keeps the value that EnviarMotorista gave it.
      EnviarMotorista(AIdAPI, "EnviarMotorista");
    }
  } catch (const Exception& erro) {
    FalhaOperacao(resposta, "BuscarMotorista", "", identificador);
    vMsgRetorno = "Falha";
    exibirLog("Atenção! Falha na Busca de Motorista - " + TextoResposta(resposta, erro), clRed);
    // Rethrows the same exception after logging, so the caller does not go on as if the driver had
    // been registered.
    throw;
  }
  return true;
}

bool TF_IntegracaoMonitoramentoViagens::EnviarMotorista(double AIdAPI, const std::string& ARecurso) {
  // Creates the driver and tells two bad outcomes apart. An answer without a code is a refusal: it
  // sets vErro, is logged and still returns true. An exception goes through FalhaOperacao and then
  // Abort.
  exibirLog("Enviando Motorista", clBlack);
  AbreRecurso(AIdAPI, ARecurso, "EnviarMotorista");
  const std::string corpo = UmRegistro(
      "motorista", {{"cpf_motorista", Texto(Q_Romaneio, "cpf_cnpj_motorista")}, {"nome", Texto(Q_Romaneio, "nome")}});
  const std::string identificador = "EnviarMotorista Romaneio: " + NumeroRomaneio();
  // The key of the log row is the entity id for drivers and assistants, whereas the carrier's rows
  // are keyed by its document.
  const std::string chave = Texto(Q_Romaneio, "id_entidade_motorista");
  vMsgRetorno.clear();
  Resposta resposta;
  // Kept outside the try for the catch to quote. It is still empty when the failure comes before
  // the list was read, as with a transport error.
  std::string erros;
  try {
    resposta = Executa("POST", Recurso(), corpo);
    const auto json = AnalisaResposta(resposta.texto);
    if (!json) throw Exception("Resposta não é um objeto JSON: " + resposta.texto);
    erros = ListaErros(json);
    // The code alone decides success, not the HTTP status or the error list: an answer with both a
    // code and errors counts as created. The member is codigo_motorista here but codigo in the
    // search.
    const std::string codigo = getCamposJsonString(resposta.texto, "codigo_motorista");
    if (!codigo.empty()) {
      Executa("UPDATE korva_rh.funcionario SET id_motorista_trafegus = :codigo WHERE id_entidade = :entidade",
              {{"codigo", Variant(codigo)}, {"entidade", Q_Romaneio.FieldByName("id_entidade_motorista").AsVariant()}});
      exibirLog("Motorista enviado com sucesso!", clGreen);
      vMsgRetorno = "Sucesso";
      GravaLogIntegracao(ARecurso, 0, identificador, resposta.texto, corpo, chave, resposta.status, AIdAPI);
    } else {
      exibirLog("Falha! " + erros, clRed);
      vErro = true;
      vMsgRetorno = "Falha";
      // Logs 999 in place of the HTTP status, so a refusal that came back with status 200 does not
      // look like a success in the log.
      GravaLogIntegracao(ARecurso, 0, identificador, resposta.texto, corpo, chave, 999, AIdAPI);
    }
  } catch (const Exception&) {
    FalhaOperacao(resposta, "EnviarMotorista", corpo, identificador);
    vMsgRetorno = "Falha";
    exibirLog("Atenção! Falha no Envio do Motorista - " + erros, clRed);
    Abort();
  }
  return true;
}

bool TF_IntegracaoMonitoramentoViagens::AtualizarMotorista(double AIdAPI, const std::string& ARecurso) {
  // Updates a driver the provider already knows. The body is the bare object, and only status 200
  // leads to storing and logging here; with another status that raises no exception the ERP row
  // stays as it was.
  exibirLog("Atualizando motorista", clBlack);
  AbreRecurso(AIdAPI, ARecurso, "AtualizarMotorista");
  const std::string corpo =
      nlohmann::ordered_json{{"cpf_motorista", Texto(Q_Romaneio, "cpf_cnpj_motorista")},
                             {"nome", Texto(Q_Romaneio, "nome")}}
          .dump();
  Resposta resposta;
  try {
    // The driver is addressed by the stored provider code, so that must already be on the row of
    // Q_Romaneio. The assistant and vehicle updates use the document and the plate instead.
    resposta = Executa("PUT", Recurso() + Texto(Q_Romaneio, "id_motorista_trafegus"), corpo);
    if (resposta.status == 200) {
      exibirLog("Atualizando motorista", clBlack);
      // Throws when the answer has no top-level codigo, so the UPDATE is not reached and the
      // stored code survives.
      const std::string codigo = MembroTopo(AnalisaResposta(resposta.texto), "codigo");
      Executa("UPDATE korva_rh.funcionario SET id_motorista_trafegus = :codigo WHERE id_entidade = :entidade",
              {{"codigo", Variant(codigo)}, {"entidade", Q_Romaneio.FieldByName("id_entidade_motorista").AsVariant()}});
      GravaLogIntegracao(ARecurso, 1, NumeroRomaneio(), resposta.texto, corpo,
                         Texto(Q_Romaneio, "id_entidade_motorista"), 200, AIdAPI);
    }
  } catch (const Exception& erro) {
    FalhaOperacao(resposta, "AtualizarMotorista", corpo, NumeroRomaneio());
    exibirLog("Atenção! Falha na Atualização do Motorista - " + TextoResposta(resposta, erro), clRed);
    Abort();
  }
  return true;
}

// --- delivery assistants ---

bool TF_IntegracaoMonitoramentoViagens::BuscarAjudante(double AIdAPI, const std::string& ARecurso) {
  // Works like the driver search but on the row of Q_BuscaAjudanteRomaneio, and does not set
  // vMsgRetorno itself.
  exibirLog("Buscando Ajudante", clBlack);
  AbreRecurso(AIdAPI, ARecurso, "BuscarAjudante");
  const std::string url = Recurso() + Texto(Q_BuscaAjudanteRomaneio, "cpf_cnpj_entregador");
  const std::string identificador = "BuscarAjudante Romaneio:" + NumeroRomaneio();
  Resposta resposta;
  try {
    resposta = Executa("GET", url, kVazio);
    const auto json = AnalisaResposta(resposta.texto);
    TrataStatusCode(resposta.status);
    // Logged before the code is examined, so a search that finds nobody leaves a row too. The
    // driver, vehicle and carrier searches log at this point only when a code was found.
    GravaLogIntegracao(ARecurso, 2, identificador, resposta.texto, url,
                       Texto(Q_BuscaAjudanteRomaneio, "id_entidade_entregador"), resposta.status, AIdAPI);
    // This call only tests for a code; the stored value comes from MembroTopo. A code found here
    // but sitting in a nested object therefore throws instead of being stored.
    if (!getCamposJsonString(resposta.texto, "codigo").empty()) {
      exibirLog("Ajudante encontrado, iniciando atualização do ajudante", clBlack);
      Executa("UPDATE korva_rh.funcionario SET id_motorista_trafegus = :codigo WHERE id_entidade = :entidade",
              {{"codigo", Variant(MembroTopo(json, "codigo"))},
               {"entidade", Q_BuscaAjudanteRomaneio.FieldByName("id_entidade_entregador").AsVariant()}});
    } else {
      exibirLog("Ajudante não encontrado, iniciando inclusão do ajudante", clGreen);
      EnviarAjudante(AIdAPI, "EnviarAjudante");
    }
  } catch (const Exception& erro) {
    FalhaOperacao(resposta, "BuscarAjudante", kVazio, identificador);
    exibirLog("Atenção! Falha na Busca do Ajudante - " + TextoResposta(resposta, erro), clRed);
    throw;
  }
  return true;
}

bool TF_IntegracaoMonitoramentoViagens::EnviarAjudante(double AIdAPI, const std::string& ARecurso) {
  // Creates the assistant from the current row of Q_BuscaAjudanteRomaneio. A refusal leaves vErro
  // and vMsgRetorno untouched here, unlike the driver, vehicle and carrier creations.
  exibirLog("Enviando ajudante", clBlack);
  AbreRecurso(AIdAPI, ARecurso, "EnviarAjudante");
  const std::string corpo =
      UmRegistro("ajudante", {{"cpf_ajudante", Texto(Q_BuscaAjudanteRomaneio, "cpf_cnpj_entregador")},
                              {"nome", Texto(Q_BuscaAjudanteRomaneio, "entregador_nome")}});
  const std::string identificador = "EnviarAjudante Romaneio: " + NumeroRomaneio();
  const std::string chave = Texto(Q_BuscaAjudanteRomaneio, "id_entidade_entregador");
  Resposta resposta;
  try {
    resposta = Executa("POST", Recurso(), corpo);
    AnalisaResposta(resposta.texto);
    // Written before the outcome is known. An answer with status 200 and no code is therefore
    // logged twice, first with 200 and then with 999.
    GravaLogIntegracao(ARecurso, 0, identificador, resposta.texto, corpo, chave, resposta.status, AIdAPI);
    // The creation and update answers are read through codigo_embarcador, the search answer
    // through codigo; all three end up in id_motorista_trafegus.
    const std::string codigo = getCamposJsonString(resposta.texto, "codigo_embarcador");
    if (!codigo.empty()) {
      Executa("UPDATE korva_rh.funcionario SET id_motorista_trafegus = :codigo WHERE id_entidade = :entidade",
              {{"codigo", Variant(codigo)},
               {"entidade", Q_BuscaAjudanteRomaneio.FieldByName("id_entidade_entregador").AsVariant()}});
      exibirLog("Ajudante enviado com sucesso!", clGreen);
    } else {
      // A refused assistant does not stop the trip: the send goes on to the carrier.
      exibirLog("Falha! " + getCamposJsonString(resposta.texto, "error"), clRed);
      GravaLogIntegracao(ARecurso, 0, identificador, resposta.texto, corpo, chave, 999, AIdAPI);
    }
  } catch (const Exception&) {
    FalhaOperacao(resposta, "EnviarAjudante", corpo, identificador);
    exibirLog("Atenção! Falha no Envio do Ajudante - " + getCamposJsonString(resposta.texto, "error"), clRed);
    Abort();
  }
  return true;
}

bool TF_IntegracaoMonitoramentoViagens::AtualizarAjudante(double AIdAPI, const std::string& ARecurso) {
  // Sends the bare object to the URL ending in the assistant's document, so no stored provider
  // code is needed. Storing and logging happen only on status 200.
  exibirLog("Atualizando judante", clBlack);
  AbreRecurso(AIdAPI, ARecurso, "AtualizarAjudante");
  const std::string documento = Texto(Q_BuscaAjudanteRomaneio, "cpf_cnpj_entregador");
  const std::string corpo =
      nlohmann::ordered_json{{"cpf_ajudante", documento}, {"nome", Texto(Q_BuscaAjudanteRomaneio, "entregador_nome")}}
          .dump();
  Resposta resposta;
  try {
    resposta = Executa("PUT", Recurso() + documento, corpo);
    if (resposta.status == 200) {
      exibirLog("Atualizando motorista", clBlack);
      const std::string codigo = MembroTopo(AnalisaResposta(resposta.texto), "codigo_embarcador");
      Executa("UPDATE korva_rh.funcionario SET id_motorista_trafegus = :codigo WHERE id_entidade = :entidade",
              {{"codigo", Variant(codigo)},
               {"entidade", Q_BuscaAjudanteRomaneio.FieldByName("id_entidade_entregador").AsVariant()}});
      GravaLogIntegracao(ARecurso, 1, NumeroRomaneio(), resposta.texto, corpo,
                         Texto(Q_BuscaAjudanteRomaneio, "id_entidade_entregador"), 200, AIdAPI);
    }
  } catch (const Exception& erro) {
    FalhaOperacao(resposta, "AtualizarAjudante", corpo, NumeroRomaneio());
    exibirLog("Atenção! Falha na Atualização do Ajudante - " + TextoResposta(resposta, erro), clRed);
    Abort();
  }
  return true;
}

// --- vehicles ---

bool TF_IntegracaoMonitoramentoViagens::BuscarVeiculoTrafegus(double AIdAPI, const std::string& ARecurso) {
  // Searches by plate, but stores the code on the equipamento row chosen by codigo_veiculo, so
  // both fields must describe the same vehicle in Q_Romaneio.
  exibirLog("Buscando veículo", clBlack);
  AbreRecurso(AIdAPI, ARecurso, "BuscarVeiculo");
  const std::string placa = Texto(Q_Romaneio, "placa_veiculo");
  const std::string url = Recurso() + placa;
  const std::string identificador = "BuscarVeiculo Placa: " + placa;
  Resposta resposta;
  try {
    resposta = Executa("GET", url, kVazio);
    TrataStatusCode(resposta.status);
    AnalisaResposta(resposta.texto);
    // Clearing this late is enough: an exception from the calls above reaches the catch, which
    // sets "Falha".
    vMsgRetorno.clear();
    const std::string codigo = getCamposJsonString(resposta.texto, "codigo");
    if (codigo.empty()) {
      exibirLog("Veículo não encontrado, iniciando inclusão do veículo", clBlack);
      // Still inside the try, so an Exception from the creation passes through the catch below.
      // Returning here skips the success log and the UPDATE, which need a code from the search.
      return EnviarVeiculoTrafegus(AIdAPI, "EnviarVeiculo");
    }
    exibirLog("Veículo encontrado, iniciando atualização do veículo", clGreen);
    vMsgRetorno = "Sucesso";
    GravaLogIntegracao(ARecurso, 2, identificador, resposta.texto, url, NumeroRomaneio(), resposta.status, AIdAPI);
    Executa("UPDATE korva_fro.equipamento SET id_integracao_trafegus = :codigo WHERE codigo_equipamento = :veiculo",
            {{"codigo", Variant(codigo)}, {"veiculo", Q_Romaneio.FieldByName("codigo_veiculo").AsVariant()}});
  } catch (const Exception& erro) {
    FalhaOperacao(resposta, "BuscarVeiculo", "", identificador);
    vMsgRetorno = "Falha";
    exibirLog("Atenção! Falha na Busca de Veículo - " + TextoResposta(resposta, erro), clRed);
    throw;
  }
  return true;
}

bool TF_IntegracaoMonitoramentoViagens::EnviarVeiculoTrafegus(double AIdAPI, const std::string& ARecurso) {
  // Creates the vehicle with the same two bad outcomes as EnviarMotorista: a refusal sets vErro
  // and returns true, an exception ends in Abort.
  exibirLog("Enviando veículo", clBlack);
  AbreRecurso(AIdAPI, ARecurso, "EnviarVeiculo");
  const std::string placa = Texto(Q_Romaneio, "placa_veiculo");
  const std::string corpo =
      UmRegistro("veiculo", {{"placa", placa}, {"tipo_veiculo", Texto(Q_Romaneio, "tipo_rodado")}});
  const std::string identificador = "EnviarVeiculo Placa: " + placa;
  Resposta resposta;
  std::string erros;
  try {
    resposta = Executa("POST", Recurso(), corpo);
    vMsgRetorno.clear();
    const auto json = AnalisaResposta(resposta.texto);
    if (!json) throw Exception("Resposta não é um objeto JSON: " + resposta.texto);
    erros = ListaErros(json);
    // As with the driver, a code means success even beside a filled error list; erros is shown
    // only when the code is empty or an exception follows.
    const std::string codigo = getCamposJsonString(resposta.texto, "codigo_veiculo");
    if (!codigo.empty()) {
      Executa("UPDATE korva_fro.equipamento SET id_integracao_trafegus = :codigo WHERE codigo_equipamento = :veiculo",
              {{"codigo", Variant(codigo)}, {"veiculo", Q_Romaneio.FieldByName("codigo_veiculo").AsVariant()}});
      vMsgRetorno = "Sucesso";
      GravaLogIntegracao(ARecurso, 0, identificador, resposta.texto, corpo, NumeroRomaneio(), resposta.status, AIdAPI);
      exibirLog("Veículo enviado com sucesso!", clGreen);
    } else {
      exibirLog("Falha! " + erros, clRed);
      vErro = true;
      vMsgRetorno = "Falha";
      GravaLogIntegracao(ARecurso, 0, identificador, resposta.texto, corpo, "Romaneio: " + NumeroRomaneio(), 999,
                         AIdAPI);
    }
  } catch (const Exception&) {
    FalhaOperacao(resposta, "EnviarVeiculo", corpo, identificador);
    vMsgRetorno = "Falha";
    exibirLog("Atenção! Falha no Envio de Veículo - " + erros, clRed);
    Abort();
  }
  return true;
}

bool TF_IntegracaoMonitoramentoViagens::AtualizarVeiculo(double AIdAPI, const std::string& ARecurso) {
  // Updates the vehicle under its plate with a bare object. The returned code is written back to
  // the equipamento row only on status 200.
  exibirLog("Atualizando veículo", clBlack);
  AbreRecurso(AIdAPI, ARecurso, "AtualizarVeiculo");
  const std::string placa = Texto(Q_Romaneio, "placa_veiculo");
  const std::string corpo =
      nlohmann::ordered_json{{"placa", placa}, {"tipo_veiculo", Texto(Q_Romaneio, "tipo_rodado")}}.dump();
  Resposta resposta;
  try {
    resposta = Executa("PUT", Recurso() + placa, corpo);
    if (resposta.status == 200) {
      exibirLog("Atualizando veículo", clBlack);
      AnalisaResposta(resposta.texto);
      Executa("UPDATE korva_fro.equipamento SET id_integracao_trafegus = :codigo WHERE codigo_equipamento = :veiculo",
              {{"codigo", Variant(getCamposJsonString(resposta.texto, "codigo"))},
               {"veiculo", Q_Romaneio.FieldByName("codigo_veiculo").AsVariant()}});
      GravaLogIntegracao(ARecurso, 1, placa, resposta.texto, corpo, NumeroRomaneio(), 200, AIdAPI);
    }
  } catch (const Exception& erro) {
    FalhaOperacao(resposta, "AtualizarVeiculo", corpo, NumeroRomaneio());
    exibirLog("Atenção! Falha na Busca de Veículo - " + TextoResposta(resposta, erro), clRed);
    Abort();
  }
  return true;
}

// --- carrier ---

bool TF_IntegracaoMonitoramentoViagens::BuscarTransportador(double AIdAPI, const std::string& ARecurso) {
  exibirLog("Buscando Transportador", clBlack);
  // Must come before the document is read, because the carrier's data comes from this query and
  // not from Q_Romaneio. EnviarTransportador reads the same query without reopening it, so it
  // relies on this call having run first.
  ReabreConsultaTrafegus(Q_InserirViagemTrafegus);
  AbreRecurso(AIdAPI, ARecurso, "BuscarTransportador");
  const std::string documento = Texto(Q_InserirViagemTrafegus, "DOCUMENTO_TRANSPORTADOR");
  const std::string url = Recurso() + documento;
  const std::string identificador = "BuscarTransportador Romaneio: " + NumeroRomaneio();
  vMsgRetorno.clear();
  Resposta resposta;
  try {
    resposta = Executa("GET", url, kVazio);
    AnalisaResposta(resposta.texto);
    TrataStatusCode(resposta.status);
    if (!getCamposJsonString(resposta.texto, "codigo").empty()) {
      // The provider's carrier code is not kept: the carrier is searched on every trip.
      exibirLog("Transportador encontrado", clGreen);
      vMsgRetorno = "Sucesso";
      // With no ERP row to link, the carrier's document serves as the key of the log row.
      GravaLogIntegracao(ARecurso, 2, identificador, resposta.texto, url, documento, resposta.status, AIdAPI);
    } else {
      exibirLog("Transportador não encontrado, iniciando inclusão do transportador", clGreen);
      // The outcome of a refused creation is left in vErro and vMsgRetorno; this method still
      // returns true.
      EnviarTransportador(AIdAPI, "EnviarTransportador");
    }
  } catch (const Exception& erro) {
    FalhaOperacao(resposta, "BuscarTransportador", kVazio, identificador);
    vMsgRetorno = "Falha";
    exibirLog("Atenção! Falha na Busca do Transportador - " + TextoResposta(resposta, erro), clRed);
    throw;
  }
  return true;
}

bool TF_IntegracaoMonitoramentoViagens::EnviarTransportador(double AIdAPI, const std::string& ARecurso) {
  exibirLog("Enviando Transportador", clBlack);
  AbreRecurso(AIdAPI, ARecurso, "EnviarTransportador");
  const std::string documento = Texto(Q_InserirViagemTrafegus, "DOCUMENTO_TRANSPORTADOR");
  const std::string razao = Texto(Q_InserirViagemTrafegus, "RAZAO_SOCIAL");
  // Each carrier is sent with the fixed person type pjur, and the one RAZAO_SOCIAL value fills
  // both nome and razao_social.
  const std::string corpo = UmRegistro("transportador", {{"documento_transportador", documento},
                                                         {"tipo_pessoa", "pjur"},
                                                         {"nome", razao},
                                                         {"razao_social", razao}});
  const std::string identificador = "EnviarTransportador Romaneio: " + NumeroRomaneio();
  vMsgRetorno.clear();
  Resposta resposta;
  try {
    resposta = Executa("POST", Recurso(), corpo);
    AnalisaResposta(resposta.texto);
    // The code is only tested as proof of creation and then dropped, so no UPDATE follows.
    if (!getCamposJsonString(resposta.texto, "codigo_transportador").empty()) {
      exibirLog("Transportador enviado com sucesso!", clGreen);
      vMsgRetorno = "Sucesso";
      GravaLogIntegracao(ARecurso, 0, identificador, resposta.texto, corpo, documento, resposta.status, AIdAPI);
    } else {
      exibirLog("Falha! " + getCamposJsonString(resposta.texto, "error"), clRed);
      // A refused carrier is flagged for the caller, in contrast to a refused assistant.
      vErro = true;
      vMsgRetorno = "Falha";
      GravaLogIntegracao(ARecurso, 0, identificador, resposta.texto, corpo, documento, 999, AIdAPI);
    }
  } catch (const Exception&) {
    FalhaOperacao(resposta, "EnviarTransportador", corpo, identificador);
    vMsgRetorno = "Falha";
    exibirLog("Atenção! Falha no Envio do Transportador - " + getCamposJsonString(resposta.texto, "error"), clRed);
    Abort();
  }
  return true;
}

}  // namespace korva::integrations
