/*
 * Loads what an endorsement needs from the database, calls the insurer's web service and maps its
 * XML answer to a TXMLAverbacao. AverbarCTe drives it: LeDadosAverbacao decides whether there is
 * anything to send and to whom, and LeRetornoAverbacao interprets the reply. A CT-e without a
 * usable insurer is answered before the service object is created. The steps share no state beyond
 * the values they pass on.
 */
#include "edoc/averbacao/averbacao_seguro.h"

#include <pugixml.hpp>

#include "edoc/averbacao/ws_averbacao_atm.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "platform/net/xml_nodes.h"

namespace korva::edoc {

namespace {

// NVL counts an entry without a situation as 'P'. Without it NULL <> 'C' would not be true in SQL,
// and entries not yet given a situation would drop out.
constexpr const char* kSqlDadosAverbacao = R"(SELECT c.arquivo_cte,
       c.xml_cancelamento,
       s.utiliza_web_service,
       s.codigo_atm,
       s.usuario_web_service,
       s.senha_web_service
  FROM korva_fis.cte c,
       korva_fis.cte_seguro cs,
       korva_fis.seguradora s
 WHERE cs.id_cte = c.id_cte
   AND s.id_seguradora = cs.id_seguradora
   AND c.tipo_cte = 0
   AND cs.responsavel_seguro = 4
   AND NVL(cs.situacao_averbacao, 'P') <> 'C'
   AND c.id_cte = :id_cte)";

// The text of the element at `caminho` ("PROTOCOLO/DATA") below `no`; empty when it is missing.
std::string Valor(const pugi::xml_node& no, const char* caminho) {
  pugi::xml_node atual = no;
  std::string resto = caminho;
  // Takes one step of the path per turn: "PROTOCOLO/DATA" goes to child PROTOCOLO with "DATA"
  // left, then to DATA with nothing left. A missing step gives a null node, which ends the loop.
  while (!resto.empty() && atual) {
    const size_t barra = resto.find('/');
    atual = atual.child(resto.substr(0, barra).c_str());
    resto = barra == std::string::npos ? "" : resto.substr(barra + 1);
  }
  return atual ? atual.child_value() : "";
}

void LeDocumento(const pugi::xml_node& no, TXMLAverbacao& retorno) {
  retorno.NumDoc = Valor(no, "NUMDOC");
  retorno.SerieDoc = Valor(no, "SERIEDOC");
  retorno.FilialDoc = Valor(no, "FILIALDOC");
  retorno.CNPJEmissor = Valor(no, "CNPJEMISSOR");
}

// Takes the PROTOCOLO element itself, since it sits under the kind element in one answer and under
// ERRODETALHE in another. A null node leaves the three fields empty.
void LeProtocolo(const pugi::xml_node& protocolo, TXMLAverbacao& retorno) {
  retorno.DataAverbacao = Valor(protocolo, "DATA");
  retorno.HoraAverbacao = Valor(protocolo, "HORA");
  retorno.ProtocoloAverbacao = Valor(protocolo, "PROTOCOLONUMERO");
}

}  // namespace

TEnvioAverbacao LeDadosAverbacao(double IdCTe) {
  data::Query dados;
  dados.SQL.SetText(kSqlDadosAverbacao);
  dados.ParamByName("ID_CTE").SetAsFloat(IdCTe);
  dados.Open();
  TEnvioAverbacao envio;
  // The defaults carry the meaning here: utilizaWebService false and retorno -1, which AverbarCTe
  // reports as trNaoPossuiSeguradora.
  if (dados.IsEmpty()) return envio;
  envio.utilizaWebService = dados.FieldByName("UTILIZA_WEB_SERVICE").AsInteger() == 1;
  envio.usuario = dados.FieldByName("USUARIO_WEB_SERVICE").AsString();
  envio.senha = dados.FieldByName("SENHA_WEB_SERVICE").AsString();
  envio.codAtm = dados.FieldByName("CODIGO_ATM").AsString();
  envio.xmlCte = dados.FieldByName("ARQUIVO_CTE").AsString();
  envio.xmlCteCancel = dados.FieldByName("XML_CANCELAMENTO").AsString();
  envio.retorno = envio.utilizaWebService ? 1 : 0;
  return envio;
}

