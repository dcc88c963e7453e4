// Closing and reopening an inbound invoice from its detail: the server validation's situations,
// the SEFAZ key check and its manifest, the settlement of warnings with a justification, and the
// refusals of a reopen.
#include "nota_entrada_fixture.h"

#include "frame/print_forms/preview.h"
#include "purchasing/inbound/f_consulta_divergencia.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"

namespace korva::test {
namespace {

using purchasing::TF_Consulta_Divergencia_Baixar;
using purchasing::TF_Nota_Entrada_Detalhe_Novo;

constexpr const char* kChave = "35260311111111000111550010000000011000000010";

class NotaEntradaFechamentoTest : public NotaEntradaFixture {
 protected:
  // Invoice 1 with one item worth its products total (100): nothing diverges.
  NotaEntradaFechamentoTest() {
    Nota({.sequencial = 1});
    Execute("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, valor_total) "
            "VALUES (1, 1, 100)");
  }
  template <class Passos>
  void Altera(int nota, Passos passos) {
    if (!form_) Mostra();
    form_->CkbFechadas->SetChecked(true);
    form_->btnLocaliza->Click();
    ASSERT_TRUE(form_->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(nota)));
    driver_.OnShowModal<TF_Nota_Entrada_Detalhe_Novo>(passos);
    form_->B_Altera->Click();
  }
  std::string Situacao() { return Scalar("SELECT situacao FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 1").AsString(); }
};

TEST_F(NotaEntradaFechamentoTest, FechaConformeAsDivergenciasEReabre) {
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    // The items are worth less than the products: obligatory divergence.
    Execute("UPDATE korva_mat.item_entrada SET valor_total = 90");
    detalhe.b_conferir_nota->Click();
    EXPECT_EQ(Situacao(), "D");
    EXPECT_EQ(detalhe.b_conferir_nota->Caption, "&Fechar Nota");
    EXPECT_EQ(detalhe.Q_Compra.RecordCount(), 1);
    // Only a warning left: the purchase order is worth other than the items.
    Execute("UPDATE korva_mat.item_entrada SET valor_total = 100");
    Execute("INSERT INTO korva_mat.ordem_compra_entregue (sequencial_ordem_compra_entregue, sequencial_nota_entrada, "
            "valor) VALUES (1, 1, 120)");
    detalhe.b_conferir_nota->Click();
    EXPECT_EQ(Situacao(), "V");
    EXPECT_TRUE(detalhe.b_baixar->Enabled);
    Execute("DELETE FROM korva_mat.ordem_compra_entregue");
    detalhe.b_conferir_nota->Click();
    EXPECT_EQ(Situacao(), "F");
    EXPECT_EQ(detalhe.b_conferir_nota->Caption, "&Reabrir Nota");
    detalhe.b_conferir_nota->Click();
    EXPECT_EQ(Situacao(), "A");
    EXPECT_EQ(detalhe.b_conferir_nota->Caption, "&Fechar Nota");
    detalhe.B_Sair->Click();
  });
  EXPECT_TRUE(erros_.messages.empty());
}

TEST_F(NotaEntradaFechamentoTest, AdvertenciaBaixadaComJustificativa) {
  Execute("INSERT INTO korva_mat.nota_entrada_parametros (codigo_empresa, forma_baixar_divergencia) VALUES (1, 0)");
  Execute("INSERT INTO korva_mat.ordem_compra_entregue (sequencial_ordem_compra_entregue, sequencial_nota_entrada, "
          "valor) VALUES (1, 1, 120)");
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    detalhe.b_conferir_nota->Click();
    ASSERT_EQ(Situacao(), "V");
    driver_.OnShowModal<TF_Consulta_Divergencia_Baixar>([this](TF_Consulta_Divergencia_Baixar& dialogo) {
      driver_.ExpectMessage("Justificativa inválida !", mrOk);
      dialogo.B_OK->Click();
      EXPECT_TRUE(dialogo.IsModal());
      dialogo.Memo1->SetText("Pedido com reajuste combinado");
      dialogo.B_OK->Click();
    });
    detalhe.b_baixar->Click();
    EXPECT_EQ(detalhe.b_conferir_nota->Caption, "&Reabrir Nota");
    detalhe.B_Sair->Click();
  });
  EXPECT_TRUE(erros_.messages.empty());
  EXPECT_EQ(Scalar("SELECT situacao || '/' || justificativa_baixa_divergen || '/' || usuario_baixa_divergencia "
                   "FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 1")
                .AsString(),
            "F/Pedido com reajuste combinado/KORVA");
}

