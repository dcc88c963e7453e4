// The issued-notes item editors played through the shipped libnotarel.so with korva-host run:
// the issued-notes list opens a sales note in its detail, the detail opens the sales item editor
// (or the tax-line editor) the library registered as it loaded, the user corrects the item's
// taxes or a tax line and saves, and the database holds what the editor computed.
#include <gtest/gtest.h>

#include <string>

#include "support/host_database.h"
#include "support/test_paths.h"

namespace korva {
namespace {

// Corrects a sales note through its item and tax-line editors in scripted host sessions, and
// checks each result twice: in the form fields while the script runs, and in the tables after it
// ends. Tests on the fixture share one seeded note, a common opening script and thin wrappers for
// queries and runs. Each adds its own steps to the opening script and goes back through the detail
// and the list, saving in both the editor and the detail. The last test stands apart and works on
// the demo company's data.
class NotarelItensRunTest : public testing::Test {
 protected:
  NotarelItensRunTest() : db_(false) {
    // The rows support one another through fixed codes: the item names product 7, nature 5101 and
    // the tax situations, and the note names client 10 and category 1. The item's taxes agree with
    // its 300.00 from the start: 36.00 is 12 %, 4.95 is 1.65 % and 22.80 is 7.6 %. The second
    // situation, 20, and the second nature, 6108, are not used by the item as inserted; they are
    // there for the tests that switch to them. The client is marked as a non-contributor, which
    // the DIFAL test depends on.
    for (const std::string& sql : {
             std::string("INSERT INTO korva.config_korva (calculo_faturamento) VALUES ('METODO_B')"),
             std::string("INSERT INTO korva_fis.pais (sequencial_pais, codigo_pais) VALUES (1, 1058)"),
             std::string("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, uf, cidade, sequencial_pais) "
                         "VALUES (1, 'Korva Carnes', 'SC', 'Chapecó', 1)"),
             std::string("INSERT INTO korva.empresas_permitidas (codigo_empresa) VALUES (1)"),
             std::string("INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (1, 0)"),
             std::string("INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (1, 'Real')"),
             std::string("INSERT INTO korva_mat.estado (uf, descricao, codigo_regiao_uf) VALUES ('SC', 'Santa Catarina', 'S')"),
             std::string("INSERT INTO korva_ven.entidade (id_entidade, razao_social, ativa) VALUES (100, 'Açougue Xaxim', 1)"),
             std::string("INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, uf, cidade, id_entidade, "
                         "nao_contribuinte_icms) VALUES (10, 'Açougue Xaxim', 'SC', 'Xaxim', 100, 1)"),
             std::string("INSERT INTO korva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, valida_cfop) "
                         "VALUES (2, '01', 0)"),
             std::string("INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, "
                         "id_modelo_documento_efd, operacao) VALUES (1, 'Venda', 2, 'S')"),
             // Product P7, picanha by the kilogram, with its NCM; ICMS and IPI are the output taxes.
             std::string("INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm) "
                         "VALUES (1, '0201.30.00')"),
             std::string("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, "
                         "codigo_unidade_medida, codigo_material) VALUES (7, 'P7', 'Picanha', 'KG', 55)"),
             std::string("INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao, saida) VALUES (1, 'ICMS', 1)"),
             std::string("INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao, saida) VALUES (2, 'IPI', 1)"),
             std::string("INSERT INTO korva_fis.pais_tipo_imposto (sequencial_pais, codigo_tipo_imposto, saida) "
                         "VALUES (1, 1, 1)"),
             std::string("INSERT INTO korva_fis.pais_tipo_imposto (sequencial_pais, codigo_tipo_imposto, saida) "
                         "VALUES (1, 2, 1)"),
             // The tax situations and natures the item names.
             std::string("INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, "
                         "codigo_tipo_tributacao, substituicao_tributaria, codigo_tipo_reducao, diferimento, "
                         "tributacao_monofasica) VALUES (0, 'Tributada integralmente', 1, 0, 0, 0, 0)"),
             std::string("INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, "
                         "codigo_tipo_tributacao, substituicao_tributaria, codigo_tipo_reducao, diferimento, "
                         "tributacao_monofasica) VALUES (20, 'Com redução de base de cálculo', 1, 0, 1, 0, 0)"),
             std::string("INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, "
                         "codigo_situacao_pis_cofins, descricao, codigo_tipo_tributacao, tributado_aliquota_zero, "
                         "operacao) VALUES ('01', 1, 'Operação tributável com alíquota básica', 1, 0, 'S')"),
             std::string("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, "
                         "tipo_natureza) VALUES (5101, 'Venda de produção', 'S', 'DE')"),
             std::string("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, "
                         "tipo_natureza) VALUES (6108, 'Venda a não contribuinte', 'S', 'FE')"),
             // Sales note 1 of today to the client's own state, one weighed item: 30 kg at 10.00,
             // CFOP 5101, CST "000", ICMS 12 % of 300.00 = 36.00.
             std::string("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, situacao, "
                         "data_emissao, data_saida, codigo_cliente, origem, especie, serie, codigo_indice, "
                         "sequencial_categoria_pedido, valor_total, total_produtos, desconto, despesas_acessorias, uf) "
                         "VALUES (1, 1, 1, 'I', TRUNC(SYSDATE), TRUNC(SYSDATE), 10, 'A', 'NF', '1', 1, 1, 300, 300, 0, "
                         "0, 'SC')"),
             std::string("INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
                         "sequencial_produto, quantidade, peso, valor_unitario, desconto, tipo_unidade, ncm, total_item, "
                         "codigo_natureza_operacao, codigo_situacao_tributaria, situacao_tributaria_icms, modalidade_icms, "
                         "base_calculo_icms, aliquota_icms, aliquota_icms_nfe, aliquota_reducao, valor_icms_nfe, "
                         "icms_diferido, valor_frete, agregar_ipi_icms, aliquota_desoneracao, valor_desoneracao_icms, "
                         "possui_resolucao_icms_sefaz, base_calculo_icms_st, aliquota_icms_st, aliquota_reducao_icms_st, "
                         "valor_icms_st, anulacao_proporcional, valor_icms_st_retido, motredadrem, "
                         "situacao_tributaria_ipi, base_calculo_ipi, aliquota_ipi_nfe, valor_ipi_nfe, "
                         "situacao_tributaria_pis, situacao_tributaria_cofins, base_calculo_pis, aliquota_percentual_pis, "
                         "valor_pis_nfe, base_calculo_cofins, aliquota_percentual_cofins, valor_cofins_nfe) VALUES "
                         "(1, 1, 7, 30, 30, 10, 0, 'P', '02013000', 300, 5101, '000', '000', 3, 300, 12, 12, 0, 36, 0, 0, "
                         "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9, '53', 0, 0, 0, '01', '01', 300, 1.65, 4.95, 300, 7.6, 22.8)"),
         })
      Sql(sql);
  }

