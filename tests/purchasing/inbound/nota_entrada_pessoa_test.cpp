// The parties of the inbound-invoice header: the supplier or customer looked up by its code or by
// its CNPJ (with the picker among suppliers of one CNPJ), the placeholders, the company, the
// requester and the currency index.
#include "nota_entrada_fixture.h"

#include "frame/search/pesquisa_global.h"
#include "frame/search/pesquisa_global5.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"

namespace korva::test {
namespace {

using purchasing::TF_Nota_Entrada_Detalhe_Novo;

// Supplier 10 (entity 100, active, PR) of the fixture; supplier 11 of an inactive entity; three
// registrations 30, 31, 32 of one CNPJ; supplier 12 abroad (country 1058). Customer 20 of entity
// 120 (active), customer 21 of an inactive entity. Employee 5 is active, 6 inactive.
class NotaEntradaPessoaTest : public NotaEntradaFixture {
 protected:
  // The statements run in list order, so a row comes after the rows it refers to: entities 101 to
  // 103 before suppliers 11, 12 and 30 to 32, country 2 before supplier 12, entities 120 and 121
  // before the customers. An employee or supplier counts as inactive here through its entity:
  // employee 6 and supplier 11 both hang on entity 101, whose ativa is 0. Keep that order when
  // adding rows.
  NotaEntradaPessoaTest()
      : pesquisa5_(CreateForm<TF_PesquisaGlobal5>()), pesquisa_(CreateForm<TF_PesquisaGlobal>()) {
    // The globals only borrow the search forms; the Owned members below keep them alive for the
    // test.
    F_PesquisaGlobal5 = pesquisa5_.get();
    F_PesquisaGlobal = pesquisa_.get();
    for (const char* sql : {
             "UPDATE korva_mat.fornecedor SET sequencial_pais = 1 WHERE codigo_fornecedor = 10",
             "INSERT INTO korva_fis.pais (sequencial_pais, codigo_pais) VALUES (2, 1058)",
             "INSERT INTO korva_ven.entidade (id_entidade, razao_social, ativa) VALUES (101, 'PARADO', 0)",
             "INSERT INTO korva_ven.entidade (id_entidade, razao_social, ativa) VALUES (102, 'FAMILIA', 1)",
             "INSERT INTO korva_ven.entidade (id_entidade, razao_social, ativa) VALUES (103, 'EXTERIOR', 1)",
             "INSERT INTO korva_ven.entidade (id_entidade, razao_social, ativa) VALUES (120, 'CLIENTE LTDA', 1)",
             "INSERT INTO korva_ven.entidade (id_entidade, razao_social, ativa) VALUES (121, 'CLIENTE PARADO', 0)",
             "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, id_entidade, situacao) "
             "VALUES (11, 'FORNECEDOR PARADO', '44.444.444/0001-44', 'SC', 101, 'A')",
             "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, id_entidade, situacao) "
             "VALUES (30, 'FAMILIA MATRIZ', '33.333.333/0001-33', 'RS', 102, 'A')",
             "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, id_entidade, situacao) "
             "VALUES (31, 'FAMILIA SUL', '33.333.333/0001-33', 'RS', 102, 'A')",
             "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, id_entidade, situacao) "
             "VALUES (32, 'FAMILIA NORTE', '33.333.333/0001-33', 'AM', 102, 'A')",
             "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, id_entidade, situacao, "
             "sequencial_pais) VALUES (12, 'EXTERIOR SA', NULL, 'EX', 103, 'A', 2)",
             "UPDATE korva_fin.cliente SET id_entidade = 120 WHERE codigo_cliente = 20",
             "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, uf, id_entidade) "
             "VALUES (21, 'CLIENTE PARADO', '55.555.555/0001-55', 'GO', 121)",
             "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, "
             "utiliza_permissao_usuario, id_modelo_documento_efd, devolucao) VALUES (3, 'Devolução', 1, 0, 1, 1)",
             "INSERT INTO korva_rh.funcionario (id_funcionario, codigo_funcionario, nome, id_entidade) "
             "VALUES (5, 5, 'Comprador', 100)",
             "INSERT INTO korva_rh.funcionario (id_funcionario, codigo_funcionario, nome, id_entidade) "
             "VALUES (6, 6, 'Comprador Antigo', 101)",
             "INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (2, 'Dólar')",
         })
      Execute(sql);
  }
  // The destructor body runs before the members are destroyed, so the globals are already null
  // when the forms go and do not point at a dead form between two tests.
  ~NotaEntradaPessoaTest() override {
    F_PesquisaGlobal5 = nullptr;
    F_PesquisaGlobal = nullptr;
  }

