// The traceability send of the demo's first load list played through the shipped libfaturel.so
// with korva-host run on the demo database as shipped, against the traceability service's
// stand-in: the document manager sends the notes and then Frigo Sul Distribuidora's order 1002,
// whose record (its boxes, and the animal behind its boning batch) goes through the project's own
// DLLSafeTrace.dll beside korva-host. With the service down or the login refused the load list
// waits ("P"), the notice is queued with the answer, the manager tells the failure and how to send
// it again, and "Envia" on the authorised notes sends it once the service is back.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "services/edoc/document_service.h"
#include "services/safetrace/safetrace_service.h"
#include "support/host_database.h"
#include "support/host_scripts.h"
#include "support/reserved_port.h"
#include "support/test_paths.h"

namespace korva {
namespace {

class SafeTraceDemoRunTest : public testing::Test {
 protected:
  SafeTraceDemoRunTest() : db_(true) {
    db_.Sql("UPDATE korva_ven.romaneio SET data = TRUNC(SYSDATE) + 0.4 + sequencial_romaneio / 100");
    db_.Sql("UPDATE korva_nfe.parametros SET edoc_porta = " + std::to_string(documentos_.Port()) +
            " WHERE codigo_empresa = 1");
    AponteSafeTrace(servico_->Port());
  }
  ~SafeTraceDemoRunTest() override {
    servico_.reset();
    std::filesystem::remove_all(pasta_);
  }

