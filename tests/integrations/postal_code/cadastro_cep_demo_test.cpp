// The taxpayer-registration query of the demo company with its address compared with the
// postal-code service's, against the stand-ins of both services: the host's registration screens
// open the query (TF_SEFAZ::ConsultaNovoCNPJ), which asks the document service for the
// registration and the postal-code service, through the lookup both libraries install, for the
// address of its postal code; the clerk picks the postal code's address. A postal code the
// service does not know, credentials it refuses and a service that is down are told on the form.
#include <gtest/gtest.h>

#include <cstdlib>

#include "edoc/sefaz/f_sefaz.h"
#include "integrations/postal_code/cep_do_cadastro.h"
#include "support/fakes/cep_fake.h"
#include "support/fakes/document_service_fake.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"

namespace korva::test {
namespace {

using edoc::TF_SEFAZ;

constexpr const char* kBomPreco = "44.555.666/0001-81";

class CadastroCepDemoTest : public ::testing::Test {
 protected:
  CadastroCepDemoTest() {
    db_.Execute("UPDATE korva_nfe.parametros SET edoc_host = '127.0.0.1', edoc_porta = " +
                std::to_string(documentos_.Port()) + " WHERE codigo_empresa = 1");
    db_.Execute("BEGIN korva.pkg_korva.set_empresa(1); END;");
    setenv("KORVA_IZORCEP_HOST", cep_.BaseUrl().c_str(), 1);
    setenv("KORVA_IZORCEP_HASH", services::CepService::kHashDemonstracao, 1);
    edoc::ServicosSefaz().consultaCEP = &integrations::ConsultaEnderecoDoCep;
    form_ = CreateForm<TF_SEFAZ>();
  }
  ~CadastroCepDemoTest() override {
    form_.reset();
    edoc::ServicosSefaz() = edoc::TServicosSefaz();
    unsetenv("KORVA_IZORCEP_HOST");
    unsetenv("KORVA_IZORCEP_HASH");
  }

  // The clerk asks for the registration in São Paulo; `naTela` looks at the form it answers on.
  int Consulta(const std::function<void(TF_SEFAZ&)>& naTela) {
    driver_.OnShowModal<TF_SEFAZ>([&](TF_SEFAZ& f) {
      f.cmbUF->SetItemIndex(f.cmbUF->Items.IndexOf("SP"));
      f.cxButton1->Click();
      naTela(f);
    });
    return form_->ConsultaNovoCNPJ(1, kBomPreco);
  }

  FixtureDatabase db_{{}, "Data_Base", true};
  DocumentServiceFake documentos_;
  CepFake cep_;
  TestDriver driver_;
  Owned<TF_SEFAZ> form_;
};

TEST_F(CadastroCepDemoTest, TheRegistrationsPostalCodeGivesTheAddressTheClerkPicks) {
  const int resultado = Consulta([](TF_SEFAZ& f) {
    EXPECT_TRUE(f.Panel1->Visible);
    EXPECT_EQ(f.LProgresso->Caption, "Escolha o endereço e clique em \"Confirmar\".");
    EXPECT_EQ(f.R_endereco2->Caption, "RUA SAUDADES CENTRO BIRIGUI-SP");
    f.R_endereco2->SetChecked(true);
    f.b_confirmar->Click();
  });
  EXPECT_EQ(resultado, 0);
  EXPECT_EQ(documentos_.Requests().back().path, "/ManagerAPIWeb/nfe/conscad");
  EXPECT_EQ(cep_.Parametro("ConsultaCep", "cep"), "16200005");
  EXPECT_EQ(cep_.Parametro("ConsultaCep", "pHashAut"), services::CepService::kHashDemonstracao);
  EXPECT_EQ(form_->XMLCadastro.Endereco, "RUA SAUDADES");
  EXPECT_EQ(form_->XMLCadastro.Bairro, "CENTRO");
  EXPECT_EQ(form_->XMLCadastro.UF, "SP");
  // The postal code is kept in the ERP's table with its city.
  EXPECT_EQ(db_.Scalar("SELECT logradouro FROM korva_fin.cep WHERE cep = '16200-005'").AsString(), "RUA SAUDADES");
}

TEST_F(CadastroCepDemoTest, APostalCodeTheServiceDoesNotKnowIsTold) {
  documentos_.SetCadastro(kBomPreco,
                          "<retConsCad><infCons><cStat>111</cStat><xMotivo>Consulta cadastro</xMotivo><infCad><IE>ISENTO"
                          "</IE><CNPJ>44555666000181</CNPJ><UF>SP</UF><cSit>1</cSit><xNome>MERCADO BOM PRECO</xNome>"
                          "<ender><xLgr>RUA NOVA</xLgr><nro>1</nro><xBairro>JARDIM</xBairro><cMun>3506508</cMun>"
                          "<xMun>BIRIGUI</xMun><CEP>16209999</CEP></ender></infCad></infCons></retConsCad>");
  const int resultado = Consulta([](TF_SEFAZ& f) {
    EXPECT_EQ(f.LProgresso->Caption, "CEP não encontrado!");
    EXPECT_FALSE(f.R_endereco2->Enabled);
    f.b_confirmar->Click();
  });
  EXPECT_EQ(resultado, 3);
  EXPECT_EQ(cep_.Parametro("ConsultaCep", "cep"), "16209999");
}

TEST_F(CadastroCepDemoTest, RefusedCredentialsAndAServiceDownAreACommunicationProblem) {
  constexpr const char* kProblema =
      "Problema de comunicação com WebService CEP. Verifique sua conexão com a Internet e tente consultar novamente.";
  cep_.SetHash("outro-valor");
  driver_.ExpectMessage("Deseja efetuar nova consulta?", mrNo);
  EXPECT_EQ(Consulta([&](TF_SEFAZ& f) { EXPECT_EQ(f.LProgresso->Caption, kProblema); }), 9);

  cep_.Stop();
  driver_.ExpectMessage("Deseja efetuar nova consulta?", mrNo);
  EXPECT_EQ(Consulta([&](TF_SEFAZ& f) { EXPECT_EQ(f.LProgresso->Caption, kProblema); }), 9);
}

}  // namespace
}  // namespace korva::test
