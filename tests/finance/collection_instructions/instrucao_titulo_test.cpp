// The collection instructions screen: the titles and their filters, the instruction and species
// checks, adding to one or several titles, removing, confirming (with the fine and interest of a
// species change), the detail dialog's complement checks, and return mode.
#include "finance/collection_instructions/f_instrucao_titulo.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

#include "finance/collection_instructions/f_instrucao_titulo_detalhe.h"
#include "frame/search/pesquisa_global2.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/ui/form.h"
#include "tests/finance/finance_fixture.h"
#include "platform/sql/sqlite_handle.h"

namespace korva::test {
namespace {

using Tela = TF_Instrucao_Titulo;
using Detalhe = TF_Instrucao_Titulo_Detalhe;

std::vector<std::string> Linhas() {
  std::vector<std::string> linhas = FinanceBaseRows();
  const std::vector<std::string> proprias = {
      "INSERT INTO korva_fin.parametros (codigo_empresa) VALUES (1)",
      "UPDATE korva.config_korva SET calculo_mora = 'metodo_c', calculo_multa = 'METODO_A'",
      // Instructions: 10 free text, 20 a number, 30 a date, 40 changes the species, 50 without
      // complement, 60 not allowed to the user.
      "INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao, descricao, possui_complemento, tipo_complemento, "
      "campo_modificacao) VALUES (10, 'PROTESTAR', 1, 'C', NULL)",
      "INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao, descricao, possui_complemento, tipo_complemento, "
      "campo_modificacao) VALUES (20, 'ABATIMENTO', 1, 'N', 'A')",
      "INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao, descricao, possui_complemento, tipo_complemento, "
      "campo_modificacao) VALUES (30, 'PRORROGAR', 1, 'D', NULL)",
      "INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao, descricao, possui_complemento, campo_modificacao) "
      "VALUES (40, 'ALTERAR ESPECIE', 0, 'I')",
      "INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao, descricao, possui_complemento) "
      "VALUES (50, 'BAIXAR', 0)",
      "INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao, descricao, possui_complemento) "
      "VALUES (60, 'CARTORIO', 0)",
      "INSERT INTO korva_fin.instrucao_cobranca_usuario (codigo_instrucao, usuario) SELECT codigo_instrucao, 'ANA' "
      "FROM korva_fin.instrucao_cobranca WHERE codigo_instrucao <> 60",
      // Species 1 wallet; 2 a bank slip of bank 237 (fine 2%, 0.1% a day); 3 a bank slip of bank 1.
      "INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, tipo, descricao) VALUES (1, 'CA', 'CARTEIRA')",
      "INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, tipo, descricao, codigo_banco, multa, "
      "percentual_mora_diaria, cobranca_eletronica) VALUES (2, 'CO', 'BOLETO 237', 237, 2, 0.1, 1)",
      "INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, tipo, descricao, codigo_banco, multa, "
      "percentual_mora_diaria) VALUES (3, 'CO', 'BOLETO 001', 1, 3, 0.2)",
      "INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (237, 'BRADESCO')",
      "INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (1, 'BANCO DO BRASIL')",
      "INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome) VALUES (5, 237, '1234', 'CENTRO')",
      "INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome) VALUES (6, 1, '0001', 'SUL')",
      "INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, nome, "
      "codigo_empresa) VALUES (10, 5, '12345', 'COBRANCA BRADESCO', 1)",
      "INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, nome, "
      "codigo_empresa) VALUES (11, 6, '777', 'COBRANCA BB', 1)",
      "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social) VALUES (100, 'MERCADO UM')",
      "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social) VALUES (200, 'ATACADO DOIS')",
      "INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (1, 'DM', 'DUPLICATA')",
  };
  linhas.insert(linhas.end(), proprias.begin(), proprias.end());
  // Open titles 1 to 3 of company 1 (bank 237, from invoicing), 4 of company 2; 5 is settled.
  const char* titulos[] = {"1, 1, 1, 100, 'A-1', 100", "2, 1, 1, 100, 'A-2', 200", "3, 1, 1, 200, 'B-3', 300",
                           "4, 2, 2, 200, 'B-4', 400", "5, 1, 1, 100, 'A-5', 500"};
  for (const char* t : titulos)
    linhas.push_back(std::string("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, "
                                 "codigo_empresa_local, codigo_cliente, numero_titulo, valor, origem, codigo_banco, sequencial_especie_titulo, "
                                 "id_especie_cobranca, data_emissao, data_vencimento) VALUES (") +
                     t + ", 'D', 237, 1, 1, TO_DATE('01/03/2024', 'DD/MM/YYYY'), TO_DATE('30/03/2024', 'DD/MM/YYYY'))");
  linhas.push_back("UPDATE korva_fin.titulo_receber SET data_baixa = TO_DATE('10/03/2024', 'DD/MM/YYYY') "
                   "WHERE sequencial_titulo_receber = 5");
  return linhas;
}

class InstrucoesCobrancaTest : public FinanceTest {
 protected:
  InstrucoesCobrancaTest() : FinanceTest(Linhas(), "ANA") {}

