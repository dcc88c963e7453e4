// The item's financial distribution: a new line proposes what is left to distribute and is written
// with the item's material, warehouse and invoice; a line above the item's gross value by a cent is
// refused, one equal to it accepted; nothing left refuses the next line; a directly applied item
// takes its group's commitment; a category asking for an asset refuses a line without one; the
// direct application cannot be cleared while lines exist; deleting a line frees its trip expense;
// the remittance note must be the supplier's.
#include "nota_entrada_item_impostos_fixture.h"

#include <string>

#include "platform/base/exceptions.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_item_objeto_custo_detalhe_novo.h"

namespace korva::test {
namespace {

using purchasing::TF_Nota_Entrada_Detalhe_Item_Novo;
using purchasing::TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo;
using Dialogo = TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo;

class NotaEntradaItemObjetoCustoTest : public NotaEntradaItemAbasTest {
 protected:
  NotaEntradaItemObjetoCustoTest() {
    for (const char* sql : {
             "INSERT INTO korva_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (2, 'Despesas', 'D')",
             "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo, "
             "tipo_empenho_financeiro) VALUES (4102, 'Embalagens', 2, 1, 1)",
             "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo, "
             "tipo_empenho_financeiro) VALUES (4103, 'Fretes', 2, 1, 1)",
             "INSERT INTO korva_mat.grupo (codigo_grupo, nome, codigo_empenho, permite_todas_contas_consumo) "
             "VALUES (20, 'Embalagens', 4102, 0)",
             "UPDATE korva_mat.material SET codigo_grupo = 20 WHERE codigo_material = 7",
             "UPDATE korva_mat.item_entrada SET aplicacao_direta = 1, valor_ipi = 0, valor_frete = 0, "
             "despesas_acessorias = 0, valor_icms_st = 0",
         })
      Execute(sql);
  }

