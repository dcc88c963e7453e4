// A manual invoice played through the shipped libfaturel.so with korva-host run: typed and saved
// from the list, given an item, totalled, closed and cancelled, or closed with divergences and
// reopened; its header's lookups, receivables, weighing, save rules, numbering and referenced
// note; with the database holding each step.
#include <gtest/gtest.h>

#include <string>

#include "support/host_database.h"
#include "support/test_paths.h"

namespace korva {
namespace {

class NotaAvulsaRunTest : public testing::Test {
 protected:
  NotaAvulsaRunTest() : db_(false) {
    for (const char* sql : {
             "INSERT INTO korva.config_korva (ativa_log_auditoria, moeda_nacional, metodo_pis_cofins) "
             "VALUES (1, '1', 'METODO_B')",
             "INSERT INTO korva_fis.pais (sequencial_pais, codigo_pais) VALUES (1, 55)",
             "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, ramo_atividade, uf, sequencial_pais) "
             "VALUES (1, 'Korva Carnes Ltda', 'IND', 'SP', 1)",
             "INSERT INTO korva.empresas_permitidas (codigo_empresa) VALUES (1)",
             "INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (1, 'Real')",
             "INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe, especie, serie) "
             "VALUES (1, 1, 2, 'NFe', '1')",
             "INSERT INTO korva_ven.entidade (id_entidade, razao_social, ativa) VALUES (10, 'Açougue Central', 1)",
             "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, uf, id_entidade) "
             "VALUES (10, 'Açougue Central', 'SP', 10)",
             // 1: an ordinary sale; 2: a sale whose electronic notes another system transmits.
             "INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, ativa, "
             "permite_nota_avulsa, nfe_transmitida_fora_sistema) VALUES (1, 'Venda avulsa', 'V', 1, 1, 0)",
             "INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, ativa, "
             "permite_nota_avulsa, nfe_transmitida_fora_sistema) VALUES (2, 'Venda emitida fora', 'V', 1, 1, 1)",
             // A product with its unit, ICMS group line, fiscal classification and stock.
             "INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('UN', 'Unidade')",
             "INSERT INTO korva_mat.estado (uf, descricao, codigo_regiao_uf) VALUES ('SP', 'São Paulo', 'SE')",
             "INSERT INTO korva_mat.almoxarifado (id_almoxarifado, codigo_almoxarifado, nome, descricao) "
             "VALUES (1, 1, 'Câmara fria', 'Câmara fria')",
             "INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, tipo_material, "
             "codigo_almoxarifado) VALUES (500, 'Picanha', 'UN', 'P', 1)",
             "INSERT INTO korva_mat.estoque (codigo_almoxarifado, codigo_material, ativo) VALUES (1, 500, '1')",
             "INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_situacao_ipi, "
             "codigo_situacao_pis_cofins, aliquota_pis, aliquota_cofins) VALUES (1, '53', '01', 1.65, 7.6)",
             "INSERT INTO korva_ven.grupo_icms (id_grupo_icms, codigo_grupo_icms, descricao) VALUES (1, 1, 'Carnes')",
             "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, "
             "codigo_unidade_medida, sequencial_grupo_icms, quantidade_caixa, id_classificacao_fiscal) "
             "VALUES (1, '500', 'Picanha', 500, 'UN', 1, 1, 1)",
             "INSERT INTO korva_ven.item_grupo_icms (id_grupo_icms, destino, sequencial_categoria_pedido, "
             "codigo_situacao_tributaria, sequencial_item_grupo_icms, aliquota) VALUES (1, 'SE', 1, '000', 1, 12)",
             "INSERT INTO korva_ven.item_grupo_icms (id_grupo_icms, destino, sequencial_categoria_pedido, "
             "codigo_situacao_tributaria, sequencial_item_grupo_icms, aliquota) VALUES (1, 'SE', 2, '000', 2, 12)",
             "INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao) "
             "VALUES ('000', 'Tributada integralmente', 1)",
             "INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, codigo_tipo_tributacao, "
             "operacao) VALUES ('53', 'Saída não tributada', 2, 'S')",
             "INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, "
             "codigo_situacao_pis_cofins, descricao, codigo_tipo_tributacao, operacao) VALUES ('01', 1, 'Tributável', 1, 'S')",
             "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
             "VALUES (5101, 'Venda de produção', 'S', 'DE')",
         })
      Sql(sql);
  }

