// The manual-invoice item's tax-situation rules: what each ICMS, substitution, IPI and PIS/COFINS
// situation opens, closes and clears, the entry of the codes and of the CFOP, and the relief edits
// by company.
#include "nota_avulsa_item_fixture.h"

namespace korva::test {
namespace {

bool Aberto(const TControl* controle) { return controle->Enabled && controle->Color == clWindow; }

TEST_F(NotaAvulsaItemTest, SituacaoDoIcmsAbreFechaELimpa) {
  struct Caso {
    const char* cst;
    bool transferencia;
    bool aliquotaAberta, reducaoAberta;
    double icms, valor, reducao, manual;
  };
  // The row: rate 18, value 18, reduction 10, manual base 1.
  const Caso casos[] = {
      {"000", false, true, false, 18, 18, 0, 1},    // charged without reduction: the reduction is cleared
      {"020", false, true, true, 18, 18, 10, 1},    // charged with reduction: kept
      {"040", false, false, false, 0, 0, 0, 0},     // not charged: rate, value, reduction and manual base cleared
      {"090", false, false, false, 0, 0, 0, 0},
      {"040", true, false, false, 18, 18, 10, 0},   // an ICMS transfer with a rate keeps rate and value
      {"", false, false, false, 0, 0, 0, 0},        // no situation: as not charged
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.cst) + (caso.transferencia ? " transferência" : ""));
    Limpa();
    NotaComItem({.quantidade = 1, .unitario = 100, .total = 100, .icms = 18, .cst = caso.cst}, "",
                "valor_icms_nfe = 18, reducao_base_icms = 10, aliquota_icms_nfe = 18, base_icms_manual = 1");
    NoItem(
        [&](TF_Nota_Avulsa_Detalhe_Item& i) {
          EXPECT_EQ(Aberto(i.DBEdit6), caso.aliquotaAberta);
          EXPECT_EQ(Aberto(i.DBEdit21), caso.aliquotaAberta);
          EXPECT_EQ(Aberto(i.DBEdit10), caso.reducaoAberta);
          EXPECT_EQ(Aberto(i.DBEdit30), caso.reducaoAberta);
          EXPECT_EQ(i.chkLiberadaBaseICMS->Enabled, caso.aliquotaAberta);
          EXPECT_EQ(i.chkLiberadaBaseICMS2->Enabled, caso.aliquotaAberta);
          EXPECT_EQ(Aberto(i.edtAliquota), caso.aliquotaAberta) << "the IVA page's rate";
          EXPECT_NEAR(Campo(i, "ICMS"), caso.icms, 1e-9);
          EXPECT_NEAR(Campo(i, "VALOR_ICMS_NFE"), caso.valor, 1e-9);
          EXPECT_NEAR(Campo(i, "REDUCAO_BASE_ICMS"), caso.reducao, 1e-9);
          EXPECT_NEAR(Campo(i, "BASE_ICMS_MANUAL"), caso.manual, 1e-9);
          EXPECT_EQ(i.V_CodigoSituacaoTributaria, caso.cst);
        },
        [&](TF_Nota_Avulsa_Detalhe& d) { d.NFE_transferencia_icms = caso.transferencia ? 1 : 0; });
  }
}

TEST_F(NotaAvulsaItemTest, Cst090NaTransferenciaAbreBaseAliquotaEValor) {
  NotaComItem({.quantidade = 1, .unitario = 100, .total = 100, .icms = 12, .cst = "090"}, "", "base_icms_manual = 1");
  NoItem(
      [&](TF_Nota_Avulsa_Detalhe_Item& i) {
        EXPECT_TRUE(Aberto(i.DBEdit6));
        EXPECT_TRUE(Aberto(i.DBEdit50));
        EXPECT_TRUE(i.chkLiberadaBaseICMS->Enabled);
        // The base follows its release box, which the situation left unchecked.
        EXPECT_FALSE(i.DBEdit51->Enabled);
        i.chkLiberadaBaseICMS->Click();
        EXPECT_TRUE(Aberto(i.DBEdit51));
      },
      [](TF_Nota_Avulsa_Detalhe& d) { d.NFE_transferencia_icms = 1; });
}

