// The manual-invoice item's product entry: the code check, the tax defaults of the ICMS group line
// by customer kind, the fiscal benefits, NCM, stock location, IPI, CFOP and price-list price, the
// PIS/COFINS defaults of METODO_B and the figures of a complementary note's referenced note.
#include "nota_avulsa_item_fixture.h"

namespace korva::test {
namespace {

// The constructor prepares the common data, and GoogleTest builds a new fixture object for each
// test, so a test adds just the rows that make it differ.
class NotaAvulsaProdutoTest : public NotaAvulsaItemTest {
 protected:
  NotaAvulsaProdutoTest() {
    Fiscal();
    // The flag for the simplified tax regime sits on the entity, not on the customer. Customer 10
    // has to be linked to entity 100 by the update that follows, or a change of the flag would not
    // reach the customer of the note.
    Execute("INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, simples_nacional) "
            "VALUES (100, 10, 'Açougue Central', 0)");
    Execute("UPDATE korva_fin.cliente SET id_entidade = 100 WHERE codigo_cliente = 10");
    // Operation 6102 is registered for all the tests here because the group lines, the PIS/COFINS
    // rules and the referenced note point to it.
    Execute("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
            "VALUES (6102, 'Venda fora do estado', 'S', 'FE')");
  }

  // A new item of note 1 (in MG, category 7); `codigo` typed in the product edit.
  void EntraProduto(const std::string& codigo, const std::function<void(TF_Nota_Avulsa_Detalhe_Item&)>& depois) {
    // The note is stored with one item already on it, and the test then works on a second, new
    // one. This matters because a new item receives the tax defaults, while a changed item keeps
    // its own taxes.
    NotaComItem({.quantidade = 1, .unitario = 1, .total = 1}, "uf = 'MG'");
    NoItemNovo([&](TF_Nota_Avulsa_Detalhe_Item& i) {
      // Leaving DBEdit9 for DBEdit2 runs the whole product entry. The callback then runs with the
      // window still open, so it sees the row and the members as the entry left them. A message
      // the entry will show has to be announced before this helper is called.
      Digita(i, i.DBEdit9, codigo, i.DBEdit2);
      depois(i);
    });
  }
};

TEST_F(NotaAvulsaProdutoTest, CodigoDeProdutoOuServicoConferido) {
  // Material 77 is of the service type. Code 78 is not created in this test and serves as the
  // unknown service.
  Execute("INSERT INTO korva_mat.material (codigo_material, nome, tipo_material) VALUES (77, 'Frete', 'S')");
  NotaComItem({.quantidade = 1, .unitario = 1, .total = 1});
  NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
    i.MainTable->FieldByName("CODIGO_PRODUTO").Clear();
    EXPECT_FALSE(i.ValidaProdutoServico()) << "an empty code, without a message";
    i.MainTable->FieldByName("CODIGO_PRODUTO").SetAsInteger(999);
    driver_.ExpectMessage("Código de produto inexistente. Por favor informe um produto válido!", mrOk);
    EXPECT_FALSE(i.ValidaProdutoServico());
    // The sequence is cleared first, so finding 1 in it afterwards shows that a successful check
    // also fills in the product's key and does more than return true.
    i.MainTable->FieldByName("CODIGO_PRODUTO").SetAsInteger(501);
    i.MainTable->FieldByName("SEQUENCIAL_PRODUTO").Clear();
    EXPECT_TRUE(i.ValidaProdutoServico());
    EXPECT_EQ(i.MainTable->FieldByName("SEQUENCIAL_PRODUTO").AsInteger(), 1);

    // From here on the type makes the same method look at CODIGO_MATERIAL and search for a service
    // instead of a product.
    i.MainTable->FieldByName("TIPO").SetAsString("S");
    i.MainTable->FieldByName("CODIGO_PRODUTO").Clear();
    i.MainTable->FieldByName("CODIGO_MATERIAL").SetAsInteger(78);
    driver_.ExpectMessage("Código de serviço inexistente. Por favor informe um serviço válido!", mrOk);
    EXPECT_FALSE(i.ValidaProdutoServico());
    i.MainTable->FieldByName("CODIGO_MATERIAL").SetAsInteger(77);
    EXPECT_TRUE(i.ValidaProdutoServico());
    // The product check above left 1 in this field, so a null here means that the service check
    // removed it.
    EXPECT_TRUE(i.MainTable->FieldByName("SEQUENCIAL_PRODUTO").IsNull()) << "a service carries no product";
  });
}

