// The database side's undos that delete receivables keep one with any receipt: the undo of a
// CT-e's invoicing and the undo of a road freight bill's titles refuse it, naming it, and nothing
// changes; a receivable without receipt goes with what is undone.
#include <gtest/gtest.h>

#include "platform/base/exceptions.h"
#include "server/database_setup.h"
#include "support/schema_database.h"
#include "support/temp_dir.h"

namespace korva::server {
namespace {

class TituloReceberRecebidoTest : public testing::Test {
 protected:
  TituloReceberRecebidoTest() {
    korva::test::CreateSchemaDatabase(dir_.File("base.db"), false);
    connection_ = OpenDatabase(dir_.File("base.db"));
    for (const char* sql : {
             "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, valor, "
             "valor_recebido) VALUES (900, 'CT-77-1', 1, 250, 0)",
             // A CT-e still in typing whose invoicing gave receivable 900.
             "INSERT INTO korva_fis.cte (id_cte, codigo_empresa, situacao) VALUES (77, 1, 'D')",
             "INSERT INTO korva_fis.cte_titulo_receber (id_cte, sequencial_titulo_receber) VALUES (77, 900)",
             // A printed freight bill whose receivable side is receivable 900.
             "INSERT INTO korva_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, valor_total, "
             "sequencial_titulo_receber) VALUES (5, 1, 12, 250, 900)",
         })
      connection_->Execute(sql);
  }
  std::string Valor(const std::string& sql) {
    auto statement = connection_->Prepare(sql);
    return statement->Step() ? statement->Value(0).AsString() : "(nenhuma linha)";
  }
  // Runs `bloco` in a transaction as the screens do; the refusal's text, empty when it went.
  std::string Executa(const std::string& bloco) {
    connection_->StartTransaction();
    try {
      connection_->Execute(bloco);
      connection_->Commit();
      return "";
    } catch (const EDatabaseError& erro) {
      connection_->Rollback();
      EXPECT_EQ(erro.ErrorCode(), 20001);
      return erro.what();
    }
  }

  test::TempDir dir_;
  std::unique_ptr<sql::Connection> connection_;
};

TEST_F(TituloReceberRecebidoTest, AnUndoMeetingAReceiptIsRefusedNamingTheReceivableAndKeepsEverything) {
  const struct {
    const char* caso;
    const char* bloco;
    const char* mensagem;
    const char* linhas;  // the CT-e's rows, the bill's receivable, the receivable and its receipts
  } desfazer[] = {
      {"the CT-e's invoicing", "BEGIN KORVA_FIS.PKG_CTE.DESFATURAR_CTE(0, 77); END;",
       "ORA-20001: O título a receber CT-77-1 já possui recebimento: estorne o recebimento antes de desfazer o "
       "faturamento.",
       "1|1|900|1|1"},
      {"the freight bill's titles", "BEGIN KORVA_PEC.PKG_FRETE_CTRC.DESFAZER_NOTA(5); END;",
       "O título a receber do CTRC 12 já foi recebido.", "1|1|900|1|1"},
  };
  const struct {
    const char* recebimento;
    const char* linha;
  } recebimentos[] = {
      {"cash", "INSERT INTO korva_fin.recebimento_fatura (sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto, "
               "valor_liquido, data) VALUES (900, 1, 100, 100, TRUNC(SYSDATE))"},
      {"bank movement", "INSERT INTO korva_fin.recebimento_titulo (id_recebimento_titulo, sequencial_titulo_receber, "
                        "codigo_tipo_baixa, valor_bruto, valor_liquido, data) VALUES (1, 900, 2, 250, 250, "
                        "TRUNC(SYSDATE))"},
      {"cheque", "INSERT INTO korva_fin.recebimento_titulo_cheque (id_recebimento_titulo_cheque, "
                 "sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto, valor_liquido, data) VALUES (1, 900, 3, "
                 "30, 30, TRUNC(SYSDATE))"},
  };
  const std::string linhas =
      "SELECT (SELECT COUNT(*) FROM korva_fis.cte WHERE id_cte = 77) || '|' || "
      "(SELECT COUNT(*) FROM korva_fis.cte_titulo_receber) || '|' || "
      "(SELECT NVL(sequencial_titulo_receber, 0) FROM korva_pec.frete_ctrc) || '|' || "
      "(SELECT COUNT(*) FROM korva_fin.titulo_receber) || '|' || "
      "(SELECT COUNT(*) FROM (SELECT 1 FROM korva_fin.recebimento_fatura UNION ALL SELECT 1 FROM "
      "korva_fin.recebimento_titulo UNION ALL SELECT 1 FROM korva_fin.recebimento_titulo_cheque)) FROM dual";
  for (const auto& recebimento : recebimentos) {
    connection_->Execute(recebimento.linha);
    for (const auto& caso : desfazer) {
      SCOPED_TRACE(std::string(caso.caso) + ", received by " + recebimento.recebimento);
      EXPECT_NE(Executa(caso.bloco).find(caso.mensagem), std::string::npos);
      EXPECT_EQ(Valor(linhas), caso.linhas);
    }
    for (const char* tabela : {"recebimento_fatura", "recebimento_titulo", "recebimento_titulo_cheque"})
      connection_->Execute(std::string("DELETE FROM korva_fin.") + tabela);
  }
  // Without a receipt the CT-e goes with its receivable.
  ASSERT_EQ(Valor("SELECT valor_recebido || '|' || NVL2(data_baixa, 'liquidado', 'aberto') FROM "
                  "korva_fin.titulo_receber"),
            "0|aberto");
  EXPECT_EQ(Executa("BEGIN KORVA_FIS.PKG_CTE.DESFATURAR_CTE(0, 77); END;"), "");
  EXPECT_EQ(Valor(linhas), "0|0|900|0|0");
}

}  // namespace
}  // namespace korva::server
