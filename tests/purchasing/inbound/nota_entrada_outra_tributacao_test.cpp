// The invoice's other taxes and withholdings: a withholding with its code added through the
// dialog, the fixed rate and the category rule of a tax type, the base limited by the invoice's
// total, and a closed invoice's lines shown read-only.
#include "nota_entrada_fixture.h"

#include <set>
#include <tuple>

#include "frame/search/pesquisa_global.h"
#include "platform/base/format.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_outra_tributacao_novo.h"

namespace korva::test {
namespace {

using purchasing::TF_Nota_Entrada_Detalhe_Novo;
using Dialogo = purchasing::TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo;

// The tax types inserted here differ by one rule each, and a test picks the type whose rule it
// needs. Impostos opens an invoice on its tax page, and the nested Dialogo handlers then work on a
// single tax line.
class NotaEntradaOutraTributacaoTest : public NotaEntradaFixture {
 protected:
  NotaEntradaOutraTributacaoTest() {
    Execute("UPDATE korva_mat.categoria_nota_entrada SET livro_fiscal = 1, conta_debito = 1");
    // Type 20 is withheld at source and goes into the DIRF; choosing it makes the dialog show the
    // panel for the withholding code, which type 21 does not.
    Execute("INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada, retencao_fonte, incluir_dirf) "
            "VALUES (20, 'IRRF', 1, 1, 1)");
    // The 'F' makes the rate fixed: the dialog fills in 11 and does not let the user change it.
    Execute("INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada, tipo_aliquota_imp_retencao, "
            "aliquota_fixa_imp_retencao) VALUES (21, 'INSS', 1, 'F', 11)");
    // Type 22 is not open to all categories and no row here permits it for one, so the invoice's
    // category is refused.
    Execute("INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada, permitir_todas_categorias) "
            "VALUES (22, 'CSLL', 1, 0)");
    Execute("INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada) VALUES (1, 'ICMS', 1)");
    // Ties each type to country 1 for entries (saida 0). A test that adds a type of its own for
    // the dialog has to insert this row for it as well.
    for (int tipo : {1, 20, 21, 22})
      Execute("INSERT INTO korva_fis.pais_tipo_imposto (sequencial_pais, codigo_tipo_imposto, saida) VALUES (1, " +
              std::to_string(tipo) + ", 0)");
    // Users type the code 1708, but the tax line stores the id 1.
    Execute("INSERT INTO korva_fis.tipo_retencao_irrf (id_tipo_retencao_irrf, codigo_retencao, descricao) "
            "VALUES (1, 1708, 'Serviços profissionais')");
    // Permits this code for type 20, which is what separates 1708 from a refused code such as 99.
    Execute("INSERT INTO korva_fis.tipo_imposto_ret_permitido (codigo_tipo_imposto, id_tipo_retencao_irrf) VALUES (20, 1)");
  }
  // Opens invoice `nota` from the list, goes to the tax page, runs `passos` on the form and closes
  // it. The click on B_Altera returns only after the form has closed, so a step may capture the
  // caller's local variables by reference.
  template <class Passos>
  void Impostos(int nota, Passos passos) {
    // The list form is reused when one is already open. A test that changed the data or the filter
    // has to refresh the list itself before calling this again.
    if (!form_) Mostra();
    // A failed ASSERT leaves only this method, not the test that called it, so the checks after
    // the call still run.
    ASSERT_TRUE(form_->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(nota)));
    driver_.OnShowModal<TF_Nota_Entrada_Detalhe_Novo>([passos](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
      detalhe.PageControl1->SetActivePage(detalhe.TabSheetImpostos);
      // The page is selected in code, so its change handler is called by hand to prepare the tax
      // page as a user's click on the tab would.
      detalhe.PageControl1Change(detalhe.PageControl1);
      passos(detalhe);
      detalhe.B_Sair->Click();
    });
    form_->B_Altera->Click();
  }
};

// Walks through a whole withholding line: type, code, base and rate, then a released value that a
// new base overrides.
TEST_F(NotaEntradaOutraTributacaoTest, RetencaoNaFonteComCodigoDeRetencao) {
  Nota({.sequencial = 1});
  Impostos(1, [this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    driver_.OnShowModal<Dialogo>([this](Dialogo& dialogo) {
      EXPECT_EQ(dialogo.Caption, "Detalhes Imposto");
      data::DataSet& linha = *dialogo.MainTable;
      // A new line starts with DESTACADO at 1. The stored line has 0, so the choice of type 20
      // turns it off.
      EXPECT_EQ(linha.FieldByName("DESTACADO").AsInteger(), 1);
      linha.FieldByName("CODIGO_TIPO_IMPOSTO").SetAsInteger(20);
      // Setting a field in code does not leave its edit control, so the test calls the exit
      // handlers itself. This one looks up the tax type, fills in its name and decides whether the
      // code panel shows.
      dialogo.DBEdit4Exit(dialogo.DBEdit4);
      EXPECT_EQ(linha.FieldByName("NOME_IMPOSTO").AsString(), "IRRF");
      EXPECT_TRUE(dialogo.PanelCodigoRetencao->Visible);
      linha.FieldByName("CODIGO_RETENCAO").SetAsInteger(99);
      driver_.ExpectMessage("Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o cadastro de "
                            "Tipo Imposto!",
                            mrOk);
      // After the message the handler ends with EAbort, so the refused code goes no further and no
      // second error is reported.
      EXPECT_THROW(dialogo.DBEdit5Exit(dialogo.DBEdit5), EAbort);
      linha.FieldByName("CODIGO_RETENCAO").SetAsInteger(1708);
      dialogo.DBEdit5Exit(dialogo.DBEdit5);
      EXPECT_EQ(linha.FieldByName("DESCRICAO_CODIGO_RETENCAO").AsString(), "Serviços profissionais");
      linha.FieldByName("BASE_CALCULO").SetAsFloat(50);
      dialogo.DBEdit1Exit(dialogo.DBEdit1);
      linha.FieldByName("ALIQUOTA").SetAsFloat(1.5);
      dialogo.DBEdit2Exit(dialogo.DBEdit2);
      // 50 × 1.5 / 100 = 0.75, computed when the base and the rate are left.
      EXPECT_DOUBLE_EQ(linha.FieldByName("IMPOSTO_CREDITADO").AsFloat(), 0.75);
      // A released value is typed; a changed base takes the release back and computes again.
      dialogo.chkLiberadoImposto->SetChecked(true);
      EXPECT_FALSE(dialogo.DBEdit3->ReadOnly);
      // 0.8 differs from the computed 0.75, so it stands for a value typed by the user. It must
      // not survive the new base: 60 × 1.5 / 100 gives 0.9.
      linha.FieldByName("IMPOSTO_CREDITADO").SetAsFloat(0.8);
      linha.FieldByName("BASE_CALCULO").SetAsFloat(60);
      dialogo.DBEdit1Exit(dialogo.DBEdit1);
      EXPECT_FALSE(dialogo.chkLiberadoImposto->Checked());
      EXPECT_DOUBLE_EQ(linha.FieldByName("IMPOSTO_CREDITADO").AsFloat(), 0.9);
      dialogo.B_Grava->Click();
    });
    detalhe.Adiciona5->Click();
    EXPECT_EQ(detalhe.Q_Outra_Tributacao.RecordCount(), 1);
  });
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages[0]);
  // In order: type 20, tributação 1, DESTACADO 0, the id 1 that stands for code 1708, the last
  // base of 60, and the release taken back.
  EXPECT_EQ(Scalar("SELECT codigo_tipo_imposto || '|' || codigo_tipo_tributacao || '|' || destacado || '|' || "
                   "id_tipo_retencao_irrf || '|' || base_calculo || '|' || liberado_imposto_creditado "
                   "FROM korva_mat.tributacao_entrada WHERE codigo_tipo_imposto = 20")
                .AsString(),
            "20|1|0|1|60|0");
}