  std::string Sql(const std::string& sql) { return db_.Sql(sql); }

  test::ProcessResult Run(const std::string& script) {
    return db_.Run(test::FaturelLibrary(), "ex_nota_avulsa", script);
  }

  // The clerk's new note of a category, saved, then one item of 2 x 100,00 added to it.
  static std::string NovaNotaComItem(const std::string& categoria) {
    return "form TF_Nota_Avulsa\n"
           "click B_Novo\n"
           "form TF_Nota_Avulsa_Detalhe\n"
           "type DBEdit1 = 10\n"
           "type DBEdit17 = " + categoria + "\n"
           "click B_Grava\n"
           "form TF_Nota_Avulsa\n"
           "expect DBGrid1 = 1\n"
           "grid DBGrid1 row 1\n"
           "click B_Altera\n"
           "form TF_Nota_Avulsa_Detalhe\n"
           "page PageControl1 = Itens\n"
           "click b_add_item\n"
           "form TF_Nota_Avulsa_Detalhe_Item\n"
           "type DBEdit9 = 500\n"
           "type DBEdit2 = 2\n"
           "type DBEdit3 = 100\n"
           "type DBEdit15 = 5101\n"
           "click B_Grava\n"
           // The list's company issues NF-e, the session's company (the header's) does not.
           "form TF_Nota_Avulsa_Detalhe\n"
           "expect DBGrid1 = 1\n"
           "expect DBEditTotalProdutos = 200,00\n"
           "expect DBEditValorTotal = 200,00\n";
  }

