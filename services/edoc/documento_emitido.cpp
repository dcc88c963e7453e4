#include "services/edoc/documento_emitido.h"

#include "services/edoc/cte_emitido.h"
#include "services/edoc/mdfe_emitido.h"
#include "services/edoc/nfce_emitida.h"
#include "services/edoc/nota_emitida.h"

namespace korva::services {

const ModeloEmitido* ModeloDoTipo(const std::string& kind) {
  if (kind == "nfe") return &kModeloNFe;
  if (kind == "cte") return &kModeloCTe;
  if (kind == "mdfe") return &kModeloMDFe;
  if (kind == "nfce") return &kModeloNFCe;
  return nullptr;
}

std::string DataIsoAutorizacao(const std::string& dataAutorizacao) {
  if (dataAutorizacao.size() < 19) return dataAutorizacao;
  return dataAutorizacao.substr(6, 4) + "-" + dataAutorizacao.substr(3, 2) + "-" + dataAutorizacao.substr(0, 2) + "T" +
         dataAutorizacao.substr(11, 8) + "-03:00";
}

std::string DocumentoAutorizado(const ProcAutorizado& tipo, const std::string& ambiente, const DocumentoAssinado& assinado,
                                const std::string& chave, const std::string& protocolo,
                                const std::string& dataAutorizacao) {
  const std::string campo = tipo.campoChave;
  return std::string("<") + tipo.proc + " xmlns=\"" + tipo.ns + "\" versao=\"" + tipo.versao + "\">" + assinado.xml + "<" +
         tipo.protocolo + " versao=\"" + tipo.versao + "\"><infProt><tpAmb>" + (ambiente.empty() ? std::string("2") : ambiente) +
         "</tpAmb><verAplic>KORVA-EDOC-1.0</verAplic><" + campo + ">" + chave + "</" + campo + "><dhRecbto>" +
         DataHoraComFuso(dataAutorizacao) + "</dhRecbto><nProt>" + protocolo + "</nProt><digVal>" + assinado.digest +
         "</digVal><cStat>100</cStat><xMotivo>" + tipo.motivo + "</xMotivo></infProt></" + tipo.protocolo + "></" + tipo.proc +
         ">";
}

std::string ChaveEmGrupos(const std::string& chave) {
  std::string out;
  for (size_t i = 0; i < chave.size(); i += 4) out += (i ? " " : "") + chave.substr(i, 4);
  return out;
}

long long NumeroDosDigitos(const std::string& texto) {
  long long valor = 0;
  for (char c : texto)
    if (c >= '0' && c <= '9') valor = valor * 10 + (c - '0');
  return valor;
}

}  // namespace korva::services
