#include "integrations/multicte/contracts/servicos_documentos.h"

#include "platform/base/exceptions.h"

namespace korva::integrations::contratos {

const InterfaceContrato& InterfaceINFe() {
  static const InterfaceContrato contrato =
      InterfaceContrato::Documentos("INFe", "NFe", "BasicHttpBinding_INFe", kModuloNFe, kOperacoesINFe);
  return contrato;
}

const InterfaceContrato& InterfaceICTe() {
  static const InterfaceContrato contrato =
      InterfaceContrato::Documentos("ICTe", "CTe", "BasicHttpBinding_ICTe", kModuloCTe, kOperacoesICTe);
  return contrato;
}

const InterfaceContrato& InterfaceIMDFe() {
  static const InterfaceContrato contrato =
      InterfaceContrato::Documentos("IMDFe", "MDFe", "BasicHttpBinding_IMDFe", kModuloMDFe, kOperacoesIMDFe);
  return contrato;
}

std::unique_ptr<ObjetoContrato> INFe::EnviarArquivoXMLNFe(const std::string& arquivo) {
  return Chama("EnviarArquivoXMLNFe", {Argumento::Bytes(arquivo)});
}

std::unique_ptr<ObjetoContrato> INFe::IntegrarNotasFiscais(const ObjetoContrato& protocolo,
                                                           const std::vector<const ObjetoContrato*>& TokensXMLNotasFiscais) {
  return Chama("IntegrarNotasFiscais", {Argumento::Objeto(protocolo), Argumento::Objetos(TokensXMLNotasFiscais)});
}

std::unique_ptr<ObjetoContrato> ICTe::BuscarCTesPorCarga(int protocoloIntegracaoCarga,
                                                         const std::string& tipoDocumentoRetorno, int inicio, int limite) {
  return Chama("BuscarCTesPorCarga", {Argumento::Inteiro(protocoloIntegracaoCarga), Argumento::Texto(tipoDocumentoRetorno),
                                      Argumento::Inteiro(inicio), Argumento::Inteiro(limite)});
}

std::unique_ptr<ObjetoContrato> IMDFe::BuscarMDFesPorCarga(int protocoloIntegracaoCarga,
                                                           const std::string& tipoDocumentoRetorno, int inicio,
                                                           int limite) {
  return Chama("BuscarMDFesPorCarga", {Argumento::Inteiro(protocoloIntegracaoCarga),
                                       Argumento::Texto(tipoDocumentoRetorno), Argumento::Inteiro(inicio),
                                       Argumento::Inteiro(limite)});
}

std::unique_ptr<INFe> GetINFe(bool UseWSDL, const std::string& Addr, std::unique_ptr<CanalSoap> HTTPRIO) {
  return std::make_unique<INFe>(PreparaCanal(InterfaceINFe(), UseWSDL, Addr, std::move(HTTPRIO)));
}

std::unique_ptr<ICTe> GetICTe(bool UseWSDL, const std::string& Addr, std::unique_ptr<CanalSoap> HTTPRIO) {
  return std::make_unique<ICTe>(PreparaCanal(InterfaceICTe(), UseWSDL, Addr, std::move(HTTPRIO)));
}

std::unique_ptr<IMDFe> GetIMDFe(bool UseWSDL, const std::string& Addr, std::unique_ptr<CanalSoap> HTTPRIO) {
  return std::make_unique<IMDFe>(PreparaCanal(InterfaceIMDFe(), UseWSDL, Addr, std::move(HTTPRIO)));
}

std::string TextoParaStreamBody(const std::string& textoUtf8) {
  std::string bytes;
  bytes.reserve(textoUtf8.size() * 2);
  for (size_t i = 0; i < textoUtf8.size();) {
    const unsigned char c = static_cast<unsigned char>(textoUtf8[i]);
    unsigned cp;
    int n;
    if (c < 0x80) { cp = c; n = 1; }
    else if ((c >> 5) == 6) { cp = c & 0x1F; n = 2; }
    else if ((c >> 4) == 14) { cp = c & 0x0F; n = 3; }
    else if ((c >> 3) == 30) { cp = c & 0x07; n = 4; }
    else throw Exception("Texto UTF-8 inválido.");
    if (i + static_cast<size_t>(n) > textoUtf8.size()) throw Exception("Texto UTF-8 inválido.");
    for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(textoUtf8[i + static_cast<size_t>(k)]) & 0x3F);
    i += static_cast<size_t>(n);
    auto unidade = [&bytes](unsigned u) {
      bytes.push_back(static_cast<char>(u & 0xFF));
      bytes.push_back(static_cast<char>((u >> 8) & 0xFF));
    };
    if (cp >= 0x10000) {
      cp -= 0x10000;
      unidade(0xD800 + (cp >> 10));
      unidade(0xDC00 + (cp & 0x3FF));
    } else {
      unidade(cp);
    }
  }
  return bytes;
}

}  // namespace korva::integrations::contratos
