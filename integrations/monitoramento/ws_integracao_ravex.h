#pragma once
// SiviraFullWebServiceSoap: the client side of the route-monitoring provider's SOAP service.
// SOAP 1.1, document style with literal parts, UTF-8; one namespace (the provider's, a setting
// of the installation: KORVA_RAVEX_NAMESPACE) holds the operation elements and every record;
// SOAPAction is the namespace, "/" and the operation. The system calls two operations,
// ImportarViagem (register the trip of a load list) and CancelarViagem (cancel it); the others
// are registered by name only.
//
// Presence of a field: a text or list held in std::optional is written exactly when it was
// given a value (an empty text or list included); an integer, decimal or date-time held in
// std::optional is nillable and goes as nil when empty; the other fields are always written.
// Date-times are day numbers (TDateTime) read as UTC.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/datetime.h"
#include "platform/net/soap_client.h"

namespace korva::integrations::ravex {

using Texto = std::optional<std::string>;
using Inteiro = std::optional<int>;
using Decimal = std::optional<double>;
using DataHora = std::optional<TDateTime>;

// One product line of an invoice.
struct Item {
  uint8_t Sequencia = 0;
  Texto Codigo, Descricao, Unidade;
  Decimal Quantidade, ValorUnitario, PesoUnitario, PesoTotalBruto, PesoTotalLiquido, PesoLiquidoUnitario,
      CubagemUnitaria;
  Texto Lote;
  DataHora ValidoAte, FabricadoEm;
  int DiasValidade = 0;
};

// One invoice delivered at a stop.
struct NotaFiscal {
  int16_t Sequencia = 0;
  Texto Numero;
  Inteiro Serie;
  Texto TipoOperacao, Referencia;
  DataHora EstimativaInicio, EstimativaFim;
  Decimal Peso, PesoLiquido, Cubagem, Valor;
  Texto Observacoes, CodigoVendedor, CodigoPromotor, CodigoSupervisor, CodigoGerente, IdVendedor, NomeVendedor,
      FoneVendedor, EmailVendedor, NomeSupervisor, FoneSupervisor, EmailSupervisor, IdPromotor, NomePromotor,
      FonePromotor, EmailPromotor, IdGerente, NomeGerente, FoneGerente, EmailGerente;
  std::optional<std::vector<Item>> Itens;
  Inteiro DivisaoEmpresarial;
  Texto NumeroOrdem;
  int QtdCaixas = 0;
  bool OrdemEspecial = false;
  Inteiro NumeroPedido;
};

// One delivery stop.
struct Entrega {
  int16_t Sequencia = 0;
  Texto Codigo, Referencia;
  Decimal Latitude, Longitude;
  DataHora EstimativaInicio, EstimativaFim;
  Decimal Peso, Cubagem, Valor;
  Texto Endereco, Bairro, Cidade, TipoCliente;
  std::optional<std::vector<NotaFiscal>> NotasFiscais;
  int QtdCaixas = 0;
  Inteiro TempoEntrega;
  Texto IniRecebManha, FimRecebManha, IniRecebTarde, FimRecebTarde;
};

// The trip of a load list.
struct Viagem {
  Texto Identificador;
  DataHora EstimativaInicio, EstimativaFim;
  Inteiro IdCliente, IdEmbarcador, IdUnidade;
  Texto CNPJUnidade;
  Inteiro IdCooperativa, IdTransportadora;
  Texto CodigoOrigem, Origem, CodigoDestino, Destino;
  Inteiro TemperaturaMinima, TemperaturaMaxima;
  Texto Produto, Observacoes, Motorista, Placa, FoneMotorista, Tipo;
  Decimal Peso, Valor, Cubagem;
  int ViagemPrioritaria = 0;
  std::optional<std::vector<Entrega>> Entregas;
  Texto NumeroOrdemCarregamento;
  int QtdCaixas = 0;
  bool PossuiOrdemEspecial = false;
  DataHora InicioCarregamento, FimCarregamento, InicioPreFrio;
};

// The answer of both operations: Id above zero when the provider took the request (the trip's
// number at the provider), else a refusal explained by Mensagem.
struct Retorno {
  int Id = 0;
  Texto Mensagem, Identificador;
};

// How a record's fields are written: on the wire, or in the text copies the load list keeps.
enum class FormaEscrita { Soap, Copia };

// Writes the record's fields, in declaration order, as children of `elemento`.
void EscreveCampos(pugi::xml_node elemento, const Viagem& viagem, FormaEscrita forma);
void EscreveCampos(pugi::xml_node elemento, const Retorno& retorno, FormaEscrita forma);

// The text of a date-time as the copies write it, "YYYY-MM-DD hh:nn:ss" of its reading in the
// workstation's time zone; of a decimal, the shortest text with "." (15 significant digits).
std::string DataHoraCopia(TDateTime utc);
std::string DecimalTexto(double valor);

// The provider's namespace (KORVA_RAVEX_NAMESPACE, "http://tempuri.org" when unset).
std::string NamespaceRavex();

class SiviraFullWebServiceSoap {
 public:
  explicit SiviraFullWebServiceSoap(std::string endereco);

  Retorno ImportarViagem(const std::string& Login, const std::string& Senha, const Viagem& viagem);
  Retorno CancelarViagem(const std::string& Login, const std::string& Senha, int IdViagem,
                         const std::string& Identificador, const std::string& Cnpj, const std::string& Anomalia);

  net::SoapClient& Client() { return client_; }

 private:
  Retorno Chama(const std::string& operacao, const net::SoapEnvelope& envelope);
  net::SoapClient client_;
};

// The interface bound to `Addr`; the system calls it without WSDL and without a transport of its
// own (the client's transport lives as long as the interface).
std::unique_ptr<SiviraFullWebServiceSoap> GetSiviraFullWebServiceSoap(bool UseWSDL, const std::string& Addr);

// Registers SiviraFullWebServiceSoap (its 27 operations), the two plain-HTTP bindings and the
// record types with the SOAP runtime.
void RegistraSiviraFullWebService();

}  // namespace korva::integrations::ravex
