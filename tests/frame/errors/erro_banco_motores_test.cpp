// Each error of the database engine that a screen's statement meets, on either engine (a
// database file, or a database of its own on the PostgreSQL server KORVA_POSTGRES names), reaches
// the error form as one Portuguese line saying what happened and what to do: the clerk never
// reads the engine's text nor the statement, which stay the technical message (the copy item)
// and go to the technical log. The ERP's own foreign keys and checks, which the dialect does not
// declare, are made in the engine's own SQL, as the ERP's database has them.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "frame/errors/f_erro.h"
#include "frame/forms/global_form5.h"
#include "platform/base/application.h"
#include "platform/data/database.h"
#include "platform/data/query.h"
#include "support/engine_schema_database.h"
#include "support/postgres_database.h"
#include "support/scripted_driver_helpers.h"
#include "support/temp_dir.h"

namespace korva {
namespace {

// A screen whose button runs the statement it is given.
class TF_Gravacao : public TF_Single_Form5 {
  KORVA_COMPONENT(TF_Gravacao, TF_Single_Form5)

 public:
  explicit TF_Gravacao(TComponent* owner) : TF_Single_Form5(owner) {
    B_Executa = AddToolbarButton(*this, ToolBar1, "B_Executa", "&Executa");
    B_Executa->OnClick = [this](TObject*) {
      data::Query query("Data_Base");
      query.SQL.SetText(comando);
      if (comando.rfind("SELECT", 0) == 0) query.Open();
      else query.ExecSQL();
    };
  }
  TSpeedButton* B_Executa;
  std::string comando;
};

enum class Motor { SQLite, PostgreSQL };

class ErroBancoMotoresTest : public testing::TestWithParam<Motor> {
 protected:
  void SetUp() override {
    if (GetParam() == Motor::PostgreSQL && !test::PostgresServer()) GTEST_SKIP() << "KORVA_POSTGRES names no PostgreSQL server";
    base_.emplace(GetParam() == Motor::PostgreSQL, dir_.File("erros.db"));
    banco_.Open(base_->Address());
    sql::Connection& conexao = banco_.Connection();
    conexao.Execute("CREATE TABLE erro_grupo (codigo NUMBER(5) PRIMARY KEY, nome VARCHAR2(20) NOT NULL)");
    if (GetParam() == Motor::SQLite) {
      conexao.ExecuteNative(
          "PRAGMA foreign_keys = ON;"
          "CREATE TABLE erro_item (codigo NUMBER(5) PRIMARY KEY, grupo NUMBER(5) REFERENCES erro_grupo (codigo),"
          " preco NUMBER(10,2) CONSTRAINT ck_item_preco CHECK (preco >= 0));");
    } else {
      conexao.Execute("CREATE TABLE erro_item (codigo NUMBER(5) PRIMARY KEY, grupo NUMBER(5), preco NUMBER(10,2))");
      conexao.ExecuteNative(
          "ALTER TABLE erro_item ADD CONSTRAINT fk_item_grupo FOREIGN KEY (\"GRUPO\") REFERENCES erro_grupo "
          "(\"CODIGO\");"
          "ALTER TABLE erro_item ADD CONSTRAINT ck_item_preco CHECK (\"PRECO\" >= 0);");
    }
    conexao.Execute("INSERT INTO erro_grupo VALUES (1, 'Carnes')");
    conexao.Execute("INSERT INTO erro_grupo VALUES (2, '31/02/2026 x')");
    conexao.Execute("INSERT INTO erro_item VALUES (1, 1, 10)");
    erro_ = CreateForm<TF_Erro>();
    Application::Instance().SetExceptionHandler([this](const std::exception& e) { erro_->Translate(erro_.get(), e); });
    tela_ = CreateForm<TF_Gravacao>();
  }
  void TearDown() override { Application::Instance().SetExceptionHandler(anterior_); }