  Owned<Tela> Mostra() {
    Owned<Tela> tela = CreateForm<Tela>();
    tela->Show();
    return tela;
  }
  static std::string Chaves(data::Query& q, const char* campo) { return ChavesDe(q, campo); }
  // Types the instruction code and leaves the field.
  static void Instrucao(Tela& t, const std::string& codigo) {
    t.TypeText(t.Edit_Instrucao, codigo);
    t.Word_Search->SetFocus();
  }
  static void Seleciona(Tela& t, std::initializer_list<int> chaves) {
    t.DBGrid1->SelectedRows().Clear();
    for (int chave : chaves) {
      ASSERT_TRUE(t.Q_Titulo.Locate("Chave", Variant(chave)));
      t.DBGrid1->SelectedRows().SetCurrentRowSelected(true);
    }
  }
  void NoDetalhe(const std::function<void(Detalhe&)>& acao) {
    driver_.OnShowModal<Detalhe>([acao](Detalhe& d) { acao(d); });
  }
  std::string Gravadas() {
    data::Query q("Data_Base");
    q.SQL.SetText(
        "SELECT sequencial_instrucao_receber || ':' || sequencial_titulo_receber || '/' || codigo_instrucao || '/' || "
        "complemento || '/' || observacao || '/' || NVL(TO_CHAR(seq_conta_corrente), '-') r "
        "FROM korva_fin.instrucao_titulo ORDER BY sequencial_instrucao_receber");
    q.Open();
    std::string texto;
    for (; !q.Eof(); q.Next()) texto += (texto.empty() ? "" : " ") + q.Fields(0).AsString();
    return texto;
  }
};

TEST_F(InstrucoesCobrancaTest, TheScreenOpensOnEveryOpenTitleWithTheFilterOnTheBeneficiary) {
  Owned<Tela> t = Mostra();
  EXPECT_EQ(Chaves(t->Q_Titulo, "Chave"), "1,2,3,4");
  EXPECT_EQ(t->ComboBox1->Text(), "Favorecido");
  EXPECT_EQ(t->ComboBox2->Text(), "Contendo");
  EXPECT_EQ(t->Lb_Instrucao->Caption, "< Nenhum >");
  EXPECT_TRUE(t->b_adiciona->Enabled);
  EXPECT_FALSE(t->b_remove->Enabled);
  EXPECT_FALSE(t->b_confirmar->Enabled);
  EXPECT_FALSE(t->pnlContaCorrente->Visible);
  // One company, then a text filter whose value is bound (a quote in it is only text).
  t->DBLookupComboBox1->SetKeyValue(Variant(1));
  t->ComboBox1->SelectText("Numero");
  t->Word_Search->SetText("A-");
  t->B_Pesquisa->Click();
  EXPECT_EQ(Chaves(t->Q_Titulo, "Chave"), "1,2");
  t->Word_Search->SetText("A' OR 'X' = 'X");
  t->B_Pesquisa->Click();
  EXPECT_TRUE(t->Q_Titulo.IsEmpty());
  EXPECT_FALSE(t->b_adiciona->Enabled);
  // Compared, a number column takes the value as a number.
  t->ComboBox1->SelectText("Valor");
  t->ComboBox2->SelectText(">=");
  t->Word_Search->SetText("200");
  t->B_Pesquisa->Click();
  EXPECT_EQ(Chaves(t->Q_Titulo, "Chave"), "2,3");
}

TEST_F(InstrucoesCobrancaTest, SortingTwiceByOneColumnKeepsOneOrderAndSearchAndIncludeAccumulates) {
  Owned<Tela> t = Mostra();
  TColumn& valor = t->DBGrid1->Columns(7);
  t->OrdenaTitulos(&valor);
  const std::string uma = t->Q_Titulo.SQL.Text();
  t->OrdenaTitulos(&valor);
  EXPECT_EQ(t->Q_Titulo.SQL.Text(), uma);
  EXPECT_EQ(Chaves(t->Q_Titulo, "Chave"), "1,2,3,4");

  // Each search and include adds its title with the instruction chosen.
  Instrucao(*t, "50");
  NoDetalhe([](Detalhe& d) { d.B_OK->Click(); });
  t->ComboBox1->SelectText("Numero");
  t->ComboBox2->SelectText("=");
  t->Word_Search->SetText("B-3");
  t->SpeedButton2->Click();
  t->Word_Search->SetText("A-1");
  t->SpeedButton2->Click();
  EXPECT_EQ(Chaves(t->Q_Instrucao, "SEQUENCIAL_TITULO_RECEBER"), "3,1");
  EXPECT_TRUE(t->Q_Titulo.IsEmpty());
  EXPECT_EQ(t->filtro_pesquisar_incluir, "WHERE \"Numero\" = :VALOR_PESQUISA");
  EXPECT_EQ(t->Lb_Total->Caption, "400,00");
}

TEST_F(InstrucoesCobrancaTest, AddingOrSearchingAndIncludingWithoutAnInstructionTellsWhatToType) {
  Owned<Tela> t = Mostra();
  t->ComboBox1->SelectText("Numero");
  t->ComboBox2->SelectText("=");
  t->Word_Search->SetText("B-3");
  struct Caso {
    const char* codigo;
    bool pesquisaInclui;  // "Pesquisar e &Incluir", else "&Adiciona"
    const char* mensagem;
  };
  const Caso casos[] = {
      {"", true, kInformeInstrucao},
      {"  ", false, kInformeInstrucao},
      {"abc", false, "Instrução cobrança inválida !"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string("'") + caso.codigo + "'");
    t->Edit_Instrucao->SetText(caso.codigo);
    driver_.ExpectMessage(caso.mensagem, mrOk);
    if (caso.pesquisaInclui)
      EXPECT_THROW(t->SpeedButton2Click(t->SpeedButton2), EAbort);
    else
      EXPECT_THROW(t->b_adicionaClick(t->b_adiciona), EAbort);
    // Nothing was searched nor listed.
    EXPECT_EQ(Chaves(t->Q_Titulo, "Chave"), "1,2,3,4");
    EXPECT_TRUE(t->Q_Instrucao.IsEmpty());
  }
}

TEST_F(InstrucoesCobrancaTest, TheInstructionCodeIsCheckedAndOnlyASpeciesChangeTakesASpecies) {
  Owned<Tela> t = Mostra();
  driver_.ExpectMessage("Instrução cobrança inválida !", mrOk);
  t->Edit_Instrucao->SetText("99");
  EXPECT_THROW(t->Edit_InstrucaoExit(t->Edit_Instrucao), EAbort);
  driver_.ExpectMessage("Operação não permitida! Usuário: \"ANA\", não tem permissão na instrução de cobrança: "
                        "\"CARTORIO\".  Por favor, verifique",
                        mrOk);
  t->Edit_Instrucao->SetText("60");
  EXPECT_THROW(t->Edit_InstrucaoExit(t->Edit_Instrucao), EAbort);

  Instrucao(*t, "40");
  EXPECT_EQ(t->Lb_Instrucao->Caption, "ALTERAR ESPECIE");
  EXPECT_TRUE(t->Edit_Especie->Enabled);
  driver_.ExpectMessage("É necessário selecionar uma Espécie Cobrança!", mrOk);
  EXPECT_THROW(t->Edit_EspecieExit(t->Edit_Especie), EAbort);
  t->Edit_Especie->SetText("1");
  t->Edit_EspecieExit(t->Edit_Especie);
  EXPECT_FALSE(t->pnlContaCorrente->Visible);
  t->Edit_Especie->SetText("2");
  t->Edit_EspecieExit(t->Edit_Especie);
  EXPECT_EQ(t->Lb_Especie->Caption, "BOLETO 237");
  EXPECT_TRUE(t->pnlContaCorrente->Visible);
  // Another instruction clears and locks the species and hides the account, even when filled.
  t->EdtEmpresaLocal->SetText("1");
  t->Edit_Instrucao->SetText("10");
  t->Edit_InstrucaoExit(t->Edit_Instrucao);
  EXPECT_FALSE(t->Edit_Especie->Enabled);
  EXPECT_EQ(t->Edit_Especie->Text(), "");
  EXPECT_EQ(t->EdtEmpresaLocal->Text(), "");
  EXPECT_FALSE(t->pnlContaCorrente->Visible);
}

TEST_F(InstrucoesCobrancaTest, ThePickerOffersTheAllowedInstructionsUpToTheCompanysParameter) {
  Owned<TF_PesquisaGlobal2> pesquisa = CreateForm<TF_PesquisaGlobal2>();
  F_PesquisaGlobal2 = pesquisa.get();
  struct Caso {
    const char* parametro;
    std::string oferecidas;
  };
  const Caso casos[] = {{"NULL", "10,20,30,40,50"}, {"30", "10,20,30"}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.parametro);
    db_.Execute(std::string("UPDATE korva_fin.parametros SET codigo_instrucao_cobranca = ") + caso.parametro);
    Owned<Tela> t = Mostra();
    driver_.OnShowModal<TF_PesquisaGlobal2>([&caso](TF_PesquisaGlobal2& f) {
      std::string codigos;
      for (f.Query.First(); !f.Query.Eof(); f.Query.Next())
        codigos += (codigos.empty() ? "" : ",") + f.Query.FieldByName("Código").AsString();
      EXPECT_EQ(codigos, caso.oferecidas);
      ASSERT_TRUE(f.Query.Locate("Código", Variant(20)));
      f.B_OK->Click();
    });
    t->b_instrucao->Click();
    EXPECT_EQ(t->Edit_Instrucao->Text(), "20");
    EXPECT_EQ(t->Lb_Instrucao->Caption, "ABATIMENTO");
  }
  F_PesquisaGlobal2 = nullptr;
}

TEST_F(InstrucoesCobrancaTest, TheAccountMustBeOfTheSpeciesBankAndOfTheLocalCompany) {
  Owned<Tela> t = Mostra();
  Instrucao(*t, "40");
  t->Edit_Especie->SetText("2");
  t->Edit_EspecieExit(t->Edit_Especie);
  driver_.ExpectMessage("Informe a Empresa Local!", mrOk);
  EXPECT_FALSE(t->ValidaContaCorrente(false));
  t->EdtEmpresaLocal->SetText("1");
  driver_.ExpectMessage("Conta Corrente não Informada!\nPreenchimento obrigatório para Instruções de alteração de "
                        "Espécie de Cobrança.",
                        mrOk);
  EXPECT_FALSE(t->ValidaContaCorrente(false));
  t->EdtContaCorrente->SetText("777");
  driver_.ExpectMessage("Conta Corrente não cadastrada ou não pertence ao banco da Espécie de Cobrança!", mrOk);
  EXPECT_FALSE(t->ValidaContaCorrente(false));
  t->EdtContaCorrente->SetText("12345");
  EXPECT_TRUE(t->ValidaContaCorrente(false));
  EXPECT_EQ(t->lblDescricaoBanco->Caption, "237 - BRADESCO");
  EXPECT_EQ(t->lblDescricaoAgencia->Caption, "1234 - CENTRO");
  EXPECT_EQ(t->lblDescricaoContaCorrente->Caption, "COBRANCA BRADESCO");
}

TEST_F(InstrucoesCobrancaTest, ThreeTitlesGetOneDialogsComplementDateAndRemarkAndCancelAddsNone) {
  Owned<Tela> t = Mostra();
  Instrucao(*t, "50");
  Seleciona(*t, {1, 2, 3});
  NoDetalhe([](Detalhe& d) { d.B_Cancela->Click(); });
  t->b_adiciona->Click();
  EXPECT_TRUE(t->Q_Instrucao.IsEmpty());
  EXPECT_EQ(Chaves(t->Q_Titulo, "Chave"), "1,2,3,4");

  Seleciona(*t, {1, 2, 3});
  NoDetalhe([](Detalhe& d) {
    EXPECT_FALSE(d.DBEdit1->Enabled);
    EXPECT_FALSE(d.AdrockDBDateTimeEdit1->Enabled);
    d.DBMemo1->UserSetText("acordo comercial");
    d.B_OK->Click();
  });
  t->b_adiciona->Click();
  data::Query& lista = t->Q_Instrucao;
  EXPECT_EQ(Chaves(lista, "SEQUENCIAL_TITULO_RECEBER"), "1,2,3");
  for (lista.First(); !lista.Eof(); lista.Next()) {
    EXPECT_EQ(lista.FieldByName("COMPLEMENTO").AsString(), ".");
    EXPECT_EQ(lista.FieldByName("OBSERVACAO").AsString(), "acordo comercial");
    EXPECT_EQ(lista.FieldByName("DATA").AsDateTime(), DataHoje());
    EXPECT_EQ(lista.FieldByName("DESCRICAO_INSTRUCAO").AsString(), "BAIXAR");
  }
  EXPECT_EQ(Chaves(t->Q_Titulo, "Chave"), "4");
  EXPECT_EQ(t->Lb_Total->Caption, "600,00");
  EXPECT_TRUE(t->b_confirmar->Enabled);

  // Removing puts the title back and lowers the total.
  ASSERT_TRUE(lista.Locate("SEQUENCIAL_TITULO_RECEBER", Variant(2)));
  t->b_remove->Click();
  EXPECT_EQ(Chaves(lista, "SEQUENCIAL_TITULO_RECEBER"), "1,3");
  EXPECT_EQ(Chaves(t->Q_Titulo, "Chave"), "2,4");
  EXPECT_EQ(t->Lb_Total->Caption, "400,00");
}

TEST_F(InstrucoesCobrancaTest, AConfirmedListWritesOneRowPerTitleWithConsecutiveKeysAndStartsAgain) {
  Owned<Tela> t = Mostra();
  Instrucao(*t, "10");
  Seleciona(*t, {2});
  NoDetalhe([](Detalhe& d) {
    d.DBEdit1->UserSetText("CARTORIO CENTRAL");
    d.B_OK->Click();
  });
  t->b_adiciona->Click();
  Instrucao(*t, "20");
  Seleciona(*t, {3});
  NoDetalhe([](Detalhe& d) {
    d.DBEdit1->UserSetText("15,5");
    d.B_OK->Click();
  });
  t->b_adiciona->Click();
  driver_.ExpectMessage("Operação confirmada !", mrOk);
  t->b_confirmar->Click();
  EXPECT_EQ(Gravadas(), "1:2/10/CARTORIO CENTRAL//- 2:3/20/15,5//-");
  EXPECT_EQ(db_.Scalar("SELECT MIN(usuario) || '/' || MIN(origem) || '/' || COUNT(data_criacao) FROM "
                       "korva_fin.instrucao_titulo").AsString(),
            db_.Scalar("SELECT UID || '/M/2' FROM DUAL").AsString());
  EXPECT_EQ(t->Lb_Total->Caption, "0,00");
  EXPECT_TRUE(t->Q_Instrucao.IsEmpty());
  EXPECT_EQ(t->Edit_Instrucao->Text(), "");
  EXPECT_FALSE(t->b_confirmar->Enabled);
  EXPECT_FALSE(t->b_remove->Enabled);
}

TEST_F(InstrucoesCobrancaTest, TheDialogRefusesANegativeNumberADayThatDoesNotExistAndADayPast) {
  // Title 1 carries its boleto's bank number: it may have its due date extended.
  db_.Execute("UPDATE korva_fin.titulo_receber SET numero_titulo_banco = '500123' WHERE sequencial_titulo_receber = 1");
  Owned<Tela> t = Mostra();
  const TDateTime hoje = Date();
  const std::string ontem = FormatDateTime("dd/mm/yyyy", hoje - 1);
  const std::string fevereiro31 = "31/02/" + FormatDateTime("yyyy", hoje + 366);
  struct Caso {
    const char* instrucao;
    std::string complemento;
    std::string mensagem;
  };
  const Caso casos[] = {
      {"20", "-1", "Não são permitidos valores negativos!"},
      {"30", fevereiro31, "Data inválida. Por favor, verifique!"},
      {"30", ontem, "A nova data de vencimento (" + ontem + ") não pode ser anterior à data atual! Por favor, verifique."},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.complemento);
    Instrucao(*t, caso.instrucao);
    Seleciona(*t, {1});
    driver_.ExpectMessage(caso.mensagem, mrOk);
    NoDetalhe([&caso](Detalhe& d) {
      d.DBEdit1->UserSetText(caso.complemento);
      EXPECT_THROW(d.B_OKClick(d.B_OK), EAbort);
      EXPECT_FALSE(d.Confirmado);
      d.B_Cancela->Click();
    });
    t->b_adiciona->Click();
    EXPECT_TRUE(t->Q_Instrucao.IsEmpty());
  }
  // A real date from today on is taken.
  const std::string novo = FormatDateTime("dd/mm/yyyy", hoje + 30);
  Instrucao(*t, "30");
  Seleciona(*t, {1});
  NoDetalhe([&novo](Detalhe& d) {
    d.DBEdit1->UserSetText(novo);
    d.B_OK->Click();
  });
  t->b_adiciona->Click();
  EXPECT_EQ(t->Q_Instrucao.FieldByName("COMPLEMENTO").AsString(), novo);
}

