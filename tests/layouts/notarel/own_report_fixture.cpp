/*
 * Seeds the database the guide tests start from and lets each test extend it. The constructor
 * reshapes rows already present and adds one load list, two customers and a second company around
 * them. Tests then add notes, items and settings before running a layout. The product counter
 * lasts the whole test, so repeated AddProducts calls extend one sequence.
 */
#include "own_report_fixture.h"

#include <fmt/format.h>

#include <fstream>

#include "layouts/services/layout_settings.h"

namespace korva::test {

OwnReportGuideTest::OwnReportGuideTest() {
  // Runs before company 3 is inserted: without a WHERE it would give that company this address
  // too.
  db.Execute("UPDATE korva_fis.empresa SET cidade = 'CAMPINAS', uf = 'SP', endereco = 'RUA A', numero = '10'");
  db.Execute("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (3, 'CALVORO MATRIZ SA')");
  db.Execute("INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cidade, uf) "
             "VALUES (20, 'MERCADO CENTRAL', 'SAO PAULO', 'SP')");
  db.Execute("INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cidade, uf) "
             "VALUES (21, 'ATACADO NORTE', 'MANAUS', 'AM')");
  db.Execute("INSERT INTO korva_fro.equipamento (codigo_equipamento, descricao_equipamento) VALUES (7, 'CAMINHAO BAU')");
  db.Execute("INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, codigo_veiculo, placa_veiculo, "
             "numero_lacre, data_saida) VALUES (900, 1, 7, 'ABC1234', 'L-99', TO_DATE('15/03/2024 06:30', "
             "'DD/MM/YYYY HH24:MI'))");
  // Neither this update nor the next has a WHERE, so they cover every order and note present;
  // notes from AddNote come later and keep their own values.
  db.Execute("UPDATE korva_ven.pedido SET sequencial_romaneio = 900");
  db.Execute("UPDATE korva_mat.nota_saida SET situacao = 'I', nota_saida = 123, codigo_cliente = 20, "
             "sequencial_romaneio = 900, data_emissao = TO_DATE('14/03/2024', 'DD/MM/YYYY')");
  db.Execute("DELETE FROM korva_ven.item_saida_produto");
  db.Execute("INSERT INTO korva.clausula_in (chave, numero) VALUES ('0', 10)");
  form.RDprint2.TamanhoQteLinhas = 66;
  form.RDprint2.TamanhoQteColunas = 160;
}

OwnReportGuideTest::~OwnReportGuideTest() { layouts::UsaArquivoConfiguracaoLayout(""); }

// Product and item share one id, 100 plus the counter: a first call with 2 creates 101 and 102,
// and the next starts at 103 even for another note.
void OwnReportGuideTest::AddProducts(int count, int note) {
  for (int i = 0; i < count; ++i, ++nextProduct_) {
    db.Execute(fmt::format("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, "
                           "descricao_faturamento, especie_volume, sif) "
                           "VALUES ({0}, 'P{1:02}', 'X', 'PRODUTO {1}', 'CAIXAS', '4321')",
                           100 + nextProduct_, nextProduct_));
    db.Execute(fmt::format("INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
                           "sequencial_produto, quantidade, peso) VALUES ({0}, {1}, {0}, 10, 1000.5)",
                           100 + nextProduct_, note));
  }
}

void OwnReportGuideTest::AddNote(int note, int number) {
  db.Execute(fmt::format("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, "
                         "situacao, nota_saida, codigo_cliente, sequencial_romaneio, data_emissao) "
                         "VALUES ({0}, 1, 10, 'G', {1}, 21, 900, TO_DATE('14/03/2024', 'DD/MM/YYYY'))",
                         note, number));
}

void OwnReportGuideTest::Settings(const std::string& text) {
  const std::string ini = dir_.File("layouts.ini");
  // The temporary stream closes at the end of this statement, so the text is written out before
  // the path is handed over.
  std::ofstream(ini) << "[Layouts]\n" << text;
  layouts::UsaArquivoConfiguracaoLayout(ini);
}

}  // namespace korva::test
