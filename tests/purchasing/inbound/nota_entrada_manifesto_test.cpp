// The recipient manifest of the selected received documents and the manifest history of a key.
#include "documentos_recebidos_fixture.h"
#include "frame/korva_queries.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/ui/dialogs.h"
#include "purchasing/inbound/f_historico_manifesto.h"
#include "purchasing/inbound/f_notas_destinadas_mde.h"

namespace korva::test {
namespace {

using purchasing::TF_HistoricoManifesto;
using purchasing::TF_Notas_Destinadas_Mde;

class ManifestoTest : public DocumentosRecebidosFixture {
 protected:
  // Manifests the checked documents with the event of combo item `evento` and `justificativa`,
  // after `confere` looked at the dialog.
  template <class Confere>
  void Manifesta(int evento, const std::string& justificativa, Confere confere) {
    driver_.OnShowModal<TF_Notas_Destinadas_Mde>([&](TF_Notas_Destinadas_Mde& dialogo) {
      confere(dialogo);
      if (evento >= 0) dialogo.ComboBox1->SelectIndex(evento);
      dialogo.Memo2->SetText(justificativa);
      dialogo.SpeedButton2->Click();
    });
    form_->b_mde->Click();
  }
  void Manifesta(int evento, const std::string& justificativa) {
    Manifesta(evento, justificativa, [](TF_Notas_Destinadas_Mde&) {});
  }
  std::string Historico(const std::string& chave) {
    const auto linhas = ConsultaSQL(
        "SELECT evento || '/' || NVL(justificativa, '-') FROM korva_nfe.historico_manifesto WHERE chave_acesso = :CHAVE "
        "ORDER BY id_historico_manifesto",
        {{"CHAVE", Variant(chave)}});
    std::string texto;
    for (linhas->First(); !linhas->Eof(); linhas->Next()) texto += linhas->Fields(0).AsString() + " ";
    return texto;
  }
};

TEST_F(ManifestoTest, SemSelecaoOuMaisDeCinquentaChavesNadaEEnviado) {
  for (int id = 1; id <= 51; ++id) Documento({.id = id});
  MostraImportacao();
  form_->b_mde->Click();
  EXPECT_EQ(Log(), std::vector<std::string>{"Nenhuma nota foi selecionada para Manifestar!"});
  form_->b_SelecionarTodos->Click();
  form_->b_mde->Click();
  EXPECT_EQ(Log(), std::vector<std::string>{"Selecione no mímino 1 chave e no máximo 50 chaves."});
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_nfe.historico_manifesto").AsInteger(), 0);
}

// An NF-e selection is offered every event but disagreement, awareness first; the justification
// goes only with unawareness and operation not performed; a second event of a key that has it is
// reported as done already, and an event after the key's concluding one is refused as the
// authority refuses it, in red.
TEST_F(ManifestoTest, NFeEnviaOEventoEscolhidoChaveAChaveComSuaJustificativa) {
  Documento({.id = 1});
  Documento({.id = 2});
  MostraImportacao();
  Marca(Chave(1));
  Marca(Chave(2));
  Manifesta(purchasing::emConfirmacao, "digitada à toa", [](TF_Notas_Destinadas_Mde& dialogo) {
    EXPECT_EQ(dialogo.ComboBox1->Items.Count(), 4);
    EXPECT_EQ(dialogo.ComboBox1->Text(), "Conhecimento da Operação");
    EXPECT_TRUE(dialogo.ComboBox1->Enabled);
    EXPECT_EQ(dialogo.edFuso->Text(), "-03:00");
    EXPECT_EQ(dialogo.Memo1->Lines.Count(), 2);
  });
  EXPECT_EQ(Historico(Chave(1)), "1/- ");
  EXPECT_EQ(Historico(Chave(2)), "1/- ");
  EXPECT_EQ(Log(), (std::vector<std::string>{"Conectado no e-Doc (" + edoc_.BaseUrl() + "). CNPJ: 12345678000195",
                                             "Chave: " + Chave(2), "Enviando MDe a Sefaz...",
                                             "Operação executada com sucesso!", "Chave: " + Chave(1),
                                             "Enviando MDe a Sefaz...", "Operação executada com sucesso!"}));
  EXPECT_EQ(CorDoLog("Enviando MDe a Sefaz..."), clBlue);
  EXPECT_EQ(Scalar("SELECT cienciaoperacao_confirmada FROM korva_fis.mde_consultaretorno WHERE id_mdeconsultaretorno = 1")
                .AsString(),
            "S");
  EXPECT_FALSE(form_->ProgressBar1->Visible);

  form_->b_DesmarcarTodos->Click();
  Marca(Chave(1));
  Manifesta(purchasing::emConfirmacao, "");
  EXPECT_EQ(Log()[3], "Essa operação já foi executada!");
  ASSERT_EQ(Log().size(), 5u);
  EXPECT_EQ(Log()[4].rfind("Rejeição: Duplicidade de evento|REJEITADA|573||", 0), 0u) << Log()[4];
  EXPECT_EQ(CorDoLog(Log()[4]), clRed);
  // The key was confirmed: the authority takes no other concluding manifest of it.
  Manifesta(purchasing::emNaoRealizada, "mercadoria não chegou");
  EXPECT_EQ(Historico(Chave(1)), "1/- 1/- 4/mercadoria não chegou ");
  ASSERT_EQ(Log().size(), 4u);
  EXPECT_EQ(Log()[3].substr(0, Log()[3].find("||")),
            "Rejeição: Evento de Operação não Realizada informado após a manifestação final do destinatário|"
            "REJEITADA|655");
  EXPECT_EQ(CorDoLog(Log()[3]), clRed);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_nfe.historico_manifesto WHERE chave_acesso = '" + Chave(1) +
                   "' AND webservice_retorno LIKE '%AUTORIZADA%'")
                .AsInteger(),
            1);
}

