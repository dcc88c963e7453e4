/*
 * Turns trip records into SOAP requests and the service's answer back into a Retorno. A Campos
 * overload per record lists its fields once, and Escritor writes them either for the wire or as a
 * readable copy, descending through its lists from trip to delivery, invoice and item.
 * ImportarViagem and CancelarViagem build an envelope and pass it to Chama, which registers the
 * interface when it is missing, looks up the SOAP action, sends the request and reads the answer's
 * fields.
 */
#include "integrations/monitoramento/ws_integracao_ravex.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/net/soap_registry.h"
#include "platform/net/xml_nodes.h"

namespace korva::integrations::ravex {

namespace {

// The key under which the interface is registered and looked up; Chama relies on both sides using
// this one constant.
constexpr const char* kInterface = "SiviraFullWebServiceSoap";

// The fields of each record in declaration order, handed to a writer `v`.
template <class V>
void Campos(V& v, const Item& r) {
  // The order of these calls is the order of the child elements, and the names are the element
  // names, so a reordered or renamed line changes the message itself. The same holds for the
  // overloads below.
  v.Int("Sequencia", r.Sequencia);
  v.Txt("Codigo", r.Codigo);
  v.Txt("Descricao", r.Descricao);
  v.Txt("Unidade", r.Unidade);
  v.Dec("Quantidade", r.Quantidade);
  v.Dec("ValorUnitario", r.ValorUnitario);
  v.Dec("PesoUnitario", r.PesoUnitario);
  v.Dec("PesoTotalBruto", r.PesoTotalBruto);
  v.Dec("PesoTotalLiquido", r.PesoTotalLiquido);
  v.Dec("PesoLiquidoUnitario", r.PesoLiquidoUnitario);
  v.Dec("CubagemUnitaria", r.CubagemUnitaria);
  v.Txt("Lote", r.Lote);
  v.Data("ValidoAte", r.ValidoAte);
  v.Data("FabricadoEm", r.FabricadoEm);
  v.Int("DiasValidade", r.DiasValidade);
}

// The writer is a template parameter because Escritor is defined further down; its methods are
// looked up only when a Campos is instantiated.
template <class V>
void Campos(V& v, const NotaFiscal& r) {
  v.Int("Sequencia", r.Sequencia);
  v.Txt("Numero", r.Numero);
  v.Int("Serie", r.Serie);
  v.Txt("TipoOperacao", r.TipoOperacao);
  v.Txt("Referencia", r.Referencia);
  v.Data("EstimativaInicio", r.EstimativaInicio);
  v.Data("EstimativaFim", r.EstimativaFim);
  v.Dec("Peso", r.Peso);
  v.Dec("PesoLiquido", r.PesoLiquido);
  v.Dec("Cubagem", r.Cubagem);
  v.Dec("Valor", r.Valor);
  v.Txt("Observacoes", r.Observacoes);
  v.Txt("CodigoVendedor", r.CodigoVendedor);
  v.Txt("CodigoPromotor", r.CodigoPromotor);
  v.Txt("CodigoSupervisor", r.CodigoSupervisor);
  v.Txt("CodigoGerente", r.CodigoGerente);
  v.Txt("IdVendedor", r.IdVendedor);
  v.Txt("NomeVendedor", r.NomeVendedor);
  v.Txt("FoneVendedor", r.FoneVendedor);
  v.Txt("EmailVendedor", r.EmailVendedor);
  v.Txt("NomeSupervisor", r.NomeSupervisor);
  v.Txt("FoneSupervisor", r.FoneSupervisor);
  v.Txt("EmailSupervisor", r.EmailSupervisor);
  v.Txt("IdPromotor", r.IdPromotor);
  v.Txt("NomePromotor", r.NomePromotor);
  v.Txt("FonePromotor", r.FonePromotor);
  v.Txt("EmailPromotor", r.EmailPromotor);
  v.Txt("IdGerente", r.IdGerente);
  v.Txt("NomeGerente", r.NomeGerente);
  v.Txt("FoneGerente", r.FoneGerente);
  v.Txt("EmailGerente", r.EmailGerente);
  // The first name is the wrapping element and the second the element of each member, so two lines
  // give one Itens holding two Item elements, placed between EmailGerente and DivisaoEmpresarial.
  v.Lista("Itens", "Item", r.Itens);
  v.Int("DivisaoEmpresarial", r.DivisaoEmpresarial);
  v.Txt("NumeroOrdem", r.NumeroOrdem);
  v.Int("QtdCaixas", r.QtdCaixas);
  v.Bool("OrdemEspecial", r.OrdemEspecial);
  v.Int("NumeroPedido", r.NumeroPedido);
}

template <class V>
void Campos(V& v, const Entrega& r) {
  v.Int("Sequencia", r.Sequencia);
  v.Txt("Codigo", r.Codigo);
  v.Txt("Referencia", r.Referencia);
  v.Dec("Latitude", r.Latitude);
  v.Dec("Longitude", r.Longitude);
  v.Data("EstimativaInicio", r.EstimativaInicio);
  v.Data("EstimativaFim", r.EstimativaFim);
  v.Dec("Peso", r.Peso);
  v.Dec("Cubagem", r.Cubagem);
  v.Dec("Valor", r.Valor);
  v.Txt("Endereco", r.Endereco);
  v.Txt("Bairro", r.Bairro);
  v.Txt("Cidade", r.Cidade);
  v.Txt("TipoCliente", r.TipoCliente);
  v.Lista("NotasFiscais", "NotaFiscal", r.NotasFiscais);
  v.Int("QtdCaixas", r.QtdCaixas);
  v.Int("TempoEntrega", r.TempoEntrega);
  v.Txt("IniRecebManha", r.IniRecebManha);
  v.Txt("FimRecebManha", r.FimRecebManha);
  v.Txt("IniRecebTarde", r.IniRecebTarde);
  v.Txt("FimRecebTarde", r.FimRecebTarde);
}

template <class V>
void Campos(V& v, const Viagem& r) {
  v.Txt("Identificador", r.Identificador);
  v.Data("EstimativaInicio", r.EstimativaInicio);
  v.Data("EstimativaFim", r.EstimativaFim);
  v.Int("IdCliente", r.IdCliente);
  v.Int("IdEmbarcador", r.IdEmbarcador);
  v.Int("IdUnidade", r.IdUnidade);
  v.Txt("CNPJUnidade", r.CNPJUnidade);
  v.Int("IdCooperativa", r.IdCooperativa);
  v.Int("IdTransportadora", r.IdTransportadora);
  v.Txt("CodigoOrigem", r.CodigoOrigem);
  v.Txt("Origem", r.Origem);
  v.Txt("CodigoDestino", r.CodigoDestino);
  v.Txt("Destino", r.Destino);
  v.Int("TemperaturaMinima", r.TemperaturaMinima);
  v.Int("TemperaturaMaxima", r.TemperaturaMaxima);
  v.Txt("Produto", r.Produto);
  v.Txt("Observacoes", r.Observacoes);
  v.Txt("Motorista", r.Motorista);
  v.Txt("Placa", r.Placa);
  v.Txt("FoneMotorista", r.FoneMotorista);
  v.Txt("Tipo", r.Tipo);
  v.Dec("Peso", r.Peso);
  v.Dec("Valor", r.Valor);
  v.Dec("Cubagem", r.Cubagem);
  v.Int("ViagemPrioritaria", r.ViagemPrioritaria);
  v.Lista("Entregas", "Entrega", r.Entregas);
  v.Txt("NumeroOrdemCarregamento", r.NumeroOrdemCarregamento);
  v.Int("QtdCaixas", r.QtdCaixas);
  v.Bool("PossuiOrdemEspecial", r.PossuiOrdemEspecial);
  v.Data("InicioCarregamento", r.InicioCarregamento);
  v.Data("FimCarregamento", r.FimCarregamento);
  v.Data("InicioPreFrio", r.InicioPreFrio);
}

// Used for writing an answer out again; reading one is done field by field in Chama, so a field
// added here has to be added there as well.
template <class V>
void Campos(V& v, const Retorno& r) {
  v.Int("Id", r.Id);
  v.Txt("Mensagem", r.Mensagem);
  v.Txt("Identificador", r.Identificador);
}

// The value is written as it stands, with milliseconds and a literal Z and without any zone
// conversion. In this format nn stands for minutes, since mm is the month.
std::string DataHoraXsd(TDateTime utc) { return FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss.zzz\"Z\"", utc); }

// Writes fields as child elements of one parent, on the wire or in a copy.
class Escritor {
 public:
  // Keeps only a handle to the parent node, so the document that owns the node has to outlive the
  // writer.
  Escritor(pugi::xml_node pai, FormaEscrita forma) : pai_(pai), forma_(forma) {}

