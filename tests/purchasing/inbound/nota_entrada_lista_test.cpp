// The inbound-invoice browser: configuration switch, period, situation boxes, search bar,
// companies, category permissions and colours.
#include "nota_entrada_fixture.h"

#include "platform/ui/dialogs.h"
#include "purchasing/inbound/f_consulta_divergencia.h"
#include "support/scripted_driver_helpers.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"

namespace korva::test {
namespace {

using purchasing::cpChaveAcesso;
using purchasing::cpCodigoEmitente;
using purchasing::cpDocumento;
using purchasing::cpNomeEmitente;

// Adds nothing to the fixture and only groups the tests. Invoices are written with Nota before
// Mostra opens the list, and rows or filters changed later need a new search. Listadas is compared
// as a set of keys, so the order of the rows is not checked.
class NotaEntradaListaTest : public NotaEntradaFixture {};

TEST_F(NotaEntradaListaTest, TelaDesligadaPelaConfiguracaoAvisaENaoAbreALista) {
  Execute("UPDATE korva.config_korva SET ativa_nota_entrada_unificada = 0");
  driver_.ExpectMessage("É necessário configurar o sistema para ativar a utilização da tela! Ative o parâmetro \"Ativa "
                        "Nota de Entrada Unificada\" nas Configurações do Sistema!\" ",
                        mrOk);
  Cria();
  EXPECT_FALSE(form_->vAtivaCadNotaEntrada);
  EXPECT_EQ(form_->Detalhe(), nullptr);
  // The show handler is called by hand because Cria, unlike Mostra, is used here to create the
  // form without listing. Even then the query must stay closed.
  form_->FormShow(nullptr);
  EXPECT_FALSE(form_->Q_Nota_Entrada.Active());
  form_.reset();
  // Null, not 0, is expected: a browser that was active writes 0 when it is destroyed, as the next
  // test shows, so null means the variable was never touched.
  EXPECT_TRUE(Scalar("SELECT n_value FROM korva.korva_session WHERE name = 'PKG_NOTA_ENTRADA.NOTA_SUPRIMENTO'").IsNull());
}

// Invoices 1 to 5 cover the situations ticked at the start; F, C and R are left out. Invoice 9,
// exactly 60 days old, is still in, 10 at 61 days is out, and 11 belongs to another company.
TEST_F(NotaEntradaListaTest, MostraUltimos60DiasNasSituacoesIniciaisEAvisaOPacote) {
  Nota({.sequencial = 1, .situacao = "A"});
  Nota({.sequencial = 2, .situacao = "D"});
  Nota({.sequencial = 3, .situacao = "V"});
  Nota({.sequencial = 4, .situacao = "O"});
  Nota({.sequencial = 5, .situacao = "L"});
  Nota({.sequencial = 6, .situacao = "F"});
  Nota({.sequencial = 7, .situacao = "C"});
  Nota({.sequencial = 8, .situacao = "R"});
  Nota({.sequencial = 9, .diasAtras = 60});
  Nota({.sequencial = 10, .diasAtras = 61});
  Nota({.sequencial = 11, .empresa = 2});
  Mostra();

  EXPECT_EQ(Listadas(), (std::set<int>{1, 2, 3, 4, 5, 9}));
  // The period runs from the current day of the test, 18/03/2026, back 60 days: 18 in March, 28 in
  // February and 14 in January give 17/01/2026.
  EXPECT_EQ(form_->DataInicialEd->Text(), "17/01/2026");
  EXPECT_EQ(form_->DataFinalEd->Text(), "18/03/2026");
  EXPECT_EQ(form_->CkbAbertas->Caption, "Abertas");
  EXPECT_EQ(form_->CkbDivergentes->Caption, "Divergente");
  EXPECT_EQ(form_->CkbDivergentes->Font.Color, clRed);
  EXPECT_EQ(form_->CkbFechadas->Caption, "Fechadas");
  EXPECT_EQ(Scalar("SELECT n_value FROM korva.korva_session WHERE name = 'PKG_NOTA_ENTRADA.NOTA_SUPRIMENTO'").AsInteger(), 1);
  EXPECT_FALSE(form_->ChkAgAnalise->Visible);  // the company does not use the divergence console
  EXPECT_FALSE(form_->tsMultiCte->TabVisible);

  // Destroying the form has to put the session variable back to 0, since it outlives the form in
  // the database session.
  form_.reset();
  EXPECT_EQ(Scalar("SELECT n_value FROM korva.korva_session WHERE name = 'PKG_NOTA_ENTRADA.NOTA_SUPRIMENTO'").AsInteger(), 0);
}

TEST_F(NotaEntradaListaTest, CaixasDeSituacaoEDivergenciaBaixadaContaComoFechada) {
  Nota({.sequencial = 1, .situacao = "A"});
  Nota({.sequencial = 2, .situacao = "F"});
  Nota({.sequencial = 3, .situacao = "C"});
  // Invoice 4 keeps situation V but has a settlement date for its divergence, which is what makes
  // it count as closed.
  Nota({.sequencial = 4, .situacao = "V", .baixaDivergencia = "SYSDATE"});
  Mostra();
  for (TCheckBox* box : {form_->CkbAbertas, form_->CkbAdvertencia, form_->CkbDivergentes, form_->ChkAgAnalise,
                         form_->ChkAnalisado})
    box->SetChecked(false);
  form_->CkbFechadas->SetChecked(true);
  form_->btnLocaliza->Click();
  EXPECT_EQ(Listadas(), (std::set<int>{2, 4}));
  form_->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(4));
  // The description is derived: it reads FECHADA although the stored situation is still V.
  EXPECT_EQ(form_->Q_Nota_Entrada.FieldByName("DESCRICAO_SITUACAO").AsString(), "FECHADA");