  // The clerk types `texto` into the party edit and leaves it.
  static void Digita(TF_Nota_Entrada_Detalhe_Novo& d, TDBEdit* edit, const std::string& texto) {
    data::DataSet& nota = *d.MainTable;
    // Only a record in browse state is put into edit. Several calls in a row therefore work on one
    // open edit and see the values the earlier calls left, until the test cancels it.
    if (nota.State() == data::dsBrowse) nota.Edit();
    // The order matters: the edit must hold the focus before the value changes, because it is the
    // later move of the focus to the page control that makes the edit lose it and brings the
    // lookup.
    edit->SetFocus();
    // Empty text becomes NULL and not an empty string. The value is written to the field the edit
    // is bound to at that moment, so the same helper fills CODIGO_FORNECEDOR or, on a return,
    // CODIGO_CLIENTE.
    if (texto.empty())
      nota.FieldByName(edit->DataField()).Clear();
    else
      nota.FieldByName(edit->DataField()).SetAsString(texto);
    d.PageControl1->SetFocus();
  }

  Owned<TF_PesquisaGlobal5> pesquisa5_;
  Owned<TF_PesquisaGlobal> pesquisa_;
};

// The invoice starts without a supplier, so the party columns checked below can only come from the
// lookup.
TEST_F(NotaEntradaPessoaTest, CodigoOuCnpjDigitadoPreencheOFornecedor) {
  Nota({.sequencial = 1, .fornecedor = "NULL"});
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& d) {
    data::DataSet& nota = *d.MainTable;
    const struct {
      bool porCnpj;
      const char* texto;
    } casos[] = {{false, "10"}, {true, "11.111.111/0001-11"}};
    for (const auto& caso : casos) {
      SCOPED_TRACE(caso.texto);
      // Emptying the code separates the two cases. Without it the CNPJ case would start with code
      // 10 still in place, and the checks would pass on what the first case had filled.
      Digita(d, d.DBEdit1, "");
      EXPECT_TRUE(nota.FieldByName("CGC_FORNECEDOR").IsNull());
      Digita(d, caso.porCnpj ? d.DBEdtCNPJPessoa : d.DBEdit1, caso.texto);
      // One lookup fills two sets of columns, the supplier's own and those shared by customer and
      // supplier; both have to name the same party. The apostrophe in the name must arrive
      // unchanged.
      EXPECT_EQ(nota.FieldByName("CODIGO_FORNECEDOR").AsInteger(), 10);
      EXPECT_EQ(nota.FieldByName("CODIGO_CLIENTE_FORNECEDOR").AsInteger(), 10);
      EXPECT_EQ(nota.FieldByName("RAZAO_SOCIAL_FORNECEDOR").AsString(), "FORNECEDOR O'BRIEN");
      EXPECT_EQ(nota.FieldByName("NOME_CLIENTE_FORNECEDOR").AsString(), "FORNECEDOR O'BRIEN");
      EXPECT_EQ(nota.FieldByName("CGC_FORNECEDOR").AsString(), "11.111.111/0001-11");
      EXPECT_EQ(nota.FieldByName("UF_CLIENTE_FORNECEDOR").AsString(), "PR");
      // A domestic supplier gets the plate mask.
      EXPECT_EQ(nota.FieldByName("PLACA_VEICULO").EditMask, "LLL 0A00");
    }
    // Left again without a change, the code is not looked up again.
    Execute("UPDATE korva_mat.fornecedor SET razao_social = 'RENOMEADO' WHERE codigo_fornecedor = 10");
    // The rename in the database is the probe: a second lookup would bring RENOMEADO, so the old
    // name shows that none took place.
    Digita(d, d.DBEdit1, "10");
    EXPECT_EQ(nota.FieldByName("RAZAO_SOCIAL_FORNECEDOR").AsString(), "FORNECEDOR O'BRIEN");
    // A supplier abroad: no plate mask.
    Digita(d, d.DBEdit1, "12");
    EXPECT_EQ(nota.FieldByName("UF_CLIENTE_FORNECEDOR").AsString(), "EX");
    // The mask LLL 0A00 is still there from supplier 10, so the lookup has to take it away
    // actively; setting it for domestic suppliers alone would not pass here.
    EXPECT_EQ(nota.FieldByName("PLACA_VEICULO").EditMask, "");
    // A code not found empties the party's columns without a message.
    Digita(d, d.DBEdit1, "99");
    // The unknown code itself is emptied too, unlike the code of an inactive supplier, which stays
    // in the field.
    EXPECT_TRUE(nota.FieldByName("CODIGO_FORNECEDOR").IsNull());
    EXPECT_TRUE(nota.FieldByName("RAZAO_SOCIAL_FORNECEDOR").IsNull());
    // Both empty and the focus elsewhere: the edits show their grey placeholders; entering one
    // takes them away.
    EXPECT_EQ(d.DBEdit1->TextHint, "Código");
    EXPECT_EQ(d.DBEdtCNPJPessoa->TextHint, "CNPJ");
    // Moving the focus in by hand triggers the entry without typing anything, so the placeholder
    // goes because of the focus and not because of a value.
    d.SetActiveControl(d.DBEdit1);
    EXPECT_EQ(d.DBEdit1->TextHint, "");
    // The edit is dropped before the detail is closed, so it closes with no change pending and
    // nothing typed here is stored.
    nota.Cancel();
    d.B_Sair->Click();
  });
  // On failure the first collected error is printed, so the log shows the cause and not just that
  // the list was not empty.
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages[0]);
}

