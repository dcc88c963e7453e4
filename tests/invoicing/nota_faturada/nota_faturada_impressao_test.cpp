// The invoiced-notes screen's note print: the selection it hands to the configured layout, the
// first form number, and what it shows when the configured name names no layout.
#include "invoicing/nota_faturada/nota_faturada_impressao.h"
#include "nota_faturada_fixture.h"
#include "platform/os/shell.h"

namespace korva::test {
namespace {

// What the layout found on the screen when it was called.
struct Chamada {
  TF_Nota_Faturada* form = nullptr;
  std::string clausulaIn;
  std::string chave0;
  double numeroNotaInicial = 0;
};
std::vector<Chamada> chamadas;

std::string Chave0() {
  data::Query q;
  q.SQL.SetText("SELECT numero FROM korva.clausula_in WHERE chave = 0 ORDER BY numero");
  q.Open();
  std::string numeros;
  for (; !q.Eof(); q.Next()) numeros += (numeros.empty() ? "" : ",") + q.FieldByName("NUMERO").AsString();
  return numeros;
}

void LayoutTeste(TF_Nota_Faturada** form) {
  chamadas.push_back({*form, (*form)->clausula_in, Chave0(), (*form)->numero_nota_inicial});
  // Prints and marks the notes as a layout does; the screen shows the marks when it reloads.
  data::Query marca;
  marca.SQL.SetText("UPDATE korva_mat.nota_saida SET situacao = 'I' WHERE sequencial_nota_saida IN "
                    "(SELECT numero FROM korva.clausula_in WHERE chave = 0)");
  marca.ExecSQL();
}

class NotaFaturadaImpressaoTest : public NotaFaturadaFixture {
 protected:
  NotaFaturadaImpressaoTest() {
    chamadas.clear();
    RegistraImpressaoNotaFaturada();
    ImpressaoNotaFaturada().resolveLayout = [](const std::string& nome) -> TProcImpressaoForm {
      if (nome == "ex_teste") return &LayoutTeste;
      throw ErroCarregandoDll("Layout de impressão não encontrado: " + nome);
    };
    Configura(" ex_teste ");
  }
  ~NotaFaturadaImpressaoTest() override { ImpressaoNotaFaturada() = TImpressaoNotaFaturada{}; }

  void Configura(const std::string& layout) {
    Execute("UPDATE korva.config_korva SET imprime_nota_saida = " + (layout.empty() ? "NULL" : "'" + layout + "'"));
  }
  void Marca(std::initializer_list<int> notas) {
    for (int nota : notas) {
      VaiPara(nota);
      form_->DBGrid1->SelectedRows().SetCurrentRowSelected(true);
    }
  }
};

TEST_F(NotaFaturadaImpressaoTest, AMeatPlantCompanyHandsItsNotesThroughTheInListAndSeesThemPrinted) {
  Romaneio(500, 1, {101, 102, 103});
  Nota({.chave = 1, .nota = 1001, .pedido = 101});
  Nota({.chave = 2, .nota = 1002, .pedido = 102, .situacao = "C"});
  Nota({.chave = 3, .nota = 1003, .pedido = 103});
  Mostra(500);
  Marca({1003, 1002, 1001});

  form_->b_imprime_nota->Click();

  ASSERT_EQ(chamadas.size(), 1u);
  EXPECT_EQ(chamadas[0].form, form_);
  EXPECT_EQ(chamadas[0].chave0, "1,3");
  EXPECT_EQ(chamadas[0].clausulaIn, "");
  EXPECT_EQ(Notas(), "1001:I 1002:C 1003:I");
  EXPECT_TRUE(erros_.messages.empty());
}

TEST_F(NotaFaturadaImpressaoTest, OtherCompaniesHandTheirNotesOnlyThroughTheText) {
  Romaneio(500, 2, {101, 102});
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .empresa = 2});
  Nota({.chave = 2, .nota = 1002, .pedido = 102, .empresa = 2});
  Execute("INSERT INTO korva.clausula_in (chave, numero) VALUES (0, 99)");
  Mostra(500);
  Marca({1002, 1001});

  form_->b_imprime_nota->Click();

  ASSERT_EQ(chamadas.size(), 1u);
  EXPECT_EQ(chamadas[0].clausulaIn, "2,1");
  EXPECT_EQ(chamadas[0].chave0, "");
}

TEST_F(NotaFaturadaImpressaoTest, EachNoteIsHandedOverByItsOwnCompany) {
  Romaneio(500, 1, {101, 102});
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .empresa = 1});
  Nota({.chave = 2, .nota = 1002, .pedido = 102, .empresa = 3});
  Mostra(500);
  Marca({1001, 1002});
  form_->b_imprime_nota->Click();
  ASSERT_EQ(chamadas.size(), 1u);
  EXPECT_EQ(chamadas[0].chave0, "1");
  EXPECT_EQ(chamadas[0].clausulaIn, "2");
}