  // The boxes add up: ticking cancelled brings in invoice 3 and keeps the closed ones.
  form_->CkbCanceladas->SetChecked(true);
  form_->btnLocaliza->Click();
  EXPECT_EQ(Listadas(), (std::set<int>{2, 3, 4}));
}

TEST_F(NotaEntradaListaTest, PesquisaPorChaveIgnoraPeriodoESituacao) {
  const std::string chave = "35260311111111000111550010000000071000000071";
  Nota({.sequencial = 1});
  // Cancelled and 400 days old, this invoice fails both the period and the initial situations, so
  // only a search that ignores them can find it. The key is passed with its own quotes because the
  // fixture takes it as SQL text.
  Nota({.sequencial = 7, .situacao = "C", .diasAtras = 400, .chave = "'" + chave + "'"});
  Mostra();
  // The key is typed with dashes, dots and a slash; without them it is the same 44 digits stored
  // above.
  Pesquisa(cpChaveAcesso, "=", "35-2603-11.111.111/0001-11-55-001-000000007-100000007-1");
  EXPECT_EQ(Listadas(), (std::set<int>{7}));
  EXPECT_FALSE(form_->DataInicialEd->Enabled);
  EXPECT_FALSE(form_->CkbAbertas->Enabled);

  // An empty search text brings the normal filters back: invoice 1 is listed, 7 is gone and the
  // period can be edited again.
  Pesquisa(cpChaveAcesso, "=", "");
  EXPECT_EQ(Listadas(), (std::set<int>{1}));
  EXPECT_TRUE(form_->DataInicialEd->Enabled);
}

TEST_F(NotaEntradaListaTest, PesquisaPorCampos) {
  Nota({.sequencial = 1, .numero = 123});
  // This invoice has a customer in place of a supplier, so the searches by issuer name and code
  // have to look at both kinds of party.
  Nota({.sequencial = 2, .numero = 456, .fornecedor = "NULL", .cliente = "20"});
  Mostra();
  struct Caso {
    int campo;
    const char* operador;
    const char* texto;
    std::set<int> esperadas;
  };
  const Caso casos[] = {
      {cpDocumento, "=", "123", {1}},
      {cpDocumento, ">", "200", {2}},
      {cpDocumento, "Iniciado", "45", {2}},
      {cpNomeEmitente, "Contendo", "O'BRIEN", {1}},  // the quote is a value, not spliced
      {cpNomeEmitente, "Contendo", "CLIENTE", {2}},
      {cpNomeEmitente, "Contendo", "%", {}},  // wildcards typed are the text searched
      {cpNomeEmitente, "Iniciado", "_'BRIEN", {}},
      {cpNomeEmitente, "Contendo", "' OR '1' = '1", {}},
      {cpCodigoEmitente, "=", "20", {2}},
  };
  // All cases run on the same open form, so each search must replace the one before it: if the
  // filters piled up, the results would soon be empty.
  for (const Caso& caso : casos) {
    Pesquisa(caso.campo, caso.operador, caso.texto);
    EXPECT_EQ(Listadas(), caso.esperadas) << caso.texto;
  }
}

TEST_F(NotaEntradaListaTest, DocumentoSoAceitaNumeros) {
  Nota({.sequencial = 1});
  Mostra();
  driver_.ExpectMessage("Conteúdo digitado é inválido para pesquisar o campo \"Documento\".", mrOk);
  // The constant is used directly as the position in the combo, so the order of the combo's
  // entries and the cp constants have to stay in step.
  form_->ComboCampo->SetItemIndex(cpDocumento);
  form_->Word_Search->SetText("12 OR 1=1");
  form_->btnLocaliza->Click();
  EXPECT_TRUE(erros_.messages.empty());
}

TEST_F(NotaEntradaListaTest, TodasAsEmpresasSoNaListaDeNotas) {
  Nota({.sequencial = 1, .empresa = 1});
  Nota({.sequencial = 2, .empresa = 2});
  Nota({.sequencial = 3, .empresa = 3});  // a company the user may not see
  Mostra();
  // Key 0 selects all companies, which still means only those the user may see: 1 and 2, not 3.
  form_->Combo_Empresa->SelectKey(Variant(0));
  EXPECT_EQ(Listadas(), (std::set<int>{1, 2}));

  driver_.ExpectMessage("Empresa não foi selecionada.", mrOk);
  // The import tab works on a single company. Coming from "all", it warns and falls back to
  // company 1, in the company query and in the combo alike.
  form_->pgPrincipal->SelectPage(form_->tsImportacaoXML);
  EXPECT_EQ(form_->Q_Empresa.FieldByName("CODIGO_EMPRESA").AsInteger(), 1);
  EXPECT_EQ(form_->Combo_Empresa->KeyValue().AsInteger(), 1);
}

// The received-documents tab searches its list for the company (it once failed on the company
// parameter of an empty statement: "Parameter 'CODIGO_EMPRESA' not found").
TEST_F(NotaEntradaListaTest, ImportacaoXmlPesquisaAListaDaEmpresa) {
  Mostra();
  ExceptionRecorder erros;
  form_->pgPrincipal->SelectPage(form_->tsImportacaoXML);
  // The message is streamed only when the check fails, so front() is not evaluated on an empty
  // list.
  EXPECT_TRUE(erros.messages.empty()) << erros.messages.front();
  EXPECT_TRUE(form_->Q_ImportaXML.Active());
  EXPECT_EQ(form_->Q_ImportaXML.ParamByName("CODIGO_EMPRESA").AsInteger(), 1);
}

// Two browsers open at once (the screen and the XML import's own): each detail keeps its own
// divergence list, and closing one leaves the other's.
TEST_F(NotaEntradaListaTest, CadaDetalheTemSuaListaDeDivergencias) {
  Cria();
  Owned<purchasing::TF_Nota_Entrada_Novo> outra = CreateForm<purchasing::TF_Nota_Entrada_Novo>();
  // The global pointer refers to the divergence list of the browser created last, here the second
  // one.
  purchasing::TF_Consulta_Divergencia_Detalhe_Novo* daOutra = purchasing::F_Consulta_Divergencia_Detalhe_Novo;
  ASSERT_NE(daOutra, nullptr);
  // The older browser is closed first on purpose: its destruction must not clear a pointer that
  // now belongs to the other. Only closing the second browser sets it to null.
  form_.reset();
  EXPECT_EQ(purchasing::F_Consulta_Divergencia_Detalhe_Novo, daOutra);
  outra.reset();
  EXPECT_EQ(purchasing::F_Consulta_Divergencia_Detalhe_Novo, nullptr);
}

TEST_F(NotaEntradaListaTest, CategoriaReservadaSoParaUsuariosListados) {
  Nota({.sequencial = 1, .categoria = 2});
  Mostra();
  EXPECT_TRUE(Listadas().empty());
  // USER is the database user of the session, so this row grants category 2 to the user running
  // the test; the next search then lists the invoice.
  Execute("INSERT INTO korva_mat.categoria_entrada_usuario VALUES (2, USER)");
  form_->btnLocaliza->Click();
  EXPECT_EQ(Listadas(), (std::set<int>{1}));
}

TEST_F(NotaEntradaListaTest, OrigensListadasEDevolucoesDeClienteExcluidas) {
  const char* origens[] = {"M", "D", "R", "A", "X"};
  // The key is the array position plus one, so the unlisted origin X is invoice 5.
  for (int i = 0; i < 5; ++i) Nota({.sequencial = i + 1, .origem = origens[i]});
  Nota({.sequencial = 6});
  // Invoice 6 keeps the fixture's default origin; the link to a customer return is what takes it
  // off the list.
  Execute("INSERT INTO korva_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada) VALUES (1, 6)");
  Mostra();
  EXPECT_EQ(Listadas(), (std::set<int>{1, 2, 3, 4}));
}

TEST_F(NotaEntradaListaTest, ChaveNaoNulaListaUmaNotaSemPeriodo) {
  Nota({.sequencial = 1});
  Nota({.sequencial = 2, .diasAtras = 500});
  Mostra();
  data::Query& lista = form_->Q_Nota_Entrada;
  lista.Close();
  // A key in CHAVE bypasses the period, so the invoice from 500 days ago appears alone. The query
  // is closed before each parameter change and reopened to apply it.
  lista.ParamByName("CHAVE").SetAsFloat(2);
  lista.Open();
  EXPECT_EQ(Listadas(), (std::set<int>{2}));
  lista.Close();
  // Zero counts as no key: the period applies again and invoice 2 disappears.
  lista.ParamByName("CHAVE").SetAsFloat(0);
  lista.Open();
  EXPECT_EQ(Listadas(), (std::set<int>{1}));
  // The mapping screens narrow the list to the invoice they wrote.
  lista.Close();
  lista.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(1);
  lista.Open();
  EXPECT_EQ(Listadas(), (std::set<int>{1}));
}

TEST_F(NotaEntradaListaTest, ColunasDerivadasDoManifestoEDaParte) {
  const std::string chave = "35260311111111000111550010000000011000000011";
  Nota({.sequencial = 1, .chave = "'" + chave + "'", .importada = 1});
  Nota({.sequencial = 2, .fornecedor = "NULL", .cliente = "20"});
  // Two events are stored for the same access key, and the list has to reduce them to one value in
  // ULTIMO_EVENTO.
  Execute("INSERT INTO korva_nfe.historico_manifesto (id_historico_manifesto, chave_acesso, evento) VALUES (1, '" + chave +
          "', 'CO')");
  Execute("INSERT INTO korva_nfe.historico_manifesto (id_historico_manifesto, chave_acesso, evento) VALUES (2, '" + chave +
          "', '2')");
  Mostra();
  data::Query& lista = form_->Q_Nota_Entrada;
  lista.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(1));
  EXPECT_EQ(lista.FieldByName("ULTIMO_EVENTO").AsString(), "Ciência da Operação");
  EXPECT_EQ(lista.FieldByName("MDE").AsString(), "Sim");
  EXPECT_EQ(lista.FieldByName("IMPORTADA_D").AsString(), "Sim");
  EXPECT_EQ(lista.FieldByName("NOME_CLIENTE_FORNECEDOR").AsString(), "FORNECEDOR O'BRIEN");
  EXPECT_EQ(lista.FieldByName("DESC_SITUACAO").AsString(), "Aberta");
  // The detail follows the current row of the list: the image shows on invoice 1, which has an
  // access key, and is hidden after the move to invoice 2, written without one.
  EXPECT_TRUE(form_->Detalhe()->imgChaveValidaSefaz->Visible);
  lista.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(2));
  EXPECT_EQ(lista.FieldByName("CODIGO_CLIENTE_FORNECEDOR").AsInteger(), 20);
  EXPECT_EQ(lista.FieldByName("NOME_CLIENTE_FORNECEDOR").AsString(), "CLIENTE LTDA");
  EXPECT_EQ(lista.FieldByName("UF_CLIENTE_FORNECEDOR").AsString(), "MG");
  EXPECT_FALSE(form_->Detalhe()->imgChaveValidaSefaz->Visible);

  TGridView* grade = form_->view_NotasEntrada;
  // Goes through the records rather than the visible rows. The event column must return true only
  // for invoice 1, the one with manifest events.
  for (int registro = 0; registro < grade->RecordCount(); ++registro)
    EXPECT_EQ(form_->view_NotasEntradaULTIMO_EVENTOGetProperties(registro),
              grade->RecordValue(registro, "SEQUENCIAL_NOTA_ENTRADA").AsInteger() == 1);
}

