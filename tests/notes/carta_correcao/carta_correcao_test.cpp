// The NF-e correction letter: the text sent, the send through the document service with its
// storing and e-mail, a refused letter, a note that is not authorised, and the printer list of
// the printing dialog.
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <filesystem>

#include "frame/files/folders.h"
#include "notes/carta_correcao/f_carta_correcao_eletronica.h"
#include "notes/carta_correcao/f_carta_correcao_eletronica_detalhe.h"
#include "notes/carta_correcao/f_carta_correcao_eletronica_impressao.h"
#include "platform/os/shell.h"
#include "support/fakes/document_service_fake.h"
#include "support/fixture_database.h"
#include "support/process.h"
#include "support/process_time_zone.h"
#include "support/scripted_driver_helpers.h"

namespace korva::test {
namespace {

const std::string kChave = "42260312345678000190550010000001231000001234";

TEST(CartaCorrecaoTexto, CaracteresEnviados) {
  struct Caso {
    std::string digitado, enviado;
  };
  const Caso casos[] = {
      {"abc\r\ndef", "abc  def"},
      {"ação e maçã", "acão e maçã"},  // only the first ç loses its cedilla
      {"Ç e Ç", "C e Ç"},
      {"a\tb", "ab"},
      {"<peso> 10,5kg & 2%", "<peso> 10,5kg & 2%"},
      {"preço §1 º", "preco 1 º"},
  };
  for (const Caso& caso : casos)
    EXPECT_EQ(notes::TF_CartaCorrecaoEletronica::removeCaracteresEnter(caso.digitado), caso.enviado) << caso.digitado;
}

class CartaCorrecaoTest : public ::testing::Test {
 protected:
  CartaCorrecaoTest() {
    db_.Execute("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc) "
                "VALUES (1, 'Korva Carnes', '12.345.678/0001-90')");
    db_.Execute("INSERT INTO korva_nfe.parametros (codigo_empresa, edoc_delimitador, edoc_host, edoc_porta, edoc_grupo, "
                "edoc_usuario, edoc_senha, impressoras_edoc) VALUES (1, '|', '127.0.0.1', '" +
                std::to_string(service_.Port()) + "', 'KORVA', 'fiscal', 's3cr3t', 'Expedição; Fiscal ;;Portaria')");
    db_.Execute("INSERT INTO korva_mat.estado (uf, descricao, codigo_orgao_sefaz, fuso_horario) "
                "VALUES ('SC', 'Santa Catarina', 42, '-03:00')");
    db_.Execute("INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, situacao, "
                "numero_documento, chave_acesso, valor_total, id_entidade_dest, uf) VALUES (50, 1, 1, 'A', 123, '" +
                kChave + "', 1234.5, 100, 42)");
    db_.Execute("INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) "
                "VALUES (1, 100, 'FA', 'compras@xaxim.com.br')");
    db_.Execute("INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) "
                "VALUES (2, 100, 'FA', 'fiscal@xaxim.com.br')");
    db_.Execute("INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) "
                "VALUES (3, 100, 'CO', 'vendas@xaxim.com.br')");
    services::DocumentAnswer autorizada;
    autorizada.protocolo = "135260000001";
    autorizada.cstat = "100";
    autorizada.xmotivo = "Autorizado o uso da NF-e";
    autorizada.situacao = "AUTORIZADA";
    service_.Responder(kChave, autorizada);
  }

  Variant Scalar(const std::string& sql) { return db_.Scalar(sql); }

  // Opens the letters of note 50 and plays `usuario` on them; returns the letter count.
  template <typename Usuario>
  int16_t Cartas(Usuario usuario) {
    driver_.OnShowModal<notes::TF_CartaCorrecaoEletronica>([&](notes::TF_CartaCorrecaoEletronica& form) {
      usuario(form);
      form.B_Sair->Click();
    });
    Owned<notes::TF_CartaCorrecaoEletronica> form = CreateForm<notes::TF_CartaCorrecaoEletronica>();
    int16_t quantidade = -1;
    form->gerenciarCCE(50, quantidade);
    return quantidade;
  }

  // "&Novo", the correction typed and "&OK"; the dialog stays open unless the letter was taken.
  void Envia(notes::TF_CartaCorrecaoEletronica& form, const std::string& texto, bool fecha) {
    driver_.OnShowModal<notes::TF_CartaCorrecaoEletronicaDetalhe>([&](notes::TF_CartaCorrecaoEletronicaDetalhe& d) {
      d.cxMemoTextoCorrecao->SetText(texto);
      d.B_Grava->Click();
      if (!fecha) {
        EXPECT_TRUE(d.B_Grava->Enabled);
        d.B_Sair->Click();
      }
    });
    form.B_Novo->Click();
  }

