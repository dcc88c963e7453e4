// The invoicing package fills the electronic notes of the demo's first load list: issuer,
// recipient, nature of operation, items with NCM and the ICMS of the region's rule, totals and
// the note's ICMS tax line (numbers concatenated as text follow the Brazilian NLS: decimal comma).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/database_setup.h"
#include "support/schema_database.h"
#include "support/temp_dir.h"

namespace korva::server {
namespace {

class NotaEletronicaSaidaTest : public testing::Test {
 protected:
  NotaEletronicaSaidaTest() {
    korva::test::CreateSchemaDatabase(dir_.File("demo.db"), true);
    connection_ = OpenDatabase(dir_.File("demo.db"));
    connection_->Execute("BEGIN KORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(1); END;");
  }
  std::string Valor(const std::string& sql) {
    auto statement = connection_->Prepare(sql);
    return statement->Step() ? statement->Value(0).AsString() : "(nenhuma linha)";
  }

  test::TempDir dir_;
  std::unique_ptr<sql::Connection> connection_;
};

TEST_F(NotaEletronicaSaidaTest, EachNoteCarriesIssuerRecipientItemsTaxesAndTotals) {
  // Order 1: Mercado Bom Preço (SP), 120,5 kg at 69,90 and 80 kg at 42,50; ICMS 18% inside SP.
  const std::string nota = "(SELECT id_nota_fiscal FROM korva_mat.nota_saida WHERE sequencial_pedido = 1)";
  EXPECT_EQ(Valor("SELECT emit_cnpj_cpf || '|' || emit_uf || '|' || emit_crt FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = " + nota),
            "11222333000181|SP|3");
  EXPECT_EQ(Valor("SELECT dest_cnpj_cpf || '|' || dest_uf || '|' || dest_indicador_ie || '|' || natureza_operacao "
                  "FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = " + nota),
            "44555666000181|SP|1|VENDA DE PRODUCAO DO ESTABELECIMENTO");
  EXPECT_EQ(Valor("SELECT COUNT(*) || '|' || SUM(valor_total) || '|' || SUM(valor_icms) || '|' || MIN(cfop) || '|' || "
                  "MIN(ncm) || '|' || MIN(cst_icms) FROM korva_nfe.item_nota WHERE id_nota_fiscal = " + nota),
            "2|11822,95|2128,13|5101|02013000|000");
  EXPECT_EQ(Valor("SELECT valor_produtos || '|' || valor_base_icms || '|' || valor_icms || '|' || valor_total "
                  "FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = " + nota),
            "11822,95|11822,95|2128,13|11822,95");
  EXPECT_EQ(Valor("SELECT t.codigo_natureza_operacao || '|' || t.aliquota || '|' || t.imposto_debitado "
                  "FROM korva_fis.tributacao_saida t, korva_mat.nota_saida ns "
                  "WHERE t.sequencial_nota_saida = ns.sequencial_nota_saida AND ns.sequencial_pedido = 1"),
            "5101|18|2128,13");
  // The outbound note's own items, which the invoiced-notes screen and the print layouts read.
  EXPECT_EQ(Valor("SELECT COUNT(*) || '|' || SUM(i.peso) || '|' || SUM(i.total_item) || '|' || SUM(i.valor_icms) || "
                  "'|' || MIN(i.codigo_situacao_tributaria) || '|' || MIN(i.aliquota_icms) || '|' || "
                  "MIN(i.codigo_natureza_operacao) || '|' || MIN(i.sequencial_item_pedido) "
                  "FROM korva_ven.item_saida_produto i, korva_mat.nota_saida ns "
                  "WHERE i.sequencial_nota_saida = ns.sequencial_nota_saida AND ns.sequencial_pedido = 1"),
            "2|200,5|11822,95|2128,13|000|18|5101|1");

  // Order 2 goes to Paraná: 12%; order 3 to a person: no state registration, indicator 9.
  EXPECT_EQ(Valor("SELECT MIN(i.aliquota_icms) || '|' || MIN(i.cfop) FROM korva_nfe.item_nota i, korva_mat.nota_saida ns "
                  "WHERE i.id_nota_fiscal = ns.id_nota_fiscal AND ns.sequencial_pedido = 2"),
            "12|6101");
  EXPECT_EQ(Valor("SELECT n.dest_cnpj_cpf || '|' || n.dest_indicador_ie || '|' || NVL(n.dest_ie, '-') || '|' || "
                  "n.consumidor_final FROM korva_nfe.nota_fiscal n, korva_mat.nota_saida ns "
                  "WHERE n.id_nota_fiscal = ns.id_nota_fiscal AND ns.sequencial_pedido = 3"),
            "12345678909|9|-|1");
}

// Each party of every note the invoicing writes carries the IBGE code of its town, and the issuer's
// town is the town of the taxable event: a customer's registered town, else the town its name and
// state give; the butcher notes of a distribution too.
TEST_F(NotaEletronicaSaidaTest, EachPartyCarriesTheIbgeCodeOfItsTown) {
  // Frigo Sul's town is only named (no registered town): its name and state find it.
  connection_->Execute("UPDATE korva_fin.cliente SET codigo_cidade = NULL WHERE codigo_cliente = 12");
  connection_->Execute("BEGIN KORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(2); END;");
  connection_->Execute(
      "INSERT INTO korva_ven.distribuicao_marchant (id_distribuicao_marchant, sequencial_pedido, codigo_cliente) "
      "SELECT 1, MIN(sequencial_pedido), 13 FROM korva_ven.pedido WHERE sequencial_romaneio = 1");
  connection_->Execute("INSERT INTO korva_ven.distribuicao_marchant_item (id_distribuicao_marchant, sequencial_produto, "
                       "quantidade, valor_unitario) VALUES (1, 1, 10, 69.9)");
  connection_->Execute("BEGIN KORVA_VEN.PKG_NOTA_SAIDA.GERA_NOTA_MARCHANT(1, NULL); END;");
  auto statement = connection_->Prepare(
      "SELECT ns.origem || '/' || n.dest_municipio || '/' || n.dest_codigo_municipio || '/' || n.emit_codigo_municipio "
      "       || '/' || n.codigo_municipio_fato_gerador "
      "  FROM korva_nfe.nota_fiscal n, korva_mat.nota_saida ns "
      " WHERE ns.id_nota_fiscal = n.id_nota_fiscal AND ns.sequencial_romaneio IN (1, 2) "
      " ORDER BY ns.sequencial_nota_saida");
  std::vector<std::string> notas;
  while (statement->Step()) notas.push_back(statement->Value(0).AsString());
  EXPECT_EQ(notas, (std::vector<std::string>{
                       "A/Araçatuba/3502804/3506508/3506508", "A/Curitiba/4106902/3506508/3506508",
                       "A/Birigui/3506508/3506508/3506508", "A/Araçatuba/3502804/3506508/3506508",
                       "A/Curitiba/4106902/3506508/3506508", "A/Birigui/3506508/3506508/3506508"}));
}

// An order item linked to a lot note (lot-forming remittance) carries the link into its NF-e item
// as export details: the registration (its first 12 characters), the lot note's key and the
// quantity exported.
TEST(NotaEletronicaExportacaoTest, AnItemLinkedToALotNoteExportsFromIt) {
  test::TempDir dir;
  korva::test::CreateSchemaDatabase(dir.File("demo.db"), true);
  auto connection = OpenDatabase(dir.File("demo.db"));
  connection->Execute(
      "INSERT INTO korva_ven.item_pedido_exportacao (id_item_pedido_exportacao, sequencial_pedido, sequencial_produto, "
      "sequencial_item_pedido, codigo_material, quantidade_exportada, numero_re, sequencial_nota_saida) "
      "SELECT 1, i.sequencial_pedido, i.sequencial_produto, i.sequencial_item_pedido, 101, 20, '26BR00000012345', 7101 "
      "FROM korva_ven.item_pedido i WHERE i.sequencial_pedido = 1 AND i.sequencial_produto = 1");
  connection->Execute("BEGIN KORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(1); END;");
  auto statement = connection->Prepare(
      "SELECT x.indireta || '|' || x.numero_registro || '|' || x.chave_nfe || '|' || x.quantidade || '|' || "
      "i.codigo_produto FROM korva_nfe.item_nota_exportacao x, korva_nfe.item_nota i, korva_mat.nota_saida ns "
      "WHERE i.id_item_nota = x.id_item_nota AND ns.id_nota_fiscal = i.id_nota_fiscal AND ns.sequencial_pedido = 1");
  ASSERT_TRUE(statement->Step());
  const std::string exportado = statement->Value(0).AsString();
  EXPECT_FALSE(statement->Step());
  statement.reset();
  auto lote = connection->Prepare("SELECT chave_acesso FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 7101");
  ASSERT_TRUE(lote->Step());
  EXPECT_EQ(exportado, "1|26BR00000012|" + lote->Value(0).AsString() + "|20|1001");
}

}  // namespace
}  // namespace korva::server
