// Sending the notes of a load list through the manager against the loopback document service.
#include <algorithm>

#include "edoc/lifecycle/manager_fixture.h"
#include "frame/korva_clausula_in.h"

namespace korva::test {
namespace {

using edoc::TF_eDoc;

constexpr const char* kXml = "<nfeProc versao=\"4.00\"><NFe/><protNFe/></nfeProc>";

DocumentAnswer Autorizada(const std::string& protocolo) {
  DocumentAnswer resposta;
  resposta.protocolo = protocolo;
  resposta.cstat = "100";
  resposta.xmotivo = "Autorizado o uso da NF-e";
  resposta.situacao = "AUTORIZADA";
  resposta.dtAutorizacao = "20/03/2026 10:15:30";
  resposta.xml = kXml;
  return resposta;
}

DocumentAnswer Rejeitada() {
  DocumentAnswer resposta;
  resposta.cstat = "225";
  resposta.xmotivo = "Rejeição: Falha no Schema XML da NFe";
  resposta.situacao = "REJEITADA";
  resposta.nnf = "2";
  return resposta;
}

class NFeEnvioTest : public ManagerFixture {
 protected:
  // Shows the load lists' notes and presses "Envia" once; `antes` runs on the shown form first.
  void EnviarRomaneio(const std::function<void(TF_eDoc&)>& antes = {}) {
    driver_.OnShowModal<TF_eDoc>([&](TF_eDoc& form) {
      if (antes) antes(form);
      form.btnEnvia->Click();
      botoesHabilitados_ = form.btnEnvia->Enabled && form.btnResolve->Enabled && form.btnAtualizaStatus->Enabled;
      form.Close();
    });
    form_->gerenciarRomaneio();
  }

