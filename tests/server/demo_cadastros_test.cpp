// The demo company's master data as the screens read it: each row below is what a screen's own
// statement finds on a fresh demo database, so that no path of the screens needs a row added by
// hand (the screens' paths themselves are played in the run tests of tests/exports); and every
// code the demo's rows name is a row of the table it names.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "server/database_setup.h"
#include "support/schema_database.h"
#include "support/temp_dir.h"

namespace korva::server {
namespace {

struct Cadastro {
  const char* oque;       // what a screen needs
  const char* sql;        // the screen's statement, or the part of it that decides
  const char* esperado;   // its rows, each row's columns joined by '/', rows by ';'
};

const Cadastro kCadastros[] = {
    {"no order still approved with a note the invoicing made (the credit panel counts an approved order as "
     "pending and its receivable as debit: such an order would count twice)",
     "SELECT COUNT(*) FROM korva_ven.pedido p WHERE p.situacao = 'A' AND EXISTS (SELECT 1 FROM korva_mat.nota_saida n "
     " WHERE n.sequencial_pedido = p.sequencial_pedido AND NVL(n.origem, 'X') <> 'M')",
     "0"},
    {"the boleto branch's load lists, sealed and ready to invoice, each order's boleto collected on its bank's account",
     "SELECT r.sequencial_romaneio, r.numero_lacre, p.situacao, a.codigo_banco "
     "  FROM korva_ven.romaneio r, korva_ven.pedido p, korva_fin.conta_corrente_especie ce, korva_fin.conta_corrente cc, "
     "       korva_fin.agencia a "
     " WHERE r.codigo_empresa = 11 AND p.sequencial_romaneio = r.sequencial_romaneio "
     "   AND ce.id_especie_cobranca = p.id_especie_cobranca AND ce.codigo_empresa = p.codigo_empresa "
     "   AND cc.sequencial_conta_corrente = ce.sequencial_conta_corrente AND a.sequencial_agencia = cc.sequencial_agencia "
     " ORDER BY 1",
     "90/000900/A/237;91/000910/A/1;92/000920/A/356;93/000930/A/89;94/000940/A/756"},
    {"the receipt screen's write-off types, each of its kind letter",
     "SELECT codigo_tipo_baixa, tipo FROM korva_fin.tipo_baixa WHERE receber = 1 ORDER BY 1",
     "1/D;2/B;3/C;4/V;5/F;6/N"},
    {"the receipt adjustments' accounts (the receipt parameters)",
     "SELECT CA1.Conta, CA2.Conta, CD1.Conta, CD2.Conta, P.Rec_Acrescimo1_Permite_Conta, P.Rec_Desconto1_Permite_Conta "
     "  FROM korva_fin.parametros P, korva_fis.conta_contabil CA1, korva_fis.conta_contabil CA2, "
     "       korva_fis.conta_contabil CD1, korva_fis.conta_contabil CD2 "
     " WHERE P.codigo_empresa = 1 AND P.Rec_Acrescimo1 = CA1.codigo_conta_contabil (+) "
     "   AND P.Rec_Acrescimo2 = CA2.codigo_conta_contabil (+) AND P.Rec_Desconto1 = CD1.codigo_conta_contabil (+) "
     "   AND P.Rec_Desconto2 = CD2.codigo_conta_contabil (+)",
     "3301/3302/4301/4302/1/1"},
    {"the cheque reader and the typed receivables' bank account",
     "SELECT utiliza_leitor_cheque, conta_corrente_titulo_receber FROM korva.config_korva", "1/1"},
    {"the collection account's own boleto numbering and its nosso-número range",
     "SELECT NVL(b.tipo_numeracao_boleto, 'B'), NVL(cc.numero_boleto, 0), cc.nosso_numero_ini, cc.nosso_numero_fim, "
     "       cc.flag_mensagem, cc.quantidade_resta_msg "
     "  FROM korva_fin.banco b, korva_fin.agencia ag, korva_fin.conta_corrente cc "
     " WHERE ag.codigo_banco = b.codigo_banco AND cc.sequencial_agencia = ag.sequencial_agencia "
     "   AND b.codigo_banco = 237 AND cc.sequencial_conta_corrente = 10",
     "C/0/1/99999/1/100"},
    {"the banks that pay electronically (the payment modality's paying bank)",
     "SELECT codigo_banco, leiaute_pagfor FROM korva_fin.banco WHERE remessa_pagamento_eletronico IS NOT NULL "
     "ORDER BY 1",
     "1/CNAB 240;756/CNAB 240"},
    {"the output tax types of the company's country (a note's taxation picker)",
     "SELECT ti.codigo_tipo_imposto, ti.descricao "
     "  FROM korva_fis.tipo_imposto ti, korva_fis.pais_tipo_imposto pti, korva_fis.pais p, korva_fis.empresa e "
     " WHERE ti.saida = 1 AND pti.codigo_tipo_imposto = ti.codigo_tipo_imposto "
     "   AND p.sequencial_pais = pti.sequencial_pais AND e.sequencial_pais = p.sequencial_pais "
     "   AND e.codigo_empresa = 1 ORDER BY ti.codigo_tipo_imposto",
     "1/ICMS;2/IPI;3/PIS;4/COFINS;8/ICMS SUBSTITUIÇÃO TRIBUTÁRIA;11/ISS"},
    {"the taxes an inbound invoice may carry besides its note taxes (its other taxation)",
     "SELECT T.CODIGO_TIPO_IMPOSTO, T.RETENCAO_FONTE "
     "  FROM korva_fis.PAIS PA, korva_fis.PAIS_TIPO_IMPOSTO PT, korva_fis.TIPO_IMPOSTO T "
     " WHERE PA.CODIGO_PAIS = 55 AND PT.SEQUENCIAL_PAIS = PA.SEQUENCIAL_PAIS "
     "   AND T.CODIGO_TIPO_IMPOSTO = PT.CODIGO_TIPO_IMPOSTO AND T.ENTRADA = 1 "
     "   AND NVL(T.PERMITIR_TODAS_CATEGORIAS, 1) = 1 AND T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4, 8, 11) ORDER BY 1",
     "12/1;13/1;14/1"},
    {"Brazil as the screens test it", "SELECT p.codigo_pais FROM korva_fis.pais p, korva_fis.empresa e "
                                      "WHERE e.sequencial_pais = p.sequencial_pais AND e.codigo_empresa = 1",
     "55"},
    {"a manual-invoice category whose NF-e another system transmits",
     "SELECT sequencial_categoria_pedido, serie FROM korva_ven.categoria_pedido "
     "WHERE permite_nota_avulsa = 1 AND nfe_transmitida_fora_sistema = 1",
     "4/3"},
    {"the items' price-table check and a customer's table of fixed prices",
     "SELECT k.utiliza_tabela_preco, c.codigo_cliente, t.numero_tabela, NVL(tt.permitir_alterar_preco, 1) "
     "  FROM korva.config_korva k, korva_fin.cliente_tabela_preco c, korva_ven.tabela_preco t, korva_ven.tipo_tabela tt "
     " WHERE t.sequencial_tabela_preco = c.sequencial_tabela_preco AND tt.id_tipo_tabela (+) = t.id_tipo_tabela",
     "1/13/11/0"},
    {"the reference (pauta) prices a distribution note's items may take",
     "SELECT p.codigo_produto, i.preco FROM korva_ven.item_preco i, korva_ven.produto p "
     " WHERE i.sequencial_tabela_preco = (SELECT tabela_pauta FROM korva.config_korva) AND i.preco > 0 "
     "   AND p.sequencial_produto = i.sequencial_produto ORDER BY 1",
     "1001/65;1002/40;1003/17,5"},
    {"a customer with a billing species of its own",
     "SELECT ECC.CODIGO_CLIENTE, COUNT(DISTINCT EC.ID_ESPECIE_COBRANCA) "
     "  FROM korva_fin.especie_cobranca EC, korva_fin.especie_cobranca_cliente ECC "
     " WHERE ECC.ID_ESPECIE_COBRANCA = EC.ID_ESPECIE_COBRANCA GROUP BY ECC.CODIGO_CLIENTE",
     "13/1"},
    {"the resale CFOP with its PIS/COFINS credit rows",
     "SELECT n.codigo_natureza_operacao, b.codigo_base_credito, t.codigo_tipo_credito "
     "  FROM korva_mat.natureza_operacao n, korva_fis.base_credito_cfop b, korva_fis.tipo_credito_cfop t "
     " WHERE n.codigo_natureza_operacao = 1102 AND b.codigo_natureza_operacao = n.codigo_natureza_operacao "
     "   AND t.codigo_natureza_operacao = n.codigo_natureza_operacao",
     "1102/1/1"},
    {"a company the demo user may not work for",
     "SELECT codigo_empresa, korva.permissao_empresa(codigo_empresa) FROM korva_fis.empresa "
     "WHERE codigo_empresa NOT IN (SELECT codigo_empresa FROM korva.empresas_permitidas)",
     "3/0"},
    {"a carrier under each CT-e-less branch's CNPJ for its cargo manifests",
     "SELECT e.codigo_empresa, COUNT(*) FROM korva_ven.transportadora t, korva_fis.empresa e "
     "WHERE t.cgc = e.cgc GROUP BY e.codigo_empresa ORDER BY 1",
     "1/1;6/1"},
    {"an inbound category relating documents, and an authorised CT-e a demo supplier takes part in",
     "SELECT c.sequencial_categoria_entrada, t.id_cte, t.remetente_razao_social "
     "  FROM korva_mat.categoria_nota_entrada c, korva_fis.cte t, korva_mat.fornecedor f "
     " WHERE c.relacionar_documentos = 1 AND t.situacao = 'A' AND f.id_entidade IN "
     "       (t.emitente_id_entidade, t.remetente_id_entidade, t.destinatario_id_entidade, t.tomador_id_entidade)",
     "5/90/Frigorífico Boi Gordo Ltda"},
};

void PrintTo(const Cadastro& cadastro, std::ostream* os) { *os << cadastro.oque; }

// The codes the demo's rows name are rows of the tables they name: each code below is looked up
// there by the screens (an inbound item's CFOP against its PIS/COFINS credit base and type, an
// order against its customer, category, salesperson …), so a code of the demo that its table does
// not hold stops a clerk at a screen that the demo company should let through.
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

// One demo database for the suite.
class DemoDatabase : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new test::TempDir;
    test::CreateSchemaDatabase(dir_->File("demo.db"), true);
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }

