// The invoiced-notes screen when shown and as the user moves from note to note: the list of
// the load list, totals, button states by situation, company line of business and rights,
// colours, and the shared instance.
#include "nota_faturada_fixture.h"

namespace korva::test {
namespace {

class NotaFaturadaShowTest : public NotaFaturadaFixture {};

TEST_F(NotaFaturadaShowTest, ListsTheLoadListsNotesWithTotalsAndLeavesOthersOut) {
  Romaneio(500, 1, {101, 102, 103}, 2);
  Romaneio(501, 1, {201});
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .valor = 100.5});
  Nota({.chave = 2, .nota = 1002, .pedido = 102, .situacao = "I", .valor = 200});
  Nota({.chave = 3, .nota = 1003, .pedido = 103, .situacao = "C", .valor = 999});
  Nota({.chave = 4, .nota = 2001, .pedido = 201, .romaneio = 501});
  Execute("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_romaneio, "
          "situacao, origem, codigo_cliente, sequencial_categoria_pedido) VALUES (5, 1004, 1, 500, 'G', 'M', 10, 1)");
  Mostra(500);

  EXPECT_EQ(form_->Caption, "Notas Faturadas  -  Romaneio: 500");
  EXPECT_EQ(Notas(), "1001:G 1002:I 1003:C");
  EXPECT_EQ(form_->Label3->Caption, "3");
  // Cancelled and denied notes do not count in the value.
  EXPECT_EQ(form_->Label4->Caption, "300,50");
  data::Query& q = form_->Q_Nota_Fiscal;
  EXPECT_EQ(q.FieldByName("DESCRICAO_SITUACAO").AsString(), "Gerada");
  EXPECT_EQ(q.FieldByName("DUPLICATA").AsString(), "Sim");
  EXPECT_EQ(q.FieldByName("BOLETO").AsString(), "Não");
  EXPECT_EQ(q.FieldByName("MAIOR_NOTA").AsInteger(), 1003);
  EXPECT_EQ(q.FieldByName("CNPJ").AsString(), "11111111000111");
  EXPECT_EQ(q.FieldByName("NUMERO_PEDIDO").AsInteger(), 9101);
  EXPECT_EQ(q.FieldByName("VALOR_TOTAL").DisplayText(), "100,50");
  EXPECT_EQ(form_->MainTable, &form_->Q_Nota_Fiscal);
}

TEST_F(NotaFaturadaShowTest, AnEmptyLoadListShowsZeroTotalsAndNoNotePrint) {
  Romaneio(500, 2, {});
  Mostra(500);
  EXPECT_EQ(form_->Label3->Caption, "0");
  EXPECT_EQ(form_->Label4->Caption, "0,00");
  EXPECT_FALSE(form_->b_imprime_nota->Enabled);
  EXPECT_EQ(form_->DBText1->DisplayText(), "0");
}

TEST_F(NotaFaturadaShowTest, ButtonStatesFollowTheNotesSituation) {
  Romaneio(500, 2, {101, 102, 103, 104});
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .empresa = 2});
  Nota({.chave = 2, .nota = 1002, .pedido = 102, .situacao = "I", .empresa = 2});
  Nota({.chave = 3, .nota = 1003, .pedido = 103, .situacao = "C", .empresa = 2});
  Nota({.chave = 4, .nota = 1004, .pedido = 104, .situacao = "R", .empresa = 2});
  Mostra(500);

  struct Caso {
    int nota;
    bool imprime, cancela, modifica, exclui, obs, desfazer;
  };
  for (const Caso& caso : {Caso{1001, true, false, true, true, true, false},
                           Caso{1002, true, true, false, false, false, false},
                           Caso{1003, false, false, false, false, false, false},
                           Caso{1004, false, false, false, false, false, true}}) {
    SCOPED_TRACE(caso.nota);
    VaiPara(caso.nota);
    EXPECT_EQ(form_->b_imprime_nota->Enabled, caso.imprime);
    EXPECT_EQ(form_->NotaFiscal1->Enabled, caso.imprime);
    EXPECT_EQ(form_->b_Cancelar->Enabled, caso.cancela);
    EXPECT_EQ(form_->b_modifica->Enabled, caso.modifica);
    EXPECT_EQ(form_->b_excluir->Enabled, caso.exclui);
    EXPECT_EQ(form_->SpeedButton2->Enabled, caso.obs);
    // Only the highest note of the load list, and only while not printed.
    EXPECT_EQ(form_->B_Desfazer->Enabled, caso.desfazer);
  }
  EXPECT_TRUE(form_->B_Desfazer->Visible);
}

TEST_F(NotaFaturadaShowTest, APrintedNoteCanBePrintedAgainOnlyWhenTheLayoutsNumberTheForms) {
  Execute("UPDATE korva.config_korva SET controla_formulario = 1, forma_faturamento = 'N'");
  Romaneio(500, 2, {101});
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .situacao = "I", .empresa = 2});
  Mostra(500);
  EXPECT_FALSE(form_->b_imprime_nota->Enabled);
  EXPECT_TRUE(form_->NotaFiscal1->Enabled);
  EXPECT_FALSE(form_->B_Desfazer->Visible);
}

