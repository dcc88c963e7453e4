// The taxpayer-registration query through the electronic-document service: the request, the
// one-day cache and its limits, the reading of one or several registrations, failed answers, and
// the screen's address comparison.
#include <gtest/gtest.h>

#include "edoc/sefaz/f_sefaz.h"
#include "platform/base/datetime.h"
#include "platform/net/base64.h"
#include "platform/sql/functions/server_clock.h"
#include "support/fakes/document_service_fake.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"

namespace korva::test {
namespace {

using edoc::TF_SEFAZ;

// The status comes before the registration blocks, which may be none, one or several joined
// together.
std::string Resposta(const std::string& cstat, const std::string& blocos) {
  return "<retConsCad><infCons><cStat>" + cstat + "</cStat><xMotivo>Consulta cadastro</xMotivo>" + blocos +
         "</infCons></retConsCad>";
}

// The names carry XML entities on purpose, so a test that reads them also checks the decoding:
// Mercad&#227;o has to come out as Mercadão. Without an address argument the block has no ender
// element.
std::string Bloco(const std::string& csit, const std::string& ie, const std::string& ender = "") {
  return "<infCad><IE>" + ie + "</IE><CNPJ>11222333000181</CNPJ><UF>SP</UF><cSit>" + csit +
         "</cSit><xNome>Mercado &amp; Filhos</xNome><xFant>Mercad&#227;o</xFant><xRegApur>NORMAL</xRegApur>"
         "<CNAE>4711301</CNAE>" + ender + "</infCad>";
}

// The municipality code equals that of the Campinas row inserted by the fixture, which is how the
// "-" town can be resolved.
constexpr const char* kEndereco =
    "<ender><xLgr>Rua das Flores</xLgr><nro>10</nro><xCpl>Sala 2</xCpl><xBairro>Cambu&#237;</xBairro>"
    "<cMun>3509502</cMun><xMun>-</xMun><CEP>13020-000</CEP></ender>";

// Runs the query form against a fixture database and the fake service. The SQL clock and the
// program's clock are fixed at the same instant, so the age of a cached answer is exact.
class SefazTest : public ::testing::Test {
 protected:
  SefazTest() {
    const TDateTime agora = EncodeDateTime(2026, 3, 18, 10, 0, 0);
    sql::SetServerClock(agora);
    SetClock(agora);
    db_.Execute("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc) VALUES (1, 'Korva', '12345678000195')");
    // The port is the fake's own, and the group, user and password are those the form will send; a
    // test that changes them on the fake gets a refusal.
    db_.Execute("INSERT INTO korva_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, "
                "edoc_senha) VALUES (1, '127.0.0.1', " + std::to_string(servico_.Port()) + ", 'G1', 'edoc', 's3gredo')");
    db_.Execute("BEGIN korva.pkg_korva.set_empresa(1); END;");
    db_.Execute("INSERT INTO korva_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) "
                "VALUES (1, 'Campinas', 'SP', '3509502')");
    form_ = CreateForm<TF_SEFAZ>();
  }
  ~SefazTest() override {
    // The form goes while the clocks are still fixed. These are set outside this object, so they
    // are cleared here to keep the fixed time out of later tests.
    form_.reset();
    sql::SetServerClock(std::nullopt);
    SetClock(std::nullopt);
  }
  // The result runs opposite to cSit: an enabled registration (1) gives 0, a disabled one (0)
  // gives 1. When no registration could be read, the result is -1.
  int Consulta(const std::string& cnpj = "11.222.333/0001-81") { return form_->ConsultaCNPJ(1, cnpj, "SP"); }
  // Counts what reached the service, which tells an answer from the cache from a fresh one.
  size_t Pedidos() const { return servico_.Requests().size(); }
  int Guardadas() { return db_.Scalar("SELECT COUNT(*) FROM korva.cache_cadastro").AsInteger(); }

