// The fixed assets of an inbound item: the asset tab's panels per the category's operation, the
// proposed and the refused initial codes, the category's depreciation, the item saved without its
// events, the units' series and plates, and the cost objects handed to the assets from the
// location rows when the form closes.
#include <string>
#include <vector>

#include "nota_entrada_item_abas_fixture.h"
#include "platform/base/exceptions.h"
#include "platform/ui/dispatch.h"

namespace korva::test {
namespace {

// Each test stores its data first, because the item form takes the category's operation and the
// item from the database when it opens. NoItem then hands the test the open form and its row.
// Values are set on the row and the edits' handlers are called by hand, with results read from the
// controls, from the row or by SQL once the form has closed. Data changed between two openings is
// followed by form_.reset(), so the next opening starts from a new form. A message box is queued
// on driver_ before the action that raises it.
class NotaEntradaItemBensTest : public ItemAbasFixture {
 protected:
  // The UPDATE has no WHERE: every category gets asset control and this operation, so the item is
  // reached whichever category its invoice carries.
  void Operacao(const char* operacao) {
    Execute(std::string("UPDATE korva_mat.categoria_nota_entrada SET controle_patrimonial = 1, "
                        "operacao_controle_patrimonial = '") + operacao + "'");
  }
  // `item` goes into the SQL without quotes, so the default becomes a real NULL, an asset tied to
  // no inbound item, and "99" becomes a number. `codigo` is quoted and stays text.
  void Bem(int id, const std::string& codigo, int empresa, const std::string& item = "NULL") {
    Execute("INSERT INTO korva_fis.bem (id_bem, codigo_bem, descricao, codigo_empresa, sequencial_item_entrada) VALUES (" +
            std::to_string(id) + ", '" + codigo + "', 'BEM', " + std::to_string(empresa) + ", " + item + ")");
  }
};

TEST_F(NotaEntradaItemBensTest, PaineisDaAbaSeguemAOperacaoDaCategoria) {
  // Some flags answer for more than one control: bemExistente for the code edit and its button,
  // seriePlaca also for the CIAP page and panel. categoria is checked inverted on the description,
  // which is read only when there is no category to fill in.
  struct Caso {
    const char* operacao;
    bool codigoInicial, bemExistente, categoria, acumulada, objetoCustoAba, objetoCustoGeral, seriePlaca;
    const char* pagina;
  };
  // A and T differ only in the accumulated value. R is the opposite of A in all seven flags: an
  // existing asset is picked instead of an initial code, the cost object is entered on the general
  // page instead of its own tab, and the form starts on the location page as the series page is
  // hidden.
  const std::vector<Caso> casos = {
      {"A", true, false, true, false, true, false, true, "Série e Placa (Registro)"},
      {"T", true, false, true, true, true, false, true, "Série e Placa (Registro)"},
      {"R", false, true, false, true, false, true, false, "Localização"},
  };
  Item(1);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.operacao);
    Operacao(c.operacao);
    form_.reset();
    NoItem([&](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query&) {
      EXPECT_TRUE(item.tsPatrimonio->TabVisible);
      EXPECT_EQ(item.DBEdit34->Visible, c.codigoInicial);
      EXPECT_EQ(item.DBEditCodigoBem->Visible, c.bemExistente);
      EXPECT_EQ(item.b_CodigoBem->Visible, c.bemExistente);
      EXPECT_EQ(item.DBEditDescricaoBem->ReadOnly, !c.categoria);
      EXPECT_EQ(item.pnlCategoriaBem->Visible, c.categoria);
      EXPECT_EQ(item.DBEditAcumulada->Visible, c.acumulada);
      EXPECT_EQ(item.tsObjetoCusto->TabVisible, c.objetoCustoAba);
      EXPECT_EQ(item.DBEdit23->Enabled, c.objetoCustoGeral);
      EXPECT_EQ(item.tsSeriePlaca->TabVisible, c.seriePlaca);
      EXPECT_EQ(item.tsCiap->TabVisible, c.seriePlaca);
      EXPECT_EQ(item.pnlCiap->Visible, c.seriePlaca);
      // The aggregate is for an acquisition of a single unit.
      EXPECT_EQ(item.tsAgregado->TabVisible, std::string(c.operacao) == "A");
      EXPECT_EQ(item.pcPatrimonio->ActivePage()->Caption, c.pagina);
      // The window's height goes with the asset tab: 742 with it, 515 in the check without asset
      // control below.
      EXPECT_EQ(item.Height, 742);
      Sai(item);
    });
  }
  // Without asset control the tab is not there.
  Execute("UPDATE korva_mat.categoria_nota_entrada SET controle_patrimonial = 0");
  form_.reset();
  NoItem([this](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query&) {
    EXPECT_FALSE(item.tsPatrimonio->TabVisible);
    EXPECT_EQ(item.Height, 515);
    Sai(item);
  });
  EXPECT_TRUE(erros_.messages.empty());
}

