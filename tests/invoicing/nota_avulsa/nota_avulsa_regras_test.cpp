// The rules of the manual invoice's row: a new note typed and saved from the list, the species,
// series and number its category gives it, the checks of every save, the note printed by hand,
// and the clean-up of a deleted note.
#include "nota_avulsa_fixture.h"
#include "support/dialog_lock_watch.h"
#include "platform/data/database.h"

namespace korva::test {
namespace {

using invoicing::TF_Nota_Avulsa_Detalhe;

class NotaAvulsaRegrasTest : public NotaAvulsaFixture {
 protected:
  NotaAvulsaRegrasTest() {
    Execute("INSERT INTO korva.config_korva (moeda_nacional) VALUES ('1')");
    Execute("UPDATE korva_ven.parametros SET especie = 'NFe', serie = '1' WHERE codigo_empresa = 1");
  }

  // Types the customer and the category as the clerk does, leaving the category edit last.
  static void DigitaClienteECategoria(TF_Nota_Avulsa_Detalhe& d, const std::string& categoria) {
    d.TypeText(d.DBEdit1, "10");
    d.TypeText(d.DBEdit17, categoria);
    d.SetActiveControl(nullptr);
  }
};

TEST_F(NotaAvulsaRegrasTest, NovaNotaDigitadaEGravadaFicaNaListaComChaveOrigemENumero) {
  Nota({.nota = 40, .diasAtras = 3});  // the highest number of series 1 so far
  Execute("UPDATE korva_mat.nota_saida SET especie = 'NFe'");
  Mostra();

  NaNovaNota([&](TF_Nota_Avulsa_Detalhe& d) {
    EXPECT_EQ(Campo("ORIGEM").AsString(), "M");
    EXPECT_EQ(Campo("SITUACAO_NOTA").AsString(), "P");
    DigitaClienteECategoria(d, "1");
    EXPECT_EQ(Campo("RAZAO_SOCIAL_CLIENTE").AsString(), "Açougue Central");
    EXPECT_EQ(Campo("DESCRICAO_CATEGORIA").AsString(), "Venda avulsa");
    d.B_Grava->Click();
  });

  ASSERT_TRUE(erros_.messages.empty()) << erros_.messages[0];
  EXPECT_EQ(Scalar("SELECT origem || '/' || codigo_empresa || '/' || especie || '/' || serie || '/' || nota_saida || '/' "
                   "|| tipo_frete || '/' || finalidade_emissao || '/' || codigo_indice || '/' || NVL(situacao, '-') || "
                   "'/' || TO_CHAR(data_saida, 'DD/MM/YYYY') || '/' || TO_CHAR(data_emissao, 'DD/MM/YYYY') "
                   "FROM korva_mat.nota_saida WHERE sequencial_nota_saida <> 40")
                .AsString(),
            "M/1/NFe/1/41/C/1/1/-/18/03/2026/18/03/2026");
  EXPECT_EQ(Notas(), (std::vector<int>{41, 40}));
}

TEST_F(NotaAvulsaRegrasTest, NumeroEspecieESeriePelaCategoria) {
  struct Caso {
    const char* nome;
    std::vector<std::string> preparo;
    std::string esperado;  // ESPECIE/SERIE/NOTA_SAIDA, or "chave" for the note's key as its number
  };
  const std::vector<Caso> casos = {
      {"NF-e em produção ou homologação: o gerador do NF-e na série dos parâmetros", {}, "NFe/1/8"},
      {"Série própria da categoria, mesmo com NF-e",
       {"UPDATE korva_ven.categoria_pedido SET utiliza_serie_especifica = 1, serie_especifica = '5', "
        "especie_especifica = 'NFX'"},
       "NFX/5/1"},
      {"Sem NF-e, METODO_A: o número é a chave",
       {"UPDATE korva_ven.parametros SET utiliza_nfe = 0", "UPDATE korva.config_korva SET calculo_faturamento = 'METODO_A'"},
       "chave"},
      {"Numeração controlada: o maior número da espécie e série, pulando o milhão",
       {"UPDATE korva_ven.parametros SET utiliza_nfe = 0, controla_numeracao_nota = 1, especie = 'NF', serie = '2'",
        "INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, especie, serie, "
        "origem) VALUES (1, 1, 999999, 'nf', '2', 'F')"},
       "NF/2/1000001"},
      {"Sem controle, ramo comum e cálculo informado: o maior 'NF' de qualquer série",
       {"UPDATE korva_ven.parametros SET utiliza_nfe = 0", "UPDATE korva.config_korva SET calculo_faturamento = 'METODO_C'",
        "UPDATE korva_mat.nota_saida SET especie = 'NF', serie = '9', nota_saida = 70 WHERE sequencial_nota_saida = 7"},
       "NFe//71"},
      {"Documento sem validade fiscal: espécie e série da categoria",
       {"UPDATE korva_ven.categoria_pedido SET gera_doc_sem_validade_fiscal = 1, especie = 'REC', serie = 'U'",
        "UPDATE korva_mat.nota_saida SET especie = 'REC', serie = 'U', nota_saida = 12 WHERE sequencial_nota_saida = 7"},
       "REC/U/13"},
  };
  for (const Caso& caso : casos) {
    Execute("DELETE FROM korva_mat.nota_saida");
    Execute("DELETE FROM korva_mat.nota_entrada");
    Execute("UPDATE korva_ven.parametros SET utiliza_nfe = 1, controla_numeracao_nota = 0, especie = 'NFe', serie = '1'");
    Execute("UPDATE korva.config_korva SET calculo_faturamento = NULL");
    Execute("UPDATE korva_ven.categoria_pedido SET utiliza_serie_especifica = 0, gera_doc_sem_validade_fiscal = 0");
    Nota({.nota = 7, .diasAtras = 1});  // number 7, NFe, series 1
    for (const std::string& sql : caso.preparo) Execute(sql);
    Mostra();  // the list reads whether the company issues NF-e when it is shown
    NaNovaNota([&](TF_Nota_Avulsa_Detalhe& d) {
      DigitaClienteECategoria(d, "1");
      const std::string numero = caso.esperado == "chave" ? Campo("SEQUENCIAL_NOTA_SAIDA").AsString()
                                                          : Campo("NOTA_SAIDA").AsString();
      const std::string obtido = caso.esperado == "chave" ? (Campo("NOTA_SAIDA").AsString() == numero ? "chave" : numero)
                                                          : Campo("ESPECIE").AsString() + "/" +
                                                                Campo("SERIE").AsString() + "/" + numero;
      EXPECT_EQ(obtido, caso.esperado) << caso.nome;
      Abandona(d);
    });
  }
}

TEST_F(NotaAvulsaRegrasTest, FrigorificoSemSerieNosParametrosNaoNumera) {
  Execute("UPDATE korva_fis.empresa SET ramo_atividade = 'FRIG' WHERE codigo_empresa = 1");
  Execute("UPDATE korva_ven.parametros SET serie = NULL");
  Mostra();
  NaNovaNota([&](TF_Nota_Avulsa_Detalhe& d) {
    d.TypeText(d.DBEdit17, "1");
    driver_.ExpectMessage(
        "É necessário informar a Série no Cadastro de Parâmetros de Vendas, na aba Faturamento, para a empresa 1.",
        mrOk);
    d.PressKey(VK_TAB);
    EXPECT_EQ(d.ActiveControl(), d.DBEdit17) << "the exit is aborted";
    EXPECT_TRUE(Campo("NOTA_SAIDA").IsNull());
    Abandona(d);
  });
}

TEST_F(NotaAvulsaRegrasTest, SerieDeProdutorRuralSoDe920A969) {
  Execute("UPDATE korva_ven.categoria_pedido SET nfe_produtor_rural = 1");
  Nota({.nota = 1});
  Mostra();
  for (const auto& [serie, aceita] : std::vector<std::pair<std::string, bool>>{
           {"919", false}, {"920", true}, {"969", true}, {"970", false}, {"", true}}) {
    Execute("UPDATE korva_mat.nota_saida SET serie = '0'");
    Localiza();
    NaNota(1, [&](TF_Nota_Avulsa_Detalhe& d) {
      Campo("SERIE").SetAsString(serie);
      if (!aceita)
        driver_.ExpectMessage("Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! Por favor, "
                              "verifique configuração nos Parametros Comerciais, aba Faturamento!",
                              mrOk);
      d.B_Grava->Click();
      if (!aceita) Abandona(d);
    });
    EXPECT_EQ(Scalar("SELECT NVL(serie, '-') FROM korva_mat.nota_saida").AsString(),
              aceita ? (serie.empty() ? "-" : serie) : "0")
        << serie;
  }
}

TEST_F(NotaAvulsaRegrasTest, ChecagensDaGravacaoRecusamComSuasMensagens) {
  korva::test::DialogLockWatch vigia(korva::data::DatabaseByName("Data_Base"));
  struct Caso {
    const char* nome;
    std::vector<std::string> preparo;
    std::string mensagem;
  };
  const std::vector<Caso> casos = {
      {"cliente bloqueado por último",
       {"INSERT INTO korva_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) "
        "VALUES (1, 10, TRUNC(SYSDATE) - 5, 'L')",
        "INSERT INTO korva_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) "
        "VALUES (2, 10, TRUNC(SYSDATE) - 1, 'L')",
        "INSERT INTO korva_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) "
        "VALUES (3, 10, TRUNC(SYSDATE) - 1, 'B')"},
       "Não é possível realizar esta operação com um cliente bloqueado."},
      {"categoria que não permite nota avulsa", {"UPDATE korva_ven.categoria_pedido SET permite_nota_avulsa = 0"},
       "Categoria informada não permite fazer nota avulsa."},
      {"nota sem categoria", {"UPDATE korva_mat.nota_saida SET sequencial_categoria_pedido = NULL"},
       "Categoria não encontrada ou não permitida para a Empresa da Nota!"},
      {"categoria restrita a outras empresas",
       {"UPDATE korva_ven.categoria_pedido SET permissao_empresa = 1",
        "INSERT INTO korva_ven.categoria_pedido_empresa (sequencial_categoria_pedido, codigo_empresa) VALUES (1, 2)"},
       "Categoria não encontrada ou não permitida para a Empresa da Nota!"},
      {"cliente inativo", {"UPDATE korva_ven.entidade SET ativa = 0"},
       "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
      {"nota sem data de saída", {"UPDATE korva_mat.nota_saida SET data_saida = NULL"},
       "É necessário informar a Data de Saída da Nota! Por favor, verifique!"},
      {"pedido de outra empresa",
       {"INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido) VALUES (5, 2, '77')",
        "UPDATE korva_mat.nota_saida SET sequencial_pedido = 5"},
       "Pedido inexistente!"},
  };
  Mostra();
  for (const Caso& caso : casos) {
    Execute("DELETE FROM korva_mat.nota_saida");
    Execute("DELETE FROM korva_fin.historico_bloqueio_cliente");
    Execute("DELETE FROM korva_ven.categoria_pedido_empresa");
    Execute("DELETE FROM korva_ven.pedido");
    Execute("UPDATE korva_ven.categoria_pedido SET permite_nota_avulsa = 1, permissao_empresa = 0");
    Execute("UPDATE korva_ven.entidade SET ativa = 1");
    Nota({.nota = 1});
    for (const std::string& sql : caso.preparo) Execute(sql);
    Localiza();
    NaNota(1, [&](TF_Nota_Avulsa_Detalhe& d) {
      d.TypeText(d.DBMemo1, "alterada");
      driver_.ExpectMessage(caso.mensagem, mrOk);
      d.B_Grava->Click();
      EXPECT_EQ(form_->Q_Nota_Saida.State(), data::DataSetState::dsEdit) << caso.nome;
      Abandona(d);
    });
    EXPECT_TRUE(Scalar("SELECT observacoes_corpo FROM korva_mat.nota_saida").IsNull()) << caso.nome;
  }
  EXPECT_EQ(vigia.ShownWithTheLock(), std::vector<std::string>{});
}

TEST_F(NotaAvulsaRegrasTest, CupomZeroViraNuloECondicaoEPedidoSaoCompletados) {
  Execute("INSERT INTO korva_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao) "
          "VALUES (3, '30D', 'Trinta dias')");
  Execute("INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, sequencial_romaneio) "
          "VALUES (5, 1, '77', 900)");
  Nota({.nota = 1});
  Mostra();
  NaNota(1, [&](TF_Nota_Avulsa_Detalhe& d) {
    Campo("NUMERO_CUPOM_FISCAL").SetAsFloat(0);
    Campo("CODIGO_CONDICAO_PAGAMENTO").SetAsString("30D");
    Campo("NUMERO_PEDIDO").SetAsString("77");
    Campo("FINALIDADE_EMISSAO").SetAsString("2");
    driver_.ExpectMessage("Não existe título gerado para esta nota! Deseja gerar um título neste momento?", mrNo);
    Campo("ID_ESPECIE_COBRANCA").SetAsFloat(1);
    d.B_Grava->Click();
  });
  EXPECT_EQ(Scalar("SELECT NVL(TO_CHAR(numero_cupom_fiscal), '-') || '/' || sequencial_condicao_pagamento || '/' || "
                   "sequencial_pedido || '/' || sequencial_romaneio || '/' || finalidade_emissao "
                   "FROM korva_mat.nota_saida")
                .AsString(),
            "-/3/5/900/1");
}

TEST_F(NotaAvulsaRegrasTest, NovoTotalComTituloBaixadoERecusadoEOsTitulosFicam) {
  Nota({.nota = 1});
  Execute("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, valor, data_baixa) "
          "VALUES (50, 1, 1234.5, TRUNC(SYSDATE))");
  Execute("INSERT INTO korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) "
          "VALUES (50, 1)");
  Mostra();
  NaNota(1, [&](TF_Nota_Avulsa_Detalhe& d) {
    Campo("VALOR_TOTAL").SetAsFloat(2000);
    d.B_Grava->Click();
    ASSERT_EQ(erros_.messages.size(), 1u);
    EXPECT_EQ(erros_.messages[0],
              "A Atualização do valor do Titulo não será permitida, pois existem títulos Baixados para esta Nota");
    Abandona(d);
  });
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fin.titulo_receber"), 1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fin.relacionamento_titulo_receber"), 1);
}

// A receivable received only in part is not settled, but its receipt stays with it: the new
// total is refused naming it, whatever the kind of receipt, and nothing of the note's
// receivables goes.
TEST_F(NotaAvulsaRegrasTest, NovoTotalComTituloRecebidoEmParteERecusadoEOsTitulosFicam) {
  const char* const recebimentos[] = {
      "INSERT INTO korva_fin.recebimento_fatura (sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto, "
      "valor_liquido, data) VALUES (50, 1, 300, 300, TRUNC(SYSDATE))",
      "INSERT INTO korva_fin.recebimento_titulo_cheque (id_recebimento_titulo_cheque, sequencial_titulo_receber, "
      "codigo_tipo_baixa, valor_bruto, valor_liquido, data) VALUES (1, 50, 3, 300, 300, TRUNC(SYSDATE))",
  };
  for (const char* recebimento : recebimentos) {
    SCOPED_TRACE(recebimento);
    Execute("DELETE FROM korva_fin.recebimento_fatura");
    Execute("DELETE FROM korva_fin.recebimento_titulo_cheque");
    Execute("DELETE FROM korva_fin.relacionamento_titulo_receber");
    Execute("DELETE FROM korva_fin.titulo_receber");
    Execute("DELETE FROM korva_mat.nota_saida");
    Nota({.nota = 1});
    Execute("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, sequencial_nota_saida, "
            "valor, valor_recebido) VALUES (50, '1-1', 1, 699, 0)");
    Execute("INSERT INTO korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) "
            "VALUES (50, 1)");
    Execute(recebimento);
    erros_.messages.clear();
    Mostra();
    NaNota(1, [&](TF_Nota_Avulsa_Detalhe& d) {
      Campo("VALOR_TOTAL").SetAsFloat(1549);
      d.B_Grava->Click();
      ASSERT_EQ(erros_.messages.size(), 1u);
      EXPECT_EQ(erros_.messages[0],
                "A Atualização do valor do Titulo não será permitida, pois o título 1-1 desta Nota já possui "
                "recebimento");
      Abandona(d);
    });
    EXPECT_EQ(Scalar("SELECT COUNT(*) || '/' || MIN(valor) || '/' || MIN(valor_recebido) FROM korva_fin.titulo_receber")
                  .AsString(),
              "1/699/300");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fin.relacionamento_titulo_receber"), 1);
  }
}

TEST_F(NotaAvulsaRegrasTest, NovoTotalApagaOsTitulosEmAbertoComSeusVinculos) {
  Nota({.nota = 1});
  Execute("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, valor) "
          "VALUES (50, 1, 1234.5)");
  Execute("INSERT INTO korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) "
          "VALUES (50, 1)");
  Execute("INSERT INTO korva_fin.instrucao_titulo (sequencial_titulo_receber, codigo_instrucao, origem) "
          "VALUES (50, 1, 'A')");
  Mostra();
  NaNota(1, [&](TF_Nota_Avulsa_Detalhe& d) {
    Campo("VALOR_TOTAL").SetAsFloat(2000);
    d.B_Grava->Click();
  });
  EXPECT_TRUE(erros_.messages.empty());
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fin.titulo_receber"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fin.relacionamento_titulo_receber"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fin.instrucao_titulo"), 0);
  EXPECT_EQ(Scalar("SELECT valor_total FROM korva_mat.nota_saida").AsDouble(), 2000);
}

TEST_F(NotaAvulsaRegrasTest, NotaImpressaManualmenteFicaEmitida) {
  Execute("UPDATE korva.config_korva SET calculo_faturamento = 'METODO_A'");
  Nota({.nota = 1});
  Mostra();
  NaNota(1, [&](TF_Nota_Avulsa_Detalhe& d) {
    ASSERT_TRUE(d.DBCheckNotaManual->Visible);
    d.DBCheckNotaManual->Click();
    d.B_Grava->Click();
  });
  EXPECT_EQ(Scalar("SELECT situacao || '/' || nota_manual FROM korva_mat.nota_saida").AsString(), "I/1");
  form_->CkbEmitidas->Click();
  Localiza();
  EXPECT_EQ(Notas(), (std::vector<int>{1}));
  EXPECT_TRUE(form_->B_Exclui->Enabled);
}

TEST_F(NotaAvulsaRegrasTest, ExcluirANotaLevaSeusTitulosJunto) {
  Nota({.nota = 1});
  Execute("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, valor) VALUES (50, 10)");
  Execute("INSERT INTO korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) "
          "VALUES (50, 1)");
  Mostra();
  driver_.ExpectMessage("Deseja excluir registro?", mrYes);
  form_->Detalhe()->ExcluiRegistro(form_->Q_Nota_Saida);

  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fin.titulo_receber"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fin.relacionamento_titulo_receber"), 0);
}

// A note whose receivable was received keeps both: the delete is refused naming the receivable.
TEST_F(NotaAvulsaRegrasTest, ExcluirANotaComTituloRecebidoERecusado) {
  Nota({.nota = 1});
  Execute("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor, valor_recebido) "
          "VALUES (50, '1-1', 10, 0)");
  Execute("INSERT INTO korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) "
          "VALUES (50, 1)");
  Execute("INSERT INTO korva_fin.recebimento_fatura (sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto, "
          "valor_liquido, data) VALUES (50, 1, 4, 4, TRUNC(SYSDATE))");
  Mostra();
  driver_.ExpectMessage("Deseja excluir registro?", mrYes);
  try {
    form_->Detalhe()->ExcluiRegistro(form_->Q_Nota_Saida);
    ADD_FAILURE() << "the note was deleted";
  } catch (const Exception& erro) {
    EXPECT_STREQ(erro.what(), "A nota não pode ser excluída, pois o título 1-1 desta Nota já possui recebimento");
  }
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida"), 1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fin.titulo_receber"), 1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fin.relacionamento_titulo_receber"), 1);
}

}  // namespace
}  // namespace korva::test
