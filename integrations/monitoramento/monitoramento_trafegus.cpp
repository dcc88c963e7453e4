// The Trafegus trip insertion: the load with its vehicle, driver, origin and delivery places sent
// as one trip; the trip code answered is kept on the load.
#include <cstdlib>
#include <ctime>

#include "integrations/monitoramento/f_integracao_monitoramento_viagens.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"

namespace korva::integrations {

namespace {

// A place of the trip: the origin (the company) or a delivery point.
nlohmann::ordered_json Local(data::Query& q, bool origem) {
  // Every value is read as text, so house number and coordinates also reach the service as JSON
  // strings, not numbers.
  const auto t = [&q](const char* nome) { return q.FieldByName(nome).AsString(); };
  nlohmann::ordered_json local;
  local["vloc_descricao"] = t("NOME_FANTASIA");
  local["logradouro"] = t("ENDERECO");
  local["complemento"] = "";
  local["cep"] = t("CEP");
  local["numero"] = t("NUMERO");
  local["bairro"] = t("BAIRRO");
  // The origin query and the delivery queries name these columns differently, so the flag must
  // match the query passed in. City, state and both coordinates depend on it; the other fields
  // share one name in both.
  local["cida_descricao_ibge"] = origem ? t("CIDADE") : t("CODIGO_MUNICIPIO_IBGE");
  local["sigla_estado"] = origem ? t("UF") : t("ESTADO");
  local["pais"] = "";
  local["refe_latitude"] = origem ? t("refe_latitude") : t("LATITUDE");
  local["refe_longitude"] = origem ? t("refe_longitude") : t("LONGITUDE");
  return local;
}

// ISO 8601 local time with milliseconds and the workstation's UTC offset.
std::string DataHoraTrafegus(TDateTime momento) {
  const std::time_t agora = std::time(nullptr);
  std::tm local{};
  localtime_r(&agora, &local);
  // tm_gmtoff holds seconds east of UTC, so an offset of -10800 becomes -180 minutes.
  const long minutos = local.tm_gmtoff / 60;
  std::string zona = "Z";
  // The sign is written apart and the digits come from the absolute value, so -180 gives "-03:00"
  // and 330 gives "+05:30". A zero offset keeps the "Z".
  if (minutos != 0)
    zona = (minutos < 0 ? "-" : "+") + FormatFloat("00", static_cast<double>(std::labs(minutos) / 60)) + ":" +
           FormatFloat("00", static_cast<double>(std::labs(minutos) % 60));
  return FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss.zzz", momento) + zona;
}

}  // namespace

// Works for queries that take just the company and the load. Closing first makes Open run again
// with the present load instead of keeping rows of an earlier one.
void TF_IntegracaoMonitoramentoViagens::ReabreConsultaTrafegus(data::Query& consulta) {
  consulta.Close();
  consulta.ParamByName("codigo_empresa").SetAsInteger(vCodigoEmpresa);
  consulta.ParamByName("sequencial_romaneio").SetAsFloat(vSequencialRomaneio);
  consulta.Open();
}

// Expects the documents query already open for the right place and builds one entry per document,
// each with its own invoices. The caller's cursor ends at Eof.
void TF_IntegracaoMonitoramentoViagens::AdicionaConhecimentos(nlohmann::ordered_json& local,
                                                              data::Query& conhecimentos) {
  // With no documents the place goes without a "conhecimentos" member, not with an empty array.
  if (conhecimentos.IsEmpty()) return;
  nlohmann::ordered_json lista = nlohmann::ordered_json::array();
  for (conhecimentos.First(); !conhecimentos.Eof(); conhecimentos.Next()) {
    nlohmann::ordered_json cte;
    cte["vlco_numero"] = conhecimentos.FieldByName("NUMERO_DOCUMENTO").AsString();
    cte["vlco_valor"] = conhecimentos.FieldByName("VALOR_PRESTACAO_SERVICO_TOTAL").AsString();
    // One shared query serves every document, so it is closed and bound again with the ID_CTE of
    // the current row before its invoices are read.
    Q_NFeConhecimentosTrafegus.Close();
    Q_NFeConhecimentosTrafegus.ParamByName("codigo_empresa").SetAsInteger(vCodigoEmpresa);
    Q_NFeConhecimentosTrafegus.ParamByName("sequencial_romaneio").SetAsFloat(vSequencialRomaneio);
    Q_NFeConhecimentosTrafegus.ParamByName("id_cte").SetValue(conhecimentos.FieldByName("ID_CTE").AsVariant());
    Q_NFeConhecimentosTrafegus.Open();
    // Created before the loop so that a document with no invoices is sent with [] rather than
    // without the member.
    cte["notas_fiscais"] = nlohmann::ordered_json::array();
    for (Q_NFeConhecimentosTrafegus.First(); !Q_NFeConhecimentosTrafegus.Eof(); Q_NFeConhecimentosTrafegus.Next())
      cte["notas_fiscais"].push_back({{"vnfi_numero", Q_NFeConhecimentosTrafegus.FieldByName("vnfi_numero").AsString()},
                                      {"vnfi_pedido", Q_NFeConhecimentosTrafegus.FieldByName("vnfi_pedido").AsString()},
                                      {"vnfi_valor", Q_NFeConhecimentosTrafegus.FieldByName("vnfi_valor").AsString()}});
    lista.push_back(cte);
  }
  local["conhecimentos"] = lista;
}

// Runs in three stages: reopen the queries, build the JSON from them, then post it and sort the
// answer. A failure is logged and raised again; an answer with no trip code is a refusal that
// still returns true, so the caller has to look at vErro or vMsgRetorno to see it.
bool TF_IntegracaoMonitoramentoViagens::InserirViagem(double AIdAPI, const std::string& ARecurso) {
  exibirLog("Enviando Viagem", clBlack);
  AbreRecurso(AIdAPI, ARecurso, "InserirViagem");
  // All six are reopened before anything is read, so trip, vehicles, drivers and places belong to
  // the same load.
  for (data::Query* consulta : {&Q_InserirViagemTrafegus, &Q_VeiculoTrafegus, &Q_MotoristaTrafegus,
                                &Q_OrigemEmpresaTrafegus, &Q_LocalEntregaTrafegus, &Q_ClienteUltimaEntregaTrafegus})
    ReabreConsultaTrafegus(*consulta);

  // Starts as an object, so without a trip row the array further down holds {} and not null.
  nlohmann::ordered_json viagem = nlohmann::ordered_json::object();
  if (!Q_InserirViagemTrafegus.IsEmpty()) {
    const auto t = [this](const char* nome) { return Q_InserirViagemTrafegus.FieldByName(nome).AsString(); };
    viagem["viag_codigo_externo"] = t("viag_codigo_externo");
    viagem["viag_ttra_codigo"] = t("viag_ttra_codigo");
    viagem["viag_pgpg_codigo"] = t("viag_pgpg_codigo");
    viagem["documento_transportador"] = t("DOCUMENTO_TRANSPORTADOR");
    // The amount is rounded to two decimals and sent as text, so 1500 also carries two zeros.
    viagem["viag_valor_carga"] =
        PontoDecimal(FormatFloat("0.00", Q_InserirViagemTrafegus.FieldByName("viag_valor_carga").AsFloat()));
    viagem["veiculos"] = nlohmann::ordered_json::array();
    for (Q_VeiculoTrafegus.First(); !Q_VeiculoTrafegus.Eof(); Q_VeiculoTrafegus.Next())
      viagem["veiculos"].push_back({{"placa", Q_VeiculoTrafegus.FieldByName("placa").AsString()}});
    viagem["motoristas"] = nlohmann::ordered_json::array();
    for (Q_MotoristaTrafegus.First(); !Q_MotoristaTrafegus.Eof(); Q_MotoristaTrafegus.Next())
      viagem["motoristas"].push_back({{"cpf_moto", Q_MotoristaTrafegus.FieldByName("cpf_moto").AsString()}});
    // The clock is read once so that both forecasts count from the same moment. A TDateTime counts
    // days: 600 / 86400 is ten minutes and 1 is a full day, so a trip sent at 08:00 is forecast
    // from 08:10 today to 08:00 tomorrow.
    const TDateTime agora = Now();
    viagem["viag_previsao_inicio"] = DataHoraTrafegus(static_cast<TDateTime>(static_cast<double>(agora) + 600.0 / 86400));
    viagem["viag_previsao_fim"] = DataHoraTrafegus(static_cast<TDateTime>(static_cast<double>(agora) + 1));
    // Q_Romaneio is not reopened here; the route drawing comes from the row it stands on, or goes
    // as empty text when the query is closed.
    viagem["coordenadas"] = Q_Romaneio.Active() ? Q_Romaneio.FieldByName("polyline_roteirizador").AsString() : "";
    viagem["origem"] = Local(Q_OrigemEmpresaTrafegus, true);
    viagem["locais"] = nlohmann::ordered_json::array();
    for (Q_LocalEntregaTrafegus.First(); !Q_LocalEntregaTrafegus.Eof(); Q_LocalEntregaTrafegus.Next()) {
      nlohmann::ordered_json local = Local(Q_LocalEntregaTrafegus, false);
      // This query also takes the client, so ReabreConsultaTrafegus does not cover it. It is bound
      // again for each delivery place, which gives every place the documents of its own client.
      Q_ConhecimentosTrafegus.Close();
      Q_ConhecimentosTrafegus.ParamByName("codigo_empresa").SetAsInteger(vCodigoEmpresa);
      Q_ConhecimentosTrafegus.ParamByName("sequencial_romaneio").SetAsFloat(vSequencialRomaneio);
      Q_ConhecimentosTrafegus.ParamByName("codigo_cliente")
          .SetValue(Q_LocalEntregaTrafegus.FieldByName("CODIGO_CLIENTE").AsVariant());
      Q_ConhecimentosTrafegus.Open();
      AdicionaConhecimentos(local, Q_ConhecimentosTrafegus);
      viagem["locais"].push_back(local);
    }
    // The last delivery goes apart from "locais", as "destino". Just the first row counts, and
    // without a row the member is left out.
    if (!Q_ClienteUltimaEntregaTrafegus.IsEmpty()) {
      Q_ClienteUltimaEntregaTrafegus.First();
      nlohmann::ordered_json destino = Local(Q_ClienteUltimaEntregaTrafegus, false);
      ReabreConsultaTrafegus(Q_ConhecimentoUltimaEntregaTrafegus);
      AdicionaConhecimentos(destino, Q_ConhecimentoUltimaEntregaTrafegus);
      viagem["destino"] = destino;
    }
  }
  nlohmann::ordered_json raiz;
  // The service gets a list even for a single trip: {"viagem":[{...}]}.
  raiz["viagem"] = nlohmann::ordered_json::array({viagem});
  const std::string corpo = raiz.dump(2);
  vMsgRetorno.clear();
  // Declared before the try because the catch and the code after it need whatever was received by
  // then.
  Resposta resposta;
  std::string mensagens;
  std::string cod;
  try {
    resposta = Executa("POST", Recurso(), corpo);
    const auto json = AnalisaResposta(resposta.texto);
    // An answer that is not JSON takes the failure path, with its raw text as the error.
    if (!json) throw Exception(resposta.texto);
    TrataStatusCode(resposta.status);
    if (json->contains("mensagem") && (*json)["mensagem"].is_array()) mensagens = (*json)["mensagem"].dump();
    cod = getCamposJsonString(resposta.texto, "cod_viagem");
  } catch (const Exception&) {
    FalhaOperacao(resposta, "enviarViagem", corpo, "InserirViagem Romaneio: " + NumeroRomaneio());
    exibirLog("Atenção! Falha no Envio de Viagem - " + mensagens, clRed);
    vMsgRetorno = "Falha";
    throw;
  }
  const std::string identificador = "InserirViagem Romaneio: " + NumeroRomaneio();
  // The trip code decides success, not the HTTP status alone: an answer that passed the checks
  // above without a cod_viagem lands in the else branch.
  if (!cod.empty()) {
    vStatusCode = resposta.status;
    // The stored code is what AtualizarViagem and CancelarViagem later put in their addresses.
    Executa(
        "UPDATE korva_ven.romaneio SET status_monitoramento = 1, id_viagem_trafegus = :cod\n"
        " WHERE sequencial_romaneio = :romaneio",
        {{"cod", Variant(cod)}, {"romaneio", Variant(vSequencialRomaneio)}});
    exibirLog("Viagem enviado com sucesso!", clGreen);
    vMsgRetorno = "Sucesso";
    vViagemFaturada = true;
    GravaLogIntegracao(ARecurso, 0, identificador, resposta.texto, corpo, NumeroRomaneio(), resposta.status, AIdAPI);
  } else {
    exibirLog(mensagens, clRed);
    vErro = true;
    vMsgRetorno = "Falha";
    // The log entry carries 999 in place of the HTTP status, which is how a refusal differs from a
    // sent trip there.
    GravaLogIntegracao(ARecurso, 0, identificador, resposta.texto, corpo, NumeroRomaneio(), 999, AIdAPI);
  }
  return true;
}

}  // namespace korva::integrations
