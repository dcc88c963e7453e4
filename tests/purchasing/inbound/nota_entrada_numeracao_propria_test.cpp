// The company's own number of a customer return it numbers itself (category of returns that
// prints its own note): proposed when the category is chosen, taken again as the return is
// written, so that no two of the company's notes of one species and series hold one number; a
// number changed to one another note holds is refused; the schema holds the number unique.
#include "nota_entrada_fixture.h"

#include "platform/base/exceptions.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"

namespace korva::test {
namespace {

using purchasing::TF_Nota_Entrada_Detalhe_Novo;

constexpr const char* kDivergencias = "Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?";

class NotaEntradaNumeracaoPropriaTest : public NotaEntradaFixture {
 protected:
  NotaEntradaNumeracaoPropriaTest() {
    // Category 4: customer returns the company issues and numbers itself, in the returns' species
    // and series of its parameters.
    Execute("INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, "
            "utiliza_permissao_usuario, id_modelo_documento_efd, devolucao, imprime_nota_devolucao) "
            "VALUES (4, 'Devolução própria', 1, 0, 1, 1, 1)");
    Execute("UPDATE korva_ven.parametros SET serie_devolucao_saida = '1', especie_devolucao_saida = 'NFE' "
            "WHERE codigo_empresa = 1");
    Execute("INSERT INTO korva_ven.entidade (id_entidade, razao_social, ativa) VALUES (200, 'CLIENTE LTDA', 1)");
    Execute("UPDATE korva_fin.cliente SET id_entidade = 200 WHERE codigo_cliente = 20");
    // Another customer, whose returns other clerks type.
    Execute("INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, uf) VALUES (21, 'OUTRO CLIENTE', "
            "'33.333.333/0001-33', 'SP')");
  }

  // Types a new return of customer 20; `antesDeGravar` runs once the category has proposed its
  // number (which it gets), before the save.
  void NovaDevolucao(const std::function<void(TF_Nota_Entrada_Detalhe_Novo&, double)>& antesDeGravar = {}) {
    if (!form_) Mostra();
    driver_.OnShowModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
      data::DataSet& nota = *detalhe.MainTable;
      nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetAsInteger(4);
      detalhe.DBEdit28Exit(detalhe.DBEdit28);
      EXPECT_EQ(nota.FieldByName("ORIGEM").AsString(), "D");
      EXPECT_FALSE(detalhe.DBEditNotaEntrada->Enabled);
      detalhe.DBEdit1->SetFocus();
      nota.FieldByName("CODIGO_CLIENTE").SetAsInteger(20);
      nota.FieldByName("DATA_EMISSAO").SetAsDateTime(EncodeDate(2026, 3, 17));
      if (antesDeGravar) antesDeGravar(detalhe, nota.FieldByName("NOTA_ENTRADA").AsFloat());
      driver_.ExpectMessage(kDivergencias, mrYes);
      detalhe.B_Grava->Click();
    });
    form_->B_Novo->Click();
  }

  std::string Numeros() {
    return Scalar("SELECT LISTAGG(nota_entrada, ',') WITHIN GROUP (ORDER BY nota_entrada) "
                  "FROM korva_mat.nota_entrada WHERE origem = 'D'")
        .AsString();
  }
};

TEST_F(NotaEntradaNumeracaoPropriaTest, ReturnsTypedOneAfterTheOtherTakeTheNextNumbers) {
  std::vector<double> propostos;
  for (int vez = 0; vez < 2; ++vez)
    NovaDevolucao([&](TF_Nota_Entrada_Detalhe_Novo&, double proposto) { propostos.push_back(proposto); });
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
  EXPECT_EQ(propostos, (std::vector<double>{1, 2}));
  EXPECT_EQ(Numeros(), "1,2");
}

// Another clerk's return takes the proposed number while this one is typed: the return is written
// with the next number, and the clerk is told which, once it is committed.
TEST_F(NotaEntradaNumeracaoPropriaTest, ANumberAnotherClerkTookMeanwhileGivesTheNextAndTheClerkIsTold) {
  NovaDevolucao([&](TF_Nota_Entrada_Detalhe_Novo&, double proposto) {
    EXPECT_EQ(proposto, 1);
    Nota({.sequencial = 50, .numero = 1, .origem = "D", .categoria = 4, .fornecedor = "NULL", .cliente = "21"});
    driver_.ExpectMessage("O número 1 foi utilizado por outro usuário enquanto a nota era digitada: a nota foi "
                          "gravada com o número 2.",
                          mrOk);
  });
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
  EXPECT_EQ(Numeros(), "1,2");
}

// An own number changed to one another of the company's notes of the species and series holds
// (an inbound note it numbered, or an outbound note) is refused, with nothing written.
TEST_F(NotaEntradaNumeracaoPropriaTest, AnOwnNumberChangedToOneAnotherNoteHoldsIsRefused) {
  Nota({.sequencial = 1, .numero = 1, .origem = "D", .categoria = 4, .fornecedor = "NULL", .cliente = "21"});
  Nota({.sequencial = 2, .numero = 2, .origem = "D", .categoria = 4, .fornecedor = "NULL", .cliente = "20"});
  Execute("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie) "
          "VALUES (90, 1, 7, '1', 'NFe')");
  const struct {
    int numero;
    bool recusado;
  } casos[] = {{1, true}, {7, true}, {8, false}};
  for (const auto& caso : casos) {
    erros_.messages.clear();
    Altera(2, [&](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
      detalhe.MainTable->Edit();
      detalhe.MainTable->FieldByName("NOTA_ENTRADA").SetAsInteger(caso.numero);
      if (!caso.recusado) driver_.ExpectMessage(kDivergencias, mrYes);
      detalhe.B_Grava->Click();
      if (!caso.recusado) return;
      detalhe.MainTable->Cancel();
      detalhe.B_Sair->Click();
    });
    if (caso.recusado) {
      ASSERT_EQ(erros_.messages.size(), 1u) << caso.numero;
      EXPECT_EQ(erros_.messages[0], "Já existe uma nota com o número " + std::to_string(caso.numero) +
                                        " da espécie NFE e série 1 nesta empresa. Informe outro número.");
    } else {
      EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
    }
    EXPECT_EQ(Numeros(), caso.recusado ? "1,2" : "1,8") << caso.numero;
  }
}

// The schema holds a company's own number once per species and series, whatever writes it; a
// supplier's number on typed invoices may repeat (two suppliers, or one re-typed).
TEST_F(NotaEntradaNumeracaoPropriaTest, TheSchemaHoldsAnOwnNumberOncePerSpeciesAndSeries) {
  Nota({.sequencial = 1, .numero = 5, .origem = "D", .categoria = 4, .fornecedor = "NULL", .cliente = "20"});
  const struct {
    const char* especie;
    const char* serie;
    const char* origem;
    bool recusada;
  } casos[] = {
      {"NFE", "1", "D", true},  {"NFE", "1", "F", true},
      {"NFE", "2", "D", false}, {"NF", "1", "D", false}, {"NFE", "1", "M", false},
  };
  int chave = 10;
  for (const auto& caso : casos) {
    const std::string insere = "INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, "
                               "nota_entrada, especie, serie, origem) VALUES (" + std::to_string(++chave) +
                               ", 1, 5, '" + caso.especie + "', '" + caso.serie + "', '" + caso.origem + "')";
    if (caso.recusada)
      EXPECT_THROW(db_.Execute(insere), EDatabaseError) << insere;
    else
      EXPECT_NO_THROW(db_.Execute(insere)) << insere;
  }
}

}  // namespace
}  // namespace korva::test
