/*
 * Seeds the finance database for the receivables tests and gives them ways to add receivables and
 * read the list. The seed rows pass through the base fixture's constructor, so they are in place
 * before a test body runs. Receivables added later take their keys from the database sequence, and
 * the list form is built on first use, which lets a test change the configuration beforehand.
 */
#include "tests/finance/receivables/receivables_fixture.h"

namespace korva::test {

namespace {

// Returns rows to insert, added after the shared finance rows. Customer 102 has no entity at all,
// a third case beside the active and the inactive one.
std::vector<std::string> ReceivablesDdl() {
  std::vector<std::string> rows = FinanceBaseRows();
  rows.insert(rows.end(), {
      "INSERT INTO korva_fin.parametros (codigo_empresa) VALUES (1)",
      "INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'REAL', 'R$')",
      "INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (1, 'DUP', 'DUPLICATA')",
      "INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (2, 'NP', 'NOTA PROMISSORIA')",
      "INSERT INTO korva_ger.grupo_empenho VALUES (1, 'RECEITAS', 'R')",
      "INSERT INTO korva_ger.grupo_empenho VALUES (2, 'DESPESAS', 'D')",
      "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo, tipo_empenho_financeiro) VALUES (10, 'VENDAS', 1, 1, 1)",
      "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo, tipo_empenho_financeiro) VALUES (20, 'COMPRAS', 2, 1, 1)",
      "INSERT INTO korva_rh.funcionario (id_funcionario, username, visualizar_titulo_receber) VALUES (1, 'MARIA', 1)",
      "INSERT INTO korva_ven.entidade (id_entidade, razao_social, ativa) VALUES (500, 'ATIVA', 1)",
      "INSERT INTO korva_ven.entidade (id_entidade, razao_social, ativa) VALUES (501, 'INATIVA', 0)",
      "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, nome_fantazia, id_entidade) "
      "VALUES (100, 'Cliente Ativo Ltda', 'ATIVO', 500)",
      "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, id_entidade) VALUES (101, 'Cliente Inativo', 501)",
      "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social) VALUES (102, 'Cliente Sem Entidade')",
  });
  return rows;
}

}  // namespace

ReceivablesTest::ReceivablesTest() : FinanceTest(ReceivablesDdl(), "MARIA") {}

// Frees the list before the base class is destroyed, as its queries work on the base's database.
ReceivablesTest::~ReceivablesTest() { lista_.reset(); }

double ReceivablesTest::InsereTitulo(const std::string& vencimento, const std::string& extra) {
  // Taking the key from the sequence keeps it apart from keys that the application itself draws
  // there.
  const double chave = db_.Scalar("SELECT korva_fin.sq_titulo_receber.NEXTVAL FROM dual").AsDouble();
  // Converted to a whole number first, since to_string on a double would put decimals into the SQL
  // and the title number.
  const std::string texto = std::to_string(static_cast<long long>(chave));
  db_.Execute(
      "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, "
      "codigo_cliente, numero_titulo, sequencial_especie_titulo, codigo_empenho, origem, manual, data_emissao, "
      "data_vencimento, valor, valor_recebido, codigo_indice, usuario_criacao) VALUES (" +
      texto + ", 1, 1, 100, 'R" + texto + "', 1, 10, 'D', 1, " + Hoje(-10) + ", " + vencimento +
      ", 100, 0, 1, 'MARIA')");
  // Applied as a second statement, so `extra` can override a column that the insert has already
  // filled, such as origem or valor.
  if (!extra.empty())
    db_.Execute("UPDATE korva_fin.titulo_receber SET " + extra + " WHERE sequencial_titulo_receber = " + texto);
  return chave;
}

finance::TF_Titulo_Receber_Novo& ReceivablesTest::Lista() {
  // A test that resets lista_ gets a new form from the next call, built under the configuration of
  // that moment.
  if (!lista_) lista_ = CreateForm<finance::TF_Titulo_Receber_Novo>();
  return *lista_;
}

std::string ReceivablesTest::Chaves() { return ChavesDe(Lista().Q_Titulo_Receber, "CHAVE"); }

}  // namespace korva::test
