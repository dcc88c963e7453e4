// A registered boleto on the demo company as shipped, played through the shipped libfaturel.so
// with korva-host run against the boleto registration service's stand-in: a receivable typed with
// the species "Boleto registrado" is collected on Santander's registered-collection account, so its
// boleto is registered at the service (its nosso número the first of the account's range) and
// printed from the PDF the service renders, which the receivable keeps; a due-date extension the
// clerk then gives moves the title's due date on the database side.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "services/boleto/boleto_registration_service.h"
#include "support/host_database.h"
#include "support/host_scripts.h"
#include "support/test_paths.h"

namespace korva {
namespace {

// The clerk types Frigo Sul's receivable of the species "Boleto registrado" (Santander's
// registered collection), opens it again and asks its boleto from the "Boleto" tab with a
// justification ("&Visualiza"). The script then stands on the boleto form.
std::string VisualizaBoletoDoTituloDigitado() {
  return "form TF_Titulo_Receber_Novo\n"
         "click B_Novo\n"
         "form TF_Titulo_Receber_Novo_Detalhe\n"
         "type DBEditCliente = 12\n"
         "type DBEditEmpenho = 3102\n"
         "type DBEditEspecie = DUP\n"
         "type DBEditNumero = 901-1\n"
         "type DBEditValor = 480,50\n"
         "type DBEditVencimentoOriginal = 01/03/2027\n"
         "type DBEditEspecieCobranca = 3\n"
         "expect DBTextNomeBanco = Santander\n"
         "expect DBEditNumeroConta = 13000456\n"
         "click B_Grava\n"
         "form TF_Titulo_Receber_Novo\n"
         "click B_Altera\n"
         "form TF_Titulo_Receber_Novo_Detalhe\n"
         "page PageControl1 = Boleto\n"
         "click btnVisualizaBoleto\n"
         "message Yes ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?\n"
         "form TF_Titulo_Receber_Novo_Detalhe_Boleto\n"
         "type mmJustificativa = Boleto pedido pelo cliente\n"
         "click B_Visualiza\n";
}

TEST(TituloReceberBoletoRegistradoRunTest, TheTypedReceivablesBoletoIsRegisteredAtTheServiceAndKeptByTheTitle) {
  services::BoletoRegistrationService service;
  test::HostDatabase db(true);
  db.Sql("UPDATE korva_fin.parametros_plugboleto SET url_registro = '" + service.BaseUrl() + "', url_impressao = '" +
         service.BaseUrl() + "'");
  auto run = db.Run(test::FaturelLibrary(), "ex_titulo_receber",
                    VisualizaBoletoDoTituloDigitado() +
                    "click B_Sair\n"
                    "form TF_Titulo_Receber_Novo_Detalhe\n"
                    "expect DBGridBoleto = 1\n" +
                    test::ProrrogaVencimento("15/03/2027") +
                    "expect DBEditVencimento = 15/03/2027\n"
                    "click B_Sair\n"
                    "form TF_Titulo_Receber_Novo\n"
                    "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The PDF the service rendered for the registered boleto was opened for the clerk; the pauses
  // that give the service time to render it are noted, a script not waiting for them.
  EXPECT_NE(run.output.find("opened: "), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("QUORIVELPlugBoleto.pdf"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("boleto service pause: 5000 ms (not waited)"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("boleto service pause: 6000 ms (not waited)"), std::string::npos) << run.output;

  // The service registered the boleto with the beneficiary's account and the payer.
  const std::vector<std::string> registrados = service.Registrados();
  ASSERT_EQ(registrados.size(), 1u);
  const nlohmann::json boleto = nlohmann::json::parse(registrados[0]);
  EXPECT_EQ(boleto["CedenteContaCodigoBanco"], "33");
  EXPECT_EQ(boleto["CedenteContaNumero"], "13000456");
  EXPECT_EQ(boleto["TituloNossoNumero"], "50000");
  EXPECT_EQ(boleto["SacadoCPFCNPJ"], "77888999000181");
  EXPECT_EQ(service.Situacao("PB1"), "EMITIDO");

  // The title carries its registration and the boleto the service printed; the account's counter
  // moved to the number drawn; the extension moved the due date, the original one kept.
  EXPECT_EQ(db.Sql("SELECT numero_titulo_banco, id_integracao_plugboleto, tipo_remessa, "
                   "TO_CHAR(data_vencimento, 'DD/MM/YYYY') v, TO_CHAR(data_vencimento_original, 'DD/MM/YYYY') o "
                   "FROM korva_fin.titulo_receber WHERE numero_titulo = '901-1'"),
            "NUMERO_TITULO_BANCO\tID_INTEGRACAO_PLUGBOLETO\tTIPO_REMESSA\tV\tO\n50000\tPB1\tPA\t15/03/2027\t01/03/2027\n");
  EXPECT_EQ(db.Sql("SELECT numero_boleto FROM korva_fin.conta_corrente WHERE sequencial_conta_corrente = 11"),
            "NUMERO_BOLETO\n50000\n");
  EXPECT_EQ(db.Sql("SELECT b.origem, b.justificativa, SUBSTR(b.nome_arquivo, -8) arquivo, "
                   "DECODE(SIGN(LENGTH(b.boleto_impresso) - 1000), 1, 'pdf', '-') conteudo "
                   "FROM korva_fin.titulo_receber_boleto b, korva_fin.titulo_receber t "
                   "WHERE b.sequencial_titulo_receber = t.sequencial_titulo_receber AND t.numero_titulo = '901-1'"),
            "ORIGEM\tJUSTIFICATIVA\tARQUIVO\tCONTEUDO\nM\tBoleto pedido pelo cliente\t_PB1.pdf\tpdf\n");
}

// A boleto the service does not make is told where the clerk is looking and nothing is opened as
// if it were printed: a payer document it refuses field by field, the integrator's token it
// refuses, and the service down. The title keeps no registration and no boleto file.
TEST(TituloReceberBoletoRegistradoRunTest, ABoletoTheServiceDoesNotMakeIsToldAndNothingIsOpened) {
  struct Caso {
    const char* nome;
    std::string sql;
    bool parado;
    std::string passo;
  };
  const Caso casos[] = {
      {"o documento do pagador", "UPDATE korva_fin.cliente SET cgc = '123' WHERE codigo_cliente = 12", false,
       "message-containing OK Ocorreu um erro: CPF/CNPJ do pagador: CPF ou CNPJ do pagador inválido\n"},
      {"o token do integrador", "UPDATE korva_fin.parametros_plugboleto SET token_sh = 'recusado'", false,
       "message-containing OK O serviço de registro de boletos (PlugBoleto) recusou o CNPJ ou o token do integrador "
       "(HTTP 401): verifique os parâmetros do PlugBoleto.\n"},
      {"o serviço parado", "", true,
       "message OK O serviço de registro de boletos (PlugBoleto) não respondeu: verifique se o serviço está ativo e "
       "tente novamente.\n"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    services::BoletoRegistrationService service;
    test::HostDatabase db(true);
    db.Sql("UPDATE korva_fin.parametros_plugboleto SET url_registro = '" + service.BaseUrl() + "', url_impressao = '" +
           service.BaseUrl() + "'");
    if (!caso.sql.empty()) db.Sql(caso.sql);
    if (caso.parado) service.Stop();
    auto run = db.Run(test::FaturelLibrary(), "ex_titulo_receber",
                      VisualizaBoletoDoTituloDigitado() + caso.passo +
                          "click B_Sair\n"
                          "form TF_Titulo_Receber_Novo_Detalhe\n"
                          "expect DBGridBoleto = 0\n"
                          "click B_Sair\n"
                          "form TF_Titulo_Receber_Novo\n"
                          "close\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("QUORIVELPlugBoleto.pdf"), std::string::npos) << run.output;
    EXPECT_TRUE(service.Registrados().empty());
    EXPECT_EQ(db.Sql("SELECT NVL(id_integracao_plugboleto, '-') id, (SELECT COUNT(*) FROM "
                     "korva_fin.titulo_receber_boleto b WHERE b.sequencial_titulo_receber = t.sequencial_titulo_receber) "
                     "boletos FROM korva_fin.titulo_receber t WHERE numero_titulo = '901-1'"),
              "ID\tBOLETOS\n-\t0\n");
  }
}

}  // namespace
}  // namespace korva
