// The goods-return wizard played through the shipped libfaturel.so with korva-host run on the demo
// company, on the open returns of Mercado Bom Preço's invoiced order 9101: a re-invoicing return
// updates the returned order, enters the re-invoicing order with the returned picanha on a load
// list of its own, moves the picanha's boxes to it and ends with a refund payable tied to the
// return; a refund return pays the customer; a bonus return instructs the returned order's duplicata
// and types a receivable; a cancelled
// return leaves nothing of what its steps wrote. The rows each step writes are the rows the
// next one reads. The re-invoicing return is the demo's script scripts/roteiros/devolucao.txt.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/host_database.h"
#include "support/test_paths.h"

namespace korva {
namespace {

class DevolucaoMercadoriaRunTest : public testing::Test {
 protected:
  DevolucaoMercadoriaRunTest() : db_(true) {}

  test::ProcessResult Run(int devolucao, const std::string& script) {
    return db_.Run(test::FaturelLibrary(), "ex_devolucao_mercadoria", script,
                   {"--lista", "22=" + std::to_string(devolucao)});
  }
  std::string Sql(const std::string& sql) { return db_.Sql(sql); }
  static std::string Roteiro(const std::string& nome) {
    std::ifstream file(test::SourceDir() + "/scripts/roteiros/" + nome);
    std::stringstream texto;
    texto << file.rdbuf();
    return texto.str();
  }

