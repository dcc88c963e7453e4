// The check of a typed NF-e access key against SEFAZ on the inbound-invoice detail: when it
// applies, the synchronisation request to the electronic-document service and its answers, and
// the search of the key in the XML store of received documents.
#include "nota_entrada_fixture.h"

#include <functional>
#include <memory>

#include "integrations/registros_integracoes.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "support/fakes/document_service_fake.h"
#include "support/fakes/izor_fake.h"

namespace korva::test {
namespace {

using purchasing::TF_Nota_Entrada_Detalhe_Novo;

// Seeds company 1 so that the key check applies to category 1, and points the company's
// document-service settings at a local fake. The cases drive the detail form's handlers directly
// and read the outcome from ErroChaveAcessoSefaz, the result label and the two icons.
class NotaEntradaSefazTest : public NotaEntradaFixture {
 protected:
  NotaEntradaSefazTest() {
    // The CNPJ is stored with punctuation on purpose: the requests must carry digits alone, so
    // 12.345.678/0001-95 is expected as 12345678000195 in both the cookie and the store's cnpj
    // parameter.
    Execute("UPDATE korva_fis.empresa SET cgc = '12.345.678/0001-95' WHERE codigo_empresa = 1");
    Execute("INSERT INTO korva_mat.nota_entrada_parametros (codigo_empresa, consulta_chave_acesso_sefaz) VALUES (1, 1)");
    Execute("INSERT INTO korva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico) "
            "VALUES (55, '55', 'NF-e', 1)");
    // Ties category 1 to the electronic model 55 inserted just above. The cases choose this
    // category first, and the key field is expected to be enabled once the category field is left.
    Execute("UPDATE korva_mat.categoria_nota_entrada SET id_modelo_documento_efd = 55 WHERE sequencial_categoria_entrada = 1");
    // The port comes from the running fake, so it differs from a fixed setting. Group G and user U
    // come back in the expected cookie, and the delimiter '|' is what parts the code from the text
    // in the answers below.
    Execute("INSERT INTO korva_nfe.parametros (codigo_empresa, xml_host, xml_porta, xml_grupo, xml_usuario, xml_senha, "
            "edoc_delimitador) VALUES (1, '127.0.0.1', '" + std::to_string(servico_.Port()) + "', 'G', 'U', 'S', '|')");
  }
  // As a member it is constructed before the constructor body runs, which lets the body write its
  // port into the settings.
  DocumentServiceFake servico_;
};

// Covers the panel's visibility and the "envia" request with four outcomes: a rejection code, two
// shapes of service exception and a missing host. No key is typed here, since the button under
// test asks for a synchronisation and does not search for one note.
TEST_F(NotaEntradaSefazTest, PainelSoParaNovaNFeESincronizacaoPeloServico) {
  Mostra();
  // The handler has to be registered before B_Novo is clicked at the end, because that click opens
  // the modal form on which all these steps run.
  driver_.OnShowModal<TF_Nota_Entrada_Detalhe_Novo>([this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    EXPECT_FALSE(detalhe.PnConsultaChaveAcesso->Visible);
    detalhe.MainTable->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetAsInteger(1);
    // Setting the field does not leave the edit, so the exit handler is called by hand to make the
    // form react to the category.
    detalhe.DBEdit28Exit(detalhe.DBEdit28);
    EXPECT_TRUE(detalhe.DBEditChaveAcesso->Enabled);
    detalhe.ExibePainelConsultaSefaz();
    EXPECT_TRUE(detalhe.PnConsultaChaveAcesso->Visible);
    EXPECT_TRUE(detalhe.TimerSefaz->Enabled);

    // Code 656 gets the form's own wording: the caption is not the "Rejeição" text that the
    // service sent after the delimiter.
    servico_.SetResposta("envia", "656|Rejeição: Consumo Indevido");
    detalhe.SBConsultaSEFAZClick(detalhe.btnConsultaSefaz);
    EXPECT_EQ(detalhe.lblResultadoSefaz->Caption, "Consumo indevido, tente mais tarde.");
    EXPECT_EQ(detalhe.ErroChaveAcessoSefaz, "NÃO LOCALIZADA");
    // The calls to back() below need at least one request. A failed ASSERT returns from this
    // lambda alone, not from the whole test.
    ASSERT_FALSE(servico_.Requests().empty());
    EXPECT_EQ(servico_.Requests().back().path, "/ManagerAPIWeb/nfe/envia");
    EXPECT_NE(servico_.Requests().back().Header("Cookie").find("ManagerAPIWeb=cnpj=12345678000195&grupo=G&usuario=U"),
              std::string::npos);

    // This answer is parted by commas although the configured delimiter is '|'. Its third field
    // must still be found and shown as the caption.
    servico_.SetResposta("envia", "EXCEPTION,EspdAPIWebAuthenticationException,Usuário inválido");
    detalhe.SBConsultaSEFAZClick(detalhe.btnConsultaSefaz);
    EXPECT_EQ(detalhe.lblResultadoSefaz->Caption, "Usuário inválido");
    EXPECT_TRUE(detalhe.imgSefazInvalida->Visible);
    // The service's own refusal, with its fields parted by the delimiter: its text, not its class.
    servico_.SetResposta("envia", "EXCEPTION|EspdManLoginException|Usuário, senha ou grupo inválidos.");
    detalhe.SBConsultaSEFAZClick(detalhe.btnConsultaSefaz);
    EXPECT_EQ(detalhe.lblResultadoSefaz->Caption, "Usuário, senha ou grupo inválidos.");

    // The host is removed while the form is open, and the next click already reports it, so the
    // settings must be read again for each request and not kept from the opening.
    Execute("UPDATE korva_nfe.parametros SET xml_host = NULL");
    // The failure has two outlets: the exception leaves the handler, and the label has been filled
    // before that. The timer must also be on afterwards, as it is after the panel is shown.
    EXPECT_THROW(detalhe.SBConsultaSEFAZClick(detalhe.btnConsultaSefaz), Exception);
    EXPECT_EQ(detalhe.lblResultadoSefaz->Caption, "Atenção! Host não configurado!");
    EXPECT_TRUE(detalhe.TimerSefaz->Enabled);
    // Drops the unsaved new record before leaving, so this case stores no invoice.
    detalhe.MainTable->Cancel();
    detalhe.B_Sair->Click();
  });
  form_->B_Novo->Click();
}

// Walks one open form through authorised, denied, not found and malformed keys. The steps share
// the same record, so each starts from the dates and key the earlier ones left.
TEST_F(NotaEntradaSefazTest, ChaveProcuradaNoRepositorioDeXml) {
  IzorFake izor;
  izor.SetGrupo("G");
  // The address is set before the services are wired, and removed at the end because the
  // environment belongs to the whole process and would reach later tests.
  setenv("KORVA_IZOR_HOST", izor.BaseUrl().c_str(), 1);
  integrations::LigaServicosNotaEntrada();
  // A key of 44 digits, beginning with state 35 and year and month 2603. The decoy in the first
  // list differs from it in the note number, 99 in place of 1.
  const std::string chave = "35260311111111000111550010000000011000000010";
  Mostra();
  driver_.OnShowModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    data::DataSet& nota = *detalhe.MainTable;
    nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetAsInteger(1);
    // Both dates bound the search: the emission date becomes datainicial and the entry date
    // datafinal, here 18/03/2026 to 20/03/2026.
    nota.FieldByName("DATA_ENTRADA").SetAsDateTime(EncodeDate(2026, 3, 20));
    nota.FieldByName("DATA_EMISSAO").SetAsDateTime(EncodeDate(2026, 3, 18));
    nota.FieldByName("CHAVE_ACESSO_NFE").SetAsString(chave);

    // Authorised: the OK icon, and the invoice may be saved.
    izor.SetNotas({{"35260311111111000111550010000000099000000010", "CANCELADA"}, {chave, "AUTORIZADA"}});
    // The store lists a cancelled note of another key first. Taking the first row would give
    // CANCELADA, so the result has to be picked by key.
    detalhe.SBSinconizaSEFAZClick(detalhe.btnSincronizaSefaz);
    // "N" stands for a key without a problem, and is the value with which the last test of this
    // file can save.
    EXPECT_EQ(detalhe.ErroChaveAcessoSefaz, "N");
    EXPECT_TRUE(detalhe.imgSefazValida->Visible);
    EXPECT_FALSE(detalhe.imgSefazInvalida->Visible);
    EXPECT_EQ(izor.Parametro("grupo"), "G");
    EXPECT_EQ(izor.Parametro("cnpj"), "12345678000195");
    EXPECT_EQ(izor.Parametro("datainicial"), "18/03/2026");
    EXPECT_EQ(izor.Parametro("datafinal"), "20/03/2026");
    EXPECT_EQ(izor.Parametro("limit"), "50");
    // The comparison is exact, including the space before "chave".
    EXPECT_EQ(izor.Parametro("customwhere"), " chave like '" + chave + "'");
    EXPECT_TRUE(detalhe.TimerSefaz->Enabled);

    // Denied: the situation is kept and told; without an emission date the 15 days before entry.
    nota.FieldByName("DATA_EMISSAO").Clear();
    izor.SetNotas({{chave, "DENEGADA"}});
    // The message is announced before the click that raises it, together with the answer that
    // closes it.
    driver_.ExpectMessage("Não é permitido gravar essa Nota pois ela se encontra DENEGADA na SEFAZ! Por favor, verifique!",
                          mrOk);
    detalhe.SBSinconizaSEFAZClick(detalhe.btnSincronizaSefaz);
    EXPECT_EQ(detalhe.ErroChaveAcessoSefaz, "DENEGADA");
    EXPECT_EQ(detalhe.lblResultadoSefaz->Caption, "Nota Cancelada na SEFAZ!");
    EXPECT_TRUE(detalhe.imgSefazInvalida->Visible);
    // With the emission date cleared, the start is counted back from the entry date: 20 March less
    // 15 days is 5 March.
    EXPECT_EQ(izor.Parametro("datainicial"), "05/03/2026");

    // Not found: a synchronisation, a second search, then the message.
    izor.SetNotas({});
    // An empty search leads on to the document service, so that fake needs an answer ready too.
    servico_.SetResposta("envia", "137|Nenhum documento localizado");
    driver_.ExpectMessage("Nota não localizada na SEFAZ! Pode ser que existam Documentos que não foram sincronizados!\r"
                          "Por favor, informe a Data de Entrada e Emissão da nota, verifique clicando no botão\r"
                          "\"Sincronizar com SEFAZ\" e repita a operação! ",
                          mrOk);
    // Counts the store's requests alone. The synchronisation goes to the other fake, so the two
    // extra requests are the search before it and the one after it.
    const size_t antes = izor.Server().RequestCount();
    detalhe.SBSinconizaSEFAZClick(detalhe.btnSincronizaSefaz);
    EXPECT_EQ(izor.Server().RequestCount(), antes + 2);
    EXPECT_EQ(detalhe.ErroChaveAcessoSefaz, "NÃO LOCALIZADA");
    EXPECT_EQ(detalhe.lblResultadoSefaz->Caption, "Nota não localizada na SEFAZ! Tente a opção Sincronizar!");

    // A key with other characters is not searched.
    nota.FieldByName("CHAVE_ACESSO_NFE").SetAsString("3526' OR '1'='1");
    // The quotes and spaces in this key stop the search before any request: the count stays at
    // antes + 2.
    detalhe.SBSinconizaSEFAZClick(detalhe.btnSincronizaSefaz);
    EXPECT_EQ(izor.Server().RequestCount(), antes + 2);
    nota.Cancel();
    detalhe.B_Sair->Click();
  });
  form_->B_Novo->Click();
  unsetenv("KORVA_IZOR_HOST");
  // The streamed front() is evaluated only when the expectation fails, that is, when the list has
  // an element.
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
}