TEST_F(NotaFaturadaImpressaoTest, AMeatPlantOrderWhoseReceivablesDifferPrintsOnlyWhenTheUserGoesOn) {
  Romaneio(500, 1, {101});
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .valor = 1500});
  Execute("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor) VALUES (1, '1-1', 1000)");
  Execute("INSERT INTO korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, "
          "sequencial_pedido) VALUES (1, 1, 101)");
  std::vector<std::string> perguntas;
  bool continua = false;
  ImpressaoNotaFaturada().confirmaValorDivergente = [&](const std::string& linha1, const std::string& linha2,
                                                       bool travado) {
    perguntas.push_back(linha1 + "|" + linha2 + (travado ? "|travado" : ""));
    return continua;
  };
  Mostra(500);
  Marca({1001});
  form_->b_imprime_nota->Click();
  EXPECT_TRUE(chamadas.empty());

  continua = true;
  form_->b_imprime_nota->Click();
  EXPECT_EQ(chamadas.size(), 1u);

  Execute("UPDATE korva_ven.parametros SET travar_fat_valor_divergente = 1");
  Execute("UPDATE korva_mat.nota_saida SET situacao = 'G'");
  Mostra(500);
  form_->DBGrid1->SelectedRows().Clear();
  Marca({1001});
  continua = false;
  form_->b_imprime_nota->Click();
  ASSERT_EQ(perguntas.size(), 3u);
  EXPECT_EQ(perguntas[0], "O Valor do Pedido 101 (R$ 1.500,00) não confere |com o valor do Título (R$ 1.000,00)! Deseja continuar?");
  EXPECT_EQ(perguntas[2], "O Valor do Pedido 101 (R$ 1.500,00) não confere |com o valor do Título (R$ 1.000,00)!|travado");
  EXPECT_EQ(chamadas.size(), 1u);
  EXPECT_TRUE(erros_.messages.empty());
}

TEST_F(NotaFaturadaImpressaoTest, ANameThatNamesNoLayoutShowsTheMessageAndPrintsNothing) {
  for (const std::string layout : {"", "ex_nao_existe"}) {
    SCOPED_TRACE(layout);
    Configura(layout);
    Romaneio(500 + static_cast<int>(layout.size()), 2, {});
    Execute("DELETE FROM korva_mat.nota_saida");
    Nota({.chave = 1, .nota = 1001, .pedido = 101, .empresa = 2, .romaneio = 500 + static_cast<int>(layout.size())});
    Mostra(500 + static_cast<int>(layout.size()));
    Marca({1001});
    driver_.ExpectMessage("Não foi possível executar a impressão da(s) nota(s)!", mrOk);
    form_->b_imprime_nota->Click();
    EXPECT_TRUE(chamadas.empty());
    EXPECT_EQ(Notas(), "1001:G");
  }
  EXPECT_TRUE(erros_.messages.empty());
}

TEST_F(NotaFaturadaImpressaoTest, TheDuplicataPrintHandsEveryNoteInKeyOneAndResetsTheSpecialConditions) {
  Romaneio(500, 2, {101, 102}, 2);
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .empresa = 2});
  Nota({.chave = 2, .nota = 1002, .pedido = 102, .empresa = 2});
  Execute("UPDATE korva.config_korva SET imprime_duplicata = 'ex_teste'");
  Mostra(500);
  form_->VerificouCondEspeciais = true;
  Marca({1002, 1001});
  form_->b_imprime_duplicata->Click();
  ASSERT_EQ(chamadas.size(), 1u);
  EXPECT_EQ(chamadas[0].clausulaIn, "2,1");
  EXPECT_EQ(chamadas[0].chave0, "");
  EXPECT_EQ(Scalar("SELECT LISTAGG(numero, ',') WITHIN GROUP (ORDER BY numero) FROM korva.clausula_in "
                   "WHERE chave = 1").AsString(),
            "1,2");
  EXPECT_FALSE(form_->VerificouCondEspeciais);

  Execute("UPDATE korva.config_korva SET imprime_duplicata = NULL");
  driver_.ExpectMessage("Não foi possível executar a impressão da(s) duplicata(s)!", mrOk);
  form_->b_imprime_duplicata->Click();
  EXPECT_EQ(chamadas.size(), 1u);
}

TEST_F(NotaFaturadaImpressaoTest, WithoutASelectionNothingIsPrinted) {
  Romaneio(500, 2, {101});
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .empresa = 2});
  Mostra(500);
  driver_.ExpectMessage("ATENÇÃO: É necessário selecionar a(s) nota(s) !", mrOk);
  form_->b_imprime_nota->Click();
  EXPECT_TRUE(chamadas.empty());
}

