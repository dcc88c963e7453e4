// The payables of an inbound invoice played through the shipped libfaturel.so with korva-host
// run: the payable proposed from the invoice falls due as the delivered purchase order's payment
// terms say and is saved in the payables editor.
#include <gtest/gtest.h>

#include <string>

#include "support/host_database.h"
#include "support/test_paths.h"

namespace korva {
namespace {

class NotaEntradaTitulosRunTest : public testing::Test {
 protected:
  NotaEntradaTitulosRunTest() : db_(false) {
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
             // The purchase order the invoice delivers is paid 28 days after the invoice's emission.
             "INSERT INTO korva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, codigo_empresa, "
             "codigo_fornecedor, valor_total, ano_processo_compra, numero_processo_compra) "
             "VALUES (2026, 15, 'OC-15', 1, 10, 250, 2026, 9)",
             "INSERT INTO korva_mat.ordem_compra_entregue (sequencial_ordem_compra_entregue, sequencial_nota_entrada, "
             "ano_ordem_compra, numero_ordem_compra) VALUES (1, 7, 2026, 15)",
             "INSERT INTO korva_mat.forma_pagamento (codigo_forma_pagamento, descricao, dias) VALUES (1, '28 dias', 28)",
             "INSERT INTO korva_mat.pagamento_compra (codigo_fornecedor, ano_processo_compra, numero_processo_compra, "
             "codigo_forma_pagamento, data_vencimento) VALUES (10, 2026, 9, 1, TRUNC(SYSDATE) + 26)",
         })
      db_.Sql(sql);
  }

  test::ProcessResult Run(const std::string& script) {
    return db_.Run(test::FaturelLibrary(), "ex_nota_entrada",
                   "modal TF_Consulta_Divergencia_Detalhe_Novo OK\n"
                   "form TF_Nota_Entrada_Novo\nselect Combo_Empresa = (01) Korva Carnes Ltda\n"
                   + script);
  }

  // The one value the statement answers.
  std::string Valor(const std::string& sql) {
    const std::string linhas = db_.Sql(sql);
    const std::string valor = linhas.substr(linhas.find('\n') + 1);
    return valor.substr(0, valor.find('\n'));
  }

  test::HostDatabase db_;
};

TEST_F(NotaEntradaTitulosRunTest, ThePayableProposedFromTheInvoiceFallsDueByThePurchaseOrdersTermsAndIsSaved) {
  // Later than the company's least 5 days after the entry: the terms' date wins.
  const std::string vencimento = Valor("SELECT TO_CHAR(TRUNC(SYSDATE) + 26, 'DD/MM/YYYY') FROM dual");
  auto run = Run(
      "click btnLocaliza\n"
      "click B_Altera\n"
      "form TF_Nota_Entrada_Detalhe_Novo\n"
      "page PageControl1 = Fin&anceiro\n"
      "click b_add_vencimento\n"
      "form TF_Titulo_Pagar_Detalhe\n"
      "expect DBDateEdit3 = " + vencimento + "\n"
      "expect DBDateEdit2 = " + vencimento + "\n"
      "expect DBEdit7 = 250,00\n"
      "click B_Grava\n"
      "form TF_Nota_Entrada_Detalhe_Novo\n"
      "expect view_Titulo_Pagar = 1\n"
      "expect view_Titulo_Pagar ~ R$\n"
      "click B_Sair\n"
      "form TF_Nota_Entrada_Novo\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(db_.Sql("SELECT sequencial_nota_entrada, codigo_fornecedor, TO_CHAR(data_vencimento, 'DD/MM/YYYY'), valor, "
                    "origem FROM korva_fin.titulo_pagar"),
            "SEQUENCIAL_NOTA_ENTRADA\tCODIGO_FORNECEDOR\tTO_CHAR(DATA_VENCIMENTO,'DD/MM/YYYY')\tVALOR\tORIGEM\n"
            "7\t10\t" + vencimento + "\t250\tM\n");
}

}  // namespace
}  // namespace korva
