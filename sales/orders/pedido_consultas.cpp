#include "sales/orders/pedido_consultas.h"

#include <cmath>

#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/ui/control.h"

namespace korva::sales {

std::unique_ptr<data::Query> AbreConsulta(const std::string& sql, const ParametrosSql& parametros) {
  auto query = std::make_unique<data::Query>("Data_Base");
  query->SQL.SetText(sql);
  for (const auto& [nome, valor] : parametros) query->ParamByName(nome).SetValue(valor);
  query->Open();
  return query;
}

bool ExisteRegistro(const std::string& sql, const ParametrosSql& parametros) {
  return !AbreConsulta(sql, parametros)->IsEmpty();
}

void Recusa(const std::string& mensagem, TMsgDlgType tipo) {
  MessageDlg(mensagem, tipo, TMsgDlgButtons{mbOK}, 0);
  Abort();
}

void RecusaCaixa(const std::string& mensagem, const std::string& caption) {
  MessageBox(mensagem, caption, MB_OK + MB_ICONWARNING);
  Abort();
}

bool TentaFocar(TWinControl* controle) {
  if (controle == nullptr || !controle->CanFocus()) return false;
  controle->SetFocus();
  return true;
}

std::string TextoNumero(const Variant& valor) {
  if (valor.IsNullOrEmpty()) return "";
  if (!valor.IsNumeric()) return valor.AsString();
  const double numero = valor.AsDouble();
  if (numero == std::floor(numero)) return std::to_string(static_cast<long long>(numero));
  return FloatToStr(numero);
}

}  // namespace korva::sales