// The ICMS situation, rate, reduction and deferral of the line by the customer's kind.
TEST_F(NotaAvulsaProdutoTest, LinhaDoGrupoPorTipoDeCliente) {
  // The three sets use different rates, 12, 18 and 7, and different deferrals, 10, 30 and 40, so
  // each result tells which set was read.
  LinhaGrupo(
      "codigo_situacao_tributaria = '000', aliquota = 12, reducao = 5, icms_diferido = 10, "
      "cst_consumidor_final = '020', aliquota_consumidor_final = 18, reducao_consumidor_final = 20, "
      "icms_diferido_consumidor_final = 30, cst_simples_nacional = '051', aliquota_simples_nacional = 7, "
      "reducao_simples_nacional = 8, icms_diferido_simples_nacional = 40");
  struct Caso {
    int consumidorFinal, simples, excecao;
    const char* cst;
    double icms, diferidoGrupo;
  };
  // The simplified-regime set needs both the customer's flag and the line's exception, and then it
  // wins even over a final consumer. Without the exception the regime is ignored: the customer
  // gets the final-consumer set if he is one, and the plain set if not.
  const Caso casos[] = {
      {0, 0, 0, "000", 12, 10}, {1, 0, 0, "020", 18, 30}, {0, 1, 0, "000", 12, 10},
      {1, 1, 0, "020", 18, 30}, {0, 1, 1, "051", 7, 40},  {1, 1, 1, "051", 7, 40},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE("CF " + std::to_string(caso.consumidorFinal) + " SN " + std::to_string(caso.simples) + " exceção " +
                 std::to_string(caso.excecao));
    // The three switches lie in three tables: the customer, the entity and the group line. All are
    // written before the product is entered, because that is when they are read.
    Execute("UPDATE korva_fin.cliente SET consumidor_final = " + std::to_string(caso.consumidorFinal));
    Execute("UPDATE korva_ven.entidade SET simples_nacional = " + std::to_string(caso.simples));
    Execute("UPDATE korva_ven.item_grupo_icms SET possui_excec_simples_nacional = " + std::to_string(caso.excecao));
    Limpa();
    EntraProduto("501", [&](TF_Nota_Avulsa_Detalhe_Item& i) {
      EXPECT_EQ(Texto(i, "CODIGO_SITUACAO_TRIBUTARIA"), caso.cst);
      EXPECT_NEAR(Campo(i, "ICMS"), caso.icms, 1e-9);
      // The chosen rate is kept in a member as well as on the row. For the deferral the two part
      // ways: the member holds that of the customer's kind, for instance 30, while the row holds
      // the plain 10.
      EXPECT_NEAR(i.V_aliquota_ICMS, caso.icms, 1e-9);
      EXPECT_NEAR(i.vicmsDiferidoGrupoICMS, caso.diferidoGrupo, 1e-9);
      EXPECT_NEAR(Campo(i, "ICMS_DIFERIDO"), 10, 1e-9) << "the row ends with the line's plain deferral";
      EXPECT_NEAR(Campo(i, "REDUCAO_BASE_ICMS"), 0, 1e-9) << "without an 'ID' benefit the reduction is 0";
    });
  }
}