TEST_F(InstrucoesCobrancaTest, AnExtensionGoesOnlyToTitlesWithABoletoWhileAnAbatementGoesToAny) {
  // Title 1 has a stored boleto; title 2 has none, nor a bank number.
  db_.Execute("INSERT INTO korva_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber) "
              "VALUES (1, 1)");
  Owned<Tela> t = Mostra();
  const std::string mensagem =
      "Operação não permitida! O título A-2 não possui boleto: a prorrogação de vencimento só é dada a títulos com "
      "boleto.";
  for (const std::initializer_list<int> titulos : {std::initializer_list<int>{2}, std::initializer_list<int>{1, 2}}) {
    Instrucao(*t, "30");
    Seleciona(*t, titulos);
    driver_.ExpectMessage(mensagem, mrOk);
    EXPECT_THROW(t->b_adicionaClick(t->b_adiciona), EAbort);
    EXPECT_TRUE(t->Q_Instrucao.IsEmpty());
  }
  Instrucao(*t, "20");
  Seleciona(*t, {2});
  NoDetalhe([](Detalhe& d) {
    d.DBEdit1->UserSetText("10");
    d.B_OK->Click();
  });
  t->b_adiciona->Click();
  EXPECT_EQ(Chaves(t->Q_Instrucao, "SEQUENCIAL_TITULO_RECEBER"), "2");
}

