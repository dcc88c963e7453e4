// What the database side writes around the invoicing of the demo's first load list: receivables
// in the instalments of each order's payment condition, the trip CT-e's documents, and, once the
// notes' NF-e are authorised, the outbound notes issued with their keys and the CT-e's documents
// with theirs.
#include <gtest/gtest.h>

#include "platform/base/exceptions.h"
#include "server/database_setup.h"
#include "support/schema_database.h"
#include "support/temp_dir.h"

namespace korva::server {
namespace {

class FaturamentoServidorTest : public testing::Test {
 protected:
  FaturamentoServidorTest() {
    korva::test::CreateSchemaDatabase(dir_.File("demo.db"), true);
    connection_ = OpenDatabase(dir_.File("demo.db"));
  }
  std::string Valor(const std::string& sql) {
    auto statement = connection_->Prepare(sql);
    return statement->Step() ? statement->Value(0).AsString() : "(nenhuma linha)";
  }
  std::string Linhas(const std::string& sql) {
    auto statement = connection_->Prepare(sql);
    std::string linhas;
    while (statement->Step()) linhas += statement->Value(0).AsString() + "\n";
    return linhas;
  }
  void Fatura() { connection_->Execute("BEGIN KORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(1); END;"); }
  // What the manager does to a note's NF-e when it is sent and authorised.
  void Autoriza(const std::string& pedido) {
    const std::string nota = "(SELECT id_nota_fiscal FROM korva_mat.nota_saida WHERE sequencial_pedido = " + pedido + ")";
    connection_->Execute("UPDATE korva_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal = " + nota);
    connection_->Execute("UPDATE korva_nfe.nota_fiscal SET situacao = 'A', numero_protocolo = '135' "
                         "WHERE id_nota_fiscal = " + nota);
  }

