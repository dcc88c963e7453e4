// The route-monitoring and traceability sends of the manager: which load lists of the selected
// notes go, under which number, what each outcome logs, the "Monitoramento" button, and the
// message shown while the services' clients are not attached.
#include "edoc/lifecycle/manager_fixture.h"
#include "frame/korva_clausula_in.h"

namespace korva::test {
namespace {

using edoc::TF_eDoc;

class MonitoramentoTest : public ManagerFixture {
 protected:
  struct Envio {
    double romaneio;
    int empresa;
  };
  struct Cancelamento {
    int viagem;
    std::string identificador;
  };

  // Carrier 7 follows its trips; carrier 8 does not. Load lists 10 and 11 on carrier 7, 12 on
  // carrier 8; 13 is a transhipment of 11 on carrier 7. Each has one issued note (id = load list).
  MonitoramentoTest() {
    Execute("INSERT INTO korva_ven.transportadora (id_transportadora, id_entidade, sequencial_transportadora, "
            "utiliza_sistema_monitoramento) VALUES (7, 70, 7, 1)");
    Execute("INSERT INTO korva_ven.transportadora (id_transportadora, id_entidade, sequencial_transportadora) "
            "VALUES (8, 80, 8)");
    for (int romaneio : {10, 11, 12, 13}) {
      NotaRomaneio(romaneio, romaneio, "A");
      Execute("UPDATE korva_mat.nota_saida SET situacao = 'I', id_nota_fiscal = " + std::to_string(romaneio) +
              ", codigo_cliente = " + std::to_string(romaneio) + " WHERE sequencial_nota_saida = " +
              std::to_string(romaneio));
      Execute("UPDATE korva_ven.romaneio SET sequencial_transportadora = " + std::string(romaneio == 12 ? "8" : "7") +
              " WHERE sequencial_romaneio = " + std::to_string(romaneio));
    }
    Execute("UPDATE korva_ven.romaneio SET transbordo_carga = 1, sequencial_romaneio_mestre = 11 "
            "WHERE sequencial_romaneio = 13");
    auto& integracoes = TF_eDoc::Integracoes();
    integracoes.EnviaViagemMonitoramento = [this](std::string& xmlEnvio, std::string& xmlRetorno, int& idRetorno,
                                                  std::string& mensagem, bool atualizar, double romaneio, int empresa) {
      EXPECT_TRUE(atualizar);
      envios_.push_back({romaneio, empresa});
      if (romaneio == falha_) throw Exception("Servidor de monitoramento indisponível");
      xmlEnvio = "<viagem/>";
      xmlRetorno = "<retorno/>";
      idRetorno = romaneio == recusado_ ? 0 : 900 + static_cast<int>(romaneio);
      mensagem = romaneio == recusado_ ? "Placa não cadastrada" : std::to_string(idRetorno) + " - Viagem importada";
    };
    integracoes.CancelaViagemMonitoramento = [this](int viagem, const std::string& identificador, const std::string& cnpj,
                                                    std::string& mensagem, bool atualizar, int& idRetorno,
                                                    std::string& /*xmlRetorno*/, int /*empresa*/) {
      EXPECT_TRUE(cnpj.empty());
      EXPECT_TRUE(atualizar);
      cancelamentos_.push_back({viagem, identificador});
      idRetorno = viagem;
      mensagem = std::to_string(viagem) + " - Viagem cancelada";
    };
  }
  ~MonitoramentoTest() override { TF_eDoc::Integracoes() = {}; }

  void Selecionar(const std::vector<int>& notas) {
    LimpaClausulaIn(edoc::kClausulaSelecionadas);
    for (int id : notas) InsereClausulaIn(edoc::kClausulaSelecionadas, Variant(id));
  }
  std::vector<double> Enviados() const {
    std::vector<double> romaneios;
    for (const Envio& envio : envios_) romaneios.push_back(envio.romaneio);
    return romaneios;
  }
  TColor Cor(const std::string& linha) const {
    const std::vector<std::string> log = Log();
    for (size_t i = 0; i < log.size(); ++i)
      if (log[i] == linha) return form_->RichProgresso->ParagraphAttributes(static_cast<int>(i)).Color;
    ADD_FAILURE() << "no line " << linha;
    return clBlack;
  }

