// The import screen's cost distribution and related documents as the user works them: a new row,
// the value required once an account is given, the account of the company or of its head company,
// the cost object, the rows of the current line's product only, the account and cost-object
// searches, and the related documents without an inbound invoice drawn in red.
#include "xml_import_fixture.h"

#include "frame/search/pesquisa_global5.h"
#include "platform/data/query.h"

namespace korva::test {
namespace {

using purchasing::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

// Adds to the loaded import screen the accounts, companies and cost objects the distribution tests
// choose from. Account 3101 belongs to company 1, 4101 to company 2 and 5101 to company 9, which
// the filial row makes the head of company 1. Cost objects 12 and 13 are active and 14 is not, so
// a list that shows 14 has lost its active filter.
class DistribuicaoTela : public XmlImportFixture {
 protected:
  // GoogleTest builds a new fixture object per test, so these inserts run before each test body,
  // and a test adds only what it needs beyond them.
  DistribuicaoTela() {
    for (const char* sql : {
             "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) "
             "VALUES (1, 1, 3101, 'Material de consumo')",
             "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) "
             "VALUES (2, 2, 4101, 'Conta de outra empresa')",
             "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) "
             "VALUES (3, 9, 5101, 'Conta da matriz')",
             "INSERT INTO korva_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (9, 1)",
             "INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (12, 'Manutenção', 1)",
             "INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (13, 'Frota', 1)",
             "INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (14, 'Inativo', 0)",
         })
      Execute(sql);
  }

