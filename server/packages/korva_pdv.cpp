// Stand-ins of the point-of-sale schema's functions (korva_pdv):
//
// DataVigenciaNotaTecnica(nota_tecnica, codigo_empresa, modelo, versao, ambiente): the moment a
//   technical note of the electronic fiscal documents comes into force, from
//   korva_pdv.vigencia_nota_tecnica (the company's own row first, then the row for every
//   company). A note that is not configured answers 01/01/1900: in force since ever, the date the
//   callers recognise as "no date configured" (they compare it with 01/01/2021).
// FORMAT_VALOR_NFCE(value, decimals): the value as the NFC-e writes it, a point before the
//   decimals ("0.00" for zero; 2 decimals when none are given); Null for Null.
// FORMAT_DATE_NFCE(date, uf): the moment as the coupon carries it, in the zone of the shop's state
//   (korva_fis.data_hora_fuso: "yyyy-mm-ddThh:mi:ss-03:00", São Paulo's zone when no state is
//   given); Null for Null.
// FORMAT_DATE_PDV(text): the date and time of a "dd/mm/yyyy hh:mi:ss" text; Null for a blank one.
// RETORNA_FORMA_PGTO_NFCE(coupon): the payment indicator of the NF-e 3.10 layout: "0" (at sight)
//   when every receipt of the coupon is cash or card, "1" (on term) when one is of another form.
// SO_NUMERO(text): the digits of a text; Null when it has none.
// DESCRICAO_SITUACAO(letter): the text of a coupon's situation letter; Null for another value.
// SQ_NUMERO_LOTE_NFE, SQ_PDV_LOG_TIPO_EMISSAO: named without NEXTVAL by their callers, each
//   yields the next value of the sequence of its name when selected.
// CHAVE_ACESSO_CUPOM(coupon): the access key the point of sale gives a coupon: the company's
//   state, the issue date, the company's CNPJ, the coupon's model (65 when none), its series and
//   number (those of the NF-e for a coupon issued as NF-e), its emission type and its numeric code
//   (SENHA_CHAVE_ACESSO, else the coupon's id); Null when the coupon is not found.
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/sql/server_objects.h"
#include "server/fiscal/chave_acesso.h"
#include "server/packages/fuso_horario.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

std::string Digitos(const std::string& texto) {
  std::string digitos;
  for (char c : texto)
    if (c >= '0' && c <= '9') digitos += c;
  return digitos;
}

Variant DataVigenciaNotaTecnica(sql::Connection& connection, const std::vector<Variant>& args) {
  auto statement = connection.Prepare(
      "SELECT data_vigencia FROM korva_pdv.vigencia_nota_tecnica "
      " WHERE nota_tecnica = :nota AND modelo = :modelo AND versao = :versao AND ambiente = :ambiente "
      "   AND (codigo_empresa = :empresa OR codigo_empresa IS NULL) "
      " ORDER BY codigo_empresa NULLS LAST");
  statement->Bind("NOTA", Arg(args, 0));
  statement->Bind("EMPRESA", Arg(args, 1));
  statement->Bind("MODELO", Arg(args, 2));
  statement->Bind("VERSAO", Arg(args, 3));
  statement->Bind("AMBIENTE", Arg(args, 4));
  Variant vigencia = statement->Step() ? statement->Value(0) : Variant::Null();
  statement->Reset();
  if (vigencia.IsNullOrEmpty()) return Variant::FromDate(EncodeDate(1900, 1, 1));
  return vigencia;
}

Variant FormatValorNFCe(sql::Connection&, const std::vector<Variant>& args) {
  const Variant valor = Arg(args, 0);
  if (valor.IsNullOrEmpty()) return Variant::Null();
  const int casas = Arg(args, 1).IsNullOrEmpty() ? 2 : static_cast<int>(Arg(args, 1).AsInteger());
  const int decimais = casas < 0 ? 0 : casas > 10 ? 10 : casas;
  const double escala = std::pow(10.0, decimais);
  // Rounded half away from zero on the decimal value, as the database rounds.
  const double arredondado = std::round(valor.AsDouble() * escala + (valor.AsDouble() >= 0 ? 1e-9 : -1e-9)) / escala;
  char texto[64];
  std::snprintf(texto, sizeof texto, "%.*f", decimais, arredondado == 0 ? 0.0 : arredondado);
  return Variant(std::string(texto));
}

Variant FormatDateNFCe(sql::Connection& connection, const std::vector<Variant>& args) {
  return DataHoraDoEstado(connection, Arg(args, 0), Arg(args, 1));
}

Variant FormatDatePDV(sql::Connection&, const std::vector<Variant>& args) {
  const std::string texto = Trim(Arg(args, 0).AsString());
  if (texto.empty()) return Variant::Null();
  return Variant::FromDate(StrToDateTime(texto));
}

