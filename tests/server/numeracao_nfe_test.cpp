// The NF-e numbers of the demo company 1 (series 1, homologation) on either engine: the numbering
// of the manual notes and of the invoiced notes draw from one series, an invoiced note's number
// becomes its NF-e's once the NF-e is numbered (and its receivables follow), and no NF-e number is
// stored twice in a company's model, series and environment; a paper-form company's notes carry
// their number as they are written; the states the database changes around an NF-e check the
// state they change.
#include <gtest/gtest.h>

#include <optional>

#include "platform/base/exceptions.h"
#include "server/database_setup.h"
#include "support/postgres_database.h"
#include "support/schema_database.h"
#include "support/temp_dir.h"

namespace korva::server {
namespace {

enum class Motor { SQLite, PostgreSQL };

class NumeracaoNFeTest : public testing::TestWithParam<Motor> {
 protected:
  void SetUp() override {
    std::string endereco = dir_.File("demo.db");
    if (GetParam() == Motor::PostgreSQL) {
      if (!test::PostgresServer()) GTEST_SKIP() << "KORVA_POSTGRES names no PostgreSQL server";
      servidor_.emplace(/*withDialect=*/false);
      endereco = servidor_->Address();
      CreateDatabase(endereco, true);
    } else {
      test::CreateSchemaDatabase(endereco, true);
    }
    connection_ = OpenDatabase(endereco);
  }
  std::string Valor(const std::string& sql) {
    auto statement = connection_->Prepare(sql);
    return statement->Step() ? statement->Value(0).AsString() : "(nenhuma linha)";
  }
  void Fatura() { connection_->Execute("BEGIN KORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(1); END;"); }
  // The manager takes a note of order `pedido` into processing, which numbers its NF-e.
  void Numera(const std::string& pedido) {
    connection_->Execute("UPDATE korva_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal = "
                         "(SELECT id_nota_fiscal FROM korva_mat.nota_saida WHERE sequencial_pedido = " + pedido + ")");
  }
  // A manual note saved with its number (its NF-e comes when it is closed).
  void NotaAvulsa(int chave, int numero) {
    connection_->Execute("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, origem, "
                         "especie, serie) VALUES (" + std::to_string(chave) + ", " +
                         std::to_string(numero) + ", 1, 'M', 'NFe', '1')");
  }
  std::string Refusal(const std::string& sql) {
    try {
      connection_->Execute(sql);
    } catch (const EDatabaseError& error) {
      auto traducao = connection_->Prepare("SELECT korva.pkg_erro.mensagem_erro(:mensagem) FROM dual");
      traducao->Bind("MENSAGEM", Variant(std::string(error.what())));
      traducao->Step();
      return traducao->Value(0).AsString();
    }
    return "(aceito)";
  }

