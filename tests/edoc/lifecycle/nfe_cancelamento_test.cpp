// The manager's "Cancela" on authorised NF-e against the document service: the selection checks,
// the cancellation dialog, the database cancellation and the service's request in one
// transaction committed only when the service reports the note cancelled (the note keeps its
// state until the service has answered), and the recording of the cancellation protocol, date
// and the authority's event XML.
#include <pugixml.hpp>

#include "edoc/dialogs/f_edoc_cancelamento.h"
#include "edoc/lifecycle/manager_fixture.h"
#include "services/edoc/esquemas_xml.h"
#include "support/dialog_lock_watch.h"

namespace korva::test {
namespace {

using edoc::TF_eDoc;
using edoc::TF_eDocCancelamento;

constexpr const char* kJustificativa = "Erro de digitação no pedido do cliente";

DocumentAnswer Autorizada() {
  DocumentAnswer resposta;
  resposta.protocolo = "135260000000001";
  resposta.cstat = "100";
  resposta.xmotivo = "Autorizado o uso da NF-e";
  resposta.situacao = "AUTORIZADA";
  resposta.dtAutorizacao = "20/03/2026 10:15:30";
  return resposta;
}

class NFeCancelamentoTest : public ManagerFixture {
 protected:
  // A note of load list 10 with its number and key; an authorised one is known to the service.
  void Nota(int id, const std::string& situacao, int formaEmissao = 1) {
    NotaRomaneio(id, 10, situacao);
    Execute("UPDATE korva_nfe.nota_fiscal SET numero_documento = " + std::to_string(id) + ", serie = 1, chave_acesso = '" +
            Chave(id, id) + "', forma_emissao = " + std::to_string(formaEmissao) +
            " WHERE id_nota_fiscal = " + std::to_string(id));
    Execute("UPDATE korva_mat.nota_saida SET id_nota_fiscal = " + std::to_string(id) +
            " WHERE sequencial_nota_saida = " + std::to_string(id));
    if (situacao == "A") service_.Responder(Chave(id, id), Autorizada());
  }
  // The dialog answers with a justification and OK (or "&Sair" when `confirma` is false).
  void Dialogo(const std::string& justificativa, bool confirma = true) {
    driver_.OnShowModal<TF_eDocCancelamento>([justificativa, confirma](TF_eDocCancelamento& dialogo) {
      dialogo.MemoJustificativaCancelamento->SetText(justificativa);
      (confirma ? dialogo.B_OK : dialogo.B_Sair)->Click();
    });
  }
  // Shows note `id` on the NF-e page and presses "Cancela".
  void CancelaNota(int id) {
    driver_.OnShowModal<TF_eDoc>([this](TF_eDoc& form) {
      form.btnCancela->Click();
      botoesHabilitados_ = form.btnEnvia->Enabled && form.btnCancela->Enabled && form.btnReenvia->Enabled;
      grupoCancelamento_ = form.GroupCancelamento->Visible;
      form.Close();
    });
    form_->gerenciarNFe(id);
  }
  // Shows load list 10, ticks every note and presses "Cancela".
  void CancelaRomaneio() {
    Romaneios({10});
    driver_.OnShowModal<TF_eDoc>([](TF_eDoc& form) {
      form.b_SelecionarTodos->Click();
      form.btnCancela->Click();
      form.Close();
    });
    form_->gerenciarRomaneio();
  }
  std::vector<RecordedRequest> Pedidos(const std::string& caminho) const {
    std::vector<RecordedRequest> pedidos;
    for (const RecordedRequest& pedido : service_.Requests())
      if (pedido.path == caminho) pedidos.push_back(pedido);
    return pedidos;
  }
  std::string Coluna(int id, const std::string& coluna) {
    return Scalar("SELECT " + coluna + " FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = " + std::to_string(id))
        .AsString();
  }