  bool botoesHabilitados_ = false;
};

TEST_F(NFeEnvioTest, RomaneioComTresNotasEnviaUmLoteEAplicaAsAutorizacoes) {
  for (int id : {1, 2, 3}) NotaRomaneio(id, 10);
  Romaneios({10});
  service_.Responder(Chave(1, 1), Autorizada("135260000000001"));
  service_.Responder(Chave(2, 2), Autorizada("135260000000002"));
  service_.Responder(Chave(3, 3), Autorizada("135260000000003"));

  EnviarRomaneio();

  const std::vector<Lote> lotes = service_.Lotes();
  ASSERT_EQ(lotes.size(), 1u);
  EXPECT_FALSE(lotes[0].numero.empty());
  EXPECT_EQ(lotes[0].texto.substr(0, 8 + lotes[0].numero.size()), "NumLote=" + lotes[0].numero);
  EXPECT_EQ(lotes[0].formato, "tx2");
  EXPECT_FALSE(lotes[0].ignorarModo);
  ASSERT_EQ(lotes[0].documentos.size(), 3u);
  for (const LoteDocumento& documento : lotes[0].documentos) {
    EXPECT_EQ(documento.linhas.front(), "INCLUIR");
    EXPECT_EQ(documento.linhas.back(), "SALVAR");
  }
  EXPECT_EQ(lotes[0].chaves, (std::vector<std::string>{Chave(1, 1), Chave(2, 2), Chave(3, 3)}));

  for (int id : {1, 2, 3}) {
    const std::string nota = std::to_string(id);
    EXPECT_EQ(Situacao(id), "A") << nota;
    EXPECT_EQ(Scalar("SELECT numero_protocolo FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = " + nota).AsString(),
              "13526000000000" + nota);
    EXPECT_EQ(Scalar("SELECT TO_CHAR(data_autorizacao, 'dd/mm/yyyy hh24:mi:ss') FROM korva_nfe.nota_fiscal "
                     "WHERE id_nota_fiscal = " + nota)
                  .AsString(),
              "20/03/2026 10:15:30");
    EXPECT_EQ(Scalar("SELECT arquivo_nfe FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = " + nota).AsString(), kXml);
    EXPECT_EQ(Scalar("SELECT usuario_transmissao FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = " + nota).AsString(),
              "KORVA");
  }
  EXPECT_TRUE(botoesHabilitados_);
  EXPECT_TRUE(LogContem("NFe 1 adicionado ao lote."));
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva.clausula_in WHERE chave = 14").AsInteger(), 0);
}

TEST_F(NFeEnvioTest, NotaRejeitadaEDescartadaEVoltaParaDigitacao) {
  NotaRomaneio(1, 10);
  NotaRomaneio(2, 10);
  Romaneios({10});
  service_.Responder(Chave(1, 1), Autorizada("135260000000001"));
  service_.Responder(Chave(2, 2), Rejeitada());

  EnviarRomaneio();

  EXPECT_EQ(Situacao(1), "A");
  EXPECT_EQ(Situacao(2), "D");
  EXPECT_EQ(service_.Descartadas(), std::vector<std::string>{Chave(2, 2)});
  EXPECT_EQ(Scalar("SELECT forma_emissao FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 2").AsInteger(), 1);
  EXPECT_TRUE(LogContem("NFe: 2 : Código 225  Rejeição: Falha no Schema XML da NFe"));
  // The list is read again with the handled notes ticked.
  EXPECT_EQ(form_->Q_Romaneio.RecordCount(), 2);
}

// The service's own refusal (its schema's, with the element it names) reaches the clerk as the
// authority's answer: the note back in typing, nothing authorised, the log in the service's words.
TEST_F(NFeEnvioTest, NotaQueOEsquemaRecusaVoltaParaDigitacaoComOMotivoDoServico) {
  NotaRomaneio(1, 10);
  Execute("UPDATE korva_nfe.nota_fiscal SET codigo_municipio_fato_gerador = NULL WHERE id_nota_fiscal = 1");
  Romaneios({10});

  EnviarRomaneio();

  ASSERT_EQ(service_.Lotes().size(), 1u);
  ASSERT_EQ(service_.Lotes()[0].chaves.size(), 1u);
  const std::string chave = service_.Lotes()[0].chaves[0];
  EXPECT_EQ(Situacao(1), "D");
  EXPECT_TRUE(Scalar("SELECT numero_protocolo FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 1").IsNull());
  EXPECT_TRUE(LogContem("NFe: 1 : Código 225  Rejeição: Falha no Schema XML da NFe: Element 'tpImp': This element is not "
                        "expected. Expected is ( cMunFG )."));
  // The refused note leaves the service, to be sent again once corrected.
  EXPECT_EQ(service_.Descartadas(), std::vector<std::string>{chave});
}

TEST_F(NFeEnvioTest, RespostaComExceptionMostraOErroDoServicoENaoAplicaNada) {
  NotaRomaneio(1, 10);
  Romaneios({10});
  service_.Responder(Chave(1, 1), Autorizada("135260000000001"));
  service_.SetResposta("envia", "EXCEPTION|EspdManNFeLoteException|Lote com estrutura inválida");

  EnviarRomaneio();

  // The service took nothing: the note keeps what the send gave it (processing, number and
  // key) and no answer is applied; a resolve brings it back.
  EXPECT_EQ(Situacao(1), "P");
  EXPECT_TRUE(Scalar("SELECT numero_protocolo FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 1").IsNull());
  EXPECT_TRUE(Scalar("SELECT arquivo_nfe FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 1").IsNull());
  // The error, then which notes stay in processing and what settles them, both in red (the
  // load-list page's hand-offs log after them).
  const std::vector<std::string> log = Log();
  const auto erro = std::find(log.begin(), log.end(), "EspdManNFeLoteException Lote com estrutura inválida");
  ASSERT_NE(erro, log.end());
  ASSERT_NE(erro + 1, log.end());
  EXPECT_EQ(*(erro + 1), "A NF-e 1 ficou em Processamento: utilize o botão Resolve para concluí-la.");
  const int linha = static_cast<int>(erro - log.begin());
  EXPECT_EQ(form_->RichProgresso->ParagraphAttributes(linha).Color, clRed);
  EXPECT_EQ(form_->RichProgresso->ParagraphAttributes(linha + 1).Color, clRed);
  EXPECT_TRUE(botoesHabilitados_);
}

TEST_F(NFeEnvioTest, FalhaAoNumerarUmaNotaDeixaOLoteTodoEmDigitacaoSemNumero) {
  for (int id : {1, 2, 3}) NotaRomaneio(id, 10);
  Romaneios({10});
  // The database cannot give the second note its access key.
  Execute("UPDATE korva_nfe.nota_fiscal SET emit_uf = 'XX' WHERE id_nota_fiscal = 2");

  EnviarRomaneio();

  // Nothing of the numbering is left: the first note is not in processing with a number the
  // service never saw, and Envia can take the whole selection again.
  for (int id : {1, 2, 3}) {
    EXPECT_EQ(Situacao(id), "D") << id;
    EXPECT_TRUE(Scalar("SELECT numero_documento FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = " +
                       std::to_string(id))
                    .IsNull())
        << id;
  }
  EXPECT_TRUE(service_.Lotes().empty());
  EXPECT_TRUE(LogContem("UF do emitente inválida"));
  EXPECT_FALSE(LogContem("em Processamento"));
  EXPECT_TRUE(botoesHabilitados_);
}

TEST_F(NFeEnvioTest, ServicoQueNaoRespondeEncerraComMensagemEBotoesHabilitados) {
  NotaRomaneio(1, 10);
  Romaneios({10});

  EnviarRomaneio([&](TF_eDoc& form) {
    form.edoc.SetTimeouts(std::chrono::milliseconds(2000), std::chrono::milliseconds(300));
    service_.SetAtraso(std::chrono::milliseconds(1500));
  });

  const std::vector<std::string> log = Log();
  const auto erro = std::find_if(log.begin(), log.end(), [](const std::string& linha) {
    return linha.find("Tempo limite esgotado na comunicação com") != std::string::npos;
  });
  ASSERT_NE(erro, log.end());
  EXPECT_EQ(form_->RichProgresso->ParagraphAttributes(static_cast<int>(erro - log.begin())).Color, clRed);
  EXPECT_TRUE(botoesHabilitados_);
  EXPECT_NE(Situacao(1), "A");
}

TEST_F(NFeEnvioTest, CinquentaEUmaNotasNaoSaoEnviadas) {
  for (int id = 1; id <= 51; ++id) NotaRomaneio(id, 10);
  Romaneios({10});
  driver_.ExpectMessage("Atenção! Envio não permitido, selecione no máximo 50 NFe´s", mrOk);

  EnviarRomaneio();

  EXPECT_TRUE(service_.Lotes().empty());
  EXPECT_EQ(Situacao(1), "D");
}

TEST_F(NFeEnvioTest, NotaForaDeDigitacaoImpedeOEnvio) {
  NotaRomaneio(1, 10);
  NotaRomaneio(2, 10, "P");
  Romaneios({10});
  driver_.ExpectMessage(
      "Atenção! Somente é permitido enviar NFe em Digitação!\rUtilize o botão resolver caso tenha NFe em "
      "Processamento.",
      mrOk);

  EnviarRomaneio();

  EXPECT_TRUE(service_.Lotes().empty());
  EXPECT_EQ(Situacao(1), "D");
}

TEST_F(NFeEnvioTest, NumeracaoAutomaticaNoServicoRecusaOEnvio) {
  NotaRomaneio(1, 10);
  Romaneios({10});
  service_.SetNumeracaoAutomatica(true);

  EnviarRomaneio();

  EXPECT_TRUE(service_.Lotes().empty());
  EXPECT_EQ(Situacao(1), "D");
  EXPECT_TRUE(LogContem("automática ativa no ManagerEdoc."));
}

TEST_F(NFeEnvioTest, DataDeFaturamentoNaoAbertaRecusaOEnvio) {
  NotaRomaneio(1, 10);
  Romaneios({10});
  form_->vParametroDataFaturamento = 1;
  form_->vDataFaturamento = "15/03/2026";
  form_->vCodigoEmpresa = kEmpresa;
  driver_.ExpectMessage("Operação não permitida! A Data de Faturamento escolhida não foi aberta! ", mrOk);

  EnviarRomaneio();

  EXPECT_TRUE(service_.Lotes().empty());
}

TEST_F(NFeEnvioTest, DataDeSaidaDiferenteDaDataDeFaturamentoRecusaOEnvio) {
  NotaRomaneio(1, 10);
  Romaneios({10});
  Execute("INSERT INTO korva_fis.controle_data_faturamento (codigo_empresa, data_faturamento, situacao) "
          "VALUES (1, TO_DATE('16/03/2026', 'dd/mm/yyyy'), 'A')");
  form_->vParametroDataFaturamento = 1;
  form_->vDataFaturamento = "16/03/2026";
  form_->vCodigoEmpresa = kEmpresa;
  driver_.ExpectMessage(
      "Operação não permitida! A nota selecionada não pertence a mesma data de faturamento escolhida na tela principal! "
      "(Data Saída Nota: 15/03/2026 Data de Faturamento: 16/03/2026)",
      mrOk);

  EnviarRomaneio();

  EXPECT_TRUE(service_.Lotes().empty());
}

TEST_F(NFeEnvioTest, DenegadaECanceladaSeguemAResposta) {
  NotaRomaneio(1, 10);
  NotaRomaneio(2, 10);
  Romaneios({10});
  DocumentAnswer denegada;
  denegada.cstat = "302";
  denegada.xmotivo = "Uso Denegado: Irregularidade fiscal do destinatário";
  denegada.situacao = "DENEGADA";
  service_.Responder(Chave(1, 1), denegada);
  DocumentAnswer cancelada;
  cancelada.cstat = "101";
  cancelada.xmotivo = "Cancelamento de NF-e homologado";
  cancelada.situacao = "CANCELADA";
  cancelada.nprotcanc = "135260000000099";
  cancelada.dtCancelamento = "21/03/2026 08:00:00";
  service_.Responder(Chave(2, 2), cancelada);

  EnviarRomaneio();

  EXPECT_EQ(Situacao(1), "G");
  EXPECT_EQ(Situacao(2), "C");
  EXPECT_EQ(Scalar("SELECT numero_protocolo_cancelamento FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 2").AsString(),
            "135260000000099");
  EXPECT_EQ(Scalar("SELECT TO_CHAR(data_cancelamento, 'dd/mm/yyyy hh24:mi:ss') FROM korva_nfe.nota_fiscal "
                   "WHERE id_nota_fiscal = 2")
                .AsString(),
            "21/03/2026 08:00:00");
  EXPECT_EQ(Scalar("SELECT justificativa_cancelamento FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 2").AsString(),
            "Erro na Digitação da Nota Fiscal");
  // The replication mode was switched on for the update and is off again.
  EXPECT_EQ(Scalar("SELECT n_value FROM korva.korva_session WHERE name = 'PKG_RPL.REPLICACAO'").AsInteger(), 0);
}

TEST_F(NFeEnvioTest, CancelamentoQueFalhaDesligaOModoDeReplicacao) {
  NotaRomaneio(1, 10);
  Romaneios({10});
  DocumentAnswer cancelada;
  cancelada.situacao = "CANCELADA";
  cancelada.nprotcanc = "135260000000099";
  cancelada.dtCancelamento = "99/99/2026 08:00:00";
  service_.Responder(Chave(1, 1), cancelada);

  EnviarRomaneio();

  EXPECT_EQ(Situacao(1), "P");
  // The database's refusal of the date on the progress in the clerk's words, its code to the
  // technical log.
  EXPECT_TRUE(LogContem("Uma data informada não existe ou não está no formato esperado"));
  EXPECT_FALSE(LogContem("ORA-01843"));
  EXPECT_EQ(Scalar("SELECT n_value FROM korva.korva_session WHERE name = 'PKG_RPL.REPLICACAO'").AsInteger(), 0);
  EXPECT_TRUE(botoesHabilitados_);
}

TEST_F(NFeEnvioTest, NotaEpecEmProcessamentoEDescartadaEReenviadaSozinhaUmaVez) {
  NotaRomaneio(1, 10);
  Romaneios({10});
  service_.SetModo("EPEC");
  // The key of a note sent in EPEC carries the form 4.
  std::string chave = Chave(1, 1);
  chave[34] = '4';
  chave.back() = '0';
  const std::string base = chave.substr(0, 43);
  int weight = 2, sum = 0;
  for (auto it = base.rbegin(); it != base.rend(); ++it) {
    sum += (*it - '0') * weight;
    weight = weight == 9 ? 2 : weight + 1;
  }
  chave = base + static_cast<char>('0' + (sum % 11 < 2 ? 0 : 11 - sum % 11));
  DocumentAnswer epec;
  epec.cstat = "124";
  epec.xmotivo = "EPEC autorizado - Recebido pelo Sistema de Registro de Eventos";
  epec.situacao = "RECEBIDA";
  service_.Responder(chave, epec);

  EnviarRomaneio([](TF_eDoc& form) { form.ComboBoxMotivoContingencia->SetText("Sefaz do estado fora do ar"); });

  const std::vector<Lote> lotes = service_.Lotes();
  ASSERT_EQ(lotes.size(), 2u);
  EXPECT_FALSE(lotes[0].ignorarModo);
  EXPECT_TRUE(lotes[1].ignorarModo);
  EXPECT_EQ(lotes[1].chaves, std::vector<std::string>{chave});
  EXPECT_EQ(service_.Descartadas(), std::vector<std::string>{chave});
  EXPECT_EQ(Situacao(1), "P");
  EXPECT_EQ(Scalar("SELECT forma_emissao FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 1").AsInteger(), 4);
  EXPECT_EQ(Scalar("SELECT justificativa_contingencia FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 1").AsString(),
            "Sefaz do estado fora do ar");
}

TEST_F(NFeEnvioTest, ContingenciaSemMotivoNaoEnvia) {
  NotaRomaneio(1, 10);
  Romaneios({10});
  service_.SetModo("FSDA");
  driver_.ExpectMessage("Atenção! Informe o motivo da Contingência para prosseguir! ", mrOk);

  EnviarRomaneio();

  EXPECT_TRUE(service_.Lotes().empty());
}

// The note carries the contingency's reason, which the layout takes with 15 to 256 characters:
// a shorter or longer one is refused before anything is sent.
TEST_F(NFeEnvioTest, UmMotivoDeContingenciaForaDoLeiauteNaoEnvia) {
  NotaRomaneio(1, 10);
  service_.SetModo("EPEC");
  for (const auto& [motivo, informados] : std::vector<std::pair<std::string, std::string>>{
           {"Sem rede", "8"}, {std::string(257, 'r'), "257"}, {"Sefaz fora do a", "15"}}) {
    SCOPED_TRACE(informados);
    if (informados != "15")
      driver_.ExpectMessage("Atenção! O motivo da Contingência deve ter de 15 a 256 caracteres (informados: " +
                                informados + ")! ",
                            mrOk);
    Romaneios({10});
    EnviarRomaneio([motivo = motivo](TF_eDoc& form) { form.ComboBoxMotivoContingencia->SetText(motivo); });
    EXPECT_EQ(service_.Lotes().empty(), informados != "15");
  }
}

TEST_F(NFeEnvioTest, ServicoInacessivelAoAbrirRecusaOEnvio) {
  NotaRomaneio(1, 10);
  Romaneios({10});
  Execute("UPDATE korva_nfe.parametros SET edoc_porta = '1'");
  driver_.ExpectMessage("Atenção! \"Não poder ser efetuado o Envio do Documento Fiscal\"! Processo sem Controle.", mrOk);
  bool envioDesabilitado = false;
  std::string aviso;
  driver_.OnShowModal<TF_eDoc>([&](TF_eDoc& form) {
    envioDesabilitado = !form.btnEnvia->Enabled;
    aviso = form.MemoMensagemFalhaComunicacao->Lines[2];  // below two empty lines
    form.btnEnviaClick(form.btnEnvia);
    form.Close();
  });

  form_->gerenciarRomaneio();

  EXPECT_TRUE(form_->FSemControle);
  EXPECT_TRUE(envioDesabilitado);
  EXPECT_EQ(aviso, "Atenção! Falha de comunicação com o Manager eDoc! Verifique se ele está ativo.");
  EXPECT_TRUE(service_.Lotes().empty());
  EXPECT_EQ(Situacao(1), "D");
}

}  // namespace
}  // namespace korva::test
