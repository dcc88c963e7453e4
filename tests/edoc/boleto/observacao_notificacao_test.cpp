// The observation placeholders and the boleto e-mail.
#include <filesystem>

#include "edoc/boleto/boleto_fixture.h"
#include "edoc/manager/edoc_form.h"
#include "platform/base/exceptions.h"

namespace korva::test {
namespace {

using edoc::TF_eDocImpressaoBoleto;

class Observacao : public BoletoFixture {};

TEST_F(Observacao, LookupsAndTheirRepeats) {
  TF_eDocImpressaoBoleto& form = Form();
  EXPECT_EQ(form.SubstituiNumeroNota("NF <numero nota> e <numero nota>", kTitulo), "NF 4567 e 4567");
  EXPECT_EQ(form.SubstituiNumeroPedido("Pedido <numero pedido>", kTitulo), "Pedido 7001");
  EXPECT_EQ(form.SubstituiCodigoClienteAgente("<codigo cliente>/<codigo agente>", kTitulo), "100/9");
  EXPECT_EQ(form.SubstituiNumeroNota("NF <numero nota>", 999), "NF ");
  EXPECT_EQ(form.SubstituiValorMulta("<valor_multa> <valor multa>", Variant(30.01)), "30,01 <valor multa>");
  EXPECT_EQ(form.SubstituiMultaPercentual("<valor multa>|<multa>|<percentual multa>", Variant(30.01), Variant(2.0)),
            "30,01|2,00|2,00");
  EXPECT_EQ(form.SubstituiMoraDiaria("<valor mora diaria>|<percentual mora diaria>", Variant(1.5), Variant(0.033)),
            "1,50|0,03");
  EXPECT_EQ(form.SubstituiDesconto("<valor desconto>|<percentual desconto>", Variant(150.05), Variant(10.0)),
            "150,05|10,00");
  EXPECT_EQ(form.SubstituiDataDesconto("até <data desconto>", Variant::FromDate(EncodeDate(2026, 3, 10))),
            "até 10/03/2026");
  EXPECT_EQ(form.SubstituiDataProtesto("em <data protesto>", Variant("22/03/2026")), "em 22/03/2026");
  EXPECT_EQ(form.SubstituiDataProtesto("em <data protesto>", Variant::Null()), "em ");
  // A date that does not convert leaves the text as it was.
  EXPECT_EQ(form.SubstituiDataProtesto("em <data protesto>", Variant("99/99/2026")), "em <data protesto>");
}

TEST_F(Observacao, TheRebateAndProtestPlaceholdersRaiseTheirFlags) {
  TF_eDocImpressaoBoleto& form = Form();
  EXPECT_EQ(form.SubstituiValorAbatimento("Texto sem marcas", 10, 1, 0), "Texto sem marcas");
  EXPECT_EQ(form.ObservacaoValorAbatimento, 0);
  EXPECT_EQ(form.SubstituiValorAbatimento("A<valor abatimento>.", 1234.5, 1, 0),
            "A Conceder Abatimento de R$1.234,50 sobre o Valor do Título.");
  EXPECT_EQ(form.ObservacaoValorAbatimento, 1);
  // Flag 1 with nothing to rebate, or an updated-value boleto: the placeholder goes, the flag stays.
  EXPECT_EQ(form.SubstituiValorAbatimento("A<valor abatimento>.", 0, 1, 0), "A.");
  EXPECT_EQ(form.ObservacaoValorAbatimento, 1);
  EXPECT_EQ(form.SubstituiValorAbatimento("A<valor abatimento>.", 50, 1, 2), "A.");
  EXPECT_EQ(form.SubstituiValorAbatimento("A <valor abatimento>.", 50, 0, 2), "A 50,00.");

  EXPECT_EQ(form.SubstituiDiasProtesto("<dias protesto>", Variant(5), 1), "Sujeito a Protesto após 5 dias do Vencimento");
  EXPECT_EQ(form.ObservacaoDiasProtesto, 1);
  EXPECT_EQ(form.SubstituiDiasProtesto("<dias protesto>", Variant(0), 1), "");
  EXPECT_EQ(form.SubstituiDiasProtesto("<dias protesto> dias", Variant(5), 0), "5 dias");
  EXPECT_EQ(form.SubstituiDiasProtesto("nada", Variant(5), 1), "nada");
  EXPECT_EQ(form.ObservacaoDiasProtesto, 0);
}

class Notificacao : public BoletoFixture {
 protected:
  int Filas() { return Count("FROM korva.notificacao"); }
};

TEST_F(Notificacao, ACompanyThatDoesNotMailBoletosQueuesNothing) {
  Execute("UPDATE korva_fin.parametros SET enviar_email_boleto = 0");
  TF_eDocImpressaoBoleto& form = Form();
  EXPECT_TRUE(form.GerarNotificacaoEnvioBoleto(kTitulo, true));
  EXPECT_TRUE(form.GerarNotificacaoEnvioBoleto(kTitulo, false));
  EXPECT_EQ(Filas(), 0);
}

TEST_F(Notificacao, WithoutABoletoTheMailGoesWithoutAttachment) {
  TF_eDocImpressaoBoleto& form = Form();
  EXPECT_TRUE(form.GerarNotificacaoEnvioBoleto(kTitulo, true));
  EXPECT_EQ(Filas(), 1);
  EXPECT_EQ(Count("FROM korva.notificacao_anexo"), 0);
  // The attachment-list variable is not set, so its text stays as written.
  EXPECT_EQ(Scalar("SELECT mensagem FROM korva.notificacao").AsString(),
            "Prezado Açougue São João Ltda, segue <LISTA_ANEXO>.");
  EXPECT_EQ(form.EmailsEntidade(Variant(500)), "contas@acougue.com.br;dono@acougue.com.br");
  EXPECT_EQ(form.EmailsEntidade(Variant(501)), "");
}

TEST_F(Notificacao, MissingAddressesAreLoggedOncePerForm) {
  Execute("DELETE FROM korva_ven.entidade_email");
  Titulo(1001, 20, 2);
  Owned<edoc::TF_eDoc> manager = CreateForm<edoc::TF_eDoc>();
  TF_eDocImpressaoBoleto& form = Form();
  EXPECT_FALSE(form.GerarNotificacaoEnvioBoleto(kTitulo, true));
  const auto logged = manager->RichProgresso->Paragraphs();
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0],
            "É necessário informar o email do destinatário(Grupo Financeiro dos emails da Entidade) para a NFe 4567 série 1");
  EXPECT_TRUE(form.GerarNotificacaoEnvioBoleto(1001, true));
  EXPECT_EQ(manager->RichProgresso->Paragraphs().size(), 1u);
  EXPECT_EQ(Filas(), 0);
  // A new boleto form gives the notice again.
  EXPECT_FALSE(Form().GerarNotificacaoEnvioBoleto(1001, true));
}

