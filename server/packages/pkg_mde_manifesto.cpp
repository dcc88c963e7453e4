// korva_fis.pkg_mde.manifesto_mde_individual(tipo, especie, chave, empresa, justificativa,
//   data_evento, fuso): the recipient's manifest event of a received document, sent to the tax
//   authority's national environment and recorded in korva_nfe.historico_manifesto with its
//   date (the event's, as the clerk gave it; now when none is given), the user, the justification
//   and the authority's answer, its fields split by the company's edoc_delimitador ("|" when not
//   set): text, situation (AUTORIZADA or REJEITADA), status, protocol and the event's date and
//   time with its zone (the company state's fuso_horario when none is given).
//
// The stand-in answers as the authority does (the layouts of events 210200 confirmation, 210210
// awareness, 210220 unawareness and 210240 operation not performed; 610110 the CT-e taker's
// disagreement, which the caller sends as '1' and the history records as 'X'):
//   215 the zone is not a layout's zone ("-03:00"), or the justification breaks its layout: the
//       operation not performed and the disagreement take 15 to 255 characters, the unawareness
//       none or 15 to 255, none of them a blank at its ends nor characters beyond Latin-1;
//   577 the event is dated before the document was issued (its dhemi among the received);
//   573 the key has that event registered already (the answer's text names it
//       "Duplicidade de evento");
//   655 an awareness, or a second concluding event, after the key's concluding one (a
//       confirmation, an unawareness or an operation not performed: one a key);
// else 135, registered with a protocol. A registered event marks the received document's
// manifestation as confirmed (cienciaoperacao_confirmada 'S').
#include <cmath>
#include <regex>

#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/sql/server_objects.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

// A manifest event as its layout names it.
struct EventoManifesto {
  std::string codigo;  // as the history records it
  const char* tipo;    // tpEvento
  const char* descricao;
  enum { Nenhuma, Opcional, Obrigatoria } justificativa;
};

EventoManifesto Evento(const std::string& codigo, bool cte) {
  if (cte) return {"X", "610110", "Prestação do Serviço em Desacordo", EventoManifesto::Obrigatoria};
  if (codigo == "1") return {codigo, "210200", "Confirmação da Operação", EventoManifesto::Nenhuma};
  if (codigo == "3") return {codigo, "210220", "Desconhecimento da Operação", EventoManifesto::Opcional};
  if (codigo == "4") return {codigo, "210240", "Operação não Realizada", EventoManifesto::Obrigatoria};
  return {codigo, "210210", "Ciência da Operação", EventoManifesto::Nenhuma};
}

// A text of the layouts: blank to "ÿ", neither beginning nor ending with a blank.
bool TextoDoLeiaute(const std::string& texto) {
  if (texto.empty() || texto.front() == ' ' || texto.back() == ' ') return false;
  for (size_t i = 0; i < texto.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(texto[i]);
    if (c < 0x20 || c == 0x7F || c > 0xC3) return false;
    if (c >= 0xC2) ++i;  // U+0080..U+00FF
  }
  return true;
}

// The reason the authority refuses the justification (status 215), "" when it takes it.
std::string RecusaDaJustificativa(const EventoManifesto& evento, const std::string& justificativa) {
  if (evento.justificativa == EventoManifesto::Nenhuma) return "";
  if (justificativa.empty() && evento.justificativa == EventoManifesto::Opcional) return "";
  const int tamanho = Length(justificativa);
  if (tamanho < 15 || tamanho > 255 || !TextoDoLeiaute(justificativa))
    return std::string("Rejeição: Falha no Schema XML - a justificativa (xJust) do evento ") + evento.tipo +
           " deve ter de 15 a 255 caracteres, sem brancos nas pontas; a enviada tem " + std::to_string(tamanho);
  return "";
}

// The company state's zone, "-03:00" when none is stored.
std::string FusoDaEmpresa(sql::Connection& connection, const Variant& empresa) {
  const Variant fuso = FirstValue(connection,
                                  "SELECT es.fuso_horario FROM korva_fis.empresa e, korva_mat.estado es "
                                  "WHERE e.codigo_empresa = :empresa AND es.uf = e.uf",
                                  {{"EMPRESA", empresa}});
  return fuso.IsNullOrEmpty() ? std::string("-03:00") : Trim(fuso.AsString());
}

// A protocol of the national environment: "891", the year's two digits and a sequence of ten.
std::string Protocolo(sql::Connection& connection) {
  const double registrados = Number(FirstValue(
      connection, "SELECT COUNT(*) FROM korva_nfe.historico_manifesto WHERE webservice_retorno LIKE '%AUTORIZADA%'"));
  char texto[32];
  std::snprintf(texto, sizeof texto, "891%s%010lld", FormatDateTime("yy", Now()).c_str(),
                static_cast<long long>(registrados) + 1);
  return texto;
}

