// What follows an authorisation in the manager: the boletos of the authorised notes generated
// and e-mailed, or registered with the boleto registration service, and the customers'
// shipping-layout files queued by e-mail.
#include "edoc/boleto/boleto_fixture.h"
#include "edoc/manager/edoc_form.h"
#include "frame/korva_clausula_in.h"

namespace korva::test {
namespace {

using edoc::TF_eDoc;

class EdocPosAutorizacaoTest : public BoletoFixture {
 protected:
  EdocPosAutorizacaoTest() {
    Execute("INSERT INTO korva_fin.homologacao_boleto (sequencial_conta_corrente, id_especie_cobranca, versao_patch) "
            "VALUES (10, 1, '1')");
    Execute("UPDATE korva_nfe.nota_fiscal SET id_entidade_dest = 500, dest_razao_social = 'Açougue São João Ltda', "
            "visualizar = 1, tipo_documento = 1, sequencial_nota = 60, origem = 'F' WHERE id_nota_fiscal = 70");
    gerenciador_ = CreateForm<TF_eDoc>();
    // The NF-e page of note 70, as gerenciarNFe shows it.
    for (int i = 0; i < gerenciador_->PageControl1->PageCount(); ++i)
      gerenciador_->PageControl1->Pages(i)->TabVisible = gerenciador_->PageControl1->Pages(i) == gerenciador_->TabSheetNFe;
    gerenciador_->PageControl1->SetActivePage(gerenciador_->TabSheetNFe);
    gerenciador_->Q_NFe.ParamByName("id_nota_fiscal").SetAsInteger(70);
    gerenciador_->Q_NFe.Open();
  }
  ~EdocPosAutorizacaoTest() override {
    gerenciador_.reset();
    TF_eDoc::ClienteRegistroBoleto() = edoc::TClienteRegistroBoleto{};
  }
  // The notes as the send reselects them: id and situation.
  data::Query& Selecao(const std::string& situacao) {
    selecao_.SQL.SetText("SELECT 70 id_nota_fiscal, '" + situacao + "' situacao, '' linha_digitavel FROM dual");
    selecao_.Close();
    selecao_.Open();
    return selecao_;
  }
  bool LogContem(const std::string& trecho) {
    for (const std::string& linha : gerenciador_->RichProgresso->Paragraphs())
      if (linha.find(trecho) != std::string::npos) return true;
    return false;
  }
  int Boletos() { return Count("FROM korva_fin.titulo_receber_boleto"); }

