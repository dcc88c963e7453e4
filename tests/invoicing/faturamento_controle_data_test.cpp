// The invoicing-day control: opening and closing a day with its state label and buttons, the
// procedures' errors, the panel's counters and the lists of notes behind them, and the hand-back
// of the listed load lists to the screen.
#include "faturamento_fixture.h"
#include "invoicing/faturamento/f_documentos_inconsistentes.h"
#include "platform/base/datetime.h"

namespace korva::test {
namespace {

using invoicing::TF_DocumentosInconsistentes;

// Each test puts notes in chosen states with NotaEletronica, then compares the panel, the lists or
// the state label. Notes have to be in place before the screen reads them.
class ControleDataTest : public FaturamentoFixture {
 protected:
  ControleDataTest() {
    // No WHERE, so the control is on for whichever company the test selects.
    Execute("UPDATE korva_ven.parametros SET ativar_controle_dt_faturamento = 1");
    // NotaEletronica addresses its notes to this entity (id 70), and the lists are expected to
    // show its name as the recipient.
    Execute("INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, razao_social) VALUES (70, 700, 'Mercado Sul')");
  }

  // An outbound note of origin 'A' of load list `romaneio` (its order `pedido`, in the order's
  // situation) with its electronic note in `situacao`, emission form `forma`, `dias` days before
  // the screen's day (18/03/2026).
  void NotaEletronica(int nota, int romaneio, int pedido, const std::string& situacao, int forma, int dias = 0,
                      const std::string& situacaoPedido = "F") {
    const std::string n = std::to_string(nota);
    // The order is inserted only if its number is free. For an order that already exists the call
    // just adds a note, and `situacaoPedido` has no effect.
    Execute("INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, situacao, sequencial_romaneio, reentrega, "
            "sequencial_categoria_pedido) SELECT " + std::to_string(pedido) + ", 1, '" + situacaoPedido + "', " +
            std::to_string(romaneio) + ", 0, 1 FROM dual WHERE NOT EXISTS (SELECT 1 FROM korva_ven.pedido WHERE "
            "sequencial_pedido = " + std::to_string(pedido) + ")");
    // The electronic note's id, its document number and the outbound note's key are all `nota`, so
    // a list can be compared by document number. The issue date is today whatever `dias` says.
    Execute("INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, especie, serie, "
            "numero_documento, id_entidade_dest, data_emissao) VALUES (" + n + ", 1, '" + situacao + "', " +
            std::to_string(forma) + ", 'NFE', '1', " + n + ", 70, SYSDATE)");
    // `dias` moves only the outbound note's date: with 3 it falls on 15/03/2026. This is the date
    // that sets notes of other days apart in the panel.
    Execute("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, "
            "sequencial_romaneio, situacao, origem, data_saida, id_nota_fiscal) VALUES (" + n + ", 1, " +
            std::to_string(pedido) + ", " + std::to_string(romaneio) + ", 'D', 'A', TRUNC(SYSDATE) - " +
            std::to_string(dias) + ", " + n + ")");
  }

