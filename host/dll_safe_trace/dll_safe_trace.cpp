// DLLSafeTrace.dll, the project's own library in place of the traceability service's outside
// library: the export looks it up by that name in the folder of the host's executable, where the
// build places it beside korva-host. envioXML(address, XML text, login, password), all in the
// Windows-1252 code page the modules hand over, POSTs the text as UTF-8 XML to the address with
// HTTP basic authentication of the login and password, and answers the service's reply text in
// the same code page. Whatever keeps the record from being taken is answered as a text holding
// "FALHA", which is what the export reads as a failure: the service's own refusal as it came, an
// HTTP status without that word as "FALHA: o serviço Safe Trace respondeu com erro (HTTP N): …"
// (the status line's English words in the technical log), and no answer at all (address refused,
// time-out, TLS) as "FALHA na comunicação com o serviço Safe Trace (address): o serviço não
// respondeu.".
#include <chrono>
#include <exception>
#include <string>

#include "platform/base/text.h"
#include "platform/net/http_client.h"

namespace {

constexpr std::chrono::milliseconds kConexao{10'000};
constexpr std::chrono::milliseconds kTotal{60'000};

std::string Envia(const std::string& url, const std::string& xml, const std::string& usuario,
                  const std::string& senha) {
  korva::net::HttpResponse resposta;
  try {
    korva::net::HttpClient cliente;
    cliente.SetConnectTimeout(kConexao);
    cliente.SetTimeout(kTotal);
    cliente.SetBasicAuth(usuario, senha);
    resposta = cliente.Post(url, xml, "application/xml; charset=utf-8");
  } catch (const korva::net::ENetError& erro) {
    const std::string causa = erro.TimedOut()   ? "o serviço não respondeu a tempo."
                              : erro.NoAnswer() ? "o serviço não respondeu."
                                                : erro.what();
    return "FALHA na comunicação com o serviço Safe Trace (" + url + "): " + causa;
  } catch (const std::exception& erro) {
    return "FALHA na comunicação com o serviço Safe Trace (" + url + "): " + erro.what();
  }
  const std::string texto = resposta.Text();
  if (resposta.IsSuccess() || korva::UpperCase(texto).find("FALHA") != std::string::npos) return texto;
  return std::string("FALHA: ") +
         korva::net::HttpStatusError("o serviço Safe Trace", resposta.status, resposta.reason).what() +
         (texto.empty() ? "" : ": " + texto);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) const char* envioXML(const char* url, const char* xml,
                                                                       const char* usuario, const char* senha) {
  // The caller copies the answer before it unloads the library (or calls again).
  static std::string resposta;
  const auto utf8 = [](const char* texto) { return korva::Cp1252ToUtf8(texto ? texto : ""); };
  resposta = korva::Utf8ToCp1252(Envia(utf8(url), utf8(xml), utf8(usuario), utf8(senha)));
  return resposta.c_str();
}