TEST_F(InstrucoesCobrancaTest, ASpeciesChangeToAnotherBanksSlipRecomputesFineAndInterestWithoutADialog) {
  Owned<Tela> t = Mostra();
  const auto adiciona = [&](const char* especie, int titulo, const char* conta) {
    Instrucao(*t, "40");
    t->Edit_Especie->SetText(especie);
    t->Edit_EspecieExit(t->Edit_Especie);
    t->EdtEmpresaLocal->SetText("1");
    t->EdtContaCorrente->SetText(conta);
    Seleciona(*t, {titulo});
    t->b_adiciona->Click();
  };
  adiciona("3", 1, "777");
  adiciona("2", 2, "12345");
  EXPECT_EQ(Chaves(t->Q_Instrucao, "SEQUENCIAL_TITULO_RECEBER"), "1,2");
  driver_.ExpectMessage("Operação confirmada !", mrOk);
  t->b_confirmar->Click();
  EXPECT_EQ(Gravadas(), "1:1/40/3/./11 2:2/40/2/./10");
  // Bank 1 is not the title's bank 237: daily interest as the species' percentage (METODO_C) and
  // the fine as its value (not METODO_C). Bank 237 is the title's own: nothing changes.
  EXPECT_EQ(db_.Scalar("SELECT multa || '/' || mora_diaria FROM korva_fin.titulo_receber "
                       "WHERE sequencial_titulo_receber = 1").AsString(),
            "3/,2");
  EXPECT_TRUE(db_.Scalar("SELECT multa FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 2").IsNull());
}

