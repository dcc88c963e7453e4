#include "edoc/service/edoc_test_database.h"

#include "server/database_setup.h"
#include "support/test_paths.h"

namespace korva::test {

EDocTestDatabase::EDocTestDatabase() {
  server::InstallServerObjects();
  auto& connection = db_.Database().Connection();
  if (!TemTabela("korva_nfe.parametros"))
    server::RunScriptFile(connection, SourceDir() + "/server/schema/korva_nfe.sql");
  if (!TemTabela("korva_fis.empresa"))
    db_.Execute(
        "CREATE TABLE korva_fis.empresa (codigo_empresa NUMBER(6), razao_social VARCHAR2(100), cgc VARCHAR2(20), "
        "uf VARCHAR2(2), cidade VARCHAR2(60))");
  if (!TemTabela("korva_fin.parametros"))
    db_.Execute("CREATE TABLE korva_fin.parametros (codigo_empresa NUMBER(6), enviar_email_boleto NUMBER(1))");
  if (!TemTabela("korva_ven.parametros"))
    db_.Execute("CREATE TABLE korva_ven.parametros (codigo_empresa NUMBER(6), permite_contigencia_FSDA NUMBER(1))");
  if (!TemTabela("korva_nfe.nota_fiscal"))
    db_.Execute(
        "CREATE TABLE korva_nfe.nota_fiscal (id_nota_fiscal NUMBER(10), forma_emissao NUMBER(1), "
        "justificativa_contingencia VARCHAR2(256), data_contingencia DATE)");
}

bool EDocTestDatabase::TemTabela(const std::string& nome) {
  return !db_.Scalar("SELECT name FROM sqlite_master WHERE type = 'table' AND name = '" + nome + "'").IsNull();
}

void EDocTestDatabase::InserirEmpresa(int porta, const std::string& delimitador) {
  db_.Execute(
      "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc, uf, cidade) "
      "VALUES (1, 'Korva Teste', '12.345.678/0001-95', 'SP', 'Birigui')");
  db_.Execute("INSERT INTO korva_nfe.parametros (codigo_empresa, edoc_usuario, edoc_host, edoc_porta, edoc_grupo, "
              "edoc_senha, edoc_motivos_contingencia, edoc_delimitador) VALUES (1, 'operador', '127.0.0.1', '" +
              std::to_string(porta) + "', 'Grupo1', 'S3nh@Secreta', ' Sefaz fora do ar ; ;Falha de rede', '" +
              delimitador + "')");
}

}  // namespace korva::test