  // A loaded screen with two grid lines: material 7001 applied directly, material 7002 to stock.
  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& ComLinhas() {
    auto& tela = Carrega("nfe_fornecedor.xml", "NFE");
    tela.Confere = false;  // the lines as the mapping left them; their checks are not under test
    Linha(tela, 1, "7001", 1);
    Linha(tela, 2, "7002", 0);
    tela.Confere = true;
    return tela;
  }
  // Posts one grid line and leaves the cursor on it. After ComLinhas the current line is therefore
  // 7002, which is why tests that need 7001 call First() before they act.
  void Linha(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela, int item, const char* material, int direta) {
    data::MemoryDataSet& grade = tela.RxMemoryData;
    grade.Append();
    grade.FieldByName("id_item").SetAsInteger(item);
    grade.FieldByName("ProdutoPara").SetAsString(material);
    grade.FieldByName("AplicacaoDireta").SetAsInteger(direta);
    grade.FieldByName("CodigoAlmoxarifado").SetAsFloat(3);
    grade.Post();
  }
  // Runs the action and hands back the message of what it throws. An action that throws nothing
  // gives "", so comparing with an expected message also fails when the check never fired.
  std::string Erro(const std::function<void()>& acao) {
    try {
      acao();
    } catch (const std::exception& e) {
      return e.what();
    }
    return "";
  }
};

TEST_F(DistribuicaoTela, ANewRowPostsEmptyAndAnAccountThenAsksForTheValue) {
  auto& tela = ComLinhas();
  tela.RxMemoryData.First();
  tela.BIncluirDistribuicaoClick(tela.BIncluirDistribuicao);
  data::MemoryDataSet& dist = tela.RxMDistribuicaoCusto;
  ASSERT_EQ(dist.RecordCount(), 1);
  EXPECT_EQ(dist.State(), data::dsBrowse);
  // The product, item and warehouse come from the current grid line: 7001, 1 and the 3 that Linha
  // writes to each line.
  EXPECT_EQ(dist.FieldByName("ProdutoPara").AsString(), "7001");
  EXPECT_EQ(dist.FieldByName("id_item").AsInteger(), 1);
  EXPECT_DOUBLE_EQ(dist.FieldByName("CodigoAlmoxarifado").AsFloat(), 3);
  EXPECT_EQ(tela.cxGridDBDistribuicaoFinanceira->FocusedColumn()->FieldName, "CodigoContaContabil");

  dist.Edit();
  dist.FieldByName("CodigoContaContabil").SetAsFloat(3101);
  EXPECT_EQ(dist.FieldByName("ContaContabil").AsString(), "Material de consumo");
  // The trailing space belongs to the expected message; the comparison is exact.
  EXPECT_EQ(Erro([&] { dist.Post(); }), "É necessário informar o Valor! ");
  // The refused Post leaves the row in edit, so the value can be filled in and the same row posted
  // again without a new Edit().
  EXPECT_EQ(dist.State(), data::dsEdit);
  dist.FieldByName("Valor").SetAsFloat(95);
  dist.Post();
  EXPECT_EQ(dist.FieldByName("Valor").DisplayText(), "95,00");

  tela.BExcluirDistribuicaoClick(tela.BExcluirDistribuicao);
  EXPECT_TRUE(dist.IsEmpty());
  tela.BExcluirDistribuicaoClick(tela.BExcluirDistribuicao);  // nothing left: nothing happens
}

TEST_F(DistribuicaoTela, AccountsOfTheCompanyOrItsHeadCompanyAndKnownCostObjectsOnly) {
  auto& tela = ComLinhas();
  tela.RxMemoryData.First();
  tela.BIncluirDistribuicaoClick(tela.BIncluirDistribuicao);
  data::MemoryDataSet& dist = tela.RxMDistribuicaoCusto;
  dist.Edit();
  // 4101 is in the table but under company 2, so the refusal proves the filter by company and not
  // just a missing code.
  EXPECT_EQ(Erro([&] { dist.FieldByName("CodigoContaContabil").SetAsFloat(4101); }), "Conta Contábil não existe!");
  EXPECT_DOUBLE_EQ(dist.FieldByName("CodigoContaContabil").AsFloat(), 4101);  // the code stays for the user to mend
  // 5101 belongs to company 9 and is accepted only through the filial row (9, 1); without that row
  // this would test the same case as 4101.
  dist.FieldByName("CodigoContaContabil").SetAsFloat(5101);
  EXPECT_EQ(dist.FieldByName("ContaContabil").AsString(), "Conta da matriz");
  EXPECT_EQ(Erro([&] { dist.FieldByName("CodigoObjetoCusto").SetAsString("99"); }), "Objeto de Custo não existe!");
  dist.FieldByName("CodigoObjetoCusto").SetAsString("12");
  EXPECT_EQ(dist.FieldByName("ObjetoCusto").AsString(), "Manutenção");
}

TEST_F(DistribuicaoTela, TheBoxShowsOnlyTheRowsOfADirectLinesProduct) {
  auto& tela = ComLinhas();
  data::MemoryDataSet& dist = tela.RxMDistribuicaoCusto;
  // No account is set on these rows, so they post without a value. "07001" differs from "7001" as
  // text but is equal as a number, and "7002" is the row that must be hidden.
  for (const char* material : {"7001", "07001", "7002"}) {
    dist.Append();
    dist.FieldByName("ProdutoPara").SetAsString(material);
    dist.Post();
  }
  tela.RxMemoryData.Last();  // material 7002, to stock
  EXPECT_FALSE(tela.GBDistribuicao->Visible);
  tela.RxMemoryData.First();  // material 7001, applied directly
  EXPECT_TRUE(tela.GBDistribuicao->Visible);
  // RecordCount follows the filter: three rows were posted, and 7001 and 07001 remain while the
  // current line is 7001.
  EXPECT_EQ(dist.RecordCount(), 2) << "codes compare as numbers";
  for (dist.First(); !dist.Eof(); dist.Next()) EXPECT_NE(dist.FieldByName("ProdutoPara").AsString(), "7002");
}

TEST_F(DistribuicaoTela, AccountSearchFollowsTheMaterialsGroup) {
  for (const char* sql : {
           "UPDATE korva_mat.material SET codigo_familia = 1, codigo_grupo = 10 WHERE codigo_material = 7001",
           "INSERT INTO korva_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (1, 'Despesas', 'D')",
           "INSERT INTO korva_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (2, 'Receitas', 'R')",
           "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo) "
           "VALUES (3101, 'Material de consumo', 1, 1)",
           "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo) "
           "VALUES (3102, 'Manutenção predial', 1, 1)",
           "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo) "
           "VALUES (3103, 'Conta inativa', 1, 0)",
           "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo) "
           "VALUES (4101, 'Receita', 2, 1)",
           "INSERT INTO korva_mat.grupo (codigo_grupo, codigo_familia, nome, codigo_empenho, "
           "permite_todas_contas_consumo) VALUES (10, 1, 'Insumos', 3101, 0)",
           "INSERT INTO korva_mat.grupo_objeto_empenho (codigo_familia, codigo_grupo, codigo_empenho) VALUES (1, 10, 3102)",
       })
    Execute(sql);
  // The UPDATE above changes nothing when material 7001 is absent, so it is then inserted with the
  // same family 1 and group 10.
  if (Scalar("SELECT COUNT(*) FROM korva_mat.material WHERE codigo_material = 7001").AsInteger() == 0)
    Execute("INSERT INTO korva_mat.material (codigo_material, nome, codigo_familia, codigo_grupo) "
            "VALUES (7001, 'Luva', 1, 10)");
  auto& tela = ComLinhas();
  tela.RxMemoryData.First();
  // Asks the screen for its SQL afresh on every call, so each change to the group below is seen.
  // The codes are joined in the order returned, which makes the sort order part of what is
  // checked.
  const auto contas = [&] {
    data::Query lista;
    lista.SQL.SetText(tela.SqlContasDistribuicao());
    lista.Open();
    std::string codigos;
    for (; !lista.Eof(); lista.Next()) codigos += lista.Fields(0).AsString() + ";";
    return codigos;
  };
  // 3102 is already listed for family 1 and group 10, yet only 3101 appears: the group's own
  // account takes precedence over the list.
  EXPECT_EQ(contas(), "3101;") << "the group's own account";
  Execute("UPDATE korva_mat.grupo SET codigo_empenho = NULL");
  EXPECT_EQ(contas(), "3102;") << "without one, the accounts listed for the family and group";
  Execute("UPDATE korva_mat.grupo SET permite_todas_contas_consumo = 1");
  // "Manutenção predial" sorts before "Material de consumo", hence 3102 first. 3103 is left out as
  // inactive and 4101 because its group has type R.
  EXPECT_EQ(contas(), "3102;3101;") << "every active consumption account, by description";
}

TEST_F(DistribuicaoTela, CostObjectSearchListsTheUsersObjectsOfTheAccount) {
  // The employee row carries the name of the database session's user, which ties the objects
  // linked to employee 1 to whoever runs the test.
  const std::string usuario = Scalar("SELECT USER FROM DUAL").AsString();
  Execute("INSERT INTO korva_rh.funcionario (id_funcionario, nome, username) VALUES (1, 'Ana', '" + usuario + "')");
  // Inactive object 14 is linked to the employee too, so its absence from the list can only come
  // from its inactive state.
  for (int objeto : {12, 13, 14}) Execute("INSERT INTO korva_ger.objeto_custo_funcionario VALUES (" + std::to_string(objeto) + ", 1)");
  Owned<TF_PesquisaGlobal5> pesquisa = CreateForm<TF_PesquisaGlobal5>();
  F_PesquisaGlobal5 = pesquisa.get();
  auto& tela = ComLinhas();
  tela.RxMemoryData.First();
  tela.BIncluirDistribuicaoClick(tela.BIncluirDistribuicao);
  const auto objetos = [&] {
    data::Query lista;
    lista.SQL.SetText(tela.SqlObjetosCustoDistribuicao());
    lista.Open();
    std::string codigos;
    for (; !lista.Eof(); lista.Next()) codigos += lista.Fields(0).AsString() + ";";
    return codigos;
  };
  EXPECT_EQ(objetos(), "12;13;") << "the user's active objects";
  data::MemoryDataSet& dist = tela.RxMDistribuicaoCusto;
  dist.Edit();
  dist.FieldByName("CodigoContaContabil").SetAsFloat(3101);
  dist.FieldByName("Valor").SetAsFloat(10);
  dist.Post();
  // The link uses the account's key, codigo_conta_contabil 1, not the number 3101 typed in the
  // row.
  Execute("INSERT INTO korva_fis.conta_contabil_objeto_custo VALUES (1, 13)");
  EXPECT_EQ(objetos(), "12;13;") << "an account with one object does not narrow the list";
  Execute("INSERT INTO korva_fis.conta_contabil_objeto_custo VALUES (1, 14)");
  // With 13 and 14 the account has two objects, and the inactive one still counts towards
  // narrowing. The list is then what both sides share: 12 is not the account's, 14 is inactive, 13
  // remains.
  EXPECT_EQ(objetos(), "13;") << "an account with more narrows it to its own";

  // The handler has to be registered before the button click, since the click opens the search
  // modally and the handler plays the user inside it.
  driver_.OnShowModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& f) {
    f.TypeText(f.Word_Search, "Frot");
    f.B_Localiza->Click();  // one row: chosen at once
  });
  tela.cxGrid5DBCodObjetoCustoPropertiesButtonClick(tela.cxGridDBDistribuicaoFinanceira, 0);
  EXPECT_EQ(dist.FieldByName("CodigoObjetoCusto").AsString(), "13");
  EXPECT_EQ(dist.FieldByName("ObjetoCusto").AsString(), "Frota");
  // The global points to the form owned by this test, so it is cleared before that form is
  // destroyed at the end of the scope.
  F_PesquisaGlobal5 = nullptr;
}