// A check that could not be made leaves the key not verified, which the save refuses with the
// service's failure; once the check is made again the invoice is saved.
TEST_F(NotaEntradaSefazTest, ChaveNaoVerificadaNaoGravaAteSerConsultadaDeNovo) {
  // The key of this test begins with 41, the code given here to the supplier's state. This invoice
  // is really saved, so its data must agree with its key.
  Execute("INSERT INTO korva_mat.estado (uf, descricao, codigo_orgao_sefaz) VALUES ('PR', 'Paraná', 41)");
  // Held by pointer because the store is stopped and later replaced by a new one during the test.
  auto izor = std::make_unique<IzorFake>();
  izor->SetGrupo("G");
  // The port is kept because the address in the environment does not change: the replacement must
  // listen on the same one.
  const int porta = izor->Port();
  setenv("KORVA_IZOR_HOST", izor->BaseUrl().c_str(), 1);
  integrations::LigaServicosNotaEntrada();
  // Supplier 10 of Paraná, its note 55 of series 1 issued in March 2026.
  const std::string chave = "41260311111111000111550010000000551000000550";
  // The refusal ends with a space, and the save appends the stored failure text directly to it.
  const std::string recusa = "Não é permitido gravar essa Nota com a Chave de acesso " + chave +
                             " pois ela se encontra com a situação NÃO VERIFICADA, na SEFAZ! Por favor,verifique! ";
  Mostra();
  driver_.OnShowModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    data::DataSet& nota = *detalhe.MainTable;
    nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetAsInteger(1);
    detalhe.DBEdit28Exit(detalhe.DBEdit28);
    detalhe.DBEdit1->SetFocus();
    // These fields repeat what the key holds: note 55 is 000000055 in it, series 1 is 001, and the
    // emission in March 2026 is 2603.
    nota.FieldByName("CODIGO_FORNECEDOR").SetAsInteger(10);
    nota.FieldByName("NOTA_ENTRADA").SetAsInteger(55);
    nota.FieldByName("SERIE").SetAsString("1");
    nota.FieldByName("DATA_ENTRADA").SetAsDateTime(EncodeDate(2026, 3, 20));
    nota.FieldByName("DATA_EMISSAO").SetAsDateTime(EncodeDate(2026, 3, 18));
    nota.FieldByName("CHAVE_ACESSO_NFE").SetAsString(chave);
    // Turns a failing check into its message. Without an exception it returns "(nenhum erro)", so
    // the prefix comparison fails with a readable text.
    const auto falha = [&](const std::function<void()>& consulta) {
      try {
        consulta();
      } catch (const Exception& erro) {
        return std::string(erro.what());
      }
      return std::string("(nenhum erro)");
    };

    // The store down, answering an error, and the document service down: each named, each
    // leaving the key not verified.
    izor->Stop();
    const std::string parado = falha([&] { detalhe.SBSinconizaSEFAZClick(detalhe.btnSincronizaSefaz); });
    // rfind with position 0 tests for a prefix, which leaves the technical detail after it free to
    // vary.
    EXPECT_EQ(parado.rfind("O repositório de XML (IZOR) não respondeu: a chave de acesso não pôde ser verificada.", 0),
              0u)
        << parado;
    EXPECT_EQ(detalhe.ErroChaveAcessoSefaz, "NÃO VERIFICADA");
    EXPECT_EQ(detalhe.lblResultadoSefaz->Caption,
              "Chave de acesso não verificada: O repositório de XML (IZOR) não respondeu.");
    EXPECT_TRUE(detalhe.imgSefazInvalida->Visible);
    EXPECT_FALSE(detalhe.imgSefazValida->Visible);
    EXPECT_TRUE(detalhe.TimerSefaz->Enabled);
    // The save must repeat the failure of the last check after its own refusal, and the count
    // below proves that no row was written.
    driver_.ExpectMessageContaining(recusa + "O repositório de XML (IZOR) não respondeu", mrOk);
    detalhe.B_Grava->Click();
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_mat.nota_entrada").AsInteger(), 0);

    // The new store is built before the assignment destroys the old one, so the old one has to be
    // stopped by then for the port to be free.
    izor = std::make_unique<IzorFake>(porta);
    izor->SetGrupo("OutroGrupo");
    // Put back to "N" so that the value checked below must come from this attempt and not from the
    // previous one.
    detalhe.ErroChaveAcessoSefaz = "N";
    const std::string recusado = falha([&] { detalhe.SBSinconizaSEFAZClick(detalhe.btnSincronizaSefaz); });
    EXPECT_EQ(recusado.rfind("O repositório de XML (IZOR) recusou o pedido: Grupo não cadastrado", 0), 0u) << recusado;
    EXPECT_EQ(detalhe.ErroChaveAcessoSefaz, "NÃO VERIFICADA");

    // The document service stays down until the end. The last check does not need it, because the
    // note is found at the first search.
    servico_.Stop();
    detalhe.ErroChaveAcessoSefaz = "N";
    const std::string semServico = falha([&] { detalhe.SBConsultaSEFAZClick(detalhe.btnConsultaSefaz); });
    EXPECT_EQ(semServico.rfind("O serviço de documentos eletrônicos (Manager eDoc) não respondeu: a chave de acesso "
                               "não pôde ser verificada.",
                               0),
              0u)
        << semServico;
    EXPECT_EQ(detalhe.ErroChaveAcessoSefaz, "NÃO VERIFICADA");

    // The store back: the key checked again is authorised and the invoice is saved.
    izor->SetGrupo("G");
    izor->SetNotas({{chave, "AUTORIZADA"}});
    detalhe.SBSinconizaSEFAZClick(detalhe.btnSincronizaSefaz);
    EXPECT_EQ(detalhe.ErroChaveAcessoSefaz, "N");
    // The save still asks about divergences, and the answer mrYes lets it go on. No click on
    // B_Sair follows, since saving is the handler's last step.
    driver_.ExpectMessage("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?", mrYes);
    detalhe.B_Grava->Click();
  });
  form_->B_Novo->Click();
  unsetenv("KORVA_IZOR_HOST");
  // The table was empty after the refused save, so this row can only come from the second one.
  EXPECT_EQ(Scalar("SELECT chave_acesso_nfe FROM korva_mat.nota_entrada").AsString(), chave);
}

}  // namespace
}  // namespace korva::test