TEST_F(NotaAvulsaItemTest, SubstituicaoTributariaPorSituacao) {
  struct Caso {
    const char* cst;
    const char* linha;  // further item columns
    bool paginaST, reducaoST, valoresST;
    double aliquotaST, reducaoValorST, baseST, retido;
    const char* modalidadeST;
  };
  const Caso casos[] = {
      // Substitution charged without reduction: the substitution reduction is cleared.
      {"010", "aliquota_icms_st = 17, reducao_base_icms_st = 5", true, false, true, 17, 0, 50, 4, "3"},
      // With reduction it stays open; a null modality takes the ICMS one's.
      {"070", "aliquota_icms_st = 17, reducao_base_icms_st = 5, modalidade_icms_st = NULL", true, true, true, 17, 5, 50,
       4, "1"},
      // Without a substitution rate the retained figures are cleared too.
      {"070", "aliquota_icms_st = 0, reducao_base_icms_st = 5", true, true, true, 0, 0, 50, 0, "3"},
      // Substitution of a situation not charged: rate, reduction and value cleared.
      {"060", "aliquota_icms_st = 17, reducao_base_icms_st = 5", true, false, false, 0, 0, 50, 4, "3"},
      // No substitution: base, rate, reduction and value cleared; what was retained earlier stays.
      {"000", "aliquota_icms_st = 17, reducao_base_icms_st = 5", false, false, false, 0, 0, 0, 4, "3"},
  };
  Execute("INSERT INTO korva_fis.formato_icms_st_retido (codigo, descricao) VALUES ('1', 'Por dentro')");
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.cst) + " " + caso.linha);
    Limpa();
    NotaComItem({.quantidade = 1, .unitario = 100, .total = 100, .icms = 18, .cst = caso.cst}, "",
                std::string("modalidade_icms = 1, modalidade_icms_st = 3, base_calculo_icms_st = 50, "
                            "valor_icms_st = 8, valor_icms_st_retido = 4, ") +
                    caso.linha);
    NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
      EXPECT_EQ(Aberto(i.edtAliquotaP), caso.paginaST);
      EXPECT_EQ(Aberto(i.cxFormato), caso.paginaST);
      EXPECT_EQ(i.cxDBRadioGroup1->Enabled, caso.paginaST);
      EXPECT_EQ(Aberto(i.DBEdit42), caso.reducaoST);
      EXPECT_EQ(Aberto(i.DBEdit41), caso.valoresST);
      EXPECT_EQ(Aberto(i.DBEdit22), caso.valoresST);
      EXPECT_NEAR(Campo(i, "ALIQUOTA_ICMS_ST"), caso.aliquotaST, 1e-9);
      EXPECT_NEAR(Campo(i, "REDUCAO_BASE_ICMS_ST"), caso.reducaoValorST, 1e-9);
      EXPECT_NEAR(Campo(i, "BASE_CALCULO_ICMS_ST"), caso.baseST, 1e-9);
      EXPECT_NEAR(Campo(i, "VALOR_ICMS_ST_RETIDO"), caso.retido, 1e-9);
      EXPECT_EQ(Texto(i, "MODALIDADE_ICMS_ST"), caso.modalidadeST);
      if (caso.paginaST) {
        EXPECT_TRUE(i.Q_ICMSST.Active()) << "the formats of a retained substitution";
      }
    });
  }
}

TEST_F(NotaAvulsaItemTest, SituacaoDoIpi) {
  struct Caso {
    const char* cst;
    bool complementar, aberto;
    double ipi;
  };
  const Caso casos[] = {{"050", false, true, 5}, {"051", false, false, 0}, {"053", false, false, 0},
                        {"999", false, false, 0}, {"053", true, false, 0}, {"050", true, true, 5}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.cst) + (caso.complementar ? " complementar" : ""));
    Categoria(caso.complementar ? "nota_complemento = 1" : "nota_complemento = 0");
    Limpa();
    NotaComItem({.quantidade = 1, .unitario = 100, .total = 100, .cstIpi = caso.cst}, "",
                "ipi = 5, ipi_valor = 5, valor_ipi_nfe = 5, aliquota_ipi_nfe = 5");
    NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
      EXPECT_EQ(Aberto(i.DBEdit1), caso.aberto);
      EXPECT_EQ(Aberto(i.DBEdit13), caso.aberto);
      EXPECT_EQ(Aberto(i.DBEdit38), caso.aberto);
      EXPECT_EQ(Aberto(i.DBEdit37), caso.complementar) << "the IPI base opens on a complementary note";
      EXPECT_EQ(Aberto(i.DBEdit39), caso.complementar && caso.aberto);
      for (const char* campo : {"IPI", "VALOR_IPI_NFE", "ALIQUOTA_IPI_NFE"}) EXPECT_NEAR(Campo(i, campo), caso.ipi, 1e-9);
    });
  }
}