TEST_F(NotaEntradaItemBensTest, AbaAgregadoSoParaUmaUnidadeComprada) {
  Operacao("A");
  Item(2);
  NoItem([this](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query& linha) {
    EXPECT_FALSE(item.tsAgregado->TabVisible);
    // The quantity is written to the row, not typed, so the edit's enter and exit handlers are run
    // by hand around it. OnEnter may be unassigned and is tested first; OnExit must be assigned,
    // as it is what brings the aggregate tab up when the quantity goes from 2 to 1.
    if (item.DBEdit13->OnEnter) item.DBEdit13->OnEnter(item.DBEdit13);
    linha.FieldByName("QUANTIDADE_CONVERSAO").SetAsFloat(1);
    item.DBEdit13->OnExit(item.DBEdit13);
    EXPECT_TRUE(item.tsAgregado->TabVisible);
    Sai(item);
  });
}

// The proposal and the check look at different assets. The proposal takes the highest code of all
// companies, so 41 in company 2 gives 42. The check on leaving the edit refuses a code only when
// another item's asset in company 1 has it: 41 passes although company 2 uses it, 7 is refused,
// and 9 passes because this very item made it.
TEST_F(NotaEntradaItemBensTest, CodigoInicialPropostoEConferidoNaEmpresa) {
  Operacao("A");
  Item(1);
  struct Caso {
    const char* codigo;
    bool recusado;
  };
  // Asset 41 of company 2, 7 of company 1 made by another item, 9 of company 1 made by this item.
  const std::vector<Caso> casos = {{"41", false}, {"7", true}, {"9", false}};
  NoItem([&](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query& linha) {
    // No asset at all: the first code is 1.
    item.DBEdit34Enter(item.DBEdit34);
    EXPECT_EQ(linha.FieldByName("CODIGO_BEM_INICIAL").AsString(), "1");
    // Otherwise the highest code of all companies plus 1.
    Bem(1, "41", 2);
    Bem(2, "7", 1, "99");
    Bem(3, "9", 1, "1");
    // Emptied again so that the second entry starts from the same state as the first, which had
    // left 1 in the field.
    linha.FieldByName("CODIGO_BEM_INICIAL").Clear();
    item.DBEdit34Enter(item.DBEdit34);
    EXPECT_EQ(linha.FieldByName("CODIGO_BEM_INICIAL").AsString(), "42");
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.codigo);
      linha.FieldByName("CODIGO_BEM_INICIAL").SetAsString(c.codigo);
      item.codBemOld = c.codigo;  // the units' own code: nothing to save
      if (c.recusado) {
        driver_.ExpectMessage("O Código do Bem informado já existe! Por favor verifique", mrOk);
        // A refusal is the message followed by EAbort. The exception keeps the exit from
        // completing, so both have to be expected.
        EXPECT_THROW(item.DBEdit34Exit(item.DBEdit34), EAbort);
      } else {
        item.DBEdit34Exit(item.DBEdit34);
      }
    }
    Sai(item);
  });
  EXPECT_TRUE(erros_.messages.empty());
}

