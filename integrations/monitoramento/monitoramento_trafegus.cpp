// The Trafegus trip insertion: the load with its vehicle, driver, origin and delivery places sent
// as one trip; the trip code answered is kept on the load.
#include <cstdlib>
#include <ctime>

#include "integrations/monitoramento/f_integracao_monitoramento_viagens.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"

namespace korva::integrations {

namespace {

constexpr const char* kSqlVeiculo =
    "SELECT e.numero_placa placa FROM korva_ven.romaneio r, korva_fro.equipamento e\n"
    " WHERE e.codigo_equipamento = r.codigo_veiculo\n"
    "   AND r.codigo_empresa = :codigo_empresa AND r.sequencial_romaneio = :sequencial_romaneio";

constexpr const char* kSqlMotorista =
    "SELECT f.nome motorista_nome, en.cpf_cnpj cpf_moto\n"
    "  FROM korva_ven.romaneio r, korva_rh.funcionario f, korva_ven.entidade en\n"
    " WHERE f.codigo_funcionario = r.codigo_motorista AND en.id_entidade(+) = f.id_entidade\n"
    "   AND r.codigo_empresa = :codigo_empresa AND r.sequencial_romaneio = :sequencial_romaneio";

constexpr const char* kSqlOrigem =
    "SELECT e.nome_fantasia, e.endereco, e.cep, e.numero, e.bairro, e.cidade, e.uf, c.latitude refe_latitude,\n"
    "       c.longitude refe_longitude\n"
    "  FROM korva_ven.romaneio r, korva_fis.empresa e, korva_fin.cliente c\n"
    " WHERE e.codigo_empresa = r.codigo_empresa AND c.cgc(+) = e.cgc\n"
    "   AND r.codigo_empresa = :codigo_empresa AND r.sequencial_romaneio = :sequencial_romaneio";

// The delivery places of the load's orders in ascending loading order (the last one is where the
// trip ends: the place loaded first).
constexpr const char* kSqlLocais =
    "SELECT SUBSTR(TRANSLATE(c.nome_fantazia, 'ÇÃÕ', 'CAO'), 1, 30) nome_fantasia,\n"
    "       SUBSTR(TRIM(NVL(l.endereco, c.endereco)), 1, 50) endereco, NVL(l.numero, c.numero) numero,\n"
    "       SUBSTR(NVL(l.bairro, c.bairro), 1, 30) bairro, NVL(l.uf, c.uf) estado,\n"
    "       REGEXP_REPLACE(NVL(l.cep, c.cep), '[^0-9]', '') cep, SUBSTR(NVL(l.latitude, c.latitude), 1, 10) latitude,\n"
    "       SUBSTR(NVL(l.longitude, c.longitude), 1, 10) longitude, NVL(l.cidade, c.cidade) codigo_municipio_ibge,\n"
    "       MIN(p.ordem_carregamento) ordem\n"
    "  FROM korva_ven.pedido p, korva_ven.romaneio r, korva_fin.cliente c, korva_fin.local_entrega l\n"
    " WHERE p.sequencial_romaneio = r.sequencial_romaneio\n"
    "   AND c.codigo_cliente = NVL(p.codigo_cliente_remessa, p.codigo_cliente)\n"
    "   AND l.sequencial_local_entrega(+) = p.sequencial_local_entrega\n"
    "   AND NVL(NVL(l.uf, c.uf), ' ') <> 'EX'\n"
    "   AND r.codigo_empresa = :codigo_empresa AND r.sequencial_romaneio = :sequencial_romaneio\n"
    " GROUP BY c.nome_fantazia, l.endereco, c.endereco, l.numero, c.numero, l.bairro, c.bairro, l.uf, c.uf, l.cep,\n"
    "       c.cep, l.latitude, c.latitude, l.longitude, c.longitude, l.cidade, c.cidade\n"
    " ORDER BY ordem";

nlohmann::ordered_json Local(data::Query& q, bool origem) {
  const auto t = [&q](const char* nome) { return q.FieldByName(nome).AsString(); };
  nlohmann::ordered_json local;
  local["vloc_descricao"] = t("nome_fantasia");
  local["logradouro"] = origem ? t("endereco") : t("endereco") + "," + t("numero");
  local["complemento"] = "";
  local["cep"] = t("cep");
  local["numero"] = t("numero");
  local["bairro"] = t("bairro");
  local["cida_descricao_ibge"] = origem ? t("cidade") : t("codigo_municipio_ibge");
  local["sigla_estado"] = origem ? t("uf") : t("estado");
  local["pais"] = "";
  local["refe_latitude"] = origem ? t("refe_latitude") : t("latitude");
  local["refe_longitude"] = origem ? t("refe_longitude") : t("longitude");
  return local;
}

// ISO 8601 local time with milliseconds and the workstation's UTC offset.
std::string DataHoraTrafegus(TDateTime momento) {
  const std::time_t agora = std::time(nullptr);
  std::tm local{};
  localtime_r(&agora, &local);
  const long minutos = local.tm_gmtoff / 60;
  std::string zona = "Z";
  if (minutos != 0)
    zona = (minutos < 0 ? "-" : "+") + FormatFloat("00", static_cast<double>(std::labs(minutos) / 60)) + ":" +
           FormatFloat("00", static_cast<double>(std::labs(minutos) % 60));
  return FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss.zzz", momento) + zona;
}

}  // namespace

bool TF_IntegracaoMonitoramentoViagens::InserirViagem(double AIdAPI, const std::string& ARecurso) {
  exibirLog("Enviando Viagem", clBlack);
  AbreRecurso(AIdAPI, ARecurso, "InserirViagem");
  const auto abre = [this](data::Query& q, const char* sql) {
    q.SQL.SetText(sql);
    q.ParamByName("codigo_empresa").SetAsInteger(vCodigoEmpresa);
    q.ParamByName("sequencial_romaneio").SetAsFloat(vSequencialRomaneio);
    q.Open();
  };
  Q_InserirViagemTrafegus.Close();
  Q_InserirViagemTrafegus.ParamByName("codigo_empresa").SetAsInteger(vCodigoEmpresa);
  Q_InserirViagemTrafegus.ParamByName("sequencial_romaneio").SetAsFloat(vSequencialRomaneio);
  Q_InserirViagemTrafegus.Open();
  data::Query veiculos, motoristas, origem, locais;
  abre(veiculos, kSqlVeiculo);
  abre(motoristas, kSqlMotorista);
  abre(origem, kSqlOrigem);
  abre(locais, kSqlLocais);

  nlohmann::ordered_json viagem = nlohmann::ordered_json::object();
  if (!Q_InserirViagemTrafegus.IsEmpty()) {
    const auto t = [this](const char* nome) { return Q_InserirViagemTrafegus.FieldByName(nome).AsString(); };
    // "1" for a trip within the company's state, "2" as soon as one note goes to another state.
    data::Query estados;
    estados.SQL.SetText(
        "SELECT COUNT(*) outros FROM korva_mat.nota_saida n, korva_fin.cliente c, korva_fis.empresa e\n"
        " WHERE c.codigo_cliente = n.codigo_cliente AND e.codigo_empresa = n.codigo_empresa\n"
        "   AND NVL(c.uf, e.uf) <> e.uf AND n.sequencial_romaneio = :sequencial_romaneio");
    estados.ParamByName("sequencial_romaneio").SetAsFloat(vSequencialRomaneio);
    estados.Open();
    viagem["viag_codigo_externo"] = t("viag_codigo_externo");
    viagem["viag_ttra_codigo"] = estados.FieldByName("outros").AsInteger() == 0 ? "1" : "2";
    viagem["viag_pgpg_codigo"] = t("viag_pgpg_codigo");
    viagem["documento_transportador"] = t("documento_transportador");
    viagem["viag_valor_carga"] = PontoDecimal(FormatFloat("0.00", Q_InserirViagemTrafegus.FieldByName("viag_valor_carga").AsFloat()));
    viagem["veiculos"] = nlohmann::ordered_json::array();
    for (veiculos.First(); !veiculos.Eof(); veiculos.Next())
      viagem["veiculos"].push_back({{"placa", veiculos.FieldByName("placa").AsString()}});
    viagem["motoristas"] = nlohmann::ordered_json::array();
    for (motoristas.First(); !motoristas.Eof(); motoristas.Next())
      viagem["motoristas"].push_back({{"cpf_moto", motoristas.FieldByName("cpf_moto").AsString()}});
    const TDateTime agora = Now();
    viagem["viag_previsao_inicio"] = DataHoraTrafegus(static_cast<TDateTime>(static_cast<double>(agora) + 600.0 / 86400));
    viagem["viag_previsao_fim"] = DataHoraTrafegus(static_cast<TDateTime>(static_cast<double>(agora) + 1));
    viagem["coordenadas"] = Q_Romaneio.Active() ? Q_Romaneio.FieldByName("polyline_roteirizador").AsString() : "";
    viagem["origem"] = Local(origem, true);
    viagem["locais"] = nlohmann::ordered_json::array();
    for (locais.First(); !locais.Eof(); locais.Next()) viagem["locais"].push_back(Local(locais, false));
    if (!locais.IsEmpty()) {
      locais.First();
      nlohmann::ordered_json destino = Local(locais, false);
      destino["logradouro"] = locais.FieldByName("endereco").AsString();
      viagem["destino"] = destino;
    }
  }
  nlohmann::ordered_json raiz;
  raiz["viagem"] = nlohmann::ordered_json::array({viagem});
  const std::string corpo = raiz.dump(2);
  vMsgRetorno.clear();
  Resposta resposta;
  std::string mensagens;
  std::string cod;
  try {
    resposta = Executa("POST", Recurso(), corpo);
    const auto json = AnalisaResposta(resposta.texto);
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
  if (!cod.empty()) {
    vStatusCode = resposta.status;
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
    GravaLogIntegracao(ARecurso, 0, identificador, resposta.texto, corpo, NumeroRomaneio(), 999, AIdAPI);
  }
  return true;
}

}  // namespace korva::integrations