// PIS and COFINS rates typed per item (METODO_A): the PIS situation decides, and for a PIS of
// neither kind 1 nor the two other kinds, decides the COFINS too.
TEST_F(NotaAvulsaItemTest, PisCofinsPeloMetodoA) {
  Execute("UPDATE korva.config_korva SET metodo_pis_cofins = 'METODO_A'");
  struct Caso {
    const char* pis;
    const char* cofins;
    bool pisAberto, cofinsAberto;
    double aliquotaPis, basePis, aliquotaCofins, baseCofins;
  };
  // The row: PIS 1.65 on 100, COFINS 7.6 on 100.
  const Caso casos[] = {
      {"01", "01", true, true, 1.65, 100, 7.6, 100},
      {"07", "01", false, true, 0, 100, 7.6, 100},   // PIS of another kind: rate cleared, base kept
      {"08", "07", false, false, 0, 100, 0, 100},
      {"49", "01", false, false, 0, 0, 0, 0},        // type 4: both cleared with their bases
      {"06", "01", false, true, 0, 0, 7.6, 100},     // charged at rate zero: PIS cleared, COFINS as type 1
      {"06", "07", false, true, 0, 0, 7.6, 100},     // ... whatever the COFINS kind
      {"06", "06", false, false, 0, 0, 0, 0},        // ... unless COFINS is at rate zero too
      {"01", "06", true, false, 1.65, 100, 0, 0},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.pis) + "/" + caso.cofins);
    Limpa();
    NotaComItem({.quantidade = 1, .unitario = 100, .total = 100}, "",
                std::string("situacao_tributaria_pis = '") + caso.pis + "', situacao_tributaria_cofins = '" +
                    caso.cofins +
                    "', aliquota_percentual_pis = 1.65, base_calculo_pis = 100, valor_pis_nfe = 1.65, "
                    "aliquota_percentual_cofins = 7.6, base_calculo_cofins = 100, valor_cofins_nfe = 7.6");
    NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
      EXPECT_EQ(Aberto(i.DBEdit44), caso.pisAberto);
      EXPECT_EQ(Aberto(i.DBEdit32), caso.pisAberto);
      EXPECT_EQ(i.chkLiberadaBasePIS->Enabled, caso.pisAberto);
      EXPECT_EQ(Aberto(i.DBEdit45), caso.cofinsAberto);
      EXPECT_EQ(i.chkLiberadaBaseCofins2->Enabled, caso.cofinsAberto);
      EXPECT_NEAR(Campo(i, "ALIQUOTA_PERCENTUAL_PIS"), caso.aliquotaPis, 1e-9);
      EXPECT_NEAR(Campo(i, "BASE_CALCULO_PIS"), caso.basePis, 1e-9);
      EXPECT_NEAR(Campo(i, "ALIQUOTA_PERCENTUAL_COFINS"), caso.aliquotaCofins, 1e-9);
      EXPECT_NEAR(Campo(i, "BASE_CALCULO_COFINS"), caso.baseCofins, 1e-9);
    });
  }
}

