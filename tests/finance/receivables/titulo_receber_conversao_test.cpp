// The receivable detail's "Conversão" tab: a receivable that took part in two conversions shows
// the origins of both and the destinations of the last one; one never converted shows none.
#include <gtest/gtest.h>

#include "tests/finance/receivables/receivables_fixture.h"

namespace korva::test {
namespace {

using finance::TF_Titulo_Receber_Novo_Detalhe;

class ConversaoTituloTest : public ReceivablesTest {
 protected:
  void Conversao(int conversao, std::initializer_list<double> origens, std::initializer_list<double> destinos) {
    db_.Execute("INSERT INTO korva_fin.conversao_titulo_receber (sequencial_conversao, data, codigo_cliente) "
                "VALUES (" + std::to_string(conversao) + ", SYSDATE, 100)");
    for (double origem : origens)
      db_.Execute("INSERT INTO korva_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao, "
                  "sequencial_titulo_origem) VALUES (korva_fin.sq_item_conversao_receber.NEXTVAL, " +
                  std::to_string(conversao) + ", " + std::to_string(static_cast<long long>(origem)) + ")");
    for (double destino : destinos)
      db_.Execute("INSERT INTO korva_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao, "
                  "sequencial_titulo_destino) VALUES (korva_fin.sq_item_conversao_receber.NEXTVAL, " +
                  std::to_string(conversao) + ", " + std::to_string(static_cast<long long>(destino)) + ")");
  }
  // The tab's two grids as "origins|destinations" for receivable `chave`.
  std::string Aba(double chave) {
    std::string texto;
    Lista().AbreTitulos(0, chave, true, true, true);
    driver_.OnShowModal<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& f) {
      EXPECT_EQ(f.PageControl1->ActivePage(), f.TabSheet1);
      f.PageControl1->SelectPage(f.TabConversao);
      texto = ChavesDe(f.Q_Origem, "SEQUENCIAL_TITULO_ORIGEM") + "|" + ChavesDe(f.Q_Destino, "SEQUENCIAL_TITULO_RECEBER");
      if (!f.Q_Destino.IsEmpty()) {
        EXPECT_EQ(f.Q_Destino.FieldByName("VALOR").DisplayText(), "100,00");
      }
      f.MainTable->Cancel();
      f.B_Sair->Click();
    });
    Lista().B_Altera->Click();
    return texto;
  }
};

TEST_F(ConversaoTituloTest, TheOriginsOfEveryConversionAndTheDestinationsOfTheLast) {
  db_.Execute("INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) "
              "VALUES (2, 'CONVERSAO', 'V', 1)");
  const double a = InsereTitulo(Hoje(10));
  const double b = InsereTitulo(Hoje(10));
  const double c = InsereTitulo(Hoje(40));
  const double d = InsereTitulo(Hoje(70));
  const double e = InsereTitulo(Hoje(90));
  Conversao(1, {a, b}, {c});  // a and b became c
  Conversao(2, {c}, {d, e});  // c became d and e
  EXPECT_EQ(Aba(c), "1,2,3|4,5");
  EXPECT_EQ(Aba(a), "1,2|3");
  EXPECT_EQ(Aba(d), "3|4,5");
  EXPECT_EQ(Aba(InsereTitulo(Hoje(10))), "|");
}

}  // namespace
}  // namespace korva::test
