#include "finance/receipts/parametros_leitor.h"

#include "platform/base/text.h"

namespace korva::finance {

void AplicaParametrosLeitor(const data::DataSet& p, os::SerialSettings& s) {
  s.port = Trim(p.FieldByName("PORTA_LEITOR").AsString());
  const int velocidade = p.FieldByName("BITS_SEGUNDOS_LEITOR").AsInteger();
  for (int conhecida : {2400, 4800, 9600, 14400, 19200, 38400})
    if (velocidade == conhecida) s.baudRate = velocidade;
  const int dados = p.FieldByName("BITS_DADOS_LEITOR").AsInteger();
  if (dados >= 5 && dados <= 8) s.dataBits = dados;
  const double parada = p.FieldByName("BITS_PARADA_LEITOR").AsFloat();
  s.stopBits = parada == 1 ? os::StopBits::One : parada == 1.5 ? os::StopBits::OneAndHalf : os::StopBits::Two;
  const std::string paridade = Trim(p.FieldByName("PARIDADE_LEITOR").AsString());
  s.parity = paridade == "Nenhum"  ? os::Parity::None
             : paridade == "Par"   ? os::Parity::Even
             : paridade == "Ímpar" ? os::Parity::Odd
             : paridade == "Marca" ? os::Parity::Mark
                                   : os::Parity::Space;
  const std::string fluxo = Trim(p.FieldByName("CONTROLE_FLUXO_LEITOR").AsString());
  if (fluxo == "Nenhum") s.flowControl = os::FlowControl::None;
  if (fluxo == "Hardware") s.flowControl = os::FlowControl::Hardware;
  if (fluxo == "Software") s.flowControl = os::FlowControl::Software;
}

}  // namespace korva::finance
