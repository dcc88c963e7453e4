#include "notes/eventos/eventos_nfe_resposta.h"

#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/string_list.h"
#include "platform/base/text.h"

namespace korva::notes {

namespace {

std::string RemoveTodos(std::string texto, const std::string& trecho) {
  for (size_t at = texto.find(trecho); at != std::string::npos; at = texto.find(trecho, at)) texto.erase(at, trecho.size());
  return texto;
}

}  // namespace

std::vector<std::string> ExtraiCampos(const std::string& linha, char separador) {
  std::vector<std::string> campos;
  std::string atual;
  char aspa = 0;
  for (char c : linha) {
    if (aspa != 0) {
      atual += c;
      if (c == aspa) aspa = 0;
    } else if (c == separador) {
      if (!atual.empty()) campos.push_back(atual);
      atual.clear();
    } else {
      if (c == '\'' || c == '"') aspa = c;
      atual += c;
    }
  }
  if (!atual.empty()) campos.push_back(atual);
  return campos;
}

std::vector<TEventoNFe> LeEventosNFe(const std::string& resposta, char separador) {
  StringList linhas;
  linhas.SetText(resposta);
  std::vector<TEventoNFe> eventos;
  // Events are on the first, third, fifth … line; the line after each is skipped.
  for (int i = 0; i < linhas.Count(); i += 2) {
    std::vector<std::string> campos = ExtraiCampos(linhas[i], separador);
    campos.resize(std::max<size_t>(campos.size(), 7));
    TEventoNFe evento;
    // A field that cannot be read is named with the value the store gave.
    const auto ilegivel = [](const char* campo, const std::string& esperado, const std::string& valor) {
      return EConvertError("O campo " + std::string(campo) + " do evento da NF-e não é " + esperado + ": '" + valor +
                           "'");
    };
    try {
      evento.handle = StrToFloat(campos[0]);
    } catch (const EConvertError&) {
      throw ilegivel("handle", "um número", campos[0]);
    }
    const std::string& data = campos[1];
    // Characters 9-10, 6-7 and 1-4 of "yyyy-mm-dd…" as day/month/year; the time is dropped.
    const bool anoMesDia = data.size() >= 10 && data[4] == '-' && data[7] == '-';
    try {
      if (!anoMesDia) throw EConvertError(data);
      evento.dataHora = StrToDate(Copy(data, 9, 2) + "/" + Copy(data, 6, 2) + "/" + Copy(data, 1, 4));
    } catch (const EConvertError&) {
      throw ilegivel("datahoraevento", "uma data aaaa-mm-dd", data);
    }
    evento.tipo = campos[2];
    evento.protocolo = campos[3];
    evento.situacao = campos[4];
    evento.motivo = campos[5];
    const std::string xml = Utf8ToCp1252(RemoveTodos(RemoveTodos(campos[6], "<![CDATA["), "]]>"));
    evento.xml.assign(xml.begin(), xml.end());
    eventos.push_back(std::move(evento));
  }
  return eventos;
}

}  // namespace korva::notes