TEST_F(NotaEntradaListaTest, CorDaLinhaSegueACaixaDaSituacao) {
  Nota({.sequencial = 1, .situacao = "A"});
  Nota({.sequencial = 2, .situacao = "D"});
  Mostra();
  TGridView* grade = form_->view_NotasEntrada;
  for (int linha = 0; linha < grade->RowCount(); ++linha) {
    // CellStyle takes a row of the grid and RecordValue a record, so the row index is converted
    // first; the two may differ once the grid is sorted or grouped.
    const int nota = grade->RecordValue(grade->RowRecordIndex(linha), "SEQUENCIAL_NOTA_ENTRADA").AsInteger();
    const TCellStyle estilo = grade->CellStyle(linha, 0);
    const bool focada = grade->FocusedRowIndex() == linha;
    // The focused row has its own white on navy and ignores the situation's colour, so it is
    // checked apart.
    if (focada) {
      EXPECT_EQ(estilo.Font.Color, clWhite);
      EXPECT_EQ(estilo.Color, clNavy);
    } else {
      // The expected colours are read from the check boxes, not written as constants, so the test
      // still holds if a box gets another colour.
      EXPECT_EQ(estilo.Font.Color, nota == 2 ? form_->CkbDivergentes->Font.Color : form_->CkbAbertas->Font.Color);
    }
  }
}

}  // namespace
}  // namespace korva::test
