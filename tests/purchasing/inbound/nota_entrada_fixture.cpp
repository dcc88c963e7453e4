/*
 * Builds the database rows, fixed clocks and browser form that the inbound-invoice tests start
 * from. The constructor writes the shared master data, a test then adds its invoices through Nota,
 * and Mostra creates the browser if needed and shows it. Pesquisa drives the search controls as a
 * user would, and Listadas reads back which invoices the list holds. All of these work on the same
 * db_ and form_, so Pesquisa and Listadas need the form to exist already.
 */
#include "nota_entrada_fixture.h"

#include "platform/base/datetime.h"
#include "platform/sql/functions/server_clock.h"

namespace korva::test {

NotaEntradaFixture::NotaEntradaFixture() {
  // Saving runs the server validation, which lists the divergences it finds; the list is only
  // looked at.
  driver_.CloseModal("TF_Consulta_Divergencia_Detalhe_Novo", mrOk);
  const TDateTime agora = EncodeDateTime(2026, 3, 18, 10, 0, 0);
  // Server and application clocks get the same instant, so dates computed in SQL and dates
  // computed in the program agree.
  sql::SetServerClock(agora);
  SetClock(agora);
  Execute("INSERT INTO korva.config_korva (ativa_log_auditoria, ativa_nota_entrada_unificada, codigo_pais_empresa) "
          "VALUES (0, 1, 55)");
  Execute("INSERT INTO korva_fis.pais (sequencial_pais, codigo_pais) VALUES (1, 55)");
  for (int empresa : {1, 2, 3})
    Execute("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, uf, sequencial_pais) VALUES (" +
            std::to_string(empresa) + ", 'Empresa " + std::to_string(empresa) + "', 'SP', 1)");
  // Company 3 has a row in empresa but none here, which leaves it known to the database yet
  // outside the permitted set.
  Execute("INSERT INTO korva.empresas_permitidas VALUES (1)");
  Execute("INSERT INTO korva.empresas_permitidas VALUES (2)");
  for (int empresa : {1, 2})
    Execute("INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe) VALUES (" +
            std::to_string(empresa) + ", 1, 2)");
  Execute("BEGIN korva.pkg_korva.set_empresa(1); END;");
  // Warehouse 1 of companies 1 and 2 holds material 7 as active stock.
  for (int empresa : {1, 2})
    Execute("INSERT INTO korva_mat.almoxarifado (id_almoxarifado, codigo_almoxarifado, nome, codigo_empresa) VALUES (" +
            std::to_string(empresa) + ", 1, 'Almoxarifado Central', " + std::to_string(empresa) + ")");
  // The stock row names the warehouse by code, not by id, and carries no company; both warehouses
  // have code 1, so this single row serves both.
  Execute("INSERT INTO korva_mat.estoque (codigo_almoxarifado, codigo_material, ativo) VALUES (1, 7, '1')");
  Execute("INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (1, 'Real')");
  // The doubled quote is SQL escaping: the stored name is FORNECEDOR O'BRIEN, so the supplier's
  // name contains an apostrophe.
  Execute("INSERT INTO korva_ven.entidade (id_entidade, razao_social, ativa) VALUES (100, 'FORNECEDOR O''BRIEN', 1)");
  Execute("INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, id_entidade, situacao) "
          "VALUES (10, 'FORNECEDOR O''BRIEN', '11.111.111/0001-11', 'PR', 100, 'A')");
  Execute("INSERT INTO korva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico) "
          "VALUES (1, '01', 'Nota Fiscal', 0)");
  Execute("INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, uf) VALUES (20, 'CLIENTE LTDA', "
          "'22.222.222/0001-22', 'MG')");
  // Category 1 buys goods into stock.
  Execute("INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, "
          "utiliza_permissao_usuario, id_modelo_documento_efd, estoque) VALUES (1, 'Compra', 1, 0, 1, 1)");
  // The IPI situation a new item from abroad takes.
  Execute("INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, codigo_tipo_tributacao, "
          "operacao) VALUES ('003', 'Outras entradas', 2, 'E')");
  // Unlike category 1, this one has utiliza_permissao_usuario set, and no user is granted it here.
  Execute("INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, "
          "utiliza_permissao_usuario, id_modelo_documento_efd) VALUES (2, 'Reservada', 1, 1, 1)");
}

NotaEntradaFixture::~NotaEntradaFixture() {
  // The form goes first, while the database and driver members still exist and the clocks are
  // still fixed.
  form_.reset();
  // The clocks are set outside this object, so without these resets the fixed time would carry
  // over into later tests of the same process.
  sql::SetServerClock(std::nullopt);
  SetClock(std::nullopt);
}

// Writes one invoice straight into the table. situacao and origem are quoted here, but fornecedor,
// cliente, chave and baixaDivergencia are pasted as raw SQL: NULL works as it stands, while a text
// value must bring its own quotes. Both dates count back from the server's day, so with the clock
// at 18/03/2026 a diasAtras of 3 gives 15/03/2026. A numero of 0 takes the key as the invoice
// number.
void NotaEntradaFixture::Nota(const NotaTeste& n) {
  Execute("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, "
          "situacao, origem, data_emissao, data_entrada, sequencial_categoria_entrada, codigo_fornecedor, "
          "codigo_cliente, codigo_indice, chave_acesso_nfe, data_baixa_divergencia, importada, valor_total, total_produtos) VALUES (" +
          std::to_string(n.sequencial) + ", " + std::to_string(n.empresa) + ", " +
          std::to_string(n.numero == 0 ? n.sequencial : n.numero) + ", '1', 'NFE', '" + n.situacao + "', '" +
          n.origem + "', TRUNC(SYSDATE) - " + std::to_string(n.diasAtras) + ", TRUNC(SYSDATE) - " +
          std::to_string(n.diasAtras) + ", " + std::to_string(n.categoria) + ", " + n.fornecedor + ", " + n.cliente +
          ", 1, " + n.chave + ", " + n.baixaDivergencia + ", " + std::to_string(n.importada) + ", 100, 100)");
}

void NotaEntradaFixture::Execute(const std::string& sql) { db_.Execute(sql); }

Variant NotaEntradaFixture::Scalar(const std::string& sql) { return db_.Scalar(sql); }

void NotaEntradaFixture::Cria() { form_ = CreateForm<purchasing::TF_Nota_Entrada_Novo>(); }

void NotaEntradaFixture::Mostra() {
  // A form already made by Cria is kept, so a test can prepare it before it is shown.
  if (!form_) Cria();
  form_->Show();
}

// Walks the whole query and leaves its cursor at the end, so a test that needs a current invoice
// afterwards must locate it again. A query that is not open yields an empty set, the same result
// as an open one without rows.
std::set<int> NotaEntradaFixture::Listadas() {
  std::set<int> notas;
  data::Query& lista = form_->Q_Nota_Entrada;
  if (!lista.Active()) return notas;
  for (lista.First(); !lista.Eof(); lista.Next()) notas.insert(lista.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsInteger());
  return notas;
}

void NotaEntradaFixture::Pesquisa(int campo, const std::string& operador, const std::string& texto) {
  form_->ComboCampo->SetItemIndex(campo);
  form_->ComboOperador->SetText(operador);
  form_->Word_Search->SetText(texto);
  // The click comes last because the search has to find all three criteria already filled in.
  form_->btnLocaliza->Click();
}

}  // namespace korva::test
