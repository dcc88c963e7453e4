#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/finance/receivables/receivables_fixture.h"

namespace korva::test {
namespace {

using finance::TF_Titulo_Receber_Novo;

class ListaTitulosTest : public ReceivablesTest {
 protected:
  ListaTitulosTest() {
    aVencer = InsereTitulo(Hoje(5));
    vencido = InsereTitulo(Hoje(-5));
    pago = InsereTitulo(Hoje(-3), "data_baixa = " + Hoje(-1) + ", valor_recebido = 100");
    outraEmpresa = InsereTitulo(Hoje(2), "codigo_empresa = 2, codigo_empresa_local = 2");
  }
  std::string Chave(double chave) { return std::to_string(static_cast<long long>(chave)); }
  // The keys listed for the three state boxes (Abertos, Liquidados, Vencidos).
  std::string Lista(bool a, bool l, bool v) {
    TF_Titulo_Receber_Novo& lista = ReceivablesTest::Lista();
    lista.CB_Abertos->SetChecked(true);
    lista.CB_Liquidados->SetChecked(l);
    lista.CB_Vencidos->SetChecked(v);
    lista.CB_Abertos->SetChecked(a);
    lista.B_Pesquisa->Click();
    return Chaves();
  }
  double aVencer, vencido, pago, outraEmpresa;
};

TEST_F(ListaTitulosTest, StateBoxesChooseTheBlocks) {
  const std::string a = Chave(aVencer), v = Chave(vencido), p = Chave(pago), o = Chave(outraEmpresa);
  struct Caso {
    bool abertos, liquidados, vencidos;
    std::string chaves;
  };
  const Caso casos[] = {
      {true, false, false, a + "," + o},                      // open, not yet due
      {true, true, false, a + "," + p + "," + o},             // not yet due or paid
      {true, false, true, a + "," + v + "," + o},             // every open one
      {false, true, false, p},                                // paid
      {false, true, true, v + "," + p},                       // due before today
      {false, false, true, v},                                // open and overdue
      {true, true, true, a + "," + v + "," + p + "," + o},    // everything
  };
  for (const Caso& caso : casos) {
    EXPECT_EQ(Lista(caso.abertos, caso.liquidados, caso.vencidos), caso.chaves)
        << caso.abertos << caso.liquidados << caso.vencidos;
  }
}

TEST_F(ListaTitulosTest, UncheckingTheLastStateBoxChecksAnother) {
  TF_Titulo_Receber_Novo& lista = ReceivablesTest::Lista();
  ASSERT_TRUE(lista.CB_Abertos->Checked());
  lista.CB_Abertos->Click();
  EXPECT_TRUE(lista.CB_Liquidados->Checked());
  lista.CB_Abertos->SetChecked(false);
  lista.CB_Vencidos->SetChecked(false);
  lista.CB_Liquidados->Click();
  EXPECT_TRUE(lista.CB_Abertos->Checked());
}

TEST_F(ListaTitulosTest, CompanyBoxAndOwnReceivablesOnly) {
  TF_Titulo_Receber_Novo& lista = ReceivablesTest::Lista();
  lista.DBLookupComboBox1->SetKeyValue(Variant(2));
  lista.B_Pesquisa->Click();
  EXPECT_EQ(Chaves(), Chave(outraEmpresa));

  db_.Execute("UPDATE korva_rh.funcionario SET visualizar_titulo_receber = 0");
  db_.Execute("UPDATE korva_fin.titulo_receber SET usuario_criacao = 'JOSE' WHERE sequencial_titulo_receber = " +
              Chave(outraEmpresa));
  lista.B_Pesquisa->Click();
  EXPECT_EQ(Chaves(), "");
}

TEST_F(ListaTitulosTest, SearchFieldOperatorAndCase) {
  TF_Titulo_Receber_Novo& lista = ReceivablesTest::Lista();
  db_.Execute("UPDATE korva_fin.titulo_receber SET sequencial_bordero = 0 WHERE sequencial_titulo_receber = " +
              Chave(aVencer));
  struct Caso {
    const char* campo;
    const char* operador;
    std::string texto;
    TRadioButton* caixa;
    std::string chaves;
  };
  const Caso casos[] = {
      {"Favorecido", "Contendo", " ativo ", lista.RB_Maiusculas, ""},  // the name is stored in mixed case
      {"Favorecido", "Iniciado", "Cliente A", lista.RB_Identico, Chave(aVencer) + "," + Chave(outraEmpresa)},
      {"Chave", ">=", Chave(outraEmpresa).c_str(), lista.RB_Identico, Chave(outraEmpresa)},
      {"Borderô", "=", "abc", lista.RB_Identico, Chave(aVencer)},  // not a number: bordero 0
      {"Nome Fantasia Cliente", "Finalizado", "vo", lista.RB_Maiusculas, Chave(aVencer) + "," + Chave(outraEmpresa)},
      // Wildcards typed are the text searched.
      {"Favorecido", "Contendo", "%", lista.RB_Identico, ""},
      {"Favorecido", "Iniciado", "Cliente_A", lista.RB_Identico, ""},
  };
  for (const Caso& caso : casos) {
    lista.ComboCampo->SelectText(caso.campo);
    lista.ComboOperador->SelectText(caso.operador);
    lista.Word_Search->SetText(caso.texto);
    caso.caixa->SetChecked(true);
    lista.B_Pesquisa->Click();
    EXPECT_EQ(Chaves(), caso.chaves) << caso.campo << " " << caso.operador << " " << caso.texto;
  }
}

// A day is searched as the receivable's day, whatever its time, by each comparison (the search
// writes it as a range of the stored date); a customer's code as its text, "=" with the number's
// own digits as the number.
TEST_F(ListaTitulosTest, ADayAndACustomersCodeAreSearchedAsTheirTexts) {
  TF_Titulo_Receber_Novo& lista = ReceivablesTest::Lista();
  db_.Execute("UPDATE korva_fin.titulo_receber SET data_vencimento = " + Hoje(2) + " + 15 / 24, codigo_cliente = 101 "
              "WHERE sequencial_titulo_receber = " + Chave(outraEmpresa));
  lista.CB_Liquidados->SetChecked(true);
  lista.CB_Vencidos->SetChecked(true);
  const std::string todos = Chave(aVencer) + "," + Chave(vencido) + "," + Chave(pago) + "," + Chave(outraEmpresa);
  struct Caso {
    const char* campo;
    const char* operador;
    std::string texto;
    std::string chaves;
  };
  const Caso casos[] = {
      {"Data Vencimento", "=", "17/03/2024", Chave(outraEmpresa)},
      {"Data Vencimento", "<>", "17/03/2024", Chave(aVencer) + "," + Chave(vencido) + "," + Chave(pago)},
      {"Data Vencimento", "<", "17/03/2024", Chave(vencido) + "," + Chave(pago)},
      {"Data Vencimento", "<=", "17/03/2024", Chave(vencido) + "," + Chave(pago) + "," + Chave(outraEmpresa)},
      {"Data Vencimento", ">", "17/03/2024", Chave(aVencer)},
      {"Data Vencimento", ">=", "17/03/2024", Chave(aVencer) + "," + Chave(outraEmpresa)},
      {"Data Emissao", "=", "05/03/2024", todos},
      {"Código Cliente", "=", "101", Chave(outraEmpresa)},
      {"Código Cliente", "=", "0101", ""},
      {"Código Cliente", "<>", "101", Chave(aVencer) + "," + Chave(vencido) + "," + Chave(pago)},
      {"Código Cliente", "Iniciado", "10", todos},
      {"Código Cliente", ">", "1000", Chave(outraEmpresa)},  // as texts, "101" comes after "1000", "100" before
  };
  // The keys in their order, whichever order the engine read them in.
  const auto ordenadas = [](const std::string& chaves) {
    std::vector<long long> lista;
    for (size_t de = 0; de < chaves.size();) {
      const size_t ate = std::min(chaves.find(',', de), chaves.size());
      lista.push_back(std::stoll(chaves.substr(de, ate - de)));
      de = ate + 1;
    }
    std::sort(lista.begin(), lista.end());
    return lista;
  };
  for (const Caso& caso : casos) {
    lista.ComboCampo->SelectText(caso.campo);
    lista.ComboOperador->SelectText(caso.operador);
    lista.Word_Search->SetText(caso.texto);
    lista.B_Pesquisa->Click();
    EXPECT_EQ(ordenadas(Chaves()), ordenadas(caso.chaves)) << caso.campo << " " << caso.operador << " " << caso.texto;
  }
}

TEST_F(ListaTitulosTest, DateAndNumberFieldsOfferOnlyComparisons) {
  TF_Titulo_Receber_Novo& lista = ReceivablesTest::Lista();
  lista.ComboCampo->SelectText("Data Vencimento");
  EXPECT_EQ(lista.ComboOperador->Items.Count(), 6);
  EXPECT_EQ(lista.ComboOperador->Text(), "=");
  lista.ComboCampo->SelectText("Favorecido");
  EXPECT_EQ(lista.ComboOperador->Items.Count(), 9);
  EXPECT_EQ(lista.ComboOperador->Text(), "Contendo");
}

TEST_F(ListaTitulosTest, AKeyListsOnlyThatReceivableAndMinusOneNothing) {
  TF_Titulo_Receber_Novo& lista = ReceivablesTest::Lista();
  lista.AbreTitulos(1, pago, true, true, true);
  EXPECT_EQ(Chaves(), Chave(pago));
  EXPECT_EQ(lista.ComboOperador->Text(), "=");
  lista.AbreTitulos(1, -1, false, false, false);
  EXPECT_EQ(Chaves(), "");
}

TEST_F(ListaTitulosTest, GridSortBecomesTheStatementsOrder) {
  TF_Titulo_Receber_Novo& lista = ReceivablesTest::Lista();
  TGridView* grid = lista.view_TituloReceber;
  grid->ClickHeader(grid->ColumnByFieldName("VALOR"));
  grid->ClickHeader(grid->ColumnByFieldName("CHAVE"), {ssShift});
  grid->ClickHeader(grid->ColumnByFieldName("CHAVE"), {ssShift});
  EXPECT_EQ(lista.OrdenacaoCxGrid, "VALOR ASC,CHAVE DESC ");
  lista.CB_Vencidos->SetChecked(true);
  lista.B_Pesquisa->Click();
  EXPECT_NE(lista.Q_Titulo_Receber.SQL.Text().find(" ORDER BY VALOR ASC,CHAVE DESC "), std::string::npos);
  EXPECT_EQ(Chaves(), Chave(outraEmpresa) + "," + Chave(vencido) + "," + Chave(aVencer));
}

TEST_F(ListaTitulosTest, ComputedColumnsAndColours) {
  TF_Titulo_Receber_Novo& lista = ReceivablesTest::Lista();
  lista.CB_Liquidados->SetChecked(true);
  lista.CB_Vencidos->SetChecked(true);
  lista.B_Pesquisa->Click();
  data::Query& q = lista.Q_Titulo_Receber;
  ASSERT_TRUE(q.Locate("CHAVE", Variant(vencido)));
  EXPECT_EQ(q.FieldByName("FAVORECIDO").AsString(), "Cliente Ativo Ltda");
  EXPECT_EQ(q.FieldByName("CODIGO_ESPECIE").AsString(), "DUP");
  EXPECT_EQ(q.FieldByName("GERADO").AsString(), "Não");
  // Typed by hand (origin D) in a company that approves no typed receivable: the database keeps no
  // approval state, shown as approved by its creator.
  EXPECT_EQ(q.FieldByName("DESCRICAO_SITUACAO_APROVACAO").AsString(), "Aprovado");
  EXPECT_EQ(q.FieldByName("SITUACAO_APROVA").AsString(), "A");
  EXPECT_EQ(q.FieldByName("USUARIO_APROVA").AsString(), "MARIA");
  EXPECT_EQ(q.FieldByName("VALOR").DisplayText(), "100,00");
  EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_ABERTO").AsFloat(), 100);

  ASSERT_TRUE(q.Locate("CHAVE", Variant(outraEmpresa)));
  TGridView* grid = lista.view_TituloReceber;
  const int coluna = grid->ColumnByFieldName("NUMERO_TITULO")->Index();
  auto cor = [&](double chave) {
    for (int row = 0; row < grid->RowCount(); ++row) {
      if (grid->RecordValue(grid->RowRecordIndex(row), "CHAVE").AsDouble() == chave && grid->FocusedRowIndex() != row)
        return grid->CellStyle(row, coluna).Font.Color;
    }
    return TColor(clNone);
  };
  EXPECT_EQ(cor(vencido), clRed);
  EXPECT_EQ(cor(aVencer), clBlue);
  EXPECT_EQ(cor(pago), clBlack);
  const TCellStyle focada = grid->CellStyle(grid->FocusedRowIndex(), coluna);
  EXPECT_EQ(focada.Color, clNavy);
  EXPECT_EQ(focada.Font.Color, clWhite);
}

TEST_F(ListaTitulosTest, ShowingTheListSearchesWithTheBoxesAndNamesTheAccountColumn) {
  db_.Execute("UPDATE korva.config_korva SET plano_contas_unificado = 1");
  TF_Titulo_Receber_Novo& lista = ReceivablesTest::Lista();
  lista.vSelecao = true;
  driver_.OnShowModal<TF_Titulo_Receber_Novo>([this](TF_Titulo_Receber_Novo& f) {
    EXPECT_EQ(Chaves(), Chave(aVencer) + "," + Chave(outraEmpresa));
    EXPECT_FALSE(f.vSelecao);
    EXPECT_EQ(f.colEmpenho->Caption, "Conta Contábil");
    EXPECT_EQ(f.WindowState, wsMaximized);
    EXPECT_EQ(f.ComboCampo->Text(), "Numero Titulo");
    f.B_Sair->Click();
  });
  lista.ShowModal();
}

// The list's delete keeps a receivable that has any receipt: one received before the button is
// told and nothing is asked; one received while the question is on screen is refused by the
// delete itself, naming it; an open one goes. The receipt stays with its receivable.
TEST_F(ListaTitulosTest, AReceivableWithAReceiptIsNotDeletedFromTheList) {
  const std::string recebe = "INSERT INTO korva_fin.recebimento_titulo (id_recebimento_titulo, "
                             "sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto, valor_liquido, data) VALUES (";
  TF_Titulo_Receber_Novo& lista = ReceivablesTest::Lista();
  ExceptionRecorder erros;
  const auto exclui = [&](double chave) {
    Lista(true, true, true);
    ASSERT_TRUE(lista.Q_Titulo_Receber.Locate("CHAVE", Variant(chave)));
    lista.B_Exclui->Click();
  };
  const auto existe = [&](double chave) {
    return db_.Scalar("SELECT COUNT(*) FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = " +
                      Chave(chave)).AsInteger();
  };

  db_.Execute(recebe + "1, " + Chave(aVencer) + ", 2, 40, 40, " + Hoje() + ")");
  driver_.ExpectMessage("O título a receber R" + Chave(aVencer) + " já possui recebimento: estorne o recebimento "
                        "antes de excluí-lo.",
                        mrOk);
  exclui(aVencer);
  EXPECT_TRUE(erros.messages.empty());
  EXPECT_EQ(existe(aVencer), 1);

  driver_.ExpectMessage("Deseja excluir registro?", mrYes);
  driver_.SetTranscriptSink([&](const std::string& linha) {
    if (linha.find("Deseja excluir registro?") != std::string::npos)
      db_.Execute(recebe + "2, " + Chave(vencido) + ", 2, 10, 10, " + Hoje() + ")");
  });
  exclui(vencido);
  driver_.SetTranscriptSink(nullptr);
  ASSERT_EQ(erros.messages.size(), 1u);
  EXPECT_NE(erros.messages[0].find("O título a receber R" + Chave(vencido) + " já possui recebimento: estorne o "
                                   "recebimento antes de excluí-lo."),
            std::string::npos)
      << erros.messages[0];
  EXPECT_EQ(existe(vencido), 1);
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM korva_fin.recebimento_titulo").AsInteger(), 2);

  driver_.ExpectMessage("Deseja excluir registro?", mrYes);
  exclui(outraEmpresa);
  EXPECT_EQ(existe(outraEmpresa), 0);
}

}  // namespace
}  // namespace korva::test