  // Returns the query's result as text, with tabs between columns, which is why the tests look for
  // tab-separated fragments. The constructor uses it as well, for the inserts.
  std::string Sql(const std::string& sql) { return db_.Sql(sql); }
  // Opens the same exported form each time, so a test supplies nothing but its script. The script
  // works on this fixture's database, and a query made after the call sees what the session saved.
  test::ProcessResult Run(const std::string& script) {
    return db_.Run(test::NotarelLibrary(), "Ex_F_NotasFiscais", script);
  }

  // The list shows today's notes of every situation; the user opens note 1 in its detail.
  static std::string AbreNota() {
    // The text ends with the detail form and a line break, so a caller can append its first step
    // in the detail directly. Ticking the four situation filters keeps the search from depending
    // on the note's situation, and as the fixture holds one note, row 1 is the right one.
    return "form TF_NotasFiscais\n"
           "check CkbEmEmissao on\n"
           "check CkbEmitidas on\n"
           "check CkbCanceladas on\n"
           "check CkbDenegadas on\n"
           "click B_Localiza\n"
           "grid DBGrid1 row 1\n"
           "click B_Altera\n"
           "form TF_NotasFiscaisDetalhe\n";
  }

  // Each test gets its own fixture object, so the constructor seeds again and the inserts need not
  // allow for rows an earlier test has changed.
  test::HostDatabase db_;
};

// A CST with a base reduction: leaving the reduction has the server compute the reduced base
// (300.00 less 10 % = 270.00) and its ICMS at 12 % (32.40).
TEST_F(NotarelItensRunTest, ReducaoDeBaseDoItemGravada) {
  // The first expectation makes sure the editor shows the item as seeded before anything is
  // changed. Typing 020 must bring up the description of situation 20, which shows that the code
  // was looked up. The rate typed next triggers the calculation: 300.00 less 10 % is 270.00, and
  // 12 % of that is 32.40. The form shows amounts with a decimal comma. Both B_Grava clicks are
  // needed to get back to the list, first from the editor and then from the detail.
  auto run = Run(AbreNota() +
                 "page PageControl1 = Itens\n"
                 "click b_ModificaItemFaturamento\n"
                 "form TF_NotasFiscaisFaturamentoItensDetalhe\n"
                 "expect DBEdit47 = 000\n"
                 "type DBEdit47 = 020\n"
                 "expect DBTextSituacaoICMS = Com redução de base de cálculo\n"
                 "type DBEdit30 = 10\n"
                 "expect DBEditBaseICMS = 270,00\n"
                 "expect DBEditValorICMS = 32,40\n"
                 "click B_Grava\n"
                 "form TF_NotasFiscaisDetalhe\n"
                 "click B_Grava\n"
                 "form TF_NotasFiscais\n"
                 "close\n");
  // Stops the test when a script step failed, since the row would then still hold the seeded 000
  // and 36 and the later failure would only mislead.
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // Confirms from the host's own log that the sales item editor was the window that opened, apart
  // from what the script's form line requires.
  EXPECT_NE(run.output.find("form opened: TF_NotasFiscaisFaturamentoItensDetalhe"), std::string::npos) << run.output;
  // One item exists, so no filter is needed. The columns are chosen so that the two typed values
  // and the two computed ones stand side by side.
  const std::string item = Sql(
      "SELECT situacao_tributaria_icms, aliquota_reducao, base_calculo_icms, valor_icms_nfe "
      "FROM korva_ven.item_saida_produto");
  // The database text uses a decimal point and drops trailing zeros, so the 32,40 of the form is
  // 32.4 in this check.
  EXPECT_NE(item.find("020\t10\t270\t32.4"), std::string::npos) << item;
}

// An interstate CFOP opens the DIFAL tab; "Calcular" for a non-contributor takes the single
// base: cents(18 % × 300) − 36 = 18.00 to the destination state, the fund 2 % of 300 = 6.00.
TEST_F(NotarelItensRunTest, DifalDeVendaInterestadualGravado) {
  // The nature is changed first, because 6108 makes the sale interstate while the seeded 5101 does
  // not, and the DIFAL page is used only after that. A share of 100 gives the whole difference to
  // the destination: 18 % of 300.00 is 54.00, less the item's own 36.00 leaves 18.00. The fund is
  // worked out separately on the same base, so its 6.00 is not taken out of the 18.00.
  auto run = Run(AbreNota() +
                 "page PageControl1 = Itens\n"
                 "click b_ModificaItemFaturamento\n"
                 "form TF_NotasFiscaisFaturamentoItensDetalhe\n"
                 "type DBEdit5 = 6108\n"
                 "expect DBTextNatureza = Venda a não contribuinte\n"
                 "page PageControl1 = DIFAL\n"
                 "type DBEditAliquotaDestino = 18\n"
                 "type DBEditPartilha = 100\n"
                 "type DBEditCombatePobreza = 2\n"
                 "click btnCalcularDifal\n"
                 "expect DBEditValorTermino = 18,00\n"
                 "expect DBEditValorPobreza = 6,00\n"
                 "click B_Grava\n"
                 "form TF_NotasFiscaisDetalhe\n"
                 "click B_Grava\n"
                 "form TF_NotasFiscais\n"
                 "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The sender's share is read as well, although the script never looks at it on the form, because
  // it shows how the difference was split.
  const std::string item = Sql(
      "SELECT codigo_natureza_operacao, base_calculo_icms_uf_destino, valor_icms_inter_uf_destino, "
      "valor_icms_inter_uf_rem, valor_combate_pobreza, forma_calculo_difal FROM korva_ven.item_saida_produto");
  // Read in the order of the SELECT: nature 6108, base 300, 18 to the destination, 0 to the sender
  // because the share is 100, fund 6, and U for the single base. The base stays at the item's full
  // 300, with no gross-up.
  EXPECT_NE(item.find("6108\t300\t18\t0\t6\tU"), std::string::npos) << item;
}

// A tax line added on the detail's values page through the tax-line editor: an exempt ICMS line
// zeroes rate and tax and takes the corresponding rate. With the taxed line of 250.00 the note
// already has, the ICMS lines add up to the note's 300.00, so the detail closes.
TEST_F(NotarelItensRunTest, LinhaDeTributacaoAdicionada) {
  // The taxed line is inserted in this test alone, so the notes of the other tests keep no tax
  // lines. Its tax of 30 is 12 % of 250, which makes the line consistent in itself. It leaves
  // 50.00 of the note's 300.00 uncovered, exactly the amount the script enters as exempt. Changing
  // one of these amounts means changing the other.
  Sql("INSERT INTO korva_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, "
      "codigo_natureza_operacao, codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, aliquota, "
      "imposto_debitado) VALUES (1, 1, 5101, 1, 1, 250, 12, 30)");
  // The two descriptions are checked right after their codes are typed, which shows that nature
  // and tax type were found before the line is saved. Choosing Isentas also renames the base
  // field, so the label check proves that the form reacted to the choice. The 50 completes the
  // note's total; the second B_Grava, in the detail, is the step that needs the lines to add up.
  auto run = Run(AbreNota() +
                 "page PageControl1 = &Valores\n"
                 "click b_AdicionaTributacao\n"
                 "form TF_NotasFiscaisTributacaoDetalhe\n"
                 "type DBEditNatureza = 5101\n"
                 "expect DBTextNatureza = Venda de produção\n"
                 "type DBEditTipoImposto = 1\n"
                 "expect DBTextTipoImposto = ICMS\n"
                 "select DBRadioGroupTipo = Isentas\n"
                 "expect LabelDBEditBase = Valor Isentas\n"
                 "type DBEditBase = 50\n"
                 "type DBEditAliquotaCorresp = 12\n"
                 "click B_Grava\n"
                 "form TF_NotasFiscaisDetalhe\n"
                 "click B_Grava\n"
                 "form TF_NotasFiscais\n"
                 "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string linha = Sql(
      "SELECT codigo_natureza_operacao, codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, aliquota, "
      "imposto_debitado, aliquota_icms_correspondente FROM korva_fis.tributacao_saida "
      "WHERE sequencial_tributacao_saida <> 1");
  // The 2 in third place is how the Isentas choice is stored, against the 1 of the taxed line. The
  // two zeros are rate and tax, and the 12 typed in the form is kept only as the corresponding
  // rate.
  EXPECT_NE(linha.find("5101\t1\t2\t50\t0\t0\t12"), std::string::npos) << linha;
}

// On the demo company as shipped: the forms branch's note 9501 opened in Notarel and its first
// item saved unchanged, its NCM found among the fiscal classifications.
TEST(NotarelNotaDemoRunTest, TheFormsBranchNotesItemIsSavedUnchanged) {
  // The argument true asks for the demo data, where the other tests pass false and insert their
  // own rows. The test therefore uses no fixture and adds nothing to the database before the run.
  test::HostDatabase db(true);
  // The additional arguments start the host for company 10, whereas the seeded tests use company 1
  // and pass no arguments. Two situation filters are enough to bring the wanted note into row 1.
  // The item editor is saved without typing anything, so any objection raised on saving comes from
  // the stored data and not from an entry made by the script.
  const auto run = db.Run(test::NotarelLibrary(), "Ex_F_NotasFiscais",
                          "form TF_NotasFiscais\n"
                          "check CkbEmEmissao on\n"
                          "check CkbEmitidas on\n"
                          "click B_Localiza\n"
                          "grid DBGrid1 row 1\n"
                          "click B_Altera\n"
                          "form TF_NotasFiscaisDetalhe\n"
                          "page PageControl1 = Itens\n"
                          "click b_ModificaItemFaturamento\n"
                          "form TF_NotasFiscaisFaturamentoItensDetalhe\n"
                          "click B_Grava\n"
                          "form TF_NotasFiscaisDetalhe\n"
                          "click B_Grava\n"
                          "form TF_NotasFiscais\n"
                          "close\n",
                          {"--empresa", "10"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The exit code alone does not say whether the NCM was questioned, so the output is also
  // searched for that message, which must be absent.
  EXPECT_EQ(run.output.find("NCM desconhecido"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace korva
