// Return bulletins on the inbound-invoice detail: linking and unlinking with the bulletin's
// product value, the bulletins the search offers, the refusals, the financial rule of an order
// paid by card, the products-value guard and the origin-invoice search of a complement.
#include <sqlite3.h>

#include <set>

#include "nota_entrada_fixture.h"

#include "frame/search/pesquisa_global5.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"

namespace korva::test {
namespace {

using purchasing::TF_Nota_Entrada_Detalhe_Novo;

// Category 3 takes customer returns by bulletin; customer 20 has a branch, customer 21, whose
// head-office CNPJ is customer 20's. Bulletin 900 (order 50, outbound note 7001) is worth 16,01:
// two weighed rows of one product and unit value (1,004 kg each, grouped before rounding: 2,01),
// a box row valued by its quantity (4 × 2,50) and a row without unit valued by its weight
// (1,333 × 3 = 4,00). Bulletin 901 of the branch is worth 50,00. Not offered: 902 of another
// customer, 903 already taken, 904 a re-delivery, 906 of company 2. Bulletin 905 has no items.
class NotaEntradaBoletinsTest : public NotaEntradaFixture {
 protected:
  NotaEntradaBoletinsTest() : pesquisa5_(CreateForm<TF_PesquisaGlobal5>()) {
    F_PesquisaGlobal5 = pesquisa5_.get();
    for (const char* sql : {
             "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, "
             "utiliza_permissao_usuario, id_modelo_documento_efd, devolucao, solicitar_boletim_ocorrencia, "
             "imprime_nota_devolucao) VALUES (3, 'Devolução de clientes', 1, 0, 1, 1, 1, 0)",
             "INSERT INTO korva_ven.entidade (id_entidade, razao_social, ativa) VALUES (120, 'CLIENTE LTDA', 1)",
             "UPDATE korva_fin.cliente SET id_entidade = 120 WHERE codigo_cliente = 20",
             "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, cgc_matriz, uf, id_entidade) "
             "VALUES (21, 'CLIENTE FILIAL', '22.222.222/0002-03', '22.222.222/0001-22', 'MG', 120)",
             "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, uf) "
             "VALUES (22, 'OUTRO CLIENTE', '33.333.333/0001-33', 'MG')",
             "INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente) VALUES (50, 1, 20)",
             "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, "
             "codigo_cliente, nota_saida) VALUES (600, 1, 50, 20, 7001)",
         })
      Execute(sql);
    const std::string boletim =
        "INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, operacao, "
        "data, codigo_empresa, codigo_cliente, nota_entrada, gera_recepcao_fisica) VALUES ";
    for (const char* valores : {"(900, 50, 'I', TRUNC(SYSDATE), 1, 20, 0, 1)", "(901, 51, 'P', TRUNC(SYSDATE), 1, 21, 0, 0)",
                                "(902, 52, 'I', TRUNC(SYSDATE), 1, 22, 0, 0)", "(903, 53, 'I', TRUNC(SYSDATE), 1, 20, 1, 0)",
                                "(904, 54, 'R', TRUNC(SYSDATE), 1, 20, 0, 0)", "(905, 55, 'I', TRUNC(SYSDATE), 1, 20, 0, 0)",
                                "(906, 56, 'I', TRUNC(SYSDATE), 2, 20, 0, 0)"})
      Execute(boletim + valores);
    const std::string item =
        "INSERT INTO korva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, id_boletim_ocorrencia_dev, "
        "sequencial_produto, codigo_unidade_medida, peso, quantidade, valor_unitario) VALUES ";
    for (const char* valores : {"(1, 900, 1, 'KG', 1.004, 99, 1)", "(2, 900, 1, 'KG', 1.004, 99, 1)",
                                "(3, 900, 2, 'CX', 100, 4, 2.5)", "(4, 900, 3, NULL, 1.333, 7, 3)",
                                "(5, 901, 1, 'KG', 10, 1, 5)", "(6, 902, 1, 'KG', 10, 1, 5)", "(7, 903, 1, 'KG', 10, 1, 5)",
                                "(8, 904, 1, 'KG', 10, 1, 5)", "(9, 906, 1, 'KG', 10, 1, 5)"})
      Execute(item + valores);
  }
  ~NotaEntradaBoletinsTest() override { F_PesquisaGlobal5 = nullptr; }