  FixtureDatabase db_;
  DocumentServiceFake service_;
  TestDriver driver_;
  ExceptionRecorder erros_;
};

TEST_F(CartaCorrecaoTest, CartaEnviadaGravadaEEnviadaPorEmail) {
  db_.Execute("INSERT INTO korva_nfe.nota_fiscal_cce (id_nota_fiscal_cce, id_nota_fiscal, sequencia_evento, "
              "sequencial_evento, texto_correcao, data_ultimo_email, usuario_ultimo_email) "
              "VALUES (900, 50, 1, 1, 'antiga', SYSDATE, 'ANA')");
  driver_.ExpectMessage("Carta de Correção enviada com sucesso! ", mrOk);
  // The database's clock runs in UTC: the event's moment is still the moment the letter went.
  test::ProcessTimeZone zona("UTC");
  const std::time_t antes = std::time(nullptr);
  const int16_t quantidade = Cartas([&](notes::TF_CartaCorrecaoEletronica& form) {
    EXPECT_EQ(form.Caption, "Carta de Correção Eletrônica ");
    EXPECT_TRUE(form.B_Print->Enabled);
    Envia(form, "peso correto 10 kg\r\nlote ação", true);
    EXPECT_EQ(form.MainTable.FieldByName("SEQUENCIAL_EVENTO").AsInteger(), 2);
    EXPECT_FALSE(form.MainTable.FieldByName("DATA_ULTIMO_EMAIL").IsNull());
  });
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
  EXPECT_EQ(quantidade, 2);
  EXPECT_EQ(Scalar("SELECT numero_protocolo FROM korva_nfe.nota_fiscal_cce WHERE sequencial_evento = 2").AsString()
                .empty(),
            false);
  EXPECT_EQ(Scalar("SELECT texto_correcao FROM korva_nfe.nota_fiscal_cce WHERE sequencial_evento = 2").AsString(),
            "peso correto 10 kg\r\nlote ação");
  std::string envio;
  int emails = 0;
  for (const auto& pedido : service_.Requests()) {
    if (pedido.path == "/ManagerAPIWeb/nfe/envia") envio = pedido.body;
    if (pedido.path == "/ManagerAPIWeb/nfe/email") ++emails;
  }
  EXPECT_EQ(services::DocumentService::FormField(envio, "correcao"), "peso correto 10 kg  lote acão");
  EXPECT_EQ(services::DocumentService::FormField(envio, "SeqEvento"), "2");
  EXPECT_EQ(services::DocumentService::FormField(envio, "orgao"), "42");
  EXPECT_EQ(emails, 2);
  // The event's time on the wall of the note's state, with that state's offset.
  const std::string momento = services::DocumentService::FormField(envio, "dhEvento");
  EXPECT_EQ(services::DocumentService::FormField(envio, "fuso"), "-03:00");
  std::tm partes{};
  ASSERT_EQ(std::sscanf(momento.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &partes.tm_year, &partes.tm_mon, &partes.tm_mday,
                        &partes.tm_hour, &partes.tm_min, &partes.tm_sec),
            6)
      << momento;
  partes.tm_year -= 1900;
  partes.tm_mon -= 1;
  const std::time_t instante = timegm(&partes) + 3 * 3600;
  EXPECT_GE(instante, antes - 1) << momento;
  EXPECT_LE(instante, std::time(nullptr) + 1) << momento;
}

TEST_F(CartaCorrecaoTest, CartaRecusadaNaoEGravada) {
  service_.SetResposta("envia", "REJEITADA||573|Rejeição: Duplicidade de evento");
  driver_.ExpectMessage(std::string("Ocorreu um erro durante a transmissão da CCe.") + "\r" +
                            "Verifique a mensagem destacada em vermelho no campo \"Progresso da Operação\" !",
                        mrOk);
  const int16_t quantidade = Cartas([&](notes::TF_CartaCorrecaoEletronica& form) {
    EXPECT_FALSE(form.B_Print->Enabled) << "a note without letters";
    Envia(form, "peso correto do lote", false);
  });
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
  EXPECT_EQ(quantidade, 0);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_nfe.nota_fiscal_cce").AsInteger(), 0);
}

// The authority takes a correction of 15 to 1000 characters (counted in characters, "ã" is one):
// the screen refuses the rest before anything is sent, and the dialog stays open.
TEST_F(CartaCorrecaoTest, ATelaEnviaDe15A1000CaracteresERecusaORestoAntesDeEnviar) {
  const struct {
    size_t caracteres;
    bool registrada;
  } casos[] = {{14, false}, {15, true}, {1000, true}, {1001, false}};
  int registradas = 0;
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caracteres);
    const std::string texto = "ã" + std::string(caso.caracteres - 1, 'a');
    if (caso.registrada)
      driver_.ExpectMessage("Carta de Correção enviada com sucesso! ", mrOk);
    else
      driver_.ExpectMessage("A correção deve ter de 15 a 1000 caracteres! (informados: " +
                                std::to_string(caso.caracteres) + ")",
                            mrOk);
    size_t envios = 0;
    for (const auto& pedido : service_.Requests()) envios += pedido.path == "/ManagerAPIWeb/nfe/envia" ? 1 : 0;
    Cartas([&](notes::TF_CartaCorrecaoEletronica& form) { Envia(form, texto, caso.registrada); });
    if (caso.registrada) ++registradas;
    size_t depois = 0;
    for (const auto& pedido : service_.Requests()) depois += pedido.path == "/ManagerAPIWeb/nfe/envia" ? 1 : 0;
    EXPECT_EQ(depois, envios + (caso.registrada ? 1 : 0));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_nfe.nota_fiscal_cce WHERE numero_protocolo IS NOT NULL").AsInteger(),
              registradas);
  }
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
}