TEST_F(DistribuicaoTela, ARelatedDocumentWithoutItsInboundInvoiceIsRedOnACTeOnly) {
  for (const char* especie : {"NFE", "CTE"}) {
    const bool cte = std::string(especie) == "CTE";
    auto& tela = Carrega(cte ? "cte_frete.xml" : "nfe_fornecedor.xml", especie);
    data::MemoryDataSet& docs = tela.RxMemoryDocRelacionados;
    if (!docs.Active()) docs.Open();
    // Clears whatever the load put there, so grid rows 0 and 1 below are exactly the two documents
    // appended here.
    docs.EmptyDataSet();
    tela.pnlDocRefNaoEncontrado->Visible = false;  // as the screen is shown
    docs.Append();
    docs.FieldByName("Nota").SetAsFloat(1);
    docs.FieldByName("NotaEntradaNaoEncontrada").SetAsInteger(0);
    docs.Post();
    docs.Append();
    docs.FieldByName("Nota").SetAsFloat(2);
    docs.FieldByName("NotaEntradaNaoEncontrada").SetAsInteger(1);
    docs.Post();
    EXPECT_FALSE(tela.pnlDocRefNaoEncontrado->Visible);
    EXPECT_NE(tela.cxGridDBTableView1->CellStyle(0, 0).Font.Color, clRed);
    EXPECT_EQ(tela.cxGridDBTableView1->CellStyle(1, 0).Font.Color == clRed, cte) << especie;
    // Only the CellStyle calls stand between this and the earlier check that the panel is hidden,
    // so styling the flagged row is what reveals it. On an NFE the same flag changes neither
    // colour nor panel.
    EXPECT_EQ(tela.pnlDocRefNaoEncontrado->Visible, cte) << especie;
  }
}

}  // namespace
}  // namespace korva::test
