/*
 * Checks the postal-code form against a fake service and a fixture database, both through its
 * direct lookup and through its search dialog. A lookup sends the digits to the service, fills
 * Dados and keeps the city and the postal code in the ERP's tables. The search lists addresses by
 * state and city, and the row picked goes through the same lookup. The tests tell the outcomes
 * apart by result code: 0 for an address, -1 for none, -2 for a cancelled search and 9 for a
 * failure.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "integrations/postal_code/f_cep.h"
#include "support/fakes/cep_fake.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"

namespace korva::test {
namespace {

using integrations::TF_CEP;

// Both addresses share the city code 3550308, so looking up the second one must reuse the city row
// made by the first.
const EnderecoCepFake kPaulista{"3550308", "01310100", "AVENIDA PAULISTA", "SP", "SÃO PAULO", "BELA VISTA"};
const EnderecoCepFake kAugusta{"3550308", "01305000", "RUA AUGUSTA", "SP", "SÃO PAULO", "CONSOLAÇÃO"};

class CepTest : public ::testing::Test {
 protected:
  // The members, form_ included, are built before this body runs, so the host and hash set here
  // have to be read at lookup time and not when the form is created.
  CepTest() {
    cep.SetHash("hash-de-teste");
    cep.SetEnderecos({kPaulista, kAugusta});
    setenv("KORVA_IZORCEP_HOST", cep.BaseUrl().c_str(), 1);
    setenv("KORVA_IZORCEP_HASH", "hash-de-teste", 1);
  }
  // Environment variables belong to the whole process and would otherwise leak into later tests.
  ~CepTest() override {
    unsetenv("KORVA_IZORCEP_HOST");
    unsetenv("KORVA_IZORCEP_HASH");
  }
  std::string Text(const std::string& sql) { return db.Scalar(sql).AsString(); }

  FixtureDatabase db;
  CepFake cep;
  TestDriver driver_;
  Owned<TF_CEP> form_ = CreateForm<TF_CEP>();
};

TEST_F(CepTest, ConsultaSendsTheDigitsAndKeepsCityAndPostalCode) {
  EXPECT_EQ(form_->Consulta("01310-100"), 0);
  EXPECT_EQ(cep.Parametro("ConsultaCep", "cep"), "01310100");
  EXPECT_EQ(cep.Parametro("ConsultaCep", "pHashAut"), "hash-de-teste");
  EXPECT_EQ(cep.Parametro("ConsultaCep", "pInfo").rfind("SR:", 0), 0u);
  EXPECT_NE(cep.Parametro("ConsultaCep", "pInfo").find(" UC:"), std::string::npos);
  EXPECT_EQ(form_->Dados.CEP, "01310-100");
  EXPECT_EQ(form_->Dados.Endereco, "AVENIDA PAULISTA");
  EXPECT_EQ(form_->Dados.Municipio, "SÃO PAULO");
  EXPECT_EQ(form_->Dados.CodigoMunicipio, "3550308");
  EXPECT_EQ(Text("SELECT id_cidade || '|' || codigo || '|' || descricao || '|' || uf || '|' || codigo_municipio_ibge "
                 "FROM korva_fin.cidade"),
            "1|1|SÃO PAULO|SP|3550308");
  EXPECT_EQ(form_->Dados.IDCidade, 1.0);
  EXPECT_EQ(Text("SELECT cep || '|' || logradouro || '|' || codigo_cidade || '|' || bairro FROM korva_fin.cep"),
            "01310-100|AVENIDA PAULISTA|1|BELA VISTA");

  // The same city is reused; a postal code already kept stays as it was.
  db.Execute("UPDATE korva_fin.cep SET logradouro = 'AV. PAULISTA'");
  EXPECT_EQ(form_->Consulta("01305-000"), 0);
  EXPECT_EQ(form_->Consulta("01310-100"), 0);
  EXPECT_EQ(Text("SELECT COUNT(*) FROM korva_fin.cidade"), "1");
  // The service still answers AVENIDA PAULISTA, so the edited text survives only if the second
  // lookup leaves the row alone.
  EXPECT_EQ(Text("SELECT logradouro FROM korva_fin.cep WHERE cep = '01310-100'"), "AV. PAULISTA");
  EXPECT_EQ(Text("SELECT codigo_cidade FROM korva_fin.cep WHERE cep = '01305-000'"), "1");
}

TEST_F(CepTest, ConsultaResults) {
  // The form expects five digits, a hyphen and three digits, as in 01310-100. Other shapes give -1
  // before a request is made, which the zero count below confirms.
  for (const char* formaErrada : {"01310100", "0131-0100", "01310-1000", ""}) EXPECT_EQ(form_->Consulta(formaErrada), -1);
  EXPECT_EQ(cep.Server().RequestCount(), 0u);
  EXPECT_EQ(form_->Consulta("04538-133"), -1) << "nothing found";
  // Credentials the service refuses, a new city whose IBGE code is no number, and a service that
  // is down, are failures.
  cep.SetHash("outro");
  EXPECT_EQ(form_->Consulta("01310-100"), 9);
  cep.SetHash("hash-de-teste");
  cep.SetEnderecos({{"35X", "01310100", "AVENIDA PAULISTA", "SP", "SÃO PAULO", "BELA VISTA"}});
  EXPECT_EQ(form_->Consulta("01310-100"), 9);
  // The code 35X fails the lookup without leaving a city behind.
  EXPECT_EQ(Text("SELECT COUNT(*) FROM korva_fin.cidade"), "0");
  cep.Server().Stop();
  EXPECT_EQ(form_->Consulta("01310-100"), 9);
  EXPECT_EQ(form_->Dados.CEP, "") << "cleared by the lookup";
}

TEST_F(CepTest, PesquisaByAddressAndPick) {
  driver_.OnShowModal<TF_CEP>([this](TF_CEP& form) {
    EXPECT_EQ(form.Caption, "Pesquisa CEP");
    form.edtUf->UserSetText("sp");
    EXPECT_EQ(form.edtUf->Text(), "SP");
    form.edtMunic->UserSetText("sao paulo");
    form.btnLocalizar->Click();
    EXPECT_EQ(cep.Parametro("ConsultaEndereco", "nome_munic"), "SAO PAULO");
    EXPECT_EQ(cep.Parametro("ConsultaEndereco", "uf"), "SP");
    EXPECT_EQ(cep.Parametro("ConsultaEndereco", "limit"), "30");
    ASSERT_EQ(form.mtCep.RecordCount(), 2);
    EXPECT_EQ(form.mtCep.FieldByName("Cep").AsString(), "01310-100");
    // Moves to the second address, 01305-000, because OK takes the current row and looks it up
    // again by its postal code.
    form.mtCep.Next();
    form.btnOK->Click();
  });
  EXPECT_EQ(form_->Pesquisa(), 0);
  EXPECT_EQ(cep.Parametro("ConsultaCep", "cep"), "01305000");
  EXPECT_EQ(form_->Dados.Endereco, "RUA AUGUSTA");

  driver_.OnShowModal<TF_CEP>([](TF_CEP& form) { form.btnCancela->Click(); });
  EXPECT_EQ(form_->Pesquisa(), -2);
  cep.SetEnderecos({});
  driver_.OnShowModal<TF_CEP>([](TF_CEP& form) {
    form.edtUf->UserSetText("SP");
    form.edtMunic->UserSetText("São Paulo");
    form.Localizar1->Click();
    EXPECT_TRUE(form.mtCep.IsEmpty());
    // Confirming an empty list gives -1, unlike cancelling, which gives -2.
    form.OK1->Click();
  });
  EXPECT_EQ(form_->Pesquisa(), -1);
}

}  // namespace
}  // namespace korva::test