  void Txt(const char* nome, const Texto& valor) {
    // A text that is present but empty still gets its element on the wire; only an unset one is
    // left out there. A copy shows the element in both cases.
    if (valor) Filho(nome).text() = valor->c_str();
    else if (copia()) Filho(nome);
  }
  void Int(const char* nome, const Inteiro& valor) {
    if (valor) Int(nome, static_cast<long long>(*valor));
    else Nulo(nome);
  }
  // Widening to long long makes a one-byte number come out as digits and not as a character: 7 is
  // written as "7".
  void Int(const char* nome, long long valor) { Filho(nome).text() = std::to_string(valor).c_str(); }
  void Bool(const char* nome, bool valor) {
    // XML Schema accepts the words true and false only in lower case; the capitalised form is for
    // the copies.
    Filho(nome).text() = copia() ? (valor ? "True" : "False") : (valor ? "true" : "false");
  }
  void Dec(const char* nome, const Decimal& valor) {
    if (valor) Filho(nome).text() = DecimalTexto(*valor).c_str();
    else Nulo(nome);
  }
  void Data(const char* nome, const DataHora& valor) {
    // The two forms can show different clock times for one value: the copy is shifted to the
    // workstation's zone, the wire form is not.
    if (valor) Filho(nome).text() = (copia() ? DataHoraCopia(*valor) : DataHoraXsd(*valor)).c_str();
    else Nulo(nome);
  }
  template <class T>
  void Lista(const char* nome, const char* tipo, const std::optional<std::vector<T>>& lista) {
    // A missing list leaves no element on the wire, whereas an empty list passes on and writes its
    // wrapper without members.
    if (!lista) {
      if (copia()) Filho(nome);
      return;
    }
    pugi::xml_node elemento = Filho(nome);
    for (const T& membro : *lista) {
      // A new writer per member, in the same form, makes the member's element the parent of its
      // fields. Campos may call Lista again, which is how one call on a trip reaches the items.
      Escritor escritor(elemento.append_child(tipo), forma_);
      Campos(escritor, membro);
    }
  }