TEST_F(NotaFaturadaImpressaoTest, ControlledFormsAskForTheFirstNumberBeforeTheLayoutRuns) {
  Romaneio(500, 2, {101});
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .empresa = 2});
  Execute("INSERT INTO korva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (2, 40)");
  Execute("UPDATE korva.config_korva SET controla_formulario = 1");
  std::string digitado;
  double proposto = 0;
  ImpressaoNotaFaturada().numeroInicial = [&](TF_Nota_Faturada& form) {
    proposto = form.v_numero_aux;
    form.v_aux = digitado;
    return true;
  };
  Mostra(500);
  Marca({1001});

  digitado = "4a";
  driver_.ExpectMessage("Número Inválido!", mrOk);
  form_->b_imprime_nota->Click();
  EXPECT_EQ(proposto, 41);
  EXPECT_TRUE(chamadas.empty());

  digitado = "45";
  driver_.ExpectMessage("A última Nota de Saída impressa foi a 41\nConfirma a Impressão da Nota de número: 45?", mrNo);
  form_->b_imprime_nota->Click();
  EXPECT_TRUE(chamadas.empty());

  digitado = "41";
  form_->b_imprime_nota->Click();
  ASSERT_EQ(chamadas.size(), 1u);
  EXPECT_EQ(chamadas[0].numeroNotaInicial, 41);
}

TEST_F(NotaFaturadaImpressaoTest, ElectronicNotesGoToTheGenerationAndOnlyHomologationPrintsOnPaper) {
  Romaneio(500, 2, {101, 102});
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .empresa = 2});
  Nota({.chave = 2, .nota = 1002, .pedido = 102, .empresa = 2});
  Execute("INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, gera_doc_sem_validade_fiscal) "
          "VALUES (2, 'Remessa', 1)");
  Execute("UPDATE korva_mat.nota_saida SET sequencial_categoria_pedido = 2 WHERE sequencial_nota_saida = 2");
  std::vector<int> geradas;
  double primeiro = 0;
  ImpressaoNotaFaturada().geraNFe = [&](TF_Nota_Faturada&, const std::vector<int>& notas, double numero) {
    geradas = notas;
    primeiro = numero;
  };
  // A note of the same kind that is not selected keeps its situation.
  Nota({.chave = 3, .nota = 1003, .pedido = 101, .empresa = 2});
  Execute("UPDATE korva_mat.nota_saida SET sequencial_categoria_pedido = 2 WHERE sequencial_nota_saida = 3");
  os::ScopedShellRecorder shell;
  const struct {
    int ambiente;
    std::vector<int> geradas;
    std::size_t impressoes;
    std::string notas;
  } casos[] = {{2, {2, 1}, 1, "1001:G 1002:G 1003:G"}, {1, {1}, 0, "1001:G 1002:I 1003:G"}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.ambiente);
    chamadas.clear();
    Execute("UPDATE korva_ven.parametros SET utiliza_nfe = 1, identificacao_ambiente_nfe = " +
            std::to_string(caso.ambiente));
    Mostra(500);
    form_->DBGrid1->SelectedRows().Clear();
    Marca({1002, 1001});
    form_->b_imprime_nota->Click();
    EXPECT_EQ(geradas, caso.geradas);
    EXPECT_EQ(primeiro, -1);
    EXPECT_EQ(chamadas.size(), caso.impressoes);
    EXPECT_EQ(Notas(), caso.notas);
  }
  // The document went to the preview once, in production.
  ASSERT_EQ(shell.Calls().size(), 1u);
  EXPECT_EQ(shell.Calls()[0].verb, "open");
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
}

TEST_F(NotaFaturadaImpressaoTest, AMeatPlantCompanyCannotConfirmANumberAlreadyPrinted) {
  Romaneio(500, 1, {101, 102});
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .situacao = "I"});
  Nota({.chave = 2, .nota = 1002, .pedido = 102});
  Execute("UPDATE korva_ven.categoria_pedido SET serie = '1', especie = 'NF'");
  Execute("UPDATE korva_mat.nota_saida SET especie = 'NF'");
  Execute("UPDATE korva.config_korva SET controla_formulario = 1");
  double proposto = 0;
  ImpressaoNotaFaturada().numeroInicial = [&](TF_Nota_Faturada& form) {
    proposto = form.v_numero_aux;
    form.v_aux = "1001";
    return true;
  };
  Mostra(500);
  Marca({1002});
  driver_.ExpectMessage("A última Nota de Saída impressa foi a 1003\nConfirma a Impressão da Nota de número: 1001?",
                        mrYes);
  driver_.ExpectMessage(" Já existe uma Nota impressa com este mesmo número!", mrOk);
  form_->b_imprime_nota->Click();
  EXPECT_EQ(proposto, 1003);
  EXPECT_TRUE(chamadas.empty());
}

}  // namespace
}  // namespace korva::test