// Tries a type the category does not permit, then one with a fixed rate, and finally the upper
// limit of the base.
TEST_F(NotaEntradaOutraTributacaoTest, AliquotaFixaCategoriaEBaseAcimaDoTotal) {
  Nota({.sequencial = 1});
  Impostos(1, [this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    driver_.OnShowModal<Dialogo>([this](Dialogo& dialogo) {
      data::DataSet& linha = *dialogo.MainTable;
      linha.FieldByName("CODIGO_TIPO_IMPOSTO").SetAsInteger(22);
      driver_.ExpectMessage("Atenção! Este tipo de imposto não é permitido para esta operação de entrada! Verifique o "
                            "cadastro de Tipo Imposto!",
                            mrOk);
      EXPECT_THROW(dialogo.DBEdit4Exit(dialogo.DBEdit4), EAbort);
      // The refused line is still being inserted, so another type can be typed over the first
      // without starting again.
      linha.FieldByName("CODIGO_TIPO_IMPOSTO").SetAsInteger(21);
      dialogo.DBEdit4Exit(dialogo.DBEdit4);
      EXPECT_FALSE(dialogo.PanelCodigoRetencao->Visible);
      EXPECT_FALSE(dialogo.DBEdit2->Enabled);
      EXPECT_DOUBLE_EQ(linha.FieldByName("ALIQUOTA").AsFloat(), 11);
      // One cent above the invoice's total of 100 is refused, while 100 itself is accepted below,
      // so the limit is inclusive.
      linha.FieldByName("BASE_CALCULO").SetAsFloat(100.01);
      // The amounts are formatted by the same function as in the form, so the decimal separator
      // agrees. The pattern gives at least two decimals and at most ten.
      driver_.ExpectMessage("ATENÇÃO: a base de cálculo informada (" + FormatFloat("#.00########", 100.01) +
                                ") está maior que o total da nota (" + FormatFloat("#.00########", 100) + ")",
                            mrOk);
      dialogo.B_Grava->Click();
      linha.FieldByName("BASE_CALCULO").SetAsFloat(100);
      // The refused save left the dialog open on the same line, so correcting the base is enough
      // for the second save to go through.
      dialogo.B_Grava->Click();
    });
    detalhe.b_add_tributacao->Click();
  });
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages[0]);
  // DESTACADO keeps its initial 1 here, unlike the line withheld at source in the previous test,
  // and the rate of 11 was never typed.
  EXPECT_EQ(Scalar("SELECT base_calculo || '|' || aliquota || '|' || destacado FROM korva_mat.tributacao_entrada")
                .AsString(),
            "100|11|1");
}