  Owned<TF_eDoc> gerenciador_;
  data::Query selecao_;
};

TEST_F(EdocPosAutorizacaoTest, TheAuthorisedNotesBoletosAreGeneratedAndMailed) {
  gerenciador_->gerenciarBoletosPosEnvio(Selecao("A"));
  EXPECT_TRUE(LogContem("Iniciando geração e envio dos Boletos..."));
  EXPECT_TRUE(LogContem("Geração dos Boletos Concluída..."));
  EXPECT_EQ(Boletos(), 1);
  EXPECT_EQ(Count("FROM korva.notificacao WHERE destinatario LIKE '%contas@acougue.com.br%'"), 1);
  // The run's IN-lists are left empty.
  EXPECT_EQ(Count("FROM korva.clausula_in WHERE chave IN (7, 9)"), 0);
}

TEST_F(EdocPosAutorizacaoTest, NoAuthorisedNoteOrADuplicataNoteGetsNoBoleto) {
  gerenciador_->gerarEnviarBoletos(Selecao("P"), edoc::opEnviar);
  EXPECT_FALSE(LogContem("Iniciando geração e envio dos Boletos..."));
  Execute("UPDATE korva_fin.especie_cobranca SET tipo = 'CA'");
  gerenciador_->gerarEnviarBoletos(Selecao("A"), edoc::opEnviar);
  EXPECT_FALSE(LogContem("Iniciando geração e envio dos Boletos..."));
  EXPECT_EQ(Boletos(), 0);
}

TEST_F(EdocPosAutorizacaoTest, AnAccountWithoutHomologationStopsTheBoletoRunAfterItsWarning) {
  Execute("DELETE FROM korva_fin.homologacao_boleto");
  driver_.ExpectMessageContaining("ATENÇÃO: Não está homologada a impressão de boleto para a conta 12345-6", mrOk);
  gerenciador_->gerarEnviarBoletos(Selecao("A"), edoc::opEnviar);
  EXPECT_FALSE(LogContem("Iniciando geração e envio dos Boletos..."));
  EXPECT_EQ(Boletos(), 0);
}

// A receivable paid by card (settled at the card acquirer) gets no boleto: its account is not asked
// for a boleto homologation, and there is no boleto to make.
TEST_F(EdocPosAutorizacaoTest, ACardPaidReceivableNeedsNoBoletoHomologation) {
  Execute("DELETE FROM korva_fin.homologacao_boleto");
  Execute("UPDATE korva_fin.especie_cobranca SET tipo = 'CT', tipo_integracao_api = 1");
  driver_.ExpectMessage("Não há boletos a serem impressos!", mrOk);
  gerenciador_->gerarEnviarBoletos(Selecao("A"), edoc::opEnviar);
  EXPECT_EQ(Boletos(), 0);
}

TEST_F(EdocPosAutorizacaoTest, ARegisteredRemittanceHandsTheTitlesToTheRegistrationServiceOnly) {
  Execute("UPDATE korva_fin.conta_corrente SET tipo_remessa = 'PA'");
  std::vector<std::string> chamadas;
  edoc::TClienteRegistroBoleto& cliente = TF_eDoc::ClienteRegistroBoleto();
  cliente.incluirBoletos = [&](data::DataSet& titulos, data::DataSet& observacao, TRichEdit* progresso) {
    for (titulos.First(); !titulos.Eof(); titulos.Next()) {
      observacao.Close();
      observacao.Open();
      chamadas.push_back("inclui " + titulos.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsString() + " banco " +
                         titulos.FieldByName("NUMERO_TITULO_BANCO").AsString());
    }
    EXPECT_EQ(progresso->Paragraphs().back(), "Incluindo Boletos no PlugBoleto. Por Favor, Aguarde...");
    Execute("UPDATE korva_fin.titulo_receber SET id_integracao_plugboleto = 'pb-1'");
  };
  cliente.imprimirBoletosRegistrados = [&](data::DataSet& titulos, const std::string& modulo,
                                           const std::string& origem) {
    chamadas.push_back("registrados " + titulos.FieldByName("ID_INTEGRACAO_PLUGBOLETO").AsString() + " " + modulo +
                       " " + origem);
  };
  cliente.imprimirLoteBoletos = [&](data::DataSet& titulos, const std::string& modo) {
    chamadas.push_back("lote " + std::to_string(titulos.RecordCount()) + " " + modo);
  };
  cliente.esperar = [&](std::chrono::milliseconds tempo) { chamadas.push_back(std::to_string(tempo.count()) + " ms"); };

  gerenciador_->gerenciarBoletosPosEnvio(Selecao("A"));

  // The title had no bank number: it was given one before the registration.
  EXPECT_EQ(chamadas, (std::vector<std::string>{"inclui 1000 banco 101", "150 ms", "registrados pb-1 GESTAO_VENDAS E-DOC",
                                                "lote 1 Print"}));
  EXPECT_EQ(Boletos(), 0);
  EXPECT_EQ(Count("FROM korva.clausula_in WHERE chave IN (9, 10, 12, 13)"), 0);
}

TEST_F(EdocPosAutorizacaoTest, ATitleWithABankNumberKeepsItAndUnregisteredTitlesAreNotPrinted) {
  Execute("UPDATE korva_fin.conta_corrente SET tipo_remessa = 'PM'");
  Execute("UPDATE korva_fin.titulo_receber SET numero_titulo_banco = '777'");
  std::vector<std::string> chamadas;
  edoc::TClienteRegistroBoleto& cliente = TF_eDoc::ClienteRegistroBoleto();
  cliente.incluirBoletos = [&](data::DataSet& titulos, data::DataSet&, TRichEdit*) {
    chamadas.push_back("inclui banco " + titulos.FieldByName("NUMERO_TITULO_BANCO").AsString());
  };
  cliente.imprimirBoletosRegistrados = [&](data::DataSet&, const std::string&, const std::string&) {
    chamadas.push_back("registrados");
  };
  cliente.imprimirLoteBoletos = [&](data::DataSet&, const std::string&) { chamadas.push_back("lote"); };
  gerenciador_->incluirBoletosPlugBoleto();
  EXPECT_EQ(chamadas, std::vector<std::string>{"inclui banco 777"});
}

TEST_F(EdocPosAutorizacaoTest, WithoutTheRegistrationClientTheHandOffSaysSo) {
  Execute("UPDATE korva_fin.conta_corrente SET tipo_remessa = 'PM'");
  EXPECT_THROW(
      {
        try {
          gerenciador_->gerenciarBoletosPosEnvio(Selecao("A"));
        } catch (const Exception& erro) {
          EXPECT_STREQ(erro.what(), "Registro de boletos no PlugBoleto não disponível.");
          throw;
        }
      },
      Exception);
}

class EdocArquivoExpedicaoTest : public EdocPosAutorizacaoTest {
 protected:
  EdocArquivoExpedicaoTest() {
    Execute("INSERT INTO korva.processo_notificacao (id_processo_notificacao, descricao, remetente_default) "
            "VALUES (7, 'Arquivo da Expedição', 'expedicao@korva.com.br')");
    Execute("INSERT INTO korva.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem) VALUES "
            "(2, 7, 'Expedição do pedido <NUMERO_PEDIDO>', 'Segue o arquivo da expedição.')");
    Execute("UPDATE korva_ven.parametros SET id_auto_texto_exped_fat_email = 2");
    Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (3, 'P3', 'Costela')");
    Execute("INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, "
            "quantidade, peso, valor_unitario, total_item) VALUES (1, 60, 3, 12.5, 12.5, 30, 375)");
    Execute("INSERT INTO korva_ven.layout_arquivo_exp_rec (id_layout_arquivo_exp_rec, descricao, expedicao, formato, "
            "ativo) VALUES (4, 'Expedição', 1, 'P', 1)");
    Execute("INSERT INTO korva_ven.layout_exp_rec_campos VALUES (1, 4, 'NUMERO_NOTA', '000000', 1)");
    Execute("INSERT INTO korva_ven.layout_exp_rec_campos VALUES (2, 4, 'CODIGO_PRODUTO', 'XXXX', 2)");
    Execute("INSERT INTO korva_ven.layout_exp_rec_campos VALUES (3, 4, 'PESO_LIQUIDO', '0000,000', 3)");
    Execute("UPDATE korva_fin.cliente SET enviar_arquivo_expedicao_email = 1, id_layout_arquivo_exp_rec = 4");
  }
  // The selected notes as the manager's selection holds them.
  data::Query& Notas() {
    selecao_.SQL.SetText(
        "SELECT id_nota_fiscal, numero_documento, id_entidade_dest, dest_razao_social nome_dest, codigo_empresa "
        "FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 70");
    selecao_.Close();
    selecao_.Open();
    return selecao_;
  }
};

TEST_F(EdocArquivoExpedicaoTest, TheCustomersShippingFileIsQueuedByEmail) {
  gerenciador_->enviarArquivoExpedicaoEmail(Notas());
  EXPECT_TRUE(LogContem("Configurando Layout Da Expedição para envio de email..."));
  EXPECT_TRUE(LogContem("Envio de email com o Layout da Expedição finalizado."));
  EXPECT_EQ(Scalar("SELECT n.destinatario || ' ' || a.nome_arquivo FROM korva.notificacao n, korva.notificacao_anexo a "
                   "WHERE a.id_notificacao = n.id_notificacao AND n.id_processo_notificacao = 7")
                .AsString(),
            "notas@acougue.com.br EXPEDICAO_NF4567.txt");
  const Variant anexo = Scalar("SELECT anexo FROM korva.notificacao_anexo");
  const Bytes bytes = anexo.AsBytes();
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "004567;P3;0012,500\r\n");
}

TEST_F(EdocArquivoExpedicaoTest, AnInactiveOrANonShippingLayoutIsToldAndSendsNothing) {
  Execute("UPDATE korva_ven.layout_arquivo_exp_rec SET ativo = 0");
  gerenciador_->enviarArquivoExpedicaoEmail(Notas());
  EXPECT_TRUE(LogContem("Arquivo Expedição não enviado porque o Layout 4 parametrizado nas Preferências do Cliente 500 "
                        "não está Ativo."));
  Execute("UPDATE korva_ven.layout_arquivo_exp_rec SET ativo = 1, expedicao = 0");
  gerenciador_->enviarArquivoExpedicaoEmail(Notas());
  EXPECT_TRUE(LogContem("Arquivo Expedição não enviado porque o Layout 4 parametrizado nas Preferências do Cliente 500 "
                        "não é do tipo Expedição."));
  EXPECT_EQ(Count("FROM korva.notificacao WHERE id_processo_notificacao = 7"), 0);
}

TEST_F(EdocArquivoExpedicaoTest, AWrongMaskNamesItsColumnAndQueuesNothing) {
  Execute("UPDATE korva_ven.layout_exp_rec_campos SET formato = 'abc' WHERE ordem = 3");
  gerenciador_->enviarArquivoExpedicaoEmail(Notas());
  EXPECT_TRUE(LogContem("o Layout configurado possui o campo 3 - Peso Líquido com problema de formato."));
  EXPECT_EQ(Count("FROM korva.notificacao WHERE id_processo_notificacao = 7"), 0);
}

}  // namespace
}  // namespace korva::test
