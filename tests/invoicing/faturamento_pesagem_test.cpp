// The weighing check of the invoicing run: the band of the allowed difference (company or fleet
// type limits), the check form and its two ways of showing the difference, and the release by a
// user with the right, written on every load list of the weighing and mailed to the user's
// superiors through the company's SMTP settings.
#include "faturamento_fixture.h"
#include "frame/dialogs/verifica_senha.h"
#include "invoicing/faturamento/f_pesagem_justificativa.h"
#include "invoicing/faturamento/f_verifica_peso.h"
#include "platform/net/base64.h"
#include "server/accounts/database_accounts.h"
#include "support/fakes/smtp_fake.h"

namespace korva::test {
namespace {

using invoicing::TF_PesagemJustificativaDivergenciaCarregamento;
using invoicing::TF_VerificaPeso;

constexpr const char* kConfirma = "Confirma a geração do Faturamento ?";
constexpr const char* kConcluido = "Processamento Concluído!";

class PesagemTest : public FaturamentoFixture {
 protected:
  PesagemTest() {
    Execute("UPDATE korva_ven.parametros SET peso_maximo_balancao = 300, peso_minimo_balancao = 200");
    Execute("INSERT INTO korva_pec.categoria_pesagem (id_categoria_pesagem, descricao) VALUES (1, 'Expedição')");
  }
  // Load list `romaneio` on weighing 7 (net weight `liquido`) with 1000 kg shipped.
  void RomaneioPesado(int romaneio, double liquido, int mestre = 0) {
    Romaneio({.romaneio = romaneio, .mestre = mestre});
    Execute("UPDATE korva_ven.item_pedido SET quantidade_peso_bruto = 1000, quantidade_peso = 980, "
            "quantidade_expedido = 40, expedido = 1 WHERE sequencial_pedido IN (SELECT sequencial_pedido FROM "
            "korva_ven.pedido WHERE sequencial_romaneio = " + std::to_string(romaneio) + ")");
    Execute("UPDATE korva_ven.pedido SET expedido = 1 WHERE sequencial_romaneio = " + std::to_string(romaneio));
    Execute("UPDATE korva_ven.romaneio SET id_pesagem = 7 WHERE sequencial_romaneio = " + std::to_string(romaneio));
    if (Count("SELECT COUNT(*) FROM korva_pec.pesagem") == 0)
      Execute("INSERT INTO korva_pec.pesagem (id_pesagem, placa, peso_bruto, tara, peso_liquido, data_criacao, "
              "id_categoria_pesagem) VALUES (7, 'ABC1D23', 20000, 20000 - " + Numero(liquido) + ", " + Numero(liquido) +
              ", SYSDATE, 1)");
  }
  static std::string Numero(double valor) { return std::to_string(valor); }
  void Fatura(int romaneio) {
    Marca({romaneio});
    form_->b_faturar->Click();
  }
  // The release's login, as the supervisor types it.
  void Supervisor(const std::string& senha = "s3nh@") {
    driver_.OnShowModal<TF_Verifica_Senha>([senha](TF_Verifica_Senha& login) {
      login.TypeText(login.Usuario, "supervisor");
      login.TypeText(login.Senha, senha);
      login.PressKey(VK_RETURN);
    });
  }
  void ContaSupervisor(int libera) {
    db_.Database().Params().SetText("SERVER NAME=" + db_.Path() + "\nUSER NAME=CAIXA");
    server::SetAccountPassword(db_.Database().Connection(), "SUPERVISOR", "s3nh@");
    Execute("INSERT INTO korva_rh.funcionario (id_funcionario, codigo_funcionario, nome, username, id_entidade, "
            "libera_carregamento_divergente) VALUES (1, 1, 'Supervisora', 'SUPERVISOR', 11, " + std::to_string(libera) + ")");
  }
};

TEST_F(PesagemTest, LimitesDaDiferencaPermitida) {
  struct Caso {
    double liquido;
    bool verificacao;  // the weighing check is shown
  };
  // Shipped 1000 kg; 300 above and 200 below are allowed.
  for (const Caso& caso : {Caso{1300, false}, Caso{800, false}, Caso{1300.001, true}, Caso{799.999, true}}) {
    SCOPED_TRACE(caso.liquido);
    RomaneioPesado(1, caso.liquido);
    Mostra();
    TodosEstados();
    int verificacoes = 0;
    driver_.OnShowModal<TF_VerificaPeso>([&verificacoes](TF_VerificaPeso& f) {
      ++verificacoes;
      f.B_Sair->Click();
    });
    if (!caso.verificacao) driver_.ExpectMessage(kConfirma, mrNo);
    Fatura(1);
    EXPECT_EQ(verificacoes, caso.verificacao ? 1 : 0);
    EXPECT_NEAR(Scalar("SELECT diferenca_peso FROM korva_ven.romaneio").AsDouble(),
                caso.verificacao ? caso.liquido - 1000 : 0, 1e-6);
    if (caso.verificacao) {
      EXPECT_FALSE(form_->Q_Pesagem.Active());  // closed with the check
    }
    for (const char* tabela : {"korva_ven.item_pedido", "korva_ven.pedido", "korva_ven.romaneio", "korva_pec.pesagem"})
      Execute(std::string("DELETE FROM ") + tabela);
    proximoPedido_ = 100;
  }
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida"), 0);
}

TEST_F(PesagemTest, LimitesDoTipoDeFrotaSoComOsDoisMaioresQueZero) {
  Execute("INSERT INTO korva_fro.tipo_frota (codigo_tipo, peso_maximo_frota_balancao, peso_minimo_frota_balancao) "
          "VALUES (3, 50, 0)");
  Execute("INSERT INTO korva_fro.equipamento (codigo_equipamento, codigo_tipo) VALUES (9, 3)");
  RomaneioPesado(1, 1100);
  Execute("UPDATE korva_ven.romaneio SET codigo_veiculo = 9");
  Mostra();
  TodosEstados();
  driver_.ExpectMessage(kConfirma, mrNo);  // 100 above: within the company's 300
  Fatura(1);

  Execute("UPDATE korva_fro.tipo_frota SET peso_minimo_frota_balancao = 10");
  driver_.OnShowModal<TF_VerificaPeso>([](TF_VerificaPeso& f) {
    EXPECT_EQ(f.lbl_dif_peso_bruto->Caption, "100,000");
    EXPECT_TRUE(f.gbDiferenca->Visible);
    EXPECT_FALSE(f.gbDiferencaLocalEmbarque->Visible);
    f.B_Sair->Click();
  });
  Fatura(1);  // now the fleet type's 50 apply
  EXPECT_EQ(Scalar("SELECT diferenca_peso FROM korva_ven.romaneio").AsDouble(), 100);
}

TEST_F(PesagemTest, PesagemNoLocalDeEmbarqueMostraCaixariaETendal) {
  Execute("INSERT INTO korva_ven.linha (sequencial_linha, descricao, local_embarque) VALUES (1, 'Caixaria', 1)");
  Execute("INSERT INTO korva_ven.linha (sequencial_linha, descricao, local_embarque) VALUES (2, 'Tendal', 2)");
  Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, sequencial_linha) "
          "VALUES (1, 'CX', 'Caixa', 1)");
  Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, sequencial_linha) "
          "VALUES (2, 'TD', 'Traseiro', 2)");
  RomaneioPesado(1, 2000);
  Execute("UPDATE korva_ven.item_pedido SET sequencial_produto = 1, quantidade_peso_bruto = 600");
  Execute("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
          "quantidade_faturar, quantidade_peso_bruto, expedido) VALUES (101, 100, 2, 1, 900, 1)");
  Execute("UPDATE korva_ven.romaneio SET quantidade_gancho = 10");
  Execute("UPDATE korva_ven.parametros SET peso_medio_gancho = 2");
  // Tare 18000; boxes weighed at 18650 (place 1), carcasses at 19590 (place 2).
  Execute("UPDATE korva_pec.pesagem SET tara = 18000, local_pesagem_parcial = 1, peso_bruto_parcial = 18650, "
          "local_pesagem_final = 2, peso_bruto_final = 19590");
  Mostra();
  TodosEstados();
  driver_.OnShowModal<TF_VerificaPeso>([this](TF_VerificaPeso& f) {
    EXPECT_FALSE(f.gbDiferenca->Visible);
    EXPECT_TRUE(f.gbDiferencaLocalEmbarque->Visible);
    data::Query& pesagem = form_->Q_Pesagem;
    EXPECT_EQ(pesagem.FieldByName("PESO_ROMANEIO_CAIXARIA").AsFloat(), 600);
    EXPECT_EQ(pesagem.FieldByName("PESO_ROMANEIO_TENDAL").AsFloat(), 920);  // with the hooks
    EXPECT_EQ(pesagem.FieldByName("DIFERENCA_PESO_CAIXARIA").AsFloat(), 50);
    EXPECT_EQ(pesagem.FieldByName("DIFERENCA_PESO_TENDAL").AsFloat(), 20);
    EXPECT_EQ(pesagem.FieldByName("PESO_BRUTO_ROMANEIO").AsFloat(), 1520);
    EXPECT_EQ(f.Find<TDBText>("gbDiferencaLocalEmbarque_DIFERENCA_PESO")->DisplayText(), "480,000");
    f.B_Sair->Click();
  });
  Fatura(1);
}

