// The invoiced-notes screen's other buttons: releasing printed notes, undoing the invoicing,
// cancelling, the freight-bill forms, the delivery order and the print entries.
#include <fstream>
#include <sstream>

#include "invoicing/fretes_ctrc/f_fretes_ctrc.h"
#include "invoicing/fretes_ctrc/f_gerar_frete.h"
#include "invoicing/nota_faturada/f_nota_faturada_ctrc.h"
#include "invoicing/nota_faturada/f_nota_faturada_detalhe_impressao.h"
#include "invoicing/nota_faturada/f_nota_fiscal_cancela.h"
#include "nota_faturada_fixture.h"
#include "platform/base/format.h"
#include "platform/os/shell.h"

namespace korva::test {
namespace {

class NotaFaturadaAcoesTest : public NotaFaturadaFixture {
 protected:
  void Marca(std::initializer_list<int> notas) {
    for (int nota : notas) {
      VaiPara(nota);
      form_->DBGrid1->SelectedRows().SetCurrentRowSelected(true);
    }
  }
  std::string ClausulaIn() {
    data::Query q;
    q.SQL.SetText("SELECT numero FROM korva.clausula_in WHERE chave = 0 ORDER BY numero");
    q.Open();
    std::string numeros;
    for (; !q.Eof(); q.Next()) numeros += (numeros.empty() ? "" : ",") + q.FieldByName("NUMERO").AsString();
    return numeros;
  }
};

TEST_F(NotaFaturadaAcoesTest, ReleasingPrintedNotesRenumbersThemForANewPrint) {
  Romaneio(500, 1, {101, 102, 103});
  Nota({.chave = 1, .nota = 1234, .pedido = 101, .situacao = "I"});
  Nota({.chave = 2, .nota = 1235, .pedido = 102, .situacao = "I"});
  Nota({.chave = 3, .nota = 1236, .pedido = 103, .situacao = "I"});
  Execute("UPDATE korva.config_korva SET controla_formulario = 1");
  Mostra(500);
  ASSERT_TRUE(form_->SpeedButton1->Visible);

  // Without the current note among the selected ones.
  Marca({1234});
  VaiPara(1235);
  driver_.ExpectMessage("ATENÇÃO: É necessário selecionar a(s) nota(s) !", mrOk);
  form_->SpeedButton1->Click();

  Marca({1236});
  driver_.ExpectMessage("Deseja liberar as Notas Selecionadas para uma nova impressão? ", mrNo);
  form_->SpeedButton1->Click();
  EXPECT_EQ(ClausulaIn(), "1,3");
  EXPECT_EQ(Notas(), "1234:I 1235:I 1236:I");

  driver_.ExpectMessage("Deseja liberar as Notas Selecionadas para uma nova impressão? ", mrYes);
  driver_.ExpectMessage("Processo concluído com sucesso!", mrOk);
  form_->SpeedButton1->Click();
  EXPECT_EQ(Notas(), "1235:I 2234:G 2236:G");
  EXPECT_TRUE(erros_.messages.empty());
}

TEST_F(NotaFaturadaAcoesTest, UndoingTheInvoicingRemovesTheOrdersNotesAndReloads) {
  Romaneio(500, 2, {101, 102});
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .empresa = 2, .valor = 10});
  Nota({.chave = 2, .nota = 1002, .pedido = 102, .empresa = 2, .valor = 20});
  Mostra(500);
  VaiPara(1002);
  ASSERT_TRUE(form_->B_Desfazer->Enabled);

  driver_.ExpectMessage("Deseja desfazer faturamento?", mrNo);
  form_->B_Desfazer->Click();
  EXPECT_EQ(Notas(), "1001:G 1002:G");

  driver_.ExpectMessage("Deseja desfazer faturamento?", mrYes);
  driver_.ExpectMessage("Processamento Concluído!", mrOk);
  form_->B_Desfazer->Click();
  EXPECT_EQ(Notas(), "1001:G");
  EXPECT_EQ(VarToStr(Scalar("SELECT situacao FROM korva_ven.pedido WHERE sequencial_pedido = 102")), "A");
  EXPECT_EQ(form_->Label3->Caption, "1");
  EXPECT_EQ(form_->Label4->Caption, "10,00");
  EXPECT_TRUE(form_->B_Desfazer->Enabled);
}

