// Credit-limit change requests: the list's rights check, its period and client filters and its
// grid colours; the editor's new request, its client lookups, the approved request that cannot
// change, the client's credit situation with its network column.
#include "finance/credit_requests/f_solicita_alteracao_limite_credito.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "finance/credit_requests/f_solicita_alteracao_limite_credito_detalhe.h"
#include "platform/ui/form.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"

namespace korva::test {
namespace {

using Lista = TF_Solicita_Alteracao_Limite_Credito;
using Detalhe = TF_Solicita_Alteracao_Limite_Credito_Detalhe;

// Expected both when the parameter is off and when the connected user has no row at all in
// permissao_analise_credito, as the rights test below shows.
const char* const kMensagemParametro =
    "Atenção! Só é permitido utilizar esse programa se o Parâmetro de Vendas \"Ativar Controle de Análise de Crédito\" "
    "estiver marcado. Por favor, verifique!";
// Expected when the user's permission row exists but its solicitar_credito is 0.
const char* const kMensagemPermissao =
    "Atenção! Usuário concectado não possui permissão para Solicitar Crédito! Por favor, verifique em Parâmetros de "
    "Vendas, abas Crédito e Cobrança, Análise de Crédito.";

// Client 100 (a company with limit 1,000.00, one receivable of which 200.00 is open) belongs to
// the network of head office 300; client 200 is a person. Request 1 of client 100 is pending,
// request 2 approved, request 3 refused; request 4 is of yesterday.
class SolicitaLimiteCreditoTest : public testing::Test {
 protected:
  // The statements depend on their order. The four requests draw their ids from the sequence, so
  // the tests can call them 1 to 4 only while these inserts keep this order and nothing draws from
  // it earlier. Dates are relative to SYSDATE: request 1 falls at 21:36 today (0.9 of a day), 2
  // and 3 at midnight today. Client 100 joins the network because its cgc_matriz equals the cgc of
  // client 300. The permission row is taken from USER, so it fits whichever account the tests
  // connect with.
  SolicitaLimiteCreditoTest()
      : db_({"BEGIN KORVA.PKG_KORVA.SET_EMPRESA(1); END;",
             "INSERT INTO korva_ven.parametros (codigo_empresa, ativar_controle_anali_credito) VALUES (1, 1)",
             "INSERT INTO korva_ven.permissao_analise_credito (codigo_empresa, usuario, solicitar_credito) "
             "SELECT 1, USER, 1 FROM DUAL",
             "INSERT INTO korva_fin.situacao_cliente (sequencial_situacao_cliente, descricao) VALUES (1, 'NORMAL')",
             "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, nome_fantazia, tipo_pessoa, cgc, cgc_matriz, "
             "limite_credito, limite_pedido, sequencial_situacao_cliente) VALUES (100, 'MERCADO UM LTDA', 'UM', 'J', "
             "'11222333000181', '99888777000100', 1000, 150, 1)",
             "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, nome_fantazia, tipo_pessoa, cgc, "
             "limite_pedido) VALUES (300, 'MATRIZ UM SA', 'MATRIZ', 'J', '99888777000100', 400)",
             "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, nome_fantazia, tipo_pessoa, cgc) "
             "VALUES (200, 'JOSE DOS SANTOS', 'JOSE', 'F', '12345678909')",
             "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_cliente, valor, valor_recebido) "
             "VALUES (1, 100, 300, 100)",
             "INSERT INTO korva_fin.limite_solicitacao (id_limite_solicitacao, codigo_cliente, data, usuario, "
             "valor_solicitado, motivo, situacao, origem) VALUES (korva_fin.sq_limite_solicitacao.NEXTVAL, 100, TRUNC(SYSDATE) + 0.9, 'ANA', 2000, 'A', 'P', 'MA')",
             "INSERT INTO korva_fin.limite_solicitacao (id_limite_solicitacao, codigo_cliente, data, usuario, "
             "valor_solicitado, motivo, situacao, origem, valor_aprovado) VALUES (korva_fin.sq_limite_solicitacao.NEXTVAL, 100, TRUNC(SYSDATE), 'ANA', 3000, "
             "'B', 'A', 'TE', 2500)",
             "INSERT INTO korva_fin.limite_solicitacao (id_limite_solicitacao, codigo_cliente, data, usuario, "
             "valor_solicitado, motivo, situacao, origem) VALUES (korva_fin.sq_limite_solicitacao.NEXTVAL, 200, TRUNC(SYSDATE), 'ANA', 500, 'C', 'C', 'PD')",
             "INSERT INTO korva_fin.limite_solicitacao (id_limite_solicitacao, codigo_cliente, data, usuario, "
             "valor_solicitado, motivo, situacao, origem) VALUES (korva_fin.sq_limite_solicitacao.NEXTVAL, 200, TRUNC(SYSDATE) - 1, 'ANA', 700, 'D', 'P', 'MA')"}) {}