TEST_F(PesagemTest, LiberacaoGravaEmTodosOsRomaneiosDaPesagemEAvisaOsSuperiores) {
  SmtpFake smtp;
  Execute("UPDATE korva_fis.empresa SET smtp = '127.0.0.1', porta = " + std::to_string(smtp.Port()) +
          ", mail_faturamento_saida = 'faturamento@korva.com.br', senha_faturamento = 'm41l', "
          "utiliza_autenticacao_servidor = 1, possui_conexao_segura_ssl = 0 WHERE codigo_empresa = 1");
  ContaSupervisor(1);
  Execute("INSERT INTO korva_rh.funcionario (id_funcionario, codigo_funcionario, nome, username, id_entidade) "
          "VALUES (2, 2, 'Gerente', 'GERENTE', 12)");
  Execute("INSERT INTO korva_rh.funcionario_subordinado (codigo_funcionario, codigo_subordinado) VALUES (2, 1)");
  Execute("INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) "
          "VALUES (1, 12, 'PE', 'gerente@korva.com.br')");
  Execute("INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) "
          "VALUES (2, 12, 'FA', 'faturas@korva.com.br')");
  RomaneioPesado(1, 2500);
  RomaneioPesado(2, 2500);  // two load lists on one weighing: 2000 kg shipped
  Mostra();
  TodosEstados();

  driver_.ExpectMessage("A justificativa deverá conter pelo menos 10 (Dez) caracteres!", mrOk);
  Supervisor();
  driver_.OnShowModal<TF_PesagemJustificativaDivergenciaCarregamento>(
      [](TF_PesagemJustificativaDivergenciaCarregamento& f) {
        EXPECT_EQ(f.pnlMensagemSuperior->Caption, "\"Diferença de peso maior que o limite permitido\"");
        EXPECT_EQ(f.pnlLin01->Caption, "2.500 Kg");
        EXPECT_EQ(f.pnlLin02->Caption, "2.000,000 Kg");
        EXPECT_EQ(f.pnlLin03->Caption, "500,000 Kg");
        EXPECT_EQ(f.pnlLin04->Caption, "300 Kg");
        EXPECT_EQ(f.pnlLin05->Caption, "200 Kg");
        f.TypeText(f.memoJustificativa, "  123456789  ");  // nine characters once trimmed
        f.btnGravar->Click();
        EXPECT_TRUE(f.Visible);
        f.TypeText(f.memoJustificativa, "  Balança aferida  ");
        f.btnGravar->Click();
      });
  driver_.OnShowModal<TF_VerificaPeso>([](TF_VerificaPeso& f) {
    EXPECT_EQ(f.lbl_dif_peso_bruto->Caption, "500,000");
    f.btnLiberarDivergencia->Click();
  });
  driver_.ExpectMessage(kConfirma, mrYes).ExpectMessage(kConcluido, mrOk);
  Fatura(1);

  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.romaneio WHERE usuario_liberacao_peso = 'SUPERVISOR' "
                  "AND justificativa_liberacao_peso = '  Balança aferida  ' AND data_liberacao_peso IS NOT NULL"),
            2);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida WHERE sequencial_romaneio = 1"), 1);
  ASSERT_TRUE(smtp.WaitForMessage());
  const SmtpSession mail = smtp.Message();
  EXPECT_EQ(mail.user, "faturamento@korva.com.br");
  EXPECT_EQ(mail.mailFrom, "faturamento@korva.com.br");
  EXPECT_EQ(mail.recipients, (std::vector<std::string>{"gerente@korva.com.br"}));
  EXPECT_NE(mail.data.find("Subject: =?UTF-8?B?" + net::Base64Encode("Liberação Romaneio 1, 2 com divergência de peso") +
                           "?="),
            std::string::npos);
  const size_t inicio = mail.data.find("\r\n\r\n", mail.data.find("text/plain")) + 4;
  const std::string corpo = net::Base64Decode(mail.data.substr(inicio, mail.data.find("\r\n--", inicio) - inicio));
  EXPECT_EQ(corpo,
            "Em 18/03/2026 10:00:00 o usuário SUPERVISOR, liberou para faturamento o romaneio 1, 2 que apresenta uma "
            "diferença de pesagem no Balanção de     500,000 kg. \r\r"
            "Peso Balanção:        2500 kg \rPeso Carregamento:    2000,000 kg \r\r"
            "Justificativa da liberação: Balança aferida\r\r"
            "Para maiores detalhes sobre as diferenças apresentadas, utilizar o  "
            "\"Relatório de Divergências Balanção X Carregamento\"");
  EXPECT_TRUE(erros_.messages.empty());

  // The second load list of the weighing is invoiced without a new check.
  driver_.ExpectMessage(kConfirma, mrYes).ExpectMessage(kConcluido, mrOk);
  form_->b_DesmarcarTodos->Click();
  Fatura(2);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida WHERE sequencial_romaneio = 2"), 1);
}