TEST_F(NotaFaturadaShowTest, WithoutTheRightToChangeNotesNothingCanBeAddedChangedOrDeleted) {
  Execute("UPDATE korva_rh.funcionario SET alterar_nota_saida = 0, cancelar_pedido = 0");
  Romaneio(500, 2, {101, 102});
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .empresa = 2});
  Nota({.chave = 2, .nota = 1002, .pedido = 102, .situacao = "I", .empresa = 2});
  Mostra(500);
  EXPECT_FALSE(form_->b_Adiciona->Enabled);
  EXPECT_FALSE(form_->b_modifica->Enabled);
  EXPECT_FALSE(form_->b_excluir->Enabled);
  VaiPara(1002);
  EXPECT_FALSE(form_->b_Cancelar->Enabled);
}

TEST_F(NotaFaturadaShowTest, ANoteOfAnOrderWithACancelledNoteCannotBeDeleted) {
  Romaneio(500, 2, {101});
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .empresa = 2});
  Nota({.chave = 2, .nota = 1002, .pedido = 101, .situacao = "C", .empresa = 2});
  Mostra(500);
  VaiPara(1001);
  EXPECT_TRUE(form_->b_modifica->Enabled);
  EXPECT_FALSE(form_->b_excluir->Enabled);
}

TEST_F(NotaFaturadaShowTest, ManualInvoicingConfigurationShowsTheEditingButtons) {
  Execute("UPDATE korva.config_korva SET faturamento_manual = 0");
  Romaneio(500, 2, {101});
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .empresa = 2});
  Mostra(500);
  for (TSpeedButton* botao : {form_->b_Adiciona, form_->b_modifica, form_->b_excluir}) EXPECT_FALSE(botao->Visible);
  for (TMenuItem* item : {form_->Adiciona1, form_->Modifica1, form_->Exclui2}) EXPECT_FALSE(item->Visible);
  // The hidden button's menu item does nothing, even enabled.
  form_->Modifica1->Click();
  EXPECT_TRUE(erros_.messages.empty());
}

TEST_F(NotaFaturadaShowTest, LineOfBusinessDecidesVolumesDeliveryOrderAndPrescriptions) {
  struct Caso {
    int empresa;
    bool volumes, ordem, receituario, liberar;
  };
  Romaneio(500, 1, {101});
  Romaneio(501, 2, {102});
  Romaneio(502, 3, {103});
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .situacao = "I", .empresa = 1, .romaneio = 500});
  Nota({.chave = 2, .nota = 1002, .pedido = 102, .situacao = "I", .empresa = 2, .romaneio = 501});
  Nota({.chave = 3, .nota = 1003, .pedido = 103, .situacao = "I", .empresa = 3, .romaneio = 502});
  Execute("UPDATE korva.config_korva SET controla_formulario = 1");
  for (const Caso& caso : {Caso{1, false, false, false, true}, Caso{2, true, false, false, false},
                           Caso{3, false, true, true, false}}) {
    SCOPED_TRACE(caso.empresa);
    Mostra(499 + caso.empresa);
    EXPECT_EQ(form_->b_volumes->Visible, caso.volumes);
    EXPECT_EQ(form_->b_volumes->Width, caso.volumes ? 102 : 1);
    EXPECT_EQ(form_->b_ordem_entrega->Visible, caso.ordem);
    EXPECT_EQ(form_->b_receituario->Visible, caso.receituario);
    EXPECT_EQ(form_->SpeedButton1->Visible, caso.liberar);
  }
}

TEST_F(NotaFaturadaShowTest, CompanyKindChoosesTheNameColumnAndTheDuplicataRule) {
  Romaneio(500, 2, {101, 102}, 1);
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .empresa = 2});
  Mostra(500);
  EXPECT_EQ(form_->DBGrid1->Columns(4).Width, 225);
  EXPECT_EQ(form_->DBGrid1->Columns(5).Width, 0);
  // Boleto orders give no duplicata.
  EXPECT_FALSE(form_->b_imprime_duplicata->Enabled);
  EXPECT_EQ(form_->DBGrid1->Columns(10).Width, 0);

  Execute("UPDATE korva_ven.parametros SET utiliza_selo_fiscal = 1");
  Romaneio(600, 1, {201});
  Nota({.chave = 2, .nota = 2001, .pedido = 201, .empresa = 1, .romaneio = 600});
  Mostra(600);
  EXPECT_EQ(form_->DBGrid1->Columns(4).Width, 0);
  EXPECT_EQ(form_->DBGrid1->Columns(5).Width, 192);
  EXPECT_EQ(form_->DBGrid1->Columns(10).Width, 70);
  EXPECT_EQ(form_->Q_Nota_Fiscal.FieldByName("SELO_FISCAL_NUMERO").EditMask, "0000000 0");
  EXPECT_FALSE(form_->DBGrid1->ReadOnly);
}

