// The order list's pickers beside the search box: each shown for its field, each listing what the
// user may choose, the chosen code written into the box with its label.
#include <gtest/gtest.h>

#include "frame/search/pesquisa_global5.h"
#include "sales/order_list/f_digitacao_pedido.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"

namespace korva::test {
namespace {

class ListaPesquisasTest : public ::testing::Test {
 protected:
  ListaPesquisasTest()
      : db_({
            "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Korva')",
            "INSERT INTO korva.empresas_permitidas (codigo_empresa) VALUES (1)",
            "INSERT INTO korva_ven.parametros (codigo_empresa) VALUES (1)",
            "INSERT INTO korva_rh.funcionario (id_funcionario, username, visualizar_pedidos) VALUES (1, USER, 0)",
            "INSERT INTO korva_fin.regiao_venda (sequencial_regiao_venda, descricao, nome) VALUES (7, 'NO', 'Noroeste')",
            "INSERT INTO korva_fin.regiao_venda (sequencial_regiao_venda, descricao, nome) VALUES (8, 'SE', 'Sudeste')",
            "INSERT INTO korva_fin.regiao_usuario (sequencial_regiao_venda, usuario) VALUES (7, USER)",
            "INSERT INTO korva_ven.equipe_venda (id_equipe_venda, codigo_equipe_venda, descricao) "
            "VALUES (3, '12', 'Equipe Norte')",
            "INSERT INTO korva_ven.equipe_venda (id_equipe_venda, codigo_equipe_venda, descricao) "
            "VALUES (4, '13', 'Equipe Nordeste')",
            "INSERT INTO korva_ven.equipe_venda_usuario (id_equipe_venda, username) VALUES (3, USER)",
        }),
        lista_(CreateForm<sales::TF_DigitacaoPedido>()),
        pesquisa_(CreateForm<TF_PesquisaGlobal5>()) {
    F_PesquisaGlobal5 = pesquisa_.get();
  }
  ~ListaPesquisasTest() override { F_PesquisaGlobal5 = nullptr; }

  // The search dialog: the text typed and searched; a single row found is chosen at once.
  void Procura(const std::string& texto) {
    driver_.OnShowModal<TF_PesquisaGlobal5>([texto](TF_PesquisaGlobal5& f) {
      f.TypeText(f.Word_Search, texto);
      f.B_Localiza->Click();
    });
  }

  FixtureDatabase db_;
  TestDriver driver_;
  Owned<sales::TF_DigitacaoPedido> lista_;
  Owned<TF_PesquisaGlobal5> pesquisa_;
};

TEST_F(ListaPesquisasTest, EachFieldShowsItsOwnPicker) {
  auto& l = *lista_;
  const struct {
    const char* campo;
    TPanel* painel;
  } casos[] = {{"Cliente", l.pnPesqCliente}, {"Equipe de Venda", l.pnPesqEquipeVendas},
               {"Região de Venda", l.pnPesqRegiaoVenda}, {"Número Pedido", nullptr}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.campo);
    l.ComboCampo->SelectText(caso.campo);
    for (TPanel* painel : {l.pnPesqCliente, l.pnPesqEquipeVendas, l.pnPesqRegiaoVenda})
      EXPECT_EQ(painel->Visible, painel == caso.painel);
  }
}

TEST_F(ListaPesquisasTest, TheTeamPickerListsOnlyTheUsersTeams) {
  auto& l = *lista_;
  l.ComboCampo->SelectText("Equipe de Venda");
  Procura("EQUIPE N");  // Nordeste is not the user's: Norte alone is found
  l.btnPesquisaEquipe->Click();
  EXPECT_EQ(l.Word_Search->Text(), "12");
  EXPECT_EQ(l.lbEquipeVendas->Caption, "Equipe Norte");
  EXPECT_EQ(l.EqpVenda(), "12");
}

TEST_F(ListaPesquisasTest, AUserWhoSeesOnlyHisRegionsPicksAndNamesOnlyThose) {
  auto& l = *lista_;
  l.ComboCampo->SelectText("Região de Venda");
  Procura("NOROESTE");
  l.btnPesquisaRegiao->Click();
  EXPECT_EQ(l.Word_Search->Text(), "7");
  EXPECT_EQ(l.lbRegiaoVenda->Caption, "Noroeste");
  EXPECT_EQ(l.RegVenda(), 7);

  l.Word_Search->SetText("8");
  l.Word_SearchExit(l.Word_Search);
  EXPECT_EQ(l.lbRegiaoVenda->Caption, "");
}

}  // namespace
}  // namespace korva::test
