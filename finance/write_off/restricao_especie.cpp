#include "finance/write_off/restricao_especie.h"

#include "frame/korva_clausula_in.h"
#include "platform/base/exceptions.h"
#include "platform/data/query.h"
#include "platform/ui/dialogs.h"

namespace korva::finance {

namespace {

const char* const kSqlRestricaoEspecie =
    "SELECT DISTINCT tr.sequencial_titulo_receber, tb.codigo_tipo_baixa, tr.id_especie_cobranca,"
    " tr.numero_titulo\n"
    "  FROM korva_fin.titulo_receber tr, korva_fin.tipo_baixa_especie_cobranca tb\n"
    " WHERE tr.id_especie_cobranca = tb.id_especie_cobranca\n"
    "   AND tb.codigo_tipo_baixa = :codigo_tipo_baixa\n"
    "   AND sequencial_titulo_receber IN (SELECT numero FROM korva.clausula_in WHERE chave = 1)";

}  // namespace

std::string TitulosRestritosPorEspecie(double codigo_tipo_baixa, const std::vector<double>& titulos) {
  LimpaClausulaIn(1);
  for (const double titulo : titulos) InsereClausulaIn(1, Variant(titulo));
  data::Query query;
  query.SQL.SetText(kSqlRestricaoEspecie);
  query.ParamByName("codigo_tipo_baixa").SetAsFloat(codigo_tipo_baixa);
  query.Open();
  std::string numeros;
  for (query.First(); !query.Eof(); query.Next())
    numeros += (numeros.empty() ? "" : ", ") + query.FieldByName("NUMERO_TITULO").AsString();
  return numeros;
}

void VerificaEspecieCobranca(double codigo_tipo_baixa, const std::vector<double>& titulos) {
  const std::string numeros = TitulosRestritosPorEspecie(codigo_tipo_baixa, titulos);
  if (numeros.empty()) return;
  MessageDlg("O tipo de baixa selecionado não é permitido para a espécie de cobrança do(s) título(s): " + numeros +
                 "!",
             mtInformation, {mbOK});
  Abort();
}

}  // namespace korva::finance