TEST_F(NotaAvulsaProdutoTest, ProdutoNovoRecebeOsPadroes) {
  // Nearly every figure on the line is different, so that a default written to the wrong field
  // shows up: 18 is the internal rate for DIFAL, 17 the internal rate for substitution and 3 the
  // reduction for substitution.
  LinhaGrupo(
      "codigo_situacao_tributaria = '070', aliquota = 12, codigo_natureza_operacao = 6102, iva_inciso = 'I', "
      "aliquota_interna_dest_difal = 18, aliq_int_reducao_dest_difal = 0, tipo_fundo_pobreza_difal = 'E', "
      "reducao_substituicao = 3, icms_interno = 17, agregar_ipi_icms = 1, possui_excecao_base_pis_cofins = 1, "
      "deduz_icms_base_pis = 1");
  // The fund rate is found by state and classification together. The note is in MG and the product
  // has classification 1, hence the 2 expected below.
  Execute("INSERT INTO korva_ven.aliquota_fundo_pobreza (uf, id_classificacao_fiscal, percentual_fundo_pobreza) "
          "VALUES ('MG', 1, 2)");
  Execute("INSERT INTO korva_ven.grupo_icms_beneficio_fiscal (sequencial_item_grupo_icms, beneficio_fiscal, "
          "aliquota_desoneracao, possui_resolucao_sefaz_33, aliquota_beneficio_fiscal, reducao_beneficio_fiscal, "
          "codigo_ajuste) VALUES (11, 'ID', 4, 1, 7, 33.33, 'MG000001')");
  Execute("UPDATE korva_ven.produto SET tributa_ipi = 1 WHERE sequencial_produto = 1");
  // The reference price takes two steps: the configuration names price list 9, and that list holds
  // 31.5 for product 1.
  Execute("UPDATE korva.config_korva SET tabela_pauta = 9");
  Execute("INSERT INTO korva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES (9, 1, 31.5)");
  EntraProduto("501", [&](TF_Nota_Avulsa_Detalhe_Item& i) {
    EXPECT_EQ(Texto(i, "DESCRICAO"), "Picanha");
    EXPECT_EQ(Texto(i, "CODIGO_UNIDADE_MEDIDA"), "KG");
    EXPECT_EQ(Texto(i, "UNIDADE_MEDIDA"), "Quilograma");
    EXPECT_EQ(Texto(i, "CODIGO_SITUACAO_TRIBUTARIA"), "070");
    EXPECT_EQ(Texto(i, "DESCRICAO_SITUACAO_TRIBUTARIA"), "Com redução e ST");
    EXPECT_EQ(Texto(i, "SITUACAO_TRIBUTARIA_IPI"), "050");
    EXPECT_EQ(Texto(i, "DESCRICAO_SITUACAO_IPI"), "Saída tributada");
    EXPECT_EQ(Texto(i, "IVA_INCISO"), "I");
    EXPECT_NEAR(Campo(i, "ALIQUOTA_DESONERACAO"), 4, 1e-9);
    // The 4 is the relief rate of the benefit. The benefit's own reduction of 33.33 does not go to
    // the row but is kept in V_ReducaoBeneficioFiscal, for the relief calculation.
    EXPECT_NEAR(Campo(i, "REDUCAO_BASE_ICMS"), 4, 1e-9) << "the 'ID' benefit's rate";
    EXPECT_NEAR(Campo(i, "ALIQ_ICMS_INTERNA_UF_DESTINO"), 18, 1e-9);
    // The line gives no share, so the row gets the full 100 % for the destination state.
    EXPECT_NEAR(Campo(i, "PERCENTUAL_ICMS_INTER_PART"), 100, 1e-9);
    EXPECT_NEAR(Campo(i, "PERCENTUAL_COMBATE_POBREZA"), 2, 1e-9) << "the rate of the customer's state";
    EXPECT_NEAR(Campo(i, "REDUCAO_BASE_ICMS_ST"), 3, 1e-9);
    EXPECT_NEAR(Campo(i, "ALIQUOTA_ICMS_ST"), 17, 1e-9);
    EXPECT_EQ(i.MainTable->FieldByName("POSSUI_RESOLUCAO_ICMS_SEFAZ").AsInteger(), 1);
    EXPECT_EQ(i.V_PossuiResolucaoSefaz_33, 1);
    EXPECT_NEAR(i.V_ReducaoBeneficioFiscal, 33.33, 1e-9);
    EXPECT_EQ(i.V_CodigoAjusteIcmsDesonerado, "MG000001");
    EXPECT_EQ(i.v_grupo_icms_possui_excecao_base_pis_cofins, 1);
    EXPECT_EQ(i.v_grupo_icms_deduz_icms_base_pis, 1);
    EXPECT_EQ(i.V_SomaIpiBaseCalculoIcms, 1) << "the server's answer, from the same line";
    EXPECT_EQ(Texto(i, "CODIGO_NCM"), "02013000");
    EXPECT_EQ(i.MainTable->FieldByName("ID_CLASSIFICACAO_FISCAL").AsInteger(), 1);
    EXPECT_EQ(i.MainTable->FieldByName("CODIGO_ALMOXARIFADO").AsInteger(), 3);
    EXPECT_EQ(Texto(i, "DESCRICAO_ALMOXARIFADO"), "Câmara Fria");
    EXPECT_EQ(Texto(i, "TIPO"), "P");
    EXPECT_NEAR(Campo(i, "IPI"), 5, 1e-9) << "the classification's rate for a product that carries IPI";
    EXPECT_EQ(Texto(i, "CODIGO_NATUREZA_OPERACAO"), "6102");
    // The tab becomes visible during the entry, because the line brought CFOP 6102 to an item that
    // had no operation code.
    EXPECT_TRUE(i.TabDIFAL->TabVisible);
    EXPECT_NEAR(Campo(i, "VALOR_UNITARIO_PAUTA"), 31.5, 1e-9);
  });
}

TEST_F(NotaAvulsaProdutoTest, TributacaoMonofasicaDaLinhaNaEntrada) {
  Execute("UPDATE korva_ven.produto SET indice_mistura = 12, codigo_produto_anp = '420105001' "
          "WHERE sequencial_produto = 1");
  // For CST 015 the expected 9 equals 12 less 25 %. CST 061 ends with a rate of 0, and the other
  // two keep the line's 12.
  struct Caso {
    const char* cst;
    double icms, adRemReten;
  };
  // Line: ad-rem 12, retention 25, retained earlier 0.5, destination 40.
  const Caso casos[] = {{"002", 12, 25}, {"015", 9, 12}, {"053", 12, 25}, {"061", 0, 25}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.cst);
    Execute("DELETE FROM korva_ven.item_grupo_icms");
    LinhaGrupo(std::string("codigo_situacao_tributaria = '") + caso.cst +
               "', aliquota = 12, adremicmsreten = 25, adremicmsret = 0.5, aliquota_destino = 40, motredadrem = 2");
    Limpa();
    EntraProduto("501", [&](TF_Nota_Avulsa_Detalhe_Item& i) {
      EXPECT_NEAR(Campo(i, "ICMS"), caso.icms, 1e-9);
      EXPECT_NEAR(Campo(i, "ADREMICMSRETEN"), caso.adRemReten, 1e-9);
      // The entry copies this rate and the reason code for each of the four situations.
      // CarregaTributacaoMonofasica behaves differently when called directly: it clears the
      // figures that do not belong to the CST.
      EXPECT_NEAR(Campo(i, "ADREMICMSRET"), 0.5, 1e-9);
      EXPECT_EQ(i.MainTable->FieldByName("MOTREDADREM").AsInteger(), 2);
      if (std::string(caso.cst) == "015") {
        EXPECT_NEAR(Campo(i, "PERCENTUAL_INDICE_MISTURA"), 12, 1e-9);
        EXPECT_NEAR(Campo(i, "PERCENTUAL_DESTINO"), 40, 1e-9);
        EXPECT_EQ(Texto(i, "CODIGO_PRODUTO_ANP"), "420105001");
      }
    });
  }
}