TEST_F(NotaEntradaFechamentoTest, ChaveNaoAutorizadaNaSefazNaoFechaEAutorizadaManifestaUmaVez) {
  Execute("UPDATE korva.config_korva SET valida_situacao_ne_fechamento = 1");
  Execute(std::string("UPDATE korva_mat.nota_entrada SET especie = 'NFe', chave_acesso_nfe = '") + kChave + "'");
  Execute(std::string("INSERT INTO korva_fis.mde_consultaretorno (id_mdeconsultaretorno, codigo_empresa, chave, "
                      "situacao) VALUES (1, 1, '") + kChave + "', 'CANCELADA')");
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    driver_.ExpectMessage(std::string("Nota de Entrada 1, Chave de Acesso ") + kChave +
                              " não pode ser fechada, pois encontra-se com a situação na sefaz de: CANCELADA!",
                          mrOk);
    detalhe.b_conferir_nota->Click();
    EXPECT_EQ(Situacao(), "A");
    Execute("UPDATE korva_fis.mde_consultaretorno SET situacao = 'AUTORIZADA'");
    detalhe.b_conferir_nota->Click();
    detalhe.b_conferir_nota->Click();  // reopen
    detalhe.b_conferir_nota->Click();
    EXPECT_EQ(Situacao(), "F");
    detalhe.B_Sair->Click();
  });
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_nfe.historico_manifesto WHERE evento = '1'").AsInteger(), 1);
}

TEST_F(NotaEntradaFechamentoTest, ReaberturaRecusadaPorApuracaoFechadaOuNotaAutomatica) {
  const struct {
    bool icms, pisCofins;
    const char* mensagem;
  } casos[] = {
      {true, true,
       "Não é possível reabrir a nota porque as Apurações ICMS/IPI e PIS/COFINS deste período já estão fechadas. Por "
       "favor, reabra as apurações para prosseguir com a reabertura da Nota!"},
      {true, false,
       "Não é possível reabrir a nota porque a Apuração ICMS/IPI deste período já está fechada. Por favor, reabra a "
       "apuração para prosseguir com a reabertura da Nota!"},
      {false, true,
       "Não é possível reabrir a nota porque a Apuração PIS/COFINS deste período já está fechada. Por favor, reabra a "
       "apuração para prosseguir com a reabertura da Nota!"},
  };
  Execute("UPDATE korva_mat.nota_entrada SET situacao = 'F'");
  Altera(1, [&](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    for (const auto& caso : casos) {
      Execute("DELETE FROM korva_fis.apuracao_icms");
      Execute("DELETE FROM korva_fis.apuracao_pis_cofins");
      if (caso.icms)
        Execute("INSERT INTO korva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, data_inicial, data_final, "
                "data_fechamento) VALUES (1, 1, TRUNC(SYSDATE) - 30, TRUNC(SYSDATE) + 1, SYSDATE)");
      if (caso.pisCofins)
        Execute("INSERT INTO korva_fis.apuracao_pis_cofins (id_apuracao_pis_cofins, codigo_empresa, data_inicial, "
                "data_final, data_fechamento) VALUES (1, 1, TRUNC(SYSDATE) - 30, TRUNC(SYSDATE) + 1, SYSDATE)");
      driver_.ExpectMessage(caso.mensagem, mrOk);
      detalhe.b_conferir_nota->Click();
      EXPECT_EQ(Situacao(), "F");
    }
    Execute("DELETE FROM korva_fis.apuracao_pis_cofins");
    Execute("UPDATE korva_mat.nota_entrada SET origem = 'A'");
    detalhe.MainTable->FieldByName("ORIGEM").SetAsString("A");
    driver_.ExpectMessage("Essa Nota de Entrada foi gerada automaticamente pelo sistema e não poderá ser reaberta. Por "
                          "favor Verifique.",
                          mrOk);
    detalhe.b_conferir_nota->Click();
    EXPECT_EQ(Situacao(), "F");
    detalhe.MainTable->Cancel();
    detalhe.B_Sair->Click();
  });
}

