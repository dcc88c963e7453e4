// The batches of an inbound item: the server makes the first batch when the tab is entered, each
// batch is checked and written as it is posted, a box product's batch counts in the material's
// unit, a total above the item's stock quantity stays written after its error, the form cannot be
// left while the batches differ from the stock quantity, and batches made elsewhere only take a
// new validity date.
#include <string>
#include <vector>

#include "nota_entrada_item_abas_fixture.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"

namespace korva::test {
namespace {

class NotaEntradaItemLotesTest : public ItemAbasFixture {
 protected:
  NotaEntradaItemLotesTest() {
    Execute("UPDATE korva_mat.material SET utiliza_lote_validade = 'S' WHERE codigo_material = 7");
    // A bag sold by the kilo and a box of 12 kilos.
    Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, "
            "codigo_unidade_medida, quantidade_caixa) VALUES (70, '700', 'Semente a granel', 7, 'KG', 1)");
    Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, "
            "codigo_unidade_medida, quantidade_caixa) VALUES (71, '701', 'Semente caixa 12 kg', 7, 'CX', 12)");
    Item(24);
  }

  std::string Lotes() {
    return Scalar("SELECT LISTAGG(sequencial_produto || ':' || quantidade, ' ') WITHIN GROUP (ORDER BY id_lote_validade) "
                  "FROM korva_mat.lote_validade WHERE sequencial_item_entrada = 1")
        .AsString();
  }

  static double Total(TF_Nota_Entrada_Detalhe_Item_Novo& item) {
    return item.Q_TotalLote.FieldByName("QUANTIDADE").AsFloat();
  }
};

TEST_F(NotaEntradaItemLotesTest, OPrimeiroLoteVemDoServidorAoEntrarNaAbaEOFormularioFechaComOTotalCerto) {
  NoItem([this](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query&) {
    ASSERT_TRUE(item.tsLoteValidade->TabVisible);
    EXPECT_EQ(item.Height, 742);
    item.PageControl1->SelectPage(item.tsLoteValidade);
    // The whole stock quantity in the material's own product.
    ASSERT_EQ(item.Q_LoteValidade.RecordCount(), 1);
    EXPECT_EQ(item.Q_LoteValidade.FieldByName("CODIGO_PRODUTO").AsString(), "700");
    EXPECT_EQ(item.Q_LoteValidade.FieldByName("DESCRICAO_UNIDADE_MEDIDA").AsString(), "Quilograma");
    EXPECT_DOUBLE_EQ(Total(item), 24);
    EXPECT_EQ(item.DBGrid2->SelectedIndex(), 0);
    // Entering the tab again makes nothing more.
    item.PageControl1Change(item.PageControl1);
    EXPECT_EQ(item.Q_LoteValidade.RecordCount(), 1);
    Sai(item);
  });
  EXPECT_EQ(Lotes(), "70:24");
  EXPECT_TRUE(erros_.messages.empty());
}

TEST_F(NotaEntradaItemLotesTest, CadaLoteModificadoEConferidoAntesDeSerGravado) {
  Execute("INSERT INTO korva_mat.lote_validade (id_lote_validade, sequencial_item_entrada, sequencial_produto, "
          "quantidade) VALUES (1, 1, 70, 24)");
  // The server's clock says 18/03/2026 10:00.
  const double hoje = EncodeDate(2026, 3, 18);
  struct Caso {
    double quantidade;
    double validade;  // 0: none
    const char* fabrica;
    const char* mensagem;
    int coluna;
  };
  const std::vector<Caso> casos = {
      {0, hoje + 1, "L1", "Quantidade do Lote não pode ser zero! ", 4},
      {24, 0, "L1", "Data de Validade não pode ser nula! ", 5},
      {24, hoje + 1, "", "Número do Lote não pode ser nulo! ", 6},
      {24, hoje, "L1", "Data de Validade tem que ser maior que a Data Atual !", 5},
  };
  NoItem([&](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query&) {
    item.PageControl1->SelectPage(item.tsLoteValidade);
    data::Query& lote = item.Q_LoteValidade;
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.mensagem);
      item.b_ModificaLote->Click();
      ASSERT_EQ(lote.State(), data::dsEdit);
      lote.FieldByName("QUANTIDADE").SetAsFloat(c.quantidade);
      if (c.validade == 0)
        lote.FieldByName("DATA_VALIDADE").Clear();
      else
        lote.FieldByName("DATA_VALIDADE").SetAsFloat(c.validade);
      lote.FieldByName("NUMERO_LOTE_FABRICA").SetAsString(c.fabrica);
      driver_.ExpectMessage(c.mensagem, mrOk);
      EXPECT_THROW(lote.Post(), EAbort);
      EXPECT_EQ(item.DBGrid2->SelectedIndex(), c.coluna);
      lote.Cancel();
    }
    // Tomorrow is accepted, and written at once.
    item.b_ModificaLote->Click();
    lote.FieldByName("DATA_VALIDADE").SetAsFloat(hoje + 1);
    lote.FieldByName("NUMERO_LOTE_FABRICA").SetAsString("L1");
    lote.FieldByName("REFERENCIA").SetAsString("98");
    lote.Post();
    Sai(item);
  });
  EXPECT_EQ(Scalar("SELECT TO_CHAR(data_validade, 'DD/MM/YYYY') || ' ' || numero_lote_fabrica || ' ' || referencia "
                   "FROM korva_mat.lote_validade WHERE id_lote_validade = 1")
                .AsString(),
            "19/03/2026 L1 98");
  EXPECT_TRUE(erros_.messages.empty());
}

