// Instalments of a receivable from its detail: the generator numbers them after the source's
// instalment with the company's separator, dates them by the projected days (or keeps the due date
// with "Fixo"), copies the full value, refuses a number already taken and, once the detail
// closes, the list shows the open receivables of every company.
#include <gtest/gtest.h>

#include "finance/receivables/f_gerar_parcelas_contas_receber.h"
#include "frame/korva_clausula_in.h"
#include "platform/base/datetime.h"
#include "tests/finance/receivables/receivables_fixture.h"

namespace korva::test {
namespace {

using finance::TF_GerarParcelasContasReceber;
using finance::TF_Titulo_Receber_Novo;
using finance::TF_Titulo_Receber_Novo_Detalhe;

class ParcelasTituloTest : public ReceivablesTest {
 protected:
  ParcelasTituloTest() { db_.Execute("UPDATE korva_fin.parametros SET separador_sufixo_parcela = '-'"); }
  // Opens stored receivable `chave` in the detail, runs `gerador` on the instalment generator and
  // closes the detail.
  void Gera(double chave, const std::function<void(TF_GerarParcelasContasReceber&)>& gerador) {
    TF_Titulo_Receber_Novo& lista = Lista();
    lista.AbreTitulos(0, chave, true, true, true);
    driver_.OnShowModal<TF_GerarParcelasContasReceber>(gerador);
    driver_.OnShowModal<TF_Titulo_Receber_Novo_Detalhe>([](TF_Titulo_Receber_Novo_Detalhe& f) {
      f.B_GerarParcelas->Enabled = true;
      f.B_GerarParcelas->Click();
      EXPECT_EQ(f.gerou_parcela, 1);
      f.B_Sair->Click();
    });
    lista.B_Altera->Click();
  }
  std::string Parcelas() {
    return db_.Scalar("SELECT LISTAGG(numero_titulo || '@' || TO_CHAR(data_vencimento, 'DD/MM') || '=' || valor, '|') "
                      "WITHIN GROUP (ORDER BY sequencial_titulo_receber) FROM korva_fin.titulo_receber")
        .AsString();
  }
};

TEST_F(ParcelasTituloTest, InstalmentsFollowTheSourcesNumberAndDaysAndRefuseATakenNumber) {
  const double fonte = InsereTitulo("TO_DATE('15/04/2024', 'DD/MM/YYYY')",
                                    "numero_titulo = '1234-1', data_vencimento_original = TO_DATE('10/04/2024', "
                                    "'DD/MM/YYYY')");
  InsereTitulo(Hoje(5), "codigo_empresa = 2, codigo_empresa_local = 2");  // another company's, open
  Gera(fonte, [this](TF_GerarParcelasContasReceber& g) {
    EXPECT_EQ(g.Label3->Caption, "10/04/2024");
    EXPECT_EQ(g.Label7->Caption, "100,00");
    g.Edit1->SetText("2");
    driver_.ExpectMessage("Confirma a criação das parcelas?", mrYes);
    driver_.ExpectMessage("Parcelas geradas com sucesso !", mrOk);
    g.B_OK->Click();
    EXPECT_EQ(g.v_numero_titulo, "1234-3");
    // The next run meets its own first number.
    driver_.ExpectMessage("Confirma a criação das parcelas?", mrYes);
    driver_.ExpectMessage("Operação não permitida! Já existe um título a receber com este mesmo número, cliente, "
                          "data emissão, espécie e empresa!",
                          mrOk);
    g.B_OK->Click();
    // No: nothing is made and nothing said.
    driver_.ExpectMessage("Confirma a criação das parcelas?", mrNo);
    g.B_OK->Click();
    g.B_Sair->Click();
  });
  EXPECT_EQ(Parcelas(), "1234-1@15/04=100|R2@20/03=100|1234-2@15/05=100|1234-3@14/06=100");
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM korva.clausula_in WHERE chave = 33").AsInteger(), 2);
  // Closed after instalments: the list shows the open receivables of every company.
  TF_Titulo_Receber_Novo& lista = Lista();
  EXPECT_TRUE(lista.CB_Abertos->Checked());
  EXPECT_FALSE(lista.CB_Liquidados->Checked());
  EXPECT_EQ(lista.DBLookupComboBox1->KeyValue().AsInteger(), 0);
  EXPECT_EQ(Chaves(), "1,2,3,4");
}

TEST_F(ParcelasTituloTest, FixedTermKeepsTheDueDateAndANumberWithoutSeparatorCountsOn) {
  const double fonte = InsereTitulo("TO_DATE('15/04/2024', 'DD/MM/YYYY')", "numero_titulo = '77'");
  Gera(fonte, [this](TF_GerarParcelasContasReceber& g) {
    g.AdrockRadioGroup1->SetItemIndex(0);
    g.AdrockRadioGroup1Click(g.AdrockRadioGroup1);
    EXPECT_FALSE(g.Edit2->Visible);
    g.Edit1->SetText("1");
    driver_.ExpectMessage("Confirma a criação das parcelas?", mrYes);
    driver_.ExpectMessage("Parcelas geradas com sucesso !", mrOk);
    g.B_OK->Click();
    g.B_Sair->Click();
  });
  EXPECT_EQ(Parcelas(), "77@15/04=100|78@15/04=100");
}

}  // namespace
}  // namespace korva::test