  test::TempDir dir_;
  std::optional<test::EngineSchemaDatabase> base_;
  data::Database banco_{"Data_Base"};
  test::TestDriver driver_;
  Owned<TF_Erro> erro_;
  Owned<TF_Gravacao> tela_;
  Application::ExceptionHandler anterior_ = Application::Instance().GetExceptionHandler();
};

TEST_P(ErroBancoMotoresTest, EachEngineErrorIsToldInPortugueseAndItsTextKeptForSupport) {
  const struct {
    const char* comando;
    const char* mensagem;
  } casos[] = {
      {"INSERT INTO erro_grupo VALUES (1, 'Aves')",
       "A gravação foi recusada porque já existe um registro com esse mesmo valor, que não pode se repetir. Verifique "
       "se o registro já foi incluído ou informe outro valor."},
      {"INSERT INTO erro_grupo (codigo) VALUES (3)",
       "A gravação foi recusada porque o campo NOME é obrigatório e não foi preenchido. Preencha-o e tente novamente."},
      {"UPDATE erro_grupo SET nome = NULL WHERE codigo = 1",
       "A gravação foi recusada porque o campo NOME é obrigatório e não foi preenchido. Preencha-o e tente novamente."},
      {"INSERT INTO erro_item VALUES (2, 99, 5)",
       "A gravação foi recusada porque um código informado não existe no cadastro a que se refere. Verifique o código "
       "(ou cadastre-o antes) e tente novamente."},
      {"DELETE FROM erro_grupo WHERE codigo = 1",
       "O registro não pode ser excluído nem ter o código alterado porque há outros registros ligados a ele. Exclua "
       "ou altere antes os registros ligados e tente novamente."},
      {"INSERT INTO erro_item VALUES (3, 1, -5)",
       "A gravação foi recusada porque um valor informado não é aceito pelas regras do cadastro. Verifique os valores "
       "informados e tente novamente."},
      {"SELECT codigo FROM tabela_que_nao_existe",
       "A operação usa uma tabela que não existe no banco de dados ou a que o usuário não tem acesso. Chame o suporte "
       "técnico informando o erro ORA-00942."},
      {"SELECT campo_que_nao_existe FROM erro_grupo",
       "A operação usa um campo ou uma função que não existe no banco de dados. Chame o suporte técnico informando o "
       "erro ORA-00904."},
      {"SELECT codigo / 0 FROM erro_grupo",
       "A operação dividiu um valor por zero. Verifique os valores informados (quantidades, pesos, preços, "
       "percentuais) e tente novamente."},
      {"SELECT TO_NUMBER(nome) FROM erro_grupo",
       "Um texto foi usado onde era esperado um número. Verifique os valores informados e tente novamente."},
      {"SELECT TO_DATE(nome, 'DD/MM/YYYY') FROM erro_grupo WHERE codigo = 2",
       "Uma data informada não existe ou não está no formato esperado (dia/mês/ano). Verifique as datas informadas e "
       "tente novamente."},
      {"INSERT INTO erro_grupo VALUES (4, 'Um nome longo demais para o grupo')",
       "O campo NOME aceita no máximo 20 caracteres; foram informados 33."},
      {"INSERT INTO erro_grupo VALUES (123456, 'Ovos')",
       "O valor informado para CODIGO ultrapassa o máximo aceito, 99.999."},
      {"SELECT sequencia_que_nao_existe.NEXTVAL FROM dual",
       "O banco de dados não conseguiu concluir a operação (erro ORA-02289). Tente novamente; se o erro continuar, "
       "chame o suporte técnico informando esse erro."},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.comando);
    testing::internal::CaptureStderr();
    int mostrado = 0;
    driver_.OnShowModal<TF_Erro>([&](TF_Erro& f) {
      ++mostrado;
      EXPECT_EQ(f.Memo1->Text(), std::string(caso.mensagem) + "\r\n");
      // The engine's text and the statement are the technical message.
      EXPECT_NE(f.sMensagemTecnica.find("ORA-"), std::string::npos) << f.sMensagemTecnica;
      f.SpeedButton1->Click();
    });
    tela_->comando = caso.comando;
    tela_->B_Executa->Click();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(mostrado, 1);
    EXPECT_NE(log.find("korva [erro do banco de dados]: " + erro_->sMensagemTecnica.substr(0, 9)), std::string::npos)
        << log;
  }
  // Nothing of the refused statements was written.
  EXPECT_EQ(banco_.Connection().Execute("UPDATE erro_grupo SET nome = nome"), 2);
  EXPECT_EQ(banco_.Connection().Execute("UPDATE erro_item SET preco = preco"), 1);
}

INSTANTIATE_TEST_SUITE_P(Motores, ErroBancoMotoresTest, testing::Values(Motor::SQLite, Motor::PostgreSQL),
                         [](const testing::TestParamInfo<Motor>& info) {
                           return info.param == Motor::PostgreSQL ? std::string("PostgreSQL") : std::string("SQLite");
                         });

}  // namespace
}  // namespace korva
