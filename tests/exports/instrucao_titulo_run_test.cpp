// The collection instructions screen played through the shipped libfaturel.so with korva-host run
// on the demo company, on three receivables as the invoicing writes them: an instruction is added
// to one title with its remark, a text search finds another, and confirming records the row the
// receivable detail lists.
#include <gtest/gtest.h>

#include <string>

#include "support/host_database.h"
#include "support/test_paths.h"

namespace korva {
namespace {

// Three receivables of the demo's customers, as the invoicing writes them (the company's own are
// listed: the returns branch has one of its own).
void Titulos(test::HostDatabase& db) {
  for (int i = 1; i <= 3; ++i)
    db.Sql("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, "
           "codigo_cliente, numero_titulo, sequencial_especie_titulo, origem, data_emissao, data_vencimento, valor, "
           "id_especie_cobranca) VALUES (korva_fin.sq_titulo_receber.NEXTVAL, 1, 1, 1" + std::to_string(i) + ", 'R-" +
           std::to_string(i) + "', 1, 'D', TRUNC(SYSDATE), TRUNC(SYSDATE) + 30, " + std::to_string(i * 100) + ", 2)");
}

TEST(InstrucaoTituloRunTest, AnInstructionIsGivenToAReceivableOnTheDemoCompany) {
  test::HostDatabase db(true);
  Titulos(db);
  auto run = db.Run(test::FaturelLibrary(), "ex_instrucao_titulo",
                    "form TF_Instrucao_Titulo\n"
                    "select DBLookupComboBox1 = (01) Korva Demonstração Ltda\n"
                    "click B_Pesquisa\n"
                    "expect DBGrid1 = 3\n"
                    "expect Lb_Instrucao = < Nenhum >\n"
                    "type Edit_Instrucao = 2\n"
                    "expect Lb_Instrucao = NÃO PROTESTAR\n"
                    "grid DBGrid1 row 2\n"
                    "click b_adiciona\n"
                    "form TF_Instrucao_Titulo_Detalhe\n"
                    "type DBMemo1 = cliente pediu\n"
                    "click B_OK\n"
                    "form TF_Instrucao_Titulo\n"
                    "expect DBGrid2 = 1\n"
                    "expect DBGrid1 = 2\n"
                    "expect Lb_Total = 200,00\n"
                    "select ComboBox1 = Numero\n"
                    "type Word_Search = R-3\n"
                    "click B_Pesquisa\n"
                    "expect DBGrid1 = 1\n"
                    "click b_confirmar\n"
                    "message OK Operação confirmada !\n"
                    "expect DBGrid2 = 0\n"
                    "expect Lb_Total = 0,00\n"
                    "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(db.Sql("SELECT t.numero_titulo || '/' || i.codigo_instrucao || '/' || i.complemento || '/' || i.observacao "
                   "|| '/' || i.origem r FROM korva_fin.instrucao_titulo i, korva_fin.titulo_receber t "
                   "WHERE t.sequencial_titulo_receber = i.sequencial_titulo_receber"),
            "R\nR-2/2/./cliente pediu/M\n");
}

// A species change takes the species, the local company and a current account of the species'
// bank, and goes without the detail dialog.
TEST(InstrucaoTituloRunTest, ASpeciesChangeTakesItsAccountOnTheDemoCompany) {
  test::HostDatabase db(true);
  Titulos(db);
  auto run = db.Run(test::FaturelLibrary(), "ex_instrucao_titulo",
                    "form TF_Instrucao_Titulo\n"
                    "select DBLookupComboBox1 = (01) Korva Demonstração Ltda\n"
                    "click B_Pesquisa\n"
                    "type Edit_Instrucao = 3\n"
                    "expect Lb_Instrucao = ALTERAR ESPÉCIE DE COBRANÇA\n"
                    "type Edit_Especie = 2\n"
                    "expect Lb_Especie = Boleto bancário\n"
                    "type EdtEmpresaLocal = 1\n"
                    "type EdtContaCorrente = 12345\n"
                    "expect lblDescricaoBanco ~ 237 - \n"
                    "grid DBGrid1 row 1\n"
                    "click b_adiciona\n"
                    "expect DBGrid2 = 1\n"
                    "click b_confirmar\n"
                    "message OK Operação confirmada !\n"
                    "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(db.Sql("SELECT t.numero_titulo || '/' || i.codigo_instrucao || '/' || i.complemento || '/' || "
                   "i.seq_conta_corrente r FROM korva_fin.instrucao_titulo i, korva_fin.titulo_receber t "
                   "WHERE t.sequencial_titulo_receber = i.sequencial_titulo_receber"),
            "R\nR-1/3/2/10\n");
}

}  // namespace
}  // namespace korva
