// The manual-invoice item form: the pages it shows for the note's category, the item's total,
// discount, expenses share and ICMS as the user leaves the value edits, items entered by total
// and the save refusal on the complementary substitution page.
#include <cmath>

#include "nota_avulsa_item_fixture.h"

namespace korva::test {
namespace {

TEST_F(NotaAvulsaItemTest, TotalPeloPesoArredondaMeioParaCimaEPelaQuantidadeNaoArredonda) {
  struct Caso {
    const char* ramo;
    const char* unidade;
    double esperado;
  };
  // 2,5 of quantity and 2,5 kg at 10,333: weight-priced items round half up, agricultural
  // companies price by quantity even for kilograms, any other unit is not rounded.
  const std::vector<Caso> casos = {{"FRIG", "KG", 25.83}, {"FRIG", "kg", 25.83}, {"FRIG", "UN", 25.8325},
                                   {"AGRI", "KG", 30.999}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.ramo) + " " + caso.unidade);
    Execute(std::string("UPDATE korva_fis.empresa SET ramo_atividade = '") + caso.ramo + "' WHERE codigo_empresa = 1");
    Limpa();
    NotaComItem({.unidade = caso.unidade, .quantidade = caso.ramo == std::string("AGRI") ? 3 : 2.5, .peso = 2.5});
    double total = 0;
    NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
      Digita(i, i.DBEdit3, "10,333", i.DBEdit2);
      total = Campo(i, "VALOR_TOTAL");
    });
    EXPECT_NEAR(total, caso.esperado, 1e-9);
  }
}

TEST_F(NotaAvulsaItemTest, DescontoPercentualSobreOBrutoENotaDeCupomMantemOBruto) {
  for (const int notaPdv : {0, 1}) {
    SCOPED_TRACE(notaPdv);
    Limpa();
    NotaComItem({.quantidade = 2, .unitario = 100}, "total_produtos = 200, nota_pdv = " + std::to_string(notaPdv));
    NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
      Digita(i, i.txtPercentualDesconto, "10", i.DBEdit2);
      EXPECT_EQ(i.campoDesconto, "PERC");
      EXPECT_NEAR(Campo(i, "DESCONTO_VALOR"), 20, 1e-9);
      EXPECT_NEAR(Campo(i, "VALOR_TOTAL"), notaPdv == 0 ? 180 : 200, 1e-9);
      EXPECT_NEAR(Campo(i, "BASE_CALCULO_PIS"), 180, 1e-9) << "the PIS base is the net value";
    });
  }
}

TEST_F(NotaAvulsaItemTest, GravarGuardaOsValoresDerivadosEOsPadroesDasMarcas) {
  // The IPI and PIS/COFINS situations a stored line must carry.
  NotaComItem({.quantidade = 2, .unitario = 100, .icms = 18}, "total_produtos = 200",
              "situacao_tributaria_ipi = '050', situacao_tributaria_pis = '01', situacao_tributaria_cofins = '01'");
  driver_.OnShowModal<TF_Nota_Avulsa_Detalhe>([&](TF_Nota_Avulsa_Detalhe& d) {
    driver_.OnShowModal<TF_Nota_Avulsa_Detalhe_Item>([&](TF_Nota_Avulsa_Detalhe_Item& i) {
      Digita(i, i.DBEdit2, "3", i.DBEdit3);
      i.B_Grava->Click();
    });
    d.Item()->AlteraRegistro(d.Q_Item_Servico);
    d.B_Sair->Click();
  });
  form_->B_Altera->Click();

  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.item_nota_servico"), 1);
  EXPECT_NEAR(Scalar("SELECT valor_total FROM korva_mat.item_nota_servico").AsDouble(), 300, 1e-9);
  EXPECT_NEAR(Scalar("SELECT valor_icms_nfe FROM korva_mat.item_nota_servico").AsDouble(), 54, 1e-9);
  EXPECT_EQ(Scalar("SELECT base_icms_manual FROM korva_mat.item_nota_servico").AsInteger(), 0);
  EXPECT_EQ(Scalar("SELECT motredadrem FROM korva_mat.item_nota_servico").AsInteger(), 9);
  EXPECT_TRUE(erros_.messages.empty());
}

