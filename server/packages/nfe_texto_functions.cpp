// Stand-ins of the database functions the NF-e import text and its conference report read:
//
// korva_mat.CHAVE_ACESSO_NFE(note, kind): the 44-digit access key of an outbound ('S', a
//   sequencial_nota_saida) or inbound ('E', a sequencial_nota_entrada) note, built from the note:
//   the company's state, the issue date, the company's CNPJ, the model (55; for an inbound note
//   the EFD model of its category when it has one), the series' digits (1 when none), the note's
//   number (0 when it has none), emission form 1 and the note's key as numeric code; Null when
//   the note is not found.
// korva_ven.CONCATENA_CFOP_SAIDA(note) / korva_mat.CONCATENA_CFOP_ENTRADA(note): the names of the
//   natures of operation of the note's tax lines (korva_fis.tributacao_saida,
//   korva_mat.tributacao_entrada), distinct, in code order, joined by " / "; Null without lines.
// korva.COMPLETAR_IE(registration, state, person type): the state registration as the NF-e takes
//   it: "ISENTO" for an exempt taxpayer (a registration reading ISENTO in any case), else its
//   digits; Null for a blank registration.
// korva.CODIGO_UF_IBGE(state): the state's IBGE code; Null for an unknown state.
// korva_mat.F_BASE_ICMS(note), korva_mat.F_VALOR_ICMS(note): base and credited tax of the inbound
//   note's ICMS tax lines (type 1); 0 when none.
// korva_fis.BASE_ICMS_SUBSTITUICAO_ENTR(note), korva_fis.VALOR_ICMS_SUBSTITUICAO_ENTR(note): the
//   ICMS substitution base and value of the inbound note's items; 0 when none.
// korva.FORMATA_CNPJ(text): the digits of a CNPJ (14) or CPF (11) with their points, slash and
//   hyphen; any other text as it stands.
#include <cmath>
#include <string>

#include "platform/base/datetime.h"
#include "platform/base/text.h"
#include "platform/sql/server_objects.h"
#include "server/fiscal/chave_acesso.h"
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

long long Inteiro(const Variant& valor) { return valor.IsNullOrEmpty() ? 0 : std::llround(valor.AsDouble()); }

Variant ChaveAcessoNota(sql::Connection& connection, const std::vector<Variant>& args) {
  const bool entrada = UpperCase(Arg(args, 1).AsString()) == "E";
  const std::string sql =
      entrada ? "SELECT e.uf, NVL(n.data_emissao, SYSDATE), e.cgc, NVL(m.codigo, '55'), n.serie, n.nota_entrada, "
                "n.sequencial_nota_entrada FROM korva_mat.nota_entrada n "
                "JOIN korva_fis.empresa e ON e.codigo_empresa = n.codigo_empresa "
                "LEFT JOIN korva_mat.categoria_nota_entrada c ON c.sequencial_categoria_entrada = "
                "n.sequencial_categoria_entrada "
                "LEFT JOIN korva_fis.modelo_documento_efd m ON m.id_modelo_documento_efd = c.id_modelo_documento_efd "
                "WHERE n.sequencial_nota_entrada = :nota"
              : "SELECT e.uf, NVL(n.data_emissao, SYSDATE), e.cgc, '55', n.serie, n.nota_saida, "
                "n.sequencial_nota_saida FROM korva_mat.nota_saida n "
                "JOIN korva_fis.empresa e ON e.codigo_empresa = n.codigo_empresa "
                "WHERE n.sequencial_nota_saida = :nota";
  auto linha = connection.Prepare(sql);
  linha->Bind("NOTA", Arg(args, 0));
  if (!linha->Step()) return Variant::Null();
  return Variant(ChaveAcessoDaLinha(linha->Value(0).AsString(), linha->Value(1).AsDouble(), linha->Value(2).AsString(),
                                    linha->Value(3).AsString(), linha->Value(4).AsString(), Inteiro(linha->Value(5)), 1,
                                    Inteiro(linha->Value(6))));
}

Variant Naturezas(sql::Connection& connection, const std::string& tabela, const std::string& chave, const Variant& nota) {
  auto linhas = connection.Prepare(
      "SELECT DISTINCT n.codigo_natureza_operacao, NVL(n.nome, TO_CHAR(n.codigo_natureza_operacao)) FROM " + tabela +
      " t JOIN korva_mat.natureza_operacao n ON n.codigo_natureza_operacao = t.codigo_natureza_operacao WHERE t." +
      chave + " = :nota ORDER BY 1");
  linhas->Bind("NOTA", nota);
  std::string texto;
  while (linhas->Step()) texto += (texto.empty() ? "" : " / ") + linhas->Value(1).AsString();
  return texto.empty() ? Variant::Null() : Variant(texto);
}

