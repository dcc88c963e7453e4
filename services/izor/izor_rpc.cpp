#include "services/izor/izor_rpc.h"

#include <cctype>

#include "services/http/soap_mensagem.h"

namespace korva::services::izor {

HttpReply RespostaArray(const std::string& operacao, const std::string& namespaceInterface,
                        const std::string& namespaceTipos, const std::string& tipo,
                        const std::vector<Estrutura>& itens) {
  std::string referencias;
  std::string valores;
  int id = 1;
  for (const Estrutura& item : itens) {
    referencias += "<item href=\"#" + std::to_string(id) + "\"/>";
    valores += "<NS2:" + tipo + " id=\"" + std::to_string(id) + "\" xsi:type=\"NS2:" + tipo + "\">";
    for (const Membro& membro : item)
      valores += "<" + membro.nome + " xsi:type=\"" + membro.tipo + "\">" + EscapaXml(membro.valor) + "</" +
                 membro.nome + ">";
    valores += "</NS2:" + tipo + ">";
    ++id;
  }
  return RespostaSoap("<NS1:" + operacao + "Response xmlns:NS1=\"" + namespaceInterface + "\" xmlns:NS2=\"" +
                      namespaceTipos +
                      "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                      "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\">"
                      "<return xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"NS2:" +
                      tipo + "[" + std::to_string(itens.size()) + "]\">" + referencias + "</return></NS1:" + operacao +
                      "Response>" + valores);
}

std::string Normaliza(const std::string& texto) {
  // Latin-1 supplement letters as their UTF-8 second byte after 0xC3.
  static const std::string kSemAcento = "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYTsaaaaaaaceeeeiiiidnooooo/ouuuuyty";
  std::string saida;
  for (size_t i = 0; i < texto.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(texto[i]);
    if (c == 0xC3 && i + 1 < texto.size()) {
      const unsigned char segundo = static_cast<unsigned char>(texto[++i]);
      if (segundo >= 0x80 && segundo <= 0xBF) saida += static_cast<char>(std::toupper(kSemAcento[segundo - 0x80]));
      continue;
    }
    saida += static_cast<char>(std::toupper(c));
  }
  return saida;
}

void ServeWsdl(LoopbackHttpServer& server, const std::string& caminhoWsdl, const std::string& interface,
               const std::string& endereco) {
  services::ServeWsdl(server, caminhoWsdl, endereco, interface + "service", interface + "Port", interface + "binding");
}

}  // namespace korva::services::izor
