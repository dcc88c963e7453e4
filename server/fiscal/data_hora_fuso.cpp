#include "server/fiscal/data_hora_fuso.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace korva::server {

bool MinutosDoFuso(const std::string& fuso, int& minutos) {
  std::string digitos;
  int sinal = 1;
  size_t i = 0;
  if (i < fuso.size() && (fuso[i] == '-' || fuso[i] == '+')) sinal = fuso[i++] == '-' ? -1 : 1;
  size_t doisPontos = std::string::npos;
  for (; i < fuso.size(); ++i) {
    if (fuso[i] >= '0' && fuso[i] <= '9') {
      digitos += fuso[i];
    } else if (fuso[i] == ':' && doisPontos == std::string::npos && !digitos.empty()) {
      doisPontos = digitos.size();
    } else {
      return false;
    }
  }
  int horas = 0, resto = 0;
  if (doisPontos != std::string::npos) {
    if (doisPontos > 2 || digitos.size() != doisPontos + 2) return false;
    horas = std::stoi(digitos.substr(0, doisPontos));
    resto = std::stoi(digitos.substr(doisPontos));
  } else if (digitos.size() == 1 || digitos.size() == 2) {
    horas = std::stoi(digitos);
  } else if (digitos.size() == 4) {
    horas = std::stoi(digitos.substr(0, 2));
    resto = std::stoi(digitos.substr(2));
  } else {
    return false;
  }
  if (horas > 14 || resto > 59) return false;
  minutos = sinal * (horas * 60 + resto);
  return true;
}

std::string TextoDoFuso(int minutos) {
  const int absoluto = minutos < 0 ? -minutos : minutos;
  char texto[16];
  std::snprintf(texto, sizeof texto, "%c%02d:%02d", minutos < 0 ? '-' : '+', absoluto / 60, absoluto % 60);
  return texto;
}

std::string DataHoraNoFuso(TDateTime momento, int minutos) {
  // The server's wall time to the second, placed in time by the server's zone (its daylight
  // saving included), then read on the issuer's wall.
  const double dia = std::floor(momento);
  long long segundos = std::llround((momento - dia) * 86400.0);
  const DateParts data = DecodeDate(dia + (segundos >= 86400 ? 1 : 0));
  segundos %= 86400;
  std::tm local{};
  local.tm_year = data.year - 1900;
  local.tm_mon = data.month - 1;
  local.tm_mday = data.day;
  local.tm_hour = static_cast<int>(segundos / 3600);
  local.tm_min = static_cast<int>(segundos % 3600 / 60);
  local.tm_sec = static_cast<int>(segundos % 60);
  local.tm_isdst = -1;
  const std::time_t instante = std::mktime(&local);
  const std::time_t parede = instante + static_cast<std::time_t>(minutos) * 60;
  std::tm noFuso{};
  gmtime_r(&parede, &noFuso);
  char texto[96];
  std::snprintf(texto, sizeof texto, "%04d-%02d-%02dT%02d:%02d:%02d", noFuso.tm_year + 1900, noFuso.tm_mon + 1,
                noFuso.tm_mday, noFuso.tm_hour, noFuso.tm_min, noFuso.tm_sec);
  return texto + TextoDoFuso(minutos);
}

}  // namespace korva::server