  void AponteSafeTrace(int porta) {
    db_.Sql("UPDATE korva_ven.parametros SET url_safe_trace = REPLACE(url_safe_trace, ':" + std::to_string(porta_) +
            "', ':" + std::to_string(porta) + "') WHERE codigo_empresa = 1");
    porta_ = porta;
  }
  // The demo's send of load list 1 up to the traceability send's start line, then `depois`.
  test::ProcessResult Envia(const std::string& depois = "") {
    return db_.Run(test::FaturelLibrary(), "executa_faturamento",
                   test::FaturaPrimeiroRomaneioNoGerenciador() +
                       "click btnEnvia\n"
                       "expect RichProgresso ~ Autorizado o uso da NF-e\n"
                       "expect RichProgresso ~ Iniciando o envio do XML da Safe Trace... Romaneio: 1\n" + depois +
                       "close\n"
                       "form TF_Faturamento\n"
                       "close\n");
  }
  // The failure path of the send: the load list waits, the order's text is stored, the notice is
  // queued with the library's answer, and the manager tells the clerk the failure and the way to
  // send it again, with no success line.
  void EsperaPendente(const std::string& resposta) {
    const auto run = Envia("expect RichProgresso ~ Safe Trace, Romaneio 1: Falha no envio do XML. Erro: " + resposta +
                           "\n"
                           "expect RichProgresso ~ O Romaneio 1 ficou pendente na Safe Trace: selecione suas notas e "
                           "clique em Envia para enviá-lo novamente.\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("Envio do XML Concluído!"), std::string::npos) << run.output;
    EXPECT_EQ(db_.Valor("SELECT situacao || '|' || NVL2(data_envio, 'enviado', '-') FROM korva_ven.safetrace "
                        "WHERE sequencial_romaneio = 1"),
              "P|-");
    EXPECT_EQ(db_.Valor("SELECT situacao FROM korva_ven.safetrace_pedido WHERE sequencial_pedido = " +
                        PedidoFrigoSul()),
              "E");
    const std::string aviso = db_.Valor(
        "SELECT destinatario || '|' || assunto || '|' || tipo || '|' || enviado || '|' || codigo_empresa || '|' || "
        "mensagem FROM korva.notificacao WHERE tabela = 'KORVA_VEN.SAFETRACE' AND chave = (SELECT id_safetrace FROM "
        "korva_ven.safetrace WHERE sequencial_romaneio = 1)");
    EXPECT_EQ(aviso.rfind("rastreabilidade@korva.example|Falha envio/estrutura Integração Safe Trace|E|0|1|Falha ao "
                          "enviar o XML de Integração Safe Trace para o romanenio 1." + resposta,
                          0),
              0u)
        << aviso;
  }
  std::string PedidoFrigoSul() {
    return db_.Valor("SELECT sequencial_pedido FROM korva_ven.pedido WHERE codigo_empresa = 1 AND numero_pedido = 1002");
  }

  int porta_ = 18550;  // the port the company's traceability address names
  std::string pasta_ = (std::filesystem::temp_directory_path() /
                        ("safetrace_demo_" + std::to_string(::getpid()) + "_" +
                         testing::UnitTest::GetInstance()->current_test_info()->name()))
                           .string();
  services::DocumentService documentos_;
  std::optional<services::SafeTraceService> servico_{std::in_place, 0, pasta_};
  test::HostDatabase db_;
};

TEST_F(SafeTraceDemoRunTest, TheManagersSendDeliversTheOrdersBoxesAndAnimalAndTheLoadListIsSent) {
  const auto run = db_.Run(test::FaturelLibrary(), "executa_faturamento", test::Roteiro("rastreabilidade.txt"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("roteiro concluído"), std::string::npos) << run.output;

  const std::string pedido = PedidoFrigoSul();
  EXPECT_EQ(db_.Valor("SELECT situacao || '|' || enviado_manual || '|' || NVL2(data_envio, 'enviado', '-') || '|' || "
                      "NVL2(usuario_envio, 'usuario', '-') FROM korva_ven.safetrace WHERE sequencial_romaneio = 1"),
            "E|0|enviado|usuario");
  // Only Frigo Sul's order takes part; its row holds its text, the load list's the list of it.
  EXPECT_EQ(db_.Valor("SELECT LISTAGG(sequencial_pedido || ':' || situacao, ',') WITHIN GROUP (ORDER BY "
                      "sequencial_pedido) FROM korva_ven.safetrace_pedido"),
            pedido + ":E");
  const std::string texto =
      db_.Valor("SELECT xml_remessa FROM korva_ven.safetrace_pedido WHERE sequencial_pedido = " + pedido);
  const std::string declaracao = "<?xml version=\"1.0\"?>";
  ASSERT_EQ(texto.rfind(declaracao, 0), 0u) << texto;
  EXPECT_EQ(db_.Valor("SELECT xml_remessa FROM korva_ven.safetrace WHERE sequencial_romaneio = 1"),
            declaracao + "<pedidos>" + texto.substr(declaracao.size()) + "</pedidos>");
  EXPECT_EQ(db_.Valor("SELECT COUNT(*) FROM korva.notificacao WHERE tabela = 'KORVA_VEN.SAFETRACE'"), "0");

  // What the stand-in took, and kept in its folder: the stored text, under the company's login.
  ASSERT_EQ(servico_->Recebidos().size(), 1u);
  const std::string recebido = servico_->Recebidos()[0];
  EXPECT_EQ(recebido, texto);
  EXPECT_EQ(recebido.rfind("<?xml version=\"1.0\"?><pedido><tipoProteina>Bovinos</tipoProteina><numeroPedido>" +
                               pedido + "</numeroPedido><emailRetorno>rastreabilidade@korva.example</emailRetorno>"
                               "<sifFrigorifico>1234</sifFrigorifico><siglaWebService>SAFETRACE</siglaWebService>",
                           0),
            0u)
      << recebido;
  size_t caixas = 0;
  for (size_t em = recebido.find("<caixa>"); em != std::string::npos; em = recebido.find("<caixa>", em + 1)) ++caixas;
  EXPECT_EQ(caixas, 8u) << recebido;
  EXPECT_NE(recebido.find("<codigoProduto>7891000100202</codigoProduto><nomeProduto>Alcatra bovina resfriada"
                          "</nomeProduto><pesoLiquidoProduto>30.000</pesoLiquidoProduto><idCaixa>CX1002-1</idCaixa>"),
            std::string::npos)
      << recebido;
  EXPECT_NE(recebido.find("<cnpjDestino>77888999000181</cnpjDestino>"), std::string::npos) << recebido;
  EXPECT_NE(recebido.find("<entrada><codigoArquivo>1</codigoArquivo><numeroPedido>1020</numeroPedido>"),
            std::string::npos)
      << recebido;
  EXPECT_NE(recebido.find("<pesoCarcacaQuente>130.500</pesoCarcacaQuente>"), std::string::npos) << recebido;
  EXPECT_NE(recebido.find("<nomePropriedade>Fazenda Boa Vista</nomePropriedade><razaoSocialPropriedade>José "
                          "Pecuarista</razaoSocialPropriedade><cnpjPropriedade>12345678909</cnpjPropriedade>"),
            std::string::npos)
      << recebido;
  EXPECT_NE(recebido.find("<GTA>SP-102030</GTA>"), std::string::npos) << recebido;
  EXPECT_EQ(servico_->Requests().at(0).Header("Authorization").rfind("Basic ", 0), 0u);

  // Started again on its folder, the stand-in still has what it took.
  servico_.reset();
  servico_.emplace(0, pasta_);
  EXPECT_EQ(servico_->Recebidos(), std::vector<std::string>{texto});
}

TEST_F(SafeTraceDemoRunTest, AServiceDownLeavesTheLoadListPendingWithTheNoticeAndEnviaSendsItOnceBack) {
  // The service down on its address, which no other program's server takes meanwhile.
  servico_.reset();
  const test::ReservedPort endereco;
  const int porta = endereco.Port();
  AponteSafeTrace(porta);
  EsperaPendente("FALHA na comunicação com o serviço Safe Trace (http://127.0.0.1:" + std::to_string(porta) +
                 "/safetrace/envioXML): o serviço não respondeu.");

  // The service back: "Envia" on the load list's authorised notes, ticked, offers the pending send.
  servico_.emplace(porta, pasta_);
  const auto run = db_.Run(test::FaturelLibrary(), "executa_faturamento",
                           test::RomaneioAutorizadoNoGerenciador(1) +
                           "grid DBTVRomaneio mark 1\n"
                           "grid DBTVRomaneio mark 2\n"
                           "grid DBTVRomaneio mark 3\n"
                           "click btnEnvia\n"
                           "message Yes A rastreabilidade (Safe Trace) do(s) Romaneio(s) 1 ficou pendente no último "
                           "envio. Deseja enviá-la novamente?\n"
                           "expect RichProgresso ~ Envio do XML Concluído!\n"
                           "close\n"
                           "form TF_Faturamento\n"
                           "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(db_.Valor("SELECT situacao || '|' || NVL2(data_envio, 'enviado', '-') FROM korva_ven.safetrace "
                      "WHERE sequencial_romaneio = 1"),
            "E|enviado");
  EXPECT_EQ(servico_->Recebidos().size(), 1u);
  // Sent, the load list is not offered again: "Envia" on authorised notes only warns.
  const auto depois = db_.Run(test::FaturelLibrary(), "executa_faturamento",
                              test::RomaneioAutorizadoNoGerenciador(1) +
                              "grid DBTVRomaneio mark 2\n"
                              "click btnEnvia\n"
                              "message-containing OK Somente é permitido enviar NFe em Digitação!\n"
                              "close\n"
                              "form TF_Faturamento\n"
                              "close\n");
  ASSERT_EQ(depois.exitCode, 0) << depois.output;
  EXPECT_EQ(servico_->Recebidos().size(), 1u);
}

TEST_F(SafeTraceDemoRunTest, ARefusedLoginLeavesTheLoadListPendingWithTheNotice) {
  servico_->SetCredentials(services::SafeTraceService::kUsuarioDemonstracao, "outra-senha");
  EsperaPendente("FALHA de autenticação: usuário ou senha do Safe Trace inválidos.");
  EXPECT_TRUE(servico_->Recebidos().empty());
}

}  // namespace
}  // namespace korva