  test::HostDatabase db_;
};

TEST_F(DevolucaoMercadoriaRunTest, AReturnIsReinvoicedOnANewOrderWithItsBoxesAndRefundedInOneRun) {
  auto run = Run(1, Roteiro("devolucao.txt"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The return record and the returned picanha booked on the returned order.
  EXPECT_EQ(Sql("SELECT id_devolucao_pedido || '/' || sequencial_pedido || '/' || sequencial_nota_saida || '/' || "
                "codigo_motivo_devolucao || '/' || tipo_devolucao r FROM korva_ven.devolucao_pedido"),
            "R\n1/9101/9101/1/R\n");
  EXPECT_EQ(Sql("SELECT quantidade_devolvida || '/' || desconto_devolucao r FROM korva_ven.item_pedido "
                "WHERE sequencial_item_pedido = 9101"),
            "R\n4/279,6\n");
  // The re-invoicing order of the return, with the returned picanha at its price, on its own load
  // list with the returned load's carrier, plate and seal.
  EXPECT_EQ(Sql("SELECT p.codigo_empresa || '/' || p.situacao || '/' || p.codigo_cliente || '/' || p.codigo_representante "
                "|| '/' || p.sequencial_tabela_preco || '/' || p.sequencial_condicao_pagamento || '/' || "
                "p.sequencial_regiao_venda || '/' || p.id_especie_cobranca || '/' || r.placa_veiculo || '/' || "
                "r.numero_lacre || '/' || r.sequencial_transportadora || '/' || r.liberado r "
                "FROM korva_ven.devolucao_pedido_refaturado d, korva_ven.pedido p, korva_ven.romaneio r "
                "WHERE p.sequencial_pedido = d.sequencial_pedido AND r.sequencial_romaneio = p.sequencial_romaneio "
                "AND d.id_devolucao_pedido = 1"),
            "R\n9/A/11/3/1/1/3/1/ABC1D23/000201/1/1\n");
  EXPECT_EQ(Sql("SELECT i.sequencial_produto || '/' || i.quantidade || '/' || i.valor_unitario || '/' || "
                "i.tipo_unidade_medida || '/' || (SELECT COUNT(*) FROM korva_ven.item_pedido_lote l "
                "WHERE l.sequencial_item_pedido = i.sequencial_item_pedido) r "
                "FROM korva_ven.item_pedido i, korva_ven.devolucao_pedido_refaturado d "
                "WHERE i.sequencial_pedido = d.sequencial_pedido"),
            "R\n1/4/69,9/P/2\n");
  // The alcatra's box stayed on the returned order.
  EXPECT_EQ(Sql("SELECT sequencial_item_pedido FROM korva_ven.item_pedido_lote WHERE id_item_pedido_lote = 9103"),
            "SEQUENCIAL_ITEM_PEDIDO\n9102\n");
  // The refund payable to the customer's supplier code, tied to the return; the host's row concluded.
  EXPECT_EQ(Sql("SELECT t.codigo_fornecedor || '/' || t.valor || '/' || t.numero_titulo r FROM korva_fin.titulo_pagar t, "
                "korva_ven.devolucao_pedido_pagar d WHERE t.sequencial_titulo_pagar = d.sequencial_titulo_pagar "
                "AND d.id_devolucao_pedido = 1"),
            "R\n911/279,6/DEV.9101\n");
  EXPECT_EQ(Sql("SELECT id_devolucao_pedido || '/' || concluida || '/' || executando r FROM korva_ven.devolucao_aberta "
                "WHERE id_devolucao_aberta = 1"),
            "R\n1/1/0\n");
  // The branch's invoicing screen lists the new load list, with the re-invoicing order, ready to invoice.
  run = db_.Run(test::FaturelLibrary(), "executa_faturamento",
                "form TF_Faturamento\n"
                "expect cxGrid1DBTableView1 = 1\n"
                "expect cxGrid1DBTableView1 ~ ABC1D23\n"
                "close\n",
                {"--modal", "--empresa", "9"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(DevolucaoMercadoriaRunTest, ARefundReturnPaysTheCustomerAndABonusReturnTypesItsReceivable) {
  auto run = Run(2, Roteiro("devolucao_reembolso.txt"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  run = Run(3, Roteiro("devolucao_bonificacao.txt"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Sql("SELECT id_devolucao_pedido || '/' || tipo_devolucao || '/' || codigo_motivo_devolucao r "
                "FROM korva_ven.devolucao_pedido ORDER BY 1"),
            "R\n1/D/3\n2/B/1\n");
  EXPECT_EQ(Sql("SELECT d.id_devolucao_pedido || '/' || t.valor r FROM korva_ven.devolucao_pedido_pagar d, "
                "korva_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = d.sequencial_titulo_pagar"),
            "R\n1/279,6\n");
  // The bonus return's instruction on the returned order's duplicata, with the returned value, tied to
  // the return.
  EXPECT_EQ(Sql("SELECT i.sequencial_titulo_receber || '/' || i.codigo_instrucao || '/' || i.complemento || '/' || "
                "d.id_devolucao_pedido r FROM korva_fin.instrucao_titulo i, korva_ven.devolucao_pedido_instrucao d "
                "WHERE d.sequencial_instrucao_receber = i.sequencial_instrucao_receber"),
            "R\n9101/13/279,6/2\n");
  EXPECT_EQ(Sql("SELECT numero_titulo || '/' || codigo_cliente || '/' || valor r FROM korva_fin.titulo_receber "
                "WHERE numero_titulo = 'DEV-9101'"),
            "R\nDEV-9101/11/279,6\n");
  EXPECT_EQ(Sql("SELECT id_devolucao_aberta || '/' || id_devolucao_pedido || '/' || concluida r "
                "FROM korva_ven.devolucao_aberta WHERE id_devolucao_aberta IN (2, 3) ORDER BY 1"),
            "R\n2/1/1\n3/2/1\n");
}

// An integral return whose instruction does not reach the return's discount: at the instruction
// screen's check the clerk takes the instruction back ("Não") and then leaves without one ("Sim");
// the instruction taken back is no longer the return's, and the return concludes.
TEST_F(DevolucaoMercadoriaRunTest, AnInstructionTakenBackAtTheIntegralCheckLeavesTheReturnFreeToConclude) {
  Sql("UPDATE korva_ven.devolucao_aberta SET tipo_devolucao = 0, extensao = 1 WHERE id_devolucao_aberta = 1");
  Sql("UPDATE korva_ven.temp_item_pedido SET valor_desconto = 300 WHERE id_devolucao_aberta = 1");
  auto run = Run(1,
      "form TF_DevolucaoMercadoriaAssistente\n"
      "type CurrencyEdit1 = 1\n"
      "click SpeedButton14\n"
      "click B_GerarPedido\n"
      "message-containing Yes Confirma atualização do pedido?\n"
      "message OK Processamento Concluído!\n"
      "click SpeedButton2\n"
      "expect Notebook1 = Pagina1\n"
      "click B_Instrucao\n"
      "form TF_Instrucao_Titulo\n"
      "expect Edit_Instrucao = 12\n"
      "grid DBGrid1 row 1\n"
      "click b_adiciona\n"
      "form TF_Instrucao_Titulo_Detalhe\n"
      "click B_OK\n"
      "form TF_Instrucao_Titulo\n"
      "click b_confirmar\n"
      "message OK Operação confirmada !\n"
      "close\n"
      "message-containing No Valor da Instrução (R$ 279,60) não confere\n"
      "close\n"
      "message-containing Yes Valor da Instrução (R$ 0,00) não confere\n"
      "form TF_DevolucaoMercadoriaAssistente\n"
      "click SpeedButton3\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Sql("SELECT (SELECT COUNT(*) FROM korva_fin.instrucao_titulo) || '/' || (SELECT COUNT(*) FROM "
                "korva_ven.devolucao_aberta_peca) || '/' || concluida || '/' || id_devolucao_pedido r "
                "FROM korva_ven.devolucao_aberta WHERE id_devolucao_aberta = 1"),
            "R\n0/0/1/1\n");
}

TEST_F(DevolucaoMercadoriaRunTest, ACancelledReturnLeavesNothingOfItsSteps) {
  const std::string romaneios = Sql("SELECT COUNT(*) FROM korva_ven.romaneio");
  auto run = Run(1,
      "form TF_DevolucaoMercadoriaAssistente\n"
      "type CurrencyEdit1 = 1\n"
      "click SpeedButton14\n"
      "click B_GerarPedido\n"
      "message-containing Yes Confirma atualização do pedido?\n"
      "message OK Processamento Concluído!\n"
      "click SpeedButton2\n"
      "click b_Pedido\n"
      "form TF_DevolucaoDigitacaoPedido\n"
      "type DBEdit7 = 3\n"
      "type DBEdit1 = 31\n"
      "type DBEdit4 = 11\n"
      "message Yes Já existe pedido para este Cliente nesta mesma data! Deseja continuar?\n"
      "type DBEdit3 = 1\n"
      "type DBEdit5 = 1\n"
      "type DBEdit6 = 28\n"
      "type DBEdit11 = 1\n"
      "click b_adiciona\n"
      "message Yes Já existe pedido para este Cliente nesta mesma data! Deseja continuar?\n"
      "click B_Grava\n"
      "form TF_DevolucaoMercadoriaAssistente\n"
      "click SpeedButton15\n"
      "click SpeedButton32\n"
      "message-containing Yes Todo processo já realizado será desfeito!\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM korva_ven.devolucao_pedido"), "COUNT(*)\n0\n");
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM korva_ven.devolucao_pedido_refaturado"), "COUNT(*)\n0\n");
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM korva_ven.pedido WHERE sequencial_pedido NOT IN (1, 2, 3, 4, 5) "
                "AND codigo_empresa = 9 AND sequencial_pedido <> 9101"),
            "COUNT(*)\n0\n");
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM korva_ven.romaneio"), romaneios);
  EXPECT_EQ(Sql("SELECT NVL(quantidade_devolvida, 0) q FROM korva_ven.item_pedido WHERE sequencial_item_pedido = 9101"),
            "Q\n0\n");
  // The cancellation emptied the return's products; the host's row says it did not conclude.
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM korva_ven.temp_item_pedido WHERE id_devolucao_aberta = 1"), "COUNT(*)\n0\n");
  EXPECT_EQ(Sql("SELECT NVL(id_devolucao_pedido, 0) || '/' || concluida r FROM korva_ven.devolucao_aberta "
                "WHERE id_devolucao_aberta = 1"),
            "R\n0/0\n");
}

}  // namespace
}  // namespace korva
