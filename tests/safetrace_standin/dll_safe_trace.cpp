// A stand-in of the traceability service's outside library for the tests, built beside the test
// programs under the name the export loads: envioXML appends each call to the file named by
// KORVA_SAFETRACE_LOG (address, login and password on one line, then the text) and answers
// KORVA_SAFETRACE_RESPOSTA ("Sucesso" when unset).
#include <cstdlib>
#include <fstream>
#include <string>

extern "C" __attribute__((visibility("default"))) const char* envioXML(const char* url, const char* xml,
                                                                       const char* usuario, const char* senha) {
  if (const char* log = std::getenv("KORVA_SAFETRACE_LOG")) {
    std::ofstream arquivo(log, std::ios::app | std::ios::binary);
    arquivo << url << '|' << usuario << '|' << senha << '\n' << xml << '\n';
  }
  static std::string resposta;
  const char* texto = std::getenv("KORVA_SAFETRACE_RESPOSTA");
  resposta = texto ? texto : "Sucesso";
  return resposta.c_str();
}