Variant RetornaFormaPgtoNFCe(sql::Connection& connection, const std::vector<Variant>& args) {
  const Variant aPrazo = FirstValue(connection,
                                    "SELECT COUNT(*) FROM korva_pdv.cupom_recebimento r "
                                    "  JOIN korva_pdv.forma_pagamento f ON f.id_forma_pagamento = r.id_forma_pagamento "
                                    " WHERE r.id_cupom = :cupom AND f.codigo_forma_pgto_sefaz NOT IN ('01', '03', '04')",
                                    {{"CUPOM", Arg(args, 0)}});
  return Variant(std::string(Number(aPrazo) > 0 ? "1" : "0"));
}

Variant SoNumero(sql::Connection&, const std::vector<Variant>& args) {
  const std::string digitos = Digitos(Arg(args, 0).AsString());
  return digitos.empty() ? Variant::Null() : Variant(digitos);
}

Variant DescricaoSituacao(sql::Connection&, const std::vector<Variant>& args) {
  const std::string letra = Arg(args, 0).AsString();
  if (letra == "D") return Variant(std::string("Em Digitação"));
  if (letra == "P") return Variant(std::string("Em Processamento"));
  if (letra == "A") return Variant(std::string("Autorizada"));
  if (letra == "G") return Variant(std::string("Denegada"));
  if (letra == "C") return Variant(std::string("Cancelada"));
  if (letra == "B") return Variant(std::string("Não Transmitida"));
  if (letra == "I") return Variant(std::string("Anulada"));
  return Variant::Null();
}

sql::ServerFunction ProximoValor(const std::string& sequencia) {
  return {UpperCase(sequencia), sql::ColumnKind::Integer, [sequencia](sql::Connection& connection, const std::vector<Variant>&) {
            return FirstValue(connection, "SELECT " + sequencia + ".NEXTVAL FROM DUAL");
          },
          /*sameWithinStatement=*/false, /*writes=*/true};
}

Variant ChaveAcessoCupom(sql::Connection& connection, const std::vector<Variant>& args) {
  auto linha = connection.Prepare(
      "SELECT cid.uf, NVL(c.data_emissao, SYSDATE), e.cgc, NVL(m.codigo, '65'), "
      "       DECODE(c.tipo_nota, 'NFE', c.serie_nfe, c.serie), "
      "       DECODE(c.tipo_nota, 'NFE', c.numero_documento, c.numero_cupom), "
      "       NVL(c.tipo_emissao_nfce, 1), NVL(c.senha_chave_acesso, c.id_cupom) "
      "  FROM korva_pdv.cupom c "
      "  JOIN korva_pdv.empresa e ON e.codigo_empresa = c.codigo_empresa "
      "  LEFT JOIN korva_pdv.cidade cid ON cid.codigo_cidade = e.codigo_cidade "
      "  LEFT JOIN korva_pdv.modelo_documento_efd m ON m.id_modelo_documento_efd = c.id_modelo_documento_efd "
      " WHERE c.id_cupom = :cupom");
  linha->Bind("CUPOM", Arg(args, 0));
  if (!linha->Step()) return Variant::Null();
  return Variant(ChaveAcessoDaLinha(linha->Value(0).AsString(), linha->Value(1).AsDouble(), linha->Value(2).AsString(),
                                    linha->Value(3).AsString(), linha->Value(4).AsString(),
                                    std::llround(Number(linha->Value(5))), static_cast<int>(Number(linha->Value(6))),
                                    std::llround(Number(linha->Value(7)))));
}

}  // namespace

void RegisterKorvaPdv() {
  auto& registry = sql::ServerObjects::Instance();
  registry.RegisterFunction({"KORVA_PDV.DATAVIGENCIANOTATECNICA", sql::ColumnKind::Date, DataVigenciaNotaTecnica, true});
  registry.RegisterFunction({"KORVA_PDV.FORMAT_VALOR_NFCE", sql::ColumnKind::Text, FormatValorNFCe});
  registry.RegisterFunction({.name = "KORVA_PDV.FORMAT_DATE_NFCE",
                             .resultKind = sql::ColumnKind::Text,
                             .run = FormatDateNFCe,
                             .sameForTheSameData = true});
  registry.RegisterFunction({"KORVA_PDV.FORMAT_DATE_PDV", sql::ColumnKind::Date, FormatDatePDV});
  registry.RegisterFunction({"KORVA_PDV.RETORNA_FORMA_PGTO_NFCE", sql::ColumnKind::Text, RetornaFormaPgtoNFCe});
  registry.RegisterFunction({"KORVA_PDV.SO_NUMERO", sql::ColumnKind::Text, SoNumero});
  registry.RegisterFunction({"KORVA_PDV.DESCRICAO_SITUACAO", sql::ColumnKind::Text, DescricaoSituacao});
  registry.RegisterFunction(ProximoValor("korva_pdv.sq_numero_lote_nfe"));
  registry.RegisterFunction(ProximoValor("korva_pdv.sq_pdv_log_tipo_emissao"));
  registry.RegisterFunction({"KORVA_PDV.CHAVE_ACESSO_CUPOM", sql::ColumnKind::Text, ChaveAcessoCupom});
}

}  // namespace korva::server