  test::HostDatabase db_;
};

TEST_F(NotaAvulsaRunTest, NotaDigitadaComItemFechadaECancelada) {
  auto run = Run(NovaNotaComItem("2") +
                 "click b_conferir_nota\n"
                 "form TF_Nota_Avulsa\n"
                 "check CkbEmitidas on\n"
                 "click B_Localiza\n"
                 "grid DBGrid1 row 1\n"
                 "click B_Altera\n"
                 "form TF_Nota_Avulsa_Detalhe\n"
                 "expect b_conferir_nota = &Reabrir\n"
                 "click B_Cancela\n"
                 "message Yes Deseja Cancelar a Nota Fiscal?\n"
                 "form TF_Nota_Avulsa\n"
                 "check CkbCanceladas on\n"
                 "click B_Localiza\n"
                 "expect DBGrid1 = 1\n"
                 "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string nota = Sql(
      "SELECT origem, especie, serie, nota_saida, uf, total_produtos, valor_total, situacao, "
      "NVL2(data_cancelamento, 'cancelada em', '-') FROM korva_mat.nota_saida");
  EXPECT_NE(nota.find("M\tNFe\t1\t1\tSP\t200\t200\tC\tcancelada em"), std::string::npos) << nota;
  const std::string eletronica =
      Sql("SELECT origem, situacao, justificativa_cancelamento FROM korva_nfe.nota_fiscal");
  EXPECT_NE(eletronica.find("A\tC\tErro na Digitação da Nota Fiscal"), std::string::npos) << eletronica;
  const std::string tributacao =
      Sql("SELECT codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, origem FROM "
          "korva_fis.tributacao_saida");
  EXPECT_NE(tributacao.find("5101\t200\t12\t24\tA"), std::string::npos) << tributacao;
}

TEST_F(NotaAvulsaRunTest, NotaSemItemDivergeComItemFicaEmEmissaoEReabre) {
  auto run = Run(
      "form TF_Nota_Avulsa\n"
      "click B_Novo\n"
      "form TF_Nota_Avulsa_Detalhe\n"
      "type DBEdit1 = 10\n"
      "type DBEdit17 = 1\n"
      "click b_conferir_nota\n"
      "expect DBGridDivergencias = 1\n"
      "expect b_conferir_nota = Fec&har\n"
      "close\n"
      "form TF_Nota_Avulsa\n"
      "expect DBGrid1 = 1\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(Sql("SELECT descricao FROM korva_mat.nota_saida_divergencia").find("A nota não possui itens."),
            std::string::npos);
  EXPECT_NE(Sql("SELECT NVL(situacao, '-') s, NVL(TO_CHAR(id_nota_fiscal), '-') i FROM korva_mat.nota_saida")
                .find("-\t-"),
            std::string::npos);

  Sql("DELETE FROM korva_mat.nota_saida");
  Sql("DELETE FROM korva_mat.nota_saida_divergencia");
  run = Run(NovaNotaComItem("1") +
            "click b_conferir_nota\n"
            "form TF_Nota_Avulsa\n"
            "grid DBGrid1 row 1\n"
            "expect DBGrid1 = 1\n"
            "click B_Altera\n"
            "form TF_Nota_Avulsa_Detalhe\n"
            "expect b_conferir_nota = &Reabrir\n"
            "expect DBGrid1 = 1\n"
            "click b_conferir_nota\n"
            "expect b_conferir_nota = Fec&har\n"
            "close\n"
            "form TF_Nota_Avulsa\n"
            "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("click b_conferir_nota"), std::string::npos);
  const std::string nota = Sql(
      "SELECT NVL(n.situacao, 'aberta'), NVL(nf.situacao, '-'), "
      "(SELECT COUNT(*) FROM korva_mat.nota_saida_divergencia) FROM korva_mat.nota_saida n, korva_nfe.nota_fiscal nf "
      "WHERE nf.id_nota_fiscal = n.id_nota_fiscal");
  EXPECT_NE(nota.find("aberta\tD\t0"), std::string::npos) << nota;
}

// The header's lookups, receivables and weighing: the customer, the payment condition and the
// weighing chosen in their searches, the receivables generated from the condition when the form
// closes, one of them deleted from the receivables page with the totals compared.
TEST_F(NotaAvulsaRunTest, CabecalhoPesquisasTitulosEPesagem) {
  for (const char* sql : {
           "INSERT INTO korva_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, "
           "descricao) VALUES (1, '30/60', 'Trinta e sessenta dias')",
           "INSERT INTO korva_ven.parcela_condicao (sequencial_condicao_pagamento, numero, dias) VALUES (1, 1, 30)",
           "INSERT INTO korva_ven.parcela_condicao (sequencial_condicao_pagamento, numero, dias) VALUES (1, 2, 60)",
           "INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, tipo, descricao) VALUES (1, 'CO', 'Boleto bancário')",
           "INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) "
           "VALUES (1, 'DUP', 'Duplicata')",
           "INSERT INTO korva_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (1, 'Receitas', 'R')",
           "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo) VALUES (1, 'Vendas', 1, 1)",
           "INSERT INTO korva_pec.pesagem (id_pesagem, placa, uf_placa, peso_bruto, tara, peso_liquido, data_criacao, "
           "cancelado, codigo_empresa) VALUES (7, 'ABC1D23', 'PR', 1250, 250, 1000, DATE '2026-12-17', 0, 1)",
       })
    Sql(sql);
  auto run = Run(
      "form TF_Nota_Avulsa\n"
      "click B_Novo\n"
      "form TF_Nota_Avulsa_Detalhe\n"
      "page PageControl1 = Títulos\n"
      "message OK Cliente não informado, não é permitido mudar de aba antes de informar o cliente!\n"
      "click b_cliente\n"
      "form TF_PesquisaGlobal2\n"
      "grid DBGrid1 row 1\n"
      "click B_OK\n"
      "form TF_Nota_Avulsa_Detalhe\n"
      "expect DBEditRazaoSocial = Açougue Central\n"
      "type DBEdit17 = 1\n"
      "type DBEditTotalProdutos = 300\n"
      "type DBEditValorTotal = 300\n"
      "click b_condicao\n"
      "form TF_PesquisaGlobal\n"
      "grid DBGrid1 row 1\n"
      "click B_OK\n"
      "form TF_Nota_Avulsa_Detalhe\n"
      "expect DBEdit16 = 30/60\n"
      "expect DBEditDescricaoCondicao = Trinta e sessenta dias\n"
      "type DBEdit20 = 1\n"
      "expect DBEditDescricaoEspecieCobranca = Boleto bancário\n"
      "click B_Grava\n"
      "message Yes Não existe título gerado para esta nota! Deseja gerar um título neste momento?\n"
      "form TF_Nota_Avulsa\n"
      "grid DBGrid1 row 1\n"
      "click B_Altera\n"
      "form TF_Nota_Avulsa_Detalhe\n"
      "page PageControl1 = Títulos\n"
      "expect DBGrid2 = 2\n"
      "click b_exclui_titulo\n"
      "message Yes Deseja excluir registro?\n"
      "message OK AVISO: O valor total das duplicatas ( 150,00 ) não confere com o total da nota ( 300,00 ) !\n"
      "expect DBGrid2 = 1\n"
      "page PageControl1 = Transportador/Volumes\n"
      "click btnPesagem\n"
      "form TF_PesquisaGlobal\n"
      "grid DBGrid1 row 1\n"
      "click B_OK\n"
      "form TF_Nota_Avulsa_Detalhe\n"
      "expect edtPesagem = 7\n"
      "expect DBEditPlaca = ABC1D23\n"
      "expect DBEditPesoBruto = 1.250,000\n"
      "click B_Grava\n"
      "form TF_Nota_Avulsa\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string nota =
      Sql("SELECT codigo_cliente, sequencial_condicao_pagamento, id_especie_cobranca, id_pesagem, placa_veiculo, "
          "uf_placa, peso_bruto, peso_liquido, valor_total FROM korva_mat.nota_saida");
  EXPECT_NE(nota.find("10\t1\t1\t7\tABC1D23\tPR\t1250\t1000\t300"), std::string::npos) << nota;
  // The second instalment is left, linked to the note; the first went with its link.
  const std::string titulos =
      Sql("SELECT t.numero_titulo, t.valor, t.data_vencimento - t.data_emissao, t.codigo_cliente, "
          "(SELECT COUNT(*) FROM korva_fin.relacionamento_titulo_receber r "
          "  WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber AND r.sequencial_nota_saida = 1) "
          "FROM korva_fin.titulo_receber t");
  EXPECT_NE(titulos.find("1-2\t150\t60\t10\t1"), std::string::npos) << titulos;
  EXPECT_EQ(titulos.find("1-1"), std::string::npos) << titulos;
  const std::string vinculos = Sql("SELECT 'vinculos ' || COUNT(*) FROM korva_fin.relacionamento_titulo_receber");
  EXPECT_NE(vinculos.find("vinculos 1"), std::string::npos) << vinculos;
}

// The rules of every save and the numbering of a document without fiscal validity: a note
// without category and a sale to a blocked customer are refused, the category's species and
// series give the number after the highest one (a number ending in six zeros skipped), and a
// note printed by hand is stored issued.
TEST_F(NotaAvulsaRunTest, RegrasDaGravacaoENumeracaoSemValidadeFiscal) {
  for (const char* sql : {
           "UPDATE korva.config_korva SET calculo_faturamento = 'METODO_A'",
           "INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, ativa, "
           "permite_nota_avulsa, gera_doc_sem_validade_fiscal, especie, serie) "
           "VALUES (3, 'Romaneio sem valor fiscal', 'V', 1, 1, 1, 'ROM', '9')",
           "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, origem, especie, serie, nota_saida, "
           "situacao) VALUES (900, 1, 'M', 'ROM', '9', 999999, 'C')",
           "INSERT INTO korva_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) "
           "VALUES (1, 10, DATE '2026-12-01', 'B')",
           "INSERT INTO korva_ven.entidade (id_entidade, razao_social, ativa) VALUES (11, 'Mercearia Boa Vista', 1)",
           "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, uf, id_entidade) "
           "VALUES (11, 'Mercearia Boa Vista', 'SP', 11)",
       })
    Sql(sql);
  auto run = Run(
      "form TF_Nota_Avulsa\n"
      "click B_Novo\n"
      "form TF_Nota_Avulsa_Detalhe\n"
      "type DBEdit1 = 10\n"
      "click B_Grava\n"
      "message OK Categoria não encontrada ou não permitida para a Empresa da Nota!\n"
      "type DBEdit17 = 3\n"
      "expect DBEditEspecie = ROM\n"
      "expect DBEditSerie = 9\n"
      "expect DBEdit2 = 1000001\n"
      "click B_Grava\n"
      "message OK Não é possível realizar esta operação com um cliente bloqueado.\n"
      "type DBEdit1 = 11\n"
      "check DBCheckNotaManual on\n"
      "click B_Grava\n"
      "form TF_Nota_Avulsa\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string nota =
      Sql("SELECT origem, especie, serie, nota_saida, situacao, codigo_cliente, nota_manual, finalidade_emissao "
          "FROM korva_mat.nota_saida WHERE sequencial_nota_saida <> 900");
  EXPECT_NE(nota.find("M\tROM\t9\t1000001\tI\t11\t1\t1"), std::string::npos) << nota;
}

// A complementary note: its category shows the referenced-note panel, which takes the note's
// species and series; the save asks for the referenced note, a number of no note is reported,
// and the note found gives its id and date and makes the note a complement.
TEST_F(NotaAvulsaRunTest, NotaComplementarReferenciaUmaNotaEmitida) {
  for (const char* sql : {
           "INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, ativa, "
           "permite_nota_avulsa, nota_complemento) VALUES (4, 'Complemento de preço', 'V', 1, 1, 1)",
           "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, origem, especie, serie, nota_saida, "
           "situacao, id_nota_fiscal, data_emissao, codigo_cliente) "
           "VALUES (800, 1, 'M', 'NFe', '1', 55, 'I', 4242, DATE '2026-11-30', 10)",
       })
    Sql(sql);
  auto run = Run(
      "form TF_Nota_Avulsa\n"
      "click B_Novo\n"
      "form TF_Nota_Avulsa_Detalhe\n"
      "type DBEdit1 = 10\n"
      "type DBEdit17 = 4\n"
      "expect DBEditEspecieRef = NFe\n"
      "expect DBEditSerieRef = 1\n"
      "click B_Grava\n"
      "message OK Nota Referencia deve ser informada.\n"
      "type DBEdtNotaRef = 54\n"
      "message OK Nota de Referência não encontrada!\n"
      "type DBEdtNotaRef = 55\n"
      "expect DBEditEmissaoRef = 30/11/2026\n"
      "click B_Grava\n"
      "form TF_Nota_Avulsa\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string nota =
      Sql("SELECT especie, serie, finalidade_emissao, id_nota_fiscal_referencia FROM korva_mat.nota_saida "
          "WHERE sequencial_nota_saida <> 800");
  EXPECT_NE(nota.find("NFe\t1\t2\t4242"), std::string::npos) << nota;
}

}  // namespace
}  // namespace korva