TEST_F(NotaEntradaPessoaTest, FornecedorInativoERecusadoEOCodigoFica) {
  Nota({.sequencial = 1, .fornecedor = "NULL"});
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& d) {
    data::DataSet& nota = *d.MainTable;
    nota.Edit();
    d.DBEdit1->SetFocus();
    nota.FieldByName("CODIGO_FORNECEDOR").SetAsInteger(11);
    // The answer has to be registered before the handler runs, since the message appears inside
    // that call. The expected text ends in a blank.
    driver_.ExpectMessage("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de "
                          "Entidades! ",
                          mrOk);
    // The exit handler is called directly, not through Digita, so that its EAbort reaches the
    // test.
    EXPECT_THROW(d.DBEdit1Exit(d.DBEdit1), EAbort);
    EXPECT_EQ(nota.FieldByName("CODIGO_FORNECEDOR").AsInteger(), 11);
    EXPECT_TRUE(nota.FieldByName("RAZAO_SOCIAL_FORNECEDOR").IsNull());
    // In spite of its name the member holds the supplier code as text, and it takes the refused
    // code as well.
    EXPECT_EQ(d.vCGCFornecedorold, "11");
    nota.Cancel();
    d.B_Sair->Click();
  });
}

// The three registrations share CNPJ and entity; 30 and 31 are in RS and only 32 is in AM, so the
// state checked after the choice also tells which row was taken.
TEST_F(NotaEntradaPessoaTest, CnpjDeVariosFornecedoresAbreAEscolha) {
  Nota({.sequencial = 1, .fornecedor = "NULL"});
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& d) {
    data::DataSet& nota = *d.MainTable;
    driver_.OnShowModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& f) {
      EXPECT_EQ(f.Query.RecordCount(), 3);
      // A failed ASSERT leaves only this lambda, not the test: the OK click is skipped and the
      // checks after the dialog still run.
      ASSERT_TRUE(f.Query.Locate("Código", Variant(32)));
      f.B_OK->Click();
    });
    Digita(d, d.DBEdtCNPJPessoa, "33.333.333/0001-33");
    EXPECT_EQ(nota.FieldByName("CODIGO_FORNECEDOR").AsInteger(), 32);
    EXPECT_EQ(nota.FieldByName("RAZAO_SOCIAL_FORNECEDOR").AsString(), "FAMILIA NORTE");
    EXPECT_EQ(nota.FieldByName("UF_CLIENTE_FORNECEDOR").AsString(), "AM");
    // Under an unchanged code a CNPJ typed again keeps the supplier.
    Digita(d, d.DBEdtCNPJPessoa, "11.111.111/0001-11");
    // That CNPJ is supplier 10's, yet 32 stays: while a code is present and unchanged, it outranks
    // the CNPJ.
    EXPECT_EQ(nota.FieldByName("CODIGO_FORNECEDOR").AsInteger(), 32);
    // Cancelled: code, name and state empty, the CNPJ kept.
    Digita(d, d.DBEdit1, "");
    // The code was emptied just before, so the CNPJ is looked up again and the choice opens a
    // second time, with its own handler.
    driver_.OnShowModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& f) { f.B_Cancela->Click(); });
    Digita(d, d.DBEdtCNPJPessoa, "33.333.333/0001-33");
    EXPECT_TRUE(nota.FieldByName("CODIGO_FORNECEDOR").IsNull());
    EXPECT_TRUE(nota.FieldByName("RAZAO_SOCIAL_FORNECEDOR").IsNull());
    EXPECT_TRUE(nota.FieldByName("UF_CLIENTE_FORNECEDOR").IsNull());
    EXPECT_EQ(nota.FieldByName("CGC_FORNECEDOR").AsString(), "33.333.333/0001-33");
    nota.Cancel();
    d.B_Sair->Click();
  });
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages[0]);
}

