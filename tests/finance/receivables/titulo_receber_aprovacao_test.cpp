// Approval of hand-typed receivables in the receivable detail: when the send/return button shows,
// the colours of each situation, the refusals of a settled or waiting receivable, a new receivable
// saved before it is sent, and the title fields locked out of edition.
#include <gtest/gtest.h>

#include "finance/receivables/telas_abertas.h"
#include "platform/base/exceptions.h"
#include "tests/finance/receivables/receivables_fixture.h"

namespace korva::test {
namespace {

using finance::TF_Titulo_Receber_Novo;
using finance::TF_Titulo_Receber_Novo_Detalhe;

// Every test here drives the detail through a callback queued on driver_, so the callback has to
// be registered before the click that opens the form.
class AprovacaoTituloTest : public ReceivablesTest {
 protected:
  AprovacaoTituloTest() {
    // Neither UPDATE has a WHERE clause, so both reach every row. A test that needs another
    // setting overwrites it before it opens the detail.
    db_.Execute("UPDATE korva_fin.parametros SET obrig_aprov_receber_manuais = 1, codigo_especie_cobranca = 5");
    // The user may change stored receivables: only the approval situation locks their fields.
    db_.Execute("UPDATE korva_rh.funcionario SET alterar_titulo = '1'");
  }
  // Opens receivable `chave` in the detail and runs `passos` there.
  void Abre(double chave, const std::function<void(TF_Titulo_Receber_Novo_Detalhe&)>& passos) {
    TF_Titulo_Receber_Novo& lista = Lista();
    lista.AbreTitulos(0, chave, true, true, true);
    // The handler takes its own copy of `passos`. The lambdas that the tests pass in capture
    // locals by reference, which works because the handler runs during the click below, while
    // those locals still exist.
    driver_.OnShowModal<TF_Titulo_Receber_Novo_Detalhe>([passos](TF_Titulo_Receber_Novo_Detalhe& f) {
      passos(f);
      // Cancel drops whatever edit `passos` left pending, so field values changed in the detail
      // reach the table only if `passos` itself made the form store them.
      f.MainTable->Cancel();
      f.B_Sair->Click();
    });
    lista.B_Altera->Click();
  }
  // NVL makes a null situation read as "-", which no real situation letter can be mistaken for.
  // The key is cast because std::to_string on a double would write 1 as "1.000000".
  std::string Situacao(double chave) {
    return db_.Scalar("SELECT NVL(situacao_aprovacao, '-') FROM korva_fin.titulo_receber WHERE "
                      "sequencial_titulo_receber = " + std::to_string(static_cast<long long>(chave)))
        .AsString();
  }
};

// Each later case differs from the first by one condition, so a hidden button points to that
// condition alone. The button and the situation panel are expected to show and hide together.
TEST_F(AprovacaoTituloTest, TheButtonShowsOnlyForManualMiscellaneousReceivablesOfACompanyThatRequiresIt) {
  struct Caso {
    const char* nome;
    const char* extra;
    const char* parametro;
    bool visivel;
  } casos[] = {
      {"manual D", "situacao_aprovacao = 'P'", "1", true},
      {"not manual", "situacao_aprovacao = 'P', manual = 0", "1", false},
      {"forecast", "situacao_aprovacao = 'P', origem = 'P'", "1", false},
      {"company without approval", "situacao_aprovacao = 'P'", "0", false},
  };
  for (const Caso& caso : casos) {
    // The parameter is written on every pass, so no case depends on the value the previous one
    // left behind.
    db_.Execute(std::string("UPDATE korva_fin.parametros SET obrig_aprov_receber_manuais = ") + caso.parametro);
    const double chave = InsereTitulo(Hoje(30), caso.extra);
    Abre(chave, [&](TF_Titulo_Receber_Novo_Detalhe& f) {
      EXPECT_EQ(f.B_EnviarAprovacao->Visible, caso.visivel) << caso.nome;
      EXPECT_EQ(f.pnlSituacaoAprovacao->Visible, caso.visivel) << caso.nome;
    });
  }
}

// Only situation P leaves the fields open and offers sending; N, A and R all lock them and turn
// the same button into the return to edition. The lock is checked in two forms, ReadOnly on a data
// field and Enabled on the customer search button, hence the negation on the second.
TEST_F(AprovacaoTituloTest, EachSituationHasItsColourCaptionAndLock) {
  struct Caso {
    const char* situacao;
    TColor fundo;
    TColor texto;
    const char* rotulo;
    const char* botao;
    bool bloqueado;
  } casos[] = {
      {"P", 0xE4782B, clWhite, "Aprovação", "Enviar Aprovação", false},
      {"N", clYellow, clBlack, "Aprovação", "Retornar Edição", true},
      {"A", 0x0F9E00, clWhite, "Aprovação", "Retornar Edição", true},
      {"R", clRed, clWhite, "Reprovação", "Retornar Edição", true},
  };
  for (const Caso& caso : casos) {
    const double chave = InsereTitulo(Hoje(30), std::string("situacao_aprovacao = '") + caso.situacao + "'");
    Abre(chave, [&](TF_Titulo_Receber_Novo_Detalhe& f) {
      EXPECT_EQ(f.pnlSituacaoAprovacao->Color, caso.fundo) << caso.situacao;
      EXPECT_EQ(f.DBTextSituacaoAprovacao->Font.Color, caso.texto) << caso.situacao;
      EXPECT_EQ(f.LabelAprovacao->Caption, caso.rotulo) << caso.situacao;
      EXPECT_EQ(f.B_EnviarAprovacao->Caption, caso.botao) << caso.situacao;
      EXPECT_EQ(f.DBEditNumero->ReadOnly, caso.bloqueado) << caso.situacao;
      EXPECT_EQ(f.B_PesquisaCliente->Enabled, !caso.bloqueado) << caso.situacao;
    });
  }
}

TEST_F(AprovacaoTituloTest, ASettledOrWaitingReceivableIsNeitherSentNorReturned) {
  // The situation is P, which would otherwise allow sending, so the refusal can only come from
  // data_baixa.
  const double pago = InsereTitulo(Hoje(30), "situacao_aprovacao = 'P', data_baixa = SYSDATE");
  Abre(pago, [&](TF_Titulo_Receber_Novo_Detalhe& f) {
    driver_.ExpectMessage("Operação não permitida! O Título já foi baixado.", mrOk);
    // The handler is called directly instead of through Click, so the EAbort it raises arrives at
    // EXPECT_THROW. The message has to be queued first because it appears during the call.
    EXPECT_THROW(f.B_EnviarAprovacaoClick(f.B_EnviarAprovacao), EAbort);
  });
  EXPECT_EQ(Situacao(pago), "P");
  // In situation N the button stands for the return to edition, so this half covers a refused
  // return where the first half covers a refused sending.
  const double aguardando = InsereTitulo(Hoje(30), "situacao_aprovacao = 'N'");
  Abre(aguardando, [&](TF_Titulo_Receber_Novo_Detalhe& f) {
    driver_.ExpectMessage(
        "Existem Solicitações Pendentes de Aprovação para este Título! Aguarde passar pelo processo de Aprovação para "
        "Reabrir e realizar novas alterações!.",
        mrOk);
    EXPECT_THROW(f.B_EnviarAprovacaoClick(f.B_EnviarAprovacao), EAbort);
  });
  EXPECT_EQ(Situacao(aguardando), "N");
  // The count has no key filter, so it covers both receivables: neither refusal may leave a report
  // behind.
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM korva_fin.titulo_receber_anexo").AsInteger(), 0);
}

TEST_F(AprovacaoTituloTest, ANewManualReceivableIsSavedThenSentWithItsReport) {
  TF_Titulo_Receber_Novo& lista = Lista();
  // Nothing is stored yet, so -1 takes the place of a receivable key.
  lista.AbreTitulos(0, -1, true, true, true);
  driver_.OnShowModal<TF_Titulo_Receber_Novo_Detalhe>([this](TF_Titulo_Receber_Novo_Detalhe& f) {
    data::Query& q = *f.MainTable;
    q.FieldByName("CODIGO_CLIENTE").SetAsInteger(100);
    q.FieldByName("CODIGO_EMPENHO").SetAsInteger(10);
    q.FieldByName("CODIGO_ESPECIE").SetAsString("DUP");
    q.FieldByName("VALOR").SetAsFloat(80);
    q.FieldByName("DATA_VENCIMENTO").SetAsDateTime(DataHoje() + 10);
    // A failed ASSERT leaves only this callback, not the test, so the database checks after B_Novo
    // would still run and fail as well.
    ASSERT_TRUE(f.B_EnviarAprovacao->Visible);
    driver_.ExpectMessage("Deseja Enviar para Aprovação o Título à Receber?", mrYes);
    f.B_EnviarAprovacao->Click();
    // The row began as an insert; finding it in dsEdit shows that sending saved it first and then
    // reopened it, already waiting and locked.
    EXPECT_EQ(q.State(), data::dsEdit);
    EXPECT_EQ(q.FieldByName("DESCRICAO_SITUACAO_APROVACAO").AsString(), "Aguardando Aprovação");
    EXPECT_TRUE(f.DBEditValor->ReadOnly);
    f.B_Grava->Click();
  });
  lista.B_Novo->Click();
  // No receivable was inserted beforehand, so the new one is expected to get key 1. The report
  // name starts with "TR" and that key, and the query also filters by key because 'TR1%' alone
  // would match TR10 too.
  EXPECT_EQ(Situacao(1), "N");
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM korva_fin.titulo_receber_anexo WHERE sequencial_titulo_receber = 1 "
                       "AND nome_relatorio LIKE 'TR1%.PDF' AND relatorio_aprovacao IS NOT NULL")
                .AsInteger(),
            1);
}