TEST_F(NotaAvulsaProdutoTest, ProdutoEmCaixaAchaALinhaPeloProdutoUnitarioDoMaterial) {
  LinhaGrupo("codigo_situacao_tributaria = '020', aliquota = 7");
  // Product 502 is a box of 12 that shares material 501 with product 1. The line is reached
  // through the material's product with box quantity 1, so the box gets the rate of 7 without a
  // line of its own.
  Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, "
          "quantidade_caixa, codigo_unidade_medida, sequencial_grupo_icms) VALUES (2, '502', 'Picanha caixa 12', 501, "
          "12, 'KG', 1)");
  EntraProduto("502", [&](TF_Nota_Avulsa_Detalhe_Item& i) {
    EXPECT_EQ(Texto(i, "DESCRICAO"), "Picanha caixa 12");
    EXPECT_EQ(Texto(i, "CODIGO_SITUACAO_TRIBUTARIA"), "020");
    EXPECT_NEAR(Campo(i, "ICMS"), 7, 1e-9);
  });

  // Without a product of box quantity 1 of the material there is no line.
  Execute("UPDATE korva_ven.produto SET quantidade_caixa = 6 WHERE sequencial_produto = 1");
  Limpa();
  driver_.ExpectMessage("Verifique o Grupo de ICMS: G1. Não localizado Item para o Destino: R2 e Categoria: 7", mrOk);
  EntraProduto("502", [&](TF_Nota_Avulsa_Detalhe_Item& i) {
    // The focus returns to the code edit, but the description is already on the row: an abandoned
    // entry does not undo what was written before the failure.
    EXPECT_EQ(i.ActiveControl(), i.DBEdit9) << "the entry is abandoned";
    EXPECT_EQ(Texto(i, "DESCRICAO"), "Picanha caixa 12");
    // ValidaProdutoServico refuses an empty code without a message, so after this a further check
    // of the code stays silent while the window closes.
    i.MainTable->FieldByName("CODIGO_PRODUTO").Clear();
  });
}

TEST_F(NotaAvulsaProdutoTest, ProdutoSemUnidadeOuSemGrupo) {
  LinhaGrupo("codigo_situacao_tributaria = '000'");
  // The unit and the ICMS group are tested by one condition: the lack of either stops the entry
  // with the same message.
  for (const char* falta : {"codigo_unidade_medida = NULL", "sequencial_grupo_icms = NULL"}) {
    SCOPED_TRACE(falta);
    // Both columns are restored before one is emptied, so each pass lacks exactly one of them.
    Execute("UPDATE korva_ven.produto SET codigo_unidade_medida = 'KG', sequencial_grupo_icms = 1");
    Execute(std::string("UPDATE korva_ven.produto SET ") + falta);
    Limpa();
    driver_.ExpectMessage(
        "ATENÇÃO: O produto informado não possui unidade de medida cadastrado. Por favor verifique no cadastro de "
        "produtos!",
        mrOk);
    EntraProduto("501", [&](TF_Nota_Avulsa_Detalhe_Item& i) {
      EXPECT_EQ(Texto(i, "DESCRICAO"), "Picanha") << "the description is written before the message";
      // The empty situation shows that the entry stopped before the group line was applied,
      // although a line with CST 000 exists.
      EXPECT_EQ(Texto(i, "CODIGO_SITUACAO_TRIBUTARIA"), "");
      i.MainTable->FieldByName("CODIGO_PRODUTO").Clear();
    });
  }
}