// The layout takes the justification of an operation not performed and of a disagreement with
// 15 to 255 characters, that of an unawareness with none or as many: the screen refuses the rest
// in red before any key is sent.
TEST_F(ManifestoTest, AJustificativaForaDoLeiauteERecusadaAntesDeEnviar) {
  Documento({.id = 1});
  Documento({.id = 2, .especie = "CTE"});
  struct Caso {
    int documento;
    int evento;
    std::string justificativa;
    std::string recusa;  // "" when sent
  };
  const std::vector<Caso> casos = {
      {1, purchasing::emNaoRealizada, "",
       "A justificativa de \"Operação não realizada\" deve ter de 15 a 255 caracteres! (informados: 0)"},
      {1, purchasing::emNaoRealizada, std::string(300, 'j'),
       "A justificativa de \"Operação não realizada\" deve ter de 15 a 255 caracteres! (informados: 300)"},
      {1, purchasing::emNaoRealizada, "mercadoria não\r\nchegou ao destino",
       "A justificativa de \"Operação não realizada\" não pode conter quebra de linha!"},
      {1, purchasing::emDesconhecimento, "abc",
       "A justificativa de \"Desconhecimento da Operação\" deve ter de 15 a 255 caracteres quando informada! "
       "(informados: 3)"},
      {2, -1, "caro", "A justificativa de \"Desacordo\" deve ter de 15 a 255 caracteres! (informados: 4)"},
      {1, purchasing::emDesconhecimento, "", ""},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.justificativa.substr(0, 20));
    MostraImportacao();
    form_->b_DesmarcarTodos->Click();
    Marca(Chave(caso.documento));
    const int antes = Scalar("SELECT COUNT(*) FROM korva_nfe.historico_manifesto").AsInteger();
    Manifesta(caso.evento, caso.justificativa);
    const int depois = Scalar("SELECT COUNT(*) FROM korva_nfe.historico_manifesto").AsInteger();
    if (caso.recusa.empty()) {
      EXPECT_EQ(depois, antes + 1);
      EXPECT_EQ(Log().back(), "Operação executada com sucesso!");
    } else {
      EXPECT_EQ(depois, antes);
      EXPECT_EQ(Log(), std::vector<std::string>{caso.recusa});
      EXPECT_EQ(CorDoLog(caso.recusa), clRed);
    }
  }
}