TEST_F(NotaEntradaFechamentoTest, ComOConsoleADivergenciaTomadaSaiDaNotaEVaiParaCompra) {
  Execute("INSERT INTO korva_mat.nota_entrada_parametros (codigo_empresa, utiliza_console_divergencia) VALUES (1, 1)");
  for (const char* sql : {
           "INSERT INTO korva_mat.nota_entrada_divergencia (id_nota_entrada_divergencia, sequencial_nota_entrada, tipo, "
           "situacao, tipo_divergencia, descricao) VALUES (91, 1, 'A', 'P', 'XX', 'Preço acima do pedido')",
           "INSERT INTO korva_mat.nota_entrada_divergencia (id_nota_entrada_divergencia, sequencial_nota_entrada, tipo, "
           "situacao, tipo_divergencia, descricao) VALUES (92, 1, 'A', 'P', 'XX', 'Quantidade acima do pedido')",
           "INSERT INTO korva_mat.nota_entrada_ocorrencia (id_nota_entrada_ocorrencia, situacao) VALUES (1, 'P')",
           "INSERT INTO korva_mat.nota_entrada_ocorr_item (id_nota_entrada_ocorr_item, id_nota_entrada_divergencia, "
           "id_nota_entrada_ocorrencia) VALUES (1, 92, 1)"})
    Execute(sql);
  Altera(1, [](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    detalhe.PageControl1->SetActivePage(detalhe.TabSheetConferencia);
    detalhe.PageControl1Change(detalhe.PageControl1);
    EXPECT_TRUE(detalhe.tbsDivergenciaCompra->TabVisible);
    EXPECT_TRUE(detalhe.tbsDivergenciaResolvida->TabVisible);
    EXPECT_EQ(detalhe.Q_Compra.RecordCount(), 1);
    detalhe.pgcConferencia->SetActivePage(detalhe.tbsDivergenciaCompra);
    detalhe.pgcConferenciaChange(detalhe.pgcConferencia);
    EXPECT_EQ(detalhe.Q_DivergenciaCompra.FieldByName("OCORRENCIA").AsString(), "Quantidade acima do pedido");
    EXPECT_TRUE(detalhe.b_EnviarAnalise->Enabled);
    detalhe.B_Sair->Click();
  });
}

TEST_F(NotaEntradaFechamentoTest, ProtocoloDaNotaFechadaImprimeUmBlocoPorTitulo) {
  Execute("UPDATE korva_mat.nota_entrada SET situacao = 'F'");
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    ASSERT_TRUE(detalhe.btnProtocolo->Enabled);
    driver_.ExpectMessage("Não existe Protocolo a ser impresso!", mrOk);
    detalhe.btnProtocolo->Click();
    for (int titulo : {1, 2})
      Execute("INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, sequencial_nota_entrada, "
              "codigo_fornecedor, numero_titulo, valor, data_vencimento, origem) VALUES (" + std::to_string(titulo) +
              ", 1, 10, 'T" + std::to_string(titulo) + "', 50, SYSDATE + " + std::to_string(titulo) + ", 'M')");
    int paginas = 0;
    driver_.OnShowModal<TF_Preview>([&paginas](TF_Preview& preview) {
      paginas = preview.ppViewer1->PageCount();
      preview.B_Sair->Click();
    });
    detalhe.Protocolo1->Click();
    EXPECT_EQ(paginas, 1);
    EXPECT_FALSE(detalhe.Q_Protocolo.Active());
    detalhe.B_Sair->Click();
  });
  EXPECT_TRUE(erros_.messages.empty());
}

TEST_F(NotaEntradaFechamentoTest, RecepcaoDeOutraEntidadeOuJaUsadaERecusada) {
  Execute("INSERT INTO korva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, numero_nota_entrada, serie, "
          "id_entidade, tipo) VALUES (5, 1, 900, '1', 100, 'N')");
  Execute("INSERT INTO korva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, numero_nota_entrada, serie, "
          "id_entidade, tipo) VALUES (6, 1, 901, '1', 999, 'N')");
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    data::Field& recepcao = detalhe.MainTable->FieldByName("ID_RECEPCAO_PRODUTO");
    recepcao.SetAsInteger(6);
    driver_.ExpectMessage("Recepção do Produto não informada no Sistema!", mrOk);
    EXPECT_THROW(detalhe.DBEdit16Exit(detalhe.DBEdit16), EAbort);
    EXPECT_TRUE(recepcao.IsNull());
    recepcao.SetAsInteger(5);
    detalhe.DBEdit16Exit(detalhe.DBEdit16);
    EXPECT_EQ(recepcao.AsInteger(), 5);
    detalhe.MainTable->Cancel();
    detalhe.B_Sair->Click();
  });
}

}  // namespace
}  // namespace korva::test
