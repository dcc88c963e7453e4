// The highest-number draw of manual invoices.
#include <cmath>

#include "invoicing/nota_avulsa/nota_avulsa_numeracao.h"
#include "platform/data/query.h"

namespace korva::invoicing {

namespace {

// Draws the next number as one more than the highest found among the company's outbound notes and
// its inbound notes of origin 'D' or 'F'. Each species or series present in the filter adds a
// condition whose bind name ends in _SAIDA or _ENTRADA. The same presence tests decide which
// values are bound, so the text and the binds must change together.
std::string Condicoes(const std::optional<std::string>& especie, const std::optional<std::string>& serie,
                      const std::string& sufixo, bool ignoraCaixa) {
  std::string sql;
  if (especie) sql += ignoraCaixa ? " AND UPPER(ESPECIE) = UPPER(:ESPECIE" + sufixo + ")" : " AND ESPECIE = :ESPECIE" + sufixo;
  if (serie) sql += " AND SERIE = :SERIE" + sufixo;
  return sql;
}

}  // namespace

double ProximoNumeroNota(const Variant& empresa, const FiltroNumeroNota& filtro) {
  data::Query maior("Data_Base");
  maior.Name = "Q_MaiorNumeroNota";
  // With outbound notes up to 120 and inbound ones up to 135 the result is 136. MAX over no rows
  // is null, which NVL turns into 0, giving 1.
  maior.SQL.SetText("/*PRG #4486*/\nSELECT NVL(MAX(NOTA_SAIDA), 0) + 1 NOTA_SAIDA FROM (\n"
                    "SELECT MAX(NOTA_SAIDA) NOTA_SAIDA FROM korva_mat.NOTA_SAIDA WHERE CODIGO_EMPRESA = :EMPRESA" +
                    Condicoes(filtro.especieSaida, filtro.serieSaida, "_SAIDA", filtro.especieIgnoraCaixa) +
                    "\nUNION\n"
                    "SELECT MAX(NOTA_ENTRADA) FROM korva_mat.NOTA_ENTRADA WHERE CODIGO_EMPRESA = :EMPRESA "
                    "AND ORIGEM IN ('D', 'F')" +
                    Condicoes(filtro.especieEntrada, filtro.serieEntrada, "_ENTRADA", filtro.especieIgnoraCaixa) + ")");
  maior.ParamByName("EMPRESA").SetValue(empresa);
  if (filtro.especieSaida) maior.ParamByName("ESPECIE_SAIDA").SetAsString(*filtro.especieSaida);
  if (filtro.serieSaida) maior.ParamByName("SERIE_SAIDA").SetAsString(*filtro.serieSaida);
  if (filtro.especieEntrada) maior.ParamByName("ESPECIE_ENTRADA").SetAsString(*filtro.especieEntrada);
  if (filtro.serieEntrada) maior.ParamByName("SERIE_ENTRADA").SetAsString(*filtro.serieEntrada);
  maior.Open();
  return maior.Fields(0).AsFloat();
}

double PulaMilhao(double numero) {
  // The lower bound keeps 0, also a multiple of a million, from becoming 1.
  return numero >= 1e6 && std::fmod(numero, 1e6) == 0 ? numero + 1 : numero;
}

}  // namespace korva::invoicing