  // An open return invoice of customer 20 in category 3, without products value yet.
  void NotaDevolucao(int sequencial) {
    Nota({.sequencial = sequencial, .categoria = 3, .fornecedor = "NULL", .cliente = "20"});
    Execute("UPDATE korva_mat.nota_entrada SET total_produtos = 0, valor_total = 0 WHERE sequencial_nota_entrada = " +
            std::to_string(sequencial));
  }

  // The clerk links `bo` through the bulletin search; `oferecidos` are the bulletins it lists.
  void Vincula(TF_Nota_Entrada_Detalhe_Novo& d, int bo, std::set<int>* oferecidos = nullptr) {
    driver_.OnShowModal<TF_PesquisaGlobal5>([bo, oferecidos](TF_PesquisaGlobal5& pesquisa) {
      if (oferecidos != nullptr)
        for (pesquisa.Query.First(); !pesquisa.Query.Eof(); pesquisa.Query.Next())
          oferecidos->insert(pesquisa.Query.FieldByName("Número").AsInteger());
      ASSERT_TRUE(pesquisa.Query.Locate("Número", Variant(bo)));
      pesquisa.B_OK->Click();
    });
    d.SpeedButton8->Click();
  }

  std::string Boletim(int bo) {
    return VarToStr(Scalar("SELECT NVL(TO_CHAR(sequencial_nota_entrada), '-') || '/' || nota_entrada FROM "
                           "korva_ven.boletim_ocorrencia_dev WHERE id_boletim_ocorrencia_dev = " + std::to_string(bo)));
  }

  static double Valor(TF_Nota_Entrada_Detalhe_Novo& d, const char* campo) {
    return d.MainTable->FieldByName(campo).AsFloat();
  }

  // Saves and leaves; the divergences the save found are only looked at.
  void Grava(TF_Nota_Entrada_Detalhe_Novo& d) {
    driver_.ExpectMessage("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?", mrYes);
    d.B_Grava->Click();
  }

  std::string Erro() const { return erros_.messages.empty() ? "" : erros_.messages[0]; }

  Owned<TF_PesquisaGlobal5> pesquisa5_;
};

TEST_F(NotaEntradaBoletinsTest, BoletinsVinculadosFormamOValorDosProdutosEDesvincularOsRetira) {
  NotaDevolucao(1);
  Execute("UPDATE korva_mat.nota_entrada SET data_emissao = NULL WHERE sequencial_nota_entrada = 1");
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.gbBoletim->Visible);
    ASSERT_TRUE(d.SpeedButton8->Enabled);
    // The first bulletin: its value, its customer, the server's date as emission; the invoice is
    // stored before the link.
    std::set<int> oferecidos;
    Vincula(d, 900, &oferecidos);
    EXPECT_EQ(oferecidos, (std::set<int>{900, 901, 905}));
    EXPECT_DOUBLE_EQ(Valor(d, "TOTAL_PRODUTOS"), 16.01);
    EXPECT_DOUBLE_EQ(Valor(d, "VALOR_TOTAL"), 16.01);
    EXPECT_EQ(d.MainTable->FieldByName("CODIGO_CLIENTE").AsInteger(), 20);
    EXPECT_EQ(d.MainTable->FieldByName("DATA_EMISSAO").DisplayText(), "18/03/2026");
    EXPECT_EQ(Boletim(900), "1/1");
    EXPECT_DOUBLE_EQ(Scalar("SELECT total_produtos FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 1").AsDouble(),
                     16.01);
    ASSERT_EQ(d.Q_BO.RecordCount(), 1);
    EXPECT_EQ(d.Q_BO.FieldByName("NF").AsInteger(), 7001);
    EXPECT_EQ(d.Q_BO.FieldByName("TIPO_DEVOLUCAO").AsString(), "Integral");
    EXPECT_EQ(d.Q_BO.FieldByName("DESC_RECEPCAO_FISICA").AsString(), "Sim");