TEST_F(NotaEntradaItemBensTest, CategoriaComTaxaFixaAVidaUtilETravaOsCampos) {
  Operacao("A");
  Item(1);
  Execute("INSERT INTO korva_fis.categoria (id_categoria, descricao, calcular_depreciacao, taxa_depreciacao) "
          "VALUES (1, 'Veículos', 1, 12.5)");
  Execute("INSERT INTO korva_fis.categoria (id_categoria, descricao, calcular_depreciacao, taxa_depreciacao) "
          "VALUES (2, 'Ferramentas', 1, 0)");
  Execute("INSERT INTO korva_fis.categoria (id_categoria, descricao, calcular_depreciacao, taxa_depreciacao) "
          "VALUES (3, 'Terrenos', 0, 0)");
  NoItem([this](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query& linha) {
    linha.FieldByName("ID_CATEGORIA_BEM").SetAsFloat(1);
    item.DBEdit22Exit(item.DBEdit22);
    EXPECT_EQ(linha.FieldByName("DESC_CATEGORIA").AsString(), "Veículos");
    EXPECT_DOUBLE_EQ(linha.FieldByName("TAXA_DEPRECIACAO_BEM").AsFloat(), 12.5);
    // The useful life is 100 divided by the rate: 100 / 12.5 = 8 here, and 100 / 20 = 5 for the
    // rate typed further down. A rate of 0 cannot be divided by and must give 0.
    EXPECT_DOUBLE_EQ(linha.FieldByName("VIDA_UTIL_BEM").AsFloat(), 8);
    EXPECT_FALSE(item.DBEdit31->Enabled);
    EXPECT_FALSE(item.DBEditVidaUtil->Enabled);
    EXPECT_TRUE(item.tsDepreciacao->TabVisible);
    // A category without its own rate leaves both open; a rate of 0 typed gives no useful life.
    linha.FieldByName("ID_CATEGORIA_BEM").SetAsFloat(2);
    item.DBEdit22Exit(item.DBEdit22);
    EXPECT_TRUE(item.DBEdit31->Enabled);
    EXPECT_TRUE(item.DBEditVidaUtil->Enabled);
    linha.FieldByName("TAXA_DEPRECIACAO_BEM").SetAsFloat(0);
    item.DBEdit31Exit(item.DBEdit31);
    EXPECT_DOUBLE_EQ(linha.FieldByName("VIDA_UTIL_BEM").AsFloat(), 0);
    linha.FieldByName("TAXA_DEPRECIACAO_BEM").SetAsFloat(20);
    item.DBEdit31Exit(item.DBEdit31);
    EXPECT_DOUBLE_EQ(linha.FieldByName("VIDA_UTIL_BEM").AsFloat(), 5);
    // No depreciation, or an unknown category: no depreciation tab.
    for (double categoria : {3.0, 99.0}) {
      linha.FieldByName("ID_CATEGORIA_BEM").SetAsFloat(categoria);
      item.DBEdit22Exit(item.DBEdit22);
      EXPECT_FALSE(item.tsDepreciacao->TabVisible) << categoria;
    }
    // This reads what the loop's last category left behind. 99 has no row, so the description is
    // emptied; with 3 last it would hold that category's description.
    EXPECT_TRUE(linha.FieldByName("DESC_CATEGORIA").IsNull());
    Sai(item);
  });
}

// The unit credit must be strictly below the unit price of 50: 50.00 is refused, 49.99 is saved.
TEST_F(NotaEntradaItemBensTest, GravarSemEventosRecusaCreditoCiapIgualAoValorUnitario) {
  Operacao("A");
  Item(1);
  NoItem([this](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query& linha) {
    linha.FieldByName("GERAR_CIAP_BEM").SetAsInteger(1);
    linha.FieldByName("VALOR_BASE_CIAP_BEM").SetAsFloat(50);
    driver_.ExpectMessage("ATENÇÃO! O valor ICMS unitário do CIAP 50,00 (Aba Patrimônio) deve ser menor que o valor "
                          "unitário do item 50,00",
                          mrOk);
    EXPECT_THROW(item.gravaItemSemEventos(), EAbort);
    // NVL turns a credit that was never stored into 0, so this shows that the refused value did
    // not reach the table.
    EXPECT_EQ(Scalar("SELECT NVL(valor_base_ciap_bem, 0) FROM korva_mat.item_entrada").AsDouble(), 0);
    // One cent less is saved at once, the row's own events left out, and the row is in edit again.
    linha.FieldByName("VALOR_BASE_CIAP_BEM").SetAsFloat(49.99);
    item.gravaItemSemEventos();
    EXPECT_EQ(linha.State(), data::dsEdit);
    // The save leaves the row's handlers out only for its own post. If BeforePost were not put
    // back, later posts of this row would skip its checks without any sign.
    EXPECT_TRUE(static_cast<bool>(linha.BeforePost));
    EXPECT_DOUBLE_EQ(Scalar("SELECT valor_base_ciap_bem FROM korva_mat.item_entrada").AsDouble(), 49.99);
    linha.FieldByName("GERAR_CIAP_BEM").SetAsInteger(0);
    Sai(item);
  });
}

