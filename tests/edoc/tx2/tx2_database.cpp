#include "tx2_database.h"

#include <fstream>
#include <vector>

#include "server/database_setup.h"
#include "support/schema_database.h"
#include "support/test_paths.h"

namespace korva::test {

TX2Database::TX2Database(const std::string& fixture) {
  const std::string path = dir_.File("tx2.db");
  korva::test::CreateSchemaDatabase(path, false);
  database_ = std::make_unique<data::Database>("Data_Base");
  database_->Open(path);
  server::RunScriptFile(database_->Connection(), SourceDir() + "/tests/edoc/tx2/fixture/" + fixture);
}

TX2Database::~TX2Database() = default;

int64_t TX2Database::Execute(const std::string& sql) { return database_->Connection().Execute(sql); }

Variant TX2Database::Scalar(const std::string& sql) {
  auto statement = database_->Connection().Prepare(sql);
  Variant value = statement->Step() ? statement->Value(0) : Variant::Null();
  statement->Reset();
  return value;
}

void TX2Database::InserirNotaSimples(int id, int numero, const std::string& chave) {
  Execute(
      "INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, situacao, visualizar, "
      "numero_documento, serie, chave_acesso, natureza_operacao, finalidade, data_emissao, emit_tipo_pessoa, "
      "emit_cnpj_cpf, emit_uf, emit_crt, dest_cnpj_cpf, dest_uf) VALUES (" +
      std::to_string(id) + ", 1, 1, 'P', 1, " + std::to_string(numero) + ", 1, '" + chave +
      "', 'VENDA', 1, TO_DATE('10/05/2024', 'DD/MM/YYYY'), 'J', '12345678000195', 'SP', 3, '98765432000110', 'SP')");
}

std::vector<std::string> LinhasArquivo(const std::string& path) {
  std::ifstream input(path, std::ios::binary);
  std::vector<std::string> linhas;
  std::string linha;
  while (std::getline(input, linha)) {
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    linhas.push_back(linha);
  }
  return linhas;
}

}  // namespace korva::test
