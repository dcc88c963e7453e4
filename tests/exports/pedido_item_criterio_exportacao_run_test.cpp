// An order item's shipping criteria and indirect-export notes played through the shipped
// libfaturel.so with korva-host run on the demo database (order 1004, open, its 90 kg item of
// product 1003): a lot criterion asks for its lot number and is written at once; the export
// tab of an indirect-export category refuses to leave the item until the referenced inbound
// notes export exactly its quantity; a closed order's item grid takes no clicks.
#include <gtest/gtest.h>

#include <string>

#include "exports/pedido_aberto_run_data.h"
#include "support/host_database.h"
#include "support/test_paths.h"

namespace korva {
namespace {

class PedidoItemCriterioExportacaoRunTest : public testing::Test {
 protected:
  PedidoItemCriterioExportacaoRunTest() : db_(true) {
    // The test's own rights in place of the demo user's.
    db_.Sql("DELETE FROM korva_rh.funcionario WHERE username = USER");
    db_.Sql("INSERT INTO korva_rh.funcionario (id_funcionario, username, visualizar_pedidos, cancelar_pedido, "
            "visualiza_criterio_expedicao) VALUES (99, USER, 1, 1, 1)");
    for (const char* sql : test::kPedidoAbertoDemo) db_.Sql(sql);
  }

  test::ProcessResult Run(const std::string& script) {
    return db_.Run(test::FaturelLibrary(), "ex_digitacao_pedido",
                   "form TF_DigitacaoPedido\n"
                   "type Word_Search = 1004\n"
                   "click B_Localiza\n"
                   "click B_Altera\n"
                   "form TF_DigitacaoPedidoDetalhe\n" +
                       script +
                       "form TF_DigitacaoPedido\n"
                       "close\n");
  }

  // Indirect export: category 1 exports goods bought for export; inbound note 500 (with its
  // electronic note) bought 100 kg of the item's material 103 under CFOP 1501.
  void ExportacaoIndireta() {
    db_.Sql("UPDATE korva.config_korva SET utiliza_exportacao = 0");
    db_.Sql("UPDATE korva_ven.categoria_pedido SET sub_operacao = 'EXP', venda_exportacao_indireta = 1");
    db_.Sql("INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social) VALUES (70, 'Frigorífico Parceiro')");
    db_.Sql("INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, situacao) VALUES (80, 'A')");
    db_.Sql("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, "
            "nota_entrada, serie, especie, data_entrada, id_nota_fiscal) "
            "VALUES (500, 1, 70, 3210, '1', 'NFE', TRUNC(SYSDATE), 80)");
    db_.Sql("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
            "codigo_natureza_operacao, quantidade) VALUES (501, 500, 103, 1501, 100)");
  }

  test::HostDatabase db_;
};

TEST_F(PedidoItemCriterioExportacaoRunTest, ALotCriterionNeedsItsLotAndIsWrittenAtOnce) {
  auto run = Run(
      "click B_Altera\n"
      "form TF_DigitacaoPedidoDetalheProduto\n"
      "page PageControl1 = Critério Expedição\n"
      "click B_AdicionaCriterio\n"
      "form TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao\n"
      "type edtQuantidade = 12\n"
      "click B_Grava\n"
      "message OK Número do Lote dev ser Preenchido.\n"
      "type edtNumeroLote = L-77\n"
      "click B_Grava\n"
      "form TF_DigitacaoPedidoDetalheProduto\n"
      "expect cxGridCriterioDBTV = 1\n"
      "click B_Sair\n"
      "form TF_DigitacaoPedidoDetalhe\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(db_.Sql("SELECT criterio, numero_lote, quantidade, data_inicial, usuario_criacao = USER proprio "
                    "FROM korva_ven.criterio_expedicao"),
            "CRITERIO\tNUMERO_LOTE\tQUANTIDADE\tDATA_INICIAL\tPROPRIO\nL\tL-77\t12\t\t1\n");
}

TEST_F(PedidoItemCriterioExportacaoRunTest, AnIndirectExportItemLeavesOnlyWhenItsNotesExportItsQuantity) {
  ExportacaoIndireta();
  auto run = Run(
      "click B_Altera\n"
      "form TF_DigitacaoPedidoDetalheProduto\n"
      "click B_Grava\n"
      "message OK Atenção! Na aba exportação, a quantidade informada que será exportada está menor que a "
      "quantidade do item do Pedido! Quantidade exportada:0, Quantidade do pedido:90.  Por Favor verifique!\n"
      "page PageControl1 = Exportação\n"
      "expect lbUnidadeExportacao = Quilos\n"
      "click B_IncluiNotaReferenciada\n"
      "form TF_DigitacaoPedidoDetalheProdutoExportacao\n"
      "type edtSequencialNotaEntrada = 999\n"
      "message OK Atenção, nota não encontrada no sistema ou já foi exportado todo o saldo deste item! Por "
      "favor verifique!\n"
      "type edtSequencialNotaEntrada = 500\n"
      "type edtQuantidadeExportada = 90\n"
      "expect DBTextNotaEntrada = 3210\n"
      "click B_Grava\n"
      "message OK Atenção! É obrigatório informar o Número Registro de Exportação (R.E.)! Por favor verifique!\n"
      "type edtNumeroRE = 2612345678\n"
      "click B_Grava\n"
      "form TF_DigitacaoPedidoDetalheProduto\n"
      "expect cxGridExportacaoDBTV ~ 70-Frigorífico Parceiro\n"
      "click B_Grava\n"
      "form TF_DigitacaoPedidoDetalhe\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The row names the item and the note, and keeps the order and product beside them.
  EXPECT_EQ(db_.Sql("SELECT e.sequencial_nota_entrada, e.codigo_material, e.quantidade_exportada, e.numero_re, "
                    "e.sequencial_pedido = i.sequencial_pedido mesmo_pedido, e.sequencial_produto, e.quantidade "
                    "FROM korva_ven.item_pedido_exportacao e, korva_ven.item_pedido i "
                    "WHERE i.sequencial_item_pedido = e.sequencial_item_pedido"),
            "SEQUENCIAL_NOTA_ENTRADA\tCODIGO_MATERIAL\tQUANTIDADE_EXPORTADA\tNUMERO_RE\t"
            "MESMO_PEDIDO\tSEQUENCIAL_PRODUTO\tQUANTIDADE\n"
            "500\t103\t90\t2612345678\t1\t3\t90\n");
}

TEST_F(PedidoItemCriterioExportacaoRunTest, AClosedOrdersItemGridTakesNoClicks) {
  db_.Sql("UPDATE korva_ven.pedido SET fechado = 1 WHERE numero_pedido = 1004");
  auto run = Run("grid cxGridItens row 1\n");
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.output.find("cxGridItens is disabled or hidden"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace korva