 private:
  bool copia() const { return forma_ == FormaEscrita::Copia; }
  pugi::xml_node Filho(const char* nome) { return pai_.append_child(nome); }
  // A value not given: nil on the wire, an empty element in a copy.
  void Nulo(const char* nome) {
    // The attribute uses the xsi prefix without declaring it, so an element above, such as the
    // envelope, must bind it.
    pugi::xml_node elemento = Filho(nome);
    if (!copia()) elemento.append_attribute("xsi:nil") = "true";
  }

  pugi::xml_node pai_;
  FormaEscrita forma_;
};

// An absent or blank element gives 0. Trimming comes first because the check below demands that
// the number reaches the end of the text: "42" with a line break after it passes, "42a" raises an
// exception.
int InteiroResposta(const pugi::xml_node& registro, const char* nome) {
  const std::string texto = Trim(net::ChildByLocalName(registro, nome).text().get());
  if (texto.empty()) return 0;
  char* fim = nullptr;
  const long valor = std::strtol(texto.c_str(), &fim, 10);
  // The range test precedes the narrowing to int: 3000000000 fits a 64-bit long but not an int,
  // and is refused here instead of turning into another number.
  if (*fim != '\0' || valor < INT32_MIN || valor > INT32_MAX)
    throw Exception("Resposta do monitoramento com " + std::string(nome) + " inválido: " + texto);
  return static_cast<int>(valor);
}

// Keeps an absent element (unset) apart from an empty one (empty text), a difference Escritor
// shows again when it writes the record.
Texto TextoResposta(const pugi::xml_node& registro, const char* nome) {
  const pugi::xml_node elemento = net::ChildByLocalName(registro, nome);
  if (!elemento) return std::nullopt;
  return std::string(elemento.text().get());
}

}  // namespace

// Adds the fields as children of `elemento`, which the caller has already created and named.
// Escritor is local to this file, so other code writes records through these two functions.
void EscreveCampos(pugi::xml_node elemento, const Viagem& viagem, FormaEscrita forma) {
  Escritor escritor(elemento, forma);
  Campos(escritor, viagem);
}