TEST_F(InstrucoesCobrancaTest, AFailedConfirmationWritesNothingAndKeepsTheList) {
  Owned<Tela> t = Mostra();
  Instrucao(*t, "50");
  Seleciona(*t, {1, 2});
  NoDetalhe([](Detalhe& d) { d.B_OK->Click(); });
  t->b_adiciona->Click();
  // The second insert fails: the first is rolled back with it.
  ASSERT_EQ(sqlite3_exec(sql::SqliteHandle(db_.Database().Handle()),
                         "CREATE TRIGGER recusa BEFORE INSERT ON \"korva_fin.instrucao_titulo\" "
                         "WHEN NEW.sequencial_titulo_receber = 2 BEGIN SELECT RAISE(ABORT, 'recusada'); END",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  EXPECT_ANY_THROW(t->b_confirmarClick(t->b_confirmar));
  EXPECT_EQ(Gravadas(), "");
  EXPECT_EQ(Chaves(t->Q_Instrucao, "SEQUENCIAL_TITULO_RECEBER"), "1,2");
  EXPECT_FALSE(db_.Database().InTransaction());
}

// --- return mode ---

class InstrucoesCobrancaDevolucaoTest : public InstrucoesCobrancaTest {
 protected:
  InstrucoesCobrancaDevolucaoTest() {
    db_.Execute("UPDATE korva_fin.parametros SET codigo_instrucao_parcial = 20, instrucao_parcial_deposito = 50, "
                "codigo_instrucao_integral = 20, instrucao_integral_deposito = 50, classificacao_sem_envio = 10, "
                "classificacao_com_envio = 30, devolucao_outra_venda_c_envio = 10, devolucao_outra_venda_s_envio = 50");
    db_.Execute("INSERT INTO korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_pedido) "
                "VALUES (1, 900)");
    db_.Execute("INSERT INTO korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_pedido) "
                "VALUES (2, 900)");
    devolucao_.sequencial_pedido = 900;
    devolucao_.id_devolucao_pedido = 31;
    devolucao_.sql_titulos =
        "SELECT T.SEQUENCIAL_TITULO_RECEBER \"Chave\", T.NUMERO_TITULO \"Numero\", T.CODIGO_EMPRESA \"Codigo Empresa\", "
        "'DM' \"Especie\", 'X' \"Favorecido\", T.DATA_VENCIMENTO \"Vencimento\", T.VALOR \"Valor\", T.ABATIMENTO, "
        "T.NUMERO_TITULO_BANCO, korva_fin.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO "
        "FROM korva_fin.titulo_receber T, korva_fin.relacionamento_titulo_receber R "
        "WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER AND R.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO "
        "AND T.DATA_BAIXA IS NULL";
    devolucao_.pedido_titulos = 900;
    devolucao_.codigo_instrucao_integral = Variant(20);
    devolucao_.TOTAL_GERAL = 1234.5;
    devolucao_.TOTAL_DESCONTO = 150;
    devolucao_.TOTAL_DESCONTO_2 = 80;
    devolucao_.TOTAL_VALOR_ICMS_ST = 40;
  }

  Owned<Tela> MostraDevolucao() {
    Owned<Tela> tela = CreateForm<Tela>();
    tela->AbreDevolucao(devolucao_);
    tela->Show();
    return tela;
  }

  DevolucaoInstrucao devolucao_;
};

TEST_F(InstrucoesCobrancaDevolucaoTest, TruncarRoundsHalfUpOnTheThirdDecimal) {
  EXPECT_DOUBLE_EQ(Tela::Truncar(12.344), 12.34);
  EXPECT_DOUBLE_EQ(Tela::Truncar(12.345), 12.35);
  EXPECT_DOUBLE_EQ(Tela::Truncar(7), 7);
}

TEST_F(InstrucoesCobrancaDevolucaoTest, TheSpeciesPresetsTheInstructionOfTheReturnKind) {
  struct Caso {
    int tipo, extensao;
    bool quebra;
    const char* especie;
    const char* codigo;
  };
  const Caso casos[] = {
      {0, 0, false, "2", "20"},  // electronic species, partial: codigo_instrucao_parcial
      {0, 0, false, "3", "50"},  // not electronic: instrucao_parcial_deposito
      {1, 1, false, "2", "20"},  // integral: codigo_instrucao_integral
      {0, 0, true, "3", "10"},   // weight loss: classificacao_sem_envio
      {6, 1, false, "2", "30"},  // classification, electronic: classificacao_com_envio
      {8, 1, false, "2", "10"},  // abatement on another sale, whatever the extent
      {8, 0, false, "3", "50"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::to_string(caso.tipo) + "/" + caso.especie);
    devolucao_.tipo = caso.tipo;
    devolucao_.extensao = caso.extensao;
    devolucao_.quebra_peso = caso.quebra;
    Owned<Tela> t = MostraDevolucao();
    t->Edit_Especie->SetText(caso.especie);
    t->Edit_EspecieExit(t->Edit_Especie);
    EXPECT_EQ(t->Edit_Instrucao->Text(), caso.codigo);
  }
}

TEST_F(InstrucoesCobrancaDevolucaoTest, TheComplementIsProposedFromTheReturnedItems) {
  Owned<Tela> t = MostraDevolucao();
  ASSERT_TRUE(t->Q_Titulo.Locate("Chave", Variant(1)));
  EXPECT_EQ(t->ComplementoDevolucao(), "1234,5");  // partial: the items' total
  t->Devolucao.extensao = 1;
  EXPECT_EQ(t->ComplementoDevolucao(), "100");  // integral: 80 + 40 capped by the open value 100
  ASSERT_TRUE(t->Q_Titulo.Locate("Chave", Variant(2)));
  EXPECT_EQ(t->ComplementoDevolucao(), "120");
  t->Devolucao.distribuicao = 1;
  EXPECT_EQ(t->ComplementoDevolucao(), "150");  // distributed: the discount, the title covers it
  t->Devolucao.composicao = "O";
  t->Devolucao.DESCONTO_SOBREPRECO = 12.345;
  EXPECT_EQ(t->ComplementoDevolucao(), "12,35");
}

TEST_F(InstrucoesCobrancaDevolucaoTest, ConfirmingRelatesEachInstructionToTheReturnAndTheTitlesLeave) {
  devolucao_.extensao = 1;
  devolucao_.codigo_instrucao = Variant(20);
  devolucao_.descricao_instrucao = "ABATIMENTO";
  devolucao_.trava_selecao = true;
  Owned<Tela> t = MostraDevolucao();
  EXPECT_EQ(t->Lb_Instrucao->Caption, "ABATIMENTO");
  EXPECT_FALSE(t->B_Pesquisa->Enabled);
  EXPECT_FALSE(t->b_seleciona->Enabled);
  EXPECT_EQ(Chaves(t->Q_Titulo, "Chave"), "1,2");
  Seleciona(*t, {1});
  NoDetalhe([](Detalhe& d) {
    EXPECT_EQ(d.DBEdit1->Text(), "100");
    d.DBEdit1->UserSetText("90");
    d.B_OK->Click();
  });
  t->b_adiciona->Click();
  // The title stays listed after adding in return mode.
  EXPECT_EQ(Chaves(t->Q_Titulo, "Chave"), "1,2");
  Seleciona(*t, {2});
  NoDetalhe([](Detalhe& d) {
    d.DBEdit1->UserSetText("60");
    d.B_OK->Click();
  });
  t->b_adiciona->Click();
  driver_.ExpectMessage("Operação confirmada !", mrOk);
  t->b_confirmar->Click();
  EXPECT_EQ(Gravadas(), "1:1/20/90//- 2:2/20/60//-");
  EXPECT_TRUE(t->Q_Titulo.IsEmpty());
  EXPECT_EQ(t->Edit_Instrucao->Text(), "20");
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM korva_ven.devolucao_pedido_instrucao WHERE id_devolucao_pedido = 31 "
                       "AND sequencial_instrucao_receber IN (1, 2)").AsInteger(),
            2);
  // 90 + 60 equals the returned discount: the screen closes without a question.
  t->Close();
  EXPECT_FALSE(t->Visible);
}