// The flag base_calculo_cumulativa lifts the limit: 150 is saved without a message on an invoice
// of 100, where the previous test was stopped at 100.01.
TEST_F(NotaEntradaOutraTributacaoTest, BaseCumulativaPodePassarDoTotalDaNota) {
  Execute("INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada, base_calculo_cumulativa) "
          "VALUES (23, 'PCC acumulado', 1, 1)");
  Execute("INSERT INTO korva_fis.pais_tipo_imposto (sequencial_pais, codigo_tipo_imposto, saida) VALUES (1, 23, 0)");
  Nota({.sequencial = 1});
  Impostos(1, [this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    driver_.OnShowModal<Dialogo>([](Dialogo& dialogo) {
      data::DataSet& linha = *dialogo.MainTable;
      linha.FieldByName("CODIGO_TIPO_IMPOSTO").SetAsInteger(23);
      dialogo.DBEdit4Exit(dialogo.DBEdit4);
      linha.FieldByName("BASE_CALCULO").SetAsFloat(150);
      dialogo.B_Grava->Click();
    });
    detalhe.Adiciona5->Click();
  });
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages[0]);
  EXPECT_EQ(Scalar("SELECT base_calculo FROM korva_mat.tributacao_entrada").AsDouble(), 150);
}

// A closed invoice still lets its tax lines be opened, but only to be read. Its ICMS line is left
// out of the list of other taxes.
TEST_F(NotaEntradaOutraTributacaoTest, NotaFechadaMostraSomenteLeituraEOcultaOsImpostosDaNota) {
  Nota({.sequencial = 1, .situacao = "F"});
  Execute("INSERT INTO korva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
          "codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, origem) VALUES (1, 1, 20, 1, 10, 'M')");
  Execute("INSERT INTO korva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
          "codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, origem) VALUES (2, 1, 1, 1, 10, 'A')");
  Mostra();
  // The closed invoice has to be brought into the list first, or Impostos would not find it.
  // Mostra is called beforehand so that Impostos reuses this form together with its filter.
  form_->CkbFechadas->SetChecked(true);
  form_->btnLocaliza->Click();
  Impostos(1, [this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    // Of the two stored lines only the IRRF one (type 20) is listed. The ICMS line is missing
    // because of its type, not its origin 'A': another test lists a line of that origin.
    ASSERT_EQ(detalhe.Q_Outra_Tributacao.RecordCount(), 1);
    EXPECT_FALSE(detalhe.b_del_tributacao->Enabled);
    driver_.OnShowModal<Dialogo>([](Dialogo& dialogo) {
      EXPECT_FALSE(dialogo.DBEdit1->Enabled);
      EXPECT_FALSE(dialogo.DBEdit4->Enabled);
      EXPECT_FALSE(dialogo.b_imposto->Enabled);
      EXPECT_FALSE(dialogo.chkLiberadoImposto->Enabled);
      EXPECT_FALSE(dialogo.B_Grava->Enabled);
      dialogo.B_Sair->Click();
    });
    // Opens the line by calling the dialog's method directly, so the check does not depend on
    // which buttons a closed invoice leaves enabled.
    detalhe.OutraTributacaoForm().AlteraRegistro(detalhe.Q_Outra_Tributacao);
  });
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages[0]);
}