    // A bulletin of the customer's branch adds its value.
    Vincula(d, 901);
    EXPECT_DOUBLE_EQ(Valor(d, "TOTAL_PRODUTOS"), 66.01);
    EXPECT_DOUBLE_EQ(Valor(d, "VALOR_TOTAL"), 66.01);
    EXPECT_EQ(d.Q_BO.RecordCount(), 2);

    // The products value is its bulletins' now.
    driver_.ExpectMessage("Não é possível alterar o \"Valor Produtos\", pois existe Boletim de Ocorrencia vinculado "
                          "na Nota de Entrada ",
                          mrOk);
    d.DBEdit7->SetFocus();
    EXPECT_TRUE(d.DBEdit7->ReadOnly);
    d.PageControl1->SetFocus();

    // Unlinking: refused first, then confirmed.
    ASSERT_TRUE(d.Q_BO.Locate("ID_BOLETIM_OCORRENCIA_DEV", Variant(900)));
    driver_.ExpectMessage("Deseja excluir o registro selecionado?", mrNo);
    d.SpeedButton9->Click();
    EXPECT_EQ(d.Q_BO.RecordCount(), 2);
    ASSERT_TRUE(d.Q_BO.Locate("ID_BOLETIM_OCORRENCIA_DEV", Variant(900)));
    driver_.ExpectMessage("Deseja excluir o registro selecionado?", mrYes);
    d.ExcluiBO1->Click();
    EXPECT_DOUBLE_EQ(Valor(d, "TOTAL_PRODUTOS"), 50);
    EXPECT_DOUBLE_EQ(Valor(d, "VALOR_TOTAL"), 50);
    EXPECT_EQ(Boletim(900), "-/0");
    EXPECT_EQ(d.Q_BO.RecordCount(), 1);
    Grava(d);
  });
  EXPECT_EQ(Erro(), "");
  EXPECT_EQ(Boletim(901), "1/1");
  EXPECT_DOUBLE_EQ(Scalar("SELECT valor_total FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 1").AsDouble(), 50);
}

TEST_F(NotaEntradaBoletinsTest, BoletimSemItensOuAindaEmOutraNotaERecusado) {
  // The category prints its own return invoice: a linked bulletin stays offered.
  Execute("UPDATE korva_mat.categoria_nota_entrada SET imprime_nota_devolucao = 1 WHERE sequencial_categoria_entrada = 3");
  NotaDevolucao(1);
  NotaDevolucao(2);
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& d) {
    driver_.ExpectMessage("Não foram encontrados itens para este B.O. selecionado ! Favor verificar este B.O. ", mrOk);
    Vincula(d, 905);
    EXPECT_TRUE(d.Q_BO.IsEmpty());
    EXPECT_EQ(Boletim(905), "-/0");
    Vincula(d, 900);
    EXPECT_EQ(Boletim(900), "1/0");
    Grava(d);
  });
  Altera(2, [this](TF_Nota_Entrada_Detalhe_Novo& d) {
    driver_.ExpectMessage("Este B.O. já está cadastrado para a Nota Fiscal de Nº 1. Verifique esta Nota Fiscal ou "
                          "selecione um novo B.O. !",
                          mrOk);
    Vincula(d, 900);
    EXPECT_TRUE(d.Q_BO.IsEmpty());
    EXPECT_DOUBLE_EQ(Valor(d, "TOTAL_PRODUTOS"), 0);
    d.MainTable->Cancel();
    d.B_Sair->Click();
  });
  EXPECT_EQ(Erro(), "");
  EXPECT_EQ(Boletim(900), "1/0");
  // Once the first invoice is cancelled the bulletin may go to another.
  Execute("UPDATE korva_mat.nota_entrada SET situacao = 'C' WHERE sequencial_nota_entrada = 1");
  Altera(2, [this](TF_Nota_Entrada_Detalhe_Novo& d) {
    Vincula(d, 900);
    EXPECT_DOUBLE_EQ(Valor(d, "TOTAL_PRODUTOS"), 16.01);
    Grava(d);
  });
  EXPECT_EQ(Boletim(900), "2/0");
}