TEST_F(AprovacaoTituloTest, InAGoodsReturnAnAlteredRowIsNotSavedBeforeItIsSent) {
  bool devolucao = true;
  // Telas() keeps the address of a local variable, so it must be reset before this test returns;
  // otherwise later tests would read a dangling pointer.
  finance::Telas().TituloDevolucao = &devolucao;
  const double chave = InsereTitulo(Hoje(30), "situacao_aprovacao = 'P'");
  Abre(chave, [&](TF_Titulo_Receber_Novo_Detalhe& f) {
    // This edit stays pending while the receivable is sent. The situation becomes N in the table
    // but the value remains the 100 it was inserted with, so sending must write the situation
    // without posting the row, and Abre then cancels the 555.
    f.MainTable->FieldByName("VALOR").SetAsFloat(555);
    driver_.ExpectMessage("Deseja Enviar para Aprovação o Título à Receber?", mrYes);
    f.B_EnviarAprovacao->Click();
  });
  finance::Telas() = {};
  EXPECT_EQ(Situacao(chave), "N");
  // The query names no key and relies on this being the only receivable in the table.
  EXPECT_EQ(db_.Scalar("SELECT valor FROM korva_fin.titulo_receber").AsInteger(), 100);
}

TEST_F(AprovacaoTituloTest, TheReportIsKeptOnlyForAReceivableOfACompanyTheUserMayUse) {
  const double propria = InsereTitulo(Hoje(30));
  const double outra = InsereTitulo(Hoje(30), "codigo_empresa = 2, codigo_empresa_local = 2");
  db_.Execute("DELETE FROM korva.empresas_permitidas WHERE codigo_empresa = 2");
  // The refused company goes first because the count that follows covers the whole table; a report
  // kept for the other receivable would spoil the zero.
  Lista().GeraRelatorio(1, DataHoje(), outra);
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM korva_fin.titulo_receber_anexo").AsInteger(), 0);
  // A second report replaces the first in the receivable's one attachment row.
  Lista().GeraRelatorio(1, DataHoje(), propria);
  Lista().GeraRelatorio(1, DataHoje(), propria);
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM korva_fin.titulo_receber_anexo WHERE sequencial_titulo_receber = " +
                       std::to_string(static_cast<long long>(propria)))
                .AsInteger(),
            1);
}

}  // namespace
}  // namespace korva::test
