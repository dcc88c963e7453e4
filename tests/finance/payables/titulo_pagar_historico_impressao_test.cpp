// The printed payment history of a payable: nothing prints without payments; the summary follows
// the page's currency lines; reversal rows are red on the page.
#include <gtest/gtest.h>

#include <algorithm>

#include "frame/print_forms/preview.h"
#include "platform/print/report_page.h"
#include "tests/finance/payables/payables_fixture.h"

namespace korva::test {
namespace {

using finance::TF_Titulo_Pagar;
using finance::TF_Titulo_Pagar_Detalhe;

class HistoricoImpressaoTest : public PayablesTest {
 protected:
  void Abre(double chave, const std::function<void(TF_Titulo_Pagar_Detalhe&)>& passos) {
    AbreNoEditor(chave, &TF_Titulo_Pagar_Detalhe::TabHistoricoPagamento, passos);
  }
  static std::string Num(double valor) { return std::to_string(static_cast<long long>(valor)); }
};

TEST_F(HistoricoImpressaoTest, APayableWithoutPaymentsIsNotPrinted) {
  const double chave = InsereTitulo("D", Hoje(10));
  Abre(chave, [&](TF_Titulo_Pagar_Detalhe& f) {
    EXPECT_FALSE(f.B_ImprimeHistorico->Enabled);
    driver_.ExpectMessage("Não há Dados para Imprimir! ", mrOk);
    f.b_imprimirClick(f.B_ImprimeHistorico);
  });
}

TEST_F(HistoricoImpressaoTest, ANationalPayablePrintsItsOpenValueBelowTheNationalSettledLineAndReversalsAreRed) {
  const double chave = InsereTitulo("D", Hoje(10));
  for (const std::string& sql : std::vector<std::string>{
           "INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, pagar) VALUES (51, 'DINHEIRO', 'D', 1)",
           "INSERT INTO korva_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, codigo_tipo_baixa, "
           "data, valor_liquido, valor_bruto) VALUES (1, " + Num(chave) + ", 51, " + Hoje(-1) + ", 40, 40)",
           "INSERT INTO korva_fin.estorno_pagamento (id_estorno_pagamento, data) VALUES (1, " + Hoje(0) + ")",
           "INSERT INTO korva_fin.estorno_pagamento_titulo (id_estorno_pagamento, sequencial_titulo_pagar, "
           "codigo_tipo_baixa, valor_liquido, valor_bruto) VALUES (1, " + Num(chave) + ", 51, 15, 15)",
       })
    db_.Execute(sql);
  Abre(chave, [&](TF_Titulo_Pagar_Detalhe& f) {
    ASSERT_EQ(f.Q_Baixa.RecordCount(), 3);
    int vermelhas = 0;
    for (int linha = 0; linha < f.DBGrid_Baixa->RowCount(); ++linha)
      if (f.DBGrid_Baixa->CellStyle(linha, 1).Font.Color == clRed) ++vermelhas;
    EXPECT_EQ(vermelhas, 1);
    bool mostrou = false;
    driver_.OnShowModal<TF_Preview>([&](TF_Preview& preview) {
      mostrou = true;
      preview.B_Sair->Click();
    });
    f.B_ImprimeHistorico->Click();
    ASSERT_TRUE(mostrou);
    print::Report& r = f.RB_Relatorio;
    EXPECT_FALSE(r.FindElement("ppLiquidadoEstrangeiro")->Visible);
    EXPECT_DOUBLE_EQ(r.FindElement("ppEmAberto")->Top, 21.96);
    EXPECT_EQ(r.FindElement("ppOriginal")->Caption, "100,00");
    std::vector<std::string> textos;
    for (const auto& pagina : print::RenderReport(r).pages)
      for (const std::string& t : pagina.Texts()) textos.push_back(t);
    for (const std::string& texto : {std::string("Histórico Pagamento"), "N" + Num(chave), std::string("ALFA LTDA"),
                                     std::string("Em Aberto"), std::string("40,00")})
      EXPECT_NE(std::find(textos.begin(), textos.end(), texto), textos.end()) << texto;
  });
}

}  // namespace
}  // namespace korva::test