  bool botoesHabilitados_ = false;
  bool grupoCancelamento_ = false;
};

TEST_F(NFeCancelamentoTest, AnAuthorisedNoteIsCancelledWithItsProtocolDateAndXml) {
  Nota(1, "A");
  driver_.ExpectMessage("Deseja realmente Cancelar esta(s) NFe(s)?", mrYes);
  Dialogo(std::string(kJustificativa) + " & pedido + 10%");
  CancelaNota(1);

  EXPECT_EQ(Situacao(1), "C");
  EXPECT_FALSE(Coluna(1, "numero_protocolo_cancelamento").empty());
  EXPECT_EQ(Coluna(1, "numero_protocolo_cancelamento"), service_.Resposta(Chave(1, 1)).nprotcanc);
  // The cancellation kept is the authority's event file, valid against the official schema.
  const std::string xml = Coluna(1, "xml_cancelamento");
  EXPECT_EQ(xml.rfind("<procEventoNFe", 0), 0u) << xml;
  EXPECT_EQ(xml.substr(xml.size() - 16), "</procEventoNFe>");
  EXPECT_EQ(services::EsquemaXml::De(services::PastaEsquemasNFe() + "/procEventoCancNFe_v1.00.xsd").Valida(xml), "");
  pugi::xml_document evento;
  ASSERT_TRUE(evento.load_string(xml.c_str()));
  const pugi::xml_node inf = evento.child("procEventoNFe").child("evento").child("infEvento");
  EXPECT_EQ(std::string(inf.attribute("Id").value()), "ID110111" + Chave(1, 1) + "01");
  EXPECT_EQ(std::string(inf.child_value("cOrgao")), "35");
  EXPECT_EQ(std::string(inf.child_value("CNPJ")), "12345678000195");
  EXPECT_EQ(std::string(inf.child_value("nSeqEvento")), "1");
  EXPECT_EQ(std::string(inf.child("detEvento").child_value("nProt")), "135260000000001");
  EXPECT_EQ(std::string(inf.child("detEvento").child_value("xJust")), std::string(kJustificativa) + " & pedido + 10%");
  const pugi::xml_node registro = evento.child("procEventoNFe").child("retEvento").child("infEvento");
  EXPECT_EQ(std::string(registro.child_value("cStat")), "135");
  EXPECT_EQ(std::string(registro.child_value("nProt")), Coluna(1, "numero_protocolo_cancelamento"));
  EXPECT_FALSE(Coluna(1, "data_cancelamento").empty());
  EXPECT_EQ(Coluna(1, "justificativa_cancelamento"), std::string(kJustificativa) + " & pedido + 10%");
  EXPECT_EQ(Scalar("SELECT situacao FROM korva_mat.nota_saida WHERE sequencial_nota_saida = 1").AsString(), "C");

  // The justification travels encoded: its "&", "+" and "%" reach the service as typed.
  const std::vector<RecordedRequest> cancelamentos = Pedidos("/ManagerAPIWeb/nfe/cancela");
  ASSERT_EQ(cancelamentos.size(), 1u);
  EXPECT_EQ(DocumentServiceFake::FormField(cancelamentos[0].body, "Justificativa"),
            std::string(kJustificativa) + " & pedido + 10%");
  EXPECT_EQ(cancelamentos[0].body.substr(0, 10 + 44), "ChaveNota=" + Chave(1, 1));
  EXPECT_NE(cancelamentos[0].body.find("&CNPJ=12345678000195&Grupo=grupo1"), std::string::npos) << cancelamentos[0].body;
  EXPECT_TRUE(LogContem("Cancelamento da NF-e " + Chave(1, 1) + " homologado"));
  EXPECT_TRUE(botoesHabilitados_);
  EXPECT_TRUE(grupoCancelamento_);
  // The password travels only in the cookie.
  for (const std::string& linha : Log()) EXPECT_EQ(linha.find("s3cr3t"), std::string::npos) << linha;
}

TEST_F(NFeCancelamentoTest, TheDialogRefusesAShortJustificationAndLeavingItCancelsNothing) {
  Nota(1, "A");
  driver_.ExpectMessage("Deseja realmente Cancelar esta(s) NFe(s)?", mrYes);
  driver_.ExpectMessage("A justificativa deve conter mais de 15 caracteres!", mrOk);
  driver_.OnShowModal<TF_eDocCancelamento>([](TF_eDocCancelamento& dialogo) {
    dialogo.MemoJustificativaCancelamento->SetText("Catorze letras");  // 14 characters
    dialogo.B_OK->Click();
    EXPECT_TRUE(dialogo.Visible);
    dialogo.B_Sair->Click();
  });
  CancelaNota(1);
  EXPECT_EQ(Situacao(1), "A");
  EXPECT_TRUE(Pedidos("/ManagerAPIWeb/nfe/cancela").empty());
}

// The authority takes 15 to 255 characters: a longer justification is refused by the dialog,
// before anything reaches the service or the database, and the note stays authorised. Characters
// are counted, not bytes; the blanks at the ends are not sent.
TEST_F(NFeCancelamentoTest, TheDialogTakesAJustificationOfUpToTwoHundredFiftyFiveCharacters) {
  struct Caso {
    const char* nome;
    std::string digitada;
    std::string enviada;  // "" when the dialog refuses it
  };
  std::string acentuada;
  for (int i = 0; i < 255; ++i) acentuada += "ç";
  const std::vector<Caso> casos = {
      {"256 caracteres", std::string(256, 'x'), ""},
      {"255 caracteres acentuados", acentuada, acentuada},
      {"brancos nas pontas", "   " + std::string(kJustificativa) + "  \r\n", kJustificativa},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Execute("DELETE FROM korva_nfe.nota_fiscal");
    Execute("DELETE FROM korva_mat.nota_saida");
    Execute("DELETE FROM korva_ven.pedido");
    Nota(1, "A");
    const size_t antes = Pedidos("/ManagerAPIWeb/nfe/cancela").size();
    driver_.ExpectMessage("Deseja realmente Cancelar esta(s) NFe(s)?", mrYes);
    const bool recusa = caso.enviada.empty();
    if (recusa) driver_.ExpectMessage("A justificativa deve conter no máximo 255 caracteres! (informados: 256)", mrOk);
    driver_.OnShowModal<TF_eDocCancelamento>([&caso, recusa](TF_eDocCancelamento& dialogo) {
      dialogo.MemoJustificativaCancelamento->SetText(caso.digitada);
      dialogo.B_OK->Click();
      if (recusa) {
        EXPECT_TRUE(dialogo.Visible);
        dialogo.B_Sair->Click();
      }
    });
    CancelaNota(1);
    const std::vector<RecordedRequest> pedidos = Pedidos("/ManagerAPIWeb/nfe/cancela");
    if (recusa) {
      EXPECT_EQ(pedidos.size(), antes);
      EXPECT_EQ(Situacao(1), "A");
      EXPECT_TRUE(Coluna(1, "justificativa_cancelamento").empty());
    } else {
      ASSERT_EQ(pedidos.size(), antes + 1);
      EXPECT_EQ(DocumentServiceFake::FormField(pedidos.back().body, "Justificativa"), caso.enviada);
      EXPECT_EQ(Situacao(1), "C");
      EXPECT_EQ(Coluna(1, "justificativa_cancelamento"), caso.enviada);
    }
  }
}

// The authority takes no line break in a justification: its schema refuses the event, the note
// stays authorised, nothing of the database cancellation stays, and the clerk reads why.
TEST_F(NFeCancelamentoTest, AJustificationTheAuthorityRefusesLeavesTheNoteAuthorisedAndSaysWhy) {
  Nota(1, "A");
  driver_.ExpectMessage("Deseja realmente Cancelar esta(s) NFe(s)?", mrYes);
  Dialogo("Pedido cancelado pelo cliente\r\npor telefone");
  CancelaNota(1);
  EXPECT_EQ(Situacao(1), "A");
  EXPECT_EQ(Scalar("SELECT NVL(situacao, '-') FROM korva_mat.nota_saida WHERE sequencial_nota_saida = 1").AsString(), "-");
  EXPECT_TRUE(Coluna(1, "justificativa_cancelamento").empty());
  EXPECT_EQ(service_.Resposta(Chave(1, 1)).situacao, "AUTORIZADA");
  EXPECT_TRUE(LogContem("Rejeição: Falha no Schema XML do evento: Element 'xJust'"));
}

// A cancellation whose answer never came may have been made: the note waits in processing and
// the clerk is told to resolve it; the Resolve then records what the service holds.
TEST_F(NFeCancelamentoTest, ACancellationWhoseAnswerIsLostWaitsInProcessingForTheResolve) {
  Nota(1, "A");
  service_.Server().On("POST", "/ManagerAPIWeb/nfe/cancela",
                       [](const RecordedRequest&) { return services::HttpReply::Text("Bad Gateway", 502); });
  driver_.ExpectMessage("Deseja realmente Cancelar esta(s) NFe(s)?", mrYes);
  driver_.ExpectMessageContaining("A nota ficou em processamento: utilize o botão \"Resolve\"", mrOk);
  Dialogo(kJustificativa);
  CancelaNota(1);
  EXPECT_EQ(Situacao(1), "P");
  EXPECT_EQ(Scalar("SELECT NVL(situacao, '-') FROM korva_mat.nota_saida WHERE sequencial_nota_saida = 1").AsString(), "-");

  // The service never cancelled it: the Resolve brings it back authorised.
  driver_.OnShowModal<TF_eDoc>([](TF_eDoc& form) {
    form.btnResolve->Click();
    form.Close();
  });
  form_->gerenciarNFe(1);
  EXPECT_EQ(Situacao(1), "A");
}

TEST_F(NFeCancelamentoTest, AJustificationOfExactlyFifteenCharactersIsAccepted) {
  Nota(1, "A");
  driver_.ExpectMessage("Deseja realmente Cancelar esta(s) NFe(s)?", mrYes);
  Dialogo("Quinze letras!!");
  CancelaNota(1);
  EXPECT_EQ(Situacao(1), "C");
}

TEST_F(NFeCancelamentoTest, SelectionChecksRefuseTheRunWithTheirWarnings) {
  struct Caso {
    const char* nome;
    std::function<void()> prepara;
    std::vector<std::string> mensagens;
  };
  const std::vector<Caso> casos = {
      {"nota em digitação", [this] { Nota(1, "A"); Nota(2, "D"); },
       {"Não é permitido o cancelamento da(s) nota(s) 2 pois somente é permitido o cancelamento de notas fiscais "
        "Autorizadas! "}},
      {"ocorrência de devolução",
       [this] {
         Nota(1, "A");
         Execute("INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido) VALUES (7, 1)");
         Execute("INSERT INTO korva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, "
                   "id_boletim_ocorrencia_dev, sequencial_produto) VALUES (1, 7, 1)");
       },
       {"Nota fiscal [00000001] \rcontem Ocorrencia de Devolução não podendo ser cancelada!",
        "Atenção! Selecione uma nota para prosseguir! "}},
      {"nota em SCAN", [this] { Nota(1, "A", 3); },
       {"Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe NFe selecionada transmitida em "
        "Contigência SCAN "}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Execute("DELETE FROM korva_nfe.nota_fiscal");
    Execute("DELETE FROM korva_mat.nota_saida");
    Execute("DELETE FROM korva_ven.pedido");
    Execute("DELETE FROM korva_ven.boletim_ocorrencia_dev");
    Execute("DELETE FROM korva_ven.boletim_ocorrencia_dev_item");
    caso.prepara();
    for (const std::string& mensagem : caso.mensagens) driver_.ExpectMessage(mensagem, mrOk);
    CancelaRomaneio();
    EXPECT_TRUE(Pedidos("/ManagerAPIWeb/nfe/cancela").empty());
    EXPECT_EQ(Situacao(1), "A");
  }
}

TEST_F(NFeCancelamentoTest, AServiceThatKeepsTheNoteAuthorisedRollsTheDatabaseCancellationBack) {
  Nota(1, "A");
  // The service accepts the request but its consult still reports the note authorised.
  service_.Server().On("POST", "/ManagerAPIWeb/nfe/cancela", [](const RecordedRequest&) {
    return services::HttpReply::Text("OK|573|Rejeição: Duplicidade de evento");
  });
  driver_.ExpectMessage("Deseja realmente Cancelar esta(s) NFe(s)?", mrYes);
  Dialogo(kJustificativa);
  CancelaNota(1);

  // The service holds the note authorised, and so does the database; its outbound note is not
  // cancelled.
  EXPECT_EQ(Situacao(1), "A");
  EXPECT_EQ(Scalar("SELECT NVL(situacao, '-') FROM korva_mat.nota_saida WHERE sequencial_nota_saida = 1").AsString(), "-");
  EXPECT_TRUE(Coluna(1, "numero_protocolo_cancelamento").empty());
  EXPECT_TRUE(LogContem("Rejeição: Duplicidade de evento"));
}

TEST_F(NFeCancelamentoTest, AnErrorAnswerShowsTheErrorBoxRollsBackAndIsLoggedInRed) {
  Nota(1, "A");
  service_.Server().On("POST", "/ManagerAPIWeb/nfe/cancela", [](const RecordedRequest&) {
    return services::HttpReply::Text("EXCEPTION|EspdManNFeException|Serviço de cancelamento indisponível");
  });
  driver_.ExpectMessage("Deseja realmente Cancelar esta(s) NFe(s)?", mrYes);
  driver_.ExpectMessage(
      "Ocorreu um erro durante o cancelamento da NFe.\rVerifique a mensagem destacada em vermelho no campo "
      "\"Progresso\" !",
      mrOk);
  Dialogo(kJustificativa);
  CancelaNota(1);
  EXPECT_EQ(Situacao(1), "A");
  EXPECT_EQ(Scalar("SELECT NVL(situacao, '-') FROM korva_mat.nota_saida WHERE sequencial_nota_saida = 1").AsString(), "-");
  EXPECT_TRUE(LogContem("Serviço de cancelamento indisponível"));
  EXPECT_TRUE(botoesHabilitados_);
}

// The error box of a failed cancellation is shown once the cancellation's transaction is undone:
// no other clerk's write waits while the box is open.
TEST_F(NFeCancelamentoTest, TheErrorBoxIsShownWithTheCancellationAlreadyUndone) {
  Nota(1, "A");
  service_.Server().On("POST", "/ManagerAPIWeb/nfe/cancela", [](const RecordedRequest&) {
    return services::HttpReply::Text("EXCEPTION|EspdManNFeException|Serviço de cancelamento indisponível");
  });
  driver_.ExpectMessage("Deseja realmente Cancelar esta(s) NFe(s)?", mrYes);
  driver_.ExpectMessageContaining("Ocorreu um erro durante o cancelamento da NFe.", mrOk);
  Dialogo(kJustificativa);
  DialogLockWatch trava(*database_);
  CancelaNota(1);
  EXPECT_TRUE(trava.ShownWithTheLock().empty()) << trava.ShownWithTheLock().front();
  EXPECT_EQ(Situacao(1), "A");
}

TEST_F(NFeCancelamentoTest, ACancellationXmlConsultThatFailsLeavesTheXmlEmptyButRecordsTheCancellation) {
  Nota(1, "A");
  service_.Server().On("GET", "/ManagerAPIWeb/nfe/consulta", [this](const RecordedRequest& pedido) {
    if (pedido.QueryParam("Campos") == "xmlcancdestinatario")
      return services::HttpReply::Text("EXCEPTION|EspdManNFeException|Consulta indisponível");
    DocumentAnswer cancelada = service_.Resposta(Chave(1, 1));
    return services::HttpReply::Text(service_.Linha(Chave(1, 1), cancelada, pedido.QueryParam("Campos")) + "\r\n");
  });
  driver_.ExpectMessage("Deseja realmente Cancelar esta(s) NFe(s)?", mrYes);
  Dialogo(kJustificativa);
  CancelaNota(1);
  EXPECT_EQ(Situacao(1), "C");
  EXPECT_TRUE(Coluna(1, "xml_cancelamento").empty());
  EXPECT_FALSE(Coluna(1, "numero_protocolo_cancelamento").empty());
}

TEST_F(NFeCancelamentoTest, OpenedOutsideTheLoadListTheDialogHidesTheMotiveAreasAndHandsBackD) {
  Nota(1, "A");
  driver_.ExpectMessage("Deseja realmente Cancelar esta(s) NFe(s)?", mrYes);
  bool areasOcultas = false;
  driver_.OnShowModal<TF_eDocCancelamento>([&](TF_eDocCancelamento& dialogo) {
    areasOcultas = !dialogo.pnlMotivo->Visible && !dialogo.pnlRecepcaoFisica->Visible &&
                   !dialogo.pnlPedidoDestino->Visible && !dialogo.GroupBoxDocumentos->Visible;
    dialogo.MemoJustificativaCancelamento->SetText(kJustificativa);
    dialogo.B_OK->Click();
  });
  CancelaNota(1);
  EXPECT_TRUE(areasOcultas);
  EXPECT_EQ(form_->cancelamento.motivo, "D");
  EXPECT_EQ(Coluna(1, "motivo_cancelamento"), "D");
}

TEST_F(NFeCancelamentoTest, OnTheLoadListSeveralNotesWithReadersAskForTheirReceptionsNoteByNote) {
  for (int id : {1, 2}) {
    Nota(id, "A");
    Execute("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, modo_embarque) VALUES (" +
            std::to_string(id) + ", " + std::to_string(id) + ", 'L')");
    Execute("INSERT INTO korva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_recepcao, "
            "data_encerramento, sequencial_nota_saida) VALUES (" + std::to_string(70 + id) + ", 1, 'N', SYSDATE, " +
            std::to_string(id) + ")");
    Execute("INSERT INTO korva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto) VALUES (" +
            std::to_string(id) + ", " + std::to_string(70 + id) + ")");
  }
  Execute("UPDATE korva_ven.parametros SET exige_recepcao_cancelamento = 1");
  driver_.ExpectMessage("Deseja realmente Cancelar esta(s) NFe(s)?", mrYes);
  driver_.ExpectMessage("ATENÇÃO!\rPara o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção Física "
                        "encerrada para Documento Nº 1,\r e a mesma se encontra sem preenchimento! Por favor, verifique!",
                        mrOk);
  driver_.OnShowModal<TF_eDocCancelamento>([this](TF_eDocCancelamento& dialogo) {
    EXPECT_TRUE(dialogo.vNotaFaturamento);
    EXPECT_TRUE(dialogo.pnlMotivo->Visible);
    EXPECT_TRUE(dialogo.GroupBoxDocumentos->Visible);
    EXPECT_TRUE(dialogo.vVariosDocumentosComLeitor);
    EXPECT_EQ(dialogo.cxGridDocumentosDBTV->RowCount(), 2);
    dialogo.MemoJustificativaCancelamento->SetText(kJustificativa);
    dialogo.B_OK->Click();  // no reception given yet
    EXPECT_TRUE(dialogo.Visible);
    data::Query& notas = form_->Q_NFeSelecionada;
    for (notas.First(); !notas.Eof(); notas.Next()) {
      notas.Edit();
      notas.FieldByName("ID_RECEPCAO_PRODUTO").SetAsInteger(70 + notas.FieldByName("ID_NOTA_FISCAL").AsInteger());
      notas.Post();
    }
    dialogo.B_OK->Click();
  });
  CancelaRomaneio();
  for (int id : {1, 2}) {
    EXPECT_EQ(Situacao(id), "C") << id;
    EXPECT_EQ(Coluna(id, "id_recepcao_produto"), std::to_string(70 + id)) << id;
    EXPECT_EQ(Coluna(id, "motivo_cancelamento"), "D") << id;
  }
}

TEST_F(NFeCancelamentoTest, ASingleNoteWithReadersRefusesADestinationThatIsItsOwnOrder) {
  Nota(1, "A");
  Execute("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, modo_embarque) VALUES (1, 1, 'L')");
  Execute("UPDATE korva_ven.pedido SET situacao = 'A'");
  driver_.ExpectMessage("Deseja realmente Cancelar esta(s) NFe(s)?", mrYes);
  driver_.ExpectMessage("O Pedido de Destino informado não pode ser o mesmo que o Pedido Origem! ", mrOk);
  driver_.OnShowModal<TF_eDocCancelamento>([](TF_eDocCancelamento& dialogo) {
    EXPECT_TRUE(dialogo.pnlPedidoDestino->Visible);
    EXPECT_FALSE(dialogo.GroupBoxDocumentos->Visible);
    dialogo.rdbNovoFaturamento->SetChecked(true);
    EXPECT_TRUE(dialogo.btnTranferenciaExpedicao->Visible);
    EXPECT_TRUE(dialogo.edtPedidoDestino->Enabled);
    // The note's own order (1) is approved on its load list, so only the origin check refuses it.
    dialogo.edtPedidoDestino->SetText("1");
    dialogo.edtPedidoDestinoExit(dialogo.edtPedidoDestino);
    EXPECT_TRUE(dialogo.edtPedidoDestino->Text().empty());
    dialogo.B_Sair->Click();
  });
  CancelaRomaneio();
  EXPECT_EQ(Situacao(1), "A");
  EXPECT_FALSE(form_->cancelamento.cancelamento_nota);
}

}  // namespace
}  // namespace korva::test