TEST_F(NotaAvulsaItemTest, DescontoNegativoNaoMudaNadaEZeroLimpaOValor) {
  NotaComItem({.quantidade = 2, .unitario = 100}, "total_produtos = 200",
              "desconto_valor = 30, desconto_percentual = 15");
  NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
    i.campoDesconto.clear();
    Digita(i, i.txtPercentualDesconto, "-5", i.DBEdit2);
    EXPECT_EQ(i.campoDesconto, "");
    EXPECT_NEAR(Campo(i, "DESCONTO_VALOR"), 30, 1e-9);
    Digita(i, i.txtPercentualDesconto, "0", i.DBEdit2);
    EXPECT_NEAR(Campo(i, "DESCONTO_VALOR"), 0, 1e-9);
    EXPECT_NEAR(Campo(i, "VALOR_TOTAL"), 200, 1e-9);
  });
}

TEST_F(NotaAvulsaItemTest, DespesasAcessoriasRateadasPeloTotalDeProdutos) {
  struct Caso {
    double totalProdutos;
    double descontoPercentual;
    double esperado;
  };
  // 100 of goods and 50 of expenses. A first item (products total 0) takes all the expenses, with
  // or without a discount (a discounted first item leaves the total net of its discount below 0:
  // its net stands in for it); otherwise its net share of the products net of its discount
  // (90 of 390).
  const std::vector<Caso> casos = {{0, 0, 50}, {400, 0, 12.5}, {0, 10, 50}, {400, 10, 50.0 * 90 / 390}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::to_string(caso.totalProdutos) + " " + std::to_string(caso.descontoPercentual));
    Limpa();
    NotaComItem({.quantidade = 1, .unitario = 100},
                "despesas_acessorias = 50, total_produtos = " + std::to_string(caso.totalProdutos),
                "desconto_percentual = " + std::to_string(caso.descontoPercentual));
    NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
      i.campoDesconto = caso.descontoPercentual > 0 ? "PERC" : "";
      Digita(i, i.DBEdit2, "1", i.DBEdit3);
      const double desconto = caso.descontoPercentual;
      EXPECT_NEAR(Campo(i, "DESPESAS_ACESSORIAS"), caso.esperado, 1e-9);
      EXPECT_NEAR(Campo(i, "BASE_CALCULO_IPI"), 100 - desconto + caso.esperado, 1e-9);
      // The ICMS base is rounded to cents by the database.
      EXPECT_NEAR(Campo(i, "BASE_CALCULO_ICMS"), std::round((100 - desconto + caso.esperado) * 100) / 100, 1e-9);
    });
  }
}

TEST_F(NotaAvulsaItemTest, IcmsArredondadoPelaMoedaDaNota) {
  struct Caso {
    int pais;
    double base;
    double icms;
  };
  // A company of the country 5860 writing in its national currency rounds to whole units; its
  // IVA layout takes the tax off the base (100,6 - 12 = 88,6).
  for (const Caso& caso : std::vector<Caso>{{5860, 89, 12}, {55, 100.6, 12.07}}) {
    SCOPED_TRACE(caso.pais);
    Execute("UPDATE korva.config_korva SET codigo_pais_empresa = " + std::to_string(caso.pais));
    Limpa();
    NotaComItem({.quantidade = 1, .unitario = 100.6, .icms = 12}, "total_produtos = 100.6");
    NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
      i.campoDesconto.clear();
      Digita(i, i.DBEdit2, "1", i.DBEdit3);
      EXPECT_NEAR(Campo(i, "BASE_CALCULO_ICMS"), caso.base, 1e-9);
      EXPECT_NEAR(Campo(i, "VALOR_ICMS_NFE"), caso.icms, 1e-9);
    });
  }
}

TEST_F(NotaAvulsaItemTest, BaseManualDeIcmsArredondaOProdutoAntesDaDivisao) {
  NotaComItem({.quantidade = 1, .unitario = 100, .icms = 12}, "total_produtos = 100",
              "base_icms_manual = 1, base_calculo_icms = 100.005");
  NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
    Digita(i, i.DBEdit2, "1", i.DBEdit3);
    EXPECT_NEAR(Campo(i, "BASE_CALCULO_ICMS"), 100.005, 1e-9) << "a manual base is kept";
    EXPECT_NEAR(Campo(i, "VALOR_ICMS_NFE"), 12.0006, 1e-9);
  });
}