Variant CompletarIe(sql::Connection&, const std::vector<Variant>& args) {
  const std::string inscricao = Trim(Arg(args, 0).AsString());
  if (inscricao.empty()) return Variant::Null();
  if (UpperCase(inscricao) == "ISENTO") return Variant("ISENTO");
  const std::string digitos = Digitos(inscricao);
  return digitos.empty() ? Variant::Null() : Variant(digitos);
}

Variant CodigoUfIbge(sql::Connection&, const std::vector<Variant>& args) {
  const int codigo = CodigoUF(UpperCase(Trim(Arg(args, 0).AsString())));
  return codigo == 0 ? Variant::Null() : Variant(static_cast<long long>(codigo));
}

sql::ServerFunction Soma(const std::string& nome, const std::string& sql) {
  return {nome, sql::ColumnKind::Float, [sql](sql::Connection& connection, const std::vector<Variant>& args) {
            const Variant soma = FirstValue(connection, sql, {{"NOTA", Arg(args, 0)}});
            return soma.IsNull() ? Variant(0.0) : soma;
          }};
}

Variant FormataCnpj(sql::Connection&, const std::vector<Variant>& args) {
  const Variant texto = Arg(args, 0);
  if (texto.IsNullOrEmpty()) return Variant::Null();
  const std::string d = Digitos(texto.AsString());
  if (d.size() == 14)
    return Variant(d.substr(0, 2) + "." + d.substr(2, 3) + "." + d.substr(5, 3) + "/" + d.substr(8, 4) + "-" +
                   d.substr(12, 2));
  if (d.size() == 11) return Variant(d.substr(0, 3) + "." + d.substr(3, 3) + "." + d.substr(6, 3) + "-" + d.substr(9, 2));
  return texto;
}

}  // namespace

void RegisterNfeTextoFunctions() {
  auto& registry = sql::ServerObjects::Instance();
  registry.RegisterFunction({"KORVA_MAT.CHAVE_ACESSO_NFE", sql::ColumnKind::Text, ChaveAcessoNota});
  registry.RegisterFunction(
      {"KORVA_VEN.CONCATENA_CFOP_SAIDA", sql::ColumnKind::Text,
       [](sql::Connection& c, const std::vector<Variant>& a) {
         return Naturezas(c, "korva_fis.tributacao_saida", "sequencial_nota_saida", Arg(a, 0));
       }});
  registry.RegisterFunction(
      {"KORVA_MAT.CONCATENA_CFOP_ENTRADA", sql::ColumnKind::Text,
       [](sql::Connection& c, const std::vector<Variant>& a) {
         return Naturezas(c, "korva_mat.tributacao_entrada", "sequencial_nota_entrada", Arg(a, 0));
       }});
  registry.RegisterFunction({"KORVA.COMPLETAR_IE", sql::ColumnKind::Text, CompletarIe});
  registry.RegisterFunction({"KORVA.CODIGO_UF_IBGE", sql::ColumnKind::Integer, CodigoUfIbge});
  registry.RegisterFunction(Soma("KORVA_MAT.F_BASE_ICMS",
                                 "SELECT SUM(base_calculo) FROM korva_mat.tributacao_entrada "
                                 "WHERE sequencial_nota_entrada = :nota AND codigo_tipo_imposto = 1"));
  registry.RegisterFunction(Soma("KORVA_MAT.F_VALOR_ICMS",
                                 "SELECT SUM(imposto_creditado) FROM korva_mat.tributacao_entrada "
                                 "WHERE sequencial_nota_entrada = :nota AND codigo_tipo_imposto = 1"));
  registry.RegisterFunction(Soma("KORVA_FIS.BASE_ICMS_SUBSTITUICAO_ENTR",
                                 "SELECT SUM(base_calculo_icms_st) FROM korva_mat.item_entrada "
                                 "WHERE sequencial_nota_entrada = :nota"));
  registry.RegisterFunction(Soma("KORVA_FIS.VALOR_ICMS_SUBSTITUICAO_ENTR",
                                 "SELECT SUM(valor_icms_st) FROM korva_mat.item_entrada "
                                 "WHERE sequencial_nota_entrada = :nota"));
  registry.RegisterFunction({"KORVA.FORMATA_CNPJ", sql::ColumnKind::Text, FormataCnpj});
}

}  // namespace korva::server