TEST_F(NotaAvulsaProdutoTest, CreditoPresumidoExigeOsCodigosDaApuracao) {
  LinhaGrupo("codigo_situacao_tributaria = '000', aliquota = 12");
  // The presumed-credit benefit is stored per company and state, here company 1 and MG, the state
  // of the note. The four codes at the end of the column list are the ones the second half of the
  // test removes one at a time.
  Execute("INSERT INTO korva_ven.grupo_icms_beneficio_fiscal (sequencial_item_grupo_icms, beneficio_fiscal, "
          "codigo_empresa, uf, aliquota_credito_presumido, aliquota_custo_icms, aliquota_retencao, "
          "gerar_titulo_pagar_retencao, codigo_ajuste, codigo_ajuste_apuracao, id_historico_icms, observacao) "
          "VALUES (11, 'CP', 1, 'MG', 3, 1.5, 0.5, 1, 'MG10000001', 'MG020001', 44, 'Crédito presumido')");
  EntraProduto("501", [&](TF_Nota_Avulsa_Detalhe_Item& i) {
    EXPECT_NEAR(Campo(i, "ALIQUOTA_CREDITO_PRESUMIDO"), 3, 1e-9);
    EXPECT_NEAR(Campo(i, "ALIQUOTA_CREDITO_PRESUMIDO_MT"), 1.5, 1e-9);
    EXPECT_NEAR(Campo(i, "ALIQUOTA_RETENCAO"), 0.5, 1e-9);
    EXPECT_EQ(Texto(i, "COD_AJUSTE_CREDITO_PRESUMIDO"), "MG10000001");
    EXPECT_EQ(Texto(i, "COD_AJUSTE_PRESUMIDO_APURACAO"), "MG020001");
    EXPECT_EQ(i.MainTable->FieldByName("ID_HISTORICO_CRED_PRESUMIDO").AsInteger(), 44);
  });

  // The first string is the column to empty, the second the middle part of the message that names
  // it.
  struct Caso {
    const char* coluna;
    const char* falta;
  };
  const Caso casos[] = {
      {"codigo_ajuste", ", porém não foi informado o Código Ajuste Doc. Fiscal da Apuração e EFD"},
      {"codigo_ajuste_apuracao", ", porém não foi informado o Código Ajuste Apuração ICMS da Apuração e EFD "},
      {"id_historico_icms", ", porém não foi informado o Histórico da Apuração e EFD"},
      {"observacao", ", porém não foi informado a Observação da Apuração e EFD"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.coluna);
    // All four codes are put back first, so that just one is absent in each case and the message
    // can name no other.
    Execute("UPDATE korva_ven.grupo_icms_beneficio_fiscal SET codigo_ajuste = 'MG10000001', "
            "codigo_ajuste_apuracao = 'MG020001', id_historico_icms = 44, observacao = 'Crédito presumido'");
    Execute(std::string("UPDATE korva_ven.grupo_icms_beneficio_fiscal SET ") + caso.coluna + " = NULL");
    Limpa();
    // The message is built from a fixed start with the state, the part for the absent code and a
    // fixed end. No separator is added between the last two, so any space has to be in the
    // fragment itself.
    driver_.ExpectMessage(std::string("ATENÇÃO: Grupo de ICMS possui alíquota de Crédito Presumido informada para o "
                                      "estado de MG") +
                              caso.falta + "Por favor, corrija a parametrização ou contacte o Suporte!",
                          mrOk);
    EntraProduto("501", [&](TF_Nota_Avulsa_Detalhe_Item& i) {
      EXPECT_EQ(i.ActiveControl(), i.DBEdit9);
      i.MainTable->FieldByName("CODIGO_PRODUTO").Clear();
    });
  }
}

TEST_F(NotaAvulsaProdutoTest, MetodoCNaoTocaCfopTipoNemIpi) {
  LinhaGrupo("codigo_situacao_tributaria = '000', codigo_natureza_operacao = 6102");
  // The product is given values that would change the row if they were used: nature "S" against
  // the type "P", and the IPI flag that otherwise brings the classification's 5 %. The line
  // likewise carries a CFOP that must not arrive.
  Execute("UPDATE korva_ven.produto SET tributa_ipi = 1, natureza = 'S' WHERE sequencial_produto = 1");
  Execute("UPDATE korva.config_korva SET calculo_faturamento = 'METODO_C'");
  EntraProduto("501", [&](TF_Nota_Avulsa_Detalhe_Item& i) {
    EXPECT_EQ(Texto(i, "CODIGO_NATUREZA_OPERACAO"), "");
    EXPECT_EQ(Texto(i, "TIPO"), "P");
    EXPECT_NEAR(Campo(i, "IPI"), 0, 1e-9) << "not the classification's 5";
  });
}