TEST_F(InstrucoesCobrancaDevolucaoTest, AnIntegralReturnWhoseInstructionsDoNotAddUpAsksAndNoTakesThemBack) {
  devolucao_.extensao = 1;
  devolucao_.codigo_instrucao = Variant(20);
  devolucao_.descricao_instrucao = "ABATIMENTO";
  Owned<Tela> t = MostraDevolucao();
  Seleciona(*t, {1});
  NoDetalhe([](Detalhe& d) {
    d.DBEdit1->UserSetText("100");
    d.B_OK->Click();
  });
  t->b_adiciona->Click();
  driver_.ExpectMessage("Operação confirmada !", mrOk);
  t->b_confirmar->Click();
  const char* pergunta =
      "Valor da Instrução (R$ 100,00) não confere com o Valor Total da Devolução (R$ 150,00). Deseja Continuar!";
  driver_.ExpectMessage(pergunta, mrNo);
  t->Close();
  EXPECT_TRUE(t->Visible);
  EXPECT_EQ(Gravadas(), "");
  EXPECT_EQ(Chaves(t->Q_Titulo, "Chave"), "1,2");
  driver_.ExpectMessage("Valor da Instrução (R$ 0,00) não confere com o Valor Total da Devolução (R$ 150,00). "
                        "Deseja Continuar!",
                        mrYes);
  t->Close();
  EXPECT_FALSE(t->Visible);
}

