// A write-off by post-dated cheques on the receipt screen: cheques added one by one in their
// editor (the first proposing the whole amount), one side only (several titles take one cheque),
// totals that must agree to the cent, OK linking every title's receipt to every cheque, Cancel
// removing the saved cheques, and the CMC-7 line of a cheque reader read by its fixed positions.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include "finance/receipts/f_recebimento_titulo.h"
#include "finance/receipts/f_recebimento_titulo_cheque.h"
#include "finance/receipts/f_recebimento_titulo_cheque_detalhe.h"
#include "frame/korva_session_facts.h"
#include "platform/base/text.h"
#include "platform/ui/component.h"
#include "tests/finance/finance_fixture.h"

namespace korva::test {
namespace {

using finance::TF_Recebimento_Titulo;
using finance::TF_Recebimento_Titulo_Cheque;
using finance::TF_Recebimento_Titulo_Cheque_Detalhe;

std::vector<std::string> Linhas() {
  std::vector<std::string> rows = FinanceBaseRows();
  for (const char* sql : {
           "INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) "
           "VALUES (8, 'CHQ', 'CHEQUE')",
           "INSERT INTO korva_fin.parametros (codigo_empresa, sequencial_especie_cheque) VALUES (1, 8)",
           "INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (1, 'BANCO DO BRASIL')",
           "INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome) "
           "VALUES (20, 1, '0123', 'CENTRO')",
           "INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, nome, "
           "codigo_empresa, ativa) VALUES (30, 20, '4567', 'CONTA MOVIMENTO', 1, 'S')",
           "INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber, sequencial_conta_corrente) "
           "VALUES (6, 'CHEQUE PRE', 'C', 1, 30)",
           "INSERT INTO korva_fin.tipo_baixa_usuario (codigo_tipo_baixa, usuario) VALUES (6, 'MARIA')",
           "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social) VALUES (10, 'MERCADO CENTRAL')",
           "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, "
           "codigo_empresa_local, codigo_cliente, valor, data_vencimento) "
           "VALUES (1, 'A-1', 1, 1, 10, 100, TO_DATE('20/03/2024', 'DD/MM/YYYY'))",
           "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, "
           "codigo_empresa_local, codigo_cliente, valor, data_vencimento) "
           "VALUES (2, 'A-2', 1, 1, 10, 50.5, TO_DATE('25/03/2024', 'DD/MM/YYYY'))",
       })
    rows.push_back(sql);
  return rows;
}

class ChequeTest : public FinanceTest {
 protected:
  ChequeTest() : FinanceTest(Linhas(), "MARIA") {
    tela_ = CreateOwned<TF_Recebimento_Titulo>(ApplicationOwner());
    finance::F_Recebimento_Titulo = tela_;
  }
  ~ChequeTest() override { delete tela_; }

  void Recebe(std::initializer_list<const char*> chaves, const std::function<void(TF_Recebimento_Titulo_Cheque&)>& passos) {
    driver_.OnShowModal<TF_Recebimento_Titulo>([chaves](TF_Recebimento_Titulo& f) {
      for (const char* chave : chaves) {
        f.TypeText(f.Edit1, chave);
        f.InsereTitulos1->Click();
      }
      f.Edit3->SetText("6");
      f.Edit3->OnExit(f.Edit3);
      for (int linha = 0; linha < static_cast<int>(chaves.size()); ++linha)
        f.DBGrid3->ClickCell(linha, 0, TShiftState{ssCtrl});
      f.b_baixar->Click();
      f.B_Sair->Click();
    });
    driver_.OnShowModal<TF_Recebimento_Titulo_Cheque>(passos);
    tela_->ShowModal();
  }
  // Adds a cheque numbered `numero` of `valor` (the proposal when empty); `proposta` gets the
  // value the editor proposed.
  void Adiciona(TF_Recebimento_Titulo_Cheque& c, const std::string& numero, const std::string& valor,
                double* proposta = nullptr) {
    driver_.OnShowModal<TF_Recebimento_Titulo_Cheque_Detalhe>([=](TF_Recebimento_Titulo_Cheque_Detalhe& d) {
      if (proposta != nullptr) *proposta = d.MainTable->FieldByName("VALOR").AsFloat();
      EXPECT_EQ(d.LabelCliente->Caption, "MERCADO CENTRAL");
      EXPECT_EQ(d.MainTable->FieldByName("CODIGO_ESPECIE").AsString(), "CHQ");
      d.TypeText(d.DBEdit1, "1");
      d.TypeText(d.DBEdit7, "0123");
      d.TypeText(d.DBEdit2, "555");
      d.TypeText(d.DBEdit3, numero);
      if (!valor.empty()) d.TypeText(d.DBEdit9, valor);
      d.TypeText(d.DBDateEdit1, "15/04/2024");
      d.DBEdit5->SetFocus();
      d.B_Grava->Click();
    });
    c.SpeedButton1->Click();
  }
  int64_t Conta(const std::string& tabela) { return db_.Scalar("SELECT COUNT(*) FROM " + tabela).AsInteger(); }