TEST_F(NotaAvulsaProdutoTest, ItemAlteradoGuardaSeusImpostos) {
  LinhaGrupo("codigo_situacao_tributaria = '020', aliquota = 7");
  Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, "
          "quantidade_caixa, codigo_unidade_medida, sequencial_grupo_icms) VALUES (2, '502', 'Maminha', 501, 1, 'KG', "
          "1)");
  // The existing item has CST 000 at 18 %, while the line offers 020 at 7 %, so any tax default
  // applied by mistake would show.
  NotaComItem({.quantidade = 1, .unitario = 1, .total = 1, .icms = 18, .cst = "000"}, "uf = 'MG'");
  NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
    // This test opens the stored item with NoItem, not a new one. The changed code replaces the
    // description and the product key, while the situation and the rate stay as they were.
    Digita(i, i.DBEdit9, "502", i.DBEdit2);
    EXPECT_EQ(Texto(i, "DESCRICAO"), "Maminha");
    EXPECT_EQ(Texto(i, "CODIGO_SITUACAO_TRIBUTARIA"), "000");
    EXPECT_NEAR(Campo(i, "ICMS"), 18, 1e-9);
    EXPECT_EQ(i.MainTable->FieldByName("SEQUENCIAL_PRODUTO").AsInteger(), 2);

    // The same code left again runs only the check.
    i.MainTable->FieldByName("DESCRICAO").SetAsString("Maminha especial");
    i.SetActiveControl(i.DBEdit9);
    i.SetActiveControl(i.DBEdit2);
    EXPECT_EQ(Texto(i, "DESCRICAO"), "Maminha especial");
  });
}

TEST_F(NotaAvulsaProdutoTest, PesquisaDeProdutoOuServicoPorF3) {
  LinhaGrupo("codigo_situacao_tributaria = '000'");
  Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, "
          "quantidade_caixa, codigo_unidade_medida, sequencial_grupo_icms) VALUES (2, '502', 'Alcatra', 501, 1, 'KG', "
          "1)");
  Execute("INSERT INTO korva_mat.material (codigo_material, nome, tipo_material, codigo_unidade_medida) "
          "VALUES (77, 'Frete', 'S', 'KG')");
  // Material 78 is of type "P". It is there so that the service search has something to leave out.
  Execute("INSERT INTO korva_mat.material (codigo_material, nome, tipo_material) VALUES (78, 'Sal', 'P')");
  NotaComItem({.quantidade = 1, .unitario = 1, .total = 1}, "uf = 'MG'");
  NoItemNovo([&](TF_Nota_Avulsa_Detalhe_Item& i) {
    // The handler is registered before the key is pressed, because the search window is modal and
    // has to be answered while it is open.
    driver_.OnShowModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& f) {
      ASSERT_EQ(f.Query.RecordCount(), 2);
      f.DBGrid1->ClickCell(1, 0);
      f.B_OK->Click();
    });
    // The focus goes to the code edit first, since F3 opens the search for the edit that is
    // active.
    i.SetActiveControl(i.DBEdit9);
    i.PressKey(VK_F3);
    EXPECT_EQ(Texto(i, "CODIGO_PRODUTO"), "502");
    EXPECT_EQ(Texto(i, "DESCRICAO"), "Alcatra") << "the product entry ran";

    // The kind switch clears the product data and binds the code edit to the material.
    i.AdrockDBRadioGroup1->SelectIndex(1);
    EXPECT_EQ(i.Label15->Caption, "Serviço");
    EXPECT_EQ(i.DBEdit9->DataField(), "CODIGO_MATERIAL");
    EXPECT_TRUE(i.MainTable->FieldByName("CODIGO_PRODUTO").IsNull());
    EXPECT_TRUE(i.MainTable->FieldByName("DESCRICAO").IsNull());
    EXPECT_NEAR(Campo(i, "QUANTIDADE"), 0, 1e-9);
    driver_.OnShowModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& f) {
      ASSERT_EQ(f.Query.RecordCount(), 1) << "service materials only";
      // OK is pressed without choosing a row, which takes the single one listed.
      f.B_OK->Click();
    });
    i.b_produto->Click();
    EXPECT_EQ(i.MainTable->FieldByName("CODIGO_MATERIAL").AsInteger(), 77);
    EXPECT_EQ(Texto(i, "DESCRICAO"), "Frete");
    EXPECT_EQ(Texto(i, "UNIDADE_MEDIDA"), "Quilograma");

    driver_.OnShowModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& f) { f.B_Cancela->Click(); });
    i.b_produto->Click();
    EXPECT_EQ(i.MainTable->FieldByName("CODIGO_MATERIAL").AsInteger(), 77) << "a cancelled search changes nothing";
  });
}