TEST_F(NotaAvulsaItemTest, NotaComplementarRecalculaSoOTotalEOIcms) {
  Categoria("nota_complemento = 1");
  NotaComItem({.quantidade = 1, .unitario = 50, .icms = 10}, "total_produtos = 50",
              "base_calculo_pis = 30, base_calculo_ipi = 40");
  NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
    i.campoDesconto.clear();
    Digita(i, i.DBEdit2, "2", i.DBEdit7);
    EXPECT_NEAR(Campo(i, "VALOR_TOTAL"), 100, 1e-9);
    EXPECT_NEAR(Campo(i, "BASE_CALCULO_ICMS"), 100, 1e-9);
    EXPECT_NEAR(Campo(i, "VALOR_ICMS_NFE"), 10, 1e-9);
    EXPECT_NEAR(Campo(i, "BASE_CALCULO_PIS"), 30, 1e-9);
    EXPECT_NEAR(Campo(i, "BASE_CALCULO_IPI"), 40, 1e-9);
  });
}

TEST_F(NotaAvulsaItemTest, IcmsDiferidoReduzOValor) {
  NotaComItem({.quantidade = 1, .unitario = 100, .icms = 12}, "total_produtos = 100", "icms_diferido = 25");
  NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
    Digita(i, i.DBEdit2, "1", i.DBEdit3);
    EXPECT_NEAR(Campo(i, "VALOR_ICMS_NFE"), 9, 1e-9);
  });
}

TEST_F(NotaAvulsaItemTest, BaseDoDifalSegueABaseCheiaEPorDentroParaContribuinteConsumidorFinal) {
  struct Caso {
    const char* inscricao;
    double base;
  };
  // 100 of goods at 12 % ICMS to a destination of 18 % plus 2 % poverty fund.
  for (const Caso& caso : std::vector<Caso>{{"123456", (100 - 12) / 0.8}, {" ISENTO ", 100}, {"", 100}}) {
    SCOPED_TRACE(caso.inscricao);
    Execute(std::string("UPDATE korva_fin.cliente SET tipo_pessoa = 'J', consumidor_final = 1, rg_inscricao = '") +
            caso.inscricao + "' WHERE codigo_cliente = 10");
    Limpa();
    NotaComItem({.quantidade = 1, .unitario = 50, .icms = 12}, "total_produtos = 100",
                "base_calculo_icms_uf_destino = 1, aliq_icms_interna_uf_destino = 18, percentual_combate_pobreza = 2");
    NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
      Digita(i, i.DBEdit2, "2", i.DBEdit3);
      EXPECT_NEAR(Campo(i, "BASE_CALCULO_ICMS_UF_DESTINO"), caso.base, 1e-9);
    });
  }
}

TEST_F(NotaAvulsaItemTest, DesoneracaoSimplesPelaSuframaValidaOuOrgaoPublico) {
  struct Caso {
    const char* cliente;
    int resolucao;  // POSSUI_RESOLUCAO_ICMS_SEFAZ of the item
    double esperado;
  };
  // 7 % of a total of 100, on a company that reports ICMS relief; a fiscal-benefit resolution
  // without SUFRAMA or public body leaves the value to the benefit's own computation, which clears
  // the relief of an item that does not qualify for it (its company has no benefit for CST 000).
  Execute("UPDATE korva_fis.empresa SET exige_beneficio_fiscal_icms = 1 WHERE codigo_empresa = 1");
  const std::vector<Caso> casos = {
      {"suframa = 'Z1', data_validade_suframa = DATE '2026-12-31', orgao_publico = 0", 1, 7},
      {"suframa = 'Z1', data_validade_suframa = DATE '2026-01-31', orgao_publico = 0", 1, 0},
      {"suframa = NULL, data_validade_suframa = NULL, orgao_publico = 1", 1, 7},
      {"suframa = NULL, data_validade_suframa = NULL, orgao_publico = 0", 0, 7},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.cliente);
    Execute(std::string("UPDATE korva_fin.cliente SET ") + caso.cliente + " WHERE codigo_cliente = 10");
    Limpa();
    NotaComItem({.quantidade = 1, .unitario = 100}, "total_produtos = 100, data_saida = DATE '2026-03-18'",
                "aliquota_desoneracao = 7, valor_desoneracao = 3, possui_resolucao_icms_sefaz = " +
                    std::to_string(caso.resolucao));
    NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
      Digita(i, i.DBEdit2, "1", i.DBEdit3);
      EXPECT_NEAR(Campo(i, "VALOR_DESONERACAO"), caso.esperado, 1e-9);
    });
  }
}