// The same four lines are listed under three settings, which shows how the country and the freight
// flag of the category change the list.
TEST_F(NotaEntradaOutraTributacaoTest, AListaSegueOPaisDaEmpresaEOFrete) {
  Execute("INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada) VALUES (11, 'ISS', 1)");
  Nota({.sequencial = 1});
  // Taxed lines of ICMS (1), ISS (11) and IRRF (20), and an exempt IRRF line no list shows here.
  for (const auto& [linha, tipo, tributacao] : {std::tuple{1, 1, 1}, {2, 11, 1}, {3, 20, 1}, {4, 20, 2}})
    Execute("INSERT INTO korva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
            "codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, origem) VALUES (" + std::to_string(linha) +
            ", 1, " + std::to_string(tipo) + ", " + std::to_string(tributacao) + ", 10, 'M')");
  struct Caso {
    int pais;
    int frete;
    std::set<int> linhas;
  };
  for (const Caso& caso : {Caso{55, 0, {3}}, Caso{55, 1, {2, 3}}, Caso{5860, 0, {1, 2, 3}}}) {
    SCOPED_TRACE("país " + std::to_string(caso.pais) + ", frete " + std::to_string(caso.frete));
    Execute("UPDATE korva_fis.pais SET codigo_pais = " + std::to_string(caso.pais));
    Execute("UPDATE korva_mat.categoria_nota_entrada SET eh_frete = " + std::to_string(caso.frete));
    // In the first round there is no form yet and Impostos creates it. In later rounds the list is
    // searched again so that the invoice is opened with the new settings.
    if (form_) form_->btnLocaliza->Click();
    std::set<int> listadas;
    Impostos(1, [&listadas](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
      data::DataSet& lista = detalhe.Q_Outra_Tributacao;
      for (lista.First(); !lista.Eof(); lista.Next())
        listadas.insert(lista.FieldByName("SEQUENCIAL_TRIBUTACAO_ENTRADA").AsInteger());
    });
    // The lines are compared as sets, so the order in which the list shows them does not matter.
    EXPECT_EQ(listadas, caso.linhas);
  }
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages[0]);
}

// The origin decides what may be done with a line: 'A' marks a generated one, which is locked,
// while a line without origin can be changed and removed.
TEST_F(NotaEntradaOutraTributacaoTest, SoALinhaGeradaNaoSeModificaNemSeExclui) {
  Nota({.sequencial = 1});
  Execute("INSERT INTO korva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
          "codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, origem) VALUES (1, 1, 20, 1, 10, NULL)");
  Execute("INSERT INTO korva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
          "codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, origem) VALUES (2, 1, 21, 1, 10, 'A')");
  Impostos(1, [this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    data::DataSet& lista = detalhe.Q_Outra_Tributacao;
    // Moving to another line has to update the buttons, so the test goes from the locked line to
    // the free one on the same open form.
    ASSERT_TRUE(lista.Locate("SEQUENCIAL_TRIBUTACAO_ENTRADA", Variant(2)));
    EXPECT_FALSE(detalhe.b_modifica_tributacao->Enabled);
    EXPECT_FALSE(detalhe.b_del_tributacao->Enabled);
    // Neither the popup nor a double click open the generated line.
    detalhe.Modifica5->Click();
    detalhe.view_OutrosImpostos->DblClick();
    ASSERT_TRUE(lista.Locate("SEQUENCIAL_TRIBUTACAO_ENTRADA", Variant(1)));
    EXPECT_TRUE(detalhe.b_modifica_tributacao->Enabled);
    EXPECT_TRUE(detalhe.b_del_tributacao->Enabled);
    driver_.ExpectMessage("Deseja excluir registro?", mrYes);
    detalhe.Exclui5->Click();
  });
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages[0]);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_mat.tributacao_entrada WHERE sequencial_tributacao_entrada = 1")
                .AsInteger(),
            0);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_mat.tributacao_entrada").AsInteger(), 1);
}