TEST_F(PesagemTest, SemDireitoOuSemLoginNadaELiberado) {
  ContaSupervisor(0);
  RomaneioPesado(1, 2500);
  Mostra();
  TodosEstados();
  driver_.ExpectMessage("Senha e usuário não combinam !", mrOk)
      .ExpectMessage("Usuário sem permissão para Liberar Divergência de Peso!", mrOk);
  driver_.OnShowModal<TF_Verifica_Senha>([](TF_Verifica_Senha& login) {
    login.TypeText(login.Usuario, "supervisor");
    login.TypeText(login.Senha, "errada");
    login.PressKey(VK_RETURN);
    login.B_Cancela->Click();
  });
  driver_.OnShowModal<TF_VerificaPeso>([this](TF_VerificaPeso& f) {
    f.btnLiberarDivergencia->Click();  // not connected: nothing happens
    EXPECT_TRUE(f.Visible);
    Supervisor();
    f.btnLiberarDivergencia->Click();  // connected, without the right
    EXPECT_TRUE(f.Visible);
    f.B_Sair->Click();
  });
  Fatura(1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.romaneio WHERE data_liberacao_peso IS NOT NULL"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida"), 0);
}

TEST_F(PesagemTest, SemSuperioresOuSemServidorALiberacaoFicaGravada) {
  ContaSupervisor(1);
  RomaneioPesado(1, 2500);
  Execute("INSERT INTO korva_rh.funcionario (id_funcionario, codigo_funcionario, nome, username, id_entidade) "
          "VALUES (2, 2, 'Gerente', 'GERENTE', 12)");
  Execute("INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) "
          "VALUES (1, 12, 'PE', 'gerente@korva.com.br')");
  // No superior: nothing is sent, the release stands.
  Mostra();
  TodosEstados();
  Supervisor();
  driver_.OnShowModal<TF_PesagemJustificativaDivergenciaCarregamento>(
      [](TF_PesagemJustificativaDivergenciaCarregamento& f) {
        f.TypeText(f.memoJustificativa, "Balança aferida");
        f.btnGravar->Click();
      });
  driver_.OnShowModal<TF_VerificaPeso>([](TF_VerificaPeso& f) { f.btnLiberarDivergencia->Click(); });
  driver_.ExpectMessage(kConfirma, mrNo);
  Fatura(1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.romaneio WHERE data_liberacao_peso IS NOT NULL"), 1);

  // A superior but an unreachable server: the release stands and the user is told, without the
  // password.
  Execute("UPDATE korva_ven.romaneio SET data_liberacao_peso = NULL, usuario_liberacao_peso = NULL, "
          "justificativa_liberacao_peso = NULL");
  Execute("INSERT INTO korva_rh.funcionario_subordinado (codigo_funcionario, codigo_subordinado) VALUES (2, 1)");
  Execute("UPDATE korva_fis.empresa SET smtp = '127.0.0.1', porta = 1, mail_faturamento_saida = 'f@korva.com.br', "
          "senha_faturamento = 'segredo-smtp', utiliza_autenticacao_servidor = 1 WHERE codigo_empresa = 1");
  driver_.ExpectMessageContaining("não foi possível enviar o e-mail de aviso", mrOk);
  Supervisor();
  driver_.OnShowModal<TF_PesagemJustificativaDivergenciaCarregamento>(
      [](TF_PesagemJustificativaDivergenciaCarregamento& f) {
        f.TypeText(f.memoJustificativa, "Balança aferida");
        f.btnGravar->Click();
      });
  driver_.OnShowModal<TF_VerificaPeso>([](TF_VerificaPeso& f) { f.btnLiberarDivergencia->Click(); });
  driver_.ExpectMessage(kConfirma, mrNo);
  form_->b_DesmarcarTodos->Click();
  Fatura(1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.romaneio WHERE data_liberacao_peso IS NOT NULL"), 1);
  for (const std::string& linha : driver_.Transcript()) EXPECT_EQ(linha.find("segredo-smtp"), std::string::npos);
}

TEST_F(PesagemTest, RomaneioSemPesagemNaoGravaDiferencaNemAbreAVerificacao) {
  Romaneio({.romaneio = 1});
  Mostra();
  TodosEstados();
  driver_.ExpectMessage(kConfirma, mrNo);
  Fatura(1);
  EXPECT_TRUE(Scalar("SELECT diferenca_peso FROM korva_ven.romaneio").IsNull());
}

}  // namespace
}  // namespace korva::test
