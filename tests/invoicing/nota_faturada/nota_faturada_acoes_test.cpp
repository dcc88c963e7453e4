// The invoiced-notes screen's other buttons: releasing printed notes, undoing the invoicing,
// cancelling, the freight-bill forms, the delivery order and the print entries.
#include <fstream>
#include <sstream>

#include "nota_faturada_fixture.h"
#include "platform/os/shell.h"

namespace korva::test {
namespace {

// A dialog another unit provides, closed at once.
class DialogoTeste : public TForm {
  KORVA_COMPONENT(DialogoTeste, TForm)

 public:
  using TForm::TForm;
};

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
  FormulariosNotaFaturada().criaCancelamentoNota = [&dialogos](TComponent* owner) {
    ++dialogos;
    return CreateOwned<DialogoTeste>(*(owner != nullptr ? owner : &ApplicationOwner()));
  };
  driver_.CloseModal("DialogoTeste", mrOk);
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

TEST_F(NotaFaturadaAcoesTest, FreightBillsNeedASelectionAndOpenTheFormOfTheCaption) {
  Execute("UPDATE korva.config_korva SET exportacao_frete = 1");
  Romaneio(500, 2, {101});
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .empresa = 2});
  std::string aberto;
  FormulariosNotaFaturada().criaGerarFrete = [&](TComponent*) {
    aberto = "gerar";
    // The generation makes the note's freight bill.
    Execute("INSERT INTO korva_pec.frete_ctrc (id_frete_ctrc, sequencial_nota_saida) VALUES (1, 1)");
    return CreateOwned<DialogoTeste>(ApplicationOwner());
  };
  FormulariosNotaFaturada().criaNotaFaturadaCTRC = [&](TComponent* owner) {
    aberto = owner == form_ ? "ctrc" : "ctrc sem dono";
    return CreateOwned<DialogoTeste>(*owner);
  };
  Mostra(500);

  driver_.ExpectMessage("ATENÇÃO: É necessário selecionar a(s) nota(s) !", mrOk);
  form_->b_Exportacao_Frete->Click();
  EXPECT_EQ(aberto, "");

  Marca({1001});
  driver_.CloseModal("DialogoTeste", mrOk);
  form_->b_Exportacao_Frete->Click();
  EXPECT_EQ(aberto, "gerar");
  EXPECT_EQ(form_->b_Exportacao_Frete->Caption, "CTRC");

  driver_.CloseModal("DialogoTeste", mrOk);
  form_->b_Exportacao_Frete->Click();
  EXPECT_EQ(aberto, "ctrc");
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

TEST_F(NotaFaturadaAcoesTest, PrintButtonsAndTheirMenuItemsRunTheRegisteredPrints) {
  Romaneio(500, 2, {101}, 2);
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .empresa = 2});
  std::string impressos;
  FormulariosNotaFaturada().imprimeNota = [&](TF_Nota_Faturada& f) { impressos += f.Name() + ":nota "; };
  FormulariosNotaFaturada().imprimeDuplicata = [&](TF_Nota_Faturada&) { impressos += "duplicata "; };
  FormulariosNotaFaturada().imprimeBoleto = [&](TF_Nota_Faturada&) { impressos += "boleto "; };
  Mostra(500);
  form_->NotaFiscal1->Click();
  form_->Duplicata1->Click();
  form_->Boleto1->Click();
  EXPECT_EQ(impressos, form_->Name() + ":nota duplicata boleto ");

  // A disabled button's menu item does nothing.
  Execute("UPDATE korva_ven.pedido SET id_especie_cobranca = 1");
  Mostra(500);
  form_->Duplicata1->Click();
  EXPECT_EQ(impressos, form_->Name() + ":nota duplicata boleto ");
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