  test::TempDir dir_;
  std::unique_ptr<sql::Connection> connection_;
};

TEST_F(FaturamentoServidorTest, ReceivablesFollowTheOrdersPaymentCondition) {
  // Order 1 (11.822,95) in three instalments; order 2 in cash (a condition without instalments);
  // order 3 keeps the demo's 28 days.
  connection_->Execute("INSERT INTO korva_ven.condicao_pagamento (sequencial_condicao_pagamento, "
                       "codigo_condicao_pagamento, descricao) VALUES (2, '28/56/84', '28/56/84 dias')");
  for (const char* parcela : {"(2, 1, 28)", "(2, 2, 56)", "(2, 3, 84)"})
    connection_->Execute(std::string("INSERT INTO korva_ven.parcela_condicao (sequencial_condicao_pagamento, numero, "
                                     "dias) VALUES ") + parcela);
  connection_->Execute("INSERT INTO korva_ven.condicao_pagamento (sequencial_condicao_pagamento, "
                       "codigo_condicao_pagamento, descricao) VALUES (3, 'AV', 'À vista')");
  connection_->Execute("UPDATE korva_ven.pedido SET sequencial_condicao_pagamento = 2 WHERE sequencial_pedido = 1");
  connection_->Execute("UPDATE korva_ven.pedido SET sequencial_condicao_pagamento = 3 WHERE sequencial_pedido = 2");
  Fatura();
  const std::string titulos =
      "SELECT t.numero_titulo || '|' || t.valor || '|' || (t.data_vencimento - t.data_emissao) || '|' || "
      "(t.data_vencimento_original - t.data_emissao) || '|' || r.sequencial_pedido "
      "FROM korva_fin.titulo_receber t, korva_fin.relacionamento_titulo_receber r "
      "WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber AND t.sequencial_romaneio = 1 "
      "ORDER BY t.sequencial_titulo_receber";
  // Numbered after their notes, which carry their keys until their NF-e are numbered, and then
  // after the NF-e's numbers.
  EXPECT_EQ(Linhas(titulos),
            "10000-1|3940,98|28|28|1\n"
            "10000-2|3940,98|56|56|1\n"
            "10000-3|3940,99|84|84|1\n"
            "10001-1|7500|0|0|2\n"
            "10002-1|293,58|28|28|3\n");
  for (const char* pedido : {"1", "2", "3"}) Autoriza(pedido);
  EXPECT_EQ(Linhas(titulos),
            "1-1|3940,98|28|28|1\n"
            "1-2|3940,98|56|56|1\n"
            "1-3|3940,99|84|84|1\n"
            "2-1|7500|0|0|2\n"
            "3-1|293,58|28|28|3\n");
}

TEST_F(FaturamentoServidorTest, TheTripCTeCarriesTheNoteOfTheOrderItTransports) {
  // The demo's trip CT-e of load list 1 carries order 1002 (key 2) only.
  Fatura();
  EXPECT_EQ(Linhas("SELECT d.id_cte || '|' || d.modelo || '|' || d.valor_nota || '|' || d.valor_icms || '|' || "
                   "d.cfop || '|' || d.emitente_cpf_cnpj || '|' || NVL(d.nfe_chave_acesso, '-') "
                   "FROM korva_fis.cte_documento d, korva_mat.nota_saida n "
                   "WHERE n.id_nota_fiscal = d.id_nota_fiscal ORDER BY d.id_cte_documento"),
            "101|55|7500|900|6101|11222333000181|-\n");

  Autoriza("2");
  EXPECT_EQ(Valor("SELECT CASE WHEN d.nfe_chave_acesso = n.chave_acesso AND LENGTH(d.nfe_chave_acesso) = 44 "
                  "THEN 'chave' ELSE NVL(d.nfe_chave_acesso, '-') END || '|' || d.numero || '|' || d.serie "
                  "FROM korva_fis.cte_documento d, korva_nfe.nota_fiscal n WHERE n.id_nota_fiscal = d.id_nota_fiscal"),
            "chave|" + Valor("SELECT numero_documento FROM korva_nfe.nota_fiscal n, korva_mat.nota_saida s "
                             "WHERE s.id_nota_fiscal = n.id_nota_fiscal AND s.sequencial_pedido = 2") + "|1");

  // Undoing the invoicing of the load list takes the documents of its notes off the CT-e (the
  // demo's CT-e 90, authorised before, keeps the packer's note it carried).
  connection_->Execute("BEGIN KORVA_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO(1, 1); END;");
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM korva_fis.cte_documento WHERE id_cte <> 90"), "1");
}

TEST_F(FaturamentoServidorTest, AnAuthorisedNFeIssuesItsInvoicedNoteWithItsKey) {
  Fatura();
  EXPECT_EQ(Linhas("SELECT sequencial_pedido || '|' || situacao || '|' || NVL(chave_acesso_nfe, '-') "
                   "FROM korva_mat.nota_saida WHERE sequencial_romaneio = 1 ORDER BY sequencial_pedido"),
            "1|G|-\n2|G|-\n3|G|-\n");
  Autoriza("1");
  Autoriza("3");
  EXPECT_EQ(Linhas("SELECT s.sequencial_pedido || '|' || s.situacao || '|' || "
                   "CASE WHEN s.chave_acesso_nfe = n.chave_acesso AND LENGTH(n.chave_acesso) = 44 THEN 'chave' "
                   "ELSE NVL(s.chave_acesso_nfe, '-') END "
                   "FROM korva_mat.nota_saida s, korva_nfe.nota_fiscal n "
                   "WHERE n.id_nota_fiscal = s.id_nota_fiscal AND s.sequencial_romaneio = 1 ORDER BY s.sequencial_pedido"),
            "1|I|chave\n2|G|-\n3|I|chave\n");
  // A cancelled note stays cancelled when its NF-e is answered authorised again.
  connection_->Execute("UPDATE korva_mat.nota_saida SET situacao = 'C' WHERE sequencial_pedido = 2");
  Autoriza("2");
  EXPECT_EQ(Valor("SELECT situacao FROM korva_mat.nota_saida WHERE sequencial_pedido = 2"), "C");
}

// Each invoiced order's note is on the load list (its note-item row, type 'GE') and its receivables'
// duplicatas are generated, not yet printed ('G'); undoing one order's invoicing takes its note's
// rows, receivables and their relations away with the note, and leaves the other orders' as they are.
TEST_F(FaturamentoServidorTest, UndoingAnOrdersInvoicingTakesItsNotesLoadListRowsAndReceivablesAway) {
  Fatura();
  const auto porPedido = [this] {
    return Linhas(
        "SELECT p.sequencial_pedido || '|' || "
        "(SELECT COUNT(*) FROM korva_ven.item_romaneio i, korva_mat.nota_saida n WHERE i.sequencial_romaneio = 1 "
        "   AND i.sequencial_pedido = p.sequencial_pedido AND i.sequencial_nota_saida = n.sequencial_nota_saida "
        "   AND i.tipo_item = 'GE') || '|' || "
        "(SELECT LISTAGG(t.situacao_duplicata, ',') WITHIN GROUP (ORDER BY t.sequencial_titulo_receber) "
        "   FROM korva_fin.titulo_receber t, korva_fin.relacionamento_titulo_receber rt "
        "  WHERE t.sequencial_romaneio = 1 AND rt.sequencial_titulo_receber = t.sequencial_titulo_receber "
        "    AND rt.sequencial_pedido = p.sequencial_pedido) || '|' || "
        "(SELECT COUNT(*) FROM korva_fin.relacionamento_titulo_receber r WHERE r.sequencial_pedido = "
        "   p.sequencial_pedido) || '|' || p.situacao "
        "FROM korva_ven.pedido p WHERE p.sequencial_romaneio = 1 ORDER BY p.sequencial_pedido");
  };
  EXPECT_EQ(porPedido(), "1|1|G|1|F\n2|1|G|1|F\n3|1|G|1|F\n");
  connection_->Execute("BEGIN KORVA_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO(1, 2); END;");
  EXPECT_EQ(porPedido(), "1|1|G|1|F\n2|0||0|A\n3|1|G|1|F\n");
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM korva_fin.titulo_receber t WHERE NOT EXISTS (SELECT 1 FROM "
                  "korva_mat.nota_saida n WHERE n.sequencial_nota_saida = t.sequencial_nota_saida) "
                  "AND t.sequencial_romaneio = 1"),
            "0");
}

// An order whose receivable was received, in whole or in part and by any kind of receipt, keeps its
// invoicing: the undo is refused naming the receivable, and the notes, the receivable and its
// receipt stay as they were. A printed note refuses it naming its order, also when the whole load
// list is undone.
TEST_F(FaturamentoServidorTest, AnUndoMeetingAReceiptOrAPrintedNoteIsRefusedNamingItAndKeepsEverything) {
  struct Caso {
    const char* recebimento;
    const char* pedido;  // the order undone ("NULL": the whole load list)
    const char* mensagem;
  };
  const Caso casos[] = {
      {"INSERT INTO korva_fin.recebimento_fatura (sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto, "
       "valor_liquido, data) VALUES (10001, 1, 7500, 7500, TRUNC(SYSDATE))",
       "2", "O título a receber 10001-1 já possui recebimento"},
      {"INSERT INTO korva_fin.recebimento_fatura (sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto, "
       "valor_liquido, data) VALUES (10001, 1, 300, 300, TRUNC(SYSDATE))",
       "NULL", "O título a receber 10001-1 já possui recebimento"},
      {"INSERT INTO korva_fin.recebimento_titulo (id_recebimento_titulo, sequencial_titulo_receber, codigo_tipo_baixa, "
       "valor_bruto, valor_liquido, data) VALUES (1, 10001, 2, 100, 100, TRUNC(SYSDATE))",
       "2", "O título a receber 10001-1 já possui recebimento"},
      {"INSERT INTO korva_fin.recebimento_titulo_cheque (id_recebimento_titulo_cheque, sequencial_titulo_receber, "
       "codigo_tipo_baixa, valor_bruto, valor_liquido, data) VALUES (1, 10001, 3, 7500, 7500, TRUNC(SYSDATE))",
       "2", "O título a receber 10001-1 já possui recebimento"},
      {"UPDATE korva_mat.nota_saida SET situacao = 'I' WHERE sequencial_pedido = 3", "NULL",
       "O pedido 1003 possui nota impressa."},
  };
  int numero = 0;
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.recebimento);
    const std::string arquivo = dir_.File("caso" + std::to_string(++numero) + ".db");
    korva::test::CreateSchemaDatabase(arquivo, true);
    connection_ = OpenDatabase(arquivo);
    Fatura();
    connection_->Execute(caso.recebimento);
    const std::string antes = Linhas(
        "SELECT n.sequencial_nota_saida || '|' || n.sequencial_pedido || '|' || t.numero_titulo || '|' || "
        "t.valor_recebido FROM korva_mat.nota_saida n, korva_fin.relacionamento_titulo_receber r, "
        "korva_fin.titulo_receber t WHERE n.sequencial_romaneio = 1 AND r.sequencial_nota_saida = "
        "n.sequencial_nota_saida AND t.sequencial_titulo_receber = r.sequencial_titulo_receber ORDER BY 1");
    connection_->StartTransaction();
    try {
      connection_->Execute(std::string("BEGIN KORVA_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO(1, ") + caso.pedido +
                           "); END;");
      ADD_FAILURE() << "the undo went on";
    } catch (const EDatabaseError& erro) {
      EXPECT_EQ(erro.ErrorCode(), 20001);
      EXPECT_NE(std::string(erro.what()).find(caso.mensagem), std::string::npos) << erro.what();
    }
    connection_->Rollback();
    EXPECT_EQ(Linhas("SELECT n.sequencial_nota_saida || '|' || n.sequencial_pedido || '|' || t.numero_titulo || "
                     "'|' || t.valor_recebido FROM korva_mat.nota_saida n, korva_fin.relacionamento_titulo_receber "
                     "r, korva_fin.titulo_receber t WHERE n.sequencial_romaneio = 1 AND r.sequencial_nota_saida = "
                     "n.sequencial_nota_saida AND t.sequencial_titulo_receber = r.sequencial_titulo_receber "
                     "ORDER BY 1"),
              antes);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM korva_ven.pedido WHERE sequencial_romaneio = 1 AND situacao = 'A'"), "0");
  }
}