TEST_F(InstrucoesCobrancaDevolucaoTest, NoTakesBackTheInstructionsOfEveryShowingOfTheReturnAndNoOtherReturns) {
  devolucao_.extensao = 1;
  devolucao_.codigo_instrucao = Variant(20);
  devolucao_.descricao_instrucao = "ABATIMENTO";
  // Another return's instruction on title 3, tied to that return.
  db_.Execute("INSERT INTO korva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, "
              "codigo_instrucao, complemento) VALUES (77, 3, 20, '5')");
  db_.Execute("INSERT INTO korva_ven.devolucao_pedido_instrucao (id_devolucao_pedido_instrucao, id_devolucao_pedido, "
              "sequencial_instrucao_receber) VALUES (900, 32, 77)");
  const auto instrui = [&](int titulo, const char* complemento) {
    Owned<Tela> t = MostraDevolucao();
    Seleciona(*t, {titulo});
    NoDetalhe([complemento](Detalhe& d) {
      d.DBEdit1->UserSetText(complemento);
      d.B_OK->Click();
    });
    t->b_adiciona->Click();
    driver_.ExpectMessage("Operação confirmada !", mrOk);
    t->b_confirmar->Click();
    return t;
  };
  {
    // The first showing: 90 of 150, the clerk goes on.
    Owned<Tela> t = instrui(1, "90");
    driver_.ExpectMessage(
        "Valor da Instrução (R$ 90,00) não confere com o Valor Total da Devolução (R$ 150,00). Deseja Continuar!", mrYes);
    t->Close();
    EXPECT_FALSE(t->Visible);
  }
  // The second showing: 30 more, and the clerk takes them back.
  Owned<Tela> t = instrui(2, "30");
  driver_.ExpectMessage(
      "Valor da Instrução (R$ 120,00) não confere com o Valor Total da Devolução (R$ 150,00). Deseja Continuar!", mrNo);
  t->Close();
  EXPECT_TRUE(t->Visible);
  EXPECT_EQ(Gravadas(), "77:3/20/5//-");
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM korva_ven.devolucao_pedido_instrucao WHERE id_devolucao_pedido = 31")
                .AsInteger(),
            0);
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM korva_ven.devolucao_pedido_instrucao WHERE id_devolucao_pedido = 32")
                .AsInteger(),
            1);
  EXPECT_EQ(Chaves(t->Q_Titulo, "Chave"), "1,2");
}

}  // namespace
}  // namespace korva::test
