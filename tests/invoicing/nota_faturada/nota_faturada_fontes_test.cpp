// The invoiced-notes screen as the input of the print layouts: the item, remark, instalment and
// summary sources give the rows and columns the layouts read, and the duplicata sources open with
// the selection a duplicata layout appends.
#include "nota_faturada_fixture.h"
#include "platform/base/format.h"

namespace korva::test {
namespace {

// Works on one richly filled note, key 1 and number 1234. Its amounts are chosen to differ from
// each other, so an expected total shows which columns a source used.
class NotaFaturadaFontesTest : public NotaFaturadaFixture {
 protected:
  // Runs after the base constructor, which has already inserted the customer, the category and the
  // screens. The updates without a WHERE are enough because one row of each table exists at that
  // point.
  NotaFaturadaFontesTest() {
    Execute("INSERT INTO korva_mat.estado (uf, codigo_regiao_uf) VALUES ('SP', 'SE')");
    Execute("UPDATE korva_fin.cliente SET uf = 'SP', cgc = '12.345.678/0001-95', endereco = 'Rua A', numero = '1', "
            "cep = '13010-000', cidade = 'Campinas', suframa = '123456', data_validade_suframa = SYSDATE + 30");
    Execute("INSERT INTO korva_fin.cep (cep, codigo_cidade) VALUES ('13010-000', 7)");
    Execute("INSERT INTO korva_fin.cidade (id_cidade, descricao, uf) VALUES (7, 'CAMPINAS', 'SP')");
    Execute("UPDATE korva_ven.categoria_pedido SET valida_suframa = 1, vencimento_nota = NULL");
    Execute("INSERT INTO korva_ven.grupo_icms (id_grupo_icms, codigo_grupo_icms) VALUES (3, ' G3 ')");
    // The remark has a line break in the middle because the sources treat it differently: one puts
    // two spaces in its place, another drops it.
    Execute("INSERT INTO korva_ven.item_grupo_icms (id_grupo_icms, destino, sequencial_categoria_pedido, "
            "codigo_situacao_tributaria, aliquota, reducao, observacao) VALUES (3, 'SE', 1, '051', 7, 10, "
            "'Diferido' || CHR(13) || CHR(10) || 'art. 5')");
    Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento, "
            "codigo_unidade_medida, sequencial_grupo_icms, peso_embalagem, codigo_material, quantidade_caixa) "
            "VALUES (5, '500', 'Picanha', 'PICANHA BOVINA', 'KG', 3, 0.5, 50, 1)");
    // The load list comes before the seal number, since the update needs its row to exist.
    Romaneio(500, 1, {101});
    Execute("UPDATE korva_ven.romaneio SET numero_lacre = 'L-77'");
    Nota({.chave = 1, .nota = 1234, .pedido = 101, .valor = 250});
    // The 140 characters are more than one body row holds, which makes the source split them into
    // rows of 130 and 10.
    Execute("UPDATE korva_mat.nota_saida SET observacoes_corpo = '" + std::string(140, 'x') +
            "', observacoes = 'Obs da nota', data_emissao = TO_DATE('10/03/2026', 'DD/MM/YYYY'), tipo_frete = 'F'");
    // Billed by weight, the item is worth 20 x 10 = 200, or 180 after its 10% discount. Billed by
    // quantity it is 4 x 10 = 40, or 36 after the discount.
    Execute("INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
            "sequencial_produto, sequencial_item_pedido, quantidade, peso, valor_unitario, desconto, "
            "tipo_unidade_medida) VALUES (1, 1, 5, 11, 4, 20, 10, 10, 'P')");
    // The two lots weigh 12 + 9 = 21 against 20 on the item, so a result tells whether a source
    // added up the lots or read the item.
    Execute("INSERT INTO korva_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, peso, "
            "id_lote) VALUES (1, 1, 12, 900)");
    Execute("INSERT INTO korva_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, peso, "
            "id_lote) VALUES (2, 1, 9, 901)");
    Execute("INSERT INTO korva_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, valor, "
            "percentual) VALUES (1, 1, 'PR', 5, 2.5)");
    Execute("INSERT INTO korva_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, valor, "
            "percentual) VALUES (2, 1, 'SF', 3, 1)");
    // The remark is 22 characters long, two more than the summary returns.
    Execute("INSERT INTO korva_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, "
            "codigo_natureza_operacao, codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, aliquota, "
            "imposto_debitado, observacao) VALUES (1, 1, 5101, 1, 1, 180, 7, 12.6, 'ICMS diferido integral')");
    // The fractional nature code makes the decimal separator of the summary's text visible.
    Execute("INSERT INTO korva_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, "
            "codigo_natureza_operacao, codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, aliquota, "
            "imposto_debitado) VALUES (2, 1, 6101.5, 1, 1, 20, 12, 2.4)");
    // Comes last so that the screen opens with all of the rows above in place.
    Mostra(500);
  }