// Another session invoices order 2 of the load list while this invoicing is writing order 1's note
// (a trigger of this connection stands for it): order 2 is no longer approved when this invoicing
// takes it, so the invoicing is refused and nothing of it stays; order 2 is never invoiced twice.
TEST_F(FaturamentoServidorTest, AnOrderAnotherSessionTookMeanwhileRefusesTheInvoicing) {
  connection_->ExecuteNative(
      "CREATE TEMP TRIGGER outra_sessao AFTER INSERT ON \"korva_mat.nota_saida\" WHEN NEW.sequencial_pedido = 1 "
      "BEGIN UPDATE \"korva_ven.pedido\" SET situacao = 'F' WHERE sequencial_pedido = 2; END");
  connection_->StartTransaction();
  try {
    Fatura();
    ADD_FAILURE() << "the invoicing went on with an order no longer approved";
  } catch (const EDatabaseError& erro) {
    EXPECT_EQ(erro.ErrorCode(), 20001);
    EXPECT_NE(std::string(erro.what()).find(
                  "O pedido 2 do romaneio 1 não está mais aprovado: foi faturado ou alterado por outro usuário."),
              std::string::npos)
        << erro.what();
  }
  connection_->Rollback();
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM korva_mat.nota_saida WHERE sequencial_romaneio = 1"), "0");
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM korva_fin.titulo_receber WHERE sequencial_romaneio = 1"), "0");
}

// A load list the load-list assembly writes names no expedition: it is being assembled (0).
TEST_F(FaturamentoServidorTest, ANewLoadListIsBeingAssembled) {
  connection_->Execute("INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, usuario_visto) "
                       "VALUES (900, 1, SYSDATE, USER)");
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM korva_ven.romaneio WHERE usuario_visto = USER AND expedido = 0"), "1");
}

}  // namespace
}  // namespace korva::server