// The order's receivable was received in part by a finance clerk: the screen names it and asks
// nothing, and the note, the receivable and its receipt stay.
TEST_F(NotaFaturadaAcoesTest, AnUndoOfAnOrderWithAReceivedReceivableIsToldAndDeletesNothing) {
  Romaneio(500, 2, {101, 102});
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .empresa = 2, .valor = 10});
  Nota({.chave = 2, .nota = 1002, .pedido = 102, .empresa = 2, .valor = 20});
  Execute("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor, valor_recebido) "
          "VALUES (70, '1002-1', 20, 0)");
  Execute("INSERT INTO korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, "
          "sequencial_pedido) VALUES (70, 2, 102)");
  Execute("INSERT INTO korva_fin.recebimento_fatura (sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto, "
          "valor_liquido, data) VALUES (70, 1, 5, 5, TRUNC(SYSDATE))");
  Mostra(500);
  VaiPara(1002);
  ASSERT_TRUE(form_->B_Desfazer->Enabled);
  driver_.ExpectMessage("O título a receber 1002-1 já possui recebimento: estorne o recebimento antes de desfazer o "
                        "faturamento.",
                        mrOk);
  form_->B_Desfazer->Click();
  EXPECT_EQ(Notas(), "1001:G 1002:G");
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fin.titulo_receber"), 1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fin.recebimento_fatura"), 1);
  EXPECT_TRUE(erros_.messages.empty());
}

TEST_F(NotaFaturadaAcoesTest, AnUndoRefusedByTheServerRollsBackAndReachesTheErrorForm) {
  Romaneio(500, 2, {101});
  // A printed note of the same order makes the server refuse.
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .empresa = 2});
  Nota({.chave = 2, .nota = 1000, .pedido = 101, .situacao = "I", .empresa = 2});
  Mostra(500);
  VaiPara(1001);
  driver_.ExpectMessage("Deseja desfazer faturamento?", mrYes);
  form_->B_Desfazer->Click();
  ASSERT_EQ(erros_.messages.size(), 1u);
  EXPECT_NE(erros_.messages[0].find("ORA-20001"), std::string::npos);
  EXPECT_FALSE(db_.Database().InTransaction());
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida"), 2);
}

TEST_F(NotaFaturadaAcoesTest, CancellingGoesThroughTheDialogUnlessTheOwnIssuerIsUsed) {
  Romaneio(500, 2, {101});
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .situacao = "I", .empresa = 2});
  int dialogos = 0;
  driver_.OnShowModal<TF_Nota_Fiscal_Cancela>([&dialogos](TF_Nota_Fiscal_Cancela& dialogo) {
    ++dialogos;
    dialogo.B_Cancela->Click();
  });
  Mostra(500);
  ASSERT_TRUE(form_->b_Cancelar->Enabled);
  form_->Cancela1->Click();
  EXPECT_EQ(dialogos, 1);

  Execute("UPDATE korva_ven.parametros SET utiliza_nfe = 1, identificacao_ambiente_nfe = 1, tipo_emissor = 1");
  Mostra(500);
  driver_.ExpectMessage("Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Korva.", mrOk);
  form_->b_Cancelar->Click();
  EXPECT_EQ(dialogos, 1);
  EXPECT_TRUE(erros_.messages.empty());
}

TEST_F(NotaFaturadaAcoesTest, FreightBillsNeedASelectionAndOpenTheGenerationOrTheLoadListsBills) {
  Execute("UPDATE korva.config_korva SET exportacao_frete = 1");
  Romaneio(500, 2, {101});
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .empresa = 2});
  Mostra(500);

  driver_.ExpectMessage("ATENÇÃO: É necessário selecionar a(s) nota(s) !", mrOk);
  form_->b_Exportacao_Frete->Click();

  Marca({1001});
  int geracoes = 0;
  driver_.OnShowModal<invoicing::TF_GerarFrete>([&](invoicing::TF_GerarFrete& geracao) {
    ++geracoes;
    EXPECT_EQ(invoicing::F_GerarFrete, &geracao);
    geracao.B_Sair->Click();
  });
  form_->b_Exportacao_Frete->Click();
  EXPECT_EQ(geracoes, 1);
  EXPECT_EQ(form_->b_Exportacao_Frete->Caption, "Gerar CTRC");

  // Once every note has its freight bill, the options dialog opens; editing lists the load
  // list's bills in the freight-bill list, on their company and from the first bill's day.
  Execute("INSERT INTO korva_pec.frete_ctrc (id_frete_ctrc, sequencial_nota_saida, codigo_empresa, data_emissao) "
          "VALUES (1, 1, 2, TO_DATE('02/03/2026', 'DD/MM/YYYY'))");
  Mostra(500);
  EXPECT_EQ(form_->b_Exportacao_Frete->Caption, "CTRC");
  Marca({1001});
  int fretes = -1;
  bool listaAberta = false;
  driver_.OnShowModal<invoicing::TF_Fretes_CTRC>([&](invoicing::TF_Fretes_CTRC& lista) {
    listaAberta = true;
    EXPECT_TRUE(lista.editar_frete);
    EXPECT_EQ(lista.DBLookupComboBox1->KeyValue().AsInteger(), 2);
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy", lista.AdrockDateTimeEdit1->Date()), "02/03/2026");
    EXPECT_TRUE(lista.CheckBox1->Checked() && lista.CheckBox2->Checked() && lista.CheckBox3->Checked());
    EXPECT_NE(lista.Q_Fretes.SQL.Text().find("WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"), std::string::npos);
    lista.B_Sair->Click();
  });
  driver_.OnShowModal<TF_Nota_Faturada_CTRC>([&](TF_Nota_Faturada_CTRC& opcoes) {
    EXPECT_EQ(opcoes.Owner(), form_);
    EXPECT_EQ(opcoes.cxRadioGroup1->ItemIndex(), 0);
    opcoes.SpeedButton2->Click();
    fretes = opcoes.Q_FreteCTRC.RecordCount();
  });
  form_->b_Exportacao_Frete->Click();
  EXPECT_EQ(fretes, 1);
  EXPECT_TRUE(listaAberta);
  EXPECT_EQ(form_->b_Exportacao_Frete->Caption, "CTRC");
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages.front());
}