TEST_F(Notificacao, ACompanyWithoutNotificationParameters) {
  Execute("UPDATE korva_fin.parametros SET id_auto_texto = NULL");
  TF_eDocImpressaoBoleto& form = Form();
  driver_.ExpectMessage("ATENÇÃO! Esta empresa não está com parâmetros de Notificação configurados.", mrOk);
  EXPECT_TRUE(form.GerarNotificacaoEnvioBoleto(kTitulo, true));
  form.ImpressaoBoletoPelaTelaTituloReceber = true;
  try {
    form.GerarNotificacaoEnvioBoleto(kTitulo, true);
    FAIL() << "the receivables screens get the exception";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "ATENÇÃO! Esta empresa não está com parâmetros de Notificação configurados.");
  }
  Owned<edoc::TF_eDoc> manager = CreateForm<edoc::TF_eDoc>();
  form.ImpressaoBoletoPelaTelaTituloReceber = false;
  EXPECT_TRUE(form.GerarNotificacaoEnvioBoleto(kTitulo, true));
  ASSERT_EQ(manager->RichProgresso->Paragraphs().size(), 1u);
  EXPECT_EQ(manager->RichProgresso->Paragraphs()[0], "Esta empresa não está com parâmetros de Notificação configurados.");
  EXPECT_EQ(Filas(), 0);
}

}  // namespace
}  // namespace korva::test
