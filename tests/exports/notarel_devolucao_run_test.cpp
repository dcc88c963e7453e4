// The return-item editor played through the shipped libnotarel.so with korva-host run: the
// issued-notes list opens a return note to a supplier of another state in its detail, the detail
// opens the return-item editor the library registered as it loaded, the user computes the
// return's DIFAL with the supplier's double base and saves, and the database holds it.
#include <gtest/gtest.h>

#include <string>

#include "support/host_database.h"
#include "support/test_paths.h"

namespace korva {
namespace {

// Seeds a small database, plays a scripted user session against the library and then reads the
// item row back, so one test covers the screens, the DIFAL arithmetic and the save together. The
// constructor inserts a chain of rows that leads from the issued note to one return item. The test
// body hands a script to the database helper, which runs the host on those same rows. The checks
// must come last, because the item's DIFAL columns are filled only while the script runs.
class NotarelDevolucaoRunTest : public testing::Test {
 protected:
  NotarelDevolucaoRunTest() : db_(false) {
    // The statements run in the order listed, and the rows hang together by fixed numbers: item
    // 101 belongs to entry 1, the entry to return note 1, and the return note to issued note 1 and
    // supplier 20. Changing one number means changing each row that refers to it. The item is
    // inserted without any DIFAL column, so whatever the test later finds there was written during
    // the run.
    for (const std::string& sql : {
             std::string("INSERT INTO korva.config_korva (calculo_faturamento) VALUES ('METODO_B')"),
             std::string("INSERT INTO korva_fis.pais (sequencial_pais, codigo_pais) VALUES (1, 1058)"),
             std::string("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, uf, cidade, sequencial_pais, "
                         "ramo_atividade) VALUES (1, 'Korva Carnes', 'SC', 'Chapecó', 1, 'ATAC')"),
             std::string("INSERT INTO korva.empresas_permitidas (codigo_empresa) VALUES (1)"),
             std::string("INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (1, 0)"),
             std::string("INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (1, 'Real')"),
             std::string("INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm) "
                         "VALUES (1, '0201.30.00')"),
             std::string("INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao, saida) VALUES (1, 'ICMS', 1)"),
             std::string("INSERT INTO korva_fis.pais_tipo_imposto (sequencial_pais, codigo_tipo_imposto, saida) "
                         "VALUES (1, 1, 1)"),
             // Supplier 20 in RS computes the DIFAL on the double base.
             std::string("INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, uf, cidade, "
                         "forma_calculo_difal) VALUES (20, 'Fornecedor Vinte', 'RS', 'Erechim', 'D')"),
             std::string("INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, "
                         "codigo_tipo_tributacao, substituicao_tributaria, codigo_tipo_reducao, diferimento) "
                         "VALUES (0, 'Tributada integralmente', 1, 0, 0, 0)"),
             std::string("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, "
                         "tipo_natureza) VALUES (6202, 'Devolução de compra', 'S', 'FE')"),
             // Return note 1 of today: 10 units at 100.00 back to the supplier, ICMS 12 % of 1000.00.
             std::string("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, situacao, "
                         "data_emissao, data_saida, codigo_fornecedor, origem, especie, serie, codigo_indice, "
                         "valor_total, total_produtos, desconto, despesas_acessorias, uf) "
                         "VALUES (1, 1, 1, 'I', TRUNC(SYSDATE), TRUNC(SYSDATE), 20, 'A', 'NF', '1', 1, 1000, 1000, 0, "
                         "0, 'RS')"),
             std::string("INSERT INTO korva_mat.nota_devolucao (sequencial_nota_devolucao, sequencial_nota_saida, "
                         "codigo_fornecedor) VALUES (1, 1, 20)"),
             std::string("INSERT INTO korva_mat.entrada_nota_devolucao (sequencial_entrada_devolucao, "
                         "sequencial_nota_devolucao, data_entrada) VALUES (1, 1, TRUNC(SYSDATE))"),
             std::string("INSERT INTO korva_mat.item_nota_devolucao (sequencial_item_devolucao, "
                         "sequencial_entrada_devolucao, codigo_material, quantidade, valor_unitario, valor_mercadoria, "
                         "ncm, codigo_natureza_operacao, situacao_tributaria_icms, base_calculo_icms, "
                         "aliquota_icms_nfe, valor_icms_nfe) "
                         "VALUES (101, 1, 55, 10, 100, 1000, '02013000', '6202', '0', 1000, 12, 120)"),
         })
      db_.Sql(sql);
  }

  // The member is built before the constructor body runs, so the inserts can already use it.
  // GoogleTest makes a new fixture object for each test, which runs the inserts again.
  test::HostDatabase db_;
};

// Destination rate 18 %, interstate 12 %, fund 2 %: v = 1000 − 120 = 880 grossed up by 20 % gives
// the base 1100.00; 220.00 − 120.00 = 100.00 less the fund 20.00 goes to the destination.
TEST_F(NotarelDevolucaoRunTest, DifalDaDevolucaoGravado) {
  // The fixture has a single note, so row 1 of the grid is the note to open. Both the item editor
  // and the note detail have a B_Grava, and the form line between the two clicks tells which
  // window the next step acts on. The three rates must be typed before the calculation is clicked,
  // as the expected values depend on them: 18 and 2 make the 20 % of the gross-up, and 12 matches
  // the 120.00 already on the item. Closing the list ends the session.
  auto run = db_.Run(test::NotarelLibrary(), "Ex_F_NotasFiscais",
                     "form TF_NotasFiscais\n"
                     "check CkbEmEmissao on\n"
                     "check CkbEmitidas on\n"
                     "check CkbCanceladas on\n"
                     "check CkbDenegadas on\n"
                     "click B_Localiza\n"
                     "grid DBGrid1 row 1\n"
                     "click B_Altera\n"
                     "form TF_NotasFiscaisDetalhe\n"
                     "page PageControl1 = Itens\n"
                     "click b_ModificaItemDevolucao\n"
                     "form TF_NotasFiscaisDevolucaoItensDetalhe\n"
                     "expect DBTextNatureza = Devolução de compra\n"
                     "page PageControl1 = DIFAL\n"
                     "type DBEditDifalAliquota = 18\n"
                     "type DBEditDifalInterestadual = 12\n"
                     "type DBEditDifalPobreza = 2\n"
                     "click btnCalculoDifal\n"
                     "expect DBEditDifalBase = 1100\n"
                     "expect DBEditDifalDestino = 80\n"
                     "expect DBEditDifalValorPobreza = 20\n"
                     "click B_Grava\n"
                     "form TF_NotasFiscaisDetalhe\n"
                     "click B_Grava\n"
                     "form TF_NotasFiscais\n"
                     "close\n");
  // A failed script leaves nothing worth querying, so the test stops at this point and prints the
  // host's output, which is the place to look for the step that went wrong.
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("form opened: TF_NotasFiscaisDevolucaoItensDetalhe"), std::string::npos) << run.output;
  // The query needs no WHERE because the fixture holds one return item. It reads the table after
  // the host has finished, so it sees what was saved and not what an open form displays.
  const std::string item = db_.Sql(
      "SELECT difal_base_icms_destino, difal_valor_icms_destino, difal_valor_combate_pobreza, forma_calculo_difal "
      "FROM korva_mat.item_nota_devolucao");
  // The columns come back separated by tabs, in the order of the SELECT. The final D is the
  // calculation form registered on supplier 20. The item was inserted without it, so finding it
  // shows that the supplier's setting reached the item.
  EXPECT_NE(item.find("1100\t80\t20\tD"), std::string::npos) << item;
}

}  // namespace
}  // namespace korva