  // Opens a source of the form for note 1 under its parameter.
  data::Query& Abre(data::Query& query, const std::string& parametro = "sequencial_nota_saida") {
    // Closing first lets a test change rows and open the same source again. Other parameters set
    // beforehand stay as they are, which Q_PesquisaEmpresa relies on.
    query.Close();
    query.ParamByName(parametro).SetValue(Variant(1));
    query.Open();
    return query;
  }
  // A duplicata source as a duplicata layout opens it for the notes of key 0.
  data::Query& AbreDuplicatas(const std::string& sql) {
    // Empties the whole table, the rows of other keys included, so a test that needs key 1 has to
    // insert it after this call.
    Execute("DELETE FROM korva.clausula_in");
    Execute("INSERT INTO korva.clausula_in (chave, numero) VALUES (0, 1)");
    // Every text is run through this one query, whose own SQL is overwritten. A later call has to
    // take its text from another query.
    data::Query& query = form_->Q_Impressao_Duplicata;
    query.Close();
    query.SQL.SetText(sql);
    // The added line begins with "and", so each source text must end inside a WHERE clause and
    // call the note table nf.
    query.SQL.Add("and nf.sequencial_nota_saida in ( SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 0) ");
    query.SQL.Add("order by nf.nota_saida");
    query.Open();
    return query;
  }
  void Titulo(int chave, const std::string& numero, int especie, double valor) {
    // The current due date, 10 April, and the original one, 5 April, differ so that a test can
    // tell which was read.
    Execute("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, id_especie_cobranca, "
            "valor, data_vencimento, data_vencimento_original, codigo_cliente) VALUES (" + std::to_string(chave) +
            ", '" + numero + "', " + std::to_string(especie) + ", " + std::to_string(valor) +
            ", TO_DATE('10/04/2026', 'DD/MM/YYYY'), TO_DATE('05/04/2026', 'DD/MM/YYYY'), 10)");
    // The title is tied to order 101 and its note is left NULL, so a source finds it through the
    // order and not through the note.
    Execute("INSERT INTO korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, "
            "sequencial_pedido) VALUES (" + std::to_string(chave) + ", NULL, 101)");
  }
};

TEST_F(NotaFaturadaFontesTest, TheMeatPlantItemSourceGivesItemsThenItsTextRowsByKind) {
  data::Query frig;
  // Runs the form's SQL in a separate query, so the form's own query and whatever is attached to
  // it stay out of the test.
  frig.SQL.SetText(form_->Q_Item_Nota_Frig.SQL.Text());
  Abre(frig);
  std::vector<std::string> linhas;
  for (; !frig.Eof(); frig.Next())
    linhas.push_back(frig.FieldByName("TIPO").AsString() + "|" + frig.FieldByName("CODIGO_PRODUTO").AsString() + "|" +
                     frig.FieldByName("DESCRICAO").AsString() + frig.FieldByName("OBSERVACAO_CORPO").AsString() + "|" +
                     FormatFloat("0.00", frig.FieldByName("TOTAL_ITEM").AsFloat()) + "|" +
                     FormatFloat("0.00", frig.FieldByName("DESCONTO_SUFRAMA").AsFloat()) + "|" +
                     frig.FieldByName("TIPO_FRETE").AsString());
  // Row 1 is 20 x 10 less 10% = 180. Row 2 takes its 5,00 and 2,50% from the 'PR' discount and row
  // 10 its 3,00 from the 'SF' one. Rows 4 and 5 are the 140-character remark cut at 130. Freight
  // 'F' comes out as 2.
  EXPECT_EQ(linhas, (std::vector<std::string>{
                        "1|500|PICANHA BOVINA|180,00|0,00|2",
                        "2||DESCONTO PROMOCIONAL.....:  2,50%|5,00|0,00|2",
                        "3||NUMERO DO LACRE..........:  L-77|0,00|0,00|2",
                        "4||" + std::string(130, 'x') + "|0,00|0,00|2",
                        "5||" + std::string(10, 'x') + "|0,00|0,00|2",
                        "10||Desconto Referente ICMS Suframa|0,00|3,00|2",
                    }));
  // The loop left the query at its end, so it goes back to the item row before the item's columns
  // are read.
  frig.First();
  EXPECT_EQ(frig.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString(), "051");
  EXPECT_EQ(frig.FieldByName("ALIQUOTA_ICMS").AsFloat(), 7);
  // The count covers the text rows as well as the item, six in all, and the product total adds the
  // promotional row to it: 180 + 5 = 185.
  EXPECT_EQ(frig.FieldByName("QUANTIDADE_REGISTROS").AsInteger(), 6);
  EXPECT_DOUBLE_EQ(frig.FieldByName("TOTAL_PRODUTOS").AsFloat(), 185);

  // Jorvesta and Geral: the SUFRAMA rows of article 84 and the customer's number; Geral also the
  // group's remark as a body row.
  data::Query geral;
  // Rows below kind 10 are skipped here, which leaves the SUFRAMA texts and the group's remark.
  geral.SQL.SetText(form_->Q_Item_Nota_Geral.SQL.Text());
  Abre(geral);
  std::vector<std::string> textos;
  for (; !geral.Eof(); geral.Next())
    if (geral.FieldByName("TIPO").AsInteger() >= 10) textos.push_back(geral.FieldByName("OBSERVACAO_CORPO").AsString());
  // The line break inside the group's remark becomes two spaces, one for each of its characters,
  // so the text stays on one printed line.
  EXPECT_EQ(textos, (std::vector<std::string>{"Desconto de 7,00% (Art. 84 do anexo I do RICMS)", "Cod. Suframa: 123456",
                                              "Diferido  art. 5"}));
}

TEST_F(NotaFaturadaFontesTest, ItemsRemarksWeightsAndTheIcmsSummaryOfANote) {
  data::Query& itens = Abre(form_->Q_Item_Nota);
  ASSERT_EQ(itens.RecordCount(), 1);
  // This source weighs the lots, 12 + 9 = 21, and its total is 21 x 10 = 210, before the item's
  // 10% discount.
  EXPECT_EQ(itens.FieldByName("PESO_LIQUIDO").AsFloat(), 21);
  EXPECT_EQ(itens.FieldByName("TOTAL_ITEM").AsFloat(), 210);
  EXPECT_EQ(itens.FieldByName("TIPO_FRETE").AsInteger(), 2);

  data::Query& observacao = Abre(form_->Q_Observacao);
  std::vector<std::string> observacoes;
  for (; !observacao.Eof(); observacao.Next()) observacoes.push_back(observacao.FieldByName("OBSERVACAO").AsString());
  // The group's remark comes before the note's own, and here its line break is removed with
  // nothing put in its place.
  EXPECT_EQ(observacoes, (std::vector<std::string>{"Diferidoart. 5", "Obs da nota"}));

  data::Query& peso = Abre(form_->Q_PesoNota);
  // The net weight is the item's 20 and not the lots' 21. The gross weight adds the packaging of
  // four units at 0.5 each: 20 + 2 = 22.
  EXPECT_EQ(peso.FieldByName("PESO_LIQUIDO").AsFloat(), 20);
  EXPECT_EQ(peso.FieldByName("PESO_BRUTO").AsFloat(), 22);

  data::Query& resumo = Abre(form_->Q_Resumo);
  ASSERT_EQ(resumo.RecordCount(), 2);
  EXPECT_EQ(resumo.FieldByName("CODIGO_NATUREZA_OPERACAO").AsString(), "5101");
  // The remark is cut to 20 characters, so the last two letters of "integral" are lost.
  EXPECT_EQ(resumo.FieldByName("OBSERVACAO").AsString(), "ICMS diferido integr");
  // The number of summary rows is repeated on the row itself, so a layout can know it from the
  // first one.
  EXPECT_EQ(resumo.FieldByName("CONTADOR").AsInteger(), 2);
  resumo.Next();
  // A fractional nature code is written with a decimal comma, while the whole one above has no
  // decimals at all.
  EXPECT_EQ(resumo.FieldByName("CODIGO_NATUREZA_OPERACAO").AsString(), "6101,5");

  data::Query& morvaldi = Abre(form_->Q_Item_Nota_Morvaldi, "SEQ_NOTA");
  ASSERT_EQ(morvaldi.RecordCount(), 4);
  EXPECT_EQ(morvaldi.FieldByName("PESO_LIQUIDO").AsFloat(), 21);
  // The lots' weight with the discount taken off: 21 x 10 = 210, less 10% is 189. The group code
  // loses its outer spaces and gains brackets.
  EXPECT_EQ(morvaldi.FieldByName("VALOR_TOTAL_PRODUTO").AsFloat(), 189);
  EXPECT_EQ(morvaldi.FieldByName("CODIGO_GRUPO").AsString(), "(G3)");

  data::Query& pedido = Abre(form_->Q_Item_Pedido, "SEQ_NOTA");
  // The item's lot numbers are joined into a single text. The total here goes by quantity, 4 x 10
  // less 10% = 36, although the item is marked 'P'.
  EXPECT_EQ(pedido.FieldByName("OBSERVACAO_PRODUTO").AsString(), "900, 901");
  EXPECT_EQ(pedido.FieldByName("VALOR_TOTAL_PRODUTO").AsFloat(), 36);

  // By the order's category: none yet, then the note's.
  data::Query& reducao = form_->Q_VerificaReducao;
  // Romaneio leaves the order's category NULL, so the first search finds no reduction even though
  // the note itself has category 1.
  reducao.ParamByName("sequencial_pedido").SetValue(Variant(101));
  reducao.ParamByName("sequencial_produto").SetValue(Variant(5));
  reducao.Open();
  EXPECT_TRUE(reducao.IsEmpty());
  Execute("UPDATE korva_ven.pedido SET sequencial_categoria_pedido = 1");
  // The query has to be closed and opened again to see the updated order. Its two parameters keep
  // their values, and the group's reduction of 10 then appears.
  reducao.Close();
  reducao.Open();
  EXPECT_EQ(reducao.FieldByName("REDUCAO").AsFloat(), 10);

  // This source takes two parameters. Abre fills in the note alone, so the company has to be set
  // first.
  form_->Q_PesquisaEmpresa.ParamByName("codigo_empresa").SetValue(Variant(1));
  Abre(form_->Q_PesquisaEmpresa);
  EXPECT_EQ(form_->Q_PesquisaEmpresa.FieldByName("UF_NOTA").AsString(), "SP");
}

// The third title, 999-1, hangs on the same order but carries another note's number. It separates
// the source that matches by number from the one that takes every title of the order.
TEST_F(NotaFaturadaFontesTest, InstalmentsOfTheNoteAndTheirDueDates) {
  Titulo(1, "1234-1", 2, 100);
  Titulo(2, "1234-2", 2, 150);
  Titulo(3, "999-1", 2, 1);
  // With 'O' the source gives the original due date, 5 April, in place of the current one, 10
  // April.
  Execute("UPDATE korva_fin.especie_cobranca SET impressao_vencimento_fat = 'O' WHERE id_especie_cobranca = 2");
  data::Query& titulos = Abre(form_->Q_TituloNota, "SEQUENCIAL_NOTA_SAIDA");
  ASSERT_EQ(titulos.RecordCount(), 2);
  // Both the count and the sum, 100 + 150 = 250, are repeated on each title row. Title 999-1 is in
  // neither.
  EXPECT_EQ(titulos.FieldByName("TOTAL_TITULOS").AsInteger(), 2);
  EXPECT_EQ(titulos.FieldByName("VALOR").AsFloat(), 250);
  EXPECT_EQ(titulos.FieldByName("VENCIMENTO").AsString(), "05/04/2026");
  // The category's setting wins over the species' one: with 'A' a fixed text takes the place of
  // the date.
  Execute("UPDATE korva_ven.categoria_pedido SET vencimento_nota = 'A'");
  EXPECT_EQ(Abre(form_->Q_TituloNota, "SEQUENCIAL_NOTA_SAIDA").FieldByName("VENCIMENTO").AsString(), "C/APRES.");

  data::Query& fatura = Abre(form_->Q_Fatura);
  // This source goes by the order, so title 999-1 is counted as well.
  EXPECT_EQ(fatura.RecordCount(), 3);
  EXPECT_EQ(fatura.FieldByName("DATA_VENCIMENTO").AsDateTime(), EncodeDate(2026, 4, 5));
}

TEST_F(NotaFaturadaFontesTest, DuplicataSourcesOpenWithTheLayoutsSelection) {
  Titulo(1, "1234-1", 2, 100);
  // The second title has species 1, which is what leaves it out of the first source while the
  // MetodoC one returns both.
  Titulo(2, "1234-2", 1, 150);
  data::Query& duplicatas = AbreDuplicatas(form_->Q_Impressao_Duplicata.SQL.Text());
  ASSERT_EQ(duplicatas.RecordCount(), 1);
  EXPECT_EQ(duplicatas.FieldByName("numero_titulo").AsString(), "1234-1");
  // The city is the name found through the postal code, in capitals, and not the customer's own
  // "Campinas". The address joins street and number.
  EXPECT_EQ(duplicatas.FieldByName("descricao").AsString(), "CAMPINAS");
  EXPECT_EQ(duplicatas.FieldByName("endereco").AsString(), "Rua A 1");

  EXPECT_EQ(AbreDuplicatas(form_->Q_Impressao_Duplicata_MetodoC.SQL.Text()).RecordCount(), 2);

  // The terms give two instalments, at 30 and 60 days, for the source that works without titles.
  Execute("INSERT INTO korva_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento) "
          "VALUES (4, '30/60')");
  Execute("INSERT INTO korva_ven.parcela_condicao (sequencial_condicao_pagamento, numero, dias) VALUES (4, 1, 30)");
  Execute("INSERT INTO korva_ven.parcela_condicao (sequencial_condicao_pagamento, numero, dias) VALUES (4, 2, 60)");
  Execute("UPDATE korva_ven.pedido SET sequencial_condicao_pagamento = 4");
  data::Query& semTitulo = AbreDuplicatas(form_->Q_DuplicataSemTitulo.SQL.Text());
  // One row for each instalment, each with the plain note number and the full 250. The first falls
  // due 30 days after the issue date: 10 March + 30 days = 9 April.
  ASSERT_EQ(semTitulo.RecordCount(), 2);
  EXPECT_EQ(semTitulo.FieldByName("numero_titulo").AsString(), "1234");
  EXPECT_EQ(semTitulo.FieldByName("valor").AsFloat(), 250);
  EXPECT_EQ(semTitulo.FieldByName("data_vencimento").AsDateTime(), EncodeDate(2026, 4, 9));

  data::Query& marchant = AbreDuplicatas(form_->Q_Duplicata_Marchant.SQL.Text());
  ASSERT_EQ(marchant.RecordCount(), 1);
  EXPECT_EQ(marchant.FieldByName("numero_titulo").AsString(), "1234-1");

  // Olmatra's source reads its notes from key 1 by itself and needs no added selection. The row is
  // inserted here because AbreDuplicatas has just emptied the table.
  Execute("INSERT INTO korva.clausula_in (chave, numero) VALUES (1, 1)");
  form_->Q_Impressao_Duplicata_Olmatra.Open();
  EXPECT_EQ(form_->Q_Impressao_Duplicata_Olmatra.RecordCount(), 2);
  EXPECT_EQ(form_->Q_Impressao_Duplicata_Olmatra.FieldByName("VALOR_NOTA_SAIDA").AsFloat(), 250);
}

// Olmatra's duplicata is sent to the payer's billing street and number, or to its own street and
// number when it has no billing street.
TEST_F(NotaFaturadaFontesTest, OlmatrasPayerAddressIsTheBillingStreetElseTheCustomersOwn) {
  // The title gives the source a row to return, and key 1 is where the source looks for its notes.
  Titulo(1, "1234-1", 2, 100);
  Execute("INSERT INTO korva.clausula_in (chave, numero) VALUES (1, 1)");
  struct Caso {
    const char* rua;
    const char* numero;
    const char* endereco;
  };
  // The texts go into the SQL as they are, so they carry their own quotes or the word NULL. In the
  // second case a billing number without a street is ignored and the customer's whole address is
  // used, not "Rua A 77".
  for (const Caso& caso : {Caso{"NULL", "NULL", "Rua A 1"}, Caso{"NULL", "'77'", "Rua A 1"},
                           Caso{"'Rua da Cobrança'", "'77'", "Rua da Cobrança 77"}}) {
    Execute(std::string("UPDATE korva_fin.cliente SET endereco_cobranca = ") + caso.rua +
            ", numero_cobranca = " + caso.numero);
    data::Query& olmatra = form_->Q_Impressao_Duplicata_Olmatra;
    // Reopened on each pass, since an open query would still show the address of the pass before.
    olmatra.Close();
    olmatra.Open();
    EXPECT_EQ(olmatra.FieldByName("ENDERECO_COBRANCA").AsString(), caso.endereco) << caso.rua << ", " << caso.numero;
  }
}

TEST_F(NotaFaturadaFontesTest, EveryOtherSourceOpensForANote) {
  // Table 9 has a price for product 5 and table 8 has none, so the second search covers the empty
  // result.
  Execute("INSERT INTO korva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES (9, 5, 14.5)");
  form_->Q_VerificaPauta.ParamByName("sequencial_tabela_preco").SetValue(Variant(9));
  form_->Q_VerificaPauta.ParamByName("sequencial_produto").SetValue(Variant(5));
  form_->Q_VerificaPauta.Open();
  EXPECT_EQ(form_->Q_VerificaPauta.FieldByName("PRECO").AsFloat(), 14.5);
  form_->Q_VerificaPauta.Close();
  // Only the table changes; the product parameter keeps its value from the first search.
  form_->Q_VerificaPauta.ParamByName("sequencial_tabela_preco").SetValue(Variant(8));
  form_->Q_VerificaPauta.Open();
  EXPECT_TRUE(form_->Q_VerificaPauta.IsEmpty());

  EXPECT_EQ(Abre(form_->Q_Nota_Farinha).FieldByName("VALOR").AsFloat(), 200);
  EXPECT_EQ(Abre(form_->Q_Obs_Olmo, "SEQ_NOTA").RecordCount(), 2);
  // A retained product adds its retention row to the remarks.
  Execute("UPDATE korva_ven.produto SET substituicao_retencao = 1, valor_unitario_retencao = 2, aliquota_retencao = 10");
  // Opened again so that the retention row, which depends on the product just updated, is there.
  data::Query& olmo = Abre(form_->Q_Obs_Olmo, "SEQ_NOTA");
  ASSERT_EQ(olmo.RecordCount(), 3);
  olmo.Last();
  // The base is quantity 4 x retention value 2 = 8,00, and the tax is 10% of that, 0,80. The row
  // comes after the two remarks, hence the move to the last record.
  EXPECT_EQ(olmo.FieldByName("OBSERVACAO").AsString(),
            "PRODUTO 500 (Picanha)" + std::string(25, ' ') + "  B.C.S.T.: 8,00    ICMS ST RETIDO: 0,80");
  data::Query& metodoC = Abre(form_->Q_Item_Nota_MetodoC);
  // Weight times price less the discount, 20 x 10 less 10%, the same total as the meat plant
  // source gives.
  EXPECT_EQ(metodoC.FieldByName("TOTAL_ITEM").AsFloat(), 180);
  data::Query jorvesta;
  jorvesta.SQL.SetText(form_->Q_Item_Nota_Jorvesta.SQL.Text());
  Abre(jorvesta);
  EXPECT_EQ(jorvesta.FieldByName("CODIGO_NATUREZA_OPERACAO").IsNull(), true);

  // The last checks need no query: they cover the amount in words and the printer settings stored
  // on the form.
  form_->Extenso1.Value = 1.5;
  EXPECT_EQ(form_->Extenso1.Text(), "um real e cinquenta centavos");
  EXPECT_EQ(form_->RDPrintDup.TamanhoQteLinhas, 36);
  EXPECT_EQ(form_->RDprint2.FonteTamanhoPadrao, print::FonteTamanho::S12cpp);
}

}  // namespace
}  // namespace korva::test