  int Painel(const std::string& campo) { return form_->Q_Painel.FieldByName(campo).AsInteger(); }
  // A hidden label reads as "", so a day without a control record can be checked with the same
  // comparison as "ABERTO" or "FECHADO".
  std::string Situacao() {
    return form_->pnl_EtiquetaSituacaoFat->Visible ? form_->pnl_EtiquetaSituacaoFat->Caption : "";
  }
};

TEST_F(ControleDataTest, AbrirEFecharODia) {
  Mostra();
  EXPECT_EQ(form_->AdrockDateTimeEdit3_new->Text(), "18/03/2026");
  // With no record for the day there is no state to show, and opening is the one action offered.
  EXPECT_EQ(Situacao(), "");
  EXPECT_TRUE(form_->btn_abrir->Enabled);
  EXPECT_FALSE(form_->btn_Fechar->Enabled);

  driver_.ExpectMessage("Deseja Abrir o Faturamento do dia 18/03/2026?", mrNo);
  form_->btn_abrir->Click();
  // Answering No must leave no row behind, not even one in another state.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fis.controle_data_faturamento"), 0);

  driver_.ExpectMessage("Deseja Abrir o Faturamento do dia 18/03/2026?", mrYes);
  form_->btn_abrir->Click();
  EXPECT_EQ(Situacao(), "ABERTO");
  EXPECT_EQ(form_->pnl_EtiquetaSituacaoFat->Color, clGreen);
  EXPECT_FALSE(form_->btn_abrir->Enabled);
  EXPECT_TRUE(form_->btn_Fechar->Enabled);
  EXPECT_NE(form_->DBTXT_Abertura->DisplayText().find("18/03/2026 10:00:00"), std::string::npos);

  // An untransmitted contingency note of the day asks once; No keeps the day open.
  Romaneio({.romaneio = 1});
  NotaEletronica(501, 1, 1000, "P", 2);
  // The messages are expected in this order: the contingency question comes only after the closing
  // itself is confirmed.
  driver_.ExpectMessage("Deseja Fechar o Faturamento do dia 18/03/2026?", mrYes)
      .ExpectMessage("Encontramos notas em contingência que não foram transmitidas ainda. Deseja continuar?", mrNo);
  form_->btn_Fechar->Click();
  EXPECT_EQ(Scalar("SELECT situacao FROM korva_fis.controle_data_faturamento").AsString(), "A");

  // The note is still untransmitted on this second try. The question is a warning, and answering
  // Yes closes the day all the same.
  driver_.ExpectMessage("Deseja Fechar o Faturamento do dia 18/03/2026?", mrYes)
      .ExpectMessage("Encontramos notas em contingência que não foram transmitidas ainda. Deseja continuar?", mrYes);
  form_->btn_Fechar->Click();
  EXPECT_EQ(Situacao(), "FECHADO");
  EXPECT_EQ(form_->pnl_EtiquetaSituacaoFat->Color, clGray);
  EXPECT_TRUE(form_->btn_abrir->Enabled);
  EXPECT_FALSE(form_->btn_Fechar->Enabled);

  // A closed day may be opened again.
  driver_.ExpectMessage("Deseja Abrir o Faturamento do dia 18/03/2026?", mrYes);
  form_->btn_abrir->Click();
  EXPECT_EQ(Situacao(), "ABERTO");
  EXPECT_TRUE(erros_.messages.empty());
}

TEST_F(ControleDataTest, ErroDoProcedimentoEMostradoEATelaSegueORegistro) {
  Mostra();
  // Another workstation opened the day meanwhile: the screen reads it before the call.
  Execute("BEGIN KORVA_MAT.PKG_NOTA_SAIDA.ABRIR_DATA_FATURAMENTO(1, TO_DATE('18/03/2026', 'dd/mm/yyyy')); END;");
  driver_.ExpectMessage("Deseja Abrir o Faturamento do dia 18/03/2026?", mrYes)
      .ExpectMessage("Erro: A Data de Faturamento já está aberta.", mrOk);
  // The button is still enabled because the screen was shown before the other workstation opened
  // the day. The procedure refuses, and the label and buttons then follow the record, not the
  // failed attempt.
  form_->btn_abrir->Click();
  EXPECT_EQ(Situacao(), "ABERTO");
  EXPECT_FALSE(form_->btn_abrir->Enabled);
  // The refusal arrives as a message box of the screen, so nothing may reach the application's
  // error handler.
  EXPECT_TRUE(erros_.messages.empty());
}

TEST_F(ControleDataTest, TodasAsEmpresasUsamOCodigoZero) {
  Mostra();
  form_->combo_empresas->SetKeyValue(Variant(0));
  driver_.ExpectMessage("Deseja Abrir o Faturamento do dia 18/03/2026?", mrYes);
  form_->btn_abrir->Click();
  // The day is recorded once under company 0, not once for each company.
  EXPECT_EQ(Scalar("SELECT codigo_empresa FROM korva_fis.controle_data_faturamento").AsInteger(), 0);
}

// Notes 503 and 504 share situation "P" and are told apart by emission form: 1 counts as
// processing, 3 as contingency. Note 505 is a contingency of three days before, so it goes to
// QTD_ANTERIORES and leaves QTD_CONTINGENCIA at 1. Note 508, authorised the day before, is in none
// of the counters.
TEST_F(ControleDataTest, PainelContaAsNotasDoDiaPorEstado) {
  Romaneio({.romaneio = 1});
  NotaEletronica(501, 1, 1000, "D", 1);             // digitação; its order invoiced: also "Faturadas"
  NotaEletronica(502, 1, 1001, "A", 1, 0, "A");     // autorizada, order not invoiced
  NotaEletronica(503, 1, 1002, "P", 1);             // processamento
  NotaEletronica(504, 1, 1003, "P", 3);             // contingência do dia
  NotaEletronica(505, 1, 1004, "P", 2, 3);          // contingência anterior
  NotaEletronica(506, 1, 1005, "G", 1);             // denegada
  NotaEletronica(507, 1, 1006, "C", 2);             // canceladas: any emission form counts,
  NotaEletronica(509, 1, 1008, "C", 1);             // but only normal emission is listed
  NotaEletronica(508, 1, 1007, "A", 1, 1);          // another day
  Mostra();
  const std::map<std::string, int> esperado = {
      {"QTD_FATURADA", 4},   {"QTD_AUTORIZADA", 1}, {"QTD_DIGITACAO", 1}, {"QTD_PROCESSAMENTO", 1},
      {"QTD_CONTINGENCIA", 1}, {"QTD_ANTERIORES", 1}, {"QTD_DENEGADA", 1}, {"QTD_CANCELADA", 2}};
  // A counter and its list need not agree: "Faturadas" counts 4 but lists five notes, and
  // "Canceladas" counts 2 but lists one.
  for (const auto& [campo, quantidade] : esperado) EXPECT_EQ(Painel(campo), quantidade) << campo;
  EXPECT_EQ(form_->Find<TDBText>("DBTXT_Faturadas")->DisplayText(), "4");
  EXPECT_EQ(form_->Find<TPanel>("pnl_Anteriores")->Hint, "Clique aqui para visualizar as Contingências Anteriores");

  // The lists behind the counters.
  struct Caso {
    std::string painel;
    std::vector<int> notas;
  };
  // `painel` is the suffix of the label's component name, so {"Anteriores", ...} clicks
  // DBTXT_Anteriores.
  const std::vector<Caso> casos = {
      {"Faturadas", {501, 502, 503, 506, 509}},  // every note of the day in normal emission
      {"Autorizadas", {502}},
      {"Processamento", {503}},
      {"Contingencia", {504}},
      {"Anteriores", {505}},
      {"Canceladas", {509}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.painel);
    std::vector<int> listadas;
    // The handler is set before the click because the click does not return until the list is
    // closed. `listadas` is captured by reference and is filled by the time it is compared.
    driver_.OnShowModal<TF_DocumentosInconsistentes>([&listadas](TF_DocumentosInconsistentes& lista) {
      data::Query& q = lista.Q_DocumentosInconsistentes;
      for (q.First(); !q.Eof(); q.Next()) listadas.push_back(q.FieldByName("NUMERO_DOCUMENTO").AsInteger());
      // Read after the loop, so it checks just the record the cursor is left on.
      EXPECT_EQ(q.FieldByName("NOME_DEST").AsString(), "Mercado Sul");
      lista.B_Sair->Click();
    });
    form_->Find<TDBText>("DBTXT_" + caso.painel)->Click();
    // The vectors are compared in order, so the list must also come sorted by note number.
    EXPECT_EQ(listadas, caso.notas);
  }

  // Note 506 is the one denied note. Deleting its outbound note while its electronic note stays is
  // enough to empty the list.
  Execute("DELETE FROM korva_mat.nota_saida WHERE sequencial_nota_saida = 506");
  driver_.ExpectMessage("Sem dados para exibir!", mrOk);
  // The click is on the panel this time, not on its label. An empty result gives the message and
  // opens no list.
  form_->Find<TPanel>("pnl_Denegadas")->Click();
  EXPECT_TRUE(erros_.messages.empty());
}

TEST_F(ControleDataTest, ExibirNotasDevolveOsRomaneiosATela) {
  // Dated 14/03/2026, a day before the oldest of its notes (15/03), so the test can tell which of
  // the two dates sets the period.
  Romaneio({.romaneio = 1, .diasAtras = 4});
  Romaneio({.romaneio = 2});
  NotaEletronica(501, 1, 1000, "P", 2, 3);
  NotaEletronica(502, 1, 1001, "P", 2, 2);
  NotaEletronica(503, 2, 1002, "P", 2, 1);
  Mostra();
  driver_.OnShowModal<TF_DocumentosInconsistentes>([](TF_DocumentosInconsistentes& lista) {
    EXPECT_EQ(lista.B_Localiza->Caption, "Exibir Notas");
    EXPECT_FALSE(lista.b_detalhe->Visible);
    // This button closes the list by handing its load lists back, where the other test leaves with
    // B_Sair.
    lista.B_Localiza->Click();
  });
  form_->Find<TPanel>("pnl_Anteriores")->Click();

  // Two notes of one load list insert it twice.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva.clausula_in WHERE chave = 99 AND numero = 1"), 2);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva.clausula_in WHERE chave = 99 AND numero = 2"), 1);
  EXPECT_TRUE(form_->exibindoNotasPaineis());
  // With all four states ticked, a load list handed back is not hidden by the state it happens to
  // be in.
  for (TCheckBox* estado : {form_->cbPendentes, form_->cbAptosFaturar, form_->cbFaturados, form_->cbAutorizados})
    EXPECT_TRUE(estado->Checked());
  // The period starts on the load list's own day, 18 - 4 = 14, not on the 15th of its earliest
  // note.
  EXPECT_EQ(form_->DataInicial->Date(), EncodeDate(2026, 3, 14));
  EXPECT_EQ(form_->DataFinal->Date(), EncodeDate(2026, 3, 18));
  EXPECT_TRUE(erros_.messages.empty());
}

}  // namespace
}  // namespace korva::test
