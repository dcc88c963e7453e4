#include "server/packages/nota_eletronica_pagamentos.h"

#include <cstdio>
#include <string>
#include <vector>

#include "server/packages/nota_eletronica_participantes.h"
#include "server/packages/package_values.h"

namespace korva::server {
namespace {

constexpr const char* kNota =
    "SELECT n.situacao, NVL(n.finalidade, 1) finalidade, NVL(n.valor_total, 0) valor_total, ns.nota_saida, "
    "       NVL(ns.id_especie_cobranca, "
    "           (SELECT MIN(t.id_especie_cobranca) FROM korva_fin.relacionamento_titulo_receber r, "
    "                   korva_fin.titulo_receber t "
    "             WHERE r.sequencial_nota_saida = ns.sequencial_nota_saida "
    "               AND t.sequencial_titulo_receber = r.sequencial_titulo_receber)) especie "
    "  FROM korva_nfe.nota_fiscal n, korva_mat.nota_saida ns "
    " WHERE n.id_nota_fiscal = :id AND ns.sequencial_nota_saida = :nota";

// The note's receivables: those related to it (korva_fin.relacionamento_titulo_receber, which the
// note's screens sum too).
constexpr const char* kTitulos =
    "SELECT t.data_vencimento, NVL(t.valor, 0) valor "
    "  FROM korva_fin.relacionamento_titulo_receber r, korva_fin.titulo_receber t "
    " WHERE r.sequencial_nota_saida = :nota AND t.sequencial_titulo_receber = r.sequencial_titulo_receber "
    " ORDER BY t.data_vencimento, t.sequencial_titulo_receber";

constexpr const char* kEspecie =
    "SELECT codigo_forma_pgto_sefaz, descricao FROM korva_fin.especie_cobranca WHERE id_especie_cobranca = :especie";

}  // namespace

void PreenchePagamentosNota(sql::Connection& connection, const Variant& notaSaida, const Variant& idNota) {
  const std::vector<LinhaNota> notas = LinhasNota(connection, kNota, {{"ID", idNota}, {"NOTA", notaSaida}});
  if (notas.empty()) return;
  const LinhaNota& nota = notas.front();
  const std::string situacao = TextoNota(CampoNota(nota, "SITUACAO"));
  if (!situacao.empty() && situacao != "D") return;  // sent: it keeps what it was sent with

  for (const char* tabela : {"korva_nfe.pagamento_nota", "korva_nfe.duplicata_nota", "korva_nfe.fatura_nota"})
    connection.Execute(std::string("DELETE FROM ") + tabela + " WHERE id_nota_fiscal = :id", {{"ID", idNota}});

  const double total = Round2(Number(CampoNota(nota, "VALOR_TOTAL")));
  const int finalidade = static_cast<int>(Number(CampoNota(nota, "FINALIDADE")));
  if (finalidade == 3 || finalidade == 4 || total <= 0) return;  // no sale: without payment

  const std::vector<LinhaNota> titulos = LinhasNota(connection, kTitulos, {{"NOTA", notaSaida}});
  const Variant especie = CampoNota(nota, "ESPECIE");
  if (especie.IsNullOrEmpty() && titulos.empty()) return;

  std::string codigo = "99", descricao = "Outros";
  const std::vector<LinhaNota> especies = LinhasNota(connection, kEspecie, {{"ESPECIE", especie}});
  if (!especies.empty()) {
    descricao = TextoNota(CampoNota(especies.front(), "DESCRICAO"));
    if (descricao.empty()) descricao = "Outros";
    const std::string proprio = TextoNota(CampoNota(especies.front(), "CODIGO_FORMA_PGTO_SEFAZ"));
    if (!proprio.empty()) codigo = proprio.size() == 1 ? "0" + proprio : proprio;
  }
  const bool cartao = codigo == "03" || codigo == "04";
  connection.Execute(
      "INSERT INTO korva_nfe.pagamento_nota (id_pagamento_nota, id_nota_fiscal, sequencia, cartao, forma_pagamento, "
      "descricao_pagamento, valor, tipo_integracao) "
      "SELECT NVL(MAX(id_pagamento_nota), 0) + 1, :id, 1, 0, :codigo, :descricao, :valor, :integracao "
      "  FROM korva_nfe.pagamento_nota",
      {{"ID", idNota},
       {"CODIGO", Variant(codigo)},
       {"DESCRICAO", codigo == "99" ? Variant(descricao.substr(0, 60)) : Variant::Null()},
       {"VALOR", Variant(total)},
       {"INTEGRACAO", cartao ? Variant(2) : Variant::Null()}});

  if (titulos.empty()) return;
  double soma = 0;
  for (const LinhaNota& titulo : titulos) soma += Number(CampoNota(titulo, "VALOR"));
  soma = Round2(soma);
  connection.Execute(
      "INSERT INTO korva_nfe.fatura_nota (id_nota_fiscal, numero_fatura, valor_original, valor_desconto, valor_liquido) "
      "VALUES (:id, :numero, :soma, 0, :soma)",
      {{"ID", idNota}, {"NUMERO", CampoNota(nota, "NOTA_SAIDA")}, {"SOMA", Variant(soma)}});
  auto insere = connection.Prepare(
      "INSERT INTO korva_nfe.duplicata_nota (id_duplicata_nota, id_nota_fiscal, numero_duplicata, data_vencimento, valor) "
      "SELECT NVL(MAX(id_duplicata_nota), 0) + 1, :id, :numero, :vencimento, :valor FROM korva_nfe.duplicata_nota");
  int parcela = 0;
  for (const LinhaNota& titulo : titulos) {
    char numero[8];
    std::snprintf(numero, sizeof numero, "%03d", ++parcela % 1000);
    insere->Reset();
    insere->Bind("ID", idNota);
    insere->Bind("NUMERO", Variant(std::string(numero)));
    insere->Bind("VENCIMENTO", CampoNota(titulo, "DATA_VENCIMENTO"));
    insere->Bind("VALOR", Variant(Round2(Number(CampoNota(titulo, "VALOR")))));
    insere->Execute();
  }
}

void PreenchePagamentosNotaSaida(sql::Connection& connection, const Variant& notaSaida) {
  const Variant idNota = FirstValue(
      connection, "SELECT id_nota_fiscal FROM korva_mat.nota_saida WHERE sequencial_nota_saida = :nota", {{"NOTA", notaSaida}});
  if (!idNota.IsNullOrEmpty()) PreenchePagamentosNota(connection, notaSaida, idNota);
}

}  // namespace korva::server
