// The taxpayer-registration answers of the document service, taken as the query takes a fresh
// answer: kept in the one-day cache only when it can be read again (a cStat, at most 4000
// characters), read into the registration record, and judged as one registration, several (the
// customer's own registration or the first enabled one) or none. The query answers only 0, 1 or
// -1, 0 only for an enabled registration, and the cache never holds an answer without cStat or
// over 4000 characters.
//
// Input: the service's answer.
#include "edoc/sefaz/f_sefaz.h"
#include "fuzz/support/fuzz_database.h"
#include "fuzz/support/fuzz_support.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "platform/ui/component.h"

using namespace korva;
using namespace korva::edoc;

namespace {

constexpr const char* kCnpj = "11.222.333/0001-81";

data::Database& Banco() {
  static data::Database& banco = [&]() -> data::Database& {
    data::Database& aberto = fuzz::FuzzDatabase();
    aberto.Connection().Execute(
        "INSERT INTO korva_fin.cliente (codigo_cliente, cgc, inscricao_estadual) VALUES (1, '11.222.333/0001-81', "
        "'111.222')");
    aberto.Connection().Execute(
        "INSERT INTO korva_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) "
        "VALUES (1, 'Campinas', 'SP', 3509502)");
    return aberto;
  }();
  return banco;
}

TF_SEFAZ& Consulta() {
  static Owned<TF_SEFAZ> consulta = CreateForm<TF_SEFAZ>();
  return *consulta;
}

void ConfereCache() {
  data::Query cache;
  cache.SQL.SetText("SELECT xml FROM korva.cache_cadastro");
  cache.Open();
  for (; !cache.Eof(); cache.Next()) {
    const std::string guardado = cache.FieldByName("XML").AsString();
    if (TF_SEFAZ::GetValueTag("cStat", guardado).empty()) fuzz::Finding("the cache holds an answer without cStat");
    if (Length(guardado) > 4000) fuzz::Finding("the cache holds an answer over 4000 characters");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Banco();
  Consulta();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Banco().Connection().Execute("DELETE FROM korva.cache_cadastro");
  const std::string resposta = fuzz::Text(data, size);
  TF_SEFAZ& sefaz = Consulta();
  fuzz::Read([&] { sefaz.GuardaCadastro(kCnpj, "SP", resposta); });
  ConfereCache();

  TXMLCadastro consulta;
  consulta.XML = resposta;
  if (!fuzz::Read([&] { sefaz.LeRespostaCadastro(consulta); })) return 0;
  sefaz.Inicializa(1);
  sefaz.XMLCadastro.XML = consulta.XML;
  sefaz.XMLCadastro.SituacaoRetorno = consulta.SituacaoRetorno;
  sefaz.XMLCadastro.MotivoRetorno = consulta.MotivoRetorno;
  int resultado = -2;
  if (!fuzz::Read([&] { resultado = sefaz.ResultadoCadastro(consulta, kCnpj); })) return 0;
  if (resultado < -1 || resultado > 1) fuzz::Finding("the query answered " + std::to_string(resultado));
  if (resultado == 0 && sefaz.XMLCadastro.SituacaoCadastro != "1")
    fuzz::Finding("an enabled result for a registration that is not enabled");
  if (resultado != -1 && consulta.SituacaoRetorno != "111" && consulta.SituacaoRetorno != "112")
    fuzz::Finding("a registration read from an answer of status " + consulta.SituacaoRetorno);
  return 0;
}
