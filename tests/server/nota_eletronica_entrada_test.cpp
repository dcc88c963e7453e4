// The electronic notes of the notes the returns branch (company 9) of the demo issues itself,
// written by the database on either engine: Mercado Bom Preço's return (9211, series 2) and José
// Pecuarista's cattle (9212, series 920) become inbound NF-e of their own number, party, items and
// taxes, the return with purpose 4 and the note it gives back as reference, of the customer's
// recorded return (origin 'DS') or, without one, of its inbound items ('ES'); a note the company
// does not issue, one still open and a return that names no note are refused with nothing
// written; a note in typing is written again from its sources, one sent keeps what it was sent
// with; the contingency rebuild writes header and items again. The return note giving the
// producer's animal back (outbound note 9213) is an outbound NF-e of purpose 4 that names the
// purchase's key once the purchase is authorised, as it enters processing.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/base/exceptions.h"
#include "server/database_setup.h"
#include "support/postgres_database.h"
#include "support/schema_database.h"
#include "support/temp_dir.h"

namespace korva::server {
namespace {

enum class Motor { SQLite, PostgreSQL };

class NotaEletronicaEntradaTest : public testing::TestWithParam<Motor> {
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

  // The row of a query, its values joined by "|"; "(nenhuma linha)" without one.
  std::string Linha(const std::string& sql) {
    auto statement = connection_->Prepare(sql);
    if (!statement->Step()) return "(nenhuma linha)";
    std::string linha;
    for (size_t i = 0; i < statement->ColumnCount(); ++i)
      linha += (i ? "|" : "") + (statement->Value(i).IsNull() ? std::string("-") : statement->Value(i).AsString());
    return linha;
  }

  // The inbound-invoice screen's print of note `nota`: what the database answers ("(aceito)", or
  // its refusal).
  std::string Gera(int nota, int atualiza = 0) {
    try {
      connection_->Execute("BEGIN korva_nfe.pkg_nota_fiscal.gerar_nfe(" + std::to_string(nota) + ", 'ES', " +
                           std::to_string(atualiza) + "); END;");
    } catch (const EDatabaseError& erro) {
      return erro.what();
    }
    return "(aceito)";
  }

  std::string IdNota(int nota) {
    return Linha("SELECT NVL(id_nota_fiscal, 0) FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = " +
                 std::to_string(nota));
  }

