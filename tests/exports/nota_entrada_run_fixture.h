#pragma once
// A database for the inbound-invoice screens played through the shipped libfaturel.so with
// korva-host run: company 1 (Korva Carnes Ltda) of country 55 issuing electronic invoices, the
// currency index 1, supplier 10 and the inbound category 1 of document model 01. Each test adds
// on top what its screen needs: the payables set-up, the stored invoice 7, the registers a
// domestic item is checked against.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "support/host_database.h"
#include "support/process.h"
#include "support/test_paths.h"

namespace korva::test {

class NotaEntradaRunFixture : public testing::Test {
 protected:
  // `fornecedor`: the name of supplier 10 and of its entity.
  explicit NotaEntradaRunFixture(const std::string& fornecedor) : db_(false) {
    Sql({
        "INSERT INTO korva.config_korva (ativa_log_auditoria, ativa_nota_entrada_unificada, codigo_pais_empresa) "
        "VALUES (0, 1, 55)",
        "INSERT INTO korva_fis.pais (sequencial_pais, codigo_pais) VALUES (1, 55)",
        "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, uf, sequencial_pais, cgc) "
        "VALUES (1, 'Korva Carnes Ltda', 'SP', 1, '12.345.678/0001-95')",
        "INSERT INTO korva.empresas_permitidas (codigo_empresa) VALUES (1)",
        "INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (1, 'Real')",
        "INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe) VALUES (1, 1, 2)",
        "INSERT INTO korva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico, "
        "especie_padrao, serie_padrao) VALUES (1, '01', 'Nota Fiscal', 0, 'NF', '1')",
        // Category 1 buys goods into stock.
        "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, "
        "utiliza_permissao_usuario, id_modelo_documento_efd, devolucao, estoque) "
        "VALUES (1, 'Compra de insumos', 1, 0, 1, 0, 1)",
    });
    db_.Sql("INSERT INTO korva_ven.entidade (id_entidade, razao_social, ativa) VALUES (100, '" + fornecedor + "', 1)");
    db_.Sql("INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, id_entidade, situacao) "
            "VALUES (10, '" + fornecedor + "', '11.111.111/0001-11', 'PR', 100, 'A')");
  }

  void Sql(std::initializer_list<const char*> comandos) {
    for (const char* sql : comandos)
      db_.Sql(sql);
  }

  // What payables of the invoices need: the index's symbol, the company's index, the least days
  // to a due date, a clerk who sees payables, and the title kind DUP the user may take, which is
  // the materials' default and the category's.
  void Financeiro() {
    Sql({
        "UPDATE korva_fin.indice SET cifra = 'R$' WHERE codigo_indice = 1",
        "UPDATE korva_fis.empresa SET codigo_indice = 1 WHERE codigo_empresa = 1",
        "INSERT INTO korva_fin.parametros (codigo_empresa, id_parametro, dias_minimo_vencimento) VALUES (1, 1, 5)",
        "INSERT INTO korva_rh.funcionario (id_funcionario, nome, username, visualizar_titulo_pagar) "
        "SELECT 1, 'Compras', USER, 1 FROM dual",
        "INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) "
        "VALUES (3, 'DUP', 'DUPLICATA')",
        "INSERT INTO korva_fin.especie_titulo_usuario (id_especie_titulo, usuario) SELECT 3, USER FROM dual",
        "INSERT INTO korva_mat.parametro_materiais (codigo_empresa, sequencial_especie_default, complemento_titulo) "
        "VALUES (1, 3, 1)",
        "UPDATE korva_mat.categoria_nota_entrada SET sequencial_especie_titulo = 3 WHERE sequencial_categoria_entrada = 1",
    });
  }

  // Invoice 880 of supplier 10 (sequence 7) in category 1, open, typed by hand and entered today:
  // 250,00 of goods, emitted `diasDesdeEmissao` days ago.
  void NotaEntrada7(int diasDesdeEmissao = 0) {
    db_.Sql("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, "
            "situacao, origem, data_emissao, data_entrada, sequencial_categoria_entrada, codigo_fornecedor, "
            "codigo_indice, total_produtos, valor_total, importada) VALUES (7, 1, 880, '1', 'NF', 'A', 'M', "
            "TRUNC(SYSDATE)" + (diasDesdeEmissao == 0 ? std::string() : " - " + std::to_string(diasDesdeEmissao)) +
            ", TRUNC(SYSDATE), 1, 10, 1, 250, 250, 0)");
  }

  // The fiscal registers a domestic item of CFOP 1102, material 7 and warehouse 3 is checked
  // against: an exempt ICMS situation 40, PIS/COFINS credit base and kind 1 allowed for the CFOP,
  // IPI situation 03 and PIS/COFINS situation 70.
  void RegistrosItemNacional() {
    Sql({
        // From another state: the supplier is in PR, the company in SP.
        "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
        "VALUES (1102, 'Compra', 'E', 'FE')",
        "INSERT INTO korva_mat.almoxarifado (id_almoxarifado, codigo_almoxarifado, nome, codigo_empresa) "
        "VALUES (1, 3, 'Almoxarifado Central', 1)",
        "INSERT INTO korva_mat.estoque (codigo_almoxarifado, codigo_material, ativo) VALUES (3, 7, '1')",
        "INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao) "
        "VALUES (40, 'Isenta', 2)",
        "INSERT INTO korva_fis.base_credito_pis_cofins (codigo_credito, descricao) VALUES (1, 'Aquisição')",
        "INSERT INTO korva_fis.tipo_credito_pis_cofins (codigo_credito, descricao) VALUES (1, 'Alíquota básica')",
        "INSERT INTO korva_fis.base_credito_cfop (codigo_natureza_operacao, codigo_base_credito) VALUES (1102, 1)",
        "INSERT INTO korva_fis.tipo_credito_cfop (codigo_natureza_operacao, codigo_tipo_credito) VALUES (1102, 1)",
        "INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, codigo_tipo_tributacao, operacao) "
        "VALUES ('03', 2, 'E')",
        "INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, operacao, "
        "codigo_situacao_pis_cofins, codigo_tipo_tributacao) VALUES ('70', 'E', 70, 2)",
    });
  }

  // Plays `script` on the inbound-invoice browser. The session hands over no company: the clerk
  // picks it in the browser. The list of divergences a save finds is looked at and closed.
  ProcessResult Run(const std::string& script) {
    return db_.Run(FaturelLibrary(), "ex_nota_entrada",
                   "modal TF_Consulta_Divergencia_Detalhe_Novo OK\n"
                   "form TF_Nota_Entrada_Novo\nselect Combo_Empresa = (01) Korva Carnes Ltda\n" + script);
  }

  // The value lines of a query's printed result (its heading left out).
  std::string Valores(const std::string& sql) {
    const std::string saida = db_.Sql(sql);
    return saida.substr(saida.find('\n') + 1);
  }

  // The one value the statement answers.
  std::string Valor(const std::string& sql) {
    const std::string valores = Valores(sql);
    return valores.substr(0, valores.find('\n'));
  }

  HostDatabase db_;
};

}  // namespace korva::test