TEST_F(NotaEntradaItemLotesTest, LoteDeCaixasContaNaUnidadeDoMaterialEOFormularioSoFechaComOTotalDaNota) {
  NoItem([this](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query&) {
    item.PageControl1->SelectPage(item.tsLoteValidade);
    // A material with a box-of-one product in its own unit and others offers only the others.
    std::vector<std::string> oferecidos;
    driver_.OnShowModal<TF_PesquisaGlobal>([&oferecidos](TF_PesquisaGlobal& busca) {
      busca.B_Pesquisa->Click();
      for (busca.Query.First(); !busca.Query.Eof(); busca.Query.Next()) oferecidos.push_back(busca.Query.Fields(0).AsString());
      busca.Query.First();
      busca.B_OK->Click();
    });
    item.b_AdicionaLote->Click();
    EXPECT_EQ(oferecidos, std::vector<std::string>{"701"});
    // The box batch was written with quantity 0, without the checks.
    EXPECT_EQ(Lotes(), "70:24 71:0");
    EXPECT_TRUE(item.ClickAdiciona);
    // Two boxes are 24 kilos: 48 in all, more than the item's 24. The batch stays written.
    item.Q_LoteValidade.Locate("SEQUENCIAL_PRODUTO", Variant(71));
    if (item.Q_LoteValidade.State() == data::dsBrowse) item.Q_LoteValidade.Edit();
    item.Q_LoteValidade.FieldByName("QUANTIDADE").SetAsFloat(2);
    driver_.ExpectMessage("Quantidade do Lote não pode ser maior que a Quantidade da Nota !", mrOk);
    EXPECT_THROW(item.Q_LoteValidade.Post(), EAbort);
    EXPECT_EQ(Lotes(), "70:24 71:2");
    EXPECT_DOUBLE_EQ(Total(item), 48);
    // Leaving is refused while the batches differ from the item.
    driver_.ExpectMessage("Quantidade da Nota divergente da Quantidade do Lote!", mrOk);
    item.B_Sair->Click();
    ASSERT_TRUE(item.IsModal());
    // The bulk batch goes: 24 kilos are left.
    ASSERT_TRUE(item.Q_LoteValidade.Locate("SEQUENCIAL_PRODUTO", Variant(70)));
    driver_.ExpectMessage("Deseja excluir registro?", mrYes);
    item.b_ExcluiLote->Click();
    EXPECT_DOUBLE_EQ(Total(item), 24);
    Sai(item);
  });
  EXPECT_EQ(Lotes(), "71:2");
  EXPECT_TRUE(erros_.messages.empty());
}

TEST_F(NotaEntradaItemLotesTest, MaterialComUmSoProdutoNaPropriaUnidadeOfereceTodosOsSeusProdutos) {
  Execute("DELETE FROM korva_ven.produto WHERE sequencial_produto = 71");
  Execute("INSERT INTO korva_mat.lote_validade (id_lote_validade, sequencial_item_entrada, sequencial_produto, "
          "quantidade) VALUES (1, 1, 70, 24)");
  NoItem([this](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query&) {
    item.PageControl1->SelectPage(item.tsLoteValidade);
    EXPECT_DOUBLE_EQ(item.contaProdutosMaterial(), 1);
    std::vector<std::string> oferecidos;
    driver_.OnShowModal<TF_PesquisaGlobal>([&oferecidos](TF_PesquisaGlobal& busca) {
      busca.B_Pesquisa->Click();
      for (busca.Query.First(); !busca.Query.Eof(); busca.Query.Next()) oferecidos.push_back(busca.Query.Fields(0).AsString());
      busca.B_Cancela->Click();
    });
    item.b_AdicionaLote->Click();
    EXPECT_EQ(oferecidos, std::vector<std::string>{"700"});
    Sai(item);
  });
  EXPECT_EQ(Lotes(), "70:24");
}

TEST_F(NotaEntradaItemLotesTest, LotesFeitosForaSoRecebemNovaValidade) {
  Execute("UPDATE korva_mat.nota_entrada SET origem = 'R'");
  Execute("INSERT INTO korva_mat.lote_validade (id_lote_validade, sequencial_item_entrada, sequencial_produto, "
          "quantidade, numero_lote_fabrica, data_validade) VALUES (1, 1, 70, 24, 'F9', TO_DATE('01/04/2026', 'DD/MM/YYYY'))");
  NoItem([this](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query&) {
    item.PageControl1->SelectPage(item.tsLoteValidade);
    EXPECT_FALSE(item.b_AdicionaLote->Enabled);
    EXPECT_FALSE(item.b_ExcluiLote->Enabled);
    EXPECT_TRUE(item.b_ModificaLote->Enabled);
    for (int coluna = 0; coluna < item.DBGrid2->ColumnCount(); ++coluna)
      EXPECT_EQ(item.DBGrid2->Columns(coluna).ReadOnly, coluna != 5) << coluna;
    item.b_ModificaLote->Click();
    data::Query& lote = item.Q_LoteValidade;
    lote.FieldByName("DATA_VALIDADE").SetAsFloat(EncodeDate(2026, 5, 1));
    lote.FieldByName("NUMERO_LOTE_FABRICA").SetAsString("OUTRO");
    lote.Post();
    Sai(item);
  });
  EXPECT_EQ(Scalar("SELECT TO_CHAR(data_validade, 'DD/MM/YYYY') || ' ' || numero_lote_fabrica || ' ' || quantidade "
                   "FROM korva_mat.lote_validade")
                .AsString(),
            "01/05/2026 F9 24");
  EXPECT_TRUE(erros_.messages.empty());
}

}  // namespace
}  // namespace korva::test
