// Morvaldi's outbound-invoice forms printed through the shipped libfaturel.so with korva-host run:
// the notes of a company outside meat packing, listed by the screen in its comma list, numbered
// from the company's sequence and recorded before they are placed, in one job; the newer model's
// golden page of each model, a note carried over to a second page, the earlier model's columns.
#include "nota_saida_folhas_fixture.h"
#include "support/golden_file.h"

namespace korva::test {
namespace {

class MorvaldiRunTest : public NotaSaidaFolhasTest {
 protected:
  MorvaldiRunTest() {
    componente_ = "RDprint1";
    for (const char* sql : {
             "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, ramo_atividade, sequencial_pais) "
             "VALUES (3, 'MORVALDI ALIMENTOS', 'AGRI', 1)",
             "INSERT INTO korva.empresas_permitidas (codigo_empresa) VALUES (3)",
             "INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_selo_fiscal, imprime_frete_nota) "
             "VALUES (3, 0, 0)",
             "INSERT INTO korva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (3, 122)",
             "INSERT INTO korva_fin.representante (codigo_representante, razao_social, nome_fantasia) "
             "VALUES (4, 'REPRESENTACOES NORTE LTDA', 'NORTE')",
             "INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, tipo) VALUES (1, 'CA')",
             "INSERT INTO korva_ven.grupo_icms (id_grupo_icms, codigo_grupo_icms) VALUES (1, 'G1')",
             "INSERT INTO korva.config_korva (controla_formulario) VALUES (0)",
         })
      Statement(sql);
    Statement("DELETE FROM korva.config_korva WHERE imprime_nota_saida IS NULL AND tabela_pauta IS NULL");
    Statement("UPDATE korva.config_korva SET controla_formulario = 0");
  }

  // The note of company 3 with its order's representative, collection kind and receivable, its
  // items weighed in one lot each.
  void NotaMorvaldi(const NotaFolhas& nota) {
    NotaFolhas morvaldi = nota;
    morvaldi.empresa = 3;
    Nota(morvaldi);
    const int pedido = 100 + nota.sequencial;
    Statement(fmt::format("UPDATE korva_ven.pedido SET codigo_representante = 4, id_especie_cobranca = 1, "
                          "pedido_cliente = 'OC-5521', observacao_nota = NULL WHERE sequencial_pedido = {}",
                          pedido));
    Statement(fmt::format("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor, "
                          "data_vencimento) VALUES ({0}, '77-1', 240, TO_DATE('15/04/2024', 'DD/MM/YYYY'))",
                          nota.sequencial));
    Statement(fmt::format("INSERT INTO korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, "
                          "sequencial_pedido) VALUES ({}, {})",
                          nota.sequencial, pedido));
    Statement(fmt::format("INSERT INTO korva_ven.item_saida_produto_lote (id_item_saida_produto_lote, "
                          "id_item_saida_produto, peso) SELECT id_item_saida_produto, id_item_saida_produto, 10 "
                          "FROM korva_ven.item_saida_produto WHERE sequencial_nota_saida = {}",
                          nota.sequencial));
  }
};

TEST_F(MorvaldiRunTest, TheNewerModelNumbersRecordsAndPlacesTheNoteAsItsGoldenPage) {
  NotaMorvaldi({.itens = 2});
  Statement("UPDATE korva_mat.nota_saida SET valor_icms_frete = 1.5");
  const auto run = Imprime("ex_ImpressaoNotaSaidaMorvaldiNovo", "");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("print job: " + Saida() + "/RDprint1.pdf (1 page(s))"), std::string::npos)
      << run.output;
  ExpectGoldenFile(Grade(), "outbound_morvaldi_novo_note.txt");
  EXPECT_EQ(Em(3, 130, 3), "123");
  EXPECT_EQ(Em(16, 45, 60), "Titulo : 123-1  VENC : 15/04/2024 Valor : 240");
  // Numbered from the company's sequence and recorded before printing, its receivable with it.
  EXPECT_NE(Sql("SELECT situacao || '/' || nota_saida FROM korva_mat.nota_saida").find("I/123"), std::string::npos);
  EXPECT_NE(Sql("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia WHERE codigo_empresa = 3").find("123"),
            std::string::npos);
  EXPECT_NE(Sql("SELECT numero_titulo FROM korva_fin.titulo_receber").find("123-1"), std::string::npos);
}

TEST_F(MorvaldiRunTest, TwentyOneRowsGoOnToASecondPageAndAPrintedNoteKeepsItsNumber) {
  NotaMorvaldi({.sequencial = 1, .numero = 700, .itens = 21});
  NotaMorvaldi({.sequencial = 2, .numero = 800, .situacao = "I"});
  const auto run = Imprime("ex_ImpressaoNotaSaidaMorvaldiNovo", "");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("(3 page(s))"), std::string::npos) << run.output;
  EXPECT_EQ(Em(38, 24, 7), "   1020");
  EXPECT_EQ(Linha(39).substr(31), "A TRANSPORTAR....    1.600,00");
  EXPECT_EQ(Em(41, 24, 6), "******");
  EXPECT_EQ(Em(64, 124, 3), "123");
  EXPECT_EQ(Linha(19, 2).substr(31), "DE TRANSPORTE .....  1.600,00");
  EXPECT_EQ(Em(20, 24, 7, 2), "   1021");
  EXPECT_EQ(Em(16, 45, 5, 2), "");  // the receivable line only on the first page
  EXPECT_EQ(Em(41, 118, 8, 2), "1.680,00");  // right-aligned in 21 from column 105
  EXPECT_EQ(Em(3, 130, 3, 3), "800");  // printed before: its own number, nothing written
  EXPECT_NE(Sql("SELECT nota_saida || situacao FROM korva_mat.nota_saida WHERE sequencial_nota_saida = 2")
                .find("800I"),
            std::string::npos);
}

TEST_F(MorvaldiRunTest, TheEarlierModelPrintsItsOwnColumnsWithoutIpi) {
  NotaMorvaldi({.itens = 1});
  const auto run = Imprime("ex_impressao_nota_saida_Morvaldi", "");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ExpectGoldenFile(Grade(), "outbound_morvaldi_note.txt");
  EXPECT_EQ(Em(19, 89, 3), "000");
  EXPECT_EQ(Em(19, 93, 2), "KG");
  EXPECT_EQ(Em(19, 122, 11), "      80,00");
  EXPECT_EQ(Em(19, 133, 5), "  12%");
  EXPECT_EQ(Em(11, 101, 18), "12.345.678/0001-95");
}

}  // namespace
}  // namespace korva::test