  // Shows the list non-modally, so the test body goes on and can drive it. The caller owns the
  // form, which goes away at the end of the test.
  Owned<Lista> MostraLista() {
    Owned<Lista> lista = CreateForm<Lista>();
    lista->Show();
    return lista;
  }
  // Joins the ids in the order of the dataset, so a comparison checks sorting as well as
  // filtering. It leaves the dataset at its end; a test that then needs a certain row has to
  // Locate it again.
  std::string Ids(Lista& lista) {
    std::string ids;
    for (lista.MainTable.First(); !lista.MainTable.Eof(); lista.MainTable.Next())
      ids += (ids.empty() ? "" : ",") + lista.MainTable.FieldByName("ID_LIMITE_SOLICITACAO").AsString();
    return ids;
  }
  // The handler must be registered before the click, because the editor opens modally inside Click
  // and the handler plays the user there. It holds acao by reference, so it has to run before this
  // method returns.
  void NoEditor(TSpeedButton* botao, const std::function<void(Detalhe&)>& acao) {
    driver_.OnShowModal<Detalhe>([&acao](Detalhe& f) { acao(f); });
    botao->Click();
  }
  // colunas is pasted in as an SQL expression, so one call can check several columns joined with
  // ||. A null result comes back as an empty string and cannot be told apart from one.
  std::string Solicitacao(const std::string& colunas, int id) {
    const Variant v = db_.Scalar("SELECT " + colunas + " FROM korva_fin.limite_solicitacao WHERE id_limite_solicitacao = " +
                                 std::to_string(id));
    return v.IsNull() ? "" : v.AsString();
  }

