#include "layouts/notarel/certificado_inspecao.h"

#include "frame/korva_lookups.h"
#include "platform/base/text.h"

namespace korva {

TF_CertificadoInspecao::TF_CertificadoInspecao()
    : Q_Relatorio("Data_Base"),
      Q_Empresa("Data_Base"),
      Q_Verifica_Imprime_Dados("Data_Base"),
      Q_SIF("Data_Base"),
      Q_Pedidos("Data_Base") {}

void TF_CertificadoInspecao::VerificaDiversos() {
  const Variant metodo = ValorConfig("calculo_faturamento");
  if (!VarIsNull(metodo) && metodo.AsString() == "METODO_C") {
    Consignatario_Ini = Consignatario_Primeiro;
    Destino_Ini = Destino_Primeiro;
  }
  Consignatario_Fim = Q_Relatorio.FieldByName("CONSIGNATARIO").AsString();
  Destino_Fim = Q_Relatorio.FieldByName("DESTINO").AsString();
  if (ChecouDiversos) return;
  ImprimeDiversos =
      Consignatario_Ini != Consignatario_Fim && Destino_Ini != Destino_Fim && Quantidade_Selecao >= 2;
  ChecouDiversos = true;
}

std::string TF_CertificadoInspecao::RemoveChar(const std::string& text) const { return TrocaQuebrasPorBrancos(text); }

std::string TrocaQuebrasPorBrancos(const std::string& text) {
  const int n = Length(Trim(text));
  std::string result;
  for (int i = 1; i <= Length(text); ++i) {
    std::string ch = CharAt(text, i);
    if (i <= n && (ch == "\r" || ch == "\n")) ch = " ";
    result += ch;
  }
  return result;
}

std::vector<std::string> TCertMemo::Lines() const {
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i < Text.size(); ++i) {
    const char ch = Text[i];
    if (ch == '\r' || ch == '\n') {
      if (ch == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n') ++i;
      lines.push_back(line);
      line.clear();
    } else {
      line += ch;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace korva
