// The checkout API's payment links as its stand-in validates and answers them: the fields a link
// needs, their limits and the document the API gives back.
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "services/checkout/checkout_estado.h"

namespace korva::services::checkout {

namespace {

const char* const kTipos[] = {"Asset", "Digital", "Service", "Payment", "Recurrent"};
const char* const kFretes[] = {"Correios", "FixedAmount", "Free", "WithoutShippingPickUp", "WithoutShipping"};

bool MesmoNome(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// The characters of a UTF-8 text.
size_t Caracteres(const std::string& texto) {
  size_t n = 0;
  for (unsigned char c : texto) n += (c & 0xC0) != 0x80;
  return n;
}

// A whole number of the request, given as a number or as its digits.
std::optional<long long> Inteiro(const Json* valor) {
  if (valor == nullptr || valor->is_null()) return std::nullopt;
  if (valor->is_number_integer()) return valor->get<long long>();
  if (!valor->is_string()) return std::nullopt;
  const std::string texto = valor->get<std::string>();
  long long numero = 0;
  const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), numero);
  if (texto.empty() || erro != std::errc() || fim != texto.data() + texto.size()) return std::nullopt;
  return numero;
}

// One of the values a field takes, in the API's spelling; "" when it is none of them.
template <size_t N>
std::string UmDe(const std::string& texto, const char* const (&valores)[N]) {
  for (const char* valor : valores)
    if (MesmoNome(texto, valor)) return valor;
  return "";
}

bool DataValida(const std::string& texto) {
  int ano = 0, mes = 0, dia = 0;
  char resto = 0;
  if (texto.size() < 10 || std::sscanf(texto.c_str(), "%4d-%2d-%2d%c", &ano, &mes, &dia, &resto) < 3) return false;
  return mes >= 1 && mes <= 12 && dia >= 1 && dia <= 31 && ano >= 2000;
}

}  // namespace

std::string Agora() {
  const auto agora = std::chrono::system_clock::now();
  const std::time_t segundos = std::chrono::system_clock::to_time_t(agora);
  const long long milis =
      std::chrono::duration_cast<std::chrono::milliseconds>(agora.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&segundos, &local);
  char texto[64];
  std::snprintf(texto, sizeof texto, "%04d-%02d-%02dT%02d:%02d:%02d.%03lld", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, milis);
  return texto;
}

long long SegundosAgora() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

const Json* Membro(const Json& objeto, const std::string& nome) {
  if (!objeto.is_object()) return nullptr;
  for (auto it = objeto.begin(); it != objeto.end(); ++it)
    if (MesmoNome(it.key(), nome)) return &it.value();
  return nullptr;
}

std::string TextoDe(const Json* valor) {
  if (valor == nullptr || valor->is_null()) return "";
  return valor->is_string() ? valor->get<std::string>() : valor->dump();
}

long long PrecoDoPedido(const Json& pedido) {
  const Json* carrinho = Membro(pedido, "cart");
  const Json* itens = carrinho == nullptr ? nullptr : Membro(*carrinho, "items");
  if (itens == nullptr || !itens->is_array() || itens->empty() || !(*itens)[0].is_object()) return 0;
  const Json* preco = Membro((*itens)[0], "unitPrice");
  return preco != nullptr && preco->is_number_integer() ? preco->get<long long>() : 0;
}

std::string NovoId(Estado& estado, bool comTracos) {
  const unsigned long long numero = static_cast<unsigned long long>(++estado.sequencia);
  char hex[48];
  std::snprintf(hex, sizeof hex, "%08llx%08llx%016llx", static_cast<unsigned long long>(SegundosAgora()) & 0xffffffffULL,
                numero & 0xffffffffULL, 0xc1e10ULL * numero);
  std::string id(hex, 32);
  if (!comTracos) return id;
  return id.substr(0, 8) + "-" + id.substr(8, 4) + "-" + id.substr(12, 4) + "-" + id.substr(16, 4) + "-" +
         id.substr(20, 12);
}

std::optional<Json> LinkDoPedido(const Json& pedido, const std::string& id, const std::string& shortUrl,
                                 const std::string& criado, Json& erros) {
  erros = Json::object();
  const auto recusa = [&](const std::string& campo, const std::string& texto) {
    erros["productRequest." + campo].push_back(texto);
  };
  if (!pedido.is_object()) {
    recusa("body", "The request body must be a JSON object.");
    return std::nullopt;
  }
  const std::string tipo = UmDe(TextoDe(Membro(pedido, "Type")), kTipos);
  if (tipo.empty()) recusa("type", "The type field must be one of Asset, Digital, Service, Payment, Recurrent.");
  const std::string nome = TextoDe(Membro(pedido, "name"));
  if (nome.empty()) recusa("name", "The name field is required.");
  else if (Caracteres(nome) > 128) recusa("name", "The field name must be a string with a maximum length of 128.");
  const std::string descricao = TextoDe(Membro(pedido, "description"));
  if (Caracteres(descricao) > 512)
    recusa("description", "The field description must be a string with a maximum length of 512.");
  const std::optional<long long> preco = Inteiro(Membro(pedido, "price"));
  if (!preco || *preco <= 0) recusa("price", "The price field must be a whole number of cents greater than 0.");
  const std::optional<long long> peso = Inteiro(Membro(pedido, "weight"));
  if (Membro(pedido, "weight") != nullptr && (!peso || *peso < 0))
    recusa("weight", "The weight field must be a whole number of grams.");
  const std::string softDescriptor = TextoDe(Membro(pedido, "SoftDescriptor"));
  bool descritorValido = softDescriptor.size() <= 13;
  for (unsigned char c : softDescriptor) descritorValido = descritorValido && std::isalnum(c);
  if (!descritorValido)
    recusa("softDescriptor", "The field softDescriptor must have up to 13 letters and digits, without blanks.");
  const std::string expiracao = TextoDe(Membro(pedido, "expirationDate"));
  if (!expiracao.empty() && !DataValida(expiracao))
    recusa("expirationDate", "The field expirationDate must be a date in the form yyyy-mm-dd.");
  const Json* frete = Membro(pedido, "shipping");
  const std::string tipoFrete = frete == nullptr ? "" : UmDe(TextoDe(Membro(*frete, "type")), kFretes);
  if (tipo == "Asset" && tipoFrete.empty())
    recusa("shipping.type",
           "The shipping type of an Asset must be one of Correios, FixedAmount, Free, WithoutShippingPickUp, "
           "WithoutShipping.");
  if (tipo == "Asset" && tipoFrete == "Correios" && (!peso || *peso <= 0))
    recusa("weight", "The weight field is required for an Asset shipped by Correios.");
  if (!erros.empty()) return std::nullopt;

  Json link;
  link["id"] = id;
  link["shortUrl"] = shortUrl;
  link["type"] = tipo;
  link["name"] = nome;
  link["description"] = descricao;
  link["showDescription"] = TextoDe(Membro(pedido, "showDescription")) == "true";
  link["price"] = *preco;
  if (peso) link["weight"] = *peso;
  if (!tipoFrete.empty()) link["shipping"] = {{"type", tipoFrete}, {"price", 0}};
  link["softDescriptor"] = softDescriptor;
  if (!expiracao.empty()) link["expirationDate"] = expiracao.substr(0, 10) + "T23:59:59";
  link["maxNumberOfInstallments"] = "1";
  link["createdDate"] = criado;
  return link;
}

}  // namespace korva::services::checkout
