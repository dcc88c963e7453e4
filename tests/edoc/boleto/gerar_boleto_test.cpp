// The boleto run: selection, generation, storing, e-mail and the final output.
#include <filesystem>

#include "edoc/boleto/boleto_fixture.h"
#include "platform/base/exceptions.h"
#include "platform/boleto/code_split.h"

namespace korva::test {
namespace {

using edoc::TF_eDocImpressaoBoleto;

class GerarBoleto : public BoletoFixture {};

TEST_F(GerarBoleto, MakesStoresMailsAndPrintsTheBoletoOfATitle) {
  Titulos({kTitulo});
  TF_eDocImpressaoBoleto& form = Form();
  form.Empresa = 1;
  EXPECT_TRUE(form.GerarBoleto("M", "V", 0, EncodeDate(2026, 3, 1), "primeira via", false, true, false));

  // The bank's counter gave the title its nosso número.
  EXPECT_EQ(Scalar("SELECT numero_titulo_banco FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 1000").AsString(),
            "101");
  ASSERT_EQ(Count("FROM korva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 1000"), 1);
  EXPECT_EQ(Scalar("SELECT origem || '|' || valor_boleto || '|' || justificativa FROM korva_fin.titulo_receber_boleto").AsString(),
            "M|1500,5|primeira via");
  const std::string nome = Scalar("SELECT nome_arquivo FROM korva_fin.titulo_receber_boleto").AsString();
  // "Tit", the nosso número, the document number (the note, by the bank) and the date-time digits.
  EXPECT_EQ(nome.substr(0, 10), "Tit1014567");
  EXPECT_EQ(nome.substr(nome.size() - 4), ".pdf");
  // The typed line on the title is the stored boleto's, and it reads back as a valid code.
  const std::string linha = Scalar("SELECT linha_digitavel_boleto FROM korva_fin.titulo_receber").AsString();
  const boleto::SplitCode code = boleto::SplitBoletoCode(linha);
  EXPECT_TRUE(code.checkDigitsValid) << linha;
  EXPECT_EQ(code.bank, "237");
  EXPECT_EQ(code.cents, 150050);
  EXPECT_EQ(code.freeField.substr(0, 6), "123409");

  // E-mail queued with the PDF, its variables filled.
  ASSERT_EQ(Count("FROM korva.notificacao"), 1);
  EXPECT_EQ(Scalar("SELECT destinatario FROM korva.notificacao").AsString(), "contas@acougue.com.br;dono@acougue.com.br");
  EXPECT_EQ(Scalar("SELECT assunto FROM korva.notificacao").AsString(), "Boleto da nota 4567");
  EXPECT_EQ(Scalar("SELECT mensagem FROM korva.notificacao").AsString(),
            "Prezado Açougue São João Ltda, segue " + nome + ".");
  EXPECT_EQ(Scalar("SELECT tabela || '|' || chave || '|' || enviado || '|' || tipo FROM korva.notificacao").AsString(),
            "KORVA_FIN.TITULO_RECEBER|1000|0|E");
  EXPECT_EQ(Scalar("SELECT nome_arquivo FROM korva.notificacao_anexo").AsString(), nome);

  // The merged boletos are printed (Imprimir 1).
  const auto calls = shell_.Calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].verb, "print");
  EXPECT_EQ(std::filesystem::path(calls[0].path).filename(), "Merge.pdf");
}

}  // namespace
}  // namespace korva::test