// On a freight invoice the tax search is wider than what a save accepts: PIS is offered and then
// refused, while ISS passes.
TEST_F(NotaEntradaOutraTributacaoTest, NotaDeFreteOfereceImpostosQueAGravacaoRecusaSalvoOISS) {
  // No other test in this class needs the search form, so it belongs to this test alone, and the
  // global is cleared again before the form is destroyed.
  Owned<TF_PesquisaGlobal> pesquisa = CreateForm<TF_PesquisaGlobal>();
  F_PesquisaGlobal = pesquisa.get();
  // The first element fixes the type of the whole list as a pair of int and const char*, which is
  // why the braced ones after it need no type and the names may differ in length.
  for (const auto& [tipo, nome] : {std::pair{2, "IPI"}, {3, "PIS"}, {8, "II"}, {11, "ISS"}}) {
    Execute("INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada) VALUES (" +
            std::to_string(tipo) + ", '" + nome + "', 1)");
    Execute("INSERT INTO korva_fis.pais_tipo_imposto (sequencial_pais, codigo_tipo_imposto, saida) VALUES (1, " +
            std::to_string(tipo) + ", 0)");
  }
  Execute("UPDATE korva_mat.categoria_nota_entrada SET eh_frete = 1");
  Nota({.sequencial = 1});
  Impostos(1, [this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    driver_.OnShowModal<Dialogo>([this](Dialogo& dialogo) {
      std::set<int> oferecidos;
      driver_.OnShowModal<TF_PesquisaGlobal>([&oferecidos](TF_PesquisaGlobal& busca) {
        for (busca.Query.First(); !busca.Query.Eof(); busca.Query.Next())
          oferecidos.insert(busca.Query.Fields(0).AsInteger());
        // The search is only read here. Cancelling it leaves the line untouched, and the types are
        // then set by hand.
        busca.B_Cancela->Click();
      });
      dialogo.b_imposto->Click();
      // Every entry tax of the country but ICMS and IPI, and the one the category does not allow.
      EXPECT_EQ(oferecidos, (std::set<int>{3, 8, 11, 20, 21}));
      data::DataSet& linha = *dialogo.MainTable;
      // The exit handler of the type is not called, so the refusal comes from the save itself. The
      // base of 10 is far below the invoice's total and plays no part in it.
      linha.FieldByName("CODIGO_TIPO_IMPOSTO").SetAsInteger(3);
      linha.FieldByName("BASE_CALCULO").SetAsFloat(10);
      driver_.ExpectMessage("Tipo imposto inválido !", mrOk);
      dialogo.B_Grava->Click();
      linha.FieldByName("CODIGO_TIPO_IMPOSTO").SetAsInteger(11);
      dialogo.B_Grava->Click();
    });
    detalhe.Adiciona5->Click();
  });
  F_PesquisaGlobal = nullptr;
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages[0]);
  EXPECT_EQ(Scalar("SELECT codigo_tipo_imposto FROM korva_mat.tributacao_entrada").AsInteger(), 11);
}

