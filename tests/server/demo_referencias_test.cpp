// The codes the demo's rows name are rows of the tables they name: each code below is looked up
// there by the screens (an inbound item's CFOP against its PIS/COFINS credit base and type, an
// order against its customer, category, salesperson …), so a code of the demo that its table does
// not hold stops a clerk at a screen that the demo company should let through.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "server/database_setup.h"
#include "support/schema_database.h"
#include "support/temp_dir.h"

namespace korva::server {
namespace {

struct Referencia {
  const char* linhas;  // the rows that name the code
  const char* coluna;
  const char* tabela;  // the table the code names
  const char* chave;
};

const Referencia kReferencias[] = {
    // An inbound item's CFOP takes its PIS/COFINS credit base and type from these.
    {"korva_fis.base_credito_cfop", "codigo_base_credito", "korva_fis.base_credito_pis_cofins", "codigo_credito"},
    {"korva_fis.base_credito_cfop", "codigo_natureza_operacao", "korva_mat.natureza_operacao", "codigo_natureza_operacao"},
    {"korva_fis.tipo_credito_cfop", "codigo_tipo_credito", "korva_fis.tipo_credito_pis_cofins", "codigo_credito"},
    {"korva_fis.tipo_credito_cfop", "codigo_natureza_operacao", "korva_mat.natureza_operacao", "codigo_natureza_operacao"},
    {"korva_mat.item_entrada", "codigo_base_credito", "korva_fis.base_credito_pis_cofins", "codigo_credito"},
    {"korva_mat.item_entrada", "codigo_natureza_operacao", "korva_mat.natureza_operacao", "codigo_natureza_operacao"},
    {"korva_mat.item_entrada", "codigo_material", "korva_mat.material", "codigo_material"},
    {"korva_mat.depara_natureza_operacao", "codigo_natureza_operacao_para", "korva_mat.natureza_operacao",
     "codigo_natureza_operacao"},
    {"korva_mat.material_fornecedor", "codigo_material", "korva_mat.material", "codigo_material"},
    {"korva_mat.material_fornecedor", "codigo_fornecedor", "korva_mat.fornecedor", "codigo_fornecedor"},
    {"korva_mat.nota_entrada", "codigo_fornecedor", "korva_mat.fornecedor", "codigo_fornecedor"},
    {"korva_mat.fornecedor", "codigo_empenho", "korva_ger.empenho", "codigo_empenho"},
    {"korva_mat.fornecedor", "codigo_banco", "korva_fin.banco", "codigo_banco"},
    {"korva_mat.fornecedor", "id_entidade", "korva_ven.entidade", "id_entidade"},
    // Products, their materials and fiscal classes.
    {"korva_ven.produto", "codigo_material", "korva_mat.material", "codigo_material"},
    {"korva_mat.material", "id_classificacao_fiscal", "korva_fis.classificacao_fiscal", "id_classificacao_fiscal"},
    {"korva_mat.material", "codigo_unidade_medida", "korva_mat.unidade_medida", "codigo_unidade_medida"},
    {"korva_fis.classificacao_fiscal", "codigo_situacao_pis_cofins", "korva_fis.situacao_tributaria_pis_cofins",
     "codigo_situacao_tributaria"},
    {"korva_ven.item_grupo_icms", "codigo_situacao_tributaria", "korva_fis.situacao_tributaria",
     "codigo_situacao_tributaria"},
    {"korva_ven.item_preco", "sequencial_produto", "korva_ven.produto", "sequencial_produto"},
    {"korva_ven.item_preco", "sequencial_tabela_preco", "korva_ven.tabela_preco", "sequencial_tabela_preco"},
    // Orders and their items.
    {"korva_ven.pedido", "codigo_empresa", "korva_fis.empresa", "codigo_empresa"},
    {"korva_ven.pedido", "codigo_cliente", "korva_fin.cliente", "codigo_cliente"},
    {"korva_ven.pedido", "codigo_representante", "korva_fin.representante", "codigo_representante"},
    {"korva_ven.pedido", "codigo_natureza_operacao", "korva_mat.natureza_operacao", "codigo_natureza_operacao"},
    {"korva_ven.pedido", "sequencial_categoria_pedido", "korva_ven.categoria_pedido", "sequencial_categoria_pedido"},
    {"korva_ven.pedido", "sequencial_condicao_pagamento", "korva_ven.condicao_pagamento",
     "sequencial_condicao_pagamento"},
    {"korva_ven.pedido", "sequencial_tabela_preco", "korva_ven.tabela_preco", "sequencial_tabela_preco"},
    {"korva_ven.pedido", "id_especie_cobranca", "korva_fin.especie_cobranca", "id_especie_cobranca"},
    {"korva_ven.pedido", "sequencial_romaneio", "korva_ven.romaneio", "sequencial_romaneio"},
    {"korva_ven.item_pedido", "sequencial_pedido", "korva_ven.pedido", "sequencial_pedido"},
    {"korva_ven.item_pedido", "sequencial_produto", "korva_ven.produto", "sequencial_produto"},
    {"korva_fin.cliente_tabela_preco", "codigo_cliente", "korva_fin.cliente", "codigo_cliente"},
    {"korva_fin.cliente_tabela_preco", "sequencial_tabela_preco", "korva_ven.tabela_preco", "sequencial_tabela_preco"},
    {"korva_fin.cliente", "id_entidade", "korva_ven.entidade", "id_entidade"},
    // Load lists and carriers.
    {"korva_ven.romaneio", "codigo_empresa", "korva_fis.empresa", "codigo_empresa"},
    {"korva_ven.romaneio", "sequencial_transportadora", "korva_ven.transportadora", "sequencial_transportadora"},
    {"korva_ven.transportadora", "id_entidade", "korva_ven.entidade", "id_entidade"},
    {"korva_fis.cte_viagem_abastecimento", "codigo_fornecedor", "korva_ven.entidade", "id_entidade"},
    // Outbound notes, their items and electronic notes.
    {"korva_mat.nota_saida", "codigo_empresa", "korva_fis.empresa", "codigo_empresa"},
    {"korva_mat.nota_saida", "codigo_cliente", "korva_fin.cliente", "codigo_cliente"},
    {"korva_mat.nota_saida", "sequencial_categoria_pedido", "korva_ven.categoria_pedido",
     "sequencial_categoria_pedido"},
    {"korva_mat.nota_saida", "id_especie_cobranca", "korva_fin.especie_cobranca", "id_especie_cobranca"},
    {"korva_mat.nota_saida", "sequencial_transportadora", "korva_ven.transportadora", "sequencial_transportadora"},
    {"korva_mat.nota_saida", "codigo_indice", "korva_fin.indice", "codigo_indice"},
    {"korva_mat.nota_saida", "id_nota_fiscal", "korva_nfe.nota_fiscal", "id_nota_fiscal"},
    {"korva_ven.item_saida_produto", "sequencial_nota_saida", "korva_mat.nota_saida", "sequencial_nota_saida"},
    {"korva_ven.item_saida_produto", "sequencial_produto", "korva_ven.produto", "sequencial_produto"},
    {"korva_ven.item_saida_produto", "codigo_natureza_operacao", "korva_mat.natureza_operacao",
     "codigo_natureza_operacao"},
    {"korva_nfe.item_nota", "id_nota_fiscal", "korva_nfe.nota_fiscal", "id_nota_fiscal"},
    {"korva_nfe.item_nota", "cfop", "korva_mat.natureza_operacao", "codigo_natureza_operacao"},
    // Receivables and the accounts they are collected on.
    {"korva_fin.titulo_receber", "codigo_cliente", "korva_fin.cliente", "codigo_cliente"},
    {"korva_fin.titulo_receber", "sequencial_especie_titulo", "korva_fin.especie_titulo", "sequencial_especie_titulo"},
    {"korva_fin.titulo_receber", "id_especie_cobranca", "korva_fin.especie_cobranca", "id_especie_cobranca"},
    {"korva_fin.titulo_receber", "codigo_empenho", "korva_ger.empenho", "codigo_empenho"},
    {"korva_fin.titulo_receber", "codigo_indice", "korva_fin.indice", "codigo_indice"},
    {"korva_fin.titulo_receber", "sequencial_nota_saida", "korva_mat.nota_saida", "sequencial_nota_saida"},
    {"korva_fin.agencia", "codigo_banco", "korva_fin.banco", "codigo_banco"},
    {"korva_fin.conta_corrente", "sequencial_agencia", "korva_fin.agencia", "sequencial_agencia"},
    {"korva_fin.conta_corrente_especie", "sequencial_conta_corrente", "korva_fin.conta_corrente",
     "sequencial_conta_corrente"},
    {"korva_fin.conta_corrente_especie", "id_especie_cobranca", "korva_fin.especie_cobranca", "id_especie_cobranca"},
};

void PrintTo(const Referencia& r, std::ostream* os) { *os << r.linhas << "." << r.coluna << " -> " << r.tabela; }

class DemoReferenciasTest : public testing::TestWithParam<Referencia> {
 protected:
  static void SetUpTestSuite() {
    dir_ = new test::TempDir;
    test::CreateSchemaDatabase(dir_->File("demo.db"), true);
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  static test::TempDir* dir_;
};

test::TempDir* DemoReferenciasTest::dir_ = nullptr;

TEST_P(DemoReferenciasTest, EveryCodeTheDemoNamesIsARowOfItsTable) {
  const Referencia& r = GetParam();
  auto connection = OpenDatabase(dir_->File("demo.db"));
  auto ausentes = connection->Prepare(std::string("SELECT DISTINCT c.") + r.coluna + " FROM " + r.linhas + " c WHERE c." +
                                      r.coluna + " IS NOT NULL AND NOT EXISTS (SELECT 1 FROM " + r.tabela + " t WHERE t." +
                                      r.chave + " = c." + r.coluna + ") ORDER BY 1");
  std::string codigos;
  while (ausentes->Step()) codigos += (codigos.empty() ? "" : ", ") + ausentes->Value(0).AsString();
  EXPECT_EQ(codigos, "") << r.linhas << "." << r.coluna << " names codes " << r.tabela << " does not hold";
}

INSTANTIATE_TEST_SUITE_P(Demo, DemoReferenciasTest, testing::ValuesIn(kReferencias));

}  // namespace
}  // namespace korva::server
