// The manual-invoice list: its company and period, the state boxes, the rows it lists, what each
// stored state allows and the colour of each row.
#include "nota_avulsa_fixture.h"

#include "finance/receivables/telas_abertas.h"
#include "platform/base/datetime.h"

namespace korva::test {
namespace {

class NotaAvulsaListaTest : public NotaAvulsaFixture {};

TEST_F(NotaAvulsaListaTest, MostrarLeLegendasParametrosEmpresaEPeriodo) {
  Mostra();

  const std::vector<std::pair<TCheckBox*, std::pair<std::string, TColor>>> caixas = {
      {form_->CkbAbertas, {"Abertas", clBlack}},       {form_->CkbDivergentes, {"Divergente", clRed}},
      {form_->CkbEmEmissao, {"Em Emissão", clBlue}},   {form_->CkbEmitidas, {"Emitida", clGreen}},
      {form_->CkbCanceladas, {"Cancelada", clGray}},   {form_->CkbDenegadas, {"Denegada", clPurple}}};
  for (const auto& [caixa, esperado] : caixas) {
    EXPECT_EQ(caixa->Caption, esperado.first) << caixa->Name();
    EXPECT_EQ(caixa->Font.Color, esperado.second) << caixa->Name();
  }
  EXPECT_EQ(form_->utiliza_nfe, 1);
  EXPECT_EQ(form_->tipo_ambiente, 2);
  EXPECT_EQ(form_->combo_empresas->Text(), "(01) Korva Carnes");
  EXPECT_EQ(form_->ADTDataInicial->Text(), "16/02/2026");
  EXPECT_EQ(form_->ADTDataFinal->Text(), "18/03/2026");
  EXPECT_EQ(form_->Caption, "Nota Fiscal de Saída Manual");
  EXPECT_FALSE(form_->B_Print->Visible);
}

TEST_F(NotaAvulsaListaTest, ListaNotasManuaisDaEmpresaNoPeriodoNosEstadosIniciais) {
  Nota({.nota = 1, .diasAtras = 2});
  Nota({.nota = 2, .situacao = "G", .diasAtras = 2});
  Nota({.nota = 3, .situacao = "I"});
  Nota({.nota = 4, .situacao = "C"});
  Nota({.nota = 5, .situacao = "R"});
  Nota({.nota = 6, .empresa = 2});
  Nota({.nota = 7, .diasAtras = 31});  // before the period
  Nota({.nota = 8, .diasAtras = 30});  // its first day
  Nota({.nota = 9});
  Execute("UPDATE korva_mat.nota_saida SET origem = 'A' WHERE sequencial_nota_saida = 9");
  Nota({.nota = 11});
  Execute("UPDATE korva_mat.nota_saida SET codigo_indice = 99 WHERE sequencial_nota_saida = 11");  // no such index
  Mostra();

  // Newest first, then the higher number first.
  EXPECT_EQ(Notas(), (std::vector<int>{2, 1, 8}));
  data::Query& lista = form_->Q_Nota_Saida;
  lista.First();
  EXPECT_EQ(lista.FieldByName("RAZAO_SOCIAL_CLIENTE").AsString(), "Açougue Central");
  EXPECT_EQ(lista.FieldByName("UF_CLIENTE_FORNECEDOR").AsString(), "MG");
  EXPECT_EQ(lista.FieldByName("DESCRICAO_INDICE").AsString(), "Real");
  EXPECT_EQ(lista.FieldByName("DESC_SITUACAO").AsString(), "Em Emissão");
  EXPECT_EQ(lista.FieldByName("VALOR_TOTAL").DisplayText(), "1.234,50");
}

TEST_F(NotaAvulsaListaTest, CaixasDeEstadoFiltramALista) {
  Nota({.nota = 1});
  Nota({.nota = 2, .situacao = "G"});
  Nota({.nota = 3, .situacao = "I"});
  Nota({.nota = 4, .situacao = "C"});
  Nota({.nota = 5, .situacao = "R"});
  Mostra();

  for (TCheckBox* caixa : {form_->CkbAbertas, form_->CkbDivergentes, form_->CkbEmEmissao}) caixa->Click();
  form_->CkbEmitidas->Click();
  EXPECT_EQ(Notas(), (std::vector<int>{2, 1})) << "the boxes take effect only on Localiza";
  Localiza();
  EXPECT_EQ(Notas(), (std::vector<int>{3}));

  form_->CkbEmitidas->Click();
  Localiza();
  EXPECT_TRUE(Notas().empty());

  form_->CkbCanceladas->Click();
  form_->CkbDenegadas->Click();
  form_->Localiza1->Click();
  EXPECT_EQ(Notas(), (std::vector<int>{5, 4}));
}

TEST_F(NotaAvulsaListaTest, DivergenciaMostraDEPintaNaCorDasDivergentes) {
  Nota({.nota = 1});
  Nota({.nota = 2, .diasAtras = 1});
  Nota({.nota = 3, .situacao = "G", .diasAtras = 2});
  Execute("INSERT INTO korva_mat.nota_saida_divergencia (sequencial_nota_saida, descricao) VALUES (1, 'CFOP')");
  Mostra();

  data::Query& lista = form_->Q_Nota_Saida;
  ASSERT_TRUE(lista.Locate("SEQUENCIAL_NOTA_SAIDA", Variant(1)));
  EXPECT_EQ(lista.FieldByName("SITUACAO_NOTA").AsString(), "D");
  ASSERT_TRUE(lista.Locate("SEQUENCIAL_NOTA_SAIDA", Variant(2)));
  EXPECT_EQ(lista.FieldByName("SITUACAO_NOTA").AsString(), "P");
  lista.First();  // the current row is not compared
  EXPECT_EQ(CorDaLinha(1), clRed);
  EXPECT_EQ(CorDaLinha(2), clBlack);
  EXPECT_EQ(CorDaLinha(3), clBlue);

  form_->CkbDivergentes->Click();
  Localiza();
  EXPECT_EQ(Notas(), (std::vector<int>{2, 3}));
}

TEST_F(NotaAvulsaListaTest, CoresDosEstadosEmitidaCanceladaDenegada) {
  Nota({.nota = 1, .situacao = "I"});
  Nota({.nota = 2, .situacao = "C"});
  Nota({.nota = 3, .situacao = "R"});
  Nota({.nota = 4, .situacao = "X", .diasAtras = 1});
  Mostra();
  for (TCheckBox* caixa : {form_->CkbEmitidas, form_->CkbCanceladas, form_->CkbDenegadas}) caixa->Click();
  Localiza();
  EXPECT_EQ(Notas(), (std::vector<int>{3, 2, 1}));  // an unknown letter is in no box
  form_->Q_Nota_Saida.Last();

  EXPECT_EQ(CorDaLinha(3), clPurple);
  EXPECT_EQ(CorDaLinha(2), clGray);
}

TEST_F(NotaAvulsaListaTest, LinhaSelecionadaDaGradeComFocoEmBranco) {
  Nota({.nota = 1});
  Nota({.nota = 2, .diasAtras = 1});
  Mostra();
  Seleciona(2);

  EXPECT_EQ(CorDaLinha(2), clWhite);
  EXPECT_EQ(CorDaLinha(1), clBlack);
}

struct CasoBotoes {
  std::string situacao;
  int notaManual;
  bool altera;
  bool exclui;
};

TEST_F(NotaAvulsaListaTest, BotoesSeguemOEstadoGravadoDaNota) {
  const std::vector<CasoBotoes> casos = {
      {"", 0, true, true},    {"G", 0, true, true},  {"I", 0, true, false},
      {"I", 1, true, true},   {"C", 1, false, false}, {"R", 0, false, false},
  };
  int nota = 0;
  for (const CasoBotoes& caso : casos) Nota({.nota = ++nota, .situacao = caso.situacao, .notaManual = caso.notaManual});
  Mostra();
  for (TCheckBox* caixa : {form_->CkbEmitidas, form_->CkbCanceladas, form_->CkbDenegadas}) caixa->Click();
  Localiza();

  for (size_t i = 0; i < casos.size(); ++i) {
    Seleciona(static_cast<int>(i) + 1);
    const CasoBotoes& caso = casos[i];
    const std::string rotulo = "situacao '" + caso.situacao + "' nota_manual " + std::to_string(caso.notaManual);
    EXPECT_EQ(form_->B_Altera->Enabled, caso.altera) << rotulo;
    EXPECT_EQ(form_->Altera1->Enabled, caso.altera) << rotulo;
    EXPECT_EQ(form_->B_Exclui->Enabled, caso.exclui) << rotulo;
    EXPECT_EQ(form_->Exclui1->Enabled, caso.exclui) << rotulo;
  }
}

TEST_F(NotaAvulsaListaTest, SemDireitoDeExcluirOuAlterar) {
  Execute("INSERT INTO korva.korva_session (name, n_value) VALUES ('PKG_KORVA.NO_DELETE', 1)");
  Execute("INSERT INTO korva.korva_session (name, n_value) VALUES ('PKG_KORVA.NO_UPDATE', 1)");
  Nota({.nota = 1});
  Mostra();

  EXPECT_FALSE(form_->B_Exclui->Enabled);
  EXPECT_FALSE(form_->Exclui1->Enabled);
  EXPECT_TRUE(form_->B_Altera->Enabled);
  EXPECT_EQ(form_->B_Altera->Caption, "&Visualiza");
}

TEST_F(NotaAvulsaListaTest, ListaVaziaNaoDeixaAlterarNemExcluir) {
  Mostra();
  EXPECT_TRUE(Notas().empty());
  EXPECT_FALSE(form_->B_Altera->Enabled);
  EXPECT_FALSE(form_->B_Exclui->Enabled);
}

TEST_F(NotaAvulsaListaTest, OutraEmpresaEPeriodoValemNoLocaliza) {
  Nota({.nota = 1});
  Nota({.nota = 2, .empresa = 2, .diasAtras = 40});
  Mostra();

  form_->combo_empresas->SelectKey(Variant(2));
  form_->TypeText(form_->ADTDataInicial, "01/01/2026");
  Localiza();

  EXPECT_EQ(Notas(), (std::vector<int>{2}));
  EXPECT_EQ(form_->Incide_ISS, 0);
  form_->combo_empresas->SelectKey(Variant(1));
  Localiza();
  EXPECT_EQ(Notas(), (std::vector<int>{1}));
  EXPECT_EQ(form_->Incide_ISS, 1);
}

TEST_F(NotaAvulsaListaTest, SemEmpresaPermitidaAListaFicaVazia) {
  Execute("DELETE FROM korva.empresas_permitidas");
  Nota({.nota = 1});
  Mostra();

  EXPECT_TRUE(form_->Q_Empresa.IsEmpty());
  EXPECT_TRUE(Notas().empty());
  EXPECT_EQ(form_->Q_Nota_Saida.ParamByName("EMPRESA").Value().AsInteger(), 0);
}

// The receivables find the note they link their titles to through the open screen.
TEST_F(NotaAvulsaListaTest, PublicaSuaNotaParaOsTitulosEnquantoExiste) {
  EXPECT_EQ(finance::Telas().NotaAvulsa, &form_->Q_Nota_Saida);
  form_.reset();
  EXPECT_EQ(finance::Telas().NotaAvulsa, nullptr);
}

}  // namespace
}  // namespace korva::test
