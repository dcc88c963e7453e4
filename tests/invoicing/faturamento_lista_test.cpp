// The invoicing screen's list: companies, derived states, state boxes, periods and selection.
#include "faturamento_fixture.h"

#include "platform/base/datetime.h"
#include "platform/ui/dialogs.h"

namespace korva::test {
namespace {

class FaturamentoListaTest : public FaturamentoFixture {};

TEST_F(FaturamentoListaTest, EmpresasSoAsPermitidasMaisTodas) {
  std::vector<std::string> nomes;
  data::Query& empresas = form_->Q_Empresa;
  for (empresas.First(); !empresas.Eof(); empresas.Next()) nomes.push_back(empresas.FieldByName("RAZAO_SOCIAL").AsString());
  EXPECT_EQ(nomes, (std::vector<std::string>{"(01) Korva Carnes", "(02) Korva Atacado", "<Todas>"}));
}

TEST_F(FaturamentoListaTest, EstadosDerivadosDeCadaRomaneio) {
  Romaneio({.romaneio = 1, .placa = ""});                                    // plate missing
  Romaneio({.romaneio = 2});                                                 // transport data complete
  Romaneio({.romaneio = 3, .placa = "", .uf = "", .lacre = ""});             // released, no note yet
  Execute("UPDATE korva_ven.romaneio SET usuario_liberacao_faturamento = 'ANA' WHERE sequencial_romaneio = 3");
  Romaneio({.romaneio = 4, .placa = ""});                                    // modality 9 with seal
  Romaneio({.romaneio = 5, .placa = "", .lacre = ""});                       // modality 9 without seal
  Execute("UPDATE korva_ven.romaneio SET codigo_modalidade_frete = 9 WHERE sequencial_romaneio IN (4, 5)");
  Romaneio({.romaneio = 6}, "FF");                                           // invoiced, one note printed
  Nota(1, 105, "I");
  Nota(2, 106, "D");
  Romaneio({.romaneio = 7}, "F");                                            // every note printed
  Nota(3, 107, "I");
  Mostra();
  TodosEstados();

  EXPECT_EQ(Estados(), (std::map<int, std::string>{
                           {1, "P"}, {2, "A"}, {3, "A"}, {4, "A"}, {5, "P"}, {6, "F"}, {7, "I"}}));
}

TEST_F(FaturamentoListaTest, CaixasDeEstadoFiltramALista) {
  Romaneio({.romaneio = 1, .placa = ""});
  Romaneio({.romaneio = 2});
  Mostra();
  EXPECT_EQ(Estados(), (std::map<int, std::string>{{1, "P"}}));  // only "Pendentes" comes checked

  form_->cbAptosFaturar->Click();
  EXPECT_EQ(Estados(), (std::map<int, std::string>{{1, "P"}, {2, "A"}}));

  form_->cbPendentes->Click();
  form_->cbAptosFaturar->Click();
  EXPECT_TRUE(Estados().empty());
}

TEST_F(FaturamentoListaTest, FilhoNaoApareceEMestreSomaOsPedidosDeAmbos) {
  Romaneio({.romaneio = 10}, "AA");
  Romaneio({.romaneio = 11, .mestre = 10}, "A");
  Romaneio({.romaneio = 12});
  Execute("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, situacao) VALUES (9, 1, 103, 'I')");
  Execute("INSERT INTO korva_mat.nota_devolucao (sequencial_nota_devolucao, sequencial_nota_saida) VALUES (1, 9)");  // a note of load list 12 was returned
  Mostra();
  TodosEstados();

  EXPECT_EQ(Estados(), (std::map<int, std::string>{{10, "A"}}));
  EXPECT_EQ(form_->Q_Romaneio.FieldByName("PEDIDOS").AsInteger(), 3);
  EXPECT_EQ(form_->Q_Romaneio.FieldByName("RM").AsInteger(), 1);
}

// A note counts for the remittance order of a third-party sale when it names one, else for its
// own order; manual notes never count.
TEST_F(FaturamentoListaTest, NotasContamPeloPedidoDeRemessaQuandoHa) {
  Romaneio({.romaneio = 1}, "FF");  // orders 100 and 101
  Romaneio({.romaneio = 2}, "F");   // order 102
  Nota(1, 100, "I");
  Nota(2, 100, "D");
  Nota(3, 102, "I");
  Nota(4, 101, "I");
  Execute("UPDATE korva_mat.nota_saida SET sq_pedido_remessa_conta_ordem = 102 WHERE sequencial_nota_saida = 2");
  Execute("UPDATE korva_mat.nota_saida SET sq_pedido_remessa_conta_ordem = 101 WHERE sequencial_nota_saida = 3");
  Execute("UPDATE korva_mat.nota_saida SET origem = 'M' WHERE sequencial_nota_saida = 4");
  Mostra();
  TodosEstados();

  std::map<int, std::pair<int, int>> notas;  // load list: notes, notes printed
  data::Query& q = form_->Q_Romaneio;
  for (q.First(); !q.Eof(); q.Next())
    notas[q.FieldByName("SEQUENCIAL_ROMANEIO").AsInteger()] = {q.FieldByName("NOTAS_FISCAIS").AsInteger(),
                                                               q.FieldByName("NOTAS_IMPRESSAS").AsInteger()};
  EXPECT_EQ(notas, (std::map<int, std::pair<int, int>>{{1, {2, 2}}, {2, {1, 0}}}));
  EXPECT_EQ(Estados(), (std::map<int, std::string>{{1, "I"}, {2, "F"}}));
}

TEST_F(FaturamentoListaTest, TodasAsEmpresasMostraSoAsPermitidasComOsParametrosDoCodigoZero) {
  Romaneio({.romaneio = 1});
  Romaneio({.romaneio = 2, .empresa = 2});
  Romaneio({.romaneio = 3, .empresa = 3});
  Mostra();
  TodosEstados();
  EXPECT_EQ(Estados().size(), 1u);

  Execute("UPDATE korva_ven.parametros SET hora_saida_faturamento = 1 WHERE codigo_empresa = 0");
  form_->combo_empresas->SelectKey(Variant(0));

  EXPECT_EQ(Estados(), (std::map<int, std::string>{{1, "A"}, {2, "A"}}));
  EXPECT_EQ(form_->Q_Parametros.FieldByName("HORA_SAIDA_FATURAMENTO").AsInteger(), 1);  // the row of code 0
  form_->combo_empresas->SelectKey(Variant(2));
  EXPECT_EQ(Estados(), (std::map<int, std::string>{{2, "A"}}));
}

TEST_F(FaturamentoListaTest, PeriodosPredefinidos) {
  Mostra();
  struct Caso {
    int indice;
    TDateTime inicio, fim;
  };
  const Caso casos[] = {
      {0, EncodeDate(2026, 3, 18), EncodeDate(2026, 3, 18)},  {1, EncodeDate(2026, 3, 17), EncodeDate(2026, 3, 17)},
      {2, EncodeDate(2026, 3, 16), EncodeDate(2026, 3, 18)},  {3, EncodeDate(2026, 3, 9), EncodeDate(2026, 3, 15)},
      {4, EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 18)},   {5, EncodeDate(2026, 2, 1), EncodeDate(2026, 2, 28)},
  };
  for (const Caso& caso : casos) {
    form_->ComboPeriodo->SelectIndex(caso.indice);
    EXPECT_EQ(form_->DataInicial->Date(), caso.inicio) << caso.indice;
    EXPECT_EQ(form_->DataFinal->Date(), caso.fim) << caso.indice;
    EXPECT_TRUE(form_->Q_Romaneio.Active()) << caso.indice;
  }
}

TEST_F(FaturamentoListaTest, PeriodoPersonalizadoRecusaDatasInvertidasOuVazias) {
  Romaneio({.romaneio = 1, .placa = ""});
  Mostra();
  form_->ComboPeriodo->SelectIndex(6);
  EXPECT_TRUE(form_->pnlPeriodoPersonalizado->Visible);

  form_->DataInicial->SetDate(EncodeDate(2026, 3, 18));
  form_->DataFinal->SetDate(EncodeDate(2026, 3, 10));
  driver_.ExpectMessage("Data inicial não pode ser maior que a final !", mrOk);
  form_->B_Localiza->Click();
  EXPECT_FALSE(form_->Q_Romaneio.Active());

  form_->DataFinal->SetText("");
  driver_.ExpectMessage("Data Inicial e Data Final não podem ser nulas !", mrOk);
  form_->B_Localiza->Click();
  EXPECT_FALSE(form_->Q_Romaneio.Active());

  form_->DataFinal->SetDate(EncodeDate(2026, 3, 20));
  form_->B_Localiza->Click();
  EXPECT_EQ(Estados().size(), 1u);
}

TEST_F(FaturamentoListaTest, SelecionarInverterEDesmarcar) {
  for (int romaneio : {1, 2, 3}) Romaneio({.romaneio = romaneio, .placa = ""});
  Mostra();
  auto marcados = [&] {
    std::vector<int> lista;
    data::Query& q = form_->Q_Romaneio;
    for (q.First(); !q.Eof(); q.Next())
      if (q.FieldByName("SELECAO_EDOC").AsInteger() == 1) lista.push_back(q.FieldByName("SEQUENCIAL_ROMANEIO").AsInteger());
    return lista;
  };
  form_->grava_romaneio = true;
  Marca({2});
  EXPECT_EQ(marcados(), (std::vector<int>{2}));
  EXPECT_FALSE(form_->grava_romaneio);  // editing the mark is no save of the load list

  form_->b_InverterSelecao->Click();
  EXPECT_EQ(marcados(), (std::vector<int>{3, 1}));

  form_->b_SelecionarTodos->Click();
  EXPECT_EQ(marcados(), (std::vector<int>{3, 2, 1}));
  form_->b_DesmarcarTodos->Click();
  EXPECT_TRUE(marcados().empty());
}

TEST_F(FaturamentoListaTest, CoresDasLinhasPeloEstado) {
  Romaneio({.romaneio = 1, .placa = ""});
  Romaneio({.romaneio = 2});
  Mostra();
  TodosEstados();
  TGridView* grade = form_->cxGrid1DBTableView1;
  std::map<int, TColor> cores;
  for (int linha = 0; linha < grade->RowCount(); ++linha)
    cores[grade->RecordValue(grade->RowRecordIndex(linha), "SEQUENCIAL_ROMANEIO").AsInteger()] =
        grade->CellStyle(linha, 1).Font.Color;
  EXPECT_EQ(cores[1], clWindowText);
  EXPECT_EQ(cores[2], 16752190);
}

TEST_F(FaturamentoListaTest, PesquisaAutomaticaNaoLeAListaAoMostrarEOTimerRele) {
  Execute("UPDATE korva_ven.parametros SET pesquisa_automatica_romaneio = 1");
  Romaneio({.romaneio = 1, .placa = ""});
  Mostra();
  EXPECT_FALSE(form_->Q_Romaneio.Active());
  EXPECT_TRUE(form_->Timer1->Enabled);

  form_->Timer1->Fire();  // company 1 is of line FRIG

  EXPECT_EQ(Estados().size(), 1u);
}

TEST_F(FaturamentoListaTest, DataDeFaturamentoDoDiaAbertoDaEmpresa) {
  Execute("INSERT INTO korva_fis.controle_data_faturamento (codigo_empresa, data_faturamento, situacao) VALUES (1, TO_DATE('16/03/2026', 'dd/mm/yyyy'), 'A')");
  Execute("UPDATE korva_ven.parametros SET ativar_controle_dt_faturamento = 1 WHERE codigo_empresa = 1");
  Mostra();
  EXPECT_TRUE(form_->pnl_DataFaturamento->Visible);
  EXPECT_FALSE(form_->pnl_dataFaturamentoOriginal->Visible);
  EXPECT_EQ(form_->AdrockDateTimeEdit3_new->Date(), EncodeDate(2026, 3, 16));
}

}  // namespace
}  // namespace korva::test