TEST_F(NotaEntradaBoletinsTest, UmaFalhaAoVincularLiberaOBoletimERestauraOsValores) {
  NotaDevolucao(1);
  sqlite3* banco = nullptr;
  ASSERT_EQ(sqlite3_open(db_.Path().c_str(), &banco), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(banco,
                         "CREATE TRIGGER recusa BEFORE UPDATE ON \"korva_ven.boletim_ocorrencia_dev\" "
                         "WHEN NEW.sequencial_nota_entrada IS NOT NULL BEGIN SELECT RAISE(ABORT, 'boletim bloqueado'); END",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(banco);
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& d) {
    driver_.ExpectMessageContaining("boletim bloqueado", mrOk);
    Vincula(d, 900);
    EXPECT_TRUE(d.Q_BO.IsEmpty());
    EXPECT_DOUBLE_EQ(Valor(d, "TOTAL_PRODUTOS"), 0);
    EXPECT_DOUBLE_EQ(Valor(d, "VALOR_TOTAL"), 0);
    Grava(d);
  });
  EXPECT_EQ(Erro(), "");
  EXPECT_EQ(Boletim(900), "-/0");
}

TEST_F(NotaEntradaBoletinsTest, PedidoPagoComCartaoFixaAReembolso) {
  Execute("UPDATE korva.config_korva SET inicio_nova_dev_financeira = TO_DATE('01/03/2024', 'DD/MM/YYYY')");
  Execute("INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, tipo, descricao) VALUES (3, 'CT', 'Cartão')");
  Execute("UPDATE korva_ven.pedido SET id_especie_cobranca = 3 WHERE sequencial_pedido = 50");
  NotaDevolucao(1);
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.GRB_RegraFinanceira->Visible);
    EXPECT_TRUE(d.cxDB_RegraFinanceira->Enabled);
    Vincula(d, 900);
    EXPECT_EQ(d.MainTable->FieldByName("REGRA_FINANCEIRA_DEVOLUCAO").AsString(), "R");
    EXPECT_EQ(d.cxDB_RegraFinanceira->ItemIndex(), 0);
    EXPECT_FALSE(d.cxDB_RegraFinanceira->Enabled);
    Grava(d);
  });
  // Shown again the rule stays locked; without the card order it opens again.
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& d) {
    EXPECT_FALSE(d.cxDB_RegraFinanceira->Enabled);
    driver_.ExpectMessage("Deseja excluir o registro selecionado?", mrYes);
    d.SpeedButton9->Click();
    EXPECT_TRUE(d.cxDB_RegraFinanceira->Enabled);
    Grava(d);
  });
  EXPECT_EQ(Erro(), "");
}

TEST_F(NotaEntradaBoletinsTest, ValorProdutosDeCategoriaDeBoletimSemBoletinsComecaEmZero) {
  NotaDevolucao(1);
  Execute("UPDATE korva_mat.nota_entrada SET total_produtos = 80 WHERE sequencial_nota_entrada = 1");
  Altera(1, [](TF_Nota_Entrada_Detalhe_Novo& d) {
    d.DBEdit7->SetFocus();
    EXPECT_FALSE(d.DBEdit7->ReadOnly);
    EXPECT_DOUBLE_EQ(Valor(d, "TOTAL_PRODUTOS"), 0);
    EXPECT_DOUBLE_EQ(d.old_total_produtos, 80);
    d.MainTable->Cancel();
    d.B_Sair->Click();
  });
  EXPECT_EQ(Erro(), "");
}