  static void Digita(TDBEdit* edit, const std::string& texto) {
    edit->UserSetText(texto);
    edit->DoExit();
  }
  static void Distribuicao(TF_Nota_Entrada_Detalhe_Item_Novo& item) {
    ASSERT_TRUE(item.TabSheet2->TabVisible);
    item.PageControl1->SelectPage(item.TabSheet2);
  }
  Variant Linhas() {
    return Scalar("SELECT COUNT(*) || '/' || NVL(SUM(valor), 0) FROM korva_mat.objeto_custo_item_entrada "
                  "WHERE codigo_material = 7 AND codigo_almoxarifado = 1 AND sequencial_nota_entrada = 1");
  }
};

TEST_F(NotaEntradaItemObjetoCustoTest, UmaLinhaPropoeOSaldoEDepoisNadaMaisHaParaDistribuir) {
  NoItem([&](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query&) {
    Distribuicao(item);
    driver_.OnShowModal<Dialogo>([&](Dialogo& dialogo) {
      data::Query& linha = *dialogo.MainTable;
      EXPECT_DOUBLE_EQ(linha.FieldByName("VALOR").AsFloat(), 1000);
      EXPECT_FALSE(dialogo.DBEdit4->Visible);
      // Direct application: only the material's group commitment.
      dialogo.DBEdit2->UserSetText("4103");
      driver_.ExpectMessage("Esta conta contábil pode não estar cadastrada, pode não estar ativa ou pode não estar no "
                            "grupo famila deste material! Verifique o cadastro de Conta Contábil!",
                            mrOk);
      EXPECT_THROW(dialogo.DBEdit2->DoExit(), EAbort);
      Digita(dialogo.DBEdit2, "4102");
      EXPECT_EQ(linha.FieldByName("DESCRICAO_EMPENHO").AsString(), "Embalagens");
      dialogo.B_Grava->Click();
    });
    item.b_add_obj_custo_empenho->Click();
    EXPECT_EQ(item.Q_Objeto_Custo_Empenho.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(item.Q_Total_Custo.FieldByName("A_DISTRIBUIR").AsFloat(), 0);
    EXPECT_FALSE(item.CODIGO_MATERIAL->Enabled);
    driver_.ExpectMessage("Não há mais Saldo a ser Distribuído!!!", mrOk);
    item.b_add_obj_custo_empenho->Click();
    // A directly applied item's box is locked by its material; whatever unticks it, the lines keep it.
    EXPECT_FALSE(item.cbTipoAplicacao->Enabled);
    if (item.MainTable->State() == data::dsBrowse) item.MainTable->Edit();
    item.MainTable->FieldByName("APLICACAO_DIRETA").SetAsString("0");
    driver_.ExpectMessage(
        "Não é possível desabilitar esta opção, pois existe uma ou mais distribuições financeiras relacionadas !", mrOk);
    EXPECT_THROW(item.cbTipoAplicacaoClick(item.cbTipoAplicacao), EAbort);
    EXPECT_EQ(item.MainTable->FieldByName("APLICACAO_DIRETA").AsString(), "1");
  });
  EXPECT_EQ(Linhas().AsString(), "1/1000");
  EXPECT_TRUE(erros_.messages.empty());
}

TEST_F(NotaEntradaItemObjetoCustoTest, OSaldoEConferidoEmCentavosContraOValorBrutoDoItem) {
  Execute("INSERT INTO korva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, "
          "codigo_material, codigo_almoxarifado, codigo_empenho, valor) VALUES (900, 1, 7, 1, 4102, 400)");
  NoItem([&](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query&) {
    Distribuicao(item);
    driver_.OnShowModal<Dialogo>([&](Dialogo& dialogo) {
      data::Query& linha = *dialogo.MainTable;
      EXPECT_DOUBLE_EQ(linha.FieldByName("VALOR").AsFloat(), 600);
      Digita(dialogo.DBEdit2, "4102");
      linha.FieldByName("VALOR").SetAsFloat(600.01);
      driver_.ExpectMessage("Valor maior que saldo a ser Distribuído!!!", mrOk);
      dialogo.B_Grava->Click();
      EXPECT_EQ(linha.State(), data::dsInsert);
      linha.FieldByName("VALOR").SetAsFloat(600);
      dialogo.B_Grava->Click();
    });
    item.b_add_obj_custo_empenho->Click();
    // Editing a line leaves it out of the others' sum.
    ASSERT_TRUE(item.Q_Objeto_Custo_Empenho.Locate("ID_OBJETO_CUSTO_ITEM_ENTRADA", Variant(900)));
    driver_.OnShowModal<Dialogo>([&](Dialogo& dialogo) {
      dialogo.MainTable->FieldByName("VALOR").SetAsFloat(400);
      dialogo.B_Grava->Click();
    });
    item.b_modify_obj_custo_empenho->Click();
  });
  EXPECT_EQ(Linhas().AsString(), "2/1000");
  EXPECT_TRUE(erros_.messages.empty());
}

TEST_F(NotaEntradaItemObjetoCustoTest, CategoriaQuePedeBemRecusaLinhaSemBemOuComBemBaixado) {
  Execute("UPDATE korva_mat.categoria_nota_entrada SET informar_equipamento_item = 1");
  Execute("INSERT INTO korva_fis.bem (id_bem, codigo_bem, descricao, codigo_empresa, data_baixa) VALUES (50, '777', "
          "'Prensa', 1, DATE '2026-01-05')");
  Execute("INSERT INTO korva_man.objeto_industria (sequencial_objeto_industria, id_bem) VALUES (5, 50)");
  NoItem([&](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query&) {
    Distribuicao(item);
    driver_.OnShowModal<Dialogo>([&](Dialogo& dialogo) {
      data::Query& linha = *dialogo.MainTable;
      EXPECT_TRUE(dialogo.DBEdit4->Visible);
      EXPECT_EQ(dialogo.GroupBox1->Height, 110);
      Digita(dialogo.DBEdit2, "4102");
      driver_.ExpectMessage("É obrigatório a escolha um patrimônio.!", mrOk);
      EXPECT_THROW(item.Q_Objeto_Custo_EmpenhoBeforePost(linha), EAbort);
      // An unknown asset is refused on leaving its field.
      linha.FieldByName("CODIGO_BEM").SetAsString("999");
      driver_.ExpectMessage("ATENÇÃO: O Bem não foi localizado !", mrOk);
      EXPECT_THROW(dialogo.DBEdit4Exit(dialogo.DBEdit4), EAbort);
      linha.FieldByName("CODIGO_BEM").SetAsString("777");
      driver_.ExpectMessage("OPERAÇÃO NÃO PERMITIDA! O Bem informado já foi baixado. Por favor verifique.", mrOk);
      EXPECT_THROW(item.Q_Objeto_Custo_EmpenhoBeforePost(linha), EAbort);
      EXPECT_DOUBLE_EQ(linha.FieldByName("ID_BEM").AsFloat(), 50);
      linha.FieldByName("CODIGO_BEM").Clear();
      linha.Cancel();
      dialogo.Close();
    });
    item.b_add_obj_custo_empenho->Click();
  });
  EXPECT_EQ(Linhas().AsString(), "0/0");
}

// A trip expense's line, with its account's commitment or without one (an account no commitment
// names): listed and counted, opened, and deleted, which frees the expense.
TEST_F(NotaEntradaItemObjetoCustoTest, ExcluirUmaLinhaLiberaSuaDespesaDeViagem) {
  for (const std::string empenho : {"4102", "NULL"}) {
    SCOPED_TRACE(empenho);
    Execute("INSERT INTO korva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, "
            "codigo_material, codigo_almoxarifado, codigo_empenho, valor) VALUES (900, 1, 7, 1, " + empenho + ", 400)");
    Execute("INSERT INTO korva_fis.cte_viagem_despesa (id_cte_viagem_despesa, id_cte_viagem, "
            "id_objeto_custo_item_entrada) VALUES (31, 3, 900)");
    NoItem([&](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query&) {
      Distribuicao(item);
      ASSERT_EQ(item.Q_Objeto_Custo_Empenho.RecordCount(), 1);
      EXPECT_DOUBLE_EQ(item.Q_Total_Custo.FieldByName("VALOR_DISTRIBUIDO").AsFloat(), 400);
      // A line from the trip expenses opens locked.
      driver_.OnShowModal<Dialogo>([&](Dialogo& dialogo) {
        EXPECT_DOUBLE_EQ(dialogo.MainTable->FieldByName("VALOR").AsFloat(), 400);
        EXPECT_FALSE(dialogo.DBEdit2->Enabled);
        EXPECT_FALSE(dialogo.b_empenho->Enabled);
        dialogo.B_Sair->Click();
      });
      item.b_modify_obj_custo_empenho->Click();
      driver_.ExpectMessage("Deseja excluir registro?", mrYes);
      item.b_exc_obj_custo_empenho->Click();
      EXPECT_TRUE(item.CODIGO_MATERIAL->Enabled);
    });
    EXPECT_EQ(Linhas().AsString(), "0/0");
    EXPECT_TRUE(Scalar("SELECT id_objeto_custo_item_entrada FROM korva_fis.cte_viagem_despesa").IsNull());
    Execute("DELETE FROM korva_fis.cte_viagem_despesa");
  }
}

TEST_F(NotaEntradaItemObjetoCustoTest, NotaRemessaDeOutroFornecedorNaoEEncontrada) {
  Execute("UPDATE korva_mat.item_entrada SET aplicacao_direta = 0");
  NoItem([&](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query& linha) {
    linha.FieldByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(5);
    item.edtNotaRemessa->UserSetText("123");
    driver_.ExpectMessage("Atenção! Nota Remessa não localizada. Por favor verifique.", mrOk);
    EXPECT_THROW(item.edtNotaRemessa->DoExit(), EAbort);
    EXPECT_TRUE(linha.FieldByName("SEQUENCIAL_NOTA_SAIDA").IsNull());
    linha.FieldByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(5);
    Digita(item.edtNotaRemessa, "");
    EXPECT_TRUE(linha.FieldByName("SEQUENCIAL_NOTA_SAIDA").IsNull());
  });
}

}  // namespace
}  // namespace korva::test
