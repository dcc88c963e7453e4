#include "services/edoc/documento_assinado.h"

#include <ctime>

#include <libxml/parser.h>

#include "server/fiscal/chave_acesso.h"

namespace korva::services {

DocumentoAssinado Recusa(const std::string& cstat, const std::string& xmotivo) {
  DocumentoAssinado recusa;
  recusa.cstat = cstat;
  recusa.xmotivo = xmotivo;
  return recusa;
}

DocumentoAssinado FalhaDeEsquema(const std::string& documento, const std::string& mensagem) {
  std::string texto = "Rejeição: Falha no Schema XML " + documento + ": " + mensagem;
  // At most 255 characters, never cutting one in two.
  size_t caracteres = 0, corte = texto.size();
  for (size_t i = 0; i < texto.size(); ++i)
    if ((static_cast<unsigned char>(texto[i]) & 0xC0) != 0x80 && ++caracteres > 255) {
      corte = i;
      break;
    }
  return Recusa("225", texto.substr(0, corte));
}

DocumentoAssinado RecusaDaChave(const std::string& chave, const std::string& chaveDosCampos,
                                const std::string& digitoCampo) {
  const std::string erro = "Rejeição: Erro na Chave de Acesso - Campo Id não corresponde à concatenação dos campos correspondentes";
  if (chave.size() != 44 || chave.compare(0, 43, chaveDosCampos, 0, 43) != 0) return Recusa("502", erro);
  if (!digitoCampo.empty() && digitoCampo != chave.substr(43)) return Recusa("502", erro);
  if (chave[43] != server::DigitoChaveAcesso(chave.substr(0, 43)))
    return Recusa("253", "Rejeição: Digito Verificador da chave de acesso composta inválida");
  return {};
}

DocumentoAssinado AssinaXml(const std::string& xml, const std::string& id, const CertificadoServico& certificado,
                            const EsquemaXml* esquema, const std::string& documento) {
  xmlDocPtr arvore = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, "UTF-8", XML_PARSE_NONET);
  if (arvore == nullptr) return FalhaDeEsquema(documento, "documento XML ilegível");
  DocumentoAssinado assinado;
  try {
    assinado.digest = certificado.Assina(arvore, id);
  } catch (...) {
    xmlFreeDoc(arvore);
    throw;
  }
  if (esquema != nullptr) {
    if (const std::string erro = esquema->Valida(arvore); !erro.empty()) {
      xmlFreeDoc(arvore);
      return FalhaDeEsquema(documento, erro);
    }
  }
  xmlBufferPtr buffer = xmlBufferCreate();
  xmlNodeDump(buffer, arvore, xmlDocGetRootElement(arvore), 0, 0);
  assinado.xml.assign(reinterpret_cast<const char*>(xmlBufferContent(buffer)), static_cast<size_t>(xmlBufferLength(buffer)));
  xmlBufferFree(buffer);
  xmlFreeDoc(arvore);
  return assinado;
}

std::string DataHoraComFuso(const std::string& dataAutorizacao) {
  if (dataAutorizacao.size() < 19) return dataAutorizacao;
  std::tm local{};
  local.tm_mday = std::stoi(dataAutorizacao.substr(0, 2));
  local.tm_mon = std::stoi(dataAutorizacao.substr(3, 2)) - 1;
  local.tm_year = std::stoi(dataAutorizacao.substr(6, 4)) - 1900;
  local.tm_hour = std::stoi(dataAutorizacao.substr(11, 2));
  local.tm_min = std::stoi(dataAutorizacao.substr(14, 2));
  local.tm_sec = std::stoi(dataAutorizacao.substr(17, 2));
  local.tm_isdst = -1;
  std::mktime(&local);
  char fuso[8] = "+0000";
  std::strftime(fuso, sizeof fuso, "%z", &local);
  const std::string z = fuso;
  return dataAutorizacao.substr(6, 4) + "-" + dataAutorizacao.substr(3, 2) + "-" + dataAutorizacao.substr(0, 2) + "T" +
         dataAutorizacao.substr(11, 8) + z.substr(0, 3) + ":" + z.substr(3, 2);
}

}  // namespace korva::services