// The four PIS/COFINS rules of METODO_B by number, and what a rule without a situation says.
TEST_F(NotaAvulsaProdutoTest, PisCofinsDoMetodoBPorRegra) {
  // The method has to be set before the product is entered, because the entry chooses the
  // PIS/COFINS defaults by it.
  Execute("UPDATE korva.config_korva SET metodo_pis_cofins = 'METODO_B'");
  // The classification holds two sets: 01 with 1.65 and 7.6, and 06 with zeros for individuals. A
  // final consumer gets the second set although his person type is "J".
  Execute("UPDATE korva_fis.classificacao_fiscal SET codigo_situacao_pis_cofins = '01', aliquota_pis = 1.65, "
          "aliquota_cofins = 7.6, codigo_sit_pis_cofins_fisica = '06', aliquota_pis_fisica = 0, "
          "aliquota_cofins_fisica = 0");
  // The statements in preparo add what the case needs to the common state. An empty cst means that
  // no situation may be written, and a null mensagem that no message is expected.
  struct Caso {
    const char* nome;
    std::vector<const char*> preparo;
    const char* cst;
    double pis, cofins;
    const char* mensagem;
  };
  // A rule by customer or by operation code goes before the classification's own figures. Once
  // such a row is found it decides, even if it is incomplete: the classification still holds 01 in
  // the cases of rules 1 and 3 without a situation, yet the entry reports the gap and leaves the
  // rates at 0 instead of falling back to rule 4.
  const Caso casos[] = {
      {"regra 4", {}, "01", 1.65, 7.6, nullptr},
      {"regra 4 para consumidor final", {"UPDATE korva_fin.cliente SET consumidor_final = 1"}, "06", 0, 0, nullptr},
      {"regra 3 por CFOP",
       {"INSERT INTO korva_fis.classificacao_fiscal_pc (id_classificacao_fiscal, codigo_natureza_operacao, "
       "codigo_situacao_pis_cofins, aliquota_pis, aliquota_cofins) VALUES (1, 6102, '07', 0, 0)"},
       "07", 0, 0, nullptr},
      {"regra 2 por CFOP para pessoa física",
       {"UPDATE korva_fin.cliente SET tipo_pessoa = 'F'",
        "INSERT INTO korva_fis.classificacao_fiscal_pc_fisica (id_classificacao_fiscal, codigo_natureza_operacao, "
       "codigo_situacao_pis_cofins, aliquota_pis, aliquota_cofins) VALUES (1, 6102, '08', 0.65, 3)"},
       "08", 0.65, 3, nullptr},
      {"regra 1 por cliente",
       {"INSERT INTO korva_fis.classificacao_fiscal_cliente (id_classificacao_fiscal, codigo_cliente, "
       "codigo_situacao_pis_cofins, aliquota_pis, aliquota_cofins, id_natureza_receita_pis_cofins) "
       "VALUES (1, 10, '49', 0.5, 2, 301)"},
       "49", 0.5, 2, nullptr},
      {"regra 1 sem situação",
       {"INSERT INTO korva_fis.classificacao_fiscal_cliente (id_classificacao_fiscal, codigo_cliente) VALUES (1, 10)"},
       "", 0, 0,
       "O Código da situação tributária para PIS/COFINS deve ser preenchido no cadastro classificação fiscal: 1na Aba "
       "\"Clientes\" para o cliente: 10"},
      {"regra 3 sem situação",
       {"INSERT INTO korva_fis.classificacao_fiscal_pc (id_classificacao_fiscal, codigo_natureza_operacao) "
        "VALUES (1, 6102)"},
       "", 0, 0,
       "O Código da situação tributária para PIS/COFINS deve ser preenchido no cadastro de classificação fiscal: 1 "
       "para variação por cfop: 6102"},
      {"regra 4 sem situação", {"UPDATE korva_fis.classificacao_fiscal SET codigo_situacao_pis_cofins = NULL"}, "", 0, 0,
       "O Código da situação tributária para PIS/COFINS deve ser preenchido no cadastro de classificação fiscal: 1"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    // The rule tables are emptied for each case, since a customer row left from rule 1 would hide
    // the rules that come after it.
    Execute("DELETE FROM korva_fis.classificacao_fiscal_cliente");
    Execute("DELETE FROM korva_fis.classificacao_fiscal_pc");
    Execute("DELETE FROM korva_fis.classificacao_fiscal_pc_fisica");
    Execute("UPDATE korva_fin.cliente SET consumidor_final = 0, tipo_pessoa = 'J'");
    Execute("UPDATE korva_fis.classificacao_fiscal SET codigo_situacao_pis_cofins = '01'");
    Execute("DELETE FROM korva_ven.item_grupo_icms");
    // The operation code comes from this line, and rules 2 and 3 are looked up by it; without the
    // 6102 their rows would not match.
    LinhaGrupo("codigo_situacao_tributaria = '000', codigo_natureza_operacao = 6102");
    // The case's statements run after the reset, which would otherwise undo them.
    for (const char* sql : caso.preparo) Execute(sql);
    Limpa();
    if (caso.mensagem != nullptr) driver_.ExpectMessage(caso.mensagem, mrOk);
    EntraProduto("501", [&](TF_Nota_Avulsa_Detalhe_Item& i) {
      EXPECT_EQ(Texto(i, "SITUACAO_TRIBUTARIA_PIS"), caso.cst);
      EXPECT_EQ(Texto(i, "SITUACAO_TRIBUTARIA_COFINS"), caso.cst);
      EXPECT_NEAR(Campo(i, "ALIQUOTA_PERCENTUAL_PIS"), caso.pis, 1e-9);
      EXPECT_NEAR(Campo(i, "ALIQUOTA_PERCENTUAL_COFINS"), caso.cofins, 1e-9);
      if (caso.mensagem != nullptr) {
        // The remembered product and operation code are set to "0" so that neither matches what is
        // on the row. An unchanged code normally runs just the check when the edit is left.
        EXPECT_EQ(i.old_produto, "0") << "the next exit runs the defaults again";
        EXPECT_EQ(i.old_cfop, "0");
        i.MainTable->FieldByName("CODIGO_PRODUTO").Clear();
      } else if (caso.cst[0] != 0) {
        EXPECT_FALSE(Texto(i, "DESCRICAO_SITUACAO_PIS").empty()) << "the code edits' exits describe the code";
      }
    });
  }
}

TEST_F(NotaAvulsaProdutoTest, MetodoBExigeAClassificacaoDoProduto) {
  Execute("UPDATE korva.config_korva SET metodo_pis_cofins = 'METODO_B'");
  LinhaGrupo("codigo_situacao_tributaria = '000', codigo_natureza_operacao = 6102");
  // A material without a stock location finds no classification either.
  Execute("UPDATE korva_mat.material SET codigo_almoxarifado = NULL");
  driver_.ExpectMessage(
      "Classificação Fiscal não informada para o produto selecionado, deve ser informada no Cadastro do produto! "
      "Verifique também se o almoxarifado padrão está preenchido!",
      mrOk);
  EntraProduto("501", [&](TF_Nota_Avulsa_Detalhe_Item& i) {
    EXPECT_TRUE(i.MainTable->FieldByName("ID_CLASSIFICACAO_FISCAL").IsNull());
    // The remembered code is reset here too, so the entry can be repeated with the same code once
    // the registration is complete.
    EXPECT_EQ(i.old_produto, "0");
    i.MainTable->FieldByName("CODIGO_PRODUTO").Clear();
  });
}

TEST_F(NotaAvulsaProdutoTest, NotaComplementarCopiaAsTaxasDaNotaReferenciada) {
  Categoria("nota_complemento = 1");
  // The group line offers CST 000, while the referenced item has 020. The final result therefore
  // shows that the referenced note goes before the line.
  LinhaGrupo("codigo_situacao_tributaria = '000'");
  Execute("INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa) VALUES (70, 1)");
  // Item 1 of the referenced note is another product with different rates. It comes first on
  // purpose: taking the first item instead of the one with the same product code would give 7 %
  // and not 12 %.
  Execute("INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, cfop, "
          "cst_icms, aliquota_icms, modalidade_icms, aliquota_reducao, cst_ipi, aliquota_ipi, cst_pis, cst_cofins, "
          "aliquota_pis, aliquota_cofins, icms_diferido) "
          "VALUES (1, 70, 1, '999', 6102, '000', 7, 3, 0, '53', 0, '7', '7', 0, 0, 0)");
  // The referenced note stores its situations in short form, and the row needs the padded one:
  // "50" becomes "050" for IPI and "1" becomes "01" for PIS.
  Execute("INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, cfop, "
          "cst_icms, aliquota_icms, modalidade_icms, aliquota_reducao, cst_ipi, aliquota_ipi, cst_pis, cst_cofins, "
          "aliquota_pis, aliquota_cofins, icms_diferido) "
          "VALUES (2, 70, 2, '501', 6102, '020', 12, 1, 10, '50', 5, '1', '1', 1.65, 7.6, 0)");
  // Two things make the copy possible: a category marked as complementary and the note's reference
  // to note 70.
  NotaComItem({.quantidade = 1, .unitario = 1, .total = 1}, "uf = 'MG', id_nota_fiscal_referencia = 70");
  NoItemNovo([&](TF_Nota_Avulsa_Detalhe_Item& i) {
    // The page is asserted first, because the rates copied below are those of the complementary
    // page.
    ASSERT_TRUE(i.TabSheetComplemento->TabVisible);
    Digita(i, i.DBEdit9, "501", i.DBEdit2);
    EXPECT_EQ(Texto(i, "CODIGO_NATUREZA_OPERACAO"), "6102");
    EXPECT_EQ(Texto(i, "CODIGO_SITUACAO_TRIBUTARIA"), "020") << "the referenced item of the same product";
    EXPECT_NEAR(Campo(i, "ICMS"), 12, 1e-9);
    EXPECT_NEAR(Campo(i, "REDUCAO_BASE_ICMS"), 10, 1e-9);
    EXPECT_EQ(Texto(i, "SITUACAO_TRIBUTARIA_IPI"), "050");
    EXPECT_EQ(Texto(i, "SITUACAO_TRIBUTARIA_PIS"), "01");
    EXPECT_NEAR(Campo(i, "ALIQUOTA_PERCENTUAL_COFINS"), 7.6, 1e-9);
    EXPECT_EQ(Texto(i, "DESCRICAO_SITUACAO_PIS"), "Tributável") << "the complementary page's code exits ran";
    EXPECT_TRUE(i.DBEdit30->Enabled) << "a CST with reduction opens the complementary reduction";
  });
}

}  // namespace
}  // namespace korva::test
