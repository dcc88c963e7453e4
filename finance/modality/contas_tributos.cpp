#include "finance/modality/contas_tributos.h"

#include <cmath>

#include "frame/utils/check_digits.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva::finance {

namespace {

// Modulus 10 when the value identifier (third digit) is 6 or 7, else 11.
int Modulo(const std::string& texto) { return texto.size() >= 3 && (texto[2] == '6' || texto[2] == '7') ? 10 : 11; }

[[noreturn]] void Recusa(const std::string& mensagem, TMsgDlgType tipo) {
  MessageDlg(mensagem, tipo, {mbOK});
  Abort();
}

}  // namespace

TDateTime VencimentoCodBarraConta(const std::string& codigoBarra, TDateTime emissao) {
  const size_t inicio = codigoBarra.size() >= 2 && codigoBarra[1] == '6' ? 23 : 19;
  if (codigoBarra.size() < inicio + 8) return 0;
  int ano = 0, mes = 0, dia = 0;
  if (!TryStrToInt(codigoBarra.substr(inicio, 4), ano) || !TryStrToInt(codigoBarra.substr(inicio + 4, 2), mes) ||
      !TryStrToInt(codigoBarra.substr(inicio + 6, 2), dia))
    return 0;
  if (!IsValidDate(ano, mes, dia)) return 0;
  const TDateTime data = EncodeDate(ano, mes, dia);
  return data < std::floor(emissao) ? 0 : data;
}

bool VencimentoValidoCodBarra(const std::string& codigoBarra, TDateTime emissao) {
  return codigoBarra.size() == 44 && VencimentoCodBarraConta(codigoBarra, emissao) != 0;
}

TCodBarFEBRABAN SeparaCodBarraConta(const std::string& codigoBarra, TDateTime emissao) {
  TCodBarFEBRABAN conta;
  if (codigoBarra.size() > 44) Recusa("Atenção! Quantidade de dígitos do Código de Barra Incorreta!", mtError);
  conta.codigoBarra = codigoBarra;
  conta.linhaDigitavelBloco1 = Copy(codigoBarra, 1, 11);
  conta.linhaDigitavelBloco2 = Copy(codigoBarra, 12, 11);
  conta.linhaDigitavelBloco3 = Copy(codigoBarra, 23, 11);
  conta.linhaDigitavelBloco4 = Copy(codigoBarra, 34, 11);
  double valor = 0;
  conta.Valor = TryStrToFloat(Copy(codigoBarra, 5, 11), valor) ? valor / 100 : 0;
  conta.DataVencimento = VencimentoCodBarraConta(codigoBarra, emissao);
  const int modulo = Modulo(codigoBarra);
  if (codigoBarra.size() < 4 ||
      std::to_string(DigitoModulo(Copy(codigoBarra, 1, 3) + Copy(codigoBarra, 5, 40), modulo)) != Copy(codigoBarra, 4, 1))
    Recusa("Atenção! Dígito Verificador não confere!", mtError);
  for (std::string* bloco : {&conta.linhaDigitavelBloco1, &conta.linhaDigitavelBloco2, &conta.linhaDigitavelBloco3,
                             &conta.linhaDigitavelBloco4})
    *bloco += std::to_string(DigitoModulo(*bloco, modulo));
  return conta;
}

void ChecaBlocoLinhaDigitavel(const std::string& bloco, const std::string& bloco1) {
  if (bloco.size() != 12)
    Recusa("Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.", mtWarning);
  if (bloco1.size() < 12)
    Recusa("Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique.",
           mtWarning);
  if (std::to_string(DigitoModulo(bloco.substr(0, 11), Modulo(bloco1))) != bloco.substr(11, 1))
    Recusa("Atenção! Dígito Verificardo não confere!", mtError);
}

}  // namespace korva::finance