TEST_F(NotaEntradaBoletinsTest, ANotaDeOrigemPesquisadaPreencheNumeroSerieEPessoa) {
  // Category 4 complements customer returns, category 5 complements purchases.
  Execute("INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, "
          "utiliza_permissao_usuario, id_modelo_documento_efd, devolucao, nota_complemento) "
          "VALUES (4, 'Complemento de devolução', 1, 0, 1, 1, 1)");
  Execute("INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, "
          "utiliza_permissao_usuario, id_modelo_documento_efd, devolucao, nota_complemento) "
          "VALUES (5, 'Complemento de compra', 1, 0, 1, 0, 1)");
  Nota({.sequencial = 1, .numero = 501, .fornecedor = "NULL", .cliente = "20"});
  Nota({.sequencial = 2, .numero = 502, .fornecedor = "NULL", .cliente = "21"});
  Nota({.sequencial = 3, .empresa = 2, .numero = 503, .fornecedor = "NULL", .cliente = "20"});
  Nota({.sequencial = 4, .numero = 504});
  Nota({.sequencial = 5, .numero = 505, .categoria = 4, .fornecedor = "NULL", .cliente = "20"});
  Nota({.sequencial = 6, .numero = 506, .categoria = 5});
  const auto escolhe = [this](std::set<int>& listadas, int chave) {
    driver_.OnShowModal<TF_PesquisaGlobal5>([&listadas, chave](TF_PesquisaGlobal5& pesquisa) {
      for (pesquisa.Query.First(); !pesquisa.Query.Eof(); pesquisa.Query.Next())
        listadas.insert(pesquisa.Query.FieldByName("Chave NF").AsInteger());
      ASSERT_TRUE(pesquisa.Query.Locate("Chave NF", Variant(chave)));
      pesquisa.B_OK->Click();
    });
  };
  Altera(5, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.b_NF_Origem->Visible);
    std::set<int> listadas;
    escolhe(listadas, 1);
    Word f3 = 114;
    d.dbNFOrigem->OnKeyDown(d.dbNFOrigem, f3, {});
    EXPECT_EQ(listadas, (std::set<int>{1, 5}));
    EXPECT_EQ(d.MainTable->FieldByName("NOTA_COMPLEMENTO").AsInteger(), 501);
    EXPECT_EQ(d.MainTable->FieldByName("SERIE_COMPLEMENTO").AsString(), "1");
    EXPECT_EQ(d.MainTable->FieldByName("CODIGO_CLIENTE").AsInteger(), 20);
    EXPECT_EQ(d.MainTable->FieldByName("RAZAO_SOCIAL_CLIENTE").AsString(), "CLIENTE LTDA");
    d.MainTable->Cancel();
    d.B_Sair->Click();
  });
  Altera(6, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    std::set<int> listadas;
    escolhe(listadas, 4);
    d.b_NF_Origem->Click();
    EXPECT_EQ(listadas, (std::set<int>{4, 6}));
    EXPECT_EQ(d.MainTable->FieldByName("NOTA_COMPLEMENTO").AsInteger(), 504);
    EXPECT_EQ(d.MainTable->FieldByName("CODIGO_FORNECEDOR").AsInteger(), 10);
    // A cancelled search changes nothing.
    driver_.OnShowModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& pesquisa) { pesquisa.B_Cancela->Click(); });
    d.b_NF_Origem->Click();
    EXPECT_EQ(d.MainTable->FieldByName("NOTA_COMPLEMENTO").AsInteger(), 504);
    d.MainTable->Cancel();
    d.B_Sair->Click();
  });
  EXPECT_EQ(Erro(), "");
}

}  // namespace
}  // namespace korva::test