TEST_F(NotaEntradaItemBensTest, UnidadesSoMudamSerieEPlaca) {
  Operacao("A");
  // The saved item's two units, as the server made them.
  Item(2, ", codigo_bem_inicial", ", 300");
  NoItem([this](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query&) {
    data::Query& unidades = item.Q_SeriePlaca;
    ASSERT_EQ(unidades.RecordCount(), 2);
    EXPECT_EQ(unidades.FieldByName("SEQ").AsInteger(), 1);
    EXPECT_EQ(unidades.FieldByName("CODIGO_BEM").AsString(), "300");
    // Units can be neither added nor removed in the grid; both attempts end in EAbort and leave
    // the two rows as they were.
    EXPECT_THROW(unidades.Append(), EAbort);
    EXPECT_THROW(unidades.Delete(), EAbort);
    // Moves to the second unit, the one the query after closing looks up by its key 2.
    unidades.Last();
    unidades.Edit();
    unidades.FieldByName("NUMERO_SERIE").SetAsString("SN-2");
    unidades.FieldByName("NUMERO_PLACA_REGISTRO").SetAsString("PL-2");
    unidades.Post();
    Sai(item);
  });
  EXPECT_EQ(Scalar("SELECT numero_serie || '/' || numero_placa_registro FROM korva_mat.item_entrada_bem "
                   "WHERE id_item_entrada_bem = 2")
                .AsString(),
            "SN-2/PL-2");
  // On a closed invoice the units' grid is read only.
  Execute("UPDATE korva_mat.nota_entrada SET situacao = 'F'");
  form_.reset();
  NoItem([](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query&) {
    item.PageControl1->SelectPage(item.tsPatrimonio);
    // With operation A the asset tab starts on the series page, so the general page is selected
    // first to make the next selection a real change of page.
    item.pcPatrimonio->SelectPage(item.tsGeralBem);
    item.pcPatrimonio->SelectPage(item.tsSeriePlaca);
    EXPECT_TRUE(item.DBGridSeriePlaca->ReadOnly);
    item.B_Sair->Click();
  });
}

TEST_F(NotaEntradaItemBensTest, FecharEntregaOsObjetosDeCustoDasLocalizacoesAosBens) {
  Operacao("A");
  // Its five assets, as the server made them.
  Item(5, ", codigo_bem_inicial", ", 300");
  for (int oc : {10, 20})
    Execute("INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (" + std::to_string(oc) +
            ", 'Setor " + std::to_string(oc) + "', 1)");
  struct Caso {
    std::vector<std::pair<int, double>> linhas;  // cost object, quantity
    const char* esperado;                        // the assets' cost objects in key order
  };
  // Each location row gives its cost object to as many assets as its quantity, in key order: 2 and
  // 3 fill all five. A quantity of 0 on the first row takes every asset and leaves none for the
  // second row. With 1 and 1 only two assets are covered and the other three keep no cost object.
  const std::vector<Caso> casos = {
      {{{10, 2}, {20, 3}}, "10 10 20 20 20"},
      {{{10, 0}, {20, 3}}, "10 10 10 10 10"},
      {{{10, 1}, {20, 1}}, "10 20 - - -"},
  };
  for (const Caso& c : casos) {
    Execute("DELETE FROM korva_fis.localizacao_bem");
    // The same five assets serve all cases, so the cost objects of the previous case are removed;
    // otherwise the third case could show old values where it expects none.
    Execute("UPDATE korva_fis.bem SET codigo_objeto_custo = NULL");
    int chave = 0;
    for (const auto& [objeto, quantidade] : c.linhas)
      Execute("INSERT INTO korva_fis.localizacao_bem (id_localizacao_bem, sequencial_item_entrada, codigo_objeto_custo, "
              "quantidade) VALUES (" + std::to_string(++chave) + ", 1, " + std::to_string(objeto) + ", " +
              std::to_string(quantidade) + ")");
    form_.reset();
    // Nothing is changed and the location page is not opened, so the handover has to come from
    // closing the form alone.
    NoItem([this](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query&) { Sai(item); });
    // LISTAGG skips nulls, so assets without a cost object are written as '-'. Without that the
    // third case would read "10 20" and hide the three left over.
    EXPECT_EQ(Scalar("SELECT LISTAGG(NVL(TO_CHAR(codigo_objeto_custo), '-'), ' ') WITHIN GROUP (ORDER BY id_bem) "
                     "FROM korva_fis.bem")
                  .AsString(),
              c.esperado);
  }
  EXPECT_TRUE(erros_.messages.empty());
}