TEST_F(NotaAvulsaItemTest, PisCofinsDeOutroMetodo) {
  Execute("UPDATE korva.config_korva SET metodo_pis_cofins = 'METODO_B'");
  struct Caso {
    bool complementar;
    const char* pis;
    const char* cofins;
    bool codigosAbertos, pisAberto, cofinsAberto, liberacao;
  };
  const Caso casos[] = {
      // An ordinary note: the figures come from the parameters, the codes and rates stay closed.
      {false, "01", "01", false, false, false, true},
      {false, "07", "07", false, false, false, false},
      // A complementary note types them; the zero-rate flag closes each rate and value.
      {true, "01", "01", true, true, true, true},
      {true, "06", "01", true, false, true, false},
      {true, "01", "06", true, true, false, true},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.complementar ? "complementar " : "") + caso.pis + "/" + caso.cofins);
    Categoria(caso.complementar ? "nota_complemento = 1" : "nota_complemento = 0");
    Limpa();
    NotaComItem({.quantidade = 1, .unitario = 100, .total = 100}, "",
                std::string("situacao_tributaria_pis = '") + caso.pis + "', situacao_tributaria_cofins = '" +
                    caso.cofins + "'");
    NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
      EXPECT_EQ(Aberto(i.DBEdit29), caso.codigosAbertos);
      EXPECT_EQ(Aberto(i.DBEdit40), caso.codigosAbertos);
      EXPECT_EQ(i.b_situacao_pis->Enabled, caso.codigosAbertos);
      EXPECT_FALSE(Aberto(i.DBEdit43)) << "the shared code of the PIS/COFINS page";
      EXPECT_EQ(Aberto(i.DBEdit32), caso.pisAberto);
      EXPECT_EQ(Aberto(i.DBEdit35), caso.cofinsAberto);
      EXPECT_EQ(i.chkLiberadaBasePIS2->Enabled, caso.liberacao);
      EXPECT_EQ(i.chkLiberadaBaseCofins2->Enabled, caso.liberacao) << "the COFINS boxes follow the PIS situation";
    });
  }
}

TEST_F(NotaAvulsaItemTest, SaidaDoCstDoIcmsComDiferimentoEMudancaDeCodigo) {
  Fiscal();
  Execute("INSERT INTO korva_ven.produto_origem_combustivel (sequencial_produto, tipo, tributacao_monofasica) "
          "VALUES (1, 'P', 1)");
  NotaComItem({.quantidade = 1, .unitario = 100, .total = 100, .icms = 0, .cst = "000"}, "",
              "icms_diferido = 0, qbcmonoret = 3, motredadrem = 1");
  NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
    i.vicmsDiferidoGrupoICMS = 33.33;
    i.V_aliquota_ICMS = 12;
    // Entering and leaving with the same code changes nothing of the single-phase figures.
    Digita(i, i.DBEdit25, "000", i.DBEdit9);
    EXPECT_NEAR(Campo(i, "QBCMONORET"), 3, 1e-9);
    EXPECT_FALSE(i.DBEdit4icmsdiferido->Enabled);
    EXPECT_EQ(i.DBEdit4icmsdiferido->Color, clMenu);

    // A deferral CST gives back the group's deferral and rate, and resets the single-phase
    // figures of a CST that is not single-phase.
    Digita(i, i.DBEdit25, "051", i.DBEdit9);
    EXPECT_EQ(Texto(i, "DESCRICAO_SITUACAO_TRIBUTARIA"), "Diferimento");
    EXPECT_TRUE(i.DBEdit4icmsdiferido->Enabled);
    EXPECT_NEAR(Campo(i, "ICMS_DIFERIDO"), 33.33, 1e-9);
    EXPECT_NEAR(Campo(i, "ICMS"), 12, 1e-9);
    EXPECT_NEAR(Campo(i, "QBCMONORET"), 0, 1e-9);
    EXPECT_EQ(i.MainTable->FieldByName("MOTREDADREM").AsInteger(), 9);
    EXPECT_EQ(i.Label11->Caption, "Alíquota");
    EXPECT_EQ(i.situacaoTributariaICMSAnterior, "051");

    // Back to a CST without deferral.
    Digita(i, i.DBEdit25, "000", i.DBEdit9);
    EXPECT_NEAR(Campo(i, "ICMS_DIFERIDO"), 0, 1e-9);

    // A single-phase CST switches the labels and enables its own edit.
    Digita(i, i.DBEdit25, "061", i.DBEdit9);
    EXPECT_EQ(i.Label11->Caption, "Valor ad rem");
    EXPECT_EQ(i.Label12->Caption, "");
    EXPECT_EQ(i.Label90->Caption, "Base ICMS Monofásico");
    EXPECT_EQ(i.Label84->Caption, "Valor ICMS");
    EXPECT_TRUE(i.Edt_adRemICMSRet->Enabled);

    // An unregistered code gives no message: its description is empty and it counts as not charged.
    Digita(i, i.DBEdit25, "999", i.DBEdit9);
    EXPECT_EQ(Texto(i, "DESCRICAO_SITUACAO_TRIBUTARIA"), "");
    EXPECT_FALSE(i.DBEdit6->Enabled);
  });
}