  // Declared before driver_, so it is built first and destroyed last. The forms are locals of the
  // test bodies and are gone before either.
  FixtureDatabase db_;
  TestDriver driver_;
};

TEST_F(SolicitaLimiteCreditoTest, AUserWithoutTheRightSeesWhyAndTheListCloses) {
  struct Caso {
    const char* preparo;
    const char* mensagem;
  };
  // The cases share one database and their changes add up, so the order matters: the UPDATE to 0
  // needs the permission row that the second case deletes.
  const Caso casos[] = {
      {"UPDATE korva_ven.permissao_analise_credito SET solicitar_credito = 0", kMensagemPermissao},
      {"DELETE FROM korva_ven.permissao_analise_credito", kMensagemParametro},
      {"UPDATE korva_ven.parametros SET ativar_controle_anali_credito = 0", kMensagemParametro},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.preparo);
    db_.Execute(caso.preparo);
    // Registered before the form exists, so the message is already expected whether creating or
    // showing the list raises it.
    driver_.ExpectMessage(caso.mensagem, mrOk);
    Owned<Lista> lista = CreateForm<Lista>();
    driver_.OnShowModal<Lista>([](Lista&) {});
    lista->ShowModal();
    EXPECT_FALSE(lista->Visible);
  }
}

TEST_F(SolicitaLimiteCreditoTest, TheListShowsThePeriodUpToTheFinalDaysMidnightAndTheChosenClient) {
  Owned<Lista> lista = MostraLista();
  // The default period is today alone, which leaves out request 4. Request 1, at 21:36, is still
  // included, so the final date covers its whole day. Rows come by date, then by id: 2 and 3 at
  // midnight, then 1.
  EXPECT_EQ(Ids(*lista), "2,3,1");
  EXPECT_EQ(lista->lblCliente->Caption, "< Todos >");
  // Widening the period to yesterday brings in request 4, and the client filter drops 1 and 2,
  // which belong to client 100. That leaves 4 (yesterday) before 3 (today).
  lista->edtDataInicial->SetDate(Date() - 1);
  lista->edtCliente->UserSetText("200");
  lista->B_Localiza->Click();
  EXPECT_EQ(Ids(*lista), "4,3");
  EXPECT_EQ(lista->lblCliente->Caption, "JOSE DOS SANTOS");
  ASSERT_TRUE(lista->MainTable.Locate("ID_LIMITE_SOLICITACAO", Variant(3)));
  // The stored codes of request 3 are 'C' and 'PD'; the list shows them as text.
  EXPECT_EQ(lista->MainTable.FieldByName("INFO_SITUACAO").AsString(), "Recusada");
  EXPECT_EQ(lista->MainTable.FieldByName("ORIGEM_SOLICITACAO").AsString(), "Pedido Desktop");
  // An unknown client is refused and the filter goes back to every client.
  driver_.ExpectMessage("Cliente não Cadastrado no Sistema!", mrOk);
  lista->edtCliente->UserSetText("999");
  lista->B_Localiza->Click();
  EXPECT_EQ(lista->edtCliente->Value(), 0);
  EXPECT_EQ(lista->lblCliente->Caption, "< Todos >");
}

TEST_F(SolicitaLimiteCreditoTest, PendingRequestsAreDrawnRedAndTheSelectedRowWhiteOnBlue) {
  Owned<Lista> lista = MostraLista();
  TGridView& grade = *lista->gridManutencaoCredito;
  TCellStyle estilo;
  TGridCell celula;
  celula.Column = grade.ColumnByFieldName("MOTIVO");
  // The three rows are those of the default period, in the order 2, 3, 1: approved, refused,
  // pending. The draw handler is called directly, so nothing has to be painted.
  for (int registro = 0; registro < 3; ++registro) {
    celula.RecordIndex = registro;
    celula.Selected = false;
    // A fresh style for each row keeps the colour set for one from being read as the result of the
    // next.
    estilo = TCellStyle{};
    grade.OnCustomDrawCell(&grade, celula, estilo);
    const bool pendente = grade.RecordValue(registro, "INFO_SITUACAO").AsString() == "Pendente";
    // Comparing two booleans checks both directions: a pending row must be red, and a row in
    // another state must not be.
    EXPECT_EQ(estilo.Font.Color == clRed, pendente) << registro;
  }
  // RecordIndex is still 2 from the loop, the pending request, so this also proves that the
  // selection colours win over the red.
  celula.Selected = true;
  estilo = TCellStyle{};
  grade.OnCustomDrawCell(&grade, celula, estilo);
  EXPECT_EQ(estilo.Font.Color, clWhite);
  EXPECT_EQ(estilo.Color, TColor(6956042));
}

TEST_F(SolicitaLimiteCreditoTest, ANewRequestIsPendingManualAndShowsTheClientsNamesAndPersonType) {
  Owned<Lista> lista = MostraLista();
  NoEditor(lista->B_Novo, [](Detalhe& f) {
    EXPECT_TRUE(f.DBE_Codigo->Enabled);
    EXPECT_EQ(f.DBT_Situacao->DisplayText(), "Pendente");
    EXPECT_EQ(f.DBT_Situacao->Font.Color, clRed);
    EXPECT_EQ(f.DBT_Origem->DisplayText(), "Manual");
    f.TypeText(f.DBE_Codigo, "200");
    // Moving the focus away makes the editor leave the code field, and the client's names are
    // expected right after that.
    f.DBE_LimiteSolicitado->SetFocus();
    EXPECT_EQ(f.DBE_RazaoSocial->DisplayText(), "JOSE DOS SANTOS");
    // Client 200 has tipo_pessoa 'F', so the labels switch to those of a person. The trailing
    // spaces are part of the captions.
    EXPECT_EQ(f.lblCGC->Caption, "CPF ");
    EXPECT_EQ(f.lblRazaoSocial->Caption, "Nome ");
    // A client that does not exist empties the names without a message.
    f.TypeText(f.DBE_Codigo, "999");
    f.DBM_Motivo->SetFocus();
    EXPECT_EQ(f.DBE_RazaoSocial->DisplayText(), "");
    EXPECT_EQ(f.DBE_CGC->DisplayText(), "");
    // A valid client replaces the unknown 999 before saving, so the stored row must carry 100.
    f.TypeText(f.DBE_Codigo, "100");
    f.DBE_LimiteSolicitado->SetFocus();
    f.DBE_LimiteSolicitado->UserSetText("1500");
    f.DBM_Motivo->UserSetText("Compra sazonal");
    f.B_Grava->Click();
  });
  // Ids come from a growing sequence, so the highest one is the request just saved.
  const Variant id = db_.Scalar("SELECT MAX(id_limite_solicitacao) FROM korva_fin.limite_solicitacao");
  // The last part is the day offset from today: a request saved at 14:30 gives 0.60, truncated to
  // 0, so the time of day does not matter.
  EXPECT_EQ(Solicitacao("codigo_cliente || '/' || valor_solicitado || '/' || motivo || '/' || situacao || '/' || "
                        "origem || '/' || usuario || '/' || TRUNC(data - TRUNC(SYSDATE))",
                        static_cast<int>(id.AsDouble())),
            "100/1500/Compra sazonal/P/MA/" + db_.Scalar("SELECT USER FROM DUAL").AsString() + "/0");
}

TEST_F(SolicitaLimiteCreditoTest, AnApprovedRequestCannotChangeARefusedOneCanAndNeitherChangesClient) {
  Owned<Lista> lista = MostraLista();
  ASSERT_TRUE(lista->MainTable.Locate("ID_LIMITE_SOLICITACAO", Variant(2)));
  // Request 2 is approved, so the value, the reason and the save button are locked along with the
  // client.
  NoEditor(lista->B_Altera, [](Detalhe& f) {
    EXPECT_FALSE(f.DBE_Codigo->Enabled);
    EXPECT_FALSE(f.B_ProcuraCliente->Enabled);
    EXPECT_FALSE(f.B_Novo->Enabled);
    EXPECT_FALSE(f.DBE_LimiteSolicitado->Enabled);
    EXPECT_FALSE(f.DBM_Motivo->Enabled);
    EXPECT_FALSE(f.B_Grava->Enabled);
    EXPECT_EQ(f.DBT_Situacao->Font.Color, clNavy);
    f.B_Sair->Click();
  });
  ASSERT_TRUE(lista->MainTable.Locate("ID_LIMITE_SOLICITACAO", Variant(3)));
  NoEditor(lista->B_Altera, [](Detalhe& f) {
    EXPECT_FALSE(f.DBE_Codigo->Enabled);
    EXPECT_TRUE(f.DBE_LimiteSolicitado->Enabled);
    EXPECT_TRUE(f.B_Grava->Enabled);
    EXPECT_EQ(f.lblCGC->Caption, "CPF ");
    f.DBE_LimiteSolicitado->UserSetText("650");
    f.B_Grava->Click();
  });
  // The new value and the state are joined without a separator: 650 was saved and the request
  // stays refused ('C').
  EXPECT_EQ(Solicitacao("valor_solicitado || situacao", 3), "650C");
  // Closing gives the controls back for the next request (left without saving).
  driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
  NoEditor(lista->B_Novo, [](Detalhe& f) {
    // The client field was locked in both earlier openings, so this fails if closing the editor
    // does not restore it.
    EXPECT_TRUE(f.DBE_Codigo->Enabled);
    EXPECT_TRUE(f.DBE_LimiteSolicitado->Enabled);
    EXPECT_TRUE(f.B_Grava->Enabled);
    f.B_Sair->Click();
  });
}

TEST_F(SolicitaLimiteCreditoTest, TheClientsSituationShowsItsOwnAndItsNetworksOrderLimit) {
  Owned<Lista> lista = MostraLista();
  ASSERT_TRUE(lista->MainTable.Locate("ID_LIMITE_SOLICITACAO", Variant(1)));
  NoEditor(lista->B_Altera, [](Detalhe& f) {
    // The open debt is 300 - 100 = 200, and the balance is 1000 - 200 = 800. The network's order
    // limit is the 400 of head office 300, not the sum 150 + 400. Client 300 has neither a credit
    // limit nor receivables, so the network's balance is also 800.
    EXPECT_EQ(f.LimiteCredito.Cliente->Caption, "1.000,00");
    EXPECT_EQ(f.ToleranciaCategoria.Cliente->Caption, "0,00");
    EXPECT_EQ(f.LimitePedido.Cliente->Caption, "150,00");
    EXPECT_EQ(f.LimitePedido.Rede->Caption, "400,00");
    EXPECT_EQ(f.Debito.Cliente->Caption, "200,00");
    EXPECT_EQ(f.Saldo.Cliente->Caption, "800,00");
    EXPECT_EQ(f.Saldo.Rede->Caption, "800,00");
    EXPECT_TRUE(f.lblColunaRede->Visible);
    EXPECT_EQ(f.lblDescricaoSituacao->Caption, "NORMAL");
    f.B_Sair->Click();
  });
  // Request 3 belongs to client 200, who has no cgc_matriz and so no network column to show.
  ASSERT_TRUE(lista->MainTable.Locate("ID_LIMITE_SOLICITACAO", Variant(3)));
  NoEditor(lista->B_Altera, [](Detalhe& f) {
    EXPECT_FALSE(f.lblColunaRede->Visible);
    EXPECT_FALSE(f.Saldo.Rede->Visible);
    f.B_Sair->Click();
  });
}

TEST_F(SolicitaLimiteCreditoTest, DadosClienteAsksForTheClientWithTheOrdersOriginAndTheClientLocked) {
  // The list is created but not shown; it serves here just to reach its Detalhe editor.
  Owned<Lista> lista = CreateForm<Lista>();
  driver_.OnShowModal<Detalhe>([](Detalhe& f) {
    EXPECT_FALSE(f.DBE_Codigo->Enabled);
    EXPECT_FALSE(f.B_ProcuraCliente->Enabled);
    EXPECT_FALSE(f.B_Novo->Enabled);
    EXPECT_FALSE(f.Novo1->Enabled);
    EXPECT_EQ(f.DBE_RazaoSocial->DisplayText(), "MERCADO UM LTDA");
    EXPECT_EQ(f.DBT_Origem->DisplayText(), "Pedido Desktop");
    EXPECT_EQ(f.LimiteCredito.Cliente->Caption, "1.000,00");
    f.DBE_LimiteSolicitado->UserSetText("4000");
    f.DBM_Motivo->UserSetText("Pedido grande");
    f.B_Grava->Click();
  });
  // Opens the editor modally, which runs the handler above, so the request is already saved when
  // this returns. The origin is passed as its code 'PD' and appears in the editor as "Pedido
  // Desktop".
  lista->Detalhe->DadosCliente("PD", 100);
  EXPECT_FALSE(lista->Visible);
  // The reason text picks out the new row, as no fixture request uses it.
  EXPECT_EQ(db_.Scalar("SELECT origem || '/' || situacao || '/' || valor_solicitado FROM korva_fin.limite_solicitacao "
                       "WHERE motivo = 'Pedido grande'")
                .AsString(),
            "PD/P/4000");
}

}  // namespace
}  // namespace korva::test