TEST_F(NotaAvulsaItemTest, CategoriaPorValorTotalDerivaOUnitario) {
  Categoria("lancar_item_valor_total = 1");
  NotaComItem({.quantidade = 4, .unitario = 7, .total = 28});
  NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
    EXPECT_EQ(i.v_lancar_item_valor_total, 1);
    EXPECT_FALSE(i.DBEdit3->Enabled);
    EXPECT_EQ(i.DBEdit3->Color, clMenu);
    EXPECT_TRUE(i.DBEdit16->Enabled);
    i.campoDesconto.clear();
    Digita(i, i.DBEdit16, "100", i.DBEdit2);
    EXPECT_NEAR(Campo(i, "VALOR_UNITARIO"), 25, 1e-9);

    // Without quantity and weight the price stays and becomes editable.
    i.MainTable->FieldByName("QUANTIDADE").SetAsFloat(0);
    Digita(i, i.DBEdit16, "80", i.DBEdit2);
    EXPECT_NEAR(Campo(i, "VALOR_UNITARIO"), 25, 1e-9);
    EXPECT_TRUE(i.DBEdit3->Enabled);
    EXPECT_EQ(i.DBEdit3->Color, clWindow);
  });
}

TEST_F(NotaAvulsaItemTest, TotaisDaNotaSomamOTotalDigitadoEmNotaComplementarPorValorTotal) {
  Categoria("lancar_item_valor_total = 1, nota_complemento = 1");
  NotaComItem({.unidade = "KG", .quantidade = 0, .peso = 0, .unitario = 0, .total = 37.5});
  driver_.OnShowModal<TF_Nota_Avulsa_Detalhe>([&](TF_Nota_Avulsa_Detalhe& d) {
    driver_.OnShowModal<TF_Nota_Avulsa_Detalhe_Item>([&](TF_Nota_Avulsa_Detalhe_Item& i) { i.B_Sair->Click(); });
    d.Item()->AlteraRegistro(d.Q_Item_Servico);
    d.Calcula_Valores();
    EXPECT_NEAR(form_->Q_Nota_Saida.FieldByName("TOTAL_PRODUTOS").AsFloat(), 37.5, 1e-9);
    d.B_Sair->Click();
  });
  // The tax-situation rules wrote zeros over the item's empty IPI figures: the item asks too.
  driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
  driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
  form_->B_Altera->Click();
}

TEST_F(NotaAvulsaItemTest, PaginasSeguemACategoria) {
  struct Caso {
    const char* categoria;
    int pais;
    TTabSheet* TF_Nota_Avulsa_Detalhe_Item::*visivel;
    bool servicoForcado;
  };
  const std::vector<Caso> casos = {
      {"nota_servico_eletronica = 0", 55, &TF_Nota_Avulsa_Detalhe_Item::tsImpostos, false},
      {"nota_servico_eletronica = 1", 55, &TF_Nota_Avulsa_Detalhe_Item::TabSheetNFSE, true},
      {"nota_complemento = 1", 55, &TF_Nota_Avulsa_Detalhe_Item::TabSheetComplemento, false},
      {"nota_complemento = 0", 5860, &TF_Nota_Avulsa_Detalhe_Item::TabSheetComplemento, false},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.categoria) + " " + std::to_string(caso.pais));
    Execute("UPDATE korva_ven.categoria_pedido SET nota_servico_eletronica = 0, nota_complemento = 0");
    Categoria(caso.categoria);
    Execute("UPDATE korva.config_korva SET codigo_pais_empresa = " + std::to_string(caso.pais));
    Limpa();
    NotaComItem({.quantidade = 1, .unitario = 1, .total = 1});
    NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
      for (TTabSheet* pagina : {i.tsImpostos, i.TabSheetNFSE, i.TabSheetComplemento})
        EXPECT_EQ(pagina->TabVisible, pagina == i.*caso.visivel) << pagina->Name();
      // The IVA layout shows the IVA page's content alone, without tabs.
      EXPECT_FALSE(i.tsIVA->TabVisible);
      EXPECT_EQ(i.pcImpostosComplemento->ActivePage() == i.tsIVA, caso.pais == 5860);
      EXPECT_EQ(i.pcImpostosComplemento->Style, caso.pais == 5860 ? tsFlatButtons : tsTabs);
      EXPECT_EQ(i.AdrockDBRadioGroup1->Enabled, !caso.servicoForcado);
      EXPECT_EQ(i.MainTable->FieldByName("TIPO").AsString(), caso.servicoForcado ? "S" : "P");
      // The label and the code edit follow the kind, also when the service note forces it.
      EXPECT_EQ(i.Label15->Caption, caso.servicoForcado ? "Serviço" : "Produto");
      EXPECT_EQ(i.DBEdit9->DataField(), caso.servicoForcado ? "CODIGO_MATERIAL" : "CODIGO_PRODUTO");
      // The computed ICMS base is closed, except on a complementary note, where it is typed.
      const bool complementar = caso.categoria == std::string("nota_complemento = 1");
      EXPECT_EQ(i.DBEdit19->Enabled, complementar);
      EXPECT_EQ(i.DBEdit19->Color, complementar ? clWindow : clInactiveBorder);
    });
  }
}

