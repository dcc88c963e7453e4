/*
 * Sends a load's trip to the Ravex SOAP service, or cancels it there, and records the outcome on
 * the load. Both operations begin with the company's settings, call the service client, turn its
 * return into an XML copy and report through their output parameters. The copies are built here,
 * apart from the client's own message, and carry a mask where the credentials go. A positive id in
 * the return means accepted, and it decides what is written to the load. An Exception raised while
 * building, calling or updating becomes text in Mensagem.
 */
#include "integrations/monitoramento/u_integracao_monitoramento.h"

#include <sstream>

#include "frame/korva_lookups.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/query.h"

namespace korva::integrations {

namespace {

// What stands in the request copy for the login and the password.
constexpr const char* kMascara = "********";

// Filled by LeParametros for a single operation. It holds the password in clear text, so it is
// handed to the client but not to MontaEnvelopeXML.
struct Parametros {
  bool ativo = false;
  std::string url, usuario, senha, cancelamento;
};

// The settings gate: the company's row read, nothing done unless monitoring is on with the SOAP
// layout, and a missing address, login or password named in Mensagem.
bool LeParametros(int CodigoEmpresa, Parametros& parametros, std::string& Mensagem) {
  data::Query q;
  q.SQL.SetText(
      "SELECT utiliza_monitoramento_viagem, layout_integracao, web_service_url, web_service_usuario,\n"
      "       web_service_senha, codigo_cancelamento\n"
      "  FROM korva_ven.parametros WHERE codigo_empresa = :codigo_empresa");
  q.ParamByName("codigo_empresa").SetAsInteger(CodigoEmpresa);
  q.Open();
  // Returns false with Mensagem untouched, so the caller ends with an empty message: monitoring
  // not in use is not an error.
  if (q.IsEmpty() || q.FieldByName("utiliza_monitoramento_viagem").AsInteger() != 1 ||
      q.FieldByName("layout_integracao").AsString() != "R")
    return false;
  parametros.url = q.FieldByName("web_service_url").AsString();
  parametros.usuario = q.FieldByName("web_service_usuario").AsString();
  parametros.senha = q.FieldByName("web_service_senha").AsString();
  parametros.cancelamento = q.FieldByName("codigo_cancelamento").AsString();
  // Only the first gap is named, in the order address, login, password. With login and password
  // both empty, the message speaks of the login.
  if (parametros.url.empty()) Mensagem = "URL do webservice não está parametrizado!";
  else if (parametros.usuario.empty()) Mensagem = "O Usuário do webservice não está parametrizado!";
  else if (parametros.senha.empty()) Mensagem = "A Senha do webservice não está parametrizado!";
  // Relies on the caller having cleared Mensagem; text left from an earlier call would read as a
  // missing setting.
  return Mensagem.empty();
}

// While a trip is built and sent the module's numbers use "." as the decimal separator; every
// way out leaves ",".
class SeparadorPonto {
 public:
  // Changes the settings shared by the whole module, so other number formatting during the
  // object's life is affected too.
  SeparadorPonto() { ModuleFormatSettings().DecimalSeparator = '.'; }
  ~SeparadorPonto() { ModuleFormatSettings().DecimalSeparator = ','; }
  // A copy would put the comma back when destroyed, while the trip is still being written, so
  // copying is ruled out.
  SeparadorPonto(const SeparadorPonto&) = delete;
  SeparadorPonto& operator=(const SeparadorPonto&) = delete;
};

// The name is used as the operation's element and, with "Response" added, as the element of its
// return.
const char* NomeServico(TServico servico) {
  return servico == TServico::ImportarViagem ? "ImportarViagem" : "CancelarViagem";
}

// The envelope of a copy: soap:Envelope with the soap, xsd and xsi prefixes, and its soap:Body.
pugi::xml_node NovoEnvelope(pugi::xml_document& documento) {
  // The node handed back belongs to the document, which must therefore outlive it; callers keep
  // the document as a local until the text is produced.
  pugi::xml_node declaracao = documento.append_child(pugi::node_declaration);
  declaracao.append_attribute("version") = "1.0";
  declaracao.append_attribute("encoding") = "utf-8";
  pugi::xml_node envelope = documento.append_child("soap:Envelope");
  envelope.append_attribute("xmlns:soap") = net::SoapEnvelopeNamespace(net::SoapVersion::Soap11);
  envelope.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
  envelope.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
  return envelope.append_child("soap:Body");
}

// Raw format writes no indentation or line breaks, and the encoding matches the utf-8 stated in
// the declaration.
std::string TextoDocumento(const pugi::xml_document& documento) {
  std::ostringstream texto;
  documento.save(texto, "", pugi::format_raw, pugi::encoding_utf8);
  return texto.str();
}

// Each call uses its own query and binds values by name, so the XML texts never become part of the
// SQL. Errors are left to the caller.
void ExecutaNoRomaneio(const std::string& sql, const std::vector<std::pair<std::string, Variant>>& parametros) {
  data::Query comando;
  comando.SQL.SetText(sql);
  for (const auto& [nome, valor] : parametros) comando.ParamByName(nome).SetValue(valor);
  comando.ExecSQL();
}

}  // namespace

// Copy of the request, for keeping and showing. The callers pass the service address as the
// namespace.
std::string MontaEnvelopeXML(const ravex::Viagem& viagem, const std::string& ns, TServico servico) {
  pugi::xml_document documento;
  pugi::xml_node operacao = NovoEnvelope(documento).append_child(NomeServico(servico));
  operacao.append_attribute("xmlns") = ns.c_str();
  // Login and password outside the operation's namespace, never in the clear.
  for (const char* nome : {"Login", "Senha"}) {
    pugi::xml_node credencial = operacao.append_child(nome);
    credencial.append_attribute("xmlns") = "";
    credencial.text() = kMascara;
  }
  ravex::EscreveCampos(operacao.append_child("Viagem"), viagem, ravex::FormaEscrita::Copia);
  return TextoDocumento(documento);
}

// Copy of the return: ImportarViagem is wrapped as ImportarViagemResponse. It has no credentials
// to mask.
std::string MontaEnvelopeXML(const ravex::Retorno& retorno, const std::string& ns, TServico servico) {
  pugi::xml_document documento;
  const std::string nome = std::string(NomeServico(servico)) + "Response";
  pugi::xml_node operacao = NovoEnvelope(documento).append_child(nome.c_str());
  operacao.append_attribute("xmlns") = ns.c_str();
  ravex::EscreveCampos(operacao.append_child(nome.c_str()), retorno, ravex::FormaEscrita::Copia);
  return TextoDocumento(documento);
}

// Both XML texts are saved whatever the result. A positive id marks the load 'A' with date, user
// and protocol; zero or a negative id marks it 'P' and empties those three, so nothing of an
// earlier sending remains beside a refusal.
void AtualizaRomaneioEnvio(const std::string& XmlEnvio, const std::string& XmlRetorno, int Id,
                           double SequencialRomaneio) {
  if (Id > 0)
    ExecutaNoRomaneio(
        "UPDATE korva_ven.romaneio\n"
        "   SET xml_envio_monitoramento = :envio, xml_retorno_monitoramento = :retorno, status_monitoramento = 'A',\n"
        "       data_envio_monitoramento = :data, usuario_envio_monitoramento = :usuario, protocolo_envio_moni = :id\n"
        " WHERE sequencial_romaneio = :romaneio",
        {{"envio", Variant(XmlEnvio)},
         {"retorno", Variant(XmlRetorno)},
         {"data", Variant::FromDate(DataServidor())},
         {"usuario", Variant(UsuarioAtual())},
         {"id", Variant(Id)},
         {"romaneio", Variant(SequencialRomaneio)}});
  else
    ExecutaNoRomaneio(
        "UPDATE korva_ven.romaneio\n"
        "   SET xml_envio_monitoramento = :envio, xml_retorno_monitoramento = :retorno, status_monitoramento = 'P',\n"
        "       data_envio_monitoramento = NULL, usuario_envio_monitoramento = NULL, protocolo_envio_moni = NULL\n"
        " WHERE sequencial_romaneio = :romaneio",
        {{"envio", Variant(XmlEnvio)}, {"retorno", Variant(XmlRetorno)}, {"romaneio", Variant(SequencialRomaneio)}});
}

// Without a positive id the load is left as it is, still showing the sent trip. The columns
// written by the sending are not cleared on cancellation.
void AtualizaRomaneioCancelamento(int Id, double SequencialRomaneio) {
  if (Id <= 0) return;
  ExecutaNoRomaneio(
      "UPDATE korva_ven.romaneio\n"
      "   SET status_monitoramento = 'C', data_cancelamento_moni = :data, usuario_cancelamento_moni = :usuario\n"
      " WHERE sequencial_romaneio = :romaneio",
      {{"data", Variant::FromDate(DataServidor())},
       {"usuario", Variant(UsuarioAtual())},
       {"romaneio", Variant(SequencialRomaneio)}});
}

// The outputs are reset first, so an early return cannot leave values of a previous call.
// IdRetorno stays at -1 until the service has answered.
void EnviaViagemMonitoramento(std::string& XmlEnvio, std::string& XmlRetorno, int& IdRetorno,
                              std::string& Mensagem, bool AtualizaRomaneio, double SequencialRomaneio,
                              int CodigoEmpresa) {
  Mensagem.clear();
  XmlEnvio.clear();
  XmlRetorno.clear();
  IdRetorno = -1;
  // Lives to the end of the function, covering the building, the call and the update, and its
  // destructor also runs on the early return and after an exception.
  const SeparadorPonto separador;
  Parametros parametros;
  if (!LeParametros(CodigoEmpresa, parametros, Mensagem)) return;
  try {
    const auto cliente = ravex::GetSiviraFullWebServiceSoap(false, parametros.url);
    ravex::Viagem viagem;
    MontaViagem(viagem, SequencialRomaneio);
    // Made before the call, so XmlEnvio is filled even when the service cannot be reached. In that
    // case the load is not updated, as the update comes after the answer.
    XmlEnvio = MontaEnvelopeXML(viagem, parametros.url, TServico::ImportarViagem);
    const ravex::Retorno retorno = cliente->ImportarViagem(parametros.usuario, parametros.senha, viagem);
    XmlRetorno = MontaEnvelopeXML(retorno, parametros.url, TServico::ImportarViagem);
    IdRetorno = retorno.Id;
    // Id 15 with the text OK gives "15 - OK"; a return without a message gives "15 - ".
    Mensagem = std::to_string(retorno.Id) + " - " + retorno.Mensagem.value_or("");
    // Still inside the try: if this update fails, Mensagem holds the error while IdRetorno keeps
    // the id the service gave.
    if (AtualizaRomaneio) AtualizaRomaneioEnvio(XmlEnvio, XmlRetorno, IdRetorno, SequencialRomaneio);
  } catch (const Exception& erro) {
    Mensagem = std::string("Falha no envio do XML. Erro: ") + erro.what();
  }
}

// Follows the same path as the sending, but returns no request copy and does not switch the
// decimal separator, as no trip is built.
void CancelaViagemMonitoramento(int IdViagem, const std::string& Identificador, const std::string& Cnpj,
                                std::string& Mensagem, bool AtualizaRomaneio, int& IdRetorno, std::string& XmlRetorno,
                                int CodigoEmpresa) {
  Mensagem.clear();
  XmlRetorno.clear();
  IdRetorno = -1;
  Parametros parametros;
  if (!LeParametros(CodigoEmpresa, parametros, Mensagem)) return;
  try {
    const auto cliente = ravex::GetSiviraFullWebServiceSoap(false, parametros.url);
    const ravex::Retorno retorno = cliente->CancelarViagem(parametros.usuario, parametros.senha, IdViagem,
                                                           Identificador, Cnpj, parametros.cancelamento);
    XmlRetorno = MontaEnvelopeXML(retorno, parametros.url, TServico::CancelarViagem);
    IdRetorno = retorno.Id;
    Mensagem = std::to_string(retorno.Id) + " - " + retorno.Mensagem.value_or("");
    // Identificador is also the load's number here, so it must be numeric text when
    // AtualizaRomaneio is set: "1234" updates load 1234.
    if (AtualizaRomaneio) AtualizaRomaneioCancelamento(IdRetorno, StrToFloat(Identificador));
  } catch (const Exception& erro) {
    Mensagem = std::string("Falha no envio do XML. Erro: ") + erro.what();
  }
}

}  // namespace korva::integrations