void ManifestoIndividual(sql::Connection& connection, std::vector<Variant>& args) {
  const Variant chave = Arg(args, 2);
  const bool cte = !Arg(args, 1).IsNullOrEmpty() && Arg(args, 1).AsString() == "CTE";
  const EventoManifesto evento = Evento(Arg(args, 0).IsNullOrEmpty() ? std::string() : Arg(args, 0).AsString(), cte);
  const Variant empresa = Arg(args, 3);
  const std::string justificativa = Arg(args, 4).IsNullOrEmpty() ? std::string() : Arg(args, 4).AsString();
  const Variant dadaEvento = Arg(args, 5);
  const TDateTime dataEvento = dadaEvento.IsNullOrEmpty() ? Now() : dadaEvento.AsDouble();
  const std::string fuso =
      Arg(args, 6).IsNullOrEmpty() ? FusoDaEmpresa(connection, empresa) : Trim(Arg(args, 6).AsString());
  const Variant configurado = FirstValue(
      connection, "SELECT edoc_delimitador FROM korva_nfe.parametros WHERE codigo_empresa = :empresa",
      {{"EMPRESA", empresa}});
  const std::string d = configurado.IsNullOrEmpty() ? std::string("|") : configurado.AsString();
  const std::string dhEvento = FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss", dataEvento) + fuso;

  std::string cStat, motivo;
  static const std::regex zona("[-+](0[0-9]|1[01]):00|\\+12:00");
  if (!std::regex_match(fuso, zona)) {
    cStat = "215";
    motivo = "Rejeição: Falha no Schema XML - o fuso do evento (dhEvento) deve ser como -03:00; o enviado é \"" + fuso +
             "\"";
  } else if (const std::string recusa = RecusaDaJustificativa(evento, justificativa); !recusa.empty()) {
    cStat = "215";
    motivo = recusa;
  } else {
    const Variant emissao = FirstValue(connection,
                                       "SELECT MIN(dhemi) FROM korva_fis.mde_consultaretorno WHERE chave = :chave",
                                       {{"CHAVE", chave}});
    // Whether the authority registered for the key an event of one of the codes.
    const auto registrado = [&](const std::vector<std::string>& codigos) {
      std::string lista;
      std::vector<std::pair<std::string, Variant>> valores = {{"CHAVE", chave}};
      for (size_t i = 0; i < codigos.size(); ++i) {
        lista += (i ? ", :c" : ":c") + std::to_string(i);
        valores.emplace_back("C" + std::to_string(i), Variant(codigos[i]));
      }
      return Number(FirstValue(connection,
                               "SELECT COUNT(*) FROM korva_nfe.historico_manifesto WHERE chave_acesso = :chave "
                               "AND webservice_retorno LIKE '%AUTORIZADA%' AND evento IN (" + lista + ")",
                               valores)) > 0;
    };
    if (!emissao.IsNullOrEmpty() && dataEvento < emissao.AsDouble()) {
      cStat = "577";
      motivo = "Rejeição: A data do evento não pode ser menor que a data de emissão da " +
               std::string(cte ? "CT-e" : "NF-e");
    } else if (registrado({evento.codigo})) {
      cStat = "573";
      motivo = "Rejeição: Duplicidade de evento";
    } else if (!cte && registrado({"1", "3", "4", "CO", "DO", "OR"})) {
      cStat = "655";
      motivo = "Rejeição: Evento de " + std::string(evento.descricao) +
               " informado após a manifestação final do destinatário";
    }
  }
  const bool aceito = cStat.empty();
  std::string protocolo;
  if (aceito) {
    cStat = "135";
    motivo = std::string("Evento registrado e vinculado a ") + (cte ? "CT-e" : "NF-e");
    protocolo = Protocolo(connection);
  }
  const std::string retorno =
      motivo + d + (aceito ? "AUTORIZADA" : "REJEITADA") + d + cStat + d + protocolo + d + dhEvento;
  connection.Execute(
      "INSERT INTO korva_nfe.historico_manifesto (id_historico_manifesto, chave_acesso, evento, data, data_evento, "
      "usuario, justificativa, webservice_retorno) "
      "SELECT NVL(MAX(id_historico_manifesto), 0) + 1, :chave, :evento, SYSDATE, :data_evento, USER, :justificativa, "
      ":retorno FROM korva_nfe.historico_manifesto",
      {{"CHAVE", chave},
       {"EVENTO", Variant(evento.codigo)},
       {"DATA_EVENTO", Variant::FromDate(dataEvento)},
       {"JUSTIFICATIVA", Arg(args, 4)},
       {"RETORNO", Variant(retorno)}});
  if (aceito)
    connection.Execute("UPDATE korva_fis.mde_consultaretorno SET cienciaoperacao_confirmada = 'S' "
                       "WHERE chave = :chave AND codigo_empresa = :empresa",
                       {{"CHAVE", chave}, {"EMPRESA", empresa}});
}

}  // namespace

void RegisterPkgMdeManifesto() {
  sql::ServerObjects::Instance().RegisterProcedure({"KORVA_FIS.PKG_MDE.MANIFESTO_MDE_INDIVIDUAL",
                                                    {{"PV_TIPO_MANIFESTO", sql::ParamDirection::In},
                                                     {"PV_ESPECIE", sql::ParamDirection::In},
                                                     {"PV_CHAVE", sql::ParamDirection::In},
                                                     {"PN_COD_EMPRESA", sql::ParamDirection::In},
                                                     {"PV_JUSTIFICATIVA", sql::ParamDirection::In},
                                                     {"PD_DATA_EVENTO", sql::ParamDirection::In},
                                                     {"PV_FUSO", sql::ParamDirection::In}},
                                                    ManifestoIndividual});
}

}  // namespace korva::server