TEST_F(NotaFaturadaAcoesTest, DeliveryOrderListsTheLoadListsNotesAndPreviewsTheReport) {
  Romaneio(500, 3, {101, 102});
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .situacao = "C", .empresa = 3});
  Mostra(500);
  driver_.ExpectMessage("Não há ordens de entrega a serem impressas !", mrOk);
  form_->b_ordem_entrega->Click();
  EXPECT_EQ(ClausulaIn(), "");

  Nota({.chave = 2, .nota = 1002, .pedido = 102, .situacao = "I", .empresa = 3});
  Execute("INSERT INTO korva_ven.produto (sequencial_produto, descricao) VALUES (5, 'Adubo')");
  Execute("INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
          "sequencial_produto, quantidade) VALUES (1, 2, 5, 12)");
  Execute("UPDATE korva_ven.romaneio SET data_saida = TO_DATE('18/03/2026', 'DD/MM/YYYY')");
  Execute("UPDATE korva_fis.empresa SET cidade = 'Cuiabá'");
  Mostra(500);
  os::ScopedShellRecorder shell;
  form_->b_ordem_entrega->Click();
  ASSERT_TRUE(erros_.messages.empty()) << erros_.messages.front();
  EXPECT_EQ(ClausulaIn(), "2");
  ASSERT_EQ(shell.Calls().size(), 1u);
  EXPECT_EQ(shell.Calls()[0].verb, "open");
  std::ifstream pdf(shell.Calls()[0].path, std::ios::binary);
  std::stringstream conteudo;
  conteudo << pdf.rdbuf();
  EXPECT_EQ(conteudo.str().rfind("%PDF", 0), 0u);
}

TEST_F(NotaFaturadaAcoesTest, PrintMenuItemsRunTheirButtonsWhileTheButtonsAreEnabled) {
  Romaneio(500, 2, {101}, 2);
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .empresa = 2});
  Mostra(500);
  driver_.ExpectMessage("ATENÇÃO: É necessário selecionar a(s) nota(s) !", mrOk);
  form_->NotaFiscal1->Click();
  driver_.ExpectMessage("ATENÇÃO: É necessário selecionar a(s) duplicata(s) !", mrOk);
  form_->Duplicata1->Click();
  int boletos = 0;
  driver_.OnShowModal<TF_Nota_Faturada_Detalhe_Impressao>([&](TF_Nota_Faturada_Detalhe_Impressao& dialogo) {
    ++boletos;
    dialogo.b_Sair->Click();
  });
  form_->Boleto1->Click();
  EXPECT_EQ(boletos, 1);

  // A disabled button's menu item does nothing.
  Execute("UPDATE korva_ven.pedido SET id_especie_cobranca = 1");
  Mostra(500);
  ASSERT_FALSE(form_->b_imprime_duplicata->Enabled);
  form_->Duplicata1->Click();
  EXPECT_TRUE(erros_.messages.empty());
}

TEST_F(NotaFaturadaAcoesTest, TheSelectionRuleAsksForTheCurrentNoteAmongTheSelected) {
  Romaneio(500, 2, {101, 102});
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .empresa = 2});
  Nota({.chave = 2, .nota = 1002, .pedido = 102, .empresa = 2});
  Mostra(500);
  driver_.ExpectMessage("ATENÇÃO: É necessário selecionar a(s) nota(s) !", mrOk);
  EXPECT_THROW(form_->ExigeSelecaoComNotaAtual(), EAbort);
  Marca({1002});
  form_->ExigeSelecaoComNotaAtual();
}

}  // namespace
}  // namespace korva::test