  FixtureDatabase db_;
  DocumentServiceFake servico_;
  TestDriver driver_;
  Owned<TF_SEFAZ> form_;
};

TEST_F(SefazTest, UmCadastroHabilitadoOuNao) {
  // The answer is filed under the CNPJ with its punctuation, the same text the query sends.
  servico_.SetCadastro("11.222.333/0001-81", Resposta("111", Bloco("1", "123", kEndereco)));
  EXPECT_EQ(Consulta(), 0);
  const RecordedRequest pedido = servico_.Requests().back();
  EXPECT_EQ(pedido.path, "/ManagerAPIWeb/nfe/conscad");
  // Two numbers travel: cnpj is the asking company's, from its own row, and CNPJConsCad is the one
  // looked up, with its slash encoded as %2F.
  EXPECT_EQ(pedido.query, "grupo=G1&cnpj=12345678000195&CNPJConsCad=11.222.333%2F0001-81&UF=SP");
  EXPECT_EQ(pedido.Header("encode"), "true");
  EXPECT_EQ(pedido.Header("cnpj"), "12345678000195");
  EXPECT_EQ(pedido.Header("Authorization"), "Basic " + net::Base64Encode("edoc:s3gredo"));
  const edoc::TXMLCadastro& c = form_->XMLCadastro;
  EXPECT_EQ(c.Nome, "Mercado & Filhos");
  EXPECT_EQ(c.Fantasia, "Mercadão");
  // The complement is joined to the street with a comma while the number stays apart, which is why
  // the caption below shows "Sala 2" before 10.
  EXPECT_EQ(c.Endereco, "Rua das Flores, Sala 2");
  EXPECT_EQ(c.Bairro, "Cambuí");
  EXPECT_EQ(c.Cidade, "Campinas");  // "-" in the answer: the town of the IBGE code
  EXPECT_EQ(c.CEP, "13020-000");
  EXPECT_EQ(c.RegimeApuracao, "NORMAL");
  EXPECT_EQ(form_->R_endereco1->Caption, "Rua das Flores, Sala 2 10 Cambuí Campinas-SP");
  EXPECT_EQ(form_->LProgresso->Caption, "Retorno: 111 - Consulta cadastro");

  servico_.SetCadastro("22.333.444/0001-55", Resposta("111", Bloco("0", "456")));
  EXPECT_EQ(Consulta("22.333.444/0001-55"), 1);
  // This block has no address, so an empty CEP shows that nothing was left over from the first
  // query.
  EXPECT_EQ(form_->XMLCadastro.CEP, "");

  // Any other status reads nothing, but the answer is kept.
  servico_.SetCadastro("33.444.555/0001-66", Resposta("259", ""));
  EXPECT_EQ(Consulta("33.444.555/0001-66"), -1);
  EXPECT_EQ(Guardadas(), 3);
}

// With status 112 a registration has to be chosen. The customer's 111.222 matches neither block,
// so the enabled 888 wins although the disabled 999 comes first.
TEST_F(SefazTest, VariosCadastrosEscolheOHabilitadoOuODaInscricaoDoCliente) {
  db_.Execute("INSERT INTO korva_fin.cliente (codigo_cliente, cgc, inscricao_estadual) "
              "VALUES (1, '11.222.333/0001-81', '111.222')");
  servico_.SetCadastro("11.222.333/0001-81", Resposta("112", Bloco("0", "999", kEndereco) + Bloco("1", "888")));
  EXPECT_EQ(Consulta(), 0);
  EXPECT_EQ(form_->XMLCadastro.IE, "888");

  // Compared without its dot, 99.9 is 999, so the customer's own registration now goes before the
  // enabled one.
  db_.Execute("UPDATE korva_fin.cliente SET inscricao_estadual = '99.9'");
  // Removes the answer kept by the first query, so the next one goes to the service again.
  db_.Execute("DELETE FROM korva.cache_cadastro");
  EXPECT_EQ(Consulta(), 1);  // the customer's own registration, though disabled
  EXPECT_EQ(form_->XMLCadastro.IE, "999");
  EXPECT_EQ(form_->XMLCadastro.CEP, "13020--000");  // taken as it stands, "-" before its sixth character

  // Several registrations announced but no block closed: no registration was read.
  servico_.SetCadastro("44.555.666/0001-77", Resposta("112", "<infCad><IE>1</IE><cSit>1</cSit>"));
  EXPECT_EQ(Consulta("44.555.666/0001-77"), -1);
}

TEST_F(SefazTest, CacheDeUmDiaESoRespostasComCStatDeAte4000Caracteres) {
  // The cached row is 23 hours old and the fake has no answer set, so the result 0 with no request
  // can only come from the cache.
  db_.Execute("INSERT INTO korva.cache_cadastro (cnpj, uf, xml, data) VALUES ('11.222.333/0001-81', 'SP', '" +
              Resposta("111", Bloco("1", "1")) + "', SYSDATE - 23 / 24)");
  EXPECT_EQ(Consulta(), 0);
  EXPECT_EQ(Pedidos(), 0u);

  db_.Execute("UPDATE korva.cache_cadastro SET data = SYSDATE - 25 / 24");
  // Cache and service now disagree: the stored answer is enabled, this one disabled. The result 1
  // proves that the row of 25 hours was not used.
  servico_.SetCadastro("11.222.333/0001-81", Resposta("111", Bloco("0", "1")));
  EXPECT_EQ(Consulta(), 1);
  EXPECT_EQ(Pedidos(), 1u);
  EXPECT_EQ(Guardadas(), 1);  // replaced

  const std::string base = Resposta("111", Bloco("1", "1"));
  // Pads a valid answer to an exact length. The 7 stands for the characters of <x> and </x>, so
  // the filler is total minus base minus 7, and the text comes out at 4000 or 4001.
  auto tamanho = [&](size_t total) {
    return Resposta("111", Bloco("1", "1") + "<x>" + std::string(total - base.size() - 7, 'a') + "</x>");
  };
  servico_.SetCadastro("44", tamanho(4000));
  servico_.SetCadastro("55", tamanho(4001));
  Consulta("44");
  Consulta("55");
  // An answer of exactly 4000 characters is kept; one character more and it is not stored.
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM korva.cache_cadastro WHERE cnpj = '44'").AsInteger(), 1);
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM korva.cache_cadastro WHERE cnpj = '55'").AsInteger(), 0);
}

TEST_F(SefazTest, FalhasDoServicoDaoMenosUm) {
  // The last part of the exception line becomes the reason, without its semicolon, and the status
  // stays empty. Such an answer has no cStat, so it is not cached either.
  servico_.SetCadastro("11.222.333/0001-81", "EXCEPTION|EspdManNFeException|Sefaz indisponível;tente depois");
  EXPECT_EQ(Consulta(), -1);
  EXPECT_EQ(form_->XMLCadastro.SituacaoRetorno, "");
  EXPECT_EQ(form_->XMLCadastro.MotivoRetorno, "Sefaz indisponíveltente depois");
  EXPECT_EQ(Guardadas(), 0);

  // Changes what the fake accepts, not what the form sends, so the two no longer agree.
  servico_.SetCredenciais("G1", "edoc", "outra");
  servico_.SetCadastro("22", Resposta("111", Bloco("1", "1")));
  EXPECT_EQ(Consulta("22"), -1);  // the service refuses the credentials

  db_.Execute("UPDATE korva_nfe.parametros SET edoc_porta = 1");  // nothing listens there
  EXPECT_EQ(Consulta("33"), -1);
  // The caption may tell of the failed connection, but the password must not appear in it.
  EXPECT_EQ(form_->LProgresso->Caption.find("s3gredo"), std::string::npos);

  // Without a parameters row the reason is the form's own message and not a service answer.
  db_.Execute("DELETE FROM korva_nfe.parametros");
  EXPECT_EQ(Consulta("33"), -1);
  EXPECT_EQ(form_->XMLCadastro.MotivoRetorno, "Parametros NFE não configurado para a empresa");
}

TEST_F(SefazTest, EnderecoComHttpEUsadoComoEsta) {
  // The host already brings its scheme, and the one request counted below shows that the address
  // built from it still reaches the fake.
  db_.Execute("UPDATE korva_nfe.parametros SET edoc_host = 'http://127.0.0.1'");
  EXPECT_EQ(Consulta(), 0);
  EXPECT_EQ(Pedidos(), 1u);
}

TEST_F(SefazTest, TelaComparaOEnderecoComODoCep) {
  servico_.SetCadastro("11.222.333/0001-81", Resposta("111", Bloco("1", "123", kEndereco)));
  // The CEP lookup is a shared hook, replaced here by a fixed address that differs from the
  // registration's. It receives the CEP the service answered.
  edoc::ServicosSefaz().consultaCEP = [](const std::string& cep, edoc::TEnderecoCEP& endereco) {
    EXPECT_EQ(cep, "13020-000");
    endereco = {"13020-000", "Avenida Norte Sul", "Guanabara", "Campinas", "SP"};
    return 0;
  };
  // The script runs while the form is shown modally, so it has to be registered before
  // ConsultaNovoCNPJ is called. Panel1 stays hidden until a query has succeeded.
  driver_.OnShowModal<TF_SEFAZ>([](TF_SEFAZ& f) {
    EXPECT_FALSE(f.Panel1->Visible);
    EXPECT_EQ(f.edDocumento->Text(), "11.222.333/0001-81");
    EXPECT_EQ(f.LTipoDocumento->Caption, "CNPJ");
    f.cmbUF->SetItemIndex(f.cmbUF->Items.IndexOf("SP"));
    f.cxButton1->Click();
    EXPECT_TRUE(f.Panel1->Visible);
    EXPECT_EQ(f.R_endereco2->Caption, "Avenida Norte Sul Guanabara Campinas-SP");
    // Picks the address of the CEP over the registration's, and confirming carries it into
    // XMLCadastro.
    f.R_endereco2->SetChecked(true);
    f.b_confirmar->Click();
  });
  EXPECT_EQ(form_->ConsultaNovoCNPJ(1, "11.222.333/0001-81"), 0);
  EXPECT_EQ(form_->XMLCadastro.Endereco, "Avenida Norte Sul");
  // The CEP address has no number, and the registration's 10 must not be carried over to another
  // street.
  EXPECT_EQ(form_->XMLCadastro.Numero, "");
  // Puts the default hooks back, since they outlive this form and would answer in later tests.
  edoc::ServicosSefaz() = edoc::TServicosSefaz();

  // A failed query offers a new one; No closes the form.
  db_.Execute("UPDATE korva_nfe.parametros SET edoc_porta = 1");
  // Two clicks fail, so two questions are queued: Yes keeps the form open for the second click, No
  // ends it.
  driver_.ExpectMessage("Deseja efetuar nova consulta?", mrYes).ExpectMessage("Deseja efetuar nova consulta?", mrNo);
  driver_.OnShowModal<TF_SEFAZ>([](TF_SEFAZ& f) {
    f.cmbUF->SetItemIndex(0);
    f.cxButton1->Click();
    EXPECT_TRUE(f.Visible);
    f.cxButton1->Click();
  });
  EXPECT_EQ(form_->ConsultaNovoCNPJ(1, "44.555.666/0001-77"), -1);
}

}  // namespace
}  // namespace korva::test
