// A workstation that dies in the middle of an invoicing run: the clerk's korva-host run is killed
// (SIGKILL) at each step of the run. Before the run's commit nothing of it is left and the load
// list is invoiced again in full; after it, the notes are complete (receivables, boleto and its
// typed line on the note) and ready for the document manager.
#include "reliability/clerk_fixture.h"

namespace korva::test {
namespace {

struct PontoDeMorte {
  const char* nome;
  const char* sql;  // the statement the clerk is killed before
  int ocorrencia;
  bool faturado;  // the run had committed
};

void PrintTo(const PontoDeMorte& ponto, std::ostream* os) { *os << ponto.nome; }

class KilledInvoicingTest : public ClerkFixture, public ::testing::WithParamInterface<PontoDeMorte> {
 protected:
  void EsperaRomaneioFaturadoPorInteiro() {
    EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida WHERE sequencial_romaneio = 1"), 3);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_nfe.nota_fiscal WHERE codigo_empresa = 1"), 3);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fin.titulo_receber WHERE codigo_empresa = 1"), 3);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.pedido WHERE sequencial_romaneio = 1 AND situacao = 'F'"), 3);
    // The customer who pays by boleto: the boleto stored, its typed line on the receivable and on
    // the note.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fin.titulo_receber_boleto"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fin.titulo_receber WHERE linha_digitavel_boleto IS NOT NULL"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida n, korva_nfe.nota_fiscal nf "
                    "WHERE nf.id_nota_fiscal = n.id_nota_fiscal AND n.codigo_cliente = 12 "
                    "AND nf.informacoes_complementares LIKE '%Linha Digitável: %'"),
              1);
  }
};

TEST_P(KilledInvoicingTest, LeavesNothingOrAWholeInvoicing) {
  const PontoDeMorte& ponto = GetParam();
  auto clerk = ClerkStoppedAt(RoteiroFaturamento(1), ponto.sql, ponto.ocorrencia);
  clerk->Kill();

  if (ponto.faturado) {
    EsperaRomaneioFaturadoPorInteiro();
    // Nothing is left to invoice twice: the load list is no longer among the ready ones.
    RunClerk(
        "form TF_Faturamento\n"
        "check cbAptosFaturar on\n"
        "click B_Localiza\n"
        "expect cxGrid1DBTableView1 = 1\n"
        "close\n");
    return;
  }
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida WHERE codigo_empresa = 1"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_nfe.nota_fiscal WHERE codigo_empresa = 1"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fin.titulo_receber WHERE codigo_empresa = 1"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fin.titulo_receber_boleto"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.pedido WHERE codigo_empresa = 1 AND situacao <> 'A'"), 0);
  // The next clerk finds the load list ready and invoices it in full.
  RunClerk(RoteiroFaturamento(1));
  EsperaRomaneioFaturadoPorInteiro();
}

INSTANTIATE_TEST_SUITE_P(
    Passos, KilledInvoicingTest,
    ::testing::Values(PontoDeMorte{"SegundaNota", "INSERT INTO \"korva_mat.nota_saida\"", 2, false},
                      PontoDeMorte{"Titulos", "INSERT INTO \"korva_fin.titulo_receber\" (", 2, false},
                      PontoDeMorte{"NossoNumero", "UPDATE \"korva_fin.titulo_receber\" SET \"NUMERO_TITULO_BANCO\"", 1, false},
                      PontoDeMorte{"Boleto", "INSERT INTO \"korva_fin.titulo_receber_boleto\"", 1, false},
                      PontoDeMorte{"LinhaDigitavelNaNota", "SET \"INFORMACOES_COMPLEMENTARES\"", 1, false},
                      PontoDeMorte{"Reclassificacao", "\"korva_ven.conta_corrente_produto\" AS \"CCP\"", 1, false},
                      PontoDeMorte{"Commit", "COMMIT", 1, false},
                      PontoDeMorte{"DepoisDoCommit", "DELETE FROM \"korva_ven.envio_arquivo_faturamento\"", 1, true}),
    [](const ::testing::TestParamInfo<PontoDeMorte>& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace korva::test
