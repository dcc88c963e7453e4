// The invoicing screen's "&Ordem Entrega" (companies of line 'AGRI'): the range dialog without
// its boleto choices, the generated and printed notes of the range under IN-list 0, the preview,
// the logo read once, and the periodic refresh stopped meanwhile.
#include "faturamento_fixture.h"
#include "frame/print_forms/preview.h"
#include "frame/korva_clausula_in.h"
#include "invoicing/nota_faturada/f_faturamento_impressao_parametros.h"

namespace korva::test {
namespace {

class OrdemEntregaTest : public FaturamentoFixture {
 protected:
  OrdemEntregaTest() {
    Execute("UPDATE korva_fis.empresa SET ramo_atividade = 'AGRI', cidade = 'Birigui' WHERE codigo_empresa = 1");
    Execute("INSERT INTO korva_fin.cliente (codigo_cliente, razao_social) VALUES (70, 'Fazenda Boa Vista')");
  }
  // A note of load list `romaneio` in `situacao`, with one item.
  void NotaRomaneio(int nota, int romaneio, const std::string& situacao) {
    const std::string n = std::to_string(nota);
    Execute("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_romaneio, situacao, "
            "origem, data_saida, nota_saida, codigo_cliente) VALUES (" + n + ", 1, " + std::to_string(romaneio) +
            ", '" + situacao + "', 'A', SYSDATE, " + n + ", 70)");
    Execute("INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, quantidade) VALUES (" + n + ", " + n + ", 12)");
  }
  void Logotipo(Bytes logo) {
    db_.Database().Connection().Execute("UPDATE korva_fis.empresa SET logotipo = :logo", {{"LOGO", Variant(logo)}});
  }
  // "&Ordem Entrega" with the range typed and OK pressed.
  void Imprime(double inicial, double final_) {
    driver_.OnShowModal<TF_Faturamento_Impressao_Parametros>([&](TF_Faturamento_Impressao_Parametros& dialogo) {
      for (TControl* escondido : std::initializer_list<TControl*>{dialogo.Label6, dialogo.boleto_1, dialogo.Label3,
                                                                  dialogo.boleto_2, dialogo.Label4, dialogo.b_banco,
                                                                  dialogo.CurrencyEdit1, dialogo.Label5,
                                                                  dialogo.rgTipoImpressao})
        EXPECT_FALSE(escondido->Visible) << escondido->Name();
      EXPECT_TRUE(dialogo.Romaneio_Inicial->Visible);
      EXPECT_FALSE(form_->Timer1->Enabled);
      dialogo.Romaneio_Inicial->SetValue(inicial);
      dialogo.Romaneio_Final->SetValue(final_);
      dialogo.B_OK->Click();
    });
    form_->b_ordem_entrega->Click();
  }
  std::vector<int> NotasListadas() {
    std::vector<int> notas;
    data::Query q;
    q.SQL.SetText("SELECT numero FROM korva.clausula_in WHERE chave = 0 ORDER BY numero");
    q.Open();
    for (; !q.Eof(); q.Next()) notas.push_back(q.FieldByName("NUMERO").AsInteger());
    return notas;
  }
};

TEST_F(OrdemEntregaTest, TheGeneratedAndPrintedNotesOfTheRangeArePreviewedWithTheLogoReadOnce) {
  Romaneio({.romaneio = 5}, "F");
  Romaneio({.romaneio = 6}, "F");
  NotaRomaneio(51, 5, "G");
  NotaRomaneio(52, 5, "I");
  NotaRomaneio(53, 5, "C");  // cancelled: never printed
  NotaRomaneio(54, 5, "D");
  NotaRomaneio(61, 6, "I");
  NotaRomaneio(71, 7, "G");  // outside the range
  const Bytes png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0};
  Logotipo(png);
  Execute("UPDATE korva_ven.parametros SET pesquisa_automatica_romaneio = 1 WHERE codigo_empresa = 1");
  Mostra();
  TodosEstados();
  ASSERT_TRUE(form_->b_ordem_entrega->Visible);
  EXPECT_TRUE(form_->b_ordem_entrega->Enabled);
  EXPECT_EQ(form_->b_ordem_entrega->Hint, "Imprime Ordem de Entrega");

  std::vector<Bytes> logos;
  int linhas = 0;
  const auto preview = [&](TF_Preview& janela) {
    print::Report& relatorio = *janela.ppViewer1->Report;
    logos.push_back(relatorio.FindElement("Logotipo")->ImageData);
    linhas = relatorio.DataSet->RecordCount();
    janela.B_Sair->Click();
  };
  driver_.OnShowModal<TF_Preview>(preview);
  Imprime(5, 6);
  EXPECT_EQ(NotasListadas(), (std::vector<int>{51, 52, 61}));
  EXPECT_EQ(linhas, 3);
  EXPECT_TRUE(form_->Timer1->Enabled);

  // The logo changed meanwhile: the screen's report keeps the one it read.
  Logotipo({0xFF, 0xD8, 0xFF, 0xE0, 0, 0});
  driver_.OnShowModal<TF_Preview>(preview);
  Imprime(6, 6);
  EXPECT_EQ(NotasListadas(), (std::vector<int>{61}));
  ASSERT_EQ(logos.size(), 2u);
  EXPECT_EQ(logos[0], png);
  EXPECT_EQ(logos[1], png);
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
}

TEST_F(OrdemEntregaTest, ARangeWithoutNotesOrACancelledDialogPrintsNothing) {
  Romaneio({.romaneio = 5}, "F");
  NotaRomaneio(53, 5, "C");
  Mostra();
  TodosEstados();
  LimpaClausulaIn(0);
  InsereClausulaIn(0, Variant(999));
  driver_.ExpectMessage("Não há ordens de entrega a serem impressas !", mrOk);
  Imprime(5, 9);
  EXPECT_TRUE(NotasListadas().empty());

  driver_.OnShowModal<TF_Faturamento_Impressao_Parametros>(
      [](TF_Faturamento_Impressao_Parametros& dialogo) { dialogo.B_Cancela->Click(); });
  form_->b_ordem_entrega->Click();
  EXPECT_FALSE(form_->Timer1->Enabled);  // the company refreshes by hand
  EXPECT_TRUE(erros_.messages.empty());
}

TEST_F(OrdemEntregaTest, OnlyAgriculturalCompaniesSeeTheButtonEnabledWhileTheListHasRows) {
  Mostra();
  EXPECT_TRUE(form_->b_ordem_entrega->Visible);
  EXPECT_FALSE(form_->b_ordem_entrega->Enabled);
  Execute("UPDATE korva_fis.empresa SET ramo_atividade = 'FRIG' WHERE codigo_empresa = 1");
  auto outra = CreateForm<invoicing::TF_Faturamento>();
  invoicing::F_Faturamento = outra.get();
  outra->Show();
  EXPECT_FALSE(outra->b_ordem_entrega->Visible);
  outra.reset();
  invoicing::F_Faturamento = form_.get();
}

}  // namespace
}  // namespace korva::test