void EscreveCampos(pugi::xml_node elemento, const Retorno& retorno, FormaEscrita forma) {
  Escritor escritor(elemento, forma);
  Campos(escritor, retorno);
}

// TDateTime counts days and 25569 is its value for the Unix epoch. For 25569.5 that gives 43200
// seconds; with an offset of -10800 seconds the result is 25569.5 - 0.125 = 25569.375, written
// with the time 09:00:00.
std::string DataHoraCopia(TDateTime utc) {
  // The instant's offset in the workstation's zone.
  const std::time_t instante = static_cast<std::time_t>(std::llround((static_cast<double>(utc) - 25569.0) * 86400.0));
  std::tm local{};
  // The offset is asked for this very instant and not for now, so a value from the other side of a
  // clock change gets the offset valid then.
  localtime_r(&instante, &local);
  const TDateTime hora = static_cast<TDateTime>(static_cast<double>(utc) + local.tm_gmtoff / 86400.0);
  return FormatDateTime("yyyy-mm-dd hh:nn:ss", hora);
}

// Fifteen significant digits hide binary noise and drop trailing zeros: 0.1 + 0.2 is written as
// "0.3" and 1234.50 as "1234.5".
std::string DecimalTexto(double valor) {
  char texto[40];
  std::snprintf(texto, sizeof texto, "%.15g", valor);
  return texto;
}

std::string NamespaceRavex() {
  const char* valor = std::getenv("KORVA_RAVEX_NAMESPACE");
  // An unset variable and an empty one both give the fallback. Envelopes read it at every call but
  // the registry keeps the value it was registered with, so the variable has to be set before the
  // first call.
  return valor && *valor ? std::string(valor) : std::string("http://tempuri.org");
}

SiviraFullWebServiceSoap::SiviraFullWebServiceSoap(std::string endereco) : client_(std::move(endereco)) {
  // Must agree with the version both operations give their envelopes.
  client_.SetVersion(net::SoapVersion::Soap11);
}

Retorno SiviraFullWebServiceSoap::Chama(const std::string& operacao, const net::SoapEnvelope& envelope) {
  // Registers on first use, so no start-up call is needed. It has to precede the lookup below,
  // whose result is used without a null test.
  if (net::InvRegistry().FindInterface(kInterface) == nullptr) RegistraSiviraFullWebService();
  const net::SoapResponse resposta =
      client_.Call(net::InvRegistry().FindInterface(kInterface)->SoapAction(operacao), envelope);
  // <operacaoResponse><operacaoResult>…fields…</operacaoResult></operacaoResponse>
  const pugi::xml_node registro = net::FirstElement(resposta.Result());
  Retorno retorno;
  // An answer without Id gives 0, which differs from the -1 callers get when no answer came. An Id
  // that is not a number raises only here, after the request has been sent.
  retorno.Id = InteiroResposta(registro, "Id");
  retorno.Mensagem = TextoResposta(registro, "Mensagem");
  retorno.Identificador = TextoResposta(registro, "Identificador");
  return retorno;
}

Retorno SiviraFullWebServiceSoap::ImportarViagem(const std::string& Login, const std::string& Senha,
                                                 const Viagem& viagem) {
  net::SoapEnvelope envelope(net::SoapStyle::DocumentLiteral, net::SoapVersion::Soap11);
  pugi::xml_node operacao = envelope.AddOperation("ImportarViagem", NamespaceRavex());
  envelope.AddParameter(operacao, "Login", Login);
  envelope.AddParameter(operacao, "Senha", Senha);
  // The wire form matters here: numbers and dates not given go out as nil and unset texts and
  // lists are left out, where a copy would show empty elements.
  EscreveCampos(operacao.append_child("Viagem"), viagem, FormaEscrita::Soap);
  return Chama("ImportarViagem", envelope);
}

Retorno SiviraFullWebServiceSoap::CancelarViagem(const std::string& Login, const std::string& Senha, int IdViagem,
                                                 const std::string& Identificador, const std::string& Cnpj,
                                                 const std::string& Anomalia) {
  net::SoapEnvelope envelope(net::SoapStyle::DocumentLiteral, net::SoapVersion::Soap11);
  pugi::xml_node operacao = envelope.AddOperation("CancelarViagem", NamespaceRavex());
  envelope.AddParameter(operacao, "Login", Login);
  envelope.AddParameter(operacao, "Senha", Senha);
  // The parameters are passed as text, so the trip's number is converted first.
  envelope.AddParameter(operacao, "IdViagem", std::to_string(IdViagem));
  envelope.AddParameter(operacao, "Identificador", Identificador);
  envelope.AddParameter(operacao, "Cnpj", Cnpj);
  envelope.AddParameter(operacao, "Anomalia", Anomalia);
  return Chama("CancelarViagem", envelope);
}

