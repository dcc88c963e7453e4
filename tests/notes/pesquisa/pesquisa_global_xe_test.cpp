// The search dialog on a client data set: the rows come through the provider into the copy
// (the query itself is closed while the dialog is shown), searching and ordering read the copy
// again, one row found is chosen at once, ROWID columns stay out of sight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "notes/pesquisa/f_pesquisa_global_xe.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"

namespace korva::test {
namespace {

using notes::TF_PesquisaGlobalXE;
using Lines = std::vector<std::string>;

constexpr const char* kIndices = "SELECT i.descricao \"Descrição\", i.codigo_indice \"Código\" FROM korva_fin.indice i";

class PesquisaGlobalXETest : public testing::Test {
 protected:
  PesquisaGlobalXETest() : dialogo_(CreateForm<TF_PesquisaGlobalXE>()) {
    for (const char* linha : {"1, 'Real'", "2, 'Dólar'", "3, 'Euro'", "4, 'Dólar canadense'"})
      db_.Execute(std::string("INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (") + linha + ")");
  }

  static std::vector<int> Codigos(data::DataSet& linhas) {
    std::vector<int> codigos;
    for (linhas.First(); !linhas.Eof(); linhas.Next()) codigos.push_back(linhas.FieldByName("Código").AsInteger());
    linhas.First();
    return codigos;
  }

  FixtureDatabase db_;
  TestDriver driver_;
  ExceptionRecorder erros_;
  Owned<TF_PesquisaGlobalXE> dialogo_;
};

TEST_F(PesquisaGlobalXETest, LeAsLinhasPeloProvedorEEscolheAUnicaEncontrada) {
  driver_.OnShowModal<TF_PesquisaGlobalXE>([](TF_PesquisaGlobalXE& f) {
    EXPECT_EQ(f.Caption, "Pesquisa ");
    EXPECT_EQ(f.Tag, 1);
    EXPECT_FALSE(f.Query.Active()) << "the query was read into the copy and closed";
    EXPECT_TRUE(f.cdsMain.Active());
    EXPECT_EQ(f.DBGrid1->DataSet(), &f.cdsMain);
    EXPECT_EQ(Codigos(f.cdsMain), (std::vector<int>{2, 4, 3, 1}));
    EXPECT_EQ(f.ComboBox1->Text(), "Descrição");
    EXPECT_EQ(f.ComboBox2->Text(), "Iniciado");
    EXPECT_EQ(f.ActiveControl(), f.Word_Search);
    f.TypeText(f.Word_Search, "eur");
    f.B_Localiza->Click();  // one row: chosen without a further click
  });
  EXPECT_EQ(dialogo_->Open(kIndices, 2, 1, 1, pgWordSearch, "Descrição"), Variant(3));
  EXPECT_FALSE(dialogo_->cdsMain.Active());
}

TEST_F(PesquisaGlobalXETest, DuasLinhasFicamNaPrimeiraEASegundaBuscaSubstituiAPrimeira) {
  driver_.OnShowModal<TF_PesquisaGlobalXE>([](TF_PesquisaGlobalXE& f) {
    f.TypeText(f.Word_Search, "dól");
    f.B_Localiza->Click();
    EXPECT_TRUE(f.Visible) << "two rows: the user chooses";
    EXPECT_EQ(Codigos(f.cdsMain), (std::vector<int>{2, 4}));
    EXPECT_EQ(f.cdsMain.RecNo(), 1);
    // Ordering by a title keeps the condition and its bound value.
    f.DBGrid1->ClickTitle(1);
    EXPECT_EQ(f.Query.SQL.Lines()[4], "WHERE Upper(\"Descrição\") LIKE :VALOR_PESQUISA ESCAPE '\\' ");
    EXPECT_EQ(Codigos(f.cdsMain), (std::vector<int>{2, 4}));

    // Lower case compares both sides in lower case; the first condition is replaced.
    f.RadioMinuscula->SetChecked(true);
    f.ComboBox2->SetItemIndex(f.ComboBox2->Items.IndexOf("Contendo"));
    f.TypeText(f.Word_Search, "CANA");
    f.B_Localiza->Click();
    EXPECT_EQ(f.Query.SQL.Lines(),
              (Lines{"SELECT * FROM (", kIndices, ")", "/* Clausula WHERE */",
                     "WHERE Lower(\"Descrição\") LIKE :VALOR_PESQUISA ESCAPE '\\' ", "/* Clausula ORDER BY */",
                     "ORDER BY \"Código\""}));
    EXPECT_FALSE(f.Visible) << "one row found";
  });
  EXPECT_EQ(dialogo_->Open(kIndices, 2, 1, 1, pgWordSearch), Variant(4));
}

TEST_F(PesquisaGlobalXETest, TituloOrdenaACopiaECancelarDevolveNulo) {
  driver_.OnShowModal<TF_PesquisaGlobalXE>([](TF_PesquisaGlobalXE& f) {
    EXPECT_FALSE(f.Panel1->Visible) << "a plain list has no search panel";
    EXPECT_FALSE(f.B_Localiza->Visible);
    EXPECT_EQ(f.Tag, 0);
    f.DBGrid1->ClickTitle(1);
    EXPECT_EQ(f.Query.SQL.Lines().back(), "ORDER BY \"Código\"");
    EXPECT_EQ(Codigos(f.cdsMain), (std::vector<int>{1, 2, 3, 4}));
    f.B_Cancela->Click();
  });
  EXPECT_TRUE(dialogo_->Open(kIndices, 2, 1, 1, pgSingle).IsNull());
}

TEST_F(PesquisaGlobalXETest, ColunaRowidFicaOcultaEForaDaLista) {
  driver_.OnShowModal<TF_PesquisaGlobalXE>([](TF_PesquisaGlobalXE& f) {
    EXPECT_EQ(f.ComboBox1->Items.IndexOf("ROWID"), -1);
    EXPECT_EQ(f.ComboBox1->Text(), "Descrição") << "the default column counts the ROWID column";
    int ocultas = 0;
    for (int i = 0; i < f.DBGrid1->ColumnCount(); ++i)
      if (f.DBGrid1->Columns(i).FieldName == "ROWID" && !f.DBGrid1->Columns(i).Visible) ++ocultas;
    EXPECT_EQ(ocultas, 1);
    f.cdsMain.Locate("Código", Variant(2));
    f.B_OK->Click();
  });
  EXPECT_EQ(dialogo_->Open("SELECT i.ROWID, i.descricao \"Descrição\", i.codigo_indice \"Código\" FROM korva_fin.indice i",
                           3, 2, 1, pgWordSearch),
            Variant(2));
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
}

}  // namespace
}  // namespace korva::test
