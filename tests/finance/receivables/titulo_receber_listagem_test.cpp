// The receivables list's own views of its rows: the listing of "&Imprime" (the filter, the rows in
// the grid's order, the sums, the user) and the inconsistencies a batch boleto left on a
// receivable, behind the "Gerado" cell button.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "finance/receivables/f_titulo_receber_inconsistencias.h"
#include "frame/print_forms/preview.h"
#include "platform/print/report_page.h"
#include "support/rendered_text_overlaps.h"
#include "tests/finance/receivables/receivables_fixture.h"

namespace korva::test {
namespace {

using finance::TF_Titulo_Receber_Inconsistencias;

// Drives the receivables list through its own buttons and reads back what the user would see. Each
// test inserts receivables, opens the list with AbreTitulos, and registers a modal handler on
// driver_ before the click or ShowModal that opens the form, because the handler runs inside that
// call. The keys returned by the inserts become text through Num, to be compared with the row
// order from Chaves() or spliced into SQL.
class ListagemTitulosTest : public ReceivablesTest {
 protected:
  // Drops the decimals: std::to_string on the double itself would turn key 1 into "1.000000",
  // which would not match the text of Chaves().
  static std::string Num(double valor) { return std::to_string(static_cast<long long>(valor)); }
};

TEST_F(ListagemTitulosTest, TheListingCopiesTheFilterFollowsTheGridOrderAndSumsTheAmounts) {
  const double primeiro = InsereTitulo(Hoje(30));
  const double segundo = InsereTitulo(Hoje(40), "valor = 50, codigo_cliente = 102");
  finance::TF_Titulo_Receber_Novo& lista = Lista();
  lista.AbreTitulos(0, 0, true, false, false);
  ASSERT_EQ(Chaves(), Num(primeiro) + "," + Num(segundo));
  lista.OrdenacaoCxGrid = "VALOR ASC";
  bool mostrou = false;
  driver_.OnShowModal<TF_Preview>([&](TF_Preview& preview) {
    mostrou = true;
    preview.B_Sair->Click();
  });
  lista.B_Print->Click();
  // Without this flag a preview that never opened would go unnoticed, as its handler would just
  // not run.
  EXPECT_TRUE(mostrou);
  // Printing applies the grid's order to the query itself: the rows stood as first, second before
  // the click and are reversed after it.
  EXPECT_EQ(Chaves(), Num(segundo) + "," + Num(primeiro));

  const print::RenderedReport rendered = print::RenderReport(lista.ppRelatorio);
  ASSERT_EQ(rendered.pages.size(), 1u);
  const std::vector<std::string> textos = rendered.pages[0].Texts();
  // Gives the index of the first match, or textos.size() when the text is absent, which is the
  // case tem looks for.
  const auto posicao = [&textos](const std::string& texto) {
    return std::find(textos.begin(), textos.end(), texto) - textos.begin();
  };
  const auto tem = [&](const std::string& texto) { return posicao(texto) < static_cast<long>(textos.size()); };
  // The three marks mirror the flags passed to AbreTitulos (true, false, false), and 150,00 is the
  // second receivable's 50 plus the first one's 100.
  for (const char* texto : {"Listagem de Títulos a Receber", "[X] Abertos", "[ ] Liquidados", "[ ] Vencidos",
                            "<Todas>", "Vr. Original", "Vr. Recebido", "Vr. Atualizado", "150,00", "Usuário: MARIA"})
    EXPECT_TRUE(tem(texto)) << texto << "\n" << print::DumpRenderedReport(rendered);
  // The cheaper receivable comes first, as in the grid.
  EXPECT_LT(posicao("Cliente Sem Entidade"), posicao("Cliente Ativo Ltda")) << print::DumpRenderedReport(rendered);
  // Every caption and value within its column and the page.
  EXPECT_EQ(RenderedTextOverlaps(rendered), std::vector<std::string>{}) << print::DumpRenderedReport(rendered);
}

TEST_F(ListagemTitulosTest, TheGeradoButtonShowsTheBatchInconsistenciesOfItsReceivableOnly) {
  const double comFalhas = InsereTitulo(Hoje(30));
  const double semFalhas = InsereTitulo(Hoje(31));
  // Id 7 is stored before id 3, yet the form is expected to show id 3's message first, so
  // insertion order would not pass.
  for (const auto& [id, mensagem] : std::vector<std::pair<int, const char*>>{
           {7, "Conta corrente sem convênio"}, {3, "CEP do sacado inválido"}})
    db_.Execute("INSERT INTO korva_fin.titulo_receb_inconsistencia (id_titulo_receb_inconsistencia, "
                "sequencial_titulo_receber, mensagem) VALUES (" + std::to_string(id) + ", " + Num(comFalhas) +
                ", '" + mensagem + "')");
  finance::TF_Titulo_Receber_Novo& lista = Lista();
  lista.AbreTitulos(0, 0, true, false, false);
  ASSERT_EQ(Chaves(), Num(comFalhas) + "," + Num(semFalhas));
  TGridColumn* gerado = lista.colGerado;
  EXPECT_EQ(gerado->Caption, "Gerado");
  EXPECT_TRUE(gerado->Properties.ButtonShown(0));
  EXPECT_FALSE(gerado->Properties.ButtonShown(1));
  // Row 1 hides its button, so a click there must raise instead of opening the form.
  EXPECT_THROW(lista.view_TituloReceber->ClickCellButton(1, gerado), std::exception);

  driver_.OnShowModal<TF_Titulo_Receber_Inconsistencias>([](TF_Titulo_Receber_Inconsistencias& f) {
    EXPECT_EQ(f.Caption, "Detalhes Inconsistência");
    EXPECT_FALSE(f.B_Novo->Visible);
    EXPECT_FALSE(f.B_Grava->Visible);
    EXPECT_TRUE(f.colMensagem->Visible);
    EXPECT_FALSE(f.colIdInconsistencia->Visible);
    EXPECT_FALSE(f.colSequencialTituloReceber->Visible);
    EXPECT_EQ(ChavesDe(f.Q_Inconsistencias, "MENSAGEM"), "CEP do sacado inválido,Conta corrente sem convênio");
    f.B_Sair->Click();
  });
  lista.view_TituloReceber->ClickCellButton(0, gerado);

  // A receivable without inconsistencies shows an empty list.
  lista.Q_Titulo_Receber.Last();
  driver_.OnShowModal<TF_Titulo_Receber_Inconsistencias>([](TF_Titulo_Receber_Inconsistencias& f) {
    EXPECT_TRUE(f.Q_Inconsistencias.IsEmpty());
    f.B_Sair->Click();
  });
  // The query now stands on semFalhas, whose row has no button to click, so the form is opened
  // directly.
  lista.Inconsistencias()->ShowModal();
}

}  // namespace
}  // namespace korva::test