TEST_F(NotaAvulsaItemTest, SaidaDoCstNaTransferenciaZeraOIcms) {
  NotaComItem({.quantidade = 1, .unitario = 100, .total = 100, .icms = 12, .cst = "000"}, "", "valor_icms_nfe = 12");
  NoItem(
      [&](TF_Nota_Avulsa_Detalhe_Item& i) {
        Digita(i, i.DBEdit25, "000", i.DBEdit9);
        EXPECT_NEAR(Campo(i, "ICMS"), 0, 1e-9);
        EXPECT_NEAR(Campo(i, "VALOR_ICMS_NFE"), 0, 1e-9);
      },
      [](TF_Nota_Avulsa_Detalhe& d) { d.NFE_transferencia_icms = 1; });
}

TEST_F(NotaAvulsaItemTest, CodigosDePisCofinsEIpiDescrevemOuRecusam) {
  Execute("UPDATE korva.config_korva SET metodo_pis_cofins = 'METODO_A'");
  NotaComItem({.quantidade = 1, .unitario = 100, .total = 100});
  NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
    // The PIS/COFINS page shares one situation.
    i.PageControlImpostos->SelectPage(i.TabSheet2);
    Digita(i, i.DBEdit43, "07", i.DBEdit9);
    EXPECT_EQ(Texto(i, "DESCRICAO_SITUACAO_PIS"), "Isenta");
    EXPECT_EQ(Texto(i, "SITUACAO_TRIBUTARIA_COFINS"), "07");

    driver_.ExpectMessage("Situação Tributária não cadastrada!", mrOk);
    Digita(i, i.DBEdit43, "55", i.DBEdit9);
    EXPECT_EQ(i.ActiveControl(), i.DBEdit43) << "the focus stays on the code";
    EXPECT_EQ(Texto(i, "SITUACAO_TRIBUTARIA_COFINS"), "07");
    i.TypeText(i.DBEdit43, "01");

    // A charged PIS moves the focus to its rate.
    Digita(i, i.DBEdit43, "01", i.DBEdit9);
    EXPECT_EQ(i.ActiveControl(), i.DBEdit44);

    i.PageControlImpostos->SelectPage(i.TabSheet1);
    Digita(i, i.DBEdit18, "053", i.DBEdit9);
    EXPECT_EQ(Texto(i, "DESCRICAO_SITUACAO_IPI"), "Saída não tributada");
    EXPECT_FALSE(i.DBEdit1->Enabled);
  });
}

TEST_F(NotaAvulsaItemTest, CfopConferidoComOsEstadosDaEmpresaEDoCliente) {
  Execute("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
          "VALUES (5102, 'Venda dentro do estado', 'S', 'DE')");
  Execute("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
          "VALUES (6102, 'Venda fora do estado', 'S', 'FE')");
  Execute("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
          "VALUES (7101, 'Venda ao exterior', 'S', 'EI')");
  Execute("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
          "VALUES (1102, 'Compra', 'E', 'DE')");
  struct Caso {
    const char* uf;  // the UF stored on the note
    int valida;
    const char* cfop;
    const char* mensagem;
  };
  // The company is in SP.
  const Caso casos[] = {
      {"SP", 1, "5102", nullptr},
      {"SP", 1, "6102", "Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!"},
      {"MG", 1, "6102", nullptr},
      {"MG", 1, "5102", "Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!"},
      {"EX", 1, "7101", nullptr},
      {"EX", 1, "6102", "Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !"},
      {"SP", 0, "6102", nullptr},
      {"SP", 1, "1102", "Natureza de Operação inexistente !"},
      {"SP", 1, "9999", "Natureza de Operação inexistente !"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.uf) + " " + caso.cfop + " valida " + std::to_string(caso.valida));
    Limpa();
    NotaComItem({.quantidade = 1, .unitario = 100, .total = 100}, std::string("uf = '") + caso.uf + "'");
    if (caso.mensagem != nullptr) driver_.ExpectMessage(caso.mensagem, mrOk);
    NoItem(
        [&](TF_Nota_Avulsa_Detalhe_Item& i) {
          Digita(i, i.DBEdit15, caso.cfop, i.DBEdit2);
          if (caso.mensagem != nullptr) {
            EXPECT_EQ(i.ActiveControl(), i.DBEdit15);
            EXPECT_EQ(Texto(i, "CODIGO_NATUREZA_OPERACAO"), caso.cfop) << "the typed code stays";
            i.MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO").Clear();
            i.SetActiveControl(i.DBEdit2);
          } else {
            EXPECT_EQ(i.ActiveControl(), i.DBEdit2);
            EXPECT_EQ(Texto(i, "DESCRICAO_NATUREZA_OPERACAO").substr(0, 5), "VENDA");
          }
          // The DIFAL tab follows the CFOP also when the entry is refused.
          EXPECT_EQ(i.TabDIFAL->TabVisible, caso.cfop[0] == '6' || caso.cfop[0] == '7');
        },
        [&](TF_Nota_Avulsa_Detalhe& d) { d.valida_cfop = caso.valida; });
  }
}

