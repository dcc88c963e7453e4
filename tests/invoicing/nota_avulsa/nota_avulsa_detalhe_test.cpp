// The manual-invoice header: the enabling that follows the note's state, the number suggestion,
// the note totals from its lines and saving.
#include "invoicing/nota_avulsa/nota_avulsa_valores.h"
#include "nota_avulsa_fixture.h"

namespace korva::test {
namespace {

using invoicing::TF_Nota_Avulsa_Detalhe;

// Opens existing notes from the list and checks what their header allows, suggests and computes.
// NoCabecalho is the way in: it registers what to do inside the modal form, clicks Altera on the
// current note and leaves without saving. The header works on the list's own dataset, so NotaAtual
// and Valor read the values the form has just set. The totals are computed from the line and
// discount tables, which Item and Execute fill, while most checks look at the unsaved dataset and
// not at the stored note.
class NotaAvulsaDetalheTest : public NotaAvulsaFixture {
 protected:
  // Opens the current note's header through Altera and runs `acao` in it; the header is then
  // left without saving.
  void NoCabecalho(const std::function<void(TF_Nota_Avulsa_Detalhe&)>& acao, bool perguntaAoSair = false) {
    // The handler is registered before the click, because Altera opens the header modally and does
    // not return until it has closed. Pass perguntaAoSair as true when the action leaves the note
    // changed: the exit then asks, and the answer No drops the changes.
    driver_.OnShowModal<TF_Nota_Avulsa_Detalhe>([&](TF_Nota_Avulsa_Detalhe& d) {
      acao(d);
      if (perguntaAoSair) driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
      d.B_Sair->Click();
    });
    form_->B_Altera->Click();
  }
  // The last two arguments go together: extra adds column names and valores their values, each
  // starting with a comma, as in ", ipi" with ", 10". The total is quantity times unit value, so a
  // KG line with quantity 0 is stored with total 0 and its value has to come from the weight.
  void Item(int item, const std::string& unidade, double quantidade, double peso, double unitario,
            const std::string& extra = "", const std::string& valores = "") {
    Execute("INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, "
            "codigo_unidade_medida, quantidade, peso, valor_unitario, valor_total" + extra + ") VALUES (" +
            std::to_string(item) + ", 1, '" + unidade + "', " + std::to_string(quantidade) + ", " +
            std::to_string(peso) + ", " + std::to_string(unitario) + ", " + std::to_string(quantidade * unitario) +
            valores + ")");
  }
  data::Query& NotaAtual() { return form_->Q_Nota_Saida; }
  double Valor(const char* campo) { return NotaAtual().FieldByName(campo).AsFloat(); }
};

// In spite of its name the function rounds to two decimals, halves up: 0.125 gives 0.13, where
// ties to even would give 0.12. The slack is small, as 2.3449 still gives 2.34.
TEST(TruncarTest, ArredondaMeioParaCimaComFolga) {
  const std::vector<std::pair<double, double>> casos = {
      {2.345, 2.35}, {2.3449, 2.34}, {25.8325, 25.83}, {0.125, 0.13}, {10.0, 10.0}, {1.9999, 2.0}};
  for (const auto& [valor, esperado] : casos) EXPECT_NEAR(invoicing::Truncar(valor), esperado, 1e-9) << valor;
}

// An open note can be typed in, a note in situation G can only be read. Some controls become
// read-only and others disabled, so each is checked by the property it uses.
TEST_F(NotaAvulsaDetalheTest, NotaAbertaDeixaDigitarEFechadaSoMostra) {
  Nota({.nota = 1});
  Nota({.nota = 2, .situacao = "G", .diasAtras = 1});
  Mostra();

  Seleciona(1);
  NoCabecalho([](TF_Nota_Avulsa_Detalhe& d) {
    EXPECT_EQ(d.b_conferir_nota->Caption, "Fec&har");
    EXPECT_EQ(d.Fechar1->Caption, "Fecha&r");
    EXPECT_FALSE(d.DBEdit1->ReadOnly);
    EXPECT_TRUE(d.DBMemo1->Enabled);
    EXPECT_FALSE(d.DBEditDesconto->Enabled) << "the discount is the computed sum";
  });
  Seleciona(2);
  NoCabecalho([](TF_Nota_Avulsa_Detalhe& d) {
    EXPECT_EQ(d.b_conferir_nota->Caption, "&Reabrir");
    EXPECT_EQ(d.b_conferir_nota->Hint, "Reabri a Nota Fiscal");
    EXPECT_EQ(d.Fechar1->Caption, "&Reabrir");
    EXPECT_TRUE(d.DBEdit1->ReadOnly);
    EXPECT_TRUE(d.DBEditPlaca->ReadOnly);
    EXPECT_FALSE(d.DBMemo1->Enabled);
    EXPECT_FALSE(d.DBCheckNotaManual->Enabled);
  });
}

TEST_F(NotaAvulsaDetalheTest, NotaDeTransferenciaFechadaGuardaARestricaoDaLista) {
  Nota({.nota = 1, .situacao = "G"});
  // The values are given without column names, so this statement depends on the table having
  // exactly these two columns.
  Execute("INSERT INTO korva_mat.transferencia VALUES (1, 1)");
  Mostra();

  NoCabecalho([](TF_Nota_Avulsa_Detalhe& d) {
    EXPECT_EQ(d.b_conferir_nota->Caption, "&Reabrir");
    // A closed note that belongs to a transfer is less restricted than other closed notes: the
    // remarks and the vehicle plate stay open, the customer does not.
    EXPECT_TRUE(d.DBMemo1->Enabled);
    EXPECT_FALSE(d.DBEditPlaca->ReadOnly);
    EXPECT_TRUE(d.DBEdit1->ReadOnly);
  });
}

TEST_F(NotaAvulsaDetalheTest, NumeracaoControladaBloqueiaNumeroECancelaSoParaEmitidaForaDoSistema) {
  Execute("UPDATE korva_ven.parametros SET controla_numeracao_nota = 1 WHERE codigo_empresa = 1");
  // Category 7 marks notes transmitted outside the system. Note 1 uses it and note 2 does not,
  // which is the difference behind the cancel button at the end.
  Execute("INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, nfe_transmitida_fora_sistema) "
          "VALUES (7, 1)");
  Nota({.nota = 1, .situacao = "I", .categoria = 7});
  Nota({.nota = 2, .situacao = "I", .diasAtras = 1});
  Mostra();
  // Issued notes are not on the list at first. The box has to be ticked and the search repeated
  // before either note can be selected.
  form_->CkbEmitidas->Click();
  Localiza();

  for (int nota : {1, 2}) {
    Seleciona(nota);
    NoCabecalho([nota](TF_Nota_Avulsa_Detalhe& d) {
      EXPECT_FALSE(d.DBEdit2->Enabled);
      EXPECT_FALSE(d.DBEditEspecie->Enabled);
      EXPECT_FALSE(d.DBEditChaveAcesso->Enabled);
      EXPECT_EQ(d.DBEditChaveAcesso->Color, clBtnFace);
      EXPECT_EQ(d.B_Cancela->Visible, nota == 1);
    });
  }
}

// The suggested number follows the species and series of the note, looking at outbound notes and
// at entries numbered by the company itself.
TEST_F(NotaAvulsaDetalheTest, SugestaoDoNumeroPelaEspecieESerie) {
  Execute("UPDATE korva_ven.parametros SET controla_numeracao_nota = 1 WHERE codigo_empresa = 1");
  Nota({.nota = 5});
  Nota({.nota = 6, .diasAtras = 1, .especie = "NF"});
  Execute("UPDATE korva_mat.nota_saida SET nota_saida = 40 WHERE sequencial_nota_saida = 6");
  Execute("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, especie, serie, "
          "origem) VALUES (1, 1, 2999999, 'NF', '2', 'D')");
  Execute("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, especie, serie, "
          "origem) VALUES (2, 1, 90, 'NF', '1', 'E')");  // not an entry of the company's own numbering
  Mostra();
  Seleciona(5);

  std::vector<double> numeros;
  NoCabecalho(
      [&](TF_Nota_Avulsa_Detalhe& d) {
        data::Query& nota = NotaAtual();
        // Setting the field from code does not move the focus, so the exit handler is called by
        // hand to make the header suggest a number.
        const auto troca = [&](const char* campo, const char* valor, TControl* edit) {
          nota.FieldByName(campo).SetAsString(valor);
          edit->OnExit(edit);
          numeros.push_back(nota.FieldByName("NOTA_SAIDA").AsFloat());
        };
        troca("ESPECIE", "NF", d.DBEditEspecie);
        troca("SERIE", "2", d.DBEditSerie);
        troca("ESPECIE", "NFe", d.DBEditEspecie);
        troca("SERIE", "1", d.DBEditSerie);
      });

  // NF/1 has note 40 as its highest, so 41; the entry numbered 90 has origin E and does not count.
  // NF/2 has the entry 2999999 and gives 3000001, not the plain next number. NFe/2 has nothing, so
  // 1. NFe/1 is the note's own pair and brings back its number 5 instead of 6.
  EXPECT_EQ(numeros, (std::vector<double>{41, 3000001, 1, 5}));
}

// Lines in KG are valued by weight and rounded half up, others by quantity with ties to even.
TEST_F(NotaAvulsaDetalheTest, TotaisArredondamLinhasEmQuiloMeioParaCimaEOutrasParaOPar) {
  Nota({.nota = 1});
  Item(1, "KG", 0, 2.5, 10.333);  // 25.8325 -> 25.83
  Item(2, "KG", 0, 1, 2.345);     // 2.345 -> 2.35
  Item(3, "UN", 1, 0, 0.125);     // 0.125 -> 0.12 (ties to even)
  Item(4, "UN", 3, 0, 1.5, ", ipi", ", 10");
  Execute("INSERT INTO korva_mat.nota_saida_desconto (sequencial_nota_saida, valor) VALUES (1, 1.5)");
  Execute("UPDATE korva_mat.nota_saida SET despesas_acessorias = 2 WHERE sequencial_nota_saida = 1");
  Mostra();

  NoCabecalho(
      [&](TF_Nota_Avulsa_Detalhe& d) {
        d.Calcula_Valores();
        // The products add up to 32.80. IPI is 10% of the 4.50 line, so the note is 32.80 + 0.45 -
        // 1.50 + 2.00 = 33.75. Gross weight is 2.5 + 1 and volumes are 1 + 3.
        EXPECT_NEAR(Valor("TOTAL_PRODUTOS"), 25.83 + 2.35 + 0.12 + 4.5, 1e-9);
        EXPECT_NEAR(Valor("VALOR_IPI"), 0.45, 1e-9);
        EXPECT_NEAR(Valor("DESCONTO_VALOR"), 1.5, 1e-9);
        EXPECT_NEAR(Valor("VALOR_TOTAL"), 32.8 + 0.45 - 1.5 + 2, 1e-9);
        EXPECT_NEAR(Valor("PESO_BRUTO"), 3.5, 1e-9);
        EXPECT_NEAR(Valor("QUANTIDADE_VOLUMES"), 4, 1e-9);
      },
      true);
}

TEST_F(NotaAvulsaDetalheTest, IrrfAteDezReaisFicaNoTotal) {
  struct Caso {
    double irrf;
    double total;
  };
  // One line of 1000.00: IRRF at 1.00% withholds 10.00, at 1.01% 10.10 (the rate column keeps
  // two decimals, as NUMBER(15,2) does).
  for (const Caso& caso : {Caso{1.0, 1000.0}, Caso{1.01, 1000.0 - 10.10}}) {
    Execute("DELETE FROM korva_mat.item_nota_servico");
    Execute("DELETE FROM korva_mat.nota_saida");
    Nota({.nota = 1});
    Item(1, "UN", 1, 0, 1000, ", irrf", ", " + std::to_string(caso.irrf));
    Mostra();
    NoCabecalho(
        [&](TF_Nota_Avulsa_Detalhe& d) {
          d.Calcula_Valores();
          EXPECT_NEAR(Valor("VALOR_TOTAL"), caso.total, 1e-6) << caso.irrf;
        },
        true);
  }
}

// Without lines the product total typed in the header is the base and is left as it was: 100 - 30
// = 70.
TEST_F(NotaAvulsaDetalheTest, SemLinhasUsaOTotalDigitadoENegativoViraZero) {
  Nota({.nota = 1});
  Execute("UPDATE korva_mat.nota_saida SET total_produtos = 100 WHERE sequencial_nota_saida = 1");
  Execute("INSERT INTO korva_mat.nota_saida_desconto (sequencial_nota_saida, valor) VALUES (1, 30)");
  Mostra();

  NoCabecalho(
      [&](TF_Nota_Avulsa_Detalhe& d) {
        d.Calcula_Valores();
        EXPECT_NEAR(Valor("VALOR_TOTAL"), 70, 1e-9);
        // The second discount is inserted while the header is open and is added to the first. 100
        // - 130 would be -30, and the total stops at zero.
        Execute("INSERT INTO korva_mat.nota_saida_desconto (sequencial_nota_saida, valor) VALUES (1, 100)");
        d.Calcula_Valores();
        EXPECT_EQ(Valor("VALOR_TOTAL"), 0);
        EXPECT_EQ(Valor("TOTAL_PRODUTOS"), 100);
      },
      true);
}

TEST_F(NotaAvulsaDetalheTest, GravacaoQueFalhaDeixaANotaEmEdicaoComAMensagem) {
  Nota({.nota = 1});
  Mostra();

  NoCabecalho(
      [&](TF_Nota_Avulsa_Detalhe& d) {
        d.TypeText(d.DBMemo1, "Nova observação");
        // The company code is emptied to make the save fail. The error has to name the field, and
        // the text typed before it must survive in the dataset, so that the user can correct the
        // note and save again.
        NotaAtual().FieldByName("CODIGO_EMPRESA").SetValue(Variant::Null());
        d.B_Grava->Click();
        ASSERT_EQ(erros_.messages.size(), 1u);
        EXPECT_NE(erros_.messages[0].find("CODIGO_EMPRESA"), std::string::npos) << erros_.messages[0];
        EXPECT_EQ(NotaAtual().State(), data::DataSetState::dsEdit);
        EXPECT_EQ(NotaAtual().FieldByName("OBSERVACOES_CORPO").AsString(), "Nova observação");
      },
      true);

  // The failed save, followed by leaving with No, must leave no trace in the table.
  EXPECT_TRUE(Scalar("SELECT observacoes_corpo FROM korva_mat.nota_saida").IsNull());
}

}  // namespace
}  // namespace korva::test
