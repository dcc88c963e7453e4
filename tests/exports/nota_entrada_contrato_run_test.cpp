// The expense contract of an inbound invoice played through the shipped libfaturel.so with
// korva-host run: the contract typed shows its description, the instalment typed fills its due
// date and value, a due date before the entry is refused, and the invoice is saved with them.
#include <gtest/gtest.h>

#include <string>

#include "support/host_database.h"
#include "support/test_paths.h"

namespace korva {
namespace {

class NotaEntradaContratoRunTest : public testing::Test {
 protected:
  NotaEntradaContratoRunTest() : db_(false) {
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
             // Two open instalments of the supplier's cleaning contract.
             "INSERT INTO korva_fin.tipo_contrato (id_tipo_contrato, descricao, tipo) VALUES (1, 'Serviços', 'FO')",
             "INSERT INTO korva_fin.contrato (id_contrato, id_tipo_contrato, codigo_fornecedor, descricao) "
             "VALUES (5, 1, 10, 'Limpeza')",
             "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, id_contrato, numero_titulo, valor, "
             "data_vencimento, codigo_fornecedor, origem) VALUES (50, 5, 'C5-1', 300, TRUNC(SYSDATE) + 10, 10, 'T')",
             "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, id_contrato, numero_titulo, valor, "
             "data_vencimento, codigo_fornecedor, origem) VALUES (51, 5, 'C5-2', 250, TRUNC(SYSDATE) + 40, 10, 'T')",
             "UPDATE korva_mat.categoria_nota_entrada SET contrato_despesa = 1",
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

TEST_F(NotaEntradaContratoRunTest, TheContractAndInstalmentTypedAreCheckedAndSavedWithTheInvoice) {
  const std::string vencimento = Valor("SELECT TO_CHAR(TRUNC(SYSDATE) + 40, 'DD/MM/YYYY') FROM dual");
  const std::string ontem = Valor("SELECT TO_CHAR(TRUNC(SYSDATE) - 1, 'DD/MM/YYYY') FROM dual");
  auto run = Run(
      "click btnLocaliza\n"
      "click B_Altera\n"
      "form TF_Nota_Entrada_Detalhe_Novo\n"
      "type edtContrato = 5\n"
      "expect txtContrato = Limpeza\n"
      "type edtParcela = C5-2\n"
      "expect edtDataVencimento = " + vencimento + "\n"
      "expect txtValor ~ 250\n"
      "type edtDataVencimento = " + ontem + "\n"
      "message OK Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título "
      "do contrato!\n"
      "type edtDataVencimento = " + vencimento + "\n"
      "click B_Grava\n"
      "message Yes Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?\n"
      "form TF_Nota_Entrada_Novo\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(db_.Sql("SELECT id_contrato, TO_CHAR(vencimento_parcela, 'DD/MM/YYYY') FROM korva_mat.nota_entrada"),
            "ID_CONTRATO\tTO_CHAR(VENCIMENTO_PARCELA,'DD/MM/YYYY')\n5\t" + vencimento + "\n");
}

}  // namespace
}  // namespace korva