TEST_F(NotaEntradaPessoaTest, PesquisaDoFornecedorEscreveOCodigoEAvisaDaNotaDeOrigem) {
  Nota({.sequencial = 1});
  Execute("UPDATE korva_mat.nota_entrada SET nota_complemento = 77, serie_complemento = '1'");
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& d) {
    data::DataSet& nota = *d.MainTable;
    nota.Edit();
    d.dbNFOrigem->Visible = true;
    driver_.OnShowModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& f) {
      ASSERT_TRUE(f.Query.Locate("Código", Variant(30)));
      f.B_OK->Click();
    });
    // Two answers are queued for one click: first the search dialog, then the warning that follows
    // from the new supplier.
    driver_.ExpectMessage("A Nota Fiscal de origem informada não pertence a esse fornecedor!", mrYes);
    d.b_fornecedor->Click();
    EXPECT_EQ(nota.FieldByName("CODIGO_FORNECEDOR").AsInteger(), 30);
    // The entity follows the supplier: 102 is the one supplier 30 was inserted with.
    EXPECT_EQ(nota.FieldByName("ID_ENTIDADE").AsInteger(), 102);
    EXPECT_EQ(nota.FieldByName("RAZAO_SOCIAL_FORNECEDOR").AsString(), "FAMILIA MATRIZ");
    // Number 77 and series 1 are emptied together, so no half reference to the origin invoice
    // remains.
    EXPECT_TRUE(nota.FieldByName("NOTA_COMPLEMENTO").IsNull());
    EXPECT_TRUE(nota.FieldByName("SERIE_COMPLEMENTO").IsNull());
    EXPECT_EQ(d.Panel1->Height, 220);
    nota.Cancel();
    d.B_Sair->Click();
  });
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages[0]);
}

TEST_F(NotaEntradaPessoaTest, DevolucaoProcuraSoClientes) {
  Nota({.sequencial = 1, .categoria = 3, .fornecedor = "NULL", .cliente = "21"});
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& d) {
    data::DataSet& nota = *d.MainTable;
    // Category 3 is a return (devolucao = 1), which binds the edit to the customer code. This must
    // hold first, because Digita writes to whatever column the edit is bound to.
    ASSERT_EQ(d.DBEdit1->DataField(), "CODIGO_CLIENTE");
    Digita(d, d.DBEdtCNPJPessoa, "22.222.222/0001-22");
    EXPECT_EQ(nota.FieldByName("CODIGO_CLIENTE").AsInteger(), 20);
    EXPECT_EQ(nota.FieldByName("RAZAO_SOCIAL_CLIENTE").AsString(), "CLIENTE LTDA");
    EXPECT_EQ(nota.FieldByName("UF_CLIENTE_FORNECEDOR").AsString(), "MG");
    // The supplier side is cleared at every exit, even for a code that is also a supplier's.
    nota.FieldByName("CODIGO_FORNECEDOR").SetAsInteger(10);
    // Code 10 exists as a supplier but not as a customer, so the empty columns below show that the
    // search does not fall back on suppliers.
    Digita(d, d.DBEdit1, "10");
    EXPECT_TRUE(nota.FieldByName("CODIGO_FORNECEDOR").IsNull());
    EXPECT_TRUE(nota.FieldByName("CODIGO_CLIENTE").IsNull());
    EXPECT_TRUE(nota.FieldByName("CGC_CLIENTE").IsNull());
    d.DBEdit1->SetFocus();
    // Customer 21 belongs to the inactive entity 121. As with the supplier, the handler is called
    // directly to catch the EAbort.
    nota.FieldByName("CODIGO_CLIENTE").SetAsInteger(21);
    driver_.ExpectMessage("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de "
                          "Entidades! ",
                          mrOk);
    EXPECT_THROW(d.DBEdit1Exit(d.DBEdit1), EAbort);
    nota.Cancel();
    d.B_Sair->Click();
  });
}