  std::vector<Envio> envios_;
  std::vector<Cancelamento> cancelamentos_;
  double falha_ = 0;
  double recusado_ = 0;
};

TEST_F(MonitoramentoTest, EligibleLoadListsAreSentATranshipmentUnderItsMasterAndEachReportsItsOutcome) {
  // Load list 10 still has a generated note: it is skipped; 12's carrier does not monitor.
  NotaRomaneio(20, 10, "D");
  Execute("UPDATE korva_mat.nota_saida SET situacao = 'G', id_nota_fiscal = 20 WHERE sequencial_nota_saida = 20");
  Selecionar({10, 11, 12, 13});
  recusado_ = 11;

  form_->enviarXMLViagemMonitoramento();

  // The transhipment 13 goes as 11, the master, which shows once.
  EXPECT_EQ(Enviados(), std::vector<double>{11});
  EXPECT_EQ(Log(), (std::vector<std::string>{" ", "Iniciando o envio do XML da Viagem... Romaneio: 11",
                                             "Erro: Placa não cadastrada"}));
  EXPECT_EQ(Cor("Erro: Placa não cadastrada"), clRed);
}

TEST_F(MonitoramentoTest, AFailureOfOneLoadListIsLoggedAndTheNextIsSent) {
  Selecionar({10, 11});
  falha_ = 10;
  form_->enviarXMLViagemMonitoramento();
  EXPECT_EQ(Enviados(), (std::vector<double>{10, 11}));
  EXPECT_EQ(Cor("Falha ao enviar o XML da Viagem Monitoramento do Romaneio: 10. Erro: Servidor de monitoramento "
                "indisponível"),
            clRed);
  EXPECT_EQ(Cor("Envio do XML Concluído!"), clGreen);
  EXPECT_EQ(Cor("911 - Viagem importada"), clGreen);
}

TEST_F(MonitoramentoTest, OnlyLoadListsInStatusPAreSent) {
  Execute("UPDATE korva_ven.romaneio SET status_monitoramento = 'A' WHERE sequencial_romaneio = 10");
  Selecionar({10, 11});
  form_->enviarXMLViagemMonitoramento();
  EXPECT_EQ(Enviados(), std::vector<double>{11});
}

TEST_F(MonitoramentoTest, TheTripIsCancelledOnlyWhenSentAndNoNoteOfItIsStillIssued) {
  Execute("UPDATE korva_ven.romaneio SET status_monitoramento = 'A', protocolo_envio_moni = 4410 "
          "WHERE sequencial_romaneio = 10");
  Execute("UPDATE korva_ven.romaneio SET status_monitoramento = 'M', protocolo_envio_moni = 4411 "
          "WHERE sequencial_romaneio = 11");
  Execute("UPDATE korva_mat.nota_saida SET situacao = 'C' WHERE sequencial_nota_saida IN (10, 11)");
  // Load list 11 still has an issued note besides the cancelled one.
  NotaRomaneio(21, 11, "A");
  Execute("UPDATE korva_mat.nota_saida SET situacao = 'I', id_nota_fiscal = 21 WHERE sequencial_nota_saida = 21");
  Selecionar({10, 11});

  form_->cancelarViagemMonitoramento();

  ASSERT_EQ(cancelamentos_.size(), 1u);
  EXPECT_EQ(cancelamentos_[0].viagem, 4410);
  EXPECT_EQ(cancelamentos_[0].identificador, "10");
  EXPECT_EQ(Log(), (std::vector<std::string>{"", "Iniciando o cancelamento da Integração da Viagem...",
                                             "Integração Viagem Cancelada! 4410 - Viagem cancelada",
                                             "4410 - Viagem cancelada"}));
}

TEST_F(MonitoramentoTest, WithoutTheRouteMonitoringClientEachLoadListSaysWhatWasNotSent) {
  TF_eDoc::Integracoes() = {};
  Selecionar({11});
  form_->enviarXMLViagemMonitoramento();
  EXPECT_EQ(Cor("Falha ao enviar o XML da Viagem Monitoramento do Romaneio: 11. Erro: Envio da viagem ao "
                "monitoramento de rotas não disponível."),
            clRed);
}

TEST_F(MonitoramentoTest, TheButtonAsksFirstAndDoesNothingWhileDisabled) {
  // The button shows for a company that monitors its trips.
  Execute("UPDATE korva_ven.parametros SET utiliza_monitoramento_viagem = 1, layout_monitoramento_viagem = 'R'");
  Romaneios({11});
  driver_.ExpectMessage("Confirma o envio do XML Viagem para Monitoramento?", mrNo);
  driver_.ExpectMessage("Confirma o envio do XML Viagem para Monitoramento?", mrYes);
  driver_.OnShowModal<TF_eDoc>([&](TF_eDoc& form) {
    form.BtnMonitoramento->Enabled = false;
    form.BtnMonitoramentoClick(nullptr);  // no question, no send
    form.BtnMonitoramento->Enabled = true;
    form.BtnMonitoramento->Click();  // answered No
    EXPECT_TRUE(envios_.empty());
    EXPECT_TRUE(form.BtnMonitoramento->Visible);
    form.b_SelecionarTodos->Click();
    form.BtnMonitoramento->Click();
    form.Close();
  });
  form_->gerenciarRomaneio();
  EXPECT_EQ(Enviados(), std::vector<double>{11});
  EXPECT_EQ(envios_.at(0).empresa, 1);
}

// A load list whose send failed is told in red with the way to send it again; the next goes on.
TEST_F(MonitoramentoTest, TraceabilityGoesForTheCustomersThatTakePartAndItsFailuresAreTold) {
  Execute("INSERT INTO korva_fin.cliente (codigo_cliente, ativo_safe_trace) VALUES (10, 1)");
  Execute("INSERT INTO korva_fin.cliente (codigo_cliente, ativo_safe_trace) VALUES (11, 1)");
  Execute("INSERT INTO korva_fin.cliente (codigo_cliente, ativo_safe_trace) VALUES (12, 0)");
  Selecionar({10, 11, 12});
  std::vector<double> enviados;
  TF_eDoc::Integracoes().EnviaSafeTrace = [&](std::string& xml, bool gravar, double romaneio, int empresa) {
    EXPECT_TRUE(gravar);
    EXPECT_EQ(empresa, 0);  // no list shown: no company
    enviados.push_back(romaneio);
    if (romaneio == 10) throw Exception("Falha no envio do XML. Erro: FALHA");
    xml = "<remessa/>";
  };

  form_->enviarXMLSafeTrace();

  EXPECT_EQ(enviados, (std::vector<double>{10, 11}));
  EXPECT_EQ(Log(), (std::vector<std::string>{
                       " ", "Iniciando o envio do XML da Safe Trace... Romaneio: 10",
                       "Safe Trace, Romaneio 10: Falha no envio do XML. Erro: FALHA",
                       "O Romaneio 10 ficou pendente na Safe Trace: selecione suas notas e clique em Envia para "
                       "enviá-lo novamente.",
                       " ", "Iniciando o envio do XML da Safe Trace... Romaneio: 11", "Envio do XML Concluído!"}));

  form_->limparLog();
  TF_eDoc::Integracoes().EnviaSafeTrace = nullptr;
  form_->enviarXMLSafeTrace();
  EXPECT_EQ(Log(), std::vector<std::string>{"Envio do XML à rastreabilidade (Safe Trace) não disponível."});
}

}  // namespace
}  // namespace korva::test