// The preview and the printing without the document manager both fetch the letter's PDF into the
// user's temporary folder the other screens use, and hand it to the shell from there.
TEST_F(CartaCorrecaoTest, OPreviewEAImpressaoBaixamACartaDoServicoNaPastaTemporaria) {
  struct Caso {
    std::string tela, verbo;
  };
  const Caso casos[] = {{"preview", "open"}, {"impressão", "print"}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.tela);
    const std::string arquivo = PastaTemporaria() + kChave + ".pdf";
    std::filesystem::remove(arquivo);
    os::ScopedShellRecorder shell;
    if (caso.verbo == "open") driver_.ExpectMessage("Carta de Correção enviada com sucesso! ", mrOk);
    else driver_.ExpectMessage("Documento impresso na impressora padrão!", mrOk);
    Cartas([&](notes::TF_CartaCorrecaoEletronica& form) {
      if (caso.verbo == "open") {
        Envia(form, "Onde se lê lote 12, leia-se lote 21", true);
        form.B_Filtro->Click();
        return;
      }
      Owned<notes::TF_CartaCorrecaoEletronicaImpressao> impressao =
          CreateForm<notes::TF_CartaCorrecaoEletronicaImpressao>(form);
      impressao->CheckUtilizaImpressaoEdoc->SetChecked(false);
      impressao->B_Print->Click();
    });
    EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
    const ProcessResult texto = RunProcess({"/usr/bin/pdftotext", arquivo, "-"});
    ASSERT_EQ(texto.exitCode, 0) << texto.output;
    const std::string protocolo =
        Scalar("SELECT numero_protocolo FROM korva_nfe.nota_fiscal_cce WHERE sequencial_evento = 1").AsString();
    ASSERT_FALSE(protocolo.empty());
    for (const std::string& trecho : std::vector<std::string>{"CC-e - Carta de Correção Eletrônica",
                                                              "Onde se lê lote 12, leia-se lote 21",
                                                              "Sequência do evento: 1", "Protocolo: " + protocolo})
      EXPECT_NE(texto.output.find(trecho), std::string::npos) << trecho << "\n" << texto.output;
    EXPECT_EQ(texto.output.find("DANFE"), std::string::npos) << texto.output;
    ASSERT_EQ(shell.Calls().size(), 1u);
    EXPECT_EQ(shell.Calls()[0].verb, caso.verbo);
    EXPECT_EQ(shell.Calls()[0].path, arquivo);
  }
}

TEST_F(CartaCorrecaoTest, NotaNaoAutorizadaNaoAbre) {
  db_.Execute("UPDATE korva_nfe.nota_fiscal SET situacao = 'C'");
  driver_.ExpectMessage("Somente é possível gerar carta de correção eletrônica para NFe Autorizada!", mrOk);
  Owned<notes::TF_CartaCorrecaoEletronica> form = CreateForm<notes::TF_CartaCorrecaoEletronica>();
  int16_t quantidade = -1;
  EXPECT_THROW(form->gerenciarCCE(50, quantidade), EAbort);
}

TEST_F(CartaCorrecaoTest, ListaDeImpressorasDoGerenciador) {
  Cartas([&](notes::TF_CartaCorrecaoEletronica& form) {
    Owned<notes::TF_CartaCorrecaoEletronicaImpressao> criada =
        CreateForm<notes::TF_CartaCorrecaoEletronicaImpressao>(form);
    notes::TF_CartaCorrecaoEletronicaImpressao& impressao = *criada;
    impressao.CheckUtilizaImpressaoEdoc->SetChecked(true);
    impressao.carregarImpressoras("Expedição; Fiscal ;;Portaria", "Fiscal");
    ASSERT_EQ(impressao.ComboBoxImpressoras->Items.Count(), 3);
    EXPECT_EQ(impressao.ComboBoxImpressoras->Items[1], "Fiscal");
    EXPECT_EQ(impressao.ComboBoxImpressoras->ItemIndex(), 1);
    EXPECT_EQ(impressao.impressoraSelecionada(), "Fiscal");
    impressao.ComboBoxImpressoras->SetItemIndex(0);
    EXPECT_EQ(impressao.impressoraSelecionada(), "") << "the first entry sends no name";
  });
}

}  // namespace
}  // namespace korva::test