  test::TempDir dir_;
  std::optional<test::PostgresDatabase> servidor_;
  std::unique_ptr<sql::Connection> connection_;
};

struct CasoNota {
  const char* nome;
  const char* preparo;  // a statement run first, or ""
  int nota;
  std::string cabecalho;  // origin, kind, purpose, category, model, series, number, state, party (its
                          // ICMS taxpayer indicator and state registration)
  std::string totais;     // products, ICMS base and value, total
  std::string item;       // material, NCM, CFOP, unit, quantity, CST, base, rate, ICMS
  std::string referencias;
};

TEST_P(NotaEletronicaEntradaTest, TheBranchsReturnAndProducerPurchaseBecomeInboundNFeOfTheirOwnNumber) {
  const CasoNota casos[] = {
      // The returned product, by its weight, with the taxes of the inbound item of its material.
      {"a customer's recorded return", "", 9211,
       "DS|0|4|31|55|2|1|D|0|44555666000181|Mercado Bom Preço Ltda|9211|9|1|110042490114",
       "279,6|279,6|50,33|279,6", "1001|02013000|1201|KG|4|000|279,6|18|50,33",
       "DV:35261211222333000939550010000000011000091015"},
      {"a return without its customer's record", "DELETE FROM korva_ven.devolucao_cliente_item", 9211,
       "ES|0|4|31|55|2|1|D|0|44555666000181|Mercado Bom Preço Ltda|9211|9|1|110042490114",
       "279,6|279,6|50,33|279,6", "101|02013000|1201|KG|4|000|279,6|18|50,33",
       "DV:35261211222333000939550010000000011000091015"},
      // The producer, a person, is a taxpayer by his producer's registration.
      {"a producer's purchase", "", 9212,
       "ES|0|1|32|55|920|1|D|0|12345678909|José Pecuarista|9212|9|1|035001244001", "4500|0|0|4500",
       "9301|01022990|1101|KG|450|051|0|0|0", "(nenhuma linha)"},
  };
  for (const CasoNota& caso : casos) {
    SCOPED_TRACE(caso.nome);
    connection_->StartTransaction();
    if (*caso.preparo) connection_->Execute(caso.preparo);
    ASSERT_EQ(Gera(caso.nota), "(aceito)");
    const std::string id = IdNota(caso.nota);
    EXPECT_EQ(Linha("SELECT origem, tipo_documento, finalidade, categoria, codigo_modelo_documento, serie, "
                    "numero_documento, situacao, emitente, dest_cnpj_cpf, dest_razao_social, sequencial_nota, "
                    "codigo_empresa, dest_indicador_ie, dest_ie FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = " + id),
              caso.cabecalho);
    EXPECT_EQ(Linha("SELECT valor_produtos, valor_base_icms, valor_icms, valor_total FROM korva_nfe.nota_fiscal "
                    "WHERE id_nota_fiscal = " + id),
              caso.totais);
    EXPECT_EQ(Linha("SELECT codigo_produto, ncm, cfop, unidade_medida, quantidade, cst_icms, base_icms, aliquota_icms, "
                    "valor_icms FROM korva_nfe.item_nota WHERE id_nota_fiscal = " + id),
              caso.item);
    EXPECT_EQ(Linha("SELECT origem_referencia || ':' || chave_acesso FROM korva_nfe.nota_fiscal_referencia "
                    "WHERE id_nota_fiscal = " + id),
              caso.referencias);
    // The NF-e run's inbound statements find it (the run writes no electronic note itself).
    EXPECT_EQ(Linha("SELECT COUNT(*) FROM korva_nfe.item_nota WHERE id_nota_fiscal = " + id), "1");
    connection_->Rollback();
  }
}

TEST_P(NotaEletronicaEntradaTest, ANoteWithoutAnNFeOfItsOwnIsRefusedWithNothingWritten) {
  struct Caso {
    const char* nome;
    const char* preparo;
    int nota;
    const char* recusa;
  } casos[] = {
      {"typed by hand", "", 9201,
       "ORA-20001: A nota de entrada 37 série 1 não é emitida pela empresa: não possui NF-e própria."},
      {"still open", "UPDATE korva_mat.nota_entrada SET situacao = 'A' WHERE sequencial_nota_entrada = 9212", 9212,
       "ORA-20001: A nota de entrada 1 série 920 precisa estar fechada para gerar a sua NF-e."},
      {"a return naming no note",
       "BEGIN DELETE FROM korva_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 9211; "
       "UPDATE korva_ven.devolucao_cliente_nota SET sequencial_nota_saida = NULL WHERE id_devolucao_cliente = 9211; END;",
       9211,
       "ORA-20001: A nota de devolução 1 série 2 não referencia a NF-e autorizada que o cliente devolve: relacione a "
       "nota de saída devolvida à nota de entrada."},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    if (*caso.preparo) connection_->Execute(caso.preparo);
    connection_->StartTransaction();
    EXPECT_EQ(Gera(caso.nota), caso.recusa);
    connection_->Rollback();
    EXPECT_EQ(IdNota(caso.nota), "0");
  }
  EXPECT_EQ(Linha("SELECT COUNT(*) FROM korva_nfe.nota_fiscal WHERE origem IN ('ES', 'DS')"), "0");
  EXPECT_EQ(Linha("SELECT COUNT(*) FROM korva_nfe.item_nota WHERE id_nota_fiscal NOT IN "
                  "(SELECT id_nota_fiscal FROM korva_nfe.nota_fiscal)"),
            "0");
}

TEST_P(NotaEletronicaEntradaTest, ANoteInTypingFollowsItsInboundNoteAndOneSentKeepsWhatItWasSentWith) {
  ASSERT_EQ(Gera(9211), "(aceito)");
  const std::string id = IdNota(9211);
  const std::string valores = "SELECT valor_produtos, valor_icms, (SELECT COUNT(*) FROM korva_nfe.item_nota i WHERE "
                              "i.id_nota_fiscal = n.id_nota_fiscal) itens, (SELECT COUNT(*) FROM "
                              "korva_nfe.nota_fiscal_referencia r WHERE r.id_nota_fiscal = n.id_nota_fiscal) refs "
                              "FROM korva_nfe.nota_fiscal n WHERE id_nota_fiscal = " + id;
  // Printed again after the clerk corrected the customer's return and reopened, corrected and closed
  // the note: the same NF-e, written again with one item and one reference, as the note stands.
  connection_->Execute("UPDATE korva_ven.devolucao_cliente_item SET peso = 3 WHERE id_devolucao_cliente_item = 9211");
  connection_->Execute("UPDATE korva_mat.item_entrada SET quantidade = 3, valor_total = 209.7, base_calculo_icms = 209.7, "
                       "valor_icms_nfe = 37.75 WHERE sequencial_item_entrada = 9211");
  ASSERT_EQ(Gera(9211), "(aceito)");
  EXPECT_EQ(IdNota(9211), id);
  EXPECT_EQ(Linha(valores), "209,7|37,75|1|1");
  EXPECT_EQ(Linha("SELECT COUNT(*) FROM korva_nfe.nota_fiscal WHERE sequencial_nota = 9211 AND origem = 'DS'"), "1");
  // Its customer's record dropped before it was sent, it is the inbound note's: of its items.
  connection_->Execute("DELETE FROM korva_ven.devolucao_cliente_item WHERE id_devolucao_cliente = 9211");
  ASSERT_EQ(Gera(9211), "(aceito)");
  EXPECT_EQ(Linha("SELECT n.origem || '/' || i.codigo_produto FROM korva_nfe.nota_fiscal n, korva_nfe.item_nota i "
                  "WHERE n.id_nota_fiscal = " + id + " AND i.id_nota_fiscal = n.id_nota_fiscal"),
            "ES/101");
  // Once the manager took it for sending, a print changes nothing of it.
  connection_->Execute("UPDATE korva_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal = " + id);
  connection_->Execute("UPDATE korva_mat.item_entrada SET valor_total = 1 WHERE sequencial_item_entrada = 9211");
  ASSERT_EQ(Gera(9211), "(aceito)");
  EXPECT_EQ(Linha(valores), "209,7|37,75|1|1");
  // Authorised, the inbound note takes its key.
  connection_->Execute("UPDATE korva_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = " + id);
  EXPECT_EQ(Linha("SELECT COUNT(*) FROM korva_mat.nota_entrada e, korva_nfe.nota_fiscal n WHERE "
                  "e.sequencial_nota_entrada = 9211 AND n.id_nota_fiscal = e.id_nota_fiscal AND "
                  "LENGTH(n.chave_acesso) = 44 AND e.chave_acesso_nfe = n.chave_acesso"),
            "1");
}

TEST_P(NotaEletronicaEntradaTest, TheContingencyRebuildWritesTheInboundNotesHeaderAndItemsAgain) {
  ASSERT_EQ(Gera(9212), "(aceito)");
  const std::string id = IdNota(9212);
  connection_->Execute("UPDATE korva_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal = " + id);
  connection_->Execute("UPDATE korva_mat.item_entrada SET valor_unitario = 11, valor_total = 4950 "
                       "WHERE sequencial_item_entrada = 9212");
  connection_->Execute("BEGIN korva_nfe.pkg_nota_fiscal.gerar_nfe(9212, 'ES', 1); "
                       "FOR i IN (SELECT sequencial_item_entrada id_item FROM korva_mat.item_entrada "
                       "WHERE sequencial_nota_entrada = 9212) LOOP "
                       "korva_nfe.pkg_item_nota.gerar_item_nfe(i.id_item, 'ES', 1); END LOOP; END;");
  EXPECT_EQ(Linha("SELECT valor_produtos, valor_total, situacao FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = " + id),
            "4950|4950|P");
  EXPECT_EQ(Linha("SELECT COUNT(*), MAX(valor_unitario) FROM korva_nfe.item_nota WHERE id_nota_fiscal = " + id), "1|11");
  // The notes of a cattle-purchase settlement are not rebuilt here.
  try {
    connection_->Execute("BEGIN korva_nfe.pkg_nota_fiscal.gerar_nfe(9212, 'FE', 1); END;");
    ADD_FAILURE() << "origin FE was rebuilt";
  } catch (const EDatabaseError& erro) {
    EXPECT_STREQ(erro.what(), "ORA-20001: A regeração da NF-e de origem FE não está disponível.");
  }
}

TEST_P(NotaEletronicaEntradaTest, TheReturnNoteToTheProducerNamesThePurchaseOnceThePurchaseIsAuthorised) {
  // As the demo issued it: an outbound NF-e of purpose 4 to the producer, of the returned item.
  EXPECT_EQ(Linha("SELECT origem, tipo_documento, finalidade, serie, NVL(numero_documento, 0), situacao, "
                  "dest_cnpj_cpf, dest_indicador_ie, dest_ie, natureza_operacao, valor_total "
                  "FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 9213"),
            "DE|1|4|1|0|D|12345678909|1|035001244001|DEVOLUCAO DE COMPRA PARA INDUSTRIALIZACAO|4500");
  EXPECT_EQ(Linha("SELECT codigo_produto, ncm, cfop, unidade_medida, quantidade, valor_total, cst_icms, cst_ipi "
                  "FROM korva_nfe.item_nota WHERE id_nota_fiscal = 9213"),
            "9301|01022990|5201|KG|450|4500|051|53");
  const std::string referencias =
      "SELECT COUNT(*) || '/' || MIN(chave_acesso) FROM korva_nfe.nota_fiscal_referencia WHERE id_nota_fiscal = 9213";
  EXPECT_EQ(Linha(referencias), "0/");
  // The purchase, printed and authorised: its inbound note takes its key, which the return names
  // as it enters processing.
  ASSERT_EQ(Gera(9212), "(aceito)");
  const std::string compra = IdNota(9212);
  connection_->Execute("UPDATE korva_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal = " + compra);
  connection_->Execute("UPDATE korva_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = " + compra);
  const std::string chave = Linha("SELECT chave_acesso FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = " + compra);
  ASSERT_EQ(chave.size(), 44u);
  connection_->Execute("UPDATE korva_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal = 9213");
  EXPECT_EQ(Linha(referencias), "1/" + chave);
  EXPECT_EQ(Linha("SELECT numero_documento || '/' || (SELECT nota_saida FROM korva_mat.nota_saida "
                  "WHERE sequencial_nota_saida = 9213) FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 9213"),
            "2/2");
  // Sent, a print keeps what it was sent with; the contingency rebuild writes it again from the
  // return, the purchase's key still named.
  connection_->Execute("UPDATE korva_mat.item_nota_devolucao SET valor_unitario = 11 WHERE sequencial_item_devolucao = 9213");
  connection_->Execute("BEGIN korva_nfe.pkg_nota_fiscal.gerar_nfe(9213, 'DE', 0); END;");
  EXPECT_EQ(Linha("SELECT valor_total FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 9213"), "4500");
  connection_->Execute("BEGIN korva_nfe.pkg_nota_fiscal.gerar_nfe(9213, 'DE', 1); END;");
  EXPECT_EQ(Linha("SELECT valor_total || '/' || situacao FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 9213"),
            "4950/P");
  EXPECT_EQ(Linha(referencias), "1/" + chave);
}

TEST_P(NotaEletronicaEntradaTest, AnOutboundNoteThatReturnsNothingHasNoReturnNFe) {
  const struct {
    const char* nome;
    const char* preparo;
    int nota;
    const char* recusa;
  } casos[] = {
      {"a sale", "", 9101, "ORA-20001: A nota de saída 1 série 1 não é uma nota de devolução."},
      {"a return without items", "DELETE FROM korva_mat.item_nota_devolucao", 9213,
       "ORA-20001: A nota de devolução de chave 9213 série 1 não possui itens a devolver."},
  };
  const std::string escritas = "SELECT COUNT(*) FROM korva_nfe.item_nota";
  const std::string antes = Linha(escritas);
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    connection_->StartTransaction();
    if (*caso.preparo) connection_->Execute(caso.preparo);
    try {
      connection_->Execute("BEGIN korva_nfe.pkg_nota_fiscal.gerar_nfe(" + std::to_string(caso.nota) + ", 'DE', 0); END;");
      ADD_FAILURE() << "accepted";
    } catch (const EDatabaseError& erro) {
      EXPECT_STREQ(erro.what(), caso.recusa);
    }
    connection_->Rollback();
  }
  EXPECT_EQ(Linha(escritas), antes);
  EXPECT_EQ(Linha("SELECT COUNT(*) FROM korva_nfe.nota_fiscal WHERE origem = 'DE'"), "1");
}

INSTANTIATE_TEST_SUITE_P(Motores, NotaEletronicaEntradaTest, testing::Values(Motor::SQLite, Motor::PostgreSQL),
                         [](const testing::TestParamInfo<Motor>& info) {
                           return info.param == Motor::PostgreSQL ? std::string("PostgreSQL") : std::string("SQLite");
                         });

}  // namespace
}  // namespace korva::server