TEST_F(NotaAvulsaItemTest, PesquisasDeSituacaoECfop) {
  Execute("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
          "VALUES (5102, 'Venda dentro do estado', 'S', 'DE')");
  Execute("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
          "VALUES (6102, 'Venda fora do estado', 'S', 'FE')");
  NotaComItem({.quantidade = 1, .unitario = 100, .total = 100}, "uf = 'SP'");
  NoItem(
      [&](TF_Nota_Avulsa_Detalhe_Item& i) {
        // The ICMS situations come as the item keeps them: three digits.
        driver_.OnShowModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& f) {
          ASSERT_GE(f.Query.RecordCount(), 2);
          for (int linha = 0; linha < f.DBGrid1->RowCount(); ++linha)
            if (f.DBGrid1->CellText(linha, 0) == "061") f.DBGrid1->ClickCell(linha, 0);
          f.B_OK->Click();
        });
        i.b_situacao->Click();
        EXPECT_EQ(Texto(i, "CODIGO_SITUACAO_TRIBUTARIA"), "061");
        EXPECT_EQ(Texto(i, "DESCRICAO_SITUACAO_TRIBUTARIA"), "Monofásica retida");

        driver_.OnShowModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& f) {
          ASSERT_EQ(f.Query.RecordCount(), 3) << "outbound IPI codes";
          f.B_OK->Click();
        });
        i.SpeedButton4->Click();
        EXPECT_EQ(Texto(i, "SITUACAO_TRIBUTARIA_IPI"), "050");

        // With the CFOP check, a note within the state offers only CFOPs within the state.
        driver_.OnShowModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& f) {
          ASSERT_EQ(f.Query.RecordCount(), 1);
          f.B_OK->Click();
        });
        i.b_NaturezaOperacao->Click();
        EXPECT_EQ(Texto(i, "CODIGO_NATUREZA_OPERACAO"), "5102");
        EXPECT_EQ(Texto(i, "DESCRICAO_NATUREZA_OPERACAO"), "VENDA DENTRO DO ESTADO");

        driver_.OnShowModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& f) { f.B_Cancela->Click(); });
        i.b_situacao->Click();
        EXPECT_EQ(Texto(i, "CODIGO_SITUACAO_TRIBUTARIA"), "061") << "a cancelled search changes nothing";
      },
      [](TF_Nota_Avulsa_Detalhe& d) { d.valida_cfop = 1; });
}

TEST_F(NotaAvulsaItemTest, EditsDeDesoneracaoSeguemAEmpresa) {
  for (const int exige : {0, 1}) {
    SCOPED_TRACE(exige);
    Execute("UPDATE korva_fis.empresa SET exige_beneficio_fiscal_icms = " + std::to_string(exige) +
            " WHERE codigo_empresa = 1");
    Limpa();
    NotaComItem({.quantidade = 1, .unitario = 100, .total = 100});
    NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
      EXPECT_EQ(i.V_exige_beneficio_fiscal_icms, exige);
      for (TControl* controle : std::initializer_list<TControl*>{
               i.Label80DESON, i.Label81vlwd, i.DBEditaliqdeson, i.DBEditvldeson, i.lblAliquotaDesoneracao,
               i.edtAliquotaDesoneracao, i.lblPercentualDesoneracao, i.lblValorDesoneracao, i.edtValorDesoneracao,
               i.Label80})
        EXPECT_EQ(controle->Visible, exige == 1) << controle->Name();
    });
  }
}

}  // namespace
}  // namespace korva::test