std::unique_ptr<SiviraFullWebServiceSoap> GetSiviraFullWebServiceSoap(bool UseWSDL, const std::string& Addr) {
  // Raises instead of ignoring the flag, because the operations are fixed in
  // RegistraSiviraFullWebService. Otherwise the caller receives a new client that it owns.
  if (UseWSDL) throw Exception("O contrato SiviraFullWebServiceSoap não é lido de um WSDL.");
  return std::make_unique<SiviraFullWebServiceSoap>(Addr);
}

void RegistraSiviraFullWebService() {
  // Read once, so the interface, the two HTTP bindings and the types are registered under the same
  // namespace.
  const std::string ns = NamespaceRavex();
  net::SoapInterfaceInfo soap;
  soap.Name = kInterface;
  soap.Namespace = ns;
  soap.Encoding = "utf-8";
  soap.Style = net::SoapStyle::DocumentLiteral;
  soap.ActionSeparator = "/";
  // An operation has to be listed here before Chama can look up its SOAP action; of these, the
  // class calls ImportarViagem and CancelarViagem.
  soap.Operations = {"sgrImportarProgramacao", "sgrAdicionarProgramacao", "sgrCancelaProgramacao",
                     "sgrEditarProgramacao",   "sgrRetornaReservasCliente", "Autenticar",
                     "ImportarVendedor",       "ImportarGerente",         "ImportarSupervisor",
                     "ImportarPromotor",       "ImportarMotorista",       "GravarLog",
                     "ImportarCliente",        "ImportarTransportadora",  "ImportarProduto",
                     "ImportarViagem",         "CancelarViagem",          "RetornarViagemDevolucao",
                     "ConsultaIndicadores",    "ImportarRoteiroViagem",   "RetornarAnomalias",
                     "RetornarNFsEntregues",   "RetornarStatusVeiculo",   "ConsultarPlacaDisponivel",
                     "ImportarViagemFaturada", "ImportarViagemPlanejada", "CancelarViagemPlanejada"};
  net::InvRegistry().RegisterInterface(std::move(soap));
  // The plain-HTTP bindings: every argument as text, no SOAP action; nothing calls them.
  for (const char* nome : {"SiviraFullWebServiceHttpGet", "SiviraFullWebServiceHttpPost"}) {
    // Built anew in each round, because the registry takes over the previous one by move.
    net::SoapInterfaceInfo http;
    http.Name = nome;
    http.Namespace = ns;
    http.HasSoapAction = false;
    http.Operations = {"Autenticar",          "GravarLog",          "ImportarVendedor",        "ImportarGerente",
                       "ImportarSupervisor",  "ImportarPromotor",   "ImportarMotorista",       "RetornarAnomalias",
                       "RetornarNFsEntregues", "RetornarStatusVeiculo", "ConsultarPlacaDisponivel"};
    net::InvRegistry().RegisterInterface(std::move(http));
  }
  for (const char* tipo :
       {"Viagem", "Entrega", "NotaFiscal", "Item", "Retorno", "ArrayOfEntrega", "ArrayOfNotaFiscal", "ArrayOfItem",
        "programacao", "DestinatarioProgramacao", "sgrAdicionarProgramacaoResult", "sgrEditarProgramacaoResult",
        "sgrCancelaProgramacaoResult", "sgrRetornaReservasClienteResult", "sgrRetornaReservasCliente", "Table1",
        "ReturnDataset", "Anomalia", "ItemAnomalia", "CoordenadaRoteiro", "RoteiroViagem", "Indicadores",
        "ViagemPlanejada", "EntregaPlanejada", "StatusVeiculo", "NotaEntregue", "Pessoa", "Motorista", "Cliente",
        "Transportadora", "Produto", "RetornoDevolucao", "ItemDevolucao"})
    net::InvRegistry().RegisterType({tipo, ns});
}

}  // namespace korva::integrations::ravex
