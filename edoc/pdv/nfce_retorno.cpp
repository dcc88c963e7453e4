#include "edoc/pdv/nfce_retorno.h"

#include "platform/base/exceptions.h"
#include "platform/base/text.h"

namespace korva::edoc {

namespace {

bool Contem(const std::string& texto, const char* trecho) { return texto.find(trecho) != std::string::npos; }

std::string LetraDaSituacao(const std::string& situacao) {
  const std::string u = AnsiUpperCase(situacao);
  if (u == "AUTORIZADA") return "A";
  if (u == "CANCELADA") return "C";
  if (u == "DENEGADA") return "G";
  if (u == "REJEITADA" || u == "INUTILIZADA") return "D";
  return situacao;
}

// The descriptions that tell the coupon is still being processed, in the order they are tested.
bool EmProcessamento(const std::string& descricao, const std::string& situacao) {
  const std::string u = AnsiUpperCase(descricao);
  for (const char* trecho : {"INDEVIDO", "EXISTE NFE JA AUTORIZADO", "LOTE EM PROCESSAMENTO", "DUPLICIDADE",
                             "INVALIDCONTENTTYPE", "OPERATION TIMED OUT", "NAO CONSTA NA BASE DE DADOS DA SEFAZ",
                             "NÃO CONSTA NA BASE DE DADOS DA SEFAZ", "ENVIADA", "ENVIADO"})
    if (Contem(u, trecho)) return true;
  const std::string inicio = Copy(situacao, 1, 1);
  return Contem(u, "NULL") && inicio != "A" && inicio != "C" && inicio != "G";
}

}  // namespace

void tratarRetornoConsultaNFCe(const std::string& texto, TRetornoManager& retorno, double id,
                               const std::string& delimitador, const TDescricaoSituacaoNFCe& descricao) {
  retorno.id_documento = id;
  const std::string s = LerCamposRetorno(texto, delimitador, retorno);
  if (!Trim(s).empty()) retorno.xmlDestinatario = s;

  retorno.situacao = LetraDaSituacao(retorno.situacao);
  if (EmProcessamento(retorno.descricaoRetorno, retorno.situacao)) retorno.situacao = "P";
  if (!retorno.situacao.empty() && descricao) retorno.descricaoSituacao = descricao(retorno.situacao);
}

TRetornoManager lerRetornoCancelamentoNFCe(const std::string& retorno, const std::string& delimitador) {
  TRetornoManager resultado;
  std::string s = retorno;
  resultado.protocoloCancelamento = CampoRetorno(s, delimitador);
  resultado.codigoRetorno = CampoRetorno(s, delimitador);
  resultado.descricaoRetorno = s;
  return resultado;
}

void lerRetornoNFCe(const std::string& retorno, TRetornoManager& resultado, const std::string& delimitador) {
  std::string s = retorno;
  resultado.protocolo = CampoRetorno(s, delimitador);
  resultado.codigoRetorno = CampoRetorno(s, delimitador);
  resultado.descricaoRetorno = s;
}

void validarRejeicaoNFCe(const std::string& retorno, const std::string& delimitador) {
  const std::string u = AnsiUpperCase(retorno);
  if (!Contem(retorno, "EXCEPTION") && !Contem(u, "REJEICAO") && !Contem(u, "|102|")) return;
  std::string s = retorno;
  CampoRetorno(s, delimitador);
  CampoRetorno(s, delimitador);
  throw Exception(s);
}

std::string removerCDATA(const std::string& texto) {
  std::string xml = texto;
  if (Contem(AnsiUpperCase(xml), "<![CDATA[<")) Delete(xml, 1, 9);
  if (const size_t fim = xml.find("\\linedelimiter]]>"); fim != std::string::npos) xml.erase(fim, 17);
  if (const size_t fim = xml.find("]]>"); fim != std::string::npos) xml.erase(fim, 3);
  // The answer line goes on after the field (its delimiter, the line break): the XML ends at
  // its last ">".
  if (const size_t ultimo = xml.rfind('>'); ultimo != std::string::npos && StartsStr("<", TrimLeft(xml)))
    xml.erase(ultimo + 1);
  return xml;
}

void tratarRetornoContingenciaNFCe(const std::string& retornoTexto, TRetornoManager& retorno, const std::string& modo,
                                   TTipoEnvioNFCe tipoEnvio, double id, const std::string& delimitador,
                                   const TDescricaoSituacaoNFCe& descricao) {
  try {
    const std::string u = AnsiUpperCase(retornoTexto);
    bool aceita = false;
    if (modo == "FS-DA") aceita = Contem(u, "REGISTRADA") && Contem(u, "999");
    else if (modo == "DPEC") aceita = Contem(u, "DPEC") && Contem(u, "124") && Contem(u, "RECEBIDO");
    else if (modo == "OFFLINE") aceita = Contem(u, "REGISTRADA");
    else if (modo == "FSDA" || modo == "Contingencia Offline") aceita = true;

    tratarRetornoConsultaNFCe(retornoTexto, retorno, id, delimitador, descricao);
    if (!aceita) return;
    if (modo == "FS-DA") {
      retorno.codigoRetorno = "999";
    } else if (modo == "DPEC") {
      retorno.codigoRetorno = "124";
    } else if (modo == "OFFLINE") {
      retorno.situacao = "R";
      retorno.descricaoSituacao = "Em Digitação";
    } else if (retorno.situacao != "REGISTRADA") {
      retorno.situacao = "P";
      retorno.descricaoSituacao = "Processamento";
    }
    retorno.descricaoRetorno =
        std::string(tipoEnvio == TTipoEnvioNFCe::TeNFE ? "NFe emitida em Contingência " : "NFCe emitida em Contingência ") +
        modo;
    retorno.descricaoFormaEmissao = modo;
  } catch (const std::exception& erro) {
    throw Exception(std::string("Atenção! O Manager eDoc encontrou problemas com esta NFCe! Verifique! \r") +
                    erro.what());
  }
}

}  // namespace korva::edoc
