// The advance payables of an inbound invoice's supplier played through the shipped libfaturel.so
// with korva-host run: adding payables offers the supplier's settled advances, the chosen one is
// linked to the invoice and listed with its payables, and the payables delete button unlinks it
// after the user confirms.
#include <gtest/gtest.h>

#include <string>

#include "support/host_database.h"
#include "support/test_paths.h"

namespace korva {
namespace {

class NotaEntradaAdiantamentoRunTest : public testing::Test {
 protected:
  NotaEntradaAdiantamentoRunTest() : db_(false) {
    for (const char* sql : {
             "INSERT INTO korva.config_korva (ativa_log_auditoria, ativa_nota_entrada_unificada, codigo_pais_empresa) "
             "VALUES (0, 1, 55)",
             "INSERT INTO korva_fis.pais (sequencial_pais, codigo_pais) VALUES (1, 55)",
             "INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$')",
             "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, uf, sequencial_pais, cgc, codigo_indice) "
             "VALUES (1, 'Korva Carnes Ltda', 'SP', 1, '12.345.678/0001-95', 1)",
             "INSERT INTO korva.empresas_permitidas (codigo_empresa) VALUES (1)",
             "INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe) VALUES (1, 1, 2)",
             "INSERT INTO korva_fin.parametros (codigo_empresa, id_parametro, dias_minimo_vencimento) VALUES (1, 1, 5)",
             "INSERT INTO korva_rh.funcionario (id_funcionario, nome, username, visualizar_titulo_pagar) "
             "SELECT 1, 'Compras', USER, 1 FROM dual",
             "INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) "
             "VALUES (3, 'DUP', 'DUPLICATA')",
             "INSERT INTO korva_fin.especie_titulo_usuario (id_especie_titulo, usuario) SELECT 3, USER FROM dual",
             "INSERT INTO korva_mat.parametro_materiais (codigo_empresa, sequencial_especie_default, complemento_titulo) "
             "VALUES (1, 3, 1)",
             "INSERT INTO korva_ven.entidade (id_entidade, razao_social, ativa) VALUES (100, 'Ferragens Serrano', 1)",
             "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, id_entidade, situacao) "
             "VALUES (10, 'Ferragens Serrano', '11.111.111/0001-11', 'PR', 100, 'A')",
             "INSERT INTO korva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico, "
             "especie_padrao, serie_padrao) VALUES (1, '01', 'Nota Fiscal', 0, 'NF', '1')",
             "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, "
             "utiliza_permissao_usuario, id_modelo_documento_efd, devolucao, sequencial_especie_titulo) "
             "VALUES (1, 'Compra de insumos', 1, 0, 1, 0, 3)",
             "INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, "
             "situacao, origem, data_emissao, data_entrada, sequencial_categoria_entrada, codigo_fornecedor, "
             "codigo_indice, total_produtos, valor_total, importada) VALUES (7, 1, 880, '1', 'NF', 'A', 'M', "
             "TRUNC(SYSDATE) - 2, TRUNC(SYSDATE), 1, 10, 1, 250, 250, 0)",
             // An advance paid to the supplier and settled, not yet applied to any invoice.
             "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, "
             "numero_titulo, valor, origem, data_emissao, data_vencimento, data_baixa, sequencial_especie_titulo, "
             "codigo_indice, codigo_empresa_local) VALUES (20, 1, 10, 'AD-20', 100, 'A', TRUNC(SYSDATE) - 10, "
             "TRUNC(SYSDATE) - 5, TRUNC(SYSDATE) - 5, 3, 1, 1)",
         })
      db_.Sql(sql);
  }

  test::ProcessResult Run(const std::string& script) {
    return db_.Run(test::FaturelLibrary(), "ex_nota_entrada",
                   "modal TF_Consulta_Divergencia_Detalhe_Novo OK\n"
                   "form TF_Nota_Entrada_Novo\nselect Combo_Empresa = (01) Korva Carnes Ltda\n"
                   + script);
  }

  test::HostDatabase db_;
};

TEST_F(NotaEntradaAdiantamentoRunTest, ASettledAdvanceIsLinkedToTheInvoiceAndUnlinkedByTheDeleteButton) {
  auto run = Run(
      "click btnLocaliza\n"
      "click B_Altera\n"
      "form TF_Nota_Entrada_Detalhe_Novo\n"
      "page PageControl1 = Fin&anceiro\n"
      "click b_add_vencimento\n"
      "form TF_Nota_Entrada_Detalhe_Titulo_Adiantamento\n"
      "expect DBGrid1 = 1\n"
      "expect DBGrid1 ~ AD-20\n"
      "click SpeedButton1\n"
      "message OK ATENÇÃO: É necessário selecionar o(s) Titulo(s) !\n"
      "grid DBGrid1 row 1\n"
      "click SpeedButton1\n"
      "close\n"
      // The rest of the invoice's value is proposed to the payables editor, left without saving.
      "form TF_Titulo_Pagar_Detalhe\n"
      "click B_Sair\n"
      "message No Dados alterados. Deseja gravar o registro?\n"
      "form TF_Nota_Entrada_Detalhe_Novo\n"
      "expect view_Titulo_Pagar = 1\n"
      "expect view_Titulo_Pagar ~ AD-20\n"
      "grid view_Titulo_Pagar row 1\n"
      "click b_exclui_vencimento\n"
      "message Yes Deseja DESVINCULAR o título de adiantamento da Nota?\n"
      "expect view_Titulo_Pagar = 0\n"
      "click B_Sair\n"
      "form TF_Nota_Entrada_Novo\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The advance stays a payable of the supplier, free for another invoice.
  EXPECT_EQ(db_.Sql("SELECT sequencial_titulo_pagar, NVL(TO_CHAR(sequencial_nota_entrada), '-') FROM korva_fin.titulo_pagar"),
            "SEQUENCIAL_TITULO_PAGAR\tNVL(TO_CHAR(SEQUENCIAL_NOTA_ENTRADA),'-')\n20\t-\n");
}

}  // namespace
}  // namespace korva
