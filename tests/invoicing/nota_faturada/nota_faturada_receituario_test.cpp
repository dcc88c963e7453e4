// The agronomic prescriptions of the invoiced notes: issuing them for the selected notes with the
// agronomist chosen once, the list of the issued ones and their print on the prescription form.
#include "frame/search/pesquisa_global.h"
#include "invoicing/nota_faturada/f_receituarios.h"
#include "nota_faturada_fixture.h"
#include "platform/print/rdprint.h"

namespace korva::test {
namespace {

class NotaFaturadaReceituarioTest : public NotaFaturadaFixture {
 protected:
  NotaFaturadaReceituarioTest() : pesquisa_(CreateForm<TF_PesquisaGlobal>()) {
    F_PesquisaGlobal = pesquisa_.get();
    print::SetTextJobOutput(saida_);
    Execute("INSERT INTO korva_agr.cultura (id_cultura, descricao) VALUES (1, 'Soja')");
    Execute("INSERT INTO korva_agr.praga (id_praga, nome_comum) VALUES (1, 'Ferrugem asiática')");
    Execute("INSERT INTO korva_agr.agronomo (id_agronomo, nome, cpf, crea, carimbo, endereco) "
            "VALUES (7, 'Ana Agrônoma', '123.456.789-09', 'CREA 1234', 'Ana - CREA 1234', 'Rua do Campo, 5')");
    Execute("INSERT INTO korva_agr.agronomo_art (id_agronomo_art, id_agronomo, numero_art, encerrado) "
            "VALUES (1, 7, 998877, 0)");
    Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, "
            "quantidade_caixa, metodo_conversao_unidade) VALUES (5, '55', 'Fungicida 5L', 50, 5, 'M')");
    Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, "
            "quantidade_caixa) VALUES (6, '66', 'Adubo', 60, 1)");
    const std::string manuseio(130, 'm');
    Execute("INSERT INTO korva_agr.receituario (id_receituario, sequencial_produto, id_cultura, id_praga, "
            "nome_comercial, dose, unidade, unidade_area, descricao_unidade_area, numero_aplicacoes, formulacao, "
            "modo_aplicacao, concentracao, epoca_aplicacao, intervalo_seguranca, manuseio, recomendacao, "
            "unidade_compra) VALUES (1, 5, 1, 1, 'Fungex', 0.5, 'L', 'ha', 'hectares', 2, 'SC', 'Terrestre', "
            "'250 g/L', 'Pré-florada', '30 dias', 'Use luvas e máscara' || CHR(10) || '" + manuseio +
            "', 'Aplicar no início', 'L')");
    Romaneio(500, 3, {101});
    Nota({.chave = 1, .nota = 1001, .pedido = 101, .situacao = "I", .empresa = 3});
    Execute("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
            "id_cultura) VALUES (1, 101, 5, 1)");
    Execute("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) "
            "VALUES (2, 101, 6)");
    Execute("INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
            "sequencial_produto, quantidade) VALUES (1, 1, 5, 4)");
    Execute("INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
            "sequencial_produto, quantidade) VALUES (2, 1, 6, 10)");
  }
  ~NotaFaturadaReceituarioTest() override {
    print::SetTextJobOutput(nullptr);
    F_PesquisaGlobal = nullptr;
  }

  void Marca(int nota) {
    VaiPara(nota);
    form_->DBGrid1->SelectedRows().SetCurrentRowSelected(true);
  }
  // The agronomist search: the first agronomist, or cancelled.
  void EscolheAgronomo(bool escolhe) {
    driver_.OnShowModal<TF_PesquisaGlobal>([escolhe](TF_PesquisaGlobal& pesquisa) {
      (escolhe ? pesquisa.B_OK : pesquisa.B_Cancela)->Click();
    });
  }

  Owned<TF_PesquisaGlobal> pesquisa_;
  std::shared_ptr<print::RecordingTextJobOutput> saida_ = std::make_shared<print::RecordingTextJobOutput>();
};