TEST_F(NotaEntradaPessoaTest, EmpresaSolicitanteEMoeda) {
  Nota({.sequencial = 1});
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& d) {
    data::DataSet& nota = *d.MainTable;
    nota.Edit();
    nota.FieldByName("CODIGO_EMPRESA").SetAsInteger(2);
    d.DBEdit5Exit(d.DBEdit5);
    EXPECT_EQ(nota.FieldByName("RAZAO_SOCIAL_EMPRESA").AsString(), "Empresa 2");
    EXPECT_EQ(nota.FieldByName("CODIGO_PAIS").AsInteger(), 55);
    // Company 3 exists but is not permitted to the user.
    nota.FieldByName("CODIGO_EMPRESA").SetAsInteger(3);
    driver_.ExpectMessage("Empresa não permitida ou não cadastrada!", mrOk);
    EXPECT_THROW(d.DBEdit5Exit(d.DBEdit5), EAbort);
    // A refused company is emptied, whereas a refused supplier keeps its code in the field.
    EXPECT_TRUE(nota.FieldByName("CODIGO_EMPRESA").IsNull());
    // The company search lists the permitted companies only.
    driver_.OnShowModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& f) {
      // Companies 1 and 2 are listed and 3 is left out. OK is clicked without moving the cursor,
      // so the row the list opens on, company 1, is taken.
      EXPECT_EQ(f.Query.RecordCount(), 2);
      f.B_OK->Click();
    });
    d.b_empresa->Click();
    EXPECT_EQ(nota.FieldByName("CODIGO_EMPRESA").AsInteger(), 1);
    EXPECT_EQ(nota.FieldByName("RAZAO_SOCIAL_EMPRESA").AsString(), "Empresa 1");

    nota.FieldByName("CODIGO_FUNCIONARIO").SetAsInteger(5);
    d.DBEdit11Exit(d.DBEditSolicitante);
    EXPECT_EQ(nota.FieldByName("NOME").AsString(), "Comprador");
    // The requester's state is read through the entity: employee 6 was inserted with 101, the
    // inactive one.
    nota.FieldByName("CODIGO_FUNCIONARIO").SetAsInteger(6);
    driver_.ExpectMessage("Atenção! Esse Solicitante encontra-se inativado no Sistema. Verificar o Cadastro de "
                          "Entidades! ",
                          mrOk);
    EXPECT_THROW(d.DBEdit11Exit(d.DBEditSolicitante), EAbort);

    driver_.OnShowModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& f) {
      ASSERT_TRUE(f.Query.Locate("Código", Variant(2)));
      f.B_OK->Click();
    });
    d.b_indice->Click();
    EXPECT_EQ(nota.FieldByName("CODIGO_INDICE").AsInteger(), 2);
    EXPECT_EQ(nota.FieldByName("DESCRICAO_INDICE").AsString(), "Dólar");
    nota.FieldByName("CODIGO_INDICE").SetAsInteger(9);
    // Index 9 does not exist. The stale description Dólar has to go, and no message is expected.
    d.DBEdit31Exit(d.DBEditIndice);
    EXPECT_TRUE(nota.FieldByName("DESCRICAO_INDICE").IsNull());
    nota.Cancel();
    d.B_Sair->Click();
  });
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages[0]);
}

}  // namespace
}  // namespace korva::test