TEST_F(NotaFaturadaShowTest, AMeatPlantLoadListAlreadyDistributedKeepsAddDisabled) {
  Romaneio(500, 1, {101});
  Nota({.chave = 1, .nota = 1001, .pedido = 101});
  faturamento_->distribuido = true;
  Mostra(500);
  EXPECT_FALSE(form_->b_Adiciona->Enabled);
  faturamento_->distribuido = false;
  Mostra(500);
  EXPECT_TRUE(form_->b_Adiciona->Enabled);
}

TEST_F(NotaFaturadaShowTest, ButcherLoadListWithoutDistributedLotsReenablesAddForAGeneratedNote) {
  Romaneio(500, 1, {101});
  Execute("UPDATE korva_ven.romaneio SET distribuir = 'C' WHERE sequencial_romaneio = 500");
  Nota({.chave = 1, .nota = 1001, .pedido = 101});
  faturamento_->distribuido = true;
  Mostra(500);
  EXPECT_TRUE(form_->b_Adiciona->Enabled);
  EXPECT_TRUE(form_->b_excluir->Enabled);
}

TEST_F(NotaFaturadaShowTest, FreightBillButtonFollowsTheConfigurationAndTheBillsOfTheNotes) {
  Romaneio(500, 2, {101, 102});
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .empresa = 2});
  Nota({.chave = 2, .nota = 1002, .pedido = 102, .situacao = "C", .empresa = 2});
  Mostra(500);
  EXPECT_FALSE(form_->b_Exportacao_Frete->Visible);
  EXPECT_EQ(form_->b_Exportacao_Frete->Width, 1);

  Execute("UPDATE korva.config_korva SET exportacao_frete = 1");
  Mostra(500);
  EXPECT_TRUE(form_->b_Exportacao_Frete->Visible);
  EXPECT_EQ(form_->b_Exportacao_Frete->Caption, "Gerar CTRC");

  Execute("INSERT INTO korva_pec.frete_ctrc (id_frete_ctrc, sequencial_nota_saida) VALUES (1, 1)");
  Mostra(500);
  EXPECT_EQ(form_->b_Exportacao_Frete->Caption, "CTRC");
  VaiPara(1002);
  EXPECT_FALSE(form_->b_Exportacao_Frete->Enabled);
}

TEST_F(NotaFaturadaShowTest, GridColoursFollowTheSituationAndSelectionIsWhite) {
  Romaneio(500, 2, {101, 102, 103, 104});
  Nota({.chave = 1, .nota = 1001, .pedido = 101, .empresa = 2});
  Nota({.chave = 2, .nota = 1002, .pedido = 102, .situacao = "I", .empresa = 2});
  Nota({.chave = 3, .nota = 1003, .pedido = 103, .situacao = "C", .empresa = 2});
  Nota({.chave = 4, .nota = 1004, .pedido = 104, .situacao = "R", .empresa = 2});
  Mostra(500);
  TDBGrid* grade = form_->DBGrid1;
  EXPECT_EQ(grade->CellStyle(0, 2).Font.Color, clGreen);
  EXPECT_EQ(grade->CellStyle(1, 2).Font.Color, clBlack);
  EXPECT_EQ(grade->CellStyle(2, 2).Font.Color, clGray);
  EXPECT_EQ(grade->CellStyle(3, 2).Font.Color, 10853917);
  grade->ClickCell(2, 2, {ssCtrl});
  EXPECT_EQ(grade->CellStyle(2, 2).Font.Color, clWhite);
  EXPECT_EQ(grade->CellStyle(3, 2).Font.Color, 10853917);
}

TEST_F(NotaFaturadaShowTest, SelectAllMarksEveryNoteAndReturnsToTheFirst) {
  Romaneio(500, 2, {101, 102, 103});
  for (int i = 1; i <= 3; ++i) Nota({.chave = i, .nota = 1000 + i, .pedido = 100 + i, .empresa = 2});
  Mostra(500);
  VaiPara(1003);
  form_->SelecionarTodos1->Click();
  EXPECT_EQ(form_->DBGrid1->SelectedRows().Count(), 3);
  EXPECT_EQ(form_->Q_Nota_Fiscal.RecNo(), 1);
}

TEST_F(NotaFaturadaShowTest, TextHelpersAlignWithoutCutting) {
  EXPECT_EQ(form_->RetRec("12", 5), "   12");
  EXPECT_EQ(form_->RetRec("123456", 3), "123456");
  EXPECT_EQ(form_->RetZero("12", 5), "00012");
  EXPECT_EQ(form_->RetSpace("ab", 4), "ab  ");
  EXPECT_EQ(form_->RetSpace("abcdef", 4), "abcd");
  EXPECT_EQ(form_->RetRec("ção", 5), "  ção");
}

TEST_F(NotaFaturadaShowTest, BothCreatorsShareOneInstanceUntilTheLastReleases) {
  TF_Nota_Faturada* segunda = CriaNotaFaturada();
  EXPECT_EQ(segunda, form_);
  faturamento_.reset();
  invoicing::F_Faturamento = nullptr;
  EXPECT_EQ(F_Nota_Faturada, form_);
  LiberaNotaFaturada();
  EXPECT_EQ(F_Nota_Faturada, nullptr);
}

}  // namespace
}  // namespace korva::test