TEST_F(NotaFaturadaReceituarioTest, PrescriptionsAreIssuedOnceWithTheChosenAgronomistAndPrinted) {
  Mostra(500);
  ASSERT_TRUE(form_->b_receituario->Visible);
  Marca(1001);
  driver_.ExpectMessage("As receitas para os produtos 66 não foram geradas porque não possuem culturas no cadastro "
                        "de pedidos !",
                        mrOk);
  EscolheAgronomo(true);
  int listadas = 0;
  driver_.OnShowModal<TF_Receituarios>([&](TF_Receituarios& lista) {
    listadas = lista.Q_ReceituarioB.RecordCount();
    EXPECT_EQ(lista.Q_ReceituarioB.FieldByName("NOTA").AsString(), "Nota Fiscal Nr. 1001");
    EXPECT_EQ(lista.Q_ReceituarioB.FieldByName("DIAGNOSTICO").AsString(), "Ferrugem asiática");
    // 4 boxes of 5 litres over 0.5 litre a hectare.
    EXPECT_EQ(lista.Q_ReceituarioB.FieldByName("AREA").AsFloat(), 40);
    driver_.ExpectMessage("ATENÇÃO: É necessário selecionar o(s) receituario(s) !", mrOk);
    lista.b_imprimir->Click();
    lista.btSelecionaTodos->Click();
    lista.Imprimir1->Click();
    lista.B_Sair->Click();
  });
  form_->b_receituario->Click();
  EXPECT_EQ(listadas, 1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_agr.emissao_receituario WHERE id_agronomo = 7 AND numero_receita = 1"),
            1);
  ASSERT_EQ(saida_->jobs.size(), 1u);
  const print::TextJob& job = saida_->jobs[0].job;
  ASSERT_EQ(job.pages.size(), 1u);
  EXPECT_EQ(job.pages[0].columns, 166);
  std::map<std::pair<int, int>, std::string> textos;
  for (const print::Placement* p : job.pages[0].Printed()) textos[{p->line, p->column}] = p->text;
  EXPECT_EQ(textos[std::make_pair(5, 49)], "       1");
  EXPECT_EQ(textos[std::make_pair(5, 70)], "      998877");
  EXPECT_EQ(textos[std::make_pair(10, 60)], "Nota Fiscal Nr. 1001");
  EXPECT_EQ(textos[std::make_pair(18, 30)], "       40,00");
  EXPECT_EQ(textos[std::make_pair(18, 50)], "0.500L/ha");
  EXPECT_EQ(textos[std::make_pair(26, 5)], "Use luvas e mascara");
  // A handling line of 130 characters takes two print lines.
  EXPECT_EQ(textos[std::make_pair(27, 5)], std::string(125, 'm'));
  EXPECT_EQ(textos[std::make_pair(28, 5)], std::string(5, 'm'));
  EXPECT_EQ(textos[std::make_pair(37, 5)], "Aplicar no inicio");
  EXPECT_EQ(textos[std::make_pair(52, 26)], "Ana Agrônoma");

  // Printing again issues nothing new and asks for no agronomist.
  form_->DBGrid1->SelectedRows().Clear();
  Marca(1001);
  driver_.ExpectMessage("As receitas para os produtos 66 não foram geradas porque não possuem culturas no cadastro "
                        "de pedidos !",
                        mrOk);
  driver_.OnShowModal<TF_Receituarios>([](TF_Receituarios& lista) { lista.B_Sair->Click(); });
  form_->b_receituario->Click();
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_agr.emissao_receituario"), 1);
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
}

TEST_F(NotaFaturadaReceituarioTest, WithoutAnAgronomistNothingIsIssued) {
  Execute("DELETE FROM korva_ven.item_saida_produto WHERE id_item_saida_produto = 2");
  Mostra(500);
  Marca(1001);
  EscolheAgronomo(false);
  int listadas = -1;
  driver_.OnShowModal<TF_Receituarios>([&](TF_Receituarios& lista) {
    listadas = lista.Q_ReceituarioB.RecordCount();
    lista.B_Sair->Click();
  });
  form_->b_receituario->Click();
  EXPECT_EQ(listadas, 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_agr.emissao_receituario"), 0);
}

}  // namespace
}  // namespace korva::test