TXMLAverbacao LeRetornoAverbacao(const std::string& A) {
  TXMLAverbacao retorno;
  const std::string maiusculo = UpperCase(A);
  // Only picks the kind by text search, with AVERBADO winning over TESTE and ERRO as the fallback.
  // The element must still be found as a direct child of the root, whose own name is not checked.
  const char* tipo = maiusculo.find("<AVERBADO>") != std::string::npos ? "AVERBADO"
                     : maiusculo.find("<TESTE>") != std::string::npos  ? "TESTE"
                                                                       : "ERRO";
  retorno.XML = A;
  pugi::xml_document documento;
  const pugi::xml_parse_result lido = documento.load_string(A.c_str());
  if (!lido) throw Exception("Retorno da averbação do seguro inválido: " + net::ParseFailure(lido) + ".");
  const pugi::xml_node no = documento.document_element().child(tipo);
  if (!no) {
    // Nothing of the answer can be trusted: the document stays to be endorsed.
    retorno.tipoRetorno = trErroAverbacao;
    retorno.DescCompletaErro = "Retorno da averbação do seguro sem o elemento " + std::string(tipo) + ".";
    return retorno;
  }
  // Read for all three kinds, so an error answer also identifies its document.
  LeDocumento(no, retorno);
  if (std::string(tipo) != "ERRO") {
    LeProtocolo(no.child("PROTOCOLO"), retorno);
    retorno.tipoRetorno = std::string(tipo) == "AVERBADO" ? trAverbado : trTeste;
    return retorno;
  }
  // If ERRODETALHE is missing, the reads below give empty strings and the answer stays an error.
  const pugi::xml_node detalhe = no.child("ERRODETALHE");
  retorno.CodigoErro = Valor(detalhe, "CODIGO");
  retorno.ValorEnviado = Valor(detalhe, "VALORENVIADO");
  retorno.ValorEsperado = Valor(detalhe, "VALORESPERADO");
  retorno.Limite = Valor(detalhe, "LIMITE");
  retorno.DescCompletaErro = Valor(detalhe, "DESCCOMPLETA");
  retorno.tipoRetorno = trErroAverbacao;
  // The error fields stay filled although the kind becomes trAverbado, so callers must judge
  // success by tipoRetorno and not by an empty CodigoErro.
  if (retorno.CodigoErro == "001") {
    // Already endorsed: the insurer gives the protocol of the earlier endorsement.
    LeProtocolo(detalhe.child("PROTOCOLO"), retorno);
    retorno.tipoRetorno = trAverbado;
  }
  return retorno;
}

TXMLAverbacao AverbarCTe(double IdCTe, bool Cancelamento) {
  const TEnvioAverbacao envio = LeDadosAverbacao(IdCTe);
  if (!envio.utilizaWebService) {
    TXMLAverbacao retorno;
    // Only -1 and 0 get here, because LeDadosAverbacao sets 1 together with utilizaWebService.
    retorno.tipoRetorno = envio.retorno == -1 ? trNaoPossuiSeguradora : trNaoUtilizaWebService;
    return retorno;
  }
  const std::unique_ptr<ATMWebSvrPortType> servico = GetATMWebSvrPortType(false);
  // Both requests go through the same reader, so a cancellation answered with AVERBADO also
  // returns trAverbado; the caller has to remember which one it asked for.
  return LeRetornoAverbacao(
      servico->averbaCTe20(envio.usuario, envio.senha, envio.codAtm, Cancelamento ? envio.xmlCteCancel : envio.xmlCte));
}

}  // namespace korva::edoc