// The event carries the date and the zone the clerk gave in the dialog; one dated before the
// document was issued is refused as the authority refuses it.
TEST_F(ManifestoTest, OEventoLevaADataEOFusoDoDialogo) {
  Documento({.id = 1});
  MostraImportacao();
  const auto manifesta = [&](TDateTime dia, const std::string& fuso) {
    form_->b_DesmarcarTodos->Click();
    Marca(Chave(1));
    driver_.OnShowModal<TF_Notas_Destinadas_Mde>([&](TF_Notas_Destinadas_Mde& dialogo) {
      dialogo.cxDataEvento->SetDate(dia);
      dialogo.edFuso->SetText(fuso);
      dialogo.SpeedButton2->Click();
    });
    form_->b_mde->Click();
    return Scalar("SELECT webservice_retorno FROM korva_nfe.historico_manifesto WHERE id_historico_manifesto = "
                  "(SELECT MAX(id_historico_manifesto) FROM korva_nfe.historico_manifesto)")
        .AsString();
  };
  const TDateTime hoje = DateOf(Now());
  const std::string anterior = manifesta(hoje - 1, "-03:00");
  EXPECT_NE(anterior.find("|REJEITADA|577|"), std::string::npos) << anterior;
  EXPECT_NE(anterior.find("A data do evento não pode ser menor que a data de emissão da NF-e"), std::string::npos);

  const std::string aceito = manifesta(hoje, "-04:00");
  EXPECT_NE(aceito.find("|AUTORIZADA|135|"), std::string::npos) << aceito;
  EXPECT_EQ(aceito.substr(aceito.size() - 25, 11), FormatDateTime("yyyy-mm-dd", hoje) + "T") << aceito;
  EXPECT_EQ(aceito.substr(aceito.size() - 6), "-04:00") << aceito;
  EXPECT_EQ(Scalar("SELECT TO_CHAR(MAX(data_evento), 'YYYY-MM-DD') FROM korva_nfe.historico_manifesto").AsString(),
            FormatDateTime("yyyy-mm-dd", hoje));
}

TEST_F(ManifestoTest, CTeSoPodeSerContestado) {
  Documento({.id = 1, .especie = "CTE"});
  MostraImportacao();
  Marca(Chave(1));
  Manifesta(-1, "valor do frete errado", [](TF_Notas_Destinadas_Mde& dialogo) {
    EXPECT_EQ(dialogo.ComboBox1->Text(), "Desacordo");
    EXPECT_FALSE(dialogo.ComboBox1->Enabled);
  });
  EXPECT_EQ(Historico(Chave(1)), "X/valor do frete errado ");
  // No progress lines for a CT-e.
  EXPECT_EQ(Log().back(), "Operação executada com sucesso!");
  EXPECT_EQ(Log().size(), 2u);
}

TEST_F(ManifestoTest, ConfiguracaoIncompletaEncerraAntesDoDialogo) {
  Documento({.id = 1});
  Execute("UPDATE korva_nfe.parametros SET xml_host = NULL");
  MostraImportacao();
  Marca(Chave(1));
  form_->b_mde->Click();
  EXPECT_EQ(erros_.messages, std::vector<std::string>{"Atenção! Host não configurado para CNPJ 12345678000195"});
  erros_.messages.clear();
  EXPECT_EQ(Log(), std::vector<std::string>{"Atenção! Host não configurado!"});
}

// The history of a received document has no "&Sincronizar"; an inbound invoice's has it, and it
// shows the events written meanwhile.
TEST_F(ManifestoTest, HistoricoDaChaveDoDocumentoOuDaNota) {
  Documento({.id = 1});
  Evento(Chave(1), "2");
  Nota({.sequencial = 5, .chave = "'" + Chave(9) + "'", .importada = 1});
  Evento(Chave(9), "1");
  MostraImportacao();
  driver_.OnShowModal<TF_HistoricoManifesto>([&](TF_HistoricoManifesto& historico) {
    EXPECT_FALSE(historico.B_Grava->Visible);
    EXPECT_EQ(historico.Q_Historico.RecordCount(), 1);
    EXPECT_EQ(historico.Q_Historico.FieldByName("DESCR_EVENTO").AsString(), "Ciência da Operação");
    EXPECT_EQ(historico.memoRetorno->Paragraphs(), std::vector<std::string>{"AUTORIZADA|"});
    historico.Close();
  });
  Foca(Chave(1));
  form_->view_ImportacaoXml->ClickCellButton(0, form_->view_ImportacaoXmlMdeDescricao);

  form_->pgPrincipal->SelectPage(form_->tsNotasEntrada);
  ASSERT_TRUE(form_->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(5)));
  EXPECT_TRUE(form_->view_NotasEntradaULTIMO_EVENTOGetProperties(0));
  driver_.OnShowModal<TF_HistoricoManifesto>([&](TF_HistoricoManifesto& historico) {
    EXPECT_TRUE(historico.B_Grava->Visible);
    EXPECT_EQ(historico.B_Grava->Caption, "&Sincronizar");
    EXPECT_EQ(historico.empresa, "1");
    EXPECT_EQ(historico.sEspecie, "NFE");
    Evento(Chave(9), "CO");
    historico.B_Grava->Click();
    EXPECT_EQ(historico.chave, Chave(9));
    EXPECT_EQ(historico.Q_Historico.RecordCount(), 2);
    historico.Close();
  });
  form_->view_NotasEntrada->ClickCellButton(0, form_->view_NotasEntradaULTIMO_EVENTO);
}

}  // namespace
}  // namespace korva::test