  static std::string Linhas(const std::string& sql) {
    auto connection = OpenDatabase(dir_->File("demo.db"));
    auto statement = connection->Prepare(sql);
    std::string linhas;
    while (statement->Step()) {
      if (!linhas.empty()) linhas += ';';
      for (size_t i = 0; i < statement->ColumnCount(); ++i)
        linhas += (i > 0 ? "/" : "") + statement->Value(i).AsString();
    }
    return linhas;
  }

  static test::TempDir* dir_;
};

test::TempDir* DemoDatabase::dir_ = nullptr;

class DemoCadastrosTest : public DemoDatabase, public testing::WithParamInterface<Cadastro> {};

TEST_P(DemoCadastrosTest, TheDemoHoldsTheRowsTheScreenReads) {
  EXPECT_EQ(Linhas(GetParam().sql), GetParam().esperado) << GetParam().oque;
}

INSTANTIATE_TEST_SUITE_P(Demo, DemoCadastrosTest, testing::ValuesIn(kCadastros));

class DemoReferenciasTest : public DemoDatabase, public testing::WithParamInterface<Referencia> {};

TEST_P(DemoReferenciasTest, EveryCodeTheDemoNamesIsARowOfItsTable) {
  const Referencia& r = GetParam();
  const std::string ausentes =
      Linhas(std::string("SELECT DISTINCT c.") + r.coluna + " FROM " + r.linhas + " c WHERE c." + r.coluna +
             " IS NOT NULL AND NOT EXISTS (SELECT 1 FROM " + r.tabela + " t WHERE t." + r.chave + " = c." + r.coluna +
             ") ORDER BY 1");
  EXPECT_EQ(ausentes, "") << r.linhas << "." << r.coluna << " names codes " << r.tabela << " does not hold";
}

INSTANTIATE_TEST_SUITE_P(Demo, DemoReferenciasTest, testing::ValuesIn(kReferencias));

}  // namespace
}  // namespace korva::server