TEST_F(NotaAvulsaItemTest, PaginasDePatrimonioSeguemAOperacao) {
  struct Caso {
    const char* categoria;
    bool patrimonio, baixa, localizacao;
  };
  const std::vector<Caso> casos = {
      {"controle_patrimonial = 1, operacao_controle_patrimonial = 'B'", true, true, false},
      {"controle_patrimonial = 1, operacao_controle_patrimonial = 'T'", true, true, true},
      {"controle_patrimonial = 1, operacao_controle_patrimonial = 'L'", true, false, true},
      {"controle_patrimonial = 1, nota_servico_eletronica = 1", false, false, false},
      {"controle_patrimonial = 0", false, false, false},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.categoria);
    Execute("UPDATE korva_ven.categoria_pedido SET nota_servico_eletronica = 0, operacao_controle_patrimonial = NULL");
    Categoria(caso.categoria);
    Limpa();
    NotaComItem({.quantidade = 1, .unitario = 1, .total = 1});
    NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
      EXPECT_EQ(i.v_controle_patrimonial, caso.patrimonio ? 1 : 0);
      EXPECT_EQ(i.tsPatrimonio->TabVisible, caso.patrimonio);
      if (!caso.patrimonio) return;
      EXPECT_EQ(i.tsBaixa->TabVisible, caso.baixa);
      EXPECT_EQ(i.tsLocalizacao->TabVisible, caso.localizacao);
      EXPECT_FALSE(i.TabSheetNFSE->TabVisible);
    });
  }
}

TEST_F(NotaAvulsaItemTest, BasesManuaisSoSeLiberamEmNotaEmDigitacao) {
  for (const char* situacao : {"NULL", "'D'", "'G'"}) {
    SCOPED_TRACE(situacao);
    Limpa();
    NotaComItem({.quantidade = 1, .unitario = 1, .total = 1}, std::string("situacao = ") + situacao,
                "situacao_tributaria_pis = '01', situacao_tributaria_cofins = '01'");
    NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
      const bool aberta = situacao != std::string("'G'");
      for (TDBCheckBox* manual : {i.chkLiberadaBaseICMS, i.chkLiberadaBasePIS, i.chkLiberadaBaseCofins,
                                  i.chkLiberadaBaseICMS2, i.chkLiberadaBasePIS2, i.chkLiberadaBaseCofins2})
        EXPECT_EQ(manual->Enabled, aberta) << manual->Name();
    });
  }
}

TEST_F(NotaAvulsaItemTest, GravarSemReducaoDoIcmsStNaNotaComplementarEhRecusado) {
  Categoria("nota_complemento = 1");
  NotaComItem({.quantidade = 1, .unitario = 1, .total = 1});
  NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
    ASSERT_TRUE(i.TabSheetComplemento->TabVisible);
    i.DBEdit42->Enabled = true;
    driver_.ExpectMessage("Os Valores do ICMS ST Devem ser Preenchidos Para a Situação Tributária ICMS Selecionada.",
                          mrOk);
    i.B_Grava->Click();
    EXPECT_EQ(i.MainTable->State(), data::DataSetState::dsEdit);
  });
  EXPECT_TRUE(erros_.messages.empty());
}

}  // namespace
}  // namespace korva::test
