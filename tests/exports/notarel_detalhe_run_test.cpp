// The issued-note detail played through the shipped libnotarel.so with korva-host run: a listed
// note opened from the issued-notes screen, switched to a complement category (its referenced-note
// panel appears), given a vehicle plate, its summary tax line deleted and the note saved, with the
// database holding each change.
#include <gtest/gtest.h>

#include <string>

#include "support/host_database.h"
#include "support/test_paths.h"

namespace korva {
namespace {

// Drives one edit of an issued note from the list to its detail and back, then compares the stored
// note and tax rows with what was typed. The constructor seeds exactly one note and one tax line,
// which lets the script expect a count of 1 in both grids before it changes anything. Changes
// spread over several pages of the detail are saved by a single B_Grava, and the database is read
// only after the host has ended.
class NotarelDetalheRunTest : public testing::Test {
 protected:
  // The note starts in category 1; of the two categories only the second sets nota_complemento,
  // which is what the switch in the script depends on. The tax line is consistent with the note:
  // 100 × 12 % = 12.
  NotarelDetalheRunTest() : db_(false) {
    for (const char* sql : {
             "INSERT INTO korva.config_korva (calculo_faturamento) VALUES ('METODO_A')",
             "INSERT INTO korva_fis.pais (sequencial_pais, codigo_pais) VALUES (1, 1058)",
             "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, ramo_atividade, uf, sequencial_pais) "
             "VALUES (1, 'Korva Carnes', 'FRIG', 'SC', 1)",
             "INSERT INTO korva.empresas_permitidas (codigo_empresa) VALUES (1)",
             "INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (1, 0)",
             "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, uf) "
             "VALUES (10, 'Cliente Dez', '10.000.000/0001-10', 'SC')",
             "INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (1, 'Real')",
             "INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao) "
             "VALUES (1, 'Venda', 'S')",
             "INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, "
             "nota_complemento) VALUES (2, 'Complemento', 'S', 1)",
             "INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao, saida) VALUES (1, 'ICMS', 1)",
             "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, situacao, "
             "data_emissao, data_saida, codigo_cliente, origem, especie, serie, codigo_indice, "
             "sequencial_categoria_pedido, valor_total) "
             "VALUES (1, 1, 1, 'I', TRUNC(SYSDATE), TRUNC(SYSDATE), 10, 'A', 'NF', '1', 1, 1, 100)",
             "INSERT INTO korva_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, "
             "codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, aliquota, imposto_debitado) "
             "VALUES (1, 1, 1, 1, 100, 12, 12)",
         })
      db_.Sql(sql);
  }

  test::HostDatabase db_;
};

TEST_F(NotarelDetalheRunTest, NotaAlteradaNoDetalheEGravada) {
  // The deletion asks for confirmation, so the message line must directly follow the click that
  // raises it. The tax grid is checked on both sides of the deletion, going from 1 to 0 before the
  // note is saved.
  auto run = db_.Run(test::NotarelLibrary(), "Ex_F_NotasFiscais",
      "form TF_NotasFiscais\n"
      "check CkbEmitidas on\n"
      "click B_Localiza\n"
      "expect DBGrid1 = 1\n"
      "grid DBGrid1 row 1\n"
      "click B_Altera\n"
      "form TF_NotasFiscaisDetalhe\n"
      "expect PageControl1 = Corpo da Nota\n"
      "expect DBEditNotaSaida = 1\n"
      "type DBEditCategoria = 2\n"
      "expect DBTextCategoria = Complemento\n"
      // The complement category shows the referenced-note panel: its number takes typing.
      "type DBEditNumeroReferenciada = 77\n"
      "page PageControl1 = Transporte\n"
      "type DBEditPlaca = abc1d23\n"
      "page PageControl1 = Valores\n"
      "expect DBGridTributacao = 1\n"
      "click b_ExcluiTributacao\n"
      "message Yes Deseja excluir registro?\n"
      "expect DBGridTributacao = 0\n"
      "click B_Grava\n"
      "form TF_NotasFiscais\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("form opened: TF_NotasFiscaisDetalhe \"Detalhes Nota Fiscal\""), std::string::npos)
      << run.output;
  const std::string nota =
      db_.Sql("SELECT sequencial_categoria_pedido, placa_veiculo FROM korva_mat.nota_saida WHERE sequencial_nota_saida = 1");
  // The plate is typed as abc1d23 and stored in capitals, and the category has moved from 1 to 2.
  EXPECT_NE(nota.find("2\tABC1D23"), std::string::npos) << nota;
  // The label in front of the count makes the match exact: a bare 0 could be found in another
  // number, whereas "linhas=0" cannot match "linhas=10". The count covers the whole table, which
  // held just the seeded line.
  const std::string linhas = db_.Sql("SELECT 'linhas=' || COUNT(*) FROM korva_fis.tributacao_saida");
  EXPECT_NE(linhas.find("linhas=0"), std::string::npos) << linhas;
}

}  // namespace
}  // namespace korva