// A sum that differs from the purchase quantity never blocks for good: answering No keeps the form
// open, answering Yes closes it and the rows are saved as they stand.
TEST_F(NotaEntradaItemBensTest, SomaDasLocalizacoesDiferenteDaCompraPerguntaAoFechar) {
  Operacao("A");
  Item(10);
  Execute("INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (10, 'Setor', 1)");
  Execute("INSERT INTO korva_fis.localizacao_bem (id_localizacao_bem, sequencial_item_entrada, codigo_objeto_custo, "
          "quantidade) VALUES (100, 1, 10, 9)");
  NoItem([this](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query&) {
    // The location rows in view: their footer sums 9 against a purchase quantity of 10.
    item.PageControl1->SelectPage(item.tsPatrimonio);
    item.pcPatrimonio->SelectPage(item.tsLocalizacao);
    ASSERT_EQ(item.Q_Localizacao_Bem.RecordCount(), 1);
    // An unset total is turned into -1, so it fails the comparison with 9 instead of being
    // converted.
    EXPECT_DOUBLE_EQ(item.qtde_objeto.IsNullOrEmpty() ? -1 : item.qtde_objeto.AsDouble(), 9);
    EXPECT_EQ(item.cxGrid1DBTableView1->FooterSummaryText(item.cxGrid1DBTableView1QUANTIDADE), "9");
    const char* pergunta =
        "A soma das quantidades informada na aba Patrimônio->Localização->Objeto Custo deverá ser igual a quantidade "
        "Compra do Item da Nota! Deseja continuar?";
    driver_.ExpectMessage(pergunta, mrNo);
    item.B_Sair->Click();
    EXPECT_TRUE(item.IsModal());
    // A row typed above the purchase quantity only warns.
    item.b_AdicionaHistorico->Click();
    data::Query& locais = item.Q_Localizacao_Bem;
    locais.FieldByName("CODIGO_OBJETO_CUSTO").SetAsFloat(10);
    locais.FieldByName("QUANTIDADE").SetAsFloat(2);
    driver_.ExpectMessage("A soma das quantidades não poderá ultrapassar a quantidade Compra do Item da Nota! ", mrOk);
    locais.Post();
    // 9 + 2 = 11 is above the 10 purchased, yet the post went through after the warning and the
    // total includes the new row. Closing therefore asks the same question again.
    EXPECT_DOUBLE_EQ(item.qtde_objeto.AsDouble(), 11);
    driver_.ExpectMessage(pergunta, mrYes);
    Sai(item);
  });
  EXPECT_EQ(Scalar("SELECT SUM(quantidade) FROM korva_fis.localizacao_bem").AsInteger(), 11);
}

TEST_F(NotaEntradaItemBensTest, JanelaFicaNaTela) {
  Item(1);
  NoItem([this](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query&) {
    // A bottom edge closer than 30 pixels to the screen's is moved up by the layout, not by a move.
    item.Top = Screen().Height - item.Height - 10;
    item.MoveTo(item.Left, item.Top);
    EXPECT_EQ(item.Top, Screen().Height - item.Height - 10);
    item.AjustaForm();
    EXPECT_EQ(item.Top, Screen().Height - item.Height - 30);
    // Both coordinates are off the screen: -40 is brought to 0, and the top is brought up until
    // the bottom edge touches the screen's, without the layout's margin of 30.
    item.MoveTo(-40, Screen().Height);
    EXPECT_EQ(item.Left, 0);
    EXPECT_EQ(item.Top, Screen().Height - item.Height);
    Sai(item);
  });
}

}  // namespace
}  // namespace korva::test
