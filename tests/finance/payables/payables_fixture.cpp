/*
 * Builds the database and the payables list that the tests of this folder share, and drives them
 * the way a user would. The SQL rows are handed to the base fixture on construction, and a test
 * then adds its own payables with InsereTitulo before it opens the list or the editor. Lista
 * creates the form on first use, and the other helpers go through it, so they work on the same
 * form and the same query. NotaEntradaDeTeste stands apart: while it lives, it is the open inbound
 * invoice that the payables code reaches through a global pointer.
 */
#include "tests/finance/payables/payables_fixture.h"

namespace korva::test {

namespace {

// Appends the payables rows to those of the finance base. The rows refer to each other by key:
// supplier 12 points at the inactive entity 500, and supplier 13 at entity 600, whose account 90
// favours entity 700, the one of supplier 14. Changing a key here means changing it in the tests
// as well.
std::vector<std::string> PayablesDdl() {
  std::vector<std::string> rows = FinanceBaseRows();
  rows.insert(rows.end(), {
      "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (3, 'OUTRA', 1)",
      "INSERT INTO korva_fin.parametros (codigo_empresa, codigo_empresa_local_tit_pagar) VALUES (1, 2)",
      "INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'REAL', 'R$')",
      "INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (1, 'BOL', 'BOLETO')",
      "INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (2, 'TIT', 'TITULO')",
      "INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (3, 'DUP', 'DUPLICATA')",
      "INSERT INTO korva_fin.especie_titulo_usuario VALUES (2, 'JOAO')",
      "INSERT INTO korva_fin.especie_titulo_usuario VALUES (3, 'JOAO')",
      "INSERT INTO korva_rh.funcionario (id_funcionario, username, visualizar_titulo_pagar) VALUES (1, 'JOAO', 1)",
      "INSERT INTO korva_ven.entidade (id_entidade, razao_social, ativa) VALUES (500, 'ENTIDADE INATIVA', 0)",
      "INSERT INTO korva_ven.entidade (id_entidade, razao_social, ativa) VALUES (600, 'ENTIDADE', 1)",
      "INSERT INTO korva_ven.entidade (id_entidade, razao_social, ativa) VALUES (700, 'FAVORECIDA', 1)",
      "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, situacao) VALUES (10, 'ALFA LTDA', 'A')",
      "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, situacao) VALUES (11, 'BETA LTDA', 'I')",
      "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, situacao, id_entidade) "
      "VALUES (12, 'GAMA LTDA', 'A', 500)",
      "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, situacao, id_entidade) "
      "VALUES (13, 'DELTA LTDA', 'DELTA', 'A', 600)",
      "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, situacao, id_entidade) "
      "VALUES (14, 'EPSILON LTDA', 'A', 700)",
      "INSERT INTO korva_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, id_entidade_favorecido, "
      "codigo_banco, agencia, conta) VALUES (90, 600, 700, 1, '1234', '5678')",
  });
  return rows;
}

}  // namespace

PayablesTest::PayablesTest() : FinanceTest(PayablesDdl(), "JOAO") {}

// Destroys the list while the database and the driver of the base class are still alive.
PayablesTest::~PayablesTest() { lista_.reset(); }

// Both text parameters are pasted into the statement, so `vencimento` must be an SQL date
// expression, such as the result of Hoje(5), and not a plain date. Unless `extra` says otherwise,
// the payable is of company 1, supplier 10 and species DUP, worth 100, issued ten days ago and not
// approved.
double PayablesTest::InsereTitulo(const std::string& origem, const std::string& vencimento, const std::string& extra) {
  const double chave = db_.Scalar("SELECT korva_fin.sq_titulo_pagar.NEXTVAL FROM dual").AsDouble();
  // Converts to an integer first, because std::to_string of a double would write "7.000000" into
  // the number and the SQL. Key 7 gives the title number N7.
  const std::string texto = std::to_string(static_cast<long long>(chave));
  db_.Execute(
      "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, "
      "codigo_fornecedor, numero_titulo, sequencial_especie_titulo, origem, data_emissao, data_vencimento, valor, "
      "codigo_indice, usuario_criacao, situacao_aprovacao) VALUES (" +
      texto + ", 1, 1, 10, 'N" + texto + "', 3, '" + origem + "', " + Hoje(-10) + ", " + vencimento +
      ", 100, 1, 'JOAO', 'N')");
  // Runs after the insert, so `extra` can replace any value set above. An empty one is skipped, as
  // an UPDATE without assignments is not valid SQL.
  if (!extra.empty())
    db_.Execute("UPDATE korva_fin.titulo_pagar SET " + extra + " WHERE sequencial_titulo_pagar = " + texto);
  return chave;
}

finance::TF_Titulo_Pagar& PayablesTest::Lista() {
  // Later calls return the same form, so filters and flags set by one step are still there in the
  // next.
  if (!lista_) lista_ = CreateForm<finance::TF_Titulo_Pagar>();
  return *lista_;
}

void PayablesTest::AbreNoEditor(double chave, TTabSheet* finance::TF_Titulo_Pagar_Detalhe::*pagina,
                                const std::function<void(finance::TF_Titulo_Pagar_Detalhe&)>& passos) {
  finance::TF_Titulo_Pagar& lista = Lista();
  lista.Show();
  // These two boxes join "Abertos", which is checked when the list first shows, so a payable in
  // any state can be located.
  lista.cb_Vencidos->SetChecked(true);
  lista.cb_Liquidados->SetChecked(true);
  lista.B_Pesquisa->Click();
  // A failed ASSERT leaves only this helper, not the calling test.
  ASSERT_TRUE(lista.Q_TituloPagar.Locate("SEQUENCIAL_TITULO_PAGAR", Variant(chave)));
  driver_.OnShowModal<finance::TF_Titulo_Pagar_Detalhe>([pagina, passos](finance::TF_Titulo_Pagar_Detalhe& f) {
    f.PageControl1->SelectPage(f.*pagina);
    passos(f);
    // Drops a pending edit first; otherwise B_Sair would ask whether to save, a question for which
    // no answer is queued.
    if (f.MainTable->State() != data::dsBrowse) f.MainTable->Cancel();
    f.B_Sair->Click();
  });
  lista.B_Altera->Click();
}

std::string PayablesTest::Chaves() { return ChavesDe(Lista().Q_TituloPagar, "SEQUENCIAL_TITULO_PAGAR"); }

NotaEntradaDeTeste::NotaEntradaDeTeste() {
  nota.AddField("SEQUENCIAL_NOTA_ENTRADA", data::ftFloat);
  nota.AddField("CODIGO_EMPRESA", data::ftFloat);
  nota.AddField("CODIGO_FORNECEDOR", data::ftFloat);
  nota.AddField("CODIGO_CLIENTE", data::ftFloat);
  nota.AddField("VALOR_TOTAL", data::ftFloat);
  nota.AddField("NOTA_ENTRADA", data::ftString, 20);
  nota.AddField("SEQUENCIAL_CATEGORIA_ENTRADA", data::ftFloat);
  nota.AddField("ESPECIE", data::ftString, 10);
  // Called after the fields are declared. No row is added here; a test appends its own to `nota`.
  nota.CreateDataSet();
  // Done last, when the data set is ready to be read by whoever follows the pointer.
  finance::F_Nota_Entrada_Detalhe_Novo = this;
}

NotaEntradaDeTeste::~NotaEntradaDeTeste() {
  // Clears the pointer only if it is still this object's, so an object created later is not
  // unregistered by the end of an earlier one.
  if (finance::F_Nota_Entrada_Detalhe_Novo == this) finance::F_Nota_Entrada_Detalhe_Novo = nullptr;
}

}  // namespace korva::test
