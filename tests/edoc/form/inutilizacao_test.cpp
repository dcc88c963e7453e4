// The number voiding dialogs the manager's "Inutiliza" opens: the checks of a range, the
// service's answer read, and the record of every range granted.
#include "edoc/dialogs/inutilizacao.h"
#include "edoc/lifecycle/manager_fixture.h"

namespace korva::test {
namespace {

using edoc::TF_eDoc;
using edoc::TF_Inutilizacao_CTe;
using edoc::TF_Inutilizacao_eDoc;

TEST(InutilizacaoRetorno, AnswersAreAcceptedOnlyWithStatus102AndNoRejection) {
  EXPECT_NO_THROW(edoc::validaExceptionInutilizacao("135260000000010|102|102,Inutilização de número homologado"));
  struct Caso {
    const char* retorno;
    const char* erro;
  };
  for (const Caso& caso : std::initializer_list<Caso>{
           {"EXCEPTION|EspdManInutilizacaoException|Rejeição, 241, Um número da faixa já foi utilizado",
            " Um número da faixa já foi utilizado"},
           {"135|102|Rejeição: faixa inválida, 242, número final menor", " número final menor"},
           {"135|102|REJEICAO, 1, outra", " outra"},
           {"135|217|sem o status, a, b", " b"}}) {
    try {
      edoc::validaExceptionInutilizacao(caso.retorno);
      ADD_FAILURE() << caso.retorno;
    } catch (const Exception& erro) {
      EXPECT_EQ(std::string(erro.what()), caso.erro) << caso.retorno;
    }
  }
  const edoc::TRetornoInutilizacao nfe = edoc::lerRetornoInutilizacao(" 135260000000010|102|Faixa homologada ", false);
  EXPECT_EQ(nfe.protocolo, "135260000000010");
  EXPECT_EQ(nfe.mensagem, "102 Faixa homologada");
  const edoc::TRetornoInutilizacao cte = edoc::lerRetornoInutilizacao("135260000000010|102|Faixa homologada", true);
  EXPECT_EQ(cte.mensagem, "Faixa homologada");
  EXPECT_EQ(edoc::lerRetornoInutilizacao("1|102|102,Inutilização ok", false).mensagem, "Inutilização ok");
}

class InutilizacaoTest : public ManagerFixture {
 protected:
  InutilizacaoTest() {
    NotaRomaneio(1, 10, "A");
    Execute("UPDATE korva_nfe.nota_fiscal SET numero_documento = 1, serie = 1, chave_acesso = '" + Chave(1, 1) + "'");
  }
  void Faixa(edoc::TInutilizacaoBase& dialogo, const std::string& serie, const std::string& inicial,
             const std::string& final, const std::string& motivo) {
    dialogo.edtSerie->SetText(serie);
    dialogo.edtFaixaInicial->SetText(inicial);
    dialogo.edtFaixaFinal->SetText(final);
    dialogo.edtMotivo->SetText(motivo);
  }
  // Shows the note on the NF-e page, presses "Inutiliza" and runs `acao` on the dialog.
  template <typename Dialogo>
  void NoDialogo(const std::function<void(Dialogo&)>& acao, const std::function<void(TF_eDoc&)>& antes = {}) {
    driver_.OnShowModal<Dialogo>([&](Dialogo& dialogo) {
      acao(dialogo);
      dialogo.Close();
    });
    driver_.OnShowModal<TF_eDoc>([&](TF_eDoc& form) {
      if (antes) antes(form);
      form.btnInutiliza->Click();
      form.Close();
    });
    form_->gerenciarNFe(1);
  }
  std::vector<RecordedRequest> Pedidos(const std::string& caminho) const {
    std::vector<RecordedRequest> pedidos;
    for (const RecordedRequest& pedido : service_.Requests())
      if (pedido.path == caminho) pedidos.push_back(pedido);
    return pedidos;
  }
};

TEST_F(InutilizacaoTest, AGrantedRangeIsRecordedWithItsProtocolAndListed) {
  driver_.ExpectMessage("Deseja realmente Inutilizar essa faixa de numeração?", mrYes);
  driver_.ExpectMessage("102 Inutilização de número homologado", mrOk);
  int linhas = -1;
  NoDialogo<TF_Inutilizacao_eDoc>([&](TF_Inutilizacao_eDoc& dialogo) {
    EXPECT_EQ(dialogo.B_Grava->Caption, "&Inutilizar");
    // The blanks at the reason's ends are not sent: the layout takes none there.
    Faixa(dialogo, "1", "7", "7", "  Numeração pulada no faturamento ");
    dialogo.B_Grava->Click();
    linhas = dialogo.cxGridInutilizacaoDBTV->RowCount();
    EXPECT_TRUE(dialogo.edtFaixaInicial->Text().empty());
  });
  const std::vector<RecordedRequest> pedidos = Pedidos("/ManagerAPIWeb/nfe/inutiliza");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(DocumentServiceFake::FormField(pedidos[0].body, "NFIni"), "7");
  EXPECT_EQ(DocumentServiceFake::FormField(pedidos[0].body, "Justificativa"), "Numeração pulada no faturamento");
  EXPECT_EQ(pedidos[0].body.substr(0, 13), "Grupo=grupo1&");
  EXPECT_EQ(Scalar("SELECT numero_protocolo || '/' || indicador_operacao || '/' || codigo_empresa || '/' || numero_inicial "
                   "FROM korva_mat.inutilizacao_nfe")
                .AsString(),
            service_.Inutilizacoes().at(0).protocolo + "/1/1/7");
  EXPECT_EQ(linhas, 1);
  EXPECT_EQ(Scalar("SELECT motivo FROM korva_mat.inutilizacao_nfe").AsString(), "Numeração pulada no faturamento");
}

TEST_F(InutilizacaoTest, TheChecksOfARangeStopItWithTheirMessages) {
  struct Caso {
    const char* serie;
    const char* inicial;
    const char* final;
    const char* motivo;
    const char* mensagem;
  };
  const char* quinze = "Motivo de teste";  // 15 characters
  for (const Caso& caso : std::initializer_list<Caso>{
           {"1", "", "5", quinze, "O Campo faixa inicial deve ser preenchido!"},
           {"1", "5", "", quinze, "O Campo faixa final deve ser preenchido!"},
           {"", "5", "6", quinze, "O Campo Série deve ser preenchido!"},
           {"1", "6", "5", quinze, "O campo faixa inicial não pode ser maior que o campo faixa final!"},
           {"1", "5", "6", "Motivo de test", "O Campo motivo deve ser preenchido e ter mais de 15 caracteres!"},
           // What the layout takes: numbers of 1 to 999 999 999 and series of 0 to 999, without
           // leading zeros, and a reason of its alphabet (the edit takes at most 60 characters).
           {"1", "0", "5", quinze, "A faixa inicial deve ser um número de 1 a 999999999, sem zeros à esquerda!"},
           {"1", "007", "9", quinze, "A faixa inicial deve ser um número de 1 a 999999999, sem zeros à esquerda!"},
           {"1", "5", "1000000000", quinze, "A faixa final deve ser um número de 1 a 999999999, sem zeros à esquerda!"},
           {"001", "5", "6", quinze, "A Série deve ser um número de 0 a 999, sem zeros à esquerda!"},
           {"1000", "5", "6", quinze, "A Série deve ser um número de 0 a 999, sem zeros à esquerda!"},
           {"1", "5", "6", "   Motivo de test  ", "O Campo motivo deve ser preenchido e ter mais de 15 caracteres!"},
           {"1", "5", "6", "Motivo de teste \xE2\x80\x94 faixa", "O Campo motivo não pode conter \xE2\x80\x94!"},
           {"1", "5", "6", "Motivo de teste\tfaixa", "O Campo motivo não pode conter tabulação!"}}) {
    SCOPED_TRACE(caso.mensagem);
    driver_.ExpectMessage("Deseja realmente Inutilizar essa faixa de numeração?", mrYes);
    driver_.ExpectMessage(caso.mensagem, mrOk);
    NoDialogo<TF_Inutilizacao_eDoc>([&](TF_Inutilizacao_eDoc& dialogo) {
      Faixa(dialogo, caso.serie, caso.inicial, caso.final, caso.motivo);
      dialogo.B_Grava->Click();
    });
  }
  EXPECT_TRUE(Pedidos("/ManagerAPIWeb/nfe/inutiliza").empty());
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_mat.inutilizacao_nfe").AsInteger(), 0);
}

TEST_F(InutilizacaoTest, ARefusedAnswerShowsItsTextAfterTheSecondCommaAndWritesNothing) {
  service_.Server().On("POST", "/ManagerAPIWeb/nfe/inutiliza", [](const RecordedRequest&) {
    return services::HttpReply::Text(
        "EXCEPTION|EspdManInutilizacaoException|Rejeição, 241, Um número da faixa já foi utilizado");
  });
  driver_.ExpectMessage("Deseja realmente Inutilizar essa faixa de numeração?", mrYes);
  driver_.ExpectMessage("Problemas ao inutilizar faixa de numeração!\r Um número da faixa já foi utilizado", mrOk);
  NoDialogo<TF_Inutilizacao_eDoc>([&](TF_Inutilizacao_eDoc& dialogo) {
    Faixa(dialogo, "1", "1", "3", "Numeração pulada no faturamento");
    dialogo.B_Grava->Click();
  });
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_mat.inutilizacao_nfe").AsInteger(), 0);
}

TEST_F(InutilizacaoTest, TheNFSeModeSendsToItsPathAndListsOnlyTheCompanysServiceSeries) {
  Execute("UPDATE korva_ven.parametros SET serie_nfse = '9'");
  Execute("INSERT INTO korva_mat.inutilizacao_nfe (id_inutilizacao_nfe, serie, numero_inicial, numero_final, "
          "codigo_empresa, numero_protocolo) VALUES (91, '9', 1, 2, 1, 'P91')");
  Execute("INSERT INTO korva_mat.inutilizacao_nfe (id_inutilizacao_nfe, serie, numero_inicial, numero_final, "
          "codigo_empresa, numero_protocolo) VALUES (92, '1', 1, 2, 1, 'P92')");
  service_.Server().On("POST", "/ManagerAPIWeb/nfse/inutiliza", [](const RecordedRequest&) {
    return services::HttpReply::Text("P93|102|102,Faixa de RPS inutilizada");
  });
  driver_.ExpectMessage("Deseja realmente Inutilizar essa faixa de numeração?", mrYes);
  driver_.ExpectMessage("Faixa de RPS inutilizada", mrOk);
  NoDialogo<TF_Inutilizacao_eDoc>([&](TF_Inutilizacao_eDoc& dialogo) {
    dialogo.setarTipoInutilizacao(1);
    dialogo.FormShow(&dialogo);
    EXPECT_EQ(dialogo.cxGridInutilizacaoDBTV->RowCount(), 1);
    Faixa(dialogo, "9", "5", "6", "RPS pulados no faturamento");
    dialogo.B_Grava->Click();
  });
  EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfse/inutiliza").size(), 1u);
}

TEST_F(InutilizacaoTest, ACTeRangeOfAnOutsideCarrierIsStoredWithoutCompany) {
  Execute("INSERT INTO korva.empresas_permitidas (codigo_empresa) VALUES (1)");
  Execute("INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, razao_social, cpf_cnpj) "
          "VALUES (70, 700, 'Transportes Rápidos', '11.222.333/0001-81')");
  Execute("INSERT INTO korva_ven.transportadora (id_transportadora, id_entidade, gerar_conhecimento_transporte) "
          "VALUES (1, 70, 1)");
  driver_.ExpectMessage("Deseja realmente Inutilizar essa faixa de numeração?", mrYes);
  driver_.ExpectMessage("Inutilização de número homologado", mrOk);
  driver_.OnShowModal<TF_Inutilizacao_CTe>([&](TF_Inutilizacao_CTe& dialogo) {
    EXPECT_EQ(dialogo.idEmitenteDefault, 0);
    dialogo.edtEmitente->SetText("700");
    dialogo.edtEmitenteExit(dialogo.edtEmitente);
    EXPECT_EQ(dialogo.lblNomeEmitente->Caption, "Transportes Rápidos");
    Faixa(dialogo, "2", "10", "12", "Numeração pulada no faturamento");
    dialogo.B_Grava->Click();
    dialogo.Close();
  });
  auto dialogo = CreateOwned<TF_Inutilizacao_CTe>(*form_);
  dialogo->ShowModal();
  dialogo->Free();
  const std::vector<RecordedRequest> pedidos = Pedidos("/ManagerAPIWeb/cte/inutiliza");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(DocumentServiceFake::FormField(pedidos[0].body, "cnpj"), "11222333000181");
  // The lines travel URL-encoded inside the form field (encoded again by the form).
  EXPECT_NE(DocumentServiceFake::FormField(pedidos[0].body, "arquivo").find("CTIni%3D10%0D%0A"), std::string::npos);
  EXPECT_EQ(Scalar("SELECT NVL(codigo_empresa, 0) || '/' || id_entidade_emit FROM korva_fis.cte_inutilizacao").AsString(),
            "0/70");
}

}  // namespace
}  // namespace korva::test
