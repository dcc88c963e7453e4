#pragma once
// The records of the meat-traceability remittance: a load list's orders, each with the boxes
// shipped and, for each production batch in them, the slaughtered animal sides the meat came
// from; and their XML text. A record owns its lists and members.
#include <cstdint>
#include <string>
#include <vector>

namespace korva::integrations::safetrace {

struct loteDesossa {
  std::string inter;
};

// One shipped box.
struct caixa {
  int32_t codigoArquivo = 0;
  std::string numeroPedido;
  int64_t codigoProduto = 0;
  std::string nomeProduto, pesoLiquidoProduto, idCaixa, dataDesossa;
  loteDesossa lote;
  std::string sifFrigorifico, numeroNota, palete;
  int64_t cnpjDestino = 0;
};

// One slaughtered animal side behind a batch.
struct entrada {
  int32_t codigoArquivo = 0;
  std::string numeroPedido, dataAbate, loteAbate, sequencialAbateLote, sexo, idBanda;
  int32_t qtdeDentes = 0;
  std::string acabamento, pesoCarcacaQuente, dataDesossa, loteDesossa, nomeQuarto, sifFrigorifico,
      razaosocialFrigorifico;
  int64_t cnpjFrigorifico = 0;
  std::string ufFrigorifico, municipioFrigorifico, nomePropriedade, razaoSocialPropriedade;
  int64_t cnpjPropriedade = 0;
  std::string ufPropriedade, nirfPropriedade, municipioPropriedade, latitudePropriedade, longitudePropriedade, CAR,
      codPropriedade, nfPropriedade, GTA, sifDesossa;
};

struct pedido {
  std::string tipoProteina, numeroPedido, emailRetorno, sifFrigorifico, siglaWebService;
  std::vector<entrada> entradas;
  std::vector<caixa> caixas;
};

struct romaneio {
  std::vector<pedido> pedidos;
};

// The XML text of a record: the document's declaration followed by the record's element
// ("pedidos" for a load list, "pedido" for an order), as the service reads it.
std::string GeraXMLSafeTrace(const romaneio& registro);
std::string GeraXMLSafeTrace(const pedido& registro);

// Registers the service's SOAP interface LeitorCarnesWS (operation "xml"), which nothing calls:
// the remittance goes through the outside library.
void RegistraLeitorCarnesWS();

}  // namespace korva::integrations::safetrace