// The withholding code is demanded at two moments: on leaving the field of a new line, and on
// saving a line that was stored without one.
TEST_F(NotaEntradaOutraTributacaoTest, OCodigoDeRetencaoQueOImpostoPedeEObrigatorio) {
  Nota({.sequencial = 1});
  // A withholding written before its tax type asked for a withholding code.
  Execute("INSERT INTO korva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
          "codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, origem) VALUES (1, 1, 20, 1, 10, 'M')");
  Impostos(1, [this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    // A new line: leaving the code empty or 0 is refused at once.
    driver_.OnShowModal<Dialogo>([this](Dialogo& dialogo) {
      data::DataSet& linha = *dialogo.MainTable;
      linha.FieldByName("CODIGO_TIPO_IMPOSTO").SetAsInteger(20);
      dialogo.DBEdit4Exit(dialogo.DBEdit4);
      ASSERT_TRUE(dialogo.PanelCodigoRetencao->Visible);
      // 0 is treated as a code that does not exist, not as a field left open for later.
      linha.FieldByName("CODIGO_RETENCAO").SetAsInteger(0);
      driver_.ExpectMessage("Atenção! Código Retenção não localizado. Por favor verifique.", mrOk);
      EXPECT_THROW(dialogo.DBEdit5Exit(dialogo.DBEdit5), EAbort);
      // Cancelling the insert first lets the dialog close without asking whether to save.
      linha.Cancel();
      dialogo.B_Sair->Click();
    });
    detalhe.Adiciona5->Click();
    // The line without code cannot be written again until it gets one.
    driver_.OnShowModal<Dialogo>([this](Dialogo& dialogo) {
      // The panel follows the type of the stored line, so it shows on opening, before anything is
      // typed.
      ASSERT_TRUE(dialogo.PanelCodigoRetencao->Visible);
      EXPECT_FALSE(dialogo.DBEdit5->Enabled);
      // The base is changed so that the line goes into edit and the save has something to write;
      // 20 is within the invoice's total, which leaves the missing code as the reason for the
      // refusal.
      dialogo.MainTable->FieldByName("BASE_CALCULO").SetAsFloat(20);
      driver_.ExpectMessage("Atenção! É obrigatório informar o Código de Retenção. Por favor verifique.", mrOk);
      dialogo.B_Grava->Click();
      // A refused save keeps the edit open, so the typed base is not lost until the test cancels
      // it.
      EXPECT_EQ(dialogo.MainTable->State(), data::dsEdit);
      dialogo.MainTable->Cancel();
      dialogo.B_Sair->Click();
    });
    detalhe.view_OutrosImpostos->DblClick();
  });
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages[0]);
  // One line with the old base of 10: the new line was never written and the change to 20 was
  // dropped.
  EXPECT_EQ(Scalar("SELECT COUNT(*) || '|' || MAX(base_calculo) FROM korva_mat.tributacao_entrada").AsString(), "1|10");
}

// An other tax is written without origin: regenerating the invoice's generated lines, as
// "Processar" and every item written do, leaves it in place.
TEST_F(NotaEntradaOutraTributacaoTest, ProcessarMantemOsOutrosImpostos) {
  // The item below refers to this operation, and the regeneration needs an item to produce a
  // generated line from.
  Execute("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
          "VALUES (2102, 'Compra fora do estado', 'E', 'FE')");
  Nota({.sequencial = 1});
  Execute("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, "
          "codigo_natureza_operacao, valor_total) VALUES (1, 1, 2102, 100)");
  Impostos(1, [this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    // The invoice shows the operation of its only item. The rest of the test relies on it, so a
    // mismatch stops the steps here.
    ASSERT_EQ(detalhe.Edit1->Text(), "2102");
    driver_.OnShowModal<Dialogo>([](Dialogo& dialogo) {
      data::DataSet& linha = *dialogo.MainTable;
      linha.FieldByName("CODIGO_TIPO_IMPOSTO").SetAsInteger(21);
      dialogo.DBEdit4Exit(dialogo.DBEdit4);
      linha.FieldByName("BASE_CALCULO").SetAsFloat(100);
      // The rate of 11 came with the type, so leaving the base gives 100 × 11 / 100 = 11.
      dialogo.DBEdit1Exit(dialogo.DBEdit1);
      dialogo.B_Grava->Click();
    });
    detalhe.Adiciona5->Click();
    // Regenerates the invoice's lines. The INSS line has to be saved before this click, since the
    // test is about whether it survives.
    detalhe.b_gera_tributacao->Click();
    // The list still has the INSS line alone; the line just generated is stored but not listed
    // among the other taxes.
    EXPECT_EQ(detalhe.Q_Outra_Tributacao.RecordCount(), 1);
  });
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages[0]);
  // The operation 2102 was never typed in the dialog: the tax line took it from the invoice.
  EXPECT_EQ(Scalar("SELECT codigo_natureza_operacao || '|' || imposto_creditado FROM korva_mat.tributacao_entrada "
                   "WHERE codigo_tipo_imposto = 21").AsString(),
            "2102|11");
  // Exactly one generated line proves that the regeneration really ran, without which the survival
  // of the INSS line would show nothing.
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_mat.tributacao_entrada WHERE origem = 'A'").AsInteger(), 1);
}

}  // namespace
}  // namespace korva::test
