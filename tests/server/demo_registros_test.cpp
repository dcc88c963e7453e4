// Every party of the demo company is registered as the tax authority knows it: each CNPJ and CPF
// with its check digits, each state registration with the check digits of its state's rule (the
// document service refuses a note whose issuer's or recipient's registration fails it).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/document_numbers.h"
#include "server/database_setup.h"
#include "services/edoc/inscricao_estadual.h"
#include "support/schema_database.h"
#include "support/temp_dir.h"

namespace korva::server {
namespace {

// Where the demo keeps registrations: each row gives who, the state, the CNPJ or CPF and the
// state registration (NULL where the table keeps none).
const struct {
  const char* oque;
  const char* sql;
} kCadastros[] = {
    {"companies", "SELECT 'empresa ' || codigo_empresa, uf, cgc, inscricao_estadual FROM korva_fis.empresa"},
    {"customers", "SELECT 'cliente ' || codigo_cliente, uf, cgc, inscricao_estadual FROM korva_fin.cliente"},
    {"entities",
     "SELECT 'entidade ' || id_entidade, uf, cpf_cnpj, "
     "       CASE WHEN LENGTH(korva.so_numero(cpf_cnpj)) = 14 THEN rg_inscricao END FROM korva_ven.entidade"},
    {"carriers", "SELECT 'transportadora ' || sequencial_transportadora, uf, cgc, inscricao_estadual "
                 "FROM korva_ven.transportadora"},
    {"suppliers", "SELECT 'fornecedor ' || codigo_fornecedor, uf, cgc, inscricao_estadual FROM korva_mat.fornecedor"},
    {"shops", "SELECT 'loja ' || e.codigo_empresa, c.uf, e.cgc, e.inscricao_estadual "
              "FROM korva_pdv.empresa e, korva_pdv.cidade c WHERE c.codigo_cidade (+) = e.codigo_cidade"},
    // An unidentified consumer's coupon carries eleven zeros, which is no CPF.
    {"shop customers", "SELECT 'consumidor ' || id_cliente, NULL, cpf_cnpj, inscricao_estadual FROM korva_pdv.cliente "
                       "WHERE korva.so_numero(cpf_cnpj) <> '00000000000'"},
    {"vehicle owners", "SELECT 'proprietário ' || codigo_proprietario, uf, cnpj_cpf, inscricao_estadual "
                       "FROM korva_fro.proprietario"},
    {"electronic notes' issuers",
     "SELECT 'nota ' || id_nota_fiscal || ' emitente', emit_uf, emit_cnpj_cpf, emit_ie FROM korva_nfe.nota_fiscal"},
    {"electronic notes' recipients",
     "SELECT 'nota ' || id_nota_fiscal || ' destinatário', dest_uf, dest_cnpj_cpf, dest_ie FROM korva_nfe.nota_fiscal"},
};

std::string Digitos(const std::string& texto) {
  std::string digitos;
  for (char c : texto)
    if (c >= '0' && c <= '9') digitos += c;
  return digitos;
}

TEST(DemoRegistrosTest, EveryPartysCnpjCpfAndStateRegistrationHasTheCheckDigitsOfItsRule) {
  test::TempDir dir;
  test::CreateSchemaDatabase(dir.File("demo.db"), true);
  auto connection = OpenDatabase(dir.File("demo.db"));
  for (const auto& cadastro : kCadastros) {
    SCOPED_TRACE(cadastro.oque);
    auto statement = connection->Prepare(cadastro.sql);
    int linhas = 0;
    while (statement->Step()) {
      ++linhas;
      auto texto = [&](size_t coluna) {
        return statement->Value(coluna).IsNull() ? std::string() : statement->Value(coluna).AsString();
      };
      const std::string quem = texto(0), uf = texto(1), documento = Digitos(texto(2)), inscricao = texto(3);
      if (!documento.empty()) {
        EXPECT_TRUE(documento.size() == 14 ? ValidCnpj(documento) : documento.size() == 11 && ValidCpf(documento))
            << quem << ": CNPJ/CPF " << texto(2);
      }
      if (!inscricao.empty() && inscricao != "ISENTO" && uf != "EX") {
        EXPECT_TRUE(services::InscricaoEstadualValida(uf, inscricao)) << quem << ": IE " << inscricao << " (" << uf << ")";
      }
    }
    EXPECT_GT(linhas, 0) << "no rows";
  }
}

}  // namespace
}  // namespace korva::server
