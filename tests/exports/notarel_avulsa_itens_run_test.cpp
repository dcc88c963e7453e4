// The service-item editor played through the shipped libnotarel.so with korva-host run: the
// issued-notes list opens a manual note in its detail, the detail opens the service-item editor
// the library registered as it loaded, the user corrects the item's ICMS situation, rate and ST
// and saves, and the database holds what the editor computed.
#include <gtest/gtest.h>

#include <string>

#include "support/host_database.h"
#include "support/test_paths.h"

namespace korva {
namespace {

// Plays one scripted session in korva-host over a database seeded with a single manual note and
// its single service item, and then reads the item back with SQL. The script goes down from the
// note list to the note detail to the item editor and returns the same way, saving in the editor
// and again in the detail. The expect lines check what the screen shows during the session, while
// the query after it checks what was stored. Each step relies on the form opened by the one
// before, so the script's order matters.
class NotarelAvulsaItensRunTest : public testing::Test {
 protected:
  // The item is consistent in itself: 10 × 100 = 1000, and 12 % of that is the 120 of ICMS that
  // the ST calculation later subtracts. Situations 0 and 10 differ in their
  // substituicao_tributaria flag, and the description of row 10 is the text the script expects
  // once that code is typed. The note is dated with TRUNC(SYSDATE), so it is always a note of the
  // current day, whenever the test runs.
  NotarelAvulsaItensRunTest() : db_(false) {
    for (const std::string& sql : {
             std::string("INSERT INTO korva.config_korva (calculo_faturamento) VALUES ('METODO_B')"),
             std::string("INSERT INTO korva_fis.pais (sequencial_pais, codigo_pais) VALUES (1, 1058)"),
             std::string("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, uf, cidade, sequencial_pais) "
                         "VALUES (1, 'Korva Carnes', 'SC', 'Chapecó', 1)"),
             std::string("INSERT INTO korva.empresas_permitidas (codigo_empresa) VALUES (1)"),
             std::string("INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (1, 0)"),
             std::string("INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (1, 'Real')"),
             std::string("INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, uf, cidade) "
                         "VALUES (10, 'Açougue Xaxim', 'SC', 'Xaxim')"),
             std::string("INSERT INTO korva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, valida_cfop) "
                         "VALUES (2, '01', 0)"),
             std::string("INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, "
                         "id_modelo_documento_efd, operacao) VALUES (1, 'Venda', 2, 'S')"),
             std::string("INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm) "
                         "VALUES (1, '0201.30.00')"),
             std::string("INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao, saida) VALUES (1, 'ICMS', 1)"),
             std::string("INSERT INTO korva_fis.pais_tipo_imposto (sequencial_pais, codigo_tipo_imposto, saida) "
                         "VALUES (1, 1, 1)"),
             std::string("INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, "
                         "codigo_tipo_tributacao, substituicao_tributaria, codigo_tipo_reducao, diferimento) "
                         "VALUES (0, 'Tributada integralmente', 1, 0, 0, 0)"),
             std::string("INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, "
                         "codigo_tipo_tributacao, substituicao_tributaria, codigo_tipo_reducao, diferimento) "
                         "VALUES (10, 'Tributada com cobrança por ST', 1, 1, 1, 0)"),
             std::string("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, "
                         "tipo_natureza) VALUES (5102, 'Venda de mercadoria', 'S', 'DE')"),
             // Manual note 1 of today with one service item of 1000.00, CST "0", ICMS 12 %.
             std::string("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, situacao, "
                         "data_emissao, data_saida, codigo_cliente, origem, especie, serie, codigo_indice, "
                         "sequencial_categoria_pedido, valor_total, total_produtos, desconto, despesas_acessorias, uf) "
                         "VALUES (1, 1, 1, 'I', TRUNC(SYSDATE), TRUNC(SYSDATE), 10, 'M', 'NF', '1', 1, 1, 1000, 1000, "
                         "0, 0, 'SC')"),
             std::string("INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, "
                         "tipo, codigo_material, descricao, codigo_unidade_medida, quantidade, valor_unitario, "
                         "valor_total, codigo_ncm, codigo_natureza_operacao, codigo_situacao_tributaria, modalidade_icms, "
                         "base_calculo_icms, aliquota_icms_nfe, valor_icms_nfe, icms_diferido) "
                         "VALUES (1, 1, 'S', 55, 'Frete', 'UN', 10, 100, 1000, '02013000', '5102', '0', 3, 1000, "
                         "12, 120, 0)"),
         })
      db_.Sql(sql);
  }

  test::HostDatabase db_;
};

// CST "10" opens the ST page: ST base 1000, reduction 10 %, rate 18 % give 900 × 18 % − 120 = 42.
TEST_F(NotarelAvulsaItensRunTest, SituacaoComStEValorDoStGravados) {
  // The situation code is typed before the script turns to the ICMS ST page. The ST base is then
  // entered twice, before and after the reduction and the rate, and the value is expected only
  // after the second entry, when all three inputs are in place. With the reduction ignored the
  // result would be 1000 × 18 % − 120 = 60, so 42,00 also proves that the 10 % was applied. Both
  // B_Grava clicks belong to the path: the first leaves the editor for the detail, the second
  // leaves the detail for the list.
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
                     "click b_ModificaItemAvulsa\n"
                     "form TF_NotasFiscaisAvulsasItensDetalhe\n"
                     "expect LabelProduto = Serviço\n"
                     "type DBEdit47 = 10\n"
                     "expect DBTextSituacaoICMS = Tributada com cobrança por ST\n"
                     "page PageControl1 = ICMS ST\n"
                     "type DBEdit22 = 1000\n"
                     "type DBEdit42 = 10\n"
                     "type DBEdit41 = 18\n"
                     "type DBEdit22 = 1000\n"
                     "expect DBEdit43 = 42,00\n"
                     "click B_Grava\n"
                     "form TF_NotasFiscaisDetalhe\n"
                     "click B_Grava\n"
                     "form TF_NotasFiscais\n"
                     "close\n");
  // ASSERT ends the test here when the session fails, since the stored item would then say nothing
  // useful; the host's output is added to the failure message to show where the script stopped.
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // Checks that the editor really opened under this class name, apart from the values it leaves
  // behind.
  EXPECT_NE(run.output.find("form opened: TF_NotasFiscaisAvulsasItensDetalhe"), std::string::npos) << run.output;
  // The column order matters: the text searched for below lists situation, base, reduction, rate
  // and value in this same sequence, separated by tabs.
  const std::string item = db_.Sql(
      "SELECT codigo_situacao_tributaria, base_calculo_icms_st, reducao_base_icms_st, aliquota_icms_st, valor_icms_st "
      "FROM korva_mat.item_nota_servico");
  // The database gives plain numbers, so the value is 42 here although the editor displays it as
  // 42,00. Before the session the situation was 0 and the insert named none of the ST columns, so
  // the match can only come from what the editor saved.
  EXPECT_NE(item.find("10\t1000\t10\t18\t42"), std::string::npos) << item;
}

}  // namespace
}  // namespace korva