  TF_Recebimento_Titulo* tela_ = nullptr;
};

TEST_F(ChequeTest, OneTitlePaidByTwoChequesIsOneReceiptLinkedToBoth) {
  double primeira = 0, segunda = -1;
  Recebe({"1"}, [&](TF_Recebimento_Titulo_Cheque& c) {
    EXPECT_EQ(c.Edit3->Text(), "4567");
    EXPECT_EQ(c.LabelNomeConta->Caption, "CONTA MOVIMENTO");
    Adiciona(c, "1001", "60", &primeira);
    Adiciona(c, "1002", "40", &segunda);
    EXPECT_EQ(c.lbTotalCheque->Caption, "100,00");
    EXPECT_TRUE(c.SpeedButton1->Enabled);  // one title may take several cheques
    c.B_OK->Click();
  });
  EXPECT_DOUBLE_EQ(primeira, 100);  // the first cheque proposes the whole amount
  EXPECT_DOUBLE_EQ(segunda, 0);
  EXPECT_EQ(db_.Scalar("SELECT LISTAGG(numero_cheque || ':' || valor || ':' || sequencial_agencia || ':' || "
                       "sequencial_especie_titulo || ':' || sequencial_conta_corrente || ':' || numero_cobranca || ':' || "
                       "TO_CHAR(data, 'DD/MM/YYYY') || ':' || TO_CHAR(vencimento, 'DD/MM/YYYY'), ',') "
                       "WITHIN GROUP (ORDER BY numero_cheque) FROM korva_fin.cheque_pre")
                .AsString(),
            "1001:60:20:8:30:0:15/03/2024:15/04/2024,1002:40:20:8:30:0:15/03/2024:15/04/2024");
  EXPECT_EQ(Conta("korva_fin.recebimento_titulo_cheque"), 1);
  EXPECT_EQ(Conta("korva_fin.link_recebimento_cheque"), 2);
  EXPECT_EQ(Conta("korva_fin.v_titulo_receber_aberto"), 1);  // title 1 is received
}

TEST_F(ChequeTest, TwoTitlesTakeOneChequeThatMustPayThemToTheCent) {
  Recebe({"1", "2"}, [&](TF_Recebimento_Titulo_Cheque& c) {
    Adiciona(c, "2001", "150,49");
    EXPECT_FALSE(c.SpeedButton1->Enabled);
    driver_.ExpectMessage("Valores do(s) Recebimento(s) e do(s) Cheque(s) não podem ser diferentes !\n"
                          "Processamento Cancelado.",
                          mrOk);
    c.B_OK->Click();
    EXPECT_EQ(Conta("korva_fin.recebimento_titulo_cheque"), 0);
    driver_.OnShowModal<TF_Recebimento_Titulo_Cheque_Detalhe>([](TF_Recebimento_Titulo_Cheque_Detalhe& d) {
      d.TypeText(d.DBEdit9, "150,50");
      d.DBEdit5->SetFocus();
      d.B_Grava->Click();
    });
    c.SpeedButton2->Click();
    c.B_OK->Click();
  });
  EXPECT_EQ(Conta("korva_fin.recebimento_titulo_cheque"), 2);
  EXPECT_EQ(Conta("korva_fin.link_recebimento_cheque"), 2);
  EXPECT_EQ(Conta("korva_fin.v_titulo_receber_aberto"), 0);
}

TEST_F(ChequeTest, CancelRemovesTheChequesSavedInTheDialog) {
  Recebe({"1"}, [&](TF_Recebimento_Titulo_Cheque& c) {
    Adiciona(c, "3001", "");
    EXPECT_EQ(Conta("korva_fin.cheque_pre"), 1);
    c.B_Cancela->Click();
  });
  EXPECT_EQ(Conta("korva_fin.cheque_pre") + Conta("korva_fin.recebimento_titulo_cheque"), 0);
  EXPECT_EQ(Conta("korva_fin.v_titulo_receber_aberto"), 2);
}

// The dialog closed by its window rather than by Cancel (the clerk gave up) leaves no cheque
// behind either: its editor had committed it, and nothing received it.
TEST_F(ChequeTest, ClosingTheDialogsWindowRemovesTheChequesSavedInIt) {
  Recebe({"1"}, [&](TF_Recebimento_Titulo_Cheque& c) {
    Adiciona(c, "3101", "");
    EXPECT_EQ(Conta("korva_fin.cheque_pre"), 1);
    c.Close();
  });
  EXPECT_EQ(Conta("korva_fin.cheque_pre") + Conta("korva_fin.recebimento_titulo_cheque"), 0);
  EXPECT_EQ(Conta("korva_fin.v_titulo_receber_aberto"), 2);
}

// The cheque dialog holds no transaction while it is open (every other clerk's write would wait
// for it): a cheque its editor saves is committed at once, for everyone to see; Cancel deletes it
// again, and OK writes the receipt linked to it in a transaction of its own.
TEST_F(ChequeTest, AChequeTheEditorSavesIsCommittedAtOnceCancelDeletesItAndOkLinksIt) {
  data::Database outra("Outra_Base");
  outra.Open(db_.Path());
  const auto conta = [&outra](const char* tabela) {
    data::Query q;
    q.SetDatabase(&outra);
    q.SQL.SetText(std::string("SELECT COUNT(*) FROM ") + tabela);
    q.Open();
    return q.Fields(0).AsInteger();
  };
  Recebe({"1"}, [&](TF_Recebimento_Titulo_Cheque& c) {
    EXPECT_FALSE(db_.Database().InTransaction());
    Adiciona(c, "3001", "");
    EXPECT_FALSE(db_.Database().InTransaction());
    EXPECT_EQ(conta("korva_fin.cheque_pre"), 1);
    c.B_Cancela->Click();
  });
  EXPECT_EQ(conta("korva_fin.cheque_pre"), 0);
  Recebe({"1"}, [&](TF_Recebimento_Titulo_Cheque& c) {
    Adiciona(c, "3002", "");
    EXPECT_EQ(conta("korva_fin.cheque_pre"), 1);
    EXPECT_EQ(conta("korva_fin.recebimento_titulo_cheque"), 0);
    c.B_OK->Click();
    EXPECT_FALSE(db_.Database().InTransaction());
  });
  EXPECT_EQ(conta("korva_fin.cheque_pre"), 1);
  EXPECT_EQ(conta("korva_fin.recebimento_titulo_cheque"), 1);
  EXPECT_EQ(conta("korva_fin.link_recebimento_cheque"), 1);
}

TEST_F(ChequeTest, AReaderLineFillsTheChequeFromItsFixedPositions) {
  db_.Execute("UPDATE korva.config_korva SET utiliza_leitor_cheque = 1");
  Recebe({"1"}, [&](TF_Recebimento_Titulo_Cheque& c) {
    driver_.OnShowModal<TF_Recebimento_Titulo_Cheque_Detalhe>([this](TF_Recebimento_Titulo_Cheque_Detalhe& d) {
      // No reader row for this workstation: nothing is opened and the line is typed by hand.
      EXPECT_FALSE(d.ComPort.Connected());
      EXPECT_TRUE(d.B_Porta->Visible);
      EXPECT_TRUE(d.DBEdit1->ReadOnly);
      EXPECT_TRUE(d.DBEdit4->ReadOnly);
      EXPECT_TRUE(d.B_CodigoBarra->Enabled);
      d.B_CodigoBarra->Click();
      EXPECT_FALSE(d.DBEdit4->ReadOnly);
      d.TypeText(d.DBEdit4, "00101234567100101123456555555");  // 29 digits
      driver_.ExpectMessage("Quantidade de caracteres inválida para o código de barras !", mrOk);
      d.DBEdit9->SetFocus();
      // Thirty characters with a letter among them are no CMC-7 line, and thirty digits with a
      // wrong check digit are a misread: nothing of them is taken and the clerk stays in the field.
      const struct {
        const char* linha;
        const char* mensagem;
      } recusadas[] = {
          {"0010123501810010158000055555O2", "Erro na leitura do cheque!"},
          {"002012350181001015800005555552",
           "Erro na leitura do cheque!\rOs dígitos verificadores da linha CMC-7 não conferem: leia o cheque novamente "
           "ou confira a linha digitada."},
      };
      for (const auto& recusada : recusadas) {
        driver_.ExpectMessage(recusada.mensagem, mrOk);
        d.TypeText(d.DBEdit4, recusada.linha);
        d.DBEdit9->SetFocus();
        EXPECT_EQ(d.ActiveControl(), d.DBEdit4) << recusada.linha;
        EXPECT_TRUE(d.MainTable->FieldByName("CODIGO_BANCO").IsNull()) << recusada.linha;
        EXPECT_TRUE(d.MainTable->FieldByName("NUMERO_CHEQUE").IsNull()) << recusada.linha;
      }
      d.TypeText(d.DBEdit4, "001012350181001015800005555552");
      d.DBEdit9->SetFocus();
      data::DataSet& cheque = *d.MainTable;
      EXPECT_EQ(cheque.FieldByName("CODIGO_BANCO").AsString(), "1");
      EXPECT_EQ(cheque.FieldByName("BANCO").AsString(), "BANCO DO BRASIL");
      EXPECT_EQ(cheque.FieldByName("CODIGO_AGENCIA").AsString(), "0123");
      EXPECT_EQ(cheque.FieldByName("NUMERO_CHEQUE").AsString(), "100101");
      EXPECT_EQ(cheque.FieldByName("NUMERO_CONTA").AsString(), "555555");
      EXPECT_TRUE(d.DBEdit4->ReadOnly);
      // A packet as the serial reader frames it reads the same way; a short one is refused.
      d.LeCheque("<00101235<0181001015>800005555552:");
      EXPECT_EQ(cheque.FieldByName("CODIGO_BARRA").AsString(), "001012350181001015800005555552");
      driver_.ExpectMessage("Erro na leitura do cheque!", mrOk);
      d.LeCheque("<0010:");
      // A short reading writes nothing of itself: the cheque keeps the whole line read before.
      EXPECT_EQ(cheque.FieldByName("CODIGO_BANCO").AsString(), "1");
      EXPECT_EQ(cheque.FieldByName("CODIGO_AGENCIA").AsString(), "0123");
      EXPECT_EQ(cheque.FieldByName("CODIGO_BARRA").AsString(), "001012350181001015800005555552");
      driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
      d.B_Sair->Click();
    });
    c.SpeedButton1->Click();
    c.B_Cancela->Click();
  });
  EXPECT_EQ(Conta("korva_fin.cheque_pre"), 0);
}

TEST_F(ChequeTest, ASerialReaderOfTheWorkstationSendsTheChequeLine) {
  // The reader's side of a pseudo-terminal stands for the serial cable.
  const int leitor = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_TRUE(leitor >= 0 && grantpt(leitor) == 0 && unlockpt(leitor) == 0);
  const std::string porta = ptsname(leitor);
  db_.Execute("UPDATE korva.config_korva SET utiliza_leitor_cheque = 1");
  db_.Execute("INSERT INTO korva_pcp.parametro_balanca (codigo_empresa, estacao, tipo_leitor, porta_leitor, "
              "bits_segundos_leitor, bits_dados_leitor, bits_parada_leitor, paridade_leitor, controle_fluxo_leitor) "
              "VALUES (1, '" + UpperCase(NomeEstacao()) + "', 'S', '" + porta + "', 9600, 8, 1, 'Nenhum', 'Nenhum')");
  Recebe({"1"}, [&](TF_Recebimento_Titulo_Cheque& c) {
    driver_.OnShowModal<TF_Recebimento_Titulo_Cheque_Detalhe>([&](TF_Recebimento_Titulo_Cheque_Detalhe& d) {
      ASSERT_TRUE(d.ComPort.Connected());
      EXPECT_EQ(d.ComPort.Settings().baudRate, 9600);
      EXPECT_EQ(d.ComLed1->Hint, "Leitor Ativado");
      EXPECT_TRUE(d.DBEdit4->ReadOnly);
      const std::string pacote = "\x02<00101235<0181001015>800005555552:\x03";
      ASSERT_EQ(write(leitor, pacote.data(), pacote.size()), static_cast<ssize_t>(pacote.size()));
      for (int vez = 0; vez < 50 && d.MainTable->FieldByName("CODIGO_BARRA").IsNull(); ++vez) d.TimerLeitor->Fire();
      EXPECT_EQ(d.MainTable->FieldByName("NUMERO_CHEQUE").AsString(), "100101");
      EXPECT_EQ(d.MainTable->FieldByName("CODIGO_AGENCIA").AsString(), "0123");
      driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
      d.B_Sair->Click();
    });
    c.SpeedButton1->Click();
    c.B_Cancela->Click();
  });
  close(leitor);
}

// A cheque reader unplugged while connected: its failure is reported once and the port closed.
TEST_F(ChequeTest, AReaderThatFailsWhileConnectedIsReportedOnceAndClosed) {
  const int leitor = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_TRUE(leitor >= 0 && grantpt(leitor) == 0 && unlockpt(leitor) == 0);
  db_.Execute("UPDATE korva.config_korva SET utiliza_leitor_cheque = 1");
  db_.Execute("INSERT INTO korva_pcp.parametro_balanca (codigo_empresa, estacao, tipo_leitor, porta_leitor, "
              "bits_segundos_leitor, bits_dados_leitor, bits_parada_leitor, paridade_leitor, controle_fluxo_leitor) "
              "VALUES (1, '" + UpperCase(NomeEstacao()) + "', 'S', '" + ptsname(leitor) + "', 9600, 8, 1, 'Nenhum', 'Nenhum')");
  ExceptionRecorder erros;
  Recebe({"1"}, [&](TF_Recebimento_Titulo_Cheque& c) {
    driver_.OnShowModal<TF_Recebimento_Titulo_Cheque_Detalhe>([&](TF_Recebimento_Titulo_Cheque_Detalhe& d) {
      ASSERT_TRUE(d.ComPort.Connected());
      close(leitor);  // unplugged
      for (int tick = 0; tick < 5; ++tick) d.TimerLeitor->Fire();
      EXPECT_EQ(erros.messages.size(), 1u) << testing::PrintToString(erros.messages);
      EXPECT_FALSE(d.ComPort.Connected());
      d.MainTable->Cancel();
      d.Close();
    });
    c.SpeedButton1->Click();
    c.B_Cancela->Click();
  });
}

}  // namespace
}  // namespace korva::test