  test::TempDir dir_;
  std::optional<test::PostgresDatabase> servidor_;
  std::unique_ptr<sql::Connection> connection_;
};

TEST_P(NumeracaoNFeTest, ManualAndInvoicedNotesDrawFromOneSeries) {
  Fatura();
  // The invoiced notes are numbered with their keys (10000 …) until their NF-e is: those keys are
  // no fiscal numbers, so a manual note is proposed the series' first.
  EXPECT_EQ(Valor("SELECT korva_mat.gerar_numero_nfe(1, 'NS') FROM dual"), "1");
  NotaAvulsa(900, 1);
  // The invoiced NF-e steps over the number the manual note holds for its own NF-e.
  Numera("1");
  EXPECT_EQ(Valor("SELECT n.numero_documento FROM korva_nfe.nota_fiscal n, korva_mat.nota_saida s "
                  "WHERE n.id_nota_fiscal = s.id_nota_fiscal AND s.sequencial_pedido = 1"),
            "2");
  EXPECT_EQ(Valor("SELECT korva_mat.gerar_numero_nfe(1, 'NS') FROM dual"), "3");
}

TEST_P(NumeracaoNFeTest, AnInvoicedNoteTakesItsNFeNumberAndItsReceivablesFollow) {
  Fatura();
  // The invoicing numbers the receivables after their notes; one of ICMS paid in advance says so.
  connection_->Execute("UPDATE korva_fin.titulo_receber SET numero_titulo = 'ICMS Antecipado / ' || numero_titulo "
                       "WHERE sequencial_titulo_receber IN (SELECT r.sequencial_titulo_receber "
                       "FROM korva_fin.relacionamento_titulo_receber r WHERE r.sequencial_pedido = 2)");
  Numera("1");
  Numera("2");
  EXPECT_EQ(Valor("SELECT LISTAGG(s.nota_saida || '=' || n.numero_documento, ',') WITHIN GROUP (ORDER BY s.sequencial_pedido) "
                  "FROM korva_mat.nota_saida s, korva_nfe.nota_fiscal n WHERE n.id_nota_fiscal = s.id_nota_fiscal "
                  "AND s.sequencial_romaneio = 1"),
            "1=1,2=2,10002=");
  EXPECT_EQ(Valor("SELECT LISTAGG(numero_titulo, ',') WITHIN GROUP (ORDER BY sequencial_titulo_receber) "
                  "FROM korva_fin.titulo_receber WHERE sequencial_romaneio = 1"),
            "1-1,ICMS Antecipado / 2-1,10002-1");
}

// The day's second load list (orders 4 and 5) invoiced first: its notes, their NF-e and their
// receivables carry one number each, the NF-e's, in the order the NF-e are numbered and whatever
// their orders' numbers.
TEST_P(NumeracaoNFeTest, ANoteItsNFeAndItsReceivablesCarryTheNFeNumberWhateverTheOrders) {
  connection_->Execute("BEGIN KORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(2); END;");
  const std::string numeros =
      "SELECT LISTAGG(s.sequencial_pedido || ':' || s.nota_saida || ':' || NVL(TO_CHAR(n.numero_documento), '-') || "
      "       ':' || t.numero_titulo, ',') WITHIN GROUP (ORDER BY s.sequencial_pedido) "
      "  FROM korva_mat.nota_saida s, korva_nfe.nota_fiscal n, korva_fin.titulo_receber t "
      " WHERE n.id_nota_fiscal = s.id_nota_fiscal AND t.sequencial_nota_saida = s.sequencial_nota_saida "
      "   AND s.sequencial_romaneio = 2";
  EXPECT_EQ(Valor(numeros), "4:10000:-:10000-1,5:10001:-:10001-1");
  Numera("4");
  Numera("5");
  EXPECT_EQ(Valor(numeros), "4:1:1:1-1,5:2:2:2-1");
}

// A company that prints its notes on paper forms has its NF-e numbered as the invoicing writes
// them: the notes and their receivables carry that number from the start.
TEST_P(NumeracaoNFeTest, APaperFormCompanysInvoicedNotesCarryTheirNumberAsTheyAreWritten) {
  connection_->Execute("UPDATE korva_ven.parametros SET utiliza_nfe = 0 WHERE codigo_empresa = 1");
  connection_->Execute("BEGIN KORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(2); END;");
  EXPECT_EQ(Valor("SELECT LISTAGG(s.sequencial_pedido || ':' || s.nota_saida || ':' || n.numero_documento || ':' || "
                  "       t.numero_titulo, ',') WITHIN GROUP (ORDER BY s.sequencial_pedido) "
                  "  FROM korva_mat.nota_saida s, korva_nfe.nota_fiscal n, korva_fin.titulo_receber t "
                  " WHERE n.id_nota_fiscal = s.id_nota_fiscal AND t.sequencial_nota_saida = s.sequencial_nota_saida "
                  "   AND s.sequencial_romaneio = 2"),
            "4:1:1:1-1,5:2:2:2-1");
}

TEST_P(NumeracaoNFeTest, AnNFeNumberIsStoredOnceInItsCompanyModelSeriesAndEnvironment) {
  Fatura();
  Numera("1");
  const std::string recusa =
      "Este número de NF-e já foi utilizado por outra nota da empresa, no mesmo modelo, série e ambiente: nada foi "
      "gravado. Verifique a numeração da nota e tente novamente.";
  const std::string segunda =
      "(SELECT id_nota_fiscal FROM korva_mat.nota_saida WHERE sequencial_pedido = 2)";
  EXPECT_EQ(Refusal("UPDATE korva_nfe.nota_fiscal SET numero_documento = 1 WHERE id_nota_fiscal = " + segunda), recusa);
  EXPECT_EQ(Refusal("INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, serie, numero_documento, "
                    "codigo_modelo_documento) VALUES (990, 1, 1, 1, '55')"),
            recusa);
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM korva_nfe.nota_fiscal WHERE codigo_empresa = 1 AND numero_documento = 1"), "1");
  // Another series, model or environment has a numbering of its own.
  EXPECT_EQ(Refusal("UPDATE korva_nfe.nota_fiscal SET serie = 2, numero_documento = 1 WHERE id_nota_fiscal = " + segunda),
            "(aceito)");
  EXPECT_EQ(Refusal("INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, serie, numero_documento, "
                    "codigo_modelo_documento) VALUES (991, 1, 1, 1, '65')"),
            "(aceito)");
  EXPECT_EQ(Refusal("INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, serie, numero_documento, "
                    "tipo_ambiente) VALUES (992, 1, 1, 1, 1)"),
            "(aceito)");
}

// A note without series is of a series of its own, and one without model of a model of its own:
// neither lets a number be stored twice.
TEST_P(NumeracaoNFeTest, AnNFeWithoutSeriesOrModelIsNumberedOnceAsWell) {
  Fatura();
  Numera("1");
  const std::string recusa =
      "Este número de NF-e já foi utilizado por outra nota da empresa, no mesmo modelo, série e ambiente: nada foi "
      "gravado. Verifique a numeração da nota e tente novamente.";
  const std::string primeira = "(SELECT id_nota_fiscal FROM korva_mat.nota_saida WHERE sequencial_pedido = 1)";
  const std::string segunda = "(SELECT id_nota_fiscal FROM korva_mat.nota_saida WHERE sequencial_pedido = 2)";
  EXPECT_EQ(Refusal("UPDATE korva_nfe.nota_fiscal SET serie = NULL WHERE id_nota_fiscal = " + primeira), "(aceito)");
  EXPECT_EQ(Refusal("UPDATE korva_nfe.nota_fiscal SET serie = NULL, numero_documento = 1, tipo_ambiente = "
                    "(SELECT tipo_ambiente FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = " + primeira +
                    ") WHERE id_nota_fiscal = " + segunda),
            recusa);
  EXPECT_EQ(Refusal("UPDATE korva_nfe.nota_fiscal SET serie = 1, codigo_modelo_documento = NULL WHERE id_nota_fiscal = " +
                    primeira),
            "(aceito)");
  EXPECT_EQ(Refusal("INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, serie, numero_documento) "
                    "VALUES (993, 1, 1, 1)"),
            recusa);
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM korva_nfe.nota_fiscal WHERE codigo_empresa = 1 AND numero_documento = 1"), "1");
  // Of its own: the same number in series 1 and without series, of model 55 and without model,
  // stand apart.
  EXPECT_EQ(Refusal("INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, serie, numero_documento, "
                    "codigo_modelo_documento) VALUES (994, 1, 1, 1, '55')"),
            "(aceito)");
  EXPECT_EQ(Refusal("INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, serie, numero_documento, "
                    "codigo_modelo_documento) VALUES (995, 1, NULL, 1, '55')"),
            "(aceito)");
}

// The states the database changes around an NF-e check the state they change. A cancellation
// recorded while the service still processes the NF-e leaves its note as it is, which becomes
// cancelled once the NF-e is; a denial is refused for an NF-e authorised meanwhile; undoing an
// invoicing is refused while a note's NF-e is in processing, with nothing changed.
TEST_P(NumeracaoNFeTest, StateChangesOfTheDatabaseCheckTheStateTheyChange) {
  Fatura();
  Numera("1");
  const std::string nota = "(SELECT id_nota_fiscal FROM korva_mat.nota_saida WHERE sequencial_pedido = 1)";
  const auto situacoes = [&] {
    return Valor("SELECT n.situacao || '|' || f.situacao FROM korva_mat.nota_saida n, korva_nfe.nota_fiscal f "
                 "WHERE f.id_nota_fiscal = n.id_nota_fiscal AND n.sequencial_pedido = 1");
  };
  EXPECT_EQ(Refusal("BEGIN korva_nfe.pkg_nota_fiscal.cancelar_nfe(" + nota +
                    ", 0, 'Erro na Digitação da Nota Fiscal', SYSDATE, NULL, NULL, NULL); END;"),
            "(aceito)");
  EXPECT_EQ(situacoes(), "G|P");
  EXPECT_EQ(Refusal("BEGIN KORVA_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO(1, 1); END;"),
            "A NF-e 1 do romaneio 1 está em Processamento: o faturamento não pode ser desfeito.");
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM korva_mat.nota_saida WHERE sequencial_romaneio = 1"), "3");
  // The manager records the service's confirmation.
  EXPECT_EQ(Refusal("UPDATE korva_nfe.nota_fiscal SET situacao = 'C' WHERE id_nota_fiscal = " + nota), "(aceito)");
  EXPECT_EQ(situacoes(), "C|C");

  Numera("2");
  const std::string segunda = "(SELECT id_nota_fiscal FROM korva_mat.nota_saida WHERE sequencial_pedido = 2)";
  EXPECT_EQ(Refusal("UPDATE korva_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = " + segunda), "(aceito)");
  EXPECT_EQ(Refusal("BEGIN korva_nfe.pkg_nota_fiscal.denegar_nfe_facade(" + segunda + "); END;"),
            "A NF-e não está em digitação nem em processamento: sua denegação não foi registrada.");
  EXPECT_EQ(Valor("SELECT situacao FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = " + segunda), "A");
  Numera("3");
  const std::string terceira = "(SELECT id_nota_fiscal FROM korva_mat.nota_saida WHERE sequencial_pedido = 3)";
  EXPECT_EQ(Refusal("BEGIN korva_nfe.pkg_nota_fiscal.denegar_nfe_facade(" + terceira + "); END;"), "(aceito)");
  EXPECT_EQ(Valor("SELECT situacao FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = " + terceira), "G");
}

INSTANTIATE_TEST_SUITE_P(Motores, NumeracaoNFeTest, testing::Values(Motor::SQLite, Motor::PostgreSQL),
                         [](const testing::TestParamInfo<Motor>& info) {
                           return info.param == Motor::PostgreSQL ? std::string("PostgreSQL") : std::string("SQLite");
                         });

}  // namespace
}  // namespace korva::server
